/*
 * Holds a freely planned tournament in the single record m_D and offers the queries and edits on
 * it. Football and ice hockey rounds lie in two separate lists; the kind derived from table mode
 * and sequence decides which one the round and match methods work on. Matches and table rows refer
 * to participants by name alone, so renaming and deleting have to follow the name through the
 * lists. The editing methods check first, then change m_D and finally call Geaendert with flags
 * for the parts affected; a refused edit returns false and leaves the data as it was.
 */
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/modes/freeform/IndividuellErgebnisImport.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Kalender.h"

#include "gantrel/base/KvTime.h"

#include <algorithm>
#include <cwchar>
#include <type_traits>
#include <utility>

const TurnierDateiTyp IndividuellesTurnierDok::DateiTyp = {L"Individuelles Turnier", L"*.kvt", L"kvt"};

namespace {

using individuell::Bei;

// Compares the names as they stand, without trimming. The methods that add or rename a round
// therefore pass the name through GespeicherterName first.
template <class Runde> int RundeNamens(const std::vector<Runde>& runden, const KvStringW& name) {
    for (size_t i = 0; i < runden.size(); ++i)
        if (runden[i].Name == name) return static_cast<int>(i);
    return -1;
}

// Only the names in the matches are trimmed here; the caller has to pass a name that is already
// trimmed, or it is not found.
template <class Runde> bool SpieltIn(const std::vector<Runde>& runden, const KvStringW& name) {
    for (const Runde& r : runden)
        for (const auto& p : r.Partien)
            if (teilnehmername::Beschnitten(p.Heim) == name || teilnehmername::Beschnitten(p.Gast) == name)
                return true;
    return false;
}

// Der Anstoß mit dem Wochentag seines Datums (Monat 1 bis 12, volles Jahr).
tm MitWochentag(const tm& anstoss) {
    tm t = anstoss;
    // Month and year are stored as 1 to 12 and as the full year, unlike the C library's convention
    // of 0 to 11 and years since 1900. Such a tm must not go to mktime unconverted.
    t.tm_wday = KvXGetWochentag(static_cast<unsigned>(t.tm_mday), static_cast<unsigned>(t.tm_mon),
                                static_cast<unsigned>(t.tm_year));
    return t;
}

// A null round counts as having no finished match. Callers that need the round to exist have to
// test that separately, as LoescheRunde does.
template <class Runde> bool HatFertige(const Runde* r) {
    if (!r) return false;
    return std::any_of(r->Partien.begin(), r->Partien.end(), [](const auto& p) { return p.Fertig; });
}

template <class Runde> void BenenneInRunden(std::vector<Runde>& runden, const KvStringW& alt, const KvStringW& neu) {
    for (Runde& r : runden)
        for (auto& p : r.Partien) {
            if (p.Heim == alt) p.Heim = neu;
            if (p.Gast == alt) p.Gast = neu;
        }
}

// Finds the first match from round ab onwards with this home and away side; swapped sides do not
// count. Both outputs are -1 unless a match is found, even when ab is out of range.
template <class Runde>
bool SuchePartie(const std::vector<Runde>& runden, int ab, const KvStringW& heim, const KvStringW& gast,
                 bool mitAnstoss, const tm& anstoss, int& runde, int& partie) {
    runde = partie = -1;
    if (ab < 0 || ab >= static_cast<int>(runden.size())) return false;
    const KvStringW h = teilnehmername::OhneLeerzeichen(heim);
    const KvStringW g = teilnehmername::OhneLeerzeichen(gast);
    for (size_t r = static_cast<size_t>(ab); r < runden.size(); ++r)
        for (size_t m = 0; m < runden[r].Partien.size(); ++m) {
            const auto& p = runden[r].Partien[m];
            if (teilnehmername::OhneLeerzeichen(p.Heim) != h || teilnehmername::OhneLeerzeichen(p.Gast) != g)
                continue;
            // With mitAnstoss, a pairing at another time is skipped and the search goes on, so the
            // same pairing in a later round can still be found.
            if (mitAnstoss && !individuell::GleicherAnstoss(p.Anstoss, anstoss)) continue;
            runde = static_cast<int>(r);
            partie = static_cast<int>(m);
            return true;
        }
    return false;
}

// Die Änderung f an den Runden der geltenden Art; ohne geltende Art false.
template <class F>
bool InRunden(RundenArt art, std::vector<IndividuelleRnd>& fussball, std::vector<IndividuelleEHRnd>& eis, F&& f) {
    // The function is instantiated for both list types, so f has to be a generic lambda that
    // compiles for either. Its bool is passed through and tells the caller whether anything was
    // changed.
    if (art == RundenArt::Fussball) return f(fussball);
    if (art == RundenArt::Eishockey) return f(eis);
    return false;
}

// Returns indexes and leaves the matches where they are, so the match numbers used elsewhere stay
// valid. Kick-offs at 18:00, 15:30 and 20:30 give 1, 0, 2. A null round gives an empty list.
template <class Runde> std::vector<int> NachAnstoss(const Runde* r) {
    std::vector<int> folge;
    if (!r) return folge;
    for (size_t i = 0; i < r->Partien.size(); ++i)
        folge.push_back(static_cast<int>(i));
    // Tausch jeder Stelle gegen jede spätere, gleiche Zeiten bleiben in ihrer Folge.
    for (size_t i = 0; i + 1 < folge.size(); ++i)
        for (size_t j = i + 1; j < folge.size(); ++j)
            if (kalender::Anstossschluessel(r->Partien[folge[j]].Anstoss) <
                kalender::Anstossschluessel(r->Partien[folge[i]].Anstoss))
                std::swap(folge[i], folge[j]);
    return folge;
}

} // namespace

