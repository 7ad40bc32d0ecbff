/*
 * Adapts three knockout documents to the shared schedule dialog: one match per pairing, first and
 * return legs, and set rounds. Each source lists the rounds, turns the chosen round into rows and
 * finds the pairing that an imported schedule line refers to. Rows and import hits carry pointers
 * to the kickoff flag and time inside the document instead of copies, so they hold only while the
 * document keeps its pairings where they are. Without a document the lists are empty and the
 * lookups find nothing.
 */
#include "app/modes/rounds/RundenZeitplan.h"

#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"

// ---- Ein Spiel je Paarung

KvDokument* RNDZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool RNDZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlRunden() > 0;
}

// Entries are named from 1 but carry the index from 0, so round index 0 appears as "Runde 1". No
// round is skipped, which is why Zeilen can use the entry position directly as the round index.
std::vector<ZeitplanRunde> RNDZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int r = 0; m_pDok && r < m_pDok->GetAnzahlRunden(); ++r) {
        ZeitplanRunde runde;
        runde.Name.Format(L"Runde %d", r + 1);
        runde.Daten = r;
        runden.push_back(runde);
    }
    return runden;
}

std::vector<ZeitplanZeile> RNDZeitplanQuelle::Zeilen(int eintrag, long long /*daten*/, bool beimOeffnen) {
    std::vector<ZeitplanZeile> zeilen;
    // Unlike the first and return leg source, this one ignores the entry data and trusts the
    // position, so the position is range-checked here.
    if (!m_pDok || eintrag < 0 || eintrag >= m_pDok->GetAnzahlRunden()) return zeilen;
    for (int m = 0; m < m_pDok->GetAnzahlPartien(eintrag); ++m) {
        RndPartie* p = m_pDok->GetPartie(eintrag, m);
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Zeit;
        z.Heim = p->Heim;
        z.Gast = p->Gast;
        // The row gets the addresses of the pairing's own fields; a time written through them
        // lands in the document at once.
        z.Anstoss = {&p->AnstossBekannt, &p->Anstoss};
        zeilen.push_back(z);
    }
    // The loop leaves the match number unset. Numbers run on across all rounds, so the helper
    // needs the field size, this round's index and the number of rounds as well as the rows.
    zeitplan::NummeriereKORunde(zeilen, m_pDok->GetAnzahlTeilnehmer(), eintrag, m_pDok->GetAnzahlRunden(),
                                beimOeffnen);
    return zeilen;
}

ZeitplanImportRegeln RNDZeitplanQuelle::ImportRegeln() const {
    ZeitplanImportRegeln regeln;
    regeln.OhneKommas = false;
    return regeln;
}

ZeitplanAnstoss RNDZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    int runde = -1;
    // The round index is an output the lookup demands; only the pairing itself matters here.
    RndPartie* p = m_pDok ? m_pDok->FindePartie(heim, gast, runde) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}

// ---- Hin- und Rückspiel

KvDokument* HRRNDZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool HRRNDZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlRunden() > 0;
}

std::vector<ZeitplanRunde> HRRNDZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    // A missing document counts as zero rounds, so the loop needs no further check. The name
    // helper receives the distance from the end: with 5 entries the first gets 5 and the last gets
    // 1.
    const int n = m_pDok ? m_pDok->GetAnzahlRunden() : 0;
    for (int i = 0; i < n; ++i)
        if (const RndHRRunde* r = m_pDok->GetRunde(i)) runden.push_back({zeitplan::HinRueckRundenName(r->Name, n - i), i});
    return runden;
}

std::vector<ZeitplanZeile> HRRNDZeitplanQuelle::Zeilen(int /*eintrag*/, long long daten, bool beimOeffnen) {
    std::vector<ZeitplanZeile> zeilen;
    // The document index comes from the entry data, not from the list position: Runden skips
    // entries the document does not return, after which the two would differ.
    const int e = static_cast<int>(daten);
    const RndHRRunde* r = m_pDok ? m_pDok->GetRunde(e) : nullptr;
    if (!r) return zeilen;
    for (int m = 0; m < static_cast<int>(r->Partien.size()); ++m) {
        RndHRPartie* p = m_pDok->GetPartie(e, m);
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Maskiert;
        z.Runde = e + 1;
        z.Nummer = m + 1;
        z.Maskiert = p->Maskiert ? 1 : 0;
        z.Heim = m_pDok->GetTeilnehmerName(p->Heim);
        z.Gast = m_pDok->GetTeilnehmerName(p->Gast);
        z.HatDaten = true;
        // The pairing index travels with the row and comes back to Maskiere in zeilenDaten, so a
        // selection still names the right pairing.
        z.Daten = m;
        z.Anstoss = {&p->AnstossBekannt, &p->Anstoss};
        // Index 1 of the final is the match for third place. Its addition is set only on later
        // fills, not while the dialog opens.
        if (!beimOeffnen && m == 1 && r->Name == L"Endspiel") z.Zusatz = zeitplan::Platz3Zusatz;
        zeilen.push_back(z);
    }
    return zeilen;
}

