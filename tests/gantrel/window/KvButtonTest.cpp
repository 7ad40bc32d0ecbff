// Knöpfe am echten System-Knopf: Anlegen, Zustände, Bilder, Meldungen an das Elternfenster und der
// Hover-Effekt mit der echten Maus.
// KV_TEST_FOKUS_FAELLE: KvButtonHover.* die Maus gehört dem Test allein.
#include "gantrel/window/KvButton.h"

#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace {

// Creates real system buttons in a parent window that records their notifications, and reads the
// results back through the wrapper and the Windows API. The first tests need no mouse: they cover
// creation, state, images and what copying a wrapper means. The hover tests move the real cursor
// and keep messages flowing until the hover flag changes or time runs out. They share the one
// system cursor, so it is parked away from the buttons before a test step and again at the end.
class KvButtonTest : public kvtest::MitEltern {};

using kvtest::ElternFenster;

TEST_F(KvButtonTest, AnlegenNurEinmalUndNurAlsKind) {
    KvButton knopf;
    // WS_POPUP is passed on purpose: the checks below expect Create to drop it and set WS_CHILD
    // instead.
    ASSERT_EQ(
        knopf.Create(L"OK", BS_PUSHBUTTON | WS_VISIBLE | WS_POPUP, 0, KvRect(10, 20, 80, 24), eltern, 101),
        1);
    HWND hwnd = knopf;
    // A second Create on the same object must fail and leave window, text and id of the first
    // untouched.
    EXPECT_EQ(knopf.Create(L"Noch einer", BS_PUSHBUTTON, 0, 0, 0, 10, 10, eltern, 102), 0);
    EXPECT_EQ(static_cast<HWND>(knopf), hwnd);
    EXPECT_EQ(knopf.GetWindowTextW(), KvStringW(L"OK"));
    EXPECT_EQ(knopf.GetId(), 101u);
    const long long stil = knopf.GetWindowLongPtrW(GWL_STYLE);
    EXPECT_TRUE(stil & WS_CHILD);
    EXPECT_FALSE(stil & WS_POPUP);
    EXPECT_EQ(KvXFindeWinObjekt(hwnd), &knopf);
    // The window rectangle is in screen coordinates and is mapped back as two points. The last two
    // values given to Create are width and height: x 10 and width 80 put the right edge at 90.
    KvRect platz = knopf.GetWindowRect();
    ::MapWindowPoints(nullptr, eltern, reinterpret_cast<POINT*>(&platz), 2);
    EXPECT_EQ(platz.left, 10);
    EXPECT_EQ(platz.top, 20);
    EXPECT_EQ(platz.Breite(), 80);
    // Die Hover-Unterklasse trägt die Kennung des Knopfs.
    unsigned long long daten = 0;
    EXPECT_TRUE(CFenster::GetWindowSubclass(hwnd, KvButton::SC_Proc, KvButton::HoverKennung, &daten));
    EXPECT_EQ(daten, 101u);
}

