// Panelleisten an den Kanten eines echten Rahmens: Zeilen füllen und öffnen, das Layout einer Zeile, die
// passt, und einer, die überläuft, Ordnen, Tauschen überlappender Nachbarn, Zeilenwechsel beim Ziehen
// und das Loslösen zur schwebenden Leiste.
// KV_TEST_FOKUS_FAELLE: PanelBars.NachbarnTauschenErstUeberZweiPixel:PanelBars.ZiehenWechseltDieZeile:PanelBars.LoesenLaesstSchweben
// setzen (und lesen) den Mauszeiger, den alle Fenster der Anzeige teilen.
#include "gantrel/window/KvFrameFenster.h"

#include "gantrel/window/KvBar.h"
#include "tests/support/KvTestRahmen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvtest::Lage;

class PanelRahmen : public kvtest::TestRahmen {
public:
    using KvFrameFenster::AddPanelBar;
    using KvFrameFenster::DeletePanelBar;
    using KvFrameFenster::FindeFreieYPosPanelBar;
    using KvFrameFenster::GetPanelBar;
    using KvFrameFenster::GetPanelBarAusrichtung;
    using KvFrameFenster::GetPanelBarLine;
    bool Docking() const { return m_bBarDocking; }
};

// Eine Panelleiste mit einem farbigen Kind; breit ist die ganze Leiste samt Greifer.
struct Leiste {
    kvtest::FarbKind kind{RGB(0, 128, 255)};
    KvBar bar;
    bool Anlegen(PanelRahmen& rahmen, int breit, int hoch) {
        return kind.Anlegen(rahmen) && bar.Create(&rahmen, 0, 0, breit - 10, hoch, &kind) == 1;
    }
};

class PanelBars : public ::testing::Test {
protected:
    void Anlegen(int breite, int anzahl, int leistenBreite = 100) {
        ASSERT_TRUE(rahmen.Anlegen(breite, 200));
        for (int i = 0; i < anzahl; ++i) {
            leisten.push_back(std::make_unique<Leiste>());
            ASSERT_TRUE(leisten.back()->Anlegen(rahmen, leistenBreite, 30));
        }
    }
    KvBar* Bar(size_t i) { return &leisten[i]->bar; }
    bool Docke(size_t i, unsigned int code) { return rahmen.AddPanelBar(Bar(i), Bar(i)->GetSize(), code); }
    PBF& Oben() { return *rahmen.GetPanelBarFeld(7); }

    PanelRahmen rahmen;
    std::vector<std::unique_ptr<Leiste>> leisten;
};

