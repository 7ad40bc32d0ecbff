/*
 * Wraps four common controls as window objects. Create passes the system class name and the
 * caller's style, with WS_CHILD always added, to KvXErzeugeSteuerelement; KvHotKey can also be put
 * on an existing window. The classes add no fields of their own: their methods turn the arguments
 * into one message, and the state lives in the control. What remains to be done here is packing
 * values into message parameters and narrowing the answers.
 */
#include "gantrel/window/KvPager.h"

#include "gantrel/window/KvSteuerelement.h"

// ---------------------------------------------------------------------------------------------------
// KvPager

int KvPager::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                    HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysPager", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent,
                                   id);
}

int KvPager::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                    unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysPager", stil | WS_CHILD, exStil, rect, false, parent, id);
}

void KvPager::SetChild(HWND kind) {
    // Names the window to scroll but does not reparent it, so the caller normally creates it as a
    // child of the pager.
    SendMessageW(PGM_SETCHILD, 0, KvXParam(kind));
}
void KvPager::RecalcSize() {
    // Needed after the contained window changes size: the pager then asks its parent for the ideal
    // size with PGN_CALCSIZE, and the parent has to answer.
    SendMessageW(PGM_RECALCSIZE, 0, 0);
}
void KvPager::ForwardMouse(int weiterleiten) {
    SendMessageW(PGM_FORWARDMOUSE, weiterleiten, 0);
}
unsigned long KvPager::SetBKColor(unsigned long farbe) {
    return static_cast<unsigned long>(SendMessageW(PGM_SETBKCOLOR, 0, farbe));
}
unsigned long KvPager::GetBKColor() {
    return static_cast<unsigned long>(SendMessageW(PGM_GETBKCOLOR, 0, 0));
}
int KvPager::SetBorder(int rand) {
    return static_cast<int>(SendMessageW(PGM_SETBORDER, 0, rand));
}
int KvPager::GetBorder() {
    return static_cast<int>(SendMessageW(PGM_GETBORDER, 0, 0));
}
int KvPager::SetPos(int position) {
    return static_cast<int>(SendMessageW(PGM_SETPOS, 0, position));
}
int KvPager::GetPos() {
    return static_cast<int>(SendMessageW(PGM_GETPOS, 0, 0));
}
int KvPager::SetButtonSize(int groesse) {
    return static_cast<int>(SendMessageW(PGM_SETBUTTONSIZE, 0, groesse));
}
int KvPager::GetButtonSize() {
    return static_cast<int>(SendMessageW(PGM_GETBUTTONSIZE, 0, 0));
}
unsigned long KvPager::GetButtonState(int knopf) {
    return static_cast<unsigned long>(SendMessageW(PGM_GETBUTTONSTATE, 0, knopf));
}
void KvPager::GetDropTarget(IDropTarget** ziel) {
    // The control hands out a counted COM reference, which the caller must Release.
    SendMessageW(PGM_GETDROPTARGET, 0, KvXParam(ziel));
}

// ---------------------------------------------------------------------------------------------------
// KvHotKey

KvHotKey::KvHotKey(HWND hwnd) {
    AttachWnd(hwnd);
}

int KvHotKey::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                     HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_hotkey32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvHotKey::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                     unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"msctls_hotkey32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

void KvHotKey::SetHotKey(unsigned short taste, unsigned short umschalter) {
    // Umschalter in den oberen 16 Bit sähe das Steuerelement nie.
    const unsigned short wort = static_cast<unsigned short>(taste | (umschalter << 8));
    // For taste 0x41 and umschalter 2 the word is 0x0241. The cast to 16 bits drops whatever
    // umschalter holds above its low byte.
    SendMessageW(HKM_SETHOTKEY, wort, 0);
}
unsigned short KvHotKey::GetHotKey() {
    return static_cast<unsigned short>(SendMessageW(HKM_GETHOTKEY, 0, 0));
}
void KvHotKey::SetRules(unsigned long ungueltig, unsigned short ersatz) {
    // ungueltig holds the HKCOMB_ flags of the forbidden combinations; ersatz gives the modifiers
    // the control puts in when the user enters one of them.
    SendMessageW(HKM_SETRULES, ungueltig, KvXPaar(ersatz, 0));
}

// ---------------------------------------------------------------------------------------------------
// KvIPAdress

int KvIPAdress::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                       HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysIPAddress32", stil | WS_CHILD, exStil, x, y, breite, hoehe,
                                   parent, id);
}

int KvIPAdress::Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                       unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysIPAddress32", stil | WS_CHILD, exStil, rect, false, parent,
                                   id);
}

void KvIPAdress::ClearAddress() {
    SendMessageW(IPM_CLEARADDRESS, 0, 0);
}
void KvIPAdress::SetAddress(unsigned long adresse) {
    SendMessageW(IPM_SETADDRESS, 0, adresse);
}
unsigned long KvIPAdress::GetAddress() {
    DWORD adresse = 0;
    SendMessageW(IPM_GETADDRESS, 0, KvXParam(&adresse));
    return adresse;
}
int KvIPAdress::SetRange(int feld, unsigned char unten, unsigned char oben) {
    // The lower bound goes into the low byte and the upper into the high byte: 10 to 200 becomes
    // 0xC80A. feld counts from 0 to 3.
    return static_cast<int>(SendMessageW(IPM_SETRANGE, feld, MAKEIPRANGE(unten, oben)));
}
void KvIPAdress::SetFocus(int feld) {
    SendMessageW(IPM_SETFOCUS, feld, 0);
}
int KvIPAdress::IsBlank() {
    return static_cast<int>(SendMessageW(IPM_ISBLANK, 0, 0));
}

// ---------------------------------------------------------------------------------------------------
// KvSyslink

int KvSyslink::Create(const wchar_t* text, unsigned long stil, unsigned long exStil, int x, int y, int breite,
                      int hoehe, HWND parent, unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysLink", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent,
                                   id, text);
}

int KvSyslink::Create(const wchar_t* text, unsigned long stil, unsigned long exStil, KvRect rect, HWND parent,
                      unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"SysLink", stil | WS_CHILD, exStil, rect, false, parent, id, text);
}

int KvSyslink::HitTest(LHITTESTINFO* info) {
    // The caller fills in the point; the control writes the link it found into the same structure.
    return static_cast<int>(SendMessageW(LM_HITTEST, 0, KvXParam(info)));
}
int KvSyslink::GetIdealHeight() {
    return static_cast<int>(SendMessageW(LM_GETIDEALHEIGHT, 0, 0));
}
int KvSyslink::GetIdealSize(int maxBreite, RECT* groesse) {
    // LM_GETIDEALSIZE has the same message number as LM_GETIDEALHEIGHT, so this call also yields
    // the size. The control writes a SIZE through the pointer: for 120 by 32, left becomes 120 and
    // top 32, while right and bottom keep their old values.
    return static_cast<int>(SendMessageW(LM_GETIDEALHEIGHT, maxBreite, KvXParam(groesse)));
}
int KvSyslink::SetItem(LITEM* eintrag) {
    // The mask must contain LIF_ITEMINDEX and iLink the zero-based index, which is how the control
    // knows the link; the other mask bits select the fields to change.
    return static_cast<int>(SendMessageW(LM_SETITEM, 0, KvXParam(eintrag)));
}
int KvSyslink::GetItem(LITEM* eintrag) {
    return static_cast<int>(SendMessageW(LM_GETITEM, 0, KvXParam(eintrag)));
}
