/*
 * Holds the plan, sets and tables of a group tournament played in sets. Its state lies in one
 * Daten object whose table rows and matches point into one participant array, ordered in blocks by
 * group. ErstelleNeu builds a new Daten aside, swaps it in through Uebernehme and then has
 * ZaehleNeu count and order it. SetzeSatz checks a set against the input rules, has AendereSatz
 * write it and then signals the change. Dateibruch tests the structure, Eingabebruch adds the
 * input limits, and IstStimmig recalculates the results and compares them with the stored ones.
 */
#include "app/modes/groups/SatzGrpDok.h"

#include "app/dialogs/ZeitplanQuelle.h"
#include "app/shell/kinds/SatzSpiele.h"
#include "app/shell/kinds/TurnierDateiTeile.h"
#include "app/shell/standings/Rangfolge.h"
#include "app/shell/records/EingabeRegeln.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

const TurnierDateiTyp SatzGrpDok::DateiTyp = {L"Satz Gruppe", L"*.sgr", L"sgr"};

namespace {

using teilnehmername::Beschnitten;
using teilnehmername::GleicherName;
using teilnehmername::OhneLeerzeichen;

// A missing participant and a name without a buffer both become an empty string, so the
// comparisons in SuchePartie never receive a null pointer.
const wchar_t* NameVon(const Teilnehmer* t) {
    return t && t->Name.getData() ? t->Name.getData() : L"";
}

// A size that is given wins; otherwise the participants are spread over the groups and rounded up.
// 10 participants in 4 groups give (10 + 4 - 1) / 4 = 3 per group, so the plan gets 12 places.
// PlanGilt calls this before it has checked the number of groups, hence the guard against dividing
// by zero.
int ProGruppe(const ModusEinstellungen& e) {
    if (e.TeilnehmerProGruppe > 0) return e.TeilnehmerProGruppe;
    if (e.AnzahlGruppen <= 0) return 0;
    return (e.AnzahlTeilnehmer + e.AnzahlGruppen - 1) / e.AnzahlGruppen;
}

// Returns false in every case, so that PlanGilt can fill both texts and refuse in a single return
// statement.
bool Ablehnen(KvStringW& text, KvStringW& titel, const wchar_t* t, const wchar_t* k) {
    text = t;
    titel = k;
    return false;
}

} // namespace

// ---------------------------------------------------------------- Daten

bool SatzGrpDok::Daten::LegeAn() {
    // The three counts must be set beforehand, and AnzahlTeilnehmer must equal AnzahlGruppen *
    // TeilnehmerProGruppe, because the loops below index both participant-sized arrays by group
    // and position.
    const int n = TeilnehmerProGruppe;
    // The nothrow form yields null instead of an exception; the test after the three allocations
    // turns that into false, which ErstelleNeu reports as lack of memory.
    Tln.reset(new (std::nothrow) Teilnehmer[AnzahlTeilnehmer]);
    Reihen.reset(new (std::nothrow) Tabellenreihe[AnzahlTeilnehmer]);
    Gruppen.reset(new (std::nothrow) SatzJgJRunden[AnzahlGruppen]);
    if (!Tln || !Reihen || !Gruppen) return false;
    for (int g = 0; g < AnzahlGruppen; ++g) {
        Gruppen[g].Name = zeitplan::GruppenName(g);
        Gruppen[g].Index = g;
        for (int k = 0; k < n; ++k) {
            // Row and participant start at the same index: with 4 per group, group 2 and k = 1
            // give index 9, on place 2. Later ordering changes the rows, while the participants
            // keep their block.
            Reihen[g * n + k].Tln = &Tln[g * n + k];
            Reihen[g * n + k].Platz = k + 1;
        }
    }
    return true;
}

// Identifies a participant by address, not by name. Null, a pointer from another Daten or a copy
// gives -1, which the callers use as their ownership test.
int SatzGrpDok::Daten::IndexVon(const Teilnehmer* t) const {
    if (!t || !Tln || t < Tln.get() || t >= Tln.get() + AnzahlTeilnehmer) return -1;
    return static_cast<int>(t - Tln.get());
}

// Works because each group occupies one unbroken block: with 4 per group, index 9 belongs to group
// 9 / 4 = 2. The test for a size below 1 prevents a division by zero.
int SatzGrpDok::Daten::GruppeVon(const Teilnehmer* t) const {
    const int i = IndexVon(t);
    return i < 0 || TeilnehmerProGruppe < 1 ? -1 : i / TeilnehmerProGruppe;
}

// ---------------------------------------------------------------- Lebenslauf

SatzGrpDok::SatzGrpDok(TurnierUmgebung* umgebung) : GruppenLiveDokument(umgebung) {}

SatzGrpDok::~SatzGrpDok() = default;

