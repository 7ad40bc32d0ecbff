// Pager, Tastenkürzelfeld, IP-Adressfeld und Link gegen die echten Steuerelemente.
#include "gantrel/window/KvPager.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvtest::ElternFenster;

// The controls are locals of the test bodies and go out of scope before the fixture tears down
// eltern, so their parent outlives them. If Anlegen fails in SetUp, gtest skips the test body.
class Sonstige : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(eltern.Anlegen()); }
    ElternFenster eltern;
};

TEST_F(Sonstige, PagerRolltEinBreiteresKind) {
    KvPager pager;
    ASSERT_TRUE(pager.Create(PGS_HORZ | WS_VISIBLE, 0, 10, 10, 200, 30, eltern, 60));
    HWND kind = ::CreateWindowExW(0, L"Static", L"Spieltag 1 | Spieltag 2 | Spieltag 3",
                                  WS_CHILD | WS_VISIBLE, 0, 0, 1000, 30, pager, nullptr, nullptr, nullptr);
    // Die Breite des Kindes erfragt der Pager beim Eltern.
    eltern.beiNotify = [](NMHDR* kopf) {
        // Other notifications pass through the same callback. Both sides of the comparison are
        // unsigned, since the PGN codes count down from zero and wrap to large values.
        if (kopf->code != static_cast<unsigned int>(PGN_CALCSIZE)) return;
        auto* groesse = reinterpret_cast<NMPGCALCSIZE*>(kopf);
        // The pager says in dwFlag which dimension it wants. For a horizontal pager that is the
        // width; 1000 matches the child created above and exceeds the pager's 200 pixels, so there
        // is something to scroll.
        if (groesse->dwFlag == PGF_CALCWIDTH) groesse->iWidth = 1000;
    };
    // The callback has to be in place before this, because the size is asked for while the child
    // is set and recalculated.
    pager.SetChild(kind);
    pager.RecalcSize();
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, PGN_CALCSIZE), 1);
    EXPECT_NE(pager.GetButtonState(PGB_BOTTOMORRIGHT) & PGF_NORMAL, 0u);

    EXPECT_EQ(pager.GetPos(), 0);
    // 300 lies well inside the scroll range of roughly 1000 - 200 = 800 pixels, so the position
    // comes back unclamped.
    pager.SetPos(300);
    EXPECT_EQ(pager.GetPos(), 300);

    pager.SetBorder(4);
    EXPECT_EQ(pager.GetBorder(), 4);
    pager.SetButtonSize(16);
    EXPECT_EQ(pager.GetButtonSize(), 16);
    pager.SetBKColor(RGB(10, 20, 30));
    EXPECT_EQ(pager.GetBKColor(), RGB(10, 20, 30));
}

TEST_F(Sonstige, TastenkuerzelPacktTasteUndUmschalter) {
    KvHotKey taste;
    ASSERT_TRUE(taste.Create(WS_VISIBLE, 0, 10, 10, 200, 24, eltern, 61));
    struct Fall {
        unsigned short erster;
        unsigned short zweiter;
        unsigned short wort;
    };
    // The key sits in the low byte, the modifiers in the high byte: K with Ctrl and Shift gives
    // 0x034B. The second case passes an already packed word, 0x0450, with no separate modifiers; a
    // plain MAKEWORD of both arguments would cut it to 0x0050 and lose Alt.
    const Fall faelle[] = {
        {'K', HOTKEYF_CONTROL | HOTKEYF_SHIFT, MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_SHIFT)},
        {MAKEWORD('P', HOTKEYF_ALT), 0, MAKEWORD('P', HOTKEYF_ALT)},
        {VK_F5, 0, VK_F5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wort);
        taste.SetHotKey(f.erster, f.zweiter);
        EXPECT_EQ(taste.GetHotKey(), f.wort);
    }
}

TEST_F(Sonstige, TastenkuerzelErsetztVerboteneKombination) {
    KvHotKey taste;
    ASSERT_TRUE(taste.Create(WS_VISIBLE, 0, 10, 10, 200, 24, eltern, 62));
    // Eine Taste ganz ohne Umschalter wird zu Alt + Taste.
    taste.SetRules(HKCOMB_NONE, HOTKEYF_ALT);
    ::SendMessageW(taste, WM_KEYDOWN, 'A', 0);
    // The key was sent with no modifier held, which HKCOMB_NONE forbids, so Alt is put in its
    // place: 0x41 and 0x04 give 0x0441.
    EXPECT_EQ(taste.GetHotKey(), MAKEWORD('A', HOTKEYF_ALT));
    EXPECT_GE(eltern.Anzahl(WM_COMMAND, EN_CHANGE), 1);
}

