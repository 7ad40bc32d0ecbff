/*
 * Exercises the text imports of the set-based round robin against real files in a temporary
 * folder: a whole plan from CSV, set results, and single match days. Each test writes its text
 * through the fixture, hands the path to the document and compares rounds, sets, counters and
 * messages. The document reads its settings from the shared test environment and leaves its
 * messages there, so settings must be in place before an import and old messages cleared before a
 * new check. A rejected plan or match day must leave the previous state standing, while results
 * are booked line by line.
 */
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <string>

using kvtest::Text;

namespace {

// An empty place prints as "-". Together with the separator in Runde, a match without both sides
// reads "---" and one without a home side "--Dora".
std::wstring Name(const Teilnehmer* t) {
    return t ? Text(t->Name) : L"-";
}

// The order of the members matters: dok takes the address of umgebung, so umgebung must be built
// before it and destroyed after it.
struct SatzImport : ::testing::Test {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung umgebung;
    SatzJgJDok dok{&umgebung};

    // Four participants give rounds of two matches; each match has two Spiele of up to three sets.
    // The expected strings and set indices below rest on these numbers.
    void SetUp() override {
        ModusEinstellungen& e = umgebung.Einstellungen;
        e.Modus = SatzJgJDok::Modus;
        e.AnzahlTeilnehmer = 4;
        e.SatzBestOf = 3;
        e.SpieleProPartie = 2;
        e.PunkteSieg = 2;
        e.Titel = L"Import";
    }
    // UTF-16 mit Byte-Order-Mark, wie die Importe sie lesen.
    std::wstring Datei(const wchar_t* name, const std::wstring& inhalt) {
        const std::wstring pfad = ordner.Datei(name);
        const std::wstring text = L"\xFEFF" + inhalt;
        // The length is in bytes and leaves out the terminating null. EXPECT is used because an
        // ASSERT would need a function returning void.
        EXPECT_TRUE(kvtest::SchreibeDatei(pfad, text.data(), text.size() * sizeof(wchar_t)));
        return pfad;
    }
    std::wstring Runde(int r) {
        std::wstring s = Text(dok.GetRunde(r)->Name) + L":";
        KvArray<SatzJgJRundenPartie>& p = dok.GetRunde(r)->Partien;
        for (long long j = 0; j < p.GetAnzahlElemente(); ++j) {
            s += L" " + Name(p[j].Heim) + L"-" + Name(p[j].Gast);
            if (p[j].AnstossBekannt) s += L"@" + std::to_wstring(p[j].Anstoss.tm_mday) + L"." +
                                         std::to_wstring(p[j].Anstoss.tm_mon) + L"." +
                                         std::to_wstring(p[j].Anstoss.tm_year);
        }
        return s;
    }
    // The head of a plan file: the count, that many names, then the line after which the matches
    // follow.
    static constexpr const wchar_t* Namen = L"Teilnehmer, 4\r\nAnna\r\nBert\r\nCarl\r\nDora\r\nSpieltage\r\n";
};

// Two matches fill a round, so five rows make three rounds and the last place stays empty. In the
// fourth row Anna is already taken for that day: only her side is left blank, while Dora and the
// date remain.
TEST_F(SatzImport, PlanMitLueckenUndDoppeltenPlaetzen) {
    const std::wstring plan = std::wstring(Namen) +
                              L"01.03.2024,10:00,Anna,Bert\r\n"
                              L"01.03.2024,11:00,Carl,Dora\r\n"
                              L"08.03.2024,10:00,Anna,Carl\r\n"
                              L"08.03.2024,11:00,Anna,Dora\r\n" // Anna spielt an diesem Tag schon
                              L"15.03.2024,10:00,Bert,Carl\r\n";
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"plan.csv", plan).c_str())) << umgebung.Titel();
    ASSERT_EQ(dok.GetAnzahlRunden(), 3);
    EXPECT_EQ(Runde(0), L"Hinspiel 1: Anna-Bert@1.3.2024 Carl-Dora@1.3.2024");
    EXPECT_EQ(Runde(1), L"Hinspiel 2: Anna-Carl@8.3.2024 --Dora@8.3.2024");
    // No row belongs to the second match, so it has neither sides nor a date, unlike the
    // half-filled match above.
    EXPECT_EQ(Runde(2), L"Hinspiel 3: Bert-Carl@15.3.2024 ---");
    SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[0];
    // BestOf of an imported match stays 0; the number of its sets still follows the settings, two
    // Spiele with three sets each.
    EXPECT_EQ(p.BestOf, 0);
    ASSERT_EQ(p.Spiele.GetAnzahlElemente(), 2);
    EXPECT_EQ(p.Spiele[1].Saetze.GetAnzahlElemente(), 3);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Wie jeder neue Plan: in der Folge der Teilnehmer auf den Plätzen 1 bis 4.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dok.GetTabelle()[i].Tln, dok.GetTeilnehmer(i));
        EXPECT_EQ(dok.GetTabelle()[i].Platz, i + 1);
    }

    // Mit Rückrunde: zwölf Zeilen, die Rückspiele heißen nach Spieltag.
    umgebung.Einstellungen.Rueckrunde = true;
    SatzJgJDok zweites(&umgebung);
    std::wstring lang(Namen);
    // The same pair in each row is enough here, since a row uses up its place even when its names
    // are already taken: 12 rows at two per round give 6 rounds, and the second half starts at
    // index 3.
    for (int i = 0; i < 12; ++i) lang += L"01.01.2025,10:00,Anna,Bert\r\n";
    ASSERT_TRUE(zweites.ErstelleAusCsv(Datei(L"lang.csv", lang).c_str()));
    ASSERT_EQ(zweites.GetAnzahlRunden(), 6);
    EXPECT_EQ(Text(zweites.GetRunde(3)->Name), L"Rückspiel 1(Spieltag 4)");
    EXPECT_EQ(Text(zweites.GetRunde(5)->Name), L"Rückspiel 3(Spieltag 6)");
}

