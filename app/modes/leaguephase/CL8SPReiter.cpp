#include "app/modes/leaguephase/CL8SPReiter.h"

#include "app/modes/leaguephase/CL8PlayoffPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/shell/views/PhasenSeite.h"
#include "app/shell/views/PlanZeichnen.h"
#include "app/shell/views/ReiterBild.h"

#include "gantrel/base/KvHandleHalter.h"

#include <commctrl.h>

#include <new>

namespace {

// Der gemeinsame Grund der Ansichten; vor dem ersten Bild mit GDI+ der des Reitermalers.
COLORREF Grundfarbe() {
    if (const Zeichenvorrat* vorrat = Zeichenvorrat::Get())
        if (const Gdiplus::SolidBrush* grund = vorrat->GetPinsel(planbild::PinselGrund)) {
            Gdiplus::Color farbe;
            if (grund->GetColor(&farbe) == Gdiplus::Ok) return farbe.ToCOLORREF();
        }
    return reiterbild::Gewaehlt;
}

void FuelleGrund(HWND hwnd, HDC dc) {
    RECT r{};
    ::GetClientRect(hwnd, &r);
    KvPinselHalter grund;
    grund.Besitze(::CreateSolidBrush(Grundfarbe()));
    if (grund) ::FillRect(dc, &r, grund.Get());
}

} // namespace

CL8SPReiter::CL8SPReiter() = default;

// Die Seiten gehen mit dem Fenster des Containers; ihre Objekte erst danach.
CL8SPReiter::~CL8SPReiter() {
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

long long CL8SPReiter::OnCreate(CREATESTRUCTW* cs) {
    KvAnsicht::OnCreate(cs);
    m_Feld = reiterbild::ErzeugeFeld(m_hWnd, FeldId, cs ? cs->cx : 0);
    if (!m_Feld) return -1;
    // Neben und unter den Reitern liegt der Grund der Ansichten, nicht der des Systems.
    ::SetWindowSubclass(m_Feld, &CL8SPReiter::FeldProzedur, FeldId, 0);
    return 0;
}

LRESULT CALLBACK CL8SPReiter::FeldProzedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR kennung, DWORD_PTR /*daten*/) {
    if (nachricht == WM_ERASEBKGND) {
        FuelleGrund(hwnd, reinterpret_cast<HDC>(wParam));
        return 1;
    }
    if (nachricht == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, &CL8SPReiter::FeldProzedur, kennung);
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

bool CL8SPReiter::ErzeugeSpieltage(CL8SPTurnierDok& dok) {
    m_pDok = &dok;
    auto lege = [&](CL8SPPhasenAnsicht& ansicht, const KvStringW& name, unsigned long long daten) {
        ansicht.SetDokument(&dok);
        if (!ansicht.Create(L"ZiDezedirAnsicht", WS_EX_CLIENTEDGE, L"",
                            WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, ReiterHoehe, 200, 200, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(CL8SPPhasenAnsicht::Id))))
            return false;
        return AddTab(&ansicht, name.getData(), daten) >= 0;
    };
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag) {
        std::unique_ptr<CL8SPPhasenAnsicht> ansicht(new (std::nothrow) CL8SPPhasenAnsicht);
        if (!ansicht) return false;
        ansicht->SetSpieltag(tag);
        KvStringW name;
        name.Format(L"Spieltag %d", tag + 1);
        const bool angelegt = lege(*ansicht, name, DatenSpieltag);
        m_Tage[tag] = std::move(ansicht);
        if (!angelegt) return false;
    }
    m_Playoff.reset(new (std::nothrow) CL8PlayoffPhasenAnsicht);
    if (!m_Playoff || !lege(*m_Playoff, KvStringW(L"Playoff"), DatenPlayoff)) return false;
    Zeige(0);
    return true;
}

int CL8SPReiter::AddTab(CFenster* seite, const wchar_t* text, unsigned long long daten) {
    if (!seite || !*seite || !m_Feld) return -1;
    if (::GetParent(*seite) != m_hWnd) ::SetParent(*seite, m_hWnd);
    m_Seiten.push_back({seite, static_cast<HWND>(*seite), KvStringW(text ? text : L""), daten});
    reiterbild::FuegeEin(m_Feld, -1, m_Seiten.back().Text.getData());
    LegeAus();
    // Bis ein Reiter gewählt wird, bleiben die Seiten verborgen; die erste erscheint sofort.
    if (m_Aktiv < 0)
        Zeige(0);
    else
        ::ShowWindow(*seite, SW_HIDE);
    return GetTabCount() - 1;
}

