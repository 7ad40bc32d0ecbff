/*
 * Builds a round-robin plan whose matches consist of games and sets, and derives the table from
 * those sets. ErstelleNeu assembles a complete Daten beside the current one: LegePlanAn checks and
 * allocates, the circle method supplies the first leg, and the return leg mirrors it.
 * UebernehmePlan swaps the result in only after every step has worked, so a failure leaves the
 * document as it was. Rows and matches point into the participant array, so that array must live
 * as long as they do. ZaehleNeu then recomputes counters, open matches and table order from the
 * booked sets.
 */
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/modes/roundrobin/Kreisplan.h"
#include "app/shell/kinds/SatzSpiele.h"

#include "gantrel/window/CFenster.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

const TurnierDateiTyp SatzJgJDok::DateiTyp = {L"Satz JgJ", L"*.kvt", L"kvt"};

namespace {

using teilnehmername::Beschnitten;
using teilnehmername::GleicherName;

} // namespace

// ---------------------------------------------------------------- Daten

void SatzJgJDok::Daten::SetzeZahlen(int n, bool rueckrunde) {
    AnzahlTeilnehmer = n;
    Rueckrunde = rueckrunde;
    PartienProRunde = n / 2;
    AnzahlPartien = n * (n - 1) / 2;
    // The division leaves no remainder: n = 6 gives 15 / 3 = 5 rounds, n = 5 gives 10 / 2 = 5,
    // since one participant sits out each time. With n below 2 there are no matches per round, and
    // the test avoids dividing by zero.
    AnzahlRunden = PartienProRunde > 0 ? AnzahlPartien / PartienProRunde : 0;
    if (rueckrunde) {
        AnzahlPartien *= 2;
        AnzahlRunden *= 2;
    }
    // Set after the doubling, so that the matches of the return leg count as open too.
    OffenePartien = AnzahlPartien;
}

// Needs the numbers from SetzeZahlen. On false some arrays may already exist; the caller then
// discards the whole Daten, which frees them.
bool SatzJgJDok::Daten::LegeAn() {
    const int n = AnzahlTeilnehmer;
    Tln.reset(new (std::nothrow) Teilnehmer[n]);
    Reihen.reset(new (std::nothrow) Tabellenreihe[n]);
    Runden.reset(AnzahlRunden > 0 ? new (std::nothrow) SatzJgJRunden[AnzahlRunden] : nullptr);
    if (!Tln || !Reihen || (AnzahlRunden > 0 && !Runden)) return false;
    for (int i = 0; i < n; ++i) {
        // The row points into the heap array. Swapping Daten moves only the owner of that array,
        // so the pointer stays valid.
        Reihen[i].Tln = &Tln[i];
        Reihen[i].Platz = i + 1;
    }
    for (int r = 0; r < AnzahlRunden; ++r)
        Runden[r].Index = r;
    return true;
}

// Turns a pointer into its position in the array, so &Tln[3] gives 3. Null, a missing array or an
// address outside it gives -1.
int SatzJgJDok::Daten::IndexVon(const Teilnehmer* t) const {
    if (!t || !Tln || t < Tln.get() || t >= Tln.get() + AnzahlTeilnehmer) return -1;
    return static_cast<int>(t - Tln.get());
}

// ---------------------------------------------------------------- Lebenslauf

SatzJgJDok::SatzJgJDok(TurnierUmgebung* umgebung) : TurnierDokument(umgebung) {}

SatzJgJDok::~SatzJgJDok() {
    Zuruecksetzen();
}

void SatzJgJDok::Zuruecksetzen() {
    // The values to keep are copied before the swap. Afterwards leer holds the old plan and frees
    // it when the method ends, so pointers to its rounds or participants must not be used any
    // more.
    Daten leer = Bleibendes();
    Uebernehme(leer);
    m_PlanBreite = m_PlanHoehe = m_TabelleBreite = m_TabelleHoehe = 0;
    SetSpeichernAls(false);
    SchliesseDatei();
}

SatzJgJDok::Daten SatzJgJDok::Bleibendes() const {
    // All other fields keep their defaults: no arrays and counts of 0. Copying instead of moving
    // leaves m_D intact in case the new plan fails later.
    Daten d;
    d.Titel = m_D.Titel;
    d.Einheit = m_D.Einheit;
    d.OpenligaImportText = m_D.OpenligaImportText;
    d.Legende = m_D.Legende;
    return d;
}

void SatzJgJDok::Uebernehme(Daten& neu) {
    // Erst tauschen, dann gibt neu den alten Stand frei; die Felder selbst wandern nicht.
    std::swap(m_D, neu);
}

