/*
 * Turns clicks and commands on the scrolling surface into changes of the document and repaints
 * afterwards. A click is converted to surface coordinates and tested against the boxes kept in the
 * document. The name field and the team list are child windows floating over those boxes; neither
 * remembers its target, which is worked out again from the window's position when the input is
 * taken. Pending input must therefore be stored before a control is moved. Results run through
 * ergebnisweg::Trage, which gets the question, the dialog and the document calls as callbacks.
 */
#include "app/modes/knockout/xWeiterAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/knockout/KOZeitplan.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/knockout/xWeiterPunkt.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/store/TeilnehmerLogo.h"

#include <commctrl.h>

namespace {

constexpr int NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK

// Left and top edges belong to the box, right and bottom do not, so boxes that share an edge never
// both match. With X = 10 and Width = 20, x = 10 is a hit and x = 30 is not.
bool Enthaelt(const Gdiplus::RectF& r, float x, float y) {
    return r.X <= x && x < r.X + r.Width && r.Y <= y && y < r.Y + r.Height;
}

KvStringW ProgrammOrdner() {
    wchar_t pfad[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameW(nullptr, pfad, MAX_PATH);
    // The call returns 0 on failure and the buffer size when the path was cut off; both give an
    // empty folder, which leaves the picture paths relative.
    if (n == 0 || n >= MAX_PATH) return KvStringW(L"");
    const KvStringW ordner(pfad);
    const size_t strich = ordner.FindLast(L'\\');
    // Keeps the trailing backslash, so a file name can be appended directly.
    return strich == KvStringW::npos ? KvStringW(L"") : ordner.left(strich + 1);
}

} // namespace

xWeiterAnsicht::xWeiterAnsicht(xWeiterDoc& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

xWeiterAnsicht::~xWeiterAnsicht() {
    RaeumeAuf();
}

// Runs from OnDestroy and again from the destructor, so the steps check whether there is still
// something to release. The Enter hook is taken off while the edit window still exists.
void xWeiterAnsicht::RaeumeAuf() {
    m_pPinnwand.reset();
    m_pRahmen.reset();
    if (m_NamenFeld && ::IsWindow(m_NamenFeld)) NamensFeld::LoeseEnter(m_NamenFeld, NamenFeldId);
    for (CFenster* kind : {static_cast<CFenster*>(&m_NamenFeld), static_cast<CFenster*>(&m_TeamWahl)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    m_KontextTeam = -1;
}

// ---------------------------------------------------------------------------------------------
// Anlegen

long long xWeiterAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    const KvStringW ordner = ProgrammOrdner();
    // Fehlt eine Datei, zeichnet das Bild eben nichts.
    m_pPinnwand.reset(new Gdiplus::Image(static_cast<const wchar_t*>(ordner + L"Bilder\\Pinnwand2.png")));
    m_pRahmen.reset(new Gdiplus::Image(static_cast<const wchar_t*>(ordner + L"Bilder\\Rahmen8.png")));

    // Created without WS_VISIBLE and with no size worth showing yet; a click on a team places and
    // shows it. The team list below works the same way.
    if (m_NamenFeld.Create(WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 150, 25, m_hWnd,
                           NamenFeldId)) {
        NamensFeld::MeldeEnter(m_NamenFeld, NamenFeldId);
        m_NamenFeld.SetLimitText(NamensFeld::MaxZeichen);
    }
    m_TeamWahl.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_AUTOHSCROLL, 0, 0, 0,
                      150, 200, m_hWnd, TeamWahlId);
    if (m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_XWT_KONTEXT), ::GetModuleHandleW(nullptr)))
        m_Kontextmenue.EnableMenuItem(ID_XWT_VERTAUSCHEN, MF_BYCOMMAND | MF_GRAYED);
    SetScrollFaktor(SB_HORZ, 10, 20, 30);
    SetScrollFaktor(SB_VERT, 5, 10, 15);
    return 1;
}

void xWeiterAnsicht::OnDestroy() {
    RaeumeAuf();
    KvAnsicht::OnDestroy();
}

