// Der Zeitplan der Eishockey-Liga: Spieltage und Serien in der Rundenauswahl, die Zeilen beider, der
// CSV-Import in Abschnitten unter "Liga" ("Spieltag n") und "Playoff" ("Spiel Nr. n").
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELZeitplan.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DELZeitplan : ::testing::Test {
    kvtest::TestUmgebung u;
    DELDok dok{&u};

    void SetUp() override {
        u.Antworten = {IDYES};
        ASSERT_TRUE(dok.ErstelleNeu(kvtest::EishockeyLiga(4)));
        for (int i = 0; i < 4; ++i)
            dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
        ASSERT_TRUE(dok.SetzeSerienTeam(1, 0, 1, KvStringW(L"A")));
        ASSERT_TRUE(dok.SetzeSerienTeam(1, 0, 2, KvStringW(L"C")));
    }

    static std::vector<std::wstring> Texte(DELZeitplanQuelle& q, long long daten) {
        return kvtest::ZeilenTexte(q.Zeilen(0, daten, false));
    }
};

} // namespace

TEST_F(DELZeitplan, SpieltageUndSerien) {
    DELZeitplanQuelle liga(&dok, false), po(&dok, true);
    const std::vector<ZeitplanRunde> tage = liga.Runden();
    ASSERT_EQ(tage.size(), 12u);
    EXPECT_EQ(kvtest::Text(tage[11].Name), L"Spieltag 12");
    EXPECT_EQ(Texte(liga, 0), (std::vector<std::wstring>{L"Partie 1  -  A  gegen  D", L"Partie 2  -  B  gegen  C"}));

    const std::vector<ZeitplanRunde> serien = po.Runden();
    ASSERT_EQ(serien.size(), 9u); // 2 + 4 + 2 + 1
    EXPECT_EQ(kvtest::Text(serien[0].Name), L"Pre-Playoff Spiel 0");
    EXPECT_EQ(kvtest::Text(serien[2].Name), L"Viertelfinale Spiel 0");
    EXPECT_EQ(serien[2].Daten, DELZeitplanQuelle::SerienDaten(1, 0));
    const std::vector<std::wstring> viertel = Texte(po, serien[2].Daten);
    ASSERT_EQ(viertel.size(), 7u);
    EXPECT_EQ(viertel[1].rfind(L"Spiel 2  -  C  gegen  A", 0), 0u) << kvtest::Utf8(viertel[1]);
}

// Spieltag: Heim und Gast in dieser Folge am Tag des Abschnitts. Playoffs: das Spiel der Nummer in der Serie
// der beiden, gleich wer Heim ist. Ein Abschnitt hinter dem letzten Spieltag beendet den Import.
TEST_F(DELZeitplan, ImportInAbschnitten) {
    DELZeitplanQuelle liga(&dok, false), po(&dok, true);
    const DialogZeitplan::ImportErgebnis a = DialogZeitplan::ImportiereText(
        liga, L"Liga,,\r\nSpieltag,1\r\n17.09.2024,19:30,A,D\r\n18.09.2024,19:30,C,B\r\n"
              L"Spieltag,2\r\n20.09.2024,20:00, C ,A\r\nSpieltag,13\r\n21.09.2024,20:00,A,B\r\n");
    EXPECT_EQ(a.Geschrieben, 2);
    EXPECT_TRUE(dok.GetPartie(0, 0)->AnstossBekannt);
    EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_mday, 17);
    EXPECT_FALSE(dok.GetPartie(0, 1)->AnstossBekannt) << "C gegen B ist andersherum";
    EXPECT_FALSE(a.Abbruch.empty());

    const DialogZeitplan::ImportErgebnis b =
        DialogZeitplan::ImportiereText(po, L"Playoff,,\r\nSpiel Nr.,2\r\n01.03.2025,19:30,A,C\r\n");
    EXPECT_EQ(b.Geschrieben, 1);
    const SatzPartien& zweites = dok.GetSerie(1, 0)->Spiele[1];
    EXPECT_TRUE(zweites.AnstossBekannt);
    EXPECT_EQ(zweites.Anstoss.tm_mon, 3);
    EXPECT_EQ(zweites.Anstoss.tm_hour, 19);
}
