// Anwendungsobjekt: Lebenslauf von AppInit, Nachrichtenschleife mit Tastenkürzeln und den Haken der
// Fensterobjekte, Aufräumen.
#include "gantrel/window/KvApp.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/window/CFenster.h"
#include "gantrel/window/KvChevronBox.h"
#include "gantrel/window/KvFensterListe.h"
#include "gantrel/window/KvFrameFenster.h"
#include "gantrel/window/KvMDIChild.h"
#include "gantrel/window/KvMDIFrame.h"
#include "gantrel/window/KvRichEdit.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs KvApp::AppInit inside the test process and checks what it returns, which virtual methods it
// called and what it left behind in the shared gD. A test puts its own code into beimStart, which
// runs in the middle of start-up and can create windows, post messages or copy out state that no
// longer exists once AppInit returns. If that code returns false, the message loop is skipped. If
// it returns true, something has to post a quit message, either the lambda itself or a window's
// OnCommand, or AppInit would not come back. The loop tests collect hook calls in g_Ablauf and
// compare the whole sequence, because the order matters as much as the calls.
class TestApp : public KvApp {
public:
    // Has to be set before AppInit. It receives the application object, so a lambda can install an
    // accelerator table or a frame before the loop starts.
    std::function<bool(TestApp&)> beimStart;
    int beendet = 0;
    int laeufe = 0;
    // Copied during OnInit because the test changes the name afterwards; this shows what was
    // already set when start-up reached the application.
    KvStringW nameImStart;

    bool OnInit() override {
        nameImStart = GetAppName();
        // Calling an empty std::function would throw, so a missing lambda counts as a successful
        // start.
        return beimStart ? beimStart(*this) : true;
    }
    bool OnExit() override {
        ++beendet;
        return true;
    }
    int Run() override {
        // Counted before delegating, so even a loop that ends at once shows up. The base result is
        // handed on unchanged, since it becomes the return value of AppInit.
        ++laeufe;
        return KvApp::Run();
    }
    // The table stays the property of the test, which destroys it after the application object is
    // gone.
    void SetzeKuerzel(HACCEL kuerzel) { m_hAccel = kuerzel; }
};

wchar_t g_Befehlszeile[] = L"turnier.kvt";

// Ein Programm, dessen erstes Bild ohne GDI+ und COM auskommt, startet beide selbst, wenn es so weit ist.
class SpaeteApp : public TestApp {
public:
    // Set in the constructor because AppInit needs it before OnInit: in a normal start GDI+ and
    // COM are already running by then.
    SpaeteApp() { m_bGdiplusUndComSpaeter = true; }
};

TEST(KvApp, OnInitFalschLiefertMinusEinsOhneSchleifeUndRuftOnExitEinmal) {
    TestApp app;
    // The name is empty until AppInit runs; the placeholder checked below comes from start-up, not
    // from the constructor.
    EXPECT_EQ(app.GetAppName().getCount(), 0u);
    app.beimStart = [](TestApp&) { return false; };
    EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOWMAXIMIZED, ::GetModuleHandleW(nullptr)), -1);
    EXPECT_EQ(app.beendet, 1);
    EXPECT_EQ(app.laeufe, 0);
    EXPECT_EQ(app.nameImStart, KvStringW(L"unbekannt"));
    // The start values must still be readable after a failed start, although OnExit has already
    // run.
    EXPECT_EQ(app.GetCmdLine(), g_Befehlszeile);
    EXPECT_EQ(app.GetCommandShow(), SW_SHOWMAXIMIZED);
    EXPECT_EQ(app.GetHinstance(), ::GetModuleHandleW(nullptr));
    EXPECT_EQ(app.GetThreadID(), ::GetCurrentThreadId());
    EXPECT_EQ(app.GetDllHandle(), gD.hDllModule);
    app.SetAppName(L"KvBrisolt");
    EXPECT_EQ(app.GetAppName(), KvStringW(L"KvBrisolt"));
}

