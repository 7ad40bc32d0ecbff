/*
 * Holds the league with its matchdays and playoff stages, creates it from the settings and carries
 * out each change to it. A new league is built in a separate data object and replaces the current
 * one once it is complete. The setters follow one path: find the target by index, refuse bad input
 * before writing, change the data, then call Geaendert with flags for what is affected. Teams are
 * referenced by pointer in the matchdays but by name in the playoffs, so the searches differ. The
 * last part derives views of the data: scorers, the order by kick-off and the matches running now.
 */
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Kalender.h"
#include "app/shell/records/Kreisverfahren.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/views/TabellenFenster.h"

#include <utility>

const TurnierDateiTyp DELDok::DateiTyp = {L"DEL", L"*.del", L"del"};

namespace {

const wchar_t* const StufenNamen[DELDok::AnzahlStufen] = {L"Pre-Playoff", L"Viertelfinale", L"Halbfinale",
                                                          L"Finale"};
// Same index as StufenNamen. Four quarter-final series lead to two semi-finals and one final.
constexpr int SerienJeStufe[DELDok::AnzahlStufen] = {2, 4, 2, 1};

} // namespace

DELDok::DELDok(TurnierUmgebung* umgebung)
    : LiveDokument(umgebung), EishockeySpiel<int, int>(this), SpielTore<int, int, int>(this) {}

// Die Fenster der Teiltabellen gehen mit dem Dokument: keines malt mit einem gelöschten.
DELDok::~DELDok() {
    SchliesseTeiltabellen();
}

// Builds two rounds of first and return legs as index pairs. With 4 teams, 3 matchdays plus 3
// return matchdays are made twice, which gives 12. The count has to agree with the one LegeTeamsAn
// works out. An impossible n yields an empty plan.
std::vector<std::vector<std::pair<int, int>>> DELDok::Spielplan(int n) {
    std::vector<std::vector<std::pair<int, int>>> tage;
    if (n < 2 || n > MaxTeams) return tage;
    // With an odd number one team rests on each matchday, so n matchdays are needed instead of n -
    // 1: 5 teams take 5, 6 teams also take 5.
    const int runden = n % 2 ? n : n - 1;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const std::vector<std::vector<std::pair<int, int>>> hin = kreisverfahren::Runden(n, runden);
        tage.insert(tage.end(), hin.begin(), hin.end());
        // The return legs follow after the whole first leg, in the same order of days and with the
        // sides swapped.
        for (const auto& tag : hin) {
            std::vector<std::pair<int, int>> rueck;
            for (const auto& [heim, gast] : tag)
                rueck.emplace_back(gast, heim);
            tage.push_back(std::move(rueck));
        }
    }
    return tage;
}

// An even number could end level, so it is raised by one: 4 becomes 5, while 7 stays 7.
int DELDok::UngeradesBestOf(int bestOf) {
    return bestOf % 2 == 0 ? bestOf + 1 : bestOf;
}

bool DELDok::BestOfErlaubt(int pre, int playoff, KvStringW& text, KvStringW& titel) {
    // Checks the rounded values, because those are the ones stored: 14 passes as 15, while 16
    // becomes 17 and is refused.
    for (int bestOf : {UngeradesBestOf(pre), UngeradesBestOf(playoff)})
        if (bestOf < MinBestOf || bestOf > MaxBestOf) {
            text = L"Best of kann nicht größer als 15 sein oder kleiner 3";
            titel = L"Best of zu groß";
            return false;
        }
    return true;
}

