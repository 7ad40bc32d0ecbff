// Rollende Dialogseiten an einer echten Seite aus einer Vorlage (KvDialogAnsichtTest.rc) in einem
// sichtbaren Elternfenster: nur ein gezeichnetes Fenster verschiebt beim Rollen seine Kinder.
#include "gantrel/window/KvDialogAnsicht.h"

#include "gantrel/window/KvDokument.h"
#include "tests/support/KvFensterHilfe.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned int IDD_ROLLSEITE = 400;
constexpr int IDC_FELD = 1001;

class RollSeite : public KvDialogAnsicht {
public:
    RollSeite() : KvDialogAnsicht(IDD_ROLLSEITE) {}
    int updates = 0;
    void OnUpdate() override { ++updates; }
    int GemerktV() const { return m_nPosV; }

    // Lage des Eingabefelds im Client der Seite.
    POINT Feld() {
        RECT r{};
        ::GetWindowRect(GetDlgItem(IDC_FELD), &r);
        POINT p{r.left, r.top};
        ::ScreenToClient(m_hWnd, &p);
        return p;
    }
    long long Rolle(UINT nachricht, int anforderung, int position = 0) {
        return nachricht == WM_VSCROLL ? OnVScroll(anforderung, position, nullptr)
                                       : OnHScroll(anforderung, position, nullptr);
    }
};

