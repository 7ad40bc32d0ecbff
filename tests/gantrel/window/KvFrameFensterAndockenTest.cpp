// Andocken an echten Fenstern: jede Kante bekommt einen Streifen mit einer echten Größenleiste,
// Abweisungen, die Grenzen zur Mitte, die Reihenfolge zweier Streifen, das Freigeben der Leisten und
// ihrer Kennungen, und ein Bild eines Rahmens mit Statusleiste, zwei Streifen und einer Ansicht.
#include "gantrel/window/KvFrameFenster.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvRahmen.h"
#include "gantrel/window/KvStatusBar.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kvtest::Lage;
using kvtest::Text;

// Das ungenutzte Bit, das ein angedocktes Fenster früher im erweiterten Stil bekam.
constexpr LONG_PTR kAltesAndockBit = 0x04000000;

// Counts only the direct children, hidden ones included, and nothing below them. Comparing the
// number before and after a rejected docking therefore reveals a sizing bar left behind.
int AnzahlKinder(HWND parent) {
    int n = 0;
    for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        ++n;
    return n;
}

std::wstring Klasse(HWND hwnd) {
    // The buffer starts out zeroed, so a failed query yields an empty string and not random
    // characters. Names longer than 63 characters would be cut off.
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

// Each test starts with its own empty 600 x 400 frame. The frame is a member of the fixture, so
// the child objects declared inside a test body are destroyed before it.
class Andocken : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rahmen.Anlegen(600, 400)); }
    // Returns a copy, so the rectangle in it stays as it was when later calls move the strip and
    // has to be fetched again after each change. The pointers inside still refer to the live
    // objects. EXPECT is used because the ASSERT macros cannot stand in a function that returns a
    // value.
    AndockFenster Info(CFenster& fenster) {
        AndockFenster info;
        EXPECT_TRUE(rahmen.GetAndockInfo(&fenster, &info));
        return info;
    }
    kvtest::TestRahmen rahmen;
};

TEST_F(Andocken, JedeKanteBekommtStreifenUndGroessenleiste) {
    struct Fall {
        unsigned long seite;
        const wchar_t* klasse;
        // All three are written as x, y, width, height, not as left, top, right, bottom. Edge 2 as
        // an example: the strip starts at 600 - 200 = 400, its 5 pixel bar at 395, and the middle
        // keeps 0 to 395.
        KvRect streifen, leiste, rest;
    };
    const Fall faelle[] = {
        {1, L"KvVertRahmen", {0, 0, 200, 400}, {200, 0, 5, 400}, {205, 0, 395, 400}},
        {2, L"KvVertRahmen", {400, 0, 200, 400}, {395, 0, 5, 400}, {0, 0, 395, 400}},
        {3, L"KvHorzRahmen", {0, 0, 600, 100}, {0, 100, 600, 5}, {0, 105, 600, 295}},
        {4, L"KvHorzRahmen", {0, 300, 600, 100}, {0, 295, 600, 5}, {0, 0, 600, 295}},
    };
    // Das Fenster hängt zuerst woanders: das Andocken holt es in den Rahmen.
    kvtest::FarbKind ablage;
    ASSERT_TRUE(ablage.Anlegen(rahmen, 0, 0, 50, 50));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        // A fresh window for each edge, first created inside ablage, so that the parent check
        // after docking proves a real change of parent.
        kvtest::FarbKind fenster;
        ASSERT_TRUE(fenster.Anlegen(ablage));
        ::SetWindowLongPtrW(fenster, GWL_STYLE, ::GetWindowLongPtrW(fenster, GWL_STYLE) & ~WS_CLIPSIBLINGS);
        ASSERT_TRUE(rahmen.DockeFensterAn(&fenster, f.seite));
        EXPECT_EQ(::GetParent(fenster), static_cast<HWND>(rahmen));
        // The bit was cleared just before docking, so finding it here shows that docking sets it.
        EXPECT_TRUE(::GetWindowLongPtrW(fenster, GWL_STYLE) & WS_CLIPSIBLINGS);
        EXPECT_FALSE(::GetWindowLongPtrW(fenster, GWL_EXSTYLE) & kAltesAndockBit);
        EXPECT_TRUE(fenster.GetDockManager()->IsDocking());
        EXPECT_TRUE(rahmen.GetDockManager()->IsDocking());
        EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 1);

        const AndockFenster info = Info(fenster);
        EXPECT_EQ(info.m_pFenster, &fenster);
        EXPECT_EQ(info.m_pFrame, &rahmen);
        EXPECT_EQ(info.m_nSeite, f.seite);
        ASSERT_NE(info.m_pRahmen, nullptr);
        // The plain handle is kept because the bar goes when the window is undocked; IsWindow can
        // then still be asked without touching the bar object.
        HWND leiste = *info.m_pRahmen;
        EXPECT_EQ(Klasse(leiste), f.klasse);
        EXPECT_EQ(::GetParent(leiste), static_cast<HWND>(rahmen));
        // The style bit is read directly, since IsWindowVisible would also depend on the
        // visibility of the parent windows.
        EXPECT_TRUE(::GetWindowLongPtrW(leiste, GWL_STYLE) & WS_VISIBLE);
        EXPECT_GE(::GetDlgCtrlID(leiste), 65135);
        EXPECT_LE(::GetDlgCtrlID(leiste), 65535);
        EXPECT_EQ(info.m_pRahmen->GetSeite(), static_cast<int>(f.seite));
        EXPECT_EQ(Text(info.m_DockRect), Text(f.streifen));
        EXPECT_EQ(Text(Lage(fenster)), Text(f.streifen));
        EXPECT_EQ(Text(Lage(leiste)), Text(f.leiste));
        RECT rest{};
        rahmen.RecalcLayout(nullptr, &rest);
        EXPECT_EQ(Text(rest), Text(f.rest));

        // Undocking at the end of each round gives the next edge an empty frame again; a remaining
        // strip would shift all expected rectangles.
        EXPECT_TRUE(rahmen.DestroyDockFenster(&fenster));
        EXPECT_FALSE(::IsWindow(leiste));
        EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 0);
        EXPECT_FALSE(rahmen.GetDockManager()->IsDocking());
    }
}

