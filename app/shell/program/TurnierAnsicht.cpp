#include "app/shell/program/TurnierAnsicht.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/MemZeichenDC.h"

#include <cmath>
#include <cwchar>

namespace {

COLORREF AlsGdi(Gdiplus::ARGB farbe) {
    return RGB((farbe >> 16) & 0xFF, (farbe >> 8) & 0xFF, farbe & 0xFF);
}

} // namespace

Gdiplus::PointF TurnierAnsicht::TextUrsprung(int breite, int hoehe) {
    return Gdiplus::PointF(static_cast<float>(breite * 0.5 - 266), static_cast<float>(hoehe * 0.5 - 9));
}

// Die Startansicht ist das erste Bild des Programms: sie zeichnet mit GDI allein, denn eine Schrift über GDI+
// zu suchen kostet beim ersten Mal so viel wie der ganze übrige Start.
long long TurnierAnsicht::OnEraseBkGnd(HDC hdc) {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const KvPinselHalter grund(::CreateSolidBrush(AlsGdi(Grund)));
    ::FillRect(hdc, &client, grund);
    return 1;
}

// Die Startansicht rollt nicht: ohne Inhaltsbereich gibt es keine Rollbalken, auch nicht im ganz kleinen Fenster.
// Mit dem Bereich einer Ansicht käme sie mit Balken auf die Welt (beim Anlegen ist sie 0 × 0 groß), und das erste
// Bild zeichnete sie und nähme sie gleich wieder weg.
long long TurnierAnsicht::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    SetClientRange(0, 0);
    return CFenster::WM_Create(cs, hwnd);
}

long long TurnierAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    KvAnsicht::OnSize(art, groesse);
    return 1;
}

long long TurnierAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    dc.SetViewportOrgEx(-GetScrollPosx(), -GetScrollPosy());
    RECT client{};
    ::GetClientRect(hwnd, &client);
    // Arial 12 Punkt, geglättet; fehlt Arial, wählt GDI eine serifenlose Ersatzschrift.
    const int hoehe = -::MulDiv(12, ::GetDeviceCaps(dc, LOGPIXELSY), 72);
    const KvFontHalter schrift(::CreateFontW(hoehe, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                                             VARIABLE_PITCH | FF_SWISS, L"Arial"));
    HGDIOBJ alt = ::SelectObject(dc, schrift);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, AlsGdi(Schrift));
    // Wie GDI+ lässt die Zeile vorn ein Sechstel der Schrifthöhe frei.
    const Gdiplus::PointF ursprung = TextUrsprung(client.right - client.left, client.bottom - client.top);
    const int x = static_cast<int>(std::lround(ursprung.X - hoehe / 6.0f));
    const int laenge = static_cast<int>(wcslen(Einladung));
    ::TextOutW(dc, x, static_cast<int>(ursprung.Y), Einladung, laenge);
    ::SelectObject(dc, alt);
    return 0;
}
