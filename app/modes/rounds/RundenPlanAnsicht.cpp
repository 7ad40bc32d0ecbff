/*
 * Turns window messages into hits on the shown round's fields and passes each hit to virtual steps
 * that the derived view supplies. A client point goes through Zeichenpunkt to FindeFeld, and the
 * resulting Treffer decides whether a name, a result, a goal or the context menu is handled. Typed
 * names and chosen participants come back through OnCommand, which finds their target again from
 * the position of the input field. After a change the round is laid out first, then the scroll
 * range is set, then the view is redrawn. Scrolling, resizing or changing the round closes open
 * inputs, because they sit at fixed client positions.
 */
#include "app/modes/rounds/RundenPlanAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/rounds/RndDok.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/TurnierDokument.h"
#include "app/shell/store/TeilnehmerSpeicher.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

#include <commctrl.h>

namespace {

constexpr int AuswahlBestaetigt = 9; // CBN_SELENDOK
constexpr int AuswahlGeaendert = 1;  // CBN_SELCHANGE

} // namespace

RundenPlanAnsicht::RundenPlanAnsicht() = default;

// Runs the same release as OnDestroy, so GibFrei has to cope with a second call; the checks on the
// search window and the menu handle are there for that.
RundenPlanAnsicht::~RundenPlanAnsicht() {
    GibFrei();
}

void RundenPlanAnsicht::GibFrei() {
    // Stops observing before anything is torn down, so that no change report reaches a
    // half-dismantled view.
    Beobachte(nullptr);
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontext.GetHandle()) m_Kontext.DestroyMenu();
    m_Namen.Abbauen();
    m_Steuerung.GibFrei();
    m_Hover = false;
    m_SuchRunde = 0;
    m_KontextTreffer = Treffer();
}

// ---------------------------------------------------------------------------------------------- Anlegen

long long RundenPlanAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    // Returning -1 here makes Windows abandon the creation of the window.
    if (!GetFrameParent()) return -1;
    RundenplanSteuerung::Art art;
    art.WahlSichtbar = 20;
    art.WahlSchrifthoehe = 18;
    m_Steuerung.Erzeuge(m_hWnd, art, RundenNamen(), AktuelleRunde());
    if (!m_Namen.Anlegen(m_hWnd, NamenId, NamensArt())) return -1;
    // A menu that fails to load does not stop creation, unlike a missing name field. The popup is
    // entry 0 of the loaded menu.
    if (m_Kontext.LoadMenuW(MAKEINTRESOURCEW(IDR_RND_KONTEXT), ::GetModuleHandleW(nullptr)))
        ::EnableMenuItem(m_Kontext.GetSubMenu(0), ID_RND_VERTAUSCHEN, MF_BYCOMMAND | MF_GRAYED);
    SetScrollFaktor(SB_VERT, 16, 48, 4);
    SetScrollFaktor(SB_HORZ, 16, 48, 10);
    SetClientRange(ZeichenBreite(), ZeichenHoehe());
    StarteLiveTakt();
    m_Live.SetzeBefehl(LiveBefehl());
    // Observing starts last, so the first change report already finds the controls and the scroll
    // range in place.
    Beobachte(&Dok());
    return 1;
}

void RundenPlanAnsicht::DokumentGeaendert(unsigned /*was*/) {
    // The document may report a change while the view has no window; there is nothing to lay out
    // then.
    if (!m_hWnd || !::IsWindow(m_hWnd)) return;
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(true);
}

void RundenPlanAnsicht::OnDestroy() {
    StoppeLiveTakt();
    GibFrei();
    KvAnsicht::OnDestroy();
}

HBRUSH RundenPlanAnsicht::OnCtColorEdit(HDC hdc, HWND hwnd) {
    if (HBRUSH pinsel = m_Namen.Farbe(hdc)) return pinsel;
    return KvAnsicht::OnCtColorEdit(hdc, hwnd);
}

