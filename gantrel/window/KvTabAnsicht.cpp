/*
 * Keeps a system tab strip and a list of page windows in step and shows one page at a time.
 * AddFenster and LoescheTab change the strip first and m_Seiten only once the strip has accepted,
 * so an index means the same in both. A switch takes one of two roads: SetAktiveTab swaps the
 * pages itself, while a click arrives in OnNotify as two notifications, the first hiding and the
 * second showing. Both roads report through OnTabFensterGeaendert.
 */
#include "gantrel/window/KvTabAnsicht.h"

#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"

namespace {

constexpr unsigned long kBehaelterStil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

} // namespace

KvTabAnsicht::KvTabAnsicht() {
    m_bTab = true;
}

KvTabAnsicht::KvTabAnsicht(KvTabAnsicht& andere)
    : CFenster(andere), m_Seiten(andere.m_Seiten), m_TabCtrl(andere.m_TabCtrl), m_TabStil(andere.m_TabStil),
      m_ExStil(andere.m_ExStil), m_Id(andere.m_Id) {
    m_bTab = true;
}

KvTabAnsicht& KvTabAnsicht::operator=(KvTabAnsicht& andere) {
    if (&andere == this || m_hWnd.Besitzt()) return *this;
    CFenster::operator=(andere);
    m_Seiten = andere.m_Seiten;
    // The cast selects the assignment of CFenster for the strip, so only the window part is taken
    // over here.
    static_cast<CFenster&>(m_TabCtrl) = andere.m_TabCtrl;
    m_TabStil = andere.m_TabStil;
    m_ExStil = andere.m_ExStil;
    m_Id = andere.m_Id;
    m_bTab = true;
    return *this;
}

KvTabAnsicht::~KvTabAnsicht() {
    // Ein Alias leert den Reiter nicht, den das Original noch zeigt.
    if (!IsAttached() && m_TabCtrl.IsWindow()) m_TabCtrl.DeleteAllItems();
    m_Seiten.DeleteAllElemente();
}

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

bool KvTabAnsicht::Create(unsigned long exStil, unsigned long tabStil, int x, int y, int breite, int hoehe,
                          HWND parent, unsigned long long id) {
    return Erzeuge(exStil, tabStil, kBehaelterStil, x, y, breite, hoehe, parent, id);
}

bool KvTabAnsicht::Create(unsigned long exStil, unsigned long tabStil, KvRect rect, HWND parent,
                          unsigned long long id) {
    return Erzeuge(exStil, tabStil, kBehaelterStil | WS_CLIPCHILDREN, rect.left, rect.top, rect.right,
                   rect.bottom, parent, id);
}

bool KvTabAnsicht::Erzeuge(unsigned long exStil, unsigned long tabStil, unsigned long stil, int x, int y,
                           int breite, int hoehe, HWND parent, unsigned long long id) {
    if (m_hWnd) return false;
    // These three must be stored before CFenster::Create: the window procedure runs WM_Create
    // during that call, and WM_Create builds the strip from them.
    m_Id = id;
    m_TabStil = tabStil | kBehaelterStil;
    m_ExStil = exStil;
    return CFenster::Create(L"TABANSICHT", exStil, nullptr, stil, x, y, breite, hoehe, parent,
                            reinterpret_cast<HMENU>(id));
}

// Ohne Reiter bleibt der Behälter stehen, nur leer: jede Operation findet dann keine Reiter.
long long KvTabAnsicht::WM_Create(CREATESTRUCTW* cs, HWND hwnd) {
    // The creating call has not returned yet, so the handle is entered by hand; GetClientRect
    // below needs it. The strip gets the same id as the container, which is what OnNotify compares
    // with.
    m_hWnd.SetzeHandle(hwnd);
    SetClientRange(0, 0);
    if (!m_TabCtrl.Create(m_TabStil, m_ExStil, GetClientRect(), hwnd, m_Id)) return 0;
    return CFenster::WM_Create(cs, hwnd);
}

void KvTabAnsicht::LeereSeiten() {
    if (m_TabCtrl.IsWindow()) m_TabCtrl.DeleteAllItems();
    m_Seiten.DeleteAllElemente();
}

void KvTabAnsicht::WM_Destroy() {
    // Runs while the strip's window still exists, so its items can be removed. The pages are only
    // forgotten here, not destroyed.
    LeereSeiten();
    if (m_TabCtrl.IsWindow()) m_TabCtrl.DestroyWindow();
    CFenster::WM_Destroy();
}

// ---------------------------------------------------------------------------------------------
// Seiten zeigen und verstecken