// Names what outlives a new plan; the remaining fields start with their defaults. ErstelleNeu then
// overwrites the title from the settings, so of the two only the league really carries over there.
SatzGrpDok::Daten SatzGrpDok::Bleibendes() const {
    Daten d;
    d.Titel = m_D.Titel;
    d.OpenligaLiga = m_D.OpenligaLiga;
    return d;
}

// After the swap the caller's object holds the old data and frees it at the end of its life, so
// pointers to former participants, rows or matches must not be kept beyond that. The arrays
// themselves change owner without moving, which keeps the Heim and Gast pointers of the new plan
// valid. The active group goes back to 0 because the old number may not exist in the new plan.
void SatzGrpDok::Uebernehme(Daten& neu) {
    std::swap(m_D, neu);
    m_AktiveGruppe = 0;
}

// Stops at the first rule broken, so the texts name just that one. Both texts stay untouched when
// the plan is accepted.
bool SatzGrpDok::PlanGilt(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int g = e.AnzahlGruppen;
    const int n = ProGruppe(e);
    if (g < 1 || g > MaxGruppen) return Ablehnen(text, titel, L"Es sind 1 bis 32 Gruppen zulässig", L"Gruppen");
    if (n < MinProGruppe || n > MaxProGruppe)
        return Ablehnen(text, titel, L"Es sind 2 bis 8 Teilnehmer pro Gruppe zulässig",
                        L"Zu viele Teilnehmer pro Gruppe");
    if (g * n > MaxTeilnehmer)
        return Ablehnen(text, titel, L"Es dürfen maximal 256 Teilnehmer sein\nTeilnehmer verringern",
                        L"Zu viele Teilnehmer");
    // The rule functions answer with a reason, and an empty reason means accepted. Here only its
    // length counts, because this mode shows a text of its own.
    if (eingaberegeln::BestOf(e.SatzBestOf, 1, MaxBestOf).getCount())
        return Ablehnen(text, titel,
                        L"Bei Satzmodus Gruppe sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
                        L"Satzmodus Gruppe");
    if (e.SpieleProPartie < 1 || e.SpieleProPartie > MaxSpiele)
        return Ablehnen(text, titel, L"Bei Satzmodus Gruppe sind 1 bis 10 Spiele möglich", L"Satzmodus Gruppe");
    // Was der Leser annimmt; eine leere Liste (-1) gilt als die erste Wahl.
    if (e.TabellenTyp > MaxTabellenArt || e.TabellenOption > MaxTabellenKriterium)
        return Ablehnen(text, titel, L"Tabellentyp und Platzierung müssen aus der Auswahl stammen.",
                        L"Satzmodus Gruppe");
    return true;
}

int SatzGrpDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

// Best of is kept in the match as well as in the plan; Dateibruch refuses data in which the two
// differ.
bool SatzGrpDok::FuellePartie(const Daten& d, SatzJgJRundenPartie& partie) {
    partie.BestOf = d.BestOf;
    return satzspiele::FuelleSpiele(partie, d.BestOf, d.AnzahlSpiele);
}

bool SatzGrpDok::ErstelleNeu(const ModusEinstellungen& e) {
    KvStringW text, titel;
    if (!PlanGilt(e, text, titel)) {
        Melde(text, titel, MB_OK | MB_ICONERROR);
        return false;
    }
    // Everything is built in this local object. If memory runs out halfway, the current tournament
    // is still complete and unchanged.
    Daten d = Bleibendes();
    d.Titel = e.Titel;
    d.Modus = e.Modus;
    // PlanGilt lets negative values through as an empty choice; here they become 0, since
    // Dateibruch accepts no negative value in the stored data.
    d.TabellenArt = e.TabellenTyp < 0 ? 0 : e.TabellenTyp;
    d.TabellenKriterium = e.TabellenOption < 0 ? 0 : e.TabellenOption;
    d.PunkteSieg = e.PunkteSieg;
    d.PunkteUnentschieden = e.PunkteUnentschieden;
    d.Ergebnisbezeichnung1 = e.Einheit;
    d.AnzahlGruppen = e.AnzahlGruppen;
    d.TeilnehmerProGruppe = ProGruppe(e);
    d.MitRueckrunde = e.Rueckrunde;
    d.LetzterSatzTiebreak = e.LetzterSatzTiebreak;
    d.BestOf = e.SatzBestOf;
    d.AnzahlSpiele = e.SpieleProPartie;
    const int n = d.TeilnehmerProGruppe;
    // Everyone meets everyone once, or twice with a return round: 4 participants give 6 or 12
    // matches per group.
    d.PartienProGruppe = d.MitRueckrunde ? n * (n - 1) : n * (n - 1) / 2;
    d.OffenePartien = d.AnzahlGruppen * d.PartienProGruppe;
    d.AnzahlTeilnehmer = d.AnzahlGruppen * n;
    bool ok = d.LegeAn();
    // Paare (0,1), (0,2) … (n-2,n-1); die Rückrunde wiederholt sie mit getauschtem Heimrecht.
    const int hin = n * (n - 1) / 2;
    for (int g = 0; ok && g < d.AnzahlGruppen; ++g) {
        Teilnehmer* tln = &d.Tln[g * n];
        for (int c = 0; ok && c < d.PartienProGruppe; ++c) {
            // Turns the running number into a pair without a table. With n = 4 and c = 4, k starts
            // at 4; the 3 pairs of participant 0 are taken off, leaving k = 1 and b = 1, and a
            // becomes 1 + 1 + 1 = 3, which is the pair (1,3). In the return round c = 10 leads to
            // the same k = 4.
            int k = c % hin, b = 0;
            while (k >= n - 1 - b) k -= n - 1 - b++;
            const int a = b + 1 + k;
            SatzJgJRundenPartie partie;
            // The pointers go straight into the participant array of the new plan, which is why
            // LegeAn has to run before the first match is built.
            partie.Heim = &tln[c < hin ? b : a];
            partie.Gast = &tln[c < hin ? a : b];
            // The games and sets are filled in before the match joins the group. A failure in
            // either step clears ok and so ends both loops.
            ok = FuellePartie(d, partie) && d.Gruppen[g].Partien.AddElement(partie) >= 0;
        }
    }
    if (!ok) {
        MeldeKeinSpeicher();
        return false;
    }
    // Must come before ZaehleNeu, which counts the data in m_D and not the local object.
    Uebernehme(d);
    // Auch ein Plan ohne Satz steht so nummeriert, wie jede spätere Rechnung ihn nummerierte.
    ZaehleNeu();
    SetSpeichernAls(false);
    SetAenderungsStatus(1);
    return true;
}

