#include "app/shell/program/Speichermangel.h"

#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <cstdlib>
#include <new>

namespace {

// Ein Meldungsfenster über einem Fenster eines anderen Threads könnte auf diesen warten.
HWND HauptfensterDiesesThreads() {
    const TurnierApp* app = TurnierApp::Get();
    const TurnierFrame* rahmen = app ? app->GetTurnierFrame() : nullptr;
    const HWND fenster = rahmen ? static_cast<HWND>(*rahmen) : nullptr;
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

// Wer mit nothrow anlegt, prüft selbst und hat einen eigenen Weg ohne Speicher (die Ansichten eines Turniers,
// ein Leser, der "Speicher Fehler" meldet). Die Standardfassung riefe über das werfende new den Handler oben,
// und der beendete das Programm, bevor der Aufrufer seine Null sieht; diese fragt ihn nicht.
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept {
    return std::malloc(groesse ? groesse : 1);
}

void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept {
    return std::malloc(groesse ? groesse : 1);
}
