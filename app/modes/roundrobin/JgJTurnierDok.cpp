/*
 * Holds the life cycle of the round-robin document and the lookups in its plan. A new plan is
 * built whole in a local JgJDaten: settings and sizes first, then names, then the pairings. Only
 * then does it replace m_D by a swap, so a step that fails before this leaves the current plan as
 * it was. Games refer to participants by pointers into the participant array of the same JgJDaten,
 * which is why data and pointers move together. The lookups work on m_D and answer -1 or null when
 * nothing fits.
 */
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/modes/roundrobin/Kreisplan.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/views/TabellenFenster.h"

#include <utility>

const TurnierDateiTyp JgJTurnierDok::DateiTyp = {L"Jeder gegen Jeden", L"*.jgj", L"jgj"};

namespace {

// Namen für Plansuche und Importe: ohne jedes Leerzeichen.
using teilnehmername::GleicherName;
using teilnehmername::OhneLeerzeichen;

} // namespace

// ---------------------------------------------------------------- Lebenslauf

JgJTurnierDok::JgJTurnierDok(TurnierUmgebung* umgebung) : LiveDokument(umgebung), SpielTore(this) {}

// The partial table windows close first, while the plan is still there; the reset then replaces
// it.
JgJTurnierDok::~JgJTurnierDok() {
    SchliesseTeiltabellen();
    Zuruecksetzen();
}

void JgJTurnierDok::Zuruecksetzen() {
    JgJDaten leer = Bleibendes();
    // After the swap leer holds the old plan, which is freed only when this function returns.
    Uebernehme(leer);
    SetSpeichernAls(false);
    SchalteLiveAus();
    SchliesseDatei();
}

// Whatever is not copied here keeps the defaults of a fresh JgJDaten, so participants, games and
// the league path do not carry over.
JgJDaten JgJTurnierDok::Bleibendes() const {
    JgJDaten d;
    d.Titel = m_D.Titel;
    d.Halbzeit = m_D.Halbzeit;
    d.Spielzeit = m_D.Spielzeit;
    d.Einheit2 = m_D.Einheit2;
    d.Legende = m_D.Legende;
    return d;
}

// Needs n of at least 2, since n = 1 gives 0 games per round and the division for the rounds would
// be by zero. Callers check the count first.
bool JgJTurnierDok::LegeNeuenPlanAn(JgJDaten& d, const ModusEinstellungen& e, int n) {
    d = Bleibendes();
    d.Titel = e.Titel;
    d.Modus = e.Modus;
    d.TabellenTyp = e.TabellenTyp;
    d.TabellenOption = e.TabellenOption;
    d.PunkteSieg = e.PunkteSieg;
    d.PunkteUnentschieden = e.PunkteUnentschieden;
    d.Einheit = e.Einheit;
    d.AnzahlTeilnehmer = n;
    d.AnzahlPartien = e.Modus == ModusHinRueck ? n * (n - 1) : n * (n - 1) / 2;
    d.OffenePartien = d.AnzahlPartien;
    // With an odd n one participant sits out each round. Example: n = 5 with return games gives 20
    // games, 2 per round and 10 rounds; n = 4 without them gives 6, 2 and 3.
    d.PartienProRunde = n / 2;
    d.AnzahlRunden = d.AnzahlPartien / d.PartienProRunde;
    d.AktuelleRunde = 0;
    if (d.LegeAn(n, d.AnzahlPartien)) return true;
    MeldeKeinSpeicher();
    return false;
}

// Afterwards neu holds the former plan, so the caller must not go on using it as the new one. The
// recount comes after the swap because it works on m_D.
void JgJTurnierDok::UebernehmePlan(JgJDaten& neu) {
    Uebernehme(neu);
    SetSpeichernAls(false);
    SchalteLiveAus();
    // Auch ein neuer Plan ist eine Tabelle aus seinen Ergebnissen: Plätze wie nach jedem Öffnen.
    ZaehleNeu();
    SetAenderungsStatus(1);
}