TEST(KvApp, GdiplusUndComErstWennDieAnwendungSieStartet) {
    SpaeteApp app;
    // Both start with the wrong value, so the test fails if the lambda is never called.
    bool imStart = true, danach = false;
    app.beimStart = [&](TestApp& a) {
        // Or here, and below: beforehand neither of the two may be running, afterwards both must
        // be.
        imStart = gD.gdiplusToken != 0 || gD.bComInitialized;
        a.StarteGdiplusUndCom();
        a.StarteGdiplusUndCom(); // ein zweiter Aufruf ändert nichts
        danach = gD.gdiplusToken != 0 && gD.bComInitialized;
        return false;
    };
    app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr));
    EXPECT_FALSE(imStart);
    EXPECT_TRUE(danach);
    // The clean-up also has to undo what the application started itself, not just what AppInit
    // started.
    EXPECT_FALSE(gD.bComInitialized);
}

TEST(KvApp, RunLiefertDenWertDerQuitMeldung) {
    // The quit code travels in the unsigned WPARAM, so -3 checks that it comes back as a signed
    // int.
    for (int n : {0, 7, -3}) {
        SCOPED_TRACE(n);
        TestApp app;
        // The quit message is already pending when OnInit returns, so Run starts and ends without
        // any window.
        app.beimStart = [n](TestApp&) {
            ::PostQuitMessage(n);
            return true;
        };
        EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr)), n);
        EXPECT_EQ(app.laeufe, 1);
        EXPECT_EQ(app.beendet, 1);
    }
}

