/*
 * Exercises KvTransaction with no transaction open, through a create, commit and close cycle, and
 * on systems where transacted file functions are absent. HatFunktion asks the running system which
 * functions exist, and its answer decides which results the tests demand. Importe walks the import
 * table of the loaded Gantrel.dll, so that the last test can show that the library does not bind
 * to such functions at load time.
 */
#include "gantrel/base/KvTransaction.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Looks in kernel32 first and falls back to ktmw32.dll, which is loaded on demand; if that DLL
// cannot be loaded, the answer is false.
bool HatFunktion(const char* name) {
    if (GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)) return true;
    HMODULE ktm = LoadLibraryW(L"ktmw32.dll");
    return ktm && GetProcAddress(ktm, name);
}

// Alle Importe (DLL!Funktion) eines geladenen Moduls aus seiner Importtabelle.
std::vector<std::string> Importe(HMODULE modul) {
    std::vector<std::string> namen;
    auto* basis = reinterpret_cast<const unsigned char*>(modul);
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(basis);
    // The module is already mapped, so the offsets used here are RVAs that are added straight to
    // the base address, without translating them through file sections.
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(basis + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0) return namen;
    auto* imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(basis + dir.VirtualAddress);
    for (; imp->Name; ++imp) {
        std::string dll = reinterpret_cast<const char*>(basis + imp->Name);
        // The loader overwrites FirstThunk with resolved addresses, so the names are read through
        // OriginalFirstThunk; FirstThunk steps in when that field is 0.
        DWORD thunkRva = imp->OriginalFirstThunk ? imp->OriginalFirstThunk : imp->FirstThunk;
        auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA*>(basis + thunkRva);
        for (; thunk->u1.AddressOfData; ++thunk) {
            // An import by ordinal carries no name to compare and is left out of the result.
            if (IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal)) continue;
            auto* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(basis + thunk->u1.AddressOfData);
            namen.push_back(dll + "!" + reinterpret_cast<const char*>(name->Name));
        }
    }
    return namen;
}

} // namespace

// Without a transaction the calls answer 0 instead of failing hard, and closing is allowed even
// when nothing was opened.
TEST(KvTransaction, OhneTransaktionGibtEsNichts) {
    KvTransaction tx;
    EXPECT_FALSE(tx.IsTransactionOpen());
    EXPECT_EQ(tx.Commit(), 0);
    EXPECT_EQ(tx.RollBack(), 0);
    GUID id;
    EXPECT_EQ(tx.GetTransactionId(&id), 0);
    EXPECT_EQ(*tx.GetCancelFlag(), 0);
    tx.Close();
    tx.Close();
    EXPECT_FALSE(tx.IsTransactionOpen());
}

TEST(KvTransaction, LebenslaufMitCommit) {
    KvTransaction tx;
    if (!tx.Create()) GTEST_SKIP() << "Transaktionen nicht verfügbar";
    EXPECT_TRUE(tx.IsTransactionOpen());
    GUID id;
    // A null target is refused with 0 even while a transaction is open.
    EXPECT_EQ(tx.GetTransactionId(nullptr), 0);
    tx.GetTransactionId(&id);
    EXPECT_NE(tx.Commit(), 0);
    tx.Close();
    EXPECT_FALSE(tx.IsTransactionOpen());
    EXPECT_EQ(tx.Commit(), 0);
    tx.Close(); // zweimal schließen schließt einmal
}

