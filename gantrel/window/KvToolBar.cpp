/*
 * Wraps the toolbar control: it fills the bar from toolbar resources, docks it in a frame and
 * hides buttons that no longer fit. Create installs a subclass procedure and a hidden chevron
 * window, which hands back the handle of its inner toolbar. From then on a size change runs the
 * overflow check, painting adds a mark at the end of the bar, and a click on that mark copies the
 * hidden buttons into the chevron window and shows it. Docking moves the window between the
 * frame's panel list and the panel bar m_Bar, so teardown must undo both in a fixed order.
 */
#include "gantrel/window/KvToolBar.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvChevronBox.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvImageList.h"
#include "gantrel/window/KvSteuerelement.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace {

// A subclass is identified by procedure and number together, so setting and removing it must use
// the same value.
constexpr UINT_PTR UNTERKLASSE = 10;
constexpr unsigned int RESSOURCENTYP = 241;
constexpr long TRENNLINIE = 4; // Höhe der Trennlinie ohne CCS_NODIVIDER
// Die Marke braucht so viel Platz am Ende der Leiste; ein Klick in die letzten 10 Pixel öffnet das
// Chevron-Fenster.
constexpr int MARKE_PLATZ = 12;
constexpr int MARKE_KLICK = 10;
constexpr int MARKE_ICON = 8;
constexpr int MARKE_STRICH = 10; // der Strich vor der Marke endet so weit vor dem Rand

bool Senkrecht(HWND hwnd) {
    return (::GetWindowLongPtrW(hwnd, GWL_STYLE) & CCS_VERT) != 0;
}

} // namespace

