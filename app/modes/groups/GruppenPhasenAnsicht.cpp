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

bool Benannt(const Partie& p) {
    return p.Heim && p.Gast && p.Heim->Name.getCount() && p.Gast->Name.getCount();
}

} // namespace

GruppenPhasenAnsicht::GruppenPhasenAnsicht(GruppenTurnierDok& dok, AnsichtsRahmen& rahmen,
                                           SeitenWirt<GruppenPhasenAnsicht>* wirt)
    : m_Dok(dok), m_Rahmen(rahmen), m_pWirt(wirt) {
    SetDokument(&dok);
}

GruppenPhasenAnsicht::~GruppenPhasenAnsicht() {
    StoppeLiveTakt();
    GibRessourcenFrei();
}

GruppenTurnierDok* GruppenPhasenAnsicht::Dok() const {
    return &m_Dok;
}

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
    GruppenTurnierDok* dok = Dok();
    if (!m_pRahmenFenster || !dok) return -1;
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_GRP_KONTEXT), ::GetModuleHandleW(nullptr));
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    PositioniereGruppe();
    StarteLiveTakt();
    Beobachte(dok);
    return 1;
}

void GruppenPhasenAnsicht::OnDestroy() {
    StoppeLiveTakt();
    GibRessourcenFrei();
    KvAnsicht::OnDestroy();
}

void GruppenPhasenAnsicht::DokumentGeaendert(unsigned was) {
    if (!m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    Aktualisiere();
}

// Spiele ohne zwei benannte Seiten nehmen keinen Platz; ihre alten Kästen bleiben, werden aber nicht geprüft.
void GruppenPhasenAnsicht::PositioniereGruppe() {
    GruppenTurnierDok* dok = Dok();
    if (!dok) return;
    const float w = planbild::KastenBreite(GetClientRect().right);
    KvArray<int> folge;
    dok->GetPartienNachAnstoss(m_Gruppe, folge);
    float y = KopfHoehe;
    for (long long n = 0; n < folge.GetAnzahlElemente(); ++n) {
        Partie* p = dok->GetGruppenPartie(m_Gruppe, folge[n]);
        if (p && Benannt(*p)) y = planbild::LegeSpielAus(*p, y, w);
    }
    dok->SetPhasenGroesse(820, static_cast<int>(y) + 20);
}

void GruppenPhasenAnsicht::Aktualisiere() {
    GruppenTurnierDok* dok = Dok();
    if (!dok || !m_hWnd) return;
    PositioniereGruppe();
    SetClientRange(dok->GetPhasenBreite(), dok->GetPhasenHoehe());
    NeuZeichnen(false);
}

long long GruppenPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    GruppenTurnierDok* dok = Dok();
    if (!dok) return 0;
    PositioniereGruppe();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(dok->GetPhasenBreite(), dok->GetPhasenHoehe());
    return ergebnis;
}

KvStringW GruppenPhasenAnsicht::StatusAnfang(const Partie& p) {
    KvStringW text;
    const tm& a = p.Anstoss;
    if (p.AnstossBekannt && a.tm_wday >= 0 && a.tm_wday <= 6)
        text.Format(L"%02d.%02d.%04d - %02d:%02d - Partie", a.tm_mday, a.tm_mon, a.tm_year, a.tm_hour, a.tm_min);
    else
        text = L"Partie";
    return text;
}

KvStringW GruppenPhasenAnsicht::Statuszeile(const Partie& p) {
    KvStringW text = StatusAnfang(p);
    text += p.Fertig ? L" ist zu Ende" : p.Laeuft ? L" läuft" : L" ist offen";
    return text;
}

