// Die Zeichen-, Text- und Abfrageglieder von ZeichenDC. Fast alle reichen den GDI-Aufruf gleichen
// Namens durch; eigene Logik haben nur die Textwächter, die Farbfüllungen, Draw3DRect und die
// gedrehten Texte.
#include "gantrel/base/ZeichenDC.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cmath>

namespace {

// Längere Texte zeichnen wir nicht: die GDI-Aufrufe nehmen nur int-Längen und wären zu langsam.
constexpr int TextGrenze = 0x7FFFFF;

// Länge bis zur Grenze; TextGrenze heißt "zu lang".
int ZaehleText(const wchar_t* text) {
    // Counts the characters before the terminating null, so "abc" gives 3. From 8,388,607
    // characters on the result is TextGrenze itself, which means that a text of exactly that
    // length is also treated as too long.
    int n = 0;
    // The limit is tested before text[n] is read, so the loop never looks past the first
    // TextGrenze characters. A null pointer is not caught here; the callers check for it first.
    while (n < TextGrenze && text[n])
        ++n;
    return n;
}

} // namespace

// ---- Linien und Kurven ----

BOOL ZeichenDC::MoveTo(int x, int y, POINT* alt) {
    // Without a DC the answer is 0, the same value GDI gives on failure, so callers need only one
    // test. Only the MoveTo and LineTo forms check the handle themselves; Line relies on them, and
    // the shapes further down pass it on unchecked.
    if (!m_hDC) return 0;
    return ::MoveToEx(m_hDC, x, y, alt);
}
BOOL ZeichenDC::MoveTo(const POINT* pt, POINT* alt) {
    // Only the DC is checked. pt is read right afterwards and must not be null once a DC is
    // attached.
    if (!m_hDC) return 0;
    return ::MoveToEx(m_hDC, pt->x, pt->y, alt);
}
BOOL ZeichenDC::LineTo(int x, int y) {
    if (!m_hDC) return 0;
    return ::LineTo(m_hDC, x, y);
}
BOOL ZeichenDC::LineTo(const POINT* pt) {
    if (!m_hDC) return 0;
    return ::LineTo(m_hDC, pt->x, pt->y);
}
BOOL ZeichenDC::Line(int x1, int y1, int x2, int y2) {
    // If the starting point cannot be set, nothing is drawn, because LineTo would otherwise begin
    // at whatever position was current before. LineTo leaves out the end pixel: from (0, 0) to
    // (10, 0) the pixels 0 to 9 are set at a scale of 1:1. Afterwards the current position is the
    // second point.
    if (!MoveTo(x1, y1)) return 0;
    return LineTo(x2, y2);
}
BOOL ZeichenDC::Line(const POINT* p1, const POINT* p2) {
    // Without a DC, MoveTo returns before it reads p1, and p2 is not touched either. With a DC
    // both pointers must be valid.
    if (!MoveTo(p1)) return 0;
    return LineTo(p2);
}
BOOL ZeichenDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::Arc(m_hDC, l, t, r, b, x1, y1, x2, y2);
}
BOOL ZeichenDC::ArcTo(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::ArcTo(m_hDC, l, t, r, b, x1, y1, x2, y2);
}
BOOL ZeichenDC::AngleArc(int x, int y, DWORD radius, float start, float winkel) {
    return ::AngleArc(m_hDC, x, y, radius, start, winkel);
}
BOOL ZeichenDC::PolyBezier(const POINT* punkte, DWORD anzahl) {
    return ::PolyBezier(m_hDC, punkte, anzahl);
}
BOOL ZeichenDC::PolyBezierTo(const POINT* punkte, DWORD anzahl) {
    return ::PolyBezierTo(m_hDC, punkte, anzahl);
}
BOOL ZeichenDC::PolyDraw(const POINT* punkte, const BYTE* arten, int anzahl) {
    return ::PolyDraw(m_hDC, punkte, arten, anzahl);
}
BOOL ZeichenDC::Polyline(const POINT* punkte, int anzahl) {
    return ::Polyline(m_hDC, punkte, anzahl);
}
BOOL ZeichenDC::PolylineTo(const POINT* punkte, DWORD anzahl) {
    return ::PolylineTo(m_hDC, punkte, anzahl);
}
BOOL ZeichenDC::PolyPolyline(const POINT* punkte, const DWORD* anzahlen, DWORD figuren) {
    // anzahlen has one entry per figure, and the points of all figures lie one after another in
    // punkte. With anzahlen {3, 2} and figuren 2, GDI reads five points: the first three form one
    // line, the last two another.
    return ::PolyPolyline(m_hDC, punkte, anzahlen, figuren);
}
BOOL ZeichenDC::LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM daten) {
    // Paints nothing and needs no DC. It calls proc for each point of the line, and the callback
    // decides what happens there.
    return ::LineDDA(x1, y1, x2, y2, proc, daten);
}
int ZeichenDC::SetArcDirection(int richtung) {
    return ::SetArcDirection(m_hDC, richtung);
}
int ZeichenDC::GetArcDirection() const {
    return ::GetArcDirection(m_hAttributDC);
}

// ---- Geschlossene Formen ----

BOOL ZeichenDC::Rectangle(int l, int t, int r, int b) {
    // Outlines with the selected pen and fills with the selected brush. In the default graphics
    // mode the right and bottom edges are excluded, so 0, 0, 10, 10 covers the pixels 0 to 9 in
    // both directions at a scale of 1:1.
    return ::Rectangle(m_hDC, l, t, r, b);
}
BOOL ZeichenDC::Rectangle(const RECT* rc) {
    // A missing rectangle counts as failure. The RECT forms of the closed shapes all test this;
    // the ones for block transfers and clipping below do not.
    if (!rc) return 0;
    return ::Rectangle(m_hDC, rc->left, rc->top, rc->right, rc->bottom);
}
BOOL ZeichenDC::RoundRect(int l, int t, int r, int b, int eckeBreite, int eckeHoehe) {
    return ::RoundRect(m_hDC, l, t, r, b, eckeBreite, eckeHoehe);
}
BOOL ZeichenDC::RoundRect(const RECT* rc, const KvSize* ecke) {
    if (!rc || !ecke) return 0;
    // cx and cy are the full width and height of the corner ellipse, not its radii. A size of 8 by
    // 8 gives corners with a radius of 4.
    return ::RoundRect(m_hDC, rc->left, rc->top, rc->right, rc->bottom, ecke->cx, ecke->cy);
}
BOOL ZeichenDC::Ellipse(int l, int t, int r, int b) {
    return ::Ellipse(m_hDC, l, t, r, b);
}
BOOL ZeichenDC::Ellipse(const RECT* rc) {
    if (!rc) return 0;
    return ::Ellipse(m_hDC, rc->left, rc->top, rc->right, rc->bottom);
}
BOOL ZeichenDC::Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::Chord(m_hDC, l, t, r, b, x1, y1, x2, y2);
}
BOOL ZeichenDC::Chord(const RECT* rc, int x1, int y1, int x2, int y2) {
    if (!rc) return 0;
    return ::Chord(m_hDC, rc->left, rc->top, rc->right, rc->bottom, x1, y1, x2, y2);
}
BOOL ZeichenDC::Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    return ::Pie(m_hDC, l, t, r, b, x1, y1, x2, y2);
}
BOOL ZeichenDC::Pie(const RECT* rc, int x1, int y1, int x2, int y2) {
    if (!rc) return 0;
    return ::Pie(m_hDC, rc->left, rc->top, rc->right, rc->bottom, x1, y1, x2, y2);
}
BOOL ZeichenDC::Polygon(const POINT* punkte, int anzahl) {
    return ::Polygon(m_hDC, punkte, anzahl);
}
BOOL ZeichenDC::PolyPolygon(const POINT* punkte, const INT* anzahlen, int figuren) {
    return ::PolyPolygon(m_hDC, punkte, anzahlen, figuren);
}

