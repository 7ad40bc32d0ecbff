// K.-o.-Runden mit Hin- und Rückspiel: der Plan aller Feldgrößen, die eine Regel, die eine Paarung
// entscheidet (Gesamttore, Auswärtstore nur bei Gleichstand), Entscheidung und Los samt Endspielplätzen,
// maskierte Spiele, Teilnehmer und Seiten, die Datei in allen gelesenen Versionen und beschädigte Dateien.
#include "app/modes/rounds/RndHRDok.h"

#include "app/shell/records/Trefferliste.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

// The second argument is the away-goal mode that ends up in TabellenOption. With the default 10,
// level totals leave a pairing without a winner. With 11 the away goals break the tie, which is
// the mode the tests elsewhere call AuswaertsDoppelt.
ModusEinstellungen Einstellungen(int n, int auswaerts = 10) {
    ModusEinstellungen e;
    e.Modus = RndHRDok::Modus;
    e.FeldGroesse = n;
    e.TabellenOption = auswaerts;
    e.Titel = L"Cup";
    return e;
}

// Participant n gets the name "T" plus n, so T3 is index 3, and the tests switch freely between
// names and indices. The ASSERT sits in a void helper: a failure leaves only this loop, and the
// calling test carries on.
void Benenne(RndHRDok& dok) {
    for (int n = 0; n < dok.GetAnzahlTeilnehmer(); ++n)
        ASSERT_TRUE(dok.BenenneTeilnehmer(n, (L"T" + std::to_wstring(n)).c_str()));
}

// Flattens a plan into one string, so that two states can be compared with a single EXPECT_EQ and
// a difference shows as text. It is a selection: of the kick-off only the day goes in, of the
// rectangles one coordinate each, of a goal the scorer, the side and the home score. The goal's
// minute, TrefferOffen and the change status are left out, so a change there alone gives the same
// string. Tests that need more compare the saved bytes as well.
std::string Abdruck(const RndHRDok& dok) {
    std::ostringstream s;
    auto w = [](const KvStringW& t) { return kvtest::Utf8(Text(t)); };
    s << w(dok.GetTitel()) << '|' << dok.GetAuswaertstoreModus() << '|' << dok.GetSieger() << dok.GetZweiter()
      << dok.GetDritter() << '|' << dok.GetAktuelleRunde() << '|' << dok.GetHalbzeit() << dok.GetSpielzeit() << '\n';
    for (int n = 0; n < dok.GetAnzahlTeilnehmer(); ++n)
        s << w(dok.GetTeilnehmer(n)->Name) << '/' << w(dok.GetTeilnehmer(n)->ImageListe) << '/'
          << dok.GetTeilnehmer(n)->IconIndex << ';';
    for (int e = 0; e < dok.GetAnzahlRunden(); ++e) {
        const RndHRRunde* r = dok.GetRunde(e);
        s << '\n' << w(r->Name) << ' ' << r->IstHinspiel << r->RueckspielIndex << r->HinspielIndex << ':';
        for (const RndHRPartie& p : r->Partien) {
            s << ' ' << p.Heim << '-' << p.Gast << ' ' << p.ToreHeim << ':' << p.ToreGast << p.Fertig << p.Laeuft
              << p.NachEntscheidung << p.NachLos << p.PaarungEntschieden << p.Maskiert << p.AnstossBekannt
              << p.Anstoss.tm_mday << p.Rechteck.Y << p.BildRechteck1.X;
            for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i)
                s << '(' << w(p.Treffer[i].Torschuetze) << p.Treffer[i].Seite << p.Treffer[i].StandHeim << ')';
        }
    }
    return s.str();
}

// ============================================================================================ Plan

TEST(RndHRPlan, EintraegeAllerFeldgroessen) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(8)));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Two-legged entries point at each other: entry 0 has rueck 1, and entry 1 has hin 0. The last
    // entry stands alone, so both indices are -1 while istHin stays true. It still counts four
    // participants, because it holds two matches, the final and the match for third place.
    const struct {
        const wchar_t* name;
        int partien, hin, rueck, teilnehmer;
        bool istHin;
    } soll[] = {{L"Hinspiel Runde 1", 4, -1, 1, 8, true},  {L"Rückspiel Runde 1", 4, 0, -1, 8, false},
                {L"Hinspiel Runde 2", 2, -1, 3, 4, true},  {L"Rückspiel Runde 2", 2, 2, -1, 4, false},
                {L"Endspiel", 2, -1, -1, 4, true}};
    ASSERT_EQ(dok.GetAnzahlRunden(), 5);
    for (int e = 0; e < 5; ++e) {
        SCOPED_TRACE(e);
        const RndHRRunde* r = dok.GetRunde(e);
        EXPECT_EQ(Text(r->Name), soll[e].name);
        EXPECT_EQ(static_cast<int>(r->Partien.size()), soll[e].partien);
        EXPECT_EQ(r->HinspielIndex, soll[e].hin);
        EXPECT_EQ(r->RueckspielIndex, soll[e].rueck);
        EXPECT_EQ(r->TeilnehmerInRunde, soll[e].teilnehmer);
        EXPECT_EQ(r->IstHinspiel, soll[e].istHin);
        EXPECT_EQ(r->EintragIndex, e);
    }
    // Runde 1: 0-1, 2-3, ... im Hinspiel, gespiegelt im Rückspiel; alles andere leer.
    for (int j = 0; j < 4; ++j) {
        // Match j pairs participants 2j and 2j+1. For j = 1 the first leg is 2-3 and the return
        // leg 3-2, each at the same position j in its entry, which is how one index serves both
        // legs.
        EXPECT_EQ(dok.GetPartie(0, j)->Heim, 2 * j);
        EXPECT_EQ(dok.GetPartie(0, j)->Gast, 2 * j + 1);
        EXPECT_EQ(dok.GetPartie(1, j)->Heim, 2 * j + 1);
        EXPECT_EQ(dok.GetPartie(1, j)->Gast, 2 * j);
    }
    // From the second round on, the sides are -1, meaning nobody yet. The same value marks a place
    // that has not been won, so 0 stays free for the first participant.
    EXPECT_EQ(dok.GetPartie(2, 0)->Heim, -1);
    EXPECT_EQ(dok.GetPartie(4, 1)->Gast, -1);
    EXPECT_EQ(dok.GetSieger(), -1);
    EXPECT_EQ(dok.GetDritter(), -1);

    for (int n = 4; n <= 128; n *= 2) {
        // Counts the halvings from the field down to the final. For n = 8, the values 2, 4 and 8
        // pass the test and 16 stops it, so runden is 3. Each round gives two entries except the
        // final with one, hence 2 * 3 - 1 = 5 entries; 128 participants give 13.
        int runden = 0;
        while ((2 << runden) <= n) ++runden;
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(n)));
        EXPECT_EQ(dok.GetAnzahlRunden(), 2 * runden - 1) << n;
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), n);
    }
    // Keine Zweierpotenz: abgelehnt, der Plan bleibt.
    for (int n : {0, 2, 6, 12, 48, 96, 256}) {
        // 2 and 256 are powers of two and are refused all the same, so a new plan takes the sizes
        // 4 to 128 only. The expected 128 is what the last pass of the loop above left behind,
        // which ties this check to the order of the two loops.
        EXPECT_FALSE(dok.ErstelleNeu(Einstellungen(n))) << n;
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 128);
    }
}

