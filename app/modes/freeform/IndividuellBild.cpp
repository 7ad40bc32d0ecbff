/*
 * Works out and paints the tables of the individual plan, and words the score and state of its
 * matches. Spalten and Werte give parallel lists for a table mode, LegeTabellenAus gives the
 * vertical positions, and ZeichneTabellen joins both into the picture. TabellenGroesse computes
 * the needed area separately with the same row steps, so a changed height has to be changed in
 * both. Modes 0 to 2 have tables; for others the lists stay empty and only the background is
 * painted.
 */
#include "app/modes/freeform/IndividuellBild.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/views/PlanZeichnen.h"

namespace individuellbild {

namespace {

KvStringW Zahl(int n) {
    KvStringW t;
    t.Format(L"%d", n);
    return t;
}

// The unit is the stem of the heading: "Tore" and "+" give "Tore+".
KvStringW MitEinheit(const KvStringW& einheit, const wchar_t* zeichen) {
    KvStringW t = einheit;
    t += zeichen;
    return t;
}

KvStringW Anstoss(const tm& a) {
    KvStringW t;
    // Month and year are printed as they stand, without adding 1 or 1900, so the tm must hold
    // calendar values: 5, 9, 2024, 15 and 30 give "05.09.2024  15:30".
    t.Format(L"%02d.%02d.%04d  %02d:%02d", a.tm_mday, a.tm_mon, a.tm_year, a.tm_hour, a.tm_min);
    return t;
}

} // namespace

// Each column belongs to the value at the same index in Werte, so a column added here needs its
// value there. The widths add up to 280 in mode 0, 445 in mode 1 and 495 in mode 2.
std::vector<Spalte> Spalten(int modus, const KvStringW& einheit) {
    if (modus == 0)
        return {{L"SP", 35},
                {L"G", 35},
                {L"U", 35},
                {L"V", 35},
                {MitEinheit(einheit, L"+"), 35},
                {MitEinheit(einheit, L"-"), 35},
                {MitEinheit(einheit, L"D"), 35},
                {L"P", 35}};
    if (modus != 1 && modus != 2) return {};
    std::vector<Spalte> s = {{L"SP", 45}, {L"S", 45},    {L"OTS", 45}, {L"PS", 45},  {L"N", 45},
                             {L"OTN", 45}, {L"PN", 45}, {L"Tore", 80}, {L"Pkt.", 50}};
    if (modus == 2) s.push_back({L"Ø", 50});
    return s;
}

std::vector<KvStringW> Werte(int modus, const Teilnehmer& t) {
    std::vector<KvStringW> w;
    if (modus == 0) {
        // Relies on the counters from TzSpiele to TzPunkte lying in the order of the eight
        // headings.
        for (int i = TzSpiele; i <= TzPunkte; ++i) w.push_back(Zahl(t.Zaehler[i]));
        return w;
    }
    if (modus != 1 && modus != 2) return w;
    // Fills the seven columns from SP to PN; goals and points follow separately, since the goals
    // share one cell.
    for (int i = EzSpiele; i <= EzNiederlagenPenalty; ++i) w.push_back(Zahl(t.Zaehler[i]));
    KvStringW tore;
    tore.Format(L"%d:%d", t.Zaehler[EzToreFuer], t.Zaehler[EzToreGegen]);
    w.push_back(tore);
    w.push_back(Zahl(t.Zaehler[EzPunkte]));
    if (modus == 2) {
        // Ohne Spiele 0.00 statt einer Division durch null.
        const int spiele = t.Zaehler[EzSpiele];
        KvStringW schnitt;
        // Points per match: 20 points from 8 matches give "2.50".
        schnitt.Format(L"%.2f",
                       spiele > 0 ? static_cast<double>(static_cast<float>(t.Zaehler[EzPunkte]) / static_cast<float>(spiele))
                                  : 0.0);
        w.push_back(schnitt);
    }
    return w;
}

// Each table takes 30 for the title, 30 for the head, 50 per row and 30 as a gap. For row counts 2
// and 1 the titles lie at 5 and 195, the heads at 35 and 225, the rows at 65, 115 and 255, and the
// legend at 345.
TabellenLage LegeTabellenAus(const std::vector<int>& reihenJeTabelle) {
    TabellenLage l;
    int y = 5;
    for (const int reihen : reihenJeTabelle) {
        l.Titel.push_back(y);
        y += 30;
        l.Kopf.push_back(y);
        y += 30;
        std::vector<int> zeilen;
        for (int j = 0; j < reihen; ++j) {
            zeilen.push_back(y);
            y += 50;
        }
        l.Reihen.push_back(std::move(zeilen));
        y += 30;
    }
    l.Legende = y + 10;
    return l;
}

KvStringW Stand(const RndPartie& p) {
    KvStringW t;
    t.Format(L"%d  :  %d", p.ToreHeim, p.ToreGast);
    return t;
}

// Copies the values into a DelPartie to reuse its result text, so that the plan words a score just
// as that record does.
KvStringW Stand(const EHPartie& p) {
    DelPartie d;
    d.ToreHeim = p.ToreHeim;
    d.ToreGast = p.ToreGast;
    d.Overtime = p.Overtime;
    d.Penalty = p.Penalty;
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i) d.Drittel[i] = p.Drittel[i];
    return d.GetErgebnisText();
}

