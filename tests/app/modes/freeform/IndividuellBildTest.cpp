// Texte und Maße der Ansichten des individuellen Plans als Tabellen: Spalten und Werte je Tabellenmodus,
// die Lage von Titeln, Kopfbalken, Zeilen und Legende, Stand und Statuszeile der Spiele.
#include "app/modes/freeform/IndividuellBild.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Month and year hold calendar values as they are (3 for March, 2025), not the C convention of
// months from 0 and years since 1900. The expected text "07.03.2025  15:30" depends on this, so
// the value must not go through mktime or wcsftime unconverted.
tm Anstoss() {
    tm a{};
    a.tm_mday = 7;
    a.tm_mon = 3;
    a.tm_year = 2025;
    a.tm_hour = 15;
    a.tm_min = 30;
    return a;
}

} // namespace

// Spaltentitel und -breiten je Modus; die Spalten enden bei 620, 785 und 835.
TEST(IndividuellBild, SpaltenJeModus) {
    // The end is an x position: SpaltenAnfang plus the widths of all columns of the mode.
    struct Fall {
        int modus;
        std::vector<std::wstring> titel;
        int ende;
    };
    const Fall faelle[] = {
        {0, {L"SP", L"G", L"U", L"V", L"T+", L"T-", L"TD", L"P"}, 620},
        {1, {L"SP", L"S", L"OTS", L"PS", L"N", L"OTN", L"PN", L"Tore", L"Pkt."}, 785},
        {2, {L"SP", L"S", L"OTS", L"PS", L"N", L"OTN", L"PN", L"Tore", L"Pkt.", L"Ø"}, 835},
        {3, {}, individuellbild::SpaltenAnfang},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modus);
        std::vector<KvStringW> titel;
        int x = individuellbild::SpaltenAnfang;
        // The unit "T" becomes part of the goal titles in mode 0 (T+, T-, TD); the titles expected
        // in modes 1 and 2 do not contain it. Mode 3 runs through no column, so x stays at
        // SpaltenAnfang.
        for (const individuellbild::Spalte& s : individuellbild::Spalten(f.modus, KvStringW(L"T"))) {
            titel.push_back(s.Titel);
            x += s.Breite;
        }
        EXPECT_EQ(kvtest::Texte(titel), f.titel);
        EXPECT_EQ(x, f.ende);
    }
}

// Werte einer Zeile: Fußballzähler, Eishockey mit Toren "12:9", der Schnitt "%.2f" und ohne Spiele 0.00.
TEST(IndividuellBild, WerteJeModus) {
    Teilnehmer fussball;
    // Eight counters for eight columns, in the order SP, G, U, V, T+, T-, TD, P. The figures agree
    // with each other: 7 - 2 = 5 goals difference, and two wins at 3 points plus one draw make 7.
    const int z0[] = {3, 2, 1, 0, 7, 2, 5, 7};
    for (int i = 0; i < 8; ++i) fussball.Zaehler[i] = z0[i];
    EXPECT_EQ(kvtest::Texte(individuellbild::Werte(0, fussball)),
              (std::vector<std::wstring>{L"3", L"2", L"1", L"0", L"7", L"2", L"5", L"7"}));

    Teilnehmer eis;
    // Ten counters give only nine texts, because 12 and 9 at indexes 7 and 8 share the "Tore"
    // column. The points at index 9 therefore land in the ninth column.
    const int z1[] = {3, 1, 1, 0, 1, 0, 0, 12, 9, 7};
    for (int i = 0; i < 10; ++i) eis.Zaehler[i] = z1[i];
    EXPECT_EQ(kvtest::Texte(individuellbild::Werte(1, eis)),
              (std::vector<std::wstring>{L"3", L"1", L"1", L"0", L"1", L"0", L"0", L"12:9", L"7"}));
    // Mode 2 adds the average as its last column: 7 points from 3 games are 2.333, written as
    // 2.33.
    EXPECT_EQ(kvtest::Texte(individuellbild::Werte(2, eis)).back(), L"2.33");
    // A participant without games must not lead to a division by zero.
    Teilnehmer ohneSpiele;
    EXPECT_EQ(kvtest::Texte(individuellbild::Werte(2, ohneSpiele)).back(), L"0.00");
    // Mode 3 has no columns, so even filled counters give no text; the lists of columns and values
    // stay equally long.
    EXPECT_TRUE(individuellbild::Werte(3, eis).empty());
}

