/*
 * A frame window that divides its client area among panels, panel bars and docked windows, in that
 * order, each step taking its strip from the rectangle the previous one left. RecalcLayout moves
 * the windows in one deferred pass, while CalcSize goes through the same steps on paper to tell
 * callers what remains free. In these rectangles right and bottom hold width and height, not
 * edges. m_bInSize and m_bRecalcing stop a layout from starting itself again through the size
 * messages it causes. The page preview has its own layout, and the frame also tracks the active
 * view and passes messages to its child windows.
 */
#include "gantrel/window/KvFrameFenster.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvRahmen.h"
#include "gantrel/window/KvStatusBar.h"

#include <commctrl.h>

#include <new>
#include <vector>

namespace {

// Die Werkzeugleiste der Seitenansicht ist ein Kind des Rahmens mit dieser Kennung.
constexpr int SEITENANSICHT_LEISTE = 65502;

// Platz, den die Seitenansicht über und unter sich frei lässt, und Abstand zur Statusleiste.
constexpr int VORSCHAU_RAND = 32;
constexpr int VORSCHAU_STATUS_ABSTAND = 10;

// Was ein Andockstreifen der Mitte mindestens lässt (Breite links/rechts, Höhe oben/unten).
constexpr long MITTE_BREITE = 60;
constexpr long MITTE_HOEHE = 30;

// A client rectangle starts at 0,0, so right and bottom can be read as width and height from here
// on.
KvRect PlainClient(HWND hwnd) {
    KvRect rect;
    ::GetClientRect(hwnd, &rect);
    return rect;
}

// Streifen und Größenleiste eines Eintrags in R (x, y, Breite, Höhe); R verliert beide und extra.
// Die Breite (links, rechts) oder Höhe (oben, unten) des Streifens schrumpft, wenn die Mitte sonst
// zu klein würde.
void TeileStreifen(const AndockFenster& eintrag, KvRect& R, KvRect& D, KvRect& B, long extra) {
    // Work on copies: the caller decides whether the new strip is stored in the entry. Sides are 1
    // left, 2 right, 3 top, 4 bottom.
    D = eintrag.m_DockRect;
    B = eintrag.m_RahmenRect;
    switch (eintrag.m_nSeite) {
    case 1:
    case 2: {
        // With R 250 wide, a strip of 200 and a bar of 5, only 45 would remain, so the strip
        // becomes 250 - 5 - 60 = 185. With R 50 wide the result is -15, which the next line raises
        // to 0; the bar keeps its 5 even then.
        if (R.right - D.right - B.right < MITTE_BREITE) D.right = R.right - B.right - MITTE_BREITE;
        if (D.right <= 0) D.right = 0;
        const long x = eintrag.m_nSeite == 1 ? R.left : R.left + R.right - D.right;
        // For R = (0, 0, 800, 600) and a left strip of 200 with a bar of 5, D is (0, 0, 200, 600),
        // B is (200, 0, 5, 600) and R becomes (205, 0, 595, 600). A right strip of the same size
        // after that starts at 205 + 595 - 200 = 600, its bar at 595.
        D = KvRect(x, R.top, D.right, R.bottom);
        B = KvRect(eintrag.m_nSeite == 1 ? R.left + D.right : D.left - B.right, R.top, B.right, R.bottom);
        // Only a strip on the left moves the origin of R; the width shrinks for both sides.
        if (eintrag.m_nSeite == 1) R.left += D.right + B.right + extra;
        R.right -= D.right + B.right + extra;
        break;
    }
    case 3:
    case 4: {
        if (R.bottom - B.bottom - D.bottom < MITTE_HOEHE) D.bottom = R.bottom - B.bottom - MITTE_HOEHE;
        if (D.bottom <= 0) D.bottom = 0;
        if (eintrag.m_nSeite == 3) {
            D = KvRect(R.left, R.top, R.right, D.bottom);
            B = KvRect(R.left, R.top + D.bottom, R.right, B.bottom);
            R.top += D.bottom + B.bottom + extra;
        } else {
            // The strip sits at the lower edge and its bar above it, so R.top stays and only the
            // height shrinks.
            D = KvRect(R.left, R.top + R.bottom - D.bottom, R.right, D.bottom);
            B = KvRect(R.left, D.top - B.bottom, R.right, B.bottom);
        }
        R.bottom -= D.bottom + B.bottom + extra;
        break;
    }
    default:
        break;
    }
}

// Die Größenleiste eines Eintrags: Fenster und Objekt gehören dem Rahmen.
void GibLeisteFrei(AndockFenster& eintrag) {
    // The window has to go before its object. Clearing the pointer makes a second call for the
    // same entry harmless.
    if (KvRahmen* leiste = eintrag.m_pRahmen) {
        if (leiste->IsWindow()) leiste->DestroyWindow();
        delete leiste;
        eintrag.m_pRahmen = nullptr;
    }
}

// The edge owns its rows and each row its bars, both through plain pointers; they are deleted from
// the inside out, and emptying the list at the end keeps a later call from meeting them again.
void GibKanteFrei(PBF& kante) {
    for (long long i = 0; i < kante.lines.GetAnzahlElemente(); ++i) {
        PBL* zeile = kante.lines[i];
        if (!zeile) continue;
        for (long long j = 0; j < zeile->bars.GetAnzahlElemente(); ++j)
            delete zeile->bars[j];
        delete zeile;
    }
    kante.lines.DeleteAllElemente();
}

} // namespace

