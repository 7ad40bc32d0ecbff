// Partie und RndPartie: das Fußballspiel zweier Teilnehmer eines Dokuments (Jeder gegen Jeden, Gruppen,
// Ligaphase) und das Spiel, dessen Seiten Namen sind (K.-o.-Runden, Runden des individuellen Turniers).
// Beide tragen Anstoß, Ergebnis, Zustand, die Rechtecke der Ansichten und die Tore des Spiels.
//
// Anstoßzeiten stehen als einfache Kalenderwerte im tm (Monat 1 bis 12, volles Jahr) und gelten nur, solange
// AnstossBekannt gesetzt ist. Kopien kopieren jedes Feld, die Torliste Element für Element.
#pragma once

#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <ctime>

struct Teilnehmer;

struct Partie {
    Teilnehmer* Heim = nullptr; // in Dateien der Index des Teilnehmers
    Teilnehmer* Gast = nullptr;
    int GruppenIndex = -1; // Gruppen: die Gruppe; Playoff der Ligaphase: wie entschieden
    int ZweiterIndex = -1; // Playoff der Ligaphase: Sieger des Duells, 1 Heim, 2 Gast
    int ToreHeim = 0;
    int ZweitwertHeim = 0; // wandert beim Seitentausch mit der Heimseite
    int ToreGast = 0;
    int ZweitwertGast = 0;
    bool Fertig = false;
    bool Laeuft = false;
    bool AnstossBekannt = false;
    tm Anstoss{};
    Gdiplus::RectF Rechteck;
    bool TrefferOffen = false;   // die Torliste ist unter der Zeile aufgeklappt
    bool TrefferAuswahl = false; // der Mauszeiger steht über der Zeile
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF TrefferRechteck;
    Gdiplus::RectF BildRechteck1;
    Gdiplus::RectF BildRechteck2;
    KvArray<Trefferliste> Treffer{20};

    // Tauscht Heim und Gast samt Toren, Zweitwerten und den Seiten der Tore; Zustand und Anstoß bleiben.
    void VertauscheSeiten();
    // Ordnet die Torliste nach dem Spielstand (Trefferliste::SortiereNachStand); null wird übergangen.
    static void SortiereTreffer(Partie* partie);
};

struct RndPartie {
    KvStringW Heim; // leer, solange der Platz nicht entschieden ist
    KvStringW Gast;
    Gdiplus::RectF Rechteck;
    int ToreHeim = 0;
    int ToreGast = 0;
    int ZweitwertHeim = 0;
    int ZweitwertGast = 0;
    bool Fertig = false;
    bool Laeuft = false;
    bool NormalesErgebnis = false;
    bool NachEntscheidung = false;
    bool NachLos = false;
    bool AnstossBekannt = false;
    bool Platz3Spiel = false;
    tm Anstoss{};
    bool TrefferOffen = false;
    bool TrefferAuswahl = false;
    Gdiplus::RectF TrefferRechteck;
    Gdiplus::RectF TrefferKnopf;
    Gdiplus::RectF BildRechteck1;
    Gdiplus::RectF BildRechteck2;
    KvArray<Trefferliste> Treffer{20};
    void* Reserviert = nullptr; // nicht ausgewertet, wird mitkopiert
    bool InTabelle = false;     // individuelles Turnier: das Spiel zählt in einer Tabelle

    void VertauscheSeiten();
    // Ein Teilnehmer verlässt den Platz: Ergebnis, Zustand und Tore sind weg, Namen und Anstoß bleiben.
    void LoescheErgebnis();
};
