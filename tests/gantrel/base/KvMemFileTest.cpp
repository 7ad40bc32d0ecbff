/*
 * Checks a file that lives in memory blocks and offers the usual reading, writing and seeking.
 * Reads, writes and copies start at the current position, so the tests rewind or seek before they
 * compare contents. A byte pattern serves as data and reveals bytes that are lost or shifted.
 * Further tests cover truncation, text with and without a terminating NUL, copies of the object,
 * and transfers to and from disk files, including one that breaks off.
 */
#include "gantrel/base/KvMemFile.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pattern repeats after 251 bytes, which does not divide the block size of 4096. Offset 4096
// therefore holds 80 and not 0, so swapped or shifted blocks show up in a comparison.
std::vector<unsigned char> Muster(size_t n) {
    std::vector<unsigned char> v(n);
    for (size_t k = 0; k < n; ++k)
        v[k] = static_cast<unsigned char>(k % 251);
    return v;
}

// Speicherdatei, deren Lesen nach dem ersten Stück versagt (für den Abbruch beim Kopieren).
class StockendeSpeicherdatei : public KvMemFile {
public:
    unsigned long Read(void* ziel, unsigned long anzahl) override {
        // The first call delivers real data, and from the second on the error value comes back.
        if (++m_Aufrufe > 1) return 0xFFFFFFFF;
        return KvMemFile::Read(ziel, anzahl);
    }

private:
    int m_Aufrufe = 0;
};

} // namespace

TEST(KvMemFile, NeueSpeicherdatei) {
    KvMemFile m;
    char c;
    // Reading with nothing left returns 0xFFFFFFFF instead of 0, so callers must test for that
    // value at the end of the data.
    EXPECT_EQ(m.Read(&c, 1), 0xFFFFFFFFu);
    EXPECT_EQ(m.Seek(10, 0), 0u);
    EXPECT_EQ(m.GetFileSize(), 0u);
    EXPECT_EQ(m.IsFileOpen(), 1);
    EXPECT_EQ(m.Flush(), 1);
    EXPECT_EQ(m.GetFileHandle(), INVALID_HANDLE_VALUE);
    KvStringA s;
    EXPECT_EQ(m.ReadString(s, 10), 0xFFFFFFFFu);
    EXPECT_EQ(m.Open(L"egal", 0, 0), 1);
}

TEST(KvMemFile, BloeckeUndLesen) {
    KvMemFile m;
    auto daten = Muster(4096);
    EXPECT_EQ(m.Write(daten.data(), 4096), 4096u);
    EXPECT_EQ(m.GetFileSize(), 4096u);
    EXPECT_EQ(m.GetBlockAnzahl(), 2u); // ein Block auf Vorrat, sobald der letzte voll ist
    m.SeektoBegin();
    std::vector<unsigned char> zurueck(4096);
    // More is requested than exists. The read stops at the end of the data and returns the 4096
    // bytes that were there, which is also all the buffer can hold.
    EXPECT_EQ(m.Read(zurueck.data(), 5000), 4096u);
    EXPECT_EQ(zurueck, daten);
    EXPECT_EQ(m.Read(zurueck.data(), 1), 0xFFFFFFFFu);
}

