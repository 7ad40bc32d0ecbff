// Die Eishockey-Liga mit OpenligaDB gegen den Ersatzserver, dessen Antworten aus der PWHL-Saison 2024 der
// Realdaten erzeugt werden (tests/scripts/openliga_pwhl.py): sechs Mannschaften, die Hauptrunde in 20
// Spieltagen, deren Halbfinale als Pre-Playoffs und deren Finale. Der Plan der Liga kommt aus denselben
// Antworten (Paarungen, dann "Check Zeiten"). Dazu Teamprüfung, wieder geöffnete Spiele, eine unveränderte
// Stufe, ein Fehlschlag und im echten Programm Menü, Haken und ein schweigender Server.
#include "app/modes/icehockeyleague/DELAnmeldung.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/icehockeyleague/DELPhasenAnsicht.h"
#include "app/modes/icehockeyleague/DELPlayOFFAnsicht.h"
#include "app/modes/icehockeyleague/DELSeite.h"
#include "app/modes/icehockeyleague/DELTab.h"
#include "app/openliga/DialogTurnierOpenliga.h"
#include "app/openliga/OpenligaEinstellungen.h"
#include "app/resources/DELAnsichtenIds.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/SpielplanAnsicht.h"
#include "app/shell/update/WarteSchleife.h"
#include "gantrel/window/KvFensterListe.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvPlanHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvPruefApp.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::Uhrzeit;

const wchar_t* const Teams[] = {L"Toronto", L"New York", L"Ottawa", L"Montreal", L"Boston", L"Minnesota"};
constexpr int Spieltage = 20;

// Was ein Spiel des Dienstes einer Mannschaft bringt, unabhängig vom Programm aus den Ergebnisnamen gelesen.
struct Bilanz {
    int spiele = 0, punkte = 0, siegeOt = 0, siegePen = 0, toreFuer = 0;
};

