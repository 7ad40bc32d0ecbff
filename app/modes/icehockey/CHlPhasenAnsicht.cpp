#include "app/modes/icehockey/CHlPhasenAnsicht.h"

#include "app/modes/icehockey/ChlAnsicht.h"
#include "app/modes/icehockey/ChlZeitplan.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/EishockeySeite.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include <commctrl.h>

#include <vector>

namespace {

constexpr int NotifyAuswahlBestaetigt = 9; // CBN_SELENDOK

} // namespace

CHlPhasenAnsicht::~CHlPhasenAnsicht() {
    Beobachte(nullptr);
}

ChlDok* CHlPhasenAnsicht::GetChl() const {
    return dynamic_cast<ChlDok*>(GetDokument());
}

// ---------------------------------------------------------------------------------------------- Anlegen

long long CHlPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    m_pRahmen = dynamic_cast<TurnierFrame*>(GetFrameParent());
    ChlDok* dok = GetChl();
    if (!m_pRahmen || !dok) return -1;
    m_NamenWahl.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_SORT | WS_CLIPSIBLINGS, 0, 0, 40,
                       195, 50, m_hWnd, NamenWahlId);
    m_NamenWahl.SetMinVisible(10);
    m_NamenWahl.SetExtendedUI(TRUE);
    if (m_NamenWahl)
        m_Unterklasse = ::SetWindowSubclass(m_NamenWahl, &CHlPhasenAnsicht::WahlProzedur, NamenWahlId,
                                            reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_DEL_KONTEXT), ::GetModuleHandleW(nullptr));
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    StarteLiveTakt();
    Beobachte(dok);
    return 1;
}

void CHlPhasenAnsicht::OnDestroy() {
    StoppeLiveTakt();
    Beobachte(nullptr);
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    if (m_Unterklasse && m_NamenWahl && ::IsWindow(m_NamenWahl))
        ::RemoveWindowSubclass(m_NamenWahl, &CHlPhasenAnsicht::WahlProzedur, NamenWahlId);
    m_Unterklasse = false;
    if (m_NamenWahl && ::IsWindow(m_NamenWahl)) m_NamenWahl.DestroyWindow();
    m_pRahmen = nullptr;
    KvAnsicht::OnDestroy();
}

void CHlPhasenAnsicht::DokumentGeaendert(unsigned was) {
    if (!GetChl() || !m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    PositioniereSpieltag();
    NeuZeichnen((was & aenderung::Live) != 0);
}

// Die Spiele nach Anstoß, jedes mit seiner Torliste darunter, wenn sie offen ist.
void CHlPhasenAnsicht::PositioniereSpieltag() {
    ChlDok* dok = GetChl();
    std::vector<int> folge;
    if (!dok || !m_hWnd || !dok->SortiereNachAnstoss(m_Tag, folge)) return;
    const float w = planbild::KastenBreite(GetClientRect().right);
    float y = static_cast<float>(KopfHoehe);
    for (int m : folge)
        if (DelPartie* p = dok->GetPartieKaesten(m_Tag, m)) y = planbild::LegeSpielAus(*p, y, w);
    m_Groesse = SIZE{820, static_cast<long>(y) + 20};
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
}

void CHlPhasenAnsicht::Aktualisiere() {
    PositioniereSpieltag();
    NeuZeichnen(false);
}

long long CHlPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    if (!GetChl()) return 0;
    PositioniereSpieltag();
    return KvAnsicht::OnSize(art, groesse);
}

int CHlPhasenAnsicht::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion,
                                   RECT* rollen, RECT* clip) {
    VersteckeNamenWahl();
    InvalidateRect(nullptr, TRUE);
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~static_cast<unsigned>(SW_SCROLLCHILDREN), update,
                                   updateRegion, rollen, clip);
}

long long CHlPhasenAnsicht::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeNamenWahl();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

long long CHlPhasenAnsicht::OnTimer(unsigned long long id) {
    ChlDok* dok = GetChl();
    if (!dok || !m_pRahmen) return 0;
    if (id == TimerBlinken) Blinke(dok->IstLiveAbgleich());
    return 0;
}

void CHlPhasenAnsicht::VersteckeNamenWahl() {
    if (!m_NamenWahl || !::IsWindow(m_NamenWahl)) return;
    m_NamenWahl.ShowWindow(SW_HIDE);
    m_NamenWahl.ResetContent();
}

