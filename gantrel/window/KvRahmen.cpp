/*
 * Lets the user resize or fold a docked strip through a thin bar beside it. A button press finds
 * the dock entry that points to the bar, copies its strip rectangle and then either folds the
 * strip or starts a captured drag. Mouse moves shift only the bar; the release turns its final
 * position into the strip's new size and asks the frame for a new layout. Strip rectangles hold x,
 * y, width and height, while LageImEltern yields four edges, so the two must not be mixed. The
 * control ids come from one pool shared by the bar objects.
 */
#include "gantrel/window/KvRahmen.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvFlag.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvDockManager.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

#include <algorithm>
#include <new>

namespace {

constexpr unsigned long long kErsteKennung = 65135;
constexpr unsigned long long kLetzteKennung = 65535;

// Dicke der Leiste und Länge ihres Pfeils.
constexpr long kDicke = 5;
constexpr long kPfeil = 32;

// Was ein Zug der Mitte lässt: oben/unten 30 Pixel, links/rechts 80.
constexpr long kRestHoehe = 30;
constexpr long kRestBreite = 80;

// Der Kennungsbereich lebt, solange es Leistenobjekte gibt: ein Objekt, das sein Fenster erst noch
// anlegen will, darf ihn nicht mit dem letzten Fenster verlieren.
KvIDManager* g_Kennungen = nullptr;
long long g_Objekte = 0;

} // namespace

// ---------------------------------------------------------------------------------------------
// KvRahmen

KvRahmen::KvRahmen() {
    m_bRahmen = true;
    // If this allocation fails the pool stays null, HatKennungen reports false and CreateRahmen
    // refuses to build a window.
    if (!g_Kennungen) g_Kennungen = new (std::nothrow) KvIDManager(kErsteKennung, kLetzteKennung);
    ++g_Objekte;
}

KvRahmen::~KvRahmen() {
    // The id must go back before the count drops, because the last object deletes the pool it
    // belongs to.
    GibKennungFrei();
    if (--g_Objekte == 0) {
        delete g_Kennungen;
        g_Kennungen = nullptr;
    }
}

bool KvRahmen::HatKennungen() {
    return g_Kennungen != nullptr;
}

// Returns an id still held first, so one object never keeps two. Without a pool the result is the
// -1 left by GibKennungFrei.
long long KvRahmen::NimmKennung() {
    GibKennungFrei();
    if (g_Kennungen) m_nKennung = g_Kennungen->GetId();
    return m_nKennung;
}

void KvRahmen::GibKennungFrei() {
    // Calling this twice does no harm: OnDestroy and the destructor both do it, and the second
    // call finds -1 and leaves the pool alone.
    if (m_nKennung >= 0 && g_Kennungen && g_Kennungen->GetIdStatus(m_nKennung))
        g_Kennungen->LoescheId(m_nKennung);
    m_nKennung = -1;
}

long long KvRahmen::OnMouseMove(unsigned long long, short, short) {
    return 0;
}

// Nichts zu zeichnen, aber das Fenster muss gültig werden, sonst kommt WM_PAINT immer wieder.
long long KvRahmen::WM_Paint(HWND) {
    PaintDC dc(m_hWnd);
    return 0;
}

bool KvRahmen::CreateRahmen(HWND, int) {
    return false;
}

// ---------------------------------------------------------------------------------------------
// KvDockRahmen

KvDockRahmen::KvDockRahmen(bool senkrecht, const wchar_t* klasse, const int (&icons)[4])
    : m_bSenkrecht(senkrecht), m_Klasse(klasse), m_IconIds{icons[0], icons[1], icons[2], icons[3]} {}

KvDockRahmen::~KvDockRahmen() {
    // Only the bar's own capture is released; another window may be holding the mouse.
    if (m_hWnd && CFenster::GetCapture() == m_hWnd) CFenster::ReleaseCapture();
    m_bTracking = false;
    GibIconsFrei();
}

KvVertRahmen::KvVertRahmen() : KvDockRahmen(true, L"KvVertRahmen", {108, 107, 111, 112}) {}

KvHorzRahmen::KvHorzRahmen() : KvDockRahmen(false, L"KvHorzRahmen", {109, 110, 114, 113}) {}

