/*
 * Tools for tests that work real windows and dialogs: a parent window and a subclass that log
 * messages, preset file choices, simulated clicks and typing, readers for lists and fields, and a
 * meter for how responsive a window stays. Input is sent or posted as window messages, and
 * PumpeNachrichten then drains the queue so that its effects are there when a helper returns.
 * Windows callbacks without room for user data find their state in file-level variables, so a
 * context menu choice, a focus watch or an Aufpasser can run only one at a time. AntwortMesser
 * alone starts a second thread.
 */
#include "tests/support/KvFensterHilfe.h"

#include "gantrel/window/KvFensterListe.h"

#include <algorithm>

namespace kvtest {

ElternFenster::~ElternFenster() {
    DestroyWindow();
}

bool ElternFenster::Anlegen(int breite, int hoehe, bool sichtbar) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES |
                                              ICC_PAGESCROLLER_CLASS | ICC_LINK_CLASS};
    ::InitCommonControlsEx(&icc);
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    // A system colour stands in for a class brush as its index plus one.
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvTestEltern", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                      nullptr, nullptr, nullptr, 0, 0, nullptr);
    if (!Create(L"KvTestEltern", sichtbar ? WS_EX_TOPMOST : 0, L"Eltern", WS_POPUP | WS_CLIPCHILDREN, 40, 40,
                breite, hoehe, nullptr, nullptr))
        return false;
    // SW_SHOWNA shows the window without activating it, so the focus stays where it was.
    if (sichtbar) ShowWindow(SW_SHOWNA);
    return true;
}

// What code means depends on the message: the notification code for WM_COMMAND and WM_NOTIFY, the
// scroll request for WM_HSCROLL and WM_VSCROLL, the item state for WM_DRAWITEM.
int ElternFenster::Anzahl(unsigned int nachricht, unsigned int code) const {
    int n = 0;
    for (const Meldung& m : meldungen)
        if (m.nachricht == nachricht && m.code == code) ++n;
    return n;
}

std::vector<unsigned int> ElternFenster::NotifyCodes() const {
    std::vector<unsigned int> codes;
    for (const Meldung& m : meldungen)
        if (m.nachricht == WM_NOTIFY) codes.push_back(m.code);
    return codes;
}

long long ElternFenster::OnCommand(int id, int code, HWND steuerelement) {
    meldungen.push_back(
        {WM_COMMAND, static_cast<unsigned long long>(id), static_cast<unsigned int>(code), steuerelement});
    return 0;
}

long long ElternFenster::OnNotify(unsigned long long idFrom, unsigned int code, void* kopf, HWND hwndFrom) {
    // Logged before beiNotify runs, so the callback already finds its own message in the list.
    meldungen.push_back({WM_NOTIFY, idFrom, code, hwndFrom});
    if (beiNotify) beiNotify(static_cast<NMHDR*>(kopf));
    return 0;
}

long long ElternFenster::OnHScroll(int anforderung, int /*position*/, HWND rollbalken) {
    meldungen.push_back({WM_HSCROLL, 0, static_cast<unsigned int>(anforderung), rollbalken});
    return 0;
}

long long ElternFenster::OnVScroll(int anforderung, int /*position*/, HWND rollbalken) {
    meldungen.push_back({WM_VSCROLL, 0, static_cast<unsigned int>(anforderung), rollbalken});
    return 0;
}

long long ElternFenster::OnDrawItem(unsigned long long id, DRAWITEMSTRUCT* dis) {
    if (!dis) return 0;
    meldungen.push_back({WM_DRAWITEM, id, dis->itemState, dis->hwndItem});
    // The whole item gets one colour, so a single pixel tells a test whether the control asked for
    // the pressed state.
    HBRUSH pinsel = ::CreateSolidBrush((dis->itemState & ODS_SELECTED) ? Gedrueckt : Normal);
    ::FillRect(dis->hDC, &dis->rcItem, pinsel);
    ::DeleteObject(pinsel);
    return 1;
}

