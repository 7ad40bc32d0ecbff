#include "app/modes/leaguephase/CL8SpieltagImport.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"

using cl8import::Paarung;

CL8SpieltagImport::CL8SpieltagImport(CL8SPTurnierDok& dok, int tag, std::function<void(unsigned)> geaendert)
    : CL8PaarungsImport(dok, CL8SPTurnierDok::PartienProTag, std::move(geaendert)), m_Tag(tag) {}

bool CL8SpieltagImport::Bucht(const Paarung& pa) const {
    const Partie* p = pa.Nr < CL8SPTurnierDok::PartienProTag ? m_Dok.GetPartie(m_Tag, pa.Nr) : nullptr;
    return p && pa.Heim && pa.Gast && !p->Fertig && !p->Laeuft;
}

// Die übrigen Spiele des Tages bleiben, wie sie sind (keines verliert eine Seite). Wer danach zweimal am Tag
// steht, ist ein Stand, den auch Dateien halten (siehe Dateibruch); der Benutzer bereinigt ihn von Hand.
bool CL8SpieltagImport::Buche(std::vector<Paarung>& paarungen) {
    for (const Paarung& pa : paarungen) {
        if (!Bucht(pa)) continue;
        Partie* p = m_Dok.GetPartie(m_Tag, pa.Nr);
        p->Heim = pa.Heim;
        p->Gast = pa.Gast;
        p->TrefferOffen = p->TrefferAuswahl = false;
        p->AnstossBekannt = true;
        p->Anstoss = pa.Zeit.Anstoss();
        p->Treffer.DeleteAllElemente();
        p->ZweiterIndex = 0;
        p->ToreHeim = p->ToreGast = 0;
        m_Gebucht = true;
        // Bei gleichem Stand zählen die Gegner mit, und die hat die Zeile eben neu gesetzt: Geaendert ordnet
        // neu.
        m_Geaendert(aenderung::Plan | aenderung::Tabelle);
    }
    return true;
}

KvStringW CL8SpieltagImport::ZweimalText() const {
    if (!m_Gebucht) return KvStringW(L"");
    const KvStringW doppelt = m_Dok.ZweimalAmTag(m_Tag);
    if (!doppelt.getCount()) return KvStringW(L"");
    KvStringW text;
    text.Format(L"An Spieltag %d spielen jetzt zweimal: %s.\nBitte die Paarungen von Hand bereinigen.",
                m_Tag + 1, doppelt.getData());
    return text;
}
