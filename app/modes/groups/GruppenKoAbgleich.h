// Die K.-o.-Phase eines Gruppenturniers im Live-Abgleich: der Abgleich der Gruppen startet, taktet und beendet
// sie über diese Brücke. Die Phase bekommt den Ligapfad des Turniers und die Endrunden-Gruppen der Liga.
#pragma once

#include "app/modes/groups/GruppenTurnierDok.h"

#include <memory>

// Die Brücke zur Phase dieses Dokuments; null, wenn ihre Art nicht live abgleicht.
std::unique_ptr<GruppenTurnierDok::KoAbgleich> KoAbgleichFuer(TurnierDokument* phase);
