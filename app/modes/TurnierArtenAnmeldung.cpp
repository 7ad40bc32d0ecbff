#include "app/modes/TurnierArtenAnmeldung.h"

#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/xWeiterAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/EishockeyEingabe.h"
#include "app/openliga/OpenligaAnmeldung.h"
#include "app/shell/program/RahmenUmgebung.h"

void MeldeTurnierArtenAn() {
    // Jede Art trägt ihre Beschreibung ein; die noch nicht gebauten nur ihre Daten.
    MeldeGruppenAn();
    MeldeJgJAn();
    MeldeKOAn();
    MeldeRundenAn();
    MeldeXWeiterAn();
    MeldeOpenligaAn();
    MeldeDELAn();
    MeldeCL8An();
    MeldeSatzJgJAn();
    MeldeEishockeyAn();
    MeldeIndividuellAn();
    // Die Ligawahl nach "Import" gehört dem OpenligaDB-Teil; der Rahmen kennt nur die Frage.
    RahmenUmgebung::SetzeLigaWahl(&WaehleOpenligaLiga);
    // Ergebnis- und Tordialog der Eishockeyseiten liegen über der Shell.
    eishockeyseite::SetzeDialoge(EishockeyEingabe());
}
