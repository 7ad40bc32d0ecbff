// Das Ergebnis einer Eishockeyseite über den hereingereichten Ergebnisdialog (eishockeyseite::FrageErgebnis):
// das Dokument bekommt genau den Stand, den der Dialog zurückgab, und nichts, wenn kein Dialog da ist, das
// Dokument während des Dialogs ging oder die Seite es nicht mehr zeigt. Was das Dokument ablehnt, bringt den
// Dialog mit dem Getippten zurück.
#include "app/shell/views/EishockeySeite.h"

#include "app/shell/records/Teilnehmer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Die Spieltagsschritte, die FrageErgebnis braucht, über einem einzigen offenen Spiel.
struct ProbeDok {
    Teilnehmer heim, gast;
    DelPartie partie;
    std::shared_ptr<int> leben = std::make_shared<int>(0);
    int eingetragen = 0;
    int ablehnen = 0; // so viele Stände lehnt es noch ab
    DelStand letzter;

    ProbeDok() {
        partie.Heim = &heim;
        partie.Gast = &gast;
    }
    const DelPartie* GetPartie(int /*d*/, int /*m*/) const { return &partie; }
    bool OeffneErgebnis(int /*d*/, int /*m*/) { return true; }
    std::weak_ptr<int> GetLebenszeichen() const { return leben; }
    bool LehneStandAb(const DelStand& /*stand*/) { return ablehnen > 0 && ablehnen-- > 0; }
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

namespace {

// Was der Dialog bei jedem Aufruf zeigte; er gibt 400 in jedem Drittel zurück (dreimal 400 : 400, 400, 300).
std::vector<DelPartie> g_Gezeigt;
bool g_Abbrechen = false;

bool TippeVierhundert(HWND /*besitzer*/, const DelPartie& p, DelStand& stand, bool /*siegerNoetig*/) {
    g_Gezeigt.push_back(p);
    if (g_Abbrechen && g_Gezeigt.size() > 1) return false;
    const int werte[DelPartie::AnzahlDrittelwerte] = {400, 400, 400, 400, 400, 300, 0, 0, 0, 0};
    stand = DelStand();
    std::copy(std::begin(werte), std::end(werte), stand.Drittel);
    stand.Heim = 1200;
    stand.Gast = 1100;
    stand.Fertig = true;
    return true;
}

} // namespace

// Lehnt das Dokument den Stand nach dem Dialog ab, kommt der Dialog mit dem Getippten wieder: Escape dann
// lässt alles, ein zweites "Fertig" bucht, sobald das Dokument es nimmt.
TEST(EishockeySeite, AblehnungBringtDenDialogMitDemGetipptenZurueck) {
    eishockeyseite::Dialoge dialoge;
    dialoge.FrageStand = &TippeVierhundert;
    eishockeyseite::SetzeDialoge(dialoge);
    for (const bool abbrechen : {true, false}) {
        SCOPED_TRACE(abbrechen ? "dann Escape" : "dann genommen");
        g_Gezeigt.clear();
        g_Abbrechen = abbrechen;
        ProbeDok dok;
        dok.ablehnen = 1;
        EXPECT_TRUE(eishockeyseite::FrageErgebnis(nullptr, dok, 0, 0, [] { return true; }, [] {}));
        ASSERT_EQ(g_Gezeigt.size(), 2u);
        EXPECT_EQ(g_Gezeigt[0].Drittel[0], 0) << "erst das Spiel";
        EXPECT_EQ(std::vector<int>(std::begin(g_Gezeigt[1].Drittel), std::begin(g_Gezeigt[1].Drittel) + 6),
                  (std::vector<int>{400, 400, 400, 400, 400, 300}))
            << "dann das Getippte";
        EXPECT_TRUE(g_Gezeigt[1].Fertig);
        EXPECT_EQ(dok.eingetragen, abbrechen ? 0 : 1);
    }
    eishockeyseite::SetzeDialoge({});
}