// Copies the four header fields only. The command ids that items() returns are not carried over,
// so code that needs them must work on the pointer from LiesRessource.
ToolBarData& ToolBarData::operator=(const ToolBarData& andere) {
    wVersion = andere.wVersion;
    wWidth = andere.wWidth;
    wHeight = andere.wHeight;
    wItemCount = andere.wItemCount;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Leben

KvToolBar::KvToolBar() {
    m_bToolBar = true;
    m_ChevronIcon.LoadIconW(MAKEINTRESOURCEW(120), gD.hDllModule);
}

KvToolBar::KvToolBar(KvToolBar& andere)
    : CFenster(andere), m_hBitmap(andere.m_hBitmap), m_ChevronIcon(andere.m_ChevronIcon),
      m_nSepBreite(andere.m_nSepBreite), m_ButtonGroesse(andere.m_ButtonGroesse),
      m_BitmapGroesse(andere.m_BitmapGroesse), m_hParent(andere.m_hParent), m_nId(andere.m_nId),
      m_hChevronToolBar(andere.m_hChevronToolBar), m_bDocked(andere.m_bDocked),
      m_bUeberlauf(andere.m_bUeberlauf), m_nAlterStil(andere.m_nAlterStil) {
    m_bToolBar = true;
}

KvToolBar& KvToolBar::operator=(KvToolBar& andere) {
    if (&andere == this) return *this;
    CFenster::operator=(andere);
    m_hBitmap = andere.m_hBitmap;
    m_ChevronIcon = andere.m_ChevronIcon;
    m_nSepBreite = andere.m_nSepBreite;
    m_ButtonGroesse = andere.m_ButtonGroesse;
    m_BitmapGroesse = andere.m_BitmapGroesse;
    m_ChevronRect = andere.m_ChevronRect;
    m_hChevronBox = andere.m_hChevronBox;
    m_hParent = andere.m_hParent;
    m_nId = andere.m_nId;
    m_hChevronToolBar = andere.m_hChevronToolBar;
    m_bDocked = andere.m_bDocked;
    m_bUeberlauf = andere.m_bUeberlauf;
    m_Bar = andere.m_Bar;
    m_Titel = andere.m_Titel;
    m_nAlterStil = andere.m_nAlterStil;
    m_bToolBar = true;
    return *this;
}

KvToolBar& KvToolBar::operator=(HWND hwnd) {
    AttachWnd(hwnd);
    return *this;
}

// Angedockt geht zuerst die Panelleiste (mit ihr das Fenster der Werkzeugleiste), und erst danach
// verlässt die Leiste die Panelliste: der Rahmen behält keinen Verweis auf ein gelöschtes Objekt.
KvToolBar::~KvToolBar() {
    if (IsAttached()) return;
    KvFrameFenster* rahmen = Rahmen();
    if (m_bDocked) {
        m_Bar.DestroyWindow();
        if (rahmen) rahmen->DeletePanelBar(&m_Bar);
        m_bDocked = false;
    }
    if (rahmen) rahmen->DeletePanel(this);
    GibFrei();
    // Takes the subclass off so that SubClassProc is no longer called with a pointer to this dead
    // object.
    if (m_hWnd && ::IsWindow(m_hWnd)) Destroy();
}

// Each handle is cleared after its release, so a second call does nothing. That matters because
// DestroyWindow and later the destructor both come through here.
void KvToolBar::GibFrei() {
    if (m_hChevronBox && ::IsWindow(m_hChevronBox)) ::DestroyWindow(m_hChevronBox);
    m_hChevronBox = nullptr;
    m_hChevronToolBar = nullptr;
    if (m_hBitmap) ::DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    for (HBITMAP bitmap : m_ZusatzBitmaps)
        ::DeleteObject(bitmap);
    m_ZusatzBitmaps.clear();
}

// Removes only the subclass; the window itself stays, unlike with DestroyWindow.
int KvToolBar::Destroy() {
    if (m_hWnd) ::RemoveWindowSubclass(m_hWnd, SubClassProc, UNTERKLASSE);
    return 1;
}

// Erst abdocken, dann die Panelliste verlassen: das Abdocken trägt die Leiste dort wieder ein.
int KvToolBar::DestroyWindow() {
    if (IsAttached()) return CFenster::DestroyWindow();
    GibFrei();
    if (KvFrameFenster* rahmen = Rahmen()) {
        if (m_bDocked) {
            EnableDocking(false, 7);
            rahmen->DeletePanelBar(&m_Bar);
            m_Bar.EnableDocking(false);
        }
        rahmen->DeletePanel(this);
    }
    // With no parent, Rahmen returns null from here on, so the destructor does not go to the frame
    // a second time.
    m_hParent = nullptr;
    m_bUeberlauf = false;
    if (!m_ChevronIcon.IsAttached()) m_ChevronIcon.DestroyIcon();
    if (m_hWnd && ::IsWindow(m_hWnd)) CFenster::DestroyWindow();
    return 1;
}

// Geht das Fenster anders (mit seinem Elternfenster), verlässt die Leiste trotzdem die Panelliste.
void KvToolBar::OnDestroy() {
    if (KvFrameFenster* rahmen = Rahmen()) rahmen->DeletePanel(this);
}

// Looks up the parent given to Create, which stays the same while the bar is docked, even though
// the window then sits elsewhere. The result is null if that parent is no known object or no
// frame, for example a rebar; the cast depends on the IsFrame test.
KvFrameFenster* KvToolBar::Rahmen() {
    CFenster* objekt = KvXFindeWinObjekt(m_hParent);
    return objekt && objekt->IsFrame() ? static_cast<KvFrameFenster*>(objekt) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Anlegen

int KvToolBar::Create(unsigned long stil, unsigned long exStil, HWND parent, unsigned long long id,
                      int sepBreite, const wchar_t* titel) {
    m_bToolBar = true;
    if (!KvXErzeugeSteuerelement(*this, TOOLBARCLASSNAMEW, stil | WS_CHILD | WS_CLIPSIBLINGS,
                                 exStil | WS_EX_TOOLWINDOW, 0, 0, 0, 0, parent, id, titel))
        return 0;
    m_bToolBar = true;
    ::SetWindowSubclass(m_hWnd, SubClassProc, UNTERKLASSE, reinterpret_cast<DWORD_PTR>(this));
    // The subclass must be in place before the chevron window is created below: its handover
    // message arrives in SubClassProc, and without it m_hChevronToolBar stays null and
    // ShowChevronBox returns at once. The structure size must be announced before the first button
    // is added.
    ButtonStructSize();
    SetPadding(1, 1);
    AutoSize();
    SetSize(m_BitmapGroesse, m_ButtonGroesse);
    m_nSepBreite = sepBreite;
    // Das Chevron-Fenster meldet seine innere Leiste beim Anlegen (KV_CHEVRON_UEBERGABE).
    m_hChevronBox = ::CreateWindowExW(0, L"KvChevronBox", L"", WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER, 200, 200,
                                      800, 200, m_hWnd, nullptr, KvXGetModuleHandle(nullptr), m_hWnd);
    m_hParent = parent;
    m_nId = id;
    if (CFenster* eltern = KvXFindeWinObjekt(parent)) {
        // Frame and rebar place the bar themselves; without this style the control would align
        // itself to the edge of its parent. Only a frame also lists the bar as a panel.
        if (eltern->IsFrame() || eltern->IsRebar())
            SetWindowLongPtrW(GWL_STYLE, GetWindowLongPtrW(GWL_STYLE) | CCS_NOPARENTALIGN);
        if (eltern->IsFrame()) static_cast<KvFrameFenster*>(eltern)->AddPanel(this);
    }
    m_Titel = titel ? titel : L"";
    return 1;
}

// The returned pointer leads straight into the module's resource data: nothing is copied, nothing
// needs freeing, and it is valid only while the module stays loaded.
const ToolBarData* KvToolBar::LiesRessource(const wchar_t* name, HINSTANCE modul) {
    HRSRC fund = ::FindResourceW(modul, name, MAKEINTRESOURCEW(RESSOURCENTYP));
    HGLOBAL geladen = fund ? ::LoadResource(modul, fund) : nullptr;
    const auto* daten = geladen ? static_cast<const ToolBarData*>(::LockResource(geladen)) : nullptr;
    if (!daten) return nullptr;
    const DWORD groesse = ::SizeofResource(modul, fund);
    // The header is checked first, because wItemCount may only be read if the data reaches that
    // far. Then the list must fit as well: 10 entries need 20 bytes behind the header. A shorter
    // resource counts as not found.
    if (groesse < sizeof(ToolBarData) || groesse < sizeof(ToolBarData) + daten->wItemCount * sizeof(WORD))
        return nullptr;
    return daten;
}

bool KvToolBar::LoadToolbar(const wchar_t* name, HINSTANCE modul) {
    ButtonStructSize();
    // The old buttons go before the resource is read, so a missing resource leaves an empty bar
    // and returns false. The break prevents an endless loop if a button cannot be deleted.
    while (ButtonCount() > 0)
        if (!DeleteButton(0)) break;
    const ToolBarData* daten = LiesRessource(name, modul);
    if (!daten) return false;
    int bilder = 0;
    for (int i = 0; i < daten->wItemCount; ++i) {
        TBBUTTON knopf{};
        knopf.idCommand = daten->items()[i];
        knopf.iString = -1;
        // Command 0 stands for a separator and uses up no image; for it, iBitmap holds the width
        // instead of an image index. The ids 101, 0, 102 thus give image 0, a gap, then image 1.
        if (knopf.idCommand != 0) {
            knopf.iBitmap = bilder++;
            knopf.fsState = TBSTATE_ENABLED;
            knopf.fsStyle = BTNS_AUTOSIZE;
        } else {
            knopf.iBitmap = m_nSepBreite;
            knopf.fsStyle = BTNS_SEP;
        }
        InsertButton(i, &knopf);
    }
    // Buttons are two pixels larger than their image in each direction: 16 x 15 images give 18 x
    // 17 buttons.
    SetButtonSize(KvSize(daten->wWidth + 2, daten->wHeight + 2));
    SetBitmapSize(KvSize(daten->wWidth, daten->wHeight));
    SetPadding(1, 1);
    AutoSize();
    HBITMAP neu = ::LoadBitmapW(modul, name);
    // The control finds the images to be replaced by the old handle, so that bitmap may be deleted
    // only after the exchange.
    if (m_hBitmap) {
        TBREPLACEBITMAP ersatz{nullptr, reinterpret_cast<UINT_PTR>(m_hBitmap), nullptr,
                               reinterpret_cast<UINT_PTR>(neu), bilder};
        ReplaceBitmap(&ersatz);
        ::DeleteObject(m_hBitmap);
    } else {
        TBADDBITMAP bitmap{nullptr, reinterpret_cast<UINT_PTR>(neu)};
        AddBitmap(bilder, &bitmap);
    }
    m_hBitmap = neu;
    return true;
}

// Appends to the existing buttons, unlike LoadToolbar. A resource with an empty list still returns
// 1.
int KvToolBar::AddButtons(const wchar_t* name, HINSTANCE modul) {
    const ToolBarData* daten = LiesRessource(name, modul);
    if (!daten) return 0;
    const int n = daten->wItemCount;
    int bilder = 0;
    for (int i = 0; i < n; ++i)
        if (daten->items()[i] != 0) ++bilder;
    HBITMAP bitmap = ::LoadBitmapW(modul, name);
    TBADDBITMAP neu{nullptr, reinterpret_cast<UINT_PTR>(bitmap)};
    // AddBitmap returns the index of the first new image, which offsets the numbering below: with
    // 5 images already present, the new buttons start at image 5.
    const int erstes = AddBitmap(bilder, &neu);
    // Kept apart from m_hBitmap, which LoadToolbar exchanges; GibFrei deletes these bitmaps.
    if (bitmap) m_ZusatzBitmaps.push_back(bitmap);
    std::vector<TBBUTTON> knoepfe(static_cast<size_t>(n));
    int bild = 0;
    for (int i = 0; i < n; ++i) {
        TBBUTTON& knopf = knoepfe[static_cast<size_t>(i)];
        knopf.idCommand = daten->items()[i];
        knopf.iString = -1;
        if (knopf.idCommand != 0) {
            knopf.iBitmap = erstes + bild++;
            knopf.fsState = TBSTATE_ENABLED;
            knopf.fsStyle = BTNS_AUTOSIZE;
        } else {
            knopf.iBitmap = m_nSepBreite;
            knopf.fsStyle = BTNS_SEP;
        }
    }
    if (n > 0) AddButtons(n, knoepfe.data());
    return 1;
}

bool KvToolBar::AddStandardButton(const wchar_t* name, const int* bilder, int anzahl, HINSTANCE modul,
                                  unsigned long long bitmapId) {
    const ToolBarData* daten = bilder ? LiesRessource(name, modul) : nullptr;
    if (!daten) return false;
    // With HINST_COMMCTRL the id selects one of the system's own image sets, and the control
    // ignores the image count, hence the 0 below.
    TBADDBITMAP standard{HINST_COMMCTRL, static_cast<UINT_PTR>(bitmapId)};
    const int erstes = AddBitmap(0, &standard);
    // The shorter of the two lists decides: with 5 entries in the resource and anzahl 3, only the
    // first three are added. bilder runs parallel to the resource, so it needs an entry for
    // separators too, even though that entry is not used.
    const int n = std::min(static_cast<int>(daten->wItemCount), anzahl);
    if (n <= 0) return true;
    std::vector<TBBUTTON> knoepfe(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TBBUTTON& knopf = knoepfe[static_cast<size_t>(i)];
        knopf.idCommand = daten->items()[i];
        knopf.iString = -1;
        if (knopf.idCommand != 0) {
            knopf.iBitmap = erstes + bilder[i];
            knopf.fsState = TBSTATE_ENABLED;
            knopf.fsStyle = BTNS_AUTOSIZE;
        } else {
            knopf.iBitmap = m_nSepBreite;
            knopf.fsStyle = BTNS_SEP;
        }
    }
    AddButtons(n, knoepfe.data());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Layout im Rahmen (r: x, y, Breite, Höhe)

void KvToolBar::CalcSize(RECT* r) {
    if (!r || !m_hWnd) return;
    long hoehe = GetWindowRect().Hoehe();
    if (!(GetWindowLongPtrW(GWL_STYLE) & CCS_NODIVIDER)) hoehe += TRENNLINIE;
    r->top += hoehe;
    r->bottom -= hoehe;
}

// Die Höhe bestimmt das Steuerelement selbst.
void* KvToolBar::RecalcLayout(void* hdwp, RECT* r) {
    if (!r || !m_hWnd) return hdwp;
    // r->right is the width here, not an edge. The returned handle may differ from the one passed
    // in, so the caller must go on with the result.
    hdwp = DeferWindowPos(static_cast<HDWP>(hdwp), nullptr, 0, r->top, r->right, 0,
                          SWP_NOACTIVATE | SWP_NOZORDER);
    CalcSize(r);
    return hdwp;
}

// ---------------------------------------------------------------------------------------------
// Andocken

int KvToolBar::EnableDocking(bool andocken, unsigned int ausrichtung) {
    // Returns 0 when docking is impossible and 1 when the wanted state already holds, in which
    // case nothing is touched.
    CFenster* eltern = KvXFindeWinObjekt(m_hParent);
    if (!eltern || eltern->IsRebar()) return 0;
    if (andocken == m_bDocked) return 1;
    if (!eltern->IsFrame() || !m_hWnd) return 0;
    auto* rahmen = static_cast<KvFrameFenster*>(eltern);
    // Measured before any change of parent or style, since it sets the size of the new panel bar.
    const KvSize ideal = GetMaxSize();
    // The bar leaves the panel list in both directions, so the frame does not lay it out during
    // the change. Undocking and a failed docking enter it again.
    rahmen->DeletePanel(this);
    if (andocken) {
        const bool ok = m_Bar.Create(rahmen, 0, 0, ideal.cx, ideal.cy, this) &&
                        rahmen->AddPanelBar(&m_Bar, KvSize(m_Bar.GetWindowRect()), ausrichtung);
        if (!ok) {
            // Nichts angedockt: die Leiste bleibt, wie sie war.
            ::SetParent(m_hWnd, m_hParent);
            if (static_cast<HWND>(m_Bar)) m_Bar.DestroyWindow();
            rahmen->AddPanel(this);
            return 0;
        }
        m_bDocked = true;
        // Saved before the docked style is set, because undocking restores exactly this value.
        m_nAlterStil = GetWindowLongPtrW(GWL_STYLE);
        SetWindowLongPtrW(GWL_STYLE, (m_nAlterStil & ~static_cast<long long>(TBSTYLE_FLAT | TBSTYLE_TRANSPARENT)) |
                                         CCS_NODIVIDER);
        FrameChanged();
    } else {
        SetWindowLongPtrW(GWL_STYLE, m_nAlterStil);
        FrameChanged();
        ::SetParent(m_hWnd, m_hParent);
        rahmen->AddPanel(this);
        rahmen->DeletePanelBar(&m_Bar);
        // By now the toolbar is back under m_hParent. If it were still a child of the panel bar,
        // its window would be destroyed along with it.
        m_Bar.DestroyWindow();
        m_bDocked = false;
        rahmen->RecalcLayoutSize(nullptr);
    }
    // Without wrapping, PruefeUeberlauf also handles a horizontal bar; a wrapping one would be
    // skipped there. No divider means that CalcSize adds nothing to the height.
    SetWindowLongPtrW(GWL_STYLE, (GetWindowLongPtrW(GWL_STYLE) & ~static_cast<long long>(TBSTYLE_WRAPABLE)) |
                                     CCS_NODIVIDER);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Überlauf und Chevron

LRESULT CALLBACK KvToolBar::SubClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten) {
    auto* leiste = reinterpret_cast<KvToolBar*>(daten);
    switch (message) {
    case WM_SIZE:
        ::DefSubclassProc(hwnd, message, wParam, lParam);
        leiste->PruefeUeberlauf(Senkrecht(hwnd) ? HIWORD(lParam) : LOWORD(lParam));
        return 1;
    case WM_PAINT:
        ::DefSubclassProc(hwnd, message, wParam, lParam);
        if (leiste->m_bUeberlauf) leiste->ZeichneMarke();
        return 0;
    case WM_LBUTTONDOWN:
        ::DefSubclassProc(hwnd, message, wParam, lParam);
        leiste->KlickAufMarke(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case KV_CHEVRON_UEBERGABE:
        leiste->m_hChevronToolBar = reinterpret_cast<HWND>(wParam);
        return 1;
    // The subclass must be gone before the window is; the message then still goes on to the
    // control.
    case WM_DESTROY:
        ::RemoveWindowSubclass(hwnd, SubClassProc, kennung);
        break;
    default:
        break;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

// Gemessen wird jeder Knopf sichtbar; was über den Raum hinausreicht, wird danach versteckt. Bleibt für die
// Marke zu wenig Platz, geht auch der letzte sichtbare Knopf.
void KvToolBar::PruefeUeberlauf(int raum) {
    m_bUeberlauf = false;
    const LONG_PTR stil = GetWindowLongPtrW(GWL_STYLE);
    const bool senkrecht = (stil & CCS_VERT) != 0;
    // A horizontal bar that wraps moves its buttons to a new row, so nothing has to be hidden.
    if ((stil & TBSTYLE_WRAPABLE) && !senkrecht) return;
    const int anzahl = ButtonCount();
    // Redrawing stays off while buttons are shown and hidden, so the intermediate states do not
    // flicker.
    SendMessageW(WM_SETREDRAW, FALSE, 0);
    std::vector<TBBUTTON> knoepfe(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        GetButton(i, &knoepfe[static_cast<size_t>(i)]);
        if (knoepfe[static_cast<size_t>(i)].fsState & TBSTATE_HIDDEN)
            HideButton(knoepfe[static_cast<size_t>(i)].idCommand, false);
    }
    const KvSize knopfGroesse = GetButtonSize();
    long summe = 0, ende = 0;
    std::vector<bool> verstecken(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const TBBUTTON& knopf = knoepfe[static_cast<size_t>(i)];
        if (knopf.fsStyle & BTNS_SEP)
            summe += knopf.iBitmap;
        else
            summe += senkrecht ? knopfGroesse.cy : GetItemRect(i).Breite();
        // The sum only grows, so after the first button that does not fit the later ones are
        // hidden as well. With raum 100 and four buttons of 30 the sums are 30, 60, 90 and 120:
        // the fourth goes and ende stays at 90.
        verstecken[static_cast<size_t>(i)] = summe > raum;
        if (summe <= raum) ende = summe;
    }
    for (int i = 0; i < anzahl; ++i)
        if (verstecken[static_cast<size_t>(i)]) HideButton(knoepfe[static_cast<size_t>(i)].idCommand, true);
    CFenster* eltern = KvXFindeWinObjekt(::GetParent(m_hWnd));
    if (summe > raum && eltern && !eltern->IsRebar()) {
        // In that example 90 + 12 exceeds 100, so the mark has no room. The hit test at x 89 finds
        // the third button, which is hidden too.
        const bool knapp = senkrecht ? ende + MARKE_PLATZ > raum : ende + MARKE_PLATZ >= raum;
        if (knapp) {
            // Quer in der Mitte der Knöpfe: eine nicht flache Leiste beginnt ihre Knöpfe erst 2 Pixel
            // unter dem Rand, ein Punkt bei 1 träfe keinen.
            POINT pt = senkrecht ? POINT{knopfGroesse.cx / 2, ende - 1} : POINT{ende - 1, knopfGroesse.cy / 2};
            const int index = HitTest(&pt);
            // A negative index means that no button lies at the point, for instance a separator;
            // then nothing more is hidden.
            if (index >= 0 && index < anzahl) HideButton(knoepfe[static_cast<size_t>(index)].idCommand, true);
        }
        m_bUeberlauf = true;
    }
    SendMessageW(WM_SETREDRAW, TRUE, 0);
    OnUpdate();
    // Changes made while redrawing was off have not been painted, so the whole bar is invalidated.
    // m_bUeberlauf is already set, so the paint that follows draws the mark as well.
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
}

// Draws directly into the client area after the control has painted. At a width of 200 the line
// lies between 188 and 190 and the icon starts at 191. The remembered rectangle, here from 188 to
// 200, later gives ShowChevronBox its position.
void KvToolBar::ZeichneMarke() {
    ClientDC dc(m_hWnd);
    const KvRect client = CFenster::GetClientRect();
    const KvSize knopf = GetButtonSize();
    if (Senkrecht(m_hWnd)) {
        dc.DrawIconEx(0, client.bottom - 9, m_ChevronIcon, MARKE_ICON, MARKE_ICON, 0, nullptr, DI_NORMAL);
        dc.Draw3DRect(0, client.bottom - MARKE_PLATZ, knopf.cx, client.bottom - MARKE_STRICH, RGB(0, 0, 0),
                      RGB(128, 128, 128));
        m_ChevronRect = KvRect(0, client.bottom - MARKE_PLATZ, knopf.cx, client.bottom);
    } else {
        dc.DrawIconEx(client.right - 9, 0, m_ChevronIcon, MARKE_ICON, MARKE_ICON, 0, nullptr, DI_NORMAL);
        dc.Draw3DRect(client.right - MARKE_PLATZ, 0, client.right - MARKE_STRICH, knopf.cy, RGB(0, 0, 0),
                      RGB(128, 128, 128));
        m_ChevronRect = KvRect(client.right - MARKE_PLATZ, 0, client.right, knopf.cy);
    }
}

void KvToolBar::KlickAufMarke(int x, int y) {
    if (!m_bUeberlauf) return;
    const KvRect c = CFenster::GetClientRect();
    // Both limits are exclusive: with a right edge of 200, x from 191 to 199 counts as a hit.
    const bool getroffen = Senkrecht(m_hWnd)
                               ? c.bottom - MARKE_KLICK < y && y < c.bottom && c.left < x && x < c.right
                               : c.right - MARKE_KLICK < x && x < c.right && c.top < y && y < c.bottom;
    if (!getroffen) return;
    KvPoint ecke(m_ChevronRect.left, m_ChevronRect.top);
    ClientToScreen(&ecke);
    ShowChevronBox(ecke);
}

void KvToolBar::ShowChevronBox(KvPoint pt) {
    if (!m_hWnd || !KvXFindeWinObjekt(::GetParent(m_hWnd)) || !m_hChevronToolBar) return;
    HWND innen = m_hChevronToolBar;
    // The inner bar is filled afresh on each call, so buttons that have become visible again do
    // not linger there. It gets the same image lists as this bar, which keeps the copied image
    // indices valid.
    while (::SendMessageW(innen, TB_BUTTONCOUNT, 0, 0) > 0)
        if (!::SendMessageW(innen, TB_DELETEBUTTON, 0, 0)) break;
    ::SendMessageW(innen, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(GetImagelist()));
    ::SendMessageW(innen, TB_SETHOTIMAGELIST, 0, reinterpret_cast<LPARAM>(GetHotImagelist()));
    ::SendMessageW(innen, TB_SETPRESSEDIMAGELIST, 0, reinterpret_cast<LPARAM>(GetPressedImagelist()));
    if (GetWindowLongPtrW(GWL_STYLE) & TBSTYLE_WRAPABLE) return;
    ::ShowWindow(m_hChevronBox, SW_HIDE);
    ::SetWindowPos(m_hChevronBox, nullptr, 0, 0, 2000, 2000, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    // Vorn eingefügt: der zuletzt versteckte Knopf steht im Fenster zuerst.
    const int anzahl = ButtonCount();
    for (int i = 0; i < anzahl; ++i) {
        TBBUTTON knopf{};
        GetButton(i, &knopf);
        // Separators are left out even when hidden. Command id and dwData are taken over below, so
        // a copy stands for the same command as its original.
        if ((knopf.fsStyle & BTNS_SEP) || !(knopf.fsState & TBSTATE_HIDDEN)) continue;
        const KvStringW text = GetButtonTextbyCommand(knopf.idCommand);
        TBBUTTON neu{};
        neu.iBitmap = knopf.iBitmap;
        neu.idCommand = knopf.idCommand;
        // Without clearing the flag the copy would be just as invisible in the chevron window.
        neu.fsState = static_cast<BYTE>(knopf.fsState & ~TBSTATE_HIDDEN);
        neu.fsStyle = knopf.fsStyle;
        neu.dwData = knopf.dwData;
        neu.iString = text.getCount() ? reinterpret_cast<INT_PTR>(text.getData()) : -1;
        ::SendMessageW(innen, TB_INSERTBUTTONW, 0, reinterpret_cast<LPARAM>(&neu));
    }
    ::SendMessageW(innen, TB_AUTOSIZE, 0, 0);
    // Nothing was hidden, so there is nothing to show and the window stays closed.
    if (::SendMessageW(innen, TB_BUTTONCOUNT, 0, 0) <= 0) return;
    RECT innenRect{};
    ::GetWindowRect(innen, &innenRect);
    const long breite = innenRect.right - innenRect.left, hoehe = innenRect.bottom - innenRect.top;
    CFenster* eltern = KvXFindeWinObjekt(::GetParent(m_hWnd));
    const bool rahmen = eltern && eltern->IsFrame();
    // Switched off only while the chevron window appears. Both calls depend on the same test, so
    // the frame does not stay in this state.
    if (rahmen) eltern->SetTitelbarPaintInaktiv(false);
    long x = pt.x, y = pt.y;
    // In the right half of the screen the window opens to the left, in the lower half upwards. On
    // a screen 1920 wide, x 1500 and a width of 120 give 1380. The metrics are those of the
    // primary monitor.
    if (x > ::GetSystemMetrics(SM_CXSCREEN) / 2) x -= breite;
    if (y > ::GetSystemMetrics(SM_CYSCREEN) / 2) y -= hoehe;
    ::SetWindowPos(m_hChevronBox, HWND_TOP, x, y, breite, hoehe, SWP_SHOWWINDOW);
    if (rahmen) eltern->SetTitelbarPaintInaktiv(true);
}

// ---------------------------------------------------------------------------------------------
// Bilder

int KvToolBar::SetSepBreite(int breite) {
    const int alt = m_nSepBreite;
    m_nSepBreite = breite;
    return alt;
}

HBITMAP KvToolBar::CreateMappedBitmap(int bitmapId, unsigned int merkmale, COLORMAP* farben, int anzahl) {
    // The leading colons select the system function; without them the name would find this method
    // again. The caller owns the returned bitmap.
    return ::CreateMappedBitmap(KvXGetModuleHandle(nullptr), bitmapId, merkmale, farben, anzahl);
}

// Die Bildliste bleibt die des Steuerelements: angehängt, also nie zerstört.
bool KvToolBar::ErsetzeBild(int wert, bool perIndex, bool heiss, HBITMAP bild) {
    TBBUTTONINFOW info{};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_IMAGE | (perIndex ? TBIF_BYINDEX : 0);
    if (SendMessageW(TB_GETBUTTONINFOW, static_cast<unsigned long long>(wert), KvXParam(&info)) == -1)
        return false;
    HIMAGELIST liste = heiss ? GetHotImagelist() : GetImagelist();
    if (!liste) return false;
    KvImageList bilder;
    bilder.Attach(liste);
    if (!bilder.Replace(info.iImage, bild, nullptr)) return false;
    OnUpdate();
    UpdateWindow();
    return true;
}

bool KvToolBar::ReplaceBitmapbyCommand(int befehl, HBITMAP bild) {
    return ErsetzeBild(befehl, false, false, bild);
}
bool KvToolBar::ReplaceBitmapbyIndex(int index, HBITMAP bild) {
    return ErsetzeBild(index, true, false, bild);
}
bool KvToolBar::ReplaceHotBitmapbyCommand(int befehl, HBITMAP bild) {
    return ErsetzeBild(befehl, false, true, bild);
}
bool KvToolBar::ReplaceHotBitmapbyIndex(int index, HBITMAP bild) {
    return ErsetzeBild(index, true, true, bild);
}

// The width here is fixed at 6 and does not follow m_nSepBreite.
int KvToolBar::InsertSeperator(int index) {
    TBBUTTON trenner{};
    trenner.iBitmap = 6;
    trenner.fsStyle = BTNS_SEP;
    trenner.iString = -1;
    return InsertButton(index, &trenner);
}
