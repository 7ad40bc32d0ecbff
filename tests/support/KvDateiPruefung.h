// Prüft den Leser einer Dateiart gegen beschädigte Dateien: jede Kürzung einer gut gespeicherten Datei,
// überschriebene Anzahlen und Indizes an genannten Stellen und gekippte Bytes. Jeder Versuch muss
// abgelehnt werden oder ein stimmiges Ziel ergeben; ein abgelehnter Versuch lässt das Ziel, wie es war,
// und kein Versuch fordert einen großen Speicherblock an (gemessen an new und new[] des Testprogramms).
// Ein Absturz beendet das Testprogramm und fällt so auf.
//
// Jede Turnierart prüft so ihre eigene Datei; sie sagt nur, wie sie liest und wie ihr Zustand aussieht.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace kvtest {

// Eine Stelle der guten Datei, an der eine Anzahl oder ein Index steht.
struct ZaehlerStelle {
    size_t Offset;
    int Breite; // 4 oder 8 Bytes
    const char* Name;
};

struct DateiPruefung {
    // Liest die Datei in das Ziel; true, wenn sie angenommen wurde. Ein Dokument, das seine Datei offen hält,
    // gibt sie beim nächsten Lesen frei.
    std::function<bool(const std::wstring& pfad)> Lese;
    // Ein Abdruck des Ziels, der sich bei jeder Änderung ändert.
    std::function<std::string()> Abdruck;
    // Prüft ein Ziel, das eine veränderte Datei angenommen hat, mit EXPECT_*; darf fehlen.
    std::function<void()> PruefeStimmig;
    std::vector<ZaehlerStelle> Zaehler;
    // So groß darf eine einzelne Anforderung beim Lesen höchstens sein.
    size_t MaxAnforderung = 1u << 20;
    // Jedes wievielte Byte gekippt wird (1: jedes).
    size_t KippSchritt = 1;
    // Eine gekürzte Datei ist nie vollständig: jede Kürzung muss abgelehnt werden.
    bool KuerzungenAblehnen = true;
};

struct DateiBilanz {
    int Versuche = 0;
    int Kuerzungen = 0;
    int Abgelehnt = 0;
    int Angenommen = 0;
};

// Schreibt die gute Datei nach gutPfad und liest sie (das ist der Stand, der bleiben muss), dann jede
// Variante nach versuchPfad und liest sie. Nach einer angenommenen Variante stellt das Lesen der guten Datei
// den Stand wieder her.
DateiBilanz PruefeBeschaedigteDateien(const std::vector<unsigned char>& gut, const DateiPruefung& pruefung,
                                      const std::wstring& gutPfad, const std::wstring& versuchPfad);

// Die größte einzelne Anforderung über new/new[] seit dem letzten Aufruf (und setzt sie zurück).
size_t GroessteAnforderung();

} // namespace kvtest
