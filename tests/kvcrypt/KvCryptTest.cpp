/*
 * Checks a password-driven cipher on 32-byte blocks at three levels: fixed expected values for
 * hash, start block and ciphertext, the single steps of a round, and whole passes over in-memory
 * files. The helpers produce repeatable input and read the derived key and the working S-box back
 * through the public steps, so that tests can compare them. A password has to be set before
 * anything is encrypted, and several tests check that a refused call leaves data, position and
 * password as they were. File passes move the file position, so the tests rewind between writing,
 * encrypting and reading back.
 */
#include "kvcrypt/KvCrypt.h"

#include "gantrel/base/KvMemFile.h"
#include "gantrel/base/KvStringA.h"
#include "tests/kvcrypt/KvCryptTestHilfe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kvcrypttest::Gekettet;
using Bytes = std::vector<unsigned char>;

std::string Hex(const unsigned char* daten, size_t n) {
    std::string s;
    // Two hex digits plus the terminating zero that snprintf writes.
    char teil[3];
    for (size_t i = 0; i < n; ++i) {
        snprintf(teil, sizeof(teil), "%02x", daten[i]);
        s += teil;
    }
    return s;
}

// Repeatable test data. The seed only adds a constant, and within any 32-byte result all values
// differ, so swapping two places in a block always shows. Example: i = 8 with seed 0 gives 8 * 131
// + 1 = 1049, which is 25 after the mask.
Bytes Muster(size_t n, unsigned saat) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>((i * 131 + saat * 17 + (i >> 3)) & 0xFF);
    return b;
}

// Characters run from 33 to 122, so none is zero and c_str() hands over the full n characters. The
// pattern repeats after 90 characters, as 37 and 90 share no factor.
std::string LangesPasswort(size_t n) {
    std::string s(n, 'x');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(33 + (i * 37) % 90);
    return s;
}

// Reads from the beginning and so moves the file position. Check GetPosition() before calling
// this, and rewind before the next pass over the same file.
Bytes Inhalt(KvMemFile& datei) {
    Bytes b(static_cast<size_t>(datei.GetFileSize()));
    datei.SeektoBegin();
    // An empty vector may return a null pointer from data(), so nothing is read for an empty file.
    if (!b.empty()) datei.Read(b.data(), static_cast<unsigned long>(b.size()));
    return b;
}

// Leaves the file rewound, so that a pass started next finds the first byte and not the end of
// what was just written.
void Fuelle(KvMemFile& datei, const Bytes& b) {
    datei.Write(b.data(), static_cast<unsigned long>(b.size()));
    datei.SeektoBegin();
}

// Schlüssel und S-Boxen sind nur über die öffentlichen Einzelschritte zu sehen: LinksXOR auf einem
// Nullblock ergibt die 32 Schlüsselbytes seiner Runde (ROL von 0 bleibt 0).
Bytes Schluesselbytes(KvCrypt& c) {
    // 16 rounds of 32 bytes each: index 32 * r + i is byte i of the key for round r.
    Bytes s(512);
    for (int r = 0; r < 16; ++r) {
        // The block must be zero again for every round. Otherwise the XOR would mix the key bytes
        // of the round before into the result.
        unsigned char block[32] = {};
        c.LinksXOR(block, r);
        memcpy(s.data() + 32 * r, block, 32);
    }
    return s;
}

// Die Arbeits-S-Box (oder ihre Umkehrung), abgelesen an den Werten 0 bis 255.
Bytes Arbeitstabelle(KvCrypt& c, bool invers) {
    // Eight blocks cover all byte values, as block k carries 32k to 32k + 31. Substitution
    // replaces each byte where it stands, so t[v] ends up as the image of v. For k = 2 and i = 5
    // the input is 69 and the result lands in t[69].
    Bytes t(256);
    for (int k = 0; k < 8; ++k) {
        unsigned char block[32];
        for (int i = 0; i < 32; ++i)
            block[i] = static_cast<unsigned char>(32 * k + i);
        if (invers)
            c.TauschemitInvSBox(block);
        else
            c.TauschemitSBox(block);
        memcpy(t.data() + 32 * k, block, 32);
    }
    return t;
}

// Die Folge der Windows-Laufzeit nach srand(1).
TEST(KvCryptZufall, FolgtDerLaufzeitFolge) {
    // One object serves the whole loop because each call moves the sequence on by one step.
    KvCrypt::Zufall z(1);
    const int erwartet[] = {41, 18467, 6334, 26500, 19169};
    for (int e : erwartet)
        EXPECT_EQ(e, z.Naechste());
}

