/*
 * Keeps one round in memory, applies entries to it and takes back whatever followed from a match
 * that changes. The whole state sits in m_D; a new round is built apart and swapped in when
 * complete. A result passes PruefeErgebnis, then TrageErgebnisEin withdraws an older one through
 * NimmZurueck before NimmNachErgebnisAuf recounts and places both teams. Withdrawing rests on the
 * group order: a team moves on only to groups with a higher index, so clearing from the next index
 * on reaches all that followed. Records are derived from finished matches, while group members and
 * the two lists are stored and changed step by step.
 */
#include "app/modes/knockout/xWeiterDoc.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include <new>
#include <utility>

const TurnierDateiTyp xWeiterDoc::DateiTyp = {L"XWeiter", L"*.kvt", L"kvt"};

using teilnehmername::GleicherName;

namespace {

// Eine Bilanzgruppe des Plans für 16 Teams; 32 Teams haben doppelt so viele Spiele je Gruppe.
struct GruppenPlan {
    int Siege;
    int Niederlagen;
    // Half the number of teams that reach this group, for 16 teams. Example with three wins: 1:1
    // receives four losers from 1:0 and four winners from 0:1, eight teams, so four matches.
    int Spiele;
};

// Nach der Zahl der gespielten Spiele geordnet: jede Gruppe, die ein Team erreichen kann, kommt später.
constexpr GruppenPlan ZweiSiege[] = {{0, 0, 8}, {1, 0, 4}, {0, 1, 4}, {1, 1, 4}};
// The matches add up to 33 here and to 20 in ZweiSiege. ErstelleNeu and IstPlan hold these sums
// and the group counts 9 and 4 as plain numbers, so a change to a table has to be made there too.
constexpr GruppenPlan DreiSiege[] = {{0, 0, 8}, {1, 0, 4}, {0, 1, 4}, {2, 0, 2}, {1, 1, 4},
                                     {0, 2, 2}, {2, 1, 3}, {1, 2, 3}, {2, 2, 3}};

// Builds the group names and is also the key FindeGruppe searches by, so both sides have to use
// this format.
KvStringW Bilanz(int siege, int niederlagen) {
    KvStringW name;
    name.Format(L"%d:%d", siege, niederlagen);
    return name;
}

// Leaves teams, kickoff and boxes alone; -1 for the goals means that no score is there.
void LoescheErgebnis(XWeiterPartie& p) {
    p.Fertig = false;
    p.ToreA = p.ToreB = -1;
    p.ReserviertA = p.ReserviertB = -1;
}

} // namespace

// ---------------------------------------------------------------- Lebenslauf

xWeiterDoc::xWeiterDoc(TurnierUmgebung* umgebung) : TurnierDokument(umgebung) {}

xWeiterDoc::~xWeiterDoc() {
    LoescheAlles();
}

void xWeiterDoc::LoescheAlles() {
    // The old arrays move into leer and are freed at the end of the function. m_D then has zero
    // counts and null pointers, which the accessors answer with null, false or -1.
    Daten leer;
    leer.Titel = m_D.Titel;
    std::swap(m_D, leer);
    SetSpeichernAls(false);
    SchliesseDatei();
}

// The counts must be set before the call, since they give the array sizes. With nothrow, a failed
// array allocation leaves a null pointer, which the check below turns into false.
bool xWeiterDoc::Daten::LegeAn() {
    const int n = AnzahlTeams;
    Partien.reset(new (std::nothrow) XWeiterPartie[AnzahlPartien]);
    Teams.reset(new (std::nothrow) XWeiterTeilnehmer[n]);
    Gruppen.reset(new (std::nothrow) XWeiterGruppe[AnzahlGruppen]);
    Rahmen.reset(new (std::nothrow) Gdiplus::RectF[AnzahlRahmen]);
    TeamBoxen.reset(new (std::nothrow) Gdiplus::RectF[n]);
    WeiterBoxen.reset(new (std::nothrow) Gdiplus::RectF[n / 2]);
    RausBoxen.reset(new (std::nothrow) Gdiplus::RectF[n / 2]);
    Weiter.reset(new (std::nothrow) int[n / 2]);
    Raus.reset(new (std::nothrow) int[n / 2]);
    if (!Partien || !Teams || !Gruppen || !Rahmen || !TeamBoxen || !WeiterBoxen || !RausBoxen || !Weiter || !Raus)
        return false;
    // A new int array has no defined values, unlike the matches, whose members start at -1;
    // without this loop the free slots could not be told from taken ones.
    for (int i = 0; i < n / 2; ++i)
        Weiter[i] = Raus[i] = -1;
    return true;
}

