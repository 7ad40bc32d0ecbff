/*
 * Runs KvFile and KvSicherDatei against real files in a temporary folder and compares the outcome
 * with direct Windows calls. An opening word is translated into access, sharing and creation
 * settings, and its effect is checked both in the translation and on disk. Further tests cover
 * return values at the end of a file or on a closed one, texts with and without NUL, duplicated
 * handles, path operations and searches. KvSicherDatei writes beside its target and replaces it in
 * a final step. The order of closing matters throughout, since a file opened without sharing
 * cannot be opened again while its handle lives.
 */
#include "gantrel/base/KvFile.h"
#include "gantrel/base/KvTransaction.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using Bytes = std::vector<unsigned char>;

// Takes int values so that characters and numbers can be mixed in one list, and cuts each down to
// a byte.
Bytes B(std::initializer_list<int> werte) {
    Bytes b;
    for (int w : werte)
        b.push_back(static_cast<unsigned char>(w));
    return b;
}

// Asks the running system instead of relying on the headers, so the transaction test can choose
// its branch at run time.
bool HatFunktion(const char* name) {
    return GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name) != nullptr;
}

} // namespace

// Die Öffnungswörter, die das Programm benutzt, auf echten Dateien.
TEST(KvFile, OeffnungswoerterAufEchtenDateien) {
    // groesse tells whether old content survived: 3 means it was kept, 0 that the file was emptied
    // or newly created.
    struct Fall {
        unsigned modus;
        bool vorhanden;             // Datei existiert vorher mit "abc"
        bool offen;                 // Open gelingt
        unsigned long long groesse; // Größe nach dem Öffnen
        bool lesbar;
        bool schreibbar;
    };
    // 258 and 257 create a missing file and empty an existing one. 514 and 512 need an existing
    // file and keep its content. 0x500 combines both: it creates when missing and keeps when
    // present.
    const Fall faelle[] = {
        {258, true, true, 0, true, true},    {258, false, true, 0, true, true},
        {514, true, true, 3, true, true},    {514, false, false, 0, false, false},
        {512, true, true, 3, true, false},   {512, false, false, 0, false, false},
        {257, true, true, 0, false, true},   {257, false, true, 0, false, true},
        {0x500, true, true, 3, true, false}, {0x500, false, true, 0, false, false},
        {0x502, true, true, 3, true, true},
    };
    kvtest::TempOrdner ordner;
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Modus " << f.modus << (f.vorhanden ? " vorhanden" : " fehlt"));
        // A new name per case, so no file left by an earlier case can influence whether this one
        // exists.
        std::wstring pfad = ordner.Datei((L"m" + std::to_wstring(++nr) + L".bin").c_str());
        if (f.vorhanden) {
            ASSERT_TRUE(kvtest::SchreibeDatei(pfad, "abc", 3));
        }
        KvFile datei;
        ASSERT_EQ(datei.Open(pfad.c_str(), f.modus, 128), f.offen ? 1 : 0);
        if (!f.offen) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
            EXPECT_FALSE(datei.IsFileOpen());
            continue;
        }
        EXPECT_EQ(datei.GetFileSize(), f.groesse);
        char puffer[4] = {};
        // Two reasons lead to 0xFFFFFFFF here: the mode grants no read access, as with 257, or the
        // file is empty, as after 258.
        unsigned long gelesen = datei.Read(puffer, 3);
        if (f.lesbar && f.groesse > 0)
            EXPECT_EQ(gelesen, 3u);
        else
            EXPECT_EQ(gelesen, 0xFFFFFFFFu);
        datei.SeektoBegin();
        // An open file without write access returns 0, whereas a closed file returns 0xFFFFFFFF.
        unsigned long geschrieben = datei.Write("xy", 2);
        EXPECT_EQ(geschrieben, f.schreibbar ? 2u : 0u);
        EXPECT_EQ(Text(datei.GetFileName()), std::wstring((L"m" + std::to_wstring(nr) + L".bin").c_str()));
        EXPECT_EQ(Text(datei.GetPath()), std::wstring(pfad.c_str()));
        EXPECT_EQ(datei.Close(), 1);
    }
}

