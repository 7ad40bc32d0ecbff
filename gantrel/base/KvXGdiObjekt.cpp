/*
 * Wraps GDI pens, brushes, fonts, bitmaps, palettes and regions around one inherited holder,
 * m_hObjekt, which keeps the handle and the mark of ownership. Objects enter in two ways: a
 * creator refuses a filled wrapper, asks GDI for the object and passes it to Uebernimm as owned,
 * while copies and foreign handles are attached through HaengeAn. Most query and change calls hand
 * the stored handle straight to GDI and return its result. GDI cannot recolour an existing pen or
 * brush, so SetColor builds a new object and swaps it in, and only for an owned one.
 */
#include "gantrel/base/KvXGdiObjekt.h"

#include "gantrel/base/KvProzess.h"
#include "gantrel/base/KvXSI.h"
#include "gantrel/base/ZeichenDC.h"

#include <cstdlib>

// ---- KvXGdiObjekt ----

KvXGdiObjekt::KvXGdiObjekt(HGDIOBJ handle, bool attached) {
    if (attached)
        m_hObjekt.HaengeAn(handle);
    else
        m_hObjekt.Besitze(handle);
}

// The copy is attached even if the source owns its object, so two wrappers never delete the same
// handle. The copy is therefore usable only as long as the source's object exists.
KvXGdiObjekt::KvXGdiObjekt(const KvXGdiObjekt& quelle) {
    m_hObjekt.HaengeAn(quelle.m_hObjekt);
}

// If A owns a handle and B is a copy of A, A = B must stop at the comparison: going on would
// delete the object and then attach A to the dead handle.
KvXGdiObjekt& KvXGdiObjekt::operator=(const KvXGdiObjekt& quelle) {
    // Dasselbe Objekt (etwa die eigene Kopie zurück): der Besitz bleibt, wie er ist.
    if (this == &quelle || m_hObjekt == quelle.m_hObjekt) return *this;
    // Ein eigenes Objekt ginge sonst verloren: vorher löschen.
    m_hObjekt.Freigeben();
    m_hObjekt.HaengeAn(quelle.m_hObjekt);
    return *this;
}

KvXGdiObjekt& KvXGdiObjekt::operator=(void* handle) {
    NimmHandle(static_cast<HGDIOBJ>(handle));
    return *this;
}

// The refusal is silent, so a caller who must know compares GetSafeHandle afterwards. Both the
// void* assignment and the typed assignments of the derived classes end here.
void KvXGdiObjekt::NimmHandle(HGDIOBJ handle) {
    // Ein eigenes Objekt bleibt; nur leere oder angehängte Hüllen nehmen das fremde Handle.
    if (m_hObjekt.Besitzt()) return;
    m_hObjekt.HaengeAn(handle);
}

// Nothing to do by hand: the member m_hObjekt is destroyed with the wrapper and carries the
// ownership mark.
KvXGdiObjekt::~KvXGdiObjekt() = default;

bool KvXGdiObjekt::AttachHandle(void* handle) {
    m_hObjekt.HaengeAn(static_cast<HGDIOBJ>(handle));
    return true;
}

// Lets go of a foreign handle only. On an owning wrapper the call changes nothing, so ownership
// cannot be taken out this way.
void KvXGdiObjekt::DetachHandle() {
    if (m_hObjekt.IsAttached()) m_hObjekt.Loese();
}

// False means the handle is only attached and stays untouched. True says that the wrapper was not
// attached; it is no confirmation from GDI. The object must no longer be selected into a device
// context at this point.
bool KvXGdiObjekt::DeleteObject() {
    if (m_hObjekt.IsAttached()) return false;
    m_hObjekt.Freigeben();
    m_hObjekt.Loese();
    return true;
}

DWORD KvXGdiObjekt::GetObjektTyp(void* handle) {
    return ::GetObjectType(static_cast<HGDIOBJ>(handle));
}

// The caller receives a wrapper made with new and has to delete it; the GDI object itself stays
// with its owner. Both pen kinds, plain and extended, share one wrapper class. A null or invalid
// handle has object type 0 and ends in the default branch.
KvXGdiObjekt* KvXGdiObjekt::ErzeugeHuelle(HGDIOBJ handle) {
    switch (::GetObjectType(handle)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return new KvXPen(static_cast<HPEN>(handle));
    case OBJ_BRUSH:
        return new KvXBrush(static_cast<HBRUSH>(handle));
    case OBJ_PAL:
        return new KvXPalette(static_cast<HPALETTE>(handle));
    case OBJ_FONT:
        return new KvXFont(static_cast<HFONT>(handle));
    case OBJ_BITMAP:
        return new KvXBitmap(static_cast<HBITMAP>(handle));
    case OBJ_REGION:
        return new KvXRegion(static_cast<HRGN>(handle));
    default:
        return nullptr;
    }
}