TEST_F(Andocken, AbweisungenAendernNichts) {
    kvtest::FarbKind fenster;
    ASSERT_TRUE(fenster.Anlegen(rahmen));
    EXPECT_FALSE(rahmen.DockeFensterAn(nullptr, 1));
    ASSERT_TRUE(rahmen.DockeFensterAn(&fenster, 2));
    // Counted after the successful docking, so the number already includes the window and its
    // sizing bar.
    const int kinder = AnzahlKinder(rahmen);
    const KvRect vorher = Info(fenster).m_DockRect;

    kvtest::TestRahmen anderer;
    ASSERT_TRUE(anderer.Anlegen(300, 200));
    for (KvFrameFenster* ziel :
         {static_cast<KvFrameFenster*>(&rahmen), static_cast<KvFrameFenster*>(&anderer)}) {
        EXPECT_FALSE(ziel->DockeFensterAn(&fenster, 1)) << "schon angedockt";
    }
    EXPECT_EQ(::GetParent(fenster), static_cast<HWND>(rahmen));
    EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 1);
    EXPECT_EQ(anderer.GetAnzahlDockFenster(), 0);
    EXPECT_EQ(AnzahlKinder(rahmen), kinder);
    EXPECT_EQ(Text(Info(fenster).m_DockRect), Text(vorher));

    // Eine Kante, die es nicht gibt: das Fenster schwebt danach frei, 300 x 400 bei 0, 0.
    kvtest::FarbKind schwebend;
    ASSERT_TRUE(schwebend.Anlegen(rahmen));
    // Unlike the refusals above, this one does change the window: it loses its parent. That is why
    // the child count matches again below: creating schwebend added one child, and detaching it
    // took one away.
    EXPECT_FALSE(rahmen.DockeFensterAn(&schwebend, 5));
    EXPECT_EQ(::GetParent(schwebend), nullptr);
    EXPECT_EQ(Text(schwebend.GetWindowRect()), Text(KvRect(0, 0, 300, 400)));
    EXPECT_FALSE(schwebend.GetDockManager()->IsDocking());
    EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 1);
    EXPECT_EQ(AnzahlKinder(rahmen), kinder) << "keine Größenleiste bleibt zurück";
    // The window is no longer a child of the frame, so the frame would not take it along when it
    // is destroyed.
    schwebend.DestroyWindow();
}

// Ein Streifen lässt der Mitte 60 Pixel; die Leiste folgt ihm.
TEST_F(Andocken, StreifenGibtDerMitteNach) {
    kvtest::FarbKind fenster;
    ASSERT_TRUE(fenster.Anlegen(rahmen));
    ASSERT_TRUE(rahmen.DockeFensterAn(&fenster, 2));
    struct Fall {
        int breite;
        long streifen;
    };
    // The requested 650 never fits. At width 500 the strip gets 500 - 5 for the bar - 60 for the
    // middle = 435; at 40 the sum would be -25, so it becomes 0.
    for (const Fall f : {Fall{500, 435}, Fall{40, 0}}) {
        SCOPED_TRACE(f.breite);
        rahmen.SetWindowPos(nullptr, 0, 0, f.breite, 400, SWP_NOZORDER | SWP_NOACTIVATE);
        // The call reports success even when the size is cut down. The frame must already have its
        // new width here, because the limit is calculated from it.
        EXPECT_TRUE(rahmen.SetAndockGroesse(&fenster, 650));
        const AndockFenster info = Info(fenster);
        EXPECT_EQ(info.m_DockRect.right, f.streifen);
        // With the numbers above the bar lies at 500 - 435 - 5 = 60, and at 40 - 0 - 5 = 35.
        EXPECT_EQ(Lage(*info.m_pRahmen).left, f.breite - f.streifen - 5);
    }
}

