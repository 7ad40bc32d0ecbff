/*
 * Builds the group tournament, answers lookups by index or name, applies edits and derives tables
 * from finished games. The state sits in m_D, where games and table rows hold raw pointers into
 * the Teams vector of their own group; that vector must therefore keep its size once a plan
 * exists. Edits change only primary data such as a score, a name or a point value and then call
 * Geaendert, which leads to ZaehleNeu before the views hear of it. ZaehleNeu rebuilds the counters
 * and open games of each group and hands the total of finished games to Ordne. Counters, Offen and
 * places are thus results and are not patched by hand.
 */
#include "app/modes/icehockey/EishockeyGruppeDok.h"

#include "app/dialogs/Tabellenplatzart.h"
#include "app/dialogs/ZeitplanQuelle.h"
#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/standings/EishockeyTabelle.h"

#include <utility>

const TurnierDateiTyp EishockeyGruppeDok::DateiTyp = {L"Eishockey Gruppe", L"*.egr", L"egr"};

EishockeyGruppeDok::EishockeyGruppeDok(TurnierUmgebung* umgebung)
    : TurnierDokument(umgebung), EishockeySpiel(this) {}

EishockeyGruppeDok::~EishockeyGruppeDok() = default;

KvStringW EishockeyGruppeDok::GruppenName(int g) {
    return zeitplan::GruppenName(g);
}

// For t = 4 this gives (0,1), (2,0), (0,3), (2,1), (1,3), (2,3): six games, or twelve with return
// games, which follow as a block behind the first six.
std::vector<std::pair<int, int>> EishockeyGruppeDok::Paarungen(int t, bool rueckspiele) {
    std::vector<std::pair<int, int>> paare;
    for (int i = 0; i + 1 < t; ++i)
        for (int j = i + 1; j < t; ++j)
            paare.push_back(j % 2 ? std::pair{i, j} : std::pair{j, i});
    if (rueckspiele) {
        // The count is taken before the loop because push_back makes the vector grow; running up
        // to paare.size() would never end.
        const size_t hin = paare.size();
        for (size_t k = 0; k < hin; ++k)
            paare.push_back({paare[k].second, paare[k].first});
    }
    return paare;
}

int EishockeyGruppeDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

