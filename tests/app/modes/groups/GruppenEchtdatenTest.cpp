// Echte Gruppenphasen durch das Dokument gespielt, 3 und 1 Punkte: die WM 2022 (acht Gruppen zu vier) mit
// Option 0 und 2 muss die berechneten Tabellen genau treffen; die EM 2020 mit Option 1 (direkter Vergleich
// zuerst) die amtlichen: Deutschland vor Portugal in F (4:2 im direkten Duell), Dänemark Zweiter in B aus
// einem Kreis dreier Teams mit 3 Punkten. Heim und Gast folgen dem echten Spiel (Seitentausch, wo der Plan
// sie andersherum hat).
#include "tests/app/modes/groups/GruppenTestHilfe.h"

#include "app/openliga/OpenligaDienst.h"


using namespace grptest;

namespace {

// Die EM 2020 über den Leser des Programms (der die Antwort in der ANSI-Codepage bekommt, wie der Abruf sie
// liefert); das Endergebnis jedes Spiels.
std::vector<Echtspiel> EmSpiele(const std::wstring& json) {
    std::vector<Echtspiel> spiele;
    KvArray<matcholgdb> gelesen;
    KvStringW meldung;
    KvStringA antwort;
    antwort = json.c_str();
    if (!OpenligaDienst::ParseMatchDaten(antwort, gelesen, &meldung)) return spiele;
    for (long long i = 0; i < gelesen.GetAnzahlElemente(); ++i) {
        const matcholgdb& m = gelesen[i];
        for (long long r = 0; r < m.matchResults.GetAnzahlElemente(); ++r)
            if (Text(m.matchResults[r].resultName) == L"Endergebnis")
                spiele.push_back({Text(m.team1.teamName), Text(m.team2.teamName),
                                  m.matchResults[r].pointsTeam1, m.matchResults[r].pointsTeam2});
    }
    return spiele;
}

// Legt je Gruppe der Tabelle eine Gruppe an, die Teams darin nach Namen sortiert (nicht schon in der
// Reihenfolge der Tabelle), und spielt jedes Spiel mit seinem echten Heim und Gast.
void Spiele(GruppenTurnierDok& dok, int option, const std::vector<Zeile>& tabelle,
            const std::vector<Echtspiel>& spiele) {
    int g = 0;
    const std::vector<std::wstring> namen = GruppenTeams(tabelle, g);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(g, 4, 0, option), namen));
    for (const Echtspiel& s : spiele) {
        SCOPED_TRACE(kvtest::Utf8(s.heim + L" - " + s.gast));
        int index = -1;
        Partie* p = dok.FindePartie(0, s.heim.c_str(), s.gast.c_str(), index);
        if (!p) {
            p = dok.FindePartie(0, s.gast.c_str(), s.heim.c_str(), index);
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(dok.TauscheSeiten(p));
        }
        ASSERT_TRUE(dok.SetzeErgebnis(p, s.toreHeim, s.toreGast, true, false));
    }
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_TRUE(dok.IstStimmig());
}

TEST(GruppenEchtdaten, Wm2022MitOption0Und2) {
    const std::string json = Echtdaten(L"openfootball/worldcup.2022.json");
    const std::string csv = Echtdaten(L"openfootball/worldcup.2022.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Echtspiel> spiele = WmSpiele(AusUtf8(json));
    const std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    ASSERT_EQ(spiele.size(), 48u);
    ASSERT_EQ(tabelle.size(), 32u);
    for (int option : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "Option " << option);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Spiele(dok, option, tabelle, spiele));
        PruefeTabellen(dok, tabelle);
    }
}

TEST(GruppenEchtdaten, Em2020MitDirektemVergleichZuerst) {
    const std::string json = Echtdaten(L"openligadb/uefa-em-2020-md01.camel.json");
    const std::string csv = Echtdaten(L"openligadb/uefa-em-2020-md01.group-standings.csv");
    if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    const std::vector<Echtspiel> spiele = EmSpiele(AusUtf8(json));
    std::vector<Zeile> tabelle = Tabellen(AusUtf8(csv));
    ASSERT_EQ(spiele.size(), 36u);
    ASSERT_EQ(tabelle.size(), 24u);
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Spiele(dok, 1, tabelle, spiele));

    // Die berechnete Tabelle ordnet F einfach (Portugal vor Deutschland); amtlich ist Deutschland Zweiter.
    ASSERT_EQ(tabelle[21].team, L"Portugal");
    ASSERT_EQ(tabelle[22].team, L"Deutschland");
    std::swap(tabelle[21].team, tabelle[22].team);
    std::swap(tabelle[21].zaehler, tabelle[22].zaehler);
    PruefeTabellen(dok, tabelle);
    EXPECT_EQ(Tabelle(dok, 1), L"1 Belgien|2 Dänemark|3 Finnland|4 Russland");
    EXPECT_EQ(Tabelle(dok, 5), L"1 Frankreich|2 Deutschland|3 Portugal|4 Ungarn");
}

} // namespace
