// Die Liga aus einem Spielplan (CSV, UTF-16LE): Mannschaften und Spiele aus der Datei, jede Zeilenart, die
// Byte-Order-Mark nur, wenn sie da ist; was nicht passt, meldet sich und lässt das Dokument, wie es war.
#include "app/modes/icehockeyleague/DELDok.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

std::wstring Name(int i) {
    return L"Team " + std::to_wstring(i + 1);
}

// Ein Spielplan für n Mannschaften nach dem Plan der Liga, mit zeilenende zwischen den Zeilen.
std::wstring Spielplan(int n, const wchar_t* zeilenende) {
    std::wstring t = L"Mannschaften, " + std::to_wstring(n) + L"," + zeilenende;
    for (int i = 0; i < n; ++i)
        t += L" " + Name(i) + zeilenende;
    t += L"Datum,Zeit,Heim,Gast";
    t += zeilenende;
    int tag = 1;
    for (const auto& spiele : DELDok::Spielplan(n)) {
        for (const auto& [h, g] : spiele)
            t += std::to_wstring(tag % 28 + 1) + L".01.2025,19:30," + Name(h) + L"," + Name(g) + zeilenende;
        ++tag;
    }
    return t;
}

bool Schreibe(const std::wstring& pfad, const std::wstring& text, bool bom = true) {
    const std::wstring alles = bom ? L"\xFEFF" + text : text;
    return kvtest::SchreibeDatei(pfad, alles.data(), alles.size() * sizeof(wchar_t));
}

// Die Einstellungen neben dem Spielplan; ein gerades Best-of wird ungerade.
ModusEinstellungen Vorgaben() {
    ModusEinstellungen e = kvtest::EishockeyLiga(0, L"Aus CSV");
    e.BestOfPlayoff = 6;
    e.Import = true;
    return e;
}

} // namespace

TEST(DELDokImport, SpielplanBautDieLiga) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const struct {
        const char* name;
        int n;
        const wchar_t* zeilenende;
        bool bom;
        int tage, jeTag;
    } faelle[] = {{"14, CR LF", 14, L"\r\n", true, 52, 7},
                  {"15, CR", 15, L"\r", true, 60, 7},
                  {"14, LF, ohne Byte-Order-Mark", 14, L"\n", false, 52, 7},
                  {"40", 40, L"\r\n", true, 156, 20}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = ordner.Datei(L"plan.CSV");
        ASSERT_TRUE(Schreibe(pfad, Spielplan(f.n, f.zeilenende), f.bom));
        DELDok dok(&u);
        u.Meldungen.clear();
        ASSERT_TRUE(dok.ErstelleAusCsv(pfad.c_str(), Vorgaben())) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(u.Meldungen.size(), 0u);
        EXPECT_EQ(dok.GetAnzahlSpieltage(), f.tage);
        EXPECT_EQ(dok.GetSpieleProSpieltag(), f.jeTag);
        EXPECT_EQ(dok.GetOffenePartien(), f.tage * f.jeTag);
        for (int d = 0; d < f.tage; ++d)
            ASSERT_NE(dok.GetPartie(d, f.jeTag - 1), nullptr) << d;
        const DelPartie* p = dok.GetPartie(0, 0);
        EXPECT_EQ(Text(p->Heim->Name), L"Team 1");
        // Bei ungerader Zahl hat zuerst die Mannschaft n frei.
        EXPECT_EQ(Text(p->Gast->Name), Name(f.n % 2 ? f.n - 2 : f.n - 1));
        EXPECT_TRUE(p->AnstossBekannt);
        EXPECT_EQ(p->Anstoss.tm_hour * 100 + p->Anstoss.tm_min, 1930);
        EXPECT_EQ(p->Anstoss.tm_year, 2025);
        EXPECT_EQ(dok.GetBestOfPlayoff(), 7);
        EXPECT_EQ(dok.GetSerie(1, 0)->Spiele.GetAnzahlElemente(), 7);
        // Ohne Ergebnis stehen die Mannschaften in der Folge der Datei auf den Plätzen 1 bis n.
        for (int i = 0; i < f.n; ++i) {
            EXPECT_EQ(dok.GetReihe(i)->Tln, dok.GetTeam(i));
            EXPECT_EQ(dok.GetReihe(i)->Platz, i + 1);
        }
        EXPECT_TRUE(dok.IstStimmig());
        EXPECT_TRUE(dok.GetAenderungsStatus());
    }
}