// ---------------------------------------------------------------- Zugriffe

bool SatzGrpDok::SetAktiveGruppe(int g) {
    // A number outside the plan leaves the previous choice in place.
    if (g < 0 || g >= m_D.AnzahlGruppen) return false;
    m_AktiveGruppe = g;
    return true;
}

SatzJgJRunden* SatzGrpDok::GetGruppenRunde(int g) {
    return m_D.Gruppen && g >= 0 && g < m_D.AnzahlGruppen ? &m_D.Gruppen[g] : nullptr;
}

// Returns the first row of the group; exactly TeilnehmerProGruppe rows may be read from there,
// because the next group follows directly behind them.
Tabellenreihe* SatzGrpDok::GetTabelle(int g) {
    return m_D.Reihen && g >= 0 && g < m_D.AnzahlGruppen ? &m_D.Reihen[g * m_D.TeilnehmerProGruppe] : nullptr;
}

Teilnehmer* SatzGrpDok::GetTeilnehmer(int i) {
    return m_D.Tln && i >= 0 && i < m_D.AnzahlTeilnehmer ? &m_D.Tln[i] : nullptr;
}

// row is the position in the table, not in the participant list, so the name found here changes
// when the group is reordered.
const KvStringW* SatzGrpDok::GetTeilnehmerName(int g, int row) const {
    if (!m_D.Reihen || g < 0 || g >= m_D.AnzahlGruppen || row < 0 || row >= m_D.TeilnehmerProGruppe) return nullptr;
    const Teilnehmer* t = m_D.Reihen[g * m_D.TeilnehmerProGruppe + row].Tln;
    return t ? &t->Name : nullptr;
}

int SatzGrpDok::FindeTeilnehmer(const wchar_t* name) const {
    return teilnehmername::Suche(m_D.Tln.get(), m_D.AnzahlTeilnehmer, name ? name : L"", false);
}

int SatzGrpDok::GruppeVon(const Teilnehmer* t) const {
    return m_D.GruppeVon(t);
}

SatzJgJRundenPartie* SatzGrpDok::FindePartie(const KvStringW& heim, const KvStringW& gast, int* gruppe) {
    return satzspiele::FindePartie(m_D.Gruppen.get(), m_D.AnzahlGruppen, heim, gast, gruppe);
}

// Searches forward from match start of group g to the end of the last group, without wrapping
// round. To find the next hit, a caller passes the group found and its index plus one. Without a
// hit, gruppe and index stay at -1.
SatzJgJRundenPartie* SatzGrpDok::SuchePartie(int g, int start, const KvStringW& name, int& gruppe, int& index) {
    gruppe = index = -1;
    if (!m_D.Gruppen || g < 0 || g >= m_D.AnzahlGruppen) return nullptr;
    if (start < 0) start = 0;
    // A start behind the last match moves on to the next group: with 6 matches per group, start =
    // 6 becomes match 0 of group g + 1. Behind the last group the loop does not run and the result
    // is null.
    if (start >= m_D.PartienProGruppe) {
        ++g;
        start = 0;
    }
    const KvStringW gesucht = OhneLeerzeichen(name);
    for (; g < m_D.AnzahlGruppen; ++g, start = 0) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = start; i < partien.GetAnzahlElemente(); ++i)
            if (GleicherName(OhneLeerzeichen(NameVon(partien[i].Heim)), gesucht) ||
                GleicherName(OhneLeerzeichen(NameVon(partien[i].Gast)), gesucht)) {
                gruppe = g;
                index = static_cast<int>(i);
                return &partien[i];
            }
    }
    return nullptr;
}

