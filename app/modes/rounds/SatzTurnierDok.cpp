/*
 * Holds a knockout tournament played in sets: it builds the rounds, keeps the participants, books
 * set results, and lays out and hit-tests the current round. All data sits in m_D, and edits of
 * names, places and sets are reported through Markiere. Which sets are in play and how many each
 * side has won follow from the finished sets: SchliesseSatz books one and brings in the next,
 * OeffneAb takes one back together with what depended on it. FindeFeld reads the rectangles that
 * LegeAus stores, so a layout has to come first.
 */
#include "app/modes/rounds/SatzTurnierDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/RundenHilfe.h"
#include "app/shell/records/Teilnehmer.h"

#include <utility>

using rundenname::Beschnitten;
using rundenname::Gleich;
using rundenname::GleichBeschnitten;
using rundenname::IstFreilos;

namespace {

// Spaces are ignored when looking up participants and pairings, so "Anna B" also finds "AnnaB".
bool GleichOhneLeerzeichen(const KvStringW& a, const KvStringW& b) {
    return Gleich(teilnehmername::OhneLeerzeichen(a), teilnehmername::OhneLeerzeichen(b));
}

// Registration, renaming and placing all shorten names this way. If one of them did not, an
// overlong name in a place would no longer match its entry in the list.
KvStringW Gekuerzt(const KvStringW& name) {
    return name.getCount() > static_cast<size_t>(SatzTurnierDok::MaxNamensLaenge)
               ? name.left(SatzTurnierDok::MaxNamensLaenge)
               : name;
}

} // namespace

const TurnierDateiTyp SatzTurnierDok::DateiTyp = {L"Satz", L"*.stz", L"stz"};

SatzTurnierDok::SatzTurnierDok(TurnierUmgebung* umgebung) : RundenLigaDok(umgebung) {}

SatzTurnierDok::~SatzTurnierDok() = default;

// ---------------------------------------------------------------------------------------------- Plan

std::vector<int> SatzTurnierDok::Form(int n, bool rueckrunde) {
    // Returns the pairings per round, or an empty list if the size is not possible. 16 gives 8, 4,
    // 2, 1. 48 gives 16, 16, 8, 4, 2, 1: 32 participants play a preliminary round, and its 16
    // winners meet the other 16 in the next.
    std::vector<int> ohne;
    if (n == 48 || n == 96) {
        if (rueckrunde) return ohne;
        ohne.push_back(n / 3);
    } else {
        bool zweierpotenz = false;
        // Otherwise only powers of two from 4 up to MaxTeilnehmer are accepted, since the field
        // must halve evenly down to the final.
        for (int g = 4; g <= MaxTeilnehmer; g *= 2) zweierpotenz = zweierpotenz || n == g;
        if (!zweierpotenz) return ohne;
    }
    for (int m = n == 48 || n == 96 ? n / 3 : n / 2; m >= 1; m /= 2) ohne.push_back(m);
    if (!rueckrunde) return ohne;
    std::vector<int> mit;
    // Each round but the last is doubled for the return leg, and the final stays single: 8
    // participants give 4, 4, 2, 2, 1.
    for (size_t i = 0; i + 1 < ohne.size(); ++i) {
        mit.push_back(ohne[i]);
        mit.push_back(ohne[i]);
    }
    mit.push_back(1);
    return mit;
}

