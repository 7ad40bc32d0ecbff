// Das sichtbare Fenster einer Klasse, das einem anderen Prozess gehört: für Tests und Messungen, die ein
// Programm als eigenen Prozess starten. Nur Kopf, damit auch die Messprogramme ohne Testbibliothek ihn nehmen.
#pragma once

#include <windows.h>

#include <cwchar>

namespace kvtest {

inline HWND FindeProzessFenster(DWORD prozess, const wchar_t* klasse) {
    struct Suche {
        DWORD prozess;
        const wchar_t* klasse;
        HWND gefunden;
    } suche{prozess, klasse, nullptr};
    auto pruefe = [](HWND hwnd, LPARAM daten) -> BOOL {
        auto* s = reinterpret_cast<Suche*>(daten);
        DWORD besitzer = 0;
        ::GetWindowThreadProcessId(hwnd, &besitzer);
        wchar_t name[128] = {};
        ::GetClassNameW(hwnd, name, 128);
        if (besitzer != s->prozess || std::wcscmp(name, s->klasse) != 0 || !::IsWindowVisible(hwnd)) return TRUE;
        s->gefunden = hwnd;
        return FALSE;
    };
    ::EnumWindows(pruefe, reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

} // namespace kvtest
