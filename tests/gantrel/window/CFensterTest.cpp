// Grundfenster: Anlegen und Binden, Artmerkmale, Größengrenzen, Rollmodell und einige Hüllen mit
// eigener Logik.
#include "gantrel/window/CFenster.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each call sets the module handle before registering the class and ignores the result of the
// registration, so every test may call it directly inside its Create call.
const wchar_t* TestKlasse() {
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvGrundTest", reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                      nullptr, nullptr, nullptr, 0, 0, nullptr);
    return L"KvGrundTest";
}

// Ein Fenster mit genau 400 x 300 Pixeln Client-Fläche, Rollbalken schon eingeplant, damit ihr
// Erscheinen die Fläche nicht verkleinert.
class ClientFenster : public CFenster {
public:
    // Counts the OnUpdate calls so that a test can tell whether a range change triggered an
    // update.
    int aktualisiert = 0;
    void OnUpdate() override { ++aktualisiert; }

    bool Anlegen(int breite = 400, int hoehe = 300) {
        const DWORD stil = WS_POPUP | WS_HSCROLL | WS_VSCROLL;
        // A WS_POPUP window without border or caption loses client area just to the two scroll
        // bars. Adding the width of the vertical bar and the height of the horizontal one leaves
        // exactly breite x hoehe; with the defaults that is 400 x 300, on which the expected
        // ranges below are based.
        RECT r{0, 0, breite + ::GetSystemMetrics(SM_CXVSCROLL), hoehe + ::GetSystemMetrics(SM_CYHSCROLL)};
        return Create(TestKlasse(), 0, L"Client", stil, 0, 0, r.right - r.left, r.bottom - r.top, nullptr,
                      nullptr);
    }
    // Destroying the window here, and not later in the base destructor, lets messages sent during
    // destruction still reach this class's OnUpdate. Overrides of a class derived further, such as
    // RollFenster, no longer apply at this point.
    ~ClientFenster() override { DestroyWindow(); }
};

void Bereich(CFenster& f, int bar, int& min, int& max) {
    // The preset -1 makes sure that an expected 0 was really written by GetScrollRange and is not
    // a leftover.
    min = max = -1;
    f.GetScrollRange(bar, &min, &max);
}

TEST(Rollmodell, ClientBereichSetztDieBalkenbereiche) {
    ClientFenster f;
    ASSERT_TRUE(f.Anlegen());
    ASSERT_EQ(f.GetClientRect().Breite(), 400);
    ASSERT_EQ(f.GetClientRect().Hoehe(), 300);
    // The range counts scroll steps, not pixels: 10 pixels per step horizontally, 16 vertically,
    // plus one step for the remainder. That gives (1000 - 400) / 10 + 1 = 61 and (1000 - 300) / 16
    // + 1 = 44 with integer division.
    f.SetClientRange(1000, 1000);
    int min, max;
    Bereich(f, SB_HORZ, min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 61);
    Bereich(f, SB_VERT, min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 44);

    // Passt der Inhalt, gibt es nichts zu rollen.
    f.SetClientRange(400, 200);
    // The width of 400 equals the client width exactly. This boundary case must give 0, although
    // the formula for larger content would yield 0 / 10 + 1 = 1.
    Bereich(f, SB_HORZ, min, max);
    EXPECT_EQ(max, 0);
    Bereich(f, SB_VERT, min, max);
    EXPECT_EQ(max, 0);
}

