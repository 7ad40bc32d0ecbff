// Die Datei ".del": Version 01.00.05 bleibt über Speichern und Öffnen Byte für Byte gleich, die Versionen
// 01.00.00 bis 01.00.04 lesen sich mit ihren Vorgaben, eine fremde Version heißt "Falsche Version", und jede
// Kürzung und jede beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/icehockeyleague/DELDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

// Ein kurzer Titel und Best of 3 überall halten die Datei klein.
ModusEinstellungen Liga(int n) {
    // The title "T" and the short code "X" are fixed here because other tests work out byte
    // offsets from them. The three header strings add 4 + 2 + 4 bytes to the file, so a longer
    // title would shift the offsets in the tests for derived values, damaged files, long series
    // and rejected states.
    ModusEinstellungen e = kvtest::EishockeyLiga(n, L"T");
    e.BestOfPlayoff = 3;
    e.Einheit[0] = L'X';
    return e;
}

// Eine kleine Liga mit Ergebnissen, Toren, einer Serie und Anstößen.
void Fuelle(DELDok& dok, kvtest::TestUmgebung& u) {
    // The answer must be in place before ErstelleNeu runs. The gtest ASSERT macros end this helper
    // by returning from it, which is why it is void. They do not end the calling test, so a caller
    // that must not go on with a half-filled league wraps the call in ASSERT_NO_FATAL_FAILURE.
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4)));
    // The names A to D come from the index, so team 0 is A and team 3 is D. Later tests name
    // series by these letters and need them to match existing teams.
    for (int i = 0; i < 4; ++i)
        dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
    // Two of the 24 games are finished after these calls, which leaves 22 open.
    // AbgeleitetesZaehltDasOeffnenNeu expects exactly that 22 in the file, so another result
    // entered here would break it.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 4, 1, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 2, 3, DelEntscheidung::Overtime));
    ASSERT_TRUE(dok.SetzeSerie(0, 0, L"A", L"B"));
    // The 2:1 gives A one win. Best of 3 needs two, so the series stays undecided and nobody is
    // entered as qualified by this helper.
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 0, 2, 1, DelEntscheidung::Regulaer));
}

// Was ein gelesenes Dokument ausmacht, als Text.
std::string Abdruck(const DELDok& dok) {
    // The text is a sample and not a full copy: it holds the home goals but no away goals, no
    // colours and no boxes. Differences in those fields show up in the byte comparisons of the
    // saved files instead.
    std::wstring t = Text(dok.GetTitel()) + L"|" + std::to_wstring(dok.GetAnzahlTeams()) + L"|" +
                     std::to_wstring(dok.GetOffenePartien()) + L"|" + std::to_wstring(dok.GetBestOfPre());
    // The rows are read in table order, so a changed ranking alters the text even when the points
    // stay the same.
    for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
        t += L"|" + Text(dok.GetReihe(i)->Tln->Name) + std::to_wstring(dok.GetTeam(i)->Zaehler[EzPunkte]);
    // The inner loop has no count to go by. It ends when GetPartie returns null for the first
    // index past the end of the matchday, and the loop over the stages below relies on GetStufe in
    // the same way.
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
        for (int m = 0; dok.GetPartie(d, m); ++m)
            t += L"|" + std::to_wstring(dok.GetPartie(d, m)->ToreHeim);
    for (int s = 0; dok.GetStufe(s); ++s)
        t += L"|" + std::to_wstring(dok.GetStufe(s)->Serien.GetAnzahlElemente());
    return kvtest::Utf8(t);
}

} // namespace

TEST(DELDokDatei, SpeichernUndOeffnenGebenDieselbeDatei) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"erste.del");
    const std::wstring zweite = ordner.Datei(L"zweite.del");
    std::string vorher;
    {
        // The first document lives in its own block and is gone before the second one opens the
        // file. What the second one shows can therefore come from the file alone.
        DELDok dok(&u);
        Fuelle(dok, u);
        vorher = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        EXPECT_FALSE(dok.GetAenderungsStatus());
    }
    DELDok dok(&u);
    // Messages collected while the league was filled and saved would otherwise count here. After
    // this, an empty list means that the opening itself reported nothing.
    u.Meldungen.clear();
    ASSERT_EQ(dok.OnOpenDokument(erste.c_str()), 1);
    EXPECT_EQ(u.Meldungen.size(), 0u);
    EXPECT_EQ(Abdruck(dok), vorher);
    // Abdruck does not contain the kind of decision, the names in a series or its wins, so these
    // are checked on their own. The single win follows from the 2:1 of A over B.
    EXPECT_TRUE(dok.GetPartie(0, 1)->Overtime);
    EXPECT_EQ(Text(dok.GetSerie(0, 0)->Spiele[0].Heim), L"A");
    EXPECT_EQ(dok.GetSerie(0, 0)->SiegeTeam1, 1);
    // This copy is written before the next change to the document. It must hold the same bytes as
    // the first file, although a different document object wrote it.
    ASSERT_EQ(dok.OnSpeichernDokument(zweite.c_str()), 1);

    // Ein Speichern, das scheitert (der Ordner fehlt), lässt die alte Datei und die Änderungsmarke.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, DelEntscheidung::Regulaer));
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"fehlt\\dritte.del").c_str()), 0);
    EXPECT_TRUE(dok.GetAenderungsStatus());
    dok.OnCloseDokument();
    // The 1:0 entered after the second save must not appear here. If the failed attempt had
    // touched the last saved file, the two files would differ.
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(zweite);
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, kvtest::LeseDatei(erste));
}

// Ältere Versionen, von Hand geschrieben: zwei Mannschaften, vier Spieltage zu einem Spiel, eine Serie.
namespace {

// The parameter is the last digit of the version, 0 to 5. Fields that arrived with a later version
// are written only from that version on, and their position counts: the reader takes the fields in
// sequence, so one value too many or too few shifts everything after it.
std::vector<unsigned char> AlteDatei(int v) {
    kvtest::ArchivBytes a;
    a.S((L"Version 01.00.0" + std::to_wstring(v)).c_str());
    // The number of teams comes first. After the strings stand the stage, the matchday, the open
    // games (3), all games (4), the games per matchday (1) and the matchdays (4). They have to
    // agree with the loops below, which lay four matchdays of one game with only the first one
    // finished.
    a.I(2).I(0).I(10).I(1).I(2).I(1).I(2).I(0).I(0).I(3).S(L"Alt").S(L"").S(L"X");
    a.I(0).I(0).I(3).I(4).I(1).I(4);
    // The two best-of values exist from version 2 on, first the one for the playoffs, then the one
    // for the pre-playoffs. For versions 0 and 1 the test expects GetBestOfPlayoff to be 0.
    if (v >= 2) a.I(7).I(3);
    a.I(795).I(600).I(10).I(20);
    const wchar_t* namen[] = {L"Adler", L"Bären"};
    for (int t = 0; t < 2; ++t) {
        a.F(false).I(-1).S(namen[t]).S(L"");
        // Adler gewann 2:1, Bären verloren.
        const int zaehler[16] = {
            1, t == 0, 0, 0, t == 1, 0, 0, t == 0 ? 2 : 1, t == 0 ? 1 : 2, t == 0 ? 3 : 0};
        // The initialiser gives ten values and the language sets the other six of the sixteen to
        // zero. For Adler they read one game, one regular win, goals 2 and 1, and 3 points, just
        // what the single 2:1 yields when it is counted again.
        for (int z : zaehler)
            a.I(z);
    }
    // Version 4 stores six values per game and version 5 ten; before that there are none. The same
    // count applies to the series game and to the league games, so both loops below use this one
    // variable.
    const int drittel = v >= 5 ? 10 : v == 4 ? 6 : 0;
    const wchar_t* stufen[] = {L"Pre-Playoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    for (int s = 0; s < 4; ++s) {
        a.S(stufen[s]).L(0).L(s == 0 ? 1 : 0);
        // Only the first stage got a series count of 1. The other three end after their two zero
        // counts, so nothing more may be written for them.
        if (s != 0) continue;
        // The series is best of 3 but has only one game in its list. The reader accepts that, so
        // the number of games may be smaller than the best of.
        a.I(3).I(0).I(0).S(L"Adler").S(L"Bären").L(1);
        for (int f = 0; f < 8; ++f)
            a.F(f == 6);
        a.I(0).I(0).R().R().R().R().R().S(L"Adler").S(L"Bären").I(2025).I(3).I(7).I(19).I(30);
        for (int i = 0; i < drittel; ++i)
            a.I(1);
        a.L(0);
    }
    for (int d = 0; d < 4; ++d) {
        a.I(d + 1).L(1);
        // The second of the seven flags marks a game as finished. It is set for matchday 1 only,
        // which leaves the three open games promised in the header.
        for (int f = 0; f < 7; ++f)
            a.F(d == 0 && f == 1);
        a.I(d == 0 ? 2 : 0).I(d == 0 ? 1 : 0).I(0).R().R().R().R().R().I(2025).I(1).I(d + 1).I(19).I(30);
        if (v == 0)
            a.S(d == 3 ? L"Niemand" : L"Adler").S(L"B ären"); // Leerzeichen zählen beim Namen nicht
        else
            a.I(0).I(1);
        for (int i = 0; i < drittel; ++i)
            a.I(1);
        a.L(0);
    }
    // Version 0 names the team of a row by its text and later versions by its index. The colour
    // comes before that reference and exists from version 3 on; the first row gets 255 so that a
    // read colour differs from the default -1.
    for (int r = 0; r < 2; ++r) {
        a.F(false).I(r + 1).R().R();
        if (v >= 3) a.I(r == 0 ? 255 : -1);
        if (v == 0)
            a.S(r == 0 ? L"Adler" : L"Bären");
        else
            a.I(r);
        for (int k = 0; k < 8; ++k)
            a.R();
    }
    // The legend is the last part of the file and exists from version 3 on. Its count is zero
    // here, but it must still be written, since a file cut short is refused.
    if (v >= 3) a.L(0);
    return a.b;
}

} // namespace

