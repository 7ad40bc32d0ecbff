// Dünne Hüllen über die Fensterfunktionen des Systems: eigenes Fenster vorne, Ergebnis unverändert.
#include "gantrel/window/CFenster.h"

#include "gantrel/base/KvXGdiObjekt.h"

// Wraps the Win32 window functions as methods that share one piece of state, the handle m_hWnd.
// First come the calls aimed at that window, then calls that need no window of their own, and last
// subclassing on a handle passed in. The leading :: is essential: inside a method the bare name
// finds the method itself, not the system function. Failures surface through return values, and
// nothing is thrown or logged here. Several calls belong in pairs or chains, such as GetDC with
// ReleaseDC, or BeginDeferWindowPos, DeferWindowPos and EndDeferWindowPos.
int CFenster::AnimateWindow(unsigned long zeit, unsigned long merkmale) {
    return ::AnimateWindow(m_hWnd, zeit, merkmale);
}
unsigned int CFenster::ArrangeIconicWindows() {
    return ::ArrangeIconicWindows(m_hWnd);
}
int CFenster::BringWindowToTop() {
    return ::BringWindowToTop(m_hWnd);
}
unsigned short CFenster::CascadeWindows(unsigned int art, const RECT* rect, unsigned int anzahl,
                                        const HWND* kinder) {
    return ::CascadeWindows(m_hWnd, art, rect, anzahl, kinder);
}
// Takes client coordinates. A point inside the window but on no child gives m_hWnd itself, and a
// point outside gives null, so a non-null result is not necessarily a child.
HWND CFenster::ChildWindowFromPoint(POINT pt, unsigned int merkmale) {
    return ::ChildWindowFromPointEx(m_hWnd, pt, merkmale);
}
int CFenster::ClientToScreen(POINT* pt) {
    return ::ClientToScreen(m_hWnd, pt);
}
// Converts the two corners one after the other, reading left/top and right/bottom as POINTs; this
// works because both structures are plain runs of LONG. The result reports the second corner only.
int CFenster::ClientToScreen(RECT* rect) {
    if (!rect) return 0;
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    return ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}
int CFenster::ClientToScreen(long& x, long& y) {
    // Works on a copy, so x and y keep their old values when the conversion fails.
    POINT pt{x, y};
    if (!::ClientToScreen(m_hWnd, &pt)) return 0;
    x = pt.x;
    y = pt.y;
    return 1;
}
// Minimizes the window, as the system function does; it neither closes nor destroys it.
int CFenster::CloseWindow() {
    return ::CloseWindow(m_hWnd);
}
// The caret belongs to the message queue, which has only one, so creating it replaces a previous
// one. It starts hidden until ShowCaret, and breite and hoehe are ignored when a bitmap is given.
int CFenster::CreateCaret(HBITMAP bitmap, int breite, int hoehe) {
    return ::CreateCaret(m_hWnd, bitmap, breite, hoehe);
}
// Meant for windows of a dialog class. Calling it from inside a dialog procedure recurses, because
// DefDlgProcW calls that procedure again.
long long CFenster::DefDlgProcW(unsigned int message, unsigned long long wParam, long long lParam) {
    return ::DefDlgProcW(m_hWnd, message, wParam, lParam);
}
// The returned handle may differ from pos and must be used for the next call in the chain. Null
// means the batch is lost, and EndDeferWindowPos must then not be called.
HDWP CFenster::DeferWindowPos(HDWP pos, HWND danach, int x, int y, int cx, int cy, unsigned int merkmale) {
    return ::DeferWindowPos(pos, m_hWnd, danach, x, y, cx, cy, merkmale);
}
// Right and bottom go in as width and height, not as edges: {10, 20, 300, 200} places the window
// at 10, 20 with a size of 300 by 200. A null rect becomes four zeros, which suits calls whose
// flags include SWP_NOMOVE and SWP_NOSIZE.
HDWP CFenster::DeferWindowPos(HDWP pos, HWND danach, RECT* rect, unsigned int merkmale) {
    RECT r = rect ? *rect : RECT{};
    return ::DeferWindowPos(pos, m_hWnd, danach, r.left, r.top, r.right, r.bottom, merkmale);
}
int CFenster::DeregisterShellHookWindow() {
    return ::DeregisterShellHookWindow(m_hWnd);
}
int CFenster::DragDetect(POINT pt) {
    return ::DragDetect(m_hWnd, pt);
}
int CFenster::DrawAnimatedRects(int ani, const RECT* von, const RECT* nach) {
    return ::DrawAnimatedRects(m_hWnd, ani, von, nach);
}
int CFenster::DrawCaption(HDC hdc, const RECT* rect, unsigned int merkmale) {
    return ::DrawCaption(m_hWnd, hdc, rect, merkmale);
}
int CFenster::DrawMenuBar() {
    return ::DrawMenuBar(m_hWnd);
}
int CFenster::EnableWindow(int aktiv) {
    return ::EnableWindow(m_hWnd, aktiv);
}
int CFenster::EnumChildWindows(WNDENUMPROC proc, long long lParam) {
    return ::EnumChildWindows(m_hWnd, proc, lParam);
}
int CFenster::ExcludeUpdateRgn(HDC hdc) {
    return ::ExcludeUpdateRgn(hdc, m_hWnd);
}
HWND CFenster::FindWindowExW(HWND nach, const wchar_t* klasse, const wchar_t* titel) {
    return ::FindWindowExW(m_hWnd, nach, klasse, titel);
}
int CFenster::GetAltTabInfoW(int eintrag, ALTTABINFO* info, wchar_t* text, unsigned int laenge) {
    return ::GetAltTabInfoW(m_hWnd, eintrag, info, text, laenge);
}
unsigned long long CFenster::GetClassLongPtrW(int index) {
    return ::GetClassLongPtrW(m_hWnd, index);
}
int CFenster::GetClassNameW(wchar_t* puffer, int laenge) {
    return ::GetClassNameW(m_hWnd, puffer, laenge);
}
// The caller must hand the context back through ReleaseDC on the same thread; the same holds for
// GetWindowDC.
HDC CFenster::GetDC() {
    return ::GetDC(m_hWnd);
}
HDC CFenster::GetDCEx(HRGN clip, unsigned long merkmale) {
    return ::GetDCEx(m_hWnd, clip, merkmale);
}
int CFenster::GetDlgCtrlID() {
    // Without a window the system is not asked and the answer is 0, which is also what a failed
    // call gives. GetId inherits this check.
    return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
}
HWND CFenster::GetDlgItem(int id) {
    return m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
}
unsigned int CFenster::GetDlgItemInt(int id, int* ok, int vorzeichen) {
    return m_hWnd ? ::GetDlgItemInt(m_hWnd, id, ok, vorzeichen) : 0;
}
unsigned int CFenster::GetId() {
    return static_cast<unsigned int>(GetDlgCtrlID());
}
// Returns the previous id, so 0 can mean either a failure or that the old id was 0.
long long CFenster::SetId(unsigned int id) {
    return ::SetWindowLongPtrW(m_hWnd, GWLP_ID, id);
}
long long CFenster::GetExStyle() {
    return ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
}
// Windows caches parts of the frame, so a changed style may show only after SetWindowPos with
// SWP_FRAMECHANGED.
void CFenster::SetExStyle(long long stil) {
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, stil);
}
// Asks by message, so the window's own procedure answers; the table files WM_GETFONT under Leben.
// Standard controls answer null while they use the system font.
HFONT CFenster::GetFont() {
    return reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}
