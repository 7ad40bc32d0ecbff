// Schieberegler, Drehknöpfe und Fortschrittsbalken gegen die echten Steuerelemente: Bereiche und
// Stellungen setzen und lesen, Bedienung per Taste und Klick, und der Lauflichtbalken ohne Stellung.
#include "gantrel/window/KvTrackBar.h"

#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

namespace {

using kvtest::ElternFenster;

// The fixture supplies only the parent window. Each test creates its control as a local object,
// which therefore goes out of scope before the parent does.
class Bereich : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(eltern.Anlegen()); }
    ElternFenster eltern;
};

TEST_F(Bereich, SchiebereglerBereichStellungUndMarken) {
    KvTrackBar regler;
    ASSERT_TRUE(
        regler.Create(TBS_AUTOTICKS | TBS_ENABLESELRANGE | WS_VISIBLE, 0, 10, 10, 300, 40, eltern, 50));
    // The spy is attached after Create and so records only what the calls below send.
    kvtest::Spion zeuge(regler);
    regler.SetRange(TRUE, 5, 10);
    const kvtest::Spion::Eintrag* gesendet = zeuge.Finde(TBM_SETRANGE);
    ASSERT_NE(gesendet, nullptr);
    EXPECT_EQ(gesendet->wParam, static_cast<WPARAM>(TRUE));
    // Both limits share one lParam, the minimum in the low word and the maximum in the high word;
    // wParam carries the redraw flag.
    EXPECT_EQ(gesendet->lParam, MAKELPARAM(5, 10));
    EXPECT_EQ(regler.GetRangeMin(), 5);
    EXPECT_EQ(regler.GetRangeMax(), 10);

    struct Fall {
        long soll;
        int ist;
    };
    // The range is 5 to 10 here, so 7 stays, 2 is raised to 5 and 40 is lowered to 10.
    const Fall faelle[] = {{7, 7}, {2, 5}, {40, 10}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.soll);
        regler.SetPos(TRUE, f.soll);
        EXPECT_EQ(regler.GetPos(), f.ist);
    }

    regler.SetRangeMin(FALSE, 0);
    regler.SetRangeMax(TRUE, 100);
    regler.SetTicFreq(25);
    // One mark every 25 from 0 to 100 gives 0, 25, 50, 75 and 100; both ends count.
    EXPECT_EQ(regler.GetNumTics(), 5);
    regler.ClearTics(TRUE);
    EXPECT_TRUE(regler.SetTic(30));
    // Clearing leaves the two end marks, and the one set at 30 makes three.
    EXPECT_EQ(regler.GetNumTics(), 3);
    // The index skips the end marks, so 0 is the mark at 30.
    EXPECT_EQ(regler.GetTic(0), 30);
    ASSERT_NE(regler.GetpTics(), nullptr);
    EXPECT_EQ(regler.GetpTics()[0], 30u);
    EXPECT_GT(regler.GetTicPos(0), 0);

    // The selection calls need TBS_ENABLESELRANGE, which was given at creation.
    regler.SetSel(TRUE, 20, 60);
    EXPECT_EQ(regler.GetSelStart(), 20);
    EXPECT_EQ(regler.GetSelEnd(), 60);
    regler.SetSelStart(FALSE, 10);
    regler.SetSelEnd(TRUE, 70);
    EXPECT_EQ(regler.GetSelStart(), 10);
    EXPECT_EQ(regler.GetSelEnd(), 70);
    regler.ClearSel(TRUE);
    // A cleared selection is empty, so only the equality of both ends is checked, not where they
    // lie.
    EXPECT_EQ(regler.GetSelStart(), regler.GetSelEnd());
}

