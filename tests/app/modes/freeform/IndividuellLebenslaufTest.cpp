// Der individuelle Plan im ganzen Programm: aus dem Assistenten angelegt, mit seinem Menü gezeigt (die Befehle
// seiner Ansichten grau, Bearbeiten und Import frei), über das Menü bearbeitet, eingestellt, beim Schließen
// gespeichert und wieder geöffnet; die Tabellen stehen rechts und folgen dem Dokument.
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuelleAnsicht.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvtest::DialogTitel;
using kvtest::FensterTitel;

TEST(IndividuellLebenslauf, AnlegenBearbeitenSpeichernWiederOeffnen) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Frei.kvt");
    const std::wstring csv = temp.Datei(L"ergebnisse.csv");
    // The byte order mark stands in a literal of its own, because a hex escape takes every hex
    // digit that follows and would swallow the "01" of the date. The two names match no
    // participant created below.
    ASSERT_TRUE(kvtest::SchreibeUtf16(csv, L"\xFEFF"
                                           L"01.01.2025,00:00,Keiner,Niemand,1:0\n"));
    kvtest::PruefApp app;
    // This is only stored here and runs once Starte is called at the end. It captures by
    // reference, so the folder and the paths must live until then. A failing ASSERT inside leaves
    // only the lambda, not the test.
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = 17;
        e.Titel = L"Frei";
        e.TabellenTyp = 1;
        e.PunkteSieg = 3;
        // This value is changed to 4 in the settings dialog further down and read again after
        // reopening.
        e.PunktePenaltySieg = 2;
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, e, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Frei - Datei: unbenannt");
        EXPECT_EQ(dok->GetTabellenModus(), 1);
        HMENU leiste = ::GetMenu(rahmen);
        EXPECT_EQ(kvtest::MenueText(leiste, 1), L"Individuell Optionen");
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_VORL_TABELLE));
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_SUCHEN));
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_OPENLIGA));
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_IMPORT_ERG));
        EXPECT_TRUE(kvtest::MenueGrau(leiste, TurnierFrame::BefehlDrucken));
        // Teilnehmer, Tabellen, Runden und Spiele bearbeiten die Kontextmenüs, nicht das Menü der Art.
        for (const unsigned id : {ID_IND_TEILNEHMER, ID_IND_TABELLEN, ID_IND_RUNDEN, ID_IND_PARTIE_HINZU})
            EXPECT_EQ(::GetMenuState(leiste, id, MF_BYCOMMAND), static_cast<UINT>(-1)) << id;
        // The open kind holds two views, the tables as Bereich and the matchday as Haupt. The
        // casts give nullptr if another view type sits there, which the checks below catch before
        // any use.
        auto* tabellen = dynamic_cast<IndividuelleAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get());
        auto* spieltag = dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Haupt.get());
        ASSERT_NE(tabellen, nullptr);
        ASSERT_NE(spieltag, nullptr);

        // Die Kontextmenüs erreichen den Plan: eine Tabelle und eine Runde über ihre Dialoge.
        kvtest::LeereDialoge();
        // The steps are handed over before the command that opens the dialog: a modal dialog
        // returns only when it is closed, so nothing after the command could operate it.
        kvtest::FuehreDialog([](HWND d) {
            kvtest::SetzeText(d, IDC_IND_NAME, L"Nord");
            kvtest::Druecke(d, IDC_IND_ANLEGEN);
            kvtest::Druecke(d, IDOK);
        });
        kvtest::WaehleKontextBefehl(*tabellen, 100, 300, ID_IND_TABELLEN);
        kvtest::FuehreDialog([](HWND d) {
            kvtest::SetzeText(d, IDC_IND_NAME, L"Runde 1");
            kvtest::Druecke(d, IDC_IND_ANLEGEN);
            kvtest::Druecke(d, IDOK);
        });
        kvtest::WaehleKontextBefehl(*spieltag, 100, 400, ID_IND_RUNDEN);
        // Tables and rounds share one dialog title, so the list shows the same text twice, once
        // per command.
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Tabellen/Runden", L"Tabellen/Runden"}));
        ASSERT_EQ(dok->GetAnzahlTabellen(), 1);
        // Table mode 1 keeps ice hockey games, hence the round is read through GetEHRunde.
        EXPECT_EQ(kvtest::Text(dok->GetEHRunde(0)->Name), L"Runde 1");
        EXPECT_TRUE(dok->GetAenderungsStatus());
        // Die Tabellen rechts folgen dem Dokument: zwei Teilnehmer in "Nord" machen sie höher.
        EXPECT_TRUE(::IsWindowVisible(*tabellen));
        // A participant must exist in the document before it can be placed in a table; the 0 is
        // the index of "Nord".
        for (const wchar_t* n : {L"Adler", L"Bären"}) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(n), 0));
        }
        SIZE bereich{};
        tabellen->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 780);
        // One table with two rows: 65 + 100 + 90 = 255.
        EXPECT_EQ(bereich.cy, 65 + 2 * 50 + 90);
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellRahmen1.png")));
        // "Partie hinzufügen" aus dem Kontextmenü: ein Spiel Adler gegen Bären in die gezeigte Runde, dann "Fertig".
        kvtest::LeereDialoge();
        // One menu command needs two sets of steps: after "Hinzu" the dialog comes up again for
        // the next game, and the second set closes it with "Fertig".
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDOK), L"Hinzu");
            ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_HEIM, L"Adler"));
            ASSERT_TRUE(kvtest::WaehleEintrag(d, IDC_IND_GAST, L"Bären"));
            kvtest::Druecke(d, IDOK);
        });
        kvtest::FuehreDialog([](HWND d) { kvtest::Druecke(d, IDCANCEL); });
        kvtest::WaehleKontextBefehl(*spieltag, 100, 400, ID_IND_PARTIE_HINZU);
        // Closing the second dialog adds nothing, so exactly one game is there.
        ASSERT_EQ(dok->GetAnzahlPartien(0), 1);
        // Der Spieltag zeigt es ab y 120; sein Kontextmenü bearbeitet es: "zählt nicht" mehr.
        const Gdiplus::RectF kasten = spieltag->KastenVon(0);
        EXPECT_EQ(kasten.Y, 120.0f);
        // A point 10 pixels inside the box must lead back to game 0; the context menu commands
        // below depend on this hit.
        EXPECT_EQ(spieltag->SpielBei(kasten.X + 10, kasten.Y + 10), 0);
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellRahmen1.png")));
        // The box for counting is on for the game just added, so a single press switches it off.
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDC_IND_HEIM), L"Adler");
            kvtest::Druecke(d, IDC_IND_ZAEHLT);
            kvtest::Druecke(d, IDOK);
        });
        // y 130 lies 10 pixels below the upper edge of the first box at 120 and hits the game; the
        // y of 400 used elsewhere lies beside it.
        kvtest::WaehleKontextBefehl(*spieltag, 100, 130, ID_IND_PARTIE_BEARBEITEN);
        EXPECT_FALSE(dok->GetEHPartie(0, 0)->InTabelle);
        // The game was added with "Hinzu" and edited with "OK", without touching date or time; its
        // kickoff counts as known all the same.
        EXPECT_TRUE(dok->GetEHPartie(0, 0)->AnstossBekannt);
        // Ein Rechtsklick neben die Spiele entfernt nichts; auf dem Spiel entfernt es.
        kvtest::WaehleKontextBefehl(*spieltag, 100, 400, ID_IND_PARTIE_ENTFERNEN);
        EXPECT_EQ(dok->GetAnzahlPartien(0), 1);
        kvtest::WaehleKontextBefehl(*spieltag, 100, 130, ID_IND_PARTIE_ENTFERNEN);
        EXPECT_EQ(dok->GetAnzahlPartien(0), 0);
        // Der Import über das Menü: die Zeile trifft kein Spiel, gelesen ist die Datei trotzdem.
        {
            // The prepared answer lives only in this block, so it is gone before the file
            // selection for saving is set up below.
            kvtest::DateiWahlVorgabe importWahl;
            importWahl.antworten = {csv};
            rahmen.SendMessageW(WM_COMMAND, ID_IND_IMPORT_ERG, 0);
            // Exactly one question for a file shows that the command reached the import. The round
            // is empty again by now, so the line could not match a game in any case.
            ASSERT_EQ(importWahl.anfragen.size(), 1u);
            EXPECT_EQ(importWahl.anfragen[0].typen, (std::vector<std::wstring>{L"Turnier als csv", L"*.csv"}));
        }

        // Einstellungen: Titel und Punkte.
        kvtest::LeereDialoge();
        // As above, the steps come first and the command that opens the dialog afterwards.
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Frei Nord");
            kvtest::Tippe(d, DialogEinstellungen::IdPunktePS, L"4");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Individuell Modus"});
        // The new title shows at once, while the file part stays "unbenannt", because nothing has
        // been saved yet.
        EXPECT_EQ(FensterTitel(rahmen), L"Frei Nord - Datei: unbenannt");
        EXPECT_EQ(dok->GetEisPunkte().PenaltySieg, 4);

        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        // The document has no file yet, so closing asks once for a name; the default extension is
        // checked with it.
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(wahl.anfragen[0].endung, L"kvt");

        // The pointer is set anew, since the old one belongs to the document that was closed. The
        // views fetched earlier belong to it too and are not used from here on.
        dok = kvtest::OeffneWieder<IndividuellesTurnierDok>(rahmen, datei, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Frei Nord - Datei: " + datei);
        EXPECT_EQ(kvtest::Text(dok->GetTabelle(0)->Name), L"Nord");
        // The 4 from the settings dialog, not the 2 from creation, must come back from the file.
        EXPECT_EQ(dok->GetEisPunkte().PenaltySieg, 4);
        // Loading must not count as a change; otherwise a document just opened would already be
        // marked as modified.
        EXPECT_FALSE(dok->GetAenderungsStatus());
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    // Starts the program and with it the checks above; the value 0 is its exit result.
    ASSERT_EQ(app.Starte(temp), 0);
}