class KvDialogAnsichtTest : public kvtest::MitEltern {
protected:
    void SetUp() override {
        MitEltern::SetUp();
        ASSERT_TRUE(seite.Create(MAKEINTRESOURCEW(IDD_ROLLSEITE), eltern, 0));
    }
    void Groesse(int breite, int hoehe) {
        seite.SetWindowPos(nullptr, 0, 0, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Ob ein Balken da ist, sagt der Fensterstil.
    bool Balken(int bar) {
        return (seite.GetWindowLongPtrW(GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
    }
    int Max(int bar) {
        int min = 0, max = 0;
        seite.GetScrollRange(bar, &min, &max);
        return max;
    }
    RollSeite seite;
};

TEST_F(KvDialogAnsichtTest, IstDialogUndAnsicht) {
    EXPECT_TRUE(seite.IsDialog());
    EXPECT_TRUE(seite.IsDialogAnsicht());
    EXPECT_EQ(seite.GetDokument(), nullptr);
    KvDokument dok;
    seite.SetDokument(&dok);
    EXPECT_EQ(seite.GetDokument(), &dok);
    KvDialog dialog(IDD_ROLLSEITE);
    KvDialogAnsicht ausDialog(dialog);
    EXPECT_TRUE(ausDialog.IsDialogAnsicht());
    EXPECT_EQ(ausDialog.GetTemplate(), dialog.GetTemplate());
}

// Ein Balken zeigt sich, wenn der Inhalt über den Client reicht; der Bereich endet eine Einheit hinter
// dem Überstand. Zwei Balken, die nur wegen einander da sind, gehen zusammen.
TEST_F(KvDialogAnsichtTest, BalkenNachInhaltUndGroesse) {
    const int sx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int sy = ::GetSystemMetrics(SM_CYHSCROLL);
    struct Fall {
        const char* name;
        bool vorherBeide; // beide Balken vor dem Größenwechsel
        long inhaltB, inhaltH;
        int breite, hoehe;
        bool waagrecht, senkrecht;
        int maxH, maxV;
    };
    const Fall faelle[] = {
        {"Inhalt passt", false, 100, 100, 400, 300, false, false, 0, 0},
        {"zu breit, dann auch zu hoch", false, 600, 300, 400, 300, true, true, (600 - (400 - sx)) / 10 + 1,
         sy / 16 + 1},
        {"passt genau ohne beide Balken", true, 400 + sx, 300 + sy, 400 + sx, 300 + sy, false, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        seite.SetClientRange(f.vorherBeide ? 2000 : 10, f.vorherBeide ? 2000 : 10);
        Groesse(f.breite - 50, f.hoehe - 50);
        ASSERT_EQ(Balken(SB_HORZ) && Balken(SB_VERT), f.vorherBeide);
        ASSERT_EQ(Balken(SB_HORZ) || Balken(SB_VERT), f.vorherBeide);
        seite.SetClientRange(f.inhaltB, f.inhaltH);
        Groesse(f.breite, f.hoehe);
        EXPECT_EQ(Balken(SB_HORZ), f.waagrecht);
        EXPECT_EQ(Balken(SB_VERT), f.senkrecht);
        if (f.waagrecht) {
            EXPECT_EQ(Max(SB_HORZ), f.maxH);
        }
        if (f.senkrecht) {
            EXPECT_EQ(Max(SB_VERT), f.maxV);
        }
    }
}

// Anders als in einer Ansicht wandern die Steuerelemente in beiden Richtungen mit, einen Schritt
// mal die Pixel je Einheit (waagrecht 10, senkrecht 16); am Ende des Bereichs bleibt alles stehen.
TEST_F(KvDialogAnsichtTest, RollenSchiebtDieSteuerelemente) {
    seite.SetClientRange(800, 800);
    Groesse(300, 200);
    struct Fall {
        const char* name;
        UINT nachricht;
        int anforderung;
        int start;
        int dx, dy;
        int position;
    };
    const Fall faelle[] = {
        {"Zeile runter", WM_VSCROLL, SB_LINEDOWN, 0, 0, -16, 1},
        {"Seite runter", WM_VSCROLL, SB_PAGEDOWN, 0, 0, -160, 10},
        {"Zeile rauf", WM_VSCROLL, SB_LINEUP, 2, 0, 16, 1},
        {"Zeile rechts", WM_HSCROLL, SB_LINERIGHT, 0, -10, 0, 1},
        {"Seite links", WM_HSCROLL, SB_PAGELEFT, 12, 100, 0, 2},
        {"Zeile rauf am Anfang", WM_VSCROLL, SB_LINEUP, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int bar = f.nachricht == WM_VSCROLL ? SB_VERT : SB_HORZ;
        seite.SetScrollPos(f.start, bar, TRUE);
        const POINT vorher = seite.Feld();
        const int updates = seite.updates;
        EXPECT_EQ(seite.Rolle(f.nachricht, f.anforderung), 0);
        const POINT nachher = seite.Feld();
        EXPECT_EQ(nachher.x - vorher.x, f.dx);
        EXPECT_EQ(nachher.y - vorher.y, f.dy);
        EXPECT_EQ(seite.GetScrollPos(bar), f.position);
        EXPECT_EQ(seite.updates, updates + 1);
        seite.SetScrollPos(0, bar, TRUE);
        seite.Rolle(f.nachricht, SB_THUMBPOSITION);
    }

    // Am Ende des Bereichs ändert "Zeile runter" nichts.
    const int max = Max(SB_VERT);
    seite.Rolle(WM_VSCROLL, SB_THUMBTRACK, max);
    seite.Rolle(WM_VSCROLL, SB_THUMBPOSITION, max);
    const POINT vorher = seite.Feld();
    EXPECT_EQ(seite.Rolle(WM_VSCROLL, SB_LINEDOWN), 0);
    EXPECT_EQ(seite.GetScrollPos(SB_VERT), max);
    EXPECT_EQ(seite.Feld().y, vorher.y);
}

// Ziehen ab Position 3 mit den Meldungen 3, 3, 7: erst gemerkt, dann nichts, dann 4 Einheiten zu 16
// Pixeln; die gemerkte Position folgt, wenn der Zug endet.
TEST_F(KvDialogAnsichtTest, DaumenZug) {
    seite.SetClientRange(300, 800);
    Groesse(300, 200);
    seite.SetScrollPos(3, SB_VERT, TRUE);
    const POINT start = seite.Feld();
    const int schritte[] = {3, 3, 7};
    const int erwartetDy[] = {0, 0, -64};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seite.Rolle(WM_VSCROLL, SB_THUMBTRACK, schritte[i]), 0);
        EXPECT_EQ(seite.Feld().y - start.y, erwartetDy[i]);
    }
    EXPECT_EQ(seite.GetScrollPos(SB_VERT), 7);
    EXPECT_EQ(seite.GemerktV(), 3) << "während des Zugs bleibt die gemerkte Position";
    seite.Rolle(WM_VSCROLL, SB_THUMBPOSITION, 7);
    EXPECT_EQ(seite.GemerktV(), 7);
    EXPECT_EQ(CFenster::m_bScrollDivy, 0);
}

// Das Rad rollt eine Zeile je Meldung und zeichnet neu; mit Umschalt ohne waagrechten Balken
// geschieht gar nichts.
TEST_F(KvDialogAnsichtTest, RadRolltEineZeile) {
    seite.SetClientRange(200, 800);
    Groesse(300, 200);
    ASSERT_FALSE(Balken(SB_HORZ));
    struct Fall {
        const char* name;
        short delta;
        WORD tasten;
        int position;
        int updates;
    };
    const Fall faelle[] = {{"runter", -120, 0, 1, 2},
                           {"großer Ausschlag", -600, 0, 2, 2},
                           {"rauf", 120, 0, 1, 2},
                           {"Umschalt ohne waagrechten Balken", -120, MK_SHIFT, 1, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int updates = seite.updates;
        seite.SendMessageW(WM_MOUSEWHEEL, MAKEWPARAM(f.tasten, f.delta), 0);
        EXPECT_EQ(seite.GetScrollPos(SB_VERT), f.position);
        EXPECT_EQ(seite.updates - updates, f.updates);
    }
}

} // namespace
