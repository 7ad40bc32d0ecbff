// Die Zeitplan-Dialoge der Eishockeyarten im echten Programm, jeder über seinen Menübefehl im Rahmen: Gruppen
// (und unter deren Reiter "Runden" die Runden), Runden allein, Ligaphase. Ein Anstoß über Kalender und Zeitfeld,
// dann der Import einer CSV-Datei mit einer unlesbaren Zeile (Meldung, ihr Spiel behält seine Zeit), "Fertig"
// und der Plan danach, neu ausgelegt; ohne "Anwenden" und Import bleibt der Plan, wie er war.
// Bilder unter bilder\DialogEishGrpZeitPlan.png, bilder\DialogEishRndZeitPlan.png, bilder\DialogChlZeitPlan.png.
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvZeitplanHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::AnstossText;
using kvtest::DialogTitel;
using kvtest::Druecke;

using kvtest::MitProgramm;

// A null participant gives an empty text, so a CSV row or an expected dialog row can be built for
// a match whose side is still open without dereferencing null.
std::wstring Name(const Teilnehmer* t) {
    return t ? kvtest::Text(t->Name) : L"";
}

// Unlike the rows of the dialog, this text has no zero padding and ends in the weekday, counted
// from Sunday as 0: 1 June 2025 at 15:05, a Sunday, gives "1.6.2025 15:5 0". An unknown kick-off
// gives "-", which the counts of dated matches rely on.
std::wstring Zeit(const DelPartie& p) {
    return AnstossText(p.AnstossBekannt, p.Anstoss);
}

// Öffnen, eine Zeile markieren und ein Datum wählen, die Dateiwahl abbrechen und über den Schließknopf gehen:
// nichts davon ändert den Plan oder die Änderungsmarke.
void OeffneOhneAenderung(TurnierFrame& rahmen, unsigned befehl, KvDokument& dok,
                         const std::function<std::vector<std::wstring>()>& zeiten) {
    // Three tests share this helper, so a failure also prints the command it was called with.
    SCOPED_TRACE(befehl);
    // Cleared first, because creating, naming and scheduling may already have set the mark; the
    // check at the end then speaks for the dialog alone.
    dok.SetAenderungsStatus(0);
    const std::vector<std::wstring> vorher = zeiten();
    kvtest::DateiWahlVorgabe wahl;
    // The empty path is the cancelled file choice. The import must then end without a message,
    // which is why just one dialog title is expected below.
    wahl.antworten.push_back(L"");
    kvtest::LeereDialoge();
    // The steps are handed over before the command is sent: SendMessageW returns only once the
    // modal dialog has closed, so nothing after it could still operate the dialog.
    kvtest::FuehreDialog([](HWND d) {
        kvtest::KlickeZeile(::GetDlgItem(d, IDC_ZP_PARTIEN), 0);
        // The date goes into the fields, but "Anwenden" is not pressed, so closing the dialog has
        // to discard it.
        kvtest::SetzeZeitplanDatum(d, 1, 6, 2025, 15, 5);
        Druecke(d, IDC_ZP_IMPORT);
        ::PostMessageW(d, WM_CLOSE, 0, 0);
    });
    rahmen.SendMessageW(WM_COMMAND, befehl, 0);
    EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
    // One request proves that the import button really opened the file choice. Without this check
    // the unchanged plan would also hold if the button did nothing.
    EXPECT_EQ(wahl.anfragen.size(), 1u);
    EXPECT_EQ(zeiten(), vorher);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
}

// Die Meldung des Imports nennt die Zeilen, die sie übersprang.
void ErwarteImportMeldung(const std::vector<const wchar_t*>& teile) {
    const std::vector<kvtest::DialogEintrag>& dialoge = kvtest::Dialoge();
    // Both titles must be there before dialoge[1] is read. In a mismatch ASSERT_EQ leaves only
    // this helper: the failure is recorded, but the calling test runs on with its own checks.
    ASSERT_EQ(DialogTitel(), (std::vector<std::wstring>{L"Zeitplan", L"Fehler Import"}));
    for (const wchar_t* teil : teile)
        EXPECT_NE(dialoge[1].text.find(teil), std::wstring::npos) << kvtest::Utf8(dialoge[1].text);
}

} // namespace

