/*
 * Wraps the system's print and page setup dialogs behind objects that hold the dialog structure,
 * the DEVMODE and DEVNAMES handles and, for the print dialogs, the printer DC. Callers fill the
 * structure through setters, run DoModal or GetDefaultDrucker, and then read the results from the
 * same structure. Messages from the dialogs come back through static hooks or the callback object,
 * which look up the window object and call its virtual handlers. The DEVMODE lock belongs to the
 * current handle, so it has to be released before that handle changes, and a DC has to be deleted
 * before a new one is stored.
 */
#include "gantrel/window/KvDruckDialog.h"

#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"

#include <algorithm>
#include <new>

namespace {

// Einer der drei Namen aus dem DEVNAMES-Block (Zeichenversatz im ersten, zweiten, dritten Wort).
KvStringW NameAusDevNames(HGLOBAL devNames, int feld) {
    // A missing handle and a failed lock end the same way, in an empty name; feld has to lie
    // between 0 and 2.
    const auto* dn = devNames ? static_cast<const DEVNAMES*>(::GlobalLock(devNames)) : nullptr;
    if (!dn) return KvStringW(L"");
    const WORD versatz[] = {dn->wDriverOffset, dn->wDeviceOffset, dn->wOutputOffset};
    // The offsets count characters, so the cast to wchar_t comes before the addition: offset 4
    // lies 8 bytes into the block, just behind the four WORD fields. The name is built before
    // GlobalUnlock because the pointer holds only while the block is locked.
    KvStringW name(reinterpret_cast<const wchar_t*>(dn) + versatz[feld]);
    ::GlobalUnlock(devNames);
    return name;
}

// 16-Bit-Seitenzahlen des klassischen Dialogs; 0xFFFF heißt "nicht gesetzt".
int AusWort(WORD wert) {
    // The WORD widens to int without a sign, so 65534 stays 65534 and only 65535 turns into -1.
    return wert == 0xFFFF ? -1 : wert;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// KvDialogCallback

KvDialogCallback::KvDialogCallback(CFenster* fenster) : m_pFenster(fenster) {}

// Going through SetSite gives the copy its own reference to the site, which its destructor
// releases independently of the original.
KvDialogCallback::KvDialogCallback(const KvDialogCallback& anderer) : KvDialogCallback(anderer.m_pFenster) {
    SetSite(anderer.m_pSite);
}

KvDialogCallback& KvDialogCallback::operator=(const KvDialogCallback& anderer) {
    if (&anderer == this) return *this;
    m_pFenster = anderer.m_pFenster;
    SetSite(anderer.m_pSite);
    return *this;
}

KvDialogCallback::~KvDialogCallback() {
    if (m_pSite) m_pSite->Release();
    m_pSite = nullptr;
}

HRESULT STDMETHODCALLTYPE KvDialogCallback::QueryInterface(REFIID riid, void** aus) {
    if (!aus) return E_POINTER;
    // Each interface needs its own cast, since the two bases sit at different addresses inside the
    // object. No AddRef follows because the count is a constant 1 and lifetime hangs on the
    // enclosing dialog.
    if (IsEqualIID(riid, IID_IPrintDialogCallback)) {
        *aus = static_cast<IPrintDialogCallback*>(this);
        return S_OK;
    }
    if (IsEqualIID(riid, IID_IObjectWithSite)) {
        *aus = static_cast<IObjectWithSite*>(this);
        return S_OK;
    }
    *aus = nullptr;
    return E_NOINTERFACE;
}

// Lebt genau so lange wie der Druckdialog, der es enthält: keine Verweiszählung.
ULONG STDMETHODCALLTYPE KvDialogCallback::AddRef() {
    return 1;
}

ULONG STDMETHODCALLTYPE KvDialogCallback::Release() {
    return 1;
}

HRESULT STDMETHODCALLTYPE KvDialogCallback::InitDone() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE KvDialogCallback::SelectionChange() {
    return S_OK;
}

HRESULT STDMETHODCALLTYPE KvDialogCallback::HandleMessage(HWND hwnd, UINT message, WPARAM wParam,
                                                          LPARAM lParam, LRESULT* ergebnis) {
    // The lookup comes before the message filter, so WM_INITDIALOG and WM_CLOSE also pass through
    // HakenObjekt before S_FALSE leaves them to the dialog.
    CFenster* ziel = KvDialog::HakenObjekt(hwnd, message, m_pFenster);
    if (message == WM_INITDIALOG || message == WM_CLOSE) return S_FALSE;
    // The unchecked cast demands that the window object is a KvCommonPrint; KvPrintDlgEx meets
    // this by binding itself in its constructors and after assignment.
    if (ziel) return static_cast<KvCommonPrint*>(ziel)->OnMsg(message, wParam, lParam, ergebnis);
    return OnMsg(message, wParam, lParam, ergebnis);
}

HRESULT KvDialogCallback::OnMsg(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* ergebnis) {
    if (ergebnis) *ergebnis = 0;
    return S_FALSE;
}

HRESULT STDMETHODCALLTYPE KvDialogCallback::SetSite(IUnknown* site) {
    // The new site gets its reference before the old one is released: if the same object is set
    // twice, its count cannot drop to zero in between.
    if (site) site->AddRef();
    if (m_pSite) m_pSite->Release();
    m_pSite = site;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE KvDialogCallback::GetSite(REFIID riid, void** aus) {
    if (!aus) return E_POINTER;
    // QueryInterface gives the caller a reference of its own, which the caller has to release; the
    // one held here is unaffected.
    if (m_pSite) return m_pSite->QueryInterface(riid, aus);
    *aus = nullptr;
    return E_FAIL;
}

// ---------------------------------------------------------------------------------------------
// KvCommonPrint

KvCommonPrint::KvCommonPrint() = default;

// Die Kopie sieht dieselben Speicherblöcke, sperrt aber selbst.
KvCommonPrint::KvCommonPrint(const KvCommonPrint& anderer)
    : KvDialog(anderer), m_hDevMode(anderer.m_hDevMode), m_hDevNames(anderer.m_hDevNames),
      m_bErweitert(anderer.m_bErweitert) {}

KvCommonPrint& KvCommonPrint::operator=(const KvCommonPrint& anderer) {
    if (&anderer == this) return *this;
    // UnlockDevMode works on the current m_hDevMode, so it has to run before the handle is
    // replaced; afterwards the old block would stay locked. The lock state itself is not taken
    // over from the other object.
    UnlockDevMode();
    m_hDevMode = anderer.m_hDevMode;
    m_hDevNames = anderer.m_hDevNames;
    m_bErweitert = anderer.m_bErweitert;
    return *this;
}

// From here to OnMsg the base class answers neutrally and its setters drop their values. The range
// counts say 1 although this pointer is null, so callers have to test the pointer and not the
// count.
PRINTPAGERANGE* KvCommonPrint::GetPrintPageRanges() {
    return nullptr;
}
DWORD KvCommonPrint::GetMaxPageRanges() {
    return 1;
}
DWORD KvCommonPrint::GetAnzahlPageRanges() {
    return 1;
}
void KvCommonPrint::SetPrintPageRanges(PRINTPAGERANGE*, DWORD) {}
void KvCommonPrint::SetPageRangeInit(DWORD) {}
void KvCommonPrint::Create() {}
// The base shows no dialog and answers 1, the value for an abort.
INT_PTR KvCommonPrint::DoModal() {
    return 1;
}
void KvCommonPrint::GetDefaultDrucker() {}
int KvCommonPrint::GetFromPage(int) {
    return 0;
}
int KvCommonPrint::GetToPage(int) {
    return 0;
}
int KvCommonPrint::GetMinPage() {
    return 0;
}
int KvCommonPrint::GetMaxPage() {
    return 0;
}
int KvCommonPrint::GetCopyCount() {
    return 0;
}
HDC KvCommonPrint::GetPrintDC() {
    return nullptr;
}
DWORD KvCommonPrint::GetFlags() {
    return 0;
}
BOOL KvCommonPrint::IsAllButton() {
    return 0;
}
BOOL KvCommonPrint::IsPageNums() {
    return 0;
}
BOOL KvCommonPrint::IsSelection() {
    return 0;
}
void KvCommonPrint::SetDrucker(HGLOBAL, HGLOBAL) {}
void KvCommonPrint::SetFromPage(int, int) {}
void KvCommonPrint::SetToPage(int, int) {}
void KvCommonPrint::SetCopyCount(int) {}
void KvCommonPrint::SetMinPage(int) {}
void KvCommonPrint::SetMaxPage(int) {}
void KvCommonPrint::SetPageRange(int, int, int) {}
void KvCommonPrint::SetFlags(DWORD) {}
void KvCommonPrint::SetParent(HWND) {}
UINT_PTR KvCommonPrint::OnHookPrint(UINT, WPARAM, LPARAM) {
    return 0;
}
UINT_PTR KvCommonPrint::OnHookSetup(UINT, WPARAM, LPARAM) {
    return 0;
}
HRESULT KvCommonPrint::OnMsg(UINT, WPARAM, LPARAM, LRESULT*) {
    return E_NOTIMPL;
}

DEVMODEW* KvCommonPrint::GetDevMode() {
    if (!m_hDevMode) return nullptr;
    // Repeated calls share one lock and one pointer, which holds until UnlockDevMode. If
    // GlobalLock fails the flag stays false, and the next call tries again.
    if (!m_bDevModeGesperrt) {
        m_pDevMode = static_cast<DEVMODEW*>(::GlobalLock(m_hDevMode));
        m_bDevModeGesperrt = m_pDevMode != nullptr;
    }
    return m_pDevMode;
}

bool KvCommonPrint::UnlockDevMode() {
    if (!m_bDevModeGesperrt) return false;
    m_bDevModeGesperrt = false;
    m_pDevMode = nullptr;
    // GlobalUnlock reports nonzero while other locks remain, for example one taken by a copy on
    // the same block. A false result therefore also covers the normal case in which the last lock
    // has just gone, and is no sign of failure.
    return ::GlobalUnlock(m_hDevMode) != 0;
}

KvStringW KvCommonPrint::GetDeviceDriver() {
    return NameAusDevNames(m_hDevNames, 0);
}
KvStringW KvCommonPrint::GetDeviceName() {
    return NameAusDevNames(m_hDevNames, 1);
}
KvStringW KvCommonPrint::GetOutputPort() {
    return NameAusDevNames(m_hDevNames, 2);
}

WORD KvCommonPrint::GetWDefault() {
    const auto* dn = m_hDevNames ? static_cast<const DEVNAMES*>(::GlobalLock(m_hDevNames)) : nullptr;
    if (!dn) return 0;
    WORD wert = static_cast<WORD>(dn->wDefault + dn->wDriverOffset);
    ::GlobalUnlock(m_hDevNames);
    return wert;
}

// ---------------------------------------------------------------------------------------------
// KvPrintDialog

KvPrintDialog::KvPrintDialog() {
    m_pd.lStructSize = sizeof(m_pd);
}

// Den DC behält das Original; die Kopie holt sich einen eigenen (SetDrucker, GetDefaultDrucker).
KvPrintDialog::KvPrintDialog(const KvPrintDialog& anderer) : KvCommonPrint(anderer), m_pd(anderer.m_pd) {
    // With the handle kept, both destructors would call DeleteDC on the same DC.
    m_pd.hDC = nullptr;
}

KvPrintDialog& KvPrintDialog::operator=(const KvPrintDialog& anderer) {
    if (&anderer == this) return *this;
    KvCommonPrint::operator=(anderer);
    // The own DC has to go before the structure is overwritten, as its handle is stored nowhere
    // else.
    LoescheDC();
    m_pd = anderer.m_pd;
    m_pd.hDC = nullptr;
    return *this;
}

KvPrintDialog::~KvPrintDialog() {
    // Only the lock is given back here; the memory blocks stay allocated because other dialogs may
    // hold the same handles.
    UnlockDevMode();
    LoescheDC();
}

void KvPrintDialog::LoescheDC() {
    if (m_pd.hDC) ::DeleteDC(m_pd.hDC);
    // Clearing the handle allows repeated calls, such as DoModal followed by the destructor,
    // without deleting a DC twice.
    m_pd.hDC = nullptr;
}

INT_PTR KvPrintDialog::DoModal() {
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.lpfnPrintHook = PrintHookProc;
    m_pd.lpfnSetupHook = SetupHookProc;
    // Carries this object into the hook procedures, which are static and have no other way to
    // reach it.
    m_pd.lCustData = reinterpret_cast<LPARAM>(this);
    // The dialog may replace or resize the DEVMODE block, so neither a lock nor a cached pointer
    // may outlast this point.
    UnlockDevMode();
    LoescheDC();
    m_pd.Flags |= PD_ENABLESETUPHOOK | PD_ENABLEPRINTHOOK;
    // A caller who asked for an information context with PD_RETURNIC keeps that choice; otherwise
    // a full printer DC is requested.
    if (!(m_pd.Flags & PD_RETURNIC)) m_pd.Flags |= PD_RETURNDC;
    // Zero stands for both cancel and error. In either case m_hDevMode and m_hDevNames keep the
    // values from before the call.
    if (!::PrintDlgW(&m_pd)) return 1;
    m_hDevMode = m_pd.hDevMode;
    m_hDevNames = m_pd.hDevNames;
    return 0;
}

// Ein DC aus einem früheren Lauf würde sonst überschrieben und nie gelöscht.
void KvPrintDialog::GetDefaultDrucker() {
    UnlockDevMode();
    LoescheDC();
    m_pd.lStructSize = sizeof(m_pd);
    // PD_RETURNDEFAULT demands that both handles are null on entry; the system then fills them
    // with the blocks of the default printer.
    m_pd.hDevMode = nullptr;
    m_pd.hDevNames = nullptr;
    m_pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ::PrintDlgW(&m_pd);
    // Drops PD_RETURNDEFAULT so that the next DoModal shows a dialog again. Both assignments
    // replace the whole word, so merkmale given to SetFlags earlier are lost and have to be set
    // again afterwards.
    m_pd.Flags = PD_RETURNDC;
    m_hDevMode = m_pd.hDevMode;
    m_hDevNames = m_pd.hDevNames;
}

void KvPrintDialog::SetDrucker(HGLOBAL devMode, HGLOBAL devNames) {
    UnlockDevMode();
    m_hDevMode = m_pd.hDevMode = devMode;
    m_hDevNames = m_pd.hDevNames = devNames;
    // Without devNames no DC can be created: with a devMode alone the existing DC is kept, and
    // with both null it is deleted. With devNames the DC is always rebuilt.
    if (!devNames) {
        if (!devMode) LoescheDC();
        return;
    }
    LoescheDC();
    // Locks the block just stored above, and the lock lasts until the next UnlockDevMode. Without
    // devMode the null pointer makes CreateDCW use the driver's default settings.
    const DEVMODEW* dm = devMode ? GetDevMode() : nullptr;
    m_pd.hDC = ::CreateDCW(GetDeviceDriver(), GetDeviceName(), GetOutputPort(), dm);
}

// The classic dialog knows a single page range, so the index is ignored in this and the following
// page methods.
int KvPrintDialog::GetFromPage(int) {
    return AusWort(m_pd.nFromPage);
}
int KvPrintDialog::GetToPage(int) {
    return AusWort(m_pd.nToPage);
}
int KvPrintDialog::GetMinPage() {
    return AusWort(m_pd.nMinPage);
}
int KvPrintDialog::GetMaxPage() {
    return AusWort(m_pd.nMaxPage);
}
int KvPrintDialog::GetCopyCount() {
    return AusWort(m_pd.nCopies);
}
HDC KvPrintDialog::GetPrintDC() {
    return m_pd.hDC;
}
DWORD KvPrintDialog::GetFlags() {
    return m_pd.Flags;
}
BOOL KvPrintDialog::IsAllButton() {
    // PD_ALLPAGES is zero and cannot be tested as a bit, so "all" is derived from the absence of
    // the other two choices.
    return !(m_pd.Flags & (PD_SELECTION | PD_PAGENUMS));
}
BOOL KvPrintDialog::IsPageNums() {
    return (m_pd.Flags & PD_PAGENUMS) != 0;
}
BOOL KvPrintDialog::IsSelection() {
    return (m_pd.Flags & PD_SELECTION) != 0;
}
void KvPrintDialog::SetFromPage(int seite, int) {
    // The structure holds 16 bits: 70000 would be stored as 4464, while -1 becomes 0xFFFF and
    // reads back as -1, "not set". The same goes for the other page setters and the copy count.
    m_pd.nFromPage = static_cast<WORD>(seite);
}
void KvPrintDialog::SetToPage(int seite, int) {
    m_pd.nToPage = static_cast<WORD>(seite);
}
void KvPrintDialog::SetCopyCount(int kopien) {
    m_pd.nCopies = static_cast<WORD>(kopien);
}
void KvPrintDialog::SetMinPage(int seite) {
    m_pd.nMinPage = static_cast<WORD>(seite);
}
void KvPrintDialog::SetMaxPage(int seite) {
    m_pd.nMaxPage = static_cast<WORD>(seite);
}
void KvPrintDialog::SetPageRange(int erste, int letzte, int) {
    // Sets the permitted limits together with the preselected pages: (3, 8) gives minimum and from
    // 3, maximum and to 8. KvPrintDlgEx::SetPageRange leaves the limits alone.
    m_pd.nMinPage = m_pd.nFromPage = static_cast<WORD>(erste);
    m_pd.nMaxPage = m_pd.nToPage = static_cast<WORD>(letzte);
}
void KvPrintDialog::SetFlags(DWORD merkmale) {
    m_pd.Flags = merkmale;
}
void KvPrintDialog::SetParent(HWND besitzer) {
    m_pd.hwndOwner = besitzer;
}

UINT_PTR CALLBACK KvPrintDialog::PrintHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CFenster* ziel = KvDialog::HakenObjekt<PRINTDLGW>(hwnd, message, lParam);
    // Until a window object is bound the hook answers 0, which leaves the message to the dialog.
    // The cast relies on lCustData having been set to a KvPrintDialog in DoModal.
    return ziel ? static_cast<KvCommonPrint*>(ziel)->OnHookPrint(message, wParam, lParam) : 0;
}

UINT_PTR CALLBACK KvPrintDialog::SetupHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CFenster* ziel = KvDialog::HakenObjekt<PRINTDLGW>(hwnd, message, lParam);
    return ziel ? static_cast<KvCommonPrint*>(ziel)->OnHookSetup(message, wParam, lParam) : 0;
}

// ---------------------------------------------------------------------------------------------
// KvPrintDlgEx

namespace {

// Was jeder Lauf braucht: ohne Seitenbereich (und ohne PD_NOPAGENUMS) lehnt das System den Aufruf ab.
void BereiteVor(PRINTDLGEXW& pdx, PRINTPAGERANGE* eigenerBereich) {
    pdx.lStructSize = sizeof(pdx);
    // An array supplied through SetPrintPageRanges is kept; the built-in single range steps in
    // only if there is none. Its count starts at 0, so no range is preselected.
    if (!pdx.lpPageRanges && !(pdx.Flags & PD_NOPAGENUMS)) {
        pdx.lpPageRanges = eigenerBereich;
        pdx.nMaxPageRanges = 1;
        pdx.nPageRanges = 0;
    }
    // Zero counts as "not set", so a start on the property page with index 0 cannot be requested.
    if (pdx.nStartPage == 0) pdx.nStartPage = START_PAGE_GENERAL;
}

} // namespace

// The callback merely stores the pointer, so it may receive this object before construction has
// finished.
KvPrintDlgEx::KvPrintDlgEx() : m_pBereiche(&m_Bereich), m_Callback(this) {
    m_bErweitert = true;
    m_pdx.lStructSize = sizeof(m_pdx);
}

// The assignment does the remaining work. It may call LoescheDC right away because m_pdx starts
// zeroed and thus has no DC to delete.
KvPrintDlgEx::KvPrintDlgEx(const KvPrintDlgEx& anderer) : KvCommonPrint(anderer), m_Callback(this) {
    *this = anderer;
}

// Zeiger auf die eigenen Teile des anderen zeigen danach auf die eigenen; das Rückrufobjekt bindet
// dieses Objekt, nicht das Original.
KvPrintDlgEx& KvPrintDlgEx::operator=(const KvPrintDlgEx& anderer) {
    if (&anderer == this) return *this;
    KvCommonPrint::operator=(anderer);
    LoescheDC();
    m_Bereich = anderer.m_Bereich;
    // Only a pointer to the other object's built-in range is redirected; an array supplied from
    // outside stays shared between both objects.
    m_pBereiche = anderer.m_pBereiche == &anderer.m_Bereich ? &m_Bereich : anderer.m_pBereiche;
    m_Callback = anderer.m_Callback;
    // Copying the callback also copied its window pointer, which still names the other dialog.
    // This call therefore has to follow the assignment above.
    m_Callback.SetFenster(this);
    m_pdx = anderer.m_pdx;
    m_pdx.hDC = nullptr;
    if (m_pdx.lpPageRanges == &anderer.m_Bereich) m_pdx.lpPageRanges = &m_Bereich;
    // Without this the system would report to the callback inside the other object, which may no
    // longer exist when the dialog opens.
    if (m_pdx.lpCallback) m_pdx.lpCallback = static_cast<IPrintDialogCallback*>(&m_Callback);
    return *this;
}

KvPrintDlgEx::~KvPrintDlgEx() {
    UnlockDevMode();
    LoescheDC();
}

void KvPrintDlgEx::LoescheDC() {
    if (m_pdx.hDC) ::DeleteDC(m_pdx.hDC);
    m_pdx.hDC = nullptr;
}

PRINTPAGERANGE* KvPrintDlgEx::GetPrintPageRanges() {
    return m_pdx.lpPageRanges;
}
DWORD KvPrintDlgEx::GetMaxPageRanges() {
    return m_pdx.nMaxPageRanges;
}
DWORD KvPrintDlgEx::GetAnzahlPageRanges() {
    return m_pdx.nPageRanges;
}

void KvPrintDlgEx::SetPrintPageRanges(PRINTPAGERANGE* bereiche, DWORD kapazitaet) {
    if (!bereiche) return;
    // The array stays the caller's property and has to live as long as this dialog uses it. A null
    // array changes nothing.
    m_pdx.lpPageRanges = bereiche;
    m_pdx.nMaxPageRanges = kapazitaet;
}

void KvPrintDlgEx::SetPageRangeInit(DWORD anzahl) {
    // Has to follow SetPrintPageRanges, as it is checked against that capacity: with room for 5
    // ranges a count of 6 is ignored and the previous count stays.
    if (anzahl <= m_pdx.nMaxPageRanges) m_pdx.nPageRanges = anzahl;
}

void KvPrintDlgEx::Create() {}

INT_PTR KvPrintDlgEx::DoModal() {
    // PrintDlgExW requires an owner window, so SetParent has to come before this call.
    if (!m_pdx.hwndOwner) return 1;
    UnlockDevMode();
    // Der Dialog liefert einen neuen DC: der alte ginge sonst verloren.
    LoescheDC();
    if (!(m_pdx.Flags & PD_RETURNIC)) m_pdx.Flags |= PD_RETURNDC;
    // Needed before each run, as the first one has no range array yet and SetFlags may have
    // removed PD_NOPAGENUMS since the last.
    BereiteVor(m_pdx, m_pBereiche);
    // lpCallback is an IUnknown pointer, and the callback class inherits IUnknown twice; the cast
    // picks the print callback side, without which the conversion would be ambiguous.
    m_pdx.lpCallback = static_cast<IPrintDialogCallback*>(&m_Callback);
    const HRESULT hr = ::PrintDlgExW(&m_pdx);
    // A failed HRESULT is negative and stays so when widened to INT_PTR, so it cannot be confused
    // with the actions 0, 1 and 2.
    if (FAILED(hr)) return hr;
    // Reached after a cancel as well: the handles are then taken from the structure although
    // dwResultAction is 0.
    m_hDevMode = m_pdx.hDevMode;
    m_hDevNames = m_pdx.hDevNames;
    return m_pdx.dwResultAction;
}

// Wie beim klassischen Dialog: ein DC aus einem früheren Lauf würde sonst überschrieben und nie gelöscht,
// und mit gesetzten Blöcken lehnt das System PD_RETURNDEFAULT ab.
void KvPrintDlgEx::GetDefaultDrucker() {
    UnlockDevMode();
    LoescheDC();
    m_pdx.hDevMode = nullptr;
    m_pdx.hDevNames = nullptr;
    BereiteVor(m_pdx, m_pBereiche);
    // Adds to the flags instead of replacing them, so settings made through SetFlags survive,
    // unlike in KvPrintDialog. Only PD_RETURNDEFAULT is taken out again below, since otherwise the
    // next DoModal would show no dialog.
    m_pdx.Flags |= PD_RETURNDEFAULT | PD_RETURNDC;
    ::PrintDlgExW(&m_pdx);
    m_pdx.Flags &= ~static_cast<DWORD>(PD_RETURNDEFAULT);
    m_hDevMode = m_pdx.hDevMode;
    m_hDevNames = m_pdx.hDevNames;
}

void KvPrintDlgEx::SetDrucker(HGLOBAL devMode, HGLOBAL devNames) {
    // The lock belongs to the old handle and has to go first. Unlike KvPrintDialog, this class
    // creates no DC here; the existing one stays until DoModal or GetDefaultDrucker.
    UnlockDevMode();
    m_hDevMode = m_pdx.hDevMode = devMode;
    m_hDevNames = m_pdx.hDevNames = devNames;
}

PRINTPAGERANGE* KvPrintDlgEx::Bereich(int index) {
    if (!m_pdx.lpPageRanges) return nullptr;
    // With 3 ranges in use the last index is 2, so index 5 yields range 2 and index -1 yields
    // range 0. With no range in use the first element is still reachable, so that it can be filled
    // in advance.
    const int letzter = m_pdx.nPageRanges ? static_cast<int>(m_pdx.nPageRanges) - 1 : 0;
    return &m_pdx.lpPageRanges[std::clamp(index, 0, letzter)];
}

int KvPrintDlgEx::GetFromPage(int index) {
    const PRINTPAGERANGE* b = Bereich(index);
    // Without an array the getters report 0.
    return b ? static_cast<int>(b->nFromPage) : 0;
}
int KvPrintDlgEx::GetToPage(int index) {
    const PRINTPAGERANGE* b = Bereich(index);
    return b ? static_cast<int>(b->nToPage) : 0;
}
void KvPrintDlgEx::SetFromPage(int seite, int index) {
    // Takes effect only when an array is in place, from SetPrintPageRanges or an earlier run;
    // otherwise the value is dropped. Writing does not raise nPageRanges, so SetPageRangeInit has
    // to announce the ranges in use.
    if (PRINTPAGERANGE* b = Bereich(index)) b->nFromPage = static_cast<DWORD>(seite);
}
void KvPrintDlgEx::SetToPage(int seite, int index) {
    if (PRINTPAGERANGE* b = Bereich(index)) b->nToPage = static_cast<DWORD>(seite);
}
void KvPrintDlgEx::SetPageRange(int erste, int letzte, int index) {
    if (PRINTPAGERANGE* b = Bereich(index)) {
        b->nFromPage = static_cast<DWORD>(erste);
        b->nToPage = static_cast<DWORD>(letzte);
    }
}
int KvPrintDlgEx::GetMinPage() {
    return static_cast<int>(m_pdx.nMinPage);
}
int KvPrintDlgEx::GetMaxPage() {
    return static_cast<int>(m_pdx.nMaxPage);
}
int KvPrintDlgEx::GetCopyCount() {
    return static_cast<int>(m_pdx.nCopies);
}
HDC KvPrintDlgEx::GetPrintDC() {
    return m_pdx.hDC;
}
DWORD KvPrintDlgEx::GetFlags() {
    return m_pdx.Flags;
}
BOOL KvPrintDlgEx::IsAllButton() {
    // This dialog offers "current page" as a further choice, so three bits have to be clear here
    // instead of two.
    return !(m_pdx.Flags & (PD_CURRENTPAGE | PD_PAGENUMS | PD_SELECTION));
}
BOOL KvPrintDlgEx::IsPageNums() {
    return (m_pdx.Flags & PD_PAGENUMS) != 0;
}
BOOL KvPrintDlgEx::IsSelection() {
    return (m_pdx.Flags & PD_SELECTION) != 0;
}
BOOL KvPrintDlgEx::IsCurrentPage() {
    return (m_pdx.Flags & PD_CURRENTPAGE) != 0;
}
void KvPrintDlgEx::SetCopyCount(int kopien) {
    m_pdx.nCopies = static_cast<DWORD>(kopien);
}
void KvPrintDlgEx::SetMinPage(int seite) {
    m_pdx.nMinPage = static_cast<DWORD>(seite);
}
void KvPrintDlgEx::SetMaxPage(int seite) {
    m_pdx.nMaxPage = static_cast<DWORD>(seite);
}
void KvPrintDlgEx::SetFlags(DWORD merkmale) {
    m_pdx.Flags = merkmale;
}
void KvPrintDlgEx::SetParent(HWND besitzer) {
    m_pdx.hwndOwner = besitzer;
}

// Der Dialog des Systems erledigt alles selbst.
HRESULT KvPrintDlgEx::OnMsg(UINT, WPARAM, LPARAM, LRESULT* ergebnis) {
    if (ergebnis) *ergebnis = 0;
    // S_FALSE tells the dialog to go on with its own handling of the message.
    return S_FALSE;
}

// ---------------------------------------------------------------------------------------------
// KvPageSetupDialog

KvPageSetupDialog::KvPageSetupDialog() = default;

// Das Objekt des Musterblatts gehört dem Original.
KvPageSetupDialog::KvPageSetupDialog(const KvPageSetupDialog& anderer)
    : KvDialog(anderer), m_hDevMode(anderer.m_hDevMode), m_hDevNames(anderer.m_hDevNames),
      m_psd(anderer.m_psd) {}

KvPageSetupDialog& KvPageSetupDialog::operator=(const KvPageSetupDialog& anderer) {
    if (&anderer == this) return *this;
    m_hDevMode = anderer.m_hDevMode;
    m_hDevNames = anderer.m_hDevNames;
    // The copied lCustData may still name the other object; DoModal sets it anew before the dialog
    // opens. m_pMuster is left out, since two owners would delete the same object.
    m_psd = anderer.m_psd;
    return *this;
}

KvPageSetupDialog::~KvPageSetupDialog() {
    delete m_pMuster;
    m_pMuster = nullptr;
}

// The default answer 0 in this and the following handlers lets the dialog carry on and draw the
// sample page itself; an override returns nonzero when it has done the drawing.
UINT_PTR KvPageSetupDialog::OnPageSetupDlg(WORD, WORD, PAGESETUPDLGW*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnFullPageRect(ZeichenDC*, RECT*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnMinMarginRect(ZeichenDC*, RECT*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnMarginRect(ZeichenDC*, RECT*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnGreekTextRect(ZeichenDC*, RECT*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnEnvStampRect(ZeichenDC*, RECT*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnYaFullPageRect(ZeichenDC*, RECT*) {
    return 0;
}
UINT_PTR KvPageSetupDialog::OnPageSetupHook(UINT, WPARAM, LPARAM) {
    return 0;
}

// Das Musterblatt lebt nur, solange der Dialog offen ist: sein Objekt geht mit ihm.
BOOL KvPageSetupDialog::DoModal() {
    m_psd.lStructSize = sizeof(m_psd);
    // The hook flags are added to those from SetFlags, so the caller's options remain in force.
    m_psd.Flags |= PSD_ENABLEPAGESETUPHOOK | PSD_ENABLEPAGEPAINTHOOK;
    m_psd.lpfnPageSetupHook = PageSetupHook;
    m_psd.lpfnPagePaintHook = PagePaintHook;
    // Both hooks depend on this pointer: PageSetupHook through HakenObjekt, PagePaintHook by
    // reading lCustData directly.
    m_psd.lCustData = reinterpret_cast<LPARAM>(this);
    const BOOL ok = ::PageSetupDlgW(&m_psd);
    m_hDevMode = m_psd.hDevMode;
    m_hDevNames = m_psd.hDevNames;
    delete m_pMuster;
    m_pMuster = nullptr;
    return ok;
}

void KvPageSetupDialog::GetDefaultDrucker() {
    // A printer already chosen, for instance through SetDrucker, is kept; the default is fetched
    // only when no DEVMODE block is known.
    if (m_hDevMode) return;
    m_psd.lStructSize = sizeof(m_psd);
    m_psd.Flags |= PSD_RETURNDEFAULT;
    ::PageSetupDlgW(&m_psd);
    // If the flag stayed set, the next DoModal would return the defaults at once without showing a
    // dialog.
    m_psd.Flags &= ~static_cast<DWORD>(PSD_RETURNDEFAULT);
    m_hDevMode = m_psd.hDevMode;
    m_hDevNames = m_psd.hDevNames;
}

void KvPageSetupDialog::SetDrucker(HGLOBAL devMode, HGLOBAL devNames) {
    // Each handle is kept twice: the member serves the getters and device names, the structure is
    // what the system dialog reads. Both have to change together.
    m_hDevMode = m_psd.hDevMode = devMode;
    m_hDevNames = m_psd.hDevNames = devNames;
}

KvStringW KvPageSetupDialog::GetDeviceName() {
    return NameAusDevNames(m_hDevNames, 1);
}
KvStringW KvPageSetupDialog::GetDriverName() {
    return NameAusDevNames(m_hDevNames, 0);
}
KvStringW KvPageSetupDialog::GetOutputPort() {
    return NameAusDevNames(m_hDevNames, 2);
}

UINT_PTR CALLBACK KvPageSetupDialog::PageSetupHook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CFenster* ziel = KvDialog::HakenObjekt<PAGESETUPDLGW>(hwnd, message, lParam);
    if (!ziel) return 0;
    // The object is taken out of the window bookkeeping while the window is being destroyed;
    // OnPageSetupHook does not see this message.
    if (message == WM_DESTROY) {
        KvXEntferneWinObjekt(ziel);
        return 0;
    }
    return static_cast<KvPageSetupDialog*>(ziel)->OnPageSetupHook(message, wParam, lParam);
}

// Das Musterblatt ist ein Kind des Dialogs; sein Objekt entsteht bei der ersten Meldung des Dialogs.
UINT_PTR CALLBACK KvPageSetupDialog::PagePaintHook(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PSD_PAGESETUPDLG) {
        auto* psd = reinterpret_cast<PAGESETUPDLGW*>(lParam);
        auto* dialog = psd ? reinterpret_cast<KvPageSetupDialog*>(psd->lCustData) : nullptr;
        CFenster* muster = KvXFindeWinObjekt(hwnd);
        if (!muster && dialog) {
            // An object left from an earlier sample sheet goes first, so at most one is owned at a
            // time.
            delete dialog->m_pMuster;
            dialog->m_pMuster = new (std::nothrow) KvPageSetupDialog;
            // Only an object that was attached successfully is registered; from then on
            // KvXFindeWinObjekt can find it under this hwnd.
            if (dialog->m_pMuster && dialog->m_pMuster->AttachWnd(hwnd)) KvXAddWinObjekt(dialog->m_pMuster);
            // This first message is answered by the dialog itself, so it gets its reply even if
            // the new object could not be created.
            muster = dialog;
        }
        auto* ziel = static_cast<KvPageSetupDialog*>(muster);
        // wParam packs two values: 0x00020009 arrives as ausrichtung 2 and papier 9.
        return ziel ? ziel->OnPageSetupDlg(HIWORD(wParam), LOWORD(wParam), psd) : 0;
    }
    auto* ziel = static_cast<KvPageSetupDialog*>(KvXFindeWinObjekt(hwnd));
    // Without a registered object the dialog is left to paint the sample page by itself.
    if (!ziel) return 0;
    ZeichenDC dc(reinterpret_cast<HDC>(wParam));
    auto* rect = reinterpret_cast<RECT*>(lParam);
    switch (message) {
    case WM_PSD_FULLPAGERECT:
        return ziel->OnFullPageRect(&dc, rect);
    case WM_PSD_MINMARGINRECT:
        return ziel->OnMinMarginRect(&dc, rect);
    case WM_PSD_MARGINRECT:
        return ziel->OnMarginRect(&dc, rect);
    case WM_PSD_GREEKTEXTRECT:
        return ziel->OnGreekTextRect(&dc, rect);
    case WM_PSD_ENVSTAMPRECT:
        return ziel->OnEnvStampRect(&dc, rect);
    case WM_PSD_YAFULLPAGERECT:
        return ziel->OnYaFullPageRect(&dc, rect);
    default:
        return 0;
    }
}
