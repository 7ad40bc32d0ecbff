/*
 * Caches the installed fonts in the global gD and adds small helpers for face names, rounded
 * frames and image opacity. A lookup first runs the loader, which lets GDI call the callback for
 * each font; the callback filters by character set, appends to gD.SystemFonts and counts in
 * gD.nSystemFonts. Both lookups return pointers into that array, so callers must not free them.
 * The GDI+ helpers keep no state of their own, but GDI+ must be running when they are called.
 */
#include "gantrel/base/KvXSI.h"

#include "gantrel/base/GlobalData.h"

#include <cstring>
#include <cwchar>

KvXSI::KvXSI() : m_FontTyp(0) {
    std::memset(&m_LogFont, 0, sizeof(m_LogFont));
    std::memset(&m_TextMetric, 0, sizeof(m_TextMetric));
}

KvXSI::KvXSI(const KvXSI& quelle)
    : m_LogFont(quelle.m_LogFont), m_TextMetric(quelle.m_TextMetric), m_Name(quelle.m_Name),
      m_FontTyp(quelle.m_FontTyp) {}

KvXSI& KvXSI::operator=(const KvXSI& quelle) {
    if (this == &quelle) return *this;
    m_LogFont = quelle.m_LogFont;
    m_TextMetric = quelle.m_TextMetric;
    m_Name = quelle.m_Name;
    m_FontTyp = quelle.m_FontTyp;
    return *this;
}

namespace {

// Returning 1 keeps the enumeration going, even for a skipped font; 0 would end it. GDI reports a
// family once per character set it supports, so keeping just symbol, OEM and ANSI holds down the
// repeats, though a family can still be listed more than once.
int CALLBACK NimmSchrift(const LOGFONTW* lf, const TEXTMETRICW* tm, DWORD typ, LPARAM /*daten*/) {
    switch (lf->lfCharSet) {
    case SYMBOL_CHARSET:
    case OEM_CHARSET:
        break;
    case ANSI_CHARSET:
        // Die senkrechten Varianten ostasiatischer Schriften beginnen mit '@'.
        if (lf->lfFaceName[0] == L'@') return 1;
        break;
    default:
        return 1;
    }
    KvXSI si;
    si.m_LogFont = *lf;
    // Die Aufzählung liefert NEWTEXTMETRICEX; nur der TEXTMETRIC-Anfang zählt.
    std::memcpy(&si.m_TextMetric, tm, sizeof(TEXTMETRICW));
    si.m_Name = lf->lfFaceName;
    si.m_FontTyp = typ;
    gD.SystemFonts.AddElement(si);
    ++gD.nSystemFonts;
    return 1;
}

} // namespace

long long KvXLadeSystemFonts() {
    // A filled list is reused, which also keeps entries from being appended twice. If a run found
    // nothing or got no DC, the next call tries again.
    if (gD.SystemFonts.GetAnzahlElemente() > 0) return gD.nSystemFonts;
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (!dc) return gD.nSystemFonts;
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    gD.nSystemFonts = 0;
    ::EnumFontFamiliesExW(dc, &lf, NimmSchrift, 0, 0);
    ::DeleteDC(dc);
    return gD.nSystemFonts;
}

// Does not load anything: the count is meaningful once KvXLadeSystemFonts or a lookup has run.
long long KvXGetAnzahlSystemFonts() {
    return gD.nSystemFonts;
}

// Linear search with an exact, case-sensitive comparison, so "arial" does not find "Arial". If a
// family is listed more than once, the first entry wins.
KvXSI* KvXGetSystemFontInfo(const wchar_t* name) {
    KvXLadeSystemFonts();
    if (!name) return nullptr;
    const long long anzahl = gD.SystemFonts.GetAnzahlElemente();
    for (long long i = 0; i < anzahl; ++i) {
        KvXSI& si = gD.SystemFonts[i];
        if (std::wcscmp(si.m_LogFont.lfFaceName, name) == 0) return &si;
    }
    return nullptr;
}

KvXSI* KvXGetSystemFontInfo(long long index) {
    KvXLadeSystemFonts();
    const long long anzahl = gD.SystemFonts.GetAnzahlElemente();
    if (anzahl == 0) return nullptr;
    if (index >= anzahl) return nullptr;
    // Ein negativer Index ist ein Programmierfehler: das Array beendet das Programm.
    return &gD.SystemFonts[index];
}

void KvXSetFaceName(LOGFONTW* lf, const wchar_t* name) {
    if (!lf || !name) return;
    KvXSetFaceName(lf->lfFaceName, name);
}

void KvXSetFaceName(wchar_t* puffer, const wchar_t* name) {
    if (!puffer || !name) return;
    const size_t laenge = std::wcslen(name);
    // LF_FACESIZE is 32 including the terminator, so up to 31 characters fit. A longer name leaves
    // the buffer as it was instead of cutting it to a name that fits no font.
    if (laenge >= LF_FACESIZE) return;
    std::wmemcpy(puffer, name, laenge + 1);
}

