// Eishockey-Ligaphase und Eishockey-K.-o.-Runden gegen den OpenligaDB-Ersatzserver. Die Antworten erzeugt
// EishockeyOpenligaTest.szenario.py in der Form des Dienstes: Spieltag 1 gestern (eine Paarung im Plan
// andersherum, ein Ergebnis nach Overtime, eines mit beiden Marken), Spieltag 2 heute (eines läuft, eines
// fertig), Spieltag 3 künftig, Spieltag 4 vorbei und fertig; Runden mit verschobenem Viertelfinale, fertigem
// Halbfinale und laufendem Finale. Die Uhr ist fest: 15.12.2026, 20:00.
// Dazu beide im echten Programm: Befehle mit Haken, Takte der Zeitgeber, Sperre und ein schweigender Server.
// Bilder unter bilder\Chl_Live.png und bilder\EishockeyRunden_Live.png.
#include "app/modes/icehockey/CHlPhasenAnsicht.h"
#include "app/modes/icehockey/ChlAnsicht.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/modes/icehockey/EishockeyAnmeldung.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/openliga/LiveSteuerung.h"
#include "app/openliga/OpenligaSpieltag.h"
#include "app/resources/EishockeyAnsichtenIds.h"
#include "app/resources/FolgeplanDialogeIds.h"
#include "app/shell/program/RahmenUmgebung.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/update/WarteSchleife.h"

#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using kvtest::Uhrzeit;

const SYSTEMTIME Jetzt = Uhrzeit(2026, 12, 15, 20, 0);

std::string Name(const Teilnehmer* t) {
    return t ? kvtest::Utf8(kvtest::Text(t->Name)) : "-";
}

std::string Paar(const DelPartie* p) {
    return p ? Name(p->Heim) + "-" + Name(p->Gast) : "?";
}

// Seiten der Tore, "12212".
std::string Seiten(const DelPartie& p) {
    std::string s;
    for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) s += std::to_string(p.Treffer[i].Seite);
    return s;
}

// Die Hinspiele einer Runde, "Adler-Biber Crocs-Dachse".
std::string RundeVon(const EishockeyRundenDok& runden, int r) {
    std::string t;
    for (int m = 0; const DelPartie* p = runden.GetPartie(r, false, m); ++m) t += (m ? " " : "") + Paar(p);
    return t;
}

tm Anstoss(int tag, int stunde, int minute) {
    tm t{};
    t.tm_year = 2026;
    t.tm_mon = 12;
    t.tm_mday = tag;
    t.tm_hour = stunde;
    t.tm_min = minute;
    return t;
}

