// Die Quelle des Zeitplan-Dialogs der Gruppen: ein Eintrag je Gruppe, die Spiele der Gruppe ab 1 gezählt, der
// CSV-Import nach Heim und Gast in dieser Folge (Zeilen bis zum Wagenrücklauf, Kommas in Namen fallen weg).
#include "app/modes/groups/GruppenZeitplan.h"

#include "tests/app/modes/groups/GruppenTestHilfe.h"

using namespace grptest;

namespace {

TEST(GruppenZeitplan, EintraegeZeilenUndImport) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(27, 3)));
    GruppenZeitplanQuelle quelle(&dok);
    const std::vector<ZeitplanRunde> runden = quelle.Runden();
    ASSERT_EQ(runden.size(), 27u);
    EXPECT_EQ(Text(runden[0].Name), L"Gruppe A");
    EXPECT_EQ(Text(runden[26].Name), L"Gruppe AA");

    const std::vector<ZeitplanZeile> zeilen = quelle.Zeilen(1, 1, true);
    ASSERT_EQ(zeilen.size(), 3u);
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(zeilen[l].Nummer, l + 1);
        EXPECT_EQ(Text(zeilen[l].Heim), Text(dok.GetGruppenPartie(1, l)->Heim->Name));
        EXPECT_EQ(zeilen[l].Anstoss.Zeit, &dok.GetGruppenPartie(1, l)->Anstoss);
    }
    EXPECT_TRUE(quelle.Zeilen(-1, 0, false).empty());

    // Gruppe B: P3 - P4 ist Spiel 1, P5 - P3 Spiel 2; verkehrt herum findet der Import nichts, ein zweites Mal
    // dasselbe Spiel.
    const std::wstring text = L"21.06.2026,18:00,P3,P4\r\n22.06.2026,20:30,P3,P5\r\n23.06.2026,21:00,P3,P4\r\n";
    const DialogZeitplan::ImportErgebnis e = DialogZeitplan::ImportiereText(quelle, text);
    EXPECT_EQ(e.Geschrieben, 2);
    const Partie* p = dok.GetGruppenPartie(1, 0);
    EXPECT_TRUE(p->AnstossBekannt);
    EXPECT_EQ(p->Anstoss.tm_mday, 23);
    EXPECT_EQ(p->Anstoss.tm_hour, 21);
    EXPECT_FALSE(dok.GetGruppenPartie(1, 1)->AnstossBekannt);
}

} // namespace