TEST(KvFile, FreigabeBitsSteuernZweitesOeffnen) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"geteilt.bin");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, "abc", 3));
    struct Fall {
        unsigned erster;
        unsigned zweiter;
        bool geht;
    };
    // Windows checks both ways: the first handle's sharing must permit the second one's access,
    // and the second one's sharing must permit the access the first already has. That is why 0x220
    // followed by 0x242 fails, as the second also wants to write.
    const Fall faelle[] = {
        {514, 512, false},     // ohne Freigabe
        {0x220, 0x220, true},  // andere dürfen lesen
        {0x220, 0x242, false}, // ... aber nicht schreiben
        {0x242, 0x242, true},  // alles erlaubt
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erster << " dann " << f.zweiter);
        // Both objects live until the end of the pass, so the second open meets the first handle,
        // and the next case starts with the file closed.
        KvFile a(pfad.c_str(), f.erster, 128);
        ASSERT_TRUE(a.IsFileOpen());
        KvFile b(pfad.c_str(), f.zweiter, 128);
        // Fetched at once, because later calls, including those inside the test macros, may
        // overwrite the error code.
        DWORD fehler = GetLastError();
        EXPECT_EQ(b.IsFileOpen() != 0, f.geht);
        if (!f.geht) {
            EXPECT_EQ(fehler, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        }
    }
}

TEST(KvFile, UebersetzungVonModusUndAttributen) {
    struct Fall {
        unsigned attribute;
        DWORD flags;
    };
    // With both access hints set, 0x18000000, only the sequential one remains. If nothing but
    // dropped bits was given, the result is 0 and not FILE_ATTRIBUTE_NORMAL, which appears only
    // for 0 and 0x80. In the last case 0x8 vanishes and its neighbours survive.
    const Fall faelle[] = {
        {0, FILE_ATTRIBUTE_NORMAL},
        {0x80, FILE_ATTRIBUTE_NORMAL},
        {0x18000000, FILE_FLAG_SEQUENTIAL_SCAN},
        {0x10000000, FILE_FLAG_RANDOM_ACCESS},
        {0x8 | 0x10 | 0x40, 0}, // nur fallengelassene Bits
        {0x1 | 0x8 | 0x80000000, 0x1 | 0x80000000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.attribute);
        EXPECT_EQ(KvFile::UebersetzeModus(258, f.attribute).flags, f.flags);
    }
    // 258 is 0x102: the 2 asks for reading and writing, and 0x100 without 0x400 creates the file
    // anew. No sharing is requested, so freigabe stays 0.
    KvFile::Oeffnung o = KvFile::UebersetzeModus(258, 128);
    EXPECT_EQ(o.zugriff, static_cast<DWORD>(GENERIC_READ | GENERIC_WRITE));
    EXPECT_EQ(o.anlage, static_cast<DWORD>(CREATE_ALWAYS));
    EXPECT_EQ(o.freigabe, 0u);
    EXPECT_TRUE(o.vererbbar);
    // Handles are inheritable unless 0x800 is set.
    EXPECT_FALSE(KvFile::UebersetzeModus(0x800, 0).vererbbar);
    EXPECT_EQ(KvFile::UebersetzeModus(0x400, 0).anlage, static_cast<DWORD>(OPEN_EXISTING));
    // With 0x100 and 0x400 together a file is created only if missing; 0x400 alone, one line
    // above, expects an existing one.
    EXPECT_EQ(KvFile::UebersetzeModus(0x503, 0).anlage, static_cast<DWORD>(OPEN_ALWAYS));
    // Sharing is read as one number from the digit 0x70, not as separate flags: 7 grants nothing,
    // and 3 means write sharing rather than a mixture of 1 and 2.
    EXPECT_EQ(KvFile::UebersetzeModus(0x73, 0).freigabe, 0u);
    EXPECT_EQ(KvFile::UebersetzeModus(0x30, 0).freigabe, static_cast<DWORD>(FILE_SHARE_WRITE));
    EXPECT_EQ(KvFile::UebersetzeModus(1, 0).zugriff, static_cast<DWORD>(GENERIC_WRITE));
}

