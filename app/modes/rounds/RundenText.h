// Was die Textpläne und CSV-Importe aller drei Runden-Arten gleich lesen (Zeilen und Spielzeilen nach
// importtext): die Kopfzeile "Wort,Zahl" (etwa "Rundenteilnehmer,16" oder "Runde,3") und den allgemeinen
// Rundenplan, in dem eine Zeile mit "Rundenteilnehmer" die Teilnehmerzahl nennt und je Runde eine Zeile mit
// "Runde", eine mit "Rundenpartien" (die Zahl der Spielzeilen) und die Spielzeilen folgen.
//
// Gelesen wird immer die ganze Datei, bevor ein Dokument etwas übernimmt.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <string_view>
#include <vector>

namespace rundentext {

constexpr int MaxNamensLaenge = 32;
constexpr int MaxTeilnehmer = 128;
// Größer wird kein Textplan und keine Importdatei der Runden.
constexpr unsigned long MaxBytes = 8388607;

// "wort,zahl": vor dem ersten Komma genau das Wort, dahinter die Zahl (Leerzeichen und Kommas an den Enden
// zählen nicht). false, wenn das Wort nicht passt oder keine Zahl folgt.
bool LeseKopf(std::wstring_view zeile, const wchar_t* wort, int& zahl);

// Eine Paarung eines Plans: die Namen (höchstens 32 Zeichen) und der Anstoß wie geschrieben.
struct Paarung {
    KvStringW Heim;
    KvStringW Gast;
    tm Anstoss{};
};
// Eine Spielzeile als Paarung; false, wenn ein Feld fehlt oder ein Name leer ist.
bool LesePaarung(std::wstring_view zeile, Paarung& p);

struct Runde {
    int Nummer = 0;
    int AnzahlPartien = 0; // angekündigt
    std::vector<Paarung> Partien;
};
struct Rundenplan {
    int AnzahlTeilnehmer = 0;
    std::vector<Runde> Runden;
};
// Der allgemeine Rundenplan. Fehlt die Teilnehmerzeile oder eine angekündigte Spielzeile, oder hat eine
// Spielzeile keinen Gast, ist der Plan ungültig: false, zeile nennt die Zeile (ab 1) und grund, was fehlt.
bool LeseRundenplan(const KvStringW& text, Rundenplan& plan, int& zeile, KvStringW& grund);

// Eine Rundendatei der Importe: "Runde,n", dann je Zeile eine Paarung (Zeilen: ihre Nummern in der Datei).
struct Rundendatei {
    int Runde = 0;
    std::vector<Paarung> Paare;
    std::vector<int> Zeilen;
};
bool LeseRundendatei(const KvStringW& text, Rundendatei& datei, int& zeile, KvStringW& grund);
// Eine Teilnehmerdatei: "Rundenteilnehmer,n" mit n gleich der Teilnehmerzahl des Plans (8 bis 128), dann je
// Zeile ein Name (Kommas weg, beschnitten, höchstens 32 Zeichen); eine Zeile mit weniger als 3 oder mehr als
// maxZeichen Zeichen beendet die Liste, höchstens n Namen.
bool LeseTeilnehmerdatei(const KvStringW& text, size_t maxZeichen, int plan, std::vector<KvStringW>& namen,
                         int& zeile, KvStringW& grund);

// Ein Textplan mit der Kopfzeile "Rundenteilnehmer,n": mit namen zuerst n Namen (je Zeile einer, Kommas
// weg, beschnitten, höchstens 32 Zeichen, keiner leer oder doppelt), dann bis zum Ende Spielzeilen.
struct Textplan {
    int AnzahlTeilnehmer = 0;
    std::vector<KvStringW> Namen;
    std::vector<Paarung> Paare;
    std::vector<int> Zeilen; // Zeilennummern der Paare
};
bool LeseTextplan(const KvStringW& text, bool namen, Textplan& plan, int& zeile, KvStringW& grund);

// Ob die Teilnehmerzahl einen Plan ergibt, dessen erste Runde die Hälfte spielt: 2 bis 128 als Zweierpotenz.
bool IstZweierpotenz(int n);

} // namespace rundentext
