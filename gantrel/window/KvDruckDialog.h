// Hüllen um die Druckdialoge und den Dialog "Seite einrichten". KvCommonPrint ist die gemeinsame
// Schnittstelle, über die Druckschleife und Seitenansicht mit einem Druckdialog reden (Seitenbereiche,
// Kopien, Merkmale, Drucker-DC, Standarddrucker); KvPrintDialog setzt sie mit dem klassischen Dialog
// um, KvPrintDlgEx mit dem erweiterten (mehrere Bereiche, Rückrufobjekt KvDialogCallback).
// KvPageSetupDialog liefert Ränder und Papier. Jede Ansicht trägt einen KvPrintDialog und einen
// KvPageSetupDialog.
//
// Die Speicherblöcke DEVMODE und DEVNAMES teilen sich Druck- und Seitendialog einer Ansicht und ihre
// Kopien; sie werden weitergereicht, nicht freigegeben. Den Drucker-DC besitzt der Druckdialog, der ihn
// bekam; eine Kopie übernimmt ihn nicht.
#pragma once

#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/KvDialog.h"

#include <commdlg.h>
#include <ocidl.h>

class ZeichenDC;

// Bindet das Fenster des erweiterten Druckdialogs an sein Fensterobjekt und reicht ihm die Nachrichten.
// Kein Fensterobjekt; es lebt so lange wie der Druckdialog, der es enthält, und zählt keine Verweise.
class GANTREL_API KvDialogCallback : public IPrintDialogCallback, public IObjectWithSite {
public:
    explicit KvDialogCallback(CFenster* fenster = nullptr);
    KvDialogCallback(const KvDialogCallback& anderer);
    KvDialogCallback& operator=(const KvDialogCallback& anderer);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** aus) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE InitDone() override;
    HRESULT STDMETHODCALLTYPE SelectionChange() override;
    HRESULT STDMETHODCALLTYPE HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                            LRESULT* ergebnis) override;
    virtual ~KvDialogCallback();
    virtual HRESULT OnMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* ergebnis);

    HRESULT STDMETHODCALLTYPE SetSite(IUnknown* site) override;
    HRESULT STDMETHODCALLTYPE GetSite(REFIID riid, void** aus) override;

    void SetFenster(CFenster* fenster) { m_pFenster = fenster; }
    CFenster* GetFenster() const { return m_pFenster; }

private:
    CFenster* m_pFenster = nullptr;
    IUnknown* m_pSite = nullptr;
};

class GANTREL_API KvCommonPrint : public KvDialog {
public:
    KvCommonPrint();
    KvCommonPrint(const KvCommonPrint& anderer);
    KvCommonPrint& operator=(const KvCommonPrint& anderer);

    // ---- eigene Fächer hinter denen von KvDialog ----
    virtual PRINTPAGERANGE* GetPrintPageRanges();
    virtual DWORD GetMaxPageRanges();
    virtual DWORD GetAnzahlPageRanges();
    virtual void SetPrintPageRanges(PRINTPAGERANGE* bereiche, DWORD kapazitaet);
    virtual void SetPageRangeInit(DWORD anzahl);
    virtual void Create();
    // 0: der Benutzer hat bestätigt (KvPrintDialog); 1: Abbruch.
    virtual INT_PTR DoModal();
    virtual void GetDefaultDrucker();
    virtual int GetFromPage(int index);
    virtual int GetToPage(int index);
    virtual int GetMinPage();
    virtual int GetMaxPage();
    virtual int GetCopyCount();
    virtual HDC GetPrintDC();
    virtual DWORD GetFlags();
    virtual BOOL IsAllButton();
    virtual BOOL IsPageNums();
    virtual BOOL IsSelection();
    virtual void SetDrucker(HGLOBAL devMode, HGLOBAL devNames);
    virtual void SetFromPage(int seite, int index);
    virtual void SetToPage(int seite, int index);
    virtual void SetCopyCount(int kopien);
    virtual void SetMinPage(int seite);
    virtual void SetMaxPage(int seite);
    virtual void SetPageRange(int erste, int letzte, int index);
    virtual void SetFlags(DWORD merkmale);
    virtual void SetParent(HWND besitzer);
    virtual UINT_PTR OnHookPrint(UINT message, WPARAM wParam, LPARAM lParam);
    virtual UINT_PTR OnHookSetup(UINT message, WPARAM wParam, LPARAM lParam);
    virtual HRESULT OnMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* ergebnis);

    // Sperrt den DEVMODE-Block beim ersten Aufruf; null ohne Block.
    DEVMODEW* GetDevMode();
    bool UnlockDevMode();
    HGLOBAL GetDevModeHandle() const { return m_hDevMode; }
    HGLOBAL GetDevNames() const { return m_hDevNames; }
    KvStringW GetDeviceDriver();
    KvStringW GetDeviceName();
    KvStringW GetOutputPort();
    WORD GetWDefault();
    bool IsDlsEx() const { return m_bErweitert; }

protected:
    DEVMODEW* m_pDevMode = nullptr;
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    bool m_bErweitert = false;
    bool m_bDevModeGesperrt = false;
};

class GANTREL_API KvPrintDialog : public KvCommonPrint {
public:
    KvPrintDialog();
    KvPrintDialog(const KvPrintDialog& anderer);
    KvPrintDialog& operator=(const KvPrintDialog& anderer);
    ~KvPrintDialog() override;

