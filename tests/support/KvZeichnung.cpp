/*
 * Records what the program draws by swapping entries of its import tables for replacements that
 * note each call and then run the real function. The outermost Zeichnung bends the tables of the
 * program and of Gantrel.dll and puts them back when it ends; nested ones only take over
 * g_Aktuell. Each replacement builds a Gezeichnet with kind, colour, font and frame, passes it to
 * Zeichnung::Nimm and books the time of the real call through Gestoppt. The queries and the Hat...
 * checks at the end read that list and print it when a test fails. Recording covers only the
 * thread that created the outermost Zeichnung, and Zeichnung objects must end in reverse order of
 * creation.
 */
#include "tests/support/KvZeichnung.h"

#include "gantrel/base/ZeichenDC.h"
#include "gantrel/window/KvImageListPuffer.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>

// GDI+ lädt erst beim ersten Aufruf (Delay-Load); die Einträge dieser Importtabelle stehen in keinem
// Verzeichnis des Programms, der Linker kennt sie aber beim Namen.
extern "C" void* ImpDrawString __asm__("__imp_GdipDrawString");
// The asm label ties the variable to the linker's import slot itself, so &ImpFillRectangle is the
// address of the pointer that calls from this program jump through, not the address of the
// function.
extern "C" void* ImpFillRectangle __asm__("__imp_GdipFillRectangle");
extern "C" void* ImpFillRectangleI __asm__("__imp_GdipFillRectangleI");
extern "C" void* ImpDrawRectangle __asm__("__imp_GdipDrawRectangle");
extern "C" void* ImpDrawRectangleI __asm__("__imp_GdipDrawRectangleI");
extern "C" void* ImpDrawLine __asm__("__imp_GdipDrawLine");
extern "C" void* ImpDrawLineI __asm__("__imp_GdipDrawLineI");
extern "C" void* ImpFillPath __asm__("__imp_GdipFillPath");
extern "C" void* ImpDrawPath __asm__("__imp_GdipDrawPath");
extern "C" void* ImpDrawImage __asm__("__imp_GdipDrawImage");
extern "C" void* ImpDrawImageI __asm__("__imp_GdipDrawImageI");
extern "C" void* ImpDrawImageRect __asm__("__imp_GdipDrawImageRect");
extern "C" void* ImpDrawImageRectI __asm__("__imp_GdipDrawImageRectI");
extern "C" void* ImpDrawImageRectRect __asm__("__imp_GdipDrawImageRectRect");
extern "C" void* ImpDrawImageRectRectI __asm__("__imp_GdipDrawImageRectRectI");

namespace kvtest {

namespace {

using namespace Gdiplus;
namespace Gp = Gdiplus::DllExports;

// The innermost living Zeichnung. Each one remembers its predecessor in m_Vorher, so together they
// form a stack with this pointer at the top.
Zeichnung* g_Aktuell = nullptr;
// Set by the outermost Zeichnung only; nested ones rely on running on the same thread.
DWORD g_Faden = 0;

// Die Zeichnung, die mitschreibt; nur auf ihrem Faden.
Zeichnung* Aktuell() {
    // On any other thread the result is null, so the replacements there only pass their call on
    // and never touch the recording.
    return g_Aktuell && ::GetCurrentThreadId() == g_Faden ? g_Aktuell : nullptr;
}

// Ruft einen echten Einsprung und schreibt seine Dauer der laufenden Zeichnung zu (Text, Bild oder Form).
template <class F, class... A>
auto Gestoppt(Gezeichnet::Art art, F f, A... a) {
    // Fetched once before the call, so start and end of the measurement belong to the same
    // Zeichnung. The cost of recording is not included, because the replacements record before
    // they come here.
    Zeichnung* z = Aktuell();
    if (!z) return f(a...);
    LARGE_INTEGER von, bis;
    ::QueryPerformanceCounter(&von);
    // The result is held in a variable so the clock can be read before returning; a hooked
    // function therefore has to return a value, void would not compile here.
    auto r = f(a...);
    ::QueryPerformanceCounter(&bis);
    z->Stoppe(art, bis.QuadPart - von.QuadPart);
    return r;
}

// COLORREF keeps red in the lowest byte, ARGB keeps blue there, so the bytes change places and
// full opacity is added. RGB(255, 128, 0) is 0x000080FF as COLORREF and becomes 0xFFFF8000.
ARGB AusColorref(COLORREF c) {
    return 0xFF000000u | (static_cast<ARGB>(GetRValue(c)) << 16) | (static_cast<ARGB>(GetGValue(c)) << 8) |
           GetBValue(c);
}

// The smallest rectangle around n points. n must be at least 1, since p[0] is read as the starting
// value for all four edges.
RectF Umfasse(const PointF* p, int n) {
    float l = p[0].X, t = p[0].Y, r = l, b = t;
    for (int i = 1; i < n; ++i) {
        l = std::min(l, p[i].X), r = std::max(r, p[i].X);
        t = std::min(t, p[i].Y), b = std::max(b, p[i].Y);
    }
    return RectF(l, t, r - l, b - t);
}

// ------------------------------------------------------------------------------------------------ GDI+

RectF GeraetGdip(GpGraphics* g, const RectF& r) {
    // Maps the rectangle through the world transform of the Graphics. With the elements {2, 0, 0,
    // 2, 10, 5} the corner (3, 4) lands at (2*3+10, 2*4+5) = (16, 13). If no matrix can be
    // created, e stays the identity and the rectangle comes back unchanged.
    GpMatrix* m = nullptr;
    REAL e[6] = {1, 0, 0, 1, 0, 0};
    if (Gp::GdipCreateMatrix(&m) == Ok && m) {
        // A failed query may leave e partly written, so the identity is restored in full instead
        // of calculating with mixed values.
        if (Gp::GdipGetWorldTransform(g, m) != Ok || Gp::GdipGetMatrixElements(m, e) != Ok) {
            e[0] = e[3] = 1;
            e[1] = e[2] = e[4] = e[5] = 0;
        }
        Gp::GdipDeleteMatrix(m);
    }
    // All four corners are needed because a rotation can make any of them the outermost one. The
    // order matters: p[0] and p[3] are opposite corners, which the line case below relies on.
    const PointF ecken[4] = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X, r.Y + r.Height}, {r.X + r.Width, r.Y + r.Height}};
    PointF p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = PointF(e[0] * ecken[i].X + e[2] * ecken[i].Y + e[4], e[1] * ecken[i].X + e[3] * ecken[i].Y + e[5]);
    // Eine Linie behält ihre Richtung.
    if (r.Width < 0 || r.Height < 0) return RectF(p[0].X, p[0].Y, p[3].X - p[0].X, p[3].Y - p[0].Y);
    // For a rotated rectangle this is the box around it, so it can be larger than the shape
    // itself.
    return Umfasse(p, 4);
}