KvStringW Zustand(const RndPartie& p) {
    // "Ende durch …" steht mit einem Leerzeichen hinter dem Anstoß, alles andere mit zweien.
    const wchar_t* entschieden = p.NachLos ? L"Ende durch Los" : p.NachEntscheidung ? L"Ende durch Entscheidung" : nullptr;
    // An unfinished match shows only running or open, whatever its decision marks say. For a
    // finished one the draw of lots outranks the decision, and plain "Ende" is what remains.
    const wchar_t* wort = !p.Fertig ? (p.Laeuft ? L"läuft" : L"offen") : entschieden ? entschieden : L"Ende";
    // Without a known kick-off the date in the record means nothing, so the word stands alone.
    if (!p.AnstossBekannt) return KvStringW(wort);
    KvStringW t = Anstoss(p.Anstoss);
    t += p.Fertig && entschieden ? L" " : L"  ";
    t += wort;
    return t;
}

KvStringW Zustand(const EHPartie& p) {
    return DelPartie::StatusText(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.AnstossBekannt, p.Anstoss);
}

namespace {

// COLORREF keeps red in the lowest byte, unlike the ARGB value of GDI+, so the channels are taken
// apart; 0xFF makes the colour opaque.
Gdiplus::Color Undurchsichtig(COLORREF farbe) {
    return Gdiplus::Color(0xFF, GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

std::vector<int> ReihenZahlen(const TabellenInhalt& inhalt) {
    std::vector<int> n;
    // A null entry counts as no rows but keeps its place, so the indices still fit
    // inhalt.Tabellen.
    for (const IndividuelleTabelle* t : inhalt.Tabellen) n.push_back(t ? static_cast<int>(t->Reihen.size()) : 0);
    return n;
}

} // namespace

SIZE TabellenGroesse(const TabellenInhalt& inhalt) {
    // Wie die Ansicht ihre Zeilen auslegt: die erste bei 65, je Tabelle ihre Zeilen und 90 Abstand.
    long y = 65;
    // The 90 is title, head and gap from LegeTabellenAus. Row counts 2 and 1 give 65 + 190 + 140 =
    // 395, and three legend entries make it 485, which is 50 below the legend's end at 435.
    for (const int reihen : ReihenZahlen(inhalt)) y += 50L * reihen + 90;
    const long legende = inhalt.Legende ? static_cast<long>(inhalt.Legende->GetAnzahlElemente()) : 0;
    // Wider modes have more columns: 630 is the width for mode 0 and for every mode without its
    // own value.
    const long breite = inhalt.Modus == 1 ? 780 : inhalt.Modus == 2 ? 840 : 630;
    return SIZE{breite, y + 30 * legende};
}

void ZeichneTabellen(Gdiplus::Graphics& g, const TabellenInhalt& inhalt, int sx, int sy, int breite, int hoehe, int w) {
    Gdiplus::SolidBrush grund(Gdiplus::Color(0xFF9999BB)), kopf(Gdiplus::Color(0xFF4682B4)),
        gerade(Gdiplus::Color(0xFFBEBEBE)), ungerade(Gdiplus::Color(0xFFA0A0A0)), text(Gdiplus::Color(0xFF00000A)),
        farbe(Gdiplus::Color(0xFF000000));
    Gdiplus::Font titelSchrift(L"Verdana", 18, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    Gdiplus::Font schrift(L"Verdana", 11, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    // Über den gemeinsamen Textweg (GDI, wo es geht): hunderte Zellen je Bild kosten mit GDI+ ein Vielfaches.
    Gdiplus::StringFormat mitte, links, punkt;
    mitte.SetAlignment(Gdiplus::StringAlignmentCenter);
    mitte.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    links.SetAlignment(Gdiplus::StringAlignmentNear);
    links.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    auto schreibe = [&](const KvStringW& t, const Gdiplus::RectF& box, const Gdiplus::StringFormat& format) {
        // Empty text is skipped, so callers need not check.
        if (t.getCount()) textbild::Zeichne(g, t, static_cast<int>(t.getCount()), &schrift, box, format, &text);
    };
    // Comes before the mode check, so the area is cleared even when there is no table to show.
    g.FillRectangle(&grund, sx, sy, breite, hoehe);
    if (inhalt.Modus < 0 || inhalt.Modus > 2) return;

    // Uses the order of inhalt.Tabellen, so index t fits the titles, heads and rows alike.
    const TabellenLage lage = LegeTabellenAus(ReihenZahlen(inhalt));
    const std::vector<Spalte> spalten = Spalten(inhalt.Modus, inhalt.Einheit);
    for (size_t t = 0; t < inhalt.Tabellen.size(); ++t) {
        const IndividuelleTabelle& tabelle = *inhalt.Tabellen[t];
        const float titelY = static_cast<float>(lage.Titel[t]);
        // The title starts 31 left of the middle, at 284 for a width of 630; it is not centred by
        // its length.
        if (tabelle.Name.getCount())
            textbild::Zeichne(g, tabelle.Name, static_cast<int>(tabelle.Name.getCount()), &titelSchrift,
                              Gdiplus::RectF(static_cast<float>(breite) * 0.5f - 31, titelY, 0, 0), punkt, &text);
        const float kopfY = static_cast<float>(lage.Kopf[t]);
        g.FillRectangle(&kopf, 0.0f, kopfY, static_cast<float>(breite), 24.0f);
        textbild::Zeichne(g, L"Pl.", 3, &schrift, Gdiplus::RectF(10, kopfY, 0, 0), punkt, &text);
        textbild::Zeichne(g, L"Name", 4, &schrift, Gdiplus::RectF(40, kopfY, 0, 0), punkt, &text);
        // Head and rows both start at SpaltenAnfang and add the same widths, which keeps the
        // values under their headings.
        int x = SpaltenAnfang;
        for (const Spalte& s : spalten) {
            schreibe(s.Titel, Gdiplus::RectF(static_cast<float>(x), kopfY, static_cast<float>(s.Breite), 24), mitte);
            x += s.Breite;
        }
        for (size_t j = 0; j < tabelle.Reihen.size(); ++j) {
            const InvidTabellenreihe& reihe = tabelle.Reihen[j];
            const float y = static_cast<float>(lage.Reihen[t][j]);
            // Rows are 48 high in steps of 50, so 2 pixels of background separate them.
            g.FillRectangle(j % 2 == 0 ? &gerade : &ungerade, 0.0f, y, static_cast<float>(w), 48.0f);
            // A colour of -1 means none, and the row then has no strip at its left edge.
            if (reihe.Farbe != -1) {
                farbe.SetColor(Undurchsichtig(static_cast<COLORREF>(reihe.Farbe)));
                g.FillRectangle(&farbe, 0.0f, y, 6.0f, 48.0f);
            }
            KvStringW platz;
            platz.Format(L"%d", reihe.Platz);
            schreibe(platz, Gdiplus::RectF(10, y, static_cast<float>(w), 48), links);
            // A name without a participant keeps its place number and colour, but the rest of the
            // row stays blank.
            const Teilnehmer* tln = inhalt.TeilnehmerVon ? inhalt.TeilnehmerVon(reihe.Name) : nullptr;
            if (!tln) continue;
            // Das Logo: die eigene Liste oder, ohne sie, was der Teilnehmerspeicher kennt.
            KvStringW liste = tln->ImageListName;
            int icon = tln->IndexIcon;
            const int gefunden = planbild::LogoListe(tln->Name, liste, icon);
            // A negative result means no logo list, and the space stays free. The logo position
            // has sx and sy subtracted, whereas text and rectangles are given without that shift.
            if (gefunden >= 0) planbild::Logo(g, gefunden, icon, 40 - sx, static_cast<int>(y) + 12 - sy);
            schreibe(tln->Name, Gdiplus::RectF(65, y, 275, 48), links);
            x = SpaltenAnfang;
            const std::vector<KvStringW> werte = Werte(inhalt.Modus, *tln);
            // Stops at the shorter list, so a mismatch of columns and values cannot read past
            // either end.
            for (size_t c = 0; c < spalten.size() && c < werte.size(); ++c) {
                schreibe(werte[c], Gdiplus::RectF(static_cast<float>(x), y, static_cast<float>(spalten[c].Breite), 48),
                         mitte);
                x += spalten[c].Breite;
            }
        }
    }
    float y = static_cast<float>(lage.Legende);
    // The legend is optional, and a null pointer ends the drawing here.
    if (!inhalt.Legende) return;
    for (long long i = 0; i < inhalt.Legende->GetAnzahlElemente(); ++i) {
        const TabPtzLegende& eintrag = (*inhalt.Legende)[i];
        if (eintrag.Farbe != -1) {
            farbe.SetColor(Undurchsichtig(static_cast<COLORREF>(eintrag.Farbe)));
            g.FillRectangle(&farbe, 0.0f, y, 24.0f, 24.0f);
        }
        schreibe(eintrag.Bezeichnung, Gdiplus::RectF(30, y, 500, 24), links);
        // Advances for entries without a colour too, in the step of 30 that TabellenGroesse
        // reserves.
        y += 30;
    }
}

} // namespace individuellbild
