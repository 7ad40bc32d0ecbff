/*
 * Wraps a Windows kernel transaction and the file functions that take part in it. The system
 * functions are looked up by name at run time, so the program still starts where they do not
 * exist; a missing one yields ERROR_CALL_NOT_IMPLEMENTED and the failure value of the method.
 * Create comes first, then the file operations, then Commit or RollBack, and finally Close or the
 * destructor. INVALID_HANDLE_VALUE in m_hTransaction means that no transaction is open. The
 * functions in kvsys work without a transaction.
 */
#include "gantrel/base/KvTransaction.h"

namespace {

// Sucht eine Funktion in kernel32, ktmw32 wird bei Bedarf nachgeladen.
FARPROC Suche(const char* name) {
    // kernel32 is loaded in every Windows process, so a handle without a reference of its own is
    // enough and nothing has to be freed.
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    FARPROC p = kernel ? GetProcAddress(kernel, name) : nullptr;
    if (!p) {
        // Loaded once, at the first name that kernel32 lacks, and never released, because the
        // function pointers found in it are kept for good. The flag limits the search to the
        // system directory, so a DLL of the same name beside the program is not picked up.
        static HMODULE ktm = LoadLibraryExW(L"ktmw32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (ktm) p = GetProcAddress(ktm, name);
    }
    return p;
}

// The compiler cannot check F against the name: the alias must match the export exactly, including
// WINAPI. The step through void* avoids warnings about casts between unlike function types.
template <typename F> F Funktion(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(Suche(name)));
}

// Lets callers tell a missing function from a call that failed, by way of GetLastError.
void NichtDa() {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
}

using PCreateTransaction = HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, LPGUID, DWORD, DWORD, DWORD, DWORD, LPWSTR);
using PHandleBool = BOOL(WINAPI*)(HANDLE);
using PGetTransactionId = BOOL(WINAPI*)(HANDLE, LPGUID);
using PCreateFileTransactedW = HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD,
                                               HANDLE, HANDLE, PUSHORT, PVOID);
using PCopyFileTransactedW = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, LPPROGRESS_ROUTINE, LPVOID, LPBOOL, DWORD,
                                           HANDLE);
using PMoveFileTransactedW = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, LPPROGRESS_ROUTINE, LPVOID, DWORD, HANDLE);
using PDeleteFileTransactedW = BOOL(WINAPI*)(LPCWSTR, HANDLE);
using PCreateHardLinkTransactedW = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, LPSECURITY_ATTRIBUTES, HANDLE);
using PCreateSymbolicLinkTransactedW = BOOLEAN(WINAPI*)(LPCWSTR, LPCWSTR, DWORD, HANDLE);
using PGetFileAttributesTransactedW = BOOL(WINAPI*)(LPCWSTR, GET_FILEEX_INFO_LEVELS, LPVOID, HANDLE);
using PSetFileAttributesTransactedW = BOOL(WINAPI*)(LPCWSTR, DWORD, HANDLE);
using PFindFirstFileTransactedW = HANDLE(WINAPI*)(LPCWSTR, FINDEX_INFO_LEVELS, LPVOID, FINDEX_SEARCH_OPS,
                                                  LPVOID, DWORD, HANDLE);
using PFindFirstFileNameTransactedW = HANDLE(WINAPI*)(LPCWSTR, DWORD, LPDWORD, PWSTR, HANDLE);
using PFindFirstFileNameW = HANDLE(WINAPI*)(LPCWSTR, DWORD, LPDWORD, PWSTR);
using PFindNextFileNameW = BOOL(WINAPI*)(HANDLE, LPDWORD, PWSTR);
using PGetFullPathNameTransactedW = DWORD(WINAPI*)(LPCWSTR, DWORD, LPWSTR, LPWSTR*, HANDLE);

// Vollständiger Pfad und Zeiger auf den Namensteil; false, wenn der Aufruf scheitert oder 260 Zeichen
// nicht reichen.
bool VollerPfad(HANDLE transaktion, const wchar_t* pfad, wchar_t (&puffer)[MAX_PATH], wchar_t** name) {
    *name = nullptr;
    if (!pfad) return false;
    // The static is filled on the first call and kept, even when nothing was found; the lookup is
    // not repeated. The methods below use the same pattern.
    static auto f = Funktion<PGetFullPathNameTransactedW>("GetFullPathNameTransactedW");
    if (!f) {
        NichtDa();
        return false;
    }
    // On success the system returns the length without the terminator, otherwise the size needed
    // including it. A path of 259 characters gives 259 and passes; one of 260 gives 261 and is
    // rejected. The name pointer points into puffer and lives no longer than it does.
    DWORD n = f(pfad, MAX_PATH, puffer, name, transaktion);
    return n != 0 && n < MAX_PATH;
}

} // namespace

