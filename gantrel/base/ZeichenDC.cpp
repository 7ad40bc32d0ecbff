/*
 * Wraps a GDI device context that may be split in two: m_hDC receives the output, m_hAttributDC
 * answers many of the queries. Normally both are the same handle; they differ when recording a
 * metafile or after SetAttributDC. The DC is either owned, when a Create method made it, or merely
 * attached, and just an owned one is deleted by the wrapper. Closing a recording turns the DC into
 * a metafile kept in m_hMetaFile, which the metafile methods then use. Selections go to both DCs
 * where HatAttributExtra reports a separate one, while the coordinate setters write to the output
 * DC alone.
 */
#include "gantrel/base/ZeichenDC.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvXGdiObjekt.h"

// Shared by all wrappers and filled on the first successful call of GetHalftoneBrush.
KvXBrush ZeichenDC::m_HalfToneBrush;

// ---- Konstruktion ----

ZeichenDC::ZeichenDC() = default;

// Attaches without taking ownership: whoever obtained the DC must also release it.
ZeichenDC::ZeichenDC(HDC dc) : m_hAttributDC(dc) {
    m_hDC.HaengeAn(dc);
}

// Unlike the copy constructor, the pointer form makes a new memory DC compatible with the source
// and owns it. On a null source or a failed creation the wrapper stays empty.
ZeichenDC::ZeichenDC(ZeichenDC* quelle) {
    if (!quelle) return;
    HDC dc = ::CreateCompatibleDC(quelle->m_hDC);
    if (!dc) return;
    m_hDC.Besitze(dc);
    m_hAttributDC = dc;
}

// The copy is attached to the same DC and also takes over the saved level, so RestoreDC(0) on it
// returns to the level the original had saved. It must not be used after the original has deleted
// the DC.
ZeichenDC::ZeichenDC(const ZeichenDC& quelle)
    : m_hAttributDC(quelle.m_hAttributDC), m_nSavedDC(quelle.m_nSavedDC), m_hMetaFile(quelle.m_hMetaFile),
      m_bRecording(quelle.m_bRecording), m_bPrinting(quelle.m_bPrinting) {
    m_hDC.HaengeAn(quelle.m_hDC);
}

ZeichenDC& ZeichenDC::operator=(const ZeichenDC& quelle) {
    if (this == &quelle) return *this;
    // Dieselben DCs (die eigene Kopie zurück): der Besitz bleibt, wie er ist.
    const bool selberDC = m_hDC && m_hDC == quelle.m_hDC;
    // Was wir selbst besitzen, geht sonst verloren: vorher freigeben.
    if (m_hDC.Besitzt() && !selberDC) DeleteDC();
    // Eine Kopie besitzt nie: nur wer den DC gemacht hat, löscht ihn.
    if (selberDC)
        m_hDC.SetzeHandle(quelle.m_hDC);
    else
        m_hDC.HaengeAn(quelle.m_hDC);
    m_hAttributDC = quelle.m_hAttributDC;
    m_nSavedDC = quelle.m_nSavedDC;
    m_hMetaFile = quelle.m_hMetaFile;
    m_bRecording = quelle.m_bRecording;
    m_bPrinting = quelle.m_bPrinting;
    return *this;
}

namespace {
// One switch for all wrappers, not a property of a single DC.
bool g_Mitlesen = false;
} // namespace

void ZeichenDC::SetMitlesen(bool an) {
    g_Mitlesen = an;
}

bool ZeichenDC::IstMitlesen() {
    return g_Mitlesen;
}

ZeichenDC::~ZeichenDC() {
    // Angehängt ist eine Aufnahme nur als Kopie eines aufnehmenden Wrappers: die Aufnahme gehört dem
    // Original, die Kopie darf sie nicht beenden.
    if (m_hDC.Besitzt()) DeleteDC();
    // Ein DC, der sich nicht löschen ließ, wird kein zweites Mal versucht.
    m_hDC.Loese();
}

// ---- Anhängen und Lösen ----

void ZeichenDC::AttachDC(HDC dc) {
    // An owned DC is not replaced, since its handle would be lost; the call is then silently
    // ignored. Call DeleteDC first to reuse the wrapper.
    if (m_hDC.Besitzt()) return;
    // Der neue DC nimmt nichts auf, auch wenn die Hülle zuvor die Kopie einer Aufnahme war.
    if (dc != m_hDC) m_bRecording = false;
    m_hDC.HaengeAn(dc);
    m_hAttributDC = dc;
}

