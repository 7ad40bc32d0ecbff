/*
 * Checks thin wrappers around Windows calls for modules, libraries, directories and process or
 * thread identifiers, mostly by comparing them with the direct system call. Two tests build
 * directories deeper than 260 characters to show that the string forms do not cut off long paths,
 * and they are skipped where the system does not support this. The module handle, the DLL
 * directory and the current directory are process-wide state, so the tests that change them put
 * them back.
 */
#include "gantrel/base/KvProzess.h"

#include "gantrel/base/GlobalData.h"
#include "gantrel/base/KvStringW.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

using kvtest::Text;

namespace {

std::wstring AktuellesVerzeichnis() {
    // The buffer holds four times MAX_PATH, so the deep directory used further down fits as well.
    wchar_t puffer[MAX_PATH * 4] = {};
    GetCurrentDirectoryW(MAX_PATH * 4, puffer);
    return puffer;
}

// Stellt das aktuelle Verzeichnis am Testende wieder her.
struct VerzeichnisWaechter {
    std::wstring alt = AktuellesVerzeichnis();
    ~VerzeichnisWaechter() { SetCurrentDirectoryW(alt.c_str()); }
};

} // namespace

TEST(KvProzess, ModuldateinameBeiderFormen) {
    // A null handle stands for the running program, and the second value for a loaded DLL.
    for (HMODULE modul : {HMODULE(nullptr), GetModuleHandleW(L"Gantrel.dll")}) {
        wchar_t erwartet[MAX_PATH] = {};
        const DWORD laenge = GetModuleFileNameW(modul, erwartet, MAX_PATH);
        ASSERT_GT(laenge, 0u);
        KvStringW pfad;
        EXPECT_EQ(KvXGetModuleFileName(pfad, modul), laenge);
        EXPECT_EQ(Text(pfad), erwartet);
        wchar_t puffer[MAX_PATH] = {};
        EXPECT_EQ(KvXGetModuleFileName(puffer, MAX_PATH, modul), laenge);
        EXPECT_STREQ(puffer, erwartet);
    }
    KvStringW pfad(L"alt");
    // An invalid handle gives length 0 and also clears the string, so no old path remains that
    // could be taken for a result.
    EXPECT_EQ(KvXGetModuleFileName(pfad, reinterpret_cast<HMODULE>(0x10)), 0u);
    EXPECT_EQ(Text(pfad), L"");
}

TEST(KvProzess, LangerModulpfadWirdNichtAbgeschnitten) {
    kvtest::TempOrdner ordner;
    std::wstring tief = L"\\\\?\\" + ordner.Pfad();
    while (tief.size() <= 320) {
        tief += L"\\" + std::wstring(60, L'm');
        ASSERT_TRUE(CreateDirectoryW(tief.c_str(), nullptr));
    }
    const std::wstring dll = tief + L"\\langpfad.dll";
    wchar_t quelle[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"Gantrel.dll"), quelle, MAX_PATH);
    ASSERT_TRUE(CopyFileW(quelle, dll.c_str(), FALSE));
    // The flag maps the DLL without running its entry point or loading its imports. The copy is
    // needed only as a module with a long path.
    HMODULE modul = LoadLibraryExW(dll.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!modul) GTEST_SKIP() << "System lädt keine Module aus Pfaden über 260 Zeichen";
    KvStringW pfad;
    const DWORD laenge = KvXGetModuleFileName(pfad, modul);
    const std::wstring text = Text(pfad);
    EXPECT_EQ(laenge, text.size());
    EXPECT_GT(text.size(), 300u);
    EXPECT_TRUE(text.ends_with(L"\\langpfad.dll")) << kvtest::Utf8(text);
    // A loaded DLL cannot be deleted, so it must be released before the cleanup.
    FreeLibrary(modul);
    for (std::wstring weg = dll; weg.size() > ordner.Pfad().size() + 4; weg.resize(weg.rfind(L'\\')))
        weg.ends_with(L".dll") ? DeleteFileW(weg.c_str()) : RemoveDirectoryW(weg.c_str());
}

TEST(KvProzess, ModulHandleOhneNamenIstDieAnwendung) {
    // Vor AppInit: das Testprogramm, nie ein Nullhandle und nie Gantrel.dll.
    const HINSTANCE gemerkt = gD.hInstance;
    gD.hInstance = nullptr;
    EXPECT_EQ(KvXGetModuleHandle(nullptr), GetModuleHandleW(nullptr));
    // Eingetragene Instanz (hier zum Prüfen eine andere als das Programm) geht vor.
    const HMODULE anwendung = GetModuleHandleW(L"kernel32.dll");
    gD.hInstance = anwendung;
    EXPECT_EQ(KvXGetModuleHandle(nullptr), anwendung);
    // A given name is looked up in the system, and the registered instance plays no part.
    EXPECT_EQ(KvXGetModuleHandle(L"kernel32.dll"), GetModuleHandleW(L"kernel32.dll"));
    EXPECT_EQ(KvXGetModuleHandle(L"gibtesnicht.dll"), nullptr);

    HMODULE modul = nullptr;
    EXPECT_EQ(KvXGetModuleHandleEx(0, &modul, nullptr), 1);
    EXPECT_EQ(modul, anwendung);
    // With this flag the reference count of the module stays as it was, so no matching release is
    // needed.
    EXPECT_EQ(KvXGetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, &modul, L"Gantrel.dll"), 1);
    EXPECT_EQ(modul, GetModuleHandleW(L"Gantrel.dll"));
    EXPECT_EQ(KvXGetModuleHandleEx(0, &modul, L"gibtesnicht.dll"), 0);
    // Without a place for the result the call must return 0 instead of writing through the null
    // pointer.
    EXPECT_EQ(KvXGetModuleHandleEx(0, nullptr, nullptr), 0);
    gD.hInstance = gemerkt;
}

