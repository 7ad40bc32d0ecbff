// EishockeyTabelle: was ein fertiges Eishockeyspiel (DelPartie) in die Zähler seiner Mannschaften bucht und
// wie eine Eishockey-Tabelle mit der einen Rangfolge geordnet wird. Jede Eishockeyart zählt und ordnet so.
//
// Was ein Spiel zählt, folgt allein aus Endstand und Marken: Overtime vor Penalty, ein Sieg ohne beide Marken
// zählt als Sieg in der regulären Spielzeit, ein Remis bringt beiden die Remispunkte. Eine Art bucht kein
// einzelnes Ergebnis hinein oder heraus: sie zählt nach jeder Änderung alle fertigen Spiele neu (ZaehleNeu)
// und ordnet dann, immer von der Teilnehmerliste aus.
#pragma once

#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/standings/Rangfolge.h"

#include <memory>
#include <span>

namespace eishockeytabelle {

struct Wertung {
    EishockeyPunktwerte Punkte;
    int Remis = 0;
};

// Bucht das Spiel einmal in die Zähler von Heim und Gast; ohne beide Seiten nichts.
void Buche(const DelPartie& p, const Wertung& w);

// Die eine Zählung einer Tabelle: die Zähler der anzahl Mannschaften in feld auf null, dann jedes fertige
// Spiel der Listen in Planfolge gebucht (nur wenn zaehlt: ein Tabellentyp, der eine Tabelle führt). Ergebnis:
// die Zahl der fertigen Spiele, auch wenn nichts gebucht wurde.
int ZaehleNeu(Teilnehmer* feld, int anzahl, std::span<const KvArray<DelPartie>* const> listen,
              const Wertung& w, bool zaehlt);

// Punkte mit neuen Werten aus den Sieg- und Niederlagenzählern, dazu die Remis (Spiele ohne Sieg und
// Niederlage) mit ihren Punkten.
void BerechnePunkte(Teilnehmer& t, const Wertung& w);

// Punkte je Spiel mal 100, kaufmännisch gerundet; ohne Spiel rangfolge::Fehlt.
long long PunkteJeSpiel(const Teilnehmer& t);

// Ordnet die n Zeilen über die anzahl Mannschaften in feld: Tabellentyp 0 nach Punkten, 1 nach Punkten je
// Spiel (Wahl 1 mit den Auswärtstoren der Duelle; eine andere Wahl wie 0); ein anderer Typ ordnet nicht.
// Der direkte Vergleich zählt die fertigen Duelle der Spieltage, je Paar höchstens eines pro Spieltag, ein
// Remis nur nach Penaltyschießen.
void Ordne(Tabellenreihe* reihen, int n, const Teilnehmer* feld, int anzahl,
           std::span<const DELSpieltage> tage, const Wertung& w, int typ, int wahl);

// Die Folgen der Eishockey-Ligaphase (nur Wahl 0) und der Eishockey-Gruppen (Wahl 0, mit Punkten je Spiel
// auch 1: zuletzt die Auswärtstore der Duelle) je Tabellentyp; null: die Tabelle bleibt, wie sie ist.
const rangfolge::Folge* FolgeLigaphase(int typ, int wahl);
const rangfolge::Folge* FolgeGruppe(int typ, int wahl);

// Ordnet die n Zeilen mit folge. Duelle sind die fertigen Spiele der Listen; mit einmalJeListe zählt je Paar
// nur sein erstes Spiel einer Liste (ein Spieltag), sonst jedes. Ein Remis zählt nur nach Penaltyschießen.
void OrdneMit(const rangfolge::Folge& folge, Tabellenreihe* reihen, int n, const Teilnehmer* feld, int anzahl,
              std::span<const KvArray<DelPartie>* const> listen, bool einmalJeListe, const Wertung& w);

// Ein Endstand für ein Spiel mit beiden Seiten: Tore, "fertig" und die Entscheidung (Overtime vor Penalty)
// stehen danach im Spiel, ein altes Ergebnis ist ersetzt; die Zähler rechnet die Art danach neu. false ohne
// beide Seiten.
bool TrageEin(DelPartie& p, int heim, int gast, bool overtime, bool penalty);
// Öffnet ein fertiges Ergebnis: das Spiel ist offen, ohne Entscheidung; false, wenn es nicht fertig war.
bool NimmZurueck(DelPartie& p);
// Der Stand aus dem Ergebnisdialog für ein Spiel mit beiden Seiten: Drittel und Stand ersetzen die alten; ein
// fertiger zählt mit seiner Entscheidung, sonst behält das Spiel nur die Werte und ob es läuft.
void TrageStandEin(DelPartie& p, const DelStand& stand);
// Ein fertiges Spiel als Duell des direkten Vergleichs (heim, gast: Indizes in das Feld) mit den Punkten, die
// es jeder Seite gab; false für ein offenes Spiel und ein Remis ohne Penaltyschießen.
bool AlsDuell(const DelPartie& p, const Wertung& w, int heim, int gast, rangfolge::Spiel& s);
// Ordnet wie Ordne, mit den Duellen, die die Art selbst ausgewählt hat (jedes zählt); Punkte je Spiel
// nummerieren mit den Folgen des individuellen Plans (ohne Spiel der Schnitt 0).
void OrdneDuelle(Tabellenreihe* reihen, int n, const Teilnehmer* feld, int anzahl,
                 std::span<const rangfolge::Spiel> duelle, int typ, int wahl);

// Die Folge der Eishockey-Liga je Tabellentyp (Wahl 1 mit Punkten je Spiel: die Auswärtstore der Duelle);
// null: die Tabelle bleibt, wie sie ist.
const rangfolge::Folge* FolgeLiga(int typ, int wahl);

// Der direkte Vergleich von a und b über die Listen (mit einmalJeListe nur ihr erstes Spiel je Liste): die
// Kopien ka und kb beginnen mit allen Zählern 0 und bekommen Punkte, Tore und Gegentore der fertigen Duelle,
// ein Remis nur nach Penaltyschießen. auswaerts, wenn gegeben: [0] die Tore von a, [1] die von b, jeweils
// als Gast geschossen.
void DirekterVergleich(std::span<const KvArray<DelPartie>* const> listen, bool einmalJeListe,
                       const Teilnehmer* a, const Teilnehmer* b, const Wertung& w, Teilnehmer& ka,
                       Teilnehmer& kb, int* auswaerts = nullptr);

// Teiltabellen in eigenen Fenstern: nur Heim- oder nur Auswärtsspiele, oder vorläufig (alles Fertige, dazu
// jedes laufende Spiel mit seinem Stand als Sieg in der regulären Spielzeit).
enum class Teil { Heim, Auswaerts, Vorlaeufig };
struct TabellenKopie {
    std::unique_ptr<Teilnehmer[]> Tln;
    std::unique_ptr<Tabellenreihe[]> Reihen; // zeigen in Tln
    int Anzahl = 0;
};
// Was eine Tabelle mit Spieltagen ausmacht: Mannschaften, ihre Zeilen (zeigen in teams), die Spieltage, die
// Wertung, ob der Tabellentyp zählt, und die Folge (null: ungeordnet).
struct Tabellenstand {
    std::span<const Teilnehmer> teams;
    std::span<const Tabellenreihe> reihen;
    std::span<const DELSpieltage> tage;
    Wertung wertung;
    bool zaehlt = true;
    const rangfolge::Folge* folge = nullptr;
};
// Kopien der Mannschaften und Zeilen, von null gezählt und von der Folge der Mannschaften aus geordnet wie
// die Tabelle; das Original bleibt, wie es ist. Heim und Auswärts ohne gezähltes Spiel: false.
bool BaueTeiltabelle(Teil art, const Tabellenstand& stand, TabellenKopie& kopie);

} // namespace eishockeytabelle