TEST(KvCrypt, BekannteHashwerte) {
    struct Fall {
        const char* passwort;
        long long hash;
    };
    // A hash of 0 is a valid result, as "a" shows, so it can't serve as a sign that no password is
    // set. IstPasswortGesetzt() answers that question.
    const Fall faelle[] = {{"a", 0}, {"ab", 9506}, {"Abc1", 64038051}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.passwort);
        KvCrypt c;
        ASSERT_TRUE(c.SetPasswort(f.passwort));
        EXPECT_EQ(f.hash, c.GetHash());
    }
}

TEST(KvCrypt, StartblockZuAbc1) {
    KvCrypt c;
    unsigned char block[32];
    // The fill value makes a write visible: the call without a password has to return false and
    // leave the buffer alone.
    memset(block, 0x11, sizeof(block));
    EXPECT_FALSE(c.ErstelleCryptBlock(block));
    EXPECT_EQ(0x11, block[0]);
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    ASSERT_TRUE(c.ErstelleCryptBlock(block));
    EXPECT_EQ("5ff9c0fa69464ebeb9010ceca7783273e45a2f15e0cfd8a981a40473e45a2f15", Hex(block, 32));
    // Null is refused although a password is set by now, so this result comes from the pointer
    // alone.
    EXPECT_FALSE(c.ErstelleCryptBlock(nullptr));
}

