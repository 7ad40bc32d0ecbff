/*
 * Runs the controls that ice hockey pages share and carries results and goals from the dialogs to
 * the document. LegeSteuerungAn needs the window to exist and sets m_pRahmen, which showing,
 * blinking and the status line test before they act. Changes go to the document through callbacks;
 * its notification comes back through DokumentGeaendert, which lays out, sets the scroll range and
 * repaints. The dialogs are function pointers in one table shared by the pages. A document can go
 * while a dialog is open, so a result and a new or changed goal are passed on only while its
 * Lebenszeichen holds.
 */
#include "app/shell/views/EishockeySeite.h"

#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/PlanZeichnen.h"

#include <commctrl.h>

#include <algorithm>
#include <cassert>
#include <iterator>

namespace {

// Empty until SetzeDialoge runs. Each pointer is tested before its call, so without a dialog the
// step does nothing and FrageStand gives false.
eishockeyseite::Dialoge g_Dialoge;

} // namespace

void eishockeyseite::SetzeDialoge(const Dialoge& dialoge) {
    g_Dialoge = dialoge;
}

// Repeats the cleanup of OnDestroy for a page that goes without it. A second RaeumeAuf does no
// harm, because it tests the handles and has reset m_Unterklasse.
EishockeySeite::~EishockeySeite() {
    StoppeLiveTakt();
    RaeumeAuf();
}

bool EishockeySeite::LegeSteuerungAn(bool ohneLogo, bool mitBlaettern) {
    // m_pRahmen also marks that the controls stand: it is set here, cleared in RaeumeAuf, and
    // stays null without a parent frame.
    m_pRahmen = GetFrameParent() ? &m_Rahmen : nullptr;
    if (!m_pRahmen) return false;
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);
    if (mitBlaettern) {
        const unsigned long knopfStil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_ICON;
        m_Weiter.Create(L"weiter", knopfStil, 0, 500, 2, 60, 36, m_hWnd, KnopfWeiter);
        m_Zurueck.Create(L"zurück", knopfStil, 0, 680, 2, 36, 36, m_hWnd, KnopfZurueck);
        // LR_SHARED leaves the icons to the system, so nobody here may destroy them.
        const auto bild = [&](int id) {
            return static_cast<HICON>(
                ::LoadImageW(modul, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
        };
        m_Weiter.SetIcon(bild(IDI_JGJ_WEITER));
        m_Zurueck.SetIcon(bild(IDI_JGJ_ZURUECK));
    }
    // Created without WS_VISIBLE, the list stays hidden until ZeigeNamenWahl. CBS_SORT also sorts
    // "Feld löschen" in among the teams, so a choice has to be read by its text, not by its
    // position.
    m_NamenWahl.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_AUTOHSCROLL |
                           WS_CLIPSIBLINGS,
                       0, 0, 40, 195, 50, m_hWnd, NamenWahlId);
    m_NamenWahl.SetMinVisible(10);
    m_NamenWahl.SetExtendedUI(TRUE);
    // The subclass procedure receives this page as a raw pointer and must therefore be removed
    // before the page goes; m_Unterklasse records whether it was installed.
    if (m_NamenWahl)
        m_Unterklasse = ::SetWindowSubclass(m_NamenWahl, &EishockeySeite::WahlProzedur, NamenWahlId,
                                            reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    if (m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_DEL_KONTEXT), modul) && ohneLogo) {
        m_Kontextmenue.EnableMenuItem(ID_DEL_LOGO_ZUWEISEN, MF_BYCOMMAND | MF_GRAYED);
        m_Kontextmenue.EnableMenuItem(ID_DEL_LOGO_ENTFERNEN, MF_BYCOMMAND | MF_GRAYED);
    }
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    StarteLiveTakt();
    // Observing starts after the controls are made, so a notification finds them in place.
    Beobachte(&SeitenDokument());
    return true;
}

