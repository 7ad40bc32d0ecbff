// KvTaskDialog: der Aufgabendialog der Common Controls in zwei Formen. Einfach: Titel, Hauptanweisung,
// Inhalt, Standardknöpfe und Symbol, wie bei einem Meldungsfenster. Voll: der Aufrufer füllt den
// Konfigurationssatz des Systems selbst (m_Config) und bekommt die Meldungen des Dialogs über die
// virtuellen Funktionen. Vom Erzeugen des Dialogfensters bis zu seinem Ende ist das Objekt an das
// Fenster gebunden und steht in der Fensterliste; die Click-/Set-Funktionen senden dann an den Dialog.
//
// Die beiden Systemfunktionen werden zur Laufzeit geholt: comctl32 führt sie erst ab Version 6, eine
// feste Einbindung hielte die Bibliothek auf älteren Ständen vom Laden ab.
#pragma once

#include "gantrel/window/KvDialog.h"

class GANTREL_API KvTaskDialog : public KvDialog {
public:
    KvTaskDialog();

    // ---- überschriebenes Fach ----
    void OnDestroy() override;

    // ---- eigene Fächer hinter denen von KvDialog, feste Reihenfolge ----
    virtual void OnCretae();
    // S_OK lässt den Dialog schließen, S_FALSE hält ihn offen.
    virtual HRESULT OnButtonClick(int id);
    virtual void OnDialogConstructed();
    virtual void OnExpandoButtonClicked(int aufgeklappt);
    virtual void OnHelp();
    virtual void OnNavigated();
    virtual void OnHyperlinkClick(wchar_t* link);
    virtual void OnRadioButtonClick(int id);
    virtual void OnVerificationClicked(DWORD zustand);
    using CFenster::OnTimer;
    // Nur, wenn die Konfiguration TDF_CALLBACK_TIMER verlangt.
    virtual void OnTimer(DWORD millisekunden);

    // Einfache Form; die Texte werden nicht kopiert. Schaltet die volle Form ab.
    void Create(const wchar_t* titel, const wchar_t* anweisung, const wchar_t* inhalt, int knoepfe,
                const wchar_t* symbol, HINSTANCE instanz, HWND besitzer);
    // Volle Form: setzt Größe, Rückruf und Rückrufdaten im Konfigurationssatz, alles andere ist
    // Sache des Aufrufers. Schaltet die einfache Form ab.
    void CreateIndirect();
    void clearTaskConfig();
    // Läuft modal. Bei einem Fehler steht sein Code in GetButton und das Ergebnis ist false; ohne
    // vorbereitete Form ebenfalls false, die Ergebnisse bleiben dann, wie sie waren.
    bool DoModal();

    int GetButton() const { return m_nButton; }
    int GetRadioButton() const { return m_nRadioButton; }
    int GetVFlagChecked() const { return m_nVerification; }

    // ---- Nachrichten an den offenen Dialog ----
    // Nur in der vollen Form; sonst 0, ohne zu senden.
    long long ClickButton(int id);
    long long ClickRadioButton(int id);
    long long ClickVerification(int zustand, int fokus);
    long long EnableButton(int id, int aktiv);
    long long EnableRadioButton(int id, int aktiv);
    long long SetElementText(TASKDIALOG_ELEMENTS element, const wchar_t* text);
    long long NavigatePage(TASKDIALOGCONFIG* seite);
    long long SetButtonElevationRequiredState(int id, int verlangt);
    long long SetMarqueeProgressBar(int lauflicht);
    // Liefert die bisherige Stellung.
    long long SetProgressBarPos(int stellung);

    static HRESULT CALLBACK TaskDialogProc(HWND hwnd, UINT meldung, WPARAM wParam, LPARAM lParam,
                                           LONG_PTR daten);

protected:
    const wchar_t* m_pTitel = nullptr;
    const wchar_t* m_pAnweisung = nullptr;
    const wchar_t* m_pInhalt = nullptr;
    int m_nKnoepfe = 0;
    const wchar_t* m_pSymbol = nullptr;
    bool m_bEinfach = false;
    bool m_bVoll = false;
    HWND m_hBesitzer = nullptr;
    HINSTANCE m_hInstanz = nullptr;

public:
    // Der Konfigurationssatz der vollen Form; der Aufrufer füllt ihn.
    TASKDIALOGCONFIG m_Config{};

protected:
    int m_nRadioButton = 0;
    int m_nVerification = 0;
    int m_nButton = 0;
};
