/*
 * Wraps the plain and the extended combo box by turning calls into window messages to the attached
 * handle. The objects keep no copy of the entries, so every query asks the control itself, and
 * failures come back as the control's own codes, mostly CB_ERR (-1). Methods that fetch text put a
 * buffer in between and give an empty string when it cannot be had. The extended class inherits
 * the plain messages and adds those that work on COMBOBOXEXITEMW records, built by two local
 * helpers.
 */
#include "gantrel/window/KvComboBox.h"

#include "gantrel/window/KvSteuerelement.h"

KvComboBox::KvComboBox() = default;

KvComboBox::KvComboBox(KvComboBox& anderes) : CFenster() {
    // The copy creates no new control: both objects then speak to the same window, and a change
    // through one shows in the other.
    AttachWnd(anderes.m_hWnd);
}

KvComboBox::~KvComboBox() = default;

int KvComboBox::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                       HWND parent, unsigned long long id) {
    // WS_CHILD is added here, so callers need to pass only the styles that differ, such as
    // CBS_DROPDOWNLIST.
    return KvXErzeugeSteuerelement(*this, L"ComboBox", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent,
                                   id);
}

int KvComboBox::Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
                       unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"ComboBox", stil | WS_CHILD, exStil, platz, false, parent, id);
}

// ---------------------------------------------------------------------------------------------
// Mehr als eine Nachricht

KvStringW KvComboBox::GetText(int index) {
    // The length is asked first because CB_GETLBTEXT takes no buffer size and would write past the
    // end with a longer entry. The length excludes the terminator: an entry of 511 characters
    // needs 512 places and just fits, one of 512 gives an empty text.
    const int laenge = GetLbTextLen(index);
    if (laenge == CB_ERR || laenge > MaxText) return KvStringW();
    auto puffer = KvXPuffer<wchar_t>(MaxText + 1);
    if (!puffer) return KvStringW();
    SendMessageW(CB_GETLBTEXT, index, KvXParam(puffer.get()));
    return KvStringW(puffer.get());
}

KvStringW KvComboBox::GetCueBanner() {
    constexpr int groesse = MaxText + 1;
    auto puffer = KvXPuffer<wchar_t>(groesse);
    if (!puffer) return KvStringW();
    SendMessageW(CB_GETCUEBANNER, KvXWParam(puffer.get()), groesse);
    // Ends the text at the last place in any case, so reading stops inside the buffer at 511
    // characters at most.
    puffer[groesse - 1] = 0;
    return KvStringW(puffer.get());
}

KvRect KvComboBox::GetDroppedControlRect() {
    // Starts as an empty rectangle, which is what the caller gets if the message fills nothing in.
    // The coordinates are screen coordinates.
    KvRect rect(0, 0, 0, 0);
    SendMessageW(CB_GETDROPPEDCONTROLRECT, 0, KvXParam(static_cast<RECT*>(&rect)));
    return rect;
}

// ---------------------------------------------------------------------------------------------
// Eine Nachricht je Operation