// TRUE asks for an immediate redraw. The message by convention does not hand over ownership, so
// the font has to outlive its use by the window.
void CFenster::SetFont(HFONT font) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
void CFenster::SetFont(KvXFont& font) {
    SetFont(static_cast<HFONT>(font));
}
KvRect CFenster::GetMenuItemRect(HMENU menue, unsigned int eintrag) {
    KvRect rect;
    ::GetMenuItemRect(m_hWnd, menue, eintrag, &rect);
    return rect;
}
int CFenster::GetMenuBarInfo(long objekt, long eintrag, MENUBARINFO* info) {
    return ::GetMenuBarInfo(m_hWnd, objekt, eintrag, info);
}

// Finds an entry's position by its visible text. The search text is compared as given, so it must
// come without '&'. With the entries "&Neu" and "&Datei", the text "Datei" fails against "Neu" at
// 0 and matches at 1. The result 0 covers a null argument, no match and a match at the first
// position.
int CFenster::GetSubMenuPos(HMENU menue, const wchar_t* text) {
    if (!menue || !text) return 0;
    const int anzahl = ::GetMenuItemCount(menue);
    for (int i = 0; i < anzahl; ++i) {
        wchar_t puffer[257] = {};
        ::GetMenuStringW(menue, i, puffer, 256, MF_BYPOSITION);
        // Kürzelzeichen zählen beim Vergleich nicht: "&Datei" ist "Datei".
        wchar_t ohne[257] = {};
        // n never overtakes the read position, so the copy always fits. The zeroed array supplies
        // the terminator.
        int n = 0;
        for (const wchar_t* p = puffer; *p; ++p)
            if (*p != L'&') ohne[n++] = *p;
        if (::lstrcmpW(ohne, text) == 0) return i;
    }
    return 0;
}