bool xWeiterDoc::IstPlan(int teams, int gruppen, int partien, int rahmen) {
    if (teams != 16 && teams != 32) return false;
    // Matches double with 32 teams, groups and frames do not: 32 teams with nine groups need 66
    // matches and 18 frames.
    const int faktor = teams / 16;
    if (gruppen == 4) return partien == 20 * faktor && rahmen == 8;
    if (gruppen == 9) return partien == 33 * faktor && rahmen == 18;
    return false;
}

// Hands out the matches without gaps, in plan order. With 32 teams and two wins, 0:0 gets 0 to 15,
// 1:0 gets 16 to 23, 0:1 gets 24 to 31 and 1:1 gets 32 to 39. GruppeVonPartie relies on these
// ranges not overlapping.
void xWeiterDoc::FuelleGruppen(Daten& d) {
    const GruppenPlan* plan = d.ZweiSiege ? ZweiSiege : DreiSiege;
    const int faktor = d.AnzahlTeams / 16;
    int erste = 0;
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        XWeiterGruppe& gr = d.Gruppen[g];
        const int spiele = plan[g].Spiele * faktor;
        gr.Name = Bilanz(plan[g].Siege, plan[g].Niederlagen);
        gr.Siege = plan[g].Siege;
        gr.Niederlagen = plan[g].Niederlagen;
        gr.AnzahlTeams = 2 * spiele;
        gr.ErstePartie = erste;
        gr.LetztePartie = erste + spiele - 1;
        erste += spiele;
    }
}

int xWeiterDoc::OnNeuesDokument() {
    if (!GetUmgebung()) return 0;
    return ErstelleNeu(GetUmgebung()->GetEinstellungen()) ? 1 : 0;
}

bool xWeiterDoc::ErstelleNeu(const ModusEinstellungen& e) {
    // Built apart from m_D, so that running out of memory leaves the current round untouched.
    Daten d;
    d.AnzahlTeams = e.FeldGroesse == 32 ? 32 : 16;
    d.ZweiSiege = e.ZweiSiege;
    d.AnzahlGruppen = d.ZweiSiege ? 4 : 9;
    d.AnzahlRahmen = 2 * d.AnzahlGruppen;
    d.AnzahlPartien = (d.ZweiSiege ? 20 : 33) * (d.AnzahlTeams / 16);
    d.TabellenTyp = e.TabellenTyp;
    d.Modus = e.Modus;
    d.Einheit = e.Einheit;
    d.Einheit2 = e.Einheit2;
    d.Titel = e.Titel;
    if (!d.LegeAn()) {
        Melde(L"Nicht genug Speicher frei für die Anwendung. Das Programm wird geschlossen", L"Speicherfehler",
              MB_OK | MB_ICONERROR);
        return false;
    }
    FuelleGruppen(d);
    // The default of 0 would be a valid icon index; -1 says that the team has no logo.
    for (int i = 0; i < d.AnzahlTeams; ++i)
        d.Teams[i].IndexIcon = -1;
    // Has to come before the swap, since it empties m_D and would otherwise wipe the new round.
    // The title it keeps is then replaced by the one from the settings.
    LoescheAlles();
    std::swap(m_D, d);
    Geaendert(aenderung::Plan | aenderung::Namen | aenderung::Tabelle);
    return true;
}

