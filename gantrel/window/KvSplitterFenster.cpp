/*
 * Divides a window into a grid of columns and rows whose borders can be dragged. Each axis has an
 * array of SplitPane with a wished size m_nSoll and an actual size m_nIst; RecalcLayout derives
 * the actual sizes and then positions bars and views. Views are not stored but found through child
 * window IDs computed from column and row, while KvIDManager records which IDs are taken. Create
 * must come first; inserting or deleting a column or row, like dragging a bar, alters the arrays
 * and then calls LegeNeu.
 */
#include "gantrel/window/KvSplitterFenster.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvAnsicht.h"
#include "gantrel/window/KvFensterListe.h"

#include <algorithm>
#include <new>

namespace {

// Besides being the thickness of a bar, this is the gap that the layout leaves between two
// neighbouring panes.
constexpr int B = KvSplitterFenster::RAHMEN_BREITE;

// Nur die Grenze zweier Felder zieht; ein Fenster bekommt nie eine negative Größe.
int NichtNegativ(int wert) {
    return wert < 0 ? 0 : wert;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Anlegen und Zerstören

KvSplitterFenster::KvSplitterFenster() {
    m_bSplitter = true;
    // The bar objects exist from the start, one fewer per axis than the possible panes; their
    // windows come later through Anlegen. A failed allocation leaves a null pointer, which is why
    // the bars are tested before use.
    for (auto* leisten : {m_SpaltenRahmen, m_ZeilenRahmen})
        for (int k = 0; k < MAX_PANES - 1; ++k)
            leisten[k].reset(new (std::nothrow) KvSplitterRahmen);
}

KvSplitterFenster::~KvSplitterFenster() = default;

bool KvSplitterFenster::Create(unsigned long exStil, unsigned long stil, KvSize groesse, HWND parent, int spalten,
                               int zeilen, unsigned int id) {
    // The grid needs at least two panes and at most MAX_PANES per axis, so 1 x 1 is refused.
    if (spalten < 1 || spalten > MAX_PANES || zeilen < 1 || zeilen > MAX_PANES || spalten * zeilen < 2)
        return false;
    if (m_hWnd) return false;
    CFenster* eltern = parent ? KvXFindeWinObjekt(parent) : nullptr;
    if (!eltern) return false;
    // Created before the window and moved into the member only after success, so a failed Create
    // leaves no ID manager behind.
    auto kennungen = std::unique_ptr<KvIDManager>(new (std::nothrow) KvIDManager(ERSTE_PANE_ID, LETZTE_PANE_ID));
    if (!kennungen) return false;
    if (!CFenster::Create(L"KvSplitterWnd", exStil | WS_EX_TOOLWINDOW, nullptr, stil | WS_CHILD | WS_CLIPSIBLINGS,
                          0, 0, groesse.cx, groesse.cy, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id))))
        return false;
    m_bSplitter = true;
    m_pParent = eltern;
    m_pIDManager = std::move(kennungen);
    // The counts are set only after the window exists. A WM_SIZE arriving during its creation
    // finds them at 0, and RecalcLayout returns without touching the arrays.
    m_nSpalten = spalten;
    m_nZeilen = zeilen;
    // Each column starts with an equal share: a width of 600 and 3 columns give 200 each. The bars
    // are not deducted here; Verteile makes up for that in the last entry.
    for (int c = 0; c < MAX_PANES; ++c)
        m_Spalten[c] = c < spalten ? SplitPane{groesse.cx / spalten, -1, 1} : SplitPane{};
    for (int r = 0; r < MAX_PANES; ++r)
        m_Zeilen[r] = r < zeilen ? SplitPane{groesse.cy / zeilen, groesse.cy / zeilen, 0} : SplitPane{};

    // Die Leisten zunächst nach den Wunschgrößen; das Layout gleich danach legt sie endgültig.
    const KvRect client = GetClientRect();
    for (int k = 0; k < spalten - 1; ++k)
        if (m_SpaltenRahmen[k])
            m_SpaltenRahmen[k]->Anlegen(m_hWnd, (k + 1) * m_Spalten[0].m_nSoll + k * B, 0, B, client.Hoehe(), 0);
    // Bar k lies behind k + 1 panes and k earlier bars: with a height of 200 per row, bar 0 starts
    // at 200 and bar 1 at 400 + B.
    for (int k = 0; k < zeilen - 1; ++k)
        if (m_ZeilenRahmen[k])
            m_ZeilenRahmen[k]->Anlegen(m_hWnd, 0, (k + 1) * m_Zeilen[0].m_nSoll + k * B, client.Breite(), B, 1);
    SetminFensterGroesse(0, 0);
    LegeNeu();
    SetActiveWindow();
    return true;
}

