// ZeichenDC: die eine Hülle, durch die das ganze Programm zeichnet und druckt. Sie hält einen
// Ausgabe-DC und einen Attribut-DC (gewöhnlich derselbe), weiß, ob sie die DCs selbst erzeugt hat,
// und reicht fast jeden GDI-Aufruf durch. Gezeichnet und gesetzt wird auf dem Ausgabe-DC, gefragt
// beim Attribut-DC; Auswahlen, SaveDC und RestoreDC gehen an beide, wenn sie verschieden sind.
// So kann die Seitenansicht auf den Bildschirm zeichnen und dabei beim Drucker messen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvRect.h"

#include <commctrl.h>

// Declares a wrapper class around a Windows device context, so that callers draw, measure, print
// and handle enhanced metafiles through one object. Two handles stand behind it: m_hDC receives
// the output, and m_hAttributDC answers most of the queries. HatAttributExtra tells the members
// when the second handle is a separate DC that has to be kept in step with the first. A caller
// attaches or creates a DC first, selects fonts and brushes through the wrapper, then measures and
// draws, and at the end restores what it changed. Many members return the GDI result unchanged.
class KvXGdiObjekt;
class KvXBitmap;
class KvXBrush;
class KvXFont;
class KvXPen;
class KvXRegion;

namespace Gdiplus {
// Only pointers to these classes appear in the signature of GdipDrawStringRotate, so a forward
// declaration is enough here. It keeps gdiplus.h, which needs objidl.h before it, out of every
// file that includes this header.
class Graphics;
class Font;
class Brush;
} // namespace Gdiplus

// Members named like a GDI function hide that function inside the class. The implementations
// therefore write the global one with a leading "::", and a new member must do the same, or it
// finds the member instead of GDI.
class GANTREL_API ZeichenDC {
public:
    ZeichenDC();
    // The constructor is not explicit, so a bare HDC turns into a temporary ZeichenDC wherever a
    // const reference or a value of this class is expected. The destructor of that temporary runs
    // at the end of the full expression.
    ZeichenDC(HDC dc);
    // Takes a pointer, just as the HDC constructor does. A bare nullptr fits both equally well and
    // does not compile, so the caller has to pass a typed null.
    ZeichenDC(ZeichenDC* quelle);
    ZeichenDC(const ZeichenDC& quelle);
    ZeichenDC& operator=(const ZeichenDC& quelle);
    virtual ~ZeichenDC();

    // ---- Anhängen und Lösen ----
    void AttachDC(HDC dc);
    // There are three assignments: from another wrapper, from an HDC and from an HENHMETAFILE. The
    // static type of the right-hand side alone decides which one runs, and a bare nullptr is
    // ambiguous between the two handle forms.
    ZeichenDC& operator=(HDC dc);
    void SetAusgabeDC(HDC dc);
    void SetAttributDC(HDC dc);
    HDC GetAttributDC() const { return m_hAttributDC; }
    // Hands out the raw handle while the wrapper goes on holding it. Whoever deletes the DC
    // through this value leaves a stale handle behind in m_hDC.
    HDC GetSafeDC() const { return m_hDC; }
    // Lets the wrapper be passed straight to a GDI function, but such a call reaches the output DC
    // alone. With two different DCs, ::SelectObject(dc, font) changes the font that is drawn,
    // while GetTextExtentPoint32W still measures with the old font of the attribute DC. Select
    // through the members of the class instead.
    operator HDC() const { return m_hDC; }
    void Detach();
    // Looks at the output handle only. A wrapper in which just m_hAttributDC is set does not count
    // as attached.
    bool IsAttached() const { return m_hDC.IsAttached(); }

    // ---- Erzeugen und Löschen ----
    bool CreateCompatibleDC(HDC dc);
    // The W belongs to the name because the Windows headers define CreateDC as a macro. In a
    // Unicode build a caller who writes dc.CreateDC(...) is redirected by that macro and arrives
    // here; the same holds for the other members ending in W that have such a macro.
    bool CreateDCW(const wchar_t* treiber, const wchar_t* geraet, const wchar_t* port, const DEVMODEW* dm);
    bool CreateICW(const wchar_t* treiber, const wchar_t* geraet, const wchar_t* port, const DEVMODEW* dm);
    bool CreateEnhMetaFileW(HDC referenz, const wchar_t* datei, const RECT* grenzen,
                            const wchar_t* beschreibung);
    bool DeleteDC();
    int CancelDC();
    HDC ResetDCW(const DEVMODEW* dm);

