/*
 * Creates three kinds of common control as child windows and operates them through their TBM_,
 * UDM_ and PBM_ messages. The wrappers store no values of their own here: positions, ranges and
 * colours live in the control, and a getter asks for them anew on every call. Create comes before
 * the other calls, since they need a window to send to. What a caller must watch is how arguments
 * are packed, because some messages squeeze two numbers into 16 bits each while others carry full
 * 32-bit values.
 */
#include "gantrel/window/KvTrackBar.h"

#include "gantrel/window/KvSteuerelement.h"

// ---------------------------------------------------------------------------------------------------
// KvTrackBar

int KvTrackBar::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                       HWND parent, unsigned long long id) {
    // WS_CHILD is added whatever the caller passes, so parent must be a real window; id is what
    // the control's notifications carry.
    return KvXErzeugeSteuerelement(*this, L"msctls_trackbar32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvTrackBar::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                       unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_trackbar32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

int KvTrackBar::GetPos() {
    return static_cast<int>(SendMessageW(TBM_GETPOS, 0, 0));
}
int KvTrackBar::GetRangeMin() {
    return static_cast<int>(SendMessageW(TBM_GETRANGEMIN, 0, 0));
}
int KvTrackBar::GetRangeMax() {
    return static_cast<int>(SendMessageW(TBM_GETRANGEMAX, 0, 0));
}
// Gives the logical position of a tick mark, not a pixel. The index starts at 0 and leaves out the
// marks at both ends of the range; an invalid index gives -1.
int KvTrackBar::GetTic(int index) {
    return static_cast<int>(SendMessageW(TBM_GETTIC, index, 0));
}
int KvTrackBar::SetTic(long position) {
    return static_cast<int>(SendMessageW(TBM_SETTIC, 0, position));
}
// A position outside the range is moved by the control to the nearest limit, so the range should
// be set before the position.
void KvTrackBar::SetPos(int neuZeichnen, long position) {
    SendMessageW(TBM_SETPOS, neuZeichnen, position);
}
// SetRange(1, 0, 100) sends 0x00640000. Limits that need more than 16 bits must go through
// SetRangeMin and SetRangeMax.
void KvTrackBar::SetRange(int neuZeichnen, int min, int max) {
    SendMessageW(TBM_SETRANGE, neuZeichnen, KvXPaar(min, max));
}
// The limit has lParam to itself and keeps its full width. When both limits change, passing 0 here
// and a nonzero value in the second call saves one redraw.
void KvTrackBar::SetRangeMin(int neuZeichnen, long min) {
    SendMessageW(TBM_SETRANGEMIN, neuZeichnen, min);
}
void KvTrackBar::SetRangeMax(int neuZeichnen, long max) {
    SendMessageW(TBM_SETRANGEMAX, neuZeichnen, max);
}
void KvTrackBar::ClearTics(int neuZeichnen) {
    SendMessageW(TBM_CLEARTICS, neuZeichnen, 0);
}
// The selection shows only on a trackbar with TBS_ENABLESELRANGE. Both ends are 16-bit values;
// SetSelStart and SetSelEnd carry larger ones.
void KvTrackBar::SetSel(int neuZeichnen, int anfang, int ende) {
    SendMessageW(TBM_SETSEL, neuZeichnen, KvXPaar(anfang, ende));
}
void KvTrackBar::SetSelStart(int neuZeichnen, long anfang) {
    SendMessageW(TBM_SETSELSTART, neuZeichnen, anfang);
}
void KvTrackBar::SetSelEnd(int neuZeichnen, long ende) {
    SendMessageW(TBM_SETSELEND, neuZeichnen, ende);
}
// The array belongs to the control: do not free it, and fetch it again after the ticks or the
// range change. Like GetTic it leaves out the two end marks, so it is two entries shorter than
// GetNumTics says.
unsigned long* KvTrackBar::GetpTics() {
    return reinterpret_cast<unsigned long*>(SendMessageW(TBM_GETPTICS, 0, 0));
}
// Gives the pixel position in the client area for the mark whose logical position GetTic returns.
int KvTrackBar::GetTicPos(int index) {
    return static_cast<int>(SendMessageW(TBM_GETTICPOS, index, 0));
}
// Counts the marks at both ends too, so it is not the upper bound for the index of GetTic.
int KvTrackBar::GetNumTics() {
    return static_cast<int>(SendMessageW(TBM_GETNUMTICS, 0, 0));
}
int KvTrackBar::GetSelStart() {
    return static_cast<int>(SendMessageW(TBM_GETSELSTART, 0, 0));
}
int KvTrackBar::GetSelEnd() {
    return static_cast<int>(SendMessageW(TBM_GETSELEND, 0, 0));
}
void KvTrackBar::ClearSel(int neuZeichnen) {
    SendMessageW(TBM_CLEARSEL, neuZeichnen, 0);
}
// Works only with TBS_AUTOTICKS. For a range of 0 to 100, an abstand of 10 puts marks at 10, 20
// and so on up to 90, besides the two ends.
void KvTrackBar::SetTicFreq(unsigned short abstand) {
    SendMessageW(TBM_SETTICFREQ, abstand, 0);
}
// The distance moved by Page Up, Page Down or a click in the channel; the reply is the previous
// one.
int KvTrackBar::SetPageSize(long groesse) {
    return static_cast<int>(SendMessageW(TBM_SETPAGESIZE, 0, groesse));
}
int KvTrackBar::GetPageSize() {
    return static_cast<int>(SendMessageW(TBM_GETPAGESIZE, 0, 0));
}
// The distance moved by an arrow key; the reply is the previous one.
int KvTrackBar::SetLineSize(long groesse) {
    return static_cast<int>(SendMessageW(TBM_SETLINESIZE, 0, groesse));
}
int KvTrackBar::GetLineSize() {
    return static_cast<int>(SendMessageW(TBM_GETLINESIZE, 0, 0));
}
void KvTrackBar::GetThumbRect(RECT* rect) {
    SendMessageW(TBM_GETTHUMBRECT, 0, KvXParam(rect));
}
void KvTrackBar::GetChannelRect(RECT* rect) {
    SendMessageW(TBM_GETCHANNELRECT, 0, KvXParam(rect));
}
// The length in pixels takes effect only on a trackbar created with TBS_FIXEDLENGTH.
void KvTrackBar::SetThumbLength(unsigned int laenge) {
    SendMessageW(TBM_SETTHUMBLENGTH, laenge, 0);
}
int KvTrackBar::GetThumbLength() {
    return static_cast<int>(SendMessageW(TBM_GETTHUMBLENGTH, 0, 0));
}
void KvTrackBar::SetToolTips(HWND tipps) {
    SendMessageW(TBM_SETTOOLTIPS, reinterpret_cast<unsigned long long>(tipps), 0);
}
// Null if the trackbar was created without TBS_TOOLTIPS and has been given no tooltip since.
HWND KvTrackBar::GetToolTips() {
    return reinterpret_cast<HWND>(SendMessageW(TBM_GETTOOLTIPS, 0, 0));
}
int KvTrackBar::SetTipSide(int seite) {
    return static_cast<int>(SendMessageW(TBM_SETTIPSIDE, seite, 0));
}
// A nonzero links puts the partner left of a horizontal trackbar or above a vertical one, zero on
// the opposite side. The side takes up wParam, so the handle travels in lParam; the reply is the
// previous partner.
HWND KvTrackBar::SetBuddy(int links, HWND partner) {
    return reinterpret_cast<HWND>(SendMessageW(TBM_SETBUDDY, links, KvXParam(partner)));
}
HWND KvTrackBar::GetBuddy(int links) {
    return reinterpret_cast<HWND>(SendMessageW(TBM_GETBUDDY, links, 0));
}
int KvTrackBar::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
int KvTrackBar::SetUnicodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}

// ---------------------------------------------------------------------------------------------------
// KvUpDown

int KvUpDown::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                     HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_updown32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvUpDown::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                     unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_updown32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

// The upper limit comes first: SetRange(100, 0) sends 0x00000064. If oben is less than unten, the
// up arrow counts downwards.
void KvUpDown::SetRange(short oben, short unten) {
    SendMessageW(UDM_SETRANGE, 0, KvXPaar(oben, unten));
}
// Each half must be read as a signed short: 0xFFFB0064 means an upper limit of 100 and a lower one
// of -5.
unsigned long KvUpDown::GetRange() {
    return static_cast<unsigned long>(SendMessageW(UDM_GETRANGE, 0, 0));
}
int KvUpDown::SetPos(short position) {
    return static_cast<int>(SendMessageW(UDM_SETPOS, 0, KvXPaar(position, 0)));
}
// The reply is not split: the position is in the lower 16 bits, and a nonzero upper half signals
// an error. A position of -5 arrives as 65531 until the lower half is cast to short. GetPos32
// keeps the two apart.
int KvUpDown::GetPos() {
    return static_cast<int>(SendMessageW(UDM_GETPOS, 0, 0));
}
HWND KvUpDown::SetBuddy(HWND partner) {
    return reinterpret_cast<HWND>(
        SendMessageW(UDM_SETBUDDY, reinterpret_cast<unsigned long long>(partner), 0));
}
HWND KvUpDown::GetBuddy() {
    return reinterpret_cast<HWND>(SendMessageW(UDM_GETBUDDY, 0, 0));
}
// stufen must hold anzahl entries, sorted by rising nSec.
int KvUpDown::SetAccel(int anzahl, UDACCEL* stufen) {
    return static_cast<int>(SendMessageW(UDM_SETACCEL, anzahl, KvXParam(stufen)));
}
// With 0 and null the control just returns how many steps it has.
int KvUpDown::GetAccel(int anzahl, UDACCEL* stufen) {
    return static_cast<int>(SendMessageW(UDM_GETACCEL, anzahl, KvXParam(stufen)));
}
// Accepts 10 or 16; the reply is the previous base, or 0 for an invalid one.
int KvUpDown::SetBase(int basis) {
    return static_cast<int>(SendMessageW(UDM_SETBASE, basis, 0));
}
int KvUpDown::GetBase() {
    return static_cast<int>(SendMessageW(UDM_GETBASE, 0, 0));
}
void KvUpDown::SetRange32(int unten, int oben) {
    SendMessageW(UDM_SETRANGE32, unten, oben);
}
void KvUpDown::GetRange32(int* unten, int* oben) {
    // Both message parameters carry output addresses, and wParam is unsigned, hence the cast on
    // the first one.
    SendMessageW(UDM_GETRANGE32, static_cast<unsigned long long>(KvXParam(unten)), KvXParam(oben));
}
int KvUpDown::SetPos32(int position) {
    return static_cast<int>(SendMessageW(UDM_SETPOS32, 0, position));
}
// fehler receives zero if the value was read and nonzero if not, so 0 as a position stays
// distinguishable from a failure. It may be null.
int KvUpDown::GetPos32(int* fehler) {
    return static_cast<int>(SendMessageW(UDM_GETPOS32, 0, KvXParam(fehler)));
}
int KvUpDown::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
int KvUpDown::SetUnicodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}

