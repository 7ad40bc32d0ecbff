/*
 * Implements a child window that holds a tab bar at the top and one page window per tab below it.
 * Nearly all tab functions go straight to m_Leiste, which keeps the tabs. The bar answers through
 * notifications: OnNotify shows the page that is now due, destroys the window of a removed tab and
 * passes the message to the parent. ZeigeSeite is the one place where pages are positioned,
 * whether after a tab change, a resize or the loss of a page.
 */
#include "gantrel/window/KvFensterTab.h"

#include "gantrel/window/KvFensterListe.h"

KvFensterTab::KvFensterTab() {
    m_bFensterTab = true;
}

KvFensterTab::~KvFensterTab() {
    // Applies if tabs are still left at this point, for instance because OnDestroy did not run.
    if (m_Leiste.GetTabCount() > 0) m_Leiste.EntferneAlleTabs();
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

bool KvFensterTab::Create(unsigned long exStil, unsigned long stil, KvRect rect, HWND parent,
                          unsigned long long id) {
    // right and bottom are passed on as width and height: {10, 20, 300, 200} gives a window 300
    // wide and 200 high at (10, 20).
    return Create(exStil, stil, rect.left, rect.top, rect.right, rect.bottom, parent, id);
}

bool KvFensterTab::Create(unsigned long exStil, unsigned long stil, int x, int y, int breite, int hoehe,
                          HWND parent, unsigned long long id) {
    CFenster* eltern = KvXFindeWinObjekt(parent);
    // Refuses a second window for the same object, and a parent that has no registered object.
    if (m_hWnd || !eltern) return false;
    m_hParent = parent;
    m_pParent = eltern;
    exStil &= ~static_cast<unsigned long>(WS_EX_COMPOSITED);
    // WS_POPUP and WS_CHILD exclude each other, so the first is removed and the second forced,
    // whatever the caller passes.
    stil = (stil & ~static_cast<unsigned long>(WS_POPUP)) | WS_CHILD;
    // For a child window, Windows reads the menu argument as the control id; GetDlgCtrlID later
    // returns it in OnNotify.
    return CFenster::Create(L"KvFensterTab", exStil, nullptr, stil, x, y, breite, hoehe, parent,
                            reinterpret_cast<HMENU>(id));
}

long long KvFensterTab::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    // The handle must be in place before GetClientRect is used for the bar.
    m_hWnd.SetzeHandle(hwnd);
    // -1 from WM_CREATE aborts the creation, so a container without a bar never stays open.
    if (!m_Leiste.Create(0, WS_CHILD | WS_VISIBLE, GetClientRect(), hwnd, LeistenId)) return -1;
    return CFenster::WM_Create(cs, hwnd);
}

// Die Leiste zerstört die Fenster aller Reiter und meldet jedes; OnNotify reicht das weiter.
void KvFensterTab::OnDestroy() {
    // The tabs go first: the bar must still exist to report each page.
    m_Leiste.EntferneAlleTabs();
    m_Leiste.DestroyWindow();
}

// Reports the background as erased, so nothing is painted beneath bar and page and resizing
// flickers less.
long long KvFensterTab::OnEraseBkGnd(HDC /*hdc*/) {
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Seiten

void KvFensterTab::ZeigeSeite(CFenster* fenster) {
    // Null is normal here: it means that no tab is left to show.
    if (!fenster) return;
    RECT seite = GetClientRect();
    m_Leiste.AdjustRect(&seite);
    // The page comes to the top and covers the one before it; the earlier page is not hidden here.
    fenster->SetWindowPos(HWND_TOP, &seite, SWP_SHOWWINDOW);
}

long long KvFensterTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND /*hwndFrom*/) {
    if (idFrom != LeistenId || !kopf ||
        (code != KvTabControl::TabGewechselt && code != KvTabControl::TabEntfernt))
        return 0;
    auto* meldung = static_cast<TabNotify*>(kopf);
    // The parent should see the container as the sender, not the inner bar, whose id it does not
    // know.
    meldung->hdr.hwndFrom = m_hWnd;
    meldung->hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    if (code == KvTabControl::TabGewechselt) {
        // The two messages use the fields differently. After a change, FensterA is the page to
        // show; after a removal, FensterA is the removed page and FensterB its successor.
        ZeigeSeite(meldung->FensterA);
    } else {
        ZeigeSeite(meldung->FensterB);
        // Destroyed only after the successor is visible, so no gap appears. When the parent gets
        // the message below, this window is already gone and its handle must not be used.
        if (meldung->FensterA) meldung->FensterA->DestroyWindow();
    }
    // A parent without a registered object is not notified, and the parent's answer is discarded.
    if (KvXFindeWinObjekt(m_hParent))
        ::SendMessageW(m_hParent, WM_NOTIFY, meldung->hdr.idFrom, reinterpret_cast<LPARAM>(meldung));
    return 0;
}

