// Listenansicht gegen das echte Steuerelement: Spalten, Einträge und Zellen, Suche, Auswahl,
// Kästchen, Gruppen, Rechtecke und Treffer, Sortierung, und was das Elternfenster gemeldet bekommt.
#include "gantrel/window/KvListView.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvtest::ElternFenster;

// Every test starts with a fresh parent and an empty report list. Tests that need rows call Fuelle
// themselves, and a failed assertion in SetUp keeps the test body from running.
class Liste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen());
        // Without LVS_SINGLESEL several entries can be selected at once, and without a sort style
        // the rows keep their insertion positions.
        ASSERT_TRUE(liste.Create(LVS_REPORT | WS_VISIBLE, 0, KvRect(0, 0, 500, 300), eltern, 70));
    }

    // Eine Tabelle mit drei Mannschaften in zwei Spalten.
    void Fuelle() {
        // The width of 150 is also the left edge of the second column, which RechteckeUndTreffer
        // checks. A failed ASSERT in here leaves only Fuelle, not the calling test.
        ASSERT_EQ(liste.InsertColumn(0, 0, L"Mannschaft", 150, LVCFMT_LEFT), 0);
        ASSERT_EQ(liste.InsertColumn(1, 1, L"Punkte", 60, LVCFMT_RIGHT), 1);
        const wchar_t* namen[] = {L"Bayern", L"Dortmund", L"Bayer Leverkusen"};
        const wchar_t* punkte[] = {L"72", L"71", L"90"};
        for (int i = 0; i < 3; ++i) {
            // The item data is 100 for Bayern, 101 for Dortmund and 102 for Bayer Leverkusen; the
            // search by data and the sorting test depend on these values.
            ASSERT_EQ(liste.InsertItem(LVIF_TEXT | LVIF_PARAM, i, namen[i], 0, 0, 0, 100 + i), i);
            ASSERT_TRUE(liste.SetItemText(i, 1, punkte[i]));
        }
    }

    // Declared before liste, so the list object is destroyed first and its parent object outlives
    // it.
    ElternFenster eltern;
    KvListView liste;
};

