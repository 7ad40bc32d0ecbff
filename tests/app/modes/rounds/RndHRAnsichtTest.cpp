// Die Ansicht der Runden mit Hin- und Rückspiel im echten Programm: Teilnehmer im ersten Eintrag benennen,
// Rückspiele folgen von selbst, Ergebnisse über den echten Ergebnisdialog; die Champions League 2024/25 vom
// Achtelfinale bis zum Halbfinale wie gespielt (Liverpool–PSG und Atlético–Real nur durch Entscheidung),
// mit Auswärtstorregel kommt Atlético weiter; Masken im Zeitplan. Bilder unter bilder\HinRueck_*.png.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/rounds/RndHRAnsicht.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/RundenZeitplan.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/resources/ZeitplanIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeichnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::PruefApp;
using kvtest::Text;
using kvtest::runden::Ergebnis;
using kvtest::runden::Spiel;

// Each test gets its own program and its own temporary folder. Starte hands the test body to the
// running program as a callback, so the checks work on a real frame, document and view, and the
// test function itself only waits for the program to end.
class RndHRAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvtest::LeereDialoge();
        app.ohneSpeicherfrage = true;
    }

    // The body is copied into app.pruefe and runs inside app.Starte. Test bodies may therefore
    // capture locals of the test by reference: these outlive the call.
    void Starte(int n, std::function<void(TurnierFrame&, RndHRDok&, RndHRAnsicht&)> pruefe) {
        app.pruefe = [=](PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            // The window is shown at a fixed size. Windows sends WM_PAINT only to visible windows,
            // and the drawing tests depend on being painted.
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1100, 900, SWP_SHOWWINDOW);
            ModusEinstellungen e;
            e.Modus = RndHRDok::Modus;
            e.FeldGroesse = n;
            // Every test begins with the away goals rule off. A test that needs it switches it on
            // itself, through the menu or on the document.
            e.TabellenOption = RndHRDok::AuswaertsEinfach;
            e.Titel = L"Champions League";
            auto* dok = kvtest::LegeAn<RndHRDok>(rahmen, e, SlotRndHR);
            // An ASSERT in this callback leaves only the callback, not the program. The failure is
            // still recorded for the test, and pruefe is never called with a null document or
            // view.
            ASSERT_NE(dok, nullptr);
            auto* ansicht = dynamic_cast<RndHRAnsicht*>(rahmen.GetHauptAnsicht(SlotRndHR));
            ASSERT_NE(ansicht, nullptr);
            // Pending messages are handled first and the dialog record is emptied afterwards, so
            // the list a test compares holds only the dialogs it caused itself.
            kvtest::PumpeNachrichten();
            kvtest::LeereDialoge();
            pruefe(rahmen, *dok, *ansicht);
        };
        // Any exit code other than 0 fails the test, even if all checks inside the callback
        // passed.
        ASSERT_EQ(app.Starte(temp), 0);
    }

    // Benennt die Teilnehmer im ersten Eintrag: Hinspiel j mit heim und gast.
    static void Benenne(RndHRAnsicht& v, RndHRDok& dok, const std::vector<const Spiel*>& hinspiele) {
        // Names go into entry 0 only. Entry 1 takes the same pairings with the sides swapped,
        // which SpieleRunde checks before it enters each return leg.
        v.ZeigeRunde(0);
        for (size_t j = 0; j < hinspiele.size(); ++j) {
            kvtest::runden::TippeName(v, *dok.GetPartie(0, static_cast<int>(j)), 1, hinspiele[j]->Heim);
            kvtest::runden::TippeName(v, *dok.GetPartie(0, static_cast<int>(j)), 2, hinspiele[j]->Gast);
        }
    }

    // Declared before app on purpose of order: members are destroyed in reverse, so the program is
    // gone before its folder is.
    kvtest::TempOrdner temp;
    PruefApp app;
};

// Die Spiele einer Runde der Champions League: die Hinspiele in Datumsfolge und zu jedem sein Rückspiel.
struct Runde {
    // Both lists run in parallel: rueck[j] is the return leg of hin[j], with home and guest
    // swapped. The pointers lead into the vector given to Paarungen, which must stay alive and
    // unchanged as long as the Runde is used.
    std::vector<const Spiel*> hin, rueck;
};

// Needs the matches in order of date: the first meeting of two teams counts as the first leg, a
// later one with swapped sides as the return leg. Read the other way round, both legs would change
// places.
Runde Paarungen(const std::vector<Spiel>& spiele, const wchar_t* name) {
    Runde r;
    for (const Spiel& s : spiele) {
        if (s.Runde != name) continue;
        bool rueck = false;
        // Compares only with first legs already collected in this round, so the same two teams
        // meeting in another round do not interfere.
        for (const Spiel* h : r.hin) rueck = rueck || (h->Heim == s.Gast && h->Gast == s.Heim);
        (rueck ? r.rueck : r.hin).push_back(&s);
    }
    // Return legs are often played in another order than the first legs. From A–B, C–D, D–C, B–A
    // come hin = {A–B, C–D} and at first rueck = {D–C, B–A}; after this step rueck is {B–A, D–C}.
    // A first leg without a return leg adds nothing, which would shift the later indexes; the
    // tests check the sizes.
    std::vector<const Spiel*> sortiert;
    for (const Spiel* h : r.hin)
        for (const Spiel* q : r.rueck)
            if (q->Heim == h->Gast && q->Gast == h->Heim) sortiert.push_back(q);
    r.rueck = sortiert;
    return r;
}

