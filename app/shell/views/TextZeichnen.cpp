#include "app/shell/views/TextZeichnen.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/ZeichenDC.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

namespace textbild {

namespace {

// GDI-Schriften zu den LOGFONTs der GDI+-Schriften, zuletzt gebrauchte hinten. Ansichten wechseln zwischen
// wenigen Schriften; mehr als diese Zahl bleiben nicht liegen.
constexpr size_t MaxSchriften = 32;

class GdiSchriften {
public:
    // dc: der DC, in dem eine Schrift dieses Vorrats ausgewählt bleiben kann; eine verdrängte geht dort
    // vorher hinaus.
    HFONT Hole(const LOGFONTW& lf, HDC dc) {
        for (size_t i = 0; i < m_Eintraege.size(); ++i)
            if (std::memcmp(&m_Eintraege[i].lf, &lf, sizeof(lf)) == 0) return m_Eintraege[i].schrift;
        KvFontHalter neu(::CreateFontIndirectW(&lf));
        if (neu.IstLeer()) return nullptr;
        if (m_Eintraege.size() >= MaxSchriften) {
            if (::GetCurrentObject(dc, OBJ_FONT) == m_Eintraege.front().schrift.Get())
                ::SelectObject(dc, ::GetStockObject(SYSTEM_FONT));
            m_Eintraege.erase(m_Eintraege.begin());
        }
        m_Eintraege.push_back({lf, std::move(neu)});
        return m_Eintraege.back().schrift;
    }

private:
    struct Eintrag {
        LOGFONTW lf;
        KvFontHalter schrift;
    };
    std::vector<Eintrag> m_Eintraege;
};

BYTE Qualitaet(Gdiplus::TextRenderingHint hinweis) {
    switch (hinweis) {
    case Gdiplus::TextRenderingHintAntiAlias:
    case Gdiplus::TextRenderingHintAntiAliasGridFit:
        return ANTIALIASED_QUALITY;
    case Gdiplus::TextRenderingHintClearTypeGridFit:
        return CLEARTYPE_QUALITY;
    case Gdiplus::TextRenderingHintSingleBitPerPixel:
    case Gdiplus::TextRenderingHintSingleBitPerPixelGridFit:
        return NONANTIALIASED_QUALITY;
    default:
        return DEFAULT_QUALITY;
    }
}

// Anfang und Ende einer Achse: der Rahmen ohne den Rand, den GDI+ lässt; ohne Ausdehnung (0) ein Punkt, an
// dem der Text je nach Ausrichtung beginnt, um den er steht oder an dem er endet.
void Achse(float anfang, float laenge, Gdiplus::StringAlignment ausrichtung, float rand, LONG& von, LONG& bis) {
    constexpr float Weit = 100000.0f;
    float a = anfang + rand, b = anfang + laenge - rand;
    if (laenge <= 0) {
        a = ausrichtung == Gdiplus::StringAlignmentNear ? anfang + rand
            : ausrichtung == Gdiplus::StringAlignmentCenter ? anfang - Weit : anfang - 2 * Weit;
        b = a + 2 * Weit;
        if (ausrichtung == Gdiplus::StringAlignmentFar) b = anfang - rand;
    }
    von = std::lround(a);
    bis = std::lround(b);
}

UINT Waagrecht(Gdiplus::StringAlignment a) {
    return a == Gdiplus::StringAlignmentCenter ? DT_CENTER : a == Gdiplus::StringAlignmentFar ? DT_RIGHT : DT_LEFT;
}
UINT Senkrecht(Gdiplus::StringAlignment a) {
    return a == Gdiplus::StringAlignmentCenter ? DT_VCENTER : a == Gdiplus::StringAlignmentFar ? DT_BOTTOM : DT_TOP;
}

// Was GDI von einem Text wissen muss, den es wie GDI+ schreiben soll.
struct GdiText {
    Gdiplus::Color Farbe;
    Gdiplus::REAL Welt[6] = {};
    LOGFONTW Schrift{};
    INT Merkmale = 0;