    // ---- Metadatei ----
    HENHMETAFILE CloseEnhMetaFile();
    int DeleteEnhMetaFile();
    ZeichenDC& operator=(HENHMETAFILE emf);
    int GetEnhMetaFileW(const wchar_t* name);
    int SetEnhMetaFileBits(UINT groesse, const BYTE* daten);
    int SetWinMetaFileBits(UINT groesse, const BYTE* daten, HDC referenz, const METAFILEPICT* mfp);
    HENHMETAFILE CopyEnhMetaFileW(const wchar_t* datei);
    int PlayEnhMetaFile(HDC dc, const RECT* rc);
    int EnumEnhMetaFile(HDC dc, ENHMFENUMPROC proc, void* daten, const RECT* rc);
    UINT GetEnhMetaFileBits(UINT groesse, BYTE* daten);
    UINT GetEnhMetaFileDescriptionW(UINT laenge, wchar_t* text);
    UINT GetEnhMetaFileHeader(UINT groesse, ENHMETAHEADER* kopf);
    UINT GetEnhMetaFilePaletteEntries(UINT anzahl, PALETTEENTRY* eintraege);
    UINT GetWinMetaFileBits(UINT groesse, BYTE* daten, int abbildung, HDC referenz);
    // With this second implicit conversion to a pointer-like handle, the class has two ways to
    // become a truth value. A test such as "if (dc)" is therefore ambiguous and does not compile;
    // use IsAttached for the DC. The result is null as long as no metafile handle is held.
    operator HENHMETAFILE() const { return m_hMetaFile; }

    // ---- Auswahl ----
    HGDIOBJ SelectObject(void* objekt);
    HBITMAP SelectBitmap(HBITMAP bitmap);
    HBRUSH SelectBrush(HBRUSH pinsel);
    HFONT SelectFont(HFONT font);
    HPEN SelectPen(HPEN stift);
    HRGN SelectRegion(HRGN region);
    // This and the next four overloads take the program's own object classes, the five before them
    // raw handles. Both are pointers, so a literal nullptr does not say which is meant and needs a
    // cast.
    HBITMAP SelectBitmap(KvXBitmap* bitmap);
    HBRUSH SelectBrush(KvXBrush* pinsel);
    HFONT SelectFont(KvXFont* font);
    HPEN SelectPen(KvXPen* stift);
    HRGN SelectRegion(KvXRegion* region);
    int SelectClipRgn(HRGN region);
    BOOL SelectClipPath(int modus);
    HPALETTE SelectPalette(HPALETTE palette, BOOL hintergrund);
    HGDIOBJ SelectStockObject(int index);
    HBRUSH GetCurrentBrush() const;
    HFONT GetCurrentFont() const;
    HPALETTE GetCurrentPalette() const;
    HPEN GetCurrentPen() const;
    HBITMAP GetCurrrentBitmap() const;
    HGDIOBJ GetCurrentObject(UINT typ) const;
    int GetLogFont(LOGFONTW* lf) const;

    static KvXGdiObjekt* GetStockObject(int index);
    static KvXBrush* GetHalftoneBrush();
    // A static member may be declared while KvXBrush is still an incomplete type. The file that
    // defines it, and any code that uses its members, must include the full class first.
    static KvXBrush m_HalfToneBrush;

