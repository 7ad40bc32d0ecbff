/*
 * Shows a modal error box and then ends the process; the functions without parameters only supply
 * fixed texts. Control never returns to the caller, so containers can call them without handling
 * what would follow.
 */
#include "gantrel/base/KvFehler.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

void KvXFatalerFehler(const wchar_t* titel, const wchar_t* text) {
    MessageBoxW(nullptr, text, titel, MB_OK | MB_ICONERROR);
    // Writes out buffered C streams now, because the abrupt end below does not.
    std::fflush(nullptr);
    // Wie abort(), aber ohne das zweite Meldungsfenster der Laufzeit: die eigene Meldung hat der
    // Benutzer schon gesehen.
    std::raise(SIGABRT);
    // Reached only if a SIGABRT handler returns or the signal is ignored.
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

void KvXIndexFehler() {
    KvXFatalerFehler(L"Indexfehler",
                     L"Der übergebene Index ist kleiner 0 oder zeigt über das Array hinaus. "
                     L"Programm wird beende");
}

void KvXListeNichtInstalliert() { KvXFatalerFehler(L"Fehler", L"Liste nicht installiert"); }

void KvXPositionIstNull() { KvXFatalerFehler(L"Fehler", L"Position ist Null"); }

void KvXListenIndexFehler() {
    KvXFatalerFehler(L"Fehler",
                     L"Unzulässiger Index beim Aufruf der Funktion. Der angebene Index für die Liste "
                     L"liegt außerhalb des Bereichs. So tritt eine Speicherverletzung auf! Bitte setzen "
                     L"Sie sich mit dem Ersteller des Programmes in Verbindung");
}
