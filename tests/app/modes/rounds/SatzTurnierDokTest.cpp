// Satzrunden: Formen und Rundennamen, die Satzregel (welcher Satz ins Spiel kommt, Wiederöffnen),
// Best-of je Runde, Anmeldung und Umbenennen, die Trefferprüfung und die Datei ".stz" mit beschädigten
// Dateien und gescheitertem Speichern.
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/shell/records/EingabeRegeln.h"

#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using kvtest::Text;

// Builds the settings the tests create a plan from: best-of 5 and no return round unless the
// caller asks otherwise. The slash in the title matters: the failed-save test expects the file
// name suggestion to turn it into a hyphen, and the damage test computes byte offsets from the
// length of this same title. Change the title here and both have to follow.
ModusEinstellungen Einstellungen(int n, int bestOf = 5, bool rueck = false) {
    ModusEinstellungen e;
    e.Modus = SatzTurnierDok::Modus;
    e.FeldGroesse = n;
    e.SatzBestOf = bestOf;
    e.Rueckrunde = rueck;
    e.Titel = L"Pokal 2025/26";
    return e;
}

// Turns the document into one text so that a test can compare the state before and after a call
// with a single string. Not everything is in it: of a rectangle only Y is printed, of the goals
// only their number, and marks such as Penalty or TrefferOffen are left out. The change status is
// missing too, which is why the tests check GetAenderungsStatus separately.
std::string Abdruck(const SatzTurnierDok& dok) {
    std::ostringstream s;
    // The stream is narrow, so each wide text goes through UTF-8. Umlauts survive that way and a
    // difference in them shows up in the comparison.
    auto w = [](const KvStringW& t) { return kvtest::Utf8(Text(t)); };
    s << w(dok.GetTitel()) << '|' << w(dok.GetLigaPfad()) << '|' << dok.GetModus() << '|'
      << dok.GetAnzahlTeilnehmer() << '|' << dok.GetBestOf() << '|' << dok.GetAktuelleRunde() << '|'
      << dok.GetZeichenBreite() << 'x' << dok.GetZeichenHoehe() << '\n';
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
        const SatzTurnierRunde* runde = dok.GetRunde(r);
        s << w(runde->Name) << ' ' << runde->RundenIndex << ' ' << runde->AnzahlPartien << '\n';
        for (const SatzRundenPartie& p : runde->Partien) {
            s << w(p.Heim) << '-' << w(p.Gast) << ' ' << p.BestOf << ' ' << p.SaetzeHeim << ':' << p.SaetzeGast
              << ' ' << p.AnstossBekannt << p.Anstoss.tm_mday << '.' << p.Anstoss.tm_mon << '.'
              << p.Anstoss.tm_year << ' ' << p.Anstoss.tm_hour << ':' << p.Anstoss.tm_min << " [" << p.Rechteck.Y
              << ']';
            // Goes over every set slot, including those not in play, so points or a box left
            // behind in a closed set also count as a difference.
            for (long long i = 0; i < p.Saetze.GetAnzahlElemente(); ++i) {
                const SatzPartien& z = p.Saetze[i];
                s << " (" << z.Aktiv << z.SatzFertig << z.SatzLaeuft << z.Overtime << ' ' << z.PunkteHeim << ':'
                  << z.PunkteGast << ' ' << z.SatzBox.Y << ' ' << z.Treffer.GetAnzahlElemente() << ')';
            }
            s << '\n';
        }
    }
    // The participants are printed in list order, so a changed order of registration is a
    // difference as well, not only a changed name or logo.
    for (const RndTln& t : dok.GetTeilnehmer()) s << w(t.Name) << '/' << w(t.ImageListe) << '/' << t.IconIndex << ';';
    return s.str();
}

// Die Namen, gewonnenen Sätze und aktiven Sätze der ersten Paarung von Runde r als Text.
std::string Saetze(const SatzTurnierDok& dok, int r = 0, int m = 0) {
    // The text is the sets won, home first, then one letter per set slot: F for finished, a for in
    // play, - for not in play. "2:1 FFFa-" is a best-of 5 with three finished sets and the fourth
    // open. A running set also shows as a, so tests that care about it check SatzLaeuft
    // themselves. The pairing is used without a null check: the round and pairing must exist.
    const SatzRundenPartie* p = dok.GetPartie(r, m);
    std::string s = std::to_string(p->SaetzeHeim) + ":" + std::to_string(p->SaetzeGast) + " ";
    for (long long i = 0; i < p->Saetze.GetAnzahlElemente(); ++i)
        s += p->Saetze[i].SatzFertig ? 'F' : p->Saetze[i].Aktiv ? 'a' : '-';
    return s;
}

// Ein Plan für acht, Best-of 5, mit zwei Paarungen besetzt.
void Baue(SatzTurnierDok& dok, int n = 8, int bestOf = 5, bool rueck = false) {
    // An ASSERT in a helper leaves only the helper, not the test that called it. If the plan can't
    // be created, the test goes on with an empty document and its own assertions have to catch
    // that.
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(n, bestOf, rueck)));
    const wchar_t* namen[] = {L"Jena", L"Aue", L"Ulm", L"Kiel"};
    // i / 2 gives the pairing and 1 + i % 2 the side, 1 for home and 2 for away: Jena - Aue
    // becomes pairing 0, Ulm - Kiel pairing 1. With eight participants pairings 2 and 3 stay
    // without names, and other tests rely on that.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(dok.AddTeilnehmer(namen[i]));
        ASSERT_TRUE(dok.SetzePlatz(0, i / 2, 1 + i % 2, namen[i]));
    }
}

// Ein angespielter Plan: Sätze fertig und laufend, Anstoß, Logo, Kästen, eine spätere Runde.
void Fuelle(SatzTurnierDok& dok) {
    // Starts from the plan of Baue and leaves Jena - Aue at 1:1 with the third set running at 4:3.
    // The damage test calls this a second time to learn the lengths of the stored names, so it has
    // to give the same participants on each call.
    Baue(dok);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 1, 9, 11), SatzTurnierDok::Eingetragen);
    ASSERT_TRUE(dok.SetzeSatzLaufend(0, 0, 2, 4, 3));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 1, 21, 3, 2025, 20, 30));
    ASSERT_TRUE(dok.SetzeLogo(L"Aue", L"3. Liga", 7));
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Jena"));
    // The layout comes after the sets and kick-offs are entered, because pairings are placed in
    // order of kick-off and their height holds the sets in play. The boxes are part of both the
    // fingerprint and the saved file.
    dok.LegeAus(1000);
    // Round 1 instead of the first one, so that a current round lost while saving or reading would
    // be noticed.
    dok.SetAktuelleRunde(1);
}

// ============================================================================================ Plan

