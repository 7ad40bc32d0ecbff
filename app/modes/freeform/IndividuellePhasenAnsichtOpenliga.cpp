// Der Spieltag des individuellen Plans und der Live-Abgleich: Ein- und Ausschalten über "Import von
// OpenligaDB" (mit Haken), der Takt (Zeitgeber 137, alle 30 Sekunden), das Blinken des Live-Bilds
// (Zeitgeber 138) und das Rollen zum laufenden Spiel. Was abgeglichen wird, entscheidet das Dokument.
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"

long long IndividuellePhasenAnsicht::OnTimer(unsigned long long id) {
    if (id == TimerBlinken) Blinke(m_Dok.IstOpenligaSyncAktiv());
    if (id != TimerSync) return 0;
    const LiveSteuerung::Folge folge =
        m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt); });
    if (folge == LiveSteuerung::Folge::Aus) {
        StoppeLiveTakt();
        NeuZeichnen(true);
    }
    return 0;
}

void IndividuellePhasenAnsicht::SchalteOpenligaSync() {
    const bool lief = m_Dok.IstOpenligaSyncAktiv();
    const LiveSteuerung::Folge folge = m_Live.Schalte(
        m_hWnd, m_Dok, lief, [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt); },
        [&] { m_Dok.BeendeOpenligaSync(); });
    if (folge == LiveSteuerung::Folge::Aus && lief) {
        StoppeLiveTakt();
        NeuZeichnen(true);
    }
    if (folge != LiveSteuerung::Folge::An) return;
    StarteLiveTakt();
    int runde = -1, partie = -1;
    if (m_Dok.ErsteLaufendePartie(runde, partie))
        ZeigePartie(partie, runde);
    else
        NachAenderung();
}

void IndividuellePhasenAnsicht::ZeigePartie(int partie, int runde) {
    if (runde < 0 || runde >= m_Dok.GetAnzahlAktuelleRunden() || partie < 0 ||
        partie >= m_Dok.GetAnzahlPartien(runde))
        return;
    WaehleRunde(runde);
    if (!(::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL)) return;
    const int einheit = GetScrollFaktor(SB_VERT, 2) > 0 ? GetScrollFaktor(SB_VERT, 2) : 1;
    SetScrollPos(static_cast<int>(KastenVon(partie).Y - 200) / einheit, SB_VERT, TRUE);
    NeuZeichnen(true);
}