KvStringW SatzTurnierDok::RundenName(int i, int runden, bool rueckrunde) {
    KvStringW name;
    if (!rueckrunde) {
        static const wchar_t* const Letzte[] = {L"Finale", L"Halbfinale", L"Viertelfinale", L"Achtelfinale"};
        // Names count back from the end. With 5 rounds, index 4 has d = 1 and is "Finale", index 1
        // has d = 4 and is "Achtelfinale", and index 0 has d = 5 and becomes "Runde 1".
        const int d = runden - i;
        if (d >= 1 && d <= 4)
            name = Letzte[d - 1];
        else
            name.Format(L"Runde %d", i + 1);
        return name;
    }
    // Both legs take their name from the index of the first leg, so they share it.
    const int hin = i - i % 2;
    const bool rueck = i % 2 == 1;
    // Always odd for a plan from Form, as only the final has no partner. With 5 rounds, indices 0
    // and 1 give d = 5, "Viertelfinale", and indices 2 and 3 give d = 3, "Halbfinale". With 9
    // rounds the first pair has d = 9 and is numbered: "Hinrunde 1", "Rückrunde 1".
    const int d = runden - hin;
    static const wchar_t* const Paare[] = {L"Halbfinale", L"Viertelfinale", L"Achtelfinale"};
    if (d == 1)
        name = L"Finale";
    else if (d == 3 || d == 5 || d == 7)
        name.Format(L"%s %s", Paare[(d - 3) / 2], rueck ? L"Rückrunde" : L"Hinrunde");
    else
        name.Format(L"%s %d", rueck ? L"Rückrunde" : L"Hinrunde", hin / 2 + 1);
    return name;
}

// Resets only the score and the sets; names and kickoff stay, which SetBestOfRunde relies on.
void SatzTurnierDok::LeerePartie(SatzRundenPartie& p, int bestOf) {
    p.BestOf = bestOf;
    p.SaetzeHeim = p.SaetzeGast = 0;
    p.Saetze.DeleteAllElemente();
    for (int s = 0; s < bestOf; ++s) {
        SatzPartien satz;
        // Only as many sets as a side needs to win start in play. The others exist already but
        // wait until SchliesseSatz activates them.
        satz.Aktiv = s < satzregel::Noetig(bestOf);
        p.Saetze.AddElement(satz);
    }
}

bool SatzTurnierDok::BauePlan(Daten& d, int n, int bestOf, bool rueckrunde) {
    const std::vector<int> form = Form(n, rueckrunde);
    // An even number of sets could end level, so only odd values are allowed. All checks come
    // before the rounds are cleared.
    if (form.empty() || bestOf < 1 || bestOf > MaxBestOf || bestOf % 2 == 0) return false;
    SatzRundenPartie vorlage;
    LeerePartie(vorlage, bestOf);
    // Confirms that the template really received all its sets, since it is copied into every
    // pairing below.
    if (vorlage.Saetze.GetAnzahlElemente() != bestOf) return false;
    d.Runden.clear();
    for (size_t i = 0; i < form.size(); ++i) {
        SatzTurnierRunde runde;
        runde.RundenIndex = static_cast<int>(i);
        runde.AnzahlPartien = form[i];
        runde.Name = RundenName(static_cast<int>(i), static_cast<int>(form.size()), rueckrunde);
        runde.Partien.assign(static_cast<size_t>(form[i]), vorlage);
        d.Runden.push_back(std::move(runde));
    }
    d.AnzahlTeilnehmer = n;
    d.BestOf = bestOf;
    d.AktuelleRunde = 0;
    return true;
}

bool SatzTurnierDok::PasstRueckrunde(const ModusEinstellungen& e) {
    // Form refuses these sizes with a return leg too, but silently; this check comes first so that
    // the user learns the reason.
    if (!e.Rueckrunde || (e.FeldGroesse != 48 && e.FeldGroesse != 96)) return true;
    Melde(L"Mit Rückrunde keine 48 oder 96 Teilnehmer möglich", L"Nicht möglich", MB_OK);
    return false;
}

int SatzTurnierDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

bool SatzTurnierDok::ErstelleNeu(const ModusEinstellungen& e) {
    if (!PasstRueckrunde(e)) return false;
    // The new tournament is built in a separate object and moved in only when complete. If
    // BauePlan fails, the open one remains as it was.
    Daten neu;
    neu.Modus = Modus;
    neu.Titel = e.Titel;
    if (!BauePlan(neu, e.FeldGroesse, e.SatzBestOf, e.Rueckrunde)) return false;
    m_D = std::move(neu);
    Markiere();
    return true;
}

bool SatzTurnierDok::GetMitRueckrunde() const {
    // The return leg is not stored but derived from the number of rounds: 8 participants have 3
    // rounds without it and 5 with it. A document without rounds answers false.
    return GetAnzahlRunden() > 0 && GetAnzahlRunden() != static_cast<int>(Form(m_D.AnzahlTeilnehmer, false).size());
}

