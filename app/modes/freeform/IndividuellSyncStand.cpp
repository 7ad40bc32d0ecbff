#include "app/modes/freeform/IndividuellesTurnierDok.h"

// Solange der Plan keinen Live-Abgleich kennt, läuft keiner.
bool IndividuellesTurnierDok::IstOpenligaSyncAktiv() const {
    return false;
}
