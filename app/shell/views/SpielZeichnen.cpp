/*
 * Draws one match in the same box whether it comes from a Partie, a DelPartie or a SatzPartien of
 * a series. The public functions fill a Kasten from the record, override the fields in which their
 * variant differs and pass it to ZeichneKasten, which continues with ZeichneTorkasten when the
 * goal list is open. Drawing also writes to the record: the goal box stores the rectangles of its
 * symbols and rows through references in the Kasten, so they are only as current as the last
 * drawing. Texts use drawing coordinates, while logos and symbols get the scroll position sx, sy
 * subtracted.
 */
#include "app/shell/views/SpielZeichnen.h"

#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Partie.h"
#include "app/shell/records/Satz.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/views/PlanZeichnen.h"

namespace planbild {

namespace {

// Was ein Spielkasten zeigt, gleich welcher Record ihn trägt.
struct Kasten {
    // The reference members point into the record, so a Kasten must not outlive it. The struct is
    // filled by position, so a change to the order of the fields must be repeated in
    // FussballKasten and in the ZeichneSpiel overloads that build one themselves.
    const Gdiplus::RectF& Box;
    bool Fertig, Laeuft;
    int ToreHeim, ToreGast;
    Teilnehmer* Heim;
    Teilnehmer* Gast;
    KvStringW Stand, Zustand;
    bool TrefferOffen, TrefferAuswahl;
    const Gdiplus::RectF& TrefferKnopf;
    const Gdiplus::RectF& TrefferRechteck;
    // Not const, because ZeichneTorkasten writes the place of the symbol beside each name back
    // into the record.
    Gdiplus::RectF& Bild1;
    Gdiplus::RectF& Bild2;
    KvArray<Trefferliste>& Treffer;
    // Read only while RoheMinute is false; the callers that set it pass 0 for both.
    int Halbzeit, Spielzeit;
    bool RoheMinute;       // Eishockey: die Minute, wie sie gespeichert ist
    const wchar_t* Dritte; // die dritte Marke eines Tors
    // Namen als Text (ein Serienspiel nennt seine Seiten selbst; leer: die Seite ist leer). Ohne sie tragen
    // Heim und Gast den Namen; sonst geben sie nur das Logo.
    const KvStringW* HeimName = nullptr;
    const KvStringW* GastName = nullptr;
    // Nur das Gruppenturnier: Namenszeilen 55 hoch, Logos bei y + 31, und die Statuszeile links ab der Mitte
    // ihres Anfangs (ohne die Zustandswörter) bei y + 3.
    bool Gruppenform = false;
    KvStringW ZustandAnfang;
    // Nur die Ligaphase: Namenszeilen 55 hoch, Logos bei y + 31, die Statuszeile mittig am Fuß von
    // (x, y + 2, w, 22).
    bool Ligaphasenform = false;
    // Die Schrift von Namen, Stand, Status und Toren; null: die gemeinsame normale. Der Sieger bleibt fett.
    const Gdiplus::Font* Schrift = nullptr;
    // Breite 0: der Stand mittig um die halbe Breite; sonst mittig am Fuß dieses Rahmens.
    Gdiplus::RectF StandRahmen;
};

// A given text decides alone: if it is empty the result is null, even when t has a name. Only
// without a text does the name of t count. On null the callers leave out the name of that side and
// its logo or symbol.
const KvStringW* Seitenname(const KvStringW* text, const Teilnehmer* t) {
    if (text) return text->getCount() ? text : nullptr;
    return t ? &t->Name : nullptr;
}

void ZeichneTorkasten(Gdiplus::Graphics& g, Kasten& p, int sx, int sy);

void ZeichneKasten(Gdiplus::Graphics& g, Kasten& p, int sx, int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const Gdiplus::Brush* text = vorrat->GetPinsel(PinselText);
    const Gdiplus::Font* normal = p.Schrift ? p.Schrift : vorrat->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = vorrat->GetSchrift(SchriftFett);
    const Gdiplus::RectF& b = p.Box;
    const float x = b.X, y = b.Y, w = b.Width;
    // The box comes first, so that names, score and status lie on top of it.
    Spielkasten(g, b, p.Fertig, p.Laeuft);

    // Bold follows the two goal counts, not the text in Stand; some callers set these separately.
    // A draw leaves both sides in the normal font.
    const Gdiplus::Font* heimSchrift = p.ToreHeim > p.ToreGast ? fett : normal;
    const Gdiplus::Font* gastSchrift = p.ToreGast > p.ToreHeim ? fett : normal;
    const bool hoch = p.Gruppenform || p.Ligaphasenform;
    const float zeile = hoch ? 55.0f : 50.0f;
    const int logoTiefe = hoch ? 31 : 26;
    if (const KvStringW* heim = Seitenname(p.HeimName, p.Heim)) {
        // A copy, so that the appended colon does not end up in the name stored in the record.
        KvStringW name = *heim;
        name += L" : ";
        Schreibe(g, name, heimSchrift, Gdiplus::RectF(x + 25, y, w * 0.5f - 25, zeile), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentFar, text);
        // The logo needs a participant. A side that has only a text is drawn without one.
        const int liste = p.Heim ? LogoListe(p.Heim->Name, p.Heim->ImageListName, p.Heim->IndexIcon) : -1;
        if (liste >= 0) {
            // Measured with the colon, since the right-aligned text includes it. With w = 1000, a
            // width of 200, x = 0 and no scrolling, the text starts at 300 and the logo at 500 -
            // 200 - 26 = 274.
            const int breite = static_cast<int>(Messe(g, name, heimSchrift).Width);
            Logo(g, liste, p.Heim->IndexIcon, static_cast<int>(w) / 2 - breite - sx - 26,
                 static_cast<int>(y) - sy + logoTiefe);
        }
    }
    if (const KvStringW* gast = Seitenname(p.GastName, p.Gast)) {
        const int liste = p.Gast ? LogoListe(p.Gast->Name, p.Gast->ImageListName, p.Gast->IndexIcon) : -1;
        // The logo pushes the name in by 26, and the width shrinks by the same amount. With w =
        // 1000 the name runs from 502 to 1000 without a logo and from 528 to 1000 with one.
        const float ruecken = liste >= 0 ? 26.0f : 0.0f;
        Schreibe(g, *gast, gastSchrift,
                 Gdiplus::RectF(w * 0.5f + 2 + ruecken, y, w * 0.5f - 2 - ruecken, zeile),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar, text);
        if (liste >= 0)
            Logo(g, liste, p.Gast->IndexIcon, static_cast<int>(w * 0.5f + 2) - sx + 2,
                 static_cast<int>(y) - sy + logoTiefe);
    }

    const KvStringW& stand = p.Stand;
    if (p.StandRahmen.Width > 0) {
        Schreibe(g, stand, normal, p.StandRahmen, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentFar,
                 text);
    } else {
        // The frame is the measured width plus 2 on each side. With w = 1000 and a width of 60 it
        // runs from 468 to 532.
        const float breite = Messe(g, stand, normal).Width;
        Schreibe(g, stand, normal, Gdiplus::RectF(w * 0.5f - breite * 0.5f - 2, y, breite + 4, 76),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentFar, text);
    }

    // The Ligaphase form is tested first and would win if both forms were set.
    if (p.Ligaphasenform) {
        Schreibe(g, p.Zustand, normal, Gdiplus::RectF(x, y + 2, w, 22), Gdiplus::StringAlignmentCenter,
                 Gdiplus::StringAlignmentFar, text);
    } else if (p.Gruppenform) {
        // Only the beginning is measured, so the line starts at the same place whichever state
        // word follows. With x = 0, w = 1000 and a beginning 300 wide, it starts at 350.
        const float anfang = Messe(g, p.ZustandAnfang, normal).Width;
        // Length -1 makes GDI+ read up to the terminating zero, so a null pointer is replaced by
        // an empty text.
        g.DrawString(p.Zustand.getData() ? p.Zustand.getData() : L"", -1, normal,
                     Gdiplus::PointF(x + w * 0.5f - anfang * 0.5f, y + 3), text);
    } else {
        Schreibe(g, p.Zustand, normal, Gdiplus::RectF(x, y + 5, w, 24), Gdiplus::StringAlignmentCenter,
                 Gdiplus::StringAlignmentNear, text);
    }

    // The two flags form an index from 0 to 3: 0 closed, 1 closed and selected, 2 open, 3 open and
    // selected.
    const int knopf = (p.TrefferOffen ? 2 : 0) + (p.TrefferAuswahl ? 1 : 0);
    Symbol(g, vorrat->GetBilder32(), knopf, static_cast<int>(p.TrefferKnopf.X) - sx,
           static_cast<int>(p.TrefferKnopf.Y) - sy);
    if (p.TrefferOffen) ZeichneTorkasten(g, p, sx, sy);
}

// Draws the names and one row per goal into TrefferRechteck and records where each symbol landed.
// A side without a name is skipped, and its Bild1 or Bild2 keeps the earlier value.
void ZeichneTorkasten(Gdiplus::Graphics& g, Kasten& p, int sx, int sy) {
    Zeichenvorrat* vorrat = Zeichenvorrat::Get();
    const Gdiplus::Brush* text = vorrat->GetPinsel(PinselText);
    const Gdiplus::Font* normal = p.Schrift ? p.Schrift : vorrat->GetSchrift(SchriftNormal);
    const Gdiplus::RectF& t = p.TrefferRechteck;
    const float gx = t.X, gy = t.Y, gw = t.Width;
    if (Gdiplus::Brush* pinsel = vorrat->GetPinsel(PinselTorkasten)) g.FillRectangle(pinsel, t);
    if (const KvStringW* heim = Seitenname(p.HeimName, p.Heim)) {
        KvStringW name = *heim;
        name += L" : ";
        Schreibe(g, name, normal, Gdiplus::RectF(gx, gy + 8, gw * 0.5f, 55), Gdiplus::StringAlignmentFar,
                 Gdiplus::StringAlignmentNear, text);
        const float breite = Messe(g, name, normal).Width;
        Symbol(g, vorrat->GetBilder24(), 0, static_cast<int>(gw) / 2 - static_cast<int>(breite) - sx - 25,
               static_cast<int>(gy) - sy + 5);
        // The same spot as the symbol above, but without the scroll position. With gw = 1000 and a
        // name 200 wide, both start at 275 when nothing is scrolled.
        p.Bild1 = Gdiplus::RectF(gw * 0.5f - breite - 25, gy + 5, 24, 24);
    }
    if (const KvStringW* gast = Seitenname(p.GastName, p.Gast)) {
        Schreibe(g, *gast, normal, Gdiplus::RectF(gx + gw * 0.5f, gy + 8, gw * 0.5f, 55),
                 Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
        const float breite = Messe(g, *gast, normal).Width;
        Symbol(g, vorrat->GetBilder24(), 0,
               static_cast<int>(gx) + static_cast<int>(gw) / 2 + static_cast<int>(breite) - sx + 2,
               static_cast<int>(gy) - sy + 5);
        // The width is cut to a whole number here as well, so that the rectangle follows the
        // symbol just drawn.
        p.Bild2 = Gdiplus::RectF(gw * 0.5f + gx + static_cast<int>(breite) + 2, gy + 5, 24, 24);
    }
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) {
        Trefferliste& tor = p.Treffer[i];
        // An entry of another side is not drawn, but its row stays empty, because the height comes
        // from i. Its two boxes are left unchanged.
        if (tor.Seite != 1 && tor.Seite != 2) continue;
        // Rows are 30 high and their text begins 40 below the top: the third goal (i = 2) stands
        // at gy + 100, its symbol and boxes 2 higher at gy + 98.
        const float oben = gy + 40 + 30.0f * static_cast<float>(i);
        const KvStringW minute = p.RoheMinute ? tor.Minute : tor.GetMinutenText(p.Halbzeit, p.Spielzeit);
        // This number is looked up in the store by the scorer, not counted from the goals of this
        // match.
        const unsigned treffer = static_cast<unsigned>(vorrat->GetSpeicher().HoleTreffer(tor.Torschuetze));
        const KvStringW zeile = tor.GetZeile(treffer, minute, p.Dritte);
        // Home rows are right-aligned and guest rows left-aligned around the middle. With gx = 0
        // and gw = 1000 a home row ends at 517 and a guest row starts at 473; they cannot collide,
        // since each row holds one goal.
        if (tor.Seite == 1) {
            Schreibe(g, zeile, normal, Gdiplus::RectF(gx, oben, gw * 0.5f + 17, 30), Gdiplus::StringAlignmentFar,
                     Gdiplus::StringAlignmentNear, text);
            Schreibe(g, KvStringW(L"Tor Löschen"), normal, Gdiplus::RectF(gw - 200, oben, 150, 30),
                     Gdiplus::StringAlignmentFar, Gdiplus::StringAlignmentNear, text);
        } else {
            Schreibe(g, zeile, normal, Gdiplus::RectF(gx + gw * 0.5f - 27, oben, gw * 0.5f, 30),
                     Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
            Schreibe(g, KvStringW(L"Tor Löschen"), normal, Gdiplus::RectF(gw - 155, oben, 150, 30),
                     Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
        }
        Symbol(g, vorrat->GetBilder24(), 1, static_cast<int>(gw) - sx - 40,
               static_cast<int>(gy) + 30 * static_cast<int>(i) - sy + 38);
        // LoeschBox matches the symbol without the scroll position. ZeilenBox ends well before it:
        // with gx = 0 and gw = 1000 the row covers 0 to 855 and the delete box 960 to 984, so one
        // point cannot hit both.
        tor.LoeschBox = Gdiplus::RectF(gw - 40, gy + 38 + 30.0f * static_cast<float>(i), 24, 24);
        tor.ZeilenBox = Gdiplus::RectF(gx, gy + 38 + 30.0f * static_cast<float>(i), gw - 145, 30);
    }
}

// Fertig is tested before Laeuft, so a match with both flags reads "Ende". Without a known
// kick-off the word stands alone.
KvStringW FussballZustand(const Partie& p) {
    KvStringW zustand;
    const wchar_t* wort = p.Fertig ? L"Ende" : p.Laeuft ? L"läuft" : L"offen";
    if (p.AnstossBekannt)
        zustand.Format(L"%02d.%02d.%04d  %02d:%02d  %s", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                       p.Anstoss.tm_hour, p.Anstoss.tm_min, wort);
    else
        zustand = wort;
    return zustand;
}

// The flags, the goal counts and both texts are copies, so callers can override them without
// touching p. The rectangles and Treffer are references, so what the drawing writes there reaches
// p.
Kasten FussballKasten(Partie& p, int halbzeit, int spielzeit) {
    KvStringW stand;
    stand.Format(L"%d  :  %d", p.ToreHeim, p.ToreGast);
    return Kasten{p.Rechteck,      p.Fertig,        p.Laeuft,          p.ToreHeim,    p.ToreGast,
                  p.Heim,          p.Gast,          stand,             FussballZustand(p),
                  p.TrefferOffen,  p.TrefferAuswahl, p.TrefferKnopf,   p.TrefferRechteck,
                  p.BildRechteck1, p.BildRechteck2, p.Treffer,         halbzeit,      spielzeit,
                  false,           L"|NSZ"};
}

// Der Stand eines Serienspiels wie beim Spiel eines Spieltags.
KvStringW SerienStand(const SatzPartien& p) {
    // A temporary DelPartie serves only as the formatter. It gets just the fields copied here;
    // everything else keeps its default.
    DelPartie d;
    d.ToreHeim = p.PunkteHeim;
    d.ToreGast = p.PunkteGast;
    d.Overtime = p.Overtime;
    d.Penalty = p.Penalty;
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        d.Drittel[i] = p.Drittel[i];
    return d.GetErgebnisText();
}

} // namespace

void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit) {
    Kasten k = FussballKasten(p, halbzeit, spielzeit);
    ZeichneKasten(g, k, sx, sy);
}

void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                  const KvStringW& zustand) {
    Kasten k = FussballKasten(p, halbzeit, spielzeit);
    k.Zustand = zustand;
    ZeichneKasten(g, k, sx, sy);
}

// The score text and the goal counts come from the caller, so the winner in bold can differ from
// the one by the goals stored in p.
void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                  const KvStringW& zustand, const KvStringW& stand, int heim, int gast, bool nurRahmen,
                  const Gdiplus::Font* schrift) {
    Kasten k = FussballKasten(p, halbzeit, spielzeit);
    k.Zustand = zustand;
    k.Stand = stand;
    k.ToreHeim = heim;
    k.ToreGast = gast;
    // Only the copy changes. With nurRahmen a finished match is passed to Spielkasten as not
    // finished.
    k.Fertig = p.Fertig && !nurRahmen;
    k.Ligaphasenform = true;
    k.Schrift = schrift;
    // Moving the frame left by 5 puts the centre of the score at 495 for X = 0 and a width of
    // 1000. ZeichneLigaphasenSpiel reaches the same centre by making its frame 10 narrower.
    k.StandRahmen = Gdiplus::RectF(p.Rechteck.X - 5, p.Rechteck.Y, p.Rechteck.Width, 76);
    ZeichneKasten(g, k, sx, sy);
    // The flags differ only for a finished match with nurRahmen. Only then is the frame added, 2
    // inside the edge and on top of the finished drawing.
    if (k.Fertig == p.Fertig) return;
    const Gdiplus::RectF& b = p.Rechteck;
    if (Gdiplus::Pen* stift = Zeichenvorrat::Get()->GetStift(StiftFertig))
        g.DrawRectangle(stift, Gdiplus::RectF(b.X + 2, b.Y + 2, b.Width - 4, b.Height - 4));
}