    // ---- Zustand ----
    int SaveDC();
    BOOL RestoreDC(int ebene);
    // Plain read access to the stored level. DrawTextRotate uses the same member for its own save
    // and leaves it at 0, so a caller who still needs a level after drawing rotated text must keep
    // the number itself.
    int GetSavedLevel() const { return m_nSavedDC; }
    void SpiegelAttribute();
    void DCGroessetoClient(KvRect& rc) const;
    void SetPrinting(bool drucken) { m_bPrinting = drucken; }
    // Only reports the flag set with SetPrinting. The drawing and text members in
    // ZeichenDCZeichnen.cpp do not consult it, so the flag by itself changes nothing in what they
    // put out.
    bool IsPrinting() const { return m_bPrinting; }
    // Liest ein Test mit, was gezeichnet wird, nimmt Text den gewöhnlichen Weg über GDI+ statt der
    // schnelleren Abkürzung über GDI: nur dort sieht die Mitschrift Schrift, Rahmen und Pinsel, wie die
    // Ansicht sie übergab. Sonst ist sie aus und kostet nichts.
    static void SetMitlesen(bool an);
    // Static like its setter: the answer does not belong to a particular DC, and code without a
    // wrapper at hand can ask as well.
    static bool IstMitlesen();

    // ---- Koordinaten ----
    int SetMapMode(int modus);
    int GetMapMode() const;
    int SetGraphicsMode(int modus);
    int GetGraphicsMode() const;
    DWORD SetLayout(DWORD layout);
    DWORD SetMapperFlags(DWORD flags);
    BOOL SetViewportOrgEx(int x, int y, POINT* alt = nullptr);
    BOOL SetViewportOrgEx(KvPoint pt, POINT* alt = nullptr);
    BOOL SetWindowOrgEx(int x, int y, POINT* alt = nullptr);
    BOOL SetWindowOrgEx(KvPoint pt, POINT* alt = nullptr);
    BOOL SetViewportExtEx(int cx, int cy, SIZE* alt = nullptr);
    BOOL SetViewportExtEx(KvSize sz, SIZE* alt = nullptr);
    BOOL SetWindowExtEx(int cx, int cy, SIZE* alt = nullptr);
    BOOL SetWindowExtEx(KvSize sz, SIZE* alt = nullptr);
    KvPoint GetViewportOrgEx() const;
    KvPoint GetWindowOrgEx() const;
    KvSize GetViewportExtEx() const;
    KvSize GetWindowExtEx() const;
    KvPoint OffsetViewportOrgEx(int dx, int dy);
    KvPoint OffsetWindowOrgEx(int dx, int dy);
    KvSize ScaleViewportExtEx(int xZaehler, int xNenner, int yZaehler, int yNenner);
    KvSize ScaleWindowExtEx(int xZaehler, int xNenner, int yZaehler, int yNenner);
    // Because the count defaults to 1, DPtoLP(&pt) stands for a single point. For an array the
    // length must be given explicitly, as the pointer does not carry it.
    BOOL DPtoLP(POINT* punkte, int anzahl = 1) const;
    BOOL LPtoDP(POINT* punkte, int anzahl = 1) const;
    BOOL DPtoLP(RECT* rc) const;
    BOOL LPtoDP(RECT* rc) const;
    BOOL SetWorldTransform(const XFORM* xf);
    BOOL ModifyWorldTransform(const XFORM* xf, DWORD modus);
    BOOL GetWorldTransform(XFORM* xf) const;
    static BOOL CombineTransform(XFORM* ergebnis, const XFORM* a, const XFORM* b);

    // ---- Linien und Kurven ----
    BOOL MoveTo(int x, int y, POINT* alt = nullptr);
    BOOL MoveTo(const POINT* pt, POINT* alt = nullptr);
    BOOL LineTo(int x, int y);
    BOOL LineTo(const POINT* pt);
    BOOL Line(int x1, int y1, int x2, int y2);
    BOOL Line(const POINT* p1, const POINT* p2);
    BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL ArcTo(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL AngleArc(int x, int y, DWORD radius, float start, float winkel);
    BOOL PolyBezier(const POINT* punkte, DWORD anzahl);
    BOOL PolyBezierTo(const POINT* punkte, DWORD anzahl);
    BOOL PolyDraw(const POINT* punkte, const BYTE* arten, int anzahl);
    BOOL Polyline(const POINT* punkte, int anzahl);
    BOOL PolylineTo(const POINT* punkte, DWORD anzahl);
    BOOL PolyPolyline(const POINT* punkte, const DWORD* anzahlen, DWORD figuren);
    static BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM daten);
    int SetArcDirection(int richtung);
    int GetArcDirection() const;

