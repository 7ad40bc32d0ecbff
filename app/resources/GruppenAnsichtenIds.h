// Nummern der Ressourcen und Befehle der Ansichten des Gruppenturniers.
#pragma once

#define IDR_GRP_MENUE           126
#define ID_GRP_ZEITPLAN         20016
#define ID_GRP_TABPL_FINDUNG    20026
#define ID_GRP_OPENLIGA         20039
#define ID_GRP_CHECK_ZEITEN     20118
#define ID_GRP_IMPORT_TLN       20047
#define ID_GRP_IMPORT_ERG       20046
#define ID_GRP_SUCHEN           20086
#define ID_GRP_TABPLATZART      20113
#define ID_GRP_TREFFER          20152

// Kontextmenü der Gruppenseiten: dieselbe Ressource 128 "Optionen" wie in Jeder gegen Jeden.
#define IDR_GRP_KONTEXT         128
#define ID_GRP_VERTAUSCHEN      20018
#define ID_GRP_LOGO_ZUWEISEN    20022
#define ID_GRP_LOGO_ENTFERNEN   20027
