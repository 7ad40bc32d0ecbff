// Kopfleiste und Reiter gegen die echten Steuerelemente: Einträge anlegen, lesen, ändern, treffen,
// und was das Elternfenster dabei gemeldet bekommt.
#include "gantrel/window/KvHeader.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using kvtest::ElternFenster;

class Kopfleiste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen());
        // HDS_BUTTONS makes the items behave like buttons, which the click test needs in order to
        // get its notification.
        ASSERT_TRUE(kopf.Create(HDS_BUTTONS | WS_VISIBLE, 0, 0, 0, 400, 24, eltern, 10));
        const wchar_t* texte[] = {L"Platz", L"Mannschaft", L"Punkte"};
        // The widths put the items at 0 to 50, 50 to 170 and 170 to 230; from there to 400 the bar
        // is empty. The tests below calculate with these edges.
        const int breiten[] = {50, 120, 60};
        for (int i = 0; i < 3; ++i) {
            HD_ITEMW eintrag{};
            // The mask names the fields that are filled in; the control ignores the others.
            eintrag.mask = HDI_TEXT | HDI_WIDTH;
            eintrag.pszText = const_cast<wchar_t*>(texte[i]);
            eintrag.cxy = breiten[i];
            ASSERT_EQ(kopf.InsertItem(i, &eintrag), i);
        }
    }
    // Declared before the control, so the parent is destroyed after it.
    ElternFenster eltern;
    KvHeader kopf;
};

TEST_F(Kopfleiste, EintraegeLiegenNebeneinanderUndWerdenGetroffen) {
    EXPECT_EQ(kopf.GetItemCount(), 3);
    // Here the rectangle holds edges: right is 50 + 120 = 170, not a width.
    EXPECT_TRUE(kopf.GetItemRect(1) == KvRect(50, 0, 170, 24));
    // An index that does not exist gives an empty rectangle.
    EXPECT_TRUE(kopf.GetItemRect(7) == KvRect(0, 0, 0, 0));

    struct Fall {
        int x;
        int eintrag;
        unsigned int art;
    };
    // x = 350 lies beyond the last item, which ends at 230, so the hit test returns -1.
    const Fall faelle[] = {
        {10, 0, HHT_ONHEADER}, {100, 1, HHT_ONHEADER}, {200, 2, HHT_ONHEADER}, {350, -1, HHT_NOWHERE}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        // The start value matches none of the expected flags, so a result that was never written
        // is noticed.
        unsigned int art = 0xFFFF;
        EXPECT_EQ(kopf.HitTest(POINT{f.x, 10}, &art), f.eintrag);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(kopf.HitTest(POINT{f.x, 10}, nullptr), f.eintrag);
    }
}

TEST_F(Kopfleiste, ReihenfolgeUndLoeschen) {
    // The array lists item indices from left to right: item 2 first, then 0, then 1. The indices
    // themselves do not change, only the places.
    int neu[] = {2, 0, 1};
    EXPECT_TRUE(kopf.SetOrderArray(3, neu));
    int gelesen[3] = {};
    EXPECT_TRUE(kopf.GetOrderArray(3, gelesen));
    EXPECT_EQ(gelesen[0], 2);
    EXPECT_EQ(gelesen[1], 0);
    EXPECT_EQ(kopf.OrderToIndex(0), 2);
    // Die Spalte "Punkte" steht jetzt vorn.
    EXPECT_EQ(kopf.GetItemRect(2).left, 0);

    EXPECT_TRUE(kopf.DeleteItem(0));
    EXPECT_EQ(kopf.GetItemCount(), 2);
}