// ---- Füllen und Rahmen ----

int ZeichenDC::FillRect(const RECT* rc, COLORREF farbe) {
    // A brush is created and deleted on every call, which keeps the caller free of ownership. If
    // GDI cannot supply one, the method gives up before any DC has been changed.
    HBRUSH pinsel = ::CreateSolidBrush(farbe);
    if (!pinsel) return 0;
    // Vorher gewählte Pinsel kommen zurück, der eigene wird wieder gelöscht.
    HGDIOBJ altAttribut = HatAttributExtra() ? ::SelectObject(m_hAttributDC, pinsel) : nullptr;
    // SelectObject returns null if the selection fails. The old brush is therefore put back below
    // only if there is one to put back.
    HGDIOBJ alt = ::SelectObject(m_hDC, pinsel);
    // The result is kept in a variable because the old brushes have to be restored and the new one
    // deleted whether or not the filling worked.
    const int ergebnis = ::FillRect(m_hDC, rc, pinsel);
    // This has to happen before the deletion. GDI does not free a brush that is still selected
    // into a DC, so with the order reversed each call could lose a handle.
    if (alt) ::SelectObject(m_hDC, alt);
    if (altAttribut) ::SelectObject(m_hAttributDC, altAttribut);
    ::DeleteObject(pinsel);
    return ergebnis;
}
int ZeichenDC::FillRect(int l, int t, int r, int b, COLORREF farbe) {
    // The four numbers are edges, not a width and a height. The right and bottom edges are not
    // painted, so 0, 0, 10, 10 fills 100 pixels at a scale of 1:1.
    RECT rc{l, t, r, b};
    return FillRect(&rc, farbe);
}
int ZeichenDC::FillRect(const RECT* rc, HBRUSH pinsel) {
    // The brush remains the property of the caller: it is neither selected nor deleted here.
    return ::FillRect(m_hDC, rc, pinsel);
}
int ZeichenDC::FillRect(int l, int t, int r, int b, HBRUSH pinsel) {
    RECT rc{l, t, r, b};
    return ::FillRect(m_hDC, &rc, pinsel);
}
int ZeichenDC::FrameRect(const RECT* rc, COLORREF farbe) {
    HBRUSH pinsel = ::CreateSolidBrush(farbe);
    if (!pinsel) return 0;
    // Unlike the colour form of FillRect, this one selects nothing, since ::FrameRect takes the
    // brush as an argument. No DC state needs restoring, and the brush can be deleted at once.
    const int ergebnis = ::FrameRect(m_hDC, rc, pinsel);
    ::DeleteObject(pinsel);
    return ergebnis;
}
int ZeichenDC::FrameRect(long l, long t, long r, long b, COLORREF farbe) {
    RECT rc{l, t, r, b};
    return FrameRect(&rc, farbe);
}
int ZeichenDC::FrameRect(const RECT* rc, HBRUSH pinsel) {
    return ::FrameRect(m_hDC, rc, pinsel);
}
int ZeichenDC::FrameRect(long l, long t, long r, long b, HBRUSH pinsel) {
    RECT rc{l, t, r, b};
    return ::FrameRect(m_hDC, &rc, pinsel);
}

void ZeichenDC::Draw3DRect(int l, int t, int r, int b, COLORREF farbe1, COLORREF farbe2) {
    // Fills the whole interior as well, not just the left and top edges, so content must be drawn
    // afterwards. For 0, 0, 10, 10 this call covers columns and rows 0 to 8 with farbe1.
    FillRect(l, t, r - 1, b - 1, farbe1);
    // In the same example this paints column 9, rows 1 to 9, and the next call paints row 9,
    // columns 1 to 9. They share pixel (9, 9) in the same colour, so their order does not matter.
    // The corners (9, 0) and (0, 9) are left as they were.
    FillRect(r - 1, t + 1, r, b, farbe2);
    FillRect(l + 1, b - 1, r, b, farbe2);
}
void ZeichenDC::Draw3DRect(const RECT* rc, COLORREF farbe1, COLORREF farbe2) {
    if (!rc) return;
    Draw3DRect(rc->left, rc->top, rc->right, rc->bottom, farbe1, farbe2);
}

BOOL ZeichenDC::InvertRect(const RECT* rc) {
    return ::InvertRect(m_hDC, rc);
}
BOOL ZeichenDC::DrawFocusRect(const RECT* rc) {
    // GDI draws the focus rectangle by XOR. A second call with the same rectangle removes it
    // again, so calls have to be paired and the rectangle must not change in between.
    return ::DrawFocusRect(m_hDC, rc);
}
BOOL ZeichenDC::DrawEdge(RECT* rc, UINT kante, UINT flags) {
    return ::DrawEdge(m_hDC, rc, kante, flags);
}
BOOL ZeichenDC::DrawFrameControl(RECT* rc, UINT typ, UINT zustand) {
    return ::DrawFrameControl(m_hDC, rc, typ, zustand);
}
BOOL ZeichenDC::DrawCaption(HWND fenster, const RECT* rc, UINT flags) {
    return ::DrawCaption(fenster, m_hDC, rc, flags);
}
BOOL ZeichenDC::FillRgn(HRGN region, HBRUSH pinsel) {
    return ::FillRgn(m_hDC, region, pinsel);
}
BOOL ZeichenDC::FrameRgn(HRGN region, HBRUSH pinsel, int breite, int hoehe) {
    return ::FrameRgn(m_hDC, region, pinsel, breite, hoehe);
}
BOOL ZeichenDC::InvertRgn(HRGN region) {
    return ::InvertRgn(m_hDC, region);
}
BOOL ZeichenDC::PaintRgn(HRGN region) {
    return ::PaintRgn(m_hDC, region);
}
BOOL ZeichenDC::ExtFloodFill(int x, int y, COLORREF farbe, UINT art) {
    return ::ExtFloodFill(m_hDC, x, y, farbe, art);
}
BOOL ZeichenDC::ExtFloodFill(const POINT* pt, COLORREF farbe, UINT art) {
    return ::ExtFloodFill(m_hDC, pt->x, pt->y, farbe, art);
}
BOOL ZeichenDC::PaintDesktop() {
    return ::PaintDesktop(m_hDC);
}
BOOL ZeichenDC::GradientFill(TRIVERTEX* ecken, ULONG anzahlEcken, void* teile, ULONG anzahlTeile,
                             ULONG modus) {
    return ::GradientFill(m_hDC, ecken, anzahlEcken, teile, anzahlTeile, modus);
}

// ---- Pixel ----

