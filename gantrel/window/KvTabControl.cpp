/*
 * Runs a tab strip of its own over m_Tabs, one entry per window, and tells the parent about
 * switches and removals by WM_NOTIFY. The bAktiv flag in the entries marks the active tab and
 * m_nAktiv caches its index, so whatever shifts entries has to bring the index back in line.
 * Changes to the tabs are followed by a new layout and a repaint, and that layout decides which
 * tabs have room. A popup list opened by the button works on the same m_Tabs. The strip does not
 * show, hide or place the tab windows itself.
 */
#include "gantrel/window/KvTabControl.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvXSI.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvTabFensterliste.h"

#include <algorithm>
#include <new>

namespace {

// Equal to the button size, so the button's top edge, m_nTabHoehe - kKnopf, cannot become
// negative.
constexpr int kMindestHoehe = 20;
constexpr int kKnopf = 20;            // Listenknopf, quadratisch
constexpr float kEinfuegenMax = 148;  // InsertTab begrenzt die Textbreite
constexpr int kRandMitClose = 24;
constexpr int kRandOhneClose = 4;
constexpr int kBildBreite = 16;
constexpr int kZeilenHoehe = KvFensterliste::ZeilenHoehe;
constexpr int kListeMax = KvFensterliste::ZeilenHoehe * KvFensterliste::MaxZeilen;
constexpr int kListeRollbar = kListeMax + 8; // Platz für den Rollbalken mit den Pfeilen

// A COLORREF carries no opacity, while GDI+ expects an alpha value; 255 makes the colour opaque.
Gdiplus::Color Deckend(COLORREF farbe) {
    return Gdiplus::Color(255, GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

Gdiplus::Color Systemfarbe(int index) {
    return Deckend(::GetSysColor(index));
}

} // namespace

KvTabControl::KvTabControl() {
    m_bTabControl = true;
}

KvTabControl::~KvTabControl() {
    if (m_ToolTip.IsWindow()) m_ToolTip.DelAlleTools(CloseTipId, m_hWnd);
    // The list holds a pointer to m_Tabs, so its window and object go before the tabs are cleared.
    if (m_pListe && m_pListe->IsWindow()) m_pListe->DestroyWindow();
    m_pListe.reset();
    m_Tabs.DeleteAllElemente();
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

bool KvTabControl::Create(unsigned long exStil, unsigned long stil, KvRect rect, HWND parent,
                          unsigned long long id) {
    return Create(exStil, stil, rect.left, rect.top, rect.right, rect.bottom, parent, id);
}

bool KvTabControl::Create(unsigned long exStil, unsigned long stil, int x, int y, int breite, int /*hoehe*/,
                          HWND parent, unsigned long long id) {
    // The parent needs a window object as well as a handle, otherwise creation fails. The
    // requested height is ignored: the strip is always m_nTabHoehe high.
    CFenster* eltern = KvXFindeWinObjekt(parent);
    if (m_hWnd || !eltern) return false;
    m_hParent = parent;
    m_pParent = eltern;
    // WS_POPUP and WS_CHILD exclude each other, so the first is removed before the second is set.
    stil = (stil & ~static_cast<unsigned long>(WS_POPUP)) | WS_CHILD;
    if (!CFenster::Create(L"KvTabControl", exStil | WS_EX_COMPOSITED, nullptr, stil, x, y, breite, m_nTabHoehe,
                          parent, reinterpret_cast<HMENU>(id)))
        return false;
    m_ListKnopf.ShowWindow(SW_SHOWNORMAL);
    return true;
}

long long KvTabControl::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    // Entered by hand because the creating call has not returned yet, and GetClientRect as well as
    // the child windows below need the handle.
    m_hWnd.SetzeHandle(hwnd);
    const KvRect client = GetClientRect();
    m_ListBild.Destroy();
    m_CloseBilder.Destroy();
    m_ListBild.LoadBitmapW(gD.hDllModule, MAKEINTRESOURCEW(129), kBildBreite, 6, RGB(255, 255, 255));
    m_CloseBilder.LoadBitmapW(gD.hDllModule, MAKEINTRESOURCEW(125), kBildBreite, 6, RGB(255, 255, 255));

    // Bottom right corner, given as x, y, width, height. A client width of 300 and a tab height of
    // 24 give 280, 4, 20, 20.
    m_KnopfBox = KvRect(client.right - kKnopf, m_nTabHoehe - kKnopf, kKnopf, kKnopf);
    m_ListKnopf.Create(nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_NOTIFY | BS_BITMAP, 0, m_KnopfBox,
                       hwnd, ListKnopfId);
    m_KnopfBilder.Attach(m_ListBild, RECT{0, 0, 0, 0}, BUTTON_IMAGELIST_ALIGN_CENTER);
    m_ListKnopf.SetImageList(m_KnopfBilder);

    m_pFlaeche.reset(new Gdiplus::SolidBrush(Systemfarbe(COLOR_BTNFACE)));
    m_pText.reset(new Gdiplus::SolidBrush(Gdiplus::Color(255, 0, 0, 0)));
    m_pAuswahl.reset(new Gdiplus::SolidBrush(Systemfarbe(COLOR_HIGHLIGHT)));
    m_pHot.reset(new Gdiplus::SolidBrush(Systemfarbe(COLOR_HOTLIGHT)));
    m_pLinie.reset(new Gdiplus::Pen(Gdiplus::Color(255, 10, 10, 200), 1.5f));
    // Vermesse needs this font; texts can be measured only from here on.
    m_pFont = KvXGdipFont(L"Microsoft Sans Serif", 8);

    m_ToolTip.Create(WS_BORDER, WS_EX_TOOLWINDOW, hwnd, KvRect());
    m_ToolTip.Activate(true);
    return CFenster::WM_Create(cs, hwnd);
}

void KvTabControl::OnDestroy() {
    ::KillTimer(m_hWnd, HalteTimer);
    m_ToolTip.DestroyWindow();
    if (m_ListKnopf.IsWindow()) m_ListKnopf.DestroyWindow();
    // The list is a popup and not a child, so it is closed explicitly. Its object stays and can be
    // used again by ZeigeListe.
    if (m_pListe && m_pListe->IsWindow()) m_pListe->DestroyWindow();
}

// ---------------------------------------------------------------------------------------------
// Hilfen

KvRect KvTabControl::Leiste() {
    const KvRect client = m_hWnd ? GetClientRect() : KvRect();
    return KvRect(0, 0, client.right, m_nTabHoehe);
}

KvRect KvTabControl::Vermesse(const wchar_t* name, bool close, float begrenzung) const {
    Gdiplus::RectF gemessen;
    if (m_pFont && m_hWnd) {
        Gdiplus::Graphics g(m_hWnd);
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentNear);
        format.SetLineAlignment(Gdiplus::StringAlignmentNear);
        // The empty layout rectangle leaves the text unbounded, so it is measured on one line
        // without wrapping.
        g.MeasureString(name, -1, m_pFont.get(), Gdiplus::RectF(), &format, &gemessen);
    }
    float breite = gemessen.Width;
    if (begrenzung > 0 && breite > begrenzung) breite = begrenzung;
    breite += close ? kRandMitClose : kRandOhneClose;
    return KvRect(static_cast<long>(gemessen.X), static_cast<long>(gemessen.Y), static_cast<long>(breite),
                  m_nTabHoehe - 1);
}

void KvTabControl::MerkeBreitesten(const KvRect& mass) {
    // Only a wider tab replaces the box. ZeigeListe takes its width for the popup list.
    if (mass.right > m_BreitesteBox.right) m_BreitesteBox = mass;
}

void KvTabControl::SendeMeldung(unsigned int code, long long neu, long long alt, CFenster* a, CFenster* b) {
    // A parent without a window object gets no message.
    if (!KvXFindeWinObjekt(m_hParent)) return;
    // The structure lives on the stack and SendMessageW waits for the answer, so the receiver must
    // copy what it wants to keep.
    TabNotify meldung{};
    meldung.hdr.hwndFrom = m_hWnd;
    meldung.hdr.idFrom = m_hWnd ? static_cast<UINT_PTR>(GetDlgCtrlID()) : 0;
    meldung.hdr.code = code;
    meldung.NeuIndex = neu;
    meldung.AltIndex = alt;
    meldung.FensterA = a;
    meldung.FensterB = b;
    ::SendMessageW(m_hParent, WM_NOTIFY, meldung.hdr.idFrom, reinterpret_cast<LPARAM>(&meldung));
}

void KvTabControl::ZeichneLeiste(bool anordnen) {
    KvRect leiste = Leiste();
    if (anordnen) {
        RECT bereich = leiste;
        RecalcLayout(&bereich);
    }
    // The layout above runs even without a window; only painting needs one.
    if (!m_hWnd) return;
    RECT feld{0, 0, leiste.right, leiste.bottom};
    InvalidateRect(&feld, TRUE);
    OnUpdate();
    UpdateWindow();
}

void KvTabControl::Aktualisiere() {
    ZeichneLeiste(true);
}

// Rebuilds the index from the flags after entries have moved. The first flagged entry wins; -1
// means none is flagged.
long long KvTabControl::ErmittelAktivTab() {
    m_nAktiv = -1;
    for (long long i = 0; i < GetTabCount(); ++i)
        if (m_Tabs[i].bAktiv) {
            m_nAktiv = i;
            break;
        }
    return m_nAktiv;
}

long long KvTabControl::FindTabdavor(long long index) const {
    if (index <= 0 || index >= m_Tabs.GetAnzahlElemente()) return -1;
    return index - 1;
}

// ---------------------------------------------------------------------------------------------
// Reiter hinzufügen, umbenennen, entfernen

long long KvTabControl::AddTab(CFenster* fenster, const wchar_t* name, bool close, unsigned long long daten) {
    if (!fenster) return -1;
    TBF tab;
    // The limit 0 keeps the full text width, unlike InsertTab.
    tab.Mass = Vermesse(name, close, 0);
    MerkeBreitesten(tab.Mass);
    tab.Name = name;
    tab.pFenster = fenster;
    tab.Daten = daten;
    tab.bClose = close;
    tab.bNormal = true;
    // Der erste Reiter wird still aktiv: es gab keinen vorigen, dem ein Wechsel zu melden wäre.
    if (GetTabCount() == 0) {
        // Must be set before AddElement, so that the stored entry carries the flag that
        // ErmittelAktivTab later looks for.
        tab.bAktiv = true;
        m_nAktiv = 0;
    }
    if (m_Tabs.AddElement(tab) < 0) return -1;
    Aktualisiere();
    return GetTabCount() - 1;
}

long long KvTabControl::InsertTab(CFenster* fenster, long long index, const wchar_t* name, bool close,
                                  unsigned long long daten) {
    if (index < 0 || !fenster) return -1;
    // Past the end, and so also in an empty strip, AddTab takes over, including the activation of
    // the first tab.
    if (index >= GetTabCount()) return AddTab(fenster, name, close, daten);
    TBF tab;
    tab.Mass = Vermesse(name, close, kEinfuegenMax);
    tab.Name = name;
    tab.pFenster = fenster;
    tab.Daten = daten;
    tab.bClose = close;
    tab.bNormal = true;
    const long long vorher = GetTabCount();
    m_Tabs.EinfuegenElementVor(index, tab);
    // An unchanged count is the sign that the insertion failed.
    if (GetTabCount() == vorher) return -1;
    // Only an insertion at or before the active tab moves it. With 2 active, inserting at 1 makes
    // it 3; inserting at 3 leaves it at 2.
    if (m_nAktiv >= index) ErmittelAktivTab();
    Aktualisiere();
    return index;
}

void KvTabControl::SetTabName(long long index, const wchar_t* name) {
    if (!Gueltig(index) || !name) return;
    TBF& tab = m_Tabs[index];
    // The new text has a new width, so the entry is measured again and the whole strip laid out
    // afresh.
    tab.Mass = Vermesse(name, tab.bClose, 0);
    tab.Name = name;
    MerkeBreitesten(tab.Mass);
    Aktualisiere();
}

void KvTabControl::SetTabName(CFenster* fenster, const wchar_t* name) {
    const long long index = FindIndexbyTabFenster(fenster);
    if (index >= 0) SetTabName(index, name);
}

bool KvTabControl::EntferneTab(long long index) {
    return Nimm(index, true);
}

// Common path of all single removals. With melden false the tab disappears without a message to
// the parent, as VergissFenster needs it.
bool KvTabControl::Nimm(long long index, bool melden) {
    if (!Gueltig(index)) return false;
    if (GetTabCount() == 1) {
        CFenster* entfernt = m_Tabs[0].pFenster;
        m_Tabs.DeleteElement(0);
        // With an empty list 0 is not a valid index either, so GetAktivFenster returns null until
        // AddTab adds the next tab.
        m_nAktiv = 0;
        if (melden) SendeMeldung(TabEntfernt, -1, index, entfernt, nullptr);
        if (m_hWnd) {
            InvalidateRect(nullptr, TRUE);
            OnUpdate();
            UpdateWindow();
        }
        return true;
    }
    if (m_Tabs[index].bAktiv) {
        // Der Nachbar davor übernimmt, beim ersten Reiter der danach.
        TBF& nachbar = m_Tabs[index > 0 ? index - 1 : index + 1];
        // The successor is flagged before the deletion, and ErmittelAktivTab then finds it at its
        // final index. Of A, B, C with C active, removing C leaves B active at 1; with A active,
        // removing A leaves B active at 0.
        nachbar.bAktiv = true;
        nachbar.bNormal = nachbar.bHot = nachbar.bCloseHot = false;
    }
    CFenster* entfernt = m_Tabs[index].pFenster;
    m_Tabs.DeleteElement(index);
    ErmittelAktivTab();
    CFenster* aktiv = GetAktivFenster();
    RECT bereich = Leiste();
    RecalcLayout(&bereich);
    // Sent after the layout, so a receiver that queries the strip finds the new state. The old
    // index counts from before the removal, the new one from after it.
    if (melden) SendeMeldung(TabEntfernt, m_nAktiv, index, entfernt, aktiv);
    ZeichneLeiste(false);
    return true;
}

bool KvTabControl::EntferneTab(CFenster* fenster) {
    const long long index = FindIndexbyTabFenster(fenster);
    return index >= 0 && EntferneTab(index);
}

void KvTabControl::EntferneAlleTabs() {
    // Destroying a window may lead to VergissFenster. The flag makes that call do nothing, so the
    // list does not shrink under the loop and i stays the original index.
    m_bLeert = true;
    for (long long i = 0; i < GetTabCount(); ++i) {
        CFenster* fenster = m_Tabs[i].pFenster;
        if (fenster) fenster->DestroyWindow();
        SendeMeldung(TabEntfernt, -1, i, fenster, nullptr);
    }
    m_bLeert = false;
    m_Tabs.DeleteAllElemente();
    m_nAktiv = 0;
    Aktualisiere();
}

bool KvTabControl::VergissFenster(HWND fenster) {
    if (!fenster || m_bLeert) return false;
    for (long long i = 0; i < GetTabCount(); ++i) {
        CFenster* f = m_Tabs[i].pFenster;
        // Returns at once, because the removal shifts the entries behind i.
        if (f && static_cast<HWND>(*f) == fenster) return Nimm(i, false);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Aktivieren

void KvTabControl::SetAktivTab(long long index) {
    if (!Gueltig(index) || !Gueltig(m_nAktiv) || index == m_nAktiv) return;
    long long alt = m_nAktiv;
    // The flags are changed before a possible swap, so they travel with their entries.
    m_Tabs[alt].bAktiv = false;
    m_Tabs[alt].bNormal = true;
    m_Tabs[index].bAktiv = true;
    m_Tabs[index].bNormal = false;
    long long neu = index;
    // Ein Reiter ohne Platz in der Leiste tritt an die Stelle des bisher aktiven.
    if (!m_Tabs[index].bSichtbar) {
        // With 1 active and a chosen tab 7 without room, the entries trade places: the chosen one
        // now stands at 1, the former one at 7. The message then names 1 as new and 7 as old.
        m_Tabs.TauscheElemente(alt, index);
        std::swap(alt, neu);
    }
    // Set before the message, so the receiver already gets the new window from GetAktivFenster.
    m_nAktiv = neu;
    SendeMeldung(TabGewechselt, neu, alt, m_Tabs[neu].pFenster, m_Tabs[alt].pFenster);
    Aktualisiere();
}

void KvTabControl::SetAktivTab(CFenster* fenster) {
    const long long index = FindIndexbyTabFenster(fenster);
    if (index >= 0) SetAktivTab(index);
}

void KvTabControl::SetAktivTab(KvStringW name) {
    const long long index = FindIndexbyTabName(name);
    if (index >= 0) SetAktivTab(index);
}

// ---------------------------------------------------------------------------------------------
// Abfragen

CFenster* KvTabControl::GetAktivFenster() {
    return GetFensterbyIndex(m_nAktiv);
}

CFenster* KvTabControl::GetFensterbyIndex(long long index) {
    return Gueltig(index) ? m_Tabs[index].pFenster : nullptr;
}

// The pointer leads into the list itself and must not be used once the entry has been removed.
TBF* KvTabControl::GetFensterTabEintrag(long long index) {
    return Gueltig(index) ? &m_Tabs[index] : nullptr;
}

long long KvTabControl::FindIndexbyTabFenster(CFenster* fenster) {
    if (!fenster) return -1;
    for (long long i = 0; i < GetTabCount(); ++i)
        if (m_Tabs[i].pFenster == fenster) return i;
    return -1;
}

long long KvTabControl::FindIndexbyTabName(KvStringW name) {
    // If names occur twice, the first tab from the left is found.
    for (long long i = 0; i < GetTabCount(); ++i)
        if (m_Tabs[i].Name == name) return i;
    return -1;
}

// Never returns null. The text belongs to the entry, so the pointer must not outlive a renaming or
// removal.
const wchar_t* KvTabControl::GetTabName(long long index) {
    if (!Gueltig(index) || !m_Tabs[index].Name.getData()) return L"";
    return m_Tabs[index].Name.getData();
}

const wchar_t* KvTabControl::GetTabName(CFenster* fenster) {
    return GetTabName(FindIndexbyTabFenster(fenster));
}

// On failure daten stays untouched. The overloads pass on the -1 of a failed search, which ends
// here as false.
bool KvTabControl::GetTabData(long long index, unsigned long long& daten) {
    if (!Gueltig(index)) return false;
    daten = m_Tabs[index].Daten;
    return true;
}

bool KvTabControl::GetTabData(CFenster* fenster, unsigned long long& daten) {
    return GetTabData(FindIndexbyTabFenster(fenster), daten);
}

bool KvTabControl::GetTabData(KvStringW name, unsigned long long& daten) {
    return GetTabData(FindIndexbyTabName(name), daten);
}

bool KvTabControl::SetTabData(long long index, unsigned long long daten) {
    if (!Gueltig(index)) return false;
    m_Tabs[index].Daten = daten;
    return true;
}

bool KvTabControl::SetTabData(CFenster* fenster, unsigned long long daten) {
    return SetTabData(FindIndexbyTabFenster(fenster), daten);
}

bool KvTabControl::SetTabData(KvStringW name, unsigned long long daten) {
    return SetTabData(FindIndexbyTabName(name), daten);
}

// ---------------------------------------------------------------------------------------------
// Aussehen

void KvTabControl::SetTabHoehe(long hoehe) {
    m_nTabHoehe = static_cast<int>(std::max<long>(hoehe, kMindestHoehe));
    if (!m_hWnd) return;
    InvalidateRect(nullptr, TRUE);
    OnUpdate();
    UpdateWindow();
}

void KvTabControl::SetBkGrColor(unsigned long farbe) {
    // The brush exists only from WM_Create on, and WM_Create sets it to the system colour, so call
    // this after creation. It does not repaint.
    if (m_pFlaeche) m_pFlaeche->SetColor(Deckend(farbe));
}

void KvTabControl::AdjustRect(RECT* rect) const {
    if (!rect) return;
    // Fits a rectangle whose bottom holds the height: at a tab height of 24, top 0 and height 300
    // become 24 and 276.
    rect->top += m_nTabHoehe;
    rect->bottom -= m_nTabHoehe;
}

// ---------------------------------------------------------------------------------------------
// Listenknopf und Liste aller Reiter

long long KvTabControl::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (id == ListKnopfId && code == BN_CLICKED) ZeigeListe();
    return 0;
}

void KvTabControl::ZeigeListe() {
    if (!m_pListe) {
        m_pListe.reset(new (std::nothrow) KvFensterliste);
        if (!m_pListe) return;
    }
    KvFensterliste& liste = *m_pListe;
    // Ein noch offenes Fenster der Liste ginge mit Init verloren und bliebe stehen.
    if (liste.IsWindow()) liste.DestroyWindow();
    // The list works on the live entries, not on a copy.
    liste.m_pTabs = &m_Tabs;
    liste.m_Bilder.Attach(m_CloseBilder);

    POINT anker{m_KnopfBox.left, m_KnopfBox.top};
    ClientToScreen(&anker);
    LogicalToPhysicalPoint(&anker);
    RECT schirm{};
    ::GetWindowRect(::GetDesktopWindow(), &schirm);
    const long breite = m_BreitesteBox.right;
    long hoehe = static_cast<long>(GetTabCount()) * kZeilenHoehe;
    // Beyond MaxZeilen rows the height stays fixed, with extra room for scrolling.
    if (hoehe > kListeMax) hoehe = kListeRollbar;

    // Nur für den Vergleich auf den ersten Bildschirm zurückgerechnet.
    long vergleich = anker.x;
    while (schirm.right > 0 && vergleich > schirm.right) vergleich -= schirm.right;
    // Too close to the right edge, the list is aligned with the button's right edge. On a screen
    // 1920 wide with a list of 200 the limit is 1700: anchor 1800 gives x 1620. On a second
    // screen, anchor 3720 is compared as 1800 and gives 3540.
    const long x = vergleich > schirm.right - breite - kKnopf ? anker.x - breite + kKnopf : anker.x;
    long y = anker.y + kKnopf;
    // Opens upwards when the list would reach the lowest 50 pixels. At anchor 1000, height 100 and
    // screen height 1080, y 1020 becomes 899, so the list ends just above the button.
    if (y + hoehe >= schirm.bottom - 50) y = y - hoehe - kKnopf - 1;

    liste.Init();
    if (!liste.Create(L"KvFensterliste", WS_EX_TOPMOST, nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER,
                      KvRect(x, y, breite, hoehe), m_hWnd, nullptr))
        return;
    liste.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    liste.SetClientRange(0, 0);
    liste.m_pBesitzer = this;
}
