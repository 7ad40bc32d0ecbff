/*
 * Checks the byte format, buffering and error memory of KvDateiStream, which sits on top of a
 * KvFile and works in one direction only: 2 saves and 1 loads. Tests write through a stream and
 * then either inspect the raw bytes or read them back through a second stream. Entries carry no
 * type or length marks, so reading must follow the order and types of writing. Saved data may wait
 * in the buffer until Flush or Close, which is why the stream is closed before its file and why
 * the result of Close matters. VersagendeDatei replaces the real write to force failures at a
 * chosen point.
 */
#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvMemFile.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using Bytes = std::vector<unsigned char>;

// Schreibt mit dem Archiv (4096er Puffer wie im Programm) in eine neue Datei und gibt deren Bytes zurück.
Bytes Schreibe(const kvtest::TempOrdner& ordner, const std::function<void(KvDateiStream&)>& schreiben) {
    // The same name is reused on each call; mode 258 empties an existing file, so no bytes of an
    // earlier call remain.
    std::wstring pfad = ordner.Datei(L"archiv.bin");
    KvFile datei(pfad.c_str(), 258, 128);
    EXPECT_TRUE(datei.IsFileOpen());
    KvDateiStream ar(&datei, 2, 4096, nullptr);
    schreiben(ar);
    // Closing the stream pushes out what is still buffered. Were the file closed first, those
    // bytes would be missing from the result.
    EXPECT_EQ(ar.Close(), 1);
    datei.Close();
    return kvtest::LeseDatei(pfad);
}

// Eine Datei, deren Write nach einer Anzahl Bytes versagt: kurz, mit 0 oder mit 0xFFFFFFFF.
class VersagendeDatei : public KvFile {
public:
    // erlaubt is the number of bytes that still succeed. A fehlerwert of 1 selects a short write;
    // another value is itself returned by the failing Write.
    VersagendeDatei(unsigned long erlaubt, unsigned long fehlerwert)
        : m_Erlaubt(erlaubt), m_Fehler(fehlerwert) {}
    // No real file is ever opened here, and KvDateiStream::Open refuses a file that reports itself
    // closed.
    int IsFileOpen() override { return 1; }
    unsigned long Write(const void*, unsigned long anzahl) override {
        // Only successful writes use up the allowance. With 3000 allowed, a request for 4096
        // fails, yet a later small one could still succeed, so the stream has to remember the
        // failure itself.
        if (anzahl <= m_Erlaubt) {
            m_Erlaubt -= anzahl;
            return anzahl;
        }
        if (m_Fehler == 1) { // kurzes Schreiben
            // Reports fewer bytes than requested, namely what was left of the allowance, and
            // leaves nothing for later writes.
            unsigned long teil = m_Erlaubt;
            m_Erlaubt = 0;
            return teil;
        }
        return m_Fehler;
    }

private:
    unsigned long m_Erlaubt;
    unsigned long m_Fehler;
};

} // namespace

TEST(KvDateiStream, GoldeneBytes) {
    kvtest::TempOrdner ordner;
    // The bool takes one byte, 258 is 0x102 and becomes 02 01 00 00, the two wide characters and
    // their NUL take six bytes, and the empty text is just its two-byte NUL: 1 + 4 + 6 + 2 = 13.
    Bytes b = Schreibe(ordner, [](KvDateiStream& ar) { ar << true << 258 << L"ab" << L""; });
    EXPECT_EQ(b, (Bytes{0x01, 0x02, 0x01, 0x00, 0x00, 0x61, 0x00, 0x62, 0x00, 0x00, 0x00, 0x00, 0x00}));

    // Four floats in the order X, Y, Width, Height, with no header and no padding.
    Bytes r = Schreibe(ordner, [](KvDateiStream& ar) { ar << Gdiplus::RectF(1.5f, 2, 3, 4); });
    const float erwartet[4] = {1.5f, 2, 3, 4};
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(std::memcmp(r.data(), erwartet, 16), 0);

    // A long double is stored as an eight-byte double, whatever size the compiler gives the type.
    // The narrow text in front adds its NUL, making 3 + 8 = 11 bytes.
    Bytes s = Schreibe(ordner, [](KvDateiStream& ar) { ar << "Kv" << static_cast<long double>(0.5); });
    const double halb = 0.5;
    Bytes e = {'K', 'v', 0};
    e.insert(e.end(), reinterpret_cast<const unsigned char*>(&halb),
             reinterpret_cast<const unsigned char*>(&halb) + 8);
    EXPECT_EQ(s, e);
}