// Was aus den Ergebnissen folgt (die Zähler der Tabelle, die Siege einer Serie), glaubt das Öffnen der
// Datei nicht, es zählt neu; die Liste der Stufe ist keine Rechnung und bleibt, wie sie steht. Eine Serie mit
// Best of 15 speichert und öffnet sich mit allen Spielen.
TEST(DELDokDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // The lambda extends Abdruck by every counter of every team and by the first series. The
    // series part has the form wins, best of, number of games, so " 1:0/15/15" means one win to
    // none, best of 15, with 15 games.
    auto stand = [](const DELDok& d) {
        std::string s = Abdruck(d);
        for (int i = 0; i < d.GetAnzahlTeams(); ++i)
            for (int z : d.GetTeam(i)->Zaehler) s += ' ' + std::to_string(z);
        const Satz* serie = d.GetSerie(0, 0);
        return s + ' ' + std::to_string(serie->SiegeTeam1) + ':' + std::to_string(serie->SiegeTeam2) + '/' +
               std::to_string(serie->BestOf) + '/' + std::to_string(serie->Spiele.GetAnzahlElemente());
    };
    DELDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
    Satz* serie = dok.GetSerieKaesten(0, 0);
    serie->BestOf = 15;
    // Setting BestOf alone changes a number only. This call brings the list of games to that
    // length, which the search for "/15/15" in the next lines confirms.
    ASSERT_TRUE(serie->PasseBestOfAn());
    const std::string soll = stand(dok);
    ASSERT_NE(soll.find(" 1:0/15/15"), std::string::npos);

    // The counters and the wins are falsified directly in the document, past the methods that
    // would count them again. The save then carries the wrong values into the file, and only the
    // opening can put them right.
    dok.GetTeamZumZeichnen(1)->Zaehler[EzPunkte] += 7;
    dok.GetTeamZumZeichnen(2)->Zaehler[EzSpiele] = 0;
    serie->SiegeTeam2 = 3;
    // Die Liste der Sieger einer Stufe folgt nicht aus den Serien: sie bleibt.
    const_cast<PlayoffRunde*>(dok.GetStufe(1))->Qualifiziert.AddElement(KvStringW(L"C"));
    // This guards the test itself: if the changes above had no effect on the text, the later
    // comparison with the correct state would prove nothing.
    ASSERT_NE(stand(dok), soll);
    const std::wstring pfad = ordner.Datei(L"anders.del");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    // The offset leads to the number of open games: the version text, ten header numbers (40
    // bytes), the three strings (4 + 2 + 4) and two numbers (8) come before it. Both 22 and 2 fit
    // into the lowest byte, so changing that one byte changes the whole number.
    const size_t offene = kvtest::DateiText(L"Version 01.00.05").size() + 40 + 4 + 2 + 4 + 8;
    ASSERT_EQ(bytes[offene], 22); // 24 Spiele, zwei fertig
    bytes[offene] = 2;
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));

    DELDok wieder(&u);
    u.Meldungen.clear();
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(stand(wieder), soll);
    ASSERT_EQ(wieder.GetStufe(1)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(kvtest::Text(wieder.GetStufe(1)->Qualifiziert[0]), L"C");
    EXPECT_TRUE(wieder.IstStimmig());
    // Ein zweites Speichern gibt dieselben Bytes wie das erste nach dem Öffnen.
    const std::wstring zweite = ordner.Datei(L"zweite.del"), dritte = ordner.Datei(L"dritte.del");
    // The comparison starts with the file saved after the opening. The first file cannot serve,
    // because it still holds the falsified counters and the wrong number of open games.
    ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
    wieder.OnCloseDokument();
    DELDok noch(&u);
    ASSERT_EQ(noch.OnOpenDokument(zweite.c_str()), 1);
    ASSERT_EQ(noch.OnSpeichernDokument(dritte.c_str()), 1);
    noch.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(dritte), kvtest::LeseDatei(zweite));
}

// Eine Datei, deren Tabellenzeilen rückwärts stehen (in den Bytes umgestellt, nicht vom Schreiber): das
// Öffnen ordnet sie, das Speichern schreibt die geordneten Zeilen, Byte für Byte wie die Datei davor.
TEST(DELDokDatei, RueckwaertsGespeicherteZeilenOeffnenGeordnet) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring geordnet = ordner.Datei(L"geordnet.del"), rueck = ordner.Datei(L"rueck.del"),
                       wieder = ordner.Datei(L"wieder.del");
    const auto tabelle = [](const DELDok& d) { return kvtest::EisTabelle(d, d.GetAnzahlTeams()); };
    // This keeps, for each place of the table, the index of the team standing there. The rows in
    // the file refer to teams by index, so KehreZeilenUm needs this sequence to find them among
    // the bytes.
    std::vector<long long> folge;
    {
        DELDok dok(&u);
        u.Antworten = {IDYES};
        ASSERT_TRUE(dok.ErstelleNeu(Liga(6)));
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, kvtest::EisName(i)));
        for (const kvtest::EisErgebnis& e : kvtest::KreisUndDuell(false)) {
            // The expected results name two teams, while the schedule decides who plays at home.
            // FindeSpiel looks for the pairing in either direction and reports a swap through
            // umgekehrt; a negative liste means that no such game was found.
            const kvtest::EisOrt o = kvtest::FindeSpiel(
                dok.GetAnzahlSpieltage(), [&](int d, int m) { return dok.GetPartie(d, m); },
                [&](int i) { return dok.GetTeam(i); }, e);
            ASSERT_GE(o.liste, 0);
            // With a swapped pairing the goals must be swapped too. Otherwise the win would go to
            // the wrong team and the table would not match the expected one.
            ASSERT_TRUE(dok.SetzeErgebnis(o.liste, o.spiel, o.umgekehrt ? e.toreGast : e.toreHeim,
                                          o.umgekehrt ? e.toreHeim : e.toreGast, DelEntscheidung::Regulaer));
        }
        ASSERT_EQ(tabelle(dok), kvtest::KreisUndDuellTabelle);
        for (int i = 0; i < 6; ++i)
            folge.push_back(dok.GetReihe(i)->Tln - dok.GetTeam(0));
        ASSERT_EQ(dok.OnSpeichernDokument(geordnet.c_str()), 1);
        dok.OnCloseDokument();
    }
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(geordnet);
    std::vector<unsigned char> rueckwaerts = bytes;
    // The result 1 is required so that the test cannot run on with unchanged bytes. Without a real
    // reversal, opening and saving would trivially give the first file back.
    ASSERT_EQ(kvtest::KehreZeilenUm(rueckwaerts, folge, kvtest::ZeilenLiga), 1);
    ASSERT_TRUE(kvtest::SchreibeDatei(rueck, rueckwaerts.data(), rueckwaerts.size()));

    DELDok dok(&u);
    u.Meldungen.clear();
    ASSERT_EQ(dok.OnOpenDokument(rueck.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(tabelle(dok), kvtest::KreisUndDuellTabelle);
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), bytes);
}

