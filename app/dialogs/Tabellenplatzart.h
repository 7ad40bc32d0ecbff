// Tabellenplatzart: die besonderen Tabellenplätze (Meister, Abstieg ...) einer Tabelle bearbeiten,
// für jede Art mit Tabelle. Die Farbe gehört dem Platz (der Zeile), nicht dem Teilnehmer; die Legende nennt jede
// Bezeichnung einmal. Der Dialog bekommt je gefärbter Zeile einen Eintrag und gibt seine Liste zurück.
#pragma once

#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvBasis.h"

namespace tabellenplatzart {

// Ein Eintrag je gefärbter Zeile, deren Farbe die Legende benennt; jede Zeile verliert dabei ihre Farbe.
// Eine Farbe ohne Bezeichnung in der Legende fällt weg.
void FuelleListe(Tabellenreihe* reihen, int anzahl, const KvArray<TabPtzLegende>& legende,
                 KvArray<TabPtzLegende>& liste);
// Färbt die Zeilen nach der Liste und baut die Legende neu (erste Farbe je Bezeichnung); Plätze außerhalb
// 1 … anzahl fallen weg.
void UebernehmeListe(const KvArray<TabPtzLegende>& liste, Tabellenreihe* reihen, int anzahl,
                     KvArray<TabPtzLegende>& legende);
// Nur der Dialog über besitzer, auch ohne Zeilen: die Liste aus Kopien der Zeilen (die Zeilen selbst
// bleiben) und den Einträgen der Legende hinter der letzten Zeile. true und seine Liste nach "OK"; false
// nach "Abbrechen" oder ohne Besitzer. Für Arten, deren Platz in mehreren Tabellen gilt.
bool FrageListe(HWND besitzer, const Tabellenreihe* reihen, int anzahl, const KvArray<TabPtzLegende>& legende,
                KvArray<TabPtzLegende>& liste);
// Der ganze Ablauf mit dem Dialog über besitzer; nichts ohne Besitzer oder Zeilen. true, wenn danach eine
// Zeile eine andere Farbe hat oder die Legende anders aussieht.
bool Bearbeite(HWND besitzer, Tabellenreihe* reihen, int anzahl, KvArray<TabPtzLegende>& legende);

} // namespace tabellenplatzart
