// Fenster unter einer eigenen Reiterleiste: das erste Fenster erscheint sofort, die übrigen mit ihrem
// Reiter; Schließen zerstört das Fenster, und jede Meldung der Leiste geht mit diesem Fenster als
// Absender an das Elternfenster.
#include "gantrel/window/KvFensterTab.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

static_assert(!std::is_copy_constructible_v<KvFensterTab> && !std::is_copy_assignable_v<KvFensterTab>);

namespace {

using kvtest::Lage;

// Als Werte: die Konstanten der exportierten Klasse lassen sich nicht per Referenz binden.
constexpr unsigned int kGewechselt = KvTabControl::TabGewechselt;
constexpr unsigned int kEntfernt = KvTabControl::TabEntfernt;

struct Meldung {
    unsigned int code;
    long long neu, alt;
    CFenster* a;
    CFenster* b;
    HWND von;
    UINT_PTR id;
};

class FensterTab : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_GdiPlus = new kvtest::GdiPlus; }
    static void TearDownTestSuite() {
        delete s_GdiPlus;
        s_GdiPlus = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(rahmen.Anlegen(400, 300, true));
        rahmen.beiNotify = [this](NMHDR* kopf) {
            if (kopf->code != KvTabControl::TabGewechselt && kopf->code != KvTabControl::TabEntfernt) return;
            const auto* t = reinterpret_cast<TabNotify*>(kopf);
            meldungen.push_back({kopf->code, t->NeuIndex, t->AltIndex, t->FensterA, t->FensterB, kopf->hwndFrom,
                                 kopf->idFrom});
        };
        ASSERT_TRUE(box.Create(WS_EX_COMPOSITED, WS_VISIBLE | WS_POPUP, KvRect(0, 0, 400, 300), rahmen, 88));
    }
    void TearDown() override { rahmen.DestroyWindow(); }

    // Die Fenster entstehen unsichtbar und zunächst im Rahmen, wie es das Programm tut.
    void Fuelle(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            ASSERT_TRUE(seiten[i].Anlegen(rahmen, 0, 0, 30, 30));
            seiten[i].ShowWindow(SW_HIDE);
            ASSERT_EQ(box.AddTab(&seiten[i], (L"Spieler " + std::to_wstring(i + 1)).c_str(), true, 40 + i), i);
        }
    }

    static kvtest::GdiPlus* s_GdiPlus;
    kvtest::TestRahmen rahmen;
    KvFensterTab box;
    kvtest::FarbKind seiten[4];
    std::vector<Meldung> meldungen;
};

kvtest::GdiPlus* FensterTab::s_GdiPlus = nullptr;

TEST_F(FensterTab, ErstesFensterSofortWeitereMitIhremReiter) {
    EXPECT_FALSE(::GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_COMPOSITED);
    EXPECT_EQ(::GetWindowLongPtrW(box, GWL_STYLE) & (WS_CHILD | WS_POPUP), WS_CHILD);
    KvTabControl& leiste = box.GetTabControl();
    EXPECT_EQ(::GetParent(leiste), static_cast<HWND>(box));
    EXPECT_EQ(kvtest::Text(Lage(leiste)), "0,0,400,20");

    Fuelle(2);
    EXPECT_EQ(::GetParent(seiten[0]), static_cast<HWND>(box));
    EXPECT_EQ(::GetParent(seiten[1]), static_cast<HWND>(box));
    EXPECT_TRUE(::IsWindowVisible(seiten[0]));
    EXPECT_EQ(kvtest::Text(Lage(seiten[0])), "0,20,400,280");
    EXPECT_FALSE(::IsWindowVisible(seiten[1]));
    EXPECT_TRUE(meldungen.empty());

    // Aktivieren legt das Fenster obenauf, ohne das vorige zu verstecken.
    box.SetAktivTab(1);
    EXPECT_TRUE(::IsWindowVisible(seiten[1]));
    EXPECT_TRUE(::IsWindowVisible(seiten[0]));
    EXPECT_EQ(kvtest::Text(Lage(seiten[1])), "0,20,400,280");
    EXPECT_EQ(::GetWindow(box, GW_CHILD), static_cast<HWND>(seiten[1]));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].code, kGewechselt);
    EXPECT_EQ(meldungen[0].von, static_cast<HWND>(box));
    EXPECT_EQ(meldungen[0].id, 88u);
    EXPECT_EQ(meldungen[0].a, &seiten[1]);
    EXPECT_EQ(box.GetAktivTabFenster(), &seiten[1]);

    // Ein Klick auf den ersten Reiter zeigt wieder dessen Fenster obenauf.
    const KvRect p = leiste.GetFensterTabEintrag(0)->Platz;
    kvtest::Klicke(leiste, p.left + 5, 10);
    EXPECT_EQ(::GetWindow(box, GW_CHILD), static_cast<HWND>(seiten[0]));
    EXPECT_EQ(box.GetAktivTabIndex(), 0);

    // Die Größe folgt dem Fenster: Leiste über die ganze Breite, das aktive Fenster darunter.
    box.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    EXPECT_EQ(kvtest::Text(Lage(leiste)), "0,0,300,20");
    EXPECT_EQ(kvtest::Text(Lage(seiten[0])), "0,20,300,180");
}