class EishockeyOpenliga : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        u.Liga.LigaPfad = L"chl/2026";
    }

    static ModusEinstellungen LigaphaseVorgaben() {
        ModusEinstellungen e;
        e.Modus = ChlDok::Modus;
        e.AnzahlTeilnehmer = 4;
        e.TabellenTyp = 0;
        e.PunkteSieg = 3;
        e.PunkteOvertimeSieg = 2;
        e.PunkteOvertimeNiederlage = 1;
        e.PunktePenaltySieg = 2;
        e.PunktePenaltyNiederlage = 1;
        e.Titel = L"CHL";
        return e;
    }

    // Vier Mannschaften, die Spiele von Hand wie beim Dienst; Spieltag 1 Falken-Adler (beim Dienst
    // Adler-Falken), Spieltag 4 schon fertig.
    void Ligaphase() {
        ASSERT_TRUE(chl.ErstelleNeu(LigaphaseVorgaben(), false));
        Paarungen(chl);
    }

    void Paarungen(ChlDok& liga) {
        const wchar_t* namen[] = {L"Adler", L"Falken", L"Haie", L"Tiger"};
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(liga.BenenneTeilnehmer(i, namen[i]));
        enum { A, F, H, T };
        const struct {
            int tag, heim, gast, kalendertag;
        } spiele[] = {{0, F, A, 14}, {0, H, T, 14}, {1, A, H, 15}, {1, F, T, 15},
                      {2, A, T, 20}, {2, F, H, 20}, {3, T, A, 1},  {3, H, F, 1}};
        int m[6] = {};
        for (const auto& s : spiele) {
            ASSERT_TRUE(liga.SetzeTeilnehmer(s.tag, m[s.tag], 1, s.heim));
            ASSERT_TRUE(liga.SetzeTeilnehmer(s.tag, m[s.tag], 2, s.gast));
            ASSERT_TRUE(liga.SetzeAnstoss(s.tag, m[s.tag], true, Anstoss(s.kalendertag, 19, 30)));
            ++m[s.tag];
        }
        ASSERT_TRUE(liga.SetzeErgebnis(3, 0, 1, 0, false, false));
        ASSERT_TRUE(liga.SetzeErgebnis(3, 1, 1, 0, false, false));
        u.Meldungen.clear();
    }

    // Acht namenlose Plätze als K.-o.-Phase, mit den Endrunden der Liga.
    void KoPhase(bool rueckspiele = false) {
        ModusEinstellungen e;
        e.Modus = EishockeyRundenDok::Modus;
        e.FeldGroesse = 8;
        e.RueckspielGruppeRunde = rueckspiele;
        e.Titel = L"Playoffs";
        runden.SetIstKoPhase(true);
        ASSERT_TRUE(runden.ErstelleNeu(e));
        KvArray<GroupData> gruppen;
        ASSERT_TRUE(openligaspieltag::HoleGruppen(L"ehko/2026", gruppen, true));
        ASSERT_EQ(gruppen.GetAnzahlElemente(), 3);
        runden.UebernimmLiga(L"ehko/2026", gruppen);
        u.Meldungen.clear();
    }

    std::string Runde(int r) const { return RundeVon(runden, r); }

    kvtest::TestUmgebung u;
    ChlDok chl{&u};
    EishockeyRundenDok runden{&u};
};

