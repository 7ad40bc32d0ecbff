// Die Eishockey-Gruppen und -Runden im ganzen Programm: die Gruppen aus dem Assistenten mit den Runden mit
// Rückspiel als K.-o.-Phase (Folgeplan), gespeichert mit der Begleitdatei ".gre", wieder geöffnet; eine
// beschädigte Begleitdatei lässt nichts offen. Die Ligaphase mit einfachen Runden (".chr"), die Runden allein
// mit Menü, Statuszeile und Titel.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/views/TabellenFenster.h"
#include "app/shell/wizard/DialogModusAuswahl.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvtest::DialogTitel;
using kvtest::FensterTitel;

// These tests drive the ice hockey modes through the running program: create a tournament, enter
// results, save, reopen, and turn down bad input. Apart from the last test, each hangs its checks
// on the program object as a callback and then starts it, expecting exit code 0. Dialog answers
// and file choices are prepared before the call that triggers them, and the recorded dialog titles
// are compared afterwards, so the order of these steps matters. Reopening creates new documents,
// so their pointers are fetched again. The last test needs no frame and compares the check of the
// settings with what the documents really create.
ModusEinstellungen Gruppen() {
    ModusEinstellungen e;
    e.Modus = eishockey::ModusGruppe;
    e.AnzahlTeilnehmer = 8;
    e.AnzahlGruppen = 2;
    e.TeilnehmerProGruppe = 4;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Eisgruppen";
    return e;
}

// Part 1 holds the number of groups in group mode and the open matches in the rounds and league
// modes; part 2 is read in group mode only, for the open matches of one group.
std::wstring Status(TurnierFrame& rahmen, int teil) {
    return kvtest::Text(rahmen.GetStatusLeiste().GetText(teil));
}

} // namespace

