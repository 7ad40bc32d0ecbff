#include "app/modes/TurnierArtenAnmeldung.h"

#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/openliga/OpenligaAnmeldung.h"

#include "app/shell/kinds/TurnierArten.h"

void MeldeTurnierArtenAn() {
    // Jede Art, die ihre Ansichten mitbringt, meldet sich hier an; die übrigen Zeilen bleiben ohne Anmeldung.
    TurnierArten::VergissAnmeldungen();
    MeldeJgJAn();
    MeldeXWeiterAn();
    MeldeKOAn();
    MeldeSatzJgJAn();
    MeldeOpenligaAn();
}
