// KOSpielKasten: wie ein Spiel eines Baums gezeichnet wird (K.-o.-Baum, xWeiter): das Bild des Kastens
// (230 x 60) mit der Nummer links, die Zustandszeile darüber ("Partie 005 fertig - Datum:..."), ein Rahmen
// grün für fertig und gelb für laufend, die beiden Namen, der Stand und eine Verweiszeile. Dazu das
// Schreiben eines Textes in ein Rechteck mit Ausrichtung, das alle Baumbilder brauchen.
//
// Die Zeichenmittel (Bilder, Schriften, Pinsel, Stifte) gehören dem Aufrufer; fehlt eines, bleibt dieser
// Teil ungezeichnet.
#pragma once

#include "app/shell/views/TextZeichnen.h"

#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <ctime>

namespace kokasten {

constexpr float Breite = 230;
constexpr float Hoehe = 60;

struct Mittel {
    Gdiplus::Image* Bild = nullptr;           // das Kastenbild, gestreckt auf 230 x 60
    const Gdiplus::Font* Schrift = nullptr;   // Namen, Stand, Zustandszeile
    const Gdiplus::Brush* Text = nullptr;     // hellgrau
    const Gdiplus::Brush* Hover = nullptr;    // über dem Namen unter der Maus
    Gdiplus::Pen* Fertig = nullptr;           // grün
    Gdiplus::Pen* Laeuft = nullptr;           // gelb
};

struct Inhalt {
    float X = 0, Y = 0;      // linke obere Ecke
    int Nummer = 0;          // ab 1
    KvStringW NameA, NameB;  // leer: Seite noch offen
    int ToreA = -1, ToreB = -1;
    bool Fertig = false;
    bool Laeuft = false;
    bool DatumGesetzt = false;
    tm Anstoss{};            // Monat 1 bis 12, Jahr vierstellig
    int Hover = 0;           // 1: Name A, 2: Name B hervorgehoben
    KvStringW Verweis;       // etwa "Gew 009 - Ver 012"; leer: keine Zeile
    float StandAbstand = 41; // Abstand der Standzeile vom oberen Rand
};

// Schreibt text in r; ohne Umbruch, wenn einzeilig gesetzt ist.
using textbild::Schreibe;

// Die Zustandszeile über einem Kasten.
KvStringW Zustandszeile(const Inhalt& k);

void Zeichne(Gdiplus::Graphics& g, const Inhalt& k, const Mittel& m);

// Ein Rahmen mit runden Ecken (Radius r) um (x, y, w, h).
void RundRahmen(Gdiplus::Graphics& g, Gdiplus::Pen* stift, float x, float y, float w, float h, float r);

} // namespace kokasten
