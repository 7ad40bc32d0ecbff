/*
 * Draws standings tables with GDI+ and maps mouse points back to their rows, all in content
 * coordinates. Zeichne paints one table: ground, header at the scroll position, rows, then legend.
 * ZeichneGruppen stacks one table per group, either by shifting the Graphics and reusing
 * ZeichneZeilen or, when the content brings a GruppenForm, through a separate loop. Both first
 * fetch the borrowed brushes and fonts with Mittel::Hole and draw nothing if that fails. What is
 * shown comes in through Inhalt, whose function pointers can replace the built-in columns. The hit
 * tests use the same row positions as the drawing, so both must change together.
 */
#include "app/shell/views/TabellenBild.h"

#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/TextZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"
#include "gantrel/window/KvIcon.h"

#include <memory>

namespace tabellenbild {

namespace {

// Nummern der geliehenen Zeichenobjekte im Zeichenvorrat.
constexpr int PinselUngerade = 1;
constexpr int PinselGerade = 2;
constexpr int PinselText = 4;
constexpr int PinselGrund = 5;
constexpr int PinselTitel = 13;
constexpr int PinselKopf = 14;
constexpr int SchriftNormal = 1;
constexpr int SchriftTitel = 5;

// The pointers are borrowed, and Hole succeeds only when all eight are there. The drawing
// functions below use them untested, so Hole must have returned true first.
struct Mittel {
    Gdiplus::SolidBrush* ungerade = nullptr;
    Gdiplus::SolidBrush* gerade = nullptr;
    Gdiplus::SolidBrush* text = nullptr;
    Gdiplus::SolidBrush* grund = nullptr;
    Gdiplus::SolidBrush* titel = nullptr;
    Gdiplus::SolidBrush* kopf = nullptr;
    Gdiplus::Font* schrift = nullptr;
    Gdiplus::Font* titelSchrift = nullptr;

    bool Hole() {
        const Zeichenvorrat* vorrat = Zeichenvorrat::Get();
        if (!vorrat) return false;
        ungerade = vorrat->GetPinsel(PinselUngerade);
        gerade = vorrat->GetPinsel(PinselGerade);
        text = vorrat->GetPinsel(PinselText);
        grund = vorrat->GetPinsel(PinselGrund);
        titel = vorrat->GetPinsel(PinselTitel);
        kopf = vorrat->GetPinsel(PinselKopf);
        schrift = vorrat->GetSchrift(SchriftNormal);
        titelSchrift = vorrat->GetSchrift(SchriftTitel);
        return ungerade && gerade && text && grund && titel && kopf && schrift && titelSchrift;
    }
};

// Die Ausrichtungen der Zellen: links (senkrecht mittig) und ganz mittig.
struct Formate {
    Gdiplus::StringFormat links;
    Gdiplus::StringFormat mitte;
    Formate() {
        links.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        mitte.SetAlignment(Gdiplus::StringAlignmentCenter);
        mitte.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }
};

// Windows-Farbwerte (Rot im unteren Byte) deckend.
Gdiplus::Color Deckend(int farbe) {
    // COLORREF holds 0x00BBGGRR while GDI+ takes alpha, red, green, blue: 0x000080FF becomes red
    // 255, green 128, blue 0.
    const COLORREF c = static_cast<COLORREF>(farbe);
    return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c));
}

Gdiplus::RectF Box(float x, float y, float b, float h) {
    return Gdiplus::RectF(x, y, b, h);
}

void Text(Gdiplus::Graphics& g, const KvStringW& text, const Mittel& m, const Gdiplus::Font* schrift,
          const Gdiplus::RectF& box, const Gdiplus::StringFormat* format) {
    if (format) {
        textbild::Zeichne(g, text.getData(), -1, schrift, box, *format, m.text);
        return;
    }
    const Gdiplus::StringFormat ohneFormat;
    textbild::Zeichne(g, text.getData(), -1, schrift, box, ohneFormat, m.text);
}