TEST(DELDokDatei, AeltereVersionenMitIhrenVorgaben) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // Version 5 runs along with the older ones. It shows that the hand-made layout is also right
    // for the current version and that the expected defaults vanish once a field is stored.
    for (int v = 0; v <= 5; ++v) {
        SCOPED_TRACE(v);
        const std::vector<unsigned char> bytes = AlteDatei(v);
        const std::wstring pfad = ordner.Datei((L"alt" + std::to_wstring(v) + L".del").c_str());
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
        DELDok dok(&u);
        u.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(Text(dok.GetTitel()), L"Alt");
        EXPECT_EQ(dok.GetBestOfPlayoff(), v >= 2 ? 7 : 0);
        EXPECT_EQ(dok.GetReihe(0)->Farbe, v >= 3 ? 255 : -1);
        const DelPartie* p = dok.GetPartie(0, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Fertig);
        // The sides are compared as pointers: a game refers to the entry in the team list itself
        // and not to a copy. For version 0 this also shows that the stored names were turned into
        // such references.
        EXPECT_EQ(p->Heim, dok.GetTeam(0));
        EXPECT_EQ(p->Gast, dok.GetTeam(1));
        // Index 0 is filled as soon as six values are stored, index 9 only with ten. Version 4
        // therefore gives 1 and 0, version 5 gives 1 and 1, and earlier versions give 0 for both.
        EXPECT_EQ(p->Drittel[0], v >= 4 ? 1 : 0);
        EXPECT_EQ(p->Drittel[9], v >= 5 ? 1 : 0);
        // Version 00: ein Name, den es nicht gibt, lässt die Seite leer.
        EXPECT_EQ(dok.GetPartie(3, 0)->Heim, v == 0 ? nullptr : dok.GetTeam(0));
        // Index 6 is the first position beyond the six values of version 4, so the series game
        // shows the same boundary from its other side.
        EXPECT_EQ(dok.GetSerie(0, 0)->Spiele[0].Drittel[6], v >= 5 ? 1 : 0);
        EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzPunkte], 3);
        dok.OnCloseDokument();
    }

    // Eine fremde Version: "Falsche Version", nichts geöffnet.
    for (const wchar_t* version : {L"Version 01.00.06", L"Liga"}) {
        kvtest::ArchivBytes a;
        // One number follows the version text, so the file does not end right after it. The
        // refusal has to come from the version and, as the title shows, must not be reported as
        // some other kind of damage.
        a.S(version).I(2);
        const std::wstring pfad = ordner.Datei(L"fremd.del");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
        DELDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version");
        EXPECT_EQ(dok.GetAnzahlTeams(), 0);
    }
}

TEST(DELDokDatei, BeschaedigteDateienWerdenAbgelehnt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        DELDok dok(&u);
        Fuelle(dok, u);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.del").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.del"));
    // Kopf: Version, zehn Zahlen, Titel "T", leerer Ligapfad, Kürzel "X", dann Stufe, Spieltag, offene,
    // alle Spiele, Spiele je Spieltag, Spieltage.
    const size_t texte = kvtest::DateiText(L"Version 01.00.05").size() + 40;
    const size_t zahlen = texte + 4 + 2 + 4;
    // These two checks tie the computed offsets to the real file: 4 teams at the start and 12
    // matchdays at the sixth number after the strings. If the header changes, the test stops here
    // and does not go on to damage the wrong fields.
    ASSERT_EQ(gut[texte - 40], 4);   // Mannschaften
    ASSERT_EQ(gut[zahlen + 20], 12); // Spieltage
    // Ohne Umgebung: die Meldungen von zehntausend Versuchen sammelten sich sonst im Test an.
    DELDok ziel;
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "Eishockey-Liga");
    // Eine gelesene Datei hält, was die Linie der Datei erlaubt, nicht nur, was Eingaben geben.
    p.Stimmig = [&ziel] { return ziel.IstDateiStimmig(); };
    p.KopfBytes = zahlen + 40;
    p.KippSchritt = 7;
    // Each entry gives the offset, the size in bytes and a name for the report. The offsets rise
    // by four from the first number after the strings; the total number of games at + 12 is not in
    // the list.
    p.Zaehler = {{texte - 40, 4, "Mannschaften"},
                 {zahlen, 4, "Playoff-Stufe"},
                 {zahlen + 4, 4, "Spieltag"},
                 {zahlen + 8, 4, "offene Spiele"},
                 {zahlen + 16, 4, "Spiele je Spieltag"},
                 {zahlen + 20, 4, "Spieltage"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.del"), ordner.Datei(L"versuch.del"));
    // A file of n bytes can be cut to n shorter lengths, from 0 to n - 1, and the count must reach
    // that number. A changed file may still be accepted if the new value is allowed, but then the
    // document read from it must satisfy the rule set in Stimmig.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_EQ(bilanz.Angenommen, bilanz.Stimmig);
}

// Eine Datei Version 01.00.05, Feld für Feld von Hand gelegt (nicht vom Schreiber): vier Mannschaften, ein
// Spiel des Spieltags und ein Serienspiel mit fünf verschiedenen Kästen, ein Tor mit Marken, ein Sieger der
// Pre-Playoffs und ein Eintrag der Legende. Die Kästen stehen in der Folge Logo, Torliste, Spiel, Heimtor
// dazu, Gasttor dazu.
namespace {

// Fünf Kästen, jeder mit eigenen Zahlen ab basis.
void Kaesten(kvtest::ArchivBytes& a, float basis) {
    for (int k = 0; k < 5; ++k) {
        // Box k gets the numbers basis + 4k + 1 to basis + 4k + 4. With basis 100 the first box is
        // 101 to 104 and the last 117 to 120, so two boxes exchanged by reader or writer show up
        // at once.
        const float b = basis + 4.0f * static_cast<float>(k);
        a.R(b + 1, b + 2, b + 3, b + 4);
    }
}

std::vector<unsigned char> GoldeneDatei() {
    kvtest::ArchivBytes a;
    a.S(L"Version 01.00.05");
    a.I(4).I(0).I(10).I(1).I(2).I(1).I(2).I(0).I(0).I(3).S(L"Gold").S(L"").S(L"T");
    // The numbers fit together: 12 matchdays with 2 games each make 24, and all of them are open.
    // The 7 and the 3 that follow are the best of for the playoffs and for the pre-playoffs.
    a.I(0).I(0).I(24).I(24).I(2).I(12).I(7).I(3).I(795).I(600).I(10).I(20);
    const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras", L"Drachen"};
    for (const wchar_t* name : namen) {
        a.F(false).I(-1).S(name).S(L"");
        // All counters are zero because no league game in this file is finished. The reader counts
        // them anew, so any other value would be corrected on opening and the saved file would no
        // longer equal this one.
        for (int z = 0; z < 16; ++z)
            a.I(0);
    }
    const wchar_t* stufen[] = {L"Pre-Playoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    for (int s = 0; s < 4; ++s) {
        a.S(stufen[s]);
        if (s != 0) {
            a.L(0).L(0);
            continue;
        }
        // Best of 3: Adler gewinnt beide Spiele und steht in der Liste.
        a.L(1).S(L"Adler").L(1).I(3).I(2).I(0).S(L"Adler").S(L"Bären").L(3);
        const struct {
            bool fertig, aktiv;
            int heim, gast;
            const wchar_t *h, *g;
        } spiele[] = {{true, true, 2, 1, L"Adler", L"Bären"},
                      {true, true, 0, 3, L"Bären", L"Adler"},
                      {false, false, 0, 0, L"", L""}};
        for (int g = 0; g < 3; ++g) {
            const auto& sp = spiele[g];
            // Eight flags per series game: the second says finished and the seventh says that the
            // game is needed. The third game has neither, since Adler already has the two wins
            // that best of 3 asks for.
            a.F(false).F(sp.fertig).F(g == 0).F(false).F(false).F(false).F(sp.aktiv).F(sp.fertig);
            a.I(sp.heim).I(sp.gast);
            if (g == 0)
                Kaesten(a, 100);
            else
                a.R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0);
            a.S(sp.h).S(sp.g).I(2025).I(3).I(7 + g).I(19).I(30);
            for (int i = 0; i < 10; ++i)
                a.I(g == 0 && i < 2 ? 1 - i : 0);
            if (g != 0) {
                a.L(0);
                continue;
            }
            // The three flags of the goal are set, clear, set. The test expects Eigentor and
            // Nachspielzeit true and Elfmeter false, so the clear flag in the middle is Elfmeter.
            // The last two numbers after the strings are the score at that moment, 1:0.
            a.L(1).F(true).F(false).F(true).R(31, 32, 33, 34).R(35, 36, 37, 38).S(L"Schütze").S(L"12");
            a.I(1).I(1).I(0);
        }
    }
    for (int d = 0; d < 12; ++d) {
        // Only the first matchday contains games, although the header speaks of 24. The reader
        // takes the number of games of a matchday from this count and accepts empty matchdays.
        a.I(d + 1).L(d == 0 ? 2 : 0);
        if (d != 0) continue;
        for (int m = 0; m < 2; ++m) {
            for (int f = 0; f < 7; ++f)
                a.F(f == 6);
            a.I(0).I(0).I(0);
            if (m == 0)
                Kaesten(a, 0);
            else
                a.R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0).R(0, 0, 0, 0);
            // The last two numbers are team indices: game 0 pairs teams 0 and 1, game 1 pairs
            // teams 2 and 3. The test checks the second pairing through the home team, which must
            // be team 2.
            a.I(2025).I(1).I(5).I(19).I(30).I(2 * m).I(2 * m + 1);
            for (int i = 0; i < 10; ++i)
                a.I(0);
            a.L(0);
        }
    }
    // Ohne fertiges Spiel stehen die Mannschaften in ihrer Folge auf den Plätzen 1 bis 4.
    for (int r = 0; r < 4; ++r) {
        // The place, the colour and the team index have to be what the document itself would
        // produce. The first row has the same colour as the legend entry for place 1 below; the
        // other rows keep -1.
        a.F(false).I(r + 1).R().R().I(r == 0 ? 0x00FF00 : -1).I(r);
        for (int k = 0; k < 8; ++k)
            a.R();
    }
    a.L(1).S(L"Playoffs").I(1).I(0x00FF00);
    return a.b;
}