class DELOpenliga : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        u.Einstellungen = kvtest::EishockeyLiga(6, L"PWHL");
        u.Einstellungen.BestOfPrePlayoff = 5;
        u.Einstellungen.BestOfPlayoff = 5;
        ASSERT_TRUE(dok.ErstelleNeu(u.Einstellungen)); // "Partien besetzen": nein
        ASSERT_EQ(dok.GetAnzahlSpieltage(), Spieltage);
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, KvStringW(Teams[i])));
        // Die Paarungen der Spieltage wie beim Dienst; die Anstöße holt "Check Zeiten".
        for (int d = 0; d < Spieltage; ++d) {
            KvArray<matcholgdb> spiele;
            ASSERT_TRUE(OpenligaDienst::ParseMatchDaten(Hole(Pfad(L"getmatchdata", d + 1).c_str()), spiele));
            for (long long k = 0; k < spiele.GetAnzahlElemente(); ++k) {
                ASSERT_TRUE(dok.SetzeTeilnehmer(d, static_cast<int>(k), 1, dok.FindeTeilnehmerIndex(spiele[k].team1.teamName)));
                ASSERT_TRUE(dok.SetzeTeilnehmer(d, static_cast<int>(k), 2, dok.FindeTeilnehmerIndex(spiele[k].team2.teamName)));
                dienst.push_back(spiele[k]);
            }
        }
        ASSERT_TRUE(OpenligaDienst::HoleJsonVonOpenliga(OpenligaEinstellungen::Adresse(L"/_zuruecksetzen"), leer));
        u.Liga.LigaPfad = L"pwhl/2024";
    }

    static std::wstring Pfad(const wchar_t* art, int n) {
        return L"/" + std::wstring(art) + L"/pwhl/2024/" + std::to_wstring(n);
    }

    std::map<std::wstring, Bilanz> Erwartet() const {
        std::map<std::wstring, Bilanz> b;
        for (const matcholgdb& s : dienst) {
            int h = 0, g = 0;
            bool ot = false, pen = false;
            for (long long i = 0; i < s.matchResults.GetAnzahlElemente(); ++i) {
                const std::wstring name = Text(s.matchResults[i].resultName);
                h = s.matchResults[i].pointsTeam1;
                g = s.matchResults[i].pointsTeam2;
                ot = ot || name == L"nach Verlängerung";
                pen = pen || name == L"nach Penalty";
            }
            Bilanz& heim = b[Text(s.team1.teamName)];
            Bilanz& gast = b[Text(s.team2.teamName)];
            Bilanz& sieger = h > g ? heim : gast;
            Bilanz& verlierer = h > g ? gast : heim;
            ++heim.spiele;
            ++gast.spiele;
            heim.toreFuer += h;
            gast.toreFuer += g;
            sieger.punkte += ot || pen ? 2 : 3;
            verlierer.punkte += ot || pen ? 1 : 0;
            sieger.siegeOt += ot;
            sieger.siegePen += pen;
        }
        return b;
    }

    // "Check Zeiten" erst wie der Takt (die ersten vier offenen Spieltage), dann wie der Befehl (alle).
    void HoleAnstoesse() {
        dok.PruefeAnstosszeiten(DELDok::ZeitenGrenzeTakt);
        EXPECT_TRUE(dok.GetPartie(3, 0)->AnstossBekannt);
        EXPECT_FALSE(dok.GetPartie(4, 0)->AnstossBekannt);
        EXPECT_EQ(Anfragen("/getmatchdata/pwhl/2024/5"), 0);
        dok.PruefeAnstosszeiten(DELDok::ZeitenGrenzeBefehl);
        EXPECT_EQ(Anfragen("/getmatchdata/pwhl/2024/20"), 1);
    }

    const Satz& Serie(int s, int k) const { return *dok.GetSerie(s, k); }

    // Das Viertelfinale Toronto - Ottawa von Hand (Anstöße über den Import, Tore, Drittel): zwei Spiele fertig,
    // das dritte läuft. Gespeichert als hand.del; das Dokument des Testfalls ist danach zu.
    std::wstring SpeichereHandViertelfinale(kvtest::TempOrdner& ordner) {
        EXPECT_TRUE(dok.SetzeSerie(1, 0, L"Toronto", L"Ottawa"));
        const std::wstring plan = ordner.Datei(L"viertel.csv");
        EXPECT_TRUE(kvtest::SchreibeUtf16(plan, L"\xFEFFViertelfinale\r\n"
                                                L"Spiel Nr. 1\r\n01.04.2024,19:30,Toronto,Ottawa\r\n"
                                                L"Spiel Nr. 2\r\n03.04.2024,19:30,Ottawa,Toronto\r\n"
                                                L"Spiel Nr. 3\r\n05.04.2024,19:30,Toronto,Ottawa\r\n"));
        EXPECT_TRUE(dok.ImportierePlayoffPartien(plan.c_str()));
        const struct {
            int spiel, seite, heim, gast;
            const wchar_t* minute;
        } tore[] = {{0, 1, 1, 0, L"4"}, {0, 2, 1, 1, L"25"}, {0, 1, 2, 1, L"48"}, {1, 2, 0, 1, L"33"},
                    {2, 2, 0, 1, L"12"}};
        for (const auto& t : tore) {
            Trefferliste tor;
            tor.Torschuetze = L"Spooner";
            tor.Minute = t.minute;
            tor.Seite = t.seite;
            tor.StandHeim = t.heim;
            tor.StandGast = t.gast;
            EXPECT_TRUE(dok.FuegeTorHinzu(1, 0, t.spiel, tor));
        }
        const DelStand staende[] = {{2, 1, {1, 0, 0, 1, 1, 0}, true, false, DelEntscheidung::Regulaer},
                                    {0, 1, {0, 0, 0, 1, 0, 0}, true, false, DelEntscheidung::Regulaer},
                                    {0, 1, {0, 1, 0, 0, 0, 0}, false, true, DelEntscheidung::Regulaer}};
        for (int g = 0; g < 3; ++g) EXPECT_TRUE(dok.TrageSerienStandEin(1, 0, g, staende[g]));
        EXPECT_TRUE(Serie(1, 0).Spiele[2].SatzLaeuft);
        const std::wstring hand = ordner.Datei(L"hand.del");
        EXPECT_EQ(dok.OnSpeichernDokument(hand.c_str()), 1);
        dok.OnCloseDokument(); // gibt die Datei frei
        return hand;
    }

    // Die Liga von hand.del mit gewählter Liga (die Anstöße der Hauptrunde bringt der Dienst leer) in einer
    // eigenen Datei: der Stand vor einem Befehl.
    std::wstring MitLiga(kvtest::TempOrdner& ordner, const std::wstring& hand, const wchar_t* liga) {
        DELDok d{&u};
        EXPECT_EQ(d.OnOpenDokument(hand.c_str()), 1);
        u.Liga.LigaPfad = liga;
        d.PruefeAnstosszeiten(DELDok::ZeitenGrenzeTakt);
        EXPECT_EQ(Text(d.GetLigaPfad()), liga);
        std::wstring name(liga);
        name = ordner.Datei((name.substr(0, name.find(L'/')) + L".del").c_str());
        EXPECT_EQ(d.OnSpeichernDokument(name.c_str()), 1);
        d.OnCloseDokument();
        return name;
    }

    // Eine Stufe als Text: Serien mit Namen und Siegen, je Spiel Seiten, Stand und Marken, die Liste.
    std::wstring Stufe(int s) const { return Stufe(s, dok); }
    static std::wstring Stufe(int s, const DELDok& dok) {
        const PlayoffRunde& r = *dok.GetStufe(s);
        std::wstring t;
        for (long long k = 0; k < r.Serien.GetAnzahlElemente(); ++k) {
            const Satz& serie = r.Serien[k];
            t += Text(serie.Team1) + L"-" + Text(serie.Team2) + L" " + std::to_wstring(serie.SiegeTeam1) +
                 L":" + std::to_wstring(serie.SiegeTeam2) + L"[";
            for (long long g = 0; g < serie.Spiele.GetAnzahlElemente(); ++g) {
                const SatzPartien& sp = serie.Spiele[g];
                t += Text(sp.Heim) + L"-" + Text(sp.Gast) + L" " + std::to_wstring(sp.PunkteHeim) + L":" +
                     std::to_wstring(sp.PunkteGast) + (sp.SatzFertig ? L"F" : L"") +
                     (sp.Aktiv ? L"A;" : L";");
            }
            t += L"]";
        }
        for (long long q = 0; q < r.Qualifiziert.GetAnzahlElemente(); ++q)
            t += L"|" + Text(r.Qualifiziert[q]);
        return t;
    }

    kvtest::TestUmgebung u;
    DELDok dok{&u};
    std::vector<matcholgdb> dienst;
    KvStringA leer;
};

