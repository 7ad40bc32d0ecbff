/*
 * Shows the system task dialog in one of two forms and turns the callbacks of the full form into
 * virtual calls. Create or CreateIndirect selects the form by setting two opposite flags; DoModal
 * then looks up the matching comctl32 function, blocks until the dialog closes and stores the
 * results. In the full form the object travels as callback data, so TaskDialogProc can find it
 * again, bind it to the dialog window and forward notifications. The message senders rely on that
 * binding and therefore belong in the time between creation and destruction of the dialog,
 * typically inside the virtual functions.
 */
#include "gantrel/window/KvTaskDialog.h"

#include "gantrel/window/KvFensterListe.h"

namespace {

using TaskDialogFunktion = HRESULT(WINAPI*)(HWND, HINSTANCE, PCWSTR, PCWSTR, PCWSTR,
                                            TASKDIALOG_COMMON_BUTTON_FLAGS, PCWSTR, int*);
using TaskDialogIndirectFunktion = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// comctl32 führt den Aufgabendialog erst ab Version 6, unter Namen und unter den Ordinalzahlen 344 und
// 345. Geholt wird über die Ordinalzahl, aber nur aus einer comctl32, die auch den Namen kennt: eine
// ältere (ein Programm ohne Manifest) führt unter denselben Zahlen andere Funktionen.
FARPROC HoleAusComctl32(const char* name, WORD ordinal) {
    // GetModuleHandleW does not load the library: if comctl32 is not yet in the process, the
    // result is null and DoModal reports failure.
    HMODULE modul = ::GetModuleHandleW(L"comctl32.dll");
    if (!modul || !::GetProcAddress(modul, name)) return nullptr;
    return ::GetProcAddress(modul, MAKEINTRESOURCEA(ordinal));
}

template <class Funktion> Funktion Hole(const char* name, WORD ordinal) {
    return reinterpret_cast<Funktion>(reinterpret_cast<void*>(HoleAusComctl32(name, ordinal)));
}

// Start value in DoModal. As a failure HRESULT it is negative when read as int, so callers of
// GetButton cannot confuse it with a positive button id.
constexpr HRESULT OHNE_FUNKTION = HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);

} // namespace

KvTaskDialog::KvTaskDialog() = default;

void KvTaskDialog::OnDestroy() {}
void KvTaskDialog::OnCretae() {}
// Without an override, a click on a button closes the dialog.
HRESULT KvTaskDialog::OnButtonClick(int /*id*/) {
    return S_OK;
}
void KvTaskDialog::OnDialogConstructed() {}
void KvTaskDialog::OnExpandoButtonClicked(int /*aufgeklappt*/) {}
void KvTaskDialog::OnHelp() {}
void KvTaskDialog::OnNavigated() {}
void KvTaskDialog::OnHyperlinkClick(wchar_t* /*link*/) {}
void KvTaskDialog::OnRadioButtonClick(int /*id*/) {}
void KvTaskDialog::OnVerificationClicked(DWORD /*zustand*/) {}
void KvTaskDialog::OnTimer(DWORD /*millisekunden*/) {}

// Only the pointers are stored, so the strings must stay valid until DoModal returns. This form
// passes no callback to the system, so the virtual functions are not called and no window is
// bound.
void KvTaskDialog::Create(const wchar_t* titel, const wchar_t* anweisung, const wchar_t* inhalt, int knoepfe,
                          const wchar_t* symbol, HINSTANCE instanz, HWND besitzer) {
    m_pTitel = titel;
    m_pAnweisung = anweisung;
    m_pInhalt = inhalt;
    m_nKnoepfe = knoepfe;
    m_pSymbol = symbol;
    m_hInstanz = instanz;
    m_hBesitzer = besitzer;
    m_bEinfach = true;
    m_bVoll = false;
}

// Leaves the other fields of m_Config alone, so the caller may fill them before or after this
// call.
void KvTaskDialog::CreateIndirect() {
    m_bVoll = true;
    m_bEinfach = false;
    m_Config.cbSize = sizeof(m_Config);
    m_Config.pfCallback = TaskDialogProc;
    m_Config.lpCallbackData = reinterpret_cast<LONG_PTR>(this);
}

// Also wipes the size, callback and callback data, while the form flags stay. After clearing,
// CreateIndirect must run again before DoModal.
void KvTaskDialog::clearTaskConfig() {
    m_Config = TASKDIALOGCONFIG{};
}

