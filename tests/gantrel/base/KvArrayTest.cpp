/*
 * Pins down what callers can rely on in KvArray: growth in steps, insertion and deletion at the
 * edges, resizing, copying, searching, object lifetimes and the program exit on a bad index.
 * PruefArray derives from the array to expose its internal capacity, step and buffer. Fuelle and
 * Inhalt use only the public interface to load elements and to take a snapshot that can be
 * compared with a vector. Zaehler supplies a static count of living objects, which is shared by
 * all arrays in a test and must be reset before counting.
 */
#include "gantrel/base/KvArray.h"
#include "gantrel/base/KvStringW.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Zeigt Kapazität und Schritt, die das Array für sich behält.
template <class T>
struct PruefArray : KvArray<T> {
    using KvArray<T>::KvArray;
    // The base class depends on T, so its members are found only through this->; a bare name would
    // not compile.
    long long Kapazitaet() const { return this->m_Kapazitaet; }
    long long Schritt() const { return this->m_Schritt; }
    bool HatPuffer() const { return this->m_pDaten != nullptr; }
};

// Zählt lebende Objekte: jedes erzeugte muss genau einmal zerstört werden.
struct Zaehler {
    static int lebend;
    int wert = 0;
    Zaehler() { ++lebend; }
    Zaehler(int w) : wert(w) { ++lebend; }
    // Written out because an implicit copy constructor would copy wert without counting, and the
    // destructor would then push the counter below the true number.
    Zaehler(const Zaehler& z) : wert(z.wert) { ++lebend; }
    // Assignment neither creates nor ends an object, so the counter stays untouched.
    Zaehler& operator=(const Zaehler&) = default;
    ~Zaehler() { --lebend; }
    bool operator==(const Zaehler& z) const { return wert == z.wert; }
};
int Zaehler::lebend = 0;

// Stops at the element count, so spare slots up to the capacity never enter a comparison.
std::vector<long long> Inhalt(const KvArray<long long>& a) {
    std::vector<long long> v;
    for (long long i = 0; i < a.GetAnzahlElemente(); ++i) v.push_back(a[i]);
    return v;
}

// Appends without clearing first. Calls with plain int literals name the type explicitly, since T
// would otherwise be deduced as both int and long long.
template <class T>
void Fuelle(KvArray<T>& a, std::initializer_list<T> werte) {
    for (const T& w : werte) a.AddElement(w);
}

} // namespace

TEST(KvArray, WaechstLinearUmEinenSchritt) {
    // A requested step of 5 comes out as 20, while the 50 used further down is kept.
    PruefArray<long long> a(5);
    EXPECT_EQ(a.Schritt(), 20);
    EXPECT_FALSE(a.HatPuffer());
    EXPECT_EQ(a.AddElement(7), 0);
    EXPECT_EQ(a.Kapazitaet(), 20);
    // Together with the 7 this fills all 20 slots, so the next element gets index 20 and forces
    // the capacity to 20 + 20 = 40.
    for (long long i = 1; i < 20; ++i) a.AddElement(i);
    EXPECT_EQ(a.AddElement(99), 20);
    EXPECT_EQ(a.Kapazitaet(), 40);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[20], 99);

    PruefArray<long long> b(50);
    b.AddElement(1);
    EXPECT_EQ(b.Kapazitaet(), 50);
}

