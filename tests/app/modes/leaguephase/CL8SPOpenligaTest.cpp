// Die Ligaphase mit OpenligaDB gegen den Ersatzserver, dessen Antworten aus der Champions League 2024/25 von
// openfootball erzeugt werden (Spieltage 1 bis 8, Gruppe 9 das Playoff, dahinter die Endrunden): "Check Zeiten",
// dann der Live-Abgleich mit den Runden als K.-o.-Phase. Die Tabelle gleicht der amtlichen, das Playoff setzt
// seine acht Sieger auf die Folgeplätze 9 bis 16. Dazu die Grenze der Anstoßprüfung je Takt, ein Takt ohne
// Fälliges und ein gescheiterter Takt, der beide Abgleiche beendet; im echten Programm Menü und Haken.
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"

#include "app/modes/leaguephase/CL8Anmeldung.h"
#include "app/modes/leaguephase/CL8SPAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/resources/CL8AnsichtenIds.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"

#include <gtest/gtest.h>

using namespace cl8test;

namespace {

using kvtest::Uhrzeit;

class CL8Openliga : public kvtest::OpenligaServerTest {
protected:
    // Die 36 Teams und 144 Paarungen ohne Ergebnis und ohne Anstoß.
    void Besetze(CL8SPTurnierDok& dok) {
        const std::wstring json = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.json");
        csv = kvtest::EchtdatenText(L"openfootball/uefa.cl.2024-25.league-phase.standings.csv");
        if (json.empty() || csv.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
        std::vector<kvtest::EchtesSpiel> liga;
        for (const kvtest::EchtesSpiel& s : kvtest::EchteSpiele(json))
            if (s.runde.rfind(L"League, Matchday ", 0) == 0) liga.push_back(s);
        ASSERT_NO_FATAL_FAILURE(BesetzeLigaphase(dok, liga, false));
    }

    std::wstring csv;
};

const wchar_t* const Sieger[] = {
    L"Paris Saint-Germain FC (FRA)", L"Real Madrid CF (ESP)",         L"PSV (NED)",
    L"Borussia Dortmund (GER)",      L"Club Brugge KV (BEL)",         L"Sport Lisboa e Benfica (POR)",
    L"FC Bayern München (GER)",      L"Feyenoord Rotterdam (NED)"};

} // namespace

TEST_F(CL8Openliga, SaisonUndPlayoffMitKoPhase) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Besetze(dok));

    // "Check Zeiten" ohne Liga: erst die Wahl, dann alle acht Spieltage.
    u.Liga.LigaPfad = L"cl/2024";
    dok.AktualisiereZeitenVonOpenliga(CL8SPTurnierDok::ZeitenAlle);
    EXPECT_EQ(u.LigaFragen, 1);
    EXPECT_EQ(Text(dok.GetLiga()), L"cl/2024");
    EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/8"), 1);
    for (int t = 0; t < 8; ++t)
        for (int k = 0; k < 18; ++k) EXPECT_TRUE(dok.GetPartie(t, k)->AnstossBekannt) << t << " " << k;
    EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_mday, 17);

    // Der Start nach den Playoffs: die Liga wird wieder benutzt, alles ist fällig.
    kvtest::TestUmgebung ku;
    ku.Einstellungen.FeldGroesse = 16;
    RndDok ko(&ku);
    ASSERT_TRUE(ko.ErstelleNeu(ku.Einstellungen));
    ko.SetIstKoPhase(true);
    std::unique_ptr<KoAbgleich> phase = KoAbgleichFuer(&ko);
    ASSERT_NE(phase, nullptr);
    u.Meldungen.clear();
    u.Antworten = {IDYES};
    const SYSTEMTIME danach = Uhrzeit(2025, 2, 20, 12, 0);
    ASSERT_TRUE(dok.StarteOpenligaSync(danach, phase.get()));
    EXPECT_EQ(u.Titel(), L"Eintrag vorhanden");
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    EXPECT_TRUE(ko.IstOpenligaSyncAktiv());
    ASSERT_EQ(ko.GetOpenligaGruppen().GetAnzahlElemente(), 4);
    EXPECT_EQ(Text(ko.GetOpenligaGruppen()[0].groupName), L"Achtelfinale");
    PruefeTabelle(dok, OffizielleTabelle(csv));

    // Das Playoff aus Gruppe 9: jedes Duell hat beide Spiele und seinen Sieger.
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Text(dok.GetFolgeplatz(8 + i)->Name), Sieger[i]) << "Platz " << 9 + i;
        EXPECT_EQ(dok.GetPlayoff(i, false)->Heim, dok.GetPlayoff(i, true)->Gast);
    }
    const Partie& psvHin = *dok.GetPlayoff(2, true); // Juventus - PSV 2:1, PSV - Juventus 3:1 n. V.
    EXPECT_EQ(Text(psvHin.Heim->Name), L"Juventus FC (ITA)");
    EXPECT_EQ(psvHin.ZweiterIndex, 2);
    EXPECT_EQ(dok.GetPlayoff(2, false)->ToreHeim, 3);
    EXPECT_TRUE(dok.IstStimmig());

    // Ein Takt ohne Fälliges fragt nur das Playoff nach seiner Änderungszeit und ändert nichts. Die K.-o.-Phase
    // taktet ihre eigene Seite: der Takt der Ligaphase fragt für sie nichts.
    const std::string vorher = Abdruck(dok);
    dok.SetAenderungsStatus(0);
    const int tag1 = Anfragen("/getlastchangedate/cl/2024/1");
    const int playoff = Anfragen("/getmatchdata/cl/2024/9");
    const int geprueft = Anfragen("/getlastchangedate/cl/2024/9");
    const std::string achtel =
        "/getlastchangedate/cl/2024/" + std::to_string(openligaspieltag::GruppenNummer(ko.GetOpenligaGruppen()[0]));
    const int phasenFragen = Anfragen(achtel.c_str());
    EXPECT_TRUE(dok.OpenligaSyncTakt(danach, phase.get()));
    EXPECT_EQ(Anfragen(achtel.c_str()), phasenFragen);
    EXPECT_TRUE(ko.IstOpenligaSyncAktiv());
    EXPECT_EQ(Anfragen("/getlastchangedate/cl/2024/1"), tag1);
    EXPECT_EQ(Anfragen("/getlastchangedate/cl/2024/9"), geprueft + 1);
    EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/9"), playoff);
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);

    // Ein gescheiterter Takt beendet beide Abgleiche und sagt es einmal.
    u.Meldungen.clear();
    Hole(L"/_sterben/0");
    EXPECT_FALSE(dok.OpenligaSyncTakt(danach, phase.get()));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    EXPECT_FALSE(ko.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(Abdruck(dok), vorher);
}

