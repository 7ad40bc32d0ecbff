/*
 * Shows the playoff page and takes its input: teams for the first legs, results for both legs, and
 * names for the places of the next round. The document holds matches, boxes and rules; the view
 * finds what was clicked by position, asks the user and hands the answer to the document. Boxes
 * are kept in drawing coordinates, so child windows are shifted by the scroll position when
 * placed. One edit field serves all next-round places, and m_EditKasten remembers which one it
 * covers.
 */
#include "app/modes/leaguephase/CL8PlayoffPhasenAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

#include <commctrl.h>

#include <algorithm>

using Antwort = CL8SPTurnierDok::PlayoffAntwort;
using Ausgang = CL8SPTurnierDok::Ausgang;

CL8PlayoffPhasenAnsicht::CL8PlayoffPhasenAnsicht(CL8SPTurnierDok& dok, AnsichtsRahmen& rahmen,
                                                 CL8SPSpieltagWirt* wirt)
    : CL8SPPhasenAnsicht(dok, rahmen, wirt) {
    // The page is fixed here; the lookups by point below pass m_Tag along to search it.
    SetSpieltag(CL8SPTurnierDok::PlayoffSeite);
}

CL8PlayoffPhasenAnsicht::~CL8PlayoffPhasenAnsicht() {
    // Normally OnDestroy has done this already; the tests in GibEditFrei make a second call
    // harmless.
    GibEditFrei();
}

long long CL8PlayoffPhasenAnsicht::OnCreate(CREATESTRUCTW* cs) {
    m_EditSchrift.CreateFontW(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, L"Arial");
    // Created without WS_VISIBLE: the field stays hidden until a click on a next-round place
    // positions and shows it.
    if (m_FolgeEdit.Create(WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 210, 24, m_hWnd,
                           FolgeEditId)) {
        m_FolgeEdit.SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_EditSchrift)),
                                 FALSE);
        // The limit holds for typing and pasting only; text set by SetWindowTextW is not cut.
        m_FolgeEdit.LimitText(MaxNamensLaenge);
        // The result is kept so that GibEditFrei removes the subclass only if it was really
        // installed.
        m_EditUnterklasse = ::SetWindowSubclass(m_FolgeEdit, &CL8PlayoffPhasenAnsicht::FolgeEditProzedur,
                                                FolgeEditId, 0) != FALSE;
    }
    const long long ergebnis = CL8SPPhasenAnsicht::OnCreate(cs);
    // Logos weist nur ein Spieltag zu.
    if (HMENU menue = m_Kontextmenue.GetSubMenu(0)) {
        ::EnableMenuItem(menue, ID_CL8_LOGO_ZUWEISEN, MF_BYCOMMAND | MF_GRAYED);
        ::EnableMenuItem(menue, ID_CL8_LOGO_ENTFERNEN, MF_BYCOMMAND | MF_GRAYED);
    }
    return ergebnis;
}

void CL8PlayoffPhasenAnsicht::OnDestroy() {
    // Runs before the base class handles the destruction, while the edit field can still be
    // released in order.
    GibEditFrei();
    CL8SPPhasenAnsicht::OnDestroy();
}

void CL8PlayoffPhasenAnsicht::GibEditFrei() {
    // Removal needs the same procedure and id as the installation, and the window must still
    // exist, so this comes before DestroyWindow.
    if (m_EditUnterklasse && m_FolgeEdit && ::IsWindow(m_FolgeEdit))
        ::RemoveWindowSubclass(m_FolgeEdit, &CL8PlayoffPhasenAnsicht::FolgeEditProzedur, FolgeEditId);
    m_EditUnterklasse = false;
    if (m_FolgeEdit && ::IsWindow(m_FolgeEdit)) m_FolgeEdit.DestroyWindow();
    // The font goes last because the edit control does not own it and uses it until its window is
    // gone.
    m_EditSchrift.DeleteObject();
}

