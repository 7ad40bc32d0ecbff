// Die Datei ".chl": nach Öffnen und Speichern Byte für Byte dieselbe; ein gespeicherter Live-Abgleich läuft
// nach dem Öffnen nicht; eine andere Version (auch die der Gruppen und Runden) heißt "Falsche Version", jede
// Kürzung und jede beschädigte Anzahl wird abgelehnt, ohne das Dokument zu ändern.
#include "app/modes/icehockey/ChlDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

// Builds the small league that several tests save and then alter in the bytes: four teams, six
// matchdays, two finished games. Its ASSERT macros leave only this function, so a caller that must
// not go on with a half-filled document wraps the call in ASSERT_NO_FATAL_FAILURE.
void Fuelle(ChlDok& dok) {
    ModusEinstellungen e;
    e.AnzahlTeilnehmer = 4;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.PunkteUnentschieden = 1;
    e.Titel = L"T";
    e.Einheit[0] = L'X';
    ASSERT_TRUE(dok.ErstelleNeu(e, true));
    // Single letters from A to D (i = 2 gives "C") keep the teams apart in the text that Abdruck
    // builds.
    for (int i = 0; i < 4; ++i)
        dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
    // Matchday 0, game 0 ends 3:2 after overtime. SchreiberNenntDieStelle relies on this game
    // being finished and marked as overtime: it adds a single further flag to reach a forbidden
    // combination.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    // A 1:1 without overtime or penalty shootout, so the draw value counts as well.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 1, 1, false, false));
    dok.SetKoArt(1);
}

// Flattens the visible state into one string, so that two documents can be compared with a single
// EXPECT_EQ and a difference can be read in the output. Of a game it holds the home goals, the
// finished mark and the home name; the guest side shows only in the byte comparisons.
std::string Abdruck(const ChlDok& dok) {
    std::wstring t = Text(dok.GetTitel()) + L"|" + std::to_wstring(dok.GetAnzahlTeams()) + L"|" +
                     std::to_wstring(dok.GetOffenePartien()) + L"|" + std::to_wstring(dok.GetKoArt());
    // The getter returns null past the last row and so ends the loop. A row without a team becomes
    // "?" with -1 points instead of dereferencing null.
    for (int r = 0; const Tabellenreihe* z = dok.GetReihe(r); ++r)
        t += L"|" + (z->Tln ? Text(z->Tln->Name) : L"?") + std::to_wstring(z->Platz) + L"," +
             std::to_wstring(z->Tln ? z->Tln->Zaehler[EzPunkte] : -1);
    // A finished game adds an "f" after the home goals, so a 3:2 with home team A reads "|3fA" and
    // an open one has no "f".
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
        for (int m = 0; const DelPartie* p = dok.GetPartie(d, m); ++m)
            t += L"|" + std::to_wstring(p->ToreHeim) + (p->Fertig ? L"f" : L"") + (p->Heim ? Text(p->Heim->Name) : L"?");
    return kvtest::Utf8(t);
}

// Kopf: Version, dann 15 Zahlen (Mannschaften, …, K.-o.-Art, Spieltage), zwei Marken, fünf Zahlen, Texte.
const size_t Zahlen = kvtest::DateiText(L"Version 01.00.00").size();
// Offset of the live sync mark: 15 numbers of 4 bytes are 60, plus 1 for the mark before it, so 61
// bytes behind the version text. It must stay below Zahlen, because both are initialised at run
// time in the order of their definition.
const size_t Live = Zahlen + 15 * 4 + 1;

} // namespace

// Each stage opens the file in a fresh document, so what is compared can come only from the file
// and not from memory left by the stage before.
TEST(ChlDatei, SpeichernUndOeffnenGebenDieselbeDatei) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"erste.chl");
    // Declared outside the block because the fingerprint must outlive the document it was taken
    // from; it is compared again after the live file is opened.
    std::string vorher;
    {
        ChlDok dok(&u);
        Fuelle(dok);
        vorher = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
    }
    // These bytes are the reference for the second save and the template for the expected live
    // file.
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(erste);
    {
        ChlDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(erste.c_str()), 1);
        // The content is checked before the bytes: a reader and a writer that both drop the same
        // field would still produce equal files.
        EXPECT_EQ(Abdruck(dok), vorher);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"zweite.chl").c_str()), 1);
        dok.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(ordner.Datei(L"zweite.chl")), bytes);
    }
    // Während des Live-Abgleichs gespeichert, steht seine Marke in der Datei; geöffnet läuft er nicht.
    ASSERT_EQ(bytes[Live], 0);
    const std::wstring pfad = ordner.Datei(L"live.chl");
    {
        ChlDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(erste.c_str()), 1);
        // The sync is switched on after opening, so the file saved next differs from the first one
        // in this state alone.
        dok.SetOpenligaSyncAktiv(true);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
    }
    // The expected file is the first one with exactly one byte changed; a mark written at another
    // offset, or a further changed field, fails the comparison.
    std::vector<unsigned char> live = bytes;
    live[Live] = 1;
    EXPECT_EQ(kvtest::LeseDatei(pfad), live);
    ChlDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    // The mark is 1 in the file, yet the opened document must report no running sync, while the
    // league itself is unchanged.
    EXPECT_FALSE(dok.IstLiveAbgleich());
    EXPECT_EQ(Abdruck(dok), vorher);

    // Ein Speichern, das scheitert (der Ordner fehlt), lässt die alte Datei und die Änderungsmarke.
    ASSERT_TRUE(dok.SetzeErgebnis(1, 0, 1, 0, false, false));
    // The result entered just before leaves an unsaved change; the failed save returns 0 and must
    // not clear the mark for it.
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"fehlt\\dritte.chl").c_str()), 0);
    EXPECT_TRUE(dok.GetAenderungsStatus());
}