// With a nonzero argument Windows restores the standard menu and returns null, so the KvMenue then
// wraps no menu.
KvMenue CFenster::GetSystemMenu(int zuruecksetzen) {
    return KvMenue(::GetSystemMenu(m_hWnd, zuruecksetzen));
}
int CFenster::GetTitleBarInfo(TITLEBARINFO* info) {
    if (!info) return 0;
    // The system rejects the structure unless its size is set, so it is filled in here and the
    // caller need not do it.
    info->cbSize = sizeof(TITLEBARINFO);
    return ::GetTitleBarInfo(m_hWnd, info);
}
int CFenster::GetTitleBarInfoEx(TITLEBARINFOEX* info) {
    if (!info) return 0;
    info->cbSize = sizeof(TITLEBARINFOEX);
    ::SendMessageW(m_hWnd, WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(info));
    // Says only that the message was sent; the window's answer is not evaluated.
    return 1;
}
HWND CFenster::GetTopWindow() {
    return ::GetTopWindow(m_hWnd);
}
// Call this before BeginPaint, which validates the update region and would leave nothing to
// report. A nonzero loeschen also lets the background be erased if needed.
int CFenster::GetUpdateRect(RECT* rect, int loeschen) {
    return ::GetUpdateRect(m_hWnd, rect, loeschen);
}
int CFenster::GetUpdateRgn(HRGN region, int loeschen) {
    return ::GetUpdateRgn(m_hWnd, region, loeschen);
}
HWND CFenster::GetWindow(unsigned int art) {
    return ::GetWindow(m_hWnd, art);
}
HDC CFenster::GetWindowDC() {
    return ::GetWindowDC(m_hWnd);
}
// The caller must set cbSize beforehand, unlike in GetTitleBarInfo. GetWindowPlacement and
// SetWindowPlacement likewise expect their length field to be set.
int CFenster::GetWindowInfo(WINDOWINFO* info) {
    return ::GetWindowInfo(m_hWnd, info);
}
long long CFenster::GetWindowLongPtrW(int index) {
    return ::GetWindowLongPtrW(m_hWnd, index);
}
unsigned int CFenster::GetWindowModuleFileNameW(wchar_t* puffer, unsigned int laenge) {
    return ::GetWindowModuleFileNameW(m_hWnd, puffer, laenge);
}
int CFenster::GetWindowPlacement(WINDOWPLACEMENT* wp) {
    return ::GetWindowPlacement(m_hWnd, wp);
}
KvRect CFenster::GetWindowRect() {
    KvRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}