TEST_F(Kopfleiste, AendernUndKlickenMeldenDemEltern) {
    HD_ITEMW eintrag{};
    eintrag.mask = HDI_WIDTH;
    eintrag.cxy = 90;
    EXPECT_TRUE(kopf.SetItem(0, &eintrag));
    // Item 0 grows from 50 to 90, which moves the left edge of its neighbour to 90.
    EXPECT_EQ(kopf.GetItemRect(1).left, 90);
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, HDN_ITEMCHANGINGW), 1);
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, HDN_ITEMCHANGEDW), 1);

    const KvRect r = kopf.GetItemRect(1);
    // The click goes to the middle, at (90 + 210) / 2 = 150, well away from the dividers, where it
    // would start a resize instead.
    kvtest::Klicke(kopf, (r.left + r.right) / 2, 10);
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, HDN_ITEMCLICKW), 1);
}

TEST_F(Kopfleiste, LayoutGibtDerLeisteIhrenPlatz) {
    RECT flaeche{0, 0, 400, 300};
    WINDOWPOS lage{};
    // The structure only carries pointers: the control reads the area, shortens it and writes its
    // own place into lage.
    HD_LAYOUT layout{&flaeche, &lage};
    EXPECT_TRUE(kopf.Layout(&layout));
    EXPECT_GT(lage.cy, 0);
    EXPECT_EQ(lage.cx, 400);
    // Der Rest der Fläche beginnt unter der Leiste.
    EXPECT_EQ(flaeche.top, lage.cy);
}

TEST_F(Kopfleiste, TrennerUndBilderListe) {
    // Die Markierung beim Ziehen: als Index und als Punkt, der auf einen Trenner zeigt.
    EXPECT_EQ(kopf.SetHotDivider(2), 2);
    // Item 1 ends at 170, so a point at x = 165 is closest to the divider in front of item 2.
    EXPECT_EQ(kopf.SetHotDivider(165, 10), 2);

    HIMAGELIST bilder = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    EXPECT_EQ(kopf.SetImageList(HDSIL_NORMAL, bilder), nullptr);
    // Setting a list returns the previous one. Detaching it first leaves the test free to destroy
    // it.
    EXPECT_EQ(kopf.SetImageList(HDSIL_NORMAL, nullptr), bilder);
    ::ImageList_Destroy(bilder);
    EXPECT_EQ(kopf.GetUniCodeFormat(), TRUE);
}

// ---------------------------------------------------------------------------------------------------

class Reiter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen());
        ASSERT_TRUE(tab.Create(WS_VISIBLE, 0, KvRect(0, 0, 400, 200), eltern, 20));
        const wchar_t* texte[] = {L"Hinrunde", L"Rückrunde", L"Tabelle"};
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(tab.InsertItem(i, texte[i], 100 + i), i);
    }
    ElternFenster eltern;
    KvTabCtrl tab;
};

TEST_F(Reiter, TexteUndDatenJeReiter) {
    EXPECT_EQ(tab.GetItemCount(), 3);
    EXPECT_TRUE(tab.GetTabText(1) == L"Rückrunde");
    EXPECT_EQ(tab.GetItemData(2), 102u);

    // The value needs more than 32 bits, so it would come back changed if it were cut on the way.
    EXPECT_TRUE(tab.SetItemData(2, 0xFEDCBA9876ull));
    EXPECT_EQ(tab.GetItemData(2), 0xFEDCBA9876ull);
    KvStringW neu(L"Endstand");
    EXPECT_TRUE(tab.SetTabText(2, neu));
    EXPECT_TRUE(tab.GetTabText(2) == L"Endstand");

    // Hinter dem letzten Reiter gibt es nichts.
    EXPECT_EQ(tab.GetTabText(3).getCount(), 0u);
    EXPECT_EQ(tab.GetItemData(3), 0u);

    // Lange Beschriftungen kommen auf 255 Zeichen gekürzt.
    std::wstring lang(300, L'x');
    // Index 254 is the last character that survives the cut, so the E shows that exactly the first
    // 255 were kept.
    lang[254] = L'E';
    KvStringW langText(lang.c_str());
    EXPECT_TRUE(tab.SetTabText(0, langText));
    KvStringW gelesen = tab.GetTabText(0);
    EXPECT_EQ(gelesen.getCount(), 255u);
    EXPECT_EQ(gelesen[254], L'E');

    EXPECT_TRUE(tab.DeleteItem(0));
    // The remaining tabs move up, so the former index 1 is now 0.
    EXPECT_TRUE(tab.GetTabText(0) == L"Rückrunde");
    EXPECT_TRUE(tab.DeleteAllItems());
    EXPECT_EQ(tab.GetItemCount(), 0);
}

