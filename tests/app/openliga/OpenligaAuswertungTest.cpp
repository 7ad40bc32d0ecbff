// Änderungsprüfung eines Spieltags und Auswertung eines Spiels zu Endstand, Marken und Torschützen; am
// Ende eine ganze Saison vom Ersatzserver, deren Tabelle die amtliche sein muss.
#include "app/openliga/AntwortText.h"
#include "tests/support/KvOpenligaServer.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using kvtest::OpenligaServerTest;

// Der Dienst mit einem Torschützenspeicher, der nur mitschreibt.
class Dienst : public OpenligaDienst {
public:
    // Name and goal ID in the order of the calls, so a test can compare the whole list at once.
    std::vector<std::pair<std::wstring, int>> tore;

protected:
    void ErfasseImportTor(const KvStringW& name, int id) override { tore.emplace_back(name.getData(), id); }
};

// Stores the numbers as written, without the offsets of the C library (years since 1900, months
// from 0): 2024 stays 2024 and May stays 5. Such a tm is meant for comparing fields, not for
// mktime. Weekday, day of the year and the summer time flag stay 0 from the initialisation.
tm Zeit(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    const int werte[] = {jahr, monat, tag, stunde, minute, sekunde};
    tm t{};
    for (int i = 0; i < 6; ++i) t.*KalenderFelder[i] = werte[i];
    return t;
}

// Reads the fields back in the order in which Zeit fills them. Weekday and the like are left out
// and need their own check.
std::vector<int> Felder(const tm& t) {
    std::vector<int> felder;
    for (int tm::*feld : KalenderFelder) felder.push_back(t.*feld);
    return felder;
}

// neu is the time the server delivers, and it is expected in the result even where geaendert is
// false.
struct Aenderung {
    const wchar_t* pfad;
    tm gespeichert;
    bool geaendert;
    std::vector<int> neu;
};

// A change means later than the stored state, not merely different. For /aenderung/2 the year
// decides: 4 January 2025 is later than 21 December 2024 although its month and day are smaller.
// For /aenderung/5 the delivered 19 May 10:00 lies before the stored 20 May 00:00, so nothing has
// changed.
TEST_F(OpenligaServerTest, LetzteAenderungGegenGespeichertenStand) {
    const Aenderung faelle[] = {
        {L"/aenderung/1", Zeit(2024, 5, 18, 17, 25, 32), true, {2024, 5, 19, 10, 0, 0}},
        {L"/aenderung/2", Zeit(2024, 12, 21, 18, 0, 0), true, {2025, 1, 4, 15, 30, 0}},
        // Gleich bis zur Sekunde; der Bruchteil zählt nicht.
        {L"/aenderung/3", Zeit(2024, 5, 18, 17, 25, 32), false, {2024, 5, 18, 17, 25, 32}},
        {L"/aenderung/4", Zeit(2024, 5, 18, 17, 25, 32), true, {2024, 5, 18, 17, 25, 33}},
        {L"/aenderung/5", Zeit(2024, 5, 20, 0, 0, 0), false, {2024, 5, 19, 10, 0, 0}},
        // Nie abgerufen: alles zählt als Änderung.
        {L"/aenderung/5", tm{}, true, {2024, 5, 19, 10, 0, 0}},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.pfad));
        // Starts with ones and not with zeros, so that a result left untouched is noticed, also in
        // the rows without a change.
        tm neu = Zeit(1, 1, 1, 1, 1, 1);
        bool abgerufen = false;
        EXPECT_EQ(OpenligaDienst::PruefeLetzteAenderung(OpenligaEinstellungen::Adresse(f.pfad), neu, f.gespeichert,
                                                        abgerufen),
                  f.geaendert);
        // Says that a time was read, whether or not it is newer; a caller needs both answers to
        // tell "unchanged" from "not reached".
        EXPECT_TRUE(abgerufen);
        EXPECT_EQ(Felder(neu), f.neu);
        // The fields outside the calendar date must still be 0, although neu comes from the
        // server.
        EXPECT_EQ(neu.tm_wday + neu.tm_yday + neu.tm_isdst, 0);
    }
}