// Describes a GDI+ font in points, whatever unit it was created in, so that tests can compare it
// with GDI fonts. The const_cast is needed because the flat API takes non-const pointers even for
// queries.
ZeichenSchrift SchriftGdip(GpGraphics* g, const GpFont* schrift) {
    ZeichenSchrift s;
    auto* f = const_cast<GpFont*>(schrift);
    GpFontFamily* familie = nullptr;
    // GdipGetFamily hands out a family object of its own, which has to be deleted here once the
    // name is read.
    if (Gp::GdipGetFamily(f, &familie) == Ok && familie) {
        WCHAR name[LF_FACESIZE] = {};
        if (Gp::GdipGetFamilyName(familie, name, LANG_NEUTRAL) == Ok) s.name = name;
        Gp::GdipDeleteFontFamily(familie);
    }
    // These starting values hold when a query fails: size 0 and 96 dpi.
    REAL groesse = 0, dpi = 96;
    Unit einheit = UnitPoint;
    INT stil = 0;
    Gp::GdipGetFontSize(f, &groesse);
    Gp::GdipGetFontUnit(f, &einheit);
    Gp::GdipGetFontStyle(f, &stil);
    Gp::GdipGetDpiY(g, &dpi);
    // One inch is 72 points, 300 document units or 25.4 millimetres. Anything else counts as
    // pixels and needs the vertical resolution: 16 pixels at 96 dpi are 16 * 72 / 96 = 12 points.
    switch (einheit) {
    case UnitPoint: s.punkt = groesse; break;
    case UnitInch: s.punkt = groesse * 72; break;
    case UnitDocument: s.punkt = groesse * 72 / 300; break;
    case UnitMillimeter: s.punkt = groesse * 72 / 25.4f; break;
    default: s.punkt = dpi > 0 ? groesse * 72 / dpi : groesse; break;
    }
    // The style flags only know bold or not bold, so the weight is one of two values, written on
    // the same scale as lfWeight in GDI.
    s.gewicht = (stil & FontStyleBold) ? 700 : 400;
    s.kursiv = (stil & FontStyleItalic) != 0;
    return s;
}

// Fills in a colour only for a solid brush. For gradients, textures and a null brush z stays as it
// came, and FormenIn, which asks for einfarbig, will not return such a shape unless the caller had
// set it.
void FarbeGdip(const GpBrush* pinsel, Gezeichnet& z) {
    BrushType art = BrushTypeSolidColor;
    auto* p = const_cast<GpBrush*>(pinsel);
    if (p && Gp::GdipGetBrushType(p, &art) == Ok && art == BrushTypeSolidColor)
        z.einfarbig = Gp::GdipGetSolidFillColor(static_cast<GpSolidFill*>(p), &z.farbe) == Ok;
}

void FarbeGdip(GpPen* stift, Gezeichnet& z) {
    z.einfarbig = stift && Gp::GdipGetPenColor(stift, &z.farbe) == Ok;
}

// z comes by value and is completed here. rahmen keeps the coordinates the caller passed, geraet
// the same area after the world transform; the checks in this code compare rahmen.
void NimmGdip(Zeichnung& zeichnung, GpGraphics* g, Gezeichnet z, const RectF& r) {
    z.rahmen = r;
    z.geraet = GeraetGdip(g, r);
    zeichnung.Nimm(z);
}

// Stift is a brush for filled shapes and a pen for outlines; the type picks the matching FarbeGdip
// overload.
template <class Stift>
void NimmForm(GpGraphics* g, Gezeichnet::Art art, Stift* farbe, const RectF& r) {
    if (Zeichnung* z = Aktuell()) {
        Gezeichnet e;
        e.art = art;
        FarbeGdip(farbe, e);
        NimmGdip(*z, g, e, r);
    }
}

void NimmBild(GpGraphics* g, GpImage* bild, RectF r) {
    Zeichnung* z = Aktuell();
    if (!z) return;
    // DrawImage and DrawImageI know only a position and pass 0 for both sides. The frame then
    // takes the pixel size of the image, so a 16 x 16 image drawn at (5, 5) is recorded as (5, 5,
    // 16, 16).
    if (r.Width <= 0 && r.Height <= 0) {
        UINT b = 0, h = 0;
        Gp::GdipGetImageWidth(bild, &b);
        Gp::GdipGetImageHeight(bild, &h);
        r.Width = static_cast<REAL>(b);
        r.Height = static_cast<REAL>(h);
    }
    Gezeichnet e;
    e.art = Gezeichnet::Bild;
    // Only the address is kept, to tell images apart. The recording does not own the image, so it
    // must not be used to reach into it after the drawing code has released it.
    e.bild = bild;
    NimmGdip(*z, g, e, r);
}

// The real functions behind the replacements. They are filled when the tables are first bent and
// stay set after BiegeZurueck, so a later Zeichnung reuses them. decltype only takes the type and
// does not call or load anything.
decltype(&Gp::GdipDrawString) g_DrawString;
decltype(&Gp::GdipFillRectangle) g_FillRectangle;
decltype(&Gp::GdipFillRectangleI) g_FillRectangleI;
decltype(&Gp::GdipDrawRectangle) g_DrawRectangle;
decltype(&Gp::GdipDrawRectangleI) g_DrawRectangleI;
decltype(&Gp::GdipDrawLine) g_DrawLine;
decltype(&Gp::GdipDrawLineI) g_DrawLineI;
decltype(&Gp::GdipFillPath) g_FillPath;
decltype(&Gp::GdipDrawPath) g_DrawPath;
decltype(&Gp::GdipDrawImage) g_DrawImage;
decltype(&Gp::GdipDrawImageI) g_DrawImageI;
decltype(&Gp::GdipDrawImageRect) g_DrawImageRect;
decltype(&Gp::GdipDrawImageRectI) g_DrawImageRectI;
decltype(&Gp::GdipDrawImageRectRect) g_DrawImageRectRect;
decltype(&Gp::GdipDrawImageRectRectI) g_DrawImageRectRectI;

GpStatus WINGDIPAPI DrawString(GpGraphics* g, const WCHAR* text, INT n, const GpFont* schrift, const RectF* r,
                               const GpStringFormat* format, const GpBrush* pinsel) {
    // Incomplete calls are not recorded, but they still go to GDI+ below, so the caller gets the
    // same status as without recording.
    if (Zeichnung* z = Aktuell(); z && text && schrift && r) {
        Gezeichnet e;
        // A negative length means the text ends with a zero; otherwise exactly n characters count,
        // and the text need not be terminated.
        e.text.assign(text, n < 0 ? std::wcslen(text) : static_cast<size_t>(n));
        e.schrift = SchriftGdip(g, schrift);
        FarbeGdip(pinsel, e);
        INT flags = 0;
        if (format) Gp::GdipGetStringFormatFlags(format, &flags);
        // GDI+ clips text to its layout rectangle unless the NoClip flag is set. Without a format
        // the flags stay 0, so the text counts as clipped.
        e.beschnitten = (flags & StringFormatFlagsNoClip) == 0;
        // A layout rectangle of size 0 puts no limit on the measurement. breite is therefore the
        // width the text needs on one stretch, which a test can hold against the width it was
        // given in rahmen.
        const RectF frei(0, 0, 0, 0);
        RectF braucht;
        if (Gp::GdipMeasureString(g, text, n, schrift, &frei, format, &braucht, nullptr, nullptr) == Ok)
            e.breite = braucht.Width;
        // The bounds come in world coordinates, the same system as rahmen, so the two can be
        // compared directly.
        Gp::GdipGetClipBounds(g, &e.schnitt);
        NimmGdip(*z, g, e, *r);
    }
    return Gestoppt(Gezeichnet::Text, g_DrawString, g, text, n, schrift, r, format, pinsel);
}

