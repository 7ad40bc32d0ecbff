// Der Dialog "Tabellenplatz Findung" des Satzmodus. Eigene Übersetzungseinheit: der Dialog bringt seinen
// eigenen Legendensatz mit, der sich mit dem des Dokuments nicht verträgt.
#include "app/dialogs/TabellenDialoge.h"

#include <windows.h>

// Die gewählte Platzierungsfolge (nur 0); -1 bei Abbruch oder ohne Wahl.
int WaehleSatzJgJPlatzierungsfolge(HWND besitzer) {
    DialogTabPlFind dialog;
    dialog.AddEintrag(L"Pkt. | Diff | Spiele+ | Siege");
    if (dialog.DoModal(besitzer) == IDCANCEL) return -1;
    return dialog.GetAuswahl() == 0 ? 0 : -1;
}