TEST(DELDokImport, SpielplanMitFehlern) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring gut = Spielplan(4, L"\r\n");
    std::wstring unbekannt = gut;
    unbekannt.replace(unbekannt.find(L"Team 4", unbekannt.find(L"Gast")), 6, L"Team 9");
    std::wstring doppelt = gut;
    doppelt.replace(doppelt.find(L"Team 2"), 6, L"Team 1");
    std::wstring selbst = gut;
    selbst.replace(selbst.find(L"Team 4", selbst.find(L"Gast")), 6, L"Team 1");
    const struct {
        const char* name;
        const wchar_t* datei;
        std::wstring text;
        bool bom;
        const wchar_t* titel;
        const wchar_t* text2; // ein Stück der Meldung
    } faelle[] = {
        {"unbekannte Mannschaft", L"a.csv", unbekannt, true, L"Mannschaft nicht gefunden",
         L"Team 1 - Team 9 bei Partie 1"},
        {"41 Mannschaften", L"b.csv", L"Mannschaften,41\r\n", true, L"Fehler Import", L"Zeile 1"},
        {"eine Mannschaft", L"c.csv", L"Mannschaften,1\r\nA\r\n", true, L"Fehler Import", L"Zeile 1"},
        {"Namen fehlen", L"d.csv", L"Mannschaften,4\r\nA\r\nB\r\n", true, L"Fehler Import", L"Zeile 4"},
        {"doppelter Name", L"e.csv", doppelt, true, L"Fehler Import", L"Zeile 3"},
        {"ohne Kopf", L"f.csv", L"Teams,4\r\n", true, L"Fehler Import", L"Zeile 1"},
        {"Text statt csv", L"g.txt", gut, true, L"Fehler Import", L".csv"},
        {"gegen sich selbst", L"h.csv", selbst, true, L"Fehler Import",
         L"Zeile 7: dieselbe Mannschaft auf beiden Seiten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = ordner.Datei(f.datei);
        ASSERT_TRUE(Schreibe(pfad, f.text, f.bom));
        DELDok dok(&u);
        u.Meldungen.clear();
        EXPECT_FALSE(dok.ErstelleAusCsv(pfad.c_str(), Vorgaben()));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, f.titel);
        EXPECT_NE(u.Meldungen[0].text.find(f.text2), std::wstring::npos) << kvtest::Utf8(u.Meldungen[0].text);
        EXPECT_EQ(dok.GetAnzahlTeams(), 0);
        EXPECT_FALSE(dok.GetAenderungsStatus());
    }
}

// Eine leere Zeile beendet einen Spieltag früher; der nächste geht mit der Zeile danach weiter.
TEST(DELDokImport, LeereZeileBeendetDenSpieltag) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    std::wstring text = Spielplan(4, L"\r\n");
    // Nach dem ersten Spiel des ersten Spieltags eine leere Zeile.
    const size_t erstes = text.find(L"\r\n", text.find(L"Gast") + 6);
    text.insert(erstes + 2, L"\r\n");
    const std::wstring pfad = ordner.Datei(L"plan.csv");
    ASSERT_TRUE(Schreibe(pfad, text));
    DELDok dok(&u);
    ASSERT_TRUE(dok.ErstelleAusCsv(pfad.c_str(), Vorgaben()));
    EXPECT_EQ(dok.GetSpieltag(0)->Partien.GetAnzahlElemente(), 1);
    EXPECT_EQ(dok.GetSpieltag(1)->Partien.GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim->Name), L"Team 2"); // das zweite Spiel des Plans
    // Alles rückt um ein Spiel nach: der letzte Spieltag ist voll, das letzte Spiel der Datei bleibt übrig.
    EXPECT_EQ(dok.GetSpieltag(11)->Partien.GetAnzahlElemente(), 2);
}

// ---------------------------------------------------------------------------------------------- Importe

namespace {

// Eine Liga aus dem Spielplan von vier Mannschaften: Spieltag t (ab 0) spielt am (t + 2).01.2025 um 19:30.
struct ImportFixture : ::testing::Test {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    DELDok dok{&u};

    void SetUp() override {
        const std::wstring pfad = ordner.Datei(L"plan.csv");
        ASSERT_TRUE(Schreibe(pfad, Spielplan(4, L"\r\n")));
        ASSERT_TRUE(dok.ErstelleAusCsv(pfad.c_str(), Vorgaben()));
        dok.SetAenderungsStatus(0);
        u.Meldungen.clear();
    }
    std::wstring Datei(const std::wstring& text, bool bom = true) {
        const std::wstring pfad = ordner.Datei(L"import.csv");
        EXPECT_TRUE(Schreibe(pfad, text, bom));
        return pfad;
    }
};

} // namespace

