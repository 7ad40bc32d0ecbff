// Für Tests der Eishockeyarten: die Einstellungen einer neuen Liga (Punkte 3/2/1/2/1) und welche Spiele
// einer Best-of-Serie gebraucht werden; dazu die eines individuellen Plans, der Eishockeyrunden kennt. Nur
// für Tests unter tests/app (bindet den Programmkern ein).
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/Satz.h"

#include <string>

namespace kvtest {

// Eine Liga mit n Mannschaften, Best of 3 (Pre-Playoff) und 7 (Playoffs), Remis ohne Punkte.
inline ModusEinstellungen EishockeyLiga(int n, const wchar_t* titel = L"Liga") {
    ModusEinstellungen e;
    e.Modus = 10;
    e.AnzahlTeilnehmer = n;
    e.Titel = titel;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.BestOfPrePlayoff = 3;
    e.BestOfPlayoff = 7;
    return e;
}

// "1" für jedes gebrauchte Spiel der Serie, "0" sonst.
inline std::string Gebraucht(const Satz& s) {
    std::string g;
    for (long long i = 0; i < s.Spiele.GetAnzahlElemente(); ++i)
        g += s.Spiele[i].Aktiv ? '1' : '0';
    return g;
}

} // namespace kvtest

namespace kvtest {

// Ein individueller Plan im Tabellenmodus modus (0 Fußball, 1 und 2 Eishockey, 3 ohne Tabelle) mit der
// Platzierungsfolge folge; Punkte 3/1 und im Eishockey 2/1/2/1.
inline ModusEinstellungen FreierPlan(int modus, int folge = 0) {
    ModusEinstellungen e;
    e.Modus = 17;
    e.Titel = L"Frei";
    e.TabellenTyp = modus;
    e.TabellenOption = folge;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    return e;
}

} // namespace kvtest