// Gruppen: "Gruppe A", "Gruppe B", je Gruppe ihre Spiele; der Import sucht Heim und Gast in dieser Folge über
// alle Gruppen. Unter dem Reiter "Runden" öffnet derselbe Befehl den Zeitplan der Runden mit ihren Rückpartien.
TEST(EishockeyZeitplan, GruppenUndIhreRunden) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& temp) {
        // Queued ahead of LegeAn, because this dialog opens while the tournament is being created
        // and has to be answered there.
        kvtest::FuehreDialog([](HWND d) {
            Druecke(d, IDC_FP_PLAN2);
            ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0); // "4"
            Druecke(d, IDOK);
        });
        const ModusEinstellungen e = kvtest::EishockeyGruppen(2, 4);
        auto* dok = kvtest::LegeAn<EishockeyGruppeDok>(rahmen, e, SlotEishockeyGruppe);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<EishockeyGrpTab*>(rahmen.GetHauptAnsicht(SlotEishockeyGruppe));
        ASSERT_NE(tab, nullptr);
        // The names A1 to A4 and B1 to B4 differ across the groups. The import searches through
        // both groups, so a name used twice could send a row to the wrong match.
        for (int g = 0; g < 2; ++g)
            for (int s = 0; s < 4; ++s)
                ASSERT_TRUE(dok->SetTeilnehmerName(g, s, KvStringW(((g ? L"B" : L"A") + std::to_wstring(s + 1)).c_str())));
        // The inner loop has no count: it runs until GetPartie returns null behind the last match
        // of the group. The order is group by group, so element 0 is the first match of group A.
        const auto zeiten = [&] {
            std::vector<std::wstring> z;
            for (int g = 0; g < dok->GetAnzahlGruppen(); ++g)
                for (int m = 0; const DelPartie* p = dok->GetPartie(g, m); ++m) z.push_back(Zeit(*p));
            return z;
        };
        // These references are read again after the dialogs have run, so the test depends on the
        // document changing its match records in place. Names are taken from them as well, so the
        // expected rows fit whatever pairings the plan holds.
        const DelPartie& a0 = *dok->GetPartie(0, 0);
        const DelPartie& a1 = *dok->GetPartie(0, 1);
        const DelPartie& b0 = *dok->GetPartie(1, 0);
        const DelPartie& b1 = *dok->GetPartie(1, 1);
        const DelPartie& b2 = *dok->GetPartie(1, 2);
        // This date serves twice: it is the value the unreadable row must leave alone, and it is
        // earlier than the one a0 gets from the import, so the two matches have to change places.
        ASSERT_TRUE(dok->SetzeAnstoss(0, 1, true, kvtest::Anstoss(2025, 2, 2, 10, 0)));
        const std::wstring a1Vorher = Zeit(a1);
        // Records the starting order; without it the opposite comparison after the import would
        // not show that anything moved.
        EXPECT_LT(a0.Rechteck.Y, a1.Rechteck.Y);

        OeffneOhneAenderung(rahmen, ID_EISGRP_ZEITPLAN, *dok, zeiten);

        // Zeile 2 nennt ihr Spiel andersherum (die Gruppen suchen in der gegebenen Folge), Zeile 3 einen Tag,
        // den es nicht gibt, Zeile 5 eine unbekannte Mannschaft.
        kvtest::DateiWahlVorgabe wahl;
        // The rows count from 1 and there is no header. The blanks around the names in row 1 must
        // not prevent the match from being found. Rows 1 and 4 set a0 and b0; the other three must
        // leave no time behind.
        wahl.antworten.push_back(kvtest::SchreibeZeitplanCsv(
            temp, L"gruppen.csv",
            L"21.03.2025,20:30, " + Name(a0.Heim) + L" , " + Name(a0.Gast) + L"\r\n" +
                L"22.03.2025,18:00," + Name(b2.Gast) + L"," + Name(b2.Heim) + L"\r\n" +
                L"31.02.2025,19:00," + Name(a1.Heim) + L"," + Name(a1.Gast) + L"\r\n" +
                L"23.03.2025,17:45," + Name(b0.Heim) + L"," + Name(b0.Gast) + L"\r\n" +
                L"24.03.2025,20:00,Niemand," + Name(b0.Gast) + L"\r\n"));
        std::vector<std::wstring> runden, zeilenA, zeilenB;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            runden = kvtest::ZeitplanRunden(d);
            // Read before any selection is made, so the dialog has to start with "Gruppe A".
            zeilenA = kvtest::ZeitplanZeilen(d);
            EXPECT_TRUE(kvtest::WaehleEintrag(d, IDC_ZP_RUNDE, L"Gruppe B"));
            kvtest::KlickeZeile(::GetDlgItem(d, IDC_ZP_PARTIEN), 1);
            kvtest::SetzeZeitplanDatum(d, 1, 6, 2025, 15, 5);
            // Applied before the import, so the time of b1 must survive it: row 1 of the list read
            // afterwards still shows 01.06.2025 15:05.
            Druecke(d, IDC_ZP_ANWENDEN);
            Druecke(d, IDC_ZP_IMPORT);
            // Nothing is selected again after the import, so the list must have refreshed itself
            // and stayed on "Gruppe B".
            zeilenB = kvtest::ZeitplanZeilen(d);
            EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogEishGrpZeitPlan.png")));
            Druecke(d, IDCANCEL); // "Fertig"
        });
        dok->SetAenderungsStatus(0);
        rahmen.SendMessageW(WM_COMMAND, ID_EISGRP_ZEITPLAN, 0);
        ErwarteImportMeldung({L"Zeile 3"});
        EXPECT_EQ(runden, (std::vector<std::wstring>{L"Gruppe A", L"Gruppe B"}));
        // Four teams playing each other once make 4 * 3 / 2 = 6 matches.
        ASSERT_EQ(zeilenA.size(), 6u);
        EXPECT_EQ(zeilenA[0], L"Partie 1  -  " + Name(a0.Heim) + L"  gegen  " + Name(a0.Gast));
        EXPECT_EQ(zeilenA[1], L"Partie 2  -  " + Name(a1.Heim) + L"  gegen  " + Name(a1.Gast) + L"  So 02.02.2025  10:00");
        ASSERT_EQ(zeilenB.size(), 6u);
        EXPECT_EQ(zeilenB[0], L"Partie 1  -  " + Name(b0.Heim) + L"  gegen  " + Name(b0.Gast) + L"  So 23.03.2025  17:45");
        EXPECT_EQ(zeilenB[1], L"Partie 2  -  " + Name(b1.Heim) + L"  gegen  " + Name(b1.Gast) + L"  So 01.06.2025  15:05");
        EXPECT_EQ(Zeit(a0), L"21.3.2025 20:30 5");
        EXPECT_EQ(Zeit(a1), a1Vorher) << "die unlesbare Zeile lässt ihr Spiel";
        EXPECT_EQ(Zeit(b0), L"23.3.2025 17:45 0");
        EXPECT_EQ(Zeit(b1), L"1.6.2025 15:5 0");
        // Row 2 named this match with home and guest swapped, and the groups accept the given
        // order only.
        EXPECT_EQ(Zeit(b2), L"-");
        // Counts the dated matches over both groups: a0, a1, b0 and b1 make 4. A time written into
        // some other match would raise the count even where the single checks pass.
        int datiert = 0;
        for (const std::wstring& z : zeiten()) datiert += z != L"-";
        EXPECT_EQ(datiert, 4);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        // Die Gruppe liegt neu nach Anstoß: das Spiel vom 21.03. nach dem vom 02.02.
        EXPECT_GT(a0.Rechteck.Y, a1.Rechteck.Y);

        // Unter "Runden": die Rundennamen, die Hinspiele, dann "Rückpartie 1" ...; sie bekommt den Anstoß.
        ASSERT_TRUE(tab->WaehleReiter(2));
        auto* seite = dynamic_cast<EishockeyRundenAnsicht*>(tab->GetPhasenSeite());
        ASSERT_NE(seite, nullptr);
        // The rounds are a document of their own with their own change mark, so that mark is
        // cleared and checked separately from the one of the groups.
        EishockeyRundenDok& rdok = seite->Runden();
        ASSERT_TRUE(rdok.GetRueckspiele());
        std::vector<std::wstring> rundenNamen;
        for (int r = 0; r < rdok.GetAnzahlRunden(); ++r) rundenNamen.push_back(kvtest::Text(rdok.GetRunde(r)->Name));
        // The list shows the first legs and then the return legs, so the number of first legs is
        // also the row index of "Rückpartie 1". With two pairs, rows 0 and 1 are first legs, row 2
        // is the first return leg and the list has 4 rows.
        const int hin = static_cast<int>(rdok.GetRunde(0)->Hinspiele.GetAnzahlElemente());
        ASSERT_GT(hin, 0);
        std::vector<std::wstring> rundenEintraege, zeilen;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            rundenEintraege = kvtest::ZeitplanRunden(d);
            kvtest::KlickeZeile(::GetDlgItem(d, IDC_ZP_PARTIEN), hin);
            kvtest::SetzeZeitplanDatum(d, 7, 6, 2025, 19, 30);
            Druecke(d, IDC_ZP_ANWENDEN);
            zeilen = kvtest::ZeitplanZeilen(d);
            Druecke(d, IDCANCEL);
        });
        rdok.SetAenderungsStatus(0);
        // The same command as before; what differs is the active tab, and that decides which plan
        // the dialog shows.
        rahmen.SendMessageW(WM_COMMAND, ID_EISGRP_ZEITPLAN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
        EXPECT_EQ(rundenEintraege, rundenNamen);
        ASSERT_EQ(zeilen.size(), static_cast<size_t>(2 * hin));
        EXPECT_EQ(zeilen[0].rfind(L"Partie 1  -  ", 0), 0u) << kvtest::Utf8(zeilen[0]);
        EXPECT_EQ(zeilen[static_cast<size_t>(hin)].rfind(L"Rückpartie 1  -  ", 0), 0u);
        EXPECT_NE(zeilen[static_cast<size_t>(hin)].find(L"Sa 07.06.2025  19:30"), std::wstring::npos);
        EXPECT_EQ(Zeit(*rdok.GetPartie(0, true, 0)), L"7.6.2025 19:30 6");
        // The first leg of the same pair must stay open; a date here would mean that the row index
        // was mapped to the wrong leg.
        EXPECT_EQ(Zeit(*rdok.GetPartie(0, false, 0)), L"-");
        EXPECT_EQ(rdok.GetAenderungsStatus(), 1);
        EXPECT_EQ(zeiten()[0], L"21.3.2025 20:30 5") << "die Gruppen bleiben";
    });
}