// Die Regel über beide Spiele: A empfängt B im Hinspiel, B empfängt A im Rückspiel.
TEST(RndHRPlan, PaarungNachGesamttorenAuswaertsNurBeiGleichstand) {
    // Goals are listed with the home side first in each leg, so the order turns round: hinA, hinB,
    // then rueckB, rueckA. Swapping the last two would silently test a different result.
    struct Fall {
        const char* name;
        int hinA, hinB, rueckB, rueckA;
        int einfach, doppelt; // Sieger: 0 A, 1 B, -1 keiner
    };
    // The first two rows make sure that away goals stay out while the totals differ. For 4:2 and
    // 1:0, A has 4 + 0 and B has 2 + 1, so A wins 4:3; counting B's two away goals twice from the
    // start would give B 5. In 1:0 and 2:1 both have 2 goals, and A's one away goal against none
    // decides in doubled mode. In 0:1 and 0:1 totals and away goals are both level, so no mode
    // finds a winner.
    const Fall faelle[] = {{"4:2 und 1:0", 4, 2, 1, 0, 0, 0},
                           {"4:0 und 6:1", 4, 0, 6, 1, 1, 1},
                           {"1:0 und 2:1", 1, 0, 2, 1, -1, 0},
                           {"2:1 und 1:0 (Real, Atlético)", 2, 1, 1, 0, -1, 1},
                           {"0:1 und 0:1 (PSG, Liverpool)", 0, 1, 0, 1, -1, -1},
                           {"1:1 und 0:0", 1, 1, 0, 0, -1, 1},
                           {"0:0 und 0:0", 0, 0, 0, 0, -1, -1}};
    for (const Fall& f : faelle)
        for (bool doppelt : {false, true})
            for (bool rueckZuerst : {false, true}) {
                SCOPED_TRACE(std::string(f.name) + (doppelt ? " doppelt" : " einfach") +
                             (rueckZuerst ? " Rückspiel zuerst" : ""));
                kvtest::TestUmgebung u;
                RndHRDok dok(&u);
                ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4, doppelt ? 11 : 10)));
                Benenne(dok);
                // The winner and the expected reply come from the same table cell. A cell of -1
                // means that the result entered second is answered with Gleichstand; otherwise it
                // is answered with Entschieden, whichever leg comes second.
                const int sieger = doppelt ? f.doppelt : f.einfach;
                const RndHRDok::Eingabe erwartet = sieger < 0 ? RndHRDok::Gleichstand : RndHRDok::Entschieden;
                if (rueckZuerst) {
                    // The return leg may be entered before the first leg. Until its partner is
                    // finished the answer is Offen, and no decision by extra means is possible
                    // yet, because there is nothing to be level with.
                    ASSERT_EQ(dok.TrageErgebnisEin(1, 0, f.rueckB, f.rueckA, RndEntscheidung::Normal, true),
                              RndHRDok::Offen);
                    EXPECT_FALSE(dok.KannEntscheiden(1, 0));
                    EXPECT_EQ(dok.TrageErgebnisEin(0, 0, f.hinA, f.hinB, RndEntscheidung::Normal, true), erwartet);
                } else {
                    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, f.hinA, f.hinB, RndEntscheidung::Normal, true),
                              RndHRDok::Offen);
                    EXPECT_EQ(dok.TrageErgebnisEin(1, 0, f.rueckB, f.rueckA, RndEntscheidung::Normal, true), erwartet);
                }
                // The question can be put through either leg and must give the same participant
                // index. Here A is 0 and B is 1, so the index matches the coding of the table.
                EXPECT_EQ(dok.PaarungsSieger(0, 0), sieger);
                EXPECT_EQ(dok.PaarungsSieger(1, 0), sieger);
                // "Ges:" aus Sicht des Rückspiels: die schlichten Gesamttore.
                int heim = 0, gast = 0;
                // Entry 1 is the return leg, where B is at home, so heim collects B's goals. For
                // 4:2 and 1:0 that gives heim = 1 + 2 = 3 and gast = 0 + 4 = 4. Gesamt must also
                // answer when the tie was refused, but the sums are compared only when there is a
                // winner.
                ASSERT_TRUE(dok.Gesamt(1, 0, heim, gast));
                if (sieger >= 0) {
                    EXPECT_EQ(heim, f.rueckB + f.hinB);
                    EXPECT_EQ(gast, f.rueckA + f.hinA);
                } else {
                    // Unentschieden bleibt das zweite Spiel offen; Entscheidung oder Los geben den Ausschlag.
                    const int e = rueckZuerst ? 0 : 1;
                    // A level result is not booked as finished, so the leg entered second is still
                    // open and can take a decision. Which leg that is depends on the order of
                    // entry.
                    EXPECT_FALSE(dok.GetPartie(e, 0)->Fertig);
                    ASSERT_TRUE(dok.KannEntscheiden(e, 0));
                    // The guest of the open leg is made the winner by both the score h:h+1 and the
                    // false flag. In the return leg the guest is A, index 0; in the first leg it
                    // is B, index 1. With 0:1 and 0:1 in normal order, the decided leg is again
                    // 0:1 and the totals stay 1:1, so it is the decision that counts and not the
                    // sum.
                    const int h = rueckZuerst ? f.hinA : f.rueckB;
                    ASSERT_EQ(dok.TrageErgebnisEin(e, 0, h, h + 1, RndEntscheidung::Entscheidung, false),
                              RndHRDok::Entschieden);
                    EXPECT_EQ(dok.PaarungsSieger(0, 0), rueckZuerst ? 1 : 0);
                    EXPECT_TRUE(dok.GetPartie(e, 0)->NachEntscheidung);
                }
            }
}

TEST(RndHRPlan, EndspielPlaetzeNachErgebnisEntscheidungUndLos) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4)));
    Benenne(dok);
    // For four participants, entry 2 is the final round: match 0 is the final, match 1 the match
    // for third place. The sides are set by hand because no first-round result exists here. Side 1
    // is home and side 2 away, which gives 0 against 3 and 1 against 2.
    ASSERT_TRUE(dok.SetzeSeite(2, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeSeite(2, 0, 2, 3));
    ASSERT_TRUE(dok.SetzeSeite(2, 1, 1, 1));
    ASSERT_TRUE(dok.SetzeSeite(2, 1, 2, 2));
    // The final has no second leg to balance it, so a normal 2:2 is refused as a tie at once and
    // leaves the places empty.
    EXPECT_EQ(dok.TrageErgebnisEin(2, 0, 2, 2, RndEntscheidung::Normal, true), RndHRDok::Gleichstand);
    EXPECT_EQ(dok.GetSieger(), -1);
    // Das Endspiel per Los: Sieger und Zweiter; das Spiel um Platz 3 per Entscheidung: der Dritte.
    ASSERT_EQ(dok.TrageErgebnisEin(2, 0, 2, 2, RndEntscheidung::Los, false), RndHRDok::Entschieden);
    // The lot goes to the guest because the last argument, heimSiegt, is false. The score 2:2
    // could not tell who won.
    EXPECT_EQ(dok.GetSieger(), 3);
    EXPECT_EQ(dok.GetZweiter(), 0);
    // The 2:2 passed in with the lot is not what is kept: the guest's goals read 1 afterwards.
    // Callers cannot expect to get an entered score back after a lot.
    EXPECT_EQ(dok.GetPartie(2, 0)->ToreGast, 1);
    EXPECT_EQ(dok.GetDritter(), -1) << "kein Dritter heißt -1, nicht Teilnehmer 0";
    // The third place comes from match 1 alone and does not depend on the final. The home side,
    // participant 1, wins 5:4.
    ASSERT_EQ(dok.TrageErgebnisEin(2, 1, 5, 4, RndEntscheidung::Entscheidung, true), RndHRDok::Entschieden);
    EXPECT_EQ(dok.GetDritter(), 1);
    // Wieder mit normalem Ergebnis: entschieden nach Toren, nicht wieder offen.
    ASSERT_EQ(dok.TrageErgebnisEin(2, 0, 3, 1, RndEntscheidung::Normal, true), RndHRDok::Entschieden);
    // A normal result replaces the earlier lot completely. 3:1 makes home side 0 the winner and 3
    // the runner-up, the reverse of the places the lot gave.
    EXPECT_TRUE(dok.GetPartie(2, 0)->Fertig);
    EXPECT_EQ(dok.GetSieger(), 0);
    EXPECT_EQ(dok.GetZweiter(), 3);
    // Zurückgesetzt: keine Plätze mehr.
    ASSERT_TRUE(dok.LoescheErgebnis(2, 0));
    // Winner and runner-up belong to the same match and disappear together. Reopening the match
    // for third place, two steps on, clears the third place in the same way, so a place does not
    // outlive its result.
    EXPECT_EQ(dok.GetSieger(), -1);
    EXPECT_EQ(dok.GetZweiter(), -1);
    ASSERT_TRUE(dok.OeffnePartie(2, 1));
    EXPECT_EQ(dok.GetDritter(), -1);
}

