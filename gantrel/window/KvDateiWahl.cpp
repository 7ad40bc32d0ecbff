/*
 * Answers the question for a file path either through a replaceable chooser or through the shell
 * dialogs. Requests end up in KvXWaehleDatei, which looks at one module-wide pointer and falls
 * back to a temporary shell chooser when it is null.
 */
#include "gantrel/window/KvDateiWahl.h"

#include "gantrel/window/KvIFileDialog.h"

namespace {

KvDateiWahl* g_pWahl = nullptr;

} // namespace

KvDateiWahl::~KvDateiWahl() = default;

// Immer derselbe Ablauf: anlegen, einstellen, zeigen; nach einem gescheiterten Show nur freigeben.
bool KvShellDateiWahl::Waehle(const KvDateiAnfrage& anfrage, KvStringW& pfad) {
    KvOpenFileDialog oeffnen;
    KvSaveFileDialog speichern;
    // Both wrappers are constructed, but only the one picked here is created and shown.
    KvIFileDialog& dialog = anfrage.bSpeichern ? static_cast<KvIFileDialog&>(speichern) : oeffnen;
    if (FAILED(dialog.Create())) return false;
    if (anfrage.pTypen && anfrage.nTypen) dialog.SetFileTypes(anfrage.nTypen, anfrage.pTypen);
    if (anfrage.pEndung) dialog.SetDefaultExtension(anfrage.pEndung);
    if (anfrage.pTitel) dialog.SetTitle(anfrage.pTitel);
    if (anfrage.pDateiname) dialog.SetFileName(anfrage.pDateiname);
    if (anfrage.pOrdner) dialog.SetFolder(anfrage.pOrdner);
    if (FAILED(dialog.Show(anfrage.hBesitzer))) {
        dialog.Release();
        return false;
    }
    KvStringW gewaehlt = dialog.GetResult();
    dialog.Release();
    // An empty path counts as no choice, so pfad is written only after this check.
    if (gewaehlt.getCount() == 0) return false;
    pfad = gewaehlt;
    return true;
}

bool KvXWaehleDatei(const KvDateiAnfrage& anfrage, KvStringW& pfad) {
    if (g_pWahl) return g_pWahl->Waehle(anfrage, pfad);
    KvShellDateiWahl shell;
    return shell.Waehle(anfrage, pfad);
}

bool KvXWaehleOeffnen(HWND besitzer, const COMDLG_FILTERSPEC* typen, UINT anzahl, const wchar_t* endung,
                      KvStringW& pfad) {
    KvDateiAnfrage anfrage;
    anfrage.hBesitzer = besitzer;
    anfrage.pTypen = typen;
    anfrage.nTypen = anzahl;
    anfrage.pEndung = endung;
    return KvXWaehleDatei(anfrage, pfad);
}

// Returning the previous chooser lets a caller put it back afterwards; nothing is deleted here.
KvDateiWahl* KvXSetzeDateiWahl(KvDateiWahl* wahl) {
    KvDateiWahl* bisher = g_pWahl;
    g_pWahl = wahl;
    return bisher;
}
