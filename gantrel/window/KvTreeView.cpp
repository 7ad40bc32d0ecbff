/*
 * Creates a tree view as a child window and translates calls into TVM_ messages, casting each
 * reply to the type the caller expects. Items are named by the HTREEITEM that InsertItem returns,
 * and that handle is what the other item methods take until the item is deleted. The class keeps
 * no copy of the tree, so state is always read from the control. Larger requests go in structures
 * that the caller fills and the control reads or completes.
 */
#include "gantrel/window/KvTreeView.h"

#include "gantrel/window/KvSteuerelement.h"

namespace {

// For the messages that expect the item in wParam, which is unsigned; where it belongs in lParam,
// KvXParam is used.
unsigned long long EintragW(HTREEITEM eintrag) {
    return reinterpret_cast<unsigned long long>(eintrag);
}

} // namespace

BOOL KvTreeView::Create(DWORD stil, DWORD exStil, int x, int y, int breite, int hoehe, HWND parent,
                        UINT_PTR id) {
    return KvXErzeugeSteuerelement(*this, L"SysTreeView32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

BOOL KvTreeView::Create(DWORD stil, DWORD exStil, KvRect rect, HWND parent, UINT_PTR id) {
    return KvXErzeugeSteuerelement(*this, L"SysTreeView32", stil | WS_CHILD, exStil, rect, false, parent, id);
}

// The new image list belongs to the caller, who must destroy it after dragging.
HIMAGELIST KvTreeView::CreateDragImage(HTREEITEM eintrag) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TVM_CREATEDRAGIMAGE, 0, KvXParam(eintrag)));
}
BOOL KvTreeView::DeleteItem(HTREEITEM eintrag) {
    return static_cast<BOOL>(SendMessageW(TVM_DELETEITEM, 0, KvXParam(eintrag)));
}
BOOL KvTreeView::DeleteAllItem() {
    // TVI_ROOT stands for the invisible root, and deleting it removes all items. Handles kept from
    // before are then invalid.
    return DeleteItem(TVI_ROOT);
}
// Works only with TVS_EDITLABELS, and the tree must have the focus first. The returned edit window
// lives only as long as the editing; null means it did not start.
HWND KvTreeView::EditLabel(HTREEITEM eintrag) {
    return reinterpret_cast<HWND>(SendMessageW(TVM_EDITLABELW, 0, KvXParam(eintrag)));
}
// TRUE drops the typed text, FALSE keeps it.
BOOL KvTreeView::EndEditLabelNow(BOOL verwerfen) {
    return static_cast<BOOL>(SendMessageW(TVM_ENDEDITLABELNOW, verwerfen, 0));
}
BOOL KvTreeView::EnsureVisible(HTREEITEM eintrag) {
    return static_cast<BOOL>(SendMessageW(TVM_ENSUREVISIBLE, 0, KvXParam(eintrag)));
}
BOOL KvTreeView::Expand(UINT art, HTREEITEM eintrag) {
    return static_cast<BOOL>(SendMessageW(TVM_EXPAND, art, KvXParam(eintrag)));
}
COLORREF KvTreeView::GetBkColor() {
    return static_cast<COLORREF>(SendMessageW(TVM_GETBKCOLOR, 0, 0));
}
UINT KvTreeView::GetCount() {
    return static_cast<UINT>(SendMessageW(TVM_GETCOUNT, 0, 0));
}
HWND KvTreeView::GetEditControl() {
    return reinterpret_cast<HWND>(SendMessageW(TVM_GETEDITCONTROL, 0, 0));
}
DWORD KvTreeView::GetExtendedStyle() {
    return static_cast<DWORD>(SendMessageW(TVM_GETEXTENDEDSTYLE, 0, 0));
}
HIMAGELIST KvTreeView::GetImageList(int art) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TVM_GETIMAGELIST, art, 0));
}
UINT KvTreeView::GetIndent() {
    return static_cast<UINT>(SendMessageW(TVM_GETINDENT, 0, 0));
}
COLORREF KvTreeView::GetInsertMarkColor() {
    return static_cast<COLORREF>(SendMessageW(TVM_GETINSERTMARKCOLOR, 0, 0));
}
// The caller sets mask and hItem beforehand, and for the text also pszText and cchTextMax. Only
// the fields named in mask are filled.
BOOL KvTreeView::GetItem(TVITEMEXW* satz) {
    return static_cast<BOOL>(SendMessageW(TVM_GETITEMW, 0, KvXParam(satz)));
}
int KvTreeView::GetItemHeight() {
    return static_cast<int>(SendMessageW(TVM_GETITEMHEIGHT, 0, 0));
}
// The rectangle is input as well: the caller must write the item's HTREEITEM into its first bytes
// before the call, which on 64 bit covers left and top. The control then overwrites it with the
// coordinates. FALSE comes back if the item is not visible, and rect then holds no usable result.
BOOL KvTreeView::GetItemRect(BOOL nurText, RECT* rect) {
    return static_cast<BOOL>(SendMessageW(TVM_GETITEMRECT, nurText, KvXParam(rect)));
}
// Only the bits named in maske are meaningful in the reply.
UINT KvTreeView::GetItemState(HTREEITEM eintrag, UINT maske) {
    return static_cast<UINT>(SendMessageW(TVM_GETITEMSTATE, EintragW(eintrag), maske));
}
COLORREF KvTreeView::GetLineColor() {
    return static_cast<COLORREF>(SendMessageW(TVM_GETLINECOLOR, 0, 0));
}
// art is a TVGN_ value giving the direction; for TVGN_ROOT and TVGN_CARET the item does not
// matter. Null means there is no such item, which is how a walk over siblings ends.
HTREEITEM KvTreeView::GetNextItem(UINT art, HTREEITEM eintrag) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(TVM_GETNEXTITEM, art, KvXParam(eintrag)));
}
UINT KvTreeView::GetScrollTime() {
    return static_cast<UINT>(SendMessageW(TVM_GETSCROLLTIME, 0, 0));
}
COLORREF KvTreeView::GetTextColor() {
    return static_cast<COLORREF>(SendMessageW(TVM_GETTEXTCOLOR, 0, 0));
}
HWND KvTreeView::GetToolTips() {
    return reinterpret_cast<HWND>(SendMessageW(TVM_GETTOOLTIPS, 0, 0));
}
BOOL KvTreeView::GetUnicodeFormat() {
    return static_cast<BOOL>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
UINT KvTreeView::GetVisibleCount() {
    return static_cast<UINT>(SendMessageW(TVM_GETVISIBLECOUNT, 0, 0));
}
// The caller puts a point in client coordinates into info; the control adds the item and flags
// telling which part was hit. Null means no item lies there.
HTREEITEM KvTreeView::HitTest(TVHITTESTINFO* info) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(TVM_HITTEST, 0, KvXParam(info)));
}
// hParent and hInsertAfter in the record decide the place; null is returned on failure.
HTREEITEM KvTreeView::InsertItem(TVINSERTSTRUCTW* satz) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(TVM_INSERTITEMW, 0, KvXParam(satz)));
}
HTREEITEM KvTreeView::MapAccIDtoHTreeItem(UINT id) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(TVM_MAPACCIDTOHTREEITEM, id, 0));
}
UINT KvTreeView::MaphTreeItemtoAccID(HTREEITEM eintrag) {
    return static_cast<UINT>(SendMessageW(TVM_MAPHTREEITEMTOACCID, EintragW(eintrag), 0));
}
// With TVGN_CARET the item becomes the selection, and a null item clears it.
BOOL KvTreeView::SelectItem(DWORD art, HTREEITEM eintrag) {
    return static_cast<BOOL>(SendMessageW(TVM_SELECTITEM, art, KvXParam(eintrag)));
}
BOOL KvTreeView::SetAutoScrollInfo(UINT pixelProSekunde, UINT takt) {
    return static_cast<BOOL>(SendMessageW(TVM_SETAUTOSCROLLINFO, pixelProSekunde, takt));
}
COLORREF KvTreeView::SetBkColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(TVM_SETBKCOLOR, 0, farbe));
}
// Returns the previous list. The tree does not destroy its image lists, so the caller still has to
// release both the old and the new one.
HIMAGELIST KvTreeView::SetImageList(int art, HIMAGELIST liste) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TVM_SETIMAGELIST, art, KvXParam(liste)));
}
BOOL KvTreeView::SetIndent(int einzug) {
    return static_cast<BOOL>(SendMessageW(TVM_SETINDENT, einzug, 0));
}
// A null item removes the mark.
BOOL KvTreeView::SetInsertMark(BOOL dahinter, HTREEITEM eintrag) {
    return static_cast<BOOL>(SendMessageW(TVM_SETINSERTMARK, dahinter, KvXParam(eintrag)));
}
COLORREF KvTreeView::SetInsertMarkColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(TVM_SETINSERTMARKCOLOR, 0, farbe));
}
BOOL KvTreeView::SetItem(TVITEMEXW* satz) {
    return static_cast<BOOL>(SendMessageW(TVM_SETITEMW, 0, KvXParam(satz)));
}
int KvTreeView::SetItemHeight(short hoehe) {
    // The cast prevents sign extension to 64 bits: -1 goes out as 0xFFFF, while 20 stays 20.
    return static_cast<int>(SendMessageW(TVM_SETITEMHEIGHT, static_cast<unsigned short>(hoehe), 0));
}
COLORREF KvTreeView::SetLineColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(TVM_SETLINECOLOR, 0, farbe));
}
UINT KvTreeView::SetScrollTime(UINT zeit) {
    return static_cast<UINT>(SendMessageW(TVM_SETSCROLLTIME, zeit, 0));
}
COLORREF KvTreeView::SetTextColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(TVM_SETTEXTCOLOR, 0, farbe));
}
HWND KvTreeView::SetToolTips(HWND tipps) {
    return reinterpret_cast<HWND>(
        SendMessageW(TVM_SETTOOLTIPS, reinterpret_cast<unsigned long long>(tipps), 0));
}
BOOL KvTreeView::SetUnicodeFormat(BOOL unicode) {
    return static_cast<BOOL>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}