// Uses the Ligaphase layout but keeps the score, the goal counts and the status text that
// FussballKasten derives from p.
void ZeichneLigaphasenSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                            const Gdiplus::Font* schrift) {
    Kasten k = FussballKasten(p, halbzeit, spielzeit);
    k.Ligaphasenform = true;
    k.Schrift = schrift;
    k.StandRahmen = Gdiplus::RectF(p.Rechteck.X, p.Rechteck.Y, p.Rechteck.Width - 10, 76);
    ZeichneKasten(g, k, sx, sy);
}

// anfang is only measured and zustand is what gets drawn, so anfang should be the beginning of
// zustand for the line to sit in the middle.
void ZeichneGruppenSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                         const KvStringW& anfang, const KvStringW& zustand) {
    Kasten k = FussballKasten(p, halbzeit, spielzeit);
    k.Zustand = zustand;
    k.Gruppenform = true;
    k.ZustandAnfang = anfang;
    ZeichneKasten(g, k, sx, sy);
}

// Draws the goal box alone and whatever TrefferOffen says, because that flag is tested in
// ZeichneKasten, which is bypassed here.
void ZeichneTore(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit) {
    Kasten k = FussballKasten(p, halbzeit, spielzeit);
    ZeichneTorkasten(g, k, sx, sy);
}

