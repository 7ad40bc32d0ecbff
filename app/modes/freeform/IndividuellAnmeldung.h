// Die Beschreibung des individuellen Plans (Modus 17, kvt-Kennung "Individuell") in der Tabelle der
// Turnierarten: neu, öffnen, speichern, schließen, Einstellungen und die Befehle seines Menüs, die ohne seine
// Ansichten auskommen (Teilnehmer, Tabellen, Runden, Partien zu Tabelle, Import der Ergebnisse).
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotIndividuell{15};

namespace individuell {

constexpr int Modus = 17;       // der Modus-Code des Assistenten
constexpr unsigned Menue = 163; // ihr Menü

} // namespace individuell

void MeldeIndividuellAn();
