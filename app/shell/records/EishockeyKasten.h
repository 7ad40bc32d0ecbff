// Was ein Punkt (Inhaltskoordinaten) in einem Spielkasten des Eishockeys trifft: Torknopf, die Felder des
// Kastens (Ergebnis, Heim, Gast), den Kasten selbst oder in der aufgeklappten Torliste "Tor dazu", löschen
// und eine Torzeile. Die Kästen schreiben die Ansichten beim Auslegen in die Spiele; jede Eishockeyart prüft
// ihre Spiellisten hiermit.
#pragma once

#include "app/shell/records/DelPartie.h"

struct SatzPartien;

enum class DelZiel { Nichts, Kasten, Feld, Torknopf, TorHeim, TorGast, TorLoeschen, TorZeile };
struct DelTreffer {
    DelZiel Ziel = DelZiel::Nichts;
    int Spiel = -1; // Index am Spieltag bzw. in der Serie
    int Serie = -1; // nur Playoffs
    int Seite = -1; // Feld: 0 Ergebnis, 1 Heim, 2 Gast
    int Tor = -1;   // TorLoeschen, TorZeile
};

namespace eishockeykasten {

// Ein Spielkasten; Spiel bleibt -1. Das Ergebnisfeld reicht ergebnisHalb zu beiden Seiten der Mitte (die
// Runden haben ein breiteres).
DelTreffer Teste(const DelPartie& p, float x, float y, float ergebnisHalb = 100.0f);
// Ein Spiel einer Best-of-Serie: seine Felder liegen etwas anders; Spiel und Serie bleiben -1.
DelTreffer TesteSerienspiel(const SatzPartien& spiel, float x, float y);
// Die Spiele eines Spieltags, das erste getroffene mit seinem Index; null: nichts.
DelTreffer TesteSpieltag(const DELSpieltage* tag, float x, float y);

} // namespace eishockeykasten
