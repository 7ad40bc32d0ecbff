#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"

#include "app/dialogs/DialogDELErg.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include <commctrl.h>

namespace {

constexpr int NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK
constexpr int NotifyAuswahlGeaendert = 1;  // CBN_SELCHANGE

} // namespace


DELPhasenAnsicht::~DELPhasenAnsicht() {
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_SpieltagWahl && ::IsWindow(m_SpieltagWahl)) m_SpieltagWahl.DestroyWindow();
}


// ---------------------------------------------------------------------------------------------- Anlegen

long long DELPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    if (!LegeSteuerungAn(false)) return -1;
    DELDok* dok = GetDEL();
    m_SpieltagWahl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0,
                          40, 160, 300, m_hWnd, SpieltagWahlId);
    m_Schrift.Besitze(::CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
    if (m_Schrift) ::SendMessageW(m_SpieltagWahl, WM_SETFONT, reinterpret_cast<WPARAM>(m_Schrift.Get()), TRUE);
    m_SpieltagWahl.SetMinVisible(20);
    m_SpieltagWahl.SetExtendedUI(TRUE);
    for (int d = 0; d < dok->GetAnzahlSpieltage(); ++d) {
        KvStringW name;
        name.Format(L"Spieltag %d", d + 1);
        const int index = m_SpieltagWahl.AddString(name);
        if (index >= 0) m_SpieltagWahl.SetItemData(index, d);
    }
    m_SpieltagWahl.SetCurSel(dok->GetAktSpieltag());
    return 1;
}

void DELPhasenAnsicht::OnDestroy() {
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    if (m_SpieltagWahl && ::IsWindow(m_SpieltagWahl)) m_SpieltagWahl.DestroyWindow();
    m_Schrift = KvFontHalter();
    DELSeite::OnDestroy();
}

void DELPhasenAnsicht::DokumentGeaendert(unsigned was) {
    DELDok* dok = GetDEL();
    if (dok && m_SpieltagWahl && m_SpieltagWahl.GetCurSel() != dok->GetAktSpieltag())
        m_SpieltagWahl.SetCurSel(dok->GetAktSpieltag());
    DELSeite::DokumentGeaendert(was);
}

void DELPhasenAnsicht::LegeAus() {
    DELDok* dok = GetDEL();
    if (!dok) return;
    const int d = dok->GetAktSpieltag();
    if (!dok->GetSpieltag(d)) return;
    const float w = Breite();
    float y = KopfHoehe;
    for (int m : dok->SpieltagNachAnstoss(d))
        if (DelPartie* p = dok->GetPartieKaesten(d, m)) y = planbild::LegeSpielAus(*p, y, w);
    m_Groesse = SIZE{820, static_cast<long>(y) + 20};
}


void DELPhasenAnsicht::ZeigeSpieltag(int d) {
    DELDok* dok = GetDEL();
    if (!dok || !dok->SetzeAktSpieltag(d)) return;
    if (m_SpieltagWahl) m_SpieltagWahl.SetCurSel(d);
    VersteckeNamenWahl();
    SetScrollPos(0, SB_VERT, TRUE);
    Aktualisiere();
}

long long DELPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    if (!GetDEL()) return 0;
    LegeAus();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    PlatziereKopf(m_SpieltagWahl);
    return ergebnis;
}


// ---------------------------------------------------------------------------------------------- Maus

long long DELPhasenAnsicht::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    DELDok* dok = GetDEL();
    if (!dok || !m_pRahmen || !pt) return 0;
    VersteckeNamenWahl();
    m_WahlSpiel = m_WahlSeite = -1;
    if (pt->y <= KopfHoehe) return 0;
    const int d = dok->GetAktSpieltag();
    const DelTreffer t = dok->HitTestSpieltag(d, static_cast<float>(pt->x + GetScrollPosx()),
                                              static_cast<float>(pt->y + GetScrollPosy()));
    DelPartie* p = dok->GetPartieKaesten(d, t.Spiel);
    if (!p) return 0;
    switch (t.Ziel) {
    case DelZiel::Feld:
        if (Gesperrt()) return 0;
        if ((t.Seite == 1 || t.Seite == 2) && !p->Fertig)
            KlickeNamensfeld(t.Spiel, t.Seite);
        else
            FrageErgebnis(t.Spiel);
        return 0;
    default: {
        const auto maus = [&] {
            const Gdiplus::PointF jetzt = MausImInhalt();
            return dok->HitTestSpieltag(d, jetzt.X, jetzt.Y);
        };
        eishockeyseite::TorKlick(m_hWnd, *dok, d, t, *p, m_Hover, [&] { Aktualisiere(); }, maus);
        return 0;
    }
    }
}

void DELPhasenAnsicht::KlickeNamensfeld(int m, int seite) {
    DELDok* dok = GetDEL();
    const int d = dok->GetAktSpieltag();
    const DelPartie* p = dok->GetPartie(d, m);
    eishockeyseite::FuelleNamenWahl(m_NamenWahl, *dok, d, *p, seite);
    const int mitte = static_cast<int>(p->Rechteck.X + p->Rechteck.Width / 2);
    ZeigeNamenWahl(mitte - GetScrollPosx() + (seite == 1 ? -255 : 4),
                   static_cast<int>(p->Rechteck.Y) - GetScrollPosy() + 27, 50);
    m_WahlSpiel = m;
    m_WahlSeite = seite;
}

