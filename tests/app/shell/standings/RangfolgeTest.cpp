// Die eine Tabellenordnung: Tausch jeder Zeile gegen jede spätere, Plätze nach einem Anfang der Folge, die
// Schlüssel aus Zählern, Spielen, vorab gerechneten Werten und Namen. Kleine Tabellen, je eine Regel.
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/standings/Rangfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using rangfolge::Art;
using rangfolge::Folge;
using rangfolge::Schluessel;
using rangfolge::Spiel;

struct Team {
    const wchar_t* name;
    int punkte;
    int differenz;
    int tore;
};

struct Fall {
    const char* name;
    std::vector<Team> teams;
    std::vector<Spiel> spiele;
    Folge folge;
    std::vector<long long> werte; // eine Spalte je Team
    bool kopien;                  // die Zeilen zeigen auf Kopien der Teams
    int leereZeile;               // -1: keine Zeile ohne Teilnehmer
    const wchar_t* erwartet;      // "Platz Name|..." in Zeilenfolge
};

// Die Folge, deren Plätze ein verlorener direkter Vergleich nicht trennt, und dieselbe mit gewöhnlichem
// Schlüssel; sortiert wird nur nach dem Namen, damit die Zeilen stehen bleiben.
constexpr Schluessel NachName[] = {{Art::Name}};
constexpr Schluessel DirektNurVorn[] = {{Art::DirektDifferenz, 0, true},
                                        platzierungsfolgen::schluessel::Differenz};
constexpr Schluessel DirektGewoehnlich[] = {{Art::DirektDifferenz},
                                            platzierungsfolgen::schluessel::Differenz};
constexpr Schluessel NachWert[] = {{Art::Wert, 0}};
// Ohne Wert in der Schnittspalte entscheidet nichts Späteres mehr über den Platz.
constexpr Schluessel NachSchnitt[] = {{Art::Schnitt, 0}, {Art::Name}};
constexpr Schluessel NachWertung[] = {{Art::DirektWertung}};
constexpr Schluessel NachDirektToren[] = {{Art::DirektTore}};
constexpr long long Fehlt = rangfolge::Fehlt;

// start: in welcher Folge die Zeilen vor dem Ordnen auf die Teams zeigen (leer: in der Folge des Felds).
std::wstring Ordne(const Fall& f, const std::vector<int>& start = {}) {
    std::vector<Teilnehmer> feld(f.teams.size());
    for (size_t i = 0; i < f.teams.size(); ++i) {
        feld[i].Name = f.teams[i].name;
        feld[i].Zaehler[TzPunkte] = f.teams[i].punkte;
        feld[i].Zaehler[TzDifferenz] = f.teams[i].differenz;
        feld[i].Zaehler[TzToreFuer] = f.teams[i].tore;
    }
    std::vector<Teilnehmer> kopien = feld;
    std::vector<Tabellenreihe> reihen(f.teams.size());
    for (size_t i = 0; i < reihen.size(); ++i) {
        const size_t t = start.empty() ? i : static_cast<size_t>(start[i]);
        reihen[i].Tln = static_cast<int>(i) == f.leereZeile ? nullptr : f.kopien ? &kopien[t] : &feld[t];
        reihen[i].Platz = 9;
    }
    rangfolge::Grundlage g;
    g.feld = feld.data();
    g.anzahl = static_cast<int>(feld.size());
    g.spiele = f.spiele;
    g.werte = f.werte;
    g.spalten = f.werte.empty() ? 0 : 1;
    rangfolge::Ordne(reihen.data(), static_cast<int>(reihen.size()), f.folge, g);
    std::wstring text;
    for (const Tabellenreihe& r : reihen)
        text += (text.empty() ? L"" : L"|") + std::to_wstring(r.Platz) + L" " +
                (r.Tln ? std::wstring(r.Tln->Name.getData()) : L"-");
    return text;
}