// Was die Plattform im Start bekommt und AppExit wieder abgibt. Rich-Edit lädt erst, wer sie braucht, und nur
// aus dem Systemordner.
TEST(KvApp, StartBereitetPlattformVorUndAppExitGibtSieFrei) {
    // Eine fremde DLL gleichen Namens im DLL-Suchordner darf nicht geladen werden.
    kvtest::TempOrdner ordner;
    wchar_t eigene[MAX_PATH] = {};
    ::GetModuleFileNameW(gD.hDllModule, eigene, MAX_PATH);
    // The copy is a real, loadable DLL. A dummy file would merely fail to load and would not
    // reveal a wrong search order.
    ASSERT_TRUE(::CopyFileW(eigene, ordner.Datei(L"Msftedit.dll").c_str(), FALSE));
    ::SetDllDirectoryW(ordner.Pfad().c_str());
    TestApp app;
    std::wstring msftedit;
    bool vorher = true, richEdit20 = false, com = false, gdiplus = false;
    app.beimStart = [&](TestApp&) {
        // Neither rich edit library may be loaded before LadeKlassen asks for it.
        vorher = gD.hMsftedit || gD.hRiched20;
        com = gD.bComInitialized;
        gdiplus = gD.gdiplusToken != 0;
        EXPECT_TRUE(KvRichEdit::LadeKlassen());
        wchar_t pfad[MAX_PATH] = {};
        // The path has to be read here, because the handle is null again once AppInit returns. For
        // a null handle GetModuleFileNameW would give the path of the executable; with this
        // condition pfad stays empty and the ASSERT below reports it.
        if (gD.hMsftedit) ::GetModuleFileNameW(gD.hMsftedit, pfad, MAX_PATH);
        msftedit = pfad;
        richEdit20 = gD.hRiched20 != nullptr;
        return false;
    };
    app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr));
    ::SetDllDirectoryW(nullptr);

    EXPECT_FALSE(vorher);
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_FALSE(msftedit.empty());
    // Compares just the leading part, ignoring case: with C:\Windows\system32 the first 19
    // characters of the module path must match.
    EXPECT_EQ(::CompareStringOrdinal(msftedit.c_str(), static_cast<int>(wcslen(system)), system, -1, TRUE),
              CSTR_EQUAL)
        << kvtest::Utf8(msftedit);
    EXPECT_TRUE(richEdit20);
    EXPECT_TRUE(com);
    EXPECT_TRUE(gdiplus);
    // OnInit returned false, so these checks also show that a failed start releases everything.
    EXPECT_EQ(gD.hMsftedit, nullptr);
    EXPECT_EQ(gD.hRiched20, nullptr);
    EXPECT_FALSE(gD.bComInitialized);

    struct Klasse {
        const wchar_t* name;
        // Class style bits expected in addition to the two redraw flags.
        UINT schatten;
        int cursor; // Cursor-Ressource der Bibliothek, 0: Pfeil
        bool chevron = false; // die eigene Prozedur des Chevron-Fensters
    };
    const Klasse klassen[] = {{L"KvBar", 0, 0},
                              {L"KvChevronBox", CS_DROPSHADOW, 0, true},
                              {L"KvVertRahmen", 0, 115},
                              {L"KvHorzRahmen", 0, 116},
                              {L"KvSeitenAnsicht", 0, 0},
                              {L"TABANSICHT", 0, 0},
                              {L"KvSplitterWnd", 0, 0},
                              {L"KvSplitterAnsicht", 0, 0},
                              {L"KvEinstellungen", 0, 0},
                              {L"KvFensterTab", 0, 0},
                              {L"KvTabControl", 0, 0},
                              {L"KvFensterliste", CS_DROPSHADOW, 0},
                              {L"KvMenuFenster", CS_DROPSHADOW, 0}};
    const HCURSOR pfeil = ::LoadCursorW(nullptr, IDC_ARROW);
    // Looked up after AppInit has returned, under the module handle given to it, so the
    // registrations must outlast the clean-up.
    for (const Klasse& k : klassen) {
        SCOPED_TRACE(kvtest::Utf8(k.name));
        WNDCLASSEXW wc{sizeof(wc)};
        ASSERT_TRUE(::GetClassInfoExW(::GetModuleHandleW(nullptr), k.name, &wc));
        // Compared as a whole, so an additional style bit fails as well as a missing one.
        EXPECT_EQ(wc.style, CS_HREDRAW | CS_VREDRAW | k.schatten);
        EXPECT_EQ(wc.lpfnWndProc, k.chevron ? KvXChevronBoxProc : KvXStandardWndProc);
        if (!k.cursor) {
            EXPECT_EQ(wc.hCursor, pfeil);
            continue;
        }
        // Die Größenbalken tragen die eigenen Cursor der Bibliothek: 32 x 32, einfarbig, Hotspot 16, 9.
        HCURSOR eigener = ::LoadCursorW(gD.hDllModule, MAKEINTRESOURCEW(k.cursor));
        ASSERT_NE(eigener, nullptr);
        // Comparing handles works because LoadCursorW returns the same shared handle when the
        // resource has been loaded before.
        EXPECT_EQ(wc.hCursor, eigener);
        EXPECT_NE(wc.hCursor, pfeil);
        ICONINFO info{};
        // GetIconInfo creates new bitmaps that belong to the caller, hence the DeleteObject calls
        // below.
        ASSERT_TRUE(::GetIconInfo(wc.hCursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, 16u);
        EXPECT_EQ(info.yHotspot, 9u);
        BITMAP maske{};
        ::GetObjectW(info.hbmMask, sizeof(maske), &maske);
        EXPECT_EQ(info.hbmColor, nullptr); // einfarbig: UND- und XOR-Maske übereinander
        EXPECT_EQ(maske.bmWidth, 32);
        EXPECT_EQ(maske.bmHeight, 64);
        ::DeleteObject(info.hbmMask);
        // Expected to be null, but EXPECT_EQ carries on after a failure, so an unexpected bitmap
        // is still released.
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
    }
}

