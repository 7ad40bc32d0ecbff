#include "gantrel/base/KvBasis.h"

// Modul-Handle von Gantrel.dll, für die Ressourcen der Bibliothek.
static HINSTANCE g_GantrelModul = nullptr;

BOOL WINAPI DllMain(HINSTANCE modul, DWORD grund, LPVOID /*reserviert*/) {
    if (grund == DLL_PROCESS_ATTACH) {
        g_GantrelModul = modul;
        DisableThreadLibraryCalls(modul);
    }
    return TRUE;
}

GANTREL_API HINSTANCE KvXGetGantrelModul() { return g_GantrelModul; }
