/*
 * Runs one page of games as a window: it lays the game boxes out in drawing coordinates, turns
 * clicks into a game, side or goal, and passes edits to the document. The document reports changes
 * back through DokumentGeaendert, which repeats the layout, then the scroll range, then the
 * placing of the footer list; that order matters because each step reads what the one before it
 * set. Name clicks fill a floating combo box whose position later tells which seat was meant. Menu
 * commands and file imports also end in the document or in the docked table.
 */
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/TabellenDialoge.h"
#include "app/modes/leaguephase/CL8SPAnsicht.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/leaguephase/CL8Zeitplan.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/PlanZeichnen.h"

#include <commctrl.h>

#include <cwchar>

namespace {

// "Tabellenplatz Findung" mit der einen, festen Folge der Liga; true, wenn sie bestätigt wurde.
bool WaehleCL8Platzierung(HWND besitzer) {
    // The dialog holds a single entry, so index 0 is the one valid choice; cancelling or
    // confirming without a selection both give false.
    DialogTabPlFind dialog;
    dialog.AddEintrag(platzierungsfolgen::Liga.text);
    return dialog.DoModal(besitzer) == IDOK && dialog.GetAuswahl() == 0;
}

constexpr int NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK

// Trims a copy, so the stored name keeps its blanks.
KvStringW Getrimmt(const KvStringW& name) {
    KvStringW t(name);
    t.Trim(L" ");
    return t;
}

bool GleicherName(const KvStringW& a, const KvStringW& b) {
    return Getrimmt(a) == Getrimmt(b);
}

} // namespace

CL8SPPhasenAnsicht::CL8SPPhasenAnsicht(CL8SPTurnierDok& dok, AnsichtsRahmen& rahmen, CL8SPSpieltagWirt* wirt)
    : m_Dok(dok), m_Rahmen(rahmen), m_pWirt(wirt) {
    SetDokument(&dok);
}

// After a normal close OnDestroy has already released everything; the second call here covers a
// view destroyed without it.
CL8SPPhasenAnsicht::~CL8SPPhasenAnsicht() {
    StoppeLiveTakt();
    GibRessourcenFrei();
}

// Can run more than once: handles are tested first, and the flags and pointers are reset. Clearing
// m_pRahmen also makes Bereit false and sends OnCommand to the base class.
void CL8SPPhasenAnsicht::GibRessourcenFrei() {
    Beobachte(nullptr);
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    // The subclass procedure holds a raw pointer to this view, so it is detached before the combo
    // box is destroyed.
    if (m_Unterklasse && m_NamenWahl && ::IsWindow(m_NamenWahl))
        ::RemoveWindowSubclass(m_NamenWahl, &CL8SPPhasenAnsicht::WahlProzedur, NamenWahlId);
    m_Unterklasse = false;
    for (KvComboBox* wahl : {&m_NamenWahl, &m_ErgebnisWahl})
        if (*wahl && ::IsWindow(*wahl)) wahl->DestroyWindow();
    m_Titelschrift.reset();
    m_Namenschrift.reset();
    m_pRahmen = nullptr;
    m_Hover = false;
}

// ---------------------------------------------------------------------------------------------- Anlegen