// Der Eintrag einer namentlich eingebundenen Funktion in der Importtabelle eines Moduls, oder null.
void** ImportEintrag(HMODULE modul, const char* dll, const char* funktion) {
    // A module handle is the address at which the image is loaded; the offsets in its headers
    // count from there.
    auto* basis = reinterpret_cast<BYTE*>(modul);
    auto* nt =
        reinterpret_cast<IMAGE_NT_HEADERS*>(basis + reinterpret_cast<IMAGE_DOS_HEADER*>(basis)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& verzeichnis = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(basis + verzeichnis.VirtualAddress);
         imp->Name; ++imp) {
        // DLL names in import tables vary in case, so this comparison ignores it; the function
        // name below is compared with case.
        if (::lstrcmpiA(reinterpret_cast<char*>(basis + imp->Name), dll) != 0) continue;
        // Two parallel arrays: one keeps the names, the other was overwritten with the real
        // addresses at load time. They must advance together, so that the name found leads to its
        // address slot.
        auto* namen = reinterpret_cast<IMAGE_THUNK_DATA*>(basis + imp->OriginalFirstThunk);
        auto* adressen = reinterpret_cast<IMAGE_THUNK_DATA*>(basis + imp->FirstThunk);
        for (; namen->u1.AddressOfData; ++namen, ++adressen) {
            // An import by ordinal has no name; its value must not be used as an offset to one.
            if (IMAGE_SNAP_BY_ORDINAL(namen->u1.Ordinal)) continue;
            auto* name = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(basis + namen->u1.AddressOfData);
            if (::lstrcmpA(reinterpret_cast<char*>(name->Name), funktion) == 0)
                return reinterpret_cast<void**>(&adressen->u1.Function);
        }
    }
    return nullptr;
}

// The class flags of the recorded calls, in call order; the test relies on the first entry being
// the first call.
std::vector<DWORD> g_IccAufrufe;
using IccFunktion = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
// Must hold the real function before the table entry is redirected, because IccMithoeren calls
// through it.
IccFunktion g_IccEcht = nullptr;
// Takes the place of the real function, so signature and calling convention must match. It
// forwards the call, so the classes really are registered and the library sees the true result.
BOOL WINAPI IccMithoeren(const INITCOMMONCONTROLSEX* icc) {
    g_IccAufrufe.push_back(icc->dwICC);
    return g_IccEcht(icc);
}

// Unter Wine meldet comctl32 alle Klassen schon beim Laden an; was Windows braucht, zeigt nur der
// Aufruf selbst. Er wird in der Importtabelle der Bibliothek mitgehört.
TEST(KvApp, StartMeldetJedeKlasseDerSteuerelementHuellenAn) {
    void** eintrag = ImportEintrag(gD.hDllModule, "comctl32.dll", "InitCommonControlsEx");
    ASSERT_NE(eintrag, nullptr);
    DWORD schutz = 0;
    // The page with the import table may be read-only, in which case writing to it would crash.
    // The old protection is kept and put back at the end.
    ASSERT_TRUE(::VirtualProtect(eintrag, sizeof(void*), PAGE_READWRITE, &schutz));
    g_IccEcht = reinterpret_cast<IccFunktion>(*eintrag);
    *eintrag = reinterpret_cast<void*>(IccMithoeren);
    g_IccAufrufe.clear();
    {
        // The block ends the application's life before the entry is restored. There is no ASSERT
        // in between, since its early return would leave the library calling the recorder.
        TestApp app;
        app.beimStart = [](TestApp&) { return false; };
        app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr));
    }
    *eintrag = reinterpret_cast<void*>(g_IccEcht);
    ::VirtualProtect(eintrag, sizeof(void*), schutz, &schutz);

    // Without this, indexing the first entry of an empty vector would be undefined.
    ASSERT_FALSE(g_IccAufrufe.empty());
    // Die Grundklassen kommen in einem Aufruf, den jede Version von comctl32 annimmt.
    EXPECT_EQ(g_IccAufrufe[0], static_cast<DWORD>(ICC_WIN95_CLASSES | ICC_DATE_CLASSES));
    // The flags may be spread over several calls, so what counts is their union.
    DWORD alle = 0;
    for (DWORD merkmale : g_IccAufrufe)
        alle |= merkmale;
    struct Fall {
        const char* klassen;
        DWORD merkmal;
    };
    // Some flags are covered by the first call: ICC_HOTKEY_CLASS (0x40) lies within
    // ICC_WIN95_CLASSES (0xFF). ICC_INTERNET_CLASSES (0x800) does not, so at least one further
    // call is needed.
    const Fall faelle[] = {
        {"IP-Adresse", ICC_INTERNET_CLASSES},
        {"Pager", ICC_PAGESCROLLER_CLASS},
        {"Link", ICC_LINK_CLASS},
        {"Tastenkürzel", ICC_HOTKEY_CLASS},
        {"Datum und Kalender", ICC_DATE_CLASSES},
        {"Listenansicht", ICC_LISTVIEW_CLASSES},
        {"Baumansicht", ICC_TREEVIEW_CLASSES},
        {"Reiter", ICC_TAB_CLASSES},
        {"Leisten und Tooltips", ICC_BAR_CLASSES},
        {"Fortschritt", ICC_PROGRESS_CLASS},
        {"Drehknopf", ICC_UPDOWN_CLASS},
        {"Rebar", ICC_COOL_CLASSES},
        {"ComboBoxEx", ICC_USEREX_CLASSES},
        {"Knopf, Liste, Eingabe", ICC_STANDARD_CLASSES},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(alle & f.merkmal, f.merkmal) << f.klassen;
}

