/*
 * Packs method arguments into the wParam and lParam of common-control messages and converts the
 * replies back to typed results, for a header control and for a tab control. A window must be
 * bound first, by Create or, for KvHeader, by the handle constructor, since the messages go to
 * that window. The plain wrappers hand the caller's structures to the control as they are. The
 * convenience methods further down each half build a zeroed local structure or rectangle, so a
 * message that fills nothing in yields zeros or an empty text.
 */
#include "gantrel/window/KvHeader.h"

#include "gantrel/window/KvSteuerelement.h"

// ---------------------------------------------------------------------------------------------------
// KvHeader

KvHeader::KvHeader(HWND hwnd) {
    AttachWnd(hwnd);
}

int KvHeader::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                     HWND parent, unsigned long long id) {
    // WS_CHILD is or-ed in whatever style the caller passes, so the control is created as a child
    // and needs a parent; id becomes its control identifier.
    return KvXErzeugeSteuerelement(*this, L"SysHeader32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvHeader::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                     unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysHeader32", stil | WS_CHILD, exStil, rect, true, parent, id);
}

int KvHeader::GetItemCount() {
    return static_cast<int>(SendMessageW(HDM_GETITEMCOUNT, 0, 0));
}
int KvHeader::InsertItem(int index, HD_ITEMW* eintrag) {
    // Returns the new item's index or -1; an index past the end appends. The mask in eintrag
    // decides which of its members count.
    return static_cast<int>(SendMessageW(HDM_INSERTITEMW, index, KvXParam(eintrag)));
}
int KvHeader::DeleteItem(int index) {
    return static_cast<int>(SendMessageW(HDM_DELETEITEM, index, 0));
}
int KvHeader::SetItem(int index, HD_ITEMW* eintrag) {
    return static_cast<int>(SendMessageW(HDM_SETITEMW, index, KvXParam(eintrag)));
}
int KvHeader::Layout(HD_LAYOUT* layout) {
    // The control only calculates: it writes size and position into the WINDOWPOS that layout
    // points to, and the caller must then apply them. Both pointers in layout must be set
    // beforehand.
    return static_cast<int>(SendMessageW(HDM_LAYOUT, 0, KvXParam(layout)));
}
int KvHeader::HitTest(HD_HITTESTINFO* info) {
    return static_cast<int>(SendMessageW(HDM_HITTEST, 0, KvXParam(info)));
}
HIMAGELIST KvHeader::SetImageList(unsigned int art, HIMAGELIST liste) {
    // The reply is the list that was set before, or null, so a caller can restore or destroy it.
    return reinterpret_cast<HIMAGELIST>(SendMessageW(HDM_SETIMAGELIST, art, KvXParam(liste)));
}
int KvHeader::OrderToIndex(int reihenfolge) {
    // Order is the position from left to right, index the item's fixed number. With the order
    // array {2, 0, 1}, order 0 gives index 2.
    return static_cast<int>(SendMessageW(HDM_ORDERTOINDEX, reihenfolge, 0));
}
HIMAGELIST KvHeader::CreateDragImage(int index) {
    // The returned image list is a new one that belongs to the caller, who has to destroy it.
    return reinterpret_cast<HIMAGELIST>(SendMessageW(HDM_CREATEDRAGIMAGE, index, 0));
}
int KvHeader::GetOrderArray(int anzahl, int* feld) {
    // feld must have room for anzahl entries, and anzahl must not be below GetItemCount.
    return static_cast<int>(SendMessageW(HDM_GETORDERARRAY, anzahl, KvXParam(feld)));
}
int KvHeader::SetOrderArray(int anzahl, int* feld) {
    return static_cast<int>(SendMessageW(HDM_SETORDERARRAY, anzahl, KvXParam(feld)));
}
int KvHeader::SetHotDivider(int trenner) {
    // FALSE in wParam makes the control read lParam as a divider index; the overload below passes
    // TRUE, and lParam is then a point.
    return static_cast<int>(SendMessageW(HDM_SETHOTDIVIDER, FALSE, trenner));
}
int KvHeader::SetHotDivider(int x, int y) {
    // The point travels as two 16-bit halves, x low and y high: x 5 and y 2 arrive as 0x00020005.
    return static_cast<int>(SendMessageW(HDM_SETHOTDIVIDER, TRUE, KvXPaar(x, y)));
}
int KvHeader::SetBirmapMargin(int rand) {
    return static_cast<int>(SendMessageW(HDM_SETBITMAPMARGIN, rand, 0));
}
int KvHeader::SetFilterChangeTimeOut(int zeit) {
    return static_cast<int>(SendMessageW(HDM_SETFILTERCHANGETIMEOUT, 0, zeit));
}
int KvHeader::ClearFilter(int spalte) {
    // A column of -1 clears the filters of all columns.
    return static_cast<int>(SendMessageW(HDM_CLEARFILTER, spalte, 0));
}
int KvHeader::SetFocusEditem(int index) {
    return static_cast<int>(SendMessageW(HDM_SETFOCUSEDITEM, 0, index));
}
int KvHeader::GetUniCodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
int KvHeader::SetUnicodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}

