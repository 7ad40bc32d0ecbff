// Der Dialog "Tabellenplatz Findung" für den individuellen Plan. Eigene Übersetzungseinheit: der Dialog bringt
// seinen eigenen Legendensatz mit, der sich mit dem des Dokuments nicht verträgt.
#include "app/dialogs/TabellenDialoge.h"

#include <windows.h>

// Die gewählte Platzierungsfolge des Tabellenmodus; -1 bei Abbruch, ohne Wahl oder ohne Folgen (Modus 3).
int WaehleIndividuellPlatzierungsfolge(HWND besitzer, int tabellenModus) {
    DialogTabPlFind dialog;
    int anzahl = 0;
    if (tabellenModus == 0) {
        dialog.AddEintrag(L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt");
        dialog.AddEintrag(L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.");
        dialog.AddEintrag(L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich");
        anzahl = 3;
    } else if (tabellenModus == 1) {
        dialog.AddEintrag(L"Pkt. | Delta Tore | Tore+ | direkte Vergleich");
        anzahl = 1;
    } else if (tabellenModus == 2) {
        dialog.AddEintrag(L"Ø | Delta Tore | Tore+ | direkte Vergleich");
        dialog.AddEintrag(L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore direkter Vergleich");
        anzahl = 2;
    }
    if (dialog.DoModal(besitzer) == IDCANCEL) return -1;
    const int wahl = dialog.GetAuswahl();
    return wahl >= 0 && wahl < anzahl ? wahl : -1;
}