// Gemessen wird mit der Schrift der Liste, nicht mit der Vorgabeschrift eines nackten DCs.
TEST_F(Liste, SpaltenbreiteNullMisstDenTextInDerSchriftDerListe) {
    // The negative height asks for a character height of 28, well away from the default font. The
    // list uses the font without owning it, so the window is destroyed before the font is deleted.
    HFONT gross = ::CreateFontW(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    liste.SetFont(gross);
    ASSERT_EQ(liste.InsertColumn(0, 0, L"Mannschaft", 0, LVCFMT_LEFT), 0);
    HDC dc = ::GetDC(liste);
    TEXTMETRICW roh{};
    ::GetTextMetricsW(dc, &roh);
    // The first metrics come from the DC's default font, so they must be read before this
    // selection. The old font goes back in before the DC is released.
    HGDIOBJ alt = ::SelectObject(dc, gross);
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    ::SelectObject(dc, alt);
    ::ReleaseDC(liste, dc);
    // If both fonts had the same average width, the next check could not tell which one was used
    // for measuring.
    ASSERT_NE(tm.tmAveCharWidth, roh.tmAveCharWidth);
    // A width of 0 is replaced by text length times average character width; "Mannschaft" has 10
    // characters.
    EXPECT_EQ(liste.GetColumnWidth(0), 10 * tm.tmAveCharWidth);
    ::DestroyWindow(liste);
    ::DeleteObject(gross);
}

TEST_F(Liste, SpaltenLesenAendernLoeschen) {
    Fuelle();
    wchar_t text[32] = {};
    EXPECT_TRUE(liste.GetColumn(1, text, 32));
    EXPECT_STREQ(text, L"Punkte");

    // The mask names only text and width, so the zeros passed for the other fields must not take
    // effect: the column stays right-aligned, with subitem 1 and order 1.
    EXPECT_TRUE(liste.SetColumn(1, LVCF_TEXT | LVCF_WIDTH, L"Pkt.", 80, 0, 0, 0));
    // Starting at -1 makes an output that was never written fail the checks.
    int format = -1, unter = -1, reihe = -1;
    EXPECT_TRUE(liste.GetColumn(1, LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | LVCF_ORDER, text, 32, &format,
                                &unter, nullptr, &reihe));
    EXPECT_STREQ(text, L"Pkt.");
    EXPECT_EQ(format & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    EXPECT_EQ(unter, 1);
    EXPECT_EQ(reihe, 1);
    EXPECT_EQ(liste.GetColumnWidth(1), 80);
    EXPECT_TRUE(liste.SetColumnWidth(1, 95));
    EXPECT_EQ(liste.GetColumnWidth(1), 95);

    // Each array position holds the index of the column shown there, so {1, 0} shows the second
    // column first. The column indices themselves do not change, and DeleteColumn(1) still removes
    // "Pkt.".
    int ordnung[2] = {1, 0};
    EXPECT_TRUE(liste.SetColumnOrderArray(2, ordnung));
    int gelesen[2] = {};
    EXPECT_TRUE(liste.GetColumnOrderArray(2, gelesen));
    EXPECT_EQ(gelesen[0], 1);

    EXPECT_TRUE(liste.DeleteColumn(1));
    EXPECT_FALSE(liste.GetColumn(1, text, 32));
    EXPECT_NE(liste.GetHeader(), nullptr);
}

TEST_F(Liste, EintraegeUndZellen) {
    Fuelle();
    EXPECT_EQ(liste.GetItemCount(), 3);
    EXPECT_TRUE(liste.GetItemText(1, 0) == L"Dortmund");
    EXPECT_TRUE(liste.GetItemText(2, 1) == L"90");
    // An entry that does not exist yields an empty string.
    EXPECT_EQ(liste.GetItemText(9, 0).getCount(), 0u);

    // Ohne Position kommt der neue Eintrag an den Anfang.
    EXPECT_EQ(liste.InsertItem(L"Aufsteiger"), 0);
    EXPECT_TRUE(liste.GetItemText(0, 0) == L"Aufsteiger");
    EXPECT_TRUE(liste.SetItem(0, 1, L"0"));
    EXPECT_TRUE(liste.GetItemText(0, 1) == L"0");

    LPARAM daten = 0;
    // Inserting "Aufsteiger" at the top moved every row down by one, so Bayer Leverkusen with its
    // data 102 is now at 3.
    EXPECT_TRUE(liste.GetItemParam(3, 0, &daten));
    EXPECT_EQ(daten, 102);
    int bild = -5;
    EXPECT_TRUE(liste.GetItemImage(3, 0, &bild));
    // The mask leaves out LVIF_TEXT, so the null text is not applied; only image 4 and data 555
    // are set.
    EXPECT_TRUE(liste.SetItem(3, 0, nullptr, LVIF_IMAGE | LVIF_PARAM, 0, 0, 4, 555, 0));
    EXPECT_TRUE(liste.GetItemImage(3, 0, &bild));
    EXPECT_EQ(bild, 4);
    // A null target is allowed, and the call still reports success.
    EXPECT_TRUE(liste.GetItemParam(3, 0, nullptr));
    EXPECT_TRUE(liste.GetItemParam(3, 0, &daten));
    EXPECT_EQ(daten, 555);

    // Zellen mit 300 Zeichen kommen auf 255 gekürzt zurück.
    std::wstring lang(300, L'a');
    // Index 254 is the last character to survive the cut. The Z there shows that exactly the first
    // 255 characters came back.
    lang[254] = L'Z';
    EXPECT_TRUE(liste.SetItemText(1, 1, lang.c_str()));
    KvStringW gelesen = liste.GetItemText(1, 1);
    EXPECT_EQ(gelesen.getCount(), 255u);
    EXPECT_EQ(gelesen[254], L'Z');

    EXPECT_TRUE(liste.DeleteItem(0));
    EXPECT_TRUE(liste.GetItemText(0, 0) == L"Bayern");
    EXPECT_TRUE(liste.DeleteAllItems());
    EXPECT_EQ(liste.GetItemCount(), 0);
}

TEST_F(Liste, SucheGanzOderAmAnfang) {
    Fuelle();
    struct Fall {
        // The search begins after this entry; -1 includes the first one.
        int ab;
        const wchar_t* text;
        BOOL teilweise;
        int gefunden;
    };
    // "Bayer" as a whole text matches nothing, but as a prefix it finds Bayern at 0 and, starting
    // after 0, Bayer Leverkusen at 2. Upper and lower case make no difference.
    const Fall faelle[] = {
        {-1, L"Bayer", FALSE, -1},   {-1, L"Bayer", TRUE, 0},     {0, L"Bayer", TRUE, 2},
        {-1, L"Dortmund", FALSE, 1}, {-1, L"dortmund", FALSE, 1}, {-1, L"Schalke", TRUE, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.text));
        EXPECT_EQ(liste.FindItem(f.ab, f.text, f.teilweise), f.gefunden);
    }
    // With LVFI_PARAM the item data decides and the text may be null; 101 belongs to Dortmund in
    // row 1.
    EXPECT_EQ(liste.FindItem(-1, LVFI_PARAM, nullptr, 0, nullptr, 101), 1);
}

TEST_F(Liste, AuswahlUndMeldungen) {
    Fuelle();
    // Filling the list can already cause notifications, so they are cleared to count only those of
    // the selection.
    eltern.meldungen.clear();
    EXPECT_TRUE(liste.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(liste.GetSelectedCount(), 1u);
    EXPECT_EQ(liste.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(liste.GetItemState(1, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    EXPECT_EQ(liste.GetItemState(1, 0, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED));
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, LVN_ITEMCHANGED), 1);

    // The mask covers only the selected bit of entry 2, so entry 1 stays selected and the count
    // rises to 2.
    EXPECT_TRUE(liste.SetItemState(2, 0, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(liste.GetSelectedCount(), 2u);
    // SetSelectionMark returns the previous mark, so it is read beforehand instead of assuming a
    // particular value.
    const int vorige = liste.GetSelectionMark();
    EXPECT_EQ(liste.SetSelectionMark(2), vorige);
    EXPECT_EQ(liste.GetSelectionMark(), 2);

    // Ein Klick auf einen Eintrag meldet sich beim Eltern.
    const KvRect r = liste.GetItemRect(0, LVIR_LABEL);
    // The middle of the label is sure to hit the entry, even without full row selection. The plain
    // click also replaces the earlier selection of 1 and 2.
    kvtest::Klicke(liste, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, NM_CLICK), 1);
    EXPECT_EQ(liste.GetNextItem(-1, LVNI_SELECTED), 0);

    eltern.meldungen.clear();
    liste.DeleteAllItems();
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, LVN_DELETEALLITEMS), 1);
}

TEST_F(Liste, KaestchenNurMitDemStil) {
    Fuelle();
    // The control keeps the check mark as a state image: 0 for none, 1 for unchecked, 2 for
    // checked. The results here are that number minus one, hence -1 without the style.
    EXPECT_EQ(liste.GetCheckState(0), -1);

    liste.SetExStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(liste.GetExStyle(), static_cast<unsigned long long>(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT));
    EXPECT_EQ(liste.GetCheckState(0), 0);
    eltern.meldungen.clear();
    liste.SetCheckState(0, TRUE);
    EXPECT_EQ(liste.GetCheckState(0), 1);
    EXPECT_EQ(liste.GetCheckState(1), 0);
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, LVN_ITEMCHANGED), 1);
    liste.SetCheckState(0, FALSE);
    EXPECT_EQ(liste.GetCheckState(0), 0);

    // Die Maskenform ändert nur die genannten Stile.
    liste.SetExtendedListViewStyleEx(LVS_EX_FULLROWSELECT, 0);
    // The mask named only LVS_EX_FULLROWSELECT with value 0, so that bit is gone and the check
    // boxes remain.
    EXPECT_EQ(liste.GetExtendedListViewStyle(), static_cast<DWORD>(LVS_EX_CHECKBOXES));
    // The form without a mask replaces all extended styles and returns the previous ones.
    EXPECT_EQ(liste.SetExtendedListViewStyle(LVS_EX_GRIDLINES), static_cast<DWORD>(LVS_EX_CHECKBOXES));
    EXPECT_EQ(liste.GetExtendedListViewStyle(), static_cast<DWORD>(LVS_EX_GRIDLINES));
}