void KvSplitterFenster::WM_Destroy() {
    if (m_pIDManager) {
        // The views go first, while GetDlgItem can still find them through this window and the
        // manager still knows which IDs are taken.
        for (unsigned int id = ERSTE_PANE_ID; id <= LETZTE_PANE_ID; ++id) {
            if (!m_pIDManager->GetIdStatus(id)) continue;
            if (CFenster* ansicht = KvXFindeWinObjekt(GetDlgItem(static_cast<int>(id)))) ansicht->DestroyWindow();
            m_pIDManager->LoescheId(id);
        }
    }
    for (int i = 0; i < MAX_PANES; ++i)
        m_Spalten[i] = m_Zeilen[i] = SplitPane{};
    m_pIDManager.reset();
    // Only the windows of the bars are destroyed. The objects stay, so that a later Create can
    // give them new windows.
    for (auto* leisten : {m_SpaltenRahmen, m_ZeilenRahmen})
        for (int k = 0; k < MAX_PANES - 1; ++k)
            if (leisten[k] && leisten[k]->IsWindow()) leisten[k]->DestroyWindow();
    m_nSpalten = m_nZeilen = 0;
    m_pParent = nullptr;
    CFenster::WM_Destroy();
}

// ---------------------------------------------------------------------------------------------
// Überschriebene Fächer

long long KvSplitterFenster::OnChildActivate() {
    return DefWindowProcW(WM_CHILDACTIVATE, 0, 0);
}

// Die Felder und Leisten decken alles; Löschen ließe es flackern.
long long KvSplitterFenster::OnEraseBkGnd(HDC) {
    return 1;
}

long long KvSplitterFenster::OnSize(unsigned long long art, SIZE* groesse) {
    // The layout runs before the default handling. That handling expects the size packed in one
    // parameter, so it is put together again from groesse.
    if (groesse) RecalcLayout(nullptr, *groesse);
    return DefWindowProcW(WM_SIZE, art, groesse ? MAKELPARAM(groesse->cx, groesse->cy) : 0);
}

void KvSplitterFenster::OnUpdate() {}

KvRect KvSplitterFenster::GetClientRect() const {
    return CFenster::GetClientRect();
}

// ---------------------------------------------------------------------------------------------
// Layout

int KvSplitterFenster::Anfang(const SplitPane* panes, int bis) {
    // Adds up the actual sizes of the first bis panes, each with the bar behind it: sizes 100 and
    // 150 put pane 2 at 250 + 2 * B. Bar k therefore lies at Anfang(panes, k) + m_nIst of pane k.
    int x = 0;
    for (int j = 0; j < bis; ++j)
        x += panes[j].m_nIst + B;
    return x;
}

// Jeder Eintrag außer dem letzten bekommt seine Wunschgröße, solange sie in den Rest passt, sonst den
// Rest weniger 4; der letzte bekommt immer den Rest. Ein Eintrag, der schon zu groß ist, wird gekürzt
// und beendet den Durchgang.
void KvSplitterFenster::Verteile(SplitPane* panes, int anzahl, int platz) {
    // With 500 pixels and three wishes of 200, a small B and no entry already too large, the first
    // two get 200 each; 100 - 2 * B are left, and the last entry gets these despite its wish.
    for (int i = 0; i < anzahl; ++i) {
        const bool letzter = i == anzahl - 1;
        const int grenze = platz - B;
        const int rest = NichtNegativ(letzter ? platz : platz - 4);
        SplitPane& p = panes[i];
        if (p.m_nIst > grenze) {
            p.m_nIst = rest;
            return;
        }
        p.m_nIst = (p.m_nSoll > grenze || letzter) ? rest : p.m_nSoll;
        platz -= p.m_nIst + B;
        // Once the space is used up, the entries behind keep their previous m_nIst; RecalcLayout
        // does not move panes that start beyond the edge.
        if (platz <= 0) return;
    }
}

