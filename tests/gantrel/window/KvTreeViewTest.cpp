// Baumansicht gegen das echte Steuerelement: Einträge einfügen, lesen, ändern, aufklappen, wählen,
// sortieren und leeren, mit den Meldungen an das Elternfenster.
#include "gantrel/window/KvTreeView.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using kvtest::ElternFenster;

// Every test starts with one root entry and three children, four entries in all. The children are
// inserted as 3, 1, 2 so that sorting has something to do. The root comes first because its handle
// is the parent of the others.
class Baum : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen());
        ASSERT_TRUE(
            baum.Create(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_VISIBLE, 0,
                        0, 0, 300, 300, eltern, 80));
        runde = Neu(TVI_ROOT, L"Achtelfinale");
        spiele[0] = Neu(runde, L"Spiel 3");
        spiele[1] = Neu(runde, L"Spiel 1");
        spiele[2] = Neu(runde, L"Spiel 2");
        ASSERT_TRUE(runde && spiele[0] && spiele[1] && spiele[2]);
    }

    HTREEITEM Neu(HTREEITEM oben, const wchar_t* text) {
        TVINSERTSTRUCTW satz{};
        satz.hParent = oben;
        // Appending at the end keeps the insertion order, which the tests rely on when they walk
        // from one sibling to the next.
        satz.hInsertAfter = TVI_LAST;
        satz.itemex.mask = TVIF_TEXT;
        // The struct wants a non-const pointer, but inserting only reads the text.
        satz.itemex.pszText = const_cast<wchar_t*>(text);
        return baum.InsertItem(&satz);
    }

    std::wstring Text(HTREEITEM eintrag) {
        // The buffer starts zeroed, so a query that writes nothing gives an empty text and the
        // comparison in the test fails.
        wchar_t puffer[64] = {};
        TVITEMEXW satz{};
        satz.mask = TVIF_TEXT;
        satz.hItem = eintrag;
        satz.pszText = puffer;
        satz.cchTextMax = 64;
        baum.GetItem(&satz);
        return puffer;
    }

    ElternFenster eltern;
    KvTreeView baum;
    HTREEITEM runde = nullptr;
    HTREEITEM spiele[3] = {};
};

TEST_F(Baum, EintraegeLesenAendernSortieren) {
    EXPECT_EQ(baum.GetCount(), 4u);
    EXPECT_EQ(baum.GetNextItem(TVGN_ROOT, nullptr), runde);
    EXPECT_EQ(baum.GetNextItem(TVGN_CHILD, runde), spiele[0]);
    EXPECT_EQ(baum.GetNextItem(TVGN_NEXT, spiele[0]), spiele[1]);
    EXPECT_EQ(baum.GetNextItem(TVGN_PARENT, spiele[2]), runde);

    TVITEMEXW satz{};
    satz.mask = TVIF_TEXT;
    satz.hItem = spiele[0];
    // Renaming "Spiel 3" to "Spiel 4" leaves 4, 1, 2 as the order before sorting; afterwards it
    // must be 1, 2, 4.
    satz.pszText = const_cast<wchar_t*>(L"Spiel 4");
    EXPECT_TRUE(baum.SetItem(&satz));
    EXPECT_EQ(Text(spiele[0]), L"Spiel 4");

    EXPECT_TRUE(baum.SortChildren(FALSE, runde));
    HTREEITEM erstes = baum.GetNextItem(TVGN_CHILD, runde);
    EXPECT_EQ(Text(erstes), L"Spiel 1");
    EXPECT_EQ(Text(baum.GetNextItem(TVGN_NEXT, erstes)), L"Spiel 2");
}

TEST_F(Baum, AufklappenWaehlenUndMelden) {
    EXPECT_EQ(baum.GetItemState(runde, TVIS_EXPANDED), 0u);
    EXPECT_TRUE(baum.Expand(TVE_EXPAND, runde));
    EXPECT_EQ(baum.GetItemState(runde, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
    // This is the number of entries that fit into the window, not the number that exist, hence a
    // lower bound only.
    EXPECT_GE(baum.GetVisibleCount(), 4u);

    // Messages from building and expanding the tree are dropped so that the counts below belong to
    // this one selection.
    eltern.meldungen.clear();
    EXPECT_TRUE(baum.SelectItem(TVGN_CARET, spiele[1]));
    EXPECT_EQ(baum.GetNextItem(TVGN_CARET, nullptr), spiele[1]);
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, TVN_SELCHANGINGW), 1);
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, TVN_SELCHANGEDW), 1);

    // Das Handle des Eintrags steht vor der Abfrage im Rechteck.
    RECT r{};
    std::memcpy(&r, &spiele[2], sizeof(HTREEITEM));
    // TRUE limits the rectangle to the label, so its centre must hit the text and not the button
    // or the indent. The entry has a rectangle only because its parent was expanded above.
    ASSERT_TRUE(baum.GetItemRect(TRUE, &r));
    TVHITTESTINFO treffer{};
    treffer.pt = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_EQ(baum.HitTest(&treffer), spiele[2]);
    EXPECT_TRUE(treffer.flags & TVHT_ONITEMLABEL);

    kvtest::Klicke(baum, treffer.pt.x, treffer.pt.y);
    EXPECT_EQ(baum.GetNextItem(TVGN_CARET, nullptr), spiele[2]);
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, NM_CLICK), 1);
}

