// Die Beschreibung der Ligaphase mit Playoff (Modus 9, ".cl8") in der Tabelle der Turnierarten, Wirt einer
// K.-o.-Phase: Dokument, die acht Spieltage in ihrem Reitercontainer, Status und Einstellungen.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotCL8SP{10};

namespace ligaphase {

constexpr int Modus = 9;        // der Modus-Code des Assistenten
constexpr unsigned Menue = 135; // ihr Menü

} // namespace ligaphase

void MeldeCL8An();