void SatzJgJDok::UebernehmePlan(Daten& neu) {
    Uebernehme(neu);
    // The drawing sizes belonged to the previous plan; the views set them again.
    m_PlanBreite = m_PlanHoehe = m_TabelleBreite = m_TabelleHoehe = 0;
    SetSpeichernAls(false);
    // Auch ein neuer Plan ist eine Tabelle aus seinen Ergebnissen: Plätze wie nach jedem Öffnen.
    ZaehleNeu();
    SetAenderungsStatus(1);
}

bool SatzJgJDok::PruefeEinstellungen(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    // The checks run in a fixed order and the first violation supplies the message.
    const int n = e.AnzahlTeilnehmer;
    if (n < 2 || n > MaxTeilnehmer) {
        text.Format(L"Satzmodus Jeder gegen Jeden braucht 2 bis %d Teilnehmer, angegeben sind %d.", MaxTeilnehmer, n);
        titel = L"Teilnehmer";
        return false;
    }
    titel = L"Satzmodus JgJ";
    // An odd number of sets cannot be split evenly: out of 5, one side gets at least 3.
    if (e.SatzBestOf < 1 || e.SatzBestOf > MaxBestOf || e.SatzBestOf % 2 == 0) {
        text = L"Bei Satzmodus JgJ sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein";
        return false;
    }
    if (e.SpieleProPartie < 1 || e.SpieleProPartie > MaxSpieleProPartie) {
        text = L"Bei Satzmodus JgJ nicht mehr als 10 Spiele möglich";
        return false;
    }
    // The heading was set in advance for the two checks above, so success has to clear it again.
    titel = L"";
    return true;
}

bool SatzJgJDok::LegePlanAn(Daten& d, const ModusEinstellungen& e) {
    const int n = e.AnzahlTeilnehmer;
    KvStringW text, titel;
    // Checked before anything is written, so refused settings leave d untouched.
    if (!PruefeEinstellungen(e, text, titel)) {
        Melde(text, titel, MB_OK | MB_ICONERROR);
        return false;
    }
    d.Titel = e.Titel;
    d.Modus = e.Modus;
    d.TabellenTyp = e.TabellenTyp;
    d.TabellenOption = e.TabellenOption;
    d.PunkteSieg = e.PunkteSieg;
    d.PunkteUnentschieden = e.PunkteUnentschieden;
    d.Einheit = e.Einheit;
    d.BestOf = e.SatzBestOf;
    d.SpieleProPartie = e.SpieleProPartie;
    d.LetzterSatzTiebreak = e.LetzterSatzTiebreak;
    d.AktuelleRunde = 0;
    // Must come before LegeAn, which takes its array sizes from these numbers.
    d.SetzeZahlen(n, e.Rueckrunde);
    if (d.LegeAn()) return true;
    MeldeKeinSpeicher();
    return false;
}

bool SatzJgJDok::FuelleSpiele(const Daten& d, SatzJgJRundenPartie& partie) {
    // Starts from an empty list so that no games of an earlier filling remain.
    partie.Spiele.DeleteAllElemente();
    return satzspiele::FuelleSpiele(partie, d.BestOf, d.SpieleProPartie);
}

int SatzJgJDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    // Without an environment there are no settings to build from, and the result is 0.
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