// Das zuerst angedockte Fenster liegt außen, das zweite links von dessen Leiste; GetClientRect ist je
// Streifen ein Pixel schmaler als der Rest des Layouts.
TEST_F(Andocken, ZweiStreifenBehaltenIhreReihenfolge) {
    kvtest::FarbKind erstes, zweites;
    ASSERT_TRUE(erstes.Anlegen(rahmen));
    ASSERT_TRUE(zweites.Anlegen(rahmen));
    ASSERT_TRUE(rahmen.DockeFensterAn(&erstes, 2));
    ASSERT_TRUE(rahmen.DockeFensterAn(&zweites, 2));
    EXPECT_EQ(Text(Lage(erstes)), Text(KvRect(400, 0, 200, 400)));
    EXPECT_EQ(Text(Lage(*Info(erstes).m_pRahmen)), Text(KvRect(395, 0, 5, 400)));
    EXPECT_EQ(Text(Lage(zweites)), Text(KvRect(195, 0, 200, 400)));
    EXPECT_EQ(Text(Lage(*Info(zweites).m_pRahmen)), Text(KvRect(190, 0, 5, 400)));
    RECT rest{};
    rahmen.RecalcLayout(nullptr, &rest);
    EXPECT_EQ(Text(rest), Text(KvRect(0, 0, 190, 400)));
    // 190 remain in the layout, less one pixel for each of the two strips, which makes 188.
    EXPECT_EQ(Text(rahmen.GetClientRect()), Text(KvRect(0, 0, 188, 400)));
}

// Lösen gibt Leiste und Kennung frei; die nächste Leiste bekommt die kleinste freie Kennung.
TEST_F(Andocken, LoesenGibtLeisteUndKennungFrei) {
    kvtest::FarbKind a, b, c;
    for (kvtest::FarbKind* f : {&a, &b, &c})
        ASSERT_TRUE(f->Anlegen(rahmen));
    ASSERT_TRUE(rahmen.DockeFensterAn(&a, 1));
    ASSERT_TRUE(rahmen.DockeFensterAn(&b, 3));
    HWND leisteA = *Info(a).m_pRahmen;
    const int kennungA = ::GetDlgCtrlID(leisteA);
    EXPECT_NE(::GetDlgCtrlID(*Info(b).m_pRahmen), kennungA);

    EXPECT_TRUE(rahmen.EntferneDockFenster(&a));
    EXPECT_FALSE(::IsWindow(leisteA));
    EXPECT_FALSE(a.IsWindowVisible());
    ASSERT_TRUE(rahmen.DockeFensterAn(&c, 4));
    // The strip of b still holds its own number, so this shows that a gap is filled: with 65135
    // and 65136 given out and 65135 released, c gets 65135 and not 65137.
    EXPECT_EQ(::GetDlgCtrlID(*Info(c).m_pRahmen), kennungA);

    // Ein angedocktes Fenster, das selbst geht, nimmt Eintrag und Leiste mit.
    HWND leisteC = *Info(c).m_pRahmen;
    // The frame is not called here; it has to notice the end of the window by itself. Only b
    // remains docked.
    c.DestroyWindow();
    EXPECT_FALSE(::IsWindow(leisteC));
    EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 1);
    EXPECT_TRUE(rahmen.DestroyDockFenster(&b));
    EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 0);
    EXPECT_FALSE(rahmen.GetDockManager()->IsDocking());
}

