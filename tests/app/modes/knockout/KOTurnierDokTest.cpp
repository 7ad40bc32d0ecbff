// K.-o.-Baum: Aufbau für alle Feldgrößen, Freilose, Ergebnisse, Plätze, das zweite Finale, die Datei und
// die WM 2022 als echter gespielter Baum.
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/shell/records/EingabeRegeln.h"

#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

// Settings shared by nearly every test here. The title has to stay "Pokal": the file tests compute
// byte offsets with MarkeStelle(L"Pokal"), so a title of another length would shift each offset
// behind the header. Mode 4 is the single tree, mode 5 the double one.
ModusEinstellungen Einstellungen(int modus, int n) {
    ModusEinstellungen e;
    e.Modus = modus;
    e.FeldGroesse = n;
    e.TabellenTyp = 3;
    e.Titel = L"Pokal";
    return e;
}

// Ein neuer Baum; die Frage nach dem zweiten Finale beantwortet zweimal.
void Baue(KOTurnierDok& dok, kvtest::TestUmgebung& u, int modus, int n, bool zweimal = false) {
    // The answer has to be queued before ErstelleNeu, because the question about the second final
    // comes up while the tree is being built. Mode 4 does not ask, so nothing is queued; a
    // leftover answer would go to the next question of the same environment.
    if (modus == 5) u.Antworten.push_back(zweimal ? IDYES : IDNO);
    // An ASSERT leaves only this helper, not the test that called it. Tests that may not go on
    // after such a failure ask HasFatalFailure() themselves.
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(modus, n)));
}

// Participants beyond the given list get "T" plus their index counted from 0, so with three names
// and eight places index 3 becomes "T3". The file tests rely on these defaults when they compute
// record lengths. The temporary string lives until the call has returned, which is long enough for
// its c_str().
void Benenne(KOTurnierDok& dok, const std::vector<std::wstring>& namen = {}) {
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        dok.SetTeilnehmerName(i, i < static_cast<int>(namen.size()) ? namen[i].c_str()
                                                                    : (L"T" + std::to_wstring(i)).c_str());
}

// One wide character per UTF-8 byte is always enough room, since no byte yields more than one
// UTF-16 unit: "Köln" has 5 bytes and gives 4 characters. The resize then cuts the string to the
// number the conversion returned; empty text stays empty.
std::wstring Breit(const std::string& utf8) {
    std::wstring w(utf8.size(), L'\0');
    w.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(),
                                 static_cast<int>(w.size())));
    return w;
}

// Spielt den Baum zu Ende; sieger(p) sagt, welche Seite gewinnt.
template <class F> void SpieleAlles(KOTurnierDok& dok, F sieger) {
    // One pass in index order is not enough, because the grand final has a smaller index than the
    // losers' games that feed it. With 4 participants the first pass plays 0, 1, 2, 4 and 5, and
    // only the second reaches game 3. A pass that enters nothing ends the loop.
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
            const KOPartie* p = dok.GetPartie(i);
            // KannErgebnisEintragen also says yes to a finished game as long as its following
            // games are open. Without the test for Fertig such games would be entered again on
            // each pass and the loop would not end.
            if (p->Fertig || !dok.KannErgebnisEintragen(i)) continue;
            const bool a = sieger(*p);
            // 2:1 or 1:2, so a tie, which the tree refuses as KeinSieger, cannot arise.
            ASSERT_EQ(dok.TrageErgebnisEin(i, a ? 2 : 1, a ? 1 : 2), KOTurnierDok::Eingetragen);
            weiter = true;
        }
    }
}

// Sorted, so a comparison tells which places were given out and how often, but not to whom. Tests
// that care about the person read Platzierung directly.
std::vector<int> Plaetze(KOTurnierDok& dok) {
    std::vector<int> p;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) p.push_back(dok.GetTeilnehmer(i)->Platzierung);
    std::sort(p.begin(), p.end());
    return p;
}

// "ziel.seite" des Siegers und des Verlierers eines Spiels.
std::string Verweise(const KOPartie& p) {
    // Side 1 is A, side 2 is B, and -1 means there is no following game. "2.1 4.1" therefore
    // reads: the winner goes to game 2 on side A, the loser to game 4 on side A.
    return std::to_string(p.SiegerNach) + "." + std::to_string(p.SiegerSeiteNach) + " " +
           std::to_string(p.VerliererNach) + "." + std::to_string(p.VerliererSeiteNach);
}

// Prints the state of a document as text, so two trees can be compared with one string comparison
// and a failure shows both. Only what is printed counts: the height of the boxes, the change
// status and the file path are left out. A new field of the file has to be added here, or the
// round-trip tests will not notice its loss.
std::string Abdruck(KOTurnierDok& dok) {
    std::wostringstream s;
    s << dok.GetModus() << ' ' << dok.GetTabellenTyp() << ' ' << dok.GetAnzahlTeilnehmer() << ' '
      << dok.GetAnzahlPartien() << ' ' << dok.GetZeichenBreite() << ' ' << dok.GetZeichenHoehe() << ' '
      << dok.GetFinaleZweimal() << dok.IstGestartet() << dok.IstKOPhase() << ' '
      << Text(dok.GetTitel()) << '\n';
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const KOTeilnehmer* t = dok.GetTeilnehmer(i);
        s << Text(t->Name) << ' ' << t->Platzierung << ' ' << Text(t->ImageListName) << ' '
          << t->IndexIcon << ' '
          << t->Box.X << ',' << t->Box.Y << '\n';
    }
    // The number of scorers is printed although the file does not carry the list. Tests that
    // compare a saved tree with a read one therefore empty the list before they take the print.
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        const KOPartie* p = dok.GetPartie(i);
        s << p->Nummer << ' ' << p->TeilnehmerA << ':' << p->TeilnehmerB << ' ' << p->ToreA << ':' << p->ToreB
          << ' ' << p->SeitenwertA << ',' << p->SeitenwertB << ' ' << p->SiegerSeite << ' '
          << Verweise(*p).c_str() << ' ' << p->Box.X << ',' << p->Box.Y << ',' << p->Box.Width << ' '
          << p->Finale << p->SpielUmPlatz3 << p->Fertig << p->Laeuft << p->DatumGesetzt << ' '
          << p->Anstoss.tm_mday << '.' << p->Anstoss.tm_mon << '.' << p->Anstoss.tm_year << ' '
          << p->Anstoss.tm_hour << ':' << p->Anstoss.tm_min << ' ' << p->Treffer.GetAnzahlElemente() << '\n';
    }
    return kvtest::Utf8(s.str());
}

} // namespace

// ---------------------------------------------------------------- Aufbau

TEST(KOBaum, AlleFeldgroessenInBeidenModi) {
    // Expected drawing sizes. The single tree is 300 wide per round plus one column and 60 n + 60
    // high: for 8 that gives 4 · 300 = 1200 and 540. The double tree is 90 n + 140 high from 8 on,
    // 860 for 8, but 540 for 4, and its widths do not grow evenly. That is why the sizes stand
    // here as numbers and not as a formula.
    struct Fall {
        int n;
        int breiteEinfach, breiteDoppelt, hoeheEinfach, hoeheDoppelt;
    };
    const Fall faelle[] = {{4, 900, 1200, 300, 540},     {8, 1200, 1500, 540, 860},
                           {16, 1500, 2100, 1020, 1580}, {32, 1800, 3000, 1980, 3020},
                           {64, 2100, 3300, 3900, 5900}, {128, 2400, 3920, 7740, 11660}};
    for (const Fall& f : faelle) {
        for (int modus : {4, 5}) {
            for (bool zweimal : {false, true}) {
                // The single tree does not ask about a second final, so this combination would
                // only repeat the previous run.
                if (modus == 4 && zweimal) continue;
                SCOPED_TRACE("n=" + std::to_string(f.n) + " Modus " + std::to_string(modus) +
                             (zweimal ? " zweimal" : ""));
                kvtest::TestUmgebung u;
                KOTurnierDok dok(&u);
                Baue(dok, u, modus, f.n, zweimal);
                const int n = f.n;
                // Single: n - 1 games down to the final plus the game for place 3, together n.
                // Double: n - 1 games of the winners' side, the grand final and n - 2 games of the
                // losers' side, plus one if the final may be played twice. For 8 that is 8, 14 or
                // 15.
                const int m = modus == 4 ? n : 2 * n - 2 + zweimal;
                ASSERT_EQ(dok.GetAnzahlPartien(), m);
                EXPECT_EQ(dok.GetZeichenBreite(), modus == 4 ? f.breiteEinfach : f.breiteDoppelt);
                EXPECT_EQ(dok.GetZeichenHoehe(), modus == 4 ? f.hoeheEinfach : f.hoeheDoppelt);
                EXPECT_EQ(dok.GetAenderungsStatus(), 1);
                EXPECT_EQ(u.Meldungen.size(), modus == 5 ? 1u : 0u);
                // Jedes Spiel nach Runde eins bekommt genau zwei Teilnehmer, in verschiedene Seiten; der aus dem
                // Spiel mit dem kleineren Index kommt nach A, außer bei den gespiegelt einsteigenden Verlierern.
                std::map<int, std::vector<int>> zu;
                for (int i = 0; i < m; ++i) {
                    const KOPartie* p = dok.GetPartie(i);
                    // Only the double tree numbers its games, by index; in the single tree the
                    // number stays 0.
                    EXPECT_EQ(p->Nummer, modus == 5 ? i : 0);
                    EXPECT_EQ(p->Box.Width, 307.0f);
                    EXPECT_EQ(p->Box.Height, 80.0f);
                    // Collects for each target game the sides its feeders point to. The loop
                    // further down then expects exactly {1, 2}, which catches a missing feeder, a
                    // third one and two feeders on the same side alike.
                    if (p->SiegerNach >= 0) zu[p->SiegerNach].push_back(p->SiegerSeiteNach);
                    if (p->VerliererNach >= 0) zu[p->VerliererNach].push_back(p->VerliererSeiteNach);
                    EXPECT_TRUE(p->SiegerNach < m && p->VerliererNach < m);
                    // Only the first round is occupied from the start: game i holds participants
                    // 2i and 2i + 1, so game 3 has 6 and 7. Later games wait with -1 on both
                    // sides.
                    const bool rundeEins = i < n / 2;
                    EXPECT_EQ(p->TeilnehmerA, rundeEins ? 2 * i : -1);
                    EXPECT_EQ(p->TeilnehmerB, rundeEins ? 2 * i + 1 : -1);
                }
                int finale = 0;
                for (int i = n / 2; i < m; ++i) {
                    // No game points to the second final; it is occupied only once the first has
                    // gone to the winner of the losers' side. It is therefore skipped in the
                    // feeder check, but after the counting, because it carries the Finale mark as
                    // well.
                    const bool zweitesFinale = zweimal && i == m - 1;
                    finale += dok.GetPartie(i)->Finale;
                    if (zweitesFinale) continue;
                    std::vector<int> seiten = zu[i];
                    std::sort(seiten.begin(), seiten.end());
                    EXPECT_EQ(seiten, (std::vector<int>{1, 2})) << "Spiel " << i;
                }
                EXPECT_EQ(finale, modus == 5 && zweimal ? 2 : 1);
                for (int i = 0; i < n; ++i) {
                    const KOTeilnehmer* t = dok.GetTeilnehmer(i);
                    EXPECT_EQ(t->Box.Y, 60.0f + 60 * i);
                    // Place 1 means "not out yet": everyone starts there and gets another place
                    // only by losing a game that decides one.
                    EXPECT_EQ(t->Platzierung, 1);
                    EXPECT_EQ(t->IndexIcon, -1);
                }
            }
        }
    }
    // Ein neuer Baum hat kein entschiedenes Spiel: die Rangliste führt alle auf Platz 1, in Teilnehmerfolge.
    kvtest::TestUmgebung u;
    // All eight share place 1, so this also pins down that the ranking keeps the order of the
    // participants when places are equal.
    KOTurnierDok dok(&u);
    Baue(dok, u, 5, 8, false);
    Benenne(dok);
    const KOTeilnehmer* r = dok.GetRangliste();
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r[i].Platzierung, 1);
        EXPECT_EQ(Text(r[i].Name), L"T" + std::to_wstring(i));
    }
}