// Wer nach der Paarung weiterspielt: wer in der nächsten Runde vorkommt.
std::wstring Weiter(const std::vector<Spiel>& spiele, const wchar_t* naechste, const Spiel& hin) {
    // The winner is not calculated but read from the data, so the expected value does not depend
    // on the rules under test.
    for (const Spiel& s : spiele)
        if (s.Runde == naechste) {
            if (s.Heim == hin.Heim || s.Gast == hin.Heim) return hin.Heim;
            if (s.Heim == hin.Gast || s.Gast == hin.Gast) return hin.Gast;
        }
    // Neither team plays in the next round. SpieleRunde then takes the guest of the return leg as
    // the one going through, and its comparison with the winner's name fails.
    return L"";
}

// Trägt eine Runde ein: Hinspiele, dann Rückspiele; endet ein Rückspiel im Gleichstand der Paarung, folgt
// nach der Meldung die Entscheidung für den, der weiterkam (mit einem Tor mehr).
void SpieleRunde(RndHRAnsicht& v, RndHRDok& dok, int e, const Runde& r, const std::vector<Spiel>& spiele,
                 const wchar_t* naechste, std::vector<std::wstring>& entschieden) {
    // e is the entry of the first legs and e + 1 that of the return legs. Results are entered
    // through the view, so the entry has to be on display first.
    v.ZeigeRunde(e);
    for (size_t j = 0; j < r.hin.size(); ++j)
        kvtest::runden::TrageEin(v, *dok.GetPartie(e, static_cast<int>(j)), {Ergebnis::Normal, r.hin[j]->Heimtore, r.hin[j]->Gasttore});
    // All first legs are in before the first return leg, because only the two together can decide
    // a pairing.
    v.ZeigeRunde(e + 1);
    for (size_t j = 0; j < r.rueck.size(); ++j) {
        const Spiel& s = *r.rueck[j];
        // A reference into the document, not a copy: the flags checked further down show the state
        // after the result was entered.
        const RndHRPartie& p = *dok.GetPartie(e + 1, static_cast<int>(j));
        SCOPED_TRACE(kvtest::Utf8(s.Heim + L" - " + s.Gast));
        // Makes sure that the mirrored pairing matches the real return leg. With sides swapped,
        // the goals below would go to the wrong team. On failure only SpieleRunde is left, and the
        // caller carries on.
        ASSERT_EQ(Text(dok.GetTeilnehmerName(p.Heim)), s.Heim);
        const int h = s.Heimtore, g = s.Gasttore;
        const int hinHeim = r.hin[j]->Heimtore, hinGast = r.hin[j]->Gasttore;
        // Totals are added crosswise, since the home team of the return leg was the guest in the
        // first. After 2:1 and then 1:1 the home team has 1 + 1 = 2 and the guest 1 + 2 = 3.
        const int vorHeim = h + hinGast, vorGast = g + hinHeim;
        // Only says whether the two legs decide the pairing (1) or not (0), not who is ahead.
        int vorn = vorHeim == vorGast ? 0 : 1;
        // With level totals the away goals count: hinGast are those of the home team, g those of
        // the guest. After 1:2 and then 0:1 both have 2 goals, but 2 away goals stand against 1,
        // so no decision is needed.
        if (dok.IstAuswaertstoreDoppelt() && vorHeim == vorGast && hinGast != g) vorn = 1;
        kvtest::LeereDialoge();
        if (vorn) {
            kvtest::runden::TrageEin(v, p, {Ergebnis::Normal, h, g});
        } else {
            const bool heimWeiter = Weiter(spiele, naechste, *r.hin[j]) == s.Heim;
            // The decision keeps the loser's goals and lifts the winner to at least one more. If
            // the guest goes through after a 1:0, this gives 1 : max(0, 2) = 1:2; if the home team
            // goes through after a 0:1, it gives max(0, 2) : 1 = 2:1.
            const Ergebnis entscheidung{Ergebnis::Entscheidung, heimWeiter ? std::max(h, g + 1) : h,
                                        heimWeiter ? g : std::max(g, h + 1)};
            kvtest::runden::TrageEin(v, p, {Ergebnis::Normal, h, g}, {entscheidung});
            // Three dialogs in this order: the result dialog with the normal score, the message
            // about the level pairing, and the result dialog again for the decision.
            EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergebis", L"Ergebnis eintragen"}));
            EXPECT_TRUE(p.NachEntscheidung);
            entschieden.push_back(s.Heim + L"-" + s.Gast);
        }
        EXPECT_TRUE(p.PaarungEntschieden);
        // The winner is asked for at the return leg, entry e + 1, and compared with the team that
        // really played on.
        EXPECT_EQ(Text(dok.GetTeilnehmerName(dok.PaarungsSieger(e + 1, static_cast<int>(j)))),
                  Weiter(spiele, naechste, *r.hin[j]));
    }
}

