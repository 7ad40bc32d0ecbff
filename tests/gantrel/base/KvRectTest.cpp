/*
 * Exercises constructors, assignments, comparisons, arithmetic and GDI+ conversions of KvRect,
 * KvPoint and KvSize with small literal values. The tests apply one operation at a time and
 * compare the resulting fields, partly through the helpers ErwarteRect and ErwartePaar. Several
 * tests keep changing the same object, so their later expectations rest on the state the earlier
 * lines left. Truncation, comparison and hit testing run over tables of cases.
 */
#include "gantrel/base/KvRect.h"

#include "tests/support/KvVergleiche.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

void ErwarteRect(const RECT& rc, LONG l, LONG t, LONG r, LONG b) {
    EXPECT_EQ(rc.left, l);
    EXPECT_EQ(rc.top, t);
    EXPECT_EQ(rc.right, r);
    EXPECT_EQ(rc.bottom, b);
}

// The argument picks the POINT or the SIZE overload, so a call also demands that an operator's
// result converts to one of the two without ambiguity.
void ErwartePaar(const POINT& pt, LONG x, LONG y) {
    EXPECT_EQ(pt.x, x);
    EXPECT_EQ(pt.y, y);
}

void ErwartePaar(const SIZE& sz, LONG cx, LONG cy) {
    EXPECT_EQ(sz.cx, cx);
    EXPECT_EQ(sz.cy, cy);
}

} // namespace

TEST(KvRect, KonstruktorenSetzenFelderNachPosition) {
    ErwarteRect(KvRect(), 0, 0, 0, 0);
    ErwarteRect(KvRect(1, 2, 3, 4), 1, 2, 3, 4);
    ErwarteRect(KvRect(RECT{5, 6, 7, 8}), 5, 6, 7, 8);
    // Point and size are stored side by side: right is 30 and bottom 40, not 10 + 30 and 20 + 40.
    ErwarteRect(KvRect(POINT{10, 20}, SIZE{30, 40}), 10, 20, 30, 40);
    ErwarteRect(KvRect(SIZE{30, 40}), 0, 0, 30, 40);

    // A KvSize built from a RECT does subtract: 30 - 10 = 20 and 50 - 20 = 30.
    KvSize aus_rect(RECT{10, 20, 30, 50});
    EXPECT_EQ(aus_rect.cx, 20);
    EXPECT_EQ(aus_rect.cy, 30);
    KvPoint p(SIZE{3, 4});
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
}

TEST(KvRect, ZuweisungenAendernNurIhreFelder) {
    KvRect rc(1, 2, 3, 4);
    rc = POINT{7, 8};
    ErwarteRect(rc, 7, 8, 3, 4);
    rc = SIZE{9, 10};
    ErwarteRect(rc, 7, 8, 9, 10);
    const RECT* kein = nullptr;
    // A null RECT pointer leaves all four fields as they were.
    rc = kein;
    ErwarteRect(rc, 7, 8, 9, 10);
    RECT quelle{11, 12, 13, 14};
    rc = &quelle;
    ErwarteRect(rc, 11, 12, 13, 14);

    KvPoint p;
    // POINTS holds 16-bit values, so -3 must keep its sign when widened and not become 65533.
    p = POINTS{-3, 4};
    EXPECT_EQ(p.x, -3);
    EXPECT_EQ(p.y, 4);
    p = RECT{5, 6, 7, 8};
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);

    KvSize sz;
    sz = RECT{10, 20, 30, 50};
    EXPECT_EQ(sz.cx, 20);
    EXPECT_EQ(sz.cy, 30);
    // The size comes from Width and Height, not from X and Y, and loses its fraction: 5.9 gives 5,
    // -6.9 gives -6.
    sz = Gdiplus::RectF(1.0f, 2.0f, 5.9f, -6.9f);
    EXPECT_EQ(sz.cx, 5);
    EXPECT_EQ(sz.cy, -6);
    sz = Gdiplus::SizeF(3.7f, 4.2f);
    EXPECT_EQ(sz.cx, 3);
    EXPECT_EQ(sz.cy, 4);
}

