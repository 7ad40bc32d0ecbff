// Der Import der Ergebnisse des individuellen Plans in die Spiele, die er schon hat (UTF-16LE, Komma-Felder),
// Zeile für Zeile im Aufbau der Rundenart (IndividuellErgebnisImport.cpp). Das Dokument gibt ihm seine Daten
// in seinem Import; gebucht wird als eine Änderung des Dokuments.
#pragma once

#include "app/modes/freeform/IndividuellDaten.h"
#include "app/shell/kinds/ImportText.h"
#include "app/shell/kinds/TurnierDokument.h"

#include <memory>
#include <vector>

// Liest Zeile für Zeile im Aufbau der Rundenart und bucht jede gefundene Zeile in ihr Spiel. Was mit einem
// Stand übergangen wurde, den keine Eingabe nähme, und ein Torblock ohne "End" sagt Melde nach dem Import
// einmal; Zeilen ohne Spiel und die nach einem vorzeitigen Ende nennt das Gerüst.
// Keine Zeile ist ein Fehler, der das Gebuchte verwirft: das Lesen endet (Fußball ohne Namen oder Stand, ein
// Torblock ohne "End") oder geht weiter, und was davor stand, zählt. So bucht das Gerüst alle Sätze nach dem
// Lesen auf einmal, mit einer Zählung statt einer je Zeile, und bucht doch genau, was Zeile für Zeile
// gebucht würde.
class IndividuellErgebnisImport {
public:
    static constexpr importtext::Buchung Weise = importtext::Buchung::GanzeDatei;
    static constexpr unsigned long MaxBytes = 512000;

    // Eine gelesene Ergebniszeile mit ihrem Spiel (Runde und Spiel der geltenden Art).
    struct Zeile {
        KvStringW Heim, Gast;
        tm Anstoss{};
        int ToreHeim = 0, ToreGast = 0;
        int Drittel[6] = {};
        bool Penalty = false, Overtime = false;
        int Runde = -1, Partie = -1;
        bool MitToren = false;
        // Nur die Tore gelten (ein Torblock ohne "End"): das Ergebnis des Spiels bleibt, wie es war.
        bool NurTore = false;
        KvArray<Trefferliste> Tore{20};
    };
    // Die Runden der Art (fussball oder Eishockey) aus d, den Daten von dok.
    IndividuellErgebnisImport(TurnierDokument& dok, IndividuellDaten& d, bool fussball);
    ~IndividuellErgebnisImport();
    IndividuellErgebnisImport(const IndividuellErgebnisImport&) = delete;
    IndividuellErgebnisImport& operator=(const IndividuellErgebnisImport&) = delete;

    bool Lies(importtext::Leser& l, std::vector<Zeile>& saetze) {
        return m_Fussball ? LiesFussball(l, saetze) : LiesEishockey(l, saetze);
    }
    // Alle Sätze als eine Änderung des Dokuments (einmal gezählt).
    bool Buche(const std::vector<Zeile>& saetze);
    // Nach dem Import; lebt: das Dokument gibt es nach jeder Meldung noch.
    void Melde(const std::weak_ptr<int>& lebt, const individuell::Meldung& melde) const;

private:
    class Spielindex;
    class Teilnehmerindex;

    bool LiesFussball(importtext::Leser& l, std::vector<Zeile>& saetze);
    bool LiesEishockey(importtext::Leser& l, std::vector<Zeile>& saetze);
    // Was beide Aufbauten mit einer gelesenen Zeile tun.
    bool Nimm(importtext::Leser& l, Zeile& e, std::vector<Zeile>& saetze);
    // Die Zeile nummer bucht nichts; gesagt wird es einmal am Ende.
    void Uebergehe(int nummer, const KvStringW& grund);
    void BucheZeile(const Zeile& e);
    static void BucheEishockey(EHPartie& es, const Zeile& e);

    TurnierDokument& m_Dok;
    IndividuellDaten& m_D;
    const bool m_Fussball;
    const std::unique_ptr<const Spielindex> m_Index;
    const std::unique_ptr<const Teilnehmerindex> m_Teilnehmer;
    // Zeilen mit einem Stand, den der Ergebnisdialog nicht annähme: sie buchen nichts, das Lesen geht weiter,
    // und am Ende wird es einmal gesagt.
    KvStringW m_Uebergangen;
    bool m_OhneEnd = false;
};