GpStatus WINGDIPAPI FillRectangle(GpGraphics* g, GpBrush* p, REAL x, REAL y, REAL b, REAL h) {
    NimmForm(g, Gezeichnet::Rechteck, p, RectF(x, y, b, h));
    return Gestoppt(Gezeichnet::Rechteck, g_FillRectangle, g, p, x, y, b, h);
}
GpStatus WINGDIPAPI FillRectangleI(GpGraphics* g, GpBrush* p, INT x, INT y, INT b, INT h) {
    NimmForm(g, Gezeichnet::Rechteck, p, RectF(REAL(x), REAL(y), REAL(b), REAL(h)));
    return Gestoppt(Gezeichnet::Rechteck, g_FillRectangleI, g, p, x, y, b, h);
}
// Outlines are recorded as Rahmen while their time is booked under Rechteck. That makes no
// difference to the sums, because Topf puts both into the same pot.
GpStatus WINGDIPAPI DrawRectangle(GpGraphics* g, GpPen* p, REAL x, REAL y, REAL b, REAL h) {
    NimmForm(g, Gezeichnet::Rahmen, p, RectF(x, y, b, h));
    return Gestoppt(Gezeichnet::Rechteck, g_DrawRectangle, g, p, x, y, b, h);
}
GpStatus WINGDIPAPI DrawRectangleI(GpGraphics* g, GpPen* p, INT x, INT y, INT b, INT h) {
    NimmForm(g, Gezeichnet::Rahmen, p, RectF(REAL(x), REAL(y), REAL(b), REAL(h)));
    return Gestoppt(Gezeichnet::Rechteck, g_DrawRectangleI, g, p, x, y, b, h);
}
// A line is stored as start point plus signed distance, so its direction survives: from (10, 10)
// to (4, 2) gives (10, 10, -6, -8).
GpStatus WINGDIPAPI DrawLine(GpGraphics* g, GpPen* p, REAL x1, REAL y1, REAL x2, REAL y2) {
    NimmForm(g, Gezeichnet::Linie, p, RectF(x1, y1, x2 - x1, y2 - y1));
    return Gestoppt(Gezeichnet::Rechteck, g_DrawLine, g, p, x1, y1, x2, y2);
}
GpStatus WINGDIPAPI DrawLineI(GpGraphics* g, GpPen* p, INT x1, INT y1, INT x2, INT y2) {
    NimmForm(g, Gezeichnet::Linie, p, RectF(REAL(x1), REAL(y1), REAL(x2 - x1), REAL(y2 - y1)));
    return Gestoppt(Gezeichnet::Rechteck, g_DrawLineI, g, p, x1, y1, x2, y2);
}

// The bounds of the path alone. No pen and no matrix are passed, so line width and transform do
// not enlarge them; the transform enters later through GeraetGdip.
RectF Umriss(GpPath* pfad) {
    RectF r;
    Gp::GdipGetPathWorldBounds(pfad, &r, nullptr, nullptr);
    return r;
}
GpStatus WINGDIPAPI FillPath(GpGraphics* g, GpBrush* p, GpPath* pfad) {
    // The check looks doubled, since NimmForm asks as well, but the argument Umriss(pfad) would be
    // worked out before that and cost time on every call without a recording.
    if (Aktuell()) NimmForm(g, Gezeichnet::Flaeche, p, Umriss(pfad));
    return Gestoppt(Gezeichnet::Rechteck, g_FillPath, g, p, pfad);
}
GpStatus WINGDIPAPI DrawPath(GpGraphics* g, GpPen* p, GpPath* pfad) {
    if (Aktuell()) NimmForm(g, Gezeichnet::Rahmen, p, Umriss(pfad));
    return Gestoppt(Gezeichnet::Rechteck, g_DrawPath, g, p, pfad);
}

GpStatus WINGDIPAPI DrawImage(GpGraphics* g, GpImage* bild, REAL x, REAL y) {
    NimmBild(g, bild, RectF(x, y, 0, 0));
    return Gestoppt(Gezeichnet::Bild, g_DrawImage, g, bild, x, y);
}
GpStatus WINGDIPAPI DrawImageI(GpGraphics* g, GpImage* bild, INT x, INT y) {
    NimmBild(g, bild, RectF(REAL(x), REAL(y), 0, 0));
    return Gestoppt(Gezeichnet::Bild, g_DrawImageI, g, bild, x, y);
}
GpStatus WINGDIPAPI DrawImageRect(GpGraphics* g, GpImage* bild, REAL x, REAL y, REAL b, REAL h) {
    NimmBild(g, bild, RectF(x, y, b, h));
    return Gestoppt(Gezeichnet::Bild, g_DrawImageRect, g, bild, x, y, b, h);
}
GpStatus WINGDIPAPI DrawImageRectI(GpGraphics* g, GpImage* bild, INT x, INT y, INT b, INT h) {
    NimmBild(g, bild, RectF(REAL(x), REAL(y), REAL(b), REAL(h)));
    return Gestoppt(Gezeichnet::Bild, g_DrawImageRectI, g, bild, x, y, b, h);
}
// Only the target rectangle is recorded. The source rectangle, the attributes and the abort
// callback just travel on to the real function.
GpStatus WINGDIPAPI DrawImageRectRect(GpGraphics* g, GpImage* bild, REAL x, REAL y, REAL b, REAL h, REAL qx,
                                      REAL qy, REAL qb, REAL qh, GpUnit einheit, const GpImageAttributes* attr,
                                      DrawImageAbort abbruch, VOID* daten) {
    NimmBild(g, bild, RectF(x, y, b, h));
    return Gestoppt(Gezeichnet::Bild, g_DrawImageRectRect, g, bild, x, y, b, h, qx, qy, qb, qh, einheit, attr, abbruch, daten);
}
GpStatus WINGDIPAPI DrawImageRectRectI(GpGraphics* g, GpImage* bild, INT x, INT y, INT b, INT h, INT qx, INT qy,
                                       INT qb, INT qh, GpUnit einheit, const GpImageAttributes* attr,
                                       DrawImageAbort abbruch, VOID* daten) {
    NimmBild(g, bild, RectF(REAL(x), REAL(y), REAL(b), REAL(h)));
    return Gestoppt(Gezeichnet::Bild, g_DrawImageRectRectI, g, bild, x, y, b, h, qx, qy, qb, qh, einheit, attr, abbruch, daten);
}

// ------------------------------------------------------------------------------------------------- GDI

RectF GeraetGdi(HDC dc, const RectF& r) {
    // LPtoDP works on whole numbers. The GDI replacements build r from integers, so the cast back
    // loses nothing for ordinary coordinates. Converting both corners, not just the origin, lets a
    // mapping mode scale the size as well.
    POINT p[2] = {{static_cast<LONG>(r.X), static_cast<LONG>(r.Y)},
                  {static_cast<LONG>(r.X + r.Width), static_cast<LONG>(r.Y + r.Height)}};
    ::LPtoDP(dc, p, 2);
    return RectF(REAL(p[0].x), REAL(p[0].y), REAL(p[1].x - p[0].x), REAL(p[1].y - p[0].y));
}

RectF AusRect(const RECT& r) {
    return RectF(REAL(r.left), REAL(r.top), REAL(r.right - r.left), REAL(r.bottom - r.top));
}

// The counterpart of NimmGdip for device contexts: gdi marks the origin, and geraet is found
// through the mapping of the DC instead of a matrix.
void NimmGdi(Zeichnung& zeichnung, HDC dc, Gezeichnet z, const RectF& r) {
    z.gdi = true;
    z.rahmen = r;
    z.geraet = GeraetGdi(dc, r);
    zeichnung.Nimm(z);
}

ZeichenSchrift SchriftGdi(HDC dc) {
    ZeichenSchrift s;
    LOGFONTW lf{};
    // Without a readable font the description stays at its defaults; the text itself is still
    // recorded by the caller.
    if (!::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof(lf), &lf)) return s;
    s.name = lf.lfFaceName;
    // FW_DONTCARE is 0 and would look lighter than any real weight in a comparison, so it is
    // reported as normal, 400.
    s.gewicht = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : static_cast<int>(lf.lfWeight);
    s.kursiv = lf.lfItalic != 0;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    TEXTMETRICW tm{};
    // A negative lfHeight is the character height itself. Zero or a positive value refers to the
    // cell height, so the internal leading is taken off the metrics of the selected font. An
    // lfHeight of -16 at 96 dpi gives 16 * 72 / 96 = 12 points.
    const LONG hoehe = lf.lfHeight < 0 ? -lf.lfHeight
                       : ::GetTextMetricsW(dc, &tm) ? tm.tmHeight - tm.tmInternalLeading
                                                    : lf.lfHeight;
    s.punkt = dpi > 0 ? static_cast<float>(hoehe) * 72.0f / static_cast<float>(dpi) : 0;
    return s;
}

