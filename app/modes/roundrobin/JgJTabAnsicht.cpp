/*
 * Runs the tabs of a round-robin tournament: the plan page and, for chosen participants, a list of
 * their matches that can be filtered, marked and printed. The tab view owns the lists through
 * m_Ergebnisse but merely points to the plan page; the tab data tells them apart, 1 for the plan
 * and 0 for a list. A list collects its matches once, in OnCreate, and needs its participant set
 * before that. Screen and print share BeschreibeListe, which turns matches into rows for the
 * common drawing code. Closing a tab arrives as a notification, after which the list object is
 * deleted.
 */
#include "app/modes/roundrobin/JgJTabAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/views/ErgebnisListe.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvTabControl.h"

#include <algorithm>

namespace {

constexpr int PinselGrund = 5; // der gemeinsame Grund der Ansichten

// A string without characters may have no buffer, and wcscmp must not get a null pointer; such
// strings count as equal to L"".
bool GleicherName(const KvStringW& a, const KvStringW& b) {
    return wcscmp(a.getCount() ? a.getData() : L"", b.getCount() ? b.getData() : L"") == 0;
}

} // namespace

// =============================================================================================
// JgJErgebnis

JgJErgebnis::JgJErgebnis(JgJTurnierDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

JgJErgebnis::~JgJErgebnis() {
    GibRessourcenFrei();
}

// Runs from OnDestroy and again from the destructor, so it has to bear repetition: child windows
// are destroyed only if they still exist, and the fields return to their initial state. The
// matches and the participant belong to the document; here just the pointers are dropped.
void JgJErgebnis::GibRessourcenFrei() {
    m_Spiele.clear();
    m_Platten.GibFrei();
    if (m_Wahl && ::IsWindow(m_Wahl)) m_Wahl.DestroyWindow();
    for (KvButton& knopf : m_Knoepfe)
        if (knopf && ::IsWindow(knopf)) knopf.DestroyWindow();
    m_NurHeim = m_NurAuswaerts = false;
    m_Alle = true;
    m_NurHinrunde = m_NurRueckrunde = m_BeideHaelften = false;
    m_IstMarkiert = false;
    m_pTeilnehmer = nullptr;
    m_Modus = -1;
    m_pRahmen = nullptr;
}

long long JgJErgebnis::OnCreate(CREATESTRUCTW*) {
    CFenster* rahmen = GetFrameParent();
    // Returning -1 makes the creation of the window fail. That is why SetTeilnehmer has to come
    // before Create.
    if (!m_pTeilnehmer || !rahmen || !rahmen->IsFrame()) return -1;
    m_pRahmen = rahmen;
    m_Modus = m_Dok.GetModus();
    const int n = m_Dok.GetAnzahlTeilnehmer();
    // Matches per participant: 18 teams give 34 with a return round and 17 without.
    const int m = m_Modus == JgJTurnierDok::ModusHinRueck ? 2 * n - 2 : n - 1;
    for (int i = 0; i < m_Dok.GetAnzahlPartien() && static_cast<int>(m_Spiele.size()) < m; ++i) {
        Partie* p = m_Dok.GetPartie(i);
        if (p && (p->Heim == m_pTeilnehmer || p->Gast == m_pTeilnehmer)) m_Spiele.push_back(p);
    }
    // Fehlende Plätze bleiben leer und werden beim Lesen übergangen.
    m_Spiele.resize(m > 0 ? static_cast<size_t>(m) : 0, nullptr);

    m_Platten.Lade();

    const unsigned long kind = WS_CHILD | WS_VISIBLE;
    m_Wahl.Create(kind | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT, WS_EX_CLIENTEDGE, 10, 10, 240, 200, m_hWnd,
                  MarkierWahl);
    const struct {
        const wchar_t* text;
        unsigned long stil;
        int x, y, b, h;
        unsigned id;
    } knoepfe[8] = {
        {L"Art", BS_GROUPBOX, 260, 0, 200, 80, GruppeArt},
        {L"Heimspiele", BS_AUTORADIOBUTTON | WS_GROUP, 265, 20, 180, 16, KnopfHeim},
        {L"Auswärts", BS_AUTORADIOBUTTON, 265, 40, 180, 16, KnopfAuswaerts},
        {L"Heim/Auswaerts", BS_AUTORADIOBUTTON, 265, 60, 180, 16, KnopfHeimAuswaerts},
        {L"Runde", BS_GROUPBOX, 480, 0, 200, 80, GruppeRunde},
        {L"Hinrunde", BS_AUTORADIOBUTTON | WS_GROUP, 485, 20, 180, 16, KnopfHinrunde},
        {L"Rückrunde", BS_AUTORADIOBUTTON, 485, 40, 180, 16, KnopfRueckrunde},
        {L"Hin-Rückrunde", BS_AUTORADIOBUTTON, 485, 60, 180, 16, KnopfHinRueckrunde},
    };
    // The order in the table fixes the indices used below: 3 and 7 are the "both" buttons, 5 and 6
    // the two halves. WS_GROUP on the first radio button of each block keeps the two choices
    // independent of each other.
    for (int i = 0; i < 8; ++i)
        m_Knoepfe[i].Create(knoepfe[i].text, kind | knoepfe[i].stil, 0, knoepfe[i].x, knoepfe[i].y, knoepfe[i].b,
                            knoepfe[i].h, m_hWnd, knoepfe[i].id);
    ::SendMessageW(m_Knoepfe[3], BM_SETCHECK, BST_CHECKED, 0);
    ::SendMessageW(m_Knoepfe[7], BM_SETCHECK, BST_CHECKED, 0);
    // Without a return round there are no halves to choose from; GezeigteSpiele ignores the half
    // filters in this mode as well.
    if (m_Modus == JgJTurnierDok::ModusEinfach) {
        ::EnableWindow(m_Knoepfe[5], FALSE);
        ::EnableWindow(m_Knoepfe[6], FALSE);
    }
    // The participant of this list is left out, as it appears in all of its own matches and
    // marking it would tell nothing.
    for (int t = 0; t < n; ++t) {
        Teilnehmer* tln = m_Dok.GetTeilnehmer(t);
        if (tln && tln != m_pTeilnehmer) m_Wahl.AddString(tln->Name);
    }
    m_Wahl.SetWindowTextW(L"Zum markieren Tln wählen");

    SetScrollFaktor(SB_VERT, 1, 1, 40);
    // 40 pixels of height per match plus 220 for the controls and the rest: 34 matches give 1580.
    SetClientRange(850, m * 40 + 220);
    return 1;
}

void JgJErgebnis::OnDestroy() {
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

// Reports the background as erased, so Windows does not clear it before painting, which would
// flicker.
long long JgJErgebnis::OnEraseBkGnd(HDC) {
    return 1;
}

void JgJErgebnis::OnUpdate() {}

long long JgJErgebnis::OnCommand(int id, int code, HWND steuerelement) {
    bool neu = true;
    if (id == static_cast<int>(MarkierWahl)) {
        if (code != CBN_SELCHANGE) return 0;
        const int wahl = m_Wahl.GetCurSel();
        if (wahl < 0) return 0;
        // The box sorts its entries, so the position in it is not the participant's index. The
        // name is therefore kept and later compared with the names in the rows.
        m_Markiert = m_Wahl.GetText(wahl);
        m_IstMarkiert = true;
    } else if (id == static_cast<int>(KnopfHeim) || id == static_cast<int>(KnopfAuswaerts) ||
               id == static_cast<int>(KnopfHeimAuswaerts)) {
        // The three flags are set together from one id, so exactly one of them is true after a
        // click. The block for the halves works the same way.
        m_NurHeim = id == static_cast<int>(KnopfHeim);
        m_NurAuswaerts = id == static_cast<int>(KnopfAuswaerts);
        m_Alle = id == static_cast<int>(KnopfHeimAuswaerts);
    } else if (id == static_cast<int>(KnopfHinrunde) || id == static_cast<int>(KnopfRueckrunde) ||
               id == static_cast<int>(KnopfHinRueckrunde)) {
        m_NurHinrunde = id == static_cast<int>(KnopfHinrunde);
        m_NurRueckrunde = id == static_cast<int>(KnopfRueckrunde);
        m_BeideHaelften = id == static_cast<int>(KnopfHinRueckrunde);
    } else {
        neu = false;
    }
    if (neu) {
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
    (void)steuerelement;
    return 0;
}

// Applies both filters to the collected matches. The half follows from the position in m_Spiele:
// of 34 places, 0 to 16 are the first half and 17 to 33 the second. Empty places are skipped but
// still count as positions, so they do not shift the border.
std::vector<Partie*> JgJErgebnis::GezeigteSpiele() const {
    std::vector<Partie*> liste;
    const int m = static_cast<int>(m_Spiele.size());
    for (int i = 0; i < m; ++i) {
        Partie* p = m_Spiele[i];
        if (!p) continue;
        if (m_NurHeim && p->Heim != m_pTeilnehmer) continue;
        if (m_NurAuswaerts && p->Gast != m_pTeilnehmer) continue;
        if (m_NurHinrunde && m_Modus == JgJTurnierDok::ModusHinRueck && i >= m / 2) continue;
        if (m_NurRueckrunde && m_Modus == JgJTurnierDok::ModusHinRueck && i < m / 2) continue;
        liste.push_back(p);
    }
    return liste;
}

int JgJErgebnis::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                              RECT* clip) {
    return ergebnisliste::RolleMitKnoepfen(*this, dx, dy, merkmale, update, updateRegion, rollen, clip);
}

// Die Liste auf dem Schirm (papier false) oder einer Druckseite; auf Papier bleibt der markierte Gegner
// unmarkiert.
void JgJErgebnis::BeschreibeListe(const std::vector<Partie*>& spiele, bool papier, ergebnisliste::Liste& liste,
                                  std::vector<ergebnisliste::Zeile>& zeilen) const {
    liste.Titel = m_pTeilnehmer->Name;
    liste.Einheit = m_Dok.GetEinheit();
    liste.Plaetze = static_cast<int>(m_Spiele.size());
    liste.Papier = papier;
    liste.Bilder = &m_Platten;
    for (Partie* p : spiele) {
        ergebnisliste::Zeile z;
        z.AnstossBekannt = p->AnstossBekannt;
        z.Anstoss = p->Anstoss;
        // The row refers to the name in the participant instead of holding its own text, so rows
        // must not outlive the plan. An empty side gives a null pointer.
        z.Heim = p->Heim ? &p->Heim->Name : nullptr;
        z.Gast = p->Gast ? &p->Gast->Name : nullptr;
        z.ToreHeim = p->ToreHeim;
        z.ToreGast = p->ToreGast;
        z.Fertig = p->Fertig;
        // The frame is seen from this participant: an away match ending 2:1 gives eigene 1 and
        // gegner 2, hence a defeat.
        const bool heim = p->Heim == m_pTeilnehmer;
        const int eigene = heim ? p->ToreHeim : p->ToreGast, gegner = heim ? p->ToreGast : p->ToreHeim;
        // Auf Papier zählt ein Remis wie ein Sieg.
        z.Rahmen = eigene < gegner    ? ergebnisliste::StiftNiederlage
                   : eigene > gegner || papier ? ergebnisliste::StiftSieg
                                                : ergebnisliste::StiftRemis;
        const bool markiert = !papier && m_IstMarkiert;
        z.MarkeHeim = markiert && p->Heim && GleicherName(m_Markiert, p->Heim->Name);
        z.MarkeGast = markiert && p->Gast && GleicherName(m_Markiert, p->Gast->Name);
        zeilen.push_back(z);
    }
}

long long JgJErgebnis::WM_Paint(HWND hwnd) {
    if (!m_pTeilnehmer) {
        // Even with nothing to draw, the paint cycle has to be completed; otherwise the region
        // stays invalid and Windows keeps sending WM_PAINT.
        PaintDC dc(hwnd);
        return 0;
    }
    ergebnisliste::Liste liste;
    std::vector<ergebnisliste::Zeile> zeilen;
    BeschreibeListe(GezeigteSpiele(), false, liste, zeilen);
    ergebnisliste::MaleSichtbar(*this, hwnd, liste, zeilen);
    return 0;
}

int JgJErgebnis::OnStartDrucken(ZeichenDC*, tag_pi* pi) {
    if (!pi) return 0;
    // The page range rests on all places of the participant, not on the filtered selection, to
    // match OnDrucken.
    if (KvCommonPrint* dialog = pi->m_pDruckDialog) {
        const int seiten = static_cast<int>(m_Spiele.size()) / ProSeite + 1;
        dialog->SetMaxPage(seiten);
        dialog->SetFromPage(1, 0);
        dialog->SetToPage(seiten, 0);
    }
    return 1;
}

int JgJErgebnis::OnSetDC(ZeichenDC* dc, tag_pi* pi) {
    KvAnsicht::OnSetDC(dc, pi);
    if (!dc) return 1;
    ::SetGraphicsMode(*dc, GM_ADVANCED);
    // A world transform takes effect only in the advanced graphics mode, so the mode must be set
    // before it.
    XFORM xf{0.8f, 0, 0, 0.8f, 0, 0};
    ::SetWorldTransform(*dc, &xf);
    return 1;
}

// Prints one page straight from m_Spiele, so the radio buttons have no influence on paper.
int JgJErgebnis::OnDrucken(ZeichenDC* dc, tag_pi* pi) {
    if (!dc || !pi || !m_pTeilnehmer) return 0;
    const int seite = static_cast<int>(pi->GetCurrentPage());
    const int m = static_cast<int>(m_Spiele.size());
    std::vector<Partie*> spiele;
    // Pages count from 1: if ProSeite were 10, page 2 would take places 10 to 19. The last page
    // stops at the end of the list, and the test for i >= 0 catches a page number below 1.
    for (int i = (seite - 1) * ProSeite; i < std::min(m, seite * ProSeite); ++i)
        if (i >= 0 && m_Spiele[i]) spiele.push_back(m_Spiele[i]);
    Gdiplus::Graphics g(static_cast<HDC>(*dc));
    // With pixels as the unit GDI+ adds no resolution scaling of its own, so the factors below are
    // not applied twice.
    g.SetPageUnit(Gdiplus::UnitPixel);
    // Einheiten von 1/96 Zoll wie auf dem Schirm; dazu der Maßstab 0,8 des Druck-DCs.
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY) > 0 ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // A 600 dpi printer gives 600 / 96 = 6.25, and with the following 0.8 a factor of 5. The
    // preview leaves out the resolution part.
    if (!IsSeitenAnsicht()) g.ScaleTransform(dpiX / 96.0f, dpiY / 96.0f);
    g.ScaleTransform(0.8f, 0.8f);
    ergebnisliste::Liste liste;
    std::vector<ergebnisliste::Zeile> zeilen;
    BeschreibeListe(spiele, true, liste, zeilen);
    ergebnisliste::Zeichne(g, liste, zeilen);
    return 1;
}

// =============================================================================================
// JgJTabAnsicht

JgJTabAnsicht::JgJTabAnsicht(JgJTurnierDok& dok) : m_Dok(dok) {}

JgJTabAnsicht::~JgJTabAnsicht() {
    // The window goes first, while the list objects still exist: destroying it also destroys the
    // child windows, and their OnDestroy runs on these objects.
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
    m_Ergebnisse.clear();
}

long long JgJTabAnsicht::OnCreate(CREATESTRUCTW* cs) {
    KvFensterTab::OnCreate(cs);
    // Without the shared drawing stock or its brush the tab bar simply keeps its default colour.
    if (const Zeichenvorrat* vorrat = Zeichenvorrat::Get())
        if (const Gdiplus::SolidBrush* grund = vorrat->GetPinsel(PinselGrund)) {
            Gdiplus::Color farbe;
            grund->GetColor(&farbe);
            SetBkGrColor(LeistenFarbe(farbe));
        }
    return 0;
}

// Etwas dunkler als der gemeinsame Grund: Rot und Grün je um 15 (in 8 Bit), dann vom ganzen Farbwert noch
// 15 ab. Aus dem üblichen Grund 99 99 BB wird so 7B 8A BB.
COLORREF JgJTabAnsicht::LeistenFarbe(const Gdiplus::Color& grund) {
    const BYTE rot = static_cast<BYTE>(grund.GetR() - 15);
    const BYTE gruen = static_cast<BYTE>(grund.GetG() - 15);
    // Red is the lowest byte of a COLORREF, so the last 15 comes off red alone as long as red is
    // at least 15.
    return RGB(rot, gruen, grund.GetB()) - 15;
}

long long JgJTabAnsicht::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    // The closed window is noted before the base class handles the message, but its object is
    // deleted only at the very end, so that the base class never works with a deleted window.
    CFenster* entfernt = nullptr;
    if (idFrom == LeistenId && kopf && code == KvTabControl::TabEntfernt)
        entfernt = static_cast<TabNotify*>(kopf)->FensterA;
    const long long ergebnis = KvFensterTab::OnNotify(idFrom, code, kopf, hwndFrom);
    // Wird der Rundenplan aktiv, legt er seinen Spieltag neu aus.
    if (idFrom == LeistenId && kopf && code == KvTabControl::TabGewechselt) {
        unsigned long long daten = 0;
        if (GetTabData(GetAktivTabIndex(), daten) && daten == 1)
            if (JgjPhasenAnsicht* plan = AktiveSeite()) plan->Aktualisiere();
    }
    // Eine geschlossene Ergebnisliste geht mit ihrem Reiter.
    if (entfernt) {
        // Searched by address among the owned lists. If the plan page was removed, nothing matches
        // and nothing is deleted, since it does not belong to this class.
        auto it = std::find_if(m_Ergebnisse.begin(), m_Ergebnisse.end(),
                               [&](const std::unique_ptr<JgJErgebnis>& e) { return e.get() == entfernt; });
        if (it != m_Ergebnisse.end()) m_Ergebnisse.erase(it);
    }
    return ergebnis;
}

