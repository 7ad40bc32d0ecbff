/*
 * Checks three text imports of the round robin document: a whole plan from CSV, results with goal
 * blocks, and pairings with kickoff times by round. The tests write a small file into a temporary
 * folder, run one import and compare games, table and collected messages with fixed values. The
 * document takes the settings for a new plan from the test environment and reports to it, so
 * settings must be set before the call and old messages cleared before counting. A failed plan
 * import leaves the document as it was, whereas results are booked line by line and keep what came
 * before the error.
 */
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace jgjtest;

namespace {

// Eine Importdatei in UTF-16LE, mit oder ohne Byte-Order-Mark.
bool SchreibeText(const std::wstring& pfad, const std::wstring& text, bool bom = true) {
    std::vector<unsigned char> d;
    // Without the mark an empty text gives a file of zero bytes; the case "leer" relies on that.
    const std::wstring alles = bom ? L"\xFEFF" + text : text;
    // Each character becomes two bytes, low byte first: ü (0x00FC) is written as FC 00 and the
    // mark 0xFEFF as FF FE. Bits above the lower 16 are dropped, so the test texts must stay
    // within 16-bit units.
    for (wchar_t z : alles) {
        d.push_back(static_cast<unsigned char>(z & 0xFF));
        d.push_back(static_cast<unsigned char>(z >> 8));
    }
    return kvtest::SchreibeDatei(pfad, d.data(), d.size());
}

// The spelling is uneven on purpose of the expectations in PlanAusCsv: commas and outer blanks
// vanish from names, so "Rot, Weiß," is stored as "Rot Weiß" and " Ge,lb" finds "Gelb". "RotWeiß"
// finds the same team as "Rot Weiß", one date stands in quotes, and the heading "Spieltage" may
// carry trailing commas. Four teams meeting once need 4 * 3 / 2 = 6 game lines, which is what
// follows.
const wchar_t* const PlanVier = L"Mannschaften,4\r\n"
                                L"Rot, Weiß,\r\n"
                                L"  Grün  \r\n"
                                L"Blau\r\n"
                                L"Gelb\r\n"
                                L"Spieltage,,,\r\n"
                                L"05.08.2022,20:30,Rot Weiß,Gelb\r\n"
                                L"06.08.2022,15:30,Grün,Blau\r\n"
                                L"\"13.08.2022\",18:30,Blau,Rot Weiß\r\n"
                                L"13.08.2022,18:30,Gelb,Grün\r\n"
                                L"20.08.2022,15:30,RotWeiß,Grün\r\n"
                                L"21.08.2022,17:30,Blau, Ge,lb\r\n";

// The order of the members matters: dok holds a pointer to u, so u must be built before it and
// destroyed after it. GoogleTest builds a new fixture for each test, so no plan or message carries
// over from one test to the next.
struct ImportTest : ::testing::Test {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    JgJTurnierDok dok{&u};

    std::wstring Datei(const wchar_t* name, const std::wstring& text, bool bom = true) {
        const std::wstring pfad = ordner.Datei(name);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns the path.
        EXPECT_TRUE(SchreibeText(pfad, text, bom));
        return pfad;
    }
    // Ein Plan aus vier Teams mit Hin- und Rückrunde, zwei Spiele gespielt.
    void Vierer() {
        // A failing ASSERT leaves just this helper, not the calling test. Mode 3 with four teams
        // gives 12 games in 6 rounds of two, so round r starts at game index (r - 1) * 2.
        ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4), {L"Rot Weiß", L"Grün", L"Blau", L"Gelb"}));
        SpielEin(dok, 0, 2, 0); // Rot Weiß - Gelb
        dok.SortiereTabelle();
        // The status is reset after playing and sorting, since both can set it. From here on a
        // status of 1 or any message comes from the import under test.
        dok.SetAenderungsStatus(0);
        u.Meldungen.clear();
    }
};

} // namespace