TEST(SatzPlan, FormenUndRundennamen) {
    struct Fall {
        int n;
        bool rueck;
        std::vector<int> partien;
        std::vector<std::wstring> namen;
    };
    // Without a return round the pairings halve from round to round, except for 48 and 96. With
    // 48, the first 16 pairings seat 32, and their 16 winners meet the 16 remaining participants,
    // so the second round again has 16 pairings. With a return round each round appears twice,
    // except the final: 16 participants give 8, 8, 4, 4, 2, 2, 1.
    const Fall faelle[] = {
        {16, false, {8, 4, 2, 1}, {L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}},
        {32, false, {16, 8, 4, 2, 1}, {L"Runde 1", L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}},
        {48, false, {16, 16, 8, 4, 2, 1},
         {L"Runde 1", L"Runde 2", L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}},
        {96, false, {32, 32, 16, 8, 4, 2, 1}, {}},
        {4, false, {2, 1}, {L"Halbfinale", L"Finale"}},
        {16, true, {8, 8, 4, 4, 2, 2, 1},
         {L"Achtelfinale Hinrunde", L"Achtelfinale Rückrunde", L"Viertelfinale Hinrunde",
          L"Viertelfinale Rückrunde", L"Halbfinale Hinrunde", L"Halbfinale Rückrunde", L"Finale"}},
        {32, true, {16, 16, 8, 8, 4, 4, 2, 2, 1}, {L"Hinrunde 1", L"Rückrunde 1", L"Achtelfinale Hinrunde"}},
        {128, true, {64, 64, 32, 32, 16, 16, 8, 8, 4, 4, 2, 2, 1}, {L"Hinrunde 1", L"Rückrunde 1", L"Hinrunde 2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + (f.rueck ? " mit Rückrunde" : ""));
        kvtest::TestUmgebung u;
        SatzTurnierDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(f.n, 5, f.rueck)));
        EXPECT_TRUE(u.Meldungen.empty());
        // A newly created plan already counts as changed. Tests that want to prove that a call
        // changes nothing must therefore set the status to 0 after building the plan.
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(dok.GetMitRueckrunde(), f.rueck);
        // This has to be an ASSERT: the loop below uses the round number as an index into the
        // expected pairings, and a plan with more rounds than expected would read past their end.
        ASSERT_EQ(dok.GetAnzahlRunden(), static_cast<int>(f.partien.size()));
        for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
            EXPECT_EQ(dok.GetAnzahlPartien(r), f.partien[static_cast<size_t>(r)]) << r;
            EXPECT_EQ(dok.GetRunde(r)->AnzahlPartien, f.partien[static_cast<size_t>(r)]);
            EXPECT_EQ(dok.GetRunde(r)->RundenIndex, r);
            // The list of names may be shorter than the number of rounds. Only the names given are
            // compared, so the case of 96 checks no name and the case of 128 the first three.
            if (static_cast<size_t>(r) < f.namen.size()) {
                EXPECT_EQ(Text(dok.GetRunde(r)->Name), f.namen[static_cast<size_t>(r)]);
            }
        }
        // Three sets are in play from the start because a best-of 5 can't be decided in fewer.
        // Sets 4 and 5 open only when the score calls for them.
        EXPECT_EQ(Saetze(dok), "0:0 aaa--");
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// A refused ErstelleNeu must not have touched the existing plan. The test therefore fills a plan
// first, takes its fingerprint and compares it after the refusal.
TEST(SatzPlan, AbgelehnteEinstellungenLassenDenPlan) {
    struct Fall {
        int n, bestOf;
        bool rueck;
        const wchar_t* meldung;
    };
    // Only the return round with 48 or 96 participants is refused with a message. The sizes 12 and
    // 2 and the best-of values 4 and 43 are refused silently, marked by nullptr. 4 is even; 43 is
    // odd, so it's the size of the number that rules it out.
    const Fall faelle[] = {{48, 5, true, L"Mit Rückrunde keine 48 oder 96 Teilnehmer möglich"},
                           {96, 3, true, L"Mit Rückrunde keine 48 oder 96 Teilnehmer möglich"},
                           {12, 5, false, nullptr},
                           {2, 5, false, nullptr},
                           {8, 4, false, nullptr},
                           {8, 43, false, nullptr}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        kvtest::TestUmgebung u;
        SatzTurnierDok dok(&u);
        Baue(dok);
        const std::string vorher = Abdruck(dok);
        // Building the plan has set the status to 1. Only after this reset does a 0 at the end
        // prove that the refused call left it alone.
        dok.SetAenderungsStatus(0);
        EXPECT_FALSE(dok.ErstelleNeu(Einstellungen(f.n, f.bestOf, f.rueck)));
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        if (f.meldung) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].text, f.meldung);
            EXPECT_EQ(u.Meldungen[0].titel, L"Nicht möglich");
        } else {
            EXPECT_TRUE(u.Meldungen.empty());
        }
    }
}

// ============================================================================================ Sätze

TEST(SatzRegel, WelcherSatzInsSpielKommt) {
    struct Fall {
        int bestOf;
        std::vector<std::pair<int, int>> saetze; // Punkte der Reihe nach
        const char* danach;
    };
    // A best-of 5 takes three won sets, a best-of 3 takes two. In the first case, 11:5, 9:11 and
    // 11:7 make it 2:1; nobody has three yet, so set 4 opens while set 5 stays closed. At 3:0 the
    // pairing is decided and sets 4 and 5 never come into play, which leaves the two hyphens in
    // "3:0 FFF--".
    const Fall faelle[] = {
        {5, {{11, 5}, {9, 11}, {11, 7}}, "2:1 FFFa-"},        // 2:1 öffnet Satz 4
        {5, {{11, 5}, {9, 11}, {11, 7}, {5, 11}}, "2:2 FFFFa"}, // 2:2 öffnet Satz 5
        {5, {{11, 5}, {11, 9}, {11, 7}}, "3:0 FFF--"},        // 3:0 keiner mehr
        {5, {{5, 11}, {11, 9}, {7, 11}, {3, 11}}, "1:3 FFFF-"},
        {5, {{11, 5}, {9, 11}, {11, 7}, {5, 11}, {11, 2}}, "3:2 FFFFF"},
        {3, {{11, 5}, {9, 11}}, "1:1 FFa"}, // Best-of 3 bei 1:1: Satz 3
        {3, {{11, 5}, {11, 9}}, "2:0 FF-"},
        {1, {{21, 19}}, "1:0 F"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.danach);
        kvtest::TestUmgebung u;
        SatzTurnierDok dok(&u);
        Baue(dok, 8, f.bestOf);
        // The sets go in from first to last because a later one is refused until the earlier
        // results have brought it into play. The ASSERT stops at the first refusal; otherwise only
        // the final text would differ, with no hint which set it was.
        for (size_t s = 0; s < f.saetze.size(); ++s)
            ASSERT_EQ(dok.TrageSatzEin(0, 0, static_cast<int>(s), f.saetze[s].first, f.saetze[s].second),
                      SatzTurnierDok::Eingetragen);
        EXPECT_EQ(Saetze(dok), f.danach);
    }
    // Ein Satz ohne Sieger (auch für einen fertigen Satz), ein Satz außerhalb des Spiels, ein fertiger Satz
    // mit denselben Punkten und eine leere Seite ändern nichts.
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    Baue(dok);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
    dok.SetAenderungsStatus(0);
    const std::string vorher = Abdruck(dok);
    EXPECT_EQ(dok.TrageSatzEin(0, 0, 1, 7, 7), SatzTurnierDok::Unentschieden);
    // At 1:0 only the first three sets are in play, so index 3, the fourth set, is refused
    // although its points are valid.
    EXPECT_EQ(dok.TrageSatzEin(0, 0, 3, 11, 7), SatzTurnierDok::Abgelehnt);
    EXPECT_EQ(dok.TrageSatzEin(0, 0, 0, 6, 6), SatzTurnierDok::Unentschieden);
    // Entering the same points again is reported as entered, yet the fingerprint and the change
    // status below stay as they were. A caller can't tell from the return value whether anything
    // changed.
    EXPECT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
    EXPECT_EQ(dok.TrageSatzEin(0, 2, 0, 11, 7), SatzTurnierDok::Abgelehnt) << "Paarung ohne Namen";
    // A best-of 5 has the set indices 0 to 4. An index beyond them is refused rather than used to
    // access the list.
    EXPECT_EQ(dok.TrageSatzEin(0, 0, 9, 11, 7), SatzTurnierDok::Abgelehnt);
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    // Andere Punkte für den fertigen Satz tragen ihn neu ein.
    EXPECT_EQ(dok.TrageSatzEin(0, 0, 0, 5, 11), SatzTurnierDok::Eingetragen);
    // The win moves from home to away instead of being added: 1:0 becomes 0:1. The old result of
    // the set must not stay in the count.
    EXPECT_EQ(dok.GetPartie(0, 0)->SaetzeGast, 1);
    EXPECT_EQ(dok.GetPartie(0, 0)->SaetzeHeim, 0);
    EXPECT_TRUE(SatzTurnierDok::IstFertig(*dok.GetPartie(1, 0)) == false);
}