void JgJTurnierDok::Uebernehme(JgJDaten& neu) {
    // Erst tauschen, dann gibt neu den alten Stand frei: die Zeiger der Zeilen und Spiele bleiben gültig,
    // denn die Felder selbst wandern nicht.
    std::swap(m_D, neu);
}

// The message is written only on refusal, and meldung may be null when just the answer matters.
bool JgJTurnierDok::TeilnehmerZahlGilt(int n, KvStringW* meldung) {
    if (n >= 2 && n <= MaxTeilnehmer) return true;
    if (meldung)
        meldung->Format(L"Jeder gegen Jeden braucht 2 bis %d Teilnehmer, angegeben sind %d.", MaxTeilnehmer, n);
    return false;
}

bool JgJTurnierDok::PruefeTeilnehmerZahl(int n) {
    KvStringW text;
    if (TeilnehmerZahlGilt(n, &text)) return true;
    Melde(text, L"Teilnehmer", MB_OK | MB_ICONERROR);
    return false;
}

bool JgJTurnierDok::PruefeModus(int modus) {
    if (modus == ModusEinfach || modus == ModusHinRueck) return true;
    Melde(L"Ein Plan von Jeder gegen Jeden wird mit oder ohne Rückrunde angelegt; der gewählte Modus ist keiner "
          L"davon.",
          L"Kein Import", MB_OK | MB_ICONERROR);
    return false;
}

int JgJTurnierDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    if (!u) return 0;
    const ModusEinstellungen& e = u->GetEinstellungen();
    // A count of 0 means it was left open, and the names decide it. Without someone to ask, or
    // when the question is cancelled, nothing is created.
    if (e.AnzahlTeilnehmer != 0) return ErstelleNeu(e) ? 1 : 0;
    KvArray<KvStringW> namen;
    if (!m_pNamenFrage || !m_pNamenFrage->FrageTeilnehmerNamen(u->Besitzer(), namen)) return 0;
    return ErstelleNeu(e, &namen) ? 1 : 0;
}

bool JgJTurnierDok::ErstelleNeu(const ModusEinstellungen& e, const KvArray<KvStringW>* namen) {
    if (e.Modus != ModusEinfach && e.Modus != ModusHinRueck) return false;
    const int n = namen ? static_cast<int>(namen->GetAnzahlElemente()) : e.AnzahlTeilnehmer;
    if (!PruefeTeilnehmerZahl(n)) return false;

    JgJDaten neu;
    if (!LegeNeuenPlanAn(neu, e, n)) return false;
    // These two replace the values that LegeNeuenPlanAn carried over from the old plan.
    neu.Halbzeit = e.Halbzeit;
    neu.Spielzeit = e.Spielzeit;
    // Ein Name nur aus Leerzeichen bleibt leer wie ohne Liste: der Benutzer benennt ihn danach in der
    // Tabelle, bis dahin wartet sein Spiel. Verworfen wird deshalb nichts, was getippt wurde.
    for (int i = 0; namen && i < n; ++i)
        if (eingaberegeln::OhneName((*namen)[i]).getCount() == 0)
            neu.Tln[i].Name = eingaberegeln::Name((*namen)[i]);
    // Needs the arrays and counts from LegeNeuenPlanAn. The names could also follow later, since
    // games point to participants and do not copy names.
    if (!ErzeugeKreisplan(neu)) {
        MeldeKeinSpeicher();
        return false;
    }
    UebernehmePlan(neu);
    return true;
}

// Kreismethode für die Hinrunde; die Rückrunde spiegelt sie mit getauschtem Heimrecht.
bool JgJTurnierDok::ErzeugeKreisplan(JgJDaten& d) {
    const int einfach = d.AnzahlTeilnehmer * (d.AnzahlTeilnehmer - 1) / 2;
    const KvArray<KreisPaar> paare = ::ErzeugeKreisplan(d.AnzahlTeilnehmer);
    // A list of any other length counts as a failure, before a single game is written.
    if (paare.GetAnzahlElemente() != einfach) return false;
    for (int j = 0; j < einfach; ++j) {
        Partie& p = d.Partien[j];
        p.Heim = &d.Tln[paare[j].Heim];
        p.Gast = &d.Tln[paare[j].Gast];
        p.GruppenIndex = 0;
        p.ZweiterIndex = 0;
    }

    if (d.Modus != ModusHinRueck) return true;
    for (int i = 0; i < einfach; ++i) {
        // The second half starts at index einfach. With 4 participants einfach is 6, so game 0 (A
        // against B) returns as game 6 (B against A).
        Partie& rueck = d.Partien[einfach + i];
        rueck.Heim = d.Partien[i].Gast;
        rueck.Gast = d.Partien[i].Heim;
        rueck.GruppenIndex = 0;
        rueck.ZweiterIndex = 0;
    }
    return true;
}