TEST_F(EishockeyOpenliga, LigaphaseBuchtFaelligeSpieltage) {
    Ligaphase();
    ASSERT_TRUE(chl.StarteOpenligaSync(Jetzt));
    EXPECT_TRUE(chl.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Titel(), L"");

    // Beim Dienst Adler-Falken 3:2 nach Overtime: im Plan Falken-Adler, also 2:3 mit den Toren auf den
    // richtigen Seiten.
    const DelPartie& fa = *chl.GetPartie(0, 0);
    EXPECT_EQ(Paar(&fa), "Falken-Adler");
    EXPECT_TRUE(fa.Fertig);
    EXPECT_FALSE(fa.Laeuft);
    EXPECT_EQ(fa.ToreHeim, 2);
    EXPECT_EQ(fa.ToreGast, 3);
    EXPECT_TRUE(fa.Overtime);
    EXPECT_FALSE(fa.Penalty);
    EXPECT_EQ(Seiten(fa), "12212");
    EXPECT_EQ(kvtest::Utf8(fa.GetErgebnisText().getData()), "2 : 3 (1:0 ; 0:1 ; 1:1 ; 0:1)");
    EXPECT_EQ(chl.GetTeam(0)->Zaehler[EzSiegeOvertime], 1);
    EXPECT_EQ(chl.GetTeam(1)->Zaehler[EzNiederlagenOvertime], 1);
    // Overtime- und Penaltymarke zugleich: ein Penaltyschießen.
    const DelPartie& ht = *chl.GetPartie(0, 1);
    EXPECT_TRUE(ht.Fertig);
    EXPECT_TRUE(ht.Penalty);
    EXPECT_FALSE(ht.Overtime);
    EXPECT_EQ(chl.GetTeam(2)->Zaehler[EzSiegePenalty], 1);
    EXPECT_EQ(chl.GetTeam(3)->Zaehler[EzNiederlagenPenalty], 1);

    // Heute: das offene Spiel läuft mit seinem Stand, das fertige läuft nie.
    const DelPartie& ah = *chl.GetPartie(1, 0);
    EXPECT_FALSE(ah.Fertig);
    EXPECT_TRUE(ah.Laeuft);
    EXPECT_EQ(ah.ToreHeim, 1);
    const DelPartie& ft = *chl.GetPartie(1, 1);
    EXPECT_TRUE(ft.Fertig);
    EXPECT_FALSE(ft.Laeuft);
    EXPECT_EQ(ft.ToreHeim, 4);
    EXPECT_EQ(chl.GetOffenePartien(), 12 - 2 - 3);
    EXPECT_EQ(Name(chl.GetReihe(0)->Tln), "Haie");

    // Fällig sind nur die Spieltage mit einem Spiel von heute oder einem früheren offenen; die Anstoßzeiten
    // kommen für die Spieltage mit offenen Spielen.
    EXPECT_EQ(Anfragen("/getlastchangedate/chl/2026/1"), 1);
    EXPECT_EQ(Anfragen("/getlastchangedate/chl/2026/2"), 1);
    EXPECT_EQ(Anfragen("/getlastchangedate/chl/2026/3"), 0);
    EXPECT_EQ(Anfragen("/getlastchangedate/chl/2026/4"), 0);
    EXPECT_EQ(chl.GetPartie(2, 0)->Anstoss.tm_hour, 20);
    EXPECT_EQ(chl.GetPartie(2, 0)->Anstoss.tm_min, 15);

    // Takt ohne neue Änderungszeit: nichts geholt, nichts geändert. Spieltag 1 ist nach dem Start ganz
    // fertig und gestern: nie mehr fällig.
    EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/2"), 2); // Abgleich und Anstoßzeiten des Starts
    chl.SetAenderungsStatus(0);
    ASSERT_TRUE(chl.OpenligaSyncTakt(Jetzt));
    EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/2"), 2);
    EXPECT_EQ(chl.GetAenderungsStatus(), 0);

    // Der Dienst öffnet Falken-Tiger wieder: das Ergebnis geht aus der Tabelle, das Spiel ist offen und läuft.
    ASSERT_TRUE(chl.OpenligaSyncTakt(Jetzt));
    EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/2"), 3);
    EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/1"), 1);
    EXPECT_FALSE(chl.GetPartie(1, 1)->Fertig);
    EXPECT_TRUE(chl.GetPartie(1, 1)->Laeuft);
    EXPECT_EQ(chl.GetTeam(1)->Zaehler[EzSiegeRegulaer], 0);
    EXPECT_EQ(chl.GetTeam(1)->Zaehler[EzSpiele], 2);
    EXPECT_EQ(chl.GetOffenePartien(), 8);
    EXPECT_TRUE(chl.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(chl.GetAenderungsStatus(), 1);

    chl.BeendeOpenligaSync();
    EXPECT_FALSE(chl.IstOpenligaSyncAktiv());
    EXPECT_FALSE(chl.OpenligaSyncTakt(Jetzt));
}

TEST_F(EishockeyOpenliga, LigaphaseOhnePassendeTeamsStartetNicht) {
    Ligaphase();
    ASSERT_TRUE(chl.BenenneTeilnehmer(3, L"Wölfe"));
    u.Meldungen.clear();
    EXPECT_FALSE(chl.StarteOpenligaSync(Jetzt));
    EXPECT_FALSE(chl.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Titel(), L"Spielplan");
    ASSERT_EQ(chl.GetAbweichungen().GetAnzahlElemente(), 1);
    EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/1"), 0);
}

TEST_F(EishockeyOpenliga, CheckRundenBautAufUndBehaeltTeilnehmer) {
    KoPhase();
    runden.PruefeRunden();
    EXPECT_EQ(u.Titel(), L"");
    EXPECT_EQ(Runde(0), "Adler-Biber Crocs-Dachse Elche-Füchse Geier-Hirsche");
    EXPECT_EQ(Runde(1), "Adler-Dachse Elche-Geier");
    EXPECT_EQ(Runde(2), "Adler-Elche");
    EXPECT_EQ(runden.GetRunde(0)->Offen, 1);
    EXPECT_EQ(runden.GetRunde(1)->Offen, 0);
    EXPECT_TRUE(runden.GetPartie(1, false, 1)->Penalty);
    EXPECT_EQ(runden.GetPartie(1, false, 1)->Status, 1);
    EXPECT_TRUE(runden.GetPartie(0, false, 1)->Overtime);
    EXPECT_EQ(runden.GetPartie(0, false, 1)->Status, 2);

    // Ein zweiter und dritter Check bauen die Runden mit offenen Spielen wieder auf; das fertige Halbfinale
    // zeigt weiter auf dieselben Teilnehmer des Feldes.
    const Teilnehmer* halbfinale = runden.GetPartie(1, false, 0)->Heim;
    for (int i = 0; i < 2; ++i) runden.PruefeRunden();
    EXPECT_EQ(runden.GetPartie(1, false, 0)->Heim, halbfinale);
    EXPECT_EQ(Runde(0), "Adler-Biber Crocs-Dachse Elche-Füchse Geier-Hirsche");
    EXPECT_EQ(Runde(1), "Adler-Dachse Elche-Geier");
    EXPECT_EQ(runden.GetRunde(0)->Offen, 1);
    EXPECT_EQ(runden.GetRunde(2)->Offen, 1);
    std::set<std::string> feld;
    for (int i = 0; i < runden.GetFeld(); ++i) feld.insert(Name(runden.GetTeilnehmer(i)));
    EXPECT_EQ(feld, (std::set<std::string>{"Adler", "Biber", "Crocs", "Dachse", "Elche", "Füchse", "Geier",
                                           "Hirsche"}));
    EXPECT_EQ(Anfragen("/getmatchdata/ehko/2026/2"), 1);
}

// Eine Mannschaft des Halbfinales, die im vollen Feld keinen Platz findet: ihr Spiel wird nicht fertig, und
// wiederholte Checks lassen die offenen Spiele der Runde, wie sie sind; gespeichert wird weiter.
TEST_F(EishockeyOpenliga, CheckRundenZaehltOffeneSpieleNichtHoch) {
    KoPhase();
    KvArray<GroupData> gruppen;
    ASSERT_TRUE(openligaspieltag::HoleGruppen(L"ehfremd/2026", gruppen, true));
    runden.UebernimmLiga(L"ehfremd/2026", gruppen);
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"runden.kvt");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        runden.PruefeRunden();
        EXPECT_EQ(runden.GetRunde(0)->Offen, 0);
        const DelPartie& fremd = *runden.GetPartie(1, false, 1);
        ASSERT_NE(fremd.Heim, nullptr);
        EXPECT_EQ(fremd.Gast, nullptr);
        EXPECT_FALSE(fremd.Fertig);
        EXPECT_EQ(runden.GetRunde(1)->Offen, 2);
        EXPECT_EQ(runden.OnSpeichernDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    }
}

