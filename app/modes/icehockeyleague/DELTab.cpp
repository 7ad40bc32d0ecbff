#include "app/modes/icehockeyleague/DELTab.h"

#include "app/shell/views/ReiterBild.h"

namespace {

template <class Seite>
std::unique_ptr<Seite> LegeSeiteAn(DELDok& dok, HWND eltern) {
    std::unique_ptr<Seite> seite(new (std::nothrow) Seite);
    if (!seite) return nullptr;
    seite->SetDokument(&dok);
    if (!seite->Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                       200, 200, eltern, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Seite::Id))))
        return nullptr;
    return seite;
}

} // namespace

bool DELTab::ErzeugeReiter(DELDok& dok) {
    m_Phasen = LegeSeiteAn<DELPhasenAnsicht>(dok, m_hWnd);
    if (!m_Phasen) return false;
    AddTab(m_Phasen.get(), L"Ligaphase", false, DatenLigaphase);
    m_Playoffs = LegeSeiteAn<DELPlayOFFAnsicht>(dok, m_hWnd);
    if (!m_Playoffs) return false;
    AddTab(m_Playoffs.get(), L"Playoffs", false, DatenPlayoffs);
    // Der Grund der Leiste ist der der Ansichten.
    SetBkGrColor(reiterbild::Gewaehlt);
    SetAktivTab(0);
    m_Phasen->Aktualisiere();
    return true;
}

DELSeite* DELTab::GetAktiveSeite() {
    return dynamic_cast<DELSeite*>(GetAktivTabFenster());
}

long long DELTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    const long long ergebnis = KvFensterTab::OnNotify(idFrom, code, kopf, hwndFrom);
    if (idFrom == LeistenId && code == KvTabControl::TabGewechselt)
        if (DELSeite* seite = GetAktiveSeite()) seite->Aktualisiere();
    return ergebnis;
}

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
DELTab::~DELTab() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}
