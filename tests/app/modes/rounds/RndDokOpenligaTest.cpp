// K.-o.-Runden mit einem Spiel und OpenligaDB gegen den Ersatzserver, dessen Antworten aus der WM 2022 von
// openfootball erzeugt werden: Plan aus der Liga, "Check Runden", der Live-Abgleich mit einer Testuhr und
// kaputte Antworten, die nichts am Plan ändern. Dazu "Neu" mit Import über den echten Rahmen und die echte
// Ligawahl.
#include "app/modes/groups/GruppenAnmeldung.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/resources/RundenAnsichtenIds.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/views/SpielplanAnsicht.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include "tests/app/modes/groups/GruppenTestHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::Uhrzeit;

// Die Sieger jeder K.-o.-Runde der WM 2022 in der Folge der Spiele bei openfootball.
const std::vector<std::vector<std::wstring>> WmSieger = {
    {L"Netherlands", L"Argentina", L"France", L"England", L"Croatia", L"Brazil", L"Morocco", L"Portugal"},
    {L"Croatia", L"Argentina", L"Morocco", L"France"},
    {L"Argentina", L"France"},
    {L"Argentina", L"Croatia"},
};

std::vector<std::wstring> Sieger(const RndDok& dok, int r) {
    std::vector<std::wstring> s;
    for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
        const RndPartie& p = *dok.GetPartie(r, m);
        const int seite = RndDok::Sieger(p);
        s.push_back(seite == 1 ? Text(p.Heim) : seite == 2 ? Text(p.Gast) : L"-");
    }
    return s;
}

class RndOpenliga : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        KvArray<OpenligaDB> teams;
        ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/wmko/2022"), teams));
        ASSERT_EQ(teams.GetAnzahlElemente(), 16);
        for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) namen.AddElement(teams[i].Team1);
        u.Einstellungen.FeldGroesse = 16;
        u.Einstellungen.Titel = L"WM 2022";
    }

    static KvArray<GroupData> Gruppen(std::initializer_list<const wchar_t*> liste) {
        KvArray<GroupData> g;
        int id = 1;
        for (const wchar_t* n : liste) {
            GroupData d;
            d.groupName = n;
            d.groupOrderID.Format(L"%d", id++);
            g.AddElement(d);
        }
        return g;
    }

    // Ein leerer Plan für 16 mit den angemeldeten Teams der Liga (ohne Spiel um Platz 3).
    void LeererPlan(int ohneLetzte = 0) {
        ASSERT_TRUE(dok.ErstelleNeu(u.Einstellungen));
        for (long long i = 0; i < namen.GetAnzahlElemente() - ohneLetzte; ++i) ASSERT_TRUE(dok.AddTeilnehmer(namen[i]));
        u.Meldungen.clear();
    }

    // 16 Teams der Champions League 2024/25 als Plan mit Hin- und Rückspiel, in umgekehrter Folge angemeldet.
    void ClPlan(RndHRDok& hr) {
        KvArray<OpenligaDB> teams;
        ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/cl/2024"), teams));
        ASSERT_EQ(teams.GetAnzahlElemente(), 16);
        ModusEinstellungen e;
        e.Modus = RndHRDok::Modus;
        e.FeldGroesse = 16;
        ASSERT_TRUE(hr.ErstelleNeu(e));
        for (int n = 0; n < 16; ++n) ASSERT_TRUE(hr.BenenneTeilnehmer(n, teams[15 - n].Team1));
        u.Meldungen.clear();
    }

    // Die 16 Teams der Liga als Satzrunden mit einem Satz, in ihrer Folge oder umgekehrt angemeldet.
    void SatzPlan(SatzTurnierDok& satz, bool umgekehrt = false) {
        ModusEinstellungen e;
        e.Modus = SatzTurnierDok::Modus;
        e.FeldGroesse = 16;
        e.SatzBestOf = 1;
        ASSERT_TRUE(satz.ErstelleNeu(e));
        const long long n = namen.GetAnzahlElemente();
        for (long long i = 0; i < n; ++i) ASSERT_TRUE(satz.AddTeilnehmer(namen[umgekehrt ? n - 1 - i : i]));
        u.Meldungen.clear();
    }

    KvArray<KvStringW> namen;
    kvtest::TestUmgebung u;
    RndDok dok{&u};
    // Start aus dem Menü, Takt und Laufmarken im Rahmen gehen nach einer Uhr nach allen Spielen der Daten.
    kvtest::LiveUhr uhr{Uhrzeit(2025, 7, 1)};
};

// Die Sieger der Paarungen eines Rückspieleintrags, sortiert; "-" für offene.
std::vector<std::wstring> PaarungsSieger(const RndHRDok& hr, int e) {
    std::vector<std::wstring> s;
    for (int j = 0; j < static_cast<int>(hr.GetRunde(e)->Partien.size()); ++j) {
        const int n = hr.PaarungsSieger(e, j);
        s.push_back(n < 0 ? L"-" : Text(hr.GetTeilnehmerName(n)));
    }
    std::sort(s.begin(), s.end());
    return s;
}

TEST_F(RndOpenliga, PlanAusDerLigaMitAllenSiegern) {
    dok.SetOpenligaTeilnehmer(namen);
    dok.SetOpenligaGruppen(Gruppen({L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}));
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"WM 2022", L"wmko/2022"));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"wmko/2022");
    ASSERT_EQ(dok.GetAnzahlRunden(), 4);
    EXPECT_EQ(dok.GetTeilnehmer().size(), 16u);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(dok.GetRunde(r)->RundenNummer, r + 1);
        EXPECT_EQ(Sieger(dok, r), WmSieger[r]) << "Runde " << r;
        // Die Siegerliste der Runde nennt die Sieger in der Folge der Dienstspiele, das Spiel um Platz 3
        // eingeschlossen.
        EXPECT_EQ(kvtest::Texte(dok.GetRunde(r)->Gewinner), WmSieger[r]) << "Runde " << r;
    }
    const RndPartie& finale = *dok.GetPartie(3, 0);
    EXPECT_EQ(Text(finale.Heim), L"Argentina");
    EXPECT_TRUE(finale.NachEntscheidung);
    EXPECT_FALSE(finale.NormalesErgebnis);
    EXPECT_EQ(finale.ToreHeim, 7); // 3:3 nach Verlängerung, 4:2 im Elfmeterschießen
    EXPECT_EQ(finale.ToreGast, 5);
    EXPECT_EQ(finale.Anstoss.tm_mday, 18);
    EXPECT_EQ(finale.Anstoss.tm_hour, 18);
    ASSERT_EQ(finale.Treffer.GetAnzahlElemente(), 6);
    // Geordnet nach Stand, die Seiten aus dem Stand: Messi 1:0, Di María 2:0, Mbappé 2:1, 2:2, Messi 3:2, Mbappé.
    const int seiten[] = {1, 1, 2, 2, 1, 2};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(finale.Treffer[t].Seite, seiten[t]) << t;
    EXPECT_TRUE(dok.GetPartie(3, 1)->Platz3Spiel);
    EXPECT_FALSE(u.Torschuetzen.empty());
}

TEST_F(RndOpenliga, FalscheZahlenWerdenAbgelehnt) {
    dok.SetOpenligaTeilnehmer(namen);
    dok.SetOpenligaGruppen(Gruppen({L"Achtelfinale", L"Viertelfinale", L"Halbfinale"}));
    EXPECT_FALSE(dok.ErstelleVonOpenliga(L"WM", L"wmko/2022"));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Rundenanzahl 4 passt nicht für einen Plan mit 16 Teilnehmern");
    EXPECT_EQ(u.Meldungen[0].titel, L"Falsche Teilnehmerzahl");

    KvArray<KvStringW> zwoelf;
    for (int i = 0; i < 12; ++i) zwoelf.AddElement(namen[i]);
    dok.SetOpenligaTeilnehmer(zwoelf);
    EXPECT_FALSE(dok.ErstelleVonOpenliga(L"WM", L"wmko/2022"));
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].text, L"Teilnehmerzahl von 12 passt nicht für einen Plan im Rundensystem");
    EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/1"), 0);
}

