#include "app/modes/groups/SatzGrpTab.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpZeitplan.h"
#include "app/modes/roundrobin/SatzPartieBild.h"
#include "app/resources/SatzGrpAnsichtenIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/ReiterBild.h"

#include "gantrel/base/MemZeichenDC.h"
#include "gantrel/window/CFenster.h"

#include <commctrl.h>

// Die eine Platzierungsfolge des Satzmodus, wie Jeder gegen Jeden sie anbietet.
int WaehleSatzJgJPlatzierungsfolge(HWND besitzer);

SatzGrpTab::~SatzGrpTab() = default;

SatzGrpDok* SatzGrpTab::Dok() const {
    return static_cast<SatzGrpDok*>(m_pDokument);
}

void SatzGrpTab::SetGruppen(SatzGrpDok* dok) {
    SetDokument(dok);
    Beobachte(dok);
}

long long SatzGrpTab::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    m_Reiter = reiterbild::ErzeugeFeld(m_hWnd, ReiterId, cs->cx);
    if (!m_Reiter) return -1;
    SatzGrpDok* dok = Dok();
    for (int g = 0; dok && g < dok->GetAnzahlGruppen(); ++g)
        reiterbild::FuegeEin(m_Reiter, g, dok->GetGruppenRunde(g)->Name.getData());
    if (dok) ::SendMessageW(m_Reiter, TCM_SETCURSEL, dok->GetAktiveGruppe(), 0);
    SetTimer(TimerSync, 30000, nullptr);
    return 0;
}

void SatzGrpTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    m_pSeite = seite;
    m_SeitenText = reiter ? reiter : L"Satz";
    if (!m_Reiter || !seite) return;
    reiterbild::FuegeEin(m_Reiter, -1, m_SeitenText.getData());
    LegeAus();
}

bool SatzGrpTab::WaehleReiter(int i) {
    SatzGrpDok* dok = Dok();
    if (!dok || !m_Reiter) return false;
    const bool seite = m_pSeite && i == dok->GetAnzahlGruppen();
    if (!seite && !dok->SetAktiveGruppe(i)) return false;
    ::SendMessageW(m_Reiter, TCM_SETCURSEL, i, 0);
    m_SeiteAktiv = seite;
    if (m_pSeite && *m_pSeite) ::ShowWindow(*m_pSeite, seite ? SW_SHOW : SW_HIDE);
    // Die Tabelle am Rand zeigt die gewählte Gruppe.
    if (!seite) DokumentGeaendert(aenderung::Tabelle);
    LegeAus();
    return true;
}