bool PinselFarbe(HBRUSH pinsel, ARGB& farbe) {
    // (HBRUSH)(COLOR_xxx + 1): eine Systemfarbe.
    const auto wert = reinterpret_cast<UINT_PTR>(pinsel);
    // Such handles are small numbers and not objects: COLOR_WINDOW is 5, passed as 6, and the
    // subtraction leads back to 5 for GetSysColor. A null handle is excluded here and fails at
    // GetObjectW below.
    if (wert > 0 && wert <= COLOR_MENUBAR + 1) {
        farbe = AusColorref(::GetSysColor(static_cast<int>(wert - 1)));
        return true;
    }
    LOGBRUSH lb{};
    // Pattern, hatched and hollow brushes have no single colour. The function then returns false
    // and leaves farbe alone, which the callers pass on as einfarbig.
    if (::GetObjectW(pinsel, sizeof(lb), &lb) != sizeof(lb) || lb.lbStyle != BS_SOLID) return false;
    farbe = AusColorref(lb.lbColor);
    return true;
}

bool StiftFarbe(HDC dc, ARGB& farbe) {
    LOGPEN lp{};
    // A null pen draws nothing and has no colour to report, so it counts as a failure like a pen
    // that cannot be read.
    if (::GetObjectW(::GetCurrentObject(dc, OBJ_PEN), sizeof(lp), &lp) != sizeof(lp) || lp.lopnStyle == PS_NULL)
        return false;
    farbe = AusColorref(lp.lopnColor);
    return true;
}

void NimmGdiText(HDC dc, const wchar_t* text, int n, const RectF& r) {
    Zeichnung* z = Aktuell();
    // Nothing on the DC is queried unless a recording runs on this thread and there is text.
    if (!z || !text) return;
    Gezeichnet e;
    e.text.assign(text, n < 0 ? std::wcslen(text) : static_cast<size_t>(n));
    e.schrift = SchriftGdi(dc);
    e.farbe = AusColorref(::GetTextColor(dc));
    e.einfarbig = true;
    NimmGdi(*z, dc, e, r);
}

// Der Rahmen, den ein Text an (x, y) nach der Textausrichtung des DCs braucht.
RectF TextRahmen(HDC dc, int x, int y, const wchar_t* text, int n) {
    SIZE sz{};
    ::GetTextExtentPoint32W(dc, text, n, &sz);
    // The alignment decides what the point (x, y) means. The result is always a rectangle with its
    // origin at the top left, so a test need not know the alignment used.
    const UINT a = ::GetTextAlign(dc);
    // With TA_UPDATECP GDI ignores the coordinates passed in and writes at the current position.
    // It has to be read before the real call, which moves it on.
    if (a & TA_UPDATECP) {
        POINT p{};
        ::GetCurrentPositionEx(dc, &p);
        x = p.x, y = p.y;
    }
    // TA_CENTER is 6 and contains the bit of TA_RIGHT, which is 2, so it must be compared as a
    // whole and tested first; otherwise centred text would pass for right-aligned. For x = 100 and
    // a width of 40 the left edge is 80 when centred and 60 when right-aligned.
    if ((a & TA_CENTER) == TA_CENTER)
        x -= sz.cx / 2;
    else if (a & TA_RIGHT)
        x -= sz.cx;
    // The same overlap exists vertically: TA_BASELINE is 24 and contains TA_BOTTOM, 8. On the
    // baseline the top lies one ascent higher, so y = 100 with an ascent of 14 gives 86.
    if ((a & TA_BASELINE) == TA_BASELINE) {
        TEXTMETRICW tm{};
        if (::GetTextMetricsW(dc, &tm)) y -= tm.tmAscent;
    } else if (a & TA_BOTTOM) {
        y -= sz.cy;
    }
    return RectF(REAL(x), REAL(y), REAL(sz.cx), REAL(sz.cy));
}

void NimmGdiForm(HDC dc, Gezeichnet::Art art, const RectF& r, bool einfarbig, ARGB farbe) {
    if (Zeichnung* z = Aktuell()) {
        Gezeichnet e;
        e.art = art;
        e.einfarbig = einfarbig;
        // Without a single colour the value is set to 0, so a leftover from a failed lookup cannot
        // end up in the list.
        e.farbe = einfarbig ? farbe : 0;
        NimmGdi(*z, dc, e, r);
    }
}

void NimmPinselForm(HDC dc, Gezeichnet::Art art, const RECT& r, HBRUSH pinsel) {
    // Saves the brush lookup when nothing is recorded; NimmGdiForm would only notice after the
    // work was done.
    if (!Aktuell()) return;
    ARGB farbe = 0;
    const bool einfarbig = PinselFarbe(pinsel, farbe);
    NimmGdiForm(dc, art, AusRect(r), einfarbig, farbe);
}

// Rechteck und Ellipse: mit hohlem Pinsel nur der Umriss in der Farbe des Stifts.
void NimmDcForm(HDC dc, Gezeichnet::Art gefuellt, int l, int t, int r, int b) {
    if (!Aktuell()) return;
    auto* pinsel = static_cast<HBRUSH>(::GetCurrentObject(dc, OBJ_BRUSH));
    LOGBRUSH lb{};
    // The selected brush decides whether the shape has an inside. With a hollow one only the pen
    // is visible, so kind and colour both switch to the outline; otherwise the brush colour counts
    // and the pen is not recorded.
    const bool hohl = ::GetObjectW(pinsel, sizeof(lb), &lb) == sizeof(lb) && lb.lbStyle == BS_NULL;
    ARGB farbe = 0;
    const bool einfarbig = hohl ? StiftFarbe(dc, farbe) : PinselFarbe(pinsel, farbe);
    NimmGdiForm(dc, hohl ? Gezeichnet::Rahmen : gefuellt, RectF(REAL(l), REAL(t), REAL(r - l), REAL(b - t)),
                einfarbig, farbe);
}

// bild is the image list or the icon handle, kept as an address for comparison. nummer is the
// index within the list, and -1 for an icon, which has none.
void NimmGdiBild(HDC dc, const void* bild, int nummer, int x, int y, int b, int h) {
    if (Zeichnung* z = Aktuell()) {
        Gezeichnet e;
        e.art = Gezeichnet::Bild;
        e.bild = bild;
        e.nummer = nummer;
        NimmGdi(*z, dc, e, RectF(REAL(x), REAL(y), REAL(b), REAL(h)));
    }
}

// The types come from the Win32 declarations, so a replacement with a different signature will not
// fit. The replacements carry a trailing underscore to keep them apart from the functions they
// stand for.
decltype(&::DrawTextW) g_DrawTextW;
decltype(&::DrawTextExW) g_DrawTextExW;
decltype(&::TextOutW) g_TextOutW;
decltype(&::ExtTextOutW) g_ExtTextOutW;
decltype(&::FillRect) g_FillRect;
decltype(&::FrameRect) g_FrameRect;
decltype(&::Rectangle) g_Rectangle;
decltype(&::RoundRect) g_RoundRect;
decltype(&::Ellipse) g_Ellipse;
decltype(&::LineTo) g_LineTo;
decltype(&::ImageList_Draw) g_ImageList_Draw;
decltype(&::ImageList_DrawEx) g_ImageList_DrawEx;
decltype(&::DrawIconEx) g_DrawIconEx;
decltype(&::GdiAlphaBlend) g_GdiAlphaBlend;