// Fehlt eine transaktionsgebundene Funktion (Wine), scheitert der Aufruf mit ERROR_CALL_NOT_IMPLEMENTED.
TEST(KvTransaction, FehlendeSystemfunktionenScheiternSauber) {
    kvtest::TempOrdner ordner;
    std::wstring a = ordner.Datei(L"a.txt"), b = ordner.Datei(L"b.txt");
    ASSERT_TRUE(kvtest::SchreibeDatei(a, "abc", 3));
    KvTransaction tx;
    // The result does not matter here: functions the system lacks must fail with or without a
    // transaction, and the others are not judged.
    tx.Create();
    WIN32_FIND_DATAW fd;
    WIN32_FILE_ATTRIBUTE_DATA info;
    unsigned long laenge = MAX_PATH;
    wchar_t name[MAX_PATH];
    struct Fall {
        const char* funktion;
        bool ok;
    };
    // The calls run while this table is being built, from top to bottom as in any braced list. The
    // order matters because b is created, copied over, deleted and then reused as the path of the
    // link.
    const Fall faelle[] = {
        {"CreateFileTransactedW",
         [&] {
             HANDLE h = tx.CreateFileW(b.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
             if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
             return h != INVALID_HANDLE_VALUE;
         }()},
        {"CopyFileTransactedW", tx.CopyFileW(a.c_str(), b.c_str(), 0) != 0},
        {"DeleteFileTransactedW", tx.DeleteFileW(b.c_str()) != 0},
        {"CreateSymbolicLinkTransactedW", tx.CreateSymbolicLinkW(b.c_str(), a.c_str(), 0) != 0},
        {"GetFileAttributesTransactedW", tx.GetFileAttributesExW(a.c_str(), &info) != 0},
        {"SetFileAttributesTransactedW", tx.SetFileAttributesW(a.c_str(), FILE_ATTRIBUTE_NORMAL) != 0},
        {"FindFirstFileTransactedW",
         [&] {
             HANDLE h = tx.FindFirstFileW(a.c_str(), &fd);
             if (h != INVALID_HANDLE_VALUE) FindClose(h);
             return h != INVALID_HANDLE_VALUE;
         }()},
        {"FindFirstFileNameTransactedW",
         [&] {
             HANDLE h = tx.FindFirstFileNameW(a.c_str(), &laenge, name);
             if (h != INVALID_HANDLE_VALUE) FindClose(h);
             return h != INVALID_HANDLE_VALUE;
         }()},
        {"GetFullPathNameTransactedW", tx.GetFullPathNameW(a.c_str()).getCount() > 0},
    };
    int fehlend = 0;
    for (const Fall& f : faelle) {
        // A function that exists may succeed or fail for reasons of its own, so its result is not
        // checked.
        if (HatFunktion(f.funktion)) continue;
        SCOPED_TRACE(f.funktion);
        ++fehlend;
        EXPECT_FALSE(f.ok);
    }
    // Einzeln, damit der letzte Fehler zum Aufruf gehört.
    if (!HatFunktion("DeleteFileTransactedW")) {
        // Clears the error code so that a value left by an earlier call cannot satisfy the check
        // two lines down.
        SetLastError(0);
        EXPECT_EQ(tx.DeleteFileW(a.c_str()), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
        // For a missing file the attributes are 0xFFFFFFFF, which includes the directory bit, so
        // this mask also fails if the file was deleted.
        EXPECT_EQ(GetFileAttributesW(a.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u); // Datei noch da
    }
    if (!HatFunktion("GetFullPathNameTransactedW")) {
        EXPECT_EQ(tx.GetFileName(a.c_str()).getCount(), 0u);
    }
    RecordProperty("fehlende_Funktionen", fehlend);
}

// Die DLL darf keine Funktion fest importieren, die es nicht auf jedem System gibt, sonst lädt sie nicht.
TEST(KvTransaction, GantrelImportiertNichtsTransaktionsgebundenes) {
    HMODULE gantrel = GetModuleHandleW(L"Gantrel.dll");
    ASSERT_NE(gantrel, nullptr);
    std::vector<std::string> importe = Importe(gantrel);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(importe.empty());
    for (const std::string& imp : importe) {
        SCOPED_TRACE(imp);
        // find is case-sensitive, while DLL names may appear in any case: "KTMW32.dll!X" becomes
        // "ktmw32.dll!x" and is then found.
        std::string klein = imp;
        for (char& c : klein)
            c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(klein.find("transacted"), std::string::npos);
        // The exclamation mark ties the match to the start of the function name, right after the
        // DLL name.
        EXPECT_EQ(klein.find("!findfirstfilenamew"), std::string::npos);
        EXPECT_EQ(klein.find("!findnextfilenamew"), std::string::npos);
        EXPECT_EQ(klein.find("ktmw32"), std::string::npos);
    }
}
