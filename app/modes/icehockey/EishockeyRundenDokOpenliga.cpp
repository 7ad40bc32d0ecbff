// Eishockey-K.-o.-Runden und OpenligaDB: "Check Runden" baut jede Runde mit einem offenen Spiel aus dem Dienst
// neu auf, der Live-Abgleich holt die fälligen Runden (Runde i ist Gruppe i der Gruppenliste). Die
// Teilnehmer sind ein festes Feld: "Check Runden" benennt nur Plätze um, die kein Spiel mehr trägt, damit
// fertige Runden, die nicht neu aufgebaut werden, ihre Teilnehmer behalten.
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/openliga/LigaFrage.h"
#include "app/openliga/LiveStart.h"
#include "app/openliga/OpenligaDurchgang.h"
#include "app/openliga/OpenligaEishockey.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/EingabeRegeln.h"

namespace {

using openligaspieltag::GruppenNummer;

// Handed to LiveTakt, which answers through mitZeiten. Only a tick with that flag set also runs
// PruefeAnstoesse.
constexpr int ZeitenJedenTakt = 5;
constexpr const wchar_t* FalscherPlan =
    L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein";
constexpr const wchar_t* ZuWenigGruppen =
    L"Anzahl der Runden stimmt nicht mit den Anzahl der Runden bei OpenligaDB überein, bitte prüfen";

// Ein fertiges Ergebnis mit beiden Seiten: Entscheidung und Sieger. Ohne beide Seiten bleibt das Spiel offen.
void BucheFertig(DelPartie& p, const openligaeishockey::Auswertung& a) {
    // Fertig stays false on this way out, so IstUngespielt still reports the round and a later
    // "Check Runden" fetches it again.
    if (!p.Heim || !p.Gast) return;
    p.Fertig = true;
    p.Laeuft = false;
    p.Overtime = a.overtime;
    p.Penalty = a.penalty;
    // 1 is a home win, 2 a guest win, 0 a draw: 3:2 gives 1, 2:3 gives 2, 2:2 gives 0.
    p.Status = a.heim > a.gast ? 1 : a.gast > a.heim ? 2 : 0;
}

// Looks for the name on both sides of each fetched match. NimmTeilnehmer needs this because
// BaueRundeNeu has already emptied the round: its teams may have no game pointing to them, yet
// their places must not be given away.
bool Nennt(const KvArray<matcholgdb>& spiele, const KvStringW& name) {
    for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k)
        if (teilnehmername::GleicherName(teilnehmername::Beschnitten(spiele[k].team1.teamName), name) ||
            teilnehmername::GleicherName(teilnehmername::Beschnitten(spiele[k].team2.teamName), name))
            return true;
    return false;
}

} // namespace

// Path and groups have to belong together: the fetches combine m_D.LigaPfad with
// m_OpenligaGruppen[r] for round r.
void EishockeyRundenDok::UebernimmLiga(const KvStringW& ligaPfad, const KvArray<GroupData>& gruppen) {
    m_D.LigaPfad = ligaPfad;
    m_OpenligaGruppen = gruppen;
}

// As a knockout phase the check passes without asking the service. The counter is zeroed first, so
// the caller reads a defined value on that early way out too.
bool EishockeyRundenDok::PruefeOpenligaTeilnehmer(const KvStringW& ligaPfad, int* abweichungen) {
    if (abweichungen) *abweichungen = 0;
    if (m_D.KoPhase) return true;
    return openligaspieltag::PruefeLigaTeams(*this, ligaPfad, GetFeld(),
                                             [this](const KvStringW& team) { return GibtTeilnehmer(team); },
                                             m_Abweichungen, abweichungen);
}

// The callers here ignore the return value and go by the number of entries in m_OpenligaGruppen
// afterwards.
bool EishockeyRundenDok::HoleOpenligaGruppen(const KvStringW& ligaPfad) {
    return openligaspieltag::HoleLigaGruppen(*this, ligaPfad, m_D.KoPhase, m_OpenligaGruppen);
}

