// Gemeinsames der Ausdrucke von Listen und Tabellen: eine GDI+-Fläche auf dem Drucker-DC in Einheiten von 1/96 Zoll
// (in der Seitenansicht sind das schon Bildschirmpunkte) und Schriften in diesen Einheiten, mit Ersatz,
// wenn die Familie fehlt.
#pragma once

#include "gantrel/base/ZeichenDC.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

namespace druckhilfe {

// Richtet g auf 1/96 Zoll ein; liefert die Höhe der bedruckbaren Fläche (innerhalb der Ränder) in diesen
// Einheiten. flaeche: die Fläche in Gerätepunkten, wie GetDruckBereich sie gibt.
float Richte(Gdiplus::Graphics& g, ZeichenDC& dc, const RECT& flaeche, bool seitenAnsicht);
// Höhe der Fläche in 1/96 Zoll, ohne eine Fläche zu brauchen.
float HoeheIn96(ZeichenDC& dc, const RECT& flaeche, bool seitenAnsicht, float bildschirmDpi = 96.0f);

// Eine Schrift in Punkten von 1/96 Zoll: punkte wie auf dem Bildschirm bei 96 dpi.
std::unique_ptr<Gdiplus::Font> Schrift(const wchar_t* familie, float punkte, int stil);

} // namespace druckhilfe