// Die nächste Runde aus der Teilnehmerwahl (nur in Hinspielen), die Rückspiele spiegeln sie.
void SetzeRunde(RndHRAnsicht& v, RndHRDok& dok, int e, const Runde& r) {
    // Fills entry e, the first legs, one side at a time: a click on the field opens the selection,
    // then the name is chosen there.
    v.ZeigeRunde(e);
    for (size_t j = 0; j < r.hin.size(); ++j)
        for (int seite : {1, 2}) {
            const RndHRPartie& p = *dok.GetPartie(e, static_cast<int>(j));
            kvtest::runden::KlickeFeld(v, p, seite == 1 ? RundenPlanAnsicht::FeldHeim : RundenPlanAnsicht::FeldGast);
            kvtest::runden::Waehle(v, seite == 1 ? r.hin[j]->Heim : r.hin[j]->Gast);
            // After each single choice the other leg must already follow: the home team of the
            // first leg is the guest of the return leg, and the other way round. Participant
            // numbers are compared, not names.
            EXPECT_EQ(seite == 1 ? dok.GetPartie(e + 1, static_cast<int>(j))->Gast : dok.GetPartie(e + 1, static_cast<int>(j))->Heim,
                      seite == 1 ? p.Heim : p.Gast);
        }
}

TEST_F(RndHRAnsichtTest, ChampionsLeague2025AchtelBisHalbfinale) {
    const std::vector<Spiel> spiele = kvtest::runden::LeseOpenfootball(L"openfootball\\uefa.cl.2024-25.json");
    // Without the data file the test is skipped on a developer's machine but fails when the
    // variable CI is set, so a missing file cannot pass unnoticed there.
    if (spiele.empty()) {
        if (!kvtest::Umgebung(L"CI").empty()) FAIL() << "Echtdaten fehlen (KV_REALDATA)";
        GTEST_SKIP() << "Echtdaten fehlen (KV_REALDATA)";
    }
    const Runde achtel = Paarungen(spiele, L"Finals, Round of 16");
    const Runde viertel = Paarungen(spiele, L"Finals, Quarterfinals");
    const Runde halb = Paarungen(spiele, L"Finals, Semifinals");
    // The bracket of 16 has 8, 4 and 2 pairings. A match without a partner would make these sizes
    // wrong and shift the indexes used for GetPartie.
    ASSERT_EQ(achtel.hin.size(), 8u);
    ASSERT_EQ(achtel.rueck.size(), 8u);
    ASSERT_EQ(viertel.rueck.size(), 4u);
    ASSERT_EQ(halb.rueck.size(), 2u);
    Starte(16, [&](TurnierFrame& rahmen, RndHRDok& dok, RndHRAnsicht& v) {
        Benenne(v, dok, achtel.hin);
        EXPECT_EQ(Text(dok.GetTeilnehmerName(5)), L"Arsenal FC (ENG)");
        // Rückspiele nehmen keine Namen an.
        v.ZeigeRunde(1);
        kvtest::LeereDialoge();
        // A click on a name in a return leg only brings the message, because return legs take
        // their teams from the first leg.
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(1, 0), RundenPlanAnsicht::FeldHeim);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"keine manuelle Eingabe"});

        std::vector<std::wstring> entschieden;
        // Each round takes two entries: 0 and 1 the round of 16, 2 and 3 the quarterfinals, 4 and
        // 5 the semifinals. A round has to be set with SetzeRunde before it is played, except the
        // first, whose names were typed in.
        SpieleRunde(v, dok, 0, achtel, spiele, L"Finals, Quarterfinals", entschieden);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"HinRueck_Achtelfinale_Rueckspiele.png"));
        SetzeRunde(v, dok, 2, viertel);
        SpieleRunde(v, dok, 2, viertel, spiele, L"Finals, Semifinals", entschieden);
        SetzeRunde(v, dok, 4, halb);
        SpieleRunde(v, dok, 4, halb, spiele, L"Finals, Final", entschieden);
        // The list was collected over all three rounds, so this also shows that no other pairing
        // up to the semifinals needed a decision. The order is that of the first legs.
        EXPECT_EQ(entschieden, (std::vector<std::wstring>{L"Club Atlético de Madrid (ESP)-Real Madrid CF (ESP)",
                                                          L"Liverpool FC (ENG)-Paris Saint-Germain FC (FRA)"}));
        // Ein fertiges Rückspiel noch einmal: die Frage, ob es gelöscht werden soll; Nein lässt es.
        kvtest::LeereDialoge();
        // The answer has to be ready before the click, since the question appears while the click
        // is still being handled.
        kvtest::AntworteMit(IDNO);
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(5, 0), RundenPlanAnsicht::FeldErgebnis);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Ergebnis löschen"});
        EXPECT_TRUE(dok.GetPartie(5, 0)->Fertig);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"HinRueck_Halbfinale_Rueckspiele.png"));
    });
}