// ---------------------------------------------------------------------------------------------- Lesen

void SatzTurnierDok::SetAktuelleRunde(int r) {
    if (r >= 0 && r < GetAnzahlRunden()) m_D.AktuelleRunde = r;
}

const SatzTurnierRunde* SatzTurnierDok::GetRunde(int r) const {
    return rundenplan::RundeAus(m_D.Runden, r);
}

int SatzTurnierDok::GetAnzahlPartien(int r) const {
    const SatzTurnierRunde* runde = GetRunde(r);
    return runde ? static_cast<int>(runde->Partien.size()) : 0;
}

const SatzRundenPartie* SatzTurnierDok::GetPartie(int r, int m) const {
    return rundenplan::PartieAus(GetRunde(r), m);
}

SatzRundenPartie* SatzTurnierDok::Partie(int r, int m) {
    // Reuses the const lookup with its range checks; the cast only gives back the write access a
    // non-const document has anyway.
    return const_cast<SatzRundenPartie*>(GetPartie(r, m));
}

// Null stands for an unknown round, pairing or set. The pointer leads into the pairing's own set
// list and ends with it, for example when LeerePartie rebuilds the sets.
SatzPartien* SatzTurnierDok::Satz(int r, int m, int s) {
    SatzRundenPartie* p = Partie(r, m);
    if (!p || s < 0 || s >= p->Saetze.GetAnzahlElemente()) return nullptr;
    return &p->Saetze[s];
}

void SatzTurnierDok::SetTitel(const KvStringW& titel) {
    m_D.Titel = titel;
    Markiere(aenderung::Namen);
}

// Only sets in play count. That is enough because SchliesseSatz activates the next set while one
// is still needed: at 1:1 in a best of 3 the third set is active and unfinished, so the pairing is
// not over.
bool SatzTurnierDok::IstFertig(const SatzRundenPartie& p) {
    for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
        if (p.Saetze[s].Aktiv && !p.Saetze[s].SatzFertig) return false;
    return true;
}

bool SatzTurnierDok::Laeuft(const SatzRundenPartie& p) {
    for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
        if (p.Saetze[s].SatzLaeuft) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------- Teilnehmer

bool SatzTurnierDok::AddTeilnehmer(const KvStringW& name) {
    const teilnehmerliste::Aufnahme a =
        teilnehmerliste::NimmAuf(m_D.Teilnehmer, m_D.AnzahlTeilnehmer, Gekuerzt(name), false);
    // Only a full list is reported to the user. Other refusals just return false, and callers then
    // leave the place alone.
    if (a == teilnehmerliste::Aufnahme::Voll) Melde(teilnehmerliste::VollText, teilnehmerliste::VollTitel, MB_OK);
    if (a != teilnehmerliste::Aufnahme::Neu) return false;
    Markiere(aenderung::Namen);
    return true;
}

bool SatzTurnierDok::IstTeilnehmer(const KvStringW& name) const {
    return teilnehmerliste::Enthaelt(m_D.Teilnehmer, name);
}

bool SatzTurnierDok::IstTeilnehmerInRunde(const KvStringW& name, int r) const {
    const SatzTurnierRunde* runde = GetRunde(r);
    if (!runde || Beschnitten(name).getCount() == 0) return false;
    // A bye counts as present in every existing round, whether or not it stands in a place there.
    if (IstFreilos(name)) return true;
    return rundenplan::StehtInRunde(*runde, name);
}

const RndTln* SatzTurnierDok::FindeTeilnehmer(const KvStringW& name) const {
    // This lookup ignores spaces through its own comparison, whereas IstTeilnehmer leaves the
    // comparison to the list helper.
    return teilnehmerliste::Finde(m_D.Teilnehmer, name, GleichOhneLeerzeichen);
}

RndTln* SatzTurnierDok::FindeTeilnehmer(const KvStringW& name) {
    return const_cast<RndTln*>(static_cast<const SatzTurnierDok*>(this)->FindeTeilnehmer(name));
}

bool SatzTurnierDok::BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& roh, int ab) {
    const KvStringW neu = Gekuerzt(roh);
    // A name already registered is refused, as two participants would otherwise merge into one.
    // Callers use this false to detect duplicates.
    if (m_D.Teilnehmer.empty() || ab < 0 || ab >= GetAnzahlRunden() || IstTeilnehmer(neu)) return false;
    // The registration changes only when the rename starts where participants enter: round 0, or
    // round 1 after a preliminary round. From a later round on, only the places change. An empty
    // new name never reaches the list but does empty the places.
    if ((ab == 0 || (ab == 1 && HatVorrunde())) && neu.getCount() != 0)
        teilnehmerliste::BenenneUm(m_D.Teilnehmer, alt, neu);
    // The callback for each affected pairing is empty, so sets and results survive the rename.
    rundenplan::ErsetzePlaetze(m_D.Runden, alt, neu, ab, [](SatzRundenPartie&) {});
    Markiere(aenderung::Namen | aenderung::Plan);
    return true;
}

