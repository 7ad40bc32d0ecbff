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

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Windows-Fehlerfenster (Absturz, fehlende Datenträger) würden den Lauf anhalten.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    kvtest::WaechterAnThread();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LangsameFaelle);
    g_HauptThread = ::GetCurrentThreadId();
    std::thread(Waechter).detach();
    return RUN_ALL_TESTS();
}