TEST(SatzRegel, WiederoeffnenZaehltNeu) {
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    Baue(dok);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 1, 11, 9), SatzTurnierDok::Eingetragen);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 2, 7, 11), SatzTurnierDok::Eingetragen);
    ASSERT_EQ(Saetze(dok), "2:1 FFFa-");
    dok.SetAenderungsStatus(0);
    // Resets everything from set index 1 onwards: sets 2 and 3 lose their points and are open
    // again, while set 1 keeps its 11:5. From 2:1 only 1:0 remains, and set 4, which was open only
    // because of the 2:1, drops out of play again.
    ASSERT_TRUE(dok.ZaehleSaetze(0, 0, 1));
    EXPECT_EQ(Saetze(dok), "1:0 Faa--");
    const SatzRundenPartie* p = dok.GetPartie(0, 0);
    EXPECT_EQ(p->Saetze[1].PunkteHeim + p->Saetze[1].PunkteGast + p->Saetze[2].PunkteHeim, 0);
    EXPECT_EQ(p->Saetze[0].PunkteHeim, 11) << "der Satz davor zählt weiter";
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Ändern eines fertigen Satzes: seine Punkte bleiben stehen, er zählt nicht mehr; "Offen" und "läuft"
    // öffnen einen fertigen Satz ebenso.
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 1, 11, 9), SatzTurnierDok::Eingetragen);
    // Unlike ZaehleSaetze, OeffneSatz keeps the points. The set no longer counts, but the old 11:9
    // is still there for whoever edits it.
    ASSERT_TRUE(dok.OeffneSatz(0, 0, 1));
    EXPECT_EQ(Saetze(dok), "1:0 Faa--");
    EXPECT_EQ(dok.GetPartie(0, 0)->Saetze[1].PunkteHeim, 11);
    // The set has to be finished again first, as otherwise the next call would meet an open set
    // and show nothing about reopening.
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 1, 11, 9), SatzTurnierDok::Eingetragen);
    // 4:4 is accepted here, while TrageSatzEin refuses a tie. Only a set that is being finished
    // needs a winner; an open or running one doesn't.
    ASSERT_TRUE(dok.SetzeSatzOffen(0, 0, 1, 4, 4));
    EXPECT_EQ(Saetze(dok), "1:0 Faa--");
    EXPECT_EQ(dok.GetPartie(0, 0)->Saetze[1].PunkteGast, 4);
    ASSERT_TRUE(dok.SetzeSatzLaufend(0, 0, 1, 6, 4));
    EXPECT_TRUE(dok.GetPartie(0, 0)->Saetze[1].SatzLaeuft);
    EXPECT_TRUE(SatzTurnierDok::Laeuft(*dok.GetPartie(0, 0)));
    // Index 5 is one past the last of five sets and must be reported as a failure.
    EXPECT_FALSE(dok.ZaehleSaetze(0, 0, 5));
}

TEST(SatzRegel, BestOfJeRunde) {
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    Fuelle(dok);
    // The final gets a name and, in the next line, a kick-off, so that there's something to lose
    // when its best-of changes. Both have to survive the change further down.
    ASSERT_TRUE(dok.SetzePlatz(2, 0, 2, L"Ulm"));
    ASSERT_TRUE(dok.SetzeAnstoss(2, 0, 1, 5, 2026, 18, 0));
    dok.SetAenderungsStatus(0);
    const std::string vorher = Abdruck(dok);
    for (int b : {4, 43, 0, -1}) {
        // Emptied on each pass, so that the ASSERT below counts the message of this value alone:
        // each refusal has to give exactly one.
        u.Meldungen.clear();
        EXPECT_FALSE(dok.SetBestOfRunde(2, b)) << b;
        ASSERT_EQ(u.Meldungen.size(), 1u) << b;
        // The expected wording comes from the same rule function the program offers for this
        // range, called with the refused value. A reworded rule doesn't break the test, but a
        // message about another rule does.
        EXPECT_NE(u.Meldungen[0].text.find(kvtest::Text(eingaberegeln::BestOf(b, 1, SatzTurnierDok::MaxBestOf))),
                  std::wstring::npos)
            << b;
    }
    // A plan for eight has the rounds 0, 1 and 2. Round 3 doesn't exist, so even the valid best-of
    // 3 is refused.
    EXPECT_FALSE(dok.SetBestOfRunde(3, 3));
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);

    ASSERT_TRUE(dok.SetBestOfRunde(2, 3));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(dok.GetBestOf(), 5) << "nur Runde 0 ändert das Best-of des Plans";
    const SatzRundenPartie* p = dok.GetPartie(2, 0);
    EXPECT_EQ(p->BestOf, 3);
    // A best-of 3 needs two wins, so two of its three sets are in play from the start. The set
    // list has been rebuilt to the new length.
    EXPECT_EQ(Saetze(dok, 2), "0:0 aa-");
    EXPECT_EQ(Text(p->Gast), L"Ulm");
    EXPECT_TRUE(p->AnstossBekannt);
    // tm_year holds the calendar year itself, not the years since 1900 as the C library defines
    // it. Converting is necessary before such a value goes to a function like mktime.
    EXPECT_EQ(p->Anstoss.tm_year, 2026);

    // Round 0 is special: it also changes the best-of of the whole plan, as the next line checks.
    // Best-of 7 needs four wins, hence four open sets. The 1:1 and the running set from Fuelle are
    // gone, but the names stay.
    ASSERT_TRUE(dok.SetBestOfRunde(0, 7));
    EXPECT_EQ(dok.GetBestOf(), 7);
    EXPECT_EQ(Saetze(dok), "0:0 aaaa---") << "Ergebnisse weg";
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Jena");
}

// ============================================================================================ Teilnehmer

TEST(SatzTeilnehmer, AnmeldenUmbenennenLoeschen) {
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    // A plan for four, so the limit on participants is reached after a few registrations.
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4, 3)));
    EXPECT_FALSE(dok.AddTeilnehmer(L""));
    // The name is cut to 32 characters, and the cut form is what counts from then on. The 35
    // characters tried next are cut to the same 32 and are refused as a duplicate.
    ASSERT_TRUE(dok.AddTeilnehmer(std::wstring(40, L'x').c_str()));
    EXPECT_EQ(dok.GetTeilnehmer()[0].Name.getCount(), 32u);
    EXPECT_FALSE(dok.AddTeilnehmer(std::wstring(35, L'x').c_str())) << "gekürzt schon angemeldet";
    ASSERT_TRUE(dok.AddTeilnehmer(L"Jena"));
    EXPECT_FALSE(dok.AddTeilnehmer(L"Jena"));
    ASSERT_TRUE(dok.AddTeilnehmer(L"Aue"));
    // Freilos takes up a place like any other name: with the long name, Jena and Aue it is the
    // fourth, which makes the plan full and Ulm one too many.
    ASSERT_TRUE(dok.AddTeilnehmer(L"Freilos"));
    // The empty name and the duplicates above were refused silently. Only the full plan reports
    // itself with a message.
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_FALSE(dok.AddTeilnehmer(L"Ulm"));
    EXPECT_EQ(u.Titel(), L"Teilnehmeranzahl zu  groß");

    EXPECT_TRUE(dok.IstTeilnehmer(L"  Jena "));
    // Freilos has been added, yet it doesn't count as a participant here. In the round check below
    // it is found without ever having been placed, and regardless of case, so the two questions
    // must not be swapped for one another.
    EXPECT_FALSE(dok.IstTeilnehmer(L"Freilos"));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(L"", 0));
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(L"freilos", 0));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(L"Jena", 0));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(L"Jena", 5));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"Jena"));
    // Jena now stands in both rounds. Without the second place the test couldn't show which rounds
    // a renaming reaches.
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 2, L"Jena"));
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(L" Jena", 0));
    EXPECT_NE(dok.FindeTeilnehmer(L"J e n a"), nullptr) << "ohne Leerzeichen verglichen";

    // Umbenennen ab Runde 1 lässt den Teilnehmer und Runde 0; ab Runde 0 benennt es alles um.
    dok.SetAenderungsStatus(0);
    EXPECT_FALSE(dok.BenenneTeilnehmerUm(L"Jena", L"Aue", 0)) << "schon angemeldet";
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    // The last argument is the first round to be renamed. Starting at 1, only the place in the
    // final becomes Gera; round 0 and the participant list keep Jena, which is why Jena can be
    // renamed once more below.
    ASSERT_TRUE(dok.BenenneTeilnehmerUm(L"Jena", L"Gera", 1));
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Jena");
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Gast), L"Gera");
    EXPECT_TRUE(dok.IstTeilnehmer(L"Jena"));
    // The logo is set only to be lost: after the renaming from round 0 the icon index is back at
    // -1, because the new name doesn't take over the logo of the old one.
    ASSERT_TRUE(dok.SetzeLogo(L"Jena", L"Liga", 3));
    ASSERT_TRUE(dok.BenenneTeilnehmerUm(L"Jena", L"Suhl", 0));
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Suhl");
    ASSERT_NE(dok.FindeTeilnehmer(L"Suhl"), nullptr);
    EXPECT_EQ(dok.FindeTeilnehmer(L"Suhl")->IconIndex, -1);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Suhl goes into the second round as well, so that the deletion has to clear a place in each
    // of the two rounds. The participant then no longer exists, and a second deletion returns
    // false.
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Suhl"));
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.LoescheTeilnehmer(L"Suhl"));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(dok.GetPartie(0, 0)->Heim.getCount(), 0u);
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 0u);
    EXPECT_FALSE(dok.IstTeilnehmer(L"Suhl"));
    EXPECT_FALSE(dok.LoescheTeilnehmer(L"Suhl"));
}