long long CL8SPPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    // Without a parent frame -1 aborts the creation of the window, before any child or font
    // exists.
    m_pRahmen = GetFrameParent();
    if (!m_pRahmen) return -1;
    const unsigned long stil = WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_AUTOHSCROLL |
                               WS_CLIPSIBLINGS;
    // Both lists are created without WS_VISIBLE. The footer list is shown at the end of OnCreate,
    // the name list after a click on a name.
    m_NamenWahl.Create(stil, 0, 0, 40, 195, 50, m_hWnd, NamenWahlId);
    m_ErgebnisWahl.Create(stil, 0, 0, 40, 195, 50, m_hWnd, ErgebnisWahlId);
    for (KvComboBox* wahl : {&m_NamenWahl, &m_ErgebnisWahl}) {
        wahl->SetMinVisible(10);
        wahl->SetExtendedUI(TRUE);
    }
    if (m_NamenWahl)
        m_Unterklasse = ::SetWindowSubclass(m_NamenWahl, &CL8SPPhasenAnsicht::WahlProzedur, NamenWahlId,
                                            reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    m_Titelschrift = std::make_unique<Gdiplus::Font>(L"Verdana", 16.0f, Gdiplus::FontStyleBold);
    m_Namenschrift = std::make_unique<Gdiplus::Font>(L"Verdana", 12.0f, Gdiplus::FontStyleRegular);
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_CL8_KONTEXT), ::GetModuleHandleW(nullptr));
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    FuelleErgebnisWahl();
    // The layout comes before the footer list is placed, because FussOben is derived from the
    // height that the layout stores in the document.
    Positioniere();
    ZeigeErgebnisWahl();
    // Nur das Blinken: den Takt des Abgleichs hat der angedockte Bereich (CL8SPAnsicht).
    SetTimer(TimerBlinken, 1500, nullptr);
    // Observation starts last, so a change notice finds the lists, fonts and layout already in
    // place.
    Beobachte(&m_Dok);
    return 1;
}

void CL8SPPhasenAnsicht::OnDestroy() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

// A change to the legend alone is ignored, since it moves nothing on this page; combined with
// another flag it still leads to a new layout. The footer list is refilled only when names
// changed.
void CL8SPPhasenAnsicht::DokumentGeaendert(unsigned was) {
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    if (was & aenderung::Namen) FuelleErgebnisWahl();
    Positioniere();
    AktualisiereBereich();
    ZeigeErgebnisWahl();
    NeuZeichnen((was & aenderung::Live) != 0);
}

// Stacks the boxes in order of kick-off: each call returns the y at which the next box starts, so
// an opened goal list pushes the later games down. If the last box ends at y = 1000, the height
// becomes 1000 + FussHoehe + 20, and FussOben, which subtracts FussHoehe again, puts the footer at
// 1020.
void CL8SPPhasenAnsicht::PositioniereSpieltag() {
    if (!m_Dok.GetSpieltag(m_Tag)) return;
    const float w = planbild::KastenBreite(GetClientRect().right);
    KvArray<int> folge;
    m_Dok.SortiereSpieltagNachAnstoss(m_Tag, folge);
    float y = KopfHoehe;
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n)
        if (Partie* p = m_Dok.GetPartie(m_Tag, folge[n])) y = planbild::LegeSpielAus(*p, y, w);
    m_Dok.SetAnsichtGroesse(820, static_cast<int>(y) + FussHoehe + 20);
}

void CL8SPPhasenAnsicht::AktualisiereBereich() {
    SetClientRange(m_Dok.GetAnsichtBreite(), m_Dok.GetAnsichtHoehe());
}

void CL8SPPhasenAnsicht::Aktualisiere() {
    Positioniere();
    AktualisiereBereich();
    ZeigeErgebnisWahl();
    NeuZeichnen(false);
}

float CL8SPPhasenAnsicht::FussOben() const {
    return static_cast<float>(m_Dok.GetAnsichtHoehe() - FussHoehe);
}

// Die Wahl des Fußes steht 25 unter seinem Titel.
void CL8SPPhasenAnsicht::ZeigeErgebnisWahl() {
    if (!m_ErgebnisWahl) return;
    // The combo box is a child window and lives in client coordinates, so the scroll position is
    // subtracted. With the footer at 1020 and the page scrolled down by 300, it lands at 1020 + 25
    // - 300 = 745.
    m_ErgebnisWahl.MoveWindow(FussLinks() - GetScrollPosx(), static_cast<int>(FussOben()) + 25 - GetScrollPosy(),
                              195, 50, TRUE);
    m_ErgebnisWahl.ShowWindow(SW_SHOW);
}