int CFenster::GetWindowRgn(HRGN region) {
    return ::GetWindowRgn(m_hWnd, region);
}
int CFenster::GetWindowRgnBox(RECT* rect) {
    return ::GetWindowRgnBox(m_hWnd, rect);
}
int CFenster::GetWindowTextW(wchar_t* puffer, int laenge) {
    return ::GetWindowTextW(m_hWnd, puffer, laenge);
}
KvStringW CFenster::GetWindowTextW() {
    // Holds 4095 characters plus the terminator; longer titles are cut off. The zeroing makes a
    // failed call yield an empty text.
    wchar_t puffer[4096] = {};
    ::GetWindowTextW(m_hWnd, puffer, 4096);
    return KvStringW(puffer);
}
// Counts without the terminator, so a buffer for GetWindowTextW needs one character more.
int CFenster::GetWindowTextLaenge() {
    return ::GetWindowTextLengthW(m_hWnd);
}
unsigned long CFenster::GetWindowThreadProcessId(unsigned long* prozessId) {
    return ::GetWindowThreadProcessId(m_hWnd, prozessId);
}
int CFenster::HideCaret() {
    return ::HideCaret(m_hWnd);
}
int CFenster::HiliteMenuItem(HMENU menue, unsigned int eintrag, unsigned int merkmale) {
    return ::HiliteMenuItem(m_hWnd, menue, eintrag, merkmale);
}
int CFenster::ImageList_DragEnter(int x, int y) {
    return ::ImageList_DragEnter(m_hWnd, x, y);
}
int CFenster::InvalidateRect(const RECT* rect, int loeschen) {
    return ::InvalidateRect(m_hWnd, rect, loeschen);
}
int CFenster::InvalidateRgn(HRGN region, int loeschen) {
    return ::InvalidateRgn(m_hWnd, region, loeschen);
}
// Asks whether this window lies below parent at any depth, not the reverse: the own handle is the
// second argument.
bool CFenster::IsChild(HWND parent) {
    return ::IsChild(parent, m_hWnd) != FALSE;
}
int CFenster::IsIconic() {
    return ::IsIconic(m_hWnd);
}
int CFenster::IsWindow() {
    return ::IsWindow(m_hWnd);
}
int CFenster::IsWindowEnabled() {
    return ::IsWindowEnabled(m_hWnd);
}
int CFenster::IsWindowVisible() {
    return ::IsWindowVisible(m_hWnd);
}
int CFenster::IsWindowUnicode() {
    return ::IsWindowUnicode(m_hWnd);
}
int CFenster::IsZoomed() {
    return ::IsZoomed(m_hWnd);
}
// Only one window can be locked at a time. Windows releases the lock when the handle is null, so a
// call with an empty m_hWnd unlocks instead of locking.
int CFenster::LockWindowUpdate() {
    return ::LockWindowUpdate(m_hWnd);
}
int CFenster::LogicalToPhysicalPoint(POINT* pt) {
    return ::LogicalToPhysicalPoint(m_hWnd, pt);
}
// A null nach means the screen. The result packs the shift, horizontal in the low word and
// vertical in the high word, so 0 can also mean that both origins coincide.
int CFenster::MapWindowPoints(HWND nach, POINT* punkte, unsigned int anzahl) {
    return ::MapWindowPoints(m_hWnd, nach, punkte, anzahl);
}
int CFenster::MenuItemFromPoint(HMENU menue, POINT pt) {
    return ::MenuItemFromPoint(m_hWnd, menue, pt);
}
// The own window plays no part: the box is owned by besitzer, and with null it has no owner and
// disables no window.
long long CFenster::MessageBoxW(const wchar_t* text, const wchar_t* titel, HWND besitzer, unsigned int art,
                                unsigned short sprache) {
    return ::MessageBoxExW(besitzer, text, titel, art, sprache);
}
int CFenster::MoveWindow(int x, int y, int breite, int hoehe, int neuZeichnen) {
    return ::MoveWindow(m_hWnd, x, y, breite, hoehe, neuZeichnen);
}
int CFenster::MoveWindow(RECT* rect, int neuZeichnen) {
    if (!rect)
        return ::MoveWindow(m_hWnd, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, neuZeichnen);
    // As in DeferWindowPos, right and bottom serve as width and height.
    return ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right, rect->bottom, neuZeichnen);
}
int CFenster::OpenIcon() {
    return ::OpenIcon(m_hWnd);
}
int CFenster::PhysicalToLogicalPoint(POINT* pt) {
    return ::PhysicalToLogicalPoint(m_hWnd, pt);
}
// Returns before the message is handled, so anything lParam points to must still exist later.
// SendMessageW waits for the answer instead.
int CFenster::PostMessageW(unsigned int message, unsigned long long wParam, long long lParam) {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
HWND CFenster::RealChildWindowFromPoint(POINT pt) {
    return ::RealChildWindowFromPoint(m_hWnd, pt);
}
unsigned int CFenster::RealGetWindowClassW(wchar_t* puffer, unsigned int laenge) {
    return ::RealGetWindowClassW(m_hWnd, puffer, laenge);
}
int CFenster::RegisterHotKey(int id, unsigned int modifikatoren, unsigned int taste) {
    return ::RegisterHotKey(m_hWnd, id, modifikatoren, taste);
}
int CFenster::RegisterShellHookWindow() {
    return ::RegisterShellHookWindow(m_hWnd);
}
int CFenster::ReleaseDC(HDC hdc) {
    return ::ReleaseDC(m_hWnd, hdc);
}
int CFenster::ScreenToClient(POINT* pt) {
    return ::ScreenToClient(m_hWnd, pt);
}
int CFenster::ScreenToClient(RECT* rect) {
    if (!rect) return 0;
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    return ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}
int CFenster::ScreenToClient(long& x, long& y) {
    POINT pt{x, y};
    if (!::ScreenToClient(m_hWnd, &pt)) return 0;
    x = pt.x;
    y = pt.y;
    return 1;
}
long long CFenster::SendMessageW(unsigned int message, unsigned long long wParam, long long lParam) {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
// Null stands for the own window, so passing null does not release the capture; ReleaseCapture
// does that. The result is the window that held it before.
HWND CFenster::SetCapture(HWND hwnd) {
    return ::SetCapture(hwnd ? hwnd : m_hWnd);
}
// Changes the class, and so affects the other windows of that class too.
unsigned long long CFenster::SetClassLongPtrW(int index, long long wert) {
    return ::SetClassLongPtrW(m_hWnd, index, wert);
}
int CFenster::SetDlgItemInt(int id, unsigned int wert, int vorzeichen) {
    return ::SetDlgItemInt(m_hWnd, id, wert, vorzeichen);
}
int CFenster::SetDlgItemTextW(int id, const wchar_t* text) {
    return ::SetDlgItemTextW(m_hWnd, id, text);
}
HWND CFenster::SetFocus() {
    return ::SetFocus(m_hWnd);
}
int CFenster::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}
HWND CFenster::SetParent(HWND parent) {
    return ::SetParent(m_hWnd, parent);
}
// Switching back on does not repaint by itself what changed meanwhile; follow it with
// InvalidateRect.
void CFenster::SetRedraw(int neuZeichnen) {
    ::SendMessageW(m_hWnd, WM_SETREDRAW, neuZeichnen, 0);
}

// Tells "own window" apart from "no window": -1 is replaced by the own handle, while null passes
// through unchanged. SetTimer with null therefore creates a timer without a window.
static HWND Ziel(HWND angegeben, HWND eigenes) {
    return angegeben == reinterpret_cast<HWND>(-1) ? eigenes : angegeben;
}
// With a window, using the same id again replaces the running timer. Without one, Windows may
// assign a new id, and the returned value is the one KillTimer needs, together with the same hwnd.
unsigned long long CFenster::SetTimer(unsigned long long id, unsigned int zeit, TIMERPROC proc, HWND hwnd) {
    return ::SetTimer(Ziel(hwnd, m_hWnd), id, zeit, proc);
}
int CFenster::KillTimer(unsigned long long id, HWND hwnd) {
    return ::KillTimer(Ziel(hwnd, m_hWnd), id);
}
long long CFenster::SetWindowLongPtrW(int index, long long wert) {
    return ::SetWindowLongPtrW(m_hWnd, index, wert);
}
int CFenster::SetWindowPlacement(const WINDOWPLACEMENT* wp) {
    return ::SetWindowPlacement(m_hWnd, wp);
}
int CFenster::SetWindowPos(HWND danach, int x, int y, int cx, int cy, unsigned int merkmale) {
    return ::SetWindowPos(m_hWnd, danach, x, y, cx, cy, merkmale);
}
int CFenster::SetWindowPos(HWND danach, RECT* rect, unsigned int merkmale) {
    RECT r = rect ? *rect : RECT{};
    return ::SetWindowPos(m_hWnd, danach, r.left, r.top, r.right, r.bottom, merkmale);
}
// After success the region belongs to the system; the caller must neither use nor delete it any
// more.
int CFenster::SetWindowRgn(HRGN region, int neuZeichnen) {
    return ::SetWindowRgn(m_hWnd, region, neuZeichnen);
}
int CFenster::SetWindowTextW(const wchar_t* text) {
    return ::SetWindowTextW(m_hWnd, text);
}
// Hiding is counted: after two HideCaret calls the caret appears only with the second ShowCaret.
int CFenster::ShowCaret() {
    return ::ShowCaret(m_hWnd);
}
int CFenster::ShowOwnedPopups(int zeigen) {
    return ::ShowOwnedPopups(m_hWnd, zeigen);
}
void CFenster::ShowWindow(int befehl) {
    ::ShowWindow(m_hWnd, befehl);
}
void CFenster::SwitchToThisWindow(int altTab) {
    ::SwitchToThisWindow(m_hWnd, altTab);
}
unsigned short CFenster::TileWindows(unsigned int art, const RECT* rect, unsigned int anzahl,
                                     const HWND* kinder) {
    return ::TileWindows(m_hWnd, art, rect, anzahl, kinder);
}
// Tracking ends once the requested message has arrived, so it must be requested again for the next
// WM_MOUSELEAVE or WM_MOUSEHOVER.
int CFenster::TrackMouseEvent(unsigned long merkmale, unsigned long schwebeZeit) {
    TRACKMOUSEEVENT tme{sizeof(tme), merkmale, m_hWnd, schwebeZeit};
    return ::TrackMouseEvent(&tme);
}
int CFenster::_TrackMouseEvent(unsigned long merkmale, unsigned long schwebeZeit) {
    // Hover is always requested as well: TME_LEAVE, 2, becomes 3 with TME_HOVER, 1. schwebeZeit
    // therefore counts even if the caller asked only for leaving.
    TRACKMOUSEEVENT tme{sizeof(tme), merkmale | TME_HOVER, m_hWnd, schwebeZeit};
    return ::_TrackMouseEvent(&tme);
}
// Menu messages go to the own window. With TPM_RETURNCMD the result is the chosen command id, or 0
// if nothing was chosen; otherwise it only reports success.
int CFenster::TrackPopupMenu(HMENU menue, unsigned int merkmale, int x, int y) {
    return ::TrackPopupMenu(menue, merkmale, x, y, 0, m_hWnd, nullptr);
}
int CFenster::TrackPopupMenuEx(HMENU menue, unsigned int merkmale, int x, int y, TPMPARAMS* params) {
    return ::TrackPopupMenuEx(menue, merkmale, x, y, m_hWnd, params);
}
int CFenster::UnregisterHotKey(int id) {
    return ::UnregisterHotKey(m_hWnd, id);
}
int CFenster::UpdateWindow() {
    // Runs before the system call, so whatever OnUpdate invalidates is painted in the same pass.
    // The system sends WM_PAINT only if the update region is not empty.
    OnUpdate();
    return ::UpdateWindow(m_hWnd);
}
int CFenster::ValidateRect(const RECT* rect) {
    return ::ValidateRect(m_hWnd, rect);
}
int CFenster::ValidateRgn(HRGN region) {
    return ::ValidateRgn(m_hWnd, region);
}

// ---- ohne eigenes Fenster ----
int CFenster::AdjustWindowRect(RECT* rect, unsigned long stil, int menue) {
    return ::AdjustWindowRect(rect, stil, menue);
}
int CFenster::AdjustWindowRectEx(RECT* rect, unsigned long stil, int menue, unsigned long exStil) {
    return ::AdjustWindowRectEx(rect, stil, menue, exStil);
}
// anzahl is a starting size that Windows enlarges as needed. Pass the result to the first
// DeferWindowPos; the moves take effect together in EndDeferWindowPos.
HDWP CFenster::BeginDeferWindowPos(int anzahl) {
    return ::BeginDeferWindowPos(anzahl);
}
// Null lifts the restriction. The cursor is shared by the whole desktop, so a set limit affects
// other programs too.
int CFenster::ClipCursor(const RECT* rect) {
    return ::ClipCursor(rect);
}
int CFenster::DestroyCaret() {
    return ::DestroyCaret();
}
int CFenster::EndDeferWindowPos(HDWP pos) {
    return ::EndDeferWindowPos(pos);
}
int CFenster::EnumThreadWindows(unsigned long threadId, WNDENUMPROC proc, long long lParam) {
    return ::EnumThreadWindows(threadId, proc, lParam);
}
// The callback ends the enumeration by returning FALSE, and the result is then 0 as well, so 0
// need not be an error.
int CFenster::EnumWindows(WNDENUMPROC proc, long long lParam) {
    return ::EnumWindows(proc, lParam);
}
HWND CFenster::FindWindowW(const wchar_t* klasse, const wchar_t* titel) {
    return ::FindWindowW(klasse, titel);
}
HWND CFenster::GetActiveWindow() {
    return ::GetActiveWindow();
}
HWND CFenster::GetCapture() {
    return ::GetCapture();
}
unsigned int CFenster::GetCaretBlinkTime() {
    return ::GetCaretBlinkTime();
}
int CFenster::GetCaretPos(POINT* pt) {
    return ::GetCaretPos(pt);
}
unsigned int CFenster::GetDoubleClickTime() {
    return ::GetDoubleClickTime();
}
// Sees only the calling thread's message queue and gives null when the focus lies elsewhere;
// GetForegroundWindow looks across the system.
HWND CFenster::GetFocus() {
    return ::GetFocus();
}
HWND CFenster::GetForegroundWindow() {
    return ::GetForegroundWindow();
}
int CFenster::GetMouseMovePointsEx(unsigned int groesse, MOUSEMOVEPOINT* punkt, MOUSEMOVEPOINT* puffer,
                                   int anzahl, unsigned long aufloesung) {
    return ::GetMouseMovePointsEx(groesse, punkt, puffer, anzahl, aufloesung);
}
HWND CFenster::GetShellWindow() {
    return ::GetShellWindow();
}
int CFenster::MessageBoxIndirectW(const MSGBOXPARAMSW* params) {
    return ::MessageBoxIndirectW(params);
}
int CFenster::ReleaseCapture() {
    return ::ReleaseCapture();
}
// Applies system-wide, not just to this window, as do SetDoubleClickTime and SwapMouseButton.
int CFenster::SetCaretBlinkTime(unsigned int ms) {
    return ::SetCaretBlinkTime(ms);
}
int CFenster::SetCaretPos(int x, int y) {
    return ::SetCaretPos(x, y);
}
int CFenster::SetCaretPos(KvPoint pt) {
    return ::SetCaretPos(pt.x, pt.y);
}
int CFenster::SetDoubleClickTime(unsigned int ms) {
    return ::SetDoubleClickTime(ms);
}
int CFenster::SwapMouseButton(int tauschen) {
    return ::SwapMouseButton(tauschen);
}
void CFenster::mouse_event(unsigned long merkmale, unsigned long dx, unsigned long dy, unsigned long daten,
                           unsigned long long extra) {
    ::mouse_event(merkmale, dx, dy, daten, extra);
}

// ---- auf einem übergebenen Fenster ----
WNDPROC CFenster::SubClassControl(HWND hwnd, WNDPROC proc) {
    // Returns the procedure that was replaced. The caller must keep it, pass unhandled messages on
    // to it through CallWindowProcW, and later give it to DeSubClassControl.
    return reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}
WNDPROC CFenster::DeSubClassControl(HWND hwnd, WNDPROC proc) {
    // Restoring is the same exchange with the saved procedure; the result is the one just removed.
    return SubClassControl(hwnd, proc);
}
// The pair of proc and id identifies the entry: setting the same pair again only replaces daten.
// RemoveWindowSubclass needs the same pair.
int CFenster::SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, unsigned long long id,
                                unsigned long long daten) {
    return ::SetWindowSubclass(hwnd, proc, id, daten);
}
int CFenster::GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, unsigned long long id,
                                unsigned long long* daten) {
    // Die Importbibliothek kennt die Funktion nicht; comctl32 führt sie unter Namen und Ordinalzahl 411.
    using Funktion = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR*);
    // Looked up once, on the first call, and kept for the life of the process, including a null
    // result. GetModuleHandleW neither loads the library nor holds a reference to it.
    static Funktion funktion = [] {
        HMODULE modul = ::GetModuleHandleW(L"comctl32.dll");
        FARPROC p = modul ? ::GetProcAddress(modul, "GetWindowSubclass") : nullptr;
        // MAKEINTRESOURCEA carries the ordinal in place of a name pointer, which GetProcAddress
        // recognizes by the empty upper part.
        if (!p && modul) p = ::GetProcAddress(modul, MAKEINTRESOURCEA(411));
        return reinterpret_cast<Funktion>(reinterpret_cast<void*>(p));
    }();
    // Without the function the answer is 0, the same as for an entry that is not installed, and
    // daten stays untouched.
    return funktion ? funktion(hwnd, proc, id, daten) : 0;
}
int CFenster::RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, unsigned long long id) {
    return ::RemoveWindowSubclass(hwnd, proc, id);
}
