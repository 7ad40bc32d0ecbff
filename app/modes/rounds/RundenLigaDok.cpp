/*
 * Runs the league side of a knockout plan: choose a league, check its teams, fetch its groups,
 * then fill or sync entry e from group e. Calls that ask the user or the service can outlast the
 * document, so a weak_ptr from GetLebenszeichen is tested before members are touched again.
 * Changes are gathered in a geaendert flag passed down by reference, and the outer operation marks
 * the document once at its end. StarteOpenligaSync prepares the groups and change stamps that the
 * later OpenligaSyncTakt calls work with.
 */
#include "app/modes/rounds/RundenLigaDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"

#include <memory>

namespace {

constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";

} // namespace

// ---------------------------------------------------------------- Gruppen und Teams

bool RundenLigaDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_IstKOPhase, m_OpenligaGruppen);
}

// A knockout phase returns before the service is asked: the count is 0 and m_Abweichungen keeps
// the result of an earlier check.
bool RundenLigaDok::PruefeOpenligaPlan(const KvStringW& ligaPfad, int* abweichungen) {
    if (abweichungen) *abweichungen = 0;
    if (m_IstKOPhase) return true;
    return openligaspieltag::PruefeLigaTeams(
        *this, ligaPfad, LigaTeilnehmerZahl(),
        [this](const KvStringW& team) { return IstLigaTeilnehmer(team); }, m_Abweichungen, abweichungen);
}

bool RundenLigaDok::WaehleLiga(bool frageNachLetzter) {
    return ligafrage::WaehleLiga(GetUmgebung(), LigaPfadFeld(), m_OpenligaGruppen, frageNachLetzter, Frage());
}

// Groups are fetched when none are held, then cut down to the final rounds for a knockout phase.
// Entries index the groups directly, so there must be at least as many groups as entries: with 3
// entries, 5 groups pass and 2 fail. An empty group list fails even with no entries.
bool RundenLigaDok::SichereGruppen() {
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(LigaPfadFeld());
    if (m_IstKOPhase) m_OpenligaGruppen = openligaspieltag::KoPhasenGruppen(m_OpenligaGruppen);
    return m_OpenligaGruppen.GetAnzahlElemente() > 0 &&
           m_OpenligaGruppen.GetAnzahlElemente() >= LigaEintraege();
}

rundenabruf::Liga RundenLigaDok::Liga() {
    return rundenabruf::Liga{LigaPfadFeld(), m_OpenligaGruppen, GetLebenszeichen()};
}

// ---------------------------------------------------------------- Check Runden

void RundenLigaDok::UebernehmeOpenligaPlan() {
    if (!GetUmgebung() || !LigaGeht()) return;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    // Shared ending: it does nothing once the document is gone, marks what changed, and then shows
    // a message the pass has collected.
    const auto ende = [&]() {
        if (lebt.expired()) return;
        if (geaendert) Markiere(aenderung::Plan | aenderung::Namen);
        if (durchgang.HatMeldung())
            Melde(durchgang.Meldung(L"Die Runden wurden nicht vollständig geprüft."), durchgang.GetTitel(),
                  MB_OK | MB_ICONWARNING);
    };
    if (LigaPfadFeld().getCount() == 0) {
        // Stays true if the team check is not run, and NachLigaWahl then receives true.
        bool passt = true;
        const rundenabruf::LigaWahl wahl = rundenabruf::WaehleUndPruefe(
            lebt, {!m_IstKOPhase || PrueftTeamsAlsPhase(), !NimmtFremdeTeams()},
            [this] { return WaehleLiga(false); },
            [&] { return passt = PruefeOpenligaPlan(LigaPfadFeld(), nullptr); }, geaendert);
        if (!rundenabruf::WeiterNachWahl(wahl, ende, [this] { Melde(FalscherPlan, L"Falsche Plan", MB_OK); }))
            return;
        NachLigaWahl(passt);
        if (lebt.expired()) return;
    }
    // False means the document is gone, so the ending is skipped as well.
    if (!FuelleOffeneEintraege(geaendert)) return;
    ende();
}

bool RundenLigaDok::FuelleEintraege(bool& geaendert, const std::function<bool(int)>& offen) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool gruppen = SichereGruppen();
    // Tested before the group result, because a lost document must give false while missing groups
    // give true with nothing filled.
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    return rundenabruf::FuelleOffene(
        Liga(), LigaEintraege(), [&](int e) { return offen ? offen(e) : HatOffenesSpiel(e); },
        [&](int e, const KvArray<matcholgdb>& spiele) { FuelleEintrag(e, spiele, geaendert); });
}

// ---------------------------------------------------------------- Anstoßzeiten

void RundenLigaDok::PruefeAnstosszeiten() {
    if (!LigaGeht()) return;
    // The result of PruefeAnstoesse is dropped here; what changed reaches the pass through
    // geaendert.
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); }, [&] { Markiere(); });
}

bool RundenLigaDok::PruefeAnstoesse(bool& geaendert) {
    if (LigaPfadFeld().getCount() == 0) {
        bool passt = true;
        switch (rundenabruf::WaehleUndPruefe(
            GetLebenszeichen(), {true, !NimmtFremdeTeams()}, [this] { return WaehleLiga(false); },
            [&] { return passt = PruefeOpenligaPlan(LigaPfadFeld(), nullptr); }, geaendert)) {
        case rundenabruf::LigaWahl::Weiter: {
            // Wie bei "Check Runden": ein Plan mit Vorrunde meldet fehlende Teams der Liga an.
            const std::weak_ptr<int> lebt = GetLebenszeichen();
            NachLigaWahl(passt);
            if (lebt.expired()) return false;
            break;
        }
        // A wrong league or no choice returns true without fetching kickoffs: the caller sees no
        // failed fetch. The default branch returns false.
        case rundenabruf::LigaWahl::Falsch:
            Melde(FalscherPlan, L"Falsche Plan", MB_OK);
            return true;
        case rundenabruf::LigaWahl::Keine:
            return true;
        default:
            return false;
        }
    }
    return HoleAnstoesse(geaendert);
}