// Everything is built in the local d, so each early return leaves the current tournament
// untouched.
bool EishockeyGruppeDok::ErstelleNeu(const ModusEinstellungen& e) {
    // Rounding up means 10 participants in 3 groups give (10 + 3 - 1) / 3 = 4 per group: twelve
    // places, while AnzahlTeilnehmer stays 10. Without groups t becomes 0 and fails the range
    // check below.
    const int gruppen = e.AnzahlGruppen;
    // Der Assistent rechnet die Teilnehmer je Gruppe aufgerundet; ohne seine Zahl dieselbe Rechnung.
    const int t = e.TeilnehmerProGruppe > 0 ? e.TeilnehmerProGruppe
                  : gruppen > 0            ? (e.AnzahlTeilnehmer + gruppen - 1) / gruppen
                                           : 0;
    if (gruppen < 1 || gruppen > MaxGruppen || t < MinProGruppe || t > MaxProGruppe) return false;
    if (Verweigere(eishockeyregeln::TabellenTyp(e.TabellenTyp, true))) return false;
    Daten d;
    d.Titel = e.Titel;
    d.Kuerzel = e.Einheit;
    d.TabellenTyp = e.TabellenTyp;
    d.Folge = e.TabellenOption;
    d.AnzahlTeilnehmer = e.AnzahlTeilnehmer;
    d.Punkte = {e.PunkteSieg, e.PunkteOvertimeSieg, e.PunkteOvertimeNiederlage, e.PunktePenaltySieg,
                e.PunktePenaltyNiederlage};
    d.PunkteRemis = e.PunkteUnentschieden;
    d.Rueckspiele = e.RueckspielGruppeRunde;
    d.ProGruppe = t;
    // The knockout kind is carried over from the present document, since it is not taken from the
    // settings here; fields not set at all, such as AktTab, start with their defaults.
    d.KoArt = m_D.KoArt;
    const std::vector<std::pair<int, int>> paare = Paarungen(t, d.Rueckspiele);
    d.SpieleProGruppe = static_cast<int>(paare.size());
    // Die Gruppen entstehen auf einmal: ihre Teilnehmer wandern danach nicht mehr.
    d.Gruppen.resize(static_cast<size_t>(gruppen));
    for (int g = 0; g < gruppen; ++g) {
        EishockeyGrp& grp = d.Gruppen[g];
        grp.Name = GruppenName(g);
        // Teams gets its final size before any address is taken. A later resize could move the
        // participants and leave the pointers in Reihen and Partien dangling.
        grp.Teams.resize(static_cast<size_t>(t));
        grp.Reihen.resize(static_cast<size_t>(t));
        for (int s = 0; s < t; ++s)
            grp.Reihen[s].Tln = &grp.Teams[s];
        for (const auto& [heim, gast] : paare) {
            DelPartie p;
            p.Heim = &grp.Teams[heim];
            p.Gast = &grp.Teams[gast];
            // A negative index means the game could not be added; the half-built d is then
            // dropped.
            if (grp.Partien.AddElement(p) < 0) return false;
        }
        grp.Offen = d.SpieleProGruppe;
    }
    // This has to be a move: the vectors hand over their buffers, so the pointers into Teams stay
    // valid. A copy would leave them pointing into the groups of d.
    m_D = std::move(d);
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

const EishockeyGrp* EishockeyGruppeDok::GetGruppe(int g) const {
    return g >= 0 && g < GetAnzahlGruppen() ? &m_D.Gruppen[g] : nullptr;
}

// Both indices are checked here, so callers may pass any value and only have to test for null.
DelPartie* EishockeyGruppeDok::Partie(int g, int m) {
    if (g < 0 || g >= GetAnzahlGruppen()) return nullptr;
    KvArray<DelPartie>& liste = m_D.Gruppen[g].Partien;
    return m >= 0 && m < liste.GetAnzahlElemente() ? &liste[m] : nullptr;
}

// The cast merely reuses the bounds checks of Partie, which changes nothing itself; the result is
// const again.
const DelPartie* EishockeyGruppeDok::GetPartie(int g, int m) const {
    return const_cast<EishockeyGruppeDok*>(this)->Partie(g, m);
}

const Teilnehmer* EishockeyGruppeDok::GetTeilnehmer(int g, int s) const {
    const EishockeyGrp* grp = GetGruppe(g);
    return grp && s >= 0 && s < static_cast<int>(grp->Teams.size()) ? &grp->Teams[s] : nullptr;
}

const Tabellenreihe* EishockeyGruppeDok::GetReihe(int g, int r) const {
    const EishockeyGrp* grp = GetGruppe(g);
    return grp && r >= 0 && r < static_cast<int>(grp->Reihen.size()) ? &grp->Reihen[r] : nullptr;
}

int EishockeyGruppeDok::GetOffenePartien() const {
    int offen = 0;
    for (const EishockeyGrp& g : m_D.Gruppen)
        offen += g.Offen;
    return offen;
}

int EishockeyGruppeDok::GetOffeneErsteGruppe() const {
    const EishockeyGrp* erste = GetGruppe(0);
    return erste ? erste->Offen : 0;
}

// Walks the table rows and not Teams; a row may have no participant, which IstLesbar permits,
// hence the test of Tln.
bool EishockeyGruppeDok::GibtTeilnehmer(const KvStringW& name) const {
    const KvStringW gesucht = teilnehmername::Beschnitten(name);
    for (const EishockeyGrp& g : m_D.Gruppen)
        for (const Tabellenreihe& r : g.Reihen)
            if (r.Tln && teilnehmername::GleicherName(teilnehmername::Beschnitten(r.Tln->Name), gesucht)) return true;
    return false;
}

// Home and away must match in this order, and the names are compared without trimming them here,
// unlike in FindePartie.
const DelPartie* EishockeyGruppeDok::FindePartieHeimGast(const KvStringW& heim, const KvStringW& gast,
                                                        int& gruppe) const {
    for (int g = 0; g < GetAnzahlGruppen(); ++g) {
        const KvArray<DelPartie>& liste = m_D.Gruppen[g].Partien;
        for (long long m = 0; m < liste.GetAnzahlElemente(); ++m) {
            const DelPartie& p = liste[m];
            if (p.Heim && p.Gast && teilnehmername::GleicherName(p.Heim->Name, heim) &&
                teilnehmername::GleicherName(p.Gast->Name, gast)) {
                gruppe = g;
                return &p;
            }
        }
    }
    gruppe = -1;
    return nullptr;
}

// Passing the last index + 1 as k continues a search. With two participants and a return game, k =
// 0 finds game 0 and k = 1 finds game 1, because either order of the names matches.
const DelPartie* EishockeyGruppeDok::FindePartie(int g, int k, const KvStringW& heim, const KvStringW& gast,
                                                 int& index) const {
    using teilnehmername::Traegt;
    index = -1;
    const EishockeyGrp* grp = GetGruppe(g);
    if (!grp || k < 0) return nullptr;
    for (long long m = k; m < grp->Partien.GetAnzahlElemente(); ++m) {
        const DelPartie& p = grp->Partien[m];
        if ((Traegt(p.Heim, heim) && Traegt(p.Gast, gast)) ||
            (Traegt(p.Heim, gast) && Traegt(p.Gast, heim))) {
            index = static_cast<int>(m);
            return &p;
        }
    }
    return nullptr;
}

bool EishockeyGruppeDok::SortiereNachAnstoss(int g, std::vector<int>& folge) const {
    const EishockeyGrp* grp = GetGruppe(g);
    if (!grp) return false;
    folge = DelPartie::NachAnstoss(grp->Partien);
    return true;
}

void EishockeyGruppeDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    // The list is emptied first because ZaehleTore adds to it game by game; sorting waits until
    // all groups are in.
    liste.DeleteAllElemente();
    for (const EishockeyGrp& grp : m_D.Gruppen)
        for (long long m = 0; m < grp.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = grp.Partien[m];
            TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
        }
    TlnTore::Sortiere(liste);
}

