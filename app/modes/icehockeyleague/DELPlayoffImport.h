// DELPlayoffImport: der Import der Playoff-Spiele (für das Importgerüst, Zeile für Zeile gebucht). Marken
// wählen Stufe ("PrePlayoff" bis "Finale"), Spiel ("Spiel Nr.") und Serie ("Partie Nr."); eine Spielzeile
// besetzt das gewählte Spiel. Ein Spiel, das es nicht gibt, oder eine Zeile ohne Datum, Zeit oder Namen hält
// an; ein fertiges oder laufendes Spiel bleibt, wie es ist. Er schreibt in die Daten, die ihm
// DELDok::ImportierePlayoffPartien gibt, und sagt die Änderung über das Dokument.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include <string_view>
#include <vector>

class DELDok;
struct DELDaten;

class DELPlayoffImport {
public:
    // Ein Spiel der Playoff-Datei: Stufe, Serie und Spiel, dazu die Zeile.
    struct Paar {
        int Stufe, Serie, Spiel;
        importtext::Spielzeile Zeile;
    };
    using Satz = Paar;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    static constexpr bool ZaehltJeZeile = false;
    DELPlayoffImport(DELDok& dok, DELDaten& daten) : m_Dok(dok), m_D(daten) {}

    bool Lies(importtext::Leser& l, std::vector<Paar>& paare);
    bool Buche(std::vector<Paar>& paare);

private:
    // Nimmt eine Marke; false, wenn die Zeile keine ist.
    bool LiesMarke(std::wstring_view zeile);

    DELDok& m_Dok;
    DELDaten& m_D;
    int m_Stufe = -1;
    int m_Serie = 0;
    int m_Spiel = 0;
};
