// Echte Spielzeiten der Bundesliga durch das Dokument gespielt: 18 Teams, Hin- und Rückrunde, 3 und 1 Punkte,
// Platzierung "P | XD | X+ | Punkte Vergleich | Erg. Vergleich". Die Abschlusstabelle muss der offiziellen
// gleichen, Reihenfolge, Plätze und alle Zähler.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvEchtdaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace jgjtest;

namespace {

using Spiel = kvtest::EchtesSpiel;
using Zeile = kvtest::EchteZeile;

// Rows are matched by index, so teams level on points must also stand in the official order. The
// ASSERT checks leave only this helper; the calling test runs on after a failure.
void PruefeAbschluss(JgJTurnierDok& dok, const std::vector<Zeile>& offiziell) {
    // Equal sizes are required first, because the loop uses the official row numbers as indexes
    // into the document's table.
    ASSERT_EQ(dok.GetAnzahlTeilnehmer(), static_cast<int>(offiziell.size()));
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    for (size_t i = 0; i < offiziell.size(); ++i) {
        SCOPED_TRACE(kvtest::Utf8(offiziell[i].team));
        const Tabellenreihe& r = dok.GetTabelle()[i];
        ASSERT_NE(r.Tln, nullptr);
        EXPECT_EQ(Text(r.Tln->Name), offiziell[i].team);
        EXPECT_EQ(r.Platz, offiziell[i].platz);
        for (int z = 0; z < 8; ++z) EXPECT_EQ(r.Tln->Zaehler[z], offiziell[i].zaehler[z]) << "Zähler " << z;
    }
}

struct Saison {
    const wchar_t* spiele;
    const wchar_t* tabelle;
};

// Runs each test once per season. `offiziell` keeps the order of the official table, while `teams`
// holds the same names sorted as the input for creating the tournament.
class Bundesliga : public ::testing::TestWithParam<Saison> {
protected:
    void SetUp() override {
        const std::wstring json = kvtest::EchtdatenText(GetParam().spiele);
        const std::wstring csv = kvtest::EchtdatenText(GetParam().tabelle);
        // An empty text for either file counts as missing data and is caught before parsing.
        if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
        spiele = kvtest::EchteSpiele(json);
        offiziell = kvtest::EchteTabelle(csv);
        // 18 teams with 17 home games each make 18 * 17 = 306 games.
        ASSERT_EQ(spiele.size(), 306u);
        ASSERT_EQ(offiziell.size(), 18u);
        for (const Zeile& z : offiziell) teams.push_back(z.team);
        std::sort(teams.begin(), teams.end()); // die Tabelle beginnt nicht schon in der richtigen Folge
    }

    std::vector<Spiel> spiele;
    std::vector<Zeile> offiziell;
    std::vector<std::wstring> teams;
};

} // namespace

TEST_P(Bundesliga, GespieltImErzeugtenPlan) {
    // Jede Paarung mit Heimrecht kommt im Kreisplan mit Rückrunde genau einmal vor.
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 18, 2, 0), teams));
    for (const Spiel& s : spiele) {
        // The search covers the whole schedule; the upper index is inclusive, hence the - 1. A
        // negative result means that no match has this home and away team.
        const int i = dok.FindePartie(0, dok.GetAnzahlPartien() - 1, s.heim.c_str(), s.gast.c_str());
        ASSERT_GE(i, 0) << kvtest::Utf8(s.heim + L" - " + s.gast);
        // A second game landing on the same match would fail here instead of overwriting the first
        // result. Together with the check for zero open matches at the end, this ties every game
        // to its own match.
        ASSERT_FALSE(dok.GetPartie(i)->Fertig);
        SpielEin(dok, i, s.toreHeim, s.toreGast);
    }
    PruefeAbschluss(dok, offiziell);
}