// Draws the outline clockwise from the top left. With x = 0, w = 100 and radius 10, the top line
// runs from 9 to 91 and the next arc sits in a 20 wide box at x = 80, starting at 270 degrees
// (top) and sweeping 90 to the right side. Angles count clockwise from the x axis.
int KvXDrawRoundRectangle(Gdiplus::Graphics* g, Gdiplus::RectF& rc, float radius, Gdiplus::Pen* stift) {
    Gdiplus::GraphicsPath pfad(Gdiplus::FillModeAlternate);
    if (!g || !stift) return 0;
    const float x = rc.X, y = rc.Y, w = rc.Width, h = rc.Height, r = radius, d = 2 * radius;
    // Die Geraden reichen je eine Einheit in die Ecken, damit die Figur keine Lücken hat.
    pfad.AddLine(x + r - 1, y, x + w - r + 1, y);
    pfad.AddArc(x + w - d, y, d, d, 270, 90);
    pfad.AddLine(x + w, y + r - 1, x + w, y + h - r + 1);
    pfad.AddArc(x + w - d, y + h - d, d, d, 0, 90);
    pfad.AddLine(x + w - r + 1, y + h, x + r - 1, y + h);
    pfad.AddArc(x, y + h - d, d, d, 90, 90);
    pfad.AddLine(x, y + h - r + 1, x, y + r - 1);
    pfad.AddArc(x, y, d, d, 180, 90);
    g->DrawPath(stift, &pfad);
    return 1;
}

// Scales the existing alpha instead of replacing it: with 0.5, a pixel of alpha 200 is drawn with
// 100. The bitmap itself is not touched.
void KvXMakeBitmapTransparent(Gdiplus::ImageAttributes& attribute, Gdiplus::ColorAdjustType typ,
                              float alpha) {
    Gdiplus::ColorMatrix matrix = {
        {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, alpha, 0}, {0, 0, 0, 0, 1}}};
    attribute.SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault, typ);
}

// Sets the same alpha in each pixel, so earlier differences in opacity are lost. Colours are not
// premultiplied, so they stay unchanged.
void KvXMakeBitmapTransparent(Gdiplus::Bitmap* bitmap, unsigned char alpha) {
    if (!bitmap) return;
    const UINT hoehe = bitmap->GetHeight();
    const UINT breite = bitmap->GetWidth();
    Gdiplus::Rect rc(0, 0, static_cast<INT>(breite), static_cast<INT>(hoehe));
    Gdiplus::BitmapData daten{};
    // Auch lesend sperren: sonst sind die Farbbytes im Puffer undefiniert und würden zurückgeschrieben.
    if (bitmap->LockBits(&rc, Gdiplus::ImageLockModeWrite | Gdiplus::ImageLockModeRead, PixelFormat32bppARGB,
                         &daten) != Gdiplus::Ok)
        return;
    auto* zeilen = static_cast<unsigned char*>(daten.Scan0);
    for (UINT y = 0; y < hoehe; ++y) {
        // Stride can be negative for bottom-up bitmaps, hence the signed offset. Pixels lie as B,
        // G, R, A, which puts alpha at byte 3.
        unsigned char* zeile = zeilen + static_cast<ptrdiff_t>(y) * daten.Stride;
        for (UINT x = 0; x < breite; ++x)
            zeile[x * 4 + 3] = alpha;
    }
    bitmap->UnlockBits(&daten);
}

std::unique_ptr<Gdiplus::Font> KvXGdipFont(const wchar_t* name, float groesse, INT stil,
                                           Gdiplus::Unit einheit) {
    if (name) {
        std::unique_ptr<Gdiplus::Font> font(new Gdiplus::Font(name, groesse, stil, einheit));
        // A Font object exists even when its construction failed, so the status decides; a failed
        // one is freed here and the replacement is built below.
        if (font->GetLastStatus() == Gdiplus::Ok && font->IsAvailable()) return font;
    }
    // Nicht über FontFamily::GenericSansSerif(): die zwischengespeicherte Familie überlebt ein
    // GdiplusShutdown nicht.
    Gdiplus::GpFontFamily* familie = nullptr;
    wchar_t ersatz[LF_FACESIZE] = {};
    if (Gdiplus::DllExports::GdipGetGenericFontFamilySansSerif(&familie) != Gdiplus::Ok || !familie)
        return std::unique_ptr<Gdiplus::Font>(new Gdiplus::Font(L"Tahoma", groesse, stil, einheit));
    Gdiplus::DllExports::GdipGetFamilyName(familie, ersatz, LANG_NEUTRAL);
    Gdiplus::DllExports::GdipDeleteFontFamily(familie);
    return std::unique_ptr<Gdiplus::Font>(new Gdiplus::Font(ersatz, groesse, stil, einheit));
}
