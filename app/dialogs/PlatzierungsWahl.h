// Die Wahl "Tabellenplatz Findung" für jede Art: der Dialog (DialogTabPlFind) bietet die Platzierungsfolgen an,
// die die Art nennt, mit ihren Texten aus Platzierungsfolgen.h, so dass kein Text ein zweites Mal dasteht.
// Die Art sagt nur, welche Folgen sie anbietet, und tut mit der gewählten, was sie will.
//
// Ohne den Dialog im Kopf: sein Legendensatz soll nicht in jede Ansicht wandern, die wählen lässt.
#pragma once

#include "app/shell/standings/Rangfolge.h"

#include <windows.h>

#include <span>

namespace platzierungswahl {

// Bietet die Folgen in dieser Reihenfolge an; der Index der gewählten, -1 bei Abbruch, ohne Wahl oder ohne
// Folgen (dann erscheint der Dialog leer).
int Waehle(HWND besitzer, std::span<const rangfolge::Folge* const> folgen);
// Dasselbe für eine Reihe von Folgen (etwa platzierungsfolgen::Fussball).
int Waehle(HWND besitzer, std::span<const rangfolge::Folge> folgen);

} // namespace platzierungswahl
