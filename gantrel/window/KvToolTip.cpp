/*
 * Drives a tooltip window by turning calls into TTM_ messages. Create has to run first, or a
 * handle be attached, because the later sends go to the window held by the base class. The tool
 * methods take a record prepared by Satz, add the fields their message needs and pass its address,
 * and a tool is found again by the same pair of window and id it was added with. The AddTool
 * overloads meet in FuegeHinzu, which chooses the flags, while texts are read into local buffers
 * and handed back as strings.
 */
#include "gantrel/window/KvToolTip.h"

#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvSteuerelement.h"

#include <commctrl.h>

namespace {

// Counts the terminator, so 255 characters remain for the text.
constexpr int kTextPuffer = 256;
// Längster Text, den ein Tipp hält und herausgibt.
constexpr int kTipGrenze = 1024;

// The control reads cbSize to tell which layout the caller uses. On 64 bit the fields add up to
// 4+4+8+8+16+8+8+8+8 = 72 bytes, the last 8 being lpReserved; other build settings could yield a
// shorter record, and this stops the build then.
static_assert(sizeof(TOOLINFOW) == 72);

} // namespace

bool KvToolTip::Create(unsigned long stil, unsigned long exStil, HWND besitzer, int x, int y, int breite,
                       int hoehe) {
    // WS_CHILD and WS_POPUP exclude each other, so the child bit is removed before the popup bit
    // goes in. A stil of 0x40000001 (WS_CHILD with TTS_ALWAYSTIP) becomes 0x80000001.
    const unsigned long popup = (stil & ~static_cast<unsigned long>(WS_CHILD)) | WS_POPUP;
    if (!KvXErzeugeSteuerelement(*this, TOOLTIPS_CLASSW, popup, exStil, x, y, breite, hoehe, besitzer, 0))
        return false;
    // The four zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the place in the
    // window order changes, and SWP_NOACTIVATE leaves the focus where it is.
    SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

bool KvToolTip::Create(unsigned long stil, unsigned long exStil, HWND besitzer, const KvRect& rect) {
    // Here right and bottom are sizes: {10, 20, 200, 50} asks for a window 200 wide and 50 high.
    // The rectangles of AddTool hold edges instead.
    return Create(stil, exStil, besitzer, rect.left, rect.top, rect.right, rect.bottom);
}

// ---------------------------------------------------------------------------------------------
// Werkzeuge

TOOLINFOW KvToolTip::Satz(unsigned long long id, HWND fenster) const {
    // Zeroing the record first matters, since callers fill in only what their message needs and
    // the rest must not hold stray pointers or flags.
    TOOLINFOW ti{};
    ti.cbSize = sizeof(ti);
    ti.hwnd = fenster;
    ti.uId = id;
    return ti;
}

int KvToolTip::FuegeHinzu(bool istFenster, unsigned long long id, const RECT& rect, const wchar_t* text,
                          bool verfolgen, bool mitte, HWND besitzer, long long wert) {
    TOOLINFOW ti = Satz(id, besitzer);
    // With TTF_SUBCLASS the control listens to the mouse messages of the tool's window itself, so
    // tools added here need no RelayEvent.
    ti.uFlags = TTF_SUBCLASS;
    // Tells the control to read uId as a window handle; without it the handle would count as a
    // plain number and the rectangle would decide.
    if (istFenster) ti.uFlags |= TTF_IDISHWND;
    // The two wishes do not combine: if mitte and verfolgen are both true, only TTF_CENTERTIP is
    // set and the tip is not tracked.
    if (mitte)
        ti.uFlags |= TTF_CENTERTIP;
    else if (verfolgen)
        ti.uFlags |= TTF_TRACK | TTF_ABSOLUTE;
    ti.rect = rect;
    // The field is not const in the Windows structure, though adding a tool only reads the text.
    ti.lpszText = const_cast<wchar_t*>(text);
    ti.lParam = wert;
    return static_cast<int>(SendMessageW(TTM_ADDTOOLW, 0, KvXParam(&ti)));
}

int KvToolTip::AddTool(HWND werkzeug, int links, int oben, int rechts, int unten, const wchar_t* text,
                       bool verfolgen, bool mitte, HWND besitzer, long long wert) {
    return AddTool(werkzeug, RECT{links, oben, rechts, unten}, text, verfolgen, mitte, besitzer, wert);
}

int KvToolTip::AddTool(HWND werkzeug, const RECT& rect, const wchar_t* text, bool verfolgen, bool mitte,
                       HWND besitzer, long long wert) {
    // The handle becomes the id, so later calls such as DelTool must pass the handle as id and
    // besitzer as fenster.
    return FuegeHinzu(true, reinterpret_cast<unsigned long long>(werkzeug), rect, text, verfolgen, mitte,
                      besitzer, wert);
}

int KvToolTip::AddTool(unsigned long long id, int links, int oben, int rechts, int unten, const wchar_t* text,
                       bool verfolgen, bool mitte, HWND besitzer, long long wert) {
    return AddTool(id, RECT{links, oben, rechts, unten}, text, verfolgen, mitte, besitzer, wert);
}

int KvToolTip::AddTool(unsigned long long id, const RECT& rect, const wchar_t* text, bool verfolgen,
                       bool mitte, HWND besitzer, long long wert) {
    return FuegeHinzu(false, id, rect, text, verfolgen, mitte, besitzer, wert);
}

void KvToolTip::DelTool(unsigned long long id, HWND fenster) {
    TOOLINFOW ti = Satz(id, fenster);
    SendMessageW(TTM_DELTOOLW, 0, KvXParam(&ti));
}

// DelTool reports nothing, so the tool count shows whether a deletion succeeded. With 5 tools, 2
// of them matching, the count goes 5, 4, 3; the third attempt leaves it at 3 and the loop ends. An
// unknown id ends after one attempt.
void KvToolTip::DelAlleTools(unsigned long long id, HWND fenster) {
    for (int vorher = GetToolCount(); vorher > 0;) {
        DelTool(id, fenster);
        const int nachher = GetToolCount();
        if (nachher >= vorher) return;
        vorher = nachher;
    }
}

void KvToolTip::NewToolRect(unsigned long long id, const RECT& rect, HWND fenster) {
    TOOLINFOW ti = Satz(id, fenster);
    ti.rect = rect;
    SendMessageW(TTM_NEWTOOLRECTW, 0, KvXParam(&ti));
}

// A reply of 0x00140064 means 100 pixels wide and 20 high.
unsigned long KvToolTip::GetBubbelSize(unsigned long long id, HWND fenster) {
    TOOLINFOW ti = Satz(id, fenster);
    return static_cast<unsigned long>(SendMessageW(TTM_GETBUBBLESIZE, 0, KvXParam(&ti)));
}

void KvToolTip::UpdateTipText(unsigned long long id, const wchar_t* text, HWND fenster) {
    TOOLINFOW ti = Satz(id, fenster);
    // Needed when text is a resource number instead of a pointer: the control loads the string
    // from this module.
    ti.hinst = KvXGetModuleHandle(nullptr);
    ti.lpszText = const_cast<wchar_t*>(text);
    SendMessageW(TTM_UPDATETIPTEXTW, 0, KvXParam(&ti));
}

// The lpszText of the returned record points into the caller's buffer, so that buffer must outlive
// the use of the record.
TOOLINFOW KvToolTip::GetToolInfo(unsigned long long id, wchar_t* text, HWND fenster) {
    TOOLINFOW ti = Satz(id, fenster);
    ti.lpszText = text;
    SendMessageW(TTM_GETTOOLINFOW, 0, KvXParam(&ti));
    return ti;
}

void KvToolTip::SetToolInfo(TOOLINFOW* info) {
    if (info) SendMessageW(TTM_SETTOOLINFOW, 0, KvXParam(info));
}

// The caller prepares info, including cbSize, because Satz is not used here. Valid indexes run
// from 0 to GetToolCount() - 1.
int KvToolTip::EnumTools(unsigned int index, TOOLINFOW* info) {
    return static_cast<int>(SendMessageW(TTM_ENUMTOOLSW, index, KvXParam(info)));
}

int KvToolTip::GetToolCount() {
    return static_cast<int>(SendMessageW(TTM_GETTOOLCOUNT, 0, 0));
}

// Der Tipp von Wine nimmt die Puffergröße nicht an und schreibt bis zu seiner eigenen Grenze (1024
// Zeichen): der Puffer hat Platz dafür, zurück kommen höchstens 255 Zeichen.
KvStringW KvToolTip::GetText(unsigned long long id, HWND fenster) {
    // Starts as zeros, so a call that writes nothing gives an empty string.
    wchar_t puffer[kTipGrenze + 1] = {};
    TOOLINFOW ti = Satz(id, fenster);
    ti.lpszText = puffer;
    SendMessageW(TTM_GETTEXTW, kTextPuffer, KvXParam(&ti));
    puffer[kTextPuffer - 1] = L'\0';
    return KvStringW(puffer);
}

KvStringW KvToolTip::GetTitle() {
    wchar_t puffer[kTextPuffer] = {};
    TTGETTITLE titel{};
    titel.dwSize = sizeof(titel);
    // The capacity includes the terminator, and the control may not write past it.
    titel.cch = kTextPuffer;
    titel.pszTitle = puffer;
    SendMessageW(TTM_GETTITLE, 0, KvXParam(&titel));
    puffer[kTextPuffer - 1] = L'\0';
    return KvStringW(puffer);
}

// The icon slot accepts an icon handle or one of the small TTI_ constants.
int KvToolTip::SetTitel(HICON icon, const wchar_t* titel) {
    return static_cast<int>(SendMessageW(TTM_SETTITLEW, KvXWParam(icon), KvXParam(titel)));
}

TOOLINFOW KvToolTip::GetCurrentTool() {
    TOOLINFOW ti = Satz(0, ::GetParent(m_hWnd));
    SendMessageW(TTM_GETCURRENTTOOLW, 0, KvXParam(&ti));
    return ti;
}

TOOLINFOW KvToolTip::HitTest(POINT pt) {
    TTHITTESTINFOW info{};
    info.hwnd = ::GetParent(m_hWnd);
    info.pt = pt;
    // The nested record carries its own size field, which must be set as well before the control
    // fills it.
    info.ti.cbSize = sizeof(info.ti);
    SendMessageW(TTM_HITTESTW, 0, KvXParam(&info));
    return info.ti;
}

HWND KvToolTip::WindowFromPoint(POINT pt) {
    return reinterpret_cast<HWND>(SendMessageW(TTM_WINDOWFROMPOINT, 0, KvXParam(&pt)));
}

// ---------------------------------------------------------------------------------------------
// Anzeige

void KvToolTip::Activate(bool aktiv) {
    SendMessageW(TTM_ACTIVATE, aktiv ? TRUE : FALSE, 0);
}

void KvToolTip::TrackActivate(unsigned long long id, bool aktiv) {
    // For a popup, GetParent returns the owner window. A tracked tool is therefore found only if
    // it was added with that same window as besitzer.
    HWND parent = ::GetParent(m_hWnd);
    if (!parent) return;
    TOOLINFOW ti = Satz(id, parent);
    SendMessageW(TTM_TRACKACTIVATE, aktiv ? TRUE : FALSE, KvXParam(&ti));
}

void KvToolTip::TrackPosition(int x, int y) {
    // Both values share one lParam as 16-bit screen coordinates: (300, 200) travels as 0x00C8012C.
    SendMessageW(TTM_TRACKPOSITION, 0, KvXPaar(x, y));
}

void KvToolTip::Pop() {
    SendMessageW(TTM_POP, 0, 0);
}

void KvToolTip::PopUp() {
    SendMessageW(TTM_POPUP, 0, 0);
}

void KvToolTip::Update() {
    SendMessageW(TTM_UPDATE, 0, 0);
}

void KvToolTip::RelayEvent(MSG* msg) {
    SendMessageW(TTM_RELAYEVENT, 0, KvXParam(msg));
}

// With groesser the text rectangle is turned into the window rectangle around it; without it the
// calculation runs the other way. The result overwrites rect.
int KvToolTip::AdjustRect(bool groesser, RECT* rect) {
    return static_cast<int>(SendMessageW(TTM_ADJUSTRECT, groesser ? TRUE : FALSE, KvXParam(rect)));
}

// ---------------------------------------------------------------------------------------------
// Zeiten, Ränder, Farben

int KvToolTip::GetDelayTime(unsigned int welche) {
    return static_cast<int>(SendMessageW(TTM_GETDELAYTIME, welche, 0));
}

void KvToolTip::SetDelayTime(unsigned int welche, int zeit) {
    // The time in milliseconds has just the lower 16 bits, so longer times do not fit.
    SendMessageW(TTM_SETDELAYTIME, welche, KvXPaar(zeit, 0));
}

void KvToolTip::GetMargin(RECT* rand) {
    SendMessageW(TTM_GETMARGIN, 0, KvXParam(rand));
}

void KvToolTip::SetMargin(RECT* rand) {
    SendMessageW(TTM_SETMARGIN, 0, KvXParam(rand));
}

// The control answers -1 when no maximum width is set.
int KvToolTip::GetMaxTipWidth() {
    return static_cast<int>(SendMessageW(TTM_GETMAXTIPWIDTH, 0, 0));
}

// Setting a width also lets long texts wrap onto several lines; the reply is the previous width.
int KvToolTip::SetMaxTipWidth(int breite) {
    return static_cast<int>(SendMessageW(TTM_SETMAXTIPWIDTH, 0, breite));
}

COLORREF KvToolTip::GetTipBkColor() {
    return static_cast<COLORREF>(SendMessageW(TTM_GETTIPBKCOLOR, 0, 0));
}

void KvToolTip::SetTipBkColor(COLORREF farbe) {
    // The tooltip expects its colours in wParam, whereas the tree view and the progress bar take
    // them in lParam.
    SendMessageW(TTM_SETTIPBKCOLOR, farbe, 0);
}

COLORREF KvToolTip::GetTipTextColor() {
    return static_cast<COLORREF>(SendMessageW(TTM_GETTIPTEXTCOLOR, 0, 0));
}

void KvToolTip::SetTipTextColor(COLORREF farbe) {
    SendMessageW(TTM_SETTIPTEXTCOLOR, farbe, 0);
}

void KvToolTip::SetWindowTheme(const wchar_t* thema) {
    SendMessageW(TTM_SETWINDOWTHEME, 0, KvXParam(thema));
}
