// Rollbalken-Steuerelement: Lage, Bereich und Position auf dem Steuerelement selbst (SB_CTL), Pfeile
// und die Meldungen an das Elternfenster.
#include "gantrel/window/KvScrollBar.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

namespace {

// Runs KvScrollBar against real scroll bar windows created as children of `eltern`, the parent
// window the fixture supplies. State is written through one wrapper and then read back through the
// same wrapper, through the parent, or through a second wrapper on the same window handle. Scroll
// type 0 stands for a horizontal bar and 1 for a vertical one throughout. Key presses are sent
// straight to the controls, and the messages `eltern` recorded are then counted.
class KvScrollBarTest : public kvtest::MitEltern {};

TEST_F(KvScrollBarTest, LageBereichUndPosition) {
    struct Fall {
        const char* name;
        unsigned long stil;
        unsigned int typ;
    };
    const Fall faelle[] = {{"waagrecht", SBS_HORZ, 0}, {"senkrecht", SBS_VERT, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvScrollBar balken;
        ASSERT_EQ(balken.Create(f.stil | WS_VISIBLE, 0, 10, 10, 20, 200, eltern, 40), 1);
        // An object that already has a window refuses a second Create, and the checks below still
        // run on the first window.
        EXPECT_EQ(balken.Create(f.stil, 0, 0, 0, 10, 10, eltern, 41), 0);
        EXPECT_EQ(balken.GetScrollType(), f.typ);
        EXPECT_TRUE(balken.SetScrollRange(0, 50, TRUE));
        balken.SetScrollPos(20, TRUE);
        EXPECT_EQ(balken.GetScrollPos(), 20);
        // Starting at -1 exposes a call that reports success without writing: max would then not
        // be 50.
        int min = -1, max = -1;
        EXPECT_TRUE(balken.GetScrollRange(&min, &max));
        EXPECT_EQ(max, 50);
        // Das Elternfenster hat keinen eigenen Balken bekommen.
        EXPECT_EQ(::GetScrollPos(eltern, f.typ ? SB_VERT : SB_HORZ), 0);

        // Only SIF_PAGE is set, so the page becomes 10 while position 20 must survive, as read
        // back below.
        SCROLLINFO info{sizeof(info), SIF_PAGE};
        info.nPage = 10;
        balken.SetScrollInfo(&info, TRUE);
        SCROLLINFO gelesen{sizeof(gelesen), SIF_ALL};
        EXPECT_TRUE(balken.GetScrollInfo(&gelesen));
        EXPECT_EQ(gelesen.nPage, 10u);
        EXPECT_EQ(gelesen.nPos, 20);

        // Both bounds differ from the old 0 and 50, so a bound left unchanged is noticed.
        balken.SetRangeRedraw(5, 15);
        EXPECT_TRUE(balken.GetScrollRange(&min, &max));
        EXPECT_EQ(min, 5);
        EXPECT_EQ(max, 15);

        EXPECT_TRUE(balken.Enable_Arrows(ESB_DISABLE_BOTH));
        SCROLLBARINFO zustand{sizeof(zustand)};
        ASSERT_TRUE(balken.GetScrollBarInfo(&zustand));
        // Index 0 describes the bar as a whole; index 1 is its top or right arrow button.
        EXPECT_TRUE(zustand.rgstate[1] & STATE_SYSTEM_UNAVAILABLE);
        EXPECT_TRUE(balken.EnableScrollBar(ESB_ENABLE_BOTH));
        ASSERT_TRUE(balken.GetScrollBarInfo(&zustand));
        EXPECT_FALSE(zustand.rgstate[1] & STATE_SYSTEM_UNAVAILABLE);
        balken.ShowScrollBar(FALSE);
        EXPECT_FALSE(balken.IsWindowVisible());
    }
}

// Tasten auf dem Balken kommen als Rollanforderung beim Elternfenster an.
TEST_F(KvScrollBarTest, TastenMeldenRollanforderungen) {
    KvScrollBar senkrecht, waagrecht;
    ASSERT_TRUE(senkrecht.Create(SBS_VERT | WS_VISIBLE, 0, 10, 10, 20, 200, eltern, 1));
    ASSERT_TRUE(waagrecht.Create(SBS_HORZ | WS_VISIBLE, 0, 40, 10, 200, 20, eltern, 2));
    senkrecht.SetScrollRange(0, 10, FALSE);
    waagrecht.SetScrollRange(0, 10, FALSE);
    ::SendMessageW(senkrecht, WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessageW(waagrecht, WM_KEYDOWN, VK_RIGHT, 0);
    // SB_LINEDOWN and SB_LINERIGHT are both 1, so only the message tells the two directions apart.
    EXPECT_EQ(eltern.Anzahl(WM_VSCROLL, SB_LINEDOWN), 1);
    EXPECT_EQ(eltern.Anzahl(WM_HSCROLL, SB_LINERIGHT), 1);
    // Calling front() on an empty list would be undefined, so the test stops here first.
    ASSERT_FALSE(eltern.meldungen.empty());
    EXPECT_EQ(eltern.meldungen.front().von, static_cast<HWND>(senkrecht));
}

// Die Lage folgt dem angehängten Balken, in beide Richtungen; ein gescheitertes Anhängen ändert nichts.
TEST_F(KvScrollBarTest, AnhaengenUebernimmtDieLage) {
    KvScrollBar senkrecht, waagrecht;
    ASSERT_TRUE(senkrecht.Create(SBS_VERT, 0, 0, 0, 20, 100, eltern, 1));
    ASSERT_TRUE(waagrecht.Create(SBS_HORZ, 0, 0, 0, 100, 20, eltern, 2));
    KvScrollBar alias;
    alias = static_cast<HWND>(senkrecht);
    EXPECT_EQ(alias.GetScrollType(), 1u);
    // 0x1234 stands in for a handle that is no window.
    EXPECT_FALSE(alias.AttachWnd(reinterpret_cast<HWND>(0x1234)));
    EXPECT_EQ(alias.GetScrollType(), 1u);
    // An attached wrapper may switch windows, and its type moves from 1 to 0 with it.
    EXPECT_TRUE(alias.AttachWnd(waagrecht));
    EXPECT_EQ(alias.GetScrollType(), 0u);
    KvScrollBar kopie(senkrecht);
    EXPECT_EQ(kopie.GetScrollType(), 1u);
    // Ein eigener Balken lässt sich nicht umhängen.
    EXPECT_FALSE(senkrecht.AttachWnd(waagrecht));
    EXPECT_EQ(senkrecht.GetScrollType(), 1u);
    // `alias` still refers to the horizontal bar, so position 4 must show up in `waagrecht`.
    alias.SetScrollRange(0, 9, FALSE);
    alias.SetScrollPos(4, FALSE);
    EXPECT_EQ(waagrecht.GetScrollPos(), 4);
}

TEST_F(KvScrollBarTest, LeeresRechteckNimmtDieVorgabeDesSystems) {
    KvScrollBar balken;
    ASSERT_TRUE(balken.Create(SBS_VERT, 0, KvRect(0, 0, 0, 0), eltern, 1));
    KvRect platz = balken.GetWindowRect();
    EXPECT_EQ(platz.Breite(), 0);
    EXPECT_EQ(platz.Hoehe(), 0);
    EXPECT_EQ(balken.GetScrollType(), 1u);
    KvScrollBar mitPlatz;
    ASSERT_TRUE(mitPlatz.Create(SBS_HORZ, 0, KvRect(5, 6, 70, 18), eltern, 2));
    // The third value is a width: read as a right edge, 5 to 70 would give 65.
    EXPECT_EQ(mitPlatz.GetWindowRect().Breite(), 70);
}

} // namespace
