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

// Eishockey-Gruppen (Modus 14): gruppen Gruppen zu je proGruppe Mannschaften.
inline ModusEinstellungen EishockeyGruppen(int gruppen, int proGruppe, const wchar_t* titel = L"Eisgruppen") {
    ModusEinstellungen e;
    e.Modus = 14;
    e.AnzahlTeilnehmer = gruppen * proGruppe;
    e.AnzahlGruppen = gruppen;
    e.TeilnehmerProGruppe = proGruppe;
    e.Titel = titel;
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

#include "app/shell/records/Trefferliste.h"
#include "tests/support/KvTestHilfe.h"

#include <ctime>

namespace kvtest {

// Ein Tor mit Schütze, Seite (1 Heim, 2 Gast) und dem Stand danach.
inline Trefferliste Tor(const wchar_t* schuetze, int seite, int heim, int gast) {
    Trefferliste t;
    t.Torschuetze = schuetze;
    t.Minute = L"10";
    t.Seite = seite;
    t.StandHeim = heim;
    t.StandGast = gast;
    return t;
}

// Ein Anstoß in Kalenderwerten (Monat 1 bis 12, volles Jahr).
inline tm Anstoss(int jahr, int monat, int tag, int stunde, int minute) {
    tm z{};
    z.tm_year = jahr;
    z.tm_mon = monat;
    z.tm_mday = tag;
    z.tm_hour = stunde;
    z.tm_min = minute;
    return z;
}

// "Schütze(Verein)Treffer" je Zeile der Torschützenliste, mit Leerzeichen getrennt.
inline std::string Schuetzen(const KvArray<TlnTore>& liste) {
    std::string t;
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
        t += (i ? " " : "") + Text(liste[i].Torschuetze) + "(" + Utf8(Text(liste[i].Team)) + ")" +
             std::to_string(liste[i].Treffer);
    }
    return t;
}

} // namespace kvtest