long long GruppenPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    GruppenTurnierDok* dok = Dok();
    if (!dok || !Zeichenvorrat::Get()) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    // Das Live-Bild steht im Kopfband, vor dessen Ausschluss.
    if (dok->IstOpenligaAktiv()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 5, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    for (int i = 0; i < dok->GetPartienProGruppe(); ++i) {
        Partie* p = dok->GetGruppenPartie(m_Gruppe, i);
        if (!p || !Benannt(*p)) continue;
        planbild::ZeichneGruppenSpiel(leinwand.G(), *p, sx, sy, dok->GetHalbzeit(), dok->GetSpielzeit(),
                                      StatusAnfang(*p), Statuszeile(*p));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------- Maus

bool GruppenPhasenAnsicht::Bereit() const {
    const GruppenTurnierDok* dok = Dok();
    return dok && m_pRahmenFenster && m_Gruppe >= 0 && m_Gruppe < dok->GetAnzahlGruppen();
}

Partie* GruppenPhasenAnsicht::Spiel(int i) const {
    GruppenTurnierDok* dok = Dok();
    return dok ? dok->GetGruppenPartie(m_Gruppe, i) : nullptr;
}

SpieltagSeite::Treffer GruppenPhasenAnsicht::Triff(const KvPoint& punkt) {
    Treffer t;
    int art = GruppenTurnierDok::PunktNichts;
    if (!gruppenpunkt::PartieAnPunkt(*Dok(), m_Gruppe, punkt, t.Spiel, art, t.Tor) || !Spiel(t.Spiel))
        return Treffer{};
    t.Art = ZoneVon(art);
    return t;
}

void GruppenPhasenAnsicht::FuerJedenKnopf(const KnopfBesuch& f) {
    for (int k = 0; k < Dok()->GetPartienProGruppe(); ++k)
        if (Partie* q = Spiel(k)) f(k, q->TrefferAuswahl, q->TrefferKnopf);
}

bool GruppenPhasenAnsicht::LiveSperre(HWND besitzer, const GruppenTurnierDok* dok) {
    if (!dok || !dok->IstOpenligaAktiv()) return false;
    ::MessageBoxW(besitzer, L"solange Import altiv ist können keine Änderungen gemacht werden", L"Achtung", MB_OK);
    return true;
}

bool GruppenPhasenAnsicht::Gesperrt() {
    return LiveSperre(*m_pRahmenFenster, Dok());
}

// Der Dialog zeigt das Spiel, wie es steht; weist das Dokument das Getippte ab, kommt er damit wieder. Erst
// ein neues Ergebnis oder "Offen" ändert das Spiel, jeder andere Weg hinaus lässt es samt Marken, wie es war.
void GruppenPhasenAnsicht::FrageErgebnis(int spiel) {
    GruppenTurnierDok* dok = Dok();
    Partie* p = Spiel(spiel);
    if (!Benannt(*p)) return;
    SpielErgebnis e{true, p->ToreHeim, p->ToreGast, false, false};
    const auto frage = [this] { return FragePartieAendern(m_hWnd); };
    const auto dialog = [&] {
        return FrageSpielErgebnisBisAngenommen(m_hWnd, dok->GetEinheit(), *p, e, [&](const SpielErgebnis& t) {
            return dok->VerweigertErgebnis(p, t.ToreHeim, t.ToreGast, t.Fertig, t.Aktiv);
        });
    };
    const auto bucht = [&] {
        if (!dok->SetzeErgebnis(p, e.ToreHeim, e.ToreGast, e.Fertig, e.Aktiv)) return false;
        dok->LoescheMarken(p);
        return true;
    };
    if (!ergebnisweg::Trage(p->Fertig, frage, dialog, bucht, bucht)) return;
    if (dok->GetOffenePartien() < 1) ::MessageBoxW(m_hWnd, AllesGespielt, L"Gruppenphase!", MB_OK);
    if (m_pRahmenFenster) m_Rahmen.ZeigeOffenePartien();
}

void GruppenPhasenAnsicht::SchalteTorliste(int spiel) {
    Partie* p = Spiel(spiel);
    p->TrefferOffen = !p->TrefferOffen;
    PositioniereGruppe();
    SetClientRange(Dok()->GetPhasenBreite(), Dok()->GetPhasenHoehe());
}

void GruppenPhasenAnsicht::NeuesTor(int spiel, int seite) {
    Partie* p = Spiel(spiel);
    toreingabe::NeuesTor(m_hWnd, p->Treffer, p->ToreHeim, p->ToreGast, seite,
                         [&](const Trefferliste& t) { Dok()->FuegeTorHinzu(p, t); });
}

void GruppenPhasenAnsicht::LoescheTor(int spiel, int tor) {
    Partie* p = Spiel(spiel);
    toreingabe::LoescheTor(p->Treffer, tor, [&](int k) { return Dok()->LoescheTor(p, k); });
}

void GruppenPhasenAnsicht::AendereTor(int spiel, int tor) {
    Partie* p = Spiel(spiel);
    toreingabe::AendereTor(m_hWnd, p->Treffer, tor,
                           [&](int k, const Trefferliste& neu) { Dok()->AendereTor(p, k, neu); });
}

void GruppenPhasenAnsicht::ZeigeKontext(const POINT& client) {
    const KvPoint punkt = Zeichenpunkt(client);
    if (Triff(punkt).Art == Zone::Nichts) return;
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, client);
}

// Heim oder Gast nach der Seite des Klicks: bis zur Mitte des Kastens Heim.
void GruppenPhasenAnsicht::KontextBefehl(int id) {
    GruppenTurnierDok* dok = Dok();
    const KvPoint punkt = m_Kontextpunkt;
    m_Kontextpunkt = KvPoint(0, 0);
    const Treffer t = dok ? Triff(punkt) : Treffer{};
    Partie* p = t.Art != Zone::Nichts ? Spiel(t.Spiel) : nullptr;
    if (!p) return;
    if (id == ID_GRP_VERTAUSCHEN) {
        if (!LiveSperre(m_hWnd, dok)) dok->TauscheSeiten(p);
        return;
    }
    Teilnehmer* tln = punkt.x <= p->Rechteck.X + p->Rechteck.Width / 2 ? p->Heim : p->Gast;
    KvStringW liste;
    int icon = -1;
    if (tln && WaehleTeilnehmerLogo(tln->Name, id == ID_GRP_LOGO_ZUWEISEN, liste, icon)) dok->SetzeLogo(tln, liste, icon);
}

bool GruppenPhasenAnsicht::LiveAktiv() const {
    return Dok()->IstOpenligaAktiv();
}

long long GruppenPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (id == ID_GRP_VERTAUSCHEN || id == ID_GRP_LOGO_ZUWEISEN || id == ID_GRP_LOGO_ENTFERNEN) {
        if (Dok() && m_pRahmenFenster) KontextBefehl(id);
        return 0;
    }
    return KvAnsicht::OnCommand(id, code, steuerelement);
}