// Mit "Auswärtstore doppelt" aus dem Menü entscheidet Atlético das Achtelfinale gegen Real nach dem 1:0 im
// Rückspiel selbst; Liverpool–PSG bleibt gleich und braucht die Entscheidung.
TEST_F(RndHRAnsichtTest, AuswaertstoreBringenAtleticoWeiter) {
    const std::vector<Spiel> spiele = kvtest::runden::LeseOpenfootball(L"openfootball\\uefa.cl.2024-25.json");
    if (spiele.empty()) {
        if (!kvtest::Umgebung(L"CI").empty()) FAIL() << "Echtdaten fehlen (KV_REALDATA)";
        GTEST_SKIP() << "Echtdaten fehlen (KV_REALDATA)";
    }
    const Runde achtel = Paarungen(spiele, L"Finals, Round of 16");
    Starte(16, [&](TurnierFrame& rahmen, RndHRDok& dok, RndHRAnsicht& v) {
        Benenne(v, dok, achtel.hin);
        // Typing the names has already changed the document. Resetting the status shows that the 1
        // checked below comes from the menu command.
        dok.SetAenderungsStatus(0);
        v.SendMessageW(WM_COMMAND, ID_RNDHR_AUSWAERTS, 0);
        EXPECT_TRUE(dok.IstAuswaertstoreDoppelt());
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        // The check mark is read from the frame's menu, although the command was sent to the view.
        EXPECT_TRUE(::GetMenuState(::GetMenu(rahmen), ID_RNDHR_AUSWAERTS, MF_BYCOMMAND) & MF_CHECKED);
        std::vector<std::wstring> entschieden;
        v.ZeigeRunde(0);
        for (size_t j = 0; j < achtel.hin.size(); ++j)
            kvtest::runden::TrageEin(v, *dok.GetPartie(0, static_cast<int>(j)),
                                     {Ergebnis::Normal, achtel.hin[j]->Heimtore, achtel.hin[j]->Gasttore});
        v.ZeigeRunde(1);
        // The place of a pairing follows from the order of the data, so it is looked up by the
        // home team of the return leg.
        int atletico = -1;
        for (size_t j = 0; j < achtel.rueck.size(); ++j) {
            const Spiel& s = *achtel.rueck[j];
            if (s.Heim == L"Club Atlético de Madrid (ESP)") atletico = static_cast<int>(j);
        }
        ASSERT_GE(atletico, 0);
        const Spiel& s = *achtel.rueck[static_cast<size_t>(atletico)];
        kvtest::LeereDialoge();
        kvtest::runden::TrageEin(v, *dok.GetPartie(1, atletico), {Ergebnis::Normal, s.Heimtore, s.Gasttore});
        // A single dialog: the totals are level, but the away goals decide, so neither the message
        // nor a second entry follows.
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Ergebnis eintragen"});
        EXPECT_EQ(Text(dok.GetTeilnehmerName(dok.PaarungsSieger(1, atletico))), L"Club Atlético de Madrid (ESP)");
        int heim = 0, gast = 0;
        ASSERT_TRUE(dok.Gesamt(1, atletico, heim, gast));
        // Atlético has 1 + 1 = 2 goals and Real 0 + 2 = 2. Had Gesamt doubled the away goals, it
        // would be 3:2. The rule decides the winner but does not alter these totals.
        EXPECT_EQ(heim, 2) << "die Paarung zählt ihre Tore schlicht";
        EXPECT_EQ(gast, 2);
        // Liverpool–PSG: 0:1 und 0:1, auswärts je ein Tor; erst die Entscheidung bringt PSG weiter.
        int liverpool = -1;
        for (size_t j = 0; j < achtel.rueck.size(); ++j)
            if (achtel.rueck[j]->Heim == L"Liverpool FC (ENG)") liverpool = static_cast<int>(j);
        ASSERT_GE(liverpool, 0);
        kvtest::LeereDialoge();
        kvtest::runden::TrageEin(v, *dok.GetPartie(1, liverpool), {Ergebnis::Normal, 0, 1},
                                 {{Ergebnis::Entscheidung, 0, 1}});
        // Here the rule cannot help: 0 + 1 and 1 + 0 are level, and each side has one away goal.
        // The message and the second entry therefore come as they do without the rule.
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergebis", L"Ergebnis eintragen"}));
        EXPECT_EQ(Text(dok.GetTeilnehmerName(dok.PaarungsSieger(1, liverpool))), L"Paris Saint-Germain FC (FRA)");
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"HinRueck_Auswaertstore.png"));
    });
}