void KvSplitterFenster::LegeNeu() {
    // For changes that come without WM_SIZE: the layout runs again with the present client size.
    const KvRect client = GetClientRect();
    RecalcLayout(nullptr, SIZE{client.Breite(), client.Hoehe()});
}

void* KvSplitterFenster::RecalcLayout(void*, SIZE groesse) {
    // Sizes are worked out first, positions afterwards, because Anfang adds up the finished m_nIst
    // values. The result is a null pointer in either case.
    if (!m_hWnd || m_nSpalten < 1 || m_nZeilen < 1) return nullptr;
    Verteile(m_Spalten, m_nSpalten, groesse.cx);
    Verteile(m_Zeilen, m_nZeilen, groesse.cy);

    // Collecting the moves lets the windows change together instead of one after another. The
    // number is only a first estimate: a 2 x 2 grid reserves 8 places for 4 panes and 2 bars. If
    // DeferWindowPos fails it returns null and the batch is lost, so each loop checks pos and
    // EndDeferWindowPos is then left out.
    HDWP pos = BeginDeferWindowPos(m_nSpalten * m_nZeilen * 2);
    for (int k = 0; k < m_nSpalten - 1 && pos; ++k) {
        // The bar fills the gap behind pane k. HWND_BOTTOM keeps the bars below the views, on
        // which GetAktivePaneAnsicht relies.
        if (m_SpaltenRahmen[k] && m_SpaltenRahmen[k]->IsWindow())
            pos = ::DeferWindowPos(pos, *m_SpaltenRahmen[k], HWND_BOTTOM, Anfang(m_Spalten, k) + m_Spalten[k].m_nIst,
                                   0, B, groesse.cy, SWP_NOACTIVATE);
        // A pane of size 0 means that the space has run out, so the bars behind it are not placed
        // any more.
        if (m_Spalten[k].m_nIst == 0) break;
    }
    for (int k = 0; k < m_nZeilen - 1 && pos; ++k) {
        if (m_ZeilenRahmen[k] && m_ZeilenRahmen[k]->IsWindow())
            pos = ::DeferWindowPos(pos, *m_ZeilenRahmen[k], HWND_BOTTOM, 0, Anfang(m_Zeilen, k) + m_Zeilen[k].m_nIst,
                                   groesse.cx, B, SWP_NOACTIVATE);
        if (m_Zeilen[k].m_nIst == 0) break;
    }
    for (int c = 0; c < m_nSpalten && pos; ++c) {
        const int x = Anfang(m_Spalten, c);
        if (x > groesse.cx) break;
        for (int r = 0; r < m_nZeilen && pos; ++r) {
            const int y = Anfang(m_Zeilen, r);
            if (y > groesse.cy) break;
            HWND feld = GetDlgItem(static_cast<int>(GetPaneID(c, r)));
            // An empty cell has no child window and is passed over; its space stays reserved.
            if (feld && KvXFindeWinObjekt(feld))
                pos = ::DeferWindowPos(pos, feld, nullptr, x, y, NichtNegativ(m_Spalten[c].m_nIst),
                                       NichtNegativ(m_Zeilen[r].m_nIst), SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    if (pos) EndDeferWindowPos(pos);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Felder, Spalten und Zeilen

KvSplitterFenster::Achse KvSplitterFenster::GetAchse(unsigned int art) {
    // Lets the same code serve columns and rows. The last value is the distance between the IDs of
    // neighbouring panes: one column further adds 1, one row further adds 8.
    if (art == 0) return Achse{m_Spalten, m_SpaltenRahmen, m_nSpalten, 1};
    return Achse{m_Zeilen, m_ZeilenRahmen, m_nZeilen, 8};
}

bool KvSplitterFenster::FuegeAnsichtEin(int spalte, int zeile, KvSize groesse, KvAnsicht* ansicht,
                                        unsigned long exStil, unsigned long stil) {
    // The cell must lie in the present grid, and the view must not have a window yet, since it is
    // created here as a child of the splitter.
    if (spalte < 0 || spalte >= m_nSpalten || zeile < 0 || zeile >= m_nZeilen || !ansicht || ansicht->IsWindow())
        return false;
    const unsigned int id = GetPaneID(spalte, zeile);
    // A taken ID means an occupied cell; LoescheAnsicht has to clear it first.
    if (!m_pIDManager || m_pIDManager->GetIdStatus(id)) return false;
    // Erst das nächste Layout gibt dem Feld die neuen Wunschgrößen.
    if (!ansicht->Create(L"KvSplitterAnsicht", exStil, nullptr, stil | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                         Anfang(m_Spalten, spalte), Anfang(m_Zeilen, zeile), NichtNegativ(m_Spalten[spalte].m_nIst),
                         NichtNegativ(m_Zeilen[zeile].m_nIst), m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id))))
        return false;
    // The wish applies to the whole column and the whole row, so the view inserted last decides
    // for its neighbours too. It is set only after the window has been created, so a failure
    // leaves the sizes alone.
    m_Spalten[spalte].m_nSoll = groesse.cx;
    m_Zeilen[zeile].m_nSoll = groesse.cy;
    m_pIDManager->SetId(id, 1);
    ansicht->RedrawWindow(RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME, nullptr,
                          nullptr);
    return true;
}

bool KvSplitterFenster::LoescheAnsicht(int spalte, int zeile) {
    // Frees one cell without changing the grid: column, row and sizes stay, and a new view can be
    // inserted there. Only the window is destroyed here; the view object is not deleted by this
    // method.
    if (spalte < 0 || spalte >= MAX_PANES || zeile < 0 || zeile >= MAX_PANES || !m_pIDManager) return false;
    const unsigned int id = GetPaneID(spalte, zeile);
    if (!m_pIDManager->GetIdStatus(id)) return false;
    CFenster* ansicht = KvXFindeWinObjekt(GetDlgItem(static_cast<int>(id)));
    if (!ansicht) return false;
    m_pIDManager->LoescheId(id);
    ansicht->DestroyWindow();
    return true;
}

bool KvSplitterFenster::FuegeSpalteEin(int index, int breite) {
    return FuegeEin(0, index, breite);
}

bool KvSplitterFenster::FuegeZeileEin(int index, int hoehe) {
    return FuegeEin(1, index, hoehe);
}

bool KvSplitterFenster::LoescheSpalte(int index) {
    return Loesche(0, index);
}

bool KvSplitterFenster::LoescheZeile(int index) {
    return Loesche(1, index);
}

// Moves the IDs of entries von to anzahl - 1 by one place, um being +1 or -1, across the whole
// other axis. Inserting at column 1 of 3 takes column 2 to 3 first, then 1 to 2; deleting column 0
// takes 1 to 0, then 2 to 1.
void KvSplitterFenster::Nummeriere(const Achse& achse, int von, int anzahl, int um) {
    const int quer = achse.schritt == 1 ? m_nZeilen : m_nSpalten;
    // Von der Seite her, in die verschoben wird: kein Feld nimmt die Kennung eines anderen, das noch wartet.
    for (int n = 0; n < anzahl - von; ++n) {
        const int i = um > 0 ? anzahl - 1 - n : von + n;
        for (int q = 0; q < quer; ++q) {
            const int c = achse.schritt == 1 ? i : q;
            const int r = achse.schritt == 1 ? q : i;
            const unsigned int alt = GetPaneID(c, r);
            const unsigned int neu = alt + static_cast<unsigned int>(um * achse.schritt);
            // Window ID and entry in the manager must change together, because views are looked up
            // by the one and occupancy by the other.
            if (HWND feld = GetDlgItem(static_cast<int>(alt)))
                ::SetWindowLongPtrW(feld, GWLP_ID, static_cast<LONG_PTR>(neu));
            if (m_pIDManager && m_pIDManager->GetIdStatus(alt)) {
                m_pIDManager->LoescheId(alt);
                m_pIDManager->SetId(neu, 1);
            }
        }
    }
}

bool KvSplitterFenster::FuegeEin(unsigned int art, int index, int groesse) {
    Achse achse = GetAchse(art);
    const int alt = achse.anzahl;
    // The index may equal the present count, which appends at the end. A grid that has not been
    // created, or an axis that is already full, is refused.
    if (index < 0 || index > MAX_PANES - 1 || alt >= MAX_PANES || index > alt || alt == 0) return false;
    ++achse.anzahl;
    // The new bar takes the next slot, wherever the pane goes in: from 2 to 3 columns that is slot
    // 1. It needs no position, because bars are not tied to particular panes and LegeNeu places
    // them in order.
    if (KvSplitterRahmen* leiste = achse.rahmen[achse.anzahl - 2].get()) leiste->Anlegen(m_hWnd, 0, 0, B, 0, art);
    // At the end the room comes from the pane that was last until now: 300 less 100 leaves 200,
    // while 80 less 100 would be -20 and becomes 50.
    if (index == alt) {
        SplitPane& vorher = achse.panes[index - 1];
        vorher.m_nIst -= groesse;
        if (vorher.m_nIst <= 0) vorher.m_nIst = 50;
    } else {
        Nummeriere(achse, index, alt, +1);
        // Source and target overlap and the entries move to the right, so copying starts at the
        // back; from the front, entries would be overwritten before they were moved.
        std::copy_backward(achse.panes + index, achse.panes + alt, achse.panes + alt + 1);
    }
    achse.panes[index] = SplitPane{groesse, groesse, art == 0 ? 0 : 1};
    LegeNeu();
    return true;
}

bool KvSplitterFenster::Loesche(unsigned int art, int index) {
    Achse achse = GetAchse(art);
    const int anzahl = achse.anzahl;
    // The last remaining column or row cannot be deleted.
    if (index < 0 || index >= anzahl || anzahl == 1) return false;
    const int quer = art == 0 ? m_nZeilen : m_nSpalten;
    // The views of the deleted entry go first, which frees their IDs for the neighbours that
    // Nummeriere moves there.
    for (int q = 0; q < quer; ++q)
        art == 0 ? LoescheAnsicht(index, q) : LoescheAnsicht(q, index);
    Nummeriere(achse, index + 1, anzahl, -1);
    std::copy(achse.panes + index + 1, achse.panes + anzahl, achse.panes + index);
    achse.panes[anzahl - 1] = SplitPane{};
    // Leiste k liegt wieder zwischen k und k + 1: die überzählige wandert ans Ende.
    const int weg = index == anzahl - 1 ? index - 1 : index;
    if (achse.rahmen[weg] && achse.rahmen[weg]->IsWindow()) achse.rahmen[weg]->DestroyWindow();
    // The object without a window ends up right behind the bars still in use, which is the slot
    // FuegeEin takes next.
    std::rotate(achse.rahmen + weg, achse.rahmen + weg + 1, achse.rahmen + anzahl - 1);
    --achse.anzahl;
    LegeNeu();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Abfragen

SplitPane* KvSplitterFenster::GetPane(int index, unsigned int art) {
    // The pointer leads into the splitter's own array. It stays tied to the index, not to the
    // pane: inserting or deleting may put another entry there.
    if (art > 1) return nullptr;
    Achse achse = GetAchse(art);
    return index >= 0 && index < achse.anzahl ? &achse.panes[index] : nullptr;
}

KvAnsicht* KvSplitterFenster::GetPaneAnsicht(int spalte, int zeile) {
    return GetPaneAnsicht(GetPaneID(spalte, zeile));
}

KvAnsicht* KvSplitterFenster::GetPaneAnsicht(unsigned int id) {
    HWND feld = m_hWnd ? GetDlgItem(static_cast<int>(id)) : nullptr;
    CFenster* objekt = feld ? KvXFindeWinObjekt(feld) : nullptr;
    // Das Ansichtsmerkmal statt einer Typabfrage.
    return objekt && objekt->IsAnsicht() ? static_cast<KvAnsicht*>(objekt) : nullptr;
}

KvSize KvSplitterFenster::GetPaneSize(int spalte, int zeile) {
    // Reports the actual size from the last layout, not the wish; a cell outside the grid gives 0
    // x 0.
    if (spalte < 0 || spalte >= m_nSpalten || zeile < 0 || zeile >= m_nZeilen) return KvSize(0, 0);
    return KvSize(m_Spalten[spalte].m_nIst, m_Zeilen[zeile].m_nIst);
}

void KvSplitterFenster::GetAnzahlPanes(int& spalten, int& zeilen) const {
    spalten = m_nSpalten;
    zeilen = m_nZeilen;
}

KvSplitterRahmen* KvSplitterFenster::GetSplitter(int index, unsigned int art) {
    if (art > 1) return nullptr;
    Achse achse = GetAchse(art);
    // There is one bar fewer than there are panes, so the highest index is the count less 2.
    if (index < 0 || achse.anzahl == 1 || index > achse.anzahl - 2) return nullptr;
    return achse.rahmen[index].get();
}

CFenster* KvSplitterFenster::GetAktivePaneAnsicht() {
    // The topmost child in the window order counts as the active one.
    HWND erstes = m_hWnd ? GetWindow(GW_CHILD) : nullptr;
    return erstes ? KvXFindeWinObjekt(erstes) : nullptr;
}

int KvSplitterFenster::IndexVon(const KvSplitterRahmen* leiste, unsigned int art) {
    // Looked up afresh each time, since deleting a column or row moves bars to other slots. Only
    // bars in use are searched.
    Achse achse = GetAchse(art);
    for (int k = 0; k < achse.anzahl - 1; ++k)
        if (achse.rahmen[k].get() == leiste) return k;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// KvSplitterRahmen

KvSplitterRahmen::~KvSplitterRahmen() {
    // The capture is released only if this bar holds it; another window's capture must not be
    // taken away.
    if (m_hWnd && CFenster::GetCapture() == m_hWnd) CFenster::ReleaseCapture();
    m_bTracking = false;
}

bool KvSplitterRahmen::Anlegen(HWND parent, int x, int y, int breite, int hoehe, int art) {
    CFenster* eltern = parent ? KvXFindeWinObjekt(parent) : nullptr;
    // The bar needs a splitter as its parent, which also makes the cast to KvSplitterFenster below
    // valid, and it must not have a window already.
    if (!HatKennungen() || !eltern || !eltern->IsSplitter() || m_hWnd) return false;
    const long long kennung = NimmKennung();
    if (kennung < 0) return false;
    const bool waagrecht = art == 1 || art == 3;
    if (!Create(waagrecht ? L"KvHorzRahmen" : L"KvVertRahmen", 0, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                x, y, breite, hoehe, parent, reinterpret_cast<HMENU>(kennung))) {
        // The ID was taken before the window existed, so it has to be returned on failure; after
        // success OnDestroy does this.
        GibKennungFrei();
        return false;
    }
    // Das Zerstören eines früheren Fensters hat das Merkmal gelöscht.
    m_bRahmen = true;
    m_pSplitter = static_cast<KvSplitterFenster*>(eltern);
    // Later only the thickness is read from this, cx for a column bar and cy for a row bar. The
    // length changes with the layout and is not kept up to date here.
    m_Groesse = KvSize(breite, hoehe);
    m_nSeite = waagrecht ? 1 : 0;
    return true;
}

void KvSplitterRahmen::OnDestroy() {
    GibKennungFrei();
    if (CFenster::GetCapture() == m_hWnd) CFenster::ReleaseCapture();
    m_bTracking = false;
    // Mouse handling checks this pointer, so a bar without its splitter no longer changes any
    // sizes.
    m_pSplitter = nullptr;
    m_Groesse = KvSize(0, 0);
}

KvRect KvSplitterRahmen::LageImSplitter() {
    // The window rectangle is in screen coordinates, but the panes count from the splitter's
    // client area; both corners are converted as two points.
    KvRect r = GetWindowRect();
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

long long KvSplitterRahmen::WM_Paint(HWND) {
    PaintDC paint(m_hWnd);
    const KvRect client = CFenster::GetClientRect();
    MemZeichenDC dc(&paint, client);
    dc.Draw3DRect(&client, gD.crSplitterLight, gD.crSplitterDark);
    return 0;
}

long long KvSplitterRahmen::OnLButtonDown(unsigned long long, POINT*) {
    {
        // The block ends the DC before the bar is moved; the drag colour stays until the bar is
        // painted again.
        ClientDC dc(m_hWnd);
        const KvRect client = CFenster::GetClientRect();
        dc.FillRect(&client, gD.crSplitterDrag);
    }
    if (m_pSplitter) m_FrameRect = m_pSplitter->GetClientRect();
    // Raised so the bar stays visible above the views while it moves; letting go puts it back to
    // the bottom.
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The bar is narrow and the mouse soon leaves it; the capture makes the movements arrive all
    // the same.
    SetCapture();
    m_bTracking = true;
    return 0;
}

// Die Leiste folgt der Maus zwischen dem Anfang ihres linken (oberen) Feldes und dem Ende des rechten
// (unteren); die Felder selbst ändern sich erst beim Loslassen.
long long KvSplitterRahmen::OnMouseMove(unsigned long long, short x, short y) {
    if (!m_bTracking) return 1;
    if (!m_pSplitter) return 0;
    const unsigned int art = IstSpaltenRahmen() ? 0 : 1;
    const int k = m_pSplitter->IndexVon(this, art);
    if (k < 0) return 0;
    const KvSplitterFenster::Achse achse = m_pSplitter->GetAchse(art);
    const SplitPane* cur = achse.panes;
    const KvRect client = m_pSplitter->GetClientRect();
    // The last bar may go as far as the splitter's edge; the others stop where the pane behind
    // them ends.
    const bool letzte = k == achse.anzahl - 2;
    const int unten = KvSplitterFenster::Anfang(cur, k);
    const int oben = letzte ? (art == 0 ? client.Breite() : client.Hoehe())
                            : unten + cur[k].m_nIst + B + cur[k + 1].m_nIst;
    const KvRect p = LageImSplitter();
    // The mouse position is relative to the bar and so already the distance to move: a bar at 200
    // with x = 15 goes to 215, with x = -15 to 185. The next message counts from the new place.
    const long versatz = art == 0 ? x : y;
    const long jetzt = art == 0 ? p.left : p.top;
    const long eigene = art == 0 ? m_Groesse.cx : m_Groesse.cy;
    // Moving forward tests only the upper limit, less the bar's own thickness, moving back only
    // the lower one. A step beyond the limit is dropped entirely, not shortened.
    if ((versatz > 0 && jetzt + versatz < oben - eigene) || (versatz < 0 && jetzt + versatz > unten)) {
        if (art == 0)
            MoveWindow(static_cast<int>(jetzt + versatz), p.top, p.Breite(), p.Hoehe(), TRUE);
        else
            MoveWindow(p.left, static_cast<int>(jetzt + versatz), p.Breite(), p.Hoehe(), TRUE);
    }
    OnUpdate();
    UpdateWindow();
    return 1;
}

long long KvSplitterRahmen::OnLButtonUp(unsigned long long, POINT*) {
    if (CFenster::GetCapture() == m_hWnd) CFenster::ReleaseCapture();
    // Both ways out need this: the drag ends and the bar goes back below the views.
    auto ende = [this] {
        m_bTracking = false;
        SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    const unsigned int art = IstSpaltenRahmen() ? 0 : 1;
    const int k = m_pSplitter ? m_pSplitter->IndexVon(this, art) : -1;
    if (k < 0) {
        ende();
        return 1;
    }
    KvSplitterFenster* splitter = m_pSplitter;
    const KvSplitterFenster::Achse achse = splitter->GetAchse(art);
    SplitPane* cur = achse.panes;
    const KvRect client = splitter->GetClientRect();
    const KvRect p = LageImSplitter();
    const int lage = art == 0 ? p.left : p.top;
    const int grenze = (art == 0 ? client.Breite() : client.Hoehe()) - B;
    // A bar let go beyond the last place where it fits leaves the sizes as they were; LegeNeu then
    // puts it back.
    if (lage < grenze) {
        const int neu = lage - KvSplitterFenster::Anfang(cur, k);
        const bool letzte = k == achse.anzahl - 2;
        if (k == 0 || !letzte) {
            // What one pane gains the next one loses: sizes 200 and 300 with the first bar let go
            // at 250 become 250 and 250. This line must come first, as it still needs the old
            // m_nIst of pane k.
            cur[k + 1].m_nIst += cur[k].m_nIst - neu;
            // The wish is set as well, otherwise the next layout would return to the size before
            // the drag.
            cur[k].m_nSoll = cur[k].m_nIst = neu;
            cur[k + 1].m_nSoll = cur[k + 1].m_nIst;
        } else {
            // Die letzte Spalte nimmt beim Layout den Rest.
            cur[k].m_nSoll = cur[k].m_nIst = neu;
        }
    }
    ende();
    RedrawWindow(RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME, nullptr, nullptr);
    // Only now do the views get the sizes that the drag produced.
    splitter->LegeNeu();
    return 0;
}

long long KvSplitterRahmen::OnMouseLeave() {
    OnUpdate();
    UpdateWindow();
    return 0;
}