bool DELDok::VerweigereBestOf(int pre, int playoff) {
    KvStringW text, titel;
    // Mind the direction: true means refused, with the message already given. Callers leave at
    // once on true.
    if (BestOfErlaubt(pre, playoff, text, titel)) return false;
    Melde(text, titel, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// ---------------------------------------------------------------------------------------------- Anlegen

int DELDok::OnNeuesDokument() {
    TurnierUmgebung* u = GetUmgebung();
    return u && ErstelleNeu(u->GetEinstellungen()) ? 1 : 0;
}

void DELDok::UebernimmEinstellungen(const ModusEinstellungen& e, Daten& d) {
    d.Titel = e.Titel;
    d.Modus = Modus;
    // Every type other than 1 becomes 0, and a negative option below becomes 0 too, so the stored
    // values are usable without further checks.
    d.TabellenTyp = e.TabellenTyp == 1 ? 1 : 0;
    d.Folge = e.TabellenOption < 0 ? 0 : e.TabellenOption;
    // Filled by position, so the order here must follow that of EishockeyPunktwerte.
    d.Punkte = {e.PunkteSieg, e.PunkteOvertimeSieg, e.PunkteOvertimeNiederlage, e.PunktePenaltySieg,
                e.PunktePenaltyNiederlage};
    d.PunkteRemis = e.PunkteUnentschieden;
    d.Kuerzel = e.Einheit;
    d.BestOfPre = UngeradesBestOf(e.BestOfPrePlayoff);
    d.BestOfPlayoff = UngeradesBestOf(e.BestOfPlayoff);
    d.AktSpieltag = 0;
}

bool DELDok::LegeTeamsAn(Daten& d, int n) {
    d.Teams.assign(static_cast<size_t>(n), Teilnehmer());
    d.Reihen.assign(static_cast<size_t>(n), Tabellenreihe());
    for (int i = 0; i < n; ++i) {
        d.Reihen[i].Platz = i + 1;
        // The rows point into d.Teams. From here on that vector must not grow or be reassigned, or
        // the pointers would dangle.
        d.Reihen[i].Tln = &d.Teams[i];
    }
    d.SpieleProTag = n / 2;
    // Each team meets each other team four times: 14 teams give 26 * 14 = 364 games, at 7 a day 52
    // matchdays. With 5 teams it is 40 games, 2 a day and 20 matchdays.
    d.Gesamt = (2 * n - 2) * n;
    d.Offen = d.Gesamt;
    // Guards the division, as n / 2 is 0 for fewer than two teams.
    const int tage = d.SpieleProTag ? d.Gesamt / d.SpieleProTag : 0;
    d.Spieltage.resize(static_cast<size_t>(tage));
    for (int t = 0; t < tage; ++t)
        d.Spieltage[t].Nummer = t + 1;
    return true;
}

bool DELDok::LegePlayoffsAn(Daten& d) {
    d.Stufen.assign(AnzahlStufen, PlayoffRunde());
    for (int s = 0; s < AnzahlStufen; ++s) {
        PlayoffRunde& stufe = d.Stufen[s];
        stufe.Name = StufenNamen[s];
        for (int k = 0; k < SerienJeStufe[s]; ++k) {
            Satz serie;
            serie.BestOf = s == 0 ? d.BestOfPre : d.BestOfPlayoff;
            // The list of games is fitted to the best of before the series is added. A failure of
            // either step gives up the whole creation; UebernimmNeu then reports it.
            if (!serie.PasseBestOfAn() || stufe.Serien.AddElement(serie) < 0) return false;
        }
    }
    return true;
}

bool DELDok::ErstelleNeu(const ModusEinstellungen& e) {
    const int n = e.AnzahlTeilnehmer;
    if (n < MinTeams || n > MaxTeams) return false;
    if (VerweigereBestOf(e.BestOfPrePlayoff, e.BestOfPlayoff)) return false;
    // Everything is collected in neu, so leaving early keeps the league that is open now.
    Daten neu;
    UebernimmEinstellungen(e, neu);
    LegeTeamsAn(neu, n);
    const auto plan = Spielplan(n);
    // Asked after the checks, so nobody has to answer for a league that cannot be created.
    const bool besetzt =
        Melde(L"Sollen Partien automatisch erstellt werden oder sollen sie leer bleiben? Ja = "
              L"erstellt Nein = leer",
              L"Partien besetzen", MB_YESNO | MB_ICONERROR) == IDYES;
    for (size_t t = 0; t < plan.size() && t < neu.Spieltage.size(); ++t)
        for (const auto& [heim, gast] : plan[t]) {
            DelPartie p;
            p.Status = 0;
            // With "Nein" the match is still added, just without teams. The plan keeps its number
            // of slots, and the null pointers mark them as free.
            if (besetzt) {
                p.Heim = &neu.Teams[heim];
                p.Gast = &neu.Teams[gast];
            }
            if (neu.Spieltage[t].Partien.AddElement(p) < 0) {
                MeldeKeinSpeicher();
                return false;
            }
        }
    return UebernimmNeu(neu);
}

bool DELDok::UebernimmNeu(Daten& neu) {
    if (!LegePlayoffsAn(neu)) {
        MeldeKeinSpeicher();
        return false;
    }
    // Moving the vectors keeps their elements where they are, so the pointers from rows and
    // matches to the teams remain valid. A copy would leave them pointing into neu.
    m_D = std::move(neu);
    Geaendert(aenderung::Plan | aenderung::Tabelle | aenderung::Namen);
    return true;
}

// ---------------------------------------------------------------------------------------------- Lesen

const Teilnehmer* DELDok::GetTeam(int i) const {
    // Null outside the range. SammleTorschuetzen relies on this when it passes in the index from a
    // name search.
    return i >= 0 && i < GetAnzahlTeams() ? &m_D.Teams[i] : nullptr;
}

const Tabellenreihe* DELDok::GetReihe(int i) const {
    return i >= 0 && i < static_cast<int>(m_D.Reihen.size()) ? &m_D.Reihen[i] : nullptr;
}

const DELSpieltage* DELDok::GetSpieltag(int d) const {
    return d >= 0 && d < GetAnzahlSpieltage() ? &m_D.Spieltage[d] : nullptr;
}

const DelPartie* DELDok::GetPartie(int d, int m) const {
    const DELSpieltage* tag = GetSpieltag(d);
    return tag && m >= 0 && m < tag->Partien.GetAnzahlElemente() ? &tag->Partien[m] : nullptr;
}

const PlayoffRunde* DELDok::GetStufe(int s) const {
    // Also null while no stages have been created. GetSerie builds on this and needs no check of
    // its own for s.
    return s >= 0 && s < static_cast<int>(m_D.Stufen.size()) ? &m_D.Stufen[s] : nullptr;
}

const Satz* DELDok::GetSerie(int s, int k) const {
    const PlayoffRunde* stufe = GetStufe(s);
    return stufe && k >= 0 && k < stufe->Serien.GetAnzahlElemente() ? &stufe->Serien[k] : nullptr;
}

// ---------------------------------------------------------------------------------------------- Suchen

int DELDok::FindeTeilnehmer(const KvStringW& name) const {
    return teilnehmername::Suche(m_D.Teams.data(), GetAnzahlTeams(), name, true);
}

int DELDok::FindeTeilnehmerIndex(const KvStringW& name) const {
    return FindeIn(m_D, name);
}

namespace {

bool GleicheMinute(const tm& a, const tm& b) {
    // Seconds are left out, so 19:30:00 and 19:30:45 count as the same kick-off.
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
           a.tm_hour == b.tm_hour && a.tm_min == b.tm_min;
}

bool GleicheStunde(const tm& a, const tm& b) {
    // Coarser than GleicheMinute: 19:30 and 19:45 on the same day match, 19:45 and 20:00 do not.
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour;
}

bool IstName(const Teilnehmer* t, const KvStringW& name) {
    return t && teilnehmername::GleicherName(t->Name, name);
}

bool Paar(const KvStringW& x, const KvStringW& y, const KvStringW& a, const KvStringW& b) {
    using teilnehmername::GleicherName;
    // Accepts both orders, because the home side changes from game to game within a series.
    return (GleicherName(x, a) && GleicherName(y, b)) || (GleicherName(x, b) && GleicherName(y, a));
}

} // namespace

DelPartie* DELDok::FindePartieZeit(const tm& anstoss, const KvStringW& heim, const KvStringW& gast,
                                   int& tag) {
    tag = -1;
    for (int d = 0; d < GetAnzahlSpieltage(); ++d) {
        KvArray<DelPartie>& partien = m_D.Spieltage[d].Partien;
        for (long long m = 0; m < partien.GetAnzahlElemente(); ++m) {
            DelPartie& p = partien[m];
            // Home and guest must fit in this order, unlike in the playoff search. Free slots are
            // skipped before their names are read. Without a hit tag stays -1.
            if (p.Heim && p.Gast && IstName(p.Heim, heim) && IstName(p.Gast, gast) &&
                GleicheMinute(p.Anstoss, anstoss)) {
                tag = d;
                return &p;
            }
        }
    }
    return nullptr;
}

SatzPartien* DELDok::FindePlayoffSpielZeit(const tm& anstoss, const KvStringW& a, const KvStringW& b,
                                           Satz*& serie, int& stufe) {
    serie = nullptr;
    stufe = -1;
    for (int st = 0; st < static_cast<int>(m_D.Stufen.size()); ++st) {
        KvArray<Satz>& serien = m_D.Stufen[st].Serien;
        for (long long k = 0; k < serien.GetAnzahlElemente(); ++k) {
            Satz& s = serien[k];
            // The names are checked once per series, the hour then picks the game within it.
            // Stages are searched from the first on, and the first hit wins.
            if (!Paar(s.Team1, s.Team2, a, b)) continue;
            for (long long g = 0; g < s.Spiele.GetAnzahlElemente(); ++g)
                if (GleicheStunde(s.Spiele[g].Anstoss, anstoss)) {
                    // Both outputs are set together with the hit. Without one they keep null and
                    // -1 from the start of the search.
                    serie = &s;
                    stufe = st;
                    return &s.Spiele[g];
                }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

bool DELDok::SetzeErgebnis(int d, int m, int heim, int gast, DelEntscheidung art) {
    DelPartie* p = Partie(d, m);
    if (!p || !p->Heim || !p->Gast) return false;
    // Checked before the first write, so a refused score leaves the match as it was. A draw is not
    // refused here, in contrast to series games.
    if (Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    p->ToreHeim = heim;
    p->ToreGast = gast;
    p->Fertig = true;
    p->Laeuft = false;
    p->Overtime = art == DelEntscheidung::Overtime;
    p->Penalty = art == DelEntscheidung::Penalty;
    // Called after the flags are set, because it takes them as input along with the score.
    DelPartie::SetzeEntscheidung(heim, gast, p->Overtime, p->Penalty, p->Drittel);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool DELDok::OeffneErgebnis(int d, int m) {
    DelPartie* p = Partie(d, m);
    // A match that is not finished has nothing to open, so false is returned and no change is
    // reported.
    if (!p || !p->Heim || !p->Gast || !p->Fertig) return false;
    DELDaten::OeffneSpiel(*p);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool DELDok::SetzePunktwerte(const EishockeyPunktwerte& werte, int remis) {
    m_D.Punkte = werte;
    m_D.PunkteRemis = remis;
    // The results do not change, just what they are worth; that is why the plan is not reported.
    Geaendert(aenderung::Tabelle);
    return true;
}

bool DELDok::SetzeTabellenart(int typ, int folge) {
    if (Verweigere(eishockeyregeln::TabellenTyp(typ)) || folge < 0) return false;
    m_D.TabellenTyp = typ;
    m_D.Folge = folge;
    Geaendert(aenderung::Tabelle | aenderung::Legende);
    return true;
}

void DELDok::SortiereTabelle() {
    // Does not sort by itself: reporting the table as changed is what sets this off.
    Geaendert(aenderung::Tabelle);
}

// ---------------------------------------------------------------------------------------------- Playoffs

bool DELDok::SetzeSerie(int s, int k, const KvStringW& team1, const KvStringW& team2) {
    Satz* serie = const_cast<Satz*>(GetSerie(s, k));
    if (!serie || Verweigere(eingaberegeln::SeitenNamen(team1, team2))) return false;
    serie->Team1 = eingaberegeln::Name(team1);
    serie->Team2 = eingaberegeln::Name(team2);
    for (long long g = 0; g < serie->Spiele.GetAnzahlElemente(); ++g) {
        SatzPartien& spiel = serie->Spiele[g];
        // A game that already names a side keeps its teams; just games with both names empty are
        // filled.
        if (spiel.Heim.getCount() || spiel.Gast.getCount()) continue;
        // The home side alternates: Team1 in games 0, 2 and 4, Team2 in games 1 and 3.
        spiel.Heim = g % 2 ? serie->Team2 : serie->Team1;
        spiel.Gast = g % 2 ? serie->Team1 : serie->Team2;
    }
    // Gespielte Spiele zählen für die Namen, die die Serie jetzt trägt (ZaehleNeu).
    Geaendert(aenderung::Plan);
    return true;
}

// Die Siege folgen aus den Spielen. Die Liste der Stufe nicht: sie hält, in welcher Folge die Mannschaften
// weiterkamen, und ändert sich nur, wenn eine Serie entschieden oder ihr Ergebnis zurückgenommen wird.
void DELDok::ZaehleStufeNeu(PlayoffRunde& r) {
    for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k)
        r.Serien[k].ZaehleSiegeNeu();
}

bool DELDok::SetzeSerienTeam(int s, int k, int seite, const KvStringW& eingabe) {
    Satz* serie = const_cast<Satz*>(GetSerie(s, k));
    if (!serie || (seite != 1 && seite != 2)) return false;
    const KvStringW name = eingaberegeln::Name(eingabe);
    KvStringW& platz = seite == 1 ? serie->Team1 : serie->Team2;
    // Entering the same name again must not wipe the results, so it ends here without a change.
    if (teilnehmername::GleicherName(platz, name)) return false;
    if (Verweigere(eingaberegeln::SeitenNamen(name, seite == 1 ? serie->Team2 : serie->Team1))) return false;
    // Mit einer neuen Mannschaft beginnt die Serie von vorn: wer sie gewonnen hatte, verlässt die Liste der
    // Stufe; die Siege zählt ZaehleNeu.
    const KvStringW sieger = DELDaten::Sieger(*serie);
    platz = name;
    for (long long g = 0; g < serie->Spiele.GetAnzahlElemente(); ++g) {
        SatzPartien& spiel = serie->Spiele[g];
        spiel.SatzFertig = spiel.SatzLaeuft = spiel.Overtime = spiel.Penalty = false;
        spiel.PunkteHeim = spiel.PunkteGast = 0;
        spiel.Treffer.DeleteAllElemente();
        for (int& wert : spiel.Drittel)
            wert = 0;
        // As many games as wins are needed start out active, because a series cannot end sooner.
        // With 3 wins needed these are games 0 to 2.
        spiel.Aktiv = g < serie->GetSiegeNoetig();
        spiel.Heim = g % 2 ? serie->Team2 : serie->Team1;
        spiel.Gast = g % 2 ? serie->Team1 : serie->Team2;
    }
    // Must come before the list is cleaned up: StreicheNichtMehrSieger asks the series for its
    // winner and would otherwise still find the old one and keep it listed.
    serie->SiegeTeam1 = serie->SiegeTeam2 = 0;
    // The second name is empty and is skipped there. If the series had no winner, the first one is
    // empty too and the list stays unchanged.
    m_D.StreicheNichtMehrSieger(s, *serie, sieger, KvStringW(L""));
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::SetzeSerienspielSeite(int s, int k, int g, int seite, const KvStringW& name) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    // The sides of a finished game cannot be chosen here; the result would have to be taken back
    // first.
    if (!spiel || spiel->SatzFertig || (seite != 1 && seite != 2)) return false;
    const bool erstes = name == serie->Team1;
    // The name must be one of the two teams of the series; the other team then follows for the
    // opposite side.
    if (!erstes && !(name == serie->Team2)) return false;
    const KvStringW& andere = erstes ? serie->Team2 : serie->Team1;
    KvStringW& hier = seite == 1 ? spiel->Heim : spiel->Gast;
    KvStringW& dort = seite == 1 ? spiel->Gast : spiel->Heim;
    if (hier == name && dort == andere) return false;
    // Die Seiten bleiben die beiden Mannschaften der Serie; die Tore wechseln mit.
    if (dort == name && hier == andere)
        spiel->VertauscheSeiten();
    else {
        // No swap applies here, for example when both sides are still empty. The names are written
        // directly and the goals stay where they are.
        hier = name;
        dort = andere;
    }
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::TauscheSerienspielSeiten(int s, int k, int g) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    // Finished games are allowed too, in contrast to SetzeSerienspielSeite.
    if (!spiel) return false;
    spiel->VertauscheSeiten();
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::IstTeilnehmerInPlayoffRunde(const KvStringW& name) const {
    // Looks at the current stage alone. If there is none, the loop condition ends the search at
    // once and the answer is false.
    const PlayoffRunde* stufe = GetStufe(m_D.AktStufe);
    for (long long k = 0; stufe && k < stufe->Serien.GetAnzahlElemente(); ++k) {
        const Satz& serie = stufe->Serien[k];
        for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g)
            for (const KvStringW* seite : {&serie.Spiele[g].Heim, &serie.Spiele[g].Gast}) {
                // Works on copies, because trimming changes the string and the stored names must
                // stay as entered. Empty sides are passed over, so an empty name is not found.
                KvStringW a(*seite), b(name);
                a.Trim(L" ");
                b.Trim(L" ");
                if (a.getCount() && teilnehmername::GleicherName(a, b)) return true;
            }
    }
    return false;
}

bool DELDok::SetzeSerienspiel(int s, int k, int g, int heim, int gast, DelEntscheidung art) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    if (!spiel || Verweigere(eingaberegeln::Stand(heim, gast))) return false;
    // Names made of blanks count as missing, so no result can be entered for a game without two
    // teams.
    const bool namen = teilnehmername::Beschnitten(spiel->Heim).getCount() &&
                       teilnehmername::Beschnitten(spiel->Gast).getCount();
    // The or stops at the first refusal, so the draw is not checked once the names have been
    // refused.
    if (Verweigere(eishockeyregeln::Marken(true, false, false, false, namen)) || VerweigereGleichstand(heim, gast))
        return false;
    m_D.TrageSerienspielEin(s, *serie, *spiel, heim, gast, art);
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::VerweigereGleichstand(int heim, int gast) {
    // A series game needs a winner, otherwise no win could be counted. As with the other
    // Verweigere functions, true means refused.
    if (heim != gast) return false;
    Melde(GleichstandText, L"Gleichstand", MB_OK | MB_ICONEXCLAMATION);
    return true;
}

bool DELDok::OeffneSerienspiel(int s, int k, int g) {
    Satz* serie = nullptr;
    SatzPartien* spiel = Serienspiel(s, k, g, serie);
    // False also comes back when the series does not take the game back; then no change is
    // reported.
    if (!spiel || !m_D.NimmSerienspielZurueck(s, *serie, *spiel)) return false;
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::SetzeBestOfStufe(int s, int bestOf) {
    // Rounded before the check, so a 4 is judged and stored as 5.
    bestOf = UngeradesBestOf(bestOf);
    if (s < 0 || s >= static_cast<int>(m_D.Stufen.size())) return false;
    if (Verweigere(eingaberegeln::BestOf(bestOf, MinBestOf, MaxBestOf))) return false;
    KvArray<Satz>& serien = m_D.Stufen[s].Serien;
    for (long long k = 0; k < serien.GetAnzahlElemente(); ++k) {
        serien[k].BestOf = bestOf;
        // The list of games has to follow the new best of, so each series is adjusted right after
        // its number is set.
        if (!serien[k].PasseBestOfAn()) {
            MeldeKeinSpeicher();
            break;
        }
    }
    // Mit dem Best of ändert sich, wie viele Siege eine Serie entscheiden (ZaehleNeu).
    Geaendert(aenderung::Plan);
    return true;
}

bool DELDok::SetzeBestOf(int pre, int playoff) {
    // Both numbers are checked before either is stored, so one bad value changes neither.
    if (VerweigereBestOf(pre, playoff)) return false;
    pre = UngeradesBestOf(pre);
    playoff = UngeradesBestOf(playoff);
    m_D.BestOfPre = pre;
    m_D.BestOfPlayoff = playoff;
    for (int s = 0; s < static_cast<int>(m_D.Stufen.size()); ++s)
        SetzeBestOfStufe(s, s == 0 ? pre : playoff);
    // The loop already reports each stage. This call covers the case without stages, where the
    // stored numbers alone have changed.
    Geaendert(aenderung::Plan);
    return true;
}

// ---------------------------------------------------------------------------------------------- Spiele

void DELDok::SammleTorschuetzen(KvArray<TlnTore>& liste) const {
    // The caller's list is filled from scratch, so calling this repeatedly does not add goals
    // twice.
    liste.DeleteAllElemente();
    for (const DELSpieltage& tag : m_D.Spieltage)
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            const DelPartie& p = tag.Partien[m];
            TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
        }
    // Die Playoff-Runden, dann die Pre-Playoffs.
    for (int i = 1; i <= static_cast<int>(m_D.Stufen.size()); ++i) {
        // The remainder puts the first stage last: with four stages i runs from 1 to 4 and visits
        // 1, 2, 3 and 0.
        const PlayoffRunde& stufe = m_D.Stufen[i % m_D.Stufen.size()];
        for (long long k = 0; k < stufe.Serien.GetAnzahlElemente(); ++k) {
            const Satz& s = stufe.Serien[k];
            // Series know their teams by name, while the count needs a Teilnehmer, so the names
            // are looked up once per series.
            const Teilnehmer* t1 = GetTeam(FindeTeilnehmer(s.Team1));
            const Teilnehmer* t2 = GetTeam(FindeTeilnehmer(s.Team2));
            // Ohne Mannschaft dieses Namens trägt die Zeile wenigstens den Namen der Serie.
            Teilnehmer ersatz1, ersatz2;
            ersatz1.Name = s.Team1;
            ersatz2.Name = s.Team2;
            for (long long g = 0; g < s.Spiele.GetAnzahlElemente(); ++g)
                TlnTore::ZaehleTore(liste, s.Spiele[g].Treffer, t1 ? t1 : &ersatz1, t2 ? t2 : &ersatz2);
        }
    }
    TlnTore::Sortiere(liste);
}

std::vector<int> DELDok::SpieltagNachAnstoss(int d) const {
    std::vector<int> folge;
    const DELSpieltage* tag = GetSpieltag(d);
    if (!tag) return folge;
    // Returns indices into the matchday instead of moving the matches, so the plan itself keeps
    // its order.
    for (int m = 0; m < tag->Partien.GetAnzahlElemente(); ++m)
        folge.push_back(m);
    // Each position takes the earliest of the remaining matches by swapping. Kick-offs at 20:00,
    // 18:00 and 19:30 turn 0, 1, 2 into 1, 0, 2 and then 1, 2, 0.
    for (size_t i = 0; i + 1 < folge.size(); ++i)
        for (size_t j = i + 1; j < folge.size(); ++j)
            if (kalender::Anstossschluessel(tag->Partien[folge[j]].Anstoss) <
                kalender::Anstossschluessel(tag->Partien[folge[i]].Anstoss))
                std::swap(folge[i], folge[j]);
    return folge;
}

namespace {

bool Heute(const tm& anstoss, const SYSTEMTIME& jetzt) {
    // Compared without conversion, so Anstoss has to hold the full year and months from 1 to 12,
    // as SYSTEMTIME does.
    return anstoss.tm_year == jetzt.wYear && anstoss.tm_mon == jetzt.wMonth && anstoss.tm_mday == jetzt.wDay;
}

// Ein Spiel läuft von seinem Anstoß bis 300 Minuten danach.
bool ImFenster(const tm& anstoss, const SYSTEMTIME& jetzt) {
    // Both times are minutes since midnight: a kick-off at 14:00 is 840, so the match counts as
    // running up to 1140, which is 19:00. The date is not looked at; callers check Heute first.
    const int nun = jetzt.wHour * 60 + jetzt.wMinute;
    const int beginn = anstoss.tm_hour * 60 + anstoss.tm_min;
    return nun >= beginn && nun <= beginn + 300;
}

} // namespace

bool DELDok::MarkiereLaufendePartien(const SYSTEMTIME& jetzt) {
    bool heute = false;
    for (DELSpieltage& tag : m_D.Spieltage)
        for (long long m = 0; m < tag.Partien.GetAnzahlElemente(); ++m) {
            DelPartie& p = tag.Partien[m];
            if (!p.AnstossBekannt || !p.Heim || !p.Gast || !Heute(p.Anstoss, jetzt)) continue;
            heute = true;
            // Within the window this works both ways: an open match is set running and a finished
            // one is cleared. Outside the window the mark is left as it is.
            if (ImFenster(p.Anstoss, jetzt)) p.Laeuft = !p.Fertig;
        }
    // On a day with matchday games the playoffs are not examined. The result says whether there is
    // a game today, not whether one is running.
    if (heute) return true;
    for (PlayoffRunde& stufe : m_D.Stufen) {
        for (long long k = 0; k < stufe.Serien.GetAnzahlElemente(); ++k) {
            Satz& s = stufe.Serien[k];
            if (!s.Team1.getCount() || !s.Team2.getCount()) continue;
            for (long long g = 0; g < s.Spiele.GetAnzahlElemente(); ++g) {
                SatzPartien& spiel = s.Spiele[g];
                if (!spiel.AnstossBekannt || !Heute(spiel.Anstoss, jetzt)) continue;
                // Ein Spiel ohne Namen zählt für heute, läuft aber nicht.
                if (!spiel.Heim.getCount() || !spiel.Gast.getCount()) {
                    heute = true;
                    continue;
                }
                heute = true;
                // Sets the mark but does not clear it; for series games that is left to entering a
                // result or resetting the game.
                if (ImFenster(spiel.Anstoss, jetzt) && !spiel.SatzFertig) spiel.SatzLaeuft = true;
            }
        }
        // The first stage with a game today ends the search, so later stages are not marked in
        // this call.
        if (heute) return true;
    }
    return false;
}
