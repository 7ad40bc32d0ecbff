/*
 * Checks that a DatenSperre takes the mutex and the critical section together, takes neither when
 * the wait for the mutex times out, and gives both back at the end of its scope.
 */
#include "app/shell/store/DatenSperre.h"
#include "tests/support/KvMutexHalter.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using kvtest::AndererBekommtMutex;
using Halter = kvtest::MutexHalter;

bool AndererBekommtAbschnitt(CRITICAL_SECTION* abschnitt) {
    bool ok = false;
    // Both locks are re-entrant for their owning thread, so a try from the test's own thread would
    // succeed even while the DatenSperre holds them.
    std::thread([&] {
        ok = TryEnterCriticalSection(abschnitt) != 0;
        if (ok) LeaveCriticalSection(abschnitt);
    }).join();
    return ok;
}

} // namespace

TEST(DatenSperre, NimmtBeideUndGibtSieFrei) {
    enum Lage { Frei, Gehalten, Verlassen };
    struct Fall {
        const char* name;
        Lage lage;
        bool gehalten, zeitablauf;
    };
    const Fall faelle[] = {
        {"frei", Frei, true, false},
        {"von einer anderen Instanz gehalten", Gehalten, false, true},
        {"verlassen", Verlassen, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        HANDLE mutex = CreateMutexW(nullptr, FALSE, nullptr);
        CRITICAL_SECTION abschnitt;
        InitializeCriticalSection(&abschnitt);
        {
            Halter halter(mutex, f.lage != Verlassen);
            // Only in Gehalten does the holder stay, so that case alone needs the 20 ms limit;
            // INFINITE would hang there.
            if (f.lage != Gehalten) halter.Gehen();
            {
                DatenSperre sperre(mutex, &abschnitt, f.lage == Gehalten ? 20 : INFINITE);
                EXPECT_EQ(sperre.Gehalten(), f.gehalten);
                EXPECT_EQ(sperre.Zeitablauf(), f.zeitablauf);
                EXPECT_EQ(AndererBekommtAbschnitt(&abschnitt), !f.gehalten);
                // In Gehalten the mutex is still the holder's, so probing it would say nothing
                // about the DatenSperre.
                if (f.gehalten) {
                    EXPECT_FALSE(AndererBekommtMutex(mutex));
                }
            }
            halter.Gehen();
        }
        // Nach dem Block ist beides wieder frei.
        EXPECT_TRUE(AndererBekommtMutex(mutex));
        EXPECT_TRUE(AndererBekommtAbschnitt(&abschnitt));
        DeleteCriticalSection(&abschnitt);
        CloseHandle(mutex);
    }

    DatenSperre ohne(nullptr, nullptr, 0);
    EXPECT_TRUE(ohne.Gehalten());
}
