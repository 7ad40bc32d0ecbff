// Der gemeinsame Reitermaler: heller Grund nur für "gewählt" allein, sonst dunkel, weißer Text mittig, und
// nichts für ein fremdes Steuerelement.
#include "app/shell/views/ReiterBild.h"

#include "gantrel/base/KvHandleHalter.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// The tab is painted into a memory bitmap and judged by reading pixels back, so the control never
// has to be shown. It still needs a real item, because the draw request carries only its index and
// window, not the caption.
TEST(ReiterBild, GrundNachZustandTextWeissMittig) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&icc);
    HWND feld = ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_POPUP, 0, 0, 300, 40, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(feld, nullptr);
    wchar_t name[] = L"Gruppe AA";
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = name;
    ::SendMessageW(feld, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&eintrag));

    HDC bildschirm = ::GetDC(nullptr);
    KvDCHalter dc;
    dc.Besitze(::CreateCompatibleDC(bildschirm));
    // Compatible with the screen, not with the new memory DC: that one starts with a 1x1
    // monochrome bitmap, and a copy of its format could not hold the colours compared below.
    KvBitmapHalter bild;
    bild.Besitze(::CreateCompatibleBitmap(bildschirm, 120, 30));
    ::ReleaseDC(nullptr, bildschirm);
    const HGDIOBJ alt = ::SelectObject(dc.Get(), bild.Get());

    const struct Fall {
        unsigned zustand;
        COLORREF grund;
    } faelle[] = {{ODS_SELECTED, reiterbild::Gewaehlt},
                  {ODS_SELECTED | ODS_FOCUS, reiterbild::Andere},
                  {0, reiterbild::Andere}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zustand);
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_TAB;
        d.CtlID = 49114;
        d.itemID = 0;
        d.itemState = f.zustand;
        d.hwndItem = feld;
        d.hDC = dc.Get();
        d.rcItem = {0, 0, 120, 30};
        ASSERT_TRUE(reiterbild::Zeichne(49114, &d));
        EXPECT_EQ(::GetPixel(dc.Get(), 1, 1), f.grund);
        EXPECT_EQ(::GetPixel(dc.Get(), 118, 28), f.grund);
        // Weiße Schrift nur in der Mitte, nicht am Rand.
        int weiss = 0, rand = 0;
        // Columns 0 to 9 and 110 to 119 count as edge. A caption drawn from the left would put
        // white pixels there and fail.
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 30; ++y)
                if (::GetPixel(dc.Get(), x, y) == RGB(255, 255, 255)) (x < 10 || x >= 110 ? rand : weiss)++;
        EXPECT_GT(weiss, 20);
        EXPECT_EQ(rand, 0);
        // The request is unchanged and still carries 49114; only the wanted id differs, and that
        // alone must refuse it.
        EXPECT_FALSE(reiterbild::Zeichne(49105, &d));
    }
    EXPECT_FALSE(reiterbild::Zeichne(49114, nullptr));
    ::SelectObject(dc.Get(), alt);
    ::DestroyWindow(feld);
}

} // namespace
