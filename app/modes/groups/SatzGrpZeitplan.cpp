/*
 * Feeds the schedule dialog from the document's groups. Runden gives each entry its group number,
 * which the dialog hands back to Zeilen as daten.
 */
#include "app/modes/groups/SatzGrpZeitplan.h"

#include "app/dialogs/ZeitplanSatz.h"
#include "app/modes/groups/SatzGrpDok.h"

KvDokument* SatzGrpZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool SatzGrpZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlGruppen() > 0;
}

std::vector<ZeitplanRunde> SatzGrpZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int g = 0; m_pDok && g < m_pDok->GetAnzahlGruppen(); ++g)
        if (const SatzJgJRunden* r = m_pDok->GetGruppenRunde(g)) runden.push_back({r->Name, g});
    return runden;
}

std::vector<ZeitplanZeile> SatzGrpZeitplanQuelle::Zeilen(int eintrag, long long daten, bool /*beimOeffnen*/) {
    // A negative entry means no selection and yields no rows, as does a missing document or group.
    SatzJgJRunden* r = m_pDok && eintrag >= 0 ? m_pDok->GetGruppenRunde(static_cast<int>(daten)) : nullptr;
    return r ? zeitplan::SatzZeilen(*r) : std::vector<ZeitplanZeile>{};
}

ZeitplanImportRegeln SatzGrpZeitplanQuelle::ImportRegeln() const {
    return zeitplan::SatzImportRegeln();
}

ZeitplanAnstoss SatzGrpZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    SatzJgJRundenPartie* p = m_pDok ? m_pDok->FindePartie(heim, gast) : nullptr;
    if (!p) return {};
    // Both pointers lead into the match record itself, so writing through them changes the plan
    // directly.
    return {&p->AnstossBekannt, &p->Anstoss};
}