    // ---- Geschlossene Formen ----
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(const RECT* rc);
    BOOL RoundRect(int l, int t, int r, int b, int eckeBreite, int eckeHoehe);
    BOOL RoundRect(const RECT* rc, const KvSize* ecke);
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(const RECT* rc);
    BOOL Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL Chord(const RECT* rc, int x1, int y1, int x2, int y2);
    BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL Pie(const RECT* rc, int x1, int y1, int x2, int y2);
    BOOL Polygon(const POINT* punkte, int anzahl);
    BOOL PolyPolygon(const POINT* punkte, const INT* anzahlen, int figuren);

    // ---- Füllen und Rahmen ----
    int FillRect(int l, int t, int r, int b, COLORREF farbe);
    int FillRect(int l, int t, int r, int b, HBRUSH pinsel);
    int FillRect(const RECT* rc, COLORREF farbe);
    int FillRect(const RECT* rc, HBRUSH pinsel);
    // Takes long where FillRect takes int. Both are 32 bits wide on Windows, so the values enter
    // the RECT without loss.
    int FrameRect(long l, long t, long r, long b, COLORREF farbe);
    int FrameRect(long l, long t, long r, long b, HBRUSH pinsel);
    int FrameRect(const RECT* rc, COLORREF farbe);
    int FrameRect(const RECT* rc, HBRUSH pinsel);
    void Draw3DRect(int l, int t, int r, int b, COLORREF farbe1, COLORREF farbe2);
    void Draw3DRect(const RECT* rc, COLORREF farbe1, COLORREF farbe2);
    BOOL InvertRect(const RECT* rc);
    BOOL DrawFocusRect(const RECT* rc);
    // rc is not const because DrawEdge with BF_ADJUST writes the shrunken inner rectangle back
    // into it. Pass a copy if the outer rectangle is needed afterwards.
    BOOL DrawEdge(RECT* rc, UINT kante, UINT flags);
    BOOL DrawFrameControl(RECT* rc, UINT typ, UINT zustand);
    BOOL DrawCaption(HWND fenster, const RECT* rc, UINT flags);
    BOOL FillRgn(HRGN region, HBRUSH pinsel);
    BOOL FrameRgn(HRGN region, HBRUSH pinsel, int breite, int hoehe);
    BOOL InvertRgn(HRGN region);
    BOOL PaintRgn(HRGN region);
    BOOL ExtFloodFill(int x, int y, COLORREF farbe, UINT art);
    BOOL ExtFloodFill(const POINT* pt, COLORREF farbe, UINT art);
    BOOL PaintDesktop();
    // teile is untyped because modus decides what it points to: GRADIENT_RECT entries for the two
    // rectangle modes, GRADIENT_TRIANGLE entries for triangles. The compiler cannot notice a
    // mismatch, so modus and array have to be changed together.
    BOOL GradientFill(TRIVERTEX* ecken, ULONG anzahlEcken, void* teile, ULONG anzahlTeile, ULONG modus);

    // ---- Pixel ----
    COLORREF SetPixel(int x, int y, COLORREF farbe);
    COLORREF SetPixel(const POINT* pt, COLORREF farbe);
    BOOL SetPixelV(int x, int y, COLORREF farbe);
    BOOL SetPixelV(const POINT* pt, COLORREF farbe);
    COLORREF GetPixel(int x, int y) const;