// The object's address is both the subclass id and the callback data. Several Spion objects can
// therefore watch one window, but each must stay at its address while it watches.
Spion::Spion(HWND hwnd) : m_hWnd(hwnd) {
    ::SetWindowSubclass(hwnd, Prozedur, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

Spion::~Spion() {
    // If the window went first, Prozedur already removed the subclass at WM_NCDESTROY.
    if (::IsWindow(m_hWnd)) ::RemoveWindowSubclass(m_hWnd, Prozedur, reinterpret_cast<UINT_PTR>(this));
}

const Spion::Eintrag* Spion::Finde(unsigned int nachricht) const {
    for (const Eintrag& e : eintraege)
        if (e.nachricht == nachricht) return &e;
    return nullptr;
}

const Spion::Eintrag* Spion::Letzte(unsigned int nachricht) const {
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it)
        if (it->nachricht == nachricht) return &*it;
    return nullptr;
}

// Counts everything from WM_USER (0x0400) up, which includes the messages registered by name from
// 0xC000.
int Spion::AnzahlEigene() const {
    int n = 0;
    for (const Eintrag& e : eintraege)
        if (e.nachricht >= WM_USER) ++n;
    return n;
}

// The order is log, observer, answer. When antworte returns true, its answer goes back at once and
// the control never sees the message, though the log holds it.
LRESULT CALLBACK Spion::Prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                 DWORD_PTR daten) {
    auto* spion = reinterpret_cast<Spion*>(daten);
    spion->eintraege.push_back({nachricht, wParam, lParam});
    if (spion->beiNachricht) spion->beiNachricht(nachricht, wParam, lParam);
    LRESULT antwort = 0;
    if (spion->antworte && spion->antworte(nachricht, wParam, lParam, antwort)) return antwort;
    if (nachricht == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, Prozedur, kennung);
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

// The chooser that was set before is kept and put back by the destructor, so nested presets must
// end in reverse order, as block scope does.
DateiWahlVorgabe::DateiWahlVorgabe() : m_pVorher(KvXSetzeDateiWahl(this)) {}

DateiWahlVorgabe::~DateiWahlVorgabe() {
    KvXSetzeDateiWahl(m_pVorher);
}

// Logs the request, then takes the next preset answer. An empty queue and an empty string both act
// as a cancel and leave pfad untouched, but the empty string uses up its place: with "" and
// "a.dat" queued, the first request is cancelled and the second gets a.dat.
bool DateiWahlVorgabe::Waehle(const KvDateiAnfrage& anfrage, KvStringW& pfad) {
    auto text = [](const wchar_t* t) { return std::wstring(t ? t : L""); };
    Anfrage a{anfrage.bSpeichern, anfrage.hBesitzer, {}, text(anfrage.pEndung), text(anfrage.pTitel),
              text(anfrage.pDateiname), text(anfrage.pOrdner)};
    // Name and pattern go in as neighbours, so two file types give four strings.
    for (UINT i = 0; anfrage.pTypen && i < anfrage.nTypen; ++i) {
        a.typen.push_back(text(anfrage.pTypen[i].pszName));
        a.typen.push_back(text(anfrage.pTypen[i].pszSpec));
    }
    anfragen.push_back(a);
    if (antworten.empty()) return false;
    const std::wstring antwort = antworten.front();
    antworten.pop_front();
    if (antwort.empty()) return false;
    pfad = antwort.c_str();
    return true;
}

void Klicke(HWND hwnd, int x, int y) {
    // Das Loslassen liegt schon in der Schlange: manche Steuerelemente warten nach dem Drücken in
    // einer eigenen Schleife darauf (Ziehen erkennen).
    ::PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PumpeNachrichten();
}

namespace {
// A hook procedure gets no user data, so WaehleKontextBefehl hands it window and command through
// these variables.
HWND g_KontextFenster = nullptr;
int g_KontextBefehl = 0;
bool g_KontextMenuOffen = false;
HHOOK g_KontextFilter = nullptr;

// Läuft für jede Nachricht, die die Schleife des offenen Menüs holt: Menü schließen, Befehl nachreichen. So
// zählt schon die erste Nachricht, auch das WM_CANCELMODE, mit dem Wine das Menü schließt, wenn ein anderes
// Programm der Anzeige den Fokus nimmt; ein Zeitgeber danach käme nie mehr ins Menü.
LRESULT CALLBACK KontextFilter(int code, WPARAM wParam, LPARAM lParam) {
    // MSGF_MENU limits this to the loop of a menu. The flag lets only the first message close it,
    // so the command is posted once per call.
    if (code == MSGF_MENU && !g_KontextMenuOffen) {
        g_KontextMenuOffen = true;
        ::EndMenu();
        ::PostMessageW(g_KontextFenster, WM_COMMAND, MAKEWPARAM(g_KontextBefehl, 0), 0);
    }
    return ::CallNextHookEx(g_KontextFilter, code, wParam, lParam);
}

// Sorgt nur dafür, dass die Schleife des Menüs eine Nachricht bekommt.
void CALLBACK WeckeMenue(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
}
} // namespace

bool WaehleKontextBefehl(HWND hwnd, int x, int y, int befehl) {
    g_KontextFenster = hwnd;
    g_KontextBefehl = befehl;
    g_KontextMenuOffen = false;
    // Hook and timer are set before the right click, because the menu has to open and close within
    // that SendMessageW; the hook is removed straight after it.
    g_KontextFilter = ::SetWindowsHookExW(WH_MSGFILTER, KontextFilter, nullptr, ::GetCurrentThreadId());
    const UINT_PTR zeit = ::SetTimer(nullptr, 0, 0, WeckeMenue);
    ::SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    ::UnhookWindowsHookEx(g_KontextFilter);
    g_KontextFilter = nullptr;
    // Ging kein Menü auf, kommt auch kein Befehl.
    const bool offen = g_KontextMenuOffen;
    ::KillTimer(nullptr, zeit);
    // Handles the posted command before returning, so the caller can check its effect at once.
    PumpeNachrichten();
    return offen;
}

// With ab set to Dialoge().size() from before an action, only the titles of later dialogs come
// back. An ab at or past the end gives an empty list.
std::vector<std::wstring> MitDialog::Meldungen(size_t ab) {
    std::vector<std::wstring> titel;
    for (size_t i = ab; i < Dialoge().size(); ++i)
        titel.push_back(Dialoge()[i].titel);
    return titel;
}

void RegistriereAnsichtsklasse() {
    CFenster::SetHinstance(::GetModuleHandleW(nullptr));
    KvXRegisterKlasse(nullptr, nullptr, CS_HREDRAW | CS_VREDRAW, L"ZiDezedirAnsicht",
                      reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, ::LoadCursorW(nullptr, IDC_ARROW),
                      nullptr, 0, 0, nullptr);
}

void ZaehleUndSchliesse(int listeId, long long& zahl) {
    LeereDialoge();
    // Tells a dialog that never came (-1) from an empty list (0). The callback writes to zahl
    // after this function has returned, so the caller's variable must live until the dialog has
    // run.
    zahl = -1;
    FuehreDialog([listeId, &zahl](HWND d) {
        zahl = ::SendDlgItemMessageW(d, listeId, LB_GETCOUNT, 0, 0);
        ::PostMessageW(d, WM_CLOSE, 0, 0);
    });
}

void Druecke(HWND dialog, int id) {
    HWND knopf = ::GetDlgItem(dialog, id);
    // BS_PUSHBUTTON is 0, which is also what GetWindowLongW returns for a missing control, so the
    // condition tests knopf as well. Check boxes and radio buttons take the BM_CLICK branch, since
    // a bare WM_COMMAND would not change their check mark.
    const LONG art = ::GetWindowLongW(knopf, GWL_STYLE) & BS_TYPEMASK;
    if (knopf && (art == BS_PUSHBUTTON || art == BS_DEFPUSHBUTTON)) {
        // BM_CLICK geht über Maus-Capture und Fokus; nimmt ein anderes Testprogramm gerade den
        // Vordergrund, verliert Wine den Klick. Ein Druckknopf meldet sich daher direkt, wie geklickt.
        if (::IsWindowEnabled(knopf)) {
            ::SetFocus(knopf);
            ::SendMessageW(::GetParent(knopf), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(knopf));
        }
    } else {
        ::SendMessageW(knopf, BM_CLICK, 0, 0);
    }
    PumpeNachrichten();
}

// For a button that ends the dialog: unlike Druecke it sets no focus and dispatches no further
// messages after the command. A missing or disabled button does nothing.
void DrueckeZumEnde(HWND dialog, int id) {
    HWND knopf = ::GetDlgItem(dialog, id);
    if (knopf && ::IsWindowEnabled(knopf))
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(knopf));
}