TEST_F(RndOpenliga, CheckRundenFuelltOffeneRundenUndLaesstFertigeLiegen) {
    LeererPlan();
    u.Liga.LigaPfad = L"wmko/2022";
    dok.UebernehmeOpenligaPlan();
    EXPECT_EQ(u.LigaFragen, 1);
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Sieger(dok, r), WmSieger[r]) << "Runde " << r;
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Alles entschieden: ein zweiter Durchgang holt keine Runde mehr und ändert nichts.
    dok.SetAenderungsStatus(0);
    dok.UebernehmeOpenligaPlan();
    EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/1"), 1);
    EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/4"), 1);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);

    // Ein Team fehlt im Plan: "Falsche Plan", nichts geholt.
    RndDok zweiter(&u);
    ASSERT_TRUE(zweiter.ErstelleNeu(u.Einstellungen));
    for (long long i = 0; i < 15; ++i) ASSERT_TRUE(zweiter.AddTeilnehmer(namen[i]));
    ASSERT_TRUE(zweiter.AddTeilnehmer(L"Atlantis"));
    u.Meldungen.clear();
    zweiter.UebernehmeOpenligaPlan();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Falsche Plan");
    EXPECT_EQ(Text(zweiter.GetLigaPfad()), L"wmko/2022");
    EXPECT_EQ(zweiter.GetPartie(0, 0)->Heim.getCount(), 0u);
}

TEST_F(RndOpenliga, StartMitFehlendemTeamNenntAbweichung) {
    LeererPlan(1);
    ASSERT_TRUE(dok.AddTeilnehmer(L"Atlantis"));
    u.Meldungen.clear();
    u.Liga.LigaPfad = L"wmko/2022";
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2022, 12, 3, 18, 0)));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Spielplan");
    const std::wstring fehlend = Text(namen[15]);
    EXPECT_EQ(u.Meldungen[0].text, L"Die Liga stimmt nicht mit dem Plan überein. Es gibt 1 Abweichungen bei den "
                                   L"Teilnehmern.\n\n" + fehlend + L"\n");
}

// Eine Gruppenliste mit einem Namen ohne Reihenfolge-ID endet am Ende der Antwort (der Name fällt weg); eine
// abgeschnittene Liste lässt keine halbe Liste stehen.
TEST_F(RndOpenliga, KaputteGruppenlisten) {
    dok.SetOpenligaGruppen(Gruppen({L"Alt"}));
    EXPECT_TRUE(dok.HoleOpenligaGruppen(L"ohneid/2022"));
    ASSERT_EQ(dok.GetOpenligaGruppen().GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetOpenligaGruppen()[0].groupName), L"Finale");
    EXPECT_EQ(Text(dok.GetOpenligaGruppen()[0].groupOrderID), L"4");
    dok.SetOpenligaGruppen(Gruppen({L"Alt"}));
    EXPECT_FALSE(dok.HoleOpenligaGruppen(L"abgeschnitten/2022"));
    EXPECT_EQ(dok.GetOpenligaGruppen().GetAnzahlElemente(), 0);
}

// Ein Spiel um 14:00 läuft bis 19:00 einschließlich; danach bleibt die Marke, wie sie war.
TEST(RndLaufmarken, VomAnstossBisDreihundertMinutenDanach) {
    kvtest::TestUmgebung u;
    u.Einstellungen.FeldGroesse = 4;
    RndDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(u.Einstellungen));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"A"));
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 2, L"B"));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 0, 10, 6, 2024, 14, 0));
    const struct {
        int stunde, minute;
        bool laeuft;
    } faelle[] = {{13, 59, false}, {14, 0, true}, {19, 0, true}, {19, 1, true}};
    for (const auto& f : faelle) {
        dok.MarkiereLaufendePartien(Uhrzeit(2024, 6, 10, f.stunde, f.minute));
        EXPECT_EQ(dok.GetPartie(0, 0)->Laeuft, f.laeuft) << f.stunde << ":" << f.minute;
    }
    // Ein fertiges Spiel läuft nicht.
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    dok.MarkiereLaufendePartien(Uhrzeit(2024, 6, 10, 15, 0));
    EXPECT_FALSE(dok.GetPartie(0, 0)->Laeuft);
}

TEST_F(RndOpenliga, LiveAbgleichEntscheidetOeffnetUndUeberspringtUnveraendertes) {
    LeererPlan();
    // Der Anwender hat für das Viertelfinale schon getippt: USA statt der Niederlande.
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"USA"));
    u.Liga.LigaPfad = L"live/2022";
    const SYSTEMTIME abend = Uhrzeit(2022, 12, 3, 19, 0);
    ASSERT_TRUE(dok.StarteOpenligaSync(abend));
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    // Der Plan kam noch offen: Niederlande - USA (18:00) läuft, Argentinien - Australien (22:00) noch nicht.
    const RndPartie& ned = *dok.GetPartie(0, 0);
    EXPECT_EQ(Text(ned.Heim), L"Netherlands");
    EXPECT_FALSE(ned.Fertig);
    EXPECT_TRUE(ned.Laeuft);
    EXPECT_FALSE(dok.GetPartie(0, 1)->Laeuft);

    // Takt 1: geändert, geholt, alles beendet; der Sieger zieht weiter, obwohl sein Name angemeldet ist.
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/live/2022/1"), 2);
    EXPECT_TRUE(ned.Fertig);
    EXPECT_FALSE(ned.Laeuft);
    EXPECT_EQ(Sieger(dok, 0), WmSieger[0]);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Netherlands");
    EXPECT_EQ(kvtest::Texte(dok.GetRunde(0)->Gewinner), WmSieger[0]);

    // Takt 2: dieselbe Änderungszeit, kein Abruf der Spiele.
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/live/2022/1"), 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);

    // Takt 3: der Dienst öffnet die Spiele wieder; sie sind nicht mehr entschieden.
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/live/2022/1"), 3);
    EXPECT_FALSE(ned.Fertig);
    EXPECT_TRUE(ned.Laeuft);
    EXPECT_TRUE(dok.GetRunde(0)->Gewinner.empty());
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Takt 4: wieder beendet.
    ASSERT_TRUE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Sieger(dok, 0), WmSieger[0]);
    dok.BeendeOpenligaSync();
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    EXPECT_FALSE(dok.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/live/2022/1"), 4);
}

// Jede Antwort der kaputten Folge lässt den Plan, wie er war; ein Abruf, der scheitert, schaltet den Abgleich
// ab und wird einmal gesagt.
TEST_F(RndOpenliga, KaputteAntwortenAendernNichts) {
    LeererPlan();
    u.Liga.LigaPfad = L"kaputt/2022";
    const SYSTEMTIME abend = Uhrzeit(2022, 12, 3, 19, 0);
    ASSERT_TRUE(dok.StarteOpenligaSync(abend));
    std::vector<RndPartie> vorher;
    for (int m = 0; m < 8; ++m) vorher.push_back(*dok.GetPartie(0, m));
    const auto gleich = [&]() {
        for (int m = 0; m < 8; ++m) {
            const RndPartie& p = *dok.GetPartie(0, m);
            if (!(p.Heim == vorher[m].Heim) || p.Fertig != vorher[m].Fertig || p.ToreHeim != vorher[m].ToreHeim ||
                p.Treffer.GetAnzahlElemente() != vorher[m].Treffer.GetAnzahlElemente())
                return false;
        }
        return dok.GetRunde(0)->Gewinner.empty();
    };
    // Jeder Takt fragt die Änderungszeit (immer dieselbe, aber der Stand wird erst mit lesbaren Spielen
    // übernommen) und holt die nächste kaputte Antwort.
    for (int takt = 0; takt < 4; ++takt) {
        u.Meldungen.clear();
        EXPECT_TRUE(dok.OpenligaSyncTakt(abend)) << takt;
        EXPECT_TRUE(gleich()) << takt;
        EXPECT_TRUE(dok.IstOpenligaSyncAktiv()) << takt;
    }
    // 500 und ein toter Server: der Abgleich geht aus, der Plan bleibt.
    u.Meldungen.clear();
    EXPECT_FALSE(dok.OpenligaSyncTakt(abend));
    EXPECT_TRUE(gleich());
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Meldungen.size(), 1u);
}

