/*
 * Drives a status bar through its SB_ messages and gives it a place in the layout of a frame. All
 * three ways of creating it end in NachDemAnlegen, which marks the object and registers it with
 * the parent. CalcSize and RecalcLayout both take the bar's height off the free area, but only the
 * latter also resizes the window. Texts are read through 512-character stack buffers, and requests
 * beyond that size yield an empty string.
 */
#include "gantrel/window/KvStatusBar.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvSteuerelement.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Größter Text, den GetText und GetTipText lesen (ohne das Ende).
constexpr int kTextMax = 511;

} // namespace

void KvStatusBar::CalcSize(RECT* r) {
    if (r && m_hWnd) r->bottom -= GetWindowRect().Hoehe();
}

// Nur die Breite: die Leiste setzt sich selbst an den unteren Rand ihres Elternfensters.
void* KvStatusBar::RecalcLayout(void* hdwp, RECT* r) {
    if (!r || !m_hWnd) return hdwp;
    // r->right is a width here, not an edge. The call may return a different handle from the one
    // passed in, so the caller must continue with the returned one.
    hdwp = DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, 0, 0, r->right, 0, SWP_NOMOVE | SWP_NOACTIVATE);
    // bottom is the height of the free area: with 600 and a bar 22 high, 578 remain for the
    // others.
    r->bottom -= GetWindowRect().Hoehe();
    return hdwp;
}

// ---------------------------------------------------------------------------------------------
// Anlegen

int KvStatusBar::NachDemAnlegen(HWND parent) {
    m_bStatusBar = true;
    MeldeAn(parent);
    return 1;
}

int KvStatusBar::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                        HWND parent, unsigned long long id) {
    if (!KvXErzeugeSteuerelement(*this, STATUSCLASSNAMEW, stil | WS_CHILD, exStil | WS_EX_TOOLWINDOW, x, y,
                                 breite, hoehe, parent, id))
        return 0;
    return NachDemAnlegen(parent);
}

int KvStatusBar::Create(unsigned long stil, unsigned long exStil, const KvRect& rect, HWND parent,
                        unsigned long long id) {
    // Unlike the overload with single coordinates, this one adds CCS_NODIVIDER, which omits the
    // dividing line at the top of the bar.
    if (!KvXErzeugeSteuerelement(*this, STATUSCLASSNAMEW, stil | WS_CHILD | CCS_NODIVIDER,
                                 exStil | WS_EX_TOOLWINDOW, rect, false, parent, id))
        return 0;
    return NachDemAnlegen(parent);
}

int KvStatusBar::CreateStatusWindowW(unsigned long stil, const wchar_t* text, HWND parent, unsigned int id) {
    // A second window would displace the handle of the first, so an object with a window refuses.
    if (m_hWnd) return 0;
    HWND hwnd = ::CreateStatusWindowW(static_cast<LONG>(stil | WS_CHILD | CCS_NODIVIDER), text, parent, id);
    if (!hwnd) return 0;
    // Wie bei CreateControl: beim Zerstören bekommt das Objekt WM_Destroy und verlässt die Liste.
    if (!KvXMeldeSteuerelementAb(hwnd)) {
        ::DestroyWindow(hwnd);
        return 0;
    }
    // The handle is stored only after the step above succeeded, so a failure leaves the object
    // without a window and ready for another attempt.
    m_hWnd.SetzeHandle(hwnd);
    m_KlassenName = STATUSCLASSNAMEW;
    KvXAddWinObjekt(this);
    return NachDemAnlegen(parent);
}

// ---------------------------------------------------------------------------------------------
// Teile und Texte

int KvStatusBar::SetParts(int anzahl, const int* rechteKanten) {
    // The array holds one right edge per part in client coordinates, and -1 extends a part to the
    // end of the bar: 100, 250, -1 gives three parts.
    return static_cast<int>(SendMessageW(SB_SETPARTS, anzahl, KvXParam(rechteKanten)));
}

int KvStatusBar::GetParts(int anzahl, int* rechteKanten) {
    return static_cast<int>(SendMessageW(SB_GETPARTS, anzahl, KvXParam(rechteKanten)));
}

