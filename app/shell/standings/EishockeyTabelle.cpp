/*
 * Books ice hockey results into the participants' counters, turns games into duels for the ranking
 * and derives partial tables from a full one. Every table takes the same path: finished games are
 * booked, the duels are collected, a value row per participant is computed, and rangfolge::Ordne
 * sorts the rows by the chosen sequence. Averages and goal differences are read from the counters,
 * so booking has to come before ordering. Entering or withdrawing a result changes only the game
 * itself; the counters follow when they are counted again. Partial tables work on copies and leave
 * the original participants untouched.
 */
#include "app/shell/standings/EishockeyTabelle.h"

#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/standings/Rangfolge.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <utility>
#include <vector>

namespace eishockeytabelle {

namespace {

// Die Punkte für Sieger und Verlierer eines entschiedenen Spiels und die Zähler, die es erhöht.
struct Ausgang {
    int sieger, verlierer;
    int siegZaehler, niederlageZaehler;
};

// Overtime is tested first and so prevails if both marks are set. Without a mark it is a win in
// regular time, and the loser gets no points.
Ausgang AusgangVon(const DelPartie& p, const EishockeyPunktwerte& w) {
    if (p.Overtime) return {w.OvertimeSieg, w.OvertimeNiederlage, EzSiegeOvertime, EzNiederlagenOvertime};
    if (p.Penalty) return {w.PenaltySieg, w.PenaltyNiederlage, EzSiegePenalty, EzNiederlagenPenalty};
    return {w.Sieg, 0, EzSiegeRegulaer, EzNiederlagenRegulaer};
}

// The choice matters only for typ 1. Null means that no sequence exists for the type, and callers
// then leave the rows as they are.
const rangfolge::Folge* FolgeZu(int typ, int wahl) {
    if (typ == 0) return &platzierungsfolgen::Eishockey;
    if (typ == 1)
        return wahl == 1 ? &platzierungsfolgen::EishockeySchnittLiga : &platzierungsfolgen::EishockeySchnitt;
    return nullptr;
}

// Tore summieren mit Überlauf wie im 32-Bit-Original: ein Stand kann jede Zahl sein (Import, Abgleich).
void Addiere(int& zaehler, int tore) {
    zaehler = static_cast<int>(static_cast<unsigned>(zaehler) + static_cast<unsigned>(tore));
}

// Turns a participant pointer into its position in feld. Null and pointers outside the field give
// -1, so games of foreign participants can be filtered out.
int Index(const Teilnehmer* t, const Teilnehmer* feld, int anzahl) {
    if (!t || !feld || t < feld || t >= feld + anzahl) return -1;
    return static_cast<int>(t - feld);
}

} // namespace

// A 3:2 after overtime with the default values gives the winner 2 points and one overtime win, the
// loser 1 point and one overtime defeat. A game lacking either side is not booked at all.
void Buche(const DelPartie& p, const Wertung& w) {
    if (!p.Heim || !p.Gast) return;
    int* heim = p.Heim->Zaehler;
    int* gast = p.Gast->Zaehler;
    ++heim[EzSpiele];
    ++gast[EzSpiele];
    Addiere(heim[EzToreFuer], p.ToreHeim);
    Addiere(heim[EzToreGegen], p.ToreGast);
    Addiere(gast[EzToreFuer], p.ToreGast);
    Addiere(gast[EzToreGegen], p.ToreHeim);
    // A draw raises no win or defeat counter. BerechnePunkte depends on this when it works out the
    // number of draws.
    if (p.ToreHeim == p.ToreGast) {
        heim[EzPunkte] += w.Remis;
        gast[EzPunkte] += w.Remis;
        return;
    }
    int* sieger = p.ToreHeim > p.ToreGast ? heim : gast;
    int* verlierer = p.ToreHeim > p.ToreGast ? gast : heim;
    const Ausgang a = AusgangVon(p, w.Punkte);
    sieger[EzPunkte] += a.sieger;
    verlierer[EzPunkte] += a.verlierer;
    ++sieger[a.siegZaehler];
    ++verlierer[a.niederlageZaehler];
}

int ZaehleNeu(Teilnehmer* feld, int anzahl, std::span<const KvArray<DelPartie>* const> listen,
              const Wertung& w, bool zaehlt) {
    // The counters are cleared even when zaehlt is false; the table then stays at zero while the
    // number of finished games is still returned.
    for (int i = 0; feld && i < anzahl; ++i)
        std::fill(std::begin(feld[i].Zaehler), std::end(feld[i].Zaehler), 0);
    int fertig = 0;
    for (const KvArray<DelPartie>* liste : listen)
        for (long long m = 0; liste && m < liste->GetAnzahlElemente(); ++m) {
            const DelPartie& p = (*liste)[m];
            if (!p.Fertig) continue;
            ++fertig;
            if (zaehlt) Buche(p, w);
        }
    return fertig;
}

void BerechnePunkte(Teilnehmer& t, const Wertung& w) {
    t.BerechneEishockeyPunkte(w.Punkte);
    int entschieden = 0;
    // Relies on the six win and defeat counters lying next to each other in EishockeyZaehler.
    // Games missing from their sum are draws: 10 games with 8 decided add twice the draw points.
    for (int z = EzSiegeRegulaer; z <= EzNiederlagenPenalty; ++z)
        entschieden += t.Zaehler[z];
    t.Zaehler[EzPunkte] += (t.Zaehler[EzSpiele] - entschieden) * w.Remis;
}

// Average in hundredths, so it can be compared as a whole number: 7 points from 3 games give 233.
// Without a game there is no average, and Fehlt stands in for it instead of a division by zero.
long long PunkteJeSpiel(const Teilnehmer& t) {
    if (t.Zaehler[EzSpiele] == 0) return rangfolge::Fehlt;
    return std::llround(static_cast<double>(t.Zaehler[EzPunkte]) / t.Zaehler[EzSpiele] * 100.0);
}

bool AlsDuell(const DelPartie& p, const Wertung& w, int heim, int gast, rangfolge::Spiel& s) {
    if (!p.Fertig) return false;
    s = rangfolge::Spiel{heim, gast, p.ToreHeim, p.ToreGast};
    if (p.ToreHeim == p.ToreGast) {
        // A level score enters the direct comparison only with the penalty mark. s is already
        // filled at this point, so callers may use it only after true.
        if (!p.Penalty) return false;
        s.punkteHeim = s.punkteGast = w.Remis;
        return true;
    }
    const Ausgang a = AusgangVon(p, w.Punkte);
    const bool heimSiegt = p.ToreHeim > p.ToreGast;
    s.punkteHeim = heimSiegt ? a.sieger : a.verlierer;
    s.punkteGast = heimSiegt ? a.verlierer : a.sieger;
    return true;
}

namespace {

// Ordnet die n Zeilen mit folge nach den gegebenen Duellen (Indizes in das Feld).
void OrdneMitDuellen(const rangfolge::Folge& folge, Tabellenreihe* reihen, int n, const Teilnehmer* feld,
                     int anzahl, std::span<const rangfolge::Spiel> duelle) {
    // Gezählt wird nur für Paare, die sich trafen: die Zahl der Teilnehmer gibt eine Datei vor.
    std::map<std::pair<int, int>, int> jePaar;
    // Highest number of duels any one pair played, at least 1. minmax orders the two indices, so
    // home and away games share a key: A against B and B against A make 2.
    int maxDuelle = 1;
    for (const rangfolge::Spiel& s : duelle) {
        if (s.heim < 0 || s.gast < 0 || s.heim >= anzahl || s.gast >= anzahl) continue;
        maxDuelle = std::max(maxDuelle, ++jePaar[std::minmax(s.heim, s.gast)]);
    }
    using platzierungsfolgen::EisSpalten;
    // One row of EisSpalten values per participant, in field order, so row i belongs to feld[i].
    std::vector<long long> werte(static_cast<size_t>(anzahl) * EisSpalten);
    for (int i = 0; i < anzahl; ++i) {
        const int* z = feld[i].Zaehler;
        long long* zeile = &werte[static_cast<size_t>(i) * EisSpalten];
        // Widened before subtracting, because the difference of two int counters may not fit into
        // an int.
        zeile[platzierungsfolgen::EisDifferenz] = static_cast<long long>(z[EzToreFuer]) - z[EzToreGegen];
        zeile[platzierungsfolgen::EisSchnitt] = PunkteJeSpiel(feld[i]);
        zeile[platzierungsfolgen::EisSiege] =
            static_cast<long long>(z[EzSiegeRegulaer]) + z[EzSiegeOvertime] + z[EzSiegePenalty];
    }
    rangfolge::Grundlage g;
    g.feld = feld;
    g.anzahl = anzahl;
    g.spiele = duelle;
    g.maxDuelle = maxDuelle;
    g.werte = werte;
    g.spalten = EisSpalten;
    rangfolge::Ordne(reihen, n, folge, g);
}

} // namespace

void OrdneDuelle(Tabellenreihe* reihen, int n, const Teilnehmer* feld, int anzahl,
                 std::span<const rangfolge::Spiel> duelle, int typ, int wahl) {
    // Type 1 has its own pair of sequences here, and every wahl other than 1 takes the first. All
    // other types go through FolgeZu.
    const rangfolge::Folge* folge = typ == 1 ? &platzierungsfolgen::IndividuellEishockeySchnitt[wahl == 1 ? 1 : 0]
                                             : FolgeZu(typ, wahl);
    if (!folge || !reihen || n <= 0 || !feld || anzahl <= 0) return;
    OrdneMitDuellen(*folge, reihen, n, feld, anzahl, duelle);
}

const rangfolge::Folge* FolgeLigaphase(int typ, int wahl) {
    if (wahl != 0) return nullptr;
    if (typ == 0) return &platzierungsfolgen::EishockeyLigaphase;
    if (typ == 1) return &platzierungsfolgen::EishockeyLigaphaseSchnitt;
    return nullptr;
}

// Unlike FolgeZu, type 0 accepts only wahl 0 here; any other combination gives null.
const rangfolge::Folge* FolgeGruppe(int typ, int wahl) {
    if (typ == 0 && wahl == 0) return &platzierungsfolgen::Eishockey;
    if (typ == 1 && wahl == 0) return &platzierungsfolgen::EishockeyGruppeSchnitt;
    if (typ == 1 && wahl == 1) return &platzierungsfolgen::EishockeySchnittGruppe;
    return nullptr;
}

void OrdneMit(const rangfolge::Folge& folge, Tabellenreihe* reihen, int n, const Teilnehmer* feld, int anzahl,
              std::span<const KvArray<DelPartie>* const> listen, bool einmalJeListe, const Wertung& w) {
    if (!reihen || n <= 0 || !feld || anzahl <= 0) return;
    std::vector<rangfolge::Spiel> duelle;
    for (const KvArray<DelPartie>* liste : listen) {
        if (!liste) continue;
        // Starts afresh for every list, so the limit of one game per pair applies within a list
        // and not across lists.
        std::set<std::pair<int, int>> heute;
        for (long long m = 0; m < liste->GetAnzahlElemente(); ++m) {
            const DelPartie& p = (*liste)[m];
            const int h = Index(p.Heim, feld, anzahl);
            const int g = Index(p.Gast, feld, anzahl);
            if (h < 0 || g < 0 || h == g) continue;
            // The pair is noted before AlsDuell decides whether the game counts. An unfinished
            // first meeting therefore uses up the pair's place in this list; DirekterVergleich
            // follows the same rule.
            if (einmalJeListe && !heute.insert(std::minmax(h, g)).second) continue;
            rangfolge::Spiel s;
            if (AlsDuell(p, w, h, g, s)) duelle.push_back(s);
        }
    }
    OrdneMitDuellen(folge, reihen, n, feld, anzahl, duelle);
}

bool TrageEin(DelPartie& p, int heim, int gast, bool overtime, bool penalty) {
    if (!p.Heim || !p.Gast) return false;
    p.ToreHeim = heim;
    p.ToreGast = gast;
    p.Fertig = true;
    p.Laeuft = false;
    // Ein Remis bucht die Remispunkte, gleich welche Marke es trägt; ein Remis nach Penaltyschießen zählt
    // dazu im direkten Vergleich.
    p.Overtime = overtime;
    p.Penalty = penalty && !overtime;
    // Comes last because it works with the final marks, after overtime has displaced penalty.
    DelPartie::SetzeEntscheidung(heim, gast, p.Overtime, p.Penalty, p.Drittel);
    return true;
}

// Goals and period values stay in the game; only the state and the decision marks are cleared. A
// game that is not finished is left alone and gives false.
bool NimmZurueck(DelPartie& p) {
    if (!p.Heim || !p.Gast || !p.Fertig) return false;
    p.Fertig = p.Laeuft = p.Overtime = p.Penalty = false;
    return true;
}

void TrageStandEin(DelPartie& p, const DelStand& stand) {
    NimmZurueck(p);
    // The periods are copied before TrageEin, which hands them on to SetzeEntscheidung.
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        p.Drittel[i] = stand.Drittel[i];
    if (stand.Fertig) {
        TrageEin(p, stand.Heim, stand.Gast, stand.Art == DelEntscheidung::Overtime,
                 stand.Art == DelEntscheidung::Penalty);
    } else {
        p.ToreHeim = stand.Heim;
        p.ToreGast = stand.Gast;
        p.Laeuft = stand.Laeuft;
    }
}

void Ordne(Tabellenreihe* reihen, int n, const Teilnehmer* feld, int anzahl,
           std::span<const DELSpieltage> tage, const Wertung& w, int typ, int wahl) {
    const rangfolge::Folge* folge = FolgeZu(typ, wahl);
    if (!folge) return;
    // One list per match day, so a pair counts at most once per day. Only pointers are gathered;
    // the days must stay in place until the ordering is done.
    std::vector<const KvArray<DelPartie>*> listen;
    listen.reserve(tage.size());
    for (const DELSpieltage& tag : tage)
        listen.push_back(&tag.Partien);
    OrdneMit(*folge, reihen, n, feld, anzahl, listen, true, w);
}

const rangfolge::Folge* FolgeLiga(int typ, int wahl) {
    return FolgeZu(typ, wahl);
}

void DirekterVergleich(std::span<const KvArray<DelPartie>* const> listen, bool einmalJeListe,
                       const Teilnehmer* a, const Teilnehmer* b, const Wertung& w, Teilnehmer& ka,
                       Teilnehmer& kb, int* auswaerts) {
    // Cleared before the checks below, so the caller gets zeros even when there is nothing to
    // compare.
    for (int& z : ka.Zaehler)
        z = 0;
    for (int& z : kb.Zaehler)
        z = 0;
    if (auswaerts) auswaerts[0] = auswaerts[1] = 0;
    if (!a || !b || a == b) return;
    for (const KvArray<DelPartie>* liste : listen) {
        if (!liste) continue;
        for (long long m = 0; m < liste->GetAnzahlElemente(); ++m) {
            const DelPartie& p = (*liste)[m];
            const bool aHeim = p.Heim == a && p.Gast == b;
            if (!aHeim && !(p.Heim == b && p.Gast == a)) continue;
            // The indices 0 and 1 only fill the duel; just its points are read here, and aHeim
            // decides who receives them.
            rangfolge::Spiel s;
            if (AlsDuell(p, w, 0, 1, s)) {
                Teilnehmer& heim = aHeim ? ka : kb;
                Teilnehmer& gast = aHeim ? kb : ka;
                heim.Zaehler[EzPunkte] += s.punkteHeim;
                gast.Zaehler[EzPunkte] += s.punkteGast;
                Addiere(heim.Zaehler[EzToreFuer], p.ToreHeim);
                Addiere(heim.Zaehler[EzToreGegen], p.ToreGast);
                Addiere(gast.Zaehler[EzToreFuer], p.ToreGast);
                Addiere(gast.Zaehler[EzToreGegen], p.ToreHeim);
                // Slot 0 holds the away goals of a, slot 1 those of b. If a hosts b and it ends
                // 2:1, slot 1 grows by 1.
                if (auswaerts) Addiere(auswaerts[aHeim ? 1 : 0], p.ToreGast);
            }
            // Ends the list after the first meeting even if that game did not count, matching
            // OrdneMit.
            if (einmalJeListe) break;
        }
    }
}

namespace {

int IndexIn(std::span<const Teilnehmer> teams, const Teilnehmer* t) {
    if (!t || teams.empty() || t < teams.data() || t >= teams.data() + teams.size()) return -1;
    return static_cast<int>(t - teams.data());
}

} // namespace

bool BaueTeiltabelle(Teil art, const Tabellenstand& stand, TabellenKopie& kopie) {
    const int n = static_cast<int>(stand.teams.size());
    // Rows and teams are walked with the same index below, so their numbers must match.
    if (n <= 0 || stand.reihen.size() != stand.teams.size()) return false;
    std::unique_ptr<Teilnehmer[]> tln(new (std::nothrow) Teilnehmer[n]);
    std::unique_ptr<Tabellenreihe[]> reihen(new (std::nothrow) Tabellenreihe[n]);
    if (!tln || !reihen) return false;
    // Die Kopien beginnen bei null: gezählt wird nur, was die Teiltabelle zählt, nie ein Stand des Originals.
    for (int i = 0; i < n; ++i) {
        tln[i].Name = stand.teams[i].Name;
        tln[i].ImageListName = stand.teams[i].ImageListName;
        tln[i].IndexIcon = stand.teams[i].IndexIcon;
        reihen[i] = stand.reihen[i];
        // The copied row still points at the original participant; it is redirected to the copy at
        // the same index, or to null if it pointed outside the teams.
        const int index = IndexIn(stand.teams, stand.reihen[i].Tln);
        reihen[i].Tln = index >= 0 ? &tln[index] : nullptr;
    }
    const bool vorlaeufig = art == Teil::Vorlaeufig;
    // Die Spiele auf die Kopien umgestellt, für die Zähler und den direkten Vergleich; vorläufig zählt jedes
    // laufende Spiel mit seinem Stand als Sieg in der regulären Spielzeit.
    std::vector<DELSpieltage> tage(stand.tage.size());
    // Takes the bookings of the side that a home or away table does not count.
    Teilnehmer niemand;
    int gezaehlt = 0;
    for (size_t d = 0; d < stand.tage.size(); ++d) {
        const KvArray<DelPartie>& liste = stand.tage[d].Partien;
        for (long long m = 0; m < liste.GetAnzahlElemente(); ++m) {
            const DelPartie& p = liste[m];
            const int h = IndexIn(stand.teams, p.Heim);
            const int g = IndexIn(stand.teams, p.Gast);
            if (h < 0 || g < 0) continue;
            DelPartie k;
            k.Heim = &tln[h];
            k.Gast = &tln[g];
            k.ToreHeim = p.ToreHeim;
            k.ToreGast = p.ToreGast;
            k.Fertig = p.Fertig || (vorlaeufig && p.Laeuft);
            // Marks are taken only from finished games, so a running game in the provisional table
            // has none. A 2:1 in progress counts as a regular win, a 1:1 as a draw.
            k.Overtime = p.Fertig && p.Overtime;
            k.Penalty = p.Fertig && p.Penalty;
            if (!k.Fertig) continue;
            // Added before one side is replaced by niemand, so the direct comparison still knows
            // both opponents.
            if (tage[d].Partien.AddElement(k) < 0) return false;
            if (!stand.zaehlt) continue;
            if (art == Teil::Heim) k.Gast = &niemand;
            if (art == Teil::Auswaerts) k.Heim = &niemand;
            Buche(k, stand.wertung);
            ++gezaehlt;
        }
    }
    // A home or away table without a booked game is not built, which is also the result when
    // stand.zaehlt is false. The provisional table is built regardless.
    if (!vorlaeufig && gezaehlt == 0) return false;
    // Without a sequence the rows keep the order of the original table.
    if (stand.folge) {
        std::vector<const KvArray<DelPartie>*> listen;
        for (const DELSpieltage& tag : tage)
            listen.push_back(&tag.Partien);
        OrdneMit(*stand.folge, reihen.get(), n, tln.get(), n, listen, true, stand.wertung);
    }
    // kopie is filled only here, so every earlier false leaves it unchanged. Moving the arrays
    // does not change their addresses, and the rows' pointers to the copied participants remain
    // valid.
    kopie.Tln = std::move(tln);
    kopie.Reihen = std::move(reihen);
    kopie.Anzahl = n;
    return true;
}

} // namespace eishockeytabelle
