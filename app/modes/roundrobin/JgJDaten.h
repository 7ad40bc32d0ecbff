// JgJDaten: alles, was eine Datei von Jeder gegen Jeden hält. Das Dokument liest und baut in ein frisches
// Objekt und übernimmt es im Ganzen; die Importe bauen ihres oder buchen in das, welches das Dokument ihnen
// übergibt.
#pragma once

#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>

struct JgJDaten {
    int TabellenOption = 0;
    int AnzahlTeilnehmer = 0;
    int Modus = 0;
    int PunkteSieg = 0;
    int PunkteUnentschieden = 0;
    int TabellenTyp = 0;
    int OffenePartien = 0;
    int AnzahlPartien = 0;
    int AnzahlRunden = 0;
    int PartienProRunde = 0;
    int AktuelleRunde = 0;
    long Reserviert1 = 0;
    long AnsichtBreite = 0;
    long Reserviert2 = 0;
    long AnsichtHoehe = 0;
    bool ReserviertFlag = false;
    long Reserviert3 = 0;
    KvStringW Einheit{L"X"};
    KvStringW Einheit2{L"Y"};
    KvStringW Titel;
    KvStringW LigaPfad;
    int Halbzeit = 45;
    int Spielzeit = 90;
    std::unique_ptr<Teilnehmer[]> Tln;
    std::unique_ptr<Tabellenreihe[]> Reihen;
    std::unique_ptr<Partie[]> Partien;
    KvArray<TabPtzLegende> Legende;

    // Legt n Teilnehmer, n Zeilen (Zeile i auf Teilnehmer i, Platz i + 1) und m Spiele an.
    bool LegeAn(int n, int m);
    // Zeile i auf Teilnehmer i von feld, Platz i + 1: eine Tabelle, in der noch nichts zählt.
    static void StelleInFolge(Tabellenreihe* reihen, Teilnehmer* feld, int n);
    // Index des Teilnehmers im eigenen Feld, -1 für null oder einen fremden Record.
    int IndexVon(const Teilnehmer* t) const;
    // Erster Teilnehmer dieses Namens, verglichen ohne Leerzeichen; -1, wenn keiner.
    int FindeIndex(const KvStringW& name) const;
    // Ob t an Spieltag runde in einem anderen Spiel als ausser steht.
    bool SpieltInRunde(int runde, const Teilnehmer* t, int ausser) const;
};