KvFrameFenster::KvFrameFenster() {
    m_bFrame = true;
    m_bTitelbarInaktiv = true;
}

KvFrameFenster::KvFrameFenster(KvFrameFenster& anderer) : CFenster(anderer) {
    KopiereVon(anderer);
}

KvFrameFenster& KvFrameFenster::operator=(KvFrameFenster& anderer) {
    // Without this test an assignment to itself would free the panel bars before they are copied.
    if (&anderer == this) return *this;
    CFenster::operator=(anderer);
    // KopiereVon appends to what is there, so the old bars and panel entries must be gone first.
    GibPanelBarsFrei();
    m_PanelListe.ClearListe();
    KopiereVon(anderer);
    return *this;
}

void KvFrameFenster::KopiereVon(KvFrameFenster& anderer) {
    m_hStandardMenu = anderer.m_hStandardMenu;
    m_nFensterMenuPos = anderer.m_nFensterMenuPos;
    m_bRecalcing = anderer.m_bRecalcing;
    // The panel list takes over the pointers, so both frames refer to the same panel windows. The
    // bar records below are copied one by one, because each frame deletes its own.
    m_PanelListe.VerbindeAmEnde(anderer.m_PanelListe);
    for (int k = 0; k < 4; ++k) {
        const PBF& quelle = anderer.m_PanelBars[k];
        PBF& ziel = m_PanelBars[k];
        ziel.rect = quelle.rect;
        for (long long i = 0; i < quelle.lines.GetAnzahlElemente(); ++i) {
            const PBL* zeile = quelle.lines[i];
            PBL* neu = zeile ? new (std::nothrow) PBL : nullptr;
            // An empty row, or one for which memory is lacking, is left out, so the later rows
            // move up in the copy.
            if (!neu) continue;
            neu->thickness = zeile->thickness;
            for (long long j = 0; j < zeile->bars.GetAnzahlElemente(); ++j)
                if (const PB* pb = zeile->bars[j])
                    if (PB* kopie = new (std::nothrow) PB(*pb)) neu->bars.AddElement(kopie);
            ziel.lines.AddElement(neu);
        }
    }
    m_bBarDocking = anderer.m_bBarDocking;
    m_bInSize = anderer.m_bInSize;
    m_pAktiveAnsicht = anderer.m_pAktiveAnsicht;
    m_pLetzteAnsicht = anderer.m_pLetzteAnsicht;
}

// Covers a frame object whose window never existed or has already been destroyed; after WM_Destroy
// the lists are empty and there is little left to do.
KvFrameFenster::~KvFrameFenster() {
    GibAndockSaetzeFrei();
    m_PanelListe.ClearListe();
    m_CommandListe.ClearListe();
    m_NotifyListe.ClearListe();
    GibPanelBarsFrei();
}

// Die Größenleisten gehören dem Rahmen; die angedockten Fenster nicht, sie verlieren nur ihr
// Andockmerkmal. Ein angehängter Alias teilt die Leisten des Originals und gibt keine frei.
void KvFrameFenster::GibAndockSaetzeFrei() {
    for (_LISTPOS* pos = m_DockManager.GetStartPosition(); pos && !IsAttached();) {
        AndockFenster* eintrag = m_DockManager.GetNextEintrag(pos);
        if (!eintrag) continue;
        GibLeisteFrei(*eintrag);
        CFenster* fenster = eintrag->m_pFenster;
        // The docked window may have been deleted before the frame, so its pointer is looked up in
        // the window list before anything is called on it.
        if (KvXIstWinObjekt(fenster) && fenster->GetDockManager())
            fenster->GetDockManager()->SetDockStatus(false);
    }
    m_DockManager.SetDockStatus(false);
    m_DockManager.Delete();
}

