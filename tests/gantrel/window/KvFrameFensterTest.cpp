// Rahmenfenster an echten Fenstern unter Xvfb: Layout mit Panels, Andockstreifen und einer Ansicht
// (geprüft an den Fensterrechtecken), Seitenansicht, aktive Ansicht, Befehle, Kindfenster, Schließen,
// Andocken lösen und ein Rahmen, dessen Fenster zerstört und neu angelegt wird.
#include "gantrel/window/KvFrameFenster.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvStatusBar.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kvtest::farben;

// The frame is a WS_POPUP window without borders, so as long as it carries no menu these are also
// the client size from which the expected rectangles are worked out.
constexpr int BREITE = 600;
constexpr int HOEHE = 400;

// Registers both window classes once per process, since Windows refuses a second registration of
// the same name. Kind::Lege creates its windows from the second class, so this has to run before
// the first child is made; the fixture's SetUp sees to that.
const wchar_t* Klasse() {
    static bool registriert = false;
    if (!registriert) {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        KvXMDIFrameRegisterKlasse(nullptr, nullptr, 0, L"KvRahmenTest", nullptr, nullptr, nullptr, nullptr, 0,
                                  0, nullptr);
        KvXRegisterKlasse(nullptr, nullptr, 0, L"KvRahmenKind", nullptr, nullptr, nullptr, nullptr, 0, 0,
                          nullptr);
        registriert = true;
    }
    return L"KvRahmenTest";
}

