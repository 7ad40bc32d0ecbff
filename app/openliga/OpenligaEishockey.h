// Was jedes Eishockeydokument mit einem Dienstspiel von OpenligaDB tut: es in ein DelPartie übernehmen
// (Anstoß, Endstand, Tore mit Seiten, Entscheidung), fällige Spiele erkennen und die Laufmarke nach der einen
// Regel aller Live-Abgleiche setzen. Wie das Ergebnis in Tabelle oder Runde zählt, bleibt beim Dokument.
#pragma once

#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/OpenligaDaten.h"

#include <windows.h>

namespace openligaeishockey {

// Endstand und Entscheidung eines Dienstspiels, aus Sicht des Heimteams im Plan.
struct Auswertung {
    int heim = 0;
    int gast = 0;
    bool overtime = false;
    bool penalty = false; // zählt vor overtime, wenn der Dienst beide Marken setzt
};

// Übernimmt Anstoß (bekannt), Endstand und Tore des Dienstspiels in p; fertig, Laufmarke und Entscheidung
// bleiben. umgekehrt: im Plan steht die Paarung andersherum, Endstand und Tore gehen auf die richtigen Seiten.
// Die Torschützen gehen über die Umgebung in den Speicher.
Auswertung Uebernimm(TurnierUmgebung* u, const matcholgdb& s, DelPartie& p, bool umgekehrt);
// Steht team1 des Dienstspiels im Plan als Gast (und team2 als Heim)?
bool IstUmgekehrt(const DelPartie& p, const matcholgdb& s);
// Anstoß bekannt, beide Seiten besetzt und fällig (heute, oder früher und noch offen).
bool IstFaellig(const DelPartie& p, const SYSTEMTIME& jetzt);
// Die Regel aller Live-Abgleiche: im Laufzeitfenster läuft ein Spiel genau dann, wenn es nicht fertig ist;
// außerhalb bleibt die Marke.
void SetzeLaufmarke(DelPartie& p, const SYSTEMTIME& jetzt, bool& geaendert);
// Ob ein Abgleich etwas an p geändert hat (Seiten, Stand, Marken, Anstoß, Drittel, Tore).
bool Gleich(const DelPartie& a, const DelPartie& b);
// Die Stelle von p in liste; -1, wenn es dort nicht liegt.
int StelleIn(const KvArray<DelPartie>& liste, const DelPartie* p);

} // namespace openligaeishockey
