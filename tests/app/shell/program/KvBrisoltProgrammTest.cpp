// Das fertige Programm als eigener Prozess: zwei Instanzen zugleich, ein Dateipfad auf der Befehlszeile,
// Ende über "Beenden" mit Rückgabe 0.
#include "tests/support/KvProgrammProzess.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>
#include <userenv.h>

#include <string>

namespace {

constexpr DWORD Frist = kvtest::ProgrammProzess::Frist;

// Das fertige Programm.
class Programm : public kvtest::ProgrammProzess {
public:
    explicit Programm(const std::wstring& argumente) : ProgrammProzess(L"KvBrisolt.exe", argumente) {}
};

std::wstring DatenOrdner() {
    wchar_t profil[512] = {};
    DWORD laenge = 512;
    if (!::GetAllUsersProfileDirectoryW(profil, &laenge) && !::GetEnvironmentVariableW(L"ALLUSERSPROFILE", profil, 512))
        return {};
    return std::wstring(profil) + L"\\ZiDezedir\\";
}

TEST(KvBrisoltProgramm, ZweiInstanzenStartenUndEndenMitNull) {
    const std::wstring ordner = DatenOrdner();
    ASSERT_FALSE(ordner.empty());

    Programm erste({});
    ASSERT_TRUE(erste.Gestartet());
    HWND fenster1 = erste.WarteAufFenster(L"KvRozevavuzezidozir");
    ASSERT_NE(fenster1, nullptr);

    // Die zweite Instanz findet den Mutex der ersten vor und startet trotzdem.
    Programm zweite({});
    HWND fenster2 = zweite.WarteAufFenster(L"KvRozevavuzezidozir");
    ASSERT_NE(fenster2, nullptr);
    EXPECT_NE(fenster1, fenster2);

    EXPECT_EQ(zweite.Beende(fenster2), 0);
    EXPECT_EQ(erste.Beende(fenster1), 0);
    EXPECT_NE(::GetFileAttributesW((ordner + L"UserTln.db").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(::GetFileAttributesW((ordner + L"ImportTore.db").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Ein Pfad in Anführungszeichen erreicht den Ladebefehl; die Datei der Liga ist nur ein Byte lang, das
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
    EXPECT_STREQ(titel, L"Datei beschädigt");
    EXPECT_STREQ(text, L"Die Datei ist beschädigt oder unvollständig und wurde nicht geöffnet.");

    HWND hauptfenster = programm.WarteAufFenster(L"KvRozevavuzezidozir");
    ASSERT_NE(hauptfenster, nullptr);
    ::PostMessageW(meldung, WM_COMMAND, IDOK, 0);
    for (DWORD gewartet = 0; ::IsWindow(meldung) && gewartet < Frist; gewartet += 50)
        ::WaitForSingleObject(::GetCurrentProcess(), 50);
    EXPECT_EQ(programm.Beende(hauptfenster), 0);
}

} // namespace
