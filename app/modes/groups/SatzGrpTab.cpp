/*
 * Shows the group stage of a tournament played in sets as one tab per group and turns clicks and
 * menu commands into changes of the document. Layout writes the match boxes into the document's
 * records; painting and hit testing then read those same boxes, so a layout has to run after a
 * change of group, size or plan. Changes come back through DokumentGeaendert, which lays out again
 * and repaints. Mouse positions become plan positions by adding the scroll offset. While the phase
 * page is in front, the group is neither drawn nor clickable.
 */
#include "app/modes/groups/SatzGrpTab.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/dialogs/PlatzierungsWahl.h"
#include "app/modes/groups/GruppenSuche.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpZeitplan.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SatzPartieBild.h"
#include "app/shell/views/Zeichenvorrat.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/CFenster.h"

namespace {
// The index in this list is the number the ranking command gets back from the choice and hands to
// the document, so its order matters.
constexpr const rangfolge::Folge* SatzFolgen[] = {&platzierungsfolgen::Satzmodus};
} // namespace

// Die Seite der Phase steht unter dem Kopfband mit dem Live-Bild.
SatzGrpTab::SatzGrpTab(SatzGrpDok& dok, AnsichtsRahmen& rahmen)
    : ReiterContainer(KopfHoehe, false, true), m_Dok(dok), m_Rahmen(rahmen) {
    SetDokument(&dok);
    // This registration brings the change notices; until the window exists DokumentGeaendert
    // returns at once.
    Beobachte(&dok);
}
SatzGrpTab::~SatzGrpTab() = default;

long long SatzGrpTab::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    // Returning -1 from WM_CREATE makes Windows abandon the window.
    if (!ErzeugeFeld(ReiterId, cs->cx)) return -1;
    // Group tabs go in first and in group order, so tab i is group i. NimmReiter and the search
    // rely on that; a phase page is appended behind them.
    for (int g = 0; g < m_Dok.GetAnzahlGruppen(); ++g)
        FuegeReiterAn(nullptr, m_Dok.GetGruppenRunde(g)->Name.getData(), 0);
    Zeige(m_Dok.GetAktiveGruppe());
    // Dasselbe Kontextmenü wie auf den Seiten des Gruppenturniers.
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_GRP_KONTEXT), ::GetModuleHandleW(nullptr));
    SetTimer(TimerSync, LiveSteuerung::TaktMs, nullptr);
    SetTimer(TimerBlinken, 1500, nullptr);
    return 0;
}

void SatzGrpTab::OnDestroy() {
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    // This points into the document's records and must not outlive the view's window.
    m_KontextPartie = nullptr;
    m_SuchGruppe = m_SuchPosition = 0;
    SpielplanAnsicht::OnDestroy();
}

void SatzGrpTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    if (FuegeReiterAn(seite, reiter ? reiter : L"Satz", 0) >= 0) LegeAus();
}

// Group tabs are put to the document, which may refuse the switch; tabs behind them are accepted
// without asking. With four groups, tabs 0 to 3 go to SetAktiveGruppe and tab 4 is the phase page.
bool SatzGrpTab::NimmReiter(int i) {
    return i >= m_Dok.GetAnzahlGruppen() || m_Dok.SetAktiveGruppe(i);
}

// Only a group tab needs the repaint that also reaches the docked table. The layout follows in
// both cases, because a notice with Tabelle alone does not lay out.
void SatzGrpTab::NachWahl(int /*i*/) {
    if (!SeiteAktiv()) DokumentGeaendert(aenderung::Tabelle);
    LegeAus();
}

