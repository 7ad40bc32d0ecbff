// Die Operationen von KvToolBar, die je eine Nachricht an das Steuerelement schicken und seine Antwort
// zurückgeben. Kleine Werte und Merkmale gehen im unteren Wort.
#include "gantrel/window/KvToolBar.h"

#include "gantrel/window/KvSteuerelement.h"

#include <commctrl.h>

namespace {

constexpr int TEXT_GRENZE = 512;  // längere Knopftexte liest die Leiste nicht
// Goes into the low word of wParam in GetString, so it must stay within 16 bits. The buffer there
// is one character longer.
constexpr int STRING_GRENZE = 256;
// cbSize tells the control which layout of the struct it gets. 48 bytes arise only with 8-byte
// pointers: 20 bytes of small fields, 4 of padding, lParam and pszText with 8 each, cchText with 4
// and 4 at the end.
constexpr UINT KNOPFINFO_GROESSE = 48;

// With 4-byte pointers TBBUTTONINFOW is shorter, so a 32-bit build stops here instead of sending a
// wrong cbSize at run time.
static_assert(sizeof(TBBUTTONINFOW) == KNOPFINFO_GROESSE);
static_assert(sizeof(COLORSCHEME) == 12);
static_assert(sizeof(TBMETRICS) == 32);

// Splits an answer that carries the width in the low word and the height in the high word:
// 0x001A0019 becomes 25 x 26. Both halves are read as unsigned 16-bit values.
KvSize AusPaar(long long wert) {
    return KvSize(LOWORD(wert), HIWORD(wert));
}

} // namespace

