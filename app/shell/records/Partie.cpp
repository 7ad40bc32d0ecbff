/*
 * Swaps the sides of a game together with everything stored per side, orders its goals and clears
 * a result.
 */
#include "app/shell/records/Partie.h"

#include <utility>

void Partie::VertauscheSeiten() {
    std::swap(Heim, Gast);
    std::swap(ToreHeim, ToreGast);
    std::swap(ZweitwertHeim, ZweitwertGast);
    // Goals carry their side as well; without this a 3:1 turned into 1:3 would contradict its goal
    // list.
    Trefferliste::TauscheSeiten(Treffer);
}

void Partie::SortiereTreffer(Partie* partie) {
    if (partie) Trefferliste::SortiereNachStand(partie->Treffer);
}

void RndPartie::VertauscheSeiten() {
    std::swap(Heim, Gast);
    std::swap(ToreHeim, ToreGast);
    std::swap(ZweitwertHeim, ZweitwertGast);
    Trefferliste::TauscheSeiten(Treffer);
}

void RndPartie::LoescheErgebnis() {
    Fertig = false;
    Laeuft = false;
    ToreHeim = ToreGast = 0;
    ZweitwertHeim = ZweitwertGast = 0;
    Treffer.DeleteAllElemente();
}
