/*
 * Runs a panel bar that carries one child window behind a gripper, either docked at an edge of a
 * frame or floating. Create links bar, child and frame; from then on SC_Proc pins the child's
 * position and OnSize sets its size. Mouse messages share one drag state, m_bTracking: a docked
 * bar moves along its line through SchiebeInZeile, a floating one through ZieheSchwebend, whose
 * timer leads to TimeOutMM and back into the frame. The bar objects share one id manager, without
 * which Create fails.
 */
#include "gantrel/window/KvBar.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvFlag.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

#include <commctrl.h>

#include <new>

namespace {

constexpr unsigned long long ERSTE_ID = 64583;
constexpr unsigned long long LETZTE_ID = 64633;
constexpr int GREIFER = 10;          // Breite des Greifers vor dem Kind
constexpr int GREIFER_RAND = 3;      // Abstand des gezeichneten Greifers vom Rand
constexpr UINT_PTR KIND_KENNUNG = 1; // Unterklasse des Kindes
constexpr UINT_PTR ANDOCK_ZEITGEBER = 60000;
constexpr UINT ANDOCK_PAUSE = 300;
// Was der Rahmen einer schwebenden Leiste an Breite und Höhe zugibt (Titelleiste, Rand).
constexpr long SCHWEBE_PLUS_BREITE = 20;
constexpr long SCHWEBE_PLUS_HOEHE = 50;

// Der Kennungsverwalter lebt, solange es ein Leistenobjekt gibt: ein Objekt, dessen Fenster nie
// entstand, darf ihn den übrigen nicht nehmen.
int g_Objekte = 0;

// Each constructor calls this once. If the allocation fails, the manager stays null and Create
// returns 0.
void MeldeAn() {
    if (g_Objekte++ == 0 && !KvBar::m_pIDManager)
        KvBar::m_pIDManager = new (std::nothrow) KvIDManager(ERSTE_ID, LETZTE_ID);
}

void MeldeAb() {
    if (--g_Objekte > 0) return;
    delete KvBar::m_pIDManager;
    KvBar::m_pIDManager = nullptr;
}

// Loaded without LR_SHARED, so the icon belongs to the bar and WM_Destroy has to destroy it. Width
// and height 0 keep the size of the resource.
HICON LadeGreifer(int nummer) {
    return static_cast<HICON>(::LoadImageW(gD.hDllModule, MAKEINTRESOURCEW(nummer), IMAGE_ICON, 0, 0, 0));
}

// 7 and 8 are the edges with a row of bars, which TimeOutMM derives from zones 1 and 2; 5 and 6
// are those with a column.
bool IstZeile(unsigned int ausrichtung) {
    return ausrichtung == 7 || ausrichtung == 8;
}

bool IstSpalte(unsigned int ausrichtung) {
    return ausrichtung == 5 || ausrichtung == 6;
}

// Ein Schritt am Greifer: links (oben) vom Greifer zieht die Maus um x, rechts davon um x - 10.
int Schritt(int x) {
    // From 2 to 9 the bar rests. x = -4 gives -4, x = 14 gives 4 and x = 10 gives 0, so nothing
    // jumps where the gripper ends.
    if (x < 2) return x;
    if (x > GREIFER - 1) return x - GREIFER;
    return 0;
}

} // namespace

KvIDManager* KvBar::m_pIDManager = nullptr;
int KvBar::m_AnzahlBars = 0;

KvBar::KvBar() {
    m_bPanelBar = true;
    MeldeAn();
}

KvBar::KvBar(KvBar& andere)
    : CFenster(andere), m_hGreiferSenkrecht(andere.m_hGreiferSenkrecht),
      m_hGreiferWaagrecht(andere.m_hGreiferWaagrecht), m_Size0(andere.m_Size0), m_pParent(andere.m_pParent),
      m_pChild(andere.m_pChild), m_bDocked(andere.m_bDocked), m_bTracking(andere.m_bTracking),
      m_bSizeSafed(andere.m_bSizeSafed), m_Size(andere.m_Size) {
    m_bPanelBar = true;
    // A copy counts as well, since its destructor calls MeldeAb; otherwise the manager could go
    // while other bars still need it.
    MeldeAn();
}

