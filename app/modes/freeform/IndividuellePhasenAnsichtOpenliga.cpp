// Der Spieltag des individuellen Plans und der Live-Abgleich: Ein- und Ausschalten über "Import von
// OpenligaDB" (mit Haken), der Takt (Zeitgeber 137, alle 30 Sekunden), das Blinken des Live-Bilds
// (Zeitgeber 138) und das Rollen zum laufenden Spiel. Was abgeglichen wird, entscheidet das Dokument.
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"

long long IndividuellePhasenAnsicht::OnTimer(unsigned long long id) {
    IndividuellesTurnierDok* dok = Dok();
    if (id == TimerBlinken) Blinke(dok && dok->IstOpenligaSyncAktiv());
    if (id != TimerSync || !dok) return 0;
    const LiveSteuerung::Folge folge =
        m_Live.Takt(m_hWnd, *dok, dok->IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return dok->OpenligaSyncTakt(jetzt); });
    if (folge == LiveSteuerung::Folge::Aus) {
        StoppeLiveTakt();
        NeuZeichnen(true);
    }
    return 0;
}

void IndividuellePhasenAnsicht::SchalteOpenligaSync() {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok) return;
    const bool lief = dok->IstOpenligaSyncAktiv();
    const LiveSteuerung::Folge folge = m_Live.Schalte(
        m_hWnd, *dok, lief, [&](const SYSTEMTIME& jetzt) { return dok->StarteOpenligaSync(jetzt); },
        [&] { dok->BeendeOpenligaSync(); });
    if (folge == LiveSteuerung::Folge::Aus && lief) {
        StoppeLiveTakt();
        NeuZeichnen(true);
    }
    if (folge != LiveSteuerung::Folge::An) return;
    StarteLiveTakt();
    int runde = -1, partie = -1;
    if (dok->ErsteLaufendePartie(runde, partie))
        ZeigePartie(partie, runde);
    else
        NachAenderung();
}

void IndividuellePhasenAnsicht::ZeigePartie(int partie, int runde) {
    IndividuellesTurnierDok* dok = Dok();
    if (!dok || runde < 0 || runde >= dok->GetAnzahlAktuelleRunden() || partie < 0 ||
        partie >= dok->GetAnzahlPartien(runde))
        return;
    WaehleRunde(runde);
    if (!(::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL)) return;
    const int einheit = GetScrollFaktor(SB_VERT, 2) > 0 ? GetScrollFaktor(SB_VERT, 2) : 1;
    SetScrollPos(static_cast<int>(KastenVon(partie).Y - 200) / einheit, SB_VERT, TRUE);
    NeuZeichnen(true);
}