int SatzGrpTab::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                             RECT* clip) {
    // Reiter und Seite der Phase bleiben stehen; gerollt wird nur das Bild der Gruppe.
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    // Without clearing SW_SCROLLCHILDREN, Windows would move the child windows along with the
    // picture.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

// Computes the boxes of the active group in kickoff order and derives the scroll range from them.
// Without a window or a group nothing changes.
void SatzGrpTab::PositioniereGruppe() {
    if (!m_hWnd) return;
    const int g = m_Dok.GetAktiveGruppe();
    SatzJgJRunden* gruppe = m_Dok.GetGruppenRunde(g);
    if (!gruppe) return;
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    // Below 800 pixels the plan stops shrinking and is scrolled instead: a client width of 640
    // lays out at 800, one of 1024 at 1024.
    const float w = r.right > 800 ? static_cast<float>(r.right) : 800.0f;
    KvArray<int> folge;
    for (int i : m_Dok.GetPartienNachAnstoss(g))
        folge.AddElement(i);
    const float y = satzpartiebild::LegeAus(*gruppe, folge, w, KopfHoehe, true);
    // The bottom edge gets 20 pixels of margin, so y = 500.5 gives 520; a group without matches
    // gets a fixed 60.
    const int hoehe = gruppe->Partien.GetAnzahlElemente() > 0 ? static_cast<int>(y) + 20 : 60;
    m_Dok.SetPhasenGroesse(820, hoehe);
    const bool seite = SeiteAktiv();
    // The size is stored in the document even under the phase page, but there the range is zero,
    // so the container itself does not scroll.
    SetClientRange(seite ? 0 : m_Dok.GetPhasenBreite(), seite ? 0 : m_Dok.GetPhasenHoehe());
}

void SatzGrpTab::LegeAus() {
    ReiterContainer::LegeAus();
    PositioniereGruppe();
}

void SatzGrpTab::DokumentGeaendert(unsigned was) {
    if (!m_hWnd) return;
    // Kickoffs and names can move boxes, so they need a new layout; a mere table change is just
    // repainted.
    if (was & (aenderung::Plan | aenderung::Namen)) PositioniereGruppe();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    if (!GetFrameParent()) return;
    // Die angedockte Tabelle beobachtet dasselbe Dokument; beim Wechsel der Gruppe sagt es ihr niemand.
    if (CFenster* bereich = m_Rahmen.BereichVon(m_Dok); bereich && *bereich)
        ::InvalidateRect(*bereich, nullptr, FALSE);
}

long long SatzGrpTab::WM_Paint(HWND hwnd) {
    // Created before any early return, because Windows keeps sending WM_PAINT until the update
    // region has been validated.
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    if (SeiteAktiv()) return 0;
    // Das Live-Bild steht im Kopfband, vor dessen Ausschluss.
    if (m_Dok.IstOpenligaAktiv()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 5, m_Blinkbereich);
    // From here on, matches scrolled upwards cannot paint over the header band.
    leinwand.SchliesseKopfAus(KopfHoehe);
    SatzJgJRunden* gruppe = m_Dok.GetGruppenRunde(m_Dok.GetAktiveGruppe());
    const SatzWertung wertung = m_Dok.GetWertung();
    for (long long i = 0; gruppe && i < gruppe->Partien.GetAnzahlElemente(); ++i) {
        SatzJgJRundenPartie& p = gruppe->Partien[i];
        if (!p.Heim || !p.Gast || p.Heim->Name.getCount() == 0 || p.Gast->Name.getCount() == 0) continue;
        satzpartiebild::Zeichne(leinwand.G(), p, m_Dok.GetAnzahlSpiele(), wertung.HatLaufendenSatz(p), sx,
                                sy);
    }
    return 0;
}

// A click at y = 100 with the plan scrolled by 300 is tested at plan position 400. Anything but a
// hit on a set is ignored.
long long SatzGrpTab::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    if (!pt || SeiteAktiv()) return 0;
    int art = SatzGrpDok::PunktNichts;
    SatzJgjSpiele* spiel = nullptr;
    SatzPartien* satz = nullptr;
    SatzJgJRundenPartie* p = satzbild::PartieAnPunkt(
        m_Dok.GetGruppenRunde(m_Dok.GetAktiveGruppe()), static_cast<float>(pt->x + GetScrollPosx()),
        static_cast<float>(pt->y + GetScrollPosy()), art, &spiel, &satz);
    if (p && art == SatzGrpDok::PunktSatz && spiel && satz) TrageSatzEin(p, spiel, satz);
    return 0;
}

