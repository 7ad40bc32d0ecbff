// Gemeinsames main aller Testprogramme.
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// Ein Fall, der so lange läuft, dass ctest ihn gleich abbricht (TIMEOUT 300 in tests/CMakeLists.txt), hinterließe
// nur seine letzten Zeilen. Vorher beschreibt ein Wächter, woran er hängt: die Fenster des Prozesses und wer
// Vordergrund, Aktivierung und Fokus hält. Er beendet nichts; das Zeitlimit bleibt das von ctest.
constexpr ULONGLONG HaengtNachMs = 240000;
std::atomic<ULONGLONG> g_FallSeit{0};
std::atomic<bool> g_FallGemeldet{false};
std::string g_FallName;
DWORD g_HauptThread = 0;

void BeschreibeFenster(const char* rolle, HWND hwnd) {
    wchar_t klasse[64] = {}, titel[128] = {};
    DWORD prozess = 0;
    if (hwnd) {
        ::GetClassNameW(hwnd, klasse, 64);
        // Ohne WM_GETTEXT: der Thread des Fensters ist der, der hängt.
        ::InternalGetWindowText(hwnd, titel, 128);
        ::GetWindowThreadProcessId(hwnd, &prozess);
    }
    std::fprintf(stderr, "  %s %p %s \"%s\"%s%s%s\n", rolle, static_cast<void*>(hwnd), kvtest::Utf8(klasse).c_str(),
                 kvtest::Utf8(titel).c_str(), hwnd && !::IsWindowVisible(hwnd) ? " unsichtbar" : "",
                 hwnd && !::IsWindowEnabled(hwnd) ? " gesperrt" : "",
                 hwnd && prozess != ::GetCurrentProcessId() ? " (anderer Prozess)" : "");
}

BOOL CALLBACK BeschreibeEigenes(HWND hwnd, LPARAM) {
    DWORD prozess = 0;
    ::GetWindowThreadProcessId(hwnd, &prozess);
    if (prozess == ::GetCurrentProcessId()) BeschreibeFenster("Fenster", hwnd);
    return TRUE;
}

void MeldeHaenger(ULONGLONG ms) {
    std::fprintf(stderr, "[Hängt] %s seit %llu ms\n", g_FallName.c_str(), ms);
    GUITHREADINFO info{sizeof(info)};
    if (::GetGUIThreadInfo(g_HauptThread, &info)) {
        BeschreibeFenster("aktiv", info.hwndActive);
        BeschreibeFenster("Fokus", info.hwndFocus);
        BeschreibeFenster("Capture", info.hwndCapture);
        if (info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE))
            std::fprintf(stderr, "  in Menü oder Verschieben (0x%lx)\n", info.flags);
    }
    BeschreibeFenster("Vordergrund", ::GetForegroundWindow());
    ::EnumWindows(BeschreibeEigenes, 0);
    std::fflush(stderr);
}

void Waechter() {
    for (;;) {
        ::Sleep(1000);
        const ULONGLONG seit = g_FallSeit.load();
        if (!seit || g_FallGemeldet.load()) continue;
        const ULONGLONG ms = ::GetTickCount64() - seit;
        if (ms >= HaengtNachMs && !g_FallGemeldet.exchange(true)) MeldeHaenger(ms);
    }
}

// Nennt Fälle, die lange brauchten, auch wenn sie bestehen, und die Zeit bis zum Ende aller Fälle: so zeigt
// das Protokoll eines Laufs (Testing/Temporary/LastTest.log), ob ein Fall einen Test auf das Mehrfache seiner
// gewohnten Zeit zog oder die Zeit nach dem letzten Fall verging (ein Prozess, der das Ausgaberohr erbte).
class LangsameFaelle : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& u) override {
        std::fprintf(stderr, "[Ende] %lld ms\n", static_cast<long long>(u.elapsed_time()));
        std::fflush(stderr);
    }
    void OnTestStart(const ::testing::TestInfo& info) override {
        g_FallSeit = 0;
        g_FallName = std::string(info.test_suite_name()) + "." + info.name();
        g_FallGemeldet = false;
        g_FallSeit = ::GetTickCount64();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        g_FallSeit = 0;
        const long long ms = info.result()->elapsed_time();
        if (ms < 10000) return;
        std::fprintf(stderr, "[Langsam] %s.%s: %lld ms\n", info.test_suite_name(), info.name(), ms);
        std::fflush(stderr);
    }
};