void KvFrameFenster::GibPanelBarsFrei() {
    for (PBF& kante : m_PanelBars)
        GibKanteFrei(kante);
}

// Mit dem Fenster enden auch die Einträge seiner Kinder: Zuhörer, Panels, Andocksätze, Leistensätze.
// Ein Rahmenobjekt, das später ein neues Fenster bekommt, beginnt so ohne Zeiger auf alte Ansichten.
void KvFrameFenster::WM_Destroy() {
    // Vor CFenster::WM_Destroy: das löscht die Andocksätze, und mit ihnen ginge der Weg zu den
    // Größenleisten verloren.
    GibAndockSaetzeFrei();
    CFenster::WM_Destroy();
    m_PanelListe.ClearListe();
    m_CommandListe.ClearListe();
    m_NotifyListe.ClearListe();
    m_pAktiveAnsicht = m_pLetzteAnsicht = nullptr;
    GibPanelBarsFrei();
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Menüs

bool KvFrameFenster::Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel,
                            unsigned long stil, const KvRect& rect, HWND parent, HMENU menue) {
    if (m_hWnd) return false;
    // right and bottom are passed on as width and height.
    return Create(klasse, exStil, titel, stil, rect.left, rect.top, rect.right, rect.bottom, parent, menue);
}

bool KvFrameFenster::Create(const wchar_t* klasse, unsigned long exStil, const wchar_t* titel,
                            unsigned long stil, int x, int y, int breite, int hoehe, HWND parent,
                            HMENU menue) {
    if (m_hWnd) return false;
    // Das Zerstören eines früheren Fensters hat die Artmerkmale gelöscht.
    m_bFrame = true;
    // WS_CLIPCHILDREN is always added, so the background fill in OnEraseBkGnd does not paint over
    // the child windows.
    if (!CFenster::Create(klasse, exStil, titel, stil | WS_CLIPCHILDREN, x, y, breite, hoehe, parent, menue))
        return false;
    // The menu the window was created with becomes the standard menu unless one is already known.
    if (!m_hStandardMenu) m_hStandardMenu = ::GetMenu(m_hWnd);
    return true;
}

int KvFrameFenster::SetMenu(HMENU menue) {
    // If the system refuses the menu, the remembered standard menu stays as it was.
    if (!::SetMenu(m_hWnd, menue)) return 0;
    m_hStandardMenu = menue;
    return 1;
}

void KvFrameFenster::SetFensterMenuPos(int pos) {
    // A position equal to the count is accepted, which is one past the last item. Without a valid
    // menu the count is -1, so 0 and higher are ignored and the old position stays.
    if (pos <= ::GetMenuItemCount(m_hStandardMenu)) m_nFensterMenuPos = pos;
}

unsigned long KvFrameFenster::GetBkColorDocking() const {
    return gD.crDockingBk;
}

void KvFrameFenster::SetBkColorDocking(unsigned long farbe) {
    // The colour lies in the global data and so applies to all frames; nothing is repainted here.
    gD.crDockingBk = farbe;
}

// ---------------------------------------------------------------------------------------------
// Layout

void* KvFrameFenster::RecalcLayout(void* /*daten*/, RECT* rest) {
    // Moving children can send messages that ask for a layout again; such a nested call ends here
    // without touching rest.
    if (m_bRecalcing) return nullptr;
    m_bRecalcing = true;
    KvRect r = PlainClient(m_hWnd);
    AdjustClient(&r);
    // The number of children is only a starting size for the deferred structure, which grows when
    // needed.
    if (HDWP hdwp = BeginDeferWindowPos(GetAnzahlChilds())) {
        // Each step may return a different handle, so the result of one must be the input of the
        // next. The order also decides who lies outside: panels take their strips first, docked
        // windows share what is left.
        void* pos = RecalcPanels(hdwp, &r);
        if (m_bBarDocking && !m_bSeitenAnsicht) pos = RecalcPanelBars(pos, &r);
        if (m_DockManager.IsDocking() && !m_bSeitenAnsicht) pos = RecalcDockBereich(pos, &r);
        EndDeferWindowPos(static_cast<HDWP>(pos));
        // rest receives the free area after all strips and is left untouched if no deferred
        // structure could be created.
        if (rest) *rest = r;
    }
    m_bRecalcing = false;
    return nullptr;
}

