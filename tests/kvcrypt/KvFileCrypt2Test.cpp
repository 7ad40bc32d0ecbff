/*
 * Tests KvFileCrypt2 mainly against KvFileCrypt: one class writes a file, the other has to read
 * the same content from it. The positions of KvFileCrypt2 include the 32-byte header, so content
 * byte n lies at position n + 32. Opened for writing, the file has its block chain taken off, and
 * Close puts it back. The tests therefore close the file before they compare bytes on disk or read
 * it with the other class, and the last one shows what an interrupted session leaves behind.
 */
#include "kvcrypt/KvFileCrypt2.h"

#include "kvcrypt/KvFileCrypt.h"
#include "tests/kvcrypt/KvFileCryptTestHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kvcrypttest {
// The macro uses the suite name without a qualifier, so it has to stand inside the namespace of
// the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(KvFileCrypt2, KvFileCryptGemeinsam, KvFileCrypt2);
} // namespace kvcrypttest

namespace {

using namespace kvcrypttest;

// Beide Klassen lesen die Dateien der jeweils anderen.
TEST(KvFileCrypt2, LiestUndSchreibtDasFormatVonKvFileCrypt) {
    kvtest::TempOrdner ordner;
    Bytes inhalt = Muster(10000);
    std::wstring von2 = ordner.Datei(L"von2.kvc"), von1 = ordner.Datei(L"von1.kvc");
    ASSERT_TRUE(Erstelle<KvFileCrypt2>(von2, inhalt));
    ASSERT_TRUE(Erstelle<KvFileCrypt>(von1, inhalt));
    // The files can match byte for byte because nothing in the format is random: the chain starts
    // from a block derived from the password.
    EXPECT_EQ(kvtest::LeseDatei(von1), kvtest::LeseDatei(von2));
    EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt>(von2));
    EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt2>(von1));
    EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt2>(von1, Vorhanden));
    // Nach dem Lesen mit Schreibrecht liegt die Kette wieder an.
    EXPECT_EQ(kvtest::LeseDatei(von1), kvtest::LeseDatei(von2));
}

// Gives each test a fresh file written by KvFileCrypt. Its 20000 bytes are exactly 625 blocks, so
// there is no padding, and with the header the end lies at position 20032. Tests that change the
// file keep inhalt in step as the expected content.
class KvFileCrypt2Datei : public ::testing::Test {
protected:
    void SetUp() override {
        pfad = ordner.Datei(L"f.kvc");
        inhalt = Muster(20000);
        ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));
    }
    kvtest::TempOrdner ordner;
    std::wstring pfad;
    Bytes inhalt;
};

TEST_F(KvFileCrypt2Datei, LesenAbEinerPositionUndUeberFenstergrenzen) {
    // Both modes must deliver the same bytes, although the chain stays on the disk in read-only
    // mode and is taken off in the other.
    for (unsigned modus : {NurLesen, Vorhanden}) {
        SCOPED_TRACE(modus);
        KvFileCrypt2 f;
        ASSERT_TRUE(Oeffne(f, pfad, modus));
        EXPECT_EQ(32u, f.GetPosition());

        struct Fall {
            long long start;
            unsigned long n;
        };
        // Start positions include the header: 4100 is content byte 4068. The lengths make reads
        // run across window borders, and 8150 + 9000 = 17150 covers a long stretch in one call.
        const Fall faelle[] = {{4100, 300}, {4080, 100}, {32, 4096}, {8150, 9000}, {19900, 100}};
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.start);
            EXPECT_EQ(static_cast<unsigned long long>(fall.start), f.Seek(fall.start, 0));
            EXPECT_EQ(static_cast<unsigned long long>(fall.start), f.GetPosition());
            Bytes b(fall.n);
            ASSERT_EQ(fall.n, f.Read(b.data(), fall.n));
            EXPECT_EQ(Bytes(inhalt.begin() + (fall.start - 32), inhalt.begin() + (fall.start - 32) + fall.n),
                      b);
            EXPECT_EQ(fall.start + fall.n, f.GetPosition());
        }
        // Über das Ende hinaus: nur der Rest, dann nichts mehr.
        f.Seek(20032 - 10, 0);
        Bytes b(50);
        EXPECT_EQ(10u, f.Read(b.data(), 50));
        EXPECT_EQ(KeinByte, f.Read(b.data(), 50));
        EXPECT_EQ(KeinByte, f.Read(nullptr, 5));
        EXPECT_EQ(KeinByte, f.Read(b.data(), 0));
        EXPECT_EQ(1, f.Close());
    }
}

