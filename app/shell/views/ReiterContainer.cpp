/*
 * Keeps m_Reiter in step with the items of the tab control, so one index is valid for both, and
 * m_Aktiv names the tab whose page is visible. A click arrives in OnNotify and runs through
 * WaehleReiter, which asks NimmReiter, switches with Zeige and then calls NachWahl. When a page
 * window dies, OnParentNotify takes its tab out and chooses a successor. ErzeugeFeld has to
 * succeed before tabs can be added.
 */
#include "app/shell/views/ReiterContainer.h"

#include "app/shell/views/ReiterBild.h"
#include "app/shell/views/SpielplanAnsicht.h"

#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvAnsicht.h"

#include <commctrl.h>

namespace {

// Neben und unter den Reitern liegt der Grund der Ansichten, nicht der des Systems.
LRESULT CALLBACK FeldMitGrund(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                              DWORD_PTR /*daten*/) {
    if (nachricht == WM_ERASEBKGND) {
        reiterbild::FuelleGrund(hwnd, reinterpret_cast<HDC>(wParam));
        return 1;
    }
    // A subclass has to be removed before its window is gone; the message still travels on to the
    // control below.
    if (nachricht == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, &FeldMitGrund, kennung);
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

} // namespace

template <class Ansicht>
ReiterContainer<Ansicht>::ReiterContainer(int seitenOben, bool mitFokus, bool grundImFeld)
    : m_SeitenOben(seitenOben), m_MitFokus(mitFokus), m_GrundImFeld(grundImFeld) {}

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
template <class Ansicht> ReiterContainer<Ansicht>::~ReiterContainer() {
    // The derived part is already gone here, so virtual calls made while the window dies end in
    // this class, and an overridden NimmReiter or NachWahl no longer runs.
    if (this->m_hWnd && ::IsWindow(this->m_hWnd)) this->DestroyWindow();
}

template <class Ansicht> bool ReiterContainer<Ansicht>::ErzeugeFeld(unsigned id, int breite) {
    m_FeldId = id;
    m_Feld = reiterbild::ErzeugeFeld(this->m_hWnd, id, breite);
    if (m_Feld && m_GrundImFeld) ::SetWindowSubclass(m_Feld, &FeldMitGrund, id, 0);
    return m_Feld != nullptr;
}

template <class Ansicht>
int ReiterContainer<Ansicht>::FuegeReiterAn(CFenster* seite, const wchar_t* text, unsigned long long daten) {
    if (!m_Feld || (seite && !*seite)) return -1;
    HWND hwnd = seite ? static_cast<HWND>(*seite) : nullptr;
    // The container must be the real parent: LegeAus positions pages in its client coordinates,
    // and the destroy notice goes to the parent.
    if (hwnd && ::GetParent(hwnd) != this->m_hWnd) ::SetParent(hwnd, this->m_hWnd);
    // The handle is stored beside the page because OnParentNotify finds the tab by handle alone.
    m_Reiter.push_back({seite, hwnd, KvStringW(text ? text : L""), daten});
    reiterbild::FuegeEin(m_Feld, -1, m_Reiter.back().Text.getData());
    // The first tab, also after all others have gone, is shown through Zeige, so neither
    // NimmReiter nor NachWahl is called for it.
    if (m_Aktiv < 0)
        Zeige(0);
    else if (hwnd)
        ::ShowWindow(hwnd, SW_HIDE);
    return GetTabCount() - 1;
}

template <class Ansicht>
CFenster* ReiterContainer<Ansicht>::LegeSeiteAn(std::unique_ptr<CFenster> seite, unsigned id,
                                                const wchar_t* text, unsigned long long daten) {
    if (!seite) return nullptr;
    CFenster* roh = seite.get();
    // Ownership is taken before the window exists. The object stays in m_Eigene until the
    // container ends, even if creation fails or its tab is removed later.
    m_Eigene.push_back(std::move(seite));
    if (!roh->Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                     0, m_SeitenOben, 200, 200, this->m_hWnd,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))))
        return nullptr;
    return FuegeReiterAn(roh, text, daten) >= 0 ? roh : nullptr;
}

// TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not lead back into OnNotify. An invalid index
// changes nothing.
template <class Ansicht> void ReiterContainer<Ansicht>::Zeige(int index) {
    if (!Gueltig(index)) return;
    m_Aktiv = index;
    ::SendMessageW(m_Feld, TCM_SETCURSEL, index, 0);
    for (int i = 0; i < GetTabCount(); ++i)
        if (HWND hwnd = m_Reiter[static_cast<size_t>(i)].Hwnd; hwnd && ::IsWindow(hwnd))
            ::ShowWindow(hwnd, i == index ? SW_SHOW : SW_HIDE);
}

template <class Ansicht> bool ReiterContainer<Ansicht>::WaehleReiter(int i) {
    // NimmReiter stands last because it may already record the choice; it must only see a valid
    // index. A refusal leaves m_Aktiv and the visible page as they were.
    if (!m_Feld || !Gueltig(i) || !NimmReiter(i)) return false;
    Zeige(i);
    NachWahl(i);
    return true;
}

template <class Ansicht> CFenster* ReiterContainer<Ansicht>::GetFensterbyIndex(int index) const {
    return Gueltig(index) ? m_Reiter[static_cast<size_t>(index)].Seite : nullptr;
}

template <class Ansicht> const wchar_t* ReiterContainer<Ansicht>::GetTabName(int index) const {
    return Gueltig(index) ? m_Reiter[static_cast<size_t>(index)].Text.getData() : nullptr;
}

