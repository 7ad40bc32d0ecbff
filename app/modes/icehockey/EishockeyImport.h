// EishockeyImport: die Ergebnisdateien der Eishockey-Gruppen und -Runden, Zeile für Zeile gebucht: was vor
// einer Zeile stand, die den Import beendet, bleibt. Eine Ergebniszeile: Heim, Gast, drei Drittel "h:g",
// Endstand "h:g", Penalty, Overtime ("true" irgendwo im Feld); darunter wahlweise ein Torblock "Treffer,n",
// n Torzeilen, "End". Eine Zeile ohne Heim oder Gast und eine leere Zeile beenden die Datei; eine Zeile ohne
// vollständigen Endstand und eine, deren Spiel es nicht gibt, wird samt ihrem Torblock übergangen (nie als -1
// gebucht), und die Meldung am Ende nennt sie. Endet ein Torblock nicht mit "End", behält das Spiel die
// gelesenen Tore, sein Ergebnis gilt nicht, und der Import endet mit einer Meldung.
//
// Die Ligaphase schreibt vor Heim und Gast Datum und Zeit, und eine Zeile mit "Spieltag" wählt den Spieltag
// der folgenden Zeilen; eine Zeile ohne Namen findet dort nur kein Spiel, und der Import liest weiter. Ihre
// Spieltagsdatei trägt je Spieltag die Paarungen mit Anstoß.
#pragma once

#include "app/shell/kinds/ImportText.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/Trefferliste.h"
#include "app/shell/standings/EishockeyTabelle.h"

#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include <string_view>
#include <vector>

class TurnierUmgebung;

namespace eishockeyimport {

constexpr unsigned long MaxErgebnisse = 512000;
constexpr unsigned long MaxRunde = 16384;

struct Ergebnis {
    KvStringW Heim, Gast;
    int Drittel[DelPartie::AnzahlDrittelwerte] = {};
    int ToreHeim = 0, ToreGast = 0;
    bool Penalty = false, Overtime = false;
    bool MitToren = false;
    bool OhneEnde = false; // der Torblock endete nicht mit "End": nur die Tore gelten
    KvArray<Trefferliste> Tore{20};
    int Spieltag = 1; // nur Ligaphase: ab 1
};

// Wie jede Art ihre Ergebnisdatei liest: jede Endung, höchstens MaxErgebnisse Bytes.
constexpr importtext::Datei ErgebnisDatei{MaxErgebnisse, false, true};

// Der Zeilenleser der Ergebnisdateien für das Importgerüst (importtext::Schritte): der Importtyp einer Art
// leitet ab und sagt nur noch, wie er bucht (Buche). Falsch ist ein Torblock, der nicht mit "End" schließt.
// spieltage > 0: die Ergebnisse der Ligaphase, mit "Datum,Zeit," vor jeder Zeile (gelesen, nicht gebraucht);
// "Spieltag n" wählt den Spieltag (ohne eine solche Zeile gilt 1), Torzeilen ohne Marken, und ein Spieltag
// außerhalb 1 bis spieltage ist falsch.
class ErgebnisLeser {
public:
    using Satz = Ergebnis;
    static constexpr importtext::Buchung Weise = importtext::Buchung::Zeilenweise;
    static constexpr bool LeereZeileEndet = true;
    static constexpr const wchar_t* TextOhneEnde =
        L"ein Torblock endet nicht mit \"End\"; sein Spiel behält die gelesenen Tore, nicht das Ergebnis.";
    explicit ErgebnisLeser(int spieltage = 0) : m_Spieltage(spieltage) {}
    virtual ~ErgebnisLeser() = default;
    ErgebnisLeser(const ErgebnisLeser&) = delete;
    ErgebnisLeser& operator=(const ErgebnisLeser&) = delete;

    // Eine Ergebniszeile samt Torblock; eine ohne vollständigen Endstand legt keinen Satz ab. Ein Torblock ohne
    // "End" legt einen Satz nur mit seinen Toren ab und beendet die Datei.
    bool Lies(importtext::Leser& l, std::vector<Ergebnis>& ergebnisse);
    // Die Zeile, an der ein Torblock ohne "End" den Import beendete; 0, wenn keiner.
    int ZeileOhneEnde() const { return m_OhneEnde; }

protected:
    // Gibt es das Spiel der Zeile, das ihr Ergebnis bucht? Sonst wird die Zeile übergangen.
    virtual bool GibtSpiel(const Ergebnis& e) const = 0;

private:
    bool Ligaphase() const { return m_Spieltage > 0; }
    // Drittel, Endstand und Entscheidung der Zeile; false, wenn kein vollständiger Endstand da ist.
    bool LiesZeile(std::wstring_view z, Ergebnis& e) const;
    // "Treffer,n", n Torzeilen, "End" nach der Zeile, wenn sie folgen.
    bool LiesTore(importtext::Leser& l, Ergebnis& e) const;

    int m_Spieltage;
    int m_Tag = 1; // der Spieltag der folgenden Zeilen
    int m_OhneEnde = 0;
};

// Schreibt Drittel, Entscheidungspaar und Tore (Seiten aus dem Stand) ins Spiel; buchen tut die Art.
// umgekehrt: das Spiel steht mit Heim und Gast andersherum im Plan; alles geht auf die Seite seines Teams.
void UebernimmDrittelUndTore(const Ergebnis& e, DelPartie& p, bool umgekehrt = false);
// Nur die Tore (ein Torblock ohne "End"): sie ersetzen die des Spiels, Schützen über u in den Speicher; Stand,
// Drittel und Marken bleiben.
void UebernimmTore(const Ergebnis& e, DelPartie& p, bool umgekehrt, TurnierUmgebung* u);
// Das Ergebnis als fertiges Spiel in den Plan: es ersetzt ein altes, Drittel und Tore kommen ins Spiel (die
// Schützen über u in den Speicher), der Endstand ist fertig und läuft nicht. Zählen tut die Art danach neu.
void TrageEin(const Ergebnis& e, DelPartie& p, bool umgekehrt, TurnierUmgebung* u);

// Eine Paarung der Spieltagsdatei: "Spieltag n" fängt beim ersten Spiel des Tages an, jede weitere Zeile ist
// das nächste. Namen höchstens 32 Zeichen; eine leere Zeile beendet die Datei.
struct SpieltagsSpiel {
    int Zeile = 0; // ab 1
    int Tag = 0;   // ab 1, wie in der Datei
    int Nummer = 0; // ab 0, in der gespeicherten Folge des Tages
    importtext::Spielzeile Paar;
};
// Der Zeilenleser der Spieltagsdatei für das Importgerüst: falsch, wenn die erste Zeile keinen Spieltag
// nennt oder einer Zeile Datum, Zeit, Heim oder Gast fehlt.
importtext::Import<SpieltagsSpiel> SpieltagsImport();

} // namespace eishockeyimport
