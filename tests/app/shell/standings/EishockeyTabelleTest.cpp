// Die Eishockey-Tabelle an zwei echten Spielzeiten: die regulären Saisons der PWHL 2024 und 2024/25, alle
// Spiele in einem Zug gezählt ("Final OT" als Overtime, "Final SO" als Penalty, Punkte 3/2/1/2/1), ergeben
// die Zähler und Punkte jeder Mannschaft der berechneten Tabelle, in jeder Folge der Spiele. Geordnet wird
// nach der Folge der Liga (Tordifferenz vor Siegen in der regulären Spielzeit); bei den Gleichständen, die
// die Daten nennen, weicht sie darum von der Reihenfolge der PWHL ab.
#include "app/shell/standings/EishockeyTabelle.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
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
            tage.emplace_back();
            tage.back().Partien.AddElement(p);
        }
        ASSERT_EQ(static_cast<int>(tage.size()), s.anzahlSpiele);
        std::vector<const KvArray<DelPartie>*> listen;
        for (const DELSpieltage& tag : tage)
            listen.push_back(&tag.Partien);
        // Was vorher in den Zählern stand, zählt nicht.
        teams[2].Zaehler[EzPunkte] = 99;
        ASSERT_EQ(eishockeytabelle::ZaehleNeu(teams.data(), 6, listen, wertung, true), s.anzahlSpiele);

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
        eishockeytabelle::OrdneMit(*eishockeytabelle::FolgeLigaphase(0, 0), reihen.data(), 6, teams.data(), 6,
                                   listen, true, wertung);
        folge.clear();
        for (int i = 0; i < 6; ++i) {
            for (const auto& [name, k] : index)
                if (&teams[k] == reihen[i].Tln) folge.push_back(name);
            EXPECT_EQ(reihen[i].Platz, i + 1);
        }
        EXPECT_EQ(folge, s.folgeLigaphase);

        // Die Spiele in gemischter Folge gezählt und aus einer anderen Tabelle heraus geordnet: dieselben
        // Zeilen. Ohne Tabelle (zaehlt false) bleibt jede Mannschaft auf null, die Spiele sind trotzdem
        // fertig.
        std::vector<int> vorher;
        for (const Tabellenreihe& r : reihen)
            vorher.push_back(static_cast<int>(r.Tln - teams.data()));
        std::mt19937 zufall(20261217);
        std::shuffle(listen.begin(), listen.end(), zufall);
        std::reverse(reihen.begin(), reihen.end());
        ASSERT_EQ(eishockeytabelle::ZaehleNeu(teams.data(), 6, listen, wertung, true), s.anzahlSpiele);
        eishockeytabelle::OrdneMit(*eishockeytabelle::FolgeLigaphase(0, 0), reihen.data(), 6, teams.data(), 6,
                                   listen, true, wertung);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(reihen[i].Tln, &teams[vorher[i]]) << i;
            EXPECT_EQ(reihen[i].Platz, i + 1);
        }
        ASSERT_EQ(eishockeytabelle::ZaehleNeu(teams.data(), 6, listen, wertung, false), s.anzahlSpiele);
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
    // Trägt das Spiel als eigenen Spieltag ein.
    void Spiel(int heim, int gast, int h, int g, bool overtime = false, bool penalty = false) {
        DelPartie p;
        p.Heim = &teams[heim];
        p.Gast = &teams[gast];
        ASSERT_TRUE(eishockeytabelle::TrageEin(p, h, g, overtime, penalty));
        tage.emplace_back();
        tage.back().AddElement(p);
    }
    // Zählt alle Spiele neu und ordnet.
    std::string Ordne(const rangfolge::Folge& folge) {
        std::vector<const KvArray<DelPartie>*> listen;
        for (const auto& tag : tage)
            listen.push_back(&tag);
        eishockeytabelle::ZaehleNeu(teams.data(), 4, listen, Wertung321, true);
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

TEST(EishockeyTabelle, WasEinErgebnisZaehlt) {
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
    Teilnehmer feld[2];
    KvArray<DelPartie> spiele(20);
    DelPartie neu;
    neu.Heim = &feld[0];
    neu.Gast = &feld[1];
    ASSERT_GE(spiele.AddElement(neu), 0);
    DelPartie& p = spiele[0];
    const KvArray<DelPartie>* listen[] = {&spiele};
    const auto zaehle = [&](bool zaehlt) {
        return eishockeytabelle::ZaehleNeu(feld, 2, listen, Wertung321, zaehlt);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Das Eintragen schreibt nur das Spiel; erst die Zählung bucht es, einmal, wie oft sie auch läuft.
        ASSERT_TRUE(eishockeytabelle::TrageEin(p, f.h, f.g, f.overtime, f.penalty));
        EXPECT_TRUE(p.Fertig);
        EXPECT_EQ(Zaehler(feld[0]), "0,0,0,0,0,0,0,0,0,0");
        ASSERT_EQ(zaehle(true), 1);
        ASSERT_EQ(zaehle(true), 1);
        EXPECT_EQ(Zaehler(feld[0]), f.heim);
        EXPECT_EQ(Zaehler(feld[1]), f.gast);
        // Neue Punktwerte rechnen die Punkte aus den Zählern; die Remispunkte bleiben dabei.
        Teilnehmer kopie = feld[0];
        eishockeytabelle::BerechnePunkte(kopie, Wertung321);
        EXPECT_EQ(kopie.Zaehler[EzPunkte], feld[0].Zaehler[EzPunkte]);
        // Ein zweites Ergebnis ersetzt das erste; geöffnet zählt das Spiel nicht mehr.
        ASSERT_TRUE(eishockeytabelle::TrageEin(p, 0, 5, false, false));
        ASSERT_EQ(zaehle(true), 1);
        EXPECT_EQ(Zaehler(feld[1]), "1,1,0,0,0,0,0,5,0,3");
        ASSERT_TRUE(eishockeytabelle::NimmZurueck(p));
        EXPECT_FALSE(p.Fertig || p.Overtime || p.Penalty);
        EXPECT_FALSE(eishockeytabelle::NimmZurueck(p));
        ASSERT_EQ(zaehle(true), 0);
        EXPECT_EQ(Zaehler(feld[0]), "0,0,0,0,0,0,0,0,0,0");
        EXPECT_EQ(Zaehler(feld[1]), "0,0,0,0,0,0,0,0,0,0");
    }
    // Ein Tabellentyp ohne Tabelle: das Spiel ist fertig und zählt als fertig, kein Zähler bewegt sich.
    ASSERT_TRUE(eishockeytabelle::TrageEin(p, 3, 2, true, false));
    EXPECT_TRUE(p.Fertig && p.Overtime);
    EXPECT_EQ(zaehle(false), 1);
    EXPECT_EQ(Zaehler(feld[0]), "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Zaehler(feld[1]), "0,0,0,0,0,0,0,0,0,0");
    // Ohne Gegner kein Ergebnis.
    DelPartie leer;
    leer.Heim = &feld[0];
    EXPECT_FALSE(eishockeytabelle::TrageEin(leer, 1, 0, false, false));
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
        EXPECT_EQ(v.Ordne(*eishockeytabelle::FolgeGruppe(0, 0)), "B1A2D3C4");
        EXPECT_EQ(v.teams[0].Zaehler[EzPunkte], v.teams[1].Zaehler[EzPunkte]);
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

// Teiltabellen zählen ihre Kopien von null und ordnen von der Folge der Mannschaften aus: weder die Zähler
// des Originals noch die Folge seiner Zeilen gehen in sie ein. Spieltag 1: A 2:1 B fertig, C 2:1 D läuft;
// Spieltag 2: B-A offen.
TEST(EishockeyTabelle, TeiltabellenVonNull) {
    std::vector<Teilnehmer> teams(4);
    std::vector<Tabellenreihe> reihen(4);
    for (int i = 0; i < 4; ++i) {
        teams[i].Name = std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str();
        teams[i].Zaehler[EzSpiele] = 7;
        teams[i].Zaehler[EzPunkte] = 10 * i; // ein Stand, der nicht aus den Spielen folgt
        reihen[i].Tln = &teams[3 - i];
        reihen[i].Platz = 9;
    }
    std::vector<DELSpieltage> tage(2);
    DelPartie ab;
    ab.Heim = &teams[0];
    ab.Gast = &teams[1];
    ASSERT_TRUE(eishockeytabelle::TrageEin(ab, 2, 1, false, false));
    DelPartie cd;
    cd.Heim = &teams[2];
    cd.Gast = &teams[3];
    cd.ToreHeim = 2;
    cd.ToreGast = 1;
    cd.Laeuft = true;
    DelPartie ba;
    ba.Heim = &teams[1];
    ba.Gast = &teams[0];
    ASSERT_GE(tage[0].Partien.AddElement(ab), 0);
    ASSERT_GE(tage[0].Partien.AddElement(cd), 0);
    ASSERT_GE(tage[1].Partien.AddElement(ba), 0);

    using eishockeytabelle::Teil;
    const struct {
        Teil teil;
        const char* erwartet;
    } faelle[] = {
        // A und C gleich in allem bis auf den Namen, ohne Duell: die Folge der Mannschaften; B und D ebenso.
        {Teil::Vorlaeufig, "A1C1B3D3 A:1,1,3 B:1,0,0 C:1,1,3 D:1,0,0"},
        {Teil::Heim, "A1B2C2D2 A:1,1,3 B:0,0,0 C:0,0,0 D:0,0,0"},
        {Teil::Auswaerts, "A1C1D1B4 A:0,0,0 B:1,0,0 C:0,0,0 D:0,0,0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        const eishockeytabelle::Tabellenstand stand{
            teams, reihen, tage, Wertung321, true, eishockeytabelle::FolgeLigaphase(0, 0)};
        eishockeytabelle::TabellenKopie kopie;
        ASSERT_TRUE(eishockeytabelle::BaueTeiltabelle(f.teil, stand, kopie));
        ASSERT_EQ(kopie.Anzahl, 4);
        std::string text;
        for (int i = 0; i < 4; ++i)
            text +=
                kvtest::Utf8(kvtest::Text(kopie.Reihen[i].Tln->Name)) + std::to_string(kopie.Reihen[i].Platz);
        for (int i = 0; i < 4; ++i) {
            const int* z = kopie.Tln[i].Zaehler;
            text += " " + kvtest::Utf8(kvtest::Text(kopie.Tln[i].Name)) + ":" + std::to_string(z[EzSpiele]) +
                    "," + std::to_string(z[EzSiegeRegulaer]) + "," + std::to_string(z[EzPunkte]);
        }
        EXPECT_EQ(text, f.erwartet);
    }
    // Das Original bleibt, wie es war.
    EXPECT_EQ(teams[3].Zaehler[EzPunkte], 30);
    EXPECT_EQ(reihen[0].Tln, &teams[3]);
    EXPECT_EQ(reihen[0].Platz, 9);
    // Ohne Tabelle zählen Heim und Auswärts kein Spiel: keine Teiltabelle.
    const eishockeytabelle::Tabellenstand ohne{teams, reihen, tage, Wertung321, false, nullptr};
    eishockeytabelle::TabellenKopie kopie;
    EXPECT_FALSE(eishockeytabelle::BaueTeiltabelle(Teil::Heim, ohne, kopie));
}
