#include "gantrel/window/KvImageListPuffer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Woran ein Puffer sieht, dass seine Liste noch dieselbe ist, auch wenn ein freigegebenes Handle
// wiederkehrt: Bitmaps, Anzahl, Größe und Hintergrundfarbe (sie scheint bei ILD_NORMAL durch die Maske).
struct Kennung {
    HBITMAP bild = nullptr;
    HBITMAP maske = nullptr;
    int anzahl = 0, cx = 0, cy = 0;
    COLORREF grund = CLR_NONE;
    bool operator==(const Kennung&) const = default;
};

bool HoleKennung(HIMAGELIST liste, Kennung& k) {
    k.anzahl = ImageList_GetImageCount(liste);
    if (k.anzahl <= 0 || !ImageList_GetIconSize(liste, &k.cx, &k.cy) || k.cx <= 0 || k.cy <= 0) return false;
    IMAGEINFO info{};
    if (!ImageList_GetImageInfo(liste, 0, &info)) return false;
    k.bild = info.hbmImage;
    k.maske = info.hbmMask;
    k.grund = ImageList_GetBkColor(liste);
    return true;
}

BITMAPINFO Dib32(int breite, int hoehe) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = breite;
    bi.bmiHeader.biHeight = -hoehe; // von oben nach unten
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

// Eine Liste in einer Zeichenart: alle Bilder untereinander, jedes erst gemischt, wenn es gebraucht wird.
struct Puffer {
    HIMAGELIST liste = nullptr;
    Kennung kennung;
    COLORREF grund = CLR_DEFAULT, vorn = CLR_DEFAULT;
    UINT stil = 0;
    HDC dc = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ alt = nullptr;
    unsigned char* bits = nullptr;
    std::vector<bool> gemischt;

    Puffer() = default;
    Puffer(const Puffer&) = delete;
    Puffer& operator=(const Puffer&) = delete;
    ~Puffer() {
        if (dc) {
            ::SelectObject(dc, alt);
            ::DeleteDC(dc);
        }
        if (dib) ::DeleteObject(dib);
    }

    bool Lege(HDC ziel) {
        dc = ::CreateCompatibleDC(ziel);
        const BITMAPINFO bi = Dib32(kennung.cx, kennung.cy * kennung.anzahl);
        void* b = nullptr;
        dib = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &b, nullptr, 0);
        if (!dc || !dib || !b) return false;
        bits = static_cast<unsigned char*>(b);
        alt = ::SelectObject(dc, dib);
        gemischt.assign(static_cast<size_t>(kennung.anzahl), false);
        return alt != nullptr;
    }

    // Zeichnet das Bild wie die Liste selbst einmal über Schwarz und einmal über Weiß: der Unterschied ist,
    // was vom Grund durchscheint, das Bild über Schwarz die vormultiplizierte Farbe. So gilt es für Masken,
    // Alpha und Hintergrundfarbe der Liste gleich.
    bool Mische(int index) {
        const int cx = kennung.cx, cy = kennung.cy;
        const BITMAPINFO bi = Dib32(cx, cy);
        void* s = nullptr;
        void* w = nullptr;
        HBITMAP schwarz = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &s, nullptr, 0);
        HBITMAP weiss = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &w, nullptr, 0);
        HDC hilfe = ::CreateCompatibleDC(dc);
        bool ok = schwarz && weiss && hilfe && s && w;
        const size_t groesse = static_cast<size_t>(cx) * cy * 4;
        if (ok) {
            std::memset(s, 0, groesse);
            std::memset(w, 0xFF, groesse);
            // DrawIndirect statt DrawEx (dasselbe): die Mitschrift der Tests zählt nur, was in die Ansicht geht.
            IMAGELISTDRAWPARAMS zeichne{};
            zeichne.cbSize = sizeof zeichne;
            zeichne.himl = liste;
            zeichne.i = index;
            zeichne.hdcDst = hilfe;
            zeichne.cx = cx;
            zeichne.cy = cy;
            zeichne.rgbBk = grund;
            zeichne.rgbFg = vorn;
            zeichne.fStyle = stil;
            HGDIOBJ vorher = ::SelectObject(hilfe, schwarz);
            ok = ImageList_DrawIndirect(&zeichne);
            ::SelectObject(hilfe, weiss);
            ok = ok && ImageList_DrawIndirect(&zeichne);
            ::SelectObject(hilfe, vorher);
            ::GdiFlush();
        }
        if (ok) {
            const unsigned char* sb = static_cast<const unsigned char*>(s);
            const unsigned char* wb = static_cast<const unsigned char*>(w);
            unsigned char* ziel = bits + static_cast<size_t>(index) * groesse;
            for (size_t i = 0; i < groesse; i += 4) {
                int durch = 0;
                for (int k = 0; k < 3; ++k) durch += std::clamp(wb[i + k] - sb[i + k], 0, 255);
                const int alpha = 255 - (durch + 1) / 3;
                for (int k = 0; k < 3; ++k) ziel[i + k] = static_cast<unsigned char>(std::min<int>(sb[i + k], alpha));
                ziel[i + 3] = static_cast<unsigned char>(alpha);
            }
        }
        if (hilfe) ::DeleteDC(hilfe);
        if (schwarz) ::DeleteObject(schwarz);
        if (weiss) ::DeleteObject(weiss);
        return ok;
    }
};