int WINAPI DrawTextW_(HDC dc, LPCWSTR text, int n, LPRECT r, UINT art) {
    // With DT_CALCRECT the call only measures and paints nothing, so it must not appear as drawn
    // text. The frame is the rectangle passed in, not the space the text takes up in it.
    if (!(art & DT_CALCRECT) && r) NimmGdiText(dc, text, n, AusRect(*r));
    return Gestoppt(Gezeichnet::Text, g_DrawTextW, dc, text, n, r, art);
}
int WINAPI DrawTextExW_(HDC dc, LPWSTR text, int n, LPRECT r, UINT art, LPDRAWTEXTPARAMS p) {
    // Recording happens before the real call, so the list holds the text as given even when
    // DT_MODIFYSTRING allows the function to shorten it in place.
    if (!(art & DT_CALCRECT) && r) NimmGdiText(dc, text, n, AusRect(*r));
    return Gestoppt(Gezeichnet::Text, g_DrawTextExW, dc, text, n, r, art, p);
}
BOOL WINAPI TextOutW_(HDC dc, int x, int y, LPCWSTR text, int n) {
    // TextRahmen measures the text while the arguments are evaluated, so both conditions have to
    // be checked before and not inside NimmGdiText.
    if (Aktuell() && text) NimmGdiText(dc, text, n, TextRahmen(dc, x, y, text, n));
    return Gestoppt(Gezeichnet::Text, g_TextOutW, dc, x, y, text, n);
}
BOOL WINAPI ExtTextOutW_(HDC dc, int x, int y, UINT art, const RECT* r, LPCWSTR text, UINT n, const INT* dx) {
    if (Aktuell()) {
        // With ETO_GLYPH_INDEX the buffer holds glyph numbers instead of characters. Recording
        // them as text would give nonsense, so such a call is only passed on and timed.
        if (n && text && !(art & ETO_GLYPH_INDEX)) {
            NimmGdiText(dc, text, static_cast<int>(n), TextRahmen(dc, x, y, text, static_cast<int>(n)));
        } else if (!n && r && (art & ETO_OPAQUE)) {
            // So füllen manche Zeichner ein Rechteck mit der Hintergrundfarbe.
            NimmGdiForm(dc, Gezeichnet::Rechteck, AusRect(*r), true, AusColorref(::GetBkColor(dc)));
        }
    }
    return Gestoppt(Gezeichnet::Text, g_ExtTextOutW, dc, x, y, art, r, text, n, dx);
}
int WINAPI FillRect_(HDC dc, const RECT* r, HBRUSH pinsel) {
    if (r) NimmPinselForm(dc, Gezeichnet::Rechteck, *r, pinsel);
    return Gestoppt(Gezeichnet::Rechteck, g_FillRect, dc, r, pinsel);
}
int WINAPI FrameRect_(HDC dc, const RECT* r, HBRUSH pinsel) {
    if (r) NimmPinselForm(dc, Gezeichnet::Rahmen, *r, pinsel);
    return Gestoppt(Gezeichnet::Rechteck, g_FrameRect, dc, r, pinsel);
}
BOOL WINAPI Rectangle_(HDC dc, int l, int t, int r, int b) {
    NimmDcForm(dc, Gezeichnet::Rechteck, l, t, r, b);
    return Gestoppt(Gezeichnet::Rechteck, g_Rectangle, dc, l, t, r, b);
}
BOOL WINAPI RoundRect_(HDC dc, int l, int t, int r, int b, int w, int h) {
    // A rounded rectangle and an ellipse are both recorded as Flaeche with their bounding box; the
    // corner size w, h is not kept.
    NimmDcForm(dc, Gezeichnet::Flaeche, l, t, r, b);
    return Gestoppt(Gezeichnet::Rechteck, g_RoundRect, dc, l, t, r, b, w, h);
}
BOOL WINAPI Ellipse_(HDC dc, int l, int t, int r, int b) {
    NimmDcForm(dc, Gezeichnet::Flaeche, l, t, r, b);
    return Gestoppt(Gezeichnet::Rechteck, g_Ellipse, dc, l, t, r, b);
}
BOOL WINAPI LineTo_(HDC dc, int x, int y) {
    if (Aktuell()) {
        // LineTo starts at the current position and moves it to the end point, so the start has to
        // be read before the real call.
        POINT p{};
        ::GetCurrentPositionEx(dc, &p);
        ARGB farbe = 0;
        const bool einfarbig = StiftFarbe(dc, farbe);
        NimmGdiForm(dc, Gezeichnet::Linie, RectF(REAL(p.x), REAL(p.y), REAL(x - p.x), REAL(y - p.y)), einfarbig,
                    farbe);
    }
    return Gestoppt(Gezeichnet::Rechteck, g_LineTo, dc, x, y);
}
BOOL WINAPI ImageList_Draw_(HIMAGELIST liste, int i, HDC dc, int x, int y, UINT art) {
    if (Aktuell()) {
        // The call carries no size, so the list is asked for the size of its images.
        int b = 0, h = 0;
        ::ImageList_GetIconSize(liste, &b, &h);
        NimmGdiBild(dc, liste, i, x, y, b, h);
    }
    return Gestoppt(Gezeichnet::Bild, g_ImageList_Draw, liste, i, dc, x, y, art);
}
BOOL WINAPI ImageList_DrawEx_(HIMAGELIST liste, int i, HDC dc, int x, int y, int dx, int dy, COLORREF grund,
                              COLORREF vorn, UINT art) {
    if (Aktuell()) {
        int b = dx, h = dy;
        // A size of 0 stands for the image's own size. As soon as one of the two is 0, both are
        // taken from the list.
        if (!b || !h) ::ImageList_GetIconSize(liste, &b, &h);
        NimmGdiBild(dc, liste, i, x, y, b, h);
    }
    return Gestoppt(Gezeichnet::Bild, g_ImageList_DrawEx, liste, i, dc, x, y, dx, dy, grund, vorn, art);
}
// Bilder einer Bildliste kommen auch fertig gemischt aus ihrem Puffer: dann zählt es wie ImageList_Draw.
BOOL WINAPI GdiAlphaBlend_(HDC dc, int x, int y, int b, int h, HDC quelle, int qx, int qy, int qb, int qh,
                           BLENDFUNCTION mischung) {
    HIMAGELIST liste = nullptr;
    int index = -1;
    // WasZeigt tells from the source DC and the row qy whether the pixels come from the image list
    // buffer, and fills in list and index. Any other blend is not recorded, but its time still
    // counts as Bild.
    if (Aktuell() && KvImageListPuffer::WasZeigt(quelle, qy, liste, index)) NimmGdiBild(dc, liste, index, x, y, b, h);
    return Gestoppt(Gezeichnet::Bild, g_GdiAlphaBlend, dc, x, y, b, h, quelle, qx, qy, qb, qh, mischung);
}
BOOL WINAPI DrawIconEx_(HDC dc, int x, int y, HICON icon, int b, int h, UINT schritt, HBRUSH grund, UINT art) {
    if (Aktuell())
        NimmGdiBild(dc, icon, -1, x, y, b ? b : ::GetSystemMetrics(SM_CXICON), h ? h : ::GetSystemMetrics(SM_CYICON));
    return Gestoppt(Gezeichnet::Bild, g_DrawIconEx, dc, x, y, icon, b, h, schritt, grund, art);
}

// ------------------------------------------------------------------------------------------ Einsprünge

struct Haken {
    // One function to replace: where it is imported from, what takes its place, and the g_
    // variable in which its real address is kept.
    const char* dll;
    const char* name;
    void* ersatz;
    void** original;
    void** spaet = nullptr; // Eintrag der Delay-Importtabelle des Programms
};