// Replaces the content character by character, so the field's own input rules, such as digits
// only, take part; SetzeText writes past them. A null text just empties the field.
void Tippe(HWND dialog, int id, const wchar_t* text) {
    HWND feld = ::GetDlgItem(dialog, id);
    ::SendMessageW(feld, EM_SETSEL, 0, -1);
    ::SendMessageW(feld, WM_CLEAR, 0, 0);
    for (const wchar_t* z = text; z && *z; ++z)
        ::SendMessageW(feld, WM_CHAR, *z, 1);
}

// Nimmt ein anderes Testprogramm kurz den Vordergrund, verliert der Dialog seinen Fokus, und die Taste
// ginge ins Leere. Getippt wird daher in das Steuerelement, das den Fokus zuletzt hatte; es bekommt ihn
// vor jeder Taste zurück. Gemerkt wird gleich nach der Taste, bevor fremde Nachrichten ihn wieder nehmen.
void TippeTasten(HWND dialog, const wchar_t* tasten) {
    // IsChild is false for the dialog itself, hence the separate comparison.
    auto imDialog = [dialog](HWND h) { return h && (h == dialog || ::IsChild(dialog, h)); };
    // Hat das Fenster eines anderen Tests den Dialog gerade deaktiviert, hat dieser Thread keinen Fokus, und die
    // Tasten gingen ins Leere: wieder aktiv, gibt der Dialog seinem gemerkten Feld den Fokus zurück.
    if (!imDialog(::GetFocus())) ::SetActiveWindow(dialog);
    HWND gemerkt = ::GetFocus();
    if (!imDialog(gemerkt)) gemerkt = nullptr;
    for (const wchar_t* z = tasten; z && *z; ++z) {
        if (gemerkt && ::GetFocus() != gemerkt) ::SetFocus(gemerkt);
        MSG msg{};
        msg.hwnd = gemerkt ? gemerkt : ::GetFocus();
        msg.lParam = 1;
        // IsDialogMessageW recognises Tab and Return by their virtual key, so these two go as
        // WM_KEYDOWN and other characters directly as WM_CHAR. For example "ab\t7" puts ab into
        // the first field and 7 into the next one in the tab order.
        if (*z == L'\t' || *z == L'\r') {
            msg.message = WM_KEYDOWN;
            msg.wParam = *z == L'\t' ? VK_TAB : VK_RETURN;
        } else {
            msg.message = WM_CHAR;
            msg.wParam = *z;
        }
        if (!::IsDialogMessageW(dialog, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (HWND fokus = ::GetFocus(); imDialog(fokus)) gemerkt = fokus;
        PumpeNachrichten();
    }
}

namespace {
// A window procedure gets no user data either, so the one running watch lives in g_fokus.
struct FokusWache {
    WNDPROC alt = nullptr;
    bool bekommen = false;
};
FokusWache g_fokus;

LRESULT CALLBACK FokusProzedur(HWND h, UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_SETFOCUS) g_fokus.bekommen = true;
    return ::CallWindowProcW(g_fokus.alt, h, nachricht, w, l);
}
} // namespace

// Replaces the field's window procedure while tat runs. This also notices a focus that is lost
// again before tat ends, which asking GetFocus afterwards would miss. A field that already has the
// focus gets no WM_SETFOCUS and gives false.
bool BekommtFokus(HWND feld, const std::function<void()>& tat) {
    g_fokus = {};
    g_fokus.alt = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(feld, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FokusProzedur)));
    tat();
    ::SetWindowLongPtrW(feld, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_fokus.alt));
    return g_fokus.bekommen;
}