bool EishockeyRundenDok::WaehleLiga(bool frageNachLetzter) {
    return ligafrage::WaehleLiga(GetUmgebung(), m_D.LigaPfad, m_OpenligaGruppen, frageNachLetzter, Frage());
}

// One game without Fertig is enough. The second list counts only with return legs, and a round
// without games is not unplayed, so it is never fetched.
bool EishockeyRundenDok::IstUngespielt(int r) const {
    const EishockeyRunde& runde = m_D.Runden[r];
    for (int liste = 0; liste < (m_D.Rueckspiele ? 2 : 1); ++liste) {
        const KvArray<DelPartie>& spiele = liste == 0 ? runde.Hinspiele : runde.Zweite;
        for (long long m = 0; m < spiele.GetAnzahlElemente(); ++m)
            if (!spiele[m].Fertig) return true;
    }
    return false;
}

// Visits both lists of each round, whether return legs are played or not. It only collects the
// change in geaendert; telling the document is left to the caller, so many marks make one
// notification.
void EishockeyRundenDok::SetzeLaufmarken(const SYSTEMTIME& jetzt, bool& geaendert) {
    for (EishockeyRunde& r : m_D.Runden)
        for (KvArray<DelPartie>* liste : {&r.Hinspiele, &r.Zweite})
            for (long long m = 0; m < liste->GetAnzahlElemente(); ++m)
                openligaeishockey::SetzeLaufmarke((*liste)[m], jetzt, geaendert);
}

bool EishockeyRundenDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool geaendert = false;
    SetzeLaufmarken(jetzt, geaendert);
    if (geaendert) Geaendert(aenderung::Plan);
    return geaendert;
}

// ---------------------------------------------------------------- Check Runden

Teilnehmer* EishockeyRundenDok::NimmTeilnehmer(const KvStringW& name, const KvArray<matcholgdb>& spiele) {
    // An empty name is a side that is not known yet: no place is used up for it.
    if (name.getCount() == 0) return nullptr;
    if (!GibtTeilnehmer(name)) {
        // Ein neues Team übernimmt den ersten Platz, auf den kein Spiel mehr zeigt und der kein Team dieser
        // Runde ist.
        for (Teilnehmer& t : m_D.Teams) {
            // Starts with the names of the fetched matches, then the loops add the pointers of all
            // games in all rounds. Either one keeps the place.
            bool belegt = Nennt(spiele, teilnehmername::Beschnitten(t.Name));
            for (const EishockeyRunde& r : m_D.Runden)
                for (const KvArray<DelPartie>* liste : {&r.Hinspiele, &r.Zweite})
                    for (long long m = 0; m < liste->GetAnzahlElemente() && !belegt; ++m)
                        belegt = (*liste)[m].Heim == &t || (*liste)[m].Gast == &t;
            if (belegt) continue;
            // The place is renamed, not replaced: games hold pointers to the Teilnehmer, so its
            // address must stay. The picture fields belonged to the former team and are reset with
            // it.
            t.Name = name.left(Teilnehmer::MaxNamensLaenge);
            t.ImageListName = KvStringW();
            t.IndexIcon = -1;
            break;
        }
    }
    // One search serves both cases, the team known from the start and the one just entered. If no
    // place was free, nothing was renamed before it.
    const Teilnehmer* t = FindeTeilnehmer(name);
    return const_cast<Teilnehmer*>(t);
}

