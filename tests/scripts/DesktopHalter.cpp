// Hält den Desktop eines Wine-Präfixes für einen Testlauf offen. Der erste Prozess mit einem Fenster startet
// explorer.exe /desktop und vererbt ihm seine Fehlerausgabe: wäre das ein Test, wartete ctest nach dessen Ende
// auf das Rohr, bis der Desktop schließt (im vollen Lauf ein bis zwei Minuten). scripts/env.sh startet den
// Halter deshalb vor den Tests mit Ausgaben nach /dev/null; er lebt bis zum Ende des Wine-Servers.
//   DesktopHalter.exe          Fenster anlegen, Bereitschaft melden, warten
//   DesktopHalter.exe warte    bis zu zehn Sekunden auf die Bereitschaft warten (Rückgabe 0: bereit)
#include <windows.h>

#include <cwchar>

namespace {
const wchar_t* const Bereit = L"KvDesktopHalterBereit";
}

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR zeile, int) {
    HANDLE bereit = ::CreateEventW(nullptr, TRUE, FALSE, Bereit);
    if (!bereit) return 2;
    if (zeile && std::wcscmp(zeile, L"warte") == 0)
        return ::WaitForSingleObject(bereit, 10000) == WAIT_OBJECT_0 ? 0 : 1;
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = ::DefWindowProcW;
    klasse.hInstance = instanz;
    klasse.lpszClassName = L"KvDesktopHalter";
    // Unsichtbar und ohne Reiter in der Taskleiste: es soll nur den Desktop halten.
    if (!::RegisterClassW(&klasse) ||
        !::CreateWindowExW(WS_EX_TOOLWINDOW, klasse.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           instanz, nullptr))
        return 3;
    ::SetEvent(bereit);
    MSG nachricht;
    while (::GetMessageW(&nachricht, nullptr, 0, 0) > 0) ::DispatchMessageW(&nachricht);
    return 0;
}
