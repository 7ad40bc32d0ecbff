// Der Dialog "Tabellenplatz Findung" der Eishockey-Ligaphase. Eigene Übersetzungseinheit: der Dialog bringt
// seinen eigenen Legendensatz mit, der sich mit dem des Dokuments nicht verträgt.
#include "app/dialogs/TabellenDialoge.h"

#include <windows.h>

// Eine Folge je Tabellentyp 0 und 1; ein anderer Typ bietet keine. -1 bei Abbruch, ohne Auswahl oder außerhalb.
// Die Texte nennen hier, anders als im Assistenten, den direkten Vergleich.
int WaehleChlPlatzierung(HWND besitzer, int tabellenTyp) {
    DialogTabPlFind dialog;
    if (tabellenTyp == 0)
        dialog.AddEintrag(L"Pkt.| Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+ | direkte Vergleich");
    if (tabellenTyp == 1)
        dialog.AddEintrag(L"Ø.| Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+ | direkte Vergleich");
    if (dialog.DoModal(besitzer) != IDOK) return -1;
    const int wahl = dialog.GetAuswahl();
    return wahl >= 0 && wahl <= 1 && (tabellenTyp == 0 || tabellenTyp == 1) ? wahl : -1;
}
