/*
 * Adapts two kinds of round-robin document to the schedule dialog. Runden supplies the round
 * choice, Zeilen the rows of the chosen round, and FindeImport the match for a pair of names.
 * Import results, and the rows built here, hold pointers to the match's own AnstossBekannt and
 * Anstoss, so a value written through them lands in the document, and the match must outlive them.
 * Without a document the lists and lookups come back empty.
 */
#include "app/modes/roundrobin/JgJZeitplan.h"

#include "app/dialogs/ZeitplanSatz.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJDok.h"

namespace {

// A side with no participant yet gets an empty name, so its row still appears.
KvStringW NameVon(const Teilnehmer* t) {
    return t ? t->Name : KvStringW(L"");
}

} // namespace

// ---- Jeder gegen Jeden

KvDokument* JgJZeitplanQuelle::Dokument() {
    return m_pDok;
}

std::vector<ZeitplanRunde> JgJZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    if (!m_pDok) return runden;
    const std::vector<KvStringW> namen =
        zeitplan::JgJRundenNamen(m_pDok->GetModus() != JgJTurnierDok::ModusEinfach, m_pDok->GetAnzahlRunden());
    for (size_t r = 0; r < namen.size(); ++r)
        runden.push_back({namen[r], static_cast<long long>(r)});
    return runden;
}

std::vector<ZeitplanZeile> JgJZeitplanQuelle::Zeilen(int eintrag, long long /*daten*/, bool /*beimOeffnen*/) {
    std::vector<ZeitplanZeile> zeilen;
    if (!m_pDok || eintrag < 0) return zeilen;
    const int m = m_pDok->GetPartienProRunde();
    for (int l = 0; l < m; ++l) {
        // Rounds lie back to back in blocks of m matches: with m = 4, entry 2 covers indices 8 to
        // 11, numbered 9 to 12 in the dialog.
        const int i = eintrag * m + l;
        Partie* p = m_pDok->GetPartie(i);
        // A missing match ends the list; rows already gathered are still returned.
        if (!p) break;
        ZeitplanZeile z;
        z.Nummer = i + 1;
        z.Heim = NameVon(p->Heim);
        z.Gast = NameVon(p->Gast);
        z.Anstoss = {&p->AnstossBekannt, &p->Anstoss};
        zeilen.push_back(z);
    }
    return zeilen;
}

ZeitplanImportRegeln JgJZeitplanQuelle::ImportRegeln() const {
    return ZeitplanImportRegeln{};
}

ZeitplanAnstoss JgJZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast,
                                               int /*abschnitt*/) {
    if (!m_pDok) return {};
    const int i = m_pDok->FindePartie(0, m_pDok->GetAnzahlPartien() - 1, heim, gast);
    Partie* p = i >= 0 ? m_pDok->GetPartie(i) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}

// ---- Jeder gegen Jeden in Sätzen

KvDokument* SatzJgJZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool SatzJgJZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->GetAnzahlRunden() > 0;
}

std::vector<ZeitplanRunde> SatzJgJZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int i = 0; m_pDok && i < m_pDok->GetAnzahlRunden(); ++i)
        if (const SatzJgJRunden* r = m_pDok->GetRunde(i)) runden.push_back({r->Name, i});
    return runden;
}

std::vector<ZeitplanZeile> SatzJgJZeitplanQuelle::Zeilen(int eintrag, long long daten, bool /*beimOeffnen*/) {
    // The round comes from the index Runden stored beside its name, because skipped rounds can
    // shift list positions; eintrag only tells whether anything is chosen.
    SatzJgJRunden* r = m_pDok && eintrag >= 0 ? m_pDok->GetRunde(static_cast<int>(daten)) : nullptr;
    return r ? zeitplan::SatzZeilen(*r) : std::vector<ZeitplanZeile>{};
}

ZeitplanImportRegeln SatzJgJZeitplanQuelle::ImportRegeln() const {
    return zeitplan::SatzImportRegeln();
}

ZeitplanAnstoss SatzJgJZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast,
                                                   int /*abschnitt*/) {
    SatzJgJRundenPartie* p = m_pDok ? m_pDok->FindePartie(heim, gast) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}
