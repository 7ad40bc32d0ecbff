// Die Statusleiste gegen das echte Steuerelement: die drei Anlegewege, Teile und Texte mit ihren
// Grenzen, Meldungen an das Elternfenster und die Leiste als Panel im Layout ihres Rahmens.
#include "gantrel/window/KvStatusBar.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using kvtest::Lage;
using kvtest::Text;

class KvStatusBarTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rahmen.Anlegen(600, 500)); }
    kvtest::TestRahmen rahmen;
};

// Jeder Weg legt das echte Steuerelement an, trägt das Objekt ein, meldet es beim Rahmen als Panel an
// und weigert sich ein zweites Mal.
TEST_F(KvStatusBarTest, DreiAnlegewegeMeldenDieLeisteAlsPanelAn) {
    struct Fall {
        const char* name;
        std::function<int(KvStatusBar&, HWND)> anlegen;
        bool ohneTrennlinie;
        bool werkzeugFenster;
    };
    const Fall faelle[] = {
        {"x, y", [](KvStatusBar& s, HWND p) { return s.Create(WS_VISIBLE, 0, 0, 0, 100, 20, p, 7); }, false,
         true},
        {"Rechteck",
         [](KvStatusBar& s, HWND p) { return s.Create(WS_VISIBLE, 0, KvRect(0, 0, 100, 20), p, 7); }, true,
         true},
        {"CreateStatusWindowW",
         [](KvStatusBar& s, HWND p) { return s.CreateStatusWindowW(WS_VISIBLE, L"Bereit", p, 7); }, true,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvStatusBar leiste;
        EXPECT_TRUE(leiste.IsStatusBar());
        ASSERT_EQ(f.anlegen(leiste, rahmen), 1);
        HWND hwnd = leiste;
        wchar_t klasse[64] = {};
        ::GetClassNameW(hwnd, klasse, 64);
        EXPECT_STREQ(klasse, STATUSCLASSNAMEW);
        const LONG_PTR stil = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
        EXPECT_TRUE(stil & WS_CHILD);
        EXPECT_EQ((stil & CCS_NODIVIDER) != 0, f.ohneTrennlinie);
        EXPECT_EQ((::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0, f.werkzeugFenster);
        EXPECT_EQ(::GetDlgCtrlID(hwnd), 7);
        EXPECT_EQ(KvXFindeWinObjekt(hwnd), &leiste);
        EXPECT_EQ(rahmen.GetStatusBar(), &leiste);
        EXPECT_EQ(f.anlegen(leiste, rahmen), 0);
        EXPECT_EQ(static_cast<HWND>(leiste), hwnd);
        EXPECT_EQ(rahmen.GetPanelListe()->getAnzahlEintraege(), 1u);

        // Mit dem Fenster gehen Panel und Listeneintrag, auch ohne den Weg über CreateControl.
        ::DestroyWindow(hwnd);
        EXPECT_EQ(rahmen.GetStatusBar(), nullptr);
        EXPECT_EQ(KvXFindeWinObjekt(hwnd), nullptr);
        EXPECT_EQ(static_cast<HWND>(leiste), nullptr);
    }
}

TEST_F(KvStatusBarTest, TeileUndTexteMitIhrenGrenzen) {
    KvStatusBar leiste;
    ASSERT_EQ(leiste.Create(SBARS_TOOLTIPS, 0, 0, 0, 0, 0, rahmen, 1), 1);
    const int kanten[3] = {100, 200, -1};
    EXPECT_TRUE(leiste.SetParts(3, kanten));
    int gelesen[3] = {};
    EXPECT_EQ(leiste.GetParts(3, gelesen), 3);
    EXPECT_EQ(gelesen[1], 200);

    EXPECT_TRUE(leiste.SetText(1, SBT_POPOUT, L"Spieltag 3"));
    unsigned int art = 0;
    EXPECT_EQ(kvtest::Text(leiste.GetText(1, &art)), L"Spieltag 3");
    EXPECT_EQ(art, static_cast<unsigned int>(SBT_POPOUT));
    EXPECT_EQ(leiste.GetTextLength(1), 10);

    // Teil 300 ist der einfache Teil (255): die drei Teile bleiben, wie sie waren. Wine liest den
    // einfachen Teil nicht über seine Nummer zurück; geprüft wird, was die Hülle schickt.
    {
        kvtest::Spion zeuge(leiste);
        EXPECT_TRUE(leiste.SetText(300, SBT_NOBORDERS, L"einfach"));
        ASSERT_TRUE(zeuge.Finde(SB_SETTEXTW));
        EXPECT_EQ(zeuge.Finde(SB_SETTEXTW)->wParam, static_cast<WPARAM>(255 | SBT_NOBORDERS));
    }
    for (unsigned int teil : {0u, 2u})
        EXPECT_EQ(leiste.GetTextLength(teil), 0) << teil;
    EXPECT_EQ(kvtest::Text(leiste.GetText(1)), L"Spieltag 3");

    // Bis 511 Zeichen ganz, ab 512 leer.
    struct Fall {
        size_t laenge;
        bool ganz;
    };
    for (const Fall f : {Fall{511, true}, Fall{512, false}}) {
        SCOPED_TRACE(f.laenge);
        const std::wstring lang(f.laenge, L'x');
        ASSERT_TRUE(leiste.SetText(0, 0, lang.c_str()));
        EXPECT_EQ(leiste.GetTextLength(0), static_cast<int>(f.laenge));
        EXPECT_EQ(kvtest::Text(leiste.GetText(0)), f.ganz ? lang : std::wstring());
    }

    leiste.SetTipText(2, L"offene Spiele");
    EXPECT_EQ(kvtest::Text(leiste.GetTipText(2, 512)), L"offene Spiele");
    EXPECT_EQ(kvtest::Text(leiste.GetTipText(2, 513)), L"");

    HICON icon = ::LoadIconW(nullptr, IDI_INFORMATION);
    EXPECT_TRUE(leiste.SetIcon(0, icon));
    EXPECT_EQ(leiste.GetIcon(0), icon);
    RECT teil{};
    EXPECT_TRUE(leiste.GetRect(1, &teil));
    EXPECT_EQ(teil.right, 200) << Text(teil);
    int waagrecht = -1, senkrecht = -1, zwischen = -1;
    EXPECT_TRUE(leiste.GetBorders(&waagrecht, &senkrecht, &zwischen));
    EXPECT_GE(waagrecht, 0);
    EXPECT_GE(zwischen, 0);
    EXPECT_TRUE(leiste.GetUnicodeFormat());
}

// Umschalten auf den einfachen Teil und ein Klick melden sich beim Elternfenster.
TEST_F(KvStatusBarTest, MeldungenAnDasElternfenster) {
    KvStatusBar leiste;
    ASSERT_EQ(leiste.CreateStatusWindowW(WS_VISIBLE, L"", rahmen, 3), 1);
    EXPECT_FALSE(leiste.IsSimple());
    leiste.Simple(true);
    EXPECT_TRUE(leiste.IsSimple());
    leiste.SendMessageW(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    leiste.SendMessageW(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(rahmen.notifyCodes, (std::vector<unsigned int>{SBN_SIMPLEMODECHANGE, NM_CLICK}));
}

// Die Leiste nimmt unten ihre Fensterhöhe; GetClientRect des Rahmens zieht dasselbe ab. Geht ihr
// Objekt, bleibt ihr Fenster, aber der Rahmen legt sie nicht mehr aus.
TEST_F(KvStatusBarTest, NimmtImRahmenIhreHoeheUnten) {
    auto leiste = std::make_unique<KvStatusBar>();
    ASSERT_EQ(leiste->CreateStatusWindowW(WS_VISIBLE, L"Bereit", rahmen, 1), 1);
    leiste->SetMinHeight(22);
    rahmen.RecalcLayoutSize(nullptr);
    const int h = Lage(*leiste).bottom;
    ASSERT_GT(h, 0);
    RECT rest{};
    rahmen.RecalcLayout(nullptr, &rest);
    EXPECT_EQ(Text(rest), Text(KvRect(0, 0, 600, 500 - h)));
    EXPECT_EQ(Text(rahmen.GetClientRect()), Text(rest));
    EXPECT_EQ(Text(Lage(*leiste)), Text(KvRect(0, 500 - h, 600, h)));

    rahmen.SetWindowPos(nullptr, 0, 0, 700, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(Text(Lage(*leiste)), Text(KvRect(0, 300 - h, 700, h)));

    HWND hwnd = *leiste;
    leiste.reset();
    EXPECT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(rahmen.GetPanelListe()->getAnzahlEintraege(), 0u);
    EXPECT_EQ(Text(rahmen.GetClientRect()), Text(KvRect(0, 0, 700, 300)));
}

// Ein Alias der Leiste meldet beim Gehen nichts ab; auf einem Fenster, das kein Rahmen ist, ist die
// Leiste kein Panel.
TEST_F(KvStatusBarTest, AliasUndElternfensterOhneRahmen) {
    KvStatusBar leiste;
    ASSERT_EQ(leiste.Create(0, 0, 0, 0, 0, 0, rahmen, 1), 1);
    {
        KvStatusBar kopie(leiste);
        KvStatusBar zuweisung;
        zuweisung = kopie;
        zuweisung = leiste;
        EXPECT_TRUE(kopie.IsStatusBar());
        EXPECT_TRUE(zuweisung.IsAttached());
        EXPECT_EQ(static_cast<HWND>(zuweisung), static_cast<HWND>(leiste));
    }
    EXPECT_EQ(rahmen.GetStatusBar(), &leiste);

    kvtest::FarbKind kind;
    ASSERT_TRUE(kind.Anlegen(rahmen, 0, 0, 300, 200));
    KvStatusBar innen;
    ASSERT_EQ(innen.Create(0, 0, 0, 0, 0, 0, kind, 2), 1);
    EXPECT_FALSE(rahmen.HatPanel(&innen));
    EXPECT_EQ(rahmen.GetPanelListe()->getAnzahlEintraege(), 1u);
}

} // namespace
