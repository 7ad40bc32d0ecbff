// Die Eishockey-Tabelle an zwei echten Spielzeiten: die regulären Saisons der PWHL 2024 und 2024/25, Spiel
// für Spiel gebucht ("Final OT" als Overtime, "Final SO" als Penalty, Punkte 3/2/1/2/1), ergeben die Zähler
// und Punkte jeder Mannschaft der berechneten Tabelle. Geordnet wird nach der Folge der Liga (Tordifferenz
// vor Siegen in der regulären Spielzeit); bei den Gleichständen, die die Daten nennen, weicht sie darum von
// der Reihenfolge der PWHL ab.
#include "app/shell/standings/EishockeyTabelle.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Eine Zeile einer CSV-Datei; Felder in Anführungszeichen dürfen Kommas enthalten.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (char c : zeile) {
        if (c == '"')
            zitat = !zitat;
        else if (c == ',' && !zitat)
            felder.emplace_back();
        else if (c != '\r')
            felder.back() += c;
    }
    return felder;
}

std::vector<std::vector<std::string>> LeseCsv(const std::wstring& pfad) {
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<std::vector<std::string>> zeilen;
    std::string zeile;
    std::getline(text, zeile); // Überschrift
    while (std::getline(text, zeile))
        if (!zeile.empty()) zeilen.push_back(Felder(zeile));
    return zeilen;
}

struct Saison {
    const wchar_t* spiele;
    const wchar_t* tabelle;
    int anzahlSpiele;
    std::vector<std::string> folge;          // nach der Folge der Liga
    std::vector<std::string> folgeLigaphase; // nach der Folge der Eishockey-Ligaphase
};

} // namespace

