#include "app/modes/groups/GruppenTab.h"

#include "app/dialogs/ErgebnisDialoge.h"
#include "app/modes/groups/GruppenImport.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/GruppenZeitplan.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/ReiterBild.h"

#include "gantrel/base/KvHandleHalter.h"
#include "gantrel/window/CFenster.h"

#include <commctrl.h>

// Die Platzierungsfolgen der Gruppen tragen dieselben Texte wie die von Jeder gegen Jeden.
int WaehleJgJPlatzierungsfolge(HWND besitzer);

GruppenTab::~GruppenTab() = default;

long long GruppenTab::OnCommand(int id, int code, HWND steuerelement) {
    if (BefehlOpenliga(id)) return 0;
    GruppenTurnierDok* dok = Dok();
    if (id == ID_GRP_TABPL_FINDUNG && dok) {
        const int wahl = WaehleJgJPlatzierungsfolge(m_hWnd);
        if (wahl >= 0) dok->WaehlePlatzierungsfolge(wahl);
        return 0;
    }
    if (id == ID_GRP_ZEITPLAN && dok) {
        DialogGRPZeitPlan dialog;
        dialog.SetDokument(dok);
        dialog.DoModal(m_hWnd);
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    }
    if ((id == ID_GRP_IMPORT_TLN || id == ID_GRP_IMPORT_ERG) && dok) {
        if (KvStringW pfad; WaehleGruppenImport(m_hWnd, pfad))
            id == ID_GRP_IMPORT_TLN ? dok->ImportiereTeilnehmer(pfad.getData()) : dok->ImportiereErgebnisse(pfad.getData());
        return 0;
    }
    return KvAnsicht::OnCommand(id, code, steuerelement);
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
    m_Reiter = ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_OWNERDRAWFIXED,
                                 0, 0, cs->cx, 30, m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ReiterId)),
                                 nullptr, nullptr);
    if (!m_Reiter) return -1;
    GruppenTurnierDok* dok = Dok();
    for (int g = 0; dok && g < dok->GetAnzahlGruppen(); ++g) {
        KvStringW name = GruppenTurnierDok::GruppenName(g);
        TCITEMW eintrag{};
        eintrag.mask = TCIF_TEXT;
        eintrag.pszText = const_cast<wchar_t*>(name.getData());
        ::SendMessageW(m_Reiter, TCM_INSERTITEMW, g, reinterpret_cast<LPARAM>(&eintrag));
    }
    if (dok) ::SendMessageW(m_Reiter, TCM_SETCURSEL, dok->GetAktiveGruppe(), 0);
    SetTimer(TimerSync, 30000, nullptr);
    return 0;
}

void GruppenTab::SetSeite(CFenster* seite, const wchar_t* reiter) {
    m_pSeite = seite;
    m_SeitenText = reiter ? reiter : L"KO Runde";
    if (!m_Reiter || !seite) return;
    TCITEMW eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = const_cast<wchar_t*>(m_SeitenText.getData());
    const int n = static_cast<int>(::SendMessageW(m_Reiter, TCM_GETITEMCOUNT, 0, 0));
    ::SendMessageW(m_Reiter, TCM_INSERTITEMW, n, reinterpret_cast<LPARAM>(&eintrag));
    LegeAus();
}