void CL8SPPhasenAnsicht::FuelleErgebnisWahl() {
    if (!m_ErgebnisWahl) return;
    // The choice is remembered by its text, because the list is sorted and a renamed or new team
    // shifts the indexes.
    const int alt = m_ErgebnisWahl.GetCurSel();
    const KvStringW gewaehlt = alt >= 0 ? m_ErgebnisWahl.GetText(alt) : KvStringW(L"");
    m_ErgebnisWahl.ResetContent();
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        if (const Teilnehmer* t = m_Dok.GetTeilnehmer(i); t && t->Name.getCount())
            m_ErgebnisWahl.AddString(t->Name);
    if (gewaehlt.getCount()) m_ErgebnisWahl.SelectString(-1, gewaehlt);
}

// The box width depends on the client width, so a new size needs a new layout. The name list is
// closed first, since the seat it covers is about to move.
long long CL8SPPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    Positioniere();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    AktualisiereBereich();
    ZeigeErgebnisWahl();
    return ergebnis;
}

void CL8SPPhasenAnsicht::VersteckeNamenWahl() {
    if (!m_NamenWahl || !::IsWindow(m_NamenWahl)) return;
    m_NamenWahl.ShowWindow(SW_HIDE);
    // Emptying is necessary because KlickeNamensfeld only appends; leftover names would appear
    // again at the next click.
    m_NamenWahl.ResetContent();
}

// Solange der Live-Abgleich läuft, bleiben Teams und Ergebnisse, wie sie sind; Tore nicht.
bool CL8SPPhasenAnsicht::Gesperrt() {
    if (!m_Dok.IstOpenligaSyncAktiv()) return false;
    ::MessageBoxW(m_hWnd, NurOhneImport, L"Achtung", MB_OK);
    return true;
}

