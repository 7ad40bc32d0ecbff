// GDI-Objekte als Hüllen: ein Handle und die Marke, ob es uns gehört. Was die Hülle selbst erzeugt
// hat, löscht sie; ein übergebenes Handle (und jede Kopie) wird nur benutzt, nie gelöscht.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvHandleHalter.h"

class ZeichenDC;

// Common base of the typed wrappers. It holds the handle and the rules for copying, attaching and
// deleting; the derived classes add the creators and calls of one GDI kind. The virtual destructor
// allows wrappers from ErzeugeHuelle to be deleted through this type.
class GANTREL_API KvXGdiObjekt {
public:
    KvXGdiObjekt() = default;
    KvXGdiObjekt(const KvXGdiObjekt& quelle);
    KvXGdiObjekt& operator=(const KvXGdiObjekt& quelle);
    // Attaches a foreign handle, but not over an owned object; that has to go through DeleteObject
    // first.
    KvXGdiObjekt& operator=(void* handle);
    virtual ~KvXGdiObjekt();

    bool AttachHandle(void* handle);
    void DetachHandle();
    bool DeleteObject();

    // The handle is lent, not given away: an owning wrapper still deletes it, so callers must
    // neither delete it nor keep it longer than the wrapper.
    HGDIOBJ GetSafeHandle() const { return m_hObjekt; }
    operator void*() const { return m_hObjekt; }
    bool IsAttached() const { return m_hObjekt.IsAttached(); }
    // Compares handles, not properties. A wrapper and its copy are equal, while two brushes
    // created separately in the same colour are not.
    bool operator==(const KvXGdiObjekt& o) const { return m_hObjekt == o.m_hObjekt; }
    bool operator!=(const KvXGdiObjekt& o) const { return m_hObjekt != o.m_hObjekt; }

    static DWORD GetObjektTyp(void* handle);
    // Neue, angehängte Hülle passenden Typs für ein fremdes Handle; nullptr bei unbekanntem Typ.
    static KvXGdiObjekt* ErzeugeHuelle(HGDIOBJ handle);

protected:
    // With attached = true the handle is only used, with false the wrapper takes ownership. The
    // handle constructors of the typed classes below all pass true.
    KvXGdiObjekt(HGDIOBJ handle, bool attached);
    // Regel aller Create-/Load-Glieder: nur eine leere Hülle nimmt ein neues, eigenes Objekt an.
    bool Uebernimm(HGDIOBJ neu);
    // Shared core of the handle assignments. Each derived class declares its own operator=, which
    // hides the void* version of the base, and so has to call this itself.
    void NimmHandle(HGDIOBJ handle);

    // Derived classes test it for emptiness before creating anything and fill it through
    // Uebernimm.
    KvGdiHalter m_hObjekt;
};

class GANTREL_API KvXBitmap : public KvXGdiObjekt {
public:
    KvXBitmap() = default;
    // Not explicit, so a bare HBITMAP turns into an attached wrapper wherever a KvXBitmap is
    // expected. The caller keeps the duty to delete the bitmap.
    KvXBitmap(HBITMAP h) : KvXGdiObjekt(h, true) {}
    // The default runs the copy constructor of the base, so this copy too is attached and owns
    // nothing.
    KvXBitmap(const KvXBitmap&) = default;
    KvXBitmap& operator=(const KvXBitmap&) = default;
    KvXBitmap& operator=(HBITMAP h) {
        NimmHandle(h);
        return *this;
    }
    // Lets the wrapper stand directly in GDI calls that want the typed handle; an empty wrapper
    // yields null.
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObjekt.Get()); }

    bool CreateBitmap(int breite, int hoehe, UINT ebenen, UINT bitsProPixel, const void* bits);
    bool CreateBitmapIndirect(const BITMAP* bm);
    bool CreateCompatibleBitmap(ZeichenDC* dc, int breite, int hoehe);
    bool CreateDIBSection(ZeichenDC* dc, const BITMAPINFO* bmi, UINT verwendung, void** bits, HANDLE section,
                          DWORD offset);
    bool CreateDIBitmap(ZeichenDC* dc, const BITMAPINFOHEADER* kopf, DWORD init, const void* bits,
                        const BITMAPINFO* bmi, UINT verwendung);
    bool LoadBitmapW(const wchar_t* name, HINSTANCE modul);
    bool LoadImageW(const wchar_t* name, int breite, int hoehe, UINT flags, HINSTANCE modul);
    int GetBitmap(BITMAP* bm) const;
    int GetBitmap(DIBSECTION* ds) const;
    LONG GetBitmapBits(LONG anzahl, void* bits) const;
    BOOL GetBitmapDimension(SIZE* groesse) const;
    BOOL SetBitmapDimension(int breite, int hoehe, SIZE* alt);
};