int KvComboBox::AddString(const wchar_t* text) {
    return static_cast<int>(SendMessageW(CB_ADDSTRING, 0, KvXParam(text)));
}
// Inserts at exactly this place even in a sorted list; -1 appends.
int KvComboBox::InsertString(int index, const wchar_t* text) {
    return static_cast<int>(SendMessageW(CB_INSERTSTRING, index, KvXParam(text)));
}
// Returns the number of entries left. Later entries move up by one, so delete several from the
// highest index down.
int KvComboBox::DeleteString(int index) {
    return static_cast<int>(SendMessageW(CB_DELETESTRING, index, 0));
}
void KvComboBox::ResetContent() {
    SendMessageW(CB_RESETCONTENT, 0, 0);
}
int KvComboBox::Dir(unsigned int attribute, const wchar_t* muster) {
    return static_cast<int>(SendMessageW(CB_DIR, attribute, KvXParam(muster)));
}
// Matches the beginning of entries, ignoring case. The search starts after anfang and wraps round:
// 3 looks at entry 4 first, -1 searches from the top.
int KvComboBox::FindString(int anfang, const wchar_t* text) {
    return static_cast<int>(SendMessageW(CB_FINDSTRING, anfang, KvXParam(text)));
}
// Same start rule as FindString, but the whole entry must match, still ignoring case.
int KvComboBox::FindStringExact(int anfang, const wchar_t* text) {
    return static_cast<int>(SendMessageW(CB_FINDSTRINGEXACT, anfang, KvXParam(text)));
}
// Searches like FindString and also selects the hit; without one the selection stays as it was.
int KvComboBox::SelectString(int anfang, const wchar_t* text) {
    return static_cast<int>(SendMessageW(CB_SELECTSTRING, anfang, KvXParam(text)));
}
int KvComboBox::GetCount() {
    return static_cast<int>(SendMessageW(CB_GETCOUNT, 0, 0));
}
// CB_ERR (-1) means that nothing is selected, so check it before using it as an index.
int KvComboBox::GetCurSel() {
    return static_cast<int>(SendMessageW(CB_GETCURSEL, 0, 0));
}
// An index of -1 clears the selection and returns CB_ERR although nothing failed. The control
// sends no CBN_SELCHANGE for this, so dependent displays must be updated by the caller.
int KvComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessageW(CB_SETCURSEL, index, 0));
}
int KvComboBox::GetLbTextLen(int index) {
    return static_cast<int>(SendMessageW(CB_GETLBTEXTLEN, index, 0));
}
// A stored value of -1 cannot be told from the error code CB_ERR.
long long KvComboBox::GetItemData(int index) {
    return SendMessageW(CB_GETITEMDATA, index, 0);
}
int KvComboBox::SetItemData(int index, long long wert) {
    return static_cast<int>(SendMessageW(CB_SETITEMDATA, index, wert));
}
int KvComboBox::GetItemHeight(int index) {
    return static_cast<int>(SendMessageW(CB_GETITEMHEIGHT, index, 0));
}
// An index of -1 means the selection field; otherwise the height applies to the list entries,
// singly only with CBS_OWNERDRAWVARIABLE.
int KvComboBox::SetItemHeight(int index, int hoehe) {
    return static_cast<int>(SendMessageW(CB_SETITEMHEIGHT, index, hoehe));
}
// The caller sets cbSize in the structure before the call.
int KvComboBox::GetComboBoxInfo(COMBOBOXINFO* info) {
    return static_cast<int>(SendMessageW(CB_GETCOMBOBOXINFO, 0, KvXParam(info)));
}
int KvComboBox::SetCueBanner(const wchar_t* text) {
    return static_cast<int>(SendMessageW(CB_SETCUEBANNER, 0, KvXParam(text)));
}
int KvComboBox::GetDroppedState() {
    return static_cast<int>(SendMessageW(CB_GETDROPPEDSTATE, 0, 0));
}
int KvComboBox::ShowDropDown(int zeigen) {
    return static_cast<int>(SendMessageW(CB_SHOWDROPDOWN, zeigen, 0));
}
int KvComboBox::GetDroppedWidth() {
    return static_cast<int>(SendMessageW(CB_GETDROPPEDWIDTH, 0, 0));
}
// Sets a minimum: the list is never narrower than the combo box itself.
int KvComboBox::SetDroppedWidth(int breite) {
    return static_cast<int>(SendMessageW(CB_SETDROPPEDWIDTH, breite, 0));
}
// Both positions come through the pointers in full; the return value packs them into two 16-bit
// words and is of use only for short texts.
unsigned long KvComboBox::GetEditSel(unsigned long* anfang, unsigned long* ende) {
    return static_cast<unsigned long>(SendMessageW(CB_GETEDITSEL, KvXWParam(anfang), KvXParam(ende)));
}
// The message takes both positions in one parameter, 16 bits each. A start of -1 removes the
// selection, an end of -1 selects up to the end.
int KvComboBox::SetEditSel(int anfang, int ende) {
    return static_cast<int>(SendMessageW(CB_SETEDITSEL, 0, KvXPaar(anfang, ende)));
}
// Limits typing in the edit field only; text already there and entries added by message are not
// cut. 0 stands for the system's maximum.
int KvComboBox::LimitText(int maximum) {
    return static_cast<int>(SendMessageW(CB_LIMITTEXT, maximum, 0));
}
int KvComboBox::GetExtendedUI() {
    return static_cast<int>(SendMessageW(CB_GETEXTENDEDUI, 0, 0));
}
int KvComboBox::SetExtendedUI(int merkmal) {
    return static_cast<int>(SendMessageW(CB_SETEXTENDEDUI, merkmal, 0));
}
int KvComboBox::GetHorizontalExtent() {
    return static_cast<int>(SendMessageW(CB_GETHORIZONTALEXTENT, 0, 0));
}
void KvComboBox::SetHorizontalExtent(int breite) {
    SendMessageW(CB_SETHORIZONTALEXTENT, breite, 0);
}
unsigned long KvComboBox::GetLocale() {
    return static_cast<unsigned long>(SendMessageW(CB_GETLOCALE, 0, 0));
}
// Returns the previous locale. The locale decides the order in which a CBS_SORT list places new
// entries.
unsigned long KvComboBox::SetLocale(unsigned long gebiet) {
    return static_cast<unsigned long>(SendMessageW(CB_SETLOCALE, gebiet, 0));
}
int KvComboBox::GetMinVisible() {
    return static_cast<int>(SendMessageW(CB_GETMINVISIBLE, 0, 0));
}
int KvComboBox::SetMinVisible(int anzahl) {
    return static_cast<int>(SendMessageW(CB_SETMINVISIBLE, anzahl, 0));
}
int KvComboBox::GetTopIndex() {
    return static_cast<int>(SendMessageW(CB_GETTOPINDEX, 0, 0));
}
int KvComboBox::SetTopIndex(int index) {
    return static_cast<int>(SendMessageW(CB_SETTOPINDEX, index, 0));
}
// Only reserves memory ahead of filling a long list; it adds no entries.
int KvComboBox::InitStorage(int eintraege, unsigned long bytes) {
    return static_cast<int>(SendMessageW(CB_INITSTORAGE, eintraege, bytes));
}

