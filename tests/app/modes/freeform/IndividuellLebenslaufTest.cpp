// Der individuelle Plan im ganzen Programm: aus dem Assistenten angelegt, mit seinem Menü gezeigt (die Befehle
// seiner Ansichten grau, Bearbeiten und Import frei), über das Menü bearbeitet, eingestellt, beim Schließen
// gespeichert und wieder geöffnet; die Tabellen stehen rechts und folgen dem Dokument. KV_TEST_FOKUS: echte
// Dialoge über dem Hauptfenster.
#include "app/modes/freeform/IndividuelleAnsicht.h"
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
    ASSERT_TRUE(kvtest::SchreibeUtf16(csv, L"\xFEFF"
                                           L"01.01.2025,00:00,Keiner,Niemand,1:0\n"));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = 17;
        e.Titel = L"Frei";
        e.TabellenTyp = 1;
        e.PunkteSieg = 3;
        e.PunktePenaltySieg = 2;
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, e, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Frei - Datei: unbenannt");
        EXPECT_EQ(dok->GetTabellenModus(), 1);
        HMENU leiste = ::GetMenu(rahmen);
        EXPECT_EQ(kvtest::MenueText(leiste, 1), L"Individuell Optionen");
        EXPECT_TRUE(kvtest::MenueGrau(leiste, ID_IND_VORL_TABELLE));
        EXPECT_TRUE(kvtest::MenueGrau(leiste, ID_IND_OPENLIGA));
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_TABELLEN));
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_IMPORT_ERG));
        EXPECT_TRUE(kvtest::MenueGrau(leiste, TurnierFrame::BefehlDrucken));

        // Der Menübefehl erreicht den Plan: eine Tabelle und eine Runde über ihre Dialoge.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::SetzeText(d, IDC_IND_NAME, L"Nord");
            kvtest::Druecke(d, IDC_IND_ANLEGEN);
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_TABELLEN, 0);
        kvtest::FuehreDialog([](HWND d) {
            kvtest::SetzeText(d, IDC_IND_NAME, L"Runde 1");
            kvtest::Druecke(d, IDC_IND_ANLEGEN);
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_RUNDEN, 0);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Tabellen/Runden", L"Tabellen/Runden"}));
        ASSERT_EQ(dok->GetAnzahlTabellen(), 1);
        EXPECT_EQ(kvtest::Text(dok->GetEHRunde(0)->Name), L"Runde 1");
        EXPECT_TRUE(dok->GetAenderungsStatus());
        // Die Tabellen rechts folgen dem Dokument: zwei Teilnehmer in "Nord" machen sie höher.
        auto* tabellen = dynamic_cast<IndividuelleAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Bereich.get());
        ASSERT_NE(tabellen, nullptr);
        EXPECT_TRUE(::IsWindowVisible(*tabellen));
        for (const wchar_t* n : {L"Adler", L"Bären"}) {
            ASSERT_TRUE(dok->FuegeTeilnehmerHinzu(n));
            ASSERT_TRUE(dok->SetzeInTabelle(KvStringW(n), 0));
        }
        SIZE bereich{};
        tabellen->GetClientRange(&bereich);
        EXPECT_EQ(bereich.cx, 780);
        EXPECT_EQ(bereich.cy, 5 + 30 + 30 + 2 * 50 + 30 + 10);
        ::UpdateWindow(rahmen);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellRahmen1.png")));
        // "Partie hinzufügen" öffnet den Spieldialog für die Runde; "Fertig" legt nichts an.
        EXPECT_FALSE(kvtest::MenueGrau(leiste, ID_IND_PARTIE_HINZU));
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            EXPECT_EQ(kvtest::Text(d, IDOK), L"Hinzu");
            kvtest::Druecke(d, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_PARTIE_HINZU, 0);
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(dok->GetAnzahlPartien(0), 0);
        // Der Import über das Menü: die Zeile trifft kein Spiel, gelesen ist die Datei trotzdem.
        {
            kvtest::DateiWahlVorgabe importWahl;
            importWahl.antworten = {csv};
            rahmen.SendMessageW(WM_COMMAND, ID_IND_IMPORT_ERG, 0);
            ASSERT_EQ(importWahl.anfragen.size(), 1u);
            EXPECT_EQ(importWahl.anfragen[0].typen, (std::vector<std::wstring>{L"Turnier als csv", L"*.csv"}));
        }

        // Einstellungen: Titel und Punkte.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Frei Nord");
            kvtest::Tippe(d, DialogEinstellungen::IdPunktePS, L"4");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Individuell Modus"});
        EXPECT_EQ(FensterTitel(rahmen), L"Frei Nord - Datei: unbenannt");
        EXPECT_EQ(dok->GetEisPunkte().PenaltySieg, 4);

        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(wahl.anfragen[0].endung, L"kvt");

        dok = kvtest::OeffneWieder<IndividuellesTurnierDok>(rahmen, datei, SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Frei Nord - Datei: " + datei);
        EXPECT_EQ(kvtest::Text(dok->GetTabelle(0)->Name), L"Nord");
        EXPECT_EQ(dok->GetEisPunkte().PenaltySieg, 4);
        EXPECT_FALSE(dok->GetAenderungsStatus());
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}
