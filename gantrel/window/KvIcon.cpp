/*
 * Holds icon and cursor handles together with a note of who has to free them. A freshly loaded or
 * created handle passes through Uebernimm into the holder as owned, while Attach, assignment and
 * copying go through HaengeAn and merely borrow. Loaders and creators store the result even when
 * it is null, so a failed call leaves the wrapper empty. The copying and extracting methods hand
 * their result straight to the caller and leave the held handle alone. The static cursor methods
 * act on the system's cursor and need no wrapper contents.
 */
#include "gantrel/window/KvIcon.h"

#include "gantrel/base/KvProzess.h"

// ---------------------------------------------------------------------------------------------------
// KvIcon

KvIcon::KvIcon() = default;

KvIcon::KvIcon(HICON icon) : m_hIcon(icon) {}

// The copy borrows the handle, so it must not be used after the owning wrapper has destroyed the
// icon.
KvIcon::KvIcon(const KvIcon& quelle) {
    m_hIcon.HaengeAn(quelle.m_hIcon);
}

KvIcon& KvIcon::operator=(const KvIcon& quelle) {
    // Attaching its own handle would turn an owned icon into a borrowed one, and nobody would free
    // it any more.
    if (this != &quelle) m_hIcon.HaengeAn(quelle.m_hIcon);
    return *this;
}

KvIcon& KvIcon::operator=(HICON icon) {
    m_hIcon.HaengeAn(icon);
    return *this;
}

// The holder member does the release through KvIconArt::Gib, so nothing is left to do here.
KvIcon::~KvIcon() = default;

void KvIcon::Attach(HICON icon) {
    m_hIcon.HaengeAn(icon);
}

void KvIcon::Detach() {
    if (m_hIcon.IsAttached()) m_hIcon.Loese();
}

BOOL KvIcon::DestroyIcon() {
    // The result is kept because Loese follows in either case: a failed release is reported, but
    // the wrapper lets go of the handle all the same.
    const BOOL ergebnis = m_hIcon.Freigeben();
    m_hIcon.Loese();
    return ergebnis;
}

// Ein selbst geladenes oder erzeugtes Icon gehört der Hülle, auch wenn sie vorher ein fremdes hielt;
// das vorige Handle bleibt, wie es ist (der Aufrufer kann es noch verwenden).
void KvIcon::Uebernimm(HICON neu) {
    m_hIcon.Besitze(neu);
}

HICON KvIcon::LoadIconW(const wchar_t* name, HINSTANCE modul) {
    Uebernimm(::LoadIconW(modul, name));
    return m_hIcon;
}

HICON KvIcon::LoadImageW(const wchar_t* name, int cx, int cy, HINSTANCE modul, UINT ladeFlags) {
    // IMAGE_ICON is fixed here, which is what makes the cast from the general HANDLE to HICON
    // valid.
    Uebernimm(static_cast<HICON>(::LoadImageW(modul, name, IMAGE_ICON, cx, cy, ladeFlags)));
    return m_hIcon;
}

BOOL KvIcon::CreateIcon(int breite, int hoehe, BYTE ebenen, BYTE bitsProPixel, const BYTE* andBits,
                        const BYTE* xorBits) {
    Uebernimm(
        ::CreateIcon(KvXGetModuleHandle(nullptr), breite, hoehe, ebenen, bitsProPixel, andBits, xorBits));
    // Uebernimm has stored null if the creation failed, so the held handle itself tells success
    // from failure.
    return m_hIcon != nullptr;
}

BOOL KvIcon::CreateIconFromResource(BYTE* bits, DWORD groesse, BOOL istIcon, DWORD version) {
    Uebernimm(::CreateIconFromResource(bits, groesse, istIcon, version));
    return m_hIcon != nullptr;
}

BOOL KvIcon::CreateIconFromResourceEx(BYTE* bits, DWORD groesse, BOOL istIcon, DWORD version, int cx, int cy,
                                      UINT flags) {
    Uebernimm(::CreateIconFromResourceEx(bits, groesse, istIcon, version, cx, cy, flags));
    return m_hIcon != nullptr;
}

BOOL KvIcon::CreateIconIndirect(ICONINFO* info) {
    // A null info counts as a failed creation: the wrapper ends up empty and the result is FALSE.
    Uebernimm(info ? ::CreateIconIndirect(info) : nullptr);
    return m_hIcon != nullptr;
}

HICON KvIcon::CopyIcon() const {
    return m_hIcon ? ::CopyIcon(m_hIcon) : nullptr;
}

HICON KvIcon::DuplicateIcon() const {
    return m_hIcon ? ::DuplicateIcon(nullptr, m_hIcon) : nullptr;
}

HICON KvIcon::ExtractIconW(const wchar_t* datei, UINT index) const {
    return ::ExtractIconW(KvXGetModuleHandle(nullptr), datei, index);
}

// Windows may write the path and index of the icon it found back through both pointers, so they
// must point to writable memory.
HICON KvIcon::ExtractAssociatedIconW(wchar_t* pfad, WORD* index) const {
    return ::ExtractAssociatedIconW(KvXGetModuleHandle(nullptr), pfad, index);
}

// The icons written to gross and klein belong to the caller, who destroys each of them.
UINT KvIcon::ExtractIconExW(const wchar_t* datei, int index, HICON* gross, HICON* klein, UINT anzahl) const {
    return ::ExtractIconExW(datei, index, gross, klein, anzahl);
}

UINT KvIcon::PrivateExtractIconsW(const wchar_t* datei, int index, int cx, int cy, HICON* icons, UINT* ids,
                                  UINT anzahl, UINT flags) const {
    return ::PrivateExtractIconsW(datei, index, cx, cy, icons, ids, anzahl, flags);
}

