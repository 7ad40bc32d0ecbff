// Platzierungsfolgen: jede Folge, die Assistent, Dialog "Tabellenplatz Findung" und Tabellen kennen, mit
// ihrem Text und ihren Schlüsseln an dieser einen Stelle. Folgen der Arten, die noch nicht gebaut sind,
// tragen bisher nur ihren Text; ihre Schlüssel kommen mit der Art dazu.
#pragma once

#include "app/shell/records/Teilnehmer.h"
#include "app/shell/standings/Rangfolge.h"

namespace platzierungsfolgen {

using rangfolge::Art;
using rangfolge::Folge;
using rangfolge::Schluessel;

namespace schluessel {

inline constexpr Schluessel Punkte{Art::Zaehler, TzPunkte};
inline constexpr Schluessel Differenz{Art::Zaehler, TzDifferenz};
inline constexpr Schluessel ToreFuer{Art::Zaehler, TzToreFuer};
inline constexpr Schluessel Siege{Art::Zaehler, TzSiege};
// Tabellentyp "SP | G | U | V | X | P": die Punkte stehen in Zähler 5.
inline constexpr Schluessel PunkteKurz{Art::Zaehler, TzToreGegen};
inline constexpr Schluessel AuswaertsTore{Art::AuswaertsTore};
inline constexpr Schluessel AuswaertsSiege{Art::AuswaertsSiege};
inline constexpr Schluessel DirektDifferenz{Art::DirektDifferenz};
inline constexpr Schluessel DirektAuswaerts{Art::DirektAuswaerts};
inline constexpr Schluessel DirektPunkte{Art::DirektPunkte};
inline constexpr Schluessel Name{Art::Name};

// Jeder gegen Jeden, Tabellentyp 0, Option 0 bis 2. Die Plätze trennt nur ein Anfang der Folge, bis zum
// ersten Schlüssel des direkten Vergleichs.
inline constexpr Schluessel Fussball0[] = {Punkte,          Differenz,       ToreFuer,
                                           DirektDifferenz, DirektAuswaerts, AuswaertsTore};
inline constexpr Schluessel Fussball0Platz[] = {Punkte, Differenz, ToreFuer, DirektDifferenz};
inline constexpr Schluessel Fussball1[] = {Punkte,        DirektDifferenz, Differenz,     ToreFuer,
                                           AuswaertsTore, Siege,           AuswaertsSiege};
// Ein verlorener direkter Vergleich trennt hier nicht, die Tordifferenz kommt noch dran.
inline constexpr Schluessel Fussball1Platz[] = {Punkte, {Art::DirektDifferenz, 0, true}, Differenz, ToreFuer};
inline constexpr Schluessel Fussball2[] = {Punkte, Differenz, ToreFuer, DirektPunkte, DirektDifferenz};
inline constexpr Schluessel Fussball2Platz[] = {Punkte, Differenz, ToreFuer, DirektPunkte};
// Tabellentyp 1: bei gleichen Punkten und Toren teilen sich nur Teilnehmer einen Platz, die gegeneinander
// spielten.
inline constexpr Schluessel Kurz[] = {PunkteKurz, ToreFuer, DirektDifferenz};
inline constexpr Schluessel KurzPlatz[] = {PunkteKurz, ToreFuer, {Art::OhneDuell}};
// Gruppen: sortiert wie Jeder gegen Jeden; Option 1 mit Kreisschutz im direkten Vergleich. Plätze: Zeilen,
// die gleich stehen und kein fertiges Duell hatten, trennt das; sonst entscheidet der Rest der Folge.
inline constexpr Schluessel Gruppe0Platz[] = {Punkte,          Differenz,       ToreFuer,     {Art::OhneDuell},
                                              DirektDifferenz, DirektAuswaerts, AuswaertsTore};
inline constexpr Schluessel Gruppe1[] = {Punkte,        {Art::DirektDifferenz, 0, false, true},
                                         Differenz,     ToreFuer,
                                         AuswaertsTore, Siege,
                                         AuswaertsSiege};
inline constexpr Schluessel Gruppe2Platz[] = {Punkte,           Differenz,   ToreFuer,
                                              {Art::OhneDuell}, DirektPunkte, DirektDifferenz};
inline constexpr Schluessel GruppeKurzPlatz[] = {PunkteKurz, ToreFuer};
inline constexpr Schluessel Satzmodus[] = {Punkte, Differenz, ToreFuer, Siege};
// Die Stärke der Gegner rechnet die Art je Teilnehmer vorab (Spalten LigaSpalte).
inline constexpr Schluessel Liga[] = {Punkte,         Differenz,      ToreFuer,       AuswaertsTore,  Siege,
                                      AuswaertsSiege, {Art::Wert, 0}, {Art::Wert, 1}, {Art::Wert, 2}, Name};
// Die Schlüssel danach ordnen Gleichplatzierte nur.
inline constexpr Schluessel LigaPlatz[] = {Punkte, Differenz, ToreFuer, AuswaertsTore, Siege, AuswaertsSiege};

// Eishockey: Punkte (Zähler) oder Punkte je Spiel (Spalte EisSchnitt), Tordifferenz (Spalte EisDifferenz),
// Tore, dann der direkte Vergleich über die gewerteten Duelle mit ihren Eishockeypunkten, Differenz und
// Toren; die Liga mit Punkten je Spiel kennt dazu die Auswärtstore der Duelle.
inline constexpr Schluessel EisPunkte{Art::Zaehler, EzPunkte};
inline constexpr Schluessel EisSchnitt{Art::Schnitt, 1};
inline constexpr Schluessel EisDifferenz{Art::Wert, 0};
inline constexpr Schluessel EisTore{Art::Zaehler, EzToreFuer};
inline constexpr Schluessel Eishockey[] = {EisPunkte, EisDifferenz, EisTore, {Art::DirektWertung},
                                           DirektDifferenz, {Art::DirektTore}};
inline constexpr Schluessel EishockeySchnitt[] = {EisSchnitt, EisDifferenz, EisTore, {Art::DirektWertung},
                                                  DirektDifferenz, {Art::DirektTore}};
inline constexpr Schluessel EishockeySchnittAuswaerts[] = {
    EisSchnitt, EisDifferenz, EisTore, {Art::DirektWertung}, DirektDifferenz, {Art::DirektTore}, DirektAuswaerts};
// Eishockey-Ligaphase: nach Punkten oder Punkten je Spiel die Siege in der regulären Spielzeit (Zähler), alle
// Siege (Spalte EisSiege), Tordifferenz, Tore, dann der direkte Vergleich wie oben.
inline constexpr Schluessel EisSiegeRegulaer{Art::Zaehler, EzSiegeRegulaer};
inline constexpr Schluessel EisSiege{Art::Wert, 2};
// Ohne Spiel kein Schnitt: die Zeile bleibt, wo sie ist.
inline constexpr Schluessel EisSchnittBleibt{Art::SchnittBleibt, 1};
// Eishockey-Gruppen mit Punkten je Spiel: wie oben, eine Zeile ohne Spiel bleibt aber, wo sie ist.
inline constexpr Schluessel EishockeyGruppeSchnitt[] = {EisSchnittBleibt, EisDifferenz, EisTore,
                                                        {Art::DirektWertung}, DirektDifferenz, {Art::DirektTore}};
inline constexpr Schluessel EishockeyGruppeSchnittAuswaerts[] = {
    EisSchnittBleibt, EisDifferenz, EisTore, {Art::DirektWertung}, DirektDifferenz, {Art::DirektTore},
    DirektAuswaerts};
inline constexpr Schluessel EishockeyLigaphase[] = {EisPunkte, EisSiegeRegulaer, EisSiege, EisDifferenz, EisTore,
                                                    {Art::DirektWertung}, DirektDifferenz, {Art::DirektTore}};
inline constexpr Schluessel EishockeyLigaphaseSchnitt[] = {
    EisSchnittBleibt, EisSiegeRegulaer, EisSiege, EisDifferenz, EisTore, {Art::DirektWertung}, DirektDifferenz,
    {Art::DirektTore}};

// Individueller Plan, Folge 1: die Auswärtssiege (nur fertige Spiele) rechnet die Art vorab als Spalte 0;
// die Plätze trennt der direkte Vergleich wie jeder andere Schlüssel.
inline constexpr Schluessel Individuell1[] = {Punkte,        DirektDifferenz, Differenz,     ToreFuer,
                                              AuswaertsTore, Siege,           {Art::Wert, 0}};
inline constexpr Schluessel Individuell1Platz[] = {Punkte, DirektDifferenz, Differenz, ToreFuer};

// Individueller Plan, Eishockey mit Punkten je Spiel: sortiert wie oben, beim Nummerieren zählt eine Zeile
// ohne Spiel mit dem Schnitt 0 und bekommt so ihren eigenen Platz unter den anderen.
inline constexpr Schluessel EisSchnittNull{Art::SchnittNull, 1};
inline constexpr Schluessel IndividuellEishockeySchnittPlatz[] = {
    EisSchnittNull, EisDifferenz, EisTore, {Art::DirektWertung}, DirektDifferenz, {Art::DirektTore}};
inline constexpr Schluessel IndividuellEishockeySchnittAuswaertsPlatz[] = {
    EisSchnittNull, EisDifferenz, EisTore, {Art::DirektWertung}, DirektDifferenz, {Art::DirektTore},
    DirektAuswaerts};

} // namespace schluessel

// Die Spalten der vorab gerechneten Werte der Eishockey-Folgen.
enum EishockeySpalte : int { EisDifferenz = 0, EisSchnitt = 1, EisSiege = 2, EisSpalten = 3 };

// Die Spalten der vorab gerechneten Werte der Folge Liga.
enum LigaSpalte : int { GegnerPunkte = 0, GegnerDifferenz = 1, GegnerTore = 2, LigaSpalten = 3 };

// Jeder gegen Jeden und Gruppen, Tabellentyp 0 ("SP | G | U | V | X+ | X- | XD | P"): Option 0, 1, 2.
inline constexpr Folge Fussball[] = {
    {L"P | XD | X+ | Erg. Vergleich | X Auswärts Vergleich | X Auswärts gesamt", schluessel::Fussball0,
     schluessel::Fussball0Platz},
    {L"P | Erg. Vergleich | XD | X+ | X Auswärts gesamt | Siege gesamt | Siege Ausw.", schluessel::Fussball1,
     schluessel::Fussball1Platz},
    {L"P | XD | X+ | Punkte Vergleich | Erg. Vergleich", schluessel::Fussball2, schluessel::Fussball2Platz},
};
// Gruppen, Tabellentyp 0, Option 0, 1, 2: dieselben Texte, Option 1 mit Kreisschutz.
inline constexpr Folge Gruppe[] = {
    {Fussball[0].text, schluessel::Fussball0, schluessel::Gruppe0Platz},
    {Fussball[1].text, schluessel::Gruppe1, schluessel::Fussball1Platz},
    {Fussball[2].text, schluessel::Fussball2, schluessel::Gruppe2Platz},
};
// Individueller Plan, Tabellenmodus 0, Folge 0 bis 2: die Texte von Jeder gegen Jeden.
inline constexpr Folge IndividuellFussball[] = {
    Fussball[0],
    {Fussball[1].text, schluessel::Individuell1, schluessel::Individuell1Platz},
    Fussball[2],
};
// Tabellentyp 1 ("SP | G | U | V | X | P").
inline constexpr Folge FussballKurz{L"P | X | Erg. Vergleich", schluessel::Kurz, schluessel::KurzPlatz};
inline constexpr Folge GruppeKurz{L"P | X | Erg. Vergleich", schluessel::Kurz, schluessel::GruppeKurzPlatz};
// Satzmodus: Punkte, Satzpunktdifferenz, gewonnene Satzpunkte, Siege.
inline constexpr Folge Satzmodus{L"Pkt. | Diff | Spiele+ | Siege", schluessel::Satzmodus,
                                 schluessel::Satzmodus};
// OpenligaDB-Plan und Ligaphase: zehn Schlüssel bis zum Namen; Plätze trennen nur die ersten sechs.
inline constexpr Folge Liga{
    L"P | XD | X+ | X+ Auswärts Vergleich | Siege | Siege auswärts | GesamtPunkte der "
    L"Gegner | Gesamt XD Gegner | Gesamt X+ Gegner",
    schluessel::Liga, schluessel::LigaPlatz};

// Eishockey mit Punkten oder Punkten je Spiel; die Plätze trennt die ganze Folge.
inline constexpr Folge Eishockey{L"Pkt. | Delta Tore | Tore+ | direkte Vergleich", schluessel::Eishockey,
                                 schluessel::Eishockey};
inline constexpr Folge EishockeySchnitt{L"Ø | Delta Tore | Tore+ | direkte Vergleich",
                                        schluessel::EishockeySchnitt, schluessel::EishockeySchnitt};
inline constexpr Folge EishockeySchnittLiga{
    L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore direkter Vergleich",
    schluessel::EishockeySchnittAuswaerts, schluessel::EishockeySchnittAuswaerts};
// Individueller Plan, Eishockey mit Punkten je Spiel, Folge 0 und 1: Texte und Sortieren wie die Liga.
inline constexpr Folge IndividuellEishockeySchnitt[] = {
    {EishockeySchnitt.text, schluessel::EishockeySchnitt, schluessel::IndividuellEishockeySchnittPlatz},
    {EishockeySchnittLiga.text, schluessel::EishockeySchnittAuswaerts,
     schluessel::IndividuellEishockeySchnittAuswaertsPlatz},
};
// Eishockey-Gruppen mit Punkten je Spiel, Wahl 1: zuletzt die eigenen Tore als Gast in den Duellen der beiden.
inline constexpr Folge EishockeySchnittGruppe{
    L"Ø | Delta Tore | Tore+ | direkte Vergleich | Auswaertstore dirketer Vergleich",
    schluessel::EishockeyGruppeSchnittAuswaerts, schluessel::EishockeyGruppeSchnittAuswaerts};
// Eishockey-Gruppen mit Punkten je Spiel, Wahl 0 (Text wie EishockeySchnitt).
inline constexpr Folge EishockeyGruppeSchnitt{L"Ø | Delta Tore | Tore+ | direkte Vergleich",
                                              schluessel::EishockeyGruppeSchnitt, schluessel::EishockeyGruppeSchnitt};
// Eishockey-Ligaphase; die Plätze trennt die ganze Folge.
inline constexpr Folge EishockeyLigaphase{L"Pkt. | Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+",
                                          schluessel::EishockeyLigaphase, schluessel::EishockeyLigaphase};
inline constexpr Folge EishockeyLigaphaseSchnitt{
    L"Ø | Siege normale Spielzeit | Siege gesamt | Delta Tore | Tore+", schluessel::EishockeyLigaphaseSchnitt,
    schluessel::EishockeyLigaphaseSchnitt};

} // namespace platzierungsfolgen