COLORREF ZeichenDC::SetPixel(int x, int y, COLORREF farbe) {
    return ::SetPixel(m_hDC, x, y, farbe);
}
COLORREF ZeichenDC::SetPixel(const POINT* pt, COLORREF farbe) {
    return ::SetPixel(m_hDC, pt->x, pt->y, farbe);
}
BOOL ZeichenDC::SetPixelV(int x, int y, COLORREF farbe) {
    // Reports only success or failure. SetPixel returns the colour actually set, which can differ
    // from the requested one on devices with few colours.
    return ::SetPixelV(m_hDC, x, y, farbe);
}
BOOL ZeichenDC::SetPixelV(const POINT* pt, COLORREF farbe) {
    return ::SetPixelV(m_hDC, pt->x, pt->y, farbe);
}
COLORREF ZeichenDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hAttributDC, x, y);
}

// ---- Textausgabe ----

void ZeichenDC::TextOutW(int x, int y, const wchar_t* text) {
    if (!text || !m_hDC) return;
    const int n = ZaehleText(text);
    // An empty or overlong text is dropped silently, since the method has no return value. A
    // caller cannot tell this from a successful output.
    if (n == 0 || n >= TextGrenze) return;
    ::TextOutW(m_hDC, x, y, text, n);
}
void ZeichenDC::TextOutW(int x, int y, const wchar_t* text, int anzahl) {
    if (!text || !m_hDC) return;
    // The text is counted up to its terminating null even when anzahl is smaller, so a buffer
    // without a terminator may not be passed. For "abc" an anzahl of 5 is reduced to 3, and an
    // anzahl of 2 stays 2.
    const int n = ZaehleText(text);
    if (n == 0 || n >= TextGrenze) return;
    ::TextOutW(m_hDC, x, y, text, anzahl < n ? anzahl : n);
}
void ZeichenDC::TextOutW(const POINT* pt, const wchar_t* text) {
    // Only the point is checked here; a null text and a missing DC are caught by the overload that
    // is called.
    if (!pt) return;
    TextOutW(pt->x, pt->y, text);
}

BOOL ZeichenDC::ExtTextOutW(int x, int y, UINT optionen, const RECT* rc, const wchar_t* text, UINT anzahl,
                            const INT* abstaende) {
    if (!text || !m_hDC) return 0;
    const int n = ZaehleText(text);
    // An empty text ends the call before GDI sees it. The common trick of filling a rectangle with
    // ETO_OPAQUE and no characters therefore paints nothing here; use FillRect for that.
    if (n == 0 || n >= TextGrenze) return 0;
    // The comparison is made unsigned. The cast loses nothing because n lies between 1 and the
    // limit, and an anzahl of 0xFFFFFFFF simply becomes the full length. If abstaende is given, it
    // needs entries for the length that results.
    const UINT laenge = anzahl < static_cast<UINT>(n) ? anzahl : static_cast<UINT>(n);
    return ::ExtTextOutW(m_hDC, x, y, optionen, rc, text, laenge, abstaende);
}
BOOL ZeichenDC::ExtTextOutW(int x, int y, UINT optionen, const RECT* rc, const wchar_t* text,
                            const INT* abstaende) {
    if (!text || !m_hDC) return 0;
    const int n = ZaehleText(text);
    if (n == 0 || n >= TextGrenze) return 0;
    return ::ExtTextOutW(m_hDC, x, y, optionen, rc, text, static_cast<UINT>(n), abstaende);
}

int ZeichenDC::DrawTextW(const wchar_t* text, int anzahl, RECT* rc, UINT format) {
    if (!text || !m_hDC) return 0;
    const int n = ZaehleText(text);
    // With an empty text rc stays untouched as well. A caller measuring with DT_CALCRECT must
    // therefore fill the rectangle beforehand or check for a return value of 0.
    if (n == 0 || n >= TextGrenze) return 0;
    // An anzahl of -1 is less than n and passes through unchanged; for DrawText it means "up to
    // the terminating null". Other values are limited to the real length.
    return ::DrawTextW(m_hDC, text, anzahl < n ? anzahl : n, rc, format);
}
int ZeichenDC::DrawTextW(const wchar_t* text, RECT* rc, UINT format) {
    if (!text || !m_hDC) return 0;
    const int n = ZaehleText(text);
    if (n == 0 || n >= TextGrenze) return 0;
    // GDI finds the end itself through -1. The preceding count serves only to keep out empty and
    // overlong texts.
    return ::DrawTextW(m_hDC, text, -1, rc, format);
}
int ZeichenDC::DrawTextW(const wchar_t* text, int anzahl, int x, int y, UINT format) {
    // Am Punkt beginnen und nicht beschneiden: ein Rechteck von einem Pixel mit DT_NOCLIP.
    RECT rc{x, y, x + 1, y + 1};
    // For x = 20, y = 30 the rectangle is 20, 30, 21, 31. Alignment refers to this single pixel,
    // so with DT_RIGHT the text runs off to the left. As the rectangle is local, a size computed
    // with DT_CALCRECT does not reach the caller; only the returned height does.
    return DrawTextW(text, anzahl, &rc, format | DT_NOCLIP);
}
int ZeichenDC::DrawTextW(const wchar_t* text, int x, int y, UINT format) {
    RECT rc{x, y, x + 1, y + 1};
    return DrawTextW(text, &rc, format | DT_NOCLIP);
}

int ZeichenDC::DrawTextExW(wchar_t* text, int anzahl, RECT* rc, UINT format, DRAWTEXTPARAMS* params) {
    if (!text || !m_hDC) return 0;
    const int n = ZaehleText(text);
    if (n == 0 || n >= TextGrenze) return 0;
    // The count follows the same rule as in DrawTextW, including -1 for the whole text. params
    // goes on unchanged, so its cbSize must have been set by the caller.
    return ::DrawTextExW(m_hDC, text, anzahl < n ? anzahl : n, rc, format, params);
}
int ZeichenDC::DrawTextExW(wchar_t* text, RECT* rc, UINT format, DRAWTEXTPARAMS* params) {
    if (!text || !m_hDC) return 0;
    const int n = ZaehleText(text);
    if (n == 0 || n >= TextGrenze) return 0;
    return ::DrawTextExW(m_hDC, text, -1, rc, format, params);
}
int ZeichenDC::DrawTextExW(wchar_t* text, int anzahl, int x, int y, UINT format, DRAWTEXTPARAMS* params) {
    RECT rc{x, y, x + 1, y + 1};
    return DrawTextExW(text, anzahl, &rc, format | DT_NOCLIP, params);
}
int ZeichenDC::DrawTextExW(wchar_t* text, int x, int y, UINT format, DRAWTEXTPARAMS* params) {
    RECT rc{x, y, x + 1, y + 1};
    return DrawTextExW(text, &rc, format | DT_NOCLIP, params);
}

