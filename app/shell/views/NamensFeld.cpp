/*
 * Runs a hidden edit control that a view lays over one of its name cells. Anlegen builds window,
 * font, subclass and brush in that order, Zeige and Verstecke bring the field in and out of sight,
 * and GetText reads the typed name back. Keystrokes pass through Prozedur, which turns Enter, and
 * Escape on request, into a WM_COMMAND for the parent window.
 */
#include "app/shell/views/NamensFeld.h"

#include <commctrl.h>

namespace {

constexpr wchar_t Freilos[] = L"FREILOS";

} // namespace

NamensFeld::~NamensFeld() {
    Abbauen();
}

bool NamensFeld::Anlegen(HWND ansicht, unsigned id) {
    return Anlegen(ansicht, id, Art{});
}

bool NamensFeld::Anlegen(HWND ansicht, unsigned id, const Art& art) {
    // Must run before m_Id is overwritten, because Abbauen removes the old subclass under the old
    // number.
    Abbauen();
    m_Id = id;
    m_Art = art;
    // WS_VISIBLE is left out, so the field stays hidden until Zeige.
    if (!m_Feld.Create(WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 0, 0, ansicht, id)) return false;
    m_Schrift.CreateFontW(art.Hoehe, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, art.Schrift);
    if (static_cast<HFONT>(m_Schrift))
        ::SendMessageW(m_Feld, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_Schrift)), FALSE);
    ::SendMessageW(m_Feld, EM_LIMITTEXT, MaxZeichen, 0);
    m_Unterklasse = MeldeEnter(m_Feld, id, art.MeldeEscape);
    if (art.EigeneFarben) m_Pinsel.CreateSolidBrush(art.Grund);
    return true;
}

void NamensFeld::Abbauen() {
    // The parent may already have destroyed its child window, hence IsWindow before each use of
    // the handle.
    if (m_Unterklasse && m_Feld && ::IsWindow(m_Feld)) LoeseEnter(m_Feld, m_Id);
    m_Unterklasse = false;
    // The window goes before the font, since an edit control keeps using the font from WM_SETFONT
    // without owning it.
    if (m_Feld && ::IsWindow(m_Feld)) m_Feld.DestroyWindow();
    m_Schrift.DeleteObject();
    m_Pinsel.DeleteObject();
}

bool NamensFeld::MeldeEnter(HWND feld, unsigned id, bool escape) {
    // The id doubles as subclass id and returns as kennung, so Prozedur needs no NamensFeld object
    // and works for foreign edit fields too.
    return ::SetWindowSubclass(feld, &NamensFeld::Prozedur, id, escape ? 1 : 0) != FALSE;
}

void NamensFeld::LoeseEnter(HWND feld, unsigned id) {
    ::RemoveWindowSubclass(feld, &NamensFeld::Prozedur, id);
}

// Enter (und mit daten Escape) schickt die eigene Nummer mit seinem Code an die Ansicht und wird verschluckt.
LRESULT CALLBACK NamensFeld::Prozedur(HWND hwnd, UINT nachricht, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR kennung, DWORD_PTR daten) {
    const bool escape = daten != 0 && wParam == VK_ESCAPE;
    // In WM_CHAR wParam is a character, and VK_RETURN (13) and VK_ESCAPE (27) equal their control
    // characters.
    if (nachricht == WM_CHAR && (wParam == VK_RETURN || escape)) {
        ::SendMessageW(::GetParent(hwnd), WM_COMMAND,
                       MAKEWPARAM(static_cast<WORD>(kennung), escape ? EscapeCode : EnterCode),
                       reinterpret_cast<LPARAM>(hwnd));
        return 0;
    }
    return ::DefSubclassProc(hwnd, nachricht, wParam, lParam);
}

void NamensFeld::Zeige(int x, int y, int breite, int hoehe, const KvStringW& text) {
    if (!m_Feld || !::IsWindow(m_Feld)) return;
    ::SetWindowPos(m_Feld, HWND_TOP, x, y, breite, hoehe, SWP_SHOWWINDOW);
    ::SetWindowTextW(m_Feld, text.getCount() ? text.getData() : L"");
    ::SetFocus(m_Feld);
    ::SendMessageW(m_Feld, EM_SETSEL, 0, -1);
}

void NamensFeld::Verstecke() {
    if (m_Feld && ::IsWindow(m_Feld)) ::ShowWindow(m_Feld, SW_HIDE);
}

bool NamensFeld::IstSichtbar() const {
    return m_Feld && ::IsWindowVisible(m_Feld);
}

KvStringW NamensFeld::GetText() {
    // The length passed below counts the terminator, so MaxZeichen characters fit; without a
    // window the zeroed buffer yields an empty text.
    wchar_t text[MaxZeichen + 2] = {};
    if (m_Feld && ::IsWindow(m_Feld)) ::GetWindowTextW(m_Feld, text, MaxZeichen + 1);
    return KvStringW(text);
}

POINT NamensFeld::GetEcke() const {
    RECT r{};
    if (!m_Feld || !::IsWindow(m_Feld)) return POINT{0, 0};
    ::GetWindowRect(m_Feld, &r);
    POINT ecke{r.left, r.top};
    ::ScreenToClient(::GetParent(m_Feld), &ecke);
    return ecke;
}

HBRUSH NamensFeld::Farbe(HDC hdc) const {
    if (!m_Art.EigeneFarben) return nullptr;
    ::SetBkMode(hdc, TRANSPARENT);
    if (m_Art.Text != CLR_INVALID) ::SetTextColor(hdc, m_Art.Text);
    return static_cast<HBRUSH>(m_Pinsel);
}

KvStringW NamensFeld::NormalisiereFreilos(const KvStringW& text) {
    KvStringW gross(text);
    if (gross.getCount()) gross.UpperCase();
    // "x" becomes "FREILOS", while "Xaver" comes back in its typed case because only the copy was
    // raised.
    if (gross.getCount() && (gross == L"X" || gross == Freilos)) return KvStringW(Freilos);
    return text;
}
