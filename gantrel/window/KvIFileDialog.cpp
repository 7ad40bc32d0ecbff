/*
 * Holds one shell file dialog as a COM object and translates between its interfaces and plain
 * strings. ErzeugeDialog obtains the object, with a COM initialisation of its own where needed,
 * and Release undoes both. Between the two, the setters pass straight through, while paths and
 * names are copied into KvStringW and the shell's memory is freed here. Without a dialog object,
 * HRESULT calls fail and queries return an empty text or 0. Functions specific to opening or
 * saving reach their interface through Ueber.
 */
#include "gantrel/window/KvIFileDialog.h"

#include "gantrel/base/GlobalData.h"

#include <objbase.h>
#include <shlobj.h>

#include <cwchar>

namespace {

// Ab dieser Länge nimmt SetFolder einen Pfad nicht an (MAX_PATH samt Abschluss).
constexpr size_t MAX_ORDNER = 261;

// Takes over a string allocated by the shell: the copy has to be made before the free, and null
// becomes an empty text. Callers must not use the pointer afterwards.
KvStringW TextAus(wchar_t* text) {
    KvStringW ergebnis(text ? text : L"");
    if (text) ::CoTaskMemFree(text);
    return ergebnis;
}

} // namespace

KvIFileDialog::KvIFileDialog() = default;

KvIFileDialog::~KvIFileDialog() {
    // Inside the destructor the call resolves to this class's Release, never to an override in a
    // derived class. After an explicit Release it finds nothing left to free.
    Release();
}

HRESULT KvIFileDialog::Create() {
    return E_NOINTERFACE;
}

// Ein COM-Init, das scheitert, ist ein Fehler: der Aufrufer sieht einen Fehlercode, kein
// Erfolgszeichen, und es gibt keinen Dialog.
HRESULT KvIFileDialog::ErzeugeDialog(const CLSID& klasse) {
    // A second call keeps the existing dialog, with its settings, and reports success whatever
    // klasse says; a fresh one needs Release first.
    if (m_pDialog) return S_OK;
    m_bEigenesCom = false;
    if (!gD.bComInitialized) {
        const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        // Fails, for instance, if the thread already runs in a multithreaded apartment; then there
        // is nothing to balance. S_FALSE (already initialised) passes as success and still needs
        // its CoUninitialize, so the flag is set for it too.
        if (FAILED(hr)) return hr;
        m_bEigenesCom = true;
    }
    IFileDialog* dialog = nullptr;
    const HRESULT hr = ::CoCreateInstance(klasse, nullptr, CLSCTX_INPROC_SERVER, IID_IFileDialog,
                                          reinterpret_cast<void**>(&dialog));
    if (SUCCEEDED(hr) && dialog) {
        m_pDialog = dialog;
        return hr;
    }
    // Without a dialog the own initialisation is taken back at once, so a failed call leaves the
    // object as it was and Create can be tried again.
    if (m_bEigenesCom) ::CoUninitialize();
    m_bEigenesCom = false;
    return FAILED(hr) ? hr : E_NOINTERFACE;
}

HRESULT KvIFileDialog::Release() {
    ULONG zaehler = 0;
    // The order matters: unsubscribing needs the living dialog and the cookie, and both objects
    // must be released before COM is shut down. This has to run on the thread that called Create,
    // as COM is initialised per thread.
    if (m_bAngemeldet && m_pDialog) m_pDialog->Unadvise(m_nCookie);
    if (m_pEreignisse) zaehler = m_pEreignisse->Release();
    // Overwrites the receiver's count, so with a dialog present the result is the dialog's. It is
    // a count, not an error code: 1 means someone else still holds the dialog.
    if (m_pDialog) zaehler = m_pDialog->Release();
    if (m_bEigenesCom) ::CoUninitialize();
    m_pEreignisse = nullptr;
    m_nCookie = 0;
    m_bAngemeldet = false;
    m_pDialog = nullptr;
    m_bEigenesCom = false;
    return static_cast<HRESULT>(zaehler);
}

// ---------------------------------------------------------------------------------------------
// Durchgereicht

