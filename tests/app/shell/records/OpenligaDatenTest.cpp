// Die Records der OpenligaDB-Antworten und die kleinen Records: Vorgaben und tiefe Kopien.
#include "app/shell/records/KleineDaten.h"
#include "app/shell/records/OpenligaDaten.h"
#include "gantrel/base/KvListe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

using kvtest::Text;

namespace {

TEST(OpenligaDaten, Vorgaben) {
    OpenligaDB paarung;
    // A score of -1 keeps a pairing without a result apart from one that ended 0:0.
    EXPECT_EQ(paarung.Ergebnis1, -1);
    EXPECT_EQ(paarung.Ergebnis2, -1);
    EXPECT_EQ(Text(paarung.Team1) + Text(paarung.Team2), L"");
    EXPECT_FALSE(paarung.Merker[0] || paarung.Merker[3] || paarung.WeitereMerker[1]);
    EXPECT_EQ(paarung.Anstoss.tm_year + paarung.Anstoss.tm_mon + paarung.Anstoss.tm_min, 0);

    matcholgdb spiel;
    EXPECT_EQ(spiel.matchID + spiel.leagueId + spiel.groupOrderID + spiel.team1.teamId + spiel.numberOfViewers, 0);
    EXPECT_FALSE(spiel.matchIsFinished);
    EXPECT_EQ(spiel.matchResults.GetAnzahlElemente() + spiel.goals.GetAnzahlElemente(), 0);
    EXPECT_EQ(spiel.matchDateTime.tm_year + spiel.lastUpdateDateTime.tm_mday, 0);

    TlnBearbeiten zeile;
    EXPECT_FALSE(zeile.NameGeaendert || zeile.Entfernen);
}

TEST(OpenligaDaten, KopieEinesSpielsIstTief) {
    matcholgdb quelle;
    quelle.matchID = 66734;
    quelle.team1.teamName = L"1. FC Köln";
    goalsoldb tor;
    tor.goalGetterName = L"H. Kane";
    quelle.goals.AddElement(tor);
    matchResultsoldb ergebnis;
    ergebnis.resultName = L"Endergebnis";
    quelle.matchResults.AddElement(ergebnis);

    {
        // The copy lives in its own block, so the checks below also run after its lists have been
        // destroyed. Shared storage would show up there as well as through the changes made here.
        matcholgdb kopie = quelle;
        kopie.team1.teamName = L"geändert";
        kopie.goals[0].goalGetterName = L"anders";
        kopie.goals.AddElement(tor);
        kopie.matchResults.DeleteAllElemente();
    }
    EXPECT_EQ(Text(quelle.team1.teamName), L"1. FC Köln");
    ASSERT_EQ(quelle.goals.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(quelle.goals[0].goalGetterName), L"H. Kane");
    EXPECT_EQ(quelle.matchResults.GetAnzahlElemente(), 1);

    // Eine Zuweisung ersetzt die Listen des Ziels, sie hängt nicht an.
    matcholgdb ziel;
    // Two goals in the target against one in the source: replacing gives 1, appending would give
    // 3.
    ziel.goals.AddElement(tor);
    ziel.goals.AddElement(tor);
    ziel = quelle;
    EXPECT_EQ(ziel.goals.GetAnzahlElemente(), 1);
    EXPECT_EQ(ziel.matchID, 66734);

    RundenImport runde;
    runde.RundenNr = 3;
    runde.Paarungen.AddElement(OpenligaDB());
    RundenImport andere;
    // The same check for the pairings of a round, with two in the target and one in the source.
    andere.Paarungen.AddElement(OpenligaDB());
    andere.Paarungen.AddElement(OpenligaDB());
    andere = runde;
    EXPECT_EQ(andere.RundenNr, 3);
    EXPECT_EQ(andere.Paarungen.GetAnzahlElemente(), 1);
}

TEST(KleineDaten, GeaenderterNameGewinntGegenEntfernen) {
    // The columns are NameGeaendert, Entfernen and the expected answer. Only the mark for removal
    // without a changed name removes the row; with both marks set the participant stays.
    const bool faelle[][3] = {{false, false, false}, {false, true, true}, {true, false, false}, {true, true, false}};
    for (const auto& f : faelle) {
        TlnBearbeiten zeile;
        zeile.NameGeaendert = f[0];
        zeile.Entfernen = f[1];
        EXPECT_EQ(zeile.WirdEntfernt(), f[2]);
    }
}

TEST(KleineDaten, ErgebnisfensterGleichNurInBeidenFeldern) {
    KvListe<KOERGEBNISFENSTER> fenster;
    int a = 0, b = 0;
    // The list compares pointers and handles as mere values, so addresses of two ints and made-up
    // handles are enough as long as they differ. The test never dereferences them.
    auto* fa = reinterpret_cast<CFenster*>(&a);
    auto* fb = reinterpret_cast<CFenster*>(&b);
    HWND h1 = reinterpret_cast<HWND>(0x10), h2 = reinterpret_cast<HWND>(0x20);
    fenster.AddEintrag({fa, h1});
    fenster.AddEintrag({fb, h2});
    // Both halves occur in the list, but in different entries. A comparison that looked at one
    // field alone would find a match and delete the wrong window.
    EXPECT_FALSE(fenster.DeleteEintrag(KOERGEBNISFENSTER{fa, h2}));
    EXPECT_TRUE(fenster.DeleteEintrag(KOERGEBNISFENSTER{fa, h1}));
    KOERGEBNISFENSTER gelesen;
    ASSERT_TRUE(fenster.getEintragIndex(gelesen, 0));
    // After the first entry is gone the second moves up to index 0, and index 1 lies past the end,
    // where reading reports false.
    EXPECT_EQ(gelesen.hwnd, h2);
    EXPECT_FALSE(fenster.getEintragIndex(gelesen, 1));
}

} // namespace
