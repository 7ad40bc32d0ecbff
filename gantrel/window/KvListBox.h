// KvListBox: Hülle des Listenfelds, auch als Zugliste (Drag List). Das Programm füllt damit die
// Spiel- und Teilnehmerlisten seiner Dialoge und wählt Spiele mehrfach aus.
#pragma once

#include "gantrel/window/CFenster.h"

class GANTREL_API KvListBox : public CFenster {
public:
    KvListBox();
    KvListBox(KvListBox& anderes);
    KvListBox& operator=(KvListBox& anderes);
    KvListBox& operator=(HWND hwnd);
    ~KvListBox() override;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, const KvRect& platz, HWND parent,
               unsigned long long id);

    // Texte: leer bzw. -1, wenn es den Eintrag nicht gibt; der übergebene String bleibt dann, wie er ist.
    KvStringW GetText(int index);
    int GetText(int index, KvStringW& text);
    int GetText(int index, wchar_t* puffer);

    // Zugliste: LBItemFromPt und DrawInsert wirken erst, wenn MakeDragList gelungen ist.
    int MakeDragList();
    int IsDragList() const { return m_nDragList; }
    int LBItemFromPt(POINT pt, int rollen);
    void DrawInsert(HWND parent, int eintrag);

    int GetListBoxInfo();
    KvRect GetItemRect(int index);
    int ItemFromPoint(int art, KvPoint pt);

    int AddString(const wchar_t* text);
    int InsertString(int index, const wchar_t* text);
    int AddFile(const wchar_t* name);
    int DeleteString(int index);
    void ResetContent();
    int Dir(unsigned int attribute, const wchar_t* muster);
    int FindString(int anfang, const wchar_t* text);
    int FindStringExact(int anfang, const wchar_t* text);
    int SelectString(int anfang, const wchar_t* text);
    int GetCount();
    int SetCount(int anzahl);
    int GetCurSel();
    int SetCurSel(int index);
    int GetSel(int index);
    int SetSel(int auswaehlen, int index);
    int GetSelCount();
    int GetSelItems(int maximum, int* indizes);
    int SelItemRange(int auswaehlen, int erster, int letzter);
    int SelItemRangeEx(int erster, int letzter);
    int GetAnchorIndex();
    int GetCaretIndex();
    int SetCaretIndex(int index, int rollen);
    int GetTopIndex();
    int SetTopindex(int index);
    long long GetItemData(int index);
    int SetItemData(int index, long long wert);
    int GetItemHeight(int index);
    int SetItemHeight(int index, int hoehe);
    int GetTextLen(int index);
    int GetHorizontalExtent();
    void SetHorizontalExtent(int breite);
    void SetColumnWidth(int breite);
    int SetTabsStops(int anzahl, const int* stopps);
    unsigned long GetLocale();
    unsigned long SetLocale(unsigned long gebiet);
    int InitStorage(int eintraege, unsigned long bytes);

private:
    int m_nDragList = 0;
};
