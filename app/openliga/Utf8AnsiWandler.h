// Wandelt einen UTF-8-Text, der in beliebig geschnittenen Stücken ankommt, in die ANSI-Codepage und hängt
// ihn an einen schmalen String. Die Bytes eines Zeichens, das ein Schnitt teilt, und ein Buchstabe, dem
// noch ein Kombinationszeichen folgen kann, warten auf das nächste Stück: das Ergebnis hängt nicht davon
// ab, wo geschnitten wurde. Zeichen, die der Codepage fehlen, werden zu ihrem Ersatzzeichen, ohne Raten
// ähnlicher Buchstaben; ein Buchstabe mit Kombinationszeichen wird, wo es ihn gibt, zum fertigen Zeichen.
#pragma once

#include "gantrel/base/KvStringA.h"

#include <cstddef>

class Utf8AnsiWandler {
public:
    explicit Utf8AnsiWandler(KvStringA& ziel);
    Utf8AnsiWandler(const Utf8AnsiWandler&) = delete;
    Utf8AnsiWandler& operator=(const Utf8AnsiWandler&) = delete;

    // false, wenn Speicher fehlt; der Zieltext ist dann unbrauchbar.
    bool Schreibe(const char* bytes, size_t anzahl);
    // Gibt aus, was noch wartet (ein abgeschnittenes Zeichen wird zum Ersatzzeichen).
    bool Abschliessen();

    // Eine Handvoll UTF-16-Einheiten in die ANSI-Codepage, wie oben beschrieben.
    static bool HaengeAnsiAn(KvStringA& ziel, const wchar_t* text, size_t einheiten);

private:
    bool Gib(const wchar_t* text, size_t einheiten, bool ende);

    KvStringA& m_Ziel;
    char m_Bytes[4];             // Anfang eines geteilten UTF-8-Zeichens
    size_t m_AnzahlBytes = 0;
    wchar_t m_Wartend[34];       // Schluss des letzten Stücks: Buchstabe mit Kombinationszeichen
    size_t m_AnzahlWartend = 0;
};
