// TurnierArten: die eine Tabelle der Dokumentarten, über die Anwendung und Rahmen jede Turnierart
// erreichen, ohne eine davon zu kennen. Die Zeile einer Art kennt das Programm von Anfang an (Fach,
// Modus-Codes, Dateiendung oder kvt-Kennung, Bezeichnung); was die Art selbst mitbringt (ihr Dokument,
// ihre Neu- und Öffnen-Routine, ihr Menü, die Anzeige offener Partien), trägt sie über TurnierArten::Melde
// ein. Alle Anmeldungen ruft genau eine Stelle (MeldeTurnierArtenAn in app/modes). Eine Zeile ohne
// Anmeldung ist "noch nicht verfügbar": der Rahmen sagt das dem Benutzer, statt etwas zu versuchen.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

class DialogEinstellungen;
class KvDokument;
class KvStatusBar;
class TurnierFrame;

// Die Fächer der Dokumente in TurnierApp, in der Reihenfolge der Dokumentklassen.
enum TurnierSlot : int {
    SlotGruppen = 0,
    SlotSatzGrp,
    SlotJgJ,
    SlotKO,
    SlotRnd,
    SlotXWeiter,
    SlotRndHR,
    SlotOpenliga,
    SlotDEL,
    SlotSatzTurnier,
    SlotCL8SP,
    SlotSatzJgJ,
    SlotEishockeyGruppe,
    SlotEishockeyRunden,
    SlotChl,
    SlotIndividuell,
    AnzahlSlots
};

// Was eine Art beim Anmelden einträgt. Jede Routine bekommt den Rahmen; er reicht an TurnierApp weiter.
struct TurnierArtAnmeldung {
    // Ein frisches, leeres Dokument der Art (Dateipfad "unbenannt"); null, wenn kein Speicher da ist.
    KvDokument* (*ErzeugeDokument)() = nullptr;
    // Die Neu-Routine für einen Modus-Code der Art und die Öffnen-Routine für eine gewählte Datei.
    void (*Neu)(TurnierFrame& rahmen, int modus) = nullptr;
    void (*Oeffne)(TurnierFrame& rahmen, KvStringW pfad) = nullptr;
    // Schreibt die Zahl offener Partien in die Statusleiste; null: die Art zeigt keine.
    void (*ZeigeOffenePartien)(TurnierFrame& rahmen, KvStatusBar& leiste) = nullptr;
    // Einstellungen: füllt den Dialog aus dem Dokument (Überschrift, Titel und die Werte, die die Art
    // nutzt) und übernimmt sie nach "OK" samt Neuberechnung; null: die Art hat keinen Einstellungsdialog.
    void (*FuelleEinstellungen)(TurnierFrame& rahmen, DialogEinstellungen& dialog) = nullptr;
    void (*UebernimmEinstellungen)(TurnierFrame& rahmen, DialogEinstellungen& dialog) = nullptr;
    // Nach jedem gelungenen Speichern der Art: ihre Seitendateien neben der Turnierdatei; null: keine.
    bool (*NachSpeichern)(TurnierFrame& rahmen) = nullptr;
    // Menü-Ressource der Art, die hinter "&Datei" eingefügt wird; 0: keines.
    unsigned Menue = 0;
};

struct TurnierArt {
    TurnierSlot Slot;
    const wchar_t* DokumentKlasse;
    const wchar_t* Bezeichnung; // für Meldungen an den Benutzer
    // Die Modus-Codes des Assistenten, die diese Art anlegt (-1 füllt auf).
    int Modi[3];
    // Dateiendung in Kleinbuchstaben oder, bei der gemeinsamen Endung "kvt", der erste Text der Datei.
    const wchar_t* Kennung;
    bool KvtKennung;
    TurnierArtAnmeldung Anmeldung;

    bool IstVerfuegbar() const {
        return Anmeldung.ErzeugeDokument && Anmeldung.Neu && Anmeldung.Oeffne;
    }
    bool HatModus(int modus) const;
};

class TurnierArten {
public:
    static constexpr const wchar_t* KvtEndung = L"kvt";

    static const TurnierArt& Art(TurnierSlot slot);
    // Die Art eines Modus-Codes (0 bis 17); null für einen unbekannten Code.
    static const TurnierArt* NachModus(int modus);
    // Die Art einer Dateiendung (gleich welcher Schreibung, ohne Punkt) oder einer kvt-Kennung; null,
    // wenn keine Art sie kennt.
    static const TurnierArt* NachEndung(const KvStringW& endung);
    static const TurnierArt* NachKvtKennung(const KvStringW& kennung);
    // Die Art einer Datei: nach ihrer Endung, bei "kvt" nach dem ersten Text in ihr. null, wenn keine
    // Art sie kennt oder eine kvt-Datei nicht zu lesen ist.
    static const TurnierArt* NachDatei(const wchar_t* pfad);
    // Der erste Text einer kvt-Datei, gelesen, ohne die Datei für andere Leser zu sperren; false, wenn sie
    // sich nicht öffnen oder lesen lässt.
    static bool LeseKvtKennung(const wchar_t* pfad, KvStringW& kennung);

    // Eine Art trägt ein, was sie mitbringt; eine spätere Anmeldung ersetzt die frühere.
    static void Melde(TurnierSlot slot, const TurnierArtAnmeldung& anmeldung);
    // Nimmt alle Anmeldungen zurück (Tests).
    static void VergissAnmeldungen();

    // Die Meldung an den Benutzer für eine Art ohne Anmeldung.
    static KvStringW NichtVerfuegbarText(const TurnierArt& art);
};
