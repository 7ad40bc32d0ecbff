/*
 * Wraps a Windows scroll bar control: Create or AttachWnd binds a window, after which the
 * remaining calls go straight to the system functions or messages for m_hWnd. Beyond its base
 * class the object holds only m_nTyp, the orientation, which is read from the window style on
 * attaching and from the requested style on creation. Results come back as the system returns
 * them, so failures are for the caller to notice.
 */
#include "gantrel/window/KvScrollBar.h"

#include "gantrel/window/KvSteuerelement.h"

KvScrollBar::KvScrollBar() = default;

KvScrollBar::KvScrollBar(KvScrollBar& anderes) : CFenster(anderes), m_nTyp(anderes.m_nTyp) {}

KvScrollBar& KvScrollBar::operator=(KvScrollBar& anderes) {
    CFenster::operator=(anderes);
    // The orientation belongs to a window, so it is taken over only if both objects hold the same
    // handle after the base assignment.
    if (m_hWnd == anderes.m_hWnd) m_nTyp = anderes.m_nTyp;
    return *this;
}

KvScrollBar& KvScrollBar::operator=(HWND hwnd) {
    AttachWnd(hwnd);
    return *this;
}

KvScrollBar::~KvScrollBar() = default;

// Die Lage folgt dem angehängten Balken, auch zurück auf waagrecht; scheitert das Anhängen, bleibt
// alles, wie es war.
bool KvScrollBar::AttachWnd(HWND hwnd) {
    if (!CFenster::AttachWnd(hwnd)) return false;
    // The caller passes only a handle, so the window's own style has to tell the orientation.
    m_nTyp = (::GetWindowLongPtrW(hwnd, GWL_STYLE) & SBS_VERT) ? 1 : 0;
    return true;
}

int KvScrollBar::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                        HWND parent, unsigned long long id) {
    if (!KvXErzeugeSteuerelement(*this, L"ScrollBar", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent,
                                 id))
        return 0;
    if (stil & SBS_VERT) m_nTyp = 1;
    return 1;
}

int KvScrollBar::Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
                        unsigned long long id) {
    if (platz.left == 0 && platz.top == 0 && platz.right == 0 && platz.bottom == 0)
        return Create(stil, exStil, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, id);
    return Create(stil, exStil, platz.left, platz.top, platz.right, platz.bottom, parent, id);
}

int KvScrollBar::GetScrollInfo(SCROLLINFO* info) {
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}
int KvScrollBar::SetScrollInfo(SCROLLINFO* info, int neuZeichnen) {
    return ::SetScrollInfo(m_hWnd, SB_CTL, info, neuZeichnen);
}
int KvScrollBar::GetScrollPos() {
    return ::GetScrollPos(m_hWnd, SB_CTL);
}
int KvScrollBar::SetScrollPos(int position, int neuZeichnen) {
    return ::SetScrollPos(m_hWnd, SB_CTL, position, neuZeichnen);
}
int KvScrollBar::GetScrollRange(int* min, int* max) {
    return ::GetScrollRange(m_hWnd, SB_CTL, min, max);
}
int KvScrollBar::SetScrollRange(int min, int max, int neuZeichnen) {
    return ::SetScrollRange(m_hWnd, SB_CTL, min, max, neuZeichnen);
}
int KvScrollBar::EnableScrollBar(unsigned int pfeile) {
    return ::EnableScrollBar(m_hWnd, SB_CTL, pfeile);
}
int KvScrollBar::ShowScrollBar(int zeigen) {
    return ::ShowScrollBar(m_hWnd, SB_CTL, zeigen);
}
int KvScrollBar::GetScrollBarInfo(SCROLLBARINFO* info) {
    // The handle is the scroll bar control itself, hence OBJID_CLIENT; OBJID_HSCROLL and
    // OBJID_VSCROLL would ask for the standard bars of a window. The caller must set cbSize
    // beforehand.
    return ::GetScrollBarInfo(m_hWnd, OBJID_CLIENT, info);
}
int KvScrollBar::Enable_Arrows(unsigned int pfeile) {
    return static_cast<int>(SendMessageW(SBM_ENABLE_ARROWS, pfeile, 0));
}
int KvScrollBar::SetRangeRedraw(int min, int max) {
    return static_cast<int>(SendMessageW(SBM_SETRANGEREDRAW, min, max));
}
