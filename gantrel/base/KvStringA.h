// KvStringA: schmaler Text in der ANSI-Codepage von Windows, das Gegenstück zu KvStringW mit denselben
// Operationen (Längen zählen Bytes); breite Texte werden über die ANSI-Codepage umgewandelt. Der Puffer
// wächst in festen Stufen (64, 128, ... 4096 Zeichen, darüber in 4096er-Schritten) und beim
// Anhängen mit 128 Zeichen Reserve. Fehler zeigen sich im Ergebnis, nie als Ausnahme. Ein String ohne
// Puffer (aus einem Nullzeiger, nach einem Fehlschlag) gilt überall als leer.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <cstddef>

class GANTREL_API KvStringA {
public:
    // Längen und Positionen; "nicht gefunden" und viele Fehler sind alle Bits gesetzt.
    enum : size_t { npos = static_cast<size_t>(-1) };
    // Zählfehler von Remove und Replace.
    enum : unsigned int { Fehler = 0xFFFFFFFFu };
    // Obergrenze beim Messen fremder Texte; ein Text, der sie erreicht, ist zu lang.
    enum : size_t { MaxText = 0x7fffff };

    KvStringA();
    explicit KvStringA(size_t zeichen);
    KvStringA(const KvStringA& quelle);
    KvStringA(const char* text);
    ~KvStringA();
    void DeleteObjekt();

    KvStringA& operator=(const KvStringA& quelle);
    KvStringA& operator=(const char* text);
    KvStringA& operator=(const wchar_t* text);

    int operator==(const KvStringA& s) const;
    int operator==(const char* text) const;
    int operator!=(const KvStringA& s) const;
    int operator!=(const char* text) const;
    int operator<(const char* text) const;
    int operator<=(const char* text) const;
    int operator>(const char* text) const;
    int operator>=(const char* text) const;

    char operator[](size_t i) const;
    char GetChar(size_t i) const;
    size_t getCount() const;
    char* getData() const { return m_pDaten; }
    operator char*() { return m_pDaten; }
    operator const char*() const { return m_pDaten; }

    KvStringA operator+(const KvStringA& s) const;
    KvStringA operator+(const char* text) const;
    KvStringA operator+(const wchar_t* text) const;
    KvStringA operator+(char zeichen) const;
    KvStringA& operator+=(const char* text);
    KvStringA& operator+=(char zeichen);

    size_t Insert(size_t pos, const char* text);
    size_t Insert(size_t pos, char zeichen);
    KvStringA& Append(const char* format, ...);
    KvStringA& Format(const char* format, ...);
    size_t Delete(size_t pos, size_t anzahl);
    void Empty();

    size_t Find(char zeichen, size_t ab = 0) const;
    size_t Find(const char* text, size_t ab = 0) const;
    size_t FindFirstof(const char* menge, size_t ab = 0) const;
    size_t FindLast(char zeichen) const;
    KvStringA GetToken(const char* trenner, size_t& pos) const;

    KvStringA left(size_t n) const;
    KvStringA right(size_t n) const;
    KvStringA mid(size_t start, size_t n = npos) const;
    KvStringA SpanEnthalten(const char* menge) const;
    KvStringA SpanNichtEnthalten(const char* menge) const;
    KvStringA& Trim(const char* menge);
    KvStringA& TrimLeft(const char* menge);
    KvStringA& TrimRight(const char* menge);

    unsigned int Remove(char zeichen);
    unsigned int Remove(const char* text);
    unsigned int Replace(char alt, char neu);
    unsigned int Replace(const char* muster, const char* ersatz);
    size_t ReplacePos(char alt, char neu, size_t ab);
    size_t ReplacePos(const char* muster, const char* ersatz, size_t ab);

    size_t ExtractAlphas();
    size_t ExtractNums();
    size_t RemoveAlphas();
    size_t RemoveNums();
    int IsAlpha() const;
    int IsNum() const;
    int LowerCase();
    int UpperCase();

    // Lädt eine String-Ressource; ohne Modul aus dem Programm selbst.
    int LoadStringA(UINT id, HINSTANCE modul = nullptr);

    // Der eine Weg, Text von außen gleich in den Puffer zu lesen (Dateien, Datenbank): der Füller bekommt
    // Platz für zeichen Zeichen samt Abschluss und gibt zurück, wie viele Zeichen der Text hat; mehr als
    // zeichen gilt als Fehlschlag. Der alte Text weicht erst, wenn der Füller Erfolg hatte.
    using Fueller = size_t (*)(char* ziel, size_t zeichen, void* daten);
    bool FuellePuffer(size_t zeichen, Fueller fueller, void* daten);

protected:
    bool ReserviereSpeicher(size_t zeichen);
    bool AendereLaenge(size_t zeichen);
    bool TestDatenLaenge(size_t zeichen);
    int SetDatenLaenge(size_t zeichen);
    int SetSize(size_t zeichen);

    unsigned long long m_Laenge;      // Zeichen ohne Abschluss
    unsigned long long m_Kapazitaet;  // Bytes des Puffers samt Abschluss, 0 ohne Puffer
    char* m_pDaten;

};

GANTREL_API KvStringA operator+(const char* links, const KvStringA& rechts);
GANTREL_API KvStringA operator+(const wchar_t* links, const KvStringA& rechts);