TEST_F(Bereich, SchiebereglerTastenMeldenDemEltern) {
    KvTrackBar regler;
    ASSERT_TRUE(regler.Create(WS_VISIBLE, 0, 10, 10, 300, 40, eltern, 51));
    regler.SetRange(FALSE, 0, 100);
    regler.SetLineSize(3);
    EXPECT_EQ(regler.GetLineSize(), 3);
    regler.SetPageSize(20);
    EXPECT_EQ(regler.GetPageSize(), 20);

    ::SendMessageW(regler, WM_KEYDOWN, VK_RIGHT, 0);
    // The right arrow moves by the line size, 0 to 3, and Page Down by the page size, 3 to 23.
    EXPECT_EQ(regler.GetPos(), 3);
    // Moving right towards the maximum is reported as "line down".
    EXPECT_EQ(eltern.Anzahl(WM_HSCROLL, TB_LINEDOWN), 1);
    ::SendMessageW(regler, WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(regler.GetPos(), 23);
    EXPECT_EQ(eltern.Anzahl(WM_HSCROLL, TB_PAGEDOWN), 1);
    ::SendMessageW(regler, WM_KEYUP, VK_NEXT, 0);
    EXPECT_GE(eltern.Anzahl(WM_HSCROLL, TB_ENDTRACK), 1);
}

TEST_F(Bereich, SchiebereglerDaumenKanalUndPartner) {
    KvTrackBar regler;
    // Without TBS_FIXEDLENGTH the control would not keep the thumb length set below.
    ASSERT_TRUE(regler.Create(TBS_FIXEDLENGTH | WS_VISIBLE, 0, 10, 10, 300, 40, eltern, 52));
    regler.SetThumbLength(24);
    EXPECT_EQ(regler.GetThumbLength(), 24);
    RECT daumen{}, kanal{};
    regler.GetThumbRect(&daumen);
    regler.GetChannelRect(&kanal);
    EXPECT_GT(daumen.right - daumen.left, 0);
    EXPECT_GT(kanal.right - kanal.left, 200);

    HWND links =
        ::CreateWindowExW(0, L"Static", L"0", WS_CHILD, 0, 0, 20, 20, eltern, nullptr, nullptr, nullptr);
    // The return value is the previous partner, so null here. TRUE stands for the left side; the
    // right side has its own slot and stays empty.
    EXPECT_EQ(regler.SetBuddy(TRUE, links), nullptr);
    EXPECT_EQ(regler.GetBuddy(TRUE), links);
    EXPECT_EQ(regler.GetBuddy(FALSE), nullptr);
}

TEST_F(Bereich, DrehknopfMitEingabefeld) {
    HWND eingabe = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 60, 80, 22, eltern, nullptr,
                                     nullptr, nullptr);
    KvUpDown knopf;
    // UDS_SETBUDDYINT makes the control write its position into the edit field, and
    // UDS_NOTHOUSANDS keeps separators out of that text.
    ASSERT_TRUE(knopf.Create(UDS_SETBUDDYINT | UDS_NOTHOUSANDS | WS_VISIBLE, 0, 90, 60, 18, 22, eltern, 53));
    EXPECT_EQ(knopf.SetBuddy(eingabe), nullptr);
    EXPECT_EQ(knopf.GetBuddy(), eingabe);

    // So richtet der Tordialog seine Knöpfe ein: 9999 oben, 0 unten.
    knopf.SetRange(9999, 0);
    int unten = -1, oben = -1;
    knopf.GetRange32(&unten, &oben);
    EXPECT_EQ(unten, 0);
    EXPECT_EQ(oben, 9999);
    // The 16-bit query packs the upper limit into the low word and the lower limit into the high
    // word.
    EXPECT_EQ(knopf.GetRange(), static_cast<unsigned long>(MAKELONG(9999, 0)));

    knopf.SetPos(42);
    // The high word of this answer is an error flag, so only the low word is the position.
    EXPECT_EQ(LOWORD(knopf.GetPos()), 42);
    wchar_t text[16] = {};
    ::GetWindowTextW(eingabe, text, 16);
    EXPECT_STREQ(text, L"42");

    // 70000 does not fit into 16 bits, so from here on only the 32-bit calls can carry range and
    // position.
    knopf.SetRange32(-500, 70000);
    EXPECT_EQ(knopf.SetPos32(65000), 42);
    // Starting at -1 shows that the call really wrote FALSE, meaning the position is valid.
    int fehler = -1;
    EXPECT_EQ(knopf.GetPos32(&fehler), 65000);
    EXPECT_EQ(fehler, FALSE);

    EXPECT_EQ(knopf.SetBase(16), 10);
    EXPECT_EQ(knopf.GetBase(), 16);

    // Steps of 1 from the start, steps of 10 once the button has been held for 2 seconds.
    UDACCEL stufen[2] = {{0, 1}, {2, 10}};
    EXPECT_TRUE(knopf.SetAccel(2, stufen));
    UDACCEL gelesen[2] = {};
    EXPECT_EQ(knopf.GetAccel(2, gelesen), 2);
    EXPECT_EQ(gelesen[1].nInc, 10u);
}