// Die Sätze, die die Hüllen für Gruppen bauen, so wie sie beim Steuerelement ankommen.
TEST_F(Liste, GruppenSaetzeKommenVollstaendigAn) {
    kvtest::Spion zeuge(liste);
    LVGROUP gesehen{};
    LVINSERTGROUPSORTED sortiert{};
    // The start value of -1 differs from a cleared rectangle, so zeros at the end can only come
    // from the message.
    RECT rechteck{-1, -1, -1, -1};
    // The structures are copied while the message is being handled, since the pointers in wParam
    // and lParam need not be valid once the call has returned.
    zeuge.beiNachricht = [&](unsigned int nachricht, WPARAM wParam, LPARAM lParam) {
        if (nachricht == LVM_SETGROUPINFO) gesehen = *reinterpret_cast<LVGROUP*>(lParam);
        if (nachricht == LVM_INSERTGROUPSORTED) sortiert = *reinterpret_cast<LVINSERTGROUPSORTED*>(wParam);
        if (nachricht == LVM_GETGROUPRECT) rechteck = *reinterpret_cast<RECT*>(lParam);
    };

    // The list has no group 7, which does not matter here: only the message and the structure
    // built for it are checked, not its effect.
    liste.SetGroupState(7, LVGS_COLLAPSED, LVGS_COLLAPSED);
    ASSERT_NE(zeuge.Finde(LVM_SETGROUPINFO), nullptr);
    EXPECT_EQ(zeuge.Finde(LVM_SETGROUPINFO)->wParam, 7u);
    EXPECT_EQ(gesehen.cbSize, sizeof(LVGROUP));
    EXPECT_EQ(gesehen.mask, static_cast<UINT>(LVGF_STATE));
    EXPECT_EQ(gesehen.stateMask, static_cast<UINT>(LVGS_COLLAPSED));
    EXPECT_EQ(gesehen.state, static_cast<UINT>(LVGS_COLLAPSED));

    LVGROUP gruppe{};
    gruppe.cbSize = sizeof(LVGROUP);
    gruppe.mask = LVGF_GROUPID;
    gruppe.iGroupId = 3;
    int kontext = 0;
    // A lambda without captures converts to the plain function pointer that the call needs.
    auto vergleich = [](int, int, void*) -> int { return 0; };
    liste.InsertGroupSorted(vergleich, &kontext, gruppe);
    EXPECT_EQ(sortiert.pvData, &kontext);
    EXPECT_EQ(sortiert.lvGroup.iGroupId, 3);
    EXPECT_NE(sortiert.pfnGroupCompare, nullptr);

    // Das Rechteck geht geleert hinein: oben steht die Art (LVGGR_GROUP).
    liste.GetGroupRect(3);
    EXPECT_TRUE(KvRect(rechteck) == KvRect(0, 0, 0, 0));
}

