/*
 * Shows the games of one group as a scrolling column and turns mouse, menu and search input into
 * calls on the document. LegeAus stores the box rectangles in the games themselves; hit testing,
 * painting and the search all use these rectangles, so the layout has to run before them. Games
 * are addressed by group and by index in the group's list, not by their place on the screen. Mouse
 * points arrive in window coordinates and have the scroll position added before they are tested.
 */
#include "app/modes/icehockey/EishockeyGrpPhasenAnsicht.h"

#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyZeitplan.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/records/EishockeyKasten.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

namespace {

// Trifft der Punkt (Inhaltskoordinaten) ein Spiel der Gruppe g? Spiele ohne Namen liegen nicht im Plan.
DelTreffer TesteGruppe(const EishockeyGruppeDok& dok, int g, float x, float y) {
    // Returns the first hit in list order and puts the list index of the game into Spiel, which
    // callers pass straight back to the document. With no hit the result is a default DelTreffer.
    const EishockeyGrp* grp = dok.GetGruppe(g);
    for (long long m = 0; grp && m < grp->Partien.GetAnzahlElemente(); ++m) {
        const DelPartie& p = grp->Partien[m];
        if (!EishockeyGruppeDok::ImPlan(p)) continue;
        DelTreffer t = eishockeykasten::Teste(p, x, y);
        if (t.Ziel == DelZiel::Nichts) continue;
        t.Spiel = static_cast<int>(m);
        return t;
    }
    return {};
}

} // namespace

EishockeyGrpPhasenAnsicht::~EishockeyGrpPhasenAnsicht() {
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
}

EishockeyGrpPhasenAnsicht::EishockeyGrpPhasenAnsicht(EishockeyGruppeDok& dok, AnsichtsRahmen& rahmen)
    : EishockeySeite(rahmen), m_Dok(dok) {
    SetDokument(&dok);
}

TurnierDokument& EishockeyGrpPhasenAnsicht::SeitenDokument() const {
    return m_Dok;
}

// Blättern gibt es nicht: jede Gruppe hat ihre Seite.
long long EishockeyGrpPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    // A result of -1 for WM_CREATE makes Windows abandon the window, so a page without its
    // controls never comes up.
    return LegeSteuerungAn(false, false) ? 1 : -1;
}

void EishockeyGrpPhasenAnsicht::OnDestroy() {
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    m_SuchGruppe = m_SuchSpiel = 0;
    EishockeySeite::OnDestroy();
}

// Stacks the boxes from top to bottom: folge holds game indexes in order of kick-off, and each box
// returns the y at which the next one starts. The first starts at 40; a group with no planned
// games therefore ends with a height of 40 + 20 = 60. If the sorting fails, the previous layout
// and size remain.
void EishockeyGrpPhasenAnsicht::LegeAus() {
    std::vector<int> folge;
    if (!m_Dok.SortiereNachAnstoss(m_Gruppe, folge)) return;
    const float w = Breite();
    float y = KopfHoehe;
    for (int m : folge) {
        DelPartie* p = m_Dok.GetPartieKaesten(m_Gruppe, m);
        if (!p) continue;
        if (!EishockeyGruppeDok::ImPlan(*p)) {
            // A game can drop out of the plan after it had a box, so its old rectangles are
            // cleared.
            p->Rechteck = p->TrefferKnopf = p->TrefferRechteck = Gdiplus::RectF();
            continue;
        }
        y = planbild::LegeSpielAus(*p, y, w);
    }
    // Die Gruppen rollen 800 breit, Spieltage und Runden 820.
    m_Groesse = SIZE{800, static_cast<long>(y) + 20};
    m_Dok.MerkeGruppenBereich(m_Groesse);
}

long long EishockeyGrpPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    // The layout comes first because it sets m_Groesse, from which the scroll range is set once
    // the base class has handled the new size.
    LegeAus();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    return ergebnis;
}

// ---------------------------------------------------------------------------------------------- Maus

long long EishockeyGrpPhasenAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    // Im Band oben liegt kein Spiel, auch wenn ein gerolltes darunter läge.
    if (!m_pRahmen || !pt || pt->y <= KopfHoehe) return EishockeySeite::OnLButtonDown(tasten, pt);
    const int g = m_Gruppe;
    const DelTreffer t = TesteGruppe(m_Dok, g, static_cast<float>(pt->x + GetScrollPosx()),
                                     static_cast<float>(pt->y + GetScrollPosy()));
    DelPartie* p = m_Dok.GetPartieKaesten(g, t.Spiel);
    if (!p) return EishockeySeite::OnLButtonDown(tasten, pt);
    if (t.Ziel == DelZiel::Feld) {
        FrageErgebnis(t.Spiel);
        return 0;
    }
    // The lambdas hold g and t by reference, both locals of this call, so TorKlick may run them
    // only before it returns and must not keep them.
    TorKlick(*p, t,
             {[&](float x, float y) { return TesteGruppe(m_Dok, g, x, y); },
              [&](const Trefferliste& tor) { m_Dok.FuegeTorHinzu(g, t.Spiel, tor); },
              [&](int i) { return m_Dok.LoescheTor(g, t.Spiel, i); },
              [&](int i, const Trefferliste& neu) { m_Dok.AendereTor(g, t.Spiel, i, neu); },
              [&] { m_Dok.KlappeTore(g, t.Spiel); }});
    return 0;
}

// Ein Spiel der Gruppe braucht einen Sieger; das Dokument ordnet die Gruppe neu. Einen Stand über 999 lehnt es
// ab: der Dialog kommt mit dem Getippten wieder.
void EishockeyGrpPhasenAnsicht::FrageErgebnis(int m) {
    const DelPartie* p = m_Dok.GetPartie(m_Gruppe, m);
    if (!p || !EishockeyGruppeDok::ImPlan(*p)) return;
    // The group is fixed before the dialog opens, so the result goes to the group the game was
    // taken from. The token leben lets the dialog code ask whether the document still exists,
    // since it could be closed while the dialog is waiting; the open games are refreshed only
    // after a result was entered.
    const int g = m_Gruppe;
    const auto leben = m_Dok.GetLebenszeichen();
    if (eishockeyseite::TrageUeberDialog(
            m_hWnd, *p, true, [&] { return !leben.expired(); },
            [&](const DelStand& stand) { return m_Dok.LehneStandAb(stand); },
            [&](const DelStand& stand) { return m_Dok.TrageStandEin(g, m, stand); }))
        ZeigeOffene();
}

long long EishockeyGrpPhasenAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!m_pRahmen || !pt) return 0;
    const KvPoint punkt(pt->x + GetScrollPosx(), pt->y + GetScrollPosy());
    const DelTreffer t =
        TesteGruppe(m_Dok, m_Gruppe, static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    if (t.Ziel == DelZiel::Nichts) return 0;
    // The menu command arrives later, so the point is kept in content coordinates, which stay
    // right even if the page is scrolled in between. KontextBefehl tests it again to find the
    // game.
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

// Vertauschen gilt dem Spiel, die Logos der Seite unter dem Rechtsklick.
void EishockeyGrpPhasenAnsicht::KontextBefehl(int id) {
    const DelTreffer t = TesteGruppe(m_Dok, m_Gruppe, static_cast<float>(m_Kontextpunkt.x),
                                     static_cast<float>(m_Kontextpunkt.y));
    // The point serves one command only. It goes back to (0, 0), above the 40 at which the layout
    // starts, so that a later command does not act on the old click.
    m_Kontextpunkt = KvPoint(0, 0);
    const DelPartie* p = m_Dok.GetPartie(m_Gruppe, t.Spiel);
    if (!p) return;
    if (id == ID_DEL_VERTAUSCHEN) {
        m_Dok.TauscheSeiten(m_Gruppe, t.Spiel);
        return;
    }
    // Seite 1 means the home side and 2 the guest; with any other value tln stays null and no logo
    // is changed.
    const Teilnehmer* tln = t.Seite == 1 ? p->Heim : t.Seite == 2 ? p->Gast : nullptr;
    KvStringW liste;
    int icon = -1;
    int g = -1, s = -1;
    // The order of the conditions matters: the choice fills liste and icon, then the name is
    // looked up to get group and position, and SetzeLogo runs only if both succeeded.
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_DEL_LOGO_ZUWEISEN, liste, icon) &&
        m_Dok.FindeTeilnehmer(tln->Name, g, s))
        m_Dok.SetzeLogo(g, s, liste, icon);
}

long long EishockeyGrpPhasenAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    const DelTreffer t = TesteGruppe(m_Dok, m_Gruppe, static_cast<float>(x + GetScrollPosx()),
                                     static_cast<float>(y + GetScrollPosy()));
    // The callback lets the helper reach every game of the group, including those outside the
    // plan, and not just the one under the mouse.
    SchwebeUeberTorknopf(m_Dok.GetPartieKaesten(m_Gruppe, t.Spiel), MausArt(t.Ziel), [&](auto f) {
        const EishockeyGrp* grp = m_Dok.GetGruppe(m_Gruppe);
        for (long long m = 0; grp && m < grp->Partien.GetAnzahlElemente(); ++m)
            if (DelPartie* q = m_Dok.GetPartieKaesten(m_Gruppe, static_cast<int>(m))) f(*q);
    }, m_Hover);
    return 0;
}