bool SatzJgJDok::ErstelleNeu(const ModusEinstellungen& e) {
    Daten neu = Bleibendes();
    if (!LegePlanAn(neu, e)) return false;
    const KvArray<KreisPaar> paare = ErzeugeKreisplan(neu.AnzahlTeilnehmer);
    const int m = neu.PartienProRunde;
    const int hin = neu.HinRunden();
    // The pairs arrive as one flat list, and its length is checked before any access. 10
    // participants need 9 * 5 = 45 pairs; an empty list, as returned when memory is short, ends in
    // the error branch below.
    bool ok = paare.GetAnzahlElemente() == static_cast<long long>(hin) * m;
    for (int k = 0; ok && k < hin; ++k) {
        SatzJgJRunden& runde = neu.Runden[k];
        runde.Name.Format(L"Hinrunde %d", k + 1);
        for (int j = 0; ok && j < m; ++j) {
            SatzJgJRundenPartie partie;
            partie.BestOf = neu.BestOf;
            // Pair j of round k sits at k * m + j: with m = 5, round 2 and match 3 read entry 13.
            partie.Heim = &neu.Tln[paare[k * m + j].Heim];
            partie.Gast = &neu.Tln[paare[k * m + j].Gast];
            // The games are filled in before the match is added to the round. A failure in either
            // step clears ok, which ends both loops.
            ok = FuelleSpiele(neu, partie) && runde.Partien.AddElement(partie) >= 0;
        }
    }
    // Die Rückrunde spiegelt Runde v - hin mit getauschtem Heimrecht.
    for (int v = hin; ok && v < neu.AnzahlRunden; ++v) {
        SatzJgJRunden& runde = neu.Runden[v];
        // With 10 participants hin is 9, so v = 9 becomes "Rückrunde 1(Runde 10)". Without a
        // return leg hin equals AnzahlRunden and this loop does not run.
        runde.Name.Format(L"Rückrunde %d(Runde %d)", v - hin + 1, v + 1);
        const SatzJgJRunden& hinrunde = neu.Runden[v - hin];
        for (long long j = 0; ok && j < hinrunde.Partien.GetAnzahlElemente(); ++j) {
            SatzJgJRundenPartie partie;
            partie.BestOf = neu.BestOf;
            partie.Heim = hinrunde.Partien[j].Gast;
            partie.Gast = hinrunde.Partien[j].Heim;
            ok = FuelleSpiele(neu, partie) && runde.Partien.AddElement(partie) >= 0;
        }
    }
    // The unfinished plan is dropped together with neu; m_D has not been touched so far.
    if (!ok) {
        MeldeKeinSpeicher();
        return false;
    }
    UebernehmePlan(neu);
    return true;
}

// ---------------------------------------------------------------- Zugriffe

SatzJgJRunden* SatzJgJDok::GetRunde(int i) {
    if (!m_D.Runden || i < 0 || i >= m_D.AnzahlRunden) return nullptr;
    return &m_D.Runden[i];
}

Teilnehmer* SatzJgJDok::GetTeilnehmer(int i) {
    if (!m_D.Tln || i < 0 || i >= m_D.AnzahlTeilnehmer) return nullptr;
    return &m_D.Tln[i];
}

bool SatzJgJDok::SetAktuelleRunde(int runde) {
    if (runde < 0 || runde >= m_D.AnzahlRunden) return false;
    m_D.AktuelleRunde = runde;
    return true;
}

SatzJgJRundenPartie* SatzJgJDok::FindePartie(const KvStringW& heim, const KvStringW& gast) {
    return satzspiele::FindePartie(m_D.Runden.get(), m_D.AnzahlRunden, heim, gast);
}

int SatzJgJDok::FindeIndexIn(const Daten& d, const KvStringW& name) {
    // A null from getData is replaced by an empty name. The final true ignores every space, while
    // GetTeilnehmerIndex passes false and trims only the ends.
    return teilnehmername::Suche(d.Tln.get(), d.AnzahlTeilnehmer, name.getData() ? name.getData() : L"", true);
}

Teilnehmer* SatzJgJDok::FindeTeilnehmer(const KvStringW& name) {
    // A failed search gives -1, which GetTeilnehmer turns into null.
    return GetTeilnehmer(FindeIndexIn(m_D, name));
}

int SatzJgJDok::GetTeilnehmerIndex(const wchar_t* name) const {
    return teilnehmername::Suche(m_D.Tln.get(), m_D.AnzahlTeilnehmer, name, false);
}

bool SatzJgJDok::IstInRunde(const Daten& d, const KvStringW& name, int r) {
    if (!d.Runden || r < 0 || r >= d.AnzahlRunden) return false;
    // The name searched for is trimmed once, the names in the round as they are compared. Empty
    // places are skipped and so match no name.
    const KvStringW gesucht = Beschnitten(name);
    const KvArray<SatzJgJRundenPartie>& partien = d.Runden[r].Partien;
    for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
        for (const Teilnehmer* t : {partien[i].Heim, partien[i].Gast})
            if (t && GleicherName(Beschnitten(t->Name), gesucht)) return true;
    return false;
}

bool SatzJgJDok::IstTeilnehmerInRunde(const KvStringW& name, int r) const {
    return IstInRunde(m_D, name, r);
}

bool SatzJgJDok::SpieltInRunde(const Daten& d, int r, const Teilnehmer* t,
                               const SatzJgJRundenPartie* ausser) {
    // Compares participants by address, not by name as IstInRunde does, so two with the same name
    // stay distinct.
    if (!t || !d.Runden || r < 0 || r >= d.AnzahlRunden) return false;
    const KvArray<SatzJgJRundenPartie>& partien = d.Runden[r].Partien;
    for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
        if (&partien[i] != ausser && (partien[i].Heim == t || partien[i].Gast == t)) return true;
    return false;
}