// Empties the round and fills it from the service's list. First legs are matched by position,
// since their sides may change; whatever follows is matched by names. With 8 first legs, matches 0
// to 7 go to Hinspiele[0] to [7], and match 8 is searched for. The old content is gone after the
// first loop, so call it only with a list that was fetched successfully.
void EishockeyRundenDok::BaueRundeNeu(int r, const KvArray<matcholgdb>& spiele) {
    EishockeyRunde& runde = m_D.Runden[r];
    for (int liste = 0; liste < (m_D.Rueckspiele ? 2 : 1); ++liste) {
        KvArray<DelPartie>& partien = liste == 0 ? runde.Hinspiele : runde.Zweite;
        for (long long m = 0; m < partien.GetAnzahlElemente(); ++m) {
            // A fresh game also drops the pointers to the teams. Only that way can NimmTeilnehmer
            // find places that were held by this round alone.
            DelPartie leer;
            leer.Status = 0;
            partien[m] = leer;
        }
    }
    const long long erste = runde.Hinspiele.GetAnzahlElemente();
    for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
        const matcholgdb& s = spiele[k];
        DelPartie* p = nullptr;
        if (k < erste) {
            p = &runde.Hinspiele[k];
        } else {
            int pr = -1;
            bool hin = false;
            // A return leg can be found because its sides were entered, swapped, together with the
            // first leg: after A:B at position k, Zweite[k] is B:A. So the first legs have to come
            // first in the list.
            const DelPartie* gefunden = FindePartieHeimGast(s.team1.teamName, s.team2.teamName, pr, hin);
            // The search gives a const game; Partie returns the writable one by round, leg and
            // index. Its flag means the return leg, hence !hin, and the round is the one found,
            // pr, not r.
            if (gefunden) p = Partie(pr, !hin, openligaeishockey::StelleIn(hin ? m_D.Runden[pr].Hinspiele
                                                                                : m_D.Runden[pr].Zweite,
                                                                            gefunden));
        }
        if (!p) continue;
        Teilnehmer* heim = NimmTeilnehmer(teilnehmername::Beschnitten(s.team1.teamName), spiele);
        Teilnehmer* gast = NimmTeilnehmer(teilnehmername::Beschnitten(s.team2.teamName), spiele);
        // A non-empty text is the reason why these two sides cannot be used. It is reported and
        // the match skipped before the sides are written.
        const KvStringW seiten = eingaberegeln::Seiten(heim, gast);
        if (seiten.getCount()) {
            openligaspieltag::MeldeLesefehler(seiten);
            continue;
        }
        p->Heim = heim;
        p->Gast = gast;
        // Both lengths are checked, so a shorter second list is not overrun.
        if (m_D.Rueckspiele && k < erste && k < runde.Zweite.GetAnzahlElemente()) {
            runde.Zweite[k].Heim = p->Gast;
            runde.Zweite[k].Gast = p->Heim;
        }
        // Cleared before the match is taken over; below, only BucheFertig sets Fertig again, and
        // only for a finished match with both sides.
        p->Fertig = p->Laeuft = p->Overtime = p->Penalty = false;
        const openligaeishockey::Auswertung a = openligaeishockey::Uebernimm(GetUmgebung(), s, *p, false);
        const KvStringW stand = eingaberegeln::Stand(a.heim, a.gast);
        if (stand.getCount()) {
            // Das Spiel bleibt offen, ohne den Stand, den der Ergebnisdialog nicht annähme.
            openligaspieltag::MeldeLesefehler(stand);
            p->ToreHeim = p->ToreGast = 0;
            continue;
        }
        if (s.matchIsFinished) BucheFertig(*p, a);
        p->BerechneDrittel();
    }
}

// Makes sure that there is a league and a group for each round. Weiter means the rounds can be
// fetched, Fertig ends the pass without an error, Abbruch ends it as failed. geaendert is set as
// soon as a league was chosen, even if the pass then stops.
EishockeyRundenDok::Vorbereitung EishockeyRundenDok::BereiteLigaVor(bool& geaendert) {
    // Choosing and fetching can outlive the document. Once the weak pointer has expired, no member
    // may be touched, so it is tested before anything else after such calls.
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    if (m_D.LigaPfad.getCount() == 0) {
        if (!WaehleLiga(false)) return Vorbereitung::Fertig;
        geaendert = true;
        if (!m_D.KoPhase) {
            const bool passt = PruefeOpenligaTeilnehmer(m_D.LigaPfad, nullptr);
            if (lebt.expired()) return Vorbereitung::Abbruch;
            // If the pass already holds a message, a negative check is not reported as a wrong
            // plan on top of it. That is why this comes before passt is looked at.
            const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
            if (d && d->HatMeldung()) return Vorbereitung::Abbruch;
            if (!passt) {
                Melde(FalscherPlan, L"Falsche Plan", MB_OK);
                return Vorbereitung::Fertig;
            }
        }
        // Emptied so that the next block fetches the groups afresh for the league just chosen.
        m_OpenligaGruppen.DeleteAllElemente();
    }
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0) {
        HoleOpenligaGruppen(m_D.LigaPfad);
        if (lebt.expired()) return Vorbereitung::Abbruch;
    }
    // Round r reads group r, so there must be at least as many groups as rounds: with 4 rounds and
    // 3 groups, r = 3 would read past the end. Surplus groups do no harm.
    if (m_OpenligaGruppen.GetAnzahlElemente() == 0 || m_OpenligaGruppen.GetAnzahlElemente() < GetAnzahlRunden())
        return Vorbereitung::Fertig;
    return Vorbereitung::Weiter;
}