// Die Teilnehmerwahl übernimmt, sobald sich ihre Auswahl ändert. Ein Gleichstand im Endspiel: solange es offen
// ist, sagt es das Gesamtergebnis ("Ergebis"); ein fertiges Endspiel sagt, dass es nicht unentschieden sein kann.
TEST_F(RndHRAnsichtTest, GleichstandImEndspiel) {
    Starte(4, [&](TurnierFrame&, RndHRDok& dok, RndHRAnsicht& v) {
        const wchar_t* namen[] = {L"Aue", L"Jena", L"Ulm", L"Kiel"};
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(dok.BenenneTeilnehmer(n, namen[n]));
        // With four participants, entries 0 and 1 are the two legs of the semifinals and entry 2
        // is the final, which is played only once.
        v.ZeigeRunde(2);
        kvtest::runden::KlickeFeld(v, *dok.GetPartie(2, 0), RundenPlanAnsicht::FeldHeim);
        KvComboBox& wahl = v.GetTeilnehmerWahl();
        ASSERT_TRUE(::IsWindowVisible(wahl));
        const int aue = static_cast<int>(
            ::SendMessageW(wahl, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Aue")));
        ASSERT_GE(aue, 0);
        // Setting the selection from code does not make a combo box send CBN_SELCHANGE. The test
        // therefore sends the notification itself, as a choice by the user would.
        wahl.SetCurSel(aue);
        ::SendMessageW(v, WM_COMMAND, MAKEWPARAM(RundenplanSteuerung::TeilnehmerWahlId, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(static_cast<HWND>(wahl)));
        kvtest::PumpeNachrichten();
        // Participants are numbered from 0 in the order they were named, so Aue is 0. The
        // selection must have closed by itself after taking over the choice.
        EXPECT_EQ(dok.GetPartie(2, 0)->Heim, 0);
        EXPECT_FALSE(::IsWindowVisible(wahl));
        // The guest is set directly in the document, since the selection has been tested with the
        // home side. A result needs both sides.
        ASSERT_TRUE(dok.SetzeSeite(2, 0, 2, 2));
        const RndHRPartie& finale = *dok.GetPartie(2, 0);
        kvtest::LeereDialoge();
        kvtest::runden::TrageEin(v, finale, {Ergebnis::Normal, 1, 1}, {{Ergebnis::Entscheidung, 2, 1}});
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Ergebnis eintragen", L"Ergebis", L"Ergebnis eintragen"}));
        ASSERT_TRUE(finale.Fertig);
        kvtest::LeereDialoge();
        // The final is finished now, so a draw is refused with another message and the second
        // entry is a normal 3:2. Unlike a finished return leg, it is not preceded by a question
        // about deleting.
        kvtest::runden::TrageEin(v, finale, {Ergebnis::Normal, 2, 2}, {{Ergebnis::Normal, 3, 2}});
        EXPECT_EQ(DialogTitel(),
                  (std::vector<std::wstring>{L"Ergebnis eintragen", L"Unentschieden", L"Ergebnis eintragen"}));
        EXPECT_EQ(finale.ToreHeim, 3);
    });
}

// Was ein entschiedenes Rückspiel zeichnet, an den Stellen seines Kastens: den Zustand oben, den Stand mit dem
// schlichten Gesamtergebnis beider Spiele ("Ges:"), fett wer darin vorn liegt.
TEST_F(RndHRAnsichtTest, RueckspielZeichnetGesamtergebnis) {
    Starte(4, [&](TurnierFrame&, RndHRDok& dok, RndHRAnsicht& v) {
        const wchar_t* namen[] = {L"Aue", L"Jena", L"Ulm", L"Kiel"};
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(dok.BenenneTeilnehmer(n, namen[n]));
        // The first leg alone leaves the pairing open, whatever its score; the return leg below
        // decides it.
        ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 1, RndEntscheidung::Normal, true), RndHRDok::Offen);
        ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 1, 1, RndEntscheidung::Normal, false), RndHRDok::Entschieden);
        v.ZeigeRunde(1);
        // The recorder has to exist before the painting starts. InvalidateRect marks the whole
        // view and UpdateWindow paints it at once, so the texts can be searched directly
        // afterwards.
        kvtest::Zeichnung z;
        v.InvalidateRect(nullptr, TRUE);
        ::UpdateWindow(v);
        const RndHRPartie& p = *dok.GetPartie(1, 0);
        const kvtest::Gezeichnet* zustand = z.Text(L"fertig - ");
        ASSERT_NE(zustand, nullptr) << z.Liste();
        EXPECT_FLOAT_EQ(zustand->rahmen.X, p.Rechteck.X);
        EXPECT_FLOAT_EQ(zustand->rahmen.Y, p.Rechteck.Y + 2);
        // Seen from the return leg, Jena is at home: 1 + 1 = 2 goals for Jena and 1 + 2 = 3 for
        // Aue.
        const kvtest::Gezeichnet* stand = z.Text(L"1 : 1 - Ges:(2 : 3)");
        ASSERT_NE(stand, nullptr) << z.Liste();
        EXPECT_FLOAT_EQ(stand->rahmen.Y, p.Rechteck.Y + 55);
        // The home name is drawn together with the separator " : ", the guest's name without it,
        // so the two are searched for differently.
        const kvtest::Gezeichnet* heim = z.Text(L"Jena : ");
        const kvtest::Gezeichnet* gast = z.Text(L"Aue");
        ASSERT_NE(heim, nullptr);
        ASSERT_NE(gast, nullptr);
        // This leg ended 1:1, so bold type can only come from the total of 2:3, where Aue is
        // ahead.
        EXPECT_FALSE(heim->schrift.Fett());
        EXPECT_TRUE(gast->schrift.Fett());
        EXPECT_FLOAT_EQ(gast->rahmen.Y, p.Rechteck.Y + 30);
        // Ohne Abgleich kein Live-Bild und kein Blinkbereich.
        EXPECT_TRUE(::IsRectEmpty(&v.GetBlinkbereich()));
    });
}