TEST(KvDateiStream, JederEintragHatSeineGroesse) {
    // Each case writes exactly one entry, so the size of the finished file is the size of that
    // entry.
    struct Fall {
        const char* name;
        std::function<void(KvDateiStream&)> schreiben;
        size_t bytes;
    };
    // Captured by reference in the table below, so it has to outlive the loop. Its nine int fields
    // give the 36 bytes.
    tm zeit{};
    const Fall faelle[] = {
        {"bool", [](KvDateiStream& a) { a << false; }, 1},
        {"char", [](KvDateiStream& a) { a << 'x'; }, 1},
        {"unsigned char", [](KvDateiStream& a) { a << static_cast<unsigned char>(7); }, 1},
        {"short", [](KvDateiStream& a) { a << static_cast<short>(7); }, 2},
        {"unsigned short", [](KvDateiStream& a) { a << static_cast<unsigned short>(7); }, 2},
        {"wchar_t", [](KvDateiStream& a) { a << L'x'; }, 2},
        {"int", [](KvDateiStream& a) { a << 7; }, 4},
        {"long", [](KvDateiStream& a) { a << 7L; }, 4},
        {"unsigned", [](KvDateiStream& a) { a << 7u; }, 4},
        {"unsigned long", [](KvDateiStream& a) { a << 7ul; }, 4},
        {"float", [](KvDateiStream& a) { a << 7.0f; }, 4},
        {"long long", [](KvDateiStream& a) { a << 7LL; }, 8},
        {"unsigned long long", [](KvDateiStream& a) { a << 7ULL; }, 8},
        {"double", [](KvDateiStream& a) { a << 7.0; }, 8},
        {"long double", [](KvDateiStream& a) { a << 7.0L; }, 8},
        {"POINT",
         [](KvDateiStream& a) {
             a << POINT{1, 2};
         },
         8},
        {"SIZE",
         [](KvDateiStream& a) {
             a << SIZE{1, 2};
         },
         8},
        {"Gdiplus::Point", [](KvDateiStream& a) { a << Gdiplus::Point(1, 2); }, 8},
        {"Gdiplus::Size", [](KvDateiStream& a) { a << Gdiplus::Size(1, 2); }, 8},
        {"Gdiplus::PointF", [](KvDateiStream& a) { a << Gdiplus::PointF(1, 2); }, 8},
        {"Gdiplus::SizeF", [](KvDateiStream& a) { a << Gdiplus::SizeF(1, 2); }, 8},
        {"RECT",
         [](KvDateiStream& a) {
             a << RECT{1, 2, 3, 4};
         },
         16},
        {"Gdiplus::Rect", [](KvDateiStream& a) { a << Gdiplus::Rect(1, 2, 3, 4); }, 16},
        {"Gdiplus::RectF", [](KvDateiStream& a) { a << Gdiplus::RectF(1, 2, 3, 4); }, 16},
        {"tm", [&zeit](KvDateiStream& a) { a << zeit; }, 36},
        {"schmaler Text", [](KvDateiStream& a) { a << "abc"; }, 4},
        {"breiter Text", [](KvDateiStream& a) { a << L"abc"; }, 8},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Texts include their terminator: "abc" takes 3 + 1 = 4 bytes, and the wide one (3 + 1) *
        // 2 = 8.
        EXPECT_EQ(Schreibe(ordner, f.schreiben).size(), f.bytes);
    }
}

