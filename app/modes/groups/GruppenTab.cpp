/*
 * Runs the tab container of the group tournament: OnCreate builds one page per group, and SetSeite
 * can append the page of the knockout phase later. The tab index is also the group index, and the
 * index just behind the groups stands for the phase; m_Gruppen and the document both rely on this
 * order. NimmReiter records the chosen tab in the document, and NachWahl then refreshes the page
 * found from that state. Menu commands are offered to BefehlOpenliga first and then handed to the
 * document, a dialog or a page.
 */
#include "app/modes/groups/GruppenTab.h"

#include "app/dialogs/PlatzierungsWahl.h"
#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/GruppenZeitplan.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/AnzeigeTrefferListe.h"

#include "gantrel/window/CFenster.h"

#include <new>

// Neben den Reitern liegt der Grund der Ansichten.
GruppenTab::GruppenTab(GruppenTurnierDok& dok, AnsichtsRahmen& rahmen)
    : ReiterContainer(ReiterHoehe, false, true), m_Dok(dok), m_Rahmen(rahmen) {
    SetDokument(&dok);
    Beobachte(&dok);
}
GruppenTab::~GruppenTab() = default;

long long GruppenTab::OnCommand(int id, int code, HWND steuerelement) {
    if (BefehlOpenliga(id)) return 0;
    switch (id) {
    case ID_GRP_TABPL_FINDUNG: {
        const int wahl = platzierungswahl::Waehle(m_hWnd, platzierungsfolgen::Gruppe);
        // A negative result means no choice was made, and the document keeps its present order.
        if (wahl >= 0) m_Dok.WaehlePlatzierungsfolge(wahl);
        return 0;
    }
    case ID_GRP_ZEITPLAN: {
        DialogGRPZeitPlan dialog;
        dialog.SetDokument(&m_Dok);
        dialog.DoModal(m_hWnd);
        // The page is laid out again once the dialog has closed, since kick-off times decide the
        // order of the matches. On the phase's tab there is no active group page and nothing is
        // refreshed.
        if (GruppenPhasenAnsicht* seite = GetAktiveSeite()) seite->Aktualisiere();
        return 0;
    }
    case ID_GRP_IMPORT_TLN:
    case ID_GRP_IMPORT_ERG:
        // Both imports share the file selection; without a chosen file neither runs. The command
        // id then decides which reader gets the path.
        if (KvStringW pfad; WaehleGruppenImport(m_hWnd, pfad))
            id == ID_GRP_IMPORT_TLN ? m_Dok.ImportiereTeilnehmer(pfad.getData())
                                    : m_Dok.ImportiereErgebnisse(pfad.getData());
        return 0;
    case ID_GRP_TABPLATZART:
        m_Dok.BearbeiteTabellenplaetze(m_hWnd);
        return 0;
    case ID_GRP_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.ErstelleTrefferliste(liste);
        // Without a scorer no window opens.
        if (liste.GetAnzahlElemente() > 0) AnzeigeTrefferListe::Oeffne(liste);
        return 0;
    }
    case ID_GRP_SUCHEN:
        // Die Seite der ersten Gruppe beantwortet den Dialog; ein Treffer wählt die Seite seiner Gruppe.
        if (GruppenPhasenAnsicht* seite = GetGruppenSeite(0)) seite->OeffneSuche();
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

long long GruppenTab::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    // Returning -1 from the create handler makes Windows abandon the window, so a container with
    // missing tabs or pages never appears.
    if (!ErzeugeFeld(ReiterId, cs->cx)) return -1;
    if (!ErzeugeSeiten(m_Dok)) return -1;
    // Der Reiter der Phase kommt erst mit ihrer Seite (SetSeite); bis dahin die zuletzt gezeigte Gruppe.
    const int reiter = m_Dok.GetAktiverReiter();
    WaehleReiter(m_Dok.GetAktiveGruppe());
    // Puts the saved tab back into the document, because selecting a group clears the phase
    // marker. If it was the phase's tab, SetSeite can then still recognise it and switch there.
    m_Dok.SetAktiveGruppe(reiter);
    SetTimer(TimerSync, LiveSteuerung::TaktMs, nullptr);
    return 0;
}

bool GruppenTab::ErzeugeSeiten(GruppenTurnierDok& dok) {
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        std::unique_ptr<GruppenPhasenAnsicht> seite(new (std::nothrow) GruppenPhasenAnsicht(dok, m_Rahmen, this));
        if (!seite) return false;
        seite->SetGruppe(g);
        // The raw pointer is taken before the move empties seite. The container owns the page from
        // then on, and m_Gruppen only refers to it.
        GruppenPhasenAnsicht* roh = seite.get();
        const KvStringW name = GruppenTurnierDok::GruppenName(g);
        if (!LegeSeiteAn(std::move(seite), GruppenPhasenAnsicht::Id, name.getData(), 0)) return false;
        // Added only after success and in ascending order, so position g always holds the page of
        // group g.
        m_Gruppen.push_back(roh);
    }
    return true;
}

GruppenPhasenAnsicht* GruppenTab::GetGruppenSeite(int g) const {
    return g >= 0 && g < static_cast<int>(m_Gruppen.size()) ? m_Gruppen[static_cast<size_t>(g)] : nullptr;
}

GruppenPhasenAnsicht* GruppenTab::ZeigeSeite(int g) {
    GruppenPhasenAnsicht* seite = GetGruppenSeite(g);
    if (seite) WaehleReiter(g);
    return seite;
}

GruppenPhasenAnsicht* GruppenTab::GetAktiveSeite() const {
    // With four groups, tabs 0 to 3 are group pages and tab 4 or higher belongs to the phase.
    const bool phase = GetAktivTabIndex() >= static_cast<int>(m_Gruppen.size());
    return !phase ? GetGruppenSeite(m_Dok.GetAktiveGruppe()) : nullptr;
}

// Has to run after OnCreate has made the group pages; otherwise the phase's tab would not lie
// behind them and the index rule would break.
void GruppenTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    if (FuegeReiterAn(seite, reiter ? reiter : L"KO Runde", 0) < 0) return;
    LegeAus();
    // Gespeichert auf dem Reiter der Phase: jetzt, da es ihn gibt, wieder dort.
    if (m_Dok.GetAktiverReiter() == m_Dok.GetAnzahlGruppen()) WaehleReiter(m_Dok.GetAnzahlGruppen());
}

bool GruppenTab::NimmReiter(int i) {
    // The document refuses the index behind the groups while KOPhase is 0. The second condition
    // still lets that tab be chosen; the active group then stays as it was.
    return m_Dok.SetAktiveGruppe(i) || i >= m_Dok.GetAnzahlGruppen();
}

void GruppenTab::NachWahl(int /*i*/) {
    LegeAus();
    if (GruppenPhasenAnsicht* aktiv = GetAktiveSeite()) aktiv->Aktualisiere();
}

void GruppenTab::DokumentGeaendert(unsigned was) {
    if (!m_hWnd) return;
    // Only a change that carries the table bit updates the display of open matches; other changes
    // are left to the pages.
    if (GetFrameParent() && (was & aenderung::Tabelle)) m_Rahmen.ZeigeOffenePartien();
}