// Does not test whether the wrapper is empty. Each creator checks that before it calls GDI,
// because an object created first and then refused would have no owner. A failed creation arrives
// as null and becomes the result false.
bool KvXGdiObjekt::Uebernimm(HGDIOBJ neu) {
    m_hObjekt.Besitze(neu);
    return neu != nullptr;
}

namespace {
// Folds two cases into one null: no ZeichenDC at all, and a ZeichenDC without a usable device
// context.
HDC AusgabeDC(ZeichenDC* dc) {
    return dc ? dc->GetSafeDC() : nullptr;
}
} // namespace

// ---- KvXBitmap ----

bool KvXBitmap::CreateBitmap(int breite, int hoehe, UINT ebenen, UINT bitsProPixel, const void* bits) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateBitmap(breite, hoehe, ebenen, bitsProPixel, bits));
}

bool KvXBitmap::CreateBitmapIndirect(const BITMAP* bm) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateBitmapIndirect(bm));
}

// The colour format comes from the device context. A fresh memory DC still holds its 1x1
// monochrome default bitmap and so yields a monochrome bitmap; pass the DC of the window or screen
// to get colours.
bool KvXBitmap::CreateCompatibleBitmap(ZeichenDC* dc, int breite, int hoehe) {
    if (m_hObjekt || !AusgabeDC(dc)) return false;
    return Uebernimm(::CreateCompatibleBitmap(AusgabeDC(dc), breite, hoehe));
}

// With a null section, GDI allocates the pixel memory along with the bitmap. The pointer returned
// through bits then dies with the bitmap, so it must not outlive the owning wrapper.
bool KvXBitmap::CreateDIBSection(ZeichenDC* dc, const BITMAPINFO* bmi, UINT verwendung, void** bits,
                                 HANDLE section, DWORD offset) {
    if (m_hObjekt || !AusgabeDC(dc)) return false;
    return Uebernimm(::CreateDIBSection(AusgabeDC(dc), bmi, verwendung, bits, section, offset));
}

// Despite the DIB input the result is a device-dependent bitmap. Pixels are copied from bits only
// if init contains CBM_INIT; otherwise the contents start out undefined.
bool KvXBitmap::CreateDIBitmap(ZeichenDC* dc, const BITMAPINFOHEADER* kopf, DWORD init, const void* bits,
                               const BITMAPINFO* bmi, UINT verwendung) {
    if (m_hObjekt || !AusgabeDC(dc)) return false;
    return Uebernimm(::CreateDIBitmap(AusgabeDC(dc), kopf, init, bits, bmi, verwendung));
}

bool KvXBitmap::LoadBitmapW(const wchar_t* name, HINSTANCE modul) {
    if (m_hObjekt) return false;
    // A null module is replaced before the call, whereas the bare Win32 function reads null as a
    // request for the predefined system bitmaps.
    if (!modul) modul = KvXGetModuleHandle(nullptr);
    return Uebernimm(::LoadBitmapW(modul, name));
}

// The loaded image becomes owned and is deleted later, so flags should not contain LR_SHARED,
// which leaves the lifetime to the system.
bool KvXBitmap::LoadImageW(const wchar_t* name, int breite, int hoehe, UINT flags, HINSTANCE modul) {
    if (m_hObjekt) return false;
    if (!modul) modul = KvXGetModuleHandle(nullptr);
    return Uebernimm(::LoadImageW(modul, name, IMAGE_BITMAP, breite, hoehe, flags));
}