long long KvFensterTab::OnSize(unsigned long long art, SIZE* groesse) {
    const KvRect client = GetClientRect();
    // The bar takes the full width and its own height. Only the active page is resized afterwards;
    // the others get their size from ZeigeSeite when their turn comes.
    m_Leiste.SetWindowPos(nullptr, 0, 0, client.right, m_Leiste.GetTabHoehe(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
    ZeigeSeite(m_Leiste.GetAktivFenster());
    return CFenster::OnSize(art, groesse);
}

// Ohne das hielte die Leiste einen Zeiger auf ein Objekt, das sein Besitzer gleich danach freigibt, und das
// Zerstören des Containers griffe später darauf zu.
long long KvFensterTab::OnParentNotify(unsigned int ereignis, int kindId, HWND kind) {
    // Windows sends this when a child is destroyed, but not for children with
    // WS_EX_NOPARENTNOTIFY; such a page would go unnoticed here. The successor is laid out only if
    // the bar really dropped a tab.
    if (ereignis == WM_DESTROY && m_Leiste.VergissFenster(kind)) ZeigeSeite(m_Leiste.GetAktivFenster());
    return CFenster::OnParentNotify(ereignis, kindId, kind);
}

// ---------------------------------------------------------------------------------------------
// Reiter

int KvFensterTab::AddTab(CFenster* fenster, const wchar_t* name, bool close, unsigned long long daten) {
    if (!fenster) return -1;
    // A page has to be a child of this container, since ZeigeSeite positions it in client
    // coordinates.
    if (KvXFindeWinObjekt(::GetParent(*fenster)) != this) fenster->SetParent(m_hWnd);
    const long long index = m_Leiste.AddTab(fenster, name, close, daten);
    // Nur das erste Fenster erscheint sofort; die übrigen, wenn ihr Reiter aktiv wird.
    if (m_Leiste.GetTabCount() == 1) ZeigeSeite(m_Leiste.GetAktivFenster());
    return static_cast<int>(index);
}

int KvFensterTab::InsertTab(int index, CFenster* fenster, const wchar_t* name, bool close,
                            unsigned long long daten) {
    if (index < 0 || !fenster) return -1;
    // With three tabs, index 2 inserts, 3 or 10 appends, and -1 was already rejected above.
    if (index >= GetTabCount()) return AddTab(fenster, name, close, daten);
    return static_cast<int>(m_Leiste.InsertTab(fenster, index, name, close, daten));
}

// Concerns more than the tab: once the bar reports the removal, OnNotify destroys the page window
// as well.
bool KvFensterTab::EntferneTab(int index) {
    return m_Leiste.EntferneTab(static_cast<long long>(index));
}

bool KvFensterTab::EntferneTab(CFenster* fenster) {
    return fenster && m_Leiste.EntferneTab(fenster);
}

void KvFensterTab::EntferneAlleTabs() {
    m_Leiste.EntferneAlleTabs();
}

// No page is shown here; that happens in OnNotify when the bar reports TabGewechselt.
void KvFensterTab::SetAktivTab(int index) {
    m_Leiste.SetAktivTab(static_cast<long long>(index));
}

void KvFensterTab::SetAktivTab(CFenster* fenster) {
    m_Leiste.SetAktivTab(fenster);
}

void KvFensterTab::SetAktivTab(KvStringW name) {
    m_Leiste.SetAktivTab(name);
}

int KvFensterTab::GetAktivTabIndex() const {
    // The bar counts in long long, this interface in int; small values, including negative ones,
    // survive the conversion.
    return static_cast<int>(m_Leiste.GetAktivTabIndex());
}

CFenster* KvFensterTab::GetAktivTabFenster() {
    return m_Leiste.GetAktivFenster();
}

CFenster* KvFensterTab::GetFensterbyIndex(int index) {
    return m_Leiste.GetFensterbyIndex(index);
}

int KvFensterTab::GetTabCount() const {
    return static_cast<int>(m_Leiste.GetTabCount());
}

int KvFensterTab::FindIndexbyTabFenster(CFenster* fenster) {
    return static_cast<int>(m_Leiste.FindIndexbyTabFenster(fenster));
}

int KvFensterTab::FindIndexbyTabName(KvStringW name) {
    return static_cast<int>(m_Leiste.FindIndexbyTabName(name));
}

const wchar_t* KvFensterTab::GetTabName(int index) {
    return m_Leiste.GetTabName(static_cast<long long>(index));
}

const wchar_t* KvFensterTab::GetTabName(CFenster* fenster) {
    return m_Leiste.GetTabName(fenster);
}

bool KvFensterTab::GetTabData(int index, unsigned long long& daten) {
    return m_Leiste.GetTabData(static_cast<long long>(index), daten);
}

bool KvFensterTab::GetTabData(KvStringW name, unsigned long long& daten) {
    return m_Leiste.GetTabData(name, daten);
}

bool KvFensterTab::SetTabData(int index, unsigned long long daten) {
    return m_Leiste.SetTabData(static_cast<long long>(index), daten);
}

bool KvFensterTab::SetTabData(KvStringW name, unsigned long long daten) {
    return m_Leiste.SetTabData(name, daten);
}

void KvFensterTab::SetTabName(int index, const wchar_t* name) {
    m_Leiste.SetTabName(static_cast<long long>(index), name);
}

void KvFensterTab::SetTabName(CFenster* fenster, const wchar_t* name) {
    // Null for window or name is dropped silently here, while the overload with an index passes a
    // null name on to the bar.
    if (fenster && name) m_Leiste.SetTabName(fenster, name);
}

long KvFensterTab::GetTabHoehe() const {
    return m_Leiste.GetTabHoehe();
}

// Informs only the bar. This call moves no page; the next ZeigeSeite or OnSize works with the new
// height.
void KvFensterTab::SetTabHoehe(long hoehe) {
    m_Leiste.SetTabHoehe(hoehe);
}

void KvFensterTab::SetBkGrColor(unsigned long farbe) {
    m_Leiste.SetBkGrColor(farbe);
}