TEST(KvProzess, BibliothekLadenUndFreigeben) {
    HMODULE modul = KvXLoadLibery(L"kernel32.dll");
    ASSERT_NE(modul, nullptr);
    EXPECT_EQ(KvXGetProcAddress("GetTickCount64", modul), GetProcAddress(modul, "GetTickCount64"));
    EXPECT_EQ(KvXGetProcAddress("GibtEsNicht", modul), nullptr);
    // The release balances the load above, as Windows counts references for each module.
    EXPECT_EQ(KvXFreeLibery(modul), 1);

    // This flag limits the search to the System32 directory.
    HMODULE ex = KvXLoadLibraryEx(L"version.dll", LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(KvXFreeLibery(ex), 1);
    EXPECT_EQ(KvXLoadLibery(L"gibtesnicht.dll"), nullptr);
}

TEST(KvProzess, DllVerzeichnis) {
    kvtest::TempOrdner ordner;
    ASSERT_EQ(KvXSetDllDirectory(ordner.Pfad().c_str()), 1);
    wchar_t puffer[MAX_PATH] = {};
    EXPECT_EQ(KvXGetDllDirectory(MAX_PATH, puffer), ordner.Pfad().size());
    EXPECT_EQ(std::wstring(puffer), ordner.Pfad());
    // Null restores the default search order for the whole process; afterwards the query returns
    // length 0.
    EXPECT_EQ(KvXSetDllDirectory(nullptr), 1);
    EXPECT_EQ(KvXGetDllDirectory(MAX_PATH, puffer), 0u);
}

TEST(KvProzess, AktuellesVerzeichnisSetzenUndLesen) {
    VerzeichnisWaechter waechter;
    kvtest::TempOrdner ordner;
    KvXSetCurrentPath(ordner.Pfad().c_str());
    const std::wstring jetzt = AktuellesVerzeichnis();
    // Windows paths ignore case, so the comparison does too.
    EXPECT_EQ(_wcsicmp(jetzt.c_str(), ordner.Pfad().c_str()), 0) << kvtest::Utf8(jetzt);

    KvStringW pfad;
    KvXGetCurrentPath(pfad);
    EXPECT_EQ(Text(pfad), jetzt);
    wchar_t puffer[MAX_PATH] = {};
    KvXGetCurrentPath(puffer, MAX_PATH);
    EXPECT_EQ(std::wstring(puffer), jetzt);
    // There is no result to compare here; the call just has to return without writing to the null
    // buffer.
    KvXGetCurrentPath(nullptr, MAX_PATH);

    // Ein Pfad über 260 Zeichen wird übergangen, ebenso nullptr.
    const std::wstring zuLang = L"C:\\" + std::wstring(258, L'a');
    ASSERT_EQ(zuLang.size(), 261u);
    KvXSetCurrentPath(zuLang.c_str());
    KvXSetCurrentPath(nullptr);
    EXPECT_EQ(AktuellesVerzeichnis(), jetzt);
}

TEST(KvProzess, LangesAktuellesVerzeichnisWirdNichtAbgeschnitten) {
    VerzeichnisWaechter waechter;
    kvtest::TempOrdner ordner;
    std::wstring tief = ordner.Pfad();
    std::wstring erster;
    while (tief.size() <= 300) {
        tief += L"\\" + std::wstring(60, L'v');
        // Remembers the topmost directory created here, because the cleanup must stop after it.
        if (erster.empty()) erster = tief;
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + tief).c_str(), nullptr));
    }
    if (!SetCurrentDirectoryW(tief.c_str()))
        GTEST_SKIP() << "System setzt keine aktuellen Verzeichnisse über 260 Zeichen";
    KvStringW pfad;
    KvXGetCurrentPath(pfad);
    EXPECT_EQ(Text(pfad), AktuellesVerzeichnis());
    // Shows that the system really accepted the long directory, since two equally truncated paths
    // would also compare equal.
    EXPECT_GT(Text(pfad).size(), 300u);
    // Aufräumen: TempOrdner löscht nur kurze Pfade sicher.
    SetCurrentDirectoryW(waechter.alt.c_str());
    // Removes the deepest directory first and shortens the path by one component per round, until
    // it is shorter than the first created level. The temporary folder remains for its own object.
    for (std::wstring weg = tief; weg.size() >= erster.size(); weg.resize(weg.rfind(L'\\')))
        RemoveDirectoryW((L"\\\\?\\" + weg).c_str());
}

TEST(KvProzess, ProzessUndThreadKennungen) {
    EXPECT_EQ(KvXGetCurrentProcessId(), GetCurrentProcessId());
    EXPECT_EQ(KvXGetCurrentThreadId(), GetCurrentThreadId());
    // Windows returns fixed pseudo handles for the current process and thread, so comparing the
    // values is meaningful and nothing has to be closed.
    EXPECT_EQ(KvXGetCurrentProcess(), GetCurrentProcess());
    EXPECT_EQ(KvXGetCurrentThread(), GetCurrentThread());
    // A null handle means the current process and gives the same identifier as its pseudo handle.
    for (HANDLE h : {HANDLE(nullptr), GetCurrentProcess()})
        EXPECT_EQ(KvXGetProcessId(h), GetCurrentProcessId());
    // The same rule holds for threads: null stands for the calling thread.
    for (HANDLE h : {HANDLE(nullptr), GetCurrentThread()})
        EXPECT_EQ(KvXGetThreadId(h), GetCurrentThreadId());
}