long long SatzGrpTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (idFrom == ReiterId && code == TCN_SELCHANGE) {
        WaehleReiter(static_cast<int>(::SendMessageW(m_Reiter, TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    return KvAnsicht::OnNotify(idFrom, code, kopf, hwndFrom);
}

long long SatzGrpTab::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    return reiterbild::Zeichne(static_cast<unsigned>(id), dis) ? 1 : KvAnsicht::OnDrawItem(id, dis);
}

long long SatzGrpTab::OnSize(unsigned long long art, SIZE* groesse) {
    KvAnsicht::OnSize(art, groesse);
    LegeAus();
    return 0;
}

int SatzGrpTab::ScrollWindow(int dx, int dy, unsigned int merkmale, RECT* update, HRGN updateRegion, RECT* rollen,
                             RECT* clip) {
    // Reiter und Seite der Phase bleiben stehen; gerollt wird nur das Bild der Gruppe.
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return KvAnsicht::ScrollWindow(dx, dy, merkmale & ~SW_SCROLLCHILDREN, update, updateRegion, rollen, clip);
}

void SatzGrpTab::PositioniereGruppe() {
    SatzGrpDok* dok = Dok();
    if (!dok || !m_hWnd) return;
    const int g = dok->GetAktiveGruppe();
    SatzJgJRunden* gruppe = dok->GetGruppenRunde(g);
    if (!gruppe) return;
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    const float w = r.right > 800 ? static_cast<float>(r.right) : 800.0f;
    KvArray<int> folge;
    for (int i : dok->GetPartienNachAnstoss(g)) folge.AddElement(i);
    const float y = satzpartiebild::LegeAus(*gruppe, folge, w, KopfHoehe, true);
    const int hoehe = gruppe->Partien.GetAnzahlElemente() > 0 ? static_cast<int>(y) + 20 : 60;
    dok->SetPhasenGroesse(820, hoehe);
    SetClientRange(m_SeiteAktiv ? 0 : dok->GetPhasenBreite(), m_SeiteAktiv ? 0 : dok->GetPhasenHoehe());
}

void SatzGrpTab::LegeAus() {
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    if (m_Reiter) ::MoveWindow(m_Reiter, 0, 0, r.right, 30, TRUE);
    if (m_pSeite && *m_pSeite)
        ::MoveWindow(*m_pSeite, 0, KopfHoehe, r.right, r.bottom > KopfHoehe ? r.bottom - KopfHoehe : 0, TRUE);
    PositioniereGruppe();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void SatzGrpTab::DokumentGeaendert(unsigned was) {
    if (!m_hWnd) return;
    if (was & (aenderung::Plan | aenderung::Namen)) PositioniereGruppe();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent());
    if (!rahmen) return;
    // Die angedockte Tabelle beobachtet dasselbe Dokument; beim Wechsel der Gruppe sagt es ihr niemand.
    if (CFenster* bereich = rahmen->GetBereich(SlotSatzGrp); bereich && *bereich)
        ::InvalidateRect(*bereich, nullptr, FALSE);
}

long long SatzGrpTab::WM_Paint(HWND hwnd) {
    PaintDC dc(hwnd);
    SatzGrpDok* dok = Dok();
    TurnierApp* app = TurnierApp::Get();
    if (!dok || !app) return 0;
    const KvRect client = GetClientRect();
    const int sx = GetScrollPosx(), sy = GetScrollPosy();
    planbild::Leinwand leinwand(dc, client, sx, sy);
    if (m_SeiteAktiv) return 0;
    leinwand.SchliesseKopfAus(KopfHoehe);
    SatzJgJRunden* gruppe = dok->GetGruppenRunde(dok->GetAktiveGruppe());
    const SatzWertung wertung = dok->GetWertung();
    for (long long i = 0; gruppe && i < gruppe->Partien.GetAnzahlElemente(); ++i) {
        SatzJgJRundenPartie& p = gruppe->Partien[i];
        if (!p.Heim || !p.Gast || p.Heim->Name.getCount() == 0 || p.Gast->Name.getCount() == 0) continue;
        satzpartiebild::Zeichne(leinwand.G(), p, dok->GetAnzahlSpiele(), wertung.HatLaufendenSatz(p), sx, sy);
    }
    return 0;
}

long long SatzGrpTab::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    SatzGrpDok* dok = Dok();
    if (!dok || !pt || m_SeiteAktiv) return 0;
    int art = SatzGrpDok::PunktNichts;
    SatzJgjSpiele* spiel = nullptr;
    SatzPartien* satz = nullptr;
    SatzJgJRundenPartie* p =
        dok->FindePartieAnPunkt(dok->GetAktiveGruppe(), static_cast<float>(pt->x + GetScrollPosx()),
                                static_cast<float>(pt->y + GetScrollPosy()), art, &spiel, &satz);
    if (p && art == SatzGrpDok::PunktSatz && spiel && satz) TrageSatzEin(p, spiel, satz);
    return 0;
}

void SatzGrpTab::TrageSatzEin(SatzJgJRundenPartie* p, SatzJgjSpiele* spiel, SatzPartien* satz) {
    SatzGrpDok* dok = Dok();
    if (!dok || !p || !spiel || !satz || !p->Heim || !p->Gast || LiveSperre()) return;
    long long stelle = 0;
    while (stelle < spiel->Saetze.GetAnzahlElemente() && &spiel->Saetze[stelle] != satz) ++stelle;
    if (!dok->KannSatzEintragen(*spiel, static_cast<int>(stelle))) return;
    if (satz->SatzFertig && ::MessageBoxW(m_hWnd, L"Satz ist schon fertig, soll er geändert werden?", L"Satz fertig",
                                          MB_YESNO) != IDYES) {
        NeuZeichnen(false);
        return;
    }
    const SatzErgebnis e = FrageSatzErgebnis(m_hWnd, *p->Heim, *p->Gast, satz->PunkteHeim, satz->PunkteGast);
    using Stand = SatzGrpDok::Satzstand;
    switch (e.Stand) {
    case SatzErgebnis::Offen:
        dok->SetzeSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, Stand::Offen);
        break;
    case SatzErgebnis::Laeuft:
        dok->SetzeSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, Stand::Laeuft);
        break;
    case SatzErgebnis::Fertig:
        dok->SetzeSatz(p, spiel, satz, e.PunkteHeim, e.PunkteGast, Stand::Fertig);
        break;
    case SatzErgebnis::Keine:
        break;
    }
}

long long SatzGrpTab::OnCommand(int id, int code, HWND steuerelement) {
    SatzGrpDok* dok = Dok();
    if (!dok) return KvAnsicht::OnCommand(id, code, steuerelement);
    switch (id) {
    case ID_SATZGRP_TABPL_FINDUNG:
        if (WaehleSatzJgJPlatzierungsfolge(m_hWnd) == 0) dok->WaehlePlatzierungsfolge(0);
        return 0;
    case ID_SATZGRP_ZEITPLAN: {
        DialogSatzGrpZeitplan dialog;
        dialog.SetDokument(dok);
        dialog.DoModal(m_hWnd);
        PositioniereGruppe();
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    }
    case ID_SATZGRP_IMPORT_TLN:
        ImportiereDatei(false);
        return 0;
    case ID_SATZGRP_IMPORT_ERG:
        if (!LiveSperre()) ImportiereDatei(true);
        return 0;
    default:
        if (BefehlOpenliga(id)) return 0;
        return KvAnsicht::OnCommand(id, code, steuerelement);
    }
}

void SatzGrpTab::ImportiereDatei(bool ergebnisse) {
    SatzGrpDok* dok = Dok();
    KvStringW pfad;
    if (!dok || !WaehleImportDatei(pfad)) return;
    if (ergebnisse)
        dok->ImportiereErgebnisse(pfad.getData());
    else
        dok->ImportiereTeilnehmer(pfad.getData());
}