ZeichenDC& ZeichenDC::operator=(HDC dc) {
    AttachDC(dc);
    return *this;
}

// Changes the output side and keeps an attribute DC that is already set, whereas AttachDC points
// both to the new handle.
void ZeichenDC::SetAusgabeDC(HDC dc) {
    if (m_hDC.Besitzt()) return;
    if (dc != m_hDC) m_bRecording = false;
    m_hDC.HaengeAn(dc);
    if (!m_hAttributDC) m_hAttributDC = dc;
}

void ZeichenDC::SetAttributDC(HDC dc) {
    m_hAttributDC = dc;
}

// Lets go of the handle without releasing it, so the caller must have given the DC back already or
// still hold it. A metafile in m_hMetaFile is kept.
void ZeichenDC::Detach() {
    if (!m_hDC.IsAttached()) return;
    // Aufnahme und gespeicherte Ebene gehören zum gelösten DC, nicht zum nächsten.
    m_hDC.Loese();
    m_hAttributDC = nullptr;
    m_nSavedDC = 0;
    m_bRecording = false;
}

// ---- Erzeugen und Löschen ----

bool ZeichenDC::UebernimmNeuenDC(HDC neu) {
    if (!neu) return false;
    m_hDC.Besitze(neu);
    m_hAttributDC = neu;
    m_bRecording = false;
    m_hMetaFile = nullptr;
    return true;
}

bool ZeichenDC::CreateCompatibleDC(HDC dc) {
    // An existing DC, owned or attached, must be removed first; otherwise the new handle would
    // displace it. The other Create methods keep the same rule. A null argument gives a memory DC
    // compatible with the screen.
    if (m_hDC) return false;
    return UebernimmNeuenDC(::CreateCompatibleDC(dc));
}

bool ZeichenDC::CreateDCW(const wchar_t* treiber, const wchar_t* geraet, const wchar_t* port,
                          const DEVMODEW* dm) {
    if (m_hDC) return false;
    return UebernimmNeuenDC(::CreateDCW(treiber, geraet, port, dm));
}

bool ZeichenDC::CreateICW(const wchar_t* treiber, const wchar_t* geraet, const wchar_t* port,
                          const DEVMODEW* dm) {
    if (m_hDC) return false;
    return UebernimmNeuenDC(::CreateICW(treiber, geraet, port, dm));
}

bool ZeichenDC::CreateEnhMetaFileW(HDC referenz, const wchar_t* datei, const RECT* grenzen,
                                   const wchar_t* beschreibung) {
    if (m_hDC) return false;
    HDC neu = ::CreateEnhMetaFileW(referenz, datei, grenzen, beschreibung);
    // On failure neither the recording flag nor the attribute DC has been touched.
    if (!neu) return false;
    // Gemessen wird weiter am Attribut-DC; einen Referenz-DC setzt der Aufrufer mit SetAttributDC.
    m_hDC.Besitze(neu);
    m_bRecording = true;
    return true;
}

bool ZeichenDC::DeleteDC() {
    if (!m_hDC.Besitzt()) return false;
    // A recording DC is ended by closing the metafile, which destroys the DC along with it. The
    // finished recording stays available in m_hMetaFile.
    if (m_bRecording) {
        HENHMETAFILE emf = ::CloseEnhMetaFile(m_hDC);
        // Die alte Metadatei ginge sonst verloren.
        if (emf && m_hMetaFile && m_hMetaFile != emf) ::DeleteEnhMetaFile(m_hMetaFile);
        m_hMetaFile = emf;
        // The handle is no longer valid after closing, so an attribute DC pointing to it is
        // cleared; a separate reference DC stays set.
        if (m_hAttributDC == m_hDC) m_hAttributDC = nullptr;
        m_hDC.SetzeHandle(nullptr);
        m_bRecording = false;
        return true;
    }
    // If the release fails, the fields keep their values and the wrapper still refers to the DC.
    if (!m_hDC.Freigeben()) return false;
    m_nSavedDC = 0;
    m_hAttributDC = nullptr;
    return true;
}

int ZeichenDC::CancelDC() {
    if (!m_hDC.Besitzt()) return 0;
    return ::CancelDC(m_hDC);
}

