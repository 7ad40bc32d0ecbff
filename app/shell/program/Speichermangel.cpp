/*
 * Turns a failed allocation into a message box and an immediate process end: the installed
 * new-handler looks for an owner window, then takes the same exit path that is open to direct
 * callers.
 */
#include "app/shell/program/Speichermangel.h"

#include "app/shell/program/TurnierApp.h"

#include <new>

namespace {

// Ein Meldungsfenster über einem Fenster eines anderen Threads könnte auf diesen warten.
HWND HauptfensterDiesesThreads() {
    const TurnierApp* app = TurnierApp::Get();
    const HauptRahmen* rahmen = app ? app->GetRahmen() : nullptr;
    const HWND fenster = rahmen ? static_cast<HWND>(*rahmen) : nullptr;
    // GetWindowThreadProcessId gives 0 for a dead handle, so a window already destroyed also ends
    // in null.
    if (!fenster || ::GetWindowThreadProcessId(fenster, nullptr) != ::GetCurrentThreadId()) return nullptr;
    return fenster;
}

void OhneSpeicher() {
    BeendeOhneSpeicher(HauptfensterDiesesThreads());
}

} // namespace

void MeldeSpeichermangel(HWND besitzer) {
    ::MessageBoxW(besitzer, L"Fehler bei der Speicherreservierung. Programm wird beendet.", L"Fehler",
                  MB_OK | MB_ICONERROR);
}

void BeendeOhneSpeicher(HWND besitzer) {
    MeldeSpeichermangel(besitzer);
    ::ExitProcess(SpeichermangelEnde);
}

void InstalliereSpeichermangel() {
    std::set_new_handler(&OhneSpeicher);
}