// The smallest trees, compared with fixed numbers instead of a formula. The other layout tests
// derive their expectations, so a mistake in such a derivation would show up here.
TEST(KOBaum, VierUndAchtGenauWieGezeichnet) {
    kvtest::TestUmgebung u;
    KOTurnierDok einfach(&u);
    Baue(einfach, u, 4, 4);
    const struct {
        int spiel;
        float x, y;
        const char* verweise;
    } vier[] = {{0, 300, 72, "2.1 3.1"}, {1, 300, 192, "2.2 3.2"}, {2, 600, 132, "-1.-1 -1.-1"},
                {3, 600, 252, "-1.-1 -1.-1"}};
    for (const auto& f : vier) {
        const KOPartie* p = einfach.GetPartie(f.spiel);
        // Exact comparison of floats is fine here: the coordinates are whole numbers of this size,
        // which a float holds without rounding.
        EXPECT_EQ(p->Box.X, f.x);
        EXPECT_EQ(p->Box.Y, f.y);
        EXPECT_EQ(Verweise(*p), f.verweise) << f.spiel;
    }
    // Both last games of the single tree have no following game and are told apart only by their
    // marks. The semi-finals send their winners to game 2 and their losers to game 3, each on the
    // side given by their own position.
    EXPECT_TRUE(einfach.GetPartie(2)->Finale);
    EXPECT_TRUE(einfach.GetPartie(3)->SpielUmPlatz3);

    KOTurnierDok doppelt4(&u);
    Baue(doppelt4, u, 5, 4, true);
    // Index order with 4 participants: 0 and 1 first round, 2 final of the winners' side, 3 grand
    // final, 4 and 5 the losers' side, 6 second final. The loser of 2 gets a last chance in 5,
    // whose winner enters 3 on side B. Game 3 points nowhere even though game 6 exists.
    const char* vierDoppelt[] = {"2.1 4.1", "2.2 4.2", "3.1 5.2", "-1.-1 -1.-1", "5.1 -1.-1", "3.2 -1.-1",
                                 "-1.-1 -1.-1"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Verweise(*doppelt4.GetPartie(i)), vierDoppelt[i]) << i;
    // Same column as the grand final and 100 below it: that one lies at 132, level with the final
    // of the winners' side, so 232.
    EXPECT_EQ(doppelt4.GetPartie(6)->Box.X, 900.0f);
    EXPECT_EQ(doppelt4.GetPartie(6)->Box.Y, 232.0f);

    KOTurnierDok doppelt8(&u);
    Baue(doppelt8, u, 5, 8, true);
    // The losers of 4 and 5 go down crosswise, to 11 and 10. Game 10 holds the winner of 8, where
    // the losers of games 0 and 1 met; the loser of 4 also comes from games 0 and 1 and so does
    // not meet them again straight away.
    const char* acht[] = {"4.1 8.1",  "4.2 8.2",     "5.1 9.1",   "5.2 9.2",   "6.1 11.2",
                          "6.2 10.2", "7.1 13.2",    "-1.-1 -1.-1", "10.1 -1.-1", "11.1 -1.-1",
                          "12.1 -1.-1", "12.2 -1.-1", "13.1 -1.-1", "7.2 -1.-1", "-1.-1 -1.-1"};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Verweise(*doppelt8.GetPartie(i)), acht[i]) << i;
    // Verliererrunde: ab y = 60·8 + 140 = 620; die letzte Paarung 8 über der Mitte ihrer Zubringer.
    EXPECT_EQ(doppelt8.GetPartie(8)->Box.Y, 620.0f);
    // First-round games of the losers' side lie 120 apart. Game 11 takes the height of game 9,
    // which feeds its side A. Game 12 would lie at (620 + 740) / 2 = 680 and sits 8 higher, at
    // 672.
    EXPECT_EQ(doppelt8.GetPartie(9)->Box.Y, 740.0f);
    EXPECT_EQ(doppelt8.GetPartie(11)->Box.X, 600.0f);
    EXPECT_EQ(doppelt8.GetPartie(11)->Box.Y, 740.0f);
    EXPECT_EQ(doppelt8.GetPartie(12)->Box.Y, 672.0f);
    EXPECT_EQ(doppelt8.GetPartie(13)->Box.X, 1200.0f);
    EXPECT_EQ(doppelt8.GetPartie(7)->Box.X, 1200.0f);
}

// The field of 16 is the smallest where a whole round of four enters crosswise: the losers of
// games 8 to 11 go to 23, 22, 21 and 20. First-round losers are not mirrored, as games 0 and 7
// show with 16 on side A and 19 on side B.
TEST(KOBaum, SechzehnSpiegeltDieEinsteiger) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Baue(dok, u, 5, 16);
    // Verliererrunde: 16-19 erste Runde, 20-23 Einstieg der Runde zwei, 24-25 Paarung, 26-27 Einstieg der
    // Runde drei, 28 Paarung, 29 Finale der Verliererrunde.
    const struct {
        int spiel;
        const char* verlierer;
    } einsteiger[] = {{8, "23.2"},  {9, "22.2"},  {10, "21.2"}, {11, "20.2"}, {12, "27.2"},
                      {13, "26.2"}, {14, "29.2"}, {0, "16.1"},  {7, "19.2"}};
    for (const auto& f : einsteiger) {
        const KOPartie* p = dok.GetPartie(f.spiel);
        // Only the loser's half of the links is compared here; the winners of the losers' side
        // follow in the next loop, where game 29 ends on side B of the grand final, 15.
        EXPECT_EQ(std::to_string(p->VerliererNach) + "." + std::to_string(p->VerliererSeiteNach), f.verlierer)
            << f.spiel;
    }
    const char* verliererrunde[] = {"20.1", "21.1", "22.1", "23.1", "24.1", "24.2", "25.1", "25.2",
                                    "26.1", "27.1", "28.1", "28.2", "29.1", "15.2"};
    for (int i = 16; i < 30; ++i) {
        const KOPartie* p = dok.GetPartie(i);
        EXPECT_EQ(std::to_string(p->SiegerNach) + "." + std::to_string(p->SiegerSeiteNach), verliererrunde[i - 16])
            << i;
    }
}

// Die Verliererrunde jeder Feldgröße, aus den Verweisen zurückgelesen: wer in welches Spiel kommt und wo es
// liegt. Einsteiger kommen gespiegelt, Paarungen liegen mittig (mit den Ausnahmen der letzten Paarungen).
TEST(KOBaum, VerliererrundeFuerAlleGroessen) {
    // Rebuilds the layout of the losers' side from n alone and compares each game with it: who
    // feeds it, on which side, and where its box lies. Each field is built with a second final, so
    // its position can be checked too.
    for (int n = 4; n <= 128; n *= 2) {
        SCOPED_TRACE("n=" + std::to_string(n));
        kvtest::TestUmgebung u;
        KOTurnierDok dok(&u);
        Baue(dok, u, 5, n, true);
        const int m = dok.GetAnzahlPartien();
        // zu[ziel][seite] = {Spiel, ob als Verlierer}
        std::map<int, std::map<int, std::pair<int, bool>>> zu;
        for (int i = 0; i < m; ++i) {
            const KOPartie* p = dok.GetPartie(i);
            // Turns the links round: they are stored with the feeder and are looked up here by
            // target and side. The flag keeps apart whether someone arrives as winner or as loser,
            // which the index of the feeder alone would not tell.
            if (p->SiegerNach >= 0) zu[p->SiegerNach][p->SiegerSeiteNach] = {i, false};
            if (p->VerliererNach >= 0) zu[p->VerliererNach][p->VerliererSeiteNach] = {i, true};
        }
        // The grand final brings both halves together: side A from the last game of the winners'
        // side, n - 2, side B from the last of the losers' side, 2n - 3. With 8 participants these
        // are games 6 and 13. Both arrive as winners.
        EXPECT_EQ(zu[n - 1][1], std::make_pair(n - 2, false));
        EXPECT_EQ(zu[n - 1][2], std::make_pair(2 * n - 3, false));

        // Die Runden der Verliererrunde: erste Runde, dann je Runde w der Siegerrunde ein Einstieg und,
        // solange er mehr als ein Spiel hat, eine Paarung.
        enum { Erste, Einstieg, Paarung };
        struct Runde {
            int anzahl, art, w;
        };
        // For 8 participants this gives 2 games of the first round, 2 entries and 1 pairing for w
        // = 1, then 1 entry for w = 2. Together 6 = n - 2, which the check behind the loop
        // confirms for each size.
        std::vector<Runde> runden = {{n / 4, Erste, 0}};
        for (int w = 1; (n >> w) > 1; ++w) {
            const int c = n >> (w + 1);
            runden.push_back({c, Einstieg, w});
            if (c > 1) runden.push_back({c / 2, Paarung, w});
        }
        // Indices of the pairing rounds, because the last one and the one before it are drawn at
        // other heights. With 4 participants the list is empty; back() is still allowed below,
        // since it is reached only inside a pairing round.
        std::vector<int> paarungen;
        for (size_t r = 0; r < runden.size(); ++r)
            if (runden[r].art == Paarung) paarungen.push_back(static_cast<int>(r));
        const float y0 = 60.0f * n + 140;
        int erster = n;
        for (size_t r = 0; r < runden.size(); ++r) {
            const Runde& ru = runden[r];
            // First game of the round before, from which the A side of an entry and both sides of
            // a pairing are counted. In the very first round there is none, and the value is not
            // used.
            const int vorErster = erster - (r > 0 ? runden[r - 1].anzahl : 0);
            for (int k = 0; k < ru.anzahl; ++k) {
                const int s = erster + k;
                SCOPED_TRACE("Spiel " + std::to_string(s));
                const KOPartie* p = dok.GetPartie(s);
                EXPECT_EQ(p->Box.X, 300.0f * (r + 1));
                // count() is asked first because operator[] would create a missing entry. Without
                // a feeder the height becomes -1, which does not match any real box.
                const float yA = zu[s].count(1) ? dok.GetPartie(zu[s][1].first)->Box.Y : -1;
                const float yB = zu[s].count(2) ? dok.GetPartie(zu[s][2].first)->Box.Y : -1;
                if (ru.art == Erste) {
                    EXPECT_EQ(zu[s][1], std::make_pair(2 * k, true));
                    EXPECT_EQ(zu[s][2], std::make_pair(2 * k + 1, true));
                    EXPECT_EQ(p->Box.Y, y0 + 120.0f * k);
                } else if (ru.art == Einstieg) {
                    // First game of round w on the winners' side. With 16 participants: 16 - 8 = 8
                    // for w = 1, 12 for w = 2, 14 for w = 3. The entrants are counted down from
                    // the end of that round, so game 20 (k = 0) receives the loser of 8 + 4 - 1 -
                    // 0 = 11.
                    const int anfangW = n - (n >> ru.w);
                    EXPECT_EQ(zu[s][1], std::make_pair(vorErster + k, false));
                    EXPECT_EQ(zu[s][2], std::make_pair(anfangW + ru.anzahl - 1 - k, true));
                    // An entry has only one feeder from its own half and lies at exactly that
                    // height, so the connecting line runs straight.
                    EXPECT_EQ(p->Box.Y, yA);
                } else {
                    EXPECT_EQ(zu[s][1], std::make_pair(vorErster + 2 * k, false));
                    EXPECT_EQ(zu[s][2], std::make_pair(vorErster + 2 * k + 1, false));
                    // Pairings lie midway between their feeders, except the last, which sits 8
                    // higher. The field of 128 has its own rules: the last pairing is fixed at
                    // 9672 and the round before it sits 80 higher. The cases for 128 are asked
                    // first, or its last pairing would fall under the general 8.
                    const bool letzte = static_cast<int>(r) == paarungen.back();
                    const bool vorletzte = paarungen.size() > 1 && static_cast<int>(r) == paarungen.end()[-2];
                    float soll = (yA + yB) / 2;
                    if (n == 128 && letzte)
                        soll = 9672;
                    else if (n == 128 && vorletzte)
                        soll -= 80;
                    else if (letzte)
                        soll -= 8;
                    EXPECT_EQ(p->Box.Y, soll);
                }
            }
            erster += ru.anzahl;
        }
        // The count ends at the index of the second final, 14 with 8 participants. If it ended
        // elsewhere, the rounds assumed above would not be the ones in the tree, even if each
        // single game had matched.
        EXPECT_EQ(erster, 2 * n - 2) << "die Runden füllen die Verliererrunde genau";
        const KOPartie* finale = dok.GetPartie(n - 1);
        // The grand final stands one column to the right of the last winners' game at the same
        // height, the second final in the same column 100 below.
        EXPECT_EQ(finale->Box.X, dok.GetPartie(n - 2)->Box.X + 300);
        EXPECT_EQ(finale->Box.Y, dok.GetPartie(n - 2)->Box.Y);
        EXPECT_EQ(dok.GetPartie(2 * n - 2)->Box.X, finale->Box.X);
        EXPECT_EQ(dok.GetPartie(2 * n - 2)->Box.Y, finale->Box.Y + 100);

        // Einfach: jede spätere Runde 300 weiter rechts und mittig; das Spiel um Platz 3 unter dem Finale.
        KOTurnierDok einfach(&u);
        Baue(einfach, u, 4, n);
        int stufen = 1;
        // anfang is the first game of the current round, vor that of the round before. With 8
        // participants anfang runs 4, 6, 7 and stops there, because 7 is the game for place 3. The
        // order of the steps matters: anfang grows by the size of the round just checked, so
        // stufen may be raised only afterwards.
        for (int anfang = n / 2, vor = 0; anfang < n - 1; vor = anfang, anfang += n >> (stufen + 1), ++stufen)
            for (int k = 0; k < n >> (stufen + 1); ++k) {
                const KOPartie* p = einfach.GetPartie(anfang + k);
                const float mitte =
                    (einfach.GetPartie(vor + 2 * k)->Box.Y + einfach.GetPartie(vor + 2 * k + 1)->Box.Y) / 2;
                EXPECT_EQ(p->Box.X, 300.0f * (stufen + 1)) << anfang + k;
                EXPECT_EQ(p->Box.Y, mitte) << anfang + k;
                // Losers have somewhere to go only if the winner's target is the final, n - 2.
                // Then they go to the game for place 3, n - 1, on the same side; from each earlier
                // round the loser is simply out and the link reads -1.-1.
                const std::string halbfinale = anfang + k == n - 2 ? " " + std::to_string(n - 1) : " -1";
                EXPECT_EQ(Verweise(*einfach.GetPartie(vor + 2 * k)),
                          std::to_string(anfang + k) + ".1" + halbfinale +
                              (anfang + k == n - 2 ? ".1" : ".-1"));
                EXPECT_EQ(Verweise(*einfach.GetPartie(vor + 2 * k + 1)),
                          std::to_string(anfang + k) + ".2" + halbfinale +
                              (anfang + k == n - 2 ? ".2" : ".-1"));
            }
        // After the loop stufen is the number of rounds, so 2 to that power has to be the field
        // again: 3 rounds for 8.
        EXPECT_EQ(1 << stufen, n);
        EXPECT_EQ(Verweise(*einfach.GetPartie(n - 2)), "-1.-1 -1.-1");
        EXPECT_EQ(Verweise(*einfach.GetPartie(n - 1)), "-1.-1 -1.-1");
        EXPECT_EQ(einfach.GetPartie(n - 2)->Box.X, 300.0f * stufen);
        EXPECT_EQ(einfach.GetPartie(n - 1)->Box.X, 300.0f * stufen);
        // The gap between the final and the game for place 3 grows with the large fields: 120 up
        // to 32 participants, 140 for 64 and 160 for 128.
        EXPECT_EQ(einfach.GetPartie(n - 1)->Box.Y - einfach.GetPartie(n - 2)->Box.Y, n <= 32   ? 120.0f
                                                                                     : n == 64 ? 140.0f
                                                                                               : 160.0f);
    }
}