// Was der Ergebnisdialog nicht annähme, nimmt kein Weg vom Dienst: ein Stand über 999 (Spiel 1) und ein Team auf
// beiden Seiten (Spiel 2) bleiben draußen, der erste Grund steht einmal in der Meldung; Spiel 3 bucht.
TEST_F(RndOpenliga, StandUeberDerGrenzeUndGleicheSeitenBleibenDraussen) {
    const SYSTEMTIME abend = Uhrzeit(2022, 12, 3, 19, 0);
    const std::wstring grund = Text(eingaberegeln::Stelle(L"Runde", 1, 1, eingaberegeln::Stand(1000, 1)));
    // Netherlands - USA, schon mit Anstoß besetzt: so kommt auch der Abgleich der fälligen Runde an das Spiel.
    const auto besetze = [](auto& d) {
        ASSERT_TRUE(d.SetzePlatz(0, 0, 1, L"Netherlands"));
        ASSERT_TRUE(d.SetzePlatz(0, 0, 2, L"USA"));
        ASSERT_TRUE(d.SetzeAnstoss(0, 0, 3, 12, 2022, 16, 0));
    };
    const struct {
        const char* weg;
        bool satz;
        bool besetzt; // Spiel 1 stand schon im Plan
    } faelle[] = {{"Plan aus der Liga", false, false}, {"Check Runden", false, false}, {"Live", false, true},
                  {"Satzrunden live", true, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        u.Meldungen.clear();
        u.Liga.LigaPfad = L"gross/2022";
        RndDok rnd(&u);
        SatzTurnierDok satz(&u);
        if (f.satz) {
            SatzPlan(satz);
            besetze(satz);
            ASSERT_TRUE(satz.StarteOpenligaSync(abend));
            ASSERT_TRUE(satz.OpenligaSyncTakt(abend));
            const SatzRundenPartie& eins = *satz.GetPartie(0, 0);
            EXPECT_EQ(Text(eins.Heim), L"Netherlands");
            EXPECT_EQ(eins.Saetze[0].PunkteHeim, 0);
            EXPECT_FALSE(eins.Saetze[0].SatzFertig);
            EXPECT_EQ(satz.GetPartie(0, 1)->Heim.getCount(), 0u);
            EXPECT_EQ(satz.GetPartie(0, 2)->SaetzeHeim, 1);
        } else {
            if (f.besetzt || std::string(f.weg) == "Check Runden") {
                ASSERT_TRUE(rnd.ErstelleNeu(u.Einstellungen));
                for (long long i = 0; i < namen.GetAnzahlElemente(); ++i) ASSERT_TRUE(rnd.AddTeilnehmer(namen[i]));
            }
            if (f.besetzt) {
                besetze(rnd);
                ASSERT_TRUE(rnd.StarteOpenligaSync(abend));
                ASSERT_TRUE(rnd.OpenligaSyncTakt(abend));
            } else if (std::string(f.weg) == "Check Runden") {
                rnd.UebernehmeOpenligaPlan();
            } else {
                rnd.SetOpenligaTeilnehmer(namen);
                rnd.SetOpenligaGruppen(Gruppen({L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}));
                ASSERT_TRUE(rnd.ErstelleVonOpenliga(L"WM", L"gross/2022"));
            }
            const RndPartie& eins = *rnd.GetPartie(0, 0);
            EXPECT_EQ(Text(eins.Heim), f.besetzt ? L"Netherlands" : L"");
            EXPECT_EQ(eins.ToreHeim, 0);
            EXPECT_FALSE(eins.Fertig);
            EXPECT_EQ(rnd.GetPartie(0, 1)->Heim.getCount(), 0u);
            EXPECT_TRUE(rnd.GetPartie(0, 2)->Fertig);
            EXPECT_EQ(rnd.GetPartie(0, 2)->ToreHeim, 3);
        }
        int gesagt = 0;
        for (const auto& m : u.Meldungen) gesagt += m.text.find(grund) != std::wstring::npos;
        EXPECT_EQ(gesagt, 1) << kvtest::Utf8(u.Titel());
    }
}

// Scheitert im fünften Takt die Prüfung der Anstoßzeiten (Runde 2 antwortet mit 500) oder bei Satzrunden die
// der aktuellen Runde, endet nur sie: der Abgleich bleibt an, gesagt wird es einmal.
TEST_F(RndOpenliga, FehlschlagDerAnstosszeitenLaesstDenAbgleichAn) {
    enum Art { Runden, HinRueck, Satzrunden };
    const struct {
        const char* name;
        Art art;
        const wchar_t* liga;
        const char* fehlt; // der Abruf, der im fünften Takt scheitert
        int vorher;        // wie oft er vor den Takten kam
    } faelle[] = {
        {"Runden", Runden, L"zeiten/2022", "/getmatchdata/zeiten/2022/2", 1},
        {"Hin und Rück", HinRueck, L"clzeiten/2024", "/getmatchdata/clzeiten/2024/2", 1},
        {"Satzrunden", Satzrunden, L"zeiten/2022", "/getmatchdata/zeiten/2022/2", 1},
        {"Satzrunden, aktuelle Runde", Satzrunden, L"zeitenrunde/2022", "/getcurrentgroup/zeitenrunde", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Hole(L"/_zuruecksetzen");
        u.Liga.LigaPfad = f.liga;
        // Nach allen Spielen der Daten: die WM 2022 oder die Champions League 2024/25.
        const SYSTEMTIME spaeter = f.art == HinRueck ? Uhrzeit(2025, 7, 1) : Uhrzeit(2023, 1, 10, 12, 0);
        RndDok rnd(&u);
        RndHRDok hr(&u);
        SatzTurnierDok satz(&u);
        LiveDokument* live = nullptr;
        std::function<bool()> takt;
        if (f.art == Satzrunden) {
            SatzPlan(satz);
            ASSERT_TRUE(satz.StarteOpenligaSync(spaeter));
            live = &satz;
            takt = [&] { return satz.OpenligaSyncTakt(spaeter); };
        } else if (f.art == HinRueck) {
            ClPlan(hr);
            ASSERT_TRUE(hr.StarteOpenligaSync(spaeter)) << kvtest::Utf8(u.Titel());
            live = &hr;
            takt = [&] { return hr.OpenligaSyncTakt(spaeter); };
        } else {
            ASSERT_TRUE(rnd.ErstelleNeu(u.Einstellungen));
            for (long long i = 0; i < namen.GetAnzahlElemente(); ++i) ASSERT_TRUE(rnd.AddTeilnehmer(namen[i]));
            ASSERT_TRUE(rnd.StarteOpenligaSync(spaeter));
            live = &rnd;
            takt = [&] { return rnd.OpenligaSyncTakt(spaeter); };
        }
        EXPECT_EQ(Anfragen(f.fehlt), f.vorher);
        u.Meldungen.clear();
        for (int t = 1; t <= 5; ++t) EXPECT_TRUE(takt()) << t;
        EXPECT_EQ(Anfragen(f.fehlt), f.vorher + 1);
        EXPECT_TRUE(live->IstOpenligaSyncAktiv());
        EXPECT_EQ(u.Meldungen.size(), 1u) << kvtest::Utf8(u.Titel());
        rnd.BeendeOpenligaSync();
        hr.BeendeOpenligaSync();
        satz.BeendeOpenligaSync();
    }
}

// Ein Plan mit Vorrunde (48) ohne Liga: die Prüfung der Anstoßzeiten fragt nach der Liga und meldet ihre
// fehlenden Teams an wie "Check Runden", statt nur die Zeiten zu holen.
TEST_F(RndOpenliga, AnstosszeitenMeldenFehlendeTeamsBeiVorrunde) {
    ModusEinstellungen e = u.Einstellungen;
    e.FeldGroesse = 48;
    RndDok rnd(&u);
    ASSERT_TRUE(rnd.ErstelleNeu(e));
    ASSERT_TRUE(rnd.AddTeilnehmer(namen[0]));
    u.Liga.LigaPfad = L"zeiten/2022";
    u.Meldungen.clear();
    rnd.PruefeAnstosszeiten();
    EXPECT_EQ(Text(rnd.GetLigaPfad()), L"zeiten/2022");
    std::vector<std::wstring> angemeldet;
    for (const auto& t : rnd.GetTeilnehmer())
        angemeldet.push_back(Text(t.Name));
    std::vector<std::wstring> erwartet;
    for (long long i = 0; i < namen.GetAnzahlElemente(); ++i)
        erwartet.push_back(Text(namen[i]));
    std::sort(angemeldet.begin(), angemeldet.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(angemeldet, erwartet);
    for (const auto& m : u.Meldungen) EXPECT_EQ(m.text.find(L"stimmen nicht"), std::wstring::npos);
}

// "Check Runden" der Satzrunden: mit mehr als einem Satz nur die Meldung (keine Ligafrage, nichts gespeichert);
// nach der Ligawahl die Teams, ein fremdes sagt "Falsche Plan", die Liga bleibt gespeichert, nichts wird geholt.
TEST_F(RndOpenliga, SatzrundenCheckRundenPrueftSaetzeUndTeams) {
    const struct {
        const char* name;
        int bestOf;
        const wchar_t* titel;
        const wchar_t* liga; // danach gespeichert
        int ligaFragen;
    } faelle[] = {{"Best of 3", 3, L"Nur bei einem Satz möglich", L"", 0},
                  {"fremdes Team", 1, L"Falsche Plan", L"wmko/2022", 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SatzTurnierDok satz(&u);
        ModusEinstellungen e;
        e.Modus = SatzTurnierDok::Modus;
        e.FeldGroesse = 16;
        e.SatzBestOf = f.bestOf;
        ASSERT_TRUE(satz.ErstelleNeu(e));
        for (long long i = 0; i < 15; ++i) ASSERT_TRUE(satz.AddTeilnehmer(namen[i]));
        ASSERT_TRUE(satz.AddTeilnehmer(L"Atlantis"));
        u.Meldungen.clear();
        u.LigaFragen = 0;
        u.Liga.LigaPfad = L"wmko/2022";
        const int geholt = Anfragen("/getmatchdata/wmko/2022/1");
        satz.UebernehmeOpenligaPlan();
        ASSERT_EQ(u.Meldungen.size(), 1u) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(u.Meldungen[0].titel, f.titel);
        EXPECT_EQ(u.LigaFragen, f.ligaFragen);
        EXPECT_EQ(Text(satz.GetLigaPfad()), f.liga);
        EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/1"), geholt);
        EXPECT_EQ(satz.GetPartie(0, 0)->Heim.getCount(), 0u);
    }
}

// Best of 3 als Phase eines Wirts: der Wirt startet über die Brücke, die Phase sagt, dass es nicht geht, und
// bleibt aus, ohne einen Abruf.
TEST_F(RndOpenliga, SatzrundenMitMehrSaetzenStartenAuchAlsPhaseNicht) {
    SatzTurnierDok satz(&u);
    ModusEinstellungen e;
    e.Modus = SatzTurnierDok::Modus;
    e.FeldGroesse = 16;
    e.SatzBestOf = 3;
    ASSERT_TRUE(satz.ErstelleNeu(e));
    for (long long i = 0; i < namen.GetAnzahlElemente(); ++i) ASSERT_TRUE(satz.AddTeilnehmer(namen[i]));
    u.Meldungen.clear();
    std::unique_ptr<KoAbgleich> ko = KoAbgleichFuer(&satz);
    ASSERT_NE(ko, nullptr);
    EXPECT_FALSE(ko->Starte(L"wmko/2022", Gruppen({L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}),
                            Uhrzeit(2022, 12, 3, 18, 0)));
    EXPECT_FALSE(ko->IstAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Nur bei einem Satz möglich");
    EXPECT_EQ(u.Meldungen[0].text, L"Im Moment werden nur Spielpläne unterstützt mit einem Satz");
    EXPECT_EQ(u.LigaFragen, 0);
    EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/1"), 0);
}

// Satzrunden aus derselben Liga: ein Satz je Spiel, der Endstand ist der Satz; das Finale hat einen Platz.
TEST_F(RndOpenliga, SatzplanAusDerLiga) {
    SatzTurnierDok dok(&u);
    dok.SetOpenligaTeilnehmer(namen);
    dok.SetOpenligaGruppen(Gruppen({L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}));
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"WM 2022", L"wmko/2022"));
    EXPECT_TRUE(u.Meldungen.empty());
    ASSERT_EQ(dok.GetAnzahlRunden(), 4);
    EXPECT_EQ(dok.GetBestOf(), 1);
    EXPECT_EQ(Text(dok.GetRunde(3)->Name), L"Finale");
    for (int r = 0; r < 4; ++r) {
        std::vector<std::wstring> sieger;
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
            const SatzRundenPartie& p = *dok.GetPartie(r, m);
            EXPECT_TRUE(SatzTurnierDok::IstFertig(p)) << r << "/" << m;
            sieger.push_back(p.SaetzeHeim > p.SaetzeGast ? Text(p.Heim) : Text(p.Gast));
        }
        // Im Finale gibt es kein Spiel um Platz 3: der zweite Dienst-Eintrag bleibt liegen.
        std::vector<std::wstring> erwartet = WmSieger[r];
        if (r == 3) erwartet.resize(1);
        EXPECT_EQ(sieger, erwartet) << "Runde " << r;
    }
    EXPECT_EQ(dok.GetPartie(3, 0)->Saetze[0].PunkteHeim, 7);

    SatzTurnierDok zwoelf(&u);
    KvArray<KvStringW> z;
    for (int i = 0; i < 12; ++i) z.AddElement(namen[i]);
    zwoelf.SetOpenligaTeilnehmer(z);
    zwoelf.SetOpenligaGruppen(Gruppen({L"Achtelfinale", L"Viertelfinale", L"Halbfinale", L"Finale"}));
    EXPECT_FALSE(zwoelf.ErstelleVonOpenliga(L"WM", L"wmko/2022"));
    ASSERT_FALSE(u.Meldungen.empty());
    EXPECT_EQ(u.Meldungen.back().text,
              L"Die Teilnehmeranzahl stimmt nicht mit Rundensystem überein, Anzahl Teilnehmer bei OpenligaDB ist 12");
}

// Champions League 2024/25 mit Hin- und Rückspiel: die Rückspiele kommen an die Stelle ihres Hinspiels (der
// Dienst liefert sie in anderer Folge), die Paarungen werden über beide Spiele entschieden.
TEST_F(RndOpenliga, HinUndRueckspielNachUmgekehrterPaarung) {
    RndHRDok dok(&u);
    ClPlan(dok);
    u.Liga.LigaPfad = L"cl/2024";
    dok.UebernehmeOpenligaPlan();
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    const RndHRRunde& hin = *dok.GetRunde(0);
    const RndHRRunde& rueck = *dok.GetRunde(1);
    ASSERT_EQ(rueck.HinspielIndex, 0);
    std::vector<std::wstring> sieger;
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(hin.Partien[j].Fertig);
        EXPECT_TRUE(rueck.Partien[j].Fertig);
        EXPECT_EQ(rueck.Partien[j].Heim, hin.Partien[j].Gast);
        EXPECT_EQ(rueck.Partien[j].Gast, hin.Partien[j].Heim);
        sieger.push_back(Text(dok.GetTeilnehmerName(dok.PaarungsSieger(1, j))));
    }
    // Atlético gewinnt hier, weil openfootball das Elfmeterschießen 4:4 aufschreibt.
    EXPECT_EQ(sieger, (std::vector<std::wstring>{L"Aston Villa FC (ENG)", L"Club Atlético de Madrid (ESP)",
                                                 L"Arsenal FC (ENG)", L"Borussia Dortmund (GER)",
                                                 L"FC Internazionale Milano (ITA)", L"Paris Saint-Germain FC (FRA)",
                                                 L"FC Bayern München (GER)", L"FC Barcelona (ESP)"}));
    EXPECT_TRUE(rueck.Partien[5].NachEntscheidung); // Liverpool - PSG
    // Das Endspiel ist noch offen: es bleibt ohne Ergebnis.
    EXPECT_FALSE(dok.GetRunde(6)->Partien[0].Fertig);
}

// "Check Runden" besetzt die Hinspiele neu, die Gruppe der Rückspiele antwortet mit 500: die Rückspiele folgen
// ihren Hinspielen trotzdem, ohne Ergebnis der alten Paarung, und der gespeicherte Plan öffnet wieder gleich.
TEST_F(RndOpenliga, HinspieleNeuBesetztRueckspieleFolgenAuchOhneIhreGruppe) {
    kvtest::TempOrdner temp;
    const std::wstring pfad = temp.Datei(L"cl.kvt");
    RndHRDok hr(&u);
    ClPlan(hr);
    // Ein Rückspiel der alten Paarung mit Ergebnis: es gehört nicht mehr zu dem, was das Hinspiel bekommt.
    ASSERT_EQ(hr.TrageErgebnisEin(1, 0, 2, 1, RndEntscheidung::Normal, true), RndHRDok::Offen);
    u.Liga.LigaPfad = L"clhalb/2024";
    hr.UebernehmeOpenligaPlan();
    EXPECT_EQ(Anfragen("/getmatchdata/clhalb/2024/2"), 1);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    const RndHRRunde& hin = *hr.GetRunde(0);
    const RndHRRunde& rueck = *hr.GetRunde(1);
    bool neuBesetzt = false;
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(hin.Partien[j].Fertig);
        EXPECT_EQ(rueck.Partien[j].Heim, hin.Partien[j].Gast);
        EXPECT_EQ(rueck.Partien[j].Gast, hin.Partien[j].Heim);
        const bool neu = hin.Partien[j].Heim != 2 * j || hin.Partien[j].Gast != 2 * j + 1;
        neuBesetzt = neuBesetzt || neu;
        if (neu) {
            EXPECT_FALSE(rueck.Partien[j].Fertig);
        }
    }
    EXPECT_TRUE(neuBesetzt);
    ASSERT_EQ(hr.OnSpeichernDokument(pfad.c_str()), 1);
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    hr.OnCloseDokument();
    u.Meldungen.clear();
    RndHRDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_TRUE(u.Meldungen.empty());
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(wieder.GetPartie(1, j)->Heim, wieder.GetPartie(0, j)->Gast);
        EXPECT_EQ(Text(wieder.GetTeilnehmerName(wieder.GetPartie(0, j)->Heim)),
                  Text(hr.GetTeilnehmerName(hin.Partien[j].Heim)));
    }
    const std::wstring zweite = temp.Datei(L"wieder.kvt");
    ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
    EXPECT_TRUE(kvtest::LeseDatei(zweite) == bytes);
}