void ZeichneKopf(Gdiplus::Graphics& g, const Inhalt& inhalt, const Mittel& m, int breite, float oben) {
    g.FillRectangle(m.titel, Box(static_cast<float>(breite / 2 - 31), oben + 15, 88, 20));
    Text(g, KvStringW(L"Tabelle"), m, m.titelSchrift,
         Box(static_cast<float>(breite * 0.5 - 31), oben + 10, 0, 0), nullptr);
    g.FillRectangle(m.kopf, Box(0, oben + 40, static_cast<float>(breite), 24));
    Text(g, KvStringW(L"Pl."), m, m.schrift, Box(10, oben + 40, 0, 0), nullptr);
    Text(g, KvStringW(L"Name"), m, m.schrift, Box(static_cast<float>(inhalt.KopfNameLinks), oben + 40, 0, 0),
         nullptr);
    Gdiplus::StringFormat mitte;
    mitte.SetAlignment(Gdiplus::StringAlignmentCenter);
    // The first match wins: own header, then set columns, then the titles by table type.
    // ZeichneZeilen picks the values in the same order, so EigenerKopf and EigeneWerte have to be
    // set together to stay paired.
    if (inhalt.EigenerKopf) {
        for (const Zelle& z : inhalt.EigenerKopf(inhalt.TabellenTyp))
            Text(g, z.Text, m, m.schrift,
                 Box(static_cast<float>(z.Links), oben + 40, static_cast<float>(z.Breite), 24), &mitte);
        return;
    }
    if (inhalt.Satzspalten) {
        for (const Zelle& z : SatzKopf(inhalt.TabellenTyp))
            Text(g, z.Text, m, m.schrift,
                 Box(static_cast<float>(z.Links), oben + 40, static_cast<float>(z.Breite), 24), &mitte);
        return;
    }
    const std::vector<KvStringW> titel = SpaltenTitel(inhalt.TabellenTyp, inhalt.Einheit);
    for (size_t c = 0; c < titel.size(); ++c)
        Text(g, titel[c], m, m.schrift,
             Box(static_cast<float>(inhalt.KopfSpaltenLinks + WerteBreite * static_cast<int>(c)), oben + 40,
                 WerteBreite, 24),
             &mitte);
}

// Über GDI+, damit Bildlauf, Kopfausschnitt und Druckmaßstab auch für das Logo gelten.
void ZeichneLogo(Gdiplus::Graphics& g, Teilnehmer& t, float x, float y) {
    // LogoListe can enter a newly found logo in t, so it must run before IndexIcon is read. The
    // store itself is not tested for null because Mittel::Hole has already needed it.
    const int liste = LogoListe(t);
    KvImageList* bilder = liste >= 0 ? Zeichenvorrat::Get()->GetImageListe(liste) : nullptr;
    const KvIcon icon(bilder ? bilder->GetIcon(t.IndexIcon, ILD_NORMAL) : nullptr);
    if (!icon) return;
    if (const std::unique_ptr<Gdiplus::Bitmap> bild{Gdiplus::Bitmap::FromHICON(icon)})
        g.DrawImage(bild.get(), Gdiplus::RectF(x, y, 24, 24));
}