// Runden allein (acht mit Rückspielen): erst die Hinspiele aller Runden, dann die Rückspiele; ein Paar, das als
// Hinspiel nicht steht, findet sein Rückspiel.
TEST(EishockeyZeitplan, RundenAllein) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& temp) {
        ModusEinstellungen e;
        e.Modus = eishockey::ModusRunden;
        e.FeldGroesse = 8;
        e.RueckspielGruppeRunde = true;
        e.Titel = L"Cup";
        auto* dok = kvtest::LegeAn<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        // Two names in a row form a first-round match through 2 * m + s - 1: match 1 takes index 2
        // for side 1 and index 3 for side 2, so Haie play Eisbären. The fixed places allow the CSV
        // below to spell the names out.
        const wchar_t* namen[] = {L"Adler", L"Bären", L"Haie", L"Eisbären", L"Pinguine", L"Tiger", L"Wölfe", L"Löwen"};
        for (int m = 0; m < 4; ++m)
            for (int s = 1; s <= 2; ++s) {
                bool doppelt = false;
                ASSERT_TRUE(dok->BenenneInErsterRunde(m, s, namen[2 * m + s - 1], doppelt));
            }
        const auto zeiten = [&] {
            std::vector<std::wstring> z;
            for (int r = 0; r < dok->GetAnzahlRunden(); ++r)
                for (bool zweite : {false, true})
                    for (int m = 0; const DelPartie* p = dok->GetPartie(r, zweite, m); ++m) z.push_back(Zeit(*p));
            return z;
        };
        // Match 2 is Pinguine against Tiger, the pair whose CSV row carries the impossible date;
        // its time must therefore still stand after the import.
        ASSERT_TRUE(dok->SetzeAnstoss(0, false, 2, true, kvtest::Anstoss(2025, 2, 2, 10, 0)));
        const DelPartie& hin0 = *dok->GetPartie(0, false, 0);
        const DelPartie& hin2 = *dok->GetPartie(0, false, 2);
        const DelPartie& rueck0 = *dok->GetPartie(0, true, 0);
        const DelPartie& rueck1 = *dok->GetPartie(0, true, 1);
        // The second CSV row rests on this: "Bären,Adler" is no first leg and can match only if
        // the return leg has the sides swapped.
        ASSERT_EQ(rueck0.Heim, hin0.Gast);
        const std::wstring hin2Vorher = Zeit(hin2);

        OeffneOhneAenderung(rahmen, ID_EISRUNDEN_ZEITPLAN, *dok, zeiten);

        kvtest::DateiWahlVorgabe wahl;
        wahl.antworten.push_back(kvtest::SchreibeZeitplanCsv(temp, L"runden.csv",
                                                             L"21.03.2025,20:30,Adler,Bären\r\n"
                                                             L"28.03.2025,19:00,Bären,Adler\r\n"
                                                             L"31.02.2025,18:00,Pinguine,Tiger\r\n"
                                                             L"22.03.2025,18:00,Haie,Niemand\r\n"));
        std::vector<std::wstring> runden, vorher, nachher;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            runden = kvtest::ZeitplanRunden(d);
            vorher = kvtest::ZeitplanZeilen(d);
            // Rows 0 to 3 are the four first legs, so row 5 is the second return leg, Eisbären
            // against Haie.
            kvtest::KlickeZeile(::GetDlgItem(d, IDC_ZP_PARTIEN), 5); // "Rückpartie 2"
            kvtest::SetzeZeitplanDatum(d, 1, 6, 2025, 15, 5);
            Druecke(d, IDC_ZP_ANWENDEN);
            Druecke(d, IDC_ZP_IMPORT);
            nachher = kvtest::ZeitplanZeilen(d);
            EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogEishRndZeitPlan.png")));
            Druecke(d, IDCANCEL);
        });
        dok->SetAenderungsStatus(0);
        rahmen.SendMessageW(WM_COMMAND, ID_EISRUNDEN_ZEITPLAN, 0);
        ErwarteImportMeldung({L"Zeile 3"});
        // A field of eight halves to four and then two, which gives three rounds.
        ASSERT_EQ(runden.size(), 3u);
        EXPECT_EQ(runden[0], kvtest::Text(dok->GetRunde(0)->Name));
        ASSERT_EQ(vorher.size(), 8u);
        EXPECT_EQ(vorher[0], L"Partie 1  -  Adler  gegen  Bären");
        EXPECT_EQ(vorher[2], L"Partie 3  -  Pinguine  gegen  Tiger  So 02.02.2025  10:00");
        EXPECT_EQ(vorher[4], L"Rückpartie 1  -  Bären  gegen  Adler");
        ASSERT_EQ(nachher.size(), 8u);
        EXPECT_EQ(nachher[0], L"Partie 1  -  Adler  gegen  Bären  Fr 21.03.2025  20:30");
        EXPECT_EQ(nachher[4], L"Rückpartie 1  -  Bären  gegen  Adler  Fr 28.03.2025  19:00");
        EXPECT_EQ(nachher[5], L"Rückpartie 2  -  Eisbären  gegen  Haie  So 01.06.2025  15:05");
        EXPECT_EQ(Zeit(hin0), L"21.3.2025 20:30 5");
        EXPECT_EQ(Zeit(rueck0), L"28.3.2025 19:0 5");
        EXPECT_EQ(Zeit(rueck1), L"1.6.2025 15:5 0");
        EXPECT_EQ(Zeit(hin2), hin2Vorher) << "die unlesbare Zeile lässt ihr Spiel";
        // The four dated matches are hin0 and rueck0 from the file, rueck1 from "Anwenden" and
        // hin2 from the setup.
        int datiert = 0;
        for (const std::wstring& z : zeiten()) datiert += z != L"-";
        EXPECT_EQ(datiert, 4);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        // Die Runde liegt neu nach Anstoß: das Spiel vom 21.03. hinter dem vom 02.02.
        EXPECT_GT(hin0.Rechteck.Y, hin2.Rechteck.Y);
    });
}