TEST(KvDateiStream, AlleTypenHinUndZurueck) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"alle.bin");
    tm zeit{};
    zeit.tm_sec = 5;
    zeit.tm_mon = 12; // das Programm legt echte Monate ab
    // A plain year instead of the usual offset from 1900. It must come back as it is, which shows
    // that the fields are stored without being normalised.
    zeit.tm_year = 2026;
    zeit.tm_isdst = -1;
    {
        // The inner block closes stream and file before the path is opened again; mode 258 grants
        // no sharing, so a second open would fail while this one lives.
        KvFile datei(pfad.c_str(), 258, 128);
        KvDateiStream ar(&datei, 2, 4096, nullptr);
        // Signed types get negative values, and 200 and 65000 exceed the signed range of their
        // width, so a wrong sign extension or a lost high byte would show.
        ar << true << 'c' << static_cast<unsigned char>(200) << static_cast<short>(-2)
           << static_cast<unsigned short>(65000) << L'\u00e4' << -5 << -6L << 7u << 8ul << 1.25f << -9LL
           << 10ULL << 3.5 << 2.75L << POINT{-1, 2} << SIZE{3, 4} << RECT{5, 6, 7, 8} << Gdiplus::Point(9, 10)
           << Gdiplus::Size(11, 12) << Gdiplus::PointF(1.5f, 2.5f) << Gdiplus::SizeF(3.5f, 4.5f)
           << Gdiplus::Rect(13, 14, 15, 16) << Gdiplus::RectF(1.5f, 2, 3, 4) << zeit << L"Grüße" << "Gruss";
        ar.Close();
    }
    KvFile datei(pfad.c_str(), 514, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    // Start values differ from the expected ones checked below, so a variable that was never
    // filled cannot pass by chance.
    bool b = false;
    char c = 0;
    unsigned char uc = 0;
    short s = 0;
    unsigned short us = 0;
    wchar_t w = 0;
    int i = 0;
    long l = 0;
    unsigned u = 0;
    unsigned long ul = 0;
    float f = 0;
    long long ll = 0;
    unsigned long long ull = 0;
    double d = 0;
    long double ld = 0;
    POINT p{};
    SIZE sz{};
    RECT r{};
    Gdiplus::Point gp;
    Gdiplus::Size gs;
    Gdiplus::PointF gpf;
    Gdiplus::SizeF gsf;
    Gdiplus::Rect gr;
    Gdiplus::RectF grf;
    tm t{};
    KvStringW text;
    KvStringA schmal;
    // The order mirrors the writing chain exactly. One type of the wrong width would shift every
    // entry behind it.
    ar >> b >> c >> uc >> s >> us >> w >> i >> l >> u >> ul >> f >> ll >> ull >> d >> ld >> p >> sz >> r >>
        gp >> gs >> gpf >> gsf >> gr >> grf >> t >> text >> schmal;
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 'c');
    EXPECT_EQ(uc, 200);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(us, 65000);
    EXPECT_EQ(w, L'\u00e4');
    EXPECT_EQ(i, -5);
    EXPECT_EQ(l, -6);
    EXPECT_EQ(u, 7u);
    EXPECT_EQ(ul, 8u);
    EXPECT_EQ(f, 1.25f);
    EXPECT_EQ(ll, -9);
    EXPECT_EQ(ull, 10u);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(ld, 2.75L);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(sz.cy, 4);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.bottom, 8);
    EXPECT_EQ(gp.Y, 10);
    EXPECT_EQ(gs.Width, 11);
    EXPECT_EQ(gpf.Y, 2.5f);
    EXPECT_EQ(gsf.Height, 4.5f);
    EXPECT_EQ(gr.Height, 16);
    EXPECT_EQ(grf.X, 1.5f);
    EXPECT_EQ(grf.Height, 4.0f);
    EXPECT_EQ(t.tm_sec, 5);
    EXPECT_EQ(t.tm_mon, 12);
    EXPECT_EQ(t.tm_year, 2026);
    EXPECT_EQ(t.tm_isdst, -1);
    EXPECT_EQ(Text(text), L"Grüße");
    EXPECT_STREQ(schmal.getData(), "Gruss");
    // Starts at 99 so that the 0 after the end is proven to come from the stream.
    int danach = 99;
    ar >> danach;
    EXPECT_EQ(danach, 0); // Datenende
}