TEST_F(SatzImport, FehlerhafterPlanAendertNichts) {
    ModusEinstellungen vorher = umgebung.Einstellungen;
    vorher.AnzahlTeilnehmer = 6;
    // Six participants instead of the four in the settings, so that a half-adopted import would
    // show in the count. The round pointer kept below would reveal a rebuilt plan.
    ASSERT_TRUE(dok.ErstelleNeu(vorher));
    SatzJgJRunden* runde = dok.GetRunde(0);
    struct Fall {
        const wchar_t* name;
        std::wstring inhalt;
        const wchar_t* titel;
    };
    // The cases break the file at different points: the count, a name that is a duplicate once its
    // spaces are trimmed, the first keyword, and the keyword after the names.
    const Fall faelle[] = {
        {L"a.csv", L"Teilnehmer, 5\r\nAnna\r\n", L"Teilnehmer stimmen nicht"},
        {L"b.csv", L"Teilnehmer, 4\r\nAnna\r\nBert\r\n Anna \r\nDora\r\nSpieltage\r\n", L"Teilnehmer doppelt"},
        {L"c.csv", L"Mannschaften, 4\r\n", L"Fehler Import"},
        {L"d.csv", L"Teilnehmer, 4\r\nAnna\r\nBert\r\nCarl\r\nDora\r\nSpiele\r\n", L"Fehler Import"},
        {L"e.txt", std::wstring(Namen), L"Fehler Import"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.name));
        umgebung.Meldungen.clear();
        EXPECT_FALSE(dok.ErstelleAusCsv(Datei(f.name, f.inhalt).c_str()));
        EXPECT_EQ(umgebung.Titel(), f.titel);
        EXPECT_EQ(dok.GetRunde(0), runde);
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 6);
    }
    // ANSI-Text liest sich nicht als "Teilnehmer".
    const std::string ansi = "Teilnehmer, 4\r\nAnna\r\nBert\r\nCarl\r\nDora\r\nSpieltage\r\n";
    const std::wstring pfad = ordner.Datei(L"ansi.csv");
    // Written directly rather than through Datei, which would put the byte order mark in front.
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, ansi.data(), ansi.size()));
    EXPECT_FALSE(dok.ErstelleAusCsv(pfad.c_str()));
    EXPECT_EQ(dok.GetRunde(0), runde);
}

