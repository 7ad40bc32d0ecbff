// Die Datei ".sgr" gegen eine Vorlage, die tests/scripts/satzgruppen_vorlage.py Feld für Feld nach dem
// Dateiaufbau schreibt: gelesen trägt sie jedes Feld an seinem Platz (jeder Merker und Kasten hat einen
// eigenen Wert), wieder geschrieben ist sie Byte für Byte dieselbe.
#include "app/modes/groups/SatzGrpDok.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvtest::Text;

namespace {

// Der Kasten n der Vorlage (kasten(n) im Skript).
void PruefeKasten(const Gdiplus::RectF& r, float n) {
    // Each member has its own offset, so swapped or shifted members fail: n = 30 expects 30.25,
    // 31.5, 32.75 and 33.5. Quarters are exact in a float, so no rounding blurs the comparison.
    EXPECT_FLOAT_EQ(r.X, n + 0.25f);
    EXPECT_FLOAT_EQ(r.Y, n + 1.5f);
    EXPECT_FLOAT_EQ(r.Width, n + 2.75f);
    EXPECT_FLOAT_EQ(r.Height, n + 3.5f);
}

// Runs one round trip: the resource bytes go to a temporary file, the document opens it, the
// fields are checked from the outside in (document, participants, table, group, match, game, set),
// then it saves to a second file. The ASSERT lines guard pointers and counts that the lines after
// them dereference or index.
TEST(SatzGrpDatei, VorlageLesenUndGleichSchreiben) {
    const std::vector<unsigned char> vorlage = kvtest::Ressource(401);
    ASSERT_FALSE(vorlage.empty());
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"vorlage.sgr");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, vorlage.data(), vorlage.size()));
    SatzGrpDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(Text(dok.GetTitel()), L"Satzgruppe Süd");
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"bvl/2025");
    EXPECT_EQ(Text(dok.GetEinheit()), L"Sätze");
    EXPECT_EQ(dok.GetBestOf(), 1);
    EXPECT_FALSE(dok.GetMitRueckrunde());
    EXPECT_TRUE(dok.GetLetzterSatzTiebreak());
    EXPECT_EQ(dok.GetTabellenKriterium(), 1);
    EXPECT_EQ(dok.GetTabellenArt(), 1);
    EXPECT_EQ(dok.GetPunkteSieg(), 2);
    EXPECT_EQ(dok.GetPhasenBreite(), 820);
    EXPECT_EQ(dok.GetPhasenHoehe(), 300);
    ASSERT_EQ(dok.GetAnzahlTeilnehmer(), 2);
    EXPECT_TRUE(dok.GetTeilnehmer(0)->Flag);
    EXPECT_FALSE(dok.GetTeilnehmer(1)->Flag);
    EXPECT_EQ(dok.GetTeilnehmer(1)->IndexIcon, 3);
    EXPECT_EQ(Text(dok.GetTeilnehmer(1)->ImageListName), L"3. Liga");
    const Tabellenreihe* zeilen = dok.GetTabelle(0);
    ASSERT_NE(zeilen, nullptr);
    // The table rows carry the opposite flags to the participants above (true, false), so mixing
    // up the two sources shows here.
    EXPECT_FALSE(zeilen[0].Flag);
    EXPECT_TRUE(zeilen[1].Flag);
    EXPECT_EQ(zeilen[1].Platz, 2);
    // Compares pointers: the row must refer to the document's own participant, and an equal copy
    // would fail.
    EXPECT_EQ(zeilen[1].Tln, dok.GetTeilnehmer(1));
    PruefeKasten(zeilen[1].NameBox, 30);
    PruefeKasten(zeilen[1].LogoBox, 31);
    PruefeKasten(zeilen[1].SpaltenBoxen[7], 137);
    SatzJgJRunden* gruppe = dok.GetGruppenRunde(0);
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(Text(gruppe->Name), L"Gruppe A");
    ASSERT_EQ(gruppe->Partien.GetAnzahlElemente(), 1);
    const SatzJgJRundenPartie& p = gruppe->Partien[0];
    EXPECT_EQ(p.Heim, dok.GetTeilnehmer(0));
    EXPECT_EQ(p.Gast, dok.GetTeilnehmer(1));
    EXPECT_TRUE(p.AnstossBekannt);
    EXPECT_EQ(p.Anstoss.tm_hour, 19);
    // The year is stored in full here, not as years since 1900 as the C library does for tm_year.
    EXPECT_EQ(p.Anstoss.tm_year, 2025);
    PruefeKasten(p.Rechteck, 200);
    ASSERT_EQ(p.Spiele.GetAnzahlElemente(), 1);
    PruefeKasten(p.Spiele[0].Rechteck, 210);
    ASSERT_EQ(p.Spiele[0].Saetze.GetAnzahlElemente(), 1);
    const SatzPartien& satz = p.Spiele[0].Saetze[0];
    EXPECT_FALSE(satz.SatzLaeuft);
    EXPECT_FALSE(satz.SatzFertig);
    // From here to Aktiv the values alternate, so swapping two neighbours fails.
    EXPECT_TRUE(satz.TrefferOffen);
    EXPECT_FALSE(satz.TrefferAuswahl);
    EXPECT_TRUE(satz.Overtime);
    EXPECT_FALSE(satz.Penalty);
    EXPECT_TRUE(satz.Aktiv);
    EXPECT_TRUE(satz.AnstossBekannt);
    EXPECT_EQ(satz.PunkteHeim, 3);
    EXPECT_EQ(satz.PunkteGast, 2);
    PruefeKasten(satz.TrefferKnopf, 220);
    PruefeKasten(satz.TrefferRechteck, 230);
    PruefeKasten(satz.SatzBox, 240);
    PruefeKasten(satz.BildRechteck2, 260);
    EXPECT_EQ(satz.Anstoss.tm_min, 15);
    // Checked before saving, so the result speaks for loading alone: opening a file must not mark
    // it as changed.
    EXPECT_FALSE(dok.GetAenderungsStatus());
    const std::wstring wieder = ordner.Datei(L"wieder.sgr");
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    // Covers length and content, including fields not checked above, but a failure does not tell
    // which byte differs.
    EXPECT_TRUE(kvtest::LeseDatei(wieder) == vorlage);
}

} // namespace