TEST(EishockeyLebenslauf, GruppenMitRundenAlsPhase) {
    // Declared before the program object, so it is destroyed after it and the folder outlives
    // everything the program may still hold open.
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Eisgruppen.egr");
    // The program is never given this path. The test works it out only to check that the companion
    // appears beside the main file under the same base name.
    const std::wstring begleiter = temp.Datei(L"Eisgruppen.gre");
    kvtest::PruefApp app;
    // An ASSERT inside the lambda leaves only the lambda, not the test; the later check on Starte
    // still runs. The captures are references, so the locals above must live until Starte returns.
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        // Must be prepared before LegeAn, because the dialog opens while the tournament is being
        // created. Second plan and first list entry lead to the values checked below: KoArt 2,
        // return legs, a field of 4.
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_PLAN2);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0); // "4"
            kvtest::Druecke(d, IDOK);
        });
        auto* grp = kvtest::LegeAn<EishockeyGruppeDok>(rahmen, Gruppen(), SlotEishockeyGruppe);
        ASSERT_NE(grp, nullptr);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Folgeplansatz"});
        EXPECT_EQ(grp->GetKoArt(), 2);
        // The knockout phase is a document of its own in its own slot, not a part of the group
        // document, so it has to be fetched separately.
        auto* runden = dynamic_cast<EishockeyRundenDok*>(a.GetDokument(SlotEishockeyRunden));
        ASSERT_NE(runden, nullptr);
        EXPECT_TRUE(runden->IstKoPhase());
        EXPECT_TRUE(runden->GetRueckspiele());
        EXPECT_EQ(runden->GetFeld(), 4);
        EXPECT_EQ(FensterTitel(rahmen), L"Eisgruppen - Datei: unbenannt");
        EXPECT_EQ(Status(rahmen, 1), L"Anzahl Gruppen: 2");
        // "in der Gruppe": die erste mit ihren sechs Spielen, nicht die zwölf beider Gruppen.
        EXPECT_EQ(Status(rahmen, 2), L"Anzahl offener Partien in der Gruppe: 6");
        // Die Menüs beider stehen hinter "Datei"; ihre Befehle brauchen die Ansichten und sind grau.
        HMENU leiste = ::GetMenu(rahmen);
        // The titles are collected first and then searched, so the test does not depend on the
        // position of the two menus in the bar.
        std::vector<std::wstring> titel;
        for (int i = 0; i < ::GetMenuItemCount(leiste); ++i)
            titel.push_back(kvtest::MenueText(leiste, i));
        EXPECT_NE(std::find(titel.begin(), titel.end(), L"Eishockey Gruppe Optionen"), titel.end());
        // The ampersand belongs to the compared text. Beside the group menu the rounds title
        // carries it; when the rounds run alone, the title is expected without it.
        EXPECT_NE(std::find(titel.begin(), titel.end(), L"Eishockey Runden &Optionen"), titel.end());
        EXPECT_TRUE(kvtest::MenueGrau(leiste, ID_EISRUNDEN_OPENLIGA));
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_EISGRP_IMPORT_ERG)); // die Gruppen lesen Ergebnisse ein

        ASSERT_TRUE(grp->SetTeilnehmerName(0, 0, L"Adler"));
        // Three results in group 0 and one in group 1: of six matches each, 6 - 3 = 3 and 6 - 1 =
        // 5 stay open, the numbers read from the status bar below.
        ASSERT_TRUE(grp->SetzeErgebnis(0, 0, 3, 2, true, false));
        ASSERT_TRUE(grp->SetzeErgebnis(0, 1, 1, 0, false, false));
        ASSERT_TRUE(grp->SetzeErgebnis(0, 2, 0, 4, false, false));
        ASSERT_TRUE(grp->SetzeErgebnis(1, 0, 2, 1, false, true));
        // A result in the phase as well, so that the check for a finished match after reopening
        // shows that the companion was really read.
        ASSERT_TRUE(runden->SetzeErgebnis(0, false, 0, 1, 0, false, false));
        // Nach jedem Ergebnis die Gruppe des gewählten Reiters: 3 offen in der ersten, 5 in der zweiten; auf
        // dem Reiter der Phase bleibt die Zahl stehen.
        auto* tab = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(Status(rahmen, 2), L"Anzahl offener Partien in der Gruppe: 3");
        ASSERT_TRUE(tab->WaehleReiter(1));
        EXPECT_EQ(Status(rahmen, 2), L"Anzahl offener Partien in der Gruppe: 5");
        ASSERT_TRUE(tab->WaehleReiter(2));
        EXPECT_EQ(Status(rahmen, 2), L"Anzahl offener Partien in der Gruppe: 5");
        ASSERT_TRUE(tab->WaehleReiter(0));
        EXPECT_EQ(Status(rahmen, 2), L"Anzahl offener Partien in der Gruppe: 3");
        // Saves with the second tab selected. The 3 expected after reopening belongs to the first
        // group, so opening shows the first group whatever tab was active before.
        ASSERT_TRUE(tab->WaehleReiter(1));
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        // Two files are written, but the user is asked for a name only once; the companion's name
        // follows from the chosen one.
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(wahl.anfragen[0].endung, L"egr");
        ASSERT_TRUE(kvtest::GibtDatei(begleiter));

        // The old documents went with the closed tournament. Both pointers are set anew here and
        // must not be used in between.
        grp = kvtest::OeffneWieder<EishockeyGruppeDok>(rahmen, datei, SlotEishockeyGruppe);
        ASSERT_NE(grp, nullptr);
        EXPECT_EQ(kvtest::Text(grp->GetTeilnehmer(0, 0)->Name), L"Adler");
        // Under the settings from Gruppen() a regular win counts 3, and a win in overtime or on
        // penalties counts 2. The 2 shows that the mark on the 3:2 came back from the file along
        // with the score.
        EXPECT_EQ(grp->GetTeilnehmer(0, 0)->Zaehler[EzPunkte], 2);
        runden = dynamic_cast<EishockeyRundenDok*>(a.GetDokument(SlotEishockeyRunden));
        ASSERT_NE(runden, nullptr);
        EXPECT_TRUE(runden->GetPartie(0, false, 0)->Fertig);
        // Loading fills both documents but must not mark either of them as changed.
        EXPECT_FALSE(grp->GetAenderungsStatus() || runden->GetAenderungsStatus());
        EXPECT_EQ(Status(rahmen, 2), L"Anzahl offener Partien in der Gruppe: 3");
        kvtest::SchliesseOhneSpeichern(rahmen);

        // Eine halbe Begleitdatei: "Datei beschädigt", nichts bleibt offen.
        std::vector<unsigned char> halb = kvtest::LeseDatei(begleiter);
        halb.resize(halb.size() / 2);
        ASSERT_TRUE(kvtest::SchreibeDatei(begleiter, halb.data(), halb.size()));
        kvtest::LeereDialoge();
        // The main file is still whole, so only the halved companion can cause the failure.
        // Opening counts as one step for both files: if one fails, neither document may stay.
        EXPECT_FALSE(rahmen.OeffneDatei(datei.c_str()));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Datei beschädigt"});
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(a.GetDokument(SlotEishockeyRunden), nullptr);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