TEST_F(ImportFixture, SpieltageSetzenPaarungUndAnstoss) {
    ASSERT_TRUE(dok.SetzeErgebnis(1, 0, 2, 1, DelEntscheidung::Regulaer)); // bleibt, wie es ist
    dok.SetAenderungsStatus(0);
    const std::wstring text = L"Spieltag 1\r\n"
                              L"05.02.2025,20:00,Team 4,Team 1\r\n"
                              L"05.02.2025,20:15,Team3,Team 2\r\n" // Leerzeichen zählen nicht
                              L"Spieltag 2\r\n"
                              L"06.02.2025,18:00,Team 2,Team 1\r\n"
                              L"06.02.2025,18:00,Team 4,Team 2\r\n"
                              L"06.02.2025,18:00,Team 9,Team 2\r\n";
    ASSERT_TRUE(dok.ImportiereSpieltag(Datei(text).c_str()));
    const DelPartie* p = dok.GetPartie(0, 0);
    EXPECT_EQ(Text(p->Heim->Name), L"Team 4");
    EXPECT_EQ(p->Anstoss.tm_mday * 10000 + p->Anstoss.tm_hour * 100 + p->Anstoss.tm_min, 52000);
    EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim->Name), L"Team 3");
    EXPECT_TRUE(dok.GetPartie(1, 0)->Fertig);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim->Name), L"Team 3"); // fertig: unverändert
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Heim->Name), L"Team 4");
    // Die dritte Zeile des zweiten Spieltags gibt es nicht: der Import nennt sie.
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 7"), std::wstring::npos) << kvtest::Utf8(u.Meldungen[0].text);
    EXPECT_TRUE(dok.GetAenderungsStatus());

    u.Meldungen.clear();
    EXPECT_FALSE(dok.ImportiereSpieltag(Datei(L"Runde 1\r\n").c_str()));
    EXPECT_EQ(u.Titel(), L"Fehler Import");
}

TEST_F(ImportFixture, PlayoffSpieleSetzenSerien) {
    const std::wstring text = L"Viertelfinale\r\n"
                              L"Partie Nr. 2\r\n"
                              L"Spiel Nr. 1\r\n"
                              L"01.04.2025,19:30,Team 1,Team 4\r\n"
                              L"Spiel Nr. 2\r\n"
                              L"03.04.2025,19:30,Team 4,Team 1\r\n"
                              L"Spiel Nr. 9\r\n"
                              L"05.04.2025,19:30,Team 1,Team 4\r\n";
    ASSERT_TRUE(dok.ImportierePlayoffPartien(Datei(text, false).c_str()));
    const Satz& s = *dok.GetSerie(1, 1);
    EXPECT_EQ(Text(s.Team1), L"Team 1");
    EXPECT_EQ(Text(s.Team2), L"Team 4");
    EXPECT_EQ(Text(s.Spiele[1].Heim), L"Team 4");
    EXPECT_EQ(s.Spiele[1].Anstoss.tm_mday, 3);
    EXPECT_TRUE(s.Spiele[0].AnstossBekannt && s.Spiele[0].Aktiv);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 8"), std::wstring::npos);
    EXPECT_TRUE(dok.GetAenderungsStatus());
}