class GANTREL_API KvXBrush : public KvXGdiObjekt {
public:
    KvXBrush() = default;
    // An HBRUSH is attached, whereas the HBITMAP constructor below creates a new, owned pattern
    // brush. Overload choice relies on the two being distinct handle types, as they are under
    // STRICT.
    KvXBrush(HBRUSH h) : KvXGdiObjekt(h, true) {}
    KvXBrush(int schraffur, COLORREF farbe);
    // Explicit because COLORREF is a plain integer type: otherwise any number could silently
    // become a brush.
    explicit KvXBrush(COLORREF farbe);
    KvXBrush(HBITMAP muster);
    KvXBrush(KvXBitmap* muster);
    KvXBrush(const void* packedDib, UINT verwendung);
    KvXBrush(const KvXBrush&) = default;
    KvXBrush& operator=(const KvXBrush&) = default;
    KvXBrush& operator=(HBRUSH h) {
        NimmHandle(h);
        return *this;
    }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObjekt.Get()); }

    bool CreateSolidBrush(COLORREF farbe);
    bool CreateHatchBrush(int schraffur, COLORREF farbe);
    bool CreatePatternBrush(HBITMAP muster);
    bool CreatePatternBrush(KvXBitmap* muster);
    bool CreateDIBPatternBrushPt(const void* packedDib, UINT verwendung);
    bool CreateBrushIndirect(const LOGBRUSH* lb);
    int GetLogBrush(LOGBRUSH* lb) const;
    // Works only on an owned brush and gives the wrapper a new handle; a DC must have the new one
    // selected again.
    int SetColor(COLORREF farbe);
};

class GANTREL_API KvXFont : public KvXGdiObjekt {
public:
    KvXFont() = default;
    KvXFont(HFONT h) : KvXGdiObjekt(h, true) {}
    // A null description creates nothing and leaves the wrapper empty.
    explicit KvXFont(const LOGFONTW* lf);
    explicit KvXFont(const ENUMLOGFONTEXDVW* elf);
    KvXFont(const KvXFont&) = default;
    KvXFont& operator=(const KvXFont&) = default;
    KvXFont& operator=(HFONT h) {
        NimmHandle(h);
        return *this;
    }
    operator HFONT() const { return static_cast<HFONT>(m_hObjekt.Get()); }

    bool CreateFontW(int hoehe, int breite, int escapement, int orientation, int gewicht, DWORD kursiv,
                     DWORD unterstrichen, DWORD durchgestrichen, DWORD zeichensatz, DWORD ausgabePraezision,
                     DWORD clipPraezision, DWORD qualitaet, DWORD pitchFamilie, const wchar_t* name);
    bool CreateFontIndirectW(const LOGFONTW* lf);
    bool CreateFontIndirectExW(const ENUMLOGFONTEXDVW* elf);
    // Größe in Punkt, Winkel in Grad; ohne ZeichenDC gilt der Bildschirm.
    bool CreateFontHoehe(int punkte, const wchar_t* name, ZeichenDC* dc, int gewicht, int escapement,
                         int orientation, int breite);
    int GetLogFont(LOGFONTW* lf) const;
    // Static, since the font in question is the one selected in dc.
    static int GetFontHoehe(HDC dc);
    static BOOL GetRasterizerCaps(RASTERIZER_STATUS* status, UINT groesse);
};

class GANTREL_API KvXPalette : public KvXGdiObjekt {
public:
    KvXPalette() = default;
    KvXPalette(HPALETTE h) : KvXGdiObjekt(h, true) {}
    KvXPalette(const KvXPalette&) = default;
    KvXPalette& operator=(const KvXPalette&) = default;
    KvXPalette& operator=(HPALETTE h) {
        NimmHandle(h);
        return *this;
    }
    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObjekt.Get()); }

    bool CreatePalette(const LOGPALETTE* lp);
    bool CreateHalftonePalette(ZeichenDC* dc);
    BOOL AnimatePalette(UINT start, UINT anzahl, const PALETTEENTRY* eintraege);
    UINT GetPaletteEntries(UINT start, UINT anzahl, PALETTEENTRY* eintraege) const;
    UINT SetPaletteEntries(UINT start, UINT anzahl, const PALETTEENTRY* eintraege);
    BOOL ResizePalette(UINT anzahl);
    UINT GetNearestPaletteIndex(COLORREF farbe) const;
    static COLORREF GetNearestColor(ZeichenDC* dc, COLORREF farbe);
    // Returns 0 for an empty wrapper as well as for a failed query.
    int GetAnzahlPaletteneintraege() const;
};

