// Zeichen-DCs, die wissen, woher ihr DC kommt: PaintDC klammert BeginPaint/EndPaint, ClientDC und
// WindowDC holen den DC eines Fensters und geben ihn zurück, MemZeichenDC puffert doppelt. Das Muster
// jeder Zeichenroutine: PaintDC für das Fenster, MemZeichenDC darüber, alles auf den MemZeichenDC,
// Abbau in umgekehrter Reihenfolge (erst wird das Bild kopiert, dann endet das Zeichnen).
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvXGdiObjekt.h"
#include "gantrel/base/ZeichenDC.h"

#include <uxtheme.h>

class GANTREL_API PaintDC : public ZeichenDC {
public:
    explicit PaintDC(HWND fenster);
    ~PaintDC() override;
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    void EndPaint();
    const PAINTSTRUCT& GetPaintStruct() const { return m_ps; }

private:
    HWND m_hWnd = nullptr;
    PAINTSTRUCT m_ps{};
};

class GANTREL_API ClientDC : public ZeichenDC {
public:
    explicit ClientDC(HWND fenster);
    ~ClientDC() override;
    ClientDC(const ClientDC&) = delete;
    ClientDC& operator=(const ClientDC&) = delete;

    void ReleaseDC();

private:
    HWND m_hWnd = nullptr;
};

class GANTREL_API WindowDC : public ZeichenDC {
public:
    explicit WindowDC(HWND fenster);
    ~WindowDC() override;
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    void ReleaseDC();

private:
    HWND m_hWnd = nullptr;
};

// Zeichnet in einen Puffer und kopiert das Bild beim Abbau auf das Ziel. Mit gepuffertem Zeichnen
// (gD.bBufferedPaint) über UxTheme, sonst über eine Speicher-Bitmap. Gezeichnet wird in den
// Koordinaten des Ziels. Das Ziel muss den MemZeichenDC überleben.
// Die Fensterform nimmt das Client-Rechteck des Fensters; ein Fensterobjekt gibt sein Handle mit
// "*this" her (die Basis kennt keine Fensterobjekte).
class GANTREL_API MemZeichenDC : public ZeichenDC {
public:
    MemZeichenDC(ZeichenDC* ziel, HWND fenster);
    MemZeichenDC(ZeichenDC ziel, HWND fenster);
    MemZeichenDC(ZeichenDC* ziel, RECT bereich);
    MemZeichenDC(ZeichenDC ziel, RECT bereich);
    ~MemZeichenDC() override;
    MemZeichenDC(const MemZeichenDC&) = delete;
    MemZeichenDC& operator=(const MemZeichenDC&) = delete;

    bool IsGepuffert() const { return m_hPaintBuffer != nullptr; }
    const KvRect& GetBereich() const { return m_Bereich; }
    HBITMAP GetBitmap() const { return m_Bitmap; }

private:
    void Beginne(HDC ziel, const RECT& bereich);
    void KopiereZurueck();

    HDC m_hBufferDC = nullptr;
    HDC m_hZielDC = nullptr;
    HPAINTBUFFER m_hPaintBuffer = nullptr;
    KvXBitmap m_Bitmap;
    KvXBitmap m_AltBitmap;
    KvRect m_Bereich;
};
