// Die Befehle der Liga für OpenligaDB und der Takt des Live-Abgleichs. Was abgeglichen wird, entscheidet das
// Dokument; Haken, Sperre gegen den zweiten Abruf und Lebenszeichen hält die LiveSteuerung der Ansicht.
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"

bool DELPhasenAnsicht::OpenligaBefehl(int id) {
    if (id != ID_DEL_OPENLIGA && id != ID_DEL_CHECK_RUNDEN && id != ID_DEL_CHECK_ZEITEN) return false;
    const LiveSteuerung::Folge folge =
        id == ID_DEL_OPENLIGA
            ? m_Live.Schalte(
                  m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                  [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt); },
                  [&] { m_Dok.BeendeOpenligaSync(); })
            : m_Live.Einmal(m_hWnd, m_Dok, [&] {
                  if (id == ID_DEL_CHECK_RUNDEN)
                      m_Dok.ImportierePlayoffsVonOpenliga();
                  else
                      m_Dok.PruefeAnstosszeiten(DELDok::ZeitenGrenzeBefehl);
              });
    if (LiveSteuerung::Lief(folge)) Aktualisiere();
    return true;
}

long long DELPhasenAnsicht::OnTimer(unsigned long long id) {
    if (id != TimerSync) return DELSeite::OnTimer(id);
    m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt); });
    return 0;
}
