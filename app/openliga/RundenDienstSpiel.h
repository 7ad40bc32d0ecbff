// Ein Dienstspiel: einmal ausgewertet (die Auswertung zählt auch die Torschützen der Statistik) und geprüft wie
// eine Eingabe im Ergebnisdialog, bevor ein Plan (Runde, Gruppe, Spieltag) etwas davon übernimmt.
#pragma once

#include "app/openliga/OpenligaSpieltag.h"

namespace rundendienst {

struct Stand {
    int Heim = 0;
    int Gast = 0;
    bool Elfmeter = false;
    bool Verlaengerung = false;
};

// Wertet s aus und prüft Seiten und Stand. false: der Grund steht mit Abschnitt, Nummer und Partie (ab 1)
// in der Meldung des laufenden Durchgangs, und das Spiel bleibt, wie es war.
bool WerteAus(openligaspieltag::ImportDienst& dienst, const matcholgdb& s, const wchar_t* abschnitt, int nummer,
              int partie, Stand& stand);

} // namespace rundendienst