HDC ZeichenDC::ResetDCW(const DEVMODEW* dm) {
    HDC ergebnis = ::ResetDCW(m_hDC, dm);
    // Drops a separate attribute DC: after a reset, queries go to the output DC again.
    m_hAttributDC = m_hDC;
    return ergebnis;
}

// ---- Metadatei ----

HENHMETAFILE ZeichenDC::CloseEnhMetaFile() {
    if (m_hDC && m_bRecording) {
        HENHMETAFILE emf = ::CloseEnhMetaFile(m_hDC);
        if (emf && m_hMetaFile && m_hMetaFile != emf) ::DeleteEnhMetaFile(m_hMetaFile);
        m_hMetaFile = emf;
        if (m_hAttributDC == m_hDC) m_hAttributDC = nullptr;
        m_hDC.SetzeHandle(nullptr);
        m_bRecording = false;
    }
    return m_hMetaFile;
}

int ZeichenDC::DeleteEnhMetaFile() {
    if (!m_hMetaFile) return 0;
    const int ergebnis = ::DeleteEnhMetaFile(m_hMetaFile);
    // Cleared even if the deletion failed, so the same handle is not tried again.
    m_hMetaFile = nullptr;
    return ergebnis;
}

namespace {
// Alte Metadatei löschen, dann die neue übernehmen; scheitert das Löschen, bleibt die neue außen vor.
bool ErsetzeMetaFile(HENHMETAFILE& feld, HENHMETAFILE neu) {
    if (feld) {
        const BOOL ok = ::DeleteEnhMetaFile(feld);
        feld = nullptr;
        if (!ok) {
            if (neu) ::DeleteEnhMetaFile(neu);
            return false;
        }
    }
    feld = neu;
    return true;
}
} // namespace

ZeichenDC& ZeichenDC::operator=(HENHMETAFILE emf) {
    // Assigning the handle already held must do nothing, or it would be deleted and then kept.
    if (emf == m_hMetaFile) return *this;
    if (m_hMetaFile) {
        const BOOL ok = ::DeleteEnhMetaFile(m_hMetaFile);
        m_hMetaFile = nullptr;
        if (!ok) return *this;
    }
    // From here on the wrapper treats emf as its own and deletes it when another one replaces it.
    m_hMetaFile = emf;
    return *this;
}

int ZeichenDC::GetEnhMetaFileW(const wchar_t* name) {
    HENHMETAFILE neu = ::GetEnhMetaFileW(name);
    if (!ErsetzeMetaFile(m_hMetaFile, neu)) return 0;
    return m_hMetaFile != nullptr;
}

int ZeichenDC::SetEnhMetaFileBits(UINT groesse, const BYTE* daten) {
    HENHMETAFILE neu = ::SetEnhMetaFileBits(groesse, daten);
    if (!ErsetzeMetaFile(m_hMetaFile, neu)) return 0;
    return m_hMetaFile != nullptr;
}

int ZeichenDC::SetWinMetaFileBits(UINT groesse, const BYTE* daten, HDC referenz, const METAFILEPICT* mfp) {
    HENHMETAFILE neu = ::SetWinMetaFileBits(groesse, daten, referenz, mfp);
    if (!ErsetzeMetaFile(m_hMetaFile, neu)) return 0;
    return m_hMetaFile != nullptr;
}

// The copy belongs to the caller, who must delete it; the wrapper keeps its own metafile.
HENHMETAFILE ZeichenDC::CopyEnhMetaFileW(const wchar_t* datei) {
    if (!m_hMetaFile) return nullptr;
    return ::CopyEnhMetaFileW(m_hMetaFile, datei);
}

int ZeichenDC::PlayEnhMetaFile(HDC dc, const RECT* rc) {
    if (m_hMetaFile) ::PlayEnhMetaFile(dc, m_hMetaFile, rc);
    return 0;
}

int ZeichenDC::EnumEnhMetaFile(HDC dc, ENHMFENUMPROC proc, void* daten, const RECT* rc) {
    if (!m_hMetaFile) return 0;
    return ::EnumEnhMetaFile(dc, m_hMetaFile, proc, daten, rc);
}

// As in GDI, a null buffer returns the size needed, so callers ask once for the size and once for
// the data.
UINT ZeichenDC::GetEnhMetaFileBits(UINT groesse, BYTE* daten) {
    if (!m_hMetaFile) return 0;
    return ::GetEnhMetaFileBits(m_hMetaFile, groesse, daten);
}

