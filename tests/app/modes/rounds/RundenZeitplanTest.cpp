// Die Zeitplan-Quellen der K.-o.-Runden: Rundennamen, Nummern über alle Runden, der Zusatz des Spiels um
// Platz 3, Masken der Hin- und Rückrunden, die Satzrunden und die Zeilen des CSV-Imports (Datum, Zeit, Heim,
// Gast).
#include "app/modes/rounds/RundenZeitplan.h"

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::Text;

// The field of 16 with a third-place match gives rounds of 8, 4, 2 and 2 matches. The source works
// on the document it is given, so what the import writes is checked on the document itself.
TEST(RundenZeitplan, EinSpielNummernUndImport) {
    kvtest::TestUmgebung u;
    u.Antworten.push_back(IDYES);
    RndDok dok(&u);
    ModusEinstellungen e;
    e.FeldGroesse = 16;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    // Place 1 is the home side and place 2 the guest. Match m gets Hm and Gm, so a name in the
    // import text tells which match it must find.
    for (int m = 0; m < 8; ++m) {
        dok.SetzePlatz(0, m, 1, (L"H" + std::to_wstring(m)).c_str());
        dok.SetzePlatz(0, m, 2, (L"G" + std::to_wstring(m)).c_str());
    }
    RNDZeitplanQuelle quelle(&dok);
    const std::vector<ZeitplanRunde> runden = quelle.Runden();
    ASSERT_EQ(runden.size(), 4u);
    EXPECT_EQ(Text(runden[3].Name), L"Runde 4");
    // Runde 1 beginnt mit 1, Runde 2 mit 9, Runde 3 mit 13, Runde 4 mit 15.
    const int erste[] = {1, 9, 13, 15};
    // Each start is the previous start plus the matches of that round: 1 + 8 = 9, 9 + 4 = 13, 13 +
    // 2 = 15.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(quelle.Zeilen(r, r, false)[0].Nummer, erste[r]) << r;
    EXPECT_EQ(kvtest::ZeilenTexte(quelle.Zeilen(3, 3, false))[1].find(L" - Spiel um Platz 3") !=
                  std::wstring::npos,
              true);
    EXPECT_EQ(Text(quelle.Zeilen(3, 3, true)[1].Zusatz), L"") << "beim Öffnen ohne Zusatz";
    // The rounds have indices 0 to 3; one past the end gives no rows instead of an error.
    EXPECT_TRUE(quelle.Zeilen(4, 4, false).empty());

    // Import: Heim und Gast in dieser Folge, an den Enden beschnitten; Kommas bleiben Teil des Namens nicht.
    dok.SetAenderungsStatus(0);
    const DialogZeitplan::ImportErgebnis ergebnis = DialogZeitplan::ImportiereText(
        quelle, L"21.03.2025,20:30, H1 ,G1\r\n22.03.2025,18:00,G2,H2\r\n23.03.2025,15:30,H3,G3\r\n");
    EXPECT_EQ(ergebnis.Geschrieben, 2);
    const RndPartie* p = dok.GetPartie(0, 1);
    ASSERT_TRUE(p->AnstossBekannt);
    EXPECT_EQ(p->Anstoss.tm_mday, 21);
    EXPECT_EQ(p->Anstoss.tm_mon, 3);
    EXPECT_EQ(p->Anstoss.tm_year, 2025);
    EXPECT_EQ(p->Anstoss.tm_hour, 20);
    // 21 March 2025 is a Friday, which is 5 when Sunday counts as 0. The month above is 3, not the
    // 2 of the C library.
    EXPECT_EQ(p->Anstoss.tm_wday, 5) << "mit Wochentag";
    EXPECT_FALSE(dok.GetPartie(0, 2)->AnstossBekannt) << "vertauschte Seiten finden nichts";
    EXPECT_TRUE(dok.GetPartie(0, 3)->AnstossBekannt);

    // Ohne Runden gibt es keinen Dialog.
    RndDok leer(&u);
    RNDZeitplanQuelle ohne(&leer);
    EXPECT_FALSE(ohne.HatRunden());
}

