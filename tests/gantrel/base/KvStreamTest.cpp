/*
 * Checks KvStream, which offers a KvDateiStream archive as an IStream, over a KvMemFile or a
 * KvFile. The tests cover the interface answers and missing pointers, then reading, seeking and
 * Stat on a ten-byte file, and last an image list that the common controls write and read through
 * the stream. File, archive and stream are declared in this order, so they are destroyed in
 * reverse and no layer outlives the one below it.
 */
#include "gantrel/base/KvStream.h"
#include "gantrel/base/KvDateiStream.h"
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvMemFile.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

TEST(KvStream, SchnittstellenUndZaehler) {
    KvMemFile speicher;
    KvDateiStream ar(&speicher, 2, 4096, nullptr);
    KvStream stream(&ar);
    void* objekt = nullptr;
    EXPECT_EQ(stream.QueryInterface(IID_IStream, &objekt), S_OK);
    EXPECT_EQ(objekt, static_cast<IStream*>(&stream));
    EXPECT_EQ(stream.QueryInterface(IID_IUnknown, &objekt), S_OK);
    EXPECT_EQ(stream.GetReferenzen(), 0); // QueryInterface zählt nicht
    EXPECT_EQ(stream.QueryInterface(IID_ISequentialStream, &objekt), E_NOINTERFACE);
    EXPECT_EQ(stream.QueryInterface(IID_IStream, nullptr), E_POINTER);

    // The counter goes 0, 1, 2, 1, 0; one more Release takes it to -1, which a ULONG shows as
    // 0xFFFFFFFF. The stream is a local variable, so Release must not delete it.
    stream.AddRef();
    stream.AddRef();
    stream.Release();
    stream.Release();
    EXPECT_EQ(stream.Release(), 0xFFFFFFFFu); // -1, und das Objekt lebt weiter
    ULONG n = 0;
    EXPECT_EQ(stream.Write("abc", 3, &n), S_OK);
    EXPECT_EQ(n, 3u);

    ULARGE_INTEGER groesse{};
    EXPECT_EQ(stream.SetSize(groesse), E_NOTIMPL);
    EXPECT_EQ(stream.Commit(0), E_NOTIMPL);
    EXPECT_EQ(stream.Clone(nullptr), E_NOTIMPL);
    EXPECT_EQ(stream.LockRegion(groesse, groesse, 0), S_OK);
    EXPECT_EQ(stream.Read(nullptr, 1, &n), E_POINTER);

    // Without an archive the calls answer E_POINTER instead of reaching through the null pointer.
    KvStream ohne(nullptr);
    char c;
    EXPECT_EQ(ohne.Read(&c, 1, &n), E_POINTER);
    EXPECT_EQ(ohne.Write(&c, 1, &n), E_POINTER);
    LARGE_INTEGER null{};
    EXPECT_EQ(ohne.Seek(null, STREAM_SEEK_SET, nullptr), E_POINTER);
    STATSTG st;
    EXPECT_EQ(ohne.Stat(&st, 0), E_POINTER);
}

TEST(KvStream, LesenSeekUndStat) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"strom.bin");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, "0123456789", 10));
    KvFile datei(pfad.c_str(), 514, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    KvStream stream(&ar);

    char puffer[16] = {};
    // Starts at a value no read here can give, so the check shows that Read sets it.
    ULONG n = 99;
    EXPECT_EQ(stream.Read(puffer, 4, &n), S_OK);
    EXPECT_EQ(n, 4u);
    LARGE_INTEGER d{};
    ULARGE_INTEGER pos{};
    EXPECT_EQ(stream.Seek(d, STREAM_SEEK_END, &pos), S_OK);
    EXPECT_EQ(pos.QuadPart, 10u);
    EXPECT_EQ(stream.Read(puffer, 4, &n), S_OK); // hinter dem Ende
    EXPECT_EQ(n, 0u);
    // Three back from the end at 10 gives 7, so a request for 8 bytes finds only the last three.
    d.QuadPart = -3;
    EXPECT_EQ(stream.Seek(d, STREAM_SEEK_CUR, &pos), S_OK);
    EXPECT_EQ(pos.QuadPart, 7u);
    EXPECT_EQ(stream.Read(puffer, 8, &n), S_OK);
    EXPECT_EQ(n, 3u);

    STATSTG st;
    EXPECT_EQ(stream.Stat(&st, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(st.pwcsName, nullptr);
    EXPECT_EQ(st.type, static_cast<DWORD>(STGTY_STREAM));
    EXPECT_EQ(st.cbSize.QuadPart, 10u);
    EXPECT_EQ(st.grfLocksSupported, static_cast<DWORD>(LOCK_EXCLUSIVE));
    // The two halves are joined, since either one alone could be 0 in a valid time.
    EXPECT_NE(st.mtime.dwLowDateTime | st.mtime.dwHighDateTime, 0u);
    EXPECT_EQ(stream.Stat(&st, STATFLAG_DEFAULT), S_OK);
    ASSERT_NE(st.pwcsName, nullptr);
    EXPECT_STREQ(st.pwcsName, L"strom.bin");
    // Stat allocates the name with the COM task allocator and hands it to the caller, who must
    // free it.
    CoTaskMemFree(st.pwcsName);
    EXPECT_EQ(stream.Stat(nullptr, 0), E_POINTER);
}

// Eine Bildliste als Eintragsfolge mitten im Archiv: davor und danach liegen eigene Einträge.
TEST(KvStream, BildlisteDurchDasArchiv) {
    HIMAGELIST liste = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 1);
    ASSERT_NE(liste, nullptr);
    HDC bildschirm = GetDC(nullptr);
    for (int k = 0; k < 3; ++k) {
        HBITMAP bild = CreateCompatibleBitmap(bildschirm, 16, 16);
        // ImageList_Add copies the bitmap, so the original may be deleted at once.
        ASSERT_GE(ImageList_Add(liste, bild, nullptr), 0);
        DeleteObject(bild);
    }
    ReleaseDC(nullptr, bildschirm);

    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"bilder.bin");
    {
        KvFile datei(pfad.c_str(), 257, 128);
        KvDateiStream ar(&datei, 2, 4096, nullptr);
        ar << 11 << L"Bilder";
        KvStream stream(&ar);
        EXPECT_TRUE(ImageList_Write(liste, &stream));
        ar << 22;
        // Close comes while the file object still exists; the block then ends both before the file
        // is opened again for reading.
        EXPECT_EQ(ar.Close(), 1);
    }
    ImageList_Destroy(liste);

    KvFile datei(pfad.c_str(), 512, 128);
    KvDateiStream ar(&datei, 1, 4096, nullptr);
    int vorher = 0, nachher = 0;
    KvStringW text;
    ar >> vorher >> text;
    KvStream stream(&ar);
    HIMAGELIST gelesen = ImageList_Read(&stream);
    // Gives 22 only if ImageList_Read consumed exactly the bytes that ImageList_Write produced.
    ar >> nachher;
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(gelesen), 3);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(gelesen, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    EXPECT_EQ(vorher, 11);
    EXPECT_STREQ(text.getData(), L"Bilder");
    EXPECT_EQ(nachher, 22);
    ImageList_Destroy(gelesen);
}