// A failed query returns false just as an unchanged matchday does, so only abgerufen separates the
// two. The stored state is all zero, against which a readable time would count as a change; false
// therefore comes from the failure. The path missing on the server leaves the message empty, the
// unusable answers fill it.
TEST_F(OpenligaServerTest, OhneLesbareAenderungszeitGiltNichtsAlsAbgerufen) {
    const std::pair<const wchar_t*, const wchar_t*> faelle[] = {
        {L"/nicht-im-szenario", L""},
        {L"/aenderung/null", L"OpenligaDB hat keine lesbare Änderungszeit geliefert."},
        {L"/aenderung/fehler", L"OpenligaDB meldet einen Fehler: An error has occurred."},
    };
    for (auto [pfad, text] : faelle) {
        SCOPED_TRACE(kvtest::Utf8(pfad));
        // Both start values are the opposite of the expected outcome or easy to recognise:
        // abgerufen has to be reset to false, while neu must keep its old time.
        tm neu = Zeit(2000, 1, 2, 3, 4, 5);
        bool abgerufen = true;
        KvStringW meldung;
        EXPECT_FALSE(OpenligaDienst::PruefeLetzteAenderung(OpenligaEinstellungen::Adresse(pfad), neu, tm{},
                                                           abgerufen, &meldung));
        EXPECT_FALSE(abgerufen);
        EXPECT_EQ(Felder(neu), Felder(Zeit(2000, 1, 2, 3, 4, 5)));
        EXPECT_EQ(std::wstring(meldung.getData()), text);
    }
}

// Der Ablauf eines Abgleichs: fragen, bei Änderung holen und den Stand behalten, sonst überspringen.
TEST_F(OpenligaServerTest, AbgleichHoltNurGeaenderteSpieltage) {
    KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getlastchangedate/", L"bl1/2023", 12);
    // All zero stands for "never fetched", so the first query has to report a change.
    tm gespeichert{};
    gespeichert.tm_wday = 6;
    // Relies on the order of the queries: the second one must deliver a later time than the first,
    // the third none later than the second.
    const bool geaendert[] = {true, true, false};
    for (bool erwartet : geaendert) {
        tm neu{};
        bool abgerufen = false;
        EXPECT_EQ(OpenligaDienst::PruefeLetzteAenderung(url, neu, gespeichert, abgerufen), erwartet);
        EXPECT_TRUE(abgerufen);
        // Storing the new time is what makes the third round skip; with the state left at zero,
        // each query would report a change again.
        if (erwartet) OpenligaDienst::SpeichereAenderungsDatum(neu, gespeichert);
    }
    EXPECT_EQ(Felder(gespeichert), Felder(Zeit(2023, 11, 25, 21, 7, 45)));
    EXPECT_EQ(gespeichert.tm_wday, 6);   // nur Sekunde bis Jahr werden übernommen
}

// Builds a match from the score after each goal, not from goals per team: {1, 0}, {1, 1} is a goal
// for each side. The comment goes to every goal. Results are added in the order given.
matcholgdb Spiel(bool beendet, std::vector<std::pair<int, int>> staende,
                 std::vector<std::pair<const wchar_t*, std::pair<int, int>>> ergebnisse,
                 const wchar_t* kommentar = L"") {
    matcholgdb s;
    s.matchIsFinished = beendet;
    int id = 100;
    for (auto [heim, gast] : staende) {
        goalsoldb g;
        // Counts up before use, so the first goal gets 101 and its scorer is called "Schütze 101";
        // the scorer test relies on these numbers.
        g.goalID = ++id;
        g.scoreTeam1 = heim;
        g.scoreTeam2 = gast;
        g.goalGetterName.Format(L"Schütze %d", id);
        g.comment = kommentar;
        s.goals.AddElement(g);
    }
    for (auto [name, punkte] : ergebnisse) {
        matchResultsoldb e;
        e.resultName = name;
        e.pointsTeam1 = punkte.first;
        e.pointsTeam2 = punkte.second;
        s.matchResults.AddElement(e);
    }
    return s;
}

// Marks and score are expected separately, because a mark can be set without changing the score,
// as with the goal commented "Elfmeter".
struct Auswertung {
    const char* name;
    matcholgdb spiel;
    int heim, gast;
    bool elfmeter, verlaengerung;
};