IndividuellesTurnierDok::IndividuellesTurnierDok(TurnierUmgebung* umgebung)
    : LiveDokument(umgebung), SpielTore(this) {}

IndividuellesTurnierDok::~IndividuellesTurnierDok() = default;

int IndividuellesTurnierDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    // Without an environment there are no settings to start from; 0 reports that no new document
    // was set up.
    if (!u) return 0;
    ErstelleNeu(u->GetEinstellungen());
    return 1;
}

// The new data is built up in a fresh record and replaces m_D as a whole. Whatever is not set
// here, such as participants, tables and rounds, thereby falls back to its default.
void IndividuellesTurnierDok::ErstelleNeu(const ModusEinstellungen& e) {
    Daten neu;
    neu.Titel = e.Titel;
    neu.Modus = Modus;
    // A table type outside 0 to 3 becomes 0, which makes it a football tournament.
    neu.TabellenModus = e.TabellenTyp >= 0 && e.TabellenTyp <= 3 ? e.TabellenTyp : 0;
    neu.PunkteSieg = e.PunkteSieg;
    neu.PunkteRemis = e.PunkteUnentschieden;
    // The values are assigned by position, so their order has to match the fields of
    // EishockeyPunktwerte. The win value is the same as for football, a rule that SetzePunktwerte
    // keeps up as well.
    neu.Eis = {e.PunkteSieg, e.PunkteOvertimeSieg, e.PunkteOvertimeNiederlage, e.PunktePenaltySieg,
               e.PunktePenaltyNiederlage};
    neu.Einheit = e.Einheit;
    neu.Folge = e.TabellenOption < 0 ? 0 : e.TabellenOption;
    // The legend is the one thing carried over from the previous data; it has to be read before
    // m_D is replaced.
    neu.Legende = m_D.Legende;
    m_D = std::move(neu);
}

// In modes 0 to 2 the mode alone decides. Mode 3 has no ranking sequences, so the sequence number
// serves as the kind there: 0 football, 1 ice hockey. Any other combination gives Keine, for which
// the document reports 0 rounds and refuses edits to them.
RundenArt IndividuellesTurnierDok::RundenArtVon(int tabellenModus, int folge) {
    if (tabellenModus == 0) return RundenArt::Fussball;
    if (tabellenModus == 1 || tabellenModus == 2) return RundenArt::Eishockey;
    if (tabellenModus == 3 && folge == 0) return RundenArt::Fussball;
    if (tabellenModus == 3 && folge == 1) return RundenArt::Eishockey;
    return RundenArt::Keine;
}

// ---------------------------------------------------------------------------------------------- Lesen

const Teilnehmer* IndividuellesTurnierDok::GetTeilnehmer(int i) const {
    // The index may be -1, since FindeTeilnehmer passes on the result of a failed search; callers
    // test for null. The pointer leads into the list itself and must not be kept across adding or
    // deleting participants.
    return Bei(m_D.Tln, i);
}

