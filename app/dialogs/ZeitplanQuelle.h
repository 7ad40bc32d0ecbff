// ZeitplanQuelle: was der Zeitplan-Dialog und sein CSV-Import von einer Turnierart wissen müssen. Jede Art
// setzt sie über ihrem Dokument um (in ihrem eigenen Ordner); der Dialog kennt keine Art, nur diese
// Schnittstelle. Die Quelle nennt die Einträge der Rundenauswahl, baut die Zeilen einer Runde als Daten
// (Stil, Nummer, Namen, Anstoß) und findet das Spiel einer Importzeile; die Texte setzt der Dialog.
//
// Zeile l einer Runde ist immer dasselbe Spiel, solange das Dokument sich nicht ändert: "Anwenden" fragt die
// Zeilen neu ab und gibt die Anstöße der markierten an SetzeAnstoesse.
//
// Der Dialog schreibt selbst nichts: "Anwenden" und ein Import sind je EINE Operation der Quelle
// (SetzeAnstoesse), die Masken ebenso (SetzeMasken). Die Vorgabe hier genügt jeder Art: sie schreibt über die
// Anstoß-Zeiger, die die Art gab, und das Dokument der Quelle markiert sich und meldet seinen Beobachtern
// einmal aenderung::Plan, nur wenn sich etwas änderte.
//
// Dazu die Namens- und Nummernregeln der Rundenauswahl aller Arten, einmal hier.
#pragma once

#include "gantrel/base/KvStringW.h"

#include <ctime>
#include <vector>

class KvDokument;

// Ein Anstoß im Spielrecord einer Art: die Marke "bekannt" und die Kalenderwerte (Monat 1 bis 12, volles
// Jahr). Leer, wenn es das Spiel nicht gibt.
struct ZeitplanAnstoss {
    bool* Bekannt = nullptr;
    tm* Zeit = nullptr;
    explicit operator bool() const { return Bekannt && Zeit; }
};

// Wie eine Zeile der Spielliste aussieht.
enum class ZeitplanStil {
    Wochentag, // "Partie 3  -  A  gegen  B  Fr 21.03.2025  20:30"
    Zeit,      // "Partie Nr.03 -- A gegen B  -- Zeit:21.03.2025 - 20:30"
    Baum,      // "Partie 003 - A gegen B Zeit:21.03.2025 - 20:30"
    Maskiert,  // "Runde: 1 Partie: 2 - A gegen B --- 21.03.2025 - 20:30 - Maskiert: 0"
    Serie,     // "Spiel 1  -  A  gegen  B  Fr 21.03.2025  20:30"
};

struct ZeitplanZeile {
    ZeitplanStil Stil = ZeitplanStil::Wochentag;
    const wchar_t* Wort = L"Partie"; // Wochentagstil: "Partie", "Hinrundenpartie", "Rückrundenpartie", ...
    int Nummer = 0;
    int Runde = 0;    // nur im maskierten Stil
    int Maskiert = 0; // nur im maskierten Stil
    KvStringW Heim;
    KvStringW Gast;
    KvStringW Zusatz; // hinten angehängt, etwa " - Spiel um Platz 3"
    bool HatDaten = false;
    long long Daten = 0; // Eintragsdaten der Zeile
    ZeitplanAnstoss Anstoss;
};

// Ein Anstoß, den "Anwenden" oder eine Importzeile setzt (Monat 1 bis 12, volles Jahr).
struct ZeitplanSetzung {
    ZeitplanAnstoss Ziel;
    int Tag = 0, Monat = 0, Jahr = 0, Stunde = 0, Minute = 0;
};

struct ZeitplanRunde {
    KvStringW Name;
    long long Daten = 0; // Eintragsdaten in der Rundenauswahl
};

// Wie eine Art ihre CSV-Datei liest.
enum class ZeitplanSchema {
    ZeilenCR,   // Zeilen enden am Wagenrücklauf; Feld 4 reicht bis zum Zeilenvorschub
    ZeilenLF,   // Zeilen enden am Zeilenvorschub; Feld 4 reicht bis zum Wagenrücklauf
    Abschnitte, // wie ZeilenCR, mit Kopfzeile und Abschnittszeilen (Spieltag, Spiel Nr.)
};

struct ZeitplanImportRegeln {
    ZeitplanSchema Schema = ZeitplanSchema::ZeilenCR;
    unsigned long MaxBytes = 512000;
    bool OhneKommas = true;             // Kommas in den Namen fallen weg
    bool Kuerze32 = false;              // Namen auf 32 Zeichen
    bool MitWochentag = true;           // der Wochentag wird mitgeschrieben
    const wchar_t* Kopf = nullptr;      // Abschnitte: erstes Feld der ersten Zeile ("Liga", "Playoff")
    const wchar_t* Abschnitt = nullptr; // Abschnitte: Wort der Abschnittszeilen ("Spieltag", "Spiel Nr.")
    int AnzahlAbschnitte = -1;          // Abschnitte: Obergrenze; -1 keine
};

