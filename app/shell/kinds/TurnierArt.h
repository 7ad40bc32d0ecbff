// TurnierArt: die eine Beschreibung einer Turnierart. Alles, was Rahmen, Assistent und Dateiwahl von einer
// Art wissen müssen, steht hier und kommt von der Art selbst (aus ihrem Ordner unter app/modes oder
// app/openliga): ihre Modus-Codes mit Namen, Platz in der Liste und Feldern des Assistenten, Grenzen und
// Regeln, die Platzierungsfolgen, die sie anbietet, ihre Dateiendung oder kvt-Kennung, der Dateityp des
// Speichern-Dialogs, ihr Fach, ihr Rang in jeder Reihenfolge des Rahmens, Menü und Titel, was Seitenansicht
// und Drucken zeigen, die Texte der Statusleiste und, wenn sie eine K.-o.-Phase trägt, welche.
//
// Die Daten stehen fest; was die Art darüber hinaus tut (ihr Dokument anlegen, ihre Ansichten bauen,
// Importe, Einstellungen), trägt sie als Anmeldung ein. Eine Beschreibung ohne Anmeldung ist eine Art, die
// es noch nicht gibt: Assistent und Dateiwahl kennen sie, der Rahmen sagt "noch nicht verfügbar".
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/kinds/TurnierSlot.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <memory>
#include <span>

class AnsichtsRahmen;
class CFenster;
struct EinstellungsFelder;
class KoAbgleich;
class KvDokument;
class KvStatusBar;
class ArtRahmen;
class TurnierDokument;
struct OffeneArt;
struct OpenligaLigaWahl;

// ---------------------------------------------------------------------------------------------- Assistent

// Die Feldgruppen der Seite "Neues Turnier anlegen", die ein Modus freigibt; alle anderen sperrt er.
enum AssistentTeil : unsigned {
    TeilAnzahl = 1u << 0,
    TeilGruppen = 1u << 1,
    TeilFeld = 1u << 2,
    TeilImport = 1u << 3,
    TeilTabellenTyp = 1u << 4,
    TeilFolge = 1u << 5,
    TeilPunkte = 1u << 6,    // Sieg und Unentschieden
    TeilEisPunkte = 1u << 7, // OTS, OTN, PS, PN
    TeilPlayoff = 1u << 8,
    TeilEinheit = 1u << 9,
    TeilXWeiter = 1u << 10,
    TeilBestOf = 1u << 11, // "Beste aus 3", "5", "7"
    TeilBesteAus = 1u << 12,
    TeilBesteAusZahl = 1u << 13,
    TeilSpiele = 1u << 14,
    TeilTiebreak = 1u << 15,
    TeilRueckrunde = 1u << 16,
    TeilRueckspiel = 1u << 17,
    TeilPlatz3 = 1u << 18,
};

// Die Textfelder, denen ein Modus einen Wert vorgibt.
enum class AssistentFeld { Anzahl, Gruppen, Sieg, Unentschieden, Ots, Otn, Ps, Pn, Spiele, BesteAusZahl };

struct AssistentWert {
    AssistentFeld Feld;
    const wchar_t* Text;
};

// Was die Punkte bei einem Tabellentyp tun: bleiben, Fußball (3, 1; Eishockeypunkte gesperrt), Eishockey
// (3, 0 und OTN 1, OTS 2, PS 2, PN 1) oder alle gesperrt.
enum class PunkteVorgabe { Bleiben, Fussball, Eishockey, Gesperrt };

// Die Platzierungsfolgen, die ein Modus zu einem Tabellentyp anbietet (Eintragsdaten ab ErsteDaten).
// TabellenTyp -1: die Folgen gelten, wenn der Modus keine Tabellentypen hat.
struct FolgenAngebot {
    int TabellenTyp;
    std::span<const wchar_t* const> Folgen;
    int ErsteDaten = 0;
    bool Freigeben = false; // die Liste wieder freigeben
    PunkteVorgabe Punkte = PunkteVorgabe::Bleiben;
};