// Ein Takt prüft die Anstoßzeiten bis vor den fünften offenen Spieltag, "Check Zeiten" alle acht. Ein Plan mit
// zwei Teams, die die Liga nicht kennt, startet nicht und nennt 2 Abweichungen.
TEST_F(CL8Openliga, AnstosszeitenUndTeamPruefung) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_NO_FATAL_FAILURE(Besetze(dok));
    u.Liga.LigaPfad = L"cl/2024";
    dok.AktualisiereZeitenVonOpenliga();
    EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/4"), 1);
    EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/5"), 0);
    dok.AktualisiereZeitenVonOpenliga(CL8SPTurnierDok::ZeitenAlle);
    EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/8"), 1);

    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(0), L"Fremd A"));
    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(1), L"Fremd B"));
    u.Meldungen.clear();
    u.Antworten = {IDYES};
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2025, 2, 20, 12, 0)));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].titel, L"Spielplan");
    EXPECT_NE(u.Meldungen[1].text.find(L"Es gibt 2 Abweichungen"), std::wstring::npos);
    EXPECT_EQ(dok.GetOpenligaFremdTeams().GetAnzahlElemente(), 2);
}

// Ein Rückspiel, das der Dienst im Elfmeterschießen entschied, bevor das Hinspiel fertig ist: es behält seinen
// Stand als fertiges Ergebnis, und sobald das Hinspiel fertig ist (Summe 5:5), gilt der Sieger des Dienstes.
// Ohne Liga wählt erst der Nutzer eine; kennt sie ein Team nicht, endet der Schritt mit "Falsche Plan". Die
// Anstoßprüfung sagt es mit ihrem Tippfehler, der Playoffbau richtig geschrieben.
TEST_F(CL8Openliga, FalscherPlanOhneLiga) {
    struct Fall {
        const char* name;
        void (*schritt)(CL8SPTurnierDok&);
        const wchar_t* text;
    };
    const Fall faelle[] = {
        {"Check Zeiten", [](CL8SPTurnierDok& d) { d.AktualisiereZeitenVonOpenliga(CL8SPTurnierDok::ZeitenAlle); },
         L"Teinehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein"},
        {"Check Runden", [](CL8SPTurnierDok& d) { d.ErstellePlayoffVonOpenliga(); },
         L"Teilnehmer im Plan OpenligaDB stimmen nicht mit Teilnehmer im diesem Turnierplan überein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_NO_FATAL_FAILURE(Besetze(dok));
        ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(0), L"Fremd A"));
        const std::string vorher = Abdruck(dok);
        u.Liga.LigaPfad = L"cl/2024";
        f.schritt(dok);
        EXPECT_EQ(u.LigaFragen, 1);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Falsche Plan");
        EXPECT_EQ(u.Meldungen[0].text, f.text);
        EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/1") + Anfragen("/getmatchdata/cl/2024/9"), 0);
        EXPECT_EQ(Abdruck(dok), vorher);
    }
}