LRESULT CALLBACK CHlPhasenAnsicht::WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                                UINT_PTR /*kennung*/, DWORD_PTR daten) {
    if (nachricht == WM_CHAR && wParam == VK_ESCAPE) {
        reinterpret_cast<CHlPhasenAnsicht*>(daten)->VersteckeNamenWahl();
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

bool CHlPhasenAnsicht::Gesperrt() {
    ChlDok* dok = GetChl();
    if (!dok || !dok->IstLiveAbgleich()) return false;
    ::MessageBoxW(m_hWnd, NurOhneImport, L"Achtung", MB_OK);
    return true;
}

// ---------------------------------------------------------------------------------------------- Maus

long long CHlPhasenAnsicht::OnLButtonDown(unsigned long long tasten, POINT* pt) {
    ChlDok* dok = GetChl();
    if (!dok || !m_pRahmen || !pt) return KvAnsicht::OnLButtonDown(tasten, pt);
    VersteckeNamenWahl();
    m_WahlSpiel = m_WahlSeite = -1;
    const DelTreffer t = dok->HitTestSpieltag(m_Tag, static_cast<float>(pt->x + GetScrollPosx()),
                                              static_cast<float>(pt->y + GetScrollPosy()));
    DelPartie* p = dok->GetPartieKaesten(m_Tag, t.Spiel);
    if (!p) {
        NeuZeichnen(false);
        return 1;
    }
    // Unter dem Kopfband liegt ein gerolltes Spiel, das nicht zu sehen ist.
    if (pt->y <= KopfHoehe) return KvAnsicht::OnLButtonDown(tasten, pt);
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
            POINT jetzt{};
            ::GetCursorPos(&jetzt);
            ::ScreenToClient(m_hWnd, &jetzt);
            return dok->HitTestSpieltag(m_Tag, static_cast<float>(jetzt.x + GetScrollPosx()),
                                        static_cast<float>(jetzt.y + GetScrollPosy()));
        };
        const bool knopf = t.Ziel == DelZiel::Torknopf;
        const auto lege = [&] { PositioniereSpieltag(); };
        if (!eishockeyseite::TorKlick(m_hWnd, *dok, m_Tag, t, *p, m_Hover, lege, maus) || knopf)
            NeuZeichnen(false);
        return 0;
    }
    }
}

void CHlPhasenAnsicht::KlickeNamensfeld(int m, int seite) {
    ChlDok* dok = GetChl();
    const DelPartie* p = dok->GetPartie(m_Tag, m);
    eishockeyseite::FuelleNamenWahl(m_NamenWahl, *dok, m_Tag, *p, seite);
    if (m_NamenWahl.GetCount() <= 0) {
        VersteckeNamenWahl();
        return;
    }
    const int mitte = static_cast<int>(p->Rechteck.X + p->Rechteck.Width / 2);
    m_NamenWahl.MoveWindow(mitte - GetScrollPosx() + (seite == 1 ? -255 : 4),
                           static_cast<int>(p->Rechteck.Y) - GetScrollPosy() + 27, 250, 50, TRUE);
    m_NamenWahl.ShowWindow(SW_SHOW);
    m_WahlSpiel = m;
    m_WahlSeite = seite;
}

void CHlPhasenAnsicht::WaehleTeilnehmer() {
    ChlDok* dok = GetChl();
    const int wahl = m_NamenWahl.GetCurSel();
    const KvStringW text = wahl >= 0 ? m_NamenWahl.GetText(wahl) : KvStringW(L"");
    const int m = m_WahlSpiel, seite = m_WahlSeite;
    VersteckeNamenWahl();
    m_WahlSpiel = m_WahlSeite = -1;
    if (dok) eishockeyseite::BesetzeSeite(*dok, m_Tag, m, seite, text);
}

// Ohne beide Mannschaften zeichnet die Ansicht nur neu.
void CHlPhasenAnsicht::FrageErgebnis(int m) {
    ChlDok* dok = GetChl();
    const auto zeigeOffene = [this] {
        if (m_pRahmen) m_pRahmen->ZeigeOffenePartien();
    };
    const auto lebt = [&] { return GetChl() == dok; };
    if (!eishockeyseite::FrageErgebnis(m_hWnd, *dok, m_Tag, m, lebt, zeigeOffene)) {
        NeuZeichnen(false);
        return;
    }
    zeigeOffene();
}