TEST(EishockeyLebenslauf, RundenAllein) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Cup.kvt");
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = eishockey::ModusRunden;
        e.FeldGroesse = 16;
        // Adds one match to the tree: 8 + 4 + 2 + 1 + 1 = 16 in all.
        e.Platz3Spiel = true;
        e.Titel = L"Cup";
        // Ein Feld, das es nicht gibt: abgelehnt, bevor etwas geschlossen wird.
        e.FeldGroesse = 6;
        kvtest::LeereDialoge();
        // The accepted sizes in the last test of this file run from 4 to 128; 6 lies in between
        // but does not halve down to a final.
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Eishockey Runde"});
        e.FeldGroesse = 16;
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        EXPECT_FALSE(dok->IstKoPhase());
        // Die offenen Spiele der ersten Runde (8), nicht aller 16; danach die der aktuellen Runde.
        EXPECT_EQ(Status(rahmen, 1), L"Offene Partien 8");
        // The current round becomes the second, with four matches, while the next result goes into
        // the first. The status must therefore show 4, untouched by that result.
        ASSERT_TRUE(dok->SetzeAktRunde(1));
        ASSERT_TRUE(dok->SetzeErgebnis(0, false, 0, 3, 1, false, false));
        rahmen.ZeigeOffenePartien();
        EXPECT_EQ(Status(rahmen, 1), L"Offene Partien 4");
        EXPECT_EQ(kvtest::MenueText(::GetMenu(rahmen), 1), L"Eishockey Runden Optionen");
        EXPECT_EQ(FensterTitel(rahmen), L"Cup - Datei: unbenannt");
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        dok = kvtest::OeffneWieder<EishockeyRundenDok>(rahmen, datei, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        // 16 participants give rounds of 8, 4, 2 and 1 matches. The match for third place adds no
        // round of its own.
        EXPECT_EQ(dok->GetAnzahlRunden(), 4);
        EXPECT_EQ(dok->GetAktuelleRunde(), 1);
        // The stored current round is still 1, yet the status counts the first round on display: 8
        // - 1 = 7.
        EXPECT_EQ(Status(rahmen, 1), L"Offene Partien 7") << "nach dem Öffnen die erste Runde";
        EXPECT_EQ(FensterTitel(rahmen), L"Cup - Datei: " + datei);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// "Import" im Assistenten: die Runden entstehen aus einer CSV-Datei (16 Teilnehmer, Anstöße der ersten
// Runde); eine Datei mit falscher erster Zeile meldet ihre Zeile, und es entsteht kein Turnier.
TEST(EishockeyLebenslauf, RundenAusCsvImAssistenten) {
    kvtest::TempOrdner temp;
    const std::wstring csv = temp.Datei(L"Feld.csv"), falsch = temp.Datei(L"Falsch.csv");
    // The text brings its own byte order mark. The hex escape ends only because R is not a hex
    // digit; a header starting with A to F would be swallowed by it.
    std::wstring text = L"\xFEFFRundenteilnehmer,16\r\n";
    for (int i = 1; i <= 16; ++i)
        text += L" Team " + std::to_wstring(i) + L" \r\n";
    // The kickoffs are out of order on purpose: they are matched by the names of the pairing, not
    // by line. Teams 1 and 2 form match 0, teams 3 and 4 match 1. Team 9 belongs to match 4, but
    // its opponent there is not "Niemand".
    text += L"07.03.2026,19:30,Team 3,Team 4\r\n08.03.2026,17:00,Team 1,Team 2\r\n09.03.2026,18:00,Team "
            L"9,Niemand\r\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(csv, text));
    ASSERT_TRUE(kvtest::SchreibeUtf16(falsch, L"\xFEFFTeilnehmer,16\r\n"));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = eishockey::ModusRunden;
        // No field size is set here; the 16 checked below comes from the header of the file.
        e.Import = true;
        e.RueckspielGruppeRunde = true;
        e.Titel = L"Cup";
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten = {falsch};
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(DialogTitel().size(), 1u);
        EXPECT_EQ(a.GetDokument(SlotEishockeyRunden), nullptr);

        // Replaces the earlier answer instead of adding to it, so the next file dialog returns the
        // good file.
        wahl.antworten = {csv};
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        // The kickoff line that fits no pairing is passed over without a message; match 4 simply
        // keeps no kickoff.
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        EXPECT_EQ(dok->GetFeld(), 16);
        EXPECT_EQ(dok->GetAnzahlRunden(), 4);
        EXPECT_EQ(kvtest::Text(dok->GetRunde(0)->Name), L"Achtelfinale");
        EXPECT_TRUE(dok->GetRueckspiele());
        const DelPartie* zweites = dok->GetPartie(0, false, 1);
        ASSERT_NE(zweites, nullptr);
        // The file has blanks around each name; they are gone in the document.
        EXPECT_EQ(kvtest::Text(zweites->Heim->Name), L"Team 3");
        EXPECT_TRUE(zweites->AnstossBekannt);
        EXPECT_EQ(zweites->Anstoss.tm_mday, 7);
        EXPECT_TRUE(dok->GetPartie(0, false, 0)->AnstossBekannt);
        EXPECT_FALSE(dok->GetPartie(0, false, 4)->AnstossBekannt);
        // Die erste Runde mit Hin- und Rückspielen: 16 von 30 offenen Spielen.
        EXPECT_EQ(Status(rahmen, 1), L"Offene Partien 16");
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// "Import" im Assistenten: die Ligaphase aus einem Spielplan. Namen der Spiele ohne Leerzeichen verglichen;
// ein Spieltag mit weniger Zeilen behält leere Spiele; eine unbekannte Mannschaft nennt ihr Spiel.
TEST(EishockeyLebenslauf, LigaphaseAusCsvImAssistenten) {
    kvtest::TempOrdner temp;
    const std::wstring csv = temp.Datei(L"Plan.csv"), falsch = temp.Datei(L"Falsch.csv");
    const std::wstring kopf =
        L"\xFEFFMannschaften,4\r\nRot\r\n Eis  Bären \r\nGrün\r\nBlau\r\nDatum,Zeit,Heim,Gast\r\n";
    // With four teams a matchday has two matches. The third line opens matchday 2, and the blank
    // line closes it after one match; without it, the last line would fill the second match of
    // matchday 2 instead of starting matchday 3.
    ASSERT_TRUE(
        kvtest::SchreibeUtf16(csv, kopf + L"05.10.2025,19:30,Rot,EisBären\r\n05.10.2025,17:00,Grün,Blau\r\n"
                                          L"12.10.2025,19:30,Blau,Rot\r\n\r\n"
                                          L"19.10.2025,18:00,Eis Bären,Grün\r\n"));
    ASSERT_TRUE(kvtest::SchreibeUtf16(falsch, kopf + L"05.10.2025,19:30,Rot,Gelb\r\n"));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e = Gruppen();
        e.Modus = eishockey::ModusLigaphase;
        e.Import = true;
        e.Titel = L"Chl";
        // Ohne Spielplan gelten die Grenzen des Dokuments schon im Assistenten.
        for (bool import : {false, true}) {
            // The same 257 teams are refused without an import and accepted with one, because then
            // the file sets the number of teams and the entered count does not matter.
            ModusEinstellungen zuViele = e;
            zuViele.Import = import;
            zuViele.AnzahlTeilnehmer = ChlDok::MaxTeams + 1;
            KvStringW text, titel;
            EXPECT_EQ(PruefeNeuesTurnier(zuViele, text, titel), import);
            EXPECT_EQ(kvtest::Text(text),
                      import ? L"" : L"Die Ligaphase braucht 4 bis 256 Mannschaften, angegeben sind 257.");
            EXPECT_EQ(kvtest::Text(titel), import ? L"" : L"Champions Hockey League");
        }
        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten = {falsch};
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        // Der Folgeplan kommt vor allem anderen; der Plan scheitert danach an der Datei.
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Folgeplansatz", L"Mannschaft nicht gefunden"}));
        EXPECT_EQ(a.GetDokument(SlotChl), nullptr);

        wahl.antworten = {csv};
        kvtest::LeereDialoge();
        auto* chl = kvtest::LegeAn<ChlDok>(rahmen, e, SlotChl);
        ASSERT_NE(chl, nullptr);
        // The settings still say 8 teams from Gruppen(); the four names in the file win.
        ASSERT_EQ(chl->GetAnzahlTeams(), 4);
        // Only the outer blanks are cut; the double blank inside stays in the name. Matches find
        // the team all the same, as blanks are ignored when comparing.
        EXPECT_EQ(kvtest::Text(chl->GetTeam(1)->Name), L"Eis  Bären");
        EXPECT_EQ(chl->GetPartie(0, 0)->Gast, chl->GetTeam(1));
        EXPECT_EQ(chl->GetPartie(0, 1)->Anstoss.tm_hour, 17);
        EXPECT_EQ(chl->GetPartie(1, 0)->Heim, chl->GetTeam(3));
        EXPECT_EQ(chl->GetPartie(1, 1)->Heim, nullptr); // die leere Zeile beendete Spieltag 2
        EXPECT_EQ(chl->GetPartie(2, 0)->Heim, chl->GetTeam(1));
        // Six matchdays of two matches. The matches left empty by the plan count as open too.
        EXPECT_EQ(chl->GetOffenePartien(), 12);
        EXPECT_EQ(kvtest::Text(chl->GetTitel()), L"Chl");
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

TEST(EishockeyLebenslauf, LigaphaseMitEinfachenRunden) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Chl.chl");
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e = Gruppen();
        e.Modus = eishockey::ModusLigaphase;
        // Six teams make three matches per matchday, over six matchdays the 18 open matches read
        // below.
        e.AnzahlTeilnehmer = 6;
        e.Titel = L"Chl";
        // Erst der Folgeplan (vor dem Schließen des offenen Turniers), dann die Frage nach den Partien.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_PLAN1);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 1, 0); // "8"
            kvtest::Druecke(d, IDOK);
        });
        // Answers the second question, about the matches. Yes fills in the pairings, which is why
        // the first match already has a home team.
        kvtest::AntworteMit(IDYES);
        auto* chl = kvtest::LegeAn<ChlDok>(rahmen, e, SlotChl);
        ASSERT_NE(chl, nullptr);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Folgeplansatz", L"Partien"}));
        EXPECT_NE(chl->GetPartie(0, 0)->Heim, nullptr);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), L"Anzahl offener Spiele: 18");
        EXPECT_EQ(kvtest::MenueText(::GetMenu(rahmen), 1), L"Chl Optionen");
        auto* runden = dynamic_cast<EishockeyRundenDok*>(a.GetDokument(SlotEishockeyRunden));
        ASSERT_NE(runden, nullptr);
        EXPECT_FALSE(runden->GetRueckspiele());
        EXPECT_EQ(runden->GetFeld(), 8);
        ASSERT_TRUE(chl->SetzeErgebnis(0, 0, 2, 1, false, false));
        // Die vorläufige Tabelle zählt das laufende Spiel mit; ihr Fenster geht mit dem Dokument.
        ASSERT_TRUE(chl->SetzeLaufend(0, 1, 4, 0));
        TabellenFenster* vorlaeufig = chl->ZeigeVorlaeufigeTabelle();
        ASSERT_NE(vorlaeufig, nullptr);
        // Paints the window and works off its messages before the picture is taken; otherwise the
        // picture could show an unpainted table.
        vorlaeufig->UpdateWindow();
        kvtest::PumpeNachrichten();
        kvtest::SpeichereBildschirmPng(*vorlaeufig, kvtest::BildDatei(L"ChlVorlaeufigeTabelle.png"));
        // 4:0 läuft, 2:1 ist fertig: beide 3 Punkte, das laufende Spiel vorn nach der Tordifferenz.
        ASSERT_NE(vorlaeufig->GetReihen()[0].Tln, nullptr);
        EXPECT_EQ(kvtest::Text(vorlaeufig->GetReihen()[0].Tln->Name),
                  kvtest::Text(chl->GetPartie(0, 1)->Heim->Name));
        EXPECT_EQ(vorlaeufig->GetReihen()[0].Tln->Zaehler[EzPunkte], 3);
        // Keeps the bare handle, because the window object must not be touched once the document
        // has closed it. IsWindow can still be asked about the handle.
        const HWND tabelle = *vorlaeufig;
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        EXPECT_FALSE(::IsWindow(tabelle));
        EXPECT_TRUE(kvtest::GibtDatei(temp.Datei(L"Chl.chr")));
        chl = kvtest::OeffneWieder<ChlDok>(rahmen, datei, SlotChl);
        ASSERT_NE(chl, nullptr);
        // 18 - 1: only the finished 2:1 counts as played. The running 4:0 moved the provisional
        // table but stays an open match.
        EXPECT_EQ(chl->GetOffenePartien(), 17);
        EXPECT_EQ(chl->GetKoArt(), 1);
        ASSERT_NE(a.GetDokument(SlotEishockeyRunden), nullptr);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Was der Assistent durchlässt, legt das Dokument an; was das Dokument ablehnen würde, lehnt schon der Assistent