bool SatzGrpDok::KannSatzEintragen(const SatzJgjSpiele& spiel, int s) const {
    return satzregel::KannEintragen(m_D.BestOf, spiel, s);
}

// Compares addresses only and does not read through the pointer passed in, so callers can test it
// before they use it. A copy with equal content does not count as a match of this document. gruppe
// is written only on success.
bool SatzGrpDok::IstEigenePartie(const SatzJgJRundenPartie* partie, int* gruppe) const {
    for (int g = 0; partie && m_D.Gruppen && g < m_D.AnzahlGruppen; ++g) {
        const KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
            if (&partien[i] == partie) {
                if (gruppe) *gruppe = g;
                return true;
            }
    }
    return false;
}

// ---------------------------------------------------------------- Sätze und Tabelle

SatzWertung SatzGrpDok::Wertung(const Daten& d) {
    // Takes the rules from the Daten passed in instead of m_D, so that IstStimmig can check data
    // that is not the current document.
    return {.BestOf = d.BestOf,
            .SpieleProPartie = d.AnzahlSpiele,
            .PunkteSieg = d.PunkteSieg,
            .PunkteUnentschieden = d.PunkteUnentschieden,
            .LetzterSatzTiebreak = d.LetzterSatzTiebreak};
}

void SatzGrpDok::OrdneGruppe(const Daten& d, int g, Tabellenreihe* reihen) {
    if (d.TabellenArt != 0 || d.TabellenKriterium != 0 || !reihen || !d.Tln || !d.Gruppen || g < 0 ||
        g >= d.AnzahlGruppen)
        return;
    // Die Teilnehmer der Gruppe sind das Feld ihrer Zeilen: jedes Ordnen beginnt in ihrer Listenfolge.
    const int n = d.TeilnehmerProGruppe;
    // One finished set anywhere in the group is enough to order by the counters; the return then
    // leaves all three loops at once.
    const KvArray<SatzJgJRundenPartie>& partien = d.Gruppen[g].Partien;
    for (long long j = 0; j < partien.GetAnzahlElemente(); ++j)
        for (long long k = 0; k < partien[j].Spiele.GetAnzahlElemente(); ++k)
            for (long long s = 0; s < partien[j].Spiele[k].Saetze.GetAnzahlElemente(); ++s)
                if (partien[j].Spiele[k].Saetze[s].SatzFertig) {
                    satzspiele::OrdneNachZaehlern(reihen, &d.Tln[g * n], n);
                    return;
                }
    // Solange kein Satz der Gruppe zählt, stehen ihre Zeilen in Teilnehmerfolge auf den Plätzen 1 bis n.
    static constexpr rangfolge::Folge OhneSchluessel{L"", {}, {}};
    rangfolge::Grundlage grundlage;
    grundlage.feld = &d.Tln[g * n];
    grundlage.anzahl = n;
    rangfolge::Ordne(reihen, n, OhneSchluessel, grundlage);
    for (int k = 0; k < n; ++k)
        reihen[k].Platz = k + 1;
}

// The order of steps matters: first the counters go to zero, then all matches are counted, and
// only then are the groups ordered, because the ordering relies on finished counters.
void SatzGrpDok::ZaehleNeu() {
    Daten& d = m_D;
    for (int i = 0; d.Tln && i < d.AnzahlTeilnehmer; ++i)
        std::fill(std::begin(d.Tln[i].Zaehler), std::end(d.Tln[i].Zaehler), 0);
    const SatzWertung w = Wertung(d);
    // Starts from the full plan and drops by one for each complete match: 2 groups of 6 matches
    // with 5 complete leave 12 - 5 = 7.
    d.OffenePartien = d.AnzahlGruppen * d.PartienProGruppe;
    for (int g = 0; d.Gruppen && g < d.AnzahlGruppen; ++g) {
        KvArray<SatzJgJRundenPartie>& partien = d.Gruppen[g].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j)
            if (w.ZaehleNeu(partien[j]).Komplett) --d.OffenePartien;
    }
    for (int g = 0; d.Reihen && g < d.AnzahlGruppen; ++g) OrdneGruppe(d, g, &d.Reihen[g * d.TeilnehmerProGruppe]);
}

