/*
 * Checks the round robin document from outside: the fixture plan, creating a new tournament,
 * lookups, reset, marking running games, participants without names and saving. For the plan, Plan
 * reduces the document's games to index pairs and KreisNachFormel computes the same list by a
 * second method, so a rule broken in one of them shows as a difference. Tests of refused
 * operations compare the document, or the fields concerned, with the state before the call. Where
 * the document needs surroundings, a TestUmgebung hands it settings and names and collects the
 * messages it reports.
 */
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace jgjtest;

namespace {

// One game as participant indexes, home side first. Order counts in the comparison: {0, 3} and {3,
// 0} are the two legs of one pairing and must not be equal, or a wrong home side would go
// unnoticed.
struct Paar {
    int heim;
    int gast;
    bool operator==(const Paar& o) const { return heim == o.heim && gast == o.gast; }
};

// Turns the pointers of each game into indexes by subtracting the address of participant 0. This
// relies on the participants lying in one contiguous array and on both sides of each game being
// set; a game with an empty side must not be passed through here.
std::vector<Paar> Plan(JgJTurnierDok& dok) {
    std::vector<Paar> plan;
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        const Partie* p = dok.GetPartie(i);
        const Teilnehmer* basis = dok.GetTeilnehmer(0);
        plan.push_back({static_cast<int>(p->Heim - basis), static_cast<int>(p->Gast - basis)});
    }
    return plan;
}

// Der Kreis anders gerechnet: außer Platz 0 wandert jeder Eintrag je Spieltag einen Schritt weiter auf dem
// Ring 1, 2, ..., h-1, 2h-1, 2h-2, ..., h. Heimrecht wie vorgegeben: Paar 0 wechselt, ungerade Paare oben,
// gerade unten.
std::vector<Paar> KreisNachFormel(int n, int modus) {
    // The list holds the upper row first and then the lower row, so that place u plays place h +
    // u. For n = 4 it is 0, 1, 3, 2, which gives 0-3 and 1-2 on the first matchday.
    std::vector<int> start;
    // An odd field is filled up with -2 as the bye. It sits on place 0, the one place outside the
    // ring, so it stays there and a different participant meets it on each matchday. For n = 5 the
    // rows are -2, 0, 1 and 4, 3, 2.
    if (n % 2) start.push_back(-2);
    for (int i = 0; i < n / 2; ++i) start.push_back(i);
    for (int i = n - 1; i >= n / 2; --i) start.push_back(i);
    const int h = static_cast<int>(start.size()) / 2;
    std::vector<int> ring;
    for (int i = 1; i < h; ++i) ring.push_back(i);
    // The lower row is walked backwards so that neighbours in the ring are neighbours in the
    // circle. For h = 2 the ring is 1, 3, 2.
    for (int i = 2 * h - 1; i >= h; --i) ring.push_back(i);
    const int r = static_cast<int>(ring.size());
    const int einfach = n * (n - 1) / 2;
    std::vector<Paar> plan;
    // The number of matchdays in one half is n - 1 for even n and n for odd n: 6 / 2 = 3 for four
    // participants, 10 / 2 = 5 for five.
    for (int k = 0; k < einfach / (n / 2); ++k) {
        std::vector<int> kreis(start);
        // Each matchday is computed from the start position with a shift of k, not from the
        // matchday before. For n = 4 and k = 1 the places become 0, 3, 2, 1, so the pairs are 0
        // with 2 and 3 with 1.
        for (int s = 0; s < r; ++s) kreis[ring[(s + k) % r]] = start[ring[s]];
        for (int u = 0; u < h; ++u) {
            // Testing the upper place is enough, because the bye never leaves place 0.
            if (kreis[u] == -2) continue;
            // For n = 4 and k = 1, pair 0 has its lower place at home, giving 2-0, and pair 1 its
            // upper place, giving 3-1.
            const bool obenDaheim = u == 0 ? k % 2 == 0 : u % 2 == 1;
            plan.push_back(obenDaheim ? Paar{kreis[u], kreis[h + u]} : Paar{kreis[h + u], kreis[u]});
        }
    }
    // The bound is einfach and not the size of the plan, which grows inside the loop. Game einfach
    // + i is game i with the home side swapped.
    if (modus == 3)
        for (int i = 0; i < einfach; ++i) plan.push_back({plan[i].gast, plan[i].heim});
    return plan;
}

} // namespace

