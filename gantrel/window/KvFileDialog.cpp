/*
 * Wraps the common open and save dialogs around one OPENFILENAMEW record held in the object. The
 * constructor fills that record, DoModal hands it to the system, and the getters read the path and
 * title buffers the system wrote back. While the dialog is open, the hook finds the object again
 * through lCustData and passes each notification by way of Meldung to a virtual function. The
 * default handlers copy folder and selection into members, so both can still be read after the
 * dialog has closed.
 */
#include "gantrel/window/KvFileDialog.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvProzess.h"

#include <cwchar>

namespace {

// Längere Filterlisten nimmt der Dialog nicht: sie gelten als nicht abgeschlossen.
constexpr size_t MAX_FILTER = 256;

// Zählt die Zeichen der Filtertexte (ohne Abschlüsse), höchstens bis zur Grenze.
bool FilterPasst(const wchar_t* filter) {
    // For "Text", "*.txt" and the empty closing text the count is 4 + 5 = 9. The walk ends at the
    // empty text, so a list without one is read until the count reaches the limit.
    size_t zeichen = 0;
    for (const wchar_t* text = filter; *text; text += std::wcslen(text) + 1) {
        zeichen += std::wcslen(text);
        if (zeichen >= MAX_FILTER) return false;
    }
    return true;
}

// Ein Puffer ohne Abschluss innerhalb seiner Länge gilt als leer.
KvStringW TextAus(const wchar_t* puffer, size_t laenge) {
    if (std::wmemchr(puffer, L'\0', laenge) == nullptr) return KvStringW(L"");
    return KvStringW(puffer);
}

// Fragt den Dateidialog nach einem Pfad (CDM_GETFOLDERPATH, CDM_GETFILEPATH, CDM_GETSPEC).
KvStringW Frage(HWND dialog, UINT message) {
    wchar_t puffer[MAX_PATH] = {};
    // A negative answer means the dialog reported an error. The buffer starts zeroed, so a message
    // that reaches no window also gives an empty string.
    if (::SendMessageW(dialog, message, MAX_PATH, reinterpret_cast<LPARAM>(puffer)) < 0)
        return KvStringW(L"");
    return TextAus(puffer, MAX_PATH);
}

} // namespace

KvFileDialog::KvFileDialog(int speichern, const wchar_t* endung, const wchar_t* dateiname,
                           const wchar_t* filter, const wchar_t* titel, HWND besitzer, DWORD merkmale)
    : m_nSpeichern(speichern) {
    if (dateiname) {
        // wcsncpy writes no terminator when the name has 259 characters or more, hence the
        // explicit one in the last place.
        std::wcsncpy(m_Datei, dateiname, MAX_PATH - 1);
        m_Datei[MAX_PATH - 1] = L'\0';
    }
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = besitzer;
    m_ofn.hInstance = KvXGetModuleHandle(nullptr);
    m_ofn.lpstrFilter = filter && FilterPasst(filter) ? filter : nullptr;
    m_ofn.lpstrFile = m_Datei;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_Titel;
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.lpstrTitle = titel;
    // OFN_EXPLORER and OFN_ENABLEHOOK are added whatever the caller passes: without them the hook
    // would not be called or would not receive the WM_NOTIFY messages that Meldung evaluates.
    m_ofn.Flags = merkmale | OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpstrDefExt = endung;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    m_ofn.lpfnHook = OFNHookProc;
}

KvFileDialog::~KvFileDialog() = default;

INT_PTR KvFileDialog::DoModal() {
    // Callers can change the record through GetOFN; one with a different size is not handed to the
    // system and counts as cancelled.
    if (m_ofn.lStructSize != sizeof(m_ofn)) return IDCANCEL;
    const BOOL gewaehlt = m_nSpeichern ? ::GetSaveFileNameW(&m_ofn) : ::GetOpenFileNameW(&m_ofn);
    return gewaehlt ? IDOK : IDCANCEL;
}

// ---------------------------------------------------------------------------------------------
// Ergebnisse

KvStringW KvFileDialog::GetFullPathNameW() const {
    return TextAus(m_Datei, MAX_PATH);
}

KvStringW KvFileDialog::GetFileName() const {
    return TextAus(m_Titel, MAX_PATH);
}

