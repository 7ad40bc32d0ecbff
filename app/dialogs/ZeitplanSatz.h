// Was die Zeitplan-Dialoge der Satzarten mit Runden aus Satzpartien gleich machen (Satzmodus Jeder gegen Jeden,
// Satzmodus Gruppe): die Zeilen einer Runde und die Regeln des CSV-Imports.
#pragma once

#include "app/dialogs/ZeitplanQuelle.h"

struct SatzJgJRunden;

namespace zeitplan {

// Die Partien der Runde als Zeilen im Zeitstil, gezählt ab 1.
std::vector<ZeitplanZeile> SatzZeilen(SatzJgJRunden& runde);
// Zeilen enden mit LF, Namen ohne Kommas und auf 32 Zeichen, kein Wochentag.
ZeitplanImportRegeln SatzImportRegeln();

} // namespace zeitplan