// Ein Skalar, der über das Pufferende ginge, wird ganz in den nächsten Puffer geschrieben und beim Lesen
// heil zurückgeholt; ohne Füllbytes.
TEST(KvDateiStream, WerteUeberDiePuffergrenze) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"grenze.bin");
    // Larger than the 4096-byte buffer, so the block cannot pass through it in one piece. The
    // pattern wraps at 256: position 37 gives 259 and thus 3.
    std::vector<unsigned char> block(5000);
    for (size_t k = 0; k < block.size(); ++k)
        block[k] = static_cast<unsigned char>(k * 7);
    {
        KvFile datei(pfad.c_str(), 258, 128);
        KvDateiStream ar(&datei, 2, 4096, nullptr);
        // Leaves only four of the 4096 bytes free, too few for the eight-byte value that follows.
        for (int k = 0; k < 1023; ++k)
            ar << k;                // 4092 Bytes
        ar << 0x1122334455667788LL; // liegt über 4096
        ar << L"Text über die Grenze";
        EXPECT_EQ(ar.Write(block.data(), 5000), 5000u);
        ar << 3.25;
        EXPECT_EQ(ar.Close(), 1);
    }
    // The text has 20 characters and a NUL, two bytes each. The total of 4092 + 8 + 42 + 5000 + 8
    // = 9150 leaves no room for padding at the buffer border.
    EXPECT_EQ(kvtest::LeseDatei(pfad).size(), 4092u + 8 + 2 * 21 + 5000 + 8);
    KvFile datei(pfad.c_str(), 514, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    // Mismatches are counted and checked once, so a shift yields a single failure instead of up to
    // a thousand.
    int k = 0, falsch = 0;
    for (int n = 0; n < 1023; ++n) {
        ar >> k;
        if (k != n) ++falsch;
    }
    EXPECT_EQ(falsch, 0);
    long long gross = 0;
    ar >> gross;
    EXPECT_EQ(gross, 0x1122334455667788LL);
    KvStringW text;
    ar >> text;
    EXPECT_EQ(Text(text), L"Text über die Grenze");
    std::vector<unsigned char> zurueck(5000);
    EXPECT_EQ(ar.Read(zurueck.data(), 5000), 5000u);
    EXPECT_EQ(zurueck, block);
    double d = 0;
    ar >> d;
    EXPECT_EQ(d, 3.25);
    // With everything consumed, Read signals the end with 0xFFFFFFFF and not with 0.
    EXPECT_EQ(ar.Read(zurueck.data(), 1), 0xFFFFFFFFu);
}