// ---------------------------------------------------------------------------------------------------
// KvProgressBar

int KvProgressBar::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                          HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_progress32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvProgressBar::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                          unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_progress32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

int KvProgressBar::SetPos(int position) {
    // The style is read on each call, so a bar whose marquee style is switched later follows the
    // new style at once.
    if (GetWindowLongPtrW(GWL_STYLE) & PBS_MARQUEE) return 0;
    return static_cast<int>(SendMessageW(PBM_SETPOS, position, 0));
}
// The reply packs the previous limits like the argument: a former range of 0 to 100 comes back as
// 0x00640000.
unsigned long KvProgressBar::SetRange(int min, int max) {
    return static_cast<unsigned long>(SendMessageW(PBM_SETRANGE, 0, KvXPaar(min, max)));
}
// Moves by schritt from the present position and returns the position before the move. Unlike
// SetPos it does not check for the marquee style.
int KvProgressBar::DeltaPos(int schritt) {
    return static_cast<int>(SendMessageW(PBM_DELTAPOS, schritt, 0));
}
int KvProgressBar::SetStep(int schritt) {
    return static_cast<int>(SendMessageW(PBM_SETSTEP, schritt, 0));
}
// Moves by the amount set with SetStep, 10 if none was set. Past the maximum the bar starts again
// from the minimum.
int KvProgressBar::StepIt() {
    return static_cast<int>(SendMessageW(PBM_STEPIT, 0, 0));
}
// Takes full 32-bit limits, but the reply still has 16 bits for each previous one; GetRange reads
// them whole.
unsigned long KvProgressBar::SetRange32(int min, int max) {
    return static_cast<unsigned long>(SendMessageW(PBM_SETRANGE32, min, max));
}
// bereich receives both limits and may be null. The return value is the lower limit if untere is
// nonzero, otherwise the upper one.
int KvProgressBar::GetRange(int untere, PBRANGE* bereich) {
    return static_cast<int>(SendMessageW(PBM_GETRANGE, untere, KvXParam(bereich)));
}
int KvProgressBar::GetPos() {
    return static_cast<int>(SendMessageW(PBM_GETPOS, 0, 0));
}
unsigned long KvProgressBar::SetBarColor(unsigned long farbe) {
    return static_cast<unsigned long>(SendMessageW(PBM_SETBARCOLOR, 0, farbe));
}
// The bar must have PBS_MARQUEE for this to work; takt is the time between steps in milliseconds.
int KvProgressBar::SetMarquee(int an, unsigned int takt) {
    return static_cast<int>(SendMessageW(PBM_SETMARQUEE, an, takt));
}
unsigned long KvProgressBar::GetBKColor() {
    return static_cast<unsigned long>(SendMessageW(PBM_GETBKCOLOR, 0, 0));
}
unsigned long KvProgressBar::GetBarColor() {
    return static_cast<unsigned long>(SendMessageW(PBM_GETBARCOLOR, 0, 0));
}
// Expects one of the PBST_ values for normal, error or paused and returns the previous state.
int KvProgressBar::SetState(int zustand) {
    return static_cast<int>(SendMessageW(PBM_SETSTATE, zustand, 0));
}
int KvProgressBar::GetState() {
    return static_cast<int>(SendMessageW(PBM_GETSTATE, 0, 0));
}
unsigned long KvProgressBar::SetBKColor(unsigned long farbe) {
    return static_cast<unsigned long>(SendMessageW(PBM_SETBKCOLOR, 0, farbe));
}
