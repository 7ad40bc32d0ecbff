/*
 * Manages a Win32 menu through one held handle and a flag telling whether that handle is itself a
 * popup. Creating and loading make the wrapper the owner, while attaching, copying and picking a
 * submenu only borrow the handle, so the lender must outlive the borrower. The item methods pass
 * their arguments to the system call of the same name, and an empty wrapper answers with a fixed
 * value instead. Showing goes through ZeigeMenue, which uses the flag to pick the handle or its
 * first submenu.
 */
#include "gantrel/window/KvMenue.h"

#include "gantrel/base/KvProzess.h"

#include <memory>
#include <new>

KvMenue::KvMenue() : m_bPopup(false) {}

KvMenue::KvMenue(HMENU menue) : m_bPopup(false) {
    m_hMenu.HaengeAn(menue);
}

KvMenue::KvMenue(const KvMenue& quelle) : m_bPopup(quelle.m_bPopup) {
    m_hMenu.HaengeAn(quelle.m_hMenu);
}

// Auch die Zuweisung macht nur eine nicht besitzende Kopie: zwei Besitzer zerstörten das Menü doppelt.
KvMenue& KvMenue::operator=(const KvMenue& quelle) {
    // Self-assignment must be skipped: HaengeAn would turn an owned handle into a borrowed one,
    // and nobody would destroy the menu.
    if (this != &quelle) {
        m_hMenu.HaengeAn(quelle.m_hMenu);
        m_bPopup = quelle.m_bPopup;
    }
    return *this;
}

KvMenue& KvMenue::operator=(HMENU menue) {
    m_hMenu.HaengeAn(menue);
    return *this;
}

KvMenue::~KvMenue() = default;

void KvMenue::Attach(HMENU menue) {
    m_hMenu.HaengeAn(menue);
}

void KvMenue::Detach() {
    // An owned menu stays held, since letting go of it here would leave nobody to destroy it.
    if (!m_hMenu.IsAttached()) return;
    m_hMenu.Loese();
    m_bPopup = false;
}

BOOL KvMenue::CreateMenu() {
    // A held menu blocks creation, so its handle is not overwritten by the new one.
    if (m_hMenu) return 0;
    m_hMenu.Besitze(::CreateMenu());
    m_bPopup = false;
    return m_hMenu != nullptr;
}

BOOL KvMenue::CreatePopupMenu() {
    if (m_hMenu) return 0;
    HMENU neu = ::CreatePopupMenu();
    if (!neu) return 0;
    m_hMenu.Besitze(neu);
    m_bPopup = true;
    return 1;
}

// Das Untermenü bleibt Teil des übergebenen Menüs und wird mit ihm zerstört; die Hülle hängt es
// daher nur an (Detach wirkt), sonst zerstörten Hülle und Elternmenü es beide.
BOOL KvMenue::CreateSubMenu(HMENU menue, int position) {
    if (m_hMenu) return 0;
    // A plain command or a position out of range has no submenu, and the wrapper then ends empty.
    // The result is still 1, which only says the wrapper was free, so callers look at GetHandle.
    HMENU unter = menue ? ::GetSubMenu(menue, position) : nullptr;
    if (unter)
        m_hMenu.HaengeAn(unter);
    else
        m_hMenu.Loese();
    return 1;
}

// Was die Hülle selbst lädt, gehört ihr.
HMENU KvMenue::LoadMenuW(const wchar_t* name, HINSTANCE modul) {
    m_hMenu.Besitze(::LoadMenuW(modul ? modul : KvXGetModuleHandle(nullptr), name));
    return m_hMenu;
}

HMENU KvMenue::LoadMenuIndirectW(const MENUTEMPLATEW* vorlage) {
    m_hMenu.Besitze(vorlage ? ::LoadMenuIndirectW(vorlage) : nullptr);
    return m_hMenu;
}

BOOL KvMenue::DestroyMenu() {
    // The result has to be taken before Loese empties the holder.
    const BOOL ergebnis = m_hMenu.Freigeben();
    m_hMenu.Loese();
    m_bPopup = false;
    return ergebnis;
}

// With MF_POPUP the id is a submenu handle, which the system then destroys together with this
// menu, so no wrapper may still own it.
BOOL KvMenue::AppendMenuW(UINT flags, UINT_PTR id, const wchar_t* text) {
    return m_hMenu ? ::AppendMenuW(m_hMenu, flags, id, text) : 0;
}

DWORD KvMenue::CheckMenuItem(UINT eintrag, UINT flags) {
    return m_hMenu ? ::CheckMenuItem(m_hMenu, eintrag, flags) : 0;
}

BOOL KvMenue::CheckMenuRadioItem(UINT erster, UINT letzter, UINT gewaehlt, UINT flags) {
    return m_hMenu ? ::CheckMenuRadioItem(m_hMenu, erster, letzter, gewaehlt, flags) : 0;
}

BOOL KvMenue::DeleteMenu(UINT position, UINT flags) {
    return m_hMenu ? ::DeleteMenu(m_hMenu, position, flags) : 0;
}

BOOL KvMenue::EnableMenuItem(UINT eintrag, UINT flags) {
    return m_hMenu ? ::EnableMenuItem(m_hMenu, eintrag, flags) : 0;
}

UINT KvMenue::GetMenuDefaultItem(UINT perPosition, UINT flags) const {
    return m_hMenu ? ::GetMenuDefaultItem(m_hMenu, perPosition, flags) : 0;
}

BOOL KvMenue::GetMenuInfo(MENUINFO* info) const {
    return m_hMenu ? ::GetMenuInfo(m_hMenu, info) : 0;
}