// Lage eines Kindfensters im Client des Rahmens als x, y, Breite, Höhe.
KvRect Lage(HWND kind, HWND rahmen) {
    // GetWindowRect delivers screen coordinates. Mapping from the null window, with the rectangle
    // taken as two points, turns them into client coordinates of the frame.
    RECT r{};
    ::GetWindowRect(kind, &r);
    ::MapWindowPoints(nullptr, rahmen, reinterpret_cast<POINT*>(&r), 2);
    // From here on right and bottom hold width and height, not edges. The checks below that read
    // Lage(...).right or .bottom on their own rely on this.
    return KvRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Rectangles are compared as text so that a failed check prints all four numbers.
std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Ein Kindfenster, das sich in seiner Farbe malt und Befehle, Schließen und eine Probenachricht
// mitschreibt.
class Kind : public kvtest::FarbFenster<CFenster> {
public:
    explicit Kind(COLORREF f = Weiss, bool ansicht = false) : FarbFenster(f) { m_bAnsicht = ansicht; }
    // Answer given by OnClose: 0 refuses, 1 agrees.
    long long schliessen = 1;
    int gefragt = 0;
    // Das neue Kind kommt zuoberst in die z-Ordnung seiner Geschwister.
    bool Lege(HWND parent, unsigned long zusatz = 0) {
        // The child starts at 10 by 10 and gets its real place only from a layout. The z-order
        // step runs only if the creation succeeded.
        return Create(L"KvRahmenKind", 0, L"", WS_CHILD | WS_VISIBLE | zusatz, 0, 0, 10, 10, parent,
                      nullptr) &&
               Oben(m_hWnd);
    }
    static bool Oben(HWND hwnd) {
        return ::SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    long long OnClose() override {
        ++gefragt;
        return schliessen;
    }
    long long WndProc(unsigned int m, unsigned long long w, long long l) override {
        // The colour serves as the child's identity here: from the return value of a broadcast a
        // test can tell whose answer came through, provided the children have different colours.
        if (m == WM_APP + 3) return static_cast<long long>(farbe);
        return CFenster::WndProc(m, w, l);
    }
};

// Ein Panel wie Statusleiste oder Rebar: nimmt oben oder unten einen Streifen fester Höhe.
class Streifen : public Kind {
public:
    Streifen(COLORREF f, int h, bool u, bool status = false) : Kind(f), hoehe(h), unten(u) {
        m_bStatusBar = status;
    }
    int hoehe;
    bool unten;
    // Counts RecalcLayout only; CalcSize leaves it alone.
    int laeufe = 0;
    KvFrameFenster* rahmen = nullptr; // gesetzt: fragt während des Layouts noch einmal nach der Größe
    // Stays -1 until a nested OnSize has answered, so both 0 and 1 are recognisable as real
    // answers.
    long long antwortVerschachtelt = -1;

    // Works on the area still free: places itself at its edge, takes its height off r and hands
    // the smaller area back, so the next panel starts where this one ends.
    void* RecalcLayout(void* hdwp, RECT* r) override {
        ++laeufe;
        // This calls back into the frame while the frame is in the middle of its own layout. Only
        // a frame that turns the inner call away keeps this from recursing without end.
        if (rahmen) {
            SIZE s{BREITE, HOEHE};
            antwortVerschachtelt = rahmen->OnSize(0, &s);
        }
        // r->bottom is a height, so the lower edge is top plus bottom. With 350 pixels left from y
        // = 50, a 25 pixel bar at the bottom lands at 50 + 350 - 25 = 375.
        const int y = unten ? r->top + r->bottom - hoehe : r->top;
        // The returned handle replaces the one passed in and has to travel on to the caller,
        // because deferring a window may reallocate the position list.
        hdwp = DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, r->left, y, r->right, hoehe,
                              SWP_NOZORDER | SWP_NOACTIVATE);
        Nimm(r);
        return hdwp;
    }
    // Takes the same space off as RecalcLayout, but moves no window.
    void CalcSize(RECT* r) override { Nimm(r); }
    // A panel at the top pushes the start down and shortens the height; one at the bottom only
    // shortens the height. For 20 pixels at the top, {0, 0, 600, 400} becomes {0, 20, 600, 380}.
    void Nimm(RECT* r) const {
        if (!unten) r->top += hoehe;
        r->bottom -= hoehe;
    }
};

// Macht die geschützten Listen des Rahmens für die Prüfung sichtbar.
class PruefRahmen : public KvFrameFenster {
public:
    // Adds up two lists, so a window registered for both commands and notifications counts twice.
    unsigned long long Zuhoerer() const {
        return m_CommandListe.getAnzahlEintraege() + m_NotifyListe.getAnzahlEintraege();
    }
    // Sums the rows over all four bar fields, so a row left behind in one of them shows up
    // whichever code it was added under.
    long long Zeilen() {
        long long n = 0;
        for (int k = 0; k < 4; ++k)
            n += m_PanelBars[k].lines.GetAnzahlElemente();
        return n;
    }
    // Puts a row with one bar into the field chosen by code. Both are allocated here and never
    // deleted by the tests, which only hand them to the frame's lists. The thickness of 24 is read
    // again by the copy test.
    void LegeZeileAn(unsigned int code) {
        PBL* zeile = new PBL;
        zeile->thickness = 24;
        zeile->bars.AddElement(new PB);
        GetPanelBarFeld(code)->lines.AddElement(zeile);
    }
    // Unsichtbar, außer wo der Test Pixel liest: ein sichtbares oberstes Fenster zu verbergen oder zu
    // zerstören kostet unter Wine ohne Fenstermanager zwei Sekunden.
    bool Lege(int breite = BREITE, int hoehe = HOEHE, bool sichtbar = false) {
        return Create(Klasse(), 0, L"Rahmen", WS_POPUP | (sichtbar ? WS_VISIBLE : 0), 0, 0, breite, hoehe,
                      nullptr, nullptr);
    }
};

// Dockt wie DockeFensterAn, aber ohne Größenleisten-Objekt: nur der Eintrag mit ihrer Dicke.
void Docke(KvFrameFenster& rahmen, CFenster& fenster, unsigned int seite, long groesse, long leiste) {
    // The entry belongs to the frame's dock manager and is filled in place; the order of these
    // calls is the order in which the strips later take their space.
    AndockFenster* eintrag = rahmen.GetDockManager()->Add();
    eintrag->m_pFenster = &fenster;
    eintrag->m_pFrame = &rahmen;
    eintrag->m_nSeite = seite;
    // Sides up to 2 are vertical strips, so their size is a width and goes into right; the others
    // are horizontal and store a height in bottom. The size bar's thickness follows the same rule
    // in the second rectangle.
    if (seite <= 2) {
        eintrag->m_DockRect.right = groesse;
        eintrag->m_RahmenRect.right = leiste;
    } else {
        eintrag->m_DockRect.bottom = groesse;
        eintrag->m_RahmenRect.bottom = leiste;
    }
    // Both sides are marked as docking: the window as docked and the frame as having something
    // docked. The release test expects both marks to be gone afterwards.
    fenster.GetDockManager()->SetDockStatus(true);
    rahmen.GetDockManager()->SetDockStatus(true);
}

// Objects local to a test body are destroyed before TearDown runs, while the frame is a member and
// outlives them. Its window may therefore still exist when its child objects are already gone.
class KvFrameFensterTest : public ::testing::Test {
protected:
    void SetUp() override { Klasse(); }
    void TearDown() override {
        // Some tests close the frame themselves or never create its window, hence the check.
        if (rahmen.IsWindow()) rahmen.DestroyWindow();
    }
    PruefRahmen rahmen;
};

// Panels außen, dann die Andockstreifen in der Reihenfolge des Andockens; die Ansicht setzt, wer
// sie besitzt, in das Rechteck, das übrig bleibt.
TEST_F(KvFrameFensterTest, LayoutMitPanelsAndockstreifenUndAnsicht) {
    // Visible, because pixels are read back from the window further down.
    ASSERT_TRUE(rahmen.Lege(BREITE, HOEHE, true));
    Streifen innen(Gruen, 30, false), aussen(Blau, 20, false), fuss(RGB(128, 128, 128), 25, true, true);
    Kind rechts(RGB(255, 255, 0)), unten(RGB(0, 255, 255)), ansicht(Weiss, true);
    // The view is created last and so lies on top of its siblings.
    for (Kind* k : std::vector<Kind*>{&innen, &aussen, &fuss, &rechts, &unten, &ansicht})
        ASSERT_TRUE(k->Lege(rahmen));
    // Red is used by none of the child windows, so a red pixel can only be background of the
    // frame.
    rahmen.SetBkColorDocking(Rot);
    EXPECT_TRUE(rahmen.AddPanel(&innen));
    EXPECT_TRUE(rahmen.AddPanel(&fuss));
    // Added last but put in front, so the panels run in the order aussen, innen, fuss. The first
    // two take 20 and 30 pixels from the top and the third 25 from the bottom, leaving {0, 50,
    // 600, 325}.
    EXPECT_TRUE(rahmen.AddPanelFirst(&aussen));
    EXPECT_FALSE(rahmen.AddPanel(nullptr));
    // fuss is the only panel built with the status flag. The addresses are compared as void
    // pointers because Streifen is no KvStatusBar.
    EXPECT_EQ(static_cast<void*>(rahmen.GetStatusBar()), static_cast<void*>(&fuss));
    // The right strip is docked first and gets the full height of 325. The bottom strip then finds
    // only the width that is left: 600 - 150 - 5 = 445.
    Docke(rahmen, rechts, 2, 150, 5);
    Docke(rahmen, unten, 4, 60, 5);

    RECT rest{};
    // rest receives the area left over as position and size, which is also how MoveWindow reads it
    // in the next step.
    EXPECT_EQ(rahmen.RecalcLayout(nullptr, &rest), nullptr);
    ansicht.MoveWindow(&rest, TRUE);
    struct Fall {
        const char* name;
        HWND fenster;
        KvRect lage;
    };
    // The bottom strip starts at 50 + 325 - 60 = 315. Above it lie the 5 pixels of its size bar,
    // so the view keeps a height of 325 - 60 - 5 = 260.
    const Fall faelle[] = {
        {"äußeres Panel", aussen, {0, 0, 600, 20}},     {"inneres Panel", innen, {0, 20, 600, 30}},
        {"Statusleiste", fuss, {0, 375, 600, 25}},      {"rechter Streifen", rechts, {450, 50, 150, 325}},
        {"unterer Streifen", unten, {0, 315, 445, 60}}, {"Ansicht", ansicht, {0, 50, 445, 260}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Text(Lage(f.fenster, rahmen)), Text(f.lage));
    }
    // Je Streifen ein Pixel mehr als im Layout.
    EXPECT_EQ(Text(rahmen.GetClientRect()), Text(KvRect(0, 50, 444, 259)));
    AndockFenster info;
    // The layout writes the place of the size bar back into the entry: 600 - 150 - 5 = 445,
    // directly left of the strip and as tall as it.
    ASSERT_TRUE(rahmen.GetAndockInfo(&rechts, &info));
    EXPECT_EQ(Text(info.m_RahmenRect), Text(KvRect(445, 50, 5, 325)));

    // Bildschirmfoto: Rot ist der Hintergrund des Rahmens, der zwischen Streifen und Ansicht frei bleibt.
    rahmen.RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW, nullptr, nullptr);
    kvtest::Leinwand bild(BREITE, HOEHE);
    HDC dc = ::GetDC(rahmen);
    ::BitBlt(bild.Dc(), 0, 0, BREITE, HOEHE, dc, 0, 0, SRCCOPY);
    ::ReleaseDC(rahmen, dc);
    // The picture is saved before the pixel checks, so it is there to look at even if one of them
    // fails.
    kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"KvFrameFenster-Layout.png"));
    EXPECT_EQ(bild.Pixel(5, 5), Blau);
    // x = 447 lies in the gap from 445 to 449, which no window covers.
    EXPECT_EQ(bild.Pixel(447, 100), Rot) << "Platz der Größenleiste";
    EXPECT_EQ(bild.Pixel(500, 100), RGB(255, 255, 0));

    // Größer gezogen: Panels und Streifen folgen, die Streifen behalten ihre Breite und Höhe.
    rahmen.SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    // No layout is requested here; the size change alone has to trigger it. At 800 by 500 the
    // right strip begins at 800 - 150 = 650 and is 500 - 50 - 25 = 425 high.
    EXPECT_EQ(Text(Lage(fuss, rahmen)), Text(KvRect(0, 475, 800, 25)));
    EXPECT_EQ(Text(Lage(rechts, rahmen)), Text(KvRect(650, 50, 150, 425)));
    EXPECT_EQ(Text(Lage(unten, rahmen)), Text(KvRect(0, 415, 645, 60)));
}

