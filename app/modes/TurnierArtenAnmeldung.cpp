#include "app/modes/TurnierArtenAnmeldung.h"

#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/openliga/OpenligaAnmeldung.h"

#include "app/shell/TurnierArten.h"

void MeldeTurnierArtenAn() {
    // Jede Art, die ihre Ansichten mitbringt, meldet sich hier an; die übrigen Zeilen bleiben ohne Anmeldung.
    TurnierArten::VergissAnmeldungen();
    MeldeJgJAn();
    MeldeOpenligaAn();
}
