// Der Tooltip gegen das echte Steuerelement: ein Popup zuoberst, Werkzeuge in den vier Formen mit
// ihren Merkmalen, Texte (auch aus den Ressourcen des Programms), Titel, Farben und Zeiten, ein
// verfolgter Tipp und die Meldungen an den Besitzer.
#include "gantrel/window/KvToolTip.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Each test starts with a fresh owner window, a child window in it and a tooltip. The owner is
// built first because the other two take it as their parent, and as the first member it is also
// destroyed last. If an ASSERT in SetUp fails, GoogleTest does not run the test body, so the tests
// can rely on all three windows.
class KvToolTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(besitzer.Anlegen(400, 300));
        ASSERT_TRUE(knopf.Anlegen(besitzer, 10, 10, 80, 24));
        ASSERT_TRUE(tipp.Create(TTS_ALWAYSTIP, 0, besitzer, 0, 0, 0, 0));
    }
    kvtest::TestRahmen besitzer;
    kvtest::FarbKind knopf;
    KvToolTip tipp;
};

TEST_F(KvToolTipTest, PopupZuoberstBeimBesitzer) {
    wchar_t klasse[64] = {};
    ::GetClassNameW(tipp, klasse, 64);
    EXPECT_STREQ(klasse, TOOLTIPS_CLASSW);
    const LONG_PTR stil = tipp.GetWindowLongPtrW(GWL_STYLE);
    EXPECT_TRUE(stil & WS_POPUP);
    EXPECT_FALSE(stil & WS_CHILD);
    // The tip is owned, not a child: it is a top-level popup, so the link to the owner shows in
    // GW_OWNER and not through WS_CHILD.
    EXPECT_TRUE(tipp.GetWindowLongPtrW(GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(::GetWindow(tipp, GW_OWNER), static_cast<HWND>(besitzer));
    EXPECT_EQ(KvXFindeWinObjekt(tipp), &tipp);
    // An object that already has a window must refuse a second Create. This call also goes through
    // the overload with a rectangle instead of four numbers.
    EXPECT_FALSE(tipp.Create(0, 0, besitzer, KvRect(0, 0, 10, 10)));

    // Auch ein als Kind verlangter Tipp wird ein Popup.
    KvToolTip zweiter;
    ASSERT_TRUE(zweiter.Create(WS_CHILD, 0, besitzer, KvRect(5, 6, 50, 20)));
    EXPECT_FALSE(zweiter.GetWindowLongPtrW(GWL_STYLE) & WS_CHILD);
}

// Vier Formen, je mit den Merkmalen: immer TTF_SUBCLASS, mittig schlägt verfolgt.
TEST_F(KvToolTipTest, WerkzeugeInVierFormenMitIhrenMerkmalen) {
    struct Fall {
        const char* name;
        bool verfolgen, mitte;
        unsigned int merkmale;
    };
    // TTF_ABSOLUTE is expected only together with TTF_TRACK. In the last row both switches are on,
    // and neither of these two flags may appear beside TTF_CENTERTIP.
    const Fall merkmale[] = {{"schlicht", false, false, TTF_SUBCLASS},
                             {"verfolgt", true, false, TTF_SUBCLASS | TTF_TRACK | TTF_ABSOLUTE},
                             {"mittig", false, true, TTF_SUBCLASS | TTF_CENTERTIP},
                             {"beides", true, true, TTF_SUBCLASS | TTF_CENTERTIP}};
    struct Form {
        const char* name;
        bool fenster;
        // One signature for all four overloads: the id travels as a plain number, and the window
        // forms cast it back to an HWND. That lets a single loop drive every form with the same
        // arguments.
        std::function<int(KvToolTip&, unsigned long long, const wchar_t*, bool, bool, HWND, long long)> hinzu;
    };
    const RECT r{20, 30, 120, 60};
    const Form formen[] = {
        {"Fenster, Zahlen", true,
         [&](KvToolTip& t, unsigned long long id, const wchar_t* s, bool v, bool m, HWND b, long long w) {
             return t.AddTool(reinterpret_cast<HWND>(id), r.left, r.top, r.right, r.bottom, s, v, m, b, w);
         }},
        {"Fenster, Rechteck", true,
         [&](KvToolTip& t, unsigned long long id, const wchar_t* s, bool v, bool m, HWND b, long long w) {
             return t.AddTool(reinterpret_cast<HWND>(id), r, s, v, m, b, w);
         }},
        {"Nummer, Zahlen", false,
         [&](KvToolTip& t, unsigned long long id, const wchar_t* s, bool v, bool m, HWND b, long long w) {
             return t.AddTool(id, r.left, r.top, r.right, r.bottom, s, v, m, b, w);
         }},
        {"Nummer, Rechteck", false,
         [&](KvToolTip& t, unsigned long long id, const wchar_t* s, bool v, bool m, HWND b, long long w) {
             return t.AddTool(id, r, s, v, m, b, w);
         }},
    };
    int anzahl = 0;
    for (const Form& form : formen) {
        for (const Fall& f : merkmale) {
            SCOPED_TRACE(std::string(form.name) + ", " + f.name);
            // A new tip for each combination keeps the tool count below at exactly 1 and stops an
            // earlier tool with the same id from answering the query.
            KvToolTip t;
            ASSERT_TRUE(t.Create(0, 0, besitzer, 0, 0, 0, 0));
            // For the window forms the tool id is the handle value itself, so the later query by
            // id must use that same number; the other forms use 17.
            const unsigned long long id =
                form.fenster ? reinterpret_cast<unsigned long long>(static_cast<HWND>(knopf)) : 17;
            ASSERT_TRUE(form.hinzu(t, id, L"Tipp", f.verfolgen, f.mitte, besitzer, 99));
            wchar_t text[80] = {};
            TOOLINFOW ti = t.GetToolInfo(id, text, besitzer);
            // The window forms must add TTF_IDISHWND, which tells the control to read the id as a
            // window handle.
            EXPECT_EQ(ti.uFlags, f.merkmale | (form.fenster ? TTF_IDISHWND : 0u));
            EXPECT_EQ(ti.lParam, 99);
            EXPECT_EQ(ti.hinst, nullptr);
            EXPECT_STREQ(text, L"Tipp");
            // With TTF_IDISHWND the control takes the whole window as the tool and ignores the
            // rectangle, so only the numbered forms have one worth comparing.
            if (!form.fenster) {
                EXPECT_EQ(kvtest::Text(ti.rect), kvtest::Text(r));
            }
            EXPECT_EQ(t.GetToolCount(), 1);
            ++anzahl;
        }
    }
    // Four forms times four flag rows: a row dropped from either table shows up here.
    EXPECT_EQ(anzahl, 16);
}

TEST_F(KvToolTipTest, TexteTitelUndWerkzeugSaetze) {
    // The rectangle can stay zero because the handle of the button identifies the tool. The second
    // tool has only a number and needs its area inside the owner.
    ASSERT_TRUE(tipp.AddTool(knopf, 0, 0, 0, 0, L"Knopf", false, false, besitzer, 0));
    ASSERT_TRUE(tipp.AddTool(5, RECT{100, 100, 200, 150}, L"Feld", false, false, besitzer, 0));
    const unsigned long long knopfId = reinterpret_cast<unsigned long long>(static_cast<HWND>(knopf));
    EXPECT_EQ(kvtest::Text(tipp.GetText(knopfId, besitzer)), L"Knopf");
    tipp.UpdateTipText(5, L"Tabelle", besitzer);
    EXPECT_EQ(kvtest::Text(tipp.GetText(5, besitzer)), L"Tabelle");
    // Eine Nummer statt eines Textes nennt einen Text aus den Ressourcen des Programms.
    tipp.UpdateTipText(5, MAKEINTRESOURCEW(4711), besitzer);
    EXPECT_EQ(kvtest::Text(tipp.GetText(5, besitzer)), L"Ergebnis eintragen");
    // Den Titel gibt der Tipp von Wine nicht heraus (TTM_GETTITLE fehlt): geprüft wird der Satz der
    // Anfrage.
    EXPECT_TRUE(tipp.SetTitel(reinterpret_cast<HICON>(TTI_INFO), L"Hinweis"));
    {
        kvtest::Spion zeuge(tipp);
        TTGETTITLE anfrage{};
        // The request is copied while the message is being sent, as the struct behind lParam need
        // not outlive the call. For the same reason pszTitle is later only compared with null and
        // not read. If no message came, the zeroed copy would fail the checks.
        zeuge.beiNachricht = [&](unsigned int nachricht, WPARAM, LPARAM lParam) {
            if (nachricht == TTM_GETTITLE) anfrage = *reinterpret_cast<const TTGETTITLE*>(lParam);
        };
        tipp.GetTitle();
        EXPECT_EQ(anfrage.dwSize, sizeof(TTGETTITLE));
        EXPECT_EQ(anfrage.cch, 256u);
        EXPECT_NE(anfrage.pszTitle, nullptr);
    }

    // Tool 5 moves from 100..200 by 100..150 to 0..40 by 0..40. The hit test at (20, 20) further
    // down depends on this move.
    tipp.NewToolRect(5, RECT{0, 0, 40, 40}, besitzer);
    wchar_t text[300] = {};
    TOOLINFOW ti = tipp.GetToolInfo(5, text, besitzer);
    EXPECT_EQ(kvtest::Text(ti.rect), kvtest::Text(RECT{0, 0, 40, 40}));
    ti.lParam = 1234;
    tipp.SetToolInfo(&ti);
    // A null pointer must be accepted and change nothing: the 1234 written just before is read
    // back after this call.
    tipp.SetToolInfo(nullptr);
    EXPECT_EQ(tipp.GetToolInfo(5, text, besitzer).lParam, 1234);

    // Treffer im Besitzer (das Elternfenster des Tipps).
    TOOLINFOW treffer = tipp.HitTest(POINT{20, 20});
    EXPECT_EQ(treffer.uId, 5u);
    TOOLINFOW aufzaehlung{};
    // The control uses cbSize to recognise the struct version, so it has to be set before the
    // query.
    aufzaehlung.cbSize = sizeof(aufzaehlung);
    // The index counts from 0: with two tools, 1 is the last one and 2 is past the end.
    EXPECT_TRUE(tipp.EnumTools(1, &aufzaehlung));
    EXPECT_EQ(aufzaehlung.uId, 5u);
    EXPECT_FALSE(tipp.EnumTools(2, &aufzaehlung));
    EXPECT_NE(tipp.GetBubbelSize(5, besitzer), 0u);

    // Ein langer Text kommt auf 255 Zeichen gekürzt, ohne dass über den Puffer geschrieben wird.
    for (size_t laenge : {255u, 256u, 1500u}) {
        SCOPED_TRACE(laenge);
        const std::wstring lang(laenge, L'y');
        tipp.UpdateTipText(5, lang.c_str(), besitzer);
        // 255 characters fit as they are, 256 lose one and 1500 lose 1245; the result is the same
        // each time.
        EXPECT_EQ(kvtest::Text(tipp.GetText(5, besitzer)), std::wstring(255, L'y'));
    }

    tipp.DelTool(5, besitzer);
    EXPECT_EQ(tipp.GetToolCount(), 1);
}

TEST_F(KvToolTipTest, FarbenZeitenUndRaender) {
    tipp.SetTipBkColor(RGB(255, 255, 200));
    EXPECT_EQ(tipp.GetTipBkColor(), RGB(255, 255, 200));
    tipp.SetTipTextColor(RGB(0, 0, 128));
    EXPECT_EQ(tipp.GetTipTextColor(), RGB(0, 0, 128));
    tipp.SetMaxTipWidth(250);
    EXPECT_EQ(tipp.GetMaxTipWidth(), 250);
    for (unsigned int welche : {TTDT_INITIAL, TTDT_AUTOPOP, TTDT_RESHOW}) {
        // Adding the id gives each delay its own value, so a mix-up between the three times would
        // be noticed.
        tipp.SetDelayTime(welche, 700 + welche);
        EXPECT_EQ(tipp.GetDelayTime(welche), static_cast<int>(700 + welche)) << welche;
    }
    // Four different values reveal swapped edges.
    RECT rand{1, 2, 3, 4}, gelesen{};
    tipp.SetMargin(&rand);
    tipp.GetMargin(&gelesen);
    EXPECT_EQ(kvtest::Text(gelesen), kvtest::Text(rand));
}

// Ein verfolgter Tipp erscheint an seiner Lage, fragt seinen Text beim Besitzer nach und verschwindet
// wieder.
TEST_F(KvToolTipTest, VerfolgterTippFragtDenBesitzer) {
    besitzer.notifyCodes.clear();
    // The handler must be in place before the tip is activated. It writes into szText, which holds
    // 80 characters including the terminating null.
    besitzer.beiNotify = [](NMHDR* kopf) {
        if (kopf->code == TTN_GETDISPINFOW)
            lstrcpynW(reinterpret_cast<NMTTDISPINFOW*>(kopf)->szText, L"3:1", 80);
    };
    // LPSTR_TEXTCALLBACKW stores no text in the tool; the control asks the owner for it with
    // TTN_GETDISPINFOW.
    ASSERT_TRUE(tipp.AddTool(3, RECT{0, 0, 50, 50}, LPSTR_TEXTCALLBACKW, true, false, besitzer, 0));
    tipp.TrackPosition(150, 120);
    tipp.TrackActivate(3, true);
    EXPECT_TRUE(tipp.IsWindowVisible());
    EXPECT_NEAR(tipp.GetWindowRect().left, 150, 1) << "bis auf den Rand";
    // The control may ask more than once, so only the fact that it asked is checked, not how
    // often.
    EXPECT_GT(std::count(besitzer.notifyCodes.begin(), besitzer.notifyCodes.end(), TTN_GETDISPINFOW), 0);
    EXPECT_GT(std::count(besitzer.notifyCodes.begin(), besitzer.notifyCodes.end(), TTN_SHOW), 0);
    tipp.TrackActivate(3, false);
    EXPECT_FALSE(tipp.IsWindowVisible());

    // Ohne Besitzer hat der Tipp kein Elternfenster: nichts zu verfolgen.
    KvToolTip frei;
    ASSERT_TRUE(frei.Create(0, 0, nullptr, 0, 0, 0, 0));
    ASSERT_TRUE(frei.AddTool(3, RECT{0, 0, 50, 50}, L"frei", true, false, nullptr, 0));
    frei.TrackActivate(3, true);
    EXPECT_FALSE(frei.IsWindowVisible());
    frei.DestroyWindow();
}

} // namespace