// Ein Streifen lässt der Mitte mindestens 60 Pixel Breite und bleibt danach so schmal.
TEST_F(KvFrameFensterTest, AndockstreifenGibtDerMitteNach) {
    ASSERT_TRUE(rahmen.Lege(500, 300));
    Kind rechts;
    ASSERT_TRUE(rechts.Lege(rahmen));
    // The strip asks for 650 pixels, more than the frame is wide, so the first layout already has
    // to cut it.
    Docke(rahmen, rechts, 2, 650, 5);
    struct Fall {
        int breite;
        int streifen;
    };
    // 500 - 60 - 5 = 435 remain for the strip. At 40 the same sum is negative and the width
    // becomes 0. Back at 500 it stays 0, because the cut value replaces the one originally asked
    // for. The order of the cases therefore matters.
    const Fall faelle[] = {{500, 435}, {40, 0}, {500, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.breite);
        rahmen.SetWindowPos(nullptr, 0, 0, f.breite, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        // The first case sets the size the frame already has, which sends no WM_SIZE, so the
        // layout is requested explicitly.
        rahmen.RecalcLayoutSize(nullptr);
        AndockFenster info;
        ASSERT_TRUE(rahmen.GetAndockInfo(&rechts, &info));
        EXPECT_EQ(info.m_DockRect.right, f.streifen);
        if (f.streifen) {
            EXPECT_EQ(Lage(rechts, rahmen).right, f.streifen);
        }
    }
    EXPECT_FALSE(rahmen.SetAndockGroesse(nullptr, 10));
    Kind fremd;
    // A window that is not docked is no error: the call returns true and changes nothing. Only a
    // null pointer gives false.
    EXPECT_TRUE(rahmen.SetAndockGroesse(&fremd, 10));
    EXPECT_TRUE(rahmen.SetAndockGroesse(&rechts, 200));
    // The new width takes effect at once, without a separate layout call.
    EXPECT_EQ(Lage(rechts, rahmen).right, 200);
    AndockFenster unberuehrt;
    // The 9 is a marker: if it is still there after the call, the structure was not written to.
    unberuehrt.m_nSeite = 9;
    EXPECT_TRUE(rahmen.GetAndockInfo(&fremd, &unberuehrt));
    EXPECT_EQ(unberuehrt.m_nSeite, 9u);
    EXPECT_FALSE(rahmen.GetAndockInfo(&rechts, nullptr));
}

// Die drei Wege, ein Fenster vom Rahmen zu lösen, und das Zerstören eines angedockten Fensters.
TEST_F(KvFrameFensterTest, AngedocktesFensterLoesen) {
    ASSERT_TRUE(rahmen.Lege());
    enum Weg { Ab, Entferne, Zerstoere, EigenesZerstoeren };
    // Each way starts with a fresh window docked on side 1 and has to end in the same state, which
    // is checked once after the switch.
    for (Weg weg : {Ab, Entferne, Zerstoere, EigenesZerstoeren}) {
        SCOPED_TRACE(weg);
        Kind fenster;
        ASSERT_TRUE(fenster.Lege(rahmen));
        // The handle is kept separately because the object may no longer hold it once its window
        // is destroyed.
        HWND hwnd = fenster;
        Docke(rahmen, fenster, 1, 100, 5);
        ASSERT_EQ(rahmen.GetAnzahlDockFenster(), 1);
        switch (weg) {
        case Ab:
            EXPECT_TRUE(rahmen.DockeFensterAb(&fenster));
            // Undocking turns the child into an independent window without a parent, at 300 by 400
            // instead of the 100 pixel strip.
            EXPECT_EQ(::GetParent(hwnd), nullptr);
            EXPECT_TRUE(::IsWindowVisible(hwnd));
            EXPECT_EQ(Text(fenster.GetWindowRect()), Text(KvRect(0, 0, 300, 400)));
            break;
        case Entferne:
            EXPECT_TRUE(rahmen.EntferneDockFenster(&fenster));
            // Here the window remains a child of the frame; only the docking ends.
            EXPECT_EQ(::GetParent(hwnd), static_cast<HWND>(rahmen));
            EXPECT_FALSE(::IsWindowVisible(hwnd));
            break;
        case Zerstoere:
            EXPECT_TRUE(rahmen.DestroyDockFenster(&fenster));
            EXPECT_FALSE(::IsWindow(hwnd));
            break;
        case EigenesZerstoeren:
            // The frame is not told directly; the dock entry has to disappear just because the
            // window goes.
            fenster.DestroyWindow();
            break;
        }
        EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 0);
        EXPECT_FALSE(rahmen.GetDockManager()->IsDocking());
        EXPECT_FALSE(fenster.GetDockManager()->IsDocking());
        EXPECT_FALSE(rahmen.EntferneDockFenster(&fenster)) << "nicht mehr angedockt";
        // An undocked window is no longer a child, so destroying the frame would not take it
        // along.
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    }
    EXPECT_FALSE(rahmen.DockeFensterAb(nullptr));
}

