/*
 * Wraps a Win32 list box: nearly every method turns its arguments into one LB_ message to the
 * attached window and narrows the result, so entries, selection and scroll position live in the
 * control. The one state held here is m_nDragList, set by MakeDragList and asked by LBItemFromPt
 * and DrawInsert before they call the drag list functions of comctl32. Errors come back as the
 * control reports them, usually LB_ERR (-1); a few methods return it themselves for a null
 * pointer.
 */
#include "gantrel/window/KvListBox.h"

#include "gantrel/window/KvSteuerelement.h"

KvListBox::KvListBox() = default;

KvListBox::KvListBox(KvListBox& anderes) : CFenster(anderes), m_nDragList(anderes.m_nDragList) {}

KvListBox& KvListBox::operator=(KvListBox& anderes) {
    // The flag follows only when AttachWnd reports success, because it describes the attached
    // window and not this object. Self-assignment skips both steps.
    if (&anderes != this && AttachWnd(anderes.m_hWnd)) m_nDragList = anderes.m_nDragList;
    return *this;
}

// Ein anderes Fenster ist keine Zugliste, bis MakeDragList es dazu macht.
KvListBox& KvListBox::operator=(HWND hwnd) {
    if (AttachWnd(hwnd)) m_nDragList = 0;
    return *this;
}

KvListBox::~KvListBox() = default;

int KvListBox::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                      HWND parent, unsigned long long id) {
    // WS_CHILD is added here, so callers pass only the list box styles.
    return KvXErzeugeSteuerelement(*this, L"ListBox", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent,
                                   id);
}

int KvListBox::Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
                      unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"ListBox", stil | WS_CHILD, exStil, platz, false, parent, id);
}

// ---------------------------------------------------------------------------------------------
// Texte und Zuglisten

KvStringW KvListBox::GetText(int index) {
    // The return code is dropped: a missing entry and an entry with empty text both give an empty
    // string. Callers that must tell them apart use the overload with the out parameter.
    KvStringW text;
    GetText(index, text);
    return text;
}

int KvListBox::GetText(int index, KvStringW& text) {
    const int laenge = GetTextLen(index);
    if (laenge == LB_ERR) return LB_ERR;
    // LB_GETTEXTLEN does not count the terminator: a text of 5 characters needs 6.
    auto puffer = KvXPuffer<wchar_t>(static_cast<size_t>(laenge) + 1);
    if (!puffer) return LB_ERR;
    const int ergebnis = GetText(index, puffer.get());
    // Assigned only after LB_GETTEXT succeeded, so the caller's string keeps its old value on each
    // error path.
    if (ergebnis != LB_ERR) text = puffer.get();
    return ergebnis;
}

// LB_GETTEXT carries no buffer size. The buffer must hold GetTextLen(index) + 1 characters, or the
// control writes past its end.
int KvListBox::GetText(int index, wchar_t* puffer) {
    if (!puffer) return LB_ERR;
    return static_cast<int>(SendMessageW(LB_GETTEXT, index, KvXParam(puffer)));
}

int KvListBox::MakeDragList() {
    m_nDragList = ::MakeDragList(m_hWnd) ? 1 : 0;
    return m_nDragList;
}

int KvListBox::LBItemFromPt(POINT pt, int rollen) {
    if (!m_nDragList) return -1;
    return ::LBItemFromPt(m_hWnd, pt, rollen);
}

void KvListBox::DrawInsert(HWND parent, int eintrag) {
    if (m_nDragList) ::DrawInsert(parent, m_hWnd, eintrag);
}

int KvListBox::GetListBoxInfo() {
    return static_cast<int>(::GetListBoxInfo(m_hWnd));
}

KvRect KvListBox::GetItemRect(int index) {
    KvRect rect(0, 0, 0, 0);
    SendMessageW(LB_GETITEMRECT, index, KvXParam(static_cast<RECT*>(&rect)));
    return rect;
}

// The result stays packed: the low word is the nearest entry, the high word is 1 if the point lies
// outside the client area. 0x00010005 means entry 5, point outside.
int KvListBox::ItemFromPoint(int art, KvPoint pt) {
    return static_cast<int>(SendMessageW(LB_ITEMFROMPOINT, art, KvXPaar(pt.x, pt.y)));
}

// ---------------------------------------------------------------------------------------------
// Eine Nachricht je Operation