// Die Saison im ganzen: "Check Zeiten" holt jeden Anstoß (der Takt nur die der ersten vier offenen
// Spieltage), der Start bucht jedes Spiel der Hauptrunde mit Overtime und Penalty wie der Dienst und füllt die Serien.
TEST_F(DELOpenliga, SaisonAusDenRealdaten) {
    HoleAnstoesse();
    for (int d = 0; d < Spieltage; ++d)
        for (int m = 0; m < dok.GetSpieleProSpieltag(); ++m)
            if (dok.GetPartie(d, m)->Heim) {
                EXPECT_TRUE(dok.GetPartie(d, m)->AnstossBekannt) << d << "/" << m;
            }
    const tm& erstes = dok.GetPartie(0, 0)->Anstoss;
    EXPECT_EQ(erstes.tm_year * 10000 + erstes.tm_mon * 100 + erstes.tm_mday, 20240101);

    EXPECT_EQ(u.LigaFragen, 1);
    u.Meldungen.clear();
    u.Antworten.push_back(IDYES); // "Eintrag vorhanden": dieselbe Liga
    ASSERT_TRUE(dok.StarteOpenligaSync(Uhrzeit(2024, 6, 1, 12, 0)));
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    EXPECT_EQ(u.Titel(), L"Eintrag vorhanden");
    EXPECT_EQ(u.LigaFragen, 1);
    EXPECT_EQ(dok.GetOffenePartien(), dok.GetGesamtPartien() - static_cast<int>(dienst.size()));

    const auto erwartet = Erwartet();
    int ot = 0, pen = 0;
    for (int i = 0; i < 6; ++i) {
        const Teilnehmer& t = *dok.GetTeam(i);
        const Bilanz& b = erwartet.at(Text(t.Name));
        SCOPED_TRACE(kvtest::Utf8(t.Name.getData()));
        EXPECT_EQ(t.Zaehler[EzSpiele], b.spiele);
        EXPECT_EQ(t.Zaehler[EzPunkte], b.punkte);
        EXPECT_EQ(t.Zaehler[EzSiegeOvertime], b.siegeOt);
        EXPECT_EQ(t.Zaehler[EzSiegePenalty], b.siegePen);
        EXPECT_EQ(t.Zaehler[EzToreFuer], b.toreFuer);
        ot += b.siegeOt;
        pen += b.siegePen;
    }
    // Die Saison hat beide Entscheidungen; ein Spiel mit Penalty trägt die Marke und seine Tore.
    EXPECT_GT(ot, 5);
    EXPECT_GT(pen, 3);
    bool penaltyGesehen = false;
    for (int d = 0; d < Spieltage && !penaltyGesehen; ++d)
        for (int m = 0; m < dok.GetSpieleProSpieltag(); ++m) {
            const DelPartie& p = *dok.GetPartie(d, m);
            if (!p.Penalty) continue;
            penaltyGesehen = true;
            EXPECT_FALSE(p.Overtime);
            EXPECT_TRUE(p.Fertig);
            EXPECT_EQ(p.Treffer.GetAnzahlElemente(), p.ToreHeim + p.ToreGast);
            EXPECT_EQ(p.Drittel[p.ToreHeim > p.ToreGast ? DwPenaltyHeim : DwPenaltyGast], 1);
        }
    EXPECT_TRUE(penaltyGesehen);

    // Pre-Playoffs (das Halbfinale der Saison): Montreal - Boston 0:3 entschieden, Toronto - Minnesota 2:2 mit
    // offenem fünftem Spiel. Viertelfinale ohne Gruppe, Halbfinale leer, Finale Minnesota 3:2.
    const Satz& mtlBos = Serie(0, 1);
    EXPECT_EQ(Text(mtlBos.Team1) + L"-" + Text(mtlBos.Team2), L"Montreal-Boston");
    EXPECT_EQ(mtlBos.SiegeTeam1 * 10 + mtlBos.SiegeTeam2, 3);
    const Satz& torMin = Serie(0, 0);
    EXPECT_EQ(Text(torMin.Team1) + L"-" + Text(torMin.Team2), L"Toronto-Minnesota");
    EXPECT_EQ(torMin.SiegeTeam1 * 10 + torMin.SiegeTeam2, 22);
    EXPECT_TRUE(torMin.Spiele[4].Aktiv);
    EXPECT_FALSE(torMin.Spiele[4].SatzFertig);
    EXPECT_EQ(Text(torMin.Spiele[4].Heim), L"Toronto");
    ASSERT_EQ(dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetStufe(0)->Qualifiziert[0]), L"Boston");
    EXPECT_EQ(Text(Serie(1, 0).Team1), L"");
    EXPECT_EQ(Text(Serie(2, 0).Team1), L"");
    const Satz& finale = Serie(3, 0);
    EXPECT_EQ(Text(finale.Team1) + L"-" + Text(finale.Team2), L"Boston-Minnesota");
    EXPECT_EQ(finale.SiegeTeam1 * 10 + finale.SiegeTeam2, 23);
    EXPECT_TRUE(finale.Spiele[3].Overtime); // 0:1 in der zweiten Overtime
    ASSERT_EQ(dok.GetStufe(3)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetStufe(3)->Qualifiziert[0]), L"Minnesota");
    dok.BeendeOpenligaSync();
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
}

