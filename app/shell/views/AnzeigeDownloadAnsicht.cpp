/*
 * Shows a small popup with one line of text and, on request, a cancel button whose press is only
 * kept as a flag for the waiting code to poll. Button, height and text are settled while Zeige
 * runs, so the options have to be set before it. Zeige also stores the activation choice before
 * Create, because OnCreate and OnMouseActivate read it.
 */
#include "app/shell/views/AnzeigeDownloadAnsicht.h"

AnzeigeDownloadAnsicht::AnzeigeDownloadAnsicht() = default;

AnzeigeDownloadAnsicht::~AnzeigeDownloadAnsicht() = default;

long long AnzeigeDownloadAnsicht::OnCreate(CREATESTRUCTW* cs) {
    if (cs && m_Aktivieren) cs->style = (cs->style & ~(WS_CHILD | WS_POPUP | WS_VISIBLE)) | WS_POPUP | WS_VISIBLE;
    SetClientRange(0, 0);
    // The button covers x 100 to 200 of the 300 wide window and y 50 to 78, which fits only the
    // height of 100 that Zeige picks under the same flag.
    if (m_Abbrechbar)
        m_Knopf.Create(L"Abbrechen", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, Breite / 2 - 50, 50, 100,
                       28, m_hWnd, KnopfId);
    return KvAnsicht::OnCreate(cs);
}

long long AnzeigeDownloadAnsicht::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    if (id == KnopfId) m_Abgebrochen = true;
    return 0;
}

long long AnzeigeDownloadAnsicht::OnMouseActivate(HWND /*oberstes*/, unsigned int /*trefferCode*/,
                                                  unsigned int /*message*/) {
    return m_Aktivieren ? MA_ACTIVATE : MA_NOACTIVATE;
}

void AnzeigeDownloadAnsicht::OnDestroy() {
    if (m_Knopf.IsWindow()) m_Knopf.DestroyWindow();
    KvAnsicht::OnDestroy();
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
    if (EigenerText) return EigenerText;
    return CheckModus ? L"Bitte warten, Check Runde\\Zeit läuft" : L"Bitte warten, download läuft";
}

bool AnzeigeDownloadAnsicht::Zeige(HWND hauptfenster, bool aktivieren) {
    RECT r{};
    if (!hauptfenster || !::GetWindowRect(hauptfenster, &r)) return false;
    const int x = (r.left + r.right) / 2 - Breite / 2;
    const int y = (r.top + r.bottom) / 2 - 200;
    m_Aktivieren = aktivieren;
    // Without activation WS_VISIBLE is left out, and the window is shown further down with
    // SWP_NOACTIVATE, so focus stays where it was.
    if (!Create(L"ZiDezedirAnsicht", 0, L"", aktivieren ? WS_POPUP | WS_VISIBLE : WS_POPUP, x, y, Breite,
                m_Abbrechbar ? HoeheMitKnopf : Hoehe, hauptfenster, nullptr))
        return false;
    if (aktivieren)
        SetActiveWindow();
    else
        SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow();
    return true;
}