namespace {

// A snapshot of what counts as a change to a set. Overtime and Penalty are not in it, so a
// difference in those two alone is not seen as a change.
struct Satzbild {
    int Heim, Gast;
    bool Fertig, Laeuft;
    bool operator==(const Satzbild&) const = default;
};

Satzbild Bild(const SatzPartien& s) {
    return {s.PunkteHeim, s.PunkteGast, s.SatzFertig, s.SatzLaeuft};
}

// Der Satz steht schon so, wie der Dialog ihn bringt: nichts einzutragen.
bool GleicherSatz(const SatzPartien& s, int heim, int gast, SatzGrpDok::Satzstand stand) {
    return Bild(s) == Satzbild{heim, gast, stand == SatzGrpDok::Satzstand::Fertig,
                               stand == SatzGrpDok::Satzstand::Laeuft};
}

// Stelle des Satzes in seinem Spiel, wenn das Spiel zur Partie gehört; sonst -1. spielNr bekommt die Stelle
// des Spiels.
int StelleIn(const SatzJgJRundenPartie& partie, const SatzJgjSpiele& spiel, const SatzPartien& satz,
             int* spielNr = nullptr) {
    for (long long g = 0; g < partie.Spiele.GetAnzahlElemente(); ++g) {
        // Game and set are recognised by address, so a copy is not found. spielNr is already set
        // once the game matches, even if the set turns out not to belong to it.
        if (&partie.Spiele[g] != &spiel) continue;
        if (spielNr) *spielNr = static_cast<int>(g);
        for (long long s = 0; s < spiel.Saetze.GetAnzahlElemente(); ++s)
            if (&spiel.Saetze[s] == &satz) return static_cast<int>(s);
    }
    return -1;
}

// Schreibt Punkte und Stand in den Satz, die Stände der Partie folgen. Gewertet wird ohne diesen Satz: ein
// Spiel oder eine Partie, die ohne ihn schon entschieden ist, nimmt ihn nicht (er zählte doppelt), er bleibt
// dann offen. Der nächste Satz eines Imports oder Abgleichs prüft gegen die Stände mit diesem. false: Fertig
// verlangt, aber nicht gebucht.
bool SchreibeSatz(const SatzWertung& w, SatzJgJRundenPartie& partie, SatzJgjSpiele& spiel, SatzPartien& satz,
                  int heim, int gast, SatzGrpDok::Satzstand stand) {
    const bool fertig = stand == SatzGrpDok::Satzstand::Fertig;
    // Both marks go when the set was finished or is to be finished now; a set that merely stays
    // open or running keeps them.
    if (satz.SatzFertig || fertig) satz.Overtime = satz.Penalty = false;
    satz.PunkteHeim = heim;
    satz.PunkteGast = gast;
    satz.SatzLaeuft = stand == SatzGrpDok::Satzstand::Laeuft;
    // The set is taken out first, even if it was finished before, so that the standings below show
    // the game without it. Otherwise correcting the set that decided a game would be refused
    // because of its own earlier result.
    satz.SatzFertig = false;
    satzspiele::SchreibeStaende(w, partie);
    // If the other sets have already decided the game, for instance 2:0 in a best of 3, a third
    // set is not booked. Its points remain stored, but it stays open and the result is false. When
    // it is booked, the second call brings it into the standings.
    if (fertig && !spiel.Fertig && !w.IstKomplett(partie)) {
        satz.SatzFertig = true;
        satzspiele::SchreibeStaende(w, partie);
    }
    return !fertig || satz.SatzFertig;
}

} // namespace

bool SatzGrpDok::AendereSatz(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz, int heim,
                             int gast, Satzstand stand, int* gruppe) {
    // The ownership test has to come first, since partie is read right after it in the same
    // condition. It also supplies the group for the caller.
    if (!IstEigenePartie(partie, gruppe) || !spiel || !satz || !partie->Heim || !partie->Gast) return false;
    // Ein Satz ohne Sieger wird nicht gebucht.
    if (stand == Satzstand::Fertig && heim == gast) return false;
    if (!KannSatzEintragen(*spiel, StelleIn(*partie, *spiel, *satz))) return false;
    const Satzbild vorher = Bild(*satz);
    SchreibeSatz(Wertung(m_D), *partie, *spiel, *satz, heim, gast, stand);
    // Tells whether the set now looks different, not whether it was booked: a finished set that
    // SchreibeSatz left open still gives true if its points changed. Nothing is signalled here;
    // SetzeSatz does so itself after this call.
    return !(vorher == Bild(*satz));
}