// The common loop of "Check Runden" and the kick-off check: nimm gets each unplayed round after
// its fetch. A failed fetch always ends the loop; beiFehler only decides whether that counts as
// success. Rounds handled before it keep their changes.
bool EishockeyRundenDok::HoleUngespielteRunden(
    bool& geaendert, const std::function<bool()>& beiFehler,
    const std::function<void(int, const KvArray<matcholgdb>&)>& nimm) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    const Vorbereitung v = BereiteLigaVor(geaendert);
    if (v != Vorbereitung::Weiter) return v == Vorbereitung::Fertig;
    for (int r = 0; r < GetAnzahlRunden(); ++r) {
        if (!IstUngespielt(r)) continue;
        KvArray<matcholgdb> spiele;
        const bool geholt = openligaspieltag::HoleSpieltag(m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[r]), spiele);
        if (lebt.expired()) return false;
        if (!geholt) return beiFehler();
        nimm(r, spiele);
    }
    return true;
}

// Erst holen, dann leeren: ein gescheiterter Abruf lässt die Runde, wie sie war.
bool EishockeyRundenDok::PruefeRundenImDurchgang(bool& geaendert) {
    const auto baue = [&](int r, const KvArray<matcholgdb>& spiele) {
        BaueRundeNeu(r, spiele);
        // Set per round and not at the end, so that rounds already rebuilt are still reported when
        // a later fetch fails.
        geaendert = true;
    };
    return HoleUngespielteRunden(geaendert, [] { return false; }, baue);
}

void EishockeyRundenDok::PruefeRunden() {
    if (!GetUmgebung()) return;
    // Names are reported besides the plan because NimmTeilnehmer may rename places.
    // PruefeSpielzeiten does not rename and reports the plan alone.
    EinDurchgang(
        L"Die Runden wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeRundenImDurchgang(geaendert); },
        [&] { Geaendert(aenderung::Plan | aenderung::Namen); });
}

// ---------------------------------------------------------------- Anstoßzeiten

// Dieselbe Vorbereitung wie "Check Runden", ohne neu aufzubauen.
bool EishockeyRundenDok::PruefeAnstoesse(bool& geaendert) {
    // A failed fetch is tolerated as long as there is a current pass that is not marked as failed.
    // The remaining rounds are left out either way.
    const auto beiFehler = [] {
        const OpenligaDurchgang* d = OpenligaDurchgang::Aktuell();
        return d && !d->Gescheitert();
    };
    return HoleUngespielteRunden(geaendert, beiFehler, [&](int /*r*/, const KvArray<matcholgdb>& spiele) {
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
            int pr = -1;
            bool hin = false;
            const DelPartie* gefunden =
                FindePartieHeimGast(spiele[k].team1.teamName, spiele[k].team2.teamName, pr, hin);
            if (!gefunden) continue;
            DelPartie* p = Partie(pr, !hin,
                                  openligaeishockey::StelleIn(hin ? m_D.Runden[pr].Hinspiele : m_D.Runden[pr].Zweite,
                                                              gefunden));
            if (!p) continue;
            // Compared with the game afterwards, so that an unchanged kick-off does not mark the
            // document as changed.
            const DelPartie vorher = *p;
            p->AnstossBekannt = true;
            openligaspieltag::UebernimmAnstoss(spiele[k], p->Anstoss);
            geaendert = geaendert || !openligaeishockey::Gleich(vorher, *p);
        }
    });
}

