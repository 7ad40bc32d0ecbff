// Einstieg des Programms: die Arten tragen sich ein, dann übernimmt das Anwendungsobjekt.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/program/TurnierApp.h"

namespace {
TurnierApp anwendung;
}

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR befehlszeile, int anzeige) {
    MeldeTurnierArtenAn();
    return anwendung.AppInit(befehlszeile, anzeige, instanz);
}
