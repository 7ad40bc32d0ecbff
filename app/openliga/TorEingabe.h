// TorEingabe: die Tore eines Spiels in den Planansichten mit Torkasten (Jeder gegen Jeden, OpenligaDB) über
// den Tordialog eintragen, ändern und löschen, samt Zähler im Torschützenspeicher. Auslegen, Änderungsmarke
// und Neuzeichnen bleiben bei der Ansicht.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

#include <windows.h>

namespace toreingabe {

// Der Stand nach dem letzten Tor der Liste; ohne Tor 0 : 0.
void LetzterStand(const KvArray<Trefferliste>& tore, int& heim, int& gast);
// Fragt ein Tor der Seite (1 Heim, 2 Gast) mit dem vorgeschlagenen Stand; bei OK steht es in neu.
bool FrageNeuesTor(HWND besitzer, int seite, int standHeim, int standGast, Trefferliste& neu);
// Zeigt das Tor im Tordialog; bei OK übernimmt es die Eingaben.
bool AendereTor(HWND besitzer, Trefferliste& tor);
// Löscht das Tor: der Stand aller späteren Tore seiner Seite sinkt um eins, der Schütze verliert einen
// Treffer. false bei einem Index außerhalb der Liste.
bool LoescheTor(KvArray<Trefferliste>& tore, int index);

} // namespace toreingabe