// Wines Listenansicht kennt keine Gruppen; unter Windows läuft der ganze Weg.
TEST_F(Liste, GruppenMitKopfUndZustand) {
    Fuelle();
    liste.EnableGroupView(TRUE);
    if (!liste.IsGroupViewEnabled()) GTEST_SKIP() << "Listenansicht ohne Gruppen (Wine)";
    const wchar_t* koepfe[] = {L"Gruppe A", L"Gruppe B"};
    for (int i = 0; i < 2; ++i) {
        LVGROUP gruppe{};
        gruppe.cbSize = sizeof(LVGROUP);
        gruppe.mask = LVGF_HEADER | LVGF_GROUPID;
        // The field is not const because the same structure also serves for reading; inserting
        // only reads the text.
        gruppe.pszHeader = const_cast<wchar_t*>(koepfe[i]);
        gruppe.iGroupId = 10 + i;
        // Index -1 appends the group, and the return value is its position, not its ID: groups 10
        // and 11 land at 0 and 1.
        EXPECT_EQ(liste.InsertGroup(-1, &gruppe), i);
    }
    EXPECT_EQ(liste.GetGroupCount(), 2);
    EXPECT_TRUE(liste.HasGroup(11));
    EXPECT_FALSE(liste.HasGroup(12));

    LVITEMW zuordnung{};
    zuordnung.mask = LVIF_GROUPID;
    zuordnung.iItem = 2;
    zuordnung.iGroupId = 11;
    EXPECT_TRUE(liste.SetItem(&zuordnung));
    // Clearing the structure sets the group ID to 0, so the 11 read below can only come from the
    // list.
    zuordnung = LVITEMW{};
    zuordnung.mask = LVIF_GROUPID;
    zuordnung.iItem = 2;
    EXPECT_TRUE(liste.GetItem(&zuordnung));
    EXPECT_EQ(zuordnung.iGroupId, 11);

    wchar_t kopf[32] = {};
    LVGROUP gelesen{};
    gelesen.cbSize = sizeof(LVGROUP);
    gelesen.mask = LVGF_HEADER;
    gelesen.pszHeader = kopf;
    // The size counts characters, including the terminating null.
    gelesen.cchHeader = 32;
    EXPECT_EQ(liste.GetGroupInfo(11, &gelesen), 11);
    EXPECT_STREQ(kopf, L"Gruppe B");

    EXPECT_EQ(liste.SetGroupState(10, LVGS_COLLAPSED, LVGS_COLLAPSED), 10);
    EXPECT_EQ(liste.GetGroupState(10, LVGS_COLLAPSED), static_cast<UINT>(LVGS_COLLAPSED));
    EXPECT_GT(liste.GetGroupRect(11).Hoehe(), 0);

    // The return value is the index of the removed group; group 10 was at position 0.
    EXPECT_EQ(liste.RemoveGroup(10), 0);
    EXPECT_EQ(liste.GetGroupCount(), 1);
    liste.RemoveAllGroups();
    EXPECT_EQ(liste.GetGroupCount(), 0);
}