void SetzeText(HWND dialog, int id, const wchar_t* text) {
    ::SetDlgItemTextW(dialog, id, text);
}

std::wstring Text(HWND dialog, int id) {
    // Room for 1023 characters and the terminator; longer text comes back cut off.
    wchar_t puffer[1024] = {};
    ::GetDlgItemTextW(dialog, id, puffer, 1024);
    return puffer;
}

// Looks only at this thread's top-level windows, so an equal title in another program is not
// found. With klasse null the title alone decides; the first match wins, and null means none.
HWND EigenesFenster(const wchar_t* klasse, const wchar_t* titel) {
    struct Suche {
        const wchar_t* klasse;
        const wchar_t* titel;
        HWND gefunden = nullptr;
    } suche{klasse, titel};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND h, LPARAM p) -> BOOL {
            auto& s = *reinterpret_cast<Suche*>(p);
            wchar_t name[256] = {};
            ::GetClassNameW(h, name, 256);
            if ((s.klasse && std::wstring(name) != s.klasse) || FensterTitel(h) != s.titel) return TRUE;
            s.gefunden = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

std::vector<std::wstring> ListenTexte(HWND liste, UINT anzahl, UINT laenge, UINT text) {
    std::vector<std::wstring> texte;
    const int n = static_cast<int>(::SendMessageW(liste, anzahl, 0, 0));
    for (int i = 0; i < n; ++i) {
        // The length message does not count the terminator. The control writes it to the position
        // just after the last character, which the string already keeps for its own null.
        std::wstring s(static_cast<size_t>(::SendMessageW(liste, laenge, i, 0)), L'\0');
        ::SendMessageW(liste, text, i, reinterpret_cast<LPARAM>(s.data()));
        texte.push_back(s);
    }
    return texte;
}

namespace {
bool IstKombi(HWND liste) {
    wchar_t klasse[32] = {};
    ::GetClassNameW(liste, klasse, 32);
    return ::lstrcmpiW(klasse, L"ComboBox") == 0;
}
} // namespace

// With mitDaten each text gets the item's data value attached: an entry Liga with data 7 becomes
// Liga#7.
std::vector<std::wstring> Eintraege(HWND dialog, int id, bool mitDaten) {
    HWND liste = ::GetDlgItem(dialog, id);
    const bool kombi = IstKombi(liste);
    std::vector<std::wstring> texte = kombi ? ListenTexte(liste, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT)
                                            : ListenTexte(liste, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
    for (size_t i = 0; mitDaten && i < texte.size(); ++i)
        texte[i] +=
            L"#" + std::to_wstring(::SendMessageW(liste, kombi ? CB_GETITEMDATA : LB_GETITEMDATA, i, 0));
    return texte;
}

std::wstring Gewaehlt(HWND dialog, int id) {
    HWND liste = ::GetDlgItem(dialog, id);
    const LRESULT i = ::SendMessageW(liste, CB_GETCURSEL, 0, 0);
    // Keeps a missing selection apart from a selected entry.
    if (i == CB_ERR) return KeineWahl;
    std::wstring text(static_cast<size_t>(::SendMessageW(liste, CB_GETLBTEXTLEN, i, 0)), L'\0');
    ::SendMessageW(liste, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    return text;
}

bool WaehleEintrag(HWND dialog, int id, const wchar_t* text) {
    HWND liste = ::GetDlgItem(dialog, id);
    // Starting at -1 searches from the first entry; the whole text must match, but case does not
    // count. CB_SETCURSEL sends no notification by itself, so CBN_SELCHANGE is sent by hand
    // afterwards, or the dialog would not react to the choice.
    const LRESULT index = ::SendMessageW(liste, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(text));
    if (index == CB_ERR) return false;
    ::SendMessageW(liste, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(liste));
    return true;
}

bool IstAn(HWND dialog, int id) {
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

Bilder ZeigtBilder(int heim, int gast, const std::function<void()>& oeffne) {
    auto zeigt = [](HWND d, int id) {
        return ::SendDlgItemMessageW(d, id, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
    };
    Bilder bilder;
    // The callback writes into the local bilder, so oeffne must have the dialog shown and closed
    // before it returns.
    FuehreDialog([&](HWND d) {
        bilder.heim = zeigt(d, heim);
        bilder.gast = zeigt(d, gast);
        Druecke(d, IDCANCEL);
    });
    oeffne();
    return bilder;
}

void KlickeZeile(HWND liste, int zeile) {
    wchar_t klasse[64] = {};
    ::GetClassNameW(liste, klasse, 64);
    RECT r{};
    if (lstrcmpiW(klasse, WC_LISTVIEWW) == 0) {
        // LVM_GETITEMRECT reads from left which part of the row is wanted, then overwrites the
        // rectangle with the result.
        r.left = LVIR_BOUNDS;
        ::SendMessageW(liste, LVM_GETITEMRECT, zeile, reinterpret_cast<LPARAM>(&r));
    } else {
        ::SendMessageW(liste, LB_GETITEMRECT, zeile, reinterpret_cast<LPARAM>(&r));
    }
    // Clicks the middle of the row: left 0, right 200, top 32, bottom 48 give the point 100, 40.
    Klicke(liste, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Returns as soon as the queue is empty and does not wait; WarteAuf is for effects that come
// later. Messages bypass IsDialogMessageW, so Tab or Return are not taken as dialog keys here,
// which is why TippeTasten calls it itself.
void PumpeNachrichten() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The window draws itself into a memory bitmap, so other windows lying over it do not matter.
// PRF_CLIENT alone does not ask for child windows.
Selbstbild::Selbstbild(HWND fenster) {
    RECT r{};
    ::GetClientRect(fenster, &r);
    HDC bildschirm = ::GetDC(nullptr);
    m_Dc = ::CreateCompatibleDC(bildschirm);
    // Made from the screen's device context, because a new memory context holds a monochrome
    // bitmap and would give another one. At least 1 by 1 keeps an empty client area usable.
    m_Bild = ::CreateCompatibleBitmap(bildschirm, std::max(1L, r.right), std::max(1L, r.bottom));
    ::ReleaseDC(nullptr, bildschirm);
    m_Alt = ::SelectObject(m_Dc, m_Bild);
    ::SendMessageW(fenster, WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_Dc), 0);
    ::SendMessageW(fenster, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_Dc), PRF_CLIENT);
}

// The old bitmap goes back in first, since a bitmap cannot be deleted while it is selected.
Selbstbild::~Selbstbild() {
    ::SelectObject(m_Dc, m_Alt);
    ::DeleteObject(m_Bild);
    ::DeleteDC(m_Dc);
}

// Asks fertig at least once, even with ms at 0, and once more after the last wait. A condition
// that another thread changes without causing a message is noticed only at the next message or
// when the time is up.
bool WarteAuf(const std::function<bool()>& fertig, unsigned int ms) {
    const ULONGLONG ende = ::GetTickCount64() + ms;
    for (;;) {
        PumpeNachrichten();
        if (fertig()) return true;
        const ULONGLONG jetzt = ::GetTickCount64();
        if (jetzt >= ende) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(ende - jetzt), QS_ALLINPUT);
    }
}

namespace {
// Antworten auf eine Probe: während der Arbeit oder außerhalb (0 gibt ein Fenster ohne unsere Unterklasse).
constexpr LRESULT ProbeWaehrend = 2;
constexpr LRESULT ProbeAusserhalb = 1;
} // namespace

AntwortMesser::AntwortMesser(HWND hwnd, std::function<bool()> waehrend)
    : m_hWnd(hwnd), m_Waehrend(std::move(waehrend)),
      m_Probe(::RegisterWindowMessageW(L"kvtest.AntwortProbe")) {
    ::SetWindowSubclass(hwnd, Prozedur, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
    m_Halt = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Starts last, because Laufe uses the event and the subclass.
    m_Faden = ::CreateThread(nullptr, 0, Laufe, this, 0, nullptr);
}

AntwortMesser::~AntwortMesser() {
    Halte();
    if (m_Halt) ::CloseHandle(m_Halt);
}

void AntwortMesser::Halte() {
    // A second call, such as the destructor's after a test has already stopped the measurement,
    // ends here.
    if (!m_Faden) return;
    ::SetEvent(m_Halt);
    // Eine Probe, die gerade unterwegs ist, wartet auf dieses Fenster, und Halte läuft auf dessen Thread:
    // gesendete Nachrichten beantworten, bis der Faden endet.
    while (::MsgWaitForMultipleObjects(1, &m_Faden, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        // PeekMessageW delivers waiting sent messages while it looks, and PM_NOREMOVE leaves
        // posted ones in the queue. Without this, the probing thread and this one would wait for
        // each other.
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    ::CloseHandle(m_Faden);
    m_Faden = nullptr;
    if (::IsWindow(m_hWnd)) ::RemoveWindowSubclass(m_hWnd, Prozedur, reinterpret_cast<UINT_PTR>(this));
}

LRESULT CALLBACK AntwortMesser::Prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR kennung, DWORD_PTR daten) {
    auto* m = reinterpret_cast<AntwortMesser*>(daten);
    // Runs on the window's thread, so m_Waehrend is never called from the probing thread.
    if (nachricht == m->m_Probe) return m->m_Waehrend() ? ProbeWaehrend : ProbeAusserhalb;
    if (nachricht == WM_PAINT && m->m_Waehrend()) ++m->m_ZeichnenWaehrend;
    if (nachricht == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, Prozedur, kennung);
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

DWORD WINAPI AntwortMesser::Laufe(void* p) {
    auto* m = static_cast<AntwortMesser*>(p);
    // Eine Probe alle 50 ms, bis der Test die Messung hält. Auf Antwort und Zeichnen wartet sie ohne Grenze:
    // kommt sie erst nach der Arbeit dran, zählt sie eben nicht als eine während der Arbeit.
    while (::WaitForSingleObject(m->m_Halt, 50) == WAIT_TIMEOUT) {
        if (!::IsWindow(m->m_hWnd)) break;
        const LRESULT antwort = ::SendMessageW(m->m_hWnd, m->m_Probe, 0, 0);
        // A probe counts as answered during the work only if the reply said so and a later
        // WM_PAINT also fell into the work. A window that replies but does not repaint in that
        // time is left out.
        const int gezeichnet = m->m_ZeichnenWaehrend;
        ::InvalidateRect(m->m_hWnd, nullptr, FALSE);
        // Looks every 5 ms whether the window has painted, which empties its update region. A stop
        // in between drops this probe uncounted.
        while (::GetUpdateRect(m->m_hWnd, nullptr, FALSE))
            if (::WaitForSingleObject(m->m_Halt, 5) == WAIT_OBJECT_0) return 0;
        ++m->m_Proben;
        if (antwort == ProbeWaehrend && m->m_ZeichnenWaehrend > gezeichnet) ++m->m_ProbenWaehrend;
    }
    return 0;
}

void ErwarteFluessig(const AntwortMesser& messer, int proben) {
    EXPECT_GE(messer.ProbenWaehrend(), proben) << "von " << messer.Proben() << " beantworteten Proben";
}

namespace {
// A timer callback gets only the timer id, so Greife finds its object here.
Aufpasser* g_Aufpasser = nullptr;
} // namespace

Aufpasser::Aufpasser(unsigned int ms) : m_Zeitgeber(::SetTimer(nullptr, 0, ms, Greife)) {
    g_Aufpasser = this;
}

Aufpasser::~Aufpasser() {
    if (m_Zeitgeber) ::KillTimer(nullptr, m_Zeitgeber);
    g_Aufpasser = nullptr;
}

// Runs only when some loop on this thread dispatches the timer, so it can step in on a dialog that
// is still waiting, but not on blocked code. A late call for a guard that is gone or has another
// timer changes nothing.
void CALLBACK Aufpasser::Greife(HWND, UINT, UINT_PTR zeitgeber, DWORD) {
    ::KillTimer(nullptr, zeitgeber);
    if (!g_Aufpasser || g_Aufpasser->m_Zeitgeber != zeitgeber) return;
    g_Aufpasser->m_Zeitgeber = 0;
    // Lets the test see that the guard had to step in. The Escape goes to the thread, not to a
    // window, so whichever loop is reading the queue gets it.
    g_Aufpasser->m_Eingegriffen = true;
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
}

} // namespace kvtest
