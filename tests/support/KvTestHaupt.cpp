// Gemeinsames main aller Testprogramme.
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Nennt Fälle, die lange brauchten, auch wenn sie bestehen, und die Zeit bis zum Ende aller Fälle: so zeigt
// das Protokoll eines Laufs (Testing/Temporary/LastTest.log), ob ein Fall einen Test auf das Mehrfache seiner
// gewohnten Zeit zog oder die Zeit nach dem letzten Fall verging (ein Prozess, der das Ausgaberohr erbte).
class LangsameFaelle : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest& u) override {
        std::fprintf(stderr, "[Ende] %lld ms\n", static_cast<long long>(u.elapsed_time()));
        std::fflush(stderr);
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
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
    return RUN_ALL_TESTS();
}