// Diese Werte halten S-Box, Tauschtabellen, Zufallsfolge und Ersatzbyte fest: ändern sie sich,
// ist jede vorhandene verschlüsselte Datei verloren. ("b" braucht das Ersatzbyte.)
TEST(KvCrypt, FesteSchluesseltexte) {
    struct Fall {
        const char* passwort;
        const char* schluesseltext;
    };
    const Fall faelle[] = {
        {"Abc1", "4cbc1cc3c410b5cae12d627d682f612e10dbb0f2f6c654aa783650abbe45112e"},
        {"a", "c3bbf6fc8d3e1d62eb001b858adbdc844571d74c47b1578e5654249f615e372c"},
        {"ab", "b1434b907fc75bdd5bb2ede02aa0d383ddca84a58f3918b7e9e87cfa25167634"},
        {"b", "91dff6e140ebd651a6d252b99735c4352b762a0492fb8df1f75ea5163441d2bf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.passwort);
        KvCrypt c;
        ASSERT_TRUE(c.SetPasswort(f.passwort));
        unsigned char block[32];
        for (int i = 0; i < 32; ++i)
            block[i] = static_cast<unsigned char>(i * 7);
        ASSERT_TRUE(c.Verschluessel(block));
        EXPECT_EQ(f.schluesseltext, Hex(block, 32));
    }
}

TEST(KvCrypt, TestePasswort) {
    struct Fall {
        const char* text;
        bool gut;
    };
    // A good password needs a lower-case letter, a capital and a digit, in any order; three
    // characters can be enough and other characters are allowed. Umlauts don't count as capitals:
    // "ÄbÖ1" has a lower-case letter and a digit and still fails.
    const Fall faelle[] = {{"aB1", true}, {"abc", false}, {"ABC1", false}, {"abc1", false}, {"", false},
                           {"Ab", false}, {"1aZ", true},  {"ÄbÖ1", false}, {"xY9!", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        KvStringA text(f.text);
        EXPECT_EQ(f.gut, KvCrypt::TestePasswort(text));
    }
}

TEST(KvCrypt, RundreiseFuerKurzeUndLangePasswoerter) {
    // Lengths 1, 2 and 600 lie on both sides of the 512 key bytes, so both the stretching of a
    // short password and the handling of a long one are run.
    const std::string passwoerter[] = {"x", "ab", LangesPasswort(600)};
    for (const std::string& pw : passwoerter) {
        SCOPED_TRACE(pw.size());
        KvCrypt c;
        ASSERT_TRUE(c.SetPasswort(pw.c_str()));
        for (unsigned saat = 0; saat < 4; ++saat) {
            Bytes klar = Muster(32, saat);
            Bytes block = klar;
            ASSERT_TRUE(c.Verschluessel(block.data()));
            // Without this check a cipher that did nothing at all would pass the round trip.
            EXPECT_NE(klar, block);
            ASSERT_TRUE(c.Entschluessel(block.data()));
            EXPECT_EQ(klar, block);
        }
    }
}

TEST(KvCrypt, GleichesPasswortGleicherSchluesseltext) {
    KvCrypt a, b;
    ASSERT_TRUE(a.SetPasswort("Turnier2026"));
    ASSERT_TRUE(b.SetPasswort("Turnier2026"));
    Bytes x = Muster(32, 7), y = x, z = x;
    a.Verschluessel(x.data());
    b.Verschluessel(y.data());
    // The second encryption with the same object shows that a block leaves no trace in it. If the
    // S-box stayed rotated after the first call, z would differ from x.
    a.Verschluessel(z.data());
    EXPECT_EQ(x, y);
    EXPECT_EQ(x, z);
    KvCrypt anders;
    anders.SetPasswort("Turnier2027");
    Bytes w = Muster(32, 7);
    anders.Verschluessel(w.data());
    EXPECT_NE(x, w);
}

TEST(KvCrypt, OhneGueltigesPasswortBleibtAllesUnveraendert) {
    KvCrypt c;
    Bytes block = Muster(32, 1), vorher = block;
    EXPECT_FALSE(c.Verschluessel(block.data()));
    EXPECT_FALSE(c.Entschluessel(block.data()));
    // Both refused calls must leave the block untouched, not half processed.
    EXPECT_EQ(vorher, block);
    EXPECT_FALSE(c.SetPasswort(""));
    EXPECT_FALSE(c.SetPasswort(nullptr));
    EXPECT_FALSE(c.IstPasswortGesetzt());

    ASSERT_TRUE(c.SetPasswort("ab"));
    // A refused password doesn't clear the one already set: the hash of "ab" and the set state
    // both remain.
    EXPECT_FALSE(c.SetPasswort(""));
    EXPECT_EQ(9506, c.GetHash());
    EXPECT_TRUE(c.IstPasswortGesetzt());
    EXPECT_FALSE(c.Verschluessel(nullptr));
    EXPECT_FALSE(c.Entschluessel(nullptr));
}

TEST(KvCrypt, SchluesselHatKeineNullbytes) {
    // "b" ergibt an Position 32 ein Nullbyte, das ersetzt wird.
    const std::string passwoerter[] = {"a", "b", "Abc1", LangesPasswort(600)};
    for (const std::string& pw : passwoerter) {
        // Short passwords appear as text in a failure message, the 600-character one only as its
        // length.
        SCOPED_TRACE(pw.size() < 10 ? pw : std::to_string(pw.size()));
        KvCrypt c;
        ASSERT_TRUE(c.SetPasswort(pw.c_str()));
        Bytes s = Schluesselbytes(c);
        // XOR with a zero key byte would leave the data byte as it is, which is why the key must
        // not contain any.
        for (int i = 0; i < 512; ++i)
            ASSERT_NE(0, s[i]) << i;
    }
    KvCrypt b;
    b.SetPasswort("b");
    // Index 32 is the first key byte of round 1. Checking the exact value matters because another
    // replacement byte would change the key, and with it the ciphertext.
    EXPECT_EQ(KvCrypt::NullErsatz, Schluesselbytes(b)[32]);
}

TEST(KvCrypt, NurDie513ErstenBytesBestimmenDenSchluessel) {
    // Der Hash sieht jedes Byte; frühe Bytes verlieren sich allerdings in der 64-Bit-Rechnung,
    // daher hier das letzte.
    std::string eins = LangesPasswort(700), zwei = eins;
    // The choice between 'q' and 'r' guarantees a real change whatever character stood there.
    // Index 699 holds 'B', so it becomes 'q'.
    zwei[699] = zwei[699] == 'q' ? 'r' : 'q';
    KvCrypt a, b;
    a.SetPasswort(eins.c_str());
    b.SetPasswort(zwei.c_str());
    EXPECT_EQ(Schluesselbytes(a), Schluesselbytes(b));
    EXPECT_NE(a.GetHash(), b.GetHash());

    zwei = eins;
    // Index 512 is the 513th byte and the last one that still reaches the key. Starting again from
    // eins keeps this the only difference.
    zwei[512] = zwei[512] == 'q' ? 'r' : 'q';
    KvCrypt c;
    c.SetPasswort(zwei.c_str());
    EXPECT_NE(Schluesselbytes(a), Schluesselbytes(c));
}

TEST(KvCrypt, TabellenErfuellenIhreRegeln) {
    bool gesehen[256] = {};
    for (int i = 0; i < 256; ++i)
        gesehen[KvCrypt::SBOX[i / 16][i % 16]] = true;
    for (int i = 0; i < 256; ++i)
        EXPECT_TRUE(gesehen[i]) << i;

    // In every pair of tables, entry k of the first names the partner of entry k of the second.
    // The 16 pairs together must name each of the 32 positions exactly once.
    const int* paare[4][2] = {{KvCrypt::Tauschindex1, KvCrypt::Tauschindex2},
                              {KvCrypt::Tauschindex1, KvCrypt::Tauschindex3},
                              {KvCrypt::Tauschindex4, KvCrypt::Tauschindex5},
                              {KvCrypt::Tauschindex4, KvCrypt::Tauschindex6}};
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        int zaehler[32] = {};
        for (int k = 0; k < 16; ++k) {
            // The range is asserted first because the values index zaehler just below, and a
            // failed ASSERT leaves the test before that happens.
            ASSERT_GE(paare[s][0][k], 0);
            ASSERT_LT(paare[s][0][k], 32);
            ASSERT_GE(paare[s][1][k], 0);
            ASSERT_LT(paare[s][1][k], 32);
            ++zaehler[paare[s][0][k]];
            ++zaehler[paare[s][1][k]];
        }
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(1, zaehler[i]) << i;
    }
}

TEST(KvCrypt, EinzelschritteSindUmkehrbar) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(r);
        Bytes klar = Muster(32, r), b = klar;
        c.TauscheEintraege(b.data(), r);
        EXPECT_NE(klar, b);
        // Swapping pairs is its own inverse, so encryption and decryption can share this step.
        c.TauscheEintraege(b.data(), r);
        EXPECT_EQ(klar, b);
        c.LinksXOR(b.data(), r);
        EXPECT_NE(klar, b);
        // RechtsXOR counts its rounds from the other end of the key: round r of LinksXOR is undone
        // by round 15 - r, for example 3 by 12. Decryption can therefore also count upwards from
        // 0.
        c.RechtsXOR(b.data(), 15 - r);
        EXPECT_EQ(klar, b);
        c.RolPuffer(b.data());
        // RolPuffer moves whole bytes one place to the left, and the first one wraps round to the
        // end.
        EXPECT_EQ(klar[0], b[31]);
        c.RorPuffer(b.data());
        EXPECT_EQ(klar, b);
    }
    // Schritte mit Nullzeiger tun nichts.
    c.TauscheEintraege(nullptr, 0);
    c.LinksXOR(nullptr, 0);
    c.RechtsXOR(nullptr, 0);
    c.RolPuffer(nullptr);
    c.RorPuffer(nullptr);
    c.TauschemitSBox(nullptr);
    c.TauschemitInvSBox(nullptr);
}

