/*
 * Shows one match day of the league at a time: a header with the day list and paging buttons,
 * below it the games in kick-off order. The document holds the current day; buttons and list both
 * go through ZeigeSpieltag, which changes it there and then refreshes the page. LegeAus gives the
 * games their place and WM_Paint draws them from what the games then hold, so the layout has to
 * run first. DokumentGeaendert brings the list back in line when the day was changed elsewhere.
 */
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"

#include "app/dialogs/DialogDELErg.h"
#include "app/openliga/TorEingabe.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/store/TeilnehmerLogo.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include <commctrl.h>

namespace {

constexpr int NotifyAuswahlGeaendert = 1;  // CBN_SELCHANGE

} // namespace


DELPhasenAnsicht::~DELPhasenAnsicht() {
    if (m_SpieltagWahl && ::IsWindow(m_SpieltagWahl)) m_SpieltagWahl.DestroyWindow();
}


// ---------------------------------------------------------------------------------------------- Anlegen

long long DELPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    // As the answer to WM_CREATE, -1 makes Windows give up the window.
    if (!LegeSteuerungAn(false)) return -1;
    m_SpieltagWahl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0,
                          40, 160, 300, m_hWnd, SpieltagWahlId);
    m_Schrift.Besitze(::CreateFontW(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Verdana"));
    if (m_Schrift) ::SendMessageW(m_SpieltagWahl, WM_SETFONT, reinterpret_cast<WPARAM>(m_Schrift.Get()), TRUE);
    m_SpieltagWahl.SetMinVisible(20);
    m_SpieltagWahl.SetExtendedUI(TRUE);
    for (int d = 0; d < m_Dok.GetAnzahlSpieltage(); ++d) {
        KvStringW name;
        name.Format(L"Spieltag %d", d + 1);
        const int index = m_SpieltagWahl.AddString(name);
        // The label counts from 1, the item data from 0: "Spieltag 1" carries 0. OnCommand reads
        // the day from the item data, not from the label.
        if (index >= 0) m_SpieltagWahl.SetItemData(index, d);
    }
    // Selects by position. That equals the day because the list is created without CBS_SORT, so
    // the entries keep the order in which they were added.
    m_SpieltagWahl.SetCurSel(m_Dok.GetAktSpieltag());
    return 1;
}

void DELPhasenAnsicht::OnDestroy() {
    if (m_SpieltagWahl && ::IsWindow(m_SpieltagWahl)) m_SpieltagWahl.DestroyWindow();
    // Only after the combo box is gone: WM_SETFONT leaves the font with its owner, so it must live
    // as long as the control that draws with it.
    m_Schrift = KvFontHalter();
    DELSeite::OnDestroy();
}

void DELPhasenAnsicht::DokumentGeaendert(unsigned was) {
    // CB_SETCURSEL sends no CBN_SELCHANGE, so this adjustment does not lead back into
    // ZeigeSpieltag.
    if (m_SpieltagWahl && m_SpieltagWahl.GetCurSel() != m_Dok.GetAktSpieltag())
        m_SpieltagWahl.SetCurSel(m_Dok.GetAktSpieltag());
    DELSeite::DokumentGeaendert(was);
}

void DELPhasenAnsicht::LegeAus() {
    const int d = m_Dok.GetAktSpieltag();
    if (!m_Dok.GetSpieltag(d)) return;
    const float w = Breite();
    // Each laid-out game returns the y at which the next one begins. If the last ends at 600, the
    // content is 620 high.
    float y = KopfHoehe;
    for (int m : m_Dok.SpieltagNachAnstoss(d))
        if (DelPartie* p = m_Dok.GetPartieKaesten(d, m)) y = planbild::LegeSpielAus(*p, y, w);
    m_Groesse = SIZE{820, static_cast<long>(y) + 20};
}


void DELPhasenAnsicht::ZeigeSpieltag(int d) {
    // A day the document does not take leaves list, scroll position and picture as they are.
    if (!m_Dok.SetzeAktSpieltag(d)) return;
    if (m_SpieltagWahl) m_SpieltagWahl.SetCurSel(d);
    VersteckeNamenWahl();
    SetScrollPos(0, SB_VERT, TRUE);
    Aktualisiere();
}

long long DELPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    // Before SetClientRange, which needs the m_Groesse computed here for the scroll range.
    LegeAus();
    const long long ergebnis = KvAnsicht::OnSize(art, groesse);
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    PlatziereKopf(m_SpieltagWahl);
    return ergebnis;
}


int DELPhasenAnsicht::GezeigterTag() const {
    return m_Dok.GetAktSpieltag();
}

// ---------------------------------------------------------------------------------------------- Befehle

long long DELPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    switch (id) {
    case KnopfWeiter:
        if (m_Dok.GetAktSpieltag() + 1 < m_Dok.GetAnzahlSpieltage())
            ZeigeSpieltag(m_Dok.GetAktSpieltag() + 1);
        return 0;
    case KnopfZurueck:
        if (m_Dok.GetAktSpieltag() > 0) ZeigeSpieltag(m_Dok.GetAktSpieltag() - 1);
        return 0;
    case SpieltagWahlId:
        if (code == NotifyAuswahlGeaendert && m_SpieltagWahl.GetCurSel() >= 0)
            ZeigeSpieltag(static_cast<int>(m_SpieltagWahl.GetItemData(m_SpieltagWahl.GetCurSel())));
        return 0;
    default:
        // MenueBefehl passes ids it does not know on to OpenligaBefehl; only what none of them
        // takes reaches the base class.
        if (SpieltagBefehl(id, code) || MenueBefehl(id)) return 0;
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long DELPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!app) return 0;
    const int d = m_Dok.GetAktSpieltag();
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    // The scroll position is added so that the text keeps its place in the header while the games
    // scroll.
    planbild::Schreibe(g, planbild::Fortschritt(m_Dok.GetOffenePartien(), m_Dok.GetGesamtPartien()),
                       app->GetSchrift(planbild::SchriftNormal),
                       Gdiplus::RectF(static_cast<float>(sx + client.right / 2 - 150), static_cast<float>(sy + 70), 0,
                                      0),
                       Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter,
                       app->GetPinsel(planbild::PinselText));
    if (m_Dok.GetLiveImport()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 60, 90, m_Blinkbereich);
    leinwand.SchliesseKopfAus(KopfHoehe);
    const DELSpieltage* tag = m_Dok.GetSpieltag(d);
    // Runs in record order, not by kick-off; the order on screen comes from LegeAus alone.
    for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
        if (DelPartie* p = m_Dok.GetPartieKaesten(d, static_cast<int>(m)))
            planbild::ZeichneSpiel(g, *p, sx, sy);
    return 0;
}
