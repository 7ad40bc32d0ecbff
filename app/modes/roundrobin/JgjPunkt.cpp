/*
 * Translates a point into a match and the kind of box hit by walking through the matches of one
 * round; the first box containing the point wins. The outputs are reset before anything is tested,
 * so a miss leaves them at their neutral values. Nothing is laid out here: the answer is only as
 * current as the boxes stored in the matches.
 */
#include "app/modes/roundrobin/JgjPunkt.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"

namespace {

// Ein Kasten als ganzzahliges, halboffenes Rechteck; hoehe < 0: die des Kastens.
bool Innen(const Gdiplus::RectF& k, POINT pt, int hoehe = -1) {
    // Position and size are truncated separately: X = 10.6 and Width = 20.7 cover pixels 10 to 29.
    const int l = static_cast<int>(k.X), o = static_cast<int>(k.Y);
    const int r = l + static_cast<int>(k.Width);
    const int u = o + (hoehe < 0 ? static_cast<int>(k.Height) : hoehe);
    return pt.x >= l && pt.x < r && pt.y >= o && pt.y < u;
}

bool InnenLtrb(int l, int o, int r, int u, POINT pt) {
    return pt.x >= l && pt.x < r && pt.y >= o && pt.y < u;
}

} // namespace

Partie* jgjpunkt::PartieAnPunkt(JgJTurnierDok& dok, int runde, POINT pt, int& art, int& tor, int* seite) {
    art = JgJTurnierDok::PunktNichts;
    tor = -1;
    if (seite) *seite = 0;
    const int k = dok.GetPartienProRunde();
    if (runde < 0 || runde >= dok.GetAnzahlRunden() || k <= 0 || runde * k >= dok.GetAnzahlPartien())
        return nullptr;
    for (int i = runde * k; i < runde * k + k && i < dok.GetAnzahlPartien(); ++i) {
        Partie* q = dok.GetPartie(i);
        if (!q) return nullptr;
        Partie& p = *q;
        if (Innen(p.Rechteck, pt)) {
            // The toggle button is tested only inside the match box; a part sticking out would not
            // react.
            art = Innen(p.TrefferKnopf, pt) ? JgJTurnierDok::PunktUmschalter : JgJTurnierDok::PunktSpiel;
            if (seite) {
                const int l = static_cast<int>(p.Rechteck.X), o = static_cast<int>(p.Rechteck.Y);
                // For X = 100 and Width = 600 the middle is 400: home covers 150 to 399, guest 410
                // to 659, and the gap between them yields 0.
                const int m = (l + l + static_cast<int>(p.Rechteck.Width)) / 2;
                if (InnenLtrb(m - 250, o + 25, m, o + 50, pt))
                    *seite = 1;
                else if (InnenLtrb(m + 10, o + 25, m + 260, o + 50, pt))
                    *seite = 2;
            }
            return &p;
        }
        // With the goal list closed, boxes left over from an earlier drawing must not catch
        // clicks.
        if (!p.TrefferOffen) continue;
        if (Innen(p.BildRechteck1, pt)) {
            art = JgJTurnierDok::PunktTorHeim;
            return &p;
        }
        if (Innen(p.BildRechteck2, pt)) {
            art = JgJTurnierDok::PunktTorGast;
            return &p;
        }
        for (int j = 0; j < static_cast<int>(p.Treffer.GetAnzahlElemente()); ++j) {
            // Tested before the row, so deleting wins where the two boxes overlap.
            if (Innen(p.Treffer[j].LoeschBox, pt)) {
                art = JgJTurnierDok::PunktTorLoeschen;
                tor = j;
                return &p;
            }
            if (Innen(p.Treffer[j].ZeilenBox, pt, 30)) {
                art = JgJTurnierDok::PunktTorZeile;
                tor = j;
                return &p;
            }
        }
    }
    return nullptr;
}
