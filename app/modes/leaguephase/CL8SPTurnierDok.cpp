/*
 * Keeps the whole tournament in one data set, m_D, creates or empties it, and answers lookups and
 * orderings over it. A new tournament is built in a local set, checked, and only then moved into
 * m_D, so a failed attempt leaves the present one standing. The accessors check index and storage
 * and return null otherwise, and the searches build on them. The pointers they return lead into
 * the arrays of m_D and end when it is replaced. Sorting yields a sequence of game numbers; the
 * games themselves keep their places.
 */
#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "app/shell/views/TabellenFenster.h"

#include <utility>

const TurnierDateiTyp CL8SPTurnierDok::DateiTyp{L"Champions League", L"*.cl8", L"cl8"};

CL8SPTurnierDok::CL8SPTurnierDok(TurnierUmgebung* umgebung) : LiveDokument(umgebung), SpielTore(this) {}

// Die Fenster der vorläufigen Tabelle gehen mit dem Dokument: keines malt mit einem gelöschten.
CL8SPTurnierDok::~CL8SPTurnierDok() {
    for (auto& t : m_Tabellen)
        if (*t && ::IsWindow(*t)) t->DestroyWindow();
}

// ---------------------------------------------------------------------------------------------- Anlegen

int CL8SPTurnierDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return 0;
    // Answering "No" still creates the tournament, only without a plan; 0 is returned when the
    // environment is absent or ErstelleNeu fails.
    const bool mitPlan = Melde(FrageErstellen, L"Partien", MB_YESNO | MB_ICONQUESTION) == IDYES;
    return ErstelleNeu(u->GetEinstellungen(), mitPlan) ? 1 : 0;
}

