// Nummern der Listendialoge des Programms und ihrer Steuerelemente: die rechnerweite Teilnehmerliste, die
// Torschützenlisten, das Umbenennen und Löschen von Teilnehmern einer Turnierart und der Teilnehmerdialog
// des individuellen Plans. Die Vorlagen stehen in ListenDialoge.rc.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC           (-1)
#endif

#define IDD_TREFFERLISTE     152
#define IDD_TEILNEHMER       165
#define IDD_GLOBALELISTE     166
#define IDD_TLNBEARBEITEN    175

// Globale Liste und Trefferliste
#define IDC_GL_LOESCHEN      5024
#define IDC_GL_OK            5029   // Name übernehmen (globale Liste)
#define IDC_TL_OK            5027   // Name und Tore übernehmen (Trefferliste)
#define IDC_GL_NAME          5054
#define IDC_GL_ANZAHL        5055
#define IDC_TL_TORE          5056
#define IDC_TL_ANZAHLIMPORT  5057
#define IDC_GL_LISTE         5067
#define IDC_TL_IMPORT        5068

// Teilnehmer bearbeiten
#define IDC_TB_AENDERN       5024
#define IDC_TB_ANNEHMEN      5029
#define IDC_TB_NAME          5054
#define IDC_TB_LISTE         5067
#define IDC_TB_FERTIG        5106
#define IDC_TB_LOESCHEN      5107

// Teilnehmer des individuellen Plans
#define IDC_TN_NEU           5024
#define IDC_TN_AENDERN       5025
#define IDC_TN_ENTFERNEN     5027
#define IDC_TN_LOESCHEN      5028
#define IDC_TN_ZUTABELLE     5029
#define IDC_TN_SUCHE         5054
#define IDC_TN_ANZAHL        5055
#define IDC_TN_TABELLE       5064
#define IDC_TN_TEILNEHMER    5068
#define IDC_TN_REIHEN        5069