void EishockeySeite::RaeumeAuf() {
    // Stops observing first, so that no change of the document lays out a page that is half taken
    // down.
    Beobachte(nullptr);
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    // The subclass has to come off while the list still has its window, hence before the loop that
    // destroys it.
    if (m_Unterklasse && m_NamenWahl && ::IsWindow(m_NamenWahl))
        ::RemoveWindowSubclass(m_NamenWahl, &EishockeySeite::WahlProzedur, NamenWahlId);
    m_Unterklasse = false;
    // When the parent window is being destroyed, a child may already be gone although its wrapper
    // still holds a handle; IsWindow catches that.
    for (CFenster* kind : {static_cast<CFenster*>(&m_Weiter), static_cast<CFenster*>(&m_Zurueck),
                           static_cast<CFenster*>(&m_NamenWahl)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
    m_pRahmen = nullptr;
    m_Hover = false;
}

void EishockeySeite::OnDestroy() {
    StoppeLiveTakt();
    RaeumeAuf();
    KvAnsicht::OnDestroy();
}

void EishockeySeite::DokumentGeaendert(unsigned was) {
    // was is a set of bits. Only a change of the legend alone is skipped; the legend together with
    // the plan still lays out anew.
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    // Die Namenswahl gilt dem Spiel an ihrem Platz; ändert sich der Plan (Abgleich, "Check Runden"), stünde
    // dort vielleicht ein anderes.
    if (was & aenderung::Plan) VersteckeNamenWahl();
    LegeAus();
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    NeuZeichnen((was & aenderung::Live) != 0);
}

void EishockeySeite::Aktualisiere() {
    LegeAus();
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    NeuZeichnen(false);
}

// Eine Seite, die sichtbar wird, legt sich sofort aus: was sich verborgen änderte (Anstöße aus dem Zeitplan,
// eine aufgeklappte Torliste), steht gleich an seinem Platz. Der Container, der sie zeigt, kennt sie nicht.
long long EishockeySeite::OnShowWindow(int zeigen, unsigned long status) {
    // A status of 0 means that ShowWindow was called for this window; other values come from
    // changes to the parent, such as minimising, and need no new layout.
    if (zeigen && status == 0 && m_pRahmen) Aktualisiere();
    return SpielplanAnsicht::OnShowWindow(zeigen, status);
}

// kasten is a reference and is read only after Aktualisiere, so a rectangle that the layout itself
// rewrites counts with its new position.
void EishockeySeite::ZeigeGefunden(const Gdiplus::RectF& kasten) {
    Aktualisiere();
    if (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL) {
        // The scroll position is counted in steps, not pixels. With a step of 16, a box at Y =
        // 1000 gives (1000 - 200) / 16 = 50, which leaves 200 pixels above it. A step of 0 or less
        // counts as 1 to keep the division valid.
        const int einheit = GetScrollFaktor(SB_VERT, 3) > 0 ? GetScrollFaktor(SB_VERT, 3) : 1;
        SetScrollPos(static_cast<int>(kasten.Y - 200) / einheit, SB_VERT, TRUE);
        InvalidateRect(nullptr, TRUE);
    }
    // Pending painting is finished first; otherwise the next WM_PAINT would cover the outline. The
    // outline is in client coordinates, so the scroll offset read after scrolling is subtracted.
    UpdateWindow();
    planbild::Umrande(
        m_hWnd, planbild::StiftSuche,
        Gdiplus::RectF(kasten.X - GetScrollPosx(), kasten.Y - GetScrollPosy(), kasten.Width, kasten.Height));
}

float EishockeySeite::Breite() {
    return planbild::KastenBreite(GetClientRect().right);
}

Gdiplus::PointF EishockeySeite::MausImInhalt() {
    POINT jetzt{};
    ::GetCursorPos(&jetzt);
    ::ScreenToClient(m_hWnd, &jetzt);
    return {static_cast<float>(jetzt.x + GetScrollPosx()), static_cast<float>(jetzt.y + GetScrollPosy())};
}

int EishockeySeite::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                 RECT* rollen, RECT* clip) {
    // The list stands at a fixed client point beside its match; once the content moves, it would
    // stand beside another one.
    VersteckeNamenWahl();
    InvalidateRect(nullptr, TRUE);
    // Knöpfe und Listen bleiben stehen.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~static_cast<unsigned>(SW_SCROLLCHILDREN), update,
                                   updateRegion, rollen, clip);
}

void EishockeySeite::VersteckeNamenWahl() {
    if (!m_NamenWahl || !::IsWindow(m_NamenWahl)) return;
    m_NamenWahl.ShowWindow(SW_HIDE);
    // FuelleNamenWahl only adds entries, so without this the names offered for the previous match
    // would remain.
    m_NamenWahl.ResetContent();
}

void EishockeySeite::ZeigeNamenWahl(int x, int y, int hoehe) {
    if (m_NamenWahl.GetCount() <= 0) {
        VersteckeNamenWahl();
        return;
    }
    m_NamenWahl.MoveWindow(x, y, 250, hoehe, TRUE);
    m_NamenWahl.ShowWindow(SW_SHOW);
}

