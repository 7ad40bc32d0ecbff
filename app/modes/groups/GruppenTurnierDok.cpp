/*
 * Holds the data of a group tournament and answers questions about it: creating a plan, looking up
 * matches and participants, and marking running matches. Everything lies in three flat arrays in
 * m_D, for participants, table rows and matches, each stored group after group, so group and
 * position give the index by multiplication. Rows and matches point into the participant array.
 * ErstelleNeu builds a complete second set of data and swaps it in only when nothing can fail any
 * more, so a refused plan leaves the old tournament intact. That swap also ends the life of the
 * old arrays, and with them every pointer handed out earlier.
 */
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/dialogs/ZeitplanQuelle.h"
#include "app/shell/records/RundenHilfe.h"

#include <new>
#include <utility>
#include <vector>

const TurnierDateiTyp GruppenTurnierDok::DateiTyp = {L"Gruppe", L"*.grp", L"grp"};

// ---------------------------------------------------------------- Daten

bool GruppenTurnierDok::Daten::LegeAn(int g, int n, int m) {
    const int t = g * n;
    Tln.reset(new (std::nothrow) Teilnehmer[t]);
    Reihen.reset(new (std::nothrow) Tabellenreihe[t]);
    // Zero matches is a valid size and leaves Partien null, which is why the accessors test the
    // pointer as well as the index. Failed allocations come back as null and are reported as
    // false.
    Partien.reset(m > 0 ? new (std::nothrow) Partie[m] : nullptr);
    if (!Tln || !Reihen || (m > 0 && !Partien)) return false;
    for (int i = 0; i < t; ++i) {
        // Rows start in participant order, each pointing at its own participant. With n = 4, row 6
        // is the third row of group 1 and gets place 6 % 4 + 1 = 3.
        Reihen[i].Tln = &Tln[i];
        Reihen[i].Platz = i % n + 1;
    }
    return true;
}

// Yields the position over all groups. A null pointer or one outside this array gives -1, so the
// subtraction only happens within the same array.
int GruppenTurnierDok::Daten::IndexVon(const Teilnehmer* t) const {
    if (!t || !Tln || t < Tln.get() || t >= Tln.get() + AnzahlTeilnehmer) return -1;
    return static_cast<int>(t - Tln.get());
}

// ---------------------------------------------------------------- Lebenslauf

GruppenTurnierDok::GruppenTurnierDok(TurnierUmgebung* umgebung) : GruppenLiveDokument(umgebung), SpielTore(this) {}

GruppenTurnierDok::~GruppenTurnierDok() = default;

const wchar_t* GruppenTurnierDok::GetSchliessFrage() const {
    return L"Das Gruppenspiel wurde noch nicht gespeichert obwohl Änderungen vorgenommen wurden. Wollen Sie die "
           L"Daten noch speichern ?";
}

void GruppenTurnierDok::Uebernehme(Daten& neu) {
    // Die Felder wandern nicht: Zeiger in Zeilen und Spielen bleiben nach dem Tausch gültig.
    std::swap(m_D, neu);
}

KvStringW GruppenTurnierDok::GruppenName(int g) {
    return zeitplan::GruppenName(g);
}

// An explicit group size wins; otherwise the participants are spread over the groups. Zero groups
// give 0, which also avoids the division.
int GruppenTurnierDok::ProGruppe(const ModusEinstellungen& e) {
    if (e.TeilnehmerProGruppe > 0) return e.TeilnehmerProGruppe;
    if (e.AnzahlGruppen <= 0) return 0;
    // Rounds up so that everybody gets a place: 14 participants in 4 groups give (14 + 3) / 4 = 4
    // per group, so the plan has 16 places.
    return (e.AnzahlTeilnehmer + e.AnzahlGruppen - 1) / e.AnzahlGruppen;
}

bool GruppenTurnierDok::PlanGilt(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int g = e.AnzahlGruppen;
    // The limits are tested with the rounded size, because g * n can exceed the number of
    // participants entered. The product only counts when the group size itself is allowed;
    // otherwise the message about the group size would not be reached.
    const int n = ProGruppe(e);
    // Text und Titel nur für eine Ablehnung: ein gültiger Plan lässt beide, wie sie waren.
    if (g < 1 || g > MaxGruppen || e.AnzahlTeilnehmer < 1 || e.AnzahlTeilnehmer > MaxTeilnehmer ||
        (n >= MinProGruppe && n <= MaxProGruppe && g * n > MaxTeilnehmer)) {
        text = L"Nicht mehr als 256 Teilnehmer beim Gruppenmodus";
        titel = L"Zuviele Teilnehmer!";
        return false;
    }
    if (n < MinProGruppe || n > MaxProGruppe) {
        text.Format(L"Eine Gruppe hat %d bis %d Teilnehmer, angegeben sind %d.", MinProGruppe, MaxProGruppe, n);
        titel = L"Zuviele Teilnehmer!";
        return false;
    }
    // Was der Leser annimmt: Tabellentyp und Platzierung aus der Auswahl des Assistenten.
    if (e.TabellenTyp < 0 || e.TabellenTyp > MaxTabellenArt || e.TabellenOption < 0 ||
        e.TabellenOption > MaxTabellenKriterium) {
        text = L"Tabellentyp und Platzierung müssen aus der Auswahl stammen.";
        titel = L"Tabellentyp";
        return false;
    }
    return true;
}

int GruppenTurnierDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    // Without an environment there are no settings, and the result is 0, as for a refused plan.
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

bool GruppenTurnierDok::ErstelleNeu(const ModusEinstellungen& e) {
    KvStringW text;
    KvStringW titel;
    if (!PlanGilt(e, text, titel)) {
        Melde(text, titel, MB_OK);
        return false;
    }
    // Built beside m_D, so the returns below leave the current tournament untouched.
    Daten d;
    // Was ein neuer Plan vom alten behält.
    d.KOPhase = m_D.KOPhase;
    d.Legende = m_D.Legende;
    d.Titel = e.Titel;
    d.Modus = e.Modus;
    d.TabellenArt = e.TabellenTyp;
    d.TabellenKriterium = e.TabellenOption;
    d.PunkteSieg = e.PunkteSieg;
    d.PunkteUnentschieden = e.PunkteUnentschieden;
    d.Einheit1 = e.Einheit;
    d.Einheit2 = e.Einheit2;
    d.Halbzeit = e.Halbzeit;
    d.Spielzeit = e.Spielzeit;
    d.AnzahlGruppen = e.AnzahlGruppen;
    d.TeilnehmerProGruppe = ProGruppe(e);
    // Counts places, not the number entered: the rounded group size times the groups. All arrays
    // and index calculations depend on this value.
    d.AnzahlTeilnehmer = d.AnzahlGruppen * d.TeilnehmerProGruppe;
    // Must agree with the loops in ErzeugePaarungen, which write exactly this many matches per
    // group: 6 for four participants, 12 with a return round.
    d.PartienProGruppe = PartienFuer(d.TeilnehmerProGruppe, d.Modus);
    d.AnzahlPartien = d.AnzahlGruppen * d.PartienProGruppe;
    d.OffenePartien = d.AnzahlPartien;
    if (!d.LegeAn(d.AnzahlGruppen, d.TeilnehmerProGruppe, d.AnzahlPartien)) {
        Melde(L"Nicht genug Speicher um das Programm zu starten !", L"Speicher Fehler", MB_OK | MB_ICONERROR);
        return false;
    }
    // Needs the arrays from LegeAn and the counts set above, and must come before the swap.
    ErzeugePaarungen(d);
    Uebernehme(d);
    // Auch ein Plan ohne Ergebnis steht so nummeriert, wie jede spätere Rechnung ihn nummerierte.
    ZaehleNeu();
    SetSpeichernAls(false);
    SetAenderungsStatus(1);
    return true;
}

// Paare je Gruppe in der Folge 0-1, 0-2, …, 1-2, …; in der Hinrunde hat bei ungeradem Spielindex (über alle
// Gruppen gezählt) die vordere Zeile Heimrecht, sonst die hintere. Die Rückrunde tauscht das Heimrecht.
void GruppenTurnierDok::ErzeugePaarungen(Daten& d) {
    // Worked example for n = 4 with a return round: einfach is 6, group 0 fills matches 0 to 5 and
    // then 6 to 11, and group 1 starts at 12. k runs on over all groups and is never reset.
    const int n = d.TeilnehmerProGruppe;
    const int einfach = n * (n - 1) / 2;
    const int runden = d.Modus != 0 ? 2 : 1;
    int k = 0;
    for (int g = 0; g < d.AnzahlGruppen; ++g) {
        Teilnehmer* t = &d.Tln[g * n];
        for (int runde = 0; runde < runden; ++runde)
            for (int v = 0; v + 1 < n; ++v)
                for (int w = v + 1; w < n; ++w, ++k) {
                    Partie& p = d.Partien[k];
                    p.GruppenIndex = g;
                    p.ZweiterIndex = -1;
                    if (runde == 0) {
                        // Match 0 pairs rows 0 and 1 and is even, so row 1 is at home. Match 1
                        // pairs rows 0 and 2 and is odd, so row 0 is at home.
                        p.Heim = k % 2 ? &t[v] : &t[w];
                        p.Gast = k % 2 ? &t[w] : &t[v];
                    } else {
                        // The return match lies exactly one single round later in the same group:
                        // with einfach = 6, match 7 mirrors match 1. The first round must
                        // therefore be complete before the second begins.
                        const Partie& hin = d.Partien[k - einfach];
                        p.Heim = hin.Gast;
                        p.Gast = hin.Heim;
                    }
                }
    }
}