void EishockeyRundenDok::PruefeSpielzeiten() {
    if (!GetUmgebung()) return;
    EinDurchgang(
        L"Die Anstoßzeiten wurden nicht vollständig geprüft.",
        [&](bool& geaendert) { PruefeAnstoesse(geaendert); },
        [&] { Geaendert(aenderung::Plan); });
}

// ---------------------------------------------------------------- Live-Abgleich

void EishockeyRundenDok::BucheDienstSpiel(const matcholgdb& s, const SYSTEMTIME& jetzt, bool& geaendert) {
    int r = -1;
    bool hin = false;
    const DelPartie* gefunden = FindePartieHeimGast(s.team1.teamName, s.team2.teamName, r, hin);
    // Unlike BaueRundeNeu, this books only into pairings that already exist; an unknown pairing is
    // passed over and no place is renamed.
    if (!gefunden) return;
    DelPartie* p =
        Partie(r, !hin, openligaeishockey::StelleIn(hin ? m_D.Runden[r].Hinspiele : m_D.Runden[r].Zweite, gefunden));
    if (!p) return;
    // The copy serves twice: it restores the game if the score is refused, and it shows at the end
    // whether anything changed.
    const DelPartie vorher = *p;
    // If the game is finished here and at the service, neither branch runs, so a result entered or
    // imported earlier is not overwritten.
    if (!p->Fertig) {
        const openligaeishockey::Auswertung a = openligaeishockey::Uebernimm(GetUmgebung(), s, *p, false);
        const KvStringW grund = eingaberegeln::Stand(a.heim, a.gast);
        if (grund.getCount()) {
            *p = vorher;
            openligaspieltag::MeldeLesefehler(grund);
            return;
        }
        if (s.matchIsFinished) BucheFertig(*p, a);
        p->BerechneDrittel();
    } else if (!s.matchIsFinished) {
        // Der Dienst hat das Spiel wieder geöffnet.
        p->Fertig = p->Laeuft = p->Overtime = p->Penalty = false;
        p->Status = 0;
        // Has to follow the reset of Laeuft, which would otherwise wipe a mark just set. It goes
        // over the whole plan, not only this game.
        SetzeLaufmarken(jetzt, geaendert);
    }
    geaendert = geaendert || !openligaeishockey::Gleich(vorher, *p);
}

// Fetches each round with at least one due game and books its matches. False means a missing
// precondition, a failed fetch or a vanished document; rounds booked before that stay booked and
// geaendert keeps them.
bool EishockeyRundenDok::Abgleichen(const SYSTEMTIME& jetzt, bool& geaendert) {
    if (m_D.LigaPfad.getCount() == 0 || !GetUmgebung()) return false;
    if (m_OpenligaGruppen.GetAnzahlElemente() < GetAnzahlRunden()) {
        // Gesagt wird es einmal, vom Besitzer des Durchgangs, mit dem, was daraus folgt.
        if (OpenligaDurchgang* d = OpenligaDurchgang::Aktuell()) d->Scheitere(L"Abbruch", ZuWenigGruppen);
        return false;
    }
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    for (int r = 0; r < GetAnzahlRunden(); ++r) {
        bool faellig = false;
        for (const KvArray<DelPartie>* liste : {&m_D.Runden[r].Hinspiele, &m_D.Runden[r].Zweite})
            for (long long m = 0; m < liste->GetAnzahlElemente() && !faellig; ++m)
                faellig = openligaeishockey::IstFaellig((*liste)[m], jetzt);
        if (!faellig) continue;
        // The times are laid out by StarteOpenligaSync, one per round. Without an entry for the
        // round, nullptr is passed and no time is stored.
        const bool mitStand = r < static_cast<int>(m_AenderungsZeiten.size());
        tm neu{};
        KvArray<matcholgdb> spiele;
        const openligaspieltag::Abruf abruf = openligaspieltag::HoleGeaendertenSpieltag(
            m_D.LigaPfad, GruppenNummer(m_OpenligaGruppen[r]), mitStand ? &m_AenderungsZeiten[r] : nullptr, neu,
            spiele);
        if (lebt.expired() || abruf == openligaspieltag::Abruf::Gescheitert) return false;
        // Neither fetched nor failed: there is nothing to book, and the next round follows.
        if (abruf != openligaspieltag::Abruf::Geholt) continue;
        // Stored only after a successful fetch. Stored earlier, a failed one would count as
        // already known at the next comparison.
        if (mitStand) OpenligaDienst::SpeichereAenderungsDatum(neu, m_AenderungsZeiten[r]);
        for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) BucheDienstSpiel(spiele[k], jetzt, geaendert);
    }
    return true;
}

