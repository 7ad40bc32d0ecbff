// Zeichnen der Runden mit Hin- und Rückspiel: ein Rundeneintrag, maskierte Spiele bleiben leer, das
// Rückspiel zeigt das Gesamtergebnis beider Spiele.
#include "app/modes/rounds/RndHRAnsicht.h"

#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenBild.h"
#include "app/shell/views/PlanZeichnen.h"

#include "gantrel/base/MemZeichenDC.h"

namespace {

// The tests run from the most specific state to the least: a finished game settled by lot or
// decider shows that reason, and plain "fertig" comes last before "offen". With Fertig and NachLos
// both set, the text starts with "Los - "; NachLos without Fertig is not shown.
KvStringW Zustand(const RndHRPartie& p, bool platz3) {
    KvStringW text(p.Fertig && p.NachLos           ? L"Los - "
                   : p.Fertig && p.NachEntscheidung ? L"Entscheidung - "
                   : p.Laeuft                       ? L"läuft - "
                   : p.Fertig                       ? L"fertig - "
                                                    : L"offen - ");
    if (p.AnstossBekannt) {
        KvStringW zeit;
        zeit.Format(L"%02d.%02d.%04d Zeit:%02d:%02d", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                    p.Anstoss.tm_hour, p.Anstoss.tm_min);
        text += zeit;
    }
    if (platz3) text += L" - Spiel um Platz 3";
    return text;
}

// Die Tore, nach denen ein Name fett steht: im Hinspiel (und im Endspiel) die dieses Spiels, im Rückspiel
// die beider Spiele, Auswärtstore bei doppelter Wertung zweifach. false ohne Hinspiel dazu.
bool Gesamttore(const RndHRDok& dok, const RndHRRunde& runde, int e, int m, int& heim, int& gast) {
    // The caller must pass an existing game, since the pointer is dereferenced unchecked.
    const RndHRPartie& p = *dok.GetPartie(e, m);
    heim = p.ToreHeim;
    gast = p.ToreGast;
    // A first leg skips the partner lookup, so heim and gast keep this game's own goals although
    // the result is false. WM_Paint relies on that to pick the bold name.
    const RndHRPartie* o = runde.IstHinspiel ? nullptr : dok.GetPartner(e, m);
    if (!o) return false;
    const bool doppelt = dok.IstAuswaertstoreDoppelt();
    const auto auswaerts = [doppelt](int tore) { return doppelt ? RndHRDok::Summe(tore, tore) : tore; };
    // Sides are swapped between the legs, so the home team's other goals are o->ToreGast. With a
    // second leg of 2:1 and a first leg of 0:1, single counting gives 2+1 : 0+1 = 3:1, double
    // counting 2+2 : 0+2 = 4:2.
    heim = RndHRDok::Summe(p.ToreHeim, auswaerts(o->ToreGast));
    gast = RndHRDok::Summe(o->ToreHeim, auswaerts(p.ToreGast));
    return true;
}

} // namespace

