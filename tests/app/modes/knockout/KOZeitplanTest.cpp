// Die Zeitplan-Dialoge des K.-o.-Baums und von xWeiter / xRaus auf echten Dokumenten: der ganze Plan in
// einer Liste bei grauer Rundenauswahl, Anwenden und der Import aus einer echten Datei.
#include "app/modes/knockout/KOZeitplan.h"

#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/ZeitplanIds.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

using kvtest::Druecke;

// Ein einfacher K.-o.-Baum "Pokal" für n Teilnehmer.
ModusEinstellungen Pokal(int n) {
    ModusEinstellungen e;
    e.Modus = 4;
    e.FeldGroesse = n;
    e.TabellenTyp = 3;
    e.Titel = L"Pokal";
    return e;
}

using KOZeitplan = kvtest::MitDialog;

// Expectations are collected inside the lambda while the dialog is open and compared after it has
// closed, so the checks on the document show what outlasts the dialog.
TEST_F(KOZeitplan, BaumZeigtAlleSpieleUndFindetBeideFolgen) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Pokal(8)));
    for (int i = 0; i < 8; ++i)
        dok.SetTeilnehmerName(i, (L"T" + std::to_wstring(i)).c_str());
    // The names are read back through the match instead of being assumed to be T0 and T1, so the
    // test does not depend on how the document pairs the field.
    const KOPartie* p0 = dok.GetPartie(0);
    const std::wstring a = kvtest::Text(dok.GetTeilnehmerName(p0->TeilnehmerA));
    const std::wstring b = kvtest::Text(dok.GetTeilnehmerName(p0->TeilnehmerB));
    ASSERT_FALSE(a.empty());
    // Naming the teams happens before this reset, so the status of 1 expected at the end has to
    // come from the work in the dialog.
    dok.SetAenderungsStatus(0);

    kvtest::TempOrdner ordner;
    kvtest::DateiWahlVorgabe wahl;
    // The answer to the file choice is queued before the dialog runs. The row names b before a and
    // pads both with blanks, so the import must trim names and match either order.
    wahl.antworten.push_back(
        kvtest::SchreibeZeitplanCsv(ordner, L"plan.csv", L"21.03.2025,20:30, " + b + L" , " + a + L" \r\n"));
    DialogKOZeitplan dlg;
    dlg.SetDokument(&dok);
    std::vector<std::wstring> vorher, nachher;
    // Both start values are the opposite of what is expected, so a lambda that never ran cannot
    // pass the checks.
    bool kombiAn = true;
    int kombiEintraege = -1;
    Fuehre(dlg, [&](HWND d) {
        kombiAn = IsWindowEnabled(GetDlgItem(d, IDC_ZP_RUNDE));
        kombiEintraege = static_cast<int>(SendDlgItemMessageW(d, IDC_ZP_RUNDE, CB_GETCOUNT, 0, 0));
        vorher = kvtest::ZeitplanZeilen(d);
        Druecke(d, IDC_ZP_IMPORT);
        // Every match is listed here, so the row number equals the match index and the last row is
        // the last match.
        kvtest::KlickeZeile(GetDlgItem(d, IDC_ZP_PARTIEN), dok.GetAnzahlPartien() - 1);
        kvtest::SetzeZeitplanDatum(d, 1, 6, 2025, 15, 0);
        Druecke(d, IDC_ZP_ANWENDEN);
        nachher = kvtest::ZeitplanZeilen(d);
        kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogKOZeitplan.png"));
        Druecke(d, IDCANCEL);
    });
    EXPECT_FALSE(kombiAn);
    EXPECT_EQ(kombiEintraege, 0);
    ASSERT_EQ(vorher.size(), static_cast<size_t>(dok.GetAnzahlPartien()));
    EXPECT_EQ(vorher[0], L"Partie 001 - " + a + L" gegen " + b);
    // Adding 1000 and dropping the first digit pads the number to three places: 7 becomes 1007,
    // then "007". Both names are empty, which leaves two blanks before "gegen".
    EXPECT_EQ(vorher.back(),
              L"Partie " + std::to_wstring(1000 + dok.GetAnzahlPartien()).substr(1) + L" -  gegen ")
        << "offene Plätze bleiben leer";
    // The last number is tm_wday; 21 March 2025 is a Friday, hence 5.
    EXPECT_EQ(kvtest::AnstossText(p0->DatumGesetzt, p0->Anstoss), L"21.3.2025 20:30 5")
        << "Gast zuerst findet das Spiel auch";
    const KOPartie* letzte = dok.GetPartie(dok.GetAnzahlPartien() - 1);
    // 1 June 2025 is a Sunday, so the 0 fits a computed weekday as well as an unchanged zero; the
    // xWeiter test tells the two apart with a preset 9.
    EXPECT_EQ(kvtest::AnstossText(letzte->DatumGesetzt, letzte->Anstoss), L"1.6.2025 15:0 0");
    EXPECT_EQ(nachher[0], L"Partie 001 - " + a + L" gegen " + b + L" Zeit:21.03.2025 - 20:30");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

