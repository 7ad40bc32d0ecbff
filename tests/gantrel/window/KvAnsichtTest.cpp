// Ansicht an echten Fenstern: Rollbalken beim Größenwechsel, Rad, Finger, Aktivierung im Rahmen und
// was vom Zustand nach dem Zerstören bleibt. Fenster bleiben unsichtbar (schnell unter Xvfb).
#include "gantrel/window/KvAnsicht.h"

#include "gantrel/window/KvDokument.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const wchar_t* Klasse() {
    static bool registriert = false;
    if (!registriert) {
        CFenster::SetHinstance(::GetModuleHandleW(nullptr));
        KvXRegisterKlasse(nullptr, nullptr, 0, L"KvAnsichtTest", nullptr, nullptr, nullptr, nullptr, 0, 0,
                          nullptr);
        registriert = true;
    }
    return L"KvAnsichtTest";
}

class ProbeAnsicht : public KvAnsicht {
public:
    std::vector<int> befehle;
    bool Lege(int breite, int hoehe, HWND parent = nullptr) {
        return Create(Klasse(), 0, L"", (parent ? WS_CHILD : WS_POPUP), 0, 0, breite, hoehe, parent, nullptr);
    }
    long long OnCommand(int id, int, HWND) override {
        befehle.push_back(id);
        return 0;
    }
    void Groesse(int breite, int hoehe) {
        SetWindowPos(nullptr, 0, 0, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
};

// Ob ein Balken da ist, sagt der Fensterstil; GetScrollBarInfo meldet für unsichtbare Fenster unter
// Wine "unsichtbar und außerhalb", was nicht "unsichtbar allein" ist.
struct Balken {
    bool waagrecht, senkrecht;
};
Balken Sichtbar(ProbeAnsicht& a) {
    const long long stil = a.GetWindowLongPtrW(GWL_STYLE);
    return {(stil & WS_HSCROLL) != 0, (stil & WS_VSCROLL) != 0};
}

class KvAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override { Klasse(); }
    void TearDown() override {
        if (ansicht.IsWindow()) ansicht.DestroyWindow();
    }
    ProbeAnsicht ansicht;
};

// Der Inhaltsbereich einer neuen Ansicht ist 400 x 300: die Balken kommen und gehen mit der Größe,
// zwei Balken, die nur wegen einander da sind, gehen zusammen.
TEST_F(KvAnsichtTest, RollbalkenFolgenDerGroesse) {
    ASSERT_TRUE(ansicht.Lege(300, 200));
    SIZE bereich{};
    ansicht.GetClientRange(&bereich);
    EXPECT_EQ(bereich.cx, 400);
    EXPECT_EQ(bereich.cy, 300);
    struct Fall {
        int breite, hoehe;
        bool waagrecht, senkrecht;
    };
    const Fall faelle[] = {{300, 200, true, true},   {500, 400, false, false}, {390, 290, true, true},
                           {400, 300, false, false}, {500, 250, false, true},  {380, 400, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        ansicht.Groesse(f.breite, f.hoehe);
        const Balken b = Sichtbar(ansicht);
        EXPECT_EQ(b.waagrecht, f.waagrecht);
        EXPECT_EQ(b.senkrecht, f.senkrecht);
    }
    EXPECT_TRUE(ansicht.IsAnsicht());
    EXPECT_NE(ansicht.GetWindowLongPtrW(GWL_STYLE) & WS_CLIPSIBLINGS, 0);
}

// Eine Radmeldung rollt eine Zeile; mit Umschalt waagrecht; ohne Balken nichts.
TEST_F(KvAnsichtTest, RadRolltEineZeile) {
    ASSERT_TRUE(ansicht.Lege(300, 200));
    struct Fall {
        const char* name;
        short delta;
        WORD tasten;
        int waagrecht, senkrecht;
    };
    const Fall faelle[] = {{"runter", -120, 0, 0, 1},
                           {"großer Ausschlag", -600, 0, 0, 2},
                           {"rauf", 120, 0, 0, 1},
                           {"Umschalt runter", -120, MK_SHIFT, 1, 1},
                           {"Umschalt rauf", 360, MK_SHIFT, 0, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ansicht.SendMessageW(WM_MOUSEWHEEL, MAKEWPARAM(f.tasten, f.delta), 0);
        EXPECT_EQ(ansicht.GetScrollPos(SB_HORZ), f.waagrecht);
        EXPECT_EQ(ansicht.GetScrollPos(SB_VERT), f.senkrecht);
    }
    ansicht.Groesse(500, 400);
    ASSERT_FALSE(Sichtbar(ansicht).senkrecht);
    ansicht.SendMessageW(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    EXPECT_EQ(ansicht.GetScrollPos(SB_VERT), 0);
}

// Wine schickt keine Zeigermeldungen: die Haken werden direkt gerufen.
TEST_F(KvAnsichtTest, EinFingerRolltZeilenweise) {
    ASSERT_TRUE(ansicht.Lege(300, 200));
    ansicht.SetScrollFaktor(SB_HORZ, 0, 3);
    struct Fall {
        const char* name;
        std::vector<KvPoint> finger; // gedrückte Finger, nacheinander
        KvPoint zug;                 // wohin der erste wandert
        int waagrecht;
    };
    const Fall faelle[] = {{"ein Finger 4 nach rechts", {{100, 100}}, {104, 100}, 4},
                           {"ein Finger 4 nach links", {{100, 100}}, {96, 100}, 6},
                           {"ein Finger 3 nach rechts", {{100, 100}}, {103, 100}, 5},
                           {"zwei Finger", {{100, 100}, {150, 100}}, {110, 100}, 5},
                           {"Stift schwebt", {}, {110, 100}, 5}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ansicht.SetScrollPos(5, SB_HORZ, FALSE);
        for (const KvPoint& p : f.finger)
            ansicht.OnPointerDown(0, p);
        ansicht.OnPointerUpdate(0, f.zug);
        EXPECT_EQ(ansicht.GetScrollPos(SB_HORZ), f.waagrecht);
        EXPECT_EQ(ansicht.GetScrollFaktor(SB_HORZ, 0), 3) << "Zeilenschritt unverändert";
        for (const KvPoint& p : f.finger)
            ansicht.OnPointerUp(0, p);
    }
}

// In einem Rahmen wird die Ansicht dessen aktive; die vorige wird die letzte.
TEST_F(KvAnsichtTest, AktivierungImRahmen) {
    KvFrameFenster rahmen;
    ASSERT_TRUE(rahmen.Create(Klasse(), 0, L"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr));
    ProbeAnsicht erste, zweite;
    ASSERT_TRUE(erste.Lege(100, 100, rahmen));
    ASSERT_TRUE(zweite.Lege(100, 100, rahmen));
    erste.SetAktiveAnsicht();
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), &erste);
    EXPECT_EQ(zweite.SetAktiveAnsicht(), &erste);
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), &zweite);
    EXPECT_EQ(rahmen.GetLetzteAnsicht(), &erste);
    erste.SendMessageW(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(static_cast<HWND>(rahmen)),
                       MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(rahmen.GetAktiveAnsicht(), &erste);
    EXPECT_EQ(ansicht.SetAktiveAnsicht(), nullptr) << "ohne Rahmen";

    // Eine Ansicht hört auf die Befehle ihres Rahmens, bis ihr Fenster geht.
    rahmen.KvXCommandMessage(&erste);
    rahmen.SendMessageW(WM_COMMAND, 20007, 0);
    EXPECT_EQ(erste.befehle, std::vector<int>{20007});
    erste.DestroyWindow();
    rahmen.SendMessageW(WM_COMMAND, 20006, 0);
    EXPECT_EQ(erste.befehle, std::vector<int>{20007});
    rahmen.DestroyWindow();
}

// Nach dem Zerstören: kein Dokument, Standardränder, kein Merkmal; wieder angelegt ist sie wieder
// eine Ansicht.
TEST_F(KvAnsichtTest, ZustandNachDemZerstoeren) {
    KvDokument dok;
    ASSERT_TRUE(ansicht.Lege(300, 200));
    ansicht.SetDokument(&dok);
    ansicht.SetDruckerRaender(KvRect(1, 2, 3, 4));
    ansicht.SetSeitenAnsicht(true);
    ansicht.DestroyWindow();
    EXPECT_EQ(ansicht.GetDokument(), nullptr);
    EXPECT_EQ(ansicht.GetDruckerRaender(), KvRect(1000, 1000, 1000, 1000));
    EXPECT_FALSE(ansicht.IsAnsicht());
    EXPECT_FALSE(ansicht.IsSeitenAnsicht());
    EXPECT_FALSE(KvXIstWinObjekt(&ansicht));
    ASSERT_TRUE(ansicht.Lege(300, 200));
    EXPECT_TRUE(ansicht.IsAnsicht());

    KvAnsicht kopie(ansicht);
    EXPECT_TRUE(kopie.IsAnsicht());
    EXPECT_EQ(static_cast<HWND>(kopie), static_cast<HWND>(ansicht));
    EXPECT_EQ(kopie.GetDruckerRaender(), ansicht.GetDruckerRaender());
}

} // namespace