bool SatzTurnierDok::LoescheTeilnehmer(const KvStringW& name) {
    // An unknown name ends here, before any place is touched.
    if (!teilnehmerliste::Entferne(m_D.Teilnehmer, name)) return false;
    // Feld löschen leert hier auch die Plätze.
    rundenplan::ErsetzePlaetze(m_D.Runden, name, KvStringW(), 0, [](SatzRundenPartie&) {});
    Markiere(aenderung::Namen | aenderung::Plan);
    return true;
}

bool SatzTurnierDok::SetzePlatz(int r, int m, int seite, const KvStringW& name) {
    SatzRundenPartie* p = Partie(r, m);
    if (!p || (seite != 1 && seite != 2)) return false;
    KvStringW& platz = seite == 1 ? p->Heim : p->Gast;
    const KvStringW kurz = Gekuerzt(name);
    // False means either unchanged or refused. An identical name also does not mark the document
    // as changed.
    if (platz == kurz) return false;
    // The new name is checked against the opponent in the same pairing before it is stored.
    if (Verweigere(eingaberegeln::SeitenNamen(kurz, seite == 1 ? p->Gast : p->Heim))) return false;
    platz = kurz;
    Markiere();
    return true;
}

bool SatzTurnierDok::SetzeLogo(const KvStringW& name, const KvStringW& liste, int icon) {
    return SetzeLogoVon(FindeTeilnehmer(name), liste, icon);
}

// ---------------------------------------------------------------------------------------------- Sätze

void SatzTurnierDok::LeereSatzMarken(SatzPartien& s) {
    // Points and Aktiv are deliberately left alone; callers set those themselves.
    s.SatzFertig = s.SatzLaeuft = s.Overtime = s.Penalty = false;
}

SatzTurnierDok::Eingabe SatzTurnierDok::TrageSatzEin(int r, int m, int s, int heim, int gast) {
    SatzRundenPartie* p = Partie(r, m);
    SatzPartien* satz = Satz(r, m, s);
    // Unlike the running and open states, a final result requires both names and a set that is in
    // play.
    if (!p || !satz || p->Heim.getCount() == 0 || p->Gast.getCount() == 0 || !satz->Aktiv) return Abgelehnt;
    if (Verweigere(eingaberegeln::Stand(heim, gast))) return Abgelehnt;
    // A draw has its own answer, so that the dialog can explain it instead of just reopening.
    if (heim == gast) return Unentschieden;
    // Ein fertiger Satz mit denselben Punkten bleibt; mit anderen zählt die Paarung erst ohne ihn neu.
    if (satz->SatzFertig && satz->PunkteHeim == heim && satz->PunkteGast == gast) return Eingetragen;
    // Later sets were played on the strength of the old result, so OeffneAb removes them before
    // the new one is booked.
    if (satz->SatzFertig) OeffneAb(*p, s);
    SchliesseSatz(*p, s, heim, gast);
    Markiere();
    return Eingetragen;
}

