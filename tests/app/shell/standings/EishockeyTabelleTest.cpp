// Die Eishockey-Tabelle an zwei echten Spielzeiten: die regulären Saisons der PWHL 2024 und 2024/25, Spiel
// für Spiel gebucht ("Final OT" als Overtime, "Final SO" als Penalty, Punkte 3/2/1/2/1), ergeben die Zähler
// und Punkte jeder Mannschaft der berechneten Tabelle. Geordnet wird nach der Folge der Liga (Tordifferenz
// vor Siegen in der regulären Spielzeit); bei den Gleichständen, die die Daten nennen, weicht sie darum von
// der Reihenfolge der PWHL ab.
#include "app/shell/standings/EishockeyTabelle.h"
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
    std::vector<std::string> folge; // nach der Folge der Liga
};

} // namespace

TEST(EishockeyTabelle, PwhlSaisonenSpielFuerSpiel) {
    // clang-format off
    const Saison saisons[] = {
        {L"hockey/pwhl_schedule_2024.csv", L"hockey/pwhl_2024.regular-season.standings.csv", 72,
         // Boston und Minnesota 35 Punkte: Minnesota mit der besseren Differenz vorn.
         {"Toronto", "Montreal", "Minnesota", "Boston", "Ottawa", "New York"}},
        {L"hockey/pwhl_schedule_2025.csv", L"hockey/pwhl_2025.regular-season.standings.csv", 90,
         // Ottawa, Minnesota und Boston 44 Punkte: nach Differenz Minnesota, Boston, Ottawa.
         {"Montr\xC3\xA9" "al", "Toronto", "Minnesota", "Boston", "Ottawa", "New York"}},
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

        // Alles zurückgenommen, steht jede Mannschaft wieder auf null.
        for (const DELSpieltage& tag : tage)
            eishockeytabelle::Buche(tag.Partien[0], wertung, -1);
        for (const Teilnehmer& t : teams)
            for (int z : t.Zaehler)
                EXPECT_EQ(z, 0);
    }
}
