/*
 * Creates the league phase and keeps matches, table and open count in step. An operation fetches
 * its match through Partie, refuses bad input before writing, then reports through Geaendert.
 * ZaehleNeu rebuilds the counters from the finished matches and hands their number to Ordne, which
 * places the rows; no operation adjusts points itself. Matches and table rows point straight into
 * the team vector of the same Daten, so that vector must not be resized or copied away from them.
 * IstLesbar checks exactly these links and the counts.
 */
#include "app/modes/icehockey/ChlDok.h"

#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Kreisverfahren.h"
#include "app/shell/standings/EishockeyTabelle.h"

#include <utility>

const TurnierDateiTyp ChlDok::DateiTyp = {L"Champions Hockey League", L"*.chl", L"chl"};

// Both answers create the tournament; "no" merely leaves the sides of the matches empty. The
// result is 0 without an environment or when ErstelleNeu refuses.
int ChlDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return 0;
    const int antwort = Melde(L"Soll eine automatische Erstellung der Partien erfolgen ?\n\nmanuelle Bearbeitung möglich!",
                              L"Partien", MB_YESNO | MB_ICONQUESTION);
    return ErstelleNeu(u->GetEinstellungen(), antwort == IDYES) ? 1 : 0;
}

// May return false with d half filled, so d has to be an object the caller can throw away.
bool ChlDok::NeueDaten(const ModusEinstellungen& e, int n, Daten& d) const {
    if (n < MinTeams || n > MaxTeams) return false;
    d.Titel = e.Titel;
    d.Kuerzel = e.Einheit;
    d.TabellenTyp = e.TabellenTyp;
    d.Folge = e.TabellenOption;
    d.Punkte = {e.PunkteSieg, e.PunkteOvertimeSieg, e.PunkteOvertimeNiederlage, e.PunktePenaltySieg,
                e.PunktePenaltyNiederlage};
    d.PunkteRemis = e.PunkteUnentschieden;
    // Taken over from the current document rather than from the settings, because the caller
    // replaces all of m_D afterwards.
    d.KoArt = m_D.KoArt;
    // Integer division: with 5 teams there are 2 matches a day and 12 in total, so one team is
    // idle each day. With 32 teams it is 16 and 96.
    d.SpieleProTag = n / 2;
    d.Gesamt = d.Offen = AnzahlSpieltage * d.SpieleProTag;
    // The teams get their final size before any address is taken; growing the vector later would
    // leave the row pointers dangling.
    d.Teams.resize(static_cast<size_t>(n));
    d.Reihen.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        d.Reihen[i].Tln = &d.Teams[i];
    d.Spieltage.resize(AnzahlSpieltage);
    for (int t = 0; t < AnzahlSpieltage; ++t) {
        d.Spieltage[t].Nummer = t + 1;
        for (int m = 0; m < d.SpieleProTag; ++m)
            if (d.Spieltage[t].Partien.AddElement(DelPartie()) < 0) return false;
    }
    return true;
}