std::string Kasten(const Gdiplus::RectF& r) {
    // The boxes hold floating-point numbers. The golden file uses whole ones, so the conversion to
    // int loses nothing and the text compares exactly.
    return std::to_string(static_cast<int>(r.X)) + "," + std::to_string(static_cast<int>(r.Y)) + "," +
           std::to_string(static_cast<int>(r.Width)) + "," + std::to_string(static_cast<int>(r.Height));
}

} // namespace

TEST(DELDokDatei, GoldeneDateiFeldFuerFeld) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::vector<unsigned char> gold = GoldeneDatei();
    const std::wstring pfad = ordner.Datei(L"gold.del"), wieder = ordner.Datei(L"wieder.del");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, gold.data(), gold.size()));
    DELDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    const DelPartie& p = *dok.GetPartie(0, 0);
    // The number of a box tells its position in the file, so these five lines fix which stored box
    // belongs to which member. A round trip alone could not do that, because reader and writer
    // could both have the same two boxes exchanged.
    EXPECT_EQ(Kasten(p.TrefferKnopf), "1,2,3,4");
    EXPECT_EQ(Kasten(p.TrefferRechteck), "5,6,7,8");
    EXPECT_EQ(Kasten(p.Rechteck), "9,10,11,12");
    EXPECT_EQ(Kasten(p.BildRechteck1), "13,14,15,16");
    EXPECT_EQ(Kasten(p.BildRechteck2), "17,18,19,20");
    const SatzPartien& s = dok.GetSerie(0, 0)->Spiele[0];
    EXPECT_EQ(Kasten(s.TrefferKnopf), "101,102,103,104");
    EXPECT_EQ(Kasten(s.TrefferRechteck), "105,106,107,108");
    EXPECT_EQ(Kasten(s.SatzBox), "109,110,111,112");
    EXPECT_EQ(Kasten(s.BildRechteck1), "113,114,115,116");
    EXPECT_EQ(Kasten(s.BildRechteck2), "117,118,119,120");
    ASSERT_EQ(s.Treffer.GetAnzahlElemente(), 1);
    EXPECT_TRUE(s.Treffer[0].Eigentor && s.Treffer[0].Nachspielzeit && !s.Treffer[0].Elfmeter);
    EXPECT_EQ(Kasten(s.Treffer[0].ZeilenBox), "31,32,33,34");
    ASSERT_EQ(dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetStufe(0)->Qualifiziert[0]), L"Adler");
    ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
    EXPECT_EQ(dok.GetPartie(0, 1)->Heim, dok.GetTeam(2));
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    // The hand-made bytes are the yardstick for the writer too. Every field must come out again
    // unchanged, including the boxes, which the document could otherwise have computed anew when
    // drawing.
    EXPECT_EQ(kvtest::LeseDatei(wieder), gold);
}

// Das Best of des Assistenten hat keine Grenze, und jede Serie bekommt so viele Spiele; ein kleineres Best of
// danach lässt die Spiele stehen. Solche Serien nimmt keine Eingabe mehr, aber Schreiber und Leser.
TEST(DELDokDatei, LangeSerienSpeichernUndOeffnen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // The best of for the playoffs follows six numbers after the three strings: 40 bytes, then 10,
    // then 24. A check further down makes sure that the value 3 from Liga really stands there.
    const size_t kopfBestOf = kvtest::DateiText(L"Version 01.00.05").size() + 40 + 10 + 24;
    // The first case is the longest that inputs still allow. The second has more games than its
    // best of, as happens when the best of is lowered later, and the third exceeds the limit in
    // both numbers.
    const struct {
        int bestOf, spiele;
        bool eingabe;
    } faelle[] = {{15, 15, true}, {7, 16, false}, {21, 21, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bestOf << "/" << f.spiele);
        DELDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
        Satz* serie = dok.GetSerieKaesten(1, 0);
        serie->BestOf = f.bestOf;
        // The series starts with the games that best of 3 gave it, and empty ones are added up to
        // the wanted number. PasseBestOfAn is not called here, because 16 games with best of 7 is
        // precisely the state to be tested.
        while (serie->Spiele.GetAnzahlElemente() < f.spiele)
            serie->Spiele.AddElement(SatzPartien());
        // The two rules differ on purpose: IstStimmig measures against what inputs allow,
        // IstDateiStimmig against what a file may contain. Saving and opening depend on the wider
        // one.
        EXPECT_EQ(dok.IstStimmig(), f.eingabe);
        EXPECT_TRUE(dok.IstDateiStimmig());
        const std::wstring pfad = ordner.Datei(L"serie.del");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        // Der Assistent gab dann auch dem Kopf dieses Best of.
        std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
        ASSERT_EQ(kvtest::WertBei(bytes, kopfBestOf), 3);
        // The header is raised only for a best of above DELDok::MaxBestOf; otherwise it keeps 3. A
        // large value in the header is accepted only together with a series of that length, as the
        // last case of WasKeinWegSchreibtIstBeschaedigt shows.
        if (f.bestOf > DELDok::MaxBestOf) kvtest::SetzeWert(bytes, kopfBestOf, f.bestOf);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));
        DELDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(wieder.GetSerie(1, 0)->Spiele.GetAnzahlElemente(), f.spiele);
        // More than half of the games must be won, with integer division: best of 15 needs 8 wins,
        // best of 7 needs 4 and best of 21 needs 11. The extra games in the second case do not
        // change this.
        EXPECT_EQ(wieder.GetSerie(1, 0)->GetSiegeNoetig(), f.bestOf / 2 + 1);
        EXPECT_EQ(wieder.GetBestOfPlayoff(), f.bestOf > DELDok::MaxBestOf ? f.bestOf : 3);
        const std::wstring zweite = ordner.Datei(L"zweite.del");
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(zweite), bytes);
    }
}

