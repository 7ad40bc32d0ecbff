// Teilerfenster an echten Fenstern: Anlegen und seine Grenzen, das Layout (Wunschgrößen, der Rest für
// die letzte Spalte), Ansichten in den Feldern (mit Bild zum Anschauen), Ziehen der Leisten mit
// künstlicher Maus (Nachrichten an die Leiste) bis zu ihren Grenzen, Einfügen und Löschen von
// Spalten und Zeilen mit dem Umnummerieren der Felder, und das Zerstören.
#include "gantrel/window/KvSplitterFenster.h"

#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvtest::Lage;
using kvtest::Text;
using Ansicht = kvtest::FarbFenster<KvAnsicht>;

constexpr int BREITE = 300;
constexpr int HOEHE = 200;

class KvSplitterFensterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rahmen.Anlegen(400, 300, true)); }
    // Die Fenster vor den Objekten.
    void TearDown() override {
        if (splitter.IsWindow()) splitter.DestroyWindow();
    }

    bool Lege(int spalten, int zeilen) {
        return splitter.Create(0, WS_VISIBLE, KvSize(BREITE, HOEHE), rahmen, spalten, zeilen, 77);
    }
    std::vector<int> Breiten() {
        int spalten = 0, zeilen = 0;
        splitter.GetAnzahlPanes(spalten, zeilen);
        std::vector<int> b;
        for (int c = 0; c < spalten; ++c)
            b.push_back(splitter.GetPaneSize(c, 0).cx);
        return b;
    }
    Ansicht* Fuelle(int spalte, int zeile, COLORREF farbe) {
        ansichten.push_back(std::make_unique<Ansicht>(farbe));
        Ansicht* a = ansichten.back().get();
        const KvSize groesse = splitter.GetPaneSize(spalte, zeile);
        return splitter.FuegeAnsichtEin(spalte, zeile, groesse, a, 0, 0) ? a : nullptr;
    }
    static void Maus(HWND leiste, unsigned int nachricht, int x, int y) {
        ::SendMessageW(leiste, nachricht, nachricht == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    }
    // Zieht die Spaltenleiste k in Schritten; die Lage der Leiste nach jedem Schritt.
    std::vector<long> Ziehe(int k, int schritt, int anzahl, bool loslassen) {
        KvSplitterRahmen* leiste = splitter.GetSplitter(k, 0);
        std::vector<long> lagen;
        if (!leiste) return lagen;
        Maus(*leiste, WM_LBUTTONDOWN, 1, 5);
        for (int i = 0; i < anzahl; ++i) {
            Maus(*leiste, WM_MOUSEMOVE, schritt, 5);
            lagen.push_back(Lage(*leiste).left);
        }
        if (loslassen) Maus(*leiste, WM_LBUTTONUP, 0, 5);
        return lagen;
    }

    kvtest::TestRahmen rahmen;
    KvSplitterFenster splitter;
    std::vector<std::unique_ptr<Ansicht>> ansichten;
};

