// Die Beschreibung der Eishockey-Liga mit Playoffs (Modus 10, ".del") in der Tabelle der Turnierarten: neu
// aus dem Assistenten oder aus einem Spielplan (CSV), öffnen, speichern, schließen, Einstellungen. Ihre
// Ansichten hat sie noch nicht; bis dahin zeigt der Rahmen für sie keine.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotDEL{8};

namespace del {

constexpr int Modus = 10;       // der Modus-Code des Assistenten
constexpr unsigned Menue = 140; // ihr Menü (IDR_DEL_MENUE)

} // namespace del

void MeldeDELAn();
