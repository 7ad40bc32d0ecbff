#include "gantrel/base/KvBasis.h"

#include "gantrel/base/GlobalData.h"

// Die Bibliothek lädt ihre eigenen Ressourcen (Cursor, Bitmaps, Menüs, Dialoge) über gD.hDllModule.
BOOL WINAPI DllMain(HINSTANCE modul, DWORD grund, LPVOID /*reserviert*/) {
    if (grund == DLL_PROCESS_ATTACH || grund == DLL_THREAD_ATTACH) gD.hDllModule = modul;
    return TRUE;
}
