// Das Eishockey-Ergebnis nach Dritteln als echter modaler Dialog: der Test tippt Drittel, drückt "+"/"-"
// und die Auswahlknöpfe und liest Summen, Drittelwerte und Marken nach dem Ende.
#include "app/dialogs/DialogDELErg.h"

#include "app/resources/SpielDialogeIds.h"
#include "app/shell/records/Teilnehmer.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Druecke;
using kvtest::Tippe;
using kvtest::Schritte;
using Werte = std::array<int, DelPartie::AnzahlDrittelwerte>;

using DialogDELErgTest = kvtest::MitDialog;

// Runs the modal period-score dialog for an ice hockey game and checks what it hands back for each
// way of ending it. Three tests fill a DialogDELErg directly: home/away pairs for three periods,
// overtime and penalty go into Drittel, Fuehre shows the dialog and runs a step function against
// its window, and sums, values and marks are read from the object afterwards. The other two go
// through FrageEishockeyStand, where a DelStand carries the result and the return value tells
// whether there is one. Control texts must be read inside the step function, because the window is
// gone once the dialog has ended.
TEST_F(DialogDELErgTest, SummenUndEntscheidung) {
    struct Fall {
        const char* name;
        // Values left out of a row become zero through aggregate initialisation, so {1, 1} means
        // 1:1 in the first period and nothing after it. Indexes 6 and 7 are overtime, 8 and 9
        // penalty.
        Werte vorher;
        Schritte schritte;
        // IDOK stands for a finished game and IDCANCEL for one left open; both still read the
        // fields. ErgebnisAktiv and Abgebrochen are further ways out with their own codes.
        INT_PTR ergebnis;
        int gesamt1, gesamt2;
        Werte nachher;
        bool normal, overtime, penalty, fertig, aktiv;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Normal 2:2 aus 1:0, 0:1, 1:1", {1, 0, 0, 1, 1, 1}, [](HWND d) { Druecke(d, IDOK); },
         IDOK, 2, 2, {1, 0, 0, 1, 1, 1}, true, false, false, true, false},
        {"Overtime: Heim-Plus gibt 2:1", {1, 1},
         [](HWND d) {
             // The plus button fills index 6, and choosing Overtime makes it count: 1:1 plus 1:0
             // gives 2:1.
             Druecke(d, IDC_DEL_OT_HEIM_PLUS);
             Druecke(d, IDC_DEL_OVERTIME);
             Druecke(d, IDOK);
         },
         IDOK, 2, 1, {1, 1, 0, 0, 0, 0, 1, 0}, false, true, false, true, false},
        {"Penalty: Gast-Plus nach Heim-Plus", {2, 2},
         [](HWND d) {
             Druecke(d, IDC_DEL_PE_HEIM_PLUS);
             // Only one side can win the penalty shootout, so the plus for the guest takes the
             // home goal back to 0. That leaves 2:2 plus 0:1, which is 2:3.
             Druecke(d, IDC_DEL_PE_GAST_PLUS);
             EXPECT_EQ(kvtest::Text(d, IDC_DEL_PE_HEIM), L"0");
             Druecke(d, IDC_DEL_PENALTY);
             Druecke(d, IDOK);
         },
         IDOK, 2, 3, {2, 2, 0, 0, 0, 0, 0, 0, 0, 1}, false, false, true, true, false},
        {"Getippte Drittel zählen ohne Plus und Minus", {},
         [](HWND d) {
             // Typed digits reach the sums without any button: 3 at index 2 and 2 at index 5 give
             // 3:2.
             Tippe(d, IDC_DEL_D2_HEIM, L"3");
             Tippe(d, IDC_DEL_D3_GAST, L"2");
             Druecke(d, IDOK);
         },
         IDOK, 3, 2, {0, 0, 3, 0, 0, 2}, true, false, false, true, false},
        {"Drittel-Plus und -Minus, Minus nie unter 0", {0, 4},
         [](HWND d) {
             // The home value is already 0 and has to stay there, while the guest falls from 4 to
             // 3. With the goal added in the last period the game ends 1:3.
             Druecke(d, IDC_DEL_D1_HEIM_MINUS);
             Druecke(d, IDC_DEL_D1_GAST_MINUS);
             Druecke(d, IDC_DEL_D3_HEIM_PLUS);
             Druecke(d, IDOK);
         },
         IDOK, 1, 3, {0, 3, 0, 0, 1, 0}, true, false, false, true, false},
        {"Getipptes Overtime zählt wie mit dem Knopf", {1, 1},
         [](HWND d) {
             Tippe(d, IDC_DEL_OT_GAST, L"1");
             Druecke(d, IDC_DEL_OVERTIME);
             // The total is checked before OK, so it has to follow the typed goal and the chosen
             // decision while the dialog is still open.
             EXPECT_EQ(kvtest::Text(d, IDC_DEL_GESAMT), L"gesamt 1 : 2");
             Druecke(d, IDOK);
         },
         IDOK, 1, 2, {1, 1, 0, 0, 0, 0, 0, 1}, false, true, false, true, false},
        {"Getippter Penalty über 1 zählt als 1", {0, 0, 2, 2},
         [](HWND d) {
             // A shootout adds one goal at most. The 5 becomes 1, so 2:2 ends as 3:2 and index 8
             // holds 1.
             Tippe(d, IDC_DEL_PE_HEIM, L"5");
             Druecke(d, IDC_DEL_PENALTY);
             Druecke(d, IDOK);
         },
         IDOK, 3, 2, {0, 0, 2, 2, 0, 0, 0, 0, 1, 0}, false, false, true, true, false},
        {"Offen mit Penalty: Summen ohne Penalty, keine Marke", {1, 1},
         [](HWND d) {
             // Leaving the game open keeps the penalty goal at index 9, but the sum stays 1:1 and
             // the Penalty mark is not set, although the button was chosen.
             Druecke(d, IDC_DEL_PE_GAST_PLUS);
             Druecke(d, IDC_DEL_PENALTY);
             Druecke(d, IDCANCEL);
         },
         IDCANCEL, 1, 1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 1}, false, false, false, false, false},
        {"Aktiv", {0, 1, 2}, [](HWND d) { Druecke(d, IDC_SD_AKTIV); },
         DialogDELErg::ErgebnisAktiv, 2, 1, {0, 1, 2}, false, false, false, false, true},
        {"Schließknopf bricht ab und liest nichts mehr", {1, 0},
         [](HWND d) {
             // The typed 5 must not show up afterwards: closing by the system menu leaves Drittel
             // at 1:0 and the sum at 1:0.
             Tippe(d, IDC_DEL_D1_GAST, L"5");
             SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
         },
         DialogAbbruch::Abgebrochen, 1, 0, {1, 0}, false, false, false, false, false},
        {"Escape bricht ab, anders als Offen", {1, 0},
         [](HWND d) {
             Tippe(d, IDC_DEL_D1_GAST, L"5");
             // Posted rather than sent, so that the key passes through the message loop, where
             // dialog keys are translated. A sent WM_KEYDOWN would go straight to the window
             // procedure and skip that step.
             PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0);
         },
         DialogAbbruch::Abgebrochen, 1, 0, {1, 0}, false, false, false, false, false},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new dialog object for each row, so that no mark or sum from the row before can satisfy
        // the checks.
        DialogDELErg dlg(IDD_DELERG);
        dlg.Name1 = L"Eisbären";
        dlg.Name2 = L"Haie";
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
            dlg.Drittel[i] = f.vorher[i];
        // Fuehre returns when the steps have ended the dialog; the members below hold their final
        // values from then on.
        EXPECT_EQ(Fuehre(dlg, f.schritte), f.ergebnis);
        EXPECT_EQ(dlg.Gesamt1, f.gesamt1);
        EXPECT_EQ(dlg.Gesamt2, f.gesamt2);
        // Copied into an array so that a mismatch is compared and reported as a whole instead of
        // value by value.
        Werte nachher{};
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
            nachher[i] = dlg.Drittel[i];
        EXPECT_EQ(nachher, f.nachher);
        EXPECT_EQ(dlg.Normal, f.normal);
        EXPECT_EQ(dlg.Overtime, f.overtime);
        EXPECT_EQ(dlg.Penalty, f.penalty);
        EXPECT_EQ(dlg.Fertig, f.fertig);
        EXPECT_EQ(dlg.Aktiv, f.aktiv);
    }
}