TEST_F(KvButtonTest, KontrollkaestchenKlickUndMeldung) {
    KvButton kaestchen;
    ASSERT_TRUE(kaestchen.Create(L"Rückspiel", BS_AUTOCHECKBOX | WS_VISIBLE, 0, 10, 10, 120, 20, eltern, 7));
    EXPECT_EQ(kaestchen.GetCheck(), BST_UNCHECKED);
    // An automatic check box toggles itself on a click, so no SetCheck is needed before reading
    // the new state.
    kaestchen.ButtonClick();
    EXPECT_EQ(kaestchen.GetCheck(), BST_CHECKED);
    EXPECT_EQ(eltern.Anzahl(WM_COMMAND, BN_CLICKED), 1);
    EXPECT_EQ(eltern.meldungen.back().id, 7u);
    EXPECT_EQ(eltern.meldungen.back().von, static_cast<HWND>(kaestchen));
    kaestchen.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(kaestchen.GetCheck(), BST_UNCHECKED);
    kaestchen.SetState(TRUE);
    // Masked, because GetState can carry other bits, such as the check mark, beside the pushed
    // one.
    EXPECT_TRUE(kaestchen.GetState() & BST_PUSHED);
    kaestchen.SetState(FALSE);
    EXPECT_FALSE(kaestchen.GetState() & BST_PUSHED);
    // Aus dem Kontrollkästchen wird ein Druckknopf.
    kaestchen.SetButtonStyle(BS_PUSHBUTTON, TRUE);
    // The type is a number in the low style bits, not a single flag, so the whole type field is
    // compared.
    EXPECT_EQ(kaestchen.GetWindowLongPtrW(GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(KvButtonTest, BilderRaenderUndGroesse) {
    KvButton knopf;
    ASSERT_TRUE(knopf.Create(L"Bild", BS_PUSHBUTTON | BS_BITMAP | WS_VISIBLE, 0, 10, 10, 100, 40, eltern, 1));
    HBITMAP bild = ::CreateBitmap(16, 16, 1, 32, nullptr);
    // Setting an image returns the previous one, and the new button has none.
    EXPECT_EQ(knopf.SetBitmap(bild), nullptr);
    EXPECT_EQ(knopf.GetBitmap(), bild);
    // A shared system icon, which is why it is not destroyed at the end, unlike the bitmap and the
    // image list.
    HICON symbol = ::LoadIconW(nullptr, IDI_INFORMATION);
    knopf.SetIcon(symbol);
    EXPECT_EQ(knopf.GetIcon(), symbol);

    EXPECT_TRUE(knopf.SetTextMargin(3, 4, 5, 6));
    RECT rand{};
    EXPECT_TRUE(knopf.GetTextMargin(&rand));
    EXPECT_EQ(rand.left, 3);
    EXPECT_EQ(rand.bottom, 6);
    SIZE groesse{};
    EXPECT_TRUE(knopf.GetIdealSize(&groesse));
    EXPECT_GT(groesse.cx, 0);

    HIMAGELIST liste = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    KvButton_ImageList beschreibung;
    EXPECT_EQ(beschreibung.GetImageList().himl, nullptr);
    beschreibung.Attach(liste, RECT{1, 2, 3, 4}, BUTTON_IMAGELIST_ALIGN_RIGHT);
    // The button is given the copy, so handle, margins and alignment must all have survived the
    // copying to be read back below.
    KvButton_ImageList kopie(beschreibung);
    EXPECT_TRUE(knopf.SetImageList(kopie));
    BUTTON_IMAGELIST gelesen = knopf.GetImageList();
    EXPECT_EQ(gelesen.himl, liste);
    EXPECT_EQ(gelesen.margin.top, 2);
    EXPECT_EQ(gelesen.uAlign, static_cast<UINT>(BUTTON_IMAGELIST_ALIGN_RIGHT));
    KvButton_ImageList zugewiesen;
    zugewiesen = gelesen;
    // The third value of RECT{1, 2, 3, 4}, after its way through the copy, the button and the
    // assignment.
    EXPECT_EQ(zugewiesen.GetImageList().margin.right, 3);

    // The button goes first, as it still refers to the image list and the bitmap.
    knopf.DestroyWindow();
    ::ImageList_Destroy(liste);
    ::DeleteObject(bild);
}

// Die Kopie ist ein Alias ohne Hover-Merkmal; eine Zuweisung auf ein eigenes Fenster ändert nichts.
TEST_F(KvButtonTest, KopieUndZuweisung) {
    KvButton knopf, anderer;
    ASSERT_TRUE(knopf.Create(L"A", BS_PUSHBUTTON, 0, 0, 0, 10, 10, eltern, 1));
    ASSERT_TRUE(anderer.Create(L"B", BS_PUSHBUTTON, 0, 0, 0, 10, 10, eltern, 2));
    KvButton kopie(knopf);
    EXPECT_TRUE(kopie.IsAttached());
    EXPECT_EQ(static_cast<HWND>(kopie), static_cast<HWND>(knopf));
    EXPECT_FALSE(kopie.IsHover());
    // Remembered before the assignment, to show that the object did not switch to the other
    // window.
    const HWND eigenes = anderer;
    anderer = knopf;
    EXPECT_EQ(static_cast<HWND>(anderer), eigenes); // bleibt beim eigenen Fenster
    EXPECT_FALSE(anderer.IsAttached());
    KvButton alias;
    // Unlike anderer, this object has no window of its own, so the assignment makes it refer to
    // the other button's window.
    alias = knopf;
    EXPECT_EQ(static_cast<HWND>(alias), static_cast<HWND>(knopf));
}

// ---------------------------------------------------------------------------------------------
// Hover-Effekt mit der echten Maus

class ZaehlKnopf : public KvButton {
public:
    int aktualisiert = 0;
    // Replaces the base method and counts, so the test can tell one update from repeated ones.
    void OnUpdate() override { ++aktualisiert; }
};

// Screen coordinates, as SetCursorPos expects them.
POINT Mitte(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Reads what is really on the window. If the point cannot be read, GetPixel returns CLR_INVALID,
// which does not match either colour used here.
bool Pixel(HWND hwnd, COLORREF farbe) {
    HDC dc = ::GetDC(hwnd);
    COLORREF p = ::GetPixel(dc, 5, 5);
    ::ReleaseDC(hwnd, dc);
    return p == farbe;
}

class KvButtonHover : public kvtest::MitEltern {};

TEST_F(KvButtonHover, SelbstGezeichneterKnopfLeuchtetUnterDerMaus) {
    ZaehlKnopf knopf;
    ASSERT_TRUE(knopf.Create(L"", BS_OWNERDRAW | WS_VISIBLE, 0, 20, 20, 100, 40, eltern, 11));
    KvButton einfach;
    ASSERT_TRUE(einfach.Create(L"Einfach", BS_PUSHBUTTON | WS_VISIBLE, 0, 160, 20, 100, 40, eltern, 12));
    ::UpdateWindow(eltern);
    const POINT draussen{40 + 150, 40 + 100};
    ::SetCursorPos(draussen.x, draussen.y);
    // Works off pending mouse messages, so the test starts from a button that is not highlighted.
    kvtest::PumpeNachrichten();
    ASSERT_FALSE(knopf.IsHover());

    // Über dem Knopf: gedrückt gezeichnet, OnUpdate gerufen.
    const POINT mitte = Mitte(knopf);
    ::SetCursorPos(mitte.x, mitte.y);
    ASSERT_TRUE(kvtest::WarteAuf([&] { return knopf.IsHover(); }));
    EXPECT_TRUE(knopf.GetState() & BST_PUSHED);
    // Exactly one update: entering the button must not trigger a repaint with each further
    // message.
    EXPECT_EQ(knopf.aktualisiert, 1);
    EXPECT_TRUE(Pixel(knopf, ElternFenster::Gedrueckt));
    kvtest::SpeichereBildschirmPng(eltern, L"KvButtonHover_ueber.png");

    // Ein Klick löscht nur das Merkmal; die nächste Bewegung hebt wieder hervor.
    ::SendMessageW(knopf, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    // SendMessageW returns after the button has handled the click, so the flag can be read without
    // waiting.
    EXPECT_FALSE(knopf.IsHover());
    ::SendMessageW(knopf, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    ::SetCursorPos(mitte.x + 5, mitte.y + 3);
    // The cursor was shifted by 5 and 3 pixels, because without a change of position there might
    // be no mouse move to react to.
    ASSERT_TRUE(kvtest::WarteAuf([&] { return knopf.IsHover(); }));

    // Maus weg: zurück zum normalen Zustand.
    ::SetCursorPos(draussen.x, draussen.y);
    ASSERT_TRUE(kvtest::WarteAuf([&] { return !knopf.IsHover(); }));
    EXPECT_FALSE(knopf.GetState() & BST_PUSHED);
    EXPECT_TRUE(Pixel(knopf, ElternFenster::Normal));
    kvtest::SpeichereBildschirmPng(eltern, L"KvButtonHover_weg.png");

    // Den einfachen Druckknopf überlässt der Effekt dem System.
    const POINT einfachMitte = Mitte(einfach);
    ::SetCursorPos(einfachMitte.x, einfachMitte.y);
    // The condition is never true; this just lets 200 ms of messages pass, so that an unwanted
    // highlight would have time to appear.
    kvtest::WarteAuf([] { return false; }, 200);
    EXPECT_FALSE(einfach.IsHover());
    EXPECT_FALSE(einfach.GetState() & BST_PUSHED);
    ::SetCursorPos(draussen.x, draussen.y);
}

// Welche Knopfarten hervorgehoben werden: alle außer einfachen Druck- und Optionsknöpfen. (Ein
// Gruppenfeld ist für die Maus durchsichtig und bekommt ihre Bewegungen gar nicht erst.)
TEST_F(KvButtonHover, ArtenMitUndOhneEffekt) {
    struct Fall {
        const char* name;
        unsigned long stil;
        bool hover;
    };
    // Near relatives differ: the automatic radio button and the default button are highlighted,
    // while their plain counterparts are not.
    const Fall faelle[] = {
        {"Druckknopf", BS_PUSHBUTTON, false},     {"Vorgabeknopf", BS_DEFPUSHBUTTON, true},
        {"Kontrollkaestchen", BS_CHECKBOX, true}, {"Auto-Kontrollkaestchen", BS_AUTOCHECKBOX, true},
        {"Optionsfeld", BS_RADIOBUTTON, false},   {"Auto-Optionsfeld", BS_AUTORADIOBUTTON, true},
        {"Selbst gezeichnet", BS_OWNERDRAW, true}};
    const POINT draussen{40 + 250, 40 + 100};
    // The cursor leaves before each new button is created, since all of them appear in the same
    // place and would otherwise start out under the mouse.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ::SetCursorPos(draussen.x, draussen.y);
        KvButton knopf;
        ASSERT_TRUE(knopf.Create(L"X", f.stil | WS_VISIBLE, 0, 20, 20, 100, 40, eltern, 1));
        kvtest::PumpeNachrichten();
        const POINT mitte = Mitte(knopf);
        ::SetCursorPos(mitte.x, mitte.y);
        // 3000 ms is an upper limit that ends as soon as the highlight appears. For the kinds
        // without the effect the 200 ms always run out, so they are kept short.
        EXPECT_EQ(kvtest::WarteAuf([&] { return knopf.IsHover(); }, f.hover ? 3000 : 200), f.hover);
        knopf.DestroyWindow();
    }
    ::SetCursorPos(draussen.x, draussen.y);
}

} // namespace
