/*
 * Shows the games of one group as a scrollable list of boxes and handles mouse, context menu,
 * result entry and search on it. PositioniereGruppe is the base of it all: it writes each box's
 * position into the game, and painting, hit testing and search read it from there. Changes go to
 * the document, which reports back through DokumentGeaendert, and that lays out and repaints.
 * While the live import is active, editing is locked. All pages share the document and its one
 * stored plan size.
 */
#include "app/modes/groups/GruppenPhasenAnsicht.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/groups/GruppenPunkt.h"
#include "app/modes/groups/GruppenSuche.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/kinds/ErgebnisWeg.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"
#include "app/shell/views/Zeichenvorrat.h"

namespace {

// Both sides must exist and have a name; layout, painting and result entry use this same test.
bool Benannt(const Partie& p) {
    return p.Heim && p.Gast && p.Heim->Name.getCount() && p.Gast->Name.getCount();
}

} // namespace

GruppenPhasenAnsicht::GruppenPhasenAnsicht(GruppenTurnierDok& dok, AnsichtsRahmen& rahmen,
                                           seitenwirt::Zeigen<GruppenPhasenAnsicht>* wirt)
    : m_Dok(dok), m_Rahmen(rahmen), m_pWirt(wirt) {
    SetDokument(&dok);
}

GruppenPhasenAnsicht::~GruppenPhasenAnsicht() {
    StoppeLiveTakt();
    GibRessourcenFrei();
}

// Runs from OnDestroy and again from the destructor, so each step has to tolerate a second call:
// handles are tested first and pointers reset. Observation ends first, so that no change report
// arrives halfway through.
void GruppenPhasenAnsicht::GibRessourcenFrei() {
    Beobachte(nullptr);
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    m_pRahmenFenster = nullptr;
    m_Hover = false;
    m_Suchposition = 0;
}

long long GruppenPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    m_pRahmenFenster = GetFrameParent();
    // Returning -1 from the creation message makes Windows abandon the window.
    if (!m_pRahmenFenster) return -1;
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_GRP_KONTEXT), ::GetModuleHandleW(nullptr));
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    PositioniereGruppe();
    StarteLiveTakt();
    // Observation starts last, when menu and layout are in place for the first report.
    Beobachte(&m_Dok);
    return 1;
}

void GruppenPhasenAnsicht::OnDestroy() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

void GruppenPhasenAnsicht::DokumentGeaendert(unsigned was) {
    // The legend does not appear in this view, so a change to it alone needs no new layout.
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    Aktualisiere();
}

// Spiele ohne zwei benannte Seiten nehmen keinen Platz; ihre alten Kästen bleiben, werden aber nicht geprüft.
void GruppenPhasenAnsicht::PositioniereGruppe() {
    const float w = planbild::KastenBreite(GetClientRect().right);
    KvArray<int> folge;
    m_Dok.GetPartienNachAnstoss(m_Gruppe, folge);
    float y = KopfHoehe;
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n) {
        Partie* p = m_Dok.GetGruppenPartie(m_Gruppe, folge[n]);
        if (p && Benannt(*p)) y = planbild::LegeSpielAus(*p, y, w);
    }
    // The height is the end of the last box plus 20. The document keeps one size for all groups,
    // so callers read it back right after this call, before another page can overwrite it.
    m_Dok.SetPhasenGroesse(820, static_cast<int>(y) + 20);
}

void GruppenPhasenAnsicht::Aktualisiere() {
    if (!m_hWnd) return;
    PositioniereGruppe();
    SetClientRange(m_Dok.GetPhasenBreite(), m_Dok.GetPhasenHoehe());
    NeuZeichnen(false);
}

// The box width follows the window width, so the boxes are laid out anew before the base class
// handles the new size, and the scroll range is set afterwards.
long long GruppenPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    PositioniereGruppe();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(m_Dok.GetPhasenBreite(), m_Dok.GetPhasenHoehe());
    return ergebnis;
}

KvStringW GruppenPhasenAnsicht::StatusAnfang(const Partie& p) {
    KvStringW text;
    const tm& a = p.Anstoss;
    // A weekday outside 0 to 6 counts as an unusable date, and the text falls back to the short
    // form.
    if (p.AnstossBekannt && a.tm_wday >= 0 && a.tm_wday <= 6)
        text.Format(L"%02d.%02d.%04d - %02d:%02d - Partie", a.tm_mday, a.tm_mon, a.tm_year, a.tm_hour, a.tm_min);
    else
        text = L"Partie";
    return text;
}

KvStringW GruppenPhasenAnsicht::Statuszeile(const Partie& p) {
    KvStringW text = StatusAnfang(p);
    // Fertig outranks Laeuft: a game with both marks reads as finished.
    text += p.Fertig ? L" ist zu Ende" : p.Laeuft ? L" läuft" : L" ist offen";
    return text;
}

