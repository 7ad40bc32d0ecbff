#include "kvcrypt/KvFileCrypt.h"

#include "kvcrypt/KvFileCrypt2.h"
#include "gantrel/base/KvStringA.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned Neu = 0x100 | 2;
constexpr unsigned Vorhanden = 0x200 | 2;
constexpr unsigned NurLesen = 0x200;
constexpr const char* Passwort = "Abc1";

Bytes Muster(size_t n, unsigned saat = 1) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>((i * 31 + saat * 7 + (i >> 8)) & 0xFF);
    return b;
}

struct Kopf {
    long long hash;
    unsigned long long groesse;
    unsigned char rest[16];
};

Kopf LeseKopf(const Bytes& datei, const char* passwort = Passwort) {
    Kopf k{};
    if (datei.size() < 32) return k;
    unsigned char block[32];
    memcpy(block, datei.data(), 32);
    KvCrypt c;
    c.SetPasswort(passwort);
    c.Entschluessel(block);
    memcpy(&k.hash, block, 8);
    memcpy(&k.groesse, block + 8, 8);
    memcpy(k.rest, block + 16, 16);
    return k;
}

// Eine Datei mit beliebigem Kopf, aber sonst gültigem Format.
void SchreibeMitKopf(const std::wstring& pfad, long long hash, unsigned long long groesse,
                     unsigned char marke) {
    unsigned char block[32] = {};
    memcpy(block, &hash, 8);
    memcpy(block + 8, &groesse, 8);
    block[16] = marke;
    KvCrypt c;
    c.SetPasswort(Passwort);
    c.Verschluessel(block);
    kvtest::SchreibeDatei(pfad, block, 32);
}

bool Erstelle(const std::wstring& pfad, const Bytes& inhalt, const char* passwort = Passwort) {
    KvFileCrypt f;
    f.SetPasswort(passwort);
    if (!f.Open(pfad.c_str(), Neu, 128)) return false;
    if (!inhalt.empty() && f.Write(inhalt.data(), static_cast<unsigned long>(inhalt.size())) != inhalt.size())
        return false;
    return f.Close() == 1;
}

Bytes LeseAlles(KvFile& f) {
    Bytes b;
    unsigned char stueck[1000];
    for (;;) {
        unsigned long n = f.Read(stueck, sizeof(stueck));
        if (n == 0 || n == 0xFFFFFFFF) break;
        b.insert(b.end(), stueck, stueck + n);
    }
    return b;
}

TEST(KvFileCrypt, HundertBytesMachenEineDateiVon160Bytes) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"t.kvc");
    Bytes inhalt = Muster(100);
    ASSERT_TRUE(Erstelle(pfad, inhalt));

    Bytes platte = kvtest::LeseDatei(pfad);
    ASSERT_EQ(160u, platte.size());
    Kopf k = LeseKopf(platte);
    KvCrypt c;
    c.SetPasswort(Passwort);
    EXPECT_EQ(c.GetHash(), k.hash);
    EXPECT_EQ(132u, k.groesse);
    EXPECT_EQ(Bytes(16, 0), Bytes(k.rest, k.rest + 16));

    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), Vorhanden, 128));
    EXPECT_EQ(0u, f.GetPosition());
    EXPECT_EQ(inhalt, LeseAlles(f));
    f.SeektoEnd();
    EXPECT_EQ(100u, f.GetPosition());
    EXPECT_EQ(160u, f.GetFileSize());
    EXPECT_EQ(132u, f.GetDateiGroesse());
    EXPECT_EQ(1, f.Close());
    EXPECT_FALSE(f.IsFileOpen());
}

// Der Körper ist gekettet ab dem Startblock des Passworts: C(i) = E(P(i)) XOR C(i-1), der letzte
// Block mit Nullen aufgefüllt. So liest ihn jedes andere Programm mit demselben Verfahren.
TEST(KvFileCrypt, KoerperFolgtDerKette) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"kette.kvc");
    Bytes inhalt = Muster(70);
    ASSERT_TRUE(Erstelle(pfad, inhalt));
    Bytes platte = kvtest::LeseDatei(pfad);
    ASSERT_EQ(32u + 96u, platte.size());

    KvCrypt c;
    c.SetPasswort(Passwort);
    unsigned char kette[32];
    ASSERT_TRUE(c.ErstelleCryptBlock(kette));
    inhalt.resize(96, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        unsigned char block[32];
        memcpy(block, inhalt.data() + 32 * i, 32);
        c.Verschluessel(block);
        for (int k = 0; k < 32; ++k)
            block[k] ^= kette[k];
        EXPECT_EQ(0, memcmp(block, platte.data() + 32 + 32 * i, 32));
        memcpy(kette, block, 32);
    }
}

