// Satzrunden mit OpenligaDB: ein Plan mit einem Satz je Spiel aus einer Liga und was ein Dienstspiel in einer
// Runde bewirkt (den Gang gibt RundenLigaDok). Gruppe n der Liga speist Runde n; der Endstand eines
// Dienstspiels ist der eine Satz. Ein Gleichstand zählt für niemanden.
#include "app/modes/rounds/SatzTurnierDok.h"

#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/openliga/RundenAbruf.h"
#include "app/openliga/RundenDienstSpiel.h"
#include "app/shell/records/RundenHilfe.h"

#include <cstring>
#include <memory>

namespace {

using openligaspieltag::GruppenNummer;
using openligaspieltag::ImportDienst;

constexpr const wchar_t* NurEinSatz = L"Im Moment werden nur Spielpläne unterstützt mit einem Satz";

} // namespace

// Called where the user should hear why nothing happens. PruefeAnstoesse and PruefeRundeDerLiga
// test BestOf themselves instead, so the periodic run stays silent.
bool SatzTurnierDok::LigaGeht() {
    if (m_D.BestOf <= 1) return true;
    Melde(NurEinSatz, L"Nur bei einem Satz möglich", MB_OK | MB_ICONINFORMATION);
    return false;
}

// A round index for which GetRunde yields nothing counts as having no open match. Sets that are
// not active are ignored, so a round can be done although some of its sets were never played.
// PruefeRundeDerLiga uses this to skip rounds that need no fetch.
bool SatzTurnierDok::HatOffenesSpiel(int r) const {
    const SatzTurnierRunde* runde = GetRunde(r);
    if (!runde) return false;
    for (const SatzRundenPartie& p : runde->Partien)
        for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
            if (p.Saetze[s].Aktiv && !p.Saetze[s].SatzFertig) return true;
    return false;
}

// Needs m_OpenligaTeilnehmer and m_OpenligaGruppen to be filled beforehand, as both sizes are read
// from them. Up to the move into m_D every refusal leaves the present plan as it was; after it the
// new plan stays, even if the fetch brings only part of the matches.
bool SatzTurnierDok::ErstelleVonOpenliga(const KvStringW& titel, const KvStringW& ligaPfad) {
    if (!GetUmgebung()) return false;
    const int n = static_cast<int>(m_OpenligaTeilnehmer.GetAnzahlElemente());
    const int gruppen = static_cast<int>(m_OpenligaGruppen.GetAnzahlElemente());
    const std::vector<int> form = Form(n, false);
    if (form.empty()) {
        KvStringW text;
        text.Format(L"Die Teilnehmeranzahl stimmt nicht mit Rundensystem überein, Anzahl Teilnehmer bei OpenligaDB "
                    L"ist %d",
                    n);
        Melde(text, L"Teilnehmeranzahl", MB_OK | MB_ICONERROR);
        return false;
    }
    // The size of form is the number of rounds the field needs, and each round is fed by one
    // group. If form has four entries, a league with three or five groups is refused.
    if (static_cast<int>(form.size()) != gruppen) {
        KvStringW text;
        text.Format(L"Die Rundenanzahl stimmt nicht überein, es müssen %d Runden bei OpenligaDB sein",
                    static_cast<int>(form.size()));
        Melde(text, L"Rundenanzahl", MB_OK | MB_ICONERROR);
        return false;
    }
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = titel;
    neu.LigaPfad = ligaPfad;
    // One set per match and no return leg: with more than one set LigaGeht would refuse the fill
    // below.
    if (!BauePlan(neu, n, 1, false)) return false;
    for (int i = 0; i < n; ++i)
        teilnehmerliste::NimmAuf(neu.Teilnehmer, n, rundenname::Beschnitten(m_OpenligaTeilnehmer[i]), false);
    // The move has to come before the fetch, because FuelleEintrag writes into m_D.
    m_D = std::move(neu);

    // The document may be gone by the time the fetch returns. After that only locals may be used
    // until lebt has been checked.
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    OpenligaDurchgang durchgang;
    bool geaendert = false;
    // The return value is not used: whether something went wrong is asked of durchgang below, and
    // the plan is kept either way.
    FuelleOffeneEintraege(geaendert);
    if (lebt.expired()) return false;
    if (durchgang.HatMeldung())
        Melde(durchgang.Meldung(L"Der Plan enthält nur, was bis dahin geholt wurde."), durchgang.GetTitel(),
              MB_OK | MB_ICONWARNING);
    m_D.AktuelleRunde = 0;
    Markiere(aenderung::Plan | aenderung::Namen);
    return true;
}

