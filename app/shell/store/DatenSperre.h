// DatenSperre: nimmt die beiden Sperren des Datenordners für die Dauer eines Blocks, erst den Mutex, den
// alle laufenden Instanzen teilen, dann den kritischen Abschnitt des Programms, und gibt sie in umgekehrter
// Reihenfolge wieder frei. Beide kommen vom Programmstart; ein fehlender (null) wird übersprungen.
// Gehalten wird nur, solange gelesen oder geschrieben wird, nie über eine Benutzereingabe hinweg: jeder
// wartet mit Grenze, und eine Grenze ist nur sinnvoll, wenn niemand die Sperre lange hält.
#pragma once

#include "gantrel/base/KvBasis.h"

class DatenSperre {
public:
    // Wartezeiten auf eine andere Instanz: Schreiben wartet kurz und sagt es dann; Laden und Übernehmen
    // warten etwas länger, denn der Stand des Datenordners fehlt sonst bis zum nächsten Versuch.
    static constexpr DWORD SchreibWarteMs = 2000;
    static constexpr DWORD LeseWarteMs = 5000;

    // warteMs: wie lange auf den Mutex gewartet wird (INFINITE ohne Grenze).
    DatenSperre(HANDLE mutex, CRITICAL_SECTION* abschnitt, DWORD warteMs);
    ~DatenSperre();
    DatenSperre(const DatenSperre&) = delete;
    DatenSperre& operator=(const DatenSperre&) = delete;

    bool Gehalten() const { return m_Gehalten; }
    // Der Mutex war in der Wartezeit nicht zu haben (eine andere Instanz arbeitet im Datenordner).
    bool Zeitablauf() const { return m_Zeitablauf; }

private:
    HANDLE m_Mutex = nullptr;
    CRITICAL_SECTION* m_pAbschnitt = nullptr;
    bool m_MutexGenommen = false;
    bool m_Gehalten = false;
    bool m_Zeitablauf = false;
};
