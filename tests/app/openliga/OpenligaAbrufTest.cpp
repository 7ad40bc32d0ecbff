// Der GET über WinINet gegen den Ersatzserver auf 127.0.0.1: was ankommt, was als Fehler zählt und welche
// Meldungsfenster erscheinen.
#include "tests/support/KvOpenligaServer.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using kvtest::OpenligaServerTest;

const wchar_t* const KeineVerbindung = L"Keine Verbindung zu OpenligaDB";

// Was der Server schickt, so wie es in der ANSI-Codepage (1252) ankommen muss.
std::string Ansi(const char* utf8) {
    std::wstring breit(strlen(utf8), L'\0');
    breit.resize(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, breit.data(), static_cast<int>(breit.size()) + 1) - 1);
    std::string schmal(breit.size() * 2 + 1, '\0');
    schmal.resize(WideCharToMultiByte(1252, 0, breit.c_str(), -1, schmal.data(), static_cast<int>(schmal.size()),
                                      nullptr, nullptr) - 1);
    return schmal;
}

struct Fall {
    const wchar_t* pfad;          // beim HTTPS-Test: die Umgebungsvariable mit der Basisadresse
    bool ok;
    const char* text;             // UTF-8, wie der Server ihn sendet
    const wchar_t* meldung;       // Titel des Meldungsfensters, L"" für keines
};

TEST_F(OpenligaServerTest, AntwortenUndFehlerDesServers) {
    const Fall faelle[] = {
        {L"/ok", true, "[{\"teamName\":\"1. FC Köln\",\"shortName\":\"Köln – Müngersdorf\"}]", L""},
        // Ein Status außer 200 ist ein stiller Fehlschlag; der Text der Fehlerseite kommt nicht an.
        {L"/nicht-da", false, "", L""},
        {L"/serverfehler", false, "", L""},
        {L"/leer", true, "", L""},
        // Gezählt wird der Status, nicht der Wortlaut der Statuszeile.
        {L"/http10", true, "[]", L""},
        // Ein "ö", dessen zwei Bytes in zwei Lesevorgängen ankommen.
        {L"/geteilt", true, "[{\"teamName\":\"Borussia Mönchengladbach\"}]", L""},
        // Eine Verbindung, die mitten im Inhalt abreißt, liefert nichts Halbes.
        {L"/abgerissen", false, "", KeineVerbindung},
        // Angenommen und sofort zurückgesetzt: keine Antwort, also keine Verbindung (nicht "Status 0").
        {L"/zurueckgesetzt", false, "", KeineVerbindung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.pfad));
        kvtest::LeereDialoge();
        KvStringA antwort = "alter Inhalt";
        EXPECT_EQ(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(f.pfad), antwort), f.ok);
        EXPECT_EQ(std::string(antwort.getData(), antwort.getCount()), Ansi(f.text));
        EXPECT_EQ(Meldungen(), f.meldung);
    }
}

