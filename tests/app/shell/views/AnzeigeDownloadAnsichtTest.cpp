// Das Wartefenster an einem echten Hauptfenster: Lage über dessen Mitte, Stil, Text je Modus, sofort
// gezeichnet (bilder\WarteFenster.png).
#include "app/shell/views/AnzeigeDownloadAnsicht.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace {

// Die Klasse, die der Programmstart für Ansichten einträgt.
void RegistriereKlasse() {
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    KvXRegisterKlasse(nullptr, nullptr, CS_HREDRAW | CS_VREDRAW, L"ZiDezedirAnsicht",
                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, ::LoadCursorW(nullptr, IDC_ARROW),
                      nullptr, 0, 0, nullptr);
}

} // namespace

TEST(AnzeigeDownloadAnsicht, TexteJeModus) {
    AnzeigeDownloadAnsicht a;
    EXPECT_FALSE(a.CheckModus);
    EXPECT_STREQ(a.GetAnzeigeText(), L"Bitte warten, download läuft");
    a.CheckModus = true;
    EXPECT_STREQ(a.GetAnzeigeText(), L"Bitte warten, Check Runde\\Zeit läuft");
    // Ohne Hauptfenster gibt es kein Wartefenster.
    EXPECT_FALSE(a.Zeige(nullptr));
    EXPECT_FALSE(a.IsWindow());
}

TEST(AnzeigeDownloadAnsicht, UeberDerMitteDesHauptfenstersUndGezeichnet) {
    RegistriereKlasse();
    // Unsichtbar genügt: die Lage rechnet mit dem Fensterrechteck.
    HWND haupt = ::CreateWindowExW(0, L"Static", L"Haupt", WS_OVERLAPPEDWINDOW, 100, 100, 800, 600, nullptr,
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(haupt, nullptr);
    AnzeigeDownloadAnsicht warte;
    ASSERT_TRUE(warte.Zeige(haupt));
    const KvRect r = warte.GetWindowRect();
    EXPECT_EQ(r.left, 350);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 60);
    const long long stil = warte.GetWindowLongPtrW(GWL_STYLE);
    EXPECT_EQ(stil & (WS_POPUP | WS_VISIBLE | WS_CHILD), WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(::GetWindow(warte, GW_OWNER), haupt);
    SIZE bereich{};
    warte.GetClientRange(&bereich);
    EXPECT_EQ(bereich.cx, 0);
    EXPECT_EQ(bereich.cy, 0);
    // Gezeichnet, bevor eine Nachrichtenschleife lief: dunkle Schrift ab (30, 20) auf hellem Grund.
    const std::wstring bild = kvtest::BildDatei(L"WarteFenster.png");
    EXPECT_TRUE(kvtest::SpeichereBildschirmPng(warte, bild));
    HDC dc = ::GetDC(warte);
    int dunkel = 0;
    for (int x = 30; x < 200; ++x)
        for (int y = 20; y < 36; ++y)
            if (GetRValue(::GetPixel(dc, x, y)) < 100) ++dunkel;
    ::ReleaseDC(warte, dc);
    EXPECT_GT(dunkel, 100);
    warte.DestroyWindow();
    EXPECT_FALSE(warte.IsWindow());
    ::DestroyWindow(haupt);
}