// ---------------------------------------------------------------- Zugriffe

Partie* JgJTurnierDok::GetPartie(int i) {
    if (!m_D.Partien || i < 0 || i >= m_D.AnzahlPartien) return nullptr;
    return &m_D.Partien[i];
}

// The pointer leads into the document's own array and is good only until another plan replaces
// this one.
Teilnehmer* JgJTurnierDok::GetTeilnehmer(int i) {
    if (!m_D.Tln || i < 0 || i >= m_D.AnzahlTeilnehmer) return nullptr;
    return &m_D.Tln[i];
}

// Rounds count from 0. The call neither marks the document as changed nor tells the views.
bool JgJTurnierDok::SetAktuelleRunde(int runde) {
    if (runde < 0 || runde >= m_D.AnzahlRunden) return false;
    m_D.AktuelleRunde = runde;
    return true;
}

int JgJTurnierDok::FindePartie(int a, int b, const wchar_t* heim, const wchar_t* gast) const {
    // a == b durchsucht ein Spiel: sonst fände ein Plan mit nur einem Spiel (zwei Teilnehmer) es nie.
    if (!m_D.Partien || !heim || !gast || a < 0 || a >= m_D.AnzahlPartien || b >= m_D.AnzahlPartien || a > b)
        return -1;
    // The wanted names are stripped once here, those of the plan inside the loop.
    const KvStringW h = OhneLeerzeichen(heim);
    const KvStringW g = OhneLeerzeichen(gast);
    for (int i = a; i <= b; ++i) {
        const Partie& p = m_D.Partien[i];
        // A game with an open side cannot match, and its null pointer must not be read.
        if (!p.Heim || !p.Gast) continue;
        if (GleicherName(OhneLeerzeichen(p.Heim->Name), h) && GleicherName(OhneLeerzeichen(p.Gast->Name), g))
            return i;
    }
    return -1;
}

int JgJTurnierDok::FindeTeilnehmerIndex(KvStringW name) const {
    return m_D.FindeIndex(name);
}

Teilnehmer* JgJTurnierDok::FindeTeilnehmer(KvStringW name) {
    // An index of -1 for an unknown name is turned into null by the range check in GetTeilnehmer.
    return GetTeilnehmer(FindeTeilnehmerIndex(name));
}

int JgJTurnierDok::GetTeilnehmerIndex(const wchar_t* name) const {
    return teilnehmername::Suche(m_D.Tln.get(), m_D.AnzahlTeilnehmer, name, false);
}

// Matters when several participants share a name: if the first already plays in this round, the
// next one is returned.
Teilnehmer* JgJTurnierDok::FindeFreienTeilnehmer(int runde, const KvStringW& name) {
    for (int i = 0; m_D.Tln && i < m_D.AnzahlTeilnehmer; ++i) {
        Teilnehmer* t = &m_D.Tln[i];
        if (GleicherName(t->Name, name) && !m_D.SpieltInRunde(runde, t, -1)) return t;
    }
    return nullptr;
}

// Pass a list other than the document's own, because that one is emptied before the copy.
void JgJTurnierDok::SetOpenligaGruppen(const KvArray<GroupData>& gruppen) {
    m_OpenligaGruppen.DeleteAllElemente();
    m_OpenligaGruppen.Copy(gruppen);
}

void JgJTurnierDok::SetOpenligaTeilnehmer(const KvArray<KvStringW>& teams) {
    m_OpenligaTeilnehmer.DeleteAllElemente();
    m_OpenligaTeilnehmer.Copy(teams);
}

