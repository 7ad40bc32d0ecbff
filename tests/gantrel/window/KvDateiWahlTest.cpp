// Die eine Stelle, an der das Programm nach einer Datei fragt: mit einer Vorgabe der Testhilfe ohne
// Dialog, ohne Vorgabe über den echten Speichern-Dialog der Shell, den der Wächter mit OK schließt.
#include "gantrel/window/KvDateiWahl.h"

#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace {

const COMDLG_FILTERSPEC TYPEN[] = {{L"Turnier", L"*.kvt"}, {L"CSV-Datei", L"*.csv"}};

// So fragt das Programm beim Speichern eines Turniers.
KvDateiAnfrage Speichern(const wchar_t* ordner = nullptr) {
    KvDateiAnfrage anfrage;
    anfrage.bSpeichern = true;
    anfrage.pTypen = TYPEN;
    anfrage.nTypen = 2;
    anfrage.pEndung = L"kvt";
    anfrage.pTitel = L"Turnier speichern";
    anfrage.pDateiname = L"Stadtmeisterschaft";
    anfrage.pOrdner = ordner;
    return anfrage;
}

class KvDateiWahlTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::LeereDialoge(); }
    void TearDown() override { kvtest::LeereDialoge(); }
};

// Die Vorgabe antwortet der Reihe nach; ein leerer Pfad ist ein Abbruch und lässt den Pfad des
// Aufrufers stehen. Nach ihrem Ende gilt wieder, was vorher galt.
TEST_F(KvDateiWahlTest, VorgabeStattDialog) {
    KvDateiWahl* vorher = KvXSetzeDateiWahl(nullptr);
    EXPECT_EQ(vorher, nullptr);
    {
        kvtest::DateiWahlVorgabe vorgabe;
        vorgabe.antworten = {L"C:\\Turniere\\Stadt.kvt", L""};
        const KvDateiAnfrage anfrage = Speichern();
        KvStringW pfad(L"alt");
        EXPECT_TRUE(KvXWaehleDatei(anfrage, pfad));
        EXPECT_EQ(kvtest::Text(pfad), L"C:\\Turniere\\Stadt.kvt");
        pfad = L"alt";
        EXPECT_FALSE(KvXWaehleDatei(anfrage, pfad));
        EXPECT_FALSE(KvXWaehleDatei(anfrage, pfad)) << "keine Antwort mehr";
        EXPECT_EQ(kvtest::Text(pfad), L"alt");
        ASSERT_EQ(vorgabe.anfragen.size(), 3u);
        const auto& a = vorgabe.anfragen[0];
        EXPECT_TRUE(a.speichern);
        EXPECT_EQ(a.typen, (std::vector<std::wstring>{L"Turnier", L"*.kvt", L"CSV-Datei", L"*.csv"}));
        EXPECT_EQ(a.endung, L"kvt");
        EXPECT_EQ(a.titel, L"Turnier speichern");
        EXPECT_EQ(a.dateiname, L"Stadtmeisterschaft");
        EXPECT_TRUE(kvtest::Dialoge().empty());
    }
    EXPECT_EQ(KvXSetzeDateiWahl(nullptr), nullptr);
}

// Ohne Vorgabe zeigt die Wahl den Speichern-Dialog der Shell mit Ordner, Namen und Endung; OK gibt den
// vollen Pfad.
TEST_F(KvDateiWahlTest, ShellDialog) {
    kvtest::TempOrdner ordner;
    const KvDateiAnfrage anfrage = Speichern(ordner.Pfad().c_str());
    kvtest::AntworteMit(IDOK);
    KvStringW pfad;
    ASSERT_TRUE(KvXWaehleDatei(anfrage, pfad));
    EXPECT_EQ(kvtest::Text(pfad), ordner.Datei(L"Stadtmeisterschaft.kvt"));
    ASSERT_EQ(kvtest::Dialoge().size(), 1u);
    EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Turnier speichern");
}

} // namespace