// Was das Programm in eine Liga schreibt, auch wenn keine Eingabe hier es zulässt, von Hand in eine
// gespeicherte Datei gesetzt (die Liste bei DELDok::Dateibruch): jede öffnet, zählt, wie das Programm es
// zählt, speichert, öffnet wieder und speichert dieselben Bytes. Was kein Weg schreibt, bleibt beschädigt.
namespace {

// Merkzeichen für die Bytes: ein laufendes Spiel 777:555 am Spieltag 2, am Spieltag 3 ein fertiges 13:11 mit
// dem Anstoß 6.5.2031 7:08, ein nach Penaltyschießen entschiedenes Serienspiel C–D 666:555 (Anstoß 2.1.2032
// 3:04), ein offenes Finalspiel 777:554 ohne Namen, ein Tor "Zz" und Tabellenplatz 1 in der Farbe 0x123456.
void FuelleMitMarken(DELDok& dok, kvtest::TestUmgebung& u) {
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
    // The marks use scores that occur nowhere else in this league. The tests find a game by its
    // bytes and replace them through ErsetzeEinmal, so a second game with the same pattern would
    // make the search ambiguous.
    DelPartie& laeuft = *dok.GetPartieKaesten(1, 0);
    laeuft.Laeuft = true;
    laeuft.ToreHeim = 777;
    laeuft.ToreGast = 555;
    ASSERT_TRUE(dok.SetzeErgebnis(2, 1, 13, 11, DelEntscheidung::Regulaer));
    dok.GetPartieKaesten(2, 1)->Anstoss = kvtest::Anstoss(2031, 5, 6, 7, 8);
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"C", L"D"));
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 666, 555, DelEntscheidung::Penalty));
    dok.GetSerieKaesten(1, 0)->Spiele[0].Anstoss = kvtest::Anstoss(2032, 1, 2, 3, 4);
    // This game belongs to a series without teams. It has goals but no names and is neither
    // finished nor running, which lets a later case switch on the running flag and nothing else.
    SatzPartien& leer = dok.GetSerieKaesten(3, 0)->Spiele[0];
    leer.PunkteHeim = 777;
    leer.PunkteGast = 554;
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, kvtest::Tor(L"Zz", 1, 1, 0)));
    KvArray<TabPtzLegende> plaetze;
    TabPtzLegende platz;
    platz.Platz = 1;
    platz.Bezeichnung = L"X";
    // The same colour ends up in the row of place 1, directly before the index of its team.
    // Together the two numbers form the pattern by which the tests find that row.
    platz.Farbe = 0x123456;
    plaetze.AddElement(platz);
    ASSERT_TRUE(dok.SetzeTabellenplaetze(plaetze));
}

// Der Index einer Mannschaft in der Liste.
int Index(const DELDok& dok, const Teilnehmer* t) {
    // The subtraction gives the index because the teams lie side by side in one array. An empty
    // side gives -1, the same number that the file uses for it.
    return t ? static_cast<int>(t - dok.GetTeam(0)) : -1;
}

std::vector<int> Zaehler(const DELDok& dok, int team) {
    const Teilnehmer* t = dok.GetTeam(team);
    // Only the first ten counters are compared. They hold games, wins, losses, goals and points,
    // which are the values the cases below calculate with.
    return std::vector<int>(t->Zaehler, t->Zaehler + 10);
}

// Öffnet daten, prüft, speichert, öffnet das Gespeicherte und speichert es wieder: die zweite Datei gleicht
// der ersten. Ergebnis: die erste gespeicherte Datei (leer, wenn daten nicht öffnete).
std::vector<unsigned char> Rundweg(kvtest::TestUmgebung& u, kvtest::TempOrdner& ordner,
                                   const std::vector<unsigned char>& daten,
                                   const std::function<void(const DELDok&)>& pruefe) {
    const std::wstring eins = ordner.Datei(L"eins.del"), zwei = ordner.Datei(L"zwei.del");
    bool gespeichert = false;
    // The check runs inside the callback, while the opened document exists. The same check runs
    // again on the reopened file, so it may depend only on content that survives saving.
    const bool offen = kvtest::OeffneBytes<DELDok>(u, ordner.Datei(L"fall.del"), daten, [&](DELDok& dok) {
        EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(dok.IstDateiStimmig());
        pruefe(dok);
        gespeichert = dok.OnSpeichernDokument(eins.c_str()) == 1;
    });
    EXPECT_TRUE(offen);
    EXPECT_TRUE(gespeichert) << kvtest::Utf8(u.Titel());
    // This function returns a value, so the ASSERT macros of gtest cannot be used in it. The early
    // return keeps the later steps from reading a file that was never written in this run.
    if (!offen || !gespeichert) return {};
    DELDok wieder(&u);
    EXPECT_EQ(wieder.OnOpenDokument(eins.c_str()), 1);
    pruefe(wieder);
    EXPECT_EQ(wieder.OnSpeichernDokument(zwei.c_str()), 1);
    wieder.OnCloseDokument();
    const std::vector<unsigned char> erste = kvtest::LeseDatei(eins);
    EXPECT_EQ(kvtest::LeseDatei(zwei), erste);
    return erste;
}

kvtest::ArchivBytes Bytes() {
    return kvtest::ArchivBytes();
}

} // namespace

