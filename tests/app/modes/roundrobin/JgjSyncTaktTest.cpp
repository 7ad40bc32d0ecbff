// Der Live-Abgleich von Jeder gegen Jeden in der Planansicht, gegen den Ersatzserver und mit einer Testuhr
// (Sonntag des 12. Spieltags 2023/24): der Menübefehl schaltet den Abgleich ein und aus, jeder Takt von
// Zeitgeber 137 fragt nur, solange er an ist, und ein gescheiterter Abruf schaltet ihn samt Menühaken ab.
// KV_TEST_FOKUS: echtes Hauptfenster mit Menü.
#include "app/modes/TurnierArtenAnmeldung.h"
#include "app/modes/roundrobin/JgJAnmeldung.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/openliga/OpenligaDienst.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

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
        JgjPhasenAnsicht::SetzeUhr(nullptr);
        kvtest::OpenligaServerTest::TearDown();
    }
};

TEST_F(JgjSyncTakt, BefehlSchaltetTaktEinUndAus) {
    KvArray<OpenligaDB> teams;
    ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/bl1/2023"), teams));
    ASSERT_EQ(teams.GetAnzahlElemente(), 18);
    KvArray<KvStringW> namen;
    kvtest::TestUmgebung u;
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
    SetzeJgJUmgebung(&u);
    JgjPhasenAnsicht::SetzeUhr(&Sonntag);

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.NeuesTurnier(u.Einstellungen);
        auto* dok = dynamic_cast<JgJTurnierDok*>(a.GetDokument(SlotJgJ));
        auto* plan = dynamic_cast<JgjPhasenAnsicht*>(rahmen.GetJgjPhasenAnsicht());
        ASSERT_NE(dok, nullptr);
        ASSERT_NE(plan, nullptr);
        dok->SetOpenligaTeilnehmer(namen);
        dok->SetOpenligaGruppen(gruppen);
        ASSERT_TRUE(dok->ErstelleVonOpenliga(L"1 Bundesliga", L"bl1/2023"));
        plan->Aktualisiere();
        EXPECT_EQ(dok->GetOffenePartien(), 2);
        HMENU menue = ::GetMenu(rahmen);
        auto haken = [&] { return (::GetMenuState(menue, ID_JGJ_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED) != 0; };
        auto takt = [&] { ::SendMessageW(*plan, WM_TIMER, JgjPhasenAnsicht::TimerSync, 0); };
        auto befehl = [&] { ::SendMessageW(*plan, WM_COMMAND, MAKEWPARAM(ID_JGJ_OPENLIGA, 0), 0); };
        const char* aenderung = "/getlastchangedate/bl1/2023/12";

        // Aus: ein Takt fragt nichts.
        takt();
        EXPECT_EQ(Anfragen(aenderung), 0);
        EXPECT_FALSE(haken());

        // Der Befehl schaltet ein: der gespeicherte Ligapfad, Spieltag 12 nach der Testuhr fällig und fertig.
        u.Antworten.push_back(IDYES);
        befehl();
        EXPECT_TRUE(haken());
        EXPECT_TRUE(dok->GetImportAktiv());
        EXPECT_EQ(dok->GetOffenePartien(), 0);
        const int nachStart = Anfragen(aenderung);
        EXPECT_GT(nachStart, 0);
        EXPECT_EQ(Anfragen("/getlastchangedate/bl1/2023/11"), 0);
        // Jeder Takt fragt nach der letzten Änderung des fälligen Spieltags.
        takt();
        EXPECT_EQ(Anfragen(aenderung), nachStart + 1);
        EXPECT_TRUE(haken());

        // Der Befehl schaltet aus; danach fragt kein Takt mehr.
        befehl();
        EXPECT_FALSE(haken());
        EXPECT_FALSE(dok->GetImportAktiv());
        takt();
        EXPECT_EQ(Anfragen(aenderung), nachStart + 1);

        // Wieder an, dann scheitert ein Abruf: der Takt schaltet den Abgleich und den Haken ab.
        u.Antworten.push_back(IDYES);
        befehl();
        ASSERT_TRUE(haken());
        dok->SetLigaPfad(L"bl9/2023");
        takt();
        EXPECT_FALSE(haken());
        EXPECT_FALSE(dok->GetImportAktiv());
    };
    ASSERT_EQ(app.Starte(temp.Pfad() + L"\\ZiDezedir\\"), 0);
}

} // namespace
