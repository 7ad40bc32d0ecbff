// DatenSperre: nimmt die beiden Sperren des Datenordners für die Dauer eines Blocks, erst den Mutex, den
// alle laufenden Instanzen teilen, dann den kritischen Abschnitt des Programms, und gibt sie in umgekehrter
// Reihenfolge wieder frei. Beide kommen vom Programmstart; ein fehlender (null) wird übersprungen.
#pragma once

#include "gantrel/base/KvBasis.h"

class DatenSperre {
public:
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
