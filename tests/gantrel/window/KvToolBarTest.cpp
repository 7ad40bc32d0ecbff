// Werkzeugleiste mit echtem Steuerelement: die Leiste der Seitenansicht aus der Ressource der
// Bibliothek, Verstecken hinter der Marke, das Chevron-Fenster mit den versteckten Knöpfen und seinen
// Befehlen, Andocken in Panelleisten eines Rahmens.
#include "gantrel/window/KvToolBar.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/window/KvFrameFenster.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned long kStil = WS_CHILD | WS_VISIBLE | CCS_NODIVIDER | CCS_NOPARENTALIGN;

std::vector<int> Befehle(HWND leiste) {
    std::vector<int> befehle;
    const int n = static_cast<int>(::SendMessageW(leiste, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        TBBUTTON knopf{};
        ::SendMessageW(leiste, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&knopf));
        befehle.push_back(knopf.idCommand);
    }
    return befehle;
}

class ToolBar : public kvtest::MitEltern {
protected:
    void SetUp() override {
        kvtest::MitEltern::SetUp();
        kvtest::RegistriereKlassen();
    }
    bool Lade(unsigned long stil = kStil) {
        return leiste.Create(stil, 0, eltern, 65502, 3, L"Vorschau") == 1 &&
               leiste.LoadToolbar(MAKEINTRESOURCEW(65501), gD.hDllModule);
    }
    // Setzt die Leiste auf `raum` Pixel Länge (Breite, senkrecht Höhe).
    void Raum(int raum, bool senkrecht = false) {
        ::SetWindowPos(leiste, nullptr, 0, 0, senkrecht ? 40 : raum, senkrecht ? raum : 40,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
    std::vector<int> Versteckt() {
        std::vector<int> befehle;
        for (int befehl : {100, 101, 102, 103})
            if (leiste.Is0ButtonHidden(befehl)) befehle.push_back(befehl);
        return befehle;
    }
    KvToolBar leiste;
};

// Resource 65501: vier Befehle mit den Bildern 0 bis 3, drei Trenner in der Trennerbreite; Knöpfe
// 102 x 20 für Bilder von 100 x 18.
TEST_F(ToolBar, LaedtDieLeisteDerSeitenansicht) {
    ASSERT_EQ(leiste.Create(kStil, 0, eltern, 65502, 3, L"Vorschau"), 1);
    kvtest::Spion spion(leiste);
    ASSERT_TRUE(leiste.LoadToolbar(MAKEINTRESOURCEW(65501), gD.hDllModule));
    ASSERT_EQ(leiste.ButtonCount(), 7);
    const int befehle[] = {100, 0, 101, 0, 102, 0, 103};
    const int bilder[] = {0, 3, 1, 3, 2, 3, 3};
    for (int i = 0; i < 7; ++i) {
        TBBUTTON knopf{};
        ASSERT_TRUE(leiste.GetButton(i, &knopf));
        EXPECT_EQ(knopf.idCommand, befehle[i]) << i;
        EXPECT_EQ(knopf.iBitmap, bilder[i]) << i;
        EXPECT_EQ((knopf.fsStyle & BTNS_SEP) != 0, befehle[i] == 0) << i;
    }
    // Wines Leiste rechnet die Knopfgröße danach selbst nach; verlangt werden 102 x 20.
    ASSERT_NE(spion.Letzte(TB_SETBUTTONSIZE), nullptr);
    EXPECT_EQ(spion.Letzte(TB_SETBUTTONSIZE)->lParam, MAKELPARAM(102, 20));
    ASSERT_NE(spion.Letzte(TB_SETBITMAPSIZE), nullptr);
    EXPECT_EQ(spion.Letzte(TB_SETBITMAPSIZE)->lParam, MAKELPARAM(100, 18));
    int cx = 0, cy = 0;
    ASSERT_TRUE(::ImageList_GetIconSize(leiste.GetImagelist(), &cx, &cy));
    EXPECT_EQ(KvSize(cx, cy), KvSize(100, 18));
    EXPECT_EQ(::ImageList_GetImageCount(leiste.GetImagelist()), 4);
    EXPECT_EQ(kvtest::Text(leiste.GetTitle()), L"Vorschau");

    // Ohne Ressource: false, die alten Knöpfe sind fort.
    EXPECT_FALSE(leiste.LoadToolbar(L"FEHLT", gD.hDllModule));
    EXPECT_EQ(leiste.ButtonCount(), 0);
}

// Was nicht passt, wird versteckt; endet der letzte sichtbare Knopf zu nah am Rand für die Marke, geht
// er mit (waagrecht bis 12 Pixel, senkrecht unter 12). Eine umbrechende Leiste versteckt nichts.
TEST_F(ToolBar, VersteckenHinterDerMarke) {
    struct Fall {
        const char* name;
        unsigned long stil;
        int abstand; // vom Ende des dritten Knopfes bis zum Rand
        std::vector<int> versteckt;
        bool ueberlauf;
    };
    const Fall faelle[] = {
        {"5 Pixel", 0, 5, {102, 103}, true},
        {"genau 12", 0, 12, {102, 103}, true},
        {"13 bleiben", 0, 13, {103}, true},
        {"senkrecht 11", CCS_VERT, 11, {102, 103}, true},
        {"senkrecht 12 bleiben", CCS_VERT, 12, {103}, true},
        {"umbrechend", TBSTYLE_WRAPABLE, 5, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        leiste.DestroyWindow();
        ASSERT_TRUE(Lade(kStil | CCS_NORESIZE | f.stil));
        for (int i : {5, 3, 1})
            leiste.DeleteButton(i); // nur die vier Knöpfe
        const bool senkrecht = f.stil & CCS_VERT;
        // Senkrecht stapelt die Leiste ihre Knöpfe nur mit Umbruch nach jedem.
        if (senkrecht)
            for (int befehl : {100, 101, 102, 103})
                leiste.SetButtonStatebyCommand(befehl, TBSTATE_ENABLED | TBSTATE_WRAP);
        const int laenge = senkrecht ? leiste.GetButtonSize().cy : leiste.GetItemRect(0).Breite();
        Raum(3 * laenge + f.abstand, senkrecht);
        EXPECT_EQ(Versteckt(), f.versteckt);
        EXPECT_EQ(leiste.IsUeberlauf(), f.ueberlauf);
        // Genug Raum: alles wieder sichtbar, keine Marke.
        Raum(4 * laenge + 20, senkrecht);
        EXPECT_TRUE(Versteckt().empty());
        EXPECT_FALSE(leiste.IsUeberlauf());
    }
}

// Die Marke öffnet das Chevron-Fenster nur mit einem Klick in die letzten 10 Pixel. Darin stehen die
// versteckten Knöpfe rückwärts, ohne Trenner; ein Befehl daraus schließt es und kommt beim obersten
// Fenster an, als käme er von der Leiste.
TEST_F(ToolBar, ChevronFensterZeigtVersteckteKnoepfe) {
    ASSERT_TRUE(Lade(kStil | CCS_NORESIZE));
    const int raum = leiste.GetItemRect(0).Breite() + 3 + 20;
    Raum(raum);
    ASSERT_TRUE(leiste.IsUeberlauf());
    EXPECT_EQ(Versteckt(), (std::vector<int>{101, 102, 103}));
    HWND box = leiste.GetChevronBox();
    ASSERT_TRUE(::IsWindow(box));
    ASSERT_TRUE(::IsWindow(leiste.GetChevronToolBar()));
    // Ein gemaltes Bild legt die Marke fest.
    leiste.InvalidateRect(nullptr, TRUE);
    leiste.UpdateWindow();
    EXPECT_EQ(leiste.GetChevronRect(), KvRect(raum - 12, 0, raum, leiste.GetButtonSize().cy));

    auto klicke = [&](int x) {
        ::SendMessageW(leiste, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
        const bool offen = ::IsWindowVisible(box);
        ::SendMessageW(leiste, WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
        return offen;
    };
    EXPECT_FALSE(klicke(raum - 11));
    EXPECT_TRUE(klicke(raum - 5));
    EXPECT_EQ(Befehle(leiste.GetChevronToolBar()), (std::vector<int>{103, 102, 101}));

    // Rechts der Bildschirmmitte öffnet es nach links.
    const int mitte = ::GetSystemMetrics(SM_CXSCREEN) / 2;
    leiste.ShowChevronBox(KvPoint(mitte + 100, 50));
    RECT r{};
    ::GetWindowRect(box, &r);
    EXPECT_EQ(r.right, mitte + 100);
    EXPECT_EQ(r.top, 50);

    eltern.meldungen.clear();
    ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(102, BN_CLICKED),
                   reinterpret_cast<LPARAM>(leiste.GetChevronToolBar()));
    EXPECT_FALSE(::IsWindowVisible(box));
    ASSERT_EQ(eltern.meldungen.size(), 1u);
    EXPECT_EQ(eltern.meldungen[0].nachricht, static_cast<unsigned int>(WM_COMMAND));
    EXPECT_EQ(eltern.meldungen[0].id, 102u);
    EXPECT_EQ(eltern.meldungen[0].von, static_cast<HWND>(leiste));
}

TEST_F(ToolBar, ZuLangerKnopftextGibtLeerenText) {
    ASSERT_TRUE(Lade());
    EXPECT_TRUE(leiste.SetButtonTextbyCommand(100, L"Drucken"));
    EXPECT_EQ(kvtest::Text(leiste.GetButtonTextbyCommand(100)), L"Drucken");
    const std::wstring lang(600, L'x');
    leiste.SetButtonTextbyCommand(101, lang.c_str());
    EXPECT_EQ(kvtest::Text(leiste.GetButtonTextbyCommand(101)), L"");
}

// Andocken in eine Panelleiste oben und in eine Spalte links (die Leiste wird senkrecht) und zurück als
// Panel des Rahmens; ohne Rahmen gibt es nichts anzudocken.
TEST(ToolBarAndocken, ObenLinksUndZurueck) {
    kvtest::TestRahmen rahmen;
    ASSERT_TRUE(rahmen.Anlegen(600, 400));
    KvToolBar oben, links;
    ASSERT_EQ(oben.Create(kStil, 0, rahmen, 1, 3, L"Oben"), 1);
    ASSERT_EQ(links.Create(kStil, 0, rahmen, 2, 3, L"Links"), 1);
    for (KvToolBar* l : {&oben, &links})
        ASSERT_TRUE(l->LoadToolbar(MAKEINTRESOURCEW(65501), gD.hDllModule));
    EXPECT_TRUE(rahmen.HatPanel(&oben));

    ASSERT_EQ(oben.EnableDocking(true, 7), 1);
    EXPECT_TRUE(oben.IsDocked());
    EXPECT_FALSE(rahmen.HatPanel(&oben));
    EXPECT_EQ(::GetParent(oben), static_cast<HWND>(*oben.GetBar()));
    EXPECT_EQ(rahmen.GetPanelBarFeld(7)->lines.GetAnzahlElemente(), 1);
    EXPECT_EQ(kvtest::Lage(oben).left, 10);
    EXPECT_EQ(oben.EnableDocking(true, 7), 1);

    ASSERT_EQ(links.EnableDocking(true, 5), 1);
    EXPECT_TRUE(::GetWindowLongPtrW(links, GWL_STYLE) & CCS_VERT);
    EXPECT_EQ(kvtest::Lage(links).top, 10);
    EXPECT_EQ(rahmen.GetPanelBarFeld(5)->lines.GetAnzahlElemente(), 1);

    ASSERT_EQ(oben.EnableDocking(false, 7), 1);
    EXPECT_FALSE(oben.IsDocked());
    EXPECT_TRUE(rahmen.HatPanel(&oben));
    EXPECT_EQ(::GetParent(oben), static_cast<HWND>(rahmen));
    EXPECT_EQ(rahmen.GetPanelBarFeld(7)->lines.GetAnzahlElemente(), 0);

    kvtest::ElternFenster eltern;
    ASSERT_TRUE(eltern.Anlegen());
    KvToolBar lose;
    ASSERT_EQ(lose.Create(kStil, 0, eltern, 3, 3, nullptr), 1);
    EXPECT_EQ(lose.EnableDocking(true, 7), 0);
}

} // namespace