// "Check Runden" prüft ein Hinspiel, bevor es Platzhalter umbenennt: zwei neue Teams mit 1000:1 bleiben
// draußen, gesagt wird es einmal, und die Plätze behalten ihre Namen.
TEST_F(RndOpenliga, AbgewiesenesHinspielBenenntKeinenPlatzUm) {
    RndHRDok hr(&u);
    ClPlan(hr);
    const std::wstring heim = Text(hr.GetTeilnehmerName(0)), gast = Text(hr.GetTeilnehmerName(1));
    u.Liga.LigaPfad = L"clneu/2024";
    hr.UebernehmeOpenligaPlan();
    EXPECT_EQ(Anfragen("/getmatchdata/clneu/2024/1"), 1);
    EXPECT_EQ(Text(hr.GetTeilnehmerName(0)), heim);
    EXPECT_EQ(Text(hr.GetTeilnehmerName(1)), gast);
    const RndHRPartie& p = *hr.GetPartie(0, 0);
    EXPECT_EQ(p.Heim, 0);
    EXPECT_EQ(p.Gast, 1);
    EXPECT_FALSE(p.Fertig);
    EXPECT_EQ(p.ToreHeim, 0);
    const std::wstring grund = Text(eingaberegeln::Stelle(L"Eintrag", 1, 1, eingaberegeln::Stand(1000, 1)));
    int gesagt = 0;
    for (const auto& m : u.Meldungen) gesagt += m.text.find(grund) != std::wstring::npos;
    EXPECT_EQ(gesagt, 1) << kvtest::Utf8(u.Titel());
}