TEST(KvDateiStream, LesenUeberDasEnde) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"kurz.bin");
    const unsigned char inhalt[] = {1, 0, 0, 0, 2, 0}; // ein int und ein halber
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, inhalt, sizeof(inhalt)));
    // Opened with sharing, because the same path is opened a second time at the end of this test
    // while this file is still open.
    KvFile datei(pfad.c_str(), 0x240, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    // Both start at 9, so the 0 in b shows that a failed read overwrites the variable.
    int a = 9, b = 9;
    ar >> a >> b;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0); // reicht nicht: 0
    short s = 9;
    ar >> s; // die zwei Bytes sind noch da
    EXPECT_EQ(s, 2);
    // Starts non-empty to show that reading a text at the end clears it rather than leaving the
    // old content.
    KvStringW text(L"alt");
    ar >> text;
    EXPECT_EQ(text.getCount(), 0u);
    POINT p{5, 5};
    ar >> p;
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    unsigned char puffer[4];
    EXPECT_EQ(ar.Read(puffer, 4), 0xFFFFFFFFu);

    // tm: was nicht gelesen werden kann, behält seinen Wert.
    const int zwei[2] = {30, 15};
    ASSERT_TRUE(kvtest::SchreibeDatei(ordner.Datei(L"tm.bin"), zwei, sizeof(zwei)));
    KvFile tmDatei(ordner.Datei(L"tm.bin").c_str(), 514, 128);
    KvDateiStream tmAr(&tmDatei, 1, 4096, nullptr);
    tm t{};
    t.tm_hour = 7;
    t.tm_year = 2026;
    tmAr >> t;
    EXPECT_EQ(t.tm_sec, 30);
    EXPECT_EQ(t.tm_min, 15);
    EXPECT_EQ(t.tm_hour, 7);
    EXPECT_EQ(t.tm_year, 2026);

    // Ein Block, der mitten in der Datei endet, liefert den Teil.
    KvFile teil(pfad.c_str(), 0x240, 128);
    KvDateiStream teilAr(&teil, 1, 4096, nullptr);
    unsigned char zehn[10];
    // A partial read returns the bytes obtained, here 6 of 10; the end marker appears only when
    // nothing is left at all.
    EXPECT_EQ(teilAr.Read(zehn, 10), 6u);
}

// Ein zu langer Text wird ganz überlesen: der nächste Eintrag beginnt hinter ihm.
TEST(KvDateiStream, ZuLangerTextVerschiebtNichtsDahinter) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"lang.bin");
    std::wstring lang(5000, L'L');
    // Index 4096 is the first character beyond what the stream keeps, so a limit that is off by
    // one would let the X into the result.
    lang[4096] = L'X';
    {
        KvFile datei(pfad.c_str(), 258, 128);
        KvDateiStream ar(&datei, 2, 4096, nullptr);
        // A number follows each text, because only a correct position after the text makes that
        // number readable.
        ar << lang.c_str() << 4711 << "abcdef" << 42 << L"ghijkl" << 43;
        ar.Close();
    }
    KvFile datei(pfad.c_str(), 514, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    KvStringW text;
    int zahl = 0;
    // The extraction keeps 4096 characters and must still consume the other 904 and the NUL,
    // otherwise zahl would be made of text bytes.
    ar >> text >> zahl;
    EXPECT_EQ(text.getCount(), 4096u);
    EXPECT_EQ(Text(text), lang.substr(0, 4096));
    EXPECT_EQ(zahl, 4711);
    // The limit of 3 does not include the terminator, so the buffer needs a fourth place.
    char kurz[4];
    EXPECT_EQ(ar.ReadString(kurz, 3), 3);
    EXPECT_STREQ(kurz, "abc");
    ar >> zahl;
    EXPECT_EQ(zahl, 42);
    KvStringW w;
    // The limit counts characters, not bytes: 2 keeps "gh", which is four bytes in the file.
    EXPECT_EQ(ar.ReadString(w, 2), 2);
    EXPECT_EQ(Text(w), L"gh");
    ar >> zahl;
    EXPECT_EQ(zahl, 43);
}