TEST_F(CL8Openliga, ElfmeterImRueckspielVorDemHinspiel) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    CL8Einstellungen e = dok.GetEinstellungen();
    e.Liga = L"elf/2025";
    ASSERT_TRUE(dok.SetzeEinstellungen(e));
    Partie& hin = *dok.GetPlayoff(0, true);
    Partie& rueck = *dok.GetPlayoff(0, false);
    for (Partie* p : {&hin, &rueck}) {
        const bool h = p == &hin;
        p->Heim = Team(dok, h ? 1 : 2);
        p->Gast = Team(dok, h ? 2 : 1);
        p->AnstossBekannt = true;
        p->Anstoss.tm_year = 2025;
        p->Anstoss.tm_mon = 2;
        p->Anstoss.tm_mday = h ? 11 : 18;
        p->Anstoss.tm_hour = 21;
    }
    const SYSTEMTIME jetzt = Uhrzeit(2025, 2, 19, 12, 0);

    ASSERT_TRUE(dok.SynchronisiereOpenliga(jetzt));
    EXPECT_FALSE(hin.Fertig);
    EXPECT_TRUE(rueck.Fertig);
    EXPECT_EQ(rueck.ToreHeim, 5);
    EXPECT_EQ(rueck.ToreGast, 4);
    EXPECT_EQ(hin.ZweiterIndex, 0);
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 15);

    ASSERT_TRUE(dok.SynchronisiereOpenliga(jetzt));
    EXPECT_TRUE(hin.Fertig);
    EXPECT_TRUE(rueck.Fertig);
    EXPECT_EQ(hin.ToreHeim, 1);
    EXPECT_EQ(rueck.GruppenIndex, 2) << "entschieden";
    EXPECT_EQ(hin.ZweiterIndex, 2) << "T2, Heim des Rückspiels, gewann im Elfmeterschießen";
    EXPECT_EQ(Text(dok.GetFolgeplatz(8)->Name), L"T2");
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 14);
    EXPECT_EQ(Anfragen("/getmatchdata/elf/2025/9"), 2);
    EXPECT_TRUE(u.Meldungen.empty());
}

// Im echten Programm: "Import von Openliga" über das Menü (gespeicherte Liga, "Eintrag vorhanden": Ja) setzt den
// Haken und gleicht die ganze Saison ab; ein Takt des Zeitgebers, dessen Abruf scheitert, beendet den Abgleich
// und nimmt den Haken weg.
TEST_F(CL8Openliga, MenueHakenUndGescheiterterTakt) {
    kvtest::LiveUhr uhr(Uhrzeit(2025, 2, 20, 12, 0)); // wie der Takt unten: nach den Playoffs
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        const auto haken = [&]() {
            const UINT zustand = ::GetMenuState(::GetMenu(rahmen), ID_CL8_OPENLIGA, MF_BYCOMMAND);
            return zustand != static_cast<UINT>(-1) && (zustand & MF_CHECKED) != 0;
        };
        kvtest::AntworteMit(IDOK); // der Folgeplan ohne K.-o.-Phase
        kvtest::AntworteMit(IDNO);
        auto* dok = kvtest::LegeAn<CL8SPTurnierDok>(rahmen, Einstellungen(), SlotCL8SP);
        ASSERT_NE(dok, nullptr);
        ASSERT_NO_FATAL_FAILURE(Besetze(*dok));
        CL8Einstellungen e = dok->GetEinstellungen();
        e.Liga = L"cl/2024";
        ASSERT_TRUE(dok->SetzeEinstellungen(e));
        auto* tabelle = dynamic_cast<CL8SPAnsicht*>(rahmen.GetBereich(SlotCL8SP));
        ASSERT_NE(tabelle, nullptr);
        EXPECT_FALSE(kvtest::MenueGrau(::GetMenu(rahmen), ID_CL8_OPENLIGA));

        rahmen.SendMessageW(WM_COMMAND, ID_CL8_CHECK_ZEITEN, 0);
        EXPECT_EQ(Anfragen("/getmatchdata/cl/2024/8"), 1);
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        rahmen.SendMessageW(WM_COMMAND, ID_CL8_OPENLIGA, 0);
        EXPECT_EQ(kvtest::DialogTitel(), std::vector<std::wstring>{L"Eintrag vorhanden"});
        ASSERT_TRUE(dok->IstOpenligaSyncAktiv());
        EXPECT_TRUE(haken());
        EXPECT_EQ(dok->GetOffenePartien(), 0);
        EXPECT_EQ(kvtest::Text(rahmen.GetStatusLeiste().GetText(2)), L"Noch offene Partien: 0");

        kvtest::LeereDialoge();
        Hole(L"/_sterben/0");
        EXPECT_FALSE(tabelle->SyncTakt(Uhrzeit(2025, 2, 20, 12, 0)));
        EXPECT_FALSE(dok->IstOpenligaSyncAktiv());
        EXPECT_FALSE(haken());
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }), 0);
}