    // ---- Textausgabe ----
    void TextOutW(int x, int y, const wchar_t* text);
    void TextOutW(int x, int y, const wchar_t* text, int anzahl);
    void TextOutW(const POINT* pt, const wchar_t* text);
    BOOL ExtTextOutW(int x, int y, UINT optionen, const RECT* rc, const wchar_t* text, UINT anzahl,
                     const INT* abstaende);
    BOOL ExtTextOutW(int x, int y, UINT optionen, const RECT* rc, const wchar_t* text, const INT* abstaende);
    int DrawTextW(const wchar_t* text, RECT* rc, UINT format);
    int DrawTextW(const wchar_t* text, int anzahl, RECT* rc, UINT format);
    // Has as many arguments as the counted form with a RECT, and the third one decides. In
    // DrawTextW(text, 5, &rc, f) the 5 is a character count; in DrawTextW(text, 5, 8, f) it is the
    // x coordinate.
    int DrawTextW(const wchar_t* text, int x, int y, UINT format);
    int DrawTextW(const wchar_t* text, int anzahl, int x, int y, UINT format);
    // text is not const because DrawTextEx with DT_MODIFYSTRING writes the shortened text,
    // ellipsis included, back into the buffer. With that flag the caller must pass writable memory
    // with room for the added characters, never a literal.
    int DrawTextExW(wchar_t* text, RECT* rc, UINT format, DRAWTEXTPARAMS* params);
    int DrawTextExW(wchar_t* text, int anzahl, RECT* rc, UINT format, DRAWTEXTPARAMS* params);
    int DrawTextExW(wchar_t* text, int x, int y, UINT format, DRAWTEXTPARAMS* params);
    int DrawTextExW(wchar_t* text, int anzahl, int x, int y, UINT format, DRAWTEXTPARAMS* params);
    int DrawTextRotate(const wchar_t* text, float winkel, int x, int y, UINT format);
    static void GdipDrawStringRotate(Gdiplus::Graphics* g, Gdiplus::Font* font, Gdiplus::Brush* pinsel,
                                     float x, float y, float winkel, const wchar_t* text);
    LONG TabbedTextOutW(int x, int y, const wchar_t* text, int anzahl, int anzahlTabs, const INT* tabs,
                        int tabUrsprung);
    BOOL PolyTextOutW(const POLYTEXTW* texte, int anzahl);
    // The order differs from GDI: brush and callback come last here, and the implementation moves
    // them to the front. Between them stand five int parameters, so a swapped pair would compile
    // without complaint.
    BOOL GrayStringW(LPARAM daten, int anzahl, int x, int y, int breite, int hoehe, HBRUSH pinsel,
                     GRAYSTRINGPROC ausgabe);
    BOOL DrawStateW(HBRUSH pinsel, DRAWSTATEPROC proc, LPARAM daten, WPARAM wdaten, int x, int y, int cx,
                    int cy, UINT flags);
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIconEx(int x, int y, HICON icon, int cx, int cy, UINT schritt, HBRUSH hintergrund, UINT flags);
    int DrawEscape(int escape, int laenge, const char* daten);

