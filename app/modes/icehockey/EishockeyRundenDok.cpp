/*
 * Holds a knock-out tournament in one data block, m_D: the teams, and the rounds whose matches
 * point into that team list. ErstelleNeu builds the whole bracket at once; afterwards matches are
 * looked up by round, list and position, and every setter here finds its match through the
 * bounds-checked Partie, refuses bad input with false and reports a change through Geaendert.
 * Searches and the scorer list are computed from the matches on each call, while the number of
 * open matches is stored per round and read from there. IstLesbar and IstStimmig test a data block
 * against the structure that the other methods index into.
 */
#include "app/modes/icehockey/EishockeyRundenDok.h"

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"

#include <utility>

const TurnierDateiTyp EishockeyRundenDok::DateiTyp = {L"Eishockey Runde", L"*.kvt", L"kvt"};

EishockeyRundenDok::EishockeyRundenDok(TurnierUmgebung* umgebung)
    : LiveDokument(umgebung), EishockeySpiel(this) {}

EishockeyRundenDok::~EishockeyRundenDok() = default;

// Names count back from the last round: with 4 rounds, round 0 has rest 4 and is "Achtelfinale",
// round 3 has rest 1 and is "Finale". With 5 rounds, round 0 falls outside the table and becomes
// "Runde 1".
KvStringW EishockeyRundenDok::RundenName(int runde, int anzahlRunden) {
    static const wchar_t* const Namen[] = {L"Finale", L"Halbfinale", L"Viertelfinale", L"Achtelfinale"};
    const int rest = anzahlRunden - runde;
    if (rest >= 1 && rest <= 4) return KvStringW(Namen[rest - 1]);
    KvStringW name;
    name.Format(L"Runde %d", runde + 1);
    return name;
}

int EishockeyRundenDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

bool EishockeyRundenDok::ErstelleNeu(const ModusEinstellungen& e) {
    const int n = e.FeldGroesse;
    // A power of two has a single bit set, so n & (n - 1) is 0 for 16 but 8 for 12. Other sizes
    // would leave a round with an odd number of teams.
    if (n < MinFeld || n > MaxFeld || (n & (n - 1)) != 0) return false;
    // Alles in ein frisches Objekt: die Spiele zeigen nur auf dessen Teilnehmer.
    Daten d;
    d.Titel = e.Titel;
    d.Kuerzel = e.Einheit;
    d.Rueckspiele = e.RueckspielGruppeRunde;
    d.Platz3 = e.Platz3Spiel;
    // Unlike the settings around it, this value is carried over from the present document.
    d.KoPhase = m_D.KoPhase;
    // The list gets its full size before any match takes an address from it; growing it later
    // could move the teams and leave the matches with dangling pointers.
    d.Teams.resize(static_cast<size_t>(n));
    int runden = 0;
    // Counts the halvings down to one match: for n = 16 the values 2, 4, 8 and 16 pass, giving 4
    // rounds.
    while ((2 << runden) <= n)
        ++runden;
    d.Runden.resize(static_cast<size_t>(runden));
    for (int i = 0; i < runden; ++i) {
        EishockeyRunde& r = d.Runden[i];
        r.Name = RundenName(i, runden);
        const int spiele = n >> (i + 1);
        for (int m = 0; m < spiele; ++m) {
            DelPartie p;
            // Only the first round is filled, with neighbours from the team list: match 0 gets
            // teams 0 and 1, match 1 gets teams 2 and 3.
            if (i == 0) {
                p.Heim = &d.Teams[2 * m];
                p.Gast = &d.Teams[2 * m + 1];
            }
            // Leaving here costs only the local d; the present document stays as it was.
            if (r.Hinspiele.AddElement(p) < 0) return false;
        }
        // With return legs the second list is as long as the first in each round, the final
        // included. Without them it holds at most one match, the third-place match of the last
        // round. If both options are set, return legs win and there is no third-place match.
        const int zweite = d.Rueckspiele ? spiele : (d.Platz3 && i == runden - 1 ? 1 : 0);
        for (int m = 0; m < zweite; ++m)
            if (r.Zweite.AddElement(DelPartie()) < 0) return false;
    }
    // This has to be a move: the matches hold raw addresses into d.Teams, and a copied list would
    // leave them pointing into the local object that is about to go.
    m_D = std::move(d);
    Geaendert(aenderung::Plan | aenderung::Namen);
    return true;
}