// Tabellenmodus 0: ein fertiges 2:1 steht im Spieltag und in der Tabelle; der Tabellenbereich ist 630 breit.
// Das Bild zeigt beide Ansichten (zum Anschauen).
TEST(IndividuellLebenslauf, FussballAnsichten) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = 17;
        e.Titel = L"Frei";
        e.TabellenTyp = 0;
        e.PunkteSieg = 3;
        e.PunkteUnentschieden = 1;
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, e, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        ASSERT_TRUE(dok->FuegeTabelleHinzu(L"Liga"));
        for (const wchar_t* n : {L"Adler", L"Bären"}) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(n), 0));
        }
        ASSERT_TRUE(dok->FuegeRundeHinzu(L"1. Spieltag"));
        // Calendar values again, with the full year and March as 3, as the document expects them.
        tm anstoss{};
        anstoss.tm_year = 2025;
        anstoss.tm_mon = 3;
        anstoss.tm_mday = 7;
        anstoss.tm_hour = 15;
        anstoss.tm_min = 30;
        ASSERT_TRUE(dok->FuegePartieHinzu(0, L"Adler", L"Bären", true, anstoss));
        // Round 0, game 0, score 2:1, finished. The game must have been added before, because the
        // result addresses it by its indexes.
        ASSERT_TRUE(dok->SetzeErgebnis(0, 0, 2, 1, true));
        auto* tabellen = dynamic_cast<IndividuelleAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get());
        auto* spieltag = dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Haupt.get());
        ASSERT_NE(tabellen, nullptr);
        ASSERT_NE(spieltag, nullptr);
        SIZE bereich{};
        tabellen->GetClientRange(&bereich);
        // Mode 0 has narrower tables than mode 1, whose area is 780 wide.
        EXPECT_EQ(bereich.cx, 630);
        EXPECT_EQ(spieltag->SpielBei(10, 130), 0);
        // Adler won the only game and stands in the first row.
        EXPECT_EQ(kvtest::Text(dok->GetTabelle(0)->Reihen[0].Name), L"Adler");
        ::MoveWindow(rahmen, 0, 0, 1280, 900, TRUE);
        ::UpdateWindow(rahmen);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellRahmen0.png")));
        // Das Kontextmenü der Tabellen öffnet den Tabellendialog: eine zweite Tabelle erscheint rechts.
        kvtest::LeereDialoge();
        // Steps first, command afterwards, as in the test above; here the dialog adds a second
        // table beside "Liga".
        kvtest::FuehreDialog([](HWND d) {
            kvtest::SetzeText(d, IDC_IND_NAME, L"Pokal");
            kvtest::Druecke(d, IDC_IND_ANLEGEN);
            kvtest::Druecke(d, IDOK);
        });
        kvtest::WaehleKontextBefehl(*tabellen, 100, 300, ID_IND_TABELLEN);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Tabellen/Runden"});
        ASSERT_EQ(dok->GetAnzahlTabellen(), 2);
        // The size was copied into the variable earlier and does not follow the view, so it is
        // fetched again.
        tabellen->GetClientRange(&bereich);
        // "Liga" with two rows takes 90 + 100, and the new table without rows adds another 90: 345
        // in all.
        EXPECT_EQ(bereich.cy, 65 + 2 * 50 + 90 + 90);
        // The document has changed and has no file; it is closed here without being saved.
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}