int KvStatusBar::SetText(unsigned int teil, unsigned int art, const wchar_t* text) {
    // Part and drawing type share one value. Part 2 with art 0x0100 gives 0x0102; part 300 is
    // capped to 255 and gives 0x01FF.
    const unsigned int wParam = std::min(teil, 255u) | (art & 0xFF00u);
    return static_cast<int>(SendMessageW(SB_SETTEXTW, wParam, KvXParam(text)));
}

int KvStatusBar::GetTextLength(unsigned int teil, unsigned int* art) {
    const long long antwort = SendMessageW(SB_GETTEXTLENGTHW, teil, 0);
    // The answer packs both values: 0x0100000C means 12 characters of type 0x0100.
    if (art) *art = HIWORD(antwort);
    return LOWORD(antwort);
}

KvStringW KvStatusBar::GetText(unsigned int teil, unsigned int* art) {
    // SB_GETTEXTW is given no buffer size, so the length is checked first. 511 characters plus the
    // terminator just fill the buffer; at 512 the text is not fetched, though *art is already set.
    if (GetTextLength(teil, art) > kTextMax) return KvStringW();
    wchar_t puffer[kTextMax + 1] = {};
    const long long antwort = SendMessageW(SB_GETTEXTW, teil, KvXParam(puffer));
    if (art) *art = HIWORD(antwort);
    puffer[kTextMax] = L'\0';
    return KvStringW(puffer);
}

void KvStatusBar::SetTipText(unsigned int teil, const wchar_t* text) {
    SendMessageW(SB_SETTIPTEXTW, teil, KvXParam(text));
}

KvStringW KvStatusBar::GetTipText(unsigned int teil, unsigned int laenge) {
    // The limit applies to the length asked for, not to that of the tip: 512 is accepted, 513
    // comes back empty even for a short tip.
    if (laenge > kTextMax + 1) return KvStringW();
    wchar_t puffer[kTextMax + 1] = {};
    SendMessageW(SB_GETTIPTEXTW, KvXPaar(static_cast<int>(teil), static_cast<int>(laenge)), KvXParam(puffer));
    puffer[kTextMax] = L'\0';
    return KvStringW(puffer);
}

int KvStatusBar::SetIcon(unsigned int teil, HICON icon) {
    return static_cast<int>(SendMessageW(SB_SETICON, teil, KvXParam(icon)));
}

HICON KvStatusBar::GetIcon(unsigned int teil) {
    return reinterpret_cast<HICON>(SendMessageW(SB_GETICON, teil, 0));
}

int KvStatusBar::GetRect(unsigned int teil, RECT* rect) {
    return static_cast<int>(SendMessageW(SB_GETRECT, teil, KvXParam(rect)));
}

int KvStatusBar::GetBorders(int* waagrecht, int* senkrecht, int* zwischen) {
    // Zeroed beforehand, so that the outputs are defined even if the control does not answer. Each
    // of the three addresses may be null.
    int raender[3] = {};
    const int ok = static_cast<int>(SendMessageW(SB_GETBORDERS, 0, KvXParam(raender)));
    if (waagrecht) *waagrecht = raender[0];
    if (senkrecht) *senkrecht = raender[1];
    if (zwischen) *zwischen = raender[2];
    return ok;
}

void KvStatusBar::SetMinHeight(int hoehe) {
    SendMessageW(SB_SETMINHEIGHT, hoehe, 0);
}

int KvStatusBar::Simple(bool einfach) {
    return static_cast<int>(SendMessageW(SB_SIMPLE, einfach ? TRUE : FALSE, 0));
}

int KvStatusBar::IsSimple() {
    return static_cast<int>(SendMessageW(SB_ISSIMPLE, 0, 0));
}

COLORREF KvStatusBar::SetBkColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(SB_SETBKCOLOR, 0, farbe));
}

int KvStatusBar::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(SB_GETUNICODEFORMAT, 0, 0));
}

int KvStatusBar::SetUnicodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(SB_SETUNICODEFORMAT, unicode, 0));
}