int ZeichenDC::DrawTextRotate(const wchar_t* text, float winkel, int x, int y, UINT /*format*/) {
    // Mode and world transform are changed below, so the state is saved first. World transforms
    // work only in GM_ADVANCED, which is why the mode is switched before the matrix is set. The
    // format argument has no effect, and the return value is 0 in every case.
    m_nSavedDC = ::SaveDC(m_hDC);
    // A separate attribute DC gets its own save. Its level number is not kept, which is why the
    // end of the method takes back the most recent level with -1.
    if (HatAttributExtra()) ::SaveDC(m_hAttributDC);
    ::SetGraphicsMode(m_hDC, GM_ADVANCED);

    // winkel is given in degrees, while cos and sin expect radians: 90 becomes about 1.5708.
    const double a = winkel / 180.0 * 3.14159265358979323846;
    XFORM drehung{};
    // GDI computes x' = x * eM11 + y * eM21 + eDx and y' = x * eM12 + y * eM22 + eDy. At 90
    // degrees the vector (10, 0) becomes (0, -10). With y pointing down, that is upwards, so
    // positive angles turn the text counter-clockwise.
    drehung.eM11 = static_cast<FLOAT>(std::cos(a));
    drehung.eM12 = static_cast<FLOAT>(-std::sin(a));
    drehung.eM21 = static_cast<FLOAT>(std::sin(a));
    drehung.eM22 = static_cast<FLOAT>(std::cos(a));
    // The shift applies after the rotation and brings the pivot back to its place. For the pivot
    // (100, 50) and 90 degrees, the point (110, 50) first becomes (10, 0), then (0, -10), and
    // finally (100, 40).
    drehung.eDx = static_cast<FLOAT>(x);
    drehung.eDy = static_cast<FLOAT>(y);
    ::SetWorldTransform(m_hDC, &drehung);
    // Um den Punkt (x, y) drehen: erst dorthin zurückschieben.
    XFORM schieben{1, 0, 0, 1, static_cast<FLOAT>(-x), static_cast<FLOAT>(-y)};
    ::ModifyWorldTransform(m_hDC, &schieben, MWT_LEFTMULTIPLY);

    // Passes through the usual checks of TextOutW. If the text is null, empty or too long, nothing
    // is drawn, but the method still goes on to restore the DCs.
    TextOutW(x, y, text);

    ::RestoreDC(m_hDC, m_nSavedDC);
    // The level just restored no longer exists, so its number must not be used again.
    m_nSavedDC = 0;
    if (HatAttributExtra()) ::RestoreDC(m_hAttributDC, -1);
    return 0;
}

void ZeichenDC::GdipDrawStringRotate(Gdiplus::Graphics* g, Gdiplus::Font* font, Gdiplus::Brush* pinsel,
                                     float x, float y, float winkel, const wchar_t* text) {
    // font and pinsel are not checked; both go on to GDI+ as they are. Unlike in TextOutW, an
    // empty text passes the checks.
    if (!g || !text) return;
    Gdiplus::StringFormat format(0, LANG_NEUTRAL);
    if (ZaehleText(text) >= TextGrenze) return;
    Gdiplus::RectF kasten;
    // A layout rectangle of size zero places no limit on the text, so kasten receives its natural
    // width and height without wrapping.
    g->MeasureString(text, -1, font, Gdiplus::RectF(0, 0, 0, 0), &format, &kasten);
    // With Prepend the step added last acts first. A point is moved by (-x, -y), rotated, and
    // moved back, so the text turns about (x, y). GDI+ turns clockwise for positive angles,
    // whereas DrawTextRotate turns the other way; moving a call between the two requires a change
    // of sign.
    g->TranslateTransform(x, y, Gdiplus::MatrixOrderPrepend);
    g->RotateTransform(winkel, Gdiplus::MatrixOrderPrepend);
    g->TranslateTransform(-x, -y, Gdiplus::MatrixOrderPrepend);
    // The rectangle has the measured size, so the text fits without wrapping. Its upper left
    // corner is the pivot.
    g->DrawString(text, -1, font, Gdiplus::RectF(x, y, kasten.Width, kasten.Height), &format, pinsel);
    // Sets the identity, not the transform that was in force before the call. A caller with a
    // transform of its own must secure it with Save and Restore on the Graphics object.
    g->ResetTransform();
}

LONG ZeichenDC::TabbedTextOutW(int x, int y, const wchar_t* text, int anzahl, int anzahlTabs, const INT* tabs,
                               int tabUrsprung) {
    // The length check of the other text members is missing from this path: anzahl goes straight
    // to GDI and must match the text. The result holds the height in the high word and the width
    // in the low word.
    return ::TabbedTextOutW(m_hDC, x, y, text, anzahl, anzahlTabs, tabs, tabUrsprung);
}
BOOL ZeichenDC::PolyTextOutW(const POLYTEXTW* texte, int anzahl) {
    return ::PolyTextOutW(m_hDC, texte, anzahl);
}
BOOL ZeichenDC::GrayStringW(LPARAM daten, int anzahl, int x, int y, int breite, int hoehe, HBRUSH pinsel,
                            GRAYSTRINGPROC ausgabe) {
    return ::GrayStringW(m_hDC, pinsel, ausgabe, daten, anzahl, x, y, breite, hoehe);
}
BOOL ZeichenDC::DrawStateW(HBRUSH pinsel, DRAWSTATEPROC proc, LPARAM daten, WPARAM wdaten, int x, int y,
                           int cx, int cy, UINT flags) {
    return ::DrawStateW(m_hDC, pinsel, proc, daten, wdaten, x, y, cx, cy, flags);
}
BOOL ZeichenDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}
BOOL ZeichenDC::DrawIconEx(int x, int y, HICON icon, int cx, int cy, UINT schritt, HBRUSH hintergrund,
                           UINT flags) {
    return ::DrawIconEx(m_hDC, x, y, icon, cx, cy, schritt, hintergrund, flags);
}
int ZeichenDC::DrawEscape(int escape, int laenge, const char* daten) {
    return ::DrawEscape(m_hDC, escape, laenge, daten);
}

// ---- Textzustand und Maße ----

