/*
 * Ties a Win32 window handle to a C++ object, which either creates its window or attaches to an
 * existing one, and enters created windows in a program-wide object list so that a handle leads
 * back to its object. On top of that sits a scroll model: content size in pixels, bar positions in
 * steps, and a unit per axis that converts between them. Scroll, wheel and size messages all work
 * on these values, reading the current position from the bar and moving the window content by the
 * difference. Views sign on to the lists of their topmost window and must leave them before they
 * are deleted. The thumb-drag state is static and therefore shared by all window objects.
 */
#include "gantrel/window/CFenster.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvFensterListe.h"

#include <algorithm>

// Drag state per axis: the first pair holds the thumb position last handled, the second whether a
// drag is running. One set for all windows is enough because one thumb is dragged at a time.
int CFenster::m_ScrollDivx = 0;
int CFenster::m_ScrollDivy = 0;
int CFenster::m_bScrollDivx = 0;
int CFenster::m_bScrollDivy = 0;

CFenster::CFenster() : m_CommandListe(20), m_NotifyListe(20) {
    Init();
}

// A handle refused by AttachWnd is not reported here; the object then simply stays empty.
CFenster::CFenster(HWND hwnd) : CFenster() {
    AttachWnd(hwnd);
}

CFenster::CFenster(CFenster& anderes) : CFenster() {
    KopiereVon(anderes, false);
}

// Assignment is silently skipped while this object owns a window, because KopiereVon begins with
// Init and would let go of the owned handle.
CFenster& CFenster::operator=(CFenster& anderes) {
    if (&anderes == this || m_hWnd.Besitzt()) return *this;
    KopiereVon(anderes, true);
    return *this;
}

CFenster& CFenster::operator=(HWND hwnd) {
    AttachWnd(hwnd);
    return *this;
}

// Ein Kopie ist immer ein angehängter Alias desselben Fensters; Zuhörerlisten wandern nicht mit.
void CFenster::KopiereVon(const CFenster& anderes, bool alsZuweisung) {
    Init();
    m_KlassenName = anderes.m_KlassenName;
    // Die Andock-Einträge werden als eigene Sätze kopiert: geteilte Sätze würden von beiden
    // Verwaltern gelöscht.
    auto& fremd = const_cast<KvDockManager&>(anderes.m_DockManager);
    // GetNextEintrag moves pos on, so the loop needs no step of its own. Empty entries are passed
    // over before Add is called, so they leave no blank record behind.
    for (_LISTPOS* pos = fremd.GetStartPosition(); pos;) {
        AndockFenster* quelle = fremd.GetNextEintrag(pos);
        if (AndockFenster* satz = quelle ? m_DockManager.Add() : nullptr) *satz = *quelle;
    }
    m_DockManager.SetDockStatus(fremd.IsDocking());
    m_bAnsicht = anderes.m_bAnsicht;
    m_bFrame = anderes.m_bFrame;
    m_bMdiFrame = anderes.m_bMdiFrame;
    m_bMdiClient = anderes.m_bMdiClient;
    m_bSeitenAnsicht = anderes.m_bSeitenAnsicht;
    m_bSplitter = anderes.m_bSplitter;
    m_bTab = anderes.m_bTab;
    m_bDialog = anderes.m_bDialog;
    m_bToolBar = anderes.m_bToolBar;
    m_bStatusBar = anderes.m_bStatusBar;
    m_bRebar = anderes.m_bRebar;
    m_bPanelBar = anderes.m_bPanelBar;
    m_bFensterTab = anderes.m_bFensterTab;
    m_bTabControl = anderes.m_bTabControl;
    // Init has already reset every flag, so whatever a branch does not copy holds its default and
    // not its earlier value. After an assignment the maximum size is therefore unset again, and
    // after copy construction m_bDialogAnsicht is false.
    if (alsZuweisung) {
        m_bDialogAnsicht = anderes.m_bDialogAnsicht;
    } else {
        m_bMdiChild = anderes.m_bMdiChild;
        m_bRahmen = anderes.m_bRahmen;
        m_bTitelbarInaktiv = anderes.m_bTitelbarInaktiv;
        m_MaxGroesse = anderes.m_MaxGroesse;
    }
    m_hWnd.HaengeAn(anderes.m_hWnd);
    m_MinGroesse = anderes.m_MinGroesse;
    m_nBereichBreite = anderes.m_nBereichBreite;
    m_nBereichHoehe = anderes.m_nBereichHoehe;
    m_nZeileH = anderes.m_nZeileH;
    m_nSeiteH = anderes.m_nSeiteH;
    m_nZeileV = anderes.m_nZeileV;
    m_nSeiteV = anderes.m_nSeiteV;
    m_nEinheitH = anderes.m_nEinheitH;
    m_nEinheitV = anderes.m_nEinheitV;
    m_nPosH = anderes.m_nPosH;
    m_nPosV = anderes.m_nPosV;
}

