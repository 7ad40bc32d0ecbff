// Die Torschützenliste als eigenes Fenster im laufenden Programm (geliehene Pinsel, Schriften und Logos
// der Anwendung): Lage und Stil, Rollbereich, Zeilenfarben, Logo und Textbeginn, fester Kopf beim Rollen,
// zwei unabhängige Fenster und kein Fenster ohne Zeilen (bilder\Trefferliste*.png).
#include "app/shell/views/AnzeigeTrefferListe.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr COLORREF Rot = RGB(220, 0, 0);

using kvtest::Farbbild;

TlnTore Zeile(const char* schuetze, const wchar_t* team, const wchar_t* liste, int icon, int treffer) {
    TlnTore t;
    t.Torschuetze = schuetze;
    t.Team = team;
    t.TeamImageListName = liste;
    t.TeamIndexIcon = icon;
    t.Treffer = treffer;
    return t;
}

// Was im Client-Bereich an einem Punkt zu sehen ist.
COLORREF Punkt(HWND fenster, int x, int y) {
    HDC dc = ::GetDC(fenster);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(fenster, dc);
    return c;
}

// Dunkle Punkte (Schrift) in einem Streifen des Client-Bereichs.
int Dunkle(HWND fenster, int x0, int x1, int y0, int y1) {
    HDC dc = ::GetDC(fenster);
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            const COLORREF c = ::GetPixel(dc, x, y);
            if (GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60) ++n;
        }
    ::ReleaseDC(fenster, dc);
    return n;
}

// Erste und letzte Spalte mit dunklen Punkten in einem Streifen; {-1, -1} ohne Schrift.
std::pair<int, int> DunkleSpalten(HWND fenster, int x0, int x1, int y0, int y1) {
    std::pair<int, int> spalten{-1, -1};
    for (int x = x0; x < x1; ++x)
        if (Dunkle(fenster, x, x + 1, y0, y1) > 0) {
            if (spalten.first < 0) spalten.first = x;
            spalten.second = x;
        }
    return spalten;
}

int Rote(HWND fenster, int x0, int x1, int y0, int y1) {
    HDC dc = ::GetDC(fenster);
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (::GetPixel(dc, x, y) == Rot) ++n;
    ::ReleaseDC(fenster, dc);
    return n;
}

