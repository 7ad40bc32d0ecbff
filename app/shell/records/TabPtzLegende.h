// TabPtzLegende: ein Eintrag der Legende besonderer Tabellenplätze (Meister, Abstieg ...): der Platz ab 1,
// seine Bezeichnung und die Farbe, in der die Tabellen ihn markieren. Dokumente halten die Legende als
// KvArray<TabPtzLegende>, der Dialog "Besondere Tabellenplätze" bearbeitet sie. Es gibt nur diesen einen
// Satz: Dokumente, Dateien und Dialog reichen dieselben Felder herum.
#pragma once

#include "gantrel/base/KvStringW.h"

struct TabPtzLegende {
    int Platz = 0;
    KvStringW Bezeichnung;
    int Farbe = -1; // COLORREF (Rot im unteren Byte), -1 keine
};