// Geht der Rahmen, gehen seine Größenleisten mit (Fenster und Objekte); die angedockten Fenster
// verlieren ihr Andockmerkmal. Die nächste Leiste beginnt wieder am Anfang des Kennungsbereichs.
TEST_F(Andocken, RahmenNimmtSeineLeistenMit) {
    // Taken before the second frame and its children exist. links and unten outlive the block as
    // C++ objects, so an equal count at the end means that their ended windows are no longer
    // counted either.
    const unsigned long long objekte = KvXGetAnzahlWinObjekte();
    kvtest::FarbKind links, unten;
    {
        auto zweiter = std::make_unique<kvtest::TestRahmen>();
        ASSERT_TRUE(zweiter->Anlegen(400, 300));
        ASSERT_TRUE(links.Anlegen(*zweiter));
        ASSERT_TRUE(unten.Anlegen(*zweiter));
        ASSERT_TRUE(zweiter->DockeFensterAn(&links, 1));
        ASSERT_TRUE(zweiter->DockeFensterAn(&unten, 4));
        // Only the window is destroyed here, while the frame object lives on to the end of the
        // block. The zero below thus shows that the clearing up does not wait for the destructor.
        zweiter->DestroyWindow();
        EXPECT_EQ(zweiter->GetAnzahlDockFenster(), 0);
    }
    EXPECT_FALSE(links.GetDockManager()->IsDocking());
    EXPECT_FALSE(unten.GetDockManager()->IsDocking());
    EXPECT_EQ(KvXGetAnzahlWinObjekte(), objekte);

    kvtest::FarbKind neu;
    ASSERT_TRUE(neu.Anlegen(rahmen));
    ASSERT_TRUE(rahmen.DockeFensterAn(&neu, 2));
    EXPECT_EQ(::GetDlgCtrlID(*Info(neu).m_pRahmen), 65135);
}

// Bild: Statusleiste unten, Tabelle rechts, Liste unten, beide mit Größenleiste, dazwischen die Ansicht.
TEST_F(Andocken, BildRahmenMitStatusleisteStreifenUndAnsicht) {
    kvtest::TestRahmen bildRahmen;
    ASSERT_TRUE(bildRahmen.Anlegen(640, 480, true));
    KvStatusBar status;
    ASSERT_EQ(status.CreateStatusWindowW(WS_VISIBLE, L"", bildRahmen, 1), 1);
    // Right edges of the parts, not widths; -1 lets the last part reach to the border.
    const int teile[3] = {200, 400, -1};
    status.SetParts(3, teile);
    status.SetText(0, 0, L"Bereit");
    status.SetText(1, 0, L"Spieltag 3");
    status.SetText(2, 0, L"offene Spiele: 4");
    const COLORREF gelb = RGB(255, 220, 0), tuerkis = RGB(0, 200, 200);
    kvtest::FarbKind tabelle(gelb), liste(tuerkis), ansicht(RGB(255, 255, 255), true);
    ASSERT_TRUE(tabelle.Anlegen(bildRahmen));
    ASSERT_TRUE(liste.Anlegen(bildRahmen));
    ASSERT_TRUE(ansicht.Anlegen(bildRahmen));
    // The order decides the corner: the table is docked first and takes the full height above the
    // status bar, so the list gets only the width left of the table and its bar.
    ASSERT_TRUE(bildRahmen.DockeFensterAn(&tabelle, 2));
    ASSERT_TRUE(bildRahmen.DockeFensterAn(&liste, 4));
    ASSERT_TRUE(bildRahmen.SetAndockGroesse(&tabelle, 220));
    ASSERT_TRUE(bildRahmen.SetAndockGroesse(&liste, 120));
    RECT rest{};
    bildRahmen.RecalcLayout(nullptr, &rest);
    ansicht.MoveWindow(&rest, TRUE);

    kvtest::Leinwand bild(640, 480);
    bildRahmen.Foto(bild);
    // Saved before the comparisons, so the picture is there even when one of them fails.
    kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"KvFrameFenster-Andocken.png"));
    // Lage gives width and height in right and bottom, so s is the height of the status bar.
    const int s = Lage(status).bottom;
    ASSERT_GT(s, 0);
    // Width 640 - 220 - 5 = 415; the height loses the status bar, 120 for the list and 5 for its
    // bar.
    EXPECT_EQ(Text(rest), Text(KvRect(0, 0, 415, 480 - s - 125)));
    EXPECT_EQ(bild.Pixel(500, 100), gelb);
    EXPECT_EQ(bild.Pixel(100, 480 - s - 60), tuerkis);
    EXPECT_EQ(bild.Pixel(200, 100), RGB(255, 255, 255));
    // Die Pfeile der Leisten liegen mittig: rechts auf halber Höhe, unten auf halber Breite.
    const int mitteRechts = (480 - s) / 2;
    // The right bar covers columns 415 to 419, so 417 is its middle; row 5 is far from the arrow
    // and shows the plain bar.
    EXPECT_NE(bild.Pixel(417, mitteRechts), bild.Pixel(417, 5));
    const int untenY = 480 - s - 120 - 3;
    // 207 is half of the 415 pixel width, and untenY is the middle one of the five rows of the
    // lower bar.
    EXPECT_NE(bild.Pixel(207, untenY), bild.Pixel(5, untenY));
}

} // namespace
