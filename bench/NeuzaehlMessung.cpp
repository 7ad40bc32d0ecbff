// Messung der einen Rechnung der Tabellen (ZaehleNeu: Zähler auf null, jedes fertige Spiel zählen, jede
// Tabelle ordnen und nummerieren) am größten üblichen Plan jeder Art, gegen ein Bild bei 60 Hz: Jeder gegen
// Jeden mit 40 und Rückrunde, die Ligaphase mit Playoff, die Eishockey-Liga mit 14 und Playoff-Serien, zwölf
// Gruppen zu vier, ein freier Plan mit sechs Tabellen. Gebaut wird nur über die öffentlichen Operationen.
// Je Art zwei Zeiten, jede die beste vieler Läufe: einmal neu zählen ohne Änderung (AendereZusammen ohne
// Schritt) und ein geändertes Ergebnis samt Neuzählen. Danach die Prüfung, dass die Tabelle wirklich geordnet
// ist und nichts offen blieb.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "bench/MessHilfe.h"
#include "bench/MessPlaene.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using messplan::g_Abgelehnt;
using messplan::JaUmgebung;
using messplan::Name;
using messplan::Pruefe;

using messung::Bestzeit;

constexpr double Bild = 16667.0; // ein Bild bei 60 Hz in us
constexpr int Laeufe = 201;

void Zeile(const char* was, double us) {
    std::printf("%-58s %9.1f us   ein Bild bei 60 Hz %6.0f us   Verhaeltnis %7.4f\n", was, us, Bild,
                us / Bild);
}

// Einmal neu zählen ohne Änderung, dann ein Ergebnis im Wechsel (wechsle(1) ein anderes, wechsle(0) das alte)
// samt Neuzählen; am Ende steht wieder das alte Ergebnis.
template <class Dok, class Wechsle> void Messe(const char* was, Dok& dok, Wechsle&& wechsle) {
    const double neu =
        Bestzeit(Laeufe, [&] { dok.AendereZusammen(aenderung::Tabelle, [] { return true; }); });
    int lauf = 0;
    const double geaendert = Bestzeit(Laeufe, [&] { wechsle(++lauf % 2); });
    if (lauf % 2) wechsle(0);
    Zeile(was, geaendert);
    std::printf("  nur neu zaehlen, ohne Aenderung: %.1f us\n", neu);
}

// Eine Zeile einer Tabelle: ihr Platz und die Punkte ihres Teilnehmers.
struct Rang {
    int platz;
    int punkte;
};

// Geordnet heißt: Plätze ab 1 aufsteigend, Punkte fallend. Die Folge der Teilnehmerliste ist es bei diesen
// Ergebnissen nie.
bool Geordnet(const std::vector<Rang>& r) {
    if (r.empty() || r[0].platz != 1) return false;
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].platz < r[i - 1].platz || r[i].punkte > r[i - 1].punkte) return false;
    return true;
}

bool Pruefung(const std::vector<std::vector<Rang>>& tabellen, int offen, const char* dazu = "") {
    bool alle = !tabellen.empty();
    int zeilen = 0;
    for (const std::vector<Rang>& t : tabellen) {
        alle = alle && Geordnet(t);
        zeilen += static_cast<int>(t.size());
    }
    const bool gut = alle && offen == 0;
    std::printf(
        "  Pruefung: %zu Tabelle(n), %d Zeilen, Platz 1 mit %d Punkten, Letzter %d; geordnet %s, offene "
        "Spiele %d%s -> %s\n",
        tabellen.size(), zeilen, tabellen.empty() || tabellen[0].empty() ? 0 : tabellen[0][0].punkte,
        tabellen.empty() || tabellen[0].empty() ? 0 : tabellen[0].back().punkte, alle ? "ja" : "NEIN", offen,
        dazu, gut ? "ok" : "NICHT OK");
    return gut;
}

// ---------------------------------------------------------------------------------------------- Arten

