#include "app/modes/icehockey/EishockeyGrpTab.h"

#include "app/modes/icehockey/EishockeyGrpPhasenAnsicht.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/ReiterBild.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/window/CFenster.h"

#include <new>

// Der Dialog "Tabellenplatz Findung" des Eishockeys (DELPlatzierungsWahl.cpp), mit der zweiten Schnittfolge
// der Gruppen.
int WaehleDELPlatzierung(HWND besitzer, int tabellenTyp, const wchar_t* zweiteSchnittfolge);

EishockeyGrpTab::EishockeyGrpTab() = default;

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
EishockeyGrpTab::~EishockeyGrpTab() {
    Beobachte(nullptr);
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

EishockeyGruppeDok* EishockeyGrpTab::Dok() const {
    return dynamic_cast<EishockeyGruppeDok*>(m_pDokument);
}

void EishockeyGrpTab::SetGruppen(EishockeyGruppeDok* dok) {
    SetDokument(dok);
    Beobachte(dok);
}

long long EishockeyGrpTab::OnCommand(int id, int code, HWND steuerelement) {
    EishockeyGruppeDok* dok = Dok();
    if (!dok || !GetFrameParent()) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case ID_EISGRP_TABPLATZART:
        dok->BearbeiteTabellenplaetze(m_hWnd);
        return 0;
    case ID_EISGRP_TABPL_FINDUNG: {
        // Abbruch und "nichts gewählt" ändern nichts.
        const int wahl = WaehleDELPlatzierung(m_hWnd, dok->GetTabellenTyp(), tabellenarten::FolgeSchnittGrp);
        if (wahl >= 0) dok->WaehlePlatzierung(wahl);
        return 0;
    }
    case ID_EISGRP_TREFFER: {
        KvArray<TlnTore> liste(20);
        dok->ErstelleTrefferListe(liste);
        if (liste.GetAnzahlElemente() > 0) AnzeigeTrefferListe::Oeffne(liste);
        return 0;
    }
    case ID_EISGRP_IMPORT_ERG:
        if (KvStringW pfad; WaehleGruppenImport(m_hWnd, pfad)) dok->ImportiereErgebnisse(pfad.getData());
        if (auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent())) rahmen->ZeigeOffenePartien();
        return 0;
    case ID_EISGRP_SUCHEN:
        // Die Seite der ersten Gruppe beantwortet den Dialog; ein Treffer wählt die Seite seiner Gruppe.
        if (EishockeyGrpPhasenAnsicht* seite = GetGruppenSeite(0)) seite->OeffneSuche();
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

long long EishockeyGrpTab::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    EishockeyGruppeDok* dok = Dok();
    std::vector<KvStringW> namen;
    for (int g = 0; dok && g < dok->GetAnzahlGruppen(); ++g) namen.push_back(dok->GetGruppe(g)->Name);
    if (!m_Reiter.Erzeuge(m_hWnd, ReiterId, cs->cx, namen, 0)) return -1;
    if (dok && !ErzeugeSeiten(*dok)) return -1;
    if (dok) WaehleReiter(0);
    return 0;
}

bool EishockeyGrpTab::ErzeugeSeiten(EishockeyGruppeDok& dok) {
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        std::unique_ptr<EishockeyGrpPhasenAnsicht> seite(new (std::nothrow) EishockeyGrpPhasenAnsicht);
        if (!seite) return false;
        seite->SetDokument(&dok);
        seite->SetGruppe(g);
        seite->SetzeZeigen([this](int gruppe) {
            WaehleReiter(gruppe);
            return GetGruppenSeite(gruppe);
        });
        if (!seite->Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                           0, ReiterHoehe, 200, 200, m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(EishockeyGrpPhasenAnsicht::Id + g))))
            return false;
        m_Gruppen.push_back(std::move(seite));
    }
    return true;
}

EishockeyGrpPhasenAnsicht* EishockeyGrpTab::GetGruppenSeite(int g) const {
    return g >= 0 && g < static_cast<int>(m_Gruppen.size()) ? m_Gruppen[static_cast<size_t>(g)].get() : nullptr;
}

EishockeyGrpPhasenAnsicht* EishockeyGrpTab::GetAktiveSeite() const {
    return m_Reiter.SeiteAktiv() ? nullptr : GetGruppenSeite(m_Aktiv);
}

CFenster* EishockeyGrpTab::GewaehlteAnsicht() {
    return m_Reiter.Gewaehlt(GetAktiveSeite());
}

void EishockeyGrpTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    m_Reiter.SetzeSeite(seite, reiter, L"Runden");
    if (m_Reiter.Feld() && seite) LegeAus();
}

// Die gezeigte Gruppe gehört zur Ansicht, nicht zum Turnier: die Wahl ändert das Dokument nicht.
bool EishockeyGrpTab::WaehleReiter(int i) {
    EishockeyGruppeDok* dok = Dok();
    if (!dok || !m_Reiter.Waehle(i, dok->GetAnzahlGruppen(), [this, dok](int g) {
            if (g < 0 || g >= dok->GetAnzahlGruppen()) return false;
            m_Aktiv = g;
            return true;
        }))
        return false;
    LegeAus();
    const bool phase = m_Reiter.SeiteAktiv();
    for (size_t g = 0; g < m_Gruppen.size(); ++g)
        if (*m_Gruppen[g]) ::ShowWindow(*m_Gruppen[g], !phase && static_cast<int>(g) == i ? SW_SHOW : SW_HIDE);
    // Die Seite der Phase legt sich selbst aus, wenn sie sichtbar wird (EishockeySeite::OnShowWindow).
    if (EishockeyGrpPhasenAnsicht* aktiv = GetAktiveSeite()) aktiv->Aktualisiere();
    if (auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent())) rahmen->ZeigeOffenePartien();
    return true;
}

long long EishockeyGrpTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (const int i = m_Reiter.Gewechselt(idFrom, code); i >= 0) {
        WaehleReiter(i);
        return 0;
    }
    return KvAnsicht::OnNotify(idFrom, code, kopf, hwndFrom);
}

long long EishockeyGrpTab::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    return reiterbild::Zeichne(static_cast<unsigned>(id), dis) ? 1 : KvAnsicht::OnDrawItem(id, dis);
}

long long EishockeyGrpTab::OnSize(unsigned long long art, SIZE* groesse) {
    KvAnsicht::OnSize(art, groesse);
    LegeAus();
    return 0;
}

void EishockeyGrpTab::LegeAus() {
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    m_Reiter.LegeAus(r.right, r.bottom, ReiterHoehe);
    const int hoehe = r.bottom > ReiterHoehe ? r.bottom - ReiterHoehe : 0;
    for (const auto& seite : m_Gruppen)
        if (*seite) ::MoveWindow(*seite, 0, ReiterHoehe, r.right, hoehe, TRUE);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void EishockeyGrpTab::DokumentGeaendert(unsigned was) {
    if (!m_hWnd) return;
    auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent());
    if (rahmen && (was & aenderung::Tabelle)) rahmen->ZeigeOffenePartien();
}

// Unter den Seiten liegt nur der Grund.
long long EishockeyGrpTab::WM_Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    RECT r{};
    ::GetClientRect(hwnd, &r);
    KvPinselHalter grund;
    grund.Besitze(::CreateSolidBrush(reiterbild::Gewaehlt));
    if (grund) ::FillRect(dc, &r, grund.Get());
    ::EndPaint(hwnd, &ps);
    return 0;
}