TEST(EishockeyTabelle, PwhlSaisonenSpielFuerSpiel) {
    // clang-format off
    const Saison saisons[] = {
        {L"hockey/pwhl_schedule_2024.csv", L"hockey/pwhl_2024.regular-season.standings.csv", 72,
         // Boston und Minnesota 35 Punkte: Minnesota mit der besseren Differenz vorn.
         {"Toronto", "Montreal", "Minnesota", "Boston", "Ottawa", "New York"},
         // Ligaphase: gleiche Siege in der regulären Spielzeit und insgesamt, Minnesota nach Differenz vor
         // Boston (die PWHL setzte Boston vorn).
         {"Toronto", "Montreal", "Minnesota", "Boston", "Ottawa", "New York"}},
        {L"hockey/pwhl_schedule_2025.csv", L"hockey/pwhl_2025.regular-season.standings.csv", 90,
         // Ottawa, Minnesota und Boston 44 Punkte: nach Differenz Minnesota, Boston, Ottawa.
         {"Montr\xC3\xA9" "al", "Toronto", "Minnesota", "Boston", "Ottawa", "New York"},
         // Ligaphase: die 44 Punkte trennen die Siege in der regulären Spielzeit wie bei der PWHL.
         {"Montr\xC3\xA9" "al", "Toronto", "Ottawa", "Minnesota", "Boston", "New York"}},
    };
    // clang-format on
    for (const Saison& s : saisons) {
        SCOPED_TRACE(kvtest::Utf8(s.spiele));
        const std::wstring spielePfad = kvtest::Realdaten(s.spiele);
        const std::wstring tabellePfad = kvtest::Realdaten(s.tabelle);
        if (spielePfad.empty() || tabellePfad.empty()) KV_FEHLT("Echtdaten der PWHL fehlen (KV_REALDATA)");

        std::vector<Teilnehmer> teams(6);
        std::map<std::string, int> index;
        auto team = [&](const std::string& name) {
            auto it = index.find(name);
            if (it != index.end()) return it->second;
            const int i = static_cast<int>(index.size());
            EXPECT_LT(i, 6) << name;
            index[name] = i;
            return i;
        };
        // Jedes Spiel ein eigener Spieltag: jedes Duell zählt im direkten Vergleich.
        std::vector<DELSpieltage> tage;
        const eishockeytabelle::Wertung wertung{{3, 2, 1, 2, 1}, 0};
        for (const auto& f : LeseCsv(spielePfad)) {
            ASSERT_GE(f.size(), 14u);
            if (f[13] != "regular") continue;
            DelPartie p;
            p.Heim = &teams[team(f[4])];
            p.Gast = &teams[team(f[6])];
            p.ToreHeim = std::stoi(f[8]);
            p.ToreGast = std::stoi(f[9]);
            ASSERT_TRUE(f[3] == "Final" || f[3] == "Final OT" || f[3] == "Final SO") << f[3];
            p.Overtime = f[3] == "Final OT";
            p.Penalty = f[3] == "Final SO";
            p.Fertig = true;
            eishockeytabelle::Buche(p, wertung, 1);
            tage.emplace_back();
            tage.back().Partien.AddElement(p);
        }
        ASSERT_EQ(static_cast<int>(tage.size()), s.anzahlSpiele);

        // place,team,played,rw,otw,sow,otl,sol,rl,gf,ga,gd,pts
        const auto tabelle = LeseCsv(tabellePfad);
        ASSERT_EQ(tabelle.size(), 6u);
        for (const auto& z : tabelle) {
            SCOPED_TRACE(z[1]);
            ASSERT_TRUE(index.count(z[1]));
            const int* c = teams[index[z[1]]].Zaehler;
            const int erwartet[] = {EzSpiele,
                                    EzSiegeRegulaer,
                                    EzSiegeOvertime,
                                    EzSiegePenalty,
                                    EzNiederlagenOvertime,
                                    EzNiederlagenPenalty,
                                    EzNiederlagenRegulaer,
                                    EzToreFuer,
                                    EzToreGegen};
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(c[erwartet[k]], std::stoi(z[2 + k])) << "Spalte " << 2 + k;
            EXPECT_EQ(c[EzPunkte], std::stoi(z[12]));
        }

        std::vector<Tabellenreihe> reihen(6);
        for (int i = 0; i < 6; ++i)
            reihen[i].Tln = &teams[i];
        eishockeytabelle::Ordne(reihen.data(), 6, teams.data(), 6, tage, wertung, 0, 0);
        std::vector<std::string> folge;
        for (int i = 0; i < 6; ++i) {
            for (const auto& [name, k] : index)
                if (&teams[k] == reihen[i].Tln) folge.push_back(name);
            EXPECT_EQ(reihen[i].Platz, i + 1);
        }
        EXPECT_EQ(folge, s.folge);

        // Dieselben Zähler nach der Folge der Ligaphase: die Spieltage als Listen, je Paar ein Duell am Tag.
        std::vector<const KvArray<DelPartie>*> listen;
        for (const DELSpieltage& tag : tage)
            listen.push_back(&tag.Partien);
        eishockeytabelle::OrdneMit(*eishockeytabelle::FolgeLigaphase(0, 0), reihen.data(), 6, teams.data(), 6,
                                   listen, true, wertung);
        folge.clear();
        for (int i = 0; i < 6; ++i) {
            for (const auto& [name, k] : index)
                if (&teams[k] == reihen[i].Tln) folge.push_back(name);
            EXPECT_EQ(reihen[i].Platz, i + 1);
        }
        EXPECT_EQ(folge, s.folgeLigaphase);

        // Alles zurückgenommen, steht jede Mannschaft wieder auf null.
        for (const DELSpieltage& tag : tage)
            eishockeytabelle::Buche(tag.Partien[0], wertung, -1);
        for (const Teilnehmer& t : teams)
            for (int z : t.Zaehler)
                EXPECT_EQ(z, 0);
    }
}

// ---------------------------------------------------------------------------------------------- Fälle

