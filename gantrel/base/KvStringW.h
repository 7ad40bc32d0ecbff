// KvStringW: Text in UTF-16, die Zeichenkette des ganzen Systems (Namen, Titel, Pfade, Dateitexte).
// Der Puffer wächst in festen Stufen (64, 128, ... 4096 Zeichen, darüber in 4096er-Schritten) und beim
// Anhängen mit 128 Zeichen Reserve. Fehler zeigen sich im Ergebnis, nie als Ausnahme. Ein String ohne
// Puffer (aus einem Nullzeiger, nach einem Fehlschlag) gilt überall als leer.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <cstddef>

class GANTREL_API KvStringW {
public:
    // Längen und Positionen; "nicht gefunden" und viele Fehler sind alle Bits gesetzt.
    enum : size_t { npos = static_cast<size_t>(-1) };
    // Zählfehler von Remove und Replace.
    enum : unsigned int { Fehler = 0xFFFFFFFFu };
    // Obergrenze beim Messen fremder Texte; ein Text, der sie erreicht, ist zu lang.
    enum : size_t { MaxText = 0x7fffff };

    KvStringW();
    explicit KvStringW(size_t zeichen);
    KvStringW(const KvStringW& quelle);
    KvStringW(const wchar_t* text);
    ~KvStringW();
    void DeleteObjekt();

    KvStringW& operator=(const KvStringW& quelle);
    KvStringW& operator=(const wchar_t* text);
    KvStringW& operator=(const char* text);

    int operator==(const KvStringW& s) const;
    int operator==(const wchar_t* text) const;
    int operator!=(const KvStringW& s) const;
    int operator!=(const wchar_t* text) const;
    int operator<(const wchar_t* text) const;
    int operator<=(const wchar_t* text) const;
    int operator>(const wchar_t* text) const;
    int operator>=(const wchar_t* text) const;

    wchar_t operator[](size_t i) const;
    wchar_t GetChar(size_t i) const;
    size_t getCount() const;
    wchar_t* getData() const { return m_pDaten; }
    operator wchar_t*() { return m_pDaten; }
    operator const wchar_t*() const { return m_pDaten; }

    KvStringW operator+(const KvStringW& s) const;
    KvStringW operator+(const wchar_t* text) const;
    KvStringW operator+(const char* text) const;
    KvStringW operator+(wchar_t zeichen) const;
    KvStringW& operator+=(const wchar_t* text);
    KvStringW& operator+=(wchar_t zeichen);

    size_t Insert(size_t pos, const wchar_t* text);
    size_t Insert(size_t pos, wchar_t zeichen);
    KvStringW& Append(const wchar_t* format, ...);
    KvStringW& Format(const wchar_t* format, ...);
    size_t Delete(size_t pos, size_t anzahl);
    void Empty();

    size_t Find(wchar_t zeichen, size_t ab = 0) const;
    size_t Find(const wchar_t* text, size_t ab = 0) const;
    size_t FindFirstof(const wchar_t* menge, size_t ab = 0) const;
    size_t FindLast(wchar_t zeichen) const;
    KvStringW GetToken(const wchar_t* trenner, size_t& pos) const;

    KvStringW left(size_t n) const;
    KvStringW right(size_t n) const;
    KvStringW mid(size_t start, size_t n = npos) const;
    KvStringW SpanEnthalten(const wchar_t* menge) const;
    KvStringW SpanNichtEnthalten(const wchar_t* menge) const;
    KvStringW& Trim(const wchar_t* menge);
    KvStringW& TrimLeft(const wchar_t* menge);
    KvStringW& TrimRight(const wchar_t* menge);

    unsigned int Remove(wchar_t zeichen);
    unsigned int Remove(const wchar_t* text);
    unsigned int Replace(wchar_t alt, wchar_t neu);
    unsigned int Replace(const wchar_t* muster, const wchar_t* ersatz);
    size_t ReplacePos(wchar_t alt, wchar_t neu, size_t ab);
    size_t ReplacePos(const wchar_t* muster, const wchar_t* ersatz, size_t ab);

    size_t ExtractAlphas();
    size_t ExtractNums();
    size_t RemoveAlphas();
    size_t RemoveNums();
    int IsAlpha() const;
    int IsNum() const;
    int LowerCase();
    int UpperCase();

    // Lädt eine String-Ressource; ohne Modul aus dem Programm selbst.
    int LoadStringW(UINT id, HINSTANCE modul = nullptr);

    // Der eine Weg, Text von außen gleich in den Puffer zu lesen (Dateien, Datenbank): der Füller bekommt
    // Platz für zeichen Zeichen samt Abschluss und gibt zurück, wie viele Zeichen der Text hat; mehr als
    // zeichen gilt als Fehlschlag. Der alte Text weicht erst, wenn der Füller Erfolg hatte.
    using Fueller = size_t (*)(wchar_t* ziel, size_t zeichen, void* daten);
    bool FuellePuffer(size_t zeichen, Fueller fueller, void* daten);

protected:
    bool ReserviereZeichen(size_t zeichen);
    bool AendereLaenge(size_t zeichen);
    bool TestDatenLaenge(size_t zeichen);
    int SetDatenLaenge(size_t zeichen);
    int SetSize(size_t zeichen);

    unsigned long long m_Laenge;      // Zeichen ohne Abschluss
    unsigned long long m_Kapazitaet;  // Bytes des Puffers samt Abschluss, 0 ohne Puffer
    wchar_t* m_pDaten;

};

GANTREL_API KvStringW operator+(const wchar_t* links, const KvStringW& rechts);
GANTREL_API KvStringW operator+(const char* links, const KvStringW& rechts);