TEST(RndHRPlan, MaskierteSpieleUndLaufende) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4, 11)));
    Benenne(dok);
    // Das Hinspiel maskiert: das Rückspiel entscheidet allein, auch ohne Auswärtstore.
    ASSERT_TRUE(dok.SetzeMaskiert(0, 0, true));
    // A masked match takes no result itself. In the return leg that remains, 1:1 counts as a tie
    // although doubled away goals are on: the rule needs two legs to compare. The 0:1 that follows
    // is won by the guest, participant 0.
    EXPECT_EQ(dok.TrageErgebnisEin(0, 0, 1, 0, RndEntscheidung::Normal, true), RndHRDok::Abgelehnt);
    EXPECT_EQ(dok.TrageErgebnisEin(1, 0, 1, 1, RndEntscheidung::Normal, true), RndHRDok::Gleichstand);
    EXPECT_TRUE(dok.KannEntscheiden(1, 0));
    ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 0, 1, RndEntscheidung::Normal, true), RndHRDok::Entschieden);
    EXPECT_EQ(dok.PaarungsSieger(1, 0), 0);
    // Zurück eingeblendet: die Paarung ist wieder offen.
    ASSERT_TRUE(dok.SetzeMaskiert(0, 0, false));
    // The first leg comes back without a result, since the entry made while it was masked was
    // refused. One finished leg out of two decides nothing, so the winner found before is gone.
    EXPECT_EQ(dok.PaarungsSieger(1, 0), -1);
    // Laufend: nicht fertig, Entscheidung weg; "Offen" beendet nur das Laufen.
    ASSERT_TRUE(dok.SetzeLaufend(0, 1, 2, 0));
    // Setting a match running stores the score 2:0 without finishing it. Reopening it afterwards
    // clears Laeuft and leaves the 2 home goals in place, unlike the deletion of a result.
    EXPECT_TRUE(dok.GetPartie(0, 1)->Laeuft);
    EXPECT_EQ(dok.TrageErgebnisEin(0, 1, 2, 0, RndEntscheidung::Los, true), RndHRDok::Abgelehnt)
        << "ohne fertiges anderes Spiel kein Los";
    ASSERT_TRUE(dok.OeffnePartie(0, 1));
    EXPECT_FALSE(dok.GetPartie(0, 1)->Laeuft);
    EXPECT_EQ(dok.GetPartie(0, 1)->ToreHeim, 2);
}

// ---------------------------------------------------------------- Folge der Eingaben

namespace {

// Ein Plan für acht mit Auswärtstoren doppelt: Gesamttore, Auswärtstore, Entscheidung und Los im Rückspiel,
// Endspiel und Spiel um Platz 3 (per Entscheidung). Die Paarungen stehen vorab.
struct HRErgebnis {
    // e is the entry and m the match within it, the same pair of indices the document uses.
    // heimSiegt names the winner where the score cannot, as for the 0:0 decided by lot.
    int e, m, heim, gast;
    RndEntscheidung art;
    bool heimSiegt;
};
// Worked through: pair 0 goes 3:1 to participant 0. Pair 1 is 2:2, and 2 goes through on its one
// away goal. Pair 2 goes to 5 by decision and pair 3 to guest 6 by lot. In the second round 2
// beats 0 by 3:2 and 5 beats 6 by 3:2. Then 5 wins the final 2:1 and 0 takes third place. The
// later tests hold exactly these winners, so a changed row needs new expectations there.
const HRErgebnis HRErgebnisse[] = {
    {0, 0, 2, 0, RndEntscheidung::Normal, true}, {0, 1, 1, 0, RndEntscheidung::Normal, true},
    {0, 2, 1, 1, RndEntscheidung::Normal, true}, {0, 3, 0, 0, RndEntscheidung::Normal, true},
    {1, 0, 1, 1, RndEntscheidung::Normal, true}, {1, 1, 2, 1, RndEntscheidung::Normal, true},
    {1, 2, 4, 3, RndEntscheidung::Entscheidung, true}, {1, 3, 0, 0, RndEntscheidung::Los, false},
    {2, 0, 0, 1, RndEntscheidung::Normal, true}, {2, 1, 3, 1, RndEntscheidung::Normal, true},
    {3, 0, 2, 2, RndEntscheidung::Normal, true}, {3, 1, 1, 0, RndEntscheidung::Normal, true},
    {4, 0, 1, 2, RndEntscheidung::Normal, true}, {4, 1, 5, 4, RndEntscheidung::Entscheidung, true}};

// Trägt HRErgebnisse ein; waehle(moeglich) sagt, welches der nächsten möglichen (Indizes in HRErgebnisse)
// als nächstes kommt: Entscheidung und Los erst, wenn das andere Spiel fertig ist. Mit aendern bekommt jedes
// zweite normale Spiel erst das umgekehrte Ergebnis.
template <class Waehle> void SpieleHRPlan(RndHRDok& dok, Waehle waehle, bool aendern) {
    // Doubled mode is essential for this table: with 10, the second pair would stay level at 2:2
    // and its result would be refused.
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(8, RndHRDok::AuswaertsDoppelt)));
    Benenne(dok);
    // Each row is entry, match, home, away, so p[1 + seite] picks p[2] for side 1 and p[3] for
    // side 2. Seating the later rounds in advance frees the order: a final can be entered before
    // the rounds that lead to it. Only the first legs and the final are set, because return legs
    // follow by themselves.
    const int paare[][4] = {{2, 0, 0, 2}, {2, 1, 5, 6}, {4, 0, 2, 5}, {4, 1, 0, 6}};
    for (const auto& p : paare)
        for (int seite : {1, 2}) ASSERT_TRUE(dok.SetzeSeite(p[0], p[1], seite, p[1 + seite]));
    std::vector<bool> erledigt(std::size(HRErgebnisse));
    for (int zug = 0;; ++zug) {
        std::vector<size_t> moeglich;
        for (size_t i = 0; i < erledigt.size(); ++i) {
            const HRErgebnis& x = HRErgebnisse[i];
            // Normal results can come at any time. A decision or a lot waits until KannEntscheiden
            // agrees, so for row 6 it waits for the other leg in row 2. The list is rebuilt before
            // each move because each entry can unlock another. The loop ends when nothing is
            // possible any more.
            if (!erledigt[i] && (x.art == RndEntscheidung::Normal || dok.KannEntscheiden(x.e, x.m)))
                moeglich.push_back(i);
        }
        if (moeglich.empty()) break;
        // waehle returns one of the listed values, that is, an index into HRErgebnisse and not a
        // position in moeglich. A position would pick the wrong row as soon as some rows are done.
        const size_t i = waehle(moeglich);
        const HRErgebnis& x = HRErgebnisse[i];
        SCOPED_TRACE("Eintrag " + std::to_string(x.e) + " Spiel " + std::to_string(x.m));
        // On even moves a normal result is entered the wrong way round first: 2:0 becomes 0:2. A
        // draw would look the same reversed, so the guest gets one goal more and 0:0 becomes 0:1.
        // The reply is ignored on purpose, since such a score may leave the pairing level and be
        // refused; only the final entry has to hold.
        if (aendern && x.art == RndEntscheidung::Normal && zug % 2 == 0)
            dok.TrageErgebnisEin(x.e, x.m, x.gast, x.heim + (x.heim == x.gast ? 1 : 0), x.art, true);
        // Offen is right while the other leg is missing, Entschieden once the pairing is complete.
        // A tie or a refusal means that the order of entry has changed the outcome, and it stops
        // the run.
        const RndHRDok::Eingabe ein = dok.TrageErgebnisEin(x.e, x.m, x.heim, x.gast, x.art, x.heimSiegt);
        ASSERT_TRUE(ein == RndHRDok::Offen || ein == RndHRDok::Entschieden) << ein;
        erledigt[i] = true;
    }
}

} // namespace