TEST(KvArray, EinfuegenVorUndNach) {
    // An index outside 0 to 2 leaves the three elements unchanged. Inserting before index 3
    // therefore does not append; inserting after index 2 does.
    struct Fall { const char* name; bool vor; long long index; std::vector<long long> ergebnis; };
    const Fall faelle[] = {
        {"vor 0", true, 0, {9, 1, 2, 3}},
        {"vor 2", true, 2, {1, 2, 9, 3}},
        {"vor Anzahl", true, 3, {1, 2, 3}},
        {"vor -1", true, -1, {1, 2, 3}},
        {"nach 0", false, 0, {1, 9, 2, 3}},
        {"nach letztem", false, 2, {1, 2, 3, 9}},
        {"nach Anzahl", false, 3, {1, 2, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvArray<long long> a;
        Fuelle(a, {1LL, 2LL, 3LL});
        if (f.vor) a.EinfuegenElementVor(f.index, 9);
        else a.EinfuegenElementNach(f.index, 9);
        EXPECT_EQ(Inhalt(a), f.ergebnis);
    }
}

TEST(KvArray, EinfuegenInVollesArrayWaechst) {
    PruefArray<long long> a;
    for (long long i = 0; i < 20; ++i) a.AddElement(i);
    a.EinfuegenElementVor(0, -1);
    EXPECT_EQ(a.Kapazitaet(), 40);
    EXPECT_EQ(a.GetAnzahlElemente(), 21);
    EXPECT_EQ(a[0], -1);
    EXPECT_EQ(a[20], 19);
}

TEST(KvArray, LoeschenGibtDenPufferNurBeimLetztenElementFrei) {
    PruefArray<long long> a;
    a.AddElement(1);
    a.DeleteElement(0);
    EXPECT_EQ(a.Kapazitaet(), 0);
    EXPECT_FALSE(a.HatPuffer());

    // Refilling also shows that the array is usable again after giving up its buffer. Index 3 and
    // then 0 go, while 7 and -1 are ignored, leaving 2 and 3.
    Fuelle<long long>(a, {1, 2, 3, 4});
    a.DeleteElement(3);
    EXPECT_EQ(a.Kapazitaet(), 20);
    a.DeleteElement(0);
    a.DeleteElement(7);
    a.DeleteElement(-1);
    EXPECT_EQ(Inhalt(a), (std::vector<long long>{2, 3}));
}

TEST(KvArray, SetGroesse) {
    PruefArray<long long> a;
    Fuelle<long long>(a, {1, 2, 3, 4, 5});
    EXPECT_TRUE(a.SetGroesse(3));
    EXPECT_EQ(a.GetAnzahlElemente(), 3);
    EXPECT_EQ(a.Kapazitaet(), 20);
    EXPECT_FALSE(a.SetGroesse(-1));
    // Going past the capacity sets it to exactly 30, not to the next step of 40, and the element
    // count stays at 3.
    EXPECT_TRUE(a.SetGroesse(30));
    EXPECT_EQ(a.Kapazitaet(), 30);
    EXPECT_EQ(Inhalt(a), (std::vector<long long>{1, 2, 3}));
    EXPECT_TRUE(a.SetGroesse(0));
    EXPECT_FALSE(a.HatPuffer());
    EXPECT_EQ(a.GetAnzahlElemente(), 0);
}

TEST(KvArray, KopieUndZuweisung) {
    KvArray<long long> leer, a;
    Fuelle<long long>(a, {4, 5});
    // Copying from an empty array leaves the target as it was, unlike the assignment at the end,
    // which empties it.
    a.Copy(leer);
    EXPECT_EQ(Inhalt(a), (std::vector<long long>{4, 5}));
    a.Copy(a);
    EXPECT_EQ(Inhalt(a), (std::vector<long long>{4, 5}));

    KvArray<long long> b(a);
    EXPECT_EQ(Inhalt(b), (std::vector<long long>{4, 5}));
    b = b;
    EXPECT_EQ(Inhalt(b), (std::vector<long long>{4, 5}));
    b = leer;
    EXPECT_EQ(b.GetAnzahlElemente(), 0);
}

TEST(KvArray, SuchenUndTauschen) {
    KvArray<long long> a;
    Fuelle<long long>(a, {3, 1, 3});
    EXPECT_EQ(a.FindeElement(0, 3), 0);
    EXPECT_EQ(a.FindeElement(1, 3), 2);
    EXPECT_EQ(a.FindeElement(0, 7), -1);
    EXPECT_EQ(a.FindeElement(3, 3), -1);
    EXPECT_EQ(a.FindeElement(-1, 3), -1);
    EXPECT_TRUE(a.TauscheElemente(0, 1));
    EXPECT_EQ(Inhalt(a), (std::vector<long long>{1, 3, 3}));
    EXPECT_FALSE(a.TauscheElemente(1, 1));
    EXPECT_FALSE(a.TauscheElemente(0, 3));
}

TEST(KvArray, StringsAlsElemente) {
    KvArray<KvStringW> a;
    a.AddElement(KvStringW(L"Anna"));
    a.AddElement(KvStringW(L""));
    a.AddElement(KvStringW(L"Berta"));
    a.EinfuegenElementVor(1, KvStringW(L"Carl"));
    EXPECT_STREQ(a[1].getData(), L"Carl");
    EXPECT_STREQ(a[3].getData(), L"Berta");
    EXPECT_EQ(a.FindeElement(0, KvStringW(L"Berta")), 3);
    // Ein leerer String ist nie gleich: auch der leere Eintrag wird nicht gefunden.
    EXPECT_EQ(a.FindeElement(0, KvStringW(L"")), -1);
    EXPECT_TRUE(a.TauscheElemente(0, 3));
    EXPECT_STREQ(a[0].getData(), L"Berta");
    a.DeleteElement(0);
    EXPECT_STREQ(a[0].getData(), L"Carl");
    KvArray<KvStringW> b;
    b = a;
    // Different addresses prove that the copied strings own separate buffers.
    EXPECT_NE(b[0].getData(), a[0].getData());
    EXPECT_STREQ(b[2].getData(), L"Anna");
}

// Jeder Platz bis zur Kapazität ist ein erzeugtes Objekt; nichts wird doppelt oder gar nicht zerstört.
TEST(KvArray, ObjekteLebenGenauSolangeIhrPlatz) {
    Zaehler::lebend = 0;
    {
        PruefArray<Zaehler> a;
        for (int i = 0; i < 25; ++i) a.AddElement(Zaehler(i));
        EXPECT_EQ(Zaehler::lebend, a.Kapazitaet());
        // The front becomes 0, 101, 1, 2, 100, 3 after both insertions; deleting index 5 removes
        // the 3, so 101 and 100 stay at 1 and 4.
        a.EinfuegenElementVor(3, Zaehler(100));
        a.EinfuegenElementNach(0, Zaehler(101));
        a.DeleteElement(5);
        a.DeleteElement(a.GetAnzahlElemente() - 1);
        EXPECT_EQ(Zaehler::lebend, a.Kapazitaet());
        EXPECT_EQ(a[1].wert, 101);
        EXPECT_EQ(a[4].wert, 100);
        PruefArray<Zaehler> b(a);
        a.SetGroesse(60);
        EXPECT_EQ(Zaehler::lebend, a.Kapazitaet() + b.Kapazitaet());
        EXPECT_TRUE(a.TauscheElemente(0, 1));
        EXPECT_EQ(a[0].wert, 101);
    }
    EXPECT_EQ(Zaehler::lebend, 0);
}

TEST(KvArrayTod, IndexAusserhalbBeendetDasProgramm) {
    struct Fall { const char* name; long long anzahl; long long index; };
    const Fall faelle[] = {{"-1", 2, -1}, {"Anzahl", 2, 2}, {"ohne Puffer", 0, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvArray<long long> a;
        for (long long i = 0; i < f.anzahl; ++i) a.AddElement(i);
        // The statement runs in a child process, which must end with code 3 and print text
        // matching this regular expression.
        EXPECT_EXIT(a[f.index] = 1, ::testing::ExitedWithCode(3),
                    "\\[Dialog\\] Indexfehler: Der übergebene Index ist kleiner 0 oder zeigt über das "
                    "Array hinaus\\. Programm wird beende");
    }
}
