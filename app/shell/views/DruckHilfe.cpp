/*
 * Converts between device dots and units of 1/96 inch by the resolution the DC reports; at 600 dpi
 * one unit covers 6.25 dots.
 */
#include "app/shell/views/DruckHilfe.h"

namespace druckhilfe {

namespace {

// A reported resolution of 0 or less becomes 96, so HoeheIn96 cannot divide by zero.
int Dpi(ZeichenDC& dc, int art) {
    const int dpi = dc.GetDeviceCaps(art);
    return dpi > 0 ? dpi : 96;
}

} // namespace

// In der Seitenansicht misst der Drucker-DC weiter in Druckerpunkten, gezeichnet wird in Bildschirmpunkten.
float HoeheIn96(ZeichenDC& dc, const RECT& flaeche, bool seitenAnsicht, float bildschirmDpi) {
    const float aufloesung = seitenAnsicht ? bildschirmDpi : 96.0f;
    // 6600 dots at 600 dpi give 6600 * 96 / 600 = 1056 units; in a preview at 120 dpi they give
    // 1320.
    return static_cast<float>(flaeche.bottom) * aufloesung / static_cast<float>(Dpi(dc, LOGPIXELSY));
}

float Richte(Gdiplus::Graphics& g, ZeichenDC& dc, const RECT& flaeche, bool seitenAnsicht) {
    g.SetPageUnit(Gdiplus::UnitPixel);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    if (!seitenAnsicht) g.ScaleTransform(Dpi(dc, LOGPIXELSX) / 96.0f, Dpi(dc, LOGPIXELSY) / 96.0f);
    return HoeheIn96(dc, flaeche, seitenAnsicht, g.GetDpiY());
}

std::unique_ptr<Gdiplus::Font> Schrift(const wchar_t* familie, float punkte, int stil) {
    Gdiplus::FontFamily gesucht(familie);
    std::unique_ptr<Gdiplus::FontFamily> ersatz;
    const Gdiplus::FontFamily* f = &gesucht;
    if (!gesucht.IsAvailable()) {
        // GDI+ owns the generic family, so a clone is taken that ersatz may delete.
        ersatz.reset(Gdiplus::FontFamily::GenericSansSerif()->Clone());
        f = ersatz.get();
    }
    // 12 points become 16 units.
    return std::make_unique<Gdiplus::Font>(f, punkte * 96.0f / 72.0f, stil, Gdiplus::UnitPixel);
}

} // namespace druckhilfe
