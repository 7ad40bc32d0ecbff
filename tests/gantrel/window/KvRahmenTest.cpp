// Größenleisten an echten Fenstern mit künstlicher Maus (Nachrichten an die Leiste): der Pfeil erst
// nach dem ersten Zeichnen, Zuklappen und Aufklappen über den Pfeil, Klicks ohne Bewegung, die Grenzen
// beim Ziehen, die ausgelassene erste Bewegung und das Hervorheben des Pfeils.
#include "gantrel/window/KvRahmen.h"

#include "gantrel/window/KvFrameFenster.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvtest::Lage;
using kvtest::Text;

constexpr int BREITE = 600;
constexpr int HOEHE = 400;

class KvRahmenTest : public ::testing::Test {
protected:
    // Sichtbar (ohne Aktivierung): erst gezeichnete Leisten kennen den Platz ihres Pfeils.
    void SetUp() override { ASSERT_TRUE(rahmen.Anlegen(BREITE, HOEHE, true)); }

    KvDockRahmen* Docke(unsigned long seite, long groesse) {
        if (!fenster.Anlegen(rahmen) || !rahmen.DockeFensterAn(&fenster, seite)) return nullptr;
        rahmen.SetAndockGroesse(&fenster, groesse);
        ::UpdateWindow(rahmen);
        kvtest::PumpeNachrichten();
        return static_cast<KvDockRahmen*>(Info().m_pRahmen);
    }
    AndockFenster Info() {
        AndockFenster info;
        rahmen.GetAndockInfo(&fenster, &info);
        return info;
    }
    // Breite (links, rechts) oder Höhe (oben, unten) des Streifens.
    long Groesse() {
        const AndockFenster info = Info();
        return info.m_nSeite <= 2 ? info.m_DockRect.right : info.m_DockRect.bottom;
    }
    static POINT PfeilMitte(KvDockRahmen& leiste) {
        const KvRect& r = leiste.GetIconRect();
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Ein Punkt der Leiste weit weg vom Pfeil.
    static POINT AmRand(KvDockRahmen& leiste) { return leiste.IstSenkrecht() ? POINT{2, 10} : POINT{10, 2}; }
    static void Maus(HWND leiste, unsigned int nachricht, POINT pt) {
        ::SendMessageW(leiste, nachricht, nachricht == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    static void Klicke(HWND leiste, POINT pt) {
        Maus(leiste, WM_LBUTTONDOWN, pt);
        Maus(leiste, WM_LBUTTONUP, pt);
    }

    kvtest::TestRahmen rahmen;
    kvtest::FarbKind fenster{RGB(255, 220, 0)};
};

TEST_F(KvRahmenTest, PfeilErstNachDemZeichnen) {
    kvtest::TestRahmen verborgen;
    ASSERT_TRUE(verborgen.Anlegen(BREITE, HOEHE));
    kvtest::FarbKind f;
    ASSERT_TRUE(f.Anlegen(verborgen));
    ASSERT_TRUE(verborgen.DockeFensterAn(&f, 2));
    AndockFenster info;
    ASSERT_TRUE(verborgen.GetAndockInfo(&f, &info));
    auto* leiste = static_cast<KvDockRahmen*>(info.m_pRahmen);
    EXPECT_EQ(leiste->HitTest(KvPoint(2, HOEHE / 2)), 0u) << "noch nicht gezeichnet";

    ::SendMessageW(*leiste, WM_PAINT, 0, 0);
    EXPECT_EQ(leiste->HitTest(KvPoint(2, HOEHE / 2)), 2u);
    EXPECT_EQ(Text(leiste->GetIconRect()), Text(KvRect(0, HOEHE / 2 - 16, 5, HOEHE / 2 + 16)));
    EXPECT_EQ(leiste->HitTest(KvPoint(2, 10)), 0u);
}

// Der Pfeil klappt zu (Größe 0) und wieder auf (die gemerkte Größe); ein Klick neben den Pfeil ohne
// Bewegung lässt die Größe, wie sie ist.
TEST_F(KvRahmenTest, PfeilKlapptZuUndAuf) {
    struct Fall {
        unsigned long seite;
        long groesse;
        unsigned long treffer;
    };
    const Fall faelle[] = {{1, 150, 1}, {2, 150, 2}, {3, 90, 3}, {4, 90, 4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite);
        KvDockRahmen* leiste = Docke(f.seite, f.groesse);
        ASSERT_NE(leiste, nullptr);
        const POINT pfeil = PfeilMitte(*leiste);
        ASSERT_EQ(leiste->HitTest(KvPoint(pfeil.x, pfeil.y)), f.treffer);

        Klicke(*leiste, AmRand(*leiste));
        EXPECT_EQ(Groesse(), f.groesse) << "Klick ohne Bewegung";
        EXPECT_FALSE(leiste->IstZu());

        Klicke(*leiste, pfeil);
        EXPECT_EQ(Groesse(), 0);
        EXPECT_TRUE(leiste->IstZu());
        EXPECT_FALSE(leiste->IsTracking());
        // Die Leiste liegt an der Außenkante.
        const KvRect lage = Lage(*leiste);
        const long aussen[] = {0, 0, BREITE - 5, 0, HOEHE - 5};
        EXPECT_EQ(f.seite <= 2 ? lage.left : lage.top, aussen[f.seite]);

        if (f.seite == 2) {
            kvtest::Leinwand bild(BREITE, HOEHE);
            rahmen.Foto(bild);
            kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"KvRahmen-Zugeklappt.png"));
        }
        ::UpdateWindow(*leiste);
        Klicke(*leiste, PfeilMitte(*leiste));
        EXPECT_EQ(Groesse(), f.groesse);
        EXPECT_FALSE(leiste->IstZu());

        EXPECT_TRUE(rahmen.DestroyDockFenster(&fenster));
    }
}

// Ziehen: die erste Bewegung zählt nicht, danach folgt die Leiste der Maus bis zu ihren Grenzen (80
// Pixel zur Seite, 30 nach oben und unten, die Außenkante des Streifens); an der Außenkante ist der
// Streifen zu. Beim Loslassen legt der Rahmen Streifen und Mitte neu.
TEST_F(KvRahmenTest, ZiehenBisZuDenGrenzen) {
    struct Fall {
        const char* name;
        unsigned long seite;
        int versatz; // Bewegung quer zur Leiste
        long lage;   // Lage der Leiste (links oder oben) am Ende des Zuges
        bool zu;
        long groesse; // nach dem Loslassen und dem neuen Layout
    };
    const Fall faelle[] = {
        {"rechts nach links", 2, -1000, 80, false, 515},
        {"rechts nach rechts", 2, 1000, BREITE - 5, true, 0},
        {"links nach rechts", 1, 1000, BREITE - 80, false, 520},
        {"links nach links", 1, -1000, 0, true, 0},
        {"oben nach unten", 3, 1000, HOEHE - 30, false, HOEHE - 5 - 30},
        {"unten nach oben", 4, -1000, 29, false, HOEHE - 5 - 30},
        {"unten nach unten", 4, 1000, HOEHE - 5, true, 0},
        // Die Leiste springt mit ihrer Kante unter die Maus: 2 Pixel in der Leiste gedrückt, 40 nach links.
        {"rechts ein Stück", 2, -40, 395 - 38, false, 238},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvDockRahmen* leiste = Docke(f.seite, f.seite <= 2 ? 200 : 100);
        ASSERT_NE(leiste, nullptr);
        const bool senkrecht = f.seite <= 2;
        auto lage = [&] { return senkrecht ? Lage(*leiste).left : Lage(*leiste).top; };
        const long start = lage();
        const POINT an = AmRand(*leiste);
        const POINT weg = senkrecht ? POINT{an.x + f.versatz, an.y} : POINT{an.x, an.y + f.versatz};

        Maus(*leiste, WM_LBUTTONDOWN, an);
        EXPECT_TRUE(leiste->IsTracking());
        EXPECT_EQ(::GetCapture(), static_cast<HWND>(*leiste));
        Maus(*leiste, WM_MOUSEMOVE, weg);
        EXPECT_EQ(lage(), start) << "die erste Bewegung zählt nicht";
        Maus(*leiste, WM_MOUSEMOVE, weg);
        EXPECT_EQ(lage(), f.lage);
        EXPECT_EQ(leiste->IstZu(), f.zu);
        EXPECT_EQ(Groesse(), senkrecht ? 200 : 100) << "der Streifen folgt erst beim Loslassen";
        Maus(*leiste, WM_LBUTTONUP, weg);
        EXPECT_FALSE(leiste->IsTracking());
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(Groesse(), f.groesse);

        EXPECT_TRUE(rahmen.DestroyDockFenster(&fenster));
    }
}

// Über dem Pfeil wird er hervorgehoben, daneben und beim Verlassen wieder schlicht.
TEST_F(KvRahmenTest, PfeilWirdHervorgehoben) {
    KvDockRahmen* leiste = Docke(3, 100);
    ASSERT_NE(leiste, nullptr);
    const KvRect platz = leiste->GetIconRect();
    auto grund = [&] {
        HDC dc = ::GetDC(*leiste);
        const COLORREF farbe = ::GetPixel(dc, platz.left, platz.top);
        ::ReleaseDC(*leiste, dc);
        return farbe;
    };
    const COLORREF schlicht = grund();
    Maus(*leiste, WM_MOUSEMOVE, PfeilMitte(*leiste));
    const COLORREF hervorgehoben = grund();
    EXPECT_NE(hervorgehoben, schlicht);
    Maus(*leiste, WM_MOUSEMOVE, AmRand(*leiste));
    EXPECT_EQ(grund(), schlicht);
    Maus(*leiste, WM_MOUSEMOVE, PfeilMitte(*leiste));
    EXPECT_EQ(grund(), hervorgehoben);
    ::SendMessageW(*leiste, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(grund(), schlicht);
}

} // namespace