// Die Werkzeugleiste der Vorschau mittig oben, die Statusleiste unten, dazwischen die Vorschau;
// Befehle gehen nur während der Vorschau an die aktive Ansicht.
TEST_F(KvFrameFensterTest, SeitenAnsichtLegtVorschauUndLeisteSelbstHin) {
    ASSERT_TRUE(rahmen.Lege());
    Kind vorschau(Weiss, true), andere(Gruen);
    ASSERT_TRUE(andere.Lege(rahmen));
    ASSERT_TRUE(vorschau.Lege(rahmen));
    KvStatusBar status;
    // The status bar control chooses its own height, so the test measures it later instead of
    // assuming a number.
    ASSERT_TRUE(status.AttachWnd(::CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0,
                                                   0, rahmen, nullptr, nullptr, nullptr)));
    // The toolbar is never handed to the frame, which knows it only as a child window with id
    // 65502. CCS_NOPARENTALIGN and CCS_NORESIZE stop the control from placing itself, so the
    // position checked below comes from the frame.
    HWND leiste = ::CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                                    WS_CHILD | WS_VISIBLE | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE |
                                        TBSTYLE_LIST,
                                    0, 0, 0, 0, rahmen, reinterpret_cast<HMENU>(65502), nullptr, nullptr);
    ASSERT_TRUE(leiste);
    ::SendMessageW(leiste, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    auto knopf = [](int id, const wchar_t* text) {
        TBBUTTON b{};
        b.iBitmap = I_IMAGENONE;
        b.idCommand = id;
        b.fsState = TBSTATE_ENABLED;
        b.fsStyle = BTNS_AUTOSIZE | BTNS_SHOWTEXT;
        b.iString = reinterpret_cast<INT_PTR>(text);
        return b;
    };
    TBBUTTON knoepfe[2] = {knopf(100, L"Drucken"), knopf(103, L"beenden")};
    ::SendMessageW(leiste, TB_ADDBUTTONSW, 2, reinterpret_cast<LPARAM>(knoepfe));
    ASSERT_TRUE(rahmen.AddPanel(&status));

    rahmen.SetSeitenAnsicht(true);
    rahmen.SetAktiveAnsicht(&vorschau);
    rahmen.RecalcLayoutSize(nullptr);
    // The button sizes depend on the font, so the expected rectangle is built from what the
    // toolbar itself reports as its ideal size.
    SIZE ideal{};
    ::SendMessageW(leiste, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
    ASSERT_GT(ideal.cx, 0);
    const int s = Lage(status, rahmen).bottom;
    ASSERT_GT(s, 0);
    // Centred with whole-number division: an ideal width of 121 would give x = 300 - 60 = 240.
    EXPECT_EQ(Text(Lage(leiste, rahmen)), Text(KvRect(BREITE / 2 - ideal.cx / 2, 0, ideal.cx, ideal.cy)));
    EXPECT_EQ(Text(Lage(status, rahmen)), Text(KvRect(0, HOEHE - s, BREITE, s)));
    // The preview starts at y = 32 and ends 10 pixels above the status bar. With a status bar of
    // 20 pixels its height would be 400 - 20 - 10 - 32 = 338.
    EXPECT_EQ(Text(Lage(vorschau, rahmen)), Text(KvRect(0, 32, BREITE, HOEHE - s - 10 - 32)));
    // In der Vorschau legt der Rahmen nichts um die Ansicht: GetClientRect ist der ganze Client.
    EXPECT_EQ(Text(rahmen.GetClientRect()), Text(KvRect(0, 0, BREITE, HOEHE)));

    rahmen.SendMessageW(WM_COMMAND, 100, 0);
    EXPECT_EQ(vorschau.befehle, std::vector<int>{100});
    EXPECT_TRUE(andere.befehle.empty());
    rahmen.SetSeitenAnsicht(false);
    rahmen.SendMessageW(WM_COMMAND, 101, 0);
    // The list still holds only the 100 from before, so command 101 did not arrive.
    EXPECT_EQ(vorschau.befehle, std::vector<int>{100}) << "außerhalb der Vorschau nichts";
}

TEST_F(KvFrameFensterTest, AktiveAnsichtIstNieEinGeloeschtesObjekt) {
    ASSERT_TRUE(rahmen.Lege());
    Kind erste(Weiss, true), zweite(Weiss, true);
    ASSERT_TRUE(erste.Lege(rahmen));
    ASSERT_TRUE(zweite.Lege(rahmen));
    // Ohne gesetzte Ansicht: das oberste Kind, wenn es eine Ansicht ist.
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), &zweite);
    // The return value is the view active until now, even if it was only found through the z-order
    // and never set.
    EXPECT_EQ(rahmen.SetAktiveAnsicht(&erste), &zweite);
    EXPECT_EQ(rahmen.GetLetzteAnsicht(), &zweite);
    EXPECT_EQ(rahmen.SetAktiveAnsicht(&erste), &erste);
    EXPECT_EQ(rahmen.GetLetzteAnsicht(), &zweite) << "dieselbe Ansicht ändert die vorige nicht";
    EXPECT_EQ(rahmen.SetAktiveAnsicht(nullptr), &erste);

    // Das Fenster der aktiven Ansicht geht: die Ansicht zuoberst, auch unter Enkeln.
    Kind enkel(Weiss, true);
    // enkel lies inside zweite, the topmost child of the frame, and wins over its own parent in
    // the search.
    ASSERT_TRUE(enkel.Lege(zweite));
    erste.DestroyWindow();
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), &enkel);

    struct Fall {
        const char* name;
        bool mitObjekt;
        bool ansicht;
    };
    const Fall faelle[] = {{"oberstes Kind ist keine Ansicht", true, false},
                           {"oberstes Kind ohne Objekt", false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Held by a pointer so that the object can be deleted in the middle of the case while the
        // frame still has it set as active view.
        auto weg = std::make_unique<Kind>(Weiss, true);
        ASSERT_TRUE(weg->Lege(rahmen));
        rahmen.SetAktiveAnsicht(weg.get());
        Kind oben(Weiss, f.ansicht);
        HWND ohneObjekt = nullptr;
        if (f.mitObjekt)
            ASSERT_TRUE(oben.Lege(rahmen));
        else
            ASSERT_TRUE(Kind::Oben(ohneObjekt = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5,
                                                                  rahmen, nullptr, nullptr, nullptr)));
        weg.reset();
        // Only the topmost child counts. The frame does not go on to zweite, although that is a
        // view lying further down.
        EXPECT_EQ(rahmen.GetAktiveAnsicht(), nullptr);
        if (ohneObjekt) ::DestroyWindow(ohneObjekt);
    }
}