// Matches are assigned by position: match j of the group goes to pairing j of round r, and a
// surplus on either side is ignored. r must be a valid index. r and j count from 0, while the
// evaluation gets them from 1, so r = 0 and j = 2 become round 1, match 3.
void SatzTurnierDok::FuelleEintrag(int r, const KvArray<matcholgdb>& spiele, bool& geaendert) {
    ImportDienst dienst(GetUmgebung());
    SatzTurnierRunde& runde = m_D.Runden[static_cast<size_t>(r)];
    for (long long j = 0; j < spiele.GetAnzahlElemente() && j < static_cast<long long>(runde.Partien.size()); ++j) {
        const matcholgdb& s = spiele[j];
        SatzRundenPartie& p = runde.Partien[static_cast<size_t>(j)];
        rundendienst::Stand stand;
        // A match that cannot be evaluated leaves its pairing wholly untouched, names and kick-off
        // included.
        if (!rundendienst::WerteAus(dienst, s, L"Runde", r + 1, static_cast<int>(j) + 1, stand)) continue;
        const KvStringW heim = rundenname::Beschnitten(s.team1.teamName);
        const KvStringW gast = rundenname::Beschnitten(s.team2.teamName);
        for (const KvStringW* name : {&heim, &gast})
            if (!IstTeilnehmer(*name))
                teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, *name, false);
        // Has to be compared before the two assignments below, which would make both sides equal.
        const bool neueSeiten = !(p.Heim == heim) || !(p.Gast == gast);
        p.Heim = heim;
        p.Gast = gast;
        p.AnstossBekannt = true;
        openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
        if (p.Saetze.GetAnzahlElemente() == 0) continue;
        const int toreHeim = stand.Heim, toreGast = stand.Gast;
        SatzPartien& satz = p.Saetze[0];
        // A copy, whereas satz refers to the set inside the pairing. It must be taken before the
        // set is reopened, or the comparison at the end would have no old state.
        const SatzPartien vorher = satz;
        // Der erste Satz beginnt neu und wird nachgezählt; die Namen gehören zu jedem Satz.
        OeffneAb(p, 0);
        for (long long k = 0; k < p.Saetze.GetAnzahlElemente(); ++k) {
            p.Saetze[k].Heim = heim;
            p.Saetze[k].Gast = gast;
        }
        satz.PunkteHeim = toreHeim;
        satz.PunkteGast = toreGast;
        // A finished 2:1 closes the set. A 2:1 still being played, or a finished 1:1, only leaves
        // its points in the open set.
        if (s.matchIsFinished && toreHeim != toreGast) SchliesseSatz(p, 0, toreHeim, toreGast);
        // Compared only after reopening and closing, so a set that was finished at 3:1 and ends up
        // finished at 3:1 again is no change. An earlier true is kept.
        geaendert = geaendert || neueSeiten || vorher.PunkteHeim != satz.PunkteHeim ||
                    vorher.PunkteGast != satz.PunkteGast || vorher.SatzFertig != satz.SatzFertig;
    }
}

// With more than one set there is nothing to fetch, which is not a failure, hence true.
bool SatzTurnierDok::FuelleOffeneEintraege(bool& geaendert) {
    if (!LigaGeht()) return true;
    return FuelleEintraege(geaendert, nullptr);
}

// ---------------------------------------------------------------- Live-Abgleich

bool SatzTurnierDok::IstOffen(const SatzRundenPartie& p) {
    // A pairing without sets is not open, nor is one whose remaining sets are all inactive.
    for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
        if (p.Saetze[s].Aktiv && !p.Saetze[s].SatzFertig) return true;
    return false;
}

// Searches from round ab onwards and returns the round found in runde. The names are trimmed just
// as FuelleEintrag stores them, so that they match. The pointer must lead into m_D, since
// GleicheSpielAb writes through it and derives the pairing's index from it.
SatzRundenPartie* SatzTurnierDok::FindeDienstPartie(int ab, const matcholgdb& s, int& runde) {
    const SatzRundenPartie* p = FindePartie(ab, rundenname::Beschnitten(s.team1.teamName),
                                            rundenname::Beschnitten(s.team2.teamName), runde);
    return const_cast<SatzRundenPartie*>(p);
}

