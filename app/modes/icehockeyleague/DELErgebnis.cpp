/*
 * Shows a scrollable list of one team's games with radio buttons that filter it. SetTeam has to
 * run before the window is created, because OnCreate searches the matchdays once for that team and
 * keeps index pairs. Painting resolves those pairs through the document again each time, so button
 * clicks and document changes only need to trigger a repaint. RaeumeAuf returns the view to its
 * initial state.
 */
#include "app/modes/icehockeyleague/DELErgebnis.h"

#include "app/modes/icehockeyleague/DELDok.h"

#include "gantrel/base/MemZeichenDC.h"

#include <algorithm>

DELErgebnis::~DELErgebnis() {
    RaeumeAuf();
}

DELErgebnis::DELErgebnis(DELDok& dok) : m_Dok(dok) {
    SetDokument(&dok);
}

// Runs from both OnDestroy and the destructor, so a second pass must do no harm: lists are simply
// empty again, and the IsWindow test skips buttons that are already gone. It also resets the team
// to -1, so OnCreate refuses until SetTeam is called again.
void DELErgebnis::RaeumeAuf() {
    Beobachte(nullptr);
    m_Spiele.clear();
    m_Plaetze = 0;
    m_Platten.GibFrei();
    for (KvButton& knopf : m_Knoepfe)
        if (knopf && ::IsWindow(knopf)) knopf.DestroyWindow();
    m_NurHeim = m_NurAuswaerts = false;
    m_Alle = true;
    m_Team = -1;
}

long long DELErgebnis::OnCreate(CREATESTRUCTW*) {
    CFenster* rahmen = GetFrameParent();
    // Returning -1 from WM_CREATE makes Windows abandon the window.
    if (m_Team < 0 || m_Team >= m_Dok.GetAnzahlTeams() || !rahmen || !rahmen->IsFrame()) return -1;
    const Teilnehmer* team = m_Dok.GetTeam(m_Team);
    // Je Spieltag das erste Spiel der Mannschaft (nicht über die Spiele je Spieltag hinaus).
    m_Plaetze = m_Dok.GetAnzahlSpieltage();
    for (int d = 0; d < m_Plaetze; ++d) {
        const DELSpieltage* tag = m_Dok.GetSpieltag(d);
        // The smaller count wins: with 8 stored games and 7 per matchday, only indexes 0 to 6 are
        // searched. A missing matchday gives 0 and is skipped.
        const int n =
            tag ? std::min(static_cast<int>(tag->Partien.GetAnzahlElemente()), m_Dok.GetSpieleProSpieltag())
                : 0;
        for (int m = 0; m < n; ++m) {
            const DelPartie* p = m_Dok.GetPartie(d, m);
            if (p && (p->Heim == team || p->Gast == team)) {
                m_Spiele.emplace_back(d, m);
                // One game per matchday at most; a matchday without the team adds no pair but
                // still counts in m_Plaetze.
                break;
            }
        }
    }
    m_Platten.Lade();

    const unsigned long kind = WS_CHILD | WS_VISIBLE;
    // The order matters: index 3 is checked after creation and must stay the button that matches
    // m_Alle's initial true.
    const struct {
        const wchar_t* text;
        unsigned long stil;
        int x, y, b, h;
        unsigned id;
    } knoepfe[5] = {
        {L"Art", BS_GROUPBOX, 260, 0, 200, 80, GruppeArt},
        {L"Heimspiele", BS_AUTORADIOBUTTON | WS_GROUP, 265, 20, 180, 16, KnopfHeim},
        {L"Auswärts", BS_AUTORADIOBUTTON, 265, 40, 180, 16, KnopfAuswaerts},
        {L"Heim/Auswaerts", BS_AUTORADIOBUTTON, 265, 60, 180, 16, KnopfHeimAuswaerts},
        {L"Close", BS_PUSHBUTTON | WS_BORDER, 465, 60, 60, 20, KnopfSchliessen},
    };
    for (int i = 0; i < 5; ++i)
        m_Knoepfe[i].Create(knoepfe[i].text, kind | knoepfe[i].stil, 0, knoepfe[i].x, knoepfe[i].y, knoepfe[i].b,
                            knoepfe[i].h, m_hWnd, knoepfe[i].id);
    ::SendMessageW(m_Knoepfe[3], BM_SETCHECK, BST_CHECKED, 0);

    SetScrollFaktor(SB_VERT, 1, 1, 40);
    // Each matchday takes 40 units of height plus a fixed 220, so 52 matchdays give 2300.
    SetClientRange(850, m_Plaetze * 40 + 220);
    Beobachte(&m_Dok);
    return 1;
}