TEST(KvMemFile, UeberschreibenInDerMitte) {
    KvMemFile m;
    auto daten = Muster(10000);
    m.Write(daten.data(), 10000);
    EXPECT_EQ(m.Seek(4090, 0), 4090u);
    const unsigned char neu[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Six bytes go to the end of the first block and four to the start of the second. The size
    // stays at 10000 because existing bytes are replaced.
    EXPECT_EQ(m.Write(neu, 10), 10u); // über die Blockgrenze
    EXPECT_EQ(m.GetFileSize(), 10000u);
    EXPECT_EQ(m.GetPosition(), 4100u);
    m.SeektoBegin();
    std::vector<unsigned char> zurueck(10000);
    EXPECT_EQ(m.Read(zurueck.data(), 10000), 10000u);
    for (int k = 0; k < 10; ++k)
        daten[4090 + k] = neu[k];
    EXPECT_EQ(zurueck, daten);
}

TEST(KvMemFile, SeekRegeln) {
    struct Fall {
        long long distanz;
        unsigned long methode;
        unsigned long long von;
        unsigned long long erwartet;
    };
    // Method 0 counts from the start, 1 from the current position and 2 backwards from the end, so
    // 5 with method 2 gives 100 - 5 = 95. For -10 from position 50, the 32-bit sum 50 + 0xFFFFFFF6
    // wraps to 40. Targets behind the end are set to the size, while a distance over 32 bits or an
    // unknown method leaves the position alone.
    const Fall faelle[] = {
        {5, 2, 0, 95},     // vom Ende zurück
        {-5, 2, 0, 100},   // läuft über und landet am Ende
        {9000, 0, 0, 100}, // hinter dem Ende: Ende
        {10, 1, 50, 60},
        {-10, 1, 50, 40},           // 32-Bit-Rechnung: der Überlauf führt zurück
        {0x100000000LL, 0, 50, 50}, // über der Grenze: bleibt
        {3, 7, 50, 50},             // unbekannte Methode
    };
    KvMemFile m;
    auto daten = Muster(100);
    m.Write(daten.data(), 100);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.distanz << "/" << f.methode);
        // The start position is set anew for each row so that no case depends on the one before
        // it.
        m.Seek(static_cast<long long>(f.von), 0);
        EXPECT_EQ(m.Seek(f.distanz, f.methode), f.erwartet);
        EXPECT_EQ(m.GetPosition(), f.erwartet);
    }
    m.Seek(95, 0);
    unsigned char c = 0;
    EXPECT_EQ(m.Read(&c, 1), 1u);
    EXPECT_EQ(c, daten[95]);
}

TEST(KvMemFile, SetEndOfFileGibtBloeckeFrei) {
    KvMemFile m;
    auto daten = Muster(10000);
    m.Write(daten.data(), 10000);
    EXPECT_EQ(m.GetBlockAnzahl(), 3u);
    m.Seek(50, 0);
    // The file is cut at the current position 50, and the two blocks behind it are released. The
    // position stays there, so the following 10 bytes make the size 60.
    EXPECT_EQ(m.SetEndOfFile(), 1);
    EXPECT_EQ(m.GetFileSize(), 50u);
    EXPECT_EQ(m.GetBlockAnzahl(), 1u);
    EXPECT_EQ(m.Write(daten.data(), 10), 10u);
    EXPECT_EQ(m.GetFileSize(), 60u);
    m.SeektoEnd();
    EXPECT_EQ(m.GetPosition(), 60u);
}

