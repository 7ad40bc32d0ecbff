// Nummern der Ressourcen und Befehle der Ansichten des Gruppenturniers.
#pragma once

#define IDR_GRP_MENUE           126
#define ID_GRP_ZEITPLAN         20016
#define ID_GRP_TABPL_FINDUNG    20026
#define ID_GRP_OPENLIGA         20039
#define ID_GRP_CHECK_ZEITEN     20118
#define ID_GRP_IMPORT_TLN       20047
#define ID_GRP_IMPORT_ERG       20046
