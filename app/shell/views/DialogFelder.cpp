/*
 * Reads and writes dialog controls as text, whole numbers and combo box choices, and ties window
 * wrappers to a dialog's controls. Number fields go through Text and Zahl, so an empty or
 * non-numeric field counts as 0 and no error is reported.
 */
#include "app/shell/views/DialogFelder.h"

#include "gantrel/window/KvComboBox.h"
#include "gantrel/window/KvDialog.h"

#include <climits>
#include <cwchar>
#include <cwctype>
#include <string>

namespace dialogfelder {

// Turns a null buffer into an empty string, so Gleich can call wcscmp and treats both as equal.
const wchar_t* Roh(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

bool Gleich(const KvStringW& a, const KvStringW& b) {
    return std::wcscmp(Roh(a), Roh(b)) == 0;
}

int Zahl(const wchar_t* text) {
    if (!text) return 0;
    while (std::iswspace(*text))
        ++text;
    bool negativ = false;
    if (*text == L'+' || *text == L'-') negativ = *text++ == L'-';
    long long wert = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        wert = wert * 10 + (*text - L'0');
        // Capping at INT_MAX + 1 keeps long input from overflowing, yet lets "-2147483648" come
        // out exactly; without the minus sign the value drops to INT_MAX below.
        if (wert > static_cast<long long>(INT_MAX) + 1) wert = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativ) wert = -wert;
    if (wert > INT_MAX) wert = INT_MAX;
    return static_cast<int>(wert);
}

KvStringW Text(HWND steuerelement) {
    const int laenge = ::GetWindowTextLengthW(steuerelement);
    if (laenge <= 0) return KvStringW(L"");
    // The extra character holds the terminator. The reported length may exceed the real one, so
    // the result is cut at the terminator through c_str.
    std::wstring puffer(static_cast<size_t>(laenge) + 1, L'\0');
    ::GetWindowTextW(steuerelement, puffer.data(), laenge + 1);
    return KvStringW(puffer.c_str());
}

bool IstLeer(HWND steuerelement) {
    return ::GetWindowTextLengthW(steuerelement) <= 0;
}

int LiesZahl(HWND feld) {
    return Zahl(Text(feld));
}

void SchreibeZahl(HWND feld, int wert) {
    wchar_t text[16] = {};
    std::swprintf(text, 16, L"%d", wert);
    ::SetWindowTextW(feld, text);
}

int Erhoehe(HWND feld) {
    int wert = LiesZahl(feld);
    if (wert < INT_MAX) ++wert;
    SchreibeZahl(feld, wert);
    return wert;
}

int Verringere(HWND feld) {
    int wert = LiesZahl(feld);
    // Counting down stops at 0, but a negative entry such as -5 is written back unchanged.
    if (wert > 0) --wert;
    SchreibeZahl(feld, wert);
    return wert;
}

int GewaehlterEintrag(KvComboBox& liste) {
    const int index = liste.GetCurSel();
    if (index >= 0) return index;
    // Typed text selects nothing by itself, so an entry with exactly that text is looked up; an
    // empty field gives -1.
    const KvStringW getippt = Text(liste);
    return getippt.getCount() > 0 ? liste.FindStringExact(-1, Roh(getippt)) : -1;
}

long long AuswahlDaten(KvComboBox& liste) {
    const int index = GewaehlterEintrag(liste);
    return index < 0 ? -1 : liste.GetItemData(index);
}

void Binde(KvDialog& dialog, std::initializer_list<std::pair<CFenster*, int>> huellen) {
    for (const auto& [huelle, id] : huellen)
        huelle->AttachWnd(dialog.GetDlgItem(id));
}

void Loese(std::initializer_list<CFenster*> huellen) {
    for (CFenster* huelle : huellen)
        huelle->DetachWnd();
}

} // namespace dialogfelder

LRESULT CALLBACK MarkiereAllesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                   DWORD_PTR /*daten*/) {
    // Selects the whole text when the button is released, since pressing it places the caret and
    // would undo an earlier selection. The message still goes on to the control.
    if (kennung == MarkiereAllesKennung && message == WM_LBUTTONUP) ::SendMessageW(hwnd, EM_SETSEL, 0, -1);
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}