COLORREF ZeichenDC::SetTextColor(COLORREF farbe) {
    // The returned old colour comes from the output DC and is the value to restore with later. If
    // the DCs differ, GetTextColor is no substitute, because it asks the attribute DC. The same
    // applies to the other pairs of setter and getter in this section.
    return ::SetTextColor(m_hDC, farbe);
}
COLORREF ZeichenDC::GetTextColor() const {
    return ::GetTextColor(m_hAttributDC);
}
COLORREF ZeichenDC::SetBkColor(COLORREF farbe) {
    return ::SetBkColor(m_hDC, farbe);
}
COLORREF ZeichenDC::GetBkColor() const {
    return ::GetBkColor(m_hAttributDC);
}
int ZeichenDC::SetBkMode(int modus) {
    return ::SetBkMode(m_hDC, modus);
}
int ZeichenDC::GetBkMode() const {
    return ::GetBkMode(m_hAttributDC);
}
UINT ZeichenDC::SetTextAlign(UINT ausrichtung) {
    // Also decides how TextOutW, and through it DrawTextRotate, places a text relative to (x, y).
    // With TA_RIGHT, for example, the text ends at that point instead of starting there.
    return ::SetTextAlign(m_hDC, ausrichtung);
}
UINT ZeichenDC::GetTextAlign() const {
    return ::GetTextAlign(m_hAttributDC);
}
int ZeichenDC::SetTextCharacterExtra(int extra) {
    return ::SetTextCharacterExtra(m_hDC, extra);
}
int ZeichenDC::GetTextCharacterExtra() const {
    return ::GetTextCharacterExtra(m_hAttributDC);
}
BOOL ZeichenDC::SetTextJustification(int extra, int anzahl) {
    // The setting stays in force for later output. After a justified line, a call with 0, 0 is
    // needed so that the next one is not stretched too.
    return ::SetTextJustification(m_hDC, extra, anzahl);
}
BOOL ZeichenDC::GetTextMetricsW(TEXTMETRICW* tm) const {
    return ::GetTextMetricsW(m_hAttributDC, tm);
}
UINT ZeichenDC::GetOutlineTextMetricsW(UINT groesse, OUTLINETEXTMETRICW* otm) const {
    return ::GetOutlineTextMetricsW(m_hAttributDC, groesse, otm);
}
int ZeichenDC::GetTextFaceW(int laenge, wchar_t* name) const {
    return ::GetTextFaceW(m_hAttributDC, laenge, name);
}
BOOL ZeichenDC::GetTextExtentPoint32W(const wchar_t* text, int anzahl, SIZE* groesse) const {
    // anzahl is not compared with the actual length here, unlike in the drawing members. It must
    // not exceed the number of characters available.
    return ::GetTextExtentPoint32W(m_hAttributDC, text, anzahl, groesse);
}
BOOL ZeichenDC::GetTextExtentPointI(WORD* glyphen, int anzahl, SIZE* groesse) const {
    return ::GetTextExtentPointI(m_hAttributDC, glyphen, anzahl, groesse);
}
BOOL ZeichenDC::GetTextExtentExPointW(const wchar_t* text, int anzahl, int maxBreite, INT* passt,
                                      INT* abstaende, SIZE* groesse) const {
    // passt receives how many characters fit into maxBreite, and abstaende the running widths. For
    // three characters of width 5 and a maxBreite of 12, passt becomes 2 and the first two entries
    // are 5 and 10. The array needs room for anzahl entries.
    return ::GetTextExtentExPointW(m_hAttributDC, text, anzahl, maxBreite, passt, abstaende, groesse);
}
BOOL ZeichenDC::GetTextExtentExPointI(WORD* glyphen, int anzahl, int maxBreite, INT* passt, INT* abstaende,
                                      SIZE* groesse) const {
    return ::GetTextExtentExPointI(m_hAttributDC, glyphen, anzahl, maxBreite, passt, abstaende, groesse);
}
DWORD ZeichenDC::GetTabbedTextExtentW(const wchar_t* text, int anzahl, int anzahlTabs,
                                      const INT* tabs) const {
    return ::GetTabbedTextExtentW(m_hAttributDC, text, anzahl, anzahlTabs, tabs);
}
BOOL ZeichenDC::GetCharWidth32W(UINT erstes, UINT letztes, INT* breiten) const {
    // Both ends of the range are included, so breiten needs letztes - erstes + 1 entries: 26 for
    // the codes 65 to 90.
    return ::GetCharWidth32W(m_hAttributDC, erstes, letztes, breiten);
}
BOOL ZeichenDC::GetCharWidthFloatW(UINT erstes, UINT letztes, FLOAT* breiten) const {
    return ::GetCharWidthFloatW(m_hAttributDC, erstes, letztes, breiten);
}
BOOL ZeichenDC::GetCharWidthI(UINT erstes, UINT anzahl, WORD* glyphen, INT* breiten) const {
    // Here the second number is a count and not the last index as in GetCharWidth32W, so breiten
    // needs exactly anzahl entries.
    return ::GetCharWidthI(m_hAttributDC, erstes, anzahl, glyphen, breiten);
}
BOOL ZeichenDC::GetCharABCWidthsW(UINT erstes, UINT letztes, ABC* abc) const {
    return ::GetCharABCWidthsW(m_hDC, erstes, letztes, abc);
}
BOOL ZeichenDC::GetCharABCWidthsI(UINT erstes, UINT anzahl, WORD* glyphen, ABC* abc) const {
    return ::GetCharABCWidthsI(m_hDC, erstes, anzahl, glyphen, abc);
}
BOOL ZeichenDC::GetCharABCWidthsFloatW(UINT erstes, UINT letztes, ABCFLOAT* abc) const {
    return ::GetCharABCWidthsFloatW(m_hAttributDC, erstes, letztes, abc);
}
DWORD ZeichenDC::GetCharacterPlacementW(const wchar_t* text, int anzahl, int maxBreite,
                                        GCP_RESULTSW* ergebnis, DWORD flags) const {
    return ::GetCharacterPlacementW(m_hAttributDC, text, anzahl, maxBreite, ergebnis, flags);
}
DWORD ZeichenDC::GetGlyphIndicesW(const wchar_t* text, int anzahl, WORD* glyphen, DWORD flags) const {
    return ::GetGlyphIndicesW(m_hAttributDC, text, anzahl, glyphen, flags);
}
DWORD ZeichenDC::GetGlyphOutlineW(UINT zeichen, UINT format, GLYPHMETRICS* gm, DWORD groesse, void* puffer,
                                  const MAT2* mat) const {
    return ::GetGlyphOutlineW(m_hAttributDC, zeichen, format, gm, groesse, puffer, mat);
}
DWORD ZeichenDC::GetKerningPairsW(DWORD anzahl, KERNINGPAIR* paare) const {
    return ::GetKerningPairsW(m_hAttributDC, anzahl, paare);
}
DWORD ZeichenDC::GetFontData(DWORD tabelle, DWORD offset, void* puffer, DWORD groesse) const {
    // Usually called twice: with a null buffer and size 0 to learn the number of bytes, then with
    // memory of that size. Failure is reported as GDI_ERROR, not as 0.
    return ::GetFontData(m_hAttributDC, tabelle, offset, puffer, groesse);
}
DWORD ZeichenDC::GetFontLanguageInfo() const {
    return ::GetFontLanguageInfo(m_hAttributDC);
}
DWORD ZeichenDC::GetFontUnicodeRanges(GLYPHSET* gs) const {
    return ::GetFontUnicodeRanges(m_hAttributDC, gs);
}
BOOL ZeichenDC::GetAspectRatioFilterEx(SIZE* verhaeltnis) const {
    return ::GetAspectRatioFilterEx(m_hAttributDC, verhaeltnis);
}
int ZeichenDC::EnumFontFamiliesExW(LOGFONTW* lf, FONTENUMPROCW proc, LPARAM daten, DWORD flags) const {
    return ::EnumFontFamiliesExW(m_hAttributDC, lf, proc, daten, flags);
}

// ---- Schriftressourcen ----

int ZeichenDC::AddFontResourceW(const wchar_t* datei) {
    return ::AddFontResourceW(datei);
}
int ZeichenDC::AddFontResourceExW(const wchar_t* datei, DWORD flags, void* reserviert) {
    // A font added with flags must be removed through RemoveFontResourceExW with the same flags,
    // otherwise it stays loaded.
    return ::AddFontResourceExW(datei, flags, reserviert);
}
HANDLE ZeichenDC::AddFontMemResourceEx(void* daten, DWORD groesse, void* reserviert, DWORD* anzahl) {
    // There is no file name by which such a font could be removed later. The returned handle is
    // the only way to do so and has to be kept.
    return ::AddFontMemResourceEx(daten, groesse, reserviert, anzahl);
}
BOOL ZeichenDC::RemoveFontResourceW(const wchar_t* datei) {
    return ::RemoveFontResourceW(datei);
}
BOOL ZeichenDC::RemoveFontResourceExW(const wchar_t* datei, DWORD flags, void* reserviert) {
    return ::RemoveFontResourceExW(datei, flags, reserviert);
}
BOOL ZeichenDC::RemoveFontMemResourceEx(HANDLE h) {
    return ::RemoveFontMemResourceEx(h);
}
BOOL ZeichenDC::CreateScalableFontResourceW(DWORD versteckt, const wchar_t* fot, const wchar_t* ttf,
                                            const wchar_t* pfad) {
    return ::CreateScalableFontResourceW(versteckt, fot, ttf, pfad);
}