// Dieselben Ergebnisse in Planfolge, rückwärts und gemischt (Entscheidung und Los erst nach dem anderen
// Spiel), dabei mal erst mit umgekehrtem Ergebnis: dieselben Sieger, dieselbe Marke, welches Spiel die
// Paarung entschied (das Rückspiel, außer ein Spiel entschied per Entscheidung oder Los), dieselben Bytes.
TEST(RndHRPlan, FolgeDerEingabenAendertNichts) {
    kvtest::TempOrdner ordner;
    // The fixed seed makes the shuffled orders come out alike in each run, so a failing sequence
    // can be repeated.
    std::mt19937 zufall(20261217);
    const std::vector<kvtest::Eingabefolge<size_t>> folgen = kvtest::Eingabefolgen<size_t>(zufall);
    std::vector<unsigned char> erste;
    for (const auto& f : folgen) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        RndHRDok dok(&u);
        SpieleHRPlan(dok, f.waehle, f.aendern);
        // The ASSERTs inside SpieleHRPlan leave only that function. Without this check, the
        // expectations below would run on a half-filled plan and bury the real cause.
        if (HasFatalFailure()) return;
        // Each row holds the entry of the first leg, the match and the winner. The return leg is
        // entry s[0] + 1, and that is where the mark must sit in each sequence, even when the
        // first leg was entered last.
        const int sieger[][3] = {{0, 0, 0}, {0, 1, 2}, {0, 2, 5}, {0, 3, 6}, {2, 0, 2}, {2, 1, 5}};
        for (const auto& s : sieger) {
            EXPECT_EQ(dok.PaarungsSieger(s[0], s[1]), s[2]) << s[0] << '/' << s[1];
            EXPECT_FALSE(dok.GetPartie(s[0], s[1])->PaarungEntschieden);
            EXPECT_TRUE(dok.GetPartie(s[0] + 1, s[1])->PaarungEntschieden);
        }
        EXPECT_TRUE(dok.GetPartie(1, 2)->NachEntscheidung);
        EXPECT_TRUE(dok.GetPartie(1, 3)->NachLos);
        EXPECT_EQ(dok.GetSieger(), 5);
        EXPECT_EQ(dok.GetZweiter(), 2);
        EXPECT_EQ(dok.GetDritter(), 0);
        const std::wstring pfad = ordner.Datei(L"folge.kvt");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
        // The first sequence supplies the reference bytes and each later one is compared with
        // them. This also covers fields that the winner checks above do not look at.
        if (erste.empty())
            erste = bytes;
        else
            EXPECT_TRUE(bytes == erste);
    }
}

// Ein neues Ergebnis im anderen Spiel nimmt einer Entscheidung ihre Geltung: danach zählen die Gesamttore.
TEST(RndHRPlan, NeuesErgebnisNimmtDemAnderenSpielDieEntscheidung) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4)));
    Benenne(dok);
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 1, 1, RndEntscheidung::Normal, true), RndHRDok::Offen);
    // The home side of the return leg is participant 1, who goes through by 4:2 and by decision.
    // The first leg, being normal, cannot hold a decision against this until it gets a new result.
    ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 4, 2, RndEntscheidung::Entscheidung, true), RndHRDok::Entschieden);
    EXPECT_EQ(dok.PaarungsSieger(0, 0), 1);
    EXPECT_TRUE(dok.GetPartie(1, 0)->PaarungEntschieden);
    // Das Hinspiel geändert: 3:1 gäbe 5:5 über beide Spiele (Auswärtstore einfach: kein Sieger) und wird
    // abgelehnt; 4:1 entscheidet über die Gesamttore für Teilnehmer 0.
    EXPECT_EQ(dok.TrageErgebnisEin(0, 0, 3, 1, RndEntscheidung::Normal, true), RndHRDok::Gleichstand);
    EXPECT_TRUE(dok.GetPartie(1, 0)->NachEntscheidung) << "ein abgelehntes Ergebnis ändert nichts";
    // With 4:1 participant 0 has 4 + 2 = 6 goals and participant 1 has 1 + 4 = 5. The totals now
    // decide alone, so NachEntscheidung in the return leg has to go; if it stayed, participant 1
    // would still count as the winner there.
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 4, 1, RndEntscheidung::Normal, true), RndHRDok::Entschieden);
    EXPECT_FALSE(dok.GetPartie(1, 0)->NachEntscheidung);
    EXPECT_EQ(dok.PaarungsSieger(0, 0), 0);
    EXPECT_TRUE(dok.GetPartie(1, 0)->PaarungEntschieden) << "das Rückspiel trägt die Marke";
    EXPECT_FALSE(dok.GetPartie(0, 0)->PaarungEntschieden);
}

TEST(RndHRPlan, TeilnehmerSeitenUndJedeAenderungMarkiert) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(8)));
    Benenne(dok);
    EXPECT_TRUE(dok.BenenneTeilnehmer(7, L"Free Los"));
    // The search ignores spaces, inside the name as well as around it. For the same reason " T0 "
    // further down collides with the existing T0, and an empty name finds nobody instead of the
    // first unnamed participant.
    EXPECT_EQ(dok.FindeTeilnehmer(L"  FreeLos "), 7);
    EXPECT_EQ(dok.FindeTeilnehmer(L""), -1);
    EXPECT_FALSE(dok.BenenneTeilnehmer(6, L" T0 ")) << "der Name eines anderen";
    EXPECT_TRUE(dok.BenenneTeilnehmer(0, L"T0")) << "der eigene Name";
    EXPECT_TRUE(dok.BenenneTeilnehmer(6, L"freiLOS"));
    // A bye is held in the list like a name but does not count as a participant. It counts as
    // present in each round, though, which is why participant 6 passes for entry 2 without being
    // seated there, while T0 fails.
    EXPECT_FALSE(dok.IstTeilnehmer(L"Freilos"));
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(2, 6)) << "ein Freilos in jeder Schreibung";
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(2, 0));
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(0, 0));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(9, 0));
    EXPECT_TRUE(dok.BenenneTeilnehmer(1, std::wstring(40, L'x').c_str()));
    // Longer names are cut to 32 characters and accepted, not refused.
    EXPECT_EQ(dok.GetTeilnehmerName(1).getCount(), 32u);

    // Eine Seite im Hinspiel setzt das Rückspiel gespiegelt; wer geht, nimmt beide Ergebnisse mit.
    ASSERT_TRUE(dok.SetzeSeite(2, 1, 1, 4));
    // The home side of first leg (2, 1) is the guest of return leg (3, 1). Writing only one of the
    // two would leave the legs describing different pairings.
    EXPECT_EQ(dok.GetPartie(3, 1)->Gast, 4);
    EXPECT_FALSE(dok.SetzeSeite(3, 1, 2, 5)) << "Rückspiele folgen den Hinspielen";
    ASSERT_TRUE(dok.SetzeSeite(2, 1, 2, 5));
    ASSERT_EQ(dok.TrageErgebnisEin(2, 1, 1, 0, RndEntscheidung::Normal, true), RndHRDok::Offen);
    dok.KlappeTore(3, 1);
    // Setting a side to -1 removes the participant from both legs. The result of the first leg
    // goes with it, and so does TrefferOffen in the return leg, because both belonged to the
    // pairing that no longer exists.
    ASSERT_TRUE(dok.SetzeSeite(2, 1, 1, -1));
    EXPECT_EQ(dok.GetPartie(3, 1)->Gast, -1);
    EXPECT_FALSE(dok.GetPartie(2, 1)->Fertig);
    EXPECT_FALSE(dok.GetPartie(3, 1)->TrefferOffen);

    int e = 0, m = 0;
    // The order of the names matters: T3 at home to T2 is the return leg in entry 1, not the first
    // leg 2-3 in entry 0. A failed search sets e and m to -1, so the values of the last hit do not
    // linger.
    EXPECT_EQ(dok.FindePartie(L" T 3", L"T2", e, m), dok.GetPartie(1, 1));
    EXPECT_EQ(e, 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(dok.FindePartie(L"T3", L"Niemand", e, m), nullptr);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(m, -1);

    Trefferliste tor;
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    // The steps build on each other: the goal removed at index 0 is the one added just before, and
    // the running match is the one reopened and then cleared. Changing the order could turn a step
    // into one that changes nothing.
    const std::pair<const char*, std::function<void()>> schritte[] = {
        {"Name", [&] { dok.BenenneTeilnehmer(2, L""); }},
        {"Seite", [&] { dok.SetzeSeite(2, 0, 1, 0); }},
        {"Auswärtstore doppelt", [&] { dok.SetAuswaertstoreDoppelt(true); }},
        {"Maske", [&] { dok.SetzeMaskiert(3, 0, true); }},
        {"Logo", [&] { dok.SetzeLogo(3, L"L", 1); }},
        {"Tor", [&] { dok.FuegeTorHinzu(0, 0, tor); }},
        {"Tor löschen", [&] { dok.LoescheTor(0, 0, 0); }},
        {"Anstoß", [&] { dok.SetzeAnstoss(0, 0, 1, 2, 2025, 3, 4); }},
        {"Laufend", [&] { dok.SetzeLaufend(0, 0, 1, 0); }},
        {"Offen", [&] { dok.OeffnePartie(0, 0); }},
        {"Löschen", [&] { dok.LoescheErgebnis(0, 0); }},
    };
    for (const auto& [name, schritt] : schritte) {
        SCOPED_TRACE(name);
        // The status is reset before each step, so each has to set it by itself. Otherwise a
        // single change early in the list would make all later ones pass.
        dok.SetAenderungsStatus(0);
        schritt();
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    }
    EXPECT_TRUE(dok.IstAuswaertstoreDoppelt());
}