const wchar_t* xWeiterDoc::GetSchliessFrage() const {
    return L"Die Runden wurde noch nicht gespeichert obwohl Änderungen vorgenommen wurden. "
           L"Wollen Sie die Daten noch speichern ?";
}


// ---------------------------------------------------------------- Zugriff

XWeiterPartie* xWeiterDoc::GetPartie(int i) {
    return m_D.Partien && i >= 0 && i < m_D.AnzahlPartien ? &m_D.Partien[i] : nullptr;
}

XWeiterTeilnehmer* xWeiterDoc::GetTeilnehmer(int i) {
    return m_D.Teams && i >= 0 && i < m_D.AnzahlTeams ? &m_D.Teams[i] : nullptr;
}

XWeiterGruppe* xWeiterDoc::GetGruppe(int g) {
    return m_D.Gruppen && g >= 0 && g < m_D.AnzahlGruppen ? &m_D.Gruppen[g] : nullptr;
}

bool xWeiterDoc::GetTeilnehmerName(int i, KvStringW& name) const {
    if (!m_D.Teams || i < 0 || i >= m_D.AnzahlTeams) return false;
    name = m_D.Teams[i].Name;
    return true;
}

// Sets the cleaned name and nothing more. The check for duplicates, the entry in 0:0 and the
// change notice belong to BenenneTeilnehmer.
bool xWeiterDoc::SetTeilnehmerName(int i, KvStringW name) {
    XWeiterTeilnehmer* t = GetTeilnehmer(i);
    if (!t) return false;
    t->Name = eingaberegeln::Name(name);
    return true;
}

bool xWeiterDoc::SetzeLogo(int i, const KvStringW& liste, int icon) {
    return SetzeLogoVon(GetTeilnehmer(i), liste, icon);
}

// Does not sort out an empty name, so IstNameVergeben and SetzeFeld check for it themselves.
int xWeiterDoc::FindeTeilnehmer(const KvStringW& name) const {
    for (int i = 0; i < m_D.AnzahlTeams; ++i)
        if (GleicherName(m_D.Teams[i].Name, name)) return i;
    return -1;
}

bool xWeiterDoc::IstNameVergeben(const KvStringW& name) const {
    return name.getCount() > 0 && FindeTeilnehmer(name) >= 0;
}

XWeiterPartie* xWeiterDoc::FindePartie(const KvStringW& nameA, const KvStringW& nameB) {
    const int a = FindeTeilnehmer(nameA);
    const int b = FindeTeilnehmer(nameB);
    if (a < 0 || b < 0) return nullptr;
    for (int i = 0; i < m_D.AnzahlPartien; ++i)
        if (m_D.Partien[i].TeamA == a && m_D.Partien[i].TeamB == b) return &m_D.Partien[i];
    return nullptr;
}

XWeiterGruppe* xWeiterDoc::FindeGruppe(int siege, int niederlagen) {
    const KvStringW name = Bilanz(siege, niederlagen);
    for (int g = 0; g < m_D.AnzahlGruppen; ++g)
        if (GleicherName(m_D.Gruppen[g].Name, name)) return &m_D.Gruppen[g];
    return nullptr;
}

int xWeiterDoc::GruppeVonPartie(int m) const {
    for (int g = 0; g < m_D.AnzahlGruppen; ++g)
        if (m >= m_D.Gruppen[g].ErstePartie && m <= m_D.Gruppen[g].LetztePartie) return g;
    return -1;
}

// Keeps the order of the members. The result is emptied first, so an index out of range yields an
// empty list, not the previous contents.
void xWeiterDoc::FreieMitglieder(int g, KvArray<int>& teams) const {
    teams.DeleteAllElemente();
    if (g < 0 || g >= m_D.AnzahlGruppen) return;
    const XWeiterGruppe& gr = m_D.Gruppen[g];
    for (long long k = 0; k < gr.Mitglieder.GetAnzahlElemente(); ++k) {
        const int t = gr.Mitglieder[k];
        bool gesetzt = false;
        for (int m = gr.ErstePartie; m <= gr.LetztePartie; ++m)
            gesetzt = gesetzt || m_D.Partien[m].TeamA == t || m_D.Partien[m].TeamB == t;
        if (!gesetzt) teams.AddElement(t);
    }
}