TEST_F(SatzImport, ErgebnisseErsetzenGebuchteSaetze) {
    umgebung.Einstellungen.AnzahlTeilnehmer = 4;
    ASSERT_TRUE(dok.ErstelleNeu(umgebung.Einstellungen));
    const wchar_t* namen[] = {L"Anna", L"Bert", L"Carl", L"Dora"};
    // The import finds a match by its names, so they must be set before the lines are built from
    // them.
    for (int i = 0; i < 4; ++i) dok.GetTeilnehmer(i)->Name = namen[i];
    SatzJgJRundenPartie& p = dok.GetRunde(0)->Partien[0];
    const std::wstring heim = Name(p.Heim), gast = Name(p.Gast);
    const std::wstring zeile = heim + L"," + gast + L",";
    ASSERT_TRUE(dok.ImportiereErgebnisse(
        Datei(L"e1.csv", zeile + L"Spiel 1,Satz 1,11:5\r\n" + zeile + L"Spiel 1,Satz 2,11:7\r\n" + zeile +
                             L"Spiel 2,Satz 1,4:11\r\n")
            .c_str()));
    EXPECT_TRUE(p.Spiele[0].Fertig);
    // 11 + 11 + 4 over both Spiele.
    EXPECT_EQ(p.Heim->Zaehler[TzToreFuer], 26);
    // Ein gebuchter Satz bekommt sein neues Ergebnis: das alte wird erst herausgenommen.
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"e2.csv", zeile + L"Spiel 1,Satz 2,7:11\r\n").c_str()));
    EXPECT_FALSE(p.Spiele[0].Fertig);
    EXPECT_EQ(p.Spiele[0].SaetzeHeim, 1);
    EXPECT_EQ(p.Spiele[0].SaetzeGast, 1);
    // The old 11:7 is gone: 11 + 7 + 4 = 22 for, 5 + 11 + 11 = 27 against.
    EXPECT_EQ(p.Heim->Zaehler[TzToreFuer], 22);
    EXPECT_EQ(p.Heim->Zaehler[TzToreGegen], 27);
}

