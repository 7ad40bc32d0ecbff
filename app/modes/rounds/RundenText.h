// Was die Textpläne und CSV-Importe aller drei Runden-Arten gleich lesen (Zeilen und Spielzeilen nach
// importtext): die Kopfzeile "Wort,Zahl" (etwa "Rundenteilnehmer,16" oder "Runde,3") und den allgemeinen
// Rundenplan, in dem eine Zeile mit "Rundenteilnehmer" die Teilnehmerzahl nennt und je Runde eine Zeile mit
// "Runde", eine mit "Rundenpartien" (die Zahl der Spielzeilen) und die Spielzeilen folgen.
//
// Pläne und Runden werden ganz gelesen, bevor ein Dokument etwas übernimmt; Ergebnisse Zeile für Zeile.
#pragma once

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvStringW.h"

#include <functional>
#include <string_view>
#include <vector>

namespace rundentext {

constexpr int MaxNamensLaenge = 32;
constexpr int MaxTeilnehmer = 128;
// Größer wird kein Textplan und keine Importdatei der Runden.
constexpr unsigned long MaxBytes = 8388607;
// Eine Runde der Pläne mit einem Spiel und mit Hin- und Rückspiel ist nie größer.
constexpr unsigned long MaxRundeBytes = 16384;
// Die Ergebnisdatei der Runden mit einem Spiel und mit Hin- und Rückspiel ist nie größer.
constexpr unsigned long MaxErgebnisBytes = 512000;

// "wort,zahl": vor dem ersten Komma genau das Wort, dahinter die Zahl (Leerzeichen und Kommas an den Enden
// zählen nicht). false, wenn das Wort nicht passt oder keine Zahl folgt.
bool LeseKopf(std::wstring_view zeile, const wchar_t* wort, int& zahl);

// Eine Paarung eines Plans: die Namen (höchstens 32 Zeichen) und der Anstoß wie geschrieben.
struct Paarung {
    KvStringW Heim;
    KvStringW Gast;
    tm Anstoss{};
    bool OhneAnstoss = false; // eine leere Zeile: Platz ohne Namen und ohne Anstoß
};
// Eine Spielzeile als Paarung; false, wenn ein Feld fehlt oder ein Name leer ist.
bool LesePaarung(std::wstring_view zeile, Paarung& p);
// Wie LesePaarung, nur bleibt ein leerer Name leer; eine leere Zeile ist eine Paarung ohne Namen und Anstoß.
// false nur, wenn ein Feld fehlt.
bool LesePaarungMitLeeren(std::wstring_view zeile, Paarung& p);
// Wie LesePaarungMitLeeren, nur ist ein fehlendes Feld leer (ein fehlender Name) oder 0 (Datum und Zeit).
void LesePaarungTeilweise(std::wstring_view zeile, Paarung& p);

struct Runde {
    int Nummer = 0;
    int AnzahlPartien = 0; // angekündigt
    std::vector<Paarung> Partien;
};
struct Rundenplan {
    int AnzahlTeilnehmer = 0;
    std::vector<Runde> Runden;
};
// Der allgemeine Rundenplan. Fehlt die Teilnehmerzeile oder eine angekündigte Spielzeile, ist der Plan
// ungültig: false, zeile nennt die Zeile (ab 1) und grund, was fehlt. Eine Spielzeile ohne beide Namen zählt
// zu den angekündigten, gibt aber keine Paarung.
bool LeseRundenplan(const KvStringW& text, Rundenplan& plan, int& zeile, KvStringW& grund);

// Eine Rundendatei der Importe: "Runde,n", dann je Zeile eine Paarung (Zeilen: ihre Nummern in der Datei).
struct Rundendatei {
    int Runde = 0;
    std::vector<Paarung> Paare;
    std::vector<int> Zeilen;
};
// Wie eine Art die Spielzeilen der Runde n (ab 1) liest. Plaetze(n): nach so vielen Spielzeilen endet die
// Datei (was danach noch steht, etwa eine Notiz, nennt die Meldung der nicht übernommenen Zeilen); -1: jede
// Zeile ist eine Spielzeile. Ab Runde TeilweiseAb gilt auch eine Zeile mit fehlenden Feldern (ein fehlender
// oder leerer Name bleibt leer, Datum und Zeit 0); davor braucht jede Zeile Datum, Uhrzeit, Heim und Gast.
struct Rundenregel {
    std::function<int(int)> Plaetze;
    int TeilweiseAb = 2;
};
// Der Zeilenleser einer Rundendatei für das Importgerüst: er füllt datei (die leben muss, solange der Import
// läuft); die Art prüft und bucht dann mit datei.
importtext::Import<Paarung> RundendateiImport(Rundendatei& datei, Rundenregel regel);
// Eine Teilnehmerdatei: "Rundenteilnehmer,n" mit n gleich der Teilnehmerzahl des Plans (8 bis 128), dann je
// Zeile ein Name (Kommas weg, beschnitten, höchstens 32 Zeichen); eine Zeile mit weniger als 3 oder mehr als
// maxZeichen Zeichen beendet die Liste, höchstens n Namen.
bool LeseTeilnehmerdatei(const KvStringW& text, size_t maxZeichen, int plan, std::vector<KvStringW>& namen,
                         int& zeile, KvStringW& grund);
// Der Leseschritt der Teilnehmerimporte (TurnierDokument::ImportiereGanz): die Teilnehmerdatei in Namen; der
// Importtyp der Art leitet ab und bucht sie.
class TeilnehmerLeser {
public:
    TeilnehmerLeser(size_t maxZeichen, int plan) : m_MaxZeichen(maxZeichen), m_Plan(plan) {}

