// Der Zugang des Programms zu OpenligaDB: ein GET über WinINet, die eigenen Leser der JSON-Antworten,
// die Prüfung, ob sich ein Spieltag geändert hat, und die Auswertung eines Spiels zu Endstand, Marken
// und Torschützen. Jede Turnierart mit Import oder Live-Abgleich ruft diese Operationen; die
// Anwendung erbt sie (TurnierApp::HoleJsonVonOpenliga ...) und liefert den Torschützenspeicher.
//
// Die Leser gehen mit einem Zeiger durch den Text und nehmen Werte nach Schlüssel, ohne einen Baum
// zu bauen. Anführungszeichen schützen Kommas, null ist ein leerer Wert, und eine Antwort, die nicht
// vollständig gelesen werden kann, ändert nichts an den Zielen: sie liefert false und eine deutsche
// Meldung für den Aufrufer.
#pragma once

#include "app/shell/records/OpenligaDaten.h"
#include "gantrel/base/KvStringA.h"

class OpenligaDienst {
public:
    static constexpr const wchar_t* MeldungTitel = L"OpenligaDB";

    // Ein GET der ganzen Adresse; true: die ganze Antwort steht in antwort, in der ANSI-Codepage.
    // false: antwort ist leer. Der Abruf läuft im Hilfsthread, das Fenster zeichnet und wartet solange
    // (OpenligaDurchgang). Im Durchgang sagt dessen Besitzer einmal, was scheiterte; ohne Durchgang zeigt
    // ein Verbindungsfehler sein Meldungsfenster selbst, ein anderer Status als 200 keines.
    static bool HoleJsonVonOpenliga(const KvStringW& url, KvStringA& antwort);

    // Hängt die Spiele einer "/getmatchdata/"-Antwort an (auch ein einzelnes Spielobjekt) und ordnet die
    // ganze Liste nach Spiel-ID. false: Liste unverändert, meldung (wenn gegeben) sagt warum.
    static bool ParseMatchDaten(const KvStringA& antwort, KvArray<matcholgdb>& spiele, KvStringW* meldung = nullptr);
    // Hängt je Team der "/getavailableteams/"-Antwort einen Eintrag an (nur Team1 gesetzt).
    static bool ParseTeams(const KvStringA& antwort, KvArray<OpenligaDB>& teams, KvStringW* meldung = nullptr);

    // Fragt "/getlastchangedate/..." und vergleicht mit dem gespeicherten Stand des Spieltags.
    // abgerufen false: keine brauchbare Antwort (Ergebnis false, neu unberührt); sonst true, und das
    // Ergebnis sagt, ob neu später als gespeichert ist.
    static bool PruefeLetzteAenderung(const KvStringW& url, tm& neu, const tm& gespeichert, bool& abgerufen,
                                      KvStringW* meldung = nullptr);
    // Übernimmt Sekunde bis Jahr; die übrigen Felder des gespeicherten Stands bleiben.
    static void SpeichereAenderungsDatum(const tm& neu, tm& gespeichert);

    // Endstand, Elfmeter- und Verlängerungsmarke eines Spiels; meldet jeden Torschützen an den Speicher.
    bool WerteOpenligaPartieAus(const matcholgdb& spiel, int& toreHeim, int& toreGast, bool& elfmeter,
                                bool& verlaengerung);

protected:
    virtual ~OpenligaDienst() = default;
    // Ein Tor eines Abrufs: den Namen in die Torschützenliste aufnehmen und das Tor unter seiner ID
    // vermerken. Leere Namen kommen hier nicht an.
    virtual void ErfasseImportTor(const KvStringW& torschuetze, int torId) = 0;
};
