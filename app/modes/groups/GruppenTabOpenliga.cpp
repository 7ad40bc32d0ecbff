// Der Reitercontainer des Gruppenturniers und OpenligaDB: "Import OpenligaDB" schaltet den Live-Abgleich der
// Gruppen samt K.-o.-Phase um, "Check Zeiten" holt die Anstoßzeiten aller Gruppen, der Zeitgeber taktet.
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/views/WarteSchleife.h"

namespace {

SYSTEMTIME Jetzt() {
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    return jetzt;
}

void SetzeHaken(HWND fenster, unsigned befehl, bool an) {
    const HMENU menue = ::GetMenu(::GetAncestor(fenster, GA_ROOT));
    if (menue) ::CheckMenuItem(menue, befehl, MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace

void GruppenTab::SetPhasenDokument(TurnierDokument* phase) {
    m_pPhase = phase;
    m_PhaseLebt = phase ? phase->GetLebenszeichen() : std::weak_ptr<int>();
}

std::unique_ptr<GruppenTurnierDok::KoAbgleich> GruppenTab::PhasenAbgleich() const {
    if (!m_pPhase || m_PhaseLebt.expired()) return nullptr;
    return KoAbgleichFuer(m_pPhase);
}

bool GruppenTab::LiveSperre(HWND besitzer, const GruppenTurnierDok* dok) {
    if (!dok || !dok->IstOpenligaAktiv()) return false;
    ::MessageBoxW(besitzer, L"solange Import altiv ist können keine Änderungen gemacht werden", L"Achtung", MB_OK);
    return true;
}

bool GruppenTab::BefehlOpenliga(int id) {
    GruppenTurnierDok* dok = Dok();
    if (!dok || (id != ID_GRP_OPENLIGA && id != ID_GRP_CHECK_ZEITEN)) return false;
    if (WarteSchleife::Laeuft()) return true;
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> ko = PhasenAbgleich();
    if (id == ID_GRP_CHECK_ZEITEN) {
        dok->PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle);
    } else if (dok->IstOpenligaAktiv() || (ko && ko->IstAktiv())) {
        dok->BeendeOpenligaSync(ko.get());
        SetzeHaken(m_hWnd, ID_GRP_OPENLIGA, false);
    } else {
        const bool an = dok->StarteOpenligaSync(Jetzt(), ko.get());
        if (lebt.expired()) return true;
        SetzeHaken(m_hWnd, ID_GRP_OPENLIGA, an);
    }
    if (lebt.expired()) return true;
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return true;
}

long long GruppenTab::OnTimer(unsigned long long id) {
    GruppenTurnierDok* dok = Dok();
    // Läuft schon ein Abruf oder ein Takt, fällt dieser aus.
    if (id != TimerSync || !dok || m_SyncInArbeit || WarteSchleife::Laeuft()) return 0;
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> ko = PhasenAbgleich();
    if (!dok->IstOpenligaAktiv() && !(ko && ko->IstAktiv())) return 0;
    m_SyncInArbeit = true;
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    const bool weiter = dok->OpenligaSyncTakt(Jetzt(), ko.get());
    // Ging das Turnier während des Abrufs, ging der Container mit ihm.
    if (lebt.expired()) return 0;
    if (!weiter) SetzeHaken(m_hWnd, ID_GRP_OPENLIGA, false);
    m_SyncInArbeit = false;
    return 0;
}