class TrefferListeTest : public ::testing::Test {
protected:
    void Starte(std::function<void(kvtest::PruefApp&)> pruefe) {
        app.pruefe = std::move(pruefe);
        EXPECT_EQ(app.Starte(temp.Pfad() + L"\\ZiDezedir\\"), 0);
    }
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

// Zeile 0 ohne Logo, Zeile 1 mit einer Liste, die nicht geladen ist, Zeile 2 mit Logo: der Text beginnt
// bei 10, 42 und 42, nur Zeile 2 zeigt das Logo 12 Pixel unter ihrem Kopf.
TEST_F(TrefferListeTest, FensterZeilenUndLogos) {
    Starte([](kvtest::PruefApp& a) {
        ASSERT_TRUE(a.NeueImageListe(L"Logos"));
        const int n = a.FindeImageListe(L"Logos");
        HBITMAP bild = Farbbild(Rot, 24, 24);
        const int icon = a.FuegeIconHinzu(n, bild);
        ::DeleteObject(bild);
        ASSERT_GE(icon, 0);

        KvArray<TlnTore> liste(20);
        liste.AddElement(Zeile("Ohne Logo", L"Adler", L"", -1, 7));
        liste.AddElement(Zeile("Fremd", L"Bären", L"Fehlt", 0, 5));
        liste.AddElement(Zeile("Mit Logo", L"Cobras", L"Logos", icon, 2));

        const unsigned long long vorher = KvXGetAnzahlWinObjekte();
        AnzeigeTrefferListe* ansicht = AnzeigeTrefferListe::Oeffne(liste);
        ASSERT_NE(ansicht, nullptr);
        HWND h = *ansicht;
        wchar_t titel[64] = {}, klasse[64] = {};
        ::GetWindowTextW(h, titel, 64);
        ::GetClassNameW(h, klasse, 64);
        EXPECT_STREQ(titel, L"gesamte Treffer des Spielplans");
        EXPECT_STREQ(klasse, L"ZiDezedirAnsicht");
        EXPECT_TRUE(::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
        const LONG_PTR stil = ::GetWindowLongPtrW(h, GWL_STYLE);
        EXPECT_EQ(stil & (WS_OVERLAPPEDWINDOW | WS_VISIBLE), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        EXPECT_EQ(::GetParent(h), nullptr);
        EXPECT_EQ(::GetWindow(h, GW_OWNER), nullptr);
        RECT r{};
        ::GetWindowRect(h, &r);
        EXPECT_EQ(r.left, 400);
        EXPECT_EQ(r.top, 10);
        EXPECT_EQ(r.right - r.left, 820);
        EXPECT_EQ(r.bottom - r.top, 600);
        SIZE bereich{};
        ansicht->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 800);
        EXPECT_EQ(bereich.cy, 250);
        ::RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(h, kvtest::BildDatei(L"Trefferliste.png")));

        // Grund, Band, Titelkasten, Zeilenfarben: gerade Zeilen hell, ungerade dunkler.
        RECT c{};
        ::GetClientRect(h, &c);
        EXPECT_EQ(Punkt(h, 5, 20), RGB(0x99, 0x99, 0xBB));
        EXPECT_EQ(Punkt(h, 5, 50), RGB(0x46, 0x82, 0xB4));
        // Der Kasten reicht von Mitte - 31 bis Mitte + 107; seine unteren Ecken liegen unter der Schrift.
        EXPECT_EQ(Punkt(h, c.right / 2 - 29, 34), RGB(0x00, 0xBF, 0xFF));
        EXPECT_EQ(Punkt(h, c.right / 2 + 105, 34), RGB(0x00, 0xBF, 0xFF));
        EXPECT_EQ(Punkt(h, c.right - 12, 72), RGB(0xBE, 0xBE, 0xBE));
        EXPECT_EQ(Punkt(h, c.right - 12, 122), RGB(0xA0, 0xA0, 0xA0));
        EXPECT_EQ(Punkt(h, 5, 95), RGB(0x99, 0x99, 0xBB)) << "links der Zeilen bleibt der Grund";
        // Der Titel steht mittig im Kasten (Mitte - 31 bis Mitte + 107), nicht mittig auf dessen linker Kante.
        const auto [links, rechts] = DunkleSpalten(h, 0, c.right, 0, 40);
        ASSERT_GE(links, 0) << "kein Titel";
        EXPECT_NEAR((links + rechts) / 2.0, c.right / 2 + 38, 4);

        // Textbeginn: ohne Logo schon vor 42, sonst erst danach; das Logo nur in Zeile 2.
        EXPECT_GT(Dunkle(h, 10, 40, 70, 120), 10);
        EXPECT_EQ(Dunkle(h, 10, 42, 120, 220), 0);
        EXPECT_GT(Dunkle(h, 42, 80, 120, 170), 10);
        EXPECT_GT(Dunkle(h, 42, 80, 170, 220), 10);
        EXPECT_GT(Rote(h, 10, 34, 182, 206), 24 * 24 * 9 / 10);
        EXPECT_EQ(Rote(h, 0, 60, 64, 180), 0);

        ansicht->DestroyWindow();
        EXPECT_FALSE(::IsWindow(h));
        EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher) << "das Fenster trug sein Objekt aus";
    });
}

