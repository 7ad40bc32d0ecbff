// Beschädigte Dateien über eine Turnierart, ohne ihren Aufbau zu kennen: aus einer gut gefüllten, gültigen
// Datei entstehen mit einer Saat N Varianten (gekürzt, Bytes angehängt, ein Byte geändert, eine meist an
// 4 Bytes ausgerichtete Stelle als 32- oder 64-Bit-Zahl überschrieben: 0, -1, 2^31-1, riesig, eins daneben,
// oder mehrere Stellen auf einmal). Jede Variante geht über
// OnOpenDokument in ein Dokument der Art, das vorher die gute Datei hält:
//   - abgelehnt (0): eine Meldung mit Titel und Text steht da, und das Dokument hält, was es hielt
//     (gespeichert gibt es die Bytes, die es vorher gab);
//   - angenommen (1): speichern, in ein frisches Dokument öffnen, wieder speichern gibt dieselben Bytes, und
//     die eigene Prüfung der Art (falls sie eine hat) hält.
// Keine Variante fordert einen großen Speicherblock an. Ein Absturz beendet das Testprogramm; vorher schreibt
// ein Filter die Variante auf stderr, damit sie sich mit KV_SCHADEN_SAAT und KV_SCHADEN_NUMMER nachspielen
// lässt. Von Hand: KV_SCHADEN_SAAT, KV_SCHADEN_ANZAHL.
#pragma once

#include "app/shell/kinds/TurnierArt.h"
#include "tests/support/KvTestHilfe.h"

#include <functional>
#include <string>
#include <vector>

class TurnierDokument;

namespace kvtest {

// Saat und Zahl der Varianten je Art im CI.
constexpr unsigned SchadenVorgabeSaat = 20261217;
constexpr int SchadenVorgabeAnzahl = 40;

unsigned SchadenSaat();
int SchadenAnzahl();

struct SchadenVariante {
    std::string Was; // was geändert wurde, zum Nachspielen
    std::vector<unsigned char> Bytes;
};

// Die Variante nummer der guten Datei unter saat; dieselben Argumente geben dieselbe Variante.
SchadenVariante BaueSchadenVariante(const std::vector<unsigned char>& gut, unsigned saat, int nummer);

struct SchadenBilanz {
    int Abgelehnt = 0;
    int Angenommen = 0;
    int MitBefund = 0; // angenommen, und Befund sagte etwas
    // Je Fehler eine Zeile: Art, Saat, Nummer, was geändert wurde und was nicht stimmt.
    std::vector<std::string> Fehler;
    // Was an den angenommenen Varianten geändert wurde (zum Ansehen von Hand: welche Werte ein Leser glaubt).
    std::vector<std::string> Angenommene;
};

// Eine Dateiart, wie der Lauf sie öffnet: das Fach, ob ihr Dokument eine K.-o.-Phase ist (die Marke setzt
// sonst der Rahmen), die eigene Prüfung der Art (leer: sie hat keine) und ob die gute Datei eine ältere
// Version ist (der Schreiber schreibt dann die neueste: gleich zurück kommt erst, was er schrieb).
struct SchadenArt {
    TurnierSlot Slot;
    bool KoPhase = false;
    std::function<bool(TurnierDokument&)> Stimmig;
    bool AlteVersion = false;
    // Was an einem angenommenen Dokument auffällt, ohne ein Fehler des Laufs zu sein (etwa ein Stand, den
    // keine Eingabe anlegt); leer: nichts. Steht nur in der Bilanz, zum Ansehen von Hand.
    std::function<std::string(TurnierDokument&)> Befund;
};

// Prüft anzahl Varianten der guten Datei gut für die Art (Dateien im ordner); mit KV_SCHADEN_NUMMER nur diese
// eine. Kommt schon die gute Datei nicht gleich zurück, ist das der einzige Fehler.
SchadenBilanz PruefeSchaden(const SchadenArt& art, const std::vector<unsigned char>& gut,
                            const TempOrdner& ordner, unsigned saat, int anzahl);

} // namespace kvtest