// Takte: eine unveränderte Stufe überspringt nur sich selbst; ein wieder geöffnetes Finalspiel geht über die
// Serie zurück, ein wieder geöffnetes Ligaspiel aus der Tabelle; ein gescheiterter Abruf schaltet ab.
TEST_F(DELOpenliga, TakteOeffnenWiederUndScheitern) {
    HoleAnstoesse();
    const SYSTEMTIME finaltag = Uhrzeit(2024, 5, 29, 21, 0);
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(finaltag));
    const int offen = dok.GetOffenePartien();
    const Satz& finale = Serie(3, 0);
    ASSERT_EQ(finale.SiegeTeam2, 3);

    // Takt 1: Pre-Playoffs (offenes Spiel) und Finale (heute) werden geholt, nichts Neues.
    const int preVorher = Anfragen("/getmatchdata/pwhl/2024/21");
    ASSERT_TRUE(dok.OpenligaSyncTakt(finaltag));
    EXPECT_EQ(Anfragen("/getmatchdata/pwhl/2024/21"), preVorher + 1);
    EXPECT_EQ(finale.SiegeTeam2, 3);
    // Takt 2: die Pre-Playoffs sind unverändert, das Finale nicht: sein letztes Spiel ist wieder offen.
    ASSERT_TRUE(dok.OpenligaSyncTakt(finaltag));
    EXPECT_EQ(Anfragen("/getmatchdata/pwhl/2024/21"), preVorher + 1);
    EXPECT_EQ(Anfragen("/getmatchdata/pwhl/2024/24"), 3);
    EXPECT_EQ(finale.SiegeTeam1 * 10 + finale.SiegeTeam2, 22);
    EXPECT_FALSE(finale.Spiele[4].SatzFertig);
    EXPECT_TRUE(finale.Spiele[4].Aktiv);
    EXPECT_EQ(dok.GetStufe(3)->Qualifiziert.GetAnzahlElemente(), 0);
    EXPECT_EQ(dok.GetOffenePartien(), offen);

    // Am zweiten Tag der Saison öffnet der Dienst Ottawa - Montreal (3:2 n. V.) wieder.
    const Teilnehmer& mtl = *dok.GetTeam(dok.FindeTeilnehmerIndex(KvStringW(L"Montreal")));
    const int punkte = mtl.Zaehler[EzPunkte], spiele = mtl.Zaehler[EzSpiele];
    const SYSTEMTIME zweiterTag = Uhrzeit(2024, 1, 2, 21, 0);
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.OpenligaSyncTakt(zweiterTag));
    EXPECT_EQ(mtl.Zaehler[EzPunkte], punkte - 2);
    EXPECT_EQ(mtl.Zaehler[EzSpiele], spiele - 1);
    EXPECT_EQ(mtl.Zaehler[EzSiegeOvertime], Erwartet().at(L"Montreal").siegeOt - 1);
    EXPECT_EQ(dok.GetOffenePartien(), offen + 1);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    int tag = -1;
    const DelPartie* ottMtl = dok.FindeBegegnung(0, KvStringW(L"Ottawa"), KvStringW(L"Montreal"), tag);
    ASSERT_NE(ottMtl, nullptr);
    EXPECT_FALSE(ottMtl->Fertig);
    EXPECT_TRUE(ottMtl->Laeuft);
    EXPECT_FALSE(ottMtl->Overtime);

    // Der Server stirbt: der Takt scheitert, schaltet ab und sagt es einmal.
    u.Meldungen.clear();
    Hole(L"/_sterben/0");
    EXPECT_FALSE(dok.OpenligaSyncTakt(zweiterTag));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"ausgeschaltet"), std::wstring::npos);
}