// ============================================================================================ Auslegen, Suchen

TEST(SatzFeld, TrefferpruefungUndSuche) {
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    Baue(dok);
    ASSERT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
    // The four kick-offs put pairing 1 first, then 0, 2 and 3. The order on the page thus differs
    // from the order in the list, and a hit test that mixed up position and index would fail.
    ASSERT_TRUE(dok.SetzeAnstoss(0, 0, 2, 1, 2026, 12, 0));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 1, 1, 1, 2026, 12, 0));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 2, 3, 1, 2026, 12, 0));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 3, 4, 1, 2026, 12, 0));
    dok.SetAenderungsStatus(0);
    dok.LegeAus(1000);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0) << "Auslegen ist keine Änderung";
    // Nach Anstoß: Paarung 1 zuerst (100), dann ihre drei Sätze, dann Paarung 0.
    EXPECT_EQ(dok.GetPartie(0, 1)->Rechteck.Y, 100);
    // Pairing 1 starts at 100 and takes up 170 with its three sets in play, so pairing 0 follows
    // at 270. More open sets in a pairing push down everything below it.
    EXPECT_EQ(dok.GetPartie(0, 0)->Rechteck.Y, 270);
    EXPECT_EQ(dok.GetZeichenBreite(), 820);
    struct Fall {
        float x, y;
        int partie, art, satz;
    };
    // The points lie right at the edges: x = 499 is still the home name and 500 is nothing, 759
    // still the away name and 760 nothing. A y of 269 hits the third set of pairing 1, just before
    // pairing 0 begins at 270. Both name rows are hit 35 below the top of their pairing, at 135
    // and at 305.
    const Fall faelle[] = {{260, 135, 1, SatzTurnierDok::FeldHeim, -1},  {499, 149, 1, SatzTurnierDok::FeldHeim, -1},
                           {500, 135, -1, SatzTurnierDok::FeldNichts, -1}, {505, 125, 1, SatzTurnierDok::FeldGast, -1},
                           {759, 135, 1, SatzTurnierDok::FeldGast, -1},  {760, 135, -1, SatzTurnierDok::FeldNichts, -1},
                           {300, 185, 1, SatzTurnierDok::FeldSatz, 0},   {300, 269, 1, SatzTurnierDok::FeldSatz, 2},
                           {300, 305, 0, SatzTurnierDok::FeldHeim, -1},  {10, 360, 0, SatzTurnierDok::FeldSatz, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        // satz starts at 7, which no case expects. FindeFeld therefore has to write it on every
        // path, also when it hits a name or nothing at all; then it's -1.
        int art = -1, satz = 7;
        EXPECT_EQ(dok.FindeFeld(0, f.x, f.y, art, satz), f.partie);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(satz, f.satz);
    }
    // Ein Satz, der nicht mehr im Spiel ist, behält seinen alten Kasten und nimmt doch keinen Klick.
    ASSERT_TRUE(dok.SetBestOfRunde(0, 5));
    // In a fresh best-of 5 the fifth set is not in play. Its box is stretched over the point (300,
    // 110) on purpose: if the hit test looked at the rectangle alone, the click would land in
    // pairing 0. The cast is needed because the document gives out its pairings read-only.
    const_cast<SatzPartien&>(dok.GetPartie(0, 0)->Saetze[4]).SatzBox = Gdiplus::RectF(0, 100, 1000, 30);
    int art = -1, satz = -1;
    EXPECT_EQ(dok.FindeFeld(0, 300, 110, art, satz), -1);

    int runde = -1, partie = -1;
    // The name is found despite its spaces, and runde returns the round of the hit.
    EXPECT_EQ(dok.SuchePartie(0, L" U l m", runde), dok.GetPartie(0, 1));
    EXPECT_EQ(runde, 0);
    EXPECT_EQ(dok.SuchePartie(1, L"Ulm", runde), nullptr);
    // Without a hit runde is set to -1 rather than left at the 0 of the search before, so the
    // caller can't mistake an old round for a result.
    EXPECT_EQ(runde, -1);
    EXPECT_EQ(dok.SuchePartie(9, L"Ulm", runde), nullptr);
    // Set index 4 isn't in play, but it exists, and FindeSatz returns it anyway. Only index 5,
    // beyond the list, gives nullptr. Whoever uses the result has to check for themselves whether
    // the set is active.
    EXPECT_NE(dok.FindeSatz(L"Ulm", L"Kiel", 4, runde, partie), nullptr);
    EXPECT_EQ(partie, 1);
    EXPECT_EQ(dok.FindeSatz(L"Ulm", L"Kiel", 5, runde, partie), nullptr);
    EXPECT_EQ(dok.FindeSatz(L"Kiel", L"Ulm", 0, runde, partie), nullptr) << "nur in dieser Folge";
}

// ============================================================================================ Datei

