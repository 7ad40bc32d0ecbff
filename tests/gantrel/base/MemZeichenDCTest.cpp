/*
 * Tests the device contexts for windows and, above all, MemZeichenDC, which collects drawing in
 * memory and copies it to its target when it is destroyed. It has two ways of doing so, its own
 * memory bitmap or the buffered painting of Windows, and gD.bBufferedPaint selects between them.
 * Most tests therefore draw inside a block and look at the target after the block has ended. The
 * last test paints the same scene in a real window both ways and compares the results pixel by
 * pixel.
 */
#include "gantrel/base/MemZeichenDC.h"

#include "gantrel/base/GlobalData.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

using kvtest::Lebt;
using kvtest::Leinwand;
using namespace kvtest::farben;

namespace {

// Schaltet gepuffertes Zeichnen für einen Block ein, wie KvApp es beim Start tut.
class GepuffertesZeichnen {
public:
    GepuffertesZeichnen() {
        // The flag in gD follows the result of the initialisation, so buffering is not switched on
        // when it failed.
        m_Ok = SUCCEEDED(BufferedPaintInit());
        gD.bBufferedPaint = m_Ok;
    }
    ~GepuffertesZeichnen() {
        // The flag is withdrawn before the initialisation is undone, and the undo runs only if the
        // initialisation succeeded, because the two calls must be paired.
        gD.bBufferedPaint = false;
        if (m_Ok) BufferedPaintUnInit();
    }
    bool Ok() const { return m_Ok; }

private:
    bool m_Ok = false;
};

// Blauer Grund mit einem grünen Punkt bei (150, 80): das "alte Bild" des Ziels.
void MaleAltesBild(Leinwand& l) {
    l.Fuelle(Blau);
    SetPixel(l.Dc(), 150, 80, Gruen);
}

// Meldet die Fensterklasse an (ein zweites Mal schadet nicht) und öffnet ein Fenster davon.
HWND NeuesFenster(const wchar_t* klasse, WNDPROC proc, int breite, int hoehe) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = klasse;
    RegisterClassW(&wc);
    // A popup window without a frame has a client area as large as the window itself. The tests
    // rely on this when they expect 120 x 70 back.
    return CreateWindowExW(WS_EX_TOOLWINDOW, klasse, L"Test", WS_POPUP | WS_VISIBLE, 40, 40, breite, hoehe,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

TEST(FensterDCs, UngueltigeFensterBleibenLeer) {
    HWND h = NeuesFenster(L"KvTestLeer", DefWindowProcW, 50, 50);
    ASSERT_TRUE(IsWindow(h));
    DestroyWindow(h);

    // The window is already destroyed, but its handle value is still at hand. No DC may come of
    // it, and EndPaint must cope with having nothing to end.
    PaintDC paint(h);
    EXPECT_EQ(paint.GetSafeDC(), nullptr);
    paint.EndPaint();

    WindowDC fenster(nullptr);
    EXPECT_EQ(fenster.GetSafeDC(), nullptr);
    ClientDC weg(h);
    EXPECT_EQ(weg.GetSafeDC(), nullptr);

    HWND lebt = NeuesFenster(L"KvTestLeer", DefWindowProcW, 50, 50);
    {
        ClientDC client(lebt);
        WindowDC ganz(lebt);
        ASSERT_NE(client.GetSafeDC(), nullptr);
        ASSERT_NE(ganz.GetSafeDC(), nullptr);
        EXPECT_EQ(client.WindowFromDC(), lebt);
        EXPECT_EQ(ganz.WindowFromDC(), lebt);
        // Releasing early clears the handle, which keeps the destructor at the end of the block
        // from releasing the same DC again.
        ganz.ReleaseDC();
        EXPECT_EQ(ganz.GetSafeDC(), nullptr);
    }
    DestroyWindow(lebt);

    // Null means different things to the two classes: WindowDC stays empty above, while ClientDC
    // delivers the DC of the whole screen.
    ClientDC bildschirm(nullptr);
    ASSERT_NE(bildschirm.GetSafeDC(), nullptr);
    EXPECT_TRUE(bildschirm.IsAttached());
    EXPECT_GT(bildschirm.GetDeviceCaps(HORZRES), 0);
    bildschirm.ReleaseDC();
    EXPECT_EQ(bildschirm.GetSafeDC(), nullptr);
    bildschirm.ReleaseDC(); // ein zweites Mal tut nichts
}

TEST(MemZeichenDC, LeererBereichBleibtLeer) {
    Leinwand ziel(20, 20);
    ZeichenDC z(ziel.Dc());
    // No width, no height, and a right edge to the left of the left edge (5 to 4).
    const RECT faelle[] = {{0, 0, 0, 10}, {0, 0, 10, 0}, {5, 5, 4, 10}};
    for (const RECT& rc : faelle) {
        MemZeichenDC mem(&z, rc);
        EXPECT_EQ(mem.GetSafeDC(), nullptr);
    }
    MemZeichenDC ohneZiel(static_cast<ZeichenDC*>(nullptr), RECT{0, 0, 5, 5});
    EXPECT_EQ(ohneZiel.GetSafeDC(), nullptr);
    EXPECT_EQ(ziel.ZaehleAndere(0, 0, 20, 20, Weiss), 0);
}

TEST(MemZeichenDC, BereichAusDemClientRechteck) {
    HWND h = NeuesFenster(L"KvTestClient", DefWindowProcW, 120, 70);
    ASSERT_TRUE(IsWindow(h));
    Leinwand ziel(200, 100, Blau);
    ZeichenDC z(ziel.Dc());
    {
        MemZeichenDC mem(&z, h);
        ASSERT_NE(mem.GetSafeDC(), nullptr);
        EXPECT_EQ(mem.GetBereich().right, 120);
        EXPECT_EQ(mem.GetBereich().bottom, 70);
        // Deliberately fills more than the window's client area, so that the checks below can tell
        // where copying stops.
        mem.FillRect(0, 0, 200, 100, Rot);
    }
    EXPECT_EQ(ziel.ZaehleAndere(0, 0, 120, 70, Rot), 0);
    EXPECT_EQ(ziel.Pixel(120, 0), Blau) << "nur das Client-Rechteck";
    EXPECT_EQ(ziel.Pixel(0, 70), Blau);

    MemZeichenDC ohneFenster(z, static_cast<HWND>(nullptr));
    EXPECT_EQ(ohneFenster.GetSafeDC(), nullptr);
    DestroyWindow(h);
    // The window no longer exists, so there is no client rectangle to take the size from and the
    // object stays empty.
    MemZeichenDC zerstoert(&z, h);
    EXPECT_EQ(zerstoert.GetSafeDC(), nullptr);
}

TEST(MemZeichenDC, OhneBitmapWirdNichtsKopiert) {
    Leinwand ziel(20, 20, Blau);
    ZeichenDC z(ziel.Dc());
    HDC memDc = nullptr;
    {
        // So groß, dass es keine Bitmap dafür gibt: es bleibt beim nackten Speicher-DC.
        MemZeichenDC mem(&z, RECT{0, 0, 0x7FFFFFF, 0x7FFFFFF});
        memDc = mem.GetSafeDC();
        ASSERT_NE(memDc, nullptr);
        EXPECT_EQ(mem.GetBitmap(), nullptr);
        // Without a bitmap of its own size, the memory DC has only the 1 x 1 one that every new
        // memory DC starts with. Copying that back would damage the target, which therefore has to
        // remain blue.
        mem.FillRect(0, 0, 20, 20, Rot);
    }
    EXPECT_EQ(ziel.ZaehleAndere(0, 0, 20, 20, Blau), 0);
    EXPECT_FALSE(Lebt(memDc));
}

TEST(MemZeichenDC, SpeicherbitmapKopiertBeimAbbau) {
    Leinwand ziel(200, 100);
    MaleAltesBild(ziel);
    ZeichenDC z(ziel.Dc());
    HDC memDc = nullptr;
    HBITMAP bild = nullptr;
    {
        MemZeichenDC mem(&z, RECT{0, 0, 200, 100});
        ASSERT_NE(mem.GetSafeDC(), nullptr);
        // Nothing has switched on gD.bBufferedPaint here, so the path with its own bitmap is
        // taken.
        EXPECT_FALSE(mem.IsGepuffert());
        memDc = mem.GetSafeDC();
        bild = mem.GetBitmap();
        BITMAP bm{};
        ASSERT_TRUE(GetObjectW(bild, sizeof(bm), &bm));
        EXPECT_EQ(bm.bmWidth, 200);
        EXPECT_EQ(bm.bmHeight, 100);
        // The bitmap has to be made to match the target DC. One made to match a fresh memory DC
        // would be monochrome.
        EXPECT_EQ(bm.bmBitsPixel, 32) << "passend zum Ziel";

        EXPECT_EQ(mem.GetPixel(150, 80), Gruen) << "das alte Bild ist hineinkopiert";
        // Right and bottom are exclusive: 59 is the last red column and row, and 60 still shows
        // the old blue.
        mem.FillRect(20, 20, 60, 60, Rot);
        // Eine liegen gebliebene Abbildung darf das Zurückkopieren nicht verschieben.
        mem.SetWindowOrgEx(7, 3);
        EXPECT_EQ(ziel.Pixel(30, 30), Blau) << "vor dem Abbau unverändert";
    }
    EXPECT_EQ(ziel.ZaehleAndere(20, 20, 60, 60, Rot), 0);
    EXPECT_EQ(ziel.Pixel(19, 20), Blau);
    EXPECT_EQ(ziel.Pixel(60, 59), Blau);
    EXPECT_EQ(ziel.Pixel(150, 80), Gruen);
    EXPECT_EQ(ziel.Pixel(199, 99), Blau);
    EXPECT_FALSE(Lebt(memDc)) << "kein Speicher-DC bleibt übrig";
    EXPECT_FALSE(Lebt(bild)) << "keine Bitmap bleibt übrig";
}

TEST(MemZeichenDC, AbschneidenBeimZurueckkopieren) {
    Leinwand ziel(100, 50);
    ZeichenDC z(ziel.Dc());

    ziel.Fuelle(Blau);
    { // Ganz weggeschnitten: nichts wird kopiert.
        MemZeichenDC mem(&z, RECT{0, 0, 100, 50});
        mem.FillRect(0, 0, 100, 50, Rot);
        // The clipping comes after the fill, so the bitmap is already red and only the clipping
        // can stop the copy.
        mem.IntersectClipRect(0, 0, 0, 0);
    }
    EXPECT_EQ(ziel.ZaehleAndere(0, 0, 100, 50, Blau), 0);

    { // Zusammengesetzte Region, deren Box nicht bei 0 beginnt: das Bild darf nicht verrutschen.
        MemZeichenDC mem(&z, RECT{0, 0, 100, 50});
        // The first strip moves the left edge of the clipping box to x = 10, the second exclusion
        // cuts a hole into the middle. The green point marks the first visible column: if the copy
        // added the box offset wrongly, it would not arrive at (10, 0).
        mem.ExcludeClipRect(0, 0, 10, 50);
        mem.ExcludeClipRect(40, 20, 50, 30);
        mem.FillRect(0, 0, 100, 50, Rot);
        mem.SetPixel(10, 0, Gruen);
    }
    EXPECT_EQ(ziel.Pixel(10, 0), Gruen);
    EXPECT_EQ(ziel.Pixel(11, 0), Rot);
    EXPECT_EQ(ziel.Pixel(9, 0), Blau);
    EXPECT_EQ(ziel.Pixel(45, 25), Blau);
    EXPECT_EQ(ziel.Pixel(99, 49), Rot);
}

TEST(MemZeichenDC, BereichAbseitsDesUrsprungsInZielkoordinaten) {
    Leinwand ziel(200, 100);
    MaleAltesBild(ziel);
    ZeichenDC z(ziel.Dc());
    {
        MemZeichenDC mem(&z, RECT{100, 50, 180, 90});
        // The memory DC is addressed in the coordinates of the target, so (150, 80) names the same
        // point in both although the area starts at (100, 50).
        EXPECT_EQ(mem.GetPixel(150, 80), Gruen);
        mem.FillRect(110, 60, 120, 70, Rot);
        mem.FillRect(0, 0, 100, 50, Rot); // außerhalb des Bereichs: bleibt ohne Wirkung
    }
    EXPECT_EQ(ziel.ZaehleAndere(110, 60, 120, 70, Rot), 0);
    EXPECT_EQ(ziel.Pixel(109, 60), Blau);
    EXPECT_EQ(ziel.Pixel(150, 80), Gruen);
    EXPECT_EQ(ziel.ZaehleAndere(0, 0, 100, 50, Blau), 0);
}

TEST(MemZeichenDC, GepuffertesZeichnen) {
    // Must outlive the MemZeichenDC in the inner block, since buffered painting may only be shut
    // down after the buffer has been returned.
    GepuffertesZeichnen puffer;
    ASSERT_TRUE(puffer.Ok());
    Leinwand ziel(200, 100);
    MaleAltesBild(ziel);
    ZeichenDC z(ziel.Dc());
    {
        MemZeichenDC mem(z, RECT{0, 0, 200, 100});
        ASSERT_TRUE(mem.IsGepuffert());
        // On this path the DC belongs to the paint buffer of Windows, so the object is merely
        // attached and has no bitmap of its own to show.
        EXPECT_TRUE(mem.IsAttached());
        EXPECT_EQ(mem.GetBitmap(), nullptr);
        EXPECT_EQ(mem.GetPixel(150, 80), Gruen);
        mem.FillRect(20, 20, 60, 60, Rot);
    }
    EXPECT_EQ(ziel.ZaehleAndere(20, 20, 60, 60, Rot), 0);
    EXPECT_EQ(ziel.Pixel(19, 20), Blau);
    EXPECT_EQ(ziel.Pixel(150, 80), Gruen);
}

// ---- Beide Wege im echten Fenster ----

namespace {

// Ob das letzte WM_PAINT über einen Puffer ging.
bool g_ZuletztGepuffert = false;

LRESULT CALLBACK SzenenProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    // Returning 1 reports the background as erased, so Windows does not paint over it; the scene
    // fills the whole client area itself.
    if (msg == WM_ERASEBKGND) return 1;
    if (msg != WM_PAINT) return DefWindowProcW(h, msg, w, l);
    // Must be declared before the MemZeichenDC. Destruction runs in reverse, so the picture is
    // copied into this DC first and painting ends afterwards.
    PaintDC paint(h);
    RECT client{};
    GetClientRect(h, &client);
    MemZeichenDC mem(paint, client); // wie in jeder Ansicht: der PaintDC als Wert
    g_ZuletztGepuffert = mem.IsGepuffert();
    mem.FillRect(&client, RGB(240, 240, 240));
    // The colour channels of a TRIVERTEX have 16 bits, so 0xFF00 is full intensity. The strip runs
    // from mostly red on the left to mostly blue on the right.
    TRIVERTEX ecken[2] = {{0, 0, 0xFF00, 0x8000, 0, 0}, {client.right, 30, 0, 0x4000, 0xFF00, 0}};
    // Indices into ecken: vertex 0 is the upper left corner and vertex 1 the lower right.
    GRADIENT_RECT teil{0, 1};
    mem.GradientFill(ecken, 2, &teil, 1, GRADIENT_FILL_RECT_H);
    mem.Draw3DRect(10, 40, 90, 100, RGB(255, 255, 255), RGB(64, 64, 64));
    mem.FillRect(120, 40, 180, 100, Rot);
    mem.SetBkMode(TRANSPARENT);
    mem.SelectFont(&gD.fontTahomaPunkt);
    mem.TextOutW(20, 60, L"Bris");
    // Selects a stock font again, so that the shared font from gD is no longer in use when the DC
    // goes away.
    mem.SelectStockObject(SYSTEM_FONT);
    return 0;
}

// Zeichnet das Fenster neu und liest seinen Client-Bereich zurück.
void HoleBild(HWND h, Leinwand& bild) {
    InvalidateRect(h, nullptr, FALSE);
    // Sends WM_PAINT at once instead of waiting for the message loop, so the scene is finished
    // before it is read back.
    UpdateWindow(h);
    GdiFlush();
    HDC dc = GetDC(h);
    BitBlt(bild.Dc(), 0, 0, bild.Breite(), bild.Hoehe(), dc, 0, 0, SRCCOPY);
    ReleaseDC(h, dc);
}

} // namespace

TEST(MemZeichenDC, BeideWegeZeichnenImFensterDasselbeBild) {
    // SzenenProc selects a font from gD, which therefore has to exist before the window is painted
    // for the first time.
    ASSERT_TRUE(KvXErzeugeStandardFonts());
    HWND h = NeuesFenster(L"KvTestSzene", SzenenProc, 200, 120);
    ASSERT_TRUE(IsWindow(h));

    // Two separate canvases: the first pass runs without buffering, the second inside the block
    // that switches it on.
    Leinwand ohne(200, 120, Weiss), mit(200, 120, Weiss);
    HoleBild(h, ohne);
    EXPECT_FALSE(g_ZuletztGepuffert);
    {
        GepuffertesZeichnen puffer;
        ASSERT_TRUE(puffer.Ok());
        HoleBild(h, mit);
        EXPECT_TRUE(g_ZuletztGepuffert);
    }
    DestroyWindow(h);

    // Das Bild ist wirklich gezeichnet ...
    EXPECT_EQ(ohne.Pixel(150, 70), Rot);
    EXPECT_EQ(ohne.Pixel(89, 99), RGB(64, 64, 64));
    EXPECT_EQ(ohne.Pixel(10, 40), Weiss);
    // Two pixels in from the edge the colour has hardly changed: about 255 * 198 / 200 = 252 for
    // red, and a similar value for blue at the other end. The limit of 230 leaves room for
    // rounding.
    EXPECT_GT(GetRValue(ohne.Pixel(2, 10)), 230);
    EXPECT_GT(GetBValue(ohne.Pixel(197, 10)), 230);
    EXPECT_GT(ohne.ZaehleAndere(20, 60, 60, 80, Weiss), 10) << "Text";
    // ... und auf beiden Wegen gleich.
    int abweichend = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            if (ohne.Pixel(x, y) != mit.Pixel(x, y)) ++abweichend;
    EXPECT_EQ(abweichend, 0);
}
