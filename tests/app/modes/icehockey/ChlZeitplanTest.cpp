// Der Zeitplan der Eishockey-Ligaphase: Spieltage in der Rundenauswahl, ihre Zeilen (Heim vor "gegen") und
// der CSV-Import unter "Liga" in Abschnitten "Spieltag n": das Spiel ab dem Tag des Abschnitts, Heim und Gast
// in beliebiger Folge; ein Abschnitt hinter dem letzten Spieltag beendet den Import.
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlZeitplan.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ChlZeitplan : ::testing::Test {
    ChlDok dok;

    void SetUp() override {
        ModusEinstellungen e;
        e.Modus = ChlDok::Modus;
        e.AnzahlTeilnehmer = 4;
        ASSERT_TRUE(dok.ErstelleNeu(e, true));
        for (int i = 0; i < 4; ++i)
            dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
        dok.SetAenderungsStatus(0);
    }

    static std::vector<std::wstring> Texte(ChlZeitplanQuelle& q, long long daten) {
        return kvtest::ZeilenTexte(q.Zeilen(0, daten, false));
    }
};

} // namespace

TEST_F(ChlZeitplan, SpieltageUndZeilen) {
    ChlZeitplanQuelle q(&dok);
    EXPECT_EQ(q.InitAntwort(), 1);
    const std::vector<ZeitplanRunde> tage = q.Runden();
    ASSERT_EQ(tage.size(), 6u);
    EXPECT_EQ(kvtest::Text(tage[5].Name), L"Spieltag 6");
    EXPECT_EQ(tage[5].Daten, 5);
    // Spieltag 2 des Kreisverfahrens: 2-0 und 3-1.
    EXPECT_EQ(Texte(q, 1), (std::vector<std::wstring>{L"Partie 1  -  C  gegen  A", L"Partie 2  -  D  gegen  B"}));
    EXPECT_TRUE(Texte(q, 6).empty());
    ChlDok leer;
    ChlZeitplanQuelle ohne(&leer);
    EXPECT_FALSE(ohne.HatRunden());
    EXPECT_EQ(ohne.InitAntwort(), 0);
}

TEST_F(ChlZeitplan, ImportInAbschnittenInBeliebigerFolge) {
    ChlZeitplanQuelle q(&dok);
    // A-D steht am Spieltag 1 (andersherum gefunden); C-A unter "Spieltag 1" steht erst am Spieltag 2; B-D
    // unter "Spieltag 3" ist das D-B des Spieltags 5, nicht das frühere des Spieltags 2. Spieltag 7 beendet.
    const DialogZeitplan::ImportErgebnis r = DialogZeitplan::ImportiereText(
        q, L"Liga,,\r\nSpieltag,1\r\n17.09.2024,19:30,D,A\r\n18.09.2024,20:00,C,A\r\n"
           L"Spieltag,3\r\n20.09.2024,18:00,B,D\r\nSpieltag,7\r\n21.09.2024,20:00,A,B\r\n");
    EXPECT_EQ(r.Geschrieben, 3);
    EXPECT_FALSE(r.Abbruch.empty());
    const DelPartie& ad = *dok.GetPartie(0, 0);
    EXPECT_TRUE(ad.AnstossBekannt);
    EXPECT_EQ(ad.Anstoss.tm_mday, 17);
    EXPECT_EQ(ad.Anstoss.tm_hour, 19);
    const DelPartie& ca = *dok.GetPartie(1, 0);
    EXPECT_TRUE(ca.AnstossBekannt);
    EXPECT_EQ(ca.Anstoss.tm_mday, 18);
    EXPECT_FALSE(dok.GetPartie(1, 1)->AnstossBekannt) << "D-B am Spieltag 2 liegt vor dem Abschnitt";
    EXPECT_TRUE(dok.GetPartie(4, 1)->AnstossBekannt);
    EXPECT_EQ(dok.GetPartie(4, 1)->Anstoss.tm_mday, 20);
}