bool SatzGrpDok::SetzeSatz(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz, int heim,
                           int gast, Satzstand stand) {
    if (!IstEigenePartie(partie) || !spiel || !satz || !partie->Heim || !partie->Gast) return false;
    // An unchanged set and a refused one both end with false, but only the second goes through
    // Verweigere. Both tests run before anything is written.
    if (GleicherSatz(*satz, heim, gast, stand) || VerweigertSatz(*partie, *spiel, *satz, heim, gast, stand))
        return false;
    if (!AendereSatz(partie, spiel, satz, heim, gast, stand)) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Derselbe Satz noch einmal ist keine Eingabe; nur ein neuer Stand geht durch die Regeln. Ob ein fertiger
// Satz gebucht würde, zeigt eine Kopie der Partie: ein Spiel, das ohne ihn schon entschieden ist, nähme ihn
// nicht, und aus "Fertig" würde still ein offener Satz.
bool SatzGrpDok::VerweigertSatz(const SatzJgJRundenPartie& partie, const SatzJgjSpiele& spiel,
                                const SatzPartien& satz, int heim, int gast, Satzstand stand) {
    if (GleicherSatz(satz, heim, gast, stand)) return false;
    if (stand == Satzstand::Fertig && Verweigere(eingaberegeln::SatzUnentschieden(heim, gast))) return true;
    if (Verweigere(eingaberegeln::Stand(heim, gast))) return true;
    // The positions are looked up in the original, because the address comparison would find
    // nothing in the copy. A set that does not belong to the game gives -1 and leaves here before
    // it could be used as an index.
    int g = -1;
    const int s = StelleIn(partie, spiel, satz, &g);
    if (stand != Satzstand::Fertig || s < 0) return false;
    SatzJgJRundenPartie kopie = partie;
    if (SchreibeSatz(Wertung(m_D), kopie, kopie.Spiele[g], kopie.Spiele[g].Saetze[s], heim, gast, stand))
        return false;
    return Verweigere(KvStringW(L"das Spiel ist ohne diesen Satz schon entschieden"));
}

void SatzGrpDok::SortiereTabellen() {
    Geaendert(aenderung::Tabelle);
}

bool SatzGrpDok::SetzePunkte(int sieg, int unentschieden) {
    // Both values are checked together before either is stored, so a refusal leaves the old pair
    // complete.
    if (Verweigere(eingaberegeln::Punkte(sieg, unentschieden))) return false;
    m_D.PunkteSieg = sieg;
    m_D.PunkteUnentschieden = unentschieden;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool SatzGrpDok::BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name) {
    // The ownership test guards the dereference: a null or foreign pointer gives -1, and
    // BenenneTeilnehmerUm is then not called.
    return m_D.IndexVon(tln) >= 0 && BenenneTeilnehmerUm(*tln, name);
}

bool SatzGrpDok::SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon) {
    return m_D.IndexVon(tln) >= 0 && SetzeLogoVon(tln, liste, icon);
}

bool SatzGrpDok::TauscheSeiten(SatzJgJRundenPartie* partie) {
    return TauscheSeitenVon(IstEigenePartie(partie) ? partie : nullptr);
}

bool SatzGrpDok::WaehlePlatzierungsfolge(int option) {
    // Only criterion 0 can be chosen, matching OrdneGruppe, which leaves the rows as they are for
    // other criteria.
    if (option != 0) return false;
    m_D.TabellenKriterium = option;
    Geaendert(aenderung::Tabelle);
    return true;
}

// The result says whether a match with both participants is scheduled for today, not whether a set
// was marked. gruppe receives the last group with an undecided game inside its time window and
// otherwise keeps its value. Marks are only set here, never taken back.
bool SatzGrpDok::MarkiereLaufendePartien(const tm& jetzt, int& gruppe) {
    bool heute = false;
    const long long minute = ((static_cast<long long>(jetzt.tm_hour) * 60) + jetzt.tm_min);
    for (int g = 0; m_D.Gruppen && g < m_D.AnzahlGruppen; ++g) {
        KvArray<SatzJgJRundenPartie>& partien = m_D.Gruppen[g].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i) {
            SatzJgJRundenPartie& p = partien[i];
            if (!p.AnstossBekannt || !p.Heim || !p.Gast || p.Anstoss.tm_year != jetzt.tm_year ||
                p.Anstoss.tm_mon != jetzt.tm_mon || p.Anstoss.tm_mday != jetzt.tm_mday)
                continue;
            heute = true;
            const long long anstoss = static_cast<long long>(p.Anstoss.tm_hour) * 60 + p.Anstoss.tm_min;
            // Both times are minutes since midnight, and the window includes both ends: a start at
            // 15:30 is 930 and runs up to 1230, which is 20:30. A start at 23:00 ends at midnight,
            // because the date test above no longer matches on the next day.
            if (minute < anstoss || minute > anstoss + 300) continue;
            for (long long s = 0; s < p.Spiele.GetAnzahlElemente(); ++s) {
                SatzJgjSpiele& spiel = p.Spiele[s];
                if (spiel.Fertig) continue;
                // All open sets of an undecided game are marked, not just the next one. Finished
                // sets are left out because Dateibruch refuses a set that is finished and running
                // at once.
                for (long long k = 0; k < spiel.Saetze.GetAnzahlElemente(); ++k)
                    if (!spiel.Saetze[k].SatzFertig) spiel.Saetze[k].SatzLaeuft = true;
                gruppe = g;
            }
        }
    }
    if (heute) Benachrichtige(aenderung::Plan);
    return heute;
}

// ---------------------------------------------------------------- Prüfung