TEST_F(KvFrameFensterTest, KindfensterNachrichtenUndSchliessen) {
    ASSERT_TRUE(rahmen.Lege());
    HWND ohneObjekt =
        ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, rahmen, nullptr, nullptr, nullptr);
    ASSERT_TRUE(ohneObjekt);
    // -1 is the answer when no child with an object could be asked; the plain STATIC window is
    // neither asked nor counted.
    EXPECT_EQ(rahmen.SendMessagestoChilds(WM_APP + 3, 0, 0), -1);
    EXPECT_EQ(rahmen.GetAnzahlChilds(), 0);

    // The names refer to the order of asking, which is the reverse of creation: zuerst is created
    // last and lies on top.
    Kind spaeter(RGB(1, 0, 0)), ansicht(RGB(2, 0, 0), true), zuerst(RGB(3, 0, 0));
    ASSERT_TRUE(spaeter.Lege(rahmen));
    ASSERT_TRUE(ansicht.Lege(rahmen));
    ASSERT_TRUE(zuerst.Lege(rahmen));
    EXPECT_EQ(rahmen.GetAnzahlChilds(), 3);
    // Die Reihenfolge ist die z-Ordnung: das zuletzt angelegte Kind zuerst.
    EXPECT_EQ(rahmen.SendMessagestoChilds(WM_APP + 3, 0, 0), static_cast<long long>(RGB(1, 0, 0)));
    // Only the child marked as a view is asked, so its colour comes back.
    EXPECT_EQ(rahmen.SendMessagestoAnsichten(WM_APP + 3, 0, 0), static_cast<long long>(RGB(2, 0, 0)));

    // A single 0 ends the round and keeps the frame open.
    zuerst.schliessen = 0;
    rahmen.SendMessageW(WM_CLOSE, 0, 0);
    EXPECT_TRUE(rahmen.IsWindow()) << "ein Kind will nicht schließen";
    EXPECT_EQ(zuerst.gefragt, 1);
    EXPECT_EQ(spaeter.gefragt + ansicht.gefragt, 0) << "die übrigen werden nicht gefragt";
    zuerst.schliessen = 1;
    rahmen.SendMessageW(WM_CLOSE, 0, 0);
    // Now that everyone agrees the frame is destroyed, and its child windows go with it, including
    // the one without an object.
    EXPECT_FALSE(::IsWindow(ohneObjekt));
    EXPECT_EQ(spaeter.gefragt, 1);
}