// Fett steht, wer nach Toren vorn liegt, nicht wer die Paarung gewann: im Hinspiel nach diesem Spiel, im
// Rückspiel nach beiden (Auswärtstore doppelt). Ein Gleichstand, den Los oder Entscheidung auflöste, hebt
// keinen hervor. Im Endspiel trägt nur das zweite Spiel " - Spiel um Platz 3".
TEST_F(RndHRAnsichtTest, FettNachTorenUndSpielUmPlatz3) {
    Starte(8, [&](TurnierFrame&, RndHRDok& dok, RndHRAnsicht& v) {
        const wchar_t* namen[] = {L"Aue", L"Jena", L"Ulm", L"Kiel", L"Hof", L"Gera", L"Suhl", L"Lahr"};
        for (int n = 0; n < 8; ++n) ASSERT_TRUE(dok.BenenneTeilnehmer(n, namen[n]));
        // Set before the results are entered, because the return legs are decided by the rule in
        // force at that moment.
        dok.SetAuswaertstoreDoppelt(true);
        // Home and guest refer to the leg being drawn. The same team therefore changes its place
        // between hinFett and rueckFett.
        struct Seiten {
            bool heim, gast;
        };
        // With the rule on, the drawn total counts away goals twice. For 0:2 and then 0:3, the
        // home team of the return leg has 0 + 2 * 2 = 4 and the guest 3 * 2 + 0 = 6. For 2:1 and
        // then 2:1 it is 2 + 2 * 1 = 4 against 1 * 2 + 2 = 4, level, so neither is bold although
        // the decision produced a winner.
        const struct Fall {
            int hinHeim, hinGast;
            RndEntscheidung art;
            int rueckHeim, rueckGast;
            Seiten hinFett, rueckFett;
            const wchar_t* rueckStand;
        } faelle[] = {
            // Das Hinspiel verloren, die Paarung gewonnen: im Hinspiel steht der Gast fett.
            {0, 2, RndEntscheidung::Normal, 0, 3, {false, true}, {false, true}, L"0 : 3 - Ges:(4 : 6)"},
            {1, 0, RndEntscheidung::Los, 1, 0, {true, false}, {false, false}, L"1 : 0 - Ges:(1 : 1)"},
            {2, 1, RndEntscheidung::Entscheidung, 2, 1, {true, false}, {false, false}, L"2 : 1 - Ges:(4 : 4)"},
            {2, 1, RndEntscheidung::Normal, 1, 0, {true, false}, {true, false}, L"1 : 0 - Ges:(3 : 2)"},
        };
        // Case m is played in pairing m. The way of deciding applies to the return leg only; first
        // legs are entered as normal.
        for (int m = 0; m < 4; ++m) {
            const Fall& f = faelle[m];
            ASSERT_EQ(dok.TrageErgebnisEin(0, m, f.hinHeim, f.hinGast, RndEntscheidung::Normal, false),
                      RndHRDok::Offen);
            ASSERT_EQ(dok.TrageErgebnisEin(1, m, f.rueckHeim, f.rueckGast, f.art, true), RndHRDok::Entschieden)
                << m;
        }
        // Uses a new recorder for each entry, so texts of the entry drawn before cannot be found
        // by mistake.
        const auto zeichne = [&](int e, const std::function<void(const kvtest::Zeichnung&)>& pruefe) {
            v.ZeigeRunde(e);
            kvtest::Zeichnung z;
            v.InvalidateRect(nullptr, TRUE);
            ::UpdateWindow(v);
            pruefe(z);
        };
        const auto fett = [&](const kvtest::Zeichnung& z, const RndHRPartie& p, Seiten soll) {
            // Each participant plays once per entry, so the name alone is enough to find the right
            // box.
            const kvtest::Gezeichnet* heim = z.Text(Text(dok.GetTeilnehmerName(p.Heim)) + L" : ");
            const kvtest::Gezeichnet* gast = z.Text(Text(dok.GetTeilnehmerName(p.Gast)));
            ASSERT_NE(heim, nullptr) << z.Liste();
            ASSERT_NE(gast, nullptr) << z.Liste();
            EXPECT_EQ(heim->schrift.Fett(), soll.heim);
            EXPECT_EQ(gast->schrift.Fett(), soll.gast);
        };
        for (int e : {0, 1})
            zeichne(e, [&](const kvtest::Zeichnung& z) {
                for (int m = 0; m < 4; ++m) {
                    SCOPED_TRACE(std::to_string(e) + "/" + std::to_string(m));
                    fett(z, *dok.GetPartie(e, m), e == 0 ? faelle[m].hinFett : faelle[m].rueckFett);
                    if (e == 1) {
                        EXPECT_NE(z.Text(faelle[m].rueckStand), nullptr) << z.Liste();
                    }
                }
            });
        // The last entry is the final, with the final itself as game 0 and the match for third
        // place as game 1. Both are still open and without teams here.
        const int endspiel = dok.GetAnzahlRunden() - 1;
        ASSERT_EQ(Text(dok.GetRunde(endspiel)->Name), L"Endspiel");
        zeichne(endspiel, [&](const kvtest::Zeichnung& z) {
            const kvtest::Gezeichnet* finale = z.Text(L"offen - ");
            ASSERT_NE(finale, nullptr) << z.Liste();
            // Both texts begin alike. The height shows that the one without the addition belongs
            // to the box of game 0.
            EXPECT_FLOAT_EQ(finale->rahmen.Y, dok.GetPartie(endspiel, 0)->Rechteck.Y + 2);
            const kvtest::Gezeichnet* platz3 = z.Text(L"offen -  - Spiel um Platz 3");
            ASSERT_NE(platz3, nullptr) << z.Liste();
            EXPECT_FLOAT_EQ(platz3->rahmen.Y, dok.GetPartie(endspiel, 1)->Rechteck.Y + 2);
        });
    });
}