Teilnehmer* SatzJgJDok::FindeFreienTeilnehmer(int r, const KvStringW& name) {
    for (int i = 0; m_D.Tln && i < m_D.AnzahlTeilnehmer; ++i) {
        Teilnehmer* t = &m_D.Tln[i];
        // If two participants share a name and the first already plays in round r, the second is
        // returned. For a round outside the plan SpieltInRunde is false, so the first match by
        // name comes back.
        if (GleicherName(t->Name, name) && !SpieltInRunde(m_D, r, t, nullptr)) return t;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Sätze und Tabelle

SatzWertung SatzJgJDok::GetWertung() const {
    return Wertung(m_D);
}

SatzWertung SatzJgJDok::Wertung(const Daten& d) {
    // Works on the Daten passed in, so a plan that has not been adopted yet can be scored as well.
    return {.BestOf = d.BestOf,
            .SpieleProPartie = d.SpieleProPartie,
            .PunkteSieg = d.PunkteSieg,
            .PunkteUnentschieden = d.PunkteUnentschieden,
            .LetzterSatzTiebreak = d.LetzterSatzTiebreak};
}

bool SatzJgJDok::HatLaufendenSatz(const SatzJgJRundenPartie* partie) const {
    return partie && m_D.Runden && GetWertung().HatLaufendenSatz(*partie);
}

void SatzJgJDok::LeerePlatz(SatzJgJRundenPartie& partie, Teilnehmer*& platz) const {
    // Erst der Platz, dann die Sätze: eine Partie mit leerem Platz zählt die Wertung in keine Tabelle.
    platz = nullptr;
    GetWertung().SetzePartieZurueck(partie);
}

// Daten, gelesen und geschrieben, wie sie stehen, und nur von der Operation geändert, die sie meint: die
// Teilnehmer (Folge, Namen, Logos), die Runden mit Namen und Partien, Paarungen, Anstöße, Satzpunkte und
// Satzmarken, die Kästen, Marken und Farben der Zeilen (sie bleiben an ihrer Stelle), die Legende, die gezeigte
// Runde und die Einstellungen. Abgeleitet und hier neu gerechnet: gewonnene Sätze und Spiele, entschiedene
// Spiele, die Zähler, die offenen Partien und welcher Teilnehmer auf welcher Zeile mit welchem Platz steht.
// Solange kein Satz zählt, steht die Tabelle in der Folge der Teilnehmer auf den Plätzen 1 bis n, wie ein
// neuer Plan.
void SatzJgJDok::ZaehleNeu() {
    // Counters start from zero, otherwise each further run would add the same sets again.
    for (int i = 0; m_D.Tln && i < m_D.AnzahlTeilnehmer; ++i)
        std::fill(std::begin(m_D.Tln[i].Zaehler), std::end(m_D.Tln[i].Zaehler), 0);
    const SatzWertung w = Wertung(m_D);
    // Counts down from the full number: 45 matches with 4 complete leave 41.
    m_D.OffenePartien = m_D.AnzahlPartien;
    bool gezaehlt = false;
    for (int r = 0; m_D.Runden && r < m_D.AnzahlRunden; ++r) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[r].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
            const SatzWertung::Nachrechnung n = w.ZaehleNeu(partien[j]);
            if (n.Komplett) --m_D.OffenePartien;
            // A booked set counts towards the ordering only if both places are filled; one such
            // set anywhere is enough to switch the table from list order to order by counters.
            gezaehlt = gezaehlt || (n.Gebucht && partien[j].Heim && partien[j].Gast);
        }
    }
    OrdneTabelle(gezaehlt);
}

void SatzJgJDok::OrdneTabelle(bool gezaehlt) {
    // With another type or option the rows stay as they are, although ZaehleNeu has already
    // renewed the counters.
    if (m_D.TabellenTyp != 0 || m_D.TabellenOption != 0 || !m_D.Reihen || !m_D.Tln) return;
    if (gezaehlt) {
        satzspiele::OrdneNachZaehlern(m_D.Reihen.get(), m_D.Tln.get(), m_D.AnzahlTeilnehmer);
        return;
    }
    for (int i = 0; i < m_D.AnzahlTeilnehmer; ++i) {
        // Only participant and place are rewritten, so whatever else the row holds stays at its
        // position.
        m_D.Reihen[i].Tln = &m_D.Tln[i];
        m_D.Reihen[i].Platz = i + 1;
    }
}

void SatzJgJDok::SortiereTabelle() {
    // Does no sorting itself: Geaendert triggers the recalculation in ZaehleNeu, which ends in
    // OrdneTabelle.
    Geaendert(aenderung::Tabelle);
}
