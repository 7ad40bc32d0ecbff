// Dateidialoge der Shell über COM: ohne Dialogobjekt, mit echtem Öffnen- und Speichern-Objekt, das
// Gleichgewicht der COM-Initialisierung und einmal der gezeigte Dialog, den der Wächter der Testhilfe
// abbricht.
#include "gantrel/window/KvIFileDialog.h"

#include "gantrel/base/GlobalData.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The tests pass the count 2 next to this array, so a third entry would need that number changed
// too. File type indexes start at 1, so 2 stands for "Alle Dateien".
const COMDLG_FILTERSPEC TYPEN[] = {{L"Turnier", L"*.kvt"}, {L"Alle Dateien", L"*.*"}};

// Ob der Thread COM initialisiert hat: ein weiteres Init meldet dann S_FALSE (und wird gleich wieder
// ausgeglichen).
bool ComAktiv() {
    // Works for an uninitialized or apartment-threaded thread. On a multithreaded one the call
    // fails with RPC_E_CHANGED_MODE and the answer is false although COM is running, so the tests
    // ask only outside that state.
    const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // S_FALSE is a success code as well and raises the thread's init count, so both outcomes need
    // the matching call; a failed init must not get one.
    if (SUCCEEDED(hr)) ::CoUninitialize();
    return hr == S_FALSE;
}

// Event sink that lives on the stack: Release counts down but deletes nothing. The count starts at
// 1 for the test's own reference, which lets the test read afterwards how many references are
// still held.
class Ereignisse : public KvIFileDlgEvnt {
public:
    ULONG zaehler = 1;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++zaehler; }
    ULONG STDMETHODCALLTYPE Release() override { return --zaehler; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** p) override {
        // COM callers may use the pointer only after a success, and that success hands them a
        // counted reference. For an unknown interface the pointer is nulled before the error goes
        // back.
        if (iid == IID_IUnknown || iid == IID_IFileDialogEvents) {
            *p = this;
            AddRef();
            return S_OK;
        }
        *p = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*,
                                               FDE_SHAREVIOLATION_RESPONSE*) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override {
        return S_OK;
    }
};

class KvIFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is global and tells the dialog class whether the application already runs COM.
        // An ASSERT that leaves a test early could leave it true, so it is reset before each test,
        // not after.
        gD.bComInitialized = false;
        kvtest::LeereDialoge();
    }
    void TearDown() override { kvtest::LeereDialoge(); }
};

// Ohne Dialogobjekt meldet jede Operation E_NOINTERFACE; falsche Argumente gehen vor.
TEST_F(KvIFileDialogTest, OhneDialog) {
    KvOpenFileDialog dlg;
    // One character over MAX_PATH (260). The dialog has no object here either, so E_INVALIDARG
    // instead of E_NOINTERFACE shows that the path is checked first.
    const std::wstring zuLang(261, L'a');
    struct Fall {
        const char* name;
        std::function<HRESULT()> aufruf;
        HRESULT erwartet;
    };
    // The lambdas run later, in the loop, and share one dlg on which Create is not called. The
    // typed null for SetDefaultFolder tells the compiler that a path is meant.
    const Fall faelle[] = {
        {"Show", [&] { return dlg.Show(nullptr); }, E_NOINTERFACE},
        {"SetFileTypes", [&] { return dlg.SetFileTypes(2, TYPEN); }, E_NOINTERFACE},
        {"SetDefaultExtension", [&] { return dlg.SetDefaultExtension(L"kvt"); }, E_NOINTERFACE},
        {"SetTitle", [&] { return dlg.SetTitle(L"Turnier öffnen"); }, E_NOINTERFACE},
        {"SetFolder", [&] { return dlg.SetFolder(L"C:\\"); }, E_NOINTERFACE},
        {"SetFolder zu lang", [&] { return dlg.SetFolder(zuLang.c_str()); }, E_INVALIDARG},
        {"SetDefaultFolder null", [&] { return dlg.SetDefaultFolder(static_cast<const wchar_t*>(nullptr)); },
         E_INVALIDARG},
        {"SetEvent null", [&] { return dlg.SetEvent(nullptr); }, E_POINTER},
        {"GetResults", [&] { return dlg.GetResults(nullptr); }, E_NOINTERFACE},
        {"Basisklasse Create", [] { return KvIFileDialog().Create(); }, E_NOINTERFACE},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.aufruf(), f.erwartet);
    }
    // The getters have no error code to return, so a missing object shows as empty text or index
    // 0.
    EXPECT_EQ(kvtest::Text(dlg.GetResult()), L"");
    EXPECT_EQ(kvtest::Text(dlg.GetFileName()), L"");
    EXPECT_EQ(dlg.GetFileTypeIndex(), 0u);
    EXPECT_EQ(dlg.Release(), 0);
    EXPECT_FALSE(ComAktiv()) << "Release ohne Create gleicht nichts aus";
}

