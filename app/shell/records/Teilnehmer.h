// Teilnehmer und Tabellenreihe: der Teilnehmer eines Turniers mit seinen Tabellenzählern und seinem Logo,
// und eine Zeile einer Tabelle, die auf einen Teilnehmer zeigt. Alle Turnierarten teilen diese Records;
// wie ein Ergebnis die Zähler verändert, steht deshalb hier und nirgends sonst.
//
// Beide sind Werttypen: Kopien kopieren jedes Feld, Strings als Wert, Zeiger als Zeiger. Eine
// Tabellenreihe besitzt nichts; sortiert wird, indem zwei Reihen ihre Teilnehmerzeiger tauschen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <string>
#include <unordered_map>

// Bedeutung der Zähler in den Fußball- und Satzarten (Jeder gegen Jeden, Gruppen, Ligaphase, Individuell).
enum TabellenZaehler : int {
    TzSpiele = 0,
    TzSiege = 1,
    TzUnentschieden = 2,
    TzNiederlagen = 3,
    TzToreFuer = 4,
    TzToreGegen = 5,
    TzDifferenz = 6,
    TzPunkte = 7,
};

// Bedeutung der Zähler in den Eishockeyarten: Siege und Niederlagen nach Entscheidungsart getrennt.
enum EishockeyZaehler : int {
    EzSpiele = 0,
    EzSiegeRegulaer = 1,
    EzSiegeOvertime = 2,
    EzSiegePenalty = 3,
    EzNiederlagenRegulaer = 4,
    EzNiederlagenOvertime = 5,
    EzNiederlagenPenalty = 6,
    EzToreFuer = 7,
    EzToreGegen = 8,
    EzPunkte = 9,
};

// Punkte je Entscheidungsart, Einstellungen des Eishockeydokuments.
struct EishockeyPunktwerte {
    int Sieg = 3;
    int OvertimeSieg = 2;
    int OvertimeNiederlage = 1;
    int PenaltySieg = 2;
    int PenaltyNiederlage = 1;
};

// Zählen wie die 32-Bit-Zähler der Datei: eine Summe über den Wertebereich hinaus läuft über, statt in C++
// undefiniert zu sein. Ein Import nimmt jede Zahl, die sich lesen lässt; die Tabelle zählt sie, wie sie steht.
namespace zaehler {
inline int Plus(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
inline int Minus(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
inline void Addiere(int& ziel, int wert) { ziel = Plus(ziel, wert); }
} // namespace zaehler

struct Teilnehmer {
    static constexpr int AnzahlZaehler = 16;
    // Länger behalten Seitendatei, Ergebnisdialog und Importe einen Namen nicht: so lang darf er getippt
    // werden.
    static constexpr int MaxNamensLaenge = 32;

    KvStringW Name;                  // zugleich der Schlüssel des Logos im Teilnehmerspeicher
    int Zaehler[AnzahlZaehler] = {}; // Bedeutung je Art: TabellenZaehler oder EishockeyZaehler
    bool Flag = false;
    KvStringW ImageListName;
    int IndexIcon = -1; // -1: kein Logo

    // Bucht ein Fußballergebnis aus Sicht dieses Teilnehmers (die Arten zählen von null über alle Spiele).
    void BucheErgebnis(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis);
    // Dasselbe für Tabellen ohne Gegentore ("SP | G | U | V | X | P"): Zähler 4 die eigenen Tore, Zähler 5 die
    // Punkte; Gegentore und Differenz gibt es dort nicht.
    void BucheErgebnisOhneGegentore(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis);
    // Nur der Ausgang einer Partie: Spiele, Sieg, Remis oder Niederlage und die Punkte, keine Tore. Die
    // Satzarten entscheiden nach gewonnenen Spielen und zählen die Satzpunkte getrennt.
    void BucheAusgang(int eigene, int gegen, int punkteSieg, int punkteRemis);
    // Punkte aus den Sieg- und Niederlagenzählern neu (Eishockey).
    void BerechneEishockeyPunkte(const EishockeyPunktwerte& werte);

private:
    // Spiele, Sieg/Remis/Niederlage mit den Punkten in punkteZaehler.
    void ZaehleAusgang(int eigeneTore, int gegenTore, int punkteSieg, int punkteRemis, int punkteZaehler);
};

struct Tabellenreihe {
    static constexpr int AnzahlSpalten = 8;
    static constexpr float BalkenBreite = 6.0f;

    Teilnehmer* Tln = nullptr; // gehört dem Dokument; in Dateien sein Index
    int Platz = 0;
    Gdiplus::RectF LogoBox;
    Gdiplus::RectF NameBox;
    Gdiplus::RectF SpaltenBoxen[AnzahlSpalten];
    bool Flag = false;
    int Farbe = -1; // COLORREF des besonderen Tabellenplatzes, -1 keiner

    // Der Farbbalken des besonderen Platzes am linken Rand der Zeile; ohne Farbe nichts.
    void ZeichneFarbbalken(Gdiplus::Graphics& g, const Gdiplus::RectF& zeile) const;
};

// Wie die Pläne Teilnehmer beim Namen suchen: Importe und Abgleiche vergleichen ohne jedes Leerzeichen,
// Prüfungen auf doppelte Namen nur an den Enden beschnitten. Zwei leere Namen sind gleich.
namespace teilnehmername {

KvStringW OhneLeerzeichen(const wchar_t* name);
// Dasselbe in ziel, ohne neuen Text: für Suchen, die eine Rechnung tausendfach braucht.
void OhneLeerzeichen(const wchar_t* name, std::wstring& ziel);
KvStringW Beschnitten(const wchar_t* name);
bool GleicherName(const KvStringW& a, const KvStringW& b);
// Trägt t den Namen (beide an den Enden beschnitten verglichen)? Ohne Teilnehmer oder mit leerem Namen false.
bool Traegt(const Teilnehmer* t, const KvStringW& name);
// Der erste der n Teilnehmer in feld mit diesem Namen; -1, wenn keiner.
int Suche(const Teilnehmer* feld, int n, const wchar_t* name, bool ohneLeerzeichen);

// Spiele nach den Namen ihrer Seiten, ohne jedes Leerzeichen verglichen wie die Suche der Pläne: ein Import
// baut es einmal und schlägt je Zeile nach, statt den ganzen Plan zu durchlaufen. Von mehreren Spielen
// desselben Paars gilt das zuerst eingetragene. Null als Name ist der leere Name.
template <class Spiel> class PaarVerzeichnis {
public:
    void Trage(const wchar_t* heim, const wchar_t* gast, Spiel* spiel) {
        m_Spiele.try_emplace(Schluessel(heim, gast), spiel);
    }
    Spiel* Finde(const wchar_t* heim, const wchar_t* gast) const {
        const auto treffer = m_Spiele.find(Schluessel(heim, gast));
        return treffer == m_Spiele.end() ? nullptr : treffer->second;
    }

private:
    static std::wstring Schluessel(const wchar_t* heim, const wchar_t* gast) {
        std::wstring h, g;
        OhneLeerzeichen(heim ? heim : L"", h);
        OhneLeerzeichen(gast ? gast : L"", g);
        return h + L'\n' + g;
    }
    std::unordered_map<std::wstring, Spiel*> m_Spiele;
};

} // namespace teilnehmername
