#include "app/modes/icehockey/ChlTab.h"

#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/ReiterBild.h"

#include <new>

bool ChlTab::ErzeugeSpieltage(ChlDok& dok) {
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d) {
        std::unique_ptr<CHlPhasenAnsicht> seite(new (std::nothrow) CHlPhasenAnsicht(d));
        if (!seite) return false;
        seite->SetDokument(&dok);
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

bool ChlTab::FuegeRundenSeiteHinzu(KvAnsicht* runden) {
    if (!runden || !m_hWnd) return false;
    if (!static_cast<HWND>(*runden)) return false;
    ::SetParent(*runden, m_hWnd);
    AddTab(runden, L"Runden", false, DatenRunden);
    return true;
}

CHlPhasenAnsicht* ChlTab::GetAktivenSpieltag() {
    return dynamic_cast<CHlPhasenAnsicht*>(GetAktivTabFenster());
}

// Ein Spieltag legt sich aus und die offenen Spiele in der Statusleiste stimmen; die Runden legen sich ebenso
// sofort aus (Lage und Inhaltsbereich): was sich verborgen änderte, stünde sonst bis zum nächsten Anlass alt da.
long long ChlTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    const long long ergebnis = KvFensterTab::OnNotify(idFrom, code, kopf, hwndFrom);
    if (idFrom != LeistenId || code != KvTabControl::TabGewechselt) return ergebnis;
    CHlPhasenAnsicht* seite = GetAktivenSpieltag();
    ChlDok* dok = seite ? seite->GetChl() : nullptr;
    if (!seite) {
        if (auto* runden = dynamic_cast<EishockeyRundenAnsicht*>(GetAktivTabFenster()))
            runden->Aktualisiere();
        else if (CFenster* andere = GetAktivTabFenster())
            andere->InvalidateRect(nullptr, TRUE);
        for (const auto& tag : m_Tage)
            if (ChlDok* d = tag ? tag->GetChl() : nullptr) {
                d->SetzeAktTab(GetAktivTabIndex());
                break;
            }
        return ergebnis;
    }
    if (dok) dok->SetzeAktTab(GetAktivTabIndex());
    seite->Aktualisiere();
    if (auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent())) rahmen->ZeigeOffenePartien();
    return ergebnis;
}

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
ChlTab::~ChlTab() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}
