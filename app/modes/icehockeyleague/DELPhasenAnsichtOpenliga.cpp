// Die Befehle der Liga für OpenligaDB und der Takt des Live-Abgleichs. Was abgeglichen wird, entscheidet das
// Dokument; Haken, Sperre gegen den zweiten Abruf und Lebenszeichen hält die LiveSteuerung der Ansicht.
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"

bool DELPhasenAnsicht::OpenligaBefehl(int id) {
    DELDok* dok = GetDEL();
    if (id != ID_DEL_OPENLIGA && id != ID_DEL_CHECK_RUNDEN && id != ID_DEL_CHECK_ZEITEN) return false;
    if (!dok) return true;
    const LiveSteuerung::Folge folge =
        id == ID_DEL_OPENLIGA
            ? m_Live.Schalte(
                  m_hWnd, *dok, dok->IstOpenligaSyncAktiv(),
                  [&](const SYSTEMTIME& jetzt) { return dok->StarteOpenligaSync(jetzt); },
                  [&] { dok->BeendeOpenligaSync(); })
            : m_Live.Einmal(m_hWnd, *dok, [&] {
                  if (id == ID_DEL_CHECK_RUNDEN)
                      dok->ImportierePlayoffsVonOpenliga();
                  else
                      dok->PruefeAnstosszeiten(DELDok::ZeitenGrenzeBefehl);
              });
    if (LiveSteuerung::Lief(folge)) Aktualisiere();
    return true;
}

long long DELPhasenAnsicht::OnTimer(unsigned long long id) {
    DELDok* dok = GetDEL();
    if (id != TimerSync) return DELSeite::OnTimer(id);
    if (dok)
        m_Live.Takt(m_hWnd, *dok, dok->IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return dok->OpenligaSyncTakt(jetzt); });
    return 0;
}