TEST_F(KvFrameFensterTest, GroessenaenderungVerschachteltUndMinimiert) {
    ASSERT_TRUE(rahmen.Lege());
    Streifen panel(Blau, 20, false);
    ASSERT_TRUE(panel.Lege(rahmen));
    rahmen.AddPanel(&panel);
    // Adding the panel may already have run a layout, so the later checks count from here.
    const int vorher = panel.laeufe;
    SIZE s{BREITE, HOEHE};
    EXPECT_EQ(rahmen.OnSize(SIZE_MINIMIZED, &s), 0);
    EXPECT_EQ(panel.laeufe, vorher) << "minimiert kein Layout";

    panel.rahmen = &rahmen;
    EXPECT_EQ(rahmen.OnSize(SIZE_RESTORED, &s), 0);
    // 1 tells the inner caller that a layout is already running, while the outer call returns 0 as
    // usual.
    EXPECT_EQ(panel.antwortVerschachtelt, 1);
    EXPECT_EQ(panel.laeufe, vorher + 1) << "der verschachtelte Aufruf legt nichts an";
    // The mark for a running layout has to be cleared at the end, or later size changes would be
    // turned away too.
    EXPECT_FALSE(rahmen.IsRecalcing());
}

// Ein Rahmen, dessen Fenster zerstört wird, behält keine Zuhörer, Panels, Andock- oder Leistensätze;
// sein Objekt lässt sich danach mit einem neuen Fenster wieder verwenden.
TEST_F(KvFrameFensterTest, NachDemZerstoerenBleibtNichtsStehen) {
    ASSERT_TRUE(rahmen.Lege());
    auto ansicht = std::make_unique<Kind>(Weiss, true);
    Kind angedockt;
    Streifen panel(Blau, 20, false);
    ASSERT_TRUE(ansicht->Lege(rahmen));
    ASSERT_TRUE(angedockt.Lege(rahmen));
    ASSERT_TRUE(panel.Lege(rahmen));
    // The view is entered in both lists, which makes the 2 expected from Zuhoerer below.
    rahmen.KvXCommandMessage(ansicht.get());
    rahmen.KvXNotifyMessage(ansicht.get());
    rahmen.AddPanel(&panel);
    Docke(rahmen, angedockt, 2, 100, 5);
    rahmen.LegeZeileAn(7);
    rahmen.LegeZeileAn(6);
    rahmen.SetAktiveAnsicht(ansicht.get());
    ASSERT_EQ(rahmen.Zuhoerer(), 2u);

    // The window goes first and the view object after it. An entry that survived this step would
    // point to a deleted object.
    rahmen.DestroyWindow();
    ansicht.reset();
    EXPECT_EQ(rahmen.Zuhoerer(), 0u);
    EXPECT_EQ(rahmen.GetAnzahlDockFenster(), 0);
    EXPECT_EQ(rahmen.GetPanelListe()->getAnzahlEintraege(), 0u);
    EXPECT_EQ(rahmen.Zeilen(), 0);

    ASSERT_TRUE(rahmen.Lege());
    EXPECT_TRUE(rahmen.IsFrame());
    // The view set before the destruction must not come back with the new window.
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), nullptr);
    Kind neu(Weiss, true);
    ASSERT_TRUE(neu.Lege(rahmen));
    // No preview is active here, so the command reaches neu through the listener list and not as
    // the active view.
    rahmen.KvXCommandMessage(&neu);
    rahmen.SendMessageW(WM_COMMAND, 42, 0);
    EXPECT_EQ(neu.befehle, std::vector<int>{42});
}

