// Nummern der Ressourcen und Befehle der Ansichten des Satzmodus Jeder gegen Jeden. Das Kontextmenü eines
// Spiels teilt er mit Jeder gegen Jeden (JgJAnsichtenIds.h).
#pragma once

#define IDR_SATZJGJ_MENUE          155

// Befehle des Menüs "Satz JgJ Optionen"
#define ID_SATZJGJ_SUCHEN          20056
#define ID_SATZJGJ_ZEITPLAN        20087
#define ID_SATZJGJ_IMPORT_ERG      20088
#define ID_SATZJGJ_TABPL_FINDUNG   20089
#define ID_SATZJGJ_IMPORT_TAGE     20095
#define ID_SATZJGJ_TABPLATZART     20105