// Der Zeitplan maskiert Rückspiele und im Endspiel nur das Spiel um Platz 3; "weiter" überspringt Einträge,
// deren Spiele alle maskiert sind.
TEST_F(RndHRAnsichtTest, ZeitplanMaskiertUndWeiterSpringt) {
    Starte(4, [&](TurnierFrame&, RndHRDok& dok, RndHRAnsicht& v) {
        // The steps are handed over before the command below opens the dialog, because the command
        // returns only once the dialog is closed.
        kvtest::FuehreDialog([](HWND d) {
            HWND runde = ::GetDlgItem(d, IDC_ZP_RUNDE);
            HWND liste = ::GetDlgItem(d, IDC_ZP_PARTIEN);
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(d, IDC_ZP_AUSMASKIEREN)));
            // Rückspiele: beide maskiert.
            ::SendMessageW(runde, CB_SETCURSEL, 1, 0);
            ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_ZP_RUNDE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(runde));
            ::SendMessageW(liste, LB_SETSEL, TRUE, -1);
            // Setting a selection from code sends no notification, so CBN_SELCHANGE is sent by
            // hand to make the list follow the entry. LB_SETSEL with -1 selects all rows.
            kvtest::Druecke(d, IDC_ZP_AUSMASKIEREN);
            // Endspiel: nur das Spiel um Platz 3 lässt sich maskieren.
            ::SendMessageW(runde, CB_SETCURSEL, 2, 0);
            ::SendMessageW(d, WM_COMMAND, MAKEWPARAM(IDC_ZP_RUNDE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(runde));
            ::SendMessageW(liste, LB_SETSEL, TRUE, -1);
            // Both rows are selected again, but the final itself must stay unmasked, as checked on
            // the document below.
            kvtest::Druecke(d, IDC_ZP_AUSMASKIEREN);
            // LB_GETTEXT is given no buffer length, so the array has to hold the longest row. Row
            // 1 is the second game of the entry.
            wchar_t zeile[200] = {};
            ::SendMessageW(liste, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(zeile));
            EXPECT_NE(std::wstring(zeile).find(L"Maskiert: 1 - Spiel um Platz 3"), std::wstring::npos);
            // Masking takes effect at once: the masks and the changed status remain even though
            // the dialog is left with Cancel.
            kvtest::Druecke(d, IDCANCEL);
        });
        v.SendMessageW(WM_COMMAND, ID_RNDHR_ZEITPLAN, 0);
        EXPECT_TRUE(dok.GetPartie(1, 0)->Maskiert);
        EXPECT_TRUE(dok.GetPartie(1, 1)->Maskiert);
        EXPECT_FALSE(dok.GetPartie(2, 0)->Maskiert);
        EXPECT_TRUE(dok.GetPartie(2, 1)->Maskiert);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        v.ZeigeRunde(0);
        kvtest::Druecke(v, RundenplanSteuerung::KnopfWeiter);
        // Entry 1 is skipped because both its games are masked. Entry 2 is not, since the final
        // itself is unmasked; one masked game is not enough.
        EXPECT_EQ(dok.GetAktuelleRunde(), 2) << "die maskierten Rückspiele werden übersprungen";
        kvtest::Druecke(v, RundenplanSteuerung::KnopfZurueck);
        EXPECT_EQ(dok.GetAktuelleRunde(), 0);
    });
}