KvRect KvHeader::GetItemRect(int index) {
    // The reply of the message is ignored. For an invalid index the rectangle simply stays at
    // zero, which is how a caller recognises failure.
    KvRect rect(0, 0, 0, 0);
    SendMessageW(HDM_GETITEMRECT, index, KvXParam(static_cast<RECT*>(&rect)));
    return rect;
}

KvRect KvHeader::GetItemDropDownRect(int index) {
    KvRect rect(0, 0, 0, 0);
    SendMessageW(HDM_GETITEMDROPDOWNRECT, index, KvXParam(static_cast<RECT*>(&rect)));
    return rect;
}

KvRect KvHeader::GetOverFlowRect() {
    KvRect rect(0, 0, 0, 0);
    SendMessageW(HDM_GETOVERFLOWRECT, 0, KvXParam(static_cast<RECT*>(&rect)));
    return rect;
}

int KvHeader::HitTest(POINT pt, unsigned int* art) {
    HD_HITTESTINFO info{};
    // The point is in client coordinates of the header, so screen positions have to be converted
    // first. The control fills in flags and iItem of the same structure.
    info.pt = pt;
    SendMessageW(HDM_HITTEST, 0, KvXParam(&info));
    if (art) *art = info.flags;
    return info.iItem;
}

// ---------------------------------------------------------------------------------------------------
// KvTabCtrl

int KvTabCtrl::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                      HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysTabControl32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvTabCtrl::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                      unsigned long long id) {
    // Passes false where KvHeader passes true, so the rule for an empty rectangle noted at
    // KvHeader::Create is not requested here.
    return KvXErzeugeSteuerelement(*this, L"SysTabControl32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

HIMAGELIST KvTabCtrl::GetImagelist() {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TCM_GETIMAGELIST, 0, 0));
}
HIMAGELIST KvTabCtrl::SetImageList(HIMAGELIST liste) {
    // Returns the previous list. The tab control does not destroy its image list, so the owner
    // must do that after the control is gone.
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TCM_SETIMAGELIST, 0, KvXParam(liste)));
}
int KvTabCtrl::GetItemCount() {
    return static_cast<int>(SendMessageW(TCM_GETITEMCOUNT, 0, 0));
}
int KvTabCtrl::GetItem(int index, TCITEMW* eintrag) {
    return static_cast<int>(SendMessageW(TCM_GETITEMW, index, KvXParam(eintrag)));
}
int KvTabCtrl::SetItem(int index, TCITEMW* eintrag) {
    return static_cast<int>(SendMessageW(TCM_SETITEMW, index, KvXParam(eintrag)));
}
int KvTabCtrl::InsertItem(int index, TCITEMW* eintrag) {
    return static_cast<int>(SendMessageW(TCM_INSERTITEMW, index, KvXParam(eintrag)));
}
int KvTabCtrl::DeleteItem(int index) {
    return static_cast<int>(SendMessageW(TCM_DELETEITEM, index, 0));
}
int KvTabCtrl::DeleteAllItems() {
    return static_cast<int>(SendMessageW(TCM_DELETEALLITEMS, 0, 0));
}
int KvTabCtrl::GetItemRect(int index, RECT* rect) {
    return static_cast<int>(SendMessageW(TCM_GETITEMRECT, index, KvXParam(rect)));
}
int KvTabCtrl::GetCurSel() {
    return static_cast<int>(SendMessageW(TCM_GETCURSEL, 0, 0));
}
int KvTabCtrl::SetCurSel(int index) {
    // Returns the previously selected index or -1. The parent gets no TCN_SELCHANGING or
    // TCN_SELCHANGE for this, so the caller must switch the page itself.
    return static_cast<int>(SendMessageW(TCM_SETCURSEL, index, 0));
}
int KvTabCtrl::HitTest(TCHITTESTINFO* info) {
    return static_cast<int>(SendMessageW(TCM_HITTEST, 0, KvXParam(info)));
}
int KvTabCtrl::SetItemExtra(int bytes) {
    // Works only while the control has no tabs. The text and data helpers below pass a plain
    // TCITEMW, which fits the default of one LPARAM per tab.
    return static_cast<int>(SendMessageW(TCM_SETITEMEXTRA, bytes, 0));
}
int KvTabCtrl::AdjustRect(int groesser, RECT* rect) {
    // Nonzero groesser turns a display area into the window rectangle it needs; zero turns a
    // window rectangle into the display area left for the page. rect is changed in place.
    return static_cast<int>(SendMessageW(TCM_ADJUSTRECT, groesser, KvXParam(rect)));
}
unsigned long KvTabCtrl::SetItemSize(unsigned short breite, unsigned short hoehe) {
    // Width goes in the low word, height in the high word: 120 by 24 becomes 0x00180078. The reply
    // is the old size, packed the same way.
    return static_cast<unsigned long>(SendMessageW(TCM_SETITEMSIZE, 0, KvXPaar(breite, hoehe)));
}
void KvTabCtrl::RemoveImage(int bild) {
    SendMessageW(TCM_REMOVEIMAGE, bild, 0);
}
void KvTabCtrl::SetPadding(int waagrecht, int senkrecht) {
    SendMessageW(TCM_SETPADDING, 0, KvXPaar(waagrecht, senkrecht));
}
int KvTabCtrl::GetRowCount() {
    return static_cast<int>(SendMessageW(TCM_GETROWCOUNT, 0, 0));
}
HWND KvTabCtrl::GetToolTips() {
    return reinterpret_cast<HWND>(SendMessageW(TCM_GETTOOLTIPS, 0, 0));
}
void KvTabCtrl::SetToolTips(HWND tipps) {
    SendMessageW(TCM_SETTOOLTIPS, reinterpret_cast<unsigned long long>(tipps), 0);
}
int KvTabCtrl::GetCurFocus() {
    return static_cast<int>(SendMessageW(TCM_GETCURFOCUS, 0, 0));
}
void KvTabCtrl::SetCurFocus(int index) {
    // Unlike SetCurSel this does notify the parent, unless the control has the TCS_BUTTONS style;
    // then only the focus moves and the selection stays.
    SendMessageW(TCM_SETCURFOCUS, index, 0);
}
int KvTabCtrl::SetMinTabWidth(int breite) {
    return static_cast<int>(SendMessageW(TCM_SETMINTABWIDTH, 0, breite));
}
void KvTabCtrl::DeselectAll(int fokusBehalten) {
    // Has an effect only with TCS_BUTTONS. A nonzero argument spares the currently selected tab,
    // zero resets that one too.
    SendMessageW(TCM_DESELECTALL, fokusBehalten, 0);
}
int KvTabCtrl::HighLightItem(int index, int hervorheben) {
    return static_cast<int>(SendMessageW(TCM_HIGHLIGHTITEM, index, KvXPaar(hervorheben, 0)));
}
int KvTabCtrl::SetHighLightItem(int index, int hervorheben) {
    return HighLightItem(index, hervorheben);
}
unsigned long KvTabCtrl::SetExtendedStyle(unsigned long maske, unsigned long stil) {
    // Only bits set in maske change: a bit in maske but not in stil is cleared. A mask of 0
    // applies stil as a whole. Returns the old style.
    return static_cast<unsigned long>(SendMessageW(TCM_SETEXTENDEDSTYLE, maske, stil));
}
unsigned long KvTabCtrl::GetExtendedStyle() {
    return static_cast<unsigned long>(SendMessageW(TCM_GETEXTENDEDSTYLE, 0, 0));
}
int KvTabCtrl::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
int KvTabCtrl::SetUnicodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}