int KvListBox::AddString(const wchar_t* text) {
    return static_cast<int>(SendMessageW(LB_ADDSTRING, 0, KvXParam(text)));
}
// Index -1 appends. Unlike AddString, this does not sort, even with LBS_SORT.
int KvListBox::InsertString(int index, const wchar_t* text) {
    return static_cast<int>(SendMessageW(LB_INSERTSTRING, index, KvXParam(text)));
}
int KvListBox::AddFile(const wchar_t* name) {
    return static_cast<int>(SendMessageW(LB_ADDFILE, 0, KvXParam(name)));
}
// Later entries move up by one, so several entries are deleted from the highest index down.
// Returns the number of entries left.
int KvListBox::DeleteString(int index) {
    return static_cast<int>(SendMessageW(LB_DELETESTRING, index, 0));
}
void KvListBox::ResetContent() {
    SendMessageW(LB_RESETCONTENT, 0, 0);
}
int KvListBox::Dir(unsigned int attribute, const wchar_t* muster) {
    return static_cast<int>(SendMessageW(LB_DIR, attribute, KvXParam(muster)));
}
// The search begins after anfang and wraps around; -1 searches from the first entry. It matches
// the beginning of an entry, FindStringExact the whole text.
int KvListBox::FindString(int anfang, const wchar_t* text) {
    return static_cast<int>(SendMessageW(LB_FINDSTRING, anfang, KvXParam(text)));
}
int KvListBox::FindStringExact(int anfang, const wchar_t* text) {
    return static_cast<int>(SendMessageW(LB_FINDSTRINGEXACT, anfang, KvXParam(text)));
}
int KvListBox::SelectString(int anfang, const wchar_t* text) {
    if (!text) return LB_ERR;
    return static_cast<int>(SendMessageW(LB_SELECTSTRING, anfang, KvXParam(text)));
}
int KvListBox::GetCount() {
    return static_cast<int>(SendMessageW(LB_GETCOUNT, 0, 0));
}
int KvListBox::SetCount(int anzahl) {
    return static_cast<int>(SendMessageW(LB_SETCOUNT, anzahl, 0));
}
int KvListBox::GetCurSel() {
    return static_cast<int>(SendMessageW(LB_GETCURSEL, 0, 0));
}
// Index -1 clears the selection and returns LB_ERR although nothing failed.
int KvListBox::SetCurSel(int index) {
    return static_cast<int>(SendMessageW(LB_SETCURSEL, index, 0));
}
int KvListBox::GetSel(int index) {
    return static_cast<int>(SendMessageW(LB_GETSEL, index, 0));
}
// For multiple-selection lists; index -1 applies the change to all entries.
int KvListBox::SetSel(int auswaehlen, int index) {
    return static_cast<int>(SendMessageW(LB_SETSEL, auswaehlen, index));
}
int KvListBox::GetSelCount() {
    return static_cast<int>(SendMessageW(LB_GETSELCOUNT, 0, 0));
}
// indizes must have room for maximum values; GetSelCount gives the number needed.
int KvListBox::GetSelItems(int maximum, int* indizes) {
    if (!indizes) return LB_ERR;
    return static_cast<int>(SendMessageW(LB_GETSELITEMS, maximum, KvXParam(indizes)));
}
int KvListBox::SelItemRange(int auswaehlen, int erster, int letzter) {
    return static_cast<int>(SendMessageW(LB_SELITEMRANGE, auswaehlen, KvXPaar(erster, letzter)));
}
// The order of the arguments decides: 2, 5 selects the range, 5, 2 deselects it.
int KvListBox::SelItemRangeEx(int erster, int letzter) {
    return static_cast<int>(SendMessageW(LB_SELITEMRANGEEX, erster, letzter));
}
int KvListBox::GetAnchorIndex() {
    return static_cast<int>(SendMessageW(LB_GETANCHORINDEX, 0, 0));
}
int KvListBox::GetCaretIndex() {
    return static_cast<int>(SendMessageW(LB_GETCARETINDEX, 0, 0));
}
int KvListBox::SetCaretIndex(int index, int rollen) {
    return static_cast<int>(SendMessageW(LB_SETCARETINDEX, index, rollen));
}
int KvListBox::GetTopIndex() {
    return static_cast<int>(SendMessageW(LB_GETTOPINDEX, 0, 0));
}
int KvListBox::SetTopindex(int index) {
    return static_cast<int>(SendMessageW(LB_SETTOPINDEX, index, 0));
}
// Not narrowed to int, since the value may be a pointer. A stored -1 looks the same as LB_ERR.
long long KvListBox::GetItemData(int index) {
    return SendMessageW(LB_GETITEMDATA, index, 0);
}
int KvListBox::SetItemData(int index, long long wert) {
    return static_cast<int>(SendMessageW(LB_SETITEMDATA, index, wert));
}
int KvListBox::GetItemHeight(int index) {
    return static_cast<int>(SendMessageW(LB_GETITEMHEIGHT, index, 0));
}
int KvListBox::SetItemHeight(int index, int hoehe) {
    return static_cast<int>(SendMessageW(LB_SETITEMHEIGHT, index, hoehe));
}
int KvListBox::GetTextLen(int index) {
    return static_cast<int>(SendMessageW(LB_GETTEXTLEN, index, 0));
}
int KvListBox::GetHorizontalExtent() {
    return static_cast<int>(SendMessageW(LB_GETHORIZONTALEXTENT, 0, 0));
}
void KvListBox::SetHorizontalExtent(int breite) {
    SendMessageW(LB_SETHORIZONTALEXTENT, breite, 0);
}
void KvListBox::SetColumnWidth(int breite) {
    SendMessageW(LB_SETCOLUMNWIDTH, breite, 0);
}
int KvListBox::SetTabsStops(int anzahl, const int* stopps) {
    if (!stopps) return LB_ERR;
    return static_cast<int>(SendMessageW(LB_SETTABSTOPS, anzahl, KvXParam(stopps)));
}
unsigned long KvListBox::GetLocale() {
    return static_cast<unsigned long>(SendMessageW(LB_GETLOCALE, 0, 0));
}
unsigned long KvListBox::SetLocale(unsigned long gebiet) {
    return static_cast<unsigned long>(SendMessageW(LB_SETLOCALE, gebiet, 0));
}
// Only reserves memory ahead of many insertions; the list gains no entries.
int KvListBox::InitStorage(int eintraege, unsigned long bytes) {
    return static_cast<int>(SendMessageW(LB_INITSTORAGE, eintraege, bytes));
}
