// Die Leser der Spieldaten und der Teamliste an aufgezeichneten Antworten des Dienstes (verglichen mit dem,
// was Pythons json in denselben Dateien liest) und an eigenen Antworten mit null, Kommas in Namen,
// abgeschnittenem Text und Fehlerobjekten. Alles kommt über den echten Abruf vom Ersatzserver.
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestHilfe.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::OpenligaServerTest;

// Splits the text first at line ends, then at tabs, and keeps empty fields. "S\t\t5" gives three
// fields, "S", "" and "5", so a column keeps its number when its neighbour is empty. Empty text
// gives no rows.
std::vector<std::vector<std::string>> Zeilen(const KvStringA& tsv) {
    std::vector<std::vector<std::string>> zeilen;
    // The length is passed along with the pointer, so the stream gets getCount characters and
    // doesn't depend on a terminating zero.
    std::istringstream ein(std::string(tsv.getData(), tsv.getCount()));
    for (std::string zeile; std::getline(ein, zeile);) {
        std::vector<std::string> felder;
        size_t start = 0;
        for (size_t tab; (tab = zeile.find('\t', start)) != std::string::npos; start = tab + 1)
            felder.push_back(zeile.substr(start, tab - start));
        // What follows the last tab becomes a field even when it is empty. Each row thus has at
        // least one field, and the callers can look at z[0] without checking the size.
        felder.push_back(zeile.substr(start));
        zeilen.push_back(felder);
    }
    return zeilen;
}

// Ein Text der Erwartung (Hex der UTF-8-Bytes), so wie ihn das Programm hält: in der ANSI-Codepage,
// ohne Leerzeichen an den Enden, auf grenze Zeichen gekürzt (0: ungekürzt).
std::wstring WieGelesen(const std::string& hex, size_t grenze) {
    std::string utf8;
    // Two hex digits make one byte: "c3bc" becomes the bytes C3 BC, which are "ü" in UTF-8. A
    // single digit left over at the end is ignored, because the condition asks for a complete
    // pair.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) utf8 += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    // UTF-16 never needs more units than UTF-8 has bytes, so this size plus one for the
    // terminating zero is enough.
    std::wstring breit(utf8.size() + 1, L'\0');
    // With -1 as the length, the function also counts the terminating zero in its result. The "-
    // 1" takes it off again, otherwise each comparison would fail on an extra zero at the end.
    breit.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, breit.data(), static_cast<int>(breit.size())) - 1);
    std::string ansi(breit.size() * 2 + 1, '\0');
    // The detour through code page 1252 and back replaces characters the page doesn't have.
    // WC_NO_BEST_FIT_CHARS prevents a similar letter from being put in: "ć" becomes the default
    // character and not "c".
    ansi.resize(WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, breit.c_str(), -1, ansi.data(),
                                    static_cast<int>(ansi.size()), nullptr, nullptr) - 1);
    std::wstring text(ansi.size() + 1, L'\0');
    text.resize(MultiByteToWideChar(1252, 0, ansi.c_str(), -1, text.data(), static_cast<int>(text.size())) - 1);
    size_t a = text.find_first_not_of(L' '), b = text.find_last_not_of(L' ');
    // For a text made of spaces, or an empty one, a is npos and substr would throw, hence the
    // separate case. Otherwise b is valid as well, and b - a + 1 includes the last character.
    text = a == std::wstring::npos ? L"" : text.substr(a, b - a + 1);
    // The cut comes after the trimming, so a space at the cutting point stays. "ab cd" with a
    // limit of 3 gives "ab " with its space.
    return grenze ? text.substr(0, grenze) : text;
}

