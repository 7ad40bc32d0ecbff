#include "app/modes/icehockeyleague/DELSeite.h"

#include "app/dialogs/DialogDELErg.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"

#include <commctrl.h>

DELSeite::~DELSeite() {
    StoppeLiveTakt();
    RaeumeAuf();
}

DELDok* DELSeite::GetDEL() const {
    return dynamic_cast<DELDok*>(GetDokument());
}

TurnierDokument* DELSeite::SeitenDokument() const {
    return GetDEL();
}

bool DELSeite::LiveAktiv() const {
    const DELDok* dok = GetDEL();
    return dok && dok->GetLiveImport();
}

bool DELSeite::LegeSteuerungAn(bool ohneLogo) {
    m_pRahmen = dynamic_cast<TurnierFrame*>(GetFrameParent());
    TurnierDokument* dok = SeitenDokument();
    if (!m_pRahmen || !dok) return false;
    const HINSTANCE modul = ::GetModuleHandleW(nullptr);
    const unsigned long knopfStil = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_ICON;
    m_Weiter.Create(L"weiter", knopfStil, 0, 500, 2, 60, 36, m_hWnd, KnopfWeiter);
    m_Zurueck.Create(L"zurück", knopfStil, 0, 680, 2, 36, 36, m_hWnd, KnopfZurueck);
    m_Weiter.SetIcon(static_cast<HICON>(
        ::LoadImageW(modul, MAKEINTRESOURCEW(IDI_JGJ_WEITER), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED)));
    m_Zurueck.SetIcon(static_cast<HICON>(
        ::LoadImageW(modul, MAKEINTRESOURCEW(IDI_JGJ_ZURUECK), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED)));
    m_NamenWahl.Create(WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_SORT | CBS_AUTOHSCROLL |
                           WS_CLIPSIBLINGS,
                       0, 0, 40, 195, 50, m_hWnd, NamenWahlId);
    m_NamenWahl.SetMinVisible(10);
    m_NamenWahl.SetExtendedUI(TRUE);
    if (m_NamenWahl)
        m_Unterklasse = ::SetWindowSubclass(m_NamenWahl, &DELSeite::WahlProzedur, NamenWahlId,
                                            reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    if (m_Kontextmenue.LoadMenuW(MAKEINTRESOURCEW(IDR_DEL_KONTEXT), modul) && ohneLogo) {
        m_Kontextmenue.EnableMenuItem(ID_DEL_LOGO_ZUWEISEN, MF_BYCOMMAND | MF_GRAYED);
        m_Kontextmenue.EnableMenuItem(ID_DEL_LOGO_ENTFERNEN, MF_BYCOMMAND | MF_GRAYED);
    }
    SetScrollFaktor(SB_VERT, 16, 48, 1);
    StarteLiveTakt();
    Beobachte(dok);
    return true;
}

void DELSeite::RaeumeAuf() {
    Beobachte(nullptr);
    if (m_Kontextmenue.GetHandle()) m_Kontextmenue.DestroyMenu();
    if (m_Unterklasse && m_NamenWahl && ::IsWindow(m_NamenWahl))
        ::RemoveWindowSubclass(m_NamenWahl, &DELSeite::WahlProzedur, NamenWahlId);
    m_Unterklasse = false;
    for (CFenster* kind : {static_cast<CFenster*>(&m_Weiter), static_cast<CFenster*>(&m_Zurueck),
                           static_cast<CFenster*>(&m_NamenWahl)})
        if (*kind && ::IsWindow(*kind)) kind->DestroyWindow();
    m_pRahmen = nullptr;
    m_Hover = false;
}

void DELSeite::OnDestroy() {
    StoppeLiveTakt();
    RaeumeAuf();
    KvAnsicht::OnDestroy();
}

void DELSeite::DokumentGeaendert(unsigned was) {
    if (!SeitenDokument() || !m_hWnd || !::IsWindow(m_hWnd) || was == aenderung::Legende) return;
    LegeAus();
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    NeuZeichnen((was & aenderung::Live) != 0);
}

void DELSeite::Aktualisiere() {
    LegeAus();
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    NeuZeichnen(false);
}

void DELSeite::ZeigeGefunden(const Gdiplus::RectF& kasten) {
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

float DELSeite::Breite() {
    return planbild::KastenBreite(GetClientRect().right);
}

Gdiplus::PointF DELSeite::MausImInhalt() {
    POINT jetzt{};
    ::GetCursorPos(&jetzt);
    ::ScreenToClient(m_hWnd, &jetzt);
    return {static_cast<float>(jetzt.x + GetScrollPosx()), static_cast<float>(jetzt.y + GetScrollPosy())};
}

int DELSeite::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                           RECT* clip) {
    VersteckeNamenWahl();
    InvalidateRect(nullptr, TRUE);
    // Knöpfe und Listen bleiben stehen.
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~static_cast<unsigned>(SW_SCROLLCHILDREN), update,
                                   updateRegion, rollen, clip);
}

