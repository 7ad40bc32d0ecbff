// Hilfen und gemeinsame Prüfungen für die Tests der beiden verschlüsselten Dateiklassen.
// Die Prüfungen sind typisierte Tests: jede Testdatei instanziiert sie für ihre eigene Klasse.
#pragma once

#include "kvcrypt/KvCrypt.h"
#include "kvcrypt/KvFileCrypt.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvStringA.h"
#include "gantrel/base/KvStringW.h"
#include "tests/kvcrypt/KvCryptTestHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace kvcrypttest {

using Bytes = std::vector<unsigned char>;

// The tests below show how these bits combine: 0x100 creates, 0x200 opens an existing file, and
// exactly one of them must be set. Bit 2 allows writing, so 0x200 alone is read-only, while 0x300
// | 2, a bare 2 and a bare 0x100 are refused.
inline constexpr unsigned Neu = 0x100 | 2;
inline constexpr unsigned Vorhanden = 0x200 | 2;
inline constexpr unsigned NurLesen = 0x200;
inline constexpr const char* Passwort = "Abc1";
// Returned by Read and Write instead of a count. Read gives it also on an empty file, so it
// doesn't always mean a broken one.
inline constexpr unsigned long KeinByte = 0xFFFFFFFFul;

// Füllbytes, die sich auch nach 256 Bytes nicht wiederholen: so fällt jeder Versatz auf.
inline Bytes Muster(size_t n, unsigned saat = 1) {
    Bytes b(n);
    // 31 is odd, so i * 31 alone would repeat after 256 bytes; i >> 8 shifts each further page by
    // one. With saat 1, b[0] is 7 and b[256] is 8.
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>((i * 31 + saat * 7 + (i >> 8)) & 0xFF);
    return b;
}

// Setzt das Passwort der Tests und öffnet.
template <class Datei> bool Oeffne(Datei& f, const std::wstring& pfad, unsigned modus) {
    f.SetPasswort(Passwort);
    return f.Open(pfad.c_str(), modus, 128) == 1;
}

template <class Datei> bool Erstelle(const std::wstring& pfad, const Bytes& inhalt) {
    Datei f;
    if (!Oeffne(f, pfad, Neu)) return false;
    // Empty content skips Write, which leaves a file with nothing but its header. The result of
    // Close counts as well, so true means the file was also closed successfully.
    if (!inhalt.empty() && f.Write(inhalt.data(), static_cast<unsigned long>(inhalt.size())) != inhalt.size())
        return false;
    return f.Close() == 1;
}

// Liest in Stücken, die weder Blöcke noch Fenster treffen.
inline Bytes LeseAlles(KvFile& f) {
    Bytes b;
    unsigned char stueck[1500];
    for (;;) {
        unsigned long n = f.Read(stueck, sizeof(stueck));
        // An error ends the loop just like the end of the data; in a comparison it shows up as
        // content that is too short.
        if (n == 0 || n == KeinByte) break;
        b.insert(b.end(), stueck, stueck + n);
    }
    return b;
}

// Der ganze Inhalt; leer, wenn sich die Datei nicht öffnen lässt.
template <class Datei> Bytes LeseDatei(const std::wstring& pfad, unsigned modus = NurLesen) {
    Datei f;
    if (!Oeffne(f, pfad, modus)) return {};
    return LeseAlles(f);
}

struct Kopf {
    long long hash;
    unsigned long long groesse;
    unsigned char rest[16];
};

// Decrypts the first 32 bytes in a copy, because Entschluessel works in place: hash at 0, size at
// 8, the rest from 16. Less than 32 bytes gives a Kopf of zeros, whose groesse of 0 no accepted
// file has.
inline Kopf LeseKopf(const Bytes& datei) {
    Kopf k{};
    if (datei.size() < 32) return k;
    unsigned char block[32];
    memcpy(block, datei.data(), 32);
    KvCrypt c;
    c.SetPasswort(Passwort);
    c.Entschluessel(block);
    memcpy(&k.hash, block, 8);
    memcpy(&k.groesse, block + 8, 8);
    memcpy(k.rest, block + 16, 16);
    return k;
}

