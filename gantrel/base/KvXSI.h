// Freie Hilfen ohne eigene Klasse: die Liste der installierten Schriften (einmal beim Start gefüllt,
// nach Name oder Index durchsucht), das begrenzte Kopieren eines Schriftnamens und drei GDI+-Helfer
// für abgerundete Rahmen und durchscheinende Bilder.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

// Eine installierte Schrift in einem Zeichensatz, wie die Aufzählung sie meldet.
class GANTREL_API KvXSI {
public:
    KvXSI();
    KvXSI(const KvXSI& quelle);
    KvXSI& operator=(const KvXSI& quelle);

    LOGFONTW m_LogFont;
    TEXTMETRICW m_TextMetric;
    KvStringW m_Name;
    DWORD m_FontTyp;
};

GANTREL_API long long KvXLadeSystemFonts();
GANTREL_API long long KvXGetAnzahlSystemFonts();
GANTREL_API KvXSI* KvXGetSystemFontInfo(const wchar_t* name);
GANTREL_API KvXSI* KvXGetSystemFontInfo(long long index);

GANTREL_API void KvXSetFaceName(LOGFONTW* lf, const wchar_t* name);
GANTREL_API void KvXSetFaceName(wchar_t* puffer, const wchar_t* name);

GANTREL_API int KvXDrawRoundRectangle(Gdiplus::Graphics* g, Gdiplus::RectF& rc, float radius,
                                      Gdiplus::Pen* stift);
GANTREL_API void KvXMakeBitmapTransparent(Gdiplus::ImageAttributes& attribute, Gdiplus::ColorAdjustType typ,
                                          float alpha);
GANTREL_API void KvXMakeBitmapTransparent(Gdiplus::Bitmap* bitmap, unsigned char alpha);

// GDI+-Font nach Familienname; fehlt die Familie, die allgemeine serifenlose, damit überhaupt Text
// erscheint (GDI+ kennt nur die installierten Familien und sucht selbst keinen Ersatz).
GANTREL_API std::unique_ptr<Gdiplus::Font> KvXGdipFont(const wchar_t* name, float groesse,
                                                       INT stil = Gdiplus::FontStyleRegular,
                                                       Gdiplus::Unit einheit = Gdiplus::UnitPoint);
