// Der Dialog "Tabellenplatz Findung" der Ligaphase mit ihrer einen, festen Folge. Eigene Übersetzungseinheit:
// der Dialog bringt seinen eigenen Legendensatz mit, der sich mit dem des Dokuments nicht verträgt.
#include "app/dialogs/TabellenDialoge.h"
#include "app/shell/standings/Platzierungsfolgen.h"

#include <windows.h>

// true, wenn die Folge bestätigt wurde.
bool WaehleCL8Platzierung(HWND besitzer) {
    DialogTabPlFind dialog;
    dialog.AddEintrag(platzierungsfolgen::Liga.text);
    return dialog.DoModal(besitzer) == IDOK && dialog.GetAuswahl() == 0;
}
