/*
 * Fills the playoff duels from imported pairing lines. Bucht judges a line while it is read and
 * again right before booking, because an earlier line may have placed one of its teams meanwhile.
 */
#include "app/modes/leaguephase/CL8PlayoffImport.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"

using cl8import::Paarung;

CL8PlayoffImport::CL8PlayoffImport(CL8SPTurnierDok& dok, std::function<void(unsigned)> geaendert)
    : CL8PaarungsImport(dok, CL8SPTurnierDok::AnzahlDuelle, std::move(geaendert)) {}

// Wer eine Zeile davor ins Playoff kam, steht schon darin: jede Zeile ist gebucht, bevor die nächste gefragt
// wird.
bool CL8PlayoffImport::Bucht(const Paarung& pa) const {
    // The number is checked first, so GetPlayoff is not asked for a duel beyond the last one.
    const Partie* hin = pa.Nr < CL8SPTurnierDok::AnzahlDuelle ? m_Dok.GetPlayoff(pa.Nr, true) : nullptr;
    if (!hin || !pa.Heim || !pa.Gast || hin->Fertig || hin->Laeuft) return false;
    if (m_Dok.IstImPlayoff(pa.Heim->Name) || m_Dok.IstImPlayoff(pa.Gast->Name)) return false;
    return m_Dok.IstPlayoffKandidat(pa.Heim->Name) && m_Dok.IstPlayoffKandidat(pa.Gast->Name);
}

bool CL8PlayoffImport::Buche(std::vector<Paarung>& paarungen) {
    for (const Paarung& pa : paarungen) {
        if (!Bucht(pa)) continue;
        m_Dok.BesetzeDuell(pa.Nr, pa.Heim, pa.Gast, pa.Zeit.Anstoss());
        // Marked per booked line, so an import that places nobody leaves the document unmarked.
        m_Geaendert(aenderung::Plan);
    }
    return true;
}
