#include "app/shell/program/TurnierAnsicht.h"

#include "gantrel/base/MemZeichenDC.h"

Gdiplus::PointF TurnierAnsicht::TextUrsprung(int breite, int hoehe) {
    return Gdiplus::PointF(static_cast<float>(breite * 0.5 - 266), static_cast<float>(hoehe * 0.5 - 9));
}

long long TurnierAnsicht::OnEraseBkGnd(HDC hdc) {
    Gdiplus::Graphics g(hdc);
    g.Clear(Gdiplus::Color(Grund));
    return 1;
}

long long TurnierAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    KvAnsicht::OnSize(art, groesse);
    return 1;
}

long long TurnierAnsicht::WM_Paint(HWND hwnd) {
    // Fehlt "Arial", nimmt GDI+ seine serifenlose Standardfamilie.
    Gdiplus::FontFamily arial(L"Arial");
    const Gdiplus::FontFamily* familie = arial.IsAvailable() ? &arial : Gdiplus::FontFamily::GenericSansSerif();
    Gdiplus::Font schrift(familie, 12, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    Gdiplus::SolidBrush pinsel{Gdiplus::Color(Schrift)};

    PaintDC dc(hwnd);
    dc.SetViewportOrgEx(-GetScrollPosx(), -GetScrollPosy());
    RECT client{};
    ::GetClientRect(hwnd, &client);
    Gdiplus::Graphics g(static_cast<HDC>(dc));
    const Gdiplus::PointF ursprung = TextUrsprung(client.right - client.left, client.bottom - client.top);
    g.DrawString(Einladung, -1, &schrift, Gdiplus::RectF(ursprung.X, ursprung.Y, 0, 0), nullptr, &pinsel);
    return 0;
}
