/*
 * Carries the caller's texts into the controls in OnInitDialog and uses the pressed button's own
 * control id as the dialog result, so the ids in the enum are also the return values.
 */
#include "app/dialogs/DialogAbfrageDrucken.h"

namespace {

// Turns a null getData() into an empty text; the pointer belongs to s and is only good while s
// lives.
const wchar_t* Roh(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

} // namespace

DialogAbfrageDrucken::DialogAbfrageDrucken(const wchar_t* frage, const wchar_t* titel, const wchar_t* text1,
                                           const wchar_t* text2)
    : KvDialog(Vorlage), Frage(frage ? frage : L""), Titel(titel ? titel : L""),
      Text1(text1 ? text1 : L"Button 1"), Text2(text2 ? text2 : L"Button 2") {}

DialogAbfrageDrucken::~DialogAbfrageDrucken() = default;

long long DialogAbfrageDrucken::OnInitDialog(LPARAM /*lParam*/) {
    ::SetDlgItemTextW(m_hWnd, IdKnopf1, Roh(Text1));
    ::SetDlgItemTextW(m_hWnd, IdKnopf2, Roh(Text2));
    ::SetDlgItemTextW(m_hWnd, IdFrage, Roh(Frage));
    SetWindowTextW(Roh(Titel));
    return 1;
}

long long DialogAbfrageDrucken::OnCommand(int id, int /*code*/, HWND /*steuerelement*/) {
    switch (id) {
    case IdKnopf1:
    case IdKnopf2:
        EndDialog(id);
        return 1;
    // Eingabe ohne Knopf und das Schließfeld: keine Wahl.
    case IDOK:
    case IDCANCEL:
        EndDialog(IDCANCEL);
        return 1;
    default:
        return 0;
    }
}
