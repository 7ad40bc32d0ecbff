/*
 * Builds a single round robin with the circle method: the ring is read as two rows, facing seats
 * play each other, and after each round all seats but the first move on by one. The pairs come in
 * round order, n / 2 consecutive entries per round.
 */
#include "app/modes/roundrobin/Kreisplan.h"

namespace {

constexpr int Freilos = -2;

} // namespace

KvArray<KreisPaar> ErzeugeKreisplan(int n) {
    KvArray<KreisPaar> paare(n > 1 ? n * (n - 1) / 2 : 20);
    if (n < 2) return paare;
    const int m = n / 2;
    const int einfach = n * (n - 1) / 2;
    const int runden = einfach / m;
    KvArray<int> kreis;
    if (n % 2) kreis.AddElement(Freilos);
    for (int i = 0; i < m; ++i)
        kreis.AddElement(i);
    for (int i = n - 1; i >= m; --i)
        kreis.AddElement(i);
    if (kreis.GetAnzahlElemente() != n + n % 2) return KvArray<KreisPaar>();
    const int h = static_cast<int>(kreis.GetAnzahlElemente() / 2);

    for (int k = 0; k < runden; ++k) {
        for (int u = 0; u < h && paare.GetAnzahlElemente() < einfach; ++u) {
            const int oben = kreis[u];
            const int unten = kreis[h + u];
            // The bye sits on seat 0, which never moves, so checking the upper row is enough.
            if (oben == Freilos) continue;
            // Paar 0 wechselt das Heimrecht von Spieltag zu Spieltag, die übrigen behalten es nach Lage.
            const bool obenDaheim = u == 0 ? k % 2 == 0 : u % 2 == 1;
            if (paare.AddElement(obenDaheim ? KreisPaar{oben, unten} : KreisPaar{unten, oben}) < 0)
                return KvArray<KreisPaar>();
        }
        if (h < 2) continue;
        // For n = 4 the ring 0,1,3,2 becomes 0,3,2,1: after 0-3 and 1-2 come 2-0 and 3-1. Both
        // values are saved first because the shifts overwrite their seats.
        const int neuOben = kreis[h];
        const int letzteOben = kreis[h - 1];
        for (int i = h - 1; i >= 2; --i)
            kreis[i] = kreis[i - 1];
        kreis[1] = neuOben;
        for (int i = h; i < 2 * h - 1; ++i)
            kreis[i] = kreis[i + 1];
        kreis[2 * h - 1] = letzteOben;
    }
    return paare;
}