// On false the two away counts are 0 and ka and kb are left as they came in; comparing a
// participant with itself also counts as false.
bool EishockeyGruppeDok::DirekterVergleich(int g, int a, int b, Teilnehmer& ka, Teilnehmer& kb,
                                           int& auswaertsA, int& auswaertsB) const {
    const Teilnehmer* ta = GetTeilnehmer(g, a);
    const Teilnehmer* tb = GetTeilnehmer(g, b);
    auswaertsA = auswaertsB = 0;
    if (!ta || !tb || ta == tb) return false;
    // Indexing with g is valid here because GetTeilnehmer has already returned non-null for it.
    const KvArray<DelPartie>* listen[] = {&m_D.Gruppen[g].Partien};
    int auswaerts[2] = {};
    eishockeytabelle::DirekterVergleich(listen, false, ta, tb, {m_D.Punkte, m_D.PunkteRemis}, ka, kb,
                                        auswaerts);
    auswaertsA = auswaerts[0];
    auswaertsB = auswaerts[1];
    return true;
}

bool EishockeyGruppeDok::SetzeErgebnis(int g, int m, int heim, int gast, bool overtime, bool penalty) {
    DelPartie* p = Partie(g, m);
    // The score limits are checked before the game is touched, and Geaendert is reached only once
    // TrageEin has accepted the result, so a refusal triggers no recount.
    if (!p || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    if (!eishockeytabelle::TrageEin(*p, heim, gast, overtime, penalty)) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool EishockeyGruppeDok::OeffneErgebnis(int g, int m) {
    DelPartie* p = Partie(g, m);
    if (!p || !eishockeytabelle::NimmZurueck(*p)) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool EishockeyGruppeDok::TauscheSeiten(int g, int m) {
    // Die Zähler bleiben gleich; die Auswärtstore der Duelle ändern sich (ZaehleNeu ordnet neu).
    return TauscheSeitenVon(Partie(g, m), aenderung::Tabelle, [](DelPartie&, auto&& tausche) { tausche(); });
}

bool EishockeyGruppeDok::SetTeilnehmerName(int g, int s, const KvStringW& name) {
    const EishockeyGrp* grp = GetGruppe(g);
    if (!grp || s < 0 || s >= static_cast<int>(grp->Teams.size())) return false;
    // Rows and games point to this participant, so they show the new name without being changed
    // themselves.
    BenenneTeilnehmerUm(m_D.Gruppen[g].Teams[s], eingaberegeln::Name(name));
    return true;
}

bool EishockeyGruppeDok::SetzePunktwerte(const EishockeyPunktwerte& werte, int remis) {
    // Only the values are stored; the points of the participants follow from the recount, as they
    // are derived from the games.
    m_D.Punkte = werte;
    m_D.PunkteRemis = remis;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool EishockeyGruppeDok::WaehlePlatzierung(int folge) {
    if (folge < 0 || folge > 1) return false;
    m_D.Folge = folge;
    Geaendert(aenderung::Tabelle | aenderung::Legende);
    return true;
}

bool EishockeyGruppeDok::SetzeTabellenplaetze(const KvArray<TabPtzLegende>& liste) {
    // All colours are cleared before the list is applied, so a place that is no longer in the list
    // loses its colour.
    for (EishockeyGrp& g : m_D.Gruppen) {
        for (Tabellenreihe& r : g.Reihen)
            r.Farbe = -1;
        tabellenplatzart::UebernehmeListe(liste, g.Reihen.data(), static_cast<int>(g.Reihen.size()), m_D.Legende);
    }
    Geaendert(aenderung::Legende | aenderung::Tabelle);
    return true;
}

bool EishockeyGruppeDok::BearbeiteTabellenplaetze(HWND besitzer) {
    if (m_D.Gruppen.empty()) return false;
    // Platz p gilt in jeder Gruppe: die Liste aus den Zeilen der ersten.
    const std::vector<Tabellenreihe>& erste = m_D.Gruppen[0].Reihen;
    KvArray<TabPtzLegende> liste(20);
    // If FrageListe returns false, the && skips SetzeTabellenplaetze and neither colours nor
    // legend are written.
    return tabellenplatzart::FrageListe(besitzer, erste.data(), static_cast<int>(erste.size()), m_D.Legende,
                                        liste) &&
           SetzeTabellenplaetze(liste);
}

void EishockeyGruppeDok::SortiereGruppen() {
    // No sorting happens here: the recount behind Geaendert does it.
    Geaendert(aenderung::Tabelle);
}

// Because fertig covers the whole tournament, a group without any result is ranked too once
// another group has a finished game.
void EishockeyGruppeDok::Ordne(int fertig) {
    const rangfolge::Folge* folge = eishockeytabelle::FolgeGruppe(m_D.TabellenTyp, m_D.Folge);
    static const rangfolge::Folge OhneSchluessel{L"", {}, {}};
    for (EishockeyGrp& grp : m_D.Gruppen) {
        Tabellenreihe* reihen = grp.Reihen.data();
        const int n = static_cast<int>(grp.Reihen.size());
        if (folge && fertig > 0) {
            // The shared table functions take an array of game lists; a group passes just its own.
            const KvArray<DelPartie>* listen[] = {&grp.Partien};
            eishockeytabelle::OrdneMit(*folge, reihen, n, grp.Teams.data(),
                                       static_cast<int>(grp.Teams.size()), listen, false,
                                       {m_D.Punkte, m_D.PunkteRemis});
            continue;
        }
        // Ungeordnet (noch kein Ergebnis im Turnier, oder ein Tabellentyp ohne Tabelle): die Teilnehmer der
        // Gruppe in ihrer Folge, noch ohne Platz, wie ein neuer Plan sie hat.
        rangfolge::Grundlage g;
        g.feld = grp.Teams.data();
        g.anzahl = static_cast<int>(grp.Teams.size());
        rangfolge::Ordne(reihen, n, OhneSchluessel, g);
        // Must come after the ordering, so that 0 stands whatever place was written there.
        for (int i = 0; i < n; ++i)
            reihen[i].Platz = 0;
    }
}

bool EishockeyGruppeDok::IstStimmig(const Daten& d, KvStringW (*regel)(const Daten&)) {
    // IstLesbar goes first, so regel only sees data whose counts and references fit. A non-empty
    // text from regel names a breach.
    if (!IstLesbar(d) || regel(d).getCount()) return false;
    for (const EishockeyGrp& g : d.Gruppen)
        if (g.Offen < 0 || g.Offen > d.SpieleProGruppe) return false;
    return true;
}

// Daten, gespeichert und geschrieben, wie gelesen, geändert nur von ihrer Operation: je Gruppe ihre
// Teilnehmer (Namen, Logos, Folge) und ihre Spiele (Seiten, Stand, Marken, Drittel, Tore, Anstoß), die Farben
// der Tabellenzeilen mit der Legende, der zuletzt gezeigte Reiter und die Rollbereiche der Ansichten.
// Abgeleitet, hier aus den Spielen: die Zähler der Teilnehmer, die offenen Spiele jeder Gruppe und Folge und
// Plätze ihrer Tabellenzeilen. Geordnet wird, sobald ein Spiel des Turniers fertig ist; davor stehen alle
// Gruppen wie im neuen Plan.
void EishockeyGruppeDok::ZaehleNeu() {
    // Jede Gruppe für sich: ihre Spiele zeigen nur auf ihre eigenen Teilnehmer.
    int fertig = 0;
    for (EishockeyGrp& grp : m_D.Gruppen) {
        const KvArray<DelPartie>* listen[] = {&grp.Partien};
        const int gruppe = eishockeytabelle::ZaehleNeu(grp.Teams.data(), static_cast<int>(grp.Teams.size()),
                                                       listen, {m_D.Punkte, m_D.PunkteRemis}, Zaehlt());
        // With six games per group and two finished, four stay open. This relies on each group
        // holding exactly SpieleProGruppe games, which IstLesbar demands.
        grp.Offen = m_D.SpieleProGruppe - gruppe;
        fertig += gruppe;
    }
    // Ordering needs the total of all groups. Inside the loop, early groups would be treated as
    // not started while fertig was still 0.
    Ordne(fertig);
}

// Checks structure only, not scores; both the writer and the reader ask it before they accept the
// data.
bool EishockeyGruppeDok::IstLesbar(const Daten& d) {
    const int gruppen = static_cast<int>(d.Gruppen.size());
    const int t = d.ProGruppe;
    if (gruppen < 1 || gruppen > MaxGruppen || t < MinProGruppe || t > MaxProGruppe || d.Modus != Modus)
        return false;
    // The number of games is recomputed from the pairings, so it cannot disagree with t and
    // Rueckspiele. KoArt is unsigned and needs only the upper bound.
    if (d.SpieleProGruppe != static_cast<int>(Paarungen(t, d.Rueckspiele).size()) || d.KoArt > 2) return false;
    // A value equal to the number of groups is valid: with three groups, 0 to 2 are the groups and
    // 3 is the knockout tab behind them.
    if (d.AktTab < 0 || d.AktTab > gruppen) return false;
    for (const EishockeyGrp& g : d.Gruppen) {
        if (static_cast<int>(g.Teams.size()) != t || static_cast<int>(g.Reihen.size()) != t ||
            g.Partien.GetAnzahlElemente() != d.SpieleProGruppe)
            return false;
        const Teilnehmer* feld = g.Teams.data();
        std::vector<bool> gesehen(static_cast<size_t>(t));
        for (const Tabellenreihe& r : g.Reihen) {
            if (!r.Tln) continue;
            // The range test must precede the lookup in gesehen, whose index is the distance from
            // feld. A participant may appear in one row at most.
            if (r.Tln < feld || r.Tln >= feld + t || gesehen[r.Tln - feld]) return false;
            gesehen[r.Tln - feld] = true;
        }
        for (long long m = 0; m < g.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = g.Partien[m];
            // An empty side is allowed; a set one must lie within this group's own participants.
            for (const Teilnehmer* s : {p.Heim, p.Gast})
                if (s && (s < feld || s >= feld + t)) return false;
            // Testing Heim first keeps a game with two empty sides from counting as a team playing
            // itself.
            if (p.Heim && p.Heim == p.Gast) return false;
        }
    }
    return true;
}
