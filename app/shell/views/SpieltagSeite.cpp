/*
 * Places the name list, closes it on Escape and scrolling, and filters timer and right-click
 * events before they reach the hooks of the derived page.
 */
#include "app/shell/views/SpieltagSeite.h"

KvPoint SpieltagSeitenBasis::Zeichenpunkt(const POINT& client) {
    return KvPoint(client.x + GetScrollPosx(), client.y + GetScrollPosy());
}

bool SpieltagSeitenBasis::ZeigeNamenWahl(KvComboBox& wahl, const Gdiplus::RectF& kasten, int seite, int dy) {
    if (wahl.GetCount() <= 0) {
        VersteckeWahl();
        return false;
    }
    const int mitte = static_cast<int>(kasten.Width) / 2;
    // For a box at X = 100 and 600 wide, side 1 starts at 145 and ends at 395, side 2 starts at
    // 404, so the lists never overlap.
    const int x = static_cast<int>(kasten.X) + mitte + (seite == 1 ? -255 : 4);
    wahl.MoveWindow(x - GetScrollPosx(), static_cast<int>(kasten.Y) + dy - GetScrollPosy(), 250, 50, TRUE);
    wahl.ShowWindow(SW_SHOW);
    return true;
}

long long SpieltagSeitenBasis::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeWahl();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

int SpieltagSeitenBasis::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                      RECT* rollen, RECT* clip) {
    VersteckeWahl();
    InvalidateRect(nullptr, TRUE);
    if (!KinderRollenMit()) merkmale &= ~SW_SCROLLCHILDREN;
    return KvAnsicht::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
}

long long SpieltagSeitenBasis::OnTimer(unsigned long long id) {
    // Other timer ids are ignored here, so a page that uses TimerSync must handle it in its own
    // override.
    if (id == TimerBlinken && Bereit()) Blinke(LiveAktiv());
    return 0;
}

long long SpieltagSeitenBasis::OnRButtonDown(unsigned long long, POINT* pt) {
    // Gesperrt comes last because it may show a message, which should appear only for a click that
    // counts.
    if (!pt || !Bereit() || !NimmtRechtsklick(*pt) || Gesperrt()) return 0;
    ZeigeKontext(*pt);
    return 0;
}
