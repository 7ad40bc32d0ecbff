// Die Tabelle der Eishockey-Ligaphase und OpenligaDB: "Import OpenligaDB" schaltet den Live-Abgleich um (samt
// K.-o.-Runden, wenn der Folgeplan Runden sind und deren Ansicht steht), Zeitgeber 1000 taktet alle 30
// Sekunden. Was abgeglichen wird, entscheidet das Dokument; hier nur Haken, Sperre und neues Auslegen.
#include "app/modes/icehockey/ChlAnsicht.h"

#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/shell/views/AnsichtsRahmen.h"

long long ChlAnsicht::OnCreate(CREATESTRUCTW* cs) {
    const long long ergebnis = TabellenBereich::OnCreate(cs);
    if (ergebnis != -1) SetTimer(TimerSync, LiveSteuerung::TaktMs, nullptr);
    return ergebnis;
}

EishockeyRundenDok* ChlAnsicht::KoRunden() const {
    const bool mitRunden = m_Dok.GetKoArt() == 1 || m_Dok.GetKoArt() == 2;
    const bool offen = const_cast<ChlAnsicht*>(this)->GetFrameParent() != nullptr;
    // Die Runden sind der andere Teil des Turniers; ohne ihre Ansicht gleichen sie nicht mit ab.
    KvDokument* phase = offen && mitRunden ? m_Rahmen.DokumentNeben(m_Dok) : nullptr;
    if (!phase || !m_Rahmen.HauptAnsichtVon(*phase)) return nullptr;
    return dynamic_cast<EishockeyRundenDok*>(phase);
}

void ChlAnsicht::NachLive(EishockeyRundenDok* runden) {
    // Die Runden folgen der Ligaphase: ihr Haken zeigt, ob sie mitlaufen.
    if (runden)
        LiveSteuerung::SetzeHaken(m_hWnd, ID_EISRUNDEN_OPENLIGA, runden->IstOpenligaSyncAktiv());
    LegeNeuAus();
}

void ChlAnsicht::SchalteOpenligaSync() {
    EishockeyRundenDok* runden = KoRunden();
    const bool laeuft = m_Dok.IstOpenligaSyncAktiv() || (runden && runden->IstOpenligaSyncAktiv());
    const LiveSteuerung::Folge folge = m_Live.Schalte(
        m_hWnd, m_Dok, laeuft,
        [&](const SYSTEMTIME& jetzt) { return m_Dok.StarteOpenligaSync(jetzt, runden); },
        [&] { m_Dok.BeendeOpenligaSync(runden); });
    if (LiveSteuerung::Lief(folge)) NachLive(KoRunden());
}

long long ChlAnsicht::OnTimer(unsigned long long id) {
    if (id != TimerSync || !HatRahmen()) return 0;
    EishockeyRundenDok* runden = KoRunden();
    const LiveSteuerung::Folge folge =
        m_Live.Takt(m_hWnd, m_Dok, m_Dok.IstOpenligaSyncAktiv(),
                    [&](const SYSTEMTIME& jetzt) { return m_Dok.OpenligaSyncTakt(jetzt, runden); });
    if (LiveSteuerung::Lief(folge)) NachLive(KoRunden());
    return 0;
}