// F is deduced from the replacement and from the pointer to the original, and both must agree. A
// wrong parameter list thus fails to compile, although the table itself stores only void*.
template <class F>
Haken H(const char* dll, const char* name, F ersatz, F& original, void** spaet = nullptr) {
    return Haken{dll, name, reinterpret_cast<void*>(ersatz), reinterpret_cast<void**>(&original), spaet};
}

const std::vector<Haken>& AlleHaken() {
    // Built on the first call and then shared. The entries point to global variables, so they stay
    // valid for the whole run.
    static const std::vector<Haken> haken = {
        H("gdiplus.dll", "GdipDrawString", &DrawString, g_DrawString, &ImpDrawString),
        H("gdiplus.dll", "GdipFillRectangle", &FillRectangle, g_FillRectangle, &ImpFillRectangle),
        H("gdiplus.dll", "GdipFillRectangleI", &FillRectangleI, g_FillRectangleI, &ImpFillRectangleI),
        H("gdiplus.dll", "GdipDrawRectangle", &DrawRectangle, g_DrawRectangle, &ImpDrawRectangle),
        H("gdiplus.dll", "GdipDrawRectangleI", &DrawRectangleI, g_DrawRectangleI, &ImpDrawRectangleI),
        H("gdiplus.dll", "GdipDrawLine", &DrawLine, g_DrawLine, &ImpDrawLine),
        H("gdiplus.dll", "GdipDrawLineI", &DrawLineI, g_DrawLineI, &ImpDrawLineI),
        H("gdiplus.dll", "GdipFillPath", &FillPath, g_FillPath, &ImpFillPath),
        H("gdiplus.dll", "GdipDrawPath", &DrawPath, g_DrawPath, &ImpDrawPath),
        H("gdiplus.dll", "GdipDrawImage", &DrawImage, g_DrawImage, &ImpDrawImage),
        H("gdiplus.dll", "GdipDrawImageI", &DrawImageI, g_DrawImageI, &ImpDrawImageI),
        H("gdiplus.dll", "GdipDrawImageRect", &DrawImageRect, g_DrawImageRect, &ImpDrawImageRect),
        H("gdiplus.dll", "GdipDrawImageRectI", &DrawImageRectI, g_DrawImageRectI, &ImpDrawImageRectI),
        H("gdiplus.dll", "GdipDrawImageRectRect", &DrawImageRectRect, g_DrawImageRectRect, &ImpDrawImageRectRect),
        H("gdiplus.dll", "GdipDrawImageRectRectI", &DrawImageRectRectI, g_DrawImageRectRectI, &ImpDrawImageRectRectI),
        H("user32.dll", "DrawTextW", &DrawTextW_, g_DrawTextW),
        H("user32.dll", "DrawTextExW", &DrawTextExW_, g_DrawTextExW),
        H("user32.dll", "FillRect", &FillRect_, g_FillRect),
        H("user32.dll", "FrameRect", &FrameRect_, g_FrameRect),
        H("user32.dll", "DrawIconEx", &DrawIconEx_, g_DrawIconEx),
        H("gdi32.dll", "TextOutW", &TextOutW_, g_TextOutW),
        H("gdi32.dll", "ExtTextOutW", &ExtTextOutW_, g_ExtTextOutW),
        H("gdi32.dll", "Rectangle", &Rectangle_, g_Rectangle),
        H("gdi32.dll", "RoundRect", &RoundRect_, g_RoundRect),
        H("gdi32.dll", "Ellipse", &Ellipse_, g_Ellipse),
        H("gdi32.dll", "LineTo", &LineTo_, g_LineTo),
        H("comctl32.dll", "ImageList_Draw", &ImageList_Draw_, g_ImageList_Draw),
        H("comctl32.dll", "ImageList_DrawEx", &ImageList_DrawEx_, g_ImageList_DrawEx),
        H("gdi32.dll", "GdiAlphaBlend", &GdiAlphaBlend_, g_GdiAlphaBlend),
    };
    return haken;
}

// Ein umgebogener Eintrag der Importtabelle und sein alter Wert.
struct Umgebogen {
    // The address of the slot, not of the function; BiegeZurueck writes alt back there.
    void** eintrag;
    void* alt;
};
std::vector<Umgebogen> g_Umgebogen;

void Schreibe(void** eintrag, void* wert) {
    DWORD alt = 0;
    // The page with the import table may be read-only, so it is opened for the one write and then
    // gets its former protection back. If it cannot be opened, the slot keeps its value and that
    // function goes unrecorded.
    if (!::VirtualProtect(eintrag, sizeof(void*), PAGE_READWRITE, &alt)) return;
    *eintrag = wert;
    ::VirtualProtect(eintrag, sizeof(void*), alt, &alt);
}

// Biegt in einer Importtabelle (namen: Namen der Einsprünge, adressen: ihre Adressen) der DLL dll jeden
// Einsprung der Liste auf seinen Ersatz um. spaet: die DLL lädt beim ersten Aufruf (Delay-Load); ihre
// Einträge zeigen vielleicht noch auf den Lader, der Ersatz ruft die Funktion selbst.
void BiegeUm(BYTE* basis, const char* dll, IMAGE_THUNK_DATA* namen, IMAGE_THUNK_DATA* adressen, HMODULE* spaet) {
    // Both arrays run in step and end with an empty name entry: the first gives the name of an
    // import, the second the slot that calls go through.
    for (; namen->u1.AddressOfData; ++namen, ++adressen) {
        // Imports by ordinal carry no name to compare with the list.
        if (IMAGE_SNAP_BY_ORDINAL(namen->u1.Ordinal)) continue;
        const char* name =
            reinterpret_cast<const char*>(reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(basis + namen->u1.AddressOfData)->Name);
        for (const Haken& h : AlleHaken()) {
            // DLL names are compared without regard to case, since import tables spell them
            // differently; function names are case-sensitive.
            if (_stricmp(dll, h.dll) != 0 || std::strcmp(name, h.name) != 0) continue;
            auto** eintrag = reinterpret_cast<void**>(&adressen->u1.Function);
            // The slots bent directly in BiegeAlleUm turn up again when the delay-load table of
            // the program is walked. Bending one twice would note the replacement as the old value
            // and leave it in place after BiegeZurueck.
            if (*eintrag == h.ersatz) break;
            void* echt = *eintrag;
            if (spaet) {
                // The slot may still lead to the loader stub, which would write the real address
                // into the slot on its first run and so remove the replacement. The real address
                // is therefore looked up here, loading the DLL if the program has not done so yet.
                HMODULE modul = *spaet ? *spaet : ::LoadLibraryA(dll);
                echt = modul ? reinterpret_cast<void*>(::GetProcAddress(modul, name)) : nullptr;
                if (!echt) break;
            }
            // The program and Gantrel.dll share one original per function; the first address found
            // stays.
            if (!*h.original) *h.original = echt;
            // Notes what stood in the slot, not echt: for a delay-load import that may be the
            // loader stub, and it goes back there so that loading works as before.
            g_Umgebogen.push_back({eintrag, *eintrag});
            Schreibe(eintrag, h.ersatz);
            break;
        }
    }
}