CFenster::~CFenster() {
    // Eine Ansicht, die vor ihrem Fenster gelöscht wird, darf nicht in den Listen des Rahmens
    // zurückbleiben: der nächste Befehl träfe ein gelöschtes Objekt.
    if (m_bAnsicht && m_hWnd && ::IsWindow(m_hWnd)) {
        if (CFenster* frame = GetFrameParent()) {
            frame->KvXClearCommandMessage(this);
            frame->KvXClearNotifyMessage(this);
        }
    }
    // The object leaves the list before its members are cleared, so a lookup by handle cannot
    // return it half emptied. The sign-off from the frame above must also come before Init, as it
    // needs both the handle and the view flag.
    KvXEntferneWinObjekt(this);
    Init();
    m_DockManager.Delete();
    m_KlassenName.Empty();
    m_CommandListe.ClearListe();
    m_NotifyListe.ClearListe();
}

// Brings the object back to its empty state; constructors, copying, detaching and the destructor
// all rely on it. The two listener lists are not touched here, so they survive a DetachWnd.
void CFenster::Init() {
    m_KlassenName.Empty();
    m_MinGroesse = KvPoint(0, 0);
    // Negative values mean no maximum, since OnGetMinMaxInfo ignores anything below 100.
    m_MaxGroesse = KvPoint(-1, -1);
    m_hWnd.Loese();
    m_bAnsicht = m_bFrame = m_bMdiFrame = m_bMdiClient = m_bMdiChild = false;
    m_bSeitenAnsicht = m_bSplitter = m_bTab = m_bDialog = m_bDialogAnsicht = false;
    m_bToolBar = m_bStatusBar = m_bRebar = m_bPanelBar = m_bRahmen = m_bFensterTab = m_bTabControl = false;
    m_bTitelbarInaktiv = true;
    m_nZeileH = 1;
    m_nSeiteH = 10;
    m_nZeileV = 1;
    m_nSeiteV = 10;
    m_nEinheitH = 10;
    m_nEinheitV = 16;
    m_nPosH = m_nPosV = 0;
    m_nBereichBreite = m_nBereichHoehe = 100;
    m_DockManager.Delete();
    m_DockManager.SetDockStatus(false);
}

void CFenster::SetHinstance(HINSTANCE instanz) {
    gD.hInstance = instanz;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Binden

bool CFenster::Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil,
                      const KvRect& rect, HWND parent, HMENU menue) {
    return Create(klasse, exStil, titel, stil, rect.left, rect.top, rect.right, rect.bottom, parent, menue);
}

// Works only on an object without a window. The object itself travels as the creation parameter,
// so the window procedure can pick it up from the CREATESTRUCT during the first messages.
bool CFenster::Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel, unsigned long stil,
                      int x, int y, int breite, int hoehe, HWND parent, HMENU menue) {
    if (m_hWnd) return false;
    m_KlassenName = klasse;
    m_DockManager.Delete();
    // Schon vor dem Fenster eintragen: Nachrichten während des Anlegens sollen das Objekt finden.
    KvXAddWinObjekt(this);
    // WS_CHILD and WS_POPUP exclude each other in Win32. If both are set, the child style wins.
    if (stil & WS_CHILD) stil &= ~static_cast<unsigned long>(WS_POPUP);
    HWND hwnd = ::CreateWindowExW(exStil, klasse, titel, stil, x, y, breite, hoehe, parent, menue,
                                  KvXGetModuleHandle(nullptr), this);
    // The early entry has to be taken back on failure, or the list would keep an object that has
    // no window.
    if (!hwnd) {
        KvXEntferneWinObjekt(this);
        m_hWnd.SetzeHandle(nullptr);
        return false;
    }
    // SetzeHandle takes a window created here, HaengeAn one that belongs to somebody else.
    // AttachWnd and DetachWnd later tell the two cases apart through Besitzt and IsAttached.
    m_hWnd.SetzeHandle(hwnd);
    return true;
}

// Needs a class name beforehand, usually from AttachKlasse. Unlike Create, it enters the object in
// the list only after the window exists, so a failed creation leaves nothing to undo, and param
// belongs to the caller instead of carrying this object.
bool CFenster::CreateControl(unsigned long stil, int x, int y, int breite, int hoehe, HWND parent,
                             HMENU menueOderId, const wchar_t* titel, unsigned long exStil, void* param) {
    if (m_hWnd || m_KlassenName.getCount() == 0) return false;
    if (stil & WS_CHILD) stil &= ~static_cast<unsigned long>(WS_POPUP);
    HWND hwnd = ::CreateWindowExW(exStil, m_KlassenName.getData(), titel, stil, x, y, breite, hoehe, parent,
                                  menueOderId, KvXGetModuleHandle(nullptr), param);
    if (!hwnd) return false;
    // Ohne die Abmeldung bliebe das Objekt nach dem Zerstören mit totem Handle in der Liste.
    if (!KvXMeldeSteuerelementAb(hwnd)) {
        ::DestroyWindow(hwnd);
        return false;
    }
    m_hWnd.SetzeHandle(hwnd);
    KvXAddWinObjekt(this);
    return true;
}

