// Nummern der Menüs und Befehle der K.-o.-Runden (ein Spiel, Hin- und Rückspiel, Satzmodus). Das Kontextmenü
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

// "&Satz Option" der Satzrunden
#define IDR_SATZ_MENUE         143
#define ID_SATZ_ZEITPLAN       20079
#define ID_SATZ_SUCHEN         20081
#define ID_SATZ_TLN_BEARBEITEN 20189
#define ID_SATZ_IMPORT_RUNDE   20077
#define ID_SATZ_IMPORT_ERG     20080
#define ID_SATZ_OPENLIGA       20104
#define ID_SATZ_BESTOF         20090
#define ID_SATZ_CHECK          20106

// Kontextmenü
#define ID_RND_VERTAUSCHEN     20018
#define ID_RND_LOGO_ZUWEISEN   20022
#define ID_RND_LOGO_ENTFERNEN  20027