KvStringW KvFileDialog::GetFilePath() const {
    const KvStringW pfad = GetFullPathNameW();
    // nFileOffset is the index of the file name. For C:\Daten\a.txt it is 9, so 8 characters
    // remain: C:\Daten. An offset of 0 or one beyond the text yields an empty string.
    const size_t ende = m_ofn.nFileOffset > 0 ? m_ofn.nFileOffset - 1u : 0u;
    if (ende == 0 || ende > pfad.getCount()) return KvStringW(L"");
    return pfad.left(ende);
}

HWND KvFileDialog::Dateidialog() const {
    // The hook is bound to a child dialog inside the real one, and the CDM messages must go to the
    // parent.
    return HatFenster() ? ::GetParent(m_hWnd) : nullptr;
}

void KvFileDialog::SetDefExt(const wchar_t* endung) {
    if (HWND dialog = Dateidialog())
        ::SendMessageW(dialog, CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(endung));
}

// ---------------------------------------------------------------------------------------------
// Haken

UINT_PTR CALLBACK KvFileDialog::OFNHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Nur KvFileDialog setzt diesen Haken mit sich selbst als Kundendaten.
    auto* dialog = static_cast<KvFileDialog*>(KvDialog::HakenObjekt<OPENFILENAMEW>(hwnd, message, lParam));
    if (!dialog) return 0;
    // An id of 0 would match WM_NULL, so it is tested first. The message then still runs on into
    // OnHook, whose value is the result.
    if (e_IdFileOkString && message == e_IdFileOkString)
        dialog->OnFileOKString(reinterpret_cast<OPENFILENAMEW*>(lParam));
    if (message != WM_NOTIFY) return dialog->OnHook(message, wParam, lParam);
    return dialog->Meldung(reinterpret_cast<const OFNOTIFYW*>(lParam));
}

UINT_PTR KvFileDialog::Meldung(const OFNOTIFYW* meldung) {
    if (!meldung) return 0;
    HWND h = meldung->hdr.hwndFrom;
    const UINT_PTR id = meldung->hdr.idFrom;
    switch (meldung->hdr.code) {
    case CDN_INITDONE:
        On_InitDone(h, id);
        return 0;
    case CDN_SELCHANGE:
        On_SelChange(h, id);
        return 0;
    case CDN_FOLDERCHANGE:
        On_FolderChange(h, id);
        return 0;
    case CDN_SHAREVIOLATION:
        On_ShareViolation(h, id, meldung->pszFile);
        return 0;
    case CDN_HELP:
        On_Help(h, id);
        return 0;
    case CDN_FILEOK:
        // The result goes back to the dialog as the hook's own; the default 0 lets it accept the
        // choice.
        return On_FileOK(h, id);
    case CDN_TYPECHANGE:
        On_TypeChange(h, id, m_ofn.nFilterIndex);
        return 0;
    case CDN_INCLUDEITEM: {
        const auto* ex = reinterpret_cast<const OFNOTIFYEXW*>(meldung);
        return On_IncludeItem(h, id, ex->psf, static_cast<const ITEMIDLIST*>(ex->pidl));
    }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Vorgaben

UINT_PTR KvFileDialog::OnFileOKString(OPENFILENAMEW* /*ofn*/) {
    return 0;
}
void KvFileDialog::On_InitDone(HWND, UINT_PTR) {}
UINT KvFileDialog::On_FileOK(HWND, UINT_PTR) {
    return 0;
}
UINT KvFileDialog::On_IncludeItem(HWND, UINT_PTR, void*, const ITEMIDLIST*) {
    return 1;
}
// An override that does not call this version leaves m_Ordner at its old value.
void KvFileDialog::On_FolderChange(HWND, UINT_PTR) {
    m_Ordner = Frage(Dateidialog(), CDM_GETFOLDERPATH);
}
void KvFileDialog::On_SelChange(HWND, UINT_PTR) {
    m_AuswahlPfad = Frage(Dateidialog(), CDM_GETFILEPATH);
    m_AuswahlName = Frage(Dateidialog(), CDM_GETSPEC);
}
void KvFileDialog::On_TypeChange(HWND, UINT_PTR, DWORD) {}
void KvFileDialog::On_Help(HWND, UINT_PTR) {}
UINT KvFileDialog::On_ShareViolation(HWND, UINT_PTR, const wchar_t*) {
    return 0;
}
UINT_PTR KvFileDialog::OnHook(UINT, WPARAM, LPARAM) {
    return 0;
}