TEST(ChlDatei, FremdeVersionenUndBeschaedigteDateien) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // The first text begins with the valid version and only continues after it, so a comparison by
    // prefix would wrongly accept it. The others are a different heading and a version with
    // another last digit.
    for (const wchar_t* erster : {L"Version 01.00.00.00", L"Eishockey Runde", L"Version 01.00.01"}) {
        kvtest::ArchivBytes a;
        a.S(erster).I(4);
        const std::wstring pfad = ordner.Datei(L"fremd.chl");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
        // A new document for every text: zero teams afterwards proves that nothing was taken over
        // from the refused file.
        ChlDok dok(&u);
        // Cleared so that the title checked below belongs to this attempt to open.
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Falsche Version") << kvtest::Utf8(erster);
        EXPECT_EQ(dok.GetAnzahlTeams(), 0);
    }
    {
        ChlDok dok(&u);
        Fuelle(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.chl").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.chl"));
    // Checks the offsets against known values before they are used below: the first number is the
    // 4 teams, the fifteenth, at 14 * 4 = 56, the 6 matchdays. If the header layout moves, the
    // test stops here instead of damaging the wrong bytes.
    ASSERT_EQ(gut[Zahlen], 4);
    ASSERT_EQ(gut[Zahlen + 14 * 4], 6);
    ChlDok ziel;
    // The lambda here and the one for Stimmig hold ziel by reference, so ziel has to be declared
    // before p and live as long.
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Eishockey-Ligaphase");
    // Angenommen ist, was die Datei halten darf: auch ein Stand, den keine Eingabe nähme.
    p.Stimmig = [&ziel] { return ziel.IstDateiStimmig(); };
    // Fixed part of the header up to the texts: 60 bytes of numbers, 2 marks and 20 bytes for the
    // five numbers, which is 82 bytes behind the version text.
    p.KopfBytes = Live + 1 + 5 * 4;
    p.KippSchritt = 5;
    // Each entry gives offset, width in bytes and a label. Number n of the first block, counted
    // from 0, sits at Zahlen + n * 4; the last entry skips both marks and one number to reach the
    // second of the five. A new header field shifts these positions.
    p.Zaehler = {{Zahlen, 4, "Mannschaften"},
                 {Zahlen + 10 * 4, 4, "Reiter"},
                 {Zahlen + 11 * 4, 4, "offene Spiele"},
                 {Zahlen + 12 * 4, 4, "alle Spiele"},
                 {Zahlen + 13 * 4, 4, "K.-o.-Art"},
                 {Zahlen + 14 * 4, 4, "Spieltage"},
                 {Live + 1 + 4, 4, "Spiele je Spieltag"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.chl"), ordner.Datei(L"versuch.chl"));
    // One truncation per byte of the file, so that no cut length is left out.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    // A damaged file may still be accepted if its content is possible, but then each accepted one
    // must also have passed the consistency check.
    EXPECT_EQ(bilanz.Angenommen, bilanz.Stimmig);
}

// Zähler der Tabelle und offene Spiele, die nicht zu den Ergebnissen passen (eine von Hand geänderte Datei),
// zählt das Öffnen neu: das Geöffnete gleicht dem Dokument vor der Änderung, und Speichern gibt dessen Bytes.
TEST(ChlDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gut = ordner.Datei(L"gut.chl"), anders = ordner.Datei(L"anders.chl");
    const std::wstring wieder = ordner.Datei(L"wieder.chl");
    ChlDok dok(&u);
    // Without this wrapper a failed ASSERT in Fuelle would return here and the test would go on
    // with an incomplete league.
    ASSERT_NO_FATAL_FAILURE(Fuelle(dok));
    const std::string soll = Abdruck(dok);
    ASSERT_EQ(dok.OnSpeichernDokument(gut.c_str()), 1);
    // Writes straight into the counters of the teams and so bypasses the recount that entering a
    // result brings; the saved file then contradicts its own games.
    dok.GetTeamZumZeichnen(0)->Zaehler[EzPunkte] += 7;
    dok.GetTeamZumZeichnen(3)->Zaehler[EzSpiele] = 9;
    ASSERT_EQ(dok.OnSpeichernDokument(anders.c_str()), 1);
    dok.OnCloseDokument();
    std::vector<unsigned char> bytes = kvtest::LeseDatei(anders);
    // Guards the write below against an index past the end of the vector.
    ASSERT_GT(bytes.size(), Zahlen + 11 * 4);
    // Changing the low byte is enough, since the league has only 12 games and the other bytes of
    // the number are zero.
    bytes[Zahlen + 11 * 4] = 1; // offene Spiele
    ASSERT_TRUE(kvtest::SchreibeDatei(anders, bytes.data(), bytes.size()));

    ChlDok neu(&u);
    u.Meldungen.clear();
    ASSERT_EQ(neu.OnOpenDokument(anders.c_str()), 1);
    // The recount happens silently: wrong derived values are no reason for a message.
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(Abdruck(neu), soll);
    ASSERT_EQ(neu.OnSpeichernDokument(wieder.c_str()), 1);
    neu.OnCloseDokument();
    // Compared with the file saved before the tampering, not with the one that was opened.
    EXPECT_EQ(kvtest::LeseDatei(wieder), kvtest::LeseDatei(gut));
}

// Eine Datei, deren Tabellenzeilen rückwärts stehen (in den Bytes umgestellt, nicht vom Schreiber): das
// Öffnen ordnet sie, das Speichern schreibt die geordneten Zeilen, Byte für Byte wie die Datei davor.
TEST(ChlDatei, RueckwaertsGespeicherteZeilenOeffnenGeordnet) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring geordnet = ordner.Datei(L"geordnet.chl"), rueck = ordner.Datei(L"rueck.chl"),
                       wieder = ordner.Datei(L"wieder.chl");
    const auto tabelle = [](const ChlDok& d) { return kvtest::EisTabelle(d, d.GetAnzahlTeams()); };
    // Team index for each table row from the top; it serves both as the expected order and as the
    // key for finding the rows in the bytes.
    std::vector<long long> folge;
    {
        ChlDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(kvtest::Ligaphase(6), true));
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, kvtest::EisName(i)));
        for (const kvtest::EisErgebnis& e : kvtest::KreisUndDuell(true)) {
            // Looks up where the schedule has placed this pairing. The schedule may have home and
            // guest the other way round, and a negative list index means the pairing was not
            // found.
            const kvtest::EisOrt o = kvtest::FindeSpiel(
                dok.GetAnzahlSpieltage(), [&](int d, int m) { return dok.GetPartie(d, m); },
                [&](int i) { return dok.GetTeam(i); }, e);
            ASSERT_GE(o.liste, 0);
            // With swapped sides the goals are swapped too: a 2:1 for A against B, scheduled as B
            // against A, is entered as 1:2.
            ASSERT_TRUE(dok.SetzeErgebnis(o.liste, o.spiel, o.umgekehrt ? e.toreGast : e.toreHeim,
                                          o.umgekehrt ? e.toreHeim : e.toreGast, e.overtime, false));
        }
        // The difference of the pointers is the team index, which works because the teams lie next
        // to each other in one array.
        for (int i = 0; i < 6; ++i)
            folge.push_back(dok.GetReihe(i)->Tln - dok.GetTeam(0));
        ASSERT_EQ(dok.OnSpeichernDokument(geordnet.c_str()), 1);
        dok.OnCloseDokument();
    }
    // Mit dem Kreis nach Overtime haben A, B und C keinen Sieg in der regulären Spielzeit: D, E, F vorn.
    ASSERT_EQ(folge, (std::vector<long long>{3, 4, 5, 2, 0, 1}));
    // Kept unchanged as the expected result of the final save; the reversal works on a copy.
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(geordnet);
    std::vector<unsigned char> rueckwaerts = bytes;
    ASSERT_EQ(kvtest::KehreZeilenUm(rueckwaerts, folge, kvtest::ZeilenLigaphase), 1);
    ASSERT_TRUE(kvtest::SchreibeDatei(rueck, rueckwaerts.data(), rueckwaerts.size()));

    ChlDok dok(&u);
    u.Meldungen.clear();
    ASSERT_EQ(dok.OnOpenDokument(rueck.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    // The file held the rows as B, A, C, F, E, D. Ranks and order must come from the sorting on
    // opening, not from the stored sequence.
    EXPECT_EQ(tabelle(dok), L"1 D|2 E|3 F|4 C|5 A|6 B");
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), bytes);
}

