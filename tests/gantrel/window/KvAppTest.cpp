// Anwendungsobjekt: Lebenslauf von AppInit, Nachrichtenschleife mit Tastenkürzeln und den Haken der
// Fensterobjekte, Aufräumen.
#include "gantrel/window/KvApp.h"

#include "gantrel/window/CFenster.h"
#include "gantrel/window/GlobalData.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class TestApp : public KvApp {
public:
    std::function<bool(TestApp&)> beimStart;
    int beendet = 0;
    int laeufe = 0;
    KvStringW nameImStart;

    bool OnInit() override {
        nameImStart = GetAppName();
        return beimStart ? beimStart(*this) : true;
    }
    bool OnExit() override {
        ++beendet;
        return true;
    }
    int Run() override {
        ++laeufe;
        return KvApp::Run();
    }
    void SetzeKuerzel(HACCEL kuerzel) { m_hAccel = kuerzel; }
};

wchar_t g_Befehlszeile[] = L"turnier.kvt";

TEST(KvApp, OnInitFalschLiefertMinusEinsOhneSchleifeUndRuftOnExitEinmal) {
    TestApp app;
    EXPECT_EQ(app.GetAppName().getCount(), 0u);
    app.beimStart = [](TestApp&) { return false; };
    EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOWMAXIMIZED, ::GetModuleHandleW(nullptr)), -1);
    EXPECT_EQ(app.beendet, 1);
    EXPECT_EQ(app.laeufe, 0);
    EXPECT_EQ(app.nameImStart, KvStringW(L"unbekannt"));
    EXPECT_EQ(app.GetCmdLine(), g_Befehlszeile);
    EXPECT_EQ(app.GetCommandShow(), SW_SHOWMAXIMIZED);
    EXPECT_EQ(app.GetHinstance(), ::GetModuleHandleW(nullptr));
    EXPECT_EQ(app.GetThreadID(), ::GetCurrentThreadId());
    EXPECT_EQ(app.GetDllHandle(), gD.hDllModule);
    app.SetAppName(L"KvBrisolt");
    EXPECT_EQ(app.GetAppName(), KvStringW(L"KvBrisolt"));
}

TEST(KvApp, RunLiefertDenWertDerQuitMeldung) {
    for (int n : {0, 7, -3}) {
        SCOPED_TRACE(n);
        TestApp app;
        app.beimStart = [n](TestApp&) {
            ::PostQuitMessage(n);
            return true;
        };
        EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr)), n);
        EXPECT_EQ(app.laeufe, 1);
        EXPECT_EQ(app.beendet, 1);
    }
}