bool KvTaskDialog::DoModal() {
    HRESULT hr = OHNE_FUNKTION;
    int knopf = 0;
    if (m_bEinfach) {
        if (auto taskDialog = Hole<TaskDialogFunktion>("TaskDialog", 344))
            hr = taskDialog(m_hBesitzer, m_hInstanz, m_pTitel, m_pAnweisung, m_pInhalt,
                            static_cast<TASKDIALOG_COMMON_BUTTON_FLAGS>(m_nKnoepfe), m_pSymbol, &knopf);
    } else if (m_bVoll) {
        int radio = 0;
        BOOL bestaetigt = FALSE;
        if (auto indirect = Hole<TaskDialogIndirectFunktion>("TaskDialogIndirect", 345))
            hr = indirect(&m_Config, &knopf, &radio, &bestaetigt);
        // Radio button and check box are taken over only on success; after a failure they keep the
        // values of the previous run.
        if (SUCCEEDED(hr)) {
            m_nRadioButton = radio;
            m_nVerification = bestaetigt;
        }
    } else {
        return false;
    }
    // One field serves two purposes: the chosen button id on success, the error code otherwise.
    // Check the return value of DoModal before reading it.
    m_nButton = SUCCEEDED(hr) ? knopf : static_cast<int>(hr);
    return SUCCEEDED(hr);
}

// ---------------------------------------------------------------------------------------------
// Nachrichten an den offenen Dialog

long long KvTaskDialog::ClickButton(int id) {
    return m_bVoll ? SendMessageW(TDM_CLICK_BUTTON, id, 0) : 0;
}
long long KvTaskDialog::ClickRadioButton(int id) {
    return SendMessageW(TDM_CLICK_RADIO_BUTTON, id, 0);
}
long long KvTaskDialog::ClickVerification(int zustand, int fokus) {
    return SendMessageW(TDM_CLICK_VERIFICATION, zustand, fokus);
}
long long KvTaskDialog::EnableButton(int id, int aktiv) {
    return SendMessageW(TDM_ENABLE_BUTTON, id, aktiv);
}
long long KvTaskDialog::EnableRadioButton(int id, int aktiv) {
    return SendMessageW(TDM_ENABLE_RADIO_BUTTON, id, aktiv);
}
long long KvTaskDialog::SetElementText(TASKDIALOG_ELEMENTS element, const wchar_t* text) {
    return SendMessageW(TDM_SET_ELEMENT_TEXT, element, reinterpret_cast<long long>(text));
}
// The new page is sent as it is. Its callback and callback data are not filled in here, so the
// caller must set them if TaskDialogProc is to keep serving this object.
long long KvTaskDialog::NavigatePage(TASKDIALOGCONFIG* seite) {
    return SendMessageW(TDM_NAVIGATE_PAGE, 0, reinterpret_cast<long long>(seite));
}
long long KvTaskDialog::SetButtonElevationRequiredState(int id, int verlangt) {
    return SendMessageW(TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, id, verlangt);
}
// Only switches the bar between marquee and normal mode; starting the animation takes a separate
// system message.
long long KvTaskDialog::SetMarqueeProgressBar(int lauflicht) {
    return SendMessageW(TDM_SET_MARQUEE_PROGRESS_BAR, lauflicht, 0);
}
long long KvTaskDialog::SetProgressBarPos(int stellung) {
    return SendMessageW(TDM_SET_PROGRESS_BAR_POS, stellung, 0);
}

// ---------------------------------------------------------------------------------------------
// Rückruf des Systems

HRESULT CALLBACK KvTaskDialog::TaskDialogProc(HWND hwnd, UINT meldung, WPARAM wParam, LPARAM lParam,
                                              LONG_PTR daten) {
    auto* dialog = reinterpret_cast<KvTaskDialog*>(daten);
    if (!dialog) return S_OK;
    switch (meldung) {
    case TDN_CREATED:
        // Binding comes first so that OnCretae can already send messages to the dialog.
        dialog->AttachWnd(hwnd);
        dialog->OnCretae();
        KvXAddWinObjekt(dialog);
        break;
    case TDN_NAVIGATED:
        dialog->OnNavigated();
        break;
    case TDN_BUTTON_CLICKED:
        return dialog->OnButtonClick(static_cast<int>(wParam));
    case TDN_HYPERLINK_CLICKED:
        dialog->OnHyperlinkClick(reinterpret_cast<wchar_t*>(lParam));
        break;
    case TDN_TIMER:
        dialog->OnTimer(static_cast<DWORD>(wParam));
        break;
    case TDN_DESTROYED:
        // The object leaves the window list only after OnDestroy, so it can still be found there
        // during that call.
        dialog->OnDestroy();
        KvXEntferneWinObjekt(dialog);
        break;
    case TDN_RADIO_BUTTON_CLICKED:
        dialog->OnRadioButtonClick(static_cast<int>(wParam));
        break;
    case TDN_DIALOG_CONSTRUCTED:
        dialog->OnDialogConstructed();
        break;
    case TDN_VERIFICATION_CLICKED:
        dialog->OnVerificationClicked(static_cast<DWORD>(wParam));
        break;
    case TDN_HELP:
        dialog->OnHelp();
        break;
    case TDN_EXPANDO_BUTTON_CLICKED:
        dialog->OnExpandoButtonClicked(static_cast<int>(wParam));
        break;
    default:
        break;
    }
    return S_OK;
}