// Creates a list and its tab, or returns null if the window could not be created; the unique_ptr
// then discards the object. On success m_Ergebnisse owns it and the returned pointer is valid
// until the tab is closed.
JgJErgebnis* JgJTabAnsicht::NeuerErgebnisReiter(JgJTurnierDok& dok, Teilnehmer& teilnehmer) {
    auto ansicht = std::make_unique<JgJErgebnis>(dok);
    ansicht->SetTeilnehmer(&teilnehmer);
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, 0, 0, 200, 200, m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(JgJErgebnis::Id))))
        return nullptr;
    JgJErgebnis* roh = ansicht.get();
    m_Ergebnisse.push_back(std::move(ansicht));
    AddTab(roh, teilnehmer.Name, true, 0);
    return roh;
}

void JgJTabAnsicht::NimmPlan(JgjPhasenAnsicht& plan, const wchar_t* reiter) {
    m_pPlan = &plan;
    // The data value 1 marks this tab as the plan; AktiveSeite and OnNotify recognise it by that.
    AddTab(&plan, reiter, false, 1);
}

// Null when no tab is active, when a result list is in front, or when the plan page has been
// removed.
JgjPhasenAnsicht* JgJTabAnsicht::AktiveSeite() {
    unsigned long long daten = 0;
    return GetTabData(GetAktivTabIndex(), daten) && daten == 1 ? m_pPlan : nullptr;
}