TEST_F(Sonstige, IpAdresseSetzenLesenLeeren) {
    KvIPAdress ip;
    ASSERT_TRUE(ip.Create(WS_VISIBLE, 0, 10, 10, 160, 24, eltern, 63));
    EXPECT_TRUE(ip.IsBlank());
    EXPECT_EQ(ip.GetAddress(), 0u);

    ip.SetAddress(MAKEIPADDRESS(192, 168, 1, 20));
    EXPECT_FALSE(ip.IsBlank());
    EXPECT_EQ(ip.GetAddress(), static_cast<unsigned long>(MAKEIPADDRESS(192, 168, 1, 20)));

    ip.ClearAddress();
    EXPECT_TRUE(ip.IsBlank());
    EXPECT_EQ(ip.GetAddress(), 0u);
}

TEST_F(Sonstige, IpBereichJeFeldInEinemParameter) {
    KvIPAdress ip;
    ASSERT_TRUE(ip.Create(WS_VISIBLE, 0, 10, 10, 160, 24, eltern, 64));
    // The spy must sit on the control before SetRange, or the message goes by unseen.
    kvtest::Spion zeuge(ip);
    EXPECT_TRUE(ip.SetRange(0, 10, 20));
    const kvtest::Spion::Eintrag* gesendet = zeuge.Finde(IPM_SETRANGE);
    ASSERT_NE(gesendet, nullptr);
    EXPECT_EQ(gesendet->wParam, 0u);
    // The lower bound is in the low byte and the upper one above it: 10 is 0x0A and 20 is 0x14,
    // together 0x140A.
    EXPECT_EQ(gesendet->lParam, 0x140A);

    // Ein getippter Wert außerhalb des Bereichs wird beim Verlassen des Feldes eingefangen und gemeldet.
    HWND feld0 = ::GetWindow(ip, GW_CHILD);
    ASSERT_TRUE(feld0);
    ::SetWindowTextW(feld0, L"99");
    ::SendMessageW(feld0, WM_KILLFOCUS, 0, 0);
    // The typed 99 is pulled to the nearer bound, 20, and not to 10 or back to the old value.
    EXPECT_EQ(FIRST_IPADDRESS(ip.GetAddress()), 20);
    EXPECT_GE(eltern.Anzahl(WM_NOTIFY, IPN_FIELDCHANGED), 1);
}

TEST_F(Sonstige, LinkLiefertSeineEintraegeUndMeldetDenKlick) {
    KvSyslink link;
    ASSERT_TRUE(link.Create(L"Plan auf <a href=\"https://example.invalid/plan\" id=\"plan\">der Seite</a> "
                            L"oder <a id=\"hilfe\">Hilfe</a>",
                            WS_VISIBLE, 0, 10, 10, 400, 24, eltern, 65));
    LITEM eintrag{};
    // LIF_ITEMINDEX makes iLink the search key; the other two flags name the fields to be filled.
    eintrag.mask = LIF_ITEMINDEX | LIF_ITEMID | LIF_URL;
    eintrag.iLink = 0;
    EXPECT_TRUE(link.GetItem(&eintrag));
    EXPECT_STREQ(eintrag.szID, L"plan");
    EXPECT_STREQ(eintrag.szUrl, L"https://example.invalid/plan");

    eintrag = LITEM{};
    eintrag.mask = LIF_ITEMINDEX | LIF_STATE;
    eintrag.iLink = 1;
    eintrag.stateMask = LIS_VISITED;
    eintrag.state = LIS_VISITED;
    EXPECT_TRUE(link.SetItem(&eintrag));
    // Cleared so that the visited bit read back can come from the control alone and not from the
    // value just sent.
    eintrag.state = 0;
    EXPECT_TRUE(link.GetItem(&eintrag));
    EXPECT_EQ(eintrag.state & LIS_VISITED, static_cast<UINT>(LIS_VISITED));

    EXPECT_GT(link.GetIdealHeight(), 0);
    RECT groesse{};
    EXPECT_GT(link.GetIdealSize(400, &groesse), 0);
    // LM_GETIDEALSIZE fills a SIZE, and its cx lies where the RECT has left, so the ideal width
    // shows up there.
    EXPECT_GT(groesse.left, 0);

    // Den zweiten Link suchen und anklicken.
    int x = 0;
    LHITTESTINFO treffer{};
    // Where the second link starts depends on the font, so it is searched in steps of 2 pixels
    // along one row of the text.
    for (; x < 400; x += 2) {
        // A fresh record for each step keeps an index from an earlier hit from counting.
        treffer = LHITTESTINFO{};
        treffer.pt = POINT{x, 8};
        if (link.HitTest(&treffer) && treffer.item.iLink == 1) break;
    }
    // x only reaches 400 when no step hit the link; otherwise it still holds the hit position used
    // for the click below.
    ASSERT_LT(x, 400);
    // Wine zählt in der Meldung auch die Textstücke mit; die Kennung des Links stimmt überall.
    std::wstring geklickt;
    eltern.beiNotify = [&geklickt](NMHDR* kopf) {
        if (kopf->code == static_cast<unsigned int>(NM_CLICK))
            geklickt = reinterpret_cast<NMLINK*>(kopf)->item.szID;
    };
    kvtest::Klicke(link, x, 8);
    EXPECT_EQ(geklickt, L"hilfe");
}

} // namespace
