#include "app/shell/store/DatenSperre.h"

DatenSperre::DatenSperre(HANDLE mutex, CRITICAL_SECTION* abschnitt, DWORD warteMs) {
    if (mutex) {
        const DWORD rc = WaitForSingleObject(mutex, warteMs);
        // Ein verlassener Mutex gehört jetzt uns; der Datenordner ist nicht schlechter als nach einem
        // Absturz.
        if (rc != WAIT_OBJECT_0 && rc != WAIT_ABANDONED) {
            m_Zeitablauf = rc == WAIT_TIMEOUT;
            return;
        }
        m_Mutex = mutex;
        m_MutexGenommen = true;
    }
    if (abschnitt) {
        EnterCriticalSection(abschnitt);
        m_pAbschnitt = abschnitt;
    }
    m_Gehalten = true;
}

DatenSperre::~DatenSperre() {
    if (m_pAbschnitt) LeaveCriticalSection(m_pAbschnitt);
    if (m_MutexGenommen) ReleaseMutex(m_Mutex);
}