// The shootout result replaces the score and is not added: 1:1 and 4:3 give 4:3, not 5:4. A
// half-time result never supplies the final score; in the running match the last goal does, 2:1
// against 1:0 at half-time.
TEST(OpenligaAuswertung, EndstandUndMarken) {
    const Auswertung faelle[] = {
        {"Tore und Endergebnis", Spiel(true, {{1, 0}, {1, 1}}, {{L"Endergebnis", {1, 1}}}), 1, 1, false, false},
        {"Elfmeterschiessen zaehlt mit",
         Spiel(true, {{1, 0}, {1, 1}}, {{L"Endergebnis", {1, 1}}, {L"Elfmeterschießen", {4, 3}}}), 4, 3, true, false},
        {"Elfmeter als Kommentar eines Tors",
         Spiel(true, {{1, 0}}, {{L"Endergebnis", {1, 0}}}, L"Elfmeter"), 1, 0, true, false},
        {"nach Verlaengerung", Spiel(true, {}, {{L"Endergebnis nach Verlängerung", {2, 1}}}), 2, 1, false, true},
        {"Overtime im Eishockey", Spiel(true, {}, {{L"Overtime", {3, 2}}}), 3, 2, false, true},
        {"drittes Drittel", Spiel(true, {}, {{L"3.Drittel", {3, 2}}}), 3, 2, false, false},
        {"Halbzeit zaehlt nicht, laufendes Spiel nach Toren",
         Spiel(false, {{1, 0}, {2, 0}, {2, 1}}, {{L"Halbzeitergebnis", {1, 0}}}), 2, 1, false, false},
        {"laufendes Spiel: ein neueres Tor zaehlt vor dem Ergebnis",
         Spiel(false, {{1, 0}, {2, 0}}, {{L"Endergebnis", {1, 0}}}), 2, 0, false, false},
        // Ein falscher Eintrag der Torliste (1:7 bei 1:6) ändert den Endstand eines beendeten Spiels nicht.
        {"beendetes Spiel: das Ergebnis traegt den Endstand",
         Spiel(true, {{0, 5}, {1, 5}, {1, 6}, {1, 7}}, {{L"Endergebnis", {1, 6}}, {L"Halbzeit", {0, 5}}}), 1, 6,
         false, false},
        {"nichts", Spiel(true, {}, {}), 0, 0, false, false},
    };
    for (const Auswertung& f : faelle) {
        SCOPED_TRACE(f.name);
        Dienst dienst;
        // Start values that no row expects in full: the row "nichts" passes only if the evaluation
        // itself writes 0:0 and clears both marks.
        int heim = -1, gast = -1;
        bool elfmeter = true, verlaengerung = true;
        EXPECT_TRUE(dienst.WerteOpenligaPartieAus(f.spiel, heim, gast, elfmeter, verlaengerung));
        EXPECT_EQ(heim, f.heim);
        EXPECT_EQ(gast, f.gast);
        EXPECT_EQ(elfmeter, f.elfmeter);
        EXPECT_EQ(verlaengerung, f.verlaengerung);
        // Every goal built by Spiel has a scorer's name, so each must be recorded once, even where
        // the result and not the goal list decides the score.
        EXPECT_EQ(dienst.tore.size(), static_cast<size_t>(f.spiel.goals.GetAnzahlElemente()));
    }
}

TEST(OpenligaAuswertung, JederTorschuetzeMitTorIdAusserOhneNamen) {
    matcholgdb spiel = Spiel(false, {{1, 0}, {1, 1}, {2, 1}}, {});
    // Removes the name of goal 102. The goal is skipped, and its neighbours keep the IDs 101 and
    // 103 instead of being renumbered.
    spiel.goals[1].goalGetterName.Empty();
    Dienst dienst;
    int heim, gast;
    bool elfmeter, verlaengerung;
    dienst.WerteOpenligaPartieAus(spiel, heim, gast, elfmeter, verlaengerung);
    EXPECT_EQ(dienst.tore, (std::vector<std::pair<std::wstring, int>>{{L"Schütze 101", 101}, {L"Schütze 103", 103}}));
}

