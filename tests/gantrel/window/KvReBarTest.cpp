// Die Rebar gegen das echte Steuerelement: Anlegen auf einem Rahmen, ihr Platz im Layout, Bänder mit
// Kindern (die dann keine Panels des Rahmens mehr sind), Farben und Stile, das Packen der Zuglagen.
#include "gantrel/window/KvReBar.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using kvtest::Lage;
using kvtest::Text;

// Each test gets a new frame of exactly 600 x 400, which the layout numbers below count on.
class KvReBarTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rahmen.Anlegen(600, 400)); }
    kvtest::TestRahmen rahmen;
};

TEST_F(KvReBarTest, AnlegenAufDemRahmen) {
    KvReBar rebar;
    // The answer belongs to the class, so it already holds before a window exists.
    EXPECT_TRUE(rebar.IsRebar());
    HWND fremd =
        ::CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 50, 50, rahmen, nullptr, nullptr, nullptr);
    // A valid HWND is not enough as parent: Create refuses one that has no window object behind it
    // and leaves the handle null.
    EXPECT_FALSE(rebar.Create(0, 0, fremd, 1)) << "Elternfenster ohne Fensterobjekt";
    EXPECT_EQ(static_cast<HWND>(rebar), nullptr);

    ASSERT_TRUE(rebar.Create(WS_VISIBLE, 0, rahmen, 9));
    // A second Create on an object that already has its window is refused, and the checks below
    // show the first window still in place.
    EXPECT_FALSE(rebar.Create(WS_VISIBLE, 0, rahmen, 9));
    wchar_t klasse[64] = {};
    ::GetClassNameW(rebar, klasse, 64);
    EXPECT_STREQ(klasse, REBARCLASSNAMEW);
    const unsigned long stil = rebar.GetStyle();
    // The caller passed only WS_VISIBLE; Create adds these bits itself. CCS_NOPARENTALIGN keeps
    // the control from moving itself within the parent, which would work against the frame's own
    // layout.
    for (unsigned long bit :
         {static_cast<unsigned long>(WS_CHILD), static_cast<unsigned long>(WS_CLIPSIBLINGS),
          static_cast<unsigned long>(WS_CLIPCHILDREN), static_cast<unsigned long>(CCS_NOPARENTALIGN)})
        EXPECT_EQ(stil & bit, bit) << std::hex << bit;
    EXPECT_TRUE(rebar.GetWindowLongPtrW(GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(rebar.GetDlgCtrlID(), 9);
    EXPECT_EQ(KvXFindeWinObjekt(rebar), &rebar);
    EXPECT_TRUE(rahmen.HatPanel(&rebar));

    rebar.DestroyWindow();
    // Destroying the window also takes the panel out of the frame's list, so later layouts do not
    // reach for it.
    EXPECT_FALSE(rahmen.HatPanel(&rebar));
    EXPECT_EQ(rahmen.GetPanelListe()->getAnzahlEintraege(), 0u);
}

// Die Rebar nimmt oben ihre Fensterhöhe, ohne CCS_NODIVIDER 4 Pixel mehr; die Berechnung ohne
// Verschieben nimmt die Höhe der Bänder, hier dieselbe.
TEST_F(KvReBarTest, NimmtImRahmenIhreHoeheOben) {
    struct Fall {
        unsigned long stil;
        int trennlinie;
    };
    for (const Fall f : {Fall{0, 4}, Fall{CCS_NODIVIDER, 0}}) {
        SCOPED_TRACE(f.trennlinie);
        KvReBar rebar;
        ASSERT_TRUE(rebar.Create(WS_VISIBLE | f.stil, 0, rahmen, 1));
        kvtest::FarbKind kind(RGB(0, 0, 255));
        ASSERT_TRUE(kind.Anlegen(rahmen, 0, 0, 100, 24));
        // Index -1 appends the band. The numbers after the child are width, ideal width, minimum
        // width, height and band ID.
        ASSERT_TRUE(rebar.InsertBand(-1, nullptr, kind, 200, 200, 50, 24, 1, RBBS_GRIPPERALWAYS));
        // This pass comes first so that the rebar already has the height of its band when h is
        // read.
        rahmen.RecalcLayoutSize(nullptr);
        const int h = rebar.GetWindowRect().Hoehe();
        // The expectation below uses one h for both kinds of calculation, which works only while
        // window height and band height agree.
        ASSERT_EQ(h, static_cast<int>(rebar.GetBarHeight()));
        ASSERT_GT(h, 0);
        RECT rest{};
        rahmen.RecalcLayout(nullptr, &rest);
        // The rest is given as position and size, not as corners. With h = 28 and the 4 pixel
        // divider it would be 0, 32, 600, 368.
        EXPECT_EQ(Text(rest), Text(KvRect(0, h + f.trennlinie, 600, 400 - h - f.trennlinie)));
        EXPECT_EQ(Text(rahmen.GetClientRect()), Text(rest));
        EXPECT_EQ(Lage(rebar).right, 600);
        rebar.DestroyWindow();
    }
}

TEST_F(KvReBarTest, BaenderMitKindern) {
    KvReBar rebar;
    ASSERT_TRUE(rebar.Create(WS_VISIBLE | RBS_VARHEIGHT, 0, rahmen, 1));
    kvtest::FarbKind links(RGB(255, 0, 0)), rechts(RGB(0, 255, 0));
    ASSERT_TRUE(links.Anlegen(rahmen, 0, 0, 120, 22));
    ASSERT_TRUE(rechts.Anlegen(rahmen, 0, 0, 80, 26));
    // Ein Panel des Rahmens, das in ein Band kommt, legt von da an die Rebar aus.
    rahmen.AddPanel(&links);
    ASSERT_TRUE(rahmen.HatPanel(&links));

    EXPECT_EQ(rebar.InsertBand(0, L"Liga", nullptr, 100, 100, 10, 20, 5, 0), 0) << "ohne Kind";
    KvReBar ohneFenster;
    // Without a window of its own the rebar reports 0 even for a valid child.
    EXPECT_EQ(ohneFenster.InsertBand(0, L"Liga", links, 100, 100, 10, 20, 5, 0), 0);
    EXPECT_EQ(ohneFenster.SetBandInfo(0, nullptr, links, 100, 5, 0), 0);

    // Höhen des Kindes liest die Rebar nur bei Bändern mit veränderlicher Höhe zurück.
    ASSERT_TRUE(
        rebar.InsertBand(-1, L"Liga", links, 250, 300, 40, 25, 5, RBBS_CHILDEDGE | RBBS_VARIABLEHEIGHT));
    EXPECT_FALSE(rahmen.HatPanel(&links));
    ASSERT_TRUE(rebar.InsertBand(-1, nullptr, rechts, 150, 150, 30, 10, 6, 0));
    EXPECT_EQ(rebar.GetBandCount(), 2);
    EXPECT_EQ(rebar.IDtoIndex(6), 1);

    wchar_t text[32] = {};
    REBARBANDINFOW band{};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_ID | RBBIM_TEXT | RBBIM_IDEALSIZE;
    // For RBBIM_TEXT the caller supplies the buffer and its length; the control copies the band
    // text into it.
    band.lpText = text;
    band.cch = 32;
    ASSERT_TRUE(rebar.GetBandInfo(0, &band));
    EXPECT_EQ(band.hwndChild, static_cast<HWND>(links));
    EXPECT_STREQ(text, L"Liga");
    EXPECT_EQ(band.wID, 5u);
    EXPECT_EQ(band.cxMinChild, 40u);
    // The minimum height comes from the child's real height of 22, not from the 25 passed to
    // InsertBand.
    EXPECT_EQ(band.cyMinChild, 22u) << "die Höhe des Kindes";
    // Of the child's 22 and the 25 passed in, the larger one wins.
    EXPECT_EQ(band.cyChild, 25u) << "die größere der beiden Höhen";
    EXPECT_EQ(band.cyMaxChild, 28u);
    EXPECT_EQ(band.cxIdeal, 300u);

    EXPECT_TRUE(rebar.SetBandStyle(1, RBBS_NOGRIPPER | RBBS_FIXEDSIZE));
    EXPECT_EQ(rebar.GetBandStyle(1), static_cast<unsigned int>(RBBS_NOGRIPPER | RBBS_FIXEDSIZE));
    EXPECT_TRUE(rebar.SetBandInfo(1, L"Tabelle", rechts, 180, 8, RBBS_BREAK));
    EXPECT_EQ(rebar.IDtoIndex(8), 1);
    // SetBandInfo replaces the style as a whole: RBBS_NOGRIPPER and RBBS_FIXEDSIZE from the call
    // before are gone.
    EXPECT_EQ(rebar.GetBandStyle(1), static_cast<unsigned int>(RBBS_BREAK));
    EXPECT_EQ(rebar.GetRowCount(), 2) << "RBBS_BREAK beginnt eine neue Zeile";
    EXPECT_TRUE(rebar.MoveBand(1, 0));
    // The ID travels with the band while the index changes, so lasting references should use the
    // ID.
    EXPECT_EQ(rebar.IDtoIndex(8), 0);
    KvRect erstes = rebar.GetRect();
    EXPECT_GT(erstes.right, erstes.left);
    // Index 0 is now the band with ID 8 that was just moved there.
    EXPECT_TRUE(rebar.DeleteBand(0));
    EXPECT_EQ(rebar.GetBandCount(), 1);
    EXPECT_TRUE(std::count(rahmen.notifyCodes.begin(), rahmen.notifyCodes.end(), RBN_HEIGHTCHANGE) > 0);
}

TEST_F(KvReBarTest, FarbenStileUndLeistenSatz) {
    KvReBar rebar;
    ASSERT_TRUE(rebar.Create(0, 0, rahmen, 1));
    rebar.SetBkColor(RGB(10, 20, 30));
    EXPECT_EQ(rebar.GetBkColor(), RGB(10, 20, 30));
    rebar.SetTextColor(RGB(200, 0, 0));
    EXPECT_EQ(rebar.GetTextColor(), RGB(200, 0, 0));
    // The current style is read and extended, because the new value replaces all the bits.
    rebar.SetStyle(rebar.GetStyle() | RBS_BANDBORDERS);
    EXPECT_TRUE(rebar.GetStyle() & RBS_BANDBORDERS);

    HIMAGELIST bilder = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    EXPECT_TRUE(rebar.SetBarInfo(bilder, RBIM_IMAGELIST));
    REBARINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = RBIM_IMAGELIST;
    EXPECT_TRUE(rebar.GetBarInfo(&info));
    // The very same handle comes back, so the image list stays the caller's to destroy.
    EXPECT_EQ(info.himl, bilder);

    // Das Farbschema kennt die Rebar von Wine nicht: geprüft wird der Satz, den die Hülle schickt.
    kvtest::Spion zeuge(rebar);
    COLORSCHEME gesendet{};
    zeuge.beiNachricht = [&](unsigned int nachricht, WPARAM, LPARAM lParam) {
        // The record is copied inside the callback, since the pointer in lParam is good only while
        // the message is being handled.
        if (nachricht == RB_SETCOLORSCHEME) gesendet = *reinterpret_cast<const COLORSCHEME*>(lParam);
    };
    rebar.SetColorScheme(RGB(1, 2, 3), RGB(4, 5, 6));
    // One DWORD and two COLORREF of 4 bytes each make 12.
    EXPECT_EQ(gesendet.dwSize, 12u);
    EXPECT_EQ(gesendet.clrBtnHighlight, RGB(1, 2, 3));
    EXPECT_EQ(gesendet.clrBtnShadow, RGB(4, 5, 6));
    // The rebar goes first, so it never holds a handle to an image list that has been destroyed.
    rebar.DestroyWindow();
    ::ImageList_Destroy(bilder);
}

// Zuglagen reisen als unteres und oberes Wort; -1 in einer der beiden heißt "Cursorlage".
TEST_F(KvReBarTest, ZuglagenGepackt) {
    KvReBar rebar;
    ASSERT_TRUE(rebar.Create(0, 0, rahmen, 1));
    kvtest::Spion zeuge(rebar);
    struct Fall {
        int x, y;
        LPARAM erwartet;
    };
    // 10 and 20 pack to 0x0014000A. Packing -1 and 20 word by word would give 0x0014FFFF, a real
    // position; one -1 therefore has to turn the entire value into 0xFFFFFFFF.
    const Fall faelle[] = {{10, 20, MAKELPARAM(10, 20)},
                           {-1, 20, static_cast<LPARAM>(0xFFFFFFFF)},
                           {10, -1, static_cast<LPARAM>(0xFFFFFFFF)}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        // Without clearing, Finde could return a message from the previous case.
        zeuge.eintraege.clear();
        rebar.BeginDrag(2, f.x, f.y);
        rebar.DragMove(SIZE{f.x, f.y});
        // Each drag is ended before the next case begins another one on the same rebar.
        rebar.EndDrag();
        const auto* anfang = zeuge.Finde(RB_BEGINDRAG);
        const auto* zug = zeuge.Finde(RB_DRAGMOVE);
        ASSERT_TRUE(anfang && zug && zeuge.Finde(RB_ENDDRAG));
        EXPECT_EQ(anfang->wParam, 2u);
        EXPECT_EQ(anfang->lParam, f.erwartet);
        EXPECT_EQ(zug->lParam, f.erwartet);
    }
}

} // namespace
