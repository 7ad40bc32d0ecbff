/*
 * Runs the popup that shows a toolbar's overflow buttons in a second, inner toolbar. Creation
 * makes the inner bar, enters a Chevron_Speicher record in the global list and hands the bar to
 * the owning toolbar; destruction undoes this. In between, every handler finds its record by the
 * popup's window handle. Notifications and commands of the inner bar go on to the owner's root
 * window, bearing the owner's identity.
 */
#include "gantrel/window/KvChevronBox.h"

#include "gantrel/base/GlobalData.h"

#include <commctrl.h>

#include <new>

#ifndef CCS_NOHILITE
#define CCS_NOHILITE 0x00000010L // fehlt in den mingw-Kopfdateien
#endif

namespace {

// Linear search by window handle. Null is a normal result: before the record is entered, after
// GibFrei, and when creation failed.
Chevron_Speicher* FindeSatz(HWND box) {
    KvListe<Chevron_Speicher*>& liste = KvXGetChevronListe();
    for (_LISTPOS* pos = liste.getStartPosition(); pos;) {
        Chevron_Speicher* satz = liste.getVorwaerts(pos);
        // Null entries in the list are skipped rather than ending the search.
        if (satz && satz->box == box) return satz;
    }
    return nullptr;
}

// Returns 0 on success and -1 on failure, the value with which WM_CREATE cancels the window.
LRESULT LegeAn(HWND box, const CREATESTRUCTW* cs) {
    // The size of 100 by 30 is only a start value. With CCS_NOPARENTALIGN the bar does not move
    // itself to an edge of the popup, and TBSTYLE_WRAPABLE allows several rows.
    HWND innen = ::CreateWindowExW(WS_EX_TOOLWINDOW, TOOLBARCLASSNAMEW, nullptr,
                                   WS_CHILD | WS_VISIBLE | TBSTYLE_WRAPABLE | CCS_NODIVIDER |
                                       CCS_NOPARENTALIGN | CCS_NOHILITE,
                                   0, 0, 100, 30, box, reinterpret_cast<HMENU>(KV_CHEVRON_LEISTE_ID),
                                   cs->hInstance, nullptr);
    if (!innen) return -1;
    auto* satz = new (std::nothrow) Chevron_Speicher;
    // A failed allocation and a failed list entry share one way out; deleting a null pointer does
    // nothing.
    if (!satz || !KvXGetChevronListe().AddEintrag(satz)) {
        delete satz;
        ::DestroyWindow(innen);
        return -1;
    }
    satz->box = box;
    satz->besitzer = static_cast<HWND>(cs->lpCreateParams);
    satz->leiste = innen;
    // Remembered so that WM_NOTIFY can later put the owner's id in place of the inner bar's.
    satz->besitzerId = satz->besitzer ? static_cast<unsigned long long>(::GetDlgCtrlID(satz->besitzer)) : 0;
    ::SendMessageW(innen, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageW(innen, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    ::SendMessageW(innen, TB_SETPADDING, 0, MAKELPARAM(1, 1));
    // Sent last, when the record is complete and the button structure size is set, so the owner
    // can add buttons at once. It arrives while the popup's CreateWindowExW call is still running.
    if (satz->besitzer) ::SendMessageW(satz->besitzer, KV_CHEVRON_UEBERGABE, reinterpret_cast<WPARAM>(innen), 0);
    return 0;
}

void GibFrei(HWND box) {
    Chevron_Speicher* satz = FindeSatz(box);
    if (!satz) return;
    // The bar goes before its record, so notifications it sends while being destroyed still find
    // the record.
    if (::IsWindow(satz->leiste)) ::DestroyWindow(satz->leiste);
    // Taken out of the list before it is freed, so no later search meets a dead pointer.
    KvXGetChevronListe().DeleteEintrag(satz);
    delete satz;
}

// Das oberste Fenster über der Werkzeugleiste hört ihre Befehle und Meldungen.
HWND Empfaenger(const Chevron_Speicher& satz) {
    return satz.besitzer ? ::GetAncestor(satz.besitzer, GA_ROOT) : nullptr;
}

} // namespace

LRESULT CALLBACK KvXChevronBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (LegeAn(hwnd, reinterpret_cast<CREATESTRUCTW*>(lParam)) == -1) return -1;
        break;
    case WM_DESTROY:
        GibFrei(hwnd);
        break;
    case WM_ACTIVATE:
        // Only the low word holds the activation state; the high word tells whether the window is
        // minimised. The popup hides when it loses activation, except while a drop-down of one of
        // its buttons is being handled.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const Chevron_Speicher* satz = FindeSatz(hwnd);
            if (!satz || !satz->imDropDown) ::ShowWindow(hwnd, SW_HIDE);
        }
        break;
    case WM_NOTIFY: {
        auto* kopf = reinterpret_cast<NMHDR*>(lParam);
        Chevron_Speicher* satz = FindeSatz(hwnd);
        // Only the inner bar's own notifications are forwarded; others go to the default
        // procedure.
        if (!kopf || !satz || kopf->idFrom != KV_CHEVRON_LEISTE_ID) break;
        const bool klappliste = kopf->code == static_cast<UINT>(TBN_DROPDOWN);
        // Set before sending, because SendMessageW returns only after the receiver has finished,
        // and a menu opened there may deactivate the popup meanwhile.
        if (klappliste) satz->imDropDown = true;
        // The receiver then sees the owner's id both in the header and in wParam.
        kopf->idFrom = satz->besitzerId;
        ::SendMessageW(Empfaenger(*satz), WM_NOTIFY, static_cast<WPARAM>(satz->besitzerId), lParam);
        if (klappliste) {
            // Der Satz kann beim Senden gegangen sein (das Fenster wurde zerstört).
            if (Chevron_Speicher* noch = FindeSatz(hwnd)) noch->imDropDown = false;
            ::ShowWindow(hwnd, SW_HIDE);
        }
        break;
    }
    case WM_COMMAND:
        if (const Chevron_Speicher* satz = FindeSatz(hwnd)) {
            const HWND besitzer = satz->besitzer;
            ::ShowWindow(hwnd, SW_HIDE);
            ::SendMessageW(Empfaenger(*satz), WM_COMMAND, wParam, reinterpret_cast<LPARAM>(besitzer));
        }
        break;
    default:
        break;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}
