// Die Beschreibung des OpenligaDB-Plans in der Tabelle der Turnierarten: kvt-Kennung "OpenligaDB", der
// Befehl "Turnierplan aus Openliga anzeigen", der ihn anlegt (Liga wählen, Plan holen, zeigen), und das Menü
// der Ansicht.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotOpenliga{7};

class TurnierUmgebung;

void MeldeOpenligaAn();

// Die Umgebung, die neue und geöffnete Pläne bekommen; null: die des Programms. Nicht besessen; Tests
// setzen ihre eigene.
void SetzeOpenligaUmgebung(TurnierUmgebung* umgebung);