// Jede Zeilenform der Satzergebnisse: gebucht wird Zeile für Zeile, die erste Zeile, die nicht passt, hält an
// und wird genannt, was davor stand, bleibt. Leere Zeilen aus bloßen Zeilenvorschüben zählen nicht, die leere
// Zeile einer CR-LF-Datei beendet die Datei ohne Meldung, eine Notiz hinter den Punkten zählt nicht. Ein
// Satz, der sein Spiel früher entscheidet, öffnet die gebuchten Sätze danach mit ihren Punkten. Danach
// speichert das Turnier, hält die Eingaberegeln und öffnet, wie es stand.
TEST_F(SatzImport, ErgebnisZeilen) {
    struct Fall {
        const char* name;
        const wchar_t* zeilen; // "Z" steht für "Heim,Gast,"
        // Points per set, "f" for booked and "o" for open.
        const char* saetze;    // Spiel 1 | Spiel 2
        int meldungZeile;      // 0: keine Meldung
        const wchar_t* grund;
    };
    const Fall faelle[] = {
        {"gut", L"ZSpiel 1,Satz 1,11:5\r\nZSpiel 1,Satz 2,11:7\r\n", "11:5f 11:7f 0:0o |0:0o 0:0o 0:0o ", 0,
         nullptr},
        {"bloßer Zeilenvorschub zählt nicht", L"ZSpiel 1,Satz 1,11:5\n\n\nZSpiel 2,Satz 1,4:11\n",
         "11:5f 0:0o 0:0o |4:11f 0:0o 0:0o ", 0, nullptr},
        // Die Datei endet dort; ein Hinweis nennt die Zeile dahinter.
        {"leere CR-LF-Zeile beendet", L"ZSpiel 1,Satz 1,11:5\r\n\r\nZSpiel 2,Satz 1,4:11\r\n",
         "11:5f 0:0o 0:0o |0:0o 0:0o 0:0o ", 3, L"nicht übernommen"},
        {"Notiz dahinter", L"ZSpiel 1,Satz 1,11:5,knapp\r\n", "11:5f 0:0o 0:0o |0:0o 0:0o 0:0o ", 0, nullptr},
        {"unbekannter Name",
         L"ZSpiel 1,Satz 1,11:5\r\nNiemand,Bert,Spiel 1,Satz 2,1:0\r\nZSpiel 2,Satz 1,4:11",
         "11:5f 0:0o 0:0o |0:0o 0:0o 0:0o ", 2, L"Partie"},
        {"kurze Zeile", L"ZSpiel 1,Satz 1,11:5\r\nZSpiel 1\r\n", "11:5f 0:0o 0:0o |0:0o 0:0o 0:0o ", 2,
         L"erwartet"},
        {"Spiel außerhalb", L"ZSpiel 1,Satz 1,11:5\r\nZSpiel 3,Satz 1,1:0\r\n",
         "11:5f 0:0o 0:0o |0:0o 0:0o 0:0o ", 2, L"erwartet"},
        {"Satz außerhalb", L"ZSpiel 1,Satz 4,1:0\r\n", "0:0o 0:0o 0:0o |0:0o 0:0o 0:0o ", 1, L"erwartet"},
        {"Punkte ohne Doppelpunkt", L"ZSpiel 1,Satz 1,10\r\n", "0:0o 0:0o 0:0o |0:0o 0:0o 0:0o ", 1,
         L"erwartet"},
        {"gleiche Punkte für einen gebuchten Satz",
         L"ZSpiel 1,Satz 1,11:5\r\nZSpiel 1,Satz 1,5:5\r\nZSpiel 1,Satz 2,11:3\r\n",
         "11:5f 0:0o 0:0o |0:0o 0:0o 0:0o ", 2, L"unentschieden"},
        {"Satz in ein entschiedenes Spiel",
         L"ZSpiel 1,Satz 1,11:5\r\nZSpiel 1,Satz 2,11:7\r\nZSpiel 1,Satz 3,3:11\r\n",
         "11:5f 11:7f 0:0o |0:0o 0:0o 0:0o ", 3, L"entschieden"},
        {"Berichtigung entscheidet früher",
         L"ZSpiel 1,Satz 1,11:5\r\nZSpiel 1,Satz 2,5:11\r\nZSpiel 1,Satz 3,3:11\r\nZSpiel 1,Satz 2,11:6\r\n",
         "11:5f 11:6f 3:11o |0:0o 0:0o 0:0o ", 0, nullptr},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SatzJgJDok d(&umgebung);
        ASSERT_TRUE(d.ErstelleNeu(umgebung.Einstellungen));
        const wchar_t* namen[] = {L"Anna", L"Bert", L"Carl", L"Dora"};
        for (int i = 0; i < 4; ++i)
            d.GetTeilnehmer(i)->Name = namen[i];
        SatzJgJRundenPartie& p = d.GetRunde(0)->Partien[0];
        std::wstring text;
        // Each capital Z is replaced by the names the plan has paired, so a case must not use that
        // letter elsewhere in its lines.
        for (const wchar_t* z = f.zeilen; *z; ++z)
            text += *z == L'Z' ? Name(p.Heim) + L"," + Name(p.Gast) + L"," : std::wstring(1, *z);
        umgebung.Meldungen.clear();
        // The return value is not compared; sets and messages decide, for good and stopped files
        // alike.
        d.ImportiereErgebnisse(Datei((L"z" + std::to_wstring(++nr) + L".csv").c_str(), text).c_str());
        std::string saetze;
        for (long long g = 0; g < p.Spiele.GetAnzahlElemente(); ++g) {
            for (long long k = 0; k < p.Spiele[g].Saetze.GetAnzahlElemente(); ++k) {
                const SatzPartien& z = p.Spiele[g].Saetze[k];
                saetze += std::to_string(z.PunkteHeim) + ":" + std::to_string(z.PunkteGast) +
                          (z.SatzFertig ? "f " : "o ");
            }
            if (g == 0) saetze += "|";
        }
        EXPECT_EQ(saetze, f.saetze);
        if (f.meldungZeile == 0) {
            // The streamed text is evaluated only when the check fails, so index 0 is not touched
            // on an empty list.
            EXPECT_TRUE(umgebung.Meldungen.empty()) << umgebung.Meldungen[0].text;
        } else {
            ASSERT_EQ(umgebung.Meldungen.size(), 1u);
            const std::wstring& m = umgebung.Meldungen[0].text;
            EXPECT_NE(m.find(L"Zeile " + std::to_wstring(f.meldungZeile)), std::wstring::npos) << m;
            EXPECT_NE(m.find(f.grund), std::wstring::npos) << m;
        }
        EXPECT_TRUE(d.HaeltEingaberegeln());
        const std::wstring pfad = ordner.Datei((L"z" + std::to_wstring(nr) + L".kvt").c_str());
        EXPECT_EQ(d.OnSpeichernDokument(pfad.c_str()), 1);
    }
}

