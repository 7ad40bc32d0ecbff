// Der Satzmodus Jeder gegen Jeden im ganzen Programm: angelegt über den Rahmen, gezeigt mit Plan und
// angedockter Tabelle, eingestellt, gespeichert beim Schließen auf die Frage hin, über die kvt-Kennung
// wieder geöffnet und nach "Import" aus einer CSV-Datei angelegt.
#include "app/modes/roundrobin/SatzJgJAnmeldung.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/roundrobin/SatzJgjAnsicht.h"
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierAnsicht.h"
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

// Plätze und Namen der Tabelle: "1 A|2 C|2 D|4 B".
std::wstring Tabelle(SatzJgJDok& dok) {
    std::wstring t;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Tabellenreihe& r = dok.GetTabelle()[i];
        t += (i ? L"|" : L"") + std::to_wstring(r.Platz) + L" " + (r.Tln ? kvtest::Text(r.Tln->Name) : L"-");
    }
    return t;
}

ModusEinstellungen Satzpokal() {
    ModusEinstellungen e;
    e.Modus = SatzJgJDok::Modus;
    e.Titel = L"Satzpokal";
    e.AnzahlTeilnehmer = 4;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 1;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Einheit[0] = L'P';
    return e;
}

TEST(SatzJgjLebenslauf, AnlegenEinstellenSpeichernWiederOeffnen) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Satzpokal.kvt");
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<SatzJgJDok>(rahmen, Satzpokal(), SlotSatzJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(dok->GetAnzahlRunden(), 3);
        ASSERT_NE(rahmen.GetHauptAnsicht(SlotSatzJgJ), nullptr);
        ASSERT_NE(rahmen.GetBereich(SlotSatzJgJ), nullptr);
        EXPECT_TRUE(::IsWindowVisible(*rahmen.GetBereich(SlotSatzJgJ)));
        EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Satzpokal - Datei: unbenannt");
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_NE(::GetMenuState(menue, ID_SATZJGJ_ZEITPLAN, MF_BYCOMMAND), static_cast<UINT>(-1));
        EXPECT_FALSE(::GetMenuState(menue, TurnierFrame::BefehlSpeichern, MF_BYCOMMAND) & MF_GRAYED);
        EXPECT_TRUE(::GetMenuState(menue, TurnierFrame::BefehlDrucken, MF_BYCOMMAND) & MF_GRAYED);
        // Die Statusleiste nennt Runden und Spiele je Runde, wie beim einfachen Jeder gegen Jeden.
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), L"Anzahl Runden: 3  Anzahl Spiele pro Runde: 2");
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(2)), L"---");

        // Die Menübefehle erreichen den Plan über den Rahmen: der Zeitplan geht auf.
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_SATZJGJ_ZEITPLAN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
        kvtest::LeereDialoge();

        // Namen und eine gespielte Partie: der Sieger vorn, die beiden Unbeteiligten teilen Platz 2.
        for (int i = 0; i < 4; ++i)
            dok->GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
        SatzJgJRundenPartie* p = &dok->GetRunde(0)->Partien[0];
        SatzJgjSpiele& spiel = p->Spiele[0];
        ASSERT_TRUE(dok->SetzeSatz(p, &spiel, &spiel.Saetze[0], 11, 5, SatzJgJDok::Satzstand::Fertig));
        ASSERT_TRUE(dok->SetzeSatz(p, &spiel, &spiel.Saetze[1], 11, 7, SatzJgJDok::Satzstand::Fertig));
        const std::wstring sieger = kvtest::Text(p->Heim->Name);
        const std::wstring tabelle = Tabelle(*dok);
        EXPECT_EQ(tabelle.substr(0, 4), L"1 " + sieger + L"|");
        EXPECT_NE(tabelle.find(L"|2 "), std::wstring::npos);
        EXPECT_NE(tabelle.find(L"|4 "), std::wstring::npos);

        // Einstellungen: 3 Punkte je Sieg gelten sofort, der Titel auch in der Titelleiste. Die Einheit
        // gehört nicht zu den Einstellungen dieser Art: das Feld zeigt nicht die des Dokuments, und was darin
        // steht, ändert sie nicht.
        kvtest::LeereDialoge();
        std::wstring einheitImDialog;
        kvtest::FuehreDialog([&](HWND d) {
            einheitImDialog = kvtest::Text(d, DialogEinstellungen::IdBezeichnung1);
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Satzcup");
            kvtest::Tippe(d, DialogEinstellungen::IdPunkteSieg, L"3");
            kvtest::Tippe(d, DialogEinstellungen::IdBezeichnung1, L"Tore");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Satz Jgj Modus"});
        EXPECT_EQ(kvtest::Text(dok->GetTitel()), L"Satzcup");
        EXPECT_EQ(FensterTitel(rahmen), L"Satzcup - Datei: unbenannt");
        EXPECT_NE(einheitImDialog, L"P");
        EXPECT_EQ(kvtest::Text(dok->GetEinheit()), L"P");
        EXPECT_EQ(p->Heim->Zaehler[TzPunkte], 3);

        // Schließen fragt; "Ja" speichert unter dem gewählten Namen, vorn die Kennung "JgJ Satz".
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(datei);
        ASSERT_GT(bytes.size(), 18u);
        EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), 8), L"JgJ Satz");
        EXPECT_EQ(rahmen.GetBereich(SlotSatzJgJ), nullptr);
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotSatzJgJ), nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");

        // Wieder geöffnet über die Kennung: Ansichten, Titel mit Pfad, Sätze, Punkte und geteilte Plätze.
        dok = kvtest::OeffneWieder<SatzJgJDok>(rahmen, datei, SlotSatzJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_NE(rahmen.GetBereich(SlotSatzJgJ), nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Satzcup - Datei: " + datei);
        EXPECT_EQ(Tabelle(*dok), tabelle);
        p = &dok->GetRunde(0)->Partien[0];
        EXPECT_EQ(p->SpieleHeim, 1);
        EXPECT_TRUE(p->Spiele[0].Saetze[1].SatzFertig);
        EXPECT_EQ(p->Heim->Zaehler[TzPunkte], 3);
        EXPECT_EQ(dok->GetOffenePartien(), 5);
        EXPECT_FALSE(dok->GetAenderungsStatus());
        EXPECT_EQ(kvtest::MenueText(::GetMenu(rahmen), 1), L"Satz JgJ Optionen");
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)), L"Anzahl Runden: 3  Anzahl Spiele pro Runde: 2");
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"SatzJgjLebenslauf.png"));

        // Ungeändert schließen fragt nichts; dann mit Rückrunde neu: doppelt so viele Runden.
        kvtest::LeereDialoge();
        EXPECT_TRUE(rahmen.SchliesseTurnier());
        EXPECT_TRUE(kvtest::Dialoge().empty());
        ModusEinstellungen e = Satzpokal();
        e.Rueckrunde = true;
        dok = kvtest::LegeAn<SatzJgJDok>(rahmen, e, SlotSatzJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetAnzahlRunden(), 6);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Nach "Import" im Assistenten: gleich der Dateidialog (keine Frage nach OpenligaDB); abgebrochen oder mit