// Das Attributwort kommt beim System an: versteckt, nur fallengelassene Bits, Löschen beim Schließen.
TEST(KvFile, AttributwortAufEchtenDateien) {
    kvtest::TempOrdner ordner;
    std::wstring versteckt = ordner.Datei(L"v.bin"), normal = ordner.Datei(L"n.bin"),
                 weg = ordner.Datei(L"w.bin");
    KvFile a(versteckt.c_str(), 258, FILE_ATTRIBUTE_HIDDEN);
    KvFile b(normal.c_str(), 258, 0x8 | 0x40);
    // Deletion happens when the handle closes, so the file must still be found before c.Close()
    // and be gone afterwards.
    KvFile c(weg.c_str(), 258, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE);
    ASSERT_TRUE(a.IsFileOpen() && b.IsFileOpen() && c.IsFileOpen());
    a.Close();
    b.Close();
    EXPECT_TRUE(GetFileAttributesW(versteckt.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_FALSE(GetFileAttributesW(normal.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_NE(GetFileAttributesW(weg.c_str()), INVALID_FILE_ATTRIBUTES);
    c.Close();
    EXPECT_EQ(GetFileAttributesW(weg.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(KvFile, ZweitesOeffnenUndNullPfadScheitern) {
    kvtest::TempOrdner ordner;
    std::wstring a = ordner.Datei(L"a.bin"), b = ordner.Datei(L"b.bin");
    KvFile datei(a.c_str(), 258, 128);
    ASSERT_TRUE(datei.IsFileOpen());
    // Kept for comparison: a refused second Open must change neither handle nor name, and must not
    // create the other file.
    HANDLE h = datei.GetFileHandle();
    EXPECT_EQ(datei.Open(b.c_str(), 258, 128), 0);
    EXPECT_EQ(datei.GetFileHandle(), h);
    EXPECT_EQ(Text(datei.GetFileName()), std::wstring(L"a.bin"));
    EXPECT_EQ(GetFileAttributesW(b.c_str()), INVALID_FILE_ATTRIBUTES);
    KvFile leer;
    EXPECT_EQ(leer.Open(nullptr, 258, 128), 0);
}

TEST(KvFile, GeschlosseneDateiUndDateiende) {
    KvFile zu;
    char c;
    // A closed file answers each call with its own failure value: all bits set for the size, 0 for
    // position, Seek, Flush, SetSize and WriteString, and 0xFFFFFFFF for Read and Write. Close
    // counts as success even with nothing open.
    EXPECT_EQ(zu.GetFileSize(), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(zu.GetPosition(), 0u);
    EXPECT_EQ(zu.Seek(5, 0), 0u);
    EXPECT_EQ(zu.Read(&c, 1), 0xFFFFFFFFu);
    EXPECT_EQ(zu.Write("x", 1), 0xFFFFFFFFu);
    EXPECT_EQ(zu.Flush(), 0);
    EXPECT_EQ(zu.SetSize(3), 0);
    EXPECT_EQ(zu.WriteString(L"x", 32), 0u);
    EXPECT_EQ(zu.Close(), 1);

    kvtest::TempOrdner ordner;
    KvFile datei(ordner.Datei(L"x.bin").c_str(), 258, 128);
    EXPECT_EQ(datei.Read(&c, 1), 0xFFFFFFFFu); // leere Datei: Ende, nicht 0
    EXPECT_EQ(datei.Write("abcdef", 6), 6u);
    EXPECT_EQ(datei.Read(&c, 1), 0xFFFFFFFFu);
    // Cutting "abcdef" to four bytes also puts the position at the new end. One step back from
    // there is offset 3, where the d stands.
    EXPECT_EQ(datei.SetSize(4), 1);
    EXPECT_EQ(datei.GetPosition(), 4u);
    EXPECT_EQ(datei.GetFileSize(), 4u);
    EXPECT_EQ(datei.Seek(-1, 2), 3u);
    EXPECT_EQ(datei.Read(&c, 1), 1u);
    EXPECT_EQ(c, 'd');
    // Needed before the next open, because mode 258 does not share the file.
    datei.Close();

    // Ein Text, der nicht geschrieben werden kann, gilt nicht als geschrieben.
    KvFile nurLesen(ordner.Datei(L"x.bin").c_str(), 512, 128);
    EXPECT_EQ(nurLesen.WriteString(L"abc", 32), 0u);
    EXPECT_EQ(nurLesen.WriteString("abc", 32), 0u);
    // Still the four bytes from before, so neither text left a part behind.
    EXPECT_EQ(nurLesen.GetFileSize(), 4u);
}

TEST(KvFile, TexteSchreibenOhneLaengenangabe) {
    // istBreit selects the overload and thus which of the two texts is used. ergebnis counts
    // characters including the NUL, so for wide texts it is half the number of bytes.
    struct Fall {
        const char* name;
        std::wstring breit;
        std::string schmal;
        bool istBreit;
        unsigned long long max;
        unsigned long long ergebnis;
        Bytes bytes;
    };
    // The limit leaves out the NUL: three characters pass with max 3 and yield 4. A text over the
    // limit is refused whole instead of being cut, and a max of 0x7FFFFF is refused even for a
    // single character.
    const Fall faelle[] = {
        {"breit abc", L"abc", "", true, 32, 4, B({'a', 0, 'b', 0, 'c', 0, 0, 0})},
        {"breit leer", L"", "", true, 32, 2, B({0, 0})},
        {"schmal leer", L"", "", false, 32, 1, B({0})},
        {"schmal abc", L"", "abc", false, 3, 4, B({'a', 'b', 'c', 0})},
        {"33 Zeichen bei max 32", std::wstring(33, L'x'), "", true, 32, 0, Bytes()},
        {"max zu gross", L"a", "", true, 0x7FFFFF, 0, Bytes()},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::wstring pfad = ordner.Datei(L"t.txt");
        {
            // Mode 257 empties the shared file for each case, so a refused text shows as an empty
            // file. The block closes it before the bytes are read back.
            KvFile datei(pfad.c_str(), 257, 128);
            ASSERT_TRUE(datei.IsFileOpen());
            unsigned long long r = f.istBreit ? datei.WriteString(f.breit.c_str(), f.max)
                                              : datei.WriteString(f.schmal.c_str(), f.max);
            EXPECT_EQ(r, f.ergebnis);
        }
        EXPECT_EQ(kvtest::LeseDatei(pfad), f.bytes);
    }
}

TEST(KvFile, TexteLesenBisNulGrenzeOderEnde) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"t.txt");
    // sizeof covers the literal's own final NUL as well: seven wide characters, 14 bytes.
    const wchar_t inhalt[] = L"abc\0de"; // zwei Texte mit je einer NUL
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, inhalt, sizeof(inhalt)));
    KvFile datei(pfad.c_str(), 512, 128);
    KvStringW s;
    // The result counts the consumed NUL: 4 for "abc" and 3 for "de". At the end it is 0 and the
    // string is emptied.
    EXPECT_EQ(datei.ReadString(s, 32), 4u);
    EXPECT_EQ(Text(s), std::wstring(L"abc"));
    EXPECT_EQ(datei.ReadString(s, 32), 3u);
    EXPECT_EQ(Text(s), std::wstring(L"de"));
    EXPECT_EQ(datei.ReadString(s, 32), 0u);
    EXPECT_EQ(s.getCount(), 0u);
    datei.Close();

    // Ohne NUL: der ganze Inhalt.
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, "Version 7", 9));
    KvFile ohneNul(pfad.c_str(), 512, 128);
    KvStringA a;
    // The end of the file finishes the text too. No NUL was consumed, so the result is the plain 9
    // characters.
    EXPECT_EQ(ohneNul.ReadString(a, 4096), 9u);
    EXPECT_EQ(Text(a), std::string("Version 7"));
    ohneNul.Close();

    // Genau an der Grenze: die NUL bleibt für den nächsten Aufruf.
    std::string lang(32, 'q');
    // c_str() supplies the terminator, so 33 bytes are 32 letters and one NUL.
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, lang.c_str(), 33));
    KvFile grenze(pfad.c_str(), 512, 128);
    EXPECT_EQ(grenze.ReadString(a, 32), 32u);
    EXPECT_EQ(Text(a), std::string(lang.c_str()));
    // The leftover NUL reads as an empty text with result 1. A caller therefore has to recognise
    // the end by the result 0, not by an empty string.
    EXPECT_EQ(grenze.ReadString(a, 32), 1u);
    EXPECT_EQ(a.getCount(), 0u);
    EXPECT_EQ(grenze.ReadString(a, 0x7FFFFF), 0u);
}