TEST_F(SatzImport, SpieltageNeuGepaartUndDatiert) {
    ASSERT_TRUE(dok.ErstelleNeu(umgebung.Einstellungen));
    const wchar_t* namen[] = {L"Anna", L"Bert", L"Carl", L"Dora"};
    for (int i = 0; i < 4; ++i) dok.GetTeilnehmer(i)->Name = namen[i];
    SatzJgJRundenPartie& p = dok.GetRunde(1)->Partien[0];
    ASSERT_TRUE(
        dok.SetzeSatz(&p, &p.Spiele[0], &p.Spiele[0].Saetze[0], 11, 3, SatzJgJDok::Satzstand::Fertig));
    // One set of a best of three does not complete the match, so the open count must be the same
    // after the import has removed it.
    const int offen = dok.GetOffenePartien();
    ASSERT_TRUE(dok.ImportiereSpieltage(Datei(L"t.csv", L"Spieltag 2\r\n"
                                                        L"05.04.2024,18:30,Dora,Anna\r\n"
                                                        L"05.04.2024,19:30,Dora,Bert\r\n")
                                            .c_str()));
    // Dora spielt schon: die zweite Partie bleibt ohne Plätze, wird aber datiert.
    EXPECT_EQ(Runde(1), L"Hinrunde 2: Dora-Anna@5.4.2024 ---@5.4.2024");
    // p now holds Dora and Anna; neither may carry points from the 11:3 booked for the earlier
    // pairing.
    EXPECT_EQ(p.Heim->Zaehler[TzToreFuer] + p.Gast->Zaehler[TzToreFuer], 0);
    EXPECT_FALSE(p.Spiele[0].Saetze[0].SatzFertig);
    EXPECT_EQ(dok.GetOffenePartien(), offen);
    // The last set of the last Spiel shows that the date reaches down to every level.
    const SatzPartien& satz = dok.GetRunde(1)->Partien[1].Spiele[1].Saetze[2];
    EXPECT_TRUE(satz.AnstossBekannt);
    EXPECT_EQ(satz.Anstoss.tm_hour, 19);
    // The set keeps the name from the row although the match itself has no home side.
    EXPECT_EQ(Text(satz.Heim), L"Dora");

    // Eine Zeile zu viel und eine leere Datei ändern nichts.
    const std::wstring vorher = Runde(2);
    // The first two rows of the long file would fit a day of two matches; the third makes the
    // whole block fail.
    for (const std::wstring& text : {std::wstring(L"Spieltag 3\r\n01.01.2024,10:00,Anna,Bert\r\n01.01.2024,10:00,"
                                                  L"Carl,Dora\r\n01.01.2024,10:00,Bert,Carl\r\n"),
                                     std::wstring()}) {
        EXPECT_FALSE(dok.ImportiereSpieltage(Datei(L"u.csv", text).c_str()));
        EXPECT_EQ(Runde(2), vorher);
    }
    // Ein Spieltag, den es nicht gibt (0), beendet die Datei: der Block davor gilt, die Zeilen danach nicht.
    const std::wstring zweiter = Runde(1);
    ASSERT_TRUE(dok.ImportiereSpieltage(
        Datei(L"v.csv", L"Spieltag 3\r\n01.01.2024,10:00,Anna,Bert\r\nSpieltag 0\r\nSpieltag 2\r\n"
                        L"01.01.2024,11:00,Carl,Dora\r\n")
            .c_str()));
    // rfind from position 0 tests for a prefix, leaving the second match of the round open.
    EXPECT_EQ(Runde(2).rfind(L"Hinrunde 3: Anna-Bert@1.1.2024", 0), 0u);
    EXPECT_EQ(Runde(1), zweiter);
}

} // namespace