// Live mit Hin- und Rückspiel, Champions League 2024/25 am Abend der letzten Viertelfinal-Rückspiele: der Start
// holt den ganzen Plan (Viertelfinal-Rückspiele noch offen), ein Takt entscheidet sie über beide Spiele, eine
// unveränderte Änderungszeit holt nichts, ein wieder geöffnetes Spiel nimmt die Entscheidung zurück.
TEST_F(RndOpenliga, HinUndRueckspielLiveBisZumEnde) {
    RndHRDok hr(&u);
    ClPlan(hr);
    u.Liga.LigaPfad = L"cllive/2024";
    const SYSTEMTIME abend = Uhrzeit(2025, 4, 16, 21, 30);
    ASSERT_TRUE(hr.StarteOpenligaSync(abend));
    EXPECT_TRUE(hr.IstOpenligaSyncAktiv());
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    const std::vector<std::wstring> offen(4, L"-");
    EXPECT_EQ(PaarungsSieger(hr, 3), offen);
    int laufen = 0;
    for (const RndHRPartie& p : hr.GetRunde(3)->Partien) laufen += p.Laeuft ? 1 : 0;
    EXPECT_EQ(laufen, 2); // die beiden Spiele von 21:00, nicht die vom Vortag
    EXPECT_EQ(PaarungsSieger(hr, 1),
              (std::vector<std::wstring>{L"Arsenal FC (ENG)", L"Aston Villa FC (ENG)", L"Borussia Dortmund (GER)",
                                         L"Club Atlético de Madrid (ESP)", L"FC Barcelona (ESP)",
                                         L"FC Bayern München (GER)", L"FC Internazionale Milano (ITA)",
                                         L"Paris Saint-Germain FC (FRA)"}));

    const std::vector<std::wstring> viertelfinale = {L"Arsenal FC (ENG)", L"FC Barcelona (ESP)",
                                                     L"FC Internazionale Milano (ITA)",
                                                     L"Paris Saint-Germain FC (FRA)"};
    ASSERT_TRUE(hr.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/cllive/2024/4"), 2);
    EXPECT_EQ(PaarungsSieger(hr, 3), viertelfinale);
    for (const RndHRPartie& p : hr.GetRunde(3)->Partien) EXPECT_FALSE(p.Laeuft);
    EXPECT_EQ(PaarungsSieger(hr, 5),
              (std::vector<std::wstring>{L"FC Internazionale Milano (ITA)", L"Paris Saint-Germain FC (FRA)"}));
    // Das Endspiel steht, ist bei openfootball aber noch ohne Ergebnis.
    const RndHRPartie& finale = hr.GetRunde(6)->Partien[0];
    EXPECT_EQ(Text(hr.GetTeilnehmerName(finale.Heim)), L"Paris Saint-Germain FC (FRA)");
    EXPECT_EQ(Text(hr.GetTeilnehmerName(finale.Gast)), L"FC Internazionale Milano (ITA)");
    EXPECT_FALSE(finale.Fertig);
    EXPECT_EQ(hr.GetSieger(), -1);

    hr.SetAenderungsStatus(0);
    ASSERT_TRUE(hr.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/cllive/2024/4"), 2);
    EXPECT_EQ(hr.GetAenderungsStatus(), 0);

    ASSERT_TRUE(hr.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/cllive/2024/4"), 3);
    EXPECT_EQ(PaarungsSieger(hr, 3), offen);
    for (const RndHRPartie& p : hr.GetRunde(3)->Partien) EXPECT_FALSE(p.Fertig);
    EXPECT_EQ(hr.GetAenderungsStatus(), 1);
    hr.BeendeOpenligaSync();
    EXPECT_FALSE(hr.OpenligaSyncTakt(abend));
    EXPECT_TRUE(u.Meldungen.empty());
}

// Eine Liga, deren Teams nicht zum Plan passen, schaltet den Abgleich nicht ein und nennt die Abweichung.
TEST_F(RndOpenliga, HinUndRueckspielStartMitFremdemTeam) {
    RndHRDok hr(&u);
    ClPlan(hr);
    ASSERT_TRUE(hr.BenenneTeilnehmer(0, L"Nirgendwo FC"));
    u.Meldungen.clear();
    u.Liga.LigaPfad = L"cllive/2024";
    EXPECT_FALSE(hr.StarteOpenligaSync(Uhrzeit(2025, 4, 16, 21, 30)));
    EXPECT_FALSE(hr.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Spielplan");
    EXPECT_NE(u.Meldungen[0].text.find(L"Es gibt 1 Abweichungen bei den Teilnehmern"), std::wstring::npos);
    EXPECT_EQ(Anfragen("/getmatchdata/cllive/2024/1"), 0);
}

// Satzrunden live: der Endstand ist der erste Satz; entschieden, übersprungen, wieder geöffnet.
TEST_F(RndOpenliga, SatzrundenLiveAbgleich) {
    SatzTurnierDok satz(&u);
    SatzPlan(satz);
    u.Liga.LigaPfad = L"live/2022";
    const SYSTEMTIME abend = Uhrzeit(2022, 12, 3, 19, 0);
    ASSERT_TRUE(satz.StarteOpenligaSync(abend));
    EXPECT_TRUE(satz.IstOpenligaSyncAktiv());
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    const SatzRundenPartie& ned = *satz.GetPartie(0, 0);
    EXPECT_EQ(Text(ned.Heim), L"Netherlands");
    EXPECT_TRUE(ned.Saetze[0].SatzLaeuft);
    EXPECT_FALSE(satz.GetPartie(0, 1)->Saetze[0].SatzLaeuft);
    const auto sieger = [&]() {
        std::vector<std::wstring> s;
        for (int m = 0; m < satz.GetAnzahlPartien(0); ++m) {
            const SatzRundenPartie& p = *satz.GetPartie(0, m);
            s.push_back(p.SaetzeHeim > p.SaetzeGast   ? Text(p.Heim)
                        : p.SaetzeGast > p.SaetzeHeim ? Text(p.Gast)
                                                      : L"-");
        }
        return s;
    };

    ASSERT_TRUE(satz.OpenligaSyncTakt(abend));
    EXPECT_EQ(sieger(), WmSieger[0]);
    EXPECT_TRUE(ned.Saetze[0].SatzFertig);
    EXPECT_FALSE(ned.Saetze[0].SatzLaeuft);
    EXPECT_EQ(ned.Saetze[0].PunkteHeim, 3);

    satz.SetAenderungsStatus(0);
    ASSERT_TRUE(satz.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/live/2022/1"), 2);
    EXPECT_EQ(satz.GetAenderungsStatus(), 0);

    ASSERT_TRUE(satz.OpenligaSyncTakt(abend));
    EXPECT_EQ(Anfragen("/getmatchdata/live/2022/1"), 3);
    EXPECT_EQ(sieger(), std::vector<std::wstring>(8, L"-"));
    EXPECT_FALSE(ned.Saetze[0].SatzFertig);
    EXPECT_TRUE(ned.Saetze[0].SatzLaeuft);

    ASSERT_TRUE(satz.OpenligaSyncTakt(abend));
    EXPECT_EQ(sieger(), WmSieger[0]);
    satz.BeendeOpenligaSync();
    EXPECT_FALSE(satz.IstOpenligaSyncAktiv());
    EXPECT_TRUE(u.Meldungen.empty());
}

// Die aktuelle Runde der Liga: passen ihre Paarungen nicht zum Plan, holt "Check Runden" ihn neu; mit mehr als
// einem Satz wird nur gesagt, dass es nicht geht.
TEST_F(RndOpenliga, SatzrundenAktuelleRunde) {
    SatzTurnierDok satz(&u);
    // Umgekehrt angemeldet: keine Paarung der ersten Runde stimmt mit der Liga.
    SatzPlan(satz, true);
    satz.SetLigaPfad(L"wmko/2022");
    satz.PruefeAktuelleRunde(Uhrzeit(2022, 12, 20, 12, 0));
    EXPECT_TRUE(u.Meldungen.empty()) << (u.Meldungen.empty() ? "" : kvtest::Utf8(u.Meldungen[0].text.c_str()));
    EXPECT_EQ(Anfragen("/getcurrentgroup/wmko"), 1);
    EXPECT_EQ(Text(satz.GetPartie(0, 0)->Heim), L"Netherlands");
    for (int r = 0; r < 3; ++r)
        for (int m = 0; m < satz.GetAnzahlPartien(r); ++m) {
            const SatzRundenPartie& p = *satz.GetPartie(r, m);
            EXPECT_EQ(p.SaetzeHeim > p.SaetzeGast ? Text(p.Heim) : Text(p.Gast), WmSieger[r][m])
                << r << "/" << m;
        }
    // Nichts mehr offen: keine Runde wird geholt.
    const int geholt = Anfragen("/getmatchdata/wmko/2022/1");
    satz.PruefeAktuelleRunde(Uhrzeit(2022, 12, 20, 12, 0));
    EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/1"), geholt);

    SatzTurnierDok drei(&u);
    ModusEinstellungen e;
    e.Modus = SatzTurnierDok::Modus;
    e.FeldGroesse = 16;
    e.SatzBestOf = 3;
    ASSERT_TRUE(drei.ErstelleNeu(e));
    drei.SetLigaPfad(L"wmko/2022");
    u.Meldungen.clear();
    drei.PruefeAktuelleRunde(Uhrzeit(2022, 12, 20, 12, 0));
    drei.PruefeAnstosszeiten();
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0].text, L"Im Moment werden nur Spielpläne unterstützt mit einem Satz");
    EXPECT_EQ(Anfragen("/getcurrentgroup/wmko"), 2);
}

// "Neu" mit Import über den Rahmen: "Soll ein Plan von OpenligaDB importiert werden?", Ja, die echte Ligawahl
// (Saison 2022, die eine Liga, "Übernehmen"), dann steht der Plan aus der Liga in seiner Ansicht. Für Runden
// und Satzrunden; Nein bietet die CSV-Datei an (hier abgebrochen: es entsteht nichts).
TEST_F(RndOpenliga, NeuMitImportAusOpenligaUeberDenRahmen) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
    app.ohneSpeicherfrage = true;
    const auto waehleLiga = []() {
        kvtest::FuehreDialog([](HWND d) {
            auto* dialog = dynamic_cast<DialogTurnierOpenliga*>(KvXFindeWinObjekt(d));
            if (!dialog) return;
            dialog->ZeigeSaison(KvStringW(L"2022"));
            dialog->WaehleZeile(0);
            kvtest::Druecke(d, DialogTurnierOpenliga::IdUebernehmen);
        });
    };
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = runden::ModusRunden;
        e.FeldGroesse = 16;
        e.Titel = L"WM";
        e.Import = true;
        kvtest::DateiWahlVorgabe keineDatei;
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO);
        EXPECT_FALSE(rahmen.NeuesTurnier(e));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Import"});
        EXPECT_EQ(rahmen.GetApp().GetDokument(SlotRnd), nullptr);

        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        waehleLiga();
        auto* rnd = kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd);
        ASSERT_NE(rnd, nullptr);
        EXPECT_EQ(kvtest::DialogTitel().front(), L"Import");
        EXPECT_EQ(Text(rnd->GetTitel()), L"WM 2022 KO-Runde");
        EXPECT_EQ(Text(rnd->GetLigaPfad()), L"wmko/2022");
        for (int r = 0; r < 3; ++r) EXPECT_EQ(Sieger(*rnd, r), WmSieger[r]) << r;
        EXPECT_NE(rahmen.GetHauptAnsicht(SlotRnd), nullptr);
        kvtest::SchliesseOhneSpeichern(rahmen);

        e.Modus = runden::ModusSatz;
        e.SatzBestOf = 1;
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        waehleLiga();
        auto* satz = kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
        ASSERT_NE(satz, nullptr);
        ASSERT_EQ(satz->GetAnzahlRunden(), 4);
        const SatzRundenPartie& finale = *satz->GetPartie(3, 0);
        EXPECT_EQ(finale.SaetzeHeim > finale.SaetzeGast ? Text(finale.Heim) : Text(finale.Gast),
                  L"Argentina");
        EXPECT_NE(rahmen.GetHauptAnsicht(SlotSatzTurnier), nullptr);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }), 0);
}

