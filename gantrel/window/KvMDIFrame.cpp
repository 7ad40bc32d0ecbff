/*
 * Runs the frame side of an MDI application: it owns the client window, creates children in it and
 * sends it the MDI messages. WM_Create builds the client before default handling and OnCreate, so
 * children can already be made there. The standard menu and the position of its window popup are
 * remembered then, and MdiChildDestroyed brings both back once the last child goes. Commands and
 * notifications pass to the active child, found through the client and the window list. Size
 * changes lay the client over the free area, except while m_bSeitenAnsicht is set.
 */
#include "gantrel/window/KvMDIFrame.h"

#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvMDIChild.h"

namespace {

constexpr int MDI_CLIENT_ID = 64634;
// The client numbers its children upwards from here: the first gets 64635, the second 64636. Their
// entries in the window popup arrive as WM_COMMAND with these numbers, so the program's own
// commands must stay out of this range.
constexpr int ERSTES_KIND_ID = 64635;

} // namespace

KvMDIFrame::KvMDIFrame() {
    m_bFrame = true;
    m_bMdiFrame = true;
}

KvMDIFrame::KvMDIFrame(KvMDIFrame& anderer) : KvFrameFenster(anderer), m_hMdiClient(anderer.m_hMdiClient) {}

KvMDIFrame& KvMDIFrame::operator=(KvMDIFrame& anderer) {
    if (&anderer == this) return *this;
    KvFrameFenster::operator=(anderer);
    m_hMdiClient = anderer.m_hMdiClient;
    return *this;
}

KvMDIFrame::~KvMDIFrame() {
    // Only forgets the handle; the client window itself is destroyed in WM_Destroy.
    m_hMdiClient = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

long long KvMDIFrame::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    // Comes first because DefWindowProcW further down works with m_hWnd.
    m_hWnd.SetzeHandle(hwnd);
    // Das Zerstören eines früheren Fensters hat die Artmerkmale gelöscht.
    m_bFrame = m_bMdiFrame = true;
    m_hStandardMenu = ::GetMenu(hwnd);
    m_nFensterMenuPos = m_hStandardMenu ? GetSubMenuPos(m_hStandardMenu, L"Fenster") : 0;

    // Die Liste der Kinder gehört in das Untermenü "Fenster", nicht in die Menüleiste: dasselbe
    // Untermenü bekommt der Client auch bei jeder späteren Menüumschaltung.
    CLIENTCREATESTRUCT daten{};
    daten.hWindowMenu = m_hStandardMenu ? ::GetSubMenu(m_hStandardMenu, m_nFensterMenuPos) : nullptr;
    daten.idFirstChild = ERSTES_KIND_ID;
    const KvRect flaeche = KvFrameFenster::GetClientRect();
    // The client must exist before the default handling of WM_CREATE, since DefFrameProcW takes
    // its handle. daten may be a local: the client reads it during this call.
    m_hMdiClient = ::CreateWindowExW(
        0, L"mdiclient", nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, flaeche.left,
        flaeche.top, flaeche.right, flaeche.bottom, hwnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(MDI_CLIENT_ID)), KvXGetModuleHandle(nullptr), &daten);
    if (!m_hMdiClient) {
        ::MessageBoxW(nullptr,
                      L"Leider konnte kein MDICLIENT erstellt werden\nBitte melden Sie sich beim Hersteller",
                      L"Fehler", MB_OK);
        // The frame is not in the window list yet, so there is no entry to take back; -1 makes the
        // system abandon the window.
        m_hStandardMenu = nullptr;
        return -1;
    }
    ::ShowWindow(m_hMdiClient, SW_SHOW);
    KvXAddWinObjekt(this);
    long long ergebnis = DefWindowProcW(WM_CREATE, 0, reinterpret_cast<long long>(cs));
    if (ergebnis != -1) ergebnis = OnCreate(cs);
    // Ein Rahmen, dessen Anlegen eben scheitert, erscheint nicht erst noch.
    if (ergebnis == -1) return -1;
    ShowWindow(SW_SHOW);
    // Follows OnCreate so that children created there are arranged too.
    MdiCascade(MDITILE_ZORDER);
    return ergebnis;
}

void KvMDIFrame::WM_Destroy() {
    // The members keep their values until the client is gone: its children die inside
    // DestroyWindow, and their WM_Destroy still calls MdiChildDestroyed, which reads the client
    // and the standard menu.
    if (HWND client = m_hMdiClient) {
        ::DestroyWindow(client);
        // Repeats until the list knows no object for this handle. Windows may give the same handle
        // value to a later window, which would then be matched with a stale entry.
        while (CFenster* objekt = KvXFindeWinObjekt(client))
            KvXEntferneWinObjekt(objekt);
    }
    m_hMdiClient = nullptr;
    m_hStandardMenu = nullptr;
    KvFrameFenster::WM_Destroy();
}

