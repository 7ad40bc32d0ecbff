#include "app/shell/views/AnzeigeDownloadAnsicht.h"

AnzeigeDownloadAnsicht::AnzeigeDownloadAnsicht() = default;

AnzeigeDownloadAnsicht::~AnzeigeDownloadAnsicht() = default;

long long AnzeigeDownloadAnsicht::OnCreate(CREATESTRUCTW* cs) {
    if (cs) cs->style = (cs->style & ~(WS_CHILD | WS_POPUP | WS_VISIBLE)) | WS_POPUP | WS_VISIBLE;
    SetClientRange(0, 0);
    return KvAnsicht::OnCreate(cs);
}

long long AnzeigeDownloadAnsicht::WM_Paint(HWND hwnd) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc) {
        const wchar_t* text = GetAnzeigeText();
        TextOutW(dc, 30, 20, text, static_cast<int>(wcslen(text)));
    }
    EndPaint(hwnd, &ps);
    return 0;
}

const wchar_t* AnzeigeDownloadAnsicht::GetAnzeigeText() const {
    return CheckModus ? L"Bitte warten, Check Runde\\Zeit läuft" : L"Bitte warten, download läuft";
}

bool AnzeigeDownloadAnsicht::Zeige(HWND hauptfenster) {
    RECT r{};
    if (!hauptfenster || !::GetWindowRect(hauptfenster, &r)) return false;
    const int x = (r.left + r.right) / 2 - Breite / 2;
    const int y = (r.top + r.bottom) / 2 - 200;
    if (!Create(L"ZiDezedirAnsicht", 0, L"", WS_POPUP | WS_VISIBLE, x, y, Breite, Hoehe, hauptfenster,
                nullptr))
        return false;
    SetActiveWindow();
    UpdateWindow();
    return true;
}
