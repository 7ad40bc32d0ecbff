/*
 * Cuts an import text into numbered line views, reads fields, names, numbers, fixtures and goals
 * out of them, and keeps the cursor and error state of a line import. Zerlege makes the lines for
 * the three public splitters; the field helpers narrow views without copying, and text is copied
 * only when a name or number is taken out. LeseLigaPlan walks a complete league plan itself over
 * AlleZeilen, with no Leser involved. The Leser functions share one index and one error record:
 * Nimm moves the index, and the first failure stays while later ones only return false.
 */
#include "app/shell/kinds/ImportText.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Teilnehmer.h"

#include <algorithm>
#include <cwchar>

namespace importtext {

// menge is a set of characters, not a word. The early return matters: for a text made only of such
// characters the start is npos, and substr would throw.
std::wstring_view Trimme(std::wstring_view s, const wchar_t* menge) {
    const size_t anfang = s.find_first_not_of(menge);
    if (anfang == std::wstring_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(menge) - anfang + 1);
}

bool Enthaelt(std::wstring_view s, const wchar_t* wort) {
    return s.find(wort) != std::wstring_view::npos;
}

// A missing field and an empty one look the same to the caller. In "A,,B" field 1 is empty, field
// 2 is "B" and field 3 is empty because there is no third comma.
std::wstring_view Feld(std::wstring_view zeile, int nr) {
    size_t anfang = 0;
    for (int i = 0; i < nr; ++i) {
        const size_t komma = zeile.find(L',', anfang);
        if (komma == std::wstring_view::npos) return {};
        anfang = komma + 1;
    }
    const size_t ende = zeile.find(L',', anfang);
    return zeile.substr(anfang, ende == std::wstring_view::npos ? std::wstring_view::npos : ende - anfang);
}

std::vector<std::wstring_view> FelderOhneLeere(std::wstring_view zeile) {
    std::vector<std::wstring_view> felder;
    zeile = Trimme(zeile, L"\r\n");
    size_t anfang = 0;
    while (anfang < zeile.size()) {
        size_t komma = zeile.find(L',', anfang);
        if (komma == std::wstring_view::npos) komma = zeile.size();
        if (komma > anfang) felder.push_back(zeile.substr(anfang, komma - anfang));
        // After the last field komma equals the size, so anfang lands one past it and the loop
        // ends.
        anfang = komma + 1;
    }
    return felder;
}

// On false rest keeps its old value. With three commas asked for, "a,b,c,d,e" leaves "d,e", so the
// last field may itself contain commas.
bool RestNach(std::wstring_view zeile, int kommas, std::wstring_view& rest) {
    size_t anfang = 0;
    for (int i = 0; i < kommas; ++i) {
        const size_t komma = zeile.find(L',', anfang);
        if (komma == std::wstring_view::npos) return false;
        anfang = komma + 1;
    }
    rest = zeile.substr(anfang);
    return true;
}

KvStringW Text(std::wstring_view s) {
    const std::wstring w(s);
    return KvStringW(w.c_str());
}

KvStringW OhneKommas(std::wstring_view s) {
    std::wstring w;
    for (wchar_t z : s)
        if (z != L',') w += z;
    return KvStringW(w.c_str());
}

// The copy gives wcstol a terminator; a view has none and the conversion would run on past the
// field. No digits give 0, and values too large stop at the limit of long, which on Windows is as
// wide as int.
int Zahl(std::wstring_view s) {
    const std::wstring w(s);
    return static_cast<int>(std::wcstol(w.c_str(), nullptr, 10));
}

std::wstring NurZiffern(std::wstring_view s) {
    std::wstring w;
    for (wchar_t z : s)
        if (z >= L'0' && z <= L'9') w += z;
    return w;
}

int Ziffern(std::wstring_view s) {
    // Zu viele Ziffern ergeben die größte Zahl, nie eine negative.
    return static_cast<int>(std::wcstol(NurZiffern(s).c_str(), nullptr, 10));
}

// Stays text, so leading zeros survive: "07 min" becomes "07", where Ziffern would give 7.
KvStringW ZiffernText(std::wstring_view s) {
    return KvStringW(NurZiffern(s).c_str());
}

namespace {

// Which empty lines Zerlege keeps: none, all, or just those ending in CR LF.
enum class Leere { Weg, Alle, CrLf };

// Appends to zeilen. The reserved size counts CR and LF singly, so a CR LF file reserves about
// twice what it needs, but never too little.
void Zerlege(const KvStringW& text, Leere leere, KvArray<Zeile>& zeilen) {
    const std::wstring_view alles(text.getData() ? text.getData() : L"", text.getCount());
    const bool mitLeeren = leere == Leere::Alle;
    // Platz für alle Zeilen auf einmal: um 20 gewachsen, kopierte eine lange Datei ihre Zeilen tausendfach um.
    zeilen.SetGroesse(zeilen.GetAnzahlElemente() + 1 +
                      static_cast<long long>(std::count_if(alles.begin(), alles.end(),
                                                           [](wchar_t z) { return z == L'\r' || z == L'\n'; })));
    int nummer = 1;
    size_t anfang = 0;
    // Mit leeren Zeilen wie AlleZeilen: hinter dem letzten Zeilenende beginnt keine Zeile mehr.
    while (mitLeeren ? anfang < alles.size() : anfang <= alles.size()) {
        size_t ende = alles.find_first_of(L"\r\n", anfang);
        if (ende == std::wstring_view::npos) ende = alles.size();
        const std::wstring_view zeile = alles.substr(anfang, ende - anfang);
        // "\r\n" ist ein Zeilenende, nicht zwei.
        const bool crlf =
            ende < alles.size() && alles[ende] == L'\r' && ende + 1 < alles.size() && alles[ende + 1] == L'\n';
        // Spaces and tabs alone count as empty here, commas do not: a line ",,," is kept in all
        // three modes and is judged later by VorDemLesen.
        if (mitLeeren || !Trimme(zeile, L" \t").empty() || (leere == Leere::CrLf && crlf))
            zeilen.AddElement({nummer, zeile});
        if (crlf) ++ende;
        ++nummer;
        anfang = ende + 1;
    }
}

} // namespace

void ZerlegeZeilen(const KvStringW& text, KvArray<Zeile>& zeilen) {
    Zerlege(text, Leere::Weg, zeilen);
}

void ZerlegeAlle(const KvStringW& text, KvArray<Zeile>& zeilen) {
    Zerlege(text, Leere::Alle, zeilen);
}

void ZerlegeMitCrLfLeeren(const KvStringW& text, KvArray<Zeile>& zeilen) {
    Zerlege(text, Leere::CrLf, zeilen);
}

// Not the usual C convention: December 2024 gives tm_mon 12 and tm_year 2024. mktime would need 1
// and 1900 subtracted first.
tm Spielzeile::Anstoss() const {
    tm t{};
    t.tm_mday = Tag;
    t.tm_mon = Monat;
    t.tm_year = Jahr;
    t.tm_hour = Stunde;
    t.tm_min = Minute;
    return t;
}

bool LeseSpielzeile(std::wstring_view zeile, Spielzeile& s) {
    zeile = Trimme(zeile, L"\n\"");
    std::wstring_view rest;
    // Three commas are the minimum. Up to here s is untouched; a later false leaves it filled in
    // part.
    if (!RestNach(zeile, 3, rest)) return false;
    const std::wstring_view datum = Trimme(Feld(zeile, 0), L" \"");
    const std::wstring_view zeit = Trimme(Feld(zeile, 1), L" \"");
    // Gekürzt wie die Teilnehmer, die die Zeile nennt: sonst fände ein langer Name sein Team nicht.
    s.Heim = eingaberegeln::Name(Text(Trimme(Feld(zeile, 2), L" \"")));
    // The guest is everything after the third comma, so "B,C" becomes "BC". Dropping commas can
    // bare new ends: from "\"B\" ," the first trim leaves a quote, a space and the comma behind B,
    // hence the second trim.
    KvStringW gast = OhneKommas(Trimme(rest, L" \""));
    gast.Trim(L" \"");
    s.Gast = eingaberegeln::Name(gast);
    auto teil = [](std::wstring_view v, wchar_t trenner, int nr) {
        size_t anfang = 0;
        for (int i = 0; i < nr; ++i) {
            const size_t t = v.find(trenner, anfang);
            if (t == std::wstring_view::npos) return 0;
            anfang = t + 1;
        }
        // With no further separator find gives npos; the difference is then still huge and substr
        // cuts it at the end. For "15:30" and nr 1, anfang is 3 and "30" is read.
        return Zahl(v.substr(anfang, v.find(trenner, anfang) - anfang));
    };
    s.Tag = teil(datum, L'.', 0);
    s.Monat = teil(datum, L'.', 1);
    s.Jahr = teil(datum, L'.', 2);
    s.Stunde = teil(zeit, L':', 0);
    s.Minute = teil(zeit, L':', 1);
    // The names alone decide. A date or time part that is missing or has no number is 0 and does
    // not reject the line.
    return s.Heim.getCount() > 0 && s.Gast.getCount() > 0;
}

// Fields go by comma position, so an empty one keeps its place. A flag is set by any number other
// than 0.
Trefferliste LeseTorzeile(std::wstring_view t) {
    Trefferliste tor;
    tor.Torschuetze = OhneKommas(Trimme(Feld(t, 0), L" "));
    tor.StandHeim = Ziffern(Feld(t, 1));
    tor.StandGast = Ziffern(Feld(t, 2));
    tor.Minute = ZiffernText(Feld(t, 3));
    tor.Eigentor = Ziffern(Feld(t, 4)) != 0;
    tor.Elfmeter = Ziffern(Feld(t, 5)) != 0;
    tor.Nachspielzeit = Ziffern(Feld(t, 6)) != 0;
    tor.Seite = 0;
    return tor;
}

// Not interchangeable with the other overload. "A,,,45,1" read there is minute 45 and an own goal;
// as the marks A, 45, 1 it is a score of 45 to 1 with no minute.
Trefferliste LeseTorzeile(const std::vector<std::wstring_view>& felder) {
    auto feld = [&felder](size_t i) { return i < felder.size() ? felder[i] : std::wstring_view(); };
    Trefferliste tor;
    tor.Torschuetze = OhneKommas(Trimme(feld(0), L" "));
    tor.StandHeim = Ziffern(feld(1));
    tor.StandGast = Ziffern(feld(2));
    tor.Minute = ZiffernText(feld(3));
    tor.Eigentor = Ziffern(feld(4)) != 0;
    tor.Elfmeter = Ziffern(feld(5)) != 0;
    tor.Nachspielzeit = Ziffern(feld(6)) != 0;
    tor.Seite = 0;
    return tor;
}

bool PruefeTorstand(Leser& l, const Trefferliste& tor) {
    const KvStringW grund = eingaberegeln::Stand(tor.StandHeim, tor.StandGast);
    // Stand answers with a reason, empty when the score is accepted. Falsch records it and returns
    // false, which becomes the result.
    return grund.getCount() == 0 || l.Falsch(grund.getData());
}

// No line is dropped, so index + 1 is the line number; LeseLigaPlan counts on that. The views
// point into text, not into the local array, and outlive it.
std::vector<std::wstring_view> AlleZeilen(const KvStringW& text) {
    KvArray<Zeile> alle;
    ZerlegeAlle(text, alle);
    std::vector<std::wstring_view> zeilen;
    for (long long i = 0; i < alle.GetAnzahlElemente(); ++i)
        zeilen.push_back(alle[i].Text);
    return zeilen;
}

bool LeereZeile(std::wstring_view zeile) {
    return Trimme(zeile, L" ,\t").empty();
}

bool Kommazeile(std::wstring_view zeile) {
    return LeereZeile(zeile) && !Trimme(zeile, L" \t").empty();
}

// Runs are found only in ascending numbers without duplicates. 4, 7, 8, 9, 11, 12 becomes "4, 7–9,
// 11, 12": two neighbours are listed, a dash starts at three.
KvStringW ZeilenText(const std::vector<int>& nummern) {
    std::wstring text;
    for (size_t i = 0; i < nummern.size();) {
        size_t j = i;
        while (j + 1 < nummern.size() && nummern[j + 1] == nummern[j] + 1)
            ++j;
        if (!text.empty()) text += L", ";
        text += std::to_wstring(nummern[i]);
        if (j > i) text += (j == i + 1 ? L", " : L"\u2013") + std::to_wstring(nummern[j]);
        i = j + 1;
    }
    return KvStringW(text.c_str());
}

KvStringW TeamName(std::wstring_view feld) {
    KvStringW name = OhneKommas(Trimme(feld, L" ,"));
    name.Trim(L" ");
    return eingaberegeln::Name(name);
}

namespace {

// Gives the index of the first match or -1. Both sides are brought to the same form before
// GleicherName compares them.
int FindeName(const std::vector<KvStringW>& teams, const KvStringW& name, bool ohneLeerzeichen) {
    auto form = [ohneLeerzeichen](const KvStringW& s) {
        const wchar_t* t = s.getData() ? s.getData() : L"";
        return ohneLeerzeichen ? teilnehmername::OhneLeerzeichen(t) : teilnehmername::Beschnitten(t);
    };
    const KvStringW gesucht = form(name);
    // An empty name finds nothing, not even an empty entry in teams.
    if (teilnehmername::Beschnitten(name.getData() ? name.getData() : L"").getCount() == 0) return -1;
    for (size_t i = 0; i < teams.size(); ++i)
        if (teilnehmername::GleicherName(form(teams[i]), gesucht)) return static_cast<int>(i);
    return -1;
}

} // namespace

// Expects a fresh plan, because teams are appended and their position is compared with the loop
// index. On false the plan keeps what was read so far.
bool LeseLigaPlan(const KvStringW& text, int minTeams, int maxTeams, int (*tage)(int), bool ohneLeerzeichen,
                  LigaPlan& plan) {
    const std::vector<std::wstring_view> zeilen = AlleZeilen(text);
    const std::wstring_view kopf = zeilen.empty() ? std::wstring_view() : zeilen[0];
    const int n = Zahl(Trimme(Feld(kopf, 1), L" ,"));
    plan.Zeile = 1;
    if (!(Text(Trimme(Feld(kopf, 0), L" ,")) == L"Mannschaften")) {
        plan.Grund = L"die erste Zeile nennt nicht \"Mannschaften\" und ihre Zahl.";
        return false;
    }
    if (n < minTeams || n > maxTeams) {
        plan.Grund.Format(L"es sind %d bis %d Mannschaften möglich, angegeben sind %d.", minTeams, maxTeams,
                          n);
        return false;
    }
    size_t z = 1;
    for (int i = 0; i < n; ++i, ++z) {
        plan.Zeile = static_cast<int>(z) + 1;
        if (z >= zeilen.size() || LeereZeile(zeilen[z])) {
            plan.Grund = L"es fehlen Namen von Mannschaften.";
            return false;
        }
        plan.Teams.push_back(TeamName(zeilen[z]));
        // The new name sits at index i, so an earlier hit means a duplicate: for A, B, A the third
        // search gives 0 instead of 2.
        if (FindeName(plan.Teams, plan.Teams.back(), false) != i) {
            plan.Grund = L"der Name steht zweimal in der Liste.";
            return false;
        }
    }
    ++z; // die Überschrift der Spiele
    // The number of match days comes from tage, not from the file; without tage only the teams are
    // read. Days the file does not reach stay empty.
    plan.Tage.assign(static_cast<size_t>(tage ? tage(n) : 0), {});
    // A day ends after n/2 games or at an empty line, and one empty line behind it is consumed
    // either way. Full days therefore need no separator, while a second empty line in a row uses
    // up a day without games.
    for (std::vector<LigaSpiel>& tag : plan.Tage) {
        for (int m = 0; m < n / 2 && z < zeilen.size(); ++m, ++z) {
            if (LeereZeile(zeilen[z])) break; // der Spieltag endet früher
            Spielzeile s;
            if (!LeseSpielzeile(zeilen[z], s)) {
                plan.Zeile = static_cast<int>(z) + 1;
                plan.Grund = L"Datum, Zeit, Heim und Gast erwartet.";
                return false;
            }
            // Counted before the lookup, so on failure it already names the game at fault,
            // starting at 1.
            ++plan.Partie;
            const int heim = FindeName(plan.Teams, s.Heim, ohneLeerzeichen);
            const int gast = FindeName(plan.Teams, s.Gast, ohneLeerzeichen);
            if (heim < 0 || gast < 0) {
                plan.Zeile = 0;
                plan.Heim = s.Heim;
                plan.Gast = s.Gast;
                return false;
            }
            // Kein Dialog ließe so ein Spiel zu, und der Plan ließe sich danach nicht mehr speichern.
            plan.Grund = eingaberegeln::Seiten(&plan.Teams[heim], &plan.Teams[gast]);
            if (plan.Grund.getCount()) {
                plan.Zeile = static_cast<int>(z) + 1;
                return false;
            }
            tag.push_back({heim, gast, s.Anstoss()});
        }
        // Eine leere Zeile beendete den Spieltag: der nächste beginnt mit der Zeile danach.
        if (z < zeilen.size() && LeereZeile(zeilen[z])) ++z;
    }
    return true;
}

// ---------------------------------------------------------------- Gerüst

bool Leser::Nimm() {
    if (m_Index + 1 >= Anzahl()) {
        m_Index = Anzahl();
        return false;
    }
    ++m_Index;
    return true;
}

// 0 gives the current line and a negative distance looks back. The pointer leads into the array
// the reader was built on.
const Zeile* Leser::Folgende(long long abstand) const {
    const long long i = m_Index + abstand;
    return i >= 0 && i < Anzahl() ? &m_Zeilen[i] : nullptr;
}

bool Leser::NimmFolgendeMit(const wchar_t* wort) {
    const Zeile* z = Folgende();
    // The word is tested before Nimm, so a miss consumes nothing.
    return z && Enthaelt(z->Text, wort) && Nimm();
}

int Leser::Nummer() const {
    // An empty file also answers 1, so an error found there still has a line to name.
    if (Anzahl() == 0 || m_Index < 0) return 1;
    return m_Zeilen[m_Index < Anzahl() ? m_Index : Anzahl() - 1].Nummer;
}

// Also keeps an earlier Gemeldet or Speicher. Fuehre relies on this function when a reader fails
// without a reason: it then records the current line with an empty text.
bool Leser::Falsch(int zeile, const wchar_t* grund) {
    if (m_Fehler.Was == Fehler::Keiner) {
        m_Fehler.Was = Fehler::InZeile;
        m_Fehler.Zeile = zeile;
        m_Fehler.Grund = grund ? grund : L"";
    }
    return false;
}

// Repeated calls on one line record it once. Fuehre asks Uebergangen after Lies and compares with
// the line the reader stands on then, so in a block the call belongs on the last line taken.
bool Leser::Uebergehe() {
    if (!Uebergangen()) m_Uebergangen.push_back(Nummer());
    return true;
}

// Truly empty lines are settled first, without regard to komma. Only a line with at least one
// comma reaches the switch, where Endet stops the file even if empty lines do not.
Vorab VorDemLesen(std::wstring_view zeile, bool leereZeileEndet, Kommazeilen komma) {
    if (Trimme(zeile, L" \t").empty()) return leereZeileEndet ? Vorab::Ende : Vorab::Lesen;
    if (!Kommazeile(zeile)) return Vorab::Lesen;
    switch (komma) {
    case Kommazeilen::WieLeereZeile: return leereZeileEndet ? Vorab::Ende : Vorab::Lesen;
    case Kommazeilen::Gelesen: return Vorab::Lesen;
    case Kommazeilen::Endet: return Vorab::Ende;
    case Kommazeilen::Uebersprungen: return Vorab::Ueberspringen;
    }
    return Vorab::Lesen;
}

void NichtGelesen(const KvArray<Zeile>& zeilen, long long index, std::vector<int>& nummern) {
    for (long long i = index; i < zeilen.GetAnzahlElemente(); ++i)
        if (!LeereZeile(zeilen[i].Text)) nummern.push_back(zeilen[i].Nummer);
    // nummern may already hold skipped lines, so the whole list is sorted, which unique needs to
    // find duplicates and ZeilenText to find runs.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
}

// Marks that the user has already been told. Without the mark Fuehre would turn the bare false
// into an InZeile error.
bool Leser::Gemeldet() {
    if (m_Fehler.Was == Fehler::Keiner) m_Fehler.Was = Fehler::Gemeldet;
    return false;
}

bool Leser::OhneSpeicher() {
    // An error recorded earlier wins here too; line and reason stay unset.
    if (m_Fehler.Was == Fehler::Keiner) m_Fehler.Was = Fehler::Speicher;
    return false;
}

} // namespace importtext