// Ein echtes Speichern-Objekt nimmt Typen, Endung, Titel, Namen und Ordner; ein zweites Create behält
// das Objekt, Release gibt es frei.
TEST_F(KvIFileDialogTest, EinstellungenAmSpeichernDialog) {
    kvtest::TempOrdner ordner;
    KvSaveFileDialog dlg;
    ASSERT_EQ(dlg.Create(), S_OK);
    IFileDialog* objekt = dlg.GetFileDialog();
    ASSERT_NE(objekt, nullptr);
    // The second call also reports success, so only the comparison with the saved pointer tells
    // whether the object was replaced.
    EXPECT_EQ(dlg.Create(), S_OK);
    EXPECT_EQ(dlg.GetFileDialog(), objekt);

    EXPECT_EQ(dlg.SetFileTypes(2, TYPEN), S_OK);
    EXPECT_EQ(dlg.SetFiletypeIndex(2), S_OK);
    EXPECT_EQ(dlg.GetFileTypeIndex(), 2u);
    EXPECT_EQ(dlg.SetDefaultExtension(L"kvt"), S_OK);
    EXPECT_EQ(dlg.SetTitle(L"Turnier speichern"), S_OK);
    EXPECT_EQ(dlg.SetFileName(L"Stadtmeisterschaft"), S_OK);
    EXPECT_EQ(kvtest::Text(dlg.GetFileName()), L"Stadtmeisterschaft");
    DWORD optionen = 0;
    EXPECT_EQ(dlg.GetOptions(&optionen), S_OK);
    // SetOptions replaces the whole set of flags. Reading first and adding one bit keeps the
    // defaults of the save dialog.
    EXPECT_EQ(dlg.SetOptions(optionen | FOS_NOCHANGEDIR), S_OK);

    // Fills up to exactly 261: with a folder path of 40 characters, 40 + 1 backslash + 220 x. The
    // subtraction is unsigned, so the folder path itself must stay below 261 characters.
    const std::wstring zuLang = ordner.Pfad() + L"\\" + std::wstring(261 - ordner.Pfad().size() - 1, L'x');
    ASSERT_EQ(zuLang.size(), 261u);
    const std::wstring geradeNoch = zuLang.substr(0, 260);
    struct Fall {
        const char* name;
        std::wstring pfad;
        HRESULT erwartet;
    };
    const Fall faelle[] = {{"vorhandener Ordner", ordner.Pfad(), S_OK},
                           {"261 Zeichen", zuLang, E_INVALIDARG},
                           {"260 Zeichen, aber nicht vorhanden", geradeNoch, E_INVALIDARG},
                           {"nicht vorhanden", ordner.Datei(L"fehlt\\auch"), E_INVALIDARG}};
    // The valid folder comes first on purpose: the three refused paths after it must not displace
    // it, which the GetFolder check after the loop relies on.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(dlg.SetFolder(f.pfad.c_str()), f.erwartet);
        EXPECT_EQ(dlg.SetDefaultFolder(f.pfad.c_str()), f.erwartet);
    }
    EXPECT_EQ(kvtest::Text(dlg.GetFolder()), ordner.Pfad()) << "der Ordner, den der Dialog zeigen wird";

    // Der Dialog übernimmt die Referenz des Aufrufers und gibt sie mit Release ab.
    Ereignisse ereignisse;
    EXPECT_EQ(dlg.SetEvent(&ereignisse), S_OK);
    EXPECT_GE(ereignisse.zaehler, 1u);
    // The sink was declared after dlg and dies before it. Releasing here, while the sink still
    // exists, keeps the dialog from calling into a dead object and makes the count readable: it
    // has to fall to 0.
    EXPECT_EQ(dlg.Release(), 0);
    EXPECT_EQ(ereignisse.zaehler, 0u);
    EXPECT_EQ(dlg.GetFileDialog(), nullptr);
    EXPECT_EQ(dlg.Show(nullptr), E_NOINTERFACE);
    EXPECT_EQ(dlg.SetSaveAsItem(nullptr), E_NOINTERFACE);
}

