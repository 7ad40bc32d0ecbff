// Nummern der Ressourcen und Befehle der K.-o.-Baum-Ansichten (Baum, Ergebnisliste, Rangliste).
#pragma once

#define IDR_KO_MENUE           121
#define IDR_KO_DATEI_MENUE     119
// Das Kontextmenü "Optionen" (Teilnehmer vertauschen, Logo zuweisen, Logo entfernen) teilt sich der Baum
// mit dem Rundenplan von Jeder gegen Jeden: dieselbe Ressource 128 aus JgJAnsichten.rc.
#define IDR_KO_KONTEXT         128
#define IDB_KO_PARTIE          117
#define IDB_KO_NAME            108
#define IDB_KO_NUMMER          109
#define IDB_KO_ERGEBNIS        110

// Befehle des Menüs "&KO Option", des Kontextmenüs und des Menüs "&Datei" der Listenfenster
#define ID_KO_DRUCKEN          20007
#define ID_KO_START            20009
#define ID_KO_TABELLE          20010
#define ID_KO_SPRINGE          20013
#define ID_KO_ERGEBNISSE       20014
#define ID_KO_VERTAUSCHEN      20018
#define ID_KO_ZEITPLAN         20020
#define ID_KO_LOGO_ZUWEISEN    20022
#define ID_KO_LOGO_ENTFERNEN   20027
