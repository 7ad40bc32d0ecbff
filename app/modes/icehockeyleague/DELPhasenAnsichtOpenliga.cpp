// Die Befehle der Liga für OpenligaDB und der Takt des Live-Abgleichs. Was abgeglichen wird, entscheidet das
// Dokument; die Ansicht hält nur den Zeitgeber, den Haken im Menü und die Sperre gegen einen zweiten Abruf.
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"

#include "app/resources/DELAnsichtenIds.h"
#include "app/shell/views/WarteSchleife.h"

#include <memory>

namespace {

SYSTEMTIME Jetzt() {
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    return jetzt;
}

} // namespace

bool DELPhasenAnsicht::StarteOpenligaAbgleich() {
    DELDok* dok = GetDEL();
    if (!dok || !m_pRahmen) return false;
    return dok->StarteOpenligaSync(Jetzt());
}

bool DELPhasenAnsicht::OpenligaBefehl(int id) {
    DELDok* dok = GetDEL();
    if (id != ID_DEL_OPENLIGA && id != ID_DEL_CHECK_RUNDEN && id != ID_DEL_CHECK_ZEITEN) return false;
    // Während eines Abrufs kommt kein zweiter dazu.
    if (!dok || WarteSchleife::Laeuft() || m_TaktLaeuft) return true;
    const HWND rahmen = ::GetAncestor(m_hWnd, GA_ROOT);
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    m_TaktLaeuft = true;
    if (id == ID_DEL_OPENLIGA) {
        if (dok->IstOpenligaSyncAktiv()) {
            dok->BeendeOpenligaSync();
            SetzeHaken(rahmen, ID_DEL_OPENLIGA, false);
        } else {
            const bool an = StarteOpenligaAbgleich();
            if (lebt.expired()) return true;
            SetzeHaken(rahmen, ID_DEL_OPENLIGA, an);
        }
    } else if (id == ID_DEL_CHECK_RUNDEN) {
        dok->ImportierePlayoffsVonOpenliga();
    } else {
        dok->PruefeAnstosszeiten(DELDok::ZeitenGrenzeBefehl);
    }
    if (lebt.expired()) return true;
    m_TaktLaeuft = false;
    Aktualisiere();
    return true;
}

long long DELPhasenAnsicht::OnTimer(unsigned long long id) {
    DELDok* dok = GetDEL();
    if (id != TimerSync) return DELSeite::OnTimer(id);
    // Läuft schon ein Abruf (ein Takt, ein Befehl), fällt dieser Takt aus.
    if (!dok || m_TaktLaeuft || WarteSchleife::Laeuft() || !dok->IstOpenligaSyncAktiv()) return 0;
    m_TaktLaeuft = true;
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    const bool weiter = dok->OpenligaSyncTakt(Jetzt());
    // Ging das Turnier während des Abrufs, ging die Ansicht mit ihm.
    if (lebt.expired()) return 0;
    if (!weiter) SetzeHaken(::GetAncestor(m_hWnd, GA_ROOT), ID_DEL_OPENLIGA, false);
    m_TaktLaeuft = false;
    return 0;
}
