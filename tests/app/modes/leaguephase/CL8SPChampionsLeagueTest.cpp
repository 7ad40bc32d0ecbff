// Die echte Ligaphase der Champions League 2024/25 durch das Dokument gespielt: die 144 Paarungen von Hand in
// die Spieltage gesetzt, die Ergebnisse nach 90 Minuten eingetragen, 3 und 1 Punkte. Die Tabelle hat 36
// verschiedene Plätze und gleicht der berechneten Abschlusstabelle bis auf die Plätze 11 und 12: bei gleichen
// Punkten, Toren, Auswärtstoren (6) und Siegen (5) liegt Real Madrid mit zwei Auswärtssiegen vor Bayern mit
// einem.
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvEchtdaten.h"
#include "tests/support/KvProgrammAblauf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace cl8test;


// Both tests read the same two data files, matches and final standings, and hold the document's
// computed table against those standings. This one fills the document directly, while the second
// goes through import files and carries on into the playoff. The input is asserted before the
// document exists, so incomplete data stops the test there instead of showing up as a wrong table.
TEST(CL8ChampionsLeague, Ligaphase2024) {
    const std::wstring json = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.json");
    const std::wstring csv = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.league-phase.standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    std::vector<kvtest::EchtesSpiel> liga;
    // rfind with start position 0 can only match at the very beginning, so this is a prefix test
    // that keeps playoff and later rounds out.
    for (const kvtest::EchtesSpiel& s : kvtest::EchteSpiele(json))
        if (s.runde.rfind(L"League, Matchday ", 0) == 0) liga.push_back(s);
    const std::vector<kvtest::EchteZeile> offiziell = OffizielleTabelle(csv);
    ASSERT_EQ(liga.size(), 144u);
    ASSERT_EQ(offiziell.size(), 36u);
    ASSERT_EQ(offiziell[10].team, L"Real Madrid CF (ESP)");

    // The document is given the address of u, so u is declared first and destroyed last.
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    // A fatal assertion inside the helper only leaves the helper; without this wrapper the test
    // would go on with a half-filled document.
    ASSERT_NO_FATAL_FAILURE(BesetzeLigaphase(dok, liga, true));
    PruefeTabelle(dok, offiziell);
    // Die ersten acht gehen weiter.
    EXPECT_EQ(Text(dok.GetFolgeplatz(0)->Name), L"Liverpool FC (ENG)");
    EXPECT_EQ(Text(dok.GetFolgeplatz(7)->Name), L"Aston Villa FC (ENG)");
}

// Dieselbe Saison über die Textimporte: "Mannschaften,36" (Import Tln), acht Spieltagsdateien und
// eine Ergebnisdatei geben die Abschlusstabelle; die Playoff-Paarungen und ihre Ergebnisse setzen die acht
// Sieger auf die Folgeplätze 9 bis 16. Die Ergebnisse ein zweites Mal ändern nichts.
TEST(CL8ChampionsLeague, SaisonUeberDieImporte) {
    const std::wstring json = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.json");
    const std::wstring csv =
        kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.league-phase.standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    std::vector<kvtest::EchtesSpiel> tage[8], playoff;
    std::vector<std::wstring> namen;
    for (const kvtest::EchtesSpiel& s : kvtest::EchteSpiele(json)) {
        if (s.runde.rfind(L"Playoffs, Matchday ", 0) == 0) playoff.push_back(s);
        if (s.runde.rfind(L"League, Matchday ", 0) != 0) continue;
        // The prefix is 17 characters long, so "League, Matchday 3" leaves "3" and the match lands
        // in tage[2]. The check above must come first, and the eight slots need matchdays 1 to 8.
        tage[std::stoi(s.runde.substr(17)) - 1].push_back(s);
        // Names are collected once each, in order of first appearance.
        for (const std::wstring* n : {&s.heim, &s.gast})
            if (std::find(namen.begin(), namen.end(), *n) == namen.end()) namen.push_back(*n);
    }
    ASSERT_EQ(namen.size(), 36u);
    ASSERT_EQ(playoff.size(), 16u);
    auto spielzeile = [](const kvtest::EchtesSpiel& s) {
        // "2024-09-17" wird "17.09.2024".
        return s.datum.substr(8, 2) + L"." + s.datum.substr(5, 2) + L"." + s.datum.substr(0, 4) + L"," +
               s.zeit + L"," + s.heim + L"," + s.gast + L"\r\n";
    };
    // With an empty zusatz a line reads "home,guest,2:1"; the playoff adds a fourth field. No date
    // or matchday is given, so the pairings are imported before their results.
    auto ergebnis = [](const kvtest::EchtesSpiel& s, const wchar_t* zusatz) {
        return s.heim + L"," + s.gast + L"," + std::to_wstring(s.toreHeim) + L":" +
               std::to_wstring(s.toreGast) + zusatz + L"\r\n";
    };

    kvtest::TempOrdner temp;
    // The M ends the hex escape. Text starting with a hex digit, such as a date, would be
    // swallowed by it and needs a separate literal.
    std::wstring text = L"\xFEFFMannschaften,36\r\n";
    for (const std::wstring& n : namen)
        text += n + L"\r\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(temp.Datei(L"teams.csv"), text));
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(), false));
    ASSERT_TRUE(dok.ImportiereTeilnehmer(temp.Datei(L"teams.csv").c_str(), false));

    std::wstring ergebnisse = L"\xFEFFSpieltag\r\n";
    // The import takes the matchday from 0, while the file names count from 1. Results of all
    // eight days gather in one file that is imported after the loop.
    for (int t = 0; t < 8; ++t) {
        ASSERT_EQ(tage[t].size(), 18u);
        text = L"\xFEFF";
        for (const kvtest::EchtesSpiel& s : tage[t]) {
            text += spielzeile(s);
            ergebnisse += ergebnis(s, L"");
        }
        const std::wstring pfad = temp.Datei((L"tag" + std::to_wstring(t + 1) + L".csv").c_str());
        ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, text));
        ASSERT_TRUE(dok.ImportiereSpieltag(pfad.c_str(), t));
    }
    ASSERT_TRUE(kvtest::SchreibeUtf16(temp.Datei(L"ergebnisse.txt"), ergebnisse));
    ASSERT_TRUE(dok.ImportiereErgebnisse(temp.Datei(L"ergebnisse.txt").c_str()));
    PruefeTabelle(dok, OffizielleTabelle(csv));
    EXPECT_EQ(Text(dok.GetTabelle()[10].Tln->Name), L"Real Madrid CF (ESP)");
    EXPECT_EQ(Text(dok.GetTabelle()[11].Tln->Name), L"FC Bayern München (GER)");

    text = L"\xFEFF";
    std::wstring playoffErgebnisse = L"\xFEFFPlayoff\r\n";
    for (size_t i = 0; i < playoff.size(); ++i) {
        // Only the first eight matches go into the pairing file, so playoff must list the first
        // legs before the return legs. Results are written for all sixteen.
        if (i < 8) text += spielzeile(playoff[i]);
        playoffErgebnisse += ergebnis(playoff[i], L",0");
    }
    ASSERT_TRUE(kvtest::SchreibeUtf16(temp.Datei(L"playoff.csv"), text));
    ASSERT_TRUE(kvtest::SchreibeUtf16(temp.Datei(L"playoff.txt"), playoffErgebnisse));
    ASSERT_TRUE(dok.ImportierePlayoff(temp.Datei(L"playoff.csv").c_str()));
    ASSERT_TRUE(dok.ImportiereErgebnisse(temp.Datei(L"playoff.txt").c_str()));
    const wchar_t* sieger[] = {
        L"Paris Saint-Germain FC (FRA)", L"Real Madrid CF (ESP)",     L"PSV (NED)",
        L"Borussia Dortmund (GER)",      L"Club Brugge KV (BEL)",     L"Sport Lisboa e Benfica (POR)",
        L"FC Bayern München (GER)",      L"Feyenoord Rotterdam (NED)"};
    // Index 8 + i is place 9 + i: i = 0 checks index 8, place 9. The winners are listed in the
    // order of the ties.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Text(dok.GetFolgeplatz(8 + i)->Name), sieger[i]) << "Platz " << 9 + i;
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 0);

    const std::string vorher = Abdruck(dok);
    // The league results are repeated after the playoff is decided, so a recount that dropped
    // playoff teams, results or winners would change the snapshot.
    ASSERT_TRUE(dok.ImportiereErgebnisse(temp.Datei(L"ergebnisse.txt").c_str()));
    ASSERT_TRUE(dok.ImportiereErgebnisse(temp.Datei(L"playoff.txt").c_str()));
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 0);
    // The messages are not cleared anywhere in this test, so this covers every import above,
    // including the repeated ones.
    EXPECT_TRUE(u.Meldungen.empty());
}