// Eine Datei, Byte für Byte nach dem Format gebaut: Kopf, vier Mannschaften mit Logolisten, die Tabelle, sechs
// Spieltage (A–B 2:1 mit einem Tor, C–D 1:0), eine Legende. Gelesen steht jedes Feld an seinem Platz;
// gespeichert gibt sie dieselben Bytes.
TEST(ChlDatei, GoldeneDatei) {
    namespace gold = kvtest::eisgold;
    // The expected bytes are put together field by field without the writer of ChlDok, so an error
    // that reader and writer share cannot hide as it could in a plain round trip.
    kvtest::ArchivBytes a;
    a.S(L"Version 01.00.00");
    // Mannschaften, Platzierung, Modus, OTN, OTS, PN, PS, Remis, Tabellentyp, Sieg, Reiter, offen, alle.
    for (int v : {4, 0, 16, 1, 2, 0, 2, 1, 0, 3, 2, 10, 12}) a.I(v);
    // Completes the 15 numbers with the knockout type 1 and the 6 matchdays, then follow the two
    // marks, the second being the live sync, and the five numbers, of which the second is the 2
    // games per matchday.
    a.Roh(1u).I(6).F(false).F(false).I(7).I(2).I(795).I(420).I(1200).I(900);
    a.S(L"Goldliga").S(L"chl/2025").S(L"Y");
    // A list starts with its number of elements; the same holds for the table, the matchdays, the
    // games of a day and the legend.
    a.L(4);
    for (const gold::Team& t : gold::Teams) gold::SchreibeTeam(a, t, false);
    a.L(4);
    for (int r = 0; r < 4; ++r) {
        // The first row has colour 255, the others have all bits set, which reads back as -1 in
        // the check of Farbe below.
        a.F(false).Roh(r == 0 ? 255u : 0xFFFFFFFFu).I(r + 1);
        // Ten distinct values per row show a swapped or shifted field: row 2, value 7 is 207.
        // Values 0 to 7 belong to the column boxes, 8 to the name box and 9 to the logo box.
        for (int k = 0; k < 10; ++k) a.R(static_cast<float>(r * 100 + k));
        // The row refers to its team by index; after reading, this must have become a pointer to
        // that team.
        a.I(gold::Rangfolge[r]);
    }
    // Twelve games, of which AB and CD are finished and ten are open. This has to agree with the
    // 10 and 12 in the header, as opening counts the open games anew and the saved bytes would
    // otherwise differ.
    const gold::Spiel spiele[6][2] = {{gold::AB, gold::CD},
                                      {gold::Offen(0, 2), gold::Offen(1, 3)},
                                      {gold::Offen(0, 3), gold::Offen(1, 2)},
                                      {gold::Offen(1, 0), gold::Offen(3, 2)},
                                      {gold::Offen(2, 0), gold::Offen(3, 1)},
                                      {gold::Offen(3, 0), gold::Offen(2, 1)}};
    a.L(6);
    for (int d = 0; d < 6; ++d) {
        a.I(d + 1).L(2);
        for (const gold::Spiel& s : spiele[d]) gold::SchreibeLigaphasenSpiel(a, s);
    }
    a.L(1).S(L"Playoffs").Roh(255u).I(1);

    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"gold.chl"), wieder = ordner.Datei(L"wieder.chl");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, a.b.data(), a.b.size()));
    ChlDok dok(&u);
    // On failure the title of the message is printed, which tells why the file was refused.
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(dok.GetAnzahlTeams(), 4);
    EXPECT_EQ(dok.GetPunktwerte().Sieg, 3);
    EXPECT_EQ(dok.GetPunktwerte().OvertimeSieg, 2);
    EXPECT_EQ(dok.GetPunktwerte().OvertimeNiederlage, 1);
    // Overtime loss is 1 and penalty loss 0 in the header, so mixing up these two neighbouring
    // meanings is noticed.
    EXPECT_EQ(dok.GetPunktwerte().PenaltyNiederlage, 0);
    EXPECT_EQ(dok.GetPunkteUnentschieden(), 1);
    EXPECT_EQ(dok.GetAktTab(), 2);
    EXPECT_EQ(dok.GetOffenePartien(), 10);
    EXPECT_EQ(dok.GetGesamtPartien(), 12);
    EXPECT_EQ(dok.GetKoArt(), 1);
    EXPECT_FALSE(dok.IstLiveAbgleich());
    EXPECT_EQ(Text(dok.GetTitel()), L"Goldliga");
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"chl/2025");
    EXPECT_EQ(Text(dok.GetKuerzel()), L"Y");
    for (int i = 0; i < 4; ++i) gold::PruefeTeam(*dok.GetTeam(i), gold::Teams[i]);
    for (int r = 0; r < 4; ++r) {
        const Tabellenreihe& z = *dok.GetReihe(r);
        // Compares the pointer itself: the row must refer to the team object inside the document,
        // not to an equal copy.
        EXPECT_EQ(z.Tln, dok.GetTeam(gold::Rangfolge[r])) << r;
        EXPECT_EQ(z.Platz, r + 1);
        EXPECT_EQ(z.Farbe, r == 0 ? 255 : -1);
        EXPECT_EQ(z.SpaltenBoxen[0].X, r * 100.0f);
        EXPECT_EQ(z.SpaltenBoxen[7].X, r * 100.0f + 7);
        EXPECT_EQ(z.NameBox.X, r * 100.0f + 8);
        EXPECT_EQ(z.LogoBox.X, r * 100.0f + 9);
    }
    ASSERT_EQ(dok.GetAnzahlSpieltage(), 6);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(dok.GetSpieltag(d)->Nummer, d + 1);
        for (int m = 0; m < 2; ++m) gold::PruefeSpiel(*dok.GetPartie(d, m), spiele[d][m], dok.GetTeam(0));
    }
    ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetLegende()[0].Bezeichnung), L"Playoffs");
    EXPECT_EQ(dok.GetLegende()[0].Farbe, 255);
    EXPECT_EQ(dok.GetLegende()[0].Platz, 1);
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(wieder), a.b);
}

