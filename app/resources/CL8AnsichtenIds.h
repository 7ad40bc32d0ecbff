// Nummern des Menüs und der Befehle der Ligaphase. Das Kontextmenü "Optionen" (128) teilt sie mit dem
// Rundenplan von Jeder gegen Jeden.
#pragma once

#define IDR_CL8_MENUE          135
#define IDR_CL8_KONTEXT        128

// "CL8 &Option"
#define ID_CL8_VORL_TABELLE    20052
#define ID_CL8_ZEITPLAN        20028
#define ID_CL8_TABPLATZART     20114
#define ID_CL8_TABPL_FINDUNG   20103
#define ID_CL8_TREFFER         20148
#define ID_CL8_SUCHEN          20084
#define ID_CL8_IMPORT_TLN      20030
#define ID_CL8_IMPORT_TAG      20031
#define ID_CL8_IMPORT_PLAYOFF  20055
#define ID_CL8_IMPORT_ERG      20043
#define ID_CL8_OPENLIGA        20032
#define ID_CL8_CHECK_RUNDEN    20110
#define ID_CL8_CHECK_ZEITEN    20164

// Kontextmenü eines Spiels
#define ID_CL8_VERTAUSCHEN     20018
#define ID_CL8_LOGO_ZUWEISEN   20022
#define ID_CL8_LOGO_ENTFERNEN  20027
