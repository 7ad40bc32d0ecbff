/*
 * Real windows for tests: a popup frame that records notifications and can be photographed, a
 * child that fills itself with one colour, and helpers that turn positions into comparable values.
 * Both Anlegen methods register the window classes first, because Create depends on them.
 */
#include "tests/support/KvTestRahmen.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvApp.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvLeinwand.h"

namespace kvtest {

void RegistriereKlassen() {
    // Every Anlegen call comes through here, but the classes are registered just once per process.
    static bool fertig = false;
    if (fertig) return;
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    KvXLiesSystemFarben();
    KvXMDIFrameRegisterKlasse(nullptr, nullptr, 0, L"KvTestRahmen", nullptr, nullptr, nullptr, nullptr, 0, 0,
                              nullptr);
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvTestFarbe", nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr);
    KvXRegistriereFensterKlassen();
    fertig = true;
}

bool TestRahmen::Anlegen(int breite, int hoehe, bool sichtbar) {
    RegistriereKlassen();
    if (!Create(L"KvTestRahmen", 0, L"Rahmen", WS_POPUP, 0, 0, breite, hoehe, nullptr, nullptr)) return false;
    // Ohne Aktivierung zeigen: ein aktives Fenster zu zerstören kostet unter Wine ohne Fenstermanager
    // zwei Sekunden.
    if (sichtbar) ShowWindow(SW_SHOWNA);
    return true;
}

TestRahmen::~TestRahmen() {
    // A test may have destroyed the window already, so the handle is checked first.
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

bool TestRahmen::HatPanel(CFenster* panel) {
    // Find requires this argument; only whether it returns an entry counts here.
    _LISTPOS* pos = nullptr;
    return m_PanelListe.Find(panel, pos) != nullptr;
}

void TestRahmen::Foto(Leinwand& bild) {
    // RDW_UPDATENOW paints the frame and all children before the call returns, so the copy below
    // does not catch outdated content.
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW, nullptr, nullptr);
    HDC dc = ::GetWindowDC(m_hWnd);
    ::BitBlt(bild.Dc(), 0, 0, bild.Breite(), bild.Hoehe(), dc, 0, 0, SRCCOPY);
    ::ReleaseDC(m_hWnd, dc);
}

long long TestRahmen::OnNotify(unsigned long long, unsigned int code, void* kopf, HWND) {
    // The code is recorded before the callback runs, so beiNotify already finds it in the list.
    notifyCodes.push_back(code);
    if (beiNotify) beiNotify(static_cast<NMHDR*>(kopf));
    return 0;
}

FarbKind::FarbKind(COLORREF f, bool ansicht) : farbe(f) {
    m_bAnsicht = ansicht;
}

bool FarbKind::Anlegen(HWND parent, int x, int y, int breite, int hoehe) {
    RegistriereKlassen();
    // Saved across Create and set again afterwards, so the constructor's choice holds whatever
    // Create does to the field.
    const bool ansicht = m_bAnsicht;
    if (!Create(L"KvTestFarbe", 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, breite, hoehe, parent,
                nullptr))
        return false;
    m_bAnsicht = ansicht;
    return true;
}

long long FarbKind::WM_Paint(HWND) {
    PaintDC dc(m_hWnd);
    KvRect r = CFenster::GetClientRect();
    dc.FillRect(&r, farbe);
    return 0;
}

KvRect Lage(HWND kind) {
    RECT r{};
    ::GetWindowRect(kind, &r);
    ::MapWindowPoints(nullptr, ::GetParent(kind), reinterpret_cast<POINT*>(&r), 2);
    // MapWindowPoints has turned both corners into parent client coordinates. With the parent's
    // client origin at 100,200, a child at 110,220 to 160,250 becomes 10,20 to 60,50, passed on as
    // position 10,20 and size 50 by 30.
    return KvRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::string Text(const RECT& r) {
    // Writes the four edges, not the size: the rectangle above gives "10,20,60,50".
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

} // namespace kvtest