// Wie die Seite einen Modus zeigt, sobald er gewählt wird.
struct AssistentSeite {
    unsigned Frei = 0;
    std::span<const AssistentWert> Werte;
    std::span<const wchar_t* const> Feld; // leer: die Feldliste bleibt
    const wchar_t* FeldWahl = nullptr;
    std::span<const wchar_t* const> Typen; // leer: keine Tabellentypen
    bool Zwei = false;                     // "Zwei" wählen (xWeiter)
    bool Beste3 = false;                   // "Beste aus 3" wählen, die anderen nicht
    std::span<const FolgenAngebot> Folgen;
};

// Eine Regel für die Einstellungen eines neuen Turniers. true: angenommen; sonst stehen in text und titel
// Meldung und Überschrift.
using ModusPruefung = bool (*)(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel);

// Ein Modus-Code des Assistenten.
struct ModusBeschreibung {
    int Code;
    const wchar_t* Name;
    int Position; // Platz in der Liste des Assistenten, ab 0
    int MindestTeilnehmer = 0;
    ModusPruefung Pruefe = nullptr; // weitere Regeln des Assistenten; null: keine
    AssistentSeite Seite;
};

// ---------------------------------------------------------------------------------------------- K.-o.-Phase

// Die Wahl im Folgeplan-Dialog.
struct FolgeplanWahl {
    int Code = 0; // 0: keine K.-o.-Phase
    int Teilnehmer = 0;
    bool AuswaertsDoppelt = false;
    int SatzBestOf = 1;
};

// Welcher der drei Folgeplan-Dialoge fragt.
enum class FolgeplanDialog { Fussball, Satz, Eishockey };

// Ein Befehl im Menü einer Phase, dessen Haken eine Regel ihres Dokuments zeigt: der Rahmen setzt ihn, sobald
// er das Menü einfügt, danach hält ihn der Befehl selbst. Befehl 0: keiner.
struct MenueHaken {
    unsigned Befehl = 0;
    bool (*Gesetzt)(const KvDokument& dok) = nullptr;
};

// Eine K.-o.-Phase, die ein Wirt tragen kann: der Code, den der Folgeplan-Dialog liefert und das Dokument
// des Wirts in seiner Datei hält, die Art der Phase, die Endung ihrer Begleitdatei und was sie beim Anlegen
// aus den Einstellungen liest, dazu ihr Reiter und ihr Menü im Wirt.
struct KoPhase {
    int Code;
    TurnierSlot Ko;
    const wchar_t* Endung;
    int Modus;        // der Modus, den das Dokument der Phase beim Anlegen liest
    bool PhasenMarke; // das Dokument bekommt die Marke "K.-o.-Phase" vom Rahmen
    // Weitere Einstellungen der Phase (Platzierungsfolge, Sätze, Rückspiele); null: keine.
    void (*Einstellungen)(const FolgeplanWahl& wahl, ModusEinstellungen& e) = nullptr;
    const wchar_t* Reiter = nullptr;
    int ReiterDaten = 0;
    unsigned MenueRessource = 0;
    const wchar_t* MenueTitelNeu = nullptr;
    const wchar_t* MenueTitelOffen = nullptr;
    int MenuePositionOffen = 1; // beim Öffnen: 1 hinter "&Datei", 2 hinter "Listen speichern"
    unsigned Grau = 0;          // ein Befehl des Menüs der Phase, der grau bleibt; 0: keiner
    MenueHaken Haken;
    // Was der Folgeplan-Dialog zu dieser Phase anbietet: "Auswärtstore zählen doppelt" und ob die Teilnehmer
    // nur Zweierpotenzen sein können (ohne 48 und 96).
    bool AuswaertsRegel = false;
    bool NurZweierpotenzen = false;
};

// Ein Wirt: welcher Folgeplan-Dialog fragt und welche Phasen er kennt.
struct KoWirt {
    FolgeplanDialog Dialog;
    bool SatzRundeErlaubt;
    std::span<const KoPhase> Phasen;
};

// ---------------------------------------------------------------------------------------------- Rahmen

// Woher ein Plan nach "Import" kommt. Mit OpenligaDB fragt der Rahmen erst danach und zeigt dann die
// Ligawahl; ohne sie (oder nach Nein oder abgebrochener Ligawahl) den Dateidialog für eine CSV-Datei, außer
// die Art legt dann ohne Import an (NurOpenliga).
enum class ImportWeg { Keiner, OpenligaOderCsv, NurCsv, NurOpenliga };

