// Der Zeitplan der Ligaphase: acht Spieltage und das Playoff in der Rundenauswahl, die Zeilen beider, der
// CSV-Import über die Teams der Zeile (gleich wer Heim ist) und "Importieren", das im Playoff grau ist.
#include "app/modes/leaguephase/CL8Zeitplan.h"

#include "app/resources/ZeitplanIds.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <string>
#include <vector>

using namespace cl8test;

namespace {

std::vector<std::wstring> Texte(CL8ZeitplanQuelle& q, long long daten) {
    return kvtest::ZeilenTexte(q.Zeilen(0, daten, false));
}

} // namespace

TEST(CL8Zeitplan, SpieltageUndPlayoff) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    dok.GetPlayoff(0, true)->Heim = Team(dok, 9);
    dok.GetPlayoff(0, true)->Gast = Team(dok, 24);
    dok.GetPlayoff(0, false)->Heim = Team(dok, 24);
    dok.GetPlayoff(0, false)->Gast = Team(dok, 9);
    CL8ZeitplanQuelle q(&dok);
    const std::vector<ZeitplanRunde> runden = q.Runden();
    ASSERT_EQ(runden.size(), 9u);
    EXPECT_EQ(Text(runden[0].Name), L"Spieltag 1");
    EXPECT_EQ(Text(runden[8].Name), L"Playoff");
    EXPECT_EQ(runden[8].Daten, CL8ZeitplanQuelle::DatenPlayoff);
    EXPECT_TRUE(q.KannImportieren(runden[7].Daten));
    EXPECT_FALSE(q.KannImportieren(runden[8].Daten));

    const std::vector<std::wstring> tag2 = Texte(q, 1);
    ASSERT_EQ(tag2.size(), 18u);
    EXPECT_EQ(tag2[0], L"Partie 1  -  T35  gegen  T1");
    const std::vector<std::wstring> playoff = Texte(q, CL8ZeitplanQuelle::DatenPlayoff);
    ASSERT_EQ(playoff.size(), 16u);
    EXPECT_EQ(playoff[0], L"Hinrundenpartie 1  -  T9  gegen  T24");
    EXPECT_EQ(playoff[8], L"Rückrundenpartie 1  -  T24  gegen  T9");
    EXPECT_EQ(q.Zeilen(0, CL8ZeitplanQuelle::DatenPlayoff, false)[9].Daten, 9);
}

// Zeilen: Datum, Zeit, Team 1, Team 2. Teams werden ohne Leerzeichen und Kommas gefunden, das Spiel in jeder
// Richtung; eine Zeile mit einem Namen, der kein Team ist, setzt nichts.
TEST(CL8Zeitplan, ImportUeberDieTeams) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    dok.BenenneTeilnehmer(Team(dok, 2), L"Real Madrid");
    CL8ZeitplanQuelle q(&dok);
    const std::wstring text = L"17.09.2024,18:45, T1 ,T36\r\n"
                              L"18.09.2024,21:00,T35,Real, Madrid\r\n"
                              L"19.09.2024,21:00,T1,Bayern\r\n"
                              L"32.09.2024,21:00,T34,T3\r\n";
    const DialogZeitplan::ImportErgebnis e = DialogZeitplan::ImportiereText(q, text);
    EXPECT_EQ(e.Geschrieben, 2);
    EXPECT_EQ(e.FehlerZeilen, std::vector<int>{4});
    const Partie* a = dok.GetPartie(0, 0); // T1 - T36
    EXPECT_TRUE(a->AnstossBekannt);
    EXPECT_EQ(a->Anstoss.tm_mday, 17);
    EXPECT_EQ(a->Anstoss.tm_mon, 9);
    EXPECT_EQ(a->Anstoss.tm_year, 2024);
    EXPECT_EQ(a->Anstoss.tm_hour, 18);
    EXPECT_EQ(a->Anstoss.tm_wday, 2);
    const Partie* b = dok.GetPartie(0, 1); // Real Madrid - T35, in der Datei andersherum
    EXPECT_TRUE(b->AnstossBekannt);
    EXPECT_EQ(b->Anstoss.tm_mday, 18);
    EXPECT_FALSE(dok.GetPartie(0, 2)->AnstossBekannt);
}

using CL8ZeitplanDialog = kvtest::MitDialog;

TEST_F(CL8ZeitplanDialog, ImportierenNurFuerSpieltage) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    DialogCL8SPZeitPlan dlg;
    dlg.SetDokument(&dok);
    std::vector<bool> frei;
    Fuehre(dlg, [&](HWND d) {
        HWND knopf = GetDlgItem(d, IDC_ZP_IMPORT);
        HWND kombi = GetDlgItem(d, IDC_ZP_RUNDE);
        frei.push_back(IsWindowEnabled(knopf) != FALSE);
        for (int eintrag : {8, 3}) {
            SendMessageW(kombi, CB_SETCURSEL, eintrag, 0);
            SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_ZP_RUNDE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(kombi));
            frei.push_back(IsWindowEnabled(knopf) != FALSE);
        }
        kvtest::Druecke(d, IDCANCEL);
    });
    EXPECT_EQ(frei, (std::vector<bool>{true, false, true}));
}