// Eine Datei, die die Zeilen in der Folge der Eingabe (der Teilnehmerliste) oder rückwärts hält, öffnet mit
// der amtlichen Tabelle und speichert die Zeilen geordnet, Byte für Byte wie das Programm selbst.
TEST_P(Bundesliga, DateiMitUngeordnetenZeilenOeffnetMitDerAmtlichenTabelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"saison.jgj");
    size_t stelle = 0;
    {
        JgJTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 18, 2, 0), teams));
        for (const Spiel& s : spiele)
            SpielEin(dok, dok.FindePartie(0, dok.GetAnzahlPartien() - 1, s.heim.c_str(), s.gast.c_str()),
                     s.toreHeim, s.toreGast);
        PruefeAbschluss(dok, offiziell);
        // The position of the table rows is taken while the document still exists; below it serves
        // both to read the rows from the saved bytes and to overwrite them.
        stelle = ReihenStelle(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    const std::vector<unsigned char> geordnet = kvtest::LeseDatei(pfad);
    const std::vector<ReiheInDatei> amtlich = LiesReihen(geordnet, stelle, 18);
    // The leader must come first; a wrong position would probably show up here before any bytes
    // are patched.
    ASSERT_EQ(amtlich.front().platz, 1);
    std::vector<ReiheInDatei> eingabe;
    // Gives {1, 0}, {2, 1} up to {18, 17}: numbers rising with the participant list, whatever the
    // results say.
    for (int i = 0; i < 18; ++i)
        eingabe.push_back({i + 1, i});
    // Here each row keeps its official values and only the order is turned round.
    const std::vector<ReiheInDatei> rueckwaerts(amtlich.rbegin(), amtlich.rend());
    const std::vector<ReiheInDatei>* folgen[] = {&eingabe, &rueckwaerts};
    for (const std::vector<ReiheInDatei>* folge : folgen) {
        SCOPED_TRACE(folge == &eingabe ? "Folge der Eingabe" : "rückwärts");
        // Each pass patches a fresh copy of the ordered file, so the second order does not build
        // on the first.
        std::vector<unsigned char> d = geordnet;
        SchreibeReihen(d, stelle, *folge);
        // If the patch changed nothing, the rest of the pass would prove nothing about reordering.
        ASSERT_TRUE(d != geordnet);
        const std::wstring ungeordnet = ordner.Datei(L"ungeordnet.jgj");
        ASSERT_TRUE(kvtest::SchreibeDatei(ungeordnet, d.data(), d.size()));
        JgJTurnierDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(ungeordnet.c_str()), 1);
        PruefeAbschluss(dok, offiziell);
        const std::wstring wieder = ordner.Datei(L"wieder.jgj");
        ASSERT_EQ(dok.OnSpeichernDokument(wieder.c_str()), 1);
        dok.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(wieder) == geordnet);
    }
}

TEST_P(Bundesliga, GespieltUeberDieImporte) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    u.Einstellungen = Einstellungen(3, 0, 2, 0);
    std::vector<Spiel> plan = spiele;
    // "Matchday 3": der Spieltag.
    auto spieltag = [](const Spiel& s) { return std::stoi(s.runde.substr(9)); };
    // Matchdays are compared as numbers, since as text "Matchday 10" would come before "Matchday
    // 2". The stable sort keeps the source order within a matchday.
    std::stable_sort(plan.begin(), plan.end(),
                     [&](const Spiel& a, const Spiel& b) { return spieltag(a) < spieltag(b); });
    std::wstring text = L"\xFEFFMannschaften,18\r\n";
    for (const std::wstring& t : teams) text += t + L"\r\n";
    text += L"Spieltage\r\n";
    // The results file has no heading, just lines such as "home,away,2:1", and ends them with \n
    // where the plan uses \r\n.
    std::wstring ergebnisse = L"\xFEFF";
    for (const Spiel& s : plan) {
        // "2022-08-05" wird "05.08.2022"
        text += s.datum.substr(8, 2) + L"." + s.datum.substr(5, 2) + L"." + s.datum.substr(0, 4) + L"," + s.zeit +
                L"," + s.heim + L"," + s.gast + L"\r\n";
        ergebnisse += s.heim + L"," + s.gast + L"," + std::to_wstring(s.toreHeim) + L":" +
                      std::to_wstring(s.toreGast) + L"\n";
    }
    // Writes the wide characters as raw bytes, which on Windows is UTF-16 behind the byte order
    // mark set above. EXPECT is needed here because ASSERT cannot be used in a function that
    // returns a value.
    auto schreibe = [&](const wchar_t* name, const std::wstring& inhalt) {
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeDatei(pfad, inhalt.data(), inhalt.size() * sizeof(wchar_t)));
        return pfad;
    };

    JgJTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleAusCsv(schreibe(L"plan.csv", text).c_str()));
    // Each team meets 17 others twice, so 2 * 17 = 34 rounds.
    ASSERT_EQ(dok.GetAnzahlRunden(), 34);
    const Partie* erstes = dok.GetPartie(0);
    EXPECT_EQ(Text(erstes->Heim->Name), plan[0].heim);
    // `tm_year` holds the full year here, such as 2022, not the years since 1900 usual in C.
    EXPECT_EQ(erstes->Anstoss.tm_year, std::stoi(plan[0].datum.substr(0, 4)));
    ASSERT_TRUE(dok.ImportiereErgebnisse(schreibe(L"ergebnisse.csv", ergebnisse).c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    PruefeAbschluss(dok, offiziell);
}

// A further season needs both files, with 18 teams and 306 games, or SetUp fails.
INSTANTIATE_TEST_SUITE_P(Saisons, Bundesliga,
                         ::testing::Values(Saison{L"openfootball/de.1.2022-23.json",
                                                  L"openfootball/de.1.2022-23.standings.csv"},
                                           Saison{L"openfootball/de.1.2024-25.json",
                                                  L"openfootball/de.1.2024-25.standings.csv"}));