int KvXBitmap::GetBitmap(BITMAP* bm) const {
    return ::GetObjectW(m_hObjekt, sizeof(BITMAP), bm);
}
// Only a bitmap made by CreateDIBSection fills the whole structure. For another bitmap GDI writes
// just the leading BITMAP part, so compare the result with sizeof(DIBSECTION) before reading the
// remaining fields.
int KvXBitmap::GetBitmap(DIBSECTION* ds) const {
    return ::GetObjectW(m_hObjekt, sizeof(DIBSECTION), ds);
}
LONG KvXBitmap::GetBitmapBits(LONG anzahl, void* bits) const {
    return ::GetBitmapBits(static_cast<HBITMAP>(m_hObjekt.Get()), anzahl, bits);
}
// This is a size note in tenths of a millimetre that SetBitmapDimension attaches, not the width
// and height in pixels; those come from GetBitmap.
BOOL KvXBitmap::GetBitmapDimension(SIZE* groesse) const {
    return ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObjekt.Get()), groesse);
}
BOOL KvXBitmap::SetBitmapDimension(int breite, int hoehe, SIZE* alt) {
    return ::SetBitmapDimensionEx(static_cast<HBITMAP>(m_hObjekt.Get()), breite, hoehe, alt);
}

// ---- KvXBrush ----

KvXBrush::KvXBrush(int schraffur, COLORREF farbe) {
    // A constructor cannot report failure. If GDI refuses, the wrapper stays empty, which the
    // caller sees by a null GetSafeHandle; the same holds for the other creating constructors.
    CreateHatchBrush(schraffur, farbe);
}
KvXBrush::KvXBrush(COLORREF farbe) {
    CreateSolidBrush(farbe);
}
KvXBrush::KvXBrush(HBITMAP muster) {
    CreatePatternBrush(muster);
}
KvXBrush::KvXBrush(KvXBitmap* muster) {
    CreatePatternBrush(muster);
}
KvXBrush::KvXBrush(const void* packedDib, UINT verwendung) {
    CreateDIBPatternBrushPt(packedDib, verwendung);
}

bool KvXBrush::CreateSolidBrush(COLORREF farbe) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateSolidBrush(farbe));
}

bool KvXBrush::CreateHatchBrush(int schraffur, COLORREF farbe) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateHatchBrush(schraffur, farbe));
}

bool KvXBrush::CreatePatternBrush(HBITMAP muster) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreatePatternBrush(muster));
}

// An empty KvXBitmap passes the pointer test but yields a null handle, for which GDI creates no
// brush; the result is then false as well.
bool KvXBrush::CreatePatternBrush(KvXBitmap* muster) {
    if (m_hObjekt || !muster) return false;
    return Uebernimm(::CreatePatternBrush(static_cast<HBITMAP>(*muster)));
}

bool KvXBrush::CreateDIBPatternBrushPt(const void* packedDib, UINT verwendung) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateDIBPatternBrushPt(packedDib, verwendung));
}

bool KvXBrush::CreateBrushIndirect(const LOGBRUSH* lb) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateBrushIndirect(lb));
}

int KvXBrush::GetLogBrush(LOGBRUSH* lb) const {
    return ::GetObjectW(m_hObjekt, sizeof(LOGBRUSH), lb);
}

// Returns 1 only after the swap. With an attached or empty wrapper, or when GDI fails, it returns
// 0 and the old brush stays in use.
int KvXBrush::SetColor(COLORREF farbe) {
    if (!m_hObjekt.Besitzt()) return 0;
    LOGBRUSH lb{};
    if (!GetLogBrush(&lb)) return 0;
    // Only these two styles keep a colour in lbColor. For DIB patterns the field tells how the
    // colour table is read, so overwriting it would spoil the pattern; such a brush is rebuilt
    // with its colour field unchanged and the result is still 1.
    if (lb.lbStyle == BS_SOLID || lb.lbStyle == BS_HATCHED) lb.lbColor = farbe;
    // Ein Musterpinsel meldet sein Bitmap-Handle in lbHatch; das Bitmap gehört dem Aufrufer und
    // überlebt das Löschen des Pinsels, der neue Pinsel entsteht also aus demselben Muster.
    HBRUSH neu = ::CreateBrushIndirect(&lb);
    if (!neu) return 0;
    // The swap comes last, after the new brush is known to exist. Handles fetched earlier and
    // attached copies do not follow to the new one.
    m_hObjekt.Ersetze(neu);
    return 1;
}

// ---- KvXFont ----

KvXFont::KvXFont(const LOGFONTW* lf) {
    CreateFontIndirectW(lf);
}
KvXFont::KvXFont(const ENUMLOGFONTEXDVW* elf) {
    CreateFontIndirectExW(elf);
}

