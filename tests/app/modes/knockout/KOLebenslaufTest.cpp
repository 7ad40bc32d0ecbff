// Der K.-o.-Baum im ganzen Programm: über den Rahmen angelegt (Doppel-K.-o. mit der Frage nach dem zweiten
// Finale), Menü der Art und seine Befehle über die Menüleiste des Rahmens, gespielt, beim Schließen auf die
// Frage hin gespeichert, wieder geöffnet (gestartet: "Start" abgehakt und grau) und durch einen einfachen
// Baum ersetzt.
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOAnsicht.h"
#include "app/modes/knockout/KOErgebnisse.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/program/TurnierFrame.h"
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
using kvtest::MenueText;

TEST(KOLebenslauf, AnlegenSpielenSpeichernWiederOeffnen) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Hallenpokal.ko");
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = 5;
        e.FeldGroesse = 8;
        e.Titel = L"Hallenpokal";

        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        auto* dok = kvtest::LegeAn<KOTurnierDok>(rahmen, e, SlotKO);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Gewinnerfrage"});
        ASSERT_NE(dok, nullptr);
        EXPECT_TRUE(dok->GetFinaleZweimal());
        EXPECT_EQ(dok->GetAnzahlPartien(), 15);
        auto* baum = dynamic_cast<KOAnsicht*>(rahmen.GetHauptAnsicht(SlotKO));
        ASSERT_NE(baum, nullptr);
        EXPECT_TRUE(::IsWindowVisible(*baum));
        EXPECT_EQ(rahmen.GetAktiveAnsicht(), baum);
        EXPECT_EQ(FensterTitel(rahmen), L"Hallenpokal - Datei: unbenannt");
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_EQ(MenueText(menue, 1), L"KO Optionen");
        EXPECT_NE(::GetMenuState(menue, ID_KO_ZEITPLAN, MF_BYCOMMAND), static_cast<UINT>(-1));
        EXPECT_FALSE(::GetMenuState(menue, TurnierFrame::BefehlSpeichern, MF_BYCOMMAND) & MF_GRAYED);

        // Die Menübefehle erreichen die Ansicht über den Rahmen: der Zeitplan geht auf.
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_KO_ZEITPLAN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});

        // Die Kürzel aus dem Menü: Strg+E öffnet eine Ergebnisliste, Strg+G den Sprung zu einer Partie.
        EXPECT_TRUE(a.DrueckeStrg(L'E'));
        ASSERT_EQ(baum->GetAnzahlErgebnisFenster(), 1u);
        baum->GetErgebnisFenster(0)->SendMessageW(WM_CLOSE, 0, 0);
        EXPECT_EQ(baum->GetAnzahlErgebnisFenster(), 0u);
        kvtest::LeereDialoge();
        EXPECT_TRUE(a.DrueckeStrg(L'G'));
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);

        // Namen, Start, ein Ergebnis.
        for (int i = 0; i < 8; ++i) dok->SetTeilnehmerName(i, KvStringW((L"Team " + std::to_wstring(i + 1)).c_str()));
        rahmen.SendMessageW(WM_COMMAND, ID_KO_START, 0);
        ASSERT_TRUE(dok->IstGestartet());
        ASSERT_EQ(dok->TrageErgebnisEin(0, 3, 1), KOTurnierDok::Eingetragen);

        // Der Titel über die Einstellungen.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Winterpokal");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(kvtest::Text(dok->GetTitel()), L"Winterpokal");
        EXPECT_EQ(FensterTitel(rahmen), L"Winterpokal - Datei: unbenannt");

        // Schließen fragt; "Ja" speichert unter dem gewählten Namen.
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotKO), nullptr);
        EXPECT_EQ(a.GetDokument(SlotKO), nullptr);
        EXPECT_EQ(MenueText(::GetMenu(rahmen), 1), L"Listen speichern");

        // Wieder geöffnet: gestartet, "Start" abgehakt und grau, Ergebnis und Titel wie gespeichert.
        dok = kvtest::OeffneWieder<KOTurnierDok>(rahmen, datei, SlotKO);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Winterpokal - Datei: " + datei);
        EXPECT_TRUE(dok->IstGestartet());
        EXPECT_TRUE(dok->GetPartie(0)->Fertig);
        EXPECT_EQ(dok->GetPartie(4)->TeilnehmerA, 0);
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmerName(7)), L"Team 8");
        EXPECT_FALSE(dok->GetAenderungsStatus());
        EXPECT_EQ(MenueText(::GetMenu(rahmen), 1), L"KO Optionen");
        const UINT start = ::GetMenuState(::GetMenu(rahmen), ID_KO_START, MF_BYCOMMAND);
        EXPECT_TRUE(start & MF_CHECKED);
        EXPECT_TRUE(start & MF_GRAYED);
        ASSERT_NE(rahmen.GetHauptAnsicht(SlotKO), nullptr);
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"KOLebenslauf.png"));

        // Ein einfacher Baum ersetzt ihn; das unveränderte Turnier geht ohne Frage.
        e.Modus = 4;
        e.FeldGroesse = 16;
        kvtest::LeereDialoge();
        dok = kvtest::LegeAn<KOTurnierDok>(rahmen, e, SlotKO);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetModus(), 4);
        EXPECT_EQ(dok->GetAnzahlPartien(), 16);
        const UINT neu = ::GetMenuState(::GetMenu(rahmen), ID_KO_START, MF_BYCOMMAND);
        EXPECT_FALSE(neu & MF_CHECKED);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Eine Datei, die kein Baum ist, öffnet nichts und lässt die Startansicht stehen.
TEST(KOLebenslauf, KaputteDateiOeffnetNichts) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"kaputt.ko");
    const std::vector<unsigned char> text = kvtest::DateiText(L"Version 9.9.9");
    ASSERT_TRUE(kvtest::SchreibeDatei(datei, text.data(), text.size()));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.OeffneDatei(datei.c_str()));
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(a.GetDokument(SlotKO), nullptr);
        ASSERT_NE(rahmen.GetStartAnsicht(), nullptr);
        EXPECT_TRUE(::IsWindow(static_cast<HWND>(*rahmen.GetStartAnsicht())));
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