TEST_F(ImportTest, PlanAusCsv) {
    // The team count is 0 here because the file supplies it; mode, table option, title and points
    // come from these settings.
    u.Einstellungen = Einstellungen(2, 0, 1, 0);
    u.Einstellungen.Titel = L"Aus der Datei";
    u.Einstellungen.PunkteSieg = 2;
    // The upper-case ending is deliberate: "plan.CSV" must be accepted just like "plan.csv"
    // further down.
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"plan.CSV", PlanVier).c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 4);
    EXPECT_EQ(dok.GetAnzahlPartien(), 6);
    EXPECT_EQ(dok.GetAnzahlRunden(), 3);
    EXPECT_EQ(dok.GetOffenePartien(), 6);
    EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"Rot Weiß");
    EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"Grün");
    EXPECT_EQ(Text(dok.GetTitel()), L"Aus der Datei");
    EXPECT_EQ(dok.GetTabellenOption(), 1);
    EXPECT_EQ(dok.GetPunkteSieg(), 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // The games must stand in the order of the file's lines, two per round, with home and away as
    // written there.
    const wchar_t* erwartet[][2] = {{L"Rot Weiß", L"Gelb"}, {L"Grün", L"Blau"}, {L"Blau", L"Rot Weiß"},
                                    {L"Gelb", L"Grün"},     {L"Rot Weiß", L"Grün"}, {L"Blau", L"Gelb"}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Partie* p = dok.GetPartie(i);
        EXPECT_EQ(Text(p->Heim->Name), erwartet[i][0]);
        EXPECT_EQ(Text(p->Gast->Name), erwartet[i][1]);
        EXPECT_TRUE(p->AnstossBekannt);
        EXPECT_EQ(p->GruppenIndex, 0);
    }
    const tm& a = dok.GetPartie(2)->Anstoss;
    EXPECT_EQ(a.tm_mday, 13);
    // The import stores the date as it is written: August is 8 and the year is 2022. This differs
    // from the usual meaning of tm, where August would be 7 and the year 122, so these fields must
    // not go to mktime unconverted.
    EXPECT_EQ(a.tm_mon, 8);
    EXPECT_EQ(a.tm_year, 2022);
    EXPECT_EQ(a.tm_hour, 18);
    EXPECT_EQ(a.tm_min, 30);
    // Wie jeder neue Plan: in der Folge der Teams auf den Plätzen 1 bis 4.
    EXPECT_EQ(Tabelle(dok), L"1 Rot Weiß|2 Grün|3 Blau|4 Gelb");

    // Mit Rückrunde braucht der Plan zwölf Zeilen; die fehlenden Spiele bleiben ohne Paarung.
    u.Einstellungen.Modus = 3;
    // The second import runs on the already filled document and replaces its plan. The six lines
    // fill games 0 to 5, while 6 to 11 keep null pointers for both teams, so code that walks the
    // plan must expect empty pairings.
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"plan.csv", PlanVier).c_str()));
    EXPECT_EQ(dok.GetAnzahlPartien(), 12);
    EXPECT_EQ(dok.GetAnzahlRunden(), 6);
    EXPECT_NE(dok.GetPartie(5)->Heim, nullptr);
    EXPECT_EQ(dok.GetPartie(6)->Heim, nullptr);
    EXPECT_EQ(dok.GetPartie(11)->Gast, nullptr);
}

