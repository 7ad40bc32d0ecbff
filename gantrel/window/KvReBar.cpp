/*
 * Wraps the rebar common control and fits it into the layout of a frame. Create makes the window
 * and registers it as a panel; from then on CalcSize and RecalcLayout take the bar's height off
 * the top of the free area they are given. A child window put into a band through InsertBand is
 * struck from the frame's panel list, because the rebar now places it. The remaining methods pack
 * their arguments into one message each and hand back the control's answer.
 */
#include "gantrel/window/KvReBar.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvSteuerelement.h"

#include <commctrl.h>

#include <algorithm>

namespace {

// Ohne CCS_NODIVIDER zeichnet die Rebar oben eine Trennlinie, die so viel Platz braucht.
constexpr long kTrennlinie = 4;
// Only the starting height for Create; the layout methods ask for the real height each time.
constexpr int kHoehe = 32;

// These records carry their own size, by which the control recognises their layout. The build
// stops here if other target settings or packing change them; 128 bytes is the 64-bit form with
// the chevron fields.
static_assert(sizeof(REBARBANDINFOW) == 128);
static_assert(sizeof(REBARINFO) == 16);
static_assert(sizeof(COLORSCHEME) == 12);

// The mask names the fields that count; the control ignores or leaves alone the others, so zeros
// elsewhere do no damage.
REBARBANDINFOW LeererBand(unsigned int maske) {
    REBARBANDINFOW band{};
    band.cbSize = sizeof(band);
    band.fMask = maske;
    return band;
}

long long Hoehe(HWND hwnd) {
    // Zeroed first, so a window that cannot be measured yields height 0.
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r.bottom - r.top;
}

// Ein Band mit Kind, so hoch wie das Kind jetzt ist, mit Breite, Kennung, Stil und dem Text, wenn einer da
// ist.
REBARBANDINFOW KindBand(const wchar_t* text, HWND kind, unsigned int breite, unsigned int bandId,
                        unsigned int bandStil) {
    REBARBANDINFOW band = LeererBand(RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_STYLE);
    band.hwndChild = kind;
    // The child's present height becomes the minimum, so the child must already have its proper
    // size when it is put into a band.
    band.cyMinChild = static_cast<unsigned int>(Hoehe(kind));
    band.cx = breite;
    band.wID = bandId;
    band.fStyle = bandStil;
    if (text) {
        // Without this bit the text field is ignored, so a null text leaves the band's caption as
        // it is.
        band.fMask |= RBBIM_TEXT;
        band.lpText = const_cast<wchar_t*>(text);
    }
    return band;
}

// Lage als unteres und oberes Wort; -1 in einer Koordinate heißt "wo der Cursor steht".
long long Lage(int x, int y) {
    // The cast through unsigned long gives 4294967295, the 32-bit value the control expects, and
    // not a 64-bit -1. One coordinate of -1 is enough to select the cursor position.
    if (x == -1 || y == -1) return static_cast<long long>(static_cast<unsigned long>(-1));
    return KvXPaar(x, y);
}

} // namespace

// Reserves the space without moving anything. bottom is a height, so it shrinks by what top gains:
// a 32 pixel bar with divider turns 0, 0, 800, 600 into 0, 36, 800, 564.
void KvReBar::CalcSize(RECT* r) {
    if (!r || !m_hWnd) return;
    long hoehe = static_cast<long>(GetBarHeight());
    if (!(GetStyle() & CCS_NODIVIDER)) hoehe += kTrennlinie;
    r->top += hoehe;
    r->bottom -= hoehe;
}

// Queues the bar's move to the top of the free area and then takes its height off r. The caller
// must go on with the returned handle, since a deferred call may replace the one passed in.
void* KvReBar::RecalcLayout(void* hdwp, RECT* r) {
    if (!r || !m_hWnd) return hdwp;
    hdwp = DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, 0, r->top, r->right, 0,
                          SWP_NOACTIVATE | SWP_NOZORDER);
    // The queued move has not been carried out yet, so this is the height the window has now.
    long hoehe = static_cast<long>(Hoehe(m_hWnd));
    if (!(GetStyle() & CCS_NODIVIDER)) hoehe += kTrennlinie;
    r->top += hoehe;
    r->bottom -= hoehe;
    return hdwp;
}

