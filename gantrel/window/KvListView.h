// KvListView: Hülle um die Listenansicht der Common Controls ("SysListView32"). Fast jede Methode
// schickt genau eine Nachricht an das Steuerelement und gibt seine Antwort zurück; einige bauen den
// Satz des Steuerelements für den Aufrufer (Eintrag, Spalte, Suche) und liefern Texte, Rechtecke
// und Punkte als Werte der Bibliothek. Texte kommen über Puffer fester Größe: höchstens 255 Zeichen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"

class GANTREL_API KvListView : public CFenster {
public:
    KvListView() = default;
    KvListView(KvListView& anderes) : CFenster(anderes) {}
    ~KvListView() override = default;

    BOOL Create(DWORD stil, DWORD exStil, int x, int y, int breite, int hoehe, HWND parent, UINT_PTR id);
    // Ein leeres Rechteck legt die Liste an der Standardstelle in Standardgröße an.
    BOOL Create(DWORD stil, DWORD exStil, KvRect rect, HWND parent, UINT_PTR id);

    // ---- je eine Nachricht ----
    BOOL Arrange(UINT art);
    void CancelEditLabel();
    HIMAGELIST CreateDragImage(int eintrag, POINT* oben);
    BOOL DeleteAllItems();
    BOOL DeleteColumn(int spalte);
    BOOL DeleteItem(int eintrag);
    HWND EditLabel(int eintrag);
    int EnableGroupView(BOOL an);
    BOOL EnsureVisible(int eintrag, BOOL teilweise);
    int FindItem(int ab, const LVFINDINFOW* suche);
    COLORREF GetBkColor();
    BOOL GetBkImage(LVBKIMAGEW* bild);
    UINT GetCallbackMask();
    BOOL GetColumn(int spalte, LVCOLUMNW* satz);
    BOOL GetColumnOrderArray(int anzahl, int* feld);
    int GetColumnWidth(int spalte);
    int GetCountPerPage();
    HWND GetEditControl();
    DWORD GetExtendedListViewStyle();
    int GetFocusedGroup();
    BOOL GetFooterItem(UINT index, LVFOOTERITEM* satz);
    int GetGroupCount();
    int GetGroupInfo(int gruppe, LVGROUP* satz);
    BOOL GetGroupInfoByIndex(int index, LVGROUP* satz);
    void GetGroupMetrics(LVGROUPMETRICS* satz);
    UINT GetGroupState(UINT gruppe, UINT maske);
    HWND GetHeader();
    HCURSOR GetHotCursor();
    int GetHotItem();
    DWORD GetHoverTime();
    HIMAGELIST GetImageList(int art);
    BOOL GetInsertMark(LVINSERTMARK* satz);
    COLORREF GetInsertMarkColor();
    BOOL GetItem(LVITEMW* satz);
    int GetItemCount();
    DWORD GetItemSpacing(BOOL klein);
    UINT GetItemState(int eintrag, UINT maske);
    int GetNextItem(int eintrag, UINT art);
    BOOL GetNextItemIndex(LVITEMINDEX* index, UINT art);
    COLORREF GetOutlineColor();
    UINT GetSelectedColumn();
    UINT GetSelectedCount();
    int GetSelectionMark();
    int GetStringWidth(const wchar_t* text);
    COLORREF GetTextBkColor();
    COLORREF GetTextColor();
    BOOL GetTileViewInfo(LVTILEVIEWINFO* satz);
    HWND GetToolTips();
    int GetTopIndex();
    BOOL GetUnicodeFormat();
    DWORD GetView();
    BOOL HasGroup(int gruppe);
    int InsertColumn(int spalte, const LVCOLUMNW* satz);
    int InsertGroup(int index, const LVGROUP* satz);
    int InsertItem(const LVITEMW* satz);
    BOOL IsGroupViewEnabled();
    BOOL IsItemVisible(int eintrag);
    int MapIDToIndex(UINT id);
    UINT MapIndexToID(int eintrag);
    BOOL RedrawItems(int erster, int letzter);
    void RemoveAllGroups();
    int RemoveGroup(int gruppe);
    BOOL Scroll(int dx, int dy);
    BOOL SetBkColor(COLORREF farbe);
    BOOL SetBkImage(const LVBKIMAGEW* bild);
    BOOL SetCallbackMask(UINT maske);
    BOOL SetColumn(int spalte, const LVCOLUMNW* satz);
    BOOL SetColumnOrderArray(int anzahl, const int* feld);
    BOOL SetColumnWidth(int spalte, int breite);
    // Der ganze erweiterte Stil; gibt den vorigen zurück.
    DWORD SetExtendedListViewStyle(DWORD stil);
    int SetGroupInfo(int gruppe, const LVGROUP* satz);
    void SetGroupMetrics(const LVGROUPMETRICS* satz);
    HCURSOR SetHotCursor(HCURSOR cursor);
    int SetHotItem(int eintrag);
    DWORD SetHoverTime(DWORD zeit);
    HIMAGELIST SetImageList(HIMAGELIST liste, int art);
    BOOL SetInfoTip(LVSETINFOTIP* satz);
    COLORREF SetInsertMarkColor(COLORREF farbe);
    BOOL SetItem(const LVITEMW* satz);
    BOOL SetItemCount(int anzahl);
    COLORREF SetOutlineColor(COLORREF farbe);
    void SetSelectedColumn(int spalte);
    int SetSelectionMark(int eintrag);
    BOOL SetTextBkColor(COLORREF farbe);
    BOOL SetTextColor(COLORREF farbe);
    BOOL SetTileInfo(const LVTILEINFO* satz);
    BOOL SetTileViewInfo(const LVTILEVIEWINFO* satz);
    HWND SetToolTips(HWND tipps);
    BOOL SetUnicodeFormat(BOOL unicode);
    int SetView(DWORD ansicht);
    BOOL SetWorkAreas(int anzahl, const RECT* flaechen);
    int SortGroups(PFNLVGROUPCOMPARE vergleich, void* kontext);
    BOOL SortItems(PFNLVCOMPARE vergleich, LPARAM wert);
    BOOL SortItemsEx(PFNLVCOMPARE vergleich, LPARAM wert);
    int SubItemHitTest(LVHITTESTINFO* info);
    BOOL Update(int eintrag);