const IndividuelleTabelle* IndividuellesTurnierDok::GetTabelle(int i) const {
    return Bei(m_D.Tabellen, i);
}

const IndividuelleRnd* IndividuellesTurnierDok::GetRunde(int i) const {
    return Bei(m_D.Runden, i);
}

const IndividuelleEHRnd* IndividuellesTurnierDok::GetEHRunde(int i) const {
    return Bei(m_D.EHRunden, i);
}

int IndividuellesTurnierDok::GetAnzahlAktuelleRunden() const {
    switch (GetRundenArt()) {
    case RundenArt::Fussball:
        return GetAnzahlRunden();
    case RundenArt::Eishockey:
        return GetAnzahlEHRunden();
    default:
        return 0;
    }
}

int IndividuellesTurnierDok::GetAnzahlPartien(int runde) const {
    switch (GetRundenArt()) {
    case RundenArt::Fussball:
        // -1 means there is no such round, 0 a round without matches. A check of the form partie
        // >= GetAnzahlPartien(runde) thus rejects each non-negative index when the round is
        // missing.
        return GetRunde(runde) ? static_cast<int>(GetRunde(runde)->Partien.size()) : -1;
    case RundenArt::Eishockey:
        return GetEHRunde(runde) ? static_cast<int>(GetEHRunde(runde)->Partien.size()) : -1;
    default:
        return -1;
    }
}

const RndPartie* IndividuellesTurnierDok::GetPartie(int runde, int partie) const {
    // Each of the two match getters answers only for its own kind. At most one of them is
    // therefore non-null for the same indexes, and GetSpiel, OeffneErgebnis and SetzeInTabelle
    // build on that by trying one after the other.
    if (GetRundenArt() != RundenArt::Fussball) return nullptr;
    const IndividuelleRnd* r = GetRunde(runde);
    return r ? Bei(r->Partien, partie) : nullptr;
}

const EHPartie* IndividuellesTurnierDok::GetEHPartie(int runde, int partie) const {
    if (GetRundenArt() != RundenArt::Eishockey) return nullptr;
    const IndividuelleEHRnd* r = GetEHRunde(runde);
    return r ? Bei(r->Partien, partie) : nullptr;
}

RndPartie* IndividuellesTurnierDok::Fussballspiel(int runde, int partie) {
    // Reuses the checks of the const getter. Casting const away is allowed because this method is
    // not const, so the document itself is not either.
    return const_cast<RndPartie*>(GetPartie(runde, partie));
}

EHPartie* IndividuellesTurnierDok::Eishockeyspiel(int runde, int partie) {
    return const_cast<EHPartie*>(GetEHPartie(runde, partie));
}

