// Gemeinsames main aller Testprogramme.
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

int wmain(int argc, wchar_t** argv) {
    // Windows-Fehlerfenster (Absturz, fehlende Datenträger) würden den Lauf anhalten.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    kvtest::WaechterAnThread();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
