/*
 * Turns a point in a group's page into the match and the box it hits, by testing it against the
 * rectangles stored in each Partie. Matches are tried in index order, and the first hit ends the
 * search. Within a match the box comes first, then the goal pictures, then the goal rows.
 */
#include "app/modes/groups/GruppenPunkt.h"

#include "app/modes/groups/GruppenTurnierDok.h"

namespace {

using Dok = GruppenTurnierDok;

// The right and bottom edges are excluded, so touching boxes never share a pixel, and an empty
// rectangle is never hit. Edges are truncated to whole pixels: X = 10.6 with Width = 20 covers 10
// to 29. A hoehe of zero or more replaces the rectangle's own height.
bool Trifft(const Gdiplus::RectF& r, POINT pt, float hoehe = -1.0f) {
    const int x = static_cast<int>(r.X);
    const int y = static_cast<int>(r.Y);
    const int b = static_cast<int>(r.X + r.Width);
    const int h = static_cast<int>(hoehe < 0 ? r.Y + r.Height : r.Y + hoehe);
    return pt.x >= x && pt.x < b && pt.y >= y && pt.y < h;
}

} // namespace

bool gruppenpunkt::PartieAnPunkt(const GruppenTurnierDok& dok, int gruppe, POINT pt, int& partie, int& art,
                                 int& tor) {
    // The outputs are reset first, so a false return always leaves "nothing hit" behind.
    partie = -1;
    art = Dok::PunktNichts;
    tor = -1;
    if (dok.GetAnzahlPartien() <= 0 || gruppe < 0 || gruppe >= dok.GetAnzahlGruppen()) return false;
    const int n = dok.GetPartienProGruppe();
    for (int i = 0; i < n; ++i) {
        // Matches lie group by group: with n = 6, match 1 of group 2 has index 13. The caller gets
        // back the 1, not the 13.
        const Partie* p = dok.GetPartie(gruppe * n + i);
        // Ein Spiel ohne benannte Seiten liegt nicht aus; seine alten Kästen zählen nicht.
        if (p && (!p->Heim || !p->Gast || !p->Heim->Name.getCount() || !p->Gast->Name.getCount())) continue;
        if (!p) return false;
        if (Trifft(p->Rechteck, pt)) {
            partie = i;
            // The switch is only tested inside the match box; a point on it outside that box would
            // not count.
            art = Trifft(p->TrefferKnopf, pt) ? Dok::PunktUmschalter : Dok::PunktSpiel;
            return true;
        }
        // Boxes of a closed goal list may still hold old positions, so they only count while the
        // list is open.
        if (!p->TrefferOffen) continue;
        if (Trifft(p->BildRechteck1, pt) || Trifft(p->BildRechteck2, pt)) {
            partie = i;
            art = Trifft(p->BildRechteck1, pt) ? Dok::PunktTorHeim : Dok::PunktTorGast;
            return true;
        }
        for (long long j = 0; j < p->Treffer.GetAnzahlElemente(); ++j) {
            const Trefferliste& t = p->Treffer[j];
            // Deleting wins where both boxes overlap. The row itself reacts over a height of 30,
            // whatever height ZeilenBox has.
            const bool loeschen = Trifft(t.LoeschBox, pt);
            if (!loeschen && !Trifft(t.ZeilenBox, pt, 30.0f)) continue;
            partie = i;
            art = loeschen ? Dok::PunktTorLoeschen : Dok::PunktTorZeile;
            tor = static_cast<int>(j);
            return true;
        }
    }
    return false;
}

