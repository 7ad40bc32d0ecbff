// CL8Daten: was die Ligaphase hält (Teilnehmer, Tabellenzeilen, Spieltage, Playoff, Folgeplätze, Legende und
// Einstellungen). Das Dokument besitzt genau eines; Anlegen und Lesen bauen ein frisches und tauschen es erst
// nach Erfolg ein. Die Importe buchen in das, was das Dokument ihnen in seiner Importoperation gibt.
#pragma once

#include "app/shell/records/Partie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <memory>

struct CL8Spieltag {
    static constexpr int AnzahlPartien = 18;
    int Nummer = 0; // ab 1; 0 in einem Block ohne Spieltag
    Partie Partien[AnzahlPartien];
};

// Ein Platz der nächsten Runde: der Name, leer solange offen, und sein Kasten in der Playoff-Ansicht.
struct CL8Folgeplatz {
    KvStringW Name;
    Gdiplus::RectF Kasten;
};

struct CL8Daten {
    static constexpr int AnzahlTeilnehmer = 36;
    static constexpr int AnzahlSpieltage = 8;
    // In der Datei steht die Zahl der Spieltage plus eins (ein Block bleibt leer und wird nicht gespeichert).
    static constexpr int SpieltagsZahl = AnzahlSpieltage + 1;
    static constexpr int AnzahlDuelle = 8;
    static constexpr int AnzahlFolgeplaetze = 16;

    std::unique_ptr<Teilnehmer[]> Tln;
    std::unique_ptr<Tabellenreihe[]> Reihen;
    std::unique_ptr<CL8Spieltag[]> Spieltage; // SpieltagsZahl Blöcke, der letzte bleibt leer
    std::unique_ptr<Partie[]> Playoff;        // Hinspiele 0..7, Rückspiele 8..15
    std::unique_ptr<CL8Folgeplatz[]> Folgeplaetze;
    KvArray<TabPtzLegende> Legende;
    KvStringW Titel;
    KvStringW Einheit{L"X"};
    KvStringW Einheit2{L"Y"};
    KvStringW Liga;
    unsigned KoArt = 0;
    int TabellenTyp = 0;
    int PunkteSieg = 0;
    int PunkteUnentschieden = 0;
    int Platzierung = 0;
    int OffenePartien = 0;
    int OffenePlayoff = 0;
    int Halbzeit = 45;
    int Spielzeit = 90;
    int AnsichtBreite = 0, AnsichtHoehe = 0;
    int BereichBreite = 0, BereichHoehe = 0;
    int PlayoffBreite = 0, PlayoffHoehe = 0;
    int ListeX = 0, ListeY = 0;
    int AktiverReiter = 0;
    bool TeilnehmerImportiert = false;
    bool FolgeVonHand = false;

    int IndexVon(const Teilnehmer* t) const;
    // Legt Teilnehmer, Zeilen, Spieltage, Playoff und Folgeplätze leer an; false ohne Speicher.
    bool LegeAn();
    // Die Paarungen der acht Spieltage nach der Kreismethode (die ersten acht Runden).
    void ErstellePlan();
    // Die Zähler des Felds (die Teilnehmer oder ihre Kopien, je am Index des Teilnehmers) von null aus allen
    // fertigen Spielen der Spieltage, mitLaufenden auch den laufenden; Ergebnis die Zahl der fertigen.
    int Zaehle(Teilnehmer* feld, bool mitLaufenden) const;
};