// Ältere Dateien halten ein beendetes Spiel ohne Mannschaften: es öffnet offen, und nach "Check Runden" zählt
// jede Runde so viele offene Spiele, wie sie unbeendete hat.
TEST_F(EishockeyOpenliga, CheckRundenNachAlterDateiZaehltNeu) {
    KoPhase();
    DelPartie& finale = *runden.GetPartieKaesten(2, false, 0);
    ASSERT_TRUE(!finale.Heim && !finale.Gast);
    finale.ToreHeim = 777;
    finale.ToreGast = 554;
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"alt.kvt");
    ASSERT_EQ(runden.OnSpeichernDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    runden.OnCloseDokument();
    using S = kvtest::EishockeySpielBytes;
    std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
    ASSERT_TRUE(kvtest::ErsetzeEinmal(bytes, S{.MitDritteln = true, .Heim = 777, .Gast = 554}.Bytes(),
                                      S{.Fertig = true, .MitDritteln = true, .Heim = 777, .Gast = 554}.Bytes()));
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, bytes.data(), bytes.size()));

    EishockeyRundenDok alt(&u);
    ASSERT_EQ(alt.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_FALSE(alt.GetPartie(2, false, 0)->Fertig);
    KvArray<GroupData> gruppen;
    ASSERT_TRUE(openligaspieltag::HoleGruppen(L"ehko/2026", gruppen, true));
    alt.UebernimmLiga(L"ehko/2026", gruppen);
    u.Meldungen.clear();
    alt.PruefeRunden();
    EXPECT_EQ(u.Titel(), L"");
    EXPECT_EQ(RundeVon(alt, 2), "Adler-Elche");
    int gesamt = 0;
    for (int r = 0; r < alt.GetAnzahlRunden(); ++r) {
        int offen = 0;
        for (const bool zweite : {false, true})
            for (int m = 0; const DelPartie* p = alt.GetPartie(r, zweite, m); ++m) offen += p->Fertig ? 0 : 1;
        EXPECT_EQ(alt.GetRunde(r)->Offen, offen) << r;
        gesamt += offen;
    }
    EXPECT_EQ(alt.GetRunde(2)->Offen, 1);
    EXPECT_EQ(alt.GetOffenePartien(), gesamt);
    alt.OnCloseDokument();
}

