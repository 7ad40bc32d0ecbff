/*
 * Supplies the schedule dialog with the rounds and games of the league phase and passes changed
 * kick-off times on to the live status. Runden and Zeilen share one number per round, which
 * selects either a matchday or the playoff. Rows and import hits carry pointers to the kick-off
 * fields inside the document's games, not copies, so they are valid only while those games exist.
 */
#include "app/modes/leaguephase/CL8Zeitplan.h"

#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/openliga/LiveSteuerung.h"

namespace {

KvStringW NameVon(const Teilnehmer* t) {
    return t ? t->Name : KvStringW(L"");
}

ZeitplanZeile Zeile(Partie& p, const wchar_t* wort, int nummer, long long daten) {
    ZeitplanZeile z;
    z.Wort = wort;
    z.Nummer = nummer;
    z.Heim = NameVon(p.Heim);
    z.Gast = NameVon(p.Gast);
    z.HatDaten = true;
    z.Daten = daten;
    z.Anstoss = {&p.AnstossBekannt, &p.Anstoss};
    return z;
}

} // namespace

KvDokument* CL8ZeitplanQuelle::Dokument() {
    return m_pDok;
}

bool CL8ZeitplanQuelle::HatRunden() {
    return m_pDok && m_pDok->HatPlan();
}

std::vector<ZeitplanRunde> CL8ZeitplanQuelle::Runden() {
    std::vector<ZeitplanRunde> runden;
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag) {
        KvStringW name;
        name.Format(L"Spieltag %d", tag + 1);
        runden.push_back({name, tag});
    }
    runden.push_back({KvStringW(L"Playoff"), DatenPlayoff});
    return runden;
}

std::vector<ZeitplanZeile> CL8ZeitplanQuelle::Zeilen(int eintrag, long long daten, bool /*beimOeffnen*/) {
    std::vector<ZeitplanZeile> zeilen;
    if (!m_pDok || eintrag < 0) return zeilen;
    if (daten == DatenPlayoff) {
        // First legs come before return legs, whose row number is shifted by AnzahlDuelle so that
        // the two stay distinct: i = 2 gives 2 and 2 + AnzahlDuelle, though both rows display 3.
        for (bool hinspiel : {true, false})
            for (int i = 0; i < CL8SPTurnierDok::AnzahlDuelle; ++i)
                if (Partie* p = m_pDok->GetPlayoff(i, hinspiel))
                    zeilen.push_back(Zeile(*p, hinspiel ? L"Hinrundenpartie" : L"Rückrundenpartie", i + 1,
                                           hinspiel ? i : i + CL8SPTurnierDok::AnzahlDuelle));
        return zeilen;
    }
    for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k)
        if (Partie* p = m_pDok->GetPartie(static_cast<int>(daten), k)) zeilen.push_back(Zeile(*p, L"Partie", k + 1, k));
    return zeilen;
}

ZeitplanImportRegeln CL8ZeitplanQuelle::ImportRegeln() const {
    ZeitplanImportRegeln r;
    r.MaxBytes = 128000;
    return r;
}

ZeitplanAnstoss CL8ZeitplanQuelle::FindeImport(const KvStringW& heim, const KvStringW& gast, int /*abschnitt*/) {
    if (!m_pDok) return {};
    // Both names must resolve to participants; the game is then looked up by their stored names,
    // not by the spelling passed in.
    const Teilnehmer* a = m_pDok->FindeTeilnehmer(heim);
    const Teilnehmer* b = m_pDok->FindeTeilnehmer(gast);
    Partie* p = a && b ? m_pDok->FindePartie(a->Name, b->Name) : nullptr;
    if (!p) return {};
    return {&p->AnstossBekannt, &p->Anstoss};
}

bool CL8ZeitplanQuelle::SetzeAnstoesse(const std::vector<ZeitplanSetzung>& setzungen, bool mitWochentag) {
    // The base class goes first, so the live status is worked out from the new times; if it
    // refuses, the status stays untouched.
    if (!ZeitplanQuelle::SetzeAnstoesse(setzungen, mitWochentag)) return false;
    int index = -1;
    if (m_pDok) m_pDok->SetzeLiveStatus(LiveSteuerung::Jetzt(), index);
    return true;
}