void DELPhasenAnsicht::WaehleTeilnehmer() {
    DELDok* dok = GetDEL();
    const int wahl = m_NamenWahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_NamenWahl.GetText(wahl) : KvStringW(L"");
    const int m = m_WahlSpiel, seite = m_WahlSeite;
    VersteckeNamenWahl();
    m_WahlSpiel = m_WahlSeite = -1;
    if (dok) eishockeyseite::BesetzeSeite(*dok, dok->GetAktSpieltag(), m, seite, text);
}

// Nach "Ja" auf die Frage ist ein fertiges Ergebnis zurückgenommen; der Dialog beginnt mit Overtime und
// Penalty bei 0:0.
void DELPhasenAnsicht::FrageErgebnis(int m) {
    DELDok* dok = GetDEL();
    eishockeyseite::FrageErgebnis(
        m_hWnd, *dok, dok->GetAktSpieltag(), m, [&] { return GetDEL() == dok; }, [] {});
    if (m_pRahmen) m_pRahmen->ZeigeOffenePartien();
}


long long DELPhasenAnsicht::OnRButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    DELDok* dok = GetDEL();
    if (!dok || !m_pRahmen || !pt || Gesperrt()) return 0;
    const KvPoint punkt(pt->x + GetScrollPosx(), pt->y + GetScrollPosy());
    const DelTreffer t =
        dok->HitTestSpieltag(dok->GetAktSpieltag(), static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    if (t.Ziel == DelZiel::Nichts) return 0;
    m_Kontextpunkt = punkt;
    ZeigeKontextmenue(m_Kontextmenue, *pt);
    return 0;
}

void DELPhasenAnsicht::KontextBefehl(int id) {
    VersteckeNamenWahl();
    DELDok* dok = GetDEL();
    const int d = dok->GetAktSpieltag();
    const DelTreffer t =
        dok->HitTestSpieltag(d, static_cast<float>(m_Kontextpunkt.x), static_cast<float>(m_Kontextpunkt.y));
    m_Kontextpunkt = KvPoint(0, 0);
    eishockeyseite::KontextBefehl(*dok, d, t, id, ID_DEL_VERTAUSCHEN, ID_DEL_LOGO_ZUWEISEN);
}

long long DELPhasenAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    DELDok* dok = GetDEL();
    if (!dok) return 0;
    const int d = dok->GetAktSpieltag();
    const DelTreffer t = dok->HitTestSpieltag(d, static_cast<float>(x + GetScrollPosx()),
                                              static_cast<float>(y + GetScrollPosy()));
    SchwebeUeberTorknopf(dok->GetPartieKaesten(d, t.Spiel), MausArt(t.Ziel), [&](auto f) {
        const DELSpieltage* tag = dok->GetSpieltag(d);
        for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
            if (DelPartie* q = dok->GetPartieKaesten(d, static_cast<int>(m))) f(*q);
    }, m_Hover);
    return 0;
}


// ---------------------------------------------------------------------------------------------- Befehle

long long DELPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    DELDok* dok = GetDEL();
    if (!dok) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case KnopfWeiter:
        if (dok->GetAktSpieltag() + 1 < dok->GetAnzahlSpieltage()) ZeigeSpieltag(dok->GetAktSpieltag() + 1);
        return 0;
    case KnopfZurueck:
        if (dok->GetAktSpieltag() > 0) ZeigeSpieltag(dok->GetAktSpieltag() - 1);
        return 0;
    case NamenWahlId:
        if (code == NotifyAuswahlBestaetigt) WaehleTeilnehmer();
        return 0;
    case SpieltagWahlId:
        if (code == NotifyAuswahlGeaendert && m_SpieltagWahl.GetCurSel() >= 0)
            ZeigeSpieltag(static_cast<int>(m_SpieltagWahl.GetItemData(m_SpieltagWahl.GetCurSel())));
        return 0;
    case ID_DEL_VERTAUSCHEN:
    case ID_DEL_LOGO_ZUWEISEN:
    case ID_DEL_LOGO_ENTFERNEN:
        KontextBefehl(id);
        return 0;
    default:
        return MenueBefehl(id) ? 0 : KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long DELPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    DELDok* dok = GetDEL();
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!dok || !app) return 0;
    const int d = dok->GetAktSpieltag();
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    planbild::Schreibe(g, planbild::Fortschritt(dok->GetOffenePartien(), dok->GetGesamtPartien()),
                       app->GetSchrift(planbild::SchriftNormal),
                       Gdiplus::RectF(static_cast<float>(sx + client.right / 2 - 150), static_cast<float>(sy + 70), 0,
                                      0),
                       Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter,
                       app->GetPinsel(planbild::PinselText));
    if (dok->GetLiveImport()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 90, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    const DELSpieltage* tag = dok->GetSpieltag(d);
    for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
        if (DelPartie* p = dok->GetPartieKaesten(d, static_cast<int>(m))) planbild::ZeichneSpiel(g, *p, sx, sy);
    return 0;
}