    INT_PTR DoModal() override;
    void GetDefaultDrucker() override;
    int GetFromPage(int index) override;
    int GetToPage(int index) override;
    int GetMinPage() override;
    int GetMaxPage() override;
    int GetCopyCount() override;
    HDC GetPrintDC() override;
    DWORD GetFlags() override;
    BOOL IsAllButton() override;
    BOOL IsPageNums() override;
    BOOL IsSelection() override;
    void SetDrucker(HGLOBAL devMode, HGLOBAL devNames) override;
    void SetFromPage(int seite, int index) override;
    void SetToPage(int seite, int index) override;
    void SetCopyCount(int kopien) override;
    void SetMinPage(int seite) override;
    void SetMaxPage(int seite) override;
    void SetPageRange(int erste, int letzte, int index) override;
    void SetFlags(DWORD merkmale) override;
    void SetParent(HWND besitzer) override;

    PRINTDLGW* GetPrintDlg() { return &m_pd; }

    static UINT_PTR CALLBACK PrintHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static UINT_PTR CALLBACK SetupHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    void LoescheDC();

    PRINTDLGW m_pd{};
};

class GANTREL_API KvPrintDlgEx : public KvCommonPrint {
public:
    KvPrintDlgEx();
    KvPrintDlgEx(const KvPrintDlgEx& anderer);
    KvPrintDlgEx& operator=(const KvPrintDlgEx& anderer);
    ~KvPrintDlgEx() override;

    PRINTPAGERANGE* GetPrintPageRanges() override;
    DWORD GetMaxPageRanges() override;
    DWORD GetAnzahlPageRanges() override;
    void SetPrintPageRanges(PRINTPAGERANGE* bereiche, DWORD kapazitaet) override;
    void SetPageRangeInit(DWORD anzahl) override;
    void Create() override;
    // Fehler unverändert als HRESULT, sonst die Aktion des Dialogs (0 Abbruch, 1 Drucken, 2 Übernehmen);
    // ohne Besitzer 1, ohne Dialog.
    INT_PTR DoModal() override;
    void GetDefaultDrucker() override;
    int GetFromPage(int index) override;
    int GetToPage(int index) override;
    int GetMinPage() override;
    int GetMaxPage() override;
    int GetCopyCount() override;
    HDC GetPrintDC() override;
    DWORD GetFlags() override;
    BOOL IsAllButton() override;
    BOOL IsPageNums() override;
    BOOL IsSelection() override;
    void SetDrucker(HGLOBAL devMode, HGLOBAL devNames) override;
    void SetFromPage(int seite, int index) override;
    void SetToPage(int seite, int index) override;
    void SetCopyCount(int kopien) override;
    void SetMinPage(int seite) override;
    void SetMaxPage(int seite) override;
    void SetPageRange(int erste, int letzte, int index) override;
    void SetFlags(DWORD merkmale) override;
    void SetParent(HWND besitzer) override;
    HRESULT OnMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* ergebnis) override;
    virtual BOOL IsCurrentPage();

    PRINTDLGEXW* GetPrintDlgEx() { return &m_pdx; }
    KvDialogCallback* GetCallback() { return &m_Callback; }

protected:
    // Der Bereich, den ein Index meint: höchstens der letzte benutzte, ohne Feld keiner.
    PRINTPAGERANGE* Bereich(int index);
    void LoescheDC();

    PRINTPAGERANGE* m_pBereiche = nullptr;
    PRINTPAGERANGE m_Bereich{};
    KvDialogCallback m_Callback;
    PRINTDLGEXW m_pdx{};
};

class GANTREL_API KvPageSetupDialog : public KvDialog {
public:
    KvPageSetupDialog();
    KvPageSetupDialog(const KvPageSetupDialog& anderer);
    KvPageSetupDialog& operator=(const KvPageSetupDialog& anderer);
    ~KvPageSetupDialog() override;

    // ---- eigene Fächer hinter denen von KvDialog ----
    virtual UINT_PTR OnPageSetupDlg(WORD ausrichtung, WORD papier, PAGESETUPDLGW* psd);
    virtual UINT_PTR OnFullPageRect(ZeichenDC* dc, RECT* rect);
    virtual UINT_PTR OnMinMarginRect(ZeichenDC* dc, RECT* rect);
    virtual UINT_PTR OnMarginRect(ZeichenDC* dc, RECT* rect);
    virtual UINT_PTR OnGreekTextRect(ZeichenDC* dc, RECT* rect);
    virtual UINT_PTR OnEnvStampRect(ZeichenDC* dc, RECT* rect);
    virtual UINT_PTR OnYaFullPageRect(ZeichenDC* dc, RECT* rect);
    virtual UINT_PTR OnPageSetupHook(UINT message, WPARAM wParam, LPARAM lParam);

    // Nicht null bei OK; DEVMODE und DEVNAMES werden auch nach Abbruch übernommen.
    BOOL DoModal();
    void GetDefaultDrucker();
    void SetDrucker(HGLOBAL devMode, HGLOBAL devNames);
    HGLOBAL GetDevMode() const { return m_hDevMode; }
    HGLOBAL GetDevNames() const { return m_hDevNames; }
    KvStringW GetDeviceName();
    KvStringW GetDriverName();
    KvStringW GetOutputPort();
    KvRect GetMargin() const { return KvRect(m_psd.rtMargin); }
    void SetMargin(const KvRect& rand) { m_psd.rtMargin = rand; }
    KvRect GetMinMargin() const { return KvRect(m_psd.rtMinMargin); }
    KvSize GetPapierGroesse() const { return KvSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
    void SetFlags(DWORD merkmale) { m_psd.Flags = merkmale; }
    DWORD GetFlags() const { return m_psd.Flags; }
    PAGESETUPDLGW* GetPageSetupDlg() { return &m_psd; }

    static UINT_PTR CALLBACK PageSetupHook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static UINT_PTR CALLBACK PagePaintHook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    KvPageSetupDialog* m_pMuster = nullptr; // Objekt des Musterblatts im Dialog, besessen
    PAGESETUPDLGW m_psd{};
};
