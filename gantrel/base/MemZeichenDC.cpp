/*
 * Ties the lifetime of a window's DC, or of a drawing buffer, to a C++ object. The window classes
 * fetch a DC, attach it to the ZeichenDC base without owning it, and give it back either by an
 * explicit call or in the destructor, whichever comes first. MemZeichenDC first copies the target
 * into its buffer, lets the caller draw over it, and writes the result back in its destructor. The
 * target DC must therefore still be valid at that point.
 */
#include "gantrel/base/MemZeichenDC.h"

#include "gantrel/base/GlobalData.h"

// ---- PaintDC ----

PaintDC::PaintDC(HWND fenster) {
    if (!::IsWindow(fenster)) return;
    m_hWnd = fenster;
    AttachDC(::BeginPaint(fenster, &m_ps));
}

PaintDC::~PaintDC() {
    EndPaint();
}

void PaintDC::EndPaint() {
    // m_hWnd marks an open paint cycle, so a destructor running after an explicit EndPaint does
    // nothing.
    if (!m_hWnd) return;
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
    m_hWnd = nullptr;
}

// ---- ClientDC ----

ClientDC::ClientDC(HWND fenster) {
    // A null window is allowed and yields the DC of the whole screen. That is why ReleaseDC tests
    // the DC and not the window handle.
    if (fenster && !::IsWindow(fenster)) return;
    m_hWnd = fenster;
    AttachDC(::GetDC(fenster));
}

ClientDC::~ClientDC() {
    ReleaseDC();
}

void ClientDC::ReleaseDC() {
    if (!m_hDC) return;
    ::ReleaseDC(m_hWnd, m_hDC);
    Detach();
    m_hWnd = nullptr;
}

// ---- WindowDC ----

WindowDC::WindowDC(HWND fenster) {
    if (!::IsWindow(fenster)) return;
    m_hWnd = fenster;
    AttachDC(::GetWindowDC(fenster));
}

WindowDC::~WindowDC() {
    ReleaseDC();
}

void WindowDC::ReleaseDC() {
    if (!m_hWnd) return;
    ::ReleaseDC(m_hWnd, m_hDC);
    Detach();
    m_hWnd = nullptr;
}

// ---- MemZeichenDC ----

MemZeichenDC::MemZeichenDC(ZeichenDC* ziel, HWND fenster) {
    RECT client{};
    if (!ziel || !fenster || !::GetClientRect(fenster, &client)) return;
    Beginne(ziel->GetSafeDC(), client);
}

// The by-value copy does not own its DC, so its end leaves the target DC alive; only the raw
// handle is kept.
MemZeichenDC::MemZeichenDC(ZeichenDC ziel, HWND fenster) : MemZeichenDC(&ziel, fenster) {}

MemZeichenDC::MemZeichenDC(ZeichenDC* ziel, RECT bereich) {
    if (!ziel) return;
    Beginne(ziel->GetSafeDC(), bereich);
}

MemZeichenDC::MemZeichenDC(ZeichenDC ziel, RECT bereich) : MemZeichenDC(&ziel, bereich) {}

void MemZeichenDC::Beginne(HDC ziel, const RECT& bereich) {
    // An empty or inverted area leaves the object without a DC, and the destructor then has
    // nothing to copy.
    if (!ziel || bereich.right <= bereich.left || bereich.bottom <= bereich.top) return;
    m_Bereich = bereich;
    m_hZielDC = ziel;
    const int breite = bereich.right - bereich.left;
    const int hoehe = bereich.bottom - bereich.top;

    if (gD.bBufferedPaint) {
        HDC puffer = nullptr;
        HPAINTBUFFER pb = ::BeginBufferedPaint(ziel, &bereich, BPBF_COMPATIBLEBITMAP, nullptr, &puffer);
        if (pb && puffer) {
            m_hPaintBuffer = pb;
            m_hBufferDC = puffer;
            AttachDC(puffer);
        } else if (pb) {
            ::EndBufferedPaint(pb, FALSE);
        }
    }

    if (!m_hPaintBuffer) {
        if (!CreateCompatibleDC(ziel)) return;
        ZeichenDC zielHuelle(ziel);
        if (!m_Bitmap.CreateCompatibleBitmap(&zielHuelle, breite, hoehe)) return;
        // For an area starting at (10, 20) the origin set next is (-10, -20), so drawing at (10,
        // 20) lands on the bitmap's first pixel.
        m_AltBitmap = SelectBitmap(static_cast<HBITMAP>(m_Bitmap));
        // Gezeichnet wird in Zielkoordinaten, auch wenn der Bereich nicht bei (0, 0) beginnt.
        ::SetViewportOrgEx(m_hDC, -bereich.left, -bereich.top, nullptr);
    }

    ::BitBlt(m_hDC, bereich.left, bereich.top, breite, hoehe, ziel, bereich.left, bereich.top, SRCCOPY);
}

void MemZeichenDC::KopiereZurueck() {
    // In Gerätekoordinaten kopieren, was immer der Aufrufer an Abbildung gesetzt hat.
    if (::GetGraphicsMode(m_hDC) == GM_ADVANCED) ::ModifyWorldTransform(m_hDC, nullptr, MWT_IDENTITY);
    ::SetMapMode(m_hDC, MM_TEXT);
    ::SetWindowOrgEx(m_hDC, 0, 0, nullptr);
    ::SetViewportOrgEx(m_hDC, 0, 0, nullptr);

    RECT box{};
    const int art = ::GetClipBox(m_hDC, &box);
    if (art == NULLREGION || art == ERROR) return;
    if (art == SIMPLEREGION) {
        // For an area from (10, 20) to (110, 70) this is (0, 0, 100, 50), copied to (10, 20) in
        // the target.
        box = {0, 0, m_Bereich.right - m_Bereich.left, m_Bereich.bottom - m_Bereich.top};
    }
    // Das Speicherbild beginnt bei der linken oberen Ecke des Bereichs.
    ::BitBlt(m_hZielDC, m_Bereich.left + box.left, m_Bereich.top + box.top, box.right - box.left,
             box.bottom - box.top, m_hDC, box.left, box.top, SRCCOPY);
}

MemZeichenDC::~MemZeichenDC() {
    if (m_hPaintBuffer) {
        ::EndBufferedPaint(m_hPaintBuffer, TRUE);
        Detach();
    } else if (m_hDC) {
        if (m_Bitmap.GetSafeHandle()) {
            KopiereZurueck();
            // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
            // in first.
            SelectBitmap(static_cast<HBITMAP>(m_AltBitmap));
        }
        DeleteDC();
        m_Bitmap.DeleteObject();
    }
    m_hPaintBuffer = nullptr;
    m_hBufferDC = nullptr;
    m_hZielDC = nullptr;
}