bool HRRNDZeitplanQuelle::Maskiere(long long eintragDaten, const std::vector<long long>& zeilenDaten,
                                   bool maskieren) {
    const int e = static_cast<int>(eintragDaten);
    const RndHRRunde* r = m_pDok ? m_pDok->GetRunde(e) : nullptr;
    if (!r) return false;
    bool geaendert = false;
    for (long long m : zeilenDaten) {
        // Ein Hinspiel zählt immer; im Endspiel lässt sich nur das Spiel um Platz 3 weglassen.
        if (r->IstHinspiel && !(r->Name == L"Endspiel" && m >= 1)) continue;
        // The call stands left of the || on purpose: with geaendert first, short-circuiting would
        // skip every row after the first successful change.
        geaendert = m_pDok->SetzeMaskiert(e, static_cast<int>(m), maskieren) || geaendert;
    }
    return geaendert;
}

ZeitplanImportRegeln HRRNDZeitplanQuelle::ImportRegeln() const {
    ZeitplanImportRegeln regeln;
    regeln.OhneKommas = false;
    regeln.MitWochentag = false;
    // Die Rundenpläne lesen auch große Dateien, doch keine, die größer ist als eine Turnierdatei sein darf.
    regeln.MaxBytes = 64ul << 20;
    return regeln;
}

ZeitplanAnstoss HRRNDZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    int e = -1, m = -1;
    RndHRPartie* p = m_pDok ? m_pDok->FindePartie(heim, gast, e, m) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}

// ---- Satzrunden

KvDokument* SatzZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool SatzZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlRunden() > 0;
}

std::vector<ZeitplanRunde> SatzZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int r = 0; m_pDok && r < m_pDok->GetAnzahlRunden(); ++r) runden.push_back({m_pDok->GetRunde(r)->Name, r});
    return runden;
}

std::vector<ZeitplanZeile> SatzZeitplanQuelle::Zeilen(int eintrag, long long /*daten*/, bool /*beimOeffnen*/) {
    std::vector<ZeitplanZeile> zeilen;
    // An entry the document does not know needs no check of its own, because GetAnzahlPartien then
    // answers 0.
    for (int m = 0; m_pDok && m < m_pDok->GetAnzahlPartien(eintrag); ++m) {
        const SatzRundenPartie* p = m_pDok->GetPartie(eintrag, m);
        ZeitplanZeile z;
        z.Stil = ZeitplanStil::Zeit;
        z.Nummer = m + 1;
        z.Heim = p->Heim;
        z.Gast = p->Gast;
        // HoleAnstoss redirects both pointers to the pairing in the document. SetBestOfRunde
        // replaces a round's pairings, so rows must be fetched again after it.
        m_pDok->HoleAnstoss(eintrag, m, z.Anstoss.Bekannt, z.Anstoss.Zeit);
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln SatzZeitplanQuelle::ImportRegeln() const {
    ZeitplanImportRegeln regeln;
    regeln.Schema = ZeitplanSchema::ZeilenLF;
    regeln.Kuerze32 = true;
    regeln.MitWochentag = false;
    return regeln;
}

// Die erste Paarung mit diesen Namen in dieser Folge, über alle Runden.
ZeitplanAnstoss SatzZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    int runde = -1, partie = -1;
    ZeitplanAnstoss anstoss;
    // Set 0 is asked for only to obtain round and pairing index. If nothing matches, the result
    // keeps its default state.
    if (m_pDok && m_pDok->FindeSatz(heim, gast, 0, runde, partie))
        m_pDok->HoleAnstoss(runde, partie, anstoss.Bekannt, anstoss.Zeit);
    return anstoss;
}
