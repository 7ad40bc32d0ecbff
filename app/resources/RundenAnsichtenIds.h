// Nummern der Menüs und Befehle der K.-o.-Runden (ein Spiel und Hin- und Rückspiel). Das Kontextmenü
// "Optionen" (128) teilen sie mit dem Rundenplan von Jeder gegen Jeden.
#pragma once

#define IDR_RND_MENUE          127
#define IDR_RNDHR_MENUE        132
#define IDR_RND_KONTEXT        128

// "RND &Optionen"
#define ID_RND_ZEITPLAN        20019
#define ID_RND_TREFFER         20154
#define ID_RND_SUCHEN          20083
#define ID_RND_IMPORT_TLN      20050
#define ID_RND_IMPORT_ERG      20044
#define ID_RND_IMPORT_RUNDE    20057
#define ID_RND_OPENLIGA        20041
#define ID_RND_CHECK           20107

// "HRR &Optionen"
#define ID_RNDHR_ZEITPLAN      20024
#define ID_RNDHR_AUSWAERTS     20051
#define ID_RNDHR_TREFFER       20155
#define ID_RNDHR_SUCHEN        20085
#define ID_RNDHR_IMPORT_TLN    20049
#define ID_RNDHR_IMPORT_ERG    20045
#define ID_RNDHR_IMPORT_RUNDE  20054
#define ID_RNDHR_OPENLIGA      20040
#define ID_RNDHR_CHECK         20108

// Kontextmenü
#define ID_RND_VERTAUSCHEN     20018
#define ID_RND_LOGO_ZUWEISEN   20022
#define ID_RND_LOGO_ENTFERNEN  20027