// Enter übernimmt den Namen, Escape verwirft ihn; beides versteckt das Feld.
LRESULT CALLBACK CL8PlayoffPhasenAnsicht::FolgeEditProzedur(HWND hwnd, UINT nachricht, WPARAM wParam,
                                                            LPARAM lParam, UINT_PTR /*kennung*/,
                                                            DWORD_PTR /*daten*/) {
    // The procedure is static and has no view at hand, so Enter travels to the parent as
    // WM_COMMAND with its own code, FolgeEditEnter. SendMessageW returns only after OnCommand has
    // taken the name. Returning 0 keeps the character from the edit control, which would beep at
    // it in a single-line field.
    if (nachricht == WM_CHAR && wParam == VK_RETURN) {
        ::SendMessageW(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(FolgeEditId, FolgeEditEnter),
                       reinterpret_cast<LPARAM>(hwnd));
        return 0;
    }
    // Escape only hides the field. The discarded text may stay in it, since the next click on a
    // place sets the text anew before showing it.
    if (nachricht == WM_CHAR && wParam == VK_ESCAPE) {
        ::ShowWindow(hwnd, SW_HIDE);
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

void CL8PlayoffPhasenAnsicht::VersteckeFolgeEdit() {
    if (!m_FolgeEdit || !::IsWindow(m_FolgeEdit)) return;
    m_FolgeEdit.ShowWindow(SW_HIDE);
    m_FolgeEdit.SetWindowTextW(L"");
}

void CL8PlayoffPhasenAnsicht::UebernimmFolgeEdit() {
    // A point inside the remembered box finds the place again. A box at (30, 600) gives
    // m_EditKasten (32, 602) and the point (52, 612). No scroll position is involved, so scrolling
    // since the click does not change the place found.
    const POINT punkt{static_cast<int>(m_EditKasten.X) + 20, static_cast<int>(m_EditKasten.Y) + 10};
    CL8Folgeplatz* platz = m_Dok.FindeFolgeplatz(punkt);
    // Read before hiding, because VersteckeFolgeEdit also clears the text.
    const KvStringW name = m_FolgeEdit.GetLine(0);
    VersteckeFolgeEdit();
    if (!platz) return;
    // The lookup returns a pointer but SetzeFolgeplatz wants an index, so the place is searched
    // for by address.
    for (int i = 0; i < CL8SPTurnierDok::AnzahlFolgeplaetze; ++i)
        if (m_Dok.GetFolgeplatz(i) == platz) m_Dok.SetzeFolgeplatz(i, name);
}

bool CL8PlayoffPhasenAnsicht::BefehlAlsAktive(int id) {
    // A matchday import needs a matchday as its target, which this page is not. The user gets a
    // hint, and either button of the message has the same effect.
    if (id != ID_CL8_IMPORT_TAG) return false;
    ::MessageBoxW(m_hWnd, L"Bitte den gewünschten Spieltag im Tab anwählen", L"Falsche Tab gewählt", MB_OKCANCEL);
    return true;
}

long long CL8PlayoffPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (id == static_cast<int>(FolgeEditId)) {
        // Only Enter takes the name over. The control's other notifications, such as losing the
        // focus, end here without effect and do not reach the base class.
        if (code == FolgeEditEnter) UebernimmFolgeEdit();
        return 0;
    }
    // Using the name choice closes an open edit field, so that two inputs do not compete; the
    // message still goes on to the base class.
    if (id == static_cast<int>(NamenWahlId) && code > 1 && ::IsWindowVisible(m_FolgeEdit))
        VersteckeFolgeEdit();
    return CL8SPPhasenAnsicht::OnCommand(id, code, steuerelement);
}

// Ein Klick in einen Folgeplatz legt das Eingabefeld darüber; jeder andere versteckt es. Im Band oben trifft
// er nichts, auch keinen Folgeplatz, der gerade darunter durchrollt.
long long CL8PlayoffPhasenAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    if (!pt) return 0;
    const KvPoint punkt = Zeichenpunkt(*pt);
    // The band is tested with the window point, the place with the drawing point; mixing them up
    // would miss as soon as the page is scrolled.
    CL8Folgeplatz* platz = pt->y > Kopf() ? m_Dok.FindeFolgeplatz(POINT{punkt.x, punkt.y}) : nullptr;
    if (!platz) {
        VersteckeFolgeEdit();
        return CL8SPPhasenAnsicht::OnLButtonDown(tasten, pt);
    }
    VersteckeNamenWahl();
    // Two pixels stay free on each side so the drawn border remains visible: a box of 210 by 24
    // leaves a field of 206 by 20.
    m_EditKasten = Gdiplus::RectF(platz->Kasten.X + 2, platz->Kasten.Y + 2, platz->Kasten.Width - 4,
                                  platz->Kasten.Height - 4);
    // Only the window is shifted by the scroll position; m_EditKasten keeps drawing coordinates
    // for UebernimmFolgeEdit. A field at Y 602 with the page scrolled by 400 sits at 202 in the
    // window.
    m_FolgeEdit.MoveWindow(static_cast<int>(m_EditKasten.X) - GetScrollPosx(),
                           static_cast<int>(m_EditKasten.Y) - GetScrollPosy(),
                           static_cast<int>(m_EditKasten.Width), static_cast<int>(m_EditKasten.Height), TRUE);
    m_FolgeEdit.SetWindowTextW(platz->Name.getData() ? platz->Name.getData() : L"");
    m_FolgeEdit.ShowWindow(SW_SHOW);
    m_FolgeEdit.SetFocus();
    // Selects the whole name, so that typing replaces it at once.
    m_FolgeEdit.SetSel(0, -1);
    return 0;
}