void SatzGrpTab::TrageSatzEin(SatzJgJRundenPartie* p, SatzJgjSpiele* spiel, SatzPartien* satz) {
    // LiveSperre comes last because it shows a message; a match still lacking a side is left
    // silently.
    if (!p || !spiel || !satz || !p->Heim || !p->Gast || LiveSperre()) return;
    // The document wants the position of the set within its game, so it is found by address: the
    // third set gives 2.
    long long stelle = 0;
    while (stelle < spiel->Saetze.GetAnzahlElemente() && &spiel->Saetze[stelle] != satz) ++stelle;
    if (!m_Dok.KannSatzEintragen(*spiel, static_cast<int>(stelle))) return;
    // Erst ein neuer Stand oder "Offen" ändert den Satz; weist das Dokument die Punkte ab, kommt der Dialog
    // mit ihnen wieder, und jeder andere Weg hinaus lässt den Satz, wie er war.
    using Stand = SatzGrpDok::Satzstand;
    // The dialog starts with the stored points. After a refusal the loop passes the entered ones
    // back in, so the user corrects them instead of starting over.
    SatzErgebnis e{SatzErgebnis::Keine, satz->PunkteHeim, satz->PunkteGast};
    Stand stand = Stand::Offen;
    const auto frage = [this] {
        if (::MessageBoxW(m_hWnd, L"Satz ist schon fertig, soll er geändert werden?", L"Satz fertig",
                          MB_YESNO) == IDYES)
            return true;
        NeuZeichnen(false);
        return false;
    };
    const auto dialog = [&] {
        do {
            e = FrageSatzErgebnis(m_hWnd, *p->Heim, *p->Gast, e.PunkteHeim, e.PunkteGast);
            if (e.Stand == SatzErgebnis::Keine) return ergebnisweg::Ende::Nichts;
            stand = e.Stand == SatzErgebnis::Fertig   ? Stand::Fertig
                    : e.Stand == SatzErgebnis::Laeuft ? Stand::Laeuft
                                                      : Stand::Offen;
        } while (m_Dok.VerweigertSatz(*p, *spiel, *satz, e.PunkteHeim, e.PunkteGast, stand));
        return stand == Stand::Offen ? ergebnisweg::Ende::Offen : ergebnisweg::Ende::Ergebnis;
    };
    // Captures by reference, so it books what the dialog has left in e and stand. It serves both
    // for a result and for reopening, since stand already tells them apart.
    const auto bucht = [&] { return m_Dok.SetzeSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, stand); };
    ergebnisweg::Trage(satz->SatzFertig, frage, dialog, bucht, bucht);
}

// Nur ein Namensfeld öffnet das Menü; der Befehl gilt der Partie unter dem Klick.
long long SatzGrpTab::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    // Cleared first, so a click beside a name leaves no earlier match as the target.
    m_KontextPartie = nullptr;
    if (!pt || SeiteAktiv()) return 0;
    const KvPoint punkt(pt->x + GetScrollPosx(), pt->y + GetScrollPosy());
    int art = SatzGrpDok::PunktNichts;
    SatzJgJRundenPartie* p =
        satzbild::PartieAnPunkt(m_Dok.GetGruppenRunde(m_Dok.GetAktiveGruppe()), static_cast<float>(punkt.x),
                                static_cast<float>(punkt.y), art);
    if (!p || (art != SatzGrpDok::PunktHeim && art != SatzGrpDok::PunktGast)) return 0;
    m_KontextPartie = p;
    // Kept in plan coordinates, because KontextBefehl compares it with the box; the menu itself
    // opens at the unscrolled point.
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

