// Der Live-Abgleich von Jeder gegen Jeden in der Planansicht, gegen den Ersatzserver und mit einer Testuhr
// (Sonntag des 12. Spieltags 2023/24): der Menübefehl schaltet den Abgleich ein und aus, jeder Takt von
// Zeitgeber 137 fragt nur, solange er an ist, und ein gescheiterter Abruf schaltet ihn samt Menühaken ab.
// Dazu, was ein Takt schreibt: nichts, solange ein Tordialog offen ist, und eine Marke nur, wenn sich etwas
// änderte.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/resources/SpielDialogeIds.h"
#include "tests/support/KvLeinwand.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

SYSTEMTIME Sonntag() {
    SYSTEMTIME st{};
    st.wYear = 2023;
    st.wMonth = 11;
    st.wDay = 26;
    st.wHour = 18;
    return st;
}

class JgjSyncTakt : public kvtest::OpenligaServerTest {
protected:
    void TearDown() override {
        SetzeJgJUmgebung(nullptr);
        LiveSteuerung::SetzeUhr(nullptr);
        kvtest::OpenligaServerTest::TearDown();
    }

    // Startet das Programm mit der Bundesliga 2023/24 als Plan (Spieltag 12 im Live-Stand: zwei Spiele
    // offen).
    void Starte(std::function<void(TurnierFrame&, JgJTurnierDok&, JgjPhasenAnsicht&)> pruefe) {
        KvArray<OpenligaDB> teams;
        ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/bl1/2023"), teams));
        ASSERT_EQ(teams.GetAnzahlElemente(), 18);
        KvArray<KvStringW> namen;
        for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) {
            namen.AddElement(teams[i].Team1);
            u.TeilnehmerNamen.push_back(kvtest::Text(teams[i].Team1));
        }
        KvArray<GroupData> gruppen;
        for (int i = 1; i <= 34; ++i) {
            GroupData g;
            g.groupName.Format(L"%d. Spieltag", i);
            g.groupOrderID.Format(L"%d", i);
            gruppen.AddElement(g);
        }
        u.Einstellungen.Modus = 3;
        u.Einstellungen.AnzahlTeilnehmer = 18;
        u.Einstellungen.TabellenOption = 2;
        u.Einstellungen.PunkteSieg = 3;
        u.Einstellungen.PunkteUnentschieden = 1;
        u.Einstellungen.Titel = L"Bundesliga";
        SetzeJgJUmgebung(&u, &u);
        LiveSteuerung::SetzeUhr(&Sonntag);
        app.ohneSpeicherfrage = true;
        app.pruefe = [&](kvtest::PruefApp& a) {
            TurnierFrame& rahmen = *a.GetTurnierFrame();
            rahmen.SetWindowPos(HWND_TOP, 0, 0, 1000, 700, SWP_SHOWWINDOW);
            rahmen.NeuesTurnier(u.Einstellungen);
            auto* dok = dynamic_cast<JgJTurnierDok*>(a.GetDokument(SlotJgJ));
            auto* plan = dynamic_cast<JgjPhasenAnsicht*>(rahmen.GetWeitereAnsicht(SlotJgJ));
            ASSERT_NE(dok, nullptr);
            ASSERT_NE(plan, nullptr);
            dok->SetOpenligaTeilnehmer(namen);
            dok->SetOpenligaGruppen(gruppen);
            ASSERT_TRUE(dok->ErstelleVonOpenliga(L"1 Bundesliga", L"bl1/2023"));
            plan->Aktualisiere();
            EXPECT_EQ(dok->GetOffenePartien(), 2);
            pruefe(rahmen, *dok, *plan);
        };
        ASSERT_EQ(app.Starte(temp.Pfad() + L"\\ZiDezedir\\"), 0);
    }

    static bool Haken(TurnierFrame& rahmen) {
        return (::GetMenuState(::GetMenu(rahmen), ID_JGJ_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    static void Takt(JgjPhasenAnsicht& plan) {
        ::SendMessageW(plan, WM_TIMER, JgjPhasenAnsicht::TimerSync, 0);
    }
    static void Befehl(JgjPhasenAnsicht& plan) {
        ::SendMessageW(plan, WM_COMMAND, MAKEWPARAM(ID_JGJ_OPENLIGA, 0), 0);
    }

    // Das Spiel Hoffenheim gegen Mainz, am Sonntag um 17:30 angepfiffen.
    static Partie* Hoffenheim(JgJTurnierDok& dok) {
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            if (Partie* p = dok.GetPartie(i); p->Heim &&
                                              kvtest::Text(p->Heim->Name) == L"TSG 1899 Hoffenheim" &&
                                              p->Gast && kvtest::Text(p->Gast->Name) == L"1. FSV Mainz 05")
                return p;
        return nullptr;
    }

    kvtest::TestUmgebung u;
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

TEST_F(JgjSyncTakt, BefehlSchaltetTaktEinUndAus) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        const char* aenderung = "/getlastchangedate/bl1/2023/12";

        // Aus: ein Takt fragt nichts.
        Takt(plan);
        EXPECT_EQ(Anfragen(aenderung), 0);
        EXPECT_FALSE(Haken(rahmen));

        // Der Befehl schaltet ein: der gespeicherte Ligapfad, Spieltag 12 nach der Testuhr fällig und fertig.
        u.Antworten.push_back(IDYES);
        Befehl(plan);
        EXPECT_TRUE(Haken(rahmen));
        EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
        EXPECT_EQ(dok.GetOffenePartien(), 0);
        const int nachStart = Anfragen(aenderung);
        EXPECT_GT(nachStart, 0);
        EXPECT_EQ(Anfragen("/getlastchangedate/bl1/2023/11"), 0);
        // Jeder Takt fragt nach der letzten Änderung des fälligen Spieltags.
        Takt(plan);
        EXPECT_EQ(Anfragen(aenderung), nachStart + 1);
        EXPECT_TRUE(Haken(rahmen));

        // Der Befehl schaltet aus; danach fragt kein Takt mehr.
        Befehl(plan);
        EXPECT_FALSE(Haken(rahmen));
        EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
        Takt(plan);
        EXPECT_EQ(Anfragen(aenderung), nachStart + 1);

        // Wieder an, dann scheitert ein Abruf: der Takt schaltet den Abgleich und den Haken ab.
        u.Antworten.push_back(IDYES);
        Befehl(plan);
        ASSERT_TRUE(Haken(rahmen));
        dok.SetLigaPfad(L"bl9/2023");
        Takt(plan);
        EXPECT_FALSE(Haken(rahmen));
        EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    });
}