void DELSeite::VersteckeNamenWahl() {
    if (!m_NamenWahl || !::IsWindow(m_NamenWahl)) return;
    m_NamenWahl.ShowWindow(SW_HIDE);
    m_NamenWahl.ResetContent();
}

void DELSeite::ZeigeNamenWahl(int x, int y, int hoehe) {
    if (m_NamenWahl.GetCount() <= 0) {
        VersteckeNamenWahl();
        return;
    }
    m_NamenWahl.MoveWindow(x, y, 250, hoehe, TRUE);
    m_NamenWahl.ShowWindow(SW_SHOW);
}

bool DELSeite::Gesperrt() {
    if (!LiveAktiv()) return false;
    ::MessageBoxW(m_hWnd, NurOhneImport, L"Achtung", MB_OK);
    return true;
}

LRESULT CALLBACK DELSeite::WahlProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR /*kennung*/, DWORD_PTR daten) {
    if (nachricht == WM_CHAR && wParam == VK_ESCAPE) {
        reinterpret_cast<DELSeite*>(daten)->VersteckeNamenWahl();
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

long long DELSeite::OnKeyDown(unsigned long long wParam, long long lParam) {
    if (wParam == VK_ESCAPE) VersteckeNamenWahl();
    return KvAnsicht::OnKeyDown(wParam, lParam);
}

long long DELSeite::OnTimer(unsigned long long id) {
    if (!SeitenDokument() || !m_pRahmen) return 0;
    if (id == TimerBlinken) Blinke(LiveAktiv());
    return 1;
}

void DELSeite::NeuesTor(const KvArray<Trefferliste>& tore, int seite, int endHeim, int endGast,
                        const std::function<void(const Trefferliste&)>& nimm) {
    delseite::NeuesTor(m_hWnd, tore, seite, endHeim, endGast, nimm);
}

void delseite::NeuesTor(HWND besitzer, const KvArray<Trefferliste>& tore, int seite, int endHeim, int endGast,
                        const std::function<void(const Trefferliste&)>& nimm) {
    int heim = 0, gast = 0;
    toreingabe::LetzterStand(tore, heim, gast);
    if (heim < 0) heim = 0;
    if (gast < 0) gast = 0;
    if (seite == 1 ? ++heim > endHeim : ++gast > endGast) return;
    Trefferliste t;
    if (toreingabe::FrageNeuesTor(besitzer, seite, heim, gast, t)) nimm(t);
}

SpielplanAnsicht::Maus DELSeite::MausArt(DelZiel ziel) const {
    switch (ziel) {
    case DelZiel::Nichts:
        return Maus::Nichts;
    case DelZiel::Torknopf:
        return Maus::Torknopf;
    case DelZiel::Kasten:
    case DelZiel::Feld:
        return Maus::Spielkasten;
    default:
        return Maus::Anderes;
    }
}

// Overtime und Penalty beginnen im Dialog bei 0:0; was er zurückgibt, gilt in jedem Fall.
void delseite::FrageStand(HWND besitzer, const DelPartie& p, DelStand& stand) {
    DialogDELErg dialog(IDD_DELERG);
    dialog.Name1 = p.Heim ? p.Heim->Name : KvStringW(L"");
    dialog.Name2 = p.Gast ? p.Gast->Name : KvStringW(L"");
    for (int i = 0; i < DwOvertimeHeim; ++i)
        dialog.Drittel[i] = p.Drittel[i];
    const LogoBild heim = ErzeugeLogoBild(p.Heim);
    const LogoBild gast = ErzeugeLogoBild(p.Gast);
    dialog.Bild1 = heim.get();
    dialog.Bild2 = gast.get();
    dialog.DoModal(besitzer);
    stand.Heim = dialog.Gesamt1;
    stand.Gast = dialog.Gesamt2;
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        stand.Drittel[i] = dialog.Drittel[i];
    stand.Fertig = dialog.Fertig;
    stand.Laeuft = dialog.Aktiv;
    stand.Art = dialog.Penalty    ? DelEntscheidung::Penalty
                : dialog.Overtime ? DelEntscheidung::Overtime
                                  : DelEntscheidung::Regulaer;
}

bool DELSeite::FrageStand(const DelPartie& p, DelStand& stand) {
    TurnierDokument* dok = SeitenDokument();
    if (!dok || !p.Heim || !p.Gast) return false;
    const auto leben = dok->GetLebenszeichen();
    // Auch "Abbrechen" gibt einen Stand: offen, die Summen aus den Dritteln (wie der Dialog es meint).
    delseite::FrageStand(m_hWnd, p, stand);
    return !leben.expired() && SeitenDokument() == dok;
}

bool DELSeite::TorKlick(DelPartie& p, const DelTreffer& t, const TorHaken& haken) {
    TurnierDokument* dok = SeitenDokument();
    if (!dok) return false;
    return delseite::TorKlick(
        m_hWnd, dok->GetLebenszeichen(), t, p, m_Hover, [this] { Aktualisiere(); },
        [&] {
            const Gdiplus::PointF maus = MausImInhalt();
            return haken.teste(maus.X, maus.Y);
        },
        {haken.neu, haken.loesche, haken.aendere});
}

bool delseite::TorKlick(HWND fenster, const std::weak_ptr<int>& leben, const DelTreffer& t, DelPartie& p,
                        bool& hover, const std::function<void()>& aktualisiere,
                        const std::function<DelTreffer()>& maus, const TorSchritte& schritte) {
    switch (t.Ziel) {
    case DelZiel::Torknopf: {
        p.TrefferOffen = !p.TrefferOffen;
        aktualisiere();
        const DelTreffer noch = maus();
        if (noch.Spiel != t.Spiel || noch.Ziel != DelZiel::Torknopf) {
            p.TrefferAuswahl = false;
            hover = false;
        }
        return true;
    }
    case DelZiel::TorHeim:
    case DelZiel::TorGast:
        NeuesTor(fenster, p.Treffer, t.Ziel == DelZiel::TorHeim ? 1 : 2, p.ToreHeim, p.ToreGast,
                 [&](const Trefferliste& tor) {
                     if (!leben.expired()) schritte.neu(tor);
                 });
        return true;
    case DelZiel::TorLoeschen:
        toreingabe::LoescheTor(p.Treffer, t.Tor, schritte.loesche);
        return true;
    case DelZiel::TorZeile:
        toreingabe::AendereTor(fenster, p.Treffer, t.Tor, [&](int i, const Trefferliste& neu) {
            if (!leben.expired()) schritte.aendere(i, neu);
        });
        return true;
    default:
        return false;
    }
}

bool DELSeite::FrageAendern() { return delseite::FrageAendern(m_hWnd); }

bool delseite::FrageAendern(HWND besitzer) {
    return ::MessageBoxW(besitzer, L"Die Partie ist schon fertig. Möchten Sie an der Partie Änderungen vornehmen ?",
                         L"Achtung", MB_YESNO) == IDYES;
}

void DELSeite::PlatziereKopf(CFenster& wahl) {
    const int w = GetClientRect().right;
    if (m_Zurueck) m_Zurueck.MoveWindow(w / 2 - 240, 25, 80, 36, TRUE);
    if (m_Weiter) m_Weiter.MoveWindow(w / 2 + 160, 25, 80, 36, TRUE);
    if (wahl) wahl.MoveWindow(w / 2 - 155, 25, 310, 30, TRUE);
}