TEST(KvFileCrypt, LeereDateiIstNurDerKopf) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"leer.kvc");
    ASSERT_TRUE(Erstelle(pfad, {}));
    Bytes platte = kvtest::LeseDatei(pfad);
    ASSERT_EQ(32u, platte.size());
    EXPECT_EQ(32u, LeseKopf(platte).groesse);

    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    unsigned char b[4];
    EXPECT_EQ(0xFFFFFFFFul, f.Read(b, 4));
}

TEST(KvFileCrypt, GleicheBloeckeLiegenVerschiedenAufDerPlatte) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"k.kvc");
    Bytes inhalt = Muster(32);
    inhalt.insert(inhalt.end(), inhalt.begin(), inhalt.end());
    ASSERT_TRUE(Erstelle(pfad, inhalt));
    Bytes platte = kvtest::LeseDatei(pfad);
    ASSERT_EQ(96u, platte.size());
    EXPECT_NE(0, memcmp(platte.data() + 32, platte.data() + 64, 32));
}

TEST(KvFileCrypt, OeffnenWirdAbgewiesen) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"a.kvc");
    ASSERT_TRUE(Erstelle(pfad, Muster(50)));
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
        KvFileCrypt d;
        if (f.passwort) d.SetPasswort(f.passwort);
        EXPECT_EQ(0, d.Open(pfad.c_str(), f.modus, 128));
        EXPECT_FALSE(d.IsFileOpen());
        EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
    }
    KvFileCrypt d;
    d.SetPasswort(Passwort);
    EXPECT_EQ(0, d.Open(pfad.c_str(), Vorhanden, 128, nullptr));
    EXPECT_EQ(0, d.Open(nullptr, Vorhanden, 128));
    EXPECT_EQ(0, d.Open(ordner.Datei(L"fehlt.kvc").c_str(), Vorhanden, 128));
}

// Beide Dateiklassen weisen einen kaputten oder nicht sauber geschlossenen Kopf ab.
TEST(KvFileCrypt, UngueltigerKopfWirdAbgewiesen) {
    kvtest::TempOrdner ordner;
    KvCrypt c;
    c.SetPasswort(Passwort);
    struct Fall {
        const char* name;
        unsigned long long groesse;
        unsigned char marke;
        int erwartet;
    };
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
        KvFileCrypt a;
        a.SetPasswort(Passwort);
        EXPECT_EQ(f.erwartet, a.Open(pfad.c_str(), NurLesen, 128));
        a.Close();
        KvFileCrypt2 b;
        b.SetPasswort(Passwort);
        EXPECT_EQ(f.erwartet, b.Open(pfad.c_str(), NurLesen, 128));
        b.Close();
    }
    std::wstring kurz = ordner.Datei(L"kurz.kvc");
    kvtest::SchreibeDatei(kurz, "abc", 3);
    KvFileCrypt a;
    a.SetPasswort(Passwort);
    EXPECT_EQ(0, a.Open(kurz.c_str(), Vorhanden, 128));
}

TEST(KvFileCrypt, NurLesenLaesstDiePlatteUnveraendert) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"r.kvc");
    Bytes inhalt = Muster(70);
    ASSERT_TRUE(Erstelle(pfad, inhalt));
    Bytes vorher = kvtest::LeseDatei(pfad);

    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    EXPECT_TRUE(f.IstNurLesen());
    EXPECT_EQ(0xFFFFFFFFul, f.Write("x", 1));
    EXPECT_EQ(~0ull, f.WriteString("x", 10));
    EXPECT_EQ(~0ull, f.WriteString(L"x", 10));
    EXPECT_EQ(inhalt, LeseAlles(f));
    EXPECT_EQ(1, f.Close());
    EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
}

TEST(KvFileCrypt, AendernUndKuerzen) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"w.kvc");
    Bytes inhalt = Muster(5000);
    ASSERT_TRUE(Erstelle(pfad, inhalt));
    {
        KvFileCrypt f;
        f.SetPasswort(Passwort);
        ASSERT_EQ(1, f.Open(pfad.c_str(), Vorhanden, 128));
        f.Seek(10, 0);
        f.Write("HALLO", 5);
        f.Seek(4000, 0);
        EXPECT_EQ(1, f.SetEndOfFile());
        EXPECT_EQ(1, f.Close());
    }
    memcpy(inhalt.data() + 10, "HALLO", 5);
    inhalt.resize(4000);
    Bytes platte = kvtest::LeseDatei(pfad);
    EXPECT_EQ(32u + 4000u, platte.size());
    EXPECT_EQ(4032u, LeseKopf(platte).groesse);
    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    EXPECT_EQ(inhalt, LeseAlles(f));
}

