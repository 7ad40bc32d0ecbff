/*
 * Creates, places and tears down the four child controls above a round plan and turns their
 * WM_COMMAND notifications into calls on a Plan that the caller passes in. Erzeuge comes first,
 * Verschiebe follows size changes, and GibFrei undoes Erzeuge, from the destructor at the latest.
 * Befehl sorts by control id first and by notification code second. The participant combo also
 * runs through a window subclass that holds a pointer to this object, so the object must stay at
 * its address until GibFrei has removed that hook.
 */
#include "app/shell/views/RundenplanSteuerung.h"

#include "app/resources/JgJAnsichtenIds.h"

#include <commctrl.h>

RundenplanSteuerung::~RundenplanSteuerung() {
    GibFrei();
}

void RundenplanSteuerung::Erzeuge(HWND eltern, const Art& art, const std::vector<KvStringW>& runden, int aktuell) {
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);
    const unsigned long knopfStil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_ICON;
    Weiter.Create(L"weiter", knopfStil, 0, 500, 2, 60, 36, eltern, KnopfWeiter);
    Zurueck.Create(L"zurück", knopfStil, 0, 680, 2, art.ZurueckBreite, 36, eltern, KnopfZurueck);
    // LR_SHARED leaves the icons with the system, which is why GibFrei has no icons to destroy.
    Weiter.SetIcon(static_cast<HICON>(
        ::LoadImageW(modul, MAKEINTRESOURCEW(IDI_JGJ_WEITER), IMAGE_ICON, 32, 32, LR_SHARED)));
    Zurueck.SetIcon(static_cast<HICON>(
        ::LoadImageW(modul, MAKEINTRESOURCEW(IDI_JGJ_ZURUECK), IMAGE_ICON, 32, 32, LR_SHARED)));

    Rundenauswahl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 40,
                         160, 100, eltern, RundenWahlId);
    Rundenauswahl.SetMinVisible(20);
    Rundenauswahl.SetExtendedUI(TRUE);
    // WM_SETFONT does not pass ownership, so the font has to live in a member for as long as the
    // combo uses it.
    m_RundenSchrift.Besitze(
        ::CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
    if (m_RundenSchrift)
        ::SendMessageW(Rundenauswahl, WM_SETFONT, reinterpret_cast<WPARAM>(m_RundenSchrift.Get()), TRUE);

    // Without WS_VISIBLE this combo starts hidden. CBS_SORT orders the entries by text, so an
    // index says nothing about the order of insertion.
    Teilnehmerauswahl.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_AUTOHSCROLL, 0,
                             0, 40, 195, 50, eltern, TeilnehmerWahlId);
    Teilnehmerauswahl.SetMinVisible(art.WahlSichtbar);
    Teilnehmerauswahl.SetExtendedUI(TRUE);
    if (art.WahlSchrifthoehe > 0) {
        m_WahlSchrift.Besitze(
            ::CreateFontW(-art.WahlSchrifthoehe, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
        if (m_WahlSchrift)
            ::SendMessageW(Teilnehmerauswahl, WM_SETFONT, reinterpret_cast<WPARAM>(m_WahlSchrift.Get()), TRUE);
    }
    // The subclass gets this object as its reference data. The flag records success, so GibFrei
    // removes only a hook that was really installed.
    if (Teilnehmerauswahl)
        m_Unterklasse = ::SetWindowSubclass(Teilnehmerauswahl, &RundenplanSteuerung::WahlProzedur, TeilnehmerWahlId,
                                            reinterpret_cast<DWORD_PTR>(this)) != FALSE;

    for (size_t i = 0; i < runden.size(); ++i) {
        const int index = Rundenauswahl.AddString(runden[i]);
        Rundenauswahl.SetItemData(index, i);
    }
    // Selecting by code raises no CBN_SELCHANGE, so the plan gets no command while the controls
    // are being created.
    Rundenauswahl.SetCurSel(aktuell);
}

// With a client width of 1000, w is 500: "zurück" covers 260 to 340, the round choice 345 to 655
// and "weiter" 660 to 740.
void RundenplanSteuerung::Verschiebe(int clientBreite) {
    const int w = clientBreite / 2;
    if (Zurueck) Zurueck.MoveWindow(w - 240, 25, 80, 36, TRUE);
    if (Weiter) Weiter.MoveWindow(w + 160, 25, 80, 36, TRUE);
    if (Rundenauswahl) Rundenauswahl.MoveWindow(w - 155, 25, 310, 30, TRUE);
}

void RundenplanSteuerung::VersteckeWahl(bool leeren) {
    if (!Teilnehmerauswahl || !::IsWindow(Teilnehmerauswahl)) return;
    Teilnehmerauswahl.ShowWindow(SW_HIDE);
    if (leeren) Teilnehmerauswahl.ResetContent();
}

// IsWindowVisible also looks at the parents, so the answer is false while the view itself is
// hidden.
bool RundenplanSteuerung::IstWahlSichtbar() const {
    HWND wahl = Teilnehmerauswahl;
    return wahl && ::IsWindow(wahl) && ::IsWindowVisible(wahl);
}

KvStringW RundenplanSteuerung::GewaehlterText() {
    const int wahl = Teilnehmerauswahl ? Teilnehmerauswahl.GetCurSel() : -1;
    return wahl >= 0 ? Teilnehmerauswahl.GetText(wahl) : KvStringW(L"");
}

// Without a control the rectangle stays all zero. Otherwise both corners are mapped from screen
// coordinates as two points.
RECT RundenplanSteuerung::WahlRechteck() const {
    RECT r{};
    HWND wahl = Teilnehmerauswahl;
    if (!wahl) return r;
    ::GetWindowRect(wahl, &r);
    ::MapWindowPoints(nullptr, ::GetParent(wahl), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void RundenplanSteuerung::GibFrei() {
    // The hook goes before the windows do, so WahlProzedur sees none of the messages of their
    // destruction.
    if (m_Unterklasse && Teilnehmerauswahl && ::IsWindow(Teilnehmerauswahl))
        ::RemoveWindowSubclass(Teilnehmerauswahl, &RundenplanSteuerung::WahlProzedur, TeilnehmerWahlId);
    m_Unterklasse = false;
    for (CFenster* kind : {static_cast<CFenster*>(&Weiter), static_cast<CFenster*>(&Zurueck),
                           static_cast<CFenster*>(&Rundenauswahl), static_cast<CFenster*>(&Teilnehmerauswahl)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
    // The fonts go last, when no control uses them any more.
    m_RundenSchrift.Leere();
    m_WahlSchrift.Leere();
}

// "zurück" versteckt die Teilnehmerwahl, ohne sie zu leeren; "weiter" lässt das dem Plan.
bool RundenplanSteuerung::Befehl(int id, int code, Plan& plan) {
    if (id == static_cast<int>(TeilnehmerWahlId)) {
        if (code == CBN_SELENDOK) plan.WaehleTeilnehmer();
        return true;
    }
    if (id == static_cast<int>(KnopfWeiter) || id == static_cast<int>(KnopfZurueck)) {
        if (code != BN_CLICKED) return false;
        const bool weiter = id == static_cast<int>(KnopfWeiter);
        if (!weiter) VersteckeWahl(false);
        // The neighbour is passed on unchecked: from round 0 "zurück" asks for -1, and ZeigeRunde
        // has to stay at the end.
        plan.ZeigeRunde(plan.AktuelleRunde() + (weiter ? 1 : -1));
        return true;
    }
    if (id != static_cast<int>(RundenWahlId)) return false;
    if (code == CBN_SELCHANGE) {
        VersteckeWahl();
        const int wahl = Rundenauswahl.GetCurSel();
        // The item data written in Erzeuge is the index of the round.
        if (wahl >= 0) plan.SetzeRunde(static_cast<int>(Rundenauswahl.GetItemData(wahl)));
        ::SetFocus(::GetParent(Rundenauswahl));
        plan.Aktualisiere();
    }
    return true;
}

// Die Unterklasse der Teilnehmerwahl: Escape versteckt sie.
LRESULT CALLBACK RundenplanSteuerung::WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                                   UINT_PTR /*kennung*/, DWORD_PTR daten) {
    // WM_CHAR carries a character code, and that of Escape equals VK_ESCAPE. Returning 0 keeps the
    // key from the combo.
    if (nachricht == WM_CHAR && wParam == VK_ESCAPE) {
        reinterpret_cast<RundenplanSteuerung*>(daten)->VersteckeWahl();
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}
