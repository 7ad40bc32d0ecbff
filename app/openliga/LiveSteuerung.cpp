/*
 * Runs a view's sync commands and timer ticks under one lock and keeps the menu check mark in step
 * with the outcome. Schalte, Einmal and Takt first ask Belegt, then pass their callback to
 * Gesperrt, which reports whether the document survived it. Only on survival are the lock released
 * and the mark touched; otherwise the caller gets Weg and must not use the view again.
 */
#include "app/openliga/LiveSteuerung.h"

#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/update/WarteSchleife.h"

#include <memory>

namespace {

LiveSteuerung::Uhr s_Uhr = nullptr;

// The menu and the enabled state belong to the top-level window, not to the child view. A null
// view yields a null frame, which Belegt does not count as blocked.
HWND Rahmen(HWND ansicht) {
    return ansicht ? ::GetAncestor(ansicht, GA_ROOT) : nullptr;
}

} // namespace

SYSTEMTIME LiveSteuerung::Jetzt() {
    if (s_Uhr) return s_Uhr();
    SYSTEMTIME jetzt;
    ::GetLocalTime(&jetzt);
    return jetzt;
}

void LiveSteuerung::SetzeUhr(Uhr uhr) {
    s_Uhr = uhr;
}

// Ein Dialog über dem Rahmen bearbeitet vielleicht, was der Abruf schreiben würde: dann fällt er aus.
bool LiveSteuerung::Belegt(HWND ansicht) const {
    const HWND rahmen = Rahmen(ansicht);
    return m_Laeuft || WarteSchleife::Laeuft() || (rahmen && !::IsWindowEnabled(rahmen));
}

void LiveSteuerung::SetzeHaken(HWND fenster, unsigned befehl, bool an) {
    if (HMENU menue = ::GetMenu(Rahmen(fenster)))
        ::CheckMenuItem(menue, befehl, MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED));
}

bool LiveSteuerung::HatHaken(HWND fenster, unsigned befehl) {
    const HMENU menue = ::GetMenu(Rahmen(fenster));
    return menue && (::GetMenuState(menue, befehl, MF_BYCOMMAND) & MF_CHECKED);
}

void LiveSteuerung::SetzeHaken(HWND ansicht, bool an) const {
    if (m_Befehl) SetzeHaken(ansicht, m_Befehl, an);
}

bool LiveSteuerung::HatHaken(HWND ansicht) const {
    return m_Befehl && HatHaken(ansicht, m_Befehl);
}

bool LiveSteuerung::Gesperrt(const TurnierDokument& dok, const std::function<void()>& schritt) {
    // Taken as a local before the call, since dok and this object may both be gone when schritt
    // returns. The lock is set before it runs, so a command or tick arriving meanwhile is turned
    // away by Belegt.
    const std::weak_ptr<int> lebt = dok.GetLebenszeichen();
    m_Laeuft = true;
    schritt();
    // Ging das Turnier während des Abrufs, ging die Ansicht mit ihm und mit ihr diese Steuerung.
    if (lebt.expired()) return false;
    m_Laeuft = false;
    return true;
}

LiveSteuerung::Folge LiveSteuerung::Schalte(HWND ansicht, const TurnierDokument& dok, bool laeuft,
                                            const Start& starte, const std::function<void()>& beende) {
    if (Belegt(ansicht)) return Folge::Nichts;
    // Stays false when beende runs, so switching off and a start that did not succeed both clear
    // the mark and give Aus.
    bool an = false;
    if (!Gesperrt(dok, [&] {
            if (laeuft)
                beende();
            else
                an = starte(Jetzt());
        }))
        return Folge::Weg;
    SetzeHaken(ansicht, an);
    return an ? Folge::An : Folge::Aus;
}

LiveSteuerung::Folge LiveSteuerung::Einmal(HWND ansicht, const TurnierDokument& dok,
                                           const std::function<void()>& schritt) {
    if (Belegt(ansicht)) return Folge::Nichts;
    return Gesperrt(dok, schritt) ? Folge::Fertig : Folge::Weg;
}

LiveSteuerung::Folge LiveSteuerung::Takt(HWND ansicht, const TurnierDokument& dok, bool laeuft,
                                         const Start& takt) {
    if (!laeuft || Belegt(ansicht)) return Folge::Nichts;
    bool weiter = false;
    if (!Gesperrt(dok, [&] { weiter = takt(Jetzt()); })) return Folge::Weg;
    // A tick only ever removes the mark; setting it is left to Schalte.
    if (!weiter) SetzeHaken(ansicht, false);
    return weiter ? Folge::An : Folge::Aus;
}
