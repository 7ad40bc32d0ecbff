// Text mit GDI+ schreiben, wie ihn Ansichten und Druckseiten brauchen: in einem Rahmen waagrecht und
// senkrecht ausgerichtet, mit geliehener Schrift und geliehenem Pinsel, die fehlen dürfen.
#pragma once

#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

namespace textbild {

// Schreibt text (laenge Zeichen) in r wie Graphics::DrawString mit diesem Format. Wo GDI dasselbe kann
// (deckender, einfarbiger Pinsel; Verschiebung und Streckung; eine Zeile oder Umbruch an Wörtern), schreibt
// GDI mit der Schrift der GDI+-Schrift: unter Wine um ein Vielfaches schneller als DrawString, und die
// großen Ansichten zeichnen viele hundert Texte. Sonst, und solange ein Test mitliest, schreibt GDI+.
void Zeichne(Gdiplus::Graphics& g, const wchar_t* text, int laenge, const Gdiplus::Font* schrift,
             const Gdiplus::RectF& r, const Gdiplus::StringFormat& format, const Gdiplus::Brush* pinsel);

// Ohne Schrift, Pinsel oder Text geschieht nichts; einzeilig: ohne Umbruch.
inline void Schreibe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift,
                     const Gdiplus::RectF& r, Gdiplus::StringAlignment waagrecht, Gdiplus::StringAlignment senkrecht,
                     const Gdiplus::Brush* pinsel, bool einzeilig = false) {
    if (!schrift || !pinsel || !text.getCount()) return;
    Gdiplus::StringFormat format;
    format.SetAlignment(waagrecht);
    format.SetLineAlignment(senkrecht);
    if (einzeilig) format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    Zeichne(g, text, static_cast<int>(text.getCount()), schrift, r, format, pinsel);
}

} // namespace textbild
