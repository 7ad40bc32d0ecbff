// Die Eishockey-Runden und OpenligaDB: "Import von OpenligaDB" schaltet den Live-Abgleich der Runden um,
// "Check Runden" baut die Runden nach dem Dienst auf, Zeitgeber 1000 taktet alle 30 Sekunden. Was
// abgeglichen wird, entscheidet das Dokument; die Ansicht hält Haken und Sperre und legt danach neu aus.
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"

#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/shell/views/AnsichtsRahmen.h"

bool EishockeyRundenAnsicht::LiveAktiv() const {
    return m_Dok.IstOpenligaSyncAktiv();
}

void EishockeyRundenAnsicht::NachLive() {
    if (m_RundenWahl && m_RundenWahl.GetCurSel() != m_Dok.GetAktuelleRunde())
        m_RundenWahl.SetCurSel(m_Dok.GetAktuelleRunde());
    Aktualisiere();
    if (m_pRahmen) m_pRahmen->ZeigeOffenePartien();
}

bool EishockeyRundenAnsicht::OpenligaBefehl(int id) {
    if ((id != ID_EISRUNDEN_OPENLIGA && id != ID_EISRUNDEN_CHECK)) return false;
    VersteckeNamenWahl();
    VersteckeEdit();
    const LiveSteuerung::Folge folge =
        id == ID_EISRUNDEN_CHECK
            ? m_Live.Einmal(m_hWnd, m_Dok, [&] { m_Dok.PruefeRunden(); })
            : m_Live.Schalte(
                  m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                  [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt); },
                  [&] { m_Dok.BeendeOpenligaSync(); });
    if (LiveSteuerung::Lief(folge)) NachLive();
    return true;
}

long long EishockeyRundenAnsicht::OnTimer(unsigned long long id) {
    if (id != TimerRundenSync) return EishockeySeite::OnTimer(id);
    if (!m_pRahmen) return 0;
    const LiveSteuerung::Folge folge =
        m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt); });
    if (LiveSteuerung::Lief(folge)) NachLive();
    return 0;
}