// ---------------------------------------------------------------- Regeln

bool xWeiterDoc::BenenneTeilnehmer(int i, const KvStringW& roh) {
    const KvStringW name = eingaberegeln::Name(roh);
    XWeiterTeilnehmer* t = GetTeilnehmer(i);
    if (!t) return false;
    // Der eigene alte Name zählt nicht als vergeben.
    const KvStringW alt(t->Name);
    // Clearing the name for the moment keeps the search from finding the team itself; both
    // outcomes set it again below.
    t->Name = KvStringW();
    const bool doppelt = IstNameVergeben(name);
    if (doppelt)
        Melde(L"Es gibt schon einen Teilnehmer mit dem Namen, bitte anderen Namen eingeben", L"Name doppelt",
              MB_OK | MB_ICONINFORMATION);
    t->Name = doppelt ? alt : name;
    // Group 0 is 0:0 in both plans. A team that gets its first name joins at the end, a renamed
    // one keeps its place, and one whose name is emptied leaves.
    KvArray<int>& start = m_D.Gruppen[0].Mitglieder;
    const long long stelle = start.FindeElement(0, i);
    if (t->Name.getCount() == 0) start.DeleteElement(stelle);
    else if (stelle < 0) start.AddElement(i);
    Geaendert(aenderung::Namen);
    return !doppelt;
}

bool xWeiterDoc::SetzeFeld(int m, int seite, const KvStringW& name) {
    XWeiterPartie* p = GetPartie(m);
    const int t = FindeTeilnehmer(name);
    // A finished match must be reopened first, because other groups already build on its result.
    if (!p || p->Fertig || (seite != 1 && seite != 2) || t < 0 || name.getCount() == 0) return false;
    // Nur wer in der Gruppe des Spiels wartet und noch in keinem ihrer Felder steht.
    KvArray<int> frei;
    // A team already in the other field of this match is not free either, so no team can be set
    // against itself. A team displaced from the field becomes free again, as it then stands in no
    // field.
    FreieMitglieder(GruppeVonPartie(m), frei);
    if (frei.FindeElement(0, t) < 0) return false;
    (seite == 1 ? p->TeamA : p->TeamB) = t;
    Geaendert(aenderung::Plan);
    return true;
}

// Ein fertiger Stand, der schon so steht, geht nicht noch einmal durch die Regel: auch einer aus der Datei,
// den keine Eingabe nähme (siehe Dateibruch), lässt sich so bestätigen.
bool xWeiterDoc::PruefeErgebnis(int m, int toreA, int toreB) {
    XWeiterPartie* p = GetPartie(m);
    if (!p || p->TeamA < 0 || p->TeamB < 0) return false;
    // A standing score skips just the rule for entries; the checks for names and for a draw still
    // apply to it.
    const bool steht = p->Fertig && p->ToreA == toreA && p->ToreB == toreB;
    if (!steht && Verweigere(eingaberegeln::Stand(toreA, toreB))) return false;
    if (m_D.Teams[p->TeamA].Name.getCount() == 0 || m_D.Teams[p->TeamB].Name.getCount() == 0) return false;
    if (toreA != toreB) return true;
    Melde(L"Unentschieden bei dem Modus nicht möglich, es muss einen Gewinner geben", L"Kein Sieger",
          MB_OK | MB_ICONINFORMATION);
    return false;
}