KvBar& KvBar::operator=(KvBar& andere) {
    if (&andere == this) return *this;
    CFenster::operator=(andere);
    m_hGreiferSenkrecht = andere.m_hGreiferSenkrecht;
    m_hGreiferWaagrecht = andere.m_hGreiferWaagrecht;
    m_Size0 = andere.m_Size0;
    m_pParent = andere.m_pParent;
    m_pChild = andere.m_pChild;
    m_bDocked = andere.m_bDocked;
    m_bTracking = andere.m_bTracking;
    m_bSizeSafed = andere.m_bSizeSafed;
    m_Size = andere.m_Size;
    return *this;
}

// Eine Leiste, deren Objekt vor dem Fenster geht, nimmt ihr Fenster mit: sonst blieben Unterklasse
// des Kindes und Satz beim Rahmen mit einem gelöschten Objekt zurück. Kopien sind nur Aliase.
KvBar::~KvBar() {
    if (!IsAttached() && m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    // Comes after DestroyWindow, because WM_Destroy still returns the id to the manager that
    // MeldeAb may delete.
    MeldeAb();
}

int KvBar::Create(CFenster* rahmen, int x, int y, int breite, int hoehe, CFenster* kind) {
    if (!m_pIDManager || !rahmen || !kind || !rahmen->IsFrame() || m_hWnd) return 0;
    const long long id = m_pIDManager->GetId();
    if (id < 0) return 0;
    m_bPanelBar = true;
    if (!CFenster::Create(L"KvBar", WS_EX_TOPMOST, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x, y, breite + GREIFER,
                          hoehe, *rahmen, reinterpret_cast<HMENU>(id))) {
        // The id is drawn before the window exists, as it becomes its control id; without this a
        // failed window would use it up.
        m_pIDManager->LoescheId(static_cast<unsigned long long>(id));
        return 0;
    }
    m_hGreiferWaagrecht = LadeGreifer(119);
    m_hGreiferSenkrecht = LadeGreifer(122);
    m_Size = KvSize(breite + GREIFER, hoehe);
    // Das Rahmenmerkmal setzt nur der Konstruktor von KvFrameFenster.
    m_pParent = static_cast<KvFrameFenster*>(rahmen);
    m_pChild = kind;
    ::SetParent(*kind, m_hWnd);
    // Has to be true before the child is subclassed and moved: SC_Proc reads it and would
    // otherwise put the child at 0, 0 over the gripper.
    m_bDocked = true;
    ::SetWindowSubclass(*kind, SC_Proc, KIND_KENNUNG, reinterpret_cast<DWORD_PTR>(this));
    ::SetWindowPos(*kind, nullptr, GREIFER, 0, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    ++m_AnzahlBars;
    return 1;
}

// Reads the id from the window itself, so it must run while the handle is valid. The status check
// keeps an id that is no longer taken from being freed again.
void KvBar::GibKennungZurueck() {
    const int id = m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
    if (m_pIDManager && id > 0 && m_pIDManager->GetIdStatus(static_cast<unsigned long long>(id)))
        m_pIDManager->LoescheId(static_cast<unsigned long long>(id));
}

// Ein Satz beim Rahmen, der noch auf diese Leiste zeigt, geht mit ihrem Fenster: das Layout des Rahmens
// setzte sonst ein totes Fenster und scheiterte im Ganzen.
void KvBar::WM_Destroy() {
    // The bar owns neither child nor frame; either may be gone already, so both pointers are
    // checked before use.
    if (m_pChild && KvXIstWinObjekt(m_pChild) && ::IsWindow(*m_pChild))
        ::RemoveWindowSubclass(*m_pChild, SC_Proc, KIND_KENNUNG);
    if (m_pParent && KvXIstWinObjekt(m_pParent)) m_pParent->VergissPanelBar(this);
    if (m_hGreiferSenkrecht) ::DestroyIcon(m_hGreiferSenkrecht);
    if (m_hGreiferWaagrecht) ::DestroyIcon(m_hGreiferWaagrecht);
    m_hGreiferSenkrecht = m_hGreiferWaagrecht = nullptr;
    GibKennungZurueck();
    if (m_AnzahlBars > 0) --m_AnzahlBars;
    m_bDocked = m_bTracking = false;
    CFenster::WM_Destroy();
}

void KvBar::SafeSize() {
    m_Size0 = m_Size;
    m_bSizeSafed = true;
}

// Works once per SafeSize; a further call changes nothing. Only m_Size is set, the window is not
// resized.
void KvBar::RestoreSize() {
    if (!m_bSizeSafed) return;
    m_Size = m_Size0;
    m_bSizeSafed = false;
}

bool KvBar::KindSenkrecht() const {
    return m_pChild && (::GetWindowLongPtrW(*m_pChild, GWL_STYLE) & CCS_VERT);
}

// ---------------------------------------------------------------------------------------------
// Kind und Zeichnen

// Angedockt sitzt das Kind hinter dem Greifer, schwebend oben links; wohin es sonst wollte, zählt nicht.
LRESULT CALLBACK KvBar::SC_Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                DWORD_PTR daten) {
    auto* bar = reinterpret_cast<KvBar*>(daten);
    switch (message) {
    case WM_WINDOWPOSCHANGING: {
        ::DefSubclassProc(hwnd, message, wParam, lParam);
        // The control handles the message first, because it may enter a position of its own and
        // would overwrite x and y set earlier. Docked, a horizontal child gets 10, 0 and a
        // vertical one 0, 10; floating gives 0, 0. The size in wp stays as it is.
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        if (!wp || !bar) return 0;
        const bool senkrecht = (::GetWindowLongPtrW(hwnd, GWL_STYLE) & CCS_VERT) != 0;
        wp->x = bar->m_bDocked && !senkrecht ? GREIFER : 0;
        wp->y = bar->m_bDocked && senkrecht ? GREIFER : 0;
        return 0;
    }
    // Covers a child destroyed before its bar; otherwise KvBar::WM_Destroy has already removed the
    // subclass.
    case WM_DESTROY:
        ::RemoveWindowSubclass(hwnd, SC_Proc, kennung);
        break;
    default:
        break;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

long long KvBar::OnSize(unsigned long long art, SIZE* groesse) {
    if (m_pChild && groesse) {
        // The gripper takes its 10 pixels from the length: a bar of 210 by 28 leaves the child 200
        // by 28, an upright one of 28 by 210 leaves 28 by 200.
        const bool senkrecht = KindSenkrecht();
        ::SetWindowPos(*m_pChild, nullptr, 0, 0, senkrecht ? groesse->cx : groesse->cx - GREIFER,
                       senkrecht ? groesse->cy - GREIFER : groesse->cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return CFenster::OnSize(art, groesse);
}

long long KvBar::OnEraseBkGnd(HDC /*hdc*/) {
    return 1;
}

long long KvBar::WM_Paint(HWND /*hwnd*/) {
    PaintDC paint(m_hWnd);
    MemZeichenDC dc(&paint, m_hWnd);
    const KvRect client = CFenster::GetClientRect();
    dc.FillRect(&client, gD.crBarBk);
    // With a client area of 210 by 28 the gripper is drawn at 3, 3, 4 wide and 22 high, inside the
    // strip the child leaves free.
    if (m_bDocked && m_pChild) {
        if (KindSenkrecht())
            dc.DrawIconEx(GREIFER_RAND, GREIFER_RAND, m_hGreiferSenkrecht, client.Breite() - 2 * GREIFER_RAND, 4,
                          0, nullptr, DI_NORMAL);
        else
            dc.DrawIconEx(GREIFER_RAND, GREIFER_RAND, m_hGreiferWaagrecht, 4, client.Hoehe() - 2 * GREIFER_RAND,
                          0, nullptr, DI_NORMAL);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Schieben in der Zeile

unsigned int KvBar::Ausrichtung() const {
    // 0xFFFFFFFF is neither row nor column, so AufGreifer reports no hit and SchiebeInZeile moves
    // nothing.
    if (!m_pParent || !KvXIstWinObjekt(m_pParent)) return 0xFFFFFFFF;
    return m_pParent->GetPanelBarAusrichtung(const_cast<KvBar*>(this));
}

bool KvBar::AufGreifer(unsigned int ausrichtung, int x, int y) const {
    return (IstZeile(ausrichtung) && x <= GREIFER) || (IstSpalte(ausrichtung) && y <= GREIFER);
}

long long KvBar::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!pt || !m_bDocked || !m_pParent || !KvXIstWinObjekt(m_pParent)) return 0;
    if (!AufGreifer(Ausrichtung(), pt->x, pt->y)) return 0;
    SetCapture();
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    m_bTracking = true;
    BringWindowToTop();
    return 0;
}

// Without a drag the capture is left alone, as it may not be this bar's. Stopping the timer keeps
// a dropped bar from docking afterwards.
void KvBar::BeendeZug() {
    if (!m_bTracking) return;
    ReleaseCapture();
    m_bTracking = false;
    KillTimer(ANDOCK_ZEITGEBER);
}

long long KvBar::OnLButtonUp(unsigned long long /*tasten*/, POINT* /*pt*/) {
    BeendeZug();
    return 0;
}

long long KvBar::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    if (!m_pParent || !KvXIstWinObjekt(m_pParent)) return 0;
    if (!m_bDocked) {
        if (m_bTracking) ZieheSchwebend(x, y);
        return 0;
    }
    const unsigned int ausrichtung = Ausrichtung();
    if (AufGreifer(ausrichtung, x, y)) ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    if (m_bTracking) SchiebeInZeile(ausrichtung, x, y);
    return 0;
}

void KvBar::SchiebeInZeile(unsigned int ausrichtung, int x, int y) {
    PB* satz = m_pParent->GetPanelBar(this);
    if (!satz) return;
    const KvRect fenster = GetWindowRect();
    KvPoint ecke(fenster.left, fenster.top);
    m_pParent->ScreenToClient(&ecke);
    const long breite = fenster.Breite(), hoehe = fenster.Hoehe();
    bool fertig = false;
    if (IstZeile(ausrichtung)) {
        RECT client{};
        ::GetClientRect(*m_pParent, &client);
        long neu = ecke.x + Schritt(x);
        if (neu < 0) neu = 0;
        // In a frame 800 wide a bar of 210 stops at 590. A bar wider than the frame stays at 0
        // instead of getting a negative place.
        if (neu > client.right - breite) neu = breite > client.right ? 0 : client.right - breite;
        // The frame's entry is shifted with its own width, not the window's, and before
        // RecalcPanelBarLine works on the line.
        const long satzBreite = satz->rect.Breite();
        satz->rect.left = neu;
        satz->rect.right = neu + satzBreite;
        MoveWindow(neu, ecke.y, breite, hoehe, TRUE);
        fertig = m_pParent->RecalcPanelBarLine(this, neu, y, ausrichtung);
    } else if (IstSpalte(ausrichtung)) {
        KvRect frei;
        ::GetClientRect(*m_pParent, &frei);
        m_pParent->CalcSize(&frei);
        long neu = ecke.y + Schritt(y);
        if (neu < frei.top) neu = frei.top;
        if (neu > frei.top + frei.bottom - hoehe)
            neu = hoehe < frei.bottom - frei.top ? frei.top + frei.bottom - hoehe : frei.top;
        const long satzHoehe = satz->rect.Hoehe();
        satz->rect.top = neu;
        satz->rect.bottom = neu + satzHoehe;
        SetWindowPos(HWND_BOTTOM, ecke.x, neu, breite, hoehe, SWP_NOACTIVATE);
        fertig = m_pParent->RecalcPanelBarLine(this, x, neu, ausrichtung);
    }
    if (fertig) {
        m_bTracking = false;
        ReleaseCapture();
    }
}

// ---------------------------------------------------------------------------------------------
// Schwebend ziehen und wieder andocken

long long KvBar::OnNCLButtonDown(unsigned long long trefferCode, KvPoint pt) {
    // For the title bar the base class is left out: the system's own move loop would take the
    // mouse moves that OnMouseMove needs.
    if (trefferCode != HTCAPTION) return CFenster::OnNCLButtonDown(trefferCode, pt);
    BringWindowToTop();
    SetCapture();
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    m_bTracking = true;
    return 0;
}

long long KvBar::OnNCLButtonUp(unsigned long long trefferCode, KvPoint pt) {
    BeendeZug();
    return CFenster::OnNCLButtonUp(trefferCode, pt);
}

void KvBar::ZieheSchwebend(int x, int y) {
    const KvRect fenster = GetWindowRect();
    // x and y are client coordinates, so the shift brings the client corner under the cursor. A
    // window at 300, 200 with the mouse at 5, -12 goes to 305, 188; a cursor at rest then reads 0,
    // 0 and the bar stays put.
    SetWindowPos(nullptr, fenster.left + x, fenster.top + y, fenster.Breite(), fenster.Hoehe(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // Each move inside a zone starts the 300 ms anew, so the bar docks once the mouse rests there.
    if (m_pParent->HitTest(KvPoint(cursor)) != 0)
        SetTimer(ANDOCK_ZEITGEBER, ANDOCK_PAUSE, TimeOutDocking);
    else
        KillTimer(ANDOCK_ZEITGEBER);
}

void CALLBACK KvBar::TimeOutDocking(HWND hwnd, UINT /*message*/, UINT_PTR /*zeitgeber*/, DWORD /*zeit*/) {
    CFenster* objekt = KvXFindeWinObjekt(hwnd);
    if (objekt && objekt->IsPanelBar()) static_cast<KvBar*>(objekt)->TimeOutMM();
}

void KvBar::TimeOutMM() {
    // KillTimer does not remove a WM_TIMER already queued, so one may still arrive after the drag
    // has ended.
    if (!m_bTracking) return;
    KillTimer(ANDOCK_ZEITGEBER);
    if (m_pParent && KvXIstWinObjekt(m_pParent)) {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        // Indexed by zone: 1 and 2 become the rows 7 and 8, 3 and 4 the columns 5 and 6.
        static const unsigned int kanten[] = {0, 7, 8, 5, 6};
        const unsigned long zone = m_pParent->HitTest(KvPoint(cursor));
        if (zone >= 1 && zone <= 4) {
            // WS_CHILD has to be set before SetParent, which does not change the style itself.
            SetWindowLongPtrW(GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
            ::SetParent(m_hWnd, *m_pParent);
            m_Size = KvSize(m_Size.cx - SCHWEBE_PLUS_BREITE, m_Size.cy - SCHWEBE_PLUS_HOEHE);
            m_bDocked = true;
            if (m_pChild) {
                const bool zeile = zone <= 2;
                ::SetWindowPos(*m_pChild, nullptr, zeile ? GREIFER : 0, zeile ? 0 : GREIFER, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
            }
            m_pParent->AddPanelBar(this, m_Size, kanten[zone]);
        }
    }
    // The drag ends here even if the cursor has left the zones; the bar then stays floating.
    ReleaseCapture();
    m_bTracking = false;
}