// Marks only the first set, and only once the clock says the match is on; otherwise an existing
// mark is left alone.
void SatzTurnierDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (SatzTurnierRunde& runde : m_D.Runden)
        for (SatzRundenPartie& p : runde.Partien) {
            if (!p.AnstossBekannt || p.Heim.getCount() == 0 || p.Gast.getCount() == 0) continue;
            if (p.Saetze.GetAnzahlElemente() == 0 || !openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) continue;
            SatzPartien& erster = p.Saetze[0];
            // Running should be the opposite of finished, so equal flags mean the next line
            // changes something: both false starts the mark, both true clears it. The test must
            // therefore come before the assignment.
            geaendert = geaendert || erster.SatzLaeuft == erster.SatzFertig;
            erster.SatzLaeuft = !erster.SatzFertig;
        }
}

bool SatzTurnierDok::IstFaellig(int r, const SYSTEMTIME& jetzt) const {
    for (const SatzRundenPartie& p : m_D.Runden[static_cast<size_t>(r)].Partien)
        if (p.AnstossBekannt && p.Heim.getCount() > 0 && p.Gast.getCount() > 0 &&
            openligaspieltag::IstFaellig(p.Anstoss, IstOffen(p), jetzt))
            return true;
    return false;
}

void SatzTurnierDok::GleicheSpielAb(ImportDienst& dienst, const matcholgdb& s, const SYSTEMTIME& jetzt,
                                    bool& geaendert) {
    int runde = -1;
    SatzRundenPartie* p = FindeDienstPartie(0, s, runde);
    if (!p || p->Saetze.GetAnzahlElemente() == 0) return;
    rundendienst::Stand stand;
    // runde is valid here because the pairing was found. The distance from the start of the
    // round's pairings is the index: the third pairing gives m = 2 and is passed on as 3.
    const int m = static_cast<int>(p - m_D.Runden[static_cast<size_t>(runde)].Partien.data());
    if (!rundendienst::WerteAus(dienst, s, L"Runde", runde + 1, m + 1, stand)) return;
    const int toreHeim = stand.Heim, toreGast = stand.Gast;
    SatzPartien& erster = p->Saetze[0];
    const SatzPartien vorher = erster;
    const tm anstoss = p->Anstoss;
    // A pairing with no open set whose match is also finished at the service takes neither branch
    // and keeps its points.
    if (IstOffen(*p)) {
        openligaspieltag::UebernimmAnstoss(s, p->Anstoss);
        // Der Dienst kennt nur den Endstand: er ist der erste Satz; spätere Sätze bleiben dem Anwender.
        if (erster.SatzFertig) return;
        erster.PunkteHeim = toreHeim;
        erster.PunkteGast = toreGast;
        // Ein Gleichstand zählt für niemanden: der Satz bleibt offen.
        if (s.matchIsFinished && toreHeim != toreGast) SchliesseSatz(*p, 0, toreHeim, toreGast);
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet: der erste Satz beginnt neu, gezählt wird nach.
        OeffneAb(*p, 0);
        erster.PunkteHeim = toreHeim;
        erster.PunkteGast = toreGast;
        geaendert = true;
        // Must follow the reopening, because the running mark is derived from SatzFertig.
        SetzeLaufmarken(jetzt, geaendert);
    }
    // Comparing the saved kick-off as well makes a postponed match count as a change even when the
    // score is the same.
    geaendert = geaendert || vorher.PunkteHeim != erster.PunkteHeim || vorher.PunkteGast != erster.PunkteGast ||
                vorher.SatzFertig != erster.SatzFertig || std::memcmp(&anstoss, &p->Anstoss, sizeof(tm)) != 0;
}

bool SatzTurnierDok::PruefeAnstoesse(bool& geaendert) {
    if (m_D.BestOf > 1 || m_D.LigaPfad.getCount() == 0) return true;
    return HoleAnstoesse(geaendert);
}

// The search starts at round r. geaendert is only ever set here, never cleared, so an earlier
// match's change survives.
void SatzTurnierDok::NimmAnstoss(int r, const matcholgdb& s, bool& geaendert) {
    int runde = -1;
    SatzRundenPartie* p = FindeDienstPartie(r, s, runde);
    if (p && rundenabruf::UebernimmAnstoss(s, *p)) geaendert = true;
}