// Eine Datei mit beliebigem Kopf, aber sonst gültigem Format.
inline void SchreibeMitKopf(const std::wstring& pfad, long long hash, unsigned long long groesse,
                            unsigned char marke) {
    // Same layout as in LeseKopf, with the marker as the first byte of rest. The file is exactly
    // 32 bytes long, so only groesse 32 matches it.
    unsigned char block[32] = {};
    memcpy(block, &hash, 8);
    memcpy(block + 8, &groesse, 8);
    block[16] = marke;
    KvCrypt c;
    c.SetPasswort(Passwort);
    c.Verschluessel(block);
    kvtest::SchreibeDatei(pfad, block, 32);
}

// Ein Todestest durchläuft im Kindprozess den Test von vorn: er braucht einen festen Pfad.
inline std::wstring FesterTempPfad(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    if (GetTempPathW(MAX_PATH, temp) == 0) return {};
    return std::wstring(temp) + name;
}

// Ein Kindprozess öffnet die Datei, schreibt an der Stelle und endet, ohne zu schließen.
template <class Datei> void EndeMitOffenerDatei(const std::wstring& pfad, long long stelle) {
    // Exit code 7 proves that the child got past opening; a failed Open ends with 1 and fails the
    // test. ExitProcess doesn't unwind the stack, so the destructor of f can't close the file. The
    // file must exist beforehand, since Vorhanden doesn't create it.
    EXPECT_EXIT(
        {
            Datei f;
            if (!Oeffne(f, pfad, Vorhanden)) ExitProcess(1);
            f.Seek(stelle, 0);
            f.Write("abc", 3);
            ExitProcess(7);
        },
        ::testing::ExitedWithCode(7), "");
}

template <class Datei> class KvFileCryptGemeinsam : public ::testing::Test {};
TYPED_TEST_SUITE_P(KvFileCryptGemeinsam);

TYPED_TEST_P(KvFileCryptGemeinsam, OeffnenWirdAbgewiesen) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"a.kvc");
    ASSERT_TRUE(Erstelle<TypeParam>(pfad, Muster(50)));
    // The bytes on disk are compared after each refusal. This matters most for the modes with
    // 0x100, where creating could already have emptied the file.
    Bytes vorher = kvtest::LeseDatei(pfad);

    struct Fall {
        const char* name;
        const char* passwort;
        unsigned modus;
    };
    const Fall faelle[] = {
        {"falsches Passwort", "Abc2", Vorhanden},   {"ohne Passwort", nullptr, Vorhanden},
        {"beide Modusbits", Passwort, 0x300 | 2},   {"kein Modusbit", Passwort, 2},
        {"neu ohne Schreibrecht", Passwort, 0x100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TypeParam d;
        // A null passwort stands for a file object on which SetPasswort was never called.
        if (f.passwort) d.SetPasswort(f.passwort);
        EXPECT_EQ(0, d.Open(pfad.c_str(), f.modus, 128));
        EXPECT_FALSE(d.IsFileOpen());
        EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
    }
    TypeParam d;
    d.SetPasswort(Passwort);
    // Password and mode are right here, so only the argument itself can cause the refusal: a null
    // fourth parameter, a null path, a missing file.
    EXPECT_EQ(0, d.Open(pfad.c_str(), Vorhanden, 128, nullptr));
    EXPECT_EQ(0, d.Open(nullptr, Vorhanden, 128));
    EXPECT_EQ(0, d.Open(ordner.Datei(L"fehlt.kvc").c_str(), Vorhanden, 128));
}