UINT ZeichenDC::GetEnhMetaFileDescriptionW(UINT laenge, wchar_t* text) {
    if (!m_hMetaFile) return 0;
    return ::GetEnhMetaFileDescriptionW(m_hMetaFile, laenge, text);
}

UINT ZeichenDC::GetEnhMetaFileHeader(UINT groesse, ENHMETAHEADER* kopf) {
    if (!m_hMetaFile) return 0;
    return ::GetEnhMetaFileHeader(m_hMetaFile, groesse, kopf);
}

UINT ZeichenDC::GetEnhMetaFilePaletteEntries(UINT anzahl, PALETTEENTRY* eintraege) {
    if (!m_hMetaFile) return 0;
    return ::GetEnhMetaFilePaletteEntries(m_hMetaFile, anzahl, eintraege);
}

UINT ZeichenDC::GetWinMetaFileBits(UINT groesse, BYTE* daten, int abbildung, HDC referenz) {
    if (!m_hMetaFile) return 0;
    return ::GetWinMetaFileBits(m_hMetaFile, groesse, daten, abbildung, referenz);
}

// ---- Auswahl ----

HGDIOBJ ZeichenDC::WaehleAus(HGDIOBJ objekt) {
    if (HatAttributExtra()) ::SelectObject(m_hAttributDC, objekt);
    return ::SelectObject(m_hDC, objekt);
}

HGDIOBJ ZeichenDC::SelectObject(void* objekt) {
    return WaehleAus(static_cast<HGDIOBJ>(objekt));
}
HBITMAP ZeichenDC::SelectBitmap(HBITMAP bitmap) {
    return static_cast<HBITMAP>(WaehleAus(bitmap));
}
HBRUSH ZeichenDC::SelectBrush(HBRUSH pinsel) {
    return static_cast<HBRUSH>(WaehleAus(pinsel));
}
HFONT ZeichenDC::SelectFont(HFONT font) {
    return static_cast<HFONT>(WaehleAus(font));
}
HPEN ZeichenDC::SelectPen(HPEN stift) {
    return static_cast<HPEN>(WaehleAus(stift));
}

HRGN ZeichenDC::SelectRegion(HRGN region) {
    // Für Regionen liefert SelectObject einen Regionstyp, kein Handle; weitergereicht wie es kommt.
    return static_cast<HRGN>(WaehleAus(region));
}

HBITMAP ZeichenDC::SelectBitmap(KvXBitmap* bitmap) {
    return bitmap ? SelectBitmap(static_cast<HBITMAP>(*bitmap)) : nullptr;
}
HBRUSH ZeichenDC::SelectBrush(KvXBrush* pinsel) {
    return pinsel ? SelectBrush(static_cast<HBRUSH>(*pinsel)) : nullptr;
}
HFONT ZeichenDC::SelectFont(KvXFont* font) {
    return font ? SelectFont(static_cast<HFONT>(*font)) : nullptr;
}
HPEN ZeichenDC::SelectPen(KvXPen* stift) {
    return stift ? SelectPen(static_cast<HPEN>(*stift)) : nullptr;
}
HRGN ZeichenDC::SelectRegion(KvXRegion* region) {
    return region ? SelectRegion(static_cast<HRGN>(*region)) : nullptr;
}

// A null region removes the clipping, again in both DCs. The returned region type is that of the
// output DC.
int ZeichenDC::SelectClipRgn(HRGN region) {
    if (HatAttributExtra()) ::SelectClipRgn(m_hAttributDC, region);
    return ::SelectClipRgn(m_hDC, region);
}

BOOL ZeichenDC::SelectClipPath(int modus) {
    if (HatAttributExtra()) ::SelectClipPath(m_hAttributDC, modus);
    return ::SelectClipPath(m_hDC, modus);
}

HPALETTE ZeichenDC::SelectPalette(HPALETTE palette, BOOL hintergrund) {
    if (HatAttributExtra()) ::SelectPalette(m_hAttributDC, palette, hintergrund);
    return ::SelectPalette(m_hDC, palette, hintergrund);
}

HGDIOBJ ZeichenDC::SelectStockObject(int index) {
    HGDIOBJ objekt = ::GetStockObject(index);
    if (!objekt) return nullptr;
    return WaehleAus(objekt);
}

