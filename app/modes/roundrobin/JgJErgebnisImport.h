// JgJErgebnisImport: Ergebnisse mit Torblöcken für den Plan, den das Dokument übergibt. Zeile für Zeile:
// jede Ergebniszeile mit ihrem Torblock wird gelesen, geprüft und gleich gebucht; eine Paarung, die es nicht
// gibt, wird übergangen (die Meldung am Ende nennt ihre Zeile). Leere Zeilen aus bloßen Zeilenvorschüben zählen
// nicht, die leere Zeile einer CR-LF-Datei und eine Zeile nur aus Kommas beenden die Datei (die Meldung nennt
// die Zeilen, die danach nicht mehr gelesen wurden). Eine Zeile ohne Heim, Gast oder Stand hält an, ebenso ein
// Torblock ohne "End": das Spiel behält die gelesenen Tore, sein Stand bleibt.
#pragma once

#include "app/modes/roundrobin/JgJDaten.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <vector>

class JgJTurnierDok;

class JgJErgebnisImport {
public:
    // Ein Ergebnis der Datei mit seinem Torblock.
    struct Satz {
        KvStringW Heim;
        KvStringW Gast;
        int ToreHeim = 0;
        int ToreGast = 0;
        bool MitToren = false;
        bool OhneEnde = false; // der Torblock endete ohne "End": nur die gelesenen Tore bleiben
        int Partie = -1;       // das Spiel im Plan; -1: keines, die Zeile wird übergangen
        int Zeile = 0;
        KvArray<Trefferliste> Tore;
    };

    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereCrLfZeilen = true;
    // Die Prüfung einer Zeile liest keine Tabelle: sie zählt einmal am Ende.
    static constexpr bool ZaehltJeZeile = false;

    // plan ist der des Dokuments; das Dokument markiert jede gebuchte Zeile als Änderung.
    JgJErgebnisImport(JgJTurnierDok& dok, JgJDaten& plan);

    bool Lies(importtext::Leser& l, std::vector<Satz>& ergebnisse);
    bool Buche(const std::vector<Satz>& ergebnisse);

private:
    void BucheTore(Partie& p, const Satz& erg);

    JgJTurnierDok& m_Dok;
    JgJDaten& m_D;
    // Die Spiele nach ihren Namen, wie FindePartie sie fände.
    teilnehmername::PaarVerzeichnis<const Partie> m_Paarungen;
};