void KvFrameFenster::RecalcLayoutSize(RECT* rect) {
    // Without a rectangle the present client area is used. The size goes through the virtual
    // OnSize, so an override sees the request as well; the version here measures the window
    // itself.
    KvRect r = rect ? KvRect(*rect) : PlainClient(m_hWnd);
    SIZE groesse{r.Breite(), r.Hoehe()};
    OnSize(0, &groesse);
}

// In der Seitenansicht zählt nur die erste Statusleiste, und die Vorschau hält Abstand zu ihr.
void* KvFrameFenster::RecalcPanels(void* hdwp, RECT* r) {
    for (_LISTPOS* pos = m_PanelListe.getStartPosition(); pos;) {
        CFenster* panel = m_PanelListe.getVorwaerts(pos);
        if (m_bSeitenAnsicht && !panel->IsStatusBar()) continue;
        hdwp = panel->RecalcLayout(hdwp, r);
        if (m_bSeitenAnsicht) {
            // The rectangle handed on ends 10 above the status bar, and the loop stops so that no
            // second panel is placed.
            r->bottom -= VORSCHAU_STATUS_ABSTAND;
            break;
        }
    }
    return hdwp;
}

// Must walk the list just as RecalcPanels does, otherwise the calculated area and the real layout
// drift apart.
void KvFrameFenster::CalcPanels(RECT* r) {
    for (_LISTPOS* pos = m_PanelListe.getStartPosition(); pos;) {
        CFenster* panel = m_PanelListe.getVorwaerts(pos);
        if (m_bSeitenAnsicht && !panel->IsStatusBar()) continue;
        panel->CalcSize(r);
        if (m_bSeitenAnsicht) {
            r->bottom -= VORSCHAU_STATUS_ABSTAND;
            break;
        }
    }
}

void KvFrameFenster::CalcSize(RECT* rect) {
    // In the page preview the rectangle is returned unchanged.
    if (m_bSeitenAnsicht || !rect) return;
    AdjustClient(rect);
    CalcPanels(rect);
    CalcPanelBars(rect);
    CalcDockBereich(rect);
}

KvRect KvFrameFenster::GetClientRect() {
    KvRect r = PlainClient(m_hWnd);
    // A minimised window has no room for strips, so its plain client area is returned. Otherwise
    // the result is the free middle, with right and bottom as width and height.
    if (!::IsIconic(m_hWnd)) CalcSize(&r);
    return r;
}

long long KvFrameFenster::OnSize(unsigned long long art, SIZE* /*groesse*/) {
    // The layout itself can cause further size messages; 1 tells the caller that this one was
    // skipped.
    if (m_bInSize) return 1;
    m_bInSize = true;
    if (art != SIZE_MINIMIZED) {
        // Without an active view the preview falls back to RecalcLayout, which in that mode places
        // just the status bar.
        if (m_bSeitenAnsicht && GetAktiveAnsicht())
            SeitenAnsichtLayout();
        else
            RecalcLayout(nullptr, nullptr);
    }
    m_bInSize = false;
    return 0;
}

// Lays everything out once more when the user lets go of the frame.
long long KvFrameFenster::OnExitSizeMove() {
    if (m_bSeitenAnsicht && GetAktiveAnsicht())
        SeitenAnsichtLayout();
    else
        RecalcLayout(nullptr, nullptr);
    return 0;
}