// Eine Zeile, der ein Team fehlt, datiert kein Spiel: zwei leere Namen sind gleich, und ein leerer Name fände
// sonst einen Platz, der noch keinen Namen hat.
TEST(KOZeitplanImport, ZeileOhneTeamDatiertKeinSpiel) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Pokal(4)));
    dok.SetTeilnehmerName(1, L"T1"); // Spiel 0: "" gegen "T1", Spiel 1: "" gegen ""
    KOZeitplanQuelle quelle(&dok);
    // The first two rows would fit match 0 if an empty name counted, once in each order; the third
    // would fit match 1, where both names are empty.
    for (const wchar_t* zeile :
         {L"21.03.2025,20:30,,T1\r\n", L"21.03.2025,20:30,T1, \r\n", L"21.03.2025,20:30, ,\r\n"}) {
        SCOPED_TRACE(kvtest::Utf8(zeile));
        EXPECT_EQ(DialogZeitplan::ImportiereText(quelle, zeile).Geschrieben, 0);
    }
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
        EXPECT_FALSE(dok.GetPartie(i)->DatumGesetzt) << i;
    // Mit beiden Namen wird datiert.
    dok.SetTeilnehmerName(0, L"T0");
    // Same date and the same two places as before, now with both names, so the earlier refusals
    // came from the missing name alone.
    EXPECT_EQ(DialogZeitplan::ImportiereText(quelle, L"21.03.2025,20:30,T1,T0\r\n").Geschrieben, 1);
    EXPECT_TRUE(dok.GetPartie(0)->DatumGesetzt);
}

TEST_F(KOZeitplan, XWeiterNurBesetzteSpieleMitLuecken) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ModusEinstellungen e;
    e.Modus = 7;
    e.FeldGroesse = 16;
    e.ZweiSiege = true;
    e.TabellenTyp = 2;
    e.Titel = L"Stadtpokal";
    ASSERT_TRUE(dok.ErstelleNeu(e));
    const wchar_t* namen[] = {L"Nord", L"Süd", L"Ost", L"West"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(dok.BenenneTeilnehmer(i, namen[i]));
    // Matches 0 and 2 are filled and match 1 stays empty, so from the second row on the list
    // position differs from the match index.
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Nord"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Süd"));
    ASSERT_TRUE(dok.SetzeFeld(2, 1, L"Ost"));
    ASSERT_TRUE(dok.SetzeFeld(2, 2, L"West"));
    // 9 lies outside the 0 to 6 range of tm_wday, so finding it again later proves that the field
    // was not written.
    dok.GetPartie(2)->Anstoss.tm_wday = 9;

    kvtest::TempOrdner ordner;
    kvtest::DateiWahlVorgabe wahl;
    wahl.antworten.push_back(
        kvtest::SchreibeZeitplanCsv(ordner, L"plan.csv", L"21.03.2025,20:30,Nord,Süd\r\n"));
    DialogXWTZeitplan dlg;
    dlg.SetDokument(&dok);
    std::vector<std::wstring> vorher, nachher;
    Fuehre(dlg, [&](HWND d) {
        vorher = kvtest::ZeitplanZeilen(d);
        // The item data carries the match index: row 1 stands for match 2. Without it the date
        // applied below would land on the empty match 1.
        EXPECT_EQ(SendDlgItemMessageW(d, IDC_ZP_PARTIEN, LB_GETITEMDATA, 1, 0), 2);
        Druecke(d, IDC_ZP_IMPORT);
        kvtest::KlickeZeile(GetDlgItem(d, IDC_ZP_PARTIEN), 1);
        kvtest::SetzeZeitplanDatum(d, 1, 6, 2025, 15, 0);
        Druecke(d, IDC_ZP_ANWENDEN);
        nachher = kvtest::ZeitplanZeilen(d);
        Druecke(d, IDCANCEL);
    });
    // The number shown is the match index plus one, not the row, so match 2 appears as Nr.03 and
    // the gap stays visible.
    EXPECT_EQ(vorher, (std::vector<std::wstring>{L"Partie Nr.01 -- Nord gegen Süd",
                                                 L"Partie Nr.03 -- Ost gegen West"}));
    EXPECT_EQ(nachher,
              (std::vector<std::wstring>{L"Partie Nr.01 -- Nord gegen Süd  -- Zeit:21.03.2025 - 20:30",
                                         L"Partie Nr.03 -- Ost gegen West  -- Zeit:01.06.2025 - 15:00"}));
    EXPECT_EQ(kvtest::AnstossText(dok.GetPartie(0)->AnstossBekannt, dok.GetPartie(0)->Anstoss),
              L"21.3.2025 20:30 5");
    EXPECT_EQ(kvtest::AnstossText(dok.GetPartie(2)->AnstossBekannt, dok.GetPartie(2)->Anstoss),
              L"1.6.2025 15:0 9")
        << "Anwenden lässt den Wochentag";
}

} // namespace