// Ein kaputter oder nicht sauber geschlossener Kopf wird abgewiesen.
TYPED_TEST_P(KvFileCryptGemeinsam, UngueltigerKopfWirdAbgewiesen) {
    kvtest::TempOrdner ordner;
    KvCrypt c;
    c.SetPasswort(Passwort);
    struct Fall {
        const char* name;
        unsigned long long groesse;
        unsigned char marke;
        int erwartet;
    };
    // Hash and password are right in all cases, so size or marker alone decides. The valid last
    // case shows that the others aren't refused because of a badly built header.
    const Fall faelle[] = {
        {"Größe 31", 31, 0, 0},
        {"Größe 0", 0, 0, 0},
        {"Kette offen", 32, 1, 0},
        {"gültig", 32, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::wstring pfad = ordner.Datei(L"kopf.kvc");
        SchreibeMitKopf(pfad, c.GetHash(), f.groesse, f.marke);
        TypeParam d;
        d.SetPasswort(Passwort);
        EXPECT_EQ(f.erwartet, d.Open(pfad.c_str(), NurLesen, 128));
        d.Close();
    }
    std::wstring kurz = ordner.Datei(L"kurz.kvc");
    kvtest::SchreibeDatei(kurz, "abc", 3);
    TypeParam d;
    d.SetPasswort(Passwort);
    EXPECT_EQ(0, d.Open(kurz.c_str(), Vorhanden, 128));
}

TYPED_TEST_P(KvFileCryptGemeinsam, NurLesenLaesstDiePlatteUnveraendert) {
    kvtest::TempOrdner ordner;
    struct Fall {
        size_t groesse;
        unsigned modus;
    };
    // 0x40: andere dürfen mitlesen, damit der Vergleich schon bei offener Datei geht.
    const Fall faelle[] = {{70, NurLesen}, {20000, NurLesen | 0x40}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.groesse);
        std::wstring pfad = ordner.Datei(L"r.kvc");
        Bytes inhalt = Muster(fall.groesse);
        // Written with KvFileCrypt and not with TypeParam, so the test also shows that the class
        // under test reads files of that class.
        ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));
        Bytes vorher = kvtest::LeseDatei(pfad);

        TypeParam f;
        ASSERT_TRUE(Oeffne(f, pfad, fall.modus));
        EXPECT_TRUE(f.IstNurLesen());
        if (fall.modus & 0x40) {
            EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
        }
        EXPECT_EQ(KeinByte, f.Write("x", 1));
        // WriteString reports failure as a 64-bit value with all bits set, unlike the 32-bit
        // KeinByte of Write.
        EXPECT_EQ(~0ull, f.WriteString("x", 10));
        EXPECT_EQ(~0ull, f.WriteString(L"x", 10));
        // Auch Abschneiden ist Schreiben: abgelehnt, der gelesene Inhalt bleibt ganz.
        f.Seek(10, FILE_BEGIN);
        EXPECT_EQ(0, f.SetEndOfFile());
        // LeseAlles reads from the current position, and the Seek above left it at 10.
        f.SeektoBegin();
        EXPECT_EQ(inhalt, LeseAlles(f));
        EXPECT_EQ(1, f.Close());
        EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
    }
}

TYPED_TEST_P(KvFileCryptGemeinsam, TexteHinUndZurueck) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"s.kvc");
    {
        TypeParam f;
        ASSERT_TRUE(Oeffne(f, pfad, Neu));
        // A freshly created file has nothing to read, and even a request for zero bytes gives
        // KeinByte, not 0.
        EXPECT_EQ(KeinByte, f.Read(nullptr, 0));
        unsigned char b[4];
        EXPECT_EQ(KeinByte, f.Read(b, 4));
        // The counts are characters including the terminator, not bytes: "abc" gives 4 and L"Üx"
        // gives 3. ReadString returns the same numbers and must follow the order of writing.
        EXPECT_EQ(4u, f.WriteString("abc", 32));
        EXPECT_EQ(3u, f.WriteString(L"Üx", 32));
        EXPECT_EQ(1, f.Close());
    }
    TypeParam f;
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen));
    KvStringA a;
    EXPECT_EQ(4u, f.ReadString(a, 32));
    EXPECT_STREQ("abc", a.getData());
    KvStringW w;
    EXPECT_EQ(3u, f.ReadString(w, 32));
    EXPECT_STREQ(L"Üx", w.getData());
}

TYPED_TEST_P(KvFileCryptGemeinsam, LeereDateiIstNurDerKopf) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"leer.kvc");
    ASSERT_TRUE(Erstelle<TypeParam>(pfad, {}));
    Bytes platte = kvtest::LeseDatei(pfad);
    // The size in the header counts the header itself, so an empty file says 32 and not 0.
    ASSERT_EQ(32u, platte.size());
    EXPECT_EQ(32u, LeseKopf(platte).groesse);

    TypeParam f;
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen));
    unsigned char b[4];
    EXPECT_EQ(KeinByte, f.Read(b, 4));
}

// A new TYPED_TEST_P must be named here too, otherwise the test files can't instantiate it.
REGISTER_TYPED_TEST_SUITE_P(KvFileCryptGemeinsam, OeffnenWirdAbgewiesen, UngueltigerKopfWirdAbgewiesen,
                            NurLesenLaesstDiePlatteUnveraendert, TexteHinUndZurueck, LeereDateiIstNurDerKopf);

} // namespace kvcrypttest