TEST_F(Liste, RechteckeUndTreffer) {
    Fuelle();
    const KvRect zeile = liste.GetItemRect(1, LVIR_BOUNDS);
    EXPECT_GT(zeile.bottom, zeile.top);
    // A row that does not exist gives an all-zero rectangle.
    EXPECT_TRUE(liste.GetItemRect(9, LVIR_BOUNDS) == KvRect(0, 0, 0, 0));
    const KvRect zelle = liste.GetSubItemRect(1, 1, LVIR_BOUNDS);
    EXPECT_EQ(zelle.left, 150);
    EXPECT_EQ(zelle.top, zeile.top);

    // Die einfache Trefferprobe kennt nur die erste Spalte, die für Zellen auch die anderen.
    const KvRect text = liste.GetItemRect(1, LVIR_LABEL);
    UINT art = 0;
    int eintrag = -9, unter = -9;
    // The return value is not the row: row 1 arrives through eintrag, while the call itself
    // returns 0.
    EXPECT_EQ(
        liste.HitTest(POINT{text.left + 5, (text.top + text.bottom) / 2}, &art, &eintrag, &unter, nullptr),
        0);
    EXPECT_EQ(eintrag, 1);
    EXPECT_TRUE(art & LVHT_ONITEM);
    LVHITTESTINFO info{};
    // Ten pixels right of the cell's left edge and at half its height, the point lies in the
    // second column of row 1.
    info.pt = POINT{zelle.left + 10, (zelle.top + zelle.bottom) / 2};
    EXPECT_EQ(liste.SubItemHitTest(&info), 1);
    EXPECT_EQ(info.iSubItem, 1);

    const KvPoint lage = liste.GetItemPosition(1);
    EXPECT_EQ(lage.y, zeile.top);
    EXPECT_GE(liste.GetCountPerPage(), 3);
    EXPECT_EQ(liste.GetTopIndex(), 0);
    EXPECT_TRUE(liste.EnsureVisible(2, FALSE));
    // Only the order of the widths is checked, because the actual pixels depend on the font.
    EXPECT_GT(liste.GetStringWidth(L"Mannschaft"), liste.GetStringWidth(L"M"));
    const KvSize noetig = liste.ApproximateViewRect(SIZE{-1, -1}, -1);
    EXPECT_GT(noetig.cy, 0);
}