bool RundenLigaDok::HoleAnstoesse(bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const bool gruppen = SichereGruppen();
    if (lebt.expired()) return false;
    if (!gruppen) return true;
    return rundenabruf::PruefeAnstoesse(
        Liga(), LigaEintraege(), [this](int e) { return HatOffenesSpiel(e); },
        [&](int e, const matcholgdb& s) { NimmAnstoss(e, s, geaendert); });
}

// ---------------------------------------------------------------- Live-Abgleich

bool RundenLigaDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Markiere();
    return geaendert;
}

bool RundenLigaDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    return GleicheEinmalAb([&](bool& geaendert) { return Abgleichen(jetzt, geaendert); },
                           [this] { Markiere(); });
}

// Fetches the matchday of each due entry and applies its matches. False means too few groups, a
// failed fetch or a lost document; entries handled before that keep their changes, and geaendert
// still reports them.
bool RundenLigaDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    const int eintraege = LigaEintraege();
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < eintraege)
        return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    openligaspieltag::ImportDienst dienst(GetUmgebung());
    for (int e = 0; e < eintraege; ++e) {
        if (!IstFaellig(e, jetzt)) continue;
        // The stamps are sized by StarteOpenligaSync. An entry without a slot is fetched with no
        // earlier stamp to compare, and its new stamp is not kept.
        const bool mitStand = e < static_cast<int>(m_AenderungsZeiten.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            LigaPfadFeld(), openligaspieltag::GruppenNummer(m_OpenligaGruppen[e]),
            mitStand ? &m_AenderungsZeiten[static_cast<size_t>(e)] : nullptr, neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        // Neither failed nor fetched: there are no matches to apply, so the old stamp stays and
        // the loop goes on.
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        if (mitStand)
            OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten[static_cast<size_t>(e)]);
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
            GleicheSpielAb(dienst, spiele[k], jetzt, geaendert);
    }
    return true;
}

bool RundenLigaDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    // A running sync is switched off first, so a start that fails further down leaves it off.
    BeendeOpenligaSync();
    if (!LigaGeht()) return false;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    // A copy, because LigaPfadFeld returns a reference to the field that WaehleLiga may change.
    // The comparison below counts a new path as a change to the document.
    const KvStringW pfadVorher = LigaPfadFeld();
    // A knockout phase is not asked for a league and keeps the groups already set on it.
    if (!m_IstKOPhase && !WaehleLiga(true)) return false;
    bool geaendert = !(pfadVorher == LigaPfadFeld());
    OpenligaDurchgang durchgang;
    // Common exit for a failed start: a changed path or other change is still marked before
    // LiveNichtAn reports. It tests the lifetime itself, so callers may use it right after a
    // fetch.
    const auto nichtAn = [&]() {
        if (lebt.expired()) return false;
        if (geaendert) Markiere();
        return LiveNichtAn(durchgang);
    };
    if (!m_IstKOPhase) HoleOpenligaGruppen(LigaPfadFeld());
    if (lebt.expired()) return false;
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) return nichtAn();
    int fehlend = 0;
    const bool passt = PruefeOpenligaPlan(LigaPfadFeld(), &fehlend);
    if (lebt.expired()) return false;
    if (durchgang.HatMeldung()) return nichtAn();
    if (!passt && !NimmtFremdeTeams()) {
        nichtAn();
        Melde(openligaspieltag::AbweichungsText(fehlend, m_Abweichungen, AbweichungsSchluss()), L"Spielplan",
              MB_OK);
        return false;
    }
    // Must come before the first sync: it gives each entry a zeroed stamp, so stamps from an
    // earlier run or league are not compared.
    m_AenderungsZeiten.assign(static_cast<size_t>(LigaEintraege()), tm{});
    if (!ErsterAbgleich(jetzt, geaendert)) return nichtAn();
    if (lebt.expired()) return false;
    // Der ganze Plan wie bei "Check Runden", im selben Durchgang.
    if (!FuelleOffeneEintraege(geaendert)) return false;
    SetzeLaufmarken(jetzt, geaendert);
    if (!SchalteLiveEin(durchgang)) return false;
    // Without a change the views are still told that the sync is on, but Markiere is not called.
    if (geaendert)
        Markiere(aenderung::Plan | aenderung::Namen | aenderung::Live);
    else
        Benachrichtige(aenderung::Live | aenderung::Plan);
    return true;
}

bool RundenLigaDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               ZeitenJedenTakt, L"Die Runde wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   // The running marks depend on the clock and are set first, so they are up to
                   // date even when the sync after them fails. The kickoff check comes last and is
                   // skipped after a failed sync.
                   SetzeLaufmarken(jetzt, geaendert);
                   if (!Abgleichen(jetzt, geaendert)) return false;
                   return !mitZeiten || TaktZeiten(jetzt, geaendert);
               },
               [&] { Markiere(TaktMarke()); }) == Takt::Weiter;
}

bool RundenLigaDok::TaktZeiten(const SYSTEMTIME& /*jetzt*/, bool& geaendert) {
    // Scheitert die Prüfung der Anstoßzeiten, endet nur sie: der Abgleich bleibt an, gesagt wird es einmal.
    PruefeAnstoesse(geaendert);
    return true;
}
