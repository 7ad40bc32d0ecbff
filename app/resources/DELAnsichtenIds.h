// Nummern des Menüs und der Befehle der Eishockey-Liga.
#pragma once

#define IDR_DEL_MENUE           140

// "DEL Option"
#define ID_DEL_VORL_TABELLE     20052
// 20167 and 20168 are also ID_JGJ_HEIM and ID_JGJ_AUSWAERTS, so the number alone does not tell
// which of the two menus a command came from.
#define ID_DEL_HEIM             20167
#define ID_DEL_AUSWAERTS        20168
#define ID_DEL_ZEITPLAN         20058
#define ID_DEL_BESTOF_RUNDE     20188
#define ID_DEL_ERGEBNISSE_TLN   20115
#define ID_DEL_TABPLATZART      20111
#define ID_DEL_TABPL_FINDUNG    20059
#define ID_DEL_TREFFER          20147
#define ID_DEL_SUCHEN           20082
#define ID_DEL_IMPORT_SPIELTAG  20092
#define ID_DEL_IMPORT_PO        20078
#define ID_DEL_IMPORT_ERG       20061
#define ID_DEL_OPENLIGA         20062
#define ID_DEL_CHECK_RUNDEN     20109
#define ID_DEL_CHECK_ZEITEN     20162

// Kontextmenü eines Spiels (128, aus JgJAnsichten.rc)
#define IDR_DEL_KONTEXT         128
// The menu is a shared resource, so these three must stay equal to ID_JGJ_VERTAUSCHEN,
// ID_JGJ_LOGO_ZUWEISEN and ID_JGJ_LOGO_ENTFERNEN.
#define ID_DEL_VERTAUSCHEN      20018
#define ID_DEL_LOGO_ZUWEISEN    20022
#define ID_DEL_LOGO_ENTFERNEN   20027
