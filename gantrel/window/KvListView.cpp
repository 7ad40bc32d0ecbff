/*
 * Wraps the SysListView32 control of comctl32: methods pack their arguments into LVM_ messages,
 * and items, columns, groups and selection stay in the control. The first block sends one message
 * each and leaves filling the structures to the caller. The later overloads build a zeroed
 * structure from plain arguments and mostly pass it to the matching overload that takes a
 * structure pointer. The text queries work with a local buffer of fixed size, and the rectangle
 * queries use the fields of the rectangle as input as well as output. SendMessageW returns only
 * after the control has handled the message, which is why addresses of local variables can be
 * passed throughout.
 */
#include "gantrel/window/KvListView.h"

#include "gantrel/window/KvSteuerelement.h"

#include <algorithm>

namespace {

// Puffergröße der Textabfragen: 255 Zeichen und das Ende.
constexpr int kTextPuffer = 256;

// The cast to RECT* comes first so that the address handed over is that of the RECT part of
// KvRect, the only layout the control knows.
long long RechteckParam(KvRect& rect) {
    return KvXParam(static_cast<RECT*>(&rect));
}

} // namespace

BOOL KvListView::Create(DWORD stil, DWORD exStil, int x, int y, int breite, int hoehe, HWND parent,
                        UINT_PTR id) {
    return KvXErzeugeSteuerelement(*this, L"SysListView32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

BOOL KvListView::Create(DWORD stil, DWORD exStil, KvRect rect, HWND parent, UINT_PTR id) {
    return KvXErzeugeSteuerelement(*this, L"SysListView32", stil | WS_CHILD, exStil, rect, true, parent, id);
}

// ---------------------------------------------------------------------------------------------------
// je eine Nachricht

BOOL KvListView::Arrange(UINT art) {
    return static_cast<BOOL>(SendMessageW(LVM_ARRANGE, art, 0));
}
void KvListView::CancelEditLabel() {
    SendMessageW(LVM_CANCELEDITLABEL, 0, 0);
}
// The returned image list belongs to the caller, who frees it with ImageList_Destroy. oben
// receives the upper left corner of the image.
HIMAGELIST KvListView::CreateDragImage(int eintrag, POINT* oben) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(LVM_CREATEDRAGIMAGE, eintrag, KvXParam(oben)));
}
BOOL KvListView::DeleteAllItems() {
    return static_cast<BOOL>(SendMessageW(LVM_DELETEALLITEMS, 0, 0));
}
BOOL KvListView::DeleteColumn(int spalte) {
    return static_cast<BOOL>(SendMessageW(LVM_DELETECOLUMN, spalte, 0));
}
// Items behind the deleted one move up by one, so a loop over several items runs from the highest
// index down.
BOOL KvListView::DeleteItem(int eintrag) {
    return static_cast<BOOL>(SendMessageW(LVM_DELETEITEM, eintrag, 0));
}
// The list must have the focus before this call. The returned edit window belongs to the control
// and is gone once editing ends, so the handle is not to be kept.
HWND KvListView::EditLabel(int eintrag) {
    return reinterpret_cast<HWND>(SendMessageW(LVM_EDITLABELW, eintrag, 0));
}
// Three results: 1 when the state changed, 0 when group view already was in that state, -1 on
// failure. Testing for nonzero would take the failure for a success.
int KvListView::EnableGroupView(BOOL an) {
    return static_cast<int>(SendMessageW(LVM_ENABLEGROUPVIEW, an, 0));
}
// With teilweise TRUE an item that is partly visible counts as visible and nothing scrolls.
BOOL KvListView::EnsureVisible(int eintrag, BOOL teilweise) {
    return static_cast<BOOL>(SendMessageW(LVM_ENSUREVISIBLE, eintrag, KvXPaar(teilweise, 0)));
}
// The search begins after ab, which itself is not examined; -1 includes the first item.
int KvListView::FindItem(int ab, const LVFINDINFOW* suche) {
    return static_cast<int>(SendMessageW(LVM_FINDITEMW, ab, KvXParam(suche)));
}
COLORREF KvListView::GetBkColor() {
    return static_cast<COLORREF>(SendMessageW(LVM_GETBKCOLOR, 0, 0));
}
BOOL KvListView::GetBkImage(LVBKIMAGEW* bild) {
    return static_cast<BOOL>(SendMessageW(LVM_GETBKIMAGEW, 0, KvXParam(bild)));
}
UINT KvListView::GetCallbackMask() {
    return static_cast<UINT>(SendMessageW(LVM_GETCALLBACKMASK, 0, 0));
}
BOOL KvListView::GetColumn(int spalte, LVCOLUMNW* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_GETCOLUMNW, spalte, KvXParam(satz)));
}
// feld needs room for anzahl values. It receives column indexes in the order shown from left to
// right.
BOOL KvListView::GetColumnOrderArray(int anzahl, int* feld) {
    return static_cast<BOOL>(SendMessageW(LVM_GETCOLUMNORDERARRAY, anzahl, KvXParam(feld)));
}
int KvListView::GetColumnWidth(int spalte) {
    return static_cast<int>(SendMessageW(LVM_GETCOLUMNWIDTH, spalte, 0));
}
int KvListView::GetCountPerPage() {
    return static_cast<int>(SendMessageW(LVM_GETCOUNTPERPAGE, 0, 0));
}
HWND KvListView::GetEditControl() {
    return reinterpret_cast<HWND>(SendMessageW(LVM_GETEDITCONTROL, 0, 0));
}
DWORD KvListView::GetExtendedListViewStyle() {
    return static_cast<DWORD>(SendMessageW(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}
int KvListView::GetFocusedGroup() {
    return static_cast<int>(SendMessageW(LVM_GETFOCUSEDGROUP, 0, 0));
}
BOOL KvListView::GetFooterItem(UINT index, LVFOOTERITEM* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_GETFOOTERITEM, index, KvXParam(satz)));
}
int KvListView::GetGroupCount() {
    return static_cast<int>(SendMessageW(LVM_GETGROUPCOUNT, 0, 0));
}
int KvListView::GetGroupInfo(int gruppe, LVGROUP* satz) {
    return static_cast<int>(SendMessageW(LVM_GETGROUPINFO, gruppe, KvXParam(satz)));
}
BOOL KvListView::GetGroupInfoByIndex(int index, LVGROUP* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_GETGROUPINFOBYINDEX, index, KvXParam(satz)));
}
void KvListView::GetGroupMetrics(LVGROUPMETRICS* satz) {
    SendMessageW(LVM_GETGROUPMETRICS, 0, KvXParam(satz));
}
UINT KvListView::GetGroupState(UINT gruppe, UINT maske) {
    return static_cast<UINT>(SendMessageW(LVM_GETGROUPSTATE, gruppe, maske));
}
HWND KvListView::GetHeader() {
    return reinterpret_cast<HWND>(SendMessageW(LVM_GETHEADER, 0, 0));
}
HCURSOR KvListView::GetHotCursor() {
    return reinterpret_cast<HCURSOR>(SendMessageW(LVM_GETHOTCURSOR, 0, 0));
}
int KvListView::GetHotItem() {
    return static_cast<int>(SendMessageW(LVM_GETHOTITEM, 0, 0));
}
DWORD KvListView::GetHoverTime() {
    return static_cast<DWORD>(SendMessageW(LVM_GETHOVERTIME, 0, 0));
}
HIMAGELIST KvListView::GetImageList(int art) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(LVM_GETIMAGELIST, art, 0));
}
// The caller sets cbSize before the call; the overload with int* does this itself.
BOOL KvListView::GetInsertMark(LVINSERTMARK* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_GETINSERTMARK, 0, KvXParam(satz)));
}
COLORREF KvListView::GetInsertMarkColor() {
    return static_cast<COLORREF>(SendMessageW(LVM_GETINSERTMARKCOLOR, 0, 0));
}
// The item is chosen by iItem and iSubItem inside the structure, and mask says which fields the
// control fills.
BOOL KvListView::GetItem(LVITEMW* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_GETITEMW, 0, KvXParam(satz)));
}
int KvListView::GetItemCount() {
    return static_cast<int>(SendMessageW(LVM_GETITEMCOUNT, 0, 0));
}
// Both distances come packed in one value: horizontal in the low word, vertical in the high word.
DWORD KvListView::GetItemSpacing(BOOL klein) {
    return static_cast<DWORD>(SendMessageW(LVM_GETITEMSPACING, klein, 0));
}
UINT KvListView::GetItemState(int eintrag, UINT maske) {
    return static_cast<UINT>(SendMessageW(LVM_GETITEMSTATE, eintrag, maske));
}
// The search begins after eintrag. To walk the selection, start with -1 and LVNI_SELECTED and pass
// each result back in until -1 comes back.
int KvListView::GetNextItem(int eintrag, UINT art) {
    return static_cast<int>(SendMessageW(LVM_GETNEXTITEM, eintrag, KvXPaar(art, 0)));
}
BOOL KvListView::GetNextItemIndex(LVITEMINDEX* index, UINT art) {
    // The control writes the item it found back into *index. KvXParam yields a signed value, hence
    // the cast for the wParam position.
    return static_cast<BOOL>(SendMessageW(LVM_GETNEXTITEMINDEX,
                                          static_cast<unsigned long long>(KvXParam(index)), KvXPaar(art, 0)));
}
COLORREF KvListView::GetOutlineColor() {
    return static_cast<COLORREF>(SendMessageW(LVM_GETOUTLINECOLOR, 0, 0));
}
UINT KvListView::GetSelectedColumn() {
    return static_cast<UINT>(SendMessageW(LVM_GETSELECTEDCOLUMN, 0, 0));
}
UINT KvListView::GetSelectedCount() {
    return static_cast<UINT>(SendMessageW(LVM_GETSELECTEDCOUNT, 0, 0));
}
int KvListView::GetSelectionMark() {
    return static_cast<int>(SendMessageW(LVM_GETSELECTIONMARK, 0, 0));
}
// Pixels of the bare text in the list's font. A column of exactly this width would cut the text,
// because the control adds margins.
int KvListView::GetStringWidth(const wchar_t* text) {
    return static_cast<int>(SendMessageW(LVM_GETSTRINGWIDTHW, 0, KvXParam(text)));
}
COLORREF KvListView::GetTextBkColor() {
    return static_cast<COLORREF>(SendMessageW(LVM_GETTEXTBKCOLOR, 0, 0));
}
COLORREF KvListView::GetTextColor() {
    return static_cast<COLORREF>(SendMessageW(LVM_GETTEXTCOLOR, 0, 0));
}
BOOL KvListView::GetTileViewInfo(LVTILEVIEWINFO* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_GETTILEVIEWINFO, 0, KvXParam(satz)));
}
HWND KvListView::GetToolTips() {
    return reinterpret_cast<HWND>(SendMessageW(LVM_GETTOOLTIPS, 0, 0));
}
int KvListView::GetTopIndex() {
    return static_cast<int>(SendMessageW(LVM_GETTOPINDEX, 0, 0));
}
BOOL KvListView::GetUnicodeFormat() {
    return static_cast<BOOL>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
DWORD KvListView::GetView() {
    return static_cast<DWORD>(SendMessageW(LVM_GETVIEW, 0, 0));
}
BOOL KvListView::HasGroup(int gruppe) {
    return static_cast<BOOL>(SendMessageW(LVM_HASGROUP, gruppe, 0));
}
int KvListView::InsertColumn(int spalte, const LVCOLUMNW* satz) {
    return static_cast<int>(SendMessageW(LVM_INSERTCOLUMNW, spalte, KvXParam(satz)));
}
// Index -1 appends the group at the end.
int KvListView::InsertGroup(int index, const LVGROUP* satz) {
    return static_cast<int>(SendMessageW(LVM_INSERTGROUP, index, KvXParam(satz)));
}
// iSubItem must be 0, since only whole items can be inserted; texts of further columns follow
// through SetItem or SetItemText. In a sorted list the item may land elsewhere than iItem says, so
// go on with the returned index.
int KvListView::InsertItem(const LVITEMW* satz) {
    return static_cast<int>(SendMessageW(LVM_INSERTITEMW, 0, KvXParam(satz)));
}
BOOL KvListView::IsGroupViewEnabled() {
    return static_cast<BOOL>(SendMessageW(LVM_ISGROUPVIEWENABLED, 0, 0));
}
BOOL KvListView::IsItemVisible(int eintrag) {
    return static_cast<BOOL>(SendMessageW(LVM_ISITEMVISIBLE, eintrag, 0));
}
// IDs stay with their item while indexes shift on insertion, deletion and sorting. To remember an
// item, keep the ID from MapIndexToID and convert it back here.
int KvListView::MapIDToIndex(UINT id) {
    return static_cast<int>(SendMessageW(LVM_MAPIDTOINDEX, id, 0));
}
UINT KvListView::MapIndexToID(int eintrag) {
    return static_cast<UINT>(SendMessageW(LVM_MAPINDEXTOID, eintrag, 0));
}
// Only marks the items as needing repainting; they are drawn with the next WM_PAINT.
BOOL KvListView::RedrawItems(int erster, int letzter) {
    return static_cast<BOOL>(SendMessageW(LVM_REDRAWITEMS, erster, letzter));
}
void KvListView::RemoveAllGroups() {
    SendMessageW(LVM_REMOVEALLGROUPS, 0, 0);
}
int KvListView::RemoveGroup(int gruppe) {
    return static_cast<int>(SendMessageW(LVM_REMOVEGROUP, gruppe, 0));
}
BOOL KvListView::Scroll(int dx, int dy) {
    return static_cast<BOOL>(SendMessageW(LVM_SCROLL, dx, dy));
}
BOOL KvListView::SetBkColor(COLORREF farbe) {
    return static_cast<BOOL>(SendMessageW(LVM_SETBKCOLOR, 0, farbe));
}
BOOL KvListView::SetBkImage(const LVBKIMAGEW* bild) {
    return static_cast<BOOL>(SendMessageW(LVM_SETBKIMAGEW, 0, KvXParam(bild)));
}
BOOL KvListView::SetCallbackMask(UINT maske) {
    return static_cast<BOOL>(SendMessageW(LVM_SETCALLBACKMASK, maske, 0));
}
BOOL KvListView::SetColumn(int spalte, const LVCOLUMNW* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_SETCOLUMNW, spalte, KvXParam(satz)));
}
BOOL KvListView::SetColumnOrderArray(int anzahl, const int* feld) {
    return static_cast<BOOL>(SendMessageW(LVM_SETCOLUMNORDERARRAY, anzahl, KvXParam(feld)));
}
// Besides pixels, breite takes LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER, which fit the column
// to its items or its heading.
BOOL KvListView::SetColumnWidth(int spalte, int breite) {
    return static_cast<BOOL>(SendMessageW(LVM_SETCOLUMNWIDTH, spalte, KvXPaar(breite, 0)));
}
// A mask of 0 in wParam means that all extended styles are replaced: bits missing from stil are
// switched off. To change single bits use SetExtendedListViewStyleEx. Returns the previous styles.
DWORD KvListView::SetExtendedListViewStyle(DWORD stil) {
    return static_cast<DWORD>(SendMessageW(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, stil));
}
int KvListView::SetGroupInfo(int gruppe, const LVGROUP* satz) {
    return static_cast<int>(SendMessageW(LVM_SETGROUPINFO, gruppe, KvXParam(satz)));
}
void KvListView::SetGroupMetrics(const LVGROUPMETRICS* satz) {
    SendMessageW(LVM_SETGROUPMETRICS, 0, KvXParam(satz));
}
HCURSOR KvListView::SetHotCursor(HCURSOR cursor) {
    return reinterpret_cast<HCURSOR>(SendMessageW(LVM_SETHOTCURSOR, 0, KvXParam(cursor)));
}
int KvListView::SetHotItem(int eintrag) {
    return static_cast<int>(SendMessageW(LVM_SETHOTITEM, eintrag, 0));
}
DWORD KvListView::SetHoverTime(DWORD zeit) {
    return static_cast<DWORD>(SendMessageW(LVM_SETHOVERTIME, 0, zeit));
}
// Returns the list set before. Unless the control has LVS_SHAREIMAGELISTS, it destroys the image
// lists assigned to it when it is destroyed itself, so the caller must not free them a second
// time.
HIMAGELIST KvListView::SetImageList(HIMAGELIST liste, int art) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(LVM_SETIMAGELIST, art, KvXParam(liste)));
}
BOOL KvListView::SetInfoTip(LVSETINFOTIP* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_SETINFOTIP, 0, KvXParam(satz)));
}
COLORREF KvListView::SetInsertMarkColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(LVM_SETINSERTMARKCOLOR, 0, farbe));
}
BOOL KvListView::SetItem(const LVITEMW* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_SETITEMW, 0, KvXParam(satz)));
}
// With LVS_OWNERDATA this sets the number of virtual items. In an ordinary list it only reserves
// memory and adds no items.
BOOL KvListView::SetItemCount(int anzahl) {
    return static_cast<BOOL>(SendMessageW(LVM_SETITEMCOUNT, anzahl, 0));
}
COLORREF KvListView::SetOutlineColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(LVM_SETOUTLINECOLOR, 0, farbe));
}
void KvListView::SetSelectedColumn(int spalte) {
    SendMessageW(LVM_SETSELECTEDCOLUMN, spalte, 0);
}
int KvListView::SetSelectionMark(int eintrag) {
    return static_cast<int>(SendMessageW(LVM_SETSELECTIONMARK, 0, eintrag));
}
BOOL KvListView::SetTextBkColor(COLORREF farbe) {
    return static_cast<BOOL>(SendMessageW(LVM_SETTEXTBKCOLOR, 0, farbe));
}
BOOL KvListView::SetTextColor(COLORREF farbe) {
    return static_cast<BOOL>(SendMessageW(LVM_SETTEXTCOLOR, 0, farbe));
}
BOOL KvListView::SetTileInfo(const LVTILEINFO* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_SETTILEINFO, 0, KvXParam(satz)));
}
BOOL KvListView::SetTileViewInfo(const LVTILEVIEWINFO* satz) {
    return static_cast<BOOL>(SendMessageW(LVM_SETTILEVIEWINFO, 0, KvXParam(satz)));
}
HWND KvListView::SetToolTips(HWND tipps) {
    return reinterpret_cast<HWND>(
        SendMessageW(LVM_SETTOOLTIPS, reinterpret_cast<unsigned long long>(tipps), 0));
}
BOOL KvListView::SetUnicodeFormat(BOOL unicode) {
    return static_cast<BOOL>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}