TEST(KOBaum, ZugriffeUndSuche) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    // Without a tree both accesses give null instead of failing, and the same holds below for the
    // indices -1 and 8, just outside the eight games.
    EXPECT_EQ(dok.GetPartie(0), nullptr);
    EXPECT_EQ(dok.FindePartie(L"a", L"b"), nullptr);
    Baue(dok, u, 4, 8);
    // Names with blanks inside, in front, behind and doubled. They are kept exactly as entered,
    // yet the search ignores blanks on both sides: " F C" finds "FC". The order of the two names
    // does not matter either, but upper and lower case does, and both have to stand in the same
    // game.
    Benenne(dok, {L"Borussia Nord", L"Union", L" Eintracht  Süd ", L"FC"});
    EXPECT_EQ(dok.GetPartie(-1), nullptr);
    EXPECT_EQ(dok.GetPartie(8), nullptr);
    EXPECT_EQ(Text(dok.GetTeilnehmerName(8)), L"");
    EXPECT_EQ(Text(dok.GetTeilnehmerName(2)), L" Eintracht  Süd ");
    EXPECT_EQ(dok.FindePartie(L"Union", L"BorussiaNord"), dok.GetPartie(0));
    EXPECT_EQ(dok.FindePartie(L"EintrachtSüd", L" F C"), dok.GetPartie(1));
    EXPECT_EQ(dok.FindePartie(L"union", L"Borussia Nord"), nullptr) << "Groß und klein zählen";
    EXPECT_EQ(dok.FindePartie(L"Union", L"FC"), nullptr);
    // Mode 6 is not a knockout tree, and 12 is not a power of two. Both are refused before the
    // existing tree is touched, so the eight participants are still there afterwards.
    EXPECT_FALSE(dok.ErstelleNeu(Einstellungen(6, 8)));
    EXPECT_FALSE(dok.ErstelleNeu(Einstellungen(4, 12)));
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 8) << "ein abgelehnter Aufbau lässt den Baum";
}

// ---------------------------------------------------------------- Spielen

TEST(KOBaum, PlaetzeNachJedemGanzenTurnier) {
    for (int n = 4; n <= 128; n *= 2) {
        for (int modus : {4, 5}) {
            SCOPED_TRACE("n=" + std::to_string(n) + " Modus " + std::to_string(modus));
            kvtest::TestUmgebung u;
            KOTurnierDok dok(&u);
            Baue(dok, u, modus, n);
            Benenne(dok);
            ASSERT_TRUE(dok.Starte());
            int wechsel = 0;
            // Every third game goes to side B, so the winners come from both sides without any
            // chance involved. Which places exist depends only on the field and the mode, not on
            // who wins, and that is what is compared.
            SpieleAlles(dok, [&](const KOPartie&) { return ++wechsel % 3 != 0; });
            std::vector<int> soll = {1, 2};
            if (modus == 4) {
                soll.push_back(3);
                soll.push_back(4);
                // Losing in a round of k games gives place k + 1, and k of them share it. With 16
                // participants the quarter-finals give four times 5 and the round of 16 eight
                // times 9. The two arguments after the position are therefore count and value.
                for (int k = 4; k < n; k *= 2) soll.insert(soll.end(), k, k + 1);
            } else {
                // Wer in einer Runde der Verliererrunde ausscheidet, bekommt die Zahl der Übrigen plus 1.
                std::vector<int> runden = {n / 4};
                // The losers' side as numbers of games per round; each game removes one
                // participant. With 8 participants the rounds are 2, 2, 1, 1, leaving 6, 4, 3 and
                // 2, so the places are 7, 7, 5, 5, 4 and 3. Only the two finalists remain for
                // places 1 and 2.
                for (int c = n / 4; c >= 1; c /= 2) {
                    runden.push_back(c);
                    if (c > 1) runden.push_back(c / 2);
                }
                int uebrig = n;
                for (int c : runden) {
                    uebrig -= c;
                    soll.insert(soll.end(), c, uebrig + 1);
                }
            }
            std::sort(soll.begin(), soll.end());
            EXPECT_EQ(Plaetze(dok), soll);
            const KOTeilnehmer* r = dok.GetRangliste();
            ASSERT_NE(r, nullptr);
            for (int i = 1; i < n; ++i) EXPECT_LE(r[i - 1].Platzierung, r[i].Platzierung);
        }
    }
    // Die Tafeln in voller Länge: Doppel-K.-o. für 8 und 16.
    kvtest::TestUmgebung u;
    KOTurnierDok acht(&u);
    Baue(acht, u, 5, 8);
    Benenne(acht);
    ASSERT_TRUE(acht.Starte());
    SpieleAlles(acht, [](const KOPartie&) { return true; });
    EXPECT_EQ(Plaetze(acht), (std::vector<int>{1, 2, 3, 4, 5, 5, 7, 7}));
    // Written out by hand as a check on the rule above, for games 16 to 29 in index order.
    // PlatzDesVerlierers is asked without a single game played, so the place follows from the
    // position in the tree alone; 0 says that losing there does not end the tournament.
    const int sechzehn[] = {13, 13, 13, 13, 9, 9, 9, 9, 7, 7, 5, 5, 4, 3};
    KOTurnierDok doppel16(&u);
    Baue(doppel16, u, 5, 16);
    for (int i = 16; i < 30; ++i) EXPECT_EQ(doppel16.PlatzDesVerlierers(i), sechzehn[i - 16]) << i;
    EXPECT_EQ(doppel16.PlatzDesVerlierers(3), 0) << "Verlierer der Siegerrunde steigen ab";
}

TEST(KOBaum, StartPrueftNamenUndFreilose) {
    // Each case either starts or names the reason in a single message. The limit for free passes
    // is half the field: 4 of 8 are accepted, 5 are refused.
    struct Fall {
        const char* name;
        int leer;       // Index eines leeren Namens, -1 keiner
        int freilose;   // so viele "FREILOS" vorn
        const wchar_t* titel;
    };
    const Fall faelle[] = {{"ein Name fehlt", 5, 0, L"Teilnehmer nicht vollzählig"},
                           {"fünf Freilose", -1, 5, L"Zuviele Freilose"},
                           {"vier Freilose", -1, 4, nullptr},
                           {"keine", -1, 0, nullptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        KOTurnierDok dok(&u);
        Baue(dok, u, 4, 8);
        Benenne(dok);
        // Spreads the free passes over the games first: i = 0 to 3 gives the indices 0, 2, 4 and
        // 6, one per game. The fifth lands on index 1, so game 0 would have two. Four can
        // therefore each face a real opponent, five cannot.
        for (int i = 0; i < f.freilose; ++i) dok.SetTeilnehmerName(2 * (i % 4) + i / 4, L"FREILOS");
        if (f.leer >= 0) dok.SetTeilnehmerName(f.leer, L"");
        EXPECT_EQ(dok.Starte(), f.titel == nullptr);
        EXPECT_EQ(dok.IstGestartet(), f.titel == nullptr);
        if (f.titel) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].titel, f.titel);
            // A refused start changes nothing: game 0 stays open even where it contains a free
            // pass, and no result can be entered yet.
            EXPECT_EQ(dok.GetPartie(0)->Fertig, false);
            EXPECT_FALSE(dok.KannErgebnisEintragen(0));
        }
    }
}

TEST(KOBaum, FreilosBringtDenEchtenWeiterAufBeidenSeiten) {
    // The free pass always stands in game 0, once on each side, and in different spellings, since
    // upper and lower case do not count here. The real opponent is therefore participant 1 -
    // freilos.
    struct Fall {
        const char* name;
        int modus;
        int freilos;         // Index des Freiloses
        const wchar_t* text; // wie es eingetragen ist
    };
    const Fall faelle[] = {{"einfach, Seite A", 4, 0, L"FREILOS"},
                           {"einfach, Seite B", 4, 1, L"FREILOS"},
                           {"einfach, klein geschrieben", 4, 1, L"freilos"},
                           {"doppelt, Seite A", 5, 0, L"FREILOS"},
                           {"doppelt, Seite B", 5, 1, L"Freilos"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        KOTurnierDok dok(&u);
        Baue(dok, u, f.modus, 8);
        Benenne(dok);
        dok.SetTeilnehmerName(f.freilos, f.text);
        ASSERT_TRUE(dok.Starte());
        const int echt = 1 - f.freilos;
        const KOPartie* p = dok.GetPartie(0);
        EXPECT_TRUE(p->Fertig);
        // A game decided by a free pass is finished at 0:0 and still has a winner's side. It is
        // the one kind of tie that counts as decided, so the winner must be read from SiegerSeite
        // and not from the goals.
        EXPECT_EQ(p->ToreA, 0);
        EXPECT_EQ(p->ToreB, 0);
        EXPECT_EQ(p->SiegerSeite, f.freilos == 0 ? 2 : 1);
        EXPECT_EQ(dok.GetPartie(4)->TeilnehmerA, echt);
        EXPECT_EQ(dok.GetTeilnehmer(echt)->Platzierung, 1) << "der Echte zählt nie als Verlierer";
        if (f.modus == 5) {
            // In the double tree the free pass moves down like any loser and waits in game 8. As
            // soon as the loser of game 1, participant 3, arrives there, entering that one result
            // also finishes game 8 and sends 3 on to game 10.
            EXPECT_EQ(dok.GetPartie(8)->TeilnehmerA, f.freilos) << "das Freilos steigt ab";
            // Das Freilos verliert in der Verliererrunde gegen den Verlierer von Spiel 1, ohne Ergebnis.
            ASSERT_EQ(dok.TrageErgebnisEin(1, 3, 1), KOTurnierDok::Eingetragen);
            const KOPartie* v = dok.GetPartie(8);
            EXPECT_TRUE(v->Fertig);
            EXPECT_EQ(dok.GetPartie(10)->TeilnehmerA, 3);
            EXPECT_EQ(dok.GetTeilnehmer(3)->Platzierung, 1);
            // Out in the first round of the losers' side, which is place 7 with 8 participants.
            EXPECT_EQ(dok.GetTeilnehmer(f.freilos)->Platzierung, 7);
        } else {
            // Das Freilos selbst scheidet im Viertelfinale aus.
            EXPECT_EQ(dok.GetTeilnehmer(f.freilos)->Platzierung, 5);
        }
    }
}

// Freilose an jeder Stelle, auch zwei gegeneinander, so dass eines in einer späteren Runde auf Seite A oder
// B steht: wo ein Echter auf ein Freilos trifft, kommt der Echte weiter, und das Turnier spielt sich zu Ende.
TEST(KOBaum, FreiloseInSpaeterenRunden) {
    struct Fall {
        int modus, n;
        bool zweimal;
        std::vector<int> freilose;
    };
    // No case has more free passes than half the field, otherwise the start would refuse it;
    // several use the limit exactly. Neighbours such as 0 and 1 meet in the first round, so one
    // free pass is certain to reach the next round. {0, 1, 2, 3} lets this happen twice over.
    const Fall faelle[] = {{4, 4, false, {1, 3}},
                           {4, 8, false, {0, 1}},
                           {4, 8, false, {2, 3}},
                           {4, 8, false, {0, 1, 2, 3}},
                           {4, 16, false, {1, 3, 5, 7, 8, 9, 14, 15}},
                           {5, 4, true, {0, 1}},
                           {5, 8, false, {0, 1}},
                           {5, 8, true, {2, 3, 6}},
                           {5, 8, false, {0, 1, 2, 3}},
                           {5, 16, true, {0, 1, 2, 3, 4, 5, 6, 7}},
                           {5, 32, false, {1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26, 29, 30}}};
    for (const Fall& f : faelle) {
        // Both directions are played so that the participants, and with them the free passes,
        // reach later games by different routes. The chosen side matters only where a result is
        // actually entered by hand.
        for (bool siegA : {true, false}) {
            std::string name = "Modus " + std::to_string(f.modus) + " n=" + std::to_string(f.n) + " Freilose";
            for (int i : f.freilose)
                name += " " + std::to_string(i);
            SCOPED_TRACE(name + (siegA ? ", A gewinnt" : ", B gewinnt"));
            kvtest::TestUmgebung u;
            KOTurnierDok dok(&u);
            Baue(dok, u, f.modus, f.n, f.zweimal);
            Benenne(dok);
            for (int i : f.freilose)
                dok.SetTeilnehmerName(i, L"FREILOS");
            ASSERT_TRUE(dok.Starte());
            SpieleAlles(dok, [&](const KOPartie&) { return siegA; });
            for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
                const KOPartie* p = dok.GetPartie(i);
                // Games without both participants are left out, for example the second final when
                // the winners' side has won the first one.
                if (p->TeilnehmerA < 0 || p->TeilnehmerB < 0) continue;
                SCOPED_TRACE("Spiel " + std::to_string(i));
                EXPECT_TRUE(p->Fertig);
                const bool freiA = dok.IstFreilos(p->TeilnehmerA);
                const bool freiB = dok.IstFreilos(p->TeilnehmerB);
                // Exactly one free pass in the game: the result is fixed, whatever the callback
                // wanted. The real one then holds place 1 after a final and place 3 after the game
                // for it; in other games the place is still open and is not checked.
                if (freiA != freiB) {
                    EXPECT_EQ(dok.Sieger(*p), freiA ? 2 : 1) << "der Echte gewinnt";
                    const int echt = freiA ? p->TeilnehmerB : p->TeilnehmerA;
                    const int platz = dok.GetTeilnehmer(echt)->Platzierung;
                    if (p->Finale) {
                        EXPECT_EQ(platz, 1);
                    }
                    if (p->SpielUmPlatz3) {
                        EXPECT_EQ(platz, 3);
                    }
                }
            }
            // Genau einer ist Erster, und er ist ein Echter.
            int erste = 0;
            // A winner is unique only once all games are played, since everyone still in the
            // running also holds place 1. Counting here thus also shows that the tournament did
            // not get stuck behind a free pass.
            for (int i = 0; i < f.n; ++i)
                if (dok.GetTeilnehmer(i)->Platzierung == 1) {
                    ++erste;
                    EXPECT_FALSE(dok.IstFreilos(i)) << i;
                }
            EXPECT_EQ(erste, 1);
        }
    }
}

