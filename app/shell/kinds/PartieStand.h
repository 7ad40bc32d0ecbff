// PartieStand: wie ein Dokument mit Fußballspielen (Partie) den Stand eines Spiels setzt, das es als seines
// erkannt hat. Ein laufendes Spiel ist nicht fertig, ein gleicher Stand ändert nichts, einer außerhalb der
// Eingaberegel wird verweigert. Die Tabelle zählt die Art danach neu, wie nach jedem ihrer Schritte.
#pragma once

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Partie.h"

namespace partiestand {

// verweigere(grund): true, wenn die Art den Grund gemeldet und abgelehnt hat. true: der Stand hat sich
// geändert.
template <class Verweigere>
bool Setze(Partie& p, int toreHeim, int toreGast, bool fertig, bool laeuft, Verweigere&& verweigere) {
    if (!p.Heim || !p.Gast) return false;
    // Ein laufendes Spiel ist nicht fertig; der Dialog kennt nur eins von beiden.
    if (laeuft) fertig = false;
    if (p.ToreHeim == toreHeim && p.ToreGast == toreGast && p.Fertig == fertig && p.Laeuft == laeuft)
        return false;
    if (verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return false;
    p.ToreHeim = toreHeim;
    p.ToreGast = toreGast;
    p.Fertig = fertig;
    p.Laeuft = laeuft;
    return true;
}

} // namespace partiestand