TEST(KvCrypt, SBoxDrehungen) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    // Nach CopySBoxen(0) ist die Arbeitstabelle die verschlüsselte S-Box selbst.
    c.CopySBoxen(0);
    Bytes vorher = Arbeitstabelle(c, false);
    // A rotation by 0 must leave the table as it is.
    c.RolSBox(0);
    EXPECT_EQ(vorher, Arbeitstabelle(c, false));
    Bytes invers = Arbeitstabelle(c, true);
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(x, invers[vorher[x]]);

    c.RolSBox(1);
    Bytes gedreht = Arbeitstabelle(c, false);
    // A left rotation by one puts entry 1 in place 0 and wraps entry 0 round to place 255.
    EXPECT_EQ(vorher[0], gedreht[255]);
    EXPECT_EQ(vorher[1], gedreht[0]);

    // CopySBoxen(16) sets up the state from which 16 single RorSBox steps lead back to that of
    // CopySBoxen(0). Both tables must arrive there together, so the inverse is checked again.
    c.CopySBoxen(16);
    for (int i = 0; i < 16; ++i)
        c.RorSBox();
    EXPECT_EQ(vorher, Arbeitstabelle(c, false));
    invers = Arbeitstabelle(c, true);
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(x, invers[vorher[x]]);

    Bytes b = Muster(32, 3), klar = b;
    c.TauschemitSBox(b.data());
    c.TauschemitInvSBox(b.data());
    EXPECT_EQ(klar, b);
}

