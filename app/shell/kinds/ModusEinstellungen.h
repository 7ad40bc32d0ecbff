// ModusEinstellungen: alles, was ein neues Turnier aus dem Assistenten mitbekommt. Die Seite des
// Assistenten hält einen solchen Record und schreibt ihn beim Beenden; jede Turnierart liest beim Anlegen
// nur ihn. So lässt sich eine Art auch ohne Assistent anlegen (Tests, Importe).
//
// Die Vorgaben sind die der Seite vor dem ersten Lauf; Zahlenfelder, die der Benutzer leer lässt, kommen
// als 0 an.
#pragma once

#include "gantrel/base/KvStringW.h"

struct ModusEinstellungen {
    int Modus = 0;              // 0 bis 17, siehe die Modusliste des Assistenten
    int TabellenTyp = 0;        // -1: die Liste war leer
    int TabellenOption = 0;     // Platzierungsfolge; -1: die Liste war leer
    int AnzahlTeilnehmer = 0;   // 0: die Art fragt die Namen selbst ab (Jeder gegen Jeden)
    int PunkteSieg = 0;
    int PunkteUnentschieden = 0;
    int PunkteOvertimeSieg = 0;
    int PunkteOvertimeNiederlage = 0;
    int PunktePenaltySieg = 0;
    int PunktePenaltyNiederlage = 0;
    int AnzahlGruppen = 0;
    int TeilnehmerProGruppe = 0;
    int FeldGroesse = 0;        // K.-o.-Feld
    int SatzBestOf = 0;         // 3, 5, 7 oder frei; 0: nichts gewählt
    int SpieleProPartie = 0;
    int BestOfPrePlayoff = 3;
    int BestOfPlayoff = 7;
    int Halbzeit = 45;          // Minuten
    int Spielzeit = 90;
    bool Import = false;        // die Seite endete über "Import"
    bool ZweiSiege = true;      // xWeiter: "Zwei" (sonst "Drei"); die Seite setzt es beim Öffnen
    bool BestOf3 = false;
    bool BestOf5 = false;
    bool BestOf7 = false;
    bool BestOfFrei = false;
    bool Rueckrunde = false;
    bool LetzterSatzTiebreak = false;
    bool RueckspielGruppeRunde = false;
    bool Platz3Spiel = false;
    wchar_t Einheit[3] = {};    // höchstens zwei Zeichen, leer erlaubt
    wchar_t Einheit2[3] = {};   // schreibt die Seite nicht
    KvStringW Titel;
};