// Kopien halten eigene Handles: keine schließt das Handle einer anderen.
TEST(KvFile, KopienSchliessenKeinHandleDoppelt) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"k.bin");
    KvFile original(pfad.c_str(), 258, 128);
    ASSERT_TRUE(original.IsFileOpen());
    {
        KvFile kopie(original);
        EXPECT_TRUE(kopie.IsFileOpen());
        EXPECT_NE(kopie.GetFileHandle(), original.GetFileHandle());
        EXPECT_EQ(Text(kopie.GetFileName()), std::wstring(L"k.bin"));
        KvFile zugewiesen;
        zugewiesen = original;
        // Duplicated handles share one file position, so each write continues where the previous
        // object stopped: "ab", "cd" and then "ef" from the original, ending at 6.
        EXPECT_EQ(zugewiesen.Write("ab", 2), 2u);
        EXPECT_EQ(kopie.Write("cd", 2), 2u);
    }
    // Die Kopien sind weg, das Original schreibt weiter (gemeinsame Position).
    EXPECT_EQ(original.Write("ef", 2), 2u);
    EXPECT_EQ(original.GetPosition(), 6u);
    EXPECT_EQ(original.Close(), 1);
    EXPECT_EQ(kvtest::LeseDatei(pfad), B({'a', 'b', 'c', 'd', 'e', 'f'}));
    // Kein Handle blieb offen: die Datei lässt sich löschen.
    EXPECT_TRUE(DeleteFileW(pfad.c_str()));

    KvFile roh;
    // A raw handle brings no path with it, so the name stays empty although the file is open and
    // writable.
    roh = CreateFileW(ordner.Datei(L"r.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_TRUE(roh.IsFileOpen());
    EXPECT_EQ(roh.GetFileName().getCount(), 0u);
    EXPECT_EQ(roh.Write("x", 1), 1u);
}

TEST(KvFile, ReOpenGibtNeuesHandleMitNamen) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"re.bin");
    // Sharing is required here; without it the second handle from ReOpen would be refused while
    // this one is open.
    KvFile datei(pfad.c_str(), 0x142, 128); // anlegen, andere dürfen alles
    ASSERT_EQ(datei.Write("abc", 3), 3u);
    datei.SeektoBegin();
    // The requested sharing has to include writing, because the original handle already holds
    // write access.
    KvFile neu = datei.ReOpen(GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
    ASSERT_TRUE(neu.IsFileOpen()) << GetLastError();
    EXPECT_NE(neu.GetFileHandle(), datei.GetFileHandle());
    EXPECT_EQ(Text(neu.GetFileName()), std::wstring(L"re.bin"));
    char puffer[3];
    EXPECT_EQ(neu.Read(puffer, 3), 3u);
    KvFile zu;
    // Reopening a closed file gives back an object that is closed as well, rather than a copy with
    // a name.
    EXPECT_FALSE(zu.ReOpen(GENERIC_READ, 0, 0).IsFileOpen());
}