// ---------------------------------------------------------------------------------------------- Auslage

void CL8PlayoffPhasenAnsicht::Positioniere() {
    // The layout depends on the width of the window, so it has to be computed again when that
    // changes.
    m_Dok.PositionierePlayoff(GetClientRect().right);
}

void CL8PlayoffPhasenAnsicht::AktualisiereBereich() {
    SetClientRange(m_Dok.GetPlayoffBreite(), m_Dok.GetPlayoffHoehe());
}

float CL8PlayoffPhasenAnsicht::FussOben() const {
    return static_cast<float>(m_Dok.GetListenPunkt().y - 25);
}

int CL8PlayoffPhasenAnsicht::FussLinks() const {
    return m_Dok.GetListenPunkt().x;
}

// Der Fuß des Playoffs hat seinen eigenen Grund und schreibt alles in Verdana 12.
CL8PlayoffPhasenAnsicht::Fussbild CL8PlayoffPhasenAnsicht::Fuss() const {
    const Gdiplus::Font* schrift = Namenschrift();
    const POINT liste = m_Dok.GetListenPunkt();
    const float x = static_cast<float>(liste.x), y = static_cast<float>(liste.y);
    // All heights hang on the list point: with y at 900 the two text heights are 876 and 930, and
    // the ground reaches from 870 to 1162.
    return {schrift, schrift, x, y - 24, y + 30,
            Gdiplus::RectF(30, y - 30, static_cast<float>(m_Dok.GetPlayoffBreite() - 50), 292)};
}

// ---------------------------------------------------------------------------------------------- Eingaben

bool CL8PlayoffPhasenAnsicht::SpielGesperrt() {
    // The general lock is asked first and ends the check without the message below, which is meant
    // only for unfinished league matches: the candidates come from the table places.
    if (Gesperrt()) return true;
    if (m_Dok.GetOffenePartien() <= 0) return false;
    ::MessageBoxW(m_hWnd, CL8SPTurnierDok::TextLigaOffen, L"Playoff", MB_OK);
    return true;
}

// Nur im Hinspiel; angeboten werden die Plätze 9 bis 24, die noch in keinem Duell stehen.
void CL8PlayoffPhasenAnsicht::KlickeNamensfeld(Partie& spiel, int seite) {
    Partie* p = &spiel;
    int duell = 0;
    bool hinspiel = false;
    if (!m_Dok.FindeDuell(p, duell, hinspiel) || !hinspiel) return;
    for (const KvStringW& name : m_Dok.PlayoffKandidaten())
        m_NamenWahl.AddString(name);
    // Clearing is offered only where a team stands on the clicked side.
    if ((seite == 1 && p->Heim) || (seite == 2 && p->Gast)) m_NamenWahl.AddString(FeldLoeschen);
    if (ZeigeNamenWahl(m_NamenWahl, p->Rechteck, seite, 31)) m_NamenWahl.SetFocus();
}

