// Die Eishockey-Runden und OpenligaDB: "Import von OpenligaDB" schaltet den Live-Abgleich der Runden um,
// "Check Runden" baut die Runden nach dem Dienst auf, Zeitgeber 1000 taktet alle 30 Sekunden. Was
// abgeglichen wird, entscheidet das Dokument; die Ansicht hält Haken und Sperre und legt danach neu aus.
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"

#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/shell/views/AnsichtsRahmen.h"

bool EishockeyRundenAnsicht::LiveAktiv() const {
    const EishockeyRundenDok* dok = GetRunden();
    return dok && dok->IstOpenligaSyncAktiv();
}

void EishockeyRundenAnsicht::NachLive() {
    EishockeyRundenDok* dok = GetRunden();
    if (!dok) return;
    if (m_RundenWahl && m_RundenWahl.GetCurSel() != dok->GetAktuelleRunde())
        m_RundenWahl.SetCurSel(dok->GetAktuelleRunde());
    Aktualisiere();
    if (m_pRahmen) m_pRahmen->ZeigeOffenePartien();
}

bool EishockeyRundenAnsicht::OpenligaBefehl(int id) {
    EishockeyRundenDok* dok = GetRunden();
    if (!dok || (id != ID_EISRUNDEN_OPENLIGA && id != ID_EISRUNDEN_CHECK)) return false;
    VersteckeNamenWahl();
    VersteckeEdit();
    const LiveSteuerung::Folge folge =
        id == ID_EISRUNDEN_CHECK
            ? m_Live.Einmal(m_hWnd, *dok, [&] { dok->PruefeRunden(); })
            : m_Live.Schalte(
                  m_hWnd, *dok, dok->IstOpenligaSyncAktiv(),
                  [&](const SYSTEMTIME& jetzt) { return dok->StarteOpenligaSync(jetzt); },
                  [&] { dok->BeendeOpenligaSync(); });
    if (LiveSteuerung::Lief(folge)) NachLive();
    return true;
}

long long EishockeyRundenAnsicht::OnTimer(unsigned long long id) {
    EishockeyRundenDok* dok = GetRunden();
    if (id != TimerRundenSync) return EishockeySeite::OnTimer(id);
    if (!dok || !m_pRahmen) return 0;
    const LiveSteuerung::Folge folge =
        m_Live.Takt(m_hWnd, *dok, dok->IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return dok->OpenligaSyncTakt(jetzt); });
    if (LiveSteuerung::Lief(folge)) NachLive();
    return 0;
}