// falscher Teilnehmerzahl entsteht nichts.
TEST(SatzJgjLebenslauf, ImportAusCsv) {
    kvtest::TempOrdner temp;
    const std::wstring csv = temp.Datei(L"plan.csv");
    const std::wstring text = L"\xFEFFTeilnehmer,4\r\nRot\r\nGrün\r\nBlau\r\nGelb\r\nSpieltage,,,\r\n"
                              L"05.08.2022,20:30,Rot,Gelb\r\n06.08.2022,15:30,Grün,Blau\r\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(csv, text));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e = Satzpokal();
        e.Import = true;

        kvtest::DateiWahlVorgabe wahl; // erst ohne Antwort: abgebrochen
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_TRUE(kvtest::Dialoge().empty());
        EXPECT_EQ(a.GetDokument(SlotSatzJgJ), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));

        e.AnzahlTeilnehmer = 6;
        wahl.antworten = {csv};
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(a.GetDokument(SlotSatzJgJ), nullptr);
        EXPECT_FALSE(kvtest::Dialoge().empty());

        e.AnzahlTeilnehmer = 4;
        wahl.antworten = {csv};
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<SatzJgJDok>(rahmen, e, SlotSatzJgJ);
        EXPECT_TRUE(kvtest::Dialoge().empty());
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(1)->Name), L"Grün");
        EXPECT_EQ(kvtest::Text(dok->GetRunde(0)->Name), L"Hinspiel 1");
        EXPECT_TRUE(dok->GetRunde(0)->Partien[0].AnstossBekannt);
        EXPECT_NE(rahmen.GetBereich(SlotSatzJgJ), nullptr);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace
