// Die echte Ligaphase der Champions League 2024/25 durch das Dokument gespielt: die 144 Paarungen von Hand in
// die Spieltage gesetzt, die Ergebnisse nach 90 Minuten eingetragen, 3 und 1 Punkte. Die Tabelle hat 36
// verschiedene Plätze und gleicht der berechneten Abschlusstabelle bis auf die Plätze 11 und 12: bei gleichen
// Punkten, Toren, Auswärtstoren (6) und Siegen (5) liegt Real Madrid mit zwei Auswärtssiegen vor Bayern mit
// einem.
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvEchtdaten.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace cl8test;

TEST(CL8ChampionsLeague, Ligaphase2024) {
    const std::wstring json = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.json");
    const std::wstring csv = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.league-phase.standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    std::vector<kvtest::EchtesSpiel> liga;
    for (const kvtest::EchtesSpiel& s : kvtest::EchteSpiele(json))
        if (s.runde.rfind(L"League, Matchday ", 0) == 0) liga.push_back(s);
    std::vector<kvtest::EchteZeile> offiziell = kvtest::EchteTabelle(csv);
    ASSERT_EQ(liga.size(), 144u);
    ASSERT_EQ(offiziell.size(), 36u);
    ASSERT_EQ(offiziell[10].team, L"FC Bayern München (GER)");
    ASSERT_EQ(offiziell[11].team, L"Real Madrid CF (ESP)");
    std::swap(offiziell[10], offiziell[11]);

    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(), false));
    int teams = 0;
    for (const kvtest::EchtesSpiel& s : liga)
        for (const std::wstring* name : {&s.heim, &s.gast})
            if (dok.FindeTeilnehmerIndex(name->c_str()) < 0) {
                ASSERT_LT(teams, 36);
                ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(teams++), name->c_str()));
            }
    ASSERT_EQ(teams, 36);

    int belegt[8] = {};
    for (const kvtest::EchtesSpiel& s : liga) {
        const int tag = std::stoi(s.runde.substr(17)) - 1;
        ASSERT_TRUE(tag >= 0 && tag < 8 && belegt[tag] < 18);
        Partie* p = dok.GetPartie(tag, belegt[tag]++);
        ASSERT_TRUE(dok.SetzeTeilnehmer(p, 1, dok.FindeTeilnehmer(s.heim.c_str())));
        ASSERT_TRUE(dok.SetzeTeilnehmer(p, 2, dok.FindeTeilnehmer(s.gast.c_str())));
        ASSERT_TRUE(dok.SetzeErgebnis(p, s.toreHeim, s.toreGast, true, false));
    }
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_TRUE(dok.IstStimmig());
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(kvtest::Utf8(offiziell[i].team));
        const Tabellenreihe& r = dok.GetTabelle()[i];
        ASSERT_NE(r.Tln, nullptr);
        EXPECT_EQ(W(r.Tln->Name), offiziell[i].team);
        EXPECT_EQ(r.Platz, i + 1);
        for (int z = 0; z < 8; ++z) EXPECT_EQ(r.Tln->Zaehler[z], offiziell[i].zaehler[z]) << "Zähler " << z;
    }
    // Die ersten acht gehen weiter.
    EXPECT_EQ(W(dok.GetFolgeplatz(0)->Name), L"Liverpool FC (ENG)");
    EXPECT_EQ(W(dok.GetFolgeplatz(7)->Name), L"Aston Villa FC (ENG)");
}