const EishockeyRunde* EishockeyRundenDok::GetRunde(int r) const {
    return r >= 0 && r < GetAnzahlRunden() ? &m_D.Runden[r] : nullptr;
}

// Gives null for an unknown round or position, so callers test the pointer instead of checking
// ranges themselves.
DelPartie* EishockeyRundenDok::Partie(int r, bool zweite, int m) {
    if (r < 0 || r >= GetAnzahlRunden()) return nullptr;
    KvArray<DelPartie>& liste = zweite ? m_D.Runden[r].Zweite : m_D.Runden[r].Hinspiele;
    return m >= 0 && m < liste.GetAnzahlElemente() ? &liste[m] : nullptr;
}

const DelPartie* EishockeyRundenDok::GetPartie(int r, bool zweite, int m) const {
    // The cast only shares the lookup; Partie changes nothing, and the result is const again.
    return const_cast<EishockeyRundenDok*>(this)->Partie(r, zweite, m);
}

const Teilnehmer* EishockeyRundenDok::GetTeilnehmer(int i) const {
    return i >= 0 && i < GetFeld() ? &m_D.Teams[i] : nullptr;
}

int EishockeyRundenDok::GetOffenePartien() const {
    int offen = 0;
    for (const EishockeyRunde& r : m_D.Runden)
        offen += r.Offen;
    return offen;
}

// An unknown round also gives 0, the same answer as a finished one.
int EishockeyRundenDok::GetOffeneDerRunde(int r) const {
    const EishockeyRunde* runde = GetRunde(r);
    return runde ? runde->Offen : 0;
}

// The pointer leads into m_D.Teams and goes stale once ErstelleNeu replaces the data.
const Teilnehmer* EishockeyRundenDok::FindeTeilnehmer(const KvStringW& name) const {
    const int i = teilnehmername::Suche(m_D.Teams.data(), GetFeld(), name, true);
    return i < 0 ? nullptr : &m_D.Teams[i];
}

bool EishockeyRundenDok::GibtTeilnehmer(const KvStringW& name) const {
    return teilnehmername::Suche(m_D.Teams.data(), GetFeld(), name, false) >= 0;
}

const DelPartie* EishockeyRundenDok::FindePartieHeimGast(const KvStringW& heim, const KvStringW& gast, int& runde,
                                                        bool& hinspiel) const {
    const KvStringW h = teilnehmername::Beschnitten(heim);
    const KvStringW g = teilnehmername::Beschnitten(gast);
    // The list is the outer loop, so a first leg in a late round is found before a return leg in
    // an early one. The second lists count only with return legs, which leaves the third-place
    // match out. Home and away must match in that order.
    for (int liste = 0; liste < (m_D.Rueckspiele ? 2 : 1); ++liste)
        for (int r = 0; r < GetAnzahlRunden(); ++r) {
            const KvArray<DelPartie>& spiele = liste == 0 ? m_D.Runden[r].Hinspiele : m_D.Runden[r].Zweite;
            for (long long m = 0; m < spiele.GetAnzahlElemente(); ++m) {
                const DelPartie& p = spiele[m];
                if (!p.Heim || !p.Gast) continue;
                if (teilnehmername::GleicherName(teilnehmername::Beschnitten(p.Heim->Name), h) &&
                    teilnehmername::GleicherName(teilnehmername::Beschnitten(p.Gast->Name), g)) {
                    runde = r;
                    hinspiel = liste == 0;
                    return &p;
                }
            }
        }
    runde = -1;
    hinspiel = false;
    return nullptr;
}

bool EishockeyRundenDok::SpieltInRunde(int r, const KvStringW& name) const {
    const EishockeyRunde* runde = GetRunde(r);
    if (!runde || name.getCount() == 0) return false;
    // Looks at first legs only and compares the name exactly, without trimming.
    for (long long m = 0; m < runde->Hinspiele.GetAnzahlElemente(); ++m) {
        const DelPartie& p = runde->Hinspiele[m];
        for (const Teilnehmer* t : {p.Heim, p.Gast})
            if (t && t->Name == name) return true;
    }
    return false;
}

