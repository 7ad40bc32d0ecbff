// Was die Zeitplan-Dialoge mit Spieltagen von Eishockeyspielen gleich machen (Liga und Ligaphase):
// "Spieltag 1" … in der Rundenauswahl (Daten: Index), die Zeilen eines Spieltags und die Abschnitte unter
// "Liga" im CSV-Import.
#pragma once

#include "app/dialogs/ZeitplanQuelle.h"

struct DELSpieltage;

namespace zeitplan {

std::vector<ZeitplanRunde> Spieltage(int anzahl);
// Die Spiele des Tages als Zeilen im Wochentagstil, gezählt ab 1.
std::vector<ZeitplanZeile> SpieltagZeilen(DELSpieltage* tag);
// Abschnitte unter "Liga" mit "Spieltag n", höchstens anzahlSpieltage (-1: ohne Grenze).
ZeitplanImportRegeln SpieltagRegeln(int anzahlSpieltage);

} // namespace zeitplan