// Drei Leisten von 100 Pixeln in einer Zeile von 250: die ersten beiden teilen Zeile 0, die dritte
// öffnet Zeile 1; die Fenster stehen nach dem Layout dort.
TEST_F(PanelBars, DreiLeistenFuellenZweiZeilen) {
    Anlegen(250, 3);
    EXPECT_EQ(rahmen.GetPanelBarAusrichtung(Bar(0)), 0xFFFFFFFFu);
    for (size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(Docke(i, 7));
    EXPECT_TRUE(rahmen.Docking());
    ASSERT_EQ(Oben().lines.GetAnzahlElemente(), 2);
    EXPECT_EQ(rahmen.GetPanelBarLine(Bar(0)), Oben().lines[0]);
    EXPECT_EQ(rahmen.GetPanelBarLine(Bar(1)), Oben().lines[0]);
    EXPECT_EQ(rahmen.GetPanelBarLine(Bar(2)), Oben().lines[1]);
    // Absteigend nach Lage: die rechte Leiste steht vorn.
    EXPECT_EQ(Oben().lines[0]->bars[0]->bar, Bar(1));
    EXPECT_EQ(rahmen.GetPanelBar(Bar(1))->rect, KvRect(100, 0, 200, 30));
    EXPECT_EQ(rahmen.GetPanelBar(Bar(2))->rect, KvRect(0, 30, 100, 60));
    EXPECT_EQ(rahmen.GetPanelBarAusrichtung(Bar(2)), 7u);
    EXPECT_EQ(Oben().rect.Hoehe(), 60);
    EXPECT_EQ(Lage(*Bar(0)), KvRect(0, 0, 100, 30));
    EXPECT_EQ(Lage(*Bar(1)), KvRect(100, 0, 100, 30));
    EXPECT_EQ(Lage(*Bar(2)), KvRect(0, 30, 100, 30));
    // Der Client, der den Ansichten bleibt, beginnt unter beiden Zeilen.
    EXPECT_EQ(rahmen.GetClientRect().top, 60);
}

// Eine Spalte nimmt nur eine Werkzeugleiste auf; ungültige Kanten und null werden abgewiesen.
TEST_F(PanelBars, AbweisungenLassenDieKanteLeer) {
    Anlegen(400, 1);
    EXPECT_FALSE(Docke(0, 5));
    EXPECT_FALSE(Docke(0, 4));
    EXPECT_FALSE(rahmen.AddPanelBar(nullptr, KvSize(10, 10), 7));
    EXPECT_EQ(rahmen.GetPanelBarFeld(5)->lines.GetAnzahlElemente(), 0);
    EXPECT_FALSE(rahmen.Docking());
    EXPECT_EQ(rahmen.FindeFreieYPosPanelBar(nullptr), 0);
    EXPECT_FALSE(rahmen.DeletePanelBar(Bar(0)));
}

// Passt die Zeile, bleiben die Fenster an ihren Plätzen (nur was über den Rand reicht, rückt bündig an
// ihn); läuft sie über, werden die Leisten von links her schmaler gezeigt, keine unter 20 Pixeln. Die
// Sätze behalten ihre Lage. Eine Spalte links verhält sich ebenso, quer gelesen.
TEST_F(PanelBars, ZeileImLayout) {
    struct Fall {
        const char* name;
        long verfuegbar;
        std::vector<long> links, breiten; // in der Reihenfolge der Zeile (rechts zuerst)
        std::vector<KvRect> fenster;      // x, y, Breite, Höhe
    };
    const Fall faelle[] = {
        {"passt", 600, {300, 120, 0}, {100, 150, 80}, {{300, 0, 100, 30}, {120, 0, 150, 30}, {0, 0, 80, 30}}},
        {"läuft über", 260, {300, 120, 0}, {100, 150, 80}, {{160, 0, 100, 30}, {20, 0, 140, 30}, {0, 0, 20, 30}}},
        {"rechts über den Rand", 260, {200, 0}, {100, 50}, {{160, 0, 100, 30}, {0, 0, 50, 30}}},
    };
    Anlegen(600, 3);
    // Quer gelesen: x, y, Breite, Höhe werden y, x, Höhe, Breite.
    auto quer = [](const KvRect& r) { return KvRect(r.top, r.left, r.bottom, r.right); };
    for (const Fall& f : faelle) {
        for (const bool spalte : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (spalte ? ", Spalte" : ", Zeile"));
            PBL zeile;
            std::vector<PB> saetze(f.links.size());
            auto satzRect = [&](size_t i) {
                const KvRect r(f.links[i], 0, f.links[i] + f.breiten[i], 30);
                return spalte ? KvRect(0, r.left, 30, r.right) : r;
            };
            for (size_t i = 0; i < saetze.size(); ++i) {
                saetze[i].rect = satzRect(i);
                saetze[i].bar = Bar(i);
                zeile.bars.AddElement(&saetze[i]);
            }
            PBF kante;
            kante.lines.AddElement(&zeile);
            RECT r = spalte ? RECT{0, 0, 200, f.verfuegbar} : RECT{0, 0, f.verfuegbar, 200};
            HDWP hdwp = ::BeginDeferWindowPos(3);
            hdwp = static_cast<HDWP>(spalte ? rahmen.RecalcPanelBarVertikal(hdwp, &r, &kante, 0)
                                            : rahmen.RecalcPanelBarHorizontal(hdwp, &r, &kante, 0));
            ::EndDeferWindowPos(hdwp);
            for (size_t i = 0; i < saetze.size(); ++i) {
                EXPECT_EQ(Lage(*Bar(i)), spalte ? quer(f.fenster[i]) : f.fenster[i]) << i;
                EXPECT_EQ(saetze[i].rect, satzRect(i)) << i;
            }
        }
    }
}

