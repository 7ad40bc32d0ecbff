// Nummern der Ressourcen und Befehle der Ansicht von xWeiter / xRaus.
#pragma once

#define IDR_XWT_MENUE          129
// Das Kontextmenü "Optionen" teilt sich die Ansicht mit dem Rundenplan (JgJAnsichten.rc).
#define IDR_XWT_KONTEXT        128

#define ID_XWT_ZEITPLAN        20023
#define ID_XWT_VERTAUSCHEN     20018
#define ID_XWT_LOGO_ZUWEISEN   20022
#define ID_XWT_LOGO_ENTFERNEN  20027