void DELErgebnis::OnDestroy() {
    RaeumeAuf();
    KvAnsicht::OnDestroy();
}

long long DELErgebnis::OnEraseBkGnd(HDC) {
    // A nonzero result tells Windows the background is already handled, which avoids flicker
    // before WM_Paint draws.
    return 1;
}

void DELErgebnis::DokumentGeaendert(unsigned was) {
    if (m_hWnd && ::IsWindow(m_hWnd) && (was & (aenderung::Plan | aenderung::Tabelle | aenderung::Namen)))
        InvalidateRect(nullptr, FALSE);
}

long long DELErgebnis::OnCommand(int id, int code, HWND) {
    // Code 0 is BN_CLICKED; other notifications are ignored.
    if (code != 0) return 0;
    if (id == static_cast<int>(KnopfSchliessen)) {
        // Gepostet: der Knopf ist fertig, bevor der Container die Ansicht zerstört.
        if (HWND eltern = ::GetParent(m_hWnd))
            ::PostMessageW(eltern, WM_COMMAND, MAKEWPARAM(Id, SchliessenMeldung), reinterpret_cast<LPARAM>(static_cast<HWND>(*this)));
        return 0;
    }
    if (id != static_cast<int>(KnopfHeim) && id != static_cast<int>(KnopfAuswaerts) &&
        id != static_cast<int>(KnopfHeimAuswaerts))
        return 0;
    m_NurHeim = id == static_cast<int>(KnopfHeim);
    m_NurAuswaerts = id == static_cast<int>(KnopfAuswaerts);
    m_Alle = id == static_cast<int>(KnopfHeimAuswaerts);
    InvalidateRect(nullptr, TRUE);
    UpdateWindow();
    return 0;
}

std::vector<std::pair<int, int>> DELErgebnis::GezeigteSpiele() const {
    std::vector<std::pair<int, int>> liste;
    const Teilnehmer* team = m_Dok.GetTeam(m_Team);
    if (!team) return liste;
    for (const auto& [d, m] : m_Spiele) {
        const DelPartie* p = m_Dok.GetPartie(d, m);
        if (!p) continue;
        // Comparing addresses works because the team and the game's sides are both fetched from
        // the document during this call.
        if (m_NurHeim && p->Heim != team) continue;
        if (m_NurAuswaerts && p->Gast != team) continue;
        liste.emplace_back(d, m);
    }
    return liste;
}

int DELErgebnis::Rahmen(bool heim, int toreHeim, int toreGast) {
    const bool heimSiegt = toreHeim > toreGast;
    // Equal flags mean a win for the viewed side: at 2:3 heimSiegt is false, so the guest (heim
    // false) gets StiftSieg and the host StiftNiederlage.
    return heim == heimSiegt ? ergebnisliste::StiftSieg : ergebnisliste::StiftNiederlage;
}

int DELErgebnis::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                              RECT* clip) {
    return ergebnisliste::RolleMitKnoepfen(*this, dx, dy, merkmale, update, updateRegion, rollen, clip);
}

long long DELErgebnis::WM_Paint(HWND hwnd) {
    const Teilnehmer* team = m_Dok.GetTeam(m_Team);
    if (!team) {
        PaintDC dc(hwnd);
        return 0;
    }
    ergebnisliste::Liste liste;
    liste.Titel = team->Name;
    liste.Einheit = m_Dok.GetKuerzel();
    liste.Plaetze = m_Plaetze;
    liste.Flaeche = 0x780046B4;
    liste.Bilder = &m_Platten;
    std::vector<ergebnisliste::Zeile> zeilen;
    for (const auto& [d, m] : GezeigteSpiele()) {
        // Needs no null check, since GezeigteSpiele has just dropped pairs without a game.
        const DelPartie* p = m_Dok.GetPartie(d, m);
        ergebnisliste::Zeile z;
        z.AnstossBekannt = p->AnstossBekannt;
        z.Anstoss = p->Anstoss;
        // The row borrows the name's address from the document, so rows must not outlive this
        // paint; an empty side stays null.
        z.Heim = p->Heim ? &p->Heim->Name : nullptr;
        z.Gast = p->Gast ? &p->Gast->Name : nullptr;
        z.ToreHeim = p->ToreHeim;
        z.ToreGast = p->ToreGast;
        z.Fertig = p->Fertig;
        z.Rahmen = Rahmen(p->Heim == team, p->ToreHeim, p->ToreGast);
        zeilen.push_back(z);
    }
    ergebnisliste::MaleSichtbar(*this, hwnd, liste, zeilen);
    return 0;
}