// Ligaphase: Spieltage in der Auswahl; der Import unter "Liga" in Abschnitten sucht ab dem Spieltag des
// Abschnitts, Heim und Gast in beliebiger Folge; ein Spieltag, den es nicht gibt, beendet ihn.
TEST(EishockeyZeitplan, LigaphaseInAbschnitten) {
    MitProgramm([](TurnierFrame& rahmen, const kvtest::TempOrdner& temp) {
        ModusEinstellungen e = kvtest::EishockeyLiga(6, L"Chl");
        e.Modus = eishockey::ModusLigaphase;
        kvtest::LeereDialoge();
        // As with the groups, the dialog shown during creation is answered in advance, this time
        // with IDC_FP_KEINER.
        kvtest::FuehreDialog([](HWND d) {
            Druecke(d, IDC_FP_KEINER);
            Druecke(d, IDOK);
        });
        // The matches need their teams: with an open side, Name would return an empty text and the
        // CSV rows would name nobody.
        kvtest::AntworteMit(IDYES); // "Partien besetzen"
        auto* dok = kvtest::LegeAn<ChlDok>(rahmen, e, SlotChl);
        ASSERT_NE(dok, nullptr);
        auto* tab = dynamic_cast<ChlTab*>(rahmen.GetHauptAnsicht(SlotChl));
        ASSERT_NE(tab, nullptr);
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(dok->BenenneTeilnehmer(i, KvStringW((L"T" + std::to_wstring(i + 1)).c_str())));
        const auto zeiten = [&] {
            std::vector<std::wstring> z;
            for (int d = 0; d < dok->GetAnzahlSpieltage(); ++d)
                for (int m = 0; const DelPartie* p = dok->GetPartie(d, m); ++m) z.push_back(Zeit(*p));
            return z;
        };
        ASSERT_TRUE(dok->SetzeAnstoss(1, 0, true, kvtest::Anstoss(2025, 2, 2, 10, 0)));
        const DelPartie& t1a = *dok->GetPartie(0, 0);
        const DelPartie& t1b = *dok->GetPartie(0, 1);
        const DelPartie& t2a = *dok->GetPartie(1, 0);
        const DelPartie& t2b = *dok->GetPartie(1, 1);
        // Six teams make three matches a day, so index 2 is the last match of the third day.
        const DelPartie& t3c = *dok->GetPartie(2, 2);
        const DelPartie& t3a = *dok->GetPartie(2, 0);
        const std::wstring t2aVorher = Zeit(t2a);
        tab->SetAktivTab(0);

        OeffneOhneAenderung(rahmen, ID_CHL_ZEITPLAN, *dok, zeiten);

        // Zeile 3 andersherum (gefunden), Zeile 4 ein Tag, den es nicht gibt, für ein Spiel des Spieltags 2
        // (gesucht wird ab Spieltag 1); Zeile 7 nennt einen Spieltag hinter dem letzten: dort endet der Import.
        kvtest::DateiWahlVorgabe wahl;
        // Section lines count as rows too: "Liga" is row 1, "Spieltag,1" row 2, and the first
        // match row 3. Row 6 belongs to the second section and sets t2b. Row 8 is valid in itself
        // and would date t3a if reading went on after row 7.
        wahl.antworten.push_back(kvtest::SchreibeZeitplanCsv(
            temp, L"liga.csv",
            L"Liga,,\r\nSpieltag,1\r\n17.09.2025,19:30," + Name(t1a.Gast) + L"," + Name(t1a.Heim) + L"\r\n" +
                L"31.02.2025,18:00," + Name(t2a.Heim) + L"," + Name(t2a.Gast) + L"\r\n" + L"Spieltag,2\r\n" +
                L"18.09.2025,20:00," + Name(t2b.Heim) + L"," + Name(t2b.Gast) + L"\r\n" + L"Spieltag,9\r\n" +
                L"19.09.2025,20:00," + Name(t3a.Heim) + L"," + Name(t3a.Gast) + L"\r\n"));
        std::vector<std::wstring> runden, tag1, tag3;
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            runden = kvtest::ZeitplanRunden(d);
            EXPECT_TRUE(kvtest::WaehleEintrag(d, IDC_ZP_RUNDE, L"Spieltag 3"));
            kvtest::KlickeZeile(::GetDlgItem(d, IDC_ZP_PARTIEN), 2);
            kvtest::SetzeZeitplanDatum(d, 1, 10, 2025, 18, 15);
            Druecke(d, IDC_ZP_ANWENDEN);
            // Taken before the import, so this list shows the effect of "Anwenden" alone.
            tag3 = kvtest::ZeitplanZeilen(d);
            Druecke(d, IDC_ZP_IMPORT);
            // The selection still stands on day 3, and the imported time of t1a can be seen only
            // after changing to day 1.
            EXPECT_TRUE(kvtest::WaehleEintrag(d, IDC_ZP_RUNDE, L"Spieltag 1"));
            tag1 = kvtest::ZeitplanZeilen(d);
            EXPECT_TRUE(kvtest::SpeichereBildschirmPng(d, kvtest::BildDatei(L"DialogChlZeitPlan.png")));
            Druecke(d, IDCANCEL);
        });
        dok->SetAenderungsStatus(0);
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_ZEITPLAN, 0);
        // The message has to name both the skipped row and the row that ended the import, with the
        // text of the missing match day in quotes.
        ErwarteImportMeldung({L"Zeile 4", L"Zeile 7", L"\"Spieltag 9\""});
        ASSERT_EQ(runden.size(), static_cast<size_t>(ChlDok::AnzahlSpieltage));
        EXPECT_EQ(runden.front(), L"Spieltag 1");
        EXPECT_EQ(runden.back(), L"Spieltag 6");
        ASSERT_EQ(tag3.size(), 3u);
        EXPECT_EQ(tag3[2], L"Partie 3  -  " + Name(t3c.Heim) + L"  gegen  " + Name(t3c.Gast) + L"  Mi 01.10.2025  18:15");
        ASSERT_EQ(tag1.size(), 3u);
        EXPECT_EQ(tag1[0], L"Partie 1  -  " + Name(t1a.Heim) + L"  gegen  " + Name(t1a.Gast) + L"  Mi 17.09.2025  19:30");
        // A match without a kick-off ends after the guest's name; no placeholder for the date
        // follows.
        EXPECT_EQ(tag1[1], L"Partie 2  -  " + Name(t1b.Heim) + L"  gegen  " + Name(t1b.Gast));
        EXPECT_EQ(Zeit(t1a), L"17.9.2025 19:30 3");
        EXPECT_EQ(Zeit(t2a), t2aVorher) << "die unlesbare Zeile lässt ihr Spiel";
        EXPECT_EQ(Zeit(t2b), L"18.9.2025 20:0 4");
        EXPECT_EQ(Zeit(t3c), L"1.10.2025 18:15 3");
        EXPECT_EQ(Zeit(t3a), L"-") << "hinter dem Abbruch wird nichts mehr gelesen";
        // Four dates are expected: t1a and t2b from the file, t3c from "Anwenden" and t2a from the
        // setup.
        int datiert = 0;
        for (const std::wstring& z : zeiten()) datiert += z != L"-";
        EXPECT_EQ(datiert, 4);
        EXPECT_EQ(dok->GetAenderungsStatus(), 1);
        // Der aktive Spieltag liegt neu nach Anstoß: das angesetzte Spiel hinter den offenen.
        EXPECT_GT(t1a.Rechteck.Y, t1b.Rechteck.Y);
    });
}