// Compares small plans with lists written out by hand, so that the formula used for the larger
// fields does not stand as the sole reference.
TEST(JgJPlan, PlaeneWieVorgegeben) {
    struct Fall {
        int n;
        int modus;
        std::vector<Paar> erwartet; // Spieltag für Spieltag, ohne Freilose
    };
    const Fall faelle[] = {
        {2, 2, {{0, 1}}},
        {2, 3, {{0, 1}, {1, 0}}},
        {4, 2, {{0, 3}, {1, 2}, {2, 0}, {3, 1}, {0, 1}, {2, 3}}},
        {4, 3, {{0, 3}, {1, 2}, {2, 0}, {3, 1}, {0, 1}, {2, 3}, {3, 0}, {2, 1}, {0, 2}, {1, 3}, {1, 0}, {3, 2}}},
        {5, 2, {{0, 3}, {2, 1}, {4, 2}, {1, 0}, {3, 1}, {0, 4}, {2, 0}, {4, 3}, {1, 4}, {3, 2}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " Teilnehmer, Modus " + std::to_string(f.modus));
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(f.modus, f.n)));
        EXPECT_EQ(Plan(dok), f.erwartet);
    }

    // Sechs: Spieltage 1, 2 und 5.
    JgJTurnierDok sechs;
    ASSERT_TRUE(Erstelle(sechs, Einstellungen(2, 6)));
    const std::vector<Paar> plan = Plan(sechs);
    const std::vector<Paar> erwartet = {{0, 5}, {1, 4}, {3, 2}, {4, 0}, {5, 3}, {2, 1}};
    EXPECT_EQ(std::vector<Paar>(plan.begin(), plan.begin() + 6), erwartet);
    // Six participants play three games per matchday, so matchday 5 starts at game 12 and ends
    // with the plan at game 14.
    EXPECT_EQ(std::vector<Paar>(plan.begin() + 12, plan.end()), (std::vector<Paar>{{0, 1}, {2, 5}, {4, 3}}));
}