TEST_F(KvFileCrypt2Datei, PositionenUnterDemKopfUndRelativ) {
    KvFileCrypt2 f;
    ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
    // Positions inside the header can't be reached: 10 is raised to 32, the first content byte.
    EXPECT_EQ(32u, f.Seek(10, 0));
    Bytes b(10);
    f.Read(b.data(), 10);
    // Relativ zur Leseposition, nicht zur Stelle, an der das Fenster zurückgeschrieben wurde.
    EXPECT_EQ(47u, f.Seek(5, 1));
    f.Read(b.data(), 1);
    EXPECT_EQ(inhalt[15], b[0]);
    EXPECT_EQ(20032u - 4, f.Seek(-4, 2));
    f.SeektoBegin();
    EXPECT_EQ(32u, f.GetPosition());
    f.SeektoEnd();
    EXPECT_EQ(20032u, f.GetPosition());
}

TEST_F(KvFileCrypt2Datei, AnhaengenUndUeberschreiben) {
    {
        KvFileCrypt2 f;
        ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
        f.SeektoEnd();
        Bytes mehr = Muster(5000, 9);
        EXPECT_EQ(5000u, f.Write(mehr.data(), 5000));
        EXPECT_EQ(25032u, f.GetDateiGroesse());
        EXPECT_EQ(25032u, f.GetPosition());
        inhalt.insert(inhalt.end(), mehr.begin(), mehr.end());

        f.Seek(4090, 0);
        // The text runs from 4090 to 4102 and so across 4096. In the expected content it starts at
        // 4090 - 32 = 4058.
        EXPECT_EQ(12u, f.Write("Fenstergrenz", 12));
        memcpy(inhalt.data() + 4090 - 32, "Fenstergrenz", 12);
        EXPECT_EQ(0u, f.Write(nullptr, 3));
        EXPECT_EQ(0u, f.Write("x", 0));
        EXPECT_EQ(1, f.Close());
    }
    EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt>(pfad));
    Bytes platte = kvtest::LeseDatei(pfad);
    // 25000 content bytes need 782 blocks, which is 25024 bytes on disk behind the header.
    EXPECT_EQ(32u + 25024u, platte.size());
}

TEST_F(KvFileCrypt2Datei, KuerzenHaeltDieGroesseImKopfFest) {
    {
        KvFileCrypt2 f;
        ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
        f.Seek(5000, 0);
        // Cuts at the current position. 5000 includes the header, so 4968 content bytes remain;
        // they fill 156 blocks, or 4992 bytes. The file on disk is longer than the content, and
        // only the size in the header tells a reader where to stop.
        EXPECT_EQ(1, f.SetEndOfFile());
        EXPECT_EQ(5000u, f.GetDateiGroesse());
        EXPECT_EQ(1, f.Close());
    }
    inhalt.resize(5000 - 32);
    EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt>(pfad));
    EXPECT_EQ(32u + 4992u, kvtest::LeseDatei(pfad).size());
}

TEST_F(KvFileCrypt2Datei, NurLesenAendertKeinByte) {
    Bytes vorher = kvtest::LeseDatei(pfad);
    KvFileCrypt2 f;
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen | 0x40));
    EXPECT_EQ(inhalt, LeseAlles(f));
    // Shortening is refused in read-only mode, but Close still reports success and the file keeps
    // every byte.
    EXPECT_EQ(0, f.SetEndOfFile());
    EXPECT_EQ(1, f.Close());
    EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
}