// ---------------------------------------------------------------------------------------------
// Schleife: Tastenkürzel und die Haken der Fensterobjekte

std::vector<std::string> g_Ablauf;

// Als gewöhnliches Fenster und als Rahmen: Tastenkürzel gehen an den Rahmen der Anwendung.
template <class Basis> class Empfaenger : public Basis {
public:
    std::string name;
    // The command also ends the loop. If the key went to neither object, AppInit would not return.
    long long OnCommand(int id, int code, HWND) override {
        g_Ablauf.push_back(name + ":Befehl " + std::to_string(id) + "/" + std::to_string(code));
        ::PostQuitMessage(0);
        return 0;
    }
    long long OnTranslateMessage(MSG* msg) override {
        // Just the one test message is logged; others that pass through the loop would make the
        // sequence unpredictable.
        if (msg->message == WM_USER + 5) g_Ablauf.push_back(name + ":Translate");
        return 1; // kann die Nachricht nicht aufhalten
    }
    long long OnDispatchMessage(MSG* msg) override {
        if (msg->message == WM_USER + 5) g_Ablauf.push_back(name + ":Dispatch");
        return 1;
    }
    long long WndProc(unsigned int m, unsigned long long w, long long l) override {
        // Logged and then still passed to the base, which keeps handling all messages as usual.
        if (m == WM_USER + 5) g_Ablauf.push_back(name + ":WndProc");
        return Basis::WndProc(m, w, l);
    }
};

const wchar_t* TestKlasse() {
    // Runs again on each use. The result is ignored, because a class left from an earlier call
    // serves just as well.
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvAppTest", nullptr, nullptr, nullptr, nullptr, 0, 0,
                      ::GetModuleHandleW(nullptr));
    return L"KvAppTest";
}