TEST(SatzDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    struct Fall {
        const char* name;
        int n, bestOf;
        bool rueck;
    };
    // The cases cover different shapes of the file: a plan with results and boxes, the largest
    // number of pairings, rounds in pairs, and 48 with its two equally large rounds.
    const Fall faelle[] = {{"8 angespielt", 8, 5, false}, {"128", 128, 7, false}, {"16 mit Rückrunde", 16, 3, true},
                           {"48", 48, 1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring erste = ordner.Datei(L"pokal.stz");
        // Declared outside the block because it has to outlive the writing document. Everything
        // compared later then comes from the file and not from memory.
        std::string abdruck;
        {
            SatzTurnierDok dok(&u);
            if (f.n == 8)
                Fuelle(dok);
            else
                ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(f.n, f.bestOf, f.rueck)));
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            abdruck = Abdruck(dok);
        }
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(erste);
        // The number 28 is the length of exactly this version text as DateiText encodes it. A
        // longer or shorter text needs a different number here.
        ASSERT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 28), kvtest::DateiText(L"Version 1.0.0"));
        // The plan is read from the first file both times and written under two names. The second
        // has a different extension, and the bytes must be the same nevertheless.
        for (const wchar_t* name : {L"kopie.stz", L"phase.gsz"}) {
            SatzTurnierDok gelesen(&u);
            u.Meldungen.clear();
            ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
            EXPECT_TRUE(u.Meldungen.empty());
            EXPECT_EQ(Abdruck(gelesen), abdruck);
            EXPECT_EQ(gelesen.GetMitRueckrunde(), f.rueck);
            ASSERT_EQ(gelesen.OnSpeichernDokument(ordner.Datei(name).c_str()), 1);
            gelesen.OnCloseDokument();
            EXPECT_TRUE(kvtest::LeseDatei(ordner.Datei(name)) == bytes);
        }
    }
    // Ohne Runden entsteht keine Datei.
    SatzTurnierDok leer(&u);
    EXPECT_EQ(leer.OnSpeichernDokument(ordner.Datei(L"leer.stz").c_str()), 0);
    EXPECT_EQ(GetFileAttributesW(ordner.Datei(L"leer.stz").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Die gewonnenen Sätze der Datei gelten nicht: eine Datei mit anderen Zählern öffnet mit denen der fertigen
// Sätze und speichert die Bytes der Paarung.
TEST(SatzDatei, GewonneneSaetzeDerDateiWerdenNeuGezaehlt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"zaehler.stz");
    {
        SatzTurnierDok dok(&u);
        Baue(dok);
        // Set 2 goes in before set 1. That works because the first three sets are in play from the
        // start; the order only matters for a set that an earlier result has to open.
        ASSERT_EQ(dok.TrageSatzEin(0, 0, 1, 11, 9), SatzTurnierDok::Eingetragen);
        ASSERT_EQ(dok.TrageSatzEin(0, 0, 0, 11, 5), SatzTurnierDok::Eingetragen);
        ASSERT_EQ(Saetze(dok), "2:0 FFa--");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(pfad);
    std::vector<unsigned char> falsch = gut;
    // Best-of, Anstoß bekannt, gewonnene Sätze Heim und Gast.
    ASSERT_TRUE(kvtest::ErsetzeEinmal(falsch, kvtest::ArchivBytes().I(5).F(false).I(2).I(0).b,
                                      kvtest::ArchivBytes().I(5).F(false).I(0).I(3).b));
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, falsch.data(), falsch.size()));
    SatzTurnierDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    // The patched file claims 0:3, but its finished sets 11:5 and 11:9 give 2:0. The reader goes
    // by the sets.
    EXPECT_EQ(Saetze(gelesen), "2:0 FFa--");
    // Without a path an opened document is saved to the file it came from. A plan that has never
    // been saved asks for a name instead, as the test of failed saving shows.
    ASSERT_EQ(gelesen.OnSpeichernDokument(nullptr), 1);
    gelesen.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(pfad) == gut);
}

// Jena - Aue, Best-of 5: 11:5, 9:11, 11:7, 11:3, gewonnen 3:1, gespeichert unter pfad: die Datei der
// Zustände aller Wege.
std::vector<unsigned char> WegeDatei(kvtest::TestUmgebung& u, const std::wstring& pfad) {
    {
        // This helper uses EXPECT throughout because the ASSERT macros of GoogleTest only work in
        // functions that return void. The inner block ends the document before the file is read.
        SatzTurnierDok dok(&u);
        Baue(dok);
        // Set 4 only opens at 2:1, so the order of this list is fixed. After 11:3 Jena has three
        // sets and the fifth stays closed.
        const std::tuple<int, int, int> saetze[] = {{0, 11, 5}, {1, 9, 11}, {2, 11, 7}, {3, 11, 3}};
        for (const auto& [s, h, g] : saetze)
            EXPECT_EQ(dok.TrageSatzEin(0, 0, s, h, g), SatzTurnierDok::Eingetragen);
        EXPECT_EQ(Saetze(dok), "3:1 FFFF-");
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    return kvtest::LeseDatei(pfad);
}

using Bytes = std::vector<unsigned char>;
using Patches = std::vector<std::pair<Bytes, Bytes>>;

// SatzLaeuft, SatzFertig, vier Marken, Aktiv, AnstossBekannt, Punkte.
Bytes SatzBytes(bool fertig, int heim, int gast) {
    // clang-format off
    return kvtest::ArchivBytes()
        .F(!fertig).F(fertig).F(false).F(false).F(false).F(false).F(true).F(false).I(heim).I(gast).b;
    // clang-format on
}
// Best-of, Anstoß bekannt, gewonnene Sätze: so steht die Paarung, wie der Weg sie zählte.
Bytes Gewonnen(int heim, int gast) {
    // The pattern only fits a pairing with best-of 5 and no known kick-off. If WegeDatei gave Jena
    // - Aue a kick-off or another best-of, the replacement would find nothing.
    return kvtest::ArchivBytes().I(5).F(false).I(heim).I(gast).b;
}
// 1000:5 is still won by home like the 11:5 it replaces, so the stored count of 3:1 stays right
// and needs no patch.
const Patches PunkteUeber999 = {{SatzBytes(true, 11, 5), SatzBytes(true, 1000, 5)}};
// With set 2 turned to 11:9, home has won the first three sets, and the fourth comes after the
// decision without counting. The stored count has to be patched from 3:1 to 3:0 as well: the
// reader counts anew, and the saved file would otherwise differ from the patched one.
const Patches NachDerEntscheidung = {{SatzBytes(true, 9, 11), SatzBytes(true, 11, 9)},
                                     {Gewonnen(3, 1), Gewonnen(3, 0)}};
// The tie 10:10 counts for the away side, just as the 9:11 before it did. The count stays at 3:1
// without a patch.
const Patches GleichePunkte = {{SatzBytes(true, 9, 11), SatzBytes(true, 10, 10)}};
const Patches JenaGegenJena = {
    {kvtest::ArchivBytes().S(L"Jena").S(L"Aue").b, kvtest::ArchivBytes().S(L"Jena").S(L"Jena").b}};

// Zustände, die ein Weg des Programms schreibt, obwohl keine Eingabe sie annimmt (gepatchte Sätze von
// Jena - Aue, Best-of 5: 11:5, 9:11, 11:7, 11:3, gewonnen 3:1): jeder öffnet, zählt die Sätze wie dort (jeder
// fertige für die Seite mit mehr Punkten, ein Gleichstand für den Gast, keine Seite über drei), wird Byte für
// Byte so gespeichert und bleibt es nach erneutem Öffnen. Ein Satz nach der Entscheidung behält seine Punkte.
TEST(SatzDatei, ZustaendeAllerWegeOeffnenWieSieStehen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"wege.stz");
    const std::vector<unsigned char> gut = WegeDatei(u, pfad);
    // In the case of the running set, set 4 is turned from finished to running. It no longer
    // counts, 3:1 becomes 2:1, and the letter changes from F to a. The patched count has to match,
    // as the file must come back byte for byte.
    const struct {
        const char* name; // der Zustand und der Weg, der ihn schreibt
        Patches patches;
        const char* saetze;
    } faelle[] = {
        {"Satzpunkte über 999 (Ergebnisdialog \"+\")", PunkteUeber999, "3:1 FFFF-"},
        {"Satzpunkte negativ (OpenligaDB)", {{SatzBytes(true, 11, 7), SatzBytes(true, 11, -7)}}, "3:1 FFFF-"},
        {"laufender Satz über 999 (Ergebnisdialog \"+\")",
         {{SatzBytes(true, 11, 3), SatzBytes(false, 11, 1003)}, {Gewonnen(3, 1), Gewonnen(2, 1)}}, "2:1 FFFa-"},
        {"Satz nach der Entscheidung (Ergebnisimport)", NachDerEntscheidung, "3:0 FFFF-"},
        {"Satz mit gleichen Punkten (Ergebnisimport, OpenligaDB)", GleichePunkte, "3:1 FFFF-"},
        {"Jena gegen Jena (Import der ersten Runde, OpenligaDB)", JenaGegenJena, "3:1 FFFF-"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case patches a fresh copy of the good file, so that no state carries over into the
        // next one.
        std::vector<unsigned char> daten = gut;
        for (const auto& [alt, neu] : f.patches) ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, alt, neu));
        kvtest::ErwarteOffenUndGleich<SatzTurnierDok>(
            daten, pfad, u, false, [&f](SatzTurnierDok& dok) { EXPECT_EQ(Saetze(dok), f.saetze); });
    }
}