    bool Umgeformt() const { return Welt[0] != 1 || Welt[3] != 1 || Welt[4] != 0 || Welt[5] != 0; }
};

// Nur was GDI genauso kann: deckende Vollfarbe, eine Zeile ohne Steuerzeichen, Pixel ohne Maßstab, kein
// Format außer NoWrap und NoClip, eine Welt ohne Drehung und Spiegelung.
bool AlsGdiText(Gdiplus::Graphics& g, const wchar_t* text, int laenge, const Gdiplus::Font& schrift,
                const Gdiplus::StringFormat& format, const Gdiplus::Brush& pinsel, GdiText& t) {
    if (pinsel.GetType() != Gdiplus::BrushTypeSolidColor) return false;
    if (static_cast<const Gdiplus::SolidBrush&>(pinsel).GetColor(&t.Farbe) != Gdiplus::Ok || t.Farbe.GetA() != 255)
        return false;
    for (int i = 0; i < laenge; ++i)
        if (text[i] == L'\n' || text[i] == L'\r' || text[i] == L'\t') return false;
    const Gdiplus::Unit einheit = g.GetPageUnit();
    if ((einheit != Gdiplus::UnitPixel && einheit != Gdiplus::UnitDisplay) || g.GetPageScale() != 1.0f) return false;
    t.Merkmale = format.GetFormatFlags();
    if (t.Merkmale & ~(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip)) return false;
    Gdiplus::Matrix welt;
    if (g.GetTransform(&welt) != Gdiplus::Ok || welt.GetElements(t.Welt) != Gdiplus::Ok) return false;
    if (t.Welt[1] != 0 || t.Welt[2] != 0 || t.Welt[0] <= 0 || t.Welt[3] <= 0) return false;
    if (schrift.GetLogFontW(&g, &t.Schrift) != Gdiplus::Ok) return false;
    t.Schrift.lfQuality = Qualitaet(g.GetTextRenderingHint());
    return true;
}

// Der DC gehört GDI+ und der Ansicht: was hier gesetzt wird, geht am Ende zurück, nur die Schrift nicht.
// Unter Wine kostet jedes Auswählen einer Schrift ein Vielfaches des Schreibens; bleibt sie ausgewählt,
// schreibt der nächste Text derselben Schrift ohne Wechsel (eine aus dem Vorrat verdrängte wird vorher
// abgewählt, siehe GdiSchriften::Hole).
class GdiZustand {
public:
    GdiZustand(HDC dc, HRGN region, const GdiText& t, HFONT schrift) : m_Dc(dc), m_Region(region) {
        if (m_Region) {
            m_AlterAusschnitt.Besitze(::CreateRectRgn(0, 0, 0, 0));
            m_HatteAusschnitt = !m_AlterAusschnitt.IstLeer() && ::GetClipRgn(dc, m_AlterAusschnitt) == 1;
            ::ExtSelectClipRgn(dc, m_Region, RGN_AND);
        }
        m_Umgeformt = t.Umgeformt();
        if (m_Umgeformt) {
            m_AlterModus = ::SetGraphicsMode(dc, GM_ADVANCED);
            ::GetWorldTransform(dc, &m_AlteForm);
            const XFORM xf{t.Welt[0], t.Welt[1], t.Welt[2], t.Welt[3], t.Welt[4], t.Welt[5]};
            ::ModifyWorldTransform(dc, &xf, MWT_LEFTMULTIPLY);
        }
        if (::GetCurrentObject(dc, OBJ_FONT) != schrift) ::SelectObject(dc, schrift);
        m_AlteFarbe = ::SetTextColor(dc, RGB(t.Farbe.GetR(), t.Farbe.GetG(), t.Farbe.GetB()));
        m_AlterHintergrund = ::SetBkMode(dc, TRANSPARENT);
        m_AlteAusrichtung = ::SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    }
    ~GdiZustand() {
        ::SetTextAlign(m_Dc, m_AlteAusrichtung);
        ::SetBkMode(m_Dc, m_AlterHintergrund);
        ::SetTextColor(m_Dc, m_AlteFarbe);
        if (m_Umgeformt) {
            ::SetWorldTransform(m_Dc, &m_AlteForm);
            if (m_AlterModus) ::SetGraphicsMode(m_Dc, m_AlterModus);
        }
        if (m_Region) ::SelectClipRgn(m_Dc, m_HatteAusschnitt ? m_AlterAusschnitt.Get() : nullptr);
    }
    GdiZustand(const GdiZustand&) = delete;
    GdiZustand& operator=(const GdiZustand&) = delete;

private:
    HDC m_Dc;
    HRGN m_Region;
    KvRegionHalter m_AlterAusschnitt;
    bool m_HatteAusschnitt = false;
    bool m_Umgeformt = false;
    XFORM m_AlteForm{};
    int m_AlterModus = 0;
    COLORREF m_AlteFarbe = 0;
    int m_AlterHintergrund = 0;
    UINT m_AlteAusrichtung = 0;
};

// Schreibt den Text in den Rahmen, wie GDI+ ihn ausrichtet.
void SchreibeMitGdi(HDC dc, const wchar_t* text, int laenge, const GdiText& t, const Gdiplus::RectF& r,
                    const Gdiplus::StringFormat& format) {
    // GDI+ lässt vorn und hinten je ein Sechstel der Schrifthöhe frei.
    const float rand = static_cast<float>(std::abs(t.Schrift.lfHeight)) / 6.0f;
    const Gdiplus::StringAlignment waagrecht = format.GetAlignment(), senkrecht = format.GetLineAlignment();
    RECT rahmen{};
    Achse(r.X, r.Width, waagrecht, rand, rahmen.left, rahmen.right);
    Achse(r.Y, r.Height, senkrecht, 0, rahmen.top, rahmen.bottom);
    UINT art = DT_NOPREFIX | Waagrecht(waagrecht);
    if ((t.Merkmale & Gdiplus::StringFormatFlagsNoClip) || r.Width <= 0 || r.Height <= 0) art |= DT_NOCLIP;
    if ((t.Merkmale & Gdiplus::StringFormatFlagsNoWrap) || r.Width <= 0) {
        art |= DT_SINGLELINE | Senkrecht(senkrecht);
    } else {
        art |= DT_WORDBREAK;
        if (senkrecht != Gdiplus::StringAlignmentNear) {
            RECT mass = rahmen;
            const int hoehe = ::DrawTextW(dc, text, laenge, &mass, art | DT_CALCRECT);
            const LONG frei = rahmen.bottom - rahmen.top - hoehe;
            rahmen.top += senkrecht == Gdiplus::StringAlignmentCenter ? frei / 2 : frei;
        }
    }
    ::DrawTextW(dc, text, laenge, &rahmen, art);
}

bool MitGdi(Gdiplus::Graphics& g, const wchar_t* text, int laenge, const Gdiplus::Font& schrift,
            const Gdiplus::RectF& r, const Gdiplus::StringFormat& format, const Gdiplus::Brush& pinsel) {
    GdiText t;
    if (!AlsGdiText(g, text, laenge, schrift, format, pinsel, t)) return false;
    // Der Ausschnitt von GDI+ (etwa der ausgesparte Kopf eines Baums) gilt auch für GDI, in Gerätepunkten.
    Gdiplus::Region ausschnitt;
    KvRegionHalter region;
    if (g.GetClip(&ausschnitt) == Gdiplus::Ok && !ausschnitt.IsInfinite(&g)) {
        region.Besitze(ausschnitt.GetHRGN(&g));
        if (region.IstLeer()) return false;
    }
    // Nur auf den Bildschirm und in Speicherbilder: auf einer Druckseite misst GDI+ anders, und die
    // Druckausgabe soll ihre Texte behalten, wie GDI+ sie schreibt.
    HDC dc = g.GetHDC();
    if (dc && ::GetDeviceCaps(dc, TECHNOLOGY) != DT_RASDISPLAY) {
        g.ReleaseHDC(dc);
        dc = nullptr;
    }
    static GdiSchriften schriften;
    HFONT gdiSchrift = dc ? schriften.Hole(t.Schrift, dc) : nullptr;
    if (!gdiSchrift) {
        if (dc) g.ReleaseHDC(dc);
        return false;
    }
    {
        GdiZustand zustand(dc, region.IstLeer() ? nullptr : region.Get(), t, gdiSchrift);
        SchreibeMitGdi(dc, text, laenge, t, r, format);
    }
    g.ReleaseHDC(dc);
    return true;
}

} // namespace

void Zeichne(Gdiplus::Graphics& g, const wchar_t* text, int laenge, const Gdiplus::Font* schrift,
             const Gdiplus::RectF& r, const Gdiplus::StringFormat& format, const Gdiplus::Brush* pinsel) {
    if (!text || !schrift || !pinsel) return;
    if (laenge < 0) laenge = static_cast<int>(std::wcslen(text));
    if (laenge == 0) return;
    if (ZeichenDC::IstMitlesen() || !MitGdi(g, text, laenge, *schrift, r, format, *pinsel))
        g.DrawString(text, laenge, schrift, r, &format, pinsel);
}

} // namespace textbild