// Walks the PE headers of a loaded module from its base address and handles both the normal and
// the delay-load import table. A null module is skipped, which covers a DLL that is not loaded.
void BiegeUm(HMODULE modul) {
    if (!modul) return;
    auto* basis = reinterpret_cast<BYTE*>(modul);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(basis);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(basis + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& importe = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (importe.VirtualAddress) {
        for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(basis + importe.VirtualAddress); imp->Name;
             ++imp) {
            // The loader overwrites FirstThunk with addresses, so the names survive only in
            // OriginalFirstThunk. Without it the functions cannot be told apart.
            if (!imp->OriginalFirstThunk) continue;
            BiegeUm(basis, reinterpret_cast<const char*>(basis + imp->Name),
                    reinterpret_cast<IMAGE_THUNK_DATA*>(basis + imp->OriginalFirstThunk),
                    reinterpret_cast<IMAGE_THUNK_DATA*>(basis + imp->FirstThunk), nullptr);
        }
    }
    const IMAGE_DATA_DIRECTORY& spaete = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT];
    if (spaete.VirtualAddress) {
        for (auto* imp = reinterpret_cast<IMAGE_DELAYLOAD_DESCRIPTOR*>(basis + spaete.VirtualAddress);
             imp->DllNameRVA; ++imp) {
            // Ältere Tabellen tragen Adressen statt Abständen.
            const ULONG_PTR ab = (imp->Attributes.AllAttributes & 1) ? 0 : nt->OptionalHeader.ImageBase;
            // Turns a table value into an address in this module. With RVAs ab is 0 and the value
            // is simply added to the base; with full addresses the preferred image base is taken
            // off first, so the result is right even if the module was loaded elsewhere.
            const auto ort = [&](DWORD wert) { return basis + (wert - ab); };
            BiegeUm(basis, reinterpret_cast<const char*>(ort(imp->DllNameRVA)),
                    reinterpret_cast<IMAGE_THUNK_DATA*>(ort(imp->ImportNameTableRVA)),
                    reinterpret_cast<IMAGE_THUNK_DATA*>(ort(imp->ImportAddressTableRVA)),
                    reinterpret_cast<HMODULE*>(ort(imp->ModuleHandleRVA)));
        }
    }
}

// The named slots come first, then the tables of the program and of Gantrel.dll. Other modules
// keep their imports, so drawing that system DLLs do through their own imports is not recorded and
// a call is not counted twice on its way down.
void BiegeAlleUm() {
    if (HMODULE gdiplus = ::LoadLibraryW(L"gdiplus.dll")) {
        for (const Haken& h : AlleHaken()) {
            if (!h.spaet) continue;
            void* echt = reinterpret_cast<void*>(::GetProcAddress(gdiplus, h.name));
            if (!echt) continue;
            // Must be set before the slot is bent, because the replacement calls through this
            // pointer at once.
            if (!*h.original) *h.original = echt;
            g_Umgebogen.push_back({h.spaet, *h.spaet});
            Schreibe(h.spaet, h.ersatz);
        }
        ::FreeLibrary(gdiplus);
    }
    BiegeUm(::GetModuleHandleW(nullptr));
    BiegeUm(::GetModuleHandleW(L"Gantrel.dll"));
}

void BiegeZurueck() {
    // Backwards, so a slot noted more than once would end with its oldest value. Emptying the list
    // afterwards lets the next outermost Zeichnung start afresh.
    for (auto it = g_Umgebogen.rbegin(); it != g_Umgebogen.rend(); ++it) Schreibe(it->eintrag, it->alt);
    g_Umgebogen.clear();
}

// A narrow tolerance for rounding in float only, used by Zeichnung::Hat. The checks with SollText
// and whole frames go through Passt, which allows almost half a unit.
bool Gleich(float a, float b) {
    return a > b - 0.01f && a < b + 0.01f;
}

} // namespace

// Only the outermost object bends the tables and turns on ZeichenDC::SetMitlesen. g_Aktuell is set
// last, so nothing is recorded while the tables are being changed.
Zeichnung::Zeichnung() : m_Vorher(g_Aktuell) {
    if (!m_Vorher) {
        g_Faden = ::GetCurrentThreadId();
        BiegeAlleUm();
        ZeichenDC::SetMitlesen(true);
    }
    g_Aktuell = this;
}

Zeichnung::~Zeichnung() {
    // Hands recording back to the enclosing Zeichnung, or stops it with null, before the tables
    // are restored. Objects must end in reverse order, otherwise g_Aktuell would be left pointing
    // to one that is gone.
    g_Aktuell = m_Vorher;
    if (!m_Vorher) {
        ZeichenDC::SetMitlesen(false);
        BiegeZurueck();
    }
}

namespace {
// Sorts the kinds into three sums: 0 for text, 1 for images, 2 for every other shape. ZeitMs
// therefore returns the same value for Linie as for Rechteck.
int Topf(Gezeichnet::Art art) {
    return art == Gezeichnet::Text ? 0 : art == Gezeichnet::Bild ? 1 : 2;
}
} // namespace

void Zeichnung::Stoppe(Gezeichnet::Art art, long long takte) {
    m_Takte[Topf(art)] += takte;
}

double Zeichnung::ZeitMs(Gezeichnet::Art art) const {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    // Ticks times 1000 divided by ticks per second: 25000 ticks at 10000000 per second are 2.5 ms.
    return static_cast<double>(m_Takte[Topf(art)]) * 1000.0 / static_cast<double>(f.QuadPart);
}

std::vector<Gezeichnet> Zeichnung::Von(Gezeichnet::Art art) const {
    std::vector<Gezeichnet> treffer;
    for (const Gezeichnet& g : m_Alles)
        if (g.art == art) treffer.push_back(g);
    return treffer;
}

// The first drawing with exactly this text, or null. The pointer leads into m_Alles and is not a
// copy, so it must not outlive this Zeichnung or be kept while more is recorded.
const Gezeichnet* Zeichnung::Text(const std::wstring& text) const {
    for (const Gezeichnet& g : m_Alles)
        if (g.art == Gezeichnet::Text && g.text == text) return &g;
    return nullptr;
}

// Copies of the texts that contain teil, in the order of the list. An empty teil is found in every
// text and so returns all of them.
std::vector<Gezeichnet> Zeichnung::TexteMit(const std::wstring& teil) const {
    std::vector<Gezeichnet> treffer;
    for (const Gezeichnet& g : m_Alles)
        if (g.art == Gezeichnet::Text && g.text.find(teil) != std::wstring::npos) treffer.push_back(g);
    return treffer;
}

std::vector<Gezeichnet> Zeichnung::TexteIn(const Gdiplus::RectF& bereich) const {
    std::vector<Gezeichnet> treffer;
    for (const Gezeichnet& g : m_Alles) {
        const Gdiplus::RectF& r = g.rahmen;
        // The whole frame must lie inside; touching the edge is allowed, an overlap is not enough.
        // What counts is the recorded frame, which for text with a layout rectangle can be larger
        // than the letters.
        if (g.art == Gezeichnet::Text && r.X >= bereich.X && r.Y >= bereich.Y &&
            r.X + r.Width <= bereich.X + bereich.Width && r.Y + r.Height <= bereich.Y + bereich.Height)
            treffer.push_back(g);
    }
    return treffer;
}

bool Zeichnung::Hat(const std::wstring& text, float x, float y) const {
    for (const Gezeichnet& g : m_Alles)
        if (g.art == Gezeichnet::Text && g.text == text && Gleich(g.rahmen.X, x) && Gleich(g.rahmen.Y, y))
            return true;
    return false;
}

std::string Zeichnung::Liste() const {
    std::string liste;
    char zeile[160];
    for (const Gezeichnet& g : m_Alles) {
        if (g.art != Gezeichnet::Text) continue;
        // snprintf cuts off a line that is too long instead of writing past the buffer. The text
        // itself can be of any length and is therefore added separately below.
        std::snprintf(zeile, sizeof(zeile), " (%g, %g, %g, %g) %s %g pt %d%s #%08lX\n", g.rahmen.X, g.rahmen.Y,
                      g.rahmen.Width, g.rahmen.Height, Utf8(g.schrift.name).c_str(), g.schrift.punkt, g.schrift.gewicht,
                      g.schrift.kursiv ? " kursiv" : "", static_cast<unsigned long>(g.farbe));
        liste += "\"" + Utf8(g.text) + "\"" + zeile;
    }
    return liste;
}