// On success Windows creates the mask and colour bitmaps in info anew; the caller must delete
// them.
BOOL KvIcon::GetIconInfo(ICONINFO* info) const {
    return ::GetIconInfo(m_hIcon, info);
}

BOOL KvIcon::GetIconInfoExW(ICONINFOEXW* info) const {
    return ::GetIconInfoExW(m_hIcon, info);
}

// Picks an entry from an icon or cursor directory; the resource with the returned id supplies the
// bits for CreateIconFromResource.
int KvIcon::LookupIconIdFromDirectory(BYTE* bits, BOOL istIcon) const {
    return ::LookupIconIdFromDirectory(bits, istIcon);
}

int KvIcon::LookupIconIdFromDirectoryEx(BYTE* bits, BOOL istIcon, int cx, int cy, UINT flags) const {
    return ::LookupIconIdFromDirectoryEx(bits, istIcon, cx, cy, flags);
}

// ---------------------------------------------------------------------------------------------------
// KvCursor

KvCursor::KvCursor() = default;

// Borrows, unlike the KvIcon constructor, so an implicit conversion from HCURSOR does not destroy
// the caller's cursor with the temporary.
KvCursor::KvCursor(HCURSOR cursor) {
    m_hCursor.HaengeAn(cursor);
}

KvCursor::KvCursor(const KvCursor& quelle) {
    m_hCursor.HaengeAn(quelle.m_hCursor);
}

KvCursor& KvCursor::operator=(const KvCursor& quelle) {
    if (this != &quelle) m_hCursor.HaengeAn(quelle.m_hCursor);
    return *this;
}

KvCursor& KvCursor::operator=(HCURSOR cursor) {
    m_hCursor.HaengeAn(cursor);
    return *this;
}

KvCursor::~KvCursor() = default;

// Ein angehängter Cursor gehört weiter dem, der ihn übergibt: sonst zerstörte die Hülle einen
// fremden Cursor, der noch in Gebrauch ist.
void KvCursor::Attach(HCURSOR cursor) {
    m_hCursor.HaengeAn(cursor);
}

void KvCursor::Detach() {
    if (m_hCursor.IsAttached()) m_hCursor.Loese();
}

BOOL KvCursor::DestroyCursor() {
    const BOOL ergebnis = m_hCursor.Freigeben();
    m_hCursor.Loese();
    return ergebnis;
}

void KvCursor::Uebernimm(HCURSOR neu) {
    m_hCursor.Besitze(neu);
}

HCURSOR KvCursor::LoadCursorW(const wchar_t* name, HINSTANCE modul) {
    Uebernimm(::LoadCursorW(modul, name));
    return m_hCursor;
}

HCURSOR KvCursor::LoadCursorFromFileW(const wchar_t* datei) {
    Uebernimm(datei ? ::LoadCursorFromFileW(datei) : nullptr);
    return m_hCursor;
}

HCURSOR KvCursor::LoadImageW(const wchar_t* name, int cx, int cy, HINSTANCE modul, UINT ladeFlags) {
    Uebernimm(static_cast<HCURSOR>(::LoadImageW(modul, name, IMAGE_CURSOR, cx, cy, ladeFlags)));
    return m_hCursor;
}

BOOL KvCursor::CreateCursor(int hotX, int hotY, int breite, int hoehe, const void* andEbene,
                            const void* xorEbene) {
    Uebernimm(::CreateCursor(KvXGetModuleHandle(nullptr), hotX, hotY, breite, hoehe, andEbene, xorEbene));
    return m_hCursor != nullptr;
}

HCURSOR KvCursor::KopiereCursor() const {
    // HCURSOR and HICON are the same type in Windows, so CopyIcon copies cursors as well.
    return m_hCursor ? ::CopyIcon(m_hCursor) : nullptr;
}

// An empty wrapper passes null, which removes the cursor from the screen. The result is the cursor
// shown before, for restoring it later.
HCURSOR KvCursor::SetCursor() const {
    return ::SetCursor(m_hCursor);
}

HCURSOR KvCursor::GetCursor() {
    return ::GetCursor();
}

KvPoint KvCursor::GetCursorPos() {
    // The start value is what the caller gets if the query fails: the point (0, 0), with no
    // separate error.
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    return KvPoint(pt);
}

KvPoint KvCursor::GetPhysicalCursorPos() {
    POINT pt = {0, 0};
    ::GetPhysicalCursorPos(&pt);
    return KvPoint(pt);
}

KvRect KvCursor::GetClipCursor() {
    RECT rc = {0, 0, 0, 0};
    ::GetClipCursor(&rc);
    return KvRect(rc);
}

BOOL KvCursor::SetCursorPos(int x, int y) {
    return ::SetCursorPos(x, y);
}

BOOL KvCursor::SetPhysicalCursorPos(int x, int y) {
    return ::SetPhysicalCursorPos(x, y);
}

// Changes a display counter rather than a switch: two calls with FALSE need two with TRUE before
// the cursor shows again.
int KvCursor::ShowCursor(BOOL zeigen) {
    return ::ShowCursor(zeigen);
}

BOOL KvCursor::GetCursorInfo(CURSORINFO* info) {
    return ::GetCursorInfo(info);
}

// Windows takes over the cursor and destroys it, so pass a copy such as one from KopiereCursor,
// never a handle a wrapper still owns.
BOOL KvCursor::SetSystemCursor(HCURSOR cursor, DWORD id) {
    return ::SetSystemCursor(cursor, id);
}
