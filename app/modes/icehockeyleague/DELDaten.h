// DELDaten: was die Eishockey-Liga hält (DELDok hält es als Ganzes und schreibt es in die Datei), dazu die
// Schritte, die nur diese Daten brauchen: ein Spiel oder Serienspiel finden, ein Serienspiel eintragen oder
// zurücknehmen. Sie melden nichts und sagen es keiner Ansicht; das tut die Operation, die sie ruft.
#pragma once

#include "app/shell/kinds/EishockeySpiel.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Satz.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <vector>

// Eine Stufe der Playoffs: ihr Name, ihre Serien und die Namen derer, die eine Serie gewonnen haben.
struct PlayoffRunde {
    KvStringW Name;
    KvArray<Satz> Serien{20};
    KvArray<KvStringW> Qualifiziert{20};
};

struct DELDaten : EishockeyTabellenKopf {
    static constexpr int ArtModus = 10;
    static constexpr int AnzahlStufen = 4; // 0 Pre-Playoff, 1 bis 3 Viertelfinale, Halbfinale, Finale

    std::vector<Teilnehmer> Teams;
    std::vector<Tabellenreihe> Reihen;
    std::vector<DELSpieltage> Spieltage;
    std::vector<PlayoffRunde> Stufen; // leer oder AnzahlStufen
    int Modus = ArtModus;
    int SpieleProTag = 0;
    int AktSpieltag = 0;
    int AktStufe = 0;
    int Gesamt = 0;
    int Offen = 0;
    int BestOfPlayoff = 0;
    int BestOfPre = 0;

    // Spiel m des Spieltags d; null außerhalb.
    DelPartie* Partie(int d, int m);
    // Spiel g der Serie k in Stufe s; serie wird ihre Serie (null außerhalb der Stufen und Serien).
    SatzPartien* Serienspiel(int s, int k, int g, Satz*& serie);
    // Ergebnis eines Serienspiels: fertig, Sieg gezählt, der Sieger der Serie in die Liste der Stufe.
    void TrageSerienspielEin(int stufe, Satz& serie, SatzPartien& spiel, int heim, int gast,
                             DelEntscheidung art);
    // Öffnet ein fertiges Serienspiel der Stufe (spätere Spiele beginnen von vorn); ohne Meldung. Die Namen
    // des Spiels verlassen die Liste der Stufe, außer dem, der die Serie danach noch gewonnen hat; die Siege
    // zählt ZaehleNeu.
    bool NimmSerienspielZurueck(int stufe, Satz& serie, SatzPartien& spiel);
    // Nimmt a und b einmal aus der Liste der Stufe, außer dem Sieger der Serie.
    void StreicheNichtMehrSieger(int stufe, const Satz& serie, const KvStringW& a, const KvStringW& b);
    // Der Sieger einer entschiedenen Serie; leer, solange sie offen ist.
    static KvStringW Sieger(const Satz& s);
    // Ein fertiges Spiel wieder offen, ohne Entscheidung.
    static void OeffneSpiel(DelPartie& p);
};

// Was der Abgleich mit OpenLigaDB zwischen zwei Durchgängen behält und nicht in die Datei gehört: der
// Änderungsstempel des Dienstes je Spieltag und je Stufe.
struct DELStempel {
    std::vector<tm> Tage;
    tm Stufen[DELDaten::AnzahlStufen] = {};
};
