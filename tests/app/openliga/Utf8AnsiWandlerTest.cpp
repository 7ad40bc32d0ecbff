// Der Wandler von UTF-8-Stücken in die ANSI-Codepage (1252 im Testpräfix): jedes Zeichen kommt gleich an,
// wo auch immer die Stücke geschnitten sind.
#include "app/openliga/Utf8AnsiWandler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    const char* name;
    std::string utf8;
    const char* ansi;   // in Codepage 1252
};

const Fall faelle[] = {
    {"Umlaute und scharfes s", "K\xC3\xB6ln Gie\xC3\x9F" "en", "K\xF6ln Gie\xDF" "en"},
    {"Gedankenstrich, drei Bytes", "2014\xE2\x80\x93.svg", "2014\x96.svg"},
    {"Euro", "\xE2\x82\xAC 5", "\x80 5"},
    // Vier Bytes, ein Ersatzpaar: die Codepage kennt es nicht.
    {"Zeichen ausserhalb der Ebene", "a\xF0\x9F\x98\x80" "b", "a?b"},
    // Kein ähnlicher Buchstabe wird geraten: l mit Strich bleibt unbekannt.
    {"ohne geratene Buchstaben", "\xC5\x81" "od\xC5\xBA", "?od?"},
    {"Buchstabe mit Kombinationszeichen", "Jose\xCC\x81 e\xCC\x88", "Jos\xE9 \xEB"},
    {"Nullzeichen", std::string("a\0b", 3), "a?b"},
};

std::string Wandle(const std::string& utf8, size_t schnitt1, size_t schnitt2) {
    KvStringA ziel;
    Utf8AnsiWandler w(ziel);
    EXPECT_TRUE(w.Schreibe(utf8.data(), schnitt1));
    EXPECT_TRUE(w.Schreibe(utf8.data() + schnitt1, schnitt2 - schnitt1));
    EXPECT_TRUE(w.Schreibe(utf8.data() + schnitt2, utf8.size() - schnitt2));
    EXPECT_TRUE(w.Abschliessen());
    return std::string(ziel.getData(), ziel.getCount());
}

TEST(Utf8AnsiWandler, JederSchnittErgibtDasselbe) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string& utf8 = f.utf8;
        for (size_t a = 0; a <= utf8.size(); ++a)
            for (size_t b = a; b <= utf8.size(); ++b) {
                SCOPED_TRACE(testing::Message() << "Schnitte " << a << ", " << b);
                ASSERT_EQ(Wandle(utf8, a, b), f.ansi);
            }
    }
}

TEST(Utf8AnsiWandler, AbgeschnittenesZeichenAmEndeWirdErsatzzeichen) {
    KvStringA ziel;
    Utf8AnsiWandler w(ziel);
    ASSERT_TRUE(w.Schreibe("ab\xC3", 3));
    EXPECT_STREQ(ziel.getData(), "a");   // b wartet auf ein mögliches Kombinationszeichen
    ASSERT_TRUE(w.Abschliessen());
    EXPECT_STREQ(ziel.getData(), "ab?");
}

} // namespace
