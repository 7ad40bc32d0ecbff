/*
 * Answers erase requests with 1 without painting, so derived views must cover every pixel
 * themselves; repaints run synchronously.
 */
#include "app/shell/SpielplanAnsicht.h"

long long SpielplanAnsicht::OnEraseBkGnd(HDC) {
    return 1;
}

void SpielplanAnsicht::NeuZeichnen(bool loeschen) {
    InvalidateRect(nullptr, loeschen ? TRUE : FALSE);
    // Sends WM_PAINT immediately rather than once the message queue is empty.
    UpdateWindow();
}

void SpielplanAnsicht::ZeigeKontextmenue(const KvMenue& menue, POINT client) {
    HMENU popup = menue.GetSubMenu(0);
    if (!popup) return;
    ::ClientToScreen(m_hWnd, &client);
    ::TrackPopupMenu(popup, TPM_BOTTOMALIGN | TPM_LEFTALIGN, client.x, client.y, 0, m_hWnd, nullptr);
}