// Goes through each permitted size in both modes and checks the counts, the order of the games and
// the properties that make it a round robin. For n = 5 that means 10 games on 5 matchdays, two per
// matchday, and twice as many games and matchdays in mode 3.
TEST(JgJPlan, JederGegenJedenVon2Bis40) {
    for (int modus : {2, 3}) {
        for (int n = 2; n <= JgJTurnierDok::MaxTeilnehmer; ++n) {
            SCOPED_TRACE(std::to_string(n) + " Teilnehmer, Modus " + std::to_string(modus));
            JgJTurnierDok dok;
            ASSERT_TRUE(Erstelle(dok, Einstellungen(modus, n)));
            const int einfach = n * (n - 1) / 2;
            const int m = n / 2;
            const int faktor = modus == 3 ? 2 : 1;
            ASSERT_EQ(dok.GetAnzahlPartien(), faktor * einfach);
            ASSERT_EQ(dok.GetPartienProRunde(), m);
            ASSERT_EQ(dok.GetAnzahlRunden(), faktor * (n % 2 ? n : n - 1));
            EXPECT_EQ(dok.GetOffenePartien(), dok.GetAnzahlPartien());

            const std::vector<Paar> plan = Plan(dok);
            // Stops the test on a difference, since the index arithmetic below relies on the plan
            // having the full length.
            ASSERT_EQ(plan, KreisNachFormel(n, modus));
            // Jedes Paar einmal je Hälfte, die Rückrunde gespiegelt; niemand zweimal an einem Spieltag.
            std::set<std::pair<int, int>> paare;
            for (int i = 0; i < einfach; ++i) {
                EXPECT_NE(plan[i].heim, plan[i].gast);
                // The smaller index goes first, so 0-3 and 3-0 are the same key and a repeated
                // pairing makes the insertion fail. Only the first half is entered; the second is
                // compared with it game by game.
                EXPECT_TRUE(paare.insert({std::min(plan[i].heim, plan[i].gast), std::max(plan[i].heim, plan[i].gast)})
                                .second);
                if (modus == 3) {
                    EXPECT_EQ(plan[einfach + i], (Paar{plan[i].gast, plan[i].heim}));
                }
            }
            EXPECT_EQ(static_cast<int>(paare.size()), einfach);
            std::vector<int> spielfrei(n, 0);
            for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
                // Counts the games of one matchday, which occupies the entries r * m to r * m + m
                // - 1.
                std::vector<int> spiele(n, 0);
                for (int j = 0; j < m; ++j) {
                    ++spiele[plan[r * m + j].heim];
                    ++spiele[plan[r * m + j].gast];
                }
                for (int t = 0; t < n; ++t) {
                    EXPECT_LE(spiele[t], 1) << "Spieltag " << r + 1;
                    if (spiele[t] == 0) ++spielfrei[t];
                }
            }
            // With an odd field each participant sits out once per half, so twice in mode 3; with
            // an even field nobody does.
            for (int t = 0; t < n; ++t) EXPECT_EQ(spielfrei[t], n % 2 ? faktor : 0);
            // Die Zeilen zeigen der Reihe nach auf die Teilnehmer, ohne Ergebnis auf den Plätzen 1 bis n.
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(dok.GetTabelle()[i].Tln, dok.GetTeilnehmer(i));
                EXPECT_EQ(dok.GetTabelle()[i].Platz, i + 1);
                EXPECT_EQ(dok.GetTabelle()[i].Farbe, -1);
            }
        }
    }
}

