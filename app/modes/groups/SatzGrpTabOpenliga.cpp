// Der Reitercontainer der Satz-Gruppen und OpenligaDB: "Import OpenligaDB" schaltet den Live-Abgleich der
// Gruppen samt K.-o.-Phase um, "Check Zeiten" holt die Anstoßzeiten aller Gruppen, der Zeitgeber taktet.
// Satzrunden als Phase gleichen nur mit einem Satz ab: sonst wird es gesagt, und nichts startet.
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/shell/views/WarteSchleife.h"

namespace {

SYSTEMTIME Jetzt() {
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    return jetzt;
}

} // namespace

void SatzGrpTab::SetPhasenDokument(TurnierDokument* phase) {
    m_pPhase = phase;
    m_PhaseLebt = phase ? phase->GetLebenszeichen() : std::weak_ptr<int>();
}

bool SatzGrpTab::LiveSperre() {
    const SatzGrpDok* dok = Dok();
    if (!dok || !dok->IstOpenligaAktiv()) return false;
    ::MessageBoxW(m_hWnd, L"solange Import altiv ist können keine Änderungen gemacht werden", L"Achtung", MB_OK);
    return true;
}

bool SatzGrpTab::BefehlOpenliga(int id) {
    SatzGrpDok* dok = Dok();
    if (!dok || (id != ID_SATZGRP_IMPORT_OPENLIGA && id != ID_SATZGRP_CHECK_ZEITEN)) return false;
    if (WarteSchleife::Laeuft()) return true;
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    TurnierDokument* phase = m_PhaseLebt.expired() ? nullptr : m_pPhase;
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> ko = phase ? KoAbgleichFuer(phase) : nullptr;
    const HWND rahmen = ::GetAncestor(m_hWnd, GA_ROOT);
    if (id == ID_SATZGRP_CHECK_ZEITEN) {
        dok->PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle);
    } else if (dok->IstOpenligaAktiv() || (ko && ko->IstAktiv())) {
        dok->BeendeOpenligaSync(ko.get());
        SetzeHaken(rahmen, ID_SATZGRP_IMPORT_OPENLIGA, false);
    } else {
        const auto* saetze = dynamic_cast<const SatzTurnierDok*>(phase);
        if (saetze && saetze->GetBestOf() > 1) {
            ::MessageBoxW(m_hWnd, L"Im Moment werden nur Spielpläne unterstützt mit einem Satz", L"Satz Runde",
                          MB_OK | MB_ICONINFORMATION);
            return true;
        }
        const bool an = dok->StarteOpenligaSync(Jetzt(), ko.get());
        if (lebt.expired()) return true;
        SetzeHaken(rahmen, ID_SATZGRP_IMPORT_OPENLIGA, an);
    }
    if (lebt.expired()) return true;
    if (!m_Reiter.SeiteAktiv()) PositioniereGruppe();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return true;
}

long long SatzGrpTab::OnTimer(unsigned long long id) {
    SatzGrpDok* dok = Dok();
    // Läuft schon ein Abruf oder ein Takt, fällt dieser aus.
    if (id != TimerSync || !dok || m_SyncInArbeit || WarteSchleife::Laeuft()) return 0;
    TurnierDokument* phase = m_PhaseLebt.expired() ? nullptr : m_pPhase;
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> ko = phase ? KoAbgleichFuer(phase) : nullptr;
    if (!dok->IstOpenligaAktiv() && !(ko && ko->IstAktiv())) return 0;
    m_SyncInArbeit = true;
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    const bool weiter = dok->OpenligaSyncTakt(Jetzt(), ko.get());
    // Ging das Turnier während des Abrufs, ging der Container mit ihm.
    if (lebt.expired()) return 0;
    if (!weiter) SetzeHaken(::GetAncestor(m_hWnd, GA_ROOT), ID_SATZGRP_IMPORT_OPENLIGA, false);
    m_SyncInArbeit = false;
    return 0;
}
