// Der Reitercontainer der Satz-Gruppen und OpenligaDB: "Import OpenligaDB" schaltet den Live-Abgleich der
// Gruppen samt K.-o.-Phase um, "Check Zeiten" holt die Anstoßzeiten aller Gruppen, der Zeitgeber taktet.
// Satzrunden als Phase gleichen nur mit einem Satz ab: sonst wird es gesagt, und nichts startet.
#include "app/modes/groups/SatzGrpTab.h"

#include "app/modes/groups/SatzGrpDok.h"
#include "app/shell/kinds/KoAbgleich.h"
#include "app/shell/views/AnsichtsRahmen.h"

void SatzGrpTab::SetPhasenDokument(TurnierDokument* phase) {
    m_pPhase = phase;
    m_PhaseLebt = phase ? phase->GetLebenszeichen() : std::weak_ptr<int>();
}

std::unique_ptr<KoAbgleich> SatzGrpTab::PhasenAbgleich() {
    if (!GetFrameParent() || !m_pPhase || m_PhaseLebt.expired()) return nullptr;
    return m_Rahmen.PhasenAbgleich(m_pPhase);
}

bool SatzGrpTab::LiveSperre() {
    if (!m_Dok.IstOpenligaAktiv()) return false;
    // Dem Rahmen gehört die Meldung: nichts schließt das Turnier hinter ihr.
    CFenster* rahmen = GetFrameParent();
    ::MessageBoxW(rahmen ? static_cast<HWND>(*rahmen) : m_hWnd,
                  L"Solange Import aus OpenligaDB aktiv ist sind keine Änderungen möglich", L"Import aktiv", MB_OK);
    return true;
}

bool SatzGrpTab::BefehlOpenliga(int id) {
    if ((id != ID_SATZGRP_IMPORT_OPENLIGA && id != ID_SATZGRP_CHECK_ZEITEN)) return false;
    std::unique_ptr<KoAbgleich> ko = PhasenAbgleich();
    const bool laeuft = m_Dok.IstOpenligaAktiv() || (ko && ko->IstAktiv());
    const bool start = id == ID_SATZGRP_IMPORT_OPENLIGA && !laeuft && !m_Live.Belegt(m_hWnd);
    // Erst der eigene Plan, dann die Phase: bei beiden zu vielen Sätzen wird nur die Gruppe genannt.
    if (start && !m_Dok.NurEinSatz()) return true;
    if (start && ko && !ko->KannAbgleichen()) {
        ::MessageBoxW(m_hWnd, L"Im Moment werden nur Spielpläne unterstützt mit einem Satz", L"Satz Runde",
                      MB_OK | MB_ICONINFORMATION);
        return true;
    }
    const LiveSteuerung::Folge folge =
        id == ID_SATZGRP_CHECK_ZEITEN
            ? m_Live.Einmal(m_hWnd, m_Dok,
                            [&] { m_Dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle); })
            : m_Live.Schalte(
                  m_hWnd, m_Dok, laeuft,
                  [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt, ko.get()); },
                  [&] { m_Dok.BeendeOpenligaSync(ko.get()); });
    if (!LiveSteuerung::Lief(folge)) return true;
    if (!SeiteAktiv()) PositioniereGruppe();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return true;
}

long long SatzGrpTab::OnTimer(unsigned long long id) {
    if (id == TimerBlinken) Blinke(m_Dok.IstOpenligaAktiv());
    if (id != TimerSync) return 0;
    std::unique_ptr<KoAbgleich> ko = PhasenAbgleich();
    m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaAktiv() || (ko && ko->IstAktiv()),
                [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt, ko.get()); });
    return 0;
}