NamensFeld::Art RundenPlanAnsicht::NamensArt() const {
    NamensFeld::Art art;
    art.Schrift = L"Verdana";
    art.Hoehe = 18;
    art.Grund = RGB(225, 225, 225);
    art.Text = RGB(16, 16, 16);
    art.MeldeEscape = true;
    return art;
}

// ---------------------------------------------------------------------------------------------- Auslegen

POINT RundenPlanAnsicht::Zeichenpunkt(POINT client) const {
    // The scroll getters are not const, hence the cast; they are only read here. Client point (40,
    // 120) with the view scrolled down by 300 becomes drawing point (40, 420).
    auto* selbst = const_cast<RundenPlanAnsicht*>(this);
    return POINT{client.x + selbst->GetScrollPosx(), client.y + selbst->GetScrollPosy()};
}

void RundenPlanAnsicht::PositioniereRunde() {
    if (AktuelleRunde() < 0 || AktuelleRunde() >= AnzahlRunden()) return;
    LegeAus(planbild::KastenBreite(GetClientRect().right));
}

void RundenPlanAnsicht::AktualisiereBereich() {
    SetClientRange(ZeichenBreite(), ZeichenHoehe());
}

void RundenPlanAnsicht::Aktualisiere() {
    // The layout has to come first, because the scroll range is taken from the drawing size that
    // it produces.
    PositioniereRunde();
    AktualisiereBereich();
    NeuZeichnen(true);
}

void RundenPlanAnsicht::ZeigeRunde(int r) {
    // Inputs close even when r turns out to be out of range.
    VersteckeEingaben();
    if (r < 0 || r >= AnzahlRunden()) return;
    SetzeAktuelleRunde(r);
    // Selecting from code sends no CBN_SELCHANGE, so this does not lead back into OnCommand and
    // ZeigeRunde.
    m_Steuerung.Rundenauswahl.SetCurSel(r);
    Aktualisiere();
}

long long RundenPlanAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeEingaben();
    PositioniereRunde();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    AktualisiereBereich();
    // The client width is read afresh here, since setting the range can show or hide a scroll bar
    // and so change it.
    m_Steuerung.Verschiebe(GetClientRect().right);
    return ergebnis;
}

int RundenPlanAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                    RECT* rollen, RECT* clip) {
    // Child windows no longer move with the picture, so an open input would end up over a
    // different game.
    VersteckeEingaben();
    InvalidateRect(nullptr, TRUE);
    // Knöpfe und Rundenwahl bleiben im Kopfband stehen.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

long long RundenPlanAnsicht::OnTimer(unsigned long long id) {
    if (id == TimerBlinken) Blinke(LiveAktiv());
    if (id != TimerSync) return 0;
    m_Live.Takt(m_hWnd, Dok(), LiveAktiv(), [this](const SYSTEMTIME& jetzt) { return LiveTakt(jetzt); });
    return 0;
}

bool RundenPlanAnsicht::LiveSperre() {
    // True tells the caller to stop; the user has already been told why.
    if (!LiveAktiv()) return false;
    Melde(L"solange Import altiv ist können keine Änderungen gemacht werden", L"Achtung", MB_OK);
    return true;
}

void RundenPlanAnsicht::SchalteLive(const LiveSteuerung::Start& starte, const std::function<void()>& beende) {
    const LiveSteuerung::Folge folge = m_Live.Schalte(m_hWnd, Dok(), LiveAktiv(), starte, beende);
    if (LiveSteuerung::Lief(folge)) Aktualisiere();
}

// ---------------------------------------------------------------------------------------------- Eingaben

void RundenPlanAnsicht::Melde(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    ::MessageBoxW(m_hWnd, text, titel, typ);
}

int RundenPlanAnsicht::Frage(const wchar_t* text, const wchar_t* titel, unsigned typ) {
    return ::MessageBoxW(m_hWnd, text, titel, typ);
}

void RundenPlanAnsicht::VersteckeEingaben() {
    m_Steuerung.VersteckeWahl();
    // The modify flag is cleared before hiding: hiding a focused field sends EN_KILLFOCUS, and
    // OnCommand would otherwise take the text as a new name. Whoever still needs the text must
    // read it before this call.
    if (m_Namen.IstSichtbar()) {
        ::SendMessageW(m_Namen.GetHwnd(), EM_SETMODIFY, FALSE, 0);
        m_Namen.Verstecke();
    }
}

// The modify flag starts cleared, so only what the user types afterwards counts as a change.
void RundenPlanAnsicht::ZeigeNamensfeld(int x, int y, const KvStringW& text) {
    m_Steuerung.VersteckeWahl();
    m_Namen.Zeige(x, y, 250, 25, text);
    ::SendMessageW(m_Namen.GetHwnd(), EM_SETMODIFY, FALSE, 0);
}

void RundenPlanAnsicht::ZeigeWahl(int x, int y, int hoehe,
                                  const std::vector<std::pair<KvStringW, long long>>& eintraege) {
    KvComboBox& wahl = m_Steuerung.Teilnehmerauswahl;
    m_Steuerung.VersteckeWahl();
    for (const auto& [text, daten] : eintraege) {
        // The data goes to the index that AddString returns, because a sorted list may insert the
        // entry somewhere other than at the end. A negative index means the entry was not added.
        const int i = wahl.AddString(text);
        if (i >= 0) wahl.SetItemData(i, daten);
    }
    if (eintraege.empty()) return;
    // For a combo box the height includes the dropped-down list, not just the visible line.
    wahl.MoveWindow(x, y, 250, hoehe, TRUE);
    wahl.ShowWindow(SW_SHOW);
    wahl.SetFocus();
}

// Finds the field an input belongs to from its position alone, so the input must not have moved,
// nor the view scrolled, since it was shown. An input at client (300, 200) with a vertical scroll
// of 100 looks up drawing point (330, 310).
RundenPlanAnsicht::Treffer RundenPlanAnsicht::FeldUnter(HWND eingabe) const {
    RECT r{};
    ::GetWindowRect(eingabe, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    return FindeFeld(Zeichenpunkt(POINT{r.left + 30, r.top + 10}));
}

long long RundenPlanAnsicht::OnCommand(int id, int code, HWND /*steuerelement*/) {
    if (!GetFrameParent()) return 0;
    switch (id) {
    case NamenId: {
        const bool geaendert = ::SendMessageW(m_Namen.GetHwnd(), EM_GETMODIFY, 0, 0) != 0;
        if (code == static_cast<int>(NamensFeld::EscapeCode)) {
            // Escape übernimmt einen geänderten Namen wie Enter, oder die Art verwirft ihn.
            if (!EscapeUebernimmt() || !geaendert) {
                ::SetWindowTextW(m_Namen.GetHwnd(), L"");
                VersteckeEingaben();
                return 0;
            }
            code = static_cast<int>(NamensFeld::EnterCode);
        }
        // Enter always passes; losing the focus passes only with a changed text and the consent of
        // the derived view. Other notifications, such as those sent while typing, end here.
        if (code != static_cast<int>(NamensFeld::EnterCode) && !(code == EN_KILLFOCUS && geaendert && FokusUebernimmt()))
            return 0;
        if (!m_Namen.IstSichtbar()) return 0;
        if (!geaendert) {
            // Unveränderter Text ist kein neuer Name: sonst meldete ein angemeldeter Name sich selbst doppelt.
            ::SetWindowTextW(m_Namen.GetHwnd(), L"");
            VersteckeEingaben();
            return 0;
        }
        // Target and text are read while the field is still in place. It is hidden before
        // UebernimmName, because a message box opened there takes the focus, and a visible,
        // changed field could then be taken over a second time.
        const Treffer t = FeldUnter(m_Namen.GetHwnd());
        const KvStringW text = m_Namen.GetText();
        VersteckeEingaben();
        if (t.Art == FeldHeim || t.Art == FeldGast) UebernimmName(t, text);
        Aktualisiere();
        return 0;
    }
    case RundenplanSteuerung::TeilnehmerWahlId: {
        // CBN_SELCHANGE also arrives while the user moves through the list with the arrow keys, so
        // it counts only for views that ask for it.
        if (code != AuswahlBestaetigt && !(code == AuswahlGeaendert && WahlBeiAenderung())) return 0;
        KvComboBox& wahl = m_Steuerung.Teilnehmerauswahl;
        const int i = wahl.GetCurSel();
        if (i < 0) return 0;
        const KvStringW text = wahl.GetText(i);
        const long long daten = wahl.GetItemData(i);
        // Text, data and target are all taken before the list is hidden; the steps below no longer
        // need the control.
        const Treffer t = FeldUnter(wahl);
        m_Steuerung.VersteckeWahl();
        if (t.Art == FeldHeim || t.Art == FeldGast) UebernimmWahl(t, text, daten);
        Aktualisiere();
        return 0;
    }
    case RundenplanSteuerung::KnopfWeiter:
    case RundenplanSteuerung::KnopfZurueck:
        if (code == BN_CLICKED) ZeigeRunde(Nachbar(AktuelleRunde(), id == RundenplanSteuerung::KnopfWeiter ? 1 : -1));
        return 0;
    case RundenplanSteuerung::RundenWahlId: {
        if (code != AuswahlGeaendert) return 0;
        const int i = m_Steuerung.Rundenauswahl.GetCurSel();
        // The round number comes from the item data, not from the list position. The focus then
        // returns to the view, so that later keys go there.
        if (i >= 0) ZeigeRunde(static_cast<int>(m_Steuerung.Rundenauswahl.GetItemData(i)));
        ::SetFocus(m_hWnd);
        return 0;
    }
    case ID_RND_LOGO_ZUWEISEN:
    case ID_RND_LOGO_ENTFERNEN:
        if (m_KontextTreffer.Partie >= 0) Logo(m_KontextTreffer.Partie, m_KontextSeite, id == ID_RND_LOGO_ZUWEISEN);
        // The remembered hit serves one command only; another logo command needs a new right
        // click.
        m_KontextTreffer = Treffer();
        NeuZeichnen(false);
        return 0;
    default:
        Befehl(id);
        return 0;
    }
}

// Takes the same path as Enter, so an unchanged or hidden field is handled by the checks in
// OnCommand.
void RundenPlanAnsicht::UebernimmVorKlick() {
    OnCommand(NamenId, NamensFeld::EnterCode, m_Namen.GetHwnd());
}

// Clamps to the existing rounds: with 4 rounds, 3 + 1 stays at 3 and 0 - 1 stays at 0. Without
// rounds a forward step gives -1, which ZeigeRunde ignores.
int RundenPlanAnsicht::Nachbar(int r, int schritt) const {
    const int n = r + schritt;
    return n < 0 ? 0 : n >= AnzahlRunden() ? AnzahlRunden() - 1 : n;
}

// ---------------------------------------------------------------------------------------------- Maus

long long RundenPlanAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    // Ein geänderter Name gilt, bevor die Maus etwas anderes tut.
    if (m_Namen.IstSichtbar() && ::SendMessageW(m_Namen.GetHwnd(), EM_GETMODIFY, 0, 0)) UebernimmVorKlick();
    VersteckeEingaben();
    // The header band does not scroll, so its height is compared with the client point and not
    // with the drawing point.
    if (!pt || (KopfbandSperrt() && pt->y <= KopfHoehe)) return KvAnsicht::OnLButtonDown(tasten, pt);
    const Treffer t = FindeFeld(Zeichenpunkt(*pt));
    switch (t.Art) {
    case FeldHeim:
    case FeldGast:
        KlickeName(t, *pt);
        break;
    case FeldErgebnis:
        KlickeErgebnis(t);
        break;
    case FeldKnopf: {
        // Opening or closing the goal list can move the button away from under the mouse. The hit
        // is therefore looked up again after the new layout, and the hover state is dropped unless
        // the same button is still there.
        KlappeTore(t.Partie);
        PositioniereRunde();
        AktualisiereBereich();
        POINT jetzt{};
        ::GetCursorPos(&jetzt);
        ::ScreenToClient(m_hWnd, &jetzt);
        const Treffer nach = FindeFeld(Zeichenpunkt(jetzt));
        if (nach.Art != FeldKnopf || nach.Partie != t.Partie) {
            SetzeKnopfAuswahl(t.Partie, false);
            m_Hover = false;
        }
        NeuZeichnen(true);
        break;
    }
    case FeldTorHeim:
    case FeldTorGast:
        NeuesTor(t, t.Art == FeldTorHeim ? 1 : 2);
        break;
    case FeldTorLoeschen:
    case FeldTorZeile:
        KlickeTorFeld(t);
        break;
    default:
        break;
    }
    return 0;
}

// Raises the last score of the goal list by one for the given side (1 home, 2 guest) and stops if
// that exceeds the result. With a result of 2:1 and a last score of 1:1, a home goal gives 2:1 and
// goes on to the dialog, while a guest goal would give 1:2 and ends here.
void RundenPlanAnsicht::NeuesTor(const Treffer& t, int seite) {
    int toreHeim = 0, toreGast = 0;
    const KvArray<Trefferliste>* tore = Tore(t.Partie, toreHeim, toreGast);
    SpielTore<int, int>* dok = Torschritte();
    if (!tore || !dok) return;
    int heim = 0, gast = 0;
    toreingabe::LetzterStand(*tore, heim, gast);
    if (heim < 0) heim = 0;
    if (gast < 0) gast = 0;
    // Mehr Tore als das Ergebnis hat eine Seite nicht.
    if (seite == 1 ? ++heim > toreHeim : ++gast > toreGast) return;
    Trefferliste neu;
    if (!toreingabe::FrageNeuesTor(m_hWnd, seite, heim, gast, neu)) return;
    dok->FuegeTorHinzu(AktuelleRunde(), t.Partie, neu);
    Aktualisiere();
}

void RundenPlanAnsicht::KlickeTorFeld(const Treffer& t) {
    int h = 0, g = 0;
    const KvArray<Trefferliste>* tore = Tore(t.Partie, h, g);
    SpielTore<int, int>* dok = Torschritte();
    if (!tore || !dok || t.Tor < 0 || t.Tor >= tore->GetAnzahlElemente()) return;
    // A copy, because the dialog edits it before the document has agreed, and because the scorer
    // is still needed once the entry has been deleted.
    Trefferliste tor = (*tore)[t.Tor];
    if (t.Art == FeldTorLoeschen) {
        if (!dok->LoescheTor(AktuelleRunde(), t.Partie, t.Tor)) return;
        if (Zeichenvorrat* app = Zeichenvorrat::Get()) app->GetSpeicher().VerringereTreffer(tor.Torschuetze);
    } else if (!toreingabe::AendereTor(m_hWnd, tor) ||
               !dok->AendereTor(AktuelleRunde(), t.Partie, t.Tor, tor)) {
        return;
    }
    Aktualisiere();
}

long long RundenPlanAnsicht::OnRButtonDown(unsigned long long tasten, POINT* pt) {
    if (!KontextBleibtOhneTreffer()) m_KontextTreffer = Treffer();
    // LiveSperre comes last in the condition, as it shows a message; views that do not lock the
    // menu never trigger it here.
    if (pt && KontextSperrtImAbgleich() && LiveSperre()) return KvAnsicht::OnRButtonDown(tasten, pt);
    if (pt) {
        const Treffer t = FindeFeld(Zeichenpunkt(*pt));
        if (KontextErlaubt(t)) {
            const Gdiplus::RectF kasten = Kasten(t.Partie, false);
            const POINT z = Zeichenpunkt(*pt);
            m_KontextTreffer = t;
            // A hit on a name decides the side; elsewhere the half of the box does. In a box from
            // 100 with width 400 the middle is 300, so x = 350 means guest (2) and x = 300 still
            // means home (1).
            m_KontextSeite = t.Art == FeldGast || (t.Art != FeldHeim && z.x > kasten.X + kasten.Width / 2) ? 2 : 1;
            ZeigeKontextmenue(m_Kontext, *pt);
        }
    }
    return KvAnsicht::OnRButtonDown(tasten, pt);
}

long long RundenPlanAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    if (AktuelleRunde() < 0 || AktuelleRunde() >= AnzahlRunden()) return 0;
    const Treffer t = FindeFeld(Zeichenpunkt(POINT{x, y}));
    const auto alleAus = [&](bool zeichnen) {
        for (int m = 0; m < AnzahlPartien(); ++m) {
            SetzeKnopfAuswahl(m, false);
            if (zeichnen) ZeichneKnopfNeu(Kasten(m, true));
        }
    };
    if (t.Art == FeldKnopf) {
        // Already hovering, so capture and drawing are left alone. The capture set below keeps
        // mouse moves coming when the pointer leaves the window, which lets the highlight be
        // cleared.
        if (m_Hover) return 0;
        ::SetCapture(m_hWnd);
        alleAus(false);
        m_Hover = true;
        SetzeKnopfAuswahl(t.Partie, true);
        ZeichneKnopfNeu(Kasten(t.Partie, true));
        UpdateWindow();
    } else if (t.Art == FeldHeim || t.Art == FeldGast || t.Art == FeldErgebnis) {
        if (!m_Hover) return 0;
        ::ReleaseCapture();
        m_Hover = false;
        alleAus(false);
        NeuZeichnen(true);
    } else if (t.Partie < 0) {
        // Releases the capture only if this window holds it, so another window's capture is not
        // disturbed.
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        if (m_Hover) alleAus(true);
        m_Hover = false;
    }
    return 0;
}

