/*
 * Repaints, scrolls and blinks for plan views, and outlines search hits in them. Boxes arrive in
 * content coordinates, and the scroll position is subtracted before they are invalidated or
 * outlined. The live display runs on two timers that are started and stopped as a pair; each blink
 * flips a phase and invalidates the stored client box, so the next paint can show the other
 * picture.
 */
#include "app/shell/views/SpielplanAnsicht.h"

#include "app/shell/views/PlanZeichnen.h"

#include "gantrel/window/KvDateiWahl.h"

long long SpielplanAnsicht::OnEraseBkGnd(HDC) {
    return 1;
}

void SpielplanAnsicht::NeuZeichnen(bool loeschen) {
    InvalidateRect(nullptr, loeschen ? TRUE : FALSE);
    UpdateWindow();
}

void SpielplanAnsicht::ZeigeKontextmenue(const KvMenue& menue, POINT client) {
    HMENU popup = menue.GetSubMenu(0);
    if (!popup) return;
    ::ClientToScreen(m_hWnd, &client);
    ::TrackPopupMenu(popup, TPM_BOTTOMALIGN | TPM_LEFTALIGN, client.x, client.y, 0, m_hWnd, nullptr);
}

bool SpielplanAnsicht::WaehleImportDatei(KvStringW& pfad) {
    return WaehleTurnierCsv(m_hWnd, pfad);
}

bool WaehleTurnierCsv(HWND besitzer, KvStringW& pfad) {
    const COMDLG_FILTERSPEC typen[] = {{L"Turnier als csv", L"*.csv"}};
    return KvXWaehleOeffnen(besitzer, typen, 1, L"csv", pfad);
}

void SpielplanAnsicht::StarteLiveTakt() {
    SetTimer(TimerSync, 30000, nullptr);
    SetTimer(TimerBlinken, 1500, nullptr);
}

void SpielplanAnsicht::StoppeLiveTakt() {
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    KillTimer(TimerSync);
    KillTimer(TimerBlinken);
}

void SpielplanAnsicht::Blinke(bool importAktiv) {
    if (!importAktiv) return;
    m_Blinkphase = !m_Blinkphase;
    InvalidateRect(&m_Blinkbereich, TRUE);
}

void SpielplanAnsicht::ZeichneKnopfNeu(const Gdiplus::RectF& knopf) {
    RECT r{static_cast<LONG>(knopf.X) - GetScrollPosx(), static_cast<LONG>(knopf.Y) - GetScrollPosy(), 0, 0};
    r.right = r.left + 32;
    r.bottom = r.top + 32;
    InvalidateRect(&r, TRUE);
}

// Die Rollposition zählt in Einheiten des senkrechten Balkens.
void SpielplanAnsicht::RolleNachOben(float y) {
    // Example with a unit of 3: y = 800 gives (800 - 200) / 3 = position 200. A factor of 0 or
    // less is replaced by 1 to avoid dividing by zero.
    if (!(::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL)) return;
    const int einheit = GetScrollFaktor(SB_VERT, 3) > 0 ? GetScrollFaktor(SB_VERT, 3) : 1;
    SetScrollPos(static_cast<int>(y - 200) / einheit, SB_VERT, TRUE);
    NeuZeichnen(true);
}

void SpielplanAnsicht::ZeigeSuchtreffer(const Gdiplus::RectF& kasten, bool neuZeichnen) {
    if (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL)
        RolleNachOben(kasten.Y);
    else if (neuZeichnen)
        NeuZeichnen(true);
    // Pending painting has to finish first, because a later paint would cover the outline, which
    // is drawn straight onto the window.
    UpdateWindow();
    UmrandeSuchtreffer(kasten);
}

void SpielplanAnsicht::UmrandeSuchtreffer(const Gdiplus::RectF& kasten) {
    planbild::Umrande(m_hWnd, planbild::StiftSuche,
                      Gdiplus::RectF(kasten.X - GetScrollPosx(), kasten.Y - GetScrollPosy(), kasten.Width,
                                     kasten.Height));
}
