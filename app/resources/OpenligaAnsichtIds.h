// Nummern der Ressourcen und Befehle der Ansicht eines OpenligaDB-Plans. Knopfsymbole (113, 114) und das
// Kontextmenü eines Spiels (128) teilt die Ansicht mit dem Rundenplan von Jeder gegen Jeden.
#pragma once

#define IDR_OLG_MENUE          139
#define IDR_OLG_KONTEXT        128
#define IDI_OLG_WEITER         113
#define IDI_OLG_ZURUECK        114

// Befehle des Menüs der Ansicht
#define ID_OLG_SUCHEN          20035
#define ID_OLG_IMPORT          20037
#define ID_OLG_TABELLE         20038
#define ID_OLG_TREFFER         20153

// Befehle des Kontextmenüs
#define ID_OLG_VERTAUSCHEN     20018
#define ID_OLG_LOGO_ZUWEISEN   20022
#define ID_OLG_LOGO_ENTFERNEN  20027
