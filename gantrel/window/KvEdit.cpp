/*
 * Wraps a Win32 "Edit" control, which is either newly created or attached by handle. Nearly all
 * methods turn their arguments into one EM_ message and cast the reply; the text, selection and
 * undo state stay in the control, not in the object. Only reading a line takes more work: the line
 * number becomes a character index, that index gives the length, and the length decides between
 * EM_GETLINE and cutting the line out of the whole window text.
 */
#include "gantrel/window/KvEdit.h"

#include "gantrel/window/KvSteuerelement.h"

#include <algorithm>

namespace {

// EM_GETLINE liest die Höchstzahl der Zeichen aus dem ersten Wort des Puffers.
constexpr int kMaxGetLine = 0xFFFF;

// Writes the count into the first element, so even a request for 0 characters needs a buffer of
// one wchar_t. The clamp must come before the cast: 65536 would otherwise wrap to 0, whereas now
// it becomes 65535, and negative counts become 0.
void SchreibeHoechstzahl(wchar_t* puffer, int anzahl) {
    puffer[0] = static_cast<wchar_t>(std::clamp(anzahl, 0, kMaxGetLine));
}

} // namespace

KvEdit::KvEdit() = default;

KvEdit::KvEdit(HWND hwnd) : CFenster() {
    AttachWnd(hwnd);
}

// Creates no second control: the new object attaches to the same window handle as the other one.
KvEdit::KvEdit(KvEdit& anderes) : CFenster() {
    AttachWnd(anderes.m_hWnd);
}

KvEdit::~KvEdit() = default;

int KvEdit::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
                   unsigned long long id) {
    // WS_CHILD is added here, so callers may leave it out of the style.
    return KvXErzeugeSteuerelement(*this, L"Edit", stil | WS_CHILD, exStil, x, y, breite, hoehe, parent, id);
}

int KvEdit::Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
                   unsigned long long id) {
    return KvXErzeugeSteuerelement(*this, L"Edit", stil | WS_CHILD, exStil, platz, false, parent, id);
}

// ---------------------------------------------------------------------------------------------
// Text einer Zeile

KvStringW KvEdit::GetLine(int zeile) {
    // EM_LINELENGTH expects a character index, not a line number, hence the detour through
    // LineIndex.
    const int laenge = LineLength(LineIndex(zeile));
    if (laenge > kMaxGetLine) return LangeZeile(LineIndex(zeile), laenge);
    return GetLine(zeile, laenge);
}

// Mehr, als EM_GETLINE liefern kann: die Zeile aus dem ganzen Text schneiden.
KvStringW KvEdit::LangeZeile(int anfang, int laenge) {
    const int gesamt = GetWindowTextLaenge();
    // LineIndex gives -1 for a line beyond the last one; that ends here as an empty string.
    if (anfang < 0 || gesamt <= 0) return KvStringW();
    auto puffer = KvXPuffer<wchar_t>(static_cast<size_t>(gesamt) + 1);
    if (!puffer) return KvStringW();
    const int gelesen = ::GetWindowTextW(m_hWnd, puffer.get(), gesamt + 1);
    // The text actually read can be shorter than the length asked for earlier; a start behind its
    // end would point past the terminator.
    if (anfang >= gelesen) return KvStringW();
    // Cuts off the following lines: with 100000 characters read, start 20000 and length 70000, the
    // terminator lands at 90000 and the string begins at 20000. The minimum keeps the write inside
    // the text that was read.
    puffer[std::min(gelesen, anfang + laenge)] = 0;
    return KvStringW(puffer.get() + anfang);
}

KvStringW KvEdit::GetLine(int zeile, int maximum) {
    // Same range as in SchreibeHoechstzahl, so the buffer size and the count given to the control
    // agree.
    const int n = std::clamp(maximum, 0, kMaxGetLine);
    auto puffer = KvXPuffer<wchar_t>(static_cast<size_t>(n) + 1);
    if (!puffer) return KvStringW();
    SchreibeHoechstzahl(puffer.get(), n);
    const long long kopiert = SendMessageW(EM_GETLINE, zeile, KvXParam(puffer.get()));
    // EM_GETLINE does not terminate the text. If it copies nothing, this zero also overwrites the
    // count in the first element, which would otherwise be returned as a character.
    puffer[std::clamp(kopiert, 0LL, static_cast<long long>(n))] = 0;
    return KvStringW(puffer.get());
}

