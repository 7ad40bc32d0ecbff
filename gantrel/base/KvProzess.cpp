/*
 * Passes module, library, directory and process queries on to Windows, mostly unchanged. The
 * functions that fill a KvStringW do more: they enlarge their buffer when a path does not fit and
 * deliver either the whole path or an empty string. Where a module name is missing,
 * AnwendungsInstanz supplies the handle, preferring gD.hInstance.
 */
#include "gantrel/base/KvProzess.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvStringW.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

constexpr DWORD PfadPuffer = 260;
// Obergrenze für lange Pfade (\\?\-Form).
constexpr DWORD LangerPfad = 32768;

HINSTANCE AnwendungsInstanz() {
    // Vor AppInit ist noch keine Instanz eingetragen: dann das Programm selbst statt eines Nullhandles.
    return gD.hInstance ? gD.hInstance : ::GetModuleHandleW(nullptr);
}

} // namespace

DWORD KvXGetModuleFileName(KvStringW& out, HMODULE modul) {
    std::vector<wchar_t> puffer(PfadPuffer + 1, L'\0');
    DWORD n = ::GetModuleFileNameW(modul, puffer.data(), PfadPuffer);
    // Ein abgeschnittener Pfad wäre ein falscher Ordner: dann mit größerem Puffer noch einmal.
    while (n >= puffer.size() - 1 && puffer.size() - 1 < LangerPfad) {
        // The capacity grows from 260 to 1040, 4160, 16640 and finally 32768. The extra element is
        // not announced to the system, so puffer[n] below stays inside the buffer.
        puffer.assign(std::min<size_t>((puffer.size() - 1) * 4, LangerPfad) + 1, L'\0');
        n = ::GetModuleFileNameW(modul, puffer.data(), static_cast<DWORD>(puffer.size() - 1));
    }
    // A result that fills the whole capacity is truncated, so it is treated like a failure.
    if (n == 0 || n >= puffer.size() - 1) {
        out = L"";
        return 0;
    }
    puffer[n] = L'\0';
    out = puffer.data();
    return static_cast<DWORD>(out.getCount());
}

DWORD KvXGetModuleFileName(wchar_t* puffer, DWORD groesse, HMODULE modul) {
    return ::GetModuleFileNameW(modul, puffer, groesse);
}

HMODULE KvXGetModuleHandle(const wchar_t* name) {
    return name ? ::GetModuleHandleW(name) : AnwendungsInstanz();
}

// Without a name the flags have no effect and no reference is added, so that handle needs no
// matching KvXFreeLibery.
int KvXGetModuleHandleEx(DWORD flags, HMODULE* modul, const wchar_t* name) {
    if (!modul) return 0;
    if (!name) {
        *modul = AnwendungsInstanz();
        return 1;
    }
    return ::GetModuleHandleExW(flags, name, modul) ? 1 : 0;
}

FARPROC KvXGetProcAddress(const char* name, HMODULE modul) {
    return ::GetProcAddress(modul, name);
}
// Each successful load adds a reference that KvXFreeLibery has to give back.
HMODULE KvXLoadLibery(const wchar_t* datei) {
    return ::LoadLibraryW(datei);
}
HMODULE KvXLoadLibraryEx(const wchar_t* datei, DWORD flags) {
    return ::LoadLibraryExW(datei, nullptr, flags);
}
int KvXFreeLibery(HMODULE modul) {
    return ::FreeLibrary(modul) ? 1 : 0;
}
DWORD KvXGetDllDirectory(DWORD groesse, wchar_t* puffer) {
    return ::GetDllDirectoryW(groesse, puffer);
}
int KvXSetDllDirectory(const wchar_t* pfad) {
    return ::SetDllDirectoryW(pfad) ? 1 : 0;
}

void KvXGetCurrentPath(KvStringW& out) {
    std::vector<wchar_t> puffer(PfadPuffer, L'\0');
    DWORD n = ::GetCurrentDirectoryW(PfadPuffer, puffer.data());
    // Zu klein: n ist die nötige Größe samt Endnull; ein abgeschnittener Pfad wäre ein falscher Ordner.
    if (n >= PfadPuffer && n <= LangerPfad) {
        puffer.assign(n, L'\0');
        n = ::GetCurrentDirectoryW(n, puffer.data());
    }
    // Also catches a directory that grew longer between the two calls, and one beyond the limit,
    // for which the second call was skipped.
    if (n == 0 || n >= puffer.size()) {
        out = L"";
        return;
    }
    out = puffer.data();
}

void KvXGetCurrentPath(wchar_t* puffer, DWORD groesse) {
    if (puffer) ::GetCurrentDirectoryW(groesse, puffer);
}

void KvXSetCurrentPath(const wchar_t* pfad) {
    // wcsnlen stops after 261 characters, which is enough to tell a path of 260, still accepted,
    // from a longer one.
    if (pfad && wcsnlen(pfad, PfadPuffer + 1) <= PfadPuffer) ::SetCurrentDirectoryW(pfad);
}

// This is a pseudo handle: it needs no CloseHandle and means whichever process uses it.
HANDLE KvXGetCurrentProcess() {
    return ::GetCurrentProcess();
}
DWORD KvXGetCurrentProcessId() {
    return ::GetCurrentProcessId();
}
// Also a pseudo handle. Handed to another thread, it would denote that thread and not this one.
HANDLE KvXGetCurrentThread() {
    return ::GetCurrentThread();
}
DWORD KvXGetCurrentThreadId() {
    return ::GetCurrentThreadId();
}
DWORD KvXGetProcessId(HANDLE prozess) {
    return ::GetProcessId(prozess ? prozess : ::GetCurrentProcess());
}
DWORD KvXGetThreadId(HANDLE thread) {
    return ::GetThreadId(thread ? thread : ::GetCurrentThread());
}