TEST_F(EishockeyOpenliga, CheckRundenSetztRueckspieleUmgekehrt) {
    KoPhase(true);
    runden.PruefeRunden();
    for (int m = 0; m < 4; ++m) {
        const DelPartie* hin = runden.GetPartie(0, false, m);
        const DelPartie* rueck = runden.GetPartie(0, true, m);
        ASSERT_TRUE(hin && rueck);
        EXPECT_EQ(rueck->Heim, hin->Gast) << m;
        EXPECT_EQ(rueck->Gast, hin->Heim) << m;
        EXPECT_FALSE(rueck->Fertig) << m;
    }
    EXPECT_EQ(Paar(runden.GetPartie(0, true, 0)), "Biber-Adler");
    // Die Rückspiele sind noch offen: 4 Rückspiele und das verschobene Hinspiel.
    EXPECT_EQ(runden.GetRunde(0)->Offen, 5);
}

TEST_F(EishockeyOpenliga, RundenLiveUndAbbruchBeiZuWenigGruppen) {
    KoPhase();
    ASSERT_TRUE(runden.StarteOpenligaSync(Jetzt));
    EXPECT_TRUE(runden.IstOpenligaSyncAktiv());
    // Das Finale von heute läuft; das verschobene Viertelfinale von gestern nicht.
    EXPECT_EQ(Runde(2), "Adler-Elche");
    EXPECT_TRUE(runden.GetPartie(2, false, 0)->Laeuft);
    EXPECT_EQ(runden.GetPartie(2, false, 0)->ToreGast, 1);
    EXPECT_FALSE(runden.GetPartie(0, false, 3)->Laeuft);
    ASSERT_TRUE(runden.OpenligaSyncTakt(Jetzt));

    // Drei Runden gegen zwei Gruppen: "Abbruch", der Abgleich endet.
    KvArray<GroupData> zwei = runden.GetOpenligaGruppen();
    zwei.DeleteElement(2);
    runden.UebernimmLiga(L"ehko/2026", zwei);
    u.Meldungen.clear();
    EXPECT_FALSE(runden.OpenligaSyncTakt(Jetzt));
    EXPECT_FALSE(runden.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Titel(), L"Abbruch");
    ASSERT_FALSE(u.Meldungen.empty());
    EXPECT_NE(u.Meldungen[0].text.find(L"Anzahl der Runden stimmt nicht"), std::wstring::npos);

    // Ein Start gegen zwei Gruppen schaltet nicht ein und sagt dasselbe.
    u.Meldungen.clear();
    EXPECT_FALSE(runden.StarteOpenligaSync(Jetzt));
    EXPECT_FALSE(runden.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Titel(), L"Abbruch");
}