bool KvReBar::Create(unsigned long stil, unsigned long exStil, HWND parent, unsigned long long id) {
    if (m_hWnd || !KvXFindeWinObjekt(parent)) return false;
    RECT client{};
    ::GetClientRect(parent, &client);
    // CCS_NOPARENTALIGN keeps the control from placing itself along the parent's top edge, which
    // is the task of RecalcLayout.
    const unsigned long eigen = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CCS_NOPARENTALIGN;
    if (!KvXErzeugeSteuerelement(*this, REBARCLASSNAMEW, stil | eigen, exStil | WS_EX_TOOLWINDOW, 0, 0,
                                 client.right - client.left, kHoehe, parent, id))
        return false;
    m_bRebar = true;
    // Comes last, so the frame never lists a panel whose window could not be made.
    MeldeAn(parent);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Bänder

// Das Kind eines Bandes legt die Rebar aus; im Rahmen darf es kein Panel mehr sein, sonst legten es
// zwei hin.
int KvReBar::InsertBand(int index, REBARBANDINFOW* band) {
    const int ergebnis = static_cast<int>(SendMessageW(RB_INSERTBANDW, index, KvXParam(band)));
    // hwndChild is meaningful only if the mask says so; a band without a child leaves the panel
    // list untouched.
    if (band && (band->fMask & RBBIM_CHILD) && band->hwndChild) {
        CFenster* oben = GetFrameParent();
        CFenster* kind = KvXFindeWinObjekt(band->hwndChild);
        if (oben && oben->IsFrame() && kind) static_cast<KvFrameFenster*>(oben)->DeletePanel(kind);
    }
    return ergebnis;
}

// Builds the full band record and passes it to the short form, which also takes the child off the
// frame's panel list.
int KvReBar::InsertBand(int index, const wchar_t* text, HWND kind, unsigned int breite,
                        unsigned int idealBreite, unsigned int minKindBreite, unsigned int kindHoehe,
                        unsigned int bandId, unsigned int bandStil) {
    if (!m_hWnd || !kind) return 0;
    REBARBANDINFOW band = KindBand(text, kind, breite, bandId, bandStil);
    band.fMask |= RBBIM_IDEALSIZE;
    // A child 24 pixels high with kindHoehe 20 starts at 24 and may grow to 30 in steps of 1. The
    // rebar uses these three fields only for bands with RBBS_VARIABLEHEIGHT.
    band.cyChild = std::max(band.cyMinChild, kindHoehe);
    band.cyMaxChild = band.cyMinChild + 6;
    band.cyIntegral = 1;
    band.cxIdeal = idealBreite;
    band.cxMinChild = minKindBreite;
    return InsertBand(index, &band);
}

// The caller fills in cbSize and the mask; only the fields named there change.
int KvReBar::SetBandInfo(int index, REBARBANDINFOW* band) {
    return static_cast<int>(SendMessageW(RB_SETBANDINFOW, index, KvXParam(band)));
}

int KvReBar::SetBandInfo(int index, const wchar_t* text, HWND kind, unsigned int breite, unsigned int bandId,
                         unsigned int bandStil) {
    if (!m_hWnd || !kind) return 0;
    // Measures the child again, so this call also brings the band up to date after the child's
    // height has changed.
    REBARBANDINFOW band = KindBand(text, kind, breite, bandId, bandStil);
    return SetBandInfo(index, &band);
}

// The mask in the record is input: it tells the control which fields to fill, and cbSize must be
// set as well.
int KvReBar::GetBandInfo(int index, REBARBANDINFOW* band) {
    return static_cast<int>(SendMessageW(RB_GETBANDINFOW, index, KvXParam(band)));
}

int KvReBar::DeleteBand(int index) {
    // The bands behind the deleted one move up by one index.
    return static_cast<int>(SendMessageW(RB_DELETEBAND, index, 0));
}

void KvReBar::GetBandBorders(int index, RECT* rect) {
    SendMessageW(RB_GETBANDBORDERS, index, KvXParam(rect));
}

int KvReBar::GetBandCount() {
    return static_cast<int>(SendMessageW(RB_GETBANDCOUNT, 0, 0));
}

void KvReBar::GetBandMargins(MARGINS* raender) {
    SendMessageW(RB_GETBANDMARGINS, 0, KvXParam(raender));
}

unsigned int KvReBar::GetBandStyle(int index) {
    // The record starts zeroed, so a style of 0 also comes back when the index is not valid.
    REBARBANDINFOW band = LeererBand(RBBIM_STYLE);
    SendMessageW(RB_GETBANDINFOW, index, KvXParam(&band));
    return band.fStyle;
}

int KvReBar::SetBandStyle(int index, unsigned int stil) {
    REBARBANDINFOW band = LeererBand(RBBIM_STYLE);
    // Replaces the whole band style. To change one bit, read the style with GetBandStyle first and
    // pass it back altered.
    band.fStyle = stil;
    return SetBandInfo(index, &band);
}

int KvReBar::SetBandWidth(int index, int breite) {
    return static_cast<int>(SendMessageW(RB_SETBANDWIDTH, index, breite));
}

int KvReBar::ShowBand(int index, bool zeigen) {
    return static_cast<int>(SendMessageW(RB_SHOWBAND, index, zeigen ? TRUE : FALSE));
}

int KvReBar::IDtoIndex(unsigned int bandId) {
    // Gives -1 for an unknown id. Ids stay with their band, while an index changes after MoveBand
    // or DeleteBand.
    return static_cast<int>(SendMessageW(RB_IDTOINDEX, bandId, 0));
}

void KvReBar::MaximizeBand(int index, bool ideal) {
    // With ideal set, the band grows to the cxIdeal given at InsertBand instead of as far as
    // possible.
    SendMessageW(RB_MAXIMIZEBAND, index, ideal ? TRUE : FALSE);
}

void KvReBar::MinimizeBand(int index) {
    SendMessageW(RB_MINIMIZEBAND, index, 0);
}

int KvReBar::MoveBand(int von, int nach) {
    return static_cast<int>(SendMessageW(RB_MOVEBAND, von, nach));
}

void KvReBar::PushChevron(int index, long long wert) {
    SendMessageW(RB_PUSHCHEVRON, index, wert);
}

KvRect KvReBar::GetRect() {
    KvRect rect;
    SendMessageW(RB_GETRECT, 0, KvXParam(static_cast<RECT*>(&rect)));
    return rect;
}

// ---------------------------------------------------------------------------------------------
// Leiste

unsigned int KvReBar::GetBarHeight() {
    return static_cast<unsigned int>(SendMessageW(RB_GETBARHEIGHT, 0, 0));
}

int KvReBar::GetBarInfo(REBARINFO* info) {
    return static_cast<int>(SendMessageW(RB_GETBARINFO, 0, KvXParam(info)));
}

int KvReBar::SetBarInfo(HIMAGELIST bilder, unsigned int maske) {
    REBARINFO info{};
    info.cbSize = sizeof(info);
    // The image list takes effect only if the mask contains RBIM_IMAGELIST.
    info.fMask = maske;
    info.himl = bilder;
    return static_cast<int>(SendMessageW(RB_SETBARINFO, 0, KvXParam(&info)));
}

int KvReBar::GetRowCount() {
    return static_cast<int>(SendMessageW(RB_GETROWCOUNT, 0, 0));
}

int KvReBar::GetRowHeight(int zeile) {
    return static_cast<int>(SendMessageW(RB_GETROWHEIGHT, zeile, 0));
}

int KvReBar::SizeToRect(RECT* rect) {
    return static_cast<int>(SendMessageW(RB_SIZETORECT, 0, KvXParam(rect)));
}

int KvReBar::HitTest(RBHITTESTINFO* info) {
    // Returns the index of the band at info's point or -1, and fills in the rest of info.
    return static_cast<int>(SendMessageW(RB_HITTEST, 0, KvXParam(info)));
}

unsigned long KvReBar::GetExtendedStyle() {
    return static_cast<unsigned long>(SendMessageW(RB_GETEXTENDEDSTYLE, 0, 0));
}

unsigned long KvReBar::SetExtendedStyle(unsigned long maske, unsigned long stil) {
    // Only the bits in maske change; the answer is the previous extended style.
    return static_cast<unsigned long>(SendMessageW(RB_SETEXTENDEDSTYLE, maske, stil));
}

unsigned long KvReBar::GetStyle() {
    // CalcSize and RecalcLayout read the divider setting from here, so a change through SetStyle
    // shows up in the next layout.
    return static_cast<unsigned long>(GetWindowLongPtrW(GWL_STYLE));
}

void KvReBar::SetStyle(unsigned long stil) {
    // Overwrites all style bits including WS_CHILD and WS_VISIBLE, so start from GetStyle.
    SetWindowLongPtrW(GWL_STYLE, stil);
}

// ---------------------------------------------------------------------------------------------
// Farben, Palette, Begleiter

COLORREF KvReBar::GetBkColor() {
    return static_cast<COLORREF>(SendMessageW(RB_GETBKCOLOR, 0, 0));
}

COLORREF KvReBar::SetBkColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(RB_SETBKCOLOR, 0, farbe));
}

