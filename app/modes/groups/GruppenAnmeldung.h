// Die Beschreibungen der Gruppenturniere in der Tabelle der Turnierarten: Gruppe (Modus 0 und 1, ".grp") und
// Satzmodus Gruppe (Modus 13, ".sgr"), beide Wirte einer K.-o.-Phase.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Gruppe in der Tabelle der Arten (das des Satzmodus Gruppe nennt SatzGrpAnmeldung.h).
constexpr TurnierSlot SlotGruppen{0};

namespace gruppen {

// Die Modus-Codes des Assistenten.
constexpr int ModusGruppe = 0;
constexpr int ModusHinRueck = 1;
constexpr int ModusSatz = 13;

// Ihre Menüs.
constexpr unsigned MenueGruppe = 126;
constexpr unsigned MenueSatz = 158;

} // namespace gruppen

void MeldeGruppenAn();