long long RundenPlanAnsicht::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeEingaben();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

// ---------------------------------------------------------------------------------------------- Suchen, Torschützen

void RundenPlanAnsicht::OeffneSuche() {
    // Emptied first, or the names would pile up with each opening.
    m_Suche.Leere();
    for (const KvStringW& name : SuchNamen())
        m_Suche.Namen.AddElement(name);
    m_Suche.ZeigeUeber(m_hWnd, true);
}

void RundenPlanAnsicht::OeffneTrefferListe() {
    KvArray<TlnTore> liste(20);
    ErstelleTrefferListe(liste);
    // Das Fenster gehört sich selbst; eine leere Liste öffnet keines.
    AnzeigeTrefferListe::Oeffne(liste);
}

long long RundenPlanAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // Message number 0 is WM_NULL, so a search message number of 0 must not match.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (anfrage) Suche(anfrage->Name1, anfrage->VonAnfang);
        return 0;
    }
    return KvAnsicht::WndProc(message, wParam, lParam);
}

// Each hit moves the start to the round after it, so a hit in round index 2 continues at 3 and a
// round yields at most one hit per pass. When nothing more is found, the start returns to 0.
void RundenPlanAnsicht::Suche(const KvStringW& name, bool vonAnfang) {
    if (vonAnfang) m_SuchRunde = 0;
    int runde = -1, partie = -1;
    if (!SuchePartie(m_SuchRunde, name, runde, partie)) {
        m_SuchRunde = 0;
        m_Suche.SetSucheVonAnfang();
        Melde(L"Kein weiteres Suchergebnis", L"Suche");
        return;
    }
    // The round must be shown before its box is read, because the layout determines where the box
    // lies.
    ZeigeRunde(runde);
    const Gdiplus::RectF kasten = Kasten(partie, false);
    if (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL) {
        // The scroll position counts in units, and the lower limit of 1 prevents a division by
        // zero. With a unit of 16, a box at Y = 1000 gives (1000 - 200) / 16 = 50.
        const int einheit = GetScrollFaktor(SB_VERT, 2) > 0 ? GetScrollFaktor(SB_VERT, 2) : 1;
        SetScrollPos(static_cast<int>(kasten.Y - 200) / einheit, SB_VERT, TRUE);
        NeuZeichnen(true);
    }
    m_SuchRunde = runde + 1;
    // The frame is drawn in client coordinates, so the scroll offset is subtracted; it has to be
    // read after SetScrollPos.
    planbild::Umrande(m_hWnd, planbild::StiftSuche,
                      Gdiplus::RectF(kasten.X - GetScrollPosx(), kasten.Y - GetScrollPosy(), kasten.Width,
                                     kasten.Height));
}