// Anhängen beginnt an der logischen Größe, nicht hinter der Auffüllung des letzten Blocks.
TEST(KvFileCrypt2, AnhaengenAnDerLogischenGroesse) {
    kvtest::TempOrdner ordner;
    // The sizes cover a file without content, a padded last block, an exactly full one (4096 = 128
    // * 32) and one just beyond it.
    for (size_t groesse : {size_t(0), size_t(100), size_t(4096), size_t(4100)}) {
        SCOPED_TRACE(groesse);
        std::wstring pfad = ordner.Datei(L"anh.kvc");
        Bytes inhalt = Muster(groesse, 3);
        ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));
        {
            KvFileCrypt2 f;
            ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
            f.SeektoEnd();
            // For 100 bytes the end is 132, not 160 where the padded block stops. Appending at 160
            // would leave 28 zeros in the middle of the content.
            EXPECT_EQ(32 + groesse, f.GetPosition());
            Bytes mehr = Muster(50, 4);
            EXPECT_EQ(50u, f.Write(mehr.data(), 50));
            inhalt.insert(inhalt.end(), mehr.begin(), mehr.end());
            EXPECT_EQ(1, f.Close());
        }
        EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt>(pfad));
    }
}

// Schreiben über mehrere Fenster und Zurücklesen in derselben Sitzung.
TEST_F(KvFileCrypt2Datei, SchreibenUndLesenInEinerSitzung) {
    Bytes neu = Muster(9000, 8);
    KvFileCrypt2 f;
    ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
    f.Seek(15000, 0);
    // The write starts inside the old content and ends at 24000, beyond the old end of 20032, so
    // it overwrites and extends in one call.
    ASSERT_EQ(9000u, f.Write(neu.data(), 9000));
    EXPECT_EQ(24000u, f.GetPosition());
    EXPECT_EQ(24000u, f.GetDateiGroesse());
    inhalt.resize(15000 - 32);
    inhalt.insert(inhalt.end(), neu.begin(), neu.end());
    f.SeektoBegin();
    // The file is still open, so these reads must already see the new data although Close hasn't
    // run.
    EXPECT_EQ(inhalt, LeseAlles(f));
    f.Seek(4000, 0);
    Bytes b(6000);
    ASSERT_EQ(6000u, f.Read(b.data(), 6000));
    // Position 4000 is content byte 3968, and 6000 bytes on from there is 9968.
    EXPECT_EQ(Bytes(inhalt.begin() + 3968, inhalt.begin() + 9968), b);
    EXPECT_EQ(1, f.Close());
    EXPECT_EQ(inhalt, LeseDatei<KvFileCrypt>(pfad));
}

// Endet der Prozess, während die Kette abgenommen ist, weisen beide Klassen die Datei danach ab,
// statt Unsinn zu liefern.
TEST(KvFileCrypt2DeathTest, AbgebrochenerProzessHinterlaesstErkennbareDatei) {
    // In this style the child process starts the program again and runs the test body anew up to
    // the point of death. A fixed path makes both processes meet the same file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::wstring pfad = FesterTempPfad(L"KvFileCrypt2Abbruch.kvc");
    ASSERT_FALSE(pfad.empty());
    Bytes inhalt = Muster(9000);
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));

    EndeMitOffenerDatei<KvFileCrypt2>(pfad, 100);

    EXPECT_TRUE(LeseDatei<KvFileCrypt>(pfad).empty());
    for (unsigned modus : {NurLesen, Vorhanden}) {
        KvFileCrypt a;
        // The password is the right one, so the refusal can only come from the state of the file.
        a.SetPasswort(Passwort);
        EXPECT_EQ(0, a.Open(pfad.c_str(), modus, 128));
        KvFileCrypt2 b;
        b.SetPasswort(Passwort);
        EXPECT_EQ(0, b.Open(pfad.c_str(), modus, 128));
    }
    DeleteFileW(pfad.c_str());
}

} // namespace
