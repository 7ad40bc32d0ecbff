// Nummern der Menüs und Befehle der Eishockey-Formate (Gruppen, Runden, Ligaphase).
#pragma once

// 160 is also the dialog IDD_FOLGEPLANEISHOCKEY; menus and dialogs are separate resource types, so
// both can carry the number.
#define IDR_EISGRP_MENUE        160
#define IDR_EISRUNDEN_MENUE     161
#define IDR_CHL_MENUE           162

// "Eishockey Gruppe Optionen"
#define ID_EISGRP_ZEITPLAN      20125
#define ID_EISGRP_TABPLATZART   20126
#define ID_EISGRP_TABPL_FINDUNG 20127
#define ID_EISGRP_TREFFER       20150
#define ID_EISGRP_SUCHEN        20128
#define ID_EISGRP_IMPORT_ERG    20129

// "Eishockey Runde Optionen"
#define ID_EISRUNDEN_ZEITPLAN   20130
#define ID_EISRUNDEN_TREFFER    20151
#define ID_EISRUNDEN_SUCHEN     20131
#define ID_EISRUNDEN_IMPORT_ERG 20135
#define ID_EISRUNDEN_IMPORT_RND 20136
#define ID_EISRUNDEN_OPENLIGA   20174
#define ID_EISRUNDEN_CHECK      20161

// "Chl Optionen"
#define ID_CHL_VORL_TABELLE     20052
// The command numbers of the menus interleave: 20133 and 20134 belong to this block, 20135 and
// 20136 to the rounds above. Check the other blocks before giving a new command the number after
// its neighbour.
#define ID_CHL_ZEITPLAN         20138
#define ID_CHL_TABPLATZART      20140
#define ID_CHL_TABPL_FINDUNG    20133
#define ID_CHL_TREFFER          20149
#define ID_CHL_SUCHEN           20139
#define ID_CHL_IMPORT_SPIELTAGE 20142
#define ID_CHL_IMPORT_ERG       20134
#define ID_CHL_OPENLIGA         20144