TEST_F(EishockeyOpenliga, LigaphaseStartetIhreKoPhase) {
    Ligaphase();
    KoPhase();
    chl.SetKoArt(1);
    // Die Endrunden der Ligaphase sind leer: die K.-o.-Phase startet nicht, die Ligaphase schon.
    ASSERT_TRUE(chl.StarteOpenligaSync(Jetzt, &runden));
    EXPECT_FALSE(runden.IstOpenligaSyncAktiv());
    EXPECT_TRUE(runden.GetOpenligaGruppen().GetAnzahlElemente() == 0);
    EXPECT_TRUE(chl.IstOpenligaSyncAktiv());
    chl.BeendeOpenligaSync(&runden);
    EXPECT_FALSE(chl.IstOpenligaSyncAktiv());
}

// ---------------------------------------------------------------------------------------------- im Programm

SYSTEMTIME TestUhr() {
    return Jetzt;
}

std::wstring g_Liga;
bool WaehleTestLiga(OpenligaLigaWahl& wahl, HWND /*besitzer*/) {
    wahl.LigaPfad = g_Liga.c_str();
    return true;
}

bool Haken(TurnierFrame& rahmen, unsigned befehl) {
    return (::GetMenuState(::GetMenu(rahmen), befehl, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

class EishockeyLive : public EishockeyOpenliga {
protected:
    void SetUp() override {
        EishockeyOpenliga::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LiveSteuerung::SetzeUhr(&TestUhr);
        app.ohneSpeicherfrage = true;
        // Ein schweigender Server endet für den aufgegebenen Hilfsthread erst nach dieser Grenze.
        OpenligaEinstellungen::SetEmpfangsZeitlimit(2000);
    }
    void TearDown() override {
        LiveSteuerung::SetzeUhr(nullptr);
        if (!IsSkipped()) LasseAufgegebeneAuslaufen();
        OpenligaEinstellungen::SetAbrufFrist(OpenligaEinstellungen::StandardAbrufFrist);
        EishockeyOpenliga::TearDown();
    }

    static void WaehleLiga(const wchar_t* pfad) {
        g_Liga = pfad;
        RahmenUmgebung::SetzeLigaWahl(&WaehleTestLiga);
    }

    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
};

// Die Ligaphase im Rahmen: "Import OpenligaDB" startet mit Haken, bucht und zeigt; die Tabelle taktet mit
// Zeitgeber 1000 (aus: keine Anfrage); ein Spiel ist gesperrt; Ende und neuer Start; ein schweigender Server
// lässt das Fenster antworten, der Takt scheitert nach seiner Frist und nimmt den Haken.
TEST_F(EishockeyLive, LigaphaseImProgramm) {
    OpenligaEinstellungen::SetAbrufFrist(1500);
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            kvtest::Druecke(d, IDC_FP_KEINER);
            kvtest::Druecke(d, IDOK);
        });
        kvtest::AntworteMit(IDNO); // "Partien besetzen": die Paarungen kommen von Hand wie beim Dienst
        auto* dok = kvtest::LegeAn<ChlDok>(rahmen, LigaphaseVorgaben(), SlotChl);
        ASSERT_NE(dok, nullptr);
        Paarungen(*dok);
        auto* tab = dynamic_cast<ChlTab*>(rahmen.GetHauptAnsicht(SlotChl));
        auto* tabelle = dynamic_cast<ChlAnsicht*>(rahmen.GetBereich(SlotChl));
        ASSERT_TRUE(tab && tabelle);
        EXPECT_FALSE(kvtest::MenueGrau(::GetMenu(rahmen), ID_CHL_OPENLIGA));
        const auto takt = [&] { tabelle->SendMessageW(WM_TIMER, ChlAnsicht::TimerSync, 0); };
        const auto offene = [&] { return kvtest::Text(rahmen.GetStatusLeiste().GetText(1)); };

        takt();
        EXPECT_EQ(Anfragen("/getlastchangedate/chl/2026/2"), 0);

        // Spieltag 2 (heute) ist der aktive Reiter: der Start legt ihn neu aus und zeichnet ihn mit Live-Bild.
        tab->SetAktivTab(1);
        CHlPhasenAnsicht* seite = tab->GetAktivenSpieltag();
        ASSERT_NE(seite, nullptr);
        WaehleLiga(L"chl/2026");
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_OPENLIGA, 0);
        EXPECT_TRUE(dok->IstOpenligaSyncAktiv());
        EXPECT_TRUE(Haken(rahmen, ID_CHL_OPENLIGA));
        EXPECT_EQ(kvtest::Dialoge().size(), 0u);
        EXPECT_EQ(Paar(dok->GetPartie(0, 0)) + " " + std::to_string(dok->GetPartie(0, 0)->ToreHeim) + ":" +
                      std::to_string(dok->GetPartie(0, 0)->ToreGast),
                  "Falken-Adler 2:3");
        EXPECT_EQ(offene(), L"Anzahl offener Spiele: 7");

        // Ein Klick auf ein Spiel ist gesperrt.
        EXPECT_GT(seite->GetBlinkbereich().Breite(), 0);
        const DelPartie& heute = *dok->GetPartie(1, 0);
        ASSERT_GT(heute.Rechteck.Height, 0.0f);
        kvtest::LeereDialoge();
        kvtest::Klicke(*seite, kvtest::Punkt(*seite, heute.Rechteck, static_cast<int>(heute.Rechteck.Width) / 2, 70));
        EXPECT_EQ(Meldungen(), L"Achtung");
        EXPECT_FALSE(heute.Fertig);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"Chl_Live.png")));

        // Erster Takt: Spieltag 2 unverändert; zweiter: der Dienst öffnet Falken-Tiger wieder.
        takt();
        EXPECT_EQ(Anfragen("/getlastchangedate/chl/2026/2"), 2);
        EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/2"), 2);
        takt();
        EXPECT_EQ(Anfragen("/getmatchdata/chl/2026/2"), 3);
        EXPECT_FALSE(dok->GetPartie(1, 1)->Fertig);
        EXPECT_EQ(offene(), L"Anzahl offener Spiele: 8");
        EXPECT_TRUE(Haken(rahmen, ID_CHL_OPENLIGA));

        // Ende und wieder an ("Eintrag vorhanden": dieselbe Liga).
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_OPENLIGA, 0);
        EXPECT_FALSE(dok->IstOpenligaSyncAktiv());
        EXPECT_FALSE(Haken(rahmen, ID_CHL_OPENLIGA));
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDYES);
        rahmen.SendMessageW(WM_COMMAND, ID_CHL_OPENLIGA, 0);
        EXPECT_EQ(Meldungen(), L"Eintrag vorhanden");
        EXPECT_TRUE(Haken(rahmen, ID_CHL_OPENLIGA));

        TaktGegenStummenServer(rahmen, takt, 2);
        EXPECT_FALSE(dok->IstOpenligaSyncAktiv());
        EXPECT_FALSE(Haken(rahmen, ID_CHL_OPENLIGA));
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }, 1400, 860), 0);
}

