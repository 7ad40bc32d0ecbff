// Text mit GDI+ schreiben, wie ihn Ansichten und Druckseiten brauchen: in einem Rahmen waagrecht und
// senkrecht ausgerichtet, mit geliehener Schrift und geliehenem Pinsel, die fehlen dürfen.
#pragma once

#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

namespace textbild {

// Ohne Schrift, Pinsel oder Text geschieht nichts; einzeilig: ohne Umbruch.
inline void Schreibe(Gdiplus::Graphics& g, const KvStringW& text, const Gdiplus::Font* schrift,
                     const Gdiplus::RectF& r, Gdiplus::StringAlignment waagrecht, Gdiplus::StringAlignment senkrecht,
                     const Gdiplus::Brush* pinsel, bool einzeilig = false) {
    if (!schrift || !pinsel || !text.getCount()) return;
    Gdiplus::StringFormat format;
    format.SetAlignment(waagrecht);
    format.SetLineAlignment(senkrecht);
    if (einzeilig) format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    g.DrawString(text, static_cast<int>(text.getCount()), schrift, r, &format, pinsel);
}

} // namespace textbild
