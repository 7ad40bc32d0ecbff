// Trefferprüfung der Spieltagsansicht über die Kästen, die das Zeichnen in die Spiele legt: halboffene Kästen,
// Namensseiten im Spielkasten, Torbilder und Torzeilen nur bei offenen Toren, nur die Spiele des Spieltags.
#include "app/modes/roundrobin/JgjPunkt.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

using namespace jgjtest;

namespace {

TEST(JgjPunkt, KaestenEinesSpieltags) {
    kvtest::TestUmgebung u;
    JgJTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(JgJTurnierDok::ModusEinfach, 4)));
    ASSERT_EQ(dok.GetPartienProRunde(), 2);
    // Das erste Spiel von Spieltag 2 (Index 2) mit allen Kästen; die anderen haben keine.
    Partie& p = *dok.GetPartie(2);
    p.Rechteck = Gdiplus::RectF(100, 40, 800, 100);
    p.TrefferKnopf = Gdiplus::RectF(105, 110, 30, 30);
    p.BildRechteck1 = Gdiplus::RectF(100, 150, 50, 50);
    p.BildRechteck2 = Gdiplus::RectF(850, 150, 50, 50);
    p.TrefferOffen = true;
    Trefferliste tor;
    tor.LoeschBox = Gdiplus::RectF(160, 210, 20, 20);
    tor.ZeilenBox = Gdiplus::RectF(200, 210, 300, 10);
    p.Treffer.AddElement(tor);

    struct Fall {
        int x, y;
        int art, tor, seite;
    };
    const Fall faelle[] = {
        {100, 40, JgJTurnierDok::PunktSpiel, -1, 0},        {899, 139, JgJTurnierDok::PunktSpiel, -1, 0},
        {900, 60, JgJTurnierDok::PunktNichts, -1, 0},       {110, 120, JgJTurnierDok::PunktUmschalter, -1, 0},
        {300, 70, JgJTurnierDok::PunktSpiel, -1, 1},        {499, 89, JgJTurnierDok::PunktSpiel, -1, 1},
        {505, 70, JgJTurnierDok::PunktSpiel, -1, 0},        {600, 70, JgJTurnierDok::PunktSpiel, -1, 2},
        {600, 90, JgJTurnierDok::PunktSpiel, -1, 0},        {120, 170, JgJTurnierDok::PunktTorHeim, -1, 0},
        {870, 170, JgJTurnierDok::PunktTorGast, -1, 0},     {165, 215, JgJTurnierDok::PunktTorLoeschen, 0, 0},
        // Eine Torzeile ist 30 hoch, gleich wie hoch ihr Kasten liegt.
        {300, 239, JgJTurnierDok::PunktTorZeile, 0, 0},     {300, 240, JgJTurnierDok::PunktNichts, -1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        int art = -1, t = -5, seite = -5;
        Partie* treffer = jgjpunkt::PartieAnPunkt(dok, 1, POINT{f.x, f.y}, art, t, &seite);
        EXPECT_EQ(treffer, f.art == JgJTurnierDok::PunktNichts ? nullptr : &p);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(t, f.tor);
        EXPECT_EQ(seite, f.seite);
    }

    // Geschlossene Tore liegen nicht aus; ihre Kästen treffen nichts.
    p.TrefferOffen = false;
    int art = -1, t = -5;
    EXPECT_EQ(jgjpunkt::PartieAnPunkt(dok, 1, POINT{120, 170}, art, t), nullptr);
    EXPECT_EQ(jgjpunkt::PartieAnPunkt(dok, 1, POINT{165, 215}, art, t), nullptr);
    // Ein anderer Spieltag und einer hinter dem Plan prüfen die Kästen dieses Spiels nicht.
    for (int runde : {0, 2, 3, -1}) {
        SCOPED_TRACE(runde);
        int seite = -5;
        EXPECT_EQ(jgjpunkt::PartieAnPunkt(dok, runde, POINT{300, 70}, art, t, &seite), nullptr);
        EXPECT_EQ(art, JgJTurnierDok::PunktNichts);
        EXPECT_EQ(seite, 0);
    }
}

} // namespace