    bool Lies(const KvStringW& text, int& zeile, KvStringW& grund) {
        return LeseTeilnehmerdatei(text, m_MaxZeichen, m_Plan, m_Namen, zeile, grund);
    }

protected:
    std::vector<KvStringW> m_Namen;

private:
    size_t m_MaxZeichen;
    int m_Plan;
};

// Ein Textplan mit der Kopfzeile "Rundenteilnehmer,n": mit namen zuerst n Namen (je Zeile einer, Kommas
// weg, beschnitten, höchstens 32 Zeichen, keiner leer oder doppelt), dann bis zum Ende Spielzeilen (ein
// leerer oder fehlender Name bleibt leer, die Art entscheidet, was die Zeile dann gibt; eine Notiz ist so
// eine Spielzeile ohne Namen). Gleiche Namen auf beiden Seiten machen den Plan ungültig.
struct Textplan {
    int AnzahlTeilnehmer = 0;
    std::vector<KvStringW> Namen;
    std::vector<Paarung> Paare;
    std::vector<int> Zeilen; // Zeilennummern der Paare
};
bool LeseTextplan(const KvStringW& text, bool namen, Textplan& plan, int& zeile, KvStringW& grund);

// Eine Ergebnisdatei der Runden mit einem Spiel und mit Hin- und Rückspiel: je Spiel eine Ergebniszeile
// "Heim,Gast,a:b,Entscheidung", wahlweise gefolgt von "Treffer,n", n Torzeilen
// "Schütze,StandHeim,StandGast,Minute,Eigentor,Elfmeter,Nachspielzeit" und einer Zeile mit "End". Leere
// Felder fallen weg, leere Zeilen einer Datei mit bloßen Zeilenvorschüben zählen nicht. Die leere Zeile einer
// CR-LF-Datei oder eine Zeile ohne Namen oder Ergebnis beendet die Liste (was davor steht, gilt).
struct Ergebnis {
    KvStringW Heim;
    KvStringW Gast;
    int ToreHeim = 0;
    int ToreGast = 0;
    bool Entscheidung = false;
    bool MitToren = false; // die Torliste des Spiels wird ersetzt
    bool OhneEnde = false; // der Torblock endete nicht mit "End": nur die Tore gelten
    std::vector<Trefferliste> Tore;
};
// Der Zeilenleser einer Ergebnisdatei für das Importgerüst; er bucht Zeile für Zeile. spielBekannt(heim,
// gast) sagt, ob der Plan das Spiel hat und etwas davon bucht: nur dann gehört ein Torblock zu ihm; eine
// Zeile für ein anderes wird übergangen (mit ihrer Zeile "Treffer") und am Ende genannt. Ein Stand, den der
// Ergebnisdialog nicht annähme, ist falsch (Zeile und Grund im Fehler). Ein Torblock ohne "End" legt ein
// Ergebnis nur mit seinen Toren ab und beendet die Liste; zeileOhneEnde nennt dann seine Zeile (muss leben,
// solange der Import läuft).
importtext::Import<Ergebnis>
ErgebnisImport(std::function<bool(const KvStringW&, const KvStringW&)> spielBekannt, int& zeileOhneEnde);
// Was die Meldung nach einem Torblock ohne "End" sagt.
constexpr const wchar_t* TextOhneEnde =
    L"ein Torblock endet nicht mit \"End\"; sein Spiel behält die gelesenen Tore, nicht das Ergebnis.";

// Eine Satzdatei: Paarungszeilen "Heim,Gast" (ohne "Satz"), danach Satzzeilen "Satz n,a:b". Ein Satz mit
// Nummer unter 1 oder die leere Zeile einer CR-LF-Datei beendet die Liste; bloße Zeilenvorschübe zählen
// nicht.
struct SatzErgebnis {
    KvStringW Heim;
    KvStringW Gast;
    int Satz = 0; // ab 0
    int PunkteHeim = 0;
    int PunkteGast = 0;
};
// Der Zeilenleser einer Satzdatei für das Importgerüst; er bucht Zeile für Zeile, die Paarungszeile gilt für
// die Satzzeilen danach. Falsch ist ein Stand, den der Dialog nicht annähme, und ein Satz mit gleichen
// Punkten: er entschiede nichts, und ein fertiger Satz ginge beim Neueintragen verloren. kennt(heim, gast,
// satz) sagt, ob der Plan die Paarung (satz -1) und ihren Satz (ab 0) hat und ihn nehmen kann: eine Zeile,
// die nichts davon nennt, wird übergangen und am Ende genannt, wie die Satzzeilen einer solchen Paarung.
importtext::Import<SatzErgebnis>
SatzErgebnisImport(std::function<bool(const KvStringW&, const KvStringW&, int)> kennt);

// Ob die Teilnehmerzahl einen Plan ergibt, dessen erste Runde die Hälfte spielt: 2 bis 128 als Zweierpotenz.
bool IstZweierpotenz(int n);

} // namespace rundentext