// Ein Testprogramm trägt die Testdateien eines Ordners (tests/CMakeLists.txt); ein ctest-Eintrag nennt mit
// --kv_datei=NAME die Datei, deren Fälle er ausführt (NAME: ihr Name ohne .cpp). Kindprozesse desselben
// Programms erben die Wahl über KV_TESTDATEI.
std::string NimmDateiWahl(int& argc, wchar_t** argv) {
    static const std::wstring Schalter = L"--kv_datei=";
    std::string datei;
    int rest = 1;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg.rfind(Schalter, 0) == 0)
            datei = kvtest::Utf8(arg.substr(Schalter.size()));
        else
            argv[rest++] = argv[i];
    }
    argc = rest;
    argv[argc] = nullptr;
    if (datei.empty()) {
        char wert[260] = {};
        const DWORD n = ::GetEnvironmentVariableA("KV_TESTDATEI", wert, sizeof(wert));
        if (n > 0 && n < sizeof(wert)) datei = wert;
    } else {
        ::SetEnvironmentVariableA("KV_TESTDATEI", datei.c_str());
    }
    return datei;
}

// Der Name einer Quelldatei ohne Ordner und Endung ("C:/x/KOTest.cpp" -> "KOTest").
std::string Stamm(const char* pfad) {
    std::string s = pfad ? pfad : "";
    const size_t strich = s.find_last_of("/\\");
    if (strich != std::string::npos) s.erase(0, strich + 1);
    const size_t punkt = s.rfind('.');
    if (punkt != std::string::npos) s.erase(punkt);
    return s;
}

// Muster mit * und ? wie in --gtest_filter.
bool PasstMuster(const char* muster, const char* name) {
    if (!*muster) return !*name;
    if (*muster == '*') return PasstMuster(muster + 1, name) || (*name && PasstMuster(muster, name + 1));
    return *name && (*muster == '?' || *muster == *name) && PasstMuster(muster + 1, name + 1);
}

bool PasstListe(const std::string& liste, const std::string& name) {
    size_t anfang = 0;
    for (;;) {
        const size_t ende = liste.find(':', anfang);
        if (PasstMuster(liste.substr(anfang, ende - anfang).c_str(), name.c_str())) return true;
        if (ende == std::string::npos) return false;
        anfang = ende + 1;
    }
}

// --gtest_filter "POSITIV-NEGATIV": ohne Positiv gilt "*".
bool PasstFilter(const std::string& filter, const std::string& name) {
    const size_t minus = filter.find('-');
    const std::string positiv = filter.substr(0, minus);
    if (!PasstListe(positiv.empty() ? "*" : positiv, name)) return false;
    return minus == std::string::npos || !PasstListe(filter.substr(minus + 1), name);
}

// Schränkt den Filter auf die Fälle der gewählten Datei ein. Falsch, wenn das Programm keinen Fall aus ihr
// trägt.
bool WaehleDatei(const std::string& datei) {
    const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
    const std::string filter = ::testing::GTEST_FLAG(filter);
    std::string auswahl;
    bool gefunden = false;
    for (int i = 0; i < u.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *u.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(j);
            if (Stamm(info.file()) != datei) continue;
            gefunden = true;
            const std::string name = std::string(info.test_suite_name()) + "." + info.name();
            if (PasstFilter(filter, name)) auswahl += (auswahl.empty() ? "" : ":") + name;
        }
    }
    ::testing::GTEST_FLAG(filter) = auswahl.empty() ? "-*" : auswahl;
    return gefunden;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Windows-Fehlerfenster (Absturz, fehlende Datenträger) würden den Lauf anhalten.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    kvtest::WaechterAnThread();
    const std::string datei = NimmDateiWahl(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!datei.empty() && !WaehleDatei(datei)) {
        std::fprintf(stderr, "Dieses Testprogramm trägt keine Fälle aus %s\n", datei.c_str());
        return 1;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(new LangsameFaelle);
    g_HauptThread = ::GetCurrentThreadId();
    std::thread(Waechter).detach();
    return RUN_ALL_TESTS();
}
