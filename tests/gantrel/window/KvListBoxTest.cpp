// Listenfeld am echten System-Steuerelement: Texte und Daten, Mehrfachauswahl, die Schutzprüfungen
// für Nullzeiger, die Zugliste und die Auswahlmeldung an das Elternfenster.
#include "gantrel/window/KvListBox.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test creates its own list box under the inherited parent window eltern, so no entries or
// selection carry over from one test to the next.
class KvListBoxTest : public kvtest::MitEltern {};

using kvtest::Text;

// Without LBS_SORT the entries stay in insertion order, which the fixed indices below rely on.
// LBS_NOTIFY is needed for LBN_SELCHANGE to reach the parent.
constexpr unsigned long Liste = LBS_NOTIFY | WS_VISIBLE | WS_VSCROLL;

void Fuelle(KvListBox& liste, std::initializer_list<const wchar_t*> texte) {
    for (const wchar_t* t : texte)
        liste.AddString(t);
}

TEST_F(KvListBoxTest, TexteUndDaten) {
    KvListBox liste;
    ASSERT_EQ(liste.Create(Liste, 0, KvRect(10, 10, 150, 200), eltern, 70), 1);
    // The object already has a window, so a second Create must return 0.
    EXPECT_EQ(liste.Create(Liste, 0, 0, 0, 10, 10, eltern, 71), 0);
    Fuelle(liste, {L"Hertha", L"Bochum", L"Schalke"});
    // Inserting at 0 moves the others down: Aachen 0, Hertha 1, Bochum 2, Schalke 3. The indices
    // below count on this order.
    EXPECT_EQ(liste.InsertString(0, L"Aachen"), 0);
    EXPECT_EQ(liste.GetCount(), 4);
    EXPECT_EQ(Text(liste.GetText(2)), L"Bochum");
    EXPECT_EQ(liste.GetTextLen(3), 7);

    // Einen Eintrag, den es nicht gibt: leer, -1, der String bleibt.
    EXPECT_EQ(Text(liste.GetText(9)), L"");
    // The preset text tells a failed read that leaves the target alone from one that empties it.
    KvStringW text(L"unverändert");
    EXPECT_EQ(liste.GetText(9, text), LB_ERR);
    EXPECT_EQ(Text(text), L"unverändert");
    EXPECT_EQ(liste.GetText(1, text), 6);
    EXPECT_EQ(Text(text), L"Hertha");
    EXPECT_EQ(liste.GetText(1, static_cast<wchar_t*>(nullptr)), LB_ERR);

    // A start of -1 searches from the first entry. FindString accepts a prefix, so "Sch" finds
    // Schalke at 3, while the exact search needs the whole text.
    EXPECT_EQ(liste.FindString(-1, L"Sch"), 3);
    EXPECT_EQ(liste.FindStringExact(-1, L"Sch"), LB_ERR);
    EXPECT_EQ(liste.SelectString(-1, L"Boc"), 2);
    EXPECT_EQ(liste.GetCurSel(), 2);
    EXPECT_EQ(liste.SetCurSel(0), 0);

    // The value needs 41 bits; cut to 32 bits it would come back as 0x456789AB.
    const long long zeiger = 0x123456789ABLL;
    EXPECT_NE(liste.SetItemData(1, zeiger), LB_ERR);
    EXPECT_EQ(liste.GetItemData(1), zeiger);

    // DeleteString returns the number of entries left. Hertha moves from 1 to 0 and must take its
    // data along.
    EXPECT_EQ(liste.DeleteString(0), 3);
    EXPECT_EQ(liste.GetItemData(0), zeiger);
    liste.ResetContent();
    EXPECT_EQ(liste.GetCount(), 0);
}