// Follows one tree of 8 through the rules for entering, correcting and swapping. The steps build
// on each other: later expectations depend on the results entered before, so a step cannot be
// moved or removed on its own.
TEST(KOBaum, ErgebnisseAendernUndGleichstand) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Baue(dok, u, 4, 8);
    Benenne(dok);
    EXPECT_EQ(dok.TrageErgebnisEin(0, 2, 1), KOTurnierDok::Abgelehnt) << "vor dem Start";
    ASSERT_TRUE(dok.Starte());
    // The change status is set back before a step whose effect on it is to be checked; otherwise
    // the mark left by an earlier step would hide the answer. The same is done several times
    // below.
    dok.SetAenderungsStatus(0);

    // A tie gives its own answer and its own message. The game stays open and the document is not
    // marked as changed.
    EXPECT_EQ(dok.TrageErgebnisEin(0, 2, 2), KOTurnierDok::KeinSieger);
    EXPECT_EQ(u.Titel(), L"Kein Gewinner");
    EXPECT_FALSE(dok.GetPartie(0)->Fertig);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);

    EXPECT_TRUE(dok.SetzeLaufend(0, 1, 0));
    EXPECT_TRUE(dok.GetPartie(0)->Laeuft);
    dok.SetAenderungsStatus(0);
    dok.BeendeLaufend(0);
    EXPECT_FALSE(dok.GetPartie(0)->Laeuft);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1) << "die Laufmarke steht in der Datei";

    ASSERT_EQ(dok.TrageErgebnisEin(0, 2, 1), KOTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 1), KOTurnierDok::Eingetragen);
    EXPECT_EQ(dok.GetPartie(4)->TeilnehmerA, 0);
    EXPECT_EQ(dok.GetTeilnehmer(1)->Platzierung, 5);
    EXPECT_FALSE(dok.SetzeLaufend(0, 1, 1)) << "fertig läuft nicht mehr";

    // Eine Änderung ohne neues Ergebnis endet mit SchliesseErgebnis: die Plätze, wie die Ergebnisse sie
    // geben; Tabelle und Fenster erfahren es, markiert wird nichts (die Datei bliebe dieselbe).
    kvtest::Zuschauer zuschauer(&dok);
    // OeffneErgebnis takes the loser's place back, so participant 2 returns from 5 to 1. From here
    // on either a new result or SchliesseErgebnis has to follow, or the ranking keeps a loser on
    // place 1.
    dok.OeffneErgebnis(1);
    EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 1);
    dok.SetAenderungsStatus(0);
    dok.SchliesseErgebnis(1);
    EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 5);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    EXPECT_TRUE(zuschauer.Sah(aenderung::Tabelle));
    // Ebenso ein Gleichstand, ein abgewiesener Stand oder dasselbe Ergebnis noch einmal statt eines neuen.
    const struct {
        int tore;
        KOTurnierDok::Eingabe ausgang;
    } ohneNeues[] = {{1, KOTurnierDok::KeinSieger}, {1000, KOTurnierDok::Abgelehnt}, {0, KOTurnierDok::Unveraendert}};
    for (const auto& f : ohneNeues) {
        SCOPED_TRACE(f.tore);
        // Opened again for each case, because it is the attempt itself that has to restore the
        // places even when it brings no new result. Game 1 stood at 0:1: 1:1 is a tie, 1000:1 is
        // above the limit and 0:1 is what is already there.
        dok.OeffneErgebnis(1);
        EXPECT_EQ(dok.TrageErgebnisEin(1, f.tore, 1), f.ausgang);
        EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 5);
        EXPECT_EQ(dok.GetPartie(1)->ToreB, 1);
        EXPECT_EQ(dok.GetPartie(4)->TeilnehmerB, 3);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    }
    // Ein Zwischenstand, wie er schon läuft, ändert nichts; "Offen" über einem fertigen Spiel ebenso.
    ASSERT_TRUE(dok.SetzeLaufend(2, 1, 0));
    dok.SetAenderungsStatus(0);
    // False means "nothing changed" here, not an error: the game goes on running at 1:0. Callers
    // can use it to avoid marking the document.
    EXPECT_FALSE(dok.SetzeLaufend(2, 1, 0));
    EXPECT_FALSE(dok.BeendeLaufend(1));
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    EXPECT_TRUE(dok.BeendeLaufend(2));

    // Das Halbfinale ist offen: das Viertelfinale lässt sich drehen, der andere rückt nach.
    EXPECT_TRUE(dok.KannErgebnisEintragen(0));
    dok.OeffneErgebnis(0);
    // Game 0 turns from 2:1 to 1:2. Participant 1 replaces 0 in the semi-final, and the places
    // change hands: 0 drops to 5 and 1 returns to place 1.
    ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 2), KOTurnierDok::Eingetragen);
    EXPECT_EQ(dok.GetPartie(4)->TeilnehmerA, 1);
    EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, 5);
    EXPECT_EQ(dok.GetTeilnehmer(1)->Platzierung, 1);

    // Ist das Halbfinale fertig, bleibt das Viertelfinale, wie es ist.
    ASSERT_EQ(dok.TrageErgebnisEin(4, 3, 0), KOTurnierDok::Eingetragen);
    // A result may be corrected only while the games it feeds are open. Otherwise game 4 would
    // keep a result played by someone who, after the correction, was never in it.
    EXPECT_FALSE(dok.KannErgebnisEintragen(0));
    EXPECT_EQ(dok.TrageErgebnisEin(0, 5, 0), KOTurnierDok::Abgelehnt);
    EXPECT_EQ(dok.GetPartie(0)->ToreA, 1);

    // Seitentausch: Tore und Seitenwerte wandern mit, ein offenes Spiel bekommt keinen Sieger.
    dok.GetPartie(4)->SeitenwertA = 7;
    // Swapping is allowed in a finished game as well, since it does not change who won: 1 beat 3
    // by 3:0, now 3 stands on side A with 0:3 and the winner's side becomes 2. In the open game 5
    // the winner's side has to stay 0 instead of being turned into one.
    ASSERT_TRUE(dok.TauscheSeiten(4));
    const KOPartie* p = dok.GetPartie(4);
    EXPECT_EQ(p->TeilnehmerA, 3);
    EXPECT_EQ(p->ToreA, 0);
    EXPECT_EQ(p->ToreB, 3);
    EXPECT_EQ(p->SeitenwertB, 7);
    EXPECT_EQ(p->SiegerSeite, 2);
    ASSERT_TRUE(dok.TauscheSeiten(5));
    EXPECT_EQ(dok.GetPartie(5)->SiegerSeite, 0);

    // Finale und Spiel um Platz 3 in beliebiger Folge.
    ASSERT_EQ(dok.TrageErgebnisEin(2, 1, 0), KOTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(3, 1, 0), KOTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(5, 1, 0), KOTurnierDok::Eingetragen);
    // The game for place 3 is played before the final. Participant 6 beats 3 there, then 4 beats 1
    // in the final, which gives places 3, 4, 1 and 2; the four losers of the quarter-finals stay
    // on 5.
    ASSERT_EQ(dok.TrageErgebnisEin(7, 0, 1), KOTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(6, 0, 1), KOTurnierDok::Eingetragen);
    std::vector<int> plaetze;
    for (int i = 0; i < 8; ++i) plaetze.push_back(dok.GetTeilnehmer(i)->Platzierung);
    EXPECT_EQ(plaetze, (std::vector<int>{5, 2, 5, 4, 1, 5, 3, 5}));
}

