// TabPtzLegende: ein besonderer Tabellenplatz (etwa "Aufstieg" oder "Abstieg") mit der Farbe, in der die
// Tabelle ihn markiert. Die Dokumente halten ihre Legende als KvArray<TabPtzLegende> (Schritt 20), der
// Dialog "Besondere Tabellenplätze" bearbeitet sie. Ein schlichter Wertsatz: Kopie und Zuweisung nehmen
// jedes Feld mit.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

struct TabPtzLegende {
    int Platz = 0;         // Tabellenplatz, ab 1 gezählt
    KvStringW Bezeichnung; // Name der Art des Platzes
    COLORREF Farbe = 0;    // Windows-Farbwert, Rot im unteren Byte
};