    // ---- Nachrichten unter anderem Namen oder mit gepackten Werten ----
    unsigned long long GetExStyle();
    void SetExStyle(DWORD stil);
    void SetExtendedListViewStyleEx(DWORD maske, DWORD stil);
    HIMAGELIST GetGroupHeaderImageList();
    HIMAGELIST SetGroupHeaderImageList(HIMAGELIST liste);
    void SetItemCountEx(int anzahl, DWORD art);
    int SubItemHitTestEx(LVHITTESTINFO* info);
    DWORD SetIconSpacing(int cx, int cy);
    BOOL SetItemPosition(int eintrag, int x, int y);
    // Breite in den unteren, Höhe in den oberen 16 Bit.
    DWORD ApproximateViewRect(int cx, int cy, int anzahl);
    KvSize ApproximateViewRect(SIZE groesse, int anzahl);
    // 0 Kästchen leer, 1 angekreuzt, -1 ohne Zustandsbild.
    int GetCheckState(int eintrag);
    void SetCheckState(int eintrag, BOOL angekreuzt);

    // ---- Sätze für den Aufrufer gebaut ----
    int InsertItem(int eintrag, const wchar_t* text);
    // Als erster Eintrag.
    int InsertItem(const wchar_t* text);
    int InsertItem(UINT maske, int eintrag, const wchar_t* text, UINT zustand, UINT zustandsMaske, int bild,
                   LPARAM daten);
    BOOL SetItem(int eintrag, int unterEintrag, const wchar_t* text);
    BOOL SetItem(int eintrag, int unterEintrag, const wchar_t* text, UINT maske, UINT zustand,
                 UINT zustandsMaske, int bild, LPARAM daten, int /*ohneWirkung*/);
    BOOL SetItemText(int eintrag, int unterEintrag, const wchar_t* text);
    BOOL SetItemState(int eintrag, UINT zustand, UINT maske);
    BOOL SetItemState(int eintrag, int unterEintrag, UINT zustand, UINT maske);
    HRESULT SetItemIndexState(int eintrag, int gruppe, UINT zustand, UINT maske);
    BOOL SetItemPosition32(int eintrag, int x, int y);
    UINT GetItemState(int eintrag, int unterEintrag, UINT maske);
    BOOL GetItemImage(int eintrag, int unterEintrag, int* bild);
    BOOL GetItemParam(int eintrag, int unterEintrag, LPARAM* daten);

