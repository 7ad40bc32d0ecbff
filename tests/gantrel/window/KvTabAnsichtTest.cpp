// Seiten unter einem System-Reiter: die gewählte Seite füllt die Anzeigefläche, alle anderen sind
// versteckt; Wählen per Methode und per Klick, Entfernen über OnTabDelete, Ende ohne gelöschte Seiten.
#include "gantrel/window/KvTabAnsicht.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvtest::Lage;

// Eine Seite, die meldet, wenn ihr Objekt gelöscht wird.
class Seite : public kvtest::FarbKind {
public:
    explicit Seite(bool* geloescht = nullptr) : kvtest::FarbKind(RGB(255, 255, 255), true), m_pGeloescht(geloescht) {}
    ~Seite() override {
        if (m_pGeloescht) *m_pGeloescht = true;
    }

private:
    bool* m_pGeloescht;
};

class PruefAnsicht : public KvTabAnsicht {
public:
    std::vector<int> gewechselt;
    std::vector<CFenster*> entfernt;
    void OnTabFensterGeaendert(int index) override { gewechselt.push_back(index); }
    void OnTabDelete(CFenster* seite) override {
        entfernt.push_back(seite);
        KvTabAnsicht::OnTabDelete(seite);
    }
};

class TabAnsicht : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rahmen.Anlegen(400, 300, true));
        ASSERT_TRUE(ansicht.Create(0, 0, KvRect(0, 0, 400, 300), rahmen, 61));
    }
    void TearDown() override { rahmen.DestroyWindow(); }

    // Neue Seiten im Rahmen; OnTabDelete löscht sie, die übrigen löscht der Test.
    Seite* NeueSeite(bool* geloescht = nullptr) {
        auto* seite = new Seite(geloescht);
        EXPECT_TRUE(seite->Anlegen(rahmen, 0, 0, 20, 20));
        eigene.emplace_back(seite);
        return seite;
    }
    bool Fuege(int index, CFenster* seite, const wchar_t* text, unsigned long long daten = 0) {
        KvStringW t(text);
        return ansicht.AddFenster(index, seite, t, daten);
    }
    // Eine Seite geht an OnTabDelete, das sie löscht: der Test gibt sie frei.
    void Vergiss(CFenster* seite) {
        for (auto& e : eigene)
            if (e.get() == seite) e.release();
    }
    KvRect Anzeige() {
        RECT r{};
        ::GetClientRect(ansicht, &r);
        ansicht.GetTabControl()->AdjustRect(FALSE, &r);
        return KvRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    kvtest::TestRahmen rahmen;
    PruefAnsicht ansicht;
    // Was eine Seite beim Löschen meldet, lebt so lange wie die Seiten: die übrigen löscht erst das Ende des
    // Tests.
    bool geloescht[3] = {};
    std::vector<std::unique_ptr<Seite>> eigene;
};

TEST_F(TabAnsicht, ErsteSeiteGezeigtWeitereVersteckt) {
    EXPECT_EQ(::GetWindowLongPtrW(*ansicht.GetTabControl(), GWL_STYLE) & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS),
              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    EXPECT_TRUE(::GetWindowLongPtrW(ansicht, GWL_STYLE) & WS_CLIPCHILDREN);
    EXPECT_EQ(ansicht.GetTabControl()->GetDlgCtrlID(), 61);
    EXPECT_FALSE(ansicht.Create(0, 0, KvRect(0, 0, 10, 10), rahmen, 62));

    Seite* a = NeueSeite();
    Seite* b = NeueSeite();
    Seite* c = NeueSeite();
    EXPECT_FALSE(Fuege(0, nullptr, L"leer"));
    ASSERT_TRUE(Fuege(0, a, L"Vorrunde", 11));
    EXPECT_EQ(::GetParent(*a), static_cast<HWND>(ansicht));
    EXPECT_TRUE(::IsWindowVisible(*a));
    EXPECT_EQ(kvtest::Text(Lage(*a)), kvtest::Text(Anzeige()));
    EXPECT_EQ(ansicht.GetAktivTabIndex(), 0);
    EXPECT_EQ(ansicht.GetAktiveTabAnsicht(), a);
    EXPECT_EQ(ansicht.GetActiveWindow(), static_cast<HWND>(*a));
    EXPECT_EQ(ansicht.gewechselt, std::vector<int>{0});
    // Die erste Seite wird die aktive Ansicht des Rahmens.
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), a);

    // Ein Index hinter dem Ende hängt Reiter und Seite an; die Wahl bleibt.
    ASSERT_TRUE(Fuege(9, b, L"Endrunde", 22));
    EXPECT_FALSE(::IsWindowVisible(*b));
    EXPECT_EQ(ansicht.GetTabAnsicht(1), b);
    EXPECT_EQ(ansicht.GetItemData(1), 22u);
    EXPECT_EQ(kvtest::Text(ansicht.GetTabText(1)), L"Endrunde");
    EXPECT_EQ(ansicht.GetAktivTabIndex(), 0);

    ASSERT_TRUE(Fuege(1, c, L"Zwischenrunde", 33));
    EXPECT_EQ(ansicht.GetAnzahlTabs(), 3);
    EXPECT_EQ(ansicht.FindeTab(c), 1);
    EXPECT_EQ(ansicht.GetItemData(1), 33u);
    EXPECT_EQ(ansicht.GetItemData(7), 0u);
    EXPECT_EQ(ansicht.GetTabAnsicht(3), nullptr);

    // Wählen versteckt die vorige Seite und zeigt die neue über der Anzeigefläche.
    EXPECT_TRUE(ansicht.SetAktiveTab(2));
    EXPECT_FALSE(::IsWindowVisible(*a));
    EXPECT_TRUE(::IsWindowVisible(*b));
    EXPECT_EQ(kvtest::Text(Lage(*b)), kvtest::Text(Anzeige()));
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), b);
    EXPECT_EQ(ansicht.gewechselt.back(), 2);
    EXPECT_FALSE(ansicht.SetAktiveTab(3));
    EXPECT_FALSE(ansicht.SetAktiveTab(-1));
}

