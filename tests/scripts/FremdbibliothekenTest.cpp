// Die Fremdbibliotheken aus scripts/setup.sh, so gelinkt, wie der Programmkern sie linkt (KvCurl, KvSqlite):
// libcurl mit SFTP über libssh2 auf mbedTLS, und SQLite.
// Die Sftp-Fälle brauchen einen Server: sftp_test.sh startet einen sshd auf 127.0.0.1 und nennt Adresse,
// Konto, Schlüssel und den Fingerabdruck des Host-Schlüssels in der Umgebung (KV_SFTP_...); der eigene
// ctest-Eintrag SftpCurl führt sie aus, der allgemeine lässt sie aus. KV_TEST_OHNE: Sftp.*
// curl.h bringt winsock2.h mit, das vor windows.h kommen muss.
#include <curl/curl.h>
#include <sqlite3.h>

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

size_t Sammle(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    static_cast<std::string*>(ziel)->append(daten, groesse * anzahl);
    return groesse * anzahl;
}

struct CurlFrei {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

struct Abruf {
    CURLcode code = CURLE_FAILED_INIT;
    std::string daten;
};

// Lädt KV_SFTP_URL mit Schlüsselanmeldung; nur ein Server mit diesem Host-Schlüssel wird angenommen.
Abruf LadeSftp(const std::string& hostSchluessel) {
    // mbedTLS ist ohne Threads gebaut: einmal global einrichten, nie parallel übertragen.
    static const CURLcode start = curl_global_init(CURL_GLOBAL_DEFAULT);
    Abruf abruf;
    if (start != CURLE_OK) return abruf;
    std::unique_ptr<CURL, CurlFrei> c(curl_easy_init());
    if (!c) return abruf;
    const std::string url = Umgebung("KV_SFTP_URL"), benutzer = Umgebung("KV_SFTP_USER");
    const std::string schluessel = Umgebung("KV_SFTP_KEY"), oeffentlich = Umgebung("KV_SFTP_PUBKEY");
    curl_easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, benutzer.c_str());
    curl_easy_setopt(c.get(), CURLOPT_SSH_AUTH_TYPES, static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
    curl_easy_setopt(c.get(), CURLOPT_SSH_PRIVATE_KEYFILE, schluessel.c_str());
    curl_easy_setopt(c.get(), CURLOPT_SSH_PUBLIC_KEYFILE, oeffentlich.c_str());
    curl_easy_setopt(c.get(), CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, hostSchluessel.c_str());
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, Sammle);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, &abruf.daten);
    abruf.code = curl_easy_perform(c.get());
    return abruf;
}

class Sftp : public ::testing::Test {
protected:
    void SetUp() override {
        if (Umgebung("KV_SFTP_URL").empty()) KV_FEHLT("kein Testserver (sftp_test.sh startet ihn)");
        m_Fingerabdruck = Umgebung("KV_SFTP_HOSTKEY_SHA256");
        ASSERT_EQ(m_Fingerabdruck.size(), 43u);
    }
    std::string m_Fingerabdruck;
};

} // namespace

TEST(Curl, KenntSftpUeberLibssh2) {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ASSERT_NE(info, nullptr);
    std::string protokolle;
    for (const char* const* p = info->protocols; *p; ++p)
        protokolle += std::string(*p) + " ";
    for (const char* noetig : {"sftp ", "scp ", "https "})
        EXPECT_NE(protokolle.find(noetig), std::string::npos) << noetig << "fehlt in: " << protokolle;
    ASSERT_NE(info->libssh_version, nullptr);
    EXPECT_EQ(std::string(info->libssh_version).rfind("libssh2/1.10", 0), 0u) << info->libssh_version;
    ASSERT_NE(info->ssl_version, nullptr);
    EXPECT_NE(std::string(info->ssl_version).find("Schannel"), std::string::npos) << info->ssl_version;
}

TEST(Sqlite, RechnetInDerEigenenBibliothek) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt* anweisung = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ?1 || 'ß'", -1, &anweisung, nullptr), SQLITE_OK);
    sqlite3_bind_text(anweisung, 1, "Gro", -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(anweisung), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(anweisung, 0)), "Groß");
    sqlite3_finalize(anweisung);
    sqlite3_close(db);
    EXPECT_STREQ(sqlite3_libversion(), "3.40.1");
}

TEST_F(Sftp, LaedtMitFestgelegtemHostSchluessel) {
    std::string pfad = Umgebung("KV_SFTP_ERWARTET");
    std::vector<unsigned char> erwartet = kvtest::LeseDatei(std::wstring(pfad.begin(), pfad.end()));
    ASSERT_GT(erwartet.size(), 0u);
    Abruf abruf = LadeSftp(m_Fingerabdruck);
    ASSERT_EQ(abruf.code, CURLE_OK) << curl_easy_strerror(abruf.code);
    EXPECT_TRUE(abruf.daten == std::string(erwartet.begin(), erwartet.end()))
        << abruf.daten.size() << " Bytes";
}

// Ein anderer Server (oder ein Dazwischen) hat einen anderen Schlüssel: keine Daten, Fehler 60.
TEST_F(Sftp, FalscherHostSchluesselLiefertNichts) {
    std::string falsch = m_Fingerabdruck;
    falsch[0] = falsch[0] == 'A' ? 'B' : 'A';
    Abruf abruf = LadeSftp(falsch);
    EXPECT_EQ(abruf.code, CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_EQ(abruf.daten.size(), 0u);
}
