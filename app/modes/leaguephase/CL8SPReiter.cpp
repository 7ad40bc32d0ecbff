/*
 * Builds the pages of the league phase over one document and keeps tab, page, import menu and
 * document in step. ErzeugeSpieltage has to run first, because it sets m_pDok, without which the
 * search does nothing and the saved tab falls back to the first. A choice of tab, whether by the
 * user or by a search hit, ends in NachWahl, which records the index and lays out the page. The
 * search dialog reports by message to WndProc, and each step continues from m_Suchposition.
 */
#include "app/modes/leaguephase/CL8SPReiter.h"

#include "app/modes/leaguephase/CL8PlayoffPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/shell/views/PhasenSeite.h"

#include <new>

// Gewählt ist der Reiter, dessen Zustand "gewählt" sagt, auch wenn er zugleich den Fokus trägt; neben den
// Reitern liegt der Grund der Ansichten.
CL8SPReiter::CL8SPReiter(AnsichtsRahmen& rahmen) : ReiterContainer(ReiterHoehe, true, true), m_Rahmen(rahmen) {}
CL8SPReiter::~CL8SPReiter() = default;

long long CL8SPReiter::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    // Returning -1 from the creation message makes Windows abandon the window, so the container
    // does not exist without its tab field.
    return ErzeugeFeld(FeldId, cs ? cs->cx : 0) ? 0 : -1;
}

bool CL8SPReiter::ErzeugeSpieltage(CL8SPTurnierDok& dok) {
    m_pDok = &dok;
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag) {
        std::unique_ptr<CL8SPPhasenAnsicht> ansicht(new (std::nothrow) CL8SPPhasenAnsicht(dok, m_Rahmen, this));
        if (!ansicht) return false;
        ansicht->SetSpieltag(tag);
        // The plain pointer is taken before ownership moves into LegeSeiteAn; m_Tage and m_Playoff
        // only refer to pages and must not delete them.
        m_Tage[tag] = ansicht.get();
        KvStringW name;
        name.Format(L"Spieltag %d", tag + 1);
        if (!LegeSeiteAn(std::move(ansicht), CL8SPPhasenAnsicht::Id, name.getData(), DatenSpieltag)) return false;
    }
    std::unique_ptr<CL8PlayoffPhasenAnsicht> playoff(
        new (std::nothrow) CL8PlayoffPhasenAnsicht(dok, m_Rahmen, this));
    if (!playoff) return false;
    m_Playoff = playoff.get();
    // The playoff page has the same window id as the match days, so pages are told apart by their
    // tab data or by pointer, not by id.
    if (!LegeSeiteAn(std::move(playoff), CL8SPPhasenAnsicht::Id, L"Playoff", DatenPlayoff)) return false;
    LegeAus();
    Zeige(0);
    return true;
}

int CL8SPReiter::AddTab(CFenster* seite, const wchar_t* text, unsigned long long daten) {
    // A null page gives -1 without touching the tabs; the layout is renewed only when a tab was
    // really added.
    const int index = seite ? FuegeReiterAn(seite, text, daten) : -1;
    if (index >= 0) LegeAus();
    return index;
}

CL8SPPhasenAnsicht* CL8SPReiter::GetAktivenSpieltag() {
    const CFenster* aktiv = GetAktivTabFenster();
    if (!aktiv) return nullptr;
    // The active window is compared by address with the remembered pages. Since null has already
    // left above, slots of m_Tage not yet filled cannot match.
    if (aktiv == m_Playoff) return m_Playoff;
    for (CL8SPPhasenAnsicht* tag : m_Tage)
        if (tag == aktiv) return tag;
    return nullptr;
}

CL8SPPhasenAnsicht* CL8SPReiter::ZeigeSeite(int i) {
    CL8SPPhasenAnsicht* seite = GetSpieltag(i);
    // An index outside the match days, such as that of the playoff, gives null and leaves the
    // chosen tab as it is.
    if (seite) SetAktivTab(seite);
    return seite;
}

void CL8SPReiter::AktualisiereAktive() {
    if (CL8SPPhasenAnsicht* seite = GetAktivenSpieltag()) seite->Aktualisiere();
}

void CL8SPReiter::OnDestroy() {
    // The dialog may already be gone, hence the IsWindow test; it is destroyed before the base
    // class takes down the container.
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    m_Suchposition = 0;
    ReiterContainer::OnDestroy();
}