void KvTreeView::ShowInfoTip(HTREEITEM eintrag) {
    SendMessageW(TVM_SHOWINFOTIP, 0, KvXParam(eintrag));
}
BOOL KvTreeView::SortChildren(BOOL rekursiv, HTREEITEM eltern) {
    return static_cast<BOOL>(SendMessageW(TVM_SORTCHILDREN, rekursiv, KvXParam(eltern)));
}
// The record names the parent, the compare function and a value passed on to it. The function
// receives the lParam values of two items, not their handles, so these must be enough to order
// them.
BOOL KvTreeView::SortChildrenCB(TVSORTCB* satz) {
    return static_cast<BOOL>(SendMessageW(TVM_SORTCHILDRENCB, 0, KvXParam(satz)));
}

HRESULT KvTreeView::SetExtendedStyle(DWORD stil, UINT maske) {
    // The order is swapped on purpose, as the message wants the mask in wParam. Only bits in maske
    // change: a stil of 0 with TVS_EX_DOUBLEBUFFER as maske clears that one style and leaves the
    // others.
    return static_cast<HRESULT>(SendMessageW(TVM_SETEXTENDEDSTYLE, maske, stil));
}

KvStringW KvTreeView::GetIsearchString() {
    // The reply is a text rather than a number, so the message goes through KvXSuchtext instead of
    // a direct send and cast.
    return KvXSuchtext(*this, TVM_GETISEARCHSTRINGW);
}
