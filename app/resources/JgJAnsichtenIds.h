// Nummern der Ressourcen und Steuerelemente der Jeder-gegen-Jeden-Ansichten.
#pragma once

#define IDR_JGJ_MENUE          122
// Other plans name this same resource under their own prefixes (CL8, DEL, GRP, KO, OLG, RND), so a
// new number here must be carried into their headers too.
#define IDR_JGJ_KONTEXT        128
#define IDB_JGJ_PLATTE_NAME    108
#define IDB_JGJ_PLATTE_PUNKT   109
#define IDB_JGJ_PLATTE_ERG     110
// 113 and 114 also appear as IDI_OLG_WEITER and IDI_OLG_ZURUECK, and as IDI_IND_HERAUS and
// IDI_IND_HINEIN for the arrows of the individual plan.
#define IDI_JGJ_WEITER         113
#define IDI_JGJ_ZURUECK        114

// Befehle des Menüs "&JgJ Option" und des Kontextmenüs
#define ID_JGJ_ERGEBNISSE_TLN  20012
#define ID_JGJ_SUCHEN          20011
#define ID_JGJ_ZEITPLAN        20015
#define ID_JGJ_VERTAUSCHEN     20018
#define ID_JGJ_IMPORT_ERG      20021
#define ID_JGJ_LOGO_ZUWEISEN   20022
#define ID_JGJ_TABPL_FINDUNG   20025
#define ID_JGJ_LOGO_ENTFERNEN  20027
#define ID_JGJ_OPENLIGA        20033
#define ID_JGJ_VORL_TABELLE    20052
#define ID_JGJ_IMPORT_TAGE     20091
#define ID_JGJ_TABPLATZART     20112
#define ID_JGJ_CHECK_ZEITEN    20119
#define ID_JGJ_TREFFER         20146
#define ID_JGJ_RUECKRUNDE      20166
#define ID_JGJ_HEIM            20167
#define ID_JGJ_AUSWAERTS       20168
#define ID_JGJ_HINRUNDE        20169
