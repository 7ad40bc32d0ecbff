// Satz und seine Spiele: eine Best-of-Serie des Eishockey-Playoffs (Satz) mit ihren Spielen (SatzPartien),
// und das Satzspiel zweier Teilnehmer (SatzJgJRundenPartie) mit seinen Spielen (SatzJgjSpiele), deren Sätze
// wieder SatzPartien sind; eine Runde solcher Partien (SatzJgJRunden). Wie eine Serie weiterläuft und wie
// ein Satzergebnis in Spiel, Partie und Tabelle zählt (SatzWertung), steht hier einmal für alle Arten.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <vector>

struct Teilnehmer;

// Wie eine Best-of-Folge von Sätzen (oder Spielen einer Serie) weiterläuft, für alle Satzarten an einer Stelle.
namespace satzregel {

// So viele Sätze braucht eine Seite zum Sieg.
constexpr int Noetig(int bestOf) {
    return bestOf / 2 + 1;
}

// Der Satz, der beim Stand h:g zusätzlich ins Spiel kommt, oder -1. Die ersten Noetig Sätze sind immer im
// Spiel; danach kommt der nächste nur, solange beide Seiten einen Satz haben, keine gewonnen hat und es ihn
// unter den anzahl Sätzen gibt.
constexpr int NaechsterSatz(int bestOf, int h, int g, int anzahl) {
    const int noetig = Noetig(bestOf);
    const int gespielt = h + g;
    if (gespielt < noetig || h <= 0 || g <= 0 || h >= noetig || g >= noetig || gespielt >= anzahl) return -1;
    return gespielt;
}

} // namespace satzregel

struct SatzPartien {
    KvStringW Heim;
    KvStringW Gast;
    int PunkteHeim = 0;
    int PunkteGast = 0;
    bool Aktiv = false; // das Spiel findet statt (in einer Serie: es wird gebraucht)
    bool SatzFertig = false;
    bool SatzLaeuft = false;
    bool Overtime = false;
    bool Penalty = false;
    bool AnstossBekannt = false;
    tm Anstoss{};
    Gdiplus::RectF SatzBox;
    bool TrefferOffen = false;
    bool TrefferAuswahl = false;
    Gdiplus::RectF TrefferRechteck;
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF BildRechteck1;
    Gdiplus::RectF BildRechteck2;
    int Drittel[10] = {}; // Reihenfolge wie DelPartie
    KvArray<Trefferliste> Treffer{20};

    // Die Zustandszeile des Serienspiels; das Playoff kennt kein "Ende Penalty".
    KvStringW GetStatusText() const;
    // Wie beim Spiel eines Spieltags (DelPartie).
    void BerechneDrittel();
    void VertauscheSeiten();
};

struct Satz {
    int BestOf = 0;
    KvStringW Team1;
    KvStringW Team2;
    int SiegeTeam1 = 0;
    int SiegeTeam2 = 0;
    KvArray<SatzPartien> Spiele{20};

