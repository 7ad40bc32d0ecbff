#include "app/modes/icehockey/ChlTab.h"

#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/shell/views/AnsichtsRahmen.h"
#include "app/shell/views/ReiterBild.h"

#include <new>

ChlTab::ChlTab(ChlDok& dok, AnsichtsRahmen& rahmen) : m_Dok(dok), m_Rahmen(rahmen) {}

bool ChlTab::ErzeugeSpieltage(ChlDok& dok) {
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d) {
        std::unique_ptr<CHlPhasenAnsicht> seite(new (std::nothrow) CHlPhasenAnsicht(dok, m_Rahmen, d));
        if (!seite) return false;
        if (!seite->Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           0, 0, 200, 200, m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(CHlPhasenAnsicht::Id))))
            return false;
        KvStringW name;
        name.Format(L"Spieltag %d", d + 1);
        AddTab(seite.get(), name, false, DatenSpieltag);
        m_Tage.push_back(std::move(seite));
    }
    // Der Grund der Leiste ist der der Ansichten.
    SetBkGrColor(reiterbild::Gewaehlt);
    const int akt = dok.GetAktTab();
    SetAktivTab(akt >= 0 && akt < GetAnzahlSpieltagSeiten() ? akt : 0);
    if (CHlPhasenAnsicht* seite = GetAktivenSpieltag()) seite->Aktualisiere();
    return !m_Tage.empty();
}

bool ChlTab::FuegeRundenSeiteHinzu(CFenster* runden) {
    if (!runden || !m_hWnd) return false;
    if (!static_cast<HWND>(*runden)) return false;
    ::SetParent(*runden, m_hWnd);
    AddTab(runden, L"Runden", false, DatenRunden);
    return true;
}

CHlPhasenAnsicht* ChlTab::GetAktivenSpieltag() {
    const CFenster* aktiv = GetAktivTabFenster();
    for (const auto& tag : m_Tage)
        if (aktiv && tag.get() == aktiv) return tag.get();
    return nullptr;
}

void ChlTab::AktualisiereAktive() {
    if (CHlPhasenAnsicht* seite = GetAktivenSpieltag())
        seite->Aktualisiere();
    else if (EishockeyRundenAnsicht* runden = AktiveRunden())
        runden->Aktualisiere();
}

// Die Rundenseite bringt die K.-o.-Phase mit; sie kommt als Fenster herein (FuegeRundenSeiteHinzu).
EishockeyRundenAnsicht* ChlTab::AktiveRunden() {
    return dynamic_cast<EishockeyRundenAnsicht*>(GetAktivTabFenster());
}

// Ein Spieltag legt sich aus und die offenen Spiele in der Statusleiste stimmen; die Runden legen sich ebenso
// sofort aus (Lage und Inhaltsbereich): was sich verborgen änderte, stünde sonst bis zum nächsten Anlass alt da.
long long ChlTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    const long long ergebnis = KvFensterTab::OnNotify(idFrom, code, kopf, hwndFrom);
    if (idFrom != LeistenId || code != KvTabControl::TabGewechselt) return ergebnis;
    CHlPhasenAnsicht* seite = GetAktivenSpieltag();
    if (!seite) {
        if (EishockeyRundenAnsicht* runden = AktiveRunden())
            runden->Aktualisiere();
        else if (CFenster* andere = GetAktivTabFenster())
            andere->InvalidateRect(nullptr, TRUE);
        if (!m_Tage.empty()) m_Dok.SetzeAktTab(GetAktivTabIndex());
        return ergebnis;
    }
    m_Dok.SetzeAktTab(GetAktivTabIndex());
    seite->Aktualisiere();
    if (GetFrameParent()) m_Rahmen.ZeigeOffenePartien();
    return ergebnis;
}

// ---------------------------------------------------------------------------------------------- Suche

// Ohne Spieltage gibt es nichts zu suchen.
void ChlTab::OeffneSuche() {
    if (m_Tage.empty()) return;
    m_Suche.Leere();
    for (int i = 0; i < m_Dok.GetAnzahlTeams(); ++i)
        if (const Teilnehmer* t = m_Dok.GetTeam(i)) m_Suche.Namen.AddElement(t->Name);
    m_Suche.ZeigeUeber(m_hWnd, true);
}

long long ChlTab::WndProc(unsigned int message, unsigned long long wParam, long long lParam) {
    if (message != 0 && message == DialogOLDBSuchen::SuchNachricht()) {
        const auto* anfrage = reinterpret_cast<const SuchAnfrage*>(lParam);
        if (!m_Tage.empty() && anfrage) Suche(*anfrage);
        return 0;
    }
    return KvFensterTab::WndProc(message, wParam, lParam);
}

// Nach einem Fund am Spieltag d beginnt die nächste Suche am Spieltag d + 1, auch wenn d noch ein Spiel hat.
void ChlTab::Suche(const SuchAnfrage& anfrage) {
    if (m_Tage.empty()) return;
    if (anfrage.VonAnfang) m_SuchTag = 0;
    int tag = -1;
    const DelPartie* p = m_Dok.SuchePartieAb(m_SuchTag, anfrage.Name1, tag);
    CHlPhasenAnsicht* ziel = GetSpieltagSeite(tag);
    if (!p || !ziel) {
        m_SuchTag = 0;
        m_Suche.SetSucheVonAnfang();
        ::MessageBoxW(m_hWnd, L"Kein weiteres Suchergebnis", L"Suche", MB_OK);
        return;
    }
    m_SuchTag = tag + 1;
    SetAktivTab(ziel);
    ziel->ZeigeGefunden(p->Rechteck);
}

void ChlTab::OnDestroy() {
    if (m_Suche && ::IsWindow(m_Suche)) m_Suche.DestroyWindow();
    KvFensterTab::OnDestroy();
}

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
ChlTab::~ChlTab() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}
