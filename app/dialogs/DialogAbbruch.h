// DialogAbbruch: wie ein Ergebnisdialog sein Ende unterscheidet. "Offen" ist eine Wahl (das Spiel wird
// offen), Escape und der Schließknopf sind keine: der Benutzer ging, ohne etwas einzutragen, und das Spiel
// bleibt, wie es war. Das System meldet alle drei als IDCANCEL; die Escape-Taste erkennt eine
// Nachrichtenprobe, die der Dialogmanager vor jeder Taste fragt (WH_MSGFILTER), den Schließknopf WM_CLOSE.
#pragma once

#include "gantrel/window/KvDialog.h"

class DialogAbbruch {
public:
    // Was DoModal eines Ergebnisdialogs nach Escape oder dem Schließknopf gibt: nichts eingetragen.
    static constexpr INT_PTR Abgebrochen = IDABORT;

    DialogAbbruch() = default;
    ~DialogAbbruch();
    DialogAbbruch(const DialogAbbruch&) = delete;
    DialogAbbruch& operator=(const DialogAbbruch&) = delete;

    // Aus OnInitDialog: ab jetzt achtet die Probe auf Escape in diesem Dialog; OnDestroy beendet sie.
    void Beginne(HWND dialog);
    void Beende();
    // Beim IDCANCEL, das gerade ankommt: kam es von der Escape-Taste?
    bool DurchEscape() const { return m_Escape; }
    // Aus OnDialogProc vor der Basis: der Schließknopf beendet den Dialog mit Abgebrochen (true: behandelt).
    static bool Schliesse(KvDialog& dialog, UINT nachricht);

private:
    static LRESULT CALLBACK Probe(int code, WPARAM wParam, LPARAM lParam);

    HWND m_Dialog = nullptr;
    HHOOK m_Probe = nullptr;
    DialogAbbruch* m_Aeusserer = nullptr; // ein Dialog, der diesen öffnete
    bool m_Escape = false;
};