TEST_F(KvFrameFensterTest, KopieBekommtEigeneLeistensaetze) {
    auto kopie = std::make_unique<PruefRahmen>();
    rahmen.LegeZeileAn(8);
    // The target already has a row in another field. Assignment has to drop it, so the count
    // afterwards is 1 and not 2.
    kopie->LegeZeileAn(5);
    *kopie = rahmen;
    EXPECT_EQ(kopie->Zeilen(), 1);
    // The rows are held by pointer, so copying the pointers alone would let two frames share one
    // row.
    EXPECT_NE(kopie->GetPanelBarFeld(8)->lines[0], rahmen.GetPanelBarFeld(8)->lines[0]);
    PruefRahmen zweite(rahmen);
    EXPECT_EQ(zweite.Zeilen(), 1);
    // Deleting the copy must not touch the original's row; its thickness is read afterwards to
    // show that.
    kopie.reset();
    EXPECT_EQ(rahmen.GetPanelBarFeld(8)->lines[0]->thickness, 24) << "die Zeile des Originals lebt";
}

TEST_F(KvFrameFensterTest, MenueUndTrefferzonen) {
    HMENU menue = ::CreateMenu();
    ::AppendMenuW(menue, MF_STRING, 1, L"Datei");
    ::AppendMenuW(menue, MF_STRING, 2, L"Hilfe");
    ASSERT_TRUE(rahmen.Create(Klasse(), 0, L"Rahmen", WS_POPUP, KvRect(0, 0, BREITE, HOEHE), nullptr, menue));
    // A second Create on an object that already has a window is refused.
    EXPECT_FALSE(rahmen.Create(Klasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(rahmen.GetStandardMenu(), menue);
    // The menu has two entries, so 3 is not accepted and the value stays 0.
    rahmen.SetFensterMenuPos(3);
    EXPECT_EQ(rahmen.GetFensterMenuPos(), 0);
    rahmen.SetFensterMenuPos(2);
    EXPECT_EQ(rahmen.GetFensterMenuPos(), 2);
    HMENU zweites = ::CreateMenu();
    // Replacing a window's menu does not destroy the old one, so the test destroys it itself.
    EXPECT_EQ(rahmen.SetMenu(zweites), 1);
    EXPECT_EQ(rahmen.GetStandardMenu(), zweites);
    ::DestroyMenu(menue);

    // Without a menu the client area is the full 400 pixels high again, which the points below
    // rely on.
    rahmen.SetMenu(nullptr);
    ::DestroyMenu(zweites);
    Streifen oben(Blau, 50, false), unten(Gruen, 25, true);
    ASSERT_TRUE(oben.Lege(rahmen));
    ASSERT_TRUE(unten.Lege(rahmen));
    rahmen.AddPanel(&oben);
    rahmen.AddPanel(&unten);
    // HitTest takes screen coordinates, while the cases are written relative to the frame's client
    // area.
    POINT ursprung{0, 0};
    ::ClientToScreen(rahmen, &ursprung);
    struct Fall {
        const char* name;
        int x, y;
        unsigned long zone;
    };
    // The panels leave the area from y = 50 to 375. So y = 10 lies above it and y = 390 below it,
    // while x = 700 is outside the 600 pixel wide frame and gives 0 just like a point within the
    // area.
    const Fall faelle[] = {{"über der Fläche", 300, 10, 1},
                           {"unter der Fläche", 300, 390, 2},
                           {"in der Fläche", 300, 200, 0},
                           {"außerhalb des Fensters", 700, 10, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(rahmen.HitTest(KvPoint(ursprung.x + f.x, ursprung.y + f.y)), f.zone);
    }
}

} // namespace