bool CL8SPTurnierDok::ErstelleNeu(const ModusEinstellungen& e, bool mitPlan) {
    CL8Daten d;
    if (!d.LegeAn()) {
        MeldeKeinSpeicher();
        return false;
    }
    d.Titel = e.Titel;
    // A negative table type counts as 0, and so does a negative table option below.
    d.TabellenTyp = e.TabellenTyp < 0 ? 0 : e.TabellenTyp;
    d.PunkteSieg = e.PunkteSieg;
    d.PunkteUnentschieden = e.PunkteUnentschieden;
    d.Einheit = KvStringW(e.Einheit);
    d.Einheit2 = KvStringW(L"");
    d.Platzierung = e.TabellenOption < 0 ? 0 : e.TabellenOption;
    d.Halbzeit = e.Halbzeit;
    d.Spielzeit = e.Spielzeit;
    // The counters of open games start full: all league games, and two legs for each playoff duel.
    d.OffenePartien = AnzahlPartien;
    d.OffenePlayoff = 2 * AnzahlDuelle;
    for (int j = 0; j < AnzahlTeilnehmer; ++j) {
        // Each table row holds the address of its participant inside d.Tln. Moving d into m_D
        // hands over the array itself, so these addresses stay good; copying the participants to
        // new storage would require setting them again.
        d.Reihen[j].Tln = &d.Tln[j];
        d.Reihen[j].Platz = j + 1;
    }
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (Partie& p : d.Spieltage[t].Partien)
            p.GruppenIndex = p.ZweiterIndex = 0;
    if (mitPlan) d.ErstellePlan();
    // The days are numbered from 1 with or without a plan, while their index starts at 0.
    for (int t = 0; t < AnzahlSpieltage; ++t) d.Spieltage[t].Nummer = t + 1;
    // Der neue Plan ist eine Eingabe wie jede andere: was keine Eingabe anlegt, legt auch er nicht an.
    if (Verweigere(Eingabebruch(d))) return false;
    // Until here only d was changed, so each earlier return leaves m_D and the observers
    // untouched. The notice has to follow the move, because observers read the new data from m_D
    // when they redraw.
    m_D = std::move(d);
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

void CL8SPTurnierDok::LoescheDaten() {
    SchliesseDatei();
    // LegeAn is not called for this set, so it has no arrays and the accessors return null until
    // data are created again. Title, half-time and playing time are carried over; everything else
    // returns to its initial value.
    CL8Daten leer;
    leer.Titel = m_D.Titel;
    leer.Halbzeit = m_D.Halbzeit;
    leer.Spielzeit = m_D.Spielzeit;
    m_D = std::move(leer);
    SetOpenligaSyncAktiv(false);
}

// ---------------------------------------------------------------------------------------------- Zugriffe

Teilnehmer* CL8SPTurnierDok::GetTeilnehmer(int i) {
    return m_D.Tln && i >= 0 && i < AnzahlTeilnehmer ? &m_D.Tln[i] : nullptr;
}

const Teilnehmer* CL8SPTurnierDok::GetTeilnehmer(int i) const {
    return m_D.Tln && i >= 0 && i < AnzahlTeilnehmer ? &m_D.Tln[i] : nullptr;
}

CL8Spieltag* CL8SPTurnierDok::GetSpieltag(int tag) {
    return m_D.Spieltage && tag >= 0 && tag < AnzahlSpieltage ? &m_D.Spieltage[tag] : nullptr;
}

Partie* CL8SPTurnierDok::GetPartie(int tag, int nr) {
    CL8Spieltag* s = GetSpieltag(tag);
    // An invalid day already gives a null s, so this one test covers both indexes.
    return s && nr >= 0 && nr < PartienProTag ? &s->Partien[nr] : nullptr;
}

const Partie* CL8SPTurnierDok::GetPartie(int tag, int nr) const {
    // The cast only lets both versions share one check; the non-const version changes nothing in
    // the document.
    return const_cast<CL8SPTurnierDok*>(this)->GetPartie(tag, nr);
}

Partie* CL8SPTurnierDok::GetPlayoff(int duell, bool hinspiel) {
    if (!m_D.Playoff || duell < 0 || duell >= AnzahlDuelle) return nullptr;
    // All first legs lie before all second legs: for duel 3 the first leg is entry 3 and the
    // second is entry AnzahlDuelle + 3. SortierePlayoffNachAnstoss depends on this layout when it
    // sorts in groups of AnzahlDuelle.
    return &m_D.Playoff[hinspiel ? duell : AnzahlDuelle + duell];
}

CL8Folgeplatz* CL8SPTurnierDok::GetFolgeplatz(int i) {
    return m_D.Folgeplaetze && i >= 0 && i < AnzahlFolgeplaetze ? &m_D.Folgeplaetze[i] : nullptr;
}

bool CL8SPTurnierDok::FindeStelle(const Partie* partie, int& tag, int& nr) const {
    if (!partie || !m_D.Spieltage) return false;
    for (int t = 0; t < AnzahlSpieltage; ++t) {
        const Partie* erste = m_D.Spieltage[t].Partien;
        // The game is recognised by its address within the day's array, not by its teams, so a
        // copy of a game is not found. tag and nr are written only on success.
        if (partie >= erste && partie < erste + PartienProTag) {
            tag = t;
            nr = static_cast<int>(partie - erste);
            return true;
        }
    }
    return false;
}

bool CL8SPTurnierDok::IstSpieltagsSpiel(const Partie* partie) const {
    int tag = 0, nr = 0;
    return FindeStelle(partie, tag, nr);
}

bool CL8SPTurnierDok::IstEigenesSpiel(const Partie* partie) const {
    if (IstSpieltagsSpiel(partie)) return true;
    // One range covers both legs, since the playoff games lie in a single array of 2 *
    // AnzahlDuelle entries.
    return partie && m_D.Playoff && partie >= m_D.Playoff.get() && partie < m_D.Playoff.get() + 2 * AnzahlDuelle;
}

// ---------------------------------------------------------------------------------------------- Suchen

namespace {

bool HeisstGenau(const Teilnehmer* t, const KvStringW& name) {
    // A place without a team matches no name, not even an empty one, so callers may pass Heim and
    // Gast without testing them.
    return t && t->Name == name;
}

} // namespace

int CL8SPTurnierDok::FindeTeilnehmerIndex(const KvStringW& name) const {
    if (!m_D.Tln) return -1;
    return teilnehmername::Suche(m_D.Tln.get(), AnzahlTeilnehmer, name, true);
}

Teilnehmer* CL8SPTurnierDok::FindeTeilnehmer(const KvStringW& name) {
    // A name that is not found gives -1, which GetTeilnehmer turns into null.
    return GetTeilnehmer(FindeTeilnehmerIndex(name));
}

Partie* CL8SPTurnierDok::FindePartie(const KvStringW& erster, const KvStringW& zweiter) {
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (int k = 0; k < PartienProTag; ++k) {
            Partie* p = GetPartie(t, k);
            if (!p || !p->Heim || !p->Gast) continue;
            // Either side may be at home. If the two teams meet twice, the earlier day wins;
            // FindePartieHeimGast is the one to use when the venue matters.
            if ((HeisstGenau(p->Heim, erster) && HeisstGenau(p->Gast, zweiter)) ||
                (HeisstGenau(p->Heim, zweiter) && HeisstGenau(p->Gast, erster)))
                return p;
        }
    return nullptr;
}

Partie* CL8SPTurnierDok::FindePartieHeimGast(const KvStringW& heim, const KvStringW& gast) {
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (int k = 0; k < PartienProTag; ++k) {
            Partie* p = GetPartie(t, k);
            if (p && p->Heim && p->Gast && HeisstGenau(p->Heim, heim) && HeisstGenau(p->Gast, gast)) return p;
        }
    return nullptr;
}

Partie* CL8SPTurnierDok::FindeTagesPartie(int tag, const KvStringW& name) {
    if (!GetSpieltag(tag)) return nullptr;
    // The whole day is searched for a home team before guests are considered: a team that is guest
    // in game 0 and at home in game 5 yields game 5. GetPartie is not null here, because the day
    // was checked and k stays in range.
    for (int k = 0; k < PartienProTag; ++k)
        if (HeisstGenau(GetPartie(tag, k)->Heim, name)) return GetPartie(tag, k);
    for (int k = 0; k < PartienProTag; ++k)
        if (HeisstGenau(GetPartie(tag, k)->Gast, name)) return GetPartie(tag, k);
    return nullptr;
}

Partie* CL8SPTurnierDok::SuchePartieAb(int tag, const KvStringW& name, int& gefunden) {
    gefunden = 0;
    // The container passes the day after the last hit, so tag may equal AnzahlSpieltage; null then
    // means the search is finished. gefunden is 0 in that case as well, so only the pointer tells
    // a hit from a miss.
    if (!GetSpieltag(tag)) return nullptr;
    // The search runs to the last day and does not wrap round; starting over is left to the
    // caller.
    for (int t = tag; t < AnzahlSpieltage; ++t)
        for (int k = 0; k < PartienProTag; ++k) {
            Partie* p = GetPartie(t, k);
            if (HeisstGenau(p->Heim, name) || HeisstGenau(p->Gast, name)) {
                gefunden = t;
                return p;
            }
        }
    return nullptr;
}

namespace {

// Ein Monat zählt 31 Tage, ein Jahr 365: nur die Reihenfolge zählt, gleiche Schlüssel bleiben, wie sie sind.
long long AnstossSchluessel(const Partie& p) {
    const tm& a = p.Anstoss;
    // Within a month a later day outweighs any time of day: day 1 at 23:59 gives 86400 + 86340 =
    // 172740, day 2 at 00:00 gives 172800.
    return a.tm_min * 60LL + a.tm_hour * 3600LL + a.tm_mday * 86400LL + a.tm_mon * 2678400LL +
           a.tm_year * 31536000LL;
}

} // namespace

void CL8SPTurnierDok::SortiereSpieltagNachAnstoss(int tag, KvArray<int>& folge) const {
    // The sequence is emptied before the check, so an invalid day returns an empty one and not the
    // result of an earlier call.
    folge.DeleteAllElemente();
    if (tag >= 0 && tag < AnzahlSpieltage && m_D.Spieltage) SortiereNachAnstoss(tag, PartienProTag, folge);
}

// Die Hinspiele und die Rückspiele je für sich.
void CL8SPTurnierDok::SortierePlayoffNachAnstoss(KvArray<int>& folge) const {
    folge.DeleteAllElemente();
    if (m_D.Playoff) SortiereNachAnstoss(PlayoffSeite, AnzahlDuelle, folge);
}

// Die Spiele der Seite in Gruppen zu je gruppe, jede Gruppe für sich nach Anstoß; gleiche bleiben, wie sie
// sind.
void CL8SPTurnierDok::SortiereNachAnstoss(int seite, int gruppe, KvArray<int>& folge) const {
    auto* selbst = const_cast<CL8SPTurnierDok*>(this);
    const int n = SpieleAufSeite(seite);
    // The buffer has room for PartienProTag numbers, so SpieleAufSeite must not exceed that for
    // any page sorted here.
    int nr[PartienProTag];
    for (int i = 0; i < n; ++i)
        nr[i] = i;
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n && j / gruppe == i / gruppe; ++j)
            if (AnstossSchluessel(*selbst->GetSeitenSpiel(seite, nr[j])) <
                AnstossSchluessel(*selbst->GetSeitenSpiel(seite, nr[i])))
                std::swap(nr[i], nr[j]);
    for (int i = 0; i < n; ++i)
        folge.AddElement(nr[i]);
}

// ---------------------------------------------------------------------------------------------- Torschützen

void CL8SPTurnierDok::ErstelleTrefferListe(KvArray<TlnTore>& liste) const {
    // The list is rebuilt from nothing, as the counts are added up game by game and would
    // otherwise double on a second call.
    liste.DeleteAllElemente();
    for (int t = 0; t < AnzahlSpieltage; ++t)
        for (int k = 0; k < PartienProTag; ++k) {
            const Partie* p = GetPartie(t, k);
            if (p) TlnTore::ZaehleTore(liste, p->Treffer, p->Heim, p->Gast);
        }
    // The test for the playoff array stands in the loop condition, so without one the loop does
    // not run and the league goals alone are counted.
    for (int i = 0; m_D.Playoff && i < 2 * AnzahlDuelle; ++i) {
        const Partie& p = m_D.Playoff[i];
        TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
    }
    // Sorting waits until both parts are counted, because a player's total can still grow through
    // playoff goals.
    TlnTore::Sortiere(liste);
}