int KvListView::SetView(DWORD ansicht) {
    return static_cast<int>(SendMessageW(LVM_SETVIEW, ansicht, 0));
}
// anzahl 0 removes the work areas; the control accepts at most LV_MAX_WORKAREAS.
BOOL KvListView::SetWorkAreas(int anzahl, const RECT* flaechen) {
    return static_cast<BOOL>(SendMessageW(LVM_SETWORKAREAS, anzahl, KvXParam(flaechen)));
}
int KvListView::SortGroups(PFNLVGROUPCOMPARE vergleich, void* kontext) {
    return static_cast<int>(
        SendMessageW(LVM_SORTGROUPS, reinterpret_cast<unsigned long long>(vergleich), KvXParam(kontext)));
}
// The callback receives the lParam values of two items, not their indexes, so items must have been
// inserted with distinguishable lParam values. wert reaches it as third argument. Note the order
// of the message: wert in wParam, the function in lParam.
BOOL KvListView::SortItems(PFNLVCOMPARE vergleich, LPARAM wert) {
    return static_cast<BOOL>(SendMessageW(LVM_SORTITEMS, wert, reinterpret_cast<long long>(vergleich)));
}
// Here the callback receives the current indexes of the two items and can query their texts from
// the list. It must not change the list while sorting runs.
BOOL KvListView::SortItemsEx(PFNLVCOMPARE vergleich, LPARAM wert) {
    return static_cast<BOOL>(SendMessageW(LVM_SORTITEMSEX, wert, reinterpret_cast<long long>(vergleich)));
}
int KvListView::SubItemHitTest(LVHITTESTINFO* info) {
    return static_cast<int>(SendMessageW(LVM_SUBITEMHITTEST, 0, KvXParam(info)));
}
BOOL KvListView::Update(int eintrag) {
    return static_cast<BOOL>(SendMessageW(LVM_UPDATE, eintrag, 0));
}