TEST_F(ImportFixture, ErgebnisseLigaUndPlayoff) {
    // Spieltag 1 (2.1.): Team 1 - Team 4 und Team 2 - Team 3.
    const std::wstring liga = L"Liga\r\n"
                              // Beide Marken: das Penaltyschießen entschied.
                              L"02.01.2025,19:30,Team 1,Team 4,1:0,0:1,1:1,3:2,true,true\r\n"
                              L"Treffer,2\r\n"
                              L"Müller,1,0,12\r\n"
                              L"Schmidt,1,1,33\r\n"
                              L"End\r\n"
                              // Ein Spiel, das es nicht gibt: samt seinen Toren übersprungen.
                              L"09.09.2025,19:30,Team 1,Team 2,0:0,0:0,0:0,1:0,false,false\r\n"
                              L"Treffer,1\r\n"
                              L"Huber,1,0,5\r\n"
                              L"End\r\n"
                              L"02.01.2025,19:30,Team 2,Team 3,0:1,0:1,0:0,0:2,false,false\r\n";
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(liga).c_str()));
    // Die Zeilen des fremden Spiels nennt die Meldung am Ende.
    ASSERT_EQ(u.Meldungen.size(), 1u) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(u.Meldungen[0].text, L"Die Zeilen 7–10 der Importdatei wurden nicht übernommen.");
    u.Meldungen.clear();
    const DelPartie* p = dok.GetPartie(0, 0);
    EXPECT_TRUE(p->Fertig && p->Penalty && !p->Overtime);
    EXPECT_EQ(p->Drittel[DwPenaltyHeim] * 10 + p->Drittel[DwPenaltyGast], 10);
    EXPECT_EQ(p->Drittel[DwDrittesHeim], 1);
    ASSERT_EQ(p->Treffer.GetAnzahlElemente(), 2);
    EXPECT_EQ(p->Treffer[1].Seite, 2);
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzSiegePenalty], 1);
    EXPECT_EQ(dok.GetOffenePartien(), 22);
    EXPECT_EQ(u.Torschuetzen, (std::vector<std::wstring>{L"Müller", L"Schmidt"}));
    EXPECT_TRUE(dok.GetAenderungsStatus());

    // Noch einmal mit anderem Ergebnis: das alte geht erst aus der Tabelle.
    ASSERT_TRUE(dok.ImportiereErgebnisse(
        Datei(L"Liga\r\n02.01.2025,19:30,Team 1,Team 4,0:0,0:0,0:2,0:2,false,false\r\n", false).c_str()));
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzSiegePenalty], 0);
    EXPECT_EQ(dok.GetTeam(3)->Zaehler[EzSiegeRegulaer], 1);
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzSpiele], 1);
    EXPECT_EQ(dok.GetOffenePartien(), 22);

    // Playoff: die Serie zählt den Endstand; ohne "End" hört der Import auf und sagt es.
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"Team 1", L"Team 2"));
    ASSERT_TRUE(dok.ImportierePlayoffPartien(
        Datei(L"Viertelfinale\r\nSpiel Nr. 1\r\n01.04.2025,19:30,Team 1,Team 2\r\n").c_str()));
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereErgebnisse(
        Datei(L"Playoff\r\n01.04.2025,19:00,Team 1,Team 2,1:0,0:0,0:1,1:2,true\r\n").c_str()));
    const Satz& s = *dok.GetSerie(1, 0);
    EXPECT_EQ(s.SiegeTeam1 * 10 + s.SiegeTeam2, 1);
    EXPECT_TRUE(s.Spiele[0].SatzFertig && s.Spiele[0].Overtime);
    EXPECT_EQ(s.Spiele[0].Drittel[DwOvertimeGast], 1);
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"Playoff\r\n"
                                               L"01.04.2025,19:30,Team 1,Team 2,1:0,0:0,0:0,1:0,false\r\n"
                                               L"Treffer,1\r\n"
                                               L"Maier,1,0,4\r\n"
                                               L"Weiter\r\n")
                                             .c_str()));
    // Ohne "End" bekommt das Spiel nur seine Tore; sein Ergebnis bleibt.
    EXPECT_EQ(s.SiegeTeam1 * 10 + s.SiegeTeam2, 1);
    EXPECT_EQ(s.Spiele[0].PunkteHeim * 10 + s.Spiele[0].PunkteGast, 12);
    ASSERT_EQ(s.Spiele[0].Treffer.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(s.Spiele[0].Treffer[0].Torschuetze), L"Maier");
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 5: die Tore enden nicht mit \"End\""), std::wstring::npos)
        << kvtest::Utf8(u.Meldungen[0].text);

    EXPECT_FALSE(dok.ImportiereErgebnisse(Datei(L"Ergebnisse\r\n").c_str()));
}