// A nonzero result tells Windows the background is done, so nothing is filled in before WM_Paint
// draws.
long long xWeiterAnsicht::OnEraseBkGnd(HDC) {
    return 1;
}

int xWeiterAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                 RECT* rollen, RECT* clip) {
    // Eingabefeld und Auswahlliste wandern mit der Fläche; gezeichnet wird alles neu.
    InvalidateRect(nullptr, FALSE);
    // SW_SCROLLCHILDREN moves both controls along with the surface. TeamUnterNamenFeld and
    // WaehleTeam need this, since they add the scroll position to the control's position to find
    // the box below.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale | SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

// With a scroll position of 100, a click at client y = 40 lies at surface y = 140.
KvPoint xWeiterAnsicht::Flaeche(const POINT& client) {
    return KvPoint(client.x + GetScrollPosx(), client.y + GetScrollPosy());
}

void xWeiterAnsicht::NeuZeichnen() {
    InvalidateRect(nullptr, FALSE);
    UpdateWindow();
}

void xWeiterAnsicht::VersteckeTeamWahl() {
    if (m_TeamWahl && ::IsWindow(m_TeamWahl)) m_TeamWahl.ShowWindow(SW_HIDE);
}

// ---------------------------------------------------------------------------------------------
// Namen der Teams

int xWeiterAnsicht::TeamUnterNamenFeld() {
    if (!m_NamenFeld) return -1;
    RECT r{};
    ::GetWindowRect(m_NamenFeld, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    // ZeigeNamenFeld puts the field 10 pixels inside the box, so this point falls about 12 pixels
    // inside. Box X = 100 at scroll 30 puts the field at 80; 80 + 2 + 30 = 112.
    const KvPoint ecke = Flaeche(POINT{r.left + 2, r.top + 2});
    const Gdiplus::RectF* boxen = m_Dok.GetTeamBoxen();
    for (int i = 0; boxen && i < m_Dok.GetAnzahlTeilnehmer(); ++i)
        if (Enthaelt(boxen[i], static_cast<float>(ecke.x), static_cast<float>(ecke.y))) return i;
    return -1;
}

// The two failures differ: without a team below, the typed text stays in the field, while a name
// the document refuses is cleared away.
bool xWeiterAnsicht::UebernimmName() {
    const int team = TeamUnterNamenFeld();
    if (team < 0) return false;
    const KvStringW text = m_NamenFeld.GetWindowTextW();
    if (m_Dok.BenenneTeilnehmer(team, text)) return true;
    LeereNamenFeld();
    return false;
}

void xWeiterAnsicht::LeereNamenFeld() {
    m_NamenFeld.SetSel(0, -1);
    m_NamenFeld.ReplaceSel(L"", FALSE);
    // Sonst nähme der nächste Klick daneben das leere Feld als Eingabe und löschte den Namen des Teams.
    m_NamenFeld.SetModify(0);
}

// Needs a valid team index and existing boxes, as neither is checked here. MoveWindow expects
// client coordinates, hence the scroll position is subtracted; taking 20 off the size leaves a 10
// pixel margin on each side.
void xWeiterAnsicht::ZeigeNamenFeld(int team) {
    const Gdiplus::RectF& b = m_Dok.GetTeamBoxen()[team];
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    m_NamenFeld.MoveWindow(static_cast<int>(b.X - sx + 10), static_cast<int>(b.Y - sy + 10),
                           static_cast<int>(b.Width - 20), static_cast<int>(b.Height - 20), TRUE);
    KvStringW name;
    m_Dok.GetTeilnehmerName(team, name);
    m_NamenFeld.SetWindowTextW(name.getCount() ? name.getData() : L"");
    m_NamenFeld.ShowWindow(SW_SHOW);
    m_NamenFeld.SetFocus();
    m_NamenFeld.SetSel(0, -1);
}

void xWeiterAnsicht::KlickeTeam(int team) {
    // The text belongs to the team the field still lies over, so it has to be stored before
    // ZeigeNamenFeld moves the field on.
    if (m_NamenFeld.GetWindowTextLaenge() > 0) {
        UebernimmName();
        NeuZeichnen();
    }
    ZeigeNamenFeld(team);
}

void xWeiterAnsicht::KlickeNichtsImTeamfeld() {
    if (m_NamenFeld.GetModify()) {
        UebernimmName();
        // The hidden field keeps its text and place; with the flag still set, every further click
        // beside the teams would enter the same name again.
        m_NamenFeld.SetModify(0);
        NeuZeichnen();
    }
    m_NamenFeld.ShowWindow(SW_HIDE);
    ::SetFocus(m_hWnd);
}

void xWeiterAnsicht::EnterImNamenFeld() {
    if (m_NamenFeld.GetModify() && UebernimmName()) {
        NeuZeichnen();
        // Without a team the lookup gives -1, so the sum is 0 and the field closes. With 16 teams,
        // Enter on index 14 leads to 15, and on 15 the sum is 16, which also closes it.
        const int naechstes = TeamUnterNamenFeld() + 1;
        if (naechstes <= 0 || naechstes >= m_Dok.GetAnzahlTeilnehmer()) {
            m_NamenFeld.ShowWindow(SW_HIDE);
            ::SetFocus(m_hWnd);
            m_NamenFeld.SetModify(0);
            return;
        }
        const Gdiplus::RectF& b = m_Dok.GetTeamBoxen()[naechstes];
        const int x = static_cast<int>(b.X) - GetScrollPosx() + 5;
        const int y = static_cast<int>(b.Y) - GetScrollPosy() + 5;
        // A simulated click 5 pixels inside the next box takes the same path as the mouse.
        // SendMessage returns only when it has been handled, so LeereNamenFeld below empties the
        // field already lying over the next team, ready for typing.
        SendMessageW(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    LeereNamenFeld();
}

// ---------------------------------------------------------------------------------------------
// Maus

long long xWeiterAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    if (!pt) return KvAnsicht::OnLButtonDown(tasten, pt);
    const KvPoint punkt = Flaeche(*pt);
    // Hidden on every click; KlickePartie shows it again if a slot was hit.
    VersteckeTeamWahl();

    const Gdiplus::RectF* boxen = m_Dok.GetTeamBoxen();
    int team = -1;
    for (int i = 0; boxen && i < m_Dok.GetAnzahlTeilnehmer() && team < 0; ++i)
        if (Enthaelt(boxen[i], static_cast<float>(punkt.x), static_cast<float>(punkt.y))) team = i;
    if (team >= 0)
        KlickeTeam(team);
    else
        KlickeNichtsImTeamfeld();

    // The match test runs after the team handling, so a name still being typed is stored before a
    // list or result dialog opens.
    XWeiterPartie* p = nullptr;
    int teil = 0;
    const int gruppe = xweiterpunkt::PartieAnPunkt(m_Dok, &p, teil, POINT{punkt.x, punkt.y});
    if (p && gruppe >= 0) KlickePartie(*p, teil, gruppe);
    return KvAnsicht::OnLButtonDown(tasten, pt);
}

// teil 1 and 2 are the slots of team A and B, 3 is the result box. The slots of a finished match
// cannot be changed here.
void xWeiterAnsicht::KlickePartie(XWeiterPartie& p, int teil, int gruppe) {
    if (teil == 1 || teil == 2) {
        if (p.Fertig) return;
        const Gdiplus::RectF& box = teil == 1 ? p.BoxA : p.BoxB;
        m_TeamWahl.MoveWindow(static_cast<int>(box.X) - GetScrollPosx() + 10,
                              static_cast<int>(box.Y) - GetScrollPosy() + 10, 150, 200, TRUE);
        m_TeamWahl.ResetContent();
        const XWeiterGruppe* g = m_Dok.GetGruppe(gruppe);
        // Leaves the list hidden, since OnLButtonDown has already put it away.
        if (!g || g->Mitglieder.GetAnzahlElemente() == 0) return;
        KvArray<int> frei;
        m_Dok.FreieMitglieder(gruppe, frei);
        for (long long k = 0; k < frei.GetAnzahlElemente(); ++k) {
            KvStringW name;
            if (m_Dok.GetTeilnehmerName(frei[k], name) && name.getCount()) m_TeamWahl.AddString(name);
        }
        // CBS_SORT decides where this entry ends up, so WaehleTeam recognises it by its text and
        // not by its position.
        m_TeamWahl.AddString(xWeiterDoc::FeldLoeschen);
        m_TeamWahl.ShowWindow(SW_SHOW);
        return;
    }
    if (teil != 3 || p.TeamA < 0 || p.TeamB < 0) return;
    // Ein fertiges Spiel bleibt, wie es ist, bis ein neues Ergebnis oder "Abbruch" (das Spiel wieder offen)
    // kommt; erst dann fällt weg, was ihm folgte. Escape und der Schließknopf lassen alles stehen.
    const int m = static_cast<int>(&p - m_Dok.GetPartie(0));
    // Shared by the callbacks: FrageErgebnis fills both values and TrageErgebnisEin reads them.
    int tore1 = 0, tore2 = 0;
    ergebnisweg::Trage(
        p.Fertig,
        [&] {
            return ::MessageBoxW(m_hWnd,
                                 L"Die Partie ist schon fertig, wollen Sie diese Ändern? \n Falls dies tun, werden "
                                 L"alle Partien danach auch geändert",
                                 L"Partie fertig", MB_YESNO) == IDYES;
        },
        [&] { return FrageErgebnis(p, tore1, tore2); },
        [&] { return m_Dok.TrageErgebnisEin(m, tore1, tore2); }, [&] { return m_Dok.OeffnePartie(m); });
    NeuZeichnen();
}

// Gives Nichts if a name is missing or the dialog is left without an answer, Offen if it is closed
// with the match not marked finished, and Ergebnis once the document accepts the score.
ergebnisweg::Ende xWeiterAnsicht::FrageErgebnis(XWeiterPartie& p, int& tore1, int& tore2) {
    KvStringW heim, gast;
    if (!m_Dok.GetTeilnehmerName(p.TeamA, heim) || !m_Dok.GetTeilnehmerName(p.TeamB, gast) ||
        !heim.getCount() || !gast.getCount())
        return ergebnisweg::Ende::Nichts;
    // The pointer difference is the match index only because p lies in the same contiguous array
    // as match 0.
    const int m = static_cast<int>(&p - m_Dok.GetPartie(0));
    // Negative goals mean there is no score yet; the dialog then starts at 0.
    tore1 = p.ToreA < 0 ? 0 : p.ToreA;
    tore2 = p.ToreB < 0 ? 0 : p.ToreB;
    for (;;) {
        DialogErgebnis dialog(IDD_ERGEBNIS);
        dialog.OhneAktiv = true;
        dialog.Bezeichnung = m_Dok.GetEinheit();
        dialog.Name1 = heim;
        dialog.Name2 = gast;
        dialog.Tore1 = tore1;
        dialog.Tore2 = tore2;
        const INT_PTR ende = dialog.DoModal(m_hWnd);
        if (!DialogErgebnis::Beendet(ende)) return ergebnisweg::Ende::Nichts;
        if (!dialog.Fertig) return ergebnisweg::Ende::Offen;
        tore1 = dialog.Tore1;
        tore2 = dialog.Tore2;
        // Ein Unentschieden meldet das Dokument selbst; dann kommt der Dialog mit dem Getippten wieder.
        if (m_Dok.PruefeErgebnis(m, tore1, tore2)) return ergebnisweg::Ende::Ergebnis;
    }
}

long long xWeiterAnsicht::OnRButtonDown(unsigned long long tasten, POINT* pt) {
    // Cleared first, so a click that misses every box does not keep the team of an earlier menu.
    m_KontextTeam = -1;
    if (pt) {
        const KvPoint punkt = Flaeche(*pt);
        const Gdiplus::RectF* boxen = m_Dok.GetTeamBoxen();
        for (int i = 0; boxen && i < m_Dok.GetAnzahlTeilnehmer() && m_KontextTeam < 0; ++i)
            if (Enthaelt(boxen[i], static_cast<float>(punkt.x), static_cast<float>(punkt.y))) m_KontextTeam = i;
        KvStringW name;
        if (m_KontextTeam >= 0 && m_Dok.GetTeilnehmerName(m_KontextTeam, name) && name.getCount()) {
            POINT schirm = *pt;
            ::ClientToScreen(m_hWnd, &schirm);
            // The choice comes back as a command to this window and is handled in KontextBefehl,
            // so m_KontextTeam must stay set after the menu closes.
            if (HMENU popup = m_Kontextmenue.GetSubMenu(0))
                ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, schirm.x, schirm.y, 0, m_hWnd, nullptr);
        }
    }
    return KvAnsicht::OnRButtonDown(tasten, pt);
}

// ---------------------------------------------------------------------------------------------
// Befehle

long long xWeiterAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    // Notifications of the two controls are matched by id and code, menu commands by id alone. The
    // base class gets the command in either case.
    if (id == static_cast<int>(NamenFeldId) && code == NameBestaetigt) {
        EnterImNamenFeld();
    } else if (id == static_cast<int>(TeamWahlId) && code == NotifyAuswahlBestaetigt) {
        WaehleTeam();
    } else if (id == ID_XWT_LOGO_ZUWEISEN || id == ID_XWT_LOGO_ENTFERNEN) {
        KontextBefehl(id);
    } else if (id == ID_XWT_ZEITPLAN) {
        OnZeitplanPartien();
    }
    return KvAnsicht::OnCommand(id, code, steuerelement);
}

// Die Wahl landet in dem Feld, über dessen Namenskästchen die Auswahlliste liegt.
void xWeiterAnsicht::WaehleTeam() {
    RECT r{};
    ::GetWindowRect(m_TeamWahl, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    const KvPoint ecke = Flaeche(POINT{r.left + 2, r.top + 2});
    XWeiterPartie* p = nullptr;
    int teil = 0;
    // KlickePartie placed the list 10 pixels inside the slot's box, so the tested point lies
    // within that slot.
    if (xweiterpunkt::PartieAnPunkt(m_Dok, &p, teil, POINT{ecke.x, ecke.y}) < 0 || !p) return;
    const int wahl = m_TeamWahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_TeamWahl.GetText(wahl) : KvStringW(L"");
    VersteckeTeamWahl();
    const int m = static_cast<int>(p - m_Dok.GetPartie(0));
    if (teil == 1 || teil == 2) {
        // Sorting separates an entry's position from its place among the free members, so the
        // choice is passed on as text. No selection gives an empty text and changes nothing.
        if (text == xWeiterDoc::FeldLoeschen)
            m_Dok.LoescheFeld(m, teil);
        else if (text.getCount())
            m_Dok.SetzeFeld(m, teil, text);
    }
    NeuZeichnen();
}

void xWeiterAnsicht::KontextBefehl(int id) {
    const XWeiterTeilnehmer* t = m_Dok.GetTeilnehmer(m_KontextTeam);
    KvStringW liste;
    int icon = -1;
    // Assigning and removing share this call and differ only in the flag; if it returns false, the
    // document keeps its logo.
    if (t && WaehleTeilnehmerLogo(t->Name, id == ID_XWT_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(m_KontextTeam, liste, icon);
    m_KontextTeam = -1;
    NeuZeichnen();
}

void xWeiterAnsicht::OnZeitplanPartien() {
    DialogXWTZeitplan dialog;
    dialog.SetDokument(&m_Dok);
    dialog.DoModal(m_hWnd);
    // The dialog works on kickoff times inside the document's matches, so the view is redrawn
    // however it was closed.
    NeuZeichnen();
}