// Ein Seitentausch im Zielspiel, bevor oder nachdem ein Sieger dort ankam: wer schon drin steht, bleibt, und
// ein geändertes Ergebnis ersetzt genau den alten Sieger und den alten Verlierer.
// Ein Stand über drei Ziffern, über den Ergebnisdialog und als laufender Stand: gemeldet, das Dokument bleibt
// Byte für Byte; ein zu langer Name wird gekürzt wie überall.
TEST(KOBaum, EingabenUeberDerGrenzeAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Baue(dok, u, 4, 8);
    Benenne(dok);
    ASSERT_TRUE(dok.Starte());
    const std::wstring pfad = ordner.Datei(L"pokal.ko");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    // The bytes before any wrong input. Saving again after each attempt and comparing with them
    // also finds changes that do not show in the change status.
    const std::vector<unsigned char> davor = kvtest::LeseDatei(pfad);
    const struct {
        const char* weg;
        std::function<bool()> eingabe;
    } faelle[] = {
        {"Ergebnis", [&] { return dok.TrageErgebnisEin(0, 1000, 1) == KOTurnierDok::Eingetragen; }},
        {"Ergebnis Gast", [&] { return dok.TrageErgebnisEin(0, 2, 1000) == KOTurnierDok::Eingetragen; }},
        {"läuft", [&] { return dok.SetzeLaufend(1, 0, 1000); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        // Cleared so that the title checked below comes from this input and not from the one
        // before.
        u.Meldungen.clear();
        EXPECT_FALSE(f.eingabe());
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == davor);
    }
    // Names are handled differently from scores: too long is not refused but cut, here from 40
    // characters to MaxNamensLaenge.
    dok.SetTeilnehmerName(2, std::wstring(40, L'x').c_str());
    EXPECT_EQ(Text(dok.GetTeilnehmer(2)->Name), std::wstring(eingaberegeln::MaxNamensLaenge, L'x'));
}

TEST(KOBaum, SeitentauschImZielspielVerliertNiemanden) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Baue(dok, u, 4, 4);
    Benenne(dok);
    ASSERT_TRUE(dok.Starte());
    // Both participants of a game as "A:B", with -1 for a side nobody has reached yet.
    auto teilnehmer = [&](int m) {
        const KOPartie* p = dok.GetPartie(m);
        return std::to_string(p->TeilnehmerA) + ":" + std::to_string(p->TeilnehmerB);
    };
    ASSERT_EQ(dok.TrageErgebnisEin(1, 2, 1), KOTurnierDok::Eingetragen);
    EXPECT_EQ(teilnehmer(2), "-1:2");
    EXPECT_EQ(teilnehmer(3), "-1:3");
    // Swapped while half empty: participant 2 moves to side A, although the link of game 1 still
    // names side B. From here on the stored side no longer tells where someone stands.
    ASSERT_TRUE(dok.TauscheSeiten(2));
    EXPECT_EQ(teilnehmer(2), "2:-1");
    // The link sends the winner of game 0 to side A, which 2 now occupies. He takes the free side
    // instead; writing blindly to the linked side would throw 2 out of the final.
    ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 0), KOTurnierDok::Eingetragen);
    EXPECT_EQ(teilnehmer(2), "2:0") << "der Sieger nimmt den freien Platz";
    EXPECT_EQ(teilnehmer(3), "1:3");
    EXPECT_TRUE(dok.IstStimmig());

    // Das zweite Halbfinale gedreht: der neue Sieger ersetzt den alten, wo der nach dem Tausch steht.
    ASSERT_TRUE(dok.KannErgebnisEintragen(1));
    dok.OeffneErgebnis(1);
    // The correction looks for the old winner and the old loser by person, not by side. So 3
    // replaces 2 on side A of the final, and 2 replaces 3 on side B of the game for place 3, while
    // 0 and 1 stay where they are.
    ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 3), KOTurnierDok::Eingetragen);
    EXPECT_EQ(teilnehmer(2), "3:0");
    EXPECT_EQ(teilnehmer(3), "1:2");
    EXPECT_TRUE(dok.IstStimmig());
    ASSERT_EQ(dok.TrageErgebnisEin(2, 1, 2), KOTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(3, 2, 1), KOTurnierDok::Eingetragen);
    EXPECT_EQ(Plaetze(dok), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, 1);
    EXPECT_TRUE(dok.IstStimmig());
}

// Walks through a double tree of 4 up to the grand final, then changes that result back and forth.
// The second final has to follow each change, because it exists only if the finalist from the
// winners' side loses for the first time.
TEST(KOBaum, ZweitesFinaleWirdBesetztWennEsGebrauchtWird) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Baue(dok, u, 5, 4, true);
    Benenne(dok, {L"A", L"B", L"C", L"D"});
    ASSERT_TRUE(dok.Starte());
    ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 0), KOTurnierDok::Eingetragen); // A
    ASSERT_EQ(dok.TrageErgebnisEin(1, 1, 0), KOTurnierDok::Eingetragen); // C
    ASSERT_EQ(dok.TrageErgebnisEin(2, 1, 0), KOTurnierDok::Eingetragen); // A ins Finale, C abwärts
    ASSERT_EQ(dok.TrageErgebnisEin(4, 1, 0), KOTurnierDok::Eingetragen); // B
    ASSERT_EQ(dok.TrageErgebnisEin(5, 0, 1), KOTurnierDok::Eingetragen); // C ins Finale
    EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, 1);
    EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 1) << "beide Finalisten bis zum Ende Platz 1";
    EXPECT_EQ(dok.GetPartie(6)->TeilnehmerA, -1);

    // Der Sieger der Verliererrunde gewinnt das erste Finale: das zweite wird besetzt und entscheidet.
    ASSERT_EQ(dok.TrageErgebnisEin(3, 0, 2), KOTurnierDok::Eingetragen);
    EXPECT_EQ(dok.GetPartie(6)->TeilnehmerA, 0);
    EXPECT_EQ(dok.GetPartie(6)->TeilnehmerB, 2);
    EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, 1);
    EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 1);

    // Geändert: gewinnt die Siegerrunde, braucht es kein zweites Finale mehr.
    ASSERT_TRUE(dok.KannErgebnisEintragen(3));
    // Corrected without OeffneErgebnis first, which is allowed while game 6 is open. With A as
    // winner the second final is emptied again, and C gets place 2 at once.
    ASSERT_EQ(dok.TrageErgebnisEin(3, 3, 2), KOTurnierDok::Eingetragen);
    EXPECT_EQ(dok.GetPartie(6)->TeilnehmerA, -1);
    EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, 1);
    EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 2);

    ASSERT_EQ(dok.TrageErgebnisEin(3, 1, 2), KOTurnierDok::Eingetragen);
    // Once the second final is played it alone decides, and the first can no longer be changed: a
    // different winner there would empty a game that already has a result.
    ASSERT_EQ(dok.TrageErgebnisEin(6, 0, 1), KOTurnierDok::Eingetragen);
    EXPECT_EQ(dok.GetTeilnehmer(2)->Platzierung, 1);
    EXPECT_EQ(dok.GetTeilnehmer(0)->Platzierung, 2);
    EXPECT_EQ(dok.GetTeilnehmer(1)->Platzierung, 3);
    EXPECT_EQ(dok.GetTeilnehmer(3)->Platzierung, 4);
    EXPECT_FALSE(dok.KannErgebnisEintragen(3)) << "das zweite Finale ist gespielt";
}

// Die K.-o.-Runde der WM 2022, so eingesetzt, wie sie gespielt wurde: jedes echte Spiel muss im Baum an
// seiner Stelle stehen, und die Plätze folgen aus den Ergebnissen (nach Elfmeterschießen, wo es eines gab).
// ---------------------------------------------------------------- Folge der Eingaben

namespace {

// Wer gewinnt, hängt nur an den beiden Teilnehmern: so sind es in jeder Folge dieselben Ergebnisse.
bool GewinntA(int a, int b) {
    // Fixed arithmetic instead of chance. 0 against 1 gives 3, so A wins; 2 against 3 gives 19 % 7
    // = 5, so B does. The order counts: 0 against 3 gives 2 and 3 against 0 gives 1, so A wins
    // both times. The same results thus need the same sides in each run.
    return (a * 5 + b * 3) % 7 < 4;
}

// Spielt den Baum zu Ende; waehle(moeglich) sagt, welches der eintragbaren Spiele als nächstes kommt. Mit
// aendern bekommt jedes dritte erst den anderen Sieger und wird nach "Ergebnis ändern" neu eingetragen.
template <class Waehle> void SpieleInFolge(KOTurnierDok& dok, Waehle waehle, bool aendern) {
    for (int zug = 0;; ++zug) {
        // Collected anew before each move, because a result opens further games. The list is in
        // ascending index order, so taking the first entry plays by plan and taking the last plays
        // backwards as far as possible.
        std::vector<int> moeglich;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            if (!dok.GetPartie(i)->Fertig && dok.KannErgebnisEintragen(i)) moeglich.push_back(i);
        if (moeglich.empty()) return;
        const int m = waehle(moeglich);
        const KOPartie* p = dok.GetPartie(m);
        const bool a = GewinntA(p->TeilnehmerA, p->TeilnehmerB);
        // One to three goals for the winner and none for the loser, derived from the pair alone,
        // so there is no tie and the goals do not depend on the order of entry either.
        const int tore = 1 + (p->TeilnehmerA + p->TeilnehmerB) % 3;
        SCOPED_TRACE("Spiel " + std::to_string(m));
        if (aendern && zug % 3 == 0) {
            // First the wrong winner, who moves on to the next game. That game is still open, so
            // the correction has to be possible and must remove each trace of the first entry; the
            // byte comparison later would show one that remained.
            ASSERT_EQ(dok.TrageErgebnisEin(m, a ? 0 : tore, a ? tore : 0), KOTurnierDok::Eingetragen);
            ASSERT_TRUE(dok.KannErgebnisEintragen(m));
            dok.OeffneErgebnis(m);
        }
        ASSERT_EQ(dok.TrageErgebnisEin(m, a ? tore : 0, a ? 0 : tore), KOTurnierDok::Eingetragen);
    }
}

// Die Rangliste als Text.
std::string Rangliste(const KOTurnierDok& dok) {
    // Gives an empty string if there is no ranking.
    std::ostringstream s;
    const KOTeilnehmer* r = dok.GetRangliste();
    for (int i = 0; r && i < dok.GetAnzahlTeilnehmer(); ++i)
        s << r[i].Platzierung << ' ' << kvtest::Utf8(Text(r[i].Name)) << ';';
    return s.str();
}

} // namespace

// Dieselben Ergebnisse in Planfolge, rückwärts (so weit der Baum es zulässt) und gemischt, dabei mal erst mit
// dem anderen Sieger: dieselben Plätze, dieselbe Rangliste, dieselben Bytes, einfach und doppelt.
TEST(KOBaum, FolgeDerEingabenAendertNichts) {
    struct Variante {
        int modus;
        bool zweimal;
    };
    kvtest::TempOrdner ordner;
    for (const Variante& v : {Variante{4, false}, Variante{5, false}, Variante{5, true}}) {
        // The fixed start value makes the mixed order the same on each run, and each variant
        // starts with it afresh, so a failure can be repeated.
        std::mt19937 zufall(20261217);
        const std::vector<kvtest::Eingabefolge<int>> folgen = kvtest::Eingabefolgen<int>(zufall);
        std::vector<unsigned char> erste;
        std::string ersteRangliste;
        for (const auto& f : folgen) {
            SCOPED_TRACE("Modus " + std::to_string(v.modus) + (v.zweimal ? " zweimal, " : ", ") + f.name);
            kvtest::TestUmgebung u;
            KOTurnierDok dok(&u);
            Baue(dok, u, v.modus, 8, v.zweimal);
            Benenne(dok);
            ASSERT_TRUE(dok.Starte());
            SpieleInFolge(dok, f.waehle, f.aendern);
            // SpieleInFolge can only leave itself when an ASSERT fails. Without this question the
            // test would go on and save a tree that was played only halfway.
            if (HasFatalFailure()) return;
            const KOTeilnehmer* r = dok.GetRangliste();
            ASSERT_NE(r, nullptr);
            for (int i = 1; i < 8; ++i) EXPECT_LE(r[i - 1].Platzierung, r[i].Platzierung);
            const std::wstring pfad = ordner.Datei(L"folge.ko");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            // The document keeps its file open exclusively, so it has to be closed before the
            // bytes are read and before the next run writes to the same name. The tree itself
            // stays in memory, which is why the ranking can still be read afterwards.
            dok.OnCloseDokument();
            const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
            // The first order serves as the reference for the others of this variant; an empty
            // vector marks that it is still missing.
            if (erste.empty()) {
                erste = bytes;
                ersteRangliste = Rangliste(dok);
                continue;
            }
            EXPECT_EQ(Rangliste(dok), ersteRangliste);
            EXPECT_TRUE(bytes == erste);
        }
    }
}