long long KvMDIFrame::DefWindowProcW(unsigned int message, unsigned long long wParam, long long lParam) {
    // Needs the client's handle because the frame procedure serves it as well, for instance when a
    // child is picked from the window popup or the focus is passed on.
    return ::DefFrameProcW(m_hWnd, m_hMdiClient, message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Kinder anlegen

bool KvMDIFrame::CreateMDIWindowW(const wchar_t* klasse, const wchar_t* titel, unsigned long stil, int x,
                                  int y, int breite, int hoehe, HMENU kindMenue, KvMDIChild* kind) {
    if (!m_hWnd || !m_hMdiClient || !klasse || !kind || static_cast<HWND>(*kind)) return false;
    // A failed BereiteVor returns without Verwirf: the child then already has a window, and
    // Verwirf would take that living child out of the list and clear its handle.
    if (!kind->AttachKlasse(klasse) || !kind->BereiteVor(this, kindMenue)) return false;
    HWND hwnd = ::CreateMDIWindowW(klasse, titel, stil, x, y, breite, hoehe, m_hMdiClient,
                                   KvXGetModuleHandle(nullptr), reinterpret_cast<LPARAM>(kind));
    if (!hwnd) return kind->Verwirf();
    // SetHandle does nothing if the object already took its handle from a message during creation,
    // so its answer is not needed.
    kind->SetHandle(hwnd);
    return true;
}

bool KvMDIFrame::CreateMDIWindowW(const wchar_t* klasse, const wchar_t* titel, unsigned long stil,
                                  const KvRect& rect, HMENU kindMenue, KvMDIChild* kind) {
    // The four values go through unchanged; an empty rectangle is not turned into CW_USEDEFAULT as
    // in KvMDIChild::Create.
    return CreateMDIWindowW(klasse, titel, stil, rect.left, rect.top, rect.right, rect.bottom, kindMenue,
                            kind);
}

bool KvMDIFrame::MdiCreate(unsigned long stil, const wchar_t* klasse, const wchar_t* titel, int x, int y,
                           int breite, int hoehe, KvMDIChild* kind) {
    if (!kind || !kind->BereiteVor(this, kind->GetChildMenu())) return false;
    MDICREATESTRUCTW anlage{};
    anlage.szClass = klasse;
    anlage.szTitle = titel;
    anlage.hOwner = KvXGetModuleHandle(nullptr);
    anlage.x = x;
    anlage.y = y;
    anlage.cx = breite;
    anlage.cy = hoehe;
    anlage.style = stil;
    anlage.lParam = reinterpret_cast<LPARAM>(kind);
    // Without a client the handle stays null and takes the same way out as a refused creation, so
    // the entry made by BereiteVor is removed.
    HWND hwnd = m_hMdiClient ? reinterpret_cast<HWND>(::SendMessageW(m_hMdiClient, WM_MDICREATE, 0,
                                                                     reinterpret_cast<LPARAM>(&anlage)))
                             : nullptr;
    if (!hwnd) return kind->Verwirf();
    kind->SetHandle(hwnd);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Kinder

CFenster* KvMDIFrame::GetAktiveAnsicht() {
    return MdiGetActive(nullptr);
}

CFenster* KvMDIFrame::MdiGetActive(BOOL* maximiert) {
    // Leaves *maximiert unwritten in this case; a caller that reads it must set it beforehand.
    if (!m_hMdiClient) return nullptr;
    auto aktiv = reinterpret_cast<HWND>(
        ::SendMessageW(m_hMdiClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximiert)));
    return KvXFindeWinObjekt(aktiv);
}

int KvMDIFrame::GetAnzahlChilds() {
    if (!m_hMdiClient) return 0;
    KvListe<CFenster*> liste(20);
    ::EnumChildWindows(m_hMdiClient, EnumChildProc, reinterpret_cast<LPARAM>(&liste));
    return static_cast<int>(liste.getAnzahlEintraege());
}

long long KvMDIFrame::MdiActivate(HWND kind) {
    return ::SendMessageW(m_hMdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(kind), 0);
}
long long KvMDIFrame::MdiCascade(unsigned int art) {
    return ::SendMessageW(m_hMdiClient, WM_MDICASCADE, art, 0);
}
long long KvMDIFrame::MdiDestroy(HWND kind) {
    return ::SendMessageW(m_hMdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(kind), 0);
}
long long KvMDIFrame::MdiIconArrange() {
    return ::SendMessageW(m_hMdiClient, WM_MDIICONARRANGE, 0, 0);
}
long long KvMDIFrame::MdiMaximize(HWND kind) {
    return ::SendMessageW(m_hMdiClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(kind), 0);
}
long long KvMDIFrame::MdiNext(HWND kind, BOOL rueckwaerts) {
    return ::SendMessageW(m_hMdiClient, WM_MDINEXT, reinterpret_cast<WPARAM>(kind), rueckwaerts);
}
long long KvMDIFrame::MdiRestore(HWND kind) {
    return ::SendMessageW(m_hMdiClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(kind), 0);
}
long long KvMDIFrame::MdiTile(unsigned int art) {
    return ::SendMessageW(m_hMdiClient, WM_MDITILE, art, 0);
}

long long KvMDIFrame::MdiRefreshMenu() {
    long long antwort = ::SendMessageW(m_hMdiClient, WM_MDIREFRESHMENU, 0, 0);
    DrawMenuBar();
    return antwort;
}

long long KvMDIFrame::MdiSetMenu(HMENU rahmenMenue, HMENU fensterMenue) {
    // A null handle leaves that menu as it is: with (menu, null) only the bar changes, with (null,
    // null) neither does.
    long long antwort = ::SendMessageW(m_hMdiClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(rahmenMenue),
                                       reinterpret_cast<LPARAM>(fensterMenue));
    DrawMenuBar();
    return antwort;
}

// Das sterbende Kind ist noch ein Fenster des Clients: es zählt nicht mit.
void KvMDIFrame::MdiChildDestroyed(KvMDIChild* kind) {
    OnDestroyChild(kind);
    if (!m_hMdiClient) return;
    const HWND sterbend = kind ? static_cast<HWND>(*kind) : nullptr;
    // One other window is enough to keep the current menu. With A dying and B open, A is skipped
    // and B returns; with A alone the loop runs out and the standard menu comes back.
    for (HWND h = ::GetWindow(m_hMdiClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (h != sterbend) return;
    MdiSetMenu(m_hStandardMenu, m_hStandardMenu ? ::GetSubMenu(m_hStandardMenu, m_nFensterMenuPos) : nullptr);
}

int KvMDIFrame::OnDestroyChild(KvMDIChild* /*kind*/) {
    return 0;
}

void KvMDIFrame::AdjustClient(RECT* /*rect*/) {}

// ---------------------------------------------------------------------------------------------
// Befehle, Meldungen, Größe

// Was die Rahmenprozedur danach noch braucht (Fenstermenü, Systembefehle eines maximierten Kindes),
// bekommt sie, weil die Verteilung WM_COMMAND als unbehandelt weitergibt.
long long KvMDIFrame::OnCommand(int id, int code, HWND steuerelement) {
    if (CFenster* kind = GetAktiveAnsicht()) kind->OnCommand(id, code, steuerelement);
    return 0;
}

long long KvMDIFrame::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (CFenster* kind = GetAktiveAnsicht()) kind->OnNotify(idFrom, code, kopf, hwndFrom);
    return 0;
}

void KvMDIFrame::LegeClientAufFlaeche() {
    // Size messages can arrive before the client exists, and during the page preview the hidden
    // client keeps its place.
    if (!m_hMdiClient || m_bSeitenAnsicht) return;
    const KvRect flaeche = KvFrameFenster::GetClientRect();
    ::MoveWindow(m_hMdiClient, flaeche.left, flaeche.top, flaeche.right, flaeche.bottom, TRUE);
}

long long KvMDIFrame::OnSize(unsigned long long art, SIZE* groesse) {
    // The base class goes first, so the area is measured only after it has dealt with the new
    // size.
    KvFrameFenster::OnSize(art, groesse);
    LegeClientAufFlaeche();
    return 1;
}

long long KvMDIFrame::OnSizing(unsigned long long /*kante*/, RECT* /*rect*/) {
    // Nothing is laid out while the edge is dragged; OnSize and, at the end, OnExitSizeMove do
    // that.
    return 1;
}

long long KvMDIFrame::OnExitSizeMove() {
    KvFrameFenster::OnExitSizeMove();
    LegeClientAufFlaeche();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Seitenansicht des aktiven Kindes

// Baut das Kind keine Vorschau, kommt der Client zurück: sonst bliebe der Rahmen leer.
int KvMDIFrame::SeitenAnsicht() {
    CFenster* kind = GetAktiveAnsicht();
    if (!kind) return 0;
    ::ShowWindow(m_hMdiClient, SW_HIDE);
    // Set before the child builds its preview, so a size change during that call does not move the
    // client.
    m_bSeitenAnsicht = true;
    if (kind->SeitenAnsicht() == -1) {
        m_bSeitenAnsicht = false;
        ::ShowWindow(m_hMdiClient, SW_SHOW);
    }
    OnUpdate();
    UpdateWindow();
    return 0;
}

int KvMDIFrame::SeitenAnsichtEnde() {
    ::ShowWindow(m_hMdiClient, SW_SHOWNORMAL);
    // RDW_NOCHILDREN limits this to the frame's own surface, where the preview may have left its
    // picture; the client shown above paints itself.
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_INTERNALPAINT | RDW_NOCHILDREN, nullptr, nullptr);
    m_bSeitenAnsicht = false;
    return 0;
}