// Was "Seitenansicht" und "Drucken" zeigen: nichts (die Ansichten der Art tun es selbst, wenn sie aktiv
// sind), den angedockten Bereich, die Hauptansicht, oder was die Art selbst wählt (Anmeldung.DruckZiel).
enum class DruckAnsicht { Keine, Bereich, Haupt, Eigene };

// Der Rang einer Art in den Reihenfolgen des Rahmens; kleiner kommt zuerst, -1: nicht in der Reihe.
struct ArtRaenge {
    int Groesse;       // welche Hauptansicht eine Größenänderung über den Client-Bereich legt
    int Haupt;         // welches Dokument Speichern und Schließen als Hauptdokument nehmen
    int Einstellungen; // Reihenfolge der Einstellungsdialoge
    int Partien = -1;  // wer die offenen Partien in die Statusleiste schreibt
    int Laden = -1;    // Platz der eigenen Endung im Muster des Öffnen-Dialogs
};

struct ArtMenue {
    unsigned Ressource = 0;
    const wchar_t* TitelNeu = nullptr;   // nach "Neu"
    const wchar_t* TitelOffen = nullptr; // nach dem Öffnen einer Datei
};

// Was die Art hinter "&Datei" freigibt ("&Speichern", "Speichern &als..", "Schliessen" gibt es immer).
struct ArtBefehle {
    bool Seitenansicht = false;
    bool Drucken = false;
    bool Einstellungen = true;
};

// Die Statusleiste nach Neu und Öffnen: Teil 1 und 2 als Formate, gefüllt der Reihe nach mit den Werten
// der Anmeldung (StatusWerte). null: der Teil wird nicht geschrieben.
struct ArtStatus {
    const wchar_t* Teil1 = nullptr;
    const wchar_t* Teil2 = nullptr;
    // Der Teil (1 oder 2), dessen eine Zahl die offenen Partien sind: ihn schreibt die Art nach jedem Ergebnis
    // neu (ZeigeOffenePartien). 0: keiner.
    int OffenePartien = 0;
};

// Die angedockte Tabelle rechts: ihr Rechteck beim Anlegen (links oben 0, 0) und ihre Kindkennung. Id 0: die
// Art hat keine.
struct ArtBereich {
    int Breite = 0;
    int Hoehe = 0;
    unsigned Id = 0;
};

// ---------------------------------------------------------------------------------------------- Anmeldung

