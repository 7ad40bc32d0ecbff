// KvRichEdit: Hülle des Rich-Edit-Steuerelements (die neuere Klasse, wenn das System sie kennt), mit
// einer Operation je Edit- oder Rich-Edit-Nachricht, Operationen, die Texte als String liefern, und
// Zeichenformaten mit deutschen Namen. Das Programm zeigt damit die Texte der Aktualisierungs- und
// Neuigkeitsprüfung: Verweise erkennen, Text setzen, suchen, Bereiche lesen, formatieren.
#pragma once

#include "gantrel/base/KvStringA.h"
#include "gantrel/window/CFenster.h"

#include <richedit.h>
#include <richole.h>

// Gives C++ callers typed access to a Rich Edit window. The class declares no data of its own, so
// text, selection, formats and undo history live in the control, and calls affect each other only
// through that state: SetSel decides what ReplaceSel and selection-wide formatting act on. A
// control must exist first, through Create, a dialog template or an existing handle. Positions are
// zero-based character indexes, and a range excludes its end.
class GANTREL_API KvRichEdit : public CFenster {
public:
    KvRichEdit();
    explicit KvRichEdit(HWND hwnd);
    // The non-const reference means that neither a const object nor a temporary can be copied
    // through this constructor.
    KvRichEdit(KvRichEdit& anderes);
    ~KvRichEdit() override;

    // Lädt die Rich-Edit-DLLs beim ersten Bedarf (nur aus dem Systemordner) und meldet, ob eine Klasse da ist.
    // Eine Dialogvorlage mit einer Rich-Edit-Klasse braucht das, bevor sie angelegt wird; der Start nicht.
    static bool LadeKlassen();

