/*
 * Holds one page per group behind tabs, to which the page of a knockout phase can be added later.
 * Menu commands are passed to the document or, for the search, to the first group's page. The
 * selected tab is kept in the document: each choice is reported through NimmReiter, and NachWahl
 * then lays out and refreshes the page. Changes to the table reach the list of open games through
 * DokumentGeaendert.
 */
#include "app/modes/icehockey/EishockeyGrpTab.h"

#include "app/modes/icehockey/EishockeyGrpPhasenAnsicht.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/AnzeigeTrefferListe.h"

#include "gantrel/window/CFenster.h"

#include <new>

// Der Dialog "Tabellenplatz Findung" des Eishockeys (DELPlatzierungsWahl.cpp), mit der zweiten Schnittfolge
// der Gruppen.
int WaehleDELPlatzierung(HWND besitzer, int tabellenTyp, const wchar_t* zweiteSchnittfolge);

EishockeyGrpTab::EishockeyGrpTab(EishockeyGruppeDok& dok, AnsichtsRahmen& rahmen) : m_Dok(dok), m_Rahmen(rahmen) {
    SetDokument(&dok);
    Beobachte(&dok);
}

EishockeyGrpTab::~EishockeyGrpTab() {
    Beobachte(nullptr);
}

long long EishockeyGrpTab::OnCommand(int id, int code, HWND steuerelement) {
    // Without a parent frame the commands of the groups are not handled here and go to the base
    // class.
    if (!GetFrameParent()) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case ID_EISGRP_TABPLATZART:
        m_Dok.BearbeiteTabellenplaetze(m_hWnd);
        return 0;
    case ID_EISGRP_TABPL_FINDUNG: {
        // Abbruch und "nichts gewählt" ändern nichts.
        const int wahl = WaehleDELPlatzierung(m_hWnd, m_Dok.GetTabellenTyp(), tabellenarten::FolgeSchnittGrp);
        if (wahl >= 0) m_Dok.WaehlePlatzierung(wahl);
        return 0;
    }
    case ID_EISGRP_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.ErstelleTrefferListe(liste);
        if (liste.GetAnzahlElemente() > 0) AnzeigeTrefferListe::Oeffne(liste);
        return 0;
    }
    case ID_EISGRP_IMPORT_ERG:
        if (KvStringW pfad; WaehleGruppenImport(m_hWnd, pfad)) m_Dok.ImportiereErgebnisse(pfad.getData());
        m_Rahmen.ZeigeOffenePartien();
        return 0;
    case ID_EISGRP_SUCHEN:
        // Die Seite der ersten Gruppe beantwortet den Dialog; ein Treffer wählt die Seite seiner Gruppe.
        if (EishockeyGrpPhasenAnsicht* seite = GetGruppenSeite(0)) seite->OeffneSuche();
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

long long EishockeyGrpTab::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    if (!ErzeugeFeld(ReiterId, cs->cx)) return -1;
    if (!ErzeugeSeiten(m_Dok)) return -1;
    // Der Reiter der Phase kommt erst mit ihrer Seite (SetSeite); bis dahin die erste Gruppe.
    const int reiter = m_Dok.GetAktTab();
    WaehleReiter(reiter < m_Dok.GetAnzahlGruppen() ? reiter : 0);
    // Choosing a substitute tab overwrites the stored one, so it is put back. With four groups and
    // a stored tab 4, tab 0 is shown while the document keeps 4, and SetSeite can select the phase
    // once its tab exists.
    m_Dok.SetzeAktTab(reiter);
    return 0;
}

bool EishockeyGrpTab::ErzeugeSeiten(EishockeyGruppeDok& dok) {
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        std::unique_ptr<EishockeyGrpPhasenAnsicht> seite(
            new (std::nothrow) EishockeyGrpPhasenAnsicht(dok, m_Rahmen));
        if (!seite) return false;
        seite->SetGruppe(g);
        // The callback captures this, so a page may use it only as long as this tab view lives. It
        // selects the tab first and then returns the page on which the hit is to be shown.
        seite->SetzeZeigen([this](int gruppe) {
            WaehleReiter(gruppe);
            return GetGruppenSeite(gruppe);
        });
        // The plain pointer is taken before the move, because seite is empty afterwards. m_Gruppen
        // does not own the pages, and its index equals the group number only because pages are
        // added in group order.
        EishockeyGrpPhasenAnsicht* roh = seite.get();
        if (!LegeSeiteAn(std::move(seite), EishockeyGrpPhasenAnsicht::Id + g, dok.GetGruppe(g)->Name.getData(), 0))
            return false;
        m_Gruppen.push_back(roh);
    }
    return true;
}

EishockeyGrpPhasenAnsicht* EishockeyGrpTab::GetGruppenSeite(int g) const {
    // Null for an index without a group page, such as the tab of the phase; callers rely on this
    // and test the result.
    return g >= 0 && g < static_cast<int>(m_Gruppen.size()) ? m_Gruppen[static_cast<size_t>(g)] : nullptr;
}

EishockeyGrpPhasenAnsicht* EishockeyGrpTab::GetAktiveSeite() const {
    return GetGruppenSeite(GetAktivTabIndex());
}

void EishockeyGrpTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    const int phase = FuegeReiterAn(seite, reiter ? reiter : L"Runden", 0);
    // A negative index means that the tab was not added, so neither layout nor selection may
    // follow.
    if (phase < 0) return;
    LegeAus();
    // Gespeichert auf dem Reiter der Phase: jetzt, da es ihn gibt, wieder dort.
    if (m_Dok.GetAktTab() == phase) WaehleReiter(phase);
}

bool EishockeyGrpTab::NimmReiter(int i) {
    // The document decides whether the tab may be taken, and its answer is passed on.
    return m_Dok.SetzeAktTab(i);
}

void EishockeyGrpTab::NachWahl(int /*i*/) {
    LegeAus();
    // Die Seite der Phase legt sich selbst aus, wenn sie sichtbar wird (EishockeySeite::OnShowWindow).
    if (EishockeyGrpPhasenAnsicht* aktiv = GetAktiveSeite()) aktiv->Aktualisiere();
    if (GetFrameParent()) m_Rahmen.ZeigeOffenePartien();
}

void EishockeyGrpTab::DokumentGeaendert(unsigned was) {
    // The document can report changes before the window exists or after it is gone; these are
    // ignored. was is a bit mask, so the table bit is tested on its own and may come together with
    // others.
    if (!m_hWnd) return;
    if (GetFrameParent() && (was & aenderung::Tabelle)) m_Rahmen.ZeigeOffenePartien();
}