// Angles here are in tenths of a degree, as GDI expects, unlike the whole degrees of
// CreateFontHoehe. A positive height means the cell, a negative one the character height.
bool KvXFont::CreateFontW(int hoehe, int breite, int escapement, int orientation, int gewicht, DWORD kursiv,
                          DWORD unterstrichen, DWORD durchgestrichen, DWORD zeichensatz,
                          DWORD ausgabePraezision, DWORD clipPraezision, DWORD qualitaet, DWORD pitchFamilie,
                          const wchar_t* name) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateFontW(hoehe, breite, escapement, orientation, gewicht, kursiv, unterstrichen,
                                   durchgestrichen, zeichensatz, ausgabePraezision, clipPraezision, qualitaet,
                                   pitchFamilie, name));
}

bool KvXFont::CreateFontIndirectW(const LOGFONTW* lf) {
    if (m_hObjekt || !lf) return false;
    return Uebernimm(::CreateFontIndirectW(lf));
}

bool KvXFont::CreateFontIndirectExW(const ENUMLOGFONTEXDVW* elf) {
    if (m_hObjekt || !elf) return false;
    return Uebernimm(::CreateFontIndirectExW(elf));
}

bool KvXFont::CreateFontHoehe(int punkte, const wchar_t* name, ZeichenDC* dc, int gewicht, int escapement,
                              int orientation, int breite) {
    if (!name) return false;
    if (dc && !dc->GetSafeDC()) return false;
    if (m_hObjekt) return false;
    // All refusals that need no device context come before this line, so no early return leaves a
    // borrowed screen DC behind.
    HDC hdc = dc ? dc->GetSafeDC() : ::GetDC(nullptr);
    if (!hdc) return false;

    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    KvXSetFaceName(&lf, name);
    // Zellhöhe in logischen Einheiten: zwei Gerätepunkte umrechnen, damit jede Abbildung passt.
    POINT p[2] = {{0, ::MulDiv(punkte, ::GetDeviceCaps(hdc, LOGPIXELSY), 72)}, {0, 0}};
    ::DPtoLP(hdc, p, 2);
    // Example: 12 points at 96 dpi give MulDiv(12, 96, 72) = 16 pixels. With a viewport origin of
    // 100 in MM_TEXT the two points become -84 and -100, and their distance is again 16. The
    // absolute value also covers mappings whose y axis points upwards, and keeps the height
    // positive, which GDI reads as cell height.
    lf.lfHeight = std::abs(p[0].y - p[1].y);
    lf.lfWidth = breite;
    // GDI counts in tenths of a degree: 45 becomes 450.
    lf.lfEscapement = escapement * 10;
    lf.lfOrientation = orientation * 10;
    lf.lfWeight = gewicht;
    // Takes the character set of the font currently selected in the DC, so it must run before the
    // screen DC is given back.
    lf.lfCharSet = static_cast<BYTE>(::GetTextCharset(hdc));
    if (!dc) ::ReleaseDC(nullptr, hdc);
    return Uebernimm(::CreateFontIndirectW(&lf));
}

int KvXFont::GetLogFont(LOGFONTW* lf) const {
    return ::GetObjectW(m_hObjekt, sizeof(LOGFONTW), lf);
}

// Measures the font selected in dc, not one held by a wrapper. The result is the cell height in
// logical units, or 0 without a DC or on failure.
int KvXFont::GetFontHoehe(HDC dc) {
    if (!dc) return 0;
    TEXTMETRICW tm{};
    if (!::GetTextMetricsW(dc, &tm)) return 0;
    return tm.tmHeight;
}

BOOL KvXFont::GetRasterizerCaps(RASTERIZER_STATUS* status, UINT groesse) {
    return ::GetRasterizerCaps(status, groesse);
}

// ---- KvXPalette ----

bool KvXPalette::CreatePalette(const LOGPALETTE* lp) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreatePalette(lp));
}

bool KvXPalette::CreateHalftonePalette(ZeichenDC* dc) {
    if (m_hObjekt || !AusgabeDC(dc)) return false;
    HPALETTE pal = ::CreateHalftonePalette(AusgabeDC(dc));
    if (!pal) return false;
    return Uebernimm(pal);
}

