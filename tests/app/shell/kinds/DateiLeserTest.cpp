/*
 * Checks a sequential binary reader, first against bytes the real archive stream produced, then
 * against hand-built bytes. The round trip and the large file go through a KvFile, while the table
 * of bad input hands the reader a block of memory. Reads must follow the order and types of the
 * writes, because the tests rely on position alone. Ok() carries the reader's state from one call
 * to the next, and Rest() shows whether the input was used up exactly.
 */
#include "app/shell/kinds/DateiLeser.h"

#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Bytes {
    std::vector<unsigned char> d;
    // Appends the object's memory as it is, so the argument's type sets the width: Roh(5) adds an
    // int, Roh<short>(5) only half of one, Roh(2LL) eight bytes.
    template <class T> Bytes& Roh(T wert) {
        const auto* p = reinterpret_cast<const unsigned char*>(&wert);
        d.insert(d.end(), p, p + sizeof(T));
        return *this;
    }
    // Passing false for mitNull leaves the text without its terminator, which the cases with an
    // open end need.
    Bytes& Text(const std::wstring& s, bool mitNull = true) {
        for (wchar_t z : s) Roh(z);
        if (mitNull) Roh(L'\0');
        return *this;
    }
};

} // namespace

TEST(DateiLeser, LiestWasDasArchivSchreibt) {
    // Die Bytes schreibt das Archiv selbst, so wie jede Turnierdatei entsteht.
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"archiv.bin");
    {
        KvFile datei;
        ASSERT_TRUE(datei.Open(pfad.c_str(), 0x102, 128));
        KvDateiStream a(&datei, KvDateiStream::Speichern, 4096, nullptr);
        tm zeit{};
        zeit.tm_year = 2025;
        zeit.tm_mday = 17;
        // The casts pick the long and unsigned long overloads; the reading chain below must name
        // the same types in the same order.
        a << true << -7 << static_cast<long>(8) << static_cast<unsigned long>(0xFFFFFFFF) << 1234567890123LL
          << 2.5f << Gdiplus::RectF(1, 2, 3, 4) << zeit << L"Grüße" << L"";
        // Close comes before the block ends, and stream and file are both gone before the path is
        // opened for reading.
        ASSERT_EQ(a.Close(), 1);
    }
    KvFile datei;
    ASSERT_TRUE(datei.Open(pfad.c_str(), 0x200, 128));
    DateiLeser l(datei);
    bool b = false;
    int i = 0;
    long lg = 0;
    unsigned long ul = 0;
    long long ll = 0;
    float f = 0;
    Gdiplus::RectF r;
    tm zeit{};
    // s2 starts filled, so the empty text must really replace the old content.
    KvStringW s1, s2(L"alt");
    l >> b >> i >> lg >> ul >> ll >> f >> r >> zeit >> s1 >> s2;
    ASSERT_TRUE(l.Ok());
    EXPECT_EQ(l.Rest(), 0u);
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(lg, 8);
    EXPECT_EQ(ul, 0xFFFFFFFFul);
    EXPECT_EQ(ll, 1234567890123LL);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(r.Height, 4.0f);
    EXPECT_EQ(zeit.tm_year, 2025);
    EXPECT_EQ(zeit.tm_mday, 17);
    EXPECT_STREQ(s1.getData(), L"Grüße");
    EXPECT_EQ(s2.getCount(), 0u);

    // Was nicht passt, liest er nicht: größer als erlaubt, leer.
    EXPECT_FALSE(DateiLeser(datei, 10).Ok());
    KvFile leer;
    ASSERT_TRUE(kvtest::SchreibeDatei(ordner.Datei(L"leer.bin"), "", 0));
    ASSERT_TRUE(leer.Open(ordner.Datei(L"leer.bin").c_str(), 0x200, 128));
    EXPECT_FALSE(DateiLeser(leer).Ok());
}

TEST(DateiLeser, LiestGrosseDateienStueckweise) {
    // Werte und Texte, die über die Grenzen des Lesepuffers reichen.
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"gross.bin");
    Bytes b;
    for (int i = 0; i < 20000; ++i) {
        b.Roh(i).Roh(static_cast<long long>(i) * 3);
        // Text lengths vary with the digits of i, so the numbers after them shift against the
        // buffer borders.
        if (i % 97 == 0) b.Text(L"Zeile " + std::to_wstring(i));
    }
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.d.data(), b.d.size()));
    KvFile datei;
    ASSERT_TRUE(datei.Open(pfad.c_str(), 0x200, 128));
    DateiLeser l(datei);
    for (int i = 0; i < 20000 && l.Ok(); ++i) {
        int a = -1;
        long long c = -1;
        l >> a >> c;
        ASSERT_EQ(a, i);
        ASSERT_EQ(c, i * 3LL);
        if (i % 97 == 0) {
            KvStringW s;
            l >> s;
            ASSERT_EQ(std::wstring(s.getData()), L"Zeile " + std::to_wstring(i));
        }
    }
    // The loop also stops when the reader fails; only Ok() together with an empty rest proves that
    // all 20000 records were read.
    EXPECT_TRUE(l.Ok());
    EXPECT_EQ(l.Rest(), 0u);
    // A read past the end must leave its target alone, hence the recognisable 7.
    int zuviel = 7;
    l >> zuviel;
    EXPECT_FALSE(l.Ok());
    EXPECT_EQ(zuviel, 7);
}

