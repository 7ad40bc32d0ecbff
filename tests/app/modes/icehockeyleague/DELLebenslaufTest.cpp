// Die Eishockey-Liga im ganzen Programm: aus dem Assistenten mit Frage nach den Spielen oder über "Import"
// aus einem Spielplan angelegt, mit ihrem Menü und ihrer Statuszeile gezeigt, eingestellt (Punkte und
// Best-of), beim Schließen gespeichert und wieder geöffnet.
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "app/shell/wizard/DialogModusAuswahl.h"
#include "tests/support/KvEishockeyHilfe.h"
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

// Returned by value, so a test can set Import or the best-of values on its own settings without
// touching those of another test.
ModusEinstellungen Liga() {
    return kvtest::EishockeyLiga(4, L"Eisliga");
}

} // namespace

TEST(DELLebenslauf, AnlegenEinstellenSpeichernWiederOeffnen) {
    // Declared before the program object and so destroyed after it: the folder outlives the
    // program that writes the league file into it.
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Eisliga.del");
    kvtest::PruefApp app;
    // The checks run inside the started program. A failing ASSERT leaves just this lambda, not the
    // test, so the code after Starte still runs.
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        // Emptied before each step, so that the titles read afterwards belong to that step alone.
        kvtest::LeereDialoge();
        // The answer has to be waiting beforehand, because the question comes up while LegeAn is
        // still creating the league.
        kvtest::AntworteMit(IDYES); // "Partien besetzen"
        auto* dok = kvtest::LegeAn<DELDok>(rahmen, Liga(), SlotDEL);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Partien besetzen"});
        // Without a team in the slot Heim is null. The check stops here because later lines read
        // the points through this pointer.
        ASSERT_NE(dok->GetPartie(0, 0)->Heim, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Eisliga - Datei: unbenannt");
        // Four teams give 2 games a day and need 3 days to meet each other once, so 12 days are
        // four such rounds.
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(1)),
                  L"Anzahl Spieltage: 12  Anzahl Spiele pro Spieltag: 2");
        // Das Menü der Liga steht hinter "Datei", mit OpenligaDB; Drucken bleibt grau.
        HMENU leiste = ::GetMenu(rahmen);
        EXPECT_EQ(kvtest::MenueText(leiste, 1), L"DEL Optionen");
        for (unsigned befehl : {ID_DEL_IMPORT_ERG, ID_DEL_OPENLIGA, ID_DEL_CHECK_RUNDEN, ID_DEL_CHECK_ZEITEN})
            EXPECT_FALSE(kvtest::MenueGrau(leiste, befehl)) << befehl;
        EXPECT_TRUE(kvtest::MenueGrau(leiste, TurnierFrame::BefehlDrucken));

        // Ein Ergebnis, dann die Einstellungen: neue Punkte für die Tabelle, gerades Best-of wird ungerade.
        ASSERT_TRUE(dok->SetzeErgebnis(0, 0, 3, 2, DelEntscheidung::Overtime));
        kvtest::LeereDialoge();
        // The steps for the dialog are set up first: SendMessageW returns only when the command
        // has been handled, and by then the dialog is closed again.
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Eisliga Nord");
            // The home team has just won 3:2 in overtime, its one result so far, so this value
            // must become its whole total.
            kvtest::Tippe(d, DialogEinstellungen::IdPunkteOTS, L"4");
            kvtest::Tippe(d, DialogEinstellungen::IdBestOfPlayoff, L"8");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"DEL Eishockey"});
        EXPECT_EQ(kvtest::Text(dok->GetTitel()), L"Eisliga Nord");
        EXPECT_EQ(FensterTitel(rahmen), L"Eisliga Nord - Datei: unbenannt");
        // The game was entered before the points were changed. A total of 4 shows that results
        // already entered are counted again under the new rule.
        EXPECT_EQ(dok->GetPartie(0, 0)->Heim->Zaehler[EzPunkte], 4);
        EXPECT_EQ(dok->GetBestOfPlayoff(), 9);
        // An entered 8 becomes 9, and the series in stage 3 must follow with 9 games; a changed
        // number alone would not be enough.
        EXPECT_EQ(dok->GetSerie(3, 0)->Spiele.GetAnzahlElemente(), 9);
        EXPECT_TRUE(dok->GetAenderungsStatus());
        // Best-of über 15: beide bleiben, der Benutzer erfährt es.
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            // 17 is already odd, so no rounding is involved and the upper limit alone refuses it.
            kvtest::Tippe(d, DialogEinstellungen::IdBestOfPre, L"17");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), (std::vector<std::wstring>{L"DEL Eishockey", L"Best of zu groß"}));
        // The first dialog left this field alone, so 3 is still the value from creation. The 9
        // below comes from that first dialog and must survive the refused one.
        EXPECT_EQ(dok->GetBestOfPre(), 3);
        EXPECT_EQ(dok->GetBestOfPlayoff(), 9);

        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        // Checked before the element is read. One request also means that the unnamed document
        // asked for a file name exactly once.
        ASSERT_EQ(wahl.anfragen.size(), 1u);
        EXPECT_EQ(wahl.anfragen[0].endung, L"del");

        // The old pointer belongs to the document that was just closed, so it is replaced before
        // anything is read through it.
        dok = kvtest::OeffneWieder<DELDok>(rahmen, datei, SlotDEL);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Eisliga Nord - Datei: " + datei);
        EXPECT_EQ(dok->GetPartie(0, 0)->Heim->Zaehler[EzPunkte], 4);
        // Loading must not count as a change, or a league that was merely opened would be reported
        // as modified.
        EXPECT_FALSE(dok->GetAenderungsStatus());
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Nach "Import" im Assistenten fragt der Rahmen gleich nach der CSV-Datei (OpenligaDB kennt die Liga hier
// nicht); abgebrochen oder mit einer unbekannten Mannschaft entsteht nichts.
TEST(DELLebenslauf, ImportAusSpielplan) {
    kvtest::TempOrdner temp;
    const std::wstring csv = temp.Datei(L"plan.csv");
    const std::wstring falsch = temp.Datei(L"falsch.csv");
    // Both files share this head: the number of teams, their names and the column line. The \x
    // escape takes in every hex digit that follows it and ends here because M is none; a word
    // starting with A to F would need a split literal.
    std::wstring text = L"\xFEFFMannschaften,4\r\nRot\r\nGrün\r\nBlau\r\nGelb\r\nDatum,Zeit,Heim,Gast\r\n";
    // Weiß is missing from the four names above, so this plan must be refused as a whole.
    ASSERT_TRUE(kvtest::SchreibeUtf16(falsch, text + L"05.10.2025,19:30,Rot,Weiß\r\n"));
    ASSERT_TRUE(
        kvtest::SchreibeUtf16(csv, text + L"05.10.2025,19:30,Rot,Gelb\r\n06.10.2025,17:00,Grün,Blau\r\n"));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e = Liga();
        e.Import = true;

        // One object serves all three attempts and keeps collecting requests, which is why the
        // last one is read further down.
        kvtest::DateiWahlVorgabe wahl; // ohne Antwort: abgebrochen
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        // Cancelling is the user's own choice, so it ends without a message, unlike the unknown
        // team below.
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        EXPECT_EQ(a.GetDokument(SlotDEL), nullptr);

        wahl.antworten = {falsch};
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Mannschaft nicht gefunden"});
        EXPECT_EQ(a.GetDokument(SlotDEL), nullptr);
        // After a failed import the start view must still exist, so that the user can try again
        // from there.
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));

        wahl.antworten = {csv};
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<DELDok>(rahmen, e, SlotDEL);
        // Calling back() on an empty vector is undefined, hence the check first.
        ASSERT_FALSE(wahl.anfragen.empty());
        EXPECT_EQ(wahl.anfragen.back().typen,
                  (std::vector<std::wstring>{L"DFL Spielplan als csv", L"*.csv"}));
        ASSERT_NE(dok, nullptr);
        // No question about filling the games and so no prepared answer here: the pairings come
        // from the plan.
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{});
        EXPECT_EQ(dok->GetAnzahlTeams(), 4);
        // The two games have different dates but share the first match day, as two games are a
        // full day for four teams.
        EXPECT_EQ(dok->GetSpieltag(0)->Partien.GetAnzahlElemente(), 2);
        // Index 1 is the second name in the file: the order is kept, and the umlaut survives
        // reading.
        EXPECT_EQ(kvtest::Text(dok->GetTeam(1)->Name), L"Grün");
        EXPECT_EQ(FensterTitel(rahmen), L"Eisliga - Datei: unbenannt");
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Best of außerhalb 3 bis 15 (nach dem Schritt zur ungeraden Zahl) lehnt schon der Assistent ab: er bleibt
// mit der Meldung offen, mit und ohne "Import"; das Turnier entsteht auch über den Rahmen nicht.
TEST(DELLebenslauf, BestOfImAssistenten) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        const struct {
            int pre, playoff;
            // The limits apply after rounding up to odd: 16 becomes 17 and fails, 14 becomes 15
            // and passes. 1 is odd already and stays below 3.
            bool erlaubt;
        } faelle[] = {{3, 21, false}, {3, 16, false}, {1, 7, false}, {3, 14, true}, {14, 7, true}};
        for (bool import : {false, true})
            for (const auto& f : faelle) {
                SCOPED_TRACE(testing::Message() << f.pre << "/" << f.playoff << (import ? " Import" : ""));
                ModusEinstellungen e = Liga();
                e.Import = import;
                e.BestOfPrePlayoff = f.pre;
                e.BestOfPlayoff = f.playoff;
                // New strings for each case, because an allowed case is expected to leave both
                // empty.
                KvStringW text, titel;
                EXPECT_EQ(PruefeNeuesTurnier(e, text, titel), f.erlaubt);
                EXPECT_EQ(kvtest::Text(titel), f.erlaubt ? L"" : L"Best of zu groß");
                EXPECT_EQ(kvtest::Text(text),
                          f.erlaubt ? L"" : L"Best of kann nicht größer als 15 sein oder kleiner 3");
                // Just the three refused cases without import go through the frame. An allowed one
                // would create a document and spoil the null check below.
                if (f.erlaubt || import) continue;
                kvtest::LeereDialoge();
                EXPECT_FALSE(rahmen.NeuesTurnier(e));
                EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Best of zu groß"});
                EXPECT_EQ(a.GetDokument(SlotDEL), nullptr);
            }
        // Die Grenzen des Dokuments, hinter denen des Assistenten: ohne Spielplan 4 bis 40 Mannschaften.
        const ModusPruefung pruefeNeu = TurnierArten::NachModus(del::Modus)->Anmeldung.PruefeNeu;
        for (bool import : {false, true}) {
            ModusEinstellungen e = Liga();
            e.Import = import;
            // One more than the maximum, 41. With import the entered number is not held against
            // the limit; the plan file names its own teams.
            e.AnzahlTeilnehmer = DELDok::MaxTeams + 1;
            KvStringW text, titel;
            EXPECT_EQ(pruefeNeu(e, text, titel), import);
            EXPECT_EQ(kvtest::Text(text),
                      import ? L"" : L"Die Liga braucht 4 bis 40 Mannschaften, angegeben sind 41.");
            EXPECT_EQ(kvtest::Text(titel), import ? L"" : L"Eishockey");
        }
        // 14 wird 15.
        ModusEinstellungen e = Liga();
        e.BestOfPlayoff = 14;
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        auto* dok = kvtest::LegeAn<DELDok>(rahmen, e, SlotDEL);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetBestOfPlayoff(), 15);
        // 15 is the highest value allowed, and the series must really have that many games.
        EXPECT_EQ(dok->GetSerie(3, 0)->Spiele.GetAnzahlElemente(), 15);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}