// Changes only entries that were created with the PC_RESERVED flag; the others keep their colour.
BOOL KvXPalette::AnimatePalette(UINT start, UINT anzahl, const PALETTEENTRY* eintraege) {
    return ::AnimatePalette(static_cast<HPALETTE>(m_hObjekt.Get()), start, anzahl, eintraege);
}
UINT KvXPalette::GetPaletteEntries(UINT start, UINT anzahl, PALETTEENTRY* eintraege) const {
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObjekt.Get()), start, anzahl, eintraege);
}
UINT KvXPalette::SetPaletteEntries(UINT start, UINT anzahl, const PALETTEENTRY* eintraege) {
    return ::SetPaletteEntries(static_cast<HPALETTE>(m_hObjekt.Get()), start, anzahl, eintraege);
}
BOOL KvXPalette::ResizePalette(UINT anzahl) {
    return ::ResizePalette(static_cast<HPALETTE>(m_hObjekt.Get()), anzahl);
}
UINT KvXPalette::GetNearestPaletteIndex(COLORREF farbe) const {
    return ::GetNearestPaletteIndex(static_cast<HPALETTE>(m_hObjekt.Get()), farbe);
}

// Asks the device context, not the palette of a wrapper, hence static. Without a DC the answer is
// CLR_INVALID.
COLORREF KvXPalette::GetNearestColor(ZeichenDC* dc, COLORREF farbe) {
    if (!AusgabeDC(dc)) return CLR_INVALID;
    return ::GetNearestColor(AusgabeDC(dc), farbe);
}

int KvXPalette::GetAnzahlPaletteneintraege() const {
    if (!m_hObjekt) return 0;
    // For a palette GetObjectW delivers just the entry count as a WORD, so the buffer has to be
    // exactly this type.
    WORD anzahl = 0;
    if (!::GetObjectW(m_hObjekt, sizeof(anzahl), &anzahl)) return 0;
    return anzahl;
}

// ---- KvXPen ----

KvXPen::KvXPen(int stil, int breite, COLORREF farbe) {
    CreatePen(stil, breite, farbe);
}
KvXPen::KvXPen(int stil, int breite, const LOGBRUSH* lb, DWORD anzahlStile, const DWORD* stile) {
    CreatePen(stil, breite, lb, anzahlStile, stile);
}

bool KvXPen::CreatePen(int stil, int breite, COLORREF farbe) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreatePen(stil, breite, farbe));
}

bool KvXPen::CreatePen(int stil, int breite, const LOGBRUSH* lb, DWORD anzahlStile, const DWORD* stile) {
    if (m_hObjekt) return false;
    return Uebernimm(::ExtCreatePen(stil, breite, lb, anzahlStile, stile));
}

bool KvXPen::CreatePenIndirect(const LOGPEN* lp) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreatePenIndirect(lp));
}

int KvXPen::GetLogPen(LOGPEN* lp) const {
    return ::GetObjectW(m_hObjekt, sizeof(LOGPEN), lp);
}
int KvXPen::GetExtLogPen(EXTLOGPEN* lp) const {
    return ::GetObjectW(m_hObjekt, sizeof(EXTLOGPEN), lp);
}

// Style and width are carried over from the old pen and only the colour is replaced. As with the
// brush, 0 means that nothing was changed.
int KvXPen::SetColor(COLORREF farbe) {
    if (!m_hObjekt.Besitzt()) return 0;
    // Ein erweiterter Stift lässt sich nicht als LOGPEN neu bauen: er bleibt, wie er ist.
    if (::GetObjectType(m_hObjekt) != OBJ_PEN) return 0;
    LOGPEN lp{};
    if (::GetObjectW(m_hObjekt, sizeof(lp), &lp) != sizeof(lp)) return 0;
    lp.lopnColor = farbe;
    HPEN neu = ::CreatePenIndirect(&lp);
    if (!neu) return 0;
    m_hObjekt.Ersetze(neu);
    return 1;
}

// ---- KvXRegion ----

KvXRegion::KvXRegion(int rechteckig, int links, int oben, int rechts, int unten) {
    // Any non-zero value gives a rectangle, 0 the ellipse inscribed in the same bounds.
    if (rechteckig)
        CreateRectRgn(links, oben, rechts, unten);
    else
        CreateEllipticRgn(links, oben, rechts, unten);
}
KvXRegion::KvXRegion(int rechteckig, const RECT* rc) {
    if (rechteckig)
        CreateRectRgnIndirect(rc);
    else
        CreateEllipticRgnIndirect(rc);
}
KvXRegion::KvXRegion(int links, int oben, int rechts, int unten, int eckeBreite, int eckeHoehe) {
    CreateRoundRectRgn(links, oben, rechts, unten, eckeBreite, eckeHoehe);
}
KvXRegion::KvXRegion(const RECT* rc, const SIZE* ecke) {
    CreateRoundRectRgn(rc, ecke);
}
KvXRegion::KvXRegion(const POINT* punkte, int anzahl, int fuellModus) {
    CreatePolygonRgn(punkte, anzahl, fuellModus);
}

bool KvXRegion::CreateRectRgn(int links, int oben, int rechts, int unten) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateRectRgn(links, oben, rechts, unten));
}
bool KvXRegion::CreateRectRgnIndirect(const RECT* rc) {
    if (m_hObjekt || !rc) return false;
    return Uebernimm(::CreateRectRgnIndirect(rc));
}
bool KvXRegion::CreateEllipticRgn(int links, int oben, int rechts, int unten) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateEllipticRgn(links, oben, rechts, unten));
}
bool KvXRegion::CreateEllipticRgnIndirect(const RECT* rc) {
    if (m_hObjekt || !rc) return false;
    return Uebernimm(::CreateEllipticRgnIndirect(rc));
}
// The corner values are the full axes of the rounding ellipse: 10 and 10 round each corner with a
// radius of 5.
bool KvXRegion::CreateRoundRectRgn(int links, int oben, int rechts, int unten, int eckeBreite,
                                   int eckeHoehe) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreateRoundRectRgn(links, oben, rechts, unten, eckeBreite, eckeHoehe));
}
bool KvXRegion::CreateRoundRectRgn(const RECT* rc, const SIZE* ecke) {
    if (m_hObjekt || !rc || !ecke) return false;
    return Uebernimm(::CreateRoundRectRgn(rc->left, rc->top, rc->right, rc->bottom, ecke->cx, ecke->cy));
}
bool KvXRegion::CreatePolygonRgn(const POINT* punkte, int anzahl, int fuellModus) {
    if (m_hObjekt) return false;
    return Uebernimm(::CreatePolygonRgn(punkte, anzahl, fuellModus));
}
// Here anzahl is the size of daten in bytes, not a number of rectangles. A null xf means no
// transformation.
bool KvXRegion::ExtCreateRegion(const XFORM* xf, DWORD anzahl, const RGNDATA* daten) {
    if (m_hObjekt) return false;
    return Uebernimm(::ExtCreateRegion(xf, anzahl, daten));
}

// Writes the result into this wrapper's region, which must already exist; an empty rectangle from
// CreateRectRgn is enough. An empty result returns NULLREGION (1), and only ERROR is 0. The handle
// stays the same, so attached copies see the change.
int KvXRegion::CombineRgn(HRGN quelle1, HRGN quelle2, int modus) {
    return ::CombineRgn(static_cast<HRGN>(m_hObjekt.Get()), quelle1, quelle2, modus);
}
BOOL KvXRegion::EqualRgn(HRGN andere) const {
    return ::EqualRgn(static_cast<HRGN>(m_hObjekt.Get()), andere);
}
int KvXRegion::OffsetRgn(int dx, int dy) {
    return ::OffsetRgn(static_cast<HRGN>(m_hObjekt.Get()), dx, dy);
}
BOOL KvXRegion::PtInRegion(int x, int y) const {
    return ::PtInRegion(static_cast<HRGN>(m_hObjekt.Get()), x, y);
}
BOOL KvXRegion::RectInRegion(const RECT* rc) const {
    return ::RectInRegion(static_cast<HRGN>(m_hObjekt.Get()), rc);
}
int KvXRegion::GetRgnBox(RECT* rc) const {
    return ::GetRgnBox(static_cast<HRGN>(m_hObjekt.Get()), rc);
}
// Called with null for daten it returns the number of bytes needed, so callers ask for the size
// first and fetch the data second.
DWORD KvXRegion::GetRegionData(DWORD groesse, RGNDATA* daten) const {
    return ::GetRegionData(static_cast<HRGN>(m_hObjekt.Get()), groesse, daten);
}
// Reshapes an existing region in place, even an attached one. It creates nothing; an empty wrapper
// needs CreateRectRgn first.
BOOL KvXRegion::SetRectRgn(int links, int oben, int rechts, int unten) {
    return ::SetRectRgn(static_cast<HRGN>(m_hObjekt.Get()), links, oben, rechts, unten);
}
BOOL KvXRegion::SetRectRgn(const RECT* rc) {
    if (!rc) return FALSE;
    return ::SetRectRgn(static_cast<HRGN>(m_hObjekt.Get()), rc->left, rc->top, rc->right, rc->bottom);
}