void CL8PlayoffPhasenAnsicht::WaehleTeilnehmer() {
    // The choice window does not carry its match along, so the match is found again from the
    // window's position, taken from screen to client and then to drawing coordinates. The window
    // must therefore stay where it was opened until this is done.
    RECT r{};
    ::GetWindowRect(m_NamenWahl, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    int seite = -1, duell = 0;
    bool ergebnis = false, hinspiel = false;
    Partie* p =
        FindePartieAnPunkt(m_Dok, m_Tag, Zeichenpunkt(POINT{r.left + 50, r.top + 10}), seite, ergebnis);
    const int wahl = m_NamenWahl.GetCurSel();
    // Without a selection the text is empty, and the duel stays as it is.
    const KvStringW text = wahl >= 0 ? m_NamenWahl.GetText(wahl) : KvStringW(L"");
    if (m_Dok.FindeDuell(p, duell, hinspiel) && hinspiel && (seite == 1 || seite == 2)) {
        // The entry for clearing is compared first, so it is not looked up as a team name.
        if (text == KvStringW(FeldLoeschen))
            m_Dok.SetzePlayoffTeam(duell, seite, nullptr);
        else if (Teilnehmer* t = text.getCount() ? m_Dok.FindeTeilnehmer(text) : nullptr)
            m_Dok.SetzePlayoffTeam(duell, seite, t);
    }
    // Hidden last, since position and selection were needed above.
    VersteckeNamenWahl();
}

namespace {

// Ein Ausgang eines Playoffspiels, wie ihn der Dialog zeigt und zurückgibt; sieger ist eine Seite dieses
// Spiels.
struct PlayoffEingabe {
    int Tore1 = 0;
    int Tore2 = 0;
    Ausgang Art = Ausgang::Ergebnis;
    // 1 is the home side, 2 the guest, 0 no winner.
    int Sieger = 0;
};

// Was der Dialog brachte. Das Los schreibt er als 1:0 oder 0:1 für den Sieger, die Entscheidung geht an die
// Seite mit mehr Toren: beides sagt der Stand, auch bei zwei Teams gleichen Namens.
PlayoffEingabe AusDialog(const DialogErghrr& dialog, INT_PTR ende) {
    PlayoffEingabe e{dialog.Tore1, dialog.Tore2, Ausgang::Ergebnis, 0};
    // Cancel counts as "open" here, not as leaving the dialog: FrageErgebnis has already sorted
    // out the ends that change nothing. Open and running are tested before lot and decision, so a
    // winner is set only for a finished match.
    if (ende == IDCANCEL || (!dialog.Fertig && !dialog.Aktiv))
        e.Art = Ausgang::Offen;
    else if (dialog.Aktiv)
        e.Art = Ausgang::Laeuft;
    else if (dialog.Los || dialog.Entscheidung) {
        e.Art = dialog.Los ? Ausgang::Los : Ausgang::Entscheidung;
        e.Sieger = dialog.Tore1 > dialog.Tore2 ? 1 : 2;
    }
    return e;
}

} // namespace

// Der Dialog zeigt das Spiel, wie es steht: Stand, Art und beim Los den Sieger; "Fertig" ohne neue Eingabe
// ändert nichts. Weist das Dokument den Ausgang ab (die Summe stünde gleich, eine Eingaberegel), kommt er mit
// dem Getippten wieder. Erst ein neuer Ausgang oder "Offen" nimmt dem Duell Entscheidung, Sieger und die
// Folgeplätze von Hand; jeder andere Weg hinaus lässt alles, wie es war.
void CL8PlayoffPhasenAnsicht::FrageErgebnis(Partie& spiel) {
    using ergebnisweg::Ende;
    Partie* p = &spiel;
    int duell = 0;
    bool hinspiel = false;
    // Both teams are required, because their names and logos are read without further tests.
    if (!m_Dok.FindeDuell(p, duell, hinspiel) || !p->Heim || !p->Gast) return;
    const Partie& andere = *m_Dok.GetPlayoff(duell, !hinspiel);
    // Der Sieger steht im Hinspiel als dessen Seite; der Dialog nennt die Seite dieses Spiels.
    const int hinSieger = m_Dok.GetPlayoff(duell, true)->ZweiterIndex;
    PlayoffEingabe e{p->ToreHeim, p->ToreGast, Ausgang::Ergebnis, 0};
    // On a finished match GruppenIndex 1 means decided by lot and 2 by decision; any other value
    // is shown as a plain result.
    if (p->Fertig && (p->GruppenIndex == 1 || p->GruppenIndex == 2)) {
        e.Art = p->GruppenIndex == 1 ? Ausgang::Los : Ausgang::Entscheidung;
        // The sides swap between the legs, so a first-leg winner 1 becomes 3 - 1 = 2 in the second
        // leg. Values other than 1 and 2 become 0, no winner.
        e.Sieger = hinSieger != 1 && hinSieger != 2 ? 0 : hinspiel ? hinSieger : 3 - hinSieger;
    }
    // Created outside the loop because each dialog only borrows the pictures through get(); they
    // must outlive every round.
    const LogoBild heim = ErzeugeLogoBild(p->Heim);
    const LogoBild gast = ErzeugeLogoBild(p->Gast);
    const auto frage = [&] {
        // Each round builds a new dialog from e, which after a refusal holds what was typed.
        // Nothing is entered in the match here; that is left to trage.
        for (;;) {
            DialogErghrr dialog(IDD_ERGHRR);
            dialog.Name1 = p->Heim->Name;
            dialog.Name2 = p->Gast->Name;
            dialog.Tore1 = e.Tore1;
            dialog.Tore2 = e.Tore2;
            dialog.Bild1 = heim.get();
            dialog.Bild2 = gast.get();
            // A lot or decision settles the whole duel, so it is not offered before the other leg
            // is finished.
            dialog.OhneEntscheidung = !andere.Fertig;
            dialog.VorwahlArt = e.Art == Ausgang::Los            ? IDC_HRR_LOS
                                : e.Art == Ausgang::Entscheidung ? IDC_HRR_ENTSCHEIDUNG
                                                                 : 0;
            dialog.VorwahlSieger = e.Art == Ausgang::Los ? e.Sieger : 0;
            const INT_PTR ende = dialog.DoModal(m_hWnd);
            if (!DialogErghrr::Beendet(ende)) return Ende::Nichts;
            e = AusDialog(dialog, ende);
            switch (m_Dok.PruefePlayoffErgebnis(p, e.Tore1, e.Tore2, e.Art, e.Sieger)) {
            case Antwort::Gesetzt:
                return e.Art == Ausgang::Offen ? Ende::Offen : Ende::Ergebnis;
            // After a first leg of 2:1, a second leg of 1:0 makes it 2:2 in total; the dialog
            // returns so the user can choose a lot or a decision.
            case Antwort::Gleichstand:
                ::MessageBoxW(m_hWnd, CL8SPTurnierDok::TextGleichstand, L"Gleichstand", MB_OK);
                break;
            case Antwort::Verweigert: // gemeldet
                break;
            default:
                return Ende::Nichts;
            }
        }
    };
    // Passes on exactly the values that frage had checked, and reports success only if the
    // document really set them.
    const auto trage = [&] {
        return m_Dok.SetzePlayoffErgebnis(p, e.Tore1, e.Tore2, e.Art, e.Sieger) == Antwort::Gesetzt;
    };
    // The same function serves a result and an open match, because e.Art already tells them apart.
    ergebnisweg::Trage(
        p->Fertig, [this] { return FrageAendern(); }, frage, trage, trage);
}

void CL8PlayoffPhasenAnsicht::KontextBefehl(int id) {
    VersteckeNamenWahl();
    int seite = -1, duell = 0;
    bool ergebnis = false, hinspiel = false;
    // The point stored for the menu is used once and then reset, so a later command does not act
    // on an old click.
    Partie* p = FindePartieAnPunkt(m_Dok, m_Tag, m_Kontextpunkt, seite, ergebnis);
    m_Kontextpunkt = KvPoint(0, 0);
    if (id == ID_CL8_VERTAUSCHEN && m_Dok.FindeDuell(p, duell, hinspiel) && hinspiel)
        m_Dok.TauschePlayoff(duell);
}

bool CL8PlayoffPhasenAnsicht::HatKontextmenue(const Partie& p) const {
    // Swapping is offered for first legs only, matching the condition in KontextBefehl.
    int duell = 0;
    bool hinspiel = false;
    return m_Dok.FindeDuell(&p, duell, hinspiel) && hinspiel;
}

// ---------------------------------------------------------------------------------------------- Zeichnen

namespace {

// "Ende" mit der Art der Entscheidung, sonst "offen" (ein Duell läuft nicht), je hinter dem Anstoß.
KvStringW PlayoffZustand(const Partie& p) {
    KvStringW wort(p.Fertig ? L"Ende" : L"offen");
    if (p.Fertig && p.GruppenIndex == 1) wort += L" - per Los";
    if (p.Fertig && p.GruppenIndex == 2) wort += L" - per Entscheidung";
    // Without a known kick-off the word stands alone, for instance "Ende - per Los", instead of a
    // meaningless date.
    if (!p.AnstossBekannt) return wort;
    KvStringW zustand;
    zustand.Format(L"%02d.%02d.%04d  %02d:%02d  %s", p.Anstoss.tm_mday, p.Anstoss.tm_mon, p.Anstoss.tm_year,
                   p.Anstoss.tm_hour, p.Anstoss.tm_min, wort.getData());
    return zustand;
}

} // namespace

// Das Rückspiel zeigt dazu die Summe beider Spiele je Team und setzt den fett, der in der Summe führt; grün
// gefüllt ist nur ein fertiges Hinspiel.
void CL8PlayoffPhasenAnsicht::ZeichneSpielKasten(Gdiplus::Graphics& g, Partie& p, int sx, int sy) {
    int duell = 0;
    bool hinspiel = true;
    // A match that belongs to no duel is not drawn.
    if (!m_Dok.FindeDuell(&p, duell, hinspiel)) return;
    KvStringW stand;
    int heim = p.ToreHeim, gast = p.ToreGast;
    if (hinspiel) {
        stand.Format(L"%d  :  %d", p.ToreHeim, p.ToreGast);
    } else {
        const Partie& hin = *m_Dok.GetPlayoff(duell, true);
        // Added crosswise, because the home team of the second leg was the guest in the first. A
        // first leg of 2:1 and a second of 3:1 give 3 + 1 = 4 and 1 + 2 = 3, shown as "3  :  1  (4
        // : 3)".
        heim = CL8SPTurnierDok::SummeTore(p.ToreHeim, hin.ToreGast);
        gast = CL8SPTurnierDok::SummeTore(p.ToreGast, hin.ToreHeim);
        stand.Format(L"%d  :  %d  (%d : %d)", p.ToreHeim, p.ToreGast, heim, gast);
    }
    planbild::ZeichneSpiel(g, p, sx, sy, m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit(), PlayoffZustand(p), stand,
                           heim, gast, !hinspiel, Namenschrift());
}

void CL8PlayoffPhasenAnsicht::ZeichneZusatz(Gdiplus::Graphics& g) {
    Zeichenvorrat* app = Zeichenvorrat::Get();
    // Falls back to the shared bold font if the view has no title font of its own.
    const Gdiplus::Font* fett =
        m_Titelschrift ? m_Titelschrift.get() : app->GetSchrift(planbild::SchriftFett);
    const Gdiplus::Font* normal = Namenschrift();
    const Gdiplus::Brush* text = app->GetPinsel(planbild::PinselText);
    planbild::Schreibe(g, Titel(), fett, Gdiplus::RectF(20, 70, 0, 0), Gdiplus::StringAlignmentNear,
                       Gdiplus::StringAlignmentNear, text);
    // Starts above any real coordinate, so the loop ends with the top edge of the highest
    // second-leg box; the heading goes 30 above it and follows the layout.
    float rueckOben = 1e9f;
    for (int d = 0; d < CL8SPTurnierDok::AnzahlDuelle; ++d)
        rueckOben = std::min(rueckOben, m_Dok.GetPlayoff(d, false)->Rechteck.Y);
    planbild::Schreibe(g, KvStringW(L"Playoff Rückrunde"), fett, Gdiplus::RectF(20, rueckOben - 30, 0, 0),
                       Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, text);
    // The first place anchors the heading of the whole list, so it moves along with the boxes.
    const Gdiplus::RectF& erster = m_Dok.GetFolgeplatz(0)->Kasten;
    planbild::Schreibe(g, KvStringW(L"Teilnehmer die weiter sind:"), fett,
                       Gdiplus::RectF(30, erster.Y - 30, 0, 0), Gdiplus::StringAlignmentNear,
                       Gdiplus::StringAlignmentNear, text);
    Gdiplus::SolidBrush grund(Gdiplus::Color(0xFF, 0, 153, 204));
    Gdiplus::Pen rand(Gdiplus::Color(0xFF, 0x80, 0x80, 0x80));
    for (int i = 0; i < CL8SPTurnierDok::AnzahlFolgeplaetze; ++i) {
        const CL8Folgeplatz& platz = *m_Dok.GetFolgeplatz(i);
        const Gdiplus::RectF& k = platz.Kasten;
        // Fill, border and name are drawn in this order, as each would otherwise be covered by the
        // fill. An open place has an empty name and shows just its box.
        g.FillRectangle(&grund, k);
        g.DrawRectangle(&rand, k);
        planbild::Schreibe(g, platz.Name, normal, Gdiplus::RectF(k.X + 2, k.Y, 205, 24),
                           Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter, text);
    }
}
