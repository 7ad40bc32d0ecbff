// Der Dialog "Tabellenplatz Findung" der Eishockey-Ligaphase. Eigene Übersetzungseinheit: der Dialog bringt
// seinen eigenen Legendensatz mit, der sich mit dem des Dokuments nicht verträgt.
#include "app/dialogs/TabellenDialoge.h"
#include "app/shell/kinds/Tabellenarten.h"

#include <windows.h>

// Eine Folge je Tabellentyp 0 und 1; ein anderer Typ bietet keine. -1 bei Abbruch, ohne Auswahl oder außerhalb.
int WaehleChlPlatzierung(HWND besitzer, int tabellenTyp) {
    DialogTabPlFind dialog;
    if (tabellenTyp == 0) dialog.AddEintrag(tabellenarten::FolgeChl);
    if (tabellenTyp == 1) dialog.AddEintrag(tabellenarten::FolgeChlSchnitt);
    if (dialog.DoModal(besitzer) != IDOK) return -1;
    const int wahl = dialog.GetAuswahl();
    return wahl >= 0 && wahl <= 1 && (tabellenTyp == 0 || tabellenTyp == 1) ? wahl : -1;
}