// The typed queries ask the attribute DC, because a metafile DC that is being recorded does not
// serve well for queries. GetCurrentObject below asks the output DC instead, so the two can differ
// while the DCs are split.
HBRUSH ZeichenDC::GetCurrentBrush() const {
    return static_cast<HBRUSH>(::GetCurrentObject(m_hAttributDC, OBJ_BRUSH));
}
HFONT ZeichenDC::GetCurrentFont() const {
    return static_cast<HFONT>(::GetCurrentObject(m_hAttributDC, OBJ_FONT));
}
HPALETTE ZeichenDC::GetCurrentPalette() const {
    return static_cast<HPALETTE>(::GetCurrentObject(m_hAttributDC, OBJ_PAL));
}
HPEN ZeichenDC::GetCurrentPen() const {
    return static_cast<HPEN>(::GetCurrentObject(m_hAttributDC, OBJ_PEN));
}
HBITMAP ZeichenDC::GetCurrrentBitmap() const {
    return static_cast<HBITMAP>(::GetCurrentObject(m_hAttributDC, OBJ_BITMAP));
}
HGDIOBJ ZeichenDC::GetCurrentObject(UINT typ) const {
    return ::GetCurrentObject(m_hDC, typ);
}

int ZeichenDC::GetLogFont(LOGFONTW* lf) const {
    HGDIOBJ font = ::GetCurrentObject(m_hAttributDC, OBJ_FONT);
    if (!font) return 0;
    // Returns the number of bytes written, so any nonzero value means that lf has been filled.
    return ::GetObjectW(font, sizeof(LOGFONTW), lf);
}

// Looks for an existing wrapper of the same handle before making one, so repeated requests for a
// stock object give the same pointer. The list keeps that pointer, so callers must not delete it.
KvXGdiObjekt* ZeichenDC::GetStockObject(int index) {
    HGDIOBJ objekt = ::GetStockObject(index);
    if (!objekt) return nullptr;
    KvListe<KvXGdiObjekt*>& liste = KvXGetStockObjektListe();
    if (liste.getAnzahlEintraege() > 0) {
        _LISTPOS* pos = liste.getStartPosition();
        while (pos) {
            KvXGdiObjekt* huelle = liste.getVorwaerts(pos);
            if (huelle && huelle->GetSafeHandle() == objekt) return huelle;
        }
    }
    KvXGdiObjekt* neu = KvXGdiObjekt::ErzeugeHuelle(objekt);
    if (!neu) return nullptr;
    // Without this entry the next request would create a second wrapper for the same handle.
    liste.AddEintrag(neu);
    return neu;
}

// The pattern is loaded from the module in gD.hDllModule, which must be set before the first call.
// After a failure the brush stays empty and the next call tries again. Callers share the result
// and must not delete it.
KvXBrush* ZeichenDC::GetHalftoneBrush() {
    if (m_HalfToneBrush.GetSafeHandle()) return &m_HalfToneBrush;
    HBITMAP muster = ::LoadBitmapW(gD.hDllModule, MAKEINTRESOURCEW(104));
    if (!muster) return nullptr;
    const bool ok = m_HalfToneBrush.CreatePatternBrush(muster);
    // Der Pinsel hält sein eigenes Muster; die Bitmap wird nicht mehr gebraucht.
    ::DeleteObject(muster);
    return ok ? &m_HalfToneBrush : nullptr;
}

// ---- Zustand ----

int ZeichenDC::SaveDC() {
    // Keeps just the latest level. After two saves with levels 1 and 2 the field holds 2, so
    // nested callers should remember the returned values themselves.
    m_nSavedDC = ::SaveDC(m_hDC);
    if (HatAttributExtra()) ::SaveDC(m_hAttributDC);
    return m_nSavedDC;
}

// Level 0 means the one remembered by SaveDC; any other value goes to GDI directly, where -1 is
// the most recent save. After levels 1 and 2, RestoreDC(0) returns to 2 and clears the field, so
// the outer level then needs RestoreDC(1). With nothing remembered, the output DC is left alone
// and the result is TRUE.
BOOL ZeichenDC::RestoreDC(int ebene) {
    BOOL ergebnis = TRUE;
    if (ebene != 0) {
        ergebnis = ::RestoreDC(m_hDC, ebene);
        // Clearing the field keeps the next block from restoring a second time.
        m_nSavedDC = 0;
    }
    if (m_nSavedDC != 0) {
        ergebnis = ::RestoreDC(m_hDC, m_nSavedDC);
        m_nSavedDC = 0;
    }
    // The attribute DC numbers its levels on its own, and SaveDC does not store them, so its
    // latest one is taken.
    if (HatAttributExtra()) ::RestoreDC(m_hAttributDC, -1);
    return ergebnis;
}