TEST(KvApp, TastenkuerzelGehenAnDasEmpfangsfensterOderDenRahmen) {
    for (bool mitRahmen : {false, true}) {
        SCOPED_TRACE(mitRahmen);
        g_Ablauf.clear();
        Empfaenger<CFenster> fenster;
        Empfaenger<KvFrameFenster> rahmen;
        fenster.name = "Fenster";
        rahmen.name = "Rahmen";
        // Plain F5 without modifier keys, mapped to command 4711.
        ACCEL kuerzel{FVIRTKEY, VK_F5, 4711};
        HACCEL tabelle = ::CreateAcceleratorTableW(&kuerzel, 1);
        {
            TestApp app;
            app.beimStart = [&](TestApp& a) {
                a.SetzeKuerzel(tabelle);
                if (!rahmen.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr))
                    return false;
                if (!fenster.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr))
                    return false;
                // The frame window exists in both passes; just this assignment differs, so it
                // alone decides who gets the command.
                if (mitRahmen) a.m_pFrame = &rahmen;
                ::PostMessageW(fenster, WM_USER + 5, 0, 0);
                ::PostMessageW(fenster, WM_KEYDOWN, VK_F5, 0x003F0001);
                // Both messages wait in the queue until the loop runs. The user message was posted
                // first, so its three entries come before the command.
                return true;
            };
            // A window that could not be created would show up here as -1.
            EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
            fenster.DestroyWindow();
            rahmen.DestroyWindow();
        }
        ::DestroyAcceleratorTable(tabelle);
        // The 1 after the slash is the notification code Windows uses for a command that comes
        // from an accelerator.
        const std::vector<std::string> erwartet = {"Fenster:Translate", "Fenster:Dispatch", "Fenster:WndProc",
                                                   mitRahmen ? "Rahmen:Befehl 4711/1"
                                                             : "Fenster:Befehl 4711/1"};
        EXPECT_EQ(g_Ablauf, erwartet);
    }
}

// Strg+F4 übersetzt das System nur für den Client eines MDI-Rahmens: die Schleife gibt ihm diesen,
// und das aktive Kind schließt. Der Rahmen liegt als Kind in einem verborgenen Fenster; ein
// sichtbares oberstes Fenster kostet beim Zerstören zwei Sekunden.
TEST(KvApp, MdiTastenGehenUeberDenClientDesRahmens) {
    KvXMDIFrameRegisterKlasse(nullptr, nullptr, 0, L"KvAppMdiRahmen", nullptr, nullptr, nullptr, nullptr, 0,
                              0, ::GetModuleHandleW(nullptr));
    KvXMDIChildRegisterKlasse(nullptr, nullptr, 0, L"KvAppMdiKind", nullptr, nullptr, nullptr, nullptr, 0, 0,
                              ::GetModuleHandleW(nullptr));
    CFenster traeger;
    KvMDIFrame rahmen;
    KvMDIChild a, b;
    // The key state belongs to the thread and would carry over into later tests, so the Ctrl entry
    // is saved and put back.
    BYTE tasten[256] = {};
    ::GetKeyboardState(tasten);
    const BYTE strgVorher = tasten[VK_CONTROL];
    {
        TestApp app;
        app.beimStart = [&](TestApp& x) {
            const unsigned long stil = WS_VISIBLE | WS_OVERLAPPEDWINDOW;
            // Order matters: the carrier must exist before the frame and the frame before its
            // children. B is created last and is therefore the active child.
            if (!traeger.Create(TestKlasse(), 0, L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr) ||
                !rahmen.Create(L"KvAppMdiRahmen", 0, L"", WS_CHILD, 0, 0, 300, 200, traeger, nullptr) ||
                !a.Create(0, L"KvAppMdiKind", L"A", stil, KvRect(), &rahmen, nullptr) ||
                !b.Create(0, L"KvAppMdiKind", L"B", stil, KvRect(), &rahmen, nullptr))
                return false;
            x.m_pFrame = &rahmen;
            // The high bit means pressed. A posted WM_KEYDOWN does not change the key state, so
            // Ctrl has to be set by hand for F4 to count as Ctrl+F4.
            tasten[VK_CONTROL] = 0x80;
            ::SetKeyboardState(tasten);
            ::PostMessageW(b, WM_KEYDOWN, VK_F4, 0x003E0001);
            ::PostQuitMessage(0);
            // The quit message is not delivered until the posted messages are used up, so F4 is
            // still handled before the loop ends.
            return true;
        };
        EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
        tasten[VK_CONTROL] = strgVorher;
        ::SetKeyboardState(tasten);
        EXPECT_FALSE(b.IsWindow());
        EXPECT_TRUE(a.IsWindow());
        // Destroying the carrier also destroys the frame and the remaining child, as they are its
        // child windows.
        traeger.DestroyWindow();
    }
}

} // namespace
