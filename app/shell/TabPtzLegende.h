// TabPtzLegende: ein Eintrag der Legende besonderer Tabellenplätze (Meister, Abstieg ...): der Platz ab 1,
// seine Beschriftung und die Farbe, in der die Tabellen ihn markieren. Dokumente halten die Legende als
// KvArray<TabPtzLegende>, der Dialog "Besondere Tabellenplätze" bearbeitet sie.
#pragma once

#include "gantrel/base/KvStringW.h"

struct TabPtzLegende {
    int Platz = 0;
    KvStringW Text;
    int Farbe = -1; // COLORREF, -1 keine
};