// Die Eingabelinie: alles, was auch eine Datei nicht halten darf, und dazu, was keine Eingabe annimmt.
KvStringW SatzGrpDok::Eingabebruch(const Daten& d) {
    // Has to run first: it establishes that the arrays exist and that the counts fit them, which
    // the loops below rely on when they index the groups.
    KvStringW grund = Dateibruch(d);
    if (grund.getCount()) return grund;
    grund = eingaberegeln::Punkte(d.PunkteSieg, d.PunkteUnentschieden);
    if (grund.getCount()) return grund;
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const KvArray<SatzJgJRundenPartie>& partien = d.Gruppen[g].Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j)
            for (long long k = 0; k < partien[j].Spiele.GetAnzahlElemente(); ++k) {
                const KvArray<SatzPartien>& saetze = partien[j].Spiele[k].Saetze;
                for (long long s = 0; s < saetze.GetAnzahlElemente(); ++s) {
                    // Der Text nur beim Verstoß: je Satz angelegt kostete er mehr als die Prüfung.
                    if (!eingaberegeln::BrichtStand(saetze[s].PunkteHeim, saetze[s].PunkteGast)) continue;
                    KvStringW stelle;
                    stelle.Format(L"%s, Partie %d, Spiel %d, Satz %d: %s",
                                  GruppenTurnierDok::GruppenName(g).getData(), static_cast<int>(j) + 1,
                                  static_cast<int>(k) + 1, static_cast<int>(s) + 1,
                                  eingaberegeln::Stand(saetze[s].PunkteHeim, saetze[s].PunkteGast).getData());
                    return stelle;
                }
            }
    }
    return KvStringW(L"");
}

// Was Wege des Programms schreiben, eine Eingabe hier aber abwiese, und wie der Leser es nimmt:
//
// | Zustand                                 | Weg                                      | Leser              |
// |-----------------------------------------|------------------------------------------|--------------------|
// | Satzpunkte negativ oder über 999        | Satzdialog "+", Ergebnisimport (jede     | wie sie stehen: die|
// |                                         | Zahl), OpenLigaDB-Abgleich               | Tabelle zählt sie  |
// | fertiger Satz ohne Sieger               | Ergebnisimport, OpenLigaDB-Abgleich      | wie er steht: die  |
// |                                         | (Remis)                                  | Punkte zählen, kein|
// |                                         |                                          | Satz ist gewonnen  |
// | fertiger Satz in einem schon            | Ergebnisimport (prüft nur, ob die        | wie er steht: die  |
// | entschiedenen Spiel, der letzte Satz    | Partie komplett ist)                     | Punkte zählen, das |
// | vor den anderen                         |                                          | Spiel einmal       |
// | offener Satz mit Punkten in einem       | Ergebnisimport (Partie schon komplett:   | wie er steht: er   |
// | entschiedenen Spiel                     | Punkte gespeichert, nicht gebucht)       | zählt nicht        |
// | Punkte je Sieg oder Remis über 999      | Einstellungen (Ziffern ohne Grenze)      | wie sie stehen     |
KvStringW SatzGrpDok::Dateibruch(const Daten& d) {
    // Returns the first violation as text, or an empty text if the data can be read. Pointers and
    // counts are tested before all else, since the later steps use them as array bounds.
    const int n = d.TeilnehmerProGruppe;
    if (!d.Tln || !d.Reihen || !d.Gruppen || d.AnzahlGruppen < 1 || d.AnzahlGruppen > MaxGruppen ||
        n < MinProGruppe || n > MaxProGruppe || d.AnzahlTeilnehmer != d.AnzahlGruppen * n ||
        d.PartienProGruppe != (d.MitRueckrunde ? n * (n - 1) : n * (n - 1) / 2))
        return KvStringW(L"Gruppen, Teilnehmer und Partien passen nicht zueinander");
    if (eingaberegeln::BestOf(d.BestOf, 1, MaxBestOf).getCount() || d.AnzahlSpiele < 1 ||
        d.AnzahlSpiele > MaxSpiele || d.KOPhase > 2)
        return KvStringW(L"Best of, Spiele je Partie oder K.-o.-Phase hat einen Wert, den kein Dialog setzt");
    // Die Einstellungen nehmen nur Ziffern: keine negativen Punkte.
    if (d.PunkteSieg < 0 || d.PunkteUnentschieden < 0)
        return KvStringW(L"Punkte für Sieg oder Unentschieden sind negativ");
    // Tabellentyp und Platzierung, wie die Auswahl des Assistenten sie setzt.
    if (d.TabellenArt < 0 || d.TabellenArt > MaxTabellenArt || d.TabellenKriterium < 0 ||
        d.TabellenKriterium > MaxTabellenKriterium)
        return KvStringW(L"Tabellentyp oder Platzierung hat einen Wert, den kein Dialog setzt");
    // Jede Zeile einer Gruppe zeigt auf einen anderen Teilnehmer genau dieser Gruppe.
    for (int g = 0; g < d.AnzahlGruppen; ++g)
        if (!turnierdatei::JedeZeileEinTeilnehmer(&d.Reihen[g * n], &d.Tln[g * n], n))
            return KvStringW(L"eine Tabellenzeile nennt einen Teilnehmer einer anderen Gruppe oder doppelt");
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const SatzJgJRunden& gruppe = d.Gruppen[g];
        // The stored index must equal the position in the array, as LegeAn assigns it.
        if (gruppe.Index != g || gruppe.Partien.GetAnzahlElemente() != d.PartienProGruppe)
            return KvStringW(L"eine Gruppe hat nicht die Partien ihres Plans");
        for (long long j = 0; j < gruppe.Partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = gruppe.Partien[j];
            KvStringW grund = eingaberegeln::Seiten(p.Heim, p.Gast);
            // A side without a participant is passed over here. A participant who is not in this
            // Daten gives group -1 and therefore fails as well.
            if ((p.Heim && d.GruppeVon(p.Heim) != g) || (p.Gast && d.GruppeVon(p.Gast) != g))
                grund = L"ein Teilnehmer aus einer anderen Gruppe";
            if (!grund.getCount() && (p.BestOf != d.BestOf || p.Spiele.GetAnzahlElemente() != d.AnzahlSpiele))
                grund = L"Best of oder Spiele weichen vom Plan ab";
            for (long long k = 0; !grund.getCount() && k < p.Spiele.GetAnzahlElemente(); ++k) {
                const KvArray<SatzPartien>& saetze = p.Spiele[k].Saetze;
                if (saetze.GetAnzahlElemente() != d.BestOf) grund = L"ein Spiel hat nicht Best of Sätze";
                for (long long s = 0; !grund.getCount() && s < saetze.GetAnzahlElemente(); ++s) {
                    const SatzPartien& satz = saetze[s];
                    if (satz.SatzFertig && satz.SatzLaeuft) grund = L"ein Satz ist fertig und läuft zugleich";
                    // A match may still lack a side, but then none of its sets may be finished or
                    // running; AendereSatz likewise books nothing without both participants.
                    if (!grund.getCount() && (satz.SatzFertig || satz.SatzLaeuft) && (!p.Heim || !p.Gast))
                        grund = L"ein Satz ist fertig oder läuft ohne beide Teilnehmer";
                    // The message grows from the inside out: game and set are put before the
                    // reason here, group and match further down. The result ends like "Partie 3,
                    // Spiel 1, Satz 2: ein Satz ist fertig und läuft zugleich".
                    if (grund.getCount()) {
                        KvStringW satzgrund;
                        satzgrund.Format(L"Spiel %d, Satz %d: %s", static_cast<int>(k) + 1,
                                         static_cast<int>(s) + 1, grund.getData());
                        grund = satzgrund;
                    }
                }
            }
            if (!grund.getCount()) continue;
            KvStringW stelle;
            stelle.Format(L"%s, Partie %d, %s", GruppenTurnierDok::GruppenName(g).getData(),
                          static_cast<int>(j) + 1, grund.getData());
            return stelle;
        }
    }
    return KvStringW(L"");
}