// Copies drawing modes, text settings and colours from the attribute DC to the output DC, with
// colours first matched to what the attribute DC can show. Pens, brushes, fonts and the mapping
// are not included.
void ZeichenDC::SpiegelAttribute() {
    ::SetROP2(m_hDC, ::GetROP2(m_hAttributDC));
    ::SetBkMode(m_hDC, ::GetBkMode(m_hAttributDC));
    ::SetTextAlign(m_hDC, ::GetTextAlign(m_hAttributDC));
    ::SetPolyFillMode(m_hDC, ::GetPolyFillMode(m_hAttributDC));
    ::SetStretchBltMode(m_hDC, ::GetStretchBltMode(m_hAttributDC));
    ::SetTextColor(m_hDC, ::GetNearestColor(m_hAttributDC, ::GetTextColor(m_hAttributDC)));
    ::SetBkColor(m_hDC, ::GetNearestColor(m_hAttributDC, ::GetBkColor(m_hAttributDC)));
    ::SetTextCharacterExtra(m_hDC, ::GetTextCharacterExtra(m_hAttributDC));
}

// Converts the device's printable size to screen pixels of the same physical size. A printer with
// 4800 dots at 600 dpi is 8 inches wide, which gives 768 pixels on a 96 dpi screen. MulDiv
// multiplies in 64 bits and rounds, so the product cannot overflow.
void ZeichenDC::DCGroessetoClient(KvRect& rc) const {
    HDC bildschirm = ::GetDC(nullptr);
    const int dpiX = ::GetDeviceCaps(m_hDC, LOGPIXELSX);
    const int dpiY = ::GetDeviceCaps(m_hDC, LOGPIXELSY);
    const int w = ::MulDiv(::GetDeviceCaps(m_hDC, HORZRES), ::GetDeviceCaps(bildschirm, LOGPIXELSX), dpiX);
    const int h = ::MulDiv(::GetDeviceCaps(m_hDC, VERTRES), ::GetDeviceCaps(bildschirm, LOGPIXELSY), dpiY);
    ::ReleaseDC(nullptr, bildschirm);
    rc.SetRect(0, 0, w, h);
}

// ---- Koordinaten ----

int ZeichenDC::SetMapMode(int modus) {
    return ::SetMapMode(m_hDC, modus);
}
// Reads from the attribute DC, while SetMapMode writes to the output DC. With split DCs a value
// just set is therefore not what comes back here.
int ZeichenDC::GetMapMode() const {
    return ::GetMapMode(m_hAttributDC);
}
int ZeichenDC::SetGraphicsMode(int modus) {
    return ::SetGraphicsMode(m_hDC, modus);
}
int ZeichenDC::GetGraphicsMode() const {
    return ::GetGraphicsMode(m_hAttributDC);
}
DWORD ZeichenDC::SetLayout(DWORD layout) {
    return ::SetLayout(m_hDC, layout);
}
DWORD ZeichenDC::SetMapperFlags(DWORD flags) {
    return ::SetMapperFlags(m_hDC, flags);
}
BOOL ZeichenDC::SetViewportOrgEx(int x, int y, POINT* alt) {
    return ::SetViewportOrgEx(m_hDC, x, y, alt);
}
BOOL ZeichenDC::SetViewportOrgEx(KvPoint pt, POINT* alt) {
    return SetViewportOrgEx(pt.x, pt.y, alt);
}
BOOL ZeichenDC::SetWindowOrgEx(int x, int y, POINT* alt) {
    return ::SetWindowOrgEx(m_hDC, x, y, alt);
}
BOOL ZeichenDC::SetWindowOrgEx(KvPoint pt, POINT* alt) {
    return SetWindowOrgEx(pt.x, pt.y, alt);
}
BOOL ZeichenDC::SetViewportExtEx(int cx, int cy, SIZE* alt) {
    return ::SetViewportExtEx(m_hDC, cx, cy, alt);
}
BOOL ZeichenDC::SetViewportExtEx(KvSize sz, SIZE* alt) {
    return SetViewportExtEx(sz.cx, sz.cy, alt);
}
BOOL ZeichenDC::SetWindowExtEx(int cx, int cy, SIZE* alt) {
    return ::SetWindowExtEx(m_hDC, cx, cy, alt);
}
BOOL ZeichenDC::SetWindowExtEx(KvSize sz, SIZE* alt) {
    return SetWindowExtEx(sz.cx, sz.cy, alt);
}