TEST(KvFile, PfadoperationenUndSuche) {
    kvtest::TempOrdner ordner;
    std::wstring a = ordner.Datei(L"a.dat"), b = ordner.Datei(L"b.dat"), c = ordner.Datei(L"c.dat");
    KvFile datei(a.c_str(), 258, 128);
    datei.Write("abc", 3);
    datei.Close(); // der Pfad bleibt für die Pfadoperationen
    // The second argument forbids overwriting, so the repeated copy fails on the file the first
    // one made.
    EXPECT_EQ(datei.CopyFileW(b.c_str(), 1), 1);
    EXPECT_EQ(datei.CopyFileW(b.c_str(), 1), 0); // gibt es schon
    EXPECT_EQ(datei.MoveFileW(b.c_str(), c.c_str()), 1);
    EXPECT_EQ(kvtest::LeseDatei(c), B({'a', 'b', 'c'}));
    EXPECT_EQ(datei.CopyFileW(nullptr, 0), 0);
    // For a null path this returns 0, not the INVALID_FILE_ATTRIBUTES that the direct call gives
    // for a missing file.
    EXPECT_EQ(datei.GetFileAttributesW(nullptr), 0u);
    EXPECT_EQ(datei.SetFileAttributesW(c.c_str(), FILE_ATTRIBUTE_READONLY), 1);
    WIN32_FILE_ATTRIBUTE_DATA info{};
    EXPECT_EQ(datei.GetFileAttributesExW(c.c_str(), &info), 1);
    EXPECT_TRUE(info.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(info.nFileSizeLow, 3u);
    // Windows does not delete a read-only file, so the attribute must go before DeleteFileW below
    // can succeed.
    datei.SetFileAttributesW(c.c_str(), FILE_ATTRIBUTE_NORMAL);

    KvFile suche;
    EXPECT_EQ(suche.FindClose(), 0); // keine Suche offen
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    WIN32_FIND_DATAW fd;
    ASSERT_EQ(suche.FindFirstFileW((ordner.Pfad() + L"\\*.dat").c_str(), &fd), 1);
    // The first hit was already delivered by FindFirstFileW, so counting starts at 1. b.dat was
    // moved, which leaves a.dat and c.dat.
    int treffer = 1;
    while (suche.FindNextFileW(&fd))
        ++treffer;
    EXPECT_EQ(treffer, 2);
    EXPECT_EQ(suche.FindClose(), 1);
    EXPECT_EQ(suche.FindClose(), 0); // schon beendet
    EXPECT_EQ(suche.FindFirstFileW((ordner.Pfad() + L"\\*.nix").c_str(), &fd), 0);

    EXPECT_EQ(datei.DeleteFileW(c.c_str()), 1);
    EXPECT_EQ(datei.DeleteFileW(nullptr), 0);
    EXPECT_EQ(GetFileAttributesW(c.c_str()), INVALID_FILE_ATTRIBUTES);

    // Gefundener Pfad und Namensteil bleiben nach der Rückkehr gültig.
    wchar_t* teil = nullptr;
    KvStringW gefunden = datei.SearchPathW(ordner.Pfad().c_str(), L"a.dat", nullptr, &teil);
    EXPECT_EQ(Text(gefunden), std::wstring(a.c_str()));
    ASSERT_NE(teil, nullptr);
    EXPECT_STREQ(teil, L"a.dat");
    // An unsuccessful search returns an empty text and also resets teil, which still pointed to
    // the earlier hit.
    EXPECT_EQ(datei.SearchPathW(ordner.Pfad().c_str(), L"fehlt.dat", nullptr, &teil).getCount(), 0u);
    EXPECT_EQ(teil, nullptr);
}

// Wo das System die Funktionen nicht hat (Wine), scheitert alles sauber mit "nicht implementiert".
TEST(KvFile, TransaktionOhneSystemunterstuetzungScheitertSauber) {
    kvtest::TempOrdner ordner;
    std::wstring pfad = ordner.Datei(L"tx.bin");
    KvTransaction tx;
    if (!tx.Create()) GTEST_SKIP() << "keine Transaktion zu haben";
    KvFile datei(pfad.c_str(), 258, 128, &tx);
    // Must be read before HatFunktion, whose system calls may replace the error code.
    DWORD fehler = GetLastError();
    // With system support the file stays tied to the transaction object; without it the pointer
    // has to be null again, both after the constructor and after a separate Open.
    if (HatFunktion("CreateFileTransactedW")) {
        EXPECT_TRUE(datei.IsFileOpen());
        EXPECT_EQ(datei.GetTransaction(), &tx);
    } else {
        EXPECT_FALSE(datei.IsFileOpen());
        EXPECT_EQ(fehler, static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
        EXPECT_EQ(datei.GetTransaction(), nullptr); // nach Fehlschlag zurückgesetzt
        EXPECT_EQ(datei.Open(pfad.c_str(), 258, 128, &tx), 0);
        EXPECT_EQ(datei.GetTransaction(), nullptr);
    }
    if (!HatFunktion("FindFirstFileNameW")) {
        KvFile namen;
        unsigned long laenge = MAX_PATH;
        wchar_t name[MAX_PATH];
        EXPECT_EQ(namen.FindFirstFileNameW(pfad.c_str(), &laenge, name), 0);
        fehler = GetLastError();
        EXPECT_EQ(fehler, static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
        EXPECT_EQ(namen.FindClose(), 0); // keine Suche entstanden
    }
}

// Sicheres Speichern: das Ziel wird erst nach vollständigem Schreiben ersetzt.
TEST(KvSicherDatei, ErsetztZielErstNachErfolg) {
    kvtest::TempOrdner ordner;
    std::wstring ziel = ordner.Datei(L"turnier.kvt");
    // The temporary name is the full target path with .tmp appended, so both files lie in the same
    // folder.
    std::wstring temp = ziel + L".tmp";
    ASSERT_TRUE(kvtest::SchreibeDatei(ziel, "alt", 3));

    {
        KvSicherDatei datei;
        ASSERT_EQ(datei.Beginne(ziel.c_str()), 1);
        EXPECT_EQ(Text(datei.GetTempPfad()), std::wstring(temp.c_str()));
        EXPECT_EQ(datei.Write("neu!", 4), 4u);
        EXPECT_EQ(kvtest::LeseDatei(ziel), B({'a', 'l', 't'})); // noch das Alte
        EXPECT_EQ(datei.Ersetze(), 1);
    }
    EXPECT_EQ(kvtest::LeseDatei(ziel), B({'n', 'e', 'u', '!'}));
    EXPECT_EQ(GetFileAttributesW(temp.c_str()), INVALID_FILE_ATTRIBUTES);

    // Abbruch mitten im Schreiben (Objekt stirbt ohne Ersetze): Ziel bleibt, temporäre Datei ist weg.
    {
        // Never reaches Ersetze, so the destructor at the end of the block has to remove the
        // temporary file.
        KvSicherDatei datei;
        ASSERT_EQ(datei.Beginne(ziel.c_str()), 1);
        datei.Write("halb", 4);
    }
    EXPECT_EQ(kvtest::LeseDatei(ziel), B({'n', 'e', 'u', '!'}));
    EXPECT_EQ(GetFileAttributesW(temp.c_str()), INVALID_FILE_ATTRIBUTES);

    // Ersetzen scheitert (Ziel ist ein Ordner): Fehler, temporäre Datei weg.
    std::wstring ordnerZiel = ordner.Datei(L"ordner");
    ASSERT_TRUE(CreateDirectoryW(ordnerZiel.c_str(), nullptr));
    KvSicherDatei datei;
    // Starting succeeds even though the target is a folder, because only the file with .tmp is
    // created at this point. The conflict appears in Ersetze, which has to clean up and leave the
    // folder in place.
    ASSERT_EQ(datei.Beginne(ordnerZiel.c_str()), 1);
    datei.Write("x", 1);
    EXPECT_EQ(datei.Ersetze(), 0);
    EXPECT_EQ(GetFileAttributesW((ordnerZiel + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(GetFileAttributesW(ordnerZiel.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // The failed replacement has ended the operation, so repeating it reports failure instead of
    // trying again.
    EXPECT_EQ(datei.Ersetze(), 0); // nichts mehr offen
}