TEST(Rollmodell, SubClientRangeBleibtUeber100UndVersteckt) {
    ClientFenster f;
    ASSERT_TRUE(f.Anlegen());
    f.SetClientRange(1000, 1000);
    // A position other than 0 is needed here so that the reset to 0 further down proves something.
    f.SetScrollPos(20, SB_VERT, TRUE);
    // Each direction is reduced on its own and stops at 100: 1000 - 5000 becomes 100, while 1000 -
    // 100 gives 900. A width of 100 fits into 400 pixels, so the horizontal bar disappears; a
    // height of 900 does not fit into 300, so the vertical one stays.
    KvSize neu = f.SubClientRange(5000, 100);
    EXPECT_EQ(neu.cx, 100);
    EXPECT_EQ(neu.cy, 900);
    EXPECT_FALSE(f.IsScrollBarVisible(SB_HORZ));
    EXPECT_TRUE(f.IsScrollBarVisible(SB_VERT));
    EXPECT_GE(f.aktualisiert, 1);

    // 900 - 900 would be 0 and is raised to 100 again. With the vertical bar hidden, the old
    // position 20 must not survive, or the content would stay shifted with no bar to bring it
    // back.
    neu = f.SubClientRange(0, 900);
    EXPECT_EQ(neu.cy, 100);
    EXPECT_FALSE(f.IsScrollBarVisible(SB_VERT));
    EXPECT_EQ(f.GetScrollPos(SB_VERT), 0);

    // Adding starts from the raised value, not from the arithmetically negative one: 100 + 900 =
    // 1000, which brings the horizontal bar back.
    neu = f.AddClientRange(900, 0);
    EXPECT_EQ(neu.cx, 1000);
    EXPECT_TRUE(f.IsScrollBarVisible(SB_HORZ));
    // A bar number that is neither SB_HORZ nor SB_VERT counts as not visible.
    EXPECT_FALSE(f.IsScrollBarVisible(7));
}

TEST(Rollmodell, FaktorenUndPixelpositionen) {
    ClientFenster f;
    ASSERT_TRUE(f.Anlegen());
    f.SetScrollFaktor(1, 2, 20); // Typ 2 ist immer die waagrechte Einheit
    // The first argument chooses the bar (0 horizontal, 1 vertical), the second the kind of
    // factor. The value set through bar 1 is read here through bar 0, because types 2 and 3 are
    // the horizontal and vertical pixel units. An unknown bar (2) or type (4) yields 0.
    EXPECT_EQ(f.GetScrollFaktor(0, 2), 20);
    EXPECT_EQ(f.GetScrollFaktor(1, 3), 16);
    EXPECT_EQ(f.GetScrollFaktor(1, 0), 1);
    EXPECT_EQ(f.GetScrollFaktor(2, 0), 0);
    EXPECT_EQ(f.GetScrollFaktor(0, 4), 0);
    // With four arguments the 2 is a value and no longer a type: 2 goes to type 0, 5 to type 1 and
    // 8 to the vertical unit, type 3. The horizontal unit keeps its 20.
    f.SetScrollFaktor(1, 2, 5, 8);
    EXPECT_EQ(f.GetScrollFaktor(1, 0), 2);
    EXPECT_EQ(f.GetScrollFaktor(1, 1), 5);
    EXPECT_EQ(f.GetScrollFaktor(1, 3), 8);
    // Puts the vertical unit back to 16, on which the pixel position 48 below depends.
    f.SetScrollFaktor(1, 3, 16);

    f.SetClientRange(2000, 2000);
    f.SetScrollPos(3, SB_VERT, TRUE);
    f.SetScrollPos(4, SB_HORZ, TRUE);
    // Pixel position is step times unit: 3 * 16 = 48 vertically and 4 * 20 = 80 horizontally, the
    // latter with the unit set at the start of the test.
    EXPECT_EQ(f.GetScrollPosy(), 48);
    EXPECT_EQ(f.GetScrollPosx(), 80);
    EXPECT_EQ(f.GetScrollPos().y, 48);
}

