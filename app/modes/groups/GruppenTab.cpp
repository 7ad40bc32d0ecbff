#include "app/modes/groups/GruppenTab.h"

#include "app/modes/groups/GruppenPhasenAnsicht.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/GruppenZeitplan.h"
#include "app/dialogs/PlatzierungsWahl.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/kinds/GruppenImport.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/standings/Platzierungsfolgen.h"
#include "app/shell/views/AnzeigeTrefferListe.h"
#include "app/shell/views/ReiterBild.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/window/CFenster.h"

#include <new>

GruppenTab::GruppenTab() = default;

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
GruppenTab::~GruppenTab() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

long long GruppenTab::OnCommand(int id, int code, HWND steuerelement) {
    if (BefehlOpenliga(id)) return 0;
    GruppenTurnierDok* dok = Dok();
    if (!dok) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case ID_GRP_TABPL_FINDUNG: {
        const int wahl = platzierungswahl::Waehle(m_hWnd, platzierungsfolgen::Gruppe);
        if (wahl >= 0) dok->WaehlePlatzierungsfolge(wahl);
        return 0;
    }
    case ID_GRP_ZEITPLAN: {
        DialogGRPZeitPlan dialog;
        dialog.SetDokument(dok);
        dialog.DoModal(m_hWnd);
        if (GruppenPhasenAnsicht* seite = GetAktiveSeite()) seite->Aktualisiere();
        return 0;
    }
    case ID_GRP_IMPORT_TLN:
    case ID_GRP_IMPORT_ERG:
        if (KvStringW pfad; WaehleGruppenImport(m_hWnd, pfad))
            id == ID_GRP_IMPORT_TLN ? dok->ImportiereTeilnehmer(pfad.getData()) : dok->ImportiereErgebnisse(pfad.getData());
        return 0;
    case ID_GRP_TABPLATZART:
        dok->BearbeiteTabellenplaetze(m_hWnd);
        return 0;
    case ID_GRP_TREFFER: {
        KvArray<TlnTore> liste(20);
        dok->ErstelleTrefferliste(liste);
        if (liste.GetAnzahlElemente() > 0) AnzeigeTrefferListe::Oeffne(liste);
        return 0;
    }
    case ID_GRP_SUCHEN:
        // Die Seite der ersten Gruppe beantwortet den Dialog; ein Treffer wählt die Seite seiner Gruppe.
        if (GruppenPhasenAnsicht* seite = GetGruppenSeite(0)) seite->OeffneSuche();
        return 0;
    default:
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

GruppenTurnierDok* GruppenTab::Dok() const {
    return static_cast<GruppenTurnierDok*>(m_pDokument);
}

void GruppenTab::SetGruppen(GruppenTurnierDok* dok) {
    SetDokument(dok);
    Beobachte(dok);
}

long long GruppenTab::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    GruppenTurnierDok* dok = Dok();
    std::vector<KvStringW> namen;
    for (int g = 0; dok && g < dok->GetAnzahlGruppen(); ++g) namen.push_back(GruppenTurnierDok::GruppenName(g));
    if (!m_Reiter.Erzeuge(m_hWnd, ReiterId, cs->cx, namen, dok ? dok->GetAktiveGruppe() : 0)) return -1;
    if (dok && !ErzeugeSeiten(*dok)) return -1;
    if (dok) {
        // Der Reiter der Phase kommt erst mit ihrer Seite (SetSeite); bis dahin die zuletzt gezeigte Gruppe.
        const int reiter = dok->GetAktiverReiter();
        WaehleReiter(dok->GetAktiveGruppe());
        dok->SetAktiveGruppe(reiter);
    }
    SetTimer(TimerSync, LiveSteuerung::TaktMs, nullptr);
    return 0;
}

bool GruppenTab::ErzeugeSeiten(GruppenTurnierDok& dok) {
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        std::unique_ptr<GruppenPhasenAnsicht> seite(new (std::nothrow) GruppenPhasenAnsicht);
        if (!seite) return false;
        seite->SetDokument(&dok);
        seite->SetGruppe(g);
        if (!seite->Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                           ReiterHoehe, 200, 200, m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(GruppenPhasenAnsicht::Id))))
            return false;
        m_Gruppen.push_back(std::move(seite));
    }
    return true;
}

GruppenPhasenAnsicht* GruppenTab::GetGruppenSeite(int g) const {
    return g >= 0 && g < static_cast<int>(m_Gruppen.size()) ? m_Gruppen[static_cast<size_t>(g)].get() : nullptr;
}

GruppenPhasenAnsicht* GruppenTab::GetAktiveSeite() const {
    const GruppenTurnierDok* dok = Dok();
    return dok && !m_Reiter.SeiteAktiv() ? GetGruppenSeite(dok->GetAktiveGruppe()) : nullptr;
}

CFenster* GruppenTab::GewaehlteAnsicht() {
    return m_Reiter.Gewaehlt(GetAktiveSeite());
}

void GruppenTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    m_Reiter.SetzeSeite(seite, reiter, L"KO Runde");
    if (!m_Reiter.Feld() || !seite) return;
    LegeAus();
    // Gespeichert auf dem Reiter der Phase: jetzt, da es ihn gibt, wieder dort.
    if (const GruppenTurnierDok* dok = Dok(); dok && dok->GetAktiverReiter() == dok->GetAnzahlGruppen())
        WaehleReiter(dok->GetAnzahlGruppen());
}

bool GruppenTab::WaehleReiter(int i) {
    GruppenTurnierDok* dok = Dok();
    if (!dok || !m_Reiter.Waehle(i, dok->GetAnzahlGruppen(), [dok](int g) { return dok->SetAktiveGruppe(g); }))
        return false;
    const bool seite = m_Reiter.SeiteAktiv();
    if (seite) dok->SetAktiveGruppe(i);
    LegeAus();
    for (size_t g = 0; g < m_Gruppen.size(); ++g)
        if (*m_Gruppen[g]) ::ShowWindow(*m_Gruppen[g], !seite && static_cast<int>(g) == i ? SW_SHOW : SW_HIDE);
    if (GruppenPhasenAnsicht* aktiv = GetAktiveSeite()) aktiv->Aktualisiere();
    return true;
}

long long GruppenTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (const int i = m_Reiter.Gewechselt(idFrom, code); i >= 0) {
        WaehleReiter(i);
        return 0;
    }
    return KvAnsicht::OnNotify(idFrom, code, kopf, hwndFrom);
}

long long GruppenTab::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    return reiterbild::Zeichne(static_cast<unsigned>(id), dis) ? 1 : KvAnsicht::OnDrawItem(id, dis);
}

long long GruppenTab::OnSize(unsigned long long art, SIZE* groesse) {
    KvAnsicht::OnSize(art, groesse);
    LegeAus();
    return 0;
}

void GruppenTab::LegeAus() {
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    m_Reiter.LegeAus(r.right, r.bottom, ReiterHoehe);
    const int hoehe = r.bottom > ReiterHoehe ? r.bottom - ReiterHoehe : 0;
    for (const auto& seite : m_Gruppen)
        if (*seite) ::MoveWindow(*seite, 0, ReiterHoehe, r.right, hoehe, TRUE);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void GruppenTab::DokumentGeaendert(unsigned was) {
    if (!m_hWnd) return;
    auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent());
    if (rahmen && (was & aenderung::Tabelle)) rahmen->ZeigeOffenePartien();
}

// Unter den Seiten liegt nur der Grund.
long long GruppenTab::WM_Paint(HWND hwnd) {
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
