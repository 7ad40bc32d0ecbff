// SpielZeichnen: ein Fußballspiel (Partie) mit aufklappbarer Torliste, wie es die Spieltagspläne zeigen
// (Jeder gegen Jeden, Ligaphase): Kasten nach Zustand, Namen mit Logo (der Sieger fett), Stand, Statuszeile
// mit Anstoß, Torknopf und, aufgeklappt, jedes Tor mit Minute, Marken und Löschknopf. Beim Zeichnen entstehen
// die Kästen der beiden Knöpfe "Tor dazu" und jeder Torzeile, die die Trefferprüfung der Dokumente liest.
#pragma once

#include <objidl.h>
#include <gdiplus.h>

struct Partie;

namespace planbild {

// sx, sy: die Rollposition; halbzeit und spielzeit bestimmen die Minutentexte der Nachspielzeit.
void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit);
void ZeichneTore(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit);

} // namespace planbild