TEST(KvCrypt, BitRotation) {
    struct Fall {
        unsigned char wert;
        int n;
        unsigned char links;
        unsigned char rechts;
    };
    // 0x81 is 1000 0001, so one step left gives 0x03 and one step right 0xC0. Zero and negative
    // counts change nothing, 8 is a full turn, and 9 acts like 1. A turn by 4 swaps the two halves
    // of the byte, so both directions agree.
    const Fall faelle[] = {{0x81, 1, 0x03, 0xC0}, {0x81, 0, 0x81, 0x81}, {0x81, -3, 0x81, 0x81},
                           {0x12, 4, 0x21, 0x21}, {0x12, 8, 0x12, 0x12}, {0x12, 9, 0x24, 0x09}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        EXPECT_EQ(f.links, KvCrypt::ROL(f.wert, f.n));
        EXPECT_EQ(f.rechts, KvCrypt::ROR(f.wert, f.n));
    }
}

TEST(KvCrypt, ZuweisungUebernimmtDenSchluessel) {
    KvCrypt a;
    a.SetPasswort("Abc1");
    KvCrypt b;
    // Only a ever receives the password. Assignment and copy constructor must both carry over
    // everything encryption needs, which the equal ciphertexts prove.
    b = a;
    KvCrypt c(a);
    Bytes x = Muster(32, 2), y = x, z = x;
    a.Verschluessel(x.data());
    b.Verschluessel(y.data());
    c.Verschluessel(z.data());
    EXPECT_EQ(x, y);
    EXPECT_EQ(x, z);
    EXPECT_EQ(a.GetHash(), b.GetHash());
}

// ---- Durchläufe über Dateien ----

TEST(KvCryptDatei, AnOrtRundetAufGanzeBloecke) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    for (bool kette : {false, true}) {
        SCOPED_TRACE(kette);
        KvMemFile datei;
        Bytes klar = Muster(33, 5);
        Fuelle(datei, klar);
        ASSERT_TRUE(kette ? c.VerschluesselCBC(datei) : c.Verschluessel(datei));
        // 33 bytes need two blocks, so the file grows to 64 and the position stands behind the
        // last block. It has to be rewound before decrypting.
        EXPECT_EQ(64u, datei.GetFileSize());
        EXPECT_EQ(64u, datei.GetPosition());
        datei.SeektoBegin();
        ASSERT_TRUE(kette ? c.EntschluesselCBC(datei) : c.Entschluessel(datei));
        Bytes zurueck = Inhalt(datei);
        ASSERT_EQ(64u, zurueck.size());
        EXPECT_EQ(klar, Bytes(zurueck.begin(), zurueck.begin() + 33));
        // The original length isn't stored anywhere in these passes. Decryption returns the 31
        // filling zeros too, and the caller has to remember the 33.
        EXPECT_EQ(Bytes(31, 0), Bytes(zurueck.begin() + 33, zurueck.end()));
    }
}

TEST(KvCryptDatei, NurGekettetSindGleicheBloeckeVerschieden) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    Bytes klar = Muster(32, 9);
    klar.insert(klar.end(), klar.begin(), klar.end());
    for (bool kette : {false, true}) {
        SCOPED_TRACE(kette);
        KvMemFile datei;
        Fuelle(datei, klar);
        ASSERT_TRUE(kette ? c.VerschluesselCBC(datei) : c.Verschluessel(datei));
        Bytes geheim = Inhalt(datei);
        ASSERT_EQ(64u, geheim.size());
        bool gleich = memcmp(geheim.data(), geheim.data() + 32, 32) == 0;
        // Without the chain equal plaintext blocks give equal ciphertext blocks; with it the
        // second block also depends on the first.
        EXPECT_EQ(!kette, gleich);
    }
}

// Gekettet: C(i) = E(P(i)) XOR C(i-1), C(-1) = Startblock.
TEST(KvCryptDatei, KetteFolgtDerFormel) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    Bytes klar = Muster(64, 4);
    KvMemFile datei;
    Fuelle(datei, klar);
    ASSERT_TRUE(c.VerschluesselCBC(datei));
    Bytes geheim = Inhalt(datei);
    ASSERT_EQ(64u, geheim.size());
    Bytes erwartet = Gekettet(c, klar);
    EXPECT_EQ(Hex(erwartet.data(), erwartet.size()), Hex(geheim.data(), geheim.size()));
}