TEST_F(OpenligaServerTest, GrosseAntwortKommtInStueckenGanzAn) {
    std::wstring datei = kvtest::Realdaten(L"openligadb/uefa-em-2020-md01.camel.json");
    if (datei.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    std::vector<unsigned char> roh = kvtest::LeseDatei(datei);
    roh.push_back(0);
    KvStringA antwort = Hole(L"/realdata/uefa-em-2020-md01.camel.json");
    EXPECT_GT(roh.size(), 80000u);
    std::string erwartet = Ansi(reinterpret_cast<const char*>(roh.data()));
    EXPECT_EQ(antwort.getCount(), erwartet.size());
    EXPECT_TRUE(erwartet == antwort.getData());
}

TEST_F(OpenligaServerTest, StueckweiseUebertragenIstEsDerselbeText) {
    KvStringA stueckweise = Hole(L"/stueckweise");
    EXPECT_GT(stueckweise.getCount(), 3000u);
    EXPECT_TRUE(stueckweise == Hole(L"/spiele"));
}

// Ohne angekündigte Länge (chunked) meldet WinINet unter Wine keinen Abriss; den halben Text weist
// dann der Leser zurück, und nichts wird übernommen.
TEST_F(OpenligaServerTest, AbgerissenerStueckweiserInhaltWirdNichtGelesen) {
    KvStringA antwort;
    if (!OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/stueckweise-abgerissen"), antwort)) {
        EXPECT_EQ(Meldungen(), KeineVerbindung);
        return;
    }
    KvArray<matcholgdb> spiele;
    KvStringW meldung;
    EXPECT_FALSE(OpenligaDienst::ParseMatchDaten(antwort, spiele, &meldung));
    EXPECT_EQ(spiele.GetAnzahlElemente(), 0);
    EXPECT_EQ(std::wstring(meldung.getData()),
              L"Die Antwort von OpenligaDB ist unvollständig oder fehlerhaft. Es wurde nichts übernommen.");
}

TEST_F(OpenligaServerTest, AnfrageTraegtKopfzeilenUndKennung) {
    Hole(L"/ok");
    KvStringA protokoll = Hole(L"/_protokoll");
    EXPECT_STREQ(protokoll.getData(), "GET /ok\tAPI\ttext/json,application/json; charset=utf-8\tutf-8");
}

TEST_F(OpenligaServerTest, OhneErreichbarenDienstKeinInternet) {
    // Auf Port 1 lauscht niemand: die Prüfung der Basisadresse scheitert, bevor ein Abruf beginnt.
    ASSERT_TRUE(OpenligaEinstellungen::SetBasisAdresse(L"http://127.0.0.1:1"));
    KvStringA antwort = "alter Inhalt";
    EXPECT_FALSE(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/ok"), antwort));
    EXPECT_EQ(antwort.getCount(), 0u);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Kein Internet");
    EXPECT_NE(kvtest::Dialoge()[0].text.find(L"Keine Internetverbindung möglich"), std::wstring::npos);
}

// Die Empfangsgrenze beendet den Abruf, nicht seine Frist (45 s): die sagte "nicht rechtzeitig".
TEST_F(OpenligaServerTest, SchweigenderServerEndetNachDerEmpfangsgrenze) {
    OpenligaEinstellungen::SetEmpfangsZeitlimit(1000);
    KvStringA antwort;
    EXPECT_FALSE(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/stumm"), antwort));
    EXPECT_EQ(Meldungen(), KeineVerbindung);
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    const std::wstring& text = kvtest::Dialoge()[0].text;
    EXPECT_NE(text.find(L"kein Import zur Zeit möglich"), std::wstring::npos);
    EXPECT_EQ(text.rfind(L"Fehler bei Verbindung zu OpenligaDB", 0), 0u) << kvtest::Utf8(text);
}

// Der Test-CA vertraut das Präfix; einem selbst signierten Zertifikat nicht, und dann scheitert der Abruf:
// geprüft wird immer.
TEST_F(OpenligaServerTest, HttpsNurMitVertrauenswuerdigemZertifikat) {
    const Fall faelle[] = {
        {L"KV_OPENLIGA_HTTPS", true, "[{\"teamName\":\"1. FC Köln\",\"shortName\":\"Köln – Müngersdorf\"}]", L""},
        {L"KV_OPENLIGA_HTTPS_FREMD", false, "", KeineVerbindung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.pfad));
        kvtest::LeereDialoge();
        std::wstring basis = kvtest::Umgebung(f.pfad);
        ASSERT_TRUE(OpenligaEinstellungen::SetBasisAdresse(basis.c_str()));
        KvStringA antwort;
        EXPECT_EQ(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/ok"), antwort), f.ok);
        EXPECT_EQ(std::string(antwort.getData(), antwort.getCount()), Ansi(f.text));
        EXPECT_EQ(Meldungen(), f.meldung);
    }
}

TEST_F(OpenligaServerTest, LeereAdresseFragtNichts) {
    KvStringA antwort = "alter Inhalt";
    EXPECT_FALSE(OpenligaDienst::HoleJsonVonOpenliga(KvStringW(), antwort));
    EXPECT_EQ(antwort.getCount(), 0u);
    EXPECT_EQ(Meldungen(), L"");
}

} // namespace
