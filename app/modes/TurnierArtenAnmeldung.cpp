#include "app/modes/TurnierArtenAnmeldung.h"

#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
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
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <array>
#include <memory>
#include <new>

namespace {

// Die Fächer, die die Anmeldungen der Arten nennen: hier stehen sie einmal beisammen, jedes Fach der Tabelle
// genau einmal vergeben.
constexpr std::array<TurnierSlot, AnzahlSlots> Faecher = {
    SlotGruppen, SlotSatzGrp, SlotJgJ, SlotKO, SlotRnd, SlotXWeiter, SlotRndHR, SlotOpenliga, SlotDEL,
    SlotSatzTurnier, SlotCL8SP, SlotSatzJgJ, SlotEishockeyGruppe, SlotEishockeyRunden, SlotChl, SlotIndividuell};

constexpr bool JedesFachEinmal() {
    std::array<bool, AnzahlSlots> vergeben{};
    for (TurnierSlot slot : Faecher) {
        if (slot < 0 || slot >= AnzahlSlots || vergeben[slot]) return false;
        vergeben[slot] = true;
    }
    return true;
}
static_assert(JedesFachEinmal(), "zwei Arten teilen sich ein Fach, oder eines liegt außerhalb der Tabelle");

std::unique_ptr<HauptRahmen> LegeRahmenAn(RahmenAnwendung& anwendung) {
    return std::unique_ptr<HauptRahmen>(new (std::nothrow) TurnierFrame(anwendung));
}

} // namespace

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
    // Die Anwendung legt ihr Hauptfenster an, ohne es zu kennen.
    TurnierApp::SetzeRahmenFabrik(&LegeRahmenAn);
}