// Die Befehle der drei Runden-Menüs im echten Programm: "Import Ergebnisse" (über die Dateiwahl), "Import
// OpenligaDB" mit der gespeicherten Liga ("Eintrag vorhanden": Ja) und Haken, der Zeitgeber der Ansicht, die
// Sperre von "Import Ergebnisse" während des Abgleichs, Abschalten und "Check Runden".
// Eine Runden-Art als K.-o.-Phase eines Gruppenturniers im echten Rahmen: der Wirt startet sie, getaktet wird
// sie nur von ihrer Seite. Zehn Zeiträume (je ein Takt des Reiters und der Seite) fragen die Änderungszeit der
// fälligen Runde zehnmal, die Anstoßzeiten jeden fünften Zeitraum.
TEST_F(RndOpenliga, PhaseImGruppenturnierTaktetEinmalJeZeitraum) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        // Die aktuelle Runde, nach der Satzrunden jeden fünften Zeitraum fragen, ist keine des Plans.
        const struct {
            const char* name;
            int knopf;
            TurnierSlot slot;
        } phasen[] = {{"Runden", IDC_FP_RUNDEN, SlotRnd},
                      {"Hin und Rück", IDC_FP_RUNDENHR, SlotRndHR},
                      {"Satzrunden", IDC_FP_SATZRUNDE, SlotSatzTurnier}};
        const SYSTEMTIME jetzt = LiveSteuerung::Jetzt();
        for (const auto& f : phasen) {
            SCOPED_TRACE(f.name);
            Hole(L"/_zuruecksetzen");
            kvtest::LeereDialoge();
            kvtest::FuehreDialog([&f](HWND d) {
                kvtest::Druecke(d, f.knopf);
                ::SendDlgItemMessageW(d, IDC_FP_TEILNEHMER, CB_SETCURSEL, 0, 0);
                kvtest::Druecke(d, IDOK);
            });
            ASSERT_NE(kvtest::LegeAn<GruppenTurnierDok>(rahmen, grptest::Einstellungen(2, 4), SlotGruppen), nullptr);
            kvtest::LeereDialoge();
            auto* seite = dynamic_cast<KvAnsicht*>(rahmen.GetHauptAnsicht(f.slot));
            CFenster* reiter = rahmen.GetHauptAnsicht(SlotGruppen);
            ASSERT_NE(seite, nullptr);
            ASSERT_NE(reiter, nullptr);
            auto* phase = dynamic_cast<TurnierDokument*>(seite->GetDokument());
            ASSERT_NE(phase, nullptr);
            // Spiel 1 der ersten Runde besetzt und mit einem vergangenen Anstoß offen: die Runde ist fällig.
            if (auto* rnd = dynamic_cast<RndDok*>(phase)) {
                ASSERT_TRUE(rnd->AddTeilnehmer(L"Netherlands"));
                ASSERT_TRUE(rnd->AddTeilnehmer(L"USA"));
                ASSERT_TRUE(rnd->SetzePlatz(0, 0, 1, L"Netherlands"));
                ASSERT_TRUE(rnd->SetzePlatz(0, 0, 2, L"USA"));
                ASSERT_TRUE(rnd->SetzeAnstoss(0, 0, 3, 12, 2022, 16, 0));
            } else if (auto* hr = dynamic_cast<RndHRDok*>(phase)) {
                ASSERT_TRUE(hr->BenenneTeilnehmer(0, L"Netherlands"));
                ASSERT_TRUE(hr->BenenneTeilnehmer(1, L"USA"));
                ASSERT_TRUE(hr->SetzeAnstoss(0, 0, 3, 12, 2022, 16, 0));
            } else if (auto* satz = dynamic_cast<SatzTurnierDok*>(phase)) {
                ASSERT_TRUE(satz->AddTeilnehmer(L"Netherlands"));
                ASSERT_TRUE(satz->AddTeilnehmer(L"USA"));
                ASSERT_TRUE(satz->SetzePlatz(0, 0, 1, L"Netherlands"));
                ASSERT_TRUE(satz->SetzePlatz(0, 0, 2, L"USA"));
                ASSERT_TRUE(satz->SetzeAnstoss(0, 0, 3, 12, 2022, 16, 0));
            }
            std::unique_ptr<KoAbgleich> ko = rahmen.PhasenAbgleich(phase);
            ASSERT_NE(ko, nullptr);
            ASSERT_TRUE(ko->Starte(L"takt/2022",
                                   Gruppen({L"Runde 1", L"Runde 2", L"Runde 3", L"Runde 4", L"Runde 5", L"Runde 6",
                                            L"Runde 7"}),
                                   jetzt));
            const int aenderungen = Anfragen("/getlastchangedate/takt/2022/1");
            const int spiele = Anfragen("/getmatchdata/takt/2022/1");
            for (int zeitraum = 0; zeitraum < 10; ++zeitraum) {
                reiter->SendMessageW(WM_TIMER, GruppenTab::TimerSync, 0);
                seite->SendMessageW(WM_TIMER, SpielplanAnsicht::TimerSync, 0);
            }
            EXPECT_TRUE(ko->IstAktiv());
            EXPECT_EQ(Anfragen("/getlastchangedate/takt/2022/1"), aenderungen + 10);
            EXPECT_EQ(Anfragen("/getmatchdata/takt/2022/1"), spiele + 2);
            ko->Beende();
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
    }), 0);
}