// ---------------------------------------------------------------------------------------------------
// Nachrichten unter anderem Namen oder mit gepackten Werten

unsigned long long KvListView::GetExStyle() {
    return static_cast<unsigned long long>(SendMessageW(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}
// Replaces all extended styles like SetExtendedListViewStyle, but drops the previous value.
void KvListView::SetExStyle(DWORD stil) {
    SendMessageW(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, stil);
}
// Only bits in maske change. With maske LVS_EX_CHECKBOXES and stil 0 the check boxes go and the
// other styles stay.
void KvListView::SetExtendedListViewStyleEx(DWORD maske, DWORD stil) {
    SendMessageW(LVM_SETEXTENDEDLISTVIEWSTYLE, maske, stil);
}
HIMAGELIST KvListView::GetGroupHeaderImageList() {
    return GetImageList(LVSIL_GROUPHEADER);
}
HIMAGELIST KvListView::SetGroupHeaderImageList(HIMAGELIST liste) {
    return SetImageList(liste, LVSIL_GROUPHEADER);
}
// art takes the LVSICF_ flags, with which a virtual list can change its count without a full
// repaint or without scrolling. SetItemCount passes 0 here and so gets neither.
void KvListView::SetItemCountEx(int anzahl, DWORD art) {
    SendMessageW(LVM_SETITEMCOUNT, anzahl, art);
}
// With -1 in wParam the control also fills iGroup, which the 0 sent by SubItemHitTest does not ask
// for.
int KvListView::SubItemHitTestEx(LVHITTESTINFO* info) {
    return static_cast<int>(
        SendMessageW(LVM_SUBITEMHITTEST, static_cast<unsigned long long>(-1), KvXParam(info)));
}
// Returns the previous spacing, packed like the result of GetItemSpacing.
DWORD KvListView::SetIconSpacing(int cx, int cy) {
    return static_cast<DWORD>(SendMessageW(LVM_SETICONSPACING, 0, KvXPaar(cx, cy)));
}
// Both coordinates share one lParam, which leaves 16 bits for each. Larger positions need
// SetItemPosition32.
BOOL KvListView::SetItemPosition(int eintrag, int x, int y) {
    return static_cast<BOOL>(SendMessageW(LVM_SETITEMPOSITION, eintrag, KvXPaar(x, y)));
}
// anzahl -1 stands for the current number of items. Width comes back in the low word, height in
// the high word.
DWORD KvListView::ApproximateViewRect(int cx, int cy, int anzahl) {
    return static_cast<DWORD>(SendMessageW(LVM_APPROXIMATEVIEWRECT, anzahl, KvXPaar(cx, cy)));
}
KvSize KvListView::ApproximateViewRect(SIZE groesse, int anzahl) {
    const DWORD ergebnis = ApproximateViewRect(groesse.cx, groesse.cy, anzahl);
    // Unpacks the two words: 0x00C80140 becomes 320 wide and 200 high.
    return KvSize(LOWORD(ergebnis), HIWORD(ergebnis));
}
int KvListView::GetCheckState(int eintrag) {
    const UINT zustand = GetItemState(eintrag, LVIS_STATEIMAGEMASK);
    // Bits 12 to 15 hold the number of the state image: 1 is the empty box, 2 the ticked one.
    // 0x2000 gives 2 - 1 = 1, 0x1000 gives 0. An item without state image gives -1, which a plain
    // test for nonzero would take for ticked.
    return static_cast<int>(zustand >> 12) - 1;
}
void KvListView::SetCheckState(int eintrag, BOOL angekreuzt) {
    // The reverse of GetCheckState: image 2 becomes 0x2000, image 1 becomes 0x1000. The mask
    // limits the change to these bits, so selection and focus remain. Item -1 reaches all items,
    // as SetItemState passes it through.
    SetItemState(eintrag, INDEXTOSTATEIMAGEMASK(angekreuzt ? 2 : 1), LVIS_STATEIMAGEMASK);
}

// ---------------------------------------------------------------------------------------------------
// Sätze für den Aufrufer gebaut

int KvListView::InsertItem(int eintrag, const wchar_t* text) {
    return InsertItem(LVIF_TEXT, eintrag, text, 0, 0, 0, 0);
}

int KvListView::InsertItem(const wchar_t* text) {
    // Inserts at the top: in an unsorted list, texts added one after another this way appear in
    // reverse order.
    return InsertItem(0, text);
}

int KvListView::InsertItem(UINT maske, int eintrag, const wchar_t* text, UINT zustand, UINT zustandsMaske,
                           int bild, LPARAM daten) {
    LVITEMW satz{};
    // The mask alone decides what counts. An image or lParam passed without LVIF_IMAGE or
    // LVIF_PARAM is ignored, which is why the short overload can hand over zeros.
    satz.mask = maske;
    satz.iItem = eintrag;
    // The const_cast is needed because LVITEMW serves reading and writing alike; on insertion the
    // control only reads the text.
    satz.pszText = const_cast<wchar_t*>(text);
    satz.state = zustand;
    satz.stateMask = zustandsMaske;
    satz.iImage = bild;
    satz.lParam = daten;
    return InsertItem(&satz);
}

BOOL KvListView::SetItem(int eintrag, int unterEintrag, const wchar_t* text) {
    // With LVIF_TEXT alone the zeros behind it change nothing: state, image and lParam of the item
    // remain.
    return SetItem(eintrag, unterEintrag, text, LVIF_TEXT, 0, 0, 0, 0, 0);
}

BOOL KvListView::SetItem(int eintrag, int unterEintrag, const wchar_t* text, UINT maske, UINT zustand,
                         UINT zustandsMaske, int bild, LPARAM daten, int) {
    LVITEMW satz{};
    satz.mask = maske;
    satz.iItem = eintrag;
    satz.iSubItem = unterEintrag;
    satz.pszText = const_cast<wchar_t*>(text);
    satz.state = zustand;
    satz.stateMask = zustandsMaske;
    satz.iImage = bild;
    satz.lParam = daten;
    return SetItem(&satz);
}

// The item goes in wParam, and this message reads only iSubItem and the text, so neither mask nor
// iItem is filled.
BOOL KvListView::SetItemText(int eintrag, int unterEintrag, const wchar_t* text) {
    LVITEMW satz{};
    satz.iSubItem = unterEintrag;
    satz.pszText = const_cast<wchar_t*>(text);
    return static_cast<BOOL>(SendMessageW(LVM_SETITEMTEXTW, eintrag, KvXParam(&satz)));
}

// eintrag -1 applies the change to all items. Only bits set in maske change: zustand 0 with maske
// LVIS_SELECTED clears the selection and leaves the focus.
BOOL KvListView::SetItemState(int eintrag, UINT zustand, UINT maske) {
    LVITEMW satz{};
    satz.state = zustand;
    satz.stateMask = maske;
    return static_cast<BOOL>(SendMessageW(LVM_SETITEMSTATE, eintrag, KvXParam(&satz)));
}

BOOL KvListView::SetItemState(int eintrag, int unterEintrag, UINT zustand, UINT maske) {
    // Takes the way through SetItem, because its structure also names the column. The null text
    // has no effect, since the mask holds only LVIF_STATE.
    return SetItem(eintrag, unterEintrag, nullptr, LVIF_STATE, zustand, maske, 0, 0, 0);
}

// For lists in which the same item can appear in several groups: the pair of item and group names
// one appearance. gruppe is the index of the group, not its ID.
HRESULT KvListView::SetItemIndexState(int eintrag, int gruppe, UINT zustand, UINT maske) {
    LVITEMINDEX index{eintrag, gruppe};
    LVITEMW satz{};
    satz.state = zustand;
    satz.stateMask = maske;
    return static_cast<HRESULT>(SendMessageW(
        LVM_SETITEMINDEXSTATE, static_cast<unsigned long long>(KvXParam(&index)), KvXParam(&satz)));
}

// The position travels as the address of a POINT, so both coordinates keep their full 32 bits.
BOOL KvListView::SetItemPosition32(int eintrag, int x, int y) {
    POINT pt{x, y};
    return static_cast<BOOL>(SendMessageW(LVM_SETITEMPOSITION32, eintrag, KvXParam(&pt)));
}

UINT KvListView::GetItemState(int eintrag, int unterEintrag, UINT maske) {
    LVITEMW satz{};
    satz.mask = LVIF_STATE;
    satz.iItem = eintrag;
    satz.iSubItem = unterEintrag;
    satz.stateMask = maske;
    // The result is not examined. Since the structure starts zeroed, a failed query normally
    // yields 0, the same as an item with none of the requested bits set.
    GetItem(&satz);
    return satz.state;
}

BOOL KvListView::GetItemImage(int eintrag, int unterEintrag, int* bild) {
    LVITEMW satz{};
    satz.mask = LVIF_IMAGE;
    satz.iItem = eintrag;
    satz.iSubItem = unterEintrag;
    const BOOL ok = GetItem(&satz);
    // Written even when the query failed, and then usually 0, which is also a valid image index.
    // The return value decides whether *bild counts.
    if (bild) *bild = satz.iImage;
    return ok;
}

BOOL KvListView::GetItemParam(int eintrag, int unterEintrag, LPARAM* daten) {
    LVITEMW satz{};
    satz.mask = LVIF_PARAM;
    satz.iItem = eintrag;
    satz.iSubItem = unterEintrag;
    const BOOL ok = GetItem(&satz);
    // As with GetItemImage, the value is written in either case and only means something when the
    // method returns TRUE.
    if (daten) *daten = satz.lParam;
    return ok;
}

KvStringW KvListView::GetItemText(int eintrag, int unterEintrag) {
    wchar_t puffer[kTextPuffer] = {};
    LVITEMW satz{};
    satz.iSubItem = unterEintrag;
    satz.pszText = puffer;
    // The size counts characters including the terminator: a text of 300 characters comes back cut
    // to its first 255.
    satz.cchTextMax = kTextPuffer;
    SendMessageW(LVM_GETITEMTEXTW, eintrag, KvXParam(&satz));
    // Ends the buffer whatever the control wrote, so that building the string cannot read past it.
    puffer[kTextPuffer - 1] = L'\0';
    return KvStringW(puffer);
}

KvStringW KvListView::GetEmptyText() {
    wchar_t puffer[kTextPuffer] = {};
    // Here the size goes in wParam rather than in a structure. If the list has no such text, the
    // zeroed buffer gives an empty string.
    SendMessageW(LVM_GETEMPTYTEXT, kTextPuffer, KvXParam(puffer));
    puffer[kTextPuffer - 1] = L'\0';
    return KvStringW(puffer);
}

KvStringW KvListView::GetFooterItem(UINT index, int eintrag) {
    wchar_t puffer[kTextPuffer] = {};
    LVFOOTERITEM satz{};
    satz.mask = LVFIF_TEXT;
    satz.iItem = eintrag;
    satz.pszText = puffer;
    satz.cchTextMax = kTextPuffer;
    // Reaches the overload with the structure pointer. Its result is dropped, so a missing footer
    // item gives an empty string.
    GetFooterItem(index, &satz);
    puffer[kTextPuffer - 1] = L'\0';
    return KvStringW(puffer);
}

KvStringW KvListView::GetISearchString() {
    return KvXSuchtext(*this, LVM_GETISEARCHSTRINGW);
}

UINT KvListView::GetFooterInfo() {
    LVFOOTERINFO satz{};
    // Only the count is requested; without an answer it stays 0 from the initialisation.
    satz.mask = LVFF_ITEMCOUNT;
    SendMessageW(LVM_GETFOOTERINFO, 0, KvXParam(&satz));
    return satz.cItems;
}

UINT KvListView::GetNumberOfWorkAreas() {
    UINT anzahl = 0;
    // The control delivers the number through the pointer, not as the result of the message.
    SendMessageW(LVM_GETNUMBEROFWORKAREAS, 0, KvXParam(&anzahl));
    return anzahl;
}

int KvListView::InsertColumn(int spalte, int unterEintrag, const wchar_t* text, int breite, int format) {
    // Width 0 with a text means "estimate it from the heading". Without a text there is nothing to
    // measure and the column gets width 0.
    if (breite == 0 && text) {
        // Die Schrift der Liste misst, nicht die Vorgabeschrift eines nackten DCs.
        const int zeichen = static_cast<int>(std::min<size_t>(wcsnlen(text, kTextPuffer), kTextPuffer));
        // If no DC is to be had, the width stays 0 and the column is inserted all the same.
        if (HDC dc = GetDC()) {
            HGDIOBJ alt = nullptr;
            if (HFONT font = GetFont()) alt = ::SelectObject(dc, font);
            TEXTMETRICW tm{};
            // An estimate from the average character width, not a measurement of this text: 8
            // characters at an average of 6 pixels give 48. Wide letters may need more.
            if (::GetTextMetricsW(dc, &tm)) breite = zeichen * tm.tmAveCharWidth;
            // The previous font must be back in the DC before it is released, otherwise the list's
            // font would stay selected there.
            if (alt) ::SelectObject(dc, alt);
            ReleaseDC(dc);
        }
    }
    LVCOLUMNW satz{};
    // All four fields count, even when the arguments are 0. The column index returned is the one
    // the control assigned, or -1 on failure.
    satz.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    satz.fmt = format;
    satz.cx = breite;
    satz.pszText = const_cast<wchar_t*>(text);
    satz.iSubItem = unterEintrag;
    return InsertColumn(spalte, &satz);
}

BOOL KvListView::SetColumn(int spalte, UINT maske, const wchar_t* text, int breite, int format,
                           int unterEintrag, int bild) {
    LVCOLUMNW satz{};
    // Only the fields named in maske take effect, so a single property can be changed while the
    // rest of the arguments are 0 or null.
    satz.mask = maske;
    satz.pszText = const_cast<wchar_t*>(text);
    satz.cx = breite;
    satz.fmt = format;
    satz.iSubItem = unterEintrag;
    satz.iImage = bild;
    return SetColumn(spalte, &satz);
}

BOOL KvListView::GetColumn(int spalte, wchar_t* puffer, int groesse) {
    return GetColumn(spalte, LVCF_TEXT, puffer, groesse, nullptr, nullptr, nullptr, nullptr);
}

// groesse counts characters. With LVCF_TEXT in maske, puffer must have room for that many; each
// out pointer may be null.
BOOL KvListView::GetColumn(int spalte, UINT maske, wchar_t* puffer, int groesse, int* format,
                           int* unterEintrag, int* bild, int* reihenfolge) {
    LVCOLUMNW satz{};
    satz.mask = maske;
    satz.pszText = puffer;
    satz.cchTextMax = groesse;
    const BOOL ok = GetColumn(spalte, &satz);
    // These values are copied even after a failure or when their bit is missing in maske; they are
    // then usually 0 from the initialisation. Only request what is read.
    if (format) *format = satz.fmt;
    if (unterEintrag) *unterEintrag = satz.iSubItem;
    if (bild) *bild = satz.iImage;
    if (reihenfolge) *reihenfolge = satz.iOrder;
    return ok;
}

int KvListView::FindItem(int ab, const wchar_t* text, BOOL teilweise) {
    // LVFI_PARTIAL accepts items that begin with text; otherwise the whole text must match. The
    // values for position and lParam stay without effect, as their flags are not set.
    return FindItem(ab, teilweise ? LVFI_PARTIAL | LVFI_STRING : LVFI_STRING, text, 0, nullptr, 0);
}

// art decides which arguments count: text with LVFI_STRING, daten with LVFI_PARAM, punkt and
// richtung with LVFI_NEARESTXY.
int KvListView::FindItem(int ab, UINT art, const wchar_t* text, UINT richtung, POINT* punkt, LPARAM daten) {
    LVFINDINFOW suche{};
    suche.flags = art;
    suche.psz = text;
    suche.lParam = daten;
    if (punkt) suche.pt = *punkt;
    suche.vkDirection = richtung;
    return FindItem(ab, &suche);
}

// The point is in client coordinates. The return value is 0 in each case; a hit shows in the out
// values, where *eintrag is -1 if the point meets no item.
int KvListView::HitTest(POINT pt, UINT* art, int* eintrag, int* unterEintrag, int* gruppe) {
    LVHITTESTINFO info{};
    info.pt = pt;
    // -1 ist die Form, die auch die Gruppe füllt.
    SendMessageW(LVM_HITTEST, static_cast<unsigned long long>(-1), KvXParam(&info));
    if (art) *art = info.flags;
    if (eintrag) *eintrag = info.iItem;
    if (unterEintrag) *unterEintrag = info.iSubItem;
    if (gruppe) *gruppe = info.iGroup;
    return 0;
}

BOOL KvListView::InsertMarkHitTest(POINT* pt, DWORD art, int eintrag) {
    // Filled in the order cbSize, dwFlags, iItem, dwReserved. The control checks cbSize, so it has
    // to be right.
    LVINSERTMARK satz{sizeof(LVINSERTMARK), art, eintrag, 0};
    return static_cast<BOOL>(
        SendMessageW(LVM_INSERTMARKHITTEST, static_cast<unsigned long long>(KvXParam(pt)), KvXParam(&satz)));
}

// The mark stands before the item, or after it with LVIM_AFTER in art. eintrag -1 removes it.
BOOL KvListView::SetInsertMark(DWORD art, int eintrag) {
    LVINSERTMARK satz{sizeof(LVINSERTMARK), art, eintrag, 0};
    return static_cast<BOOL>(SendMessageW(LVM_SETINSERTMARK, 0, KvXParam(&satz)));
}

BOOL KvListView::GetInsertMark(int* eintrag) {
    // Starts with item -1, the value for "no mark", so that a failed query does not look like a
    // mark at item 0.
    LVINSERTMARK satz{sizeof(LVINSERTMARK), 0, -1, 0};
    const BOOL ok = GetInsertMark(&satz);
    if (eintrag) *eintrag = satz.iItem;
    return ok;
}

BOOL KvListView::SetInfoTip(const wchar_t* text, int eintrag, int unterEintrag) {
    LVSETINFOTIP satz{};
    // The control recognises the structure by its size; without it the message fails.
    satz.cbSize = sizeof(LVSETINFOTIP);
    satz.pszText = const_cast<wchar_t*>(text);
    satz.iItem = eintrag;
    satz.iSubItem = unterEintrag;
    return SetInfoTip(&satz);
}

// gruppe is the ID of the group. Only the state bits in maske change; heading and alignment stay,
// because the mask names LVGF_STATE alone.
int KvListView::SetGroupState(UINT gruppe, UINT maske, UINT zustand) {
    LVGROUP satz{};
    satz.cbSize = sizeof(LVGROUP);
    satz.mask = LVGF_STATE;
    satz.stateMask = maske;
    satz.state = zustand;
    return SetGroupInfo(static_cast<int>(gruppe), &satz);
}

int KvListView::InsertGroupSorted(PFNLVGROUPCOMPARE vergleich, void* kontext, LVGROUP gruppe) {
    LVINSERTGROUPSORTED satz{};
    satz.pfnGroupCompare = vergleich;
    satz.pvData = kontext;
    // The group is taken over as the caller filled it, so cbSize and mask must already be set in
    // it. The control finds its place with vergleich, to which it passes kontext.
    satz.lvGroup = gruppe;
    return static_cast<int>(
        SendMessageW(LVM_INSERTGROUPSORTED, static_cast<unsigned long long>(KvXParam(&satz)), 0));
}

BOOL KvListView::GetTileInfo(int eintrag, UINT spalten, UINT* spaltenListe, int* formate) {
    LVTILEINFO satz{};
    satz.cbSize = sizeof(LVTILEINFO);
    satz.iItem = eintrag;
    // spalten is the capacity of both arrays on entry; spaltenListe and formate must each have
    // room for that many values.
    satz.cColumns = spalten;
    satz.puColumns = spaltenListe;
    satz.piColFmt = formate;
    return static_cast<BOOL>(SendMessageW(LVM_GETTILEINFO, 0, KvXParam(&satz)));
}

// ---------------------------------------------------------------------------------------------------
// Rechtecke und Punkte

KvRect KvListView::GetItemRect(int eintrag, int art) {
    // The control reads the wanted part from rect.left before it overwrites the rectangle:
    // LVIR_LABEL, for example, goes in as left = 2.
    KvRect rect(art, 0, 0, 0);
    // After a failure left would still hold art, so an empty rectangle is returned instead of the
    // input.
    if (!SendMessageW(LVM_GETITEMRECT, eintrag, RechteckParam(rect))) return KvRect(0, 0, 0, 0);
    return rect;
}

KvRect KvListView::GetSubItemRect(int eintrag, int unterEintrag, int art) {
    // Two inputs in one rectangle: left carries the wanted part, top the column. Column 2 with
    // LVIR_BOUNDS goes in as (0, 2, 0, 0).
    KvRect rect(art, unterEintrag, 0, 0);
    if (!SendMessageW(LVM_GETSUBITEMRECT, eintrag, RechteckParam(rect))) return KvRect(0, 0, 0, 0);
    return rect;
}

// Same input as GetSubItemRect, but the item is named together with its group, for items that
// appear in more than one.
KvRect KvListView::GetItemIndexRect(LVITEMINDEX* index, long unterEintrag, long art) {
    KvRect rect(art, unterEintrag, 0, 0);
    if (!SendMessageW(LVM_GETITEMINDEXRECT, static_cast<unsigned long long>(KvXParam(index)),
                      RechteckParam(rect)))
        return KvRect(0, 0, 0, 0);
    return rect;
}

KvRect KvListView::GetViewRect() {
    KvRect rect(0, 0, 0, 0);
    // The result is not checked; the rectangle starts at zero so that an unanswered query gives an
    // empty one. The next queries work the same way.
    SendMessageW(LVM_GETVIEWRECT, 0, RechteckParam(rect));
    return rect;
}

KvRect KvListView::GetInsertMarkRect() {
    KvRect rect(0, 0, 0, 0);
    SendMessageW(LVM_GETINSERTMARKRECT, 0, RechteckParam(rect));
    return rect;
}

KvRect KvListView::GetFooterRect() {
    KvRect rect(0, 0, 0, 0);
    SendMessageW(LVM_GETFOOTERRECT, 0, RechteckParam(rect));
    return rect;
}

KvRect KvListView::GetFooterItemRect(UINT index) {
    KvRect rect(0, 0, 0, 0);
    SendMessageW(LVM_GETFOOTERITEMRECT, index, RechteckParam(rect));
    return rect;
}

KvRect KvListView::GetGroupRect(int gruppe) {
    // The zeros are also input: the control reads from top which part is meant, and 0 is
    // LVGGR_GROUP, the whole group with its items.
    KvRect rect(0, 0, 0, 0);
    SendMessageW(LVM_GETGROUPRECT, gruppe, RechteckParam(rect));
    return rect;
}

KvRect KvListView::GetWorkAreas(int anzahl) {
    // Mehr als eine Fläche schriebe das Steuerelement über das eine Rechteck hinaus.
    KvRect rect(0, 0, 0, 0);
    // Whatever number is asked for, one area is requested: 3 still gives only the first. With 0 or
    // less no message is sent and the rectangle stays empty.
    if (anzahl > 0) SendMessageW(LVM_GETWORKAREAS, 1, RechteckParam(rect));
    return rect;
}

KvPoint KvListView::GetItemPosition(int eintrag) {
    POINT pt{0, 0};
    // A failure gives (0, 0), which can also be a real position; callers who need the difference
    // must check the index first.
    if (!SendMessageW(LVM_GETITEMPOSITION, eintrag, KvXParam(&pt))) return KvPoint(0, 0);
    return KvPoint(pt);
}

KvPoint KvListView::GetOrigin() {
    POINT pt{0, 0};
    // The control has an origin only in the icon views. In list and report view the query fails
    // and the result is (0, 0).
    if (!SendMessageW(LVM_GETORIGIN, 0, KvXParam(&pt))) return KvPoint(0, 0);
    return KvPoint(pt);
}
