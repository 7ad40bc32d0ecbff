// CL8ErgebnisImport: die erste Zeile nennt den Abschnitt, "Spieltag" ("Heim,Gast,h:a") oder "Playoff"
// ("Heim,Gast,h:a,d"); darunter je Spiel eine Ergebniszeile mit wahlweise ihrem Torblock ("Treffer,n", n
// Torzeilen, "End"), bis zur ersten leeren Zeile. Ein Spiel wird beim Namen von Heim und Gast gefunden; eine
// Zeile, deren Spiel es nicht gibt, wird übergangen. Ob ein Duell entschieden ist, sagt dieselbe Regel wie in
// der Ansicht (BucheDuell).
#pragma once

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <functional>
#include <vector>

class CL8SPTurnierDok;
struct Partie;

class CL8ErgebnisImport {
public:
    // "Heim, Gast, h:a[, d]" mit dem Torblock danach; Playoff: die Zeile stand im Abschnitt "Playoff".
    struct Ergebniszeile {
        KvStringW Heim, Gast;
        int ToreHeim = 0, ToreGast = 0, Entscheidung = 0;
        bool Playoff = false;
        bool MitToren = false;
        KvArray<Trefferliste> Tore;
    };
    using Satz = Ergebniszeile;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    // Eine Zeile aus Kommas nennt kein Spiel und nichts, was fehlte: sie zählt nicht.
    static constexpr importtext::Kommazeilen KommaZeile = importtext::Kommazeilen::Uebersprungen;
    // geaendert(was) markiert, was gebucht wurde, am Dokument.
    CL8ErgebnisImport(CL8SPTurnierDok& dok, std::function<void(unsigned)> geaendert)
        : m_Dok(dok), m_Geaendert(std::move(geaendert)) {}

    bool Lies(importtext::Leser& l, std::vector<Ergebniszeile>& ergebnisse);
    bool Buche(std::vector<Ergebniszeile>& ergebnisse);

private:
    Partie* FindeSpiel(const Ergebniszeile& e) const;
    // Die Tore eines Blocks gehen an das Spiel der Zeile (die Schützen in den Speicher der Torschützen).
    void SetzeTore(Partie& p, const Ergebniszeile& e);
    // Bucht eine Zeile; true, wenn sich damit etwas änderte.
    bool BucheEins(Ergebniszeile& e);
    bool BucheDuell(Partie* p, const Ergebniszeile& e);

    CL8SPTurnierDok& m_Dok;
    std::function<void(unsigned)> m_Geaendert;
    enum class Abschnitt { Keiner, Spieltag, Playoff } m_Abschnitt = Abschnitt::Keiner;
};
