// Wohin ein Klick in der Seite einer Gruppe trifft: in die Kästen, die das Zeichnen in den Spielen der
// Gruppe abgelegt hat (Spielkasten, Umschalter, Torbilder, Torzeilen). Die Kästen stehen in der Datei; was sie
// bedeuten, weiß nur die Ansicht.
#pragma once

#include "gantrel/base/KvBasis.h"

class GruppenTurnierDok;

namespace gruppenpunkt {

// Das Spiel der Gruppe gruppe (Index in der Gruppe), in dessen Kästen pt liegt; art sagt, welcher Kasten
// (GruppenTurnierDok::PunktArt), tor ist bei Löschen und Zeile der Index des Tors. false: nichts getroffen.
bool PartieAnPunkt(const GruppenTurnierDok& dok, int gruppe, POINT pt, int& partie, int& art, int& tor);

} // namespace gruppenpunkt
