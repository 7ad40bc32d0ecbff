// Das kleinste Fensterprogramm zum Vergleich der Startzeit: eine Klasse, ein Hauptfenster mit einer Zeile
// Text, die Nachrichtenschleife; "Schließen" beendet es mit 0.
#include <windows.h>

namespace {

// Closing reaches DefWindowProcW, which destroys the window; the resulting WM_DESTROY then ends
// the loop in wWinMain.
LRESULT CALLBACK Prozedur(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
        HDC dc = BeginPaint(hwnd, &ps);
        // 11 is the text's length in characters, without the terminator.
        TextOutW(dc, 20, 20, L"MiniFenster", 11);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int anzeige) {
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = Prozedur;
    klasse.hInstance = instanz;
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour is passed as index plus one, so that index 0 differs from a null brush.
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    klasse.lpszClassName = L"MiniFenster";
    if (!RegisterClassW(&klasse)) return -1;
    HWND hwnd = CreateWindowExW(0, L"MiniFenster", L"MiniFenster", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                instanz, nullptr);
    if (!hwnd) return -1;
    // Sends the pending WM_PAINT straight to Prozedur, before the loop starts.
    UpdateWindow(hwnd);
    MSG msg;
    // WM_QUIT yields 0 and an error -1; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
