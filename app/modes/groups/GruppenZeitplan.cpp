/*
 * Supplies the schedule dialog from the group tournament document, building the group and match
 * lists on request and handing out pointers to each match's kickoff fields instead of copies.
 */
#include "app/modes/groups/GruppenZeitplan.h"

#include "app/modes/groups/GruppenTurnierDok.h"

KvDokument* GruppenZeitplanQuelle::Dokument() {
    return m_pDok;
}

std::vector<ZeitplanRunde> GruppenZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int g = 0; m_pDok && g < m_pDok->GetAnzahlGruppen(); ++g)
        runden.push_back({zeitplan::GruppenName(g), g});
    return runden;
}

std::vector<ZeitplanZeile> GruppenZeitplanQuelle::Zeilen(int eintrag, long long /*daten*/, bool /*beimOeffnen*/) {
    std::vector<ZeitplanZeile> zeilen;
    if (!m_pDok || eintrag < 0) return zeilen;
    for (int l = 0; l < m_pDok->GetPartienProGruppe(); ++l) {
        Partie* p = m_pDok->GetGruppenPartie(eintrag, l);
        if (!p) break;
        ZeitplanZeile z;
        z.Nummer = l + 1;
        if (p->Heim) z.Heim = p->Heim->Name;
        if (p->Gast) z.Gast = p->Gast->Name;
        // Both pointers aim into the document's own match, so a write through them changes the
        // plan directly, and they must not outlive that match.
        z.Anstoss = {&p->AnstossBekannt, &p->Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln GruppenZeitplanQuelle::ImportRegeln() const {
    return ZeitplanImportRegeln{};
}

ZeitplanAnstoss GruppenZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    int index = -1;
    // The search starts at match 0 and ignores the section, so a pairing is found whichever group
    // it belongs to.
    Partie* p = m_pDok ? m_pDok->FindePartie(0, heim.getData(), gast.getData(), index) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}
