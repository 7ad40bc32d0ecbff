// KvIcon und KvCursor: Hüllen um ein Icon- bzw. Cursor-Handle mit Besitzvermerk. Was die Hülle selbst
// lädt oder erzeugt, gibt ihr Destruktor frei; ein übergebenes Handle (Attach, Zuweisung) und das
// Handle einer Kopie bleiben unberührt.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvHandleHalter.h"

#include <shellapi.h>

#include "gantrel/base/KvRect.h"

struct KvIconArt {
    using Handle = HICON;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return ::DestroyIcon(h); }
};
struct KvCursorArt {
    using Handle = HCURSOR;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return ::DestroyCursor(h); }
};

class GANTREL_API KvIcon {
public:
    KvIcon();
    // Übernimmt das Icon in den eigenen Besitz. Nur ausdrücklich: eine stille Umwandlung aus einem
    // HICON zerstörte das Icon des Aufrufers mit dem Ende des Zwischenobjekts.
    explicit KvIcon(HICON icon);
    // Kopien besitzen nie.
    KvIcon(const KvIcon& quelle);
    KvIcon& operator=(const KvIcon& quelle);
    KvIcon& operator=(HICON icon);
    ~KvIcon();

    void Attach(HICON icon);
    void Detach();
    HICON GetHandle() const { return m_hIcon; }
    operator HICON() const { return m_hIcon; }
    bool operator==(unsigned long long wert) const {
        return reinterpret_cast<unsigned long long>(m_hIcon.Get()) == wert;
    }
    bool IsAttached() const { return m_hIcon.IsAttached(); }

    BOOL DestroyIcon();

    HICON LoadIconW(const wchar_t* name, HINSTANCE modul);
    HICON LoadImageW(const wchar_t* name, int cx, int cy, HINSTANCE modul, UINT ladeFlags);
    BOOL CreateIcon(int breite, int hoehe, BYTE ebenen, BYTE bitsProPixel, const BYTE* andBits,
                    const BYTE* xorBits);
    BOOL CreateIconFromResource(BYTE* bits, DWORD groesse, BOOL istIcon, DWORD version);
    BOOL CreateIconFromResourceEx(BYTE* bits, DWORD groesse, BOOL istIcon, DWORD version, int cx, int cy,
                                  UINT flags);
    BOOL CreateIconIndirect(ICONINFO* info);

    // Die folgenden liefern ein neues Icon, das dem Aufrufer gehört.
    HICON CopyIcon() const;
    HICON DuplicateIcon() const;
    HICON ExtractIconW(const wchar_t* datei, UINT index) const;
    HICON ExtractAssociatedIconW(wchar_t* pfad, WORD* index) const;
    UINT ExtractIconExW(const wchar_t* datei, int index, HICON* gross, HICON* klein, UINT anzahl) const;
    UINT PrivateExtractIconsW(const wchar_t* datei, int index, int cx, int cy, HICON* icons, UINT* ids,
                              UINT anzahl, UINT flags) const;

    BOOL GetIconInfo(ICONINFO* info) const;
    BOOL GetIconInfoExW(ICONINFOEXW* info) const;
    int LookupIconIdFromDirectory(BYTE* bits, BOOL istIcon) const;
    int LookupIconIdFromDirectoryEx(BYTE* bits, BOOL istIcon, int cx, int cy, UINT flags) const;

private:
    void Uebernimm(HICON neu);

    KvHandleHalter<KvIconArt> m_hIcon;
};

class GANTREL_API KvCursor {
public:
    KvCursor();
    // Ein übergebener Cursor gehört weiter dem Aufrufer.
    KvCursor(HCURSOR cursor);
    KvCursor(const KvCursor& quelle);
    KvCursor& operator=(const KvCursor& quelle);
    KvCursor& operator=(HCURSOR cursor);
    ~KvCursor();

    void Attach(HCURSOR cursor);
    void Detach();
    HCURSOR GetHandle() const { return m_hCursor; }
    operator HCURSOR() const { return m_hCursor; }
    bool operator==(unsigned long long wert) const {
        return reinterpret_cast<unsigned long long>(m_hCursor.Get()) == wert;
    }
    bool IsAttached() const { return m_hCursor.IsAttached(); }

    BOOL DestroyCursor();

    HCURSOR LoadCursorW(const wchar_t* name, HINSTANCE modul);
    HCURSOR LoadCursorFromFileW(const wchar_t* datei);
    HCURSOR LoadImageW(const wchar_t* name, int cx, int cy, HINSTANCE modul, UINT ladeFlags);
    BOOL CreateCursor(int hotX, int hotY, int breite, int hoehe, const void* andEbene, const void* xorEbene);
    // Neue Kopie, gehört dem Aufrufer.
    HCURSOR KopiereCursor() const;

    HCURSOR SetCursor() const;
    static HCURSOR GetCursor();
    static KvPoint GetCursorPos();
    static KvPoint GetPhysicalCursorPos();
    static KvRect GetClipCursor();
    static BOOL SetCursorPos(int x, int y);
    static BOOL SetPhysicalCursorPos(int x, int y);
    static int ShowCursor(BOOL zeigen);
    static BOOL GetCursorInfo(CURSORINFO* info);
    static BOOL SetSystemCursor(HCURSOR cursor, DWORD id);

private:
    void Uebernimm(HCURSOR neu);

    KvHandleHalter<KvCursorArt> m_hCursor;
};
