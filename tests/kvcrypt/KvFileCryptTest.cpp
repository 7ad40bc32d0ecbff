/*
 * Tests KvFileCrypt through the bytes it leaves on disk and through what happens when closing
 * fails or never takes place. A file consists of a 32-byte header and a body of chained 32-byte
 * blocks, but the positions of this class count content bytes only. Changes reach the file on
 * Close or in the destructor, by way of a second file with the ending .kvneu. Until that succeeds
 * the old file stays whole, so the tests always close or destroy the object before they look at
 * the disk.
 */
#include "kvcrypt/KvFileCrypt.h"

#include "tests/kvcrypt/KvFileCryptTestHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kvcrypttest {
// Runs the same typed tests as for KvFileCrypt2, so both classes are held to one common behaviour.
INSTANTIATE_TYPED_TEST_SUITE_P(KvFileCrypt, KvFileCryptGemeinsam, KvFileCrypt);
} // namespace kvcrypttest

namespace {

using namespace kvcrypttest;

TEST(KvFileCrypt, HundertBytesMachenEineDateiVon160Bytes) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"t.kvc");
    Bytes inhalt = Muster(100);
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));

    Bytes platte = kvtest::LeseDatei(pfad);
    // 100 bytes fill four blocks, and 128 + 32 for the header make 160.
    ASSERT_EQ(160u, platte.size());
    Kopf k = LeseKopf(platte);
    KvCrypt c;
    c.SetPasswort(Passwort);
    EXPECT_EQ(c.GetHash(), k.hash);
    // The header stores the size without padding but including itself: 32 + 100 = 132. Readers
    // need it to drop the 28 filling zeros.
    EXPECT_EQ(132u, k.groesse);
    EXPECT_EQ(Bytes(16, 0), Bytes(k.rest, k.rest + 16));

    KvFileCrypt f;
    ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
    EXPECT_EQ(0u, f.GetPosition());
    EXPECT_EQ(inhalt, LeseAlles(f));
    f.SeektoEnd();
    // Three measures differ here: the position counts content only (100), GetFileSize gives the
    // bytes on disk (160), and GetDateiGroesse the size from the header (132).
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
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));
    Bytes platte = kvtest::LeseDatei(pfad);
    ASSERT_EQ(32u + 96u, platte.size());

    KvCrypt c;
    c.SetPasswort(Passwort);
    // The expected body comes from the block cipher alone, without any file class. 70 bytes are
    // padded to 96, which is three blocks.
    EXPECT_EQ(Gekettet(c, inhalt), Bytes(platte.begin() + 32, platte.end()));
}

TEST(KvFileCrypt, GleicheBloeckeLiegenVerschiedenAufDerPlatte) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"k.kvc");
    Bytes inhalt = Muster(32);
    inhalt.insert(inhalt.end(), inhalt.begin(), inhalt.end());
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));
    Bytes platte = kvtest::LeseDatei(pfad);
    ASSERT_EQ(96u, platte.size());
    // The body begins at 32, so 32 and 64 are the starts of its first two blocks. Equal ciphertext
    // there would mean that the chain isn't applied.
    EXPECT_NE(0, memcmp(platte.data() + 32, platte.data() + 64, 32));
}

TEST(KvFileCrypt, AendernUndKuerzen) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"w.kvc");
    Bytes inhalt = Muster(5000);
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, inhalt));
    {
        KvFileCrypt f;
        ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
        f.Seek(10, 0);
        f.Write("HALLO", 5);
        // Positions don't include the header here, so exactly 4000 content bytes remain. They are
        // 125 full blocks, so the disk size and the size in the header are both 4032.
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
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen));
    EXPECT_EQ(inhalt, LeseAlles(f));
}

// Schlägt das Schreiben des neuen Inhalts fehl, bleibt die alte Datei vollständig erhalten.
TEST(KvFileCrypt, ScheiterndesSchliessenLaesstDieAlteDateiHeil) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"heil.kvc");
    Bytes alt = Muster(300);
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, alt));
    Bytes vorher = kvtest::LeseDatei(pfad);

    // Ein Ordner mit dem Namen der Zwischendatei lässt deren Anlegen scheitern.
    ASSERT_TRUE(CreateDirectoryW((pfad + L".kvneu").c_str(), nullptr));
    {
        KvFileCrypt f;
        ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
        // The position is 0 right after opening, so this empties the content before the new text
        // is written.
        f.SetEndOfFile();
        f.Write("neu", 3);
        // Close reports the failure, yet the object counts as closed afterwards. The new content
        // is lost and the caller can't simply call Close again.
        EXPECT_EQ(0, f.Close());
        EXPECT_FALSE(f.IsFileOpen());
    }
    EXPECT_EQ(vorher, kvtest::LeseDatei(pfad));
    // The folder has to go, or the second attempt would fail in the same way.
    RemoveDirectoryW((pfad + L".kvneu").c_str());

    // Ohne das Hindernis gelingt es, und es bleibt nichts liegen.
    {
        KvFileCrypt f;
        ASSERT_TRUE(Oeffne(f, pfad, Vorhanden));
        f.SetEndOfFile();
        f.Write("neu", 3);
        EXPECT_EQ(1, f.Close());
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((pfad + L".kvneu").c_str()));
    KvFileCrypt f;
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen));
    // Exactly three bytes: nothing of the 300 old ones may remain behind the new text.
    EXPECT_EQ(Bytes({'n', 'e', 'u'}), LeseAlles(f));
}

TEST(KvFileCrypt, DestruktorSchliesstUndSchreibt) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"d.kvc");
    {
        KvFileCrypt f;
        ASSERT_TRUE(Oeffne(f, pfad, Neu));
        // There is no Close on purpose. The end of the inner scope destroys f, and the destructor
        // has to write the content before the file is opened again below.
        f.Write("12345", 5);
    }
    KvFileCrypt f;
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen));
    EXPECT_EQ(Bytes({'1', '2', '3', '4', '5'}), LeseAlles(f));
}

// Endet der Prozess bei offener Datei, bleibt der Stand des letzten Schließens lesbar.
TEST(KvFileCryptDeathTest, AbgebrochenerProzessLaesstDenAltenStand) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs this test from its start once more, so the path must be the same in
    // both processes.
    std::wstring pfad = FesterTempPfad(L"KvFileCryptAbbruch.kvc");
    ASSERT_FALSE(pfad.empty());
    Bytes alt = Muster(3000);
    ASSERT_TRUE(Erstelle<KvFileCrypt>(pfad, alt));

    EndeMitOffenerDatei<KvFileCrypt>(pfad, 0);

    KvFileCrypt f;
    ASSERT_TRUE(Oeffne(f, pfad, NurLesen));
    // Unlike with KvFileCrypt2, the file remains readable after the abort, because an open session
    // works on the content without touching the file.
    EXPECT_EQ(alt, LeseAlles(f));
    // f would otherwise live until the end of the test, and Windows normally refuses to delete a
    // file that is still open.
    f.Close();
    DeleteFileW(pfad.c_str());
}

} // namespace