TEST_F(ImportTest, FehlerhafterPlanAendertNichts) {
    // Longer than the stored name can be, for the shortening check at the end of this test.
    const std::wstring lang(40, L'N');
    struct Fall {
        const char* name;
        const wchar_t* datei;
        std::wstring text;
        bool bom;
        int modus;
        // Titel() joins the titles of all collected messages with "|", so comparing with a single
        // title also proves that no second message appeared.
        const wchar_t* titel;
    };
    // Four teams in mode 2 allow six games, two per round. Seven lines are therefore one too many,
    // and with A - B and C - A as the first two lines A would play twice in round 1.
    const std::wstring kopf = L"Mannschaften,4\r\nA\r\nB\r\nC\r\nD\r\nSpieltage\r\n";
    const Fall faelle[] = {
        {"ohne Byte-Order-Mark", L"a.csv", PlanVier, false, 2, L"Fehler Import"},
        {"falsche Endung", L"a.txt", PlanVier, true, 2, L"Fehler Import"},
        {"leer", L"a.csv", L"", false, 2, L"Fehler Import"},
        {"eine Mannschaft", L"a.csv", L"Mannschaften,1\r\nA\r\nSpieltage\r\n", true, 2, L"Teilnehmer"},
        {"Name nur aus Kommas", L"a.csv", L"Mannschaften,2\r\nA\r\n,,,\r\nSpieltage\r\n", true, 2,
         L"Fehler Import"},
        {"ohne Spieltage", L"a.csv", L"Mannschaften,2\r\nA\r\nB\r\n1.1.2024,15:30,A,B\r\n", true, 2,
         L"Fehler Import"},
        {"Mannschaft fehlt", L"a.csv", kopf + L"1.1.2024,15:30,A,B\r\n2.1.2024,15:30,C,E\r\n", true, 2,
         L"Mannschaft nicht gefunden"},
        {"Spielzeile zu kurz", L"a.csv", kopf + L"1.1.2024,A,B\r\n", true, 2, L"Fehler Import"},
        {"mehr Spiele als der Plan", L"a.csv",
         kopf + L"1.1.2024,15:30,A,B\r\n1.1.2024,15:30,A,C\r\n1.1.2024,15:30,A,D\r\n1.1.2024,15:30,B,C\r\n"
                L"1.1.2024,15:30,B,D\r\n1.1.2024,15:30,C,D\r\n1.1.2024,15:30,D,A\r\n",
         true, 2, L"Fehler Import"},
        {"anderer Modus", L"a.csv", PlanVier, true, 12, L"Kein Import"},
        {"gegen sich selbst", L"a.csv", kopf + L"1.1.2024,15:30,A,A\r\n", true, 2, L"Fehler Import"},
        {"zweimal am ersten Spieltag", L"a.csv", kopf + L"1.1.2024,15:30,A,B\r\n1.1.2024,15:30,C,A\r\n", true,
         2, L"Fehler Import"},
    };
    // The existing plan has six teams, unlike the two or four of the files, so even a partly
    // adopted import would change the fingerprint.
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 6)));
    const std::string vorher = Abdruck(dok);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        u.Meldungen.clear();
        // Settings are renewed for each case because the mode is part of the case: mode 12 is
        // refused with its own title although the file itself imports well in mode 2.
        u.Einstellungen = Einstellungen(f.modus, 0);
        EXPECT_FALSE(dok.ErstelleAusCsv(Datei(f.datei, f.text, f.bom).c_str()));
        EXPECT_EQ(u.Titel(), f.titel);
        EXPECT_EQ(Abdruck(dok), vorher);
    }
    u.Meldungen.clear();
    // The path is formed but nothing is written there, so opening the file must fail with a title
    // different from that of a format error.
    EXPECT_FALSE(dok.ErstelleAusCsv(ordner.Datei(L"fehlt.csv").c_str()));
    EXPECT_EQ(u.Titel(), L"Dateifehler");
    const std::vector<unsigned char> gross(512002, 'a');
    ASSERT_TRUE(kvtest::SchreibeDatei(ordner.Datei(L"gross.csv"), gross.data(), gross.size()));
    u.Meldungen.clear();
    EXPECT_FALSE(dok.ErstelleAusCsv(ordner.Datei(L"gross.csv").c_str()));
    EXPECT_EQ(u.Titel(), L"Fehler Import");
    EXPECT_EQ(Abdruck(dok), vorher);

    // Die Meldung nennt die Paarung und das Spiel.
    u.Meldungen.clear();
    u.Einstellungen = Einstellungen(2, 0);
    dok.ErstelleAusCsv(Datei(L"b.csv", kopf + L"1.1.2024,15:30,A,B\r\n2.1.2024,15:30,C,E\r\n").c_str());
    // The game number in the message counts the game lines from 1: C - E is the second one, hence
    // "Partie 2".
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Eine der Mannschaften C - E bei Partie 2 konnte nicht gefunden werden, Bitte "
                                   L"schreibweise kontrolliern");

    // The same text imports well in PlanAusCsv; what is missing here is the environment that
    // supplies the settings.
    JgJTurnierDok ohneRahmen;
    EXPECT_FALSE(ohneRahmen.ErstelleAusCsv(Datei(L"c.csv", PlanVier).c_str()));

    // Ein zu langer Name wird für die Mannschaft und ihre Spielzeile gleich gekürzt: die Partie findet sie.
    u.Meldungen.clear();
    // This import succeeds and replaces the six-team plan, so it must come after the last
    // comparison with vorher.
    ASSERT_TRUE(dok.ErstelleAusCsv(
        Datei(L"d.csv", L"Mannschaften,2\r\nA\r\n" + lang + L"\r\nSpieltage\r\n1.1.2024,15:30,A," + lang + L"\r\n")
            .c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    // The pointer stays null when a game has no pairing, so it is checked before the name is read
    // through it.
    ASSERT_NE(dok.GetPartie(0)->Gast, nullptr);
    EXPECT_EQ(dok.GetPartie(0)->Gast->Name.getCount(), 32);
}

TEST_F(ImportTest, ErgebnisseMitToren) {
    Vierer();
    // Plan: RW-Ge, Gr-Bl | Bl-RW, Ge-Gr | RW-Gr, Bl-Ge | Rückrunde gespiegelt.
    const std::wstring text = L"Rot Weiß,Gelb,1:1\n"         // ersetzt das 2:0
                              L"Treffer,2\n"
                              L"Kroos,1,1,88,0,1,1\n"       // in der Datei nach dem Stand ungeordnet
                              L"Meier,0,1,12,0,0,0\n"
                              L"End\n"
                              L"Grün,Blau, 3 : 0 \n"
                              L"Unbekannt,Blau,1:0\n"        // nicht im Plan: übergangen
                              L"Treffer,1\n"
                              L"Niemand,1,0,5,0,0,0\n"
                              L"End\n"
                              L"Blau,Rot Weiß,0:2\n"
                              L"Treffer,0\n";
    // A skipped line does not make the import fail: the call returns true and the line is named in
    // a notice. The ending .txt is accepted here, though the plan import refuses it.
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"erg.txt", text).c_str()));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Zeile 7 der Importdatei wurde nicht übernommen.");
    // Games 0, 1 and 2 are finished. Game 0 was finished before and is replaced, so it counts
    // once.
    EXPECT_EQ(dok.GetOffenePartien(), 12 - 3);
    const Partie* p = dok.GetPartie(0);
    EXPECT_TRUE(p->Fertig);
    EXPECT_EQ(p->ToreHeim, 1);
    EXPECT_EQ(p->ToreGast, 1);
    // Goals are stored in the order of the running score, and the side follows from which number
    // rose. Meier's 0:1 comes first and belongs to the away team (2); Kroos's 1:1 raises the home
    // number and gives side 1, although his line stands first in the file.
    ASSERT_EQ(p->Treffer.GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(p->Treffer[0].Torschuetze), L"Meier");
    EXPECT_EQ(p->Treffer[0].Seite, 2);
    EXPECT_EQ(Text(p->Treffer[0].Minute), L"12");
    EXPECT_EQ(p->Treffer[1].Seite, 1);
    // Kroos's last three columns are 0, 1, 1; the single 0 is the own goal flag.
    EXPECT_TRUE(p->Treffer[1].Elfmeter && p->Treffer[1].Nachspielzeit && !p->Treffer[1].Eigentor);
    // "Niemand" is absent, because the goal block of a skipped game must not add scorers either.
    EXPECT_EQ(u.Torschuetzen, (std::vector<std::wstring>{L"Kroos", L"Meier"}));
    EXPECT_EQ(dok.GetPartie(1)->ToreHeim, 3);
    EXPECT_EQ(dok.GetPartie(2)->ToreGast, 2);
    // Rot Weiß: 1:1 und 2:0, einmal gezählt.
    const Teilnehmer* rw = dok.GetTeilnehmer(0);
    // One draw and one win make 1 + 3 = 4 points from two games. If the old 2:0 were still
    // counted, it would be three games and 7 points.
    EXPECT_EQ(rw->Zaehler[TzSpiele], 2);
    EXPECT_EQ(rw->Zaehler[TzPunkte], 4);
    EXPECT_EQ(Tabelle(dok), L"1 Rot Weiß|2 Grün|3 Gelb|4 Blau");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