LRESULT CALLBACK CL8SPPhasenAnsicht::WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                                  UINT_PTR /*kennung*/, DWORD_PTR daten) {
    // Escape arrives as character 27, the same value as VK_ESCAPE. It is swallowed here, and daten
    // is the view handed over when the subclass was set.
    if (nachricht == WM_CHAR && wParam == VK_ESCAPE) {
        reinterpret_cast<CL8SPPhasenAnsicht*>(daten)->VersteckeNamenWahl();
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------- Maus

namespace {

// Linke und obere Kante gehören zum Kasten, rechte und untere nicht.
bool Innen(const Gdiplus::RectF& r, POINT pt) {
    const float x = static_cast<float>(pt.x), y = static_cast<float>(pt.y);
    return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
}

} // namespace

// Expects a point in drawing coordinates, not client coordinates. The first game that matches
// wins; seite stays -1 and ergebnis false if the point lies in a box but on neither a name nor the
// result. The optional zone and tor tell buttons and goal rows apart.
Partie* FindePartieAnPunkt(CL8SPTurnierDok& dok, int tag, POINT pt, int& seite, bool& ergebnis, int* zone,
                           int* tor) {
    using enum CL8SPTurnierDok::Zone;
    seite = -1;
    ergebnis = false;
    if (zone) *zone = ZoneKeine;
    if (tor) *tor = -1;
    const float px = static_cast<float>(pt.x), py = static_cast<float>(pt.y);
    for (int k = 0; k < dok.SpieleAufSeite(tag); ++k) {
        Partie* p = dok.GetSeitenSpiel(tag, k);
        // A missing game ends the whole search, so games after a gap are not tested.
        if (!p) return nullptr;
        const Gdiplus::RectF& b = p->Rechteck;
        if (px >= b.X && px <= b.X + b.Width && py >= b.Y + 30 && py <= b.Y + b.Height) {
            // Die obere Zeile des Kastens ist die Statuszeile: dort trifft nichts.
            const int haelfte = static_cast<int>(b.Width) / 2;
            // The columns are measured from x = 0 of the drawing. With a box 600 wide the middle
            // is 300: the result covers x 220 to 379, the left name 51 to 299, the right name 306
            // to 549. Names end 60 below the top of the box and the result starts there; on that
            // shared line the result wins because it is tested first.
            if (pt.x >= haelfte - 80 && pt.x < haelfte + 80 && py >= b.Y + 60)
                ergebnis = true;
            else if (pt.x > haelfte - 250 && pt.x < haelfte && py <= b.Y + 60)
                seite = 1;
            else if (pt.x > haelfte + 5 && pt.x < haelfte + 250 && py <= b.Y + 60)
                seite = 2;
            if (zone) *zone = Innen(p->TrefferKnopf, pt) ? ZoneKnopf : ZoneSpiel;
            return p;
        }
        // Goal rows and icons count only while the list is open; a closed list may still hold
        // rectangles from an earlier drawing.
        if (!p->TrefferOffen) continue;
        int z = ZoneKeine, index = -1;
        if (Innen(p->BildRechteck1, pt)) z = ZoneTorHeim;
        else if (Innen(p->BildRechteck2, pt)) z = ZoneTorGast;
        // The condition on z ends the loop at the first hit and skips it when an icon was hit, so
        // index is set for rows only. The delete box is tested before its row, otherwise the row
        // would swallow the click.
        for (long long i = 0; z == ZoneKeine && i < p->Treffer.GetAnzahlElemente(); ++i) {
            const Trefferliste& t = p->Treffer[i];
            Gdiplus::RectF zeile = t.ZeilenBox;
            // The height is fixed at 30 on a copy, so the stored box is left as it was.
            zeile.Height = 30;
            if (Innen(t.LoeschBox, pt)) z = ZoneTorLoeschen;
            else if (Innen(zeile, pt)) z = ZoneTorZeile;
            if (z != ZoneKeine) index = static_cast<int>(i);
        }
        if (z == ZoneKeine) continue;
        if (zone) *zone = z;
        if (tor) *tor = index;
        return p;
    }
    return nullptr;
}

bool CL8SPPhasenAnsicht::Bereit() const {
    return m_pRahmen && m_Dok.HatPlan();
}

Partie* CL8SPPhasenAnsicht::SeitenSpiel(int k) const {
    return k >= 0 && k < m_Dok.SpieleAufSeite(m_Tag) ? m_Dok.GetSeitenSpiel(m_Tag, k) : nullptr;
}

// Translates the raw search result: a miss gives an empty Treffer, and a side of -1 becomes 0, so
// callers need to test for 1 and 2 alone.
CL8SPPhasenAnsicht::Treffer CL8SPPhasenAnsicht::Triff(const KvPoint& punkt) {
    Treffer t;
    int seite = -1, zone = CL8SPTurnierDok::ZoneKeine;
    t.Spiel = FindePartieAnPunkt(m_Dok, m_Tag, punkt, seite, t.Ergebnis, &zone, &t.Tor);
    if (!t.Spiel) return Treffer{};
    t.Art = ZoneVon(zone);
    t.Seite = seite == 1 || seite == 2 ? seite : 0;
    return t;
}

void CL8SPPhasenAnsicht::FuerJedenKnopf(const std::function<void(Partie&)>& f) {
    for (int k = 0; k < m_Dok.SpieleAufSeite(m_Tag); ++k)
        if (Partie* q = SeitenSpiel(k)) f(*q);
}

// Opening or closing the list changes the height of this box, so the games below, the scroll range
// and the footer list all have to move with it.
void CL8SPPhasenAnsicht::SchalteTorliste(Partie& spiel) {
    m_Dok.KlappeTore(&spiel);
    Positioniere();
    AktualisiereBereich();
    ZeigeErgebnisWahl();
}

// Ein Klick auf einen Namen: die Teams, die an diesem Spieltag noch nicht spielen, zur Wahl unter dem Namen;
// ein besetzter Platz bietet auch "Feld löschen". Ein fertiges Spiel behält seine Teams.
void CL8SPPhasenAnsicht::KlickeNamensfeld(Partie& spiel, int seite) {
    Partie* p = &spiel;
    if (p->Fertig) return;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i) {
        const Teilnehmer* t = m_Dok.GetTeilnehmer(i);
        if (!t || Getrimmt(t->Name).getCount() == 0) continue;
        // Teams are compared by trimmed name, not by pointer. The flag in the loop condition stops
        // the search at the first game in which the team plays.
        bool spielt = false;
        for (int k = 0; k < CL8SPTurnierDok::PartienProTag && !spielt; ++k) {
            const Partie* q = m_Dok.GetPartie(m_Tag, k);
            spielt = (q->Heim && GleicherName(q->Heim->Name, t->Name)) ||
                     (q->Gast && GleicherName(q->Gast->Name, t->Name));
        }
        if (!spielt) m_NamenWahl.AddString(t->Name);
    }
    if ((seite == 1 && p->Heim) || (seite == 2 && p->Gast)) m_NamenWahl.AddString(FeldLoeschen);
    ZeigeNamenWahl(m_NamenWahl, p->Rechteck, seite, 31);
}

// Die Wahl landet auf der Seite, deren Namen die Liste verdeckt.
void CL8SPPhasenAnsicht::WaehleTeilnehmer() {
    RECT r{};
    ::GetWindowRect(m_NamenWahl, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    int seite = -1;
    bool ergebnis = false;
    // No seat is remembered when the list opens; it is found again from a point 50 right of and 10
    // below the list's top left corner. The list must therefore still stand over the name when
    // this runs, and is hidden only afterwards.
    Partie* p =
        FindePartieAnPunkt(m_Dok, m_Tag, Zeichenpunkt(POINT{r.left + 50, r.top + 10}), seite, ergebnis);
    const int wahl = m_NamenWahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_NamenWahl.GetText(wahl) : KvStringW(L"");
    if (p && (seite == 1 || seite == 2)) {
        // The delete entry is tested before the name lookup, so it is not searched for as a team.
        // Empty or unknown text leaves the seat unchanged.
        if (GleicherName(text, FeldLoeschen))
            m_Dok.SetzeTeilnehmer(p, seite, nullptr);
        else if (Teilnehmer* t = text.getCount() ? m_Dok.FindeTeilnehmer(text) : nullptr)
            m_Dok.SetzeTeilnehmer(p, seite, t);
    }
    VersteckeNamenWahl();
}

bool CL8SPPhasenAnsicht::FrageAendern() {
    return FragePartieAendern(m_hWnd);
}

// Der Dialog zeigt das Spiel, wie es steht; weist das Dokument sein Ergebnis ab, kommt er mit dem Getippten
// wieder. Ein fertiges Spiel ohne beide Teams hat keinen Dialog: "Ja" öffnet es, nur offen lässt sich die
// Seite wieder besetzen.
void CL8SPPhasenAnsicht::FrageErgebnis(Partie& spiel) {
    using ergebnisweg::Ende;
    Partie* p = &spiel;
    const bool besetzt = p->Heim && p->Gast;
    if (!besetzt && !p->Fertig) return;
    SpielErgebnis e{true, p->ToreHeim, p->ToreGast, false, false};
    // The callbacks share e: the dialog receives it, and both storing and reopening read the
    // scores from it. Reopening a game with both teams keeps these scores but clears the finished
    // and active flags; without both teams OeffneErgebnis does the reopening.
    ergebnisweg::Trage(
        p->Fertig, [this] { return FrageAendern(); },
        [&] {
            if (!besetzt) return Ende::Offen;
            return FrageSpielErgebnisBisAngenommen(
                m_hWnd, m_Dok.GetEinheit(), *p, e, [&](const SpielErgebnis& x) {
                    return m_Dok.VerweigertErgebnis(p, x.ToreHeim, x.ToreGast, x.Fertig, x.Aktiv);
                });
        },
        [&] { return m_Dok.SetzeErgebnis(p, e.ToreHeim, e.ToreGast, e.Fertig, e.Aktiv); },
        [&] {
            return besetzt ? m_Dok.SetzeErgebnis(p, e.ToreHeim, e.ToreGast, false, false)
                           : m_Dok.OeffneErgebnis(p);
        });
    if (m_pRahmen) m_Rahmen.ZeigeOffenePartien();
}

// The input helper reads the goal list and the score, but the new goal is stored by the document
// through the callback. The same split holds for deleting and changing a goal.
void CL8SPPhasenAnsicht::NeuesTor(Partie& spiel, int seite) {
    Partie* p = &spiel;
    toreingabe::NeuesTor(m_hWnd, p->Treffer, p->ToreHeim, p->ToreGast, seite,
                         [&](const Trefferliste& t) { m_Dok.FuegeTorHinzu(p, t); });
}

void CL8SPPhasenAnsicht::LoescheTor(Partie& spiel, int tor) {
    Partie* p = &spiel;
    toreingabe::LoescheTor(p->Treffer, tor, [&](int i) { return m_Dok.LoescheTor(p, i); });
}

void CL8SPPhasenAnsicht::AendereTor(Partie& spiel, int tor) {
    Partie* p = &spiel;
    toreingabe::AendereTor(m_hWnd, p->Treffer, tor,
                           [&](int i, const Trefferliste& neu) { m_Dok.AendereTor(p, i, neu); });
}

void CL8SPPhasenAnsicht::ZeigeKontext(const POINT& client) {
    const KvPoint punkt = Zeichenpunkt(client);
    const Treffer t = Triff(punkt);
    Partie* p = t.Art != Zone::Nichts ? t.Spiel : nullptr;
    // The menu needs an occupied seat under the pointer, and HatKontextmenue lets derived pages
    // rule out further games.
    if (!p || !((t.Seite == 1 && p->Heim) || (t.Seite == 2 && p->Gast)) || !HatKontextmenue(*p)) return;
    // The command arrives after the menu was opened, without a position. The drawing point is kept
    // so that KontextBefehl can find the same seat again, even if the page has scrolled.
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, client);
}

void CL8SPPhasenAnsicht::KontextBefehl(int id) {
    VersteckeNamenWahl();
    int seite = -1;
    bool ergebnis = false;
    Partie* p = FindePartieAnPunkt(m_Dok, m_Tag, m_Kontextpunkt, seite, ergebnis);
    // The point serves one command and is then cleared.
    m_Kontextpunkt = KvPoint(0, 0);
    if (!p) return;
    if (id == ID_CL8_VERTAUSCHEN) {
        m_Dok.TauscheSeiten(p);
        return;
    }
    // Swapping concerns the whole game, but a logo belongs to one team; without a hit on an
    // occupied side tln stays null and nothing is changed.
    Teilnehmer* tln = seite == 1 ? p->Heim : seite == 2 ? p->Gast : nullptr;
    KvStringW liste;
    int icon = -1;
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_CL8_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(tln, liste, icon);
}

bool CL8SPPhasenAnsicht::LiveAktiv() const {
    return m_Dok.IstOpenligaSyncAktiv();
}

// ---------------------------------------------------------------------------------------------- Befehle

long long CL8SPPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    // The two lists are handled first, so their notifications do not reach the menu commands. A
    // team is taken over only on a confirmed selection, not while the user moves through the list.
    if (id == static_cast<int>(NamenWahlId)) {
        if (code == NotifyAuswahlBestaetigt) WaehleTeilnehmer();
        return 0;
    }
    if (id == static_cast<int>(ErgebnisWahlId)) {
        VersteckeNamenWahl();
        if (code == NotifyAuswahlBestaetigt) NeuZeichnen(false);
        return 0;
    }
    if (!m_pRahmen) return KvAnsicht::OnCommand(id, code, steuerelement);
    if (id == ID_CL8_VERTAUSCHEN || id == ID_CL8_LOGO_ZUWEISEN || id == ID_CL8_LOGO_ENTFERNEN) {
        KontextBefehl(id);
        return 0;
    }
    MenueBefehl(id);
    return 0;
}