TEST(KvDateiStream, FalscheRichtungTutNichts) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"r.bin");
    KvFile datei(pfad.c_str(), 258, 128);
    KvDateiStream speichern(&datei, 2, 4096, nullptr);
    int i = 5;
    KvStringW text(L"bleibt");
    // The direction is fixed when the stream is opened. Extracting from a saving stream leaves the
    // variables as they were instead of setting them to 0.
    speichern >> i >> text;
    EXPECT_EQ(i, 5);
    EXPECT_EQ(Text(text), L"bleibt");
    // The wrong direction yields 0 here, which differs from the 0xFFFFFFFF at the end of a file.
    EXPECT_EQ(speichern.Read(&i, 4), 0u);
    EXPECT_EQ(speichern.WriteUniString(nullptr), 0xFFFFFFFFu);
    // The result counts characters including the NUL. Four wide ones are eight bytes, and the
    // empty narrow text adds one, hence the size of 9; the null pointer before wrote nothing.
    EXPECT_EQ(speichern.WriteUniString(L"abc"), 4u);
    EXPECT_EQ(speichern.WriteCharString(""), 1u);
    speichern.Close();
    EXPECT_EQ(datei.GetFileSize(), 9u);

    datei.SeektoBegin();
    // The file itself still permits writing, so the refusals below come from the loading direction
    // alone.
    KvDateiStream laden(&datei, 1, 4096, nullptr);
    laden << 1 << L"nichts";
    EXPECT_EQ(laden.Write("x", 1), 0xFFFFFFFFu);
    EXPECT_EQ(laden.WriteUniString(L"x"), 0xFFFFFFFFu);
    laden.Close();
    EXPECT_EQ(datei.GetFileSize(), 9u);

    KvDateiStream zu;
    // Neither a null file nor an unopened one is accepted. The stream stays closed, and extracting
    // from it leaves i at 5.
    EXPECT_FALSE(zu.Open(nullptr, 1, 4096, nullptr));
    KvFile geschlossen;
    EXPECT_FALSE(zu.Open(&geschlossen, 1, 4096, nullptr));
    zu >> i;
    EXPECT_EQ(i, 5);
}

// Positionieren im Lademodus setzt die Datei auf die verlangte Stelle, nicht aufs Pufferende.
TEST(KvDateiStream, SeekImLademodus) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"s.bin");
    const int werte[4] = {10, 20, 30, 40};
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, werte, sizeof(werte)));
    KvFile datei(pfad.c_str(), 514, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    int w = 0;
    ar >> w;
    EXPECT_EQ(datei.GetPosition(), 16u); // der Puffer hat alles gelesen
    ar.Flush();
    EXPECT_EQ(datei.GetPosition(), 4u); // Flush gibt den ungelesenen Rest zurück
    // Offset 8 from the start is the third int, so the next value is 30.
    EXPECT_EQ(ar.Seek(8, 0), 8u);
    ar >> w;
    EXPECT_EQ(w, 30);
    EXPECT_EQ(ar.GetFileSize(), 16u);
    // Must also discard the buffered rest; otherwise the next value would be 40.
    ar.SeektoBegin();
    ar >> w;
    EXPECT_EQ(w, 10);
}