long long GruppenPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    if (!Zeichenvorrat::Get()) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    // Das Live-Bild steht im Kopfband, vor dessen Ausschluss.
    if (m_Dok.IstOpenligaAktiv()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 5, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    // Index order is enough here, since the order by kickoff is already contained in the stored
    // boxes. Unnamed games must be skipped because they still carry an old box.
    for (int i = 0; i < m_Dok.GetPartienProGruppe(); ++i) {
        Partie* p = m_Dok.GetGruppenPartie(m_Gruppe, i);
        if (!p || !Benannt(*p)) continue;
        planbild::ZeichneGruppenSpiel(leinwand.G(), *p, sx, sy, m_Dok.GetHalbzeit(), m_Dok.GetSpielzeit(),
                                      StatusAnfang(*p), Statuszeile(*p));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------- Maus

bool GruppenPhasenAnsicht::Bereit() const {
    return m_pRahmenFenster && m_Gruppe >= 0 && m_Gruppe < m_Dok.GetAnzahlGruppen();
}

Partie* GruppenPhasenAnsicht::Spiel(int i) const {
    return m_Dok.GetGruppenPartie(m_Gruppe, i);
}

GruppenPhasenAnsicht::Treffer GruppenPhasenAnsicht::Triff(const KvPoint& punkt) {
    Treffer t;
    int art = GruppenTurnierDok::PunktNichts, index = -1;
    // Every failure returns a fresh Treffer, because t.Tor may already have been written by then.
    if (!gruppenpunkt::PartieAnPunkt(m_Dok, m_Gruppe, punkt, index, art, t.Tor)) return Treffer{};
    t.Spiel = Spiel(index);
    if (!t.Spiel) return Treffer{};
    t.Art = ZoneVon(art);
    return t;
}

void GruppenPhasenAnsicht::FuerJedenKnopf(const std::function<void(Partie&)>& f) {
    for (int k = 0; k < m_Dok.GetPartienProGruppe(); ++k)
        if (Partie* q = Spiel(k)) f(*q);
}

bool GruppenPhasenAnsicht::LiveSperre(HWND besitzer, const GruppenTurnierDok& dok) {
    if (!dok.IstOpenligaAktiv()) return false;
    ::MessageBoxW(besitzer, L"solange Import altiv ist können keine Änderungen gemacht werden", L"Achtung", MB_OK);
    return true;
}

bool GruppenPhasenAnsicht::Gesperrt() {
    // Dereferences the frame window, so it must not be called before Bereit has confirmed it.
    return LiveSperre(*m_pRahmenFenster, m_Dok);
}

// Der Dialog zeigt das Spiel, wie es steht; weist das Dokument das Getippte ab, kommt er damit wieder. Erst
// ein neues Ergebnis oder "Offen" ändert das Spiel, jeder andere Weg hinaus lässt es samt Marken, wie es war.
void GruppenPhasenAnsicht::FrageErgebnis(Partie& spiel) {
    Partie* p = &spiel;
    if (!Benannt(*p)) return;
    // Filled with the current score; the dialog writes its entries into e, and bucht reads them
    // from there.
    SpielErgebnis e{true, p->ToreHeim, p->ToreGast, false, false};
    const auto frage = [this] { return FragePartieAendern(m_hWnd); };
    const auto dialog = [&] {
        return FrageSpielErgebnisBisAngenommen(
            m_hWnd, m_Dok.GetEinheit(), *p, e, [&](const SpielErgebnis& t) {
                return m_Dok.VerweigertErgebnis(p, t.ToreHeim, t.ToreGast, t.Fertig, t.Aktiv);
            });
    };
    // The marks are cleared only after the document has accepted the result; a refusal leaves them
    // as they were.
    const auto bucht = [&] {
        if (!m_Dok.SetzeErgebnis(p, e.ToreHeim, e.ToreGast, e.Fertig, e.Aktiv)) return false;
        m_Dok.LoescheMarken(p);
        return true;
    };
    if (!ergebnisweg::Trage(p->Fertig, frage, dialog, bucht, bucht)) return;
    if (m_Dok.GetOffenePartien() < 1) ::MessageBoxW(m_hWnd, AllesGespielt, L"Gruppenphase!", MB_OK);
    // Dialog and message box process messages while open, and GibRessourcenFrei may have cleared
    // the pointer meanwhile, hence the test at this point.
    if (m_pRahmenFenster) m_Rahmen.ZeigeOffenePartien();
}

// Opening or closing the goal list changes the height of the box, so all boxes below move and the
// scroll range has to follow.
void GruppenPhasenAnsicht::SchalteTorliste(Partie& spiel) {
    m_Dok.KlappeTore(&spiel);
    PositioniereGruppe();
    SetClientRange(m_Dok.GetPhasenBreite(), m_Dok.GetPhasenHoehe());
}

void GruppenPhasenAnsicht::NeuesTor(Partie& spiel, int seite) {
    Partie* p = &spiel;
    // The dialog only collects the entry; the change itself is made by the document through the
    // callback. Deleting and changing a goal work the same way.
    toreingabe::NeuesTor(m_hWnd, p->Treffer, p->ToreHeim, p->ToreGast, seite,
                         [&](const Trefferliste& t) { m_Dok.FuegeTorHinzu(p, t); });
}

void GruppenPhasenAnsicht::LoescheTor(Partie& spiel, int tor) {
    Partie* p = &spiel;
    toreingabe::LoescheTor(p->Treffer, tor, [&](int k) { return m_Dok.LoescheTor(p, k); });
}

void GruppenPhasenAnsicht::AendereTor(Partie& spiel, int tor) {
    Partie* p = &spiel;
    toreingabe::AendereTor(m_hWnd, p->Treffer, tor,
                           [&](int k, const Trefferliste& neu) { m_Dok.AendereTor(p, k, neu); });
}

void GruppenPhasenAnsicht::ZeigeKontext(const POINT& client) {
    const KvPoint punkt = Zeichenpunkt(client);
    if (Triff(punkt).Art == Zone::Nichts) return;
    // The menu command arrives later through OnCommand. What is kept is the point, in drawing
    // coordinates, and not the game, so KontextBefehl looks the game up afresh.
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, client);
}

// Heim oder Gast nach der Seite des Klicks: bis zur Mitte des Kastens Heim.
void GruppenPhasenAnsicht::KontextBefehl(int id) {
    const KvPoint punkt = m_Kontextpunkt;
    // The point is used up by one command, so a later one cannot reuse it.
    m_Kontextpunkt = KvPoint(0, 0);
    const Treffer t = Triff(punkt);
    Partie* p = t.Art != Zone::Nichts ? t.Spiel : nullptr;
    if (!p) return;
    if (id == ID_GRP_VERTAUSCHEN) {
        // The live lock applies to swapping sides, while logos can still be changed during the
        // import.
        if (!LiveSperre(m_hWnd, m_Dok)) m_Dok.TauscheSeiten(p);
        return;
    }
    Teilnehmer* tln = punkt.x <= p->Rechteck.X + p->Rechteck.Width / 2 ? p->Heim : p->Gast;
    KvStringW liste;
    int icon = -1;
    // The comparison tells assigning from removing; the logo is set only if the function reports
    // success.
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_GRP_LOGO_ZUWEISEN, liste, icon))
        m_Dok.SetzeLogo(tln, liste, icon);
}