TEST(JgJTurnierDok, NeuesDokumentAusDenEinstellungen) {
    // Declared before the document, so it is destroyed after it: the document holds on to a
    // pointer to it as its surroundings and for the question about names.
    kvtest::TestUmgebung u;
    u.Einstellungen = Einstellungen(3, 6, 2, 0);
    u.Einstellungen.PunkteSieg = 2;
    u.Einstellungen.Halbzeit = 30;
    u.Einstellungen.Spielzeit = 60;
    u.Einstellungen.Einheit[0] = L'P';
    u.Einstellungen.Einheit[1] = L'k';
    JgJTurnierDok dok(&u);
    dok.SetNamenFrage(&u);
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
    EXPECT_EQ(Text(dok.GetEinheit()), L"X");
    EXPECT_EQ(Text(dok.GetEinheit2()), L"Y");
    EXPECT_EQ(dok.GetSyncRundenLimit(), 5);

    ASSERT_EQ(dok.OnNeuesDokument(), 1);
    // A participant count above 0 creates that many participants without names and does not open
    // the name dialog.
    EXPECT_EQ(u.TeilnehmerFragen, 0);
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 6);
    EXPECT_EQ(Text(dok.GetTeilnehmer(5)->Name), L"");
    EXPECT_EQ(dok.GetTeilnehmer(5)->IndexIcon, -1);
    EXPECT_EQ(Text(dok.GetTitel()), L"Testturnier");
    EXPECT_EQ(dok.GetModus(), 3);
    EXPECT_EQ(dok.GetTabellenOption(), 2);
    EXPECT_EQ(dok.GetPunkteSieg(), 2);
    EXPECT_EQ(dok.GetPunkteUnentschieden(), 1);
    EXPECT_EQ(dok.GetHalbzeit(), 30);
    EXPECT_EQ(dok.GetSpielzeit(), 60);
    EXPECT_EQ(Text(dok.GetEinheit()), L"Pk");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    const Partie* p = dok.GetPartie(0);
    EXPECT_FALSE(p->Fertig || p->Laeuft || p->AnstossBekannt);
    EXPECT_EQ(p->GruppenIndex, 0);
    EXPECT_EQ(p->ZweiterIndex, 0);

    // Teilnehmerzahl 0: die Namen kommen aus dem Teilnehmerdialog.
    u.Einstellungen.AnzahlTeilnehmer = 0;
    u.TeilnehmerNamen = {L"Nord", L"Süd", L"West"};
    ASSERT_EQ(dok.OnNeuesDokument(), 1);
    EXPECT_EQ(u.TeilnehmerFragen, 1);
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 3);
    EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"Süd");
    // Three participants give three pairings, and mode 3 is still set from above, so six games.
    EXPECT_EQ(dok.GetAnzahlPartien(), 6);

    // Was nicht geht, lässt das Dokument, wie es war.
    struct Fall {
        const char* name;
        int modus;
        int anzahl;
        bool abbruch;
        const wchar_t* meldung;
    };
    const Fall faelle[] = {
        {"Dialog abgebrochen", 2, 0, true, L""},
        {"ein Teilnehmer", 2, 1, false, L"Teilnehmer"},
        {"41 Teilnehmer", 3, 41, false, L"Teilnehmer"},
        {"anderer Modus", 4, 8, false, L""},
    };
    // Taken once before the loop: each refused attempt is compared with the same state, so damage
    // by one case would also show in the ones after it.
    const std::string vorher = Abdruck(dok);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Cases that expect no message follow ones that report one, so the list has to start empty
        // each time.
        u.Meldungen.clear();
        u.Einstellungen.Modus = f.modus;
        u.Einstellungen.AnzahlTeilnehmer = f.anzahl;
        u.TeilnehmerAbbruch = f.abbruch;
        EXPECT_EQ(dok.OnNeuesDokument(), 0);
        EXPECT_EQ(u.Titel(), f.meldung);
        EXPECT_EQ(Abdruck(dok), vorher);
    }

    JgJTurnierDok ohneRahmen;
    EXPECT_EQ(ohneRahmen.OnNeuesDokument(), 0);
}