TEST_F(KvSplitterFensterTest, AnlegenNurMitErlaubtenZahlen) {
    struct Fall {
        int spalten, zeilen;
    };
    for (const Fall& f : {Fall{1, 1}, Fall{0, 2}, Fall{2, 9}, Fall{9, 1}, Fall{-1, 3}}) {
        SCOPED_TRACE(std::to_string(f.spalten) + " x " + std::to_string(f.zeilen));
        KvSplitterFenster s;
        EXPECT_FALSE(s.Create(0, 0, KvSize(BREITE, HOEHE), rahmen, f.spalten, f.zeilen, 1));
        EXPECT_FALSE(s.IsWindow());
    }
    KvSplitterFenster ohneObjekt;
    EXPECT_FALSE(ohneObjekt.Create(0, 0, KvSize(BREITE, HOEHE), ::GetDesktopWindow(), 2, 1, 1));

    ASSERT_TRUE(Lege(8, 8));
    EXPECT_TRUE(splitter.IsSplitter());
    EXPECT_EQ(splitter.GetParentFenster(), &rahmen);
    EXPECT_EQ(splitter.GetDlgCtrlID(), 77);
    EXPECT_TRUE(splitter.GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(Lege(2, 1)) << "ein zweites Mal";
}

// Drei Spalten auf 300: Wunsch 100 je Spalte, die letzte bekommt den Rest 300 - 2 * (100 + 3).
TEST_F(KvSplitterFensterTest, DreiSpaltenMitAnsichten) {
    ASSERT_TRUE(Lege(3, 1));
    for (int c = 0; c < 3; ++c) {
        ASSERT_NE(splitter.GetPane(c, 0), nullptr);
        EXPECT_EQ(splitter.GetPane(c, 0)->m_nSoll, 100);
        EXPECT_EQ(splitter.GetPane(c, 0)->m_nFlag, 1);
    }
    EXPECT_EQ(Breiten(), (std::vector<int>{100, 100, 94}));
    EXPECT_EQ(splitter.GetPaneSize(0, 0).cy, HOEHE);
    EXPECT_EQ(KvSplitterFenster::GetPaneID(1, 2), 65453u);
    EXPECT_EQ(splitter.GetPaneSize(3, 0).cx, 0);
    EXPECT_EQ(splitter.GetPaneSize(0, 1).cy, 0);
    EXPECT_EQ(splitter.GetPane(3, 0), nullptr);
    EXPECT_EQ(splitter.GetPane(0, 2), nullptr);

    // Zwei senkrechte Leisten mit Kennungen aus dem Bereich der Größenleisten; keine Zeilenleiste.
    ASSERT_NE(splitter.GetSplitter(1, 0), nullptr);
    EXPECT_EQ(splitter.GetSplitter(2, 0), nullptr);
    EXPECT_EQ(splitter.GetSplitter(0, 1), nullptr);
    const long lagen[] = {100, 203};
    for (int k = 0; k < 2; ++k) {
        KvSplitterRahmen* leiste = splitter.GetSplitter(k, 0);
        EXPECT_EQ(Text(Lage(*leiste)), Text(KvRect(lagen[k], 0, 3, HOEHE)));
        wchar_t klasse[32] = {};
        ::GetClassNameW(*leiste, klasse, 32);
        EXPECT_STREQ(klasse, L"KvVertRahmen");
        EXPECT_GE(leiste->GetDlgCtrlID(), 65135);
        EXPECT_EQ(leiste->GetSplitter(), &splitter);
    }

    const COLORREF farben[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};
    Ansicht* a[3] = {};
    for (int c = 0; c < 3; ++c) {
        a[c] = Fuelle(c, 0, farben[c]);
        ASSERT_NE(a[c], nullptr);
        EXPECT_EQ(a[c]->GetDlgCtrlID(), static_cast<int>(KvSplitterFenster::GetPaneID(c, 0)));
        EXPECT_EQ(splitter.GetPaneAnsicht(c, 0), a[c]);
    }
    EXPECT_EQ(Text(Lage(*a[2])), Text(KvRect(206, 0, 94, HOEHE)));
    EXPECT_NE(splitter.GetAktivePaneAnsicht(), nullptr);

    kvtest::Leinwand bild(400, 300);
    rahmen.Foto(bild);
    kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"KvSplitterFenster.png"));
    EXPECT_EQ(bild.Pixel(50, 100), farben[0]);
    EXPECT_EQ(bild.Pixel(150, 100), farben[1]);
    EXPECT_EQ(bild.Pixel(250, 100), farben[2]);
    EXPECT_NE(bild.Pixel(101, 100), farben[0]) << "die Leiste";

    Ansicht zweite(RGB(0, 0, 0));
    EXPECT_FALSE(splitter.FuegeAnsichtEin(1, 0, KvSize(10, 10), &zweite, 0, 0)) << "Feld belegt";
    EXPECT_FALSE(splitter.FuegeAnsichtEin(3, 0, KvSize(10, 10), &zweite, 0, 0));
    EXPECT_FALSE(splitter.FuegeAnsichtEin(0, 0, KvSize(10, 10), a[1], 0, 0)) << "hat schon ein Fenster";
    EXPECT_TRUE(splitter.LoescheAnsicht(1, 0));
    EXPECT_FALSE(a[1]->IsWindow());
    EXPECT_FALSE(splitter.LoescheAnsicht(1, 0));
    EXPECT_EQ(splitter.GetPaneAnsicht(1, 0), nullptr);
    EXPECT_TRUE(splitter.FuegeAnsichtEin(1, 0, KvSize(100, HOEHE), &zweite, 0, 0)) << "wieder frei";

    splitter.DestroyWindow();
    EXPECT_FALSE(a[0]->IsWindow());
    EXPECT_FALSE(zweite.IsWindow());
    int spalten = -1, zeilen = -1;
    splitter.GetAnzahlPanes(spalten, zeilen);
    EXPECT_EQ(spalten, 0);
    EXPECT_EQ(zeilen, 0);
}

