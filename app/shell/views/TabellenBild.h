// TabellenBild: wie eine Tabelle mit Platz, Name, Werten und Legende aussieht. Das angedockte Fenster, seine
// Druckseite und die Fenster der Teiltabellen zeichnen dieselben Maße mit denselben Zeichenobjekten der
// Anwendung; deshalb steht das Zeichnen nur hier. Gezeichnet wird in Inhaltskoordinaten (Fenster plus
// Rollposition); der Aufrufer verschiebt die Graphics entsprechend.
#pragma once

#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <vector>

namespace tabellenbild {

constexpr int KopfHoehe = 64;  // fester Kopf: Titel und Spaltentitel
constexpr int ZeilenOben = 70; // erste Zeile
constexpr int ZeilenAbstand = 50;
constexpr int ZeilenHoehe = 48;
constexpr int WerteLinks = 340; // erste Zahlenspalte
constexpr int WerteBreite = 35;
constexpr int LegendenAbstand = 30;

struct Zelle;

// Gruppentabellen einer Art mit eigenen Maßen: Titelkasten (Rahmen, Gruppenname in 18 pt), "Pl." und "Name"
// als Punkte bei x 5 und 35, Spaltentitel und Zeilenzellen nach der Art; der Platz mittig in 5 … 40, der Name
// in 64 … 364, und eine Zeile ohne Teilnehmer zeigt Grund, Balken und Platz. Ohne: die übrigen Gruppenarten.
struct GruppenForm {
    float TitelLinks;
    float TitelBreite;
    std::vector<Zelle> (*Kopf)(int tabellenTyp);
    std::vector<Zelle> (*Werte)(const Teilnehmer& t, int tabellenTyp);
};

// Was eine Tabelle zeigt; nichts davon gehört dem Bild.
struct Inhalt {
    Tabellenreihe* Reihen = nullptr;
    int Anzahl = 0;
    int TabellenTyp = 0;
    KvStringW Einheit;
    const KvArray<TabPtzLegende>* Legende = nullptr; // null: keine Legende
    bool Farbbalken = false;                         // Balken der besonderen Plätze
    bool Satzspalten = false;                        // die Spalten des Satzmodus (SatzKopf, SatzWerte)
    // Die Zeilen der Gruppenarten: Platz mittig in (5, y, 35), Name ab 64 auf 300; eine Zeile ohne
    // Teilnehmer zeigt ihren Platz.
    bool GruppenZeilen = false;
    // Eigene Spalten einer Art (Kopf und Werte einer Zeile); null: die Spalten nach Tabellentyp.
    std::vector<Zelle> (*EigenerKopf)(int tabellenTyp) = nullptr;
    std::vector<Zelle> (*EigeneWerte)(const Teilnehmer& t, int tabellenTyp) = nullptr;
    // Wo der Kopf "Name" und die Spaltentitel beginnen; die Ligaphase rückt beide 5 nach rechts, ihre Werte
    // bleiben bei WerteLinks.
    int KopfNameLinks = 40;
    int KopfSpaltenLinks = WerteLinks;
    const GruppenForm* Gruppenform = nullptr; // nur für ZeichneGruppen
};

// Eine Zelle der Kopfzeile oder einer Zeile: Text, linke Kante und Breite.
struct Zelle {
    KvStringW Text;
    int Links;
    int Breite;
};

// Zahl der Zählerspalten je Tabellentyp: 8, 6 oder keine.
int AnzahlWerte(int tabellenTyp);
// Die Spaltentitel ab "SP".
std::vector<KvStringW> SpaltenTitel(int tabellenTyp, const KvStringW& einheit);
// Die Spalten des Satzmodus: "SP", bei Tabellentyp 0 dazu "S", "U", "V", "Spiele", "Diff", "Pkt"; die
// Werte einer Zeile stehen immer da (Spiele, Siege, Remis, Niederlagen, Satzpunkte "für:gegen", Differenz,
// Punkte), gleich welcher Tabellentyp.
std::vector<Zelle> SatzKopf(int tabellenTyp);
std::vector<Zelle> SatzWerte(const Teilnehmer& t);
// Oberkante von Zeile i und der Legende unter n Zeilen.
inline int ZeileOben(int i) {
    return ZeilenOben + ZeilenAbstand * i;
}
inline int LegendeOben(int n) {
    return 80 + ZeilenAbstand * n;
}
// Die Zeile unter dem Punkt (Inhaltskoordinaten), -1 außerhalb: nur links der Zahlenspalten.
int ZeileBei(int x, int y, int anzahl);

// Zeichnet die ganze Tabelle. breite: Client-Breite, oben: Rollposition (der Kopf steht dort fest),
// w: Breite der Zeilen, hoehe: Höhe des Grunds. Mit kopfFest schneidet es die Zeilen unter dem Kopf ab.
// Ohne die Zeichenobjekte der Anwendung zeichnet es nichts.
void Zeichne(Gdiplus::Graphics& g, const Inhalt& inhalt, int breite, int hoehe, int w, int oben,
             bool kopfFest);

// Die Tabellen eines Gruppenturniers untereinander: je Gruppe ein Titelkasten mit titel[g], die Spaltentitel
// und ihre Zeilen, darunter die Legende. inhalt.Reihen hält alle Gruppen hintereinander (inhalt.Anzahl Zeilen,
// proGruppe je Gruppe). Gruppe g beginnt bei 5 + g × GruppenSchritt, ihre erste Zeile 56 tiefer.
constexpr int GruppenZusatz = 86;
inline int GruppenSchritt(int proGruppe) {
    return GruppenZusatz + ZeilenAbstand * proGruppe;
}
// Oberkante von Zeile i (über alle Gruppen gezählt).
inline int GruppenZeileOben(int i, int proGruppe) {
    return proGruppe > 0 ? 61 + (i / proGruppe) * GruppenSchritt(proGruppe) + ZeilenAbstand * (i % proGruppe) : 61;
}
// Die Zeile, in deren Namenskasten (x 40 bis 340) der Punkt liegt; -1 sonst.
int GruppenZeileBei(int x, int y, int anzahl, int proGruppe);
void ZeichneGruppen(Gdiplus::Graphics& g, const Inhalt& inhalt, int proGruppe, const std::vector<KvStringW>& titel,
                    int breite, int hoehe, int w, int oben);

// Das Logo eines Teilnehmers: kennt er keines, fragt es den Teilnehmerspeicher und trägt ein, was der weiß.
void HoleLogo(Teilnehmer& t);

// Die Bilderliste des Logos, wenn es gezeichnet werden kann, sonst -1. Kennt die Anwendung die Liste nicht,
// wird der Teilnehmerspeicher gefragt; ein brauchbarer Treffer wird im Teilnehmer eingetragen.
int LogoListe(Teilnehmer& t);

} // namespace tabellenbild