// Claims just the matchday import, because its target is the m_Tag of this page; false leaves
// other commands to the caller.
bool CL8SPPhasenAnsicht::BefehlAlsAktive(int id) {
    if (id != ID_CL8_IMPORT_TAG || !m_pRahmen) return false;
    ImportiereDatei(id);
    return true;
}

void CL8SPPhasenAnsicht::MenueBefehl(int id) {
    switch (id) {
    case ID_CL8_VORL_TABELLE:
        m_Dok.ZeigeVorlaeufigeTabelle();
        break;
    case ID_CL8_IMPORT_TLN:
    case ID_CL8_IMPORT_PLAYOFF:
    case ID_CL8_IMPORT_ERG:
        ImportiereDatei(id);
        break;
    case ID_CL8_ZEITPLAN: {
        DialogCL8SPZeitPlan dialog;
        dialog.SetDokument(&m_Dok);
        dialog.DoModal(m_hWnd);
        // Neu ausgelegt wird, was der Benutzer sieht, nicht der Spieltag, der die Befehle bekommt.
        if (m_pWirt)
            m_pWirt->AktualisiereAktive();
        else
            Aktualisiere();
        break;
    }
    case ID_CL8_TABPLATZART:
        m_Dok.BearbeiteTabellenplaetze(m_hWnd);
        break;
    case ID_CL8_TABPL_FINDUNG:
        if (WaehleCL8Platzierung(m_hWnd)) m_Dok.WaehlePlatzierung(0);
        break;
    case ID_CL8_TREFFER: {
        KvArray<TlnTore> liste(20);
        m_Dok.ErstelleTrefferListe(liste);
        AnzeigeTrefferListe::Oeffne(liste);
        break;
    }
    case ID_CL8_OPENLIGA: {
        // Der Rahmen bleibt, auch wenn das Turnier während des Abrufs geschlossen wurde.
        AnsichtsRahmen& rahmen = m_Rahmen;
        // The sync is switched through the docked table, which owns its timer and control state.
        // If no such table is docked, the cast gives null and nothing is switched.
        if (auto* tabelle = dynamic_cast<CL8SPAnsicht*>(rahmen.BereichVon(m_Dok)))
            tabelle->SchalteOpenligaSync();
        rahmen.ZeigeOffenePartien();
        break;
    }
    case ID_CL8_CHECK_RUNDEN:
        m_Dok.ErstellePlayoffVonOpenliga();
        break;
    case ID_CL8_CHECK_ZEITEN:
        m_Dok.AktualisiereZeitenVonOpenliga(CL8SPTurnierDok::ZeitenAlle);
        break;
    case ID_CL8_SUCHEN:
        if (m_pWirt) m_pWirt->OeffneSuche();
        break;
    default:
        break;
    }
}