TEST(KvRect, GdiplusUmwandlungKopiertFeldweiseOhneBreiteZuRechnen) {
    KvRect rc(10, 20, 30, 40);
    // Right and bottom land unchanged in Width and Height, so Width is 30 although the rectangle
    // is 20 wide. The way back copies the same way, which is why the round trip restores the
    // values.
    Gdiplus::Rect g = rc;
    EXPECT_EQ(g.X, 10);
    EXPECT_EQ(g.Y, 20);
    EXPECT_EQ(g.Width, 30);
    EXPECT_EQ(g.Height, 40);
    KvRect zurueck;
    zurueck = g;
    ErwarteRect(zurueck, 10, 20, 30, 40);

    Gdiplus::RectF f = rc;
    EXPECT_FLOAT_EQ(f.Width, 30.0f);
    Gdiplus::RectF f2;
    rc.SetGdiplusRectF(f2);
    EXPECT_TRUE(f2.Equals(f));
    Gdiplus::Rect frei = KvXRecttoGdiRect(&rc);
    EXPECT_TRUE(frei.Equals(g));
    EXPECT_TRUE(KvXRecttoGdiRectF(&rc).Equals(f));
    EXPECT_TRUE(KvXRecttoGdiRect(nullptr).Equals(Gdiplus::Rect()));

    // From here on f and g are overwritten, so the comparisons with the converted rc have to stand
    // above.
    KvXSetRectF(f, 1.5f, 2.5f, 3.5f, 4.5f);
    EXPECT_TRUE(f.Equals(Gdiplus::RectF(1.5f, 2.5f, 3.5f, 4.5f)));
    KvXSetRectF(g, 1, 2, 3, 4);
    EXPECT_TRUE(g.Equals(Gdiplus::Rect(1, 2, 3, 4)));
    Gdiplus::PointF pf;
    KvXSetPointF(pf, 1.5f, -2.5f);
    EXPECT_TRUE(pf.Equals(Gdiplus::PointF(1.5f, -2.5f)));
    Gdiplus::Point pi;
    KvXSetPointF(pi, 7, 8);
    EXPECT_TRUE(pi.Equals(Gdiplus::Point(7, 8)));

    KvPoint(3, 4).SetGdiplusPointF(pf);
    EXPECT_TRUE(pf.Equals(Gdiplus::PointF(3.0f, 4.0f)));
    Gdiplus::SizeF sf;
    KvSize(5, 6).SetGdiplusSizeF(sf);
    EXPECT_TRUE(sf.Equals(Gdiplus::SizeF(5.0f, 6.0f)));
}