// Zwanzig Zeilen: nach dem Rollen bleiben Titel und Band oben, die Zeilen samt Logo laufen darunter
// durch; die letzte Zeile endet 30 Pixel vor dem Ende des Rollbereichs.
TEST_F(TrefferListeTest, KopfStehtBeimRollen) {
    Starte([](kvtest::PruefApp& a) {
        ASSERT_TRUE(a.NeueImageListe(L"Logos"));
        HBITMAP bild = Farbbild(Rot, 24, 24);
        const int icon = a.FuegeIconHinzu(a.FindeImageListe(L"Logos"), bild);
        ::DeleteObject(bild);
        KvArray<TlnTore> liste(20);
        for (int i = 0; i < 20; ++i) {
            const std::string schuetze = "Spieler " + std::to_string(i + 1);
            liste.AddElement(Zeile(schuetze.c_str(), L"Team", L"Logos", i == 0 ? icon : -1, 20 - i));
        }
        AnzeigeTrefferListe* ansicht = AnzeigeTrefferListe::Oeffne(liste);
        ASSERT_NE(ansicht, nullptr);
        HWND h = *ansicht;
        SIZE bereich{};
        ansicht->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cy, 50 * 20 + 100);
        EXPECT_EQ(70 + 50 * 20, bereich.cy - 30);

        // Zwei Schritte zu 16 Pixeln: die Zeile 0 (70 bis 120) ragt nur noch bis 88 unter dem Kopf hervor.
        for (int i = 0; i < 2; ++i)
            ::SendMessageW(h, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
        ::UpdateWindow(h);
        ASSERT_EQ(ansicht->GetScrollPosy(), 32);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(h, kvtest::BildDatei(L"TrefferlisteGerollt.png")));
        RECT c{};
        ::GetClientRect(h, &c);
        EXPECT_EQ(Punkt(h, 5, 50), RGB(0x46, 0x82, 0xB4)) << "das Band steht";
        EXPECT_EQ(Punkt(h, c.right / 2 + 105, 34), RGB(0x00, 0xBF, 0xFF)) << "der Titelkasten steht";
        EXPECT_EQ(Punkt(h, c.right - 12, 66), RGB(0xBE, 0xBE, 0xBE)) << "Zeile 0 unter dem Kopf";
        EXPECT_EQ(Punkt(h, c.right - 12, 92), RGB(0xA0, 0xA0, 0xA0)) << "Zeile 1 ab 88";
        EXPECT_EQ(Punkt(h, 5, 63), RGB(0x46, 0x82, 0xB4));
        // Das Logo der Zeile 0 (jetzt 50 bis 74) zeigt sich nur unter dem Kopf.
        EXPECT_EQ(Rote(h, 0, 60, 0, 64), 0);
        EXPECT_GT(Rote(h, 10, 34, 64, 74), 24 * 10 * 9 / 10);
        ansicht->DestroyWindow();
    });
}

// Zwei Aufrufe, zwei Fenster mit den Zeilen ihres Augenblicks; ohne Zeilen entsteht keines.
TEST_F(TrefferListeTest, ZweiFensterUndKeinesOhneZeilen) {
    Starte([](kvtest::PruefApp&) {
        KvArray<TlnTore> liste(20);
        EXPECT_EQ(AnzeigeTrefferListe::Oeffne(liste), nullptr);
        // Auch von Hand angelegt weigert sich das Fenster ohne Zeilen.
        AnzeigeTrefferListe leer;
        EXPECT_FALSE(
            leer.Create(L"ZiDezedirAnsicht", 0, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
        EXPECT_FALSE(leer.IsWindow());

        liste.AddElement(Zeile("Erster", L"A", L"", -1, 1));
        AnzeigeTrefferListe* eins = AnzeigeTrefferListe::Oeffne(liste);
        liste[0].Treffer = 2;
        liste.AddElement(Zeile("Zweiter", L"B", L"", -1, 1));
        AnzeigeTrefferListe* zwei = AnzeigeTrefferListe::Oeffne(liste);
        ASSERT_NE(eins, nullptr);
        ASSERT_NE(zwei, nullptr);
        EXPECT_NE(static_cast<HWND>(*eins), static_cast<HWND>(*zwei));
        ASSERT_EQ(eins->GetTrefferListe().GetAnzahlElemente(), 1);
        EXPECT_EQ(eins->GetTrefferListe()[0].Treffer, 1);
        EXPECT_EQ(zwei->GetTrefferListe().GetAnzahlElemente(), 2);
        EXPECT_EQ(zwei->GetTrefferListe()[0].Treffer, 2);
        HWND h = *zwei;
        eins->DestroyWindow();
        EXPECT_TRUE(::IsWindow(h));
        ::SendMessageW(h, WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(h));
    });
}

} // namespace
