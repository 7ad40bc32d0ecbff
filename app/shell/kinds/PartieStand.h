// PartieStand: wie ein Dokument mit Fußballspielen (Partie) den Stand eines Spiels setzt, das es als seines
// erkannt hat. Ein laufendes Spiel ist nicht fertig, ein gleicher Stand ändert nichts, einer außerhalb der
// Eingaberegel wird verweigert; ein schon gebuchtes Ergebnis geht vorher aus der Tabelle, ein fertiges danach
// hinein. Ordnen und melden tut die Art danach, wie nach jedem ihrer Schritte.
#pragma once

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Partie.h"

namespace partiestand {

// verweigere(grund): true, wenn die Art den Grund gemeldet und abgelehnt hat; buche(spiel, ein): das fertige
// Ergebnis aus (false) oder in (true) die Tabelle. true: der Stand hat sich geändert.
template <class Verweigere, class Buche>
bool Setze(Partie& p, int toreHeim, int toreGast, bool fertig, bool laeuft, Verweigere&& verweigere,
           Buche&& buche) {
    if (!p.Heim || !p.Gast) return false;
    // Ein laufendes Spiel ist nicht fertig; der Dialog kennt nur eins von beiden.
    if (laeuft) fertig = false;
    if (p.ToreHeim == toreHeim && p.ToreGast == toreGast && p.Fertig == fertig && p.Laeuft == laeuft)
        return false;
    if (verweigere(eingaberegeln::Stand(toreHeim, toreGast))) return false;
    if (p.Fertig) buche(p, false);
    p.ToreHeim = toreHeim;
    p.ToreGast = toreGast;
    p.Fertig = fertig;
    p.Laeuft = laeuft;
    if (fertig) buche(p, true);
    return true;
}

// Dasselbe für eine Art, die mit TrageErgebnisEin und NimmErgebnisZurueck ihres Dokuments bucht.
template <class Dok, class Verweigere>
bool SetzeIm(Dok& dok, Partie& p, int toreHeim, int toreGast, bool fertig, bool laeuft, Verweigere&& verweigere) {
    return Setze(p, toreHeim, toreGast, fertig, laeuft, verweigere, [&dok](Partie& s, bool ein) {
        if (ein)
            dok.TrageErgebnisEin(&s, s.ToreHeim, s.ToreGast);
        else
            dok.NimmErgebnisZurueck(&s);
    });
}

} // namespace partiestand
