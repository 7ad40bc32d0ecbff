/*
 * Checks a bit field for flags, an ID allocator over a number range, and the assignments of a
 * plain record. The flag tests cover storage size, index limits and the search for the first set
 * or cleared bit. The allocator tests hand out numbers until -1 reports an exhausted range, then
 * release some and expect them back. Copies are changed afterwards to show that they share no
 * storage with their source.
 */
#include "gantrel/base/KvFlag.h"

#include <gtest/gtest.h>

TEST(KvFlag, GroesseUndGueltigeNummern) {
    struct Fall {
        unsigned __int64 anzahl;
        unsigned __int64 bytes;
    };
    // The size is the count divided by 8 plus one byte, even for multiples of 8: 16 gives 3 bytes,
    // 100 gives 12 + 1 = 13.
    const Fall faelle[] = {{0, 1}, {7, 1}, {8, 2}, {16, 3}, {100, 13}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        KvFlag flags(f.anzahl);
        EXPECT_EQ(flags.getGroesse(), f.bytes);
        // The valid range follows the allocated bytes, not the requested count. With 100 flags
        // there are 13 bytes, so index 103 still works and 104 is refused.
        const __int64 letzte = static_cast<__int64>(f.bytes * 8 - 1);
        EXPECT_EQ(flags.setFlag(letzte, 1), 1);
        EXPECT_EQ(flags.getFlagStatus(letzte), 1);
        EXPECT_EQ(flags.setFlag(letzte + 1, 1), 0);
        EXPECT_EQ(flags.getFlagStatus(letzte + 1), 0);
        EXPECT_EQ(flags.setFlag(-1, 1), 0);
        EXPECT_EQ(flags.getFlagStatus(-1), 0);
    }
}

TEST(KvFlag, SetzenLoeschenUndSuchen) {
    KvFlag flags(16);
    EXPECT_EQ(flags.getErsteTrueFlag(), -1);
    EXPECT_EQ(flags.getErsteFalseFlag(), 0);
    EXPECT_EQ(flags.setFlag(0, 1), 1);
    EXPECT_EQ(flags.setFlag(1, 1), 1);
    EXPECT_EQ(flags.getErsteFalseFlag(), 2);
    EXPECT_EQ(flags.getErsteTrueFlag(), 0);

    // jeder Status außer 1 schaltet aus
    EXPECT_EQ(flags.setFlag(5, 1), 1);
    EXPECT_EQ(flags.setFlag(5, 2), 1);
    EXPECT_EQ(flags.getFlagStatus(5), 0);

    // Bitlage: Merker 10 ist Bit 2 im zweiten Byte; Suche geht über Bytegrenzen
    KvFlag zweite(16);
    zweite.setFlag(10, 1);
    EXPECT_EQ(zweite.getErsteTrueFlag(), 10);
    // Asking for 16 flags yields 3 bytes, so 24 flags must be set before the search for a cleared
    // one can return -1.
    for (__int64 i = 0; i < 24; ++i)
        flags.setFlag(i, i == 17 ? 0 : 1);
    EXPECT_EQ(flags.getErsteFalseFlag(), 17);
    flags.setFlag(17, 1);
    EXPECT_EQ(flags.getErsteFalseFlag(), -1);
}

TEST(KvFlag, KopienSindUnabhaengigUndSelbstzuweisungBehaeltMerker) {
    KvFlag a(16);
    a.setFlag(3, 1);
    KvFlag b(a);
    b.setFlag(4, 1);
    EXPECT_EQ(b.getFlagStatus(3), 1);
    EXPECT_EQ(a.getFlagStatus(4), 0);

    KvFlag c(100);
    // The target starts with 13 bytes and must take over the source's size of 3 as well as its
    // bits.
    c = a;
    EXPECT_EQ(c.getGroesse(), 3u);
    EXPECT_EQ(c.getFlagStatus(3), 1);

    KvFlag& selbst = a;
    a = selbst;
    EXPECT_EQ(a.getGroesse(), 3u);
    EXPECT_EQ(a.getFlagStatus(3), 1);
}

TEST(KvIDManager, VergibtBereichUndNimmtZurueck) {
    KvIDManager m(100, 102);
    EXPECT_EQ(m.GetId(), 100);
    EXPECT_EQ(m.GetId(), 101);
    EXPECT_EQ(m.GetId(), 102);
    EXPECT_EQ(m.GetId(), -1);

    // A released number is the lowest free one again, so the next GetId returns it.
    m.LoescheId(101);
    EXPECT_FALSE(m.GetIdStatus(101));
    EXPECT_EQ(m.GetId(), 101);

    // außerhalb des Bereichs: ignoriert bzw. nie belegt
    m.LoescheId(99);
    m.LoescheId(103);
    m.SetId(103, 1);
    for (unsigned __int64 id : {100ull, 101ull, 102ull})
        EXPECT_TRUE(m.GetIdStatus(id)) << id;
    for (unsigned __int64 id : {0ull, 99ull, 103ull})
        EXPECT_FALSE(m.GetIdStatus(id)) << id;
    EXPECT_EQ(m.GetId(), -1);

    // Status 0 releases the number just as LoescheId does.
    m.SetId(102, 0);
    EXPECT_EQ(m.GetId(), 102);
}

TEST(KvIDManager, StandardbereichUndKopie) {
    KvIDManager standard;
    // The default range is 0 to 10 with both ends included, so the twelfth call fails.
    for (__int64 erwartet = 0; erwartet <= 10; ++erwartet)
        EXPECT_EQ(standard.GetId(), erwartet);
    EXPECT_EQ(standard.GetId(), -1);

    KvIDManager a(5000, 10000);
    a.SetId(5000, 1);
    a.SetId(5002, 1);
    KvIDManager b(a);
    // 5000 and 5002 are taken, so the copy fills the gap at 5001 while the source still reports it
    // as free.
    EXPECT_EQ(b.GetId(), 5001);
    EXPECT_FALSE(a.GetIdStatus(5001));

    KvIDManager c(1, 2);
    c = a;
    EXPECT_TRUE(c.GetIdStatus(5002));
    EXPECT_EQ(c.GetId(), 5001);
    KvIDManager& selbst = c;
    c = selbst;
    EXPECT_TRUE(c.GetIdStatus(5001));
}

TEST(KvIDManager, VerkehrterBereichVergibtNichts) {
    KvIDManager m(10, 5);
    EXPECT_EQ(m.GetId(), -1);
    EXPECT_FALSE(m.GetIdStatus(7));
}

TEST(KvES, ZuweisungenKopierenAlleFelder) {
    KvES a;
    a.Kennung.Data1 = 0x12345678;
    a.Wert = 2.5;
    a.Zahl64 = -7;
    a.Zahl32 = 42;
    a.Merker = 9;
    KvES b;
    b = a;
    KvES c;
    c = static_cast<KvES&&>(b);
    // The source b is checked again after the move, so moving must leave its fields intact.
    for (const KvES* e : {&b, &c}) {
        EXPECT_EQ(e->Kennung.Data1, 0x12345678u);
        EXPECT_EQ(e->Wert, 2.5);
        EXPECT_EQ(e->Zahl64, -7);
        EXPECT_EQ(e->Zahl32, 42);
        EXPECT_EQ(e->Merker, 9);
    }
}
