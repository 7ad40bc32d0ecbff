// Die Anmeldung des Satzmodus Jeder gegen Jeden (Modus 12) in der Tabelle der Turnierarten: Dokument, Neu-
// und Öffnen-Routine, Menü und Einstellungen. Neu und Öffnen legen im Rahmen den Rundenplan als
// Hauptansicht und die angedockte Tabelle als Randbereich an.
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotSatzJgJ{11};

class TurnierUmgebung;

void MeldeSatzJgJAn();

// Die Umgebung, die neue und geöffnete Dokumente bekommen; null: die des Programms. Nicht besessen; Tests
// setzen ihre eigene.
void SetzeSatzJgJUmgebung(TurnierUmgebung* umgebung);