// Rollanforderungen in einer Tabelle: Ausgang 10 bei Bereich 0..61 (waagrecht) / 0..44 (senkrecht).
TEST(Rollmodell, ZeilenSeitenUndDaumen) {
    struct Fall {
        const char* name;
        int bar;
        int anforderung;
        // Travels in the high word of wParam and matters for the thumb requests; the other rows
        // pass 0.
        int position;
        int erwartet;
    };
    // A line moves by 1 and a page by 10, so 10 becomes 9, 11, 0 or 20. SB_ENDSCROLL and SB_LEFT
    // leave the position alone. A thumb position beyond the end is discarded and not clamped: 45
    // exceeds 44, so the result is 10 and not 44.
    const Fall faelle[] = {
        {"links", SB_HORZ, SB_LINELEFT, 0, 9},       {"rechts", SB_HORZ, SB_LINERIGHT, 0, 11},
        {"seite links", SB_HORZ, SB_PAGELEFT, 0, 0}, {"seite rechts", SB_HORZ, SB_PAGERIGHT, 0, 20},
        {"hoch", SB_VERT, SB_LINEUP, 0, 9},          {"runter", SB_VERT, SB_LINEDOWN, 0, 11},
        {"seite hoch", SB_VERT, SB_PAGEUP, 0, 0},    {"seite runter", SB_VERT, SB_PAGEDOWN, 0, 20},
        {"ende", SB_VERT, SB_ENDSCROLL, 0, 10},      {"anfang", SB_HORZ, SB_LEFT, 0, 10},
        {"daumen", SB_VERT, SB_THUMBTRACK, 30, 30},  {"daumen zu weit", SB_VERT, SB_THUMBTRACK, 45, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new window for each row keeps the starting position of 10 independent of the row
        // before.
        ClientFenster fenster;
        ASSERT_TRUE(fenster.Anlegen());
        fenster.SetClientRange(1000, 1000);
        fenster.SetScrollPos(10, f.bar, TRUE);
        const UINT msg = f.bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
        ::SendMessageW(fenster, msg, MAKEWPARAM(f.anforderung, f.position), 0);
        // Must be read before the SB_THUMBPOSITION that follows, since that message carries
        // position 0. It closes a drag begun by the thumb rows, whose state sits in static members
        // of CFenster and would otherwise reach the next window.
        EXPECT_EQ(fenster.GetScrollPos(f.bar), f.erwartet);
        ::SendMessageW(fenster, msg, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    }
    // Nahe am Ende bleibt das Zeilenrollen am Maximum stehen.
    ClientFenster fenster;
    ASSERT_TRUE(fenster.Anlegen());
    fenster.SetClientRange(1000, 1000);
    fenster.SetScrollPos(61, SB_HORZ, TRUE);
    ::SendMessageW(fenster, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(fenster.GetScrollPos(SB_HORZ), 61);
}

// Ein Daumenzug verschiebt den Inhalt genau so weit wie den Balken, auch beim ersten Schritt.
class RollFenster : public ClientFenster {
public:
    // One entry per ScrollWindow call, in call order, so the test sees both the distances and the
    // number of calls.
    std::vector<int> verschiebungen;
    int ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* u, HRGN r, RECT* s, RECT* c) override {
        // The test moves one bar at a time, so the sum is the shift along that axis and one list
        // serves both directions. The call is still passed on to the base class so that the
        // content really scrolls.
        verschiebungen.push_back(dx + dy);
        return CFenster::ScrollWindow(dx, dy, merkmale, u, r, s, c);
    }
};

TEST(Rollmodell, DaumenzugVerschiebtDenInhaltVonDerAltenPositionAus) {
    struct Fall {
        int bar;
        UINT msg;
        // Pixels per scroll step of this bar.
        int einheit;
    };
    const Fall faelle[] = {{SB_VERT, WM_VSCROLL, 16}, {SB_HORZ, WM_HSCROLL, 10}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bar);
        RollFenster fenster;
        ASSERT_TRUE(fenster.Anlegen());
        fenster.SetClientRange(1000, 1000);
        fenster.SetScrollPos(10, f.bar, TRUE);
        ::SendMessageW(fenster, f.msg, MAKEWPARAM(SB_THUMBTRACK, 12), 0);
        ::SendMessageW(fenster, f.msg, MAKEWPARAM(SB_THUMBTRACK, 15), 0);
        ::SendMessageW(fenster, f.msg, MAKEWPARAM(SB_THUMBTRACK, 15), 0);
        ::SendMessageW(fenster, f.msg, MAKEWPARAM(SB_THUMBPOSITION, 15), 0);
        // Content moves against the bar, hence the minus signs. From 10 to 12 are two steps (-32
        // pixels vertically, -20 horizontally), from 12 to 15 three (-48 or -30). The repeated 15
        // and the final SB_THUMBPOSITION change nothing and must not add an entry, not even a 0.
        const std::vector<int> erwartet = {-2 * f.einheit, -3 * f.einheit};
        EXPECT_EQ(fenster.verschiebungen, erwartet);
        EXPECT_EQ(fenster.GetScrollPos(f.bar), 15);
        // These members are static and therefore shared by all windows. They have to be back at 0
        // once the drag is over, or the next drag would start with a foreign value.
        EXPECT_EQ(f.bar == SB_VERT ? CFenster::m_bScrollDivy : CFenster::m_bScrollDivx, 0);

        // Zeilenrollen verschiebt um eine Zeile.
        fenster.verschiebungen.clear();
        ::SendMessageW(fenster, f.msg, SB_LINEDOWN, 0);
        // SB_LINEDOWN and SB_LINERIGHT have the same numeric value, so the one constant serves
        // both messages.
        EXPECT_EQ(fenster.verschiebungen, std::vector<int>{-f.einheit});
    }
}

// Die gemerkte Position zählt in Rollschritten: schrumpft der Inhalt, rückt sie an das neue Ende.
TEST(Rollmodell, GemerktePositionBleibtImNeuenBereich) {
    struct Offen : ClientFenster {
        // Makes the remembered position readable, which may differ from what the system reports
        // for the bar.
        int Gemerkt() const { return m_nPosV; }
    };
    Offen f;
    ASSERT_TRUE(f.Anlegen());
    f.SetClientRange(1000, 1000);
    f.SetScrollPos(30, SB_VERT, TRUE);
    ::SendMessageW(f, WM_VSCROLL, SB_PAGEDOWN, 0);
    // One page adds 10 steps, 30 to 40, still within the end of 44. Without this starting point
    // above 13, the check after shrinking would show nothing.
    ASSERT_EQ(f.Gemerkt(), 40);
    f.SetClientRange(1000, 500); // neues Ende: (500 - 300) / 16 + 1 = 13
    EXPECT_EQ(f.Gemerkt(), 13);
}

// ---------------------------------------------------------------------------------------------
// Anlegen, Binden, Kopieren

TEST(Grundfenster, AnlegenUndBinden) {
    CFenster eigenes;
    ASSERT_TRUE(eigenes.Create(TestKlasse(), 0, L"Eins", WS_POPUP, KvRect(1, 2, 30, 40), nullptr, nullptr));
    // An object that already has a window refuses a second Create and keeps the first one, as the
    // checks that follow rely on.
    EXPECT_FALSE(eigenes.Create(TestKlasse(), 0, L"Zwei", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Attached means bound to a foreign window; a window created by the object itself does not
    // count.
    EXPECT_FALSE(eigenes.IsAttached());
    KvRect fenster = eigenes.GetWindowRect();
    EXPECT_EQ(fenster.left, 1);
    // The third value of the KvRect works as a width, not as a right edge: the result is 30 and
    // not 29.
    EXPECT_EQ(fenster.Breite(), 30);

    CFenster anderes;
    ASSERT_TRUE(anderes.Create(TestKlasse(), 0, L"Anderes", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_FALSE(eigenes.AttachWnd(anderes)); // ein selbst angelegtes Fenster bleibt

    CFenster alias;
    // A handle that belongs to no window is rejected and leaves the object empty, so there is
    // nothing to detach afterwards.
    EXPECT_FALSE(alias.AttachWnd(reinterpret_cast<HWND>(0x1234)));
    EXPECT_FALSE(alias.DetachWnd());
    ASSERT_TRUE(alias.AttachWnd(eigenes));
    EXPECT_TRUE(alias.AttachWnd(anderes)); // angehängt: darf umhängen
    EXPECT_EQ(static_cast<HWND>(alias), static_cast<HWND>(anderes));
    EXPECT_EQ(alias.GetWindowTextW(), KvStringW(L"Anderes"));
    EXPECT_TRUE(alias.DetachWnd());
    EXPECT_EQ(static_cast<HWND>(alias), nullptr);
    // Detaching clears the handle in the alias but leaves the window itself alive.
    EXPECT_TRUE(::IsWindow(anderes));

    // Kopie: angehängter Alias ohne Zuhörerlisten; das Original bleibt Besitzer.
    eigenes.SetAnsicht(true);
    eigenes.SetminFensterGroesse(50, 60);
    CFenster kopie(eigenes);
    EXPECT_TRUE(kopie.IsAttached());
    EXPECT_TRUE(kopie.IsAnsicht());
    EXPECT_TRUE(kopie == eigenes);
    SIZE min{};
    kopie.GetminFensterGroesse(&min);
    EXPECT_EQ(min.cx, 50);

    eigenes.DestroyWindow();
    anderes.DestroyWindow();
    EXPECT_EQ(static_cast<HWND>(eigenes), nullptr);
    EXPECT_FALSE(eigenes.IsAnsicht()); // zurückgesetzt mit dem Fenster
}

// Eine Kopie bekommt eigene Andock-Einträge: beide Objekte räumen ihre Einträge selbst weg.
TEST(Grundfenster, KopieHatEigeneAndockEintraege) {
    // Held by pointer so that the original can be deleted while the copy lives on.
    auto original = std::make_unique<CFenster>();
    AndockFenster* eintrag = original->GetDockManager()->Add();
    ASSERT_NE(eintrag, nullptr);
    eintrag->m_nSeite = 3;
    original->GetDockManager()->SetDockStatus(true);
    CFenster kopie(*original);
    ASSERT_EQ(kopie.GetDockManager()->GetAnzahlDocks(), 1u);
    _LISTPOS* pos = kopie.GetDockManager()->GetStartPosition();
    AndockFenster* kopiert = kopie.GetDockManager()->GetNextEintrag(pos);
    // A different address shows that the entry was duplicated, while the side 3 and the docking
    // status were taken over.
    EXPECT_NE(kopiert, eintrag);
    EXPECT_EQ(kopiert->m_nSeite, 3u);
    EXPECT_TRUE(kopie.GetDockManager()->IsDocking());
    original.reset();
    // If both objects shared the entry, this would read memory already released with the original.
    EXPECT_EQ(kopiert->m_nSeite, 3u);
}

TEST(Grundfenster, KlasseAnhaengenNurWennBekannt) {
    CFenster f;
    EXPECT_TRUE(f.AttachKlasse(TestKlasse()));
    EXPECT_FALSE(f.AttachKlasse(L"GibtEsNicht"));
    EXPECT_FALSE(f.AttachKlasse(nullptr));
    CFenster ohneKlasse;
    // Without a class attached beforehand CreateControl has nothing to create and fails.
    EXPECT_FALSE(ohneKlasse.CreateControl(WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));

    // Ein Steuerelement behält seine Systemprozedur und steht nach dem Anlegen in der Liste.
    CFenster eltern;
    ASSERT_TRUE(eltern.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CFenster knopf;
    ASSERT_TRUE(knopf.AttachKlasse(L"BUTTON"));
    // The WS_POPUP bit is passed on purpose: a window with a parent has it removed, as the style
    // check below shows. The menu argument carries the control ID 1001 for a child window.
    ASSERT_TRUE(knopf.CreateControl(WS_CHILD | WS_POPUP, KvRect(1, 2, 30, 20), eltern,
                                    reinterpret_cast<HMENU>(1001), L"OK"));
    EXPECT_FALSE(knopf.CreateControl(WS_CHILD, 0, 0, 1, 1, eltern, nullptr));
    EXPECT_EQ(KvXFindeWinObjekt(knopf), &knopf);
    EXPECT_EQ(knopf.GetId(), 1001u);
    EXPECT_EQ(knopf.GetWindowLongPtrW(GWL_STYLE) & WS_POPUP, 0);
    EXPECT_EQ(eltern.GetDlgItem(1001), static_cast<HWND>(knopf));
    eltern.DestroyWindow();
}

// Steuerelemente behalten ihre Systemprozedur und verlassen die Liste trotzdem mit ihrem Fenster,
// gleich ob es selbst zerstört wird oder mit dem Elternfenster; ein schon gelöschtes Objekt stört nicht.
TEST(Grundfenster, SteuerelementVerlaesstDieListeMitSeinemFenster) {
    struct Knopf : CFenster {
        int zerstoert = 0;
        void OnDestroy() override { ++zerstoert; }
    };
    // Eine Unterklasse von comctl32 darüber (bleibend oder wieder entfernt) darf die Abmeldung nicht kappen.
    enum class Weg { Selbst, MitEltern, ObjektVorher, UnterklasseDarueber, UnterklasseEntfernt };
    // The lambda captures nothing, so it converts to a SUBCLASSPROC; the counter arrives through
    // the reference data instead.
    const SUBCLASSPROC darueber = [](HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR zaehler) {
        ++*reinterpret_cast<int*>(zaehler);
        return ::DefSubclassProc(h, m, w, l);
    };
    for (Weg weg : {Weg::Selbst, Weg::MitEltern, Weg::ObjektVorher, Weg::UnterklasseDarueber,
                    Weg::UnterklasseEntfernt}) {
        SCOPED_TRACE(static_cast<int>(weg));
        // Compared relative to the count at the start, so objects registered elsewhere do not
        // disturb the test.
        const unsigned long long vorher = KvXGetAnzahlWinObjekte();
        CFenster eltern;
        ASSERT_TRUE(eltern.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
        auto knopf = std::make_unique<Knopf>();
        ASSERT_TRUE(knopf->AttachKlasse(L"BUTTON"));
        ASSERT_TRUE(knopf->CreateControl(WS_CHILD, 0, 0, 30, 20, eltern, reinterpret_cast<HMENU>(7), L"OK"));
        // The handle is copied because the object clears its own when the window dies, and in one
        // case the object itself is gone by then.
        HWND hwnd = *knopf;
        EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher + 2);
        int gesehen = 0;
        if (weg == Weg::UnterklasseDarueber || weg == Weg::UnterklasseEntfernt) {
            ASSERT_TRUE(::SetWindowSubclass(hwnd, darueber, 1, reinterpret_cast<DWORD_PTR>(&gesehen)));
            wchar_t text[8] = {};
            // Reading the text sends a message through the subclass chain. This proves that the
            // added procedure is active and that the button still answers with its system
            // procedure; 2 is the length of OK.
            EXPECT_EQ(::GetWindowTextW(hwnd, text, 8), 2);
            EXPECT_STREQ(text, L"OK");
            EXPECT_GT(gesehen, 0);
            if (weg == Weg::UnterklasseEntfernt) {
                ASSERT_TRUE(::RemoveWindowSubclass(hwnd, darueber, 1));
            }
        }
        // Here the object disappears before the parent window is destroyed, so the removal from
        // the list must not touch it any more.
        if (weg == Weg::ObjektVorher) knopf.reset();
        if (weg != Weg::MitEltern && weg != Weg::ObjektVorher)
            ::DestroyWindow(hwnd);
        else
            eltern.DestroyWindow();
        EXPECT_FALSE(::IsWindow(hwnd));
        EXPECT_EQ(KvXFindeWinObjekt(hwnd), nullptr);
        if (knopf) {
            EXPECT_EQ(static_cast<HWND>(*knopf), nullptr);
            // Exactly one call on each path: neither lost under the additional subclass nor
            // doubled when the parent takes the button along.
            EXPECT_EQ(knopf->zerstoert, 1);
        }
        // On the paths that destroyed just the button the parent still exists and would keep the
        // count one too high.
        eltern.DestroyWindow();
        EXPECT_EQ(KvXGetAnzahlWinObjekte(), vorher);
    }
}

TEST(Grundfenster, SchliessenZerstoertNurWennOnCloseZustimmt) {
    struct Bleibt : CFenster {
        long long OnClose() override { return 0; }
    };
    CFenster schliesst;
    Bleibt bleibt;
    ASSERT_TRUE(schliesst.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(bleibt.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Both handles are saved first, since an object whose window has been destroyed no longer
    // supplies one.
    HWND h1 = schliesst, h2 = bleibt;
    ::SendMessageW(h1, WM_CLOSE, 0, 0);
    ::SendMessageW(h2, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(h1));
    EXPECT_TRUE(::IsWindow(h2));
    bleibt.DestroyWindow();
}

TEST(Grundfenster, ArtmerkmaleGebenDenAltenWertZurueck) {
    CFenster f;
    struct Fall {
        const char* name;
        // Member function pointers let one loop check every pair of setter and getter.
        bool (CFenster::*setze)(bool);
        bool (CFenster::*lies)() const;
    };
    const Fall faelle[] = {
        {"Ansicht", &CFenster::SetAnsicht, &CFenster::IsAnsicht},
        {"Frame", &CFenster::SetFrame, &CFenster::IsFrame},
        {"MdiFrame", &CFenster::SetMdiFrame, &CFenster::IsMdiFrame},
        {"MdiClient", &CFenster::SetMdiClient, &CFenster::IsMdiClient},
        {"MdiChild", &CFenster::SetMdiChild, &CFenster::IsMdiChild},
        {"SeitenAnsicht", &CFenster::SetSeitenAnsicht, &CFenster::IsSeitenAnsicht},
        {"Splitter", &CFenster::SetSplitter, &CFenster::IsSplitter},
        {"Tab", &CFenster::SetTab, &CFenster::IsTab},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The setter returns the previous state: false on the first call, then true when the flag
        // is cleared again.
        EXPECT_FALSE((f.*fall.setze)(true));
        EXPECT_TRUE((f.*fall.lies)());
        EXPECT_TRUE((f.*fall.setze)(false));
        EXPECT_FALSE((f.*fall.lies)());
    }
    EXPECT_TRUE(f.GetTitelbarPaintInaktiv());
    f.SetSeitenAnsicht(true);
    // The call returns -1 and also clears the flag, so the getter afterwards reports false.
    EXPECT_EQ(f.SeitenAnsicht(), -1);
    EXPECT_FALSE(f.IsSeitenAnsicht());
}

TEST(Grundfenster, MaximaleGroesseGiltErstAb100) {
    struct Fall {
        long breite, hoehe;
        bool gilt;
    };
    // Both dimensions must reach 100. One value of 99 discards the pair as a whole, so 500 does
    // not apply on its own either.
    const Fall faelle[] = {
        {-1, -1, false}, {99, 500, false}, {500, 99, false}, {100, 100, true}, {800, 600, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        CFenster fenster;
        fenster.SetminFensterGroesse(30, 40);
        fenster.SetmaxFensterGroesse(f.breite, f.hoehe);
        MINMAXINFO mmi{};
        // Recognisable initial values: if the maximum does not apply, 1 and 2 must remain
        // untouched. The minimum is entered in every case.
        mmi.ptMaxTrackSize = {1, 2};
        EXPECT_EQ(fenster.OnGetMinMaxInfo(&mmi), 0);
        EXPECT_EQ(mmi.ptMinTrackSize.x, 30);
        EXPECT_EQ(mmi.ptMinTrackSize.y, 40);
        EXPECT_EQ(mmi.ptMaxTrackSize.x, f.gilt ? f.breite : 1);
        EXPECT_EQ(mmi.ptMaxTrackSize.y, f.gilt ? f.hoehe : 2);
    }
}

TEST(Grundfenster, UntermenuePositionOhneKuerzelzeichen) {
    CFenster f;
    HMENU menue = ::CreateMenu();
    ::AppendMenuW(menue, MF_STRING, 1, L"&Datei");
    ::AppendMenuW(menue, MF_STRING, 2, L"&Bearbeiten");
    ::AppendMenuW(menue, MF_STRING, 3, L"An&sicht");
    // The ampersand marking the shortcut key is ignored in the comparison, so Ansicht finds the
    // entry An&sicht at position 2. A text that does not occur yields 0, the same value as a hit
    // on the first entry.
    EXPECT_EQ(f.GetSubMenuPos(menue, L"Datei"), 0);
    EXPECT_EQ(f.GetSubMenuPos(menue, L"Ansicht"), 2);
    EXPECT_EQ(f.GetSubMenuPos(menue, L"Extras"), 0);
    ::DestroyMenu(menue);
}

class ZeitFenster : public CFenster {
public:
    unsigned long long zeitgeber = 0;
    long long OnTimer(unsigned long long id) override {
        zeitgeber = id;
        // Stops the timer at its first tick, so it fires once and leaves no further messages
        // behind.
        KillTimer(id);
        return 0;
    }
};

TEST(Grundfenster, ZeitgeberUndFreigabeAufDemEigenenFenster) {
    ZeitFenster f;
    ASSERT_TRUE(f.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    f.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_EQ(f.SetTimer(136, 1, nullptr), 136u);
    MSG msg;
    const DWORD ende = ::GetTickCount() + 5000;
    // Timer messages arrive just while messages are being fetched and dispatched. The loop ends
    // when OnTimer has stored the ID; the limit of 5000 ms is checked between two messages.
    while (!f.zeitgeber && ::GetTickCount() < ende && ::GetMessageW(&msg, nullptr, 0, 0))
        ::DispatchMessageW(&msg);
    EXPECT_EQ(f.zeitgeber, 136u);

    f.EnableWindow(FALSE);
    // Disabling must not hide the window: the two states are independent.
    EXPECT_TRUE(f.IsWindowVisible());
    EXPECT_FALSE(f.IsWindowEnabled());
    EXPECT_EQ(f.GetDlgCtrlID(), 0);
    f.DestroyWindow();
    EXPECT_EQ(f.GetDlgItem(1), nullptr);
}

TEST(Grundfenster, ElternUndRahmenobjekt) {
    CFenster oben, mitte, unten;
    ASSERT_TRUE(oben.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    // WS_POPUP is dropped because a parent is given, which makes this a real child window,
    // destroyed together with oben.
    ASSERT_TRUE(mitte.Create(TestKlasse(), 0, L"", WS_CHILD | WS_POPUP, 0, 0, 50, 50, oben, nullptr));
    ASSERT_TRUE(unten.Create(TestKlasse(), 0, L"", WS_CHILD, 0, 0, 10, 10, mitte, nullptr));
    EXPECT_EQ(mitte.GetWindowLongPtrW(GWL_STYLE) & WS_POPUP, 0);
    // Parents come back as objects, not as handles. GetFrameParent skips mitte and climbs to the
    // top-level window oben, which itself has neither a parent nor a frame.
    EXPECT_EQ(unten.GetParent(), &mitte);
    EXPECT_EQ(unten.GetFrameParent(), &oben);
    EXPECT_EQ(oben.GetFrameParent(), nullptr);
    EXPECT_EQ(oben.GetParent(), nullptr);
    oben.DestroyWindow();
    // Destroying oben takes the grandchild along, and its object must notice this and clear its
    // handle.
    EXPECT_EQ(static_cast<HWND>(unten), nullptr);
}

} // namespace

namespace {

// Passes everything on unchanged; together with the ID 7, its address identifies the subclass in
// the calls below.
LRESULT CALLBACK Unterklasse(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    return ::DefSubclassProc(hwnd, msg, wp, lp);
}

// GetWindowSubclass steht in keiner Importbibliothek und wird zur Laufzeit gesucht.
TEST(Grundfenster, UnterklassenDerCommonControls) {
    CFenster f;
    ASSERT_TRUE(f.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    unsigned long long daten = 0;
    // Before installation and after removal the query must fail; in between it returns the stored
    // reference value 4711.
    EXPECT_FALSE(CFenster::GetWindowSubclass(f, Unterklasse, 7, &daten));
    ASSERT_TRUE(CFenster::SetWindowSubclass(f, Unterklasse, 7, 4711));
    EXPECT_TRUE(CFenster::GetWindowSubclass(f, Unterklasse, 7, &daten));
    EXPECT_EQ(daten, 4711u);
    EXPECT_TRUE(CFenster::RemoveWindowSubclass(f, Unterklasse, 7));
    EXPECT_FALSE(CFenster::GetWindowSubclass(f, Unterklasse, 7, &daten));
    f.DestroyWindow();
}

} // namespace
