// Der Live-Abgleich des individuellen Plans im ganzen Programm, gegen den Ersatzserver: "Import von OpenligaDB"
// schaltet ihn mit Haken und Live-Bild ein, Zeitgeber 137 fragt nur, solange er an ist und kein Dialog offen
// steht, und ein Server, der schweigt, lässt das Fenster antworten; der gescheiterte Takt schaltet ab und sagt
// es genau einmal.
#include "app/modes/freeform/IndividuellAnmeldung.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/openliga/OpenligaLigaAuswahl.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/update/WarteSchleife.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class IndividuellLive : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        app.ohneSpeicherfrage = true;
        // Ein schweigender Server endet für den aufgegebenen Hilfsthread erst nach dieser Grenze.
        OpenligaEinstellungen::SetEmpfangsZeitlimit(2000);
    }
    void TearDown() override {
        if (!IsSkipped()) LasseAufgegebeneAuslaufen();
        OpenligaEinstellungen::SetAbrufFrist(OpenligaEinstellungen::StandardAbrufFrist);
        kvtest::OpenligaServerTest::TearDown();
    }

    static bool Haken(TurnierFrame& rahmen) {
        return (::GetMenuState(::GetMenu(rahmen), ID_IND_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    // Nach der Saison: Spieltag 12 mit offenen Spielen ist fällig.
    kvtest::LiveUhr uhr{kvtest::Uhrzeit(2024, 7, 1)};
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

} // namespace

TEST_F(IndividuellLive, BefehlTaktUndSchweigenderServer) {
    KvArray<OpenligaDB> liste;
    ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/uil/2023"), liste));
    KvArray<KvStringW> teams;
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) teams.AddElement(liste[i].Team1);
    KvArray<GroupData> gruppen;
    ASSERT_TRUE(OpenligaLigaAuswahl::ParseGruppen(Hole(L"/getavailablegroups/uil/2023"), gruppen, nullptr));
    OpenligaEinstellungen::SetAbrufFrist(1500);

    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        auto* dok = kvtest::LegeAn<IndividuellesTurnierDok>(rahmen, kvtest::FreierPlan(0, 0), SlotIndividuell);
        ASSERT_NE(dok, nullptr);
        auto* spieltag =
            dynamic_cast<IndividuellePhasenAnsicht*>(rahmen.GetOffeneArt(SlotIndividuell).Haupt.get());
        ASSERT_NE(spieltag, nullptr);
        dok->SetOpenligaGruppen(gruppen);
        dok->SetOpenligaTeilnehmer(teams);
        ASSERT_TRUE(dok->ErstelleVonOpenliga(L"", L"uil/2023"));
        const auto takt = [&] { ::SendMessageW(*spieltag, WM_TIMER, SpielplanAnsicht::TimerSync, 0); };
        const char* aenderung = "/getlastchangedate/uil/2023/12";

        // Aus: ein Takt fragt nichts.
        takt();
        EXPECT_EQ(Anfragen(aenderung), 0);

        // Der Befehl aus dem Menü: der gespeicherte Ligapfad ("Ja"), Spieltag 12 ist fällig (zwei Spiele
        // offen, ihr Tag vorbei).
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND box) { kvtest::Druecke(box, IDYES); });
        rahmen.SendMessageW(WM_COMMAND, ID_IND_OPENLIGA, 0);
        kvtest::PumpeNachrichten();
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Eintrag vorhanden");
        EXPECT_TRUE(dok->IstOpenligaSyncAktiv());
        EXPECT_TRUE(Haken(rahmen));
        EXPECT_EQ(Anfragen(aenderung), 1);
        ::UpdateWindow(*spieltag);
        const KvRect live = spieltag->GetBlinkbereich();
        ASSERT_FALSE(::IsRectEmpty(&live)) << "das Live-Bild hat seinen Kasten";
        EXPECT_EQ(live.left, spieltag->GetClientRect().right / 2 - 60);
        EXPECT_EQ(live.top, 90);
        // Es ist auch zu sehen: im Kasten weicht ein Punkt vom Hintergrund des Kopfbands ab.
        HDC dc = ::GetDC(*spieltag);
        const COLORREF hintergrund = ::GetPixel(dc, 2, live.top);
        bool sichtbar = false;
        for (int y = live.top; y < live.bottom && !sichtbar; y += 2)
            for (int x = live.left; x < live.right && !sichtbar; x += 2) sichtbar = ::GetPixel(dc, x, y) != hintergrund;
        ::ReleaseDC(*spieltag, dc);
        EXPECT_TRUE(sichtbar);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"IndividuellLive.png")));

        // Ein Takt fragt nach der letzten Änderung; unverändert wird nichts geholt.
        const int spiele = Anfragen("/getmatchdata/uil/2023/12");
        takt();
        EXPECT_EQ(Anfragen(aenderung), 2);
        EXPECT_EQ(Anfragen("/getmatchdata/uil/2023/12"), spiele);

        // Solange ein Dialog über dem Rahmen offen ist (hier "Spieltag/Runde bearbeiten"), fällt der Takt aus.
        int waehrendDialog = -1;
        kvtest::FuehreDialog([&](HWND d) {
            takt();
            waehrendDialog = Anfragen(aenderung);
            kvtest::Druecke(d, IDOK);
        });
        kvtest::WaehleKontextBefehl(*spieltag, 100, 400, ID_IND_RUNDEN);
        EXPECT_EQ(waehrendDialog, 2);

        // Der Server schweigt: das Fenster antwortet, bis die Frist den Takt beendet; abgeschaltet, einmal
        // gesagt, über dem Hauptfenster.
        TaktGegenStummenServer(rahmen, takt, 1);
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_NE(kvtest::Dialoge()[0].text.find(L"Der Live-Abgleich wurde ausgeschaltet."), std::wstring::npos);
        EXPECT_EQ(kvtest::Dialoge()[0].besitzer, static_cast<HWND>(rahmen));
        EXPECT_FALSE(dok->IstOpenligaSyncAktiv());
        EXPECT_FALSE(Haken(rahmen));

        // Danach fragt kein Takt mehr, und es kommt keine zweite Meldung.
        takt();
        kvtest::PumpeNachrichten();
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
    }), 0);
}
