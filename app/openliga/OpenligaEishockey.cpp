/*
 * Carries a service match over into a DelPartie, seen from the home side of the plan. IstUmgekehrt
 * answers the question that Uebernimm takes as its last argument. Uebernimm writes kickoff, score
 * and goals into the record and hands the kind of decision back to the caller. IstFaellig and
 * SetzeLaufmarke act only on matches with a known kickoff and both sides set, and Gleich compares
 * two states of a match.
 */
#include "app/openliga/OpenligaEishockey.h"

#include "app/openliga/OpenligaSpieltag.h"
#include "app/shell/records/Teilnehmer.h"

#include <cstring>
#include <utility>

namespace openligaeishockey {

Auswertung Uebernimm(TurnierUmgebung* u, const matcholgdb& s, DelPartie& p, bool umgekehrt) {
    openligaspieltag::ImportDienst dienst(u);
    Auswertung a;
    p.AnstossBekannt = true;
    openligaspieltag::UebernimmAnstoss(s, p.Anstoss);
    bool elfmeter = false, verlaengerung = false;
    dienst.WerteOpenligaPartieAus(s, a.heim, a.gast, elfmeter, verlaengerung);
    a.penalty = elfmeter;
    // A shootout suppresses the overtime mark, so at most one of the two flags is set.
    a.overtime = verlaengerung && !elfmeter;
    openligaspieltag::UebernimmTore(s, p.Treffer);
    if (umgekehrt) {
        // Der Dienst zählt aus Sicht von team1; im Plan ist das der Gast.
        std::swap(a.heim, a.gast);
        Trefferliste::TauscheSeiten(p.Treffer);
    }
    // Copied only after the swap, so the record and the returned value agree: a service score of
    // 2:3 with umgekehrt set is 3:2 in both.
    p.ToreHeim = a.heim;
    p.ToreGast = a.gast;
    return a;
}

// The direct pairing wins. If the names fit both ways round, or neither way, the answer is false.
bool IstUmgekehrt(const DelPartie& p, const matcholgdb& s) {
    using teilnehmername::Traegt;
    return !(Traegt(p.Heim, s.team1.teamName) && Traegt(p.Gast, s.team2.teamName)) &&
           Traegt(p.Heim, s.team2.teamName) && Traegt(p.Gast, s.team1.teamName);
}

bool IstFaellig(const DelPartie& p, const SYSTEMTIME& jetzt) {
    return p.AnstossBekannt && p.Heim && p.Gast && openligaspieltag::IstFaellig(p.Anstoss, !p.Fertig, jetzt);
}

void SetzeLaufmarke(DelPartie& p, const SYSTEMTIME& jetzt, bool& geaendert) {
    if (!p.AnstossBekannt || !p.Heim || !p.Gast || !openligaspieltag::LaeuftNachUhr(p.Anstoss, jetzt)) return;
    // Must run before the assignment: equal flags mean that Laeuft is about to change. The mark
    // set by an earlier call is kept, so one variable can collect changes over many matches.
    geaendert = geaendert || p.Laeuft == p.Fertig;
    p.Laeuft = !p.Fertig;
}

// The kickoff is compared byte by byte, so a difference in tm_wday or tm_isdst alone also counts
// as a change.
bool Gleich(const DelPartie& a, const DelPartie& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.ToreHeim == b.ToreHeim && a.ToreGast == b.ToreGast &&
           a.Status == b.Status && a.Fertig == b.Fertig && a.Laeuft == b.Laeuft && a.Overtime == b.Overtime &&
           a.Penalty == b.Penalty && a.AnstossBekannt == b.AnstossBekannt &&
           std::memcmp(&a.Anstoss, &b.Anstoss, sizeof(tm)) == 0 &&
           std::memcmp(a.Drittel, b.Drittel, sizeof(a.Drittel)) == 0 && Trefferliste::GleicheTore(a.Treffer, b.Treffer);
}

// Compares addresses, not contents: a copy of a listed match gives -1.
int StelleIn(const KvArray<DelPartie>& liste, const DelPartie* p) {
    for (long long m = 0; m < liste.GetAnzahlElemente(); ++m)
        if (&liste[m] == p) return static_cast<int>(m);
    return -1;
}

} // namespace openligaeishockey