KvTransaction::KvTransaction() : m_hTransaction(INVALID_HANDLE_VALUE), m_Abbruch(0) {}

// If the last handle is closed without a commit, Windows rolls the transaction back, so leaving
// the scope early discards the changes.
KvTransaction::~KvTransaction() {
    Close();
}

int KvTransaction::Create() {
    static auto f = Funktion<PCreateTransaction>("CreateTransaction");
    if (!f) {
        NichtDa();
        return 0;
    }
    // TRUE makes the handle inheritable: child processes started with handle inheritance receive
    // it as well.
    SECURITY_ATTRIBUTES sa = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    m_hTransaction = f(&sa, nullptr, 0, 0, 0, 0, nullptr);
    // Manche Systeme liefern bei Fehlschlag 0 statt INVALID_HANDLE_VALUE.
    if (m_hTransaction == nullptr) m_hTransaction = INVALID_HANDLE_VALUE;
    return m_hTransaction != INVALID_HANDLE_VALUE;
}

// Commits but keeps the handle open; releasing it is left to Close or the destructor. The same
// holds for RollBack.
int KvTransaction::Commit() {
    if (m_hTransaction == INVALID_HANDLE_VALUE) return 0;
    static auto f = Funktion<PHandleBool>("CommitTransaction");
    if (!f) {
        NichtDa();
        return 0;
    }
    return f(m_hTransaction);
}

int KvTransaction::RollBack() {
    if (m_hTransaction == INVALID_HANDLE_VALUE) return 0;
    static auto f = Funktion<PHandleBool>("RollbackTransaction");
    if (!f) {
        NichtDa();
        return 0;
    }
    return f(m_hTransaction);
}

void KvTransaction::Close() {
    if (m_hTransaction != INVALID_HANDLE_VALUE) CloseHandle(m_hTransaction);
    // Resetting the marker makes a second Close, including the one in the destructor, do nothing.
    m_hTransaction = INVALID_HANDLE_VALUE;
}

int KvTransaction::GetTransactionId(GUID* id) {
    // Both cases return 0 without setting an error code, so GetLastError says nothing about them.
    if (!id || m_hTransaction == INVALID_HANDLE_VALUE) return 0;
    // GetTransactionId fragt den Kerndienst NtQueryInformationTransaction. Fehlt der (Wine), ist der
    // Export nur ein Platzhalter, dessen Aufruf den Prozess beenden würde.
    static bool kern =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationTransaction") != nullptr;
    // Depends on kern, which must therefore be initialised first.
    static auto f = kern ? Funktion<PGetTransactionId>("GetTransactionId") : nullptr;
    if (!f) {
        NichtDa();
        return 0;
    }
    return f(m_hTransaction, id);
}

void* KvTransaction::CreateFileW(const wchar_t* pfad, unsigned long zugriff, unsigned long freigabe,
                                 SECURITY_ATTRIBUTES* sa, unsigned long anlage, unsigned long flags,
                                 void* vorlage) {
    static auto f = Funktion<PCreateFileTransactedW>("CreateFileTransactedW");
    if (!f) {
        NichtDa();
        return INVALID_HANDLE_VALUE;
    }
    // The transaction handle is passed on unchecked, here and in the other file operations, so
    // Create must have succeeded before. The returned file handle belongs to the caller; Close
    // does not touch it.
    return f(pfad, zugriff, freigabe, sa, anlage, flags, vorlage, m_hTransaction, nullptr, nullptr);
}