// The answer is the index of the first new image, -1 on failure. anzahl counts the images in the
// bitmap, not the bitmaps.
int KvToolBar::AddBitmap(int anzahl, TBADDBITMAP* bitmap) {
    return static_cast<int>(SendMessageW(TB_ADDBITMAP, anzahl, KvXParam(bitmap)));
}
// The control steps through knoepfe by the struct size it was told, so ButtonStructSize has to
// come before the first button.
int KvToolBar::AddButtons(int anzahl, TBBUTTON* knoepfe) {
    return static_cast<int>(SendMessageW(TB_ADDBUTTONSW, anzahl, KvXParam(knoepfe)));
}
// With a module, text is the resource number of a string. Without one it points to strings in a
// row, each ending in a zero, and the last needs a second zero or the control reads on past the
// end.
int KvToolBar::AddString(const wchar_t* text, HINSTANCE modul) {
    return static_cast<int>(SendMessageW(TB_ADDSTRINGW, KvXWParam(modul), KvXParam(text)));
}
void KvToolBar::AutoSize() {
    SendMessageW(TB_AUTOSIZE, 0, 0);
}
int KvToolBar::ButtonCount() {
    return static_cast<int>(SendMessageW(TB_BUTTONCOUNT, 0, 0));
}
void KvToolBar::ButtonStructSize() {
    // The chevron bar is a toolbar of its own and needs the same struct size before it takes
    // buttons. It is held only as a handle, hence the global SendMessageW.
    if (m_hChevronToolBar) ::SendMessageW(m_hChevronToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
}
int KvToolBar::ChangeBitmap(int befehl, int bild) {
    return static_cast<int>(SendMessageW(TB_CHANGEBITMAP, befehl, bild));
}
int KvToolBar::CheckButton(int befehl, bool gedrueckt) {
    return static_cast<int>(SendMessageW(TB_CHECKBUTTON, befehl, MAKELPARAM(gedrueckt, 0)));
}
// The way from the command methods to the index methods; -1 if no button has the command. The
// index holds only until a button is inserted, moved or deleted.
int KvToolBar::CommandToIndex(int befehl) {
    return static_cast<int>(SendMessageW(TB_COMMANDTOINDEX, befehl, 0));
}
// Changes no size: the message opens the control's own dialog in which the user adds, removes and
// reorders buttons.
void KvToolBar::CustomSize() {
    SendMessageW(TB_CUSTOMIZE, 0, 0);
}
// The buttons behind it move up by one index, so a loop that deletes several should run from the
// back.
int KvToolBar::DeleteButton(int index) {
    return static_cast<int>(SendMessageW(TB_DELETEBUTTON, index, 0));
}
int KvToolBar::EnableButton(int befehl, bool aktiv) {
    return static_cast<int>(SendMessageW(TB_ENABLEBUTTON, befehl, MAKELPARAM(aktiv, 0)));
}
int KvToolBar::GetAnchorHighLight() {
    return static_cast<int>(SendMessageW(TB_GETANCHORHIGHLIGHT, 0, 0));
}
unsigned long KvToolBar::GetBarStyle() {
    return static_cast<unsigned long>(SendMessageW(TB_GETSTYLE, 0, 0));
}
int KvToolBar::GetBitmap(int befehl) {
    return static_cast<int>(SendMessageW(TB_GETBITMAP, befehl, 0));
}
unsigned long KvToolBar::GetBitmapFlags() {
    return static_cast<unsigned long>(SendMessageW(TB_GETBITMAPFLAGS, 0, 0));
}
int KvToolBar::GetButton(int index, TBBUTTON* knopf) {
    return static_cast<int>(SendMessageW(TB_GETBUTTON, index, KvXParam(knopf)));
}
// The caller fills in cbSize and the wanted TBIF bits; only the bit that tells command from index
// is set here, and it stays changed in the caller's struct. The answer is the button's index, or
// -1.
int KvToolBar::GetButtonInfobyCommand(int befehl, TBBUTTONINFOW* info) {
    // With the bit still set from an earlier call by index, the control would take command 100 for
    // the button at index 100.
    if (info) info->dwMask &= ~TBIF_BYINDEX;
    return static_cast<int>(SendMessageW(TB_GETBUTTONINFOW, befehl, KvXParam(info)));
}
int KvToolBar::GetButtonInfobyIndex(int index, TBBUTTONINFOW* info) {
    if (info) info->dwMask |= TBIF_BYINDEX;
    return static_cast<int>(SendMessageW(TB_GETBUTTONINFOW, index, KvXParam(info)));
}
KvSize KvToolBar::GetButtonSize() {
    return AusPaar(SendMessageW(TB_GETBUTTONSIZE, 0, 0));
}
// Asks directly and gives -1 for an unknown command, whereas GetButtonStatebyIndex gives 0 for an
// unknown index.
int KvToolBar::GetButtonStatebyCommand(int befehl) {
    return static_cast<int>(SendMessageW(TB_GETSTATE, befehl, 0));
}

namespace {
// Ein Byte (Zustand oder Stil) eines Knopfes über einen frischen Satz.
int LiesKnopfByte(KvToolBar& leiste, int wert, bool perIndex, bool stil) {
    // The zeroed struct decides the failure case: if the control finds no button, it fills in
    // nothing and the result is 0. That cannot be told from a button whose state or style really
    // is 0.
    TBBUTTONINFOW info{};
    info.cbSize = KNOPFINFO_GROESSE;
    info.dwMask = (stil ? TBIF_STYLE : TBIF_STATE) | (perIndex ? TBIF_BYINDEX : 0);
    leiste.SendMessageW(TB_GETBUTTONINFOW, static_cast<unsigned long long>(wert), KvXParam(&info));
    return stil ? info.fsStyle : info.fsState;
}

// The control takes over only the field named in dwMask, so the zeros in the rest of the struct do
// not touch the button's text, image or command. Of the value, only the low 8 bits arrive.
int SchreibeKnopfByte(KvToolBar& leiste, int wert, bool perIndex, bool stil, int byte) {
    TBBUTTONINFOW info{};
    info.cbSize = KNOPFINFO_GROESSE;
    info.dwMask = (stil ? TBIF_STYLE : TBIF_STATE) | (perIndex ? TBIF_BYINDEX : 0);
    (stil ? info.fsStyle : info.fsState) = static_cast<BYTE>(byte);
    return static_cast<int>(
        leiste.SendMessageW(TB_SETBUTTONINFOW, static_cast<unsigned long long>(wert), KvXParam(&info)));
}

int SchreibeKnopfText(KvToolBar& leiste, int wert, bool perIndex, const wchar_t* text) {
    TBBUTTONINFOW info{};
    info.cbSize = KNOPFINFO_GROESSE;
    info.dwMask = TBIF_TEXT | (perIndex ? TBIF_BYINDEX : 0);
    // The struct serves reading and writing alike, so its pointer is not const. When setting, the
    // control only reads the text.
    info.pszText = const_cast<wchar_t*>(text);
    info.cchText = text ? static_cast<int>(wcsnlen(text, TEXT_GRENZE)) : 0;
    return static_cast<int>(
        leiste.SendMessageW(TB_SETBUTTONINFOW, static_cast<unsigned long long>(wert), KvXParam(&info)));
}
} // namespace

// TB_GETSTATE knows only commands; by index the way leads through TB_GETBUTTONINFOW.
int KvToolBar::GetButtonStatebyIndex(int index) {
    return LiesKnopfByte(*this, index, true, false);
}
int KvToolBar::GetButtonStylebyCommand(int befehl) {
    return LiesKnopfByte(*this, befehl, false, true);
}
int KvToolBar::GetButtonStylebyIndex(int index) {
    return LiesKnopfByte(*this, index, true, true);
}

// Ein Text ab 512 Zeichen passt in keinen Puffer der Leiste: dann leer.
KvStringW KvToolBar::GetButtonTextbyCommand(int befehl) {
    // Without a buffer the message only reports the length, -1 for an unknown command. The second
    // call is told no buffer size, so this check is what keeps it within bounds: 511 characters
    // are fetched, 512 give an empty string.
    const long long laenge = SendMessageW(TB_GETBUTTONTEXTW, befehl, 0);
    if (laenge <= 0 || laenge >= TEXT_GRENZE) return KvStringW();
    wchar_t puffer[TEXT_GRENZE + 1] = {};
    SendMessageW(TB_GETBUTTONTEXTW, befehl, KvXParam(puffer));
    puffer[TEXT_GRENZE] = L'\0';
    return KvStringW(puffer);
}

KvStringW KvToolBar::GetButtonTextbyIndex(int index) {
    wchar_t puffer[TEXT_GRENZE + 1] = {};
    TBBUTTONINFOW info{};
    info.cbSize = KNOPFINFO_GROESSE;
    info.dwMask = TBIF_TEXT | TBIF_BYINDEX;
    info.pszText = puffer;
    // Here the control learns the limit and cuts a longer text, so one call is enough. By command,
    // such a text comes back empty instead.
    info.cchText = TEXT_GRENZE;
    SendMessageW(TB_GETBUTTONINFOW, index, KvXParam(&info));
    puffer[TEXT_GRENZE] = L'\0';
    return puffer[0] ? KvStringW(puffer) : KvStringW();
}

int KvToolBar::GetColorScheme(COLORSCHEME* schema) {
    if (!schema) return 0;
    schema->dwSize = sizeof(COLORSCHEME);
    return static_cast<int>(SendMessageW(CCM_GETCOLORSCHEME, 0, KvXParam(schema)));
}
// As with the other image list getters, the handle still belongs to whoever set the list; the
// caller must not destroy it.
HIMAGELIST KvToolBar::GetDisabledImagelist() {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_GETDISABLEDIMAGELIST, 0, 0));
}
unsigned long KvToolBar::GetExtendedStyle() {
    return static_cast<unsigned long>(SendMessageW(TB_GETEXTENDEDSTYLE, 0, 0));
}
HIMAGELIST KvToolBar::GetHotImagelist() {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_GETHOTIMAGELIST, 0, 0));
}
// -1 if no button is hot.
int KvToolBar::GetHotItem() {
    return static_cast<int>(SendMessageW(TB_GETHOTITEM, 0, 0));
}
HIMAGELIST KvToolBar::GetImagelist() {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_GETIMAGELIST, 0, 0));
}
void KvToolBar::GetInsertMark(TBINSERTMARK* marke) {
    if (marke) SendMessageW(TB_GETINSERTMARK, 0, KvXParam(marke));
}
COLORREF KvToolBar::GetInsertMarkColor() {
    return static_cast<COLORREF>(SendMessageW(TB_GETINSERTMARKCOLOR, 0, 0));
}
// Takes an index, GetRect a command. The control gives no rectangle for a hidden button; r then
// keeps the value it was constructed with, and the caller is not told.
KvRect KvToolBar::GetItemRect(int index) {
    KvRect r;
    SendMessageW(TB_GETITEMRECT, index, KvXParam(static_cast<RECT*>(&r)));
    return r;
}
KvSize KvToolBar::GetMaxSize() {
    KvSize groesse;
    SendMessageW(TB_GETMAXSIZE, 0, KvXParam(static_cast<SIZE*>(&groesse)));
    return groesse;
}
void KvToolBar::GetMetrics(TBMETRICS* metriken) {
    if (!metriken) return;
    // The size is filled in here, but the caller must choose in dwMask which metrics are wanted.
    metriken->cbSize = sizeof(TBMETRICS);
    SendMessageW(TB_GETMETRICS, 0, KvXParam(metriken));
}
// On success ergebnis holds a COM reference that the caller has to release.
HRESULT KvToolBar::GetObjekt(const IID& kennung, void** ergebnis) {
    return static_cast<HRESULT>(SendMessageW(TB_GETOBJECT, KvXWParam(&kennung), KvXParam(ergebnis)));
}
KvSize KvToolBar::GetPadding() {
    return AusPaar(SendMessageW(TB_GETPADDING, 0, 0));
}
HIMAGELIST KvToolBar::GetPressedImagelist() {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_GETPRESSEDIMAGELIST, 0, 0));
}
KvRect KvToolBar::GetRect(int befehl) {
    KvRect r;
    SendMessageW(TB_GETRECT, befehl, KvXParam(static_cast<RECT*>(&r)));
    return r;
}
int KvToolBar::GetRows() {
    return static_cast<int>(SendMessageW(TB_GETROWS, 0, 0));
}
KvStringW KvToolBar::GetString(int index) {
    wchar_t puffer[STRING_GRENZE + 1] = {};
    // Buffer size in the low word, index in the high word: index 3 gives 0x00030100. If the
    // control finds no string, the zeroed buffer yields an empty one.
    SendMessageW(TB_GETSTRINGW, MAKEWPARAM(STRING_GRENZE, index), KvXParam(puffer));
    puffer[STRING_GRENZE] = L'\0';
    return KvStringW(puffer);
}
int KvToolBar::GetTextRows() {
    return static_cast<int>(SendMessageW(TB_GETTEXTROWS, 0, 0));
}
HWND KvToolBar::GetToolTips() {
    return reinterpret_cast<HWND>(SendMessageW(TB_GETTOOLTIPS, 0, 0));
}
int KvToolBar::GetUnicodeFormat() {
    return static_cast<int>(SendMessageW(CCM_GETUNICODEFORMAT, 0, 0));
}
int KvToolBar::HideButton(int befehl, bool verstecken) {
    return static_cast<int>(SendMessageW(TB_HIDEBUTTON, befehl, MAKELPARAM(verstecken, 0)));
}
// pt is in client coordinates. 0 or more is the index of a button; a negative answer means the
// point lies on a separator or beside the buttons, so test the sign and not for 0.
int KvToolBar::HitTest(POINT* pt) {
    return static_cast<int>(SendMessageW(TB_HITTEST, 0, KvXParam(pt)));
}
int KvToolBar::Indeterminate(int befehl, bool unbestimmt) {
    return static_cast<int>(SendMessageW(TB_INDETERMINATE, befehl, MAKELPARAM(unbestimmt, 0)));
}
int KvToolBar::InsertButton(int index, TBBUTTON* knopf) {
    return static_cast<int>(SendMessageW(TB_INSERTBUTTONW, index, KvXParam(knopf)));
}
int KvToolBar::InsertMarkHitTest(POINT* pt, TBINSERTMARK* marke) {
    // The null check gives the same 0 as a point that hits no insertion mark.
    if (!pt || !marke) return 0;
    return static_cast<int>(SendMessageW(TB_INSERTMARKHITTEST, KvXWParam(pt), KvXParam(marke)));
}
int KvToolBar::Is0ButtonHidden(int befehl) {
    return static_cast<int>(SendMessageW(TB_ISBUTTONHIDDEN, befehl, 0));
}
int KvToolBar::IsButtonChecked(int befehl) {
    return static_cast<int>(SendMessageW(TB_ISBUTTONCHECKED, befehl, 0));
}
int KvToolBar::IsButtonEnabled(int befehl) {
    return static_cast<int>(SendMessageW(TB_ISBUTTONENABLED, befehl, 0));
}
int KvToolBar::IsButtonHighLighted(int befehl) {
    return static_cast<int>(SendMessageW(TB_ISBUTTONHIGHLIGHTED, befehl, 0));
}
int KvToolBar::IsButtonIndeterminate(int befehl) {
    return static_cast<int>(SendMessageW(TB_ISBUTTONINDETERMINATE, befehl, 0));
}
int KvToolBar::IsButtonPressed(int befehl) {
    return static_cast<int>(SendMessageW(TB_ISBUTTONPRESSED, befehl, 0));
}
// The number of the image set travels in wParam and the module in lParam, the reverse of the
// parameter order here.
void KvToolBar::LoadImages(HINSTANCE modul, unsigned long long listeId) {
    SendMessageW(TB_LOADIMAGES, listeId, KvXParam(modul));
}
// befehl means something only if the answer is not 0.
int KvToolBar::MapAccelerator(wchar_t zeichen, unsigned int* befehl) {
    return static_cast<int>(SendMessageW(TB_MAPACCELERATORW, MAKEWPARAM(zeichen, 0), KvXParam(befehl)));
}
int KvToolBar::MarkButton(int befehl, bool markiert) {
    return static_cast<int>(SendMessageW(TB_MARKBUTTON, befehl, MAKELPARAM(markiert, 0)));
}
int KvToolBar::MoveButton(int von, int nach) {
    return static_cast<int>(SendMessageW(TB_MOVEBUTTON, von, nach));
}
int KvToolBar::PressButton(int befehl, bool gedrueckt) {
    return static_cast<int>(SendMessageW(TB_PRESSBUTTON, befehl, MAKELPARAM(gedrueckt, 0)));
}
int KvToolBar::ReplaceBitmap(TBREPLACEBITMAP* ersatz) {
    return static_cast<int>(SendMessageW(TB_REPLACEBITMAP, 0, KvXParam(ersatz)));
}
// true writes the state of the bar to the registry place named in parameter, false reads it back
// from there.
void KvToolBar::SaveRestore(bool sichern, TBSAVEPARAMSW* parameter) {
    SendMessageW(TB_SAVERESTOREW, sichern, KvXParam(parameter));
}
int KvToolBar::SetAnchorHighLight(bool an) {
    return static_cast<int>(SendMessageW(TB_SETANCHORHIGHLIGHT, an, 0));
}
// Replaces the whole style. To add one bit, fetch GetBarStyle first and combine.
void KvToolBar::SetBarStyle(unsigned long stil) {
    SendMessageW(TB_SETSTYLE, 0, stil);
}
// Takes effect only before the first bitmap is added; the images are cut to this size.
int KvToolBar::SetBitmapSize(KvSize groesse) {
    return static_cast<int>(SendMessageW(TB_SETBITMAPSIZE, 0, KvXPaar(groesse.cx, groesse.cy)));
}
int KvToolBar::SetButtonInfobyCommand(int befehl, TBBUTTONINFOW* info) {
    // Unlike the getters, cbSize is filled in here too. The caller still chooses the fields
    // through dwMask, and both changes remain in its struct.
    if (info) {
        info->dwMask &= ~TBIF_BYINDEX;
        info->cbSize = KNOPFINFO_GROESSE;
    }
    return static_cast<int>(SendMessageW(TB_SETBUTTONINFOW, befehl, KvXParam(info)));
}
int KvToolBar::SetButtonInfobyIndex(int index, TBBUTTONINFOW* info) {
    if (info) {
        info->dwMask |= TBIF_BYINDEX;
        info->cbSize = KNOPFINFO_GROESSE;
    }
    return static_cast<int>(SendMessageW(TB_SETBUTTONINFOW, index, KvXParam(info)));
}
int KvToolBar::SetButtonSize(KvSize groesse) {
    return static_cast<int>(SendMessageW(TB_SETBUTTONSIZE, 0, KvXPaar(groesse.cx, groesse.cy)));
}
// Replaces all state bits at once. TBSTATE_CHECKED (1) alone would also disable the button;
// checked and usable is 1 | 4 = 5, with TBSTATE_ENABLED.
int KvToolBar::SetButtonStatebyCommand(int befehl, int zustand) {
    return static_cast<int>(SendMessageW(TB_SETSTATE, befehl, MAKELPARAM(zustand, 0)));
}
int KvToolBar::SetButtonStatebyIndex(int index, int zustand) {
    return SchreibeKnopfByte(*this, index, true, false, zustand);
}
int KvToolBar::SetButtonStylebyCommand(int befehl, int stil) {
    return SchreibeKnopfByte(*this, befehl, false, true, stil);
}
int KvToolBar::SetButtonStylebyIndex(int index, int stil) {
    return SchreibeKnopfByte(*this, index, true, true, stil);
}
int KvToolBar::SetButtonTextbyCommand(int befehl, const wchar_t* text) {
    return SchreibeKnopfText(*this, befehl, false, text);
}
int KvToolBar::SetButtonTextbyIndex(int index, const wchar_t* text) {
    return SchreibeKnopfText(*this, index, true, text);
}
int KvToolBar::SetButtonWidth(int minimum, int maximum) {
    return static_cast<int>(SendMessageW(TB_SETBUTTONWIDTH, 0, KvXPaar(minimum, maximum)));
}
// From here on the methods by command find the button only under the new number.
int KvToolBar::SetCmdId(int index, int befehl) {
    return static_cast<int>(SendMessageW(TB_SETCMDID, index, befehl));
}
void KvToolBar::SetColorScheme(COLORSCHEME* schema) {
    // The chevron bar shows buttons of the same toolbar, so it gets the same colours, provided it
    // exists.
    if (m_hChevronToolBar) ::SendMessageW(m_hChevronToolBar, CCM_SETCOLORSCHEME, 0, KvXParam(schema));
    SendMessageW(CCM_SETCOLORSCHEME, 0, KvXParam(schema));
}
HIMAGELIST KvToolBar::SetDisableImageList(HIMAGELIST liste) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_SETDISABLEDIMAGELIST, 0, KvXParam(liste)));
}
// maske says which DT_ bits the control takes from merkmale; the others stay with its own choice.
// The answer is the previous set.
unsigned long KvToolBar::SetDrawTextFlags(unsigned long maske, unsigned long merkmale) {
    return static_cast<unsigned long>(SendMessageW(TB_SETDRAWTEXTFLAGS, maske, merkmale));
}
// wParam 0 means no mask: stil replaces all extended styles, and bits left out are switched off.
// The answer is the previous set.
unsigned long KvToolBar::SetExtendedStyle(unsigned long stil) {
    return static_cast<unsigned long>(SendMessageW(TB_SETEXTENDEDSTYLE, 0, stil));
}
HIMAGELIST KvToolBar::SetHotImageList(HIMAGELIST liste) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_SETHOTIMAGELIST, 0, KvXParam(liste)));
}
// -1 leaves no button hot. The answer is the index that was hot before.
int KvToolBar::SetHotItem(int index) {
    return static_cast<int>(SendMessageW(TB_SETHOTITEM, index, 0));
}
// Returns the previous list, which the control does not destroy. The caller frees it, and also the
// new one once the toolbar no longer uses it.
HIMAGELIST KvToolBar::SetImageList(HIMAGELIST liste) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_SETIMAGELIST, 0, KvXParam(liste)));
}
int KvToolBar::SetIndent(int einzug) {
    return static_cast<int>(SendMessageW(TB_SETINDENT, einzug, 0));
}
// An iButton of -1 in marke removes the mark.
void KvToolBar::SetInsertMark(TBINSERTMARK* marke) {
    SendMessageW(TB_SETINSERTMARK, 0, KvXParam(marke));
}
COLORREF KvToolBar::SetInsertMarkColor(COLORREF farbe) {
    return static_cast<COLORREF>(SendMessageW(TB_SETINSERTMARKCOLOR, 0, farbe));
}
int KvToolBar::SetListGap(int abstand) {
    return static_cast<int>(SendMessageW(TB_SETLISTGAP, abstand, 0));
}
int KvToolBar::SetMaxTextRows(int zeilen) {
    return static_cast<int>(SendMessageW(TB_SETMAXTEXTROWS, zeilen, 0));
}
// The struct is a copy, so its address is valid just for this synchronous call. cbSize and dwMask
// must already be set by the caller.
void KvToolBar::SetMetrics(TBMETRICS metriken) {
    SendMessageW(TB_SETMETRICS, 0, KvXParam(&metriken));
}
// Returns the padding that applied before, not the new one.
KvSize KvToolBar::SetPadding(int cx, int cy) {
    return AusPaar(SendMessageW(TB_SETPADDING, 0, KvXPaar(cx, cy)));
}
HWND KvToolBar::SetParent(HWND empfaenger) {
    return reinterpret_cast<HWND>(SendMessageW(TB_SETPARENT, KvXWParam(empfaenger), 0));
}
HIMAGELIST KvToolBar::SetPressedImageList(int index, HIMAGELIST liste) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(TB_SETPRESSEDIMAGELIST, index, KvXParam(liste)));
}
// Rows in the low word, wachsen in the high word: 3 rows with true give 0x00010003. wachsen allows
// more rows than asked if the buttons cannot be split into exactly that many. rect receives the
// resulting bounds.
void KvToolBar::SetRows(int zeilen, bool wachsen, RECT* rect) {
    SendMessageW(TB_SETROWS, MAKEWPARAM(zeilen, wachsen), KvXParam(rect));
}
int KvToolBar::SetSize(KvSize bitmap, KvSize knopf) {
    // Held in a variable to fix the order, since the operands of & may be evaluated in either
    // order. The bitmap size is sent even if the button size was refused, and the result is 0 as
    // soon as one of the two answers is 0.
    const int knopfOk = SetButtonSize(knopf);
    return knopfOk & SetBitmapSize(bitmap);
}
HWND KvToolBar::SetToolTips(HWND tipps) {
    return reinterpret_cast<HWND>(SendMessageW(TB_SETTOOLTIPS, KvXWParam(tipps), 0));
}
// The answer is the previous setting, not success or failure.
int KvToolBar::SetUniCodeFormat(int unicode) {
    return static_cast<int>(SendMessageW(CCM_SETUNICODEFORMAT, unicode, 0));
}
void KvToolBar::SetWindowTheme(const wchar_t* thema) {
    SendMessageW(CCM_SETWINDOWTHEME, 0, KvXParam(thema));
}