// ---- Bitmaps und Blockübertragungen ----

BOOL ZeichenDC::BitBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, quelle, qx, qy, rop);
}
BOOL ZeichenDC::BitBlt(const RECT* ziel, HDC quelle, const POINT* qpt, DWORD rop) {
    // right and bottom are used as width and height. An area of 100 by 50 at (20, 30) is therefore
    // passed as {20, 30, 100, 50}, not {20, 30, 120, 80}. An ordinary edge rectangle must be
    // converted first. ziel and qpt are read without a check.
    return ::BitBlt(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, quelle, qpt->x, qpt->y, rop);
}
BOOL ZeichenDC::PatBlt(int x, int y, int w, int h, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, w, h, rop);
}
BOOL ZeichenDC::PatBlt(const RECT* ziel, DWORD rop) {
    return ::PatBlt(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, rop);
}
BOOL ZeichenDC::StretchBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, int qw, int qh,
                           DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, w, h, quelle, qx, qy, qw, qh, rop);
}
BOOL ZeichenDC::StretchBlt(const RECT* ziel, HDC quelle, const RECT* qrc, DWORD rop) {
    // Both rectangles hold position and size. ziel {0, 0, 200, 100} with qrc {10, 10, 100, 50}
    // doubles the source area in both directions.
    return ::StretchBlt(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, quelle, qrc->left, qrc->top,
                        qrc->right, qrc->bottom, rop);
}
BOOL ZeichenDC::MaskBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, HBITMAP maske, int mx, int my,
                        DWORD rop) {
    return ::MaskBlt(m_hDC, x, y, w, h, quelle, qx, qy, maske, mx, my, rop);
}
BOOL ZeichenDC::MaskBlt(const RECT* ziel, HDC quelle, const POINT* qpt, HBITMAP maske, int mx, int my,
                        DWORD rop) {
    return ::MaskBlt(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, quelle, qpt->x, qpt->y, maske,
                     mx, my, rop);
}
BOOL ZeichenDC::PlgBlt(const POINT* punkte, HDC quelle, int qx, int qy, int w, int h, HBITMAP maske, int mx,
                       int my) {
    // punkte holds three corners of the target parallelogram: upper left, upper right and lower
    // left. GDI derives the fourth from them.
    return ::PlgBlt(m_hDC, punkte, quelle, qx, qy, w, h, maske, mx, my);
}
BOOL ZeichenDC::PlgBlt(const POINT* punkte, HDC quelle, const RECT* qrc, HBITMAP maske, int mx, int my) {
    return ::PlgBlt(m_hDC, punkte, quelle, qrc->left, qrc->top, qrc->right, qrc->bottom, maske, mx, my);
}
BOOL ZeichenDC::TransparentBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, int qw, int qh,
                               UINT transparent) {
    return ::TransparentBlt(m_hDC, x, y, w, h, quelle, qx, qy, qw, qh, transparent);
}
BOOL ZeichenDC::TransparentBlt(const RECT* ziel, HDC quelle, const RECT* qrc, UINT transparent) {
    return ::TransparentBlt(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, quelle, qrc->left,
                            qrc->top, qrc->right, qrc->bottom, transparent);
}
BOOL ZeichenDC::AlphaBlend(int x, int y, int w, int h, HDC quelle, int qx, int qy, int qw, int qh,
                           BLENDFUNCTION blend) {
    ::AlphaBlend(m_hDC, x, y, w, h, quelle, qx, qy, qw, qh, blend);
    return 1;
}
BOOL ZeichenDC::AlphaBlend(const RECT* ziel, HDC quelle, const RECT* qrc, BLENDFUNCTION blend) {
    ::AlphaBlend(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, quelle, qrc->left, qrc->top,
                 qrc->right, qrc->bottom, blend);
    return 1;
}
int ZeichenDC::SetDIBitsToDevice(int x, int y, DWORD w, DWORD h, int qx, int qy, UINT startZeile, UINT zeilen,
                                 const void* bits, const BITMAPINFO* bmi, UINT farben) {
    return ::SetDIBitsToDevice(m_hDC, x, y, w, h, qx, qy, startZeile, zeilen, bits, bmi, farben);
}
int ZeichenDC::SetDIBitsToDevice(const RECT* ziel, const POINT* qpt, UINT startZeile, UINT zeilen,
                                 const void* bits, const BITMAPINFO* bmi, UINT farben) {
    // The size is cast to an unsigned type. A negative right or bottom would become a huge number,
    // so both must be zero or more.
    return ::SetDIBitsToDevice(m_hDC, ziel->left, ziel->top, static_cast<DWORD>(ziel->right),
                               static_cast<DWORD>(ziel->bottom), qpt->x, qpt->y, startZeile, zeilen, bits,
                               bmi, farben);
}
int ZeichenDC::StretchDIBits(int x, int y, int w, int h, int qx, int qy, int qw, int qh, const void* bits,
                             const BITMAPINFO* bmi, UINT verwendung, DWORD rop) {
    return ::StretchDIBits(m_hDC, x, y, w, h, qx, qy, qw, qh, bits, bmi, verwendung, rop);
}
int ZeichenDC::StretchDIBits(const RECT* ziel, const RECT* qrc, const void* bits, const BITMAPINFO* bmi,
                             UINT verwendung, DWORD rop) {
    return ::StretchDIBits(m_hDC, ziel->left, ziel->top, ziel->right, ziel->bottom, qrc->left, qrc->top,
                           qrc->right, qrc->bottom, bits, bmi, verwendung, rop);
}
int ZeichenDC::GetDIBits(HBITMAP bitmap, UINT start, UINT zeilen, void* bits, BITMAPINFO* bmi,
                         UINT verwendung) const {
    // The bitmap must not be selected into a DC during the call. With bits set to null, GDI only
    // fills in the format data in bmi, which allows the caller to find out the buffer size first.
    return ::GetDIBits(m_hAttributDC, bitmap, start, zeilen, bits, bmi, verwendung);
}
int ZeichenDC::SetDIBits(HBITMAP bitmap, UINT start, UINT zeilen, const void* bits, const BITMAPINFO* bmi,
                         UINT verwendung) {
    return ::SetDIBits(m_hDC, bitmap, start, zeilen, bits, bmi, verwendung);
}
UINT ZeichenDC::GetDIBColorTable(UINT start, UINT anzahl, RGBQUAD* farben) const {
    return ::GetDIBColorTable(m_hAttributDC, start, anzahl, farben);
}
UINT ZeichenDC::SetDIBColorTable(UINT start, UINT anzahl, const RGBQUAD* farben) {
    return ::SetDIBColorTable(m_hDC, start, anzahl, farben);
}
int ZeichenDC::SetStretchBltMode(int modus) {
    // After switching to HALFTONE the brush origin has to be set anew with SetBrushOrg, or brush
    // patterns may be misaligned.
    return ::SetStretchBltMode(m_hDC, modus);
}
int ZeichenDC::GetStretchBltMode() const {
    return ::GetStretchBltMode(m_hAttributDC);
}
BOOL ZeichenDC::SetBrushOrg(int x, int y, POINT* alt) {
    return ::SetBrushOrgEx(m_hDC, x, y, alt);
}
BOOL ZeichenDC::SetBrushOrg(const POINT* pt, POINT* alt) {
    return ::SetBrushOrgEx(m_hDC, pt->x, pt->y, alt);
}
BOOL ZeichenDC::GetBrushOrg(POINT* pt) const {
    return ::GetBrushOrgEx(m_hAttributDC, pt);
}
BOOL ZeichenDC::ImageList_Draw(HIMAGELIST liste, int index, int x, int y, UINT stil) {
    return ::ImageList_Draw(liste, index, m_hDC, x, y, stil);
}
BOOL ZeichenDC::ImageList_DrawEx(HIMAGELIST liste, int index, int x, int y, int w, int h,
                                 COLORREF hintergrund, COLORREF vordergrund, UINT stil) {
    return ::ImageList_DrawEx(liste, index, m_hDC, x, y, w, h, hintergrund, vordergrund, stil);
}