TEST(DELDokDatei, ZustaendeDesProgrammsOeffnen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.del");
    DELDok basis(&u);
    ASSERT_NO_FATAL_FAILURE(FuelleMitMarken(basis, u));
    ASSERT_EQ(basis.OnSpeichernDokument(gutPfad.c_str()), 1);
    basis.OnCloseDokument();
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    // Das Spiel mit dem Anstoß 2031: seine Mannschaften und was sie vorher hatten.
    const DelPartie& marke = *basis.GetPartie(2, 1);
    const int h = Index(basis, marke.Heim), g = Index(basis, marke.Gast);
    const std::vector<int> heimVorher = Zaehler(basis, h), gastVorher = Zaehler(basis, g);
    const int offenVorher = basis.GetOffenePartien();
    const int zeile0 = Index(basis, basis.GetReihe(0)->Tln);
    const int zeile1 = Index(basis, basis.GetReihe(1)->Tln);

    using S = kvtest::EishockeySpielBytes;
    // Each pattern must describe the stored game exactly, with its flags and its score. Members
    // that are not named keep their defaults, so a flag added in FuelleMitMarken has to be named
    // here as well.
    const S laeuft{.Laeuft = true, .Heim = 777, .Gast = 555};
    const S fertig{.Fertig = true, .Heim = 13, .Gast = 11};
    const S penalty{
        .Fertig = true, .Penalty = true, .Serienspiel = true, .Gebraucht = true, .Heim = 666, .Gast = 555};
    const S ohneNamen{.Serienspiel = true, .Gebraucht = true, .Heim = 777, .Gast = 554};
    // Das Spiel mit dem Anstoß 2031 und seine beiden Verweise.
    const auto verweise = [](int heim, int gast) {
        // In a league game the kick-off stands directly before the two team indices. Small indices
        // such as 1 and 2 occur all over the file, and only the year 2031 in front of them makes
        // the place unique.
        return Bytes().I(2031).I(5).I(6).I(7).I(8).I(heim).I(gast).b;
    };
    const auto spiel = [](const wchar_t* heim, const wchar_t* gast) {
        // A series game stores names in place of indices, and they stand before the kick-off. The
        // order is therefore the reverse of the one in the league game above.
        return Bytes().S(heim).S(gast).I(2032).I(1).I(2).I(3).I(4).b;
    };
    const auto serie = [](int bestOf, const wchar_t* t1, const wchar_t* t2) {
        // The fixed 1 and 0 are the wins that the penalty decision gave C. They stay even where a
        // case changes the names or the best of, since the opening counts them again.
        return Bytes().I(bestOf).I(1).I(0).S(t1).S(t2).L(3).b;
    };
    const auto zeile = [](int team) { return Bytes().I(0x123456).I(team).b; };
    const auto tor = [](int heim, int gast) { return Bytes().S(L"Zz").S(L"10").I(1).I(heim).I(gast).b; };
    const struct {
        const char* fall;
        std::vector<unsigned char> alt, neu;
        std::function<void(const DELDok&)> pruefe;
        bool bereinigt = false; // gespeichert wie die gute Datei
    } faelle[] = {
        {"Spiel -5:1234 (Ergebnisimport)", fertig.Bytes(),
         S{.Fertig = true, .Heim = -5, .Gast = 1234}.Bytes(),
         [&](const DELDok& d) {
             // The game changes from a 13:11 home win to -5:1234. The old goals are taken off and
             // the new ones added, the regular win moves to the guest, and three points move with
             // it. The number of open games stays, because the game was finished before and after.
             std::vector<int> heim = heimVorher, gast = gastVorher;
             heim[EzToreFuer] += -5 - 13, heim[EzToreGegen] += 1234 - 11, gast[EzToreFuer] += 1234 - 11,
                 gast[EzToreGegen] += -5 - 13;
             heim[EzSiegeRegulaer] -= 1, heim[EzNiederlagenRegulaer] += 1, heim[EzPunkte] -= 3;
             gast[EzNiederlagenRegulaer] -= 1, gast[EzSiegeRegulaer] += 1, gast[EzPunkte] += 3;
             EXPECT_EQ(Zaehler(d, h), heim);
             EXPECT_EQ(Zaehler(d, g), gast);
             EXPECT_EQ(d.GetOffenePartien(), offenVorher);
         }},
        {"Spiel über 32 Bit summiert", fertig.Bytes(),
         S{.Fertig = true, .Heim = 2147483647, .Gast = -2147483647 - 1}.Bytes(),
         [&](const DELDok& d) {
             // The goals are compared as unsigned numbers, because unsigned arithmetic wraps
             // around by definition while a signed overflow in the test itself would be undefined.
             // The expected sum takes off the old 13 goals and adds the largest int.
             EXPECT_EQ(d.GetPartie(2, 1)->ToreHeim, 2147483647);
             // Die Summe läuft über wie die 32-Bit-Zahl der Datei.
             EXPECT_EQ(static_cast<unsigned>(d.GetTeam(h)->Zaehler[EzToreFuer]),
                       static_cast<unsigned>(heimVorher[EzToreFuer]) - 13u + 2147483647u);
         }},
        {"laufend 1000:-3 (Ergebnisdialog)", laeuft.Bytes(),
         S{.Laeuft = true, .Heim = 1000, .Gast = -3}.Bytes(),
         [&](const DELDok& d) {
             // A running game counts neither in the table nor as finished, so even a score of
             // 1000:-3 leaves the number of open games alone.
             EXPECT_EQ(d.GetPartie(1, 0)->ToreHeim, 1000);
             EXPECT_EQ(d.GetOffenePartien(), offenVorher);
         }},
        {"Tor 5000:-7 (Import, Abgleich)", tor(1, 0), tor(5000, -7),
         [](const DELDok& d) { EXPECT_EQ(d.GetPartie(0, 0)->Treffer[0].StandHeim, 5000); }},
        {"Mannschaft gegen sich selbst (Spielplan, Import Spieltag)", verweise(h, g), verweise(h, h),
         [&](const DELDok& d) {
             EXPECT_EQ(d.GetPartie(2, 1)->Gast, d.GetTeam(h));
             // Zwei Spiele, ein Sieg und eine Niederlage für dieselbe Mannschaft; der Gegner verliert eines.
             std::vector<int> heim = heimVorher;
             // The team is credited once as host with 13:11 and once as guest with 11:13. Compared
             // with before, that adds one game, one loss, 11 goals scored and 13 conceded; the
             // points stay, since a regular loss brings none.
             heim[EzSpiele] += 1, heim[EzNiederlagenRegulaer] += 1, heim[EzToreFuer] += 11,
                 heim[EzToreGegen] += 13;
             EXPECT_EQ(Zaehler(d, h), heim);
             EXPECT_EQ(d.GetTeam(g)->Zaehler[EzSpiele], gastVorher[EzSpiele] - 1);
             EXPECT_EQ(d.GetOffenePartien(), offenVorher);
         }},
        {"fertig mit leerer Seite (Datei 01.00.00)", verweise(h, g), verweise(h, -1),
         [&](const DELDok& d) {
             EXPECT_TRUE(d.GetPartie(2, 1)->Fertig);
             EXPECT_EQ(d.GetPartie(2, 1)->Gast, nullptr);
             // Zählt für niemanden und bleibt offen.
             EXPECT_EQ(d.GetOffenePartien(), offenVorher + 1);
             EXPECT_EQ(d.GetTeam(h)->Zaehler[EzSpiele], heimVorher[EzSpiele] - 1);
         }},
        {"Zeile ohne Mannschaft (Datei 01.00.00)", zeile(zeile0), zeile(-1),
         [&](const DELDok& d) { EXPECT_EQ(Index(d, d.GetReihe(0)->Tln), zeile0); }, true},
        {"zwei Zeilen einer Mannschaft", zeile(zeile0), zeile(zeile1),
         [&](const DELDok& d) { EXPECT_EQ(Index(d, d.GetReihe(1)->Tln), zeile1); }, true},
        {"Serienspiel 1666:555", penalty.Bytes(),
         S{.Fertig = true, .Penalty = true, .Serienspiel = true, .Gebraucht = true, .Heim = 1666, .Gast = 555}
             .Bytes(),
         [](const DELDok& d) {
             EXPECT_EQ(d.GetSerie(1, 0)->Spiele[0].PunkteHeim, 1666);
             EXPECT_EQ(d.GetSerie(1, 0)->SiegeTeam1, 1);
         }},
        {"Serienspiel fertig 555:555 (Ergebnisdialog, Import, Abgleich)", penalty.Bytes(),
         S{.Fertig = true, .Penalty = true, .Serienspiel = true, .Gebraucht = true, .Heim = 555, .Gast = 555}
             .Bytes(),
         [](const DELDok& d) {
             // Der Gleichstand zählt für den Club, der nicht zu Hause spielte (C hatte Heimrecht).
             EXPECT_EQ(d.GetSerie(1, 0)->SiegeTeam1, 0);
             EXPECT_EQ(d.GetSerie(1, 0)->SiegeTeam2, 1);
         }},
        {"Serie C gegen C (Import PO Partien)", serie(3, L"C", L"D"), serie(3, L"C", L"C"),
         [](const DELDok& d) {
             EXPECT_EQ(kvtest::Text(d.GetSerie(1, 0)->Team2), L"C");
             EXPECT_EQ(d.GetSerie(1, 0)->SiegeTeam1, 1);
         }},
        {"Serienspiel C gegen C", spiel(L"C", L"D"), spiel(L"C", L"C"),
         [](const DELDok& d) { EXPECT_EQ(kvtest::Text(d.GetSerie(1, 0)->Spiele[0].Gast), L"C"); }},
        {"Serienspiel fertig ohne Gast (Abgleich nach \"Feld löschen\")", spiel(L"C", L"D"), spiel(L"C", L""),
         [](const DELDok& d) {
             // The win needs the name of the winner only. C is still named and won 666:555, so its
             // win counts although the other side is empty.
             EXPECT_TRUE(d.GetSerie(1, 0)->Spiele[0].SatzFertig);
             EXPECT_EQ(d.GetSerie(1, 0)->SiegeTeam1, 1);
         }},
        {"Best of 4 (Assistent)", serie(3, L"C", L"D"), serie(4, L"C", L"D"),
         [](const DELDok& d) {
             // Best of 4 needs 4 / 2 + 1 = 3 wins, so the one win of C decides nothing. In the
             // next case best of 0 needs 0 / 2 + 1 = 1, and the same single win already decides
             // the series.
             EXPECT_EQ(d.GetSerie(1, 0)->GetSiegeNoetig(), 3);
             EXPECT_FALSE(d.GetSerie(1, 0)->IstEntschieden());
         }},
        {"Best of 0 (Assistent)", serie(3, L"C", L"D"), serie(0, L"C", L"D"),
         [](const DELDok& d) { EXPECT_TRUE(d.GetSerie(1, 0)->IstEntschieden()); }},
        {"Serienspiel ohne Namen läuft (Check Runden)", ohneNamen.Bytes(),
         S{.Laeuft = true, .Serienspiel = true, .Gebraucht = true, .Heim = 777, .Gast = 554}.Bytes(),
         [](const DELDok& d) { EXPECT_FALSE(d.GetSerie(3, 0)->Spiele[0].SatzLaeuft); }, true},
        {"Serienspiel mit Overtime und Penalty (Abgleich)", penalty.Bytes(),
         S{.Fertig = true,
           .Overtime = true,
           .Penalty = true,
           .Serienspiel = true,
           .Gebraucht = true,
           .Heim = 666,
           .Gast = 555}
             .Bytes(),
         [](const DELDok& d) {
             // For a series game the reader settles the double mark in favour of Penalty, and the
             // saved file equals the unchanged one again. For a league game the same double mark
             // makes the file damaged, as the next test shows.
             const SatzPartien& s = d.GetSerie(1, 0)->Spiele[0];
             EXPECT_TRUE(s.SatzFertig && s.Penalty && !s.Overtime);
         },
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each case starts again from the good bytes, so the cases do not build on each other. The
        // ASSERT after it makes sure that the pattern was found; otherwise the case would test the
        // unchanged file.
        std::vector<unsigned char> daten = gut;
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, f.alt, f.neu));
        const std::vector<unsigned char> gespeichert = Rundweg(u, ordner, daten, f.pruefe);
        if (f.bereinigt) {
            EXPECT_EQ(gespeichert, gut);
        }
        // Jede Änderung anderswo bucht auf diesem Stand ohne Meldung: keine Regel der Eingaben urteilt über
        // das, was sie nicht schreibt (etwa über die Serie C gegen C, wenn B einen neuen Namen bekommt).
        const std::wstring erg = ordner.Datei(L"erg.csv");
        // These changes touch places that carry no mark: matchday 6, team B, the table type, the
        // best of and the semi-final. They must succeed on every state from the list above,
        // whatever that state contains elsewhere.
        const std::vector<kvtest::AndereAenderung<DELDok>> aenderungen = {
            {"Ergebnis eines anderen Spiels",
             [](DELDok& d) { return d.SetzeErgebnis(5, 0, 3, 2, DelEntscheidung::Regulaer); }},
            {"Umbenennen", [](DELDok& d) { return d.BenenneMitPlayoffs(1, KvStringW(L"Bx")); }},
            {"Tabellenart", [](DELDok& d) { return d.SetzeTabellenart(1, 0); }},
            {"Best of", [](DELDok& d) { return d.SetzeBestOf(5, 7); }},
            {"Serie einer anderen Stufe", [](DELDok& d) { return d.SetzeSerie(2, 0, L"A", L"B"); }},
            {"Import Ergebnisse",
             [&](DELDok& d) {
                 const DelPartie& p = *d.GetPartie(5, 0);
                 const tm& a = p.Anstoss;
                 wchar_t zeile[200];
                 // The line is built from the game itself so that the import can find it by
                 // kick-off and names. Month and year go out as they stand in Anstoss, with no 1
                 // or 1900 added. The three partial scores 1:0, 0:1 and 1:0 add up to the final
                 // 2:1.
                 swprintf(zeile, 200, L"\xFEFFLiga\r\n%02d.%02d.%04d,%02d:%02d,%ls,%ls,1:0,0:1,1:0,2:1,false,false\r\n",
                          a.tm_mday, a.tm_mon, a.tm_year, a.tm_hour, a.tm_min, p.Heim->Name.getData(),
                          p.Gast->Name.getData());
                 const std::wstring text = zeile;
                 // The text is written as raw wide characters without the closing zero, and the
                 // leading 0xFEFF marks it as UTF-16. The size must therefore be given in bytes
                 // and not in characters.
                 return kvtest::SchreibeDatei(erg, text.data(), text.size() * sizeof(wchar_t)) &&
                        d.ImportiereErgebnisse(erg.c_str()) && d.GetPartie(5, 0)->Fertig;
             }},
        };
        kvtest::PruefeAndereAenderungen(u, ordner.Datei(L"fall.del"), ordner.Datei(L"anders.del"), aenderungen);
    }
}

