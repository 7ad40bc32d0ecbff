/*
 * Finds what a point hits by testing rectangles stored in the games. A matchday is searched game
 * by game, and league and series games share one template that differs only in field limits. The
 * order of the tests decides where areas overlap: goal button, box with its fields, then the
 * opened goal list.
 */
#include "app/shell/records/EishockeyKasten.h"

#include "app/shell/records/Satz.h"

namespace {

bool Innen(const Gdiplus::RectF& r, float x, float y) {
    // Right and bottom edges are outside, so touching rectangles never both match. A rectangle
    // still at zero width is never hit.
    return r.Width > 0 && x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
}

// Ein Spielkasten (Spieltag oder Serie): erst der Torknopf, dann die Felder, dann der Torkasten.
// Die Felder liegen im Playoff etwas anders als am Spieltag.
template <class Spiel>
DelTreffer TesteKasten(const Spiel& p, const Gdiplus::RectF& b, float x, float y, bool serie, float breit) {
    DelTreffer t;
    if (Innen(p.TrefferKnopf, x, y)) {
        t.Ziel = DelZiel::Torknopf;
        return t;
    }
    if (Innen(b, x, y)) {
        const float c = static_cast<float>(static_cast<int>(b.Width) / 2);
        t.Ziel = DelZiel::Kasten;
        const float band = serie ? 25.0f : 30.0f;
        const float gastVon = serie ? 5.0f : 10.0f, gastBis = serie ? 250.0f : 260.0f;
        // Heights count from the top of the box: at 40 a name can be hit, at 60 the result.
        // Exactly 50 belongs to neither and stays a plain box hit.
        if (x > c - breit && x < c + breit && y > b.Y + 50 && y < b.Y + (serie ? 80.0f : b.Height))
            t.Seite = 0;
        else if (x > c - 250 && x < c && y > b.Y + band && y < b.Y + 50)
            t.Seite = 1;
        else if (x > c + gastVon && x < c + gastBis && y > b.Y + band && y < b.Y + 50)
            t.Seite = 2;
        if (t.Seite >= 0) t.Ziel = DelZiel::Feld;
        return t;
    }
    // With the list closed, its stored rectangles must not react.
    if (!p.TrefferOffen) return t;
    if (Innen(p.BildRechteck1, x, y)) t.Ziel = DelZiel::TorHeim;
    else if (Innen(p.BildRechteck2, x, y)) t.Ziel = DelZiel::TorGast;
    // Stops at the first hit and is skipped if an add button matched. The delete box is asked
    // before its row, so it wins where they overlap.
    for (long long i = 0; t.Ziel == DelZiel::Nichts && i < p.Treffer.GetAnzahlElemente(); ++i) {
        if (Innen(p.Treffer[i].LoeschBox, x, y)) t.Ziel = DelZiel::TorLoeschen;
        else if (Innen(p.Treffer[i].ZeilenBox, x, y)) t.Ziel = DelZiel::TorZeile;
        if (t.Ziel != DelZiel::Nichts) t.Tor = static_cast<int>(i);
    }
    return t;
}

} // namespace

DelTreffer eishockeykasten::Teste(const DelPartie& p, float x, float y, float ergebnisHalb) {
    return TesteKasten(p, p.Rechteck, x, y, false, ergebnisHalb);
}

DelTreffer eishockeykasten::TesteSerienspiel(const SatzPartien& spiel, float x, float y) {
    return TesteKasten(spiel, spiel.SatzBox, x, y, true, 150.0f);
}

DelTreffer eishockeykasten::TesteSpieltag(const DELSpieltage* tag, float x, float y) {
    for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m) {
        DelTreffer t = Teste(tag->Partien[m], x, y);
        if (t.Ziel == DelZiel::Nichts) continue;
        t.Spiel = static_cast<int>(m);
        return t;
    }
    return {};
}