COLORREF KvReBar::GetTextColor() {
    return static_cast<COLORREF>(SendMessageW(RB_GETTEXTCOLOR, 0, 0));
}

COLORREF KvReBar::SetTextColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(RB_SETTEXTCOLOR, 0, farbe));
}

// Die Größe im Satz setzt der Aufrufer.
int KvReBar::GetColorScheme(COLORSCHEME* schema) {
    return static_cast<int>(SendMessageW(RB_GETCOLORSCHEME, 0, KvXParam(schema)));
}

void KvReBar::SetColorScheme(COLORREF hell, COLORREF schatten) {
    COLORSCHEME schema{};
    schema.dwSize = sizeof(schema);
    schema.clrBtnHighlight = hell;
    schema.clrBtnShadow = schatten;
    SendMessageW(RB_SETCOLORSCHEME, 0, KvXParam(&schema));
}

HPALETTE KvReBar::GetPalette() {
    return reinterpret_cast<HPALETTE>(SendMessageW(RB_GETPALETTE, 0, 0));
}

HPALETTE KvReBar::SetPalette(HPALETTE palette) {
    return reinterpret_cast<HPALETTE>(SendMessageW(RB_SETPALETTE, 0, KvXParam(palette)));
}

HWND KvReBar::GetToolTips() {
    return reinterpret_cast<HWND>(SendMessageW(RB_GETTOOLTIPS, 0, 0));
}

