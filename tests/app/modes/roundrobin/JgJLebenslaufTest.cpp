// Jeder gegen Jeden im ganzen Programm: angelegt über den Rahmen mit dem echten Teilnehmerdialog, gezeigt
// mit Plan, Reitern und angedockter Tabelle, eingestellt, gespeichert beim Schließen auf die Frage hin und
// wieder geöffnet.
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/NeuesTurnierIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierAnsicht.h"
#include "gantrel/window/KvFensterTab.h"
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

const wchar_t* const Namen[] = {L"Freiburg", L"Augsburg", L"Mainz", L"Bochum", L"Kiel", L"Essen"};

// Der nächste Teilnehmerdialog bekommt die sechs Namen, wie getippt, und "OK".
void GibNamenEin() {
    kvtest::FuehreDialog([](HWND d) {
        for (const wchar_t* name : Namen) {
            kvtest::Tippe(d, IDC_JT_NAME, name);
            kvtest::Druecke(d, IDC_JT_HINZU);
        }
        kvtest::Druecke(d, IDOK);
    });
}

TEST(JgJLebenslauf, AnlegenEinstellenSpeichernWiederOeffnen) {
    kvtest::TempOrdner temp;
    const std::wstring datei = temp.Datei(L"Stadtliga.jgj");
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = 2;
        e.Titel = L"Stadtliga";
        e.PunkteSieg = 3;
        e.PunkteUnentschieden = 1;
        e.Einheit[0] = L'X';

        // Abgebrochene Namenseingabe: nichts ist offen, die Startansicht bleibt.
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        ASSERT_NE(rahmen.GetStartAnsicht(), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));

        kvtest::LeereDialoge();
        GibNamenEin();
        auto* dok = kvtest::LegeAn<JgJTurnierDok>(rahmen, e, SlotJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetAnzahlTeilnehmer(), 6);
        EXPECT_EQ(dok->GetPunkteSieg(), 3);
        auto* reiter = dynamic_cast<KvFensterTab*>(rahmen.GetHauptAnsicht(SlotJgJ));
        ASSERT_NE(reiter, nullptr);
        ASSERT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        // Der Reitercontainer hat einen Rahmen, seine Leiste einen Grund etwas dunkler als die Ansichten.
        EXPECT_TRUE(::GetWindowLongW(*reiter, GWL_STYLE) & WS_BORDER);
        HWND leiste = reiter->GetTabControl();
        ::UpdateWindow(leiste);
        RECT r{};
        ::GetClientRect(leiste, &r);
        HDC dc = ::GetDC(leiste);
        EXPECT_EQ(::GetPixel(dc, r.right - 30, 5), RGB(0x7B, 0x8A, 0xBB));
        ::ReleaseDC(leiste, dc);
        EXPECT_TRUE(::IsWindowVisible(*rahmen.GetBereich(SlotJgJ)));
        EXPECT_FALSE(::IsWindow(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Stadtliga - Datei: unbenannt");
        HMENU menue = ::GetMenu(rahmen);
        EXPECT_EQ(kvtest::MenueText(menue, 1), L"Optionen");
        EXPECT_NE(::GetMenuState(menue, ID_JGJ_ZEITPLAN, MF_BYCOMMAND), static_cast<UINT>(-1));
        EXPECT_FALSE(::GetMenuState(menue, TurnierFrame::BefehlDrucken, MF_BYCOMMAND) & MF_GRAYED);

        // Ein Ergebnis, dann die Einstellungen: 2 Punkte je Sieg gelten sofort für die Tabelle.
        Partie* p = dok->GetPartie(0);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(dok->SetzeErgebnis(p, 2, 1, true, false));
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Tippe(d, DialogEinstellungen::IdTitel, L"Kreisliga");
            kvtest::Tippe(d, DialogEinstellungen::IdPunkteSieg, L"2");
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlEinstellungen, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Jeder gegen Jeden"});
        EXPECT_EQ(kvtest::Text(dok->GetTitel()), L"Kreisliga");
        EXPECT_EQ(FensterTitel(rahmen), L"Kreisliga - Datei: unbenannt");
        ASSERT_NE(p->Heim, nullptr);
        EXPECT_EQ(p->Heim->Zaehler[TzPunkte], 2);
        EXPECT_TRUE(dok->GetAenderungsStatus());

        // Ein Dialog ohne eigene Lage, der Zeitplan, geht mittig über dem Hauptfenster auf.
        RECT haupt{}, zeitplan{};
        ::GetWindowRect(rahmen, &haupt);
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([&](HWND d) {
            ::GetWindowRect(d, &zeitplan);
            kvtest::SpeichereBildschirmPng(::GetDesktopWindow(), kvtest::BildDatei(L"DialogUeberHauptfenster.png"));
            kvtest::Druecke(d, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_JGJ_ZEITPLAN, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Zeitplan"});
        EXPECT_NEAR((zeitplan.left + zeitplan.right) / 2, (haupt.left + haupt.right) / 2, 1);
        EXPECT_NEAR((zeitplan.top + zeitplan.bottom) / 2, (haupt.top + haupt.bottom) / 2, 1);

        // Schließen fragt; "Ja" speichert unter dem gewählten Namen samt Seitendatei.
        kvtest::DateiWahlVorgabe wahl;
        kvtest::SchliesseMitSpeichern(rahmen, datei, wahl);
        EXPECT_TRUE(kvtest::GibtDatei(temp.Datei(L"Stadtliga.fly")));
        EXPECT_EQ(rahmen.GetBereich(SlotJgJ), nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");

        // Wieder geöffnet: Ansichten, Titel mit Pfad, Ergebnis und Einstellungen wie gespeichert.
        dok = kvtest::OeffneWieder<JgJTurnierDok>(rahmen, datei, SlotJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        EXPECT_EQ(FensterTitel(rahmen), L"Kreisliga - Datei: " + datei);
        EXPECT_EQ(dok->GetPunkteSieg(), 2);
        ASSERT_NE(dok->GetPartie(0), nullptr);
        EXPECT_TRUE(dok->GetPartie(0)->Fertig);
        EXPECT_EQ(dok->GetPartie(0)->ToreHeim, 2);
        EXPECT_FALSE(dok->GetAenderungsStatus());
        kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"JgJLebenslauf.png"));

        // Mit Rückrunde (Modus 3): dieselbe Art ersetzt das offene Turnier, jedes Paar spielt zweimal.
        e.Modus = 3;
        kvtest::LeereDialoge();
        GibNamenEin();
        dok = kvtest::LegeAn<JgJTurnierDok>(rahmen, e, SlotJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetModus(), 3);
        EXPECT_EQ(dok->GetAnzahlPartien(), 30);
        EXPECT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Nach "Import" im Assistenten: erst die Frage nach OpenligaDB, dann die CSV-Datei. Abgebrochen entsteht nichts.
TEST(JgJLebenslauf, ImportAusCsv) {
    kvtest::TempOrdner temp;
    const std::wstring csv = temp.Datei(L"plan.csv");
    const std::wstring text = L"\xFEFFMannschaften,4\r\nRot\r\nGrün\r\nBlau\r\nGelb\r\nSpieltage,,,\r\n"
                              L"05.08.2022,20:30,Rot,Gelb\r\n06.08.2022,15:30,Grün,Blau\r\n";
    ASSERT_TRUE(kvtest::SchreibeUtf16(csv, text));
    kvtest::PruefApp app;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = 2;
        e.Titel = L"Importliga";
        e.PunkteSieg = 3;
        e.PunkteUnentschieden = 1;
        e.Import = true;

        kvtest::DateiWahlVorgabe wahl; // erst ohne Antwort: abgebrochen
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Import"});
        EXPECT_EQ(a.GetDokument(SlotJgJ), nullptr);
        EXPECT_TRUE(::IsWindow(*rahmen.GetStartAnsicht()));

        wahl.antworten = {csv};
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        auto* dok = kvtest::LegeAn<JgJTurnierDok>(rahmen, e, SlotJgJ);
        ASSERT_NE(dok, nullptr);
        EXPECT_EQ(dok->GetAnzahlTeilnehmer(), 4);
        EXPECT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Was das Dokument ablehnen würde (ein einziger Teilnehmer), lehnt schon der Rahmen ab, bevor er das offene
// Turnier schließt; im Assistenten bleibt die Seite für eine Berichtigung offen.
TEST(JgJLebenslauf, PruefenVorDemSchliessen) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen ko;
        ko.Modus = KOTurnierDok::ModusEinfach;
        ko.FeldGroesse = 8;
        ko.Titel = L"Offen";
        ASSERT_NE(kvtest::LegeAn<KOTurnierDok>(rahmen, ko, SlotKO), nullptr);

        ModusEinstellungen e;
        e.Modus = JgJTurnierDok::ModusEinfach;
        e.Titel = L"Eins";
        e.AnzahlTeilnehmer = 1;
        kvtest::LeereDialoge();
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        ASSERT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer"});
        EXPECT_EQ(kvtest::Dialoge()[0].text, L"Jeder gegen Jeden braucht 2 bis 40 Teilnehmer, angegeben sind 1.");
        EXPECT_TRUE(rahmen.IstOffen(SlotKO));
        EXPECT_EQ(FensterTitel(rahmen), L"Offen - Datei: unbenannt");

        bool nachAblehnungOffen = false;
        kvtest::LeereDialoge();
        kvtest::FuehreFenster(L"KvEinstellungen", [&](HWND assistent) {
            HWND seite = ::FindWindowExW(assistent, nullptr, L"#32770", nullptr);
            ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, L"Jeder gegen Jeden"));
            kvtest::Tippe(seite, IDC_MA_ANZAHL, L"1");
            kvtest::DrueckeZumEnde(assistent, IDOK);
            nachAblehnungOffen = ::IsWindowVisible(assistent) != FALSE;
            kvtest::DrueckeZumEnde(assistent, IDCANCEL);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
        EXPECT_TRUE(nachAblehnungOffen);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer"});
        EXPECT_TRUE(rahmen.IstOffen(SlotKO));
        EXPECT_EQ(FensterTitel(rahmen), L"Offen - Datei: unbenannt");
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

// Entsteht die angedockte Tabelle nicht, räumt der Rahmen still ab: keine Meldung, kein Turnier offen, die
// Startansicht über dem Client-Bereich. Gelingt sie, trägt sie die Kennung aus der Beschreibung der Art.
TEST(JgJLebenslauf, TabelleOhneFensterSchliesstStill) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        ModusEinstellungen e;
        e.Modus = JgJTurnierDok::ModusEinfach;
        e.Titel = L"Stadtliga";
        const unsigned kennung = TurnierArten::Art(SlotJgJ).Bereich.Id;
        ASSERT_NE(kennung, 0u);
        kvtest::LeereDialoge();
        GibNamenEin();
        kvtest::VerweigereFenster(L"ZiDezedirAnsicht", kennung);
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(DialogTitel().size(), 1u) << "nur der Namensdialog, keine Meldung";
        EXPECT_FALSE(rahmen.IstTurnierOffen());
        EXPECT_EQ(a.GetDokument(SlotJgJ), nullptr);
        EXPECT_EQ(rahmen.GetHauptAnsicht(SlotJgJ), nullptr);
        ASSERT_NE(rahmen.GetStartAnsicht(), nullptr);
        EXPECT_TRUE(::IsWindowVisible(*rahmen.GetStartAnsicht()));
        EXPECT_EQ(FensterTitel(rahmen), L"Brisolt");

        kvtest::LeereDialoge();
        GibNamenEin();
        ASSERT_NE(kvtest::LegeAn<JgJTurnierDok>(rahmen, e, SlotJgJ), nullptr);
        ASSERT_NE(rahmen.GetBereich(SlotJgJ), nullptr);
        EXPECT_EQ(static_cast<unsigned>(::GetDlgCtrlID(*rahmen.GetBereich(SlotJgJ))), kennung);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}

} // namespace

// Die Wege zu einem neuen Turnier dieser Arten verlieren nichts Getipptes: was der Assistent ablehnen muss,
// lehnt er mit offener Seite ab (Jeder gegen Jeden und Satzmodus mit einem Teilnehmer); die Namensliste mit
// einem Namen nur aus Leerzeichen legt das Turnier an, der Teilnehmer bleibt ohne Namen, bis er benannt ist.
TEST(JgJLebenslauf, AnlegenVerliertNichtsGetipptes) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        for (const wchar_t* modus : {L"Jeder gegen Jeden", L"Satzmodus Jeder gegen Jeden"}) {
            SCOPED_TRACE(kvtest::Utf8(modus));
            bool nachAblehnungOffen = false;
            kvtest::LeereDialoge();
            kvtest::FuehreFenster(L"KvEinstellungen", [&](HWND assistent) {
                HWND seite = ::FindWindowExW(assistent, nullptr, L"#32770", nullptr);
                ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, modus));
                kvtest::Tippe(seite, IDC_MA_ANZAHL, L"1");
                kvtest::DrueckeZumEnde(assistent, IDOK);
                nachAblehnungOffen = ::IsWindowVisible(assistent) != FALSE;
                EXPECT_EQ(kvtest::Text(seite, IDC_MA_ANZAHL), L"1");
                kvtest::DrueckeZumEnde(assistent, IDCANCEL);
            });
            rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
            EXPECT_TRUE(nachAblehnungOffen);
            EXPECT_EQ(DialogTitel().size(), 1u);
            EXPECT_FALSE(rahmen.IstTurnierOffen());
        }

        // Zahl 0: der Teilnehmerdialog fragt die Namen, getippt wie auf der Tastatur.
        kvtest::LeereDialoge();
        kvtest::FuehreFenster(L"KvEinstellungen", [&](HWND assistent) {
            HWND seite = ::FindWindowExW(assistent, nullptr, L"#32770", nullptr);
            ASSERT_TRUE(kvtest::WaehleEintrag(seite, IDC_MA_MODUS, L"Jeder gegen Jeden"));
            kvtest::Tippe(seite, IDC_MA_ANZAHL, L"0");
            kvtest::DrueckeZumEnde(assistent, IDOK);
        });
        kvtest::FuehreDialog([](HWND d) {
            for (const wchar_t* name : {L"Adler", L"Bären", L"  "}) {
                ::SetFocus(::GetDlgItem(d, IDC_JT_NAME));
                kvtest::TippeTasten(d, name);
                kvtest::Druecke(d, IDC_JT_HINZU);
            }
            EXPECT_EQ(::SendDlgItemMessageW(d, IDC_JT_LISTE, LB_GETCOUNT, 0, 0), 3);
            kvtest::Druecke(d, IDOK);
        });
        rahmen.SendMessageW(WM_COMMAND, TurnierFrame::BefehlNeu, 0);
        EXPECT_EQ(DialogTitel(), std::vector<std::wstring>{L"Teilnehmer"}) << "nur der Namensdialog";
        auto* dok = dynamic_cast<JgJTurnierDok*>(a.GetDokument(SlotJgJ));
        ASSERT_NE(dok, nullptr);
        ASSERT_EQ(dok->GetAnzahlTeilnehmer(), 3);
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(0)->Name), L"Adler");
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(1)->Name), L"Bären");
        EXPECT_EQ(kvtest::Text(dok->GetTeilnehmer(2)->Name), L"");
        EXPECT_EQ(dok->GetOffenePartien(), 3);
    };
    ASSERT_EQ(app.Starte(temp), 0);
}
