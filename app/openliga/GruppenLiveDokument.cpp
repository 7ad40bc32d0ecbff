/*
 * Connects a group plan with the league: team check, league groups, the loops over matchdays and
 * the building blocks of the live start. The derived class supplies the questions and the handling
 * of a match as functions. Fetching can outlast the document, so the loops and HatLigaFuerZeiten
 * hold a weak_ptr to its sign of life and touch no member once it has expired.
 */
#include "app/openliga/GruppenLiveDokument.h"

#include "app/openliga/AnstossPruefung.h"
#include "app/openliga/LigaFrage.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <memory>

namespace {

// Wortlaut für beide Gruppenarten, Tippfehler eingeschlossen: Anwender suchen nach genau diesem Text.
constexpr const wchar_t* FalscherPlan =
    L"Teinehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

const wchar_t* Text(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

} // namespace

bool GruppenLiveDokument::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, GetAnzahlTeilnehmer(),
                                             [this](const KvStringW& team) { return FindeTeilnehmer(Text(team)) >= 0; },
                                             m_OpenligaFremdTeams, abweichungen);
}

bool GruppenLiveDokument::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, false, m_OpenligaGruppen);
}

// ko may be null; a phase that is not active is left alone.
void GruppenLiveDokument::BeendeOpenligaSync(KoAbgleich* ko) {
    if (ko && ko->IstAktiv()) ko->Beende();
    SchalteLiveAus();
}

// With a league already set this returns true at once. Otherwise waehle must fill liga, since the
// team check that follows uses it. A declined choice leaves ergebnis true, so it does not count as
// an aborted check.
bool GruppenLiveDokument::HatLigaFuerZeiten(KvStringW& liga, const std::function<bool()>& waehle, bool& geaendert,
                                            bool& ergebnis) {
    ergebnis = true;
    if (liga.getCount() != 0) return true;
    if (!waehle()) return false;
    geaendert = true;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool passt = PruefeOpenligaPlan(liga, nullptr);
    ergebnis = false;
    if (lebt.expired()) return false;
    // Scheiterte schon der Abruf, sagt das der Durchgang; "Falsche Plan" wäre dann nicht wahr.
    const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
    if (d && d->HatMeldung()) return false;
    if (!passt) {
        Melde(FalscherPlan, L"Falsche Plan", MB_OK);
        // A plan that does not match is a finished check, not an aborted one.
        ergebnis = true;
        return false;
    }
    HoleOpenligaGruppen(liga);
    // Only the life of the document decides here; the matches do not wait for the groups to have
    // arrived.
    return !lebt.expired();
}

bool GruppenLiveDokument::HoleOffeneGruppen(const KvStringW& liga, int gruppen, int maxGruppen,
                                            const std::function<bool(int)>& offen, const JeSpiel& jeSpiel) {
    return anstosspruefung::JeOffenerTag(*this, liga, gruppen, maxGruppen, offen, jeSpiel);
}

bool GruppenLiveDokument::HoleFaelligeGruppen(const KvStringW& liga, int gruppen,
                                              const std::function<bool(int)>& faellig, const JeSpiel& jeSpiel) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    for (int g = 0; g < gruppen; ++g) {
        if (!faellig(g)) continue;
        const size_t i = static_cast<size_t>(g);
        // Groups beyond the stored stamps are fetched without one: with 6 stamps and 8 groups, g =
        // 6 and g = 7 pass nullptr.
        const bool mitStand = i < m_OpenligaAenderungen.size();
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            liga, g + 1, mitStand ? &m_OpenligaAenderungen[i] : nullptr, neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        // Stored only after a successful fetch, so a failed one is asked again with the old stamp.
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_OpenligaAenderungen[i]);
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) jeSpiel(g, spiele[k]);
    }
    return true;
}

// The functions capture this and liga by reference, so the returned LiveStart must not outlive
// either.
LiveStart GruppenLiveDokument::GruppenStart(KvStringW& liga, int gruppen, const SYSTEMTIME& jetzt, KoAbgleich* ko,
                                            std::function<bool(bool&)> abgleich) {
    LiveStart start;
    start.liga = &liga;
    start.waehleLiga = [this, &liga] {
        return ligafrage::WaehleLiga(GetUmgebung(), liga, m_OpenligaGruppen, true, Frage());
    };
    start.pruefeTeams = [this, &liga](int& fehlend) { return PruefeOpenligaPlan(liga, &fehlend); };
    start.fremde = &m_OpenligaFremdTeams;
    start.holeGruppen = [this, &liga] { HoleOpenligaGruppen(liga); };
    start.starteKo = LiveStart::KoPhase(ko, liga, m_OpenligaGruppen, jetzt);
    start.abgleich = [this, gruppen, abgleich = std::move(abgleich)](bool& geaendert) {
        // Empty stamps discard what an earlier run remembered, before the first sync asks for the
        // groups.
        m_OpenligaAenderungen.assign(static_cast<size_t>(gruppen), tm{});
        return abgleich(geaendert);
    };
    return start;
}
