// CFensterFamilien: welche Nachricht welcher Handler von CFenster verteilt (CFensterDispatch.cpp). Die Tafel
// ist die eine Liste: MessageProc liest sie über einen Index, der beim Übersetzen aus ihr entsteht, und jeder
// Fall eines Handlers nennt seine Nachricht über In<Familie>(), das nur übersetzt, wenn die Tafel sie unter
// dieser Familie führt. Was hier fehlt, geht ohne Handler an DefWindowProcW.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <array>

namespace fensterfamilie {

enum class Familie : unsigned char { Keine, Leben, Lage, Zeichnen, Maus, Rand, Zeiger, Tasten, Befehle };

struct Eintrag {
    unsigned int Nachricht;
    Familie Art;
};

// clang-format off
inline constexpr Eintrag Tafel[] = {
    // Anlegen, Schließen, Aktivierung, Fokus, Schrift
    {WM_ACTIVATE, Familie::Leben}, {WM_SETFOCUS, Familie::Leben}, {WM_KILLFOCUS, Familie::Leben},
    {WM_ENABLE, Familie::Leben}, {WM_CLOSE, Familie::Leben}, {WM_SHOWWINDOW, Familie::Leben},
    {WM_CANCELMODE, Familie::Leben}, {WM_CHILDACTIVATE, Familie::Leben}, {WM_SETFONT, Familie::Leben},
    {WM_GETFONT, Familie::Leben}, {WM_NCDESTROY, Familie::Leben}, {WM_NCACTIVATE, Familie::Leben},
    {WM_USER + 1, Familie::Leben},
    // Lage und Größe, auch des Rahmens
    {WM_MOVE, Familie::Lage}, {WM_SIZE, Familie::Lage}, {WM_GETMINMAXINFO, Familie::Lage},
    {WM_WINDOWPOSCHANGING, Familie::Lage}, {WM_WINDOWPOSCHANGED, Familie::Lage},
    {WM_NCCALCSIZE, Familie::Lage}, {WM_SIZING, Familie::Lage}, {WM_MOVING, Familie::Lage},
    {WM_MDIACTIVATE, Familie::Lage}, {WM_ENTERSIZEMOVE, Familie::Lage}, {WM_EXITSIZEMOVE, Familie::Lage},
    {WM_GETTITLEBARINFOEX, Familie::Lage},
    // Malen, Hintergrund, eigene Steuerelemente, Farben
    {WM_PAINT, Familie::Zeichnen}, {WM_ERASEBKGND, Familie::Zeichnen}, {WM_DRAWITEM, Familie::Zeichnen},
    {WM_MEASUREITEM, Familie::Zeichnen}, {WM_NCPAINT, Familie::Zeichnen},
    {WM_CTLCOLOREDIT, Familie::Zeichnen}, {WM_CTLCOLORLISTBOX, Familie::Zeichnen},
    {WM_CTLCOLORBTN, Familie::Zeichnen}, {WM_CTLCOLORDLG, Familie::Zeichnen},
    {WM_CTLCOLORSCROLLBAR, Familie::Zeichnen}, {WM_CTLCOLORSTATIC, Familie::Zeichnen},
    // Maus im Inneren
    {WM_SETCURSOR, Familie::Maus}, {WM_MOUSEACTIVATE, Familie::Maus}, {WM_MOUSEMOVE, Familie::Maus},
    {WM_LBUTTONDOWN, Familie::Maus}, {WM_LBUTTONUP, Familie::Maus}, {WM_LBUTTONDBLCLK, Familie::Maus},
    {WM_RBUTTONDOWN, Familie::Maus}, {WM_RBUTTONUP, Familie::Maus}, {WM_RBUTTONDBLCLK, Familie::Maus},
    {WM_MBUTTONDOWN, Familie::Maus}, {WM_MBUTTONUP, Familie::Maus}, {WM_MBUTTONDBLCLK, Familie::Maus},
    {WM_MOUSEWHEEL, Familie::Maus}, {WM_MOUSEHOVER, Familie::Maus}, {WM_MOUSELEAVE, Familie::Maus},
    // Maus im Nichtclientbereich
    {WM_NCHITTEST, Familie::Rand}, {WM_NCMOUSEMOVE, Familie::Rand}, {WM_NCLBUTTONDOWN, Familie::Rand},
    {WM_NCRBUTTONDOWN, Familie::Rand}, {WM_NCMBUTTONDOWN, Familie::Rand}, {WM_NCLBUTTONUP, Familie::Rand},
    {WM_NCRBUTTONUP, Familie::Rand}, {WM_NCMBUTTONUP, Familie::Rand}, {WM_NCLBUTTONDBLCLK, Familie::Rand},
    {WM_NCRBUTTONDBLCLK, Familie::Rand}, {WM_NCMBUTTONDBLCLK, Familie::Rand},
    {WM_NCXBUTTONDOWN, Familie::Rand}, {WM_NCXBUTTONUP, Familie::Rand}, {WM_NCXBUTTONDBLCLK, Familie::Rand},
    {WM_NCMOUSEHOVER, Familie::Rand}, {WM_NCMOUSELEAVE, Familie::Rand},
    // Zeigergeräte
    {WM_POINTERUPDATE, Familie::Zeiger}, {WM_POINTERDOWN, Familie::Zeiger}, {WM_POINTERUP, Familie::Zeiger},
    {WM_POINTERENTER, Familie::Zeiger}, {WM_POINTERLEAVE, Familie::Zeiger},
    {WM_POINTERWHEEL, Familie::Zeiger}, {WM_POINTERHWHEEL, Familie::Zeiger},
    // Tastatur
    {WM_NEXTDLGCTL, Familie::Tasten}, {WM_KEYDOWN, Familie::Tasten}, {WM_KEYUP, Familie::Tasten},
    {WM_CHAR, Familie::Tasten},
    // Befehle, Benachrichtigungen, Menüs, Rollbalken, Zeitgeber
    {WM_NOTIFY, Familie::Befehle}, {WM_COMMAND, Familie::Befehle}, {WM_TIMER, Familie::Befehle},
    {WM_HSCROLL, Familie::Befehle}, {WM_VSCROLL, Familie::Befehle}, {WM_INITMENU, Familie::Befehle},
    {WM_INITMENUPOPUP, Familie::Befehle}, {WM_MENUSELECT, Familie::Befehle}, {WM_MENUCHAR, Familie::Befehle},
    {WM_MENUGETOBJECT, Familie::Befehle}, {WM_PARENTNOTIFY, Familie::Befehle},
};
// clang-format on

// Ohne Definition: erreicht das Übersetzen einen Aufruf, ist die Tafel oder ein Fall falsch.
void NachrichtDoppeltInDerTafel();
void NachrichtNichtUnterDieserFamilie();

constexpr unsigned int GroessteNachricht() {
    unsigned int groesste = 0;
    for (const Eintrag& e : Tafel)
        if (e.Nachricht > groesste) groesste = e.Nachricht;
    return groesste;
}

// Je Nachricht bis zur größten der Tafel ihre Familie (gut ein Kilobyte); eine doppelte übersetzt nicht.
using IndexTyp = std::array<Familie, GroessteNachricht() + 1>;
constexpr IndexTyp BaueIndex() {
    IndexTyp index{};
    for (const Eintrag& e : Tafel) {
        if (index[e.Nachricht] != Familie::Keine) NachrichtDoppeltInDerTafel();
        index[e.Nachricht] = e.Art;
    }
    return index;
}
inline constexpr IndexTyp Index = BaueIndex();

constexpr Familie Von(unsigned int message) {
    return message < Index.size() ? Index[message] : Familie::Keine;
}

// Ein Fall im Handler der Familie F: die Nachricht selbst, wenn die Tafel sie unter F führt.
template <Familie F> consteval unsigned int In(unsigned int message) {
    if (Von(message) != F) NachrichtNichtUnterDieserFamilie();
    return message;
}

} // namespace fensterfamilie