// Von Hand eingetragene Serien bleiben, wo der Dienst nichts für ihre Stufe hat: das Viertelfinale hat dort
// keine Gruppe, das Halbfinale eine leere Antwort. Scheitert der Abruf, bleibt jede Stufe, wie sie war, und
// das Dokument ungeändert.
TEST_F(DELOpenliga, HandSerienBleibenBeiCheckRunden) {
    HoleAnstoesse();
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(Uhrzeit(2024, 6, 1, 12, 0)));
    dok.BeendeOpenligaSync();
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"Toronto", L"Ottawa"));
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 3, 1, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeSerie(2, 0, L"Boston", L"Montreal"));
    ASSERT_TRUE(dok.SetzeSerienspiel(2, 0, 0, 2, 1, DelEntscheidung::Overtime));
    const std::wstring viertel = Stufe(1), halb = Stufe(2);
    ASSERT_NE(viertel.find(L"3:1F"), std::wstring::npos) << kvtest::Utf8(viertel);
    dok.ImportierePlayoffsVonOpenliga();
    EXPECT_EQ(Stufe(1), viertel);
    EXPECT_EQ(Stufe(2), halb);

    // Der Server stirbt: "Check Runden" scheitert an den Pre-Playoffs (ihr fünftes Spiel ist offen).
    kvtest::TempOrdner ordner;
    const std::wstring vorher = ordner.Datei(L"vorher.del"), nachher = ordner.Datei(L"nachher.del");
    ASSERT_EQ(dok.OnSpeichernDokument(vorher.c_str()), 1);
    const std::wstring pre = Stufe(0);
    Hole(L"/_sterben/0");
    u.Meldungen.clear();
    dok.ImportierePlayoffsVonOpenliga();
    EXPECT_EQ(u.Meldungen.size(), 1u);
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_EQ(Stufe(0), pre);
    ASSERT_EQ(dok.OnSpeichernDokument(nachher.c_str()), 1);
    dok.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(nachher), kvtest::LeseDatei(vorher));
}