// Ohne Zeiger geht keine Nachricht an die Liste.
TEST_F(KvListBoxTest, NullzeigerErreichenDieListeNicht) {
    KvListBox liste;
    ASSERT_TRUE(liste.Create(Liste | LBS_EXTENDEDSEL | LBS_USETABSTOPS, 0, 10, 10, 150, 200, eltern, 1));
    Fuelle(liste, {L"A", L"B"});
    // Attached only after filling, so the LB_ADDSTRING messages do not count and an empty record
    // means that the three calls sent nothing.
    kvtest::Spion spion(liste);
    EXPECT_EQ(liste.SelectString(0, nullptr), LB_ERR);
    EXPECT_EQ(liste.GetSelItems(5, nullptr), LB_ERR);
    EXPECT_EQ(liste.SetTabsStops(2, nullptr), LB_ERR);
    EXPECT_TRUE(spion.eintraege.empty());
    // The counter-check with a real array shows that the spy does see messages. The control
    // accepts tab stops only with LBS_USETABSTOPS.
    const int stopps[] = {20, 40};
    EXPECT_TRUE(liste.SetTabsStops(2, stopps));
    EXPECT_NE(spion.Letzte(LB_SETTABSTOPS), nullptr);
}

TEST_F(KvListBoxTest, MehrfachauswahlUndPositionen) {
    KvListBox liste;
    ASSERT_TRUE(liste.Create(Liste | LBS_EXTENDEDSEL, 0, 10, 10, 150, 200, eltern, 1));
    Fuelle(liste, {L"1. Spieltag", L"2. Spieltag", L"3. Spieltag", L"4. Spieltag", L"5. Spieltag"});
    kvtest::Spion spion(liste);
    EXPECT_NE(liste.SelItemRange(TRUE, 1, 3), LB_ERR);
    ASSERT_NE(spion.Letzte(LB_SELITEMRANGE), nullptr);
    // The message packs the first index into the low word and the last into the high word, so 1 to
    // 3 becomes 196609.
    EXPECT_EQ(spion.Letzte(LB_SELITEMRANGE)->lParam, (3 << 16) | 1);
    EXPECT_EQ(liste.GetSelCount(), 3);
    int gewaehlt[5] = {};
    ASSERT_EQ(liste.GetSelItems(5, gewaehlt), 3);
    EXPECT_EQ(std::vector<int>(gewaehlt, gewaehlt + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(liste.SetSel(FALSE, 2), LB_ERR);
    EXPECT_EQ(liste.GetSel(2), 0);
    EXPECT_GT(liste.GetSel(3), 0);
    // Both ends belong to the range, so 4 to 4 selects exactly one entry.
    EXPECT_NE(liste.SelItemRangeEx(4, 4), LB_ERR);
    EXPECT_GT(liste.GetSel(4), 0);
    EXPECT_NE(liste.SetCaretIndex(2, FALSE), LB_ERR);
    EXPECT_EQ(liste.GetCaretIndex(), 2);

    // Rechteck und Punkt eines Eintrags passen zueinander.
    KvRect zweiter = liste.GetItemRect(2);
    EXPECT_GT(zweiter.bottom, zweiter.top);
    EXPECT_EQ(liste.GetItemHeight(0), zweiter.bottom - zweiter.top);
    EXPECT_EQ(liste.ItemFromPoint(0, KvPoint(zweiter.left + 3, zweiter.top + 2)), 2);
    EXPECT_EQ(spion.Letzte(LB_ITEMFROMPOINT)->lParam, ((zweiter.top + 2) << 16) | (zweiter.left + 3));
    EXPECT_NE(liste.SetItemHeight(0, 30), LB_ERR);
    EXPECT_EQ(liste.GetItemHeight(0), 30);
    // With 25 entries of 30 pixels the content is 750 pixels high, far more than the window shows,
    // so entry 3 can really scroll to the top.
    for (int i = 0; i < 20; ++i)
        liste.AddString(L"weiterer Spieltag");
    EXPECT_NE(liste.SetTopindex(3), LB_ERR);
    EXPECT_EQ(liste.GetTopIndex(), 3);
    liste.SetHorizontalExtent(500);
    EXPECT_EQ(liste.GetHorizontalExtent(), 500);
    EXPECT_GE(liste.InitStorage(100, 4000), 100);
    EXPECT_NE(liste.GetListBoxInfo(), 0);
}

TEST_F(KvListBoxTest, AuswahlMitDerTasteMeldetSich) {
    KvListBox liste;
    ASSERT_TRUE(liste.Create(Liste, 0, 10, 10, 150, 200, eltern, 77));
    Fuelle(liste, {L"A", L"B", L"C"});
    kvtest::PruefeAuswahlPerTaste(liste, eltern, LBN_SELCHANGE, 77);
}

// Punkte links neben der Liste, wo DrawInsert den Pfeil zeichnet.
int PixelNebenDerListe(HWND eltern, const RECT& liste, COLORREF grund) {
    HDC dc = ::GetDC(eltern);
    int anders = 0;
    // The rectangle must be in client coordinates of eltern, and the 32 pixel strip must lie
    // inside it, because GetPixel returns CLR_INVALID outside the clipping region and that would
    // count as a difference.
    for (int x = liste.left - 32; x < liste.left; ++x)
        for (int y = liste.top; y < liste.bottom; ++y)
            if (::GetPixel(dc, x, y) != grund) ++anders;
    ::ReleaseDC(eltern, dc);
    return anders;
}

// Zugliste: Punktsuche und Einfügemarke wirken erst nach MakeDragList; ein neues Fenster ist
// keine Zugliste, bis es wieder dazu gemacht wird.
TEST_F(KvListBoxTest, ZuglisteErstNachMakeDragList) {
    KvListBox liste;
    // Starting at x = 60 leaves room for the strip from 28 to 59; at 10, as in the other tests, it
    // would begin at -22.
    ASSERT_TRUE(liste.Create(LBS_NOTIFY | WS_VISIBLE, 0, 60, 10, 150, 200, eltern, 1));
    Fuelle(liste, {L"Erster", L"Zweiter", L"Dritter"});
    ::UpdateWindow(eltern);
    RECT platz{};
    ::GetWindowRect(liste, &platz);
    ::MapWindowPoints(nullptr, eltern, reinterpret_cast<POINT*>(&platz), 2);
    const COLORREF grund = ::GetSysColor(COLOR_BTNFACE);
    KvRect dritter = liste.GetItemRect(2);
    // LBItemFromPt takes screen coordinates, so the point inside the third entry is converted
    // first.
    POINT punkt{dritter.left + 5, dritter.top + 3};
    ::ClientToScreen(liste, &punkt);

    EXPECT_EQ(liste.IsDragList(), 0);
    EXPECT_EQ(liste.LBItemFromPt(punkt, FALSE), -1);
    liste.DrawInsert(eltern, 1);
    EXPECT_EQ(PixelNebenDerListe(eltern, platz, grund), 0);

    ASSERT_EQ(liste.MakeDragList(), 1);
    EXPECT_EQ(liste.LBItemFromPt(punkt, FALSE), 2);
    liste.DrawInsert(eltern, 1);
    EXPECT_GT(PixelNebenDerListe(eltern, platz, grund), 0);
    kvtest::SpeichereBildschirmPng(eltern, L"KvListBox_Einfuegemarke.png");

    KvListBox kopie(liste);
    EXPECT_EQ(kopie.LBItemFromPt(punkt, FALSE), 2);
    KvListBox alias;
    alias = kopie;
    EXPECT_EQ(alias.IsDragList(), 1);
    // Assigning a bare handle drops the drag list state although the window is the same, whereas
    // copying from another KvListBox keeps it.
    alias = static_cast<HWND>(liste);
    EXPECT_EQ(alias.IsDragList(), 0);
    EXPECT_EQ(alias.LBItemFromPt(punkt, FALSE), -1);
}

} // namespace