TEST_F(Reiter, KlickWaehltAusUndMeldet) {
    EXPECT_EQ(tab.GetCurSel(), 0);
    RECT r{};
    ASSERT_TRUE(tab.GetItemRect(2, &r));
    kvtest::Klicke(tab, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(tab.GetCurSel(), 2);
    EXPECT_EQ(tab.GetCurFocus(), 2);
    const std::vector<unsigned int> codes = eltern.NotifyCodes();
    auto vorher = std::find(codes.begin(), codes.end(), static_cast<unsigned int>(TCN_SELCHANGING));
    auto nachher = std::find(codes.begin(), codes.end(), static_cast<unsigned int>(TCN_SELCHANGE));
    // The comparison also fails if the first code is missing, because vorher is then the end of
    // the list.
    EXPECT_TRUE(vorher < nachher && nachher != codes.end());

    TCHITTESTINFO treffer{{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, 0};
    EXPECT_EQ(tab.HitTest(&treffer), 2);
    EXPECT_TRUE(treffer.flags & TCHT_ONITEM);

    // Auswahl per Programm meldet nichts.
    eltern.meldungen.clear();
    // The return value is the tab selected until now, the one the click chose.
    EXPECT_EQ(tab.SetCurSel(1), 2);
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_TRUE(eltern.meldungen.empty());
}

TEST_F(Reiter, GroessenUndStile) {
    RECT flaeche{0, 0, 400, 200};
    // FALSE turns a window rectangle into the display area below the tabs; TRUE goes the other
    // way.
    tab.AdjustRect(FALSE, &flaeche);
    EXPECT_GT(flaeche.top, 0);
    EXPECT_LT(flaeche.bottom, 200);
    RECT zurueck = flaeche;
    tab.AdjustRect(TRUE, &zurueck);
    EXPECT_LE(zurueck.top, 0);

    KvTabCtrl fest;
    // With TCS_FIXEDWIDTH the width comes from SetItemSize and not from the length of the text, so
    // exactly 90 by 30 can be expected.
    ASSERT_TRUE(fest.Create(TCS_FIXEDWIDTH | WS_VISIBLE, 0, 0, 220, 400, 100, eltern, 21));
    fest.InsertItem(0, L"A", 0);
    fest.SetItemSize(90, 30);
    RECT r{};
    ASSERT_TRUE(fest.GetItemRect(0, &r));
    EXPECT_EQ(r.right - r.left, 90);
    EXPECT_EQ(r.bottom - r.top, 30);

    // The first argument is the mask of bits to change, the second their new values; the previous
    // style, here 0, comes back.
    EXPECT_EQ(tab.SetExtendedStyle(TCS_EX_FLATSEPARATORS, TCS_EX_FLATSEPARATORS), 0u);
    EXPECT_EQ(tab.GetExtendedStyle(), static_cast<unsigned long>(TCS_EX_FLATSEPARATORS));
    EXPECT_EQ(tab.GetRowCount(), 1);

    HIMAGELIST bilder = ::ImageList_Create(16, 16, ILC_COLOR32, 2, 1);
    EXPECT_EQ(tab.SetImageList(bilder), nullptr);
    EXPECT_EQ(tab.GetImagelist(), bilder);
    // The list is taken off the control before it is destroyed, so the control never refers to a
    // deleted list.
    tab.SetImageList(nullptr);
    ::ImageList_Destroy(bilder);
}

} // namespace