TEST_F(FensterTab, SchliessknopfZerstoertFensterUndZeigtDenNachbarn) {
    Fuelle(3);
    box.SetAktivTab(2);
    meldungen.clear();
    KvTabControl& leiste = box.GetTabControl();
    const KvRect p = leiste.GetFensterTabEintrag(2)->Platz;
    kvtest::Klicke(leiste, p.left + p.right - 6, 6);
    EXPECT_FALSE(seiten[2].IsWindow());
    EXPECT_TRUE(::IsWindowVisible(seiten[1]));
    EXPECT_EQ(::GetWindow(box, GW_CHILD), static_cast<HWND>(seiten[1]));
    ASSERT_EQ(meldungen.size(), 1u);
    const Meldung& m = meldungen[0];
    EXPECT_EQ(m.code, kEntfernt);
    EXPECT_EQ(m.von, static_cast<HWND>(box));
    EXPECT_EQ(m.id, 88u);
    EXPECT_EQ(m.a, &seiten[2]);
    EXPECT_EQ(m.b, &seiten[1]);
    EXPECT_EQ(m.neu, 1);
    EXPECT_EQ(m.alt, 2);
    EXPECT_EQ(box.GetTabCount(), 2);

    EXPECT_FALSE(box.EntferneTab(nullptr));
    EXPECT_FALSE(box.EntferneTab(&seiten[2]));
    EXPECT_TRUE(box.EntferneTab(&seiten[0]));
    EXPECT_FALSE(seiten[0].IsWindow());
}

TEST_F(FensterTab, EinfuegenUndHoehe) {
    Fuelle(2);
    ASSERT_TRUE(seiten[2].Anlegen(box, 0, 0, 30, 30));
    ASSERT_TRUE(seiten[3].Anlegen(box, 0, 0, 30, 30));
    EXPECT_EQ(box.InsertTab(-1, &seiten[2], L"x", true, 0), -1);
    EXPECT_EQ(box.InsertTab(0, nullptr, L"x", true, 0), -1);
    // Hinter dem Ende: angehängt, mit Knopf und Daten.
    EXPECT_EQ(box.InsertTab(7, &seiten[2], L"Ergebnisse", false, 77), 2);
    unsigned long long daten = 0;
    EXPECT_TRUE(box.GetTabData(KvStringW(L"Ergebnisse"), daten));
    EXPECT_EQ(daten, 77u);
    EXPECT_FALSE(box.GetTabControl().GetFensterTabEintrag(2)->bClose);
    EXPECT_EQ(box.InsertTab(1, &seiten[3], L"Plan", true, 78), 1);
    EXPECT_EQ(box.FindIndexbyTabFenster(&seiten[3]), 1);
    EXPECT_EQ(box.FindIndexbyTabName(KvStringW(L"Spieler 2")), 2);
    EXPECT_STREQ(box.GetTabName(&seiten[3]), L"Plan");
    box.SetTabName(&seiten[3], L"Spielplan");
    box.SetTabName(nullptr, L"x");
    EXPECT_STREQ(box.GetTabName(1), L"Spielplan");

    // Höhe mindestens 20; die Fenster bleiben, wo sie sind.
    box.SetTabHoehe(10);
    EXPECT_EQ(box.GetTabHoehe(), 20);
    box.SetTabHoehe(30);
    EXPECT_EQ(box.GetTabHoehe(), 30);
    EXPECT_EQ(Lage(seiten[0]).top, 20);
}

TEST_F(FensterTab, ZerstoerenMeldetJedenReiter) {
    Fuelle(3);
    box.SetAktivTab(1);
    meldungen.clear();
    box.DestroyWindow();
    ASSERT_EQ(meldungen.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(meldungen[i].code, kEntfernt);
        EXPECT_EQ(meldungen[i].neu, -1);
        EXPECT_EQ(meldungen[i].alt, i);
        EXPECT_EQ(meldungen[i].a, &seiten[i]);
        EXPECT_EQ(meldungen[i].b, nullptr);
        EXPECT_FALSE(seiten[i].IsWindow());
    }
}

// Eine Seite, die einem anderen gehört (die K.-o.-Phase im Reiter ihres Wirts): zerstört ihr Besitzer sie und
// gibt das Objekt frei, geht ihr Reiter still mit; das Zerstören des Containers fasst danach nur noch die
// eigenen Seiten an.
TEST_F(FensterTab, FremdZerstoerteSeiteVerlaesstIhrenReiter) {
    Fuelle(2);
    auto fremd = std::make_unique<kvtest::FarbKind>();
    ASSERT_TRUE(fremd->Anlegen(rahmen, 0, 0, 30, 30));
    ASSERT_EQ(box.AddTab(fremd.get(), L"KO", false, 4), 2);
    box.SetAktivTab(2);
    meldungen.clear();
    fremd->DestroyWindow();
    fremd.reset();
    EXPECT_EQ(box.GetTabCount(), 2);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(box.GetAktivTabIndex(), 1);
    EXPECT_TRUE(::IsWindowVisible(seiten[1]));
    box.DestroyWindow();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].a, &seiten[1]);
}

TEST_F(FensterTab, OhneFensterobjektDesElternfenstersEntstehtNichts) {
    HWND fremd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(fremd);
    KvFensterTab ohne;
    EXPECT_FALSE(ohne.Create(0, 0, 0, 0, 100, 100, fremd, 1));
    EXPECT_FALSE(ohne.IsWindow());
    KvTabControl leiste;
    EXPECT_FALSE(leiste.Create(0, 0, 0, 0, 100, 100, fremd, 1));
    ::DestroyWindow(fremd);
}

} // namespace
