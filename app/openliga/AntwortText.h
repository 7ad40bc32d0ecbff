// Die Lesehilfe für die JSON-Antworten von OpenligaDB: ein schmaler Text (ANSI-Codepage) und Stellen
// darin. Sie geht mit einem Zeiger durch Objekte und Listen und findet Werte nach ihrem Schlüssel; ein
// Baum entsteht nicht. Wurzel prüft die ganze Antwort einmal auf vollständigen Aufbau (geschlossene
// Texte, Klammern, Kommas), danach liest sich jedes Stück ohne Überraschung. Ein Komma in
// Anführungszeichen gehört zum Text, null ist ein leerer Wert, ein verschachteltes Objekt ist ein Wert.
#pragma once

#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"

#include <cstddef>
#include <ctime>

// Die Felder einer Kalenderzeit, die die Antworten tragen, vom Jahr bis zur Sekunde.
inline constexpr int tm::*KalenderFelder[] = {&tm::tm_year, &tm::tm_mon, &tm::tm_mday,
                                              &tm::tm_hour, &tm::tm_min, &tm::tm_sec};

struct AntwortWert {
    enum Art : char { Fehlt = 0, Text = '"', Objekt = '{', Liste = '[', Null = 'n', Wahrheit = 'w', Zahl = '0' };
    size_t Anfang = 0;           // erstes Zeichen des Werts, bei Texten das Anführungszeichen
    size_t Ende = 0;             // hinter dem Wert
    Art art = Fehlt;

    bool Vorhanden() const { return art != Fehlt; }
};

class AntwortText {
public:
    explicit AntwortText(const KvStringA& text);

    // Nichts als Leerraum.
    bool Leer() const { return Leerraum(0) == m_Laenge; }
    // Der eine Wert der Antwort; davor und dahinter nur Leerraum. false: leer, abgeschnitten oder kaputt.
    bool Wurzel(AntwortWert& wert) const;

    // Nächstes Feld eines Objekts; zeiger beginnt bei 0. false hinter dem letzten Feld.
    bool NaechstesFeld(const AntwortWert& objekt, size_t& zeiger, AntwortWert& schluessel,
                       AntwortWert& wert) const;
    // Der Wert zum Schlüssel, Fehlt, wenn das Objekt ihn nicht hat.
    AntwortWert Feld(const AntwortWert& objekt, const char* schluessel) const;
    bool IstSchluessel(const AntwortWert& schluessel, const char* name) const;
    // Nächstes Element einer Liste; zeiger beginnt bei 0.
    bool NaechstesElement(const AntwortWert& liste, size_t& zeiger, AntwortWert& element) const;

    // Inhalt eines Texts (Escapes aufgelöst); Zahlen und Wahrheitswerte wie geschrieben; sonst leer.
    KvStringW Text(const AntwortWert& wert) const;
    // Nur die Ziffern des Werts ("-" fällt weg), als Zahl; ohne Ziffern 0.
    int Zahl(const AntwortWert& wert) const;
    KvStringW Ziffern(const AntwortWert& wert) const;
    // Der Wert enthält "true".
    bool Wahr(const AntwortWert& wert) const;
    // "Jahr-Monat-TagTStunde:Minute:Sekunde..." in einfache tm-Werte; die Sekunde nur auf Wunsch,
    // Wochentag und Rest bleiben 0. false und zeit genullt, wenn der Wert kein solches Datum ist.
    bool Datum(const AntwortWert& wert, tm& zeit, bool mitSekunde = false) const;

private:
    size_t Leerraum(size_t pos) const;
    // Prüft den Wert ab pos und setzt pos dahinter.
    bool Ueberspringe(size_t& pos, AntwortWert& wert, int tiefe) const;
    bool UeberspringeText(size_t& pos) const;
    bool UeberspringeFolge(size_t& pos, char schluss, bool objekt, int tiefe) const;
    // Roh zwischen den Grenzen eines Werts, ohne Anführungszeichen eines Texts.
    KvStringA Roh(const AntwortWert& wert) const;

    const KvStringA& m_Text;     // lebt länger als der Leser
    const char* m_pText;
    size_t m_Laenge;
};
