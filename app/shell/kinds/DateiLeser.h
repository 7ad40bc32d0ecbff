// DateiLeser: liest eine Turnierdatei im Format des Archivs (KvDateiStream): Skalare roh in Little-Endian,
// bool als ein Byte, Texte in UTF-16LE bis zur NUL, Rechtecke als vier float. Anders als das Archiv glaubt
// er der Datei nichts: jeder Wert muss ganz in der Datei stehen, Texte haben eine Höchstlänge, Anzahlen eine
// Obergrenze und müssen in den Rest der Datei passen, Indizes zeigen in ihre Liste. Der erste Verstoß macht
// den Leser dauerhaft ungültig (Ok() false), alle weiteren Lesevorgänge tun dann nichts mehr. Leser der
// Turnierarten lesen in ein frisches Objekt und übernehmen es nur, wenn am Ende Ok() gilt.
//
// Eine Datei liest er stückweise durch einen eigenen kleinen Puffer; einen Block von Dateigröße anzulegen
// und zu füllen kostet unter Wine ein Vielfaches des Lesens selbst.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstddef>
#include <cstring>
#include <ctime>

class KvFile;

class DateiLeser {
public:
    // So viele Zeichen liest auch das Archiv von einem Text; längere Texte schreibt kein Dokument.
    static constexpr size_t MaxText = 4096;
    // Größer wird keine Turnierdatei; eine größere wird gar nicht erst gelesen.
    static constexpr unsigned long long MaxDateiGroesse = 64ull << 20;

    // Wie das Lesen einer Datei ausging; die Dokumente melden danach.
    enum Ergebnis { Gelesen, FalscheVersion, Beschaedigt, KeinSpeicher };

    // Aus dem Speicher.
    DateiLeser(const unsigned char* daten, size_t groesse);
    // Die offene Datei vom Anfang an; leer, nicht lesbar oder größer als maxGroesse: gleich ungültig.
    explicit DateiLeser(KvFile& datei, unsigned long long maxGroesse = MaxDateiGroesse);
    DateiLeser(const DateiLeser&) = delete;
    DateiLeser& operator=(const DateiLeser&) = delete;

    bool Ok() const { return m_Ok; }
    // Bytes, die noch ungelesen in der Datei stehen.
    size_t Rest() const { return m_Groesse - m_Verbraucht - m_Pos; }
    // Ein Leser der Art hat selbst etwas Unstimmiges gefunden.
    void SetFehler() { m_Ok = false; }

    DateiLeser& operator>>(bool& wert);
    DateiLeser& operator>>(int& wert) { return Skalar(wert); }
    DateiLeser& operator>>(long& wert) { return Skalar(wert); }
    DateiLeser& operator>>(unsigned long& wert) { return Skalar(wert); }
    DateiLeser& operator>>(long long& wert) { return Skalar(wert); }
    DateiLeser& operator>>(float& wert) { return Skalar(wert); }
    DateiLeser& operator>>(Gdiplus::RectF& wert);
    DateiLeser& operator>>(tm& wert);
    // Ein Text bis MaxText Zeichen; ein längerer oder einer ohne NUL vor dem Ende ist ein Fehler.
    DateiLeser& operator>>(KvStringW& text) {
        LeseText(text, MaxText);
        return *this;
    }

    // Liest bytes Bytes; stehen sie nicht mehr in der Datei, wird der Leser ungültig und ziel bleibt, wie es
    // war (nur ein Lesefehler der Datei mitten im Block kann es halb beschrieben zurücklassen).
    bool LeseBlock(void* ziel, size_t bytes) {
        if (m_Ok && bytes <= m_Fenster - m_Pos) {
            std::memcpy(ziel, m_Daten + m_Pos, bytes);
            m_Pos += bytes;
            return true;
        }
        return LeseLangsam(ziel, bytes);
    }
    // maxZeichen höchstens MaxText.
    bool LeseText(KvStringW& text, size_t maxZeichen);

    // Eine Anzahl (64 Bit in der Datei) von 0 bis max, deren Einträge je mindestens minBytes belegen: sie
    // müssen in den Rest der Datei passen. So führt keine Zahl aus der Datei zu einer großen Anforderung.
    bool LeseAnzahl(long long& anzahl, long long max, size_t minBytes);
    // Dasselbe für eine schon gelesene Zahl (etwa ein int im Kopf).
    bool PruefeAnzahl(long long anzahl, long long min, long long max, size_t minBytes);
    // Ein Index in eine Liste von anzahl Einträgen; -1 heißt "keiner".
    bool LeseIndex(int& index, int anzahl);

    // Liest die Versionskennung am Anfang und sucht sie in versionen; Ergebnis ihr Index oder -1 (auch für
    // eine überlange Kennung). Ist die Datei schon hier zu Ende, gilt sie als beschädigt (Ok() false).
    int LeseVersion(const wchar_t* const versionen[], int anzahl);

private:
    static constexpr size_t PufferGroesse = 16384;

    bool LeseLangsam(void* ziel, size_t bytes);
    // Holt die nächsten Bytes der Datei in den Puffer; false am Ende oder bei einem Lesefehler.
    bool Fuelle();
    bool Ungueltig() {
        m_Ok = false;
        return false;
    }
    // Liest Zeichen bis zur NUL, höchstens grenze; n bekommt ihre Zahl. -1: die Daten enden vorher,
    // 0: mehr als grenze Zeichen, 1: gelesen.
    int LeseZeichen(wchar_t* ziel, size_t grenze, size_t& n);
    template <class T> DateiLeser& Skalar(T& wert) {
        LeseBlock(&wert, sizeof(T));
        return *this;
    }

    KvFile* m_pDatei = nullptr;
    const unsigned char* m_Daten;  // das Fenster: der Puffer oder der ganze Speicher
    size_t m_Fenster;              // gültige Bytes im Fenster
    size_t m_Pos = 0;              // Lesestelle im Fenster
    size_t m_Verbraucht = 0;       // Bytes vor dem Fenster
    size_t m_Groesse;              // Bytes der ganzen Datei
    bool m_Ok = true;
    unsigned char m_Puffer[PufferGroesse];
};