// The buffer must hold the whole line, and at least one element for an empty one, because the
// count is stored there first. Returns the number of characters copied, which the caller needs to
// find the end.
int KvEdit::GetLine(int zeile, wchar_t* puffer) {
    if (!puffer) return 0;
    SchreibeHoechstzahl(puffer, LineLength(LineIndex(zeile)));
    return static_cast<int>(SendMessageW(EM_GETLINE, zeile, KvXParam(puffer)));
}

int KvEdit::GetLine(int zeile, wchar_t* puffer, int maximum) {
    if (!puffer) return 0;
    SchreibeHoechstzahl(puffer, maximum);
    return static_cast<int>(SendMessageW(EM_GETLINE, zeile, KvXParam(puffer)));
}

int KvEdit::GetCueBanner(KvStringW& text) {
    constexpr int groesse = 4096;
    auto puffer = KvXPuffer<wchar_t>(groesse);
    // Without a buffer, the caller's string stays unchanged.
    if (!puffer) return 0;
    const int ergebnis = GetCueBanner(puffer.get(), groesse);
    text = puffer.get();
    return ergebnis;
}

int KvEdit::GetCueBanner(wchar_t* puffer, int groesse) {
    return static_cast<int>(SendMessageW(EM_GETCUEBANNER, KvXWParam(puffer), groesse));
}

int KvEdit::SetCueBanner(const wchar_t* text, int auchMitFokus) {
    return static_cast<int>(SendMessageW(EM_SETCUEBANNER, auchMitFokus, KvXParam(text)));
}

// ---------------------------------------------------------------------------------------------
// Eine Nachricht je Operation