// ---------------------------------------------------------------------------------------------- Suche

void GruppenPhasenAnsicht::OeffneSuche() {
    gruppensuche::Oeffne(m_Suche, Dok(), m_hWnd);
}

long long GruppenPhasenAnsicht::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    auto suche = [this](const wchar_t* name, bool vonAnfang) { Suche(name, vonAnfang); };
    if (gruppensuche::NimmNachricht(message, lParam, Dok() != nullptr, suche)) return 0;
    return KvAnsicht::WndProc(message, wParam, lParam);
}

// Jeder Treffer zeigt die Seite seiner Gruppe, rollt zum Spiel und umrandet es bis zum nächsten Zeichnen.
void GruppenPhasenAnsicht::Suche(const wchar_t* name, bool vonAnfang) {
    GruppenTurnierDok* dok = Dok();
    if (vonAnfang) m_Suchposition = 0;
    int index = -1;
    Partie* p = dok->SuchePartieAb(m_Suchposition, name, index);
    if (!p) {
        m_Suchposition = 0;
        gruppensuche::MeldeEnde(m_Suche, m_hWnd);
        return;
    }
    m_Suchposition = index + 1;
    const int gruppe = index / dok->GetPartienProGruppe();
    GruppenPhasenAnsicht* ziel = m_pWirt ? m_pWirt->ZeigeSeite(gruppe) : (gruppe == m_Gruppe ? this : nullptr);
    if (!ziel) return;
    ziel->Aktualisiere();
    ziel->ZeigeSuchtreffer(p->Rechteck);
}