// ---------------------------------------------------------------- Zugriffe

void GruppenTurnierDok::LoescheMarken(Partie* partie) {
    // A match that is not in this document's array is ignored, so its participants are never
    // touched.
    if (IndexVon(partie) < 0) return;
    if (partie->Heim) partie->Heim->Flag = false;
    if (partie->Gast) partie->Gast->Flag = false;
}

bool GruppenTurnierDok::SetAktiveGruppe(int g) {
    // With four groups, index 4 means the phase, and only if there is one. AktiveGruppe keeps its
    // value, so the last group shown is still known while the phase is selected.
    if (g == m_D.AnzahlGruppen && m_D.KOPhase > 0) {
        m_D.KoReiter = true;
        return true;
    }
    if (g < 0 || g >= m_D.AnzahlGruppen) return false;
    m_D.AktiveGruppe = g;
    m_D.KoReiter = false;
    return true;
}

Partie* GruppenTurnierDok::GetPartie(int i) {
    // as_const picks the const overload; without it the method would call itself forever. Casting
    // the const away is allowed because this object is not const here.
    return const_cast<Partie*>(std::as_const(*this).GetPartie(i));
}

const Partie* GruppenTurnierDok::GetPartie(int i) const {
    if (!m_D.Partien || i < 0 || i >= m_D.AnzahlPartien) return nullptr;
    return &m_D.Partien[i];
}

Partie* GruppenTurnierDok::GetGruppenPartie(int g, int i) {
    // Both parts are checked separately, since an i that is too large would otherwise land in the
    // next group: with 6 matches per group, group 0 and i = 7 would be match 1 of group 1.
    if (g < 0 || g >= m_D.AnzahlGruppen || i < 0 || i >= m_D.PartienProGruppe) return nullptr;
    return GetPartie(g * m_D.PartienProGruppe + i);
}

// The index runs over all groups; participants of group g start at g * TeilnehmerProGruppe.
Teilnehmer* GruppenTurnierDok::GetTeilnehmer(int i) {
    if (!m_D.Tln || i < 0 || i >= m_D.AnzahlTeilnehmer) return nullptr;
    return &m_D.Tln[i];
}

Tabellenreihe* GruppenTurnierDok::GetTabelle(int g) {
    return const_cast<Tabellenreihe*>(std::as_const(*this).GetTabelle(g));
}

const Tabellenreihe* GruppenTurnierDok::GetTabelle(int g) const {
    if (!m_D.Reihen || g < 0 || g >= m_D.AnzahlGruppen) return nullptr;
    // Points at the first row of the group. The caller may read TeilnehmerProGruppe rows from
    // there; beyond them the next group begins.
    return &m_D.Reihen[g * m_D.TeilnehmerProGruppe];
}

const KvStringW* GruppenTurnierDok::GetTeilnehmerName(int g, int zeile) const {
    const Tabellenreihe* r = GetTabelle(g);
    if (!r || zeile < 0 || zeile >= m_D.TeilnehmerProGruppe || !r[zeile].Tln) return nullptr;
    // Points into the document's own data and must not be kept beyond a new plan. The line is a
    // table row, not the participant's index.
    return &r[zeile].Tln->Name;
}

int GruppenTurnierDok::FindeTeilnehmer(const wchar_t* name) const {
    return teilnehmername::Suche(m_D.Tln.get(), m_D.AnzahlTeilnehmer, name, false);
}

// Home and away must match in this order, so the return match is not mistaken for the first one.
// To find further matches, start again at index + 1.
Partie* GruppenTurnierDok::FindePartie(int start, const wchar_t* heim, const wchar_t* gast, int& index) {
    // Refused arguments leave index unchanged; only a search that ran without a hit sets it to -1.
    if (!m_D.Partien || start < 0 || start >= m_D.AnzahlPartien || !heim || !gast) return nullptr;
    const KvStringW h(heim);
    const KvStringW g(gast);
    for (int i = start; i < m_D.AnzahlPartien; ++i) {
        Partie& p = m_D.Partien[i];
        if (p.Heim && p.Gast && p.Heim->Name == h && p.Gast->Name == g) {
            index = i;
            return &p;
        }
    }
    index = -1;
    return nullptr;
}

