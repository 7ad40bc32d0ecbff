/*
 * Wraps the rich edit control. Create first loads the system DLLs that register its window
 * classes, picks the newer class if it can and then makes the window. Most methods send a single
 * message; the composed ones near the end build the record, measure the text, allocate a buffer
 * and copy the result into a string. Text is requested as UTF-16 or in the ANSI code page
 * according to the buffer type. The formatting helpers meet in SetzeZeichenFormat, where a mask
 * decides which attributes change.
 */
#include "gantrel/window/KvRichEdit.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/base/KvXSI.h"
#include "gantrel/window/KvSteuerelement.h"

#include <algorithm>
#include <cstdlib>

namespace {

// EM_GETLINE liest die Höchstzahl der Zeichen aus dem ersten Wort des Puffers.
constexpr int kMaxGetLine = 0xFFFF;
// Codepage der Textnachrichten für UTF-16.
constexpr unsigned int kUtf16 = 1200;

// Erst die neuere Klasse, dann die ältere.
bool WaehleKlasse(CFenster& objekt) {
    // The window classes exist only once their DLL is loaded, so this has to come before
    // AttachKlasse.
    KvRichEdit::LadeKlassen();
    return objekt.AttachKlasse(MSFTEDIT_CLASS) || objekt.AttachKlasse(RICHEDIT_CLASSW);
}

// Enters the size of the record's own type, by which the control tells the older form from the
// newer one. A null pointer is passed on unchanged.
template <class Satz> Satz* MitGroesse(Satz* satz) {
    if (satz) satz->cbSize = sizeof(Satz);
    return satz;
}

} // namespace

KvRichEdit::KvRichEdit() {
    m_bAnsicht = false;
}

// Delegates first, so m_bAnsicht is already set when the window is attached.
KvRichEdit::KvRichEdit(HWND hwnd) : KvRichEdit() {
    AttachWnd(hwnd);
}

KvRichEdit::KvRichEdit(KvRichEdit& anderes) : CFenster(anderes) {
    m_bAnsicht = false;
}

KvRichEdit::~KvRichEdit() = default;

// Loads each DLL at most once successfully and keeps the handles in gD, shared by all rich edit
// objects. A failed load is tried again at the next call, and one of the two is enough for
// success.
bool KvRichEdit::LadeKlassen() {
    // Eine gleichnamige DLL im Programm- oder Arbeitsordner soll nicht an die Stelle der des Systems treten.
    if (!gD.hMsftedit) gD.hMsftedit = KvXLoadLibraryEx(L"Msftedit.dll", LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!gD.hRiched20) gD.hRiched20 = KvXLoadLibraryEx(L"Riched20.dll", LOAD_LIBRARY_SEARCH_SYSTEM32);
    return gD.hMsftedit || gD.hRiched20;
}

int KvRichEdit::Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe,
                       HWND parent, unsigned long long id) {
    // Refuses a second window on the same object. WaehleKlasse must run before the next line,
    // which reads the class name.
    if (m_hWnd || !WaehleKlasse(*this)) return 0;
    return KvXErzeugeSteuerelement(*this, m_KlassenName.getData(), stil, exStil, x, y, breite, hoehe, parent,
                                   id);
}

int KvRichEdit::Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
                       unsigned long long id) {
    // platz holds x, y, width and height, not four edges: right and bottom are passed on as sizes.
    return Create(stil | WS_CHILD, exStil, platz.left, platz.top, platz.right, platz.bottom, parent, id);
}

// ---------------------------------------------------------------------------------------------
// Eine Nachricht je Operation

