// KvHeader und KvTabCtrl: dünne Hüllen um die Spaltenkopfleiste ("SysHeader32") und den Reiter der
// Common Controls ("SysTabControl32"). Jede Methode schickt eine Nachricht an das Steuerelement und
// gibt seine Antwort zurück; aller Zustand liegt im Steuerelement. KvTabCtrl ist nicht der selbst
// gezeichnete Reiter der Bibliothek.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"

class GANTREL_API KvHeader : public CFenster {
public:
    KvHeader() = default;
    explicit KvHeader(HWND hwnd);
    KvHeader(KvHeader& anderes) : CFenster(anderes) {}
    ~KvHeader() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    // Ein leeres Rechteck legt die Kopfleiste an der Standardstelle in Standardgröße an.
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    int GetItemCount();
    int InsertItem(int index, HD_ITEMW* eintrag);
    int DeleteItem(int index);
    int SetItem(int index, HD_ITEMW* eintrag);
    int Layout(HD_LAYOUT* layout);
    int HitTest(HD_HITTESTINFO* info);
    HIMAGELIST SetImageList(unsigned int art, HIMAGELIST liste);
    int OrderToIndex(int reihenfolge);
    HIMAGELIST CreateDragImage(int index);
    int GetOrderArray(int anzahl, int* feld);
    int SetOrderArray(int anzahl, int* feld);
    int SetHotDivider(int trenner);
    int SetHotDivider(int x, int y);
    int SetBirmapMargin(int rand);
    int SetFilterChangeTimeOut(int zeit);
    int ClearFilter(int spalte);
    int SetFocusEditem(int index);
    int GetUniCodeFormat();
    int SetUnicodeFormat(int unicode);

    KvRect GetItemRect(int index);
    KvRect GetItemDropDownRect(int index);
    KvRect GetOverFlowRect();
    // Eintrag unter dem Punkt (-1 ohne Treffer); die Trefferart landet in art, wenn angegeben.
    int HitTest(POINT pt, unsigned int* art);
};

class GANTREL_API KvTabCtrl : public CFenster {
public:
    KvTabCtrl() = default;
    KvTabCtrl(KvTabCtrl& anderes) : CFenster(anderes) {}
    ~KvTabCtrl() override = default;

    int Create(unsigned long stil, unsigned long exStil, int x, int y, int breite, int hoehe, HWND parent,
               unsigned long long id);
    int Create(unsigned long stil, unsigned long exStil, KvRect rect, HWND parent, unsigned long long id);

    HIMAGELIST GetImagelist();
    HIMAGELIST SetImageList(HIMAGELIST liste);
    int GetItemCount();
    int GetItem(int index, TCITEMW* eintrag);
    int SetItem(int index, TCITEMW* eintrag);
    int InsertItem(int index, TCITEMW* eintrag);
    int DeleteItem(int index);
    int DeleteAllItems();
    int GetItemRect(int index, RECT* rect);
    int GetCurSel();
    int SetCurSel(int index);
    int HitTest(TCHITTESTINFO* info);
    int SetItemExtra(int bytes);
    int AdjustRect(int groesser, RECT* rect);
    unsigned long SetItemSize(unsigned short breite, unsigned short hoehe);
    void RemoveImage(int bild);
    void SetPadding(int waagrecht, int senkrecht);
    int GetRowCount();
    HWND GetToolTips();
    void SetToolTips(HWND tipps);
    int GetCurFocus();
    void SetCurFocus(int index);
    int SetMinTabWidth(int breite);
    void DeselectAll(int fokusBehalten);
    int HighLightItem(int index, int hervorheben);
    int SetHighLightItem(int index, int hervorheben);
    unsigned long SetExtendedStyle(unsigned long maske, unsigned long stil);
    unsigned long GetExtendedStyle();
    int GetUnicodeFormat();
    int SetUnicodeFormat(int unicode);

    // Neuer Reiter mit Text und Daten; der neue Index oder -1.
    int InsertItem(int index, const wchar_t* text, unsigned long long daten);
    unsigned long long GetItemData(int index);
    int SetItemData(int index, unsigned long long daten);
    // Höchstens 255 Zeichen; leer für einen Index ohne Reiter.
    KvStringW GetTabText(int index);
    int SetTabText(int index, const KvStringW& text);
};