// Zustände, die kein Weg des Programms schreibt, von Hand in eine gespeicherte Datei gesetzt: jeder macht die
// Datei beschädigt. Tabellentyp -1 (Einstellungen mit leerer Liste) ist keiner.
TEST(ChlDatei, RegelwidrigeZustaende) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.chl");
    {
        ChlDok dok(&u);
        Fuelle(dok);
        // Ein laufendes Spiel am Spieltag 2.
        DelPartie& p = *dok.GetPartieKaesten(1, 0);
        // Set directly on the game. The unusual score 777:555 serves as a marker by which the
        // bytes of this one game can be found in the file.
        p.Laeuft = true;
        p.ToreHeim = 777;
        p.ToreGast = 555;
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    const S laeuft{.Laeuft = true, .Heim = 777, .Gast = 555};
    // The table type is the ninth header number, index 8, hence 32 bytes behind the version text;
    // the check below confirms the value 0 of a new league there.
    const size_t tabellenTyp = Zahlen + 8 * 4;
    ASSERT_EQ(gut[tabellenTyp], 0);
    const struct {
        const char* fall;
        S neu;
        // Empty leaves the table type as stored; the cases with a type in turn keep the game
        // unchanged, so each case breaks one thing at a time.
        std::optional<int> typ;
        bool geoeffnet;
    } faelle[] = {
        {"fertig und läuft", {.Laeuft = true, .Fertig = true, .Heim = 777, .Gast = 555}, {}, false},
        {"Overtime und Penalty",
         {.Fertig = true, .Overtime = true, .Penalty = true, .Heim = 777, .Gast = 555},
         {},
         false},
        {"Tabellentyp 2", laeuft, 2, false},
        {"Tabellentyp -2", laeuft, -2, false},
        {"Tabellentyp -1", laeuft, -1, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Every case starts from the intact bytes, so that no damage carries over to the next one.
        std::vector<unsigned char> daten = gut;
        // Must find the marked game exactly once; otherwise a case could pass without having
        // changed the state it names.
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, laeuft.Bytes(), f.neu.Bytes()));
        if (f.typ) std::memcpy(&daten[tabellenTyp], &*f.typ, 4);
        // The lambda examines the opened document, and the return value tells whether the file was
        // accepted. Only table type -1 is expected to get that far, with the running game still
        // intact.
        const bool offen =
            kvtest::OeffneBytes<ChlDok>(u, ordner.Datei(L"fall.chl"), daten, [&](const ChlDok& dok) {
                EXPECT_TRUE(dok.GetPartie(1, 0)->Laeuft);
                EXPECT_TRUE(dok.IstStimmig());
            });
        EXPECT_EQ(offen, f.geoeffnet);
    }
}

