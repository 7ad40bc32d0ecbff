// KvHandleHalter: ein Handle mit Besitzvermerk, die eine Buchführung aller Hüllen der Bibliothek
// (GDI-Objekte, DCs, Fenster, Menüs, Icons, Cursor, Bildlisten) und der Handles des Programms.
// Ein eigenes Handle gibt der Halter genau einmal frei, ein angehängtes nie. Nur verschiebbar: zwei
// Besitzer gäben dasselbe Handle doppelt frei. Was eine Hülle darüber hinaus verspricht (Kopien sind
// angehängt, Zuweisung eines Handles, Rückgabewerte), regelt die Hülle selbst mit diesen Bausteinen.
//
// Eine Art nennt den Handle-Typ, den leeren Wert und die Freigabe:
//   struct KvDCArt { using Handle = HDC; static Handle Leer() { return nullptr; }
//                    static BOOL Gib(Handle h) { return ::DeleteDC(h); } };
// Setzt eine Art `static constexpr bool NieImDestruktor = true`, gibt erst ein ausdrücklicher
// Aufruf frei (ein Fenster stirbt durch DestroyWindow oder sein Elternfenster, nie durch sein Objekt).
#pragma once

#include "gantrel/base/KvBasis.h"

template <class Art>
class KvHandleHalter {
public:
    using Handle = typename Art::Handle;

    KvHandleHalter() = default;
    // Übernimmt h in den eigenen Besitz.
    explicit KvHandleHalter(Handle h) : m_h(h) {}
    ~KvHandleHalter() {
        if constexpr (!NieImDestruktor()) Freigeben();
    }

    KvHandleHalter(const KvHandleHalter&) = delete;
    KvHandleHalter& operator=(const KvHandleHalter&) = delete;
    KvHandleHalter(KvHandleHalter&& quelle) noexcept : m_h(quelle.m_h), m_bAttached(quelle.m_bAttached) {
        quelle.m_h = Art::Leer();
        quelle.m_bAttached = false;
    }
    KvHandleHalter& operator=(KvHandleHalter&& quelle) noexcept {
        if (this == &quelle) return *this;
        Freigeben();
        m_h = quelle.m_h;
        m_bAttached = quelle.m_bAttached;
        quelle.m_h = Art::Leer();
        quelle.m_bAttached = false;
        return *this;
    }

    Handle Get() const { return m_h; }
    operator Handle() const { return m_h; }
    bool IsAttached() const { return m_bAttached; }
    bool IstLeer() const { return m_h == Art::Leer(); }
    bool Besitzt() const { return !IstLeer() && !m_bAttached; }

    // Besitze und HaengeAn lassen ein vorher gehaltenes Handle unberührt: manche Hüllen geben ihr
    // altes Handle ausdrücklich weiter an den Aufrufer. Wer es loswerden will, nimmt Ersetze.
    void Besitze(Handle h) {
        m_h = h;
        m_bAttached = false;
    }
    void HaengeAn(Handle h) {
        m_h = h;
        m_bAttached = true;
    }
    // Gibt ein eigenes Handle frei und übernimmt dann h in den Besitz.
    void Ersetze(Handle h) {
        Freigeben();
        Besitze(h);
    }
    // Nur das Handle wechselt, der Besitzvermerk bleibt.
    void SetzeHandle(Handle h) { m_h = h; }

    // Gibt ein eigenes Handle frei und ist danach leer, auch wenn die Freigabe scheitert.
    void Leere() {
        Freigeben();
        Loese();
    }
    // Lässt los, ohne freizugeben: danach leer und nicht angehängt.
    Handle Loese() {
        Handle h = m_h;
        m_h = Art::Leer();
        m_bAttached = false;
        return h;
    }

    // Gibt ein eigenes Handle frei. Leer oder angehängt: false, nichts ändert sich. Scheitert die
    // Freigabe, bleibt das Handle gehalten, damit der Aufrufer es melden oder erneut versuchen kann.
    bool Freigeben() {
        if (!Besitzt()) return false;
        if (!Art::Gib(m_h)) return false;
        m_h = Art::Leer();
        return true;
    }

private:
    static constexpr bool NieImDestruktor() {
        if constexpr (requires { Art::NieImDestruktor; })
            return Art::NieImDestruktor;
        else
            return false;
    }

    Handle m_h = Art::Leer();
    bool m_bAttached = false;
};

// Die Arten der Basisschicht; Fenster, Menüs, Icons, Cursor und Bildlisten stehen bei ihren Hüllen.
template <class H>
struct KvGdiObjektArt {
    using Handle = H;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return ::DeleteObject(h); }
};
using KvGdiArt = KvGdiObjektArt<HGDIOBJ>;
struct KvDCArt {
    using Handle = HDC;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return ::DeleteDC(h); }
};
// Kernel-Objekte (Mutex, Ereignis, Prozess), leer als nullptr.
struct KvKernelArt {
    using Handle = HANDLE;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return ::CloseHandle(h); }
};
// Dateien, leer als INVALID_HANDLE_VALUE wie bei CreateFileW.
struct KvDateiHandleArt {
    using Handle = HANDLE;
    static Handle Leer() { return INVALID_HANDLE_VALUE; }
    static BOOL Gib(Handle h) { return ::CloseHandle(h); }
};

using KvGdiHalter = KvHandleHalter<KvGdiArt>;
using KvFontHalter = KvHandleHalter<KvGdiObjektArt<HFONT>>;
using KvBitmapHalter = KvHandleHalter<KvGdiObjektArt<HBITMAP>>;
using KvPinselHalter = KvHandleHalter<KvGdiObjektArt<HBRUSH>>;
using KvRegionHalter = KvHandleHalter<KvGdiObjektArt<HRGN>>;
using KvDCHalter = KvHandleHalter<KvDCArt>;
using KvKernelHalter = KvHandleHalter<KvKernelArt>;
using KvDateiHalter = KvHandleHalter<KvDateiHandleArt>;