// Was die Plattform im Start bekommt und AppExit wieder abgibt.
TEST(KvApp, StartBereitetPlattformVorUndAppExitGibtSieFrei) {
    // Eine fremde DLL gleichen Namens im DLL-Suchordner darf nicht geladen werden.
    kvtest::TempOrdner ordner;
    wchar_t eigene[MAX_PATH] = {};
    ::GetModuleFileNameW(gD.hDllModule, eigene, MAX_PATH);
    ASSERT_TRUE(::CopyFileW(eigene, ordner.Datei(L"Msftedit.dll").c_str(), FALSE));
    ::SetDllDirectoryW(ordner.Pfad().c_str());
    TestApp app;
    std::wstring msftedit;
    bool richEdit20 = false, com = false, gdiplus = false;
    app.beimStart = [&](TestApp&) {
        wchar_t pfad[MAX_PATH] = {};
        if (gD.hMsftedit) ::GetModuleFileNameW(gD.hMsftedit, pfad, MAX_PATH);
        msftedit = pfad;
        richEdit20 = gD.hRiched20 != nullptr;
        com = gD.bComInitialized;
        gdiplus = gD.gdiplusToken != 0;
        return false;
    };
    app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr));
    ::SetDllDirectoryW(nullptr);

    // Rich-Edit kommt aus dem Systemordner.
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    ASSERT_FALSE(msftedit.empty());
    EXPECT_EQ(::CompareStringOrdinal(msftedit.c_str(), static_cast<int>(wcslen(system)), system, -1, TRUE),
              CSTR_EQUAL)
        << kvtest::Utf8(msftedit);
    EXPECT_TRUE(richEdit20);
    EXPECT_TRUE(com);
    EXPECT_TRUE(gdiplus);
    EXPECT_EQ(gD.hMsftedit, nullptr);
    EXPECT_EQ(gD.hRiched20, nullptr);
    EXPECT_FALSE(gD.bComInitialized);

    struct Klasse {
        const wchar_t* name;
        UINT schatten;
    };
    const Klasse klassen[] = {{L"KvBar", 0},
                              {L"KvChevronBox", CS_DROPSHADOW},
                              {L"KvVertRahmen", 0},
                              {L"KvHorzRahmen", 0},
                              {L"KvSeitenAnsicht", 0},
                              {L"TABANSICHT", 0},
                              {L"KvSplitterWnd", 0},
                              {L"KvSplitterAnsicht", 0},
                              {L"KvEinstellungen", 0},
                              {L"KvFensterTab", 0},
                              {L"KvTabControl", 0},
                              {L"KvFensterliste", CS_DROPSHADOW},
                              {L"KvMenuFenster", CS_DROPSHADOW}};
    for (const Klasse& k : klassen) {
        SCOPED_TRACE(kvtest::Utf8(k.name));
        WNDCLASSEXW wc{sizeof(wc)};
        ASSERT_TRUE(::GetClassInfoExW(::GetModuleHandleW(nullptr), k.name, &wc));
        EXPECT_EQ(wc.style, CS_HREDRAW | CS_VREDRAW | k.schatten);
        EXPECT_EQ(wc.lpfnWndProc, KvXStandardWndProc);
        EXPECT_NE(wc.hCursor, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Schleife: Tastenkürzel und die Haken der Fensterobjekte

std::vector<std::string> g_Ablauf;

class Empfaenger : public CFenster {
public:
    std::string name;
    long long OnCommand(int id, int code, HWND) override {
        g_Ablauf.push_back(name + ":Befehl " + std::to_string(id) + "/" + std::to_string(code));
        ::PostQuitMessage(0);
        return 0;
    }
    long long OnTranslateMessage(MSG* msg) override {
        if (msg->message == WM_USER + 5) g_Ablauf.push_back(name + ":Translate");
        return 1; // kann die Nachricht nicht aufhalten
    }
    long long OnDispatchMessage(MSG* msg) override {
        if (msg->message == WM_USER + 5) g_Ablauf.push_back(name + ":Dispatch");
        return 1;
    }
    long long WndProc(unsigned int m, unsigned long long w, long long l) override {
        if (m == WM_USER + 5) g_Ablauf.push_back(name + ":WndProc");
        return CFenster::WndProc(m, w, l);
    }
};

const wchar_t* TestKlasse() {
    KvXRegisterKlasse(nullptr, nullptr, 0, L"KvAppTest", nullptr, nullptr, nullptr, nullptr, 0, 0,
                      ::GetModuleHandleW(nullptr));
    return L"KvAppTest";
}

TEST(KvApp, TastenkuerzelGehenAnDasEmpfangsfensterOderDenRahmen) {
    for (bool mitRahmen : {false, true}) {
        SCOPED_TRACE(mitRahmen);
        g_Ablauf.clear();
        Empfaenger fenster, rahmen;
        fenster.name = "Fenster";
        rahmen.name = "Rahmen";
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
                if (mitRahmen) a.m_pFrame = reinterpret_cast<KvFrameFenster*>(&rahmen);
                ::PostMessageW(fenster, WM_USER + 5, 0, 0);
                ::PostMessageW(fenster, WM_KEYDOWN, VK_F5, 0x003F0001);
                return true;
            };
            EXPECT_EQ(app.AppInit(g_Befehlszeile, SW_SHOW, ::GetModuleHandleW(nullptr)), 0);
            fenster.DestroyWindow();
            rahmen.DestroyWindow();
        }
        ::DestroyAcceleratorTable(tabelle);
        const std::vector<std::string> erwartet = {"Fenster:Translate", "Fenster:Dispatch", "Fenster:WndProc",
                                                   mitRahmen ? "Rahmen:Befehl 4711/1"
                                                             : "Fenster:Befehl 4711/1"};
        EXPECT_EQ(g_Ablauf, erwartet);
    }
}

} // namespace