bool EishockeyRundenDok::AktualisiereVonOpenliga(const SYSTEMTIME& jetzt) {
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    bool geaendert = false;
    const bool ok = Abgleichen(jetzt, geaendert);
    // Tested before Geaendert, which needs a living document. Changes are reported even if ok is
    // false, because rounds before the failure were booked.
    if (lebt.expired()) return false;
    if (geaendert) Geaendert(aenderung::Plan);
    return ok;
}

bool EishockeyRundenDok::StarteOpenligaSync(const SYSTEMTIME& jetzt) {
    if (!GetUmgebung()) return false;
    SchalteLiveAus();
    LiveStart start;
    start.liga = &m_D.LigaPfad;
    // Als K.-o.-Phase kommen Gruppen und Liga vom Gastgeber oder von "Check Runden"; ohne sie kein Start,
    // ohne Meldung.
    start.waehleLiga = [this] {
        return m_D.KoPhase ? m_OpenligaGruppen.GetAnzahlElemente() > 0 : WaehleLiga(true);
    };
    // Left unset as a knockout phase, so that the groups handed over are not fetched again.
    if (!m_D.KoPhase) start.holeGruppen = [this] { HoleOpenligaGruppen(m_D.LigaPfad); };
    start.gruppenZuerst = true;
    start.gruppenHalt = LiveStart::Halt::Fehlschlag;
    start.pruefeTeams = [this](int& fehlend) { return PruefeOpenligaTeilnehmer(m_D.LigaPfad, &fehlend); };
    start.fremde = &m_Abweichungen;
    start.teamsHalt = LiveStart::Halt::Fehlschlag;
    start.abgleich = [&](bool& geaendert) {
        // Empty times for all rounds, so the first comparison does not build on an earlier live
        // run.
        m_AenderungsZeiten.assign(static_cast<size_t>(GetAnzahlRunden()), tm{});
        return Abgleichen(jetzt, geaendert);
    };
    // Der ganze Plan wie bei "Check Runden", im selben Durchgang.
    start.danach = [&](bool& geaendert) {
        if (!PruefeRundenImDurchgang(geaendert)) return false;
        // After the rebuild, because BaueRundeNeu clears Laeuft in the games it fills.
        SetzeLaufmarken(jetzt, geaendert);
        return true;
    };
    start.nichtAnWas = aenderung::Plan | aenderung::Namen;
    start.anWas = aenderung::Plan | aenderung::Namen;
    return StarteLive(start);
}

void EishockeyRundenDok::BeendeOpenligaSync() { SchalteLiveAus(); }

bool EishockeyRundenDok::OpenligaSyncTakt(const SYSTEMTIME& jetzt) {
    return LiveTakt(
               ZeitenJedenTakt, L"Die Runde wird beim nächsten Abgleich wieder geholt.",
               [&](bool mitZeiten, bool& geaendert) {
                   const bool ok = Abgleichen(jetzt, geaendert);
                   SetzeLaufmarken(jetzt, geaendert);
                   // Kick-off times are fetched only if the comparison succeeded and the tick asks
                   // for them.
                   return ok && (!mitZeiten || PruefeAnstoesse(geaendert));
               },
               [&] { Geaendert(aenderung::Plan); }) == Takt::Weiter;
}