// Ein Viertelfinale von Hand (Anstöße, zwei fertige Spiele mit Toren und Dritteln, das dritte läuft) bleibt
// Byte für Byte, wenn der Dienst keine Gruppe dafür hat, leer antwortet oder nur ein Spiel bringt, das keine
// Eingabe annähme (1000:1): bei "Check Runden" wie beim Start von "Import OpenligaDB". Eine gültige Antwort
// besetzt die Stufe neu; das laufende Spiel läuft weiter.
TEST_F(DELOpenliga, HandViertelfinaleBleibtOhneBrauchbareAntwort) {
    kvtest::TempOrdner ordner;
    const std::wstring hand = SpeichereHandViertelfinale(ordner);
    for (const wchar_t* liga : {L"ohne/2024", L"leer/2024", L"tausend/2024", L"gueltig/2024"}) {
        SCOPED_TRACE(kvtest::Utf8(liga));
        const bool gueltig = std::wstring(liga) == L"gueltig/2024";
        const std::wstring vorher = MitLiga(ordner, hand, liga);
        for (bool start : {false, true}) {
            SCOPED_TRACE(start ? "Start" : "Check Runden");
            DELDok liga2{&u};
            ASSERT_EQ(liga2.OnOpenDokument(vorher.c_str()), 1);
            // Die Stufe wird wirklich gefragt: beim Start im ersten Abgleich und danach zum Füllen.
            const std::string stufe = "/getmatchdata/" + kvtest::Utf8(liga) + "/22";
            const int gefragt = Anfragen(stufe.c_str());
            if (start) {
                u.Antworten.push_back(IDYES); // "Eintrag vorhanden"
                EXPECT_TRUE(liga2.StarteOpenligaSync(Uhrzeit(2024, 6, 1, 12, 0)));
                liga2.BeendeOpenligaSync();
            } else {
                liga2.ImportierePlayoffsVonOpenliga();
            }
            const bool mitGruppe = std::wstring(liga) != L"ohne/2024";
            EXPECT_EQ(Anfragen(stufe.c_str()) - gefragt, mitGruppe ? (start ? 2 : 1) : 0);
            const Satz& serie = *liga2.GetSerie(1, 0);
            EXPECT_TRUE(serie.Spiele[2].SatzLaeuft);
            if (gueltig) {
                EXPECT_EQ(serie.SiegeTeam1 * 10 + serie.SiegeTeam2, 20);
                EXPECT_EQ(Text(serie.Spiele[2].Heim) + L"-" + Text(serie.Spiele[2].Gast), L"Toronto-Ottawa");
                EXPECT_FALSE(serie.Spiele[2].SatzFertig);
                EXPECT_EQ(serie.Spiele[0].Treffer.GetAnzahlElemente(), 2);
                liga2.OnCloseDokument();
            } else {
                const std::wstring nachher = ordner.Datei(L"nachher.del");
                ASSERT_EQ(liga2.OnSpeichernDokument(nachher.c_str()), 1);
                liga2.OnCloseDokument();
                EXPECT_EQ(kvtest::LeseDatei(nachher), kvtest::LeseDatei(vorher));
            }
        }
    }
}

// Der Dienst bringt fürs Viertelfinale nur Toronto - Ottawa, deren Serie im Halbfinale schon jedes Spiel
// besetzt: kein Spiel der Antwort fände nach dem Leeren einen Platz. "Check Runden" lässt das Viertelfinale
// von Hand (Boston - Montreal, ein Spiel fertig) dann Byte für Byte, statt es zu leeren und nichts zu setzen.
TEST_F(DELOpenliga, CheckRundenLeertKeineStufeOhnePlatz) {
    kvtest::TempOrdner ordner;
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"Boston", L"Montreal"));
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 3, 1, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeSerie(2, 0, L"Toronto", L"Ottawa"));
    const std::wstring hand = ordner.Datei(L"hand.del");
    ASSERT_EQ(dok.OnSpeichernDokument(hand.c_str()), 1);
    dok.OnCloseDokument();
    const std::wstring vorher = MitLiga(ordner, hand, L"gueltig/2024");
    DELDok liga{&u};
    ASSERT_EQ(liga.OnOpenDokument(vorher.c_str()), 1);
    const std::wstring viertel = Stufe(1, liga);
    const int gefragt = Anfragen("/getmatchdata/gueltig/2024/22");
    liga.ImportierePlayoffsVonOpenliga();
    EXPECT_EQ(Anfragen("/getmatchdata/gueltig/2024/22") - gefragt, 1);
    EXPECT_EQ(Stufe(1, liga), viertel);
    const std::wstring nachher = ordner.Datei(L"nachher.del");
    ASSERT_EQ(liga.OnSpeichernDokument(nachher.c_str()), 1);
    liga.OnCloseDokument();
    EXPECT_EQ(kvtest::LeseDatei(nachher), kvtest::LeseDatei(vorher));
}