void CL8SPReiter::Zeige(int index) {
    if (!Gueltig(index)) return;
    m_Aktiv = index;
    ::SendMessageW(m_Feld, TCM_SETCURSEL, index, 0);
    for (int i = 0; i < GetTabCount(); ++i)
        ::ShowWindow(m_Seiten[static_cast<size_t>(i)].Hwnd, i == index ? SW_SHOW : SW_HIDE);
}

void CL8SPReiter::SetAktivTab(int index) {
    if (!Gueltig(index)) return;
    Zeige(index);
    if (m_pDok) m_pDok->SetAktiverReiter(index);
    LegeAktiveSeiteAus();
}

void CL8SPReiter::SetAktivTab(CFenster* seite) {
    for (int i = 0; i < GetTabCount(); ++i)
        if (m_Seiten[static_cast<size_t>(i)].Fenster == seite) return SetAktivTab(i);
}

CFenster* CL8SPReiter::GetFensterbyIndex(int index) {
    return Gueltig(index) ? m_Seiten[static_cast<size_t>(index)].Fenster : nullptr;
}

const wchar_t* CL8SPReiter::GetTabName(int index) const {
    return Gueltig(index) ? m_Seiten[static_cast<size_t>(index)].Text.getData() : nullptr;
}

bool CL8SPReiter::GetTabData(int index, unsigned long long& daten) const {
    if (!Gueltig(index)) return false;
    daten = m_Seiten[static_cast<size_t>(index)].Daten;
    return true;
}

CL8SPPhasenAnsicht* CL8SPReiter::GetAktivenSpieltag() {
    return dynamic_cast<CL8SPPhasenAnsicht*>(GetAktivTabFenster());
}

long long CL8SPReiter::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    if (m_Feld && idFrom == FeldId && code == TCN_SELCHANGE) {
        SetAktivTab(static_cast<int>(::SendMessageW(m_Feld, TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    return KvAnsicht::OnNotify(idFrom, code, kopf, hwndFrom);
}

// Gewählt ist der Reiter, dessen Zustand "gewählt" sagt, auch wenn er zugleich den Fokus trägt.
long long CL8SPReiter::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    return reiterbild::Zeichne(static_cast<unsigned>(id), dis, true) ? 1 : KvAnsicht::OnDrawItem(id, dis);
}

// Der Reiter geht ohne Meldung an das Dokument; war er gewählt, steht die Seite davor.
long long CL8SPReiter::OnParentNotify(unsigned int ereignis, int kindId, HWND kind) {
    if (LOWORD(ereignis) == WM_DESTROY && kind != m_Feld) {
        for (int i = 0; i < GetTabCount(); ++i) {
            if (m_Seiten[static_cast<size_t>(i)].Hwnd != kind) continue;
            m_Seiten.erase(m_Seiten.begin() + i);
            if (m_Feld && ::IsWindow(m_Feld)) ::SendMessageW(m_Feld, TCM_DELETEITEM, i, 0);
            const int aktiv = m_Aktiv;
            m_Aktiv = -1;
            if (GetTabCount() > 0) Zeige(aktiv > i ? aktiv - 1 : aktiv == i ? (i > 0 ? i - 1 : 0) : aktiv);
            break;
        }
    }
    return KvAnsicht::OnParentNotify(ereignis, kindId, kind);
}

long long CL8SPReiter::OnSize(unsigned long long art, SIZE* groesse) {
    KvAnsicht::OnSize(art, groesse);
    LegeAus();
    return 0;
}

void CL8SPReiter::LegeAus() {
    RECT r{};
    ::GetClientRect(m_hWnd, &r);
    if (m_Feld) ::MoveWindow(m_Feld, 0, 0, r.right, ReiterHoehe, TRUE);
    const int hoehe = r.bottom > ReiterHoehe ? r.bottom - ReiterHoehe : 0;
    for (const Seite& s : m_Seiten)
        if (::IsWindow(s.Hwnd)) ::MoveWindow(s.Hwnd, 0, ReiterHoehe, r.right, hoehe, TRUE);
}

// Unter den Seiten liegt nur der Grund.
long long CL8SPReiter::WM_Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    FuelleGrund(hwnd, dc);
    ::EndPaint(hwnd, &ps);
    return 0;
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
