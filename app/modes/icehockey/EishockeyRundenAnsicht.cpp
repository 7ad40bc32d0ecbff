/*
 * Shows the current round of the document in a window and turns clicks, typed names and commands
 * into calls on the document. LegeAus has the box of each game written into the game itself, and
 * hit testing, painting and the search read it there, so a layout must come first. Clicks go
 * through TesteRunde to the name field, the team list, the result dialog or the goal list. One
 * name field and one team list serve the whole page; m_EditSpiel and m_WahlSpiel say which game
 * they belong to, -1 for none.
 */
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"

#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockey/EishockeyZeitplan.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/records/EishockeyKasten.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include <commctrl.h>

#include <new>

namespace {

constexpr int NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK
constexpr int NotifyAuswahlGeaendert = 1;  // CBN_SELCHANGE

// Trifft der Punkt (Inhaltskoordinaten) ein Spiel der Runde r? zweite sagt, in welcher Liste. Die zweite Liste
// der letzten Runde nimmt Klicks nur mit Spiel um Platz 3 an. Die Kästen legt die Ansicht beim Auslegen.
DelTreffer TesteRunde(const EishockeyRundenDok& dok, int r, float x, float y, bool& zweite) {
    zweite = false;
    const EishockeyRunde* runde = dok.GetRunde(r);
    if (!runde) return {};
    const bool letzte = r == dok.GetAnzahlRunden() - 1;
    for (int liste = 0; liste < 2; ++liste) {
        if (liste == 1 && (!dok.ZeigtZweite(r) || (letzte && !dok.GetPlatz3()))) break;
        const KvArray<DelPartie>& spiele = liste ? runde->Zweite : runde->Hinspiele;
        for (long long m = 0; m < spiele.GetAnzahlElemente(); ++m) {
            DelTreffer t = eishockeykasten::Teste(spiele[m], x, y, 150.0f);
            if (t.Ziel == DelZiel::Nichts) continue;
            // The box test knows a single game, so its index in the list is added here; callers
            // need it together with zweite, as both lists count from 0.
            t.Spiel = static_cast<int>(m);
            zweite = liste == 1;
            return t;
        }
    }
    return {};
}

} // namespace