bool GruppenPhasenAnsicht::LiveAktiv() const {
    return m_Dok.IstOpenligaAktiv();
}

long long GruppenPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (id == ID_GRP_VERTAUSCHEN || id == ID_GRP_LOGO_ZUWEISEN || id == ID_GRP_LOGO_ENTFERNEN) {
        // The three commands count as handled even without a frame window and do not reach the
        // base class.
        if (m_pRahmenFenster) KontextBefehl(id);
        return 0;
    }
    return KvAnsicht::OnCommand(id, code, steuerelement);
}

// ---------------------------------------------------------------------------------------------- Suche

void GruppenPhasenAnsicht::OeffneSuche() {
    gruppensuche::Oeffne(m_Suche, m_Dok, m_hWnd);
}

long long GruppenPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    auto suche = [this](const wchar_t* name, bool vonAnfang) { Suche(name, vonAnfang); };
    // Messages from the search dialog are taken out first and lead to Suche; everything else goes
    // to the base class.
    if (gruppensuche::NimmNachricht(message, lParam, suche)) return 0;
    return KvAnsicht::WndProc(message, wParam, lParam);
}

// Jeder Treffer zeigt die Seite seiner Gruppe, rollt zum Spiel und umrandet es bis zum nächsten Zeichnen.
void GruppenPhasenAnsicht::Suche(const wchar_t* name, bool vonAnfang) {
    if (vonAnfang) m_Suchposition = 0;
    int index = -1;
    Partie* p = m_Dok.SuchePartieAb(m_Suchposition, name, index);
    if (!p) {
        // After the last hit the next search starts from the beginning again.
        m_Suchposition = 0;
        gruppensuche::MeldeEnde(m_Suche, m_hWnd);
        return;
    }
    m_Suchposition = index + 1;
    // The index runs through all groups: with 6 games each, 14 is the third group, index 2, and
    // the next search continues at 15.
    const int gruppe = index / m_Dok.GetPartienProGruppe();
    // Without a host this view can show nothing but its own group; a hit elsewhere is passed over,
    // though the search position has already moved on.
    GruppenPhasenAnsicht* ziel = m_pWirt ? m_pWirt->ZeigeSeite(gruppe) : (gruppe == m_Gruppe ? this : nullptr);
    if (!ziel) return;
    // Lays out the target page first, because the box passed on in the next line must match that
    // page's width.
    ziel->Aktualisiere();
    ziel->ZeigeSuchtreffer(p->Rechteck);
}