// Draws the rows from index 0 at ZeileOben(i); a group is drawn by passing a slice of the rows and
// a shifted Graphics. The stripes therefore begin anew with gerade in each group.
void ZeichneZeilen(Gdiplus::Graphics& g, const Inhalt& inhalt, const Mittel& m, int w) {
    Formate f;
    Gdiplus::StringFormat &links = f.links, &mitte = f.mitte;
    const int werte = AnzahlWerte(inhalt.TabellenTyp);
    for (int i = 0; inhalt.Reihen && i < inhalt.Anzahl; ++i) {
        Tabellenreihe& r = inhalt.Reihen[i];
        // In league tables a row without a participant is left out altogether, yet its 50 units
        // stay empty since y depends on i. Group rows go on to ground, bar and place and stop
        // further down.
        if (!r.Tln && !inhalt.GruppenZeilen) continue;
        const float y = static_cast<float>(ZeileOben(i));
        const Gdiplus::RectF zeile = Box(0, y, static_cast<float>(w), ZeilenHoehe);
        g.FillRectangle(i % 2 ? m.ungerade : m.gerade, zeile);
        // A colour of -1 marks a row without a bar.
        if (inhalt.Farbbalken && r.Farbe != -1) {
            Gdiplus::SolidBrush balken(Deckend(r.Farbe));
            g.FillRectangle(&balken, Box(0, y, Tabellenreihe::BalkenBreite, ZeilenHoehe));
        }
        KvStringW zahl;
        zahl.Format(L"%d", r.Platz);
        if (inhalt.GruppenZeilen)
            Text(g, zahl, m, m.schrift, Box(5, y, 35, ZeilenHoehe), &mitte);
        else
            Text(g, zahl, m, m.schrift, Box(10, y, static_cast<float>(w), ZeilenHoehe), &links);
        if (!r.Tln) continue;
        // The offset of 12 centres the 24 high logo in the 48 high row.
        ZeichneLogo(g, *r.Tln, 40.0f, y + 12);
        // Die Sätze brauchen rechts mehr Platz: dort bleibt der Name im engeren Feld der Ligatabellen.
        if (inhalt.GruppenZeilen && !inhalt.Satzspalten)
            Text(g, r.Tln->Name, m, m.schrift, Box(64, y, 300, ZeilenHoehe), &links);
        else
            Text(g, r.Tln->Name, m, m.schrift, Box(65, y, 275, ZeilenHoehe), &links);
        if (inhalt.EigeneWerte) {
            for (const Zelle& z : inhalt.EigeneWerte(*r.Tln, inhalt.TabellenTyp))
                Text(g, z.Text, m, m.schrift,
                     Box(static_cast<float>(z.Links), y, static_cast<float>(z.Breite), ZeilenHoehe), &mitte);
            continue;
        }
        if (inhalt.Satzspalten)
            for (const Zelle& z : SatzWerte(*r.Tln))
                Text(g, z.Text, m, m.schrift,
                     Box(static_cast<float>(z.Links), y, static_cast<float>(z.Breite), ZeilenHoehe), &mitte);
        // Prints the counters in their array order, as many as AnzahlWerte allows; type 1 shows
        // the first six, the last starting at 340 + 35 * 5 = 515. Types other than 0 and 1 print
        // none.
        for (int c = 0; !inhalt.Satzspalten && c < werte; ++c) {
            zahl.Format(L"%d", r.Tln->Zaehler[c]);
            Text(g, zahl, m, m.schrift,
                 Box(static_cast<float>(WerteLinks + WerteBreite * c), y, WerteBreite, ZeilenHoehe), &mitte);
        }
    }
}

// y is the top of the first entry. Each entry takes 30 units, a 24 unit colour box and a gap of 6,
// with its text beside the box from x 30.
void ZeichneLegende(Gdiplus::Graphics& g, const Inhalt& inhalt, const Mittel& m, float y) {
    if (!inhalt.Legende) return;
    Gdiplus::StringFormat links;
    links.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    for (long long i = 0; i < inhalt.Legende->GetAnzahlElemente(); ++i, y += LegendenAbstand) {
        const TabPtzLegende& e = (*inhalt.Legende)[i];
        Gdiplus::SolidBrush farbe(Deckend(e.Farbe));
        g.FillRectangle(&farbe, Box(0, y, 24, 24));
        Text(g, e.Bezeichnung, m, m.schrift, Box(30, y, 500, 24), &links);
    }
}