// Der eben angehängte Satz (der letzte) kommt vor alle, die nicht rechts von ihm liegen.
TEST_F(PanelBars, OrdnenAbsteigendNachLage) {
    Anlegen(400, 0);
    struct Fall {
        unsigned int code;
        std::vector<long> vorher, nachher;
    };
    const Fall faelle[] = {{7, {200, 100, 0, 300}, {300, 200, 100, 0}},
                           {5, {0, 50, 20, 50}, {50, 50, 20, 0}},
                           {8, {10}, {10}}};
    for (const Fall& f : faelle) {
        PBL zeile;
        std::vector<PB> saetze(f.vorher.size());
        for (size_t i = 0; i < saetze.size(); ++i) {
            const long v = f.vorher[i];
            saetze[i].rect = f.code == 7 || f.code == 8 ? KvRect(v, 0, v + 10, 10) : KvRect(0, v, 10, v + 10);
            zeile.bars.AddElement(&saetze[i]);
        }
        rahmen.SortierePanelBarLine(&zeile, f.code);
        std::vector<long> lagen;
        for (long long i = 0; i < zeile.bars.GetAnzahlElemente(); ++i)
            lagen.push_back(f.code == 7 || f.code == 8 ? zeile.bars[i]->rect.left : zeile.bars[i]->rect.top);
        EXPECT_EQ(lagen, f.nachher) << f.code;
        // Der angehängte Satz steht vor einem gleich weit rechts liegenden.
        if (f.code == 5) {
            EXPECT_EQ(zeile.bars[0], &saetze.back());
        }
    }
}

// Überlappen sich Nachbarn um mehr als 2 Pixel, tauschen sie die Plätze; genau 2 Pixel bleiben.
TEST_F(PanelBars, NachbarnTauschenErstUeberZweiPixel) {
    Anlegen(600, 2);
    ASSERT_TRUE(Docke(0, 7));
    ASSERT_TRUE(Docke(1, 7));
    PB* links = rahmen.GetPanelBar(Bar(0));
    PB* rechts = rahmen.GetPanelBar(Bar(1));
    links->rect = KvRect(2, 0, 102, 30);
    EXPECT_FALSE(rahmen.RecalcPanelBarLine(Bar(0), 2, 5, 7));
    EXPECT_EQ(Oben().lines[0]->bars[1], links);

    links->rect = KvRect(3, 0, 103, 30);
    EXPECT_TRUE(rahmen.RecalcPanelBarLine(Bar(1), 100, 5, 7));
    EXPECT_EQ(Oben().lines[0]->bars[0], links);
    EXPECT_EQ(rechts->rect, KvRect(3, 0, 103, 30));
    EXPECT_EQ(links->rect, KvRect(104, 0, 204, 30));
    EXPECT_EQ(Lage(*Bar(0)).left, 104);
    EXPECT_EQ(Lage(*Bar(1)).left, 3);
}

