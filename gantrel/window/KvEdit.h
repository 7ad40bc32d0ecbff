// KvEdit: Hülle des Eingabefelds. Das Programm liest den eingegebenen Text mit GetLine (Zeile 0
// eines einzeiligen Felds), begrenzt die Eingabe mit LimitText und wählt mit SetSel aus.
#pragma once

#include "gantrel/window/CFenster.h"

class GANTREL_API KvEdit : public CFenster {
public:
    KvEdit();
    explicit KvEdit(HWND hwnd);
    KvEdit(KvEdit& anderes);
    ~KvEdit() override;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
               unsigned long long id);

    // Text einer Zeile: ganz, höchstens `maximum` Zeichen, oder in einen Puffer des Aufrufers, der
    // die ganze Zeile bzw. `maximum` Zeichen fasst (der Puffer wird nicht abgeschlossen).
    KvStringW GetLine(int zeile);
    KvStringW GetLine(int zeile, int maximum);
    int GetLine(int zeile, wchar_t* puffer);
    int GetLine(int zeile, wchar_t* puffer, int maximum);
    int GetCueBanner(KvStringW& text);
    int GetCueBanner(wchar_t* puffer, int groesse);
    int SetCueBanner(const wchar_t* text, int auchMitFokus);

    int CanUndo();
    int Undo();
    void EmptyUndoBuffer();
    int CharFromPos(int x, int y);
    int CharFromPos(POINT pt);
    KvPoint PosFromChar(int index);
    int FmtLines(int merkmal);
    int GetCaretIndex();
    int SetCaretIndex(int index);
    HLOCAL GetEditHandle();
    void SetHandle(HLOCAL speicher);
    int GetFirstVisibleLine();
    int GetLineCount();
    int LineLength(int index);
    int LineFromChar(int index);
    int LineIndex(int zeile);
    int LineScroll(int zeichen, int zeilen);
    int Scroll(int aktion);
    void ScrollCaret();
    int GetImeStatus(int art);
    int SetImeStatus(int daten, int art);
    int GetLimitText();
    void LimitText(int maximum);
    void SetLimitText(int maximum);
    int GetMargins();
    void SetMargins(unsigned int welche, int breiten);
    int GetModify();
    void SetModify(int merkmal);
    wchar_t GetPasswordChar();
    void SetPasswordChar(wchar_t zeichen);
    int SetReadOnly(int merkmal);
    void GetRect(KvRect& rect);
    void SetRect(RECT* rect);
    void SetRectNP(RECT* rect);
    int GetSel(int& anfang, int& ende);
    void SetSel(int anfang, int ende);
    void ReplaceSel(const wchar_t* text, int rueckgaengig);
    int SetTabStops(int anzahl, const int* stopps);
    int GetThumb();
    EDITWORDBREAKPROCW GetWordBreakProc();
    void SetWordBreakProc(EDITWORDBREAKPROCW proc);
    int ShowBallonTip(EDITBALLOONTIP* tipp);
    int ShowBallonTip(const wchar_t* titel, const wchar_t* text, int symbol);
    int HideBallonTip();

private:
    KvStringW LangeZeile(int anfang, int laenge);
};