// ---- Clipping und Regionen ----

int ZeichenDC::ExcludeClipRect(int l, int t, int r, int b) {
    return ::ExcludeClipRect(m_hDC, l, t, r, b);
}
int ZeichenDC::ExcludeClipRect(const RECT* rc) {
    // Here right and bottom are real edges again, unlike in the RECT forms of the block transfers.
    // The same rectangle therefore cannot serve both groups.
    return ::ExcludeClipRect(m_hDC, rc->left, rc->top, rc->right, rc->bottom);
}
int ZeichenDC::ExcludeClipRect(KvRect& rc) {
    return ::ExcludeClipRect(m_hDC, rc.left, rc.top, rc.right, rc.bottom);
}
int ZeichenDC::IntersectClipRect(int l, int t, int r, int b) {
    return ::IntersectClipRect(m_hDC, l, t, r, b);
}
int ZeichenDC::IntersectClipRect(const RECT* rc) {
    return ::IntersectClipRect(m_hDC, rc->left, rc->top, rc->right, rc->bottom);
}
int ZeichenDC::IntersectClipRect(KvRect& rc) {
    return ::IntersectClipRect(m_hDC, rc.left, rc.top, rc.right, rc.bottom);
}
int ZeichenDC::ExcludeUpdateRgn(HWND fenster) {
    return ::ExcludeUpdateRgn(m_hDC, fenster);
}
int ZeichenDC::ExtSelectClipRgn(HRGN region, int modus) {
    // GDI works with a copy of the region, so the caller keeps it and has to delete it. A null
    // region is allowed only with RGN_COPY and removes the clipping.
    return ::ExtSelectClipRgn(m_hDC, region, modus);
}
int ZeichenDC::OffsetClipRgn(int dx, int dy) {
    return ::OffsetClipRgn(m_hDC, dx, dy);
}
int ZeichenDC::GetClipBox(RECT* rc) const {
    return ::GetClipBox(m_hAttributDC, rc);
}
int ZeichenDC::GetClipRgn(HRGN region) const {
    // The region must already exist; its content is replaced. The result is 1 if there is a
    // clipping region, 0 if there is none and -1 on failure, so a plain test for non-zero is not
    // enough.
    return ::GetClipRgn(m_hAttributDC, region);
}
int ZeichenDC::GetRandomRgn(HRGN region, INT art) const {
    return ::GetRandomRgn(m_hAttributDC, region, art);
}
int ZeichenDC::GetMetaRgn(HRGN region) const {
    return ::GetMetaRgn(m_hAttributDC, region);
}
int ZeichenDC::SetMetaRgn() {
    return ::SetMetaRgn(m_hDC);
}
BOOL ZeichenDC::PtVisible(int x, int y) const {
    return ::PtVisible(m_hAttributDC, x, y);
}
BOOL ZeichenDC::RectVisible(const RECT* rc) const {
    return ::RectVisible(m_hAttributDC, rc);
}
BOOL ZeichenDC::RectVisible(KvRect& rc) const {
    return ::RectVisible(m_hAttributDC, &rc);
}
BOOL ZeichenDC::ScrollDC(int dx, int dy, const RECT* rollen, const RECT* clip, HRGN aktualisieren,
                         RECT* aktualisiert) {
    return ::ScrollDC(m_hDC, dx, dy, rollen, clip, aktualisieren, aktualisiert);
}
UINT ZeichenDC::SetBoundsRect(const RECT* rc, UINT flags) {
    return ::SetBoundsRect(m_hDC, rc, flags);
}
UINT ZeichenDC::GetBoundsRect(RECT* rc, UINT flags) const {
    return ::GetBoundsRect(m_hAttributDC, rc, flags);
}

// ---- Pfade ----

BOOL ZeichenDC::BeginPath() {
    return ::BeginPath(m_hDC);
}
BOOL ZeichenDC::EndPath() {
    return ::EndPath(m_hDC);
}
BOOL ZeichenDC::AbortPath() {
    return ::AbortPath(m_hDC);
}
BOOL ZeichenDC::CloseFigure() {
    return ::CloseFigure(m_hDC);
}
BOOL ZeichenDC::FillPath() {
    // Filling uses up the path, and so does StrokePath. Calling one after the other leaves the
    // second without a path; use StrokeAndFillPath to get both.
    return ::FillPath(m_hDC);
}
BOOL ZeichenDC::StrokePath() {
    return ::StrokePath(m_hDC);
}
BOOL ZeichenDC::StrokeAndFillPath() {
    return ::StrokeAndFillPath(m_hDC);
}
BOOL ZeichenDC::FlattenPath() {
    return ::FlattenPath(m_hDC);
}
BOOL ZeichenDC::WidenPath() {
    return ::WidenPath(m_hDC);
}
HRGN ZeichenDC::PathToRegion() {
    // The new region belongs to the caller, who must delete it. The path is gone from the DC
    // afterwards.
    return ::PathToRegion(m_hDC);
}
int ZeichenDC::GetPath(POINT* punkte, BYTE* arten, int anzahl) const {
    // With anzahl 0 GDI returns the number of points without writing any, so the caller can size
    // both arrays first.
    return ::GetPath(m_hAttributDC, punkte, arten, anzahl);
}
BOOL ZeichenDC::SetMiterLimit(float grenze, float* alt) {
    return ::SetMiterLimit(m_hDC, grenze, alt);
}
BOOL ZeichenDC::GetMiterLimit(float* grenze) const {
    return ::GetMiterLimit(m_hAttributDC, grenze);
}

// ---- Raster- und Farbzustand ----