// Die Runden allein im Rahmen: "Check Runden" baut nach dem Dienst auf, "Import von OpenligaDB" startet mit
// Haken, das laufende Finale blinkt, Ergebnisse sind gesperrt, Zeitgeber 1000 taktet; zwei Gruppen für drei
// Runden brechen ab und nehmen den Haken.
TEST_F(EishockeyLive, RundenImProgramm) {
    ASSERT_EQ(app.StarteMitRahmen(temp, [&](TurnierFrame& rahmen) {
        ModusEinstellungen e;
        e.Modus = eishockey::ModusRunden;
        e.FeldGroesse = 8;
        e.Titel = L"Cup";
        kvtest::LeereDialoge();
        auto* dok = kvtest::LegeAn<EishockeyRundenDok>(rahmen, e, SlotEishockeyRunden);
        ASSERT_NE(dok, nullptr);
        auto* ansicht = dynamic_cast<EishockeyRundenAnsicht*>(rahmen.GetHauptAnsicht(SlotEishockeyRunden));
        ASSERT_NE(ansicht, nullptr);
        const wchar_t* namen[] = {L"Adler", L"Biber", L"Crocs", L"Dachse", L"Elche", L"Füchse", L"Geier", L"Hirsche"};
        for (int i = 0; i < 8; ++i) {
            bool doppelt = false;
            dok->BenenneInErsterRunde(i / 2, i % 2 + 1, namen[i], doppelt);
        }
        for (unsigned befehl : {ID_EISRUNDEN_OPENLIGA, ID_EISRUNDEN_CHECK})
            EXPECT_FALSE(kvtest::MenueGrau(::GetMenu(rahmen), befehl)) << befehl;
        const auto takt = [&](unsigned id) { ansicht->SendMessageW(WM_TIMER, id, 0); };

        WaehleLiga(L"ehko/2026");
        kvtest::LeereDialoge();
        rahmen.SendMessageW(WM_COMMAND, ID_EISRUNDEN_CHECK, 0);
        EXPECT_EQ(Meldungen(), L"");
        EXPECT_EQ(RundeVon(*dok, 1), "Adler-Dachse Elche-Geier");
        EXPECT_EQ(RundeVon(*dok, 2), "Adler-Elche");
        EXPECT_FALSE(dok->IstOpenligaSyncAktiv());

        kvtest::AntworteMit(IDYES); // "Eintrag vorhanden"
        rahmen.SendMessageW(WM_COMMAND, ID_EISRUNDEN_OPENLIGA, 0);
        EXPECT_EQ(Meldungen(), L"Eintrag vorhanden");
        EXPECT_TRUE(dok->IstOpenligaSyncAktiv());
        EXPECT_TRUE(Haken(rahmen, ID_EISRUNDEN_OPENLIGA));
        EXPECT_TRUE(dok->GetPartie(2, false, 0)->Laeuft);

        // Das offene Viertelfinale: Ergebnis gesperrt.
        ansicht->ZeigeRunde(0);
        const DelPartie& offen = *dok->GetPartie(0, false, 3);
        ASSERT_FALSE(offen.Fertig);
        kvtest::LeereDialoge();
        kvtest::Klicke(*ansicht, kvtest::Punkt(*ansicht, offen.Rechteck, static_cast<int>(offen.Rechteck.Width) / 2, 70));
        EXPECT_EQ(Meldungen(), L"Achtung");
        EXPECT_FALSE(offen.Fertig);

        // Das laufende Finale mit Live-Bild, das im Takt 138 blinkt.
        ansicht->ZeigeRunde(2);
        ansicht->UpdateWindow();
        EXPECT_GT(ansicht->GetBlinkbereich().Breite(), 0);
        const bool phase = ansicht->GetBlinkphase();
        takt(SpielplanAnsicht::TimerBlinken);
        EXPECT_NE(ansicht->GetBlinkphase(), phase);
        EXPECT_TRUE(kvtest::SpeichereBildschirmPng(rahmen, kvtest::BildDatei(L"EishockeyRunden_Live.png")));

        const int vorher = Anfragen("/getlastchangedate/ehko/2026/3");
        takt(EishockeyRundenAnsicht::TimerRundenSync);
        EXPECT_EQ(Anfragen("/getlastchangedate/ehko/2026/3"), vorher + 1);
        EXPECT_TRUE(Haken(rahmen, ID_EISRUNDEN_OPENLIGA));

        KvArray<GroupData> zwei = dok->GetOpenligaGruppen();
        zwei.DeleteElement(2);
        dok->UebernimmLiga(L"ehko/2026", zwei);
        kvtest::LeereDialoge();
        takt(EishockeyRundenAnsicht::TimerRundenSync);
        EXPECT_FALSE(dok->IstOpenligaSyncAktiv());
        EXPECT_FALSE(Haken(rahmen, ID_EISRUNDEN_OPENLIGA));
        EXPECT_EQ(Meldungen(), L"Abbruch");
        // Aus blinkt nichts mehr.
        const bool aus = ansicht->GetBlinkphase();
        takt(SpielplanAnsicht::TimerBlinken);
        EXPECT_EQ(ansicht->GetBlinkphase(), aus);
        kvtest::SchliesseOhneSpeichern(rahmen);
    }, 1400, 860), 0);
}

} // namespace
