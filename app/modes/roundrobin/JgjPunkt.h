// Wohin ein Klick in der Spieltagsansicht von Jeder gegen Jeden trifft: in die Kästen, die das Zeichnen in
// den Spielen abgelegt hat (Spielkasten, Umschalter, Torbilder, Torzeilen). Die Kästen stehen in der Datei;
// was sie bedeuten, weiß nur die Ansicht.
#pragma once

#include "gantrel/base/KvBasis.h"

class JgJTurnierDok;
struct Partie;

namespace jgjpunkt {

// Das Spiel von Spieltag runde, in dessen Kästen der Punkt (Zeichenkoordinaten) liegt, oder null. art sagt,
// welcher Kasten (JgJTurnierDok::PunktArt); tor ist bei Löschen und Zeile der Index des Tors, sonst -1; seite
// (falls gegeben) 1 oder 2 über dem Namen der Heim- oder Gastseite eines Spielkastens, sonst 0.
Partie* PartieAnPunkt(JgJTurnierDok& dok, int runde, POINT pt, int& art, int& tor, int* seite = nullptr);

} // namespace jgjpunkt