// Als K.-o.-Phase der Gruppen und der Ligaphase (Code 4): der Haken bei "Auswärtstore doppelt" zeigt nach Neu
// und nach dem Öffnen die Regel des Dokuments, wie sie der Folgeplan setzte; ein Klick schaltet Regel und
// Haken einmal um. Ein falscher Haken lädt dazu ein, die Regel beim "Einschalten" auszuschalten.
TEST(RndHRAlsPhase, HakenZeigtDieAuswaertsregel) {
    MeldeTurnierArtenAn();
    const struct Fall {
        const char* wirt;
        ModusEinstellungen einstellungen;
        const wchar_t* datei;
        TurnierSlot slot;
        int fragen; // Antworten auf die Fragen des Wirts nach dem Folgeplan (die Ligaphase: "Partien"?)
    } faelle[] = {
        {"Gruppen", grptest::Einstellungen(2, 4), L"Wirt.grp", SlotGruppen, 0},
        {"Ligaphase", cl8test::Einstellungen(), L"Wirt.cl8", SlotCL8SP, 1},
    };
    for (const Fall& f : faelle) {
        // Both settings are tried with each host. A mark that is permanently on or permanently off
        // would pass one of the two runs but not both.
        for (const bool doppelt : {true, false}) {
            SCOPED_TRACE(testing::Message() << f.wirt << (doppelt ? ", doppelt" : ", einfach"));
            kvtest::TempOrdner temp;
            const std::wstring datei = temp.Datei(f.datei);
            PruefApp app;
            app.pruefe = [&](PruefApp& a) {
                TurnierFrame& rahmen = *a.GetTurnierFrame();
                // Reads the mark from the menu on every call. For a missing item GetMenuState
                // returns -1, where all bits are set; without the separate test that would look
                // like a checked item.
                const auto haken = [&] {
                    const UINT zustand = ::GetMenuState(::GetMenu(rahmen), ID_RNDHR_AUSWAERTS, MF_BYCOMMAND);
                    EXPECT_NE(zustand, static_cast<UINT>(-1)) << "kein Eintrag 20051";
                    return zustand != static_cast<UINT>(-1) && (zustand & MF_CHECKED) != 0;
                };
                kvtest::LeereDialoge();
                // Prepared in advance, because the dialog for the follow-up plan opens while
                // NeuesTurnier is still running. The answers to the host's questions are queued
                // for the same reason.
                kvtest::FuehreDialog([&](HWND d) {
                    kvtest::Druecke(d, IDC_FP_RUNDENHR);
                    ::CheckDlgButton(d, IDC_FP_AUSWAERTS, doppelt ? BST_CHECKED : BST_UNCHECKED);
                    ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                    kvtest::Druecke(d, IDOK);
                });
                for (int i = 0; i < f.fragen; ++i) kvtest::AntworteMit(IDNO);
                ASSERT_TRUE(rahmen.NeuesTurnier(f.einstellungen));
                // The host occupies its own slot; the knockout phase is a second document in
                // SlotRndHR, created along with it.
                auto* hr = dynamic_cast<RndHRDok*>(a.GetDokument(SlotRndHR));
                ASSERT_NE(hr, nullptr);
                EXPECT_EQ(hr->IstAuswaertstoreDoppelt(), doppelt);
                EXPECT_EQ(haken(), doppelt) << "nach Neu";

                kvtest::DateiWahlVorgabe wahl;
                kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
                ASSERT_NE(kvtest::OeffneWieder<KvDokument>(rahmen, datei, f.slot), nullptr);
                // Closing ended the old document, so the pointer from before must not be used any
                // more and is fetched again after opening.
                hr = dynamic_cast<RndHRDok*>(a.GetDokument(SlotRndHR));
                ASSERT_NE(hr, nullptr);
                EXPECT_EQ(hr->IstAuswaertstoreDoppelt(), doppelt);
                EXPECT_EQ(haken(), doppelt) << "nach dem Öffnen";

                // Ein Klick wie aus dem Menü: die Regel und der Haken einmal um, das Dokument geändert.
                rahmen.SendMessageW(WM_COMMAND, ID_RNDHR_AUSWAERTS, 0);
                EXPECT_EQ(hr->IstAuswaertstoreDoppelt(), !doppelt);
                EXPECT_EQ(haken(), !doppelt);
                EXPECT_EQ(hr->GetAenderungsStatus(), 1);
                kvtest::SchliesseOhneSpeichern(rahmen);
            };
            // A failed start ends the whole test, including the remaining cases.
            ASSERT_EQ(app.Starte(temp), 0);
        }
    }
}

} // namespace