TEST_F(RndOpenliga, MenueBefehleImRahmen) {
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.SetDatenOrdner((temp.Pfad() + L"\\ZiDezedir\\").c_str());
    app.ohneSpeicherfrage = true;
    const std::wstring ergebnisse = temp.Datei(L"ergebnisse.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(ergebnisse, L"\xFEFFNetherlands,USA,3:1,0\r\n"));
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        // Das Menü wechselt mit jedem Turnier: jedes Mal neu holen. Ein fehlender Eintrag ist kein Haken.
        const auto haken = [&](unsigned befehl) {
            const UINT zustand = ::GetMenuState(::GetMenu(rahmen), befehl, MF_BYCOMMAND);
            return zustand != static_cast<UINT>(-1) && (zustand & MF_CHECKED) != 0;
        };
        const auto sperre = [&](unsigned befehl) {
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDOK);
            rahmen.SendMessageW(WM_COMMAND, befehl, 0);
            return kvtest::DialogTitel() == std::vector<std::wstring>{L"Achtung"};
        };
        const auto starte = [&](unsigned befehl) {
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDYES);
            rahmen.SendMessageW(WM_COMMAND, befehl, 0);
            return kvtest::DialogTitel() == std::vector<std::wstring>{L"Eintrag vorhanden"} && haken(befehl);
        };

        ModusEinstellungen e;
        e.Modus = runden::ModusRunden;
        e.FeldGroesse = 16;
        e.Titel = L"WM";
        auto* rnd = kvtest::LegeAn<RndDok>(rahmen, e, SlotRnd);
        ASSERT_NE(rnd, nullptr);
        for (long long i = 0; i < namen.GetAnzahlElemente(); ++i) ASSERT_TRUE(rnd->AddTeilnehmer(namen[i]));
        // Ohne Abgleich geht der Import über die Dateiwahl; der Abgleich holt das Spiel danach, wie der Dienst es
        // kennt.
        ASSERT_TRUE(rnd->SetzePlatz(0, 0, 1, L"Netherlands"));
        ASSERT_TRUE(rnd->SetzePlatz(0, 0, 2, L"USA"));
        {
            kvtest::DateiWahlVorgabe wahl;
            wahl.antworten = {ergebnisse};
            rahmen.SendMessageW(WM_COMMAND, ID_RND_IMPORT_ERG, 0);
        }
        EXPECT_TRUE(rnd->GetPartie(0, 0)->Fertig);
        EXPECT_EQ(rnd->GetPartie(0, 0)->ToreHeim, 3);
        rnd->SetLigaPfad(L"live/2022");
        ASSERT_TRUE(starte(ID_RND_OPENLIGA));
        EXPECT_TRUE(rnd->IstOpenligaSyncAktiv());
        EXPECT_TRUE(sperre(ID_RND_IMPORT_ERG));
        CFenster* ansicht = rahmen.GetHauptAnsicht(SlotRnd);
        ASSERT_NE(ansicht, nullptr);
        // Ein Rechtsklick im laufenden Abgleich sagt nur "Achtung", ein Menü kommt nicht.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        ansicht->SendMessageW(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 300));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        ansicht->SendMessageW(WM_TIMER, SpielplanAnsicht::TimerSync, 0);
        EXPECT_EQ(Sieger(*rnd, 0), WmSieger[0]);
        rahmen.SendMessageW(WM_COMMAND, ID_RND_OPENLIGA, 0);
        EXPECT_FALSE(rnd->IstOpenligaSyncAktiv());
        EXPECT_FALSE(haken(ID_RND_OPENLIGA));
        const int viertelfinale = Anfragen("/getmatchdata/live/2022/2");
        rahmen.SendMessageW(WM_COMMAND, ID_RND_CHECK, 0);
        EXPECT_EQ(Anfragen("/getmatchdata/live/2022/2"), viertelfinale + 1);
        kvtest::SchliesseOhneSpeichern(rahmen);

        KvArray<OpenligaDB> teams;
        ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/cl/2024"), teams));
        e.Modus = runden::ModusHinRueck;
        auto* hr = kvtest::LegeAn<RndHRDok>(rahmen, e, SlotRndHR);
        ASSERT_NE(hr, nullptr);
        for (int n = 0; n < 16; ++n) ASSERT_TRUE(hr->BenenneTeilnehmer(n, teams[15 - n].Team1));
        hr->SetLigaPfad(L"cl/2024");
        ASSERT_TRUE(starte(ID_RNDHR_OPENLIGA));
        // Das Live-Bild steht mitten im Kopfband wie bei den Runden mit einem Spiel und setzt den Blinkbereich.
        auto* hrAnsicht = dynamic_cast<SpielplanAnsicht*>(rahmen.GetHauptAnsicht(SlotRndHR));
        ASSERT_NE(hrAnsicht, nullptr);
        hrAnsicht->InvalidateRect(nullptr, TRUE);
        ::UpdateWindow(*hrAnsicht);
        const KvRect live = hrAnsicht->GetBlinkbereich();
        ASSERT_FALSE(::IsRectEmpty(&live));
        EXPECT_EQ(live.left, hrAnsicht->GetClientRect().right / 2 - 60);
        EXPECT_EQ(live.top, 65);
        EXPECT_TRUE(sperre(ID_RNDHR_IMPORT_ERG));
        // Auch hier sagt ein Rechtsklick im laufenden Abgleich nur "Achtung", ein Menü kommt nicht.
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        hrAnsicht->SendMessageW(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 300));
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Achtung"});
        EXPECT_EQ(Text(hr->GetTeilnehmerName(hr->GetRunde(6)->Partien[0].Heim)),
                  L"Paris Saint-Germain FC (FRA)");
        rahmen.SendMessageW(WM_COMMAND, ID_RNDHR_OPENLIGA, 0);
        EXPECT_FALSE(hr->IstOpenligaSyncAktiv());
        EXPECT_FALSE(haken(ID_RNDHR_OPENLIGA));
        kvtest::SchliesseOhneSpeichern(rahmen);

        e.Modus = runden::ModusSatz;
        e.SatzBestOf = 1;
        auto* satz = kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
        ASSERT_NE(satz, nullptr);
        for (long long i = 0; i < namen.GetAnzahlElemente(); ++i) ASSERT_TRUE(satz->AddTeilnehmer(namen[i]));
        satz->SetLigaPfad(L"wmko/2022");
        ASSERT_TRUE(starte(ID_SATZ_OPENLIGA));
        EXPECT_TRUE(sperre(ID_SATZ_IMPORT_ERG));
        // Das Best-of einer Runde ist im Abgleich gesperrt, ohne Rückfrage; jede Paarung bleibt bei einem Satz.
        EXPECT_TRUE(sperre(ID_SATZ_BESTOF));
        for (int r = 0; r < satz->GetAnzahlRunden(); ++r)
            for (const SatzRundenPartie& p : satz->GetRunde(r)->Partien) EXPECT_EQ(p.BestOf, 1) << r;
        EXPECT_TRUE(SatzTurnierDok::IstFertig(*satz->GetPartie(3, 0)));
        rahmen.SendMessageW(WM_COMMAND, ID_SATZ_OPENLIGA, 0);
        EXPECT_FALSE(satz->IstOpenligaSyncAktiv());
        kvtest::SchliesseOhneSpeichern(rahmen);

        // Best of 3: der Start sagt nur, dass es nicht geht; keine Ligafrage, kein Abruf, kein Haken.
        e.SatzBestOf = 3;
        satz = kvtest::LegeAn<SatzTurnierDok>(rahmen, e, SlotSatzTurnier);
        ASSERT_NE(satz, nullptr);
        for (long long i = 0; i < namen.GetAnzahlElemente(); ++i) ASSERT_TRUE(satz->AddTeilnehmer(namen[i]));
        satz->SetLigaPfad(L"wmko/2022");
        const int teamAnfragen = Anfragen("/getavailableteams/wmko/2022");
        const int spiele = Anfragen("/getmatchdata/wmko/2022/1");
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDOK);
        ASSERT_TRUE(kvtest::WaehleMenueBefehl(rahmen, ID_SATZ_OPENLIGA));
        ASSERT_EQ(kvtest::Dialoge().size(), 1u);
        EXPECT_EQ(kvtest::Dialoge()[0].titel, L"Nur bei einem Satz möglich");
        EXPECT_NE(kvtest::Dialoge()[0].text.find(L"Im Moment werden nur Spielpläne unterstützt mit einem Satz"),
                  std::wstring::npos);
        EXPECT_FALSE(satz->IstOpenligaSyncAktiv());
        EXPECT_FALSE(haken(ID_SATZ_OPENLIGA));
        EXPECT_EQ(Anfragen("/getavailableteams/wmko/2022"), teamAnfragen);
        EXPECT_EQ(Anfragen("/getmatchdata/wmko/2022/1"), spiele);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }), 0);
}

} // namespace
