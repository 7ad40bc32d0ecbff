#include "app/modes/leaguephase/CL8PlayoffImport.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"

using cl8import::Paarung;

CL8PlayoffImport::CL8PlayoffImport(CL8SPTurnierDok& dok, std::function<void(unsigned)> geaendert)
    : CL8PaarungsImport(dok, CL8SPTurnierDok::AnzahlDuelle, std::move(geaendert)) {}

bool CL8PlayoffImport::Buche(std::vector<Paarung>& paarungen) {
    for (const Paarung& pa : paarungen) {
        const int i = m_Zeilen++;
        const Partie* hin = i < CL8SPTurnierDok::AnzahlDuelle ? m_Dok.GetPlayoff(i, true) : nullptr;
        if (!hin || !pa.Heim || !pa.Gast || hin->Fertig || hin->Laeuft) continue;
        if (m_Dok.IstImPlayoff(pa.Heim->Name) || m_Dok.IstImPlayoff(pa.Gast->Name)) continue;
        if (!m_Dok.IstPlayoffKandidat(pa.Heim->Name) || !m_Dok.IstPlayoffKandidat(pa.Gast->Name)) continue;
        m_Dok.BesetzeDuell(i, pa.Heim, pa.Gast, pa.Zeit.Anstoss());
        m_Geaendert(aenderung::Plan);
    }
    return true;
}