// ============================================================================================ Datei

// Ein Plan für 4 in der Version 04.00.07.0v, mit oder ohne Kennung: Hinspiel 0 fertig mit Tor.
std::vector<unsigned char> AlteDatei(int v, bool kennung) {
    // The digit v decides which fields are written: the league path from 1, the second block of
    // each match with its goals from 2, the current round from 3 and the two playing times from 5.
    // Versions up to 3 also carry a list per entry that later ones lack. The order of the calls is
    // the layout of the file, so a moved line shifts everything behind it.
    kvtest::ArchivBytes d;
    if (kennung) d.S(L"Hin-Rückrunde");
    d.S((L"Version 04.00.07.0" + std::to_wstring(v)).c_str());
    if (v >= 1) d.S(L"bl1/2024");
    // Nine numbers start the body: entries, rounds, participants, mode, two zeros, the away-goal
    // mode, then winner and runner-up, both -1 here. Title and two short texts follow.
    d.I(3).I(2).I(4).I(8).I(0).I(0).I(11).I(-1).I(-1).S(L"Alt").S(L"A").S(L"");
    if (v >= 5) d.I(30).I(60);
    if (v >= 3) d.I(2);
    for (int n = 0; n < 4; ++n) d.I(n == 2 ? 5 : -1).S(n == 2 ? L"Liste" : L"").S((L"T" + std::to_wstring(n)).c_str());
    const struct {
        const wchar_t* name;
        bool hin;
        int rueck, hinIndex;
    } eintraege[] = {{L"Hinspiel Runde 1", true, 1, -1}, {L"Rückspiel Runde 1", false, -1, 0}, {L"Endspiel", true, -1, -1}};
    for (int e = 0; e < 3; ++e) {
        d.I(2).I(e < 2 ? 4 : 4).F(eintraege[e].hin).I(eintraege[e].rueck).I(eintraege[e].hinIndex).I(e).S(eintraege[e].name);
        // A counted list of two numbers that only the old layouts have. The reader must step over
        // it, or the first match of the entry is read from the wrong place.
        if (v <= 3) d.L(2).I(7).I(8);
        for (int m = 0; m < 2; ++m) {
            const bool fertig = e == 0 && m == 0;
            // The final is empty with -1. For match 1 the first leg gives 2-3 and the return leg
            // 3-2, the same mirrored seating that a newly created plan has.
            const int heim = e == 2 ? -1 : e == 0 ? 2 * m : 2 * m + 1;
            const int gast = e == 2 ? -1 : e == 0 ? 2 * m + 1 : 2 * m;
            d.F(false).F(false).F(fertig).F(false).F(false).F(fertig).F(false).I(0).I(0).I(fertig ? 2 : 0).I(0);
            d.I(heim).I(gast).R().I(2024).I(10).I(3).I(21).I(0);
            if (v >= 2) {
                d.R().R().L(fertig ? 1 : 0);
                if (fertig) d.F(false).F(false).F(true).R().R().S(L"Kai").S(L"90").I(1).I(1).I(0);
            }
        }
    }
    return d.b;
}

TEST(RndHRDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"cup.kvt");
    std::string abdruck;
    {
        RndHRDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, 11)));
        Benenne(dok);
        dok.SetzeLogo(3, L"Liga", 4);
        // m % 3 against 1 gives 0:1, 1:1 and 2:1 in turn, so away wins, draws and home wins are
        // all in the file. The calls after it add a return leg of each kind: decided by totals, by
        // lot, masked and running.
        for (int m = 0; m < 8; ++m) dok.TrageErgebnisEin(0, m, m % 3, 1, RndEntscheidung::Normal, true);
        dok.TrageErgebnisEin(1, 0, 0, 0, RndEntscheidung::Normal, true);
        dok.TrageErgebnisEin(1, 1, 4, 1, RndEntscheidung::Normal, true);
        dok.TrageErgebnisEin(1, 2, 0, 1, RndEntscheidung::Los, false);
        dok.SetzeMaskiert(1, 3, true);
        dok.SetzeLaufend(1, 4, 1, 1);
        dok.SetzeAnstoss(0, 5, 4, 3, 2025, 21, 0);
        Trefferliste tor;
        tor.Torschuetze = L"Kane";
        tor.Minute = L"93";
        tor.Seite = 2;
        tor.StandHeim = 0;
        tor.StandGast = 1;
        dok.FuegeTorHinzu(0, 1, tor);
        // Set directly on the match, since the picture rectangle is part of the saved data.
        // Abdruck carries its X, so a rectangle lost on reading would show.
        dok.GetPartie(0, 1)->BildRechteck1 = Gdiplus::RectF(300, 200, 24, 24);
        dok.SetAktuelleRunde(1);
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        abdruck = Abdruck(dok);
    }
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(erste);
    // The file opens with its identifier: 13 characters of two bytes each and a two-byte end make
    // 28 bytes.
    ASSERT_EQ(std::memcmp(bytes.data(), kvtest::DateiText(L"Hin-Rückrunde").data(), 28), 0);
    // The original is opened anew for each name and saved under another extension. Equal bytes
    // show that neither the extension nor the reading changes what is written.
    for (const wchar_t* name : {L"kopie.kvt", L"phase.gh", L"phase.c8h"}) {
        SCOPED_TRACE(kvtest::Utf8(name));
        RndHRDok gelesen(&u);
        u.Meldungen.clear();
        ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        ASSERT_EQ(gelesen.OnSpeichernDokument(ordner.Datei(name).c_str()), 1);
        gelesen.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(ordner.Datei(name)) == bytes);
    }
    // Ein leerer Plan wird nicht gespeichert.
    RndHRDok leer(&u);
    // Saving an empty plan reports 0 and must not leave a file behind either, not even one of zero
    // length.
    EXPECT_EQ(leer.OnSpeichernDokument(ordner.Datei(L"leer.kvt").c_str()), 0);
    EXPECT_EQ(GetFileAttributesW(ordner.Datei(L"leer.kvt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Eine Datei, in der das Hinspiel die Marke der Entscheidung trägt (so schrieben frühere Stände, wenn das
// Hinspiel zuletzt eingetragen wurde) und Sieger und Zweiter vertauscht sind, öffnet, wie die Ergebnisse es
// sagen, und speichert die Bytes des Plans.
TEST(RndHRDatei, MarkeUndPlaetzeDerDateiWerdenNeuGezaehlt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"marke.kvt");
    std::string abdruck;
    {
        RndHRDok dok(&u);
        // Taking the front of the list plays the table from top to bottom, as each decision stands
        // behind the leg it waits for.
        SpieleHRPlan(dok, [](const std::vector<size_t>& v) { return v.front(); }, false);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        abdruck = Abdruck(dok);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(pfad);
    // Ein Spielsatz: Laeuft, NachEntscheidung, Fertig, NachLos, PaarungEntschieden, AnstossBekannt,
    // Maskiert, dann Zusatz, Tore und Seiten.
    const auto spiel = [](bool marke, int toreHeim, int toreGast, int heim, int gast) {
        return kvtest::ArchivBytes()
            .F(false).F(false).F(true).F(false).F(marke).F(false).F(false)
            .I(0).I(0).I(toreHeim).I(toreGast).I(heim).I(gast).b;
    };
    std::vector<unsigned char> alt = gut;
    // Moves the mark of the first pair from the return leg to the first leg; the scores 2:0 and
    // 1:1 stay. The third replacement swaps winner and runner-up, which follow the away-goal mode
    // directly; the mode is included so that the byte pattern is longer and more distinct.
    ASSERT_TRUE(kvtest::ErsetzeEinmal(alt, spiel(false, 2, 0, 0, 1), spiel(true, 2, 0, 0, 1)));
    ASSERT_TRUE(kvtest::ErsetzeEinmal(alt, spiel(true, 1, 1, 1, 0), spiel(false, 1, 1, 1, 0)));
    ASSERT_TRUE(kvtest::ErsetzeEinmal(alt, kvtest::ArchivBytes().I(RndHRDok::AuswaertsDoppelt).I(5).I(2).b,
                                      kvtest::ArchivBytes().I(RndHRDok::AuswaertsDoppelt).I(2).I(5).b));
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, alt.data(), alt.size()));
    RndHRDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_FALSE(gelesen.GetPartie(0, 0)->PaarungEntschieden);
    EXPECT_TRUE(gelesen.GetPartie(1, 0)->PaarungEntschieden);
    EXPECT_EQ(gelesen.GetSieger(), 5);
    EXPECT_EQ(gelesen.GetZweiter(), 2);
    EXPECT_EQ(Abdruck(gelesen), abdruck);
    // Without a path the plan is saved to the file it was opened from, so the comparison below
    // reads pfad again.
    ASSERT_EQ(gelesen.OnSpeichernDokument(nullptr), 1);
    gelesen.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(pfad) == gut);
}