long long CHlPhasenAnsicht::OnRButtonDown(unsigned long long tasten, POINT* pt) {
    ChlDok* dok = GetChl();
    if (!dok || !m_pRahmen || !pt) return KvAnsicht::OnRButtonDown(tasten, pt);
    if (Gesperrt()) return 0;
    const KvPoint punkt(pt->x + GetScrollPosx(), pt->y + GetScrollPosy());
    const DelTreffer t = dok->HitTestSpieltag(m_Tag, static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    if (t.Ziel != DelZiel::Nichts) {
        m_Kontextpunkt = punkt;
        ZeigeKontextmenue(m_Kontextmenue, *pt);
    }
    return KvAnsicht::OnRButtonDown(tasten, pt);
}

void CHlPhasenAnsicht::KontextBefehl(int id) {
    VersteckeNamenWahl();
    ChlDok* dok = GetChl();
    const DelTreffer t =
        dok->HitTestSpieltag(m_Tag, static_cast<float>(m_Kontextpunkt.x), static_cast<float>(m_Kontextpunkt.y));
    m_Kontextpunkt = KvPoint(0, 0);
    eishockeyseite::KontextBefehl(*dok, m_Tag, t, id, ID_DEL_VERTAUSCHEN, ID_DEL_LOGO_ZUWEISEN);
}

long long CHlPhasenAnsicht::OnMouseMove(unsigned long long /*tasten*/, short x, short y) {
    ChlDok* dok = GetChl();
    if (!dok) return 0;
    const DelTreffer t = dok->HitTestSpieltag(m_Tag, static_cast<float>(x + GetScrollPosx()),
                                              static_cast<float>(y + GetScrollPosy()));
    Maus maus = Maus::Anderes;
    if (t.Ziel == DelZiel::Nichts) maus = Maus::Nichts;
    else if (t.Ziel == DelZiel::Torknopf) maus = Maus::Torknopf;
    else if (t.Ziel == DelZiel::Kasten || t.Ziel == DelZiel::Feld) maus = Maus::Spielkasten;
    SchwebeUeberTorknopf(dok->GetPartieKaesten(m_Tag, t.Spiel), maus, [&](auto f) {
        const DELSpieltage* tag = dok->GetSpieltag(m_Tag);
        for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
            if (DelPartie* q = dok->GetPartieKaesten(m_Tag, static_cast<int>(m))) f(*q);
    }, m_Hover);
    return 0;
}

// ---------------------------------------------------------------------------------------------- Befehle

bool CHlPhasenAnsicht::BefehlAlsAktive(int id) {
    ChlDok* dok = GetChl();
    if (id != ID_CHL_ZEITPLAN || !dok) return false;
    DialogChlZeitPlan dialog;
    dialog.SetDokument(dok);
    dialog.DoModal(m_hWnd);
    if (GetChl() == dok) Aktualisiere();
    return true;
}

long long CHlPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    ChlDok* dok = GetChl();
    if (!dok) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case NamenWahlId:
        if (code == NotifyAuswahlBestaetigt) WaehleTeilnehmer();
        return 0;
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

void CHlPhasenAnsicht::ZeigeGefunden(const Gdiplus::RectF& kasten) {
    Aktualisiere();
    if (::GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VSCROLL) {
        const int einheit = GetScrollFaktor(SB_VERT, 3) > 0 ? GetScrollFaktor(SB_VERT, 3) : 1;
        SetScrollPos(static_cast<int>(kasten.Y - 200) / einheit, SB_VERT, TRUE);
        InvalidateRect(nullptr, TRUE);
    }
    UpdateWindow();
    planbild::Umrande(m_hWnd, planbild::StiftSuche,
                      Gdiplus::RectF(kasten.X - GetScrollPosx(), kasten.Y - GetScrollPosy(), kasten.Width,
                                     kasten.Height));
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long CHlPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    ChlDok* dok = GetChl();
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!dok || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    KvStringW titel;
    titel.Format(L"Spieltag %d", m_Tag + 1);
    planbild::Schreibe(g, titel, app->GetSchrift(planbild::SchriftTitel),
                       Gdiplus::RectF(static_cast<float>(sx + client.right / 2 - 55), static_cast<float>(sy + 28), 0, 0),
                       Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, app->GetPinsel(planbild::PinselText));
    if (dok->IstLiveAbgleich()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 45, 65, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    const DELSpieltage* tag = dok->GetSpieltag(m_Tag);
    for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
        if (DelPartie* p = dok->GetPartieKaesten(m_Tag, static_cast<int>(m))) planbild::ZeichneSpiel(g, *p, sx, sy);
    return 0;
}
