// KvBrisolt mit gesetztem Prüfhaken: jede Ansicht eines neuen oder geöffneten Turniers findet keinen
// Speicher. Sonst derselbe Einstieg wie KvBrisoltHaupt.cpp, für SpeichermangelTest.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/program/Speichermangel.h"
#include "app/shell/program/TurnierApp.h"

namespace {
TurnierApp anwendung;
}

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR befehlszeile, int anzeige) {
    InstalliereSpeichermangel();
    MeldeTurnierArtenAn();
    SetzeAnsichtsProbe([] { return true; });
    return anwendung.AppInit(befehlszeile, anzeige, instanz);
}