namespace {

const eishockeytabelle::Wertung Wertung321{{3, 2, 1, 2, 1}, 1};

// Vier Mannschaften A bis D, ihre Zeilen und die Spiele als ein Spieltag je Spiel.
struct Vier {
    std::vector<Teilnehmer> teams = std::vector<Teilnehmer>(4);
    std::vector<Tabellenreihe> reihen = std::vector<Tabellenreihe>(4);
    std::vector<KvArray<DelPartie>> tage;
    Vier() {
        for (int i = 0; i < 4; ++i) {
            teams[i].Name = std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str();
            reihen[i].Tln = &teams[i];
        }
    }
    // Trägt das Spiel ein und bucht es.
    void Spiel(int heim, int gast, int h, int g, bool overtime = false, bool penalty = false) {
        DelPartie p;
        p.Heim = &teams[heim];
        p.Gast = &teams[gast];
        ASSERT_TRUE(eishockeytabelle::TrageEin(p, h, g, overtime, penalty, Wertung321, true));
        tage.emplace_back();
        tage.back().AddElement(p);
    }
    std::string Ordne(const rangfolge::Folge& folge) {
        std::vector<const KvArray<DelPartie>*> listen;
        for (const auto& tag : tage)
            listen.push_back(&tag);
        eishockeytabelle::OrdneMit(folge, reihen.data(), 4, teams.data(), 4, listen, true, Wertung321);
        std::string text;
        for (const Tabellenreihe& r : reihen)
            text += kvtest::Utf8(kvtest::Text(r.Tln->Name)) + std::to_string(r.Platz);
        return text;
    }
};

// Zähler 0 bis 9 eines Teilnehmers als Text.
std::string Zaehler(const Teilnehmer& t) {
    std::string text;
    for (int z = EzSpiele; z <= EzPunkte; ++z)
        text += std::to_string(t.Zaehler[z]) + (z < EzPunkte ? "," : "");
    return text;
}

} // namespace

