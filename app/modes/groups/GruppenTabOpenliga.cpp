// Der Reitercontainer des Gruppenturniers und OpenligaDB: "Import OpenligaDB" schaltet den Live-Abgleich der
// Gruppen samt K.-o.-Phase um, "Check Zeiten" holt die Anstoßzeiten aller Gruppen, der Zeitgeber taktet.
#include "app/modes/groups/GruppenTab.h"

#include "app/shell/views/AnsichtsRahmen.h"

void GruppenTab::SetPhasenDokument(TurnierDokument* phase) {
    m_pPhase = phase;
    // The weak pointer tells whether the phase document still exists without keeping it alive. It
    // has to be replaced together with m_pPhase.
    m_PhaseLebt = phase ? phase->GetLebenszeichen() : std::weak_ptr<int>();
}

std::unique_ptr<GruppenTurnierDok::KoAbgleich> GruppenTab::PhasenAbgleich() {
    // The sign of life is checked before the raw pointer is passed on, since the phase document
    // may have been destroyed in the meantime. Null means that the groups sync alone.
    if (!GetFrameParent() || !m_pPhase || m_PhaseLebt.expired()) return nullptr;
    return m_Rahmen.PhasenAbgleich(m_pPhase);
}

bool GruppenTab::BefehlOpenliga(int id) {
    // False lets GruppenTab::OnCommand go on to its own commands.
    if ((id != ID_GRP_OPENLIGA && id != ID_GRP_CHECK_ZEITEN)) return false;
    // The bridge is owned here for the length of one command; the document only borrows it through
    // ko.get().
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> ko = PhasenAbgleich();
    const LiveSteuerung::Folge folge =
        id == ID_GRP_CHECK_ZEITEN
            ? m_Live.Einmal(m_hWnd, m_Dok,
                            [&] { m_Dok.PruefeAnstosszeiten(GruppenTurnierDok::ZeitenGruppenAlle); })
            : m_Live.Schalte(
                  m_hWnd, m_Dok, m_Dok.IstOpenligaAktiv() || (ko && ko->IstAktiv()),
                  [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt, ko.get()); },
                  [&] { m_Dok.BeendeOpenligaSync(ko.get()); });
    // Repaints only if the action actually ran.
    if (LiveSteuerung::Lief(folge)) ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return true;
}

long long GruppenTab::OnTimer(unsigned long long id) {
    if (id != TimerSync) return 0;
    std::unique_ptr<GruppenTurnierDok::KoAbgleich> ko = PhasenAbgleich();
    // The sync counts as running when either the groups or the phase are active, the same test as
    // in BefehlOpenliga, so that command and timer agree on the state.
    m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaAktiv() || (ko && ko->IstAktiv()),
                [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt, ko.get()); });
    return 0;
}
