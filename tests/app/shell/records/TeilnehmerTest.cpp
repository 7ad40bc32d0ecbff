/*
 * Checks the participant record, the table row that points to it, and the name form without
 * spaces. Counters are filled either by booking results one after the other or by working out
 * points from counters already set. The drawing test paints the colour bar of a row into a bitmap
 * and checks single pixels, so GDI+ has to be running before the first Graphics object is created.
 */
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"

#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Copies the first eight counters into a std::array, because that compares by value in a single
// EXPECT_EQ, while a plain array would decay to a pointer.
std::array<int, 8> Erste8(const Teilnehmer& t) {
    std::array<int, 8> z{};
    for (int i = 0; i < 8; ++i)
        z[i] = t.Zaehler[i];
    return z;
}

} // namespace

TEST(Teilnehmer, GrundwerteUndKopien) {
    Teilnehmer t;
    EXPECT_EQ(t.Name.getCount(), 0u);
    EXPECT_EQ(t.ImageListName.getCount(), 0u);
    EXPECT_EQ(t.IndexIcon, -1);
    EXPECT_FALSE(t.Flag);
    for (int z : t.Zaehler)
        EXPECT_EQ(z, 0);

    Tabellenreihe r;
    EXPECT_EQ(r.Tln, nullptr);
    EXPECT_EQ(r.Platz, 0);
    EXPECT_EQ(r.Farbe, -1);
    EXPECT_FALSE(r.Flag);
    EXPECT_EQ(r.NameBox.Width, 0.0f);
    EXPECT_EQ(r.SpaltenBoxen[7].X, 0.0f);

    // Eine geänderte Kopie lässt die Quelle in Ruhe; ein Array kopiert jeden Teilnehmer.
    t.Name = L"Eintracht";
    t.ImageListName = L"Bundesliga";
    t.Zaehler[TzPunkte] = 7;
    KvArray<Teilnehmer> quelle;
    quelle.AddElement(t);
    // A default participant behind a filled one shows that the array copies element by element:
    // the second must still have icon -1 afterwards.
    quelle.AddElement(Teilnehmer());
    KvArray<Teilnehmer> kopie(quelle);
    Teilnehmer zugewiesen;
    zugewiesen = t;
    // Both ways of copying, through the array and by assignment, go through the same changes.
    // Appending to the name would reach the source if the text buffer were shared.
    for (Teilnehmer* k : {&kopie[0], &zugewiesen}) {
        EXPECT_TRUE(k->Name == L"Eintracht");
        EXPECT_EQ(k->Zaehler[TzPunkte], 7);
        k->Name += L" Frankfurt";
        k->ImageListName = L"Andere";
        k->Zaehler[TzPunkte] = 0;
    }
    EXPECT_EQ(kopie[1].IndexIcon, -1);
    EXPECT_TRUE(quelle[0].Name == L"Eintracht");
    EXPECT_TRUE(quelle[0].ImageListName == L"Bundesliga");
    EXPECT_EQ(quelle[0].Zaehler[TzPunkte], 7);

    // Reihen zeigen auf Teilnehmer, sie besitzen sie nicht: die Kopie zeigt auf denselben.
    r.Tln = &quelle[0];
    r.Farbe = 0x0000FF;
    KvArray<Tabellenreihe> reihen;
    reihen.AddElement(r);
    KvArray<Tabellenreihe> reihenKopie(reihen);
    EXPECT_EQ(reihenKopie[0].Tln, &quelle[0]);
    EXPECT_EQ(reihenKopie[0].Farbe, 0x0000FF);
}