// The list passes the item data of both rows, not their indices. For 102 and 100 with richtung 1
// the result is -2, so 102 comes first; -1 reverses the order.
int CALLBACK NachDatenAbsteigend(LPARAM a, LPARAM b, LPARAM richtung) {
    return static_cast<int>((b - a) * richtung);
}

TEST_F(Liste, SortierenUeberDieDaten) {
    Fuelle();
    EXPECT_TRUE(liste.SortItems(NachDatenAbsteigend, 1));
    EXPECT_TRUE(liste.GetItemText(0, 0) == L"Bayer Leverkusen");
    EXPECT_TRUE(liste.GetItemText(2, 0) == L"Bayern");
    EXPECT_TRUE(liste.SortItems(NachDatenAbsteigend, -1));
    EXPECT_TRUE(liste.GetItemText(0, 0) == L"Bayern");
}

TEST_F(Liste, FarbenAnsichtUndArbeitsflaechen) {
    // Pairs each setter with its getter through member pointers, so one loop checks all three
    // colours.
    struct Fall {
        BOOL (KvListView::*setzen)(COLORREF);
        COLORREF (KvListView::*lesen)();
    };
    const Fall faelle[] = {{&KvListView::SetBkColor, &KvListView::GetBkColor},
                           {&KvListView::SetTextColor, &KvListView::GetTextColor},
                           {&KvListView::SetTextBkColor, &KvListView::GetTextBkColor}};
    COLORREF farbe = RGB(10, 20, 30);
    for (const Fall& f : faelle) {
        EXPECT_TRUE((liste.*f.setzen)(farbe));
        EXPECT_EQ((liste.*f.lesen)(), farbe);
        // Each round uses a new colour, (10, 20, 30), then (15, 25, 35), then (20, 30, 40), so a
        // getter that returned another pair's colour would fail.
        farbe += RGB(5, 5, 5);
    }

    EXPECT_EQ(liste.GetView(), static_cast<DWORD>(LV_VIEW_DETAILS));
    EXPECT_EQ(liste.SetView(LV_VIEW_ICON), 1);
    EXPECT_EQ(liste.GetView(), static_cast<DWORD>(LV_VIEW_ICON));

    // Die Arbeitsflächen kommen nur einzeln zurück, auch wenn mehr erfragt werden: mehr fasst das
    // eine Rechteck nicht.
    const RECT flaechen[2] = {{0, 0, 200, 300}, {200, 0, 500, 300}};
    liste.SetWorkAreas(2, flaechen);
    kvtest::Spion zeuge(liste);
    const KvRect erste = liste.GetWorkAreas(5);
    ASSERT_NE(zeuge.Finde(LVM_GETWORKAREAS), nullptr);
    EXPECT_EQ(zeuge.Finde(LVM_GETWORKAREAS)->wParam, 1u);
    // Wines Liste kennt keine Arbeitsflächen und meldet keine.
    if (liste.GetNumberOfWorkAreas() > 0) {
        EXPECT_TRUE(erste == flaechen[0]);
    }

    HIMAGELIST bilder = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    // The call returns the previous image list, and none was set. Without LVS_SHAREIMAGELISTS the
    // control destroys the list along with itself, so the test must not do so.
    EXPECT_EQ(liste.SetImageList(bilder, LVSIL_SMALL), nullptr);
    EXPECT_EQ(liste.GetImageList(LVSIL_SMALL), bilder);
}

} // namespace
