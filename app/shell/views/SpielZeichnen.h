// SpielZeichnen: ein Fußballspiel (Partie) mit aufklappbarer Torliste, wie es die Spieltagspläne zeigen
// (Jeder gegen Jeden, Ligaphase): Kasten nach Zustand, Namen mit Logo (der Sieger fett), Stand, Statuszeile
// mit Anstoß, Torknopf und, aufgeklappt, jedes Tor mit Minute, Marken und Löschknopf. Beim Zeichnen entstehen
// die Kästen der beiden Knöpfe "Tor dazu" und jeder Torzeile, die die Trefferprüfung der Dokumente liest.
#pragma once

#include <objidl.h>
#include <gdiplus.h>

struct DelPartie;
struct Partie;
struct SatzPartien;
struct Teilnehmer;
class KvStringW;

namespace planbild {

// sx, sy: die Rollposition; halbzeit und spielzeit bestimmen die Minutentexte der Nachspielzeit.
void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit);
// Dasselbe mit der Statuszeile, die die Art vorgibt (das Gruppenturnier schreibt sie anders).
void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                  const KvStringW& zustand);
// Das Gruppenturnier: Namenszeilen 55 hoch, Logos bei y + 31, die Statuszeile zustand bei y + 3 so gesetzt,
// dass ihr anfang (ohne die Zustandswörter) mittig steht.
void ZeichneGruppenSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                         const KvStringW& anfang, const KvStringW& zustand);
// Die Ligaphase: Namenszeilen 55 hoch, Logos bei y + 31, der Stand mittig am Fuß von (x, y, w - 10, 76), die
// Statuszeile mittig am Fuß von (x, y + 2, w, 22). schrift: die der Namen, des Stands, des Status und der Tore
// (null: die gemeinsame normale); der Sieger steht fett.
void ZeichneLigaphasenSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                            const Gdiplus::Font* schrift);
void ZeichneTore(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit);
// Das Playoff der Ligaphase, in deren Kasten: mit Stand und Statuszeile der Art; fett steht die Seite mit dem
// höheren Wert von heim und gast. Mit nurRahmen trägt ein fertiges Spiel nur den Rahmen "fertig", ohne Füllung
// (das Rückspiel eines Duells). Der Stand steht mittig am Fuß von (x - 5, y, w, 76); schrift wie oben.
void ZeichneSpiel(Gdiplus::Graphics& g, Partie& p, int sx, int sy, int halbzeit, int spielzeit,
                  const KvStringW& zustand, const KvStringW& stand, int heim, int gast, bool nurRahmen,
                  const Gdiplus::Font* schrift);
// Ein Eishockeyspiel: Stand mit Dritteln, Zustand mit der Entscheidung, Tore mit "|NSZ" (Spieltag) bzw.
// "|OT" (Serienspiel: es nennt seine Seiten selbst, auch ohne Mannschaft dieses Namens; heim und gast
// geben nur die Logos, null: keines).
void ZeichneSpiel(Gdiplus::Graphics& g, DelPartie& p, int sx, int sy);
// Dasselbe mit dem Standtext der Art; fett steht die Seite mit dem höheren Wert von heim und gast (die
// K.-o.-Runden geben im Rückspiel das Gesamtergebnis).
void ZeichneSpiel(Gdiplus::Graphics& g, DelPartie& p, int sx, int sy, const KvStringW& stand, int heim, int gast);
void ZeichneSpiel(Gdiplus::Graphics& g, SatzPartien& p, Teilnehmer* heim, Teilnehmer* gast, int sx, int sy);

} // namespace planbild