TEST(EishockeyTabelle, BuchenUndZuruecknehmen) {
    struct Fall {
        const char* name;
        int h, g;
        bool overtime, penalty;
        const char* heim; // Spiele, S, OTS, PS, N, OTN, PN, Tore+, Tore-, Punkte
        const char* gast;
    };
    // clang-format off
    const Fall faelle[] = {
        {"regulär",   4, 1, false, false, "1,1,0,0,0,0,0,4,1,3", "1,0,0,0,1,0,0,1,4,0"},
        {"Overtime",  3, 2, true,  false, "1,0,1,0,0,0,0,3,2,2", "1,0,0,0,0,1,0,2,3,1"},
        {"Penalty",   1, 2, false, true,  "1,0,0,0,0,0,1,1,2,1", "1,0,0,1,0,0,0,2,1,2"},
        {"beide",     3, 2, true,  true,  "1,0,1,0,0,0,0,3,2,2", "1,0,0,0,0,1,0,2,3,1"},
        {"Remis",     2, 2, false, false, "1,0,0,0,0,0,0,2,2,1", "1,0,0,0,0,0,0,2,2,1"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Teilnehmer heim, gast;
        DelPartie p;
        p.Heim = &heim;
        p.Gast = &gast;
        ASSERT_TRUE(eishockeytabelle::TrageEin(p, f.h, f.g, f.overtime, f.penalty, Wertung321, true));
        EXPECT_EQ(Zaehler(heim), f.heim);
        EXPECT_EQ(Zaehler(gast), f.gast);
        EXPECT_TRUE(p.Fertig);
        // Neue Punktwerte rechnen die Punkte aus den Zählern; die Remispunkte bleiben dabei.
        Teilnehmer neu = heim;
        eishockeytabelle::BerechnePunkte(neu, Wertung321);
        EXPECT_EQ(neu.Zaehler[EzPunkte], heim.Zaehler[EzPunkte]);
        // Ein zweites Ergebnis ersetzt das erste, das Zurücknehmen lässt nichts stehen.
        ASSERT_TRUE(eishockeytabelle::TrageEin(p, 0, 5, false, false, Wertung321, true));
        ASSERT_TRUE(eishockeytabelle::NimmZurueck(p, Wertung321, true));
        EXPECT_EQ(Zaehler(heim), "0,0,0,0,0,0,0,0,0,0");
        EXPECT_EQ(Zaehler(gast), "0,0,0,0,0,0,0,0,0,0");
        EXPECT_FALSE(p.Fertig || p.Overtime || p.Penalty);
        EXPECT_FALSE(eishockeytabelle::NimmZurueck(p, Wertung321, true));
    }
    // Ein Tabellentyp ohne Tabelle: das Spiel ist fertig, kein Zähler bewegt sich.
    Teilnehmer heim, gast;
    DelPartie p;
    p.Heim = &heim;
    p.Gast = &gast;
    ASSERT_TRUE(eishockeytabelle::TrageEin(p, 3, 2, true, false, Wertung321, false));
    EXPECT_TRUE(p.Fertig && p.Overtime);
    EXPECT_EQ(Zaehler(heim), "0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(eishockeytabelle::NimmZurueck(p, Wertung321, false));
    EXPECT_EQ(Zaehler(gast), "0,0,0,0,0,0,0,0,0,0");
    // Ohne Gegner kein Ergebnis.
    DelPartie leer;
    leer.Heim = &heim;
    EXPECT_FALSE(eishockeytabelle::TrageEin(leer, 1, 0, false, false, Wertung321, true));
    EXPECT_FALSE(leer.Fertig);
}

TEST(EishockeyTabelle, FolgenDerLigaphaseUndDerGruppen) {
    namespace pf = platzierungsfolgen;
    {
        // A 3:2 B nach Overtime, C 1:0 D, B 2:1 D nach Penaltys: C und B je 3 Punkte, C mit dem Sieg in der
        // regulären Spielzeit vorn.
        Vier v;
        v.Spiel(0, 1, 3, 2, true);
        v.Spiel(2, 3, 1, 0);
        v.Spiel(1, 3, 2, 1, false, true);
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeLigaphase(0, 0)), "C1B2A3D4");
    }
    {
        // Niemand hat gespielt: alle auf Platz 1, mit Punkten wie mit Punkten je Spiel.
        Vier v;
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeLigaphase(0, 0)), "A1B1C1D1");
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeLigaphase(1, 0)), "A1B1C1D1");
    }
    {
        // Punkte je Spiel: A ohne Spiel bleibt in seiner Zeile und teilt den Platz mit seinen Nachbarn.
        Vier v;
        v.Spiel(1, 2, 1, 4);
        v.Spiel(3, 1, 2, 0);
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeLigaphase(1, 0)), "A1C1D3B4");
    }
    {
        // Direkter Vergleich der Gruppen: ein 2:2 ohne Penaltymarke zählt dort nicht. A und B stehen gleich in
        // Punkten (4), Differenz (0) und Toren (7); B gewann das einzige gewertete Duell.
        Vier v;
        v.Spiel(0, 1, 2, 2);
        v.Spiel(1, 0, 3, 2);
        v.Spiel(0, 2, 3, 2);
        v.Spiel(1, 3, 2, 3);
        ASSERT_EQ(v.teams[0].Zaehler[EzPunkte], v.teams[1].Zaehler[EzPunkte]);
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeGruppe(0, 0)), "B1A2D3C4");
    }
    {
        // Gruppen mit Wahl 1: A 1:0 B und B 2:1 A sind gleich bis in den direkten Vergleich; dann zählen die
        // eigenen Tore als Gast in den Duellen: A eins, B keins.
        Vier v;
        v.Spiel(0, 1, 1, 0);
        v.Spiel(1, 0, 2, 1);
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeGruppe(1, 0)).substr(0, 4), "A1B1");
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeGruppe(1, 1)).substr(0, 4), "A1B2");
    }
    EXPECT_EQ(eishockeytabelle::FolgeLigaphase(0, 1), nullptr);
    EXPECT_EQ(eishockeytabelle::FolgeLigaphase(-1, 0), nullptr);
    EXPECT_EQ(eishockeytabelle::FolgeGruppe(0, 1), nullptr);
    EXPECT_EQ(eishockeytabelle::FolgeGruppe(1, 2), nullptr);
    EXPECT_EQ(eishockeytabelle::FolgeGruppe(1, 1), &pf::EishockeySchnittGruppe);
}