// Ein Zustand, den ein Weg schreibt, sperrt keine Operation, die etwas anderes ändert: jede prüft nur, was
// sie schreibt. Je Zustand aus der Liste der Datei und je Operation: gebucht, gespeichert, wieder geöffnet
// gleich.
TEST(SatzEingabe, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"wege.stz");
    const std::vector<unsigned char> gut = WegeDatei(u, pfad);
    const std::wstring runde2 = ordner.Datei(L"runde2.csv"), ergebnisse = ordner.Datei(L"ergebnisse.csv");
    // The file counts rounds from 1: "Runde,2" is round index 1. The import thus fills the second
    // round and leaves the patched pairing in the first alone.
    ASSERT_TRUE(kvtest::SchreibeUtf16(runde2, L"\xFEFFRunde,2\r\n1.5.2026, 18:00, Jena, Ulm\r\n"));
    // The results belong to Ulm - Kiel, pairing 1, while the patched states sit in Jena - Aue,
    // pairing 0. The import has to find its pairing by the two names.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ergebnisse, L"\xFEFFUlm,Kiel\r\nSatz 1,11:4\r\nSatz 2,4:11\r\n"));
    const std::vector<std::pair<const char*, Patches>> zustaende = {
        {"Satzpunkte über 999", PunkteUeber999},
        {"Satz nach der Entscheidung", NachDerEntscheidung},
        {"Satz mit gleichen Punkten", GleichePunkte},
        {"Jena gegen Jena", JenaGegenJena},
    };
    // None of these operations writes to the patched pairing: they touch the second round, the
    // neighbouring pairing or the title. Each returns whether it was accepted; setting the title
    // has no such answer and therefore returns true. A new operation in this list has to keep away
    // from Jena - Aue too.
    const std::vector<std::pair<const char*, std::function<bool(SatzTurnierDok&)>>> operationen = {
        {"Import Runde 2", [&](SatzTurnierDok& d) { return d.ImportiereRunde(runde2.c_str()); }},
        {"Ergebnis anderswo (Import)",
         [&](SatzTurnierDok& d) { return d.ImportiereErgebnisse(ergebnisse.c_str()); }},
        {"Ergebnis anderswo (Dialog)",
         [](SatzTurnierDok& d) { return d.TrageSatzEin(0, 1, 0, 11, 4) == SatzTurnierDok::Eingetragen; }},
        {"Best-of der Runde 2", [](SatzTurnierDok& d) { return d.SetBestOfRunde(1, 3); }},
        {"Titel",
         [](SatzTurnierDok& d) {
             d.SetTitel(L"Pokal 2026");
             return true;
         }},
    };
    // The patches are applied to the same good file for every state, and the fingerprint is handed
    // over as the means of comparing documents.
    kvtest::ErwarteGebuchtAufJedemZustand<SatzTurnierDok>(gut, pfad, u, zustaende, operationen,
                                                [](const SatzTurnierDok& d) { return Abdruck(d); });
}

// Der Schreiber schreibt jeden Zustand, den ein Weg des Programms schreibt, auch wo keine Eingabe ihn annimmt
// (Satzpunkte über 999, fertige Sätze nach der Entscheidung); verweigert wird nur ein Plan ohne Runden.
TEST(SatzDatei, SchreiberSchreibtWasEinWegSchreibt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    Baue(dok);
    ASSERT_EQ(dok.TrageSatzEin(0, 1, 0, 11, 5), SatzTurnierDok::Eingetragen);
    // Das Dokument gibt seine Partien nur lesend heraus; so kommt ein Stand hinein, den keine Eingabe anlegt.
    auto& p = const_cast<SatzRundenPartie&>(*dok.GetPartie(0, 1));
    const std::wstring pfad = ordner.Datei(L"wege.stz");
    // 11:1000 turns the first set from a home win into an away win. The counters in the pairing
    // are deliberately not adjusted here.
    p.Saetze[0].PunkteGast = 1000;
    // The next three sets become finished with 11:0 for home. Together with the first one that
    // makes 3:1, which the reading document has to work out from the sets.
    for (long long s = 1; s < 4; ++s) {
        p.Saetze[s].SatzFertig = true;
        p.Saetze[s].PunkteHeim = 11;
    }
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    SatzTurnierDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Saetze(gelesen, 0, 1), "3:1 FFFF-");
    EXPECT_EQ(gelesen.GetPartie(0, 1)->Saetze[0].PunkteGast, 1000);
}

TEST(SatzDatei, FremdeVersionenUndBeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        SatzTurnierDok dok(&u);
        Fuelle(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.stz").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.stz"));
    const size_t version = kvtest::DateiText(L"Version 1.0.0").size();
    std::vector<unsigned char> gruppe = kvtest::DateiText(L"Version 1.0.0.0");
    // Only the version text is exchanged, and everything after it stays as in the good file. The
    // refusal can then only come from the version.
    gruppe.insert(gruppe.end(), gut.begin() + static_cast<long long>(version), gut.end());
    const std::vector<unsigned char> kopfAllein(gut.begin(), gut.begin() + static_cast<long long>(version));

    struct Fall {
        const char* name;
        std::vector<unsigned char> daten;
        const wchar_t* titel;
    };
    // A readable but foreign text at the start is a wrong version. If the file ends too early,
    // either right after a valid version or before any text, it's reported as damaged.
    const Fall faelle[] = {{"Satzgruppen-Version", gruppe, L"Falsche Version"},
                           {"fremder Text", kvtest::DateiText(L"Hin-Rückrunde"), L"Falsche Version"},
                           {"nur die Version", kopfAllein, L"Datei beschädigt"},
                           {"leer", {}, L"Datei beschädigt"}};
    const std::wstring pfad = ordner.Datei(L"fremd.stz");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, f.daten.data(), f.daten.size()));
        SatzTurnierDok dok(&u);
        // The document already holds a plan when it tries to open the bad file. That is the point
        // of the test: the old plan has to remain, with no file open, and the bad file itself must
        // not be altered.
        Fuelle(dok);
        const std::string vorher = Abdruck(dok);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), f.titel);
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_FALSE(dok.IstDateiOffen());
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == f.daten);
    }

    // Jede Kürzung, verbogene Anzahlen und gekippte Bytes.
    const size_t zahlen = version;
    // Seven numbers of four bytes each follow the version, 28 bytes in all. The offsets from here
    // on mirror the file layout by hand, so a new field in the file has to be added to them.
    const size_t texte = zahlen + 7 * 4;
    const size_t teilnehmer = texte + 2 + kvtest::DateiText(L"Pokal 2025/26").size() + 2 + 2;
    // These checks guard the offsets: at each one the low byte of a number with a known value has
    // to be found. If the layout shifts, the test stops here instead of damaging some other field
    // under the wrong name.
    ASSERT_EQ(gut[zahlen + 4], 3);      // Runden
    ASSERT_EQ(gut[zahlen + 20], 5);     // Best-of
    ASSERT_EQ(gut[zahlen + 24], 8);     // Teilnehmerzahl
    ASSERT_EQ(gut[teilnehmer], 4);      // Teilnehmerliste
    // The list of participants begins with an eight-byte count. Its entries vary in length with
    // their texts, so the block below rebuilds the same plan and adds up four bytes and two texts
    // for each of them.
    size_t runde1 = teilnehmer + 8;
    {
        SatzTurnierDok dok(&u);
        Fuelle(dok);
        for (const RndTln& t : dok.GetTeilnehmer())
            runde1 += 4 + kvtest::DateiText(t.ImageListe).size() + kvtest::DateiText(t.Name).size();
    }
    const size_t paarungen1 = runde1 + 8 + kvtest::DateiText(L"Viertelfinale").size();
    ASSERT_EQ(gut[runde1], 4);
    ASSERT_EQ(gut[paarungen1], 4);
    // Adds up everything in the first pairing that stands before its set list: the eight-byte
    // count of pairings, then best-of, kick-off flag, sets won, rectangle, names and kick-off. The
    // counter list below uses the same sums: the sets won stand at 8 + 4 + 1 = 13 bytes after
    // paarungen1.
    const size_t saetze1 = paarungen1 + 8 + 4 + 1 + 8 + 16 + kvtest::DateiText(L"Jena").size() +
                           kvtest::DateiText(L"Aue").size() + 20;
    ASSERT_EQ(gut[paarungen1 + 8], 5); // Best-of der ersten Paarung
    ASSERT_EQ(gut[saetze1], 5);
    SatzTurnierDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Satzrunden");
    p.KopfBytes = saetze1 + 8;
    p.KippSchritt = 5;
    // Each entry is an offset, a width in bytes and a name. The counts in front of lists are eight
    // bytes wide, the plain numbers four, and a wrong width would also change the neighbouring
    // field.
    p.Zaehler = {{zahlen + 4, 4, "Runden"},         {zahlen + 8, 4, "aktuelle Runde"},
                 {zahlen + 20, 4, "Best-of"},       {zahlen + 24, 4, "Teilnehmerzahl"},
                 {teilnehmer, 8, "Teilnehmerliste"}, {runde1, 4, "Paarungen laut Runde"},
                 {runde1 + 4, 4, "Rundenindex"},     {paarungen1, 8, "Paarungen"},
                 {paarungen1 + 8, 4, "Best-of der Paarung"}, {paarungen1 + 13, 4, "gewonnene Sätze"},
                 {saetze1, 8, "Sätze"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.stz"), ordner.Datei(L"versuch.stz"));
    // The file was cut at every possible length, so there are as many shortened copies as the file
    // has bytes.
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    // Even if every shortened copy is refused, more than ten files with bent counts or flipped
    // bytes must be refused as well. The next line asks for the opposite too: some changes leave a
    // readable plan and have to be accepted.
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 10);
    EXPECT_GT(bilanz.Angenommen, 0);
}

