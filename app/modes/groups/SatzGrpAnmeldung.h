// Was der Satzmodus Gruppe über die Daten seiner Beschreibung (GruppenAnmeldung.cpp) hinaus mitbringt:
// Dokument, Ansichten, Prüfung vor dem Anlegen, Status und Einstellungen.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotSatzGrp{1};

struct TurnierArt;

// Trägt die Beschreibung mit der Anmeldung des Satzmodus Gruppe ein.
void MeldeSatzGrpAn(const TurnierArt& beschreibung);
