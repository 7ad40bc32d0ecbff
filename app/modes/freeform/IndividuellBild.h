// Was die Ansichten des individuellen Plans zeigen, ohne zu zeichnen: Spalten und Werte der Tabellen je
// Tabellenmodus, die Lage von Titeln, Kopfbalken, Zeilen und Legende, Stand und Statuszeile eines Spiels.
// Tabellenfenster, vorläufige Tabelle und Spieltag lesen dieselben Texte und Maße.
#pragma once

#include "app/shell/records/TabPtzLegende.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <functional>
#include <vector>

struct EHPartie;
struct IndividuelleTabelle;
struct RndPartie;
struct Teilnehmer;

namespace individuellbild {

// Die Wertespalten beginnen hinter Platz, Logo und Name.
constexpr int SpaltenAnfang = 340;

struct Spalte {
    KvStringW Titel;
    int Breite;
};

// Modus 0: einheit ist die Torbezeichnung ("T" gibt T+, T-, TD). Modus 3 und unbekannte: keine Spalten.
std::vector<Spalte> Spalten(int tabellenModus, const KvStringW& einheit);
// Die Werte einer Zeile in derselben Folge.
std::vector<KvStringW> Werte(int tabellenModus, const Teilnehmer& t);

// Lage der Tabellen von oben: je Tabelle Titel, Kopfbalken und ihre Zeilen, dahinter die Legende.
struct TabellenLage {
    std::vector<int> Titel, Kopf;
    std::vector<std::vector<int>> Reihen;
    int Legende = 0;
};
TabellenLage LegeTabellenAus(const std::vector<int>& reihenJeTabelle);
constexpr int ReihenHoehe = 48;

// Stand und Statuszeile eines Spiels (Anstoß davor, wenn bekannt).
KvStringW Stand(const RndPartie& p);
KvStringW Stand(const EHPartie& p);
KvStringW Zustand(const RndPartie& p);
KvStringW Zustand(const EHPartie& p);

// Was die Tabellen zeigen; nichts davon gehört dem Bild. Das Tabellenfenster liest das Dokument, die
// vorläufige Tabelle ihre Kopien.
struct TabellenInhalt {
    int Modus = 0;
    KvStringW Einheit;
    std::vector<const IndividuelleTabelle*> Tabellen;
    std::function<const Teilnehmer*(const KvStringW&)> TeilnehmerVon; // genau verglichen; null: keiner
    const KvArray<TabPtzLegende>* Legende = nullptr;
};
// Zeichnet den sichtbaren Teil (sx, sy, breite, hoehe in Inhaltskoordinaten; g ist schon um die Rollposition
// verschoben); w ist die Breite der Zeilenbänder. Modus 3: nur der Grund.
void ZeichneTabellen(Gdiplus::Graphics& g, const TabellenInhalt& inhalt, int sx, int sy, int breite, int hoehe, int w);
// Die Größe des Inhalts: Breite nach Modus (630, 780, 840), Höhe bis unter die Legende.
SIZE TabellenGroesse(const TabellenInhalt& inhalt);

} // namespace individuellbild