TEST_F(Baum, LeerenLoeschtAlles) {
    eltern.meldungen.clear();
    EXPECT_TRUE(baum.DeleteItem(spiele[2]));
    EXPECT_EQ(baum.GetCount(), 3u);
    EXPECT_TRUE(baum.DeleteAllItem());
    EXPECT_EQ(baum.GetCount(), 0u);
    EXPECT_EQ(baum.GetNextItem(TVGN_ROOT, nullptr), nullptr);
    // One message per entry: one from the single deletion and three from clearing the rest, the
    // root included.
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, TVN_DELETEITEMW), 4);
}

TEST_F(Baum, StileMasseUndFarben) {
    {
        // Maske in wParam, Stil in lParam: umgekehrt wie die Parameter der Hülle.
        kvtest::Spion zeuge(baum);
        // The mask names both styles but the value only one: double buffering is switched on and
        // automatic scrolling off.
        EXPECT_EQ(baum.SetExtendedStyle(TVS_EX_DOUBLEBUFFER, TVS_EX_DOUBLEBUFFER | TVS_EX_AUTOHSCROLL), S_OK);
        ASSERT_NE(zeuge.Finde(TVM_SETEXTENDEDSTYLE), nullptr);
        EXPECT_EQ(zeuge.Finde(TVM_SETEXTENDEDSTYLE)->wParam,
                  static_cast<WPARAM>(TVS_EX_DOUBLEBUFFER | TVS_EX_AUTOHSCROLL));
        EXPECT_EQ(zeuge.Finde(TVM_SETEXTENDEDSTYLE)->lParam, static_cast<LPARAM>(TVS_EX_DOUBLEBUFFER));
        // Wines Baumansicht merkt sich keine erweiterten Stile: ihre Abfrage gibt immer 0.
        const DWORD stil = baum.GetExtendedStyle();
        if (stil != 0) {
            EXPECT_EQ(stil & (TVS_EX_DOUBLEBUFFER | TVS_EX_AUTOHSCROLL),
                      static_cast<DWORD>(TVS_EX_DOUBLEBUFFER));
        }
    }
    EXPECT_TRUE(baum.GetIsearchString().getCount() == 0);

    const int hoehe = baum.GetItemHeight();
    // The setter returns the previous height. 30 is even on purpose of the check: without
    // TVS_NONEVENHEIGHT the control rounds odd heights down.
    EXPECT_EQ(baum.SetItemHeight(30), hoehe);
    EXPECT_EQ(baum.GetItemHeight(), 30);
    baum.SetIndent(25);
    EXPECT_EQ(baum.GetIndent(), 25u);

    struct Fall {
        // Pointers to members let one loop test each setter together with its getter.
        COLORREF (KvTreeView::*setzen)(COLORREF);
        COLORREF (KvTreeView::*lesen)();
    };
    const Fall faelle[] = {{&KvTreeView::SetBkColor, &KvTreeView::GetBkColor},
                           {&KvTreeView::SetTextColor, &KvTreeView::GetTextColor},
                           {&KvTreeView::SetLineColor, &KvTreeView::GetLineColor},
                           {&KvTreeView::SetInsertMarkColor, &KvTreeView::GetInsertMarkColor}};
    COLORREF farbe = RGB(40, 80, 120);
    for (const Fall& f : faelle) {
        (baum.*f.setzen)(farbe);
        EXPECT_EQ((baum.*f.lesen)(), farbe);
        // Every pair gets its own colour, (40, 80, 120), then (43, 83, 123) and so on, so a getter
        // that reads another pair's colour would fail.
        farbe += RGB(3, 3, 3);
    }

    HIMAGELIST bilder = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    EXPECT_EQ(baum.SetImageList(TVSIL_NORMAL, bilder), nullptr);
    EXPECT_EQ(baum.GetImageList(TVSIL_NORMAL), bilder);
    // The tree does not own the image list. It is detached first so that the control holds no
    // handle to a destroyed list.
    baum.SetImageList(TVSIL_NORMAL, nullptr);
    ::ImageList_Destroy(bilder);
    EXPECT_EQ(baum.GetUnicodeFormat(), TRUE);
}

} // namespace