    // "RICHEDIT50W", sonst "RichEdit20W"; 0 ohne eine der beiden Klassen. Die Form mit Zahlen nimmt
    // den Stil, wie er ist, die mit dem Rechteck setzt WS_CHILD dazu.
    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
               unsigned long long id);

    // ---- eine Nachricht je Operation ----
    int CanPaste(unsigned int format = 0);
    int CanRedo();
    int CanUndo();
    int CharfromPos(KvPoint& pt);
    int DisplayBand(RECT* rect);
    void EmptyUndoBuffer();
    void ExLimitText(long maximum);
    void LimitText(long maximum);
    // The range sits in suche->chrg, and -1 means no match. Without FR_DOWN the search runs
    // backwards, so cpMin must then be the higher position.
    long FindTextW(unsigned int merkmale, FINDTEXTW* suche);
    long FindTextExW(unsigned int merkmale, FINDTEXTEXW* suche);
    long FindTextA(unsigned int merkmale, FINDTEXTA* suche);
    long FindTextExA(unsigned int merkmale, FINDTEXTEXA* suche);
    long FindWordBreak(unsigned int art, long position);
    // The result is the index of the last fitting character plus one, ready to be the next page's
    // cpMin. A null bereich frees the measurements the control caches, which is needed after the
    // last page.
    long FormatRange(FORMATRANGE* bereich, int darstellen);
    int GetAutoUrlDetect();
    int GetCTFModeBias();
    int GetCTFOpenStatus();
    unsigned long GetEditStyle();
    unsigned long GetEventMask();
    int GetFirstVisibleLine();
    unsigned long GetImeCompmode();
    int GetImeModebias();
    unsigned long GetImePropety(unsigned int art);
    unsigned long GetLangOption();
    int GetLineCount();
    // Takes a character index, not a line number; pass the result of LineIndex to measure a given
    // line.
    int GetLineLength(int index);
    int GetModify();
    unsigned long GetOptions();
    int GetPageRotate();
    void GetRect(KvRect& rect);
    int GetRedoName();
    int GetScrollPos(POINT* pt);
    void GetSel(CHARRANGE& bereich);
    void GetSel(long& anfang, long& ende);
    int GetTextMode();
    unsigned long GetTypographyOptions();
    int GetUndoName();
    EDITWORDBREAKPROCEX GetWordBreakProcEx();
    int GetZoom(unsigned int* zaehler, unsigned int* nenner);
    void HideSelection(int verbergen);
    int IsIme();
    // Passing -1 asks for the line holding the caret.
    int LineIndex(int zeile);
    long LinefromChar(long index);
    int LineScroll(int zeichen, int zeilen);
    void PasteSpecial(unsigned int format, REPASTESPECIAL* art);
    void PosfromChar(KvPoint& pt, int zeichen);
    int ReConversion();
    int Redo();
    void ReplaceSel(int rueckgaengig, const wchar_t* text);
    void RequestResize();
    int Scroll(int aktion);
    void ScrollCaret();
    int SelectionType();
    // EM_AUTOURLDETECT reports success as zero. Clicks on detected links reach the parent as
    // EN_LINK only if the event mask contains ENM_LINK.
    int SetAutoUrlDetect(int an);
    int SetBidiOption(BIDIOPTIONS* optionen);
    COLORREF SetBkgndColor(COLORREF farbe, int systemfarbe);
    // Attributes change only where their bit is set in dwMask; the control tells structure
    // versions apart by cbSize.
    int SetCharFormat(unsigned int bereich, CHARFORMATW* format);
    int SetCtfModebias(int modus);
    int SetCtfOpenStatus(int offen);
    // Only bits present in maske change, so stil 0 with one bit in maske clears that bit and keeps
    // the rest.
    unsigned long SetEditStyle(unsigned long stil, unsigned long maske);
    // Replaces the whole mask, so adding one event means combining it with GetEventMask first. The
    // previous mask comes back for restoring.
    unsigned long SetEventMask(unsigned long maske);
    int SetFontsize(int schritt);
    int SetImeModebias(int modus);
    void SetMargins(unsigned int welche, int links, int rechts);
    void SetModify(int merkmal);
    int SetOleCallback(IRichEditOleCallback* rueckruf);
    unsigned long SetOptions(unsigned long vorgang, unsigned long optionen);
    int SetPageRotate(int drehung);
    void SetPalette(HPALETTE palette);
    int SetParaFormat(PARAFORMAT* format);
    int SetParaFormat(PARAFORMAT2* format);
    int SetReadonly(int merkmal);
    void SetRect(unsigned int art, KvRect& rect);
    void SetRectNP(unsigned int art, KvRect& rect);
    int SetScrollPos(POINT* pt);
    void SetSel(CHARRANGE& bereich);
    // 0 and -1 select the whole text.
    void SetSel(long anfang, long ende);
    int SetTabStops(int anzahl, unsigned int* stopps);
    int SetTargetDevice(HDC hdc, unsigned long zeilenbreite);
    int SetTextEx(SETTEXTEX* art, const wchar_t* text);
    int SetTextEx(SETTEXTEX* art, const char* text);
    // The control refuses a mode change while it holds text, so this belongs before the first text
    // is set.
    int SetTextmode(int modus);
    int SetTypographyOptions(unsigned long optionen, unsigned long maske);
    int SetUndoLimit(int anzahl);
    void SetWordBreakProcEx(EDITWORDBREAKPROCEX proc);
    // 0 and 0 switch zooming off; 3 and 2 show the text at 150 percent.
    int SetZoom(unsigned int zaehler, unsigned int nenner);
    void ShowScrollbar(unsigned int balken, int zeigen);
    void StopGroupTyping();
    long StreamIn(unsigned int format, EDITSTREAM* strom);
    long StreamOut(unsigned int format, EDITSTREAM* strom);
    int Undo();

    // ---- Nachrichten mit Satzgröße ----
    unsigned long GetCharFormat(CHARFORMAT2W* format, unsigned int bereich);
    // For a selection, dwMask comes back with bits only for attributes that are uniform across it;
    // mixed bold and plain text leaves CFM_BOLD unset.
    unsigned long GetCharFormat(CHARFORMATW* format, unsigned int bereich);
    unsigned long GetParaFormat(PARAFORMAT2* format, int unbenutzt = 0);
    unsigned long GetParaFormat(PARAFORMAT* format, int unbenutzt = 0);
    void GetBidiOptions(BIDIOPTIONS* optionen);
    void GetHyphenateInfo(HYPHENATEINFO* info);
    void SetHypenateInfo(HYPHENATEINFO* info);
    void SetHyphernateInfo(HYPHENATEINFO* info);

    // ---- zusammengesetzt ----
    IRichEditOle* GetOleInterface();
    long FindTextW(unsigned int merkmale, long anfang, long ende, const wchar_t* text);
    long FindTextA(unsigned int merkmale, long anfang, long ende, const char* text);
    // Searching "xxabc" for "abc" with FR_DOWN from 0 to -1 matches at 2, with the range 2 to 5.
    // Test the result for -1 before using the two positions.
    long FindTextExW(unsigned int merkmale, long anfang, long ende, const wchar_t* text, long& fundAnfang,
                     long& fundEnde);
    long FindTextExA(unsigned int merkmale, long anfang, long ende, const char* text, long& fundAnfang,
                     long& fundEnde);
    int GetImeComptext(long groesse, wchar_t* puffer, unsigned long merkmale);
    // Line breaks are stored as a single CR, so two letters on separate lines count 3 characters,
    // but 4 with GTL_USECRLF.
    long GetTextLengthEx(unsigned long merkmale, unsigned int codepage);
    int SetTextEx(const wchar_t* text, unsigned long merkmale, unsigned int codepage);
    int SetTextEx(const char* text, unsigned long merkmale, unsigned int codepage);
    KvStringW GetLine(int zeile);
    // EM_GETLINE reads the capacity from the buffer's first 16 bits and appends no terminator, so
    // the returned count marks the end of the text.
    int GetLine(int zeile, wchar_t* puffer, int anzahl);
    int GetSelText(KvStringW& text);
    int GetSelText(KvStringA& text);
    unsigned long GetTextEx(unsigned long merkmale, KvStringW& text);
    unsigned long GetTextEx(unsigned long merkmale, KvStringA& text);
    // The cb field counts bytes, not characters: a buffer of 20 wchar_t needs 40.
    unsigned long GetTextEx(GETTEXTEX* art, wchar_t* puffer);
    unsigned long GetTextEx(GETTEXTEX* art, char* puffer);
    // (0, -1): der ganze Text.
    KvStringW GetTextRange(long anfang, long ende);

    // ---- Zeichenformate; `bereich` sind die SCF_-Merkmale ----
    int SetFettSchrift(int an, unsigned int bereich);
    int SetKursiv(int an, unsigned int bereich);
    int SetUnterstrichen(int an, unsigned int bereich);
    int SetDurchgestrichen(int an, unsigned int bereich);
    int SetOutline(int an, unsigned int bereich);
    int SetHochgestellt(int an, unsigned int bereich);
    // Subscript and superscript share one mask in CHARFORMAT2, so a character cannot have both.
    int SetTiefgestellt(int an, unsigned int bereich);
    int SetTextColor(COLORREF farbe, unsigned int bereich);
    int SetTextBgColor(COLORREF farbe, unsigned int bereich);
    // Höhe wie lfHeight: -12 sind 12 Punkte.
    int SetFontHoehe(int wert, unsigned int bereich);
    // szFaceName holds 32 characters including the terminator.
    int SetFaceName(const wchar_t* name, unsigned int bereich);
    int SetFont(LOGFONTW* schrift, unsigned int bereich);

private:
    int SetzeZeichenFormat(CHARFORMAT2W& format, unsigned int bereich);
    // The mask says which effect is addressed, the effect bits say its new state: CFM_BOLD with
    // CFE_BOLD turns bold on, CFM_BOLD with 0 turns it off, and without CFM_BOLD it stays as it
    // was.
    int SetzeEffekt(unsigned long maske, unsigned long effekt, int an, unsigned int bereich);
};