// Speichern, das scheitert, lässt die alte Datei stehen und den Plan geändert.
TEST(SatzDatei, GescheitertesSpeichernBehaeltAlteDatei) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"pokal.stz");
    for (int art = 0; art < 2; ++art) {
        SCOPED_TRACE(art == 0 ? "Ordner fehlt" : "Text zu lang");
        std::vector<unsigned char> alt;
        {
            SatzTurnierDok dok(&u);
            Fuelle(dok);
            u.SpeicherFragen.clear();
            // Without a path and without an earlier file the document asks for a name. None is
            // given, so it returns 0. The slash of the title can't stand in a Windows file name,
            // which is why the suggestion has a hyphen there.
            EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
            ASSERT_EQ(u.SpeicherFragen.size(), 1u);
            EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"Pokal 2025-26");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument();
            alt = kvtest::LeseDatei(pfad);
            ASSERT_FALSE(alt.empty());
            // Creates a change that isn't in the file yet. Only then does a status of 1 after the
            // failure mean something: the document still knows that it has unsaved work.
            dok.SetzeSatzLaufend(0, 1, 0, 3, 3);
            std::wstring ziel = pfad;
            if (art == 0) ziel = ordner.Datei(L"fehlt\\pokal.stz");
            // One character beyond the limit a text may have in the file. This case saves to the
            // existing path, so the old file is really at stake, whereas the missing folder above
            // gives a different target.
            if (art == 1) dok.SetTitel(KvStringW(std::wstring(DateiLeser::MaxText + 1, L'x').c_str()));
            EXPECT_EQ(dok.OnSpeichernDokument(ziel.c_str()), 0);
            EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        }
        // Compared only after the document is gone, so whatever its destruction might still write
        // is covered too.
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == alt);
    }
}

// Die Vorlage (tests/scripts/satzrunden_vorlage.py), Feld für Feld nach dem Dateiaufbau geschrieben: gelesen
// trägt sie jedes Feld, wieder geschrieben ist sie Byte für Byte dieselbe.
TEST(SatzDatei, VorlageLesenUndGleichSchreiben) {
    const std::vector<unsigned char> vorlage = kvtest::Ressource(401);
    ASSERT_FALSE(vorlage.empty());
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"vorlage.stz");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, vorlage.data(), vorlage.size()));
    SatzTurnierDok dok(&u);
    ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(Text(dok.GetTitel()), L"Pokal Süd");
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"bl1/2024");
    EXPECT_EQ(dok.GetBestOf(), 3);
    EXPECT_EQ(dok.GetAktuelleRunde(), 1);
    EXPECT_EQ(dok.GetZeichenBreite(), 1200);
    EXPECT_EQ(dok.GetZeichenHoehe(), 900);
    ASSERT_EQ(dok.GetTeilnehmer().size(), 4u);
    EXPECT_EQ(dok.GetTeilnehmer()[1].IconIndex, 3);
    EXPECT_EQ(Text(dok.GetTeilnehmer()[1].ImageListe), L"3. Liga");
    ASSERT_EQ(dok.GetAnzahlRunden(), 2);
    EXPECT_EQ(Text(dok.GetRunde(1)->Name), L"Finale");
    const SatzRundenPartie& fertig = *dok.GetPartie(0, 0);
    EXPECT_EQ(Text(fertig.Gast), L"Aue");
    EXPECT_EQ(Saetze(dok), "2:1 FFF");
    EXPECT_EQ(fertig.Anstoss.tm_year, 2025);
    EXPECT_EQ(fertig.Anstoss.tm_mon, 3);
    EXPECT_EQ(fertig.Anstoss.tm_min, 30);
    // The halves in 10.5 and 140.5 would be lost if coordinates were read as whole numbers.
    EXPECT_FLOAT_EQ(fertig.Rechteck.X, 10.5f);
    EXPECT_FLOAT_EQ(fertig.Saetze[0].SatzBox.Y, 140.5f);
    ASSERT_EQ(fertig.Saetze[0].Treffer.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(fertig.Saetze[0].Treffer[0].Torschuetze), L"Meyer");
    EXPECT_TRUE(fertig.Saetze[0].Treffer[0].Elfmeter);
    // Der beendete Gleichstand zählt für den Gast, wie in der Datei; der nächste Satz läuft.
    EXPECT_EQ(Saetze(dok, 0, 1), "0:1 Faa");
    // Saetze shows a running set only as a, so the mark has to be checked separately.
    EXPECT_TRUE(dok.GetPartie(0, 1)->Saetze[1].SatzLaeuft);
    // Die Merker 4 bis 8 im Finale: im ersten Satz 1 0 1 0 1, im zweiten umgekehrt.
    for (int s = 0; s < 2; ++s) {
        const SatzPartien& satz = dok.GetPartie(1, 0)->Saetze[s];
        // The marks alternate and are reversed in the second set. Two neighbouring marks swapped
        // while reading would show, and so would one that is always true or always false.
        const bool an = s == 0;
        EXPECT_EQ(satz.Overtime, an) << s;
        EXPECT_EQ(satz.Penalty, !an) << s;
        EXPECT_EQ(satz.AnstossBekannt, an) << s;
        EXPECT_EQ(satz.TrefferOffen, !an) << s;
        EXPECT_EQ(satz.TrefferAuswahl, an) << s;
    }
    const std::wstring wieder = ordner.Datei(L"wieder.stz");
    ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_TRUE(kvtest::LeseDatei(wieder) == vorlage);
}

// ============================================================================================ Import einer Runde

