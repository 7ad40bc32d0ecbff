// Das Ergebnis einer Eishockeyseite über den hereingereichten Ergebnisdialog (eishockeyseite::FrageErgebnis):
// das Dokument bekommt genau den Stand, den der Dialog zurückgab, und nichts, wenn kein Dialog da ist, das
// Dokument während des Dialogs ging oder die Seite es nicht mehr zeigt.
#include "app/shell/views/EishockeySeite.h"

#include "app/shell/records/Teilnehmer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Die Spieltagsschritte, die FrageErgebnis braucht, über einem einzigen offenen Spiel.
struct ProbeDok {
    Teilnehmer heim, gast;
    DelPartie partie;
    std::shared_ptr<int> leben = std::make_shared<int>(0);
    int eingetragen = 0;
    DelStand letzter;

    ProbeDok() {
        partie.Heim = &heim;
        partie.Gast = &gast;
    }
    const DelPartie* GetPartie(int /*d*/, int /*m*/) const { return &partie; }
    bool OeffneErgebnis(int /*d*/, int /*m*/) { return true; }
    std::weak_ptr<int> GetLebenszeichen() const { return leben; }
    bool TrageStandEin(int /*d*/, int /*m*/, const DelStand& stand) {
        ++eingetragen;
        letzter = stand;
        return true;
    }
};

DelStand g_Antwort;
ProbeDok* g_GehtImDialog = nullptr;

bool g_SiegerNoetig = false;

bool Antworte(HWND /*besitzer*/, const DelPartie& /*p*/, DelStand& stand, bool siegerNoetig) {
    g_SiegerNoetig = siegerNoetig;
    stand = g_Antwort;
    if (g_GehtImDialog) g_GehtImDialog->leben.reset();
    return true;
}

} // namespace

TEST(EishockeySeite, ErgebnisNurUeberDenDialog) {
    g_Antwort.Heim = 3;
    g_Antwort.Gast = 2;
    g_Antwort.Fertig = true;
    g_Antwort.Art = DelEntscheidung::Overtime;
    const struct Fall {
        const char* name;
        bool mitDialog;
        bool gehtImDialog;
        bool lebt;
        int eingetragen;
    } faelle[] = {
        {"ohne Dialog", false, false, true, 0},
        {"mit Dialog", true, false, true, 1},
        {"Dokument geht im Dialog", true, true, true, 0},
        {"Seite zeigt es nicht mehr", true, false, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ProbeDok dok;
        eishockeyseite::Dialoge dialoge;
        if (f.mitDialog) dialoge.FrageStand = &Antworte;
        eishockeyseite::SetzeDialoge(dialoge);
        g_GehtImDialog = f.gehtImDialog ? &dok : nullptr;
        EXPECT_TRUE(eishockeyseite::FrageErgebnis(nullptr, dok, 0, 0, [&] { return f.lebt; }, [] {}));
        EXPECT_EQ(dok.eingetragen, f.eingetragen);
        // Ein Spieltag braucht einen Sieger: das sagt die Frage dem Dialog.
        if (f.mitDialog) {
            EXPECT_TRUE(g_SiegerNoetig);
        }
        if (dok.eingetragen) {
            EXPECT_EQ(dok.letzter.Heim, 3);
            EXPECT_EQ(dok.letzter.Gast, 2);
            EXPECT_TRUE(dok.letzter.Fertig);
            EXPECT_EQ(dok.letzter.Art, DelEntscheidung::Overtime);
        }
    }
    g_GehtImDialog = nullptr;
    eishockeyseite::SetzeDialoge({});

    // Ein Spiel ohne beide Mannschaften fragt nicht.
    ProbeDok halb;
    halb.partie.Gast = nullptr;
    EXPECT_FALSE(eishockeyseite::FrageErgebnis(nullptr, halb, 0, 0, [] { return true; }, [] {}));
    EXPECT_EQ(halb.eingetragen, 0);
}