class GANTREL_API KvXPen : public KvXGdiObjekt {
public:
    KvXPen() = default;
    KvXPen(HPEN h) : KvXGdiObjekt(h, true) {}
    KvXPen(int stil, int breite, COLORREF farbe);
    // Builds an extended pen, for which SetColor later returns 0; choose the version with COLORREF
    // if the colour is to change.
    KvXPen(int stil, int breite, const LOGBRUSH* lb, DWORD anzahlStile, const DWORD* stile);
    KvXPen(const KvXPen&) = default;
    KvXPen& operator=(const KvXPen&) = default;
    KvXPen& operator=(HPEN h) {
        NimmHandle(h);
        return *this;
    }
    operator HPEN() const { return static_cast<HPEN>(m_hObjekt.Get()); }

    bool CreatePen(int stil, int breite, COLORREF farbe);
    bool CreatePen(int stil, int breite, const LOGBRUSH* lb, DWORD anzahlStile, const DWORD* stile);
    bool CreatePenIndirect(const LOGPEN* lp);
    int GetLogPen(LOGPEN* lp) const;
    int GetExtLogPen(EXTLOGPEN* lp) const;
    int SetColor(COLORREF farbe);
};

class GANTREL_API KvXRegion : public KvXGdiObjekt {
public:
    KvXRegion() = default;
    KvXRegion(HRGN h) : KvXGdiObjekt(h, true) {}
    KvXRegion(int rechteckig, int links, int oben, int rechts, int unten);
    KvXRegion(int rechteckig, const RECT* rc);
    // Six integers mean a rounded rectangle, five a rectangle or ellipse with the selector first.
    // KvXRegion(1, 0, 0, 10, 10) is a 10 by 10 rectangle; with a sixth number the leading 1 would
    // be read as the left edge.
    KvXRegion(int links, int oben, int rechts, int unten, int eckeBreite, int eckeHoehe);
    KvXRegion(const RECT* rc, const SIZE* ecke);
    KvXRegion(const POINT* punkte, int anzahl, int fuellModus);
    KvXRegion(const KvXRegion&) = default;
    KvXRegion& operator=(const KvXRegion&) = default;
    KvXRegion& operator=(HRGN h) {
        NimmHandle(h);
        return *this;
    }
    operator HRGN() const { return static_cast<HRGN>(m_hObjekt.Get()); }

    // Right and bottom edges lie outside: the region 0, 0, 10, 10 contains the point 9, 9 but not
    // 10, 10.
    bool CreateRectRgn(int links, int oben, int rechts, int unten);
    bool CreateRectRgnIndirect(const RECT* rc);
    bool CreateEllipticRgn(int links, int oben, int rechts, int unten);
    bool CreateEllipticRgnIndirect(const RECT* rc);
    bool CreateRoundRectRgn(int links, int oben, int rechts, int unten, int eckeBreite, int eckeHoehe);
    bool CreateRoundRectRgn(const RECT* rc, const SIZE* ecke);
    bool CreatePolygonRgn(const POINT* punkte, int anzahl, int fuellModus);
    bool ExtCreateRegion(const XFORM* xf, DWORD anzahl, const RGNDATA* daten);
    // Unlike the creators above, this and the calls for moving and resetting work on a region
    // already held, whether owned or attached.
    int CombineRgn(HRGN quelle1, HRGN quelle2, int modus);
    BOOL EqualRgn(HRGN andere) const;
    int OffsetRgn(int dx, int dy);
    BOOL PtInRegion(int x, int y) const;
    BOOL RectInRegion(const RECT* rc) const;
    int GetRgnBox(RECT* rc) const;
    DWORD GetRegionData(DWORD groesse, RGNDATA* daten) const;
    BOOL SetRectRgn(int links, int oben, int rechts, int unten);
    BOOL SetRectRgn(const RECT* rc);
};