int KvEdit::CanUndo() {
    return static_cast<int>(SendMessageW(EM_CANUNDO, 0, 0));
}
int KvEdit::Undo() {
    return static_cast<int>(SendMessageW(EM_UNDO, 0, 0));
}
void KvEdit::EmptyUndoBuffer() {
    SendMessageW(EM_EMPTYUNDOBUFFER, 0, 0);
}
int KvEdit::CharFromPos(int x, int y) {
    return static_cast<int>(SendMessageW(EM_CHARFROMPOS, 0, KvXPaar(x, y)));
}
int KvEdit::CharFromPos(POINT pt) {
    return CharFromPos(pt.x, pt.y);
}
// Die Worte mit Vorzeichen: links oder über dem sichtbaren Bereich liegt ein Zeichen bei negativen
// Koordinaten, und ein Index hinter dem Text meldet -1.
KvPoint KvEdit::PosFromChar(int index) {
    const long long pos = SendMessageW(EM_POSFROMCHAR, index, 0);
    // Example: the reply 0x0005FFF6 gives x = -10 and y = 5; without the cast to short, x would be
    // 65526.
    return KvPoint(static_cast<short>(pos & 0xFFFF), static_cast<short>((pos >> 16) & 0xFFFF));
}
int KvEdit::FmtLines(int merkmal) {
    return static_cast<int>(SendMessageW(EM_FMTLINES, merkmal, 0));
}
int KvEdit::GetCaretIndex() {
    return static_cast<int>(SendMessageW(0x1512, 0, 0));
}
int KvEdit::SetCaretIndex(int index) {
    return static_cast<int>(SendMessageW(0x1511, index, 0));
}
HLOCAL KvEdit::GetEditHandle() {
    return reinterpret_cast<HLOCAL>(SendMessageW(EM_GETHANDLE, 0, 0));
}
void KvEdit::SetHandle(HLOCAL speicher) {
    SendMessageW(EM_SETHANDLE, KvXWParam(speicher), 0);
}
int KvEdit::GetFirstVisibleLine() {
    return static_cast<int>(SendMessageW(EM_GETFIRSTVISIBLELINE, 0, 0));
}
int KvEdit::GetLineCount() {
    return static_cast<int>(SendMessageW(EM_GETLINECOUNT, 0, 0));
}
// Takes the index of any character in the line, not the line number.
int KvEdit::LineLength(int index) {
    return static_cast<int>(SendMessageW(EM_LINELENGTH, index, 0));
}
int KvEdit::LineFromChar(int index) {
    return static_cast<int>(SendMessageW(EM_LINEFROMCHAR, index, 0));
}
int KvEdit::LineIndex(int zeile) {
    return static_cast<int>(SendMessageW(EM_LINEINDEX, zeile, 0));
}
int KvEdit::LineScroll(int zeichen, int zeilen) {
    return static_cast<int>(SendMessageW(EM_LINESCROLL, zeichen, zeilen));
}
int KvEdit::Scroll(int aktion) {
    return static_cast<int>(SendMessageW(EM_SCROLL, aktion, 0));
}
void KvEdit::ScrollCaret() {
    SendMessageW(EM_SCROLLCARET, 0, 0);
}
int KvEdit::GetImeStatus(int art) {
    return static_cast<int>(SendMessageW(EM_GETIMESTATUS, art, 0));
}
int KvEdit::SetImeStatus(int daten, int art) {
    return static_cast<int>(SendMessageW(EM_SETIMESTATUS, art, daten));
}
int KvEdit::GetLimitText() {
    return static_cast<int>(SendMessageW(EM_GETLIMITTEXT, 0, 0));
}
// Restricts what the user can type or paste; text already present or set by the program is not
// shortened.
void KvEdit::LimitText(int maximum) {
    SendMessageW(EM_LIMITTEXT, maximum, 0);
}
void KvEdit::SetLimitText(int maximum) {
    LimitText(maximum);
}
int KvEdit::GetMargins() {
    return static_cast<int>(SendMessageW(EM_GETMARGINS, 0, 0));
}
// The flags in welche select which half of breiten counts: low word left, high word right. With
// both flags, 0x00080004 sets 4 on the left and 8 on the right.
void KvEdit::SetMargins(unsigned int welche, int breiten) {
    SendMessageW(EM_SETMARGINS, welche, breiten);
}
int KvEdit::GetModify() {
    return static_cast<int>(SendMessageW(EM_GETMODIFY, 0, 0));
}
void KvEdit::SetModify(int merkmal) {
    SendMessageW(EM_SETMODIFY, merkmal, 0);
}
wchar_t KvEdit::GetPasswordChar() {
    return static_cast<wchar_t>(SendMessageW(EM_GETPASSWORDCHAR, 0, 0));
}
void KvEdit::SetPasswordChar(wchar_t zeichen) {
    SendMessageW(EM_SETPASSWORDCHAR, zeichen, 0);
}
int KvEdit::SetReadOnly(int merkmal) {
    return static_cast<int>(SendMessageW(EM_SETREADONLY, merkmal, 0));
}
void KvEdit::GetRect(KvRect& rect) {
    SendMessageW(EM_GETRECT, 0, KvXParam(static_cast<RECT*>(&rect)));
}
void KvEdit::SetRect(RECT* rect) {
    SendMessageW(EM_SETRECT, 0, KvXParam(rect));
}
// Unlike SetRect, does not redraw the control.
void KvEdit::SetRectNP(RECT* rect) {
    SendMessageW(EM_SETRECTNP, 0, KvXParam(rect));
}
// Use anfang and ende for the positions: the return value has only 16 bits for each, too few
// beyond 65535.
int KvEdit::GetSel(int& anfang, int& ende) {
    return static_cast<int>(SendMessageW(EM_GETSEL, KvXWParam(&anfang), KvXParam(&ende)));
}
// 0 and -1 select the whole text; a start of -1 removes the selection.
void KvEdit::SetSel(int anfang, int ende) {
    SendMessageW(EM_SETSEL, anfang, ende);
}
void KvEdit::ReplaceSel(const wchar_t* text, int rueckgaengig) {
    SendMessageW(EM_REPLACESEL, rueckgaengig, KvXParam(text));
}
int KvEdit::SetTabStops(int anzahl, const int* stopps) {
    return static_cast<int>(SendMessageW(EM_SETTABSTOPS, anzahl, KvXParam(stopps)));
}
int KvEdit::GetThumb() {
    return static_cast<int>(SendMessageW(EM_GETTHUMB, 0, 0));
}
EDITWORDBREAKPROCW KvEdit::GetWordBreakProc() {
    return reinterpret_cast<EDITWORDBREAKPROCW>(SendMessageW(EM_GETWORDBREAKPROC, 0, 0));
}
void KvEdit::SetWordBreakProc(EDITWORDBREAKPROCW proc) {
    SendMessageW(EM_SETWORDBREAKPROC, 0, reinterpret_cast<long long>(proc));
}
int KvEdit::ShowBallonTip(EDITBALLOONTIP* tipp) {
    return static_cast<int>(SendMessageW(EM_SHOWBALLOONTIP, 0, KvXParam(tipp)));
}
int KvEdit::ShowBallonTip(const wchar_t* titel, const wchar_t* text, int symbol) {
    // 32 bytes is the 64-bit layout: a 4-byte size, two 8-byte pointers and a 4-byte icon, plus
    // padding. A 32-bit build stops here.
    static_assert(sizeof(EDITBALLOONTIP) == 32);
    EDITBALLOONTIP tipp{sizeof(tipp), titel, text, symbol};
    return ShowBallonTip(&tipp);
}
int KvEdit::HideBallonTip() {
    return static_cast<int>(SendMessageW(EM_HIDEBALLOONTIP, 0, 0));
}