TEST(RndHRDatei, AeltereVersionenMitUndOhneKennung) {
    kvtest::TempOrdner ordner;
    for (int v = 0; v <= 5; ++v)
        for (bool kennung : {true, false}) {
            SCOPED_TRACE(std::to_string(v) + (kennung ? " mit Kennung" : " ohne Kennung"));
            kvtest::TestUmgebung u;
            const std::wstring pfad = ordner.Datei(L"alt.kvt");
            const std::vector<unsigned char> alt = AlteDatei(v, kennung);
            ASSERT_TRUE(kvtest::SchreibeDatei(pfad, alt.data(), alt.size()));
            RndHRDok dok(&u);
            ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
            // What an old version does not store is filled in on reading: 45 and 90 minutes,
            // current round 0 and no goals. From the version that has the field, the file's own
            // value must come through, here 30 and 60.
            EXPECT_EQ(dok.GetHalbzeit(), v >= 5 ? 30 : 45);
            EXPECT_EQ(dok.GetSpielzeit(), v >= 5 ? 60 : 90);
            EXPECT_EQ(dok.GetAktuelleRunde(), v >= 3 ? 2 : 0);
            EXPECT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), v >= 2 ? 1 : 0);
            EXPECT_TRUE(dok.IstAuswaertstoreDoppelt());
            EXPECT_EQ(dok.GetTeilnehmer(2)->IconIndex, 5);
            // The last first-round match is a good probe: its home side 3 comes out right only if
            // all the version-dependent fields before it were read with their proper lengths.
            EXPECT_EQ(dok.GetPartie(1, 1)->Heim, 3);
            const std::string abdruck = Abdruck(dok);
            ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
            dok.OnCloseDokument();
            RndHRDok neu(&u);
            ASSERT_EQ(neu.OnOpenDokument(pfad.c_str()), 1);
            EXPECT_EQ(Abdruck(neu), abdruck);
        }
}

TEST(RndHRDatei, FremdeUndBeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"fremd.kvt");
    std::vector<unsigned char> spaeter = AlteDatei(5, true);
    // The identifier takes 28 bytes. The digit is character 18 of the version text, and at two
    // bytes each that is offset 36. Overwriting the low byte turns 5 into 6, one above the newest
    // version the writer of AlteDatei produces.
    spaeter[28 + 36] = '6'; // "Version 04.00.07.06"
    const struct {
        const char* name;
        std::vector<unsigned char> daten;
        const wchar_t* titel;
    } faelle[] = {{"Runden", kvtest::DateiText(L"Version 2.0.10"), L"Falsche Version"},
                  {"04.00.07.06", spaeter, L"Falsche Version"},
                  {"andere kvt-Art", kvtest::DateiText(L"Eishockey"), L"Falsche Version"},
                  {"nur die Kennung", kvtest::DateiText(L"Hin-Rückrunde"), L"Datei beschädigt"},
                  {"leer", {}, L"Datei beschädigt"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, f.daten.data(), f.daten.size()));
        kvtest::TestUmgebung u;
        RndHRDok dok(&u);
        // The document already holds a plan when the foreign file is opened. The refusal must
        // leave that plan as it was, so reading may not overwrite it before the file has proved
        // good.
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4)));
        const std::string vorher = Abdruck(dok);
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), f.titel);
        EXPECT_EQ(Abdruck(dok), vorher);
    }

    kvtest::TestUmgebung u;
    {
        RndHRDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4, 11)));
        Benenne(dok);
        dok.TrageErgebnisEin(0, 0, 2, 1, RndEntscheidung::Normal, true);
        dok.TrageErgebnisEin(1, 0, 1, 0, RndEntscheidung::Normal, true);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    // Strings take two bytes per character plus two for the end: 28 for the identifier, 40 for the
    // 19 characters of the version, 2 for an empty path, so the numbers start at byte 70. The two
    // ASSERTs below stop the test if the layout has moved.
    const size_t zahlen = 28 + 40 + 2; // Kennung, Version, leerer Ligapfad
    ASSERT_EQ(gut[zahlen], 3);
    ASSERT_EQ(gut[zahlen + 8], 4);
    // From byte 70 come nine numbers (36), "Cup" (8), two empty texts (4) and three numbers (12),
    // which leads to 130. Each of the four participants adds an icon number, an empty text and a
    // two-letter name, 12 bytes, so the first entry starts at 178.
    size_t eintrag = zahlen + 36 + 8 + 2 + 2 + 12; // Zahlen, Titel "Cup", zwei leere Kürzel, Zeiten, Runde
    for (int n = 0; n < 4; ++n) eintrag += 4 + 2 + 6;
    ASSERT_EQ(gut[eintrag], 2);
    RndHRDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Hin/Rückrunden");
    p.KopfBytes = eintrag + 24;
    p.KippSchritt = 3;
    // The entry offsets follow the same layout. Two numbers and one flag byte put the return-leg
    // index at 9. The header ends at 55: 21 bytes of fixed fields and 34 for "Hinspiel Runde 1".
    // Within the match, seven flags and four numbers take 23 bytes, so Heim is at 23 and Gast at
    // 27. Another name for the first round would shift the last two.
    p.Zaehler = {{zahlen, 4, "Einträge"},       {zahlen + 4, 4, "Runden"},       {zahlen + 8, 4, "Teilnehmer"},
                 {zahlen + 28, 4, "Sieger"},    {eintrag, 4, "Spiele"},          {eintrag + 9, 4, "Rückspiel"},
                 {eintrag + 55 + 23, 4, "Heim"}, {eintrag + 55 + 27, 4, "Gast"}};
    // A changed file may be accepted, but then the sides must stay within -1 and the participant
    // count, because they are used as indices into the participant list.
    p.PruefeStimmig = [&] {
        for (int e = 0; e < ziel.GetAnzahlRunden(); ++e)
            for (const RndHRPartie& q : ziel.GetRunde(e)->Partien) {
                EXPECT_GE(q.Heim, -1);
                EXPECT_LT(q.Heim, ziel.GetAnzahlTeilnehmer());
            }
    };
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    // There is one truncation for each length shorter than the file. More than ten further
    // refusals must come from altered bytes, and at least one altered file must be accepted, so a
    // reader that refuses everything fails here as well.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 10);
    EXPECT_GT(bilanz.Angenommen, 0);
}