// Eine Wunschbreite, die nicht in den Rest weniger 3 passt, gibt den Rest weniger 4.
TEST_F(KvSplitterFensterTest, ZuBreiterWunschBekommtDenRestWeniger4) {
    ASSERT_TRUE(Lege(2, 2));
    ASSERT_EQ(Breiten(), (std::vector<int>{150, 147}));
    Ansicht a(RGB(255, 0, 0));
    ASSERT_TRUE(splitter.FuegeAnsichtEin(0, 0, KvSize(400, 50), &a, 0, 0));
    splitter.RecalcLayout(nullptr, SIZE{BREITE, HOEHE});
    EXPECT_EQ(Breiten(), (std::vector<int>{296, 1}));
    EXPECT_EQ(splitter.GetPaneSize(0, 0).cy, 50);
    EXPECT_EQ(splitter.GetPaneSize(0, 1).cy, HOEHE - 53);
    EXPECT_EQ(Text(Lage(a)), Text(KvRect(0, 0, 296, 50)));
}

// Die Leiste folgt der Maus nur innerhalb ihrer beiden Felder; die Felder ändern sich erst beim
// Loslassen.
TEST_F(KvSplitterFensterTest, LeistenZiehenInIhrenGrenzen) {
    ASSERT_TRUE(Lege(3, 1));
    struct Fall {
        const char* name;
        int leiste, schritt;
        long letzte;                // Lage nach allen Schritten
        std::vector<int> nachher;   // Breiten nach dem Loslassen
    };
    const Fall faelle[] = {
        // Grenzen der ersten Leiste: über 0 und unter 100 + 3 + 100 - 3.
        {"erste nach rechts", 0, 10, 190, {190, 10, 94}},
        {"erste nach links", 0, -10, 10, {10, 190, 94}},
        // Die letzte Leiste: über dem Anfang ihrer Spalte (103) und unter 300 - 3.
        {"letzte nach rechts", 1, 10, 293, {100, 190, 4}},
        {"letzte nach links", 1, -10, 113, {100, 10, 184}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        splitter.DestroyWindow();
        ASSERT_TRUE(Lege(3, 1));
        KvSplitterRahmen* leiste = splitter.GetSplitter(f.leiste, 0);
        ASSERT_NE(leiste, nullptr);
        const std::vector<long> lagen = Ziehe(f.leiste, f.schritt, 30, false);
        EXPECT_TRUE(leiste->IsTracking());
        EXPECT_EQ(::GetCapture(), static_cast<HWND>(*leiste));
        EXPECT_EQ(lagen.back(), f.letzte);
        const long unten = f.leiste == 0 ? 0 : 103;
        const long oben = f.leiste == 0 ? 200 : BREITE - 3;
        for (long lage : lagen) {
            EXPECT_GT(lage, unten);
            EXPECT_LT(lage, oben);
        }
        EXPECT_EQ(Breiten(), (std::vector<int>{100, 100, 94})) << "noch nicht losgelassen";
        Maus(*leiste, WM_LBUTTONUP, 0, 5);
        EXPECT_FALSE(leiste->IsTracking());
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(Breiten(), f.nachher);
    }
}

// Zwei Spalten (150 und 147), die Leiste bei 120 losgelassen: 120 und 177. Eine angehängte Spalte
// nimmt der vorigen ihre Breite, deren Wunsch bleibt: 120, 173 und 1.
TEST_F(KvSplitterFensterTest, LoslassenUndSpalteAnhaengen) {
    ASSERT_TRUE(Lege(2, 1));
    ASSERT_EQ(Breiten(), (std::vector<int>{150, 147}));
    Ziehe(0, -30, 1, true);
    EXPECT_EQ(Breiten(), (std::vector<int>{120, 177}));
    EXPECT_EQ(splitter.GetPane(1, 0)->m_nSoll, 177);

    ASSERT_TRUE(splitter.FuegeSpalteEin(2, 50));
    EXPECT_EQ(Breiten(), (std::vector<int>{120, 173, 1}));
    EXPECT_EQ(splitter.GetPane(1, 0)->m_nSoll, 177);
    EXPECT_EQ(splitter.GetPane(2, 0)->m_nFlag, 0);
    ASSERT_NE(splitter.GetSplitter(1, 0), nullptr);
    EXPECT_EQ(Lage(*splitter.GetSplitter(1, 0)).left, 120 + 3 + 173);
}

// Einfügen und Löschen nummerieren die Felder dahinter um, sodass jede Ansicht in ihrer Spalte oder
// Zeile bleibt; gelöscht wird mit der Spalte ihre Ansicht und eine Leiste.
TEST_F(KvSplitterFensterTest, SpaltenUndZeilenEinfuegenUndLoeschen) {
    ASSERT_TRUE(Lege(3, 2));
    Ansicht* a0 = Fuelle(0, 0, RGB(255, 0, 0));
    Ansicht* a1 = Fuelle(1, 0, RGB(0, 255, 0));
    Ansicht* a2 = Fuelle(2, 1, RGB(0, 0, 255));
    ASSERT_TRUE(a0 && a1 && a2);

    EXPECT_FALSE(splitter.FuegeSpalteEin(4, 40)) << "hinter dem Ende";
    ASSERT_TRUE(splitter.FuegeSpalteEin(1, 40));
    EXPECT_EQ(splitter.GetPaneAnsicht(0, 0), a0);
    EXPECT_EQ(splitter.GetPaneAnsicht(2, 0), a1);
    EXPECT_EQ(splitter.GetPaneAnsicht(3, 1), a2);
    EXPECT_EQ(splitter.GetPaneAnsicht(1, 0), nullptr);
    EXPECT_EQ(splitter.GetPaneSize(1, 0).cx, 40);
    ASSERT_NE(splitter.GetSplitter(2, 0), nullptr);
    // Das frei gewordene Feld ist wieder zu haben, das umnummerierte belegt.
    Ansicht neu(RGB(0, 0, 0));
    EXPECT_TRUE(splitter.FuegeAnsichtEin(1, 0, KvSize(40, 100), &neu, 0, 0));
    Ansicht nochEine(RGB(0, 0, 0));
    EXPECT_FALSE(splitter.FuegeAnsichtEin(2, 0, KvSize(40, 100), &nochEine, 0, 0));

    ASSERT_TRUE(splitter.LoescheSpalte(1));
    EXPECT_FALSE(neu.IsWindow());
    EXPECT_EQ(splitter.GetPaneAnsicht(1, 0), a1);
    EXPECT_EQ(splitter.GetPaneAnsicht(2, 1), a2);

    // Die letzte Spalte: ihre Ansicht und die Leiste davor gehen.
    KvSplitterRahmen* leiste1 = splitter.GetSplitter(1, 0);
    ASSERT_NE(leiste1, nullptr);
    ASSERT_TRUE(splitter.LoescheSpalte(2));
    EXPECT_FALSE(leiste1->IsWindow());
    EXPECT_FALSE(a2->IsWindow());
    EXPECT_EQ(splitter.GetSplitter(1, 0), nullptr);
    EXPECT_EQ(Breiten().size(), 2u);

    // Zeilen in Achterschritten.
    ASSERT_TRUE(splitter.FuegeZeileEin(0, 30));
    EXPECT_EQ(splitter.GetPaneAnsicht(1, 1), a1);
    EXPECT_EQ(a1->GetDlgCtrlID(), static_cast<int>(KvSplitterFenster::GetPaneID(1, 1)));
    EXPECT_EQ(splitter.GetPane(0, 1)->m_nFlag, 1);
    EXPECT_EQ(splitter.GetPaneSize(0, 0).cy, 30);
    ASSERT_TRUE(splitter.LoescheZeile(0));
    EXPECT_EQ(splitter.GetPaneAnsicht(1, 0), a1);

    // Nie weniger als eine Spalte.
    ASSERT_TRUE(splitter.LoescheSpalte(0));
    EXPECT_FALSE(a0->IsWindow());
    EXPECT_FALSE(splitter.LoescheSpalte(0));
    EXPECT_EQ(splitter.GetPaneAnsicht(0, 0), a1);
    EXPECT_EQ(Text(Lage(*a1)), Text(KvRect(0, 0, BREITE, splitter.GetPaneSize(0, 0).cy)));
}

} // namespace