bool JederGegenJeden() {
    ModusEinstellungen e;
    e.Modus = JgJTurnierDok::ModusHinRueck;
    e.AnzahlTeilnehmer = 40;
    e.TabellenOption = 0; // direkter Vergleich
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    KvArray<KvStringW> namen;
    for (int i = 0; i < 40; ++i)
        namen.AddElement(Name(L"Verein ", i));
    JgJTurnierDok dok;
    Pruefe(dok.ErstelleNeu(e, &namen));
    // Kleine Ergebnisse geben viele Gleichstände, also viel direkten Vergleich.
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            Pruefe(dok.SetzeErgebnis(dok.GetPartie(i), std::rand() % 3, std::rand() % 3, true, false));
        return true;
    });
    Partie* p = dok.GetPartie(0);
    const int h = p->ToreHeim, g = p->ToreGast;
    Messe("Jeder gegen Jeden, 40 mit Rueckrunde (1560 Spiele)", dok,
          [&](int w) { dok.SetzeErgebnis(p, w ? g + 1 : h, w ? h : g, true, false); });

    std::vector<Rang> t;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
        t.push_back({dok.GetTabelle()[i].Platz, dok.GetTabelle()[i].Tln->Zaehler[TzPunkte]});
    return Pruefung({t}, dok.GetOffenePartien());
}

bool Ligaphase() {
    ModusEinstellungen e;
    e.Modus = CL8SPTurnierDok::Modus;
    e.AnzahlTeilnehmer = CL8SPTurnierDok::AnzahlTeilnehmer;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    CL8SPTurnierDok dok;
    Pruefe(dok.ErstelleNeu(e, true));
    messplan::SpieleLigaphase(dok);
    Partie* p = dok.GetPartie(0, 0);
    const int h = p->ToreHeim, g = p->ToreGast;
    Messe("Ligaphase, 36 Teams (144 Spiele, Playoff 16)", dok,
          [&](int w) { dok.SetzeErgebnis(p, w ? g + 1 : h, w ? h : g, true, false); });

    std::vector<Rang> t;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        t.push_back({dok.GetTabelle()[i].Platz, dok.GetTabelle()[i].Tln->Zaehler[TzPunkte]});
    int folge = 0;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlFolgeplaetze; ++i)
        if (dok.GetFolgeplatz(i)->Name.getCount()) ++folge;
    char dazu[64];
    std::snprintf(dazu, sizeof dazu, ", offene Playoffspiele %d, Folgeplaetze %d/16",
                  dok.GetOffenePlayoffPartien(), folge);
    return Pruefung({t}, dok.GetOffenePartien() + dok.GetOffenePlayoffPartien(), dazu) && folge == 16;
}

bool EishockeyLiga() {
    ModusEinstellungen e;
    e.Modus = DELDok::Modus;
    e.AnzahlTeilnehmer = 14;
    messplan::EishockeyPunkte(e);
    e.PunkteUnentschieden = 1;
    e.BestOfPrePlayoff = 3;
    e.BestOfPlayoff = 7;
    e.Titel = L"Messung";
    JaUmgebung u;
    DELDok dok(&u);
    Pruefe(dok.ErstelleNeu(e));
    const int frage = u.Meldungen;
    g_Abgelehnt += messplan::SpieleHauptrunde(dok);
    g_Abgelehnt += messplan::SpielePlayoffs(dok);

    const DelPartie* p = dok.GetPartie(0, 0);
    const int h = p->ToreHeim, g = p->ToreGast;
    const DelEntscheidung art = p->Overtime  ? DelEntscheidung::Overtime
                                : p->Penalty ? DelEntscheidung::Penalty
                                             : DelEntscheidung::Regulaer;
    Messe("Eishockey-Liga, 14 Teams (364 Spiele, 9 Serien)", dok,
          [&](int w) { dok.SetzeErgebnis(0, 0, w ? g : h, w ? h : g, art); });

    std::vector<Rang> t;
    for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
        t.push_back({dok.GetReihe(i)->Platz, dok.GetReihe(i)->Tln->Zaehler[EzPunkte]});
    const bool meister = dok.GetStufe(3)->Qualifiziert.GetAnzahlElemente() == 1;
    char dazu[64];
    std::snprintf(dazu, sizeof dazu, ", Meister %s, weitere Meldungen %d", meister ? "ja" : "NEIN",
                  u.Meldungen - frage);
    return Pruefung({t}, dok.GetOffenePartien(), dazu) && meister && frage == 1;
}