// Was eine Art über ihre Daten hinaus mitbringt. Neu, Öffnen, Zeigen, Speichern und Schließen macht der
// Rahmen für jede Art gleich; hier steht nur, was anders ist. Jede Routine ist optional außer
// ErzeugeDokument.
struct TurnierArtAnmeldung {
    // Ein frisches, leeres Dokument der Art (Dateipfad "unbenannt"); null, wenn kein Speicher da ist.
    TurnierDokument* (*ErzeugeDokument)() = nullptr;
    // Baut die Ansichten der Art (und die Seite einer K.-o.-Phase) in ihren Teil des offenen Turniers; false,
    // wenn ein Fenster nicht entsteht. Menü, Status und Titel setzt der Rahmen danach.
    bool (*ZeigeAnsichten)(ArtRahmen& rahmen, OffeneArt& teil, bool geoeffnet) = nullptr;
    // Fand eine Ansicht keinen Speicher (LegeAnsichtAn): false meldet es und beendet das Programm mit 3,
    // true schließt nur still das Turnier.
    bool SpeichermangelSchliesst = false;
    // Nach Menü, Status und Titel: was eine Art dann noch tut (aktive Ansicht, Startzustand, Seitendatei).
    void (*NachDemZeigen)(ArtRahmen& rahmen, OffeneArt& teil, bool geoeffnet) = nullptr;
    // Die Pläne nach "Import" (siehe Beschreibung.Import).
    bool (*ErstelleVonOpenliga)(KvDokument& dok, const OpenligaLigaWahl& wahl) = nullptr;
    bool (*ErstelleAusCsv)(KvDokument& dok, const KvStringW& pfad) = nullptr;
    // Was das Dokument beim Anlegen ablehnen würde, geprüft, bevor das offene Turnier geschlossen wird.
    ModusPruefung PruefeNeu = nullptr;
    // Die Zahlen der Statustexte, der Reihe nach.
    void (*StatusWerte)(const KvDokument& dok, int werte[3]) = nullptr;
    // Schreibt die Zahl offener Partien in die Statusleiste; null: die Art zeigt keine.
    void (*ZeigeOffenePartien)(ArtRahmen& rahmen, KvStatusBar& leiste) = nullptr;
    // Für DruckAnsicht::Eigene: die Ansicht, die gezeigt oder gedruckt wird; null: nichts.
    CFenster* (*DruckZiel)(ArtRahmen& rahmen, OffeneArt& teil, bool vorschau) = nullptr;
    // Einstellungen: füllt den Dialog aus dem Dokument und übernimmt ihn nach "OK" samt Neuberechnung; null:
    // die Art hat keinen Einstellungsdialog.
    void (*FuelleEinstellungen)(ArtRahmen& rahmen, EinstellungsFelder& dialog) = nullptr;
    void (*UebernimmEinstellungen)(ArtRahmen& rahmen, EinstellungsFelder& dialog) = nullptr;
    // Nach jedem gelungenen Speichern: Seitendateien neben der Turnierdatei; null: keine.
    bool (*NachSpeichern)(ArtRahmen& rahmen) = nullptr;
    // Die Ansicht des Dokuments als Seite in einem Fenster eines Wirts (K.-o.-Phase), unsichtbar angelegt;
    // null: die Art bringt keine Seite mit oder das Fenster entstand nicht.
    std::unique_ptr<CFenster> (*ErzeugeSeite)(KvDokument& dok, AnsichtsRahmen& rahmen, HWND eltern) = nullptr;
    // Ein Befehl aus dem Menü der Art, solange keine ihrer Ansichten ihn bekommt; true: erledigt.
    bool (*Befehl)(ArtRahmen& rahmen, OffeneArt& teil, int id) = nullptr;
    // Die Brücke, über die ein Wirt den Live-Abgleich des Dokuments als seine K.-o.-Phase startet, taktet und
    // beendet; null: die Art gleicht als Phase nicht ab (oder dok ist keins von ihr, oder kein Speicher).
    std::unique_ptr<KoAbgleich> (*PhasenAbgleich)(KvDokument& dok) = nullptr;
};

// ---------------------------------------------------------------------------------------------- Beschreibung

struct TurnierArt {
    TurnierSlot Slot;
    const wchar_t* DokumentKlasse;
    const wchar_t* Bezeichnung; // für Meldungen an den Benutzer
    std::span<const ModusBeschreibung> Modi;
    // Dateiendung in Kleinbuchstaben oder, bei der gemeinsamen Endung "kvt", der erste Text der Datei.
    const wchar_t* Kennung;
    bool KvtKennung;
    TurnierDateiTyp DateiTyp;
    ArtRaenge Rang;
    ArtMenue Menue;
    ArtBefehle Befehle;
    DruckAnsicht Vorschau = DruckAnsicht::Keine;
    DruckAnsicht Drucken = DruckAnsicht::Keine;
    ArtStatus Status;
    ArtBereich Bereich;
    ImportWeg Import = ImportWeg::Keiner;
    const KoWirt* Wirt = nullptr; // null: trägt keine K.-o.-Phase
    unsigned NeuBefehl = 0;       // ein Befehl des Hauptmenüs, der ein Turnier dieser Art anlegt; 0: keiner
    TurnierArtAnmeldung Anmeldung;

    bool IstVerfuegbar() const { return Anmeldung.ErzeugeDokument != nullptr; }
    // Der Importweg, den die Anmeldung trägt: eine Quelle ohne ihren Ersteller fällt weg.
    ImportWeg TragenderImport() const;
    const ModusBeschreibung* Modus(int code) const;
    // Die Phase zum Code des Folgeplan-Dialogs (oder zum Wert in der Datei des Wirts); null: keine.
    const KoPhase* Phase(int code) const;
    // Die Phase, deren Art slot ist; null, wenn diese Art keine solche Phase trägt.
    const KoPhase* PhaseDerArt(TurnierSlot slot) const;
};
