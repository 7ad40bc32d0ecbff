// EishockeyImport: die Ergebnisdateien der Eishockey-Gruppen und -Runden, ganz gelesen, bevor sich etwas
// ändert. Eine Ergebniszeile: Heim, Gast, drei Drittel "h:g", Endstand "h:g", Penalty, Overtime ("true"
// irgendwo im Feld); darunter wahlweise ein Torblock "Treffer,n", n Torzeilen, "End". Eine Zeile ohne Heim
// oder Gast beendet die Datei; eine Zeile ohne vollständigen Endstand wird übergangen (nie als -1 gebucht).
//
// Die Runden lesen dazu die Paarungen einer späteren Runde: "Runde,N", dann je Hinspiel Datum, Zeit, Heim,
// Gast, mit Rückspielen danach deren Anstöße.
#pragma once

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

namespace eishockeyimport {

constexpr unsigned long MaxErgebnisse = 512000;
constexpr unsigned long MaxRunde = 16384;

struct Ergebnis {
    KvStringW Heim, Gast;
    int Drittel[DelPartie::AnzahlDrittelwerte] = {};
    int ToreHeim = 0, ToreGast = 0;
    bool Penalty = false, Overtime = false;
    bool MitToren = false;
    KvArray<Trefferliste> Tore{20};
};

// false mit Zeile (ab 1) und Grund, wenn ein Torblock nicht mit "End" schließt.
bool LeseErgebnisse(const KvStringW& text, std::vector<Ergebnis>& ergebnisse, int& zeile, KvStringW& grund);

// Schreibt Drittel, Entscheidungspaar und Tore (Seiten aus dem Stand) ins Spiel; buchen tut die Art.
void UebernimmDrittelUndTore(const Ergebnis& e, DelPartie& p);

struct Runde {
    int Nummer = 0; // 0: die erste Zeile ist kein "Runde,N"
    std::vector<importtext::Spielzeile> Paare;
    std::vector<importtext::Spielzeile> Rueckspiele;
};
// Die Paarungen bis zur ersten unbrauchbaren Zeile; paare und rueck: wie viele Zeilen die Runde höchstens hat.
bool LeseRunde(const KvStringW& text, int paare, int rueck, Runde& runde);

} // namespace eishockeyimport