// Im echten Programm: die Namenswahl der Playoffs, offen über dem dritten Spiel des Viertelfinales, geht mit
// "Check Runden" (der Dienst besetzt die Stufe neu), und eine Wahl danach setzt nichts. Während des
// Abgleichs öffnet kein Klick sie, und eine Wahl sagt "Achtung" und setzt nichts.
TEST_F(DELOpenliga, PlayoffNamenswahlGehtMitDemPlan) {
    kvtest::LiveUhr uhr(Uhrzeit(2024, 6, 1, 12, 0));
    kvtest::TempOrdner ordner;
    const std::wstring hand = SpeichereHandViertelfinale(ordner);
    const std::wstring gueltig = MitLiga(ordner, hand, L"gueltig/2024");
    const std::wstring ohne = MitLiga(ordner, hand, L"ohne/2024");
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        rahmen.SetWindowPos(HWND_TOP, 0, 0, 1600, 900, SWP_SHOWWINDOW);
        for (bool imAbgleich : {false, true}) {
            SCOPED_TRACE(imAbgleich ? "im Abgleich" : "Check Runden");
            auto* liga = kvtest::OeffneWieder<DELDok>(rahmen, imAbgleich ? ohne : gueltig, SlotDEL);
            ASSERT_NE(liga, nullptr);
            auto* tab = dynamic_cast<DELTab*>(rahmen.GetHauptAnsicht(SlotDEL));
            ASSERT_NE(tab, nullptr);
            tab->SetAktivTab(1);
            DELPlayOFFAnsicht& po = *tab->GetPlayoffs();
            liga->SetzeAktStufe(1);
            kvtest::PumpeNachrichten();
            const SatzPartien& drittes = liga->GetSerie(1, 0)->Spiele[2];
            KvComboBox& wahl = po.GetNamenWahl();
            const auto klickeHeim = [&] {
                po.Aktualisiere();
                const int x = static_cast<int>(drittes.SatzBox.Width) / 2 - 100;
                kvtest::Klicke(po, kvtest::Punkt(po, drittes.SatzBox, x, 40));
            };
            klickeHeim();
            ASSERT_TRUE(::IsWindowVisible(wahl));
            ASSERT_EQ(wahl.GetCount(), 2);
            kvtest::LeereDialoge();
            kvtest::AntworteMit(IDYES); // "Eintrag vorhanden"
            rahmen.SendMessageW(WM_COMMAND, imAbgleich ? ID_DEL_OPENLIGA : ID_DEL_CHECK_RUNDEN, 0);
            kvtest::PumpeNachrichten();
            EXPECT_EQ(liga->IstOpenligaSyncAktiv(), imAbgleich);
            EXPECT_FALSE(::IsWindowVisible(wahl));
            EXPECT_EQ(wahl.GetCount(), 0);
            const std::wstring stufe = Stufe(1, *liga);
            if (!imAbgleich) {
                EXPECT_NE(stufe.find(L"Toronto-Ottawa 0:1A;"), std::wstring::npos) << kvtest::Utf8(stufe);
                wahl.SetCurSel(0);
                ::SendMessageW(po, WM_COMMAND, MAKEWPARAM(DELSeite::NamenWahlId, CBN_SELENDOK),
                               reinterpret_cast<LPARAM>(static_cast<HWND>(wahl)));
            } else {
                // Kein Klick öffnet sie; eine Wahl, die den Start überstanden hätte, sagt "Achtung".
                kvtest::LeereDialoge();
                klickeHeim();
                EXPECT_FALSE(::IsWindowVisible(wahl));
                wahl.AddString(L"Ottawa");
                kvtest::WaehleInListe(po, wahl, DELSeite::NamenWahlId, L"Ottawa");
                EXPECT_EQ(kvtest::DialogTitel(), (std::vector<std::wstring>{L"Achtung", L"Achtung"}));
                rahmen.SendMessageW(WM_COMMAND, ID_DEL_OPENLIGA, 0);
            }
            EXPECT_EQ(Stufe(1, *liga), stufe);
            kvtest::SchliesseOhneSpeichern(rahmen);
        }
    };
    ASSERT_EQ(app.Starte(ordner), 0);
}

// Zwei Mannschaften heißen im Dienst anders: der Start nennt beide und bleibt aus; "Eintrag vorhanden" mit
// "Nein" fragt neu nach der Liga.
TEST_F(DELOpenliga, TeampruefungUndGruppen) {
    u.Liga.LigaPfad = L"fremd/2024";
    u.Meldungen.clear();
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2024, 6, 1, 12, 0)));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Titel(), L"Spielplan");
    EXPECT_EQ(u.Meldungen[0].text, L"Die Liga stimmt nicht mit dem Plan überein. Es gibt 2 Abweichungen bei den "
                                   L"Teilnehmern\nOttawa Charge\nToronto Sceptres\n");
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"fremd/2024");

    // Nein auf die Rückfrage: der Dialog gibt die richtige Liga; die Gruppen kommen in der Folge des Dienstes.
    u.Meldungen.clear();
    u.Liga.LigaPfad = L"pwhl/2024";
    ASSERT_TRUE(dok.StarteOpenligaSync(Uhrzeit(2023, 12, 1, 12, 0)));
    EXPECT_EQ(u.Titel(), L"Eintrag vorhanden");
    EXPECT_EQ(u.LigaFragen, 2);
    const KvArray<GroupData>& gruppen = dok.GetOpenligaGruppen();
    ASSERT_EQ(gruppen.GetAnzahlElemente(), 24);
    EXPECT_EQ(Text(gruppen[0].groupName), L"1. Spieltag");
    EXPECT_EQ(Text(gruppen[20].groupName), L"Pre-Playoffs");
    // Der Leser behält nur die Ziffern; "Viertelfinale" (-1) wird trotzdem übersprungen (siehe oben).
    EXPECT_EQ(Text(gruppen[21].groupOrderID), L"1");
    EXPECT_EQ(Text(gruppen[23].groupName), L"Finale");
    // Vor der Saison ist nichts fällig: kein Spieltag wurde gefragt.
    EXPECT_EQ(Anfragen("/getlastchangedate/pwhl/2024/1"), 0);
}

