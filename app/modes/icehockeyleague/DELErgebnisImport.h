// DELErgebnisImport: der Import der Ergebnisse mit Toren (für das Importgerüst, Zeile für Zeile gebucht).
// "Liga" oder "Playoff" in der ersten Zeile, dann je Spiel eine Ergebniszeile und wahlweise seine Tore. Eine
// Zeile, deren Spiel es nicht gibt (auch eine kurze ohne Namen), wird übergangen; nur ihre "Treffer"-Zeile
// geht mit, die Torzeilen danach treffen als Ergebniszeilen kein Spiel, und die Meldung am Ende nennt sie alle.
// Eine Zeile nur aus Kommas zählt nicht, eine leere Zeile beendet die Datei. Ein Stand, den der Dialog nicht
// annähme, hält an; ein Torblock ohne "End" gibt dem Spiel nur seine Tore und beendet den Import mit Meldung.
// Er schreibt in die Daten, die ihm DELDok::ImportiereErgebnisse gibt, und sagt die Änderung über das
// Dokument.
#pragma once

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

class DELDok;
struct DELDaten;
struct DelPartie;
struct Satz;
struct SatzPartien;

class DELErgebnisImport {
public:
    // Ein Ergebnis einer Zeile: Endstand, drei Drittel, Entscheidung.
    struct Ergebniszeile {
        importtext::Spielzeile Spiel;
        int Drittel[6] = {};
        int Heim = 0, Gast = 0;
        bool Overtime = false, Penalty = false;
    };
    // Ein Ergebnis mit seinen Toren und dem Spiel, das es trifft: eine Partie der Liga oder ein Serienspiel.
    struct Ergebnis {
        Ergebniszeile Werte;
        KvArray<Trefferliste> Tore;
        DelPartie* Partie = nullptr;
        SatzPartien* Spiel = nullptr;
        ::Satz* Serie = nullptr;
        int Stufe = -1;
        bool OhneEnde = false; // der Torblock schloss nicht mit "End": nur die Tore zählen
    };
    using Satz = Ergebnis;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    // So schreibt eine Tabellenkalkulation eine leere Zeile: sie nennt kein Spiel, gelesen wird weiter.
    static constexpr importtext::Kommazeilen KommaZeile = importtext::Kommazeilen::Uebersprungen;
    static constexpr bool ZaehltJeZeile = false;
    static constexpr const wchar_t* TextOhneEnde = L"die Tore enden nicht mit \"End\".";
    DELErgebnisImport(DELDok& dok, DELDaten& daten) : m_Dok(dok), m_D(daten) {}

    bool Kopf(importtext::Leser& l);
    bool Lies(importtext::Leser& l, std::vector<Ergebnis>& ergebnisse);
    bool Buche(std::vector<Ergebnis>& ergebnisse);
    // Die Zeile, an der ein Torblock ohne "End" den Import beendete; 0, wenn keiner.
    int ZeileOhneEnde() const { return m_OhneEnde; }

private:
    // Ein Spiel der Spieltage nach Anstoß (Jahr bis Minute), Heim und Gast, wie FindePartieZeit es sucht.
    using Schluessel = std::tuple<int, int, int, int, int, std::wstring, std::wstring>;

    // Nimmt das Spiel den Stand? Sonst hält der Import an seiner Zeile.
    bool PruefeStand(importtext::Leser& l, int zeile, const Ergebnis& e);
    void BucheEins(const Ergebnis& e);
    // Das Spiel der Spieltage wie FindePartieZeit, über ein Verzeichnis, das der Import einmal baut.
    DelPartie* FindeLigaspiel(const importtext::Spielzeile& s);

    DELDok& m_Dok;
    DELDaten& m_D;
    bool m_Liga = false;
    int m_OhneEnde = 0;
    bool m_MitVerzeichnis = false;
    std::map<Schluessel, DelPartie*> m_Verzeichnis;
};