TEST(KOBaum, Weltmeisterschaft2022) {
    const std::wstring datei = kvtest::Realdaten(L"openfootball/worldcup.2022.json");
    const std::vector<unsigned char> roh = datei.empty() ? std::vector<unsigned char>() : kvtest::LeseDatei(datei);
    if (roh.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::string text(roh.begin(), roh.end());
    struct Spiel {
        std::string runde, team1, team2;
        int tore1, tore2;
    };
    std::vector<Spiel> spiele;
    // Groups 1 to 3 are the round and the two teams, 4 the optional penalty shoot-out with its
    // goals in 5 and 6, 7 and 8 the score under "ft". The excluded braces keep a match within one
    // game: without them the teams of one could be joined with the score of the next.
    const std::regex muster(
        R"re("round": "([^"]+)",[^{]*"team1": "([^"]+)",\s*"team2": "([^"]+)",\s*"score": \{("p": \[(\d+),\s*(\d+)\])?[^}]*?"ft": \[(\d+),\s*(\d+)\])re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), muster); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].str().rfind("Matchday", 0) == 0 || m[1].str().rfind("Group", 0) == 0) continue;
        // Where there was a shoot-out its goals are entered instead of the others. Those were
        // level, and the tree does not accept a tie.
        const bool elfmeter = m[4].matched;
        spiele.push_back({m[1], m[2], m[3], std::stoi(elfmeter ? m[5] : m[7]), std::stoi(elfmeter ? m[6] : m[8])});
    }
    // 8 + 4 + 2 + 1 games plus the one for place 3: exactly the 16 games of a single tree with 16
    // participants.
    ASSERT_EQ(spiele.size(), 16u);
    // Die Achtelfinals in Baumfolge: vom Finale rückwärts die Spiele, aus denen die beiden kamen.
    auto vorher = [&](const std::string& team, const std::string& runde) -> const Spiel* {
        for (const Spiel& s : spiele)
            if (s.runde == runde && (s.team1 == team || s.team2 == team)) return &s;
        return nullptr;
    };
    const char* runden[] = {"Final", "Semi-finals", "Quarter-finals", "Round of 16"};
    // The tree needs its first round in the right order, which the file does not give. Starting
    // from the final, each game is replaced by the two its teams came from, left and right kept
    // apart: 1, 2, 4 and finally 8 games. The pointers refer to spiele, which therefore must not
    // grow any more.
    std::vector<const Spiel*> ebene = {vorher("Argentina", "Final")};
    for (int r = 1; r < 4; ++r) {
        std::vector<const Spiel*> naechste;
        for (const Spiel* s : ebene) {
            naechste.push_back(vorher(s->team1, runden[r]));
            naechste.push_back(vorher(s->team2, runden[r]));
        }
        ebene = naechste;
    }
    std::vector<std::wstring> namen;
    for (const Spiel* s : ebene) {
        ASSERT_NE(s, nullptr);
        namen.push_back(Breit(s->team1));
        namen.push_back(Breit(s->team2));
    }
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Baue(dok, u, 4, 16);
    Benenne(dok, namen);
    ASSERT_TRUE(dok.Starte());
    for (const Spiel& s : spiele) {
        SCOPED_TRACE(s.team1 + " - " + s.team2);
        // Searched by names and not by index, so this checks that the tree brought exactly these
        // two teams together. It works only if the games feeding this one have already been
        // entered.
        KOPartie* p = dok.FindePartie(Breit(s.team1).c_str(), Breit(s.team2).c_str());
        ASSERT_NE(p, nullptr);
        // The search accepts either order of the teams. If the tree has team1 on side B, the goals
        // have to be turned round, or the loser would move on.
        const bool gleich = Text(dok.GetTeilnehmerName(p->TeilnehmerA)) == Breit(s.team1);
        EXPECT_EQ(dok.TrageErgebnisEin(dok.IndexVon(p), gleich ? s.tore1 : s.tore2, gleich ? s.tore2 : s.tore1),
                  KOTurnierDok::Eingetragen);
    }
    std::map<std::wstring, int> platz;
    for (int i = 0; i < 16; ++i) platz[Text(dok.GetTeilnehmerName(i))] = dok.GetTeilnehmer(i)->Platzierung;
    EXPECT_EQ(platz[L"Argentina"], 1);
    EXPECT_EQ(platz[L"France"], 2);
    EXPECT_EQ(platz[L"Croatia"], 3);
    EXPECT_EQ(platz[L"Morocco"], 4);
    for (const wchar_t* t : {L"Netherlands", L"Brazil", L"Portugal", L"England"}) EXPECT_EQ(platz[t], 5) << t;
    for (const wchar_t* t : {L"USA", L"Australia", L"Poland", L"Senegal", L"Japan", L"South Korea", L"Spain",
                             L"Switzerland"})
        EXPECT_EQ(platz[t], 9) << t;
}

// ---------------------------------------------------------------- Datei

namespace {

// Ein gespielter Baum mit allem, was die Datei trägt.
void Fuelle(KOTurnierDok& dok, kvtest::TestUmgebung& u, int modus, int n, bool zweimal) {
    // The first-round free pass in game 0 is settled by Starte, and 3:1 in game 1 sends
    // participant 2 on. With 4 participants this also fills game 2, so the running score below is
    // possible in the smallest field too; with 8 it is a first-round game.
    Baue(dok, u, modus, n, zweimal);
    Benenne(dok, {L"Fortuna Köln", L"FREILOS", L"Union Weiß"});
    dok.SetKOPhase(true);
    dok.GetTeilnehmer(2)->ImageListName = L"Regionalliga";
    dok.GetTeilnehmer(2)->IndexIcon = 7;
    ASSERT_TRUE(dok.Starte());
    ASSERT_EQ(dok.TrageErgebnisEin(1, 3, 1), KOTurnierDok::Eingetragen);
    // A running game may stand at a tie, unlike a finished one.
    ASSERT_TRUE(dok.SetzeLaufend(2, 1, 1));
    KOPartie* p = dok.GetPartie(3);
    p->DatumGesetzt = true;
    // Month and year are kept as plain calendar numbers, 12 and 2025. They are not counted from 0
    // and from 1900 as the C library does with tm, so this structure must not be handed to its
    // functions unchanged.
    p->Anstoss.tm_mday = 24;
    p->Anstoss.tm_mon = 12;
    p->Anstoss.tm_year = 2025;
    p->Anstoss.tm_hour = 18;
    p->Anstoss.tm_min = 30;
    p->SeitenwertB = 5;
    Trefferliste tor;
    tor.Torschuetze = L"Müller";
    p->Treffer.AddElement(tor);
}

// Kopf der Version 2.0.2: Kennung (28 Bytes), 4 int, 2 bool, 2 int, Titel; dann die Marke.
size_t MarkeStelle(const std::wstring& titel) {
    // Text is stored with two bytes per character and a closing zero. The 28 bytes of the
    // identifier are 13 characters plus that zero; for "Pokal" the mark lies at 28 + 16 + 2 + 8 +
    // 12 = 66, and the first participant begins right after it.
    return 28 + 16 + 2 + 8 + 2 * (titel.size() + 1);
}

} // namespace

TEST(KODatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    for (int modus : {4, 5}) {
        SCOPED_TRACE(modus);
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        const std::wstring erste = ordner.Datei(modus == 4 ? L"pokal.ko" : L"turnier.gko");
        const std::wstring zweite = ordner.Datei(L"kopie.cko");
        std::string abdruck;
        {
            KOTurnierDok dok(&u);
            Fuelle(dok, u, modus, 8, modus == 5);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            EXPECT_TRUE(u.SpeicherFragen.empty());
            // Die Torliste steht nicht in der Datei.
            dok.GetPartie(3)->Treffer.DeleteAllElemente();
            abdruck = Abdruck(dok);
            KOTurnierDok zweiteInstanz(&u);
            EXPECT_EQ(zweiteInstanz.OnOpenDokument(erste.c_str()), 0) << "die Datei bleibt exklusiv offen";
            u.Meldungen.clear();
            // Closing asks nothing because the document counts as unchanged after saving. It also
            // releases the file, which the next document opens.
            EXPECT_EQ(dok.OnCloseDokument(), 1);
            EXPECT_TRUE(u.Meldungen.empty());
        }
        KOTurnierDok gelesen(&u);
        ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_EQ(gelesen.GetAenderungsStatus(), 0);
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        EXPECT_TRUE(gelesen.IstKOPhase());
        // Written under another name and another extension: neither may find its way into the
        // bytes.
        ASSERT_EQ(gelesen.OnSpeichernDokument(zweite.c_str()), 1);
        gelesen.OnCloseDokument();
        const std::vector<unsigned char> a = kvtest::LeseDatei(erste);
        // A lower bound for the size, so that two empty or unreadable files cannot pass as equal.
        ASSERT_GT(a.size(), 500u);
        EXPECT_TRUE(kvtest::LeseDatei(zweite) == a);
    }
}

// Jede Feldgröße in beiden Modi, angespielt und ganz gespielt, mit einem Freilos: der gelesene Baum ist
// derselbe, und unter den Endungen der K.-o.-Phasen entstehen dieselben Bytes.
TEST(KODatei, JedeGroesseKommtGleichZurueck) {
    struct Variante {
        int modus;
        bool zweimal;
    };
    const Variante varianten[] = {{4, false}, {5, false}, {5, true}};
    kvtest::TempOrdner ordner;
    const std::wstring ko = ordner.Datei(L"baum.ko");
    for (int n = 4; n <= 128; n *= 2)
        for (const Variante& v : varianten)
            for (bool ganz : {false, true}) {
                SCOPED_TRACE("n=" + std::to_string(n) + " Modus " + std::to_string(v.modus) +
                             (v.zweimal ? " zweimal" : "") + (ganz ? " ganz" : " angespielt"));
                kvtest::TestUmgebung u;
                std::string abdruck;
                {
                    KOTurnierDok dok(&u);
                    Baue(dok, u, v.modus, n, v.zweimal);
                    Benenne(dok);
                    // The last participant stands on side B of the last first-round game, so each
                    // tree also contains a game decided by a free pass.
                    dok.SetTeilnehmerName(n - 1, L"FREILOS");
                    ASSERT_TRUE(dok.Starte());
                    int zug = 0;
                    if (ganz) {
                        SpieleAlles(dok, [&](const KOPartie&) { return ++zug % 3 != 0; });
                    } else {
                        // Partly played: every second first-round game goes to side B, then the
                        // first game still open is set running at 2:2. The file thus holds
                        // finished, running, open and waiting games side by side.
                        for (int i = 0; i < n / 2; i += 2)
                            if (dok.KannErgebnisEintragen(i)) dok.TrageErgebnisEin(i, 0, 1 + i % 3);
                        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
                            if (!dok.GetPartie(i)->Fertig && dok.KannErgebnisEintragen(i)) {
                                ASSERT_TRUE(dok.SetzeLaufend(i, 2, 2));
                                break;
                            }
                    }
                    ASSERT_EQ(dok.OnSpeichernDokument(ko.c_str()), 1);
                    abdruck = Abdruck(dok);
                }
                // The writing document has gone out of scope at this point and no longer holds the
                // file.
                const std::vector<unsigned char> bytes = kvtest::LeseDatei(ko);
                for (const wchar_t* phase : {L"phase.gko", L"phase.cko"}) {
                    KOTurnierDok gelesen(&u);
                    ASSERT_EQ(gelesen.OnOpenDokument(ko.c_str()), 1);
                    EXPECT_EQ(Abdruck(gelesen), abdruck);
                    ASSERT_EQ(gelesen.OnSpeichernDokument(ordner.Datei(phase).c_str()), 1);
                    gelesen.OnCloseDokument();
                    EXPECT_TRUE(kvtest::LeseDatei(ordner.Datei(phase)) == bytes);
                }
                // The one message is the question asked while building the double tree. Opening
                // and saving therefore said nothing in any of the runs.
                EXPECT_EQ(u.Meldungen.size(), v.modus == 5 ? 1u : 0u);
            }
}

TEST(KODatei, Version201OhneMarkeUndFremdeVersionen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    std::vector<unsigned char> gut;
    std::string abdruck;
    {
        KOTurnierDok dok(&u);
        Fuelle(dok, u, 4, 4, false);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.ko").c_str()), 1);
        dok.GetPartie(3)->Treffer.DeleteAllElemente();
        abdruck = Abdruck(dok);
    }
    gut = kvtest::LeseDatei(ordner.Datei(L"gut.ko"));
    ASSERT_EQ(gut[MarkeStelle(L"Pokal")], 1);

    // 2.0.1: dieselbe Datei ohne die Marke; die Marke des Dokuments bleibt, gespeichert wird 2.0.2.
    std::vector<unsigned char> alt = gut;
    // Byte 24 is the last digit of "Version 2.0.2": 12 characters of two bytes stand before it.
    // Together with the mark byte removed below this makes a file of the older version out of a
    // new one.
    alt[24] = '1';
    alt.erase(alt.begin() + MarkeStelle(L"Pokal"));
    const std::wstring altPfad = ordner.Datei(L"alt.gko");
    ASSERT_TRUE(kvtest::SchreibeDatei(altPfad, alt.data(), alt.size()));
    KOTurnierDok phase(&u);
    // The older file says nothing about this mark, so the document keeps the one it had. It has to
    // be set before opening, otherwise the comparison with the new file, where it is 1, would fail
    // after saving.
    phase.SetKOPhase(true);
    ASSERT_EQ(phase.OnOpenDokument(altPfad.c_str()), 1);
    EXPECT_EQ(Abdruck(phase), abdruck);
    ASSERT_EQ(phase.OnSpeichernDokument(nullptr), 1);
    phase.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(altPfad) == gut);

    // Eine andere Kennung öffnet nichts und lässt Dokument und Datei, wie sie waren.
    std::vector<unsigned char> spaeter = gut;
    spaeter[24] = '3';
    struct Fall {
        const char* name;
        std::vector<unsigned char> daten;
        const wchar_t* titel;
    };
    // Two kinds of refusal: a foreign identifier gives "Falsche Version", while a known one with
    // nothing behind it, or no content at all, counts as damaged.
    const Fall faelle[] = {{"Version 2.0.3", spaeter, L"Falsche Version"},
                           {"andere Art", kvtest::DateiText(L"XWeiter"), L"Falsche Version"},
                           {"nur die Kennung", kvtest::DateiText(L"Version 2.0.2"), L"Datei beschädigt"},
                           {"leer", {}, L"Datei beschädigt"}};
    const std::wstring pfad = ordner.Datei(L"fremd.ko");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, f.daten.data(), f.daten.size()));
        kvtest::TestUmgebung v;
        KOTurnierDok dok(&v);
        Baue(dok, v, 4, 8);
        const std::string vorher = Abdruck(dok);
        v.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        ASSERT_EQ(v.Meldungen.size(), 1u);
        EXPECT_EQ(v.Meldungen[0].titel, f.titel);
        if (std::wstring(f.titel) == L"Falsche Version") {
            EXPECT_EQ(v.Meldungen[0].text, L"Diese Dateiversion wird nicht mehr unterstützt");
        }
        // A failed opening leaves the tree that was there before, does not keep the file open and
        // does not write to it.
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_FALSE(dok.IstDateiOffen());
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == f.daten);
    }
}