// Die Gruppen einer Art mit eigener Form (GruppenForm); Abstände wie bei den übrigen Gruppenarten.
void ZeichneFormGruppen(Gdiplus::Graphics& g, const Inhalt& inhalt, const Mittel& m, int proGruppe,
                        const std::vector<KvStringW>& titel, int w) {
    const GruppenForm& form = *inhalt.Gruppenform;
    Formate f;
    Gdiplus::StringFormat &links = f.links, &mitte = f.mitte;
    // A pen 2 wide reaches 1 unit to each side of the line. That is why the title ground is inset
    // by 1 and 2 narrower: it would otherwise cover the inner half of the frame.
    Gdiplus::Pen rahmen(Gdiplus::Color(255, 0, 0, 0), 2.0f);
    const auto zellen = [&](const std::vector<Zelle>& liste, float y, float h) {
        for (const Zelle& z : liste)
            Text(g, z.Text, m, m.schrift, Box(static_cast<float>(z.Links), y, static_cast<float>(z.Breite), h),
                 &mitte);
    };
    // The steps of y must add up to what GruppenZeileOben computes, or clicks hit the wrong row. A
    // group takes 30 + 26 + 50 per row + 30; with four rows that is 286, so the second group
    // starts at 291 and its first row at 347.
    float y = 5;
    // Only full groups are drawn: 10 rows at 4 per group give two groups.
    for (int gr = 0; gr < inhalt.Anzahl / proGruppe; ++gr) {
        g.DrawRectangle(&rahmen, Box(form.TitelLinks, y, form.TitelBreite, 23));
        const Gdiplus::RectF innen = Box(form.TitelLinks + 1, y + 1, form.TitelBreite - 2, 21);
        g.FillRectangle(m.titel, innen);
        if (gr < static_cast<int>(titel.size())) Text(g, titel[gr], m, m.titelSchrift, innen, &mitte);
        y += 30;
        g.FillRectangle(m.kopf, Box(0, y, static_cast<float>(w), 24));
        Text(g, KvStringW(L"Pl."), m, m.schrift, Box(5, y, 0, 0), nullptr);
        Text(g, KvStringW(L"Name"), m, m.schrift, Box(35, y, 0, 0), nullptr);
        // form.Kopf is asked only for types 0 and 1, while form.Werte below is called whatever the
        // type, so it must cope with others.
        if (inhalt.TabellenTyp == 0 || inhalt.TabellenTyp == 1) zellen(form.Kopf(inhalt.TabellenTyp), y, 24);
        y += 26;
        for (int r = 0; r < proGruppe; ++r, y += ZeilenAbstand) {
            Tabellenreihe& reihe = inhalt.Reihen[gr * proGruppe + r];
            g.FillRectangle(r % 2 ? m.ungerade : m.gerade, Box(0, y, static_cast<float>(w), ZeilenHoehe));
            if (inhalt.Farbbalken && reihe.Farbe != -1) {
                Gdiplus::SolidBrush balken(Deckend(reihe.Farbe));
                g.FillRectangle(&balken, Box(0, y, Tabellenreihe::BalkenBreite, ZeilenHoehe));
            }
            KvStringW platz;
            platz.Format(L"%d", reihe.Platz);
            Text(g, platz, m, m.schrift, Box(5, y, 35, ZeilenHoehe), &mitte);
            if (!reihe.Tln) continue;
            ZeichneLogo(g, *reihe.Tln, 40.0f, y + 12);
            Text(g, reihe.Tln->Name, m, m.schrift, Box(64, y, 300, ZeilenHoehe), &links);
            zellen(form.Werte(*reihe.Tln, inhalt.TabellenTyp), y, ZeilenHoehe);
        }
        y += 30;
    }
    // y already stands 30 below the last row's slot; taking 20 back leaves the gap of 10 that
    // LegendeOben gives a single table.
    ZeichneLegende(g, inhalt, m, y - 20);
}

} // namespace

int AnzahlWerte(int tabellenTyp) {
    // Types 0 and 1 must match the number of titles SpaltenTitel returns, 2 + 6 and 2 + 4, or
    // numbers stand without a title.
    return tabellenTyp == 0 ? 8 : tabellenTyp == 1 ? 6 : 0;
}

std::vector<KvStringW> SpaltenTitel(int tabellenTyp, const KvStringW& einheit) {
    std::vector<KvStringW> titel{KvStringW(L"SP"), KvStringW(L"G")};
    auto mit = [&](const wchar_t* nachsatz) {
        // The unit is copied first, since += appends to the copy: unit "T" gives "T+", "T-" and
        // "TD".
        KvStringW t = einheit;
        t += nachsatz;
        return t;
    };
    if (tabellenTyp == 0) {
        for (KvStringW t :
             {KvStringW(L"U"), KvStringW(L"V"), mit(L"+"), mit(L"-"), mit(L"D"), KvStringW(L"P")})
            titel.push_back(t);
    } else if (tabellenTyp == 1) {
        for (KvStringW t : {KvStringW(L"U"), KvStringW(L"V"), einheit, KvStringW(L"P")})
            titel.push_back(t);
    }
    return titel;
}

std::vector<Zelle> SatzKopf(int tabellenTyp) {
    std::vector<Zelle> kopf;
    kopf.push_back(Zelle{KvStringW(L"SP"), WerteLinks, WerteBreite});
    if (tabellenTyp != 0) return kopf;
    // Left edges and widths repeat those in SatzWerte; a column moved here must be moved there
    // too. Each cell ends where the next begins, as in 480 + 70 = 550.
    const Zelle weitere[] = {{KvStringW(L"S"), 375, 35},      {KvStringW(L"U"), 410, 35},
                             {KvStringW(L"V"), 445, 35},      {KvStringW(L"Spiele"), 480, 70},
                             {KvStringW(L"Diff"), 550, 70},   {KvStringW(L"Pkt"), 620, 35}};
    for (const Zelle& z : weitere) kopf.push_back(z);
    return kopf;
}