bool GruppenTab::WaehleReiter(int i) {
    GruppenTurnierDok* dok = Dok();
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

long long GruppenTab::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (idFrom == ReiterId && code == TCN_SELCHANGE) {
        WaehleReiter(static_cast<int>(::SendMessageW(m_Reiter, TCM_GETCURSEL, 0, 0)));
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
    if (m_Reiter) ::MoveWindow(m_Reiter, 0, 0, r.right, 30, TRUE);
    if (m_pSeite && *m_pSeite)
        ::MoveWindow(*m_pSeite, 0, KopfHoehe, r.right, r.bottom > KopfHoehe ? r.bottom - KopfHoehe : 0, TRUE);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void GruppenTab::DokumentGeaendert(unsigned was) {
    if (!m_hWnd) return;
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    auto* rahmen = dynamic_cast<TurnierFrame*>(GetFrameParent());
    if (!rahmen) return;
    // Die angedockte Tabelle beobachtet dasselbe Dokument; beim Wechsel der Gruppe sagt es ihr niemand.
    if (CFenster* bereich = rahmen->GetBereich(SlotGruppen); bereich && *bereich)
        ::InvalidateRect(*bereich, nullptr, FALSE);
    if (was & aenderung::Tabelle) rahmen->ZeigeOffenePartien();
}

// Die Spiele der aktiven Gruppe, eine Zeile je Spiel: Nummer, Heim, Ergebnis, Gast. Die Kästen kommen in die
// Spielrecords, die Trefferprüfung des Dokuments liest sie.
long long GruppenTab::WM_Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    RECT r{};
    ::GetClientRect(hwnd, &r);
    KvPinselHalter grund;
    grund.Besitze(::CreateSolidBrush(reiterbild::Gewaehlt));
    KvPinselHalter zeile;
    zeile.Besitze(::CreateSolidBrush(RGB(220, 220, 235)));
    KvPinselHalter fertig;
    fertig.Besitze(::CreateSolidBrush(RGB(187, 204, 153)));
    if (grund) ::FillRect(dc, &r, grund.Get());
    GruppenTurnierDok* dok = Dok();
    if (dok && !m_SeiteAktiv) {
        ::SetBkMode(dc, TRANSPARENT);
        const int g = dok->GetAktiveGruppe();
        const int breite = r.right > 600 ? r.right : 600;
        for (int i = 0; i < dok->GetPartienProGruppe(); ++i) {
            Partie* p = dok->GetGruppenPartie(g, i);
            const int y = KopfHoehe + i * ZeilenAbstand;
            p->Rechteck = Gdiplus::RectF(0, static_cast<float>(y), static_cast<float>(breite), ZeilenHoehe);
            p->TrefferKnopf = Gdiplus::RectF();
            RECT kasten{10, y, breite - 10, y + ZeilenHoehe};
            ::FillRect(dc, &kasten, p->Fertig ? fertig.Get() : zeile.Get());
            KvStringW nummer, stand;
            nummer.Format(L"%d", i + 1);
            if (p->Fertig || p->Laeuft)
                stand.Format(L"%d : %d", p->ToreHeim, p->ToreGast);
            else
                stand = L"- : -";
            const int mitte = breite / 2;
            RECT feld{20, y, 60, y + ZeilenHoehe};
            ::DrawTextW(dc, nummer.getData(), -1, &feld, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            feld = {60, y, mitte - 40, y + ZeilenHoehe};
            if (p->Heim) ::DrawTextW(dc, p->Heim->Name.getData(), -1, &feld, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            feld = {mitte - 40, y, mitte + 40, y + ZeilenHoehe};
            ::DrawTextW(dc, stand.getData(), -1, &feld, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            feld = {mitte + 40, y, breite - 20, y + ZeilenHoehe};
            if (p->Gast) ::DrawTextW(dc, p->Gast->Name.getData(), -1, &feld, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
        dok->SetPhasenGroesse(breite, KopfHoehe + dok->GetPartienProGruppe() * ZeilenAbstand);
    }
    ::EndPaint(hwnd, &ps);
    return 0;
}

long long GruppenTab::OnLButtonDown(unsigned long long /*tasten*/, POINT* pt) {
    GruppenTurnierDok* dok = Dok();
    if (!dok || !pt || m_SeiteAktiv) return 0;
    int partie = -1, art = 0, tor = -1;
    if (dok->FindePartieAnPunkt(*pt, partie, art, tor) && art == GruppenTurnierDok::PunktSpiel)
        FrageErgebnis(dok->GetGruppenPartie(dok->GetAktiveGruppe(), partie));
    return 0;
}

void GruppenTab::FrageErgebnis(Partie* p) {
    GruppenTurnierDok* dok = Dok();
    if (!p || !p->Heim || !p->Gast || LiveSperre()) return;
    if (p->Fertig &&
        ::MessageBoxW(m_hWnd, L"Die Partie ist schon fertig. Möchten Sie an der Partie Änderungen vornehmen ?",
                      L"Achtung", MB_YESNO) != IDYES)
        return;
    const SpielErgebnis e = FrageSpielErgebnis(m_hWnd, dok->GetEinheit(), *p);
    dok->SetzeErgebnis(p, e.ToreHeim, e.ToreGast, e.Fertig, e.Aktiv);
}
