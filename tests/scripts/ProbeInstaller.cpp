// Ein Installer für die Update-Tests: er legt neben sich "<eigener Pfad>.lief" mit seiner Befehlszeile an
// und endet mit dem Code aus KV_PROBE_CODE (ohne die Variable 0). mit_update_server.sh signiert ihn.
#include <windows.h>

#include <cwchar>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    wchar_t pfad[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    const std::wstring marke = std::wstring(pfad) + L".lief";
    HANDLE h =
        CreateFileW(marke.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        const wchar_t* zeile = GetCommandLineW();
        DWORD geschrieben = 0;
        WriteFile(h, zeile, static_cast<DWORD>(std::wcslen(zeile) * sizeof(wchar_t)), &geschrieben, nullptr);
        CloseHandle(h);
    }
    wchar_t code[16] = {};
    if (GetEnvironmentVariableW(L"KV_PROBE_CODE", code, 16) == 0) return 0;
    return _wtoi(code);
}