bool CFenster::CreateControl(unsigned long stil, const KvRect& rect, HWND parent, HMENU menueOderId,
                             const wchar_t* titel, unsigned long exStil, void* param) {
    return CreateControl(stil, rect.left, rect.top, rect.right, rect.bottom, parent, menueOderId, titel,
                         exStil, param);
}

// Stores the name only if the class is known to Windows; otherwise the previous name stays. The
// class data itself is not kept, the query merely serves as the test.
bool CFenster::AttachKlasse(const wchar_t* name) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!name || !::GetClassInfoExW(KvXGetModuleHandle(nullptr), name, &wc)) return false;
    m_KlassenName = name;
    return true;
}

// An attached handle may be replaced by another, an owned one may not. The object is not entered
// in the object list, so a lookup by handle does not find it through this call.
bool CFenster::AttachWnd(HWND hwnd) {
    if (m_hWnd.Besitzt() || !::IsWindow(hwnd)) return false;
    m_hWnd.HaengeAn(hwnd);
    // Window class names have at most 256 characters, plus the terminator. The zeroed buffer
    // yields an empty name if the query fails.
    wchar_t name[257] = {};
    ::GetClassNameW(hwnd, name, 257);
    m_KlassenName = name;
    return true;
}

// Detaching resets far more than the handle: class name, kind flags, size limits, scroll values
// and dock entries all return to their defaults through Init.
bool CFenster::DetachWnd() {
    if (!m_hWnd || !m_hWnd.IsAttached()) return false;
    Init();
    return true;
}