    int GetSiegeNoetig() const { return satzregel::Noetig(BestOf); }
    bool IstEntschieden() const;
    // Füllt die Serie auf BestOf Spiele auf; gebraucht sind genau die ersten BestOf / 2 + 1, auch wenn ein
    // früheres größeres BestOf mehr Spiele hinterließ (entfernt wird keines, nachgezählt nichts).
    bool PasseBestOfAn();
    // Trägt das Ergebnis eines Spiels der Serie ein und zählt den Sieg für den Club, der es mit mehr Toren
    // gewann; ein Gleichstand zählt für den Club, der nicht zu Hause spielte, ein Spiel, dessen Heimseite
    // keiner der beiden ist, für niemanden. Steht die Serie danach so, dass noch ein Spiel fehlt, wird das
    // nächste gebraucht, mit getauschtem Heimrecht.
    void TrageSpielEin(SatzPartien& spiel, int heim, int gast, bool overtime);
    // Öffnet ein fertiges Spiel wieder und zählt die Serie aus ihren Spielen neu: ab dem ersten offenen Spiel
    // wird jedes Spiel zurückgesetzt (Tore und Marken; Torliste, Drittel und Anstoß bleiben). Gebraucht
    // bleiben davon die ersten BestOf / 2 + 1 und das zurückgenommene, außer die Serie ist schon
    // entschieden. false, wenn das Spiel nicht zur Serie gehört oder nicht fertig ist.
    bool NimmSpielZurueck(SatzPartien& spiel);
    // Die Siege beider Clubs aus den fertigen Spielen der Serie, wie sie TrageSpielEin zählt (nach dem Lesen).
    void ZaehleSiegeNeu();
    // Ordnet die gebrauchten Spiele nach Anstoß (ganze Records wandern); ein gebrauchtes Spiel ohne Anstoß
    // kommt nach vorn.
    void SortiereNachAnstoss();
    // Dieselbe Folge als Indizes; die Records bleiben, wo sie sind (die Playoff-Ansicht legt so aus).
    std::vector<int> FolgeNachAnstoss() const;
};

struct SatzJgjSpiele {
    KvArray<SatzPartien> Saetze{20};
    Gdiplus::RectF Rechteck;
    int SaetzeHeim = 0;
    int SaetzeGast = 0;
    bool Fertig = false;
};

namespace satzregel {

// Ob Satz s (ab 0) des Spiels jetzt eingegeben werden darf: nicht als offener Satz eines entschiedenen Spiels,
// und der letzte mögliche Satz erst, wenn die Sätze davor ihn zum Entscheidungssatz machen.
bool KannEintragen(int bestOf, const SatzJgjSpiele& spiel, int s);

} // namespace satzregel

struct SatzJgJRundenPartie {
    int BestOf = 0; // Sätze je Spiel, vom Dokument übernommen
    Teilnehmer* Heim = nullptr;
    Teilnehmer* Gast = nullptr;
    int SpieleHeim = 0;
    int SpieleGast = 0;
    Gdiplus::RectF Rechteck;
    bool AnstossBekannt = false;
    tm Anstoss{};
    KvArray<SatzJgjSpiele> Spiele{20};
};

// Tauscht Heim und Gast samt gewonnener Spiele, Sätze, Punkte und der Seiten der Tore; Tore ohne Seite behalten
// ihren Stand.
void VertauscheSeiten(SatzJgJRundenPartie& p);

// Eine Runde der Satzarten: ein Spieltag von Jeder gegen Jeden, eine Gruppe der Satzgruppen.
struct SatzJgJRunden {
    KvArray<SatzJgJRundenPartie> Partien{64};
    KvStringW Name;
    int Index = 0; // Stelle der Runde im Plan, ab 0
};

// Was eine Runde der Satzarten auf dem Bildschirm braucht, nach den Kästen, die ihre Ansicht in Partie, Spiel
// und Satz gelegt hat (Zeichenkoordinaten).
namespace satzbild {

enum PunktArt { PunktNichts = 0, PunktHeim = 1, PunktGast = 2, PunktSpiel = 3 };
// Ein Namensfeld einer Partie (Art 1, 2: die Zeile ab 25 unter ihrer Oberkante, links und rechts der Mitte)
// oder ein Satz eines Spiels (Art 3 mit Spiel und Satz). Ein Punkt in einem Spiel, aber in keinem Satz, meldet
// Art 3 und das Spiel ohne Partie. Ohne Runde liegt dort nichts.
SatzJgJRundenPartie* PartieAnPunkt(SatzJgJRunden* runde, float x, float y, int& art,
                                   SatzJgjSpiele** spiel = nullptr, SatzPartien** satz = nullptr);
// Die Stellen 0 … n - 1 der Partien nach Anstoß (Tauschsortierung, gleiche in Planfolge).
void NachAnstoss(const SatzJgJRunden& runde, KvArray<int>& folge);

} // namespace satzbild

