// Der Dialog "Tabellenplatz Findung" der Eishockey-Arten: bietet die Folgen des Tabellentyps an, die geltende
// gewählt.
#include "app/dialogs/TabellenDialoge.h"
#include "app/shell/kinds/Tabellenarten.h"

#include <windows.h>

namespace {

// Der Dialog der Liga hat seinen eigenen Text der zweiten Folge; der Assistent bleibt bei seinem
// (Tabellenarten.h).
constexpr const wchar_t* FolgeSchnittLiga =
    L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore dirketer Vergleich";

} // namespace

// Die Folgen des Tabellentyps (0: eine, 1: zwei); -1 bei Abbruch oder ohne Folge.
int WaehleDELPlatzierung(HWND besitzer, int tabellenTyp, const wchar_t* zweiteSchnittfolge, int aktuell) {
    DialogTabPlFind dialog;
    dialog.Auswahl = aktuell;
    if (tabellenTyp == 0) dialog.AddEintrag(tabellenarten::FolgeEishockey);
    if (tabellenTyp == 1) {
        dialog.AddEintrag(tabellenarten::FolgeSchnitt1);
        dialog.AddEintrag(zweiteSchnittfolge);
    }
    if (dialog.DoModal(besitzer) != IDOK) return -1;
    const int wahl = dialog.GetAuswahl();
    return wahl >= 0 && wahl <= (tabellenTyp == 1 ? 1 : 0) ? wahl : -1;
}

int WaehleDELPlatzierung(HWND besitzer, int tabellenTyp, const wchar_t* zweiteSchnittfolge) {
    return WaehleDELPlatzierung(besitzer, tabellenTyp, zweiteSchnittfolge, -1);
}

int WaehleDELPlatzierung(HWND besitzer, int tabellenTyp, int aktuell) {
    return WaehleDELPlatzierung(besitzer, tabellenTyp, FolgeSchnittLiga, aktuell);
}
