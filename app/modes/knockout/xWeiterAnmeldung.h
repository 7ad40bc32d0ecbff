// Die Beschreibung von xWeiter / xRaus (Modus 7, kvt-Kennung "XWeiter") in der Tabelle der Turnierarten:
// Seite des Assistenten, Menü "XWT Optionen" und Einstellungen (nur der Titel). Beim Zeigen legt die Art die
// eine Ansicht im Rahmen an; sie bekommt die Befehle des Rahmens (Zeitplan, 20023). Seitenansicht und
// Drucken bleiben grau.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotXWeiter{5};

void MeldeXWeiterAn();
