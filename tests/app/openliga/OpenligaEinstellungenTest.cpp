// Basisadresse des Dienstes und die Adressen der Dienstpfade.
#include "app/openliga/OpenligaEinstellungen.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

using kvtest::Text;

namespace {

// The base address is static state shared by the whole process, so each test puts the default back
// on the way out. Without that, a test running later in the same process would start from the
// address set here, and the first check below expects the default.
class Einstellungen : public ::testing::Test {
protected:
    void TearDown() override { OpenligaEinstellungen::SetBasisAdresse(OpenligaEinstellungen::StandardAdresse); }
};

TEST_F(Einstellungen, BasisadresseNurMitSchemaUndHost) {
    EXPECT_EQ(Text(OpenligaEinstellungen::GetBasisAdresse()), L"https://api.openligadb.de");
    // Input, then the address expected to be stored; nullptr means the input is refused. One
    // trailing slash is dropped, a port is kept, while another scheme, a path, a query or a
    // missing host leads to refusal.
    const std::pair<const wchar_t*, const wchar_t*> faelle[] = {
        {L"https://api.example.org/", L"https://api.example.org"},
        {L"http://127.0.0.1:8080", L"http://127.0.0.1:8080"},
        {L"ftp://api.example.org", nullptr},
        {L"api.example.org", nullptr},
        {L"https://api.example.org/pfad", nullptr},
        {L"https://api.example.org?x=1", nullptr},
        {L"https://", nullptr},
        {L"", nullptr},
    };
    for (auto [eingabe, gespeichert] : faelle) {
        SCOPED_TRACE(testing::Message() << Text(eingabe).size());
        // A known address goes in before each case, so a refused input can be seen to leave the
        // previous one untouched.
        ASSERT_TRUE(OpenligaEinstellungen::SetBasisAdresse(L"https://vorher.example"));
        EXPECT_EQ(OpenligaEinstellungen::SetBasisAdresse(eingabe), gespeichert != nullptr);
        EXPECT_EQ(Text(OpenligaEinstellungen::GetBasisAdresse()),
                  gespeichert ? gespeichert : L"https://vorher.example");
    }
    EXPECT_FALSE(OpenligaEinstellungen::SetBasisAdresse(nullptr));
}

TEST_F(Einstellungen, LigapfadWirdKodiertUndKannDenPfadNichtVerlassen) {
    ASSERT_TRUE(OpenligaEinstellungen::SetBasisAdresse(L"https://d.example"));
    struct Fall {
        const wchar_t* dienst;
        const wchar_t* ligaPfad;
        // A value of -1 leaves the last segment out, whereas 0 is written as "/0".
        int spieltag;
        const wchar_t* url;   // L"" : abgelehnt
    };
    // The slash between league and season survives, other special characters are percent-encoded
    // as UTF-8 bytes: "ö" becomes %C3%B6. Segments that are empty, "." or ".." yield an empty
    // address, even at the end of the path.
    const Fall faelle[] = {
        {L"/getmatchdata/", L"bl1/2023", 12, L"https://d.example/getmatchdata/bl1/2023/12"},
        {L"/getavailableteams/", L"uefa-em-2020/2020", -1, L"https://d.example/getavailableteams/uefa-em-2020/2020"},
        {L"/getlastchangedate/", L"bl1/2023", 0, L"https://d.example/getlastchangedate/bl1/2023/0"},
        {L"/getmatchdata/", L"a b?c#d/2023", 1, L"https://d.example/getmatchdata/a%20b%3Fc%23d/2023/1"},
        {L"/getmatchdata/", L"Köln/2023", 1, L"https://d.example/getmatchdata/K%C3%B6ln/2023/1"},
        {L"/getmatchdata/", L"../2023", 1, L""},
        {L"/getmatchdata/", L"bl1/.", 1, L""},
        {L"/getmatchdata/", L"bl1//2023", 1, L""},
        {L"/getmatchdata/", L"bl1/2023/", 1, L""},
        {L"/getmatchdata/", L"", 1, L""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << Text(f.ligaPfad).size() << " Zeichen");
        EXPECT_EQ(Text(OpenligaEinstellungen::LigaAdresse(f.dienst, f.ligaPfad, f.spieltag)), f.url);
    }
    // Here the season is cut off: "bl1/2023" leaves "bl1". A path without a season gives an empty
    // address.
    EXPECT_EQ(Text(OpenligaEinstellungen::AktuelleGruppeAdresse(L"bl1/2023")),
              L"https://d.example/getcurrentgroup/bl1");
    EXPECT_EQ(Text(OpenligaEinstellungen::AktuelleGruppeAdresse(L"bl1")), L"");
    EXPECT_EQ(Text(OpenligaEinstellungen::Adresse(L"/getavailableleagues/")),
              L"https://d.example/getavailableleagues/");
}

} // namespace
