// Fragt die Einstellungen eines neuen Turniers ab (der Assistent mit der Seite der Turniermodi).
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"

#include <windows.h>

// false, wenn der Benutzer abbricht; einstellungen bleibt dann, wie es war.
bool FrageNeuesTurnier(HWND eltern, ModusEinstellungen& einstellungen);