TEST(KODatei, BeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        KOTurnierDok dok(&u);
        Fuelle(dok, u, 5, 4, true);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.ko").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.ko"));
    // Kopf: Größe bei 28, Modus 32, Spielzahl 40; erstes Spiel nach den vier Teilnehmern.
    size_t spiel = MarkeStelle(L"Pokal") + 1;
    const wchar_t* namen[] = {L"Fortuna Köln", L"FREILOS", L"Union Weiß", L"T3"};
    const wchar_t* listen[] = {L"", L"", L"Regionalliga", L""};
    // Skips one participant record: the name, 16 bytes for the four numbers of the box, 8 for
    // place and icon, then the name of the list. An empty text still takes 2 bytes. The names have
    // to be those that Fuelle gives out, or spiel points into the wrong record.
    for (int i = 0; i < 4; ++i) spiel += 2 * (wcslen(namen[i]) + 1) + 16 + 8 + 2 * (wcslen(listen[i]) + 1);
    const std::vector<kvtest::ZaehlerStelle> stellen = {
        {28, 4, "Größe"},         {32, 4, "Modus"},          {40, 4, "Spiele"},
        {spiel + 4, 4, "Sieger nach"}, {spiel + 8, 4, "Seite"}, {spiel + 12, 4, "Teilnehmer A"},
        {spiel + 16, 4, "Teilnehmer B"}, {spiel + 60, 4, "Verlierer nach"}};
    // Makes sure the computed offsets hit the intended fields before anything is damaged there: 4
    // participants, 7 games, and game 0 with its winner going to 2 and its loser to 4.
    ASSERT_EQ(gut[28], 4);
    ASSERT_EQ(gut[40], 7);
    ASSERT_EQ(gut[spiel + 4], 2);
    ASSERT_EQ(gut[spiel + 60], 4);

    KOTurnierDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "K.-o.");
    // Angenommen wird, was ein Weg des Programms schreiben kann; das hält die Linie der Datei.
    p.Stimmig = [&] { return ziel.IstDateiStimmig(); };
    p.KopfBytes = MarkeStelle(L"Pokal") + 1;
    p.PruefeStimmig = [&] {
        const int n = ziel.GetAnzahlTeilnehmer();
        const int m = ziel.GetAnzahlPartien();
        // Even an accepted file may hold only indices that exist, or -1. The program uses them to
        // reach into the lists without asking again.
        for (int i = 0; i < m; ++i) {
            const KOPartie* q = ziel.GetPartie(i);
            EXPECT_TRUE(q->TeilnehmerA >= -1 && q->TeilnehmerA < n && q->TeilnehmerB >= -1 && q->TeilnehmerB < n);
            EXPECT_TRUE(q->SiegerNach >= -1 && q->SiegerNach < m && q->VerliererNach >= -1 && q->VerliererNach < m);
        }
        // Spielen darf mit keinem angenommenen Stand entgleisen, und was es ergibt, bleibt stimmig.
        for (int i = 0; i < m; ++i)
            if (ziel.KannErgebnisEintragen(i)) ziel.TrageErgebnisEin(i, 1, 0);
        // Checked after results have been entered into each game that allows it, since a file
        // could look right at first and only go wrong when someone moves on.
        EXPECT_TRUE(ziel.IstDateiStimmig());
    };
    p.Zaehler = stellen;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.ko"), ordner.Datei(L"versuch.ko"));
    // Each shorter length was tried once, from 0 up to one byte less than the whole file.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    // Each cut is refused, and beyond that more than 20 changed files are too. The last check
    // demands that some are accepted as well; otherwise a reader that refuses everything would
    // pass.
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 20);
    EXPECT_GT(bilanz.Angenommen, 0);
}

// Die Plätze der Datei gelten nicht: eine Datei mit umgedrehten Plätzen öffnet mit denen der Spiele, die
// Rangliste in deren Folge, und speichert die Bytes des Baums.
TEST(KODatei, PlaetzeDerDateiWerdenNeuGezaehlt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"plaetze.ko");
    std::vector<int> plaetze;
    std::string rangliste;
    {
        KOTurnierDok dok(&u);
        Baue(dok, u, 4, 8);
        Benenne(dok);
        ASSERT_TRUE(dok.Starte());
        // Takes the lowest open game each time, so the tree is played in the order of its indices.
        SpieleInFolge(dok, [](const std::vector<int>& m) { return m.front(); }, false);
        for (int i = 0; i < 8; ++i) plaetze.push_back(dok.GetTeilnehmer(i)->Platzierung);
        rangliste = Rangliste(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(pfad);
    std::vector<unsigned char> verdreht = gut;
    for (int i = 0; i < 8; ++i) {
        const std::wstring name = L"T" + std::to_wstring(i);
        // Name, box and place exactly as they follow one another in the file. Name and box make
        // the spot unique; only the place changes, from p to 9 - p, so 1 becomes 8 and 5 becomes
        // 4.
        const auto satz = [&](int platz) {
            return kvtest::ArchivBytes().S(name.c_str()).R(10, 60.0f + 60 * i, 280, 32).I(platz).b;
        };
        ASSERT_TRUE(kvtest::ErsetzeEinmal(verdreht, satz(plaetze[i]), satz(9 - plaetze[i]))) << i;
    }
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, verdreht.data(), verdreht.size()));
    KOTurnierDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(gelesen.GetTeilnehmer(i)->Platzierung, plaetze[i]) << i;
    EXPECT_EQ(Rangliste(gelesen), rangliste);
    ASSERT_EQ(gelesen.OnSpeichernDokument(nullptr), 1);
    gelesen.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(pfad) == gut);
}

namespace {

// Ein Spielsatz, wie der Schreiber ihn schreibt; der Kasten macht ihn in der Datei eindeutig.
std::vector<unsigned char> SpielSatz(const KOPartie& p) {
    // The order and width of the fields have to match the writer byte for byte, 89 bytes in all:
    // flags take one byte, numbers four. A new field in the file must be added here too, or the
    // record will no longer be found when it is to be replaced.
    return kvtest::ArchivBytes()
        .F(p.Finale).F(p.Fertig).F(p.Laeuft).F(p.SpielUmPlatz3).I(p.SiegerNach).I(p.SiegerSeiteNach)
        .I(p.TeilnehmerA).I(p.TeilnehmerB).I(p.ToreA).I(p.ToreB).I(p.SeitenwertA).I(p.SeitenwertB)
        .I(p.SiegerSeite).I(p.Nummer).R(p.Box.X, p.Box.Y, p.Box.Width, p.Box.Height).I(p.VerliererNach)
        .I(p.VerliererSeiteNach).I(p.Anstoss.tm_mday).I(p.Anstoss.tm_mon).I(p.Anstoss.tm_year)
        .I(p.Anstoss.tm_hour).I(p.Anstoss.tm_min).F(p.DatumGesetzt).b;
}

// Die Datei des gefüllten Doppel-K.-o. für 8 mit zweitem Finale, neben dem Schreiber verbogen: Fuelle,
// gespeichert, dann verbiege auf das Dokument und jeden Spielsatz, der sich dabei änderte, in den Bytes
// ersetzt. Spiel 0 durch Freilos entschieden, Spiel 1 3:1, Spiel 2 läuft 1:1, Spiel 4 offen (0 gegen 2),
// Spiel 8 durch Freilos entschieden, Spiel 10 wartet mit Teilnehmer 3.
struct Verbogen {
    // gut is the file as saved and bytes the same with the changed games. Both are kept because
    // some tests expect the good file back after saving and others the changed one.
    std::vector<unsigned char> gut, bytes;
    std::vector<int> plaetze; // je Teilnehmer, wie der gute Baum sie zählt
};
void Verbiege(Verbogen& v, const std::wstring& pfad, const std::function<void(KOTurnierDok&)>& verbiege) {
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    Fuelle(dok, u, 5, 8, true);
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    // Closed before reading, because the file is held exclusively. The document remains filled and
    // is changed in memory below; it is not saved again, since the writer would refuse some of
    // these states.
    dok.OnCloseDokument();
    v.gut = v.bytes = kvtest::LeseDatei(pfad);
    for (int i = 0; i < 8; ++i) v.plaetze.push_back(dok.GetTeilnehmer(i)->Platzierung);
    std::vector<std::vector<unsigned char>> vorher;
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) vorher.push_back(SpielSatz(*dok.GetPartie(i)));
    verbiege(dok);
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
        if (SpielSatz(*dok.GetPartie(i)) != vorher[i]) {
            // Only records that differ are replaced, each at exactly one spot. Games without a
            // change stay untouched in the bytes.
            ASSERT_TRUE(kvtest::ErsetzeEinmal(v.bytes, vorher[i], SpielSatz(*dok.GetPartie(i)))) << i;
        }
    // A change that altered nothing in the file would let the test pass without testing anything.
    ASSERT_TRUE(v.bytes != v.gut);
}

} // namespace

// Was ein Weg des Programms schreibt, öffnet: je eine Datei neben dem Schreiber verbogen, wie der Ergebnisdialog
// ("+" ohne Grenze, "Aktiv" mit eingefügtem Minus), der Seitentausch und der Freilospass sie hinterlassen.
// Sie öffnet, die Plätze zählen die fertigen Spiele, gespeichert steht sie wieder da (bereinigt nur "läuft" am
// fertigen Spiel), und ein zweites Speichern gibt dieselben Bytes.
TEST(KODatei, WasDasProgrammSchreibtOeffnet) {
    struct Fall {
        const char* name;
        std::function<void(KOTurnierDok&)> verbiege;
        bool bereinigt; // gespeichert kommt die gute Datei heraus
    };
    // States that differ from what the input functions create but have to open all the same. The
    // flag stands only at the last one: a finished game that is also running loses that mark, so
    // saving gives the good file. The others come back byte for byte.
    const Fall faelle[] = {
        {"fertig 1000:1", [](KOTurnierDok& d) { d.GetPartie(1)->ToreA = 1000; }, false},
        {"läuft 1000:1000",
         [](KOTurnierDok& d) { d.GetPartie(2)->ToreA = d.GetPartie(2)->ToreB = 1000; }, false},
        {"läuft -5:1",
         [](KOTurnierDok& d) {
             d.GetPartie(2)->ToreA = -5;
             d.GetPartie(2)->ToreB = 1;
         },
         false},
        {"offen mit Siegerseite", [](KOTurnierDok& d) { d.GetPartie(4)->SiegerSeite = 1; }, false},
        {"Sieger fehlt im Folgespiel", [](KOTurnierDok& d) { d.GetPartie(4)->TeilnehmerB = -1; }, false},
        {"der Verlierer im Folgespiel",
         [](KOTurnierDok& d) {
             d.GetPartie(4)->TeilnehmerA = 3;
             d.GetPartie(4)->TeilnehmerB = 2;
         },
         false},
        {"derselbe auf beiden Seiten", [](KOTurnierDok& d) { d.GetPartie(4)->TeilnehmerB = 0; }, false},
        {"fertig und laufend", [](KOTurnierDok& d) { d.GetPartie(1)->Laeuft = true; }, true},
    };
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"programm.gko");
    const std::wstring erste = ordner.Datei(L"erste.gko");
    const std::wstring zweite = ordner.Datei(L"zweite.gko");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verbogen v;
        Verbiege(v, datei, f.verbiege);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
        kvtest::TestUmgebung u;
        {
            KOTurnierDok gelesen(&u);
            ASSERT_EQ(gelesen.OnOpenDokument(datei.c_str()), 1) << kvtest::Utf8(u.Titel());
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_TRUE(gelesen.IstDateiStimmig());
            // Two rules of different strictness: IstDateiStimmig accepts what may stand in a file,
            // IstStimmig only what the input functions themselves create. Only the cleaned case
            // satisfies the stricter one.
            EXPECT_EQ(gelesen.IstStimmig(), f.bereinigt) << "die Eingaben legen so etwas nicht an";
            // None of the changes makes a finished game go to somebody else, so the places have to
            // be those of the good tree.
            for (int i = 0; i < 8; ++i) EXPECT_EQ(gelesen.GetTeilnehmer(i)->Platzierung, v.plaetze[i]) << i;
            ASSERT_EQ(gelesen.OnSpeichernDokument(erste.c_str()), 1);
        }
        EXPECT_TRUE(kvtest::LeseDatei(erste) == (f.bereinigt ? v.gut : v.bytes));
        KOTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));
    }

    // Gespielt wird, wer im Spiel steht: derselbe auf beiden Seiten zieht als Sieger und als Verlierer weiter.
    Verbogen v;
    // Participant 0 plays against himself in game 4. By 2:1 he goes to game 6 as winner and to
    // side B of game 11 as loser, the links being followed for each side without asking whether it
    // is the same person.
    Verbiege(v, datei, [](KOTurnierDok& d) { d.GetPartie(4)->TeilnehmerB = 0; });
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(datei.c_str()), 1);
    ASSERT_EQ(dok.TrageErgebnisEin(4, 2, 1), KOTurnierDok::Eingetragen);
    EXPECT_EQ(dok.GetPartie(6)->TeilnehmerA, 0);
    EXPECT_EQ(dok.GetPartie(dok.GetPartie(4)->VerliererNach)->TeilnehmerB, 0);
    EXPECT_TRUE(dok.IstDateiStimmig());
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
}