const DelPartie* EishockeyRundenDok::SuchePartieAb(int r, int k, const KvStringW& name, bool& hinspiel,
                                                   int& index) const {
    hinspiel = false;
    index = -1;
    const EishockeyRunde* runde = GetRunde(r);
    if (!runde || k < 0) return nullptr;
    const long long erste = runde->Hinspiele.GetAnzahlElemente();
    // k counts through both lists as if they were one: with 4 first legs, k = 5 starts at
    // Zweite[1]. The index handed back is relative to its own list, so a caller continuing the
    // search must add the 4 again for a second-list hit and then go one further.
    const long long alle = erste + (m_D.Rueckspiele ? runde->Zweite.GetAnzahlElemente() : 0);
    for (long long i = k; i < alle; ++i) {
        const DelPartie& p = i < erste ? runde->Hinspiele[i] : runde->Zweite[i - erste];
        if (p.Heim && p.Gast &&
            (teilnehmername::Traegt(p.Heim, name) || teilnehmername::Traegt(p.Gast, name))) {
            hinspiel = i < erste;
            index = static_cast<int>(hinspiel ? i : i - erste);
            return &p;
        }
    }
    return nullptr;
}

bool EishockeyRundenDok::SortiereNachAnstoss(int r, std::vector<int>& erste, std::vector<int>& zweite) const {
    const EishockeyRunde* runde = GetRunde(r);
    if (!runde) return false;
    erste = DelPartie::NachAnstoss(runde->Hinspiele);
    zweite.clear();
    // The same condition under which ErstelleNeu fills the second list; otherwise zweite stays
    // empty. For an unknown round both outputs are left untouched.
    if (m_D.Rueckspiele || (m_D.Platz3 && r == GetAnzahlRunden() - 1))
        zweite = DelPartie::NachAnstoss(runde->Zweite);
    return true;
}

void EishockeyRundenDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    // Jedes Tor zählt, auch in Rückspielen und im Spiel um Platz 3.
    for (const EishockeyRunde& runde : m_D.Runden)
        for (const KvArray<DelPartie>* spiele : {&runde.Hinspiele, &runde.Zweite})
            for (long long m = 0; m < spiele->GetAnzahlElemente(); ++m) {
                const DelPartie& p = (*spiele)[m];
                TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
            }
    TlnTore::Sortiere(liste);
}

