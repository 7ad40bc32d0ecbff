// Hilfen für Zeichentests: eine Leinwand (Speicher-DC mit einer 32-Bit-DIB, deren Pixel man direkt
// liest), reine Farben zum Ablesen, einfarbige Bitmaps und GDI+ für die Dauer eines Tests.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

namespace kvtest {

// Reine Farben: auf jeder Leinwand eindeutig abzulesen. Mit `using namespace kvtest::farben;`.
namespace farben {
inline constexpr COLORREF Weiss = RGB(255, 255, 255);
inline constexpr COLORREF Rot = RGB(255, 0, 0);
inline constexpr COLORREF Blau = RGB(0, 0, 255);
inline constexpr COLORREF Gruen = RGB(0, 255, 0);
} // namespace farben

class Leinwand {
public:
    Leinwand(int breite, int hoehe, COLORREF grund = farben::Weiss) : m_Breite(breite), m_Hoehe(hoehe) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = breite;
        bi.bmiHeader.biHeight = -hoehe; // oben beginnend
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        m_Dc = CreateCompatibleDC(nullptr);
        m_Bitmap =
            CreateDIBSection(m_Dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_Pixel), nullptr, 0);
        m_Alt = SelectObject(m_Dc, m_Bitmap);
        Fuelle(grund);
    }
    ~Leinwand() {
        SelectObject(m_Dc, m_Alt);
        DeleteObject(m_Bitmap);
        DeleteDC(m_Dc);
    }
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    HDC Dc() const { return m_Dc; }
    HBITMAP Bitmap() const { return m_Bitmap; }
    int Breite() const { return m_Breite; }
    int Hoehe() const { return m_Hoehe; }

    void Fuelle(COLORREF farbe) {
        GdiFlush();
        for (int i = 0; i < m_Breite * m_Hoehe; ++i)
            m_Pixel[i] = (GetRValue(farbe) << 16) | (GetGValue(farbe) << 8) | GetBValue(farbe);
    }
    // Farbe als COLORREF; außerhalb CLR_INVALID.
    COLORREF Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_Breite || y >= m_Hoehe) return CLR_INVALID;
        GdiFlush();
        uint32_t p = m_Pixel[y * m_Breite + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Anzahl der Pixel im Rechteck (l, t, r, b), die nicht die Farbe haben.
    int ZaehleAndere(int l, int t, int r, int b, COLORREF farbe) const {
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                if (Pixel(x, y) != farbe) ++n;
        return n;
    }

private:
    int m_Breite;
    int m_Hoehe;
    HDC m_Dc = nullptr;
    HBITMAP m_Bitmap = nullptr;
    HGDIOBJ m_Alt = nullptr;
    uint32_t* m_Pixel = nullptr;
};

// Lebt das GDI-Objekt (oder der DC) noch?
inline bool Lebt(HGDIOBJ h) {
    return h && GetObjectType(h) != 0;
}

// Eine einfarbige Bitmap im Format des Bildschirms, etwa als Bild für eine Bilderliste; der Aufrufer
// gibt sie mit DeleteObject frei.
inline HBITMAP Farbbild(COLORREF farbe, int breite, int hoehe) {
    HDC schirm = ::GetDC(nullptr);
    HBITMAP bild = ::CreateCompatibleBitmap(schirm, breite, hoehe);
    HDC dc = ::CreateCompatibleDC(schirm);
    ::ReleaseDC(nullptr, schirm);
    HGDIOBJ alt = ::SelectObject(dc, bild);
    HBRUSH pinsel = ::CreateSolidBrush(farbe);
    RECT r{0, 0, breite, hoehe};
    ::FillRect(dc, &r, pinsel);
    ::DeleteObject(pinsel);
    ::SelectObject(dc, alt);
    ::DeleteDC(dc);
    return bild;
}

// GDI+ läuft, solange das Objekt lebt.
class GdiPlus {
public:
    GdiPlus() {
        Gdiplus::GdiplusStartupInput ein;
        m_Ok = Gdiplus::GdiplusStartup(&m_Token, &ein, nullptr) == Gdiplus::Ok;
    }
    ~GdiPlus() {
        if (m_Ok) Gdiplus::GdiplusShutdown(m_Token);
    }
    GdiPlus(const GdiPlus&) = delete;
    GdiPlus& operator=(const GdiPlus&) = delete;
    bool Ok() const { return m_Ok; }

private:
    ULONG_PTR m_Token = 0;
    bool m_Ok = false;
};

// Anzahl der Bildpunkte, die nicht hell geblieben sind (Rotanteil unter der Hälfte).
inline int DunklePunkte(Gdiplus::Bitmap& bild) {
    int n = 0;
    for (UINT y = 0; y < bild.GetHeight(); ++y)
        for (UINT x = 0; x < bild.GetWidth(); ++x) {
            Gdiplus::Color c;
            bild.GetPixel(x, y, &c);
            if (c.GetR() < 128) ++n;
        }
    return n;
}

} // namespace kvtest