// Die Stände der beiden Spiele, die in der Aufzeichnung noch liefen, erst live, dann beendet.
TEST_F(OpenligaServerTest, SpieltagErstLiveDannBeendet) {
    if (kvtest::Realdaten(L"openligadb/season-bl1-2023").empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    // The same address is fetched twice; the server has to answer the second request with a later
    // state, so an additional request in between would shift the sequence.
    KvStringW url = OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", L"live/2023", 12);
    std::vector<int> offen;
    for (int abruf = 0; abruf < 2; ++abruf) {
        KvArray<matcholgdb> spiele;
        KvStringA antwort;
        ASSERT_TRUE(OpenligaDienst::HoleJsonVonOpenliga(url, antwort));
        ASSERT_TRUE(OpenligaDienst::ParseMatchDaten(antwort, spiele));
        ASSERT_EQ(spiele.GetAnzahlElemente(), 9);
        for (long long i = 0; i < spiele.GetAnzahlElemente(); ++i) {
            Dienst dienst;
            int heim, gast;
            bool elfmeter, verlaengerung;
            dienst.WerteOpenligaPartieAus(spiele[i], heim, gast, elfmeter, verlaengerung);
            // In the first fetch the open matches still stand at 0:0. Their IDs are collected in
            // the order delivered and compared after both rounds.
            if (abruf == 0 && !spiele[i].matchIsFinished) {
                offen.push_back(spiele[i].matchID);
                EXPECT_EQ(heim + gast, 0);
            }
            if (abruf == 1) {
                EXPECT_TRUE(spiele[i].matchIsFinished) << spiele[i].matchID;
            }
        }
    }
    EXPECT_EQ(offen, (std::vector<int>{66735, 66737}));
}

struct Zeile {
    int spiele = 0, siege = 0, remis = 0, niederlagen = 0, tore = 0, gegentore = 0, punkte = 0;
    // std::make_tuple compares from left to right: points first, then goal difference, then goals
    // scored. The order of the arguments is the order of the table rules.
    auto Schluessel() const { return std::make_tuple(punkte, tore - gegentore, tore); }
};

TEST_F(OpenligaServerTest, GanzeSaisonErgibtDieAmtlicheTabelle) {
    std::wstring csv = kvtest::Realdaten(L"openfootball/de.1.2023-24.standings.csv");
    if (csv.empty() || kvtest::Realdaten(L"openligadb/season-bl1-2023").empty())
        KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    std::map<std::wstring, Zeile> tabelle;
    int anzahl = 0;
    for (int tag = 1; tag <= 34; ++tag) {
        KvArray<matcholgdb> spiele;
        KvStringA antwort;
        ASSERT_TRUE(OpenligaDienst::HoleJsonVonOpenliga(
            OpenligaEinstellungen::LigaAdresse(L"/getmatchdata/", L"bl1/2023", tag), antwort));
        ASSERT_TRUE(OpenligaDienst::ParseMatchDaten(antwort, spiele));
        for (long long i = 0; i < spiele.GetAnzahlElemente(); ++i) {
            Dienst dienst;
            int h, g;
            bool elfmeter, verlaengerung;
            ASSERT_TRUE(spiele[i].matchIsFinished);
            dienst.WerteOpenligaPartieAus(spiele[i], h, g, elfmeter, verlaengerung);
            // operator[] creates a row of zeros at a team's first match. The first reference stays
            // valid when the second access inserts, as std::map does not move its entries. The
            // name is the key, so one team must be spelled alike on all matchdays.
            Zeile& heim = tabelle[spiele[i].team1.teamName.getData()];
            Zeile& gast = tabelle[spiele[i].team2.teamName.getData()];
            // Counts the match once from each side with the goals swapped: a 2:1 gives the home
            // team 2 for and 1 against, the guests 1 and 2. The tuple carries pointers so that the
            // sums land in the map and not in copies.
            for (auto [z, eigene, andere] : {std::tuple{&heim, h, g}, std::tuple{&gast, g, h}}) {
                z->spiele++;
                z->tore += eigene;
                z->gegentore += andere;
                z->siege += eigene > andere;
                z->remis += eigene == andere;
                z->niederlagen += eigene < andere;
                z->punkte += eigene > andere ? 3 : eigene == andere ? 1 : 0;
            }
            ++anzahl;
        }
    }
    // 34 matchdays with 9 matches each; a short matchday would otherwise only show up as a wrong
    // table.
    EXPECT_EQ(anzahl, 306);
    std::vector<Zeile> reihen;
    for (auto& [name, z] : tabelle) reihen.push_back(z);
    // Descending by the key. Teams equal in all three values would have no fixed order, since
    // std::sort is not stable.
    std::sort(reihen.begin(), reihen.end(), [](const Zeile& a, const Zeile& b) { return a.Schluessel() > b.Schluessel(); });

    // place,team,played,won,drawn,lost,gf,ga,gd,pts; die Namen schreibt openfootball anders.
    std::vector<unsigned char> roh = kvtest::LeseDatei(csv);
    std::istringstream ein(std::string(roh.begin(), roh.end()));
    std::string zeile;
    // Drops the header line, which std::stoi could not read.
    std::getline(ein, zeile);
    size_t platz = 0;
    while (std::getline(ein, zeile)) {
        std::vector<int> zahlen;
        // Cuts off everything up to the second comma, that is place and team, so only the eight
        // numeric columns remain. This holds as long as no team name contains a comma.
        std::istringstream felder(zeile.substr(zeile.find(',', zeile.find(',') + 1) + 1));
        for (std::string feld; std::getline(felder, feld, ',');) zahlen.push_back(std::stoi(feld));
        ASSERT_LT(platz, reihen.size());
        // Advances before the trace is written, so the index starts at 0 and the place named in a
        // failure at 1.
        const Zeile& z = reihen[platz++];
        SCOPED_TRACE("Platz " + std::to_string(platz));
        // Same order as the columns after the team name; the goal difference is computed here
        // because Zeile does not store it.
        EXPECT_EQ((std::vector<int>{z.spiele, z.siege, z.remis, z.niederlagen, z.tore, z.gegentore,
                                    z.tore - z.gegentore, z.punkte}),
                  zahlen);
    }
    // Without this count a file holding only the header would pass, as the loop would compare
    // nothing.
    EXPECT_EQ(platz, 18u);
}

} // namespace