// Gives both kinds of match one common shape. Football matches report false for overtime and
// penalty; if the match does not exist, s is left untouched.
bool IndividuellesTurnierDok::GetSpiel(int runde, int partie, SpielSicht& s) const {
    if (const RndPartie* p = GetPartie(runde, partie)) {
        s = {p->Heim, p->Gast, p->ToreHeim, p->ToreGast, p->Fertig, p->InTabelle, false, false};
        return true;
    }
    if (const EHPartie* p = GetEHPartie(runde, partie)) {
        s = {p->Heim, p->Gast, p->ToreHeim, p->ToreGast, p->Fertig, p->InTabelle, p->Overtime, p->Penalty};
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------- Suchen

int IndividuellesTurnierDok::HoleTeilnehmerIndex(const KvStringW& name) const {
    for (size_t i = 0; i < m_D.Tln.size(); ++i) {
        // Counts the comparisons of this linear search, even though the method is const.
        ++m_NamensVergleiche;
        if (m_D.Tln[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

const Teilnehmer* IndividuellesTurnierDok::FindeTeilnehmer(const KvStringW& name) const {
    return GetTeilnehmer(HoleTeilnehmerIndex(name));
}

Teilnehmer* IndividuellesTurnierDok::TeilnehmerVon(const KvStringW& name) {
    return Bei(m_D.Tln, HoleTeilnehmerIndex(name));
}

int IndividuellesTurnierDok::HoleTabellenIndex(const KvStringW& name) const {
    for (size_t i = 0; i < m_D.Tabellen.size(); ++i)
        if (m_D.Tabellen[i].Name == name) return static_cast<int>(i);
    return -1;
}

int IndividuellesTurnierDok::HoleRundenIndex(const KvStringW& name) const {
    return RundeNamens(m_D.Runden, name);
}

int IndividuellesTurnierDok::HoleEHRundenIndex(const KvStringW& name) const {
    return RundeNamens(m_D.EHRunden, name);
}

bool IndividuellesTurnierDok::HatTeilnehmer(const KvStringW& name) const {
    const KvStringW gesucht = teilnehmername::Beschnitten(name);
    return std::any_of(m_D.Tln.begin(), m_D.Tln.end(),
                       [&](const Teilnehmer& t) { return teilnehmername::Beschnitten(t.Name) == gesucht; });
}

bool IndividuellesTurnierDok::IstTeilnehmerInPartie(const KvStringW& name) const {
    // SpieltIn expects a trimmed name. Both lists are searched, including the one not in force, so
    // a participant still named there counts as playing too and cannot be deleted.
    const KvStringW gesucht = teilnehmername::Beschnitten(name);
    return SpieltIn(m_D.Runden, gesucht) || SpieltIn(m_D.EHRunden, gesucht);
}

bool IndividuellesTurnierDok::IstTeilnehmerInTabelle(const KvStringW& name) const {
    for (const IndividuelleTabelle& t : m_D.Tabellen)
        for (const InvidTabellenreihe& r : t.Reihen)
            if (r.Name == name) return true;
    return false;
}

bool IndividuellesTurnierDok::HatFertigePartie(int runde) const {
    return HatFertige(GetRunde(runde));
}

bool IndividuellesTurnierDok::HatFertigeEHPartie(int runde) const {
    return HatFertige(GetEHRunde(runde));
}

bool IndividuellesTurnierDok::FindePartie(int abRunde, const KvStringW& heim, const KvStringW& gast,
                                          bool mitAnstoss, const tm& anstoss, int& runde, int& partie) const {
    switch (GetRundenArt()) {
    case RundenArt::Fussball:
        return SuchePartie(m_D.Runden, abRunde, heim, gast, mitAnstoss, anstoss, runde, partie);
    case RundenArt::Eishockey:
        return SuchePartie(m_D.EHRunden, abRunde, heim, gast, mitAnstoss, anstoss, runde, partie);
    default:
        runde = partie = -1;
        return false;
    }
}

std::vector<int> IndividuellesTurnierDok::RundeNachAnstoss(int runde) const {
    switch (GetRundenArt()) {
    case RundenArt::Fussball:
        return NachAnstoss(GetRunde(runde));
    case RundenArt::Eishockey:
        return NachAnstoss(GetEHRunde(runde));
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

bool IndividuellesTurnierDok::SetzeErgebnis(int runde, int partie, int heim, int gast, bool fertig) {
    RndPartie* p = Fussballspiel(runde, partie);
    // Verweigere returns true when the rule for scores rejects the input. The null test comes
    // first, so a missing match is turned down without consulting the rule.
    if (!p || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    // An unchanged result returns false and triggers no Geaendert, so false does not necessarily
    // mean the input was rejected.
    if (p->Fertig == fertig && p->ToreHeim == heim && p->ToreGast == gast) return false;
    p->ToreHeim = heim;
    p->ToreGast = gast;
    p->Fertig = fertig;
    // Entering a result by hand ends the running state, whether the match is finished or still
    // open.
    p->Laeuft = false;
    p->NormalesErgebnis = fertig;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// Unlike SetzeErgebnis, this has no way to store an open score: a result entered here finishes the
// match. Reopening it is up to OeffneErgebnis.
bool IndividuellesTurnierDok::SetzeEHErgebnis(int runde, int partie, int heim, int gast, EHEntscheidung art) {
    EHPartie* p = Eishockeyspiel(runde, partie);
    if (!p || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    const bool overtime = art == EHEntscheidung::Overtime;
    const bool penalty = art == EHEntscheidung::Penalty;
    // Fertig belongs in this comparison: an open match that stands at 0:0 must still accept 0:0 as
    // its final result.
    if (p->Fertig && p->ToreHeim == heim && p->ToreGast == gast && p->Overtime == overtime &&
        p->Penalty == penalty)
        return false;
    p->ToreHeim = heim;
    p->ToreGast = gast;
    p->Fertig = true;
    p->Laeuft = false;
    p->Overtime = overtime;
    p->Penalty = penalty;
    // The thirds are brought into line with the new score and decision. It has to run with the
    // same values as stored above; OeffneErgebnis repeats it with both flags off.
    DelPartie::SetzeEntscheidung(heim, gast, overtime, penalty, p->Drittel);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::OeffneErgebnis(int runde, int partie) {
    if (RndPartie* p = Fussballspiel(runde, partie)) {
        if (!p->Fertig) return false;
        // Only the flags are cleared. The goals stay in the match, so reopening does not lose the
        // score.
        p->Fertig = p->Laeuft = p->NormalesErgebnis = false;
    } else if (EHPartie* e = Eishockeyspiel(runde, partie)) {
        if (!e->Fertig) return false;
        e->Fertig = e->Laeuft = e->Overtime = e->Penalty = false;
        DelPartie::SetzeEntscheidung(e->ToreHeim, e->ToreGast, false, false, e->Drittel);
    } else {
        return false;
    }
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::SetzeInTabelle(int runde, int partie, bool zaehlt) {
    // One generic lambda serves both match types and reports true only for a real change, so
    // setting the same value again does not trigger Geaendert. Finished matches can be switched
    // here too, which BearbeitePartie refuses.
    auto wechsle = [&](auto& p) {
        if (p.InTabelle == zaehlt) return false;
        p.InTabelle = zaehlt;
        return true;
    };
    bool geaendert = false;
    if (RndPartie* p = Fussballspiel(runde, partie))
        geaendert = wechsle(*p);
    else if (EHPartie* e = Eishockeyspiel(runde, partie))
        geaendert = wechsle(*e);
    if (!geaendert) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::SetzePunktwerte(int sieg, int remis, const EishockeyPunktwerte& eis) {
    m_D.PunkteSieg = sieg;
    m_D.PunkteRemis = remis;
    m_D.Eis = eis;
    m_D.Eis.Sieg = sieg; // ein Siegpunktwert für beide Arten
    Geaendert(aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::SetzeTitel(const KvStringW& titel, const KvStringW& einheit) {
    if (titel == m_D.Titel && einheit == m_D.Einheit) return false;
    m_D.Titel = titel;
    m_D.Einheit = einheit;
    Geaendert(aenderung::Tabelle | aenderung::Namen);
    return true;
}

bool IndividuellesTurnierDok::WaehlePlatzierungsfolge(int folge) {
    const int modus = m_D.TabellenModus;
    // The ranges have to agree with the lists that FolgenDesModus offers. Mode 3 is refused
    // altogether, because there the sequence decides the kind of rounds and changing it would
    // switch to the other list.
    const bool bekannt = (modus == 0 && folge >= 0 && folge <= 2) || (modus == 1 && folge == 0) ||
                         (modus == 2 && (folge == 0 || folge == 1));
    if (!bekannt) return false;
    m_D.Folge = folge;
    Geaendert(aenderung::Tabelle);
    return true;
}

// ---------------------------------------------------------------------------------------------- Bearbeiten

bool IndividuellesTurnierDok::IstNameFrei(const KvStringW& name, const KvStringW* ausser) const {
    // Wie die Listen der Dialoge: beschnitten und ohne Unterschied von Groß und Klein.
    const KvStringW neu = teilnehmername::Beschnitten(name);
    for (const Teilnehmer& t : m_D.Tln) {
        // The participant being renamed is left out of the comparison, so a change of case alone,
        // from "Nord" to "NORD", is possible.
        if (ausser && t.Name == *ausser) continue;
        if (_wcsicmp(teilnehmername::Beschnitten(t.Name), neu) == 0) return false;
    }
    return true;
}

// Namen sind hier so lang, wie sie kommen (ein Team der Liga mit 40 Zeichen zählt wie jedes andere); nur was
// die Datei nicht mehr hielte, wird gekürzt, für Teilnehmer, Spiele, Tabellen und Runden gleich.
KvStringW IndividuellesTurnierDok::GespeicherterName(const KvStringW& name) {
    const KvStringW n = teilnehmername::Beschnitten(name);
    // The cut can fall right behind a space, so the shortened name is trimmed a second time.
    return n.getCount() > DateiLeser::MaxText ? teilnehmername::Beschnitten(n.left(DateiLeser::MaxText)) : n;
}

bool IndividuellesTurnierDok::FuegeTeilnehmerHinzu(const KvStringW& name, const KvStringW& imageListName,
                                                   int indexIcon) {
    const KvStringW neu = GespeicherterName(name);
    // The checks use the name as it will be stored, since two long names may become equal only
    // through the cut.
    if (neu.getCount() == 0 || !IstNameFrei(neu, nullptr) || GetAnzahlTeilnehmer() >= MaxTeilnehmer)
        return false;
    Teilnehmer t;
    t.Name = neu;
    t.ImageListName = imageListName;
    t.IndexIcon = indexIcon;
    m_D.Tln.push_back(t);
    Geaendert(aenderung::Namen | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::LoescheTeilnehmer(const KvStringW& name) {
    const int i = HoleTeilnehmerIndex(name);
    // A participant named in any match cannot be deleted, otherwise the match would refer to
    // someone who no longer exists. The table rows, by contrast, are removed along with the
    // participant.
    if (i < 0 || IstTeilnehmerInPartie(name)) return false;
    for (IndividuelleTabelle& t : m_D.Tabellen)
        std::erase_if(t.Reihen, [&](const InvidTabellenreihe& r) { return r.Name == name; });
    m_D.Tln.erase(m_D.Tln.begin() + i);
    Geaendert(aenderung::Namen | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::BenenneTeilnehmerUm(const KvStringW& alt, const KvStringW& neuerName) {
    const KvStringW neu = GespeicherterName(neuerName);
    Teilnehmer* t = TeilnehmerVon(alt);
    if (!t || neu.getCount() == 0 || neu == alt || !IstNameFrei(neu, &alt))
        return false;
    // From here on the old name is gone from the participant, while the lines below still compare
    // against alt. Callers must therefore not pass a reference to this participant's own Name.
    t->Name = neu;
    // Das Logo gehörte zum alten Namen.
    t->ImageListName = L"";
    t->IndexIcon = -1;
    // Both lists are renamed, not only the one in force, so no match keeps the old name.
    BenenneInRunden(m_D.Runden, alt, neu);
    BenenneInRunden(m_D.EHRunden, alt, neu);
    for (IndividuelleTabelle& tab : m_D.Tabellen)
        for (InvidTabellenreihe& r : tab.Reihen)
            if (r.Name == alt) r.Name = neu;
    Geaendert(aenderung::Namen | aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::SetzeInTabelle(const KvStringW& teilnehmer, int tabelle) {
    IndividuelleTabelle* t = Bei(m_D.Tabellen, tabelle);
    // A participant stands in one table at most; moving to another takes EntferneAusTabelle first.
    if (!t || HoleTeilnehmerIndex(teilnehmer) < 0 || IstTeilnehmerInTabelle(teilnehmer)) return false;
    InvidTabellenreihe r;
    r.Name = teilnehmer;
    r.Platz = 1; // geordnet und nummeriert wird die Tabelle, sobald sie zwei Zeilen hat
    t->Reihen.push_back(r);
    Geaendert(aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::EntferneAusTabelle(const KvStringW& teilnehmer) {
    if (IstTeilnehmerInPartie(teilnehmer)) return false;
    for (IndividuelleTabelle& t : m_D.Tabellen)
        for (size_t i = t.Reihen.size(); i-- > 0;)
            if (t.Reihen[i].Name == teilnehmer) {
                // Erasing shifts the later rows, so the method returns right after it instead of
                // continuing the loops. The participant itself stays in the tournament and can be
                // put into another table.
                t.Reihen.erase(t.Reihen.begin() + static_cast<long long>(i));
                Geaendert(aenderung::Tabelle);
                return true;
            }
    return false;
}

bool IndividuellesTurnierDok::FuegeTabelleHinzu(const KvStringW& name) {
    const KvStringW neu = GespeicherterName(name);
    if (neu.getCount() == 0 || HoleTabellenIndex(neu) >= 0 || GetAnzahlTabellen() >= MaxTabellen) return false;
    IndividuelleTabelle t;
    t.Name = neu;
    m_D.Tabellen.push_back(std::move(t));
    Geaendert(aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::BenenneTabelleUm(int tabelle, const KvStringW& name) {
    IndividuelleTabelle* t = Bei(m_D.Tabellen, tabelle);
    const KvStringW neu = GespeicherterName(name);
    // The table's own name counts as taken as well, so renaming to the same name returns false.
    if (!t || neu.getCount() == 0 || HoleTabellenIndex(neu) >= 0) return false;
    t->Name = neu;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::LoescheTabelle(int tabelle) {
    const IndividuelleTabelle* t = Bei(m_D.Tabellen, tabelle);
    if (!t) return false;
    // Mit der Tabelle gehen ihre Teilnehmer; keiner darf noch in einem Spiel stehen.
    for (const InvidTabellenreihe& r : t->Reihen)
        if (IstTeilnehmerInPartie(r.Name)) return false;
    // Starts only after the check has passed for all rows, so a refusal leaves nobody half
    // deleted. The index is looked up afresh for each row because each erase moves the later
    // participants: after removing index 2, the former 5 is at 4.
    for (const InvidTabellenreihe& r : t->Reihen) {
        const int i = HoleTeilnehmerIndex(r.Name);
        if (i >= 0) m_D.Tln.erase(m_D.Tln.begin() + i);
    }
    // t points into this list and must not be used after the erase.
    m_D.Tabellen.erase(m_D.Tabellen.begin() + tabelle);
    Geaendert(aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::FuegeRundeHinzu(const KvStringW& name) {
    // Without any rounds this passes -1, which FuegeRundeEin reads as the place before the first
    // round.
    return FuegeRundeEin(GetAnzahlAktuelleRunden() - 1, name);
}

bool IndividuellesTurnierDok::FuegeRundeEin(int nach, const KvStringW& name) {
    const KvStringW neu = GespeicherterName(name);
    // nach is the round after which the new one goes, and -1 puts it first. With 4 rounds, -1 to 3
    // are allowed, and 3 appends the new round at index 4.
    if (neu.getCount() == 0 || nach < -1 || nach >= GetAnzahlAktuelleRunden()) return false;
    auto lege = [&](auto& runden) {
        if (RundeNamens(runden, neu) >= 0 || static_cast<int>(runden.size()) >= MaxRunden) return false;
        auto stelle = runden.emplace(runden.begin() + (nach + 1));
        stelle->Name = neu;
        return true;
    };
    if (!InRunden(GetRundenArt(), m_D.Runden, m_D.EHRunden, lege)) return false;
    Geaendert(aenderung::Plan);
    return true;
}

bool IndividuellesTurnierDok::BenenneRundeUm(int runde, const KvStringW& name) {
    const KvStringW neu = GespeicherterName(name);
    auto benenne = [&](auto& runden) {
        auto* r = Bei(runden, runde);
        // The round's own present name also counts as taken, so a caller has to catch an unchanged
        // name beforehand if it wants to tell that apart from a duplicate.
        if (!r || neu.getCount() == 0 || RundeNamens(runden, neu) >= 0) return false;
        r->Name = neu;
        return true;
    };
    if (!InRunden(GetRundenArt(), m_D.Runden, m_D.EHRunden, benenne)) return false;
    Geaendert(aenderung::Plan);
    return true;
}

bool IndividuellesTurnierDok::LoescheRunde(int runde) {
    auto loesche = [&](auto& runden) {
        // One finished match is enough to protect the round; its result has to be reopened first.
        if (!Bei(runden, runde) || HatFertige(Bei(runden, runde))) return false;
        runden.erase(runden.begin() + runde);
        return true;
    };
    if (!InRunden(GetRundenArt(), m_D.Runden, m_D.EHRunden, loesche)) return false;
    // Keeps the current round inside the list. If the last of 5 rounds was shown, 4 becomes 3;
    // once no round is left, the max keeps it at 0 instead of -1.
    if (m_D.AktRunde >= GetAnzahlAktuelleRunden()) m_D.AktRunde = std::max(0, GetAnzahlAktuelleRunden() - 1);
    // Ihre offenen Spiele zählten im direkten Vergleich: Geaendert ordnet neu.
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::FuegePartieHinzu(int runde, const KvStringW& heim, const KvStringW& gast,
                                               bool anstossBekannt, const tm& anstoss, std::optional<bool> zaehlt) {
    // Both names are looked up first, so the rule for the two sides receives existing participants
    // and never null.
    if (HoleTeilnehmerIndex(heim) < 0 || HoleTeilnehmerIndex(gast) < 0 ||
        Verweigere(eingaberegeln::Seiten(FindeTeilnehmer(heim), FindeTeilnehmer(gast))))
        return false;
    auto lege = [&](auto& runden) {
        auto* r = Bei(runden, runde);
        if (!r || static_cast<int>(r->Partien.size()) >= MaxPartien) return false;
        // The match type is taken from the round's own list, so the same lambda creates a football
        // or an ice hockey match.
        typename std::remove_reference_t<decltype(r->Partien)>::value_type p;
        p.Heim = heim;
        p.Gast = gast;
        p.AnstossBekannt = anstossBekannt;
        // An unknown kick-off is stored as zeros, whatever the caller passed in anstoss.
        p.Anstoss = anstossBekannt ? MitWochentag(anstoss) : tm{};
        // Without an explicit wish the round's default applies. In mode 3 no match counts for the
        // table, even if zaehlt is true.
        p.InTabelle = zaehlt.value_or(r->InTabelleVorgabe) && m_D.TabellenModus != 3;
        r->Partien.push_back(std::move(p));
        return true;
    };
    if (!InRunden(GetRundenArt(), m_D.Runden, m_D.EHRunden, lege)) return false;
    // Im Modus 0 zählt jedes gegenseitige Spiel im direkten Vergleich, auch ein offenes: Geaendert ordnet neu.
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::BearbeitePartie(int runde, int partie, const KvStringW& heim, const KvStringW& gast,
                                              bool zaehlt, const tm& anstoss) {
    if (HoleTeilnehmerIndex(heim) < 0 || HoleTeilnehmerIndex(gast) < 0 ||
        Verweigere(eingaberegeln::Seiten(FindeTeilnehmer(heim), FindeTeilnehmer(gast))))
        return false;
    const tm neu = MitWochentag(anstoss);
    auto setze = [&](auto& runden) {
        auto* r = Bei(runden, runde);
        auto* p = r ? Bei(r->Partien, partie) : nullptr;
        // Ein fertiges Ergebnis bleibt, wie es ist: erst wieder öffnen, dann Namen oder Zählen ändern.
        if (!p || p->Fertig) return false;
        p->Heim = heim;
        p->Gast = gast;
        p->InTabelle = zaehlt && m_D.TabellenModus != 3;
        // Editing always sets a kick-off, so a match that had none so far counts as scheduled
        // afterwards.
        p->AnstossBekannt = true;
        p->Anstoss = neu;
        return true;
    };
    if (!InRunden(GetRundenArt(), m_D.Runden, m_D.EHRunden, setze)) return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool IndividuellesTurnierDok::LoeschePartie(int runde, int partie) {
    auto loesche = [&](auto& runden) {
        auto* r = Bei(runden, runde);
        // The range is tested before the match is accessed. A finished match is not deleted;
        // OeffneErgebnis has to come first.
        if (!r || !Bei(r->Partien, partie) || r->Partien[static_cast<size_t>(partie)].Fertig) return false;
        r->Partien.erase(r->Partien.begin() + partie);
        return true;
    };
    if (!InRunden(GetRundenArt(), m_D.Runden, m_D.EHRunden, loesche)) return false;
    // Auch ein offenes Spiel zählte im direkten Vergleich: Geaendert ordnet neu.
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

// ---------------------------------------------------------------------------------------------- Import

bool IndividuellesTurnierDok::ImportiereErgebnisse(const wchar_t* pfad) {
    const RundenArt art = GetRundenArt();
    if (art == RundenArt::Keine) return false;
    using Zeile = IndividuellErgebnisImport::Zeile;
    // The last argument is true for football and false for ice hockey. That is unambiguous only
    // because Keine has been turned away above.
    IndividuellErgebnisImport ergebnisse(*this, m_D, art == RundenArt::Fussball);
    // Nur eine echte Byte-Order-Mark fällt weg, sonst fehlte der ersten Zeile ihr erstes Zeichen.
    const std::weak_ptr<int> lebt = GetLebenszeichen();
    importtext::Import<Zeile> basis;
    basis.LeereCrLfZeilen = true;
    const bool ok = Importiere(pfad, {IndividuellErgebnisImport::MaxBytes, false, true},
                               importtext::Schritte<Zeile>(ergebnisse, basis));
    // The message appears only after a successful import and gets the life token taken before it,
    // since the document could be closed in the meantime. Afterwards only the local ok is read, no
    // member.
    if (ok) ergebnisse.Melde(lebt, Frage());
    return ok;
}