// Jeder Import der Liga hört an der ersten Zeile auf, die nicht passt: was davor stand, ist gebucht, die
// Zeile selbst nicht, und die Meldung nennt sie. Geprüft wird jede Zeile gegen den Stand nach den Zeilen
// davor, die schon gebucht sind.
TEST_F(ImportFixture, ImportHaeltUndBuchtWasDavorStand) {
    // Spieltage: die zweite Zeile führt Team 2 gegen sich selbst.
    ASSERT_TRUE(dok.ImportiereSpieltag(Datei(L"Spieltag 1\r\n"
                                             L"05.02.2025,20:00,Team 4,Team 1\r\n"
                                             L"05.02.2025,20:15,Team 2,Team2\r\n")
                                           .c_str()));
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim->Name), L"Team 4");
    EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim->Name), L"Team 2");
    EXPECT_EQ(Text(dok.GetPartie(0, 1)->Gast->Name), L"Team 3");
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 3"), std::wstring::npos) << kvtest::Utf8(u.Meldungen[0].text);
    EXPECT_NE(u.Meldungen[0].text.find(L"übernommen"), std::wstring::npos);

    // Playoffs: Spiel 0 füllt die leere Seite einer Serie; die nächste Zeile für Spiel 0 prüft gegen die
    // Serie, wie sie danach heißt.
    ASSERT_TRUE(dok.SetzeSerienTeam(1, 2, 1, KvStringW(L"Team 1")));
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportierePlayoffPartien(Datei(L"Viertelfinale\r\nPartie Nr. 3\r\nSpiel Nr. 1\r\n"
                                                   L"01.04.2025,19:30,Team 3,Team 2\r\n"
                                                   L"02.04.2025,19:30,Team 4,Team 1\r\n"
                                                   L"Spiel Nr. 2\r\n"
                                                   L"03.04.2025,19:30,Team 3,Team 3\r\n")
                                                 .c_str()));
    const Satz& s = *dok.GetSerie(1, 2);
    EXPECT_EQ(Text(s.Team1) + L"-" + Text(s.Team2), L"Team 1-Team 2");
    EXPECT_EQ(Text(s.Spiele[0].Heim), L"Team 4");
    EXPECT_EQ(s.Spiele[0].Anstoss.tm_mday, 2);
    EXPECT_FALSE(s.Spiele[1].AnstossBekannt);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 7"), std::wstring::npos) << kvtest::Utf8(u.Meldungen[0].text);

    // Ergebnisse: das zweite hat einen Stand über 999.
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"Liga\r\n"
                                               L"02.01.2025,19:30,Team 2,Team 3,1:0,0:0,0:0,1:0,false,false\r\n"
                                               L"05.02.2025,20:00,Team 4,Team 1,0:0,0:0,0:0,1000:0,false,false\r\n")
                                             .c_str()));
    EXPECT_TRUE(dok.GetPartie(0, 1)->Fertig);
    EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(dok.GetOffenePartien(), 23);
    EXPECT_EQ(dok.GetTeam(1)->Zaehler[EzSiegeRegulaer], 1);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 3"), std::wstring::npos) << kvtest::Utf8(u.Meldungen[0].text);
    EXPECT_TRUE(dok.IstStimmig());

    // Ebenso ein Tor, dessen Zwischenstand der Tordialog nicht annähme: gebucht ließe es sich speichern, aber
    // nicht wieder öffnen. Die Meldung nennt die Zeile des Tors; ohne gebuchte Zeile ist der Import
    // gescheitert.
    u.Meldungen.clear();
    ASSERT_FALSE(
        dok.ImportiereErgebnisse(Datei(L"Liga\r\n"
                                       L"05.02.2025,20:00,Team 4,Team 1,1:0,0:0,0:0,1:0,false,false\r\n"
                                       L"Treffer,1\r\nX,1000,0,12\r\nEnd\r\n")
                                     .c_str()));
    EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(dok.GetOffenePartien(), 23);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 4: der Stand 1000:0"), std::wstring::npos)
        << kvtest::Utf8(u.Meldungen[0].text);
    EXPECT_TRUE(dok.IstStimmig());

    // Playoff-Ergebnisse: ein Gleichstand als Endstand hat keinen Sieger; die Zeile davor zählt.
    ASSERT_TRUE(dok.SetzeSerie(1, 3, L"Team 3", L"Team 4"));
    ASSERT_TRUE(dok.ImportierePlayoffPartien(Datei(L"Viertelfinale\r\nPartie Nr. 4\r\nSpiel Nr. 1\r\n"
                                                   L"06.04.2025,19:30,Team 3,Team 4\r\nSpiel Nr. 2\r\n"
                                                   L"08.04.2025,19:30,Team 4,Team 3\r\n")
                                                 .c_str()));
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"Playoff\r\n"
                                               L"06.04.2025,19:30,Team 3,Team 4,1:0,0:0,1:1,2:1,false\r\n"
                                               L"08.04.2025,19:30,Team 4,Team 3,1:0,0:1,1:1,2:2,false\r\n")
                                             .c_str()));
    const Satz& viertes = *dok.GetSerie(1, 3);
    EXPECT_TRUE(viertes.Spiele[0].SatzFertig);
    EXPECT_FALSE(viertes.Spiele[1].SatzFertig);
    EXPECT_EQ(viertes.SiegeTeam1 * 10 + viertes.SiegeTeam2, 10);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 3: ein Playoff-Spiel braucht einen Sieger"), std::wstring::npos)
        << kvtest::Utf8(u.Meldungen[0].text);

    // Ein Serienspiel ohne Namen nimmt kein Ergebnis, auch wenn Serie und Anstoß passen.
    ASSERT_GE(viertes.Spiele.GetAnzahlElemente(), 3);
    SatzPartien& leer = dok.GetSerieKaesten(1, 3)->Spiele[2];
    leer.Heim = leer.Gast = KvStringW(L"");
    leer.AnstossBekannt = true;
    leer.Anstoss = tm{};
    leer.Anstoss.tm_year = 2025;
    leer.Anstoss.tm_mon = 4;
    leer.Anstoss.tm_mday = 10;
    leer.Anstoss.tm_hour = 19;
    u.Meldungen.clear();
    ASSERT_FALSE(dok.ImportiereErgebnisse(
        Datei(L"Playoff\r\n10.04.2025,19:30,Team 3,Team 4,1:0,0:0,2:1,3:1,false\r\n").c_str()));
    EXPECT_FALSE(leer.SatzFertig);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Zeile 2: ein Playoff-Spiel ohne Mannschaften"), std::wstring::npos)
        << kvtest::Utf8(u.Meldungen[0].text);
    EXPECT_TRUE(dok.IstStimmig());
}