// Ein Stand, den ein Weg des Programms schreibt, geöffnet, hält keine Operation auf, die etwas anderes ändert
// (ein Ergebnis, ein Seitentausch, ein Name anderswo), und auch nicht das Bestätigen des Stands, der schon
// steht: jede bucht ohne Meldung, und gespeichert öffnet der Baum wieder gleich.
TEST(KODatei, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    using E = KOTurnierDok::Eingabe;
    const struct Zustand {
        const char* name;
        std::function<void(KOTurnierDok&)> verbiege;
    } zustaende[] = {
        {"fertig 1000:1", [](KOTurnierDok& d) { d.GetPartie(1)->ToreA = 1000; }},
        {"läuft -5:1",
         [](KOTurnierDok& d) {
             d.GetPartie(2)->ToreA = -5;
             d.GetPartie(2)->ToreB = 1;
         }},
        {"offen mit Siegerseite", [](KOTurnierDok& d) { d.GetPartie(4)->SiegerSeite = 1; }},
        {"derselbe auf beiden Seiten", [](KOTurnierDok& d) { d.GetPartie(4)->TeilnehmerB = 0; }},
    };
    // The operations use only game 3 and its participant 6, which none of the states above
    // touches. If one is refused, the reason can only be the unusual state elsewhere.
    const struct Operation {
        const char* name;
        std::function<bool(KOTurnierDok&)> tue;
    } operationen[] = {
        {"Ergebnis eines anderen Spiels",
         [](KOTurnierDok& d) { return d.TrageErgebnisEin(3, 2, 1) == E::Eingetragen; }},
        {"Seitentausch eines anderen Spiels", [](KOTurnierDok& d) { return d.TauscheSeiten(3); }},
        {"Umbenennen", [](KOTurnierDok& d) { return d.SetTeilnehmerName(6, L"Neu"); }},
        {"Laufstand eines anderen Spiels", [](KOTurnierDok& d) { return d.SetzeLaufend(3, 1, 0); }},
    };
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"weg.gko");
    const std::wstring erste = ordner.Datei(L"erste.gko");
    const std::wstring zweite = ordner.Datei(L"zweite.gko");
    for (const Zustand& z : zustaende) {
        Verbogen v;
        Verbiege(v, datei, z.verbiege);
        if (HasFatalFailure()) return;
        for (const Operation& o : operationen) {
            SCOPED_TRACE(std::string(z.name) + ", " + o.name);
            // Written again for each operation, so each begins with the unusual state and not with
            // the result of the one before.
            ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
            kvtest::TestUmgebung u;
            KOTurnierDok dok(&u);
            ASSERT_EQ(dok.OnOpenDokument(datei.c_str()), 1) << kvtest::Utf8(u.Titel());
            EXPECT_TRUE(o.tue(dok));
            EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Meldungen.empty() ? L"" : u.Meldungen[0].text);
            EXPECT_TRUE(dok.IstDateiStimmig());
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            dok.OnCloseDokument();
            // Shows that the operation really reached the file and was not dropped in silence.
            EXPECT_TRUE(kvtest::LeseDatei(erste) != v.bytes);
            KOTurnierDok wieder(&u);
            ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
            ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
            wieder.OnCloseDokument();
            EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));
        }
    }
    // Der Stand, der schon steht, bestätigt: keine Meldung, nichts geändert. (Spiel 1 ginge gar nicht auf:
    // sein Verlierer steht im Freilosspiel 9, das fertig ist; Spiel 4 führt in offene Spiele.)
    for (const bool laufend : {false, true}) {
        SCOPED_TRACE(laufend ? "läuft -5:1 bestätigt" : "fertig 1000:1 bestätigt");
        Verbogen v;
        Verbiege(
            v, datei, laufend ? zustaende[1].verbiege : [](KOTurnierDok& d) {
                // Game 3 is made finished without moving its winner or loser on; that opens,
                // because a missing participant in a following game is accepted. Fertig and
                // SiegerSeite have to be set together, since finished without a winner would be
                // refused.
                KOPartie& p = *d.GetPartie(3);
                p.ToreA = 1000;
                p.ToreB = 1;
                p.Fertig = true;
                p.SiegerSeite = 1;
            });
        ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
        kvtest::TestUmgebung u;
        KOTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(datei.c_str()), 1);
        if (laufend) {
            // The check answers with Eingetragen, meaning the score is acceptable although -5
            // could not be newly entered, because it already stands there. Setting it then reports
            // false: nothing has changed.
            EXPECT_EQ(dok.PruefeErgebnis(2, -5, 1, true), E::Eingetragen);
            EXPECT_FALSE(dok.SetzeLaufend(2, -5, 1));
        } else {
            EXPECT_EQ(dok.TrageErgebnisEin(3, 1000, 1), E::Unveraendert);
        }
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_FALSE(dok.GetAenderungsStatus());
        // Ein neuer Stand über der Grenze bleibt abgewiesen.
        EXPECT_EQ(dok.PruefeErgebnis(laufend ? 2 : 3, 1001, 1, laufend), E::Abgelehnt);
        EXPECT_EQ(u.Meldungen.size(), 1u);
    }
}

// Was kein Weg des Programms schreibt, öffnet es nicht ("Datei beschädigt", nichts halb offen), und der
// Schreiber schreibt es nicht, sondern nennt das Spiel.
TEST(KODatei, WasKeinWegSchreibtBleibtAbgelehnt) {
    struct Fall {
        const char* name;
        std::function<void(KOTurnierDok&)> verbiege;
        const wchar_t* grund; // was der Schreiber nennt; null: eine Frage des Baus, die nur der Leser stellt
    };
    // The reasons count games from 1, the changes from 0: index 5 is "Spiel 6". It is fed by games
    // 2 and 3, thus by participants 4 to 7, so participant 2 cannot get there. Playing against
    // oneself is refused only in the first round, where the pairs are fixed; later it is accepted.
    const Fall faelle[] = {
        {"ein Teilnehmer aus der anderen Hälfte", [](KOTurnierDok& d) { d.GetPartie(5)->TeilnehmerA = 2; },
         L"Spiel 6: ein Teilnehmer, der dieses Spiel nicht erreichen kann"},
        {"ein fremdes Erstrundenspiel", [](KOTurnierDok& d) { d.GetPartie(3)->TeilnehmerA = 0; },
         L"Spiel 4: ein Teilnehmer, der dieses Spiel nicht erreichen kann"},
        // "Fortuna Köln – FREILOS" zu "Fortuna Köln – Fortuna Köln", fertig 0:0 mit Sieger.
        {"gegen sich selbst in der ersten Runde", [](KOTurnierDok& d) { d.GetPartie(0)->TeilnehmerB = 0; },
         L"Spiel 1: derselbe Teilnehmer auf beiden Seiten eines Spiels der ersten Runde"},
        {"gegen sich selbst, offen", [](KOTurnierDok& d) { d.GetPartie(3)->TeilnehmerA = 7; },
         L"Spiel 4: derselbe Teilnehmer auf beiden Seiten eines Spiels der ersten Runde"},
        {"Siegerseite gegen das Ergebnis", [](KOTurnierDok& d) { d.GetPartie(1)->SiegerSeite = 2; },
         L"Spiel 2: die Siegerseite widerspricht dem Stand"},
        {"Gleichstand ohne Freilos", [](KOTurnierDok& d) { d.GetPartie(1)->ToreB = 3; },
         L"Spiel 2: fertig ohne Sieger"},
        {"Freilosspiel ohne Sieger", [](KOTurnierDok& d) { d.GetPartie(0)->SiegerSeite = 0; },
         L"Spiel 1: fertig ohne Sieger"},
        {"fertig unter 0", [](KOTurnierDok& d) { d.GetPartie(1)->ToreB = -3; },
         L"Spiel 2: fertig mit einem Stand unter 0"},
        {"fertig ohne Gegner", [](KOTurnierDok& d) { d.GetPartie(1)->TeilnehmerB = -1; },
         L"Spiel 2: fertig ohne beide Teilnehmer"},
        {"läuft ohne Gegner", [](KOTurnierDok& d) { d.GetPartie(5)->Laeuft = true; },
         L"Spiel 6: ein laufendes Spiel ohne beide Teilnehmer"},
        {"zweites Finale vor dem ersten", [](KOTurnierDok& d) { d.GetPartie(14)->TeilnehmerA = 0; },
         L"Spiel 15: das zweite Finale trägt nicht die beiden des großen Finales"},
        {"ein anderer Weg des Siegers", [](KOTurnierDok& d) { d.GetPartie(1)->SiegerNach = 9; }, nullptr},
        {"kein Finale mehr", [](KOTurnierDok& d) { d.GetPartie(7)->Finale = false; }, nullptr},
    };
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"nie.gko");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verbogen v;
        Verbiege(v, datei, f.verbiege);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(kvtest::SchreibeDatei(datei, v.bytes.data(), v.bytes.size()));
        kvtest::TestUmgebung u;
        KOTurnierDok gelesen(&u);
        EXPECT_EQ(gelesen.OnOpenDokument(datei.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Datei beschädigt");
        // The document was empty before and has to be empty again, even if the reader had already
        // got through the participants when it met the bad game.
        EXPECT_EQ(gelesen.GetAnzahlTeilnehmer(), 0) << "nichts halb geöffnet";
        if (!f.grund) continue;
        // The same change made directly on a filled document, to check the writer as well as the
        // reader. Cases without a reason concern the structure of the tree and end before this.
        KOTurnierDok dok(&u);
        Fuelle(dok, u, 5, 8, true);
        f.verbiege(dok);
        EXPECT_FALSE(dok.IstDateiStimmig());
        kvtest::ErwarteSpeichernVerweigert(dok, ordner.Datei(L"nicht.gko"), f.grund);
    }
}

TEST(KODatei, SpeichernDialogKopfgrenzenUndSchliessen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    KOTurnierDok dok(&u);
    ModusEinstellungen e = Einstellungen(4, 8);
    // A slash and a backslash cannot stand in a file name. The suggestion replaces both with a
    // hyphen, while the title itself is left as it is.
    e.Titel = L"Pokal 2024/25 Nord\\Süd";
    ASSERT_TRUE(dok.ErstelleNeu(e));
    // No path and none known yet, so the document asks. The environment has no path to offer,
    // which counts as cancelled: the answer is 0 and the change status stays.
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    ASSERT_EQ(u.SpeicherFragen.size(), 1u);
    EXPECT_EQ(u.SpeicherFragen[0].titel, L"Datei speichern");
    EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"Pokal 2024-25 Nord-Süd");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    u.SpeicherPfad = ordner.Datei(L"gewaehlt.ko");
    // Closing a changed document asks first; "yes" leads through the same file dialog, which now
    // delivers a path, and closing succeeds only after saving.
    u.Antworten = {IDYES};
    EXPECT_EQ(dok.OnCloseDokument(), 1);
    EXPECT_EQ(u.Meldungen.back().titel, L"Änderung !");
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), u.SpeicherPfad);
    // Saving under a new name asks even though a path is known. Cancelling again gives 0.
    dok.SetSpeichernAls(true);
    u.SpeicherPfad.clear();
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    EXPECT_EQ(u.SpeicherFragen.back().titel, L"Datei speichern als");

    // Köpfe, die kein Baum des Programms sind: 256 Teilnehmer, 17 Spiele für 8.
    std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gewaehlt.ko"));
    // One header field each is set to a value outside the rules: 256 participants, 17 games where
    // 8 participants allow at most 15, and mode 6.
    const struct {
        size_t stelle;
        int wert;
    } koepfe[] = {{28, 256}, {40, 17}, {32, 6}};
    for (const auto& k : koepfe) {
        std::vector<unsigned char> d = gut;
        // Low byte first, then the next. 256 becomes 0 and 1, so it is told apart from 0 only if
        // more than the first byte is read.
        d[k.stelle] = static_cast<unsigned char>(k.wert & 0xFF);
        d[k.stelle + 1] = static_cast<unsigned char>(k.wert >> 8);
        const std::wstring pfad = ordner.Datei(L"kopf.ko");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, d.data(), d.size()));
        kvtest::TestUmgebung v;
        KOTurnierDok ziel(&v);
        EXPECT_EQ(ziel.OnOpenDokument(pfad.c_str()), 0) << k.wert;
        EXPECT_EQ(v.Titel(), L"Datei beschädigt");
        EXPECT_EQ(ziel.GetAnzahlPartien(), 0);
    }
}