bool GruppenTurnierDok::FindeGruppe(int partie, int& gruppe, int& zeileHeim, int& zeileGast) const {
    // All outputs are set to -1 before anything can fail.
    gruppe = zeileHeim = zeileGast = -1;
    const Partie* p = GetPartie(partie);
    if (!p || m_D.AnzahlGruppen <= 0) return false;
    const int n = m_D.TeilnehmerProGruppe;
    for (int g = 0; g < m_D.AnzahlGruppen; ++g) {
        int h = -1;
        int a = -1;
        for (int z = 0; z < n; ++z) {
            // Compares the participants' addresses, not their names, so equal names cannot be
            // confused. The rows found are the present positions in the table.
            const Teilnehmer* t = m_D.Reihen[g * n + z].Tln;
            if (t && t == p->Heim) h = z;
            if (t && t == p->Gast) a = z;
        }
        // Both sides must stand in the same group; a single hit does not count, and the search
        // goes on with the next group.
        if (h >= 0 && a >= 0) {
            gruppe = g;
            zeileHeim = h;
            zeileGast = a;
            return true;
        }
    }
    return false;
}

int GruppenTurnierDok::IndexVon(const Partie* partie) const {
    // The range check turns foreign and null pointers into -1, on which LoescheMarken and
    // GruppeVon rely.
    if (!partie || !m_D.Partien || partie < m_D.Partien.get() || partie >= m_D.Partien.get() + m_D.AnzahlPartien)
        return -1;
    return static_cast<int>(partie - m_D.Partien.get());
}

int GruppenTurnierDok::GruppeVon(const Partie* partie) const {
    const int i = IndexVon(partie);
    // Reverses the index calculation: with 6 matches per group, match 13 belongs to group 13 / 6 =
    // 2. The test for zero protects the division.
    return i < 0 || m_D.PartienProGruppe <= 0 ? -1 : i / m_D.PartienProGruppe;
}

// ---------------------------------------------------------------- Laufende Spiele und Trefferprüfung

bool GruppenTurnierDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt, int& index) {
    index = -1;
    bool heute = false;
    bool geaendert = false;
    const int nun = jetzt.wHour * 60 + jetzt.wMinute;
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        Partie& p = m_D.Partien[i];
        const tm& a = p.Anstoss;
        // Day, month and year are compared directly with the system time, so Anstoss has to hold
        // the month from 1 and the full year, not the offsets of the C library.
        if (p.Fertig || !p.AnstossBekannt || !p.Heim || !p.Gast || a.tm_mday != jetzt.wDay ||
            a.tm_mon != jetzt.wMonth || a.tm_year != jetzt.wYear)
            continue;
        // Set before the time of day is tested: the result also reports an unfinished match of
        // today that has not started yet.
        heute = true;
        const int anstoss = a.tm_hour * 60 + a.tm_min;
        // The window covers 300 minutes and includes both ends. A kick-off at 15:30 is minute 930,
        // so the match counts as running until minute 1230, which is 20:30.
        if (nun < anstoss || nun > anstoss + 300) continue;
        // Only a match newly marked counts as a change, so repeated calls do not notify the
        // observers each time. The mark is only set here, never cleared.
        geaendert = geaendert || !p.Laeuft;
        p.Laeuft = true;
        // With several running matches the one with the highest index remains.
        index = i;
    }
    if (geaendert) Geaendert(aenderung::Plan);
    return heute;
}

void GruppenTurnierDok::GetPartienNachAnstoss(int g, KvArray<int>& folge) const {
    // Emptied first, so an invalid group yields an empty list, not the previous one.
    folge.DeleteAllElemente();
    if (g < 0 || g >= m_D.AnzahlGruppen || !m_D.Partien || (g + 1) * m_D.PartienProGruppe > m_D.AnzahlPartien) return;
    // Die Rundenarten ordnen ihre Spiele genauso; sie brauchen nur Größe und Zugriff.
    struct Gruppe {
        // A view onto the group's section of the match array without copying; it is only valid
        // within this call.
        const Partie* erstes;
        size_t n;
        size_t size() const { return n; }
        const Partie& operator[](size_t i) const { return erstes[i]; }
    } gruppe{&m_D.Partien[g * m_D.PartienProGruppe], static_cast<size_t>(m_D.PartienProGruppe)};
    std::vector<int> nr;
    rundenplan::OrdneNachAnstoss(gruppe, nr);
    // The numbers count from the group's first match, so they fit GetGruppenPartie(g, i) and not
    // GetPartie(i).
    for (int i : nr) folge.AddElement(i);
}

Partie* GruppenTurnierDok::SuchePartieAb(int start, const wchar_t* name, int& index) {
    index = -1;
    const KvStringW gesucht(name ? name : L"");
    // A negative start begins at the front. A start behind the last match finds nothing and leaves
    // index at -1.
    for (int i = start < 0 ? 0 : start; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        Partie& p = m_D.Partien[i];
        // Either side is enough here, unlike in FindePartie, so a participant is found in home and
        // away matches alike.
        if ((p.Heim && p.Heim->Name == gesucht) || (p.Gast && p.Gast->Name == gesucht)) {
            index = i;
            return &p;
        }
    }
    return nullptr;
}