void SatzTurnierDok::ZaehleGewonneneSaetze(SatzRundenPartie& p, bool gleichstandGast) {
    // The score is recounted from nothing on each call, so it cannot drift from the finished sets.
    // A level set is skipped unless gleichstandGast is true, in which case it counts for the
    // guest.
    const int noetig = satzregel::Noetig(p.BestOf);
    p.SaetzeHeim = p.SaetzeGast = 0;
    for (long long i = 0; i < p.Saetze.GetAnzahlElemente(); ++i) {
        const SatzPartien& satz = p.Saetze[i];
        if (!satz.SatzFertig || (!gleichstandGast && satz.PunkteHeim == satz.PunkteGast)) continue;
        // Ein fertiger Satz zählt für seinen Sieger, bis der die nötigen Sätze hat.
        int& sieger = satz.PunkteHeim > satz.PunkteGast ? p.SaetzeHeim : p.SaetzeGast;
        if (sieger < noetig) ++sieger;
    }
}

void SatzTurnierDok::SchliesseSatz(SatzRundenPartie& p, int s, int heim, int gast) {
    SatzPartien& satz = p.Saetze[s];
    satz.PunkteHeim = heim;
    satz.PunkteGast = gast;
    LeereSatzMarken(satz);
    // The mark has to be set before counting, because only finished sets are counted.
    satz.SatzFertig = true;
    // Welcher Satz als nächster ins Spiel kommt, hängt am Stand mit diesem Satz.
    ZaehleGewonneneSaetze(p);
    // In a best of 3, 11:5 and then 7:11 make it 1:1, and the third set comes into play. A
    // negative answer means that no further set is needed.
    const int naechster = satzregel::NaechsterSatz(p.BestOf, p.SaetzeHeim, p.SaetzeGast,
                                                   static_cast<int>(p.Saetze.GetAnzahlElemente()));
    if (naechster >= 0) p.Saetze[naechster].Aktiv = true;
}