void CL8SPReiter::OeffneSuche() {
    if (!m_pDok) return;
    m_Suche.Leere();
    // The names are read from the document at each opening, so renamed teams appear under their
    // present name.
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        if (const Teilnehmer* t = m_pDok->GetTeilnehmer(i)) m_Suche.Namen.AddElement(t->Name);
    m_Suche.ZeigeUeber(m_hWnd, true);
}

long long CL8SPReiter::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // Message 0 is excluded so that a search message number of 0 could not turn a plain WM_NULL
    // into a search, with its lParam read as a pointer.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (m_pDok && anfrage) Suche(anfrage->Name1, anfrage->VonAnfang);
        return 0;
    }
    return ReiterContainer::WndProc(message, wParam, lParam);
}

void CL8SPReiter::Suche(const wchar_t* name, bool vonAnfang) {
    if (!m_pDok) return;
    if (vonAnfang) m_Suchposition = 0;
    int tag = 0;
    Partie* p = m_pDok->SuchePartieAb(m_Suchposition, KvStringW(name ? name : L""), tag);
    if (!p) {
        // Going back to 0 lets the next request start at the first day again instead of failing
        // once more.
        m_Suchposition = 0;
        m_Suche.SetSucheVonAnfang();
        ::MessageBoxW(m_hWnd, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
        return;
    }
    // The next step starts after the day of this hit: a hit on day index 2 stores 3. A hit on the
    // last day stores an index past the end, for which SuchePartieAb returns null, and the search
    // reports its end.
    m_Suchposition = tag + 1;
    if (CL8SPPhasenAnsicht* ziel = ZeigeSeite(tag)) ziel->ZeigeGefunden(p->Rechteck);
}

void CL8SPReiter::NachWahl(int i) {
    if (m_pDok) m_pDok->SetAktiverReiter(i);
    LegeAktiveSeiteAus();
}

void CL8SPReiter::LegeAktiveSeiteAus() {
    // The menu is switched on each layout of the active page, since the tab just chosen decides
    // which import applies.
    SchalteImporte();
    if (CL8SPPhasenAnsicht* seite = GetAktivenSpieltag())
        seite->Aktualisiere();
    else if (auto* phase = dynamic_cast<PhasenSeite*>(GetAktivTabFenster()))
        phase->Aktualisiere(); // Seite der K.-o.-Phase; der Baum legt sich selbst aus
}

void CL8SPReiter::ZeigeGespeichertenReiter() {
    const int reiter = m_pDok ? m_pDok->GetAktiverReiter() : 0;
    // The index is checked against the tabs present now. The days take 0 to 7 and the playoff 8,
    // so a knockout page at 9 has to be added before this call, or its saved tab is lost to the
    // first.
    Zeige(Gueltig(reiter) ? reiter : 0);
    LegeAktiveSeiteAus();
}

// "Import Spieltag" gilt auf einem Spieltag, "Import Playoff" auf dem Playoff, auf anderen Seiten keiner;
// "Import Tln" nur, solange die Teilnehmer nicht importiert sind.
void CL8SPReiter::SchalteImporte() {
    HWND rahmen = ::GetAncestor(m_hWnd, GA_ROOT);
    HMENU menue = rahmen ? ::GetMenu(rahmen) : nullptr;
    if (!menue) return;
    unsigned long long daten = 0;
    // Without a valid tab the data count as 0, which matches neither kind of page, so both imports
    // are greyed.
    if (!GetTabData(GetAktivTabIndex(), daten)) daten = 0;
    ::EnableMenuItem(menue, ID_CL8_IMPORT_TAG,
                     MF_BYCOMMAND | (daten == DatenSpieltag ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(menue, ID_CL8_IMPORT_PLAYOFF,
                     MF_BYCOMMAND | (daten == DatenPlayoff ? MF_ENABLED : MF_GRAYED));
    // Die Teilnehmer kommen nur einmal aus einer Datei.
    const bool importiert = m_pDok && m_pDok->GetTeilnehmerImportiert();
    ::EnableMenuItem(menue, ID_CL8_IMPORT_TLN, MF_BYCOMMAND | (importiert ? MF_GRAYED : MF_ENABLED));
}