TEST(DELDokDatei, WasKeinWegSchreibtIstBeschaedigt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.del");
    {
        DELDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(FuelleMitMarken(dok, u));
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    const S laeuft{.Laeuft = true, .Heim = 777, .Gast = 555};
    const S penalty{
        .Fertig = true, .Penalty = true, .Serienspiel = true, .Gebraucht = true, .Heim = 666, .Gast = 555};
    // The table type is the ninth of the ten header numbers, so eight numbers of four bytes
    // precede it. The two checks below confirm the expected 0 there and the 3 at the best of.
    const size_t tabellenTyp = kvtest::DateiText(L"Version 01.00.05").size() + 8 * 4;
    const size_t bestOf = kvtest::DateiText(L"Version 01.00.05").size() + 40 + 10 + 24;
    ASSERT_EQ(gut[tabellenTyp], 0);
    ASSERT_EQ(gut[bestOf], 3);
    const struct {
        const char* fall;
        std::vector<unsigned char> alt, neu;
        size_t stelle;
        int wert;
    } faelle[] = {
        {"fertig und läuft", laeuft.Bytes(),
         S{.Laeuft = true, .Fertig = true, .Heim = 777, .Gast = 555}.Bytes()},
        {"Overtime und Penalty", laeuft.Bytes(),
         S{.Fertig = true, .Overtime = true, .Penalty = true, .Heim = 777, .Gast = 555}.Bytes()},
        {"Serienspiel fertig und läuft", penalty.Bytes(),
         S{.Laeuft = true,
           .Fertig = true,
           .Penalty = true,
           .Serienspiel = true,
           .Gebraucht = true,
           .Heim = 666,
           .Gast = 555}
             .Bytes()},
        {"Tabellentyp 2", {}, {}, tabellenTyp, 2},
        {"Tabellentyp -1", {}, {}, tabellenTyp, -1},
        // Ein Best of gab jeder Serie seiner Stufen so viele Spiele; mehr als 15 ohne eine so lange Serie
        // nie.
        {"Best of 16 ohne lange Serie", {}, {}, bestOf, 16},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        // A case either replaces a byte pattern or sets one header number. The language fills the
        // members a case leaves out with zero or empty, so an empty alt means that stelle and wert
        // apply.
        if (f.alt.empty()) {
            kvtest::SetzeWert(daten, f.stelle, f.wert);
        } else {
            ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, f.alt, f.neu));
        }
        EXPECT_FALSE(kvtest::OeffneBytes<DELDok>(u, ordner.Datei(L"fall.del"), daten, [](const DELDok&) {}));
    }
}

// Was kein Weg schreibt, schreibt der Schreiber nicht, und er sagt, wo es steht; was ein Weg schreibt, auch
// wenn keine Eingabe es zulässt, schreibt er, und es öffnet wieder.
TEST(DELDokDatei, SchreiberNenntDieStelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // Cases with a grund must be refused with exactly that text. The text counts from one while
    // the methods count from zero, so game (2, 1) is reported as "Spieltag 3, Partie 2". Cases
    // without a grund must be written, and steht then says what the reopened file has to show.
    const struct {
        const char* fall;
        std::function<void(DELDok&)> setze;
        const wchar_t* grund; // null: geschrieben
        std::function<bool(const DELDok&)> steht = nullptr;
    } faelle[] = {
        {"Spiel fertig und läuft",
         [](DELDok& d) { d.GetPartieKaesten(2, 1)->Laeuft = d.GetPartieKaesten(2, 1)->Fertig = true; },
         L"Spieltag 3, Partie 2: das Spiel ist zugleich beendet und läuft"},
        {"Spiel Overtime und Penalty",
         [](DELDok& d) { d.GetPartieKaesten(0, 0)->Overtime = d.GetPartieKaesten(0, 0)->Penalty = true; },
         L"Spieltag 1, Partie 1: das Spiel ist zugleich nach Verlängerung und nach Penaltyschießen "
         L"entschieden"},
        {"Serienspiel fertig und läuft",
         [](DELDok& d) { d.GetSerieKaesten(0, 0)->Spiele[0].SatzLaeuft = true; },
         L"Pre-Playoff, Serie 1, Spiel 1: das Spiel ist zugleich beendet und läuft"},
        {"Stand 4:1000", [](DELDok& d) { d.GetPartieKaesten(0, 0)->ToreGast = 1000; }, nullptr,
         [](const DELDok& d) { return d.GetPartie(0, 0)->ToreGast == 1000; }},
        {"Serie C gegen C",
         [](DELDok& d) { d.GetSerieKaesten(0, 1)->Team2 = d.GetSerieKaesten(0, 1)->Team1 = L"C"; }, nullptr,
         [](const DELDok& d) { return d.GetSerie(0, 1)->Team2 == d.GetSerie(0, 1)->Team1; }},
        {"Serienspiel ohne Namen läuft",
         [](DELDok& d) { d.GetSerieKaesten(2, 1)->Spiele[1].SatzLaeuft = true; }, nullptr,
         [](const DELDok& d) { return !d.GetSerie(2, 1)->Spiele[1].SatzLaeuft; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        DELDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u));
        f.setze(dok);
        const std::wstring pfad = ordner.Datei(L"fall.del");
        if (f.grund) {
            kvtest::ErwarteSpeichernVerweigert(dok, pfad, f.grund);
            continue;
        }
        // The state breaks the rule for inputs and is saved all the same. This is the difference
        // that the test is about, so a case that satisfied IstStimmig would not belong in this
        // list.
        EXPECT_FALSE(dok.IstStimmig());
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        DELDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        // Usually the unusual value must still be there. In the case of the running game without
        // names the reader clears the flag, so steht asks for its absence.
        EXPECT_TRUE(f.steht(wieder));
        wieder.OnCloseDokument();
        // All cases use the same path. Deleting the file ensures that the next case cannot open
        // what this one left behind.
        ASSERT_TRUE(::DeleteFileW(pfad.c_str()));
    }
}

