// Geprüfter Start eines Installers mit echten Signaturen (openssl, in mit_update_server.sh; KV_TEST_SFTP):
// nur die Signatur des eingetragenen Schlüssels über genau diese Datei lässt ihn starten, eine Datei, die
// nicht besteht, ist danach gelöscht, und zwischen Prüfung und Start kann niemand die Datei ändern.
#include "app/shell/update/UpdateInstaller.h"

#include "tests/support/KvUpdateServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UpdateInstallerTest : public kvtest::UpdateServerTest {
protected:
    void SetUp() override {
        kvtest::UpdateServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_Installer = Downloads() + L"\\TurniereUpdate.exe";
        ASSERT_TRUE(CopyFileW(kvtest::Umgebung(L"KV_UPD_PROBE").c_str(), m_Installer.c_str(), FALSE));
        m_Signatur = kvtest::LeseDatei(kvtest::Umgebung(L"KV_UPD_PROBE_SIG"));
        m_Schluessel = kvtest::LeseDatei(kvtest::Umgebung(L"KV_UPD_SIGNATUR_DER"));
        ASSERT_FALSE(m_Signatur.empty());
        ASSERT_FALSE(m_Schluessel.empty());
    }
    std::wstring Marke() const { return m_Installer + L".lief"; }

    std::wstring m_Installer;
    std::vector<unsigned char> m_Signatur, m_Schluessel;
};

} // namespace

TEST_F(UpdateInstallerTest, NurEineStimmendeSignaturBesteht) {
    const std::vector<unsigned char> fremdeSignatur =
        kvtest::LeseDatei(kvtest::Umgebung(L"KV_UPD_FREMD_SIG"));
    const std::vector<unsigned char> fremderSchluessel =
        kvtest::LeseDatei(kvtest::Umgebung(L"KV_UPD_FREMD_DER"));
    std::vector<unsigned char> kaputt = m_Signatur;
    kaputt[kaputt.size() / 2] ^= 0x01;
    struct Fall {
        const char* name;
        std::vector<unsigned char> signatur, schluessel;
        bool veraendert;
        bool besteht;
    };
    const Fall faelle[] = {
        {"stimmt", m_Signatur, m_Schluessel, false, true},
        {"Signatur eines fremden Schlüssels", fremdeSignatur, m_Schluessel, false, false},
        {"fremder Schlüssel eingetragen", m_Signatur, fremderSchluessel, false, false},
        {"Signatur verfälscht", kaputt, m_Schluessel, false, false},
        {"ohne Signatur", {}, m_Schluessel, false, false},
        {"ohne Schlüssel", m_Signatur, {}, false, false},
        {"Schlüssel kein EC-Schlüssel", m_Signatur, std::vector<unsigned char>(91, 0x30), false, false},
        {"Datei um ein Byte verlängert", m_Signatur, m_Schluessel, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(CopyFileW(kvtest::Umgebung(L"KV_UPD_PROBE").c_str(), m_Installer.c_str(), FALSE));
        if (f.veraendert) {
            HANDLE h =
                CreateFileW(m_Installer.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            DWORD n = 0;
            WriteFile(h, "x", 1, &n, nullptr);
            CloseHandle(h);
        }
        UpdateInstaller installer;
        EXPECT_EQ(installer.Pruefe(m_Installer.c_str(), f.signatur, f.schluessel), f.besteht);
        EXPECT_EQ(installer.Geprueft(), f.besteht);
        EXPECT_EQ(Da(m_Installer), f.besteht) << "was nicht besteht, wird gelöscht";
    }
}

// Geprüft ist die Datei bis zum Start festgehalten: Schreiben, Umbenennen und Löschen scheitern.
TEST_F(UpdateInstallerTest, GepruefteDateiBleibtBisZumStartUnveraendert) {
    UpdateInstaller installer;
    ASSERT_TRUE(installer.Pruefe(m_Installer.c_str(), m_Signatur, m_Schluessel));
    HANDLE schreiben = CreateFileW(m_Installer.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(schreiben, INVALID_HANDLE_VALUE);
    if (schreiben != INVALID_HANDLE_VALUE) CloseHandle(schreiben);
    EXPECT_FALSE(MoveFileW(m_Installer.c_str(), (m_Installer + L".alt").c_str()));
    EXPECT_FALSE(DeleteFileW(m_Installer.c_str()));
    // Lesen bleibt erlaubt (der Start liest sie ja auch).
    EXPECT_FALSE(kvtest::LeseDatei(m_Installer).empty());
}

TEST_F(UpdateInstallerTest, StartetOhneBefehlszeileUndLiefertDenRueckgabewert) {
    UpdateInstaller ungeprueft;
    EXPECT_FALSE(ungeprueft.Starte(true));
    EXPECT_FALSE(Da(Marke()));

    SetEnvironmentVariableW(L"KV_PROBE_CODE", L"3");
    UpdateInstaller installer;
    ASSERT_TRUE(installer.Pruefe(m_Installer.c_str(), m_Signatur, m_Schluessel));
    DWORD code = 0;
    ASSERT_TRUE(installer.Starte(true, &code));
    SetEnvironmentVariableW(L"KV_PROBE_CODE", nullptr);
    EXPECT_EQ(code, 3u);
    EXPECT_FALSE(installer.Geprueft());
    // Die Befehlszeile ist nur der Programmname, den das System selbst einsetzt.
    const std::vector<unsigned char> marke = kvtest::LeseDatei(Marke());
    const std::wstring zeile(reinterpret_cast<const wchar_t*>(marke.data()), marke.size() / sizeof(wchar_t));
    EXPECT_NE(zeile.find(L"TurniereUpdate.exe"), std::wstring::npos) << kvtest::Utf8(zeile);
    EXPECT_EQ(zeile.find(L".exe "), std::wstring::npos) << kvtest::Utf8(zeile);
    // Die Datei ist wieder frei.
    EXPECT_TRUE(DeleteFileW(m_Installer.c_str()));
}

// Ein geprüfter Installer, der nicht gestartet wird, bleibt nicht liegen.
TEST_F(UpdateInstallerTest, UngestartetVerworfen) {
    {
        UpdateInstaller installer;
        ASSERT_TRUE(installer.Pruefe(m_Installer.c_str(), m_Signatur, m_Schluessel));
    }
    EXPECT_FALSE(Da(m_Installer));
}