namespace {

// Die Zeile des Spiels m an Spieltag d (am (d + 2).01.2025 um 19:30) mit den Feldern dahinter.
std::wstring Spielzeile(const DELDok& dok, int d, int m, const std::wstring& rest) {
    const DelPartie& p = *dok.GetPartie(d, m);
    return std::to_wstring(d + 2) + L".01.2025,19:30," + Text(p.Heim->Name) + L"," + Text(p.Gast->Name) +
           (rest.empty() ? L"" : L"," + rest);
}

// Welche Spiele der ersten beiden Spieltage fertig sind, als "d/m" hintereinander.
std::wstring Fertige(const DELDok& dok) {
    std::wstring t;
    for (int d = 0; d < 2; ++d)
        for (int m = 0; m < 2; ++m)
            if (dok.GetPartie(d, m)->Fertig) t += std::to_wstring(d) + L"/" + std::to_wstring(m) + L" ";
    return t;
}

// Nach einem Import: eine Meldung mit dem Stück meldung, die sagt, dass die Zeilen davor übernommen wurden
// (leer: keine), oder die Meldung nicht, welche Zeilen nichts buchten (leer: keine); nie beide. Die Liga ist
// stimmig, geändert, speicherbar und wieder geöffnet gleich.
void PruefeNachImport(DELDok& dok, kvtest::TestUmgebung& u, const wchar_t* meldung, const std::wstring& pfad,
                      const wchar_t* nicht = L"") {
    if (*meldung) {
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Fehler Import");
        const std::wstring& text = u.Meldungen[0].text;
        EXPECT_NE(text.find(meldung), std::wstring::npos) << kvtest::Utf8(text);
        EXPECT_NE(text.find(L"Die Zeilen davor wurden übernommen."), std::wstring::npos)
            << kvtest::Utf8(text);
    } else if (*nicht) {
        ASSERT_EQ(u.Meldungen.size(), 1u) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(u.Meldungen[0].titel, L"Import");
        EXPECT_EQ(u.Meldungen[0].text, nicht);
    } else {
        EXPECT_EQ(u.Meldungen.size(), 0u) << kvtest::Utf8(u.Titel());
    }
    EXPECT_TRUE(dok.IstStimmig());
    EXPECT_TRUE(dok.GetAenderungsStatus());
    kvtest::ErwarteGespeichertUndGleich(dok, u, pfad);
}

} // namespace

