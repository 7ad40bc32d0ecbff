#include "app/modes/TurnierArtenAnmeldung.h"

#include "app/shell/TurnierArten.h"

void MeldeTurnierArtenAn() {
    // Noch bringt keine Art ihre Ansichten mit; bis dahin bleiben alle Zeilen ohne Anmeldung.
    TurnierArten::VergissAnmeldungen();
}
