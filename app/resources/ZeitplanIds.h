// Nummern des Zeitplan-Dialogs (Vorlage 125 in Zeitplan.rc), den alle Turnierarten teilen.
#pragma once

#define IDD_ZEITPLAN          125

#define IDC_ZP_RUNDE          5032
#define IDC_ZP_PARTIEN        5043
#define IDC_ZP_ANWENDEN       5045
#define IDC_ZP_ZEIT           5046
#define IDC_ZP_IMPORT         5047
#define IDC_ZP_AUSMASKIEREN   5024
#define IDC_ZP_HR_TEXT        5071
#define IDC_ZP_EINMASKIEREN   5029
#define IDC_ZP_KALENDER       5099
