// Nummern des Menüs, der Dialoge und der Befehle des individuellen Plans.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC               (-1)
#endif

#define IDR_IND_MENUE            163

// "Individuell Optionen"
#define ID_IND_VORL_TABELLE      20187
#define ID_IND_TABPLATZART       20178
#define ID_IND_TABPL_FINDUNG     20179
#define ID_IND_TREFFER           20177
#define ID_IND_SUCHEN            20165
#define ID_IND_PARTIE2TABELLE    20185
#define ID_IND_IMPORT_ERG        20186
#define ID_IND_OPENLIGA          20180
#define ID_IND_CHECK_RUNDEN      20181
// Kontextmenü der Ansichten
#define ID_IND_TEILNEHMER        20170
#define ID_IND_TABELLEN          20171
#define ID_IND_RUNDEN            20173
#define ID_IND_PARTIE_HINZU      20176
// Kontextmenü des Spieltags
#define ID_IND_PARTIE_BEARBEITEN 20172
#define ID_IND_PARTIE_ENTFERNEN  20175

// Kontextmenü der Ansichten
#define IDR_IND_KONTEXT          164
#define ID_IND_VERTAUSCHEN       20018
#define ID_IND_LOGO              20022
#define ID_IND_LOGO_WEG          20027

// Das Bild der Knöpfe zum Umbenennen (Tabellen, Runden).
#define IDB_IND_KNOPF            167

// Dialoge
#define IDD_IND_NAMEAENDERN      101
#define IDD_IND_TABRUNDEN        168
#define IDD_IND_TLNHINZU         171
#define IDD_IND_PARTIE2TABELLE   173
#define IDD_IND_PARTIE           169

// Die Pfeile der Zuordnung: die Symbole 113 und 114 des Programms (weiter, zurück).
#define IDI_IND_HINEIN           114
#define IDI_IND_HERAUS           113

#define IDC_IND_ANLEGEN          5024
#define IDC_IND_HERAUS           5024
#define IDC_IND_HINEIN           5025
#define IDC_IND_AENDERN          5027
#define IDC_IND_INSERT           5028
#define IDC_IND_LOESCHEN         5029
#define IDC_IND_NAME             5054
#define IDC_IND_RUNDE            5064
#define IDC_IND_LISTE            5067
#define IDC_IND_NICHTRELEVANT    5068
#define IDC_IND_HEIM             5064
#define IDC_IND_GAST             5065
#define IDC_IND_ZAEHLT           5073
#define IDC_IND_KALENDER         5099
#define IDC_IND_ZEIT             5104
