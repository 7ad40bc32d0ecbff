// Panelleiste an einem echten Rahmen: Maße und Lage des Kindes, der Greifer als einziger Griff zum
// Schieben, Schieben bis an den Rand, und eine schwebende Leiste, die nach der Pause über der oberen
// Kante wieder andockt.
// KV_TEST_FOKUS_FAELLE: Bar.SchwebendeLeisteDocktNachDerPause setzt und liest den Mauszeiger, den alle
// Fenster der Anzeige teilen.
#include "gantrel/window/KvBar.h"

#include "gantrel/base/KvFlag.h"
#include "gantrel/window/KvFrameFenster.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

using kvtest::Lage;

class BarRahmen : public kvtest::TestRahmen {
public:
    using KvFrameFenster::AddPanelBar;
    using KvFrameFenster::DeletePanelBar;
    using KvFrameFenster::GetPanelBar;
    using KvFrameFenster::GetPanelBarAusrichtung;
};

class Bar : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rahmen.Anlegen(250, 200, true)); }
    BarRahmen rahmen;
};

// Waagrecht sitzt das Kind hinter dem Greifer (10, 0), senkrecht darunter (0, 10); eine neue Größe der
// Leiste gibt das Kind die volle Breite und 10 weniger Höhe. Die Kennungen kommen aus 64583 bis 64633.
TEST_F(Bar, KindHinterDemGreifer) {
    kvtest::FarbKind waagrecht, senkrecht;
    ASSERT_TRUE(waagrecht.Anlegen(rahmen, 0, 0, 200, 30));
    ASSERT_TRUE(senkrecht.Anlegen(rahmen, 0, 0, 30, 200));
    ::SetWindowLongPtrW(senkrecht, GWL_STYLE, ::GetWindowLongPtrW(senkrecht, GWL_STYLE) | CCS_VERT);
    KvBar a, b, ohne;
    ASSERT_EQ(a.Create(&rahmen, 0, 0, 200, 30, &waagrecht), 1);
    ASSERT_EQ(b.Create(&rahmen, 0, 40, 30, 200, &senkrecht), 1);
    EXPECT_EQ(ohne.Create(&rahmen, 0, 0, 10, 10, nullptr), 0);
    EXPECT_EQ(a.GetSize(), KvSize(210, 30));
    EXPECT_EQ(Lage(a), KvRect(0, 0, 210, 30));
    EXPECT_EQ(Lage(waagrecht), KvRect(10, 0, 200, 30));
    EXPECT_EQ(b.GetSize(), KvSize(40, 200));
    EXPECT_EQ(Lage(senkrecht).left, 0);
    EXPECT_EQ(Lage(senkrecht).top, 10);
    b.SetWindowPos(nullptr, 0, 40, 40, 220, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Lage(senkrecht), KvRect(0, 10, 40, 210));
    EXPECT_GE(::GetDlgCtrlID(a), 64583);
    EXPECT_LE(::GetDlgCtrlID(a), 64633);
    EXPECT_NE(::GetDlgCtrlID(a), ::GetDlgCtrlID(b));
    EXPECT_EQ(KvBar::m_AnzahlBars, 2);
    a.DestroyWindow();
    EXPECT_EQ(KvBar::m_AnzahlBars, 1);
}

// Nur ein Druck auf den Greifer (bis 10 Pixel) fängt den Zug an; geschoben bleibt eine Leiste, die
// breiter ist als der Rahmen, bei x 0.
TEST_F(Bar, SchiebenAmGreifer) {
    kvtest::FarbKind kind;
    ASSERT_TRUE(kind.Anlegen(rahmen));
    KvBar bar;
    ASSERT_EQ(bar.Create(&rahmen, 0, 0, 290, 30, &kind), 1);
    ASSERT_TRUE(rahmen.AddPanelBar(&bar, bar.GetSize(), 7));
    ::SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(11, 5));
    EXPECT_FALSE(bar.IsTracking());
    ::SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    EXPECT_TRUE(bar.IsTracking());
    ::SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 5));
    EXPECT_EQ(Lage(bar).left, 0);
    EXPECT_EQ(rahmen.GetPanelBar(&bar)->rect.left, 0);
    ::SendMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
    EXPECT_FALSE(bar.IsTracking());

    // Der Greifer ist zu sehen.
    kvtest::Leinwand bild(250, 40);
    rahmen.Foto(bild);
    EXPECT_TRUE(kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"panelleiste.png")));
}

// Schwebend über die obere Kante gezogen: nach 300 ms dockt die Leiste oben an, 20 x 50 kleiner; wer
// vorher loslässt, behält die schwebende Leiste.
TEST_F(Bar, SchwebendeLeisteDocktNachDerPause) {
    kvtest::FarbKind kindOben, kindSchwebend;
    ASSERT_TRUE(kindOben.Anlegen(rahmen));
    ASSERT_TRUE(kindSchwebend.Anlegen(rahmen));
    KvBar oben, schwebend;
    ASSERT_EQ(oben.Create(&rahmen, 0, 0, 90, 30, &kindOben), 1);
    ASSERT_EQ(schwebend.Create(&rahmen, 0, 0, 90, 30, &kindSchwebend), 1);
    ASSERT_TRUE(rahmen.AddPanelBar(&oben, oben.GetSize(), 7));
    ASSERT_TRUE(rahmen.AddPanelBar(&schwebend, schwebend.GetSize(), 8));
    ASSERT_TRUE(rahmen.DeletePanelBar(&schwebend));
    ASSERT_EQ(schwebend.GetSize(), KvSize(120, 80));

    // Der Cursor über der oberen Zeile, neben der angedockten Leiste.
    KvPoint zone(200, 10);
    rahmen.ClientToScreen(&zone);
    ASSERT_TRUE(::SetCursorPos(zone.x, zone.y));
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ASSERT_EQ(KvPoint(cursor), zone);
    ASSERT_EQ(rahmen.HitTest(zone), 1u);

    ::SendMessageW(schwebend, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(zone.x, zone.y));
    ASSERT_TRUE(schwebend.IsTracking());
    ::SendMessageW(schwebend, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0, 0));
    ::SendMessageW(schwebend, WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
    EXPECT_FALSE(kvtest::WarteAuf([&] { return schwebend.IsDocked(); }, 500));

    ::SendMessageW(schwebend, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(zone.x, zone.y));
    ::SendMessageW(schwebend, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0, 0));
    ASSERT_TRUE(kvtest::WarteAuf([&] { return schwebend.IsDocked(); }));
    EXPECT_FALSE(schwebend.IsTracking());
    EXPECT_EQ(rahmen.GetPanelBarAusrichtung(&schwebend), 7u);
    EXPECT_EQ(schwebend.GetSize(), KvSize(100, 30));
    EXPECT_EQ(::GetParent(schwebend), static_cast<HWND>(rahmen));
    EXPECT_EQ(Lage(schwebend), KvRect(100, 0, 100, 30));
}

} // namespace
