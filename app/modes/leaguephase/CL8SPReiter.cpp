#include "app/modes/leaguephase/CL8SPReiter.h"

#include "app/modes/leaguephase/CL8PlayoffPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/shell/views/PhasenSeite.h"

#include <new>

// Gewählt ist der Reiter, dessen Zustand "gewählt" sagt, auch wenn er zugleich den Fokus trägt; neben den
// Reitern liegt der Grund der Ansichten.
CL8SPReiter::CL8SPReiter(AnsichtsRahmen& rahmen) : ReiterContainer(ReiterHoehe, true, true), m_Rahmen(rahmen) {}
CL8SPReiter::~CL8SPReiter() = default;

long long CL8SPReiter::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    return ErzeugeFeld(FeldId, cs ? cs->cx : 0) ? 0 : -1;
}

bool CL8SPReiter::ErzeugeSpieltage(CL8SPTurnierDok& dok) {
    m_pDok = &dok;
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag) {
        std::unique_ptr<CL8SPPhasenAnsicht> ansicht(new (std::nothrow) CL8SPPhasenAnsicht(dok, m_Rahmen, this));
        if (!ansicht) return false;
        ansicht->SetSpieltag(tag);
        m_Tage[tag] = ansicht.get();
        KvStringW name;
        name.Format(L"Spieltag %d", tag + 1);
        if (!LegeSeiteAn(std::move(ansicht), CL8SPPhasenAnsicht::Id, name.getData(), DatenSpieltag)) return false;
    }
    std::unique_ptr<CL8PlayoffPhasenAnsicht> playoff(new (std::nothrow) CL8PlayoffPhasenAnsicht(dok, m_Rahmen, this));
    if (!playoff) return false;
    m_Playoff = playoff.get();
    if (!LegeSeiteAn(std::move(playoff), CL8SPPhasenAnsicht::Id, L"Playoff", DatenPlayoff)) return false;
    LegeAus();
    Zeige(0);
    return true;
}

int CL8SPReiter::AddTab(CFenster* seite, const wchar_t* text, unsigned long long daten) {
    const int index = seite ? FuegeReiterAn(seite, text, daten) : -1;
    if (index >= 0) LegeAus();
    return index;
}

CL8SPPhasenAnsicht* CL8SPReiter::GetAktivenSpieltag() {
    const CFenster* aktiv = GetAktivTabFenster();
    if (!aktiv) return nullptr;
    if (aktiv == m_Playoff) return m_Playoff;
    for (CL8SPPhasenAnsicht* tag : m_Tage)
        if (tag == aktiv) return tag;
    return nullptr;
}

CL8SPPhasenAnsicht* CL8SPReiter::ZeigeSeite(int i) {
    CL8SPPhasenAnsicht* seite = GetSpieltag(i);
    if (seite) SetAktivTab(seite);
    return seite;
}

void CL8SPReiter::AktualisiereAktive() {
    if (CL8SPPhasenAnsicht* seite = GetAktivenSpieltag()) seite->Aktualisiere();
}

void CL8SPReiter::NachWahl(int i) {
    if (m_pDok) m_pDok->SetAktiverReiter(i);
    LegeAktiveSeiteAus();
}

void CL8SPReiter::LegeAktiveSeiteAus() {
    SchalteImporte();
    if (CL8SPPhasenAnsicht* seite = GetAktivenSpieltag())
        seite->Aktualisiere();
    else if (auto* phase = dynamic_cast<PhasenSeite*>(GetAktivTabFenster()))
        phase->Aktualisiere(); // Seite der K.-o.-Phase; der Baum legt sich selbst aus
}

void CL8SPReiter::ZeigeGespeichertenReiter() {
    const int reiter = m_pDok ? m_pDok->GetAktiverReiter() : 0;
    Zeige(Gueltig(reiter) ? reiter : 0);
    LegeAktiveSeiteAus();
}

// "Import Spieltag" gilt auf einem Spieltag, "Import Playoff" auf dem Playoff, auf anderen Seiten keiner;
// "Import Tln" nur, solange die Teilnehmer nicht importiert sind.
void CL8SPReiter::SchalteImporte() {
    HWND rahmen = ::GetAncestor(m_hWnd, GA_ROOT);
    HMENU menue = rahmen ? ::GetMenu(rahmen) : nullptr;
    if (!menue) return;
    unsigned long long daten = 0;
    if (!GetTabData(GetAktivTabIndex(), daten)) daten = 0;
    ::EnableMenuItem(menue, ID_CL8_IMPORT_TAG,
                     MF_BYCOMMAND | (daten == DatenSpieltag ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(menue, ID_CL8_IMPORT_PLAYOFF,
                     MF_BYCOMMAND | (daten == DatenPlayoff ? MF_ENABLED : MF_GRAYED));
    // Die Teilnehmer kommen nur einmal aus einer Datei.
    const bool importiert = m_pDok && m_pDok->GetTeilnehmerImportiert();
    ::EnableMenuItem(menue, ID_CL8_IMPORT_TLN, MF_BYCOMMAND | (importiert ? MF_GRAYED : MF_ENABLED));
}
