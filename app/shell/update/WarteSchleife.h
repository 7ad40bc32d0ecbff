// WarteSchleife: langsame Arbeit (ein Abruf bei OpenligaDB, eine Übertragung zum Update-Server) läuft in
// einem Hilfsthread, während der Fensterthread wartet, weiter zeichnet und Nachrichten beantwortet. Der
// Aufrufer wartet wie vorher auf das Ergebnis, nur eben nicht mehr mit eingefrorenem Fenster.
//
// Solange gewartet wird, kommt keine Eingabe in die Fenster des Programms: Mausklicks und Tasten für sie
// fallen weg, gesendete Befehle (Menü, Schließen) werden zurückgehalten und erst nach dem Durchgang wieder
// eingereiht, und dauert es länger, sind die Fenster gesperrt wie unter einem modalen Fenster, und das
// Wartefenster (AnzeigeDownloadAnsicht) erscheint mit "Abbrechen". Escape bricht ebenfalls ab.
//
// Jede Arbeit hat eine Frist; ein Durchgang (mehrere Arbeiten, die zusammen gelingen oder scheitern) eine
// eigene. Wer nicht rechtzeitig fertig wird, wird aufgegeben: er darf weiterlaufen, bis sein Aufruf
// zurückkehrt, denn er hält alles, was er braucht, selbst (shared_ptr) und berührt nichts des Fensterthreads.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <memory>

// Eine Arbeit für den Hilfsthread.
class HintergrundArbeit {
public:
    virtual ~HintergrundArbeit() = default;
    // Im Hilfsthread. Liest nur, was sie beim Anlegen kopiert bekam, und schreibt nur in sich selbst.
    virtual void Laufe() = 0;
    // Im Fensterthread, wenn nicht mehr gewartet wird (Frist oder Abbruch), auch während Laufe noch läuft:
    // soll Laufe bald zurückkehren lassen, wo das geht.
    virtual void Abbrechen() {}
};

class WarteSchleife {
public:
    enum class Ergebnis { Fertig, Frist, Abgebrochen, KeinThread };

    struct Vorgaben {
        // Welches Hauptfenster das Wartefenster trägt; null: das eingetragene Hauptfenster.
        HWND besitzer = nullptr;
        // Längste Wartezeit; INFINITE: keine.
        DWORD fristMs = INFINITE;
        // Text des Wartefensters: Prüfung eines Spieltags statt Download, oder ein eigener.
        bool checkModus = false;
        const wchar_t* text = nullptr;
        // So lange wartet die Schleife still, bevor sie sperrt und das Wartefenster zeigt.
        DWORD zeigenNachMs = 400;
        // Nach Frist oder Abbruch wartet die Schleife so lange noch auf das Ende der Arbeit, bevor sie sie
        // aufgibt (für Arbeiten, die auf Abbrechen zuverlässig enden).
        DWORD nachlaufMs = 0;
        // Mit "Abbrechen" und Escape; ohne wartet die Schleife, bis die Arbeit fertig ist oder die Frist um.
        bool abbrechbar = true;
    };

    // Lässt arbeit im Hilfsthread laufen und wartet nach den Vorgaben.
    static Ergebnis Warte(const std::shared_ptr<HintergrundArbeit>& arbeit, const Vorgaben& vorgaben);

    // Das Hauptfenster des Programms (trägt das Wartefenster, wenn der Aufrufer keines nennt).
    static void SetHauptfenster(HWND hauptfenster);
    static HWND GetHauptfenster();

    // Ob dieser Thread gerade wartet oder in einem Durchgang steckt: dann darf nichts Neues beginnen
    // (Zeitgeber lassen ihren Takt aus, das Hauptfenster schließt kein Turnier).
    static bool Laeuft();
    // Wie viele aufgegebene Arbeiten noch laufen.
    static int Aufgegeben();

    // Ein Durchgang: Arbeiten, die zusammengehören. Solange er besteht, gilt Laeuft(), zurückgehaltene
    // Befehle kommen erst an seinem Ende wieder in die Warteschlange, und jede Wartezeit endet spätestens
    // mit seiner Frist.
    class Durchgang {
    public:
        explicit Durchgang(DWORD fristMs = INFINITE);
        ~Durchgang();
        Durchgang(const Durchgang&) = delete;
        Durchgang& operator=(const Durchgang&) = delete;
        // Die verbleibende Zeit; INFINITE ohne Frist, 0 wenn sie um ist.
        DWORD Rest() const;

    private:
        ULONGLONG m_Ende;
        ULONGLONG m_EndeVorher;
    };
};
