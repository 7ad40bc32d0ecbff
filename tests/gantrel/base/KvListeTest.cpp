/*
 * Checks a doubly linked list that takes its nodes from blocks and is walked through opaque
 * positions. A walk starts at getStartPosition, and getVorwaerts returns the current value while
 * moving the position on until it is null. The tests cover inserting, searching, deleting, copying
 * and joining, and a derived class counts the blocks to show when memory is reused or given back.
 * The last test expects invalid access to end the process with a message.
 */
#include "gantrel/base/KvListe.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Zeigt den Blockvorrat der Liste.
template <class T>
struct PruefListe : KvListe<T> {
    using KvListe<T>::KvListe;
    int Bloecke() const {
        int n = 0;
        // The base class depends on T, so its member is found only through this->.
        for (auto* b = this->m_pErsterBlock; b; b = b->pNext) ++n;
        return n;
    }
};

std::vector<int> Inhalt(KvListe<int>& l) {
    std::vector<int> v;
    // getVorwaerts changes the position it is given, so the loop needs no step of its own and an
    // empty list never enters it.
    for (_LISTPOS* pos = l.getStartPosition(); pos;) v.push_back(l.getVorwaerts(pos));
    return v;
}

} // namespace

TEST(KvListe, EinfuegenAnAllenStellen) {
    KvListe<int> l;
    EXPECT_EQ(l.getStartPosition(), nullptr);
    EXPECT_TRUE(l.AddEintrag(2));
    EXPECT_TRUE(l.AddFirstEintrag(1));
    EXPECT_TRUE(l.AddEintrag(4));
    _LISTPOS* pos = nullptr;
    // Find also stores the hit in pos, which the following insert uses as its anchor.
    ASSERT_NE(l.Find(2, pos), nullptr);
    EXPECT_TRUE(l.InsertEintragNach(pos, 3));
    EXPECT_TRUE(l.InsertEintragNach(l.getLetztePosition(), 5));
    EXPECT_FALSE(l.InsertEintragNach(nullptr, 9));
    EXPECT_EQ(Inhalt(l), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(l.getAnzahlEintraege(), 5u);

    // Rückwärts über die Vorgänger: die Verkettung stimmt in beide Richtungen.
    std::vector<int> rueck;
    for (_LISTPOS* p = l.getLetztePosition(); p; p = l.getVoherigePosition(p)) {
        // Reading moves the position forward, so a copy is read and p stays in place for the step
        // back.
        _LISTPOS* lesen = p;
        rueck.push_back(l.getVorwaerts(lesen));
    }
    EXPECT_EQ(rueck, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(l.getVoherigePosition(nullptr), nullptr);
}

TEST(KvListe, VorwaertsAmEndeSetztDiePositionAufNull) {
    KvListe<int> l;
    l.AddEintrag(7);
    _LISTPOS* pos = l.getStartPosition();
    EXPECT_EQ(l.getVorwaerts(pos), 7);
    EXPECT_EQ(pos, nullptr);
}

TEST(KvListe, SuchenUndIndex) {
    KvListe<int> l;
    for (int w : {5, 6, 5, 7}) l.AddEintrag(w);
    _LISTPOS* pos = nullptr;
    _LISTPOS* erster = l.Find(5, pos);
    EXPECT_EQ(erster, l.getStartPosition());
    // Eine Position, die schon passt, wird selbst zurückgegeben.
    EXPECT_EQ(l.Find(5, pos), erster);
    pos = l.FindIndexPos(1);
    // The search begins at the given position itself. Index 1 holds 6, so the next 5 is found at
    // index 2.
    _LISTPOS* zweiter = l.Find(5, pos);
    EXPECT_EQ(zweiter, l.FindIndexPos(2));
    pos = nullptr;
    EXPECT_EQ(l.Find(9, pos), nullptr);

    int wert = 0;
    EXPECT_TRUE(l.getEintragIndex(wert, 3));
    EXPECT_EQ(wert, 7);
    // Index 4 is one past the end. The call fails and leaves the output variable at its earlier
    // value 7.
    EXPECT_FALSE(l.getEintragIndex(wert, 4));
    EXPECT_EQ(wert, 7);
}

TEST(KvListe, LoeschenGibtKnotenInDenVorratUndBloeckeErstAmEnde) {
    PruefListe<int> l;  // 20 Knoten je Block
    // 21 entries exceed one block of 20 nodes by one, so a second block is needed.
    for (int i = 0; i < 21; ++i) l.AddEintrag(i);
    EXPECT_EQ(l.Bloecke(), 2);

    EXPECT_TRUE(l.DeleteEintrag(0));
    EXPECT_FALSE(l.DeleteEintrag(99));
    // After value 0 is gone, index 1 holds value 2. Deleting it by position leaves 19 entries, and
    // two additions bring the count back to 21.
    _LISTPOS* pos = l.FindIndexPos(1);
    EXPECT_TRUE(l.DeleteEintrag(pos));
    l.AddEintrag(100);  // nimmt einen freien Knoten, kein neuer Block
    l.AddEintrag(101);
    EXPECT_EQ(l.Bloecke(), 2);
    EXPECT_EQ(l.getAnzahlEintraege(), 21u);

    // Beim Durchlaufen löschen: erst weiterschalten, dann den gehaltenen Eintrag löschen.
    for (_LISTPOS* p = l.getStartPosition(); p;) {
        _LISTPOS* weg = p;
        l.getVorwaerts(p);
        EXPECT_TRUE(l.DeleteEintrag(weg));
    }
    EXPECT_EQ(l.getAnzahlEintraege(), 0u);
    // Once the last entry is deleted the blocks are given back too, not just the nodes.
    EXPECT_EQ(l.Bloecke(), 0);
    EXPECT_EQ(l.getStartPosition(), nullptr);
    EXPECT_EQ(l.getLetztePosition(), nullptr);
    _LISTPOS* nichts = nullptr;
    EXPECT_FALSE(l.DeleteEintrag(nichts));

    PruefListe<int> klein(1);
    // With one node per block, three entries need three blocks.
    for (int i = 0; i < 3; ++i) klein.AddEintrag(i);
    EXPECT_EQ(klein.Bloecke(), 3);
    EXPECT_TRUE(klein.ClearListe());
    EXPECT_EQ(klein.Bloecke(), 0);
    // A cleared list has no block left, so this insert must allocate a new one.
    klein.AddFirstEintrag(4);
    EXPECT_EQ(Inhalt(klein), std::vector<int>{4});
}

TEST(KvListe, KopieZuweisungUndVerbinden) {
    KvListe<int> a(3);
    for (int w : {1, 2, 3, 4}) a.AddEintrag(w);
    KvListe<int> b(a);
    EXPECT_EQ(Inhalt(b), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(b.getStartPosition(), a.getStartPosition());

    KvListe<int> c;
    c.AddEintrag(9);
    c = a;
    EXPECT_EQ(Inhalt(c), (std::vector<int>{1, 2, 3, 4}));
    // Self-assignment must not clear the list before copying from it.
    c = c;
    EXPECT_EQ(Inhalt(c), (std::vector<int>{1, 2, 3, 4}));

    KvListe<int> leer;
    // Appending an empty list counts as success and changes nothing, so the total below is 4 + 0 +
    // 4 = 8.
    EXPECT_TRUE(c.VerbindeAmEnde(leer));
    EXPECT_TRUE(c.VerbindeAmEnde(b));
    EXPECT_EQ(c.getAnzahlEintraege(), 8u);
    // Mit sich selbst verbunden: jeder Wert einmal mehr, kein endloses Anhängen.
    EXPECT_TRUE(a.VerbindeAmEnde(a));
    EXPECT_EQ(Inhalt(a), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST(KvListe, RecordsVergleichenAlleBytes) {
    struct Eintrag { long long id; void* fenster; };
    KvListe<Eintrag> l;
    int x = 0;
    l.AddEintrag({1, &x});
    l.AddEintrag({1, nullptr});
    // Both records have the same id and differ only in the pointer. A comparison by id alone would
    // remove the first one, and the check below would then find a null pointer.
    EXPECT_TRUE(l.DeleteEintrag(Eintrag{1, nullptr}));
    EXPECT_EQ(l.getAnzahlEintraege(), 1u);
    _LISTPOS* pos = l.getStartPosition();
    EXPECT_EQ(l.getVorwaerts(pos).fenster, &x);
}

TEST(KvListeTod, FalscheZugriffeBeendenDasProgramm) {
    KvListe<int> leer, eine;
    eine.AddEintrag(1);
    _LISTPOS* pos = nullptr;
    // This position is not null, so the first case fails because of the empty list and not because
    // of a missing position.
    _LISTPOS* start = eine.getStartPosition();
    // EXPECT_EXIT runs the statement in a child process, so the lists here survive for the next
    // case. The message is a regular expression, hence the escaped brackets.
    EXPECT_EXIT(leer.getVorwaerts(start), ::testing::ExitedWithCode(3),
                "\\[Dialog\\] Fehler: Liste nicht installiert");
    EXPECT_EXIT(eine.getVorwaerts(pos), ::testing::ExitedWithCode(3),
                "\\[Dialog\\] Fehler: Position ist Null");
    // With a single entry only index 0 is valid, so 1 is the smallest index that fails.
    EXPECT_EXIT(eine.FindIndexPos(1), ::testing::ExitedWithCode(3),
                "\\[Dialog\\] Fehler: Unzulässiger Index beim Aufruf der Funktion\\. Der angebene Index für "
                "die Liste liegt außerhalb des Bereichs\\. So tritt eine Speicherverletzung auf! Bitte setzen "
                "Sie sich mit dem Ersteller des Programmes in Verbindung");
}