bool EishockeyGrpPhasenAnsicht::BefehlAlsAktive(int id) {
    // False leaves the command to others. After the modal schedule dialog the page is refreshed
    // however the dialog ended, as kick-off times determine the order of the boxes.
    if (id != ID_EISGRP_ZEITPLAN) return false;
    DialogEishGrpZeitPlan dialog;
    dialog.SetDokument(&m_Dok);
    dialog.DoModal(m_hWnd);
    Aktualisiere();
    return true;
}

long long EishockeyGrpPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case ID_DEL_VERTAUSCHEN:
    case ID_DEL_LOGO_ZUWEISEN:
    case ID_DEL_LOGO_ENTFERNEN:
        KontextBefehl(id);
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

// ---------------------------------------------------------------------------------------------- Suche

void EishockeyGrpPhasenAnsicht::OeffneSuche() {
    // Emptied first, otherwise each opening would add the same names again. Rows without a
    // participant or with an empty name are left out.
    m_Suche.Leere();
    for (int g = 0; g < m_Dok.GetAnzahlGruppen(); ++g)
        for (int r = 0; r < m_Dok.GetProGruppe(); ++r)
            if (const Tabellenreihe* reihe = m_Dok.GetReihe(g, r);
                reihe && reihe->Tln && reihe->Tln->Name.getCount())
                m_Suche.Namen.AddElement(reihe->Tln->Name);
    m_Suche.ZeigeUeber(m_hWnd, false);
}

long long EishockeyGrpPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    // Zero is excluded because WM_NULL also has the number 0 and would pass for a search if
    // SuchNachricht() returned 0.
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (anfrage) Suche(*anfrage);
        return 0;
    }
    return EishockeySeite::WndProc(message, wParam, lParam);
}

// Ab der letzten Fundstelle: eine Gruppe ohne Treffer gibt an die nächste ab, die vorn beginnt.
void EishockeyGrpPhasenAnsicht::Suche(const SuchAnfrage& anfrage) {
    // The position lives in the view that owns the dialog, even when another page shows the hit. A
    // hit at index 4 of group 1 stores 5, so the next search starts at game 5 of group 1 and, if
    // nothing follows there, at game 0 of group 2.
    if (anfrage.VonAnfang) m_SuchGruppe = m_SuchSpiel = 0;
    for (; m_SuchGruppe < m_Dok.GetAnzahlGruppen(); ++m_SuchGruppe, m_SuchSpiel = 0) {
        int index = -1;
        if (!m_Dok.FindePartie(m_SuchGruppe, m_SuchSpiel, anfrage.Name1, anfrage.Name2, index)) continue;
        m_SuchSpiel = index + 1;
        EishockeyGrpPhasenAnsicht* seite = m_Zeigen ? m_Zeigen(m_SuchGruppe) : nullptr;
        // Without a callback, or if it finds no page, this page shows the hit itself.
        if (!seite) seite = this;
        if (const DelPartie* p = m_Dok.GetPartie(m_SuchGruppe, index)) {
            seite->Aktualisiere();
            seite->ZeigeGefunden(p->Rechteck);
        }
        return;
    }
    // After the last group the position returns to the start and the dialog is told so, which lets
    // the next search run through all groups again.
    m_SuchGruppe = m_SuchSpiel = 0;
    m_Suche.SetSucheVonAnfang();
    ::MessageBoxW(m_hWnd, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long EishockeyGrpPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    const EishockeyGrp* grp = m_Dok.GetGruppe(m_Gruppe);
    if (!grp || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    // Die Gruppen haben keinen Abgleich: das Band bleibt leer.
    leinwand.SchliesseKopfAus(KopfHoehe);
    // List order is enough here, since the place of each box comes from the rectangles set by
    // LegeAus. Games outside the plan are skipped, just as in hit testing.
    for (long long m = 0; m < grp->Partien.GetAnzahlElemente(); ++m)
        if (DelPartie* p = m_Dok.GetPartieKaesten(m_Gruppe, static_cast<int>(m));
            p && EishockeyGruppeDok::ImPlan(*p))
            planbild::ZeichneSpiel(g, *p, sx, sy);
    return 0;
}