// The two name searches differ in strictness. FindePartie, FindeTeilnehmer and
// FindeTeilnehmerIndex ignore spaces anywhere in the name, while GetTeilnehmerIndex ignores them
// only at the ends.
TEST(JgJTurnierDok, SuchenUndZugriffe) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4), {L"Rot  Weiß", L"Grün Gelb", L" Blau ", L"Schwarz"}));
    // Plan: 0-3, 1-2 | 2-0, 3-1 | 0-1, 2-3
    struct Fall {
        // Games a to b are searched with both ends included, and the result is the index in the
        // whole plan, not within the range. Rot Weiß against Schwarz is game 0, so a search from 3
        // to 5 answers -1.
        const char* name;
        int a, b;
        const wchar_t* heim;
        const wchar_t* gast;
        int erwartet;
    };
    const Fall faelle[] = {
        {"Leerzeichen innen egal", 0, 5, L"Rot Weiß", L"GrünGelb", 4},
        {"Leerzeichen außen egal", 0, 5, L"Blau", L" Rot Weiß ", 2},
        {"Heim zuerst", 0, 5, L"Schwarz", L"Rot Weiß", -1},
        {"Groß und klein zählen", 0, 5, L"rot weiß", L"Grün Gelb", -1},
        {"Bereich", 3, 5, L"RotWeiß", L"Schwarz", -1},
        {"a gleich b: ein Spiel", 2, 2, L"Blau", L"RotWeiß", 2},
        {"b vor a", 3, 2, L"Blau", L"RotWeiß", -1},
        {"b zu groß", 0, 6, L"Blau", L"RotWeiß", -1},
        {"a negativ", -1, 5, L"Blau", L"RotWeiß", -1},
        {"ohne Namen", 0, 5, nullptr, L"RotWeiß", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(dok.FindePartie(f.a, f.b, f.heim, f.gast), f.erwartet);
    }
    EXPECT_EQ(dok.FindeTeilnehmerIndex(L"RotWeiß"), 0);
    EXPECT_EQ(dok.FindeTeilnehmer(L"Grün  Gelb"), dok.GetTeilnehmer(1));
    EXPECT_EQ(dok.GetTeilnehmerIndex(L"  Blau"), 2);
    // The stored name has two spaces inside and this one has a single one, which counts here;
    // FindeTeilnehmerIndex above finds the same participant without any space.
    EXPECT_EQ(dok.GetTeilnehmerIndex(L"Rot Weiß"), -1);
    EXPECT_EQ(dok.GetTeilnehmerIndex(L"Rot  Weiß "), 0);
    EXPECT_EQ(dok.FindeTeilnehmerIndex(L"Gelb"), -1);
    EXPECT_EQ(dok.GetPartie(dok.GetAnzahlPartien()), nullptr);
    EXPECT_EQ(dok.GetPartie(-1), nullptr);
    EXPECT_EQ(dok.GetTeilnehmer(4), nullptr);
    // Matchdays count from 0: four participants without a return half have three, so 2 is the last
    // valid value.
    EXPECT_FALSE(dok.SetAktuelleRunde(3));
    EXPECT_TRUE(dok.SetAktuelleRunde(2));
    EXPECT_EQ(dok.GetAktuelleRunde(), 2);

    JgJTurnierDok leer;
    EXPECT_EQ(leer.GetPartie(0), nullptr);
    EXPECT_EQ(leer.FindePartie(0, 1, L"a", L"b"), -1);
    EXPECT_EQ(leer.GetTabelle(), nullptr);
}

// A reset empties participants, games and mode and also drops the league path and the sync switch,
// whereas title, times and legend stay.
TEST(JgJTurnierDok, ZuruecksetzenLaesstTitelZeitenUndLegende) {
    JgJTurnierDok dok;
    ModusEinstellungen e = Einstellungen(3, 4);
    e.Halbzeit = 20;
    ASSERT_TRUE(Erstelle(dok, e));
    dok.GetLegende().AddElement({1, L"Meister", 0x00FF00});
    dok.SetLigaPfad(L"bl1/2024");
    dok.SetOpenligaSyncAktiv(true);
    dok.Zuruecksetzen();
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 0);
    EXPECT_EQ(dok.GetAnzahlPartien(), 0);
    EXPECT_EQ(dok.GetModus(), 0);
    EXPECT_EQ(dok.GetPartie(0), nullptr);
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"");
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    EXPECT_EQ(Text(dok.GetTitel()), L"Testturnier");
    EXPECT_EQ(dok.GetHalbzeit(), 20);
    EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
}

