// Öffnen- und Speichern-Dialoge über die Shell (IFileOpenDialog, IFileSaveDialog). KvIFileDialog hält
// das Dialogobjekt des Systems und reicht die Einstellungen durch; KvOpenFileDialog und
// KvSaveFileDialog legen das jeweilige Objekt an. Der Ablauf ist immer derselbe: Create, Dateitypen,
// Endung, beim Speichern Titel und Name, Show; scheitert Show (auch beim Abbrechen), nur noch
// Release, sonst GetResult und Release. Programmcode fragt nicht direkt hier, sondern über
// KvXWaehleDatei (KvDateiWahl.h), damit Tests den gewählten Pfad vorgeben können.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <shobjidl.h>

// Ereignisse des Dateidialogs: der Aufrufer implementiert sie, die Bibliothek gibt nichts dazu.
struct KvIFileDlgEvnt : public IFileDialogEvents {};

class GANTREL_API KvIFileDialog {
public:
    KvIFileDialog();
    KvIFileDialog(const KvIFileDialog&) = delete;
    KvIFileDialog& operator=(const KvIFileDialog&) = delete;

    // ---- virtuelle Funktionen, feste Reihenfolge ----
    virtual ~KvIFileDialog();
    // Hier E_NOINTERFACE; die abgeleiteten Klassen legen das Dialogobjekt an.
    virtual HRESULT Create();
    // Gibt Ereignisempfänger und Dialog frei und gleicht ein eigenes COM-Init aus; liefert den
    // Referenzzähler der letzten Freigabe (0, wenn nichts gehalten wurde).
    virtual HRESULT Release();
    virtual HRESULT AddPlace(IShellItem* ort, FDAP wo);
    virtual HRESULT ClearClientData();
    virtual HRESULT Close(HRESULT ergebnis);
    virtual KvStringW GetCurrentSelection();
    virtual KvStringW GetFileName();
    virtual UINT GetFileTypeIndex();
    virtual KvStringW GetFolder();
    virtual HRESULT GetOptions(DWORD* optionen);
    // Der gewählte Pfad; leer ohne Dialog oder ohne Ergebnis (etwa nach Abbruch).
    virtual KvStringW GetResult();
    virtual HRESULT SetClientGuid(const GUID& guid);
    virtual HRESULT SetDefaultExtension(const wchar_t* endung);
    // Pfade ab 261 Zeichen und null: E_INVALIDARG, ohne den Dialog zu berühren.
    virtual HRESULT SetDefaultFolder(const wchar_t* pfad);
    virtual HRESULT SetDefaultFolder(IShellItem* ordner);
    virtual HRESULT SetFileName(const wchar_t* name);
    virtual HRESULT SetFileNameLabel(const wchar_t* text);
    virtual HRESULT SetFileTypes(UINT anzahl, const COMDLG_FILTERSPEC* typen);
    virtual HRESULT SetFiletypeIndex(UINT index);
    virtual HRESULT SetFolder(const wchar_t* pfad);
    virtual HRESULT SetFolder(IShellItem* ordner);
    virtual HRESULT SetFilter(IShellItemFilter* filter);
    virtual HRESULT SetOkButtonLabel(const wchar_t* text);
    virtual HRESULT SetOptions(DWORD optionen);
    virtual HRESULT SetTitle(const wchar_t* titel);
    // Jeder Fehler, auch der Abbruch, heißt: nichts gewählt.
    virtual HRESULT Show(HWND besitzer);
    // Der Dialog übernimmt die Referenz des Aufrufers; Release gibt sie frei.
    virtual HRESULT SetEvent(KvIFileDlgEvnt* empfaenger);

    // Ohne neue Referenz.
    IFileDialog* GetFileDialog() const { return m_pDialog; }

protected:
    // Legt das Dialogobjekt der Klasse an, nach COM-Init, wo die Anwendung es nicht schon hat.
    HRESULT ErzeugeDialog(const CLSID& klasse);
    // Ruft f mit der Schnittstelle I des Dialogs; E_NOINTERFACE ohne Dialog.
    template <class I, class F> HRESULT Ueber(F f) {
        if (!m_pDialog) return E_NOINTERFACE;
        I* schnittstelle = nullptr;
        HRESULT hr = m_pDialog->QueryInterface(__uuidof(I), reinterpret_cast<void**>(&schnittstelle));
        if (FAILED(hr)) return hr;
        hr = f(schnittstelle);
        schnittstelle->Release();
        return hr;
    }
    // Der Dateisystempfad des Elements, das eine Abfrage des Dialogs liefert; leer ohne Dialog oder
    // Element.
    using Abfrage = HRESULT (STDMETHODCALLTYPE IFileDialog::*)(IShellItem**);
    KvStringW PfadAus(Abfrage abfrage);

    KvIFileDlgEvnt* m_pEreignisse = nullptr;
    DWORD m_nCookie = 0;
    bool m_bAngemeldet = false;
    IFileDialog* m_pDialog = nullptr;
    bool m_bEigenesCom = false;

private:
    template <class F> HRESULT Ordner(const wchar_t* pfad, F setze);
};

class GANTREL_API KvOpenFileDialog : public KvIFileDialog {
public:
    HRESULT Create() override;
    virtual HRESULT GetResults(IShellItemArray** elemente);
    virtual HRESULT GetSelectedItem(IShellItemArray** elemente);
};

class GANTREL_API KvSaveFileDialog : public KvIFileDialog {
public:
    HRESULT Create() override;
    virtual HRESULT ApplyProperties(IShellItem* element, IPropertyStore* eigenschaften, HWND besitzer,
                                    IFileOperationProgressSink* fortschritt);
    virtual HRESULT GetProperties(IPropertyStore** eigenschaften);
    virtual HRESULT SetCollectedProperties(IPropertyDescriptionList* liste, BOOL mitStandard);
    virtual HRESULT SetProperties(IPropertyStore* eigenschaften);
    virtual HRESULT SetSaveAsItem(IShellItem* element);
};
