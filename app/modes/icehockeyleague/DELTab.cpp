/*
 * Runs the tab container of the ice hockey league and owns the windows behind its tabs.
 * ErzeugeReiter creates the two fixed pages and must succeed before a search can do anything;
 * result lists join later on request and are deleted once their tab is gone. Notifications of the
 * tab bar pass through OnNotify, which refreshes a fixed page that came to the front and releases
 * a closed list. Search requests arrive as a message from the modeless dialog and walk the match
 * days first, then the playoff stages. m_SuchTag and m_SuchStufe carry the position from one
 * request to the next.
 */
#include "app/modes/icehockeyleague/DELTab.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/shell/views/ReiterBild.h"

#include <algorithm>
#include <utility>

namespace {

// Allocates the page and creates its child window, still hidden because WS_VISIBLE is absent. If
// either step fails the result is null and the unique_ptr has already freed the object.
template <class Seite, class... Args>
std::unique_ptr<Seite> LegeSeiteAn(HWND eltern, Args&&... args) {
    std::unique_ptr<Seite> seite(new (std::nothrow) Seite(std::forward<Args>(args)...));
    if (!seite) return nullptr;
    if (!seite->Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                       200, 200, eltern, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Seite::Id))))
        return nullptr;
    return seite;
}

} // namespace

// Just keeps the two references, so document and frame must outlive the container. The pages need
// m_hWnd as parent and therefore come later, in ErzeugeReiter.
DELTab::DELTab(DELDok& dok, AnsichtsRahmen& rahmen) : m_Dok(dok), m_Rahmen(rahmen) {}

bool DELTab::ErzeugeReiter(DELDok& dok) {
    m_Phasen = LegeSeiteAn<DELPhasenAnsicht>(m_hWnd, dok, m_Rahmen, static_cast<DELPhasenWirt*>(this));
    if (!m_Phasen) return false;
    AddTab(m_Phasen.get(), L"Ligaphase", false, DatenLigaphase);
    m_Playoffs = LegeSeiteAn<DELPlayOFFAnsicht>(m_hWnd, dok, m_Rahmen);
    if (!m_Playoffs) return false;
    AddTab(m_Playoffs.get(), L"Playoffs", false, DatenPlayoffs);
    // Der Grund der Leiste ist der der Ansichten.
    SetBkGrColor(reiterbild::Gewaehlt);
    // Index 0 is Ligaphase because it was added first. Its first layout is done directly here;
    // later ones follow from tab changes in OnNotify.
    SetAktivTab(0);
    m_Phasen->Aktualisiere();
    return true;
}

// Null means that no tab is active or that a result list is in front, so callers have to test it.
DELSeite* DELTab::GetAktiveSeite() {
    CFenster* aktiv = GetAktivTabFenster();
    if (aktiv && aktiv == m_Phasen.get()) return m_Phasen.get();
    if (aktiv && aktiv == m_Playoffs.get()) return m_Playoffs.get();
    return nullptr;
}

// Gives null for an index other than 0 or 1, and also while the page has not been created. A page
// already in front is not activated again.
DELSeite* DELTab::ZeigeSeite(int i) {
    DELSeite* seite = i == SeiteLigaphase ? static_cast<DELSeite*>(m_Phasen.get())
                      : i == SeitePlayoffs ? static_cast<DELSeite*>(m_Playoffs.get())
                                           : nullptr;
    if (seite && GetAktivTabFenster() != seite) SetAktivTab(seite);
    return seite;
}

void DELTab::AktualisiereAktive() {
    if (DELSeite* seite = GetAktiveSeite()) seite->Aktualisiere();
}

long long DELTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    CFenster* entfernt = nullptr;
    if (idFrom == LeistenId && kopf && code == KvTabControl::TabEntfernt)
        entfernt = static_cast<TabNotify*>(kopf)->FensterA;
    // The base class runs while the closed list still exists, since the header it receives points
    // to that window. The object is erased afterwards.
    const long long ergebnis = KvFensterTab::OnNotify(idFrom, code, kopf, hwndFrom);
    if (idFrom == LeistenId && code == KvTabControl::TabGewechselt)
        if (DELSeite* seite = GetAktiveSeite()) seite->Aktualisiere();
    // Eine geschlossene Ergebnisliste geht mit ihrem Reiter (ihr Fenster ist schon zerstört).
    if (entfernt) {
        // One of the two fixed pages is not found here and stays owned by its own member.
        auto it = std::find_if(m_Ergebnisse.begin(), m_Ergebnisse.end(),
                               [&](const std::unique_ptr<DELErgebnis>& e) { return e.get() == entfernt; });
        if (it != m_Ergebnisse.end()) m_Ergebnisse.erase(it);
    }
    return ergebnis;
}

