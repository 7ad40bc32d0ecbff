// Nummern der Seite "Neues Turnier" (Vorlage 9 in NeuesTurnier.rc) und ihrer Steuerelemente, dazu die
// Kennung des Einstellungsrahmens, in dem sie läuft.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC            (-1)
#endif

#define IDD_MODUSAUSWAHL      9
// Meldekennung des Rahmens "Neues Turnier anlegen" an seinen Besitzer.
#define IDR_NEUESTURNIER      10

#define IDC_MA_XWEITER        5000  // Gruppenfeld "XWeiter"
#define IDC_MA_MODUS          5001
#define IDC_MA_ANZAHL         5003
#define IDC_MA_TABELLENTYP    5004
#define IDC_MA_SIEG           5005
#define IDC_MA_UNENTSCHIEDEN  5006
#define IDC_MA_EINHEIT        5007
#define IDC_MA_GRUPPEN        5009
#define IDC_MA_PLATZTEXT      5010  // Beschriftung "Platzierung/Typ"
#define IDC_MA_PROGRUPPE      5011
#define IDC_MA_FELD           5031
#define IDC_MA_IMPORT         5040
#define IDC_MA_TITEL          5041
#define IDC_MA_ZWEI           5048
#define IDC_MA_DREI           5049
#define IDC_MA_PLATZFOLGE     5050
#define IDC_MA_SPIELE         5054
#define IDC_MA_PREPLAYOFF     5055
#define IDC_MA_PLAYOFF        5056
#define IDC_MA_HALBZEIT       5057
#define IDC_MA_SPIELZEIT      5058
#define IDC_MA_TIEBREAK       5073
#define IDC_MA_OTS            5077
#define IDC_MA_PS             5078
#define IDC_MA_OTN            5079
#define IDC_MA_PN             5080
#define IDC_MA_BESTEAUS       5081
#define IDC_MA_BESTEAUSZAHL   5082
#define IDC_MA_BESTE7         5083
#define IDC_MA_BESTE5         5084
#define IDC_MA_BESTE3         5085
#define IDC_MA_RUECKRUNDE     5086
#define IDC_MA_RUECKSPIEL     5097
#define IDC_MA_PLATZ3         5098

// Namen der Teilnehmer eines neuen Turniers Jeder gegen Jeden (Vorlage 115).
#define IDD_JGJTEILNEHMER     115
#define IDC_JT_NAME           5022
#define IDC_JT_LISTE          5023
#define IDC_JT_LOESCHEN       5025
#define IDC_JT_ANZAHL         5026
#define IDC_JT_HINZU          49103