void RundenPlanAnsicht::ZeigeGespeichert(DialogErghrr& d, int heim, int gast, bool entscheidung, bool los) {
    d.Tore1 = heim;
    d.Tore2 = gast;
    // A drawn lot takes precedence over a decision if both flags are set. For a lot the score
    // names the winner: 1:0 preselects side 1, 0:1 side 2.
    d.VorwahlArt = los ? IDC_HRR_LOS : entscheidung ? IDC_HRR_ENTSCHEIDUNG : 0;
    d.VorwahlSieger = los ? (heim > gast ? 1 : 2) : 0;
}

void RundenPlanAnsicht::BehalteGetipptes(DialogErghrr& d) {
    // Tore1 und Tore2 hält der Dialog schon; beim Los stehen dort 1:0 oder 0:1 für den Sieger.
    ZeigeGespeichert(d, d.Tore1, d.Tore2, d.Entscheidung, d.Los);
    // Cleared only after the call above has used the flags for the preselection; the next pass
    // then judges the new answer alone.
    d.Entscheidung = d.Los = d.Fertig = d.Aktiv = false;
}

// Repeats the dialog until a booking succeeds or the user leaves it. Cancel gives Offen; an end
// that Beendet does not accept, or one with neither flag set, gives Nichts.
ergebnisweg::Ende
RundenPlanAnsicht::FrageSpielErgebnis(DialogErghrr& dialog, const KvStringW& heim,
                                      const std::function<bool(int, int)>& laufend,
                                      const std::function<bool(int, int, RndEntscheidung, bool)>& fertig) {
    for (;;) {
        const INT_PTR ende = dialog.DoModal(m_hWnd);
        if (!DialogErghrr::Beendet(ende)) return ergebnisweg::Ende::Nichts;
        if (ende == IDCANCEL) return ergebnisweg::Ende::Offen;
        // Aktiv is checked first, so an interim score is booked as such even if Fertig is set too.
        if (dialog.Aktiv) {
            if (laufend(dialog.Tore1, dialog.Tore2)) return ergebnisweg::Ende::Ergebnis;
        } else if (!dialog.Fertig) {
            return ergebnisweg::Ende::Nichts;
        } else {
            const RndEntscheidung art = dialog.Los            ? RndEntscheidung::Los
                                        : dialog.Entscheidung ? RndEntscheidung::Entscheidung
                                                              : RndEntscheidung::Normal;
            // A lot is decided by comparing the winner's name with the home name; any other name
            // counts as the guest. Without a lot the goals decide, and a tie yields false.
            const bool heimSiegt = dialog.Los ? dialog.Sieger == heim : dialog.Tore1 > dialog.Tore2;
            if (fertig(dialog.Tore1, dialog.Tore2, art, heimSiegt)) return ergebnisweg::Ende::Ergebnis;
        }
        // Reached only when the booking was refused.
        BehalteGetipptes(dialog);
    }
}