int KvRichEdit::CanPaste(unsigned int format) {
    // Format 0 asks whether any clipboard format can be pasted.
    return static_cast<int>(SendMessageW(EM_CANPASTE, format, 0));
}
int KvRichEdit::CanRedo() {
    return static_cast<int>(SendMessageW(EM_CANREDO, 0, 0));
}
int KvRichEdit::CanUndo() {
    return static_cast<int>(SendMessageW(EM_CANUNDO, 0, 0));
}
int KvRichEdit::CharfromPos(KvPoint& pt) {
    // A rich edit control takes a pointer to the point and returns a plain character index, unlike
    // a simple edit control, which packs both into words.
    return static_cast<int>(SendMessageW(EM_CHARFROMPOS, 0, KvXParam(static_cast<POINT*>(&pt))));
}
int KvRichEdit::DisplayBand(RECT* rect) {
    // Belongs to FormatRange: it outputs the part of the text that was formatted there for the
    // device.
    return static_cast<int>(SendMessageW(EM_DISPLAYBAND, 0, KvXParam(rect)));
}
void KvRichEdit::EmptyUndoBuffer() {
    SendMessageW(EM_EMPTYUNDOBUFFER, 0, 0);
}
void KvRichEdit::ExLimitText(long maximum) {
    SendMessageW(EM_EXLIMITTEXT, 0, maximum);
}
void KvRichEdit::LimitText(long maximum) {
    // Goes through the extended message, so the limit is a full 32-bit number.
    ExLimitText(maximum);
}
long KvRichEdit::FindTextW(unsigned int merkmale, FINDTEXTW* suche) {
    // Returns the position of the match or -1. Without FR_DOWN in merkmale the search runs
    // backwards.
    return static_cast<long>(SendMessageW(EM_FINDTEXTW, merkmale, KvXParam(suche)));
}
long KvRichEdit::FindTextExW(unsigned int merkmale, FINDTEXTEXW* suche) {
    return static_cast<long>(SendMessageW(EM_FINDTEXTEXW, merkmale, KvXParam(suche)));
}
long KvRichEdit::FindTextA(unsigned int merkmale, FINDTEXTA* suche) {
    return static_cast<long>(SendMessageW(EM_FINDTEXT, merkmale, KvXParam(suche)));
}
long KvRichEdit::FindTextExA(unsigned int merkmale, FINDTEXTEXA* suche) {
    return static_cast<long>(SendMessageW(EM_FINDTEXTEX, merkmale, KvXParam(suche)));
}
long KvRichEdit::FindWordBreak(unsigned int art, long position) {
    return static_cast<long>(SendMessageW(EM_FINDWORDBREAK, art, position));
}
long KvRichEdit::FormatRange(FORMATRANGE* bereich, int darstellen) {
    // With darstellen 0 the text is only measured, otherwise it is drawn. After the last page,
    // call it once with a null range so that the control frees its cached data.
    return static_cast<long>(SendMessageW(EM_FORMATRANGE, darstellen, KvXParam(bereich)));
}
int KvRichEdit::GetAutoUrlDetect() {
    return static_cast<int>(SendMessageW(EM_GETAUTOURLDETECT, 0, 0));
}
int KvRichEdit::GetCTFModeBias() {
    return static_cast<int>(SendMessageW(EM_GETCTFMODEBIAS, 0, 0));
}
int KvRichEdit::GetCTFOpenStatus() {
    return static_cast<int>(SendMessageW(EM_GETCTFOPENSTATUS, 0, 0));
}
unsigned long KvRichEdit::GetEditStyle() {
    return static_cast<unsigned long>(SendMessageW(EM_GETEDITSTYLE, 0, 0));
}
unsigned long KvRichEdit::GetEventMask() {
    return static_cast<unsigned long>(SendMessageW(EM_GETEVENTMASK, 0, 0));
}
int KvRichEdit::GetFirstVisibleLine() {
    return static_cast<int>(SendMessageW(EM_GETFIRSTVISIBLELINE, 0, 0));
}
unsigned long KvRichEdit::GetImeCompmode() {
    return static_cast<unsigned long>(SendMessageW(EM_GETIMECOMPMODE, 0, 0));
}
int KvRichEdit::GetImeModebias() {
    return static_cast<int>(SendMessageW(EM_GETIMEMODEBIAS, 0, 0));
}
unsigned long KvRichEdit::GetImePropety(unsigned int art) {
    return static_cast<unsigned long>(SendMessageW(EM_GETIMEPROPERTY, art, 0));
}
unsigned long KvRichEdit::GetLangOption() {
    return static_cast<unsigned long>(SendMessageW(EM_GETLANGOPTIONS, 0, 0));
}
int KvRichEdit::GetLineCount() {
    return static_cast<int>(SendMessageW(EM_GETLINECOUNT, 0, 0));
}
int KvRichEdit::GetLineLength(int index) {
    // index is a character position, not a line number. Use LineIndex to get from a line to its
    // first character, as GetLine does.
    return static_cast<int>(SendMessageW(EM_LINELENGTH, index, 0));
}
int KvRichEdit::GetModify() {
    return static_cast<int>(SendMessageW(EM_GETMODIFY, 0, 0));
}
unsigned long KvRichEdit::GetOptions() {
    return static_cast<unsigned long>(SendMessageW(EM_GETOPTIONS, 0, 0));
}
int KvRichEdit::GetPageRotate() {
    return static_cast<int>(SendMessageW(EM_GETPAGEROTATE, 0, 0));
}
void KvRichEdit::GetRect(KvRect& rect) {
    SendMessageW(EM_GETRECT, 0, KvXParam(static_cast<RECT*>(&rect)));
}
int KvRichEdit::GetRedoName() {
    return static_cast<int>(SendMessageW(EM_GETREDONAME, 0, 0));
}
int KvRichEdit::GetScrollPos(POINT* pt) {
    return static_cast<int>(SendMessageW(EM_GETSCROLLPOS, 0, KvXParam(pt)));
}
void KvRichEdit::GetSel(CHARRANGE& bereich) {
    SendMessageW(EM_EXGETSEL, 0, KvXParam(&bereich));
}
void KvRichEdit::GetSel(long& anfang, long& ende) {
    // Uses the form with 32-bit positions, so it also holds for long texts.
    CHARRANGE bereich{};
    GetSel(bereich);
    anfang = bereich.cpMin;
    ende = bereich.cpMax;
}
int KvRichEdit::GetTextMode() {
    return static_cast<int>(SendMessageW(EM_GETTEXTMODE, 0, 0));
}
unsigned long KvRichEdit::GetTypographyOptions() {
    return static_cast<unsigned long>(SendMessageW(EM_GETTYPOGRAPHYOPTIONS, 0, 0));
}
int KvRichEdit::GetUndoName() {
    return static_cast<int>(SendMessageW(EM_GETUNDONAME, 0, 0));
}
EDITWORDBREAKPROCEX KvRichEdit::GetWordBreakProcEx() {
    return reinterpret_cast<EDITWORDBREAKPROCEX>(SendMessageW(EM_GETWORDBREAKPROCEX, 0, 0));
}
int KvRichEdit::GetZoom(unsigned int* zaehler, unsigned int* nenner) {
    return static_cast<int>(SendMessageW(EM_GETZOOM, KvXWParam(zaehler), KvXParam(nenner)));
}
void KvRichEdit::HideSelection(int verbergen) {
    SendMessageW(EM_HIDESELECTION, verbergen, 0);
}
int KvRichEdit::IsIme() {
    return static_cast<int>(SendMessageW(EM_ISIME, 0, 0));
}
int KvRichEdit::LineIndex(int zeile) {
    // Line -1 means the line with the caret, and a line past the end gives -1.
    return static_cast<int>(SendMessageW(EM_LINEINDEX, zeile, 0));
}
long KvRichEdit::LinefromChar(long index) {
    // The reverse of LineIndex: from a character position to its line.
    return static_cast<long>(SendMessageW(EM_EXLINEFROMCHAR, 0, index));
}
int KvRichEdit::LineScroll(int zeichen, int zeilen) {
    return static_cast<int>(SendMessageW(EM_LINESCROLL, zeichen, zeilen));
}
void KvRichEdit::PasteSpecial(unsigned int format, REPASTESPECIAL* art) {
    SendMessageW(EM_PASTESPECIAL, format, KvXParam(art));
}
void KvRichEdit::PosfromChar(KvPoint& pt, int zeichen) {
    // The point goes in the first parameter and is filled in by the control, so there is no answer
    // to return.
    SendMessageW(EM_POSFROMCHAR, KvXWParam(static_cast<POINT*>(&pt)), zeichen);
}
int KvRichEdit::ReConversion() {
    return static_cast<int>(SendMessageW(EM_CONVPOSITION, 0, 0));
}
int KvRichEdit::Redo() {
    return static_cast<int>(SendMessageW(EM_REDO, 0, 0));
}
void KvRichEdit::ReplaceSel(int rueckgaengig, const wchar_t* text) {
    // A value of 0 for rueckgaengig means that the replacement cannot be undone. With an empty
    // selection the text is inserted at the caret.
    SendMessageW(EM_REPLACESEL, rueckgaengig, KvXParam(text));
}
void KvRichEdit::RequestResize() {
    SendMessageW(EM_REQUESTRESIZE, 0, 0);
}
int KvRichEdit::Scroll(int aktion) {
    return static_cast<int>(SendMessageW(EM_SCROLL, aktion, 0));
}
void KvRichEdit::ScrollCaret() {
    SendMessageW(EM_SCROLLCARET, 0, 0);
}
int KvRichEdit::SelectionType() {
    return static_cast<int>(SendMessageW(EM_SELECTIONTYPE, 0, 0));
}
int KvRichEdit::SetAutoUrlDetect(int an) {
    return static_cast<int>(SendMessageW(EM_AUTOURLDETECT, an, 0));
}
int KvRichEdit::SetBidiOption(BIDIOPTIONS* optionen) {
    // The caller sets cbSize here, unlike in GetBidiOptions, which fills it in.
    return static_cast<int>(SendMessageW(EM_SETBIDIOPTIONS, 0, KvXParam(optionen)));
}
COLORREF KvRichEdit::SetBkgndColor(COLORREF farbe, int systemfarbe) {
    // A nonzero systemfarbe selects the system's window background and farbe is ignored. Returns
    // the previous colour.
    return static_cast<COLORREF>(SendMessageW(EM_SETBKGNDCOLOR, systemfarbe, farbe));
}
int KvRichEdit::SetCharFormat(unsigned int bereich, CHARFORMATW* format) {
    // Needs cbSize and dwMask from the caller. The size also lets a CHARFORMAT2W pass through this
    // pointer, which SetzeZeichenFormat relies on.
    return static_cast<int>(SendMessageW(EM_SETCHARFORMAT, bereich, KvXParam(format)));
}
int KvRichEdit::SetCtfModebias(int modus) {
    return static_cast<int>(SendMessageW(EM_SETCTFMODEBIAS, modus, 0));
}
int KvRichEdit::SetCtfOpenStatus(int offen) {
    return static_cast<int>(SendMessageW(EM_SETCTFOPENSTATUS, offen, 0));
}
unsigned long KvRichEdit::SetEditStyle(unsigned long stil, unsigned long maske) {
    return static_cast<unsigned long>(SendMessageW(EM_SETEDITSTYLE, stil, maske));
}
unsigned long KvRichEdit::SetEventMask(unsigned long maske) {
    // The mask decides which notifications the parent receives, and it is replaced as a whole; the
    // previous mask is returned.
    return static_cast<unsigned long>(SendMessageW(EM_SETEVENTMASK, 0, maske));
}
int KvRichEdit::SetFontsize(int schritt) {
    return static_cast<int>(SendMessageW(EM_SETFONTSIZE, schritt, 0));
}
int KvRichEdit::SetImeModebias(int modus) {
    // The message expects the same value in both parameters.
    return static_cast<int>(SendMessageW(EM_SETIMEMODEBIAS, modus, modus));
}
void KvRichEdit::SetMargins(unsigned int welche, int links, int rechts) {
    // Left and right margin share one parameter as its low and high word; welche says which of
    // them apply.
    SendMessageW(EM_SETMARGINS, welche, KvXPaar(links, rechts));
}
void KvRichEdit::SetModify(int merkmal) {
    SendMessageW(EM_SETMODIFY, merkmal, 0);
}
int KvRichEdit::SetOleCallback(IRichEditOleCallback* rueckruf) {
    return static_cast<int>(SendMessageW(EM_SETOLECALLBACK, 0, KvXParam(rueckruf)));
}
unsigned long KvRichEdit::SetOptions(unsigned long vorgang, unsigned long optionen) {
    // vorgang decides whether optionen replace, add to, mask or toggle the current options.
    return static_cast<unsigned long>(SendMessageW(EM_SETOPTIONS, vorgang, optionen));
}
int KvRichEdit::SetPageRotate(int drehung) {
    return static_cast<int>(SendMessageW(EM_SETPAGEROTATE, drehung, 0));
}
void KvRichEdit::SetPalette(HPALETTE palette) {
    SendMessageW(EM_SETPALETTE, KvXWParam(palette), 0);
}
int KvRichEdit::SetParaFormat(PARAFORMAT* format) {
    // Both overloads send the same message; the cbSize set by the caller tells the control which
    // record it gets.
    return static_cast<int>(SendMessageW(EM_SETPARAFORMAT, 0, KvXParam(format)));
}
int KvRichEdit::SetParaFormat(PARAFORMAT2* format) {
    return static_cast<int>(SendMessageW(EM_SETPARAFORMAT, 0, KvXParam(format)));
}
int KvRichEdit::SetReadonly(int merkmal) {
    return static_cast<int>(SendMessageW(EM_SETREADONLY, merkmal, 0));
}
void KvRichEdit::SetRect(unsigned int art, KvRect& rect) {
    SendMessageW(EM_SETRECT, art, KvXParam(static_cast<RECT*>(&rect)));
}
void KvRichEdit::SetRectNP(unsigned int art, KvRect& rect) {
    // Differs from SetRect only in that the control is not redrawn.
    SendMessageW(EM_SETRECTNP, art, KvXParam(static_cast<RECT*>(&rect)));
}
int KvRichEdit::SetScrollPos(POINT* pt) {
    return static_cast<int>(SendMessageW(EM_SETSCROLLPOS, 0, KvXParam(pt)));
}
void KvRichEdit::SetSel(CHARRANGE& bereich) {
    SendMessageW(EM_EXSETSEL, 0, KvXParam(&bereich));
}
void KvRichEdit::SetSel(long anfang, long ende) {
    // 0 and -1 select the whole text.
    CHARRANGE bereich{anfang, ende};
    SetSel(bereich);
}
int KvRichEdit::SetTabStops(int anzahl, unsigned int* stopps) {
    return static_cast<int>(SendMessageW(EM_SETTABSTOPS, anzahl, KvXParam(stopps)));
}
int KvRichEdit::SetTargetDevice(HDC hdc, unsigned long zeilenbreite) {
    // A null hdc with line width 0 wraps the text at the window's edge.
    return static_cast<int>(SendMessageW(EM_SETTARGETDEVICE, KvXWParam(hdc), zeilenbreite));
}
int KvRichEdit::SetTextEx(SETTEXTEX* art, const wchar_t* text) {
    // The code page in art must fit the text: 1200 for this overload, an ANSI or UTF-8 page for
    // the char one.
    return static_cast<int>(SendMessageW(EM_SETTEXTEX, KvXWParam(art), KvXParam(text)));
}
int KvRichEdit::SetTextEx(SETTEXTEX* art, const char* text) {
    return static_cast<int>(SendMessageW(EM_SETTEXTEX, KvXWParam(art), KvXParam(text)));
}
int KvRichEdit::SetTextmode(int modus) {
    // The control accepts a change of mode only while it contains no text.
    return static_cast<int>(SendMessageW(EM_SETTEXTMODE, modus, 0));
}
int KvRichEdit::SetTypographyOptions(unsigned long optionen, unsigned long maske) {
    return static_cast<int>(SendMessageW(EM_SETTYPOGRAPHYOPTIONS, optionen, maske));
}
int KvRichEdit::SetUndoLimit(int anzahl) {
    // Returns the limit really in force, which may be lower than the one asked for.
    return static_cast<int>(SendMessageW(EM_SETUNDOLIMIT, anzahl, 0));
}
void KvRichEdit::SetWordBreakProcEx(EDITWORDBREAKPROCEX proc) {
    SendMessageW(EM_SETWORDBREAKPROCEX, 0, reinterpret_cast<long long>(proc));
}
int KvRichEdit::SetZoom(unsigned int zaehler, unsigned int nenner) {
    // The ratio must lie between 1/64 and 64; 0 and 0 switch zooming off.
    return static_cast<int>(SendMessageW(EM_SETZOOM, zaehler, nenner));
}
void KvRichEdit::ShowScrollbar(unsigned int balken, int zeigen) {
    SendMessageW(EM_SHOWSCROLLBAR, balken, zeigen);
}
void KvRichEdit::StopGroupTyping() {
    SendMessageW(EM_STOPGROUPTYPING, 0, 0);
}
long KvRichEdit::StreamIn(unsigned int format, EDITSTREAM* strom) {
    // The control calls the callback in strom repeatedly until it delivers no more data, and any
    // error is left in the record's dwError.
    return static_cast<long>(SendMessageW(EM_STREAMIN, format, KvXParam(strom)));
}
long KvRichEdit::StreamOut(unsigned int format, EDITSTREAM* strom) {
    return static_cast<long>(SendMessageW(EM_STREAMOUT, format, KvXParam(strom)));
}
int KvRichEdit::Undo() {
    return static_cast<int>(SendMessageW(EM_UNDO, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// Nachrichten mit Satzgröße

unsigned long KvRichEdit::GetCharFormat(CHARFORMAT2W* format, unsigned int bereich) {
    // Fills in cbSize itself, so the caller need not prepare the record. The returned mask names
    // the attributes that are uniform over the selection.
    return static_cast<unsigned long>(SendMessageW(EM_GETCHARFORMAT, bereich, KvXParam(MitGroesse(format))));
}
unsigned long KvRichEdit::GetCharFormat(CHARFORMATW* format, unsigned int bereich) {
    return static_cast<unsigned long>(SendMessageW(EM_GETCHARFORMAT, bereich, KvXParam(MitGroesse(format))));
}
unsigned long KvRichEdit::GetParaFormat(PARAFORMAT2* format, int /*unbenutzt*/) {
    // The record type chosen by the caller fixes the size and with it how many paragraph
    // attributes come back.
    return static_cast<unsigned long>(SendMessageW(EM_GETPARAFORMAT, 0, KvXParam(MitGroesse(format))));
}
unsigned long KvRichEdit::GetParaFormat(PARAFORMAT* format, int /*unbenutzt*/) {
    return static_cast<unsigned long>(SendMessageW(EM_GETPARAFORMAT, 0, KvXParam(MitGroesse(format))));
}
void KvRichEdit::GetBidiOptions(BIDIOPTIONS* optionen) {
    SendMessageW(EM_GETBIDIOPTIONS, 0, KvXParam(MitGroesse(optionen)));
}
void KvRichEdit::GetHyphenateInfo(HYPHENATEINFO* info) {
    SendMessageW(EM_GETHYPHENATEINFO, KvXWParam(MitGroesse(info)), 0);
}
void KvRichEdit::SetHypenateInfo(HYPHENATEINFO* info) {
    // Sets the size and forwards; SetHyphernateInfo sends the record exactly as it gets it, so its
    // caller has to set cbSize.
    SetHyphernateInfo(MitGroesse(info));
}
void KvRichEdit::SetHyphernateInfo(HYPHENATEINFO* info) {
    SendMessageW(EM_SETHYPHENATEINFO, KvXWParam(info), 0);
}

// ---------------------------------------------------------------------------------------------
// Zusammengesetzt

IRichEditOle* KvRichEdit::GetOleInterface() {
    // Stays null if the control gives no interface. Otherwise the pointer carries a reference that
    // the caller must release.
    IRichEditOle* ole = nullptr;
    SendMessageW(EM_GETOLEINTERFACE, 0, KvXParam(&ole));
    return ole;
}

long KvRichEdit::FindTextW(unsigned int merkmale, long anfang, long ende, const wchar_t* text) {
    // Packs range and text into the record for the overload above; an end of -1 searches to the
    // end of the text.
    FINDTEXTW suche{{anfang, ende}, text};
    return FindTextW(merkmale, &suche);
}

long KvRichEdit::FindTextA(unsigned int merkmale, long anfang, long ende, const char* text) {
    FINDTEXTA suche{{anfang, ende}, text};
    return FindTextA(merkmale, &suche);
}

long KvRichEdit::FindTextExW(unsigned int merkmale, long anfang, long ende, const wchar_t* text,
                             long& fundAnfang, long& fundEnde) {
    // The found range starts at -1, -1, so the caller does not read chance values if the control
    // leaves it untouched.
    FINDTEXTEXW suche{{anfang, ende}, text, {-1, -1}};
    const long ergebnis = FindTextExW(merkmale, &suche);
    fundAnfang = suche.chrgText.cpMin;
    fundEnde = suche.chrgText.cpMax;
    return ergebnis;
}

long KvRichEdit::FindTextExA(unsigned int merkmale, long anfang, long ende, const char* text,
                             long& fundAnfang, long& fundEnde) {
    // Same course as FindTextExW with the ANSI record.
    FINDTEXTEXA suche{{anfang, ende}, text, {-1, -1}};
    const long ergebnis = FindTextExA(merkmale, &suche);
    fundAnfang = suche.chrgText.cpMin;
    fundEnde = suche.chrgText.cpMax;
    return ergebnis;
}

int KvRichEdit::GetImeComptext(long groesse, wchar_t* puffer, unsigned long merkmale) {
    // groesse is the size of the buffer in bytes, not in characters.
    IMECOMPTEXT art{groesse, merkmale};
    return static_cast<int>(SendMessageW(EM_GETIMECOMPTEXT, KvXWParam(&art), KvXParam(puffer)));
}

long KvRichEdit::GetTextLengthEx(unsigned long merkmale, unsigned int codepage) {
    // Invalid combinations of flags produce an error code that is negative as a long, so the
    // callers' tests for <= 0 and the range test in GetTextRange catch it.
    GETTEXTLENGTHEX art{merkmale, codepage};
    return static_cast<long>(SendMessageW(EM_GETTEXTLENGTHEX, KvXWParam(&art), 0));
}

int KvRichEdit::SetTextEx(const wchar_t* text, unsigned long merkmale, unsigned int codepage) {
    SETTEXTEX art{merkmale, codepage};
    return SetTextEx(&art, text);
}

int KvRichEdit::SetTextEx(const char* text, unsigned long merkmale, unsigned int codepage) {
    SETTEXTEX art{merkmale, codepage};
    return SetTextEx(&art, text);
}

KvStringW KvRichEdit::GetLine(int zeile) {
    // Negative numbers are stopped here because LineIndex would read -1 as the current line.
    if (zeile < 0) return KvStringW();
    const int anfang = LineIndex(zeile);
    const int laenge = GetLineLength(anfang);
    // laenge means something only if anfang is valid, so both are tested before either is used. An
    // empty line gives an empty string.
    if (anfang < 0 || laenge <= 0) return KvStringW();
    // Mehr, als EM_GETLINE liefern kann: über den Textbereich.
    if (laenge > kMaxGetLine) return GetTextRange(anfang, anfang + laenge);
    // One more than the line, since EM_GETLINE writes no terminating zero.
    auto puffer = KvXPuffer<wchar_t>(static_cast<size_t>(laenge) + 1);
    if (!puffer) return KvStringW();
    // The control reads its limit from the first word of the buffer and then overwrites it with
    // text. For a line of 12 characters the buffer has 13 places, the first holds 12, and after
    // copying the zero goes to index 12.
    puffer[0] = static_cast<wchar_t>(laenge);
    const long long kopiert = SendMessageW(EM_GETLINE, zeile, KvXParam(puffer.get()));
    // An answer outside the buffer's range is dropped, because it serves as an index on the next
    // line.
    if (kopiert < 0 || kopiert > laenge) return KvStringW();
    puffer[kopiert] = 0;
    return KvStringW(puffer.get());
}

int KvRichEdit::GetLine(int zeile, wchar_t* puffer, int anzahl) {
    if (zeile < 0 || !puffer || anzahl <= 0) return 0;
    const int anfang = LineIndex(zeile);
    // An empty line and one past the end both give 0, and the buffer is then left untouched.
    if (anfang < 0 || GetLineLength(anfang) <= 0) return 0;
    // The limit has to fit into one 16-bit word; a larger number would be cut off on the next
    // line.
    const int hoechstens = std::min(anzahl, kMaxGetLine);
    puffer[0] = static_cast<wchar_t>(hoechstens);
    const long long kopiert = SendMessageW(EM_GETLINE, zeile, KvXParam(puffer));
    if (kopiert < 0 || kopiert > hoechstens) return 0;
    puffer[kopiert] = 0;
    return static_cast<int>(kopiert);
}

int KvRichEdit::GetSelText(KvStringW& text) {
    long anfang = 0, ende = 0;
    GetSel(anfang, ende);
    // Without a selection the caller's string keeps its old content; the same holds for the other
    // exits with 0.
    if (ende - anfang <= 0) return 0;
    auto puffer = KvXPuffer<wchar_t>(static_cast<size_t>(ende - anfang) + 1);
    if (!puffer) return 0;
    // The message has no parameter for the buffer's size, so the buffer must be measured from the
    // selection beforehand. The control adds the terminating zero, for which the + 1 makes room.
    const int kopiert = static_cast<int>(SendMessageW(EM_GETSELTEXT, 0, KvXParam(puffer.get())));
    if (kopiert <= 0) return 0;
    text = puffer.get();
    return kopiert;
}

int KvRichEdit::GetSelText(KvStringA& text) {
    KvStringW breit;
    // Fetches the UTF-16 text and converts it on assignment. The returned count is that of the
    // UTF-16 characters, not of the bytes in text.
    const int kopiert = GetSelText(breit);
    if (kopiert) text = breit.getData();
    return kopiert;
}

namespace {

// Länge des ganzen Texts (GT_DEFAULT) oder der Auswahl (GT_SELECTION); 0 für andere Merkmale.
long TextLaenge(KvRichEdit& edit, unsigned long merkmale, unsigned int codepage) {
    if (merkmale == GT_DEFAULT) return edit.GetTextLengthEx(GTL_DEFAULT, codepage);
    // HoleText treats this 0 as nothing to fetch, so a combination such as GT_DEFAULT with further
    // flags returns no text.
    if (merkmale != GT_SELECTION) return 0;
    long anfang = 0, ende = 0;
    edit.GetSel(anfang, ende);
    return ende - anfang;
}

// Common core of the two string versions of GetTextEx: measure, allocate, fetch, assign. On every
// exit with 0 the caller's string is unchanged.
template <class Zeichen, class String>
unsigned long HoleText(KvRichEdit& edit, unsigned long merkmale, unsigned int codepage, String& text) {
    const long laenge = TextLaenge(edit, merkmale, codepage);
    if (laenge <= 0) return 0;
    const size_t zeichen = static_cast<size_t>(laenge) + 1;
    auto puffer = KvXPuffer<Zeichen>(zeichen);
    if (!puffer) return 0;
    // cb counts bytes and includes the terminating zero. Ten characters of wchar_t need 11 places
    // and so 22 bytes; as char the same text gets 11.
    GETTEXTEX art{static_cast<DWORD>(zeichen * sizeof(Zeichen)), merkmale, codepage, nullptr, nullptr};
    // The type of the buffer selects the overload, which sets the matching code page once more.
    const unsigned long kopiert = edit.GetTextEx(&art, puffer.get());
    if (!kopiert) return 0;
    text = puffer.get();
    return kopiert;
}

} // namespace

unsigned long KvRichEdit::GetTextEx(unsigned long merkmale, KvStringW& text) {
    return HoleText<wchar_t>(*this, merkmale, kUtf16, text);
}

unsigned long KvRichEdit::GetTextEx(unsigned long merkmale, KvStringA& text) {
    // CP_ACP is the system's ANSI code page; characters it cannot express come back as a
    // replacement character.
    return HoleText<char>(*this, merkmale, CP_ACP, text);
}

unsigned long KvRichEdit::GetTextEx(GETTEXTEX* art, wchar_t* puffer) {
    if (!art || !puffer || art->cb == 0) return 0;
    // Overwrites the caller's code page, so that the control always writes characters of the
    // buffer's width. art is therefore changed after the call.
    art->codepage = kUtf16;
    return static_cast<unsigned long>(SendMessageW(EM_GETTEXTEX, KvXWParam(art), KvXParam(puffer)));
}

unsigned long KvRichEdit::GetTextEx(GETTEXTEX* art, char* puffer) {
    if (!art || !puffer || art->cb == 0) return 0;
    // The char counterpart: whatever code page art held, the ANSI page is used.
    art->codepage = CP_ACP;
    return static_cast<unsigned long>(SendMessageW(EM_GETTEXTEX, KvXWParam(art), KvXParam(puffer)));
}

// Ein Bereich vor dem Textanfang gibt nichts, einer über das Textende hinaus endet dort.
KvStringW KvRichEdit::GetTextRange(long anfang, long ende) {
    KvStringW text;
    // 0 and -1 stand for the whole text and take the path through GT_DEFAULT.
    if (anfang == 0 && ende == -1) {
        GetTextEx(GT_DEFAULT, text);
        return text;
    }
    // Der Puffer richtet sich nach dem Text, nicht allein nach dem Wunsch des Aufrufers.
    const long laenge = GetTextLengthEx(GTL_DEFAULT, kUtf16);
    // With a text of 10 characters, a request from 4 to 50 becomes 4 to 10, so 6 characters are
    // fetched into a buffer of 7.
    if (ende > laenge) ende = laenge;
    // Tested after the cut, so a start beyond the end of the text and a failed length query both
    // end here with an empty string.
    if (anfang < 0 || ende - anfang <= 0) return text;
    auto puffer = KvXPuffer<wchar_t>(static_cast<size_t>(ende - anfang) + 1);
    if (!puffer) return text;
    TEXTRANGEW bereich{{anfang, ende}, puffer.get()};
    // This message knows no buffer size either; it copies the range and a terminating zero, which
    // is why the end was limited first.
    SendMessageW(EM_GETTEXTRANGE, 0, KvXParam(&bereich));
    text = puffer.get();
    return text;
}

// ---------------------------------------------------------------------------------------------
// Zeichenformate

int KvRichEdit::SetzeZeichenFormat(CHARFORMAT2W& format, unsigned int bereich) {
    // The size marks the record as the larger CHARFORMAT2W, although the pointer type below names
    // the smaller one. Without it the control would not accept fields such as crBackColor.
    format.cbSize = sizeof(format);
    return SetCharFormat(bereich, reinterpret_cast<CHARFORMATW*>(&format));
}

int KvRichEdit::SetzeEffekt(unsigned long maske, unsigned long effekt, int an, unsigned int bereich) {
    CHARFORMAT2W format{};
    // The mask says which attributes are touched and dwEffects which of them are on. SetKursiv(0)
    // sends CFM_ITALIC with effect 0, which clears italics and leaves bold as it is.
    format.dwMask = maske;
    format.dwEffects = an ? effekt : 0;
    return SetzeZeichenFormat(format, bereich);
}

int KvRichEdit::SetFettSchrift(int an, unsigned int bereich) {
    return SetzeEffekt(CFM_BOLD, CFE_BOLD, an, bereich);
}
int KvRichEdit::SetKursiv(int an, unsigned int bereich) {
    return SetzeEffekt(CFM_ITALIC, CFE_ITALIC, an, bereich);
}
int KvRichEdit::SetUnterstrichen(int an, unsigned int bereich) {
    return SetzeEffekt(CFM_UNDERLINE, CFE_UNDERLINE, an, bereich);
}
int KvRichEdit::SetDurchgestrichen(int an, unsigned int bereich) {
    return SetzeEffekt(CFM_STRIKEOUT, CFE_STRIKEOUT, an, bereich);
}
int KvRichEdit::SetOutline(int an, unsigned int bereich) {
    return SetzeEffekt(CFM_OUTLINE, CFE_OUTLINE, an, bereich);
}
int KvRichEdit::SetHochgestellt(int an, unsigned int bereich) {
    return SetzeEffekt(CFM_SUPERSCRIPT, CFE_SUPERSCRIPT, an, bereich);
}
int KvRichEdit::SetTiefgestellt(int an, unsigned int bereich) {
    // CFM_SUPERSCRIPT covers the bits for both superscript and subscript, so switching one on
    // removes the other, and switching either off returns the text to the base line.
    return SetzeEffekt(CFM_SUPERSCRIPT, CFE_SUBSCRIPT, an, bereich);
}

int KvRichEdit::SetTextColor(COLORREF farbe, unsigned int bereich) {
    CHARFORMAT2W format{};
    // dwEffects stays 0, so CFE_AUTOCOLOR is off and the given colour replaces the automatic one.
    format.dwMask = CFM_COLOR;
    format.crTextColor = farbe;
    return SetzeZeichenFormat(format, bereich);
}

int KvRichEdit::SetTextBgColor(COLORREF farbe, unsigned int bereich) {
    CHARFORMAT2W format{};
    // As with the text colour, the zero in dwEffects switches the automatic background off.
    format.dwMask = CFM_BACKCOLOR;
    format.crBackColor = farbe;
    return SetzeZeichenFormat(format, bereich);
}

int KvRichEdit::SetFontHoehe(int wert, unsigned int bereich) {
    CHARFORMAT2W format{};
    format.dwMask = CFM_SIZE;
    format.yHeight = -20 * wert;
    return SetzeZeichenFormat(format, bereich);
}

int KvRichEdit::SetFaceName(const wchar_t* name, unsigned int bereich) {
    CHARFORMAT2W format{};
    // Only the face is in the mask; size, weight and colour of the text remain.
    format.dwMask = CFM_FACE;
    KvXSetFaceName(format.szFaceName, name);
    return SetzeZeichenFormat(format, bereich);
}

// Die Höhe in Pixeln bei 96 dpi wird zu Twips. Eine negative Höhe (Zeichenhöhe, wie sie Schriften
// meist tragen) zählt mit ihrem Betrag; sonst entstünde eine negative Schriftgröße.
int KvRichEdit::SetFont(LOGFONTW* schrift, unsigned int bereich) {
    if (!schrift) return 0;
    CHARFORMAT2W format{};
    // Every attribute named here is overwritten, also those that schrift leaves off: a font
    // without underline removes existing underlining. Colours are not in the mask and stay.
    format.dwMask =
        CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_WEIGHT | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    // Integer arithmetic, so the size drops to whole points before it becomes twips. A height of
    // -16 gives 16 * 72 / 96 = 12 points or 240 twips; -13 gives 9 points or 180 twips.
    format.yHeight = std::labs(schrift->lfHeight) * 72 / 96 * 20;
    format.dwEffects = (schrift->lfItalic ? CFE_ITALIC : 0) | (schrift->lfUnderline ? CFE_UNDERLINE : 0) |
                       (schrift->lfStrikeOut ? CFE_STRIKEOUT : 0);
    // Boldness travels as a weight through CFM_WEIGHT, which is why no bold effect is set above.
    format.wWeight = static_cast<WORD>(schrift->lfWeight);
    format.bCharSet = schrift->lfCharSet;
    format.bPitchAndFamily = schrift->lfPitchAndFamily;
    KvXSetFaceName(format.szFaceName, schrift->lfFaceName);
    return SetzeZeichenFormat(format, bereich);
}
