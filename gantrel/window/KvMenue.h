// KvMenue: kleine Werthülle um ein Menü-Handle. Sie merkt sich, ob ihr das Menü gehört (dann zerstört
// ihr Destruktor es) und ob das Handle selbst ein Popup ist oder eine Menüleiste, deren erstes
// Untermenü beim Aufklappen gezeigt wird (so bei Kontextmenüs aus den Ressourcen).
#pragma once

#include "gantrel/base/KvBasis.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/base/KvStringW.h"
#include "gantrel/base/KvRect.h"

struct KvMenueArt {
    using Handle = HMENU;
    static Handle Leer() { return nullptr; }
    static BOOL Gib(Handle h) { return ::DestroyMenu(h); }
};

class GANTREL_API KvMenue {
public:
    KvMenue();
    // Ein übergebenes Handle gehört weiter dem Aufrufer.
    KvMenue(HMENU menue);
    // Kopien besitzen nie: nur das Original zerstört das Menü.
    KvMenue(const KvMenue& quelle);
    KvMenue& operator=(const KvMenue& quelle);
    KvMenue& operator=(HMENU menue);
    ~KvMenue();

    void Attach(HMENU menue);
    void Detach();
    HMENU GetHandle() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    bool operator==(HMENU menue) const { return m_hMenu != nullptr && m_hMenu.Get() == menue; }
    bool IsAttached() const { return m_hMenu.IsAttached(); }
    bool IsPopup() const { return m_bPopup; }

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL CreateSubMenu(HMENU menue, int position);
    // Ohne Modul aus dem Programm selbst.
    HMENU LoadMenuW(const wchar_t* name, HINSTANCE modul = nullptr);
    HMENU LoadMenuIndirectW(const MENUTEMPLATEW* vorlage);
    BOOL DestroyMenu();

    BOOL AppendMenuW(UINT flags, UINT_PTR id, const wchar_t* text);
    DWORD CheckMenuItem(UINT eintrag, UINT flags);
    BOOL CheckMenuRadioItem(UINT erster, UINT letzter, UINT gewaehlt, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    BOOL EnableMenuItem(UINT eintrag, UINT flags);
    UINT GetMenuDefaultItem(UINT perPosition, UINT flags) const;
    BOOL GetMenuInfo(MENUINFO* info) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    BOOL GetMenuItemInfoW(UINT eintrag, BOOL perPosition, MENUITEMINFOW* info) const;
    UINT GetMenuState(UINT eintrag, UINT flags = MF_BYCOMMAND) const;
    KvStringW GetMenuStringW(UINT eintrag, UINT flags) const;
    HMENU GetSubMenu(int position) const;
    BOOL InsertMenuItemW(UINT eintrag, BOOL perPosition, const MENUITEMINFOW* info);
    BOOL InsertMenuW(UINT position, UINT flags, UINT_PTR id, const wchar_t* text);
    BOOL IsMenu() const;
    BOOL ModifyMenuW(UINT position, UINT flags, UINT_PTR id, const wchar_t* text);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL SetMenuDefaultItem(UINT eintrag, UINT perPosition);
    BOOL SetMenuInfo(const MENUINFO* info);
    BOOL SetMenuItemBitmaps(UINT position, UINT flags, HBITMAP ohneHaken, HBITMAP mitHaken);
    BOOL SetMenuItemInfoW(UINT eintrag, BOOL perPosition, const MENUITEMINFOW* info);

    static KvSize GetMenuCheckMarkDimensions();
    // Beendet das gerade aufgeklappte Menü, gleich welches.
    static BOOL EndMenu();

    BOOL TrackPopupMenu(UINT flags, int x, int y, HWND besitzer) const;
    BOOL TrackPopupMenuEx(UINT flags, int x, int y, HWND besitzer, TPMPARAMS* parameter) const;

private:
    HMENU ZeigeMenue() const;

    KvHandleHalter<KvMenueArt> m_hMenu;
    bool m_bPopup;
};