int ZeichenDC::SetROP2(int modus) {
    return ::SetROP2(m_hDC, modus);
}
int ZeichenDC::GetROP2() const {
    return ::GetROP2(m_hAttributDC);
}
int ZeichenDC::SetPolyFillMode(int modus) {
    return ::SetPolyFillMode(m_hDC, modus);
}
int ZeichenDC::GetPolyFillMode() const {
    return ::GetPolyFillMode(m_hAttributDC);
}
COLORREF ZeichenDC::SetDCBrushColor(COLORREF farbe) {
    // The colour takes effect only while the stock object DC_BRUSH is selected. SetDCPenColor
    // depends on DC_PEN in the same way.
    return ::SetDCBrushColor(m_hDC, farbe);
}
COLORREF ZeichenDC::GetDCBrushColor() const {
    return ::GetDCBrushColor(m_hAttributDC);
}
COLORREF ZeichenDC::SetDCPenColor(COLORREF farbe) {
    return ::SetDCPenColor(m_hDC, farbe);
}
COLORREF ZeichenDC::GetDCPenColor() const {
    return ::GetDCPenColor(m_hAttributDC);
}
BOOL ZeichenDC::SetColorAdjustment(const COLORADJUSTMENT* ca) {
    return ::SetColorAdjustment(m_hDC, ca);
}
BOOL ZeichenDC::GetColorAdjustment(COLORADJUSTMENT* ca) const {
    return ::GetColorAdjustment(m_hAttributDC, ca);
}
COLORREF ZeichenDC::GetNearestColor(COLORREF farbe) const {
    return ::GetNearestColor(m_hAttributDC, farbe);
}
UINT ZeichenDC::RealizePalette() {
    return ::RealizePalette(m_hDC);
}
BOOL ZeichenDC::UpdateColors() {
    return ::UpdateColors(m_hDC);
}
HPALETTE ZeichenDC::CreateHalftonePalette() {
    // Creates a new palette on each call, which the caller has to delete once it is no longer
    // selected.
    return ::CreateHalftonePalette(m_hDC);
}
UINT ZeichenDC::GetSystemPaletteEntries(UINT start, UINT anzahl, PALETTEENTRY* eintraege) const {
    return ::GetSystemPaletteEntries(m_hAttributDC, start, anzahl, eintraege);
}
UINT ZeichenDC::GetSystemPaletteUse() const {
    return ::GetSystemPaletteUse(m_hAttributDC);
}
UINT ZeichenDC::SetSystemPaletteUse(UINT verwendung) {
    return ::SetSystemPaletteUse(m_hDC, verwendung);
}
BOOL ZeichenDC::UnrealizeObject(HGDIOBJ objekt) {
    return ::UnrealizeObject(objekt);
}
DWORD ZeichenDC::GetSysColor(int index) {
    return ::GetSysColor(index);
}
HBRUSH ZeichenDC::GetSysColorBrush(int index) {
    // The brush belongs to the system and must not be deleted, unlike one made with
    // CreateSolidBrush.
    return ::GetSysColorBrush(index);
}
BOOL ZeichenDC::SetSysColors(int anzahl, const INT* elemente, const COLORREF* farben) {
    // Changes the colours for the whole desktop session, not just for this program or one DC.
    return ::SetSysColors(anzahl, elemente, farben);
}

// ---- Gerät, Dokument, Anzeige ----

int ZeichenDC::GetDeviceCaps(int index) const {
    // Describes the attribute DC. When that is a printer and the output goes to the screen,
    // resolution and page size are those of the printer.
    return ::GetDeviceCaps(m_hAttributDC, index);
}
BOOL ZeichenDC::GetDCOrgEx(POINT* pt) const {
    return ::GetDCOrgEx(m_hAttributDC, pt);
}
bool ZeichenDC::GetCurrentPositionEx(POINT* pt) const {
    return ::GetCurrentPositionEx(m_hAttributDC, pt) != 0;
}
HWND ZeichenDC::WindowFromDC() const {
    return ::WindowFromDC(m_hAttributDC);
}
int ZeichenDC::EnumObjects(int typ, GOBJENUMPROC proc, LPARAM daten) const {
    return ::EnumObjects(m_hAttributDC, typ, proc, daten);
}
DWORD ZeichenDC::GetObjectType(HGDIOBJ objekt) {
    return ::GetObjectType(objekt);
}
BOOL ZeichenDC::GdiComment(UINT groesse, const BYTE* daten) {
    return ::GdiComment(m_hDC, groesse, daten);
}
BOOL ZeichenDC::GdiFlush() {
    // Without "::" this member would call itself without end, since it has the same name and
    // parameters as the GDI function. A flush is needed before a program touches the bits of a DIB
    // section that GDI has just drawn into.
    return ::GdiFlush();
}
DWORD ZeichenDC::GdiGetBatchLimit() {
    return ::GdiGetBatchLimit();
}
DWORD ZeichenDC::GdiSetBatchLimit(DWORD grenze) {
    return ::GdiSetBatchLimit(grenze);
}
int ZeichenDC::StartDocW(const DOCINFOW* di) {
    // Opens the print job. Each page then needs a StartPage and an EndPage, and EndDoc closes the
    // job; AbortDoc takes the place of EndDoc when printing is broken off. The wrapper does not
    // track this order, so the caller has to keep it.
    return ::StartDocW(m_hDC, di);
}
int ZeichenDC::StartPage() {
    return ::StartPage(m_hDC);
}
int ZeichenDC::EndPage() {
    return ::EndPage(m_hDC);
}
int ZeichenDC::EndDoc() {
    return ::EndDoc(m_hDC);
}
int ZeichenDC::AbortDoc() {
    return ::AbortDoc(m_hDC);
}
int ZeichenDC::SetAbortProc(ABORTPROC proc) {
    // Must be set before StartDocW so that the callback can already break off the job while it is
    // being spooled.
    return ::SetAbortProc(m_hDC, proc);
}
int ZeichenDC::Escape(int escape, int laenge, const char* ein, void* aus) {
    return ::Escape(m_hDC, escape, laenge, ein, aus);
}
int ZeichenDC::ExtEscape(int escape, int laengeEin, const char* ein, int laengeAus, char* aus) {
    return ::ExtEscape(m_hDC, escape, laengeEin, ein, laengeAus, aus);
}
int ZeichenDC::DeviceCapabilitiesW(const wchar_t* geraet, const wchar_t* port, WORD faehigkeit,
                                   wchar_t* ausgabe, const DEVMODEW* dm) {
    return ::DeviceCapabilitiesW(geraet, port, faehigkeit, ausgabe, dm);
}
LONG ZeichenDC::ChangeDisplaySettingsW(DEVMODEW* dm, DWORD flags) {
    return ::ChangeDisplaySettingsW(dm, flags);
}
BOOL ZeichenDC::EnumDisplayDevicesW(const wchar_t* geraet, DWORD nummer, DISPLAY_DEVICEW* dd, DWORD flags) {
    // The caller must set dd->cb to the size of the structure before the call. Counting nummer up
    // from 0 until the result is 0 visits the devices one by one.
    return ::EnumDisplayDevicesW(geraet, nummer, dd, flags);
}
BOOL ZeichenDC::EnumDisplaySettingsW(const wchar_t* geraet, DWORD modus, DEVMODEW* dm) {
    return ::EnumDisplaySettingsW(geraet, modus, dm);
}
BOOL ZeichenDC::EnumDisplaySettingsExW(const wchar_t* geraet, DWORD modus, DEVMODEW* dm, DWORD flags) {
    return ::EnumDisplaySettingsExW(geraet, modus, dm, flags);
}
BOOL ZeichenDC::PlayEnhMetaFileRecord(HANDLETABLE* tabelle, const ENHMETARECORD* eintrag, UINT anzahl) {
    // Meant for the callback of a metafile enumeration: tabelle, eintrag and anzahl are passed on
    // as the callback received them, and the record is played on the output DC.
    return ::PlayEnhMetaFileRecord(m_hDC, tabelle, eintrag, anzahl);
}
