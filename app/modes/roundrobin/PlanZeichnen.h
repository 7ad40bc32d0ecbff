// PlanZeichnen: kleine Zeichenhilfen, die beide Rundenpläne von Jeder gegen Jeden (mit Toren und im
// Satzmodus) teilen: Text messen und schreiben, Symbole und Logos aus den Bilderlisten in Client-Koordinaten.
#pragma once

#include "app/shell/TextZeichnen.h"
#include "app/shell/TurnierApp.h"

#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

namespace planbild {

// Nummern der geliehenen Zeichenobjekte in TurnierApp.
enum Pinsel { PinselSpiel = 1, PinselTorkasten = 2, PinselFertig = 3, PinselText = 4, PinselGrund = 5 };
enum Stift { StiftFertig = 2, StiftOffen = 3, StiftLaeuft = 5 };
enum Schrift { SchriftNormal = 1, SchriftFett = 4 };

inline Gdiplus::RectF Messe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift) {
    Gdiplus::RectF r;
    if (schrift && text.getCount())
        g.MeasureString(text, static_cast<int>(text.getCount()), schrift, Gdiplus::PointF(0, 0), &r);
    return r;
}

using textbild::Schreibe;

// Ein Symbol einer Bilderliste in Client-Koordinaten; GDI+ gibt den DC dafür kurz frei.
inline void Symbol(Gdiplus::Graphics& g, KvImageList& liste, int index, int x, int y) {
    HDC dc = g.GetHDC();
    liste.Draw(index, dc, x, y, ILD_TRANSPARENT);
    g.ReleaseHDC(dc);
}

// Ein Logo aus den Bilderlisten der Anwendung, ebenfalls in Client-Koordinaten.
inline void Logo(Gdiplus::Graphics& g, int liste, int icon, int x, int y) {
    HDC dc = g.GetHDC();
    TurnierApp::Get()->ZeichneIcon(liste, icon, dc, x, y);
    g.ReleaseHDC(dc);
}

} // namespace planbild
