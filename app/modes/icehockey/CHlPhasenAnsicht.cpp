/*
 * Shows one matchday of an ice hockey competition on its own page. LegeAus stores the boxes in the
 * document's matches and the total size in m_Groesse; OnSize turns that size into the scroll
 * range, and painting draws the stored boxes. The matchday index is fixed at construction and
 * counts from 0.
 */
#include "app/modes/icehockey/CHlPhasenAnsicht.h"

#include "app/modes/icehockey/ChlZeitplan.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/SpielZeichnen.h"

#include <vector>

CHlPhasenAnsicht::CHlPhasenAnsicht(ChlDok& dok, AnsichtsRahmen& rahmen, int spieltag)
    : EishockeySpieltagSeite(rahmen), m_Dok(dok), m_Tag(spieltag) {
    SetDokument(&dok);
}

TurnierDokument& CHlPhasenAnsicht::SeitenDokument() const {
    return m_Dok;
}

bool CHlPhasenAnsicht::LiveAktiv() const {
    return m_Dok.IstLiveAbgleich();
}

// ---------------------------------------------------------------------------------------------- Anlegen

// Blättern gibt es nicht: jeder Spieltag hat seinen Reiter.
long long CHlPhasenAnsicht::OnCreate(CREATESTRUCTW* /*cs*/) {
    // -1 makes Windows abandon the window if the controls could not be created.
    return LegeSteuerungAn(false, false) ? 1 : -1;
}

// Die Spiele nach Anstoß, jedes mit seiner Torliste darunter, wenn sie offen ist.
void CHlPhasenAnsicht::LegeAus() {
    std::vector<int> folge;
    if (!m_hWnd || !m_Dok.SortiereNachAnstoss(m_Tag, folge)) return;
    const float w = Breite();
    float y = static_cast<float>(KopfHoehe);
    // Each match starts where the previous one ended, so an open goal list pushes all later
    // matches down.
    for (int m : folge)
        if (DelPartie* p = m_Dok.GetPartieKaesten(m_Tag, m)) y = planbild::LegeSpielAus(*p, y, w);
    // With the last match ending at y = 600 the page is 820 by 620, leaving a margin at the
    // bottom.
    m_Groesse = SIZE{820, static_cast<long>(y) + 20};
    m_Dok.MerkeSpieltagBereich(m_Groesse);
}

long long CHlPhasenAnsicht::OnSize(unsigned long long art, SIZE* groesse) {
    VersteckeNamenWahl();
    // The layout has to come first, because the scroll range is read from the m_Groesse it sets.
    LegeAus();
    SetClientRange(m_Groesse.cx, m_Groesse.cy);
    return KvAnsicht::OnSize(art, groesse);
}

// ---------------------------------------------------------------------------------------------- Befehle

bool CHlPhasenAnsicht::BefehlAlsAktive(int id) {
    // False passes the command on, so the caller can tell it was not handled here.
    if (id != ID_CHL_ZEITPLAN) return false;
    DialogChlZeitPlan dialog;
    dialog.SetDokument(&m_Dok);
    dialog.DoModal(m_hWnd);
    // The dialog may have changed kickoffs, and the order of the matches depends on them.
    Aktualisiere();
    return true;
}

long long CHlPhasenAnsicht::OnCommand(int id, int code, HWND steuerelement) {
    if (SpieltagBefehl(id, code)) return 0;
    return KvAnsicht::OnCommand(id, code, steuerelement);
}

// ---------------------------------------------------------------------------------------------- Zeichnen

long long CHlPhasenAnsicht::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    Zeichenvorrat* app = Zeichenvorrat::Get();
    if (!app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    Gdiplus::Graphics& g = leinwand.G();
    KvStringW titel;
    // Index 0 is shown as "Spieltag 1".
    titel.Format(L"Spieltag %d", m_Tag + 1);
    // Adding the scroll offset cancels the shift of the canvas, so the title stays in place while
    // the matches move.
    planbild::Schreibe(g, titel, app->GetSchrift(planbild::SchriftTitel),
                       Gdiplus::RectF(static_cast<float>(sx + client.right / 2 - 55), static_cast<float>(sy + 28), 0, 0),
                       Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentNear, app->GetPinsel(planbild::PinselText));
    if (m_Dok.IstLiveAbgleich()) leinwand.LiveBild(m_Blinkphase, client.right / 2 - 45, 65, m_Blinkbereich);
    // Title and live picture belong to the header and are drawn before it is excluded; the matches
    // come after, so they cannot cover it.
    leinwand.SchliesseKopfAus(KopfHoehe);
    const DELSpieltage* tag = m_Dok.GetSpieltag(m_Tag);
    // Drawing order is free here, since each match already carries its position from LegeAus.
    for (long long m = 0; tag && m < tag->Partien.GetAnzahlElemente(); ++m)
        if (DelPartie* p = m_Dok.GetPartieKaesten(m_Tag, static_cast<int>(m)))
            planbild::ZeichneSpiel(g, *p, sx, sy);
    return 0;
}