// Scheitert das Schreiben ganz oder teilweise, bleibt das Archiv fehlerhaft und Close meldet es.
TEST(KvDateiStream, SchreibfehlerBleibtGemerkt) {
    struct Fall {
        const char* name;
        unsigned long fehlerwert;
    };
    const Fall faelle[] = {{"kurz", 1}, {"null", 0}, {"0xFFFFFFFF", 0xFFFFFFFF}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        VersagendeDatei datei(3000, f.fehlerwert);
        KvDateiStream ar(&datei, 2, 4096, nullptr);
        // The 8000 bytes exceed the buffer, so a write already fails inside the loop and the error
        // is visible before Flush or Close.
        for (int k = 0; k < 2000; ++k)
            ar << k; // 8000 Bytes, mehr als erlaubt
        EXPECT_EQ(ar.IstFehlerhaft(), 1);
        EXPECT_EQ(ar.Flush(), 0);
        EXPECT_EQ(ar.Close(), 0);
    }
    // Ohne Fehler bleibt alles sauber.
    VersagendeDatei gut(100000, 0);
    // The same amount of data against an allowance of 100000, as the counterpart to the failing
    // cases.
    KvDateiStream ar(&gut, 2, 4096, nullptr);
    for (int k = 0; k < 2000; ++k)
        ar << k;
    EXPECT_EQ(ar.IstFehlerhaft(), 0);
    EXPECT_EQ(ar.Close(), 1);

    // Echter Fall: Speichern über eine nur lesbar geöffnete Datei.
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"nurlesen.bin");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, "abc", 3));
    KvFile datei(pfad.c_str(), 512, 128);
    KvDateiStream lesend(&datei, 2, 4096, nullptr);
    // These 4 + 16 bytes fit into the buffer, so the refused write surfaces only when Close
    // empties it.
    lesend << 1 << L"Turnier";
    EXPECT_EQ(lesend.Close(), 0);

    // Die Datei wird vor dem Archiv geschlossen: was danach noch ins Archiv ging, fehlt in der Datei.
    struct Spaet {
        const char* name;
        std::function<void(KvDateiStream&)> schreiben;
    };
    const Spaet spaete[] = {
        {"Zahl", [](KvDateiStream& a) { a << 7; }},
        {"leerer Text", [](KvDateiStream& a) { a << L""; }},
        {"Text", [](KvDateiStream& a) { a.WriteCharString("abc"); }},
    };
    for (const Spaet& f : spaete) {
        SCOPED_TRACE(f.name);
        KvFile frueh(ordner.Datei(L"frueh.bin").c_str(), 258, 128);
        KvDateiStream spaet(&frueh, 2, 4096, nullptr);
        // One value goes through completely before the file is closed. This makes sure the stream
        // is free of errors at that point and that the failure comes only from the late entry.
        spaet << 1;
        EXPECT_EQ(spaet.Flush(), 1);
        frueh.Close();
        EXPECT_EQ(spaet.IstFehlerhaft(), 0);
        f.schreiben(spaet);
        EXPECT_EQ(spaet.Close(), 0);
    }
}

TEST(KvDateiStream, UeberlangerTextGiltAlsFehler) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"riesig.bin");
    // 0x7FFFFF characters is a length the stream refuses. It returns 0 and sets the error state
    // instead of writing a truncated text.
    std::wstring riesig(0x7FFFFF, L'a');
    KvFile datei(pfad.c_str(), 258, 128);
    KvDateiStream ar(&datei, 2, 4096, nullptr);
    EXPECT_EQ(ar.WriteUniString(riesig.c_str()), 0u);
    EXPECT_EQ(ar.IstFehlerhaft(), 1);
    // The refused text does not block later entries: the 1 still reaches the file as four bytes,
    // yet Close reports the earlier error.
    ar << riesig.c_str() << 1;
    EXPECT_EQ(ar.Close(), 0);
    EXPECT_EQ(datei.GetFileSize(), 4u); // nichts vom Text geschrieben
}

// Das Archiv arbeitet über jede KvFile, auch über eine Speicherdatei.
TEST(KvDateiStream, UeberSpeicherdatei) {
    KvMemFile speicher;
    {
        KvDateiStream ar(&speicher, 2, 4096, nullptr);
        // 3000 numbers are 12000 bytes and fill the buffer more than once; the text adds (4 + 1) *
        // 2 = 10 for a total of 12010.
        for (int k = 0; k < 3000; ++k)
            ar << k;
        ar << L"Ende";
        EXPECT_EQ(ar.Close(), 1);
    }
    EXPECT_EQ(speicher.GetFileSize(), 12010u);
    // The memory file keeps its position at the end after saving, so loading without this step
    // would find nothing.
    speicher.SeektoBegin();
    KvDateiStream ar(&speicher, 1, 4096, nullptr);
    int k = 0;
    for (int n = 0; n < 3000; ++n)
        ar >> k;
    // A byte lost or added at any buffer change would shift all later numbers, so checking the
    // last one is enough.
    EXPECT_EQ(k, 2999);
    KvStringW text;
    ar >> text;
    EXPECT_EQ(Text(text), L"Ende");
}
