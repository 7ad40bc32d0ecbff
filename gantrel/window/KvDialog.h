// KvDialog: Grundklasse jedes Dialogfensterobjekts, der eigenen Dialoge des Programms wie der
// Standarddialoge der Bibliothek. Das native Fenster baut der Dialogmanager aus einer Vorlage; gebunden
// wird das Objekt, wenn die Dialogprozedur WM_INITDIALOG bekommt, danach erreicht jede Nachricht die
// virtuellen Handler wie bei anderen Fenstern. Eingabe und Escape kommen als IDOK und IDCANCEL in
// OnCommand an; beendet wird ein Dialog nur, wenn die abgeleitete Klasse EndDialog ruft.
#pragma once

#include "gantrel/window/CFenster.h"

class GANTREL_API KvDialog : public CFenster {
public:
    // Vorlage als Ressourcennummer (nur die unteren 16 Bit zählen) oder als Name, der nicht kopiert
    // wird: der Aufrufer hält den Text am Leben.
    explicit KvDialog(unsigned int id);
    explicit KvDialog(const wchar_t* name);
    KvDialog();
    KvDialog(const KvDialog& anderer);
    KvDialog& operator=(KvDialog& anderer);
    KvDialog& operator=(HWND hwnd);
    ~KvDialog() override;

    // ---- überschriebene Fächer von CFenster ----
    void WM_Destroy() override;
    long long DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam) override;
    int DestroyWindow() override;
    long long OnClose() override;
    void OnDestroy() override;

    // ---- eigene Fächer hinter denen von CFenster ----
    virtual long long OnInitDialog(LPARAM lParam);
    virtual INT_PTR OnDialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Modal aus der eigenen Vorlage; das Ergebnis von EndDialog oder -1, wenn es den Dialog nicht gibt.
    INT_PTR DoModal(HWND parent);
    // Aus einer Vorlage im Speicher; objekt (0: dieses) wird an den Dialog gebunden.
    INT_PTR DoModal(const DLGTEMPLATE* vorlage, HWND parent, LONG_PTR objekt);
    // Nicht modal; hält das Fensterhandle schon bei der Rückkehr. 0, wenn das Objekt ein lebendes
    // Fenster hat oder das System scheitert.
    BOOL Create(const wchar_t* vorlage, HWND parent, LONG_PTR objekt);
    BOOL CreateIndirect(const DLGTEMPLATE* vorlage, HWND parent, LONG_PTR objekt);
    // Erst OnUpdateData, dann das Ende: jeder Weg aus dem Dialog liest die Steuerelemente.
    BOOL EndDialog(INT_PTR ergebnis);

    HWND GetDlgParent() const { return m_hParent; }
    const wchar_t* GetTemplate() const { return m_pVorlage; }

    // Lage auf dem Bildschirm. Ein Dialog ohne eigene Lage (Vorlage bei 0,0, weder DS_CENTER noch
    // DS_CENTERMOUSE, und OnInitDialog rückt ihn nicht) steht mittig über dem Hauptfenster seines
    // Besitzers; jeder Dialog bleibt ganz im Arbeitsbereich seines Bildschirms, ein zu großer wird
    // auf ihn verkleinert.
    static void ZentriereUeber(HWND fenster, HWND bezug);
    static void HalteAufBildschirm(HWND fenster);

    // Bindung für die Hakenprozeduren der Standarddialoge, die ihre Fenster selbst bauen: WM_INITDIALOG
    // hängt objekt an das Fenster und trägt es ein; WM_CLOSE und WM_NCDESTROY tragen das Objekt des
    // Fensters aus. Liefert das Objekt, das die Nachricht bekommen soll, oder null (Antwort 0).
    static CFenster* HakenObjekt(HWND hwnd, UINT message, CFenster* objekt);
    // Dasselbe für die Datensätze der Standarddialoge: bei WM_INITDIALOG ist lParam der Datensatz, und
    // seine Kundendaten (lCustData) sind das Objekt.
    template <class Satz> static CFenster* HakenObjekt(HWND hwnd, UINT message, LPARAM lParam) {
        CFenster* objekt = nullptr;
        if (message == WM_INITDIALOG && lParam)
            objekt = reinterpret_cast<CFenster*>(reinterpret_cast<const Satz*>(lParam)->lCustData);
        return HakenObjekt(hwnd, message, objekt);
    }

    // ---- dünne Hüllen auf dem eigenen Fenster ----
    using CFenster::GetDlgCtrlID;
    BOOL CheckDlgButton(int id, UINT zustand);
    BOOL CheckRadioButton(int erster, int letzter, int gewaehlt);
    int DlgDirListComboBoxW(wchar_t* pfad, int idCombo, int idStatic, UINT art);
    int DlgDirListW(wchar_t* pfad, int idListe, int idStatic, UINT art);
    BOOL DlgDirSelectComboBoxExW(wchar_t* puffer, int laenge, int idCombo);
    BOOL DlgDirSelectExW(wchar_t* puffer, int laenge, int idListe);
    static long GetDialogBaseUnits();
    int GetDlgCtrlID(HWND steuerelement);
    UINT GetDlgItemTextW(int id, wchar_t* puffer, int laenge);
    BOOL IsDialogMessageW(MSG* msg);
    UINT IsDlgButtonChecked(int id);
    BOOL MapDialogRect(RECT* rect);
    LRESULT SendDlgItemMessageW(int id, UINT message, WPARAM wParam, LPARAM lParam);
    // Richtung zuerst, dann das Steuerelement: umgekehrt wie beim System.
    HWND GetNextDlgGroupItem(BOOL vorher, HWND steuerelement);
    HWND GetNextDlgTabItem(BOOL vorher, HWND steuerelement);
    LRESULT GetDefID();
    LRESULT SetDefID(UINT id);
    LRESULT RePosition();

protected:
    // Übernimmt das Fenster eines nicht modalen Dialogs; 0, wenn das System keines gab.
    BOOL Uebernimm(HWND hwnd, HWND parent);
    bool HatFenster() const { return m_hWnd && ::IsWindow(m_hWnd); }

    const wchar_t* m_pVorlage = nullptr;
    HWND m_hParent = nullptr;

private:
    // Nach OnInitDialog, solange der Dialog noch nicht zu sehen ist; vorher: seine Lage davor.
    void Platziere(const RECT& vorher);
    // Merkt vor dem Anlegen, ob die Vorlage eine eigene Lage nennt.
    void PruefeVorlage(const void* vorlage);

    bool m_bOhneLage = false;
};
