// Einstieg des Programms: die Arten tragen sich ein, die Anwendung bekommt die Fabrik ihres Hauptfensters
// (MeldeTurnierArtenAn), dann übernimmt sie.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/program/Speichermangel.h"
#include "app/shell/program/TurnierApp.h"

namespace {
TurnierApp anwendung;
}

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR befehlszeile, int anzeige) {
    InstalliereSpeichermangel();
    MeldeTurnierArtenAn();
    return anwendung.AppInit(befehlszeile, anzeige, instanz);
}