class ZeitplanQuelle {
public:
    virtual ~ZeitplanQuelle() = default;

    // Das Dokument der Quelle: es markiert sich und meldet, was SetzeAnstoesse und SetzeMasken änderten.
    virtual KvDokument* Dokument() = 0;
    // false: der Dialog bleibt leer (ein Dokument ohne Runden).
    virtual bool HatRunden() { return true; }
    // Die Einträge der Rundenauswahl; keine bei Arten, die den ganzen Plan in einer Liste zeigen.
    virtual std::vector<ZeitplanRunde> Runden() = 0;
    // Antwort auf die Initialisierung des Dialogs (0: der Fokus bleibt, wo er ist).
    virtual long long InitAntwort() const { return 1; }
    // Die Zeilen des Eintrags `eintrag` (mit seinen Daten; -1 ohne Auswahl). beimOeffnen: die erste Liste
    // nach dem Öffnen des Dialogs.
    virtual std::vector<ZeitplanZeile> Zeilen(int eintrag, long long daten, bool beimOeffnen) = 0;
    // "Anwenden" schreibt auch den Wochentag.
    virtual bool MitWochentag() const { return true; }

    // Die eine Operation für "Anwenden" und einen Import: schreibt die Anstöße in dieser Folge (die Sekunden
    // bleiben, den Wochentag nur mitWochentag) und meldet das Dokument einmal geändert (aenderung::Plan), nur
    // wenn ein Anstoß wirklich anders wurde. false: nichts geändert.
    virtual bool SetzeAnstoesse(const std::vector<ZeitplanSetzung>& setzungen, bool mitWochentag);

    // Arten mit maskierbaren Spielen zeigen "Ausmaskieren" und "Einmaskieren": Maskiere setzt oder löscht die
    // Maske der Spiele mit den Zeilendaten des Eintrags über die Operationen des Dokuments; false: nichts
    // geändert. Der Dialog ruft sie über SetzeMasken, so dass die Beobachter es einmal hören.
    virtual bool KannMaskieren() const { return false; }
    virtual bool Maskiere(long long /*eintragDaten*/, const std::vector<long long>& /*zeilenDaten*/,
                          bool /*maskieren*/) {
        return false;
    }
    // Maskiere als eine Operation des Dokuments; false: nichts geändert.
    bool SetzeMasken(long long eintragDaten, const std::vector<long long>& zeilenDaten, bool maskieren);

    // Ob "Importieren" für den Eintrag mit diesen Daten gilt (die Ligaphase importiert ins Playoff nichts).
    virtual bool KannImportieren(long long /*eintragDaten*/) const { return true; }
    virtual ZeitplanImportRegeln ImportRegeln() const = 0;
    // Das Spiel einer Importzeile mit den bereinigten Namen; abschnitt zählt ab 0 (nur bei Abschnitten).
    virtual ZeitplanAnstoss FindeImport(const KvStringW& heim, const KvStringW& gast, int abschnitt) = 0;
};

// Eine Quelle über dem Dokument einer Art; die Art schreibt nur ihre Zugriffe.
template <class Dok>
class ZeitplanQuelleVon : public ZeitplanQuelle {
public:
    explicit ZeitplanQuelleVon(Dok* dok = nullptr) : m_pDok(dok) {}
    void SetDokument(Dok* dok) { m_pDok = dok; }

protected:
    Dok* m_pDok;
};

namespace zeitplan {

// Schreibt Datum und Uhrzeit in den Anstoß (die Sekunden bleiben); true, wenn er danach anders ist als vorher.
bool SchreibeAnstoss(const ZeitplanSetzung& setzung, bool mitWochentag);

// Jeder gegen Jeden: "Runde 1".."Runde R"; mit Rückrunde "Hinrunde 1".."Hinrunde R/2", dann
// "Rückrunde 1(Runde R/2 + 1)"...
std::vector<KvStringW> JgJRundenNamen(bool rueckrunde, int runden);
// Gruppe g ab 0: "Gruppe A".."Gruppe Z", dann "Gruppe AA", "Gruppe AB", ...
KvStringW GruppenName(int g);
// Nummer des ersten Spiels von Runde r (ab 0) der K.-o.-Runden mit n Teilnehmern: 1 + n/2 + n/4 + ...
int KORundenErsteNummer(int teilnehmer, int runde);
// Nummeriert die Zeilen von Runde r der K.-o.-Runden ab KORundenErsteNummer; in der letzten Runde bekommt
// das zweite Spiel (um Platz 3) den Zusatz, außer in der Liste beim Öffnen.
void NummeriereKORunde(std::vector<ZeitplanZeile>& zeilen, int teilnehmer, int runde, int runden,
                       bool beimOeffnen);
constexpr const wchar_t* Platz3Zusatz = L" - Spiel um Platz 3";

// Name eines Eintrags der Hin- und Rückrunden; d = Zahl der Einträge minus Index.
KvStringW HinRueckRundenName(const KvStringW& name, int d);

} // namespace zeitplan