// Rekursiv: die Mitschrift der Tests fragt WasZeigt aus dem GdiAlphaBlend von Zeichne heraus.
std::recursive_mutex g_Sperre;
std::vector<std::unique_ptr<Puffer>> g_Puffer;

Puffer* Finde(HIMAGELIST liste, COLORREF grund, COLORREF vorn, UINT stil) {
    for (auto& p : g_Puffer)
        if (p->liste == liste && p->grund == grund && p->vorn == vorn && p->stil == stil) return p.get();
    return nullptr;
}

void Entferne(HIMAGELIST liste) {
    std::erase_if(g_Puffer, [liste](const std::unique_ptr<Puffer>& p) { return p->liste == liste; });
}

} // namespace

bool KvImageListPuffer::Zeichne(HIMAGELIST liste, int index, HDC dc, int x, int y, int dx, int dy, COLORREF grund,
                                COLORREF vorn, UINT stil) {
    // Nur in Speicher-DCs (dorthin zeichnen die Ansichten ihr Bild); Drucker und Metadateien bekommen die
    // Liste selbst.
    if (!liste || index < 0 || (stil & ~ILD_TRANSPARENT) != 0 || ::GetObjectType(dc) != OBJ_MEMDC) return false;
    // Die Farbtiefe aus der Bitmap im DC: GetDeviceCaps fragte unter Wine jedes Mal die Anzeige ab.
    BITMAP ziel{};
    if (!::GetObjectW(::GetCurrentObject(dc, OBJ_BITMAP), sizeof ziel, &ziel) || ziel.bmBitsPixel < 16) return false;
    std::lock_guard<std::recursive_mutex> halt(g_Sperre);
    Kennung kennung;
    if (!HoleKennung(liste, kennung) || index >= kennung.anzahl) return false;
    if ((dx && dx != kennung.cx) || (dy && dy != kennung.cy)) return false;
    Puffer* p = Finde(liste, grund, vorn, stil);
    if (p && !(p->kennung == kennung)) {
        Entferne(liste);
        p = nullptr;
    }
    if (!p) {
        auto neu = std::make_unique<Puffer>();
        neu->liste = liste;
        neu->kennung = kennung;
        neu->grund = grund;
        neu->vorn = vorn;
        neu->stil = stil;
        if (!neu->Lege(dc)) return false;
        p = neu.get();
        g_Puffer.push_back(std::move(neu));
    }
    if (!p->gemischt[static_cast<size_t>(index)]) {
        if (!p->Mische(index)) return false;
        p->gemischt[static_cast<size_t>(index)] = true;
    }
    const BLENDFUNCTION mischung{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return ::GdiAlphaBlend(dc, x, y, kennung.cx, kennung.cy, p->dc, 0, index * kennung.cy, kennung.cx, kennung.cy,
                           mischung) != FALSE;
}

void KvImageListPuffer::Vergiss(HIMAGELIST liste) {
    if (!liste) return;
    std::lock_guard<std::recursive_mutex> halt(g_Sperre);
    Entferne(liste);
}

bool KvImageListPuffer::WasZeigt(HDC quelle, int qy, HIMAGELIST& liste, int& index) {
    std::lock_guard<std::recursive_mutex> halt(g_Sperre);
    for (const auto& p : g_Puffer) {
        if (p->dc != quelle) continue;
        liste = p->liste;
        index = qy / p->kennung.cy;
        return true;
    }
    return false;
}