// Mehr als 15 Pixel über oder unter die Zeile gezogen: eine Leiste, die ihre Zeile teilt, öffnet eine
// neue Zeile; die einzige Leiste der äußersten Zeile schwebt los.
TEST_F(PanelBars, ZiehenWechseltDieZeile) {
    Anlegen(600, 2);
    for (size_t i = 0; i < 2; ++i)
        ASSERT_TRUE(Docke(i, 7));
    EXPECT_FALSE(rahmen.RecalcPanelBarLine(Bar(0), 0, -15, 7));
    EXPECT_EQ(Oben().lines.GetAnzahlElemente(), 1);

    // Nach oben: neue Zeile 0 über der alten, die Leiste steht links vorn.
    ASSERT_TRUE(rahmen.RecalcPanelBarLine(Bar(0), 0, -16, 7));
    ASSERT_EQ(Oben().lines.GetAnzahlElemente(), 2);
    EXPECT_EQ(rahmen.GetPanelBarLine(Bar(0)), Oben().lines[0]);
    EXPECT_EQ(rahmen.GetPanelBarLine(Bar(1)), Oben().lines[1]);
    EXPECT_EQ(Lage(*Bar(0)).top, 0);
    EXPECT_EQ(Lage(*Bar(1)).top, 30);

    // Nach unten in die nächste Zeile; die leere Zeile geht. Dann öffnet eine Leiste, die die unterste
    // Zeile teilt, darunter eine neue.
    EXPECT_FALSE(rahmen.RecalcPanelBarLine(Bar(0), 0, 30 + 15, 7));
    ASSERT_TRUE(rahmen.RecalcPanelBarLine(Bar(0), 0, 30 + 16, 7));
    EXPECT_EQ(Oben().lines.GetAnzahlElemente(), 1);
    ASSERT_TRUE(rahmen.RecalcPanelBarLine(Bar(1), 0, 30 + 16, 7));
    EXPECT_EQ(Oben().lines.GetAnzahlElemente(), 2);
    EXPECT_EQ(rahmen.GetPanelBarLine(Bar(1)), Oben().lines[1]);

    // Allein in der obersten Zeile und nach oben gezogen: sie schwebt.
    EXPECT_FALSE(rahmen.RecalcPanelBarLine(Bar(0), 0, -16, 7));
    EXPECT_EQ(rahmen.GetPanelBarAusrichtung(Bar(0)), 0xFFFFFFFFu);
    EXPECT_FALSE(Bar(0)->IsDocked());
    EXPECT_EQ(::GetParent(*Bar(0)), nullptr);
    EXPECT_EQ(Oben().lines.GetAnzahlElemente(), 1);
}

// Die einzige Leiste einer Kante geht: die Kante ist leer, ohne Höhe; mit der letzten Leiste des Rahmens
// endet das Andocken. Die Leiste schwebt 20 x 50 größer neben dem Cursor.
TEST_F(PanelBars, LoesenLaesstSchweben) {
    Anlegen(600, 2, 200);
    ASSERT_TRUE(Docke(0, 7));
    ASSERT_TRUE(Docke(1, 8));
    ASSERT_TRUE(rahmen.DeletePanelBar(Bar(1)));
    EXPECT_TRUE(rahmen.Docking());
    EXPECT_EQ(rahmen.GetPanelBarFeld(8)->lines.GetAnzahlElemente(), 0);
    EXPECT_EQ(rahmen.GetPanelBarFeld(8)->rect.Hoehe(), 0);

    ::SetCursorPos(300, 300);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ASSERT_TRUE(rahmen.DeletePanelBar(Bar(0)));
    EXPECT_FALSE(rahmen.Docking());
    EXPECT_EQ(Oben().rect.Hoehe(), 0);
    EXPECT_EQ(Bar(0)->GetSize(), KvSize(220, 80));
    EXPECT_EQ(::GetWindowLongPtrW(*Bar(0), GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(::IsWindowVisible(*Bar(0)));
    RECT r{};
    ::GetWindowRect(*Bar(0), &r);
    EXPECT_EQ(KvRect(r), KvRect(cursor.x - 10, cursor.y - 10, cursor.x + 210, cursor.y + 90));
    // Das Layout lässt die leeren Kanten aus.
    EXPECT_EQ(rahmen.GetClientRect().top, 0);
}

} // namespace
