// Das fertige Programm als eigener Prozess: zwei Instanzen zugleich, ein Dateipfad auf der Befehlszeile,
// Ende über "Beenden" mit Rückgabe 0. KV_TEST_FOKUS
#include "tests/support/KvFensterSuche.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>
#include <userenv.h>

#include <string>

namespace {

constexpr DWORD Frist = 30000;

class Programm {
public:
    explicit Programm(const std::wstring& argumente) {
        std::wstring zeile = L"KvBrisolt.exe" + (argumente.empty() ? L"" : L" " + argumente);
        STARTUPINFOW si{sizeof(si)};
        m_Gestartet = ::CreateProcessW(L"KvBrisolt.exe", zeile.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                       nullptr, &si, &m_Info) != FALSE;
    }
    ~Programm() {
        if (!m_Gestartet) return;
        if (::WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(m_Info.hProcess, 99);
        ::CloseHandle(m_Info.hThread);
        ::CloseHandle(m_Info.hProcess);
    }
    bool Gestartet() const { return m_Gestartet; }

    // Wartet, bis das Programm ein Fenster der Klasse zeigt; null, wenn es vorher endet oder die Frist abläuft.
    HWND WarteAufFenster(const wchar_t* klasse) {
        for (DWORD gewartet = 0; gewartet < Frist; gewartet += 50) {
            if (HWND fenster = kvtest::FindeProzessFenster(m_Info.dwProcessId, klasse)) return fenster;
            if (::WaitForSingleObject(m_Info.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
        }
        return nullptr;
    }
    // Beendet über den Menübefehl "Beenden"; der Rückgabewert des Prozesses, -99 ohne Ende in der Frist.
    long Beende(HWND hauptfenster) {
        ::PostMessageW(hauptfenster, WM_COMMAND, 20000, 0);
        if (::WaitForSingleObject(m_Info.hProcess, Frist) != WAIT_OBJECT_0) return -99;
        DWORD code = 0;
        ::GetExitCodeProcess(m_Info.hProcess, &code);
        return static_cast<long>(code);
    }

private:
    PROCESS_INFORMATION m_Info{};
    bool m_Gestartet = false;
};

std::wstring DatenOrdner() {
    wchar_t profil[512] = {};
    DWORD laenge = 512;
    if (!::GetAllUsersProfileDirectoryW(profil, &laenge) && !::GetEnvironmentVariableW(L"ALLUSERSPROFILE", profil, 512))
        return L"";
    return std::wstring(profil) + L"\\ZiDezedir\\";
}

TEST(KvBrisoltProgramm, ZweiInstanzenStartenUndEndenMitNull) {
    const std::wstring ordner = DatenOrdner();
    ASSERT_FALSE(ordner.empty());

    Programm erste(L"");
    ASSERT_TRUE(erste.Gestartet());
    HWND fenster1 = erste.WarteAufFenster(L"KvRozevavuzezidozir");
    ASSERT_NE(fenster1, nullptr);

    // Die zweite Instanz findet den Mutex der ersten vor und startet trotzdem.
    Programm zweite(L"");
    HWND fenster2 = zweite.WarteAufFenster(L"KvRozevavuzezidozir");
    ASSERT_NE(fenster2, nullptr);
    EXPECT_NE(fenster1, fenster2);

    EXPECT_EQ(zweite.Beende(fenster2), 0);
    EXPECT_EQ(erste.Beende(fenster1), 0);
    EXPECT_NE(::GetFileAttributesW((ordner + L"UserTln.db").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(::GetFileAttributesW((ordner + L"ImportTore.db").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Ein Pfad in Anführungszeichen erreicht den Ladebefehl; die Art der Endung gibt es noch nicht, das
// Programm sagt es und läuft weiter.
TEST(KvBrisoltProgramm, DateiAufDerBefehlszeileErreichtDasLaden) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Liga 2024.del");
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, "x", 1));

    Programm programm(L"\"" + datei + L"\"");
    ASSERT_TRUE(programm.Gestartet());
    HWND meldung = programm.WarteAufFenster(L"#32770");
    ASSERT_NE(meldung, nullptr);
    wchar_t titel[64] = {}, text[256] = {};
    ::GetWindowTextW(meldung, titel, 64);
    ::GetDlgItemTextW(meldung, 0xFFFF, text, 256);
    EXPECT_STREQ(titel, L"Noch nicht verfügbar");
    EXPECT_STREQ(text, L"Der Turniermodus \"Eishockey DEL\" ist in dieser Version noch nicht verfügbar.");

    HWND hauptfenster = programm.WarteAufFenster(L"KvRozevavuzezidozir");
    ASSERT_NE(hauptfenster, nullptr);
    ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    for (DWORD gewartet = 0; ::IsWindow(meldung) && gewartet < Frist; gewartet += 50)
        ::WaitForSingleObject(::GetCurrentProcess(), 50);
    EXPECT_EQ(programm.Beende(hauptfenster), 0);
}

} // namespace