int KvTransaction::CopyFileW(const wchar_t* quelle, const wchar_t* ziel, int failIfExists) {
    static auto f = Funktion<PCopyFileTransactedW>("CopyFileTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    // The system watches m_Abbruch during the copy: setting it to a nonzero value from another
    // thread cancels the operation.
    return f(quelle, ziel, nullptr, nullptr, &m_Abbruch, failIfExists ? COPY_FILE_FAIL_IF_EXISTS : 0,
             m_hTransaction);
}

int KvTransaction::MoveFileExW(const wchar_t* quelle, const wchar_t* ziel, unsigned long flags) {
    static auto f = Funktion<PMoveFileTransactedW>("MoveFileTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    // An existing target is replaced only if flags contains MOVEFILE_REPLACE_EXISTING.
    return f(quelle, ziel, nullptr, nullptr, flags, m_hTransaction);
}

int KvTransaction::DeleteFileW(const wchar_t* pfad) {
    static auto f = Funktion<PDeleteFileTransactedW>("DeleteFileTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    return f(pfad, m_hTransaction);
}

int KvTransaction::CreateHardLinkW(const wchar_t* link, const wchar_t* vorhanden) {
    static auto f = Funktion<PCreateHardLinkTransactedW>("CreateHardLinkTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    // As in the Windows function, the new link comes first and the existing file second; both must
    // be on the same volume.
    return f(link, vorhanden, nullptr, m_hTransaction);
}

int KvTransaction::CreateSymbolicLinkW(const wchar_t* link, const wchar_t* ziel, unsigned long flags) {
    static auto f = Funktion<PCreateSymbolicLinkTransactedW>("CreateSymbolicLinkTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    // This export returns BOOLEAN, a single byte, and not BOOL like its neighbours; the mask keeps
    // just that byte.
    return f(link, ziel, flags, m_hTransaction) & 0xFF;
}

int KvTransaction::GetFileAttributesExW(const wchar_t* pfad, void* daten) {
    static auto f = Funktion<PGetFileAttributesTransactedW>("GetFileAttributesTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    // The chosen level makes the system write a WIN32_FILE_ATTRIBUTE_DATA, so daten must point to
    // one, although void* does not enforce it.
    return f(pfad, GetFileExInfoStandard, daten, m_hTransaction);
}

int KvTransaction::SetFileAttributesW(const wchar_t* pfad, unsigned long attribute) {
    static auto f = Funktion<PSetFileAttributesTransactedW>("SetFileAttributesTransactedW");
    if (!f) {
        NichtDa();
        return 0;
    }
    // Sets the attributes as a whole. To change one bit, read the current value first and pass the
    // others along.
    return f(pfad, attribute, m_hTransaction);
}

void* KvTransaction::FindFirstFileW(const wchar_t* muster, WIN32_FIND_DATAW* daten) {
    static auto f = Funktion<PFindFirstFileTransactedW>("FindFirstFileTransactedW");
    if (!f) {
        NichtDa();
        return INVALID_HANDLE_VALUE;
    }
    // The caller owns the search handle and ends it with FindClose.
    return f(muster, FindExInfoStandard, daten, FindExSearchNameMatch, nullptr, 0, m_hTransaction);
}

void* KvTransaction::FindFirstFileNameW(const wchar_t* pfad, unsigned long* laenge, wchar_t* linkName) {
    static auto f = Funktion<PFindFirstFileNameTransactedW>("FindFirstFileNameTransactedW");
    if (!f) {
        NichtDa();
        return INVALID_HANDLE_VALUE;
    }
    // laenge goes in as the size of linkName in characters and comes back changed, so set it again
    // before each call. Further names come from kvsys::FindNextFileNameW.
    return f(pfad, 0, laenge, linkName, m_hTransaction);
}

KvStringW KvTransaction::GetFullPathNameW(const wchar_t* pfad) {
    wchar_t puffer[MAX_PATH];
    wchar_t* name;
    KvStringW ergebnis;
    // puffer is not initialised and may be read only after success; otherwise the result stays
    // empty.
    if (VollerPfad(m_hTransaction, pfad, puffer, &name)) ergebnis = puffer;
    return ergebnis;
}

KvStringW KvTransaction::GetFileName(const wchar_t* pfad) {
    wchar_t puffer[MAX_PATH];
    wchar_t* name;
    KvStringW ergebnis;
    // A path ending in a backslash has no name part and leaves name null, so "C:\a\" gives an
    // empty text and "C:\a\b.txt" gives "b.txt".
    if (VollerPfad(m_hTransaction, pfad, puffer, &name) && name) ergebnis = name;
    return ergebnis;
}

namespace kvsys {

HANDLE FindFirstFileNameW(const wchar_t* pfad, DWORD flags, DWORD* laenge, wchar_t* linkName) {
    static auto f = Funktion<PFindFirstFileNameW>("FindFirstFileNameW");
    if (!f) {
        NichtDa();
        return INVALID_HANDLE_VALUE;
    }
    return f(pfad, flags, laenge, linkName);
}

// FALSE also marks the normal end of the list; GetLastError then returns ERROR_HANDLE_EOF.
BOOL FindNextFileNameW(HANDLE suche, DWORD* laenge, wchar_t* linkName) {
    static auto f = Funktion<PFindNextFileNameW>("FindNextFileNameW");
    if (!f) {
        NichtDa();
        return FALSE;
    }
    return f(suche, laenge, linkName);
}

// Only says that the export exists, not that it works: see GetTransactionId for one that can be a
// mere placeholder. The query may load ktmw32.
bool Vorhanden(const char* name) {
    return Suche(name) != nullptr;
}

} // namespace kvsys