    // ---- Textzustand und Maße ----
    COLORREF SetTextColor(COLORREF farbe);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF farbe);
    COLORREF GetBkColor() const;
    int SetBkMode(int modus);
    int GetBkMode() const;
    UINT SetTextAlign(UINT ausrichtung);
    UINT GetTextAlign() const;
    int SetTextCharacterExtra(int extra);
    int GetTextCharacterExtra() const;
    BOOL SetTextJustification(int extra, int anzahl);
    BOOL GetTextMetricsW(TEXTMETRICW* tm) const;
    UINT GetOutlineTextMetricsW(UINT groesse, OUTLINETEXTMETRICW* otm) const;
    int GetTextFaceW(int laenge, wchar_t* name) const;
    BOOL GetTextExtentPoint32W(const wchar_t* text, int anzahl, SIZE* groesse) const;
    BOOL GetTextExtentPointI(WORD* glyphen, int anzahl, SIZE* groesse) const;
    BOOL GetTextExtentExPointW(const wchar_t* text, int anzahl, int maxBreite, INT* passt, INT* abstaende,
                               SIZE* groesse) const;
    BOOL GetTextExtentExPointI(WORD* glyphen, int anzahl, int maxBreite, INT* passt, INT* abstaende,
                               SIZE* groesse) const;
    DWORD GetTabbedTextExtentW(const wchar_t* text, int anzahl, int anzahlTabs, const INT* tabs) const;
    BOOL GetCharWidth32W(UINT erstes, UINT letztes, INT* breiten) const;
    BOOL GetCharWidthFloatW(UINT erstes, UINT letztes, FLOAT* breiten) const;
    BOOL GetCharWidthI(UINT erstes, UINT anzahl, WORD* glyphen, INT* breiten) const;
    BOOL GetCharABCWidthsW(UINT erstes, UINT letztes, ABC* abc) const;
    BOOL GetCharABCWidthsI(UINT erstes, UINT anzahl, WORD* glyphen, ABC* abc) const;
    BOOL GetCharABCWidthsFloatW(UINT erstes, UINT letztes, ABCFLOAT* abc) const;
    DWORD GetCharacterPlacementW(const wchar_t* text, int anzahl, int maxBreite, GCP_RESULTSW* ergebnis,
                                 DWORD flags) const;
    DWORD GetGlyphIndicesW(const wchar_t* text, int anzahl, WORD* glyphen, DWORD flags) const;
    DWORD GetGlyphOutlineW(UINT zeichen, UINT format, GLYPHMETRICS* gm, DWORD groesse, void* puffer,
                           const MAT2* mat) const;
    DWORD GetKerningPairsW(DWORD anzahl, KERNINGPAIR* paare) const;
    DWORD GetFontData(DWORD tabelle, DWORD offset, void* puffer, DWORD groesse) const;
    DWORD GetFontLanguageInfo() const;
    DWORD GetFontUnicodeRanges(GLYPHSET* gs) const;
    BOOL GetAspectRatioFilterEx(SIZE* verhaeltnis) const;
    int EnumFontFamiliesExW(LOGFONTW* lf, FONTENUMPROCW proc, LPARAM daten, DWORD flags) const;

    // ---- Schriftressourcen (ohne DC) ----
    static int AddFontResourceW(const wchar_t* datei);
    static int AddFontResourceExW(const wchar_t* datei, DWORD flags, void* reserviert);
    static HANDLE AddFontMemResourceEx(void* daten, DWORD groesse, void* reserviert, DWORD* anzahl);
    static BOOL RemoveFontResourceW(const wchar_t* datei);
    static BOOL RemoveFontResourceExW(const wchar_t* datei, DWORD flags, void* reserviert);
    static BOOL RemoveFontMemResourceEx(HANDLE h);
    static BOOL CreateScalableFontResourceW(DWORD versteckt, const wchar_t* fot, const wchar_t* ttf,
                                            const wchar_t* pfad);

    // ---- Bitmaps und Blockübertragungen (RECT-Formen: x, y, Breite, Höhe) ----
    BOOL BitBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, DWORD rop);
    BOOL BitBlt(const RECT* ziel, HDC quelle, const POINT* qpt, DWORD rop);
    BOOL PatBlt(int x, int y, int w, int h, DWORD rop);
    BOOL PatBlt(const RECT* ziel, DWORD rop);
    BOOL StretchBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, int qw, int qh, DWORD rop);
    BOOL StretchBlt(const RECT* ziel, HDC quelle, const RECT* qrc, DWORD rop);
    BOOL MaskBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, HBITMAP maske, int mx, int my,
                 DWORD rop);
    BOOL MaskBlt(const RECT* ziel, HDC quelle, const POINT* qpt, HBITMAP maske, int mx, int my, DWORD rop);
    BOOL PlgBlt(const POINT* punkte, HDC quelle, int qx, int qy, int w, int h, HBITMAP maske, int mx, int my);
    BOOL PlgBlt(const POINT* punkte, HDC quelle, const RECT* qrc, HBITMAP maske, int mx, int my);
    BOOL TransparentBlt(int x, int y, int w, int h, HDC quelle, int qx, int qy, int qw, int qh,
                        UINT transparent);
    BOOL TransparentBlt(const RECT* ziel, HDC quelle, const RECT* qrc, UINT transparent);
    BOOL AlphaBlend(int x, int y, int w, int h, HDC quelle, int qx, int qy, int qw, int qh,
                    BLENDFUNCTION blend);
    BOOL AlphaBlend(const RECT* ziel, HDC quelle, const RECT* qrc, BLENDFUNCTION blend);
    int SetDIBitsToDevice(int x, int y, DWORD w, DWORD h, int qx, int qy, UINT startZeile, UINT zeilen,
                          const void* bits, const BITMAPINFO* bmi, UINT farben);
    int SetDIBitsToDevice(const RECT* ziel, const POINT* qpt, UINT startZeile, UINT zeilen, const void* bits,
                          const BITMAPINFO* bmi, UINT farben);
    int StretchDIBits(int x, int y, int w, int h, int qx, int qy, int qw, int qh, const void* bits,
                      const BITMAPINFO* bmi, UINT verwendung, DWORD rop);
    int StretchDIBits(const RECT* ziel, const RECT* qrc, const void* bits, const BITMAPINFO* bmi,
                      UINT verwendung, DWORD rop);
    int GetDIBits(HBITMAP bitmap, UINT start, UINT zeilen, void* bits, BITMAPINFO* bmi,
                  UINT verwendung) const;
    int SetDIBits(HBITMAP bitmap, UINT start, UINT zeilen, const void* bits, const BITMAPINFO* bmi,
                  UINT verwendung);
    // Concerns the colour table of a DIB section that is selected into the DC, not one of a bitmap
    // passed by handle. The bitmap therefore has to be selected before the call.
    UINT GetDIBColorTable(UINT start, UINT anzahl, RGBQUAD* farben) const;
    UINT SetDIBColorTable(UINT start, UINT anzahl, const RGBQUAD* farben);
    int SetStretchBltMode(int modus);
    int GetStretchBltMode() const;
    BOOL SetBrushOrg(int x, int y, POINT* alt = nullptr);
    BOOL SetBrushOrg(const POINT* pt, POINT* alt = nullptr);
    BOOL GetBrushOrg(POINT* pt) const;
    BOOL ImageList_Draw(HIMAGELIST liste, int index, int x, int y, UINT stil);
    BOOL ImageList_DrawEx(HIMAGELIST liste, int index, int x, int y, int w, int h, COLORREF hintergrund,
                          COLORREF vordergrund, UINT stil);

    // ---- Clipping und Regionen ----
    int ExcludeClipRect(int l, int t, int r, int b);
    int ExcludeClipRect(const RECT* rc);
    // Takes a non-const reference although the implementation only reads the four edges. A
    // temporary KvRect cannot bind to it; such a caller needs a named variable or one of the other
    // two forms.
    int ExcludeClipRect(KvRect& rc);
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(const RECT* rc);
    int IntersectClipRect(KvRect& rc);
    int ExcludeUpdateRgn(HWND fenster);
    int ExtSelectClipRgn(HRGN region, int modus);
    int OffsetClipRgn(int dx, int dy);
    int GetClipBox(RECT* rc) const;
    int GetClipRgn(HRGN region) const;
    int GetRandomRgn(HRGN region, INT art) const;
    int GetMetaRgn(HRGN region) const;
    int SetMetaRgn();
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(const RECT* rc) const;
    BOOL RectVisible(KvRect& rc) const;
    BOOL ScrollDC(int dx, int dy, const RECT* rollen, const RECT* clip, HRGN aktualisieren,
                  RECT* aktualisiert);
    UINT SetBoundsRect(const RECT* rc, UINT flags);
    UINT GetBoundsRect(RECT* rc, UINT flags) const;

    // ---- Pfade ----
    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL FillPath();
    BOOL StrokePath();
    BOOL StrokeAndFillPath();
    BOOL FlattenPath();
    BOOL WidenPath();
    HRGN PathToRegion();
    int GetPath(POINT* punkte, BYTE* arten, int anzahl) const;
    BOOL SetMiterLimit(float grenze, float* alt);
    BOOL GetMiterLimit(float* grenze) const;

    // ---- Raster- und Farbzustand ----
    int SetROP2(int modus);
    int GetROP2() const;
    int SetPolyFillMode(int modus);
    int GetPolyFillMode() const;
    COLORREF SetDCBrushColor(COLORREF farbe);
    COLORREF GetDCBrushColor() const;
    COLORREF SetDCPenColor(COLORREF farbe);
    COLORREF GetDCPenColor() const;
    BOOL SetColorAdjustment(const COLORADJUSTMENT* ca);
    BOOL GetColorAdjustment(COLORADJUSTMENT* ca) const;
    COLORREF GetNearestColor(COLORREF farbe) const;
    UINT RealizePalette();
    BOOL UpdateColors();
    HPALETTE CreateHalftonePalette();
    UINT GetSystemPaletteEntries(UINT start, UINT anzahl, PALETTEENTRY* eintraege) const;
    UINT GetSystemPaletteUse() const;
    UINT SetSystemPaletteUse(UINT verwendung);
    static BOOL UnrealizeObject(HGDIOBJ objekt);
    static DWORD GetSysColor(int index);
    static HBRUSH GetSysColorBrush(int index);
    static BOOL SetSysColors(int anzahl, const INT* elemente, const COLORREF* farben);

    // ---- Gerät, Dokument, Anzeige ----
    int GetDeviceCaps(int index) const;
    BOOL GetDCOrgEx(POINT* pt) const;
    bool GetCurrentPositionEx(POINT* pt) const;
    HWND WindowFromDC() const;
    int EnumObjects(int typ, GOBJENUMPROC proc, LPARAM daten) const;
    static DWORD GetObjectType(HGDIOBJ objekt);
    BOOL GdiComment(UINT groesse, const BYTE* daten);
    static BOOL GdiFlush();
    static DWORD GdiGetBatchLimit();
    static DWORD GdiSetBatchLimit(DWORD grenze);
    int StartDocW(const DOCINFOW* di);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    int SetAbortProc(ABORTPROC proc);
    int Escape(int escape, int laenge, const char* ein, void* aus);
    int ExtEscape(int escape, int laengeEin, const char* ein, int laengeAus, char* aus);
    static int DeviceCapabilitiesW(const wchar_t* geraet, const wchar_t* port, WORD faehigkeit,
                                   wchar_t* ausgabe, const DEVMODEW* dm);
    static LONG ChangeDisplaySettingsW(DEVMODEW* dm, DWORD flags);
    static BOOL EnumDisplayDevicesW(const wchar_t* geraet, DWORD nummer, DISPLAY_DEVICEW* dd, DWORD flags);
    static BOOL EnumDisplaySettingsW(const wchar_t* geraet, DWORD modus, DEVMODEW* dm);
    static BOOL EnumDisplaySettingsExW(const wchar_t* geraet, DWORD modus, DEVMODEW* dm, DWORD flags);
    BOOL PlayEnhMetaFileRecord(HANDLETABLE* tabelle, const ENHMETARECORD* eintrag, UINT anzahl);

