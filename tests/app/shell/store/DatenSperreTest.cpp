#include "app/shell/store/DatenSperre.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Ein zweiter Thread, der den Mutex nimmt und ihn hält, bis er gehen soll; dann gibt er ihn frei oder
// endet, ohne ihn freizugeben (verlassener Mutex).
class Halter {
public:
    Halter(HANDLE mutex, bool freigeben) {
        m_Genommen = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_Los = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_Thread = std::thread([=, this] {
            WaitForSingleObject(mutex, INFINITE);
            SetEvent(m_Genommen);
            WaitForSingleObject(m_Los, INFINITE);
            if (freigeben) ReleaseMutex(mutex);
        });
        WaitForSingleObject(m_Genommen, INFINITE);
    }
    ~Halter() {
        Gehen();
        CloseHandle(m_Genommen);
        CloseHandle(m_Los);
    }
    void Gehen() {
        SetEvent(m_Los);
        if (m_Thread.joinable()) m_Thread.join();
    }

private:
    HANDLE m_Genommen = nullptr;
    HANDLE m_Los = nullptr;
    std::thread m_Thread;
};

// Ob ein anderer Thread Mutex und Abschnitt gerade bekommen könnte.
bool AndererBekommtMutex(HANDLE mutex) {
    bool ok = false;
    std::thread([&] {
        const DWORD rc = WaitForSingleObject(mutex, 0);
        ok = rc == WAIT_OBJECT_0 || rc == WAIT_ABANDONED;
        if (ok) ReleaseMutex(mutex);
    }).join();
    return ok;
}
bool AndererBekommtAbschnitt(CRITICAL_SECTION* abschnitt) {
    bool ok = false;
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
            if (f.lage != Gehalten) halter.Gehen();
            {
                DatenSperre sperre(mutex, &abschnitt, f.lage == Gehalten ? 20 : INFINITE);
                EXPECT_EQ(sperre.Gehalten(), f.gehalten);
                EXPECT_EQ(sperre.Zeitablauf(), f.zeitablauf);
                EXPECT_EQ(AndererBekommtAbschnitt(&abschnitt), !f.gehalten);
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