KvPoint ZeichenDC::GetViewportOrgEx() const {
    // Zeroed first, so a failed query yields (0, 0) instead of random values; the getters below do
    // the same.
    POINT pt{};
    ::GetViewportOrgEx(m_hAttributDC, &pt);
    return KvPoint(pt);
}
KvPoint ZeichenDC::GetWindowOrgEx() const {
    POINT pt{};
    ::GetWindowOrgEx(m_hAttributDC, &pt);
    return KvPoint(pt);
}
KvSize ZeichenDC::GetViewportExtEx() const {
    SIZE sz{};
    ::GetViewportExtEx(m_hAttributDC, &sz);
    return KvSize(sz);
}
KvSize ZeichenDC::GetWindowExtEx() const {
    SIZE sz{};
    ::GetWindowExtEx(m_hAttributDC, &sz);
    return KvSize(sz);
}
// Returns the origin from before the move: shifting (10, 10) by (5, 0) gives back (10, 10), while
// the DC now has (15, 10).
KvPoint ZeichenDC::OffsetViewportOrgEx(int dx, int dy) {
    POINT alt{};
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &alt);
    return KvPoint(alt);
}
KvPoint ZeichenDC::OffsetWindowOrgEx(int dx, int dy) {
    POINT alt{};
    ::OffsetWindowOrgEx(m_hDC, dx, dy, &alt);
    return KvPoint(alt);
}
// Each extent is multiplied by its numerator and divided by its denominator: 100 with 3 and 2
// becomes 150. The old extent is returned. GDI accepts the change only in the mapping modes with
// free extents, and the denominators must not be 0.
KvSize ZeichenDC::ScaleViewportExtEx(int xZaehler, int xNenner, int yZaehler, int yNenner) {
    SIZE alt{};
    ::ScaleViewportExtEx(m_hDC, xZaehler, xNenner, yZaehler, yNenner, &alt);
    return KvSize(alt);
}
KvSize ZeichenDC::ScaleWindowExtEx(int xZaehler, int xNenner, int yZaehler, int yNenner) {
    SIZE alt{};
    ::ScaleWindowExtEx(m_hDC, xZaehler, xNenner, yZaehler, yNenner, &alt);
    return KvSize(alt);
}
// Converts with the mapping of the output DC, the one the coordinate setters change.
BOOL ZeichenDC::DPtoLP(POINT* punkte, int anzahl) const {
    return ::DPtoLP(m_hDC, punkte, anzahl);
}
BOOL ZeichenDC::LPtoDP(POINT* punkte, int anzahl) const {
    return ::LPtoDP(m_hDC, punkte, anzahl);
}
// A RECT has the memory layout of two points, top left and bottom right. The result is not put in
// order: where the mapping's y axis points up, as in MM_LOMETRIC, bottom ends up smaller than top.
BOOL ZeichenDC::DPtoLP(RECT* rc) const {
    return ::DPtoLP(m_hDC, reinterpret_cast<POINT*>(rc), 2);
}
BOOL ZeichenDC::LPtoDP(RECT* rc) const {
    return ::LPtoDP(m_hDC, reinterpret_cast<POINT*>(rc), 2);
}
BOOL ZeichenDC::SetWorldTransform(const XFORM* xf) {
    return ::SetWorldTransform(m_hDC, xf);
}
BOOL ZeichenDC::ModifyWorldTransform(const XFORM* xf, DWORD modus) {
    return ::ModifyWorldTransform(m_hDC, xf, modus);
}
BOOL ZeichenDC::GetWorldTransform(XFORM* xf) const {
    return ::GetWorldTransform(m_hDC, xf);
}
// Pure matrix arithmetic without a DC: the result applies a first and then b, so swapping them
// generally changes the outcome.
BOOL ZeichenDC::CombineTransform(XFORM* ergebnis, const XFORM* a, const XFORM* b) {
    return ::CombineTransform(ergebnis, a, b);
}