// Here the sides are participant numbers, so names are given to the participants and not to the
// places. The first legs pair Team 0 with Team 1, Team 2 with Team 3 and so on, and the return
// legs swap them.
TEST(RundenZeitplan, HinRueckNamenMaskenUndImport) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ModusEinstellungen e;
    e.FeldGroesse = 16;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    for (int n = 0; n < 16; ++n) dok.BenenneTeilnehmer(n, (L"Team " + std::to_wstring(n)).c_str());
    HRRNDZeitplanQuelle quelle(&dok);
    std::vector<std::wstring> namen;
    for (const ZeitplanRunde& r : quelle.Runden()) namen.push_back(Text(r.Name));
    // The source names entries by stage; the document itself calls the same entries Hinrunde 1,
    // Rückrunde 1 and so on.
    EXPECT_EQ(namen, (std::vector<std::wstring>{L"Hinspiel Achtelfinale", L"Rückspiel Achtelfinale",
                                                L"Hinspiel Viertelfinale", L"Rückspiel Viertelfinale",
                                                L"Hinspiel Halbfinale", L"Rückspiel Halbfinale", L"Endspiel"}));
    const std::vector<std::wstring> zeilen = kvtest::ZeilenTexte(quelle.Zeilen(0, 1, false));
    ASSERT_EQ(zeilen.size(), 8u);
    // Round and match are shown counted from 1: entry 1 appears as Runde 2, its match 0 as Partie
    // 1. The eight rows all come from the return legs.
    EXPECT_EQ(zeilen[0], L"Runde: 2 Partie: 1 - Team 1 gegen Team 0 - Maskiert: 0");

    // Hinspiele bleiben, Rückspiele gehen, im Endspiel nur das Spiel um Platz 3.
    dok.SetAenderungsStatus(0);
    // The result tells whether a mask was changed. A refused call must also leave the change
    // status at 0, or the document would count as modified.
    EXPECT_FALSE(quelle.Maskiere(0, {0, 1}, true));
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    EXPECT_TRUE(quelle.Maskiere(1, {0, 1}, true));
    EXPECT_TRUE(dok.GetPartie(1, 1)->Maskiert);
    // One match that can be masked is enough for true, although match 0, the final, is left out.
    EXPECT_TRUE(quelle.Maskiere(6, {0, 1}, true));
    EXPECT_FALSE(dok.GetPartie(6, 0)->Maskiert);
    EXPECT_TRUE(dok.GetPartie(6, 1)->Maskiert);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_NE(kvtest::ZeilenTexte(quelle.Zeilen(0, 6, false))[1].find(L"Maskiert: 1 - Spiel um Platz 3"),
              std::wstring::npos);
    // Only the listed matches are touched, so this lifts the mask of match 1 alone.
    EXPECT_TRUE(quelle.Maskiere(1, {1}, false));
    EXPECT_FALSE(dok.GetPartie(1, 1)->Maskiert);

    // Import: Namen ohne Leerzeichen gefunden, ohne Wochentag.
    const DialogZeitplan::ImportErgebnis ergebnis =
        DialogZeitplan::ImportiereText(quelle, L"04.03.2025,21:00,Team3 ,Team 2\r\n05.03.2025,21:00,Team 9,Niemand\r\n");
    // "Team3 " finds Team 3, and with Team 2 as guest that is the return leg, entry 1, match 1.
    // The second line names an unknown guest and writes nothing.
    EXPECT_EQ(ergebnis.Geschrieben, 1);
    const RndHRPartie* p = dok.GetPartie(1, 1);
    ASSERT_TRUE(p->AnstossBekannt);
    EXPECT_EQ(p->Anstoss.tm_mday, 4);
    // 4 March 2025 is a Tuesday, which would be 2, so the 0 shows that no weekday was worked out.
    EXPECT_EQ(p->Anstoss.tm_wday, 0) << "ohne Wochentag";
}

// Satzrunden: die Runden unter ihren Namen, je Runde ab 1 gezählt; der Import findet die Paarung über alle
// Runden (Heim und Gast in dieser Folge, beschnitten, auf 32 Zeichen) und schreibt keinen Wochentag.
TEST(RundenZeitplan, SatzrundenNamenUndImport) {
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    ModusEinstellungen e;
    e.FeldGroesse = 8;
    e.SatzBestOf = 3;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    // Longer than the 32 characters that count when names are compared.
    const std::wstring lang(40, L'L');
    const wchar_t* namen[] = {L"Aue", L"Jena", L"Ulm", L"Kiel"};
    for (int i = 0; i < 4; ++i) {
        // i / 2 is the match and 1 + i % 2 the side: Aue and Jena meet in match 0, Ulm and Kiel in
        // match 1.
        ASSERT_TRUE(dok.AddTeilnehmer(namen[i]));
        ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
    }
    ASSERT_TRUE(dok.AddTeilnehmer(lang.c_str()));
    // This pairing sits in the second round, so the import finds it only if it searches beyond the
    // first.
    ASSERT_TRUE(dok.SetzePlatz(1, 1, 1, lang.c_str()));
    ASSERT_TRUE(dok.SetzePlatz(1, 1, 2, L"Gera"));
    SatzZeitplanQuelle quelle(&dok);
    const std::vector<ZeitplanRunde> runden = quelle.Runden();
    ASSERT_EQ(runden.size(), 3u);
    EXPECT_EQ(Text(runden[0].Name), L"Viertelfinale");
    EXPECT_EQ(Text(runden[2].Name), L"Finale");
    // Counting starts again in each round. Numbered across all rounds, this match would be 4 + 2 =
    // 6.
    EXPECT_EQ(quelle.Zeilen(1, 1, true)[1].Nummer, 2);
    EXPECT_EQ(Text(quelle.Zeilen(0, 0, true)[0].Heim), L"Aue");
    EXPECT_TRUE(quelle.Zeilen(3, 3, false).empty());

    // The last home name has 41 characters, 40 times L and an X. Cut to 32 the X is gone and the
    // name matches the one set above. The lines end in a bare LF here, which must work as well as
    // CRLF.
    const std::wstring text = L"21.03.2025,20:30, Aue ,Jena\n22.03.2025,18:00,Kiel,Ulm\n23.03.2025,15:30," + lang +
                              L"X,Gera\n";
    const DialogZeitplan::ImportErgebnis ergebnis = DialogZeitplan::ImportiereText(quelle, text.c_str());
    EXPECT_EQ(ergebnis.Geschrieben, 2);
    const SatzRundenPartie* p = dok.GetPartie(0, 0);
    ASSERT_TRUE(p->AnstossBekannt);
    EXPECT_EQ(p->Anstoss.tm_mday, 21);
    EXPECT_EQ(p->Anstoss.tm_hour, 20);
    // A Friday again, which would be 5 if this source filled in the weekday.
    EXPECT_EQ(p->Anstoss.tm_wday, 0) << "ohne Wochentag";
    EXPECT_FALSE(dok.GetPartie(0, 1)->AnstossBekannt) << "vertauschte Seiten finden nichts";
    EXPECT_TRUE(dok.GetPartie(1, 1)->AnstossBekannt) << "der Name auf 32 Zeichen gekürzt";
}

} // namespace