// Vergleicht die gelesenen Spiele mit der Erwartung aus der Datei.
void VergleicheMitDatei(const KvArray<matcholgdb>& spiele, const KvStringA& erwartung) {
    // The rows hang together by their order: an S row starts a match, and the R and T rows after
    // it belong to that match. s starts at -1 so that the first S row gives index 0. The
    // expectation must therefore begin with an S row before any R or T row.
    long long s = -1, r = 0, t = 0;
    for (const auto& z : Zeilen(erwartung)) {
        if (z[0] == "S") {
            // The assertion advances s and checks it before it is used as an index. An ASSERT
            // leaves just this helper function; the calling test then goes on with its next
            // recorded file.
            ASSERT_LT(++s, spiele.GetAnzahlElemente());
            const matcholgdb& m = spiele[s];
            SCOPED_TRACE("Spiel " + z[1]);
            EXPECT_EQ(m.matchID, std::stoi(z[1]));
            EXPECT_EQ(m.matchDateTime.tm_year, std::stoi(z[2]));
            EXPECT_EQ(m.matchDateTime.tm_mon, std::stoi(z[3]));
            EXPECT_EQ(m.matchDateTime.tm_mday, std::stoi(z[4]));
            EXPECT_EQ(m.matchDateTime.tm_hour, std::stoi(z[5]));
            EXPECT_EQ(m.matchDateTime.tm_min, std::stoi(z[6]));
            // The expectation holds the name uncut, and WieGelesen shortens it to the 40
            // characters that the reader keeps.
            EXPECT_EQ(Text(m.team1.teamName), WieGelesen(z[7], 40));
            EXPECT_EQ(Text(m.team2.teamName), WieGelesen(z[8], 40));
            EXPECT_EQ(m.matchIsFinished, z[9] == "1");
            // The two counts from the S row show whether the reader has too many results or goals.
            // The R and T rows below can merely notice that one is lacking.
            EXPECT_EQ(m.matchResults.GetAnzahlElemente(), std::stoll(z[10]));
            EXPECT_EQ(m.goals.GetAnzahlElemente(), std::stoll(z[11]));
            r = t = 0;
        } else if (z[0] == "R") {
            ASSERT_LT(r, spiele[s].matchResults.GetAnzahlElemente());
            const matchResultsoldb& e = spiele[s].matchResults[r++];
            EXPECT_EQ(e.resultID, std::stoi(z[2]));
            EXPECT_EQ(Text(e.resultName), WieGelesen(z[3], 40));
            EXPECT_EQ(e.pointsTeam1, std::stoi(z[4]));
            EXPECT_EQ(e.pointsTeam2, std::stoi(z[5]));
        } else if (z[0] == "T") {
            ASSERT_LT(t, spiele[s].goals.GetAnzahlElemente());
            const goalsoldb& g = spiele[s].goals[t++];
            SCOPED_TRACE("Tor " + z[2]);
            EXPECT_EQ(g.goalID, std::stoi(z[2]));
            EXPECT_EQ(g.scoreTeam1, std::stoi(z[3]));
            EXPECT_EQ(g.scoreTeam2, std::stoi(z[4]));
            EXPECT_EQ(g.matchMinute, std::stoi(z[5]));
            EXPECT_EQ(Text(g.goalGetterName), WieGelesen(z[6], 40));
            EXPECT_EQ(g.isPenalty, z[7] == "1");
            EXPECT_EQ(g.isOwnGoal, z[8] == "1");
            EXPECT_EQ(g.isOvertime, z[9] == "1");
            // The comment column is optional: with ten fields or fewer, an empty text is expected.
            // The limit 0 means that comments are compared in full length, unlike the names.
            EXPECT_EQ(Text(g.comment), WieGelesen(z.size() > 10 ? z[10] : "", 0));
        }
    }
    // s is the index of the last S row, so s + 1 is the number of expected matches. This finds
    // surplus matches, which no row would ask for.
    EXPECT_EQ(s + 1, spiele.GetAnzahlElemente());
}