TEST(JgJTurnierDok, LaufendeSpieleVonHeute) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4)));
    // Also clears Laeuft, so a mark set in one case cannot carry over into the next.
    auto setze = [&](int i, int tag, int stunde, int minute, bool fertig) {
        Partie* p = dok.GetPartie(i);
        p->AnstossBekannt = true;
        // The kickoff holds the full year and the month counted from 1, matching the SYSTEMTIME
        // below. This differs from the usual meaning of the tm fields, which count years from 1900
        // and months from 0.
        p->Anstoss.tm_year = 2025;
        p->Anstoss.tm_mon = 5;
        p->Anstoss.tm_mday = tag;
        p->Anstoss.tm_hour = stunde;
        p->Anstoss.tm_min = minute;
        p->Fertig = fertig;
        p->Laeuft = false;
    };
    struct Fall {
        const char* name;
        int stunde, minute;
        bool heute;
        bool laeuft;
        int index;
    };
    // The window includes both ends: kickoff at 15:30 plus 300 minutes is 20:30, still running,
    // and 20:31 is past it. The return value stays true in these cases even when no game is
    // running, so callers must look at the index to learn that.
    const Fall faelle[] = {
        {"vor dem Anstoß", 14, 0, true, false, -1},
        {"Anstoß", 15, 30, true, true, 1},
        {"300 Minuten danach", 20, 30, true, true, 1},
        {"301 Minuten danach: bleibt", 20, 31, true, false, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        setze(0, 17, 15, 30, true);  // fertig: läuft nie
        setze(1, 17, 15, 30, false);
        setze(2, 18, 15, 30, false); // morgen
        SYSTEMTIME jetzt{};
        jetzt.wYear = 2025;
        jetzt.wMonth = 5;
        jetzt.wDay = 17;
        jetzt.wHour = static_cast<WORD>(f.stunde);
        jetzt.wMinute = static_cast<WORD>(f.minute);
        // Starts at a value that is no valid answer, so the expected -1 proves that the call
        // writes the index even when it finds nothing.
        int index = 99;
        EXPECT_EQ(dok.PruefeLaufendePartien(jetzt, &index), f.heute);
        EXPECT_FALSE(dok.GetPartie(0)->Laeuft);
        EXPECT_EQ(dok.GetPartie(1)->Laeuft, f.laeuft);
        EXPECT_FALSE(dok.GetPartie(2)->Laeuft);
        EXPECT_EQ(index, f.index);
    }
}