void KvReBar::SetToolTips(HWND tipps) {
    SendMessageW(RB_SETTOOLTIPS, KvXWParam(tipps), 0);
}

void KvReBar::GetDropTarget(IDropTarget** ziel) {
    // The interface arrives with a reference that the caller has to release.
    SendMessageW(RB_GETDROPTARGET, 0, KvXParam(ziel));
}

int KvReBar::GetUniCodeFormat() {
    return static_cast<int>(SendMessageW(RB_GETUNICODEFORMAT, 0, 0));
}

int KvReBar::SetUniCodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(RB_SETUNICODEFORMAT, unicode, 0));
}

void KvReBar::SetWindowTheme(const wchar_t* thema) {
    SendMessageW(RB_SETWINDOWTHEME, 0, KvXParam(thema));
}

HWND KvReBar::SetParent(HWND empfaenger) {
    return reinterpret_cast<HWND>(SendMessageW(RB_SETPARENT, KvXWParam(empfaenger), 0));
}

// ---------------------------------------------------------------------------------------------
// Ziehen von Bändern

void KvReBar::BeginDrag(int index, int x, int y) {
    // Starts a drag that DragMove continues and EndDrag must finish.
    SendMessageW(RB_BEGINDRAG, index, Lage(x, y));
}

void KvReBar::BeginDrag(int index, SIZE lage) {
    // The SIZE is used as a point here: cx is x and cy is y.
    BeginDrag(index, lage.cx, lage.cy);
}

void KvReBar::DragMove(int x, int y) {
    SendMessageW(RB_DRAGMOVE, 0, Lage(x, y));
}

void KvReBar::DragMove(SIZE lage) {
    DragMove(lage.cx, lage.cy);
}

void KvReBar::EndDrag() {
    SendMessageW(RB_ENDDRAG, 0, 0);
}