// ---------------------------------------------------------------------------------------------
// Erweitertes Kombinationsfeld

namespace {

// Common base of the reading and writing calls. The record only points to the text, so the text
// must live until the message has returned.
COMBOBOXEXITEMW TextEintrag(int index, const wchar_t* text) {
    COMBOBOXEXITEMW eintrag{};
    eintrag.mask = CBEIF_TEXT;
    eintrag.iItem = index;
    // The field is not const because the same structure serves for reading, where the control
    // writes through it. GetItem therefore passes its own buffer, while inserting and setting only
    // read.
    eintrag.pszText = const_cast<wchar_t*>(text);
    eintrag.cchTextMax = KvComboExBox::MaxItemText;
    return eintrag;
}

// Takes text before index, the reverse of TextEintrag, so mind the order when calling.
COMBOBOXEXITEMW VollerEintrag(const wchar_t* text, int index, int auswahlBild, int ueberlagerung, int einzug,
                              long long daten) {
    COMBOBOXEXITEMW eintrag = TextEintrag(index, text);
    eintrag.iImage = 0;
    eintrag.iSelectedImage = auswahlBild;
    eintrag.iOverlay = ueberlagerung;
    eintrag.iIndent = einzug;
    eintrag.lParam = daten;
    return eintrag;
}

} // namespace

KvComboExBox::KvComboExBox() = default;

// Attaches to the same window by way of the base class.
KvComboExBox::KvComboExBox(KvComboExBox& anderes) : KvComboBox(anderes) {}

KvComboExBox::~KvComboExBox() = default;

int KvComboExBox::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                         HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, WC_COMBOBOXEXW, stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvComboExBox::Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
                         unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, WC_COMBOBOXEXW, stil | WS_CHILD, exStil, platz, false, parent, id);
}

KvComboBox KvComboExBox::GetComboControl() {
    KvComboBox innen;
    // The inner combo box belongs to the extended control and goes with it, so the returned object
    // is useful only as long as that control exists.
    innen.AttachWnd(reinterpret_cast<HWND>(SendMessageW(CBEM_GETCOMBOCONTROL, 0, 0)));
    return innen;
}

