/*
 * Switches off the DLL's thread attach and detach notifications at load.
 */
#include "kvcrypt/KvCryptBasis.h"

BOOL WINAPI DllMain(HINSTANCE modul, DWORD grund, LPVOID /*reserviert*/) {
    if (grund == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(modul);
    return TRUE;
}