bool xWeiterDoc::TrageErgebnisEin(int m, int toreA, int toreB) {
    if (!PruefeErgebnis(m, toreA, toreB)) return false;
    XWeiterPartie* p = GetPartie(m);
    // The same result again returns before anything is withdrawn; otherwise confirming a score
    // would clear all later matches of both teams.
    if (p->Fertig && p->ToreA == toreA && p->ToreB == toreB) return false;
    // Erst jetzt, mit dem neuen Ergebnis, fällt weg, was dem alten folgte.
    if (p->Fertig) NimmZurueck(m);
    // Goals and Fertig must be set before NimmNachErgebnisAuf, which counts finished matches only.
    // An old result must be withdrawn before that, or the withdrawal would remove the new
    // placement as well.
    p->ToreA = toreA;
    p->ToreB = toreB;
    p->Fertig = true;
    NimmNachErgebnisAuf(m);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Expects a finished match with two teams and different goals. Example with two wins: a team at
// 1:1 wins and stands at 2:1, so it takes a slot in Weiter; its opponent at 1:2 goes to Raus, and
// neither gets a group.
void xWeiterDoc::NimmNachErgebnisAuf(int m) {
    const XWeiterPartie& p = m_D.Partien[m];
    const int sieger = p.ToreA > p.ToreB ? p.TeamA : p.TeamB;
    const int verlierer = p.ToreA > p.ToreB ? p.TeamB : p.TeamA;
    // Die Bilanzen mit diesem Ergebnis.
    Zaehle(m_D);
    const int e = GetEntscheidung();
    const int plaetze = m_D.AnzahlTeams / 2;
    // Fills the first gap, which may lie ahead of teams placed earlier; a full list stays as it
    // is.
    auto trageEin = [plaetze](int* liste, int t) {
        for (int i = 0; i < plaetze; ++i)
            if (liste[i] < 0) {
                liste[i] = t;
                return;
            }
    };
    if (m_D.Teams[sieger].Siege == e) trageEin(m_D.Weiter.get(), sieger);
    if (m_D.Teams[verlierer].Niederlagen == e) trageEin(m_D.Raus.get(), verlierer);
    // Eine entschiedene Bilanz hat keine Gruppe.
    for (const int t : {sieger, verlierer}) {
        // With three wins 2:1 is still a group, with two wins the same record gives -1. The search
        // before adding keeps a team from being listed twice.
        const int g = GruppeNach(m_D, m_D.Teams[t].Siege, m_D.Teams[t].Niederlagen);
        if (g >= 0 && m_D.Gruppen[g].Mitglieder.FindeElement(0, t) < 0) m_D.Gruppen[g].Mitglieder.AddElement(t);
    }
}

// Goals and both fields stay; only Fertig falls, along with all that followed in later groups.
bool xWeiterDoc::OeffnePartie(int m) {
    XWeiterPartie* p = GetPartie(m);
    if (!p || !p->Fertig || p->TeamA < 0 || p->TeamB < 0) return false;
    NimmZurueck(m);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

void xWeiterDoc::NimmZurueck(int m) {
    XWeiterPartie& p = m_D.Partien[m];
    // Starting at g + 1 leaves the match's own group alone: both teams remain members there and
    // keep their fields.
    const int g = GruppeVonPartie(m);
    p.Fertig = false;
    EntferneTeilnehmerAb(g + 1, p.TeamA);
    EntferneTeilnehmerAb(g + 1, p.TeamB);
}

bool xWeiterDoc::LoescheFeld(int m, int seite) {
    XWeiterPartie* p = GetPartie(m);
    if (!p || p->Fertig || (seite != 1 && seite != 2)) return false;
    const int gewaehlt = seite == 1 ? p->TeamA : p->TeamB;
    const int andere = seite == 1 ? p->TeamB : p->TeamA;
    if (gewaehlt < 0) return false;
    const int g = GruppeVonPartie(m);
    // Both teams lose what followed, since the match no longer counts for either; the other one
    // keeps its field. If that field is empty, its -1 makes the second call return at once.
    EntferneTeilnehmerAb(g + 1, gewaehlt);
    EntferneTeilnehmerAb(g + 1, andere);
    (seite == 1 ? p->TeamA : p->TeamB) = -1;
    LoescheErgebnis(*p);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Empties one side and leaves the opponent in place. What the opponent reached afterwards is not
// touched here; EntferneTeilnehmerAb withdraws that itself.
void xWeiterDoc::RaeumeSpielAb(XWeiterPartie& p, int seite) {
    (seite == 1 ? p.TeamA : p.TeamB) = -1;
    LoescheErgebnis(p);
}

void xWeiterDoc::EntferneTeilnehmerAb(int g, int t) {
    // g may lie one past the last group: the group loop then does nothing, but the lists are still
    // cleared, which a withdrawn match of the last group needs.
    if (t < 0 || t >= m_D.AnzahlTeams || g < 0) return;
    for (int gi = g; gi < m_D.AnzahlGruppen; ++gi) {
        XWeiterGruppe& gr = m_D.Gruppen[gi];
        gr.Mitglieder.DeleteElement(gr.Mitglieder.FindeElement(0, t));
        for (int m = gr.ErstePartie; m <= gr.LetztePartie; ++m) {
            XWeiterPartie& p = m_D.Partien[m];
            // Der Gegner verliert alles, was er nach diesem Spiel erreichte, behält aber seinen Platz darin.
            if (p.TeamA == t) {
                // Each recursion starts at a higher group, so it ends. Example: A won in 0:0 and
                // then beat B in 1:0. If the 0:0 match is withdrawn, A leaves 1:0 and its field
                // there, while B keeps its place in 1:0 but disappears from the groups after it
                // and from both lists.
                EntferneTeilnehmerAb(gi + 1, p.TeamB);
                RaeumeSpielAb(p, 1);
            }
            if (p.TeamB == t) {
                EntferneTeilnehmerAb(gi + 1, p.TeamA);
                RaeumeSpielAb(p, 2);
            }
        }
    }
    // Der Platz in der Liste wird frei; wer später weiterkommt oder ausscheidet, nimmt ihn.
    for (int* liste : {m_D.Weiter.get(), m_D.Raus.get()})
        for (int i = 0; i < m_D.AnzahlTeams / 2; ++i)
            if (liste[i] == t) {
                liste[i] = -1;
                break;
            }
}

void xWeiterDoc::ZaehleNeu() {
    Zaehle(m_D);
}

// Compares numbers and takes its Daten as a parameter, so it also works on a round that is not
// m_D. A decided record such as 2:0 with two wins gives -1.
int xWeiterDoc::GruppeNach(const Daten& d, int siege, int niederlagen) {
    for (int g = 0; g < d.AnzahlGruppen; ++g)
        if (d.Gruppen[g].Siege == siege && d.Gruppen[g].Niederlagen == niederlagen) return g;
    return -1;
}

void xWeiterDoc::Zaehle(Daten& d) {
    if (!d.Teams || !d.Partien) return;
    const int n = d.AnzahlTeams;
    const int e = d.ZweiSiege ? 2 : 3;
    for (int t = 0; t < n; ++t) {
        XWeiterTeilnehmer& team = d.Teams[t];
        // Starting from zero lets the count be repeated at will without adding up.
        team.Siege = team.Niederlagen = 0;
    }
    for (int m = 0; m < d.AnzahlPartien; ++m) {
        const XWeiterPartie& p = d.Partien[m];
        // Open matches, draws and team indexes outside the list count for nobody; the range check
        // also protects the array access below.
        if (!p.Fertig || p.TeamA < 0 || p.TeamA >= n || p.TeamB < 0 || p.TeamB >= n || p.ToreA == p.ToreB)
            continue;
        ++d.Teams[p.ToreA > p.ToreB ? p.TeamA : p.TeamB].Siege;
        ++d.Teams[p.ToreA > p.ToreB ? p.TeamB : p.TeamA].Niederlagen;
    }
    for (int t = 0; t < n; ++t) {
        XWeiterTeilnehmer& team = d.Teams[t];
        team.Weiter = team.Siege >= e;
        team.Raus = team.Niederlagen >= e;
    }
}