// Nach jeder Ablehnung schreibt das Dokument dieselben Bytes wie vorher; Runde 1 fragt und ersetzt dann
// alles, eine spätere Runde lässt begonnene Paarungen stehen.
TEST(SatzImport, RundenAusCsv) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    Fuelle(dok);
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 2, L"Ulm"));
    // One finished set makes Jena - Ulm in the second round a begun pairing. The later import of
    // round 2 has to leave it alone.
    ASSERT_TRUE(dok.TrageSatzEin(1, 0, 0, 11, 2) == SatzTurnierDok::Eingetragen);
    ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"vorher.stz").c_str()), 1);
    const std::vector<unsigned char> vorher = kvtest::LeseDatei(ordner.Datei(L"vorher.stz"));
    const std::wstring bom = L"\xFEFF";
    // Three lines for four pairings: the last pairing of the first round gets no line on purpose.
    // Jena and Aue were registered before, the other four names are new.
    const std::wstring runde1 = bom + L"Runde,1\r\n1.5.2026, 18:00, Gera, Suhl\r\n1.5.2026, 20:00, Hof, Jena\r\n"
                                      L"2.5.2026, 18:00, Aue, Zeitz\r\n";
    struct Fall {
        const char* name;
        const wchar_t* datei;
        std::wstring text;
        int antwort;
        const wchar_t* titel;
    };
    // The plan has three rounds, so round 4 doesn't fit. Where the question of round 1 is answered
    // with no, the question itself is the last message, hence the title "Import". In the case with
    // the bad line at the end, three good lines come before it and the question is answered with
    // yes; still nothing may be taken over.
    const Fall faelle[] = {
        {"Runde zu groß", L"r.csv", bom + L"Runde,4\r\n1.5.2026, 18:00, Jena, Ulm\r\n", IDOK, L"Runde stimmt nicht"},
        {"Runde 0", L"r.csv", bom + L"Runde,0\r\n", IDOK, L"Fehler Import"},
        {"kein Rundenkopf", L"r.csv", bom + L"Runden,2\r\n", IDOK, L"Fehler Import"},
        {"Endung txt", L"r.txt", runde1, IDYES, L"Fehler Import"},
        {"Runde 1 abgelehnt", L"r.csv", runde1, IDNO, L"Import"},
        // Eine Zeile mit drei Feldern ist eine Paarung ohne Gast (SatzImport.Runde1Zeilenformen); abgelehnt
        // wird derselbe Name auf beiden Seiten.
        {"gleiche Seiten am Ende", L"r.csv", runde1 + L"3.5.2026, 18:00, Nur, Nur\r\n", IDYES, L"Fehler Import"},
        {"ohne Byte-Order-Mark bleibt das R", L"r.csv", L"XRunde,1\r\n", IDYES, L"Fehler Import"},
        {"gleiche Seiten", L"r.csv", bom + L"Runde,2\r\n1.5.2026, 18:00, Kiel, Kiel\r\n", IDOK, L"Fehler Import"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = ordner.Datei(f.datei);
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, f.text));
        u.Meldungen.clear();
        u.Antworten = {f.antwort};
        EXPECT_FALSE(dok.ImportiereRunde(pfad.c_str()));
        ASSERT_FALSE(u.Meldungen.empty());
        // The last message counts, because the question about replacing round 1 can come before
        // the error.
        EXPECT_EQ(u.Meldungen.back().titel, f.titel);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"danach.stz").c_str()), 1);
        // Compared as saved bytes rather than by fingerprint, so fields the fingerprint leaves out
        // are covered as well.
        EXPECT_TRUE(kvtest::LeseDatei(ordner.Datei(L"danach.stz")) == vorher);
    }

    // Runde 2: die begonnene Paarung bleibt, die andere bekommt Namen und Anstoß; ein Name, der nicht
    // angemeldet ist, lässt seine Seite leer. Ohne Byte-Order-Mark wird die Datei ebenso gelesen.
    const std::wstring runde2 = L"Runde,2\r\n1.5.2026, 18:00, Aue, Kiel\r\n2.5.2026, 19:30, Kiel, Gera\r\n";
    // The extension is written in capitals here and is accepted all the same.
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r2.CSV"), runde2));
    u.Meldungen.clear();
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r2.CSV").c_str())) << kvtest::Utf8(u.Titel());
    // The first line of the file names Aue and Kiel, but this pairing has begun and keeps Jena,
    // Ulm and its won set. The second line goes to pairing 1: Kiel is registered, while Gera isn't
    // yet, so the away side stays empty.
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Jena");
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Gast), L"Ulm");
    EXPECT_EQ(dok.GetPartie(1, 0)->SaetzeHeim, 1);
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Heim), L"Kiel");
    EXPECT_EQ(dok.GetPartie(1, 1)->Gast.getCount(), 0u);
    EXPECT_EQ(dok.GetPartie(1, 1)->Anstoss.tm_min, 30);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Runde 1 nach "Ja": neue Anmeldung aus den Zeilen, die Zeilen in Runde 1; eine Paarung ohne Zeile behält
    // alles, spätere Runden verlieren Namen und Sätze, aber nicht ihre Anstoßzeiten.
    ASSERT_TRUE(dok.SetzeAnstoss(0, 3, 4, 5, 2026, 15, 0));
    ASSERT_TRUE(kvtest::SchreibeUtf16(ordner.Datei(L"r1.csv"), runde1));
    u.Antworten = {IDYES};
    ASSERT_TRUE(dok.ImportiereRunde(ordner.Datei(L"r1.csv").c_str()));
    // Three lines with two names each make six participants in the order of the lines. The old
    // registration is replaced, not extended: Ulm and Kiel are gone.
    ASSERT_EQ(dok.GetTeilnehmer().size(), 6u);
    EXPECT_EQ(Text(dok.GetTeilnehmer()[0].Name), L"Gera");
    EXPECT_EQ(Text(dok.GetPartie(0, 2)->Gast), L"Zeitz");
    EXPECT_EQ(dok.GetPartie(0, 3)->Heim.getCount(), 0u);
    EXPECT_TRUE(dok.GetPartie(0, 3)->AnstossBekannt) << "ohne Zeile bleibt alles";
    EXPECT_EQ(dok.GetPartie(0, 3)->Anstoss.tm_hour, 15);
    EXPECT_EQ(Saetze(dok), "0:0 aaa--");
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 0u);
    EXPECT_EQ(dok.GetPartie(1, 0)->SaetzeHeim, 0);
    EXPECT_EQ(Saetze(dok, 1, 0), "0:0 aaa--");
    EXPECT_EQ(dok.GetPartie(1, 1)->Heim.getCount(), 0u);
    // This kick-off came from the import of round 2 above, at 19:30. The new first round removes
    // the names from the later rounds but leaves their times.
    EXPECT_TRUE(dok.GetPartie(1, 1)->AnstossBekannt);
    EXPECT_EQ(dok.GetPartie(1, 1)->Anstoss.tm_min, 30);
    EXPECT_TRUE(dok.IstStimmig());
}

// Was der Satzdialog und die Platzwahl nicht annehmen, nimmt auch das Dokument nicht: jede Ablehnung meldet
// sich, und der Plan bleibt, wie er war.
TEST(SatzEingabe, RegelnVerweigern) {
    kvtest::TestUmgebung u;
    SatzTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(4, 3)));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"Anna"));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 2, L"Berta"));
    // Each function returns whether the input was accepted, so EXPECT_FALSE below means refused.
    // For the sets the comparison is with Abgelehnt and not with Eingetragen, because a result of
    // Unentschieden would be a different refusal. All cases run on the same document, which works
    // only as long as none of them changes it.
    const struct {
        const char* name;
        std::function<bool()> tue;
    } faelle[] = {
        {"Satz über 999", [&] { return dok.TrageSatzEin(0, 0, 0, 1000, 3) != SatzTurnierDok::Abgelehnt; }},
        {"Satz negativ", [&] { return dok.TrageSatzEin(0, 0, 0, 11, -1) != SatzTurnierDok::Abgelehnt; }},
        {"laufend über 999", [&] { return dok.SetzeSatzLaufend(0, 0, 0, 0, 1000); }},
        {"offen über 999", [&] { return dok.SetzeSatzOffen(0, 0, 0, 1000, 0); }},
        {"gleiche Seiten", [&] { return dok.SetzePlatz(0, 0, 2, L"Anna"); }},
        {"Best of gerade", [&] { return dok.SetBestOfRunde(0, 4); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher = Abdruck(dok);
        // Emptied before each case so that exactly one message can be asked for, neither silence
        // nor two messages for one input.
        u.Meldungen.clear();
        EXPECT_FALSE(f.tue());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Eingabe nicht möglich");
        EXPECT_EQ(Abdruck(dok), vorher);
    }
}

} // namespace
