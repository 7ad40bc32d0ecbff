#include "gantrel/window/KvEinstellung.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvProzess.h"
#include "gantrel/window/KvDialogAnsicht.h"
#include "gantrel/window/KvFensterListe.h"

#include <algorithm>

namespace {

// So groß wird der Rahmen mindestens angelegt, und so klein darf er später werden.
constexpr int MIN_BREITE_ANLAGE = 340;
constexpr int MIN_HOEHE_ANLAGE = 200;
constexpr int MIN_BREITE = 300;
constexpr int MIN_HOEHE = 100;
constexpr int KNOPF_BREITE = 70;
constexpr int KNOPF_HOEHE = 25;
constexpr int KNOPF_ABSTAND_UNTEN = 26; // Oberkante der Knöpfe über dem unteren Rand
constexpr int SEITE_RAND_UNTEN = 28;    // die Seiten lassen unten Platz für die Knöpfe
constexpr unsigned int TASTENTABELLE = 123;

} // namespace

KvEinstellung::KvEinstellung() = default;

// Die Knöpfe und Seiten sind Kinder des Rahmens: sein Fenster geht vor den Objekten der Knöpfe.
KvEinstellung::~KvEinstellung() {
    if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

// ---------------------------------------------------------------------------------------------
// Anlegen

bool KvEinstellung::Create(DWORD exStil, const wchar_t* titel, DWORD stil, KvRect platz, HWND parent,
                           UINT kennung) {
    return Create(exStil, titel, stil, platz.left, platz.top, platz.right, platz.bottom, parent, kennung);
}

bool KvEinstellung::Create(DWORD exStil, const wchar_t* titel, DWORD stil, int x, int y, int breite,
                           int hoehe, HWND parent, UINT kennung) {
    // Beim Start hat KvApp die Klasse schon registriert; ein Fehlschlag hier hält nichts auf.
    KvXRegisterKlasse(nullptr, nullptr, CS_HREDRAW | CS_VREDRAW, L"KvEinstellungen",
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr, nullptr, nullptr, 0, 0,
                      gD.hInstance);
    // Ohne WS_CLIPCHILDREN übermalte der Hintergrund die Rollbalken der Seiten, die danach niemand
    // neu zeichnet.
    stil = (stil & ~static_cast<DWORD>(WS_CHILD)) | WS_SYSMENU | WS_CLIPCHILDREN;
    if (!CFenster::Create(L"KvEinstellungen", exStil | WS_EX_TOOLWINDOW, titel, stil, x, y, breite, hoehe,
                          parent, nullptr))
        return false;
    m_nKennung = kennung;
    m_Meldung.idFrom = kennung;
    m_Meldung.hwndFrom = m_hWnd;
    return true;
}

long long KvEinstellung::OnCreate(CREATESTRUCTW* cs) {
    if (cs->cx < MIN_BREITE_ANLAGE || cs->cy < MIN_HOEHE_ANLAGE) {
        cs->cx = std::max(cs->cx, MIN_BREITE_ANLAGE);
        cs->cy = std::max(cs->cy, MIN_HOEHE_ANLAGE);
        SetWindowPos(nullptr, 0, 0, cs->cx, cs->cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_Besitzer.AttachWnd(cs->hwndParent);

    const KvRect client = GetClientRect();
    const int mitte = client.Breite() / 2;
    const int y = client.Hoehe() - KNOPF_ABSTAND_UNTEN;
    struct Knopf {
        KvButton& knopf;
        const wchar_t* titel;
        int x;
        int id;
        bool aktiv;
    };
    const Knopf knoepfe[] = {{m_Abbrechen, L"Cancel", mitte - 155, IDCANCEL, true},
                             {m_Zurueck, L"Zurück", mitte - 75, BefehlZurueck, false},
                             {m_Weiter, L"Weiter", mitte + 5, BefehlWeiter, false},
                             {m_Fertig, L"Fertig", mitte + 85, IDOK, false}};
    const unsigned long stil = WS_VISIBLE | WS_CLIPSIBLINGS | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER;
    HFONT schrift = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    for (const Knopf& k : knoepfe) {
        if (!k.knopf.Create(k.titel, stil | (k.aktiv ? 0 : WS_DISABLED), 0, k.x, y, KNOPF_BREITE, KNOPF_HOEHE,
                            m_hWnd, static_cast<unsigned long long>(k.id)))
            return -1;
        k.knopf.SetFont(schrift);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Seiten

KvDialogAnsicht* KvEinstellung::GetSeite(int index) {
    KvDialogAnsicht* seite = nullptr;
    if (index < 0 || !m_Seiten.getEintragIndex(seite, static_cast<unsigned long long>(index))) return nullptr;
    return seite;
}

void KvEinstellung::SetDialogAnsicht(KvDialogAnsicht* seite, int position) {
    if (!seite) return;
    if (m_hWnd && seite->IsWindow() && ::GetParent(*seite) != m_hWnd) seite->SetParent(m_hWnd);
    const int anzahl = GetAnzahlSeiten();
    if (position >= 0 && anzahl > 0) {
        if (position < anzahl)
            m_Seiten.InsertEintragNach(m_Seiten.FindIndexPos(static_cast<unsigned long long>(position)),
                                       seite);
        else
            m_Seiten.AddEintrag(seite);
    } else if (seite->IsDialogAnsicht() && seite->IsWindow()) {
        m_Seiten.AddEintrag(seite);
    }
}

// Die Seite füllt den Rahmen über den Knöpfen und liegt oben; frühere Seiten bleiben darunter.
void KvEinstellung::ZeigeSeite(KvDialogAnsicht* seite) {
    const KvRect client = GetClientRect();
    seite->SetWindowPos(HWND_TOP, 0, 0, client.Breite(), client.Hoehe() - SEITE_RAND_UNTEN,
                        SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// ---------------------------------------------------------------------------------------------
// Schleife

INT_PTR KvEinstellung::DoModal() {
    if (m_bSchleife || !m_hWnd) return -1;
    const int anzahl = GetAnzahlSeiten();
    KvDialogAnsicht* seite = GetSeite(m_nAktuell);
    if (anzahl == 0 || !seite) {
        DestroyWindow();
        return -1;
    }
    (anzahl > 1 ? m_Weiter : m_Fertig).EnableWindow(TRUE);
    // OnDestroy hängt den Besitzer ab; freigegeben wird er danach über das gemerkte Handle.
    const HWND besitzer = m_Besitzer;
    if (besitzer) ::EnableWindow(besitzer, FALSE);
    // Ab hier beendet jeder Knopf die Schleife, auch einer, den der Besitzer schon beim Start drückt.
    m_bSchleife = true;
    m_bEigenesEnde = false;
    Melde(KVEINSTELLUNG_START, 0);
    ZeigeSeite(seite);

    // Die Anwendung hat keine Tabelle 123; dann gilt die der Bibliothek (Strg+W für "Weiter").
    HACCEL tasten = ::LoadAcceleratorsW(KvXGetModuleHandle(nullptr), MAKEINTRESOURCEW(TASTENTABELLE));
    if (!tasten && gD.hDllModule)
        tasten = ::LoadAcceleratorsW(gD.hDllModule, MAKEINTRESOURCEW(TASTENTABELLE));

    INT_PTR ergebnis = 2;
    bool fremdesEnde = false;
    MSG msg{};
    for (;;) {
        const BOOL r = ::GetMessageW(&msg, nullptr, 0, 0);
        if (r == -1) {
            ergebnis = -1;
            break;
        }
        if (r == 0) {
            // Eine fremde WM_QUIT (die Anwendung endet) bricht den Assistenten ab und geht danach an
            // die Schleife der Anwendung weiter.
            fremdesEnde = !m_bEigenesEnde;
            ergebnis = fremdesEnde ? 2 : static_cast<INT_PTR>(msg.wParam);
            break;
        }
        // Tasten nur für den Rahmen und seine Seiten, und "Weiter" nur, solange der Knopf es zulässt.
        const bool unsere = msg.hwnd == m_hWnd || ::IsChild(m_hWnd, msg.hwnd);
        if (tasten && unsere && m_Weiter.IsWindowEnabled() && ::TranslateAcceleratorW(m_hWnd, tasten, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    m_bSchleife = false;
    DestroyWindow();
    if (besitzer) ::EnableWindow(besitzer, TRUE);
    if (fremdesEnde) ::PostQuitMessage(static_cast<int>(msg.wParam));
    return ergebnis;
}

void KvEinstellung::Beende(int code) {
    if (!m_bSchleife || m_bEigenesEnde) return;
    m_bEigenesEnde = true;
    ::PostQuitMessage(code);
}

void KvEinstellung::Melde(UINT code, int index) {
    m_Meldung.hwndFrom = m_hWnd;
    m_Meldung.idFrom = m_nKennung;
    m_Meldung.code = code;
    m_Meldung.pSeite = GetSeite(m_nAktuell);
    m_Meldung.nIndex = index;
    m_Meldung.bErlaubt = false;
    if (m_Besitzer.IsWindow())
        m_Besitzer.SendMessageW(WM_NOTIFY, m_nKennung, reinterpret_cast<long long>(&m_Meldung));
}

// ---------------------------------------------------------------------------------------------
// Befehle

void KvEinstellung::Fertig() {
    KvDialogAnsicht* seite = GetSeite(m_nAktuell);
    if (!seite) return;
    seite->OnUpdateData();
    Melde(KVEINSTELLUNG_FERTIG, m_nAktuell);
    if (m_Meldung.bErlaubt) Beende(IDOK);
}

void KvEinstellung::Weiter() {
    if (m_nAktuell < 0 || m_nAktuell >= GetAnzahlSeiten()) {
        Beende(IDCANCEL);
        return;
    }
    GetSeite(m_nAktuell)->OnUpdateData();
    Melde(KVEINSTELLUNG_WEITER, m_nAktuell);
    if (!m_Meldung.bErlaubt) return;
    m_nAktuell = m_Meldung.nIndex;
    if (KvDialogAnsicht* neu = GetSeite(m_nAktuell)) ZeigeSeite(neu);
}

// Zurück fragt nicht, ob es darf: der Besitzer geht zurück, indem er den Index im Satz senkt.
void KvEinstellung::Zurueck() {
    if (!GetSeite(m_nAktuell)) return;
    Melde(KVEINSTELLUNG_ZURUECK, m_nAktuell);
    m_nAktuell = m_Meldung.nIndex;
    if (KvDialogAnsicht* neu = GetSeite(m_nAktuell)) ZeigeSeite(neu);
}

void KvEinstellung::EndDialog() {
    Fertig();
    PasseKnoepfeAn();
}

long long KvEinstellung::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    switch (id) {
    case IDOK:
        Fertig();
        break;
    case IDCANCEL:
        Beende(IDCANCEL);
        break;
    case BefehlWeiter:
        Weiter();
        break;
    case BefehlZurueck:
        Zurueck();
        break;
    default:
        break;
    }
    PasseKnoepfeAn();
    return 0;
}

void KvEinstellung::PasseKnoepfeAn() {
    const int anzahl = GetAnzahlSeiten();
    if (m_nAktuell == 0) {
        m_Zurueck.EnableWindow(FALSE);
        if (anzahl == 0) return;
        m_Weiter.EnableWindow(anzahl > 1);
        m_Fertig.EnableWindow(anzahl == 1);
        return;
    }
    if (m_nAktuell > 0) m_Zurueck.EnableWindow(TRUE);
    const bool letzte = m_nAktuell == anzahl - 1;
    m_Fertig.EnableWindow(letzte);
    m_Weiter.EnableWindow(!letzte);
}

// ---------------------------------------------------------------------------------------------
// Weitere Nachrichten

// Das Fenster zerstört DoModal nach dem Ende der Schleife; außerhalb der Schleife schließt es wie
// jedes andere Fenster.
long long KvEinstellung::OnClose() {
    if (!m_bSchleife) return 1;
    Beende(IDCANCEL);
    return 0;
}

long long KvEinstellung::OnWindowPosChanging(WINDOWPOS* wp) {
    if (wp && !(wp->flags & SWP_NOSIZE)) {
        wp->cx = std::max(wp->cx, MIN_BREITE);
        wp->cy = std::max(wp->cy, MIN_HOEHE);
    }
    return CFenster::OnWindowPosChanging(wp);
}

// Hintergrund und Knopffarben bestimmt der Besitzer, wie bei einem Dialog.
long long KvEinstellung::OnEraseBkGnd(HDC hdc) {
    HBRUSH pinsel = nullptr;
    if (m_Besitzer.IsWindow())
        pinsel = reinterpret_cast<HBRUSH>(m_Besitzer.SendMessageW(
            WM_CTLCOLORDLG, reinterpret_cast<unsigned long long>(hdc), reinterpret_cast<long long>(m_hWnd.Get())));
    if (!pinsel) return CFenster::OnEraseBkGnd(hdc);
    const KvRect client = GetClientRect();
    RECT r{0, 0, client.Breite(), client.Hoehe()};
    ::FillRect(hdc, &r, pinsel);
    return 1;
}

HBRUSH KvEinstellung::OnCtColorBtn(HDC hdc, HWND knopf) {
    if (!m_Besitzer.IsWindow()) return CFenster::OnCtColorBtn(hdc, knopf);
    return reinterpret_cast<HBRUSH>(m_Besitzer.SendMessageW(
        WM_CTLCOLORBTN, reinterpret_cast<unsigned long long>(hdc), reinterpret_cast<long long>(knopf)));
}

// Wird der Rahmen während der Schleife von außen zerstört (etwa mit seinem Besitzer), endet die
// Schleife wie mit "Cancel", statt ohne Fenster weiterzulaufen.
void KvEinstellung::OnDestroy() {
    if (m_Besitzer.IsWindow()) {
        m_Besitzer.EnableWindow(TRUE);
        m_Besitzer.SetForegroundWindow();
    }
    m_Besitzer.DetachWnd();
    for (KvButton* knopf : {&m_Weiter, &m_Zurueck, &m_Abbrechen, &m_Fertig})
        if (knopf->IsWindow()) knopf->DestroyWindow();
    m_Seiten.ClearListe();
    Beende(IDCANCEL);
}