// Braucht das Spiel einen Sieger, bleibt der Dialog bei einem Gleichstand und bei einem Sieg nach Overtime oder
// Penalty mit mehr als einem Tor offen und sagt es; "Offen" geht immer.
TEST_F(DialogDELErgTest, SiegerNoetig) {
    struct Fall {
        const char* name;
        Werte vorher;
        // Holds just the input. The test itself presses OK afterwards, the same way for every row.
        Schritte eingabe;
        const wchar_t* meldung; // null: "Fertig" gilt
        int gesamt1, gesamt2;
    };
    const Fall faelle[] = {
        {"Normal 2:2", {1, 0, 0, 1, 1, 1}, [](HWND) {}, L"Gleichstand", 2, 2},
        {"Overtime ohne Tor", {1, 1}, [](HWND d) { Druecke(d, IDC_DEL_OVERTIME); }, L"Gleichstand", 1, 1},
        {"Penalty ohne Tor",
         {1, 1},
         [](HWND d) {
             // An overtime goal does not help when Penalty is the chosen decision: the sum stays
             // 1:1 and the game counts as a tie.
             Tippe(d, IDC_DEL_OT_HEIM, L"1");
             Druecke(d, IDC_DEL_PENALTY);
         },
         L"Gleichstand", 1, 1},
        {"Overtime mit zwei Toren Abstand",
         {2, 1},
         [](HWND d) {
             // 2:1 plus an overtime goal gives 3:1. Overtime ends with the first goal, so a lead
             // of two cannot come from it and is refused.
             Druecke(d, IDC_DEL_OT_HEIM_PLUS);
             Druecke(d, IDC_DEL_OVERTIME);
         },
         L"Overtime", 3, 1},
        {"Overtime getippt", {1, 1}, [](HWND d) {
             // 1:1 plus 0:1 gives 1:2, a lead of exactly one, which is accepted.
             Tippe(d, IDC_DEL_OT_GAST, L"1");
             Druecke(d, IDC_DEL_OVERTIME);
         }, nullptr, 1, 2},
        {"Normal 3:1", {2, 1, 1}, [](HWND) {}, nullptr, 3, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DialogDELErg dlg(IDD_DELERG);
        dlg.SiegerNoetig = true;
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
            dlg.Drittel[i] = f.vorher[i];
        std::vector<std::wstring> titel;
        // The lambda captures dlg by reference to look at Fertig while the dialog is still
        // running, which tells acceptance from refusal.
        const INT_PTR ende = Fuehre(dlg, [&](HWND d) {
            f.eingabe(d);
            Druecke(d, IDOK);
            // The record also holds the score dialog itself. Its title is left out so that only
            // the message boxes remain.
            for (const kvtest::DialogEintrag& e : kvtest::Dialoge())
                if (e.titel != L"Ergebnis eintragen") titel.push_back(e.titel);
            // Abgelehnt: der Dialog steht noch, mit der Eingabe.
            if (!dlg.Fertig) {
                EXPECT_TRUE(::IsWindowVisible(d));
                EXPECT_EQ(kvtest::Text(d, IDC_DEL_D1_HEIM), std::to_wstring(f.vorher[0]));
                // A refused OK leaves the modal dialog running, so the test has to end it here;
                // otherwise Fuehre would not return.
                Druecke(d, IDCANCEL);
            }
        });
        // Comparing the whole list also fixes the number of messages: exactly one after a refusal,
        // none after an accepted result.
        EXPECT_EQ(titel, f.meldung ? std::vector<std::wstring>{f.meldung} : std::vector<std::wstring>{});
        EXPECT_EQ(ende, f.meldung ? IDCANCEL : IDOK);
        EXPECT_EQ(dlg.Fertig, !f.meldung);
        // Sums are compared for accepted rows, since a refused one was ended through IDCANCEL.
        if (!f.meldung) {
            EXPECT_EQ(dlg.Gesamt1, f.gesamt1);
            EXPECT_EQ(dlg.Gesamt2, f.gesamt2);
        }
    }
}

// Vorbelegte Overtime- und Penalty-Werte über 1 werden 1; Namen tragen die Summe, dazu das Bild.
TEST_F(DialogDELErgTest, AnzeigeBeimOeffnen) {
    DialogDELErg dlg(IDD_DELERG);
    dlg.Name1 = L"Eisbären";
    dlg.Name2 = L"Haie";
    // The periods give 2+0+1 = 3 and 1+0+1 = 2. Overtime 3 and penalty 2 lie above the limit on
    // purpose.
    const Werte vorher{2, 1, 0, 0, 1, 1, 3, 0, 0, 2};
    for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
        dlg.Drittel[i] = vorher[i];
    // Filled while the window exists and compared after it has closed.
    std::wstring name1, name2, gesamt, overtime, penalty;
    bool normal = false;
    int grenze = 0;
    EXPECT_EQ(Fuehre(dlg,
                     [&](HWND d) {
                         name1 = kvtest::Text(d, IDC_DEL_NAME1);
                         name2 = kvtest::Text(d, IDC_DEL_NAME2);
                         gesamt = kvtest::Text(d, IDC_DEL_GESAMT);
                         overtime = kvtest::Text(d, IDC_DEL_OT_HEIM);
                         penalty = kvtest::Text(d, IDC_DEL_PE_GAST);
                         normal = kvtest::IstAn(d, IDC_DEL_NORMAL);
                         // The edit control itself limits overtime to one character, in addition
                         // to the correction of values set beforehand.
                         grenze =
                             static_cast<int>(SendDlgItemMessageW(d, IDC_DEL_OT_HEIM, EM_GETLIMITTEXT, 0, 0));
                         kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogDELErg.png"));
                         Druecke(d, IDCANCEL);
                     }),
              IDCANCEL);
    EXPECT_EQ(name1, L"Eisbären (3)");
    EXPECT_EQ(name2, L"Haie (2)");
    // Normal is the choice on opening, so the overtime and penalty goals do not enter this total
    // or the sums beside the names.
    EXPECT_EQ(gesamt, L"gesamt 3 : 2");
    EXPECT_EQ(overtime, L"1");
    EXPECT_EQ(penalty, L"1");
    EXPECT_TRUE(normal);
    EXPECT_EQ(grenze, 1);
    // IDCANCEL reads the fields back, so the corrected values replace the 3 and the 2 in the
    // object too.
    EXPECT_EQ(dlg.Drittel[DwOvertimeHeim], 1);
    EXPECT_EQ(dlg.Drittel[DwPenaltyGast], 1);
}

// Geht der Dialog nicht auf (-1), meldet die Frage false und lässt den Stand, wie er war: kein offenes 0:0
// über einem fertigen Spiel.
TEST_F(DialogDELErgTest, OhneFensterKeinStand) {
    const int drittel[DelPartie::AnzahlDrittelwerte] = {1, 0, 2, 1, 0, 0, 0, 0, 0, 0};
    DelStand stand;
    // A finished 3:1 that matches the periods above (1+2 and 0+1). Any write by the failed call
    // would show as a changed score or a lost Fertig.
    stand.Heim = 3;
    stand.Gast = 1;
    stand.Fertig = true;
    // Empties the record first, so that the check for no dialogs below covers this call alone.
    kvtest::LeereDialoge();
    // #32770 is the Windows class name of dialog boxes; refusing it makes the dialog creation
    // fail.
    kvtest::VerweigereFenster(L"#32770");
    EXPECT_FALSE(FrageEishockeyStand(eltern, nullptr, nullptr, drittel, DelEntscheidung::Regulaer, stand));
    EXPECT_TRUE(kvtest::Dialoge().empty());
    EXPECT_EQ(stand.Heim, 3);
    EXPECT_EQ(stand.Gast, 1);
    EXPECT_TRUE(stand.Fertig);
}

// Ein fertiges Spiel öffnet mit allem, was es hält: Drittel, Overtime oder Penalty und die passende Wahl.
// "Fertig" ohne neue Eingabe gibt dasselbe Ergebnis zurück; Escape und der Schließknopf geben nichts.
TEST_F(DialogDELErgTest, FertigesSpielZeigtSeineEntscheidung) {
    struct Fall {
        const char* name;
        Werte werte;
        bool overtime, penalty;
        Schritte schritte;
        // Expected return value of FrageEishockeyStand. Where it is false, the score and the kind
        // of decision in the row are placeholders and are not compared.
        bool gefragt;
        int heim, gast;
        DelEntscheidung art;
    };
    const auto fertig = [](HWND d) { Druecke(d, IDOK); };
    // clang-format off
    const Fall faelle[] = {
        {"Overtime", {1, 1, 0, 0, 0, 0, 1, 0, 0, 0}, true, false, fertig, true, 2, 1, DelEntscheidung::Overtime},
        {"Penalty", {2, 2, 0, 0, 0, 0, 0, 0, 0, 1}, false, true, fertig, true, 2, 3, DelEntscheidung::Penalty},
        {"Regulär", {3, 1, 0, 0, 0, 0, 0, 0, 0, 0}, false, false, fertig, true, 3, 1, DelEntscheidung::Regulaer},
        {"Escape", {1, 1, 0, 0, 0, 0, 1, 0, 0, 0}, true, false,
         [](HWND d) { PostMessageW(d, WM_KEYDOWN, VK_ESCAPE, 0); }, false, 0, 0, DelEntscheidung::Regulaer},
        {"Schließknopf", {1, 1, 0, 0, 0, 0, 1, 0, 0, 0}, true, false,
         [](HWND d) { SendMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, false, 0, 0, DelEntscheidung::Regulaer},
    };
    // clang-format on
    Teilnehmer heim, gast;
    heim.Name = L"Eisbären";
    gast.Name = L"Haie";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DelPartie p;
        // The game holds pointers to both participants, so they are declared outside the loop and
        // outlive every DelPartie.
        p.Heim = &heim;
        p.Gast = &gast;
        p.Fertig = true;
        p.Overtime = f.overtime;
        p.Penalty = f.penalty;
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
            p.Drittel[i] = f.werte[i];
        kvtest::LeereDialoge();
        // The steps are registered before the call, because FrageEishockeyStand opens the dialog
        // itself and does not return until it has ended.
        kvtest::FuehreDialog(f.schritte);
        DelStand stand;
        EXPECT_EQ(FrageEishockeyStand(eltern, p, stand, true), f.gefragt);
        // After Escape or the close button there is no result to compare.
        if (!f.gefragt) continue;
        EXPECT_TRUE(stand.Fertig);
        EXPECT_EQ(stand.Heim, f.heim);
        EXPECT_EQ(stand.Gast, f.gast);
        // The decision is not entered anew by the steps; it has to come from the marks of the
        // game, for example 2:2 with a guest penalty goal back as 2:3 and Penalty.
        EXPECT_EQ(stand.Art, f.art);
        // Opening and confirming must not change a single value, or looking at a finished game
        // would alter it.
        for (int i = 0; i < DelPartie::AnzahlDrittelwerte; ++i)
            EXPECT_EQ(stand.Drittel[i], f.werte[i]) << i;
    }
}

} // namespace