bool EishockeySeite::Gesperrt() {
    if (!LiveAktiv()) return false;
    ::MessageBoxW(m_hWnd, NurOhneImport, L"Achtung", MB_OK);
    return true;
}

LRESULT CALLBACK EishockeySeite::WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR /*kennung*/, DWORD_PTR daten) {
    // While the list has the focus, the keys go to it and not to the page, so Escape is handled
    // here as well as in OnKeyDown.
    if (nachricht == WM_CHAR && wParam == VK_ESCAPE) {
        reinterpret_cast<EishockeySeite*>(daten)->VersteckeNamenWahl();
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

long long EishockeySeite::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeNamenWahl();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

long long EishockeySeite::OnTimer(unsigned long long id) {
    // A timer message that arrives after RaeumeAuf ends here, before LiveAktiv asks for the
    // document.
    if (!m_pRahmen) return 0;
    if (id == TimerBlinken) Blinke(LiveAktiv());
    return 1;
}

void EishockeySeite::NeuesTor(const KvArray<Trefferliste>& tore, int seite, int endHeim, int endGast,
                              const std::function<void(const Trefferliste&)>& nimm) {
    eishockeyseite::NeuesTor(m_hWnd, tore, seite, endHeim, endGast, nimm);
}

void eishockeyseite::NeuesTor(HWND besitzer, const KvArray<Trefferliste>& tore, int seite, int endHeim,
                              int endGast, const NimmTor& nimm) {
    // The table takes both final scores before seite, while this function takes seite first. All
    // three are int, so the compiler would not notice a swap.
    if (g_Dialoge.NeuesTor) g_Dialoge.NeuesTor(besitzer, tore, endHeim, endGast, seite, nimm);
}

SpielplanAnsicht::Maus EishockeySeite::MausArt(DelZiel ziel) const {
    switch (ziel) {
    case DelZiel::Nichts:
        return Maus::Nichts;
    case DelZiel::Torknopf:
        return Maus::Torknopf;
    // The box and the fields inside it count as the same mouse area; the targets of the goal list
    // fall under Anderes.
    case DelZiel::Kasten:
    case DelZiel::Feld:
        return Maus::Spielkasten;
    default:
        return Maus::Anderes;
    }
}

bool eishockeyseite::FrageStand(HWND besitzer, const DelPartie& p, DelStand& stand, bool siegerNoetig) {
    return g_Dialoge.FrageStand && g_Dialoge.FrageStand(besitzer, p, stand, siegerNoetig);
}

bool EishockeySeite::FrageStand(const DelPartie& p, DelStand& stand, bool siegerNoetig) {
    if (!p.Heim || !p.Gast) return false;
    // Taken before the dialog opens, because afterwards the document may no longer be there to
    // ask.
    const auto leben = SeitenDokument().GetLebenszeichen();
    // Auch "Abbrechen" gibt einen Stand: offen, die Summen aus den Dritteln (wie der Dialog es meint).
    return eishockeyseite::FrageStand(m_hWnd, p, stand, siegerNoetig) && !leben.expired();
}

bool EishockeySeite::TorKlick(DelPartie& p, const DelTreffer& t, const TorHaken& haken) {
    return eishockeyseite::TorKlick(
        m_hWnd, SeitenDokument().GetLebenszeichen(), t, p, m_Hover, [this] { Aktualisiere(); },
        [&] {
            // Reads the cursor when called, not when the click came in, since the layout has
            // changed by then.
            const Gdiplus::PointF maus = MausImInhalt();
            return haken.teste(maus.X, maus.Y);
        },
        {haken.neu, haken.loesche, haken.aendere, haken.klappe});
}

bool eishockeyseite::TorKlick(HWND fenster, const std::weak_ptr<int>& leben, const DelTreffer& t,
                              DelPartie& p, bool& hover, const std::function<void()>& aktualisiere,
                              const std::function<DelTreffer()>& maus, const TorSchritte& schritte) {
    switch (t.Ziel) {
    case DelZiel::Torknopf: {
        // The order matters: toggling the goal list moves the boxes, and only the new layout tells
        // what now lies under the mouse. If that is no longer the button of the same match, its
        // highlight is cleared. p is used after klappe(), so toggling must not move the match in
        // memory.
        schritte.klappe();
        aktualisiere();
        const DelTreffer noch = maus();
        if (noch.Spiel != t.Spiel || noch.Ziel != DelZiel::Torknopf) {
            p.TrefferAuswahl = false;
            hover = false;
        }
        return true;
    }
    case DelZiel::TorHeim:
    case DelZiel::TorGast:
        // The callback refers to locals of this call, so the dialog has to invoke it before
        // returning and must not store it.
        NeuesTor(fenster, p.Treffer, t.Ziel == DelZiel::TorHeim ? 1 : 2, p.ToreHeim, p.ToreGast,
                 [&](const Trefferliste& tor) {
                     if (!leben.expired()) schritte.neu(tor);
                 });
        return true;
    case DelZiel::TorLoeschen:
        if (g_Dialoge.LoescheTor) g_Dialoge.LoescheTor(p.Treffer, t.Tor, schritte.loesche);
        return true;
    case DelZiel::TorZeile:
        if (g_Dialoge.AendereTor)
            g_Dialoge.AendereTor(fenster, p.Treffer, t.Tor, [&](int i, const Trefferliste& neu) {
                if (!leben.expired()) schritte.aendere(i, neu);
            });
        return true;
    default:
        return false;
    }
}

bool EishockeySeite::FrageAendern() {
    return eishockeyseite::FrageAendern(m_hWnd);
}

bool eishockeyseite::FrageAendern(HWND besitzer) {
    return ::MessageBoxW(besitzer,
                         L"Die Partie ist schon fertig. Möchten Sie an der Partie Änderungen vornehmen ?",
                         L"Achtung", MB_YESNO) == IDYES;
}

bool eishockeyseite::TrageUeberDialog(HWND besitzer, const DelPartie& p, bool siegerNoetig,
                                      const std::function<bool()>& lebt,
                                      const std::function<bool(const DelStand&)>& abgelehnt,
                                      const std::function<bool(const DelStand&)>& trage) {
    // The loop below calls abgelehnt unconditionally after each confirmed dialog, and an empty
    // std::function would throw there.
    assert(abgelehnt);
    // Shared by the two lambdas: dialog fills it and bucht enters it, so bucht may only run after
    // dialog.
    DelStand stand;
    const auto dialog = [&] {
        // Der Dialog zeigt eine Kopie: erst das Spiel, nach einer Ablehnung das Getippte mit seiner Wahl.
        DelPartie gezeigt;
        gezeigt.Heim = p.Heim;
        gezeigt.Gast = p.Gast;
        gezeigt.Fertig = p.Fertig;
        gezeigt.Overtime = p.Overtime;
        gezeigt.Penalty = p.Penalty;
        std::copy(std::begin(p.Drittel), std::end(p.Drittel), gezeigt.Drittel);
        for (;;) {
            // The question whether the document lives comes right after the dialog and before
            // anything else. gezeigt still points to the teams of the document, so it may not be
            // shown again once that is gone.
            if (!FrageStand(besitzer, gezeigt, stand, siegerNoetig) || !lebt()) return ergebnisweg::Ende::Nichts;
            if (!abgelehnt(stand)) break;
            // After a rejection the dialog starts from the typed values. With Art == Overtime, for
            // example, Overtime becomes true and Penalty false, whatever the match itself holds.
            std::copy(std::begin(stand.Drittel), std::end(stand.Drittel), gezeigt.Drittel);
            gezeigt.Fertig = stand.Fertig;
            gezeigt.Overtime = stand.Art == DelEntscheidung::Overtime;
            gezeigt.Penalty = stand.Art == DelEntscheidung::Penalty;
        }
        // A running match counts as a result just like a finished one; only a stand that is
        // neither ends as Offen.
        return stand.Fertig || stand.Laeuft ? ergebnisweg::Ende::Ergebnis : ergebnisweg::Ende::Offen;
    };
    const auto bucht = [&] { return trage(stand); };
    // bucht is passed for both endings, so an open match is also entered with its typed values
    // instead of being emptied.
    return ergebnisweg::Trage(p.Fertig, [&] { return FrageAendern(besitzer); }, dialog, bucht, bucht);
}

void EishockeySeite::ZeigeOffene() {
    if (m_pRahmen) m_pRahmen->ZeigeOffenePartien();
}

void EishockeySeite::PlatziereKopf(CFenster& wahl) {
    const int w = GetClientRect().right;
    // Buttons exist only with mitBlaettern, hence the tests. At a width of 1000 the left button
    // covers 260 to 340, the list 345 to 655 and the right button 660 to 740, with gaps of 5
    // pixels.
    if (m_Zurueck) m_Zurueck.MoveWindow(w / 2 - 240, 25, 80, 36, TRUE);
    if (m_Weiter) m_Weiter.MoveWindow(w / 2 + 160, 25, 80, 36, TRUE);
    if (wahl) wahl.MoveWindow(w / 2 - 155, 25, 310, 30, TRUE);
}