protected:
    // Auswahl nach der Zwei-DC-Regel: erst der Attribut-DC, dann der Ausgabe-DC.
    HGDIOBJ WaehleAus(HGDIOBJ objekt);
    // Both conditions matter. A null attribute DC has nothing to keep in step, and an equal one
    // must not be handled twice: DrawTextRotate would save the same DC at levels 2 and 3, return
    // to 2, and its RestoreDC(-1) would then take away level 1, which belongs to the caller.
    bool HatAttributExtra() const { return m_hAttributDC && m_hAttributDC != m_hDC; }
    // Übernimmt einen eben erzeugten DC als eigenen Ausgabe- und Attribut-DC; false ohne DC.
    bool UebernimmNeuenDC(HDC neu);

    // Converts to a plain HDC, which is why the members can pass it to GDI directly and test it
    // with "!". As the first data member it is destroyed last.
    KvHandleHalter<KvDCArt> m_hDC;
    // A plain handle without a holder, so its destruction releases nothing by itself. It may equal
    // m_hDC; whoever replaces one of the two must decide what becomes of the other, because
    // queries otherwise keep going to the earlier DC.
    HDC m_hAttributDC = nullptr;
    // Holds a level number as returned by ::SaveDC for the output DC. GDI counts levels from 1, so
    // 0 can stand for "nothing saved". The attribute DC has its own count, which is not stored
    // here.
    int m_nSavedDC = 0;
    // Also a plain handle. The conversion operator to HENHMETAFILE gives out exactly this value,
    // so the recipient does not become its owner.
    HENHMETAFILE m_hMetaFile = nullptr;
    bool m_bRecording = false;
    bool m_bPrinting = false;
};