template <class Ansicht>
bool ReiterContainer<Ansicht>::GetTabData(int index, unsigned long long& daten) const {
    if (!Gueltig(index)) return false;
    daten = m_Reiter[static_cast<size_t>(index)].Daten;
    return true;
}

template <class Ansicht> int ReiterContainer<Ansicht>::IndexVon(const CFenster* seite) const {
    // The test for null matters: tabs drawn by the container store a null page and would otherwise
    // match.
    for (int i = 0; seite && i < GetTabCount(); ++i)
        if (m_Reiter[static_cast<size_t>(i)].Seite == seite) return i;
    return -1;
}

template <class Ansicht> CFenster* ReiterContainer<Ansicht>::GewaehlteAnsicht() {
    // Null means that no tab is selected at all, as opposed to a selected tab without a page,
    // which yields the container.
    if (!Gueltig(m_Aktiv)) return nullptr;
    CFenster* seite = GetAktivTabFenster();
    return seite ? seite : this;
}

template <class Ansicht>
long long ReiterContainer<Ansicht>::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf,
                                             HWND hwndFrom) {
    if (m_Feld && idFrom == m_FeldId && code == TCN_SELCHANGE) {
        // The control has already moved its selection when this notice arrives, so TCM_GETCURSEL
        // returns the new tab.
        WaehleReiter(static_cast<int>(::SendMessageW(m_Feld, TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    return Ansicht::OnNotify(idFrom, code, kopf, hwndFrom);
}

template <class Ansicht>
long long ReiterContainer<Ansicht>::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    return reiterbild::Zeichne(static_cast<unsigned>(id), dis, m_MitFokus) ? 1 : Ansicht::OnDrawItem(id, dis);
}

// Der Reiter geht; war er gewählt, wird der davor gewählt wie mit einem Klick, damit die Art ihn sich merkt
// (sonst bliebe der Reiter der Phase im Dokument und in der Datei, und Befehle träfen eine verborgene Seite).
template <class Ansicht>
long long ReiterContainer<Ansicht>::OnParentNotify(unsigned int ereignis, int kindId, HWND kind) {
    // The low word holds the event, the high word the child's id. The tab control itself is no
    // page and is left out.
    if (LOWORD(ereignis) == WM_DESTROY && kind && kind != m_Feld) {
        for (int i = 0; i < GetTabCount(); ++i) {
            if (m_Reiter[static_cast<size_t>(i)].Hwnd != kind) continue;
            m_Reiter.erase(m_Reiter.begin() + i);
            // Removes the same index from the control to keep both lists aligned; the control may
            // already be gone when the whole container is closing.
            if (m_Feld && ::IsWindow(m_Feld)) ::SendMessageW(m_Feld, TCM_DELETEITEM, i, 0);
            const int aktiv = m_Aktiv;
            // Until a successor is set no tab counts as active, so NimmReiter does not meet the
            // index of the vanished one.
            m_Aktiv = -1;
            // Example with tab 1 removed: active 2 moves to 1, active 1 falls back to 0, active 0
            // stays. If tab 0 was active and goes, its right neighbour takes index 0.
            const int neu = aktiv > i ? aktiv - 1 : aktiv == i ? (i > 0 ? i - 1 : 0) : aktiv;
            // If another tab was active, its page is unchanged and Zeige merely sets the shifted
            // index. If the active one went, the successor is chosen through WaehleReiter, and
            // Zeige steps in should NimmReiter refuse.
            if (GetTabCount() > 0 && (aktiv != i || !WaehleReiter(neu))) Zeige(neu);
            break;
        }
    }
    return Ansicht::OnParentNotify(ereignis, kindId, kind);
}

template <class Ansicht> long long ReiterContainer<Ansicht>::OnSize(unsigned long long art, SIZE* groesse) {
    // The base class handles the new size first, then LegeAus, which a derived class may override,
    // places the children.
    Ansicht::OnSize(art, groesse);
    LegeAus();
    return 0;
}

template <class Ansicht> void ReiterContainer<Ansicht>::LegeAus() {
    RECT r{};
    ::GetClientRect(this->m_hWnd, &r);
    if (m_Feld) ::MoveWindow(m_Feld, 0, 0, r.right, ReiterHoehe, TRUE);
    // Clamped so that a small window gives no negative height: with pages starting at 30, a client
    // height of 400 leaves 370 and one of 20 leaves 0.
    const int hoehe = r.bottom > m_SeitenOben ? r.bottom - m_SeitenOben : 0;
    // Hidden pages are resized too, so Zeige only has to switch visibility.
    for (const Reiter& s : m_Reiter)
        if (s.Hwnd && ::IsWindow(s.Hwnd)) ::MoveWindow(s.Hwnd, 0, m_SeitenOben, r.right, hoehe, TRUE);
    ::InvalidateRect(this->m_hWnd, nullptr, FALSE);
}

// Unter den Seiten liegt nur der Grund.
template <class Ansicht> long long ReiterContainer<Ansicht>::WM_Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
    // OnEraseBkGnd paints nothing, so the background is filled here.
    HDC dc = ::BeginPaint(hwnd, &ps);
    reiterbild::FuelleGrund(hwnd, dc);
    ::EndPaint(hwnd, &ps);
    return 0;
}

// The member bodies are in this .cpp, so a container over a further base class needs its own
// instantiation here or it will not link.
template class ReiterContainer<KvAnsicht>;
template class ReiterContainer<SpielplanAnsicht>;