// Heim oder Gast nach der Seite des Klicks: bis zur Mitte des Kastens Heim.
void SatzGrpTab::KontextBefehl(int id) {
    SatzJgJRundenPartie* p = m_KontextPartie;
    // Taken and cleared before acting, so one right click serves one command and a later command
    // without a new click does nothing.
    m_KontextPartie = nullptr;
    if (!p) return;
    if (id == ID_GRP_VERTAUSCHEN) {
        m_Dok.TauscheSeiten(p);
        return;
    }
    // With a box at X = 100 and width 200, clicks up to x = 200 mean Heim and 201 means Gast.
    Teilnehmer* tln = m_Kontextpunkt.x <= p->Rechteck.X + p->Rechteck.Width / 2 ? p->Heim : p->Gast;
    KvStringW liste;
    int icon = -1;
    // The flag is true for assigning and false for removing; the document is touched only if the
    // helper reports success.
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_GRP_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(tln, liste, icon);
}

void SatzGrpTab::OeffneSuche() {
    gruppensuche::Oeffne(m_Suche, m_Dok, m_hWnd);
}

long long SatzGrpTab::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    auto suche = [this](const wchar_t* name, bool vonAnfang) { Suche(name, vonAnfang); };
    if (gruppensuche::NimmNachricht(message, lParam, suche)) return 0;
    return SpielplanAnsicht::WndProc(message, wParam, lParam);
}

// Jeder Treffer wählt den Reiter seiner Gruppe, rollt zur Partie und umrandet sie bis zum nächsten Zeichnen.
void SatzGrpTab::Suche(const wchar_t* name, bool vonAnfang) {
    if (vonAnfang) m_SuchGruppe = m_SuchPosition = 0;
    int gruppe = -1, index = -1;
    SatzJgJRundenPartie* p =
        m_Dok.SuchePartie(m_SuchGruppe, m_SuchPosition, KvStringW(name ? name : L""), gruppe, index);
    if (!p) {
        // Back to the start, so the next search begins again with the first group.
        m_SuchGruppe = m_SuchPosition = 0;
        gruppensuche::MeldeEnde(m_Suche, m_hWnd);
        return;
    }
    m_SuchGruppe = gruppe;
    // The next search continues behind this hit: after index 3 it starts at position 4 of the same
    // group.
    m_SuchPosition = index + 1;
    // The tab is switched before the rectangle is used, since the hit has to be scrolled to within
    // its own group's picture.
    WaehleReiter(gruppe);
    ZeigeSuchtreffer(p->Rechteck, true);
}

long long SatzGrpTab::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case ID_GRP_VERTAUSCHEN:
    case ID_GRP_LOGO_ZUWEISEN:
    case ID_GRP_LOGO_ENTFERNEN:
        KontextBefehl(id);
        return 0;
    case ID_SATZGRP_SUCHEN:
        OeffneSuche();
        return 0;
    case ID_SATZGRP_TABPL_FINDUNG:
        if (platzierungswahl::Waehle(m_hWnd, SatzFolgen) == 0) m_Dok.WaehlePlatzierungsfolge(0);
        return 0;
    case ID_SATZGRP_ZEITPLAN: {
        DialogSatzGrpZeitplan dialog;
        dialog.SetDokument(&m_Dok);
        dialog.DoModal(m_hWnd);
        // New kickoffs can change the order of the matches, and with it every box below.
        PositioniereGruppe();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    }
    case ID_SATZGRP_IMPORT_TLN:
        ImportiereDatei(false);
        return 0;
    case ID_SATZGRP_IMPORT_ERG:
        if (!LiveSperre()) ImportiereDatei(true);
        return 0;
    default:
        // True means the command was one of the OpenligaDB ones, even if nothing was started.
        if (BefehlOpenliga(id)) return 0;
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

void SatzGrpTab::ImportiereDatei(bool ergebnisse) {
    KvStringW pfad;
    if (!WaehleImportDatei(pfad)) return;
    if (ergebnisse)
        m_Dok.ImportiereErgebnisse(pfad.getData());
    else
        m_Dok.ImportiereTeilnehmer(pfad.getData());
}