// Ein eigenes COM-Init gleicht Release aus; hat die Anwendung COM, fasst der Dialog es nicht an. Lässt
// sich COM nicht initialisieren (der Thread ist schon im anderen Modell), meldet Create einen Fehler
// statt eines Erfolgs, und es gibt keinen Dialog.
TEST_F(KvIFileDialogTest, ComGleichgewicht) {
    // The balance can be measured only from a thread without COM, so a leftover init ends the test
    // here.
    ASSERT_FALSE(ComAktiv());
    {
        KvOpenFileDialog dlg;
        ASSERT_EQ(dlg.Create(), S_OK);
        EXPECT_TRUE(ComAktiv());
        dlg.Release();
        EXPECT_FALSE(ComAktiv());
    }
    {
        // S_OK, not S_FALSE, proves that the previous block left no init open.
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        gD.bComInitialized = true;
        KvOpenFileDialog dlg;
        ASSERT_EQ(dlg.Create(), S_OK);
        dlg.Release();
        EXPECT_TRUE(ComAktiv()) << "das COM der Anwendung bleibt";
        gD.bComInitialized = false;
        ::CoUninitialize();
    }
    {
        ASSERT_EQ(::CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        KvOpenFileDialog dlg;
        const HRESULT hr = dlg.Create();
        EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
        EXPECT_EQ(dlg.GetFileDialog(), nullptr);
        EXPECT_EQ(dlg.Show(nullptr), E_NOINTERFACE);
        // The refused init in Create raised no count, so there is nothing for Release to balance;
        // the multithreaded init belongs to the test and is closed by the next line.
        EXPECT_EQ(dlg.Release(), 0);
        ::CoUninitialize();
    }
    EXPECT_FALSE(ComAktiv());
}

// Der Dialog wird gezeigt und abgebrochen: Show meldet einen Fehler, und es gibt kein Ergebnis.
TEST_F(KvIFileDialogTest, AbgebrochenOhneErgebnis) {
    KvOpenFileDialog dlg;
    ASSERT_EQ(dlg.Create(), S_OK);
    dlg.SetFileTypes(2, TYPEN);
    dlg.SetTitle(L"Turnier öffnen");
    // Has to be set before Show, which blocks until the dialog is closed.
    kvtest::AntworteMit(IDCANCEL);
    EXPECT_TRUE(FAILED(dlg.Show(nullptr)));
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(kvtest::Dialoge().size(), 1u) << "einmal gezeigt";
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Turnier öffnen");
    EXPECT_EQ(kvtest::Text(dlg.GetResult()), L"");
    IShellItemArray* elemente = nullptr;
    EXPECT_TRUE(FAILED(dlg.GetResults(&elemente)));
    dlg.Release();
}

} // namespace