TEST_F(Bereich, DrehknopfKlickMeldetDemEltern) {
    KvUpDown knopf;
    ASSERT_TRUE(knopf.Create(WS_VISIBLE, 0, 10, 10, 20, 40, eltern, 54));
    knopf.SetRange32(0, 10);
    knopf.SetPos32(4);
    // Die obere Hälfte zählt hoch.
    kvtest::Klicke(knopf, 10, 5);
    EXPECT_EQ(knopf.GetPos32(nullptr), 5);
    EXPECT_EQ(eltern.Anzahl(WM_NOTIFY, UDN_DELTAPOS), 1);
    EXPECT_GE(eltern.Anzahl(WM_VSCROLL, SB_THUMBPOSITION), 1);
}

TEST_F(Bereich, FortschrittSchritteUndFarben) {
    KvProgressBar balken;
    ASSERT_TRUE(balken.Create(WS_VISIBLE, 0, 10, 10, 300, 20, eltern, 55));
    // The answer is the range before the call, the default 0 to 100.
    EXPECT_EQ(balken.SetRange(0, 200), static_cast<unsigned long>(MAKELONG(0, 100)));
    EXPECT_EQ(balken.SetPos(50), 0);
    EXPECT_EQ(balken.GetPos(), 50);
    EXPECT_EQ(balken.DeltaPos(25), 50);
    EXPECT_EQ(balken.SetStep(30), 10);
    // Each call returns the old position: DeltaPos moved 50 to 75, and this step of 30 moves 75 to
    // 105.
    EXPECT_EQ(balken.StepIt(), 75);
    EXPECT_EQ(balken.GetPos(), 105);

    balken.SetRange32(-100, 100000);
    PBRANGE bereich{};
    // The flag selects which limit is returned, TRUE the lower and FALSE the upper. The struct
    // receives both and may be null.
    EXPECT_EQ(balken.GetRange(TRUE, &bereich), -100);
    EXPECT_EQ(bereich.iHigh, 100000);
    EXPECT_EQ(balken.GetRange(FALSE, nullptr), 100000);

    balken.SetBarColor(RGB(200, 0, 0));
    EXPECT_EQ(balken.GetBarColor(), RGB(200, 0, 0));
    balken.SetBKColor(RGB(0, 0, 90));
    EXPECT_EQ(balken.GetBKColor(), RGB(0, 0, 90));
    // Den Fehlerzustand merkt sich Wines Balken nicht; die Antwort auf das Setzen stimmt.
    EXPECT_EQ(balken.SetState(PBST_ERROR), PBST_NORMAL);
}

TEST_F(Bereich, LauflichtHatKeineStellung) {
    KvProgressBar lauflicht;
    ASSERT_TRUE(lauflicht.Create(PBS_MARQUEE | WS_VISIBLE, 0, 10, 40, 300, 20, eltern, 56));
    EXPECT_TRUE(lauflicht.SetMarquee(TRUE, 30));
    kvtest::Spion zeuge(lauflicht);
    EXPECT_EQ(lauflicht.SetPos(60), 0);
    // The wrapper must answer 0 by itself, without sending the position to a marquee bar.
    EXPECT_EQ(zeuge.Finde(PBM_SETPOS), nullptr);
    EXPECT_EQ(lauflicht.GetPos(), 0);
}

} // namespace