// The running marks are set only after a true result, since false can also mean that the document
// no longer exists.
void SatzTurnierDok::PruefeAktuelleRunde(const SYSTEMTIME& jetzt) {
    if (!LigaGeht()) return;
    EinDurchgang(
        L"Die aktuelle Runde wurde nicht vollständig geprüft.",
        [&](bool& geaendert) { if (PruefeRundeDerLiga(geaendert)) SetzeLaufmarken(jetzt, geaendert); },
        [&] { Markiere(aenderung::Plan | aenderung::Namen); });
}

// false nur, wenn ein Abruf scheiterte; true auch, wenn nichts zu prüfen war.
bool SatzTurnierDok::PruefeRundeDerLiga(bool& geaendert) {
    if (m_D.BestOf > 1 || m_D.LigaPfad.getCount() == 0) return true;
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) HoleOpenligaGruppen(m_D.LigaPfad);
    if (lebt.expired()) return false;
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) return true;
    KvStringW aktuell;
    const bool geholt = openligaspieltag::HoleAktuelleGruppe(m_D.LigaPfad, aktuell);
    if (lebt.expired()) return false;
    if (!geholt) {
        // No current group without a failed fetch means there is nothing to check. Without a
        // running pass the result counts as a failure.
        const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
        return d && !d->Gescheitert();
    }
    const KvArray<GroupData> gruppen = m_OpenligaGruppen;
    long long start = -1;
    for (long long i = 0; i < gruppen.GetAnzahlElemente() && start < 0; ++i)
        if (rundenname::Gleich(rundenname::Beschnitten(gruppen[i].groupName), rundenname::Beschnitten(aktuell)))
            start = i;
    if (start < 0) return true;
    // Goes on from the current group to the last one, so later rounds are checked too. The round
    // comes from the group's number, the stored change time from its position i in the list.
    for (long long i = start; i < gruppen.GetAnzahlElemente(); ++i) {
        const int r = GruppenNummer(gruppen[i]) - 1;
        if (r < 0 || r >= GetAnzahlRunden() || !HatOffenesSpiel(r)) continue;
        // Without a stored time for this position, nullptr is passed and nothing is saved
        // afterwards.
        const bool mitStand = i < static_cast<long long>(m_AenderungsZeiten2.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, GruppenNummer(gruppen[i]), mitStand ? &m_AenderungsZeiten2[static_cast<size_t>(i)] : nullptr,
            neu, spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        // Stored only after a successful fetch, so a failed one is compared with the old time
        // again next time.
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten2[static_cast<size_t>(i)]);
        // Passen die Paarungen der Liga nicht mehr zu dieser Runde, holt "Check Runden" den Plan neu: einmal
        // für alle Runden.
        bool passt = spiele.GetAnzahlElemente() == GetAnzahlPartien(r);
        // The search begins at r, so a pairing that now sits only in a later round is still found,
        // but with runde unequal to r, and counts as a mismatch.
        for (long long k = 0; passt && k < spiele.GetAnzahlElemente(); ++k) {
            int runde = -1;
            passt = FindeDienstPartie(r, spiele[k], runde) && runde == r;
        }
        if (!passt) return FuelleOffeneEintraege(geaendert);
    }
    return true;
}

// Ein Fehlschlag lässt die Laufmarken trotzdem nach der Uhr stehen.
bool SatzTurnierDok::ErsterAbgleich(const SYSTEMTIME& jetzt, bool& geaendert) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    // Clears the change times before the first comparison, one empty entry per round, so that no
    // times from an earlier plan remain.
    m_AenderungsZeiten2.assign(static_cast<size_t>(GetAnzahlRunden()), tm{});
    if (Abgleichen(jetzt, geaendert)) return true;
    if (!lebt.expired()) SetzeLaufmarken(jetzt, geaendert);
    return false;
}

// Jeden fünften Takt Anstoßzeiten und aktuelle Runde; mit mehr als einem Satz sagte das der Start schon.
bool SatzTurnierDok::TaktZeiten(const SYSTEMTIME& jetzt, bool& geaendert) {
    // Scheitert eine der beiden Prüfungen, endet nur sie (die Anstoßzeiten auch die aktuelle Runde, die danach
    // käme): der Abgleich bleibt an, gesagt wird es einmal.
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    // The result of the second check is deliberately left unused: a failed fetch must not end the
    // periodic run. Only a vanished document returns false.
    if (PruefeAnstoesse(geaendert) && !lebt.expired()) PruefeRundeDerLiga(geaendert);
    if (lebt.expired()) return false;
    SetzeLaufmarken(jetzt, geaendert);
    return true;
}
