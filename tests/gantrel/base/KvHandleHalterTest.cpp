/*
 * Checks a holder that releases a handle it owns and leaves an attached one alone. The handles are
 * mostly plain integers, and the release function of the test trait appends them to a shared
 * vector, so both the number and the order of releases can be compared. A second shared variable
 * makes releases fail. The fixture resets both before a test starts. Inner blocks end the holders'
 * lifetime early so that the effect of the destructors can be checked.
 */
#include "gantrel/base/KvHandleHalter.h"

#include "tests/support/KvLeinwand.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Zählt jede Freigabe; die Nummern stehen für Handles.
std::vector<int> g_Freigegeben;
bool g_FreigabeScheitert = false;

struct ZaehlArt {
    using Handle = int;
    // Zero marks an empty holder, so the tests use nonzero numbers as handles.
    static Handle Leer() { return 0; }
    static BOOL Gib(Handle h) {
        // A failed release is not recorded, so the vector lists successful releases only.
        if (g_FreigabeScheitert) return FALSE;
        g_Freigegeben.push_back(h);
        return TRUE;
    }
};
struct ZaehlArtOhneDestruktor : ZaehlArt {
    // The holder reads this constant from the trait and then leaves the handle alone in its
    // destructor.
    static constexpr bool NieImDestruktor = true;
};
using Halter = KvHandleHalter<ZaehlArt>;

class KvHandleHalterTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Freigegeben.clear();
        g_FreigabeScheitert = false;
    }
};

} // namespace

TEST_F(KvHandleHalterTest, EigenesGenauEinmalAngehaengtesNie) {
    {
        Halter eigen(7);
        Halter fremd;
        fremd.HaengeAn(8);
        EXPECT_TRUE(eigen.Besitzt());
        EXPECT_FALSE(fremd.Besitzt());
        EXPECT_TRUE(fremd.IsAttached());
        EXPECT_FALSE(fremd.Freigeben()) << "ein angehängtes Handle gehört anderen";
        EXPECT_EQ(fremd.Get(), 8);
        EXPECT_TRUE(eigen.Freigeben());
        EXPECT_TRUE(eigen.IstLeer());
        // The successful release has emptied the holder, so a second call finds nothing to release
        // and reports failure.
        EXPECT_FALSE(eigen.Freigeben());
    }
    EXPECT_EQ(g_Freigegeben, std::vector<int>{7}) << "der Destruktor gibt nichts ein zweites Mal frei";
}

TEST_F(KvHandleHalterTest, VerschiebenNimmtBesitzMit) {
    {
        Halter a(1);
        Halter b(std::move(a));
        EXPECT_TRUE(a.IstLeer());
        EXPECT_FALSE(a.IsAttached());
        EXPECT_EQ(b.Get(), 1);
        Halter c(2);
        c = std::move(b);
        EXPECT_EQ(g_Freigegeben, std::vector<int>{2}) << "das Ziel gibt sein eigenes Handle vorher frei";
        EXPECT_EQ(c.Get(), 1);
        Halter d;
        d.HaengeAn(3);
        // The target owns 1 and releases it first, then takes over 3 together with its attached
        // state. That is why 3 is missing from the list after the block.
        c = std::move(d);
        EXPECT_TRUE(c.IsAttached());
        EXPECT_EQ(c.Get(), 3);
    }
    EXPECT_EQ(g_Freigegeben, (std::vector<int>{2, 1}));
}

TEST_F(KvHandleHalterTest, ErsetzenLoesenUndSetzen) {
    Halter h(1);
    h.Ersetze(2);
    EXPECT_EQ(g_Freigegeben, std::vector<int>{1});
    EXPECT_TRUE(h.Besitzt());
    // Handle 2 is dropped without a release and never appears in the list; the caller would have
    // to release it.
    h.Besitze(3);
    EXPECT_EQ(g_Freigegeben, std::vector<int>{1}) << "Besitze lässt das vorige Handle dem Aufrufer";
    EXPECT_EQ(h.Loese(), 3);
    EXPECT_TRUE(h.IstLeer());
    h.HaengeAn(4);
    h.SetzeHandle(5);
    EXPECT_TRUE(h.IsAttached()) << "SetzeHandle lässt den Besitzvermerk";
    // The holder is attached to 5, so 5 is not released, but the holder becomes the owner of 6.
    h.Ersetze(6);
    EXPECT_EQ(g_Freigegeben, std::vector<int>{1}) << "ein angehängtes Handle wird auch beim Ersetzen nicht frei";
    EXPECT_TRUE(h.Besitzt());
    h.Leere();
    EXPECT_TRUE(h.IstLeer());
    EXPECT_EQ(g_Freigegeben, (std::vector<int>{1, 6}));
}

TEST_F(KvHandleHalterTest, GescheiterteFreigabeBehaeltDasHandle) {
    Halter h(9);
    g_FreigabeScheitert = true;
    EXPECT_FALSE(h.Freigeben());
    EXPECT_EQ(h.Get(), 9);
    // Handle and ownership survive the failure, so the release can be repeated later.
    EXPECT_TRUE(h.Besitzt());
    g_FreigabeScheitert = false;
    EXPECT_TRUE(h.Freigeben());
    EXPECT_EQ(g_Freigegeben, std::vector<int>{9});
    Halter zweiter(10);
    g_FreigabeScheitert = true;
    // Unlike Freigeben, Leere empties the holder even when the release fails, so the destructor
    // has nothing left to try.
    zweiter.Leere();
    EXPECT_TRUE(zweiter.IstLeer()) << "Leere lässt auch ein störrisches Handle los";
}

TEST_F(KvHandleHalterTest, ArtOhneDestruktorGibtNurAufAufrufFrei) {
    {
        KvHandleHalter<ZaehlArtOhneDestruktor> fenster(5);
    }
    EXPECT_TRUE(g_Freigegeben.empty());
    KvHandleHalter<ZaehlArtOhneDestruktor> fenster(6);
    EXPECT_TRUE(fenster.Freigeben());
    EXPECT_EQ(g_Freigegeben, std::vector<int>{6});
}

TEST_F(KvHandleHalterTest, EchteHandles) {
    HBRUSH pinsel = ::CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_TRUE(kvtest::Lebt(pinsel));
    {
        // The holder takes over the brush and deletes it at the end of the block; the conversion
        // to HBRUSH merely reads it.
        KvHandleHalter<KvGdiObjektArt<HBRUSH>> halter(pinsel);
        HBRUSH gelesen = halter;
        EXPECT_EQ(gelesen, pinsel);
    }
    EXPECT_FALSE(kvtest::Lebt(pinsel));

    KvDateiHalter datei;
    // For file handles the empty value is INVALID_HANDLE_VALUE, not null, matching what CreateFile
    // returns on failure.
    EXPECT_EQ(datei.Get(), INVALID_HANDLE_VALUE);
    EXPECT_TRUE(datei.IstLeer());
    KvKernelHalter mutex(::CreateMutexW(nullptr, FALSE, nullptr));
    ASSERT_FALSE(mutex.IstLeer());
    // The raw value has to be saved first because Freigeben empties the holder. It serves
    // afterwards to show that the system no longer knows the handle.
    const HANDLE roh = mutex.Get();
    EXPECT_TRUE(mutex.Freigeben());
    DWORD flags = 0;
    EXPECT_FALSE(::GetHandleInformation(roh, &flags)) << "der Mutex ist geschlossen";
}