TEST(Rangfolge, TauschUndPlaetzeNachDerFolge) {
    using platzierungsfolgen::Fussball;
    using platzierungsfolgen::FussballKurz;
    // A schlägt B, B schlägt C, C schlägt A, je 1:0: gleich in Punkten, Differenz und Toren.
    const std::vector<Spiel> kreis = {{0, 1, 1, 0}, {1, 2, 1, 0}, {2, 0, 1, 0}};
    const std::vector<Team> gleich3 = {{L"A", 3, 0, 1}, {L"B", 3, 0, 1}, {L"C", 3, 0, 1}};
    const std::vector<Team> gleich2 = {{L"A", 4, 0, 5}, {L"B", 4, 0, 5}};
    const std::vector<Team> gleich2Kurz = {{L"A", 0, 0, 2}, {L"B", 0, 0, 2}};
    // clang-format off
    const Fall faelle[] = {
        // Der Tausch jeder Zeile gegen jede spätere, nicht ein gewöhnliches Sortieren: A gegen C tauscht
        // zuerst, dann B gegen A.
        {"Kreis im direkten Vergleich", gleich3, kreis, Fussball[0], {}, false, -1, L"1 C|2 A|3 B"},
        {"Kreis, andere Ausgangsfolge", {gleich3[2], gleich3[0], gleich3[1]},
         {{1, 2, 1, 0}, {2, 0, 1, 0}, {0, 1, 1, 0}}, Fussball[0], {}, false, -1, L"1 B|2 C|3 A"},
        // Tabellentyp 1: gleiche Punkte und Tore teilen den Platz nur, wenn die beiden gegeneinander
        // spielten.
        {"mit Duell geteilt", gleich2Kurz, {{0, 1, 1, 1}}, FussballKurz, {}, false, -1, L"1 A|1 B"},
        {"ohne Duell getrennt", gleich2Kurz, {}, FussballKurz, {}, false, -1, L"1 A|2 B"},
        // Ein Duell, das nicht fertig ist, zählt für "kein Duell" nicht.
        {"nur offenes Duell", gleich2Kurz, {{0, 1, 1, 1, 0, 0, false}}, FussballKurz, {}, false, -1, L"1 A|2 B"},
        // Kreisschutz: bilden die Zeilen einer Punktstufe im direkten Vergleich einen Kreis, entscheiden
        // dort Differenz und Tore.
        {"Kreis mit Kreisschutz", {{L"A", 3, -1, 1}, {L"B", 3, 2, 3}, {L"C", 3, -1, 2}}, kreis,
         platzierungsfolgen::Gruppe[1], {}, false, -1, L"1 B|2 C|3 A"},
        // Kopien nehmen an keinem Spiel teil: kein Duell, also getrennt, und die Folge bleibt.
        {"Kopien ohne Duell", gleich2Kurz, {{1, 0, 3, 0}}, FussballKurz, {}, true, -1, L"1 A|2 B"},
        // Ein verlorener direkter Vergleich trennt mit nurVorn nicht, die Differenz entscheidet weiter.
        {"nurVorn", {{L"A", 0, 3, 0}, {L"B", 0, 1, 0}}, {{1, 0, 2, 0}}, Folge{L"", NachName, DirektNurVorn},
         {}, false, -1, L"1 A|2 B"},
        {"gewöhnlich", {{L"A", 0, 3, 0}, {L"B", 0, 1, 0}}, {{1, 0, 2, 0}},
         Folge{L"", NachName, DirektGewoehnlich}, {}, false, -1, L"1 A|1 B"},
        // Namen in UTF-16-Einheiten: Großbuchstaben vor Kleinbuchstaben.
        {"Namen", {{L"b", 1, 0, 0}, {L"Z", 1, 0, 0}, {L"B", 1, 0, 0}}, {}, platzierungsfolgen::Liga,
         {0, 0, 0}, false, -1, L"1 B|1 Z|1 b"},
        // Eine vorab gerechnete Spalte ordnet; eine Kopie hat keinen Wert.
        {"Wertspalte", gleich2, {}, Folge{L"", NachWert, NachWert}, {1, 7}, false, -1, L"1 B|2 A"},
        {"Wertspalte, Kopien", gleich2, {}, Folge{L"", NachWert, NachWert}, {1, 7}, true, -1, L"1 A|1 B"},
        // Eine Zeile ohne Teilnehmer bleibt stehen und gibt ihren Platz weiter.
        {"leere Zeile", {{L"A", 1, 0, 0}, {L"B", 0, 0, 0}, {L"C", 3, 0, 0}}, {},
         platzierungsfolgen::Satzmodus, {}, false, 1, L"1 C|1 -|1 A"},
        // Eine Folge ohne Schlüssel (eine Art, die noch keine hat) lässt Zeilen und Plätze, wie sie sind.
        {"ohne Schlüssel", gleich2, {}, Folge{L"", {}, {}}, {}, false, -1, L"9 A|9 B"},
        // Schnitt: ohne Wert hinten und ohne eigenen Platz; fehlt beiden der Wert, tauschen sie doch.
        {"Schnitt, einer ohne", gleich2, {}, Folge{L"", NachSchnitt, NachSchnitt}, {Fehlt, 5}, false, -1,
         L"1 B|1 A"},
        {"Schnitt, beide ohne", gleich2, {}, Folge{L"", NachSchnitt, NachSchnitt}, {Fehlt, Fehlt}, false, -1,
         L"1 B|1 A"},
        {"Schnitt, beide mit", gleich2, {}, Folge{L"", NachSchnitt, NachSchnitt}, {3, 5}, false, -1,
         L"1 B|2 A"},
        // Die Punkte, die die Art jedem Duell gab, und die eigenen Tore der Duelle.
        {"Wertung der Duelle", gleich2, {{0, 1, 3, 2, 2, 1}, {1, 0, 1, 2, 0, 3}},
         Folge{L"", NachWertung, NachWertung}, {}, false, -1, L"1 A|2 B"},
        {"Wertung, Gast vorn", gleich2, {{0, 1, 2, 3, 1, 2}}, Folge{L"", NachWertung, NachWertung}, {}, false,
         -1, L"1 B|2 A"},
        {"Tore der Duelle", gleich2, {{0, 1, 2, 3}, {1, 0, 1, 2}}, Folge{L"", NachDirektToren, NachDirektToren},
         {}, false, -1, L"1 A|1 B"},
        {"Tore der Duelle, Gast vorn", gleich2, {{0, 1, 2, 3}}, Folge{L"", NachDirektToren, NachDirektToren},
         {}, false, -1, L"1 B|2 A"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Ordne(f), f.erwartet);
    }
}

