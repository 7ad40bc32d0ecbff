// Rangfolge: die eine Tabellenordnung aller Arten. Eine Platzierungsfolge ist Daten: die Schlüssel, nach
// denen sortiert wird, die Schlüssel, nach denen eine Zeile einen eigenen Platz bekommt, und ihr Text für
// Assistent und Dialog (die Folgen selbst stehen in Platzierungsfolgen.h).
//
// Sortiert wird mit dem Tausch jeder Zeile gegen jede spätere: nur die Teilnehmerzeiger wandern, Platz,
// Kästen, Marke und Farbe bleiben an der Zeile. Gespeicherte Dateien und die amtlichen Tabellen hängen an
// genau dieser Folge, denn die Schlüssel des direkten Vergleichs sind nicht transitiv; ein schnelleres
// Verfahren ergäbe bei Gleichstand andere Tabellen. Aus demselben Grund beginnt jedes Sortieren in der Folge
// der Teilnehmerliste, nie in der vorigen Tabelle: sonst hinge die Tabelle an der Folge der Eingabe.
#pragma once

#include "app/shell/records/Teilnehmer.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace rangfolge {

// Was ein Schlüssel vergleicht. Größer steht vorn, nur beim Namen der kleinere.
enum class Art : unsigned char {
    Zaehler, // der Zähler index des Teilnehmers
    Wert,    // Spalte index der Werte, die die Art je Teilnehmer vorab rechnet (etwa Stärke der Gegner)
    AuswaertsTore,   // Summe der eigenen Tore als Gast über alle Spiele der Grundlage
    AuswaertsSiege,  // Spiele der Grundlage, die der Teilnehmer als Gast gewann
    DirektDifferenz, // Tordifferenz in den Duellen der beiden
    DirektAuswaerts, // eigene Tore in den Duellen, in denen man Gast war
    DirektPunkte,    // 3 für einen Sieg, 1 für ein Remis je Duell, gleich was die Art sonst vergibt
    DirektWertung,   // die Punkte, die die Art jedem Duell vorab gab (Spiel::punkteHeim/punkteGast)
    DirektTore,      // eigene Tore in den Duellen
    Schnitt,         // Spalte index der Werte; ohne Wert (Fehlt) hinten, und beim Nummerieren entscheidet
                     // dann keiner der folgenden Schlüssel mehr: die beiden teilen sich den Platz
    SchnittBleibt,   // Spalte index der Werte; fehlt einem der beiden der Wert, bleiben beide, wo sie sind,
                     // kein folgender Schlüssel zählt, und beim Nummerieren teilen sie sich den Platz
    SchnittNull,     // Spalte index der Werte; ohne Wert zählt 0 (nummeriert wie jeder andere Schlüssel)
    OhneDuell,       // nur zum Nummerieren: vorn, wenn die beiden kein fertiges Duell hatten
    Name,            // Name in UTF-16-Codeeinheiten, der kleinere vorn
};

struct Schluessel {
    Art art;
    int index = 0;
    // Nur beim Nummerieren: trennt, wenn der Obere hier vorn liegt; gleich oder hinten geht es mit dem
    // nächsten Schlüssel weiter.
    bool nurVorn = false;
    // Nur beim Sortieren: bei einem Kreis im direkten Vergleich (A schlägt B, B schlägt C, C schlägt A)
    // entschiede sonst die Folge der Teilnehmerliste. Bilden die Zeilen einer Stufe (gleicher Wert im ersten
    // Schlüssel) in diesem Schlüssel einen Kreis, zählt er auf dieser Stufe nicht, und die folgenden
    // (Differenz, Tore) entscheiden; sonst zählt er wie jeder.
    bool zyklusSchutz = false;
};

// Eine Platzierungsfolge. Beim Nummerieren bekommt eine Zeile einen eigenen Platz, sobald die Zeile
// darüber im ersten Schlüssel, in dem die beiden sich unterscheiden, vorn liegt; sonst teilt sie deren
// Platz (1, 1, 3).
struct Folge {
    const wchar_t* text;
    std::span<const Schluessel> sortieren;
    std::span<const Schluessel> nummerieren;
};

