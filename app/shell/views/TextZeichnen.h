// Text mit GDI+ schreiben, wie ihn Ansichten und Druckseiten brauchen: in einem Rahmen waagrecht und
// senkrecht ausgerichtet, mit geliehener Schrift und geliehenem Pinsel, die fehlen dürfen. Eine Mitschrift
// lässt Tests lesen, was wohin geschrieben wurde.
#pragma once

#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

namespace textbild {

// Wer mitlesen will, was die Ansichten schreiben (ihre Tests: welcher Text in welchem Rahmen), hängt für die
// Dauer eine Mitschrift ein; sonst ist keine da.
class Mitschrift {
public:
    virtual ~Mitschrift() = default;
    // rahmen in den Koordinaten, in denen die Ansicht zeichnet (vor der Welttransformation).
    virtual void Geschrieben(const KvStringW& text, const Gdiplus::RectF& rahmen) = 0;
};
inline Mitschrift*& AktuelleMitschrift() {
    static Mitschrift* mitschrift = nullptr;
    return mitschrift;
}

// Schreibt text (laenge Zeichen) in r wie Graphics::DrawString mit diesem Format. Wo GDI dasselbe kann
// (deckender, einfarbiger Pinsel; Verschiebung und Streckung; eine Zeile oder Umbruch an Wörtern), schreibt
// GDI mit der Schrift der GDI+-Schrift: unter Wine um ein Vielfaches schneller als DrawString, und die
// großen Ansichten zeichnen viele hundert Texte. Sonst schreibt GDI+.
void Zeichne(Gdiplus::Graphics& g, const wchar_t* text, int laenge, const Gdiplus::Font* schrift,
             const Gdiplus::RectF& r, const Gdiplus::StringFormat& format, const Gdiplus::Brush* pinsel);

// Ohne Schrift, Pinsel oder Text geschieht nichts; einzeilig: ohne Umbruch.
inline void Schreibe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift,
                     const Gdiplus::RectF& r, Gdiplus::StringAlignment waagrecht, Gdiplus::StringAlignment senkrecht,
                     const Gdiplus::Brush* pinsel, bool einzeilig = false) {
    if (!schrift || !pinsel || !text.getCount()) return;
    if (Mitschrift* mitschrift = AktuelleMitschrift()) mitschrift->Geschrieben(text, r);
    Gdiplus::StringFormat format;
    format.SetAlignment(waagrecht);
    format.SetLineAlignment(senkrecht);
    if (einzeilig) format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    Zeichne(g, text, static_cast<int>(text.getCount()), schrift, r, format, pinsel);
}

} // namespace textbild