// Zwei Tabellen mit 3 und 1 Zeilen: Titel 5 und 245, Kopf 35 und 275, Zeilen 65, 115, 165 und 305, Legende
// 395; ohne Tabellen die Legende bei 15; eine leere Tabelle nimmt 90.
TEST(IndividuellBild, LageDerTabellen) {
    // The header lies 30 below the title, the first row 60 below it, and each row takes 50. The
    // second title follows at 5 + 90 + 3 * 50 = 245; that table ends at 245 + 90 + 50 = 385, and
    // the legend starts 10 further down.
    const individuellbild::TabellenLage zwei = individuellbild::LegeTabellenAus({3, 1});
    EXPECT_EQ(zwei.Titel, (std::vector<int>{5, 245}));
    EXPECT_EQ(zwei.Kopf, (std::vector<int>{35, 275}));
    EXPECT_EQ(zwei.Reihen, (std::vector<std::vector<int>>{{65, 115, 165}, {305}}));
    EXPECT_EQ(zwei.Legende, 395);
    EXPECT_EQ(individuellbild::LegeTabellenAus({}).Legende, 15);
    EXPECT_EQ(individuellbild::LegeTabellenAus({0, 0}).Titel, (std::vector<int>{5, 95}));
}

// Die Größe des Inhalts folgt der Auslage der Ansicht (erste Zeile bei 65, je Tabelle 90 dazu): ohne
// Tabellen 65, Tabellen mit 2, 0 und 1 Zeilen 485, je Legendeneintrag 30 mehr; die Breite nach Modus.
TEST(IndividuellBild, GroesseDerTabellen) {
    struct Fall {
        int modus;
        std::vector<int> reihen;
        int legende;
        SIZE groesse;
    };
    // The height is 65 plus 90 per table, 50 per row and 30 per legend entry. For rows 2, 0 and 1
    // that is 65 + 270 + 150 = 485; the empty table still counts with its 90.
    const Fall faelle[] = {{0, {}, 0, {630, 65}},         {1, {}, 2, {780, 65 + 60}},
                           {2, {2, 0, 1}, 0, {840, 485}}, {0, {2, 0, 1}, 3, {630, 485 + 90}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.groesse.cy);
        // The vector gets its final size before the loop below takes addresses of its elements.
        // Growing it afterwards could move the tables and leave the pointers in the content
        // dangling.
        std::vector<IndividuelleTabelle> tabellen(f.reihen.size());
        individuellbild::TabellenInhalt inhalt;
        inhalt.Modus = f.modus;
        for (size_t t = 0; t < tabellen.size(); ++t) {
            // The rows stay at their defaults, since only their number enters the expected size.
            tabellen[t].Reihen.resize(static_cast<size_t>(f.reihen[t]));
            inhalt.Tabellen.push_back(&tabellen[t]);
        }
        KvArray<TabPtzLegende> legende(20);
        for (int i = 0; i < f.legende; ++i) legende.AddElement(TabPtzLegende{i + 1, KvStringW(L"P"), 255});
        inhalt.Legende = &legende;
        const SIZE g = individuellbild::TabellenGroesse(inhalt);
        EXPECT_EQ(g.cx, f.groesse.cx);
        EXPECT_EQ(g.cy, f.groesse.cy);
    }
}