// Wie Satzergebnisse zählen. Ein Satz geht an die Seite mit mehr Punkten, ein Spiel an die Seite, die
// BestOf / 2 + 1 Sätze hat (oder an die mit mehr Sätzen, wenn alle BestOf gespielt sind), die Partie an die
// Seite mit mehr Spielen, sobald alle SpieleProPartie entschieden sind. Die Zähler der Teilnehmer
// (TabellenZaehler): Satzpunkte für und gegen mit Differenz, Partien, Sieg, Remis, Niederlage und Punkte;
// geordnet wird die Tabelle nach der Folge platzierungsfolgen::Satzmodus.
// Mit LetzterSatzTiebreak zählt der Entscheidungssatz (die Sätze stehen BestOf / 2 : BestOf / 2) nur einen
// Punkt für seinen Sieger und keinen dagegen.
//
// Was eine Partie zu den Zählern beiträgt, folgt allein aus ihren gebuchten Sätzen, in der Folge ihrer
// Stellen gelesen. Buchen und Zurücknehmen ziehen den alten Beitrag ab und zählen den neuen dazu: so ist das
// Zurücknehmen immer das genaue Gegenstück, auch für einen früheren Satz eines Spiels, dessen
// Entscheidungssatz schon gebucht ist.
struct SatzWertung {
    int BestOf = 0;
    int SpieleProPartie = 0;
    int PunkteSieg = 0;
    int PunkteUnentschieden = 0;
    bool LetzterSatzTiebreak = false;

    // Was eine Buchung an der Partie änderte.
    enum Folge {
        Nichts,        // nichts gebucht oder zurückgenommen
        Satz,          // der Satz zählt (oder nicht mehr), die Partie blieb, wie sie war
        PartieFertig,  // die Partie ist dadurch komplett geworden
        PartieOffen,   // die Partie war komplett und ist es nicht mehr
    };

    int GetSaetzeNoetig() const { return satzregel::Noetig(BestOf); }
    // Die gewonnenen Sätze stehen so, dass der nächste Satz entscheidet.
    bool IstEntscheidungssatz(int saetzeHeim, int saetzeGast) const;
    bool IstSpielEntschieden(int saetzeHeim, int saetzeGast) const;
    bool IstKomplett(const SatzJgJRundenPartie& partie) const;
    bool HatLaufendenSatz(const SatzJgJRundenPartie& partie) const;

    // Jeder Satz der Partie wird wieder neu: Punkte, Marken, Zeit und Tore weg; die Stände der Partie folgen.
    // Teilnehmer und Anstoß der Partie bleiben, die Zähler zählt die Art danach neu. Ergebnis: ob die Partie
    // dadurch wieder offen ist (PartieOffen), nur Sätze verlor (Satz) oder keinen hatte (Nichts).
    Folge SetzePartieZurueck(SatzJgJRundenPartie& partie) const;

    // Rechnet eine Partie aus ihren gebuchten Sätzen nach: ob ihre Stände (gewonnene Sätze und Entscheidung
    // jedes Spiels, gewonnene Spiele) stimmen; ihr Beitrag zu den Zählern kommt zu heim und gast dazu.
    struct Nachrechnung {
        bool StaendeStimmen = true;
        bool Gebucht = false; // mindestens ein Satz zählt
        bool Komplett = false;
    };
    Nachrechnung RechneNach(const SatzJgJRundenPartie& partie, Teilnehmer& heim, Teilnehmer& gast) const;
    // Nach dem Lesen: schreibt die Stände der Partie aus ihren gebuchten Sätzen neu, wie nach jeder Buchung,
    // und zählt ihren Beitrag zu ihren Teilnehmern, wenn sie beide hat.
    Nachrechnung ZaehleNeu(SatzJgJRundenPartie& partie) const;
};
