/*
 * Supplies the schedule dialog with the league phase: the matchdays become its rounds, their games
 * its rows, and an imported kick-off is traced to its game. All answers come through one document
 * pointer that may be null and then gives empty results.
 */
#include "app/modes/icehockey/ChlZeitplan.h"

#include "app/dialogs/ZeitplanSpieltage.h"
#include "app/modes/icehockey/ChlDok.h"

KvDokument* ChlZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool ChlZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetSpieltag(0) != nullptr;
}

// Ohne ersten Spieltag bleibt die Liste leer und der Fokus, wo er ist.
long long ChlZeitplanQuelle::InitAntwort() const {
    return m_pDok && m_pDok->GetSpieltag(0) ? 1 : 0;
}

std::vector<ZeitplanRunde> ChlZeitplanQuelle::Runden() {
    return m_pDok ? zeitplan::Spieltage(m_pDok->GetAnzahlSpieltage()) : std::vector<ZeitplanRunde>{};
}

std::vector<ZeitplanZeile> ChlZeitplanQuelle::Zeilen(int eintrag, long long daten, bool beimOeffnen) {
    // A negative entry is let through only while the dialog opens; the matchday itself comes from
    // daten.
    if (!m_pDok || (eintrag < 0 && !beimOeffnen)) return {};
    return zeitplan::SpieltagZeilen(m_pDok->GetSpieltagKaesten(static_cast<int>(daten)));
}

ZeitplanImportRegeln ChlZeitplanQuelle::ImportRegeln() const {
    return zeitplan::SpieltagRegeln(m_pDok ? m_pDok->GetAnzahlSpieltage() : -1);
}

// Ab dem Spieltag des Abschnitts das erste Spiel der beiden, gleich wer Heim ist.
ZeitplanAnstoss ChlZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) {
    if (!m_pDok || abschnitt < 0) return {};
    int tag = -1;
    const DelPartie* gefunden = m_pDok->FindePartie(abschnitt, heim, gast, tag);
    // FindePartie returns a read-only game. The matchday is fetched again for writing and the game
    // recognised by its address, so the result can point straight at its kick-off fields.
    DELSpieltage* liste = gefunden ? m_pDok->GetSpieltagKaesten(tag) : nullptr;
    for (long long m = 0; liste && m < liste->Partien.GetAnzahlElemente(); ++m) {
        DelPartie& p = liste->Partien[m];
        if (&p == gefunden) return {&p.AnstossBekannt, &p.Anstoss};
    }
    return {};
}
