/*
 * Finds the match under a point by walking the boxes stored in the matches; the first hit wins, so
 * the earlier match takes the click where boxes overlap.
 */
#include "app/modes/knockout/xWeiterPunkt.h"

#include "app/modes/knockout/xWeiterDoc.h"

namespace {

// Halboffen: links und oben gehören dazu.
bool Enthaelt(const Gdiplus::RectF& r, float x, float y) {
    // X 10 and Width 20 cover 10 up to just below 30, so touching boxes never both match.
    return r.X <= x && x < r.X + r.Width && r.Y <= y && y < r.Y + r.Height;
}

} // namespace

int xweiterpunkt::PartieAnPunkt(xWeiterDoc& dok, XWeiterPartie** partie, int& teil, POINT punkt) {
    teil = 0;
    if (!partie) return -1;
    *partie = nullptr;
    const float x = static_cast<float>(punkt.x);
    const float y = static_cast<float>(punkt.y);
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        XWeiterPartie* p = dok.GetPartie(i);
        if (!p) return -1;
        const Gdiplus::RectF* boxen[] = {&p->BoxA, &p->BoxB, &p->ErgebnisBox};
        for (int k = 0; k < 3; ++k) {
            if (!Enthaelt(*boxen[k], x, y)) continue;
            *partie = p;
            teil = k + 1;
            return dok.GruppeVonPartie(i);
        }
    }
    return -1;
}
