// Die Runden-Arten als K.-o.-Phase im Live-Abgleich eines Wirts (Gruppen, Ligaphase): der Wirt startet, taktet
// und beendet sie über diese Brücke. Die Phase bekommt den Ligapfad des Turniers und die Endrunden-Gruppen der Liga.
#pragma once

#include "app/openliga/KoAbgleich.h"

#include <memory>

class TurnierDokument;

// Die Brücke zur Phase dieses Dokuments; null, wenn ihre Art nicht live abgleicht.
std::unique_ptr<KoAbgleich> KoAbgleichFuer(TurnierDokument* phase);
