// DELSpieltagImport: der Import der Anstöße und Paarungen der Spieltage (für das Importgerüst, Zeile für
// Zeile gebucht). "Spieltag d" wählt den Tag, jede Spielzeile danach das nächste Spiel darin. Ein Spiel, das
// es nicht gibt, eine leere Seite oder eine fremde Mannschaft hält an. Er liest und schreibt die Daten, die
// ihm DELDok::ImportiereSpieltag gibt, und sagt die Änderung über das Dokument.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include <ctime>
#include <string_view>
#include <vector>

class DELDok;
struct DELDaten;

class DELSpieltagImport {
public:
    // Eine Paarung der Spieltagsdatei: Spiel k des Spieltags d.
    struct Paar {
        int Tag, Spiel, Heim, Gast;
        tm Anstoss;
    };
    using Satz = Paar;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    static constexpr bool ZaehltJeZeile = false;
    DELSpieltagImport(DELDok& dok, DELDaten& daten) : m_Dok(dok), m_D(daten) {}

    // Eine Spielzeile mit Namen, die auf die Länge eines Teilnehmernamens gekürzt sind (auch für die
    // Playoff-Spiele).
    static bool LeseKurzeSpielzeile(std::wstring_view zeile, importtext::Spielzeile& s);
    static bool Kopf(importtext::Leser& l);
    bool Lies(importtext::Leser& l, std::vector<Paar>& paare);
    bool Buche(std::vector<Paar>& paare);

private:
    DELDok& m_Dok;
    DELDaten& m_D;
    int m_Tag = -1;
    int m_Spiel = 0;
};