bool ChlDok::ErstelleNeu(const ModusEinstellungen& e, bool mitPlan) {
    // Alles in ein frisches Objekt: Spiele und Zeilen zeigen nur auf dessen Mannschaften.
    Daten d;
    const int n = e.AnzahlTeilnehmer;
    if (Verweigere(eishockeyregeln::TabellenTyp(e.TabellenTyp, true)) || !NeueDaten(e, n, d)) return false;
    const auto plan = kreisverfahren::Runden(n, AnzahlSpieltage);
    // The inner loop stops at the shorter of matches and planned pairs; a match without a pair
    // keeps both sides empty.
    for (int t = 0; mitPlan && t < AnzahlSpieltage; ++t)
        for (int m = 0; m < d.SpieleProTag && m < static_cast<int>(plan[t].size()); ++m) {
            d.Spieltage[t].Partien[m].Heim = &d.Teams[plan[t][m].first];
            d.Spieltage[t].Partien[m].Gast = &d.Teams[plan[t][m].second];
        }
    // Moving hands over the vector's storage, so the pointers to d.Teams stay valid inside m_D. A
    // copy would leave them pointing into the local d, which dies here.
    m_D = std::move(d);
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

const Teilnehmer* ChlDok::GetTeam(int i) const {
    return i >= 0 && i < GetAnzahlTeams() ? &m_D.Teams[i] : nullptr;
}

const Tabellenreihe* ChlDok::GetReihe(int i) const {
    return i >= 0 && i < static_cast<int>(m_D.Reihen.size()) ? &m_D.Reihen[i] : nullptr;
}

const DELSpieltage* ChlDok::GetSpieltag(int d) const {
    return d >= 0 && d < GetAnzahlSpieltage() ? &m_D.Spieltage[d] : nullptr;
}

// Returns null for an index out of range, which the operations below rely on as their only bounds
// check. The pointer leads into m_D and ends with its matchday list.
DelPartie* ChlDok::Partie(int d, int m) {
    if (d < 0 || d >= GetAnzahlSpieltage()) return nullptr;
    KvArray<DelPartie>& liste = m_D.Spieltage[d].Partien;
    return m >= 0 && m < liste.GetAnzahlElemente() ? &liste[m] : nullptr;
}

const DelPartie* ChlDok::GetPartie(int d, int m) const {
    return const_cast<ChlDok*>(this)->Partie(d, m);
}

bool ChlDok::SetzeErgebnis(int d, int m, int heim, int gast, bool overtime, bool penalty) {
    DelPartie* p = Partie(d, m);
    if (!p || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    // An old result needs no subtracting first, since the table is recounted from all finished
    // matches.
    if (!eishockeytabelle::TrageEin(*p, heim, gast, overtime, penalty)) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool ChlDok::OeffneErgebnis(int d, int m) {
    DelPartie* p = Partie(d, m);
    if (!p || !eishockeytabelle::NimmZurueck(*p)) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// With i = -1 the side is emptied. A finished match is refused; its result has to be taken back
// with OeffneErgebnis first.
bool ChlDok::SetzeTeilnehmer(int d, int m, int seite, int i) {
    DelPartie* p = Partie(d, m);
    if (!p || p->Fertig || (seite != 1 && seite != 2) || i < -1 || i >= GetAnzahlTeams()) return false;
    Teilnehmer* neu = i < 0 ? nullptr : &m_D.Teams[i];
    Teilnehmer*& ziel = seite == 1 ? p->Heim : p->Gast;
    // The same team again counts as no change and returns false, so a running score and its goals
    // survive.
    if (ziel == neu || Verweigere(eingaberegeln::Seiten(neu, seite == 1 ? p->Gast : p->Heim))) return false;
    ziel = neu;
    // Mit einer anderen Mannschaft gilt nichts mehr, was für die alte eingetragen war.
    p->ToreHeim = p->ToreGast = 0;
    p->Laeuft = p->Overtime = p->Penalty = false;
    p->Treffer.DeleteAllElemente();
    // Only the plan is reported: the match is open, so it adds nothing to the table.
    Geaendert(aenderung::Plan);
    return true;
}

bool ChlDok::SetzeLaufend(int d, int m, int heim, int gast) {
    DelPartie* p = Partie(d, m);
    if (!p || p->Fertig || !p->Heim || !p->Gast || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    p->ToreHeim = heim;
    p->ToreGast = gast;
    p->Laeuft = true;
    Geaendert(aenderung::Plan);
    return true;
}

bool ChlDok::SetzePunktwerte(const EishockeyPunktwerte& werte, int remis) {
    m_D.Punkte = werte;
    m_D.PunkteRemis = remis;
    Geaendert(aenderung::Tabelle);
    return true;
}

void ChlDok::SortiereTabelle() {
    Geaendert(aenderung::Tabelle);
}

void ChlDok::Ordne(int fertig) {
    Tabellenreihe* reihen = m_D.Reihen.data();
    const int n = static_cast<int>(m_D.Reihen.size());
    const rangfolge::Folge* folge = eishockeytabelle::FolgeLigaphase(m_D.TabellenTyp, m_D.Folge);
    // Needs both a ranking for this table type and at least one finished match; otherwise the team
    // order applies.
    if (folge && fertig > 0) {
        eishockeytabelle::OrdneMit(*folge, reihen, n, m_D.Teams.data(), GetAnzahlTeams(), Spiellisten(), true,
                                   GetWertung());
        return;
    }
    // Ungeordnet (noch kein Ergebnis, oder ein Tabellentyp ohne Tabelle) zeigt die Tabelle am Rand die
    // Mannschaften in ihrer Folge auf den Plätzen 1 bis n.
    static const rangfolge::Folge OhneSchluessel{L"", {}, {}};
    rangfolge::Grundlage g;
    g.feld = m_D.Teams.data();
    g.anzahl = GetAnzahlTeams();
    rangfolge::Ordne(reihen, n, OhneSchluessel, g);
    for (int i = 0; i < n; ++i)
        reihen[i].Platz = i + 1;
}

// IstLesbar comes first, so the rule only sees data whose counts and pointers hold. An empty text
// from the rule means no breach.
bool ChlDok::IstStimmig(const Daten& d, KvStringW (*regel)(const Daten&)) {
    return IstLesbar(d) && !regel(d).getCount() && d.Offen >= 0 && d.Offen <= d.Gesamt;
}

// Daten, gespeichert und geschrieben, wie gelesen, geändert nur von ihrer Operation: die Mannschaften (Namen,
// Logos, ihre Folge), die Spiele (Seiten, Stand, Marken, Drittel, Tore, Anstoß), die Farben der
// Tabellenzeilen mit der Legende, der gezeigte Reiter und die Rollbereiche der Ansichten. Abgeleitet, hier
// aus den Spielen: die Zähler der Mannschaften, die offenen Spiele und Folge und Plätze der Tabellenzeilen.
void ChlDok::ZaehleNeu() {
    // Ein Tabellentyp ohne Tabelle bucht nichts; offen ist ein fertiges Spiel trotzdem nicht mehr.
    const int fertig = eishockeytabelle::ZaehleNeu(m_D.Teams.data(), GetAnzahlTeams(), Spiellisten(),
                                                   GetWertung(), Zaehlt());
    // Derived afresh instead of counted down, so correcting a result cannot shift it: 96 matches
    // with 10 finished give 86.
    m_D.Offen = m_D.Gesamt - fertig;
    Ordne(fertig);
}

bool ChlDok::IstLesbar(const Daten& d) {
    const int n = static_cast<int>(d.Teams.size());
    // The lower limit is 2, not MinTeams: stored data may hold fewer teams than a new tournament
    // accepts.
    if (n < 2 || n > MaxTeams || d.Modus != Modus || d.Reihen.size() != d.Teams.size()) return false;
    const int tage = static_cast<int>(d.Spieltage.size());
    if (d.SpieleProTag != n / 2 || d.Gesamt != tage * d.SpieleProTag) return false;
    // AktTab may equal the number of matchdays, because the tab after the last one is "Runden".
    if (d.AktTab < 0 || d.AktTab > tage || d.KoArt > 2) return false;
    const Teilnehmer* feld = d.Teams.data();
    std::vector<bool> gesehen(static_cast<size_t>(n));
    for (const Tabellenreihe& r : d.Reihen) {
        if (!r.Tln) continue;
        // The range test must precede the subtraction, whose result indexes gesehen. A team in two
        // rows is rejected, while a row without a team is skipped.
        if (r.Tln < feld || r.Tln >= feld + n || gesehen[r.Tln - feld]) return false;
        gesehen[r.Tln - feld] = true;
    }
    for (const DELSpieltage& tag : d.Spieltage) {
        // A matchday may hold fewer matches than planned, but not more.
        if (tag.Partien.GetAnzahlElemente() > d.SpieleProTag) return false;
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = tag.Partien[m];
            // Ein Spiel gegen sich selbst schreiben Spielplan und Spieltagsimport: das prüft die Eingabe.
            for (const Teilnehmer* s : {p.Heim, p.Gast})
                if (s && (s < feld || s >= feld + n)) return false;
        }
    }
    return true;
}