// Ein Spiel, wie die Schlüssel es sehen: Indizes in das Teilnehmerfeld, -1 für einen leeren Platz.
struct Spiel {
    int heim = -1;
    int gast = -1;
    int toreHeim = 0;
    int toreGast = 0;
    int punkteHeim = 0; // nur für DirektWertung
    int punkteGast = 0;
    bool fertig = true; // nur OhneDuell fragt danach
};

// Ein Wert, den die Art für einen Teilnehmer nicht rechnen kann (Punkte je Spiel ohne Spiel).
inline constexpr long long Fehlt = -0x7fffffffffffffffLL - 1;

// Woraus die Schlüssel außer den Zählern rechnen. Teilnehmer werden an ihrem Record erkannt, nicht am
// Namen: Zeilen, die auf Kopien zeigen (Teiltabellen), haben keine Werte, keine Auswärtstore und keine
// Duelle; diese Schlüssel sind für sie gleich.
struct Grundlage {
    const Teilnehmer* feld = nullptr; // die Teilnehmer des Dokuments
    int anzahl = 0;
    // Die Spiele in Planfolge, die die Art zählt; die ersten maxDuelle eines Paars sind seine Duelle.
    std::span<const Spiel> spiele;
    int maxDuelle = 2;
    // anzahl × spalten Werte, eine Zeile je Teilnehmer des Felds.
    std::span<const long long> werte;
    int spalten = 0;
};

// Stellt die Teilnehmer der n Zeilen in die Folge ihres Felds (grundlage.feld; Zeilen, die auf Kopien zeigen,
// in die Folge ihres eigenen Felds), sortiert sie nach der Folge und nummeriert ihre Plätze. Zeilen ohne
// Teilnehmer bleiben an ihrer Stelle, vergleichen nichts und geben ihren Platz unverändert weiter. Eine Folge
// ohne Schlüssel stellt nur die Zeilen in die Folge des Felds und lässt ihre Plätze.
void Ordne(Tabellenreihe* reihen, int n, const Folge& folge, const Grundlage& grundlage);

// Stehen die n Zeilen so, wie ordne(kopie) sie von vorn geordnet hinstellt (Teilnehmer und Plätze)? Für
// Prüfungen, ob eine Tabelle eine Funktion ihrer Ergebnisse ist.
template <class Ordnen> bool StehtGeordnet(const Tabellenreihe* reihen, int n, Ordnen&& ordne) {
    std::vector<Tabellenreihe> kopie(reihen, reihen + n);
    ordne(kopie.data());
    for (int k = 0; k < n; ++k)
        if (kopie[k].Tln != reihen[k].Tln || kopie[k].Platz != reihen[k].Platz) return false;
    return true;
}

// Ist die Tabelle eines Gruppenplans eine Funktion seiner Ergebnisse? Die Zähler jedes Teilnehmers sind die
// nachgerechneten (soll, in Teilnehmerfolge), und jede Gruppe steht so, wie ordne(g, kopie) sie von ihrer
// Teilnehmerfolge aus hinstellt. d nennt AnzahlTeilnehmer, Tln, AnzahlGruppen, TeilnehmerProGruppe, Reihen.
template <class Daten, class Ordnen> bool GruppenStimmen(const Daten& d, const Teilnehmer* soll, Ordnen&& ordne) {
    for (int t = 0; t < d.AnzahlTeilnehmer; ++t)
        if (!std::equal(std::begin(soll[t].Zaehler), std::end(soll[t].Zaehler), std::begin(d.Tln[t].Zaehler)))
            return false;
    const int n = d.TeilnehmerProGruppe;
    for (int g = 0; g < d.AnzahlGruppen; ++g)
        if (!StehtGeordnet(&d.Reihen[g * n], n, [&](Tabellenreihe* r) { ordne(g, r); })) return false;
    return true;
}

} // namespace rangfolge