TEST(KvMemFile, TexteLesenUndSchreiben) {
    KvMemFile m;
    // The return value includes the terminating NUL and counts characters, not bytes: 4 for "abc"
    // and 3 for the wide "wx".
    EXPECT_EQ(m.WriteString("abc", 4096), 4u);
    EXPECT_EQ(m.WriteString(L"wx", 4096), 3u);
    // The two forms report a null pointer differently: the narrow one with all bits set, the wide
    // one with 0.
    EXPECT_EQ(m.WriteString(static_cast<const char*>(nullptr), 10), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(m.WriteString(static_cast<const wchar_t*>(nullptr), 10), 0u);
    EXPECT_EQ(m.WriteString("zu lang", 3), 0xFFFFFFFFFFFFFFFFull);
    m.Write("ohne", 4); // ohne NUL am Ende
    m.SeektoBegin();
    KvStringA a;
    KvStringW w;
    // The texts come back in the order they were written. The refused writes left no bytes behind,
    // or the later reads would be out of step.
    EXPECT_EQ(m.ReadString(a, 4096), 4u);
    EXPECT_STREQ(a.getData(), "abc");
    EXPECT_EQ(m.ReadString(w, 4096), 3u);
    EXPECT_STREQ(w.getData(), L"wx");
    // Here the end of the data closes the text, so 4 counts just the letters, whereas the 4 for
    // "abc" included its NUL.
    EXPECT_EQ(m.ReadString(a, 4096), 4u);
    EXPECT_STREQ(a.getData(), "ohne");
    EXPECT_EQ(m.ReadString(a, 4096), 0xFFFFFFFFu);
}

TEST(KvMemFile, CloseUndNeuBeginnen) {
    KvMemFile m;
    auto daten = Muster(9000);
    m.Write(daten.data(), 9000);
    EXPECT_EQ(m.Close(), 1);
    EXPECT_EQ(m.GetFileSize(), 0u);
    EXPECT_EQ(m.GetBlockAnzahl(), 0u);
    // Close releases the blocks but the object stays usable: writing allocates a new block and
    // starts at position 0.
    EXPECT_EQ(m.Write("xyz", 3), 3u);
    EXPECT_EQ(m.GetPosition(), 3u);
    EXPECT_EQ(m.GetBlockAnzahl(), 1u);
}

TEST(KvMemFile, KopieUndZuweisungUebernehmenInhaltUndPosition) {
    KvMemFile a;
    auto daten = Muster(5000);
    a.Write(daten.data(), 5000);
    a.Seek(1234, 0);
    KvMemFile b(a);
    EXPECT_EQ(b.GetFileSize(), 5000u);
    EXPECT_EQ(b.GetPosition(), 1234u);
    // Copying must not move the position of the source, even though its whole content is read.
    EXPECT_EQ(a.GetPosition(), 1234u);
    KvMemFile c;
    c.Write("alt", 3);
    // The old content and position of the target are replaced, not extended.
    c = a;
    EXPECT_EQ(c.GetFileSize(), 5000u);
    EXPECT_EQ(c.GetPosition(), 1234u);
    std::vector<unsigned char> zurueck(5000);
    c.SeektoBegin();
    EXPECT_EQ(c.Read(zurueck.data(), 5000), 5000u);
    EXPECT_EQ(zurueck, daten);
    c = c;
    EXPECT_EQ(c.GetFileSize(), 5000u);

    // Copying and assigning must also work from a const source, so both are repeated through a
    // const reference.
    const KvMemFile& fest = a;
    KvMemFile d(fest);
    EXPECT_EQ(d.GetFileSize(), 5000u);
    EXPECT_EQ(d.GetPosition(), 1234u);
    d.SeektoBegin();
    EXPECT_EQ(d.Read(zurueck.data(), 5000), 5000u);
    EXPECT_EQ(zurueck, daten);
    KvMemFile e;
    e = fest;
    EXPECT_EQ(e.GetFileSize(), 5000u);
}

TEST(KvMemFile, KopierenZuUndVonDateien) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"kopie.bin");
    KvMemFile m;
    auto daten = Muster(3000);
    m.Write(daten.data(), 3000);
    // CopyFileW copies from the current position on, so without the rewind the disk file would not
    // hold the 3000 bytes.
    m.SeektoBegin();
    EXPECT_EQ(m.CopyFileW(pfad.c_str()), 1);
    EXPECT_EQ(kvtest::LeseDatei(pfad), daten);
    EXPECT_TRUE(GetFileAttributesW(pfad.c_str()) & FILE_ATTRIBUTE_READONLY);

    KvFile quelle(pfad.c_str(), 512, 128);
    quelle.Seek(1000, 0);
    KvMemFile aus;
    // The source file stands at 1000, so 3000 - 1000 = 2000 bytes arrive.
    EXPECT_EQ(aus.CopyFileFrom(quelle), 1);
    EXPECT_EQ(aus.GetFileSize(), 2000u);

    KvMemFile ziel;
    aus.Seek(500, 0);
    // From position 500 of 2000 bytes, 1500 remain to be copied.
    EXPECT_EQ(aus.CopyFileW(ziel), 1);
    EXPECT_EQ(ziel.GetFileSize(), 1500u);
    KvFile zu;
    // A file that was never opened is refused as target and as source.
    EXPECT_EQ(aus.CopyFileW(zu), 0);
    EXPECT_EQ(aus.CopyFileFrom(zu), 0);
}

// Scheitert ein Stück, meldet CopyFileW das und lässt keine halbe Datei zurück.
TEST(KvMemFile, AbgebrochenesKopierenEntferntHalbeDatei) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"halb.bin");
    StockendeSpeicherdatei m;
    auto daten = Muster(3000);
    m.Write(daten.data(), 3000);
    m.SeektoBegin();
    // The copy needs more than one Read for these 3000 bytes, so it meets the error value after
    // part of the data has been delivered.
    EXPECT_EQ(m.CopyFileW(pfad.c_str()), 0);
    EXPECT_EQ(GetFileAttributesW(pfad.c_str()), INVALID_FILE_ATTRIBUTES);
}
