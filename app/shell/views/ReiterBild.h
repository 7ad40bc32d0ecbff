// ReiterBild: wie die Reitercontainer der Gruppen- und Ligaarten ihre Reiter selbst zeichnen. Der gewählte
// Reiter steht im hellen Grund der Ansichten, alle anderen im dunklen; der Text ist weiß in Verdana 8 Punkt,
// mittig. Eine Stelle für alle Container, damit sie gleich aussehen.
#pragma once

#include "gantrel/base/KvBasis.h"

namespace reiterbild {

constexpr COLORREF Gewaehlt = RGB(153, 153, 187);
constexpr COLORREF Andere = RGB(68, 68, 102);

// Zeichnet einen Reiter des Reiterfelds mit der Kennung id aus dem WM_DRAWITEM des Containers. false (nichts
// gezeichnet), wenn die Nachricht nicht von diesem Feld kommt oder daten fehlen. Hell steht der Reiter, dessen
// Zustand allein "gewählt" ist; mitFokus: auch gewählt mit weiteren Marken (das Feld meldet den gewählten
// Reiter oft zugleich mit Fokus).
bool Zeichne(unsigned id, const DRAWITEMSTRUCT* daten, bool mitFokus = false);

// Das Reiterfeld eines Containers: oben, 30 hoch, selbst gezeichnet (Zeichne); null, wenn es nicht entsteht.
HWND ErzeugeFeld(HWND container, unsigned id, int breite);
// Fügt einen Reiter mit text an position ein; -1: hinten.
void FuegeEin(HWND feld, int position, const wchar_t* text);
// Füllt den Client-Bereich von hwnd mit dem Grund der Ansichten; vor dem ersten Bild mit GDI+ mit Gewaehlt.
void FuelleGrund(HWND hwnd, HDC dc);

} // namespace reiterbild