bool KvDockRahmen::CreateRahmen(HWND parent, int) {
    if (!HatKennungen() || !parent || !KvXFindeWinObjekt(parent) || m_hWnd) return false;
    // A child window receives its id through the menu argument of Create, so the id has to be
    // taken first and handed back if Create fails.
    const long long kennung = NimmKennung();
    if (kennung < 0) return false;
    if (!Create(m_Klasse, 0, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                reinterpret_cast<HMENU>(kennung))) {
        GibKennungFrei();
        return false;
    }
    // Das Zerstören eines früheren Fensters hat das Merkmal gelöscht.
    m_bRahmen = true;
    const SIZE groesse = IconGroesse();
    HICON* ziele[4] = {&m_hIconA, &m_hIconB, &m_hIconHotA, &m_hIconHotB};
    // The targets stand in the same order as the ids given to the constructor: A, B, highlighted
    // A, highlighted B. The icons are loaded without LR_SHARED, so this object owns them and
    // GibIconsFrei must destroy them.
    for (int i = 0; i < 4; ++i)
        *ziele[i] = static_cast<HICON>(::LoadImageW(gD.hDllModule, MAKEINTRESOURCEW(m_IconIds[i]), IMAGE_ICON,
                                                    groesse.cx, groesse.cy, LR_DEFAULTCOLOR));
    return true;
}

void KvDockRahmen::GibIconsFrei() {
    for (HICON* icon : {&m_hIconA, &m_hIconB, &m_hIconHotA, &m_hIconHotB}) {
        if (*icon) ::DestroyIcon(*icon);
        *icon = nullptr;
    }
}

void KvDockRahmen::OnDestroy() {
    GibKennungFrei();
    if (CFenster::GetCapture() == m_hWnd) CFenster::ReleaseCapture();
    m_bTracking = false;
    GibIconsFrei();
}

SIZE KvDockRahmen::IconGroesse() const {
    return m_bSenkrecht ? SIZE{kDicke, kPfeil} : SIZE{kPfeil, kDicke};
}

// Offen zeigt der Pfeil zur Außenkante (links, rechts, oben, unten), zu zeigt er zurück zur Mitte.
HICON KvDockRahmen::Icon(bool hervorgehoben) {
    // The comparison flips the direction once the strip is folded. Side 1 shows A while open and B
    // while folded; side 2 shows B while open and A while folded.
    const bool zeigtA = (m_nSeite == 1 || m_nSeite == 4) != IstZu();
    if (hervorgehoben) return zeigtA ? m_hIconHotA : m_hIconHotB;
    return zeigtA ? m_hIconA : m_hIconB;
}

