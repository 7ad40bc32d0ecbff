// Startet ein Fensterprogramm und wartet, bis sein Hauptfenster (nach Fensterklasse) sichtbar und samt
// Kindfenstern fertig gezeichnet ist.
//   FensterMessung.exe messen N KLASSE PROGRAMM   startet N-mal, misst jeweils bis zum gezeichneten
//                                                 Fenster, schließt es wieder; gibt die beste Zeit in ms aus
//   FensterMessung.exe starten MARKE KLASSE PROGRAMM [ARGUMENTE]
//                                                 startet einmal, wartet, schreibt die Datei MARKE und
//                                                 lässt das Programm laufen (so weiß ein Skript, wann)
// Rückgabe 0, wenn das Fenster kam (und das Programm beim Messen mit 0 endete), sonst 1.
#include "tests/support/KvFensterSuche.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD Frist = 60000;

BOOL CALLBACK PruefeKind(HWND hwnd, LPARAM offen) {
    if (IsWindowVisible(hwnd) && GetUpdateRect(hwnd, nullptr, FALSE)) *reinterpret_cast<bool*>(offen) = true;
    return TRUE;
}

// Noch etwas zu zeichnen im Fenster oder einem sichtbaren Kind?
bool ZeichnetNoch(HWND hwnd) {
    bool offen = GetUpdateRect(hwnd, nullptr, FALSE) != FALSE;
    EnumChildWindows(hwnd, &PruefeKind, reinterpret_cast<LPARAM>(&offen));
    return offen;
}

// Startet und wartet; das Fenster oder null. ms bekommt die Zeit vom Start bis zum gezeichneten Fenster.
HWND StarteUndWarte(const std::wstring& zeile, const wchar_t* klasse, PROCESS_INFORMATION& info, double& ms) {
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    std::wstring puffer = zeile;
    STARTUPINFOW si{sizeof(si)};
    QueryPerformanceCounter(&a);
    if (!CreateProcessW(nullptr, puffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &info))
        return nullptr;
    for (;;) {
        if (HWND fenster = kvtest::FindeProzessFenster(info.dwProcessId, klasse)) {
            WaitForInputIdle(info.hProcess, Frist);
            if (!ZeichnetNoch(fenster)) {
                QueryPerformanceCounter(&b);
                ms = (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
                return fenster;
            }
        }
        QueryPerformanceCounter(&b);
        if ((b.QuadPart - a.QuadPart) * 1000 / f.QuadPart > Frist) return nullptr;
        if (WaitForSingleObject(info.hProcess, 1) == WAIT_OBJECT_0) return nullptr;
    }
}

void Schliesse(PROCESS_INFORMATION& info) {
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 5 && wcscmp(argv[1], L"messen") == 0) {
        const int laeufe = std::max(1, _wtoi(argv[2]));
        std::vector<double> zeiten;
        for (int i = 0; i < laeufe; ++i) {
            PROCESS_INFORMATION info{};
            double ms = 0;
            HWND fenster = StarteUndWarte(std::wstring(L"\"") + argv[4] + L"\"", argv[3], info, ms);
            if (!fenster) {
                std::fwprintf(stderr, L"%ls: kein Fenster der Klasse %ls\n", argv[4], argv[3]);
                return 1;
            }
            PostMessageW(fenster, WM_CLOSE, 0, 0);
            DWORD code = 1;
            if (WaitForSingleObject(info.hProcess, Frist) == WAIT_OBJECT_0) GetExitCodeProcess(info.hProcess, &code);
            Schliesse(info);
            if (code != 0) {
                std::fwprintf(stderr, L"%ls endete mit %lu\n", argv[4], code);
                return 1;
            }
            zeiten.push_back(ms);
        }
        // Die beste Zeit: auf einer geteilten Maschine schwankt alles andere mit der Last der Nachbarn.
        std::wprintf(L"%.1f\n", *std::min_element(zeiten.begin(), zeiten.end()));
        return 0;
    }
    if (argc >= 5 && wcscmp(argv[1], L"starten") == 0) {
        std::wstring zeile = std::wstring(L"\"") + argv[4] + L"\"";
        for (int i = 5; i < argc; ++i) zeile += std::wstring(L" \"") + argv[i] + L"\"";
        PROCESS_INFORMATION info{};
        double ms = 0;
        HWND fenster = StarteUndWarte(zeile, argv[3], info, ms);
        if (!fenster) return 1;
        Schliesse(info);
        HANDLE marke = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (marke == INVALID_HANDLE_VALUE) return 1;
        CloseHandle(marke);
        return 0;
    }
    std::fwprintf(stderr, L"Aufruf: FensterMessung messen N KLASSE PROGRAMM | starten MARKE KLASSE PROGRAMM [ARGUMENTE]\n");
    return 2;
}