TEST(Teilnehmer, FussballErgebnisBuchen) {
    struct Fall {
        const char* name;
        int eigene, gegner;
        std::array<int, 8> erwartet; // Spiele, S, U, N, Tore, Gegentore, Differenz, Punkte
    };
    const Fall faelle[] = {
        {"Sieg 3:1", 3, 1, {1, 1, 0, 0, 3, 1, 2, 3}},
        {"Remis 2:2", 2, 2, {1, 0, 1, 0, 2, 2, 0, 1}},
        {"Niederlage 0:4", 0, 4, {1, 0, 0, 1, 0, 4, -4, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Teilnehmer t;
        // The last two arguments are the points for a win and for a draw. A 3:1 books 3 points and
        // difference 2, a 2:2 books 1 point, and a defeat adds none.
        t.BucheErgebnis(f.eigene, f.gegner, 3, 1);
        EXPECT_EQ(Erste8(t), f.erwartet);
    }

    // Zwei Spiele nacheinander: die Differenz folgt der Summe.
    Teilnehmer t;
    // Bookings add up: 1:0 and 1:3 give 2 goals for, 3 against, difference -1, and the 3 points of
    // the one win.
    t.BucheErgebnis(1, 0, 3, 1);
    t.BucheErgebnis(1, 3, 3, 1);
    EXPECT_EQ(Erste8(t), (std::array<int, 8>{2, 1, 0, 1, 2, 3, -1, 3}));
}

TEST(Teilnehmer, EishockeyPunkteAusDenZaehlern) {
    Teilnehmer t;
    t.Zaehler[EzSiegeRegulaer] = 5;
    t.Zaehler[EzSiegeOvertime] = 2;
    t.Zaehler[EzSiegePenalty] = 1;
    t.Zaehler[EzNiederlagenRegulaer] = 4;
    t.Zaehler[EzNiederlagenOvertime] = 3;
    t.Zaehler[EzNiederlagenPenalty] = 2;
    EishockeyPunktwerte werte;
    werte.Sieg = 3;
    werte.OvertimeSieg = 2;
    werte.PenaltySieg = 2;
    werte.OvertimeNiederlage = 1;
    werte.PenaltyNiederlage = 1;
    t.BerechneEishockeyPunkte(werte);
    // The sum is 15 + 4 + 2 + 3 + 2 = 26. The four regular defeats have no point value and add
    // nothing.
    EXPECT_EQ(t.Zaehler[EzPunkte], 5 * 3 + 2 * 2 + 1 * 2 + 3 * 1 + 2 * 1);
}

TEST(Tabellenreihe, FarbbalkenDesBesonderenPlatzes) {
    kvtest::GdiPlus gdiplus;
    ASSERT_TRUE(gdiplus.Ok());
    using namespace kvtest::farben;
    struct Fall {
        const char* name;
        int farbe;
        COLORREF erwartet;
    };
    // -1 means no bar at all, whereas 0 is a real colour. The values are COLORREFs with red in the
    // lowest byte; a GDI+ ARGB value has blue there, so a mix-up would swap the last two cases.
    const Fall faelle[] = {
        {"ohne Farbe", -1, Weiss},
        {"Farbe 0 ist schwarz", 0, RGB(0, 0, 0)},
        {"Rot im untersten Byte", static_cast<int>(RGB(255, 0, 0)), Rot},
        {"Blau im dritten Byte", static_cast<int>(RGB(0, 0, 255)), Blau},
    };
    kvtest::Leinwand bild(120, 24 * 4);
    int y = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::Leinwand leinwand(120, 24);
        Tabellenreihe r;
        r.Farbe = f.farbe;
        // The same row is drawn twice: at the top of its own canvas for the pixel checks, and at y
        // in the collected picture, which takes the four cases at 0, 24, 48 and 72.
        for (HDC dc : {leinwand.Dc(), bild.Dc()}) {
            Gdiplus::Graphics g(dc);
            r.ZeichneFarbbalken(g, Gdiplus::RectF(10.0f, dc == bild.Dc() ? float(y) : 0.0f, 200.0f, 24.0f));
        }
        y += 24;
        // The row starts at x = 10, so the bar covers columns 10 to 15. Its first and last pixels
        // are checked here, the columns on either side below.
        EXPECT_EQ(leinwand.Pixel(10, 0), f.erwartet);
        EXPECT_EQ(leinwand.Pixel(15, 23), f.erwartet);
        // Genau 6 breit, so hoch wie die Zeile, nichts daneben.
        EXPECT_EQ(leinwand.Pixel(9, 12), Weiss);
        EXPECT_EQ(leinwand.Pixel(16, 12), Weiss);
        // Counting the whole canvas finds stray pixels elsewhere: 6 * 24 = 144 coloured ones are
        // expected, or none without a colour.
        EXPECT_EQ(leinwand.ZaehleAndere(0, 0, 120, 24, Weiss), f.erwartet == Weiss ? 0 : 6 * 24);
    }
    kvtest::SpeichereBitmapPng(bild.Bitmap(), L"Tabellenreihe_Farbbalken.png");
}

// Die Form ohne Leerzeichen in einen Puffer ist dieselbe wie die als Text; was vorher im Puffer stand, zählt nicht.
TEST(Teilnehmername, OhneLeerzeichenInDenPuffer) {
    for (const wchar_t* name : {L"", L" ", L"Adler", L"  FC  Nord ", L"Füchse\tSüd"}) {
        SCOPED_TRACE(kvtest::Utf8(name));
        // The buffer starts with other text, so a version that appends instead of replacing would
        // fail, even for the empty name.
        std::wstring puffer = L"vorher";
        teilnehmername::OhneLeerzeichen(name, puffer);
        EXPECT_EQ(puffer, kvtest::Text(teilnehmername::OhneLeerzeichen(name)));
    }
    std::wstring puffer = L"vorher";
    // A null name counts as empty: the old content of the buffer still has to go.
    teilnehmername::OhneLeerzeichen(nullptr, puffer);
    EXPECT_TRUE(puffer.empty());
}