TEST_F(TabAnsicht, KlickAufReiterWechseltDieSeite) {
    Seite* a = NeueSeite();
    Seite* b = NeueSeite();
    ASSERT_TRUE(Fuege(0, a, L"Gruppe A"));
    ASSERT_TRUE(Fuege(1, b, L"Gruppe B"));
    KvTabCtrl& reiter = *ansicht.GetTabControl();
    RECT r{};
    ASSERT_TRUE(reiter.GetItemRect(1, &r));
    kvtest::Klicke(reiter, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(ansicht.GetAktivTabIndex(), 1);
    EXPECT_FALSE(::IsWindowVisible(*a));
    EXPECT_TRUE(::IsWindowVisible(*b));
    EXPECT_EQ(ansicht.gewechselt.back(), 1);

    // Ein Klick auf den gewählten Reiter gibt nur der Seite den Fokus.
    const size_t wechsel = ansicht.gewechselt.size();
    ::SetFocus(rahmen);
    kvtest::Klicke(reiter, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(ansicht.gewechselt.size(), wechsel);
    EXPECT_TRUE(::IsWindowVisible(*b));
}

TEST_F(TabAnsicht, EntfernenGibtSeitenAnOnTabDelete) {
    Seite* seiten[3];
    for (int i = 0; i < 3; ++i) {
        seiten[i] = NeueSeite(&geloescht[i]);
        ASSERT_TRUE(Fuege(i, seiten[i], L"Runde"));
    }
    ASSERT_TRUE(ansicht.SetAktiveTab(1));
    EXPECT_FALSE(ansicht.LoescheTab(3));

    // Die gewählte Seite: der Reiter wählt neu, und die Seite wird zerstört und gelöscht.
    Vergiss(seiten[1]);
    EXPECT_TRUE(ansicht.LoescheTab(1));
    EXPECT_TRUE(geloescht[1]);
    EXPECT_EQ(ansicht.entfernt, std::vector<CFenster*>{seiten[1]});
    EXPECT_EQ(ansicht.GetAnzahlTabs(), 2);
    CFenster* jetzt = ansicht.GetAktiveTabAnsicht();
    ASSERT_TRUE(jetzt);
    EXPECT_TRUE(::IsWindowVisible(*jetzt));

    Vergiss(seiten[0]);
    Vergiss(seiten[2]);
    EXPECT_TRUE(ansicht.loescheAlleTabs());
    EXPECT_TRUE(geloescht[0] && geloescht[2]);
    EXPECT_EQ(ansicht.entfernt.size(), 3u);
    EXPECT_EQ(ansicht.GetAnzahlTabs(), 0);
    EXPECT_EQ(ansicht.GetAktiveTabAnsicht(), nullptr);
    EXPECT_FALSE(ansicht.loescheAlleTabs());
    EXPECT_EQ(ansicht.entfernt.size(), 3u);

    // Die letzte Seite: die Ansicht bleibt leer zurück.
    bool letzte = false;
    Seite* einzige = NeueSeite(&letzte);
    ASSERT_TRUE(Fuege(0, einzige, L"Finale"));
    Vergiss(einzige);
    EXPECT_TRUE(ansicht.LoescheTab(0));
    EXPECT_TRUE(letzte);
    EXPECT_EQ(ansicht.GetAnzahlTabs(), 0);
}

TEST_F(TabAnsicht, EndeDerAnsichtLaesstDieSeitenLeben) {
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Fuege(i, NeueSeite(&geloescht[i]), L"Tabelle"));
    ansicht.DestroyWindow();
    EXPECT_FALSE(geloescht[0] || geloescht[1]);
    EXPECT_TRUE(ansicht.entfernt.empty());
    EXPECT_EQ(ansicht.GetTabAnsicht(0), nullptr);
}

TEST_F(TabAnsicht, TextHoechstens255Zeichen) {
    const std::wstring lang(300, L'ä');
    ASSERT_TRUE(Fuege(0, NeueSeite(), lang.c_str()));
    EXPECT_EQ(kvtest::Text(ansicht.GetTabText(0)), lang.substr(0, 255));
    KvStringW neu(L"Kreuzspiele");
    ansicht.SetTabText(0, neu);
    EXPECT_EQ(kvtest::Text(ansicht.GetTabText(0)), L"Kreuzspiele");
    EXPECT_EQ(kvtest::Text(ansicht.GetTabText(4)), L"");
}

// Ohne Fensterobjekt ganz oben wechselt nur die Wahl; keine Seite wird gezeigt.
TEST_F(TabAnsicht, OhneFensterobjektObenWechseltNurDieWahl) {
    HWND fremd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(fremd);
    {
        PruefAnsicht lose;
        ASSERT_TRUE(lose.Create(0, 0, 0, 0, 200, 200, fremd, 5));
        Seite* a = NeueSeite();
        Seite* b = NeueSeite();
        KvStringW text(L"Seite");
        ASSERT_TRUE(lose.AddFenster(0, a, text, 0));
        ASSERT_TRUE(lose.AddFenster(1, b, text, 0));
        EXPECT_FALSE(lose.SetAktiveTab(1));
        EXPECT_EQ(lose.GetAktivTabIndex(), 1);
        EXPECT_FALSE(::IsWindowVisible(*b));
        lose.DestroyWindow();
    }
    ::DestroyWindow(fremd);
}

} // namespace