// Der Start rollt zum laufenden Spiel und sagt es Plan und Tabelle; das Ausschalten nimmt das Live-Bild
// sofort weg. Ein Takt, solange der Tordialog ein Tor des laufenden Spiels bearbeitet, lässt das Spiel in
// Ruhe; der Dialog schreibt sein Tor danach, und der nächste Takt holt den Stand nach.
TEST_F(JgjSyncTakt, TaktWartetAufDenTordialog) {
    Starte([&](TurnierFrame& rahmen, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        Partie* p = Hoffenheim(dok);
        ASSERT_NE(p, nullptr);
        const char* aenderung = "/getlastchangedate/tt/2023/12";
        dok.SetLigaPfad(L"tt/2023");
        kvtest::Zuschauer zuschauer(&dok);
        u.Antworten.push_back(IDYES);
        Befehl(plan);
        ASSERT_TRUE(Haken(rahmen));
        EXPECT_EQ(Anfragen(aenderung), 1);
        EXPECT_TRUE(p->Laeuft);
        EXPECT_EQ(p->ToreGast, 1);
        ASSERT_EQ(p->Treffer.GetAnzahlElemente(), 1);
        // Der Spieltag des laufenden Spiels ist gewählt und das Bild steht bei ihm; die Tabelle hörte mit.
        EXPECT_EQ(dok.GetAktuelleRunde(), 11);
        EXPECT_EQ(plan.GetRundenWahl().GetCurSel(), 11);
        EXPECT_GT(plan.GetScrollPosy(), 0);
        EXPECT_TRUE(zuschauer.Sah(aenderung::Live));
        auto* tabelle = dynamic_cast<DokumentBeobachter*>(rahmen.GetBereich(SlotJgJ));
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->GetBeobachtet(), &dok);

        // Das Tor über den Torkasten bearbeiten; im Dialog läuft ein Takt.
        kvtest::Klicke(plan, kvtest::Punkt(plan, p->TrefferKnopf, 16, 16));
        plan.UpdateWindow();
        ASSERT_TRUE(p->TrefferOffen);
        const Trefferliste* vorher = &p->Treffer[0];
        int anfragenImDialog = -1;
        bool offenImDialog = false;
        long long toreImDialog = -1;
        const Trefferliste* torImDialog = nullptr;
        kvtest::FuehreDialog([&](HWND d) {
            Takt(plan);
            anfragenImDialog = Anfragen(aenderung);
            offenImDialog = !p->Fertig;
            toreImDialog = p->Treffer.GetAnzahlElemente();
            torImDialog = toreImDialog > 0 ? &p->Treffer[0] : nullptr;
            kvtest::Tippe(d, IDC_TOR_MINUTE, L"77");
            kvtest::Druecke(d, IDOK);
        });
        kvtest::Klicke(plan, kvtest::Punkt(plan, p->Treffer[0].ZeilenBox, 60, 10));
        EXPECT_EQ(anfragenImDialog, 1);
        EXPECT_TRUE(offenImDialog);
        EXPECT_EQ(toreImDialog, 1);
        EXPECT_EQ(torImDialog, vorher);
        ASSERT_EQ(p->Treffer.GetAnzahlElemente(), 1);
        EXPECT_EQ(kvtest::Text(p->Treffer[0].Minute), L"77");

        // Der nächste Takt holt den Endstand: 1:1, zwei Tore, fertig gezählt.
        const int remis = p->Heim->Zaehler[TzUnentschieden];
        Takt(plan);
        EXPECT_EQ(Anfragen(aenderung), 2);
        EXPECT_TRUE(p->Fertig);
        EXPECT_EQ(p->ToreHeim, 1);
        EXPECT_EQ(p->Treffer.GetAnzahlElemente(), 2);
        EXPECT_EQ(p->Heim->Zaehler[TzUnentschieden], remis + 1);

        // Ausschalten: das Live-Bild ist sofort weg, nicht erst beim nächsten Zeichnen.
        const KvRect blink = plan.GetBlinkbereich();
        ASSERT_GT(blink.Breite(), 0);
        const COLORREF hintergrund = RGB(0x99, 0x99, 0xBB);
        auto mitte = [&] {
            kvtest::Leinwand punkt(1, 1);
            HDC dc = ::GetDC(plan);
            ::BitBlt(punkt.Dc(), 0, 0, 1, 1, dc, (blink.left + blink.right) / 2,
                     (blink.top + blink.bottom) / 2, SRCCOPY);
            ::ReleaseDC(plan, dc);
            return punkt.Pixel(0, 0);
        };
        plan.UpdateWindow();
        EXPECT_NE(mitte(), hintergrund);
        zuschauer.meldungen.clear();
        Befehl(plan);
        EXPECT_FALSE(Haken(rahmen));
        EXPECT_EQ(zuschauer.meldungen, std::vector<unsigned>{aenderung::Live});
        EXPECT_EQ(mitte(), hintergrund);
    });
}

// Ein Takt, der einen neueren Stand meldet, aber dieselben Spiele bringt, ändert nichts: keine Marke.
TEST_F(JgjSyncTakt, TaktOhneAenderungMarkiertNicht) {
    Starte([&](TurnierFrame&, JgJTurnierDok& dok, JgjPhasenAnsicht& plan) {
        dok.SetLigaPfad(L"tu/2023");
        u.Antworten.push_back(IDYES);
        Befehl(plan);
        ASSERT_TRUE(dok.IstOpenligaSyncAktiv());
        const int geholt = Anfragen("/getmatchdata/tu/2023/12");
        dok.SetAenderungsStatus(0);
        kvtest::Zuschauer zuschauer(&dok);
        Takt(plan);
        EXPECT_EQ(Anfragen("/getmatchdata/tu/2023/12"), geholt + 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        EXPECT_TRUE(zuschauer.meldungen.empty());
    });
}

} // namespace