// Ein Teilnehmer ohne Namen spielt nicht: ein leerer Name oder einer nur aus Leerzeichen in der Namensliste
// eines neuen Turniers wird ein Teilnehmer ohne Namen wie ohne Liste (angelegt wird, nichts Getipptes geht
// verloren), Umbenennen nimmt keinen aus Leerzeichen, und solange ein Teilnehmer des Spiels keinen Namen hat,
// nimmt es kein Ergebnis. Jede Weigerung wird gemeldet und ändert nichts.
TEST(JgJTurnierDok, TeilnehmerOhneNamenSpieltNicht) {
    kvtest::TestUmgebung u;
    struct Fall {
        const char* name;
        std::vector<std::wstring> namen;
        std::vector<std::wstring> angelegt;
    };
    const Fall faelle[] = {
        {"leer", {L"A", L"", L"C", L"D"}, {L"A", L"", L"C", L"D"}},
        {"zwei Leerzeichen", {L"A", L"B", L"  ", L"D"}, {L"A", L"B", L"", L"D"}},
        {"Tab und Leerzeichen", {L" \t", L"B", L"C", L"D"}, {L"", L"B", L"C", L"D"}},
        {"Leerzeichen um einen Namen bleiben", {L" A ", L"B", L"C", L"D"}, {L" A ", L"B", L"C", L"D"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok neu(&u);
        u.Meldungen.clear();
        ASSERT_TRUE(Erstelle(neu, Einstellungen(2, 4), f.namen));
        EXPECT_TRUE(u.Meldungen.empty());
        ASSERT_EQ(neu.GetAnzahlTeilnehmer(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Text(neu.GetTeilnehmer(i)->Name), f.angelegt[i]);
        EXPECT_EQ(neu.GetOffenePartien(), 6);
    }

    JgJTurnierDok dok(&u);
    // Ohne Namensliste bleiben die Namen leer, bis der Benutzer sie in der Tabelle vergibt.
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(2, 4)));
    Partie* p = dok.GetPartie(0);
    u.Meldungen.clear();
    // The flags ask first for a finished and then for a running game; both are refused, each with
    // its own message.
    EXPECT_FALSE(dok.SetzeErgebnis(p, 2, 1, true, false));
    EXPECT_FALSE(dok.SetzeErgebnis(p, 2, 1, false, true));
    EXPECT_EQ(u.Meldungen.size(), 2u);
    EXPECT_FALSE(p->Fertig || p->Laeuft);
    EXPECT_EQ(p->ToreHeim, 0);
    EXPECT_EQ(dok.GetOffenePartien(), dok.GetAnzahlPartien());

    u.Meldungen.clear();
    EXPECT_FALSE(dok.BenenneTeilnehmer(p->Heim, KvStringW(L"   ")));
    EXPECT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(Text(p->Heim->Name), L"");
    EXPECT_TRUE(dok.BenenneTeilnehmer(p->Heim, KvStringW(L"Heim")));
    // One named side is not enough; the result is accepted only after the guest has been named
    // too.
    EXPECT_FALSE(dok.SetzeErgebnis(p, 2, 1, true, false)) << "der Gast hat noch keinen Namen";
    EXPECT_TRUE(dok.BenenneTeilnehmer(p->Gast, KvStringW(L"Gast")));
    EXPECT_TRUE(dok.SetzeErgebnis(p, 2, 1, true, false));
    EXPECT_EQ(dok.GetOffenePartien(), dok.GetAnzahlPartien() - 1);
}

// Der Schreiber schreibt keinen Plan, den kein Weg des Programms schreibt (ein fertiges Spiel, das läuft), und
// nennt Spieltag und Partie. Was ein anderer Weg als die Eingaben schreibt (Importe ohne Prüfung des
// Spieltags, Stände jeder Größe, ein fertiges Spiel mit leerer Seite aus OpenligaDB), schreibt er, wie es
// steht, obwohl keine Eingabe es annähme.
TEST(JgJTurnierDok, SchreiberNenntDieStelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    struct Fall {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Each one changes the
        // games directly, past the checks that SetzeErgebnis makes.
        void (*verbiege)(JgJTurnierDok& d);
        const wchar_t* grund; // null: geschrieben
    };
    // With four participants, games 4 and 5 form matchday 3, 0-1 and 2-3; putting participant 0 in
    // as guest of game 5 makes them play twice that day. The smallest int is written as a
    // difference because 2147483648 does not fit into an int literal.
    const Fall faelle[] = {
        {"Stand unter null", [](JgJTurnierDok& d) { d.GetPartie(3)->ToreHeim = -2147483647 - 1; }, nullptr},
        {"fertig ohne Gast", [](JgJTurnierDok& d) { d.GetPartie(0)->Gast = nullptr; }, nullptr},
        {"zweimal an Spieltag 3", [](JgJTurnierDok& d) { d.GetPartie(5)->Gast = d.GetPartie(4)->Heim; }, nullptr},
        {"gegen sich selbst", [](JgJTurnierDok& d) { d.GetPartie(2)->Gast = d.GetPartie(2)->Heim; }, nullptr},
        {"fertig und läuft", [](JgJTurnierDok& d) { d.GetPartie(0)->Laeuft = true; },
         L"Spieltag 1, Partie 1: ein Spiel ist zugleich fertig und läuft"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4)));
        // Has to come before the change: two of the cases need game 0 to be finished already.
        SpielEin(dok, 0, 1, 0);
        f.verbiege(dok);
        // Holds for all cases, including those that are written: breaking the input rules does not
        // by itself prevent saving.
        EXPECT_FALSE(dok.HaeltEingaberegeln());
        if (!f.grund) {
            EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"x.jgj").c_str()), 1);
            dok.OnCloseDokument();
            continue;
        }
        EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"x.jgj").c_str()), 0);
        // Searching backwards from position 0 can match only at the start, so the reason must
        // begin with this text and may go on after it.
        EXPECT_EQ(Text(dok.GetSpeicherGrund()).rfind(f.grund, 0), 0u)
            << kvtest::Utf8(Text(dok.GetSpeicherGrund()));
    }
}
