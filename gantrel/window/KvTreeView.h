// KvTreeView: Hülle um die Baumansicht der Common Controls ("SysTreeView32"), je Methode eine
// Nachricht an das Steuerelement; die Antwort kommt unverändert zurück. Das Programm selbst braucht
// sie nicht, sie rundet die Familie der Steuerelement-Hüllen ab.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvRect.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/window/CFenster.h"

class GANTREL_API KvTreeView : public CFenster {
public:
    KvTreeView() = default;
    KvTreeView(KvTreeView& anderes) : CFenster(anderes) {}
    ~KvTreeView() override = default;

    BOOL Create(DWORD stil, DWORD exStil, int x, int y, int breite, int hoehe, HWND parent, UINT_PTR id);
    BOOL Create(DWORD stil, DWORD exStil, KvRect rect, HWND parent, UINT_PTR id);

    HIMAGELIST CreateDragImage(HTREEITEM eintrag);
    BOOL DeleteItem(HTREEITEM eintrag);
    // Leert den ganzen Baum.
    BOOL DeleteAllItem();
    HWND EditLabel(HTREEITEM eintrag);
    BOOL EndEditLabelNow(BOOL verwerfen);
    BOOL EnsureVisible(HTREEITEM eintrag);
    BOOL Expand(UINT art, HTREEITEM eintrag);
    COLORREF GetBkColor();
    UINT GetCount();
    HWND GetEditControl();
    DWORD GetExtendedStyle();
    HIMAGELIST GetImageList(int art);
    UINT GetIndent();
    COLORREF GetInsertMarkColor();
    BOOL GetItem(TVITEMEXW* satz);
    int GetItemHeight();
    // Das Handle des Eintrags steht vorher im Rechteck.
    BOOL GetItemRect(BOOL nurText, RECT* rect);
    UINT GetItemState(HTREEITEM eintrag, UINT maske);
    COLORREF GetLineColor();
    HTREEITEM GetNextItem(UINT art, HTREEITEM eintrag);
    UINT GetScrollTime();
    COLORREF GetTextColor();
    HWND GetToolTips();
    BOOL GetUnicodeFormat();
    UINT GetVisibleCount();
    HTREEITEM HitTest(TVHITTESTINFO* info);
    HTREEITEM InsertItem(TVINSERTSTRUCTW* satz);
    HTREEITEM MapAccIDtoHTreeItem(UINT id);
    UINT MaphTreeItemtoAccID(HTREEITEM eintrag);
    BOOL SelectItem(DWORD art, HTREEITEM eintrag);
    BOOL SetAutoScrollInfo(UINT pixelProSekunde, UINT takt);
    COLORREF SetBkColor(COLORREF farbe);
    HIMAGELIST SetImageList(int art, HIMAGELIST liste);
    BOOL SetIndent(int einzug);
    BOOL SetInsertMark(BOOL dahinter, HTREEITEM eintrag);
    COLORREF SetInsertMarkColor(COLORREF farbe);
    BOOL SetItem(TVITEMEXW* satz);
    // Die vorige Höhe.
    int SetItemHeight(short hoehe);
    COLORREF SetLineColor(COLORREF farbe);
    UINT SetScrollTime(UINT zeit);
    COLORREF SetTextColor(COLORREF farbe);
    HWND SetToolTips(HWND tipps);
    BOOL SetUnicodeFormat(BOOL unicode);
    void ShowInfoTip(HTREEITEM eintrag);
    BOOL SortChildren(BOOL rekursiv, HTREEITEM eltern);
    BOOL SortChildrenCB(TVSORTCB* satz);

    HRESULT SetExtendedStyle(DWORD stil, UINT maske);
    // Leer außerhalb einer Suche beim Tippen und für einen Suchtext über 512 Zeichen.
    KvStringW GetIsearchString();
};