// Was Wege des Programms schreiben, obwohl eine Eingabe hier es ablehnt (die Liste bei ChlDok::Dateibruch),
// am Schreiber vorbei in eine gespeicherte Datei gesetzt: jede öffnet, die Tabelle zählt den Stand als die
// Zahl, die er ist, ein Spiel gegen sich selbst als zwei Spiele, jedes Spiel eines Tages, an dem eine
// Mannschaft zweimal spielt; ein laufendes oder fertiges Spiel mit leerer Seite ist offen. Gespeichert und
// wieder geöffnet gibt jede dieselben Bytes.
TEST(ChlDatei, ZustaendeAndererWege) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gutPfad = ordner.Datei(L"gut.chl");
    // The counters are compared as differences to this state, because the two results from Fuelle
    // are already counted in them.
    std::vector<std::array<int, 16>> vorher; // die Zähler jeder Mannschaft in der guten Datei
    int heim = -1, gast = -1, zweiterHeim = -1, offen = 0;
    {
        ChlDok dok(&u);
        Fuelle(dok);
        // Distinct whole words, so that the name "Beta" can be found once in the file and
        // replaced.
        const wchar_t* namen[] = {L"Alpha", L"Beta", L"Gamma", L"Delta"};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, KvStringW(namen[i])));
        // Merkzeichen: ein offenes Spiel 777:555 am Spieltag 2, ein Tor mit dem Stand 333:222 am Spieltag 1.
        DelPartie& p = *dok.GetPartieKaesten(1, 0);
        p.ToreHeim = 777;
        p.ToreGast = 555;
        // A goal with the running score 333:222 is the second marker; the case with a goal score
        // above 999 searches for these numbers.
        dok.GetPartieKaesten(0, 0)->Treffer.AddElement(kvtest::Tor(L"Kane", 1, 333, 222));
        heim = static_cast<int>(p.Heim - dok.GetTeam(0));
        gast = static_cast<int>(p.Gast - dok.GetTeam(0));
        // Home team of the other game on the same matchday. Writing it into the marked game makes
        // this team play twice that day.
        zweiterHeim = static_cast<int>(dok.GetPartie(1, 1)->Heim - dok.GetTeam(0));
        offen = dok.GetOffenePartien();
        for (int i = 0; i < 4; ++i) {
            std::array<int, 16> z{};
            std::copy(std::begin(dok.GetTeam(i)->Zaehler), std::end(dok.GetTeam(i)->Zaehler), z.begin());
            vorher.push_back(z);
        }
        ASSERT_EQ(dok.OnSpeichernDokument(gutPfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(gutPfad);
    using S = kvtest::EishockeySpielBytes;
    // The bytes of the marked game as saved: neither running nor finished, so f.neu can turn it
    // into any other state.
    const S merk{.Heim = 777, .Gast = 555};
    // Hinter Marken und Merkstand: Sieger, fünf Kästen und der Anstoß, dann die Verweise auf Heim und Gast.
    constexpr size_t Seiten = 7 + 3 * 4 + 5 * 16 + 36;
    // Die Zähler der Mannschaft i nach dem Öffnen minus die der guten Datei.
    const auto mehr = [&](const ChlDok& dok, int i, int z) {
        return dok.GetTeam(i)->Zaehler[z] - vorher[i][z];
    };
    const struct {
        const char* fall;
        S neu;
        // A value of 0 or more is a team index and -1 stands for an empty side.
        int neuHeim, neuGast; // -2: bleibt
        // Optional further change to the bytes, for cases that lie outside the marked game; an
        // empty function means there is none.
        std::function<void(std::vector<unsigned char>&)> patch;
        std::function<void(const ChlDok&)> pruefe;
    } faelle[] = {
        {"Endstand über 999 (Ergebnisdialog \"+\")",
         {.Fertig = true, .Heim = 1000, .Gast = 0},
         -2,
         -2,
         {},
         [&](const ChlDok& d) {
             // The 1000 goals are counted in full on both sides, neither capped at 999 nor
             // refused, and the win brings the usual 3 points.
             EXPECT_EQ(mehr(d, heim, EzToreFuer), 1000);
             EXPECT_EQ(mehr(d, gast, EzToreGegen), 1000);
             EXPECT_EQ(mehr(d, heim, EzPunkte), 3);
             EXPECT_EQ(d.GetOffenePartien(), offen - 1);
         }},
        {"negativer Endstand (Ergebnisimport)",
         {.Fertig = true, .Heim = -5, .Gast = 1},
         -2,
         -2,
         {},
         [&](const ChlDok& d) {
             // At -5:1 the sign is kept in the sums: the home team has -5 goals scored, the guest
             // -5 conceded, and the guest wins in regular time.
             EXPECT_EQ(mehr(d, heim, EzToreFuer), -5);
             EXPECT_EQ(mehr(d, heim, EzNiederlagenRegulaer), 1);
             EXPECT_EQ(mehr(d, gast, EzSiegeRegulaer), 1);
             EXPECT_EQ(mehr(d, gast, EzToreGegen), -5);
             EXPECT_EQ(mehr(d, gast, EzPunkte), 3);
         }},
        {"gegen sich selbst (Spielplan, Spieltagsimport)",
         {.Fertig = true, .Heim = 3, .Gast = 1},
         -2,
         heim,
         {},
         [&](const ChlDok& d) {
             EXPECT_EQ(d.GetPartie(1, 0)->Gast, d.GetTeam(heim));
             // A 3:1 against itself counts once from each side: 2 games, 3 + 1 = 4 goals scored
             // and 1 + 3 = 4 conceded, together with one win, one loss and 3 points.
             for (int z : {EzSpiele, EzToreFuer, EzToreGegen})
                 EXPECT_EQ(mehr(d, heim, z), z == EzSpiele ? 2 : 4) << z;
             EXPECT_EQ(mehr(d, heim, EzSiegeRegulaer), 1);
             EXPECT_EQ(mehr(d, heim, EzNiederlagenRegulaer), 1);
             EXPECT_EQ(mehr(d, heim, EzPunkte), 3);
             // The former guest no longer takes part in this game and must not receive anything
             // from it.
             EXPECT_EQ(mehr(d, gast, EzSpiele), 0);
             EXPECT_EQ(d.GetOffenePartien(), offen - 1);
         }},
        {"zweimal am Spieltag (Spielplan, Spieltagsimport)",
         {.Fertig = true, .Heim = 2, .Gast = 0},
         zweiterHeim,
         -2,
         {},
         [&](const ChlDok& d) {
             EXPECT_EQ(d.GetPartie(1, 0)->Heim, d.GetPartie(1, 1)->Heim);
             // One win only, since the team's other game on this matchday is still open.
             EXPECT_EQ(mehr(d, zweiterHeim, EzSiegeRegulaer), 1);
             EXPECT_EQ(mehr(d, heim, EzSpiele), 0);
         }},
        {"zwei Mannschaften mit demselben Namen (Spielplan)", merk, -2, -2,
         [](std::vector<unsigned char>& b) {
             // The new name is one letter longer, so everything behind it in the file moves;
             // offsets found earlier are no longer valid after this patch.
             ASSERT_TRUE(kvtest::ErsetzeEinmal(b, kvtest::DateiText(L"Beta"), kvtest::DateiText(L"Alpha")));
         },
         [](const ChlDok& d) {
             EXPECT_EQ(Text(d.GetTeam(0)->Name), L"Alpha");
             EXPECT_EQ(Text(d.GetTeam(1)->Name), L"Alpha");
         }},
        {"Torstand über 999 (Torzeilen des Ergebnisimports)", merk, -2, -2,
         [](std::vector<unsigned char>& b) {
             kvtest::ArchivBytes alt, neu;
             // The number before the score belongs to the search pattern, so that the goal entry
             // is matched and not some other 333.
             alt.I(1).I(333).I(222);
             neu.I(1).I(1333).I(222);
             ASSERT_TRUE(kvtest::ErsetzeEinmal(b, alt.b, neu.b));
         },
         [](const ChlDok& d) { EXPECT_EQ(d.GetPartie(0, 0)->Treffer[0].StandHeim, 1333); }},
        {"läuft mit leerer Seite (\"Feld löschen\"): bereinigt",
         {.Laeuft = true, .Heim = 777, .Gast = 555},
         -2,
         -1,
         {},
         [&](const ChlDok& d) {
             const DelPartie& p = *d.GetPartie(1, 0);
             EXPECT_TRUE(!p.Laeuft && !p.Fertig && !p.Gast);
             // The count stays the same because the game was open in the intact file and is open
             // again once its running mark has been dropped.
             EXPECT_EQ(d.GetOffenePartien(), offen);
         }},
        {"fertig mit leerer Seite (ältere Programmstände): bereinigt",
         {.Fertig = true, .Overtime = true, .Heim = 777, .Gast = 554},
         -2,
         -1,
         {},
         [&](const ChlDok& d) {
             const DelPartie& p = *d.GetPartie(1, 0);
             // Finished and overtime marks both go, while the score stays: the 554 distinguishes
             // this case from the 555 of the marker and shows that the goals come from the file.
             EXPECT_TRUE(!p.Fertig && !p.Overtime && p.ToreGast == 554);
             EXPECT_EQ(d.GetOffenePartien(), offen);
             EXPECT_EQ(mehr(d, heim, EzSpiele), 0);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<unsigned char> daten = gut;
        // The position is needed before any replacement, because the marker is gone afterwards.
        const size_t stelle = kvtest::FindeEinmal(daten, merk.Bytes().data(), merk.Bytes().size());
        ASSERT_NE(stelle, std::string::npos);
        // Seiten is 7 + 12 + 80 + 36 = 135, so the home reference lies 135 bytes behind the start
        // of the marker and the guest reference 4 bytes further. Both are written while this
        // position still holds; f.patch may change the length and therefore runs last.
        if (f.neuHeim != -2) kvtest::SetzeWert(daten, stelle + Seiten, f.neuHeim);
        if (f.neuGast != -2) kvtest::SetzeWert(daten, stelle + Seiten + 4, f.neuGast);
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, merk.Bytes(), f.neu.Bytes()));
        // Calling an empty std::function would throw, so cases without a patch are skipped here.
        if (f.patch) {
            ASSERT_NO_FATAL_FAILURE(f.patch(daten));
        }
        EXPECT_TRUE(kvtest::OeffneUndSpeichereGleich<ChlDok>(u, ordner, daten, [&](const ChlDok& d) {
            f.pruefe(d);
            EXPECT_TRUE(d.IstDateiStimmig());
        }));
        // Jede Änderung anderswo bucht auf diesem Stand ohne Meldung: keine Regel der Eingaben urteilt über
        // das, was sie nicht schreibt.
        const std::wstring importPfad = ordner.Datei(L"import.csv");
        // Writes the text as raw wide characters behind a byte order mark and then runs one of the
        // two imports. If the file cannot be written, the result is false and the change counts as
        // failed.
        const auto importiere = [&](ChlDok& d, const std::wstring& text, bool spieltage) {
            const std::wstring bytes = L"\xFEFF" + text;
            return kvtest::SchreibeDatei(importPfad, bytes.data(), bytes.size() * sizeof(wchar_t)) &&
                   (spieltage ? d.ImportiereSpieltage(importPfad.c_str()) : d.ImportiereErgebnisse(importPfad.c_str()));
        };
        // Takes the names from the document itself, so the import lines also fit the case in which
        // two teams share a name.
        const auto paar = [](const ChlDok& d, int tag, int m) {
            const DelPartie& p = *d.GetPartie(tag, m);
            return Text(p.Heim->Name) + L"," + Text(p.Gast->Name);
        };
        // The changes aim at matchdays 3 and 4, team 3 or the settings, while the unusual state
        // sits in matchday 1 or 2 or in a name. Each returns whether it was accepted.
        const std::vector<kvtest::AndereAenderung<ChlDok>> aenderungen = {
            {"Ergebnis eines anderen Spiels", [](ChlDok& d) { return d.SetzeErgebnis(2, 0, 2, 1, false, false); }},
            {"Umbenennen", [](ChlDok& d) { return d.BenenneTeilnehmer(3, KvStringW(L"Dx")); }},
            {"Punkte", [](ChlDok& d) { return d.SetzePunktwerte({3, 2, 0, 2, 0}, 0); }},
            {"Platzierung", [](ChlDok& d) { return d.SetzeFolge(1); }},
            {"Import Ergebnisse",
             [&](ChlDok& d) {
                 // The import has to report success and the game must actually be finished
                 // afterwards; one without the other would not do.
                 return importiere(d, L"Spieltag 3\r\n01.01.2026,19:30," + paar(d, 2, 0) +
                                          L",1:0,0:0,0:0,1:0,false,true\r\n", false) &&
                        d.GetPartie(2, 0)->Fertig;
             }},
            {"Import Spieltage",
             [&](ChlDok& d) {
                 // The day of the month proves that the new date has reached the game.
                 return importiere(d, L"Spieltag 4\r\n02.02.2026,18:00," + paar(d, 3, 0) + L"\r\n", true) &&
                        d.GetPartie(3, 0)->Anstoss.tm_mday == 2;
             }},
        };
        kvtest::PruefeAndereAenderungen(u, ordner.Datei(L"fremd.dat"), ordner.Datei(L"anders.dat"), aenderungen);
    }
}

// Was die Regeln bricht, schreibt der Schreiber nicht, und er sagt, wo es steht.
TEST(ChlDatei, SchreiberNenntDieStelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    // Each case alters the game that Fuelle has finished after overtime, so one assignment is
    // enough to break a rule. The reasons count from 1: indices 0 and 0 appear as matchday 1, game
    // 1.
    const struct {
        const char* fall;
        std::function<void(DelPartie&)> setze;
        const wchar_t* grund;
    } faelle[] = {
        {"fertig und läuft", [](DelPartie& p) { p.Laeuft = true; },
         L"Spieltag 1, Partie 1: das Spiel ist zugleich beendet und läuft"},
        {"Overtime und Penalty", [](DelPartie& p) { p.Penalty = true; },
         L"Spieltag 1, Partie 1: das Spiel ist zugleich nach Verlängerung und nach Penaltyschießen "
         L"entschieden"},
        {"leere Seite", [](DelPartie& p) { p.Gast = nullptr; },
         L"Spieltag 1, Partie 1: ein beendetes oder laufendes Spiel braucht beide Mannschaften"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ChlDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Fuelle(dok));
        // Sets the field directly on the game, past the checks of SetzeErgebnis, so that the
        // writer is what has to stop this state.
        f.setze(*dok.GetPartieKaesten(0, 0));
        kvtest::ErwarteSpeichernVerweigert(dok, ordner.Datei(L"nein.chl"), f.grund);
    }
}