void JgJTabAnsicht::EntferneSeite(JgjPhasenAnsicht& seite) {
    // Cleared before the tab goes, so that a tab change reported during the removal no longer
    // reaches the page through AktiveSeite.
    if (&seite == m_pPlan) m_pPlan = nullptr;
    EntferneTab(&seite);
}

void JgJTabAnsicht::AktualisiereAktive() {
    CFenster* aktiv = GetAktivTabFenster();
    if (!aktiv) return;
    // The plan is laid out before the repaint, because UpdateWindow paints at once and would
    // otherwise show the old layout. A result list needs no such step, as it reads its matches
    // while painting.
    if (JgjPhasenAnsicht* plan = AktiveSeite()) plan->LegeAusUnterReiter();
    aktiv->InvalidateRect(nullptr, FALSE);
    aktiv->UpdateWindow();
}

void JgJTabAnsicht::ZeigeErgebnisseTln() {
    // Ohne den Rundenplan im ersten Reiter gibt es nichts zu wählen.
    // Ohne Teilnehmer gibt es niemanden zu wählen.
    if (!GetFensterbyIndex(0) || m_Dok.GetAnzahlTeilnehmer() <= 0) return;
    DialogMannschaftErg dialog;
    // The names go in by participant index, because the dialog's selection is used as that index
    // afterwards.
    for (int t = 0; t < m_Dok.GetAnzahlTeilnehmer(); ++t)
        if (Teilnehmer* tln = m_Dok.GetTeilnehmer(t)) dialog.Namen.AddElement(tln->Name);
    if (dialog.DoModal(m_hWnd) != IDOK || dialog.Auswahl < 0) return;
    Teilnehmer* tln = m_Dok.GetTeilnehmer(dialog.Auswahl);
    if (!tln) return;
    // One tab per name: an existing one is brought to the front, and the document is then not
    // marked as changed. Only a newly opened tab counts as a change.
    const int vorhanden = FindIndexbyTabName(tln->Name);
    if (vorhanden >= 0) {
        SetAktivTab(vorhanden);
        return;
    }
    if (JgJErgebnis* neu = NeuerErgebnisReiter(m_Dok, *tln)) {
        SetAktivTab(neu);
        m_Dok.SetAenderungsStatus(1);
    }
}

// Returns the names of the open result lists in tab order; the plan's tab is recognised by its
// fixed caption and left out.
KvArray<KvStringW> JgJTabAnsicht::ReiterNamen() {
    KvArray<KvStringW> namen;
    for (int i = 0; i < GetTabCount(); ++i) {
        const wchar_t* name = GetTabName(i);
        if (name && wcscmp(name, JgJTurnierDok::PlanReiter) != 0) namen.AddElement(KvStringW(name));
    }
    return namen;
}