int KvMenue::GetMenuItemCount() const {
    return m_hMenu ? ::GetMenuItemCount(m_hMenu) : 0;
}

UINT KvMenue::GetMenuItemID(int position) const {
    return m_hMenu ? ::GetMenuItemID(m_hMenu, position) : 0;
}

BOOL KvMenue::GetMenuItemInfoW(UINT eintrag, BOOL perPosition, MENUITEMINFOW* info) const {
    return m_hMenu ? ::GetMenuItemInfoW(m_hMenu, eintrag, perPosition, info) : 0;
}

UINT KvMenue::GetMenuState(UINT eintrag, UINT flags) const {
    // 0 would be a valid state, an enabled and unchecked text entry, so an empty wrapper answers
    // -1 as the system does for a missing entry.
    return m_hMenu ? ::GetMenuState(m_hMenu, eintrag, flags) : static_cast<UINT>(-1);
}

KvStringW KvMenue::GetMenuStringW(UINT eintrag, UINT flags) const {
    if (!m_hMenu) return KvStringW();
    // The first call only measures, without the closing zero: "Datei" gives 5, so the buffer gets
    // 6 characters and the second call is told 6. Separators give 0 and end as an empty string.
    int laenge = ::GetMenuStringW(m_hMenu, eintrag, nullptr, 0, flags);
    if (laenge <= 0) return KvStringW();
    std::unique_ptr<wchar_t[]> puffer(new (std::nothrow) wchar_t[laenge + 1]);
    if (!puffer) return KvStringW();
    puffer[0] = 0;
    if (::GetMenuStringW(m_hMenu, eintrag, puffer.get(), laenge + 1, flags) <= 0) return KvStringW();
    return KvStringW(puffer.get());
}

HMENU KvMenue::GetSubMenu(int position) const {
    return m_hMenu ? ::GetSubMenu(m_hMenu, position) : nullptr;
}

BOOL KvMenue::InsertMenuItemW(UINT eintrag, BOOL perPosition, const MENUITEMINFOW* info) {
    return m_hMenu ? ::InsertMenuItemW(m_hMenu, eintrag, perPosition, info) : 0;
}

BOOL KvMenue::InsertMenuW(UINT position, UINT flags, UINT_PTR id, const wchar_t* text) {
    return m_hMenu ? ::InsertMenuW(m_hMenu, position, flags, id, text) : 0;
}

BOOL KvMenue::IsMenu() const {
    return m_hMenu ? ::IsMenu(m_hMenu) : 0;
}

BOOL KvMenue::ModifyMenuW(UINT position, UINT flags, UINT_PTR id, const wchar_t* text) {
    return m_hMenu ? ::ModifyMenuW(m_hMenu, position, flags, id, text) : 0;
}

// The entry's submenu survives and can be used again, whereas DeleteMenu destroys it too.
BOOL KvMenue::RemoveMenu(UINT position, UINT flags) {
    return m_hMenu ? ::RemoveMenu(m_hMenu, position, flags) : 0;
}

BOOL KvMenue::SetMenuDefaultItem(UINT eintrag, UINT perPosition) {
    return m_hMenu ? ::SetMenuDefaultItem(m_hMenu, eintrag, perPosition) : 0;
}

BOOL KvMenue::SetMenuInfo(const MENUINFO* info) {
    return m_hMenu ? ::SetMenuInfo(m_hMenu, info) : 0;
}

BOOL KvMenue::SetMenuItemBitmaps(UINT position, UINT flags, HBITMAP ohneHaken, HBITMAP mitHaken) {
    return m_hMenu ? ::SetMenuItemBitmaps(m_hMenu, position, flags, ohneHaken, mitHaken) : 0;
}

BOOL KvMenue::SetMenuItemInfoW(UINT eintrag, BOOL perPosition, const MENUITEMINFOW* info) {
    return m_hMenu ? ::SetMenuItemInfoW(m_hMenu, eintrag, perPosition, info) : 0;
}

KvSize KvMenue::GetMenuCheckMarkDimensions() {
    LONG groesse = ::GetMenuCheckMarkDimensions();
    // Width is in the low word and height in the high word: 0x0011000F gives 15 by 17.
    return KvSize(LOWORD(groesse), HIWORD(groesse));
}

BOOL KvMenue::EndMenu() {
    return ::EndMenu();
}

// Eine geladene Menüleiste zeigt ihr erstes Untermenü, ein Popup sich selbst.
HMENU KvMenue::ZeigeMenue() const {
    return m_bPopup ? m_hMenu : ::GetSubMenu(m_hMenu, 0);
}

BOOL KvMenue::TrackPopupMenu(UINT flags, int x, int y, HWND besitzer) const {
    if (!m_hMenu) return 0;
    HMENU menue = ZeigeMenue();
    if (!menue) return 0;
    // With TPM_RETURNCMD the result is the chosen command id, not a success flag.
    return ::TrackPopupMenu(menue, flags, x, y, 0, besitzer, nullptr);
}

BOOL KvMenue::TrackPopupMenuEx(UINT flags, int x, int y, HWND besitzer, TPMPARAMS* parameter) const {
    if (!m_hMenu) return 0;
    HMENU menue = ZeigeMenue();
    if (!menue) return 0;
    // Filled in here, so the caller only has to set the rectangle to keep clear.
    if (parameter) parameter->cbSize = sizeof(TPMPARAMS);
    return ::TrackPopupMenuEx(menue, flags, x, y, besitzer, parameter);
}
