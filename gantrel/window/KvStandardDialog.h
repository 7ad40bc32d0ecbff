// Hüllen um die Standarddialoge des Systems für Farbe, Schrift und Suchen/Ersetzen. Jede hält den
// Datensatz des Systems und seine Puffer im Objekt. Schrift- und Suchdialog setzen eine Hakenprozedur,
// die das Objekt bei WM_INITDIALOG an das Dialogfenster bindet (wie die Dialogprozedur bei den
// Vorlagendialogen) und die Nachrichten des Dialogs an virtuelle Funktionen gibt.
#pragma once

#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDialog.h"

#include <commdlg.h>

class GANTREL_API KvColorDialog : public KvDialog {
public:
    KvColorDialog();
    KvColorDialog(const KvColorDialog& anderer);
    KvColorDialog& operator=(const KvColorDialog& anderer);

    // Ohne eigene Farben (null) zeigt der Dialog die 16 des Objekts, und was der Benutzer daran
    // ändert, bleibt für den nächsten Lauf im Objekt.
    void Create(DWORD merkmale, HWND besitzer, LPARAM daten, COLORREF farbe, COLORREF* eigeneFarben,
                HINSTANCE instanz, const wchar_t* vorlage, LPCCHOOKPROC haken);
    // 0 ohne Create oder wenn keine Farbe genommen wurde.
    BOOL DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    const COLORREF* GetEigeneFarben() const { return m_EigeneFarben; }

protected:
    bool m_bVorbereitet = false;
    COLORREF m_EigeneFarben[16];
    CHOOSECOLORW m_cc{};
};

class GANTREL_API KvFontDialog : public KvDialog {
public:
    KvFontDialog();
    KvFontDialog(const KvFontDialog& anderer);
    KvFontDialog& operator=(const KvFontDialog& anderer);

    // ---- eigenes Fach hinter denen von KvDialog ----
    virtual UINT_PTR OnHook(UINT message, WPARAM wParam, LPARAM lParam);

    void Create(DWORD merkmale, HWND besitzer);
    BOOL DoModal();
    // Der Schriftsatz des Dialogs; vor DoModal kann ihn der Aufrufer vorbelegen.
    LOGFONTW* GetLogFont() { return &m_Font; }
    COLORREF GetColors() const { return m_cf.rgbColors; }
    WORD GetFontType() const { return m_cf.nFontType; }
    int GetPointSize() const { return m_cf.iPointSize; }
    int GetFontHigh() const { return -m_Font.lfHeight; }
    KvStringW GetSytle() const;
    // Nur solange der Dialog offen ist: die gerade gewählte Schrift.
    LOGFONTW* GetCurrentLogFont();

    static UINT_PTR CALLBACK CFHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool m_bVorbereitet = false;
    LOGFONTW m_Font{};
    LOGFONTW m_AktuellerFont{};
    wchar_t m_Stil[256] = {};
    CHOOSEFONTW m_cf{};

private:
    void RichteZeigerEin();
};

class GANTREL_API KvFindReplaceDialog : public KvDialog {
public:
    KvFindReplaceDialog();
    KvFindReplaceDialog(const KvFindReplaceDialog& anderer);
    KvFindReplaceDialog& operator=(const KvFindReplaceDialog& anderer);

    // ---- eigene Fächer hinter denen von KvDialog ----
    virtual UINT_PTR OnClick(int id);
    virtual UINT_PTR OnHook(UINT message, WPARAM wParam, LPARAM lParam);

    // Ohne Besitzer bleibt das Objekt unvorbereitet: der Besitzer bekommt die Suchmeldungen.
    void Create(bool ersetzen, DWORD merkmale, HWND besitzer);
    // Nicht modal: zeigt den Dialog und kehrt sofort zurück; 0, wenn keiner entstand.
    BOOL DoModal();
    KvStringW GetFindWhat() const;
    KvStringW GetReplaceWith() const;
    FINDREPLACEW* GetFindReplace() { return &m_fr; }

    static UINT_PTR CALLBACK FRHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool m_bVorbereitet = false;
    bool m_bErsetzen = false;
    wchar_t m_Suche[256] = {};
    wchar_t m_Ersatz[256] = {};
    FINDREPLACEW m_fr{};

private:
    void RichteZeigerEin();
};
