// Eine andere Instanz im Datenordner, nachgestellt: ein zweiter Thread nimmt den Mutex und hält ihn, bis er
// gehen soll; dann gibt er ihn frei oder endet, ohne ihn freizugeben (verlassener Mutex). So sieht ein Test,
// was eine Wartezeit auf die Datensperre bewirkt, ohne eine zweite Instanz zu starten.
#pragma once

#include "gantrel/base/KvBasis.h"

#include <thread>

namespace kvtest {

class MutexHalter {
public:
    MutexHalter(HANDLE mutex, bool freigeben = true) {
        m_Genommen = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_Los = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        m_Thread = std::thread([=, this] {
            ::WaitForSingleObject(mutex, INFINITE);
            ::SetEvent(m_Genommen);
            ::WaitForSingleObject(m_Los, INFINITE);
            if (freigeben) ::ReleaseMutex(mutex);
        });
        ::WaitForSingleObject(m_Genommen, INFINITE);
    }
    ~MutexHalter() {
        Gehen();
        ::CloseHandle(m_Genommen);
        ::CloseHandle(m_Los);
    }
    MutexHalter(const MutexHalter&) = delete;
    MutexHalter& operator=(const MutexHalter&) = delete;

    void Gehen() {
        ::SetEvent(m_Los);
        if (m_Thread.joinable()) m_Thread.join();
    }

private:
    HANDLE m_Genommen = nullptr;
    HANDLE m_Los = nullptr;
    std::thread m_Thread;
};

// Ob ein anderer Thread den Mutex gerade bekäme (er gibt ihn gleich wieder frei).
inline bool AndererBekommtMutex(HANDLE mutex) {
    bool ok = false;
    std::thread([&] {
        const DWORD rc = ::WaitForSingleObject(mutex, 0);
        ok = rc == WAIT_OBJECT_0 || rc == WAIT_ABANDONED;
        if (ok) ::ReleaseMutex(mutex);
    }).join();
    return ok;
}

} // namespace kvtest