// Im echten Programm: die drei Befehle sind frei, "Import OpenligaDB" setzt den Haken über die echte
// Ligawahl; schweigt der Server, antwortet das Fenster weiter, der Takt scheitert nach seiner Frist, sagt es
// einmal und nimmt den Haken.
TEST_F(DELOpenliga, MenueHakenUndSchweigenderServer) {
    kvtest::LiveUhr uhr(Uhrzeit(2024, 7, 1)); // nach der Saison, ihre offenen Spieltage sind fällig
    kvtest::TempOrdner temp;
    kvtest::PruefApp app;
    app.ohneSpeicherfrage = true;
    OpenligaEinstellungen::SetEmpfangsZeitlimit(2000);
    OpenligaEinstellungen::SetAbrufFrist(1500);
    app.pruefe = [&](kvtest::PruefApp& a) {
        TurnierFrame& rahmen = *a.GetTurnierFrame();
        kvtest::LeereDialoge();
        kvtest::AntworteMit(IDNO); // "Partien besetzen": die Serien kommen vom Dienst
        auto* liga = kvtest::LegeAn<DELDok>(rahmen, u.Einstellungen, SlotDEL);
        ASSERT_NE(liga, nullptr);
        for (int i = 0; i < 6; ++i) ASSERT_TRUE(liga->BenenneTeilnehmer(i, KvStringW(Teams[i])));
        auto* tab = dynamic_cast<DELTab*>(rahmen.GetHauptAnsicht(SlotDEL));
        ASSERT_NE(tab, nullptr);
        HMENU leiste = ::GetMenu(rahmen);
        for (unsigned befehl : {ID_DEL_OPENLIGA, ID_DEL_CHECK_RUNDEN, ID_DEL_CHECK_ZEITEN})
            EXPECT_FALSE(kvtest::MenueGrau(leiste, befehl)) << befehl;

        kvtest::LeereDialoge();
        kvtest::FuehreDialog([](HWND d) {
            auto* dialog = dynamic_cast<DialogTurnierOpenliga*>(KvXFindeWinObjekt(d));
            if (!dialog) return;
            dialog->ZeigeSaison(KvStringW(L"2024"));
            dialog->WaehleZeile(0);
            kvtest::Druecke(d, DialogTurnierOpenliga::IdUebernehmen);
        });
        rahmen.SendMessageW(WM_COMMAND, ID_DEL_OPENLIGA, 0);
        kvtest::PumpeNachrichten();
        EXPECT_TRUE(liga->IstOpenligaSyncAktiv());
        EXPECT_EQ(Text(liga->GetLigaPfad()), L"pwhl/2024");
        EXPECT_TRUE(::GetMenuState(leiste, ID_DEL_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED);

        // Schweigender Server: der Takt wartet seine Frist ab, das Fenster antwortet solange.
        TaktGegenStummenServer(
            rahmen, [&] { tab->GetPhasen()->SendMessageW(WM_TIMER, SpielplanAnsicht::TimerSync, 0); }, 2);
        EXPECT_FALSE(liga->IstOpenligaSyncAktiv());
        EXPECT_FALSE(::GetMenuState(leiste, ID_DEL_OPENLIGA, MF_BYCOMMAND) & MF_CHECKED);
        EXPECT_EQ(kvtest::Dialoge().size(), 1u);
        kvtest::SchliesseOhneSpeichern(rahmen);
    };
    ASSERT_EQ(app.Starte(temp), 0);
    LasseAufgegebeneAuslaufen();
    OpenligaEinstellungen::SetAbrufFrist(OpenligaEinstellungen::StandardAbrufFrist);
}

} // namespace