EishockeyRundenAnsicht::~EishockeyRundenAnsicht() {
    // OnDestroy destroys the same windows; the handle and IsWindow tests let a second pass go by
    // without effect.
    for (CFenster* kind : {static_cast<CFenster*>(&m_Suche), static_cast<CFenster*>(&m_RundenWahl),
                           static_cast<CFenster*>(&m_Edit)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
}

EishockeyRundenAnsicht::EishockeyRundenAnsicht(EishockeyRundenDok& dok, AnsichtsRahmen& rahmen)
    : EishockeySeite(rahmen), m_Dok(dok) {
    SetDokument(&dok);
}

TurnierDokument& EishockeyRundenAnsicht::SeitenDokument() const {
    return m_Dok;
}

// ---------------------------------------------------------------------------------------------- Anlegen

long long EishockeyRundenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    if (!LegeSteuerungAn(false)) return -1;
    // Tauschen gibt es hier nicht: Seiten entstehen durch die Wahl.
    m_Kontextmenue.EnableMenuItem(ID_DEL_VERTAUSCHEN, MF_BYCOMMAND | MF_GRAYED);
    m_RundenWahl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 40,
                        160, 300, m_hWnd, RundenWahlId);
    m_Schrift.Besitze(::CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
    // A control does not own the font it is given, so m_Schrift has to outlive the combo box.
    if (m_Schrift) ::SendMessageW(m_RundenWahl, WM_SETFONT, reinterpret_cast<WPARAM>(m_Schrift.Get()), TRUE);
    m_RundenWahl.SetMinVisible(20);
    m_RundenWahl.SetExtendedUI(TRUE);
    for (int r = 0; r < m_Dok.GetAnzahlRunden(); ++r) {
        const int index = m_RundenWahl.AddString(m_Dok.GetRunde(r)->Name);
        // The entry carries its round, so OnCommand need not rely on the position in the list.
        if (index >= 0) m_RundenWahl.SetItemData(index, r);
    }
    m_RundenWahl.SetCurSel(m_Dok.GetAktuelleRunde());
    m_EditSchrift.Besitze(::CreateFontW(18, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
    // Created without WS_VISIBLE; KlickeName moves it over a name and shows it.
    if (m_Edit.Create(WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 195, 40, m_hWnd, EditId)) {
        if (m_EditSchrift)
            ::SendMessageW(m_Edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_EditSchrift.Get()), FALSE);
        m_Edit.LimitText(Teilnehmer::MaxNamensLaenge);
        // The procedure gets this as its data, so it must be removed before the view goes away;
        // the flag tells OnDestroy whether there is anything to remove.
        m_EditUnterklasse = ::SetWindowSubclass(m_Edit, &EishockeyRundenAnsicht::EditProzedur, EditId,
                                                reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    }
    // Bis zum ersten Auslegen der Bereich, den die Datei mitbrachte.
    const SIZE bereich = m_Dok.GetRundenBereich();
    SetClientRange(bereich.cx, bereich.cy);
    SetTimer(TimerRundenSync, LiveSteuerung::TaktMs, nullptr);
    return 1;
}

void EishockeyRundenAnsicht::OnDestroy() {
    KillTimer(TimerRundenSync);
    // The subclass goes first, while the edit window still exists, then the windows, then the
    // fonts they were using.
    if (m_EditUnterklasse && m_Edit && ::IsWindow(m_Edit))
        ::RemoveWindowSubclass(m_Edit, &EishockeyRundenAnsicht::EditProzedur, EditId);
    m_EditUnterklasse = false;
    for (CFenster* kind : {static_cast<CFenster*>(&m_Suche), static_cast<CFenster*>(&m_RundenWahl),
                           static_cast<CFenster*>(&m_Edit)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
    m_Schrift = KvFontHalter();
    m_EditSchrift = KvFontHalter();
    m_SuchRunde = m_SuchSpiel = 0;
    EishockeySeite::OnDestroy();
}

void EishockeyRundenAnsicht::DokumentGeaendert(unsigned was) {
    // SetCurSel sends no CBN_SELCHANGE, so this does not lead back into ZeigeRunde.
    if (m_RundenWahl && m_RundenWahl.GetCurSel() != m_Dok.GetAktuelleRunde())
        m_RundenWahl.SetCurSel(m_Dok.GetAktuelleRunde());
    EishockeySeite::DokumentGeaendert(was);
}

// ---------------------------------------------------------------------------------------------- Auslegen

void EishockeyRundenAnsicht::LegeAus() {
    const int r = m_Dok.GetAktuelleRunde();
    std::vector<int> erste, zweite;
    // erste and zweite hold list indices in order of kickoff: the games are placed in that order
    // but keep their index in the document. If the sort fails, the old layout and m_Groesse stay.
    if (!m_Dok.SortiereNachAnstoss(r, erste, zweite)) return;
    const float w = Breite();
    // Leaves room for the heading that WM_Paint draws at 120.
    float y = 160;
    for (int m : erste)
        if (DelPartie* p = m_Dok.GetPartieKaesten(r, false, m)) y = planbild::LegeSpielAus(*p, y, w);
    if (m_Dok.ZeigtZweite(r)) {
        // The gap holds the second heading, drawn 35 above the box of game 0 in that list.
        y += 80;
        for (int m : zweite)
            if (DelPartie* p = m_Dok.GetPartieKaesten(r, true, m)) y = planbild::LegeSpielAus(*p, y, w);
    }
    m_Groesse = SIZE{820, static_cast<long>(y) + 20};
    m_Dok.MerkeRundenBereich(m_Groesse);
}

void EishockeyRundenAnsicht::ZeigeRunde(int r) {
    // Both controls point at a game by its index in the round being left, so they close before the
    // round changes; text typed but not confirmed is dropped.
    VersteckeNamenWahl();
    VersteckeEdit();
    if (!m_Dok.SetzeAktRunde(r)) return;
    if (m_RundenWahl) m_RundenWahl.SetCurSel(r);
    SetScrollPos(0, SB_VERT, TRUE);
    Aktualisiere();
}

long long EishockeyRundenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    // The layout sets m_Groesse, which SetClientRange needs below.
    LegeAus();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    PlatziereKopf(m_RundenWahl);
    return ergebnis;
}

int EishockeyRundenAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                         RECT* rollen, RECT* clip) {
    // Scrolling closes the name field and discards what was typed, as VersteckeEdit does not call
    // UebernimmEdit.
    VersteckeEdit();
    return EishockeySeite::ScrollWindow(dx, dy, merkmale, update, updateRegion, rollen, clip);
}

// ---------------------------------------------------------------------------------------------- Namen

LRESULT CALLBACK EishockeyRundenAnsicht::EditProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                                      UINT_PTR /*kennung*/, DWORD_PTR daten) {
    auto* ansicht = reinterpret_cast<EishockeyRundenAnsicht*>(daten);
    // Return is caught as WM_CHAR and not passed on, since a single-line edit field beeps at it;
    // OnCommand takes the name over under EditEnter.
    if (nachricht == WM_CHAR && wParam == VK_RETURN) {
        ::SendMessageW(*ansicht, WM_COMMAND, MAKEWPARAM(EditId, EditEnter), reinterpret_cast<LPARAM>(hwnd));
        return 0;
    }
    if (nachricht == WM_KEYDOWN && wParam == VK_ESCAPE) {
        ansicht->VersteckeEdit();
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

void EishockeyRundenAnsicht::VersteckeEdit() {
    if (!m_Edit || !::IsWindow(m_Edit)) return;
    m_Edit.ShowWindow(SW_HIDE);
    m_Edit.SetWindowTextW(L"");
    m_Edit.SetModify(FALSE);
    m_EditSpiel = -1;
    m_EditSeite = 0;
}

// Ein geänderter Name gilt; ein Name, den ein anderer Teilnehmer trägt, wird gemeldet und nicht genommen.
void EishockeyRundenAnsicht::UebernimmEdit() {
    // KlickeName clears the modify flag after filling the field, so a field opened and left
    // unchanged renames nobody.
    if (m_EditSpiel < 0 || !m_Edit.GetModify()) return;
    bool doppelt = false;
    m_Dok.BenenneInErsterRunde(m_EditSpiel, m_EditSeite, m_Edit.GetLine(0), doppelt);
    m_Edit.SetModify(FALSE);
    if (doppelt) ::MessageBoxW(m_hWnd, L"Den Teilnehmer mit dem Namen gibt es schon", L"Name doppelt", MB_OK);
}

void EishockeyRundenAnsicht::KlickeName(int m, int seite, const DelPartie& p) {
    const Teilnehmer* t = seite == 1 ? p.Heim : p.Gast;
    // Content coordinates minus the scroll position give the window position. With a box 800 wide
    // and no scrolling the middle is 400: the home field runs from 140 to 390, the guest field
    // from 405 to 655.
    const int mitte = static_cast<int>(p.Rechteck.Width / 2);
    m_Edit.MoveWindow(mitte + (seite == 1 ? -260 : 5) - GetScrollPosx(),
                      static_cast<int>(p.Rechteck.Y) + 27 - GetScrollPosy(), 250, 25, TRUE);
    m_Edit.SetWindowTextW(t ? t->Name.getData() : L"");
    m_Edit.ShowWindow(SW_SHOW);
    m_Edit.SetFocus();
    m_Edit.SetSel(0, -1);
    m_Edit.SetModify(FALSE);
    m_EditSpiel = m;
    m_EditSeite = seite;
}

// Die Teilnehmer, die in der Runde noch kein Hinspiel haben; ein besetzter Platz bietet nur "Feld leeren".
void EishockeyRundenAnsicht::BieteTeilnehmerAn(bool zweite, int m, int seite, const DelPartie& p) {
    const int r = m_Dok.GetAktuelleRunde();
    if (p.Fertig) {
        ::MessageBoxW(m_hWnd,
                      L"Die Partie ist fertig und die Teilnehmer können nicht geändert werden. Erst den Status auf "
                      L"nicht fertig setzen",
                      L"keine Änderung", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if ((seite == 1 && p.Heim) || (seite == 2 && p.Gast)) {
        m_NamenWahl.AddString(L"Feld leeren");
    } else {
        // Wer schon auf der anderen Seite steht, fehlt auch dann, wenn er kein Hinspiel der Runde hat (Spiel um
        // Platz 3).
        const Teilnehmer* gegenueber = seite == 1 ? p.Gast : p.Heim;
        for (int i = 0; i < m_Dok.GetFeld(); ++i) {
            const Teilnehmer* t = m_Dok.GetTeilnehmer(i);
            if (t && t != gegenueber && t->Name.getCount() && !m_Dok.SpieltInRunde(r, t->Name))
                m_NamenWahl.AddString(t->Name);
        }
    }
    const int mitte = static_cast<int>(p.Rechteck.Width / 2);
    ZeigeNamenWahl(mitte + (seite == 1 ? -260 : 5) - GetScrollPosx(),
                   static_cast<int>(p.Rechteck.Y) + 27 - GetScrollPosy(), seite == 1 ? 36 : 25);
    if (::IsWindowVisible(m_NamenWahl)) m_NamenWahl.SetFocus();
    // The choice arrives later as a notification without the game, so the slot is remembered for
    // WaehleTeilnehmer.
    m_WahlZweite = zweite;
    m_WahlSpiel = m;
    m_WahlSeite = seite;
}

void EishockeyRundenAnsicht::WaehleTeilnehmer() {
    // Text and slot are copied before the list closes. Setting m_WahlSpiel to -1 makes a further
    // notification for the same choice run into the m < 0 test.
    const int wahl = m_NamenWahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_NamenWahl.GetText(wahl) : KvStringW(L"");
    const int m = m_WahlSpiel, seite = m_WahlSeite;
    const bool zweite = m_WahlZweite;
    VersteckeNamenWahl();
    m_WahlSpiel = -1;
    if (m < 0 || !text.getCount()) return;
    const int r = m_Dok.GetAktuelleRunde();
    // The entry is recognised by its text; index -1 empties the slot.
    if (text == KvStringW(L"Feld leeren"))
        m_Dok.WaehleTeilnehmer(r, zweite, m, seite, -1);
    else if (const Teilnehmer* t = m_Dok.FindeTeilnehmer(text))
        m_Dok.WaehleTeilnehmer(r, zweite, m, seite, m_Dok.TeilnehmerIndex(t));
}

// ---------------------------------------------------------------------------------------------- Maus

long long EishockeyRundenAnsicht::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    VersteckeNamenWahl();
    if (!m_pRahmen || !pt) return 0;
    // A click in the view, also one in the header, confirms an open name field before the click
    // itself is handled.
    if (m_EditSpiel >= 0) {
        UebernimmEdit();
        VersteckeEdit();
    }
    // Games can be scrolled beneath the header, so clicks there must not reach them.
    if (pt->y <= KopfHoehe) return 0;
    const int r = m_Dok.GetAktuelleRunde();
    bool zweite = false;
    const DelTreffer t = TesteRunde(m_Dok, r, static_cast<float>(pt->x + GetScrollPosx()),
                                    static_cast<float>(pt->y + GetScrollPosy()), zweite);
    DelPartie* p = m_Dok.GetPartieKaesten(r, zweite, t.Spiel);
    if (!p) return 0;
    // Namen, Teilnehmerwahl und Ergebnisse schreibt während des Live-Abgleichs nur der Dienst.
    if (t.Ziel == DelZiel::Feld && Gesperrt()) return 0;
    if (t.Ziel == DelZiel::Feld && (t.Seite == 1 || t.Seite == 2)) {
        // In round 0 the names of the first list are typed in; later rounds pick from the teams.
        // In the second list only the game for third place can be filled by hand; return legs get
        // no control here.
        const bool letzte = r == m_Dok.GetAnzahlRunden() - 1;
        if (r == 0 && !zweite)
            KlickeName(t.Spiel, t.Seite, *p);
        else if (!zweite || (letzte && m_Dok.GetPlatz3()))
            BieteTeilnehmerAn(zweite, t.Spiel, t.Seite, *p);
        return 0;
    }
    if (t.Ziel == DelZiel::Feld) {
        FrageErgebnis(zweite, t.Spiel);
        return 0;
    }
    TorKlick(*p, t,
             {[&](float x, float y) {
                  // Tests again against the boxes as they are at that moment. Both lists count
                  // from 0, so a hit on game 2 of the other list would pass for the same game; -1
                  // rules that out.
                  bool z = false;
                  DelTreffer noch = TesteRunde(m_Dok, r, x, y, z);
                  if (z != zweite) noch.Spiel = -1;
                  return noch;
              },
              [&](const Trefferliste& tor) { m_Dok.FuegeTorHinzu(r, zweite, t.Spiel, tor); },
              [&](int i) { return m_Dok.LoescheTor(r, zweite, t.Spiel, i); },
              [&](int i, const Trefferliste& neu) { m_Dok.AendereTor(r, zweite, t.Spiel, i, neu); },
              [&] { m_Dok.KlappeTore(r, zweite, t.Spiel); }});
    return 0;
}

// Ein unentschiedenes Gesamtergebnis oder einen Stand über 999 lehnt das Dokument ab: Meldung und der Dialog
// noch einmal mit dem Getippten, an seinem Ort.
void EishockeyRundenAnsicht::FrageErgebnis(bool zweite, int m) {
    const int r = m_Dok.GetAktuelleRunde();
    const DelPartie* p = m_Dok.GetPartie(r, zweite, m);
    if (!p || !p->Heim || !p->Gast || !p->Heim->Name.getCount() || !p->Gast->Name.getCount()) return;
    const auto leben = m_Dok.GetLebenszeichen();
    // While the dialog is open the document may go away; the first callback reports this through
    // leben, since the others use m_Dok.
    if (eishockeyseite::TrageUeberDialog(
            m_hWnd, *p, false, [&] { return !leben.expired(); },
            [&](const DelStand& stand) { return m_Dok.LehneStandAb(r, zweite, m, stand); },
            [&](const DelStand& stand) { return m_Dok.TrageStandEin(r, zweite, m, stand); }))
        ZeigeOffene();
}

long long EishockeyRundenAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    // The context menu is offered in the first round alone; other rounds return here.
    if (!m_pRahmen || !pt || m_Dok.GetAktuelleRunde() != 0) return 0;
    const KvPoint punkt(pt->x + GetScrollPosx(), pt->y + GetScrollPosy());
    bool zweite = false;
    const DelTreffer t =
        TesteRunde(m_Dok, 0, static_cast<float>(punkt.x), static_cast<float>(punkt.y), zweite);
    if (t.Ziel == DelZiel::Nichts) return 0;
    // Kept in content coordinates, because the command comes later through OnCommand and
    // KontextBefehl tests the point again.
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

void EishockeyRundenAnsicht::KontextBefehl(int id) {
    bool zweite = false;
    const DelTreffer t = TesteRunde(m_Dok, 0, static_cast<float>(m_Kontextpunkt.x),
                                    static_cast<float>(m_Kontextpunkt.y), zweite);
    m_Kontextpunkt = KvPoint(0, 0);
    const DelPartie* p = m_Dok.GetAktuelleRunde() == 0 ? m_Dok.GetPartie(0, zweite, t.Spiel) : nullptr;
    // A point beside both names leaves tln null and the command without effect.
    const Teilnehmer* tln = !p ? nullptr : t.Seite == 1 ? p->Heim : t.Seite == 2 ? p->Gast : nullptr;
    KvStringW liste;
    int icon = -1;
    // The same call serves both commands: the flag is true for assigning, false for removing. The
    // logo goes to the participant by index, not to this one game.
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_DEL_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(m_Dok.TeilnehmerIndex(tln), liste, icon);
}

long long EishockeyRundenAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    const int r = m_Dok.GetAktuelleRunde();
    bool zweite = false;
    const DelTreffer t = TesteRunde(m_Dok, r, static_cast<float>(x + GetScrollPosx()),
                                    static_cast<float>(y + GetScrollPosy()), zweite);
    // The lambda hands f the games of both lists, so the helper can also reach games the mouse is
    // not over.
    SchwebeUeberTorknopf(m_Dok.GetPartieKaesten(r, zweite, t.Spiel), MausArt(t.Ziel), [&](auto f) {
        const EishockeyRunde* runde = m_Dok.GetRunde(r);
        for (int liste = 0; runde && liste < 2; ++liste)
            for (long long m = 0; m < (liste ? runde->Zweite : runde->Hinspiele).GetAnzahlElemente(); ++m)
                if (DelPartie* q = m_Dok.GetPartieKaesten(r, liste == 1, static_cast<int>(m))) f(*q);
    }, m_Hover);
    return 0;
}

// ---------------------------------------------------------------------------------------------- Befehle

bool EishockeyRundenAnsicht::BefehlAlsAktive(int id) {
    // The view's own ID_EISRUNDEN_ZEITPLAN goes through OnCommand instead.
    if (id != ID_EISGRP_ZEITPLAN) return false;
    ZeigeZeitplan();
    return true;
}

long long EishockeyRundenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case KnopfWeiter:
        // At the ends the round stays: with four rounds, 3 + 1 is not below 4, so round 3 is shown
        // again, from the top.
        ZeigeRunde(m_Dok.GetAktuelleRunde() + 1 < m_Dok.GetAnzahlRunden() ? m_Dok.GetAktuelleRunde() + 1
                                                                         : m_Dok.GetAktuelleRunde());
        return 0;
    case KnopfZurueck:
        ZeigeRunde(m_Dok.GetAktuelleRunde() > 0 ? m_Dok.GetAktuelleRunde() - 1 : 0);
        return 0;
    case NamenWahlId:
        // This code comes when the choice is confirmed; moving through the open list with the
        // arrow keys assigns nothing.
        if (code == NotifyAuswahlBestaetigt) WaehleTeilnehmer();
        return 0;
    case RundenWahlId:
        if (code == NotifyAuswahlGeaendert && m_RundenWahl.GetCurSel() >= 0) {
            ZeigeRunde(static_cast<int>(m_RundenWahl.GetItemData(m_RundenWahl.GetCurSel())));
            // Takes the focus off the combo box, so that further keys go to the view.
            SetFocus();
        }
        return 0;
    case EditId:
        // EditEnter comes from EditProzedur; other notifications of the field are ignored, so
        // losing the focus does not take the name over.
        if (code == EditEnter) {
            UebernimmEdit();
            VersteckeEdit();
        }
        return 0;
    case ID_DEL_LOGO_ZUWEISEN:
    case ID_DEL_LOGO_ENTFERNEN:
        KontextBefehl(id);
        return 0;
    case ID_EISRUNDEN_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.ErstelleTrefferListe(liste);
        if (liste.GetAnzahlElemente() > 0) AnzeigeTrefferListe::Oeffne(liste);
        return 0;
    }
    case ID_EISRUNDEN_IMPORT_ERG:
    case ID_EISRUNDEN_IMPORT_RND:
        if (KvStringW pfad; WaehleImportDatei(pfad))
            id == ID_EISRUNDEN_IMPORT_ERG ? m_Dok.ImportiereErgebnisse(pfad.getData())
                                          : m_Dok.ImportiereRunde(pfad.getData());
        if (m_pRahmen) m_pRahmen->ZeigeOffenePartien();
        return 0;
    case ID_EISRUNDEN_ZEITPLAN:
        ZeigeZeitplan();
        return 0;
    case ID_EISRUNDEN_SUCHEN:
        OeffneSuche();
        return 0;
    case ID_EISRUNDEN_OPENLIGA:
    case ID_EISRUNDEN_CHECK:
        OpenligaBefehl(id);
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

void EishockeyRundenAnsicht::ZeigeZeitplan() {
    DialogEishRndZeitPlan dialog;
    dialog.SetDokument(&m_Dok);
    dialog.DoModal(m_hWnd);
    // The layout sorts by kickoff, and the dialog works on the document, so the page is refreshed
    // however it was closed.
    Aktualisiere();
}

// ---------------------------------------------------------------------------------------------- Suche

void EishockeyRundenAnsicht::OeffneSuche() {
    // The names are collected afresh at each opening, so the list follows renames made since.
    m_Suche.Leere();
    for (int i = 0; i < m_Dok.GetFeld(); ++i)
        if (const Teilnehmer* t = m_Dok.GetTeilnehmer(i); t && t->Name.getCount())
            m_Suche.Namen.AddElement(t->Name);
    m_Suche.ZeigeUeber(m_hWnd, true);
}

long long EishockeyRundenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // A message number of 0 is WM_NULL; without the first test a SuchNachricht() of 0 would make
    // it a search and its lParam a pointer.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (anfrage) Suche(*anfrage);
        return 0;
    }
    return EishockeySeite::WndProc(message, wParam, lParam);
}

// Ab der letzten Fundstelle: nach einem Hinspiel geht es in der zweiten Liste derselben Runde weiter.
void EishockeyRundenAnsicht::Suche(const SuchAnfrage& anfrage) {
    if (anfrage.VonAnfang) m_SuchRunde = m_SuchSpiel = 0;
    // m_SuchSpiel goes back to 0 with each new round; a hit returns before that step, so the next
    // request continues behind it.
    for (; m_SuchRunde < m_Dok.GetAnzahlRunden(); ++m_SuchRunde, m_SuchSpiel = 0) {
        bool hinspiel = true;
        int index = -1;
        const DelPartie* p = m_Dok.SuchePartieAb(m_SuchRunde, m_SuchSpiel, anfrage.Name1, hinspiel, index);
        if (!p) continue;
        const long long erste = m_Dok.GetRunde(m_SuchRunde)->Hinspiele.GetAnzahlElemente();
        const int r = m_SuchRunde;
        // The position counts through both lists: with 4 Hinspiele, a hit at index 3 there gives
        // 4, the start of the second list, and a hit at index 1 in the second list gives 6.
        m_SuchSpiel = static_cast<int>(hinspiel ? index + 1 : erste + index + 1);
        // ZeigeRunde scrolls to the top, so the jump to the hit must come after it.
        ZeigeRunde(r);
        ZeigeGefunden(p->Rechteck);
        return;
    }
    m_SuchRunde = m_SuchSpiel = 0;
    m_Suche.SetSucheVonAnfang();
    ::MessageBoxW(m_hWnd, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long EishockeyRundenAnsicht::WM_Paint(HWND hwnd) {
    // Created before the early return, because Windows keeps sending WM_PAINT until the area has
    // been validated.
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const int r = m_Dok.GetAktuelleRunde();
    const EishockeyRunde* runde = m_Dok.GetRunde(r);
    if (!runde || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    // Der Kopf trägt nur das Live-Bild; die Titel rollen mit den Listen.
    if (m_Dok.IstOpenligaSyncAktiv())
        leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 90, m_Blinkbereich);
    // From here on the header is excluded, so scrolled games do not paint over it; the live image
    // had to be drawn before.
    leinwand.SchliesseKopfAus(KopfHoehe);
    const bool letzte = r == m_Dok.GetAnzahlRunden() - 1;
    const planbild::Sichtband sicht(g);
    // g works in content coordinates: adding sx keeps a heading at the middle of the window when
    // scrolled sideways, while y lets it scroll with the games.
    auto titel = [&](const wchar_t* text, float x, float y) {
        planbild::Schreibe(g, KvStringW(text), app->GetSchrift(planbild::SchriftTitel),
                           Gdiplus::RectF(static_cast<float>(sx + client.right / 2) + x, y, 0, 0),
                           Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear,
                           app->GetPinsel(planbild::PinselText));
    };
    for (int liste = 0; liste < 2; ++liste) {
        if (liste == 1 && !m_Dok.ZeigtZweite(r)) break;
        const KvArray<DelPartie>& spiele = liste ? runde->Zweite : runde->Hinspiele;
        if (spiele.GetAnzahlElemente() == 0) continue;
        // The second heading takes its height from a box, because the length of the first list
        // decides where the second one starts.
        if (liste == 0)
            titel(L"Hinspiele", -65, 120);
        else
            titel(letzte && m_Dok.GetPlatz3() ? L"Spiel um Platz 3" : L"Rückspiele", -55,
                  spiele[0].Rechteck.Y - 35);
        for (long long m = 0; m < spiele.GetAnzahlElemente(); ++m) {
            DelPartie* p = m_Dok.GetPartieKaesten(r, liste == 1, static_cast<int>(m));
            // Eine offene Torliste reicht weiter hinab: ihr Spiel wird immer gezeichnet.
            if (p && !p->TrefferOffen && !sicht.Zeigt(p->Rechteck, p->TrefferKnopf)) continue;
            int heim = 0, gast = 0;
            // StandText also fills heim and gast; the index is the document's, whatever the order
            // on the page.
            const KvStringW stand = m_Dok.StandText(r, liste == 1, static_cast<int>(m), heim, gast);
            if (p) planbild::ZeichneSpiel(g, *p, sx, sy, stand, heim, gast);
        }
    }
    return 0;
}

// Gives null if the parent is missing, memory runs out or the window cannot be created; in the
// last case ansicht deletes the view on return. Otherwise the caller owns the view.
std::unique_ptr<EishockeyRundenAnsicht> ErzeugeEishockeyRundenSeite(EishockeyRundenDok& dok,
                                                                    AnsichtsRahmen& rahmen, HWND eltern,
                                                                    unsigned long sichtbar) {
    if (!eltern) return nullptr;
    std::unique_ptr<EishockeyRundenAnsicht> ansicht(new (std::nothrow) EishockeyRundenAnsicht(dok, rahmen));
    if (!ansicht) return nullptr;
    RECT r{};
    ::GetClientRect(eltern, &r);
    // For a child window the menu argument is its control id.
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | sichtbar,
                         0, 0, r.right, r.bottom, eltern,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(EishockeyRundenAnsicht::Id))))
        return nullptr;
    return ansicht;
}