namespace {

bool Passt(float ist, float soll) {
    // Keine as the expected value switches the comparison off. Otherwise the deviation must stay
    // below 0.5: for 10, a value of 10.4 passes and 10.5 does not.
    return soll == SollText::Keine || (ist > soll - 0.5f && ist < soll + 0.5f);
}

} // namespace

void PruefeTexte(const Zeichnung& zeichnung, const std::vector<SollText>& soll, float mitte) {
    for (const SollText& s : soll) {
        SCOPED_TRACE(Utf8(s.text));
        // For centred texts x is the distance from the middle: with mitte 300 and x = -40 the text
        // is expected at 260. Keine must stay untouched, or the addition would turn it into an
        // ordinary number.
        const float x = s.mittig && s.x != SollText::Keine ? mitte + s.x : s.x;
        bool gesehen = false, passt = false;
        for (const Gezeichnet& g : zeichnung.Alles()) {
            if (g.art != Gezeichnet::Text || g.text != s.text) continue;
            gesehen = true;
            // The same text may be drawn several times; it is enough if one of these drawings fits
            // in size, weight and position at once. A negative fett leaves the weight open.
            passt = passt || (Passt(g.schrift.punkt, s.punkt) && (s.fett < 0 || g.schrift.Fett() == (s.fett == 1)) &&
                              Passt(g.rahmen.X, x) && Passt(g.rahmen.Y, s.y));
        }
        // Two separate checks, so the message tells a text that is missing from one drawn in the
        // wrong font or place. Both use EXPECT, and the remaining texts are still examined.
        EXPECT_TRUE(gesehen) << "nicht gezeichnet; gezeichnet wurde:\n" << zeichnung.Liste();
        if (gesehen) {
            EXPECT_TRUE(passt) << "Schrift oder Ort anders als " << s.punkt << " pt, fett " << s.fett << ", (" << x
                               << ", " << s.y << "); gezeichnet wurde:\n"
                               << zeichnung.Liste();
        }
    }
}

// RDW_UPDATENOW has the window and its children paint before the call returns, so a Zeichnung
// alive at this point on the window's thread already holds the result afterwards.
void ZeichneNeu(HWND fenster) {
    ::RedrawWindow(fenster, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// ---- Ganze Rahmen und Formen

namespace {

bool GleicherRahmen(const RectF& ist, const RectF& soll) {
    return Passt(ist.X, soll.X) && Passt(ist.Y, soll.Y) && Passt(ist.Width, soll.Width) &&
           Passt(ist.Height, soll.Height);
}

// Lists all shapes of one kind for a failure message, whatever their colour, so that a shape in
// the right place with the wrong colour can be spotted.
std::string Formen(const Zeichnung& zeichnung, Gezeichnet::Art art) {
    std::string liste;
    char zeile[120];
    for (const Gezeichnet& g : zeichnung.Alles()) {
        if (g.art != art) continue;
        std::snprintf(zeile, sizeof(zeile), " (%g, %g, %g, %g) #%08lX%s\n", g.rahmen.X, g.rahmen.Y, g.rahmen.Width,
                      g.rahmen.Height, static_cast<unsigned long>(g.farbe), g.einfarbig ? "" : " (nicht einfarbig)");
        liste += zeile;
    }
    return liste;
}

} // namespace

std::wstring EchteFamilie(const wchar_t* name) {
    const FontFamily familie(name);
    wchar_t echt[LF_FACESIZE] = {};
    // A name that GDI+ cannot resolve to a family yields an empty string. Otherwise the name comes
    // from the family object, in the form SchriftGdip records, and not from the argument.
    if (familie.GetLastStatus() != Ok || familie.GetFamilyName(echt) != Ok) return std::wstring();
    return echt;
}

::testing::AssertionResult HatText(const Zeichnung& zeichnung, const std::wstring& text,
                                   const ZeichenSchrift& schrift, const RectF& rahmen) {
    bool gesehen = false;
    for (const Gezeichnet& g : zeichnung.Alles()) {
        if (g.art != Gezeichnet::Text || g.text != text) continue;
        gesehen = true;
        // All properties must fit in the same drawing. The font name is compared exactly, size and
        // frame with the tolerance of Passt, and the weight only as bold or not bold.
        if (g.schrift.name == schrift.name && Passt(g.schrift.punkt, schrift.punkt) &&
            g.schrift.Fett() == schrift.Fett() && GleicherRahmen(g.rahmen, rahmen))
            return ::testing::AssertionSuccess();
    }
    char soll[160];
    std::snprintf(soll, sizeof(soll), " (%g, %g, %g, %g) %s %g pt %d", rahmen.X, rahmen.Y, rahmen.Width, rahmen.Height,
                  Utf8(schrift.name).c_str(), schrift.punkt, schrift.gewicht);
    return ::testing::AssertionFailure() << "\"" << Utf8(text) << "\"" << (gesehen ? " anders als" : " fehlt, soll")
                                         << soll << "; gezeichnet wurde:\n"
                                         << zeichnung.Liste();
}

::testing::AssertionResult HatForm(const Zeichnung& zeichnung, Gezeichnet::Art art, const RectF& rahmen,
                                   ARGB farbe) {
    // FormenIn has already filtered by kind, solid fill and exact colour, so only the frame is
    // left to compare.
    for (const Gezeichnet& g : FormenIn(zeichnung, art, farbe))
        if (GleicherRahmen(g.rahmen, rahmen)) return ::testing::AssertionSuccess();
    char soll[120];
    std::snprintf(soll, sizeof(soll), " (%g, %g, %g, %g) #%08lX", rahmen.X, rahmen.Y, rahmen.Width, rahmen.Height,
                  static_cast<unsigned long>(farbe));
    return ::testing::AssertionFailure() << "keine Form" << soll << "; gezeichnet wurde:\n" << Formen(zeichnung, art);
}

::testing::AssertionResult HatSymbol(const Zeichnung& zeichnung, int nummer, float x, float y) {
    std::string liste;
    char zeile[100];
    for (const Gezeichnet& g : zeichnung.Von(Gezeichnet::Bild)) {
        // Position and index decide, not the size and not which image list the picture came from.
        // Icons are recorded with -1 and can be looked up with that number.
        if (g.nummer == nummer && Passt(g.rahmen.X, x) && Passt(g.rahmen.Y, y)) return ::testing::AssertionSuccess();
        std::snprintf(zeile, sizeof(zeile), " %d bei (%g, %g)\n", g.nummer, g.rahmen.X, g.rahmen.Y);
        // Collects what was seen on the way, so the failure message can list every image without a
        // second pass.
        liste += zeile;
    }
    return ::testing::AssertionFailure() << "kein Bild " << nummer << " bei (" << x << ", " << y
                                         << "); gezeichnet wurde:\n"
                                         << liste;
}

std::vector<Gezeichnet> FormenIn(const Zeichnung& zeichnung, Gezeichnet::Art art, ARGB farbe) {
    // The colour is compared including alpha, so an expected value needs its opacity byte: opaque
    // red is 0xFFFF0000. Shapes without a single colour are left out, even when the stored value
    // happens to match.
    std::vector<Gezeichnet> formen;
    for (const Gezeichnet& g : zeichnung.Alles())
        if (g.art == art && g.einfarbig && g.farbe == farbe) formen.push_back(g);
    return formen;
}

} // namespace kvtest
