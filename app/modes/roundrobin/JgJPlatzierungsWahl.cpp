// Der Dialog "Tabellenplatz Findung" für den Rundenplan. Eigene Übersetzungseinheit: der Dialog bringt
// seinen eigenen Legendensatz mit, der sich mit dem des Dokuments nicht verträgt.
#include "app/dialogs/TabellenDialoge.h"

#include <windows.h>

// Die gewählte Platzierungsfolge 0 bis 2; -1 bei Abbruch oder ohne Wahl.
int WaehleJgJPlatzierungsfolge(HWND besitzer) {
    DialogTabPlFind dialog;
    dialog.AddEintrag(L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt");
    dialog.AddEintrag(L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.");
    dialog.AddEintrag(L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich");
    if (dialog.DoModal(besitzer) == IDCANCEL) return -1;
    const int wahl = dialog.GetAuswahl();
    return wahl >= 0 && wahl <= 2 ? wahl : -1;
}