bool SatzGrpDok::IstLesbar(const Daten& d) {
    return Dateibruch(d).getCount() == 0;
}

bool SatzGrpDok::IstStimmig(const Daten& d) {
    if (!IstLesbar(d)) return false;
    const SatzWertung w = Wertung(d);
    // The recount goes into separate participants, so the data under test stays unchanged. If
    // there is no memory for them, the answer is false, because the comparison cannot be made.
    std::unique_ptr<Teilnehmer[]> zaehler(new (std::nothrow) Teilnehmer[d.AnzahlTeilnehmer]);
    if (!zaehler) return false;
    int offen = d.AnzahlGruppen * d.PartienProGruppe;
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        const SatzJgJRunden& gruppe = d.Gruppen[g];
        for (long long j = 0; j < gruppe.Partien.GetAnzahlElemente(); ++j) {
            const SatzJgJRundenPartie& p = gruppe.Partien[j];
            const int h = d.IndexVon(p.Heim);
            const int a = d.IndexVon(p.Gast);
            // Gebucht wird nur zwischen zwei Teilnehmern.
            Teilnehmer ohne[2];
            // Counters are matched to participants by index. If a side is missing, both sides
            // count into the throwaway pair, so the match cannot alter a real participant's
            // counters.
            const bool beide = h >= 0 && a >= 0;
            const SatzWertung::Nachrechnung nach =
                w.RechneNach(p, beide ? zaehler[h] : ohne[0], beide ? zaehler[a] : ohne[1]);
            if (!nach.StaendeStimmen) return false;
            if (nach.Komplett) --offen;
        }
    }
    // Compares the stored number of open matches with the one derived from the same starting value
    // that ZaehleNeu uses.
    if (offen != d.OffenePartien) return false;
    // Orders through OrdneGruppe just as ZaehleNeu does, so a change to the ordering rule takes
    // effect in calculation and check alike.
    return rangfolge::GruppenStimmen(d, zaehler.get(), [&](int g, Tabellenreihe* r) { OrdneGruppe(d, g, r); });
}