// Jede Zeilenart der Ergebnisdatei "Liga", Zeile für Zeile gebucht: eine gute Zeile (auch mit Notiz dahinter
// oder ohne Stände: 0:0), eine mit fremden Namen, zu kurz oder mit Datum und Zeit ohne Namen (übergangen, die
// Zeilen danach zählen, die Meldung am Ende nennt sie), eine Zeile nur aus Kommas (zählt nicht), eine leere
// LF-, CR-LF- oder einsame CR-Zeile (Ende; die Meldung nennt, was danach nicht gelesen wurde), ein Torblock
// ohne "End" (das Spiel bekommt nur seine Tore, der Import endet mit Meldung), ein Stand über 999 mitten in
// der Datei (was davor stand, bleibt). Danach ist die Liga stimmig, speicherbar und wieder geöffnet gleich.
TEST(DELDokImport, ErgebnisZeilenarten) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring plan = ordner.Datei(L"plan.csv");
    ASSERT_TRUE(Schreibe(plan, Spielplan(4, L"\r\n")));
    const std::wstring gut = L"1:0,0:0,0:0,1:0,false,false";
    const struct {
        const char* name;
        std::function<std::wstring(const DELDok&)> text; // ohne die Kopfzeile
        const wchar_t* fertig;
        const wchar_t* meldung; // ein Stück der einen Meldung, leer: keine
        int tore00;             // Tore des Spiels 0/0 danach
        const wchar_t* nicht = L""; // die Meldung der Zeilen, die nichts buchten; leer: keine
    } faelle[] = {
        {"gut, Notiz dahinter",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut + L",Notiz") + L"\r\n" + Spielzeile(d, 1, 1, gut);
         },
         L"0/0 1/1 ", L"", 0},
        {"ohne Stände", [&](const DELDok& d) { return Spielzeile(d, 0, 0, L""); }, L"0/0 ", L"", 0},
        {"fremde Namen",
         [&](const DELDok& d) {
             return L"02.01.2025,19:30,Team 9,Team 1," + gut + L"\r\n" + Spielzeile(d, 0, 1, gut);
         },
         L"0/1 ", L"", 0, L"Zeile 2 der Importdatei wurde nicht übernommen."},
        {"kurze Zeile", [&](const DELDok& d) { return L"02.01.2025,19:30\r\n" + Spielzeile(d, 0, 1, gut); },
         L"0/1 ", L"", 0, L"Zeile 2 der Importdatei wurde nicht übernommen."},
        {"Datum und Zeit ohne Namen",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut) + L"\r\n02.01.2025,19:30,,," + gut + L"\r\n" + Spielzeile(d, 0, 1, gut);
         },
         L"0/0 0/1 ", L"", 0, L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Kommazeile",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut) + L"\r\n,,,,,,,,,\r\n , ,\t,\r\n" + Spielzeile(d, 0, 1, gut) +
                    L"\r\n,,,,,,,,,\r\n";
         },
         L"0/0 0/1 ", L"", 0},
        {"leere LF-Zeile",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut) + L"\n\n" + Spielzeile(d, 0, 1, gut) + L"\n";
         },
         L"0/0 ", L"", 0, L"Zeile 4 der Importdatei wurde nicht übernommen."},
        {"leere CR-LF-Zeile",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut) + L"\r\n\r\n" + Spielzeile(d, 0, 1, gut) + L"\r\n\r\n";
         },
         L"0/0 ", L"", 0, L"Zeile 4 der Importdatei wurde nicht übernommen."},
        {"einsame CR-Zeile",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut) + L"\n\r\n" + Spielzeile(d, 0, 1, gut) + L"\n";
         },
         L"0/0 ", L"", 0, L"Zeile 4 der Importdatei wurde nicht übernommen."},
        {"Torblock ohne End",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 1, gut) + L"\r\n" + Spielzeile(d, 0, 0, L"2:0,0:0,0:0,2:0,false,false") +
                    L"\r\nTreffer,2\r\nSchmidt,2,0,9\r\nMüller,1,0,5\r\n" + Spielzeile(d, 1, 0, gut);
         },
         L"0/1 ", L"Zeile 7: die Tore enden nicht mit \"End\".", 2},
        {"Tore eines fremden Spiels, ohne End",
         [&](const DELDok& d) {
             return L"09.09.2025,19:30,Team 1,Team 2," + gut + L"\r\nTreffer,2\r\nHuber,1,0,5\r\n" +
                    Spielzeile(d, 0, 1, gut);
         },
         L"0/1 ", L"", 0, L"Die Zeilen 2–4 der Importdatei wurden nicht übernommen."},
        {"Stand über 999 in der Mitte",
         [&](const DELDok& d) {
             return Spielzeile(d, 0, 0, gut) + L"\r\n" +
                    Spielzeile(d, 0, 1, L"0:0,0:0,0:0,1000:0,false,false") + L"\r\n" +
                    Spielzeile(d, 1, 0, gut);
         },
         L"0/0 ", L"Zeile 3: der Stand 1000:0", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        DELDok dok(&u);
        ASSERT_TRUE(dok.ErstelleAusCsv(plan.c_str(), Vorgaben()));
        u.Meldungen.clear();
        u.Torschuetzen.clear();
        const std::wstring pfad = ordner.Datei(L"ergebnisse.csv");
        ASSERT_TRUE(Schreibe(pfad, L"Liga\r\n" + f.text(dok)));
        EXPECT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
        EXPECT_EQ(Fertige(dok), f.fertig);
        const KvArray<Trefferliste>& tore = dok.GetPartie(0, 0)->Treffer;
        ASSERT_EQ(tore.GetAnzahlElemente(), f.tore00);
        if (f.tore00) {
            EXPECT_EQ(Text(tore[0].Torschuetze), L"Müller"); // nach Stand geordnet
            EXPECT_EQ(u.Torschuetzen, (std::vector<std::wstring>{L"Müller", L"Schmidt"}));
        }
        PruefeNachImport(dok, u, f.meldung, ordner.Datei(L"nachher.del"), f.nicht);
    }
}