// Geschlossen wird der Reiter der Liste, die bittet, nicht blind der aktive: die Bitte kommt gepostet.
long long DELTab::OnCommand(int id, int code, HWND steuerelement) {
    if (id == static_cast<int>(DELErgebnis::Id) && code == static_cast<int>(DELErgebnis::SchliessenMeldung)) {
        for (const auto& liste : m_Ergebnisse)
            if (liste && static_cast<HWND>(*liste) == steuerelement) {
                EntferneTab(liste.get());
                // Removing the tab can lead back into OnNotify, which erases from m_Ergebnisse and
                // invalidates this loop's iterator, so the loop must end at once.
                break;
            }
        return 0;
    }
    return KvFensterTab::OnCommand(id, code, steuerelement);
}

DELErgebnis* DELTab::NeuerErgebnisReiter(DELDok& dok, int team) {
    const Teilnehmer* tln = dok.GetTeam(team);
    if (!tln) return nullptr;
    std::unique_ptr<DELErgebnis> ansicht(new (std::nothrow) DELErgebnis(dok));
    if (!ansicht) return nullptr;
    // The team is set before Create, so the window already knows it while being created.
    ansicht->SetTeam(team);
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, 0, 0, 200, 200, m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(DELErgebnis::Id))))
        return nullptr;
    DELErgebnis* roh = ansicht.get();
    m_Ergebnisse.push_back(std::move(ansicht));
    AddTab(roh, tln->Name, true, 0);
    return roh;
}

void DELTab::ZeigeErgebnisseTln(DELDok& dok) {
    if (dok.GetAnzahlTeams() <= 0) return;
    DialogMannschaftErg dialog;
    for (int t = 0; t < dok.GetAnzahlTeams(); ++t)
        if (const Teilnehmer* tln = dok.GetTeam(t)) dialog.Namen.AddElement(tln->Name);
    if (dialog.DoModal(m_hWnd) != IDOK || dialog.Auswahl < 0 || dialog.Auswahl >= dok.GetAnzahlTeams()) return;
    const Teilnehmer* tln = dok.GetTeam(dialog.Auswahl);
    if (!tln) return;
    // Tabs carry the team name, so choosing the same team twice brings its existing tab forward
    // instead of adding a second list.
    const int vorhanden = FindIndexbyTabName(tln->Name);
    if (vorhanden >= 0) {
        SetAktivTab(vorhanden);
        return;
    }
    if (DELErgebnis* neu = NeuerErgebnisReiter(dok, dialog.Auswahl)) SetAktivTab(neu);
}

// ---------------------------------------------------------------------------------------------- Suche

void DELTab::OeffneSuche() {
    // Emptied first, otherwise reopening the dialog would list the teams twice.
    m_Suche.Leere();
    for (int i = 0; i < m_Dok.GetAnzahlTeams(); ++i)
        if (const Teilnehmer* t = m_Dok.GetTeam(i)) m_Suche.Namen.AddElement(t->Name);
    m_Suche.ZeigeUeber(m_hWnd, false);
}

long long DELTab::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // The test against 0 keeps message 0 from being read as a request if SuchNachricht returns 0.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        if (const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam)) Suche(*anfrage);
        return 0;
    }
    return KvFensterTab::WndProc(message, wParam, lParam);
}

void DELTab::Suche(const SuchAnfrage& anfrage) {
    if (!m_Phasen || !m_Playoffs) return;
    if (anfrage.VonAnfang) m_SuchTag = 0;
    int tag = -1;
    if (const DelPartie* p = m_Dok.FindeBegegnung(m_SuchTag, anfrage.Name1, anfrage.Name2, tag)) {
        ZeigeSeite(SeiteLigaphase);
        // A hit on day index 4 stores 5, so the next request continues behind it.
        m_SuchTag = tag + 1;
        m_Phasen->ZeigeSpieltag(tag);
        // Die Kästen stehen erst nach dem Auslegen fest.
        m_Phasen->ZeigeGefunden(p->Rechteck);
        return;
    }
    if (anfrage.VonAnfang) m_SuchStufe = 0;
    int stufe = -1;
    const Satz* serie = m_Dok.FindeSerie(m_SuchStufe, anfrage.Name1, anfrage.Name2, stufe);
    DELSeite* playoffs = serie ? ZeigeSeite(SeitePlayoffs) : nullptr;
    if (!playoffs) {
        // Reached without a series or without its page. Both positions return to 0 before the
        // message box blocks.
        m_SuchTag = m_SuchStufe = 0;
        m_Suche.SetSucheVonAnfang();
        ::MessageBoxW(m_hWnd, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
        return;
    }
    m_Dok.SetzeAktStufe(stufe);
    m_SuchStufe = stufe + 1;
    // Die nächste Suche geht in den Playoffs weiter.
    m_SuchTag = m_Dok.GetAnzahlSpieltage();
    playoffs->Aktualisiere();
    // A series without games still brings up its tab and stage, but there is no box to outline.
    if (serie->Spiele.GetAnzahlElemente() > 0) playoffs->ZeigeGefunden(serie->Spiele[0].SatzBox);
}

void DELTab::OnDestroy() {
    // The search dialog is a window of its own and is closed here before the base class tears down
    // the tabs.
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    m_SuchTag = m_SuchStufe = 0;
    KvFensterTab::OnDestroy();
}

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
DELTab::~DELTab() {
    // Destroyed in the destructor body, while the members and the overrides of this class still
    // exist for the messages this sends.
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}