// RoheMinute is true, so the goal rows show the stored minute and the two zeros for the period
// lengths are not read.
void ZeichneSpiel(Gdiplus::Graphics& g, DelPartie& p, int sx, int sy) {
    Kasten k{p.Rechteck,      p.Fertig,         p.Laeuft,        p.ToreHeim,        p.ToreGast,
             p.Heim,          p.Gast,           p.GetErgebnisText(), p.GetStatusText(),
             p.TrefferOffen,  p.TrefferAuswahl, p.TrefferKnopf,  p.TrefferRechteck,
             p.BildRechteck1, p.BildRechteck2,  p.Treffer,       0,                 0,
             true,            L"|NSZ"};
    ZeichneKasten(g, k, sx, sy);
}

// stand is the text shown, while heim and gast only decide which name is bold. p keeps its own
// result.
void ZeichneSpiel(Gdiplus::Graphics& g, DelPartie& p, int sx, int sy, const KvStringW& stand, int heim, int gast) {
    Kasten k{p.Rechteck,      p.Fertig,         p.Laeuft,        heim,              gast,
             p.Heim,          p.Gast,           stand,           p.GetStatusText(),
             p.TrefferOffen,  p.TrefferAuswahl, p.TrefferKnopf,  p.TrefferRechteck,
             p.BildRechteck1, p.BildRechteck2,  p.Treffer,       0,                 0,
             true,            L"|NSZ"};
    ZeichneKasten(g, k, sx, sy);
}

// The points of the record take the place of goals. The names are the texts in p, so heim and gast
// add only the logos and may be null; an empty text leaves its side blank even if a participant is
// given.
void ZeichneSpiel(Gdiplus::Graphics& g, SatzPartien& p, Teilnehmer* heim, Teilnehmer* gast, int sx, int sy) {
    Kasten k{p.SatzBox,       p.SatzFertig,     p.SatzLaeuft,    p.PunkteHeim,      p.PunkteGast,
             heim,            gast,             SerienStand(p),  p.GetStatusText(),
             p.TrefferOffen,  p.TrefferAuswahl, p.TrefferKnopf,  p.TrefferRechteck,
             p.BildRechteck1, p.BildRechteck2,  p.Treffer,       0,                 0,
             true,            L"|OT",           &p.Heim,         &p.Gast};
    ZeichneKasten(g, k, sx, sy);
}

} // namespace planbild