// Stand und Statuszeile: Fußball "%d  :  %d" mit "Ende durch Los/Entscheidung" (ein Leerzeichen nach dem
// Anstoß) und "Ende", "läuft", "offen" (zwei); Eishockey mit Dritteln, Overtime- und Penaltypaar.
TEST(IndividuellBild, StandUndZustand) {
    // Each case sets the flags directly and names the complete status line, including the number
    // of spaces after the kickoff.
    struct Fussball {
        bool fertig, laeuft, los, entscheidung, anstoss;
        const wchar_t* zustand;
    };
    const Fussball fussball[] = {
        {true, false, true, false, false, L"Ende durch Los"},
        {true, false, false, true, true, L"07.03.2025  15:30 Ende durch Entscheidung"},
        {true, false, true, false, true, L"07.03.2025  15:30 Ende durch Los"},
        {true, false, false, false, true, L"07.03.2025  15:30  Ende"},
        {false, true, false, false, false, L"läuft"},
        {false, true, false, false, true, L"07.03.2025  15:30  läuft"},
        {false, false, false, false, true, L"07.03.2025  15:30  offen"},
        {false, false, false, false, false, L"offen"},
    };
    for (const Fussball& f : fussball) {
        SCOPED_TRACE(f.zustand);
        RndPartie p;
        p.ToreHeim = 3;
        p.ToreGast = 1;
        p.Fertig = f.fertig;
        p.Laeuft = f.laeuft;
        p.NachLos = f.los;
        p.NachEntscheidung = f.entscheidung;
        p.AnstossBekannt = f.anstoss;
        // The kickoff is filled in every case, also where it counts as unknown. The expected texts
        // without a date thus show that AnstossBekannt decides, not the time value.
        p.Anstoss = Anstoss();
        // The score does not depend on the state: open and running games show 3 : 1 as well.
        EXPECT_STREQ(individuellbild::Stand(p), L"3  :  1");
        EXPECT_STREQ(individuellbild::Zustand(p), f.zustand);
    }

    // The period values come in pairs of home and away: indexes 0 to 5 are the three thirds, 6 and
    // 7 the overtime, 8 and 9 the penalties.
    struct Eis {
        bool overtime, penalty;
        int drittel[DelPartie::AnzahlDrittelwerte];
        const wchar_t *stand, *zustand;
    };
    // In the first case the thirds add up to 2:2 and the overtime 1:0 makes it 3:2. In the second
    // the overtime pair 0:0 is shown although only the penalty flag is set, and the shootout 2:1
    // adds a single goal to the total. Without either flag both extra pairs are left out.
    const Eis eis[] = {
        {true, false, {1, 0, 0, 1, 1, 1, 1, 0, 0, 0}, L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)", L"07.03.2025  15:30  Ende Overtime"},
        {false, true, {1, 0, 0, 1, 1, 1, 0, 0, 2, 1}, L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 0:0 ; 2:1)", L"07.03.2025  15:30  Ende Penalty"},
        {false, false, {1, 0, 1, 1, 1, 1, 0, 0, 0, 0}, L"3 : 2 (1:0 ; 1:1 ; 1:1)", L"07.03.2025  15:30  Ende"},
    };
    for (const Eis& f : eis) {
        SCOPED_TRACE(f.stand);
        EHPartie p;
        p.ToreHeim = 3;
        p.ToreGast = 2;
        p.Fertig = true;
        p.Overtime = f.overtime;
        p.Penalty = f.penalty;
        p.AnstossBekannt = true;
        p.Anstoss = Anstoss();
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i) p.Drittel[i] = f.drittel[i];
        EXPECT_STREQ(individuellbild::Stand(p), f.stand);
        EXPECT_STREQ(individuellbild::Zustand(p), f.zustand);
    }
    // With only the running flag set, the status is the bare word, without date or leading spaces.
    EHPartie laeuft;
    laeuft.Laeuft = true;
    EXPECT_STREQ(individuellbild::Zustand(laeuft), L"läuft");
}