KvRect KvTabAnsicht::Anzeige() {
    RECT flaeche = GetClientRect();
    m_TabCtrl.AdjustRect(FALSE, &flaeche);
    // AdjustRect leaves edges, while KvRect carries width and height. Edges 4, 24, 396, 296 become
    // x 4, y 24, width 392, height 272.
    return KvRect(flaeche.left, flaeche.top, flaeche.right - flaeche.left, flaeche.bottom - flaeche.top);
}

void KvTabAnsicht::VersteckeSeite(CFenster* seite) {
    if (!seite) return;
    seite->SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0,
                        SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE);
}

// Die Mausaktivierung lässt eine Ansicht sich beim Rahmen als aktive melden.
void KvTabAnsicht::ZeigeSeite(CFenster* seite) {
    KvRect flaeche = Anzeige();
    seite->SetWindowPos(HWND_TOP, &flaeche, SWP_SHOWWINDOW);
    seite->SetFocus();
    // Imitates a left click into the client area of the page, because SetFocus alone sends no
    // mouse activation.
    seite->SendMessageW(WM_MOUSEACTIVATE, reinterpret_cast<unsigned long long>(::GetForegroundWindow()),
                        MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
}

bool KvTabAnsicht::SetAktiveTab(int index) {
    HWND oben = m_hWnd ? ::GetAncestor(m_hWnd, GA_ROOT) : nullptr;
    CFenster* oberstes = oben && oben != m_hWnd ? KvXFindeWinObjekt(oben) : nullptr;
    const long long anzahl = m_Seiten.GetAnzahlElemente();
    if (GetAnzahlTabs() <= 0 || index < 0 || index >= anzahl) return false;
    // TCM_SETCURSEL meldet nichts; den Seitenwechsel macht diese Methode selbst.
    const int vorher = m_TabCtrl.SetCurSel(index);
    CFenster* seite = m_Seiten[index];
    if (!seite || !oberstes) return false;
    if (vorher >= anzahl) {
        OnTabFensterGeaendert(index);
        return true;
    }
    // Hiding comes before showing because both can be the same page: after LoescheTab removes an
    // unselected tab, the old and new index are equal, and the page must end up visible. With -1
    // nothing was selected, so there is nothing to hide.
    if (vorher >= 0) VersteckeSeite(m_Seiten[vorher]);
    ZeigeSeite(seite);
    // Das Rahmenmerkmal setzt nur der Konstruktor von KvFrameFenster.
    if (oberstes->IsFrame()) static_cast<KvFrameFenster*>(oberstes)->SetAktiveAnsicht(seite);
    OnTabFensterGeaendert(index);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Seiten hinzufügen und entfernen

bool KvTabAnsicht::AddFenster(int index, CFenster* seite, KvStringW& text, unsigned long long daten) {
    if (!seite || !m_TabCtrl.IsWindow() || !m_hWnd) return false;
    if (KvXFindeWinObjekt(::GetParent(*seite)) != this) seite->SetParent(m_hWnd);
    // Der Reiter setzt einen Index hinter dem Ende ans Ende und nennt den, den er nahm.
    const int neu = m_TabCtrl.InsertItem(index, text.getData() ? text.getData() : L"", daten);
    if (neu == -1) return false;
    // The list follows the index the strip really used. With three pages, index 1 gives 1 and
    // inserts before page 1; index 99 gives 3 and appends.
    if (neu < m_Seiten.GetAnzahlElemente())
        m_Seiten.EinfuegenElementVor(neu, seite);
    else
        m_Seiten.AddElement(seite);
    // The first page is activated at once; later ones start hidden until they are selected.
    if (m_Seiten.GetAnzahlElemente() == 1)
        SetAktiveTab(0);
    else
        seite->ShowWindow(SW_HIDE);
    return true;
}

bool KvTabAnsicht::LoescheTab(int index) {
    if (GetAnzahlTabs() <= 0 || index < 0 || index >= m_Seiten.GetAnzahlElemente()) return false;
    if (!m_TabCtrl.DeleteItem(index)) return false;
    // The pointer is fetched before the entry goes, since OnTabDelete still needs it at the end.
    CFenster* seite = m_Seiten[index];
    if (seite) seite->ShowWindow(SW_HIDE);
    m_Seiten.DeleteElement(index);
    const int auswahl = m_TabCtrl.GetCurSel();
    // -1 means the removed tab was the selected one, so tab 0 takes over. After the last tab is
    // gone, SetAktiveTab refuses and no page is shown.
    SetAktiveTab(auswahl == -1 ? 0 : auswahl);
    OnTabDelete(seite);
    return true;
}

bool KvTabAnsicht::loescheAlleTabs() {
    if (GetAnzahlTabs() <= 0) return false;
    for (long long i = 0; i < m_Seiten.GetAnzahlElemente(); ++i) {
        CFenster* seite = m_Seiten[i];
        if (seite) seite->ShowWindow(SW_HIDE);
        // The list still holds this pointer until LeereSeiten runs, so an override must not follow
        // the entries of pages already handed over, nor change the list during the loop.
        OnTabDelete(seite);
    }
    LeereSeiten();
    return true;
}

void KvTabAnsicht::OnTabFensterGeaendert(int /*index*/) {}

void KvTabAnsicht::OnTabDelete(CFenster* seite) {
    if (!seite) return;
    // The window goes first, while the object can still handle its final messages. Pages must come
    // from new; an override that does not call this takes over both steps.
    seite->DestroyWindow();
    delete seite;
}

// ---------------------------------------------------------------------------------------------
// Abfragen

CFenster* KvTabAnsicht::GetAktiveTabAnsicht() {
    if (GetAnzahlTabs() <= 0) return nullptr;
    // Without a selection the index is -1, which GetTabAnsicht turns into null.
    return GetTabAnsicht(GetAktivTabIndex());
}

HWND KvTabAnsicht::GetActiveWindow() {
    CFenster* seite = GetAktiveTabAnsicht();
    return seite ? static_cast<HWND>(*seite) : nullptr;
}

int KvTabAnsicht::GetAktivTabIndex() {
    return m_TabCtrl.GetCurSel();
}

int KvTabAnsicht::GetAnzahlTabs() {
    return m_TabCtrl.IsWindow() ? m_TabCtrl.GetItemCount() : 0;
}

CFenster* KvTabAnsicht::GetTabAnsicht(int index) {
    if (index < 0 || index >= m_Seiten.GetAnzahlElemente()) return nullptr;
    return m_Seiten[index];
}

int KvTabAnsicht::FindeTab(CFenster* seite) {
    return static_cast<int>(m_Seiten.FindeElement(0, seite));
}

unsigned long long KvTabAnsicht::GetItemData(int index) {
    return m_TabCtrl.GetItemData(index);
}

int KvTabAnsicht::SetItemData(int index, unsigned long long daten) {
    return m_TabCtrl.SetItemData(index, daten);
}

KvStringW KvTabAnsicht::GetTabText(int index) {
    return m_TabCtrl.GetTabText(index);
}

void KvTabAnsicht::SetTabText(int index, KvStringW& text) {
    m_TabCtrl.SetTabText(index, text);
}

// ---------------------------------------------------------------------------------------------
// Meldungen des Reiters und Größe

long long KvTabAnsicht::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND /*hwndFrom*/) {
    if (idFrom != m_Id) return 0;
    // The strip's tooltip asks for its text. The parent receives the original structure and can
    // fill it in place before SendMessageW returns.
    if (code == static_cast<unsigned int>(TTN_GETDISPINFOW)) {
        HWND eltern = ::GetParent(m_hWnd);
        if (KvXFindeWinObjekt(eltern))
            ::SendMessageW(eltern, WM_NOTIFY, idFrom, reinterpret_cast<LPARAM>(kopf));
        return 0;
    }
    // During TCN_SELCHANGING the strip still names the old tab, during TCN_SELCHANGE already the
    // new one. The same lookup therefore yields first the page to hide, then the page to show.
    const int auswahl = m_TabCtrl.GetCurSel();
    if (auswahl < 0 || auswahl >= m_Seiten.GetAnzahlElemente()) return 0;
    CFenster* seite = m_Seiten[auswahl];
    switch (code) {
    case static_cast<unsigned int>(NM_CLICK):
        if (seite) seite->SetFocus();
        break;
    case static_cast<unsigned int>(TCN_SELCHANGING):
        VersteckeSeite(seite);
        break;
    case static_cast<unsigned int>(TCN_SELCHANGE):
        if (seite) ZeigeSeite(seite);
        OnTabFensterGeaendert(auswahl);
        break;
    default:
        break;
    }
    // For TCN_SELCHANGING, 0 permits the change; any other value would keep the old tab selected.
    return 0;
}

long long KvTabAnsicht::OnSize(unsigned long long /*art*/, SIZE* groesse) {
    const SIZE g = groesse ? *groesse : SIZE{0, 0};
    // The strip is resized first because Anzeige computes the page area from it. Hidden pages keep
    // their old size until ZeigeSeite fits them.
    m_TabCtrl.SetWindowPos(nullptr, 0, 0, g.cx, g.cy, SWP_NOACTIVATE | SWP_NOZORDER);
    if (CFenster* seite = GetAktiveTabAnsicht()) {
        KvRect flaeche = Anzeige();
        seite->SetWindowPos(HWND_TOP, &flaeche, 0);
    }
    return 1;
}
