// Das Chevron-Fenster einer Werkzeugleiste (Klasse "KvChevronBox"): ein Popup mit einer zweiten
// Werkzeugleiste, in die KvToolBar::ShowChevronBox die Knöpfe legt, die in der Leiste keinen Platz
// fanden. Ein gewählter Befehl geht an das oberste Fenster über der Leiste, als käme er von ihr selbst.
// Das Fenster hat keine Fensterobjekt-Hülle; seine Daten stehen in einem Chevron_Speicher (GlobalData.h).
#pragma once

#include "gantrel/base/KvBasis.h"

// Kennung der inneren Werkzeugleiste im Chevron-Fenster.
constexpr int KV_CHEVRON_LEISTE_ID = 10;

// Damit übergibt das Chevron-Fenster beim Anlegen seiner Werkzeugleiste (Erzeugungsparameter) die innere
// Leiste (wParam). Liegt außerhalb der Nachrichten des Steuerelements.
constexpr unsigned int KV_CHEVRON_UEBERGABE = WM_APP + 0x241;

// Fensterprozedur der Klasse "KvChevronBox", von KvApp::AppInit angemeldet.
GANTREL_API LRESULT CALLBACK KvXChevronBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
