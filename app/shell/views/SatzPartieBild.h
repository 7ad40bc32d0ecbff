// SatzPartieBild: wie eine Runde der Satzarten auf dem Bildschirm liegt und wie eine Partie mit ihren Spielen
// und Sätzen gezeichnet wird; der Rundenplan des Satzmodus Jeder gegen Jeden und die Seite einer Gruppe im
// Satzmodus zeichnen dasselbe.
#pragma once

#include "app/shell/records/Satz.h"

#include "gantrel/base/KvArray.h"

#include <objidl.h>
#include <gdiplus.h>

namespace satzpartiebild {

// Legt die Partien der Runde in der Folge folge untereinander ab y aus: Partie 80 hoch über die Breite, darunter
// je Spiel eine Zeile von 30 mit den Sätzen zu je 50 mittig nebeneinander. Mit nurBenannte bleiben Partien
// ohne zwei benannte Teilnehmer liegen, wo sie waren. Ergebnis: das y unter der letzten Partie.
float LegeAus(SatzJgJRunden& runde, const KvArray<int>& folge, float breite, float y, bool nurBenannte);

// Zeichnet die Partie in ihren Kästen (Zeichenkoordinaten; sx, sy die Rollposition für die Logos): Kasten
// fertig, laufend oder offen, Anstoß, "gesamt", die Namen (der Sieger fett) mit Logos und je Spiel die Sätze.
void Zeichne(Gdiplus::Graphics& g, SatzJgJRundenPartie& p, int spieleProPartie, bool laeuft, int sx, int sy);

} // namespace satzpartiebild