// Jede Zeilenform der Ergebnisdatei: gebucht wird Zeile für Zeile, die erste Zeile, die nicht passt, hält an
// und wird genannt, was davor stand, bleibt. Leere Zeilen aus bloßen Zeilenvorschüben zählen nicht, die leere
// Zeile einer CR-LF-Datei und eine Zeile nur aus Kommas beenden die Datei, und ein Hinweis nennt die Zeilen
// danach; ein Spiel, das es nicht gibt (auch Heim und Gast vertauscht), wird samt Torblock übergangen und
// genannt; eine Notiz hinter dem Stand zählt nicht. Ein Torblock ohne "End" lässt dem Spiel die gelesenen
// Tore und seinen Stand. Danach speichert das Turnier.
TEST_F(ImportTest, ErgebnisZeilen) {
    struct Fall {
        const char* name;
        const wchar_t* text;
        // Example: "f2:0/0 o0:0/1 f0:2/0" means game 0 finished 2:0 without goal entries, game 1
        // open at 0:0 but holding one goal already read, and game 2 finished 0:2.
        const char* spiele;     // Spiele 0 bis 2: f/o, Stand, Zahl der Tore
        int meldungZeile;       // 0: keine Fehlermeldung
        // Cases that leave this out get a null pointer through aggregate initialization.
        const wchar_t* hinweis; // die Zeilen, die der Hinweis am Ende nennt; null: kein Hinweis
    };
    // Plan: RW-Ge (2:0 gespielt), Gr-Bl | Bl-RW, ...
    const Fall faelle[] = {
        {"gut", L"Grün,Blau,3:0\n", "f2:0/0 f3:0/0 o0:0/0", 0},
        {"bloße Zeilenvorschübe zählen nicht", L"Grün,Blau,3:0\n\n\nBlau,Rot Weiß,0:2\n",
         "f2:0/0 f3:0/0 f0:2/0", 0},
        {"leere CR-LF-Zeile beendet", L"Grün,Blau,3:0\r\n\r\nBlau,Rot Weiß,0:2\r\n", "f2:0/0 f3:0/0 o0:0/0",
         0, L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"leere CR-LF-Zeile am Ende", L"Grün,Blau,3:0\r\n\r\n", "f2:0/0 f3:0/0 o0:0/0", 0},
        {"Kommazeile beendet", L"Grün,Blau,3:0\n,,,\nBlau,Rot Weiß,0:2\nBlau,Gelb,1:0\n", "f2:0/0 f3:0/0 o0:0/0",
         0, L"Die Zeilen 3, 4 der Importdatei wurden nicht übernommen."},
        {"Kommazeile am Ende", L"Grün,Blau,3:0\n, ,\t,\n", "f2:0/0 f3:0/0 o0:0/0", 0},
        {"unbekannter Name übergangen", L"Unbekannt,Blau,1:0\nGrün,Blau,3:0\n", "f2:0/0 f3:0/0 o0:0/0", 0,
         L"Zeile 1 der Importdatei wurde nicht übernommen."},
        {"unbekannter Name mit Torblock",
         L"Unbekannt,Blau,1:0\nTreffer,1\nX,1,0,5,0,0,0\nEnd\nGrün,Blau,3:0\n", "f2:0/0 f3:0/0 o0:0/0", 0,
         L"Zeile 1 der Importdatei wurde nicht übernommen."},
        {"Notiz hinter dem Stand", L"Grün,Blau,3:0,Notiz\n", "f2:0/0 f3:0/0 o0:0/0", 0},
        {"ersetzt ein Ergebnis", L"Rot Weiß,Gelb,1:1\nTreffer,0\nEnd\n", "f1:1/0 o0:0/0 o0:0/0", 0},
        {"kurze Zeile", L"Grün,Blau,3:0\nGrün,Blau\nBlau,Rot Weiß,0:2\n", "f2:0/0 f3:0/0 o0:0/0", 2},
        {"Stand ohne Doppelpunkt", L"Grün,Blau,3:0\nRot Weiß,Gelb,20\n", "f2:0/0 f3:0/0 o0:0/0", 2},
        {"Stand halb", L"Grün,Blau,3:\n", "f2:0/0 o0:0/0 o0:0/0", 1},
        {"leere Seite", L",Blau,1:0\nGrün,Blau,3:0\n", "f2:0/0 o0:0/0 o0:0/0", 1},
        {"negativer Stand", L"Grün,Blau,-1:0\n", "f2:0/0 o0:0/0 o0:0/0", 1},
        {"Torblock ohne Ergebnis", L"Treffer,1\nA,1,0,5,0,0,0\nEnd\n", "f2:0/0 o0:0/0 o0:0/0", 1},
        {"Torblock ohne End", L"Blau,Rot Weiß,0:2\nGrün,Blau,1:0\nTreffer,1\nA,1,0,5,0,0,0\nBlau,Gelb,1:0\n",
         "f2:0/0 o0:0/1 f0:2/0", 5},
        {"zu wenige Torzeilen", L"Grün,Blau,2:0\nTreffer,3\nA,1,0,5,0,0,0\nEnd\n", "f2:0/0 o0:0/1 o0:0/0", 4},
        {"Torstand über jede Zahl", L"Grün,Blau,1:0\nTreffer,1\nA,99999999999,0,5,0,0,0\nEnd\n",
         "f2:0/0 o0:0/0 o0:0/0", 3},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case needs its own document, because an import that stops still keeps the lines
        // booked before it.
        JgJTurnierDok d(&u);
        ASSERT_TRUE(Erstelle(d, Einstellungen(3, 4), {L"Rot Weiß", L"Grün", L"Blau", L"Gelb"}));
        SpielEin(d, 0, 2, 0);
        u.Meldungen.clear();
        // The return value is not compared here; the state of the games and the messages decide.
        d.ImportiereErgebnisse(Datei((L"erg" + std::to_wstring(++nr) + L".csv").c_str(), f.text).c_str());
        std::string spiele;
        for (int i = 0; i < 3; ++i) {
            const Partie* p = d.GetPartie(i);
            spiele += std::string(i ? " " : "") + (p->Fertig ? "f" : "o") + std::to_string(p->ToreHeim) +
                      ":" + std::to_string(p->ToreGast) + "/" +
                      std::to_string(p->Treffer.GetAnzahlElemente());
        }
        EXPECT_EQ(spiele, f.spiele);
        if (f.hinweis) {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].titel, L"Import");
            EXPECT_EQ(u.Meldungen[0].text, f.hinweis);
        } else if (f.meldungZeile == 0) {
            // GoogleTest evaluates the streamed text only on failure, so Meldungen[0] is not
            // touched while the list is empty.
            EXPECT_TRUE(u.Meldungen.empty()) << u.Meldungen[0].text;
        } else {
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Meldungen[0].titel, L"Fehler Import");
            EXPECT_EQ(u.Meldungen[0].text.find(L"Falsches Format der Importdatei in Zeile " +
                                               std::to_wstring(f.meldungZeile) + L":"),
                      0u)
                << u.Meldungen[0].text;
        }
        EXPECT_EQ(
            d.OnSpeichernDokument(ordner.Datei((L"erg" + std::to_wstring(nr) + L".jgj").c_str()).c_str()), 1);
    }
}