int KvTabCtrl::InsertItem(int index, const wchar_t* text, unsigned long long daten) {
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT | TCIF_PARAM;
    // TCITEMW has no const text pointer, hence the cast; on insertion the control only reads the
    // text and keeps its own copy.
    eintrag.pszText = const_cast<wchar_t*>(text);
    eintrag.lParam = static_cast<LPARAM>(daten);
    return InsertItem(index, &eintrag);
}

unsigned long long KvTabCtrl::GetItemData(int index) {
    TCITEMW eintrag{};
    eintrag.mask = TCIF_PARAM;
    // If the read fails, lParam keeps its 0, so a missing tab and a tab storing 0 look the same to
    // the caller.
    GetItem(index, &eintrag);
    return static_cast<unsigned long long>(eintrag.lParam);
}

int KvTabCtrl::SetItemData(int index, unsigned long long daten) {
    TCITEMW eintrag{};
    // With only TCIF_PARAM in the mask, text and image of the tab stay untouched.
    eintrag.mask = TCIF_PARAM;
    eintrag.lParam = static_cast<LPARAM>(daten);
    return SetItem(index, &eintrag);
}

KvStringW KvTabCtrl::GetTabText(int index) {
    wchar_t puffer[256] = {};
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = puffer;
    // The size counts the terminator, which leaves 255 characters of text; the last element is set
    // to zero after the call so that the string ends in any case.
    eintrag.cchTextMax = 256;
    GetItem(index, &eintrag);
    puffer[255] = L'\0';
    return KvStringW(puffer);
}

int KvTabCtrl::SetTabText(int index, const KvStringW& text) {
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = text.getData();
    eintrag.cchTextMax = static_cast<int>(text.getCount() + 1);
    return SetItem(index, &eintrag);
}
