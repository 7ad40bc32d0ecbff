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

#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "tests/support/KvProgrammAblauf.h"

namespace kvtest {

// Eine Eishockey-Ligaphase mit n Mannschaften, Tabellentyp typ, Punkte 3/2/1/2/1 und Remis 1.
inline ModusEinstellungen Ligaphase(int n, int typ = 0) {
    ModusEinstellungen e = EishockeyLiga(n, L"CHL");
    e.Modus = ChlDok::Modus;
    e.TabellenTyp = typ;
    e.PunkteUnentschieden = 1;
    return e;
}

// Über den Rahmen (1600 x 900) eine Ligaphase mit sechs Mannschaften "T1" bis "T6", besetzten Spielen und ohne
// K.-o.-Phase (mitRunden: mit einfachen Runden für acht); null, wenn sie nicht entsteht.
inline ChlDok* LegeLigaphaseAn(TurnierFrame& rahmen, bool mitRunden = false, int tabellenTyp = 0) {
    rahmen.SetWindowPos(HWND_TOP, 0, 0, 1600, 900, SWP_SHOWWINDOW);
    ModusEinstellungen e = EishockeyLiga(6, L"Chl");
    e.Modus = eishockey::ModusLigaphase;
    e.TabellenTyp = tabellenTyp;
    LeereDialoge();
    FuehreDialog([mitRunden](HWND d) {
        Druecke(d, mitRunden ? IDC_FP_PLAN1 : IDC_FP_KEINER);
        if (mitRunden) ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 1, 0); // "8"
        Druecke(d, IDOK);
    });
    AntworteMit(IDYES); // "Partien besetzen", nach dem Folgeplan
    auto* dok = LegeAn<ChlDok>(rahmen, e, SlotChl);
    for (int i = 0; dok && i < 6; ++i)
        if (!dok->BenenneTeilnehmer(i, KvStringW((L"T" + std::to_wstring(i + 1)).c_str()))) return nullptr;
    PumpeNachrichten();
    LeereDialoge();
    return dok;
}

} // namespace kvtest