// Die Liste einer Stufe ist keine Rechnung: wer zuerst weiterkam, steht vorn, und eine Datei, deren Liste
// anders steht (ein Name, der keine Serie gewann, ein Sieger, der fehlt, eine andere Folge), öffnet und
// speichert dieselben Bytes.
TEST(DELDokDatei, ListeDerStufeWieGespeichert) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"liste.del");
    {
        DELDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok, u)); // Pre-Playoff: A gewann Spiel 0 gegen B
        // Both series need two wins. D wins the away game 1:0 and then the home game 1:0 and is
        // through first; A adds its second win only afterwards. The list therefore starts with D,
        // although the series of A stands first.
        ASSERT_TRUE(dok.SetzeSerie(0, 1, L"C", L"D"));
        ASSERT_TRUE(dok.SetzeSerienspiel(0, 1, 0, 0, 1, DelEntscheidung::Regulaer)); // D
        ASSERT_TRUE(dok.SetzeSerienspiel(0, 1, 1, 1, 0, DelEntscheidung::Regulaer)); // D zu Hause
        ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 1, 0, 1, DelEntscheidung::Regulaer)); // A auswärts
        ASSERT_EQ(dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 2);
        EXPECT_EQ(kvtest::Text(dok.GetStufe(0)->Qualifiziert[0]), L"D");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(pfad);
    // The name of the stage and the count belong to the pattern, because "D" and "A" alone also
    // occur as team names elsewhere in the file. The replacement may be longer or shorter, as the
    // count tells the reader how many names follow.
    const std::vector<unsigned char> liste = Bytes().S(L"Pre-Playoff").L(2).S(L"D").S(L"A").b;
    const struct {
        const char* fall;
        std::vector<unsigned char> neu;
        const wchar_t* erwartet;
    } faelle[] = {
        {"wie geschrieben", liste, L"D|A"},
        {"andere Folge, ein Fremder", Bytes().S(L"Pre-Playoff").L(3).S(L"A").S(L"Niemand").S(L"D").b,
         L"A|Niemand|D"},
        {"Sieger fehlen", Bytes().S(L"Pre-Playoff").L(1).S(L"Niemand").b, L"Niemand"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, liste, f.neu));
        const std::vector<unsigned char> gespeichert = Rundweg(u, ordner, daten, [&](const DELDok& d) {
            std::wstring t;
            for (long long i = 0; i < d.GetStufe(0)->Qualifiziert.GetAnzahlElemente(); ++i)
                t += (i ? L"|" : L"") + kvtest::Text(d.GetStufe(0)->Qualifiziert[i]);
            EXPECT_EQ(t, f.erwartet);
            // Whether a series is decided comes from its games. It must stay so even when the list
            // lacks the winner or names somebody else.
            EXPECT_TRUE(d.GetSerie(0, 0)->IstEntschieden() && d.GetSerie(0, 1)->IstEntschieden());
        });
        EXPECT_EQ(gespeichert, daten);
    }
}

// Ein Spielplan nennt beliebig viele Mannschaften, auch zwei gleichen Namens, und muss keine Spiele
// enthalten: eine solche Liga (42 Mannschaften, 164 leere Spieltage), Byte für Byte gelegt, öffnet und
// speichert dieselben Bytes; ohne Spiel stehen die Mannschaften in ihrer Folge auf den Plätzen 1 bis 42.
TEST(DELDokDatei, VieleMannschaftenAusDemSpielplan) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    constexpr int n = 42, tage = 164;
    kvtest::ArchivBytes a;
    a.S(L"Version 01.00.05").I(n).I(0).I(10).I(1).I(2).I(1).I(2).I(0).I(0).I(3).S(L"Plan").S(L"").S(L"X");
    // With 42 teams the total is (2 × 42 - 2) × 42 = 3444 games. That equals 164 matchdays with 21
    // games each, so the header agrees with itself although no game is stored.
    a.I(0).I(0).I((2 * n - 2) * n).I((2 * n - 2) * n).I(n / 2).I(tage).I(3).I(3).I(795).I(600).I(10).I(20);
    for (int i = 0; i < n; ++i) {
        // The text from std::to_wstring is a temporary and lives until the end of this whole
        // statement. Its pointer is therefore still valid while the name is written, but it could
        // not be kept in a variable for later.
        a.F(false).I(-1).S(i == 5 || i == 6 ? L"Doppelt" : (L"Team " + std::to_wstring(i)).c_str()).S(L"");
        for (int z = 0; z < 16; ++z)
            a.I(0);
    }
    const wchar_t* stufen[] = {L"Pre-Playoff", L"Viertelfinale", L"Halbfinale", L"Finale"};
    // The number of series per stage, from the pre-playoffs to the final. Each of the nine series
    // gets three empty games, and the loops below must follow the field order of a filled series
    // exactly.
    const int serien[] = {2, 4, 2, 1};
    for (int s = 0; s < 4; ++s) {
        a.S(stufen[s]).L(0).L(serien[s]);
        for (int k = 0; k < serien[s]; ++k) {
            a.I(3).I(0).I(0).S(L"").S(L"").L(3);
            for (int g = 0; g < 3; ++g) {
                for (int f = 0; f < 8; ++f)
                    a.F(f == 6 && g < 2);
                a.I(0).I(0);
                for (int r = 0; r < 5; ++r)
                    a.R(0, 0, 0, 0);
                a.S(L"").S(L"");
                // Fifteen zeros in a row: five for a kick-off that was never set and ten for the
                // values of the game parts.
                for (int w = 0; w < 5 + 10; ++w)
                    a.I(0);
                a.L(0);
            }
        }
    }
    for (int d = 0; d < tage; ++d)
        a.I(d + 1).L(0);
    for (int r = 0; r < n; ++r) {
        // Each row carries its place and the index of its team, here in the same order. Any other
        // order would be sorted on opening, and the saved bytes would no longer equal these.
        a.F(false).I(r + 1).R(0, 0, 0, 0).R(0, 0, 0, 0).I(-1).I(r);
        for (int k = 0; k < 8; ++k)
            a.R(0, 0, 0, 0);
    }
    a.L(0);
    const std::vector<unsigned char> gespeichert = Rundweg(u, ordner, a.b, [=](const DELDok& d) {
        EXPECT_EQ(d.GetAnzahlTeams(), n);
        EXPECT_EQ(d.GetAnzahlSpieltage(), tage);
        // Open games are counted as the total minus the finished ones, so with no game stored both
        // numbers are 3444. Counting the games that are present would give zero and change the
        // header on saving.
        EXPECT_EQ(d.GetOffenePartien(), d.GetGesamtPartien());
        EXPECT_EQ(kvtest::Text(d.GetTeam(6)->Name), kvtest::Text(d.GetTeam(5)->Name));
        EXPECT_EQ(d.GetReihe(n - 1)->Platz, n);
        EXPECT_FALSE(d.IstStimmig()); // keine Eingabe legt mehr als 40 an
    });
    EXPECT_EQ(gespeichert, a.b);
}