std::vector<Zelle> SatzWerte(const Teilnehmer& t) {
    auto zahl = [](int wert) {
        KvStringW text;
        text.Format(L"%d", wert);
        return text;
    };
    KvStringW saetze;
    saetze.Format(L"%d:%d", t.Zaehler[TzToreFuer], t.Zaehler[TzToreGegen]);
    return {{zahl(t.Zaehler[TzSpiele]), 340, 35},      {zahl(t.Zaehler[TzSiege]), 375, 35},
            {zahl(t.Zaehler[TzUnentschieden]), 410, 35}, {zahl(t.Zaehler[TzNiederlagen]), 445, 35},
            {saetze, 480, 70},                           {zahl(t.Zaehler[TzDifferenz]), 550, 70},
            {zahl(t.Zaehler[TzPunkte]), 620, 35}};
}

int ZeileBei(int x, int y, int anzahl) {
    // The test for y must come before the division, which rounds toward zero: y = 30 would give
    // -40 / 50 = 0 and thus row 0.
    if (y < ZeilenOben || x > WerteLinks) return -1;
    // The gap of 2 under a row counts as that row: 119 is still row 0, 120 is row 1.
    const int r = (y - ZeilenOben) / ZeilenAbstand;
    return r < anzahl ? r : -1;
}

void Zeichne(Gdiplus::Graphics& g, const Inhalt& inhalt, int breite, int hoehe, int w, int oben,
             bool kopfFest) {
    Mittel m;
    if (!m.Hole()) return;
    const float sy = static_cast<float>(oben);
    // Auch rechts der Zeilen, wenn seitlich gerollt ist.
    g.FillRectangle(m.grund, Box(0, sy, static_cast<float>(w + breite), static_cast<float>(hoehe)));
    // The header is drawn at the scroll position, so once the caller has shifted the Graphics by
    // the same amount it stays at the top of the view.
    ZeichneKopf(g, inhalt, m, breite, sy);
    // Die Zeilen laufen unter dem festen Kopf durch.
    if (kopfFest) g.ExcludeClip(Box(0, sy, static_cast<float>(w > breite ? w : breite), KopfHoehe));
    ZeichneZeilen(g, inhalt, m, w);
    ZeichneLegende(g, inhalt, m, static_cast<float>(LegendeOben(inhalt.Anzahl)));
    if (kopfFest) g.ResetClip();
}

int GruppenZeileBei(int x, int y, int anzahl, int proGruppe) {
    if (proGruppe <= 0 || x < 40 || x >= WerteLinks) return -1;
    for (int i = 0; i < anzahl; ++i) {
        // A row claims the half-open range of 50 from its top, so the title and header areas
        // between groups hit nothing: with four rows per group, y from 261 to 346 returns -1.
        const int o = GruppenZeileOben(i, proGruppe);
        if (y >= o && y < o + ZeilenAbstand) return i;
    }
    return -1;
}