// The result is the side number itself: a vertical bar gives 1 or 2, a horizontal one 3 or 4, and
// 0 means the arrow was missed. It relies on the rectangle stored by the last WM_Paint.
unsigned long KvDockRahmen::HitTest(KvPoint pt) {
    const unsigned long erste = m_bSenkrecht ? 1 : 3;
    if (m_IconRect1.PtInRect(&pt)) return erste;
    if (m_IconRect2.PtInRect(&pt)) return erste + 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Zeichnen und Hervorheben

long long KvDockRahmen::WM_Paint(HWND) {
    // Built before the exit for an unset side, so the window is validated even when no arrow is
    // drawn.
    PaintDC paint(m_hWnd);
    const KvRect client = CFenster::GetClientRect();
    MemZeichenDC dc(&paint, client);
    dc.Draw3DRect(&client, gD.crSizeBarLight, gD.crSizeBarDark);
    if (m_nSeite < 1 || m_nSeite > 4) return 0;
    const SIZE groesse = IconGroesse();
    const long x = m_bSenkrecht ? 0 : client.Breite() / 2 - kPfeil / 2;
    const long y = m_bSenkrecht ? client.Hoehe() / 2 - kPfeil / 2 : 0;
    // Kept for HitTest and for the highlight in OnMouseMove. A vertical bar 600 pixels high puts
    // the arrow at y = 300 - 16 = 284, so the rectangle is 0, 284, 5, 316.
    IconRect() = KvRect(x, y, x + groesse.cx, y + groesse.cy);
    dc.DrawIconEx(x, y, Icon(Hot()), groesse.cx, groesse.cy, 0, nullptr, DI_IMAGE);
    return 0;
}

void KvDockRahmen::ZeichneNeu() {
    RedrawWindow(RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME, nullptr,
                 nullptr);
}

long long KvDockRahmen::OnMouseLeave() {
    m_bHot1 = m_bHot2 = false;
    ZeichneNeu();
    return 0;
}

long long KvDockRahmen::OnMouseMove(unsigned long long, short x, short y) {
    if (m_bTracking) {
        // The coordinate is relative to the bar, which moves along with the drag, so it is the
        // distance still to go and not the distance since the press. The first move counts as 0,
        // so a mere click does not shift the bar.
        const long versatz = m_bSenkrecht ? x : y;
        Ziehe(m_bErsteBewegung ? 0 : versatz);
        m_bErsteBewegung = false;
        return 0;
    }
    if (HitTest(KvPoint(x, y))) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        // Without this request no leave message would arrive and the arrow would stay highlighted
        // after the mouse has gone.
        TrackMouseEvent(TME_LEAVE, 0);
        // The highlighted arrow is drawn once on entry; further moves over it find the mark set
        // and draw nothing.
        if (!Hot()) {
            ClientDC dc(m_hWnd);
            const KvRect& platz = IconRect();
            dc.DrawIconEx(platz.left, platz.top, Icon(true), platz.Breite(), platz.Hoehe(), 0, nullptr,
                          DI_IMAGE);
            Hot() = true;
        }
    } else if (m_bHot1 || m_bHot2) {
        m_bHot1 = m_bHot2 = false;
        ZeichneNeu();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Klicken, Ziehen, Loslassen

AndockFenster* KvDockRahmen::Eintrag() {
    CFenster* parent = GetParent();
    KvDockManager* verwalter = parent ? parent->GetDockManager() : nullptr;
    if (!verwalter) return nullptr;
    for (_LISTPOS* pos = verwalter->GetStartPosition(); pos;) {
        AndockFenster* eintrag = verwalter->GetNextEintrag(pos);
        if (eintrag && eintrag->m_pRahmen == this) return eintrag;
    }
    return nullptr;
}

KvRect KvDockRahmen::LageImEltern() {
    // Window rectangles are in screen coordinates, but MoveWindow and the strip rectangles use the
    // parent's client area. Passing 2 points converts both corners of the rectangle.
    KvRect r = GetWindowRect();
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Nur die Leiste bewegt sich; Streifen und Mitte folgen beim Loslassen.
void KvDockRahmen::SetzeLage(long pos) {
    const KvRect q = LageImEltern();
    if (m_bSenkrecht)
        MoveWindow(pos, q.top, q.Breite(), q.Hoehe(), TRUE);
    else
        MoveWindow(q.left, pos, q.Breite(), q.Hoehe(), TRUE);
}

// Zuklappen legt die Leiste an die Außenkante des Streifens, Aufklappen um die gemerkte Größe nach
// innen; die neue Größe folgt beim Loslassen aus der Lage der Leiste.
void KvDockRahmen::KlappeUm(const KvRect& d) {
    const bool zu = !IstZu();
    // Saved only when folding, since the strip has size 0 by the time it is unfolded.
    if (zu) m_SaveRect = d;
    long pos = 0;
    switch (m_nSeite) {
    case 1:
        pos = zu ? d.left : d.left + m_SaveRect.right;
        break;
    case 2:
        // A strip at x 600 with width 200 folds to 795. Unfolding gives 800 - 200 - 5 = 595, so
        // the bar ends at 600, where the strip begins again.
        pos = zu ? d.left + d.right - kDicke : d.left + d.right - m_SaveRect.right - kDicke;
        break;
    case 3:
        pos = zu ? d.top : d.top + m_SaveRect.bottom;
        break;
    default:
        pos = zu ? d.top + d.bottom - kDicke : d.top + d.bottom - m_SaveRect.bottom - kDicke;
        break;
    }
    Zu() = zu;
    SetzeLage(pos);
}

// Die Leiste bleibt zwischen der Außenkante des Streifens (dort ist er zu) und der Grenze, die der
// Mitte ihren Rest lässt.
void KvDockRahmen::Ziehe(long versatz) {
    const KvRect& f = m_FrameRect;
    const KvRect& d = m_DockRect;
    const KvRect q = LageImEltern();
    long von = 0, bis = 0, zu = 0, jetzt = 0;
    switch (m_nSeite) {
    case 1:
        // On the left and top the folded position is the lower limit; on the right and bottom it
        // is the upper one, less the thickness of the bar.
        zu = von = d.left;
        bis = f.left + f.right - kRestBreite;
        jetzt = q.left;
        break;
    case 2:
        von = f.left + kRestBreite;
        zu = bis = d.left + d.right - kDicke;
        jetzt = q.left;
        break;
    case 3:
        zu = von = d.top;
        bis = f.top + f.bottom - kRestHoehe;
        jetzt = q.top;
        break;
    default:
        von = f.top + kRestHoehe - 1;
        zu = bis = d.top + d.bottom - kDicke;
        jetzt = q.top;
        break;
    }
    // std::clamp needs a lower limit no greater than the upper one. In a frame too small for the
    // remainder, the max keeps that true and pins the bar to von.
    const long neu = std::clamp(jetzt + versatz, von, std::max(von, bis));
    Zu() = neu == zu;
    SetzeLage(neu);
}

long long KvDockRahmen::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    AndockFenster* eintrag = pt ? Eintrag() : nullptr;
    if (!eintrag) return 0;
    // A copy, because KlappeUm and Ziehe need the strip as it was at the press, while OnLButtonUp
    // writes to the entry itself.
    m_DockRect = eintrag->m_DockRect;
    if (HitTest(KvPoint(pt->x, pt->y))) {
        m_bTracking = m_bErsteBewegung = false;
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        KlappeUm(m_DockRect);
        // A click on the arrow takes no capture and is finished here: the release code reads the
        // bar's new position and triggers the layout.
        return OnLButtonUp(tasten, pt);
    }
    // Raised so that neighbouring windows do not cover the bar while it moves across them; the
    // release puts it back at the bottom.
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_bTracking = m_bErsteBewegung = true;
    SetCapture();
    {
        ClientDC dc(m_hWnd);
        const KvRect client = CFenster::GetClientRect();
        dc.FillRect(&client, gD.crSizeBarDrag);
    }
    // GetParent cannot be null here, because Eintrag found its entry through the same parent.
    m_FrameRect = GetParent()->CFenster::GetClientRect();
    return 0;
}

// Die neue Größe folgt genau aus der Lage der Leiste: ein Klick ohne Bewegung ändert nichts,
// Zuklappen gibt 0, Aufklappen die gemerkte Größe.
long long KvDockRahmen::OnLButtonUp(unsigned long long, POINT*) {
    if (CFenster::GetCapture() == m_hWnd) CFenster::ReleaseCapture();
    // Shared by both exits, so drag state and window order are restored even when the dock manager
    // is gone.
    auto ende = [this] {
        m_bTracking = false;
        SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    CFenster* parent = GetParent();
    if (!parent || !parent->GetDockManager()) {
        ende();
        return 1;
    }
    if (AndockFenster* eintrag = Eintrag()) {
        const KvRect p = LageImEltern();
        KvRect& d = eintrag->m_DockRect;
        switch (m_nSeite) {
        case 1:
            d.right = p.left - d.left;
            break;
        case 2:
            // The strip's outer edge stays fixed. With x 600 and width 200 that edge is 800; a bar
            // whose right edge is at 650 leaves a width of 150. x itself is not changed here.
            d.right = d.left + d.right - p.right;
            break;
        case 3:
            d.bottom = p.top - d.top;
            break;
        case 4:
            d.bottom = d.top + d.bottom - p.bottom;
            break;
        default:
            break;
        }
        // The cast is valid only for a real frame, hence the IsFrame check before it.
        CFenster* oben = GetFrameParent();
        if (oben && oben->IsFrame()) static_cast<KvFrameFenster*>(oben)->RecalcLayoutSize(nullptr);
    }
    ende();
    m_bHot1 = m_bHot2 = false;
    ZeichneNeu();
    return 0;
}