TEST_F(ImportTest, Spieltage) {
    Vierer();
    // Set directly on the game, so the result and its score stay untouched.
    dok.GetPartie(5)->Laeuft = true; // Spieltag 3, zweites Spiel: läuft gerade
    // Spieltag 3 und 4 (Spiele 4 bis 7); gespielte und laufende Spiele behalten ihre Paarung.
    const std::wstring text = L"Spieltag 3\r\n"
                              L"01.09.2024,15:30,Grün,Rot Weiß\r\n"
                              L"01.09.2024,18:30,Blau,Grün\r\n"
                              L"4. Spieltag\r\n"
                              L"08.09.2024,15:30,Grün,Gelb\r\n";
    SpielEin(dok, 6, 1, 0);
    dok.SetAenderungsStatus(0);
    // A copy by value, so that the pairing can be compared after the import may have written to
    // the game.
    const Partie vorher6 = *dok.GetPartie(6);
    // Both heading forms, "Spieltag 3" and "4. Spieltag", must be understood. The lines of a round
    // go to its games in order, so the first line of round 3 goes to game (3 - 1) * 2 = 4 and the
    // second to game 5.
    ASSERT_TRUE(dok.ImportiereSpieltage(Datei(L"tage.csv", text).c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    const Partie* p = dok.GetPartie(4);
    EXPECT_EQ(Text(p->Heim->Name), L"Grün");
    EXPECT_EQ(Text(p->Gast->Name), L"Rot Weiß");
    EXPECT_EQ(p->Anstoss.tm_mday, 1);
    EXPECT_EQ(p->Anstoss.tm_mon, 9);
    EXPECT_EQ(p->Anstoss.tm_hour, 15);
    EXPECT_TRUE(p->AnstossBekannt);
    // The line Blau - Grün uses up the place of this running game without changing it.
    EXPECT_EQ(Text(dok.GetPartie(5)->Heim->Name), L"Blau") << "läuft: bleibt";
    EXPECT_EQ(Text(dok.GetPartie(5)->Gast->Name), L"Gelb");
    EXPECT_EQ(dok.GetPartie(6)->Heim, vorher6.Heim) << "gespielt: bleibt";
    EXPECT_EQ(dok.GetPartie(6)->ToreHeim, 1);
    // A played game does not take over the kickoff time of its line either.
    EXPECT_FALSE(dok.GetPartie(6)->AnstossBekannt);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

// Ein Spieltag, den es im Plan nicht gibt, beendet die Datei ohne Fehler; ein unbekanntes Team hält sie mit
// seiner Meldung an. Was davor stand, gilt in beiden Fällen, und ein Hinweis nennt die Zeilen, die danach nicht
// mehr gelesen wurden.
TEST_F(ImportTest, SpieltageEndenUndBehaltenDasGelesene) {
    Vierer();
    ASSERT_TRUE(dok.ImportiereSpieltage(Datei(L"t.csv", L"Spieltag 2\r\n01.09.2024,15:30,Rot Weiß,Blau\r\n"
                                                        L"Spieltag 7\r\n1.1.2024,1:00,Grün,Gelb\r\n")
                                            .c_str()));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Zeile 4 der Importdatei wurde nicht übernommen.");
    // Without this the notice of the first import would stand in the titles compared after the
    // second one.
    u.Meldungen.clear();
    EXPECT_EQ(Text(dok.GetPartie(2)->Heim->Name), L"Rot Weiß");
    EXPECT_TRUE(dok.GetPartie(2)->AnstossBekannt);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_FALSE(dok.ImportiereSpieltage(Datei(L"u.csv", L"Spieltag 3\r\n01.09.2024,15:30,Grün,Rot Weiß\r\n"
                                                         L"1.1.2024,1:00,Lila,Grün\r\n")
                                             .c_str()));
    // The error comes first and the notice second, which is why the text of the notice is read
    // from index 1.
    EXPECT_EQ(u.Titel(), L"Mannschaft nicht gefunden|Import");
    EXPECT_EQ(u.Meldungen.at(1).text, L"Zeile 3 der Importdatei wurde nicht übernommen.");
    EXPECT_EQ(Text(dok.GetPartie(4)->Heim->Name), L"Grün");
    EXPECT_EQ(Text(dok.GetPartie(4)->Gast->Name), L"Rot Weiß");
}

// A format error rejects the whole file, even when a valid line stands before it, as in "zweimal
// am Spieltag". An unknown team changes nothing here because it stands in the first game line;
// after valid lines those would be kept.
TEST_F(ImportTest, FehlerhafteSpieltageAendernNichts) {
    Vierer();
    struct Fall {
        const char* name;
        const wchar_t* datei;
        const wchar_t* text;
        const wchar_t* titel;
        const wchar_t* meldung; // null: nur der Titel zählt
    };
    const Fall faelle[] = {
        {"ohne Spieltag vorn", L"t.csv", L"01.09.2024,15:30,Gelb,Grün\r\n", L"Fehler Import", nullptr},
        {"unbekanntes Team gleich vorn", L"t.csv", L"Spieltag 2\r\n1.1.2024,1:00,Lila,Grün\r\n",
         L"Mannschaft nicht gefunden|Import",
         L"Eine der Mannschaften Lila - Grün bei Partie 3 konnte nicht gefunden werden, Bitte schreibweise "
         L"kontrolliern"},
        {"falsche Endung", L"t.txt", L"Spieltag 2\r\n1.1.2024,1:00,Gelb,Grün\r\n", L"Fehler Import", nullptr},
        {"gegen sich selbst", L"t.csv", L"Spieltag 2\r\n1.1.2024,1:00,Gelb,Gelb\r\n", L"Fehler Import",
         L"Falsches Format der Importdatei in Zeile 2: dieselbe Mannschaft auf beiden Seiten\n"
         L"Es wurde nichts übernommen."},
        {"zweimal am Spieltag", L"t.csv",
         L"Spieltag 2\r\n1.1.2024,1:00,Gelb,Grün\r\n1.1.2024,1:00,Blau,Gelb\r\n", L"Fehler Import", nullptr},
        // Das gespielte Spiel Rot Weiß - Gelb behält seinen Platz am ersten Spieltag.
        {"neben einem gespielten Spiel", L"t.csv",
         L"Spieltag 1\r\n1.1.2024,1:00,Grün,Blau\r\n1.1.2024,1:00,Gelb,Blau\r\n", L"Fehler Import",
         L"Falsches Format der Importdatei in Zeile 3: Gelb spielt an Spieltag 1 schon\nEs wurde nichts "
         L"übernommen."},
    };
    // Taken once for all cases, since each of them must leave the plan exactly like this.
    const std::string vorher = Abdruck(dok);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        u.Meldungen.clear();
        EXPECT_FALSE(dok.ImportiereSpieltage(Datei(f.datei, f.text).c_str()));
        EXPECT_EQ(u.Titel(), f.titel);
        if (f.meldung) {
            // Guards the access to index 0 below.
            ASSERT_FALSE(u.Meldungen.empty());
            EXPECT_EQ(u.Meldungen[0].text, f.meldung);
        }
        EXPECT_EQ(Abdruck(dok), vorher);
    }
}

// Ohne Rückrunde gibt es jede Paarung in einer Richtung: Heim und Gast vertauscht findet kein Spiel, die Zeile
// wird übergangen und genannt.
TEST_F(ImportTest, ErgebnisImPlanMitNurEinemSpiel) {
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 2), {L"Nord", L"Süd"}));
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"eins.csv", L"Süd,Nord,1:0\nNord,Süd,2:2\n").c_str()));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Zeile 1 der Importdatei wurde nicht übernommen.");
    EXPECT_TRUE(dok.GetPartie(0)->Fertig);
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    // At 2:2 Süd has two away goals and Nord none. That puts Süd in front but does not separate
    // the places, so both are first.
    EXPECT_EQ(Tabelle(dok), L"1 Süd|1 Nord") << "gleich, aber Süd hat auswärts getroffen";
}