// Was der Ergebnisdialog und die Teilnehmerwahl nicht annehmen, nimmt auch das Dokument nicht: jede Ablehnung
// meldet sich, und der Plan bleibt, wie er war.
TEST(RndHREingabe, RegelnVerweigern) {
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(8)));
    Benenne(dok);
    // Each function returns true when the document accepted the input, so false is the wanted
    // result throughout. The same score limit is tried on a finished and on a running match.
    const struct {
        const char* name;
        std::function<bool()> tue;
    } faelle[] = {
        {"Stand über 999", [&] { return dok.TrageErgebnisEin(0, 0, 1000, 0, RndEntscheidung::Normal, true) !=
                                        RndHRDok::Abgelehnt; }},
        {"Stand negativ", [&] { return dok.TrageErgebnisEin(0, 1, -2, 0, RndEntscheidung::Normal, true) !=
                                       RndHRDok::Abgelehnt; }},
        {"laufend über 999", [&] { return dok.SetzeLaufend(1, 0, 999, 1000); }},
        {"gleiche Seiten", [&] { return dok.SetzeSeite(0, 0, 2, dok.GetPartie(0, 0)->Heim); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher = Abdruck(dok);
        // Emptied for each case, so that exactly one message belongs to the refusal just made.
        u.Meldungen.clear();
        EXPECT_FALSE(f.tue());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Eingabe nicht möglich");
        EXPECT_EQ(Abdruck(dok), vorher);
    }
    // 999 geht noch; ein zu langer Name wird gekürzt und findet seine Spiele.
    EXPECT_EQ(dok.TrageErgebnisEin(0, 0, 999, 0, RndEntscheidung::Normal, true), RndHRDok::Offen);
    const std::wstring lang(40, L'y');
    ASSERT_TRUE(dok.BenenneTeilnehmer(0, lang.c_str()));
    EXPECT_EQ(dok.GetTeilnehmerName(0).getCount(), 32u);
    // Searching does not shorten the text it is given. The 40 characters therefore miss the stored
    // 32, and only the shortened form finds participant 0.
    EXPECT_EQ(dok.FindeTeilnehmer(lang.c_str()), -1);
    EXPECT_EQ(dok.FindeTeilnehmer(lang.substr(0, 32).c_str()), 0);
}

// Ein Rückspiel, das sein Hinspiel nicht spiegelt (ein älterer Abgleich schrieb so), öffnet, wie es steht.
TEST(RndHRDatei, UngespiegeltesRueckspielOeffnetWieEsSteht) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"alt.kvt");
    std::string abdruck;
    {
        RndHRDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(8)));
        Benenne(dok);
        ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 2, 0, RndEntscheidung::Normal, true), RndHRDok::Offen);
        RndHRPartie* hin = dok.GetPartie(0, 0);
        // Written straight into the matches, past SetzeSeite, which would have mirrored the
        // change. The first legs are now 2-1 and 0-3 while the return legs remain 1-0 and 3-2, and
        // the result in (1, 0) is kept.
        std::swap(hin->Heim, dok.GetPartie(0, 1)->Heim);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        abdruck = Abdruck(dok);
    }
    RndHRDok gelesen(&u);
    u.Meldungen.clear();
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(Abdruck(gelesen), abdruck);
}

// Ein offener Plan für acht mit den Teilnehmern T0 bis T7, gespeichert unter pfad: die Datei der Zustände
// aller Wege.
std::vector<unsigned char> WegeDatei(kvtest::TestUmgebung& u, const std::wstring& pfad) {
    {
        RndHRDok dok(&u);
        // EXPECT instead of ASSERT, because a fatal assertion needs a function that returns void
        // and this one returns the bytes.
        EXPECT_TRUE(dok.ErstelleNeu(Einstellungen(8)));
        Benenne(dok);
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    return kvtest::LeseDatei(pfad);
}

using Bytes = std::vector<unsigned char>;
using Patches = std::vector<std::pair<Bytes, Bytes>>;

// Laeuft, NachEntscheidung, Fertig, NachLos, PaarungEntschieden, AnstossBekannt, Maskiert, Zusatz, Tore,
// Seiten.
Bytes Spiel(bool laeuft, bool fertig, int toreHeim, int toreGast, int heim, int gast, bool marke = false) {
    // clang-format off
    return kvtest::ArchivBytes()
        .F(laeuft).F(false).F(fertig).F(false).F(marke).F(false).F(false)
        .I(0).I(0).I(toreHeim).I(toreGast).I(heim).I(gast).b;
    // clang-format on
}
// Das erste Hinspiel T0 - T1, sein Rückspiel T1 - T0, das zweite Hinspiel T2 - T3.
const Bytes Hin0 = Spiel(false, false, 0, 0, 0, 1), Rueck0 = Spiel(false, false, 0, 0, 1, 0),
            Hin1 = Spiel(false, false, 0, 0, 2, 3);
// The patches swap whole match records that must be found byte for byte in the file of WegeDatei.
// They are built from Hin0, Rueck0 and Hin1, so they have to stay below them: constants in one
// source file are initialised from top to bottom.
const Patches T0GegenT0 = {{Hin0, Spiel(false, false, 0, 0, 0, 0)}};
// T0 collects 1000 at home and 999 as guest against 0, so it still wins the pairing. The mark sits
// on the return leg, where reading would place it; otherwise the saved bytes would differ.
const Patches StandUeber999 = {{Hin0, Spiel(false, true, 1000, 0, 0, 1)},
                               {Rueck0, Spiel(false, true, 0, 999, 1, 0, true)}};
const Patches FertigUndLaufend = {{Hin0, Spiel(false, true, 2, 0, 0, 1)},
                                  {Rueck0, Spiel(true, true, 0, 1, 1, 0, true)}};
// Only the first legs change, to 0-2 and 1-3. The return legs keep 1-0 and 3-2, so entry 1 no
// longer mirrors entry 0.
const Patches Ungespiegelt = {{Hin0, Spiel(false, false, 0, 0, 0, 2)},
                              {Hin1, Spiel(false, false, 0, 0, 1, 3)}};

// Zustände, die ein Weg des Programms schreibt, obwohl keine Eingabe sie annimmt (gepatchte Spielsätze eines
// offenen Plans für acht): jeder öffnet, zählt die Tore als Zahlen (Summen laufen über wie 32-Bit-Summen),
// wird Byte für Byte so gespeichert und bleibt es nach erneutem Öffnen.
TEST(RndHRDatei, ZustaendeAllerWegeOeffnenWieSieStehen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"wege.kvt");
    const std::vector<unsigned char> gut = WegeDatei(u, pfad);
    // In the overflow case T0 has INT_MAX + 0 from the first leg and 1 from the return leg, which
    // wraps to the lowest 32-bit value. T1 with 0 goals is then ahead, hence winner 1. The cases
    // with -1 have an open return leg or an empty side, so there is no winner to name.
    const struct {
        const char* name; // der Zustand und der Weg, der ihn schreibt
        Patches patches;
        int sieger; // wer die erste Paarung gewann, -1: niemand
    } faelle[] = {
        {"T0 gegen T0 (Rundenimport)", T0GegenT0, -1},
        {"Stand über 999 (Ergebnisdialog \"+\")", StandUeber999, 0},
        {"Stand negativ (Ergebnisimport)", {{Hin0, Spiel(false, true, 0, -1, 0, 1)}}, -1},
        {"32-Bit-Summe läuft über (Ergebnisimport)",
         {{Hin0, Spiel(false, true, INT_MAX, 0, 0, 1)}, {Rueck0, Spiel(false, true, 0, 1, 1, 0, true)}},
         1},
        {"fertig und laufend (Ergebnisdialog)", FertigUndLaufend, 0},
        {"Ergebnis mit leerer Seite (Check Runden)", {{Hin0, Spiel(false, true, 2, 1, 0, -1)}}, -1},
        {"Hinspiele neu besetzt, Rückspiele wie zuvor (Check Runden)", Ungespiegelt, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> daten = gut;
        for (const auto& [alt, neu] : f.patches) ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, alt, neu));
        kvtest::ErwarteOffenUndGleich<RndHRDok>(daten, pfad, u, false, [&f](RndHRDok& dok) {
            EXPECT_EQ(dok.PaarungsSieger(0, 0), f.sieger);
            EXPECT_EQ(dok.GetPartie(1, 0)->Heim, 1) << "das Rückspiel bleibt, wie es stand";
            EXPECT_EQ(dok.GetPartie(1, 0)->Gast, 0);
        });
    }
}

