// Die Suche der Eishockey-Liga: der gemeinsame Suchdialog (nicht modal, zwei Namen) sendet seine Anfrage an den
// Spieltag. Gesucht wird erst in den Spieltagen, dann in den Playoff-Stufen; das gefundene Spiel wird gezeigt,
// in den Blick gerollt und orange umrandet.
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"
#include "app/modes/icehockeyleague/DELTab.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/views/PlanZeichnen.h"

#include "gantrel/window/KvFensterListe.h"


void DELPhasenAnsicht::OeffneSuche() {
    DELDok* dok = GetDEL();
    if (!dok) return;
    m_Suche.Leere();
    for (int i = 0; i < dok->GetAnzahlTeams(); ++i)
        if (const Teilnehmer* t = dok->GetTeam(i)) m_Suche.Namen.AddElement(t->Name);
    m_Suche.ZeigeUeber(m_hWnd, false);
}

long long DELPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (GetDEL() && anfrage) Suche(*anfrage);
        return 0;
    }
    return DELSeite::WndProc(message, wParam, lParam);
}

void DELPhasenAnsicht::Suche(const SuchAnfrage& anfrage) {
    DELDok* dok = GetDEL();
    if (!dok) return;
    if (anfrage.VonAnfang) m_SuchTag = 0;
    int tag = -1;
    if (const DelPartie* p = dok->FindeBegegnung(m_SuchTag, anfrage.Name1, anfrage.Name2, tag)) {
        if (m_pWirt) m_pWirt->ZeigeSeite(DELTab::SeiteLigaphase);
        m_SuchTag = tag + 1;
        ZeigeSpieltag(tag);
        // Die Kästen stehen erst nach dem Auslegen fest.
        ZeigeGefunden(p->Rechteck);
        return;
    }
    if (anfrage.VonAnfang) m_SuchStufe = 0;
    int stufe = -1;
    const Satz* serie = dok->FindeSerie(m_SuchStufe, anfrage.Name1, anfrage.Name2, stufe);
    DELSeite* playoffs = serie && m_pWirt ? m_pWirt->ZeigeSeite(DELTab::SeitePlayoffs) : nullptr;
    if (!playoffs) {
        m_SuchTag = m_SuchStufe = 0;
        m_Suche.SetSucheVonAnfang();
        ::MessageBoxW(m_hWnd, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
        return;
    }
    dok->SetzeAktStufe(stufe);
    m_SuchStufe = stufe + 1;
    // Die nächste Suche geht in den Playoffs weiter.
    m_SuchTag = dok->GetAnzahlSpieltage();
    playoffs->Aktualisiere();
    if (serie->Spiele.GetAnzahlElemente() > 0) playoffs->ZeigeGefunden(serie->Spiele[0].SatzBox);
}
