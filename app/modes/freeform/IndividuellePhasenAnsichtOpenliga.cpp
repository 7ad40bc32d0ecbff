// Der Spieltag des individuellen Plans und der Live-Abgleich: Ein- und Ausschalten über "Import von
// OpenligaDB" (mit Haken), der Takt (Zeitgeber 137, alle 30 Sekunden), das Blinken des Live-Bilds
// (Zeitgeber 138) und das Rollen zum laufenden Spiel. Was abgeglichen wird, entscheidet das Dokument.
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/views/WarteSchleife.h"

#include <memory>

long long IndividuellePhasenAnsicht::OnTimer(unsigned long long id) {
    IndividuellesTurnierDok* dok = Dok();
    if (id == TimerBlinken) Blinke(dok && dok->IstOpenligaSyncAktiv());
    // Läuft schon ein Abruf (ein Takt, ein Aufbau, ein Start), fällt dieser Takt aus.
    if (id != TimerSync || m_TaktLaeuft || WarteSchleife::Laeuft() || !dok || !dok->IstOpenligaSyncAktiv()) return 0;
    // Ein Dialog über dem Rahmen (Spiel, Runden, Teilnehmer) bearbeitet, was der Takt schreiben würde: dieser
    // Takt fällt aus, der nächste holt nach.
    if (!::IsWindowEnabled(::GetAncestor(m_hWnd, GA_ROOT))) return 0;
    m_TaktLaeuft = true;
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    const bool weiter = dok->OpenligaSyncTakt(jetzt);
    // Ging das Turnier während des Abrufs, ging die Ansicht mit ihm.
    if (lebt.expired()) return 0;
    m_TaktLaeuft = false;
    if (!weiter) {
        StoppeLiveTakt();
        SetzeHaken(::GetAncestor(m_hWnd, GA_ROOT), ID_IND_OPENLIGA, false);
        NeuZeichnen(true);
    }
    return 0;
}

void IndividuellePhasenAnsicht::SchalteOpenligaSync() {
    IndividuellesTurnierDok* dok = Dok();
    if (WarteSchleife::Laeuft() || !dok || m_TaktLaeuft) return;
    const HWND rahmen = ::GetAncestor(m_hWnd, GA_ROOT);
    if (dok->IstOpenligaSyncAktiv()) {
        dok->BeendeOpenligaSync();
        StoppeLiveTakt();
        SetzeHaken(rahmen, ID_IND_OPENLIGA, false);
        NeuZeichnen(true);
        return;
    }
    const std::weak_ptr<int> lebt = dok->GetLebenszeichen();
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    m_TaktLaeuft = true;
    const bool an = dok->StarteOpenligaSync(jetzt);
    if (lebt.expired()) return;
    m_TaktLaeuft = false;
    SetzeHaken(rahmen, ID_IND_OPENLIGA, an);
    if (!an) return;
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