// Nachspielzeit mit Halbzeit 45 und Spielzeit 90: 47 → "45' + 2", 93 → "90' + 3"; ohne Marke bleibt die
// Minute; ein neuer Plan (0 und 0) zeigt 5 als "0' + 5".
TEST(IndividuellBild, MinutenDerNachspielzeit) {
    struct Fall {
        const wchar_t* minute;
        bool nsz;
        int halbzeit, spielzeit;
        const wchar_t* text;
    };
    // The mark picks the last limit before the minute: 47 lies past 45 but not past 90, so 47 - 45
    // = 2 is added to 45; 93 lies past 90 and counts from there.
    const Fall faelle[] = {
        {L"47", true, 45, 90, L"45' + 2"}, {L"93", true, 45, 90, L"90' + 3"}, {L"47", false, 45, 90, L"47"},
        {L"5", true, 0, 0, L"0' + 5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Trefferliste t;
        t.Minute = f.minute;
        t.Nachspielzeit = f.nsz;
        EXPECT_STREQ(t.GetMinutenText(f.halbzeit, f.spielzeit), f.text);
    }
}

// Das Bild zweier Tabellen mit 3 und 1 Zeilen (wie die vorläufige Tabelle aus eigenen Kopien): Kopfbalken bei
// 35 und 275, Bänder abwechselnd hell und dunkel ab 65, der Farbbalken eines besonderen Platzes (COLORREF rot)
// 6 Pixel breit, zwischen den Tabellen der Grund, die Legende ab 395. Modus 3 zeichnet nur den Grund.
TEST(IndividuellBild, TabellenBild) {
    // Declared before the canvas and the Graphics objects, so it is destroyed after them.
    kvtest::GdiPlus gdiplus;
    std::vector<Teilnehmer> tln(4);
    const wchar_t* namen[] = {L"Adler", L"Bären", L"Cobras", L"Dachse"};
    for (int i = 0; i < 4; ++i) tln[static_cast<size_t>(i)].Name = namen[i];
    IndividuelleTabelle nord, sued;
    nord.Name = L"Nord";
    sued.Name = L"Süd";
    // Only the first row gets a colour of its own. The probe at x 2 in the second row can
    // therefore check that a row without one shows its plain band up to the left edge.
    for (int i = 0; i < 3; ++i) {
        InvidTabellenreihe r;
        r.Name = namen[i];
        r.Platz = i + 1;
        if (i == 0) r.Farbe = RGB(255, 0, 0);
        nord.Reihen.push_back(r);
    }
    InvidTabellenreihe d;
    d.Name = L"Dachse";
    sued.Reihen.push_back(d);
    KvArray<TabPtzLegende> legende(20);
    TabPtzLegende meister;
    meister.Platz = 1;
    meister.Bezeichnung = L"Meister";
    // Blue differs from the red of the first row, so a blue pixel can only come from the legend.
    meister.Farbe = RGB(0, 0, 255);
    legende.AddElement(meister);

    individuellbild::TabellenInhalt inhalt;
    inhalt.Modus = 0;
    inhalt.Einheit = L"T";
    // The content holds addresses of the local tables and of the legend; they must outlive every
    // drawing.
    inhalt.Tabellen = {&nord, &sued};
    // Rows carry only names, and this lookup supplies the counters for them. It returns an address
    // inside tln, which must not grow while the content is in use, and nullptr for an unknown
    // name.
    inhalt.TeilnehmerVon = [&](const KvStringW& name) -> const Teilnehmer* {
        for (const Teilnehmer& t : tln)
            if (t.Name == name) return &t;
        return nullptr;
    };
    inhalt.Legende = &legende;
    const SIZE groesse = individuellbild::TabellenGroesse(inhalt);
    EXPECT_EQ(groesse.cx, 630);
    // Four rows, two tables and one legend entry: 65 + 200 + 180 + 30 = 475.
    EXPECT_EQ(groesse.cy, 65 + 4 * 50 + 2 * 90 + 30);

    // The same content is drawn on a fresh canvas for each mode, so nothing from mode 0 can show
    // through in mode 3.
    for (const int modus : {0, 3}) {
        SCOPED_TRACE(modus);
        inhalt.Modus = modus;
        kvtest::Leinwand bild(700, 460);
        {
            // The block ends the Graphics object before the pixels are read, so that GDI+ has
            // finished its output to the device context.
            Gdiplus::Graphics g(bild.Dc());
            individuellbild::ZeichneTabellen(g, inhalt, 0, 0, 700, 460, 700);
        }
        const COLORREF grund = RGB(0x99, 0x99, 0xBB), kopf = RGB(0x46, 0x82, 0xB4), hell = RGB(0xBE, 0xBE, 0xBE),
                       dunkel = RGB(0xA0, 0xA0, 0xA0);
        struct Punkt {
            int x, y;
            COLORREF farbe;
        };
        // x 650 lies right of the last column, which ends at 620, so no text disturbs the colour.
        // The y values fall just inside each part: 40 in the header from 35, and 70, 120 and 170
        // in the rows from 65, 115 and 165. The rows end at 215 and the next title starts at 245,
        // so 230 hits the ground. The light band at 310 shows that the alternation starts anew
        // with each table.
        const std::vector<Punkt> punkte =
            modus == 3 ? std::vector<Punkt>{{650, 40, grund}, {650, 70, grund}, {2, 70, grund}}
                       : std::vector<Punkt>{{650, 40, kopf},  {650, 70, hell},   {650, 120, dunkel}, {650, 170, hell},
                                            {2, 70, RGB(255, 0, 0)}, {2, 120, dunkel}, {650, 230, grund}, {650, 280, kopf},
                                            {650, 310, hell}, {10, 405, RGB(0, 0, 255)}, {650, 430, grund}};
        for (const Punkt& p : punkte) EXPECT_EQ(bild.Pixel(p.x, p.y), p.farbe) << p.x << "," << p.y;
        if (modus == 0) {
            EXPECT_TRUE(kvtest::SpeichereBitmapPng(bild.Bitmap(), kvtest::BildDatei(L"IndividuellTabellen.png")));
        }
    }
}

// Zähler aus Ständen, die keine Eingabe nähme (vierstellig, negativ, riesig), schreibt jede Tabelle in die
// Zelle ihrer Spalte, beschnitten: rechts neben der letzten Spalte bleibt das Band, wie es war.
TEST(IndividuellBild, GrosseZahlenBleibenInIhrerSpalte) {
    kvtest::GdiPlus gdiplus;
    struct Fall {
        int modus;
        int ende; // rechter Rand der letzten Spalte
    };
    for (const Fall& f : {Fall{0, 620}, Fall{2, 835}}) {
        SCOPED_TRACE(f.modus);
        std::vector<Teilnehmer> tln(1);
        tln[0].Name = L"Adler";
        // Even counters get the largest int and odd ones -1000, so long positive and negative
        // texts stand side by side in narrow columns.
        for (int z = 0; z < Teilnehmer::AnzahlZaehler; ++z) tln[0].Zaehler[z] = z % 2 ? -1000 : 2147483647;
        IndividuelleTabelle nord;
        nord.Name = L"Nord";
        InvidTabellenreihe r;
        r.Name = L"Adler";
        nord.Reihen.push_back(r);
        individuellbild::TabellenInhalt inhalt;
        inhalt.Modus = f.modus;
        inhalt.Einheit = L"T";
        inhalt.Tabellen = {&nord};
        inhalt.TeilnehmerVon = [&](const KvStringW& name) -> const Teilnehmer* {
            return tln[0].Name == name ? &tln[0] : nullptr;
        };
        // The 80 extra pixels leave a strip without columns, where text running over the edge
        // would show.
        const int breite = f.ende + 80;
        const std::vector<KvStringW> werte = individuellbild::Werte(f.modus, tln[0]);
        {
            kvtest::Leinwand bild(breite, 120);
            // Texts are recorded only while this object lives. The block ends it, so the second
            // drawing further down takes the other way.
            kvtest::Zeichnung z;
            Gdiplus::Graphics g(bild.Dc());
            individuellbild::ZeichneTabellen(g, inhalt, 0, 0, breite, 120, breite);
            float x = individuellbild::SpaltenAnfang;
            const std::vector<individuellbild::Spalte> spalten = individuellbild::Spalten(f.modus, inhalt.Einheit);
            for (size_t c = 0; c < spalten.size(); ++c) {
                // The cell starts at the first row's y of 65 and is 48 high, 2 less than the row
                // step of 50.
                const Gdiplus::RectF zelle(x, 65, static_cast<float>(spalten[c].Breite), 48);
                const std::vector<kvtest::Gezeichnet> drin = z.TexteIn(zelle);
                // Text and frame must both match: the right value drawn with a wider frame, or in
                // a neighbouring cell, does not count.
                EXPECT_TRUE(std::any_of(drin.begin(), drin.end(), [&](const kvtest::Gezeichnet& t) {
                    return t.text == kvtest::Text(werte[c]) && t.rahmen.Equals(zelle);
                })) << c << "\n" << z.Liste();
                x += static_cast<float>(spalten[c].Breite);
            }
        }
        // Ohne mitlesende Zeichnung schreibt der schnelle Weg (GDI): auch er beschneidet an der Zelle.
        kvtest::Leinwand bild(breite, 120);
        {
            Gdiplus::Graphics g(bild.Dc());
            individuellbild::ZeichneTabellen(g, inhalt, 0, 0, breite, 120, breite);
        }
        const COLORREF hell = RGB(0xBE, 0xBE, 0xBE);
        // The strip stays inside the first row, whose band is the light one. ASSERT ends the test
        // at the first wrong pixel; otherwise a single overlong text could report thousands of
        // them.
        for (int y = 66; y < 112; ++y)
            for (int x = f.ende + 1; x < breite; ++x) ASSERT_EQ(bild.Pixel(x, y), hell) << x << "," << y;
    }
}