// Jede Zeilenart der Spieltagsdatei und der Playoff-Spiele, Zeile für Zeile gebucht: was vor einer Zeile
// stand, die nicht passt (fremde Mannschaft, leere Seite, zu kurz, ein Spiel, das es nicht gibt), bleibt, und
// die Meldung nennt sie; eine leere LF- oder einsame CR-Zeile beendet, und die Meldung nennt die Zeilen danach.
TEST(DELDokImport, PaarungsZeilenarten) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring plan = ordner.Datei(L"plan.csv");
    ASSERT_TRUE(Schreibe(plan, Spielplan(4, L"\r\n")));
    const wchar_t* const gut = L"Spieltag 1\r\n05.02.2025,20:00,Team 4,Team 1\r\n";
    const wchar_t* const serie = L"Viertelfinale\r\nSpiel Nr. 1\r\n01.04.2025,19:30,Team 2,Team 3\r\n";
    const struct {
        const char* name;
        bool playoff;
        std::wstring text;
        const wchar_t* meldung; // ein Stück der einen Meldung, leer: keine
        const wchar_t* nicht = L""; // die Meldung der Zeilen, die nicht mehr gelesen wurden
    } faelle[] = {
        {"Spieltag, fremde Mannschaft", false, gut + std::wstring(L"05.02.2025,20:15,Team 9,Team 2\r\n"),
         L"Zeile 3"},
        {"Spieltag, leere Seite", false, gut + std::wstring(L"05.02.2025,20:15,,Team 2\r\n"), L"Zeile 3"},
        {"Spieltag, zu kurz", false, gut + std::wstring(L"05.02.2025,20:15\r\n"), L"Zeile 3"},
        {"Spieltag, drittes Spiel", false,
         gut + std::wstring(L"05.02.2025,20:15,Team 2,Team 3\r\n05.02.2025,20:30,Team 2,Team 3\r\n"),
         L"Zeile 4"},
        {"Spieltag, leere LF-Zeile", false,
         L"Spieltag 1\n05.02.2025,20:00,Team 4,Team 1\n\n05.02.2025,20:15,Team 9\n", L"",
         L"Zeile 4 der Importdatei wurde nicht übernommen."},
        {"Spieltag, einsame CR-Zeile", false,
         L"Spieltag 1\n05.02.2025,20:00,Team 4,Team 1\n\r\n05.02.2025,20:15,Team 9\n", L"",
         L"Zeile 4 der Importdatei wurde nicht übernommen."},
        {"Playoff, leere Seite", true, serie + std::wstring(L"Spiel Nr. 2\r\n03.04.2025,19:30,Team 3,\r\n"),
         L"Zeile 5"},
        {"Playoff, Spiel gibt es nicht", true,
         serie + std::wstring(L"Spiel Nr. 99\r\n03.04.2025,19:30,Team 3,Team 2\r\n"), L"Zeile 5"},
        {"Playoff, leere LF-Zeile", true,
         L"Viertelfinale\nSpiel Nr. 1\n01.04.2025,19:30,Team 2,Team 3\n\nSpiel Nr. "
         L"99\n03.04.2025,19:30,X,Y\n",
         L"", L"Die Zeilen 5, 6 der Importdatei wurden nicht übernommen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        DELDok dok(&u);
        ASSERT_TRUE(dok.ErstelleAusCsv(plan.c_str(), Vorgaben()));
        dok.SetAenderungsStatus(0);
        u.Meldungen.clear();
        const std::wstring pfad = ordner.Datei(L"paarungen.csv");
        ASSERT_TRUE(Schreibe(pfad, f.text));
        EXPECT_TRUE(f.playoff ? dok.ImportierePlayoffPartien(pfad.c_str())
                              : dok.ImportiereSpieltag(pfad.c_str()));
        // Die erste gute Zeile ist gebucht.
        if (f.playoff)
            EXPECT_EQ(Text(dok.GetSerie(1, 0)->Spiele[0].Heim), L"Team 2");
        else
            EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim->Name), L"Team 4");
        PruefeNachImport(dok, u, f.meldung, ordner.Datei(L"nachher.del"), f.nicht);
    }
}

// Best of aus den Einstellungen auch beim Spielplan: außerhalb 3 bis 15 entsteht keine Liga.
TEST(DELDokImport, SpielplanMitBestOfAusserhalb) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"plan.csv");
    ASSERT_TRUE(Schreibe(pfad, Spielplan(4, L"\r\n")));
    const struct {
        int pre, playoff;
        bool angelegt;
    } faelle[] = {{3, 21, false}, {3, 16, false}, {1, 7, false}, {3, 14, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.pre << "/" << f.playoff);
        ModusEinstellungen e = Vorgaben();
        e.BestOfPrePlayoff = f.pre;
        e.BestOfPlayoff = f.playoff;
        DELDok dok(&u);
        u.Meldungen.clear();
        EXPECT_EQ(dok.ErstelleAusCsv(pfad.c_str(), e), f.angelegt);
        EXPECT_EQ(u.Titel(), f.angelegt ? L"" : L"Best of zu groß");
        EXPECT_EQ(dok.GetBestOfPlayoff(), f.angelegt ? 15 : 0);
    }
}