bool SatzTurnierDok::SetzeSatzLaufend(int r, int m, int s, int heim, int gast) {
    SatzPartien* satz = Satz(r, m, s);
    if (!satz || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    // Must run before the points are written: OeffneAb zeroes this set along with the later ones
    // and recounts the score.
    if (satz->SatzFertig) OeffneAb(*Partie(r, m), s);
    LeereSatzMarken(*satz);
    satz->SatzLaeuft = true;
    satz->PunkteHeim = heim;
    satz->PunkteGast = gast;
    Markiere();
    return true;
}

bool SatzTurnierDok::SetzeSatzOffen(int r, int m, int s, int heim, int gast) {
    SatzPartien* satz = Satz(r, m, s);
    if (!satz || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    // Same order as in SetzeSatzLaufend, but here no mark remains: the set has points and is
    // neither running nor finished.
    if (satz->SatzFertig) OeffneAb(*Partie(r, m), s);
    LeereSatzMarken(*satz);
    satz->PunkteHeim = heim;
    satz->PunkteGast = gast;
    Markiere();
    return true;
}

// Takes set s back and, from the first unfinished set on, clears everything behind it. In a best
// of 3 with 11:5, 7:11, 11:9, opening set 0 zeroes all three sets, takes the third out of play and
// leaves the score at 0:0. Opening set 2 keeps the first two and the score 1:1.
void SatzTurnierDok::OeffneAb(SatzRundenPartie& p, int s) {
    SatzPartien& offen = p.Saetze[s];
    offen.PunkteHeim = offen.PunkteGast = 0;
    LeereSatzMarken(offen);
    const int noetig = satzregel::Noetig(p.BestOf);
    int gewonnen[2] = {0, 0};
    // Stays true only through the unbroken run of finished sets at the start. Set s has just lost
    // its mark, so the run ends there at the latest.
    bool zaehlt = true;
    for (long long i = 0; i < p.Saetze.GetAnzahlElemente(); ++i) {
        SatzPartien& satz = p.Saetze[i];
        if (zaehlt && satz.SatzFertig) {
            if (satz.PunkteHeim != satz.PunkteGast) ++gewonnen[satz.PunkteHeim > satz.PunkteGast ? 0 : 1];
            continue;
        }
        zaehlt = false;
        // The sets needed at least and the opened one remain in play. Further ones drop out unless
        // the kept sets already give a side the wins it needs.
        satz.Aktiv = i < noetig || i == s || gewonnen[0] >= noetig || gewonnen[1] >= noetig;
        satz.PunkteHeim = satz.PunkteGast = 0;
        LeereSatzMarken(satz);
    }
    // Must come last, when the cleared sets no longer carry their finished mark.
    ZaehleGewonneneSaetze(p);
}

bool SatzTurnierDok::ZaehleSaetze(int r, int m, int s) {
    if (!Satz(r, m, s)) return false;
    // Set s loses its points here as well; OeffneSatz is the variant that keeps them.
    OeffneAb(*Partie(r, m), s);
    Markiere();
    return true;
}

bool SatzTurnierDok::OeffneSatz(int r, int m, int s) {
    SatzPartien* satz = Satz(r, m, s);
    if (!satz) return false;
    // Saved beforehand because OeffneAb zeroes them. The pointer stays usable, as OeffneAb changes
    // the sets in place.
    const int heim = satz->PunkteHeim, gast = satz->PunkteGast;
    OeffneAb(*Partie(r, m), s);
    satz->PunkteHeim = heim;
    satz->PunkteGast = gast;
    Markiere();
    return true;
}

bool SatzTurnierDok::SetBestOfRunde(int r, int b) {
    if (r < 0 || r >= GetAnzahlRunden() || Verweigere(eingaberegeln::BestOf(b, 1, MaxBestOf))) return false;
    SatzTurnierRunde& runde = m_D.Runden[static_cast<size_t>(r)];
    // Works on a copy, so that a failure halfway leaves the round untouched. Names and kickoffs
    // come along with the copy.
    std::vector<SatzRundenPartie> neu = runde.Partien;
    for (SatzRundenPartie& p : neu) {
        LeerePartie(p, b);
        if (p.Saetze.GetAnzahlElemente() != b) return false;
    }
    // The old pairings cease to exist here, and with them all pointers obtained earlier from
    // GetPartie, Satz or HoleAnstoss.
    runde.Partien = std::move(neu);
    // The value of the first round also serves as that of the whole tournament.
    if (r == 0) m_D.BestOf = b;
    Markiere();
    return true;
}

bool SatzTurnierDok::HoleAnstoss(int r, int m, bool*& bekannt, tm*& zeit) {
    SatzRundenPartie* p = Partie(r, m);
    if (!p) return false;
    // The caller gets direct access to the stored fields. Writing through it does not call
    // Markiere, so reporting the change is left to the caller. On failure both pointers keep their
    // former values.
    bekannt = &p->AnstossBekannt;
    zeit = &p->Anstoss;
    return true;
}

// ---------------------------------------------------------------------------------------------- Suchen

const SatzRundenPartie* SatzTurnierDok::FindePartie(int ab, const KvStringW& heim, const KvStringW& gast,
                                                    int& runde) const {
    runde = -1;
    // A negative start means all rounds; a start past the end finds nothing. Home and guest must
    // match in this order, which tells a first leg from its return.
    for (int r = ab < 0 ? 0 : ab; r < GetAnzahlRunden(); ++r)
        for (const SatzRundenPartie& p : m_D.Runden[static_cast<size_t>(r)].Partien)
            if (GleichOhneLeerzeichen(p.Heim, heim) && GleichOhneLeerzeichen(p.Gast, gast)) {
                runde = r;
                return &p;
            }
    return nullptr;
}

const SatzPartien* SatzTurnierDok::FindeSatz(const KvStringW& heim, const KvStringW& gast, int s, int& runde,
                                             int& partie) const {
    partie = -1;
    const SatzRundenPartie* p = FindePartie(0, heim, gast, runde);
    // If the pairing exists but the set does not, runde is already filled while partie stays -1,
    // so callers should go by the returned pointer.
    if (!p || s < 0 || s >= p->BestOf || s >= p->Saetze.GetAnzahlElemente()) return nullptr;
    partie = static_cast<int>(p - &m_D.Runden[static_cast<size_t>(runde)].Partien[0]);
    return &p->Saetze[s];
}

const SatzRundenPartie* SatzTurnierDok::SuchePartie(int ab, const KvStringW& name, int& runde) const {
    runde = -1;
    // Unlike FindePartie, a negative start is refused here. The name may stand on either side.
    if (ab < 0 || ab >= GetAnzahlRunden()) return nullptr;
    for (int r = ab; r < GetAnzahlRunden(); ++r)
        for (const SatzRundenPartie& p : m_D.Runden[static_cast<size_t>(r)].Partien)
            if (GleichOhneLeerzeichen(p.Heim, name) || GleichOhneLeerzeichen(p.Gast, name)) {
                runde = r;
                return &p;
            }
    return nullptr;
}

void SatzTurnierDok::GetPartienNachAnstoss(int r, std::vector<int>& folge) const {
    const SatzTurnierRunde* runde = GetRunde(r);
    if (!runde) {
        folge.clear();
        return;
    }
    rundenplan::OrdneNachAnstoss(runde->Partien, folge);
}

int SatzTurnierDok::FindeFeld(int r, float px, float py, int& art, int& satz) const {
    art = FeldNichts;
    satz = -1;
    const SatzTurnierRunde* runde = GetRunde(r);
    if (!runde) return -1;
    // Right and bottom edges are excluded. Of two set lines at 180 to 210 and 210 to 240, a click
    // at 210 therefore hits only the second.
    const auto in = [px, py](const Gdiplus::RectF& k) {
        return px >= k.X && px < k.X + k.Width && py >= k.Y && py < k.Y + k.Height;
    };
    for (size_t m = 0; m < runde->Partien.size(); ++m) {
        const SatzRundenPartie& p = runde->Partien[m];
        // Half the width is cut to a whole number: 821 gives 410.
        const float mitte = p.Rechteck.X + static_cast<float>(static_cast<int>(p.Rechteck.Width) / 2);
        const float y = p.Rechteck.Y;
        // The names have a strip 25 high on each side of the middle. With a box at x = 0 and width
        // 820 the middle is 410: home reaches from 160 up to 410, guest from 415 up to 670. Empty
        // places are hit too, which is how a first name can be entered.
        if (py >= y + 25 && py < y + 50 && px >= mitte - 250 && px < mitte)
            art = FeldHeim;
        else if (py >= y + 25 && py < y + 50 && px >= mitte + 5 && px < mitte + 260)
            art = FeldGast;
        else
            for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
                // Ein Satz außerhalb des Spiels behält einen alten Kasten, der über einer anderen Paarung liegt.
                if (p.Saetze[s].Aktiv && in(p.Saetze[s].SatzBox)) {
                    art = FeldSatz;
                    satz = static_cast<int>(s);
                    break;
                }
        if (art != FeldNichts) return static_cast<int>(m);
    }
    return -1;
}

void SatzTurnierDok::LegeAus(float breite) {
    const int r = m_D.AktuelleRunde;
    if (r < 0 || r >= GetAnzahlRunden()) return;
    std::vector<int> folge;
    // The list holds indices in order of kickoff. Only the positions on screen follow it; the
    // pairings keep their index in the round, so hits and results still refer to the right one.
    GetPartienNachAnstoss(r, folge);
    float y = 100;
    for (int m : folge) {
        SatzRundenPartie& p = m_D.Runden[static_cast<size_t>(r)].Partien[static_cast<size_t>(m)];
        // Each pairing takes 80 for its box and 30 for every set in play. With two active sets
        // each, the first box starts at 100 and the second at 240; after the second pairing y is
        // 380.
        p.Rechteck = Gdiplus::RectF(0, y, breite, 80);
        y += 80;
        for (long long s = 0; s < p.Saetze.GetAnzahlElemente(); ++s)
            if (p.Saetze[s].Aktiv) {
                p.Saetze[s].SatzBox = Gdiplus::RectF(0, y, breite, 30);
                y += 30;
            }
    }
    m_D.ZeichenBreite = 820;
    // 20 of free space below the last line: y = 380 gives a height of 400. It changes whenever a
    // set comes into or drops out of play, so the layout has to be repeated then.
    m_D.ZeichenHoehe = static_cast<int>(y) + 20;
}
