/*
 * Exercises a manager that keeps entries keyed by window pointer. Entries come from Add with
 * zeroed fields, the tests fill them in directly, and lookups, deletions and an ordered walk then
 * act on them. Copies reach the same entry objects as the original, yet deleting through a copy
 * must leave the original's entry intact. Invalid reads end the process.
 */
#include "gantrel/window/KvDockManager.h"

#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

namespace {
// Nur als Schlüssel: der Manager fasst die Fenster nie an.
CFenster* Fenster(int n) {
    return reinterpret_cast<CFenster*>(static_cast<uintptr_t>(0x1000 + n * 16));
}
} // namespace

TEST(KvDockManager, EintraegeAnlegenFindenLoeschen) {
    KvDockManager m;
    EXPECT_FALSE(m.IsDocking());
    EXPECT_EQ(m.GetStartPosition(), nullptr);
    for (int i = 0; i < 3; ++i) {
        AndockFenster* e = m.Add();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_pFenster, nullptr);
        EXPECT_EQ(e->m_nSeite, 0u);
        EXPECT_EQ(e->m_DockRect.right, 0);
        e->m_pFenster = Fenster(i);
        e->m_nSeite = static_cast<unsigned>(i + 1);
    }
    m.SetDockStatus(true);
    EXPECT_EQ(m.GetAnzahlDocks(), 3u);
    EXPECT_EQ(m.GetEintrag(Fenster(1))->m_nSeite, 2u);
    EXPECT_EQ(m.GetEintrag(Fenster(7)), nullptr);

    m.DeleteEintrag(Fenster(1));
    // No entry has this key, so the call must change nothing: three entries minus Fenster(1)
    // leaves two.
    m.DeleteEintrag(Fenster(7));
    EXPECT_EQ(m.GetAnzahlDocks(), 2u);
    EXPECT_EQ(m.GetEintrag(Fenster(1)), nullptr);

    // Durchlaufen in der Reihenfolge des Andockens.
    unsigned seiten[2] = {};
    int n = 0;
    // GetNextEintrag moves pos on by itself and leaves it null after the last entry, so the loop
    // needs no step.
    for (_LISTPOS* pos = m.GetStartPosition(); pos;)
        seiten[n++] = m.GetNextEintrag(pos)->m_nSeite;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(seiten[0], 1u);
    EXPECT_EQ(seiten[1], 3u);

    m.Delete();
    EXPECT_EQ(m.GetAnzahlDocks(), 0u);
    EXPECT_FALSE(m.IsDocking());
}

TEST(KvDockManager, KopieTeiltEintraegeOhneSieZuLoeschen) {
    KvDockManager original;
    AndockFenster* e = original.Add();
    e->m_pFenster = Fenster(1);
    original.SetDockStatus(true);
    {
        KvDockManager kopie(original);
        EXPECT_TRUE(kopie.IsDocking());
        EXPECT_EQ(kopie.GetEintrag(Fenster(1)), e) << "dieselben Einträge";
        KvDockManager zugewiesen;
        zugewiesen = original;
        EXPECT_EQ(zugewiesen.GetEintrag(Fenster(1)), e);
        zugewiesen.DeleteEintrag(Fenster(1));
        EXPECT_EQ(zugewiesen.GetAnzahlDocks(), 0u);
    }
    // Die Kopien sind abgebaut; der Eintrag gehört weiter dem Original und ist unversehrt.
    ASSERT_EQ(original.GetEintrag(Fenster(1)), e);
    // Writing through the old pointer and reading back through the lookup proves that both reach
    // the same object.
    e->m_nSeite = 4;
    EXPECT_NE(original.Add(), e) << "der Speicher des Eintrags ist nicht freigegeben worden";
    EXPECT_EQ(original.GetEintrag(Fenster(1))->m_nSeite, 4u);
}

TEST(KvDockManagerTod, WeiterlesenInLeererListeBeendetDasProgramm) {
    KvDockManager m;
    _LISTPOS* pos = nullptr;
    // The call runs in a child process, so m lives on for the second check. Both conditions hold
    // here, and the message shows that the empty list is tested before the null position.
    EXPECT_EXIT(m.GetNextEintrag(pos), ::testing::ExitedWithCode(3),
                "\\[Dialog\\] Fehler: Liste nicht installiert");
    m.Add();
    EXPECT_EXIT(m.GetNextEintrag(pos), ::testing::ExitedWithCode(3),
                "\\[Dialog\\] Fehler: Position ist Null");
}