void ZeichneGruppen(Gdiplus::Graphics& g, const Inhalt& inhalt, int proGruppe, const std::vector<KvStringW>& titel,
                    int breite, int hoehe, int w, int oben) {
    Mittel m;
    if (!m.Hole() || proGruppe <= 0) return;
    g.FillRectangle(m.grund, Box(0, static_cast<float>(oben), static_cast<float>(w + breite), static_cast<float>(hoehe)));
    if (inhalt.Gruppenform && inhalt.Reihen) return ZeichneFormGruppen(g, inhalt, m, proGruppe, titel, w);
    const int gruppen = inhalt.Anzahl / proGruppe;
    Formate f;
    Gdiplus::StringFormat &links = f.links, &mitte = f.mitte;
    Gdiplus::Pen rahmen(Gdiplus::Color(255, 0, 0, 0), 2.0f);
    // Ohne Tabelle (Tabellenart 2) zeigen die Gruppen doch ihre Spiele, Siege, Remis, Niederlagen und Punkte.
    const std::vector<KvStringW> spalten =
        inhalt.TabellenTyp == 2 ? std::vector<KvStringW>{KvStringW(L"SP"), KvStringW(L"G"), KvStringW(L"U"),
                                                         KvStringW(L"V"), KvStringW(L"P")}
                                : SpaltenTitel(inhalt.TabellenTyp, inhalt.Einheit);
    float y = 5;
    for (int gr = 0; gr < gruppen; ++gr) {
        g.DrawRectangle(&rahmen, Box(255, y, 90, 23));
        g.FillRectangle(m.titel, Box(256, y + 1, 88, 21));
        if (gr < static_cast<int>(titel.size()))
            textbild::Schreibe(g, titel[gr], m.schrift, Box(256, y + 1, 88, 21), Gdiplus::StringAlignmentCenter,
                               Gdiplus::StringAlignmentCenter, m.text);
        y += 30;
        g.FillRectangle(m.kopf, Box(0, y, static_cast<float>(w), 24));
        Text(g, KvStringW(L"Pl"), m, m.schrift, Box(5, y, 35, 24), &mitte);
        Text(g, KvStringW(L"Name"), m, m.schrift, Box(40, y, 300, 24), &links);
        if (inhalt.EigenerKopf) {
            // Eigene Spalten einer Art (Eishockey) stehen, wo ihre Werte stehen.
            for (const Zelle& z : inhalt.EigenerKopf(inhalt.TabellenTyp))
                Text(g, z.Text, m, m.schrift, Box(static_cast<float>(z.Links), y, static_cast<float>(z.Breite), 24),
                     &mitte);
        } else {
            // The values come from ZeichneZeilen, which prints no counters for type 2: numbers
            // under those titles appear only with EigeneWerte or Satzspalten.
            for (size_t c = 0; c < spalten.size(); ++c)
                Text(g, spalten[c], m, m.schrift, Box(static_cast<float>(WerteLinks + WerteBreite * c), y, 40, 24),
                     &mitte);
        }
        y += 26;
        // Die Zeilen der Gruppe wie die einer Tabelle, nur um ihre Lage verschoben.
        Inhalt teil = inhalt;
        // The slice points into the caller's rows without copying them, so a logo found while
        // drawing stays with the caller's participants.
        teil.Reihen = inhalt.Reihen + gr * proGruppe;
        teil.Anzahl = proGruppe;
        // ZeichneZeilen puts its first row at 70; the shift brings it to y, for the first group 61
        // - 70 = -9. It must be undone afterwards, or the shifts of the groups would add up.
        const float verschub = y - static_cast<float>(ZeilenOben);
        g.TranslateTransform(0, verschub);
        ZeichneZeilen(g, teil, m, w);
        g.TranslateTransform(0, -verschub);
        y += static_cast<float>(ZeilenAbstand * proGruppe) + 30;
    }
    Inhalt legende = inhalt;
    legende.Anzahl = 0;
    // The shift subtracts the 80 that LegendeOben(0) adds, so the legend lands at y - 20: after
    // one group of four rows y is 291 and the legend starts at 271.
    const float verschub = y - 20 - static_cast<float>(LegendeOben(0));
    g.TranslateTransform(0, verschub);
    ZeichneLegende(g, legende, m, static_cast<float>(LegendeOben(0)));
    g.TranslateTransform(0, -verschub);
}

void HoleLogo(Teilnehmer& t) {
    // Nur wer noch kein Logo hat, wird nachgeschlagen: sonst fragte jedes Zeichnen die Datenbank.
    if (t.ImageListName.getCount() && t.IndexIcon >= 0) return;
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    if (!vorrat || !vorrat->GetSpeicher().IstTeilnehmerDbOffen()) return;
    KvStringW liste;
    int icon = -1;
    int listenIndex = -1;
    // The result goes into locals first, so a failed lookup leaves the list name and index of the
    // participant as they were.
    if (vorrat->GetSpeicher().HoleTeilnehmerIcon(t.Name, liste, icon, listenIndex)) {
        t.ImageListName = liste;
        t.IndexIcon = icon;
    }
}

int LogoListe(Teilnehmer& t) {
    return planbild::LogoListe(t.Name, t.ImageListName, t.IndexIcon);
}

} // namespace tabellenbild