TEST(DateiLeser, GlaubtDerDateiNichts) {
    struct Fall {
        const char* name;
        Bytes daten;
        std::function<bool(DateiLeser&)> lese;
        bool ok;
    };
    const wchar_t* const versionen[] = {L"Version 1", L"Version 2"};
    // Starting at -5 exposes a success that never set n. The count must fit both max and the
    // remaining bytes: 2 entries of 8 fit into 16 bytes, 3 would need 24 and fail.
    auto anzahl = [](long long max, size_t minBytes) {
        return [=](DateiLeser& l) {
            long long n = -5;
            const bool ok = l.LeseAnzahl(n, max, minBytes);
            return ok && n >= 0;
        };
    };
    // For n = 3 the accepted values are -1 to 2; the initial 99 lies outside, so an index left
    // unset fails too.
    auto index = [](int n) {
        return [=](DateiLeser& l) {
            int i = 99;
            return l.LeseIndex(i, n) && i >= -1 && i < n;
        };
    };
    // max counts characters without the terminator: with 4, "abcd" passes and "abcde" fails.
    auto text = [](size_t max) {
        return [=](DateiLeser& l) {
            KvStringW s;
            return l.LeseText(s, max);
        };
    };
    // An unknown or overlong identifier gives -1 but keeps the reader valid; one without an end
    // makes Ok() false.
    auto version = [&](int erwartet) {
        return [=](DateiLeser& l) { return l.LeseVersion(versionen, 2) == erwartet && l.Ok(); };
    };
    std::vector<Fall> faelle = {
        {"int ganz", Bytes().Roh(5), [](DateiLeser& l) { int i; l >> i; return i == 5; }, true},
        {"int halb", Bytes().Roh<short>(5), [](DateiLeser& l) { int i = 1; l >> i; return l.Ok(); }, false},
        {"Anzahl passt", Bytes().Roh(2LL).Roh(0LL).Roh(0LL), anzahl(10, 8), true},
        {"Anzahl über Grenze", Bytes().Roh(11LL).Roh(0LL), anzahl(10, 0), false},
        {"Anzahl negativ", Bytes().Roh(-1LL), anzahl(10, 0), false},
        {"Anzahl passt nicht in den Rest", Bytes().Roh(3LL).Roh(0LL).Roh(0LL), anzahl(10, 8), false},
        {"riesige Anzahl", Bytes().Roh(0x7FFFFFFFFFFFFFFFLL).Roh(0LL), anzahl(0x7FFFFFFFFFFFFFFFLL, 1), false},
        {"Index keiner", Bytes().Roh(-1), index(3), true},
        {"Index letzter", Bytes().Roh(2), index(3), true},
        {"Index zu groß", Bytes().Roh(3), index(3), false},
        {"Index zu klein", Bytes().Roh(-2), index(3), false},
        {"Text bis Grenze", Bytes().Text(L"abcd"), text(4), true},
        {"Text über Grenze", Bytes().Text(L"abcde"), text(4), false},
        {"Text ohne Ende", Bytes().Text(L"abc", false), text(100), false},
        {"Text mit halbem Zeichen", Bytes().Text(L"ab", false).Roh<char>(0), text(100), false},
        {"bekannte Version", Bytes().Text(L"Version 2"), version(1), true},
        {"unbekannte Version", Bytes().Text(L"Version 3"), version(-1), true},
        {"überlange Kennung", Bytes().Text(std::wstring(200, L'V')), version(-1), true},
        {"Kennung ohne Ende", Bytes().Text(L"Vers", false), version(-1), false},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DateiLeser l(f.daten.d.data(), f.daten.d.size());
        EXPECT_EQ(f.lese(l), f.ok);
        EXPECT_EQ(l.Ok(), f.ok);
        if (!f.ok) {
            // Einmal ungültig, immer ungültig.
            int i = 42;
            // Some failed cases still have bytes left, such as the eight after the count of 11, so
            // the untouched 42 comes from the failed state and not from missing data.
            l >> i;
            EXPECT_EQ(i, 42);
            EXPECT_FALSE(l.Ok());
        }
    }
}
