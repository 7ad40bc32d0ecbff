// Die Farbwahl als echter modaler Dialog aus der Vorlage der Bibliothek: Wahl über einen Farbknopf
// (der Testwächter klickt ihn), Abbruch durch einen Klick außerhalb (über den Maushaken), Lage und
// Größe, Tipps mit den Farbnamen, gemalte Farbknöpfe und der Farbdialog des Systems hinter
// "weiter Farben". Während der Dialog offen ist, prüft der Test über einen Zeitgeber.
// KV_TEST_FOKUS: die Farbwahl setzt beim Öffnen den Mauszeiger.
#include "gantrel/window/KvFarbwahl.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr POINT WO{100, 80};

// Was der Test im offenen Dialog tut; läuft einmal aus dem Zeitgeber der modalen Schleife.
std::function<void(HWND)> g_ImDialog;

void CALLBACK Zeitgeber(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(hwnd, id);
    auto tun = std::move(g_ImDialog);
    g_ImDialog = nullptr;
    if (tun) tun(hwnd);
}

class Probe : public KvFarbwahl {
public:
    long long OnInitDialog(LPARAM lParam) override {
        const long long r = KvFarbwahl::OnInitDialog(lParam);
        if (g_ImDialog) ::SetTimer(m_hWnd, 1, 10, Zeitgeber);
        return r;
    }
};

class KvFarbwahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eltern.Anlegen(400, 300));
        kvtest::LeereDialoge();
    }
    void TearDown() override {
        kvtest::LeereDialoge();
        g_ImDialog = nullptr;
    }
    // Ein Klick mit der linken Taste auf einen Nicht-Client-Bereich an einem Bildschirmpunkt, wie ihn
    // der Maushaken sieht.
    static void NcKlick(POINT pt) {
        MOUSEHOOKSTRUCT info{};
        info.pt = pt;
        KvFarbwahl::MouseProc(HC_ACTION, WM_NCLBUTTONDOWN, reinterpret_cast<LPARAM>(&info));
    }
    static COLORREF Pixel(HWND dlg, int knopf) {
        HWND h = ::GetDlgItem(dlg, knopf);
        RECT r{};
        ::GetClientRect(h, &r);
        HDC dc = ::GetDC(h);
        const COLORREF c = ::GetPixel(dc, r.right / 2, r.bottom / 2);
        ::ReleaseDC(h, dc);
        return c;
    }

    kvtest::TestRahmen eltern;
    Probe wahl;
};