// Die Tabelle hängt nicht an der Folge, in der die Zeilen vorher standen (der vorigen Tabelle): jede
// Ausgangsfolge gibt dieselben Zeilen und Plätze, auch wo der direkte Vergleich nicht transitiv ist.
TEST(Rangfolge, JedeAusgangsfolgeGibtDieselbeTabelle) {
    using platzierungsfolgen::Fussball;
    using platzierungsfolgen::Gruppe;
    const std::vector<Spiel> kreis = {{0, 1, 1, 0}, {1, 2, 1, 0}, {2, 0, 1, 0}};
    // A schlägt B, B schlägt C, A und C remis: kein Kreis, und doch nicht transitiv.
    const std::vector<Spiel> halbKreis = {{0, 1, 1, 0}, {1, 2, 1, 0}, {0, 2, 1, 1}};
    const std::vector<Team> gleich4 = {{L"A", 4, 0, 2}, {L"B", 4, 0, 2}, {L"C", 4, 0, 2}, {L"D", 4, 0, 2}};
    // clang-format off
    const Fall faelle[] = {
        {"Kreis", gleich4, kreis, Fussball[0], {}, false, -1, L"1 C|2 A|3 B|3 D"},
        {"halber Kreis", gleich4, halbKreis, Gruppe[1], {}, false, -1, L"1 C|1 A|3 B|3 D"},
        {"Kreis mit Kreisschutz", gleich4, kreis, Gruppe[1], {}, false, -1, L"1 A|2 B|3 C|3 D"},
        {"Kopien", gleich4, {}, Fussball[0], {}, true, -1, L"1 A|1 B|1 C|1 D"},
        {"Schnitt ohne Werte", gleich4, {}, Folge{L"", NachSchnitt, NachSchnitt}, {Fehlt, 5, Fehlt, 5}, false,
         -1, L"1 B|2 D|2 C|2 A"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<int> start(f.teams.size());
        std::iota(start.begin(), start.end(), 0);
        const std::wstring erwartet = Ordne(f);
        EXPECT_EQ(erwartet, f.erwartet);
        do
            EXPECT_EQ(Ordne(f, start), erwartet);
        while (std::next_permutation(start.begin(), start.end()));
    }
}

} // namespace