// Null if the control has no edit field, as with CBS_DROPDOWNLIST.
HWND KvComboExBox::GetEditControl() {
    return reinterpret_cast<HWND>(SendMessageW(CBEM_GETEDITCONTROL, 0, 0));
}
HIMAGELIST KvComboExBox::GetImageList() {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(CBEM_GETIMAGELIST, 0, 0));
}
// Returns the previous list. The control does not destroy image lists, so both stay the caller's
// to free.
HIMAGELIST KvComboExBox::SetImageList(HIMAGELIST bilder) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(CBEM_SETIMAGELIST, 0, KvXParam(bilder)));
}
unsigned long KvComboExBox::GetExtendedStyle() {
    return static_cast<unsigned long>(SendMessageW(CBEM_GETEXTENDEDSTYLE, 0, 0));
}
// Only the bits in maske are changed; a mask of 0 applies stil as a whole.
unsigned long KvComboExBox::SetExtendedStyle(unsigned long maske, unsigned long stil) {
    return static_cast<unsigned long>(SendMessageW(CBEM_SETEXTENDEDSTYLE, maske, stil));
}
int KvComboExBox::HasEditChange() {
    return static_cast<int>(SendMessageW(CBEM_HASEDITCHANGED, 0, 0));
}
int KvComboExBox::DeleteItem(int index) {
    // The extended control uses the same message number for deleting as the plain one.
    return static_cast<int>(SendMessageW(CB_DELETESTRING, index, 0));
}

KvStringW KvComboExBox::GetItem(int index) {
    auto puffer = KvXPuffer<wchar_t>(MaxItemText);
    if (!puffer) return KvStringW();
    COMBOBOXEXITEMW eintrag = TextEintrag(index, puffer.get());
    SendMessageW(CBEM_GETITEMW, 0, KvXParam(&eintrag));
    // Keeps the read below within the 256 places, so at most 255 characters are returned.
    puffer[MaxItemText - 1] = 0;
    return KvStringW(puffer.get());
}

int KvComboExBox::GetItem(COMBOBOXEXITEMW* eintrag) {
    if (!eintrag) return 0;
    return static_cast<int>(SendMessageW(CBEM_GETITEMW, 0, KvXParam(eintrag)));
}
// An iItem of -1 in the record appends the entry at the end.
int KvComboExBox::InsertItem(COMBOBOXEXITEMW* eintrag) {
    if (!eintrag) return 0;
    return static_cast<int>(SendMessageW(CBEM_INSERTITEMW, 0, KvXParam(eintrag)));
}
int KvComboExBox::SetItem(COMBOBOXEXITEMW* eintrag) {
    if (!eintrag) return 0;
    return static_cast<int>(SendMessageW(CBEM_SETITEMW, 0, KvXParam(eintrag)));
}
int KvComboExBox::InsertItem(int index, const wchar_t* text) {
    COMBOBOXEXITEMW eintrag = TextEintrag(index, text);
    return InsertItem(&eintrag);
}
int KvComboExBox::SetItem(int index, const wchar_t* text) {
    COMBOBOXEXITEMW eintrag = TextEintrag(index, text);
    return SetItem(&eintrag);
}
int KvComboExBox::InsertItem(int /*unbenutzt*/, const wchar_t* text, int index, int auswahlBild,
                             int ueberlagerung, int einzug, long long daten) {
    COMBOBOXEXITEMW eintrag = VollerEintrag(text, index, auswahlBild, ueberlagerung, einzug, daten);
    return InsertItem(&eintrag);
}
int KvComboExBox::SetItem(int /*unbenutzt*/, const wchar_t* text, int index, int auswahlBild,
                          int ueberlagerung, int einzug, long long daten) {
    COMBOBOXEXITEMW eintrag = VollerEintrag(text, index, auswahlBild, ueberlagerung, einzug, daten);
    return SetItem(&eintrag);
}
// Nachricht 1 wäre ein zweites WM_CREATE an das lebende Steuerelement. Den Fokus nimmt man ihm,
// indem man ihn dem Elternfenster gibt, wenn er im Feld oder seinen Kindern liegt.
void KvComboExBox::KillComboFocus() {
    HWND fokus = ::GetFocus();
    // The focus usually lies in the inner combo box or edit field, hence the IsChild test. If it
    // is elsewhere, nothing is moved.
    if (fokus && (fokus == m_hWnd || ::IsChild(m_hWnd, fokus))) ::SetFocus(::GetParent(m_hWnd));
}
int KvComboExBox::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
int KvComboExBox::SetUnicodeFormat(int merkmal) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, merkmal, 0));
}
void KvComboExBox::SetWindowTheme(const wchar_t* name) {
    SendMessageW(CCM_SETWINDOWTHEME, 0, KvXParam(name));
}