TEST_F(OpenligaServerTest, AufgezeichneteSpieldatenWieInDerDatei) {
    if (kvtest::Realdaten(L"openligadb/season-bl1-2023").empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    std::vector<std::wstring> dateien = {L"bl1-2020-md03.camel.json", L"bl1-2022-md01.camel.json",
                                         L"bl1-2023-md12.camel.json", L"bl1-match-63869.camel.json",
                                         L"bl1-match-72395.camel.json", L"uefa-em-2020-md01.camel.json",
                                         L"season-bl1-2023/md12-live.json"};
    // Numbers below ten get a leading zero: 3 gives "md03.json", 12 gives "md12.json". With the
    // seven files above, 41 recordings are compared.
    for (int n = 1; n <= 34; ++n) dateien.push_back(L"season-bl1-2023/md" + std::wstring(n < 10 ? L"0" : L"") +
                                                    std::to_wstring(n) + L".json");
    for (const std::wstring& datei : dateien) {
        SCOPED_TRACE(kvtest::Utf8(datei));
        // The array is new for each file because ParseMatchDaten keeps what is already in it. A
        // shared one would shift the indices that VergleicheMitDatei counts from 0.
        KvArray<matcholgdb> spiele;
        KvStringW meldung;
        ASSERT_TRUE(OpenligaDienst::ParseMatchDaten(Hole((L"/realdata/" + datei).c_str()), spiele, &meldung))
            << kvtest::Utf8(Text(meldung));
        VergleicheMitDatei(spiele, Hole((L"/_erwartung/openligadb/" + datei).c_str()));
    }
}

// One answer with two matches holds the awkward cases: null values, commas inside names, overlong
// texts. The fields behind such a place are checked as well, since a reader that loses count would
// fill them with a neighbour's value.
TEST_F(OpenligaServerTest, NullUndKommasVerschiebenKeinFeld) {
    KvArray<matcholgdb> spiele;
    ASSERT_TRUE(OpenligaDienst::ParseMatchDaten(Hole(L"/spiele-null-und-komma"), spiele));
    ASSERT_EQ(spiele.GetAnzahlElemente(), 2);
    // Absteigend geschickt, aufsteigend gelesen.
    const matcholgdb& frueh = spiele[0];
    // Both references point into the array, so nothing may be added to spiele while they are in
    // use.
    const matcholgdb& spaet = spiele[1];
    EXPECT_EQ(frueh.matchID, 2001);
    EXPECT_EQ(spaet.matchID, 2002);

    EXPECT_EQ(Text(spaet.team1.teamName), L"Kickers, Offenbach");
    EXPECT_EQ(Text(spaet.team1.shortName), L"OFC");
    EXPECT_EQ(Text(spaet.team1.teamIconUrl), L"");            // null
    EXPECT_EQ(Text(spaet.team1.teamGroupName), L"");
    EXPECT_EQ(spaet.team2.teamId, 12);
    // 45 Zeichen, 40 bleiben
    EXPECT_EQ(Text(spaet.team2.teamName), L"Sportverein Grün-Weiß Musterstadt 1899 e");
    EXPECT_EQ(spaet.team2.teamIconUrl.getCount(), 512u);   // Gastwappen begrenzt
    EXPECT_EQ(frueh.team1.teamIconUrl.getCount(), 600u);   // Heimwappen nicht
    EXPECT_EQ(Text(spaet.team2.teamGroupName), L"Süd");
    EXPECT_EQ(Text(spaet.leagueName), L"Testliga, Staffel Süd 2023/2024");
    EXPECT_EQ(Text(spaet.leagueShortcut), L"tl1");
    EXPECT_EQ(spaet.leagueSeason, 2023);
    EXPECT_EQ(Text(spaet.groupName), L"34. Spieltag");
    EXPECT_EQ(spaet.groupOrderID, 34);
    EXPECT_TRUE(spaet.matchIsFinished);
    EXPECT_FALSE(frueh.matchIsFinished);

    // The year is stored in full and the month counts from 1: 2024 and 5 mean May 2024. The usual
    // C convention for tm would hold 124 and 4 here.
    const int anstoss[] = {2024, 5, 18, 15, 30, 0};
    const int utc[] = {2024, 5, 18, 13, 30, 0};
    const int aenderung[] = {2024, 5, 18, 17, 25, 0};
    // The loop pairs each time field with its expected array. The arrays decay to pointers, so the
    // length is lost, and soll + 6 relies on six entries in each.
    for (auto [zeit, soll] : {std::pair{&spaet.matchDateTime, anstoss}, std::pair{&spaet.matchDateTimeUTC, utc},
                              std::pair{&spaet.lastUpdateDateTime, aenderung}}) {
        EXPECT_EQ((std::vector<int>{zeit->tm_year, zeit->tm_mon, zeit->tm_mday, zeit->tm_hour, zeit->tm_min,
                                    zeit->tm_sec}),
                  std::vector<int>(soll, soll + 6));
        // Weekday, day of the year and the daylight saving flag are expected to stay zero. Whoever
        // needs the weekday can't take it from these fields.
        EXPECT_EQ(zeit->tm_wday + zeit->tm_yday + zeit->tm_isdst, 0);
    }

    ASSERT_EQ(spaet.matchResults.GetAnzahlElemente(), 1);
    EXPECT_EQ(spaet.matchResults[0].pointsTeam1, 2);
    EXPECT_EQ(Text(spaet.matchResults[0].resultDescription), L"nach 90 Minuten, ohne Verlängerung");
    ASSERT_EQ(spaet.goals.GetAnzahlElemente(), 3);
    EXPECT_EQ(Text(spaet.goals[0].goalGetterName), L"Poulsen, Yussuf");
    EXPECT_EQ(spaet.goals[1].goalID, 72);
    // A null minute becomes 0, and the scorer, the flags and the comment of the same goal still
    // land in their own fields, as the next lines check.
    EXPECT_EQ(spaet.goals[1].matchMinute, 0);              // null
    EXPECT_EQ(Text(spaet.goals[1].goalGetterName), L"Müller");
    EXPECT_TRUE(spaet.goals[1].isPenalty);
    EXPECT_TRUE(spaet.goals[1].isOvertime);
    EXPECT_EQ(Text(spaet.goals[1].comment), L"+3");
    EXPECT_EQ(Text(spaet.goals[2].goalGetterName), L"Kimmich");
    EXPECT_EQ(Text(spaet.location), L"Offenbach, Main");
    EXPECT_EQ(spaet.numberOfViewers, 0);                   // null
    EXPECT_EQ(Text(frueh.location), L"");
    EXPECT_EQ(frueh.numberOfViewers, 20500);
}

// The match that was there first, 2500, ends up last behind 2001 and 2002. The reader thus orders
// the whole array and doesn't just append the new matches.
TEST_F(OpenligaServerTest, SpieleKommenZuDenVorhandenenUndAllesWirdGeordnet) {
    KvArray<matcholgdb> spiele;
    matcholgdb vorhanden;
    vorhanden.matchID = 2500;
    spiele.AddElement(vorhanden);
    ASSERT_TRUE(OpenligaDienst::ParseMatchDaten(Hole(L"/spiele-null-und-komma"), spiele));
    ASSERT_EQ(spiele.GetAnzahlElemente(), 3);
    EXPECT_EQ(spiele[0].matchID, 2001);
    EXPECT_EQ(spiele[1].matchID, 2002);
    EXPECT_EQ(spiele[2].matchID, 2500);
    // Eine leere Liste ist eine gültige Antwort ohne Spiele.
    EXPECT_TRUE(OpenligaDienst::ParseMatchDaten(Hole(L"/leere-liste"), spiele));
    // An empty list reports success and still removes nothing, so a caller can't tell from the
    // result alone whether matches were added.
    EXPECT_EQ(spiele.GetAnzahlElemente(), 3);
}

// One case: the path on the server and the exact message the reader should give for its answer.
struct Kaputt {
    const wchar_t* pfad;
    const wchar_t* meldung;
};

TEST_F(OpenligaServerTest, UnlesbareAntwortAendertNichtsUndSagtWarum) {
    // Several kinds of damage share one message, while an empty answer and an error object have
    // their own. In "/spiel-ohne-anstoss" the fault is in match 2, and match 1 isn't taken over
    // either: an answer is accepted whole or not at all. The messages count matches from 1.
    std::vector<Kaputt> faelle = {
        {L"/spiele-abgeschnitten",
         L"Die Antwort von OpenligaDB ist unvollständig oder fehlerhaft. Es wurde nichts übernommen."},
        {L"/html", L"Die Antwort von OpenligaDB ist unvollständig oder fehlerhaft. Es wurde nichts übernommen."},
        {L"/leer", L"Die Antwort von OpenligaDB ist leer."},
        {L"/zu-tief", L"Die Antwort von OpenligaDB ist unvollständig oder fehlerhaft. Es wurde nichts übernommen."},
        {L"/fehlerobjekt", L"OpenligaDB meldet einen Fehler: An error has occurred."},
        {L"/spiel-ohne-anstoss",
         L"Spiel 2 der Antwort von OpenligaDB hat keine gültige Anstoßzeit. Es wurde nichts übernommen."},
    };
    // Die alte Schreibweise des Dienstes (MatchID, Team1 ...) liest das Programm nicht.
    if (!kvtest::Realdaten(L"openligadb").empty())
        faelle.push_back({L"/realdata/bl1-2022-md01.pascal.json",
                          L"Spiel 1 der Antwort von OpenligaDB ist kein Spiel. Es wurde nichts übernommen."});
    for (const Kaputt& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.pfad));
        KvArray<matcholgdb> spiele;
        matcholgdb vorhanden;
        // ID 7 and the name "bleibt" mark the match that was there before the call. A reader that
        // empties the array, or fills it before it has checked the whole answer, is noticed by the
        // count or by the name.
        vorhanden.matchID = 7;
        vorhanden.team1.teamName = L"bleibt";
        spiele.AddElement(vorhanden);
        KvStringW meldung;
        EXPECT_FALSE(OpenligaDienst::ParseMatchDaten(Hole(f.pfad), spiele, &meldung));
        EXPECT_EQ(Text(meldung), f.meldung);
        ASSERT_EQ(spiele.GetAnzahlElemente(), 1);
        EXPECT_EQ(Text(spiele[0].team1.teamName), L"bleibt");
    }
}