long long RndHRAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const int e = m_Dok.GetAktuelleRunde();
    const RndHRRunde* runde = m_Dok.GetRunde(e);
    if (!runde || !app) return 0;
    using namespace planbild;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    Gdiplus::SolidBrush band(Gdiplus::Color(0xFF, 0xE1, 0xE1, 0xE1));
    // Starting at the scroll offset instead of 0 keeps the band at the top of the window while the
    // games move beneath it.
    g.FillRectangle(&band, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(client.right), 100.0f);
    // Ein Eintrag ohne Spiele zeigt nur das Kopfband, auch kein Live-Bild.
    if (runde->Partien.empty()) return 0;
    // Wie bei den Runden mit einem Spiel: das Bild setzt den Bereich, den der Blinktakt neu zeichnet.
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 65, m_Blinkbereich);
    // This has to come after the band and the live picture and before the first game, so that
    // scrolled boxes do not paint over the head.
    leinwand.SchliesseKopfAus(KopfHoehe);
    const Gdiplus::Brush* text = app->GetPinsel(PinselText);
    const Gdiplus::Font* normal = app->GetSchrift(SchriftNormal);
    const Gdiplus::Font* fett = app->GetSchrift(SchriftFett);
    const Sichtband sicht(g);
    for (int m = 0; m < static_cast<int>(runde->Partien.size()); ++m) {
        RndHRPartie& p = *m_Dok.GetPartie(e, m);
        // The visibility test knows only the box and its button. A game with its goal list open is
        // drawn regardless, because that list is painted in addition to both.
        if (p.Maskiert || (!p.TrefferOffen && !sicht.Zeigt(p.Rechteck, p.TrefferKnopf))) continue;
        const float x = p.Rechteck.X, y = p.Rechteck.Y, w = p.Rechteck.Width, h = p.Rechteck.Height;
        Spielkasten(g, p.Rechteck, p.Fertig, p.Laeuft);
        // The entry named "Endspiel" holds two games, and index 1 is the one for third place. The
        // name must match the one BaueEintraege assigns.
        Schreibe(g, Zustand(p, runde->Name == L"Endspiel" && m == 1), normal, Gdiplus::RectF(x, y + 2, w, h),
                 Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentNear, text);

        // Fett ist, wer nach Toren vorn liegt; ein Gleichstand, den Los oder Entscheidung auflöste, hebt
        // keinen hervor.
        int gesamtHeim = 0, gesamtGast = 0;
        // The totals are needed before the names, as they choose the fonts; mitPartner only
        // decides whether the total is appended to the score.
        const bool mitPartner = Gesamttore(m_Dok, *runde, e, m, gesamtHeim, gesamtGast);
        const bool heimFett = gesamtHeim > gesamtGast;
        const bool gastFett = gesamtGast > gesamtHeim;
        if (RndTln* heim = m_Dok.GetTeilnehmer(p.Heim)) {
            const KvStringW zeile = heim->Name + L" : ";
            const Gdiplus::Font* schrift = heimFett ? fett : normal;
            Schreibe(g, zeile, schrift, Gdiplus::RectF(x, y + 30, w / 2, 25), Gdiplus::StringAlignmentFar,
                     Gdiplus::StringAlignmentNear, text);
            // The name is right-aligned to the middle of the box, so its left edge depends on its
            // width. Measuring with the font actually used matters because bold runs wider: for x
            // = 0, w = 400 and t = 80 the logo lands at 95, just left of the text.
            const float t = Messe(g, zeile, schrift).Width;
            rundenbild::Logo(g, heim, x + w / 2 - t - 25, y + 27, sx, sy);
        }
        KvStringW stand;
        stand.Format(L"%d : %d", p.ToreHeim, p.ToreGast);
        if (mitPartner) {
            KvStringW ges;
            ges.Format(L" - Ges:(%d : %d)", gesamtHeim, gesamtGast);
            stand += ges;
        }
        Schreibe(g, stand, normal, Gdiplus::RectF(x, y + 55, w - 8, 25), Gdiplus::StringAlignmentCenter,
                 Gdiplus::StringAlignmentNear, text);
        if (RndTln* gast = m_Dok.GetTeilnehmer(p.Gast)) {
            Schreibe(g, gast->Name, gastFett ? fett : normal, Gdiplus::RectF(x + w / 2 + 27, y + 30, w / 2, 25),
                     Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
            rundenbild::Logo(g, gast, x + w / 2, y + 27, sx, sy);
        }
        // The picture index combines two flags: 0 closed, 1 closed and selected, 2 open, 3 open
        // and selected. The button is stored in document coordinates, so the scroll offset is
        // taken off here.
        Symbol(g, app->GetBilder32(), (p.TrefferOffen ? 2 : 0) + (p.TrefferAuswahl ? 1 : 0),
               static_cast<int>(p.TrefferKnopf.X) - sx, static_cast<int>(p.TrefferKnopf.Y) - sy);
        if (p.TrefferOffen)
            rundenbild::ZeichneTorkasten(g, p, m_Dok.GetTeilnehmer(p.Heim), m_Dok.GetTeilnehmer(p.Gast),
                                         m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit(), sx, sy);
    }
    return 0;
}
