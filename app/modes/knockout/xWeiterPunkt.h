// Wohin ein Klick in der Runde mit Siegbilanz trifft: in die Kästen, die das Zeichnen in den Spielen
// abgelegt hat (Feld A, Feld B, Ergebnis). Die Kästen stehen in der Datei; was sie bedeuten, weiß nur die
// Ansicht.
#pragma once

#include "gantrel/base/KvBasis.h"

class xWeiterDoc;
struct XWeiterPartie;

namespace xweiterpunkt {

// Trefferprüfung in Dokumentkoordinaten: Spiel und Teil (1 Box A, 2 Box B, 3 Ergebnis, 0 nichts); Ergebnis
// die Gruppe des getroffenen Spiels oder -1.
int PartieAnPunkt(xWeiterDoc& dok, XWeiterPartie** partie, int& teil, POINT punkt);

} // namespace xweiterpunkt