bool Gruppen() {
    ModusEinstellungen e;
    e.Modus = GruppenTurnierDok::ModusHinRueck;
    e.AnzahlGruppen = 12;
    e.TeilnehmerProGruppe = 4;
    e.AnzahlTeilnehmer = 48;
    e.TabellenOption = 0;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    GruppenTurnierDok dok;
    Pruefe(dok.ErstelleNeu(e));
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"Verein ", i)));
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            Pruefe(dok.SetzeErgebnis(dok.GetPartie(i), std::rand() % 3, std::rand() % 3, true, false));
        return true;
    });
    Partie* p = dok.GetPartie(0);
    const int h = p->ToreHeim, g = p->ToreGast;
    Messe("Gruppen, 12 zu 4 mit Rueckrunde (144 Spiele)", dok,
          [&](int w) { dok.SetzeErgebnis(p, w ? g + 1 : h, w ? h : g, true, false); });

    std::vector<std::vector<Rang>> tabellen;
    for (int gr = 0; gr < dok.GetAnzahlGruppen(); ++gr) {
        std::vector<Rang> t;
        for (int i = 0; i < dok.GetTeilnehmerProGruppe(); ++i)
            t.push_back({dok.GetTabelle(gr)[i].Platz, dok.GetTabelle(gr)[i].Tln->Zaehler[TzPunkte]});
        tabellen.push_back(t);
    }
    return Pruefung(tabellen, dok.GetOffenePartien());
}

// Sechs Staffeln zu acht, jede mit Hin- und Rückrunde nach der Kreismethode: 14 Runden zu 24 Spielen.
bool FreierPlan() {
    constexpr int Tabellen = 6, JeTabelle = 8, Runden = 2 * (JeTabelle - 1);
    ModusEinstellungen e;
    e.Modus = IndividuellesTurnierDok::Modus;
    e.TabellenTyp = 0; // Fußball
    e.TabellenOption = 0;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(e);
    g_Abgelehnt += messplan::FuelleFreienPlan(dok);
    const RndPartie* p = dok.GetPartie(0, 0);
    const int h = p->ToreHeim, g = p->ToreGast;
    Messe("Freier Plan, 6 Tabellen zu 8 (14 Runden, 336 Spiele)", dok,
          [&](int w) { dok.SetzeErgebnis(0, 0, w ? g + 1 : h, w ? h : g, true); });

    std::vector<std::vector<Rang>> tabellen;
    for (int t = 0; t < dok.GetAnzahlTabellen(); ++t) {
        std::vector<Rang> z;
        for (const InvidTabellenreihe& r : dok.GetTabelle(t)->Reihen) {
            const Teilnehmer* tln = dok.FindeTeilnehmer(r.Name);
            z.push_back({r.Platz, tln ? tln->Zaehler[TzPunkte] : -1});
        }
        tabellen.push_back(z);
    }
    int offen = 0, spiele = 0;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
        for (int i = 0; i < dok.GetAnzahlPartien(r); ++i) {
            IndividuellesTurnierDok::SpielSicht s;
            ++spiele;
            if (!dok.GetSpiel(r, i, s) || !s.Fertig) ++offen;
        }
    return Pruefung(tabellen, offen) && spiele == Tabellen * JeTabelle / 2 * Runden;
}

} // namespace

int wmain() {
    std::srand(1);
    std::printf("Neu zaehlen und ordnen nach einem geaenderten Ergebnis, beste von %d Laeufen:\n\n", Laeufe);
    bool gut = JederGegenJeden();
    gut = Ligaphase() && gut;
    gut = EishockeyLiga() && gut;
    gut = Gruppen() && gut;
    gut = FreierPlan() && gut;
    std::printf("\nAbgelehnte Operationen beim Aufbau: %d\n", g_Abgelehnt);
    return gut && g_Abgelehnt == 0 ? 0 : 1;
}