HRESULT KvIFileDialog::AddPlace(IShellItem* ort, FDAP wo) {
    // As in the wrappers below, the test covers the time before Create and after Release;
    // otherwise the dialog's own result is returned unchanged.
    return m_pDialog ? m_pDialog->AddPlace(ort, wo) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::ClearClientData() {
    return m_pDialog ? m_pDialog->ClearClientData() : E_NOINTERFACE;
}
HRESULT KvIFileDialog::Close(HRESULT ergebnis) {
    // Meant for use while Show is running, for example from an event receiver; Show then returns
    // ergebnis.
    return m_pDialog ? m_pDialog->Close(ergebnis) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::GetOptions(DWORD* optionen) {
    return m_pDialog ? m_pDialog->GetOptions(optionen) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetClientGuid(const GUID& guid) {
    return m_pDialog ? m_pDialog->SetClientGuid(guid) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetDefaultExtension(const wchar_t* endung) {
    return m_pDialog ? m_pDialog->SetDefaultExtension(endung) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetDefaultFolder(IShellItem* ordner) {
    // Only used when the shell remembers no recent folder for this dialog, whereas SetFolder takes
    // precedence over the remembered one.
    return m_pDialog ? m_pDialog->SetDefaultFolder(ordner) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetFileName(const wchar_t* name) {
    return m_pDialog ? m_pDialog->SetFileName(name) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetFileNameLabel(const wchar_t* text) {
    return m_pDialog ? m_pDialog->SetFileNameLabel(text) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetFileTypes(UINT anzahl, const COMDLG_FILTERSPEC* typen) {
    return m_pDialog ? m_pDialog->SetFileTypes(anzahl, typen) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetFiletypeIndex(UINT index) {
    // Counts from 1: with three file types, 1 to 3 are valid.
    return m_pDialog ? m_pDialog->SetFileTypeIndex(index) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetFolder(IShellItem* ordner) {
    return m_pDialog ? m_pDialog->SetFolder(ordner) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetFilter(IShellItemFilter* filter) {
    return m_pDialog ? m_pDialog->SetFilter(filter) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetOkButtonLabel(const wchar_t* text) {
    return m_pDialog ? m_pDialog->SetOkButtonLabel(text) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetOptions(DWORD optionen) {
    // Replaces the whole set of flags, defaults included. To add one, read the current value with
    // GetOptions and or the new flag in.
    return m_pDialog ? m_pDialog->SetOptions(optionen) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::SetTitle(const wchar_t* titel) {
    return m_pDialog ? m_pDialog->SetTitle(titel) : E_NOINTERFACE;
}
HRESULT KvIFileDialog::Show(HWND besitzer) {
    return m_pDialog ? m_pDialog->Show(besitzer) : E_NOINTERFACE;
}

// ---------------------------------------------------------------------------------------------
// Ergebnisse als Text

KvStringW KvIFileDialog::PfadAus(Abfrage abfrage) {
    IShellItem* element = nullptr;
    // abfrage points to one of the dialog's three item getters, so they share this path. A getter
    // that succeeds hands over a reference, released below.
    if (!m_pDialog || FAILED((m_pDialog->*abfrage)(&element)) || !element) return KvStringW(L"");
    wchar_t* pfad = nullptr;
    // Elements without a file system path, such as virtual folders, fail here and give an empty
    // text.
    const HRESULT gelesen = element->GetDisplayName(SIGDN_FILESYSPATH, &pfad);
    element->Release();
    return TextAus(SUCCEEDED(gelesen) ? pfad : nullptr);
}

KvStringW KvIFileDialog::GetResult() {
    return PfadAus(&IFileDialog::GetResult);
}

KvStringW KvIFileDialog::GetCurrentSelection() {
    return PfadAus(&IFileDialog::GetCurrentSelection);
}

KvStringW KvIFileDialog::GetFolder() {
    return PfadAus(&IFileDialog::GetFolder);
}

KvStringW KvIFileDialog::GetFileName() {
    wchar_t* name = nullptr;
    // Resets the pointer on failure, so that TextAus never frees something the call did not
    // properly deliver.
    if (!m_pDialog || FAILED(m_pDialog->GetFileName(&name))) name = nullptr;
    return TextAus(name);
}

UINT KvIFileDialog::GetFileTypeIndex() {
    UINT index = 0;
    // Real indices start at 1, so 0 clearly means that no type could be read.
    if (!m_pDialog || FAILED(m_pDialog->GetFileTypeIndex(&index))) return 0;
    return index;
}

// ---------------------------------------------------------------------------------------------
// Ordner als Pfad

template <class F> HRESULT KvIFileDialog::Ordner(const wchar_t* pfad, F setze) {
    // 260 characters pass, 261 do not. The path is checked before the dialog, so a bad path gives
    // E_INVALIDARG even when there is no dialog.
    if (!pfad || std::wcslen(pfad) >= MAX_ORDNER) return E_INVALIDARG;
    if (!m_pDialog) return E_NOINTERFACE;
    PIDLIST_ABSOLUTE liste = nullptr;
    // Any path the shell cannot resolve, such as a missing folder, is reported as E_INVALIDARG;
    // the shell's own code is dropped.
    if (FAILED(::SHParseDisplayName(pfad, nullptr, &liste, 0, nullptr)) || !liste) return E_INVALIDARG;
    IShellItem* element = nullptr;
    HRESULT hr = ::SHCreateItemFromIDList(liste, IID_IShellItem, reinterpret_cast<void**>(&element));
    ::CoTaskMemFree(liste);
    if (FAILED(hr) || !element) return E_INVALIDARG;
    // Only the setter's result reaches the caller unchanged. The reference held here is released
    // afterwards on success and failure alike.
    hr = setze(element);
    element->Release();
    return hr;
}

HRESULT KvIFileDialog::SetFolder(const wchar_t* pfad) {
    // The lambda may use m_pDialog unchecked because Ordner calls it only after its own test.
    return Ordner(pfad, [this](IShellItem* e) { return m_pDialog->SetFolder(e); });
}

HRESULT KvIFileDialog::SetDefaultFolder(const wchar_t* pfad) {
    return Ordner(pfad, [this](IShellItem* e) { return m_pDialog->SetDefaultFolder(e); });
}

// ---------------------------------------------------------------------------------------------
// Ereignisse

// Ein zweiter Empfänger löst den ersten ab. Scheitert die Anmeldung, bleibt die Referenz beim
// Aufrufer und der bisherige Empfänger angemeldet.
HRESULT KvIFileDialog::SetEvent(KvIFileDlgEvnt* empfaenger) {
    if (!empfaenger) return E_POINTER;
    if (!m_pDialog) return E_NOINTERFACE;
    DWORD cookie = 0;
    // Subscribes the new receiver before removing the old one, so a failure here has changed
    // nothing yet.
    const HRESULT hr = m_pDialog->Advise(empfaenger, &cookie);
    if (FAILED(hr)) return hr;
    if (m_bAngemeldet) m_pDialog->Unadvise(m_nCookie);
    if (m_pEreignisse) m_pEreignisse->Release();
    // Stored without AddRef: each successful call consumes one reference of the caller, even if
    // the same receiver is passed again.
    m_pEreignisse = empfaenger;
    m_nCookie = cookie;
    m_bAngemeldet = true;
    return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Öffnen und Speichern

HRESULT KvOpenFileDialog::Create() {
    return ErzeugeDialog(CLSID_FileOpenDialog);
}

HRESULT KvOpenFileDialog::GetResults(IShellItemArray** elemente) {
    // The array comes with a reference the caller must release. It also covers multiple selection,
    // where GetResult cannot deliver a single element.
    return Ueber<IFileOpenDialog>([elemente](IFileOpenDialog* d) { return d->GetResults(elemente); });
}

HRESULT KvOpenFileDialog::GetSelectedItem(IShellItemArray** elemente) {
    // Despite the singular name this returns an array, the current selection while the dialog is
    // open.
    return Ueber<IFileOpenDialog>([elemente](IFileOpenDialog* d) { return d->GetSelectedItems(elemente); });
}

HRESULT KvSaveFileDialog::Create() {
    return ErzeugeDialog(CLSID_FileSaveDialog);
}

HRESULT KvSaveFileDialog::ApplyProperties(IShellItem* element, IPropertyStore* eigenschaften, HWND besitzer,
                                          IFileOperationProgressSink* fortschritt) {
    // Capturing by reference is fine here, since Ueber runs the lambda before it returns and keeps
    // no copy.
    return Ueber<IFileSaveDialog>([&](IFileSaveDialog* d) {
        return d->ApplyProperties(element, eigenschaften, besitzer, fortschritt);
    });
}

HRESULT KvSaveFileDialog::GetProperties(IPropertyStore** eigenschaften) {
    return Ueber<IFileSaveDialog>(
        [eigenschaften](IFileSaveDialog* d) { return d->GetProperties(eigenschaften); });
}

HRESULT KvSaveFileDialog::SetCollectedProperties(IPropertyDescriptionList* liste, BOOL mitStandard) {
    // TRUE for mitStandard shows the default properties of the file type along with those in
    // liste.
    return Ueber<IFileSaveDialog>(
        [&](IFileSaveDialog* d) { return d->SetCollectedProperties(liste, mitStandard); });
}

HRESULT KvSaveFileDialog::SetProperties(IPropertyStore* eigenschaften) {
    return Ueber<IFileSaveDialog>(
        [eigenschaften](IFileSaveDialog* d) { return d->SetProperties(eigenschaften); });
}

HRESULT KvSaveFileDialog::SetSaveAsItem(IShellItem* element) {
    // Takes name and starting folder from an existing element, as for saving a file again under
    // another name.
    return Ueber<IFileSaveDialog>([element](IFileSaveDialog* d) { return d->SetSaveAsItem(element); });
}