// Werkzeugleiste der Vorschau mittig oben, Statusleiste unten, dazwischen die Vorschau.
void KvFrameFenster::SeitenAnsichtLayout() {
    KvRect c = PlainClient(m_hWnd);
    // Centred by its ideal width: in a client area 1000 wide, a toolbar of 300 starts at 500 - 150
    // = 350. If the toolbar does not exist, this step is skipped.
    if (HWND leiste = ::GetDlgItem(m_hWnd, SEITENANSICHT_LEISTE)) {
        SIZE ideal{};
        ::SendMessageW(leiste, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
        ::MoveWindow(leiste, (c.left + c.right) / 2 - ideal.cx / 2, 0, ideal.cx, ideal.cy, TRUE);
    }
    if (CFenster* status = GetStatusBar()) {
        // The height is passed as 0 and then read back from the window, so this call must come
        // before the subtraction below.
        status->SetWindowPos(nullptr, 0, 0, c.right, 0, SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        c.bottom -= status->GetWindowRect().Hoehe() + VORSCHAU_STATUS_ABSTAND;
    }
    c.InflateRect(0, -VORSCHAU_RAND);
    if (CFenster* vorschau = GetAktiveAnsicht()) vorschau->MoveWindow(c.left, c.top, c.right, c.bottom, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Panels

bool KvFrameFenster::AddPanel(CFenster* panel) {
    // List order is layout order: a panel added later gets its strip further inside. Before the
    // window exists, the panel is just noted and the first layout places it.
    if (!panel || !m_PanelListe.AddEintrag(panel)) return false;
    if (m_hWnd) RecalcLayoutSize(nullptr);
    return true;
}

// Puts the panel at the head of the list, so it takes the outermost strip at its edge.
bool KvFrameFenster::AddPanelFirst(CFenster* panel) {
    if (!panel || !m_PanelListe.AddFirstEintrag(panel)) return false;
    if (m_hWnd) RecalcLayoutSize(nullptr);
    return true;
}

bool KvFrameFenster::DeletePanel(CFenster* panel) {
    // Returns true and runs the layout even if the panel was not in the list.
    m_PanelListe.DeleteEintrag(panel);
    if (m_hWnd) RecalcLayoutSize(nullptr);
    return true;
}

KvListe<CFenster*>* KvFrameFenster::GetPanelListe() {
    return &m_PanelListe;
}

// Das Statusleisten-Merkmal setzen nur die Konstruktoren von KvStatusBar.
KvStatusBar* KvFrameFenster::GetStatusBar() {
    for (_LISTPOS* pos = m_PanelListe.getStartPosition(); pos;) {
        CFenster* panel = m_PanelListe.getVorwaerts(pos);
        if (panel && panel->IsStatusBar()) return static_cast<KvStatusBar*>(panel);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Trefferzonen der Kanten

unsigned long KvFrameFenster::HitTest(KvPoint pt) {
    KvRect fenster = GetWindowRect();
    KvRect innen = PlainClient(m_hWnd);
    // Docked windows are not subtracted here, so a point over one of them counts as inside and
    // gives 0.
    CalcPanels(&innen);
    CalcPanelBars(&innen);
    // Turns width and height into edges, which PtInRect and the comparisons below need; pt is in
    // screen coordinates.
    KvRect bereich(innen.left, innen.top, innen.left + innen.right, innen.top + innen.bottom);
    ClientToScreen(&bereich);
    if (!fenster.PtInRect(&pt) || bereich.PtInRect(&pt)) return 0;
    // Zones are 1 top, 2 bottom, 3 left, 4 right, which differs from the side numbers of docked
    // windows. Later tests win: with an area from (100, 150) to (900, 700), the point (50, 140) is
    // first 1 and then 3.
    unsigned long zone = 0;
    if (pt.y < bereich.top) zone = 1;
    if (pt.y >= bereich.bottom) zone = 2;
    if (pt.x < bereich.left) zone = 3;
    if (pt.x >= bereich.right) zone = 4;
    return zone;
}

void KvFrameFenster::OnPanelBar(unsigned int /*ausrichtung*/) {}

// ---------------------------------------------------------------------------------------------
// Angedockte Fenster

void* KvFrameFenster::RecalcDockBereich(void* hdwp, RECT* r) {
    if (!r) return hdwp;
    KvRect R(*r);
    // Entries are served in docking order, so an earlier window spans the whole edge and later
    // ones fit into the remainder.
    for (_LISTPOS* pos = m_DockManager.GetStartPosition(); pos;) {
        AndockFenster* eintrag = m_DockManager.GetNextEintrag(pos);
        if (!eintrag) continue;
        KvRect D, B;
        TeileStreifen(*eintrag, R, D, B, 0);
        // The result is stored, so a strip squeezed by a small frame keeps that smaller size when
        // the frame grows again.
        eintrag->m_DockRect = D;
        eintrag->m_RahmenRect = B;
        if (KvRahmen* leiste = eintrag->m_pRahmen)
            hdwp =
                leiste->DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, &B, SWP_NOZORDER | SWP_NOACTIVATE);
        CFenster* fenster = eintrag->m_pFenster;
        // A top strip squeezed to height 0 moves only its bar; the window itself keeps its last
        // position.
        if (!fenster || (eintrag->m_nSeite == 3 && D.bottom == 0)) continue;
        unsigned int merkmale = SWP_NOZORDER | SWP_NOACTIVATE;
        if (eintrag->m_nSeite == 2) merkmale |= SWP_FRAMECHANGED;
        hdwp = fenster->DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, &D, merkmale);
        fenster->InvalidateRect(nullptr, TRUE);
    }
    *r = R;
    return hdwp;
}

// Wie RecalcDockBereich, aber ohne etwas zu bewegen, und jeder Streifen nimmt ein Pixel mehr.
void KvFrameFenster::CalcDockBereich(RECT* r) {
    if (!r || !m_DockManager.IsDocking() || m_bSeitenAnsicht) return;
    KvRect R(*r);
    for (_LISTPOS* pos = m_DockManager.GetStartPosition(); pos;) {
        if (AndockFenster* eintrag = m_DockManager.GetNextEintrag(pos)) {
            KvRect D, B;
            // D and B are thrown away, so the entries keep their sizes. Two left strips of 200
            // with bars of 5 move R.left to 412 here, against 410 in the real layout.
            TeileStreifen(*eintrag, R, D, B, 1);
        }
    }
    *r = R;
}

bool KvFrameFenster::LoeseDockFenster(CFenster* fenster, Loesen art) {
    // False means that nothing was changed: the window has no dock manager or is not docked in
    // this frame.
    if (!fenster || !fenster->GetDockManager() || m_DockManager.GetAnzahlDocks() == 0 ||
        !m_DockManager.GetEintrag(fenster))
        return false;
    // Done before the window is touched, because it may no longer exist after the switch; from
    // there on the pointer serves just to find the entry.
    fenster->GetDockManager()->SetDockStatus(false);
    switch (art) {
    case Loesen::Ab: {
        long long stil = fenster->GetWindowLongPtrW(GWL_STYLE);
        // The child style has to be removed before SetParent(nullptr), since a window without a
        // parent must be a top-level one.
        stil = (stil & ~static_cast<long long>(WS_POPUP | WS_CHILD)) | WS_OVERLAPPEDWINDOW;
        fenster->SetWindowLongPtrW(GWL_STYLE, stil);
        fenster->SetParent(nullptr);
        fenster->ShowWindow(SW_SHOW);
        fenster->MoveWindow(0, 0, 300, 400, TRUE);
        break;
    }
    case Loesen::Entferne:
        // The window is hidden but stays a child of the frame; its object is left alone.
        fenster->ShowWindow(SW_HIDE);
        break;
    case Loesen::Zerstoere:
        fenster->DestroyWindow();
        break;
    }
    // Der Eintrag kann beim Zerstören des Fensters schon gegangen sein.
    if (AndockFenster* eintrag = m_DockManager.GetEintrag(fenster)) GibLeisteFrei(*eintrag);
    m_DockManager.DeleteEintrag(fenster);
    // With the last strip gone, RecalcLayout and CalcDockBereich skip the docking step.
    if (m_DockManager.GetAnzahlDocks() == 0) m_DockManager.SetDockStatus(false);
    RecalcLayoutSize(nullptr);
    return true;
}

// Der Streifen beginnt 200 breit (links, rechts) oder 100 hoch (oben, unten), die Leiste 5 dick; die
// Lagen setzt das Layout am Ende.
bool KvFrameFenster::DockeFensterAn(CFenster* fenster, unsigned long seite) {
    KvDockManager* verwalter = fenster ? fenster->GetDockManager() : nullptr;
    // The window needs a dock manager of its own and must not be docked already, otherwise it
    // would get a second entry.
    if (!verwalter || verwalter->IsDocking()) return false;
    // Geschwister überdecken den Streifen nicht, wenn er kleiner wird.
    fenster->SetWindowLongPtrW(GWL_STYLE, fenster->GetWindowLongPtrW(GWL_STYLE) | WS_CLIPSIBLINGS);
    if (fenster->GetParent() != this) fenster->SetParent(m_hWnd);
    // Measured before the new entry joins the list, so C is the room that the earlier strips left.
    KvRect C = GetClientRect();
    AndockFenster* eintrag = m_DockManager.Add();
    if (!eintrag) return false;
    eintrag->m_pFenster = fenster;
    eintrag->m_pFrame = this;
    eintrag->m_nSeite = seite;

    const bool senkrecht = seite == 1 || seite == 2;
    KvRahmen* leiste = nullptr;
    if (senkrecht)
        leiste = new (std::nothrow) KvVertRahmen;
    else if (seite == 3 || seite == 4)
        leiste = new (std::nothrow) KvHorzRahmen;
    // A side other than 1 to 4 creates no bar and ends here too. The undo goes through
    // DockeFensterAb, which removes the entry but leaves the window as a visible top-level window,
    // not with its former parent.
    if (!leiste || !leiste->CreateRahmen(m_hWnd, 0)) {
        delete leiste;
        DockeFensterAb(fenster);
        return false;
    }
    // From here on the entry owns the bar, and GibLeisteFrei deletes it.
    eintrag->m_pRahmen = leiste;
    verwalter->SetDockStatus(true);
    m_DockManager.SetDockStatus(true);

    if (senkrecht) {
        eintrag->m_DockRect.right = 200;
        eintrag->m_RahmenRect.right = 5;
    } else {
        eintrag->m_DockRect.bottom = 100;
        eintrag->m_RahmenRect.bottom = 5;
    }
    KvRect D, B;
    // Gives the bar a position at once, as it is shown before the full layout runs.
    TeileStreifen(*eintrag, C, D, B, 0);
    leiste->SetWindowPos(nullptr, &B, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    leiste->SetSeite(static_cast<int>(seite));
    RecalcLayoutSize(nullptr);
    return true;
}

bool KvFrameFenster::DockeFensterAb(CFenster* fenster) {
    return LoeseDockFenster(fenster, Loesen::Ab);
}

bool KvFrameFenster::EntferneDockFenster(CFenster* fenster) {
    return LoeseDockFenster(fenster, Loesen::Entferne);
}

bool KvFrameFenster::DestroyDockFenster(CFenster* fenster) {
    return LoeseDockFenster(fenster, Loesen::Zerstoere);
}

bool KvFrameFenster::SetAndockGroesse(CFenster* fenster, long groesse) {
    if (!fenster) return false;
    AndockFenster* eintrag = m_DockManager.GetAnzahlDocks() ? m_DockManager.GetEintrag(fenster) : nullptr;
    // A window that is not docked here counts as success; false is returned just for a null
    // pointer.
    if (!eintrag) return true;
    if (eintrag->m_nSeite == 1 || eintrag->m_nSeite == 2)
        eintrag->m_DockRect.right = groesse;
    else
        eintrag->m_DockRect.bottom = groesse;
    // The layout limits the wish: in a free width of 800 with a bar of 5, a size of 5000 ends as
    // 735, and a negative one as 0.
    RecalcLayoutSize(nullptr);
    return true;
}

bool KvFrameFenster::GetAndockInfo(CFenster* fenster, AndockFenster* info) {
    if (!info) return false;
    AndockFenster* eintrag = m_DockManager.GetAnzahlDocks() ? m_DockManager.GetEintrag(fenster) : nullptr;
    // If the window is not docked, info stays as the caller filled it and the result is still
    // true, so preset it. The pointers in the copy still belong to the frame.
    if (eintrag) *info = *eintrag;
    return true;
}

int KvFrameFenster::GetAnzahlDockFenster() {
    return static_cast<int>(m_DockManager.GetAnzahlDocks());
}

// ---------------------------------------------------------------------------------------------
// Ansichten und Befehle

// Ein Zeiger, der nicht mehr in der Fensterliste steht, kann auf ein gelöschtes Objekt zeigen: er
// wird nie zurückgegeben.
CFenster* KvFrameFenster::GetAktiveAnsicht() {
    if (m_pAktiveAnsicht && KvXIstWinObjekt(m_pAktiveAnsicht)) return m_pAktiveAnsicht;
    // Without a window handle GetTopWindow would search the desktop, hence the test. The loop then
    // follows the topmost child of each level down to the innermost window.
    HWND oben = m_hWnd ? ::GetTopWindow(m_hWnd) : nullptr;
    if (oben)
        while (HWND kind = ::GetTopWindow(oben))
            oben = kind;
    CFenster* objekt = oben ? KvXFindeWinObjekt(oben) : nullptr;
    // The find is remembered for the next call; if the innermost window is not a view, the result
    // is null.
    m_pAktiveAnsicht = objekt && objekt->IsAnsicht() ? objekt : nullptr;
    return m_pAktiveAnsicht;
}

CFenster* KvFrameFenster::SetAktiveAnsicht(CFenster* ansicht) {
    CFenster* alt = GetAktiveAnsicht();
    // Passing null changes nothing and just asks for the current view.
    if (!ansicht) return alt;
    ansicht->SetFocus();
    if (ansicht != alt) {
        // Set only on a real change, so activating the same view twice does not lose the previous
        // one.
        m_pLetzteAnsicht = alt;
        m_pAktiveAnsicht = ansicht;
    }
    return alt;
}

long long KvFrameFenster::OnCommand(int id, int code, HWND steuerelement) {
    // In the preview the command is handed to the active view; its answer is not used and 0 is
    // returned.
    if (m_bSeitenAnsicht)
        if (CFenster* ansicht = GetAktiveAnsicht()) ansicht->OnCommand(id, code, steuerelement);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Kindfenster

BOOL CALLBACK KvFrameFenster::EnumChildProc(HWND hwnd, LPARAM liste) {
    auto* ziel = reinterpret_cast<KvListe<CFenster*>*>(liste);
    if (!ziel) return FALSE;
    CFenster* objekt = KvXFindeWinObjekt(hwnd);
    // Windows without an object are passed over. Returning FALSE, as when an entry cannot be
    // added, ends the enumeration early.
    if (!objekt) return TRUE;
    return ziel->AddEintrag(objekt) ? TRUE : FALSE;
}

void KvFrameFenster::GetChildListe(KvListe<CFenster*>& liste) {
    liste.ClearListe();
    // EnumChildWindows also visits the children of children, so the list holds more than the
    // direct ones.
    if (m_hWnd) ::EnumChildWindows(m_hWnd, EnumChildProc, reinterpret_cast<LPARAM>(&liste));
}

int KvFrameFenster::GetAnzahlChilds() {
    KvListe<CFenster*> liste(20);
    GetChildListe(liste);
    return static_cast<int>(liste.getAnzahlEintraege());
}

// Ein Empfänger kann beim Senden andere Fenster zerstören und ihre Objekte löschen: vor jedem
// Senden wird geprüft, dass das Objekt noch eingetragen ist.
long long KvFrameFenster::SendeAnKinder(unsigned int message, unsigned long long wParam, long long lParam,
                                        bool nurAnsichten) {
    KvListe<CFenster*> liste(20);
    GetChildListe(liste);
    // The answer is that of the last receiver, or -1 if there was none.
    long long ergebnis = -1;
    for (_LISTPOS* pos = liste.getStartPosition(); pos;) {
        CFenster* objekt = liste.getVorwaerts(pos);
        // The lookup must come first, as IsAnsicht would already access the object.
        if (!KvXIstWinObjekt(objekt) || (nurAnsichten && !objekt->IsAnsicht())) continue;
        ergebnis = ::SendMessageW(*objekt, message, wParam, lParam);
    }
    return ergebnis;
}

long long KvFrameFenster::SendMessagestoAnsichten(unsigned int message, unsigned long long wParam,
                                                  long long lParam) {
    return SendeAnKinder(message, wParam, lParam, true);
}

long long KvFrameFenster::SendMessagestoChilds(unsigned int message, unsigned long long wParam,
                                               long long lParam) {
    return SendeAnKinder(message, wParam, lParam, false);
}

void KvFrameFenster::UpdateAllChilds() {
    KvListe<CFenster*> liste(20);
    GetChildListe(liste);
    for (_LISTPOS* pos = liste.getStartPosition(); pos;) {
        CFenster* objekt = liste.getVorwaerts(pos);
        if (!KvXIstWinObjekt(objekt)) continue;
        // The list is a snapshot, and an earlier OnUpdate may have removed later entries, hence
        // the lookup in each round.
        objekt->OnUpdate();
        objekt->UpdateWindow();
    }
}

// ---------------------------------------------------------------------------------------------
// Nachrichten

long long KvFrameFenster::OnActivate(int zustand, int minimiert, HWND anderes) {
    return CFenster::OnActivate(zustand, minimiert, anderes);
}

int KvFrameFenster::RedrawWindow(unsigned int merkmale, const RECT* rect, HRGN region) {
    return CFenster::RedrawWindow(merkmale, rect, region);
}

// Das erste Kind, das nicht schließen will, hält den Rahmen offen; die übrigen werden nicht gefragt.
long long KvFrameFenster::OnClose() {
    KvListe<CFenster*> liste(20);
    GetChildListe(liste);
    for (_LISTPOS* pos = liste.getStartPosition(); pos;) {
        CFenster* objekt = liste.getVorwaerts(pos);
        // Nested windows are in the list too, so a child of an inner frame can be asked by both
        // frames.
        if (KvXIstWinObjekt(objekt) && objekt->OnClose() == 0) return 0;
    }
    return 1;
}

long long KvFrameFenster::OnEraseBkGnd(HDC hdc) {
    if (m_bSeitenAnsicht) return DefWindowProcW(WM_ERASEBKGND, reinterpret_cast<unsigned long long>(hdc), 0);
    ZeichenDC dc(hdc);
    KvRect client = PlainClient(m_hWnd);
    dc.FillRect(&client, gD.crDockingBk);
    // 1 reports the background as erased, so the system does not fill it again.
    return 1;
}

long long KvFrameFenster::OnNCActivate(int aktiv) {
    if (aktiv || m_bTitelbarInaktiv) return DefWindowProcW(WM_NCACTIVATE, aktiv, 0);
    // Reached on deactivation when m_bTitelbarInaktiv is off: 1 permits the change, but without
    // the default handling the title bar keeps its active look.
    return 1;
}