    KvStringW GetItemText(int eintrag, int unterEintrag);
    KvStringW GetEmptyText();
    KvStringW GetFooterItem(UINT index, int eintrag);
    // Leer, wenn der Suchtext länger als 512 Zeichen ist.
    KvStringW GetISearchString();
    UINT GetFooterInfo();
    UINT GetNumberOfWorkAreas();

    // Breite 0: so viele mittlere Zeichenbreiten der Schrift der Liste, wie der Text Zeichen hat.
    int InsertColumn(int spalte, int unterEintrag, const wchar_t* text, int breite, int format);
    BOOL SetColumn(int spalte, UINT maske, const wchar_t* text, int breite, int format, int unterEintrag,
                   int bild);
    BOOL GetColumn(int spalte, wchar_t* puffer, int groesse);
    BOOL GetColumn(int spalte, UINT maske, wchar_t* puffer, int groesse, int* format, int* unterEintrag,
                   int* bild, int* reihenfolge);

    // Sucht hinter ab (-1: von vorn) einen Eintrag mit genau diesem Text, mit teilweise auch einen, der
    // nur so beginnt; sein Index oder -1.
    int FindItem(int ab, const wchar_t* text, BOOL teilweise);
    int FindItem(int ab, UINT art, const wchar_t* text, UINT richtung, POINT* punkt, LPARAM daten);

    // Füllt die angegebenen Ausgaben; gibt 0 zurück.
    int HitTest(POINT pt, UINT* art, int* eintrag, int* unterEintrag, int* gruppe);
    BOOL InsertMarkHitTest(POINT* pt, DWORD art, int eintrag);
    BOOL SetInsertMark(DWORD art, int eintrag);
    BOOL GetInsertMark(int* eintrag);
    BOOL SetInfoTip(const wchar_t* text, int eintrag, int unterEintrag);
    int SetGroupState(UINT gruppe, UINT maske, UINT zustand);
    int InsertGroupSorted(PFNLVGROUPCOMPARE vergleich, void* kontext, LVGROUP gruppe);
    BOOL GetTileInfo(int eintrag, UINT spalten, UINT* spaltenListe, int* formate);

    // Rechtecke und Punkte; null, wenn das Steuerelement keine liefert.
    KvRect GetItemRect(int eintrag, int art);
    KvRect GetSubItemRect(int eintrag, int unterEintrag, int art);
    KvRect GetItemIndexRect(LVITEMINDEX* index, long unterEintrag, long art);
    KvRect GetViewRect();
    KvRect GetInsertMarkRect();
    KvRect GetFooterRect();
    KvRect GetFooterItemRect(UINT index);
    KvRect GetGroupRect(int gruppe);
    // Nur die erste Arbeitsfläche: mehr fasst das eine Rechteck nicht.
    KvRect GetWorkAreas(int anzahl);
    KvPoint GetItemPosition(int eintrag);
    KvPoint GetOrigin();
};
