// TurnierArten: die Beschreibungen aller Turnierarten, über die Anwendung, Rahmen, Assistent und Dateiwahl
// jede Art erreichen, ohne eine davon zu kennen. Jede Art trägt ihre Beschreibung (TurnierArt) aus ihrem
// eigenen Ordner ein; alle Einträge macht genau eine Stelle (MeldeTurnierArtenAn in app/modes). Eine
// Beschreibung ohne Anmeldung ist "noch nicht verfügbar": der Rahmen sagt das dem Benutzer, statt etwas zu
// versuchen.
#pragma once

#include "app/shell/kinds/TurnierArt.h"

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <span>
#include <vector>

// Zwei beschriebene Arten (oder zwei Modi einer Art), die sich etwas teilen, das jede für sich braucht.
struct ArtKollision {
    const TurnierArt* Erste;
    const TurnierArt* Zweite;
    const wchar_t* Was; // "Modus-Code", "Platz im Assistenten", "Rang Groesse" ..., "Kennung", "Befehl"
    int Wert;           // der geteilte Code, Platz, Rang oder Befehl; bei einer Kennung 0
};

class TurnierArten {
public:
    static constexpr const wchar_t* KvtEndung = L"kvt";

    // Trägt die Beschreibung einer Art unter ihrem Fach ein; eine spätere ersetzt die frühere.
    static void Melde(const TurnierArt& art);
    // Ersetzt nur die Anmeldung der Art im Fach (Tests setzen so Proben über die Daten einer Art).
    static void Melde(TurnierSlot slot, const TurnierArtAnmeldung& anmeldung);
    // Nimmt alle Anmeldungen zurück; die Beschreibungen bleiben (Tests).
    static void VergissAnmeldungen();

    // Die Beschreibung im Fach; ohne Eintrag eine leere mit nur dem Fach.
    static const TurnierArt& Art(TurnierSlot slot);
    static bool IstBeschrieben(TurnierSlot slot);
    // Die Art eines Modus-Codes; null für einen Code, den keine Art kennt.
    static const TurnierArt* NachModus(int modus);
    // Die Art einer Dateiendung (gleich welcher Schreibung, ohne Punkt) oder einer kvt-Kennung; null, wenn
    // keine Art sie kennt.
    static const TurnierArt* NachEndung(const KvStringW& endung);
    static const TurnierArt* NachKvtKennung(const KvStringW& kennung);
    // Die Art, die ein Befehl des Hauptmenüs anlegt; null: keine.
    static const TurnierArt* NachBefehl(unsigned befehl);
    // Die Art einer Datei: nach ihrer Endung, bei "kvt" nach dem ersten Text in ihr. null, wenn keine Art sie
    // kennt oder eine kvt-Datei nicht zu lesen ist.
    static const TurnierArt* NachDatei(const wchar_t* pfad);

    // Wie das Lesen der Kennung einer kvt-Datei ausging.
    enum class Kennung { Gelesen, NichtZuOeffnen, Beschaedigt };
    // Der erste Text einer kvt-Datei, gelesen, ohne die Datei für andere Leser zu sperren. Beschädigt ist
    // eine Datei, die keinen ganzen, nicht leeren Text am Anfang hat.
    static Kennung LeseKvtKennung(const wchar_t* pfad, KvStringW& kennung);

    // Alle Modi der beschriebenen Arten in der Folge der Liste des Assistenten; Ergebnis ihre Zahl.
    static int ModiDesAssistenten(const ModusBeschreibung* modi[], int max);
    // Die beschriebenen Arten, die in der Reihe rang stehen, in deren Folge; Ergebnis ihre Zahl.
    static int Reihe(int ArtRaenge::*rang, const TurnierArt* arten[AnzahlSlots]);

    // Das Muster des Öffnen-Dialogs: die Endungen der Arten in ihrer Folge, dann die gemeinsame Endung
    // ("*.grp; *.jgj; ...; *kvt;").
    static KvStringW LadeMuster();

    // Was sich die Arten teilen: einen Modus-Code, einen Platz im Assistenten, einen Rang in einer Reihe des
    // Rahmens (-1, nicht in der Reihe, darf mehrfach stehen), eine Endung (gleich welcher Schreibung) oder
    // kvt-Kennung, einen Befehl, der anlegt. Still entschiede sonst das Fach, wer zuerst kommt.
    static std::vector<ArtKollision> Kollisionen(std::span<const TurnierArt* const> arten);
    // Dasselbe über alle beschriebenen Arten.
    static std::vector<ArtKollision> Kollisionen();

    // Die Meldung an den Benutzer für eine Art ohne Anmeldung.
    static KvStringW NichtVerfuegbarText(const TurnierArt& art);
};