bool EishockeyRundenDok::SetzeErgebnis(int r, bool zweite, int m, int heim, int gast, bool overtime,
                                       bool penalty) {
    DelPartie* p = Partie(r, zweite, m);
    // The score is judged last, so only for a match that exists and has both sides.
    if (!p || !p->Heim || !p->Gast || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    p->ToreHeim = heim;
    p->ToreGast = gast;
    p->Fertig = true;
    p->Laeuft = false;
    p->Overtime = overtime;
    // Overtime takes precedence: if both flags come in, only Overtime is kept. The call to
    // SetzeEntscheidung below therefore uses the stored flags, not the arguments.
    p->Penalty = penalty && !overtime;
    // Sieger reads the goals from the match, so they must already be stored.
    p->Status = Sieger(*p);
    DelPartie::SetzeEntscheidung(heim, gast, p->Overtime, p->Penalty, p->Drittel);
    Geaendert(aenderung::Plan);
    return true;
}

bool EishockeyRundenDok::OeffneErgebnis(int r, bool zweite, int m) {
    DelPartie* p = Partie(r, zweite, m);
    if (!p || !p->Fertig) return false;
    // Only the flags and Status are reset; the goals and Drittel keep their values.
    p->Fertig = p->Laeuft = p->Overtime = p->Penalty = false;
    p->Status = 0;
    Geaendert(aenderung::Plan);
    return true;
}

bool EishockeyRundenDok::SetzeTeilnehmer(int r, bool zweite, int m, int seite, int i) {
    DelPartie* p = Partie(r, zweite, m);
    // A finished match keeps its teams until OeffneErgebnis reopens it. Side 1 is home and 2 is
    // away; i = -1 clears the side.
    if (!p || p->Fertig || (seite != 1 && seite != 2) || i < -1 || i >= GetFeld()) return false;
    Teilnehmer*& ziel = seite == 1 ? p->Heim : p->Gast;
    Teilnehmer* neu = i < 0 ? nullptr : &m_D.Teams[i];
    // Choosing the team already there returns false and reports no change. The new team is checked
    // against the one on the opposite side.
    if (ziel == neu || Verweigere(eingaberegeln::Seiten(neu, seite == 1 ? p->Gast : p->Heim))) return false;
    ziel = neu;
    // Ohne beide Mannschaften läuft kein Spiel.
    if (!neu) p->Laeuft = p->Overtime = p->Penalty = false;
    Geaendert(aenderung::Plan);
    return true;
}

bool EishockeyRundenDok::TauscheSeiten(int r, bool zweite, int m) {
    return TauscheSeitenVon(Partie(r, zweite, m), 0u, [](DelPartie& p, auto&& tausche) {
        tausche();
        // Status names a side, not a team: a 3:2 with Status 1 becomes 2:3 and needs Status 2, so
        // it is worked out after the swap.
        if (p.Fertig) p.Status = Sieger(p);
    });
}

// Matches still without teams count as open too: a new field of 8 without second matches has 4 + 2
// + 1 = 7.
int EishockeyRundenDok::OffeneIn(const EishockeyRunde& runde) {
    int offen = 0;
    for (const KvArray<DelPartie>* liste : {&runde.Hinspiele, &runde.Zweite})
        for (long long m = 0; m < liste->GetAnzahlElemente(); ++m)
            if (!(*liste)[m].Fertig) ++offen;
    return offen;
}

// Gives 1 for home, 2 for away and 0 for a draw, from the goals alone; the overtime and penalty
// flags play no part.
int EishockeyRundenDok::Sieger(const DelPartie& p) {
    return p.ToreHeim > p.ToreGast ? 1 : p.ToreGast > p.ToreHeim ? 2 : 0;
}

// Daten, gespeichert und geschrieben, wie gelesen, geändert nur von ihrer Operation: die Teilnehmer (Namen,
// Logos, ihre Folge), jede Runde mit ihren Spielen (Seiten, Stand, Marken, Sieger, Drittel, Tore, Anstoß) und
// ihrer Namensliste, die gezeigte Runde und der Rollbereich. Abgeleitet, hier aus den Spielen: die offenen
// Spiele jeder Runde. Einen Sieger trägt kein Spiel weiter; die Teilnehmer späterer Runden setzt der
// Benutzer.
void EishockeyRundenDok::ZaehleNeu() {
    // Offen is a stored count, so the getters are right only if this has run since Fertig or the
    // number of matches last changed.
    for (EishockeyRunde& r : m_D.Runden)
        r.Offen = OffeneIn(r);
}

bool EishockeyRundenDok::IstStimmig(const Daten& d, KvStringW (*regel)(const Daten&)) {
    // The structure is tested first, so regel only sees data whose rounds and team pointers hold
    // together. An empty text from regel means no objection.
    if (!IstLesbar(d) || regel(d).getCount()) return false;
    for (const EishockeyRunde& r : d.Runden)
        if (r.Offen < 0 || r.Offen > r.Hinspiele.GetAnzahlElemente() + r.Zweite.GetAnzahlElemente()) return false;
    return true;
}

bool EishockeyRundenDok::IstLesbar(const Daten& d) {
    const int n = static_cast<int>(d.Teams.size());
    if (n < 2 || n > MaxFeld || (n & (n - 1)) != 0 || d.Modus != Modus) return false;
    const int runden = static_cast<int>(d.Runden.size());
    // The round count must fit the field: 3 rounds need 2 << 2 = 8 teams. Testing runden < 1 first
    // keeps the shift from going negative.
    if (runden < 1 || (2 << (runden - 1)) != n || d.AktRunde < 0 || d.AktRunde >= runden) return false;
    const Teilnehmer* feld = d.Teams.data();
    // A side may be empty, but otherwise must point into this block's own team list; an address
    // from another Daten object fails.
    auto gilt = [&](const Teilnehmer* t) { return !t || (t >= feld && t < feld + n); };
    for (int i = 0; i < runden; ++i) {
        const EishockeyRunde& r = d.Runden[i];
        const long long hin = r.Hinspiele.GetAnzahlElemente();
        const long long zweite = r.Zweite.GetAnzahlElemente();
        // Each round has half the matches of the one before: 8 teams give 4, 2 and 1. The second
        // list may have any length up to that.
        if (hin != (n >> (i + 1)) || zweite > hin) return false;
        // Ein Spiel gegen sich selbst schreiben Rundenimport und Teilnehmerwahl: das prüft die Eingabe.
        for (const KvArray<DelPartie>* liste : {&r.Hinspiele, &r.Zweite})
            for (long long m = 0; m < liste->GetAnzahlElemente(); ++m) {
                const DelPartie& p = (*liste)[m];
                if (!gilt(p.Heim) || !gilt(p.Gast)) return false;
            }
    }
    return true;
}
