// Einstieg des Programms.
#include "gantrel/base/KvBasis.h"

int WINAPI wWinMain(HINSTANCE /*instanz*/, HINSTANCE, PWSTR /*befehlszeile*/, int /*anzeige*/) {
    MessageBoxW(nullptr, L"KvBrisolt befindet sich im Aufbau.", L"KvBrisolt", MB_OK | MB_ICONINFORMATION);
    return 0;
}