TEST(KvFileCrypt, TexteHinUndZurueck) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"s.kvc");
    {
        KvFileCrypt f;
        f.SetPasswort(Passwort);
        ASSERT_EQ(1, f.Open(pfad.c_str(), Neu, 128));
        EXPECT_EQ(4u, f.WriteString("abc", 32));
        EXPECT_EQ(3u, f.WriteString(L"Üx", 32));
        f.Close();
    }
    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    KvStringA a;
    EXPECT_EQ(4u, f.ReadString(a, 32));
    EXPECT_STREQ("abc", a.getData());
    KvStringW w;
    EXPECT_EQ(3u, f.ReadString(w, 32));
    EXPECT_STREQ(L"Üx", w.getData());
}

// Schlägt das Schreiben des neuen Inhalts fehl, bleibt die alte Datei vollständig erhalten.
TEST(KvFileCrypt, ScheiterndesSchliessenLaesstDieAlteDateiHeil) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"heil.kvc");
    Bytes alt = Muster(300);
    ASSERT_TRUE(Erstelle(pfad, alt));
    Bytes vorher = kvtest::LeseDatei(pfad);

    // Ein Ordner mit dem Namen der Zwischendatei lässt deren Anlegen scheitern.
    ASSERT_TRUE(CreateDirectoryW((pfad + L".kvneu").c_str(), nullptr));
    {
        KvFileCrypt f;
        f.SetPasswort(Passwort);
        ASSERT_EQ(1, f.Open(pfad.c_str(), Vorhanden, 128));
        f.SetEndOfFile();
        f.Write("neu", 3);
        EXPECT_EQ(0, f.Close());
        EXPECT_FALSE(f.IsFileOpen());
    }
    EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
    RemoveDirectoryW((pfad + L".kvneu").c_str());

    // Ohne das Hindernis gelingt es, und es bleibt nichts liegen.
    {
        KvFileCrypt f;
        f.SetPasswort(Passwort);
        ASSERT_EQ(1, f.Open(pfad.c_str(), Vorhanden, 128));
        f.SetEndOfFile();
        f.Write("neu", 3);
        EXPECT_EQ(1, f.Close());
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((pfad + L".kvneu").c_str()));
    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    EXPECT_EQ(Bytes({'n', 'e', 'u'}), LeseAlles(f));
}

TEST(KvFileCrypt, DestruktorSchliesstUndSchreibt) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"d.kvc");
    {
        KvFileCrypt f;
        f.SetPasswort(Passwort);
        ASSERT_EQ(1, f.Open(pfad.c_str(), Neu, 128));
        f.Write("12345", 5);
    }
    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    EXPECT_EQ(Bytes({'1', '2', '3', '4', '5'}), LeseAlles(f));
}

// Endet der Prozess bei offener Datei, bleibt der Stand des letzten Schließens lesbar.
TEST(KvFileCryptDeathTest, AbgebrochenerProzessLaesstDenAltenStand) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Der Kindprozess durchläuft den Test von vorn: er braucht denselben, festen Pfad.
    wchar_t temp[MAX_PATH];
    ASSERT_NE(0u, GetTempPathW(MAX_PATH, temp));
    std::wstring pfad = std::wstring(temp) + L"KvFileCryptAbbruch.kvc";
    Bytes alt = Muster(3000);
    ASSERT_TRUE(Erstelle(pfad, alt));

    EXPECT_EXIT(
        {
            KvFileCrypt f;
            f.SetPasswort(Passwort);
            if (!f.Open(pfad.c_str(), Vorhanden, 128)) ExitProcess(1);
            f.Write("abc", 3);
            ExitProcess(7);
        },
        ::testing::ExitedWithCode(7), "");

    KvFileCrypt f;
    f.SetPasswort(Passwort);
    ASSERT_EQ(1, f.Open(pfad.c_str(), NurLesen, 128));
    EXPECT_EQ(alt, LeseAlles(f));
    f.Close();
    DeleteFileW(pfad.c_str());
}

} // namespace