// Jeder Dialoglauf kostet unter Wine gut zwei Sekunden: die Tabelle prüft Farben und Namen, gewählt
// wird einmal.
TEST_F(KvFarbwahlTest, FarbknopfWaehltSeineFarbe) {
    struct Fall {
        int knopf;
        COLORREF farbe;
        const wchar_t* name;
    };
    const Fall faelle[] = {{1, RGB(0, 0, 0), L"schwarz"},
                           {7, RGB(0, 128, 128), L"real"},
                           {16, RGB(255, 255, 255), L"weiß"},
                           {33, RGB(255, 69, 0), L"orangerot"},
                           {64, RGB(240, 128, 128), L"hellcoral"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        EXPECT_EQ(wahl.GetKnopfFarbe(f.knopf), f.farbe);
        EXPECT_STREQ(wahl.GetKnopfName(f.knopf), f.name);
    }
    EXPECT_EQ(wahl.GetKnopfFarbe(0), CLR_INVALID);
    EXPECT_EQ(wahl.GetKnopfName(65), nullptr);

    kvtest::AntworteMit(16);
    EXPECT_EQ(wahl.DoModal(eltern, WO), 1);
    EXPECT_EQ(wahl.GetColor(), RGB(255, 255, 255));
    EXPECT_EQ(KvFarbwahl::hHook, nullptr) << "Haken mit dem Fenster entfernt";
    EXPECT_EQ(KvFarbwahl::pthis, nullptr);
}

// Offen: Lage und Größe, Haken, Tipps und gemalte Knöpfe (mit Bild zum Anschauen); ein Klick auf den
// eigenen Client-Bereich lässt sie offen, einer außerhalb bricht ab, und die vorher gewählte Farbe
// ist dann 0.
TEST_F(KvFarbwahlTest, OffenUndAbbruchDurchKlickAussen) {
    kvtest::AntworteMit(16);
    ASSERT_EQ(wahl.DoModal(eltern, WO), 1);
    ASSERT_EQ(wahl.GetColor(), RGB(255, 255, 255));

    bool geprueft = false;
    g_ImDialog = [&](HWND dlg) {
        geprueft = true;
        EXPECT_EQ(KvFarbwahl::pthis, &wahl);
        EXPECT_NE(KvFarbwahl::hHook, nullptr);
        RECT r{};
        ::GetWindowRect(dlg, &r);
        EXPECT_EQ(r.left, WO.x);
        EXPECT_EQ(r.top, WO.y);
        EXPECT_EQ(r.right - r.left, 188);
        EXPECT_EQ(r.bottom - r.top, 250);
        EXPECT_TRUE(::GetClassLongPtrW(dlg, GCL_STYLE) & CS_DROPSHADOW);

        KvToolTip& tipp = wahl.GetToolTip();
        EXPECT_EQ(tipp.GetToolCount(), 64);
        EXPECT_EQ(kvtest::Text(tipp.GetText(7, ::GetDlgItem(dlg, 7))), L"real");
        EXPECT_EQ(kvtest::Text(tipp.GetText(16, ::GetDlgItem(dlg, 16))), L"weiß");
        EXPECT_NE(::SendDlgItemMessageW(dlg, KvFarbwahl::ID_WEITERE, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);

        ::RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_EQ(Pixel(dlg, 10), RGB(255, 0, 0));
        EXPECT_EQ(Pixel(dlg, 13), RGB(0, 0, 255));
        EXPECT_EQ(Pixel(dlg, 62), RGB(124, 252, 0));
        kvtest::SpeichereBildschirmPng(dlg, kvtest::BildDatei(L"KvFarbwahl.png"));

        POINT innen{40, 40};
        ::ClientToScreen(dlg, &innen);
        NcKlick(innen);
        EXPECT_TRUE(::IsWindowVisible(dlg)) << "ein Klick auf den eigenen Client-Bereich schließt nicht";
        NcKlick(POINT{WO.x - 20, WO.y + 10});
    };
    kvtest::AntworteMit(0);
    EXPECT_EQ(wahl.DoModal(eltern, WO), 2);
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(wahl.GetColor(), 0u);
    EXPECT_EQ(KvFarbwahl::hHook, nullptr);
}

// "weiter Farben": der Farbdialog des Systems; übernommen endet die Farbwahl mit 1 und seiner Farbe,
// abgebrochen mit 2.
TEST_F(KvFarbwahlTest, WeitereFarbenUeberDenSystemdialog) {
    struct Fall {
        int antwort;
        INT_PTR ergebnis;
    };
    for (const Fall& f : {Fall{IDOK, 1}, Fall{IDCANCEL, 2}}) {
        SCOPED_TRACE(f.antwort);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(KvFarbwahl::ID_WEITERE);
        kvtest::AntworteMit(f.antwort);
        EXPECT_EQ(wahl.DoModal(eltern, WO), f.ergebnis);
        EXPECT_EQ(kvtest::Dialoge().size(), 2u) << "Farbwahl und Farbdialog";
        EXPECT_EQ(wahl.GetColor(), 0u) << "der Farbdialog beginnt ohne Farbe";
    }
}

// Escape bricht ab: der Dialogmanager meldet es als Knopf 2, der sonst "maroon" wählt. Solange der
// Farbdialog des Systems offen ist, schließt ein Klick auf dessen Titelleiste die Farbwahl nicht.
TEST_F(KvFarbwahlTest, EscapeUndKlickAufDenSystemdialogBrechenRichtigAb) {
    kvtest::AntworteMit(2);
    EXPECT_EQ(wahl.DoModal(eltern, WO), 1) << "Knopf 2 angeklickt";
    EXPECT_EQ(wahl.GetColor(), RGB(128, 0, 0));

    // Escape gedrückt im Tastenzustand dieses Threads (keine Eingabe ans ganze System), dann der
    // Befehl, den der Dialogmanager für die Taste schickt.
    g_ImDialog = [](HWND dlg) {
        BYTE zustand[256] = {};
        ::GetKeyboardState(zustand);
        zustand[VK_ESCAPE] = 0x80;
        ::SetKeyboardState(zustand);
        ::SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        zustand[VK_ESCAPE] = 0;
        ::SetKeyboardState(zustand);
    };
    kvtest::AntworteMit(0);
    EXPECT_EQ(wahl.DoModal(eltern, WO), 2);
    EXPECT_EQ(wahl.GetColor(), 0u);

    // Der Zeitgeber läuft erst, wenn der Farbdialog schon offen ist (Befehl 106 kam vorher).
    bool geprueft = false;
    g_ImDialog = [&](HWND dlg) {
        HWND farbdialog = ::GetLastActivePopup(dlg);
        ASSERT_NE(farbdialog, dlg);
        geprueft = true;
        RECT r{};
        ::GetWindowRect(farbdialog, &r);
        // Ein Punkt des Farbdialogs außerhalb der Farbwahl.
        RECT wahlRect{};
        ::GetWindowRect(dlg, &wahlRect);
        POINT pt{r.left + 5, r.top + 2};
        if (::PtInRect(&wahlRect, pt)) pt.x = r.right - 5;
        ASSERT_FALSE(::PtInRect(&wahlRect, pt));
        NcKlick(pt);
        EXPECT_TRUE(::IsWindowVisible(dlg)) << "die Farbwahl bleibt offen";
        ::PostMessageW(farbdialog, WM_COMMAND, IDCANCEL, 0);
    };
    kvtest::AntworteMit(KvFarbwahl::ID_WEITERE);
    kvtest::AntworteMit(0);
    EXPECT_EQ(wahl.DoModal(eltern, WO), 2);
    EXPECT_TRUE(geprueft);
}

} // namespace