// Collects home and away names from the S rows. The set drops duplicates, and the names pass
// through WieGelesen so that they can be compared with names read by the program.
std::set<std::wstring> TeamsAusSpieldaten(const KvStringA& erwartung) {
    std::set<std::wstring> namen;
    for (const auto& z : Zeilen(erwartung))
        if (z[0] == "S") namen.insert({WieGelesen(z[7], 40), WieGelesen(z[8], 40)});
    return namen;
}

// Compares the team list with the teams of matchday 1. One matchday is enough, because all 18
// teams of the league play on it, in nine matches.
TEST_F(OpenligaServerTest, TeamlisteDerSaisonNenntDieTeamsDerSpiele) {
    if (kvtest::Realdaten(L"openligadb/season-bl1-2023").empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    KvArray<OpenligaDB> teams;
    ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/realdata/season-bl1-2023/teams.json"), teams));
    // The set makes the comparison independent of the order. It would also swallow a team listed
    // twice, which is why the count of 18 is checked separately below.
    std::set<std::wstring> gelesen;
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) {
        gelesen.insert(Text(teams[i].Team1));
        // The team list uses the same record as a pairing, with just Team1 filled. The second name
        // stays empty and both results are -1, so -1 means "no result" and not a score.
        EXPECT_EQ(Text(teams[i].Team2), L"");
        EXPECT_EQ(teams[i].Ergebnis1, -1);
        EXPECT_EQ(teams[i].Ergebnis2, -1);
    }
    EXPECT_EQ(teams.GetAnzahlElemente(), 18);
    EXPECT_EQ(Text(teams[0].Team1), L"Bayer Leverkusen");     // Reihenfolge der Antwort
    EXPECT_EQ(gelesen, TeamsAusSpieldaten(Hole(L"/_erwartung/openligadb/season-bl1-2023/md01.json")));
}

TEST_F(OpenligaServerTest, TeamlisteMitNullUndKommaUndFehlern) {
    KvArray<OpenligaDB> teams;
    ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/teams-mit-null"), teams));
    ASSERT_EQ(teams.GetAnzahlElemente(), 3);   // das Team ohne Namen fehlt
    EXPECT_EQ(Text(teams[0].Team1), L"Hertha, BSC");
    EXPECT_EQ(Text(teams[1].Team1), L"Union");
    EXPECT_EQ(Text(teams[2].Team1), L"München \"1860\"");
    KvStringW meldung;
    // The array still holds the three teams from above. Both failing calls, with and without a
    // place for the message, must leave them there, as the last line checks.
    EXPECT_FALSE(OpenligaDienst::ParseTeams(Hole(L"/fehlerobjekt"), teams, &meldung));
    EXPECT_EQ(Text(meldung), L"OpenligaDB meldet einen Fehler: An error has occurred.");
    EXPECT_FALSE(OpenligaDienst::ParseTeams(Hole(L"/spiele-abgeschnitten"), teams));
    EXPECT_EQ(teams.GetAnzahlElemente(), 3);
}

} // namespace