// Der Spieltag dieser Seite bekommt die Paarungen; das Playoff die Duelle.
void CL8SPPhasenAnsicht::ImportiereDatei(int id) {
    // The lock is checked before the file dialog, so during a live sync the user gets the message
    // instead of choosing a file in vain. Cancelling the dialog changes nothing.
    KvStringW pfad;
    if (Gesperrt() || !WaehleImportDatei(pfad)) return;
    if (id == ID_CL8_IMPORT_TLN)
        m_Dok.ImportiereTeilnehmer(pfad);
    else if (id == ID_CL8_IMPORT_TAG)
        m_Dok.ImportiereSpieltag(pfad, m_Tag);
    else if (id == ID_CL8_IMPORT_PLAYOFF)
        m_Dok.ImportierePlayoff(pfad);
    else
        m_Dok.ImportiereErgebnisse(pfad);
    // The open games are shown and the host updates its import commands after each import attempt,
    // whatever the document made of the file.
    if (m_pRahmen) m_Rahmen.ZeigeOffenePartien();
    if (m_pWirt) m_pWirt->SchalteImporte();
}

// ---------------------------------------------------------------------------------------------- Suche

void CL8SPPhasenAnsicht::ZeigeGefunden(const Gdiplus::RectF& kasten) {
    // The layout and scroll range are refreshed first, so that the search hit is shown against
    // current positions.
    Aktualisiere();
    ZeigeSuchtreffer(kasten);
}