TEST(KvRect, GleitkommaWirdZurNullHinAbgeschnitten) {
    struct Fall {
        float wert;
        LONG erwartet;
    };
    // Finite as a float, but far beyond the LONG maximum of 2147483647.
    const float gross = 1e20f;
    const Fall faelle[] = {
        {1.9f, 1},
        {-1.9f, -1},
        {5.5f, 5},
        {7.99f, 7},
        {-0.5f, 0},
        // ausserhalb von LONG und NaN: Randwert bzw. 0 statt undefiniertem Cast
        {gross, std::numeric_limits<LONG>::max()},
        {-gross, std::numeric_limits<LONG>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        KvRect rc;
        rc = Gdiplus::RectF(f.wert, f.wert, f.wert, f.wert);
        ErwarteRect(rc, f.erwartet, f.erwartet, f.erwartet, f.erwartet);
        KvPoint p;
        p = Gdiplus::PointF(f.wert, f.wert);
        EXPECT_EQ(p.x, f.erwartet);
        KvSize s;
        s = Gdiplus::PointF(f.wert, f.wert);
        EXPECT_EQ(s.cy, f.erwartet);
    }
    KvRect rc;
    rc = Gdiplus::RectF(1.9f, -1.9f, 5.5f, 7.99f);
    ErwarteRect(rc, 1, -1, 5, 7);
}

TEST(KvRect, VergleicheGeltenNurFuerJedeKomponente) {
    struct Fall {
        POINT a;
        POINT b;
        // Expected result of each operator, which holds only if it holds for every component. So
        // != is not the negation of ==: (1,2) and (1,3) give 0 for both, but 1 for <=, since 1 <=
        // 1 and 2 <= 3. For (5,1) and (1,5) only != gives 1.
        int gleich, ungleich, kleiner, kleinergleich, groesser, groessergleich;
    };
    const Fall faelle[] = {
        {{1, 2}, {1, 2}, 1, 0, 0, 1, 0, 1}, {{1, 2}, {1, 3}, 0, 0, 0, 1, 0, 0},
        {{1, 2}, {3, 4}, 0, 1, 1, 1, 0, 0}, {{1, 2}, {2, 2}, 0, 0, 0, 1, 0, 0},
        {{5, 1}, {1, 5}, 0, 1, 0, 0, 0, 0}, {{3, 4}, {1, 2}, 0, 1, 0, 0, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a.x << "," << f.a.y << " vs " << f.b.x << "," << f.b.y);
        KvPoint a(f.a);
        kvtest::PruefeVergleiche("KvPoint", a, f.b, f);
        KvSize s(f.a);
        const SIZE sb{f.b.x, f.b.y};
        kvtest::PruefeVergleiche("KvSize", s, sb, f);
        // Rechteck aus zwei Punkten: dieselben Ergebnisse über vier Komponenten
        KvRect r(f.a.x, f.a.y, f.a.x, f.a.y);
        const RECT rb{f.b.x, f.b.y, f.b.x, f.b.y};
        kvtest::PruefeVergleiche("KvRect", r, rb, f);
    }
    // Three components differ, but bottom is 4 on both sides, so != gives 0.
    EXPECT_EQ(KvRect(1, 2, 3, 4) != (RECT{0, 0, 0, 4}), 0);
    EXPECT_EQ(KvRect(1, 2, 3, 4) == KvRect(1, 2, 3, 4), 1);
}

TEST(KvRect, PunktUndGroesseRechnen) {
    KvPoint p(10, 20);
    ErwartePaar(p + POINT{1, 2}, 11, 22);
    ErwartePaar(p + SIZE{1, 2}, 11, 22);
    // A point takes only left and top from a RECT; 100 and 200 play no part.
    ErwartePaar(p + RECT{1, 2, 100, 200}, 11, 22);
    ErwartePaar(p - POINT{1, 2}, 9, 18);
    ErwartePaar(p - SIZE{1, 2}, 9, 18);
    ErwartePaar(p - RECT{1, 2, 100, 200}, 9, 18);
    ErwartePaar(-p, -10, -20);
    KvPoint neu = (p += RECT{1, 1, 50, 50});
    ErwartePaar(neu, 11, 21);
    ErwartePaar(p, 11, 21);
    // 11 - 1 and 21 - 1 give (10, 20), which Mul scales per axis to 10 * 2 and 20 * 3.
    p -= SIZE{1, 1};
    p.Mul(2, 3);
    ErwartePaar(p, 20, 60);

    KvSize s(10, 20);
    // A size adds the right and bottom fields themselves, 10 + 3 and 20 + 4, and not the
    // differences its constructor takes.
    ErwartePaar(s + RECT{1, 2, 3, 4}, 13, 24);
    ErwartePaar(s - RECT{1, 2, 3, 4}, 7, 16);
    ErwartePaar(s + POINT{1, 1}, 11, 21);
    ErwartePaar(-s, -10, -20);
    s += RECT{100, 100, 1, 2};
    ErwartePaar(s, 11, 22);
    s.tauscheCxCy();
    ErwartePaar(s, 22, 11);
}

TEST(KvRect, RechteckRechnen) {
    KvRect rc(1, 2, 3, 4);
    // Unary minus turns only left and top; right and bottom keep their sign.
    ErwarteRect(-rc, -1, -2, 3, 4);
    ErwarteRect(rc + RECT{1, 1, 1, 1}, 2, 3, 4, 5);
    ErwarteRect(rc - KvRect(1, 1, 1, 1), 0, 1, 2, 3);
    ErwarteRect(RECT{10, 10, 10, 10} - rc, 9, 8, 7, 6);
    // Punkt verschiebt nur left/top, Größe nur right/bottom; der Rest bleibt erhalten
    ErwarteRect(rc + POINT{10, 20}, 11, 22, 3, 4);
    ErwarteRect(rc - POINT{10, 20}, -9, -18, 3, 4);
    ErwarteRect(rc + SIZE{10, 20}, 1, 2, 13, 24);
    // 3 - 10 = -7 and 4 - 20 = -16: the result is not normalised, right may end up below left.
    ErwarteRect(rc - SIZE{10, 20}, 1, 2, -7, -16);

    rc += POINT{1, 1};
    ErwarteRect(rc, 2, 3, 3, 4);
    rc += SIZE{1, 1};
    ErwarteRect(rc, 2, 3, 4, 5);
    rc -= RECT{1, 1, 1, 1};
    ErwarteRect(rc, 1, 2, 3, 4);

    // Starts from (1, 2, 3, 4). Each swap builds on the one before: first right with bottom, then
    // left with right, then top with bottom.
    EXPECT_EQ(rc.TauscheGroesse(), 1);
    ErwarteRect(rc, 1, 2, 4, 3);
    rc.TauscheXRichtung();
    ErwarteRect(rc, 4, 2, 1, 3);
    rc.TauscheYRichtung();
    ErwarteRect(rc, 4, 3, 1, 2);
}

TEST(KvRect, WindowsFunktionenAufDemRechteck) {
    KvRect rc(10, 20, 40, 70);
    EXPECT_EQ(rc.Breite(), 30);
    EXPECT_EQ(rc.Hoehe(), 50);
    EXPECT_FALSE(rc.IsRectEmpty());

    struct Fall {
        POINT pt;
        int drin;
    };
    // Left and top edges belong to the rectangle, right and bottom do not: (39,69) is inside, x =
    // 40 or y = 70 is outside.
    const Fall faelle[] = {{{10, 20}, 1}, {{39, 69}, 1}, {{40, 30}, 0}, {{20, 70}, 0}, {{9, 30}, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.pt.x << "," << f.pt.y);
        EXPECT_EQ(rc.PtInRect(&f.pt), f.drin);
        EXPECT_EQ(KvPoint(f.pt).PtinRect(rc), f.drin);
    }
    EXPECT_EQ(rc.PtInRect(nullptr), 0);

    // Each side moves outwards: 10 - 2, 20 - 3, 40 + 2, 70 + 3. The size grows by twice the
    // amount, to 34 by 56, and the offset then brings the corner to the origin.
    EXPECT_TRUE(rc.InflateRect(2, 3));
    ErwarteRect(rc, 8, 17, 42, 73);
    EXPECT_TRUE(rc.OffsetRect(-8, -17));
    ErwarteRect(rc, 0, 0, 34, 56);
    EXPECT_TRUE(rc.SetRectEmpty());
    EXPECT_TRUE(rc.IsRectEmpty());
    // verkehrt herum liegende Rechtecke sind leer
    EXPECT_TRUE(KvRect(10, 10, 5, 20).IsRectEmpty());
}
