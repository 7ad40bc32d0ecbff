/*
 * Draws a window of up to MaxZeilen rows from the tab array behind m_pTabs and turns a click into
 * SetAktivTab or EntferneTab on the owning strip. Painting, hit testing and scrolling share
 * m_nErsteZeile, the index of the first tab shown, so a screen row is the tab index minus that
 * value. The mouse capture is taken on showing and must be handed back on every way out. A button
 * press, inside or outside, ends by destroying the window; OnDestroy then clears the pointers, and
 * the handlers test them for null.
 */
#include "gantrel/window/KvTabFensterliste.h"

#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/base/KvXSI.h"
#include "gantrel/base/MemZeichenDC.h"

#include <algorithm>

namespace {

constexpr int kNamenMax = 32; // so viele Zeichen eines Namens zeigt eine Zeile

Gdiplus::Color Systemfarbe(int index) {
    const COLORREF farbe = ::GetSysColor(index);
    return Gdiplus::Color(255, GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

// Character count for the draw calls, which get it explicitly: a name of 40 characters yields 32,
// one of 5 yields 5, and a null name yields 0.
int NamenLaenge(const KvStringW& name) {
    return static_cast<int>(std::min<size_t>(name.getData() ? name.getCount() : 0, kNamenMax));
}

} // namespace

KvFensterliste::~KvFensterliste() {
    GibCaptureZurueck();
    m_pHot.reset();
    m_pFenster.reset();
    m_pFont.reset();
    // OnDestroy may already have destroyed the tooltip window.
    if (m_ToolTip.IsWindow()) {
        m_ToolTip.DelAlleTools(KvTabControl::CloseTipId, m_hWnd);
        m_ToolTip.DestroyWindow();
    }
}

// ---------------------------------------------------------------------------------------------
// Anlegen, Mauseinfang, Zerstören

long long KvFensterliste::OnCreate(CREATESTRUCTW* /*cs*/) {
    m_pFenster.reset(new Gdiplus::SolidBrush(Systemfarbe(COLOR_WINDOW)));
    m_pHot.reset(new Gdiplus::SolidBrush(Systemfarbe(COLOR_HOTLIGHT)));
    m_pFont = KvXGdipFont(L"MS Sans Serif", 8);
    RECT fenster{};
    ::GetWindowRect(m_hWnd, &fenster);
    // Scrolling depends on the height the window was created with, not on the number of tabs.
    // m_pTabs must be set before creation, otherwise the list stays without a scroll bar.
    m_bRollbar = m_pTabs && fenster.bottom - fenster.top > ZeilenHoehe * MaxZeilen;
    m_ToolTip.Create(WS_BORDER, WS_EX_TOOLWINDOW, m_hWnd, KvRect());
    m_ToolTip.Activate(true);
    return 1;
}

// Can be called repeatedly: the flag is cleared first, so later or nested calls return at once.
// The previous holder gets the capture back only if its window still exists.
void KvFensterliste::GibCaptureZurueck() {
    if (!m_bCapture) return;
    m_bCapture = false;
    if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (m_hVorherCapture && ::IsWindow(m_hVorherCapture)) ::SetCapture(m_hVorherCapture);
    m_hVorherCapture = nullptr;
}

// Die Liste hält die Maus: auch ein Klick daneben kommt hier an und schließt sie.
long long KvFensterliste::OnShowWindow(int zeigen, unsigned long /*status*/) {
    // The flag keeps a second show message from overwriting the remembered holder with this window
    // itself.
    if (zeigen && !m_bCapture) {
        m_hVorherCapture = SetCapture();
        m_bCapture = true;
    }
    return 0;
}

long long KvFensterliste::OnKillFocus(HWND /*neu*/) {
    GibCaptureZurueck();
    return 0;
}

void KvFensterliste::OnDestroy() {
    GibCaptureZurueck();
    m_ToolTip.DestroyWindow();
    m_bCloseHot = m_bCapture = false;
    m_pBesitzer = nullptr;
    m_pTabs = nullptr;
    m_nHotZeile = -1;
    m_nErsteZeile = 0;
}

// ---------------------------------------------------------------------------------------------
// Zeichnen

long long KvFensterliste::OnEraseBkGnd(HDC hdc) {
    Gdiplus::Graphics g(hdc);
    const KvRect client = GetClientRect();
    g.FillRectangle(m_pFenster.get(), 0, 0, client.right, client.bottom);
    return 1;
}

long long KvFensterliste::WM_Paint(HWND /*hwnd*/) {
    // Declared before the DC, so it is destroyed after it and outlives its selection there.
    KvXFont font;
    PaintDC dc(m_hWnd);
    if (!m_pTabs) return 0;
    font.CreateFontHoehe(10, L"MS Sans Serif", nullptr, FW_NORMAL, 0, 0, 0);
    HFONT alterFont = dc.SelectFont(&font);
    dc.SetViewportOrgEx(-GetScrollPosx(), -GetScrollPosy());
    const KvRect client = GetClientRect();
    const int breite = client.right;
    // The tooltip areas belong to screen rows, and scrolling puts other tabs into them, so each
    // paint rebuilds the set.
    m_ToolTip.DelAlleTools(KvTabControl::CloseTipId, m_hWnd);
    const long long anzahl = m_pTabs->GetAnzahlElemente();
    for (int r = 0; r < MaxZeilen && m_nErsteZeile + r < anzahl; ++r) {
        const TBF& tab = (*m_pTabs)[m_nErsteZeile + r];
        dc.TextOutW(0, ZeilenHoehe * r, tab.Name.getData() ? tab.Name.getData() : L"", NamenLaenge(tab.Name));
        if (!tab.bClose) continue;
        const RECT feld{breite - CloseBreite, ZeilenHoehe * r + 1, breite, ZeilenHoehe * r + 14};
        m_ToolTip.AddTool(KvTabControl::CloseTipId, feld, L"Schließen", false, false, m_hWnd, 0);
    }
    if (m_bRollbar) {
        // Schwarzer Balken unten mit einem Pfeil nach unten links und einem nach oben rechts der Mitte.
        const int d = breite / 2;
        const int b = client.bottom;
        HBRUSH alterPinsel = static_cast<HBRUSH>(dc.SelectStockObject(BLACK_BRUSH));
        dc.Rectangle(0, b - 6, breite, b);
        dc.SelectStockObject(WHITE_BRUSH);
        // One polygon covers both triangles: the link from (d - 8, b - 1) to (d + 8, b - 5) is
        // travelled out and back and encloses no area. With d = 50, the left triangle spans x 34
        // to 50 and the right one 50 to 66.
        const POINT pfeile[] = {{d - 8, b - 1}, {d, b - 5},      {d - 16, b - 5}, {d - 8, b - 1},
                                {d + 8, b - 5}, {d + 16, b - 1}, {d, b - 1},      {d + 8, b - 5}};
        dc.Polygon(pfeile, 8);
        dc.SelectBrush(alterPinsel);
    }
    dc.SelectFont(alterFont);
    return 0;
}

// Repaints a single row directly, without WM_PAINT, for hover changes. tab is an index into the
// array, not a screen row; bild -1 leaves out the close image.
void KvFensterliste::ZeichneZeile(long long tab, bool hot, int bild) {
    if (!m_pTabs || tab < 0 || tab >= m_pTabs->GetAnzahlElemente()) return;
    const KvRect client = GetClientRect();
    const Gdiplus::RectF zeile(0.0f, static_cast<float>(ZeilenHoehe * (tab - m_nErsteZeile)),
                               static_cast<float>(client.right), static_cast<float>(ZeilenHoehe));
    ClientDC dc(m_hWnd);
    {
        // The Graphics object ends with this block, before the image list draws on the same DC.
        Gdiplus::Graphics g(static_cast<HDC>(dc));
        g.FillRectangle(hot ? m_pHot.get() : m_pFenster.get(), zeile);
        const KvStringW& name = (*m_pTabs)[tab].Name;
        if (m_pFont && name.getData()) {
            Gdiplus::SolidBrush schwarz(Gdiplus::Color(255, 0, 0, 0));
            g.DrawString(name.getData(), NamenLaenge(name), m_pFont.get(), zeile, nullptr, &schwarz);
        }
    }
    if (bild >= 0) m_Bilder.Draw(bild, dc, client.right - CloseBreite, static_cast<int>(zeile.Y), ILD_TRANSPARENT);
}

// Image 1 is the highlighted close button, 0 the plain one, -1 none. The index is not checked
// here; callers pass one that HitTest returned.
int KvFensterliste::CloseBild(long long tab, bool imFeld) const {
    if (imFeld) return 1;
    return (*m_pTabs)[tab].bClose ? 0 : -1;
}

// ---------------------------------------------------------------------------------------------
// Maus

long long KvFensterliste::HitTest(POINT* pt, unsigned long& imClose) {
    imClose = 0;
    if (!pt || !m_pTabs) return -1;
    const int breite = GetClientRect().right;
    if (pt->x < 0 || pt->x > breite || pt->y < 0) return -1;
    // With m_nErsteZeile = 3, a point in the second row gives 3 + 1 = tab 4.
    const long long tab = m_nErsteZeile + pt->y / ZeilenHoehe;
    if (tab >= m_pTabs->GetAnzahlElemente()) return -1;
    if (pt->x >= breite - CloseBreite && (*m_pTabs)[tab].bClose) imClose = 1;
    return tab;
}

long long KvFensterliste::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    if (!m_pTabs) return 0;
    if (::GetCapture() != m_hWnd) {
        const HWND vorher = SetCapture();
        // When capture was lost in between, the holder remembered first stays the one to restore.
        if (!m_bCapture) m_hVorherCapture = vorher;
        m_bCapture = true;
    }
    POINT pt{x, y};
    unsigned long imClose = 0;
    const long long tab = HitTest(&pt, imClose);
    // HitTest keeps counting below the last drawn row, so the area of the scroll bar can map to a
    // tab that is not on screen.
    if (tab >= 0 && tab - m_nErsteZeile >= MaxZeilen) return 1;
    if (tab < 0) {
        if (m_nHotZeile >= 0) ZeichneZeile(m_nHotZeile, false, -1);
        m_nHotZeile = -1;
        return 1;
    }
    // Only a change of row or of the close field draws anything. Despite its name, m_nHotZeile
    // holds a tab index.
    if (tab != m_nHotZeile) {
        if (m_nHotZeile >= 0) ZeichneZeile(m_nHotZeile, false, -1);
        ZeichneZeile(tab, true, CloseBild(tab, imClose != 0));
        m_nHotZeile = static_cast<int>(tab);
        m_bCloseHot = imClose != 0;
    } else if (imClose && !m_bCloseHot) {
        ZeichneZeile(tab, true, 1);
        m_bCloseHot = true;
    } else if (!imClose && m_bCloseHot) {
        ZeichneZeile(tab, true, CloseBild(tab, false));
        m_bCloseHot = false;
    }
    return 1;
}

long long KvFensterliste::OnMouseWheel(short delta, short /*tasten*/, POINTS /*pt*/) {
    if (!m_bRollbar || !m_pTabs) return 1;
    if (delta < 0) {
        // The last page stays full: with MaxZeilen + 3 tabs, m_nErsteZeile stops at 3. Each wheel
        // message moves one row, whatever the size of delta.
        if (m_nErsteZeile + MaxZeilen >= m_pTabs->GetAnzahlElemente()) return 0;
        ++m_nErsteZeile;
    } else if (delta > 0) {
        if (m_nErsteZeile <= 0) return 0;
        --m_nErsteZeile;
    } else {
        return 1;
    }
    InvalidateRect(nullptr, TRUE);
    OnUpdate();
    UpdateWindow();
    return 1;
}

long long KvFensterliste::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    const KvRect client = GetClientRect();
    // Under capture, points outside the client area arrive too; they select nothing and only close
    // the list.
    const bool drin = pt && pt->x >= 0 && pt->y >= 0 && pt->x < client.right && pt->y < client.bottom;
    unsigned long imClose = 0;
    const long long tab = drin ? HitTest(pt, imClose) : -1;
    if (tab >= 0 && m_pBesitzer) {
        if (imClose) {
            m_pBesitzer->EntferneTab(tab);
            // Removing a tab notifies the parent window; if the list is destroyed meanwhile,
            // OnDestroy sets m_pBesitzer to null, hence the second test.
            if (m_pBesitzer && m_pBesitzer->GetTabCount() <= MaxZeilen) m_bRollbar = false;
        } else {
            m_pBesitzer->SetAktivTab(tab);
        }
    }
    // Returned while the window still exists; the call in OnDestroy then finds the flag cleared
    // and does nothing.
    GibCaptureZurueck();
    CloseWindow();
    DestroyWindow();
    return 0;
}
