// ErgebnisListe: die Ergebnisliste einer Mannschaft, wie die Ligaarten sie als Reiter zeigen: Titelband mit
// dem Namen, Kopfzeile "Datum | Mannschaft | Mannschaft | X:X", darunter je Spiel Datum, beide Namen auf
// Namensplatten, der Stand auf der Ergebnisplatte mit farbigem Rahmen. Welche Spiele und welcher Rahmen, sagt
// die Art; hier wird nur gezeichnet, auf dem Schirm und auf Papier.
#pragma once

#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <ctime>
#include <memory>
#include <vector>

class KvAnsicht;

namespace ergebnisliste {

// Stifte der Anwendung für den Rahmen um den Stand.
enum Stift { StiftSieg = 2, StiftOffen = 3, StiftNiederlage = 4, StiftRemis = 5 };

struct Zeile {
    bool AnstossBekannt = false;
    tm Anstoss{};
    const KvStringW* Heim = nullptr; // null: leere Seite
    const KvStringW* Gast = nullptr;
    int ToreHeim = 0;
    int ToreGast = 0;
    bool Fertig = false;
    int Rahmen = StiftOffen; // Stift eines fertigen Spiels
    bool MarkeHeim = false;  // abgerundeter Rahmen um den Namen (markierter Gegner)
    bool MarkeGast = false;
};

// Die drei Platten (Name 210 x 24, Doppelpunkt 24 x 24, Ergebnis 40 x 24) aus den Bildern des Programms.
struct Platten {
    std::unique_ptr<Gdiplus::Bitmap> Bild[3];
    void Lade();
    void GibFrei();
};

struct Liste {
    KvStringW Titel;
    KvStringW Einheit;       // die Kopfzeile über dem Stand liest Einheit:Einheit
    int Plaetze = 0;         // Höhe der Fläche auf dem Schirm: Plätze x 40
    Gdiplus::ARGB Flaeche = 0x820046B4;
    bool Papier = false;
    const Platten* Bilder = nullptr;
};

void Zeichne(Gdiplus::Graphics& g, const Liste& liste, const std::vector<Zeile>& zeilen);

// Malt die Liste in den sichtbaren Teil der Ansicht (Zwischenbild, dunkler Grund, Bildlauf).
void MaleSichtbar(KvAnsicht& ansicht, HWND hwnd, const Liste& liste, const std::vector<Zeile>& zeilen);

// Der Bildlauf der Listen: alles neu, die Knöpfe wandern mit.
int RolleMitKnoepfen(KvAnsicht& ansicht, int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                     RECT* rollen, RECT* clip);

} // namespace ergebnisliste