int CFenster::DestroyWindow() {
    // The local copy keeps the handle value for the cleanup below, whatever the messages sent
    // during destruction do to m_hWnd.
    HWND hwnd = m_hWnd;
    if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    // Several objects can be listed for one handle, hence the loop. It also runs when the window
    // is already gone, so stale entries disappear too.
    if (hwnd) {
        while (CFenster* objekt = KvXFindeWinObjekt(hwnd))
            KvXEntferneWinObjekt(objekt);
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Identität und Artmerkmale

bool CFenster::operator==(const CFenster* anderes) const {
    // Equality means the same window, not the same object: a copy equals its source. A null
    // pointer equals nothing.
    return anderes && anderes->m_hWnd == m_hWnd;
}
bool CFenster::operator==(const CFenster& anderes) const {
    return anderes.m_hWnd == m_hWnd;
}
bool CFenster::operator==(HWND hwnd) const {
    return hwnd == m_hWnd;
}

// Returns the old value so that a caller can set a flag for a while and restore it afterwards. The
// setters built on it change only the flag, not the window.
static bool Tausche(bool& merkmal, bool wert) {
    bool alt = merkmal;
    merkmal = wert;
    return alt;
}

// A view should leave the frame's lists before this flag is cleared, because the destructor signs
// off only objects that are still marked as views.
bool CFenster::SetAnsicht(bool wert) {
    return Tausche(m_bAnsicht, wert);
}
bool CFenster::SetFrame(bool wert) {
    return Tausche(m_bFrame, wert);
}
bool CFenster::SetMdiFrame(bool wert) {
    return Tausche(m_bMdiFrame, wert);
}
bool CFenster::SetMdiClient(bool wert) {
    return Tausche(m_bMdiClient, wert);
}
bool CFenster::SetMdiChild(bool wert) {
    return Tausche(m_bMdiChild, wert);
}
bool CFenster::SetSeitenAnsicht(bool wert) {
    return Tausche(m_bSeitenAnsicht, wert);
}
bool CFenster::SetSplitter(bool wert) {
    return Tausche(m_bSplitter, wert);
}
bool CFenster::SetTab(bool wert) {
    return Tausche(m_bTab, wert);
}

// ---------------------------------------------------------------------------------------------
// Größengrenzen

void CFenster::GetminFensterGroesse(SIZE* groesse) const {
    if (!groesse) return;
    groesse->cx = m_MinGroesse.x;
    groesse->cy = m_MinGroesse.y;
}

void CFenster::SetminFensterGroesse(long breite, long hoehe) {
    m_MinGroesse = KvPoint(breite, hoehe);
}

void CFenster::SetminFensterGroesse(SIZE* groesse) {
    if (groesse) SetminFensterGroesse(groesse->cx, groesse->cy);
}

// Stored unchecked, but effective only if both values reach 100. With 800 and 50, OnGetMinMaxInfo
// leaves both maximum fields as the system filled them in.
void CFenster::SetmaxFensterGroesse(long breite, long hoehe) {
    m_MaxGroesse = KvPoint(breite, hoehe);
}

void CFenster::SetmaxFensterGroesse(SIZE* groesse) {
    if (groesse) SetmaxFensterGroesse(groesse->cx, groesse->cy);
}

long long CFenster::OnGetMinMaxInfo(MINMAXINFO* mmi) {
    if (!mmi) return 0;
    // The minimum is written without a test, so the default of 0, 0 replaces the system's own
    // preset.
    mmi->ptMinTrackSize.x = m_MinGroesse.x;
    mmi->ptMinTrackSize.y = m_MinGroesse.y;
    // Kleinere Werte gelten als "nicht gesetzt".
    if (m_MaxGroesse.x >= 100 && m_MaxGroesse.y >= 100) {
        mmi->ptMaxTrackSize.x = m_MaxGroesse.x;
        mmi->ptMaxTrackSize.y = m_MaxGroesse.y;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Rollmodell

int CFenster::GetScrollFaktor(int bar, int art) const {
    if (bar != SB_HORZ && bar != SB_VERT) return 0;
    // Kinds 0 and 1 are the line and page step and follow the bar. Kinds 2 and 3 are the
    // horizontal and vertical unit and name their axis themselves: SB_HORZ with kind 3 returns the
    // vertical unit, 16 by default.
    switch (art) {
    case 0:
        return bar == SB_HORZ ? m_nZeileH : m_nZeileV;
    case 1:
        return bar == SB_HORZ ? m_nSeiteH : m_nSeiteV;
    case 2:
        return m_nEinheitH;
    case 3:
        return m_nEinheitV;
    default:
        return 0;
    }
}

void CFenster::SetScrollFaktor(int bar, int art, int wert) {
    if (bar != SB_HORZ && bar != SB_VERT) return;
    switch (art) {
    case 0:
        (bar == SB_HORZ ? m_nZeileH : m_nZeileV) = wert;
        break;
    case 1:
        (bar == SB_HORZ ? m_nSeiteH : m_nSeiteV) = wert;
        break;
    case 2:
        m_nEinheitH = wert;
        break;
    case 3:
        m_nEinheitV = wert;
        break;
    default:
        break;
    }
}

// With four arguments the unit follows the bar, whereas the three-argument form selects it by
// kind. Dropping one argument by mistake therefore still compiles but means something else.
void CFenster::SetScrollFaktor(int bar, int zeile, int seite, int einheit) {
    if (bar == SB_HORZ) {
        m_nZeileH = zeile;
        m_nSeiteH = seite;
        m_nEinheitH = einheit;
    } else if (bar == SB_VERT) {
        m_nZeileV = zeile;
        m_nSeiteV = seite;
        m_nEinheitV = einheit;
    }
}

// Reports the remembered extent of the content, not the visible client area.
void CFenster::GetClientRange(SIZE* groesse) const {
    if (!groesse) return;
    groesse->cx = m_nBereichBreite;
    groesse->cy = m_nBereichHoehe;
}

// Bereich eines Balkens aus Inhalt und Client; die gemerkte Position bleibt im Bereich.
void CFenster::SetzeRollbalken(int bar, long bereich, long client, bool mitSichtbarkeit) {
    // At least 1, since the unit is a divisor below.
    int einheit = std::max(1, bar == SB_HORZ ? m_nEinheitH : m_nEinheitV);
    int& gemerkt = bar == SB_HORZ ? m_nPosH : m_nPosV;
    if (bereich > client) {
        if (mitSichtbarkeit) ShowScrollBar(bar, TRUE);
        // The extra step covers the remainder of the division. Content 500, client 300 and unit 16
        // give 200 / 16 + 1 = 13 steps, and 13 * 16 = 208 pixels reach the end, which 12 steps
        // would miss.
        int max = static_cast<int>((bereich - client) / einheit + 1);
        SetScrollRange(bar, 0, max, TRUE);
        // Die gemerkte Position zählt in Rollschritten, nicht in Pixeln.
        if (gemerkt > max) gemerkt = max;
    } else if (mitSichtbarkeit) {
        ShowScrollBar(bar, FALSE);
        gemerkt = 0;
        SetScrollPos(0, bar, FALSE);
    } else {
        // An empty range makes Windows take the bar away without a ShowScrollBar call.
        SetScrollRange(bar, 0, 0, FALSE);
    }
}

void CFenster::SetClientRange(long breite, long hoehe) {
    m_nBereichBreite = breite;
    m_nBereichHoehe = hoehe;
    // The client area is measured anew for each bar, because a horizontal bar that comes or goes
    // in the first call changes the height used in the second.
    SetzeRollbalken(SB_HORZ, breite, GetClientRect().Breite(), false);
    SetzeRollbalken(SB_VERT, hoehe, GetClientRect().Hoehe(), false);
}

void CFenster::SetClientRange(SIZE* groesse) {
    if (groesse) SetClientRange(groesse->cx, groesse->cy);
}

KvSize CFenster::AddClientRange(long dx, long dy) {
    m_nBereichBreite += dx;
    m_nBereichHoehe += dy;
    SetzeRollbalken(SB_HORZ, m_nBereichBreite, GetClientRect().Breite(), true);
    SetzeRollbalken(SB_VERT, m_nBereichHoehe, GetClientRect().Hoehe(), true);
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
    return KvSize(m_nBereichBreite, m_nBereichHoehe);
}

KvSize CFenster::SubClientRange(long dx, long dy) {
    // The content never shrinks below 100 in either direction: 120 minus 50 yields 100, not 70.
    // The returned size is the one actually in effect.
    m_nBereichBreite = std::max(100L, m_nBereichBreite - dx);
    m_nBereichHoehe = std::max(100L, m_nBereichHoehe - dy);
    SetzeRollbalken(SB_HORZ, m_nBereichBreite, GetClientRect().Breite(), true);
    SetzeRollbalken(SB_VERT, m_nBereichHoehe, GetClientRect().Hoehe(), true);
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
    return KvSize(m_nBereichBreite, m_nBereichHoehe);
}

// Returns steps, and 0 also when the window has no such bar, so a failure looks like the start
// position.
int CFenster::GetScrollPos(int bar) {
    SCROLLINFO si{};
    if (!GetScrollInfo(bar, SIF_POS, &si)) return 0;
    return si.nPos;
}

// Converts steps to pixels: position 5 with the default horizontal unit of 10 is 50.
int CFenster::GetScrollPosx() {
    return GetScrollPos(SB_HORZ) * m_nEinheitH;
}
int CFenster::GetScrollPosy() {
    return GetScrollPos(SB_VERT) * m_nEinheitV;
}
KvPoint CFenster::GetScrollPos() {
    return KvPoint(GetScrollPosx(), GetScrollPosy());
}

int CFenster::SetScrollPos(int position, int bar, int neuZeichnen) {
    SCROLLINFO si{};
    si.nPos = position;
    return SetScrollInfo(bar, &si, neuZeichnen, SIF_POS);
}

int CFenster::SetScrollRange(int bar, int min, int max, int neuZeichnen) {
    SCROLLINFO si{};
    si.nMin = min;
    si.nMax = max;
    return SetScrollInfo(bar, &si, neuZeichnen, SIF_RANGE);
}

int CFenster::GetScrollRange(int bar, int* min, int* max) {
    if (!min || !max) return 0;
    return ::GetScrollRange(m_hWnd, bar, min, max);
}

// Overwrites size and mask in the caller's structure, so only the fields named by maske count. The
// result is the thumb position reported by Windows, not a success flag, and 0 is a valid position.
int CFenster::SetScrollInfo(int bar, SCROLLINFO* info, int neuZeichnen, int maske) {
    if (!info) return 0;
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = maske;
    return ::SetScrollInfo(m_hWnd, bar, info, neuZeichnen);
}

// The mask comes second here but last in SetScrollInfo.
int CFenster::GetScrollInfo(int bar, unsigned int maske, SCROLLINFO* info) {
    if (!info) return 0;
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = maske;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

int CFenster::GetScrollBarInfo(long objekt, SCROLLBARINFO* info) {
    if (!info) return 0;
    info->cbSize = sizeof(SCROLLBARINFO);
    return ::GetScrollBarInfo(m_hWnd, objekt, info);
}

bool CFenster::IsScrollBarVisible(int bar) {
    if (bar != SB_HORZ && bar != SB_VERT) return false;
    SCROLLBARINFO info{};
    if (!GetScrollBarInfo(bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info)) return false;
    // Element 0 describes the bar as a whole; the later ones stand for its arrows, shafts and
    // thumb.
    return info.rgstate[0] != STATE_SYSTEM_INVISIBLE;
}

int CFenster::ShowScrollBar(int bar, int zeigen) {
    return ::ShowScrollBar(m_hWnd, bar, zeigen);
}

int CFenster::EnableScrollBar(unsigned int bar, unsigned int pfeile) {
    return ::EnableScrollBar(m_hWnd, bar, pfeile);
}

long long CFenster::OnHScroll(int anforderung, int position, HWND /*rollbalken*/) {
    return RolleBalken(SB_HORZ, anforderung, position);
}

long long CFenster::OnVScroll(int anforderung, int position, HWND /*rollbalken*/) {
    return RolleBalken(SB_VERT, anforderung, position);
}

// Gemeinsame Rollbehandlung beider Balken; nur der waagrechte verschiebt beim Zeilen- und
// Seitenrollen auch die Kindfenster, es sei denn, die Steuerelemente sollen immer mitwandern.
long long CFenster::RolleBalken(int bar, int anforderung, int position, bool mitKindern) {
    const bool waagrecht = bar == SB_HORZ;
    const int zeile = waagrecht ? m_nZeileH : m_nZeileV;
    const int seite = waagrecht ? m_nSeiteH : m_nSeiteV;
    const int einheit = waagrecht ? m_nEinheitH : m_nEinheitV;
    // References, so that the drag state outlives this call; a drag spans many messages.
    int& zugStart = waagrecht ? m_ScrollDivx : m_ScrollDivy;
    int& zugLaeuft = waagrecht ? m_bScrollDivx : m_bScrollDivy;
    const unsigned int kinder = mitKindern ? SW_SCROLLCHILDREN : 0;

    int pos = GetScrollPos(bar);
    SCROLLINFO si{};
    // Leaves before the region is created, so there is nothing to release on this path.
    if (!GetScrollInfo(bar, SIF_ALL, &si)) return -1;

    auto verschiebe = [&](int pixel, unsigned int art, HRGN region) {
        if (waagrecht)
            ScrollWindow(pixel, 0, art, nullptr, region, nullptr, nullptr);
        else
            ScrollWindow(0, pixel, art, nullptr, region, nullptr, nullptr);
    };

    // ScrollWindowEx writes the uncovered area into an existing region, so an empty one must be
    // ready. It is invalidated and deleted at the end on every path from here.
    HRGN update = ::CreateRectRgn(0, 0, 0, 0);
    int neu = pos;
    bool schritt = false;
    // The vertical request codes have the same values as the horizontal ones named here, so one
    // switch serves both bars. Steps stop at 0 and nMax: position 12 plus a page of 10 with a
    // maximum of 13 gives 13.
    switch (anforderung) {
    case SB_LINELEFT:
        neu = std::max(0, pos - zeile);
        schritt = true;
        break;
    case SB_LINERIGHT:
        neu = std::min(pos + zeile, si.nMax);
        schritt = true;
        break;
    case SB_PAGELEFT:
        neu = std::max(0, pos - seite);
        schritt = true;
        break;
    case SB_PAGERIGHT:
        neu = std::min(pos + seite, si.nMax);
        schritt = true;
        break;
    // The content has already followed the thumb while tracking, so releasing it only ends the
    // drag. The remembered position becomes final here, because a tracking message stores the
    // position read before its own move.
    case SB_THUMBPOSITION:
        zugLaeuft = 0;
        break;
    case SB_THUMBTRACK:
        // Ein Zug beginnt an der Stelle, an der der Balken stand; sonst fehlte dem Inhalt der erste
        // Teil der Verschiebung.
        if (!zugLaeuft) {
            zugStart = pos;
            zugLaeuft = 1;
        }
        if (position >= 0 && position <= si.nMax && position != zugStart) {
            SetScrollPos(position, bar, TRUE);
            // Moving forward gives a negative distance: from 4 to 7 with unit 16 the content
            // shifts by -48 pixels.
            verschiebe((zugStart - position) * einheit, kinder | SW_INVALIDATE | SW_ERASE, update);
        }
        // The next tracking message measures from here, so only the difference is moved each time:
        // 4 to 7, then 7 to 9, makes 3 and then 2 steps.
        zugStart = position;
        break;
    default:
        break;
    }
    // At either end the position does not change, and scrolling by 0 is avoided.
    if (schritt && neu != pos) {
        SetScrollPos(neu, bar, TRUE);
        const unsigned int art = mitKindern  ? SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE
                                 : waagrecht ? SW_SCROLLCHILDREN | SW_INVALIDATE
                                             : SW_INVALIDATE | SW_ERASE;
        verschiebe((pos - neu) * einheit, art, update);
    }
    (waagrecht ? m_nPosH : m_nPosV) = schritt ? neu : pos;
    InvalidateRgn(update, FALSE);
    ::DeleteObject(update);
    UpdateWindow();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Balken im Takt mit der Größe

bool CFenster::BalkenDa(int bar) {
    // Windows keeps these style bits in step with the bars, so the test also notices bars that
    // vanished through an empty range.
    return (GetWindowLongPtrW(GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

// A range above 0 is what makes the bar appear. The maximum is computed as in SetzeRollbalken,
// again with a guard against a unit of 0.
void CFenster::ZeigeBalken(int bar, long bereich, long client) {
    const int einheit = bar == SB_HORZ ? m_nEinheitH : m_nEinheitV;
    SetScrollRange(bar, 0, static_cast<int>((bereich - client) / (einheit > 0 ? einheit : 1) + 1), TRUE);
}

void CFenster::VersteckeBalken(int bar) {
    SetScrollRange(bar, 0, 0, FALSE);
    SetScrollPos(0, bar, FALSE);
}

// Expects the new position to be stored in m_nPosH or m_nPosV already, while alt comes from before
// the change. Going from 5 back to 2 with unit 16 moves the content and the child windows by +48
// pixels.
void CFenster::RolleInhalt(int bar, int alt) {
    const bool waagrecht = bar == SB_HORZ;
    const int neu = waagrecht ? m_nPosH : m_nPosV;
    if (neu == alt) return;
    const int pixel = (alt - neu) * (waagrecht ? m_nEinheitH : m_nEinheitV);
    HRGN update = ::CreateRectRgn(0, 0, 0, 0);
    ScrollWindow(waagrecht ? pixel : 0, waagrecht ? 0 : pixel, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE,
                 nullptr, update, nullptr, nullptr);
    InvalidateRgn(update, FALSE);
    ::DeleteObject(update);
    OnUpdate();
    UpdateWindow();
}

// Zwei Balken, die nur wegen einander da sind, gehen zusammen.
void CFenster::PasseBalkenAn(SIZE& g) {
    // Must be read before any range changes, because Windows pulls the position into the new
    // range. The difference drives the scrolling at the end.
    const int altV = GetScrollPos(SB_VERT);
    const int altH = GetScrollPos(SB_HORZ);
    // Throughout this method g is the client area left beside the bars: showing one subtracts its
    // thickness, hiding one adds it back.
    const long bv = ::GetSystemMetrics(SM_CXVSCROLL);
    const long bh = ::GetSystemMetrics(SM_CYHSCROLL);
    const long W = m_nBereichBreite;
    const long H = m_nBereichHoehe;
    bool vSicht = BalkenDa(SB_VERT);
    bool hSicht = BalkenDa(SB_HORZ);

    // Content of 400 x 300 with bars 17 thick and a client of 383 x 283 fits exactly once both are
    // gone. Tested one at a time, each bar would keep the other alive.
    if (vSicht && g.cx + bv >= W && hSicht && g.cy + bh >= H) {
        VersteckeBalken(SB_HORZ);
        g.cy += bh;
        VersteckeBalken(SB_VERT);
        g.cx += bv;
        vSicht = hSicht = false;
    }
    if (g.cx < W) {
        if (!hSicht) g.cy -= bh;
        ZeigeBalken(SB_HORZ, W, g.cx);
        hSicht = true;
    } else if (hSicht) {
        VersteckeBalken(SB_HORZ);
        g.cy += bh;
        hSicht = false;
    }
    if (g.cy < H) {
        if (!vSicht) g.cx -= bv;
        ZeigeBalken(SB_VERT, H, g.cy);
        vSicht = true;
        // A new vertical bar narrows the client, so the width is judged again. With content 400 x
        // 300 and a client of 390 x 310, the horizontal bar lowers the height to 293, the vertical
        // one then cuts the width to 373, and the horizontal range grows from 2 to 3 at unit 10.
        if (g.cx < W) {
            if (!hSicht) g.cy -= bh;
            ZeigeBalken(SB_HORZ, W, g.cx);
            hSicht = true;
        }
    } else if (vSicht) {
        VersteckeBalken(SB_VERT);
        g.cx += bv;
        vSicht = false;
        // The reverse case: content 400 x 300, client 383 x 317, only the vertical bar present.
        // The horizontal bar is shown first and leaves a height of 300, the vertical one goes, the
        // width becomes 400, and the horizontal bar is no longer needed.
        if (g.cx >= W && hSicht) {
            VersteckeBalken(SB_HORZ);
            g.cy += bh;
            hSicht = false;
        }
    }
    // Read back after all range changes, since only now are the positions that Windows has limited
    // final.
    m_nPosH = GetScrollPos(SB_HORZ);
    m_nPosV = GetScrollPos(SB_VERT);
    RolleInhalt(SB_VERT, altV);
    RolleInhalt(SB_HORZ, altH);
}

long long CFenster::GroesseMitBalken(bool& beschaeftigt, unsigned long long art, SIZE* groesse) {
    // Showing or hiding a bar changes the client area and sends WM_SIZE again, in the middle of
    // the adjustment. The caller's flag must persist between calls so that the nested message ends
    // here.
    if (beschaeftigt) return 1;
    beschaeftigt = true;
    SIZE g = groesse ? *groesse : SIZE{0, 0};
    PasseBalkenAn(g);
    beschaeftigt = false;
    if (groesse) *groesse = g;
    // The default handling receives the corrected size, not the one that came with the message.
    return DefWindowProcW(WM_SIZE, art, MAKELPARAM(g.cx, g.cy));
}

// Returns whether the wheel message is used up; false means there is no such bar and the caller
// may pass it on. Shift selects the horizontal bar. Only the sign of delta counts, so a larger
// turn still makes a single line request.
bool CFenster::RadZeile(short delta, short tasten) {
    const bool umschalt = (tasten & MK_SHIFT) != 0;
    const int bar = umschalt ? SB_HORZ : SB_VERT;
    SCROLLINFO si{};
    if (!BalkenDa(bar) || !GetScrollInfo(bar, SIF_ALL, &si)) return false;
    const bool vor = delta <= 0;
    // At the end of the range the message counts as handled although nothing moves.
    if (vor ? si.nPos >= si.nMax : si.nPos <= si.nMin) return true;
    // SB_LINERIGHT und SB_LINELEFT haben dieselben Werte.
    const int anforderung = vor ? SB_LINEDOWN : SB_LINEUP;
    if (umschalt)
        OnHScroll(anforderung, si.nPos, nullptr);
    else
        OnVScroll(anforderung, si.nPos, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Zuhörerlisten

static void TrageEin(KvListe<CFenster*>& liste, CFenster* ansicht) {
    // Accepts only views, and each only once. The list holds bare pointers, so a listed view has
    // to be removed before it dies.
    if (!ansicht || !ansicht->IsAnsicht()) return;
    _LISTPOS* pos = nullptr;
    if (liste.Find(ansicht, pos)) return;
    liste.AddEintrag(ansicht);
}

static void TrageAus(KvListe<CFenster*>& liste, CFenster* ansicht) {
    if (!ansicht || !ansicht->IsAnsicht()) return;
    liste.DeleteEintrag(ansicht);
}

// Called on the window that keeps the list; the argument is the view that wants to listen.
void CFenster::KvXCommandMessage(CFenster* ansicht) {
    TrageEin(m_CommandListe, ansicht);
}
void CFenster::KvXNotifyMessage(CFenster* ansicht) {
    TrageEin(m_NotifyListe, ansicht);
}
void CFenster::KvXClearCommandMessage(CFenster* ansicht) {
    TrageAus(m_CommandListe, ansicht);
}
void CFenster::KvXClearNotifyMessage(CFenster* ansicht) {
    TrageAus(m_NotifyListe, ansicht);
}

// ---------------------------------------------------------------------------------------------
// Beziehungen

CFenster* CFenster::GetParent() {
    HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    return parent ? KvXFindeWinObjekt(parent) : nullptr;
}

// Climbs to the topmost window and returns its object, without checking that it is marked as a
// frame. Since ::GetParent yields the owner for popup windows, the path also leads out of owned
// dialogs. Null if this window is itself at the top or the topmost one has no listed object.
CFenster* CFenster::GetFrameParent() {
    if (!m_hWnd) return nullptr;
    HWND oben = m_hWnd;
    while (HWND parent = ::GetParent(oben))
        oben = parent;
    return oben == m_hWnd ? nullptr : KvXFindeWinObjekt(oben);
}

long long CFenster::SendParentMessage(unsigned int message, unsigned long long wParam, long long lParam) {
    return ::SendMessageW(::GetParent(m_hWnd), message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Virtuelle Vorgaben ohne eigene Nachricht

void CFenster::AdjustClient(RECT* /*rect*/) const {}

// The leading :: matters in these wrappers: without it the method would find itself instead of the
// Windows function.
long long CFenster::DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam) {
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

void CFenster::CalcSize(RECT* /*rect*/) {}

// Makes Windows recalculate the frame, which is needed after style changes. The flags cause the
// zero position and size to be ignored.
int CFenster::FrameChanged() {
    return ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                          SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

KvRect CFenster::GetClientRect() const {
    KvRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

unsigned long CFenster::HitTest(KvPoint /*pt*/) {
    return 0;
}

KvMenue CFenster::GetMenu() {
    return KvMenue(::GetMenu(m_hWnd));
}

// Called by RolleInhalt after the content has moved and before the window is repainted.
void CFenster::OnUpdate() {}
void CFenster::OnUpdateData() {}
long long CFenster::OnTranslateMessage(MSG* /*msg*/) {
    return 0;
}
long long CFenster::OnDispatchMessage(MSG* /*msg*/) {
    return 0;
}
int CFenster::OnStartDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}
int CFenster::OnEndDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}
int CFenster::OnSetDC(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}
int CFenster::OnDrucken(ZeichenDC* /*dc*/, tag_pi* /*pi*/) {
    return 1;
}
int CFenster::Drucken() {
    return 0;
}
void CFenster::OnRaender(ZeichenDC* /*dc*/, RECT* /*rect*/) {}
void CFenster::OnRaenderSeitenAnsicht(ZeichenDC* /*dc*/, ZeichenDC* /*druckerDc*/, RECT* /*rect*/) {}
int CFenster::OnInitDruckDialog(tag_pi* /*pi*/) {
    return 1;
}
int CFenster::OnDruckDialog(tag_pi* /*pi*/) {
    return 1;
}

int CFenster::RedrawWindow(unsigned int merkmale, const RECT* rect, HRGN region) {
    return ::RedrawWindow(m_hWnd, rect, region, merkmale);
}

void* CFenster::RecalcLayout(void* daten, RECT* /*rect*/) {
    return daten;
}

// Takes the arguments in a different order from ScrollWindowEx: flags first, then the outputs,
// then the area and the clipping.
int CFenster::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                           RECT* rollen, RECT* clip) {
    return ::ScrollWindowEx(m_hWnd, dx, dy, rollen, clip, updateRegion, update, merkmale);
}

void CFenster::SeiteEinrichten() {}

// The default offers no preview: it clears the flag, so that the window does not count as being in
// preview, and answers -1.
int CFenster::SeitenAnsicht() {
    m_bSeitenAnsicht = false;
    return -1;
}

int CFenster::SeitenAnsichtEnde() {
    m_bSeitenAnsicht = false;
    return 0;
}

HWND CFenster::SetActiveWindow() {
    return ::SetActiveWindow(m_hWnd);
}

int CFenster::SetMenu(HMENU menue) {
    return ::SetMenu(m_hWnd, menue);
}

// Points into this object, so it is valid only as long as the window object lives and must not be
// deleted. Its entries are discarded by Create and Init.
KvDockManager* CFenster::GetDockManager() {
    return &m_DockManager;
}