// Ein Zustand, den ein Weg schreibt, sperrt keine Operation, die etwas anderes ändert: jede prüft nur, was
// sie schreibt. Je Zustand aus der Liste der Datei und je Operation: gebucht, gespeichert, wieder geöffnet
// gleich. (Früher prüfte "Import Runde" den ganzen neuen Plan und lehnte bei einem ungespiegelten Rückspiel
// ohne ein Wort ab.)
TEST(RndHREingabe, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"wege.kvt");
    const std::vector<unsigned char> gut = WegeDatei(u, pfad);
    const std::wstring runde3 = ordner.Datei(L"runde3.csv"), teilnehmer = ordner.Datei(L"teilnehmer.csv"),
                       ergebnisse = ordner.Datei(L"ergebnisse.csv");
    // The third entry is the first leg of round 2, counted from 1, so its index is 2. Each text
    // starts with the byte order mark as a hex escape: a text beginning with a digit or a letter
    // from A to F right after it would be swallowed into the escape.
    ASSERT_TRUE(kvtest::SchreibeUtf16(
        runde3, L"\xFEFFRunde,3\r\n1.5.2026, 18:00, T4, T6\r\n2.5.2026, 18:00, T5, T7\r\n"));
    // The last name is Gotha instead of T7, so the import has something to change.
    ASSERT_TRUE(kvtest::SchreibeUtf16(teilnehmer, L"\xFEFFRundenteilnehmer,8\r\nT0\r\nT1\r\nT2\r\nT3\r\n"
                                                  L"T4\r\nT5\r\nT6\r\nGotha\r\n"));
    ASSERT_TRUE(kvtest::SchreibeUtf16(ergebnisse, L"\xFEFFT4,T5,2:0,0\r\n"));
    const std::vector<std::pair<const char*, Patches>> zustaende = {
        {"T0 gegen T0", T0GegenT0},
        {"Stand über 999", StandUeber999},
        {"fertig und laufend", FertigUndLaufend},
        {"Rückspiel spiegelt sein Hinspiel nicht", Ungespiegelt},
    };
    // Each operation returns true when it was booked. The two that enter results use the matches
    // of T4 to T7, which the patched states leave untouched, so a refusal could only come from a
    // check that looks beyond what is being written.
    const std::vector<std::pair<const char*, std::function<bool(RndHRDok&)>>> operationen = {
        {"Import Runde 3", [&](RndHRDok& d) { return d.ImportiereRunde(runde3.c_str()); }},
        {"Import Teilnehmer",
         [&](RndHRDok& d) {
             // The import asks before it replaces the participants. The answer is laid out afresh
             // on each call, since the operation runs once for each state.
             u.Antworten = {IDYES};
             return d.ImportiereTeilnehmer(teilnehmer.c_str());
         }},
        {"Ergebnis anderswo (Import)",
         [&](RndHRDok& d) { return d.ImportiereErgebnisse(ergebnisse.c_str()); }},
        {"Ergebnis anderswo (Dialog)",
         [](RndHRDok& d) {
             return d.TrageErgebnisEin(0, 3, 1, 0, RndEntscheidung::Normal, true) == RndHRDok::Offen;
         }},
        {"Auswärtstore doppelt",
         [](RndHRDok& d) {
             // Toggles instead of setting a fixed value, so there is a real change whatever mode
             // the opened file has.
             d.SetAuswaertstoreDoppelt(!d.IstAuswaertstoreDoppelt());
             return true;
         }},
    };
    kvtest::ErwarteGebuchtAufJedemZustand<RndHRDok>(gut, pfad, u, zustaende, operationen,
                                                [](const RndHRDok& d) { return Abdruck(d); });
    // Gebucht ist, was die Datei nennt: Runde 3 (Eintrag 3) bekommt ihre Paare, das Rückspiel gespiegelt.
    std::vector<unsigned char> daten = gut;
    for (const auto& [alt, neu] : Ungespiegelt)
        ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, alt, neu));
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, daten.data(), daten.size()));
    RndHRDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
    ASSERT_TRUE(dok.ImportiereRunde(runde3.c_str()));
    // The second line of the file pairs T5 with T7, so match 1 of entry 2 gets 5 at home and its
    // return leg gets 5 as guest. Only this pair of entries is mirrored; the return leg in entry 1
    // is not brought into line.
    EXPECT_EQ(dok.GetPartie(2, 1)->Heim, 5);
    EXPECT_EQ(dok.GetPartie(3, 1)->Gast, 5);
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim, 1) << "das ungespiegelte Rückspiel bleibt";
}

// Ein Textplan mit zwei Teilnehmern hat nur das Endspiel, seine zwei Spiele leer: die Datei öffnet und
// bleibt.
TEST(RndHRDatei, ZweiTeilnehmerNurDasEndspiel) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    kvtest::ArchivBytes d;
    // ErstelleNeu refuses a field of two, so this plan can only come from a file and is put
    // together here byte by byte in the newest layout.
    d.S(L"Hin-Rückrunde").S(L"Version 04.00.07.05").S(L"");
    d.I(1).I(1).I(2).I(RndHRDok::Modus).I(0).I(0).I(0).I(-1).I(-1).S(L"Zwei").S(L"").S(L"").I(45).I(90).I(0);
    d.I(-1).S(L"").S(L"Aue").I(-1).S(L"").S(L"Jena");
    // The entry still states four participants and two matches although the plan has only two
    // names. Both links are -1, so there is no other leg, which is why GetPartner gives nullptr
    // below.
    d.I(2).I(4).F(true).I(-1).I(-1).I(0).S(L"Endspiel");
    for (int m = 0; m < 2; ++m)
        d.F(false).F(false).F(false).F(false).F(false).F(false).F(false).I(0).I(0).I(0).I(0).I(-1).I(-1)
            .R(0, 0, 0, 0).I(0).I(0).I(0).I(0).I(0).R(0, 0, 0, 0).R(0, 0, 0, 0).L(0);
    kvtest::ErwarteOffenUndGleich<RndHRDok>(d.b, ordner.Datei(L"zwei.kvt"), u, false, [](RndHRDok& dok) {
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 2);
        ASSERT_EQ(dok.GetAnzahlRunden(), 1);
        EXPECT_EQ(Text(dok.GetRunde(0)->Name), L"Endspiel");
        EXPECT_EQ(dok.GetRunde(0)->Partien.size(), 2u);
        EXPECT_EQ(dok.GetPartner(0, 0), nullptr);
    });
}

// Der Schreiber schreibt jeden Zustand, den ein Weg des Programms schreibt, auch wo keine Eingabe ihn
// annimmt; verweigert wird nur ein leerer Plan.
TEST(RndHRDatei, SchreiberSchreibtWasEinWegSchreibt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(8)));
    Benenne(dok);
    const std::wstring pfad = ordner.Datei(L"wege.kvt");
    const struct {
        const char* name;
        std::function<void(RndHRPartie&)> setze;
    } faelle[] = {
        {"gleiche Seiten", [](RndHRPartie& p) { p.Gast = p.Heim; }},
        {"Stand", [](RndHRPartie& p) { p.ToreHeim = -1; }},
        {"fertig und laufend", [](RndHRPartie& p) { p.Fertig = p.Laeuft = true; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // p refers to the match inside dok and is used again after OnCloseDokument to restore the
        // old values. The test thus relies on the plan staying in memory when the document is
        // closed.
        RndHRPartie& p = *dok.GetPartie(1, 2);
        const RndHRPartie vorher = p;
        // The state is written past all input checks, directly into return leg 5-4. Reading has to
        // take it back unchanged too, so a check added to either the writer or the reader would
        // fail here.
        f.setze(p);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        const std::string abdruck = Abdruck(dok);
        dok.OnCloseDokument();
        RndHRDok gelesen(&u);
        ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        p = vorher;
    }
}

} // namespace