TEST(KvCryptDatei, ZweiDateienKopieUndStrom) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    Bytes klar = Muster(100, 6);

    KvMemFile quelle, geheim;
    Fuelle(quelle, klar);
    // 100 bytes become four blocks, so the target holds 128 bytes, while the source is read just
    // to position 100 and isn't padded.
    ASSERT_TRUE(c.VerschluesselCBC(quelle, geheim, 100));
    EXPECT_EQ(128u, geheim.GetFileSize());
    EXPECT_EQ(100u, quelle.GetPosition());

    struct Fall {
        unsigned long n;
        size_t laenge;
    };
    // The length is rounded up to whole blocks: 100 gives 128, while 96 is exactly three blocks. 0
    // stands for everything up to the end of the source.
    const Fall faelle[] = {{100, 128}, {96, 96}, {0, 128}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        KvMemFile ziel;
        geheim.SeektoBegin();
        ASSERT_TRUE(c.EntschluesselCBC(geheim, ziel, f.n));
        Bytes zurueck = Inhalt(ziel);
        ASSERT_EQ(f.laenge, zurueck.size());
        // For 96 all bytes are data and no zeros follow; for 128 the first 100 are data and the
        // last 28 must be zero.
        size_t daten = f.laenge < 100 ? f.laenge : 100;
        EXPECT_EQ(Bytes(klar.begin(), klar.begin() + daten), Bytes(zurueck.begin(), zurueck.begin() + daten));
        EXPECT_EQ(Bytes(f.laenge - daten, 0), Bytes(zurueck.begin() + daten, zurueck.end()));
    }
}

TEST(KvCryptDatei, StromSchreibtAuchDenAngebrochenenBlock) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    KvMemFile quelle, ziel;
    Fuelle(quelle, Muster(97, 1));
    // The input isn't ciphertext, so only lengths are checked here: 97 bytes are three blocks and
    // one byte, and the fourth block is written in full.
    ASSERT_TRUE(c.Entschluessel(quelle, ziel, 0));
    EXPECT_EQ(128u, ziel.GetFileSize());
    EXPECT_EQ(97u, quelle.GetPosition());

    KvMemFile leer, ziel2;
    EXPECT_TRUE(c.Verschluessel(leer, ziel2, 0));
    // An empty source counts as success and writes nothing, even if a length is asked for.
    EXPECT_TRUE(c.Verschluessel(leer, ziel2, 64));
    EXPECT_EQ(0u, ziel2.GetFileSize());
}

TEST(KvCryptDatei, LaengengrenzeUndFehlendesPasswort) {
    KvCrypt c;
    KvMemFile quelle, ziel;
    Fuelle(quelle, Muster(40, 2));
    EXPECT_FALSE(c.Verschluessel(quelle, ziel, 0));
    EXPECT_FALSE(c.VerschluesselCBC(quelle));
    EXPECT_EQ(0u, quelle.GetPosition());

    ASSERT_TRUE(c.SetPasswort("Abc1"));
    // 0xF00000 is the largest length accepted. The check comes before any reading or writing, as
    // the unchanged position and the empty target show.
    EXPECT_FALSE(c.Verschluessel(quelle, ziel, 0xF00001));
    EXPECT_FALSE(c.EntschluesselCBC(quelle, ziel, 0xF00001));
    EXPECT_EQ(0u, quelle.GetPosition());
    EXPECT_EQ(0u, ziel.GetFileSize());
    EXPECT_EQ(Muster(40, 2), Inhalt(quelle));

    quelle.SeektoBegin();
    // The limit applies to the length requested, not to the data present: only 40 bytes are there,
    // and they become two blocks.
    EXPECT_TRUE(c.Verschluessel(quelle, ziel, 0xF00000));
    EXPECT_EQ(64u, ziel.GetFileSize());
}

TEST(KvCryptDatei, KopieVerarbeitetAuchFolgendeDatenImZiel) {
    KvCrypt c;
    ASSERT_TRUE(c.SetPasswort("Abc1"));
    KvMemFile quelle, ziel;
    Fuelle(quelle, Muster(32, 1));
    Bytes alt = Muster(64, 8);
    Fuelle(ziel, alt);
    ziel.Seek(0, 0);
    // Only 32 bytes come from the source, but the pass over the target runs on to its end. Data
    // behind the copied part is therefore encrypted along with it.
    ASSERT_TRUE(c.Verschluessel(quelle, ziel, 32));
    Bytes geheim = Inhalt(ziel);
    ASSERT_EQ(64u, geheim.size());
    // Der zweite Block war schon da und ist jetzt ebenfalls verschlüsselt.
    Bytes zweiter(alt.begin() + 32, alt.end());
    // Without the chain a block doesn't depend on the one before, so the second can be recomputed
    // alone.
    c.Verschluessel(zweiter.data());
    EXPECT_EQ(zweiter, Bytes(geheim.begin() + 32, geheim.end()));
}

} // namespace