// ab, solange er mit dem Getippten offen ist. Eine Einstellung, die erst nach dem Assistenten scheiterte, verlöre
// alles Getippte.
TEST(EishockeyLebenslauf, WasDerAssistentNimmtEntsteht) {
    // No program starts in this test, so the kinds of tournament are registered by hand before
    // their settings are checked.
    MeldeTurnierArtenAn();
    const auto ligaphase = [](int n) {
        ModusEinstellungen e = Gruppen();
        e.Modus = eishockey::ModusLigaphase;
        e.AnzahlTeilnehmer = n;
        return e;
    };
    // The group size inherited from Gruppen() is cleared, so it has to follow from n and g; 5
    // teams in 2 groups become 3 and 2.
    const auto gruppen = [](int n, int g) {
        ModusEinstellungen e = Gruppen();
        e.AnzahlTeilnehmer = n;
        e.AnzahlGruppen = g;
        e.TeilnehmerProGruppe = 0;
        return e;
    };
    const auto runden = [](int feld) {
        ModusEinstellungen e;
        e.Modus = eishockey::ModusRunden;
        e.FeldGroesse = feld;
        e.AnzahlTeilnehmer = feld;
        return e;
    };
    // The cases sit on both sides of each limit. Groups: 32/2 gives 16 per group and passes, 33/2
    // would need 17; 3/2 would leave one team alone; 32 groups pass, 33 do not.
    const struct Fall {
        const char* name;
        ModusEinstellungen e;
        bool erlaubt;
    } faelle[] = {
        {"Ligaphase 4", ligaphase(4), true},          {"Ligaphase 256", ligaphase(256), true},
        {"Ligaphase 3", ligaphase(3), false},         {"Ligaphase 257", ligaphase(257), false},
        {"Gruppen 4/2", gruppen(4, 2), true},         {"Gruppen 5/2", gruppen(5, 2), true},
        {"Gruppen 32/2", gruppen(32, 2), true},       {"Gruppen 256/16", gruppen(256, 16), true},
        {"Gruppen 64/32", gruppen(64, 32), true},     {"Gruppen 33/2", gruppen(33, 2), false},
        {"Gruppen 3/2", gruppen(3, 2), false},        {"Gruppen 66/33", gruppen(66, 33), false},
        {"Runden 4", runden(4), true},                {"Runden 128", runden(128), true},
        {"Runden 6", runden(6), false},               {"Runden 256", runden(256), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        KvStringW text, titel;
        EXPECT_EQ(PruefeNeuesTurnier(f.e, text, titel), f.erlaubt);
        // A refusal must come with a text for the user. Nothing is created in that case, hence the
        // continue.
        if (!f.erlaubt) {
            EXPECT_GT(text.getCount(), 0);
            continue;
        }
        // Each accepted case gets a fresh document without a frame, so no case inherits anything
        // from the one before.
        if (f.e.Modus == eishockey::ModusLigaphase) {
            ChlDok dok;
            EXPECT_TRUE(dok.ErstelleNeu(f.e, true));
        } else if (f.e.Modus == eishockey::ModusGruppe) {
            EishockeyGruppeDok dok;
            EXPECT_TRUE(dok.ErstelleNeu(f.e));
        } else {
            EishockeyRundenDok dok;
            EXPECT_TRUE(dok.ErstelleNeu(f.e));
        }
    }
}
