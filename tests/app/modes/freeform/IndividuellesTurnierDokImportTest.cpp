// Der Import der Ergebnisse in die Spiele des Plans: Fußball- und Eishockeyzeilen, Torblöcke mit "End",
// die Byte-Order-Mark, Zeilen, die den Import beenden oder übersprungen werden, und eine echte Saison: die
// reguläre Saison 2024/25 der PWHL als Eishockeyrunden, ihre Ergebnisse aus einer Datei, die der Test aus dem
// Spielplan schreibt, ergeben die Zähler und Punkte jeder Mannschaft der berechneten Tabelle.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "tests/support/KvEchtdaten.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

tm Anstoss(int tag, int monat, int jahr, int stunde = 19, int minute = 30) {
    tm t{};
    t.tm_mday = tag;
    t.tm_mon = monat;
    t.tm_year = jahr;
    t.tm_hour = stunde;
    t.tm_min = minute;
    return t;
}

// Ein Plan mit den Spielen A–B (7.3.) und C–D (8.3.), alle in einer Tabelle.
void Baue(IndividuellesTurnierDok& dok, int modus) {
    dok.ErstelleNeu(kvtest::FreierPlan(modus));
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"T"));
    for (const wchar_t* n : {L"A", L"B", L"C", L"D"}) {
        ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
        ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 0));
    }
    ASSERT_TRUE(dok.FuegeRundeHinzu(L"R"));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"A", L"B", true, Anstoss(7, 3, 2025)));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"C", L"D", true, Anstoss(8, 3, 2025)));
}

struct Fixture : ::testing::Test {
    bool Importiere(IndividuellesTurnierDok& dok, const std::wstring& text, bool bom = true) {
        const std::wstring pfad = ordner.Datei(L"import.csv");
        if (!kvtest::SchreibeUtf16(pfad, (bom ? L"\xFEFF" : L"") + text)) return false;
        u.Meldungen.clear();
        return dok.ImportiereErgebnisse(pfad.c_str());
    }
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
};

using IndividuellesTurnierDokImport = Fixture;

} // namespace

TEST_F(IndividuellesTurnierDokImport, FussballMitToren) {
    IndividuellesTurnierDok dok(&u);
    Baue(dok, 0);
    // "2:1:0" ist 2:1, "45+2" die Minute "452"; Leerzeichen in Namen zählen beim Suchen nicht.
    ASSERT_TRUE(Importiere(dok, L"07.03.2025,19:30, A ,B,2:1:0\r\nTreffer,3\r\nMüller,1,0,12,0,1,0\r\n"
                                L"Meier,1,1,30,0,0,0\r\nSchulz,2,1,45+2,0,0,1\r\nEnd\r\n"
                                L"08.03.2025,,19:30,C,D,0:0\r\n"));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_TRUE(dok.GetAenderungsStatus());
    const RndPartie* p = dok.GetPartie(0, 0);
    EXPECT_TRUE(p->Fertig);
    EXPECT_EQ(p->ToreHeim, 2);
    EXPECT_EQ(p->ToreGast, 1);
    ASSERT_EQ(p->Treffer.GetAnzahlElemente(), 3);
    EXPECT_EQ(Text(p->Treffer[2].Minute), L"452");
    EXPECT_TRUE(p->Treffer[2].Nachspielzeit);
    EXPECT_TRUE(p->Treffer[0].Elfmeter);
    EXPECT_EQ(p->Treffer[1].Seite, 2);
    EXPECT_EQ(u.Torschuetzen.size(), 3u);
    // Zwei Kommas trennen wie eines.
    EXPECT_TRUE(dok.GetPartie(0, 1)->Fertig);
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[TzPunkte], 3);
    EXPECT_EQ(dok.FindeTeilnehmer(L"C")->Zaehler[TzPunkte], 1);

    // Noch einmal mit neuem Stand: das alte Ergebnis geht heraus; ohne Torblock bleiben die Tore.
    ASSERT_TRUE(Importiere(dok, L"07.03.2025,19:30,A,B,0:3\n"));
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[TzPunkte], 0);
    EXPECT_EQ(dok.FindeTeilnehmer(L"B")->Zaehler[TzPunkte], 3);
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[TzSpiele], 1);
    EXPECT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), 3);
}

TEST_F(IndividuellesTurnierDokImport, ZeilenDieBeendenOderNichtsTreffen) {
    struct Fall {
        const char* name;
        std::wstring text;
        bool bom;
        bool aGebucht, cGebucht;
        const wchar_t* titel; // die Titel aller Meldungen, mit "|" getrennt
        int toreA = 0; // Tore, die A–B danach hält
        // Die Meldung der Zeilen, die nichts buchten (ohne Spiel, oder nach dem Ende); leer: keine.
        const wchar_t* nicht = L"";
    };
    const wchar_t* const zeile1 = L"Zeile 1 der Importdatei wurde nicht übernommen.";
    const Fall faelle[] = {
        // Eine Überschrift beendet den Fußballimport vor dem ersten Ergebnis.
        {"Überschrift", L"Datum,Zeit,Heim,Gast,Ergebnis\n07.03.2025,19:30,A,B,2:1\n", true, false, false,
         L"Import", 0, L"Die Zeilen 1, 2 der Importdatei wurden nicht übernommen."},
        // Ohne Byte-Order-Mark bleibt das erste Zeichen stehen: die Zeile liest sich ganz.
        {"ohne Marke", L"07.03.2025,19:30,A,B,2:1\n", false, true, false, L""},
        // Ein anderer Anstoß findet kein Spiel; die nächste Zeile zählt.
        {"anderer Anstoß", L"07.03.2025,19:31,A,B,2:1\n08.03.2025,19:30,C,D,1:0\n", true, false, true, L"Import",
         0, zeile1},
        // Ein Torblock ohne "End" hält das Lesen an: was davor stand, ist gebucht, von der Zeile des Blocks
        // nur das gelesene Tor (die Zeile nach ihm las sich als Tor), dazu "Fehler Import".
        {"ohne End", L"08.03.2025,19:30,C,D,1:0\n07.03.2025,19:30,A,B,1:0\nTreffer,1\nX,1,0,5\n"
                     L"07.03.2025,19:30,A,B,1:0\n",
         true, false, true, L"Fehler Import", 1},
        // Eine leere Zeile einer CR-LF-Datei beendet den Import; bloße Zeilenvorschübe zählen nicht.
        {"leere CR-LF-Zeile", L"08.03.2025,19:30,C,D,1:0\r\n\r\n07.03.2025,19:30,A,B,1:0\r\n", true, false,
         true, L"Import", 0, L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"leere LF-Zeile", L"08.03.2025,19:30,C,D,1:0\n\n07.03.2025,19:30,A,B,1:0\n", true, true, true, L""},
        // Ein Datum ohne zwei Punkte, eine Zeit ohne Doppelpunkt: die fehlenden Teile sind 0, die Zeile findet
        // kein Spiel, die nächste zählt.
        {"Datum ohne Punkte", L"07-03-2025,19:30,A,B,2:1\n08.03.2025,19:30,C,D,1:0\n", true, false, true,
         L"Import", 0, zeile1},
        {"Zeit ohne Doppelpunkt", L"07.03.2025,1930,A,B,2:1\n08.03.2025,19:30,C,D,1:0\n", true, false, true,
         L"Import", 0, zeile1},
        // Was der Ergebnisdialog nicht annähme, bucht auch der Import nicht: eine Seite über drei Ziffern bucht
        // nichts, die Zeilen davor und danach zählen, und die Meldung nennt die Zeile. Ihr Torblock geht mit ihr,
        // statt als Ergebniszeilen das Lesen zu beenden. Ein Teilnehmer auf beiden Seiten trifft kein Spiel.
        {"Stand 1000", L"07.03.2025,19:30,A,B,1000:0\n08.03.2025,19:30,C,D,1:0\n", true, false, true, L"Import"},
        {"Stand 1000 mit Torblock", L"07.03.2025,19:30,A,B,1000:0\nTreffer,1\nX,1,0,5,0,0,0\nEnd\n"
                                    L"08.03.2025,19:30,C,D,1:0\n",
         true, false, true, L"Import"},
        // Ebenso ein Tor, dessen Zwischenstand der Tordialog nicht annähme: gebucht ließe es sich speichern,
        // aber nicht wieder öffnen.
        {"Torstand 1000", L"07.03.2025,19:30,A,B,1:0\nTreffer,1\nX,1000,0,5,0,0,0\nEnd\n"
                          L"08.03.2025,19:30,C,D,1:0\n",
         true, false, true, L"Import"},
        {"Stand 1000 nach Datum ohne Punkte", L"07-03,19:30,C,D,2:1\n07.03.2025,19:30,A,B,0:2147483647\n"
                                              L"08.03.2025,19:30,C,D,1:0\n",
         true, false, true, L"Import|Import", 0, zeile1},
        {"beide Seiten", L"08.03.2025,19:30,C,D,1:0\n07.03.2025,19:30,A,A,1:0\n07.03.2025,19:30,A,B,1:0\n",
         true, true, true, L"Import", 0, L"Zeile 2 der Importdatei wurde nicht übernommen."},
        // Ein Spiel, das es nicht gibt: nur die Zeile "Treffer" geht mit ihm, die Torzeilen beenden den Import;
        // die Meldung nennt alle fünf Zeilen.
        {"fremdes Spiel", L"09.03.2025,19:30,A,B,1:0\nTreffer,1\nX,1,0,5\nEnd\n07.03.2025,19:30,A,B,1:0\n", true,
         false, false, L"Import", 0, L"Die Zeilen 1–5 der Importdatei wurden nicht übernommen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IndividuellesTurnierDok dok(&u);
        Baue(dok, 0);
        u.Torschuetzen.clear();
        // Gelesen ist die Datei in jedem Fall, auch wenn sie früh endet.
        EXPECT_TRUE(Importiere(dok, f.text, f.bom));
        EXPECT_EQ(u.Titel(), f.titel);
        // Zuerst die Zeilen ohne Spiel, dann die mit einem Stand, den keine Eingabe nähme, samt Grund.
        size_t m = 0;
        if (*f.nicht) {
            ASSERT_LT(m, u.Meldungen.size());
            EXPECT_EQ(u.Meldungen[m].text, f.nicht);
            EXPECT_EQ(u.Meldungen[m++].typ & MB_ICONMASK, static_cast<unsigned>(MB_ICONWARNING));
        }
        if (m < u.Meldungen.size() && u.Meldungen[m].titel == L"Import") {
            const std::wstring& text = u.Meldungen[m].text;
            EXPECT_EQ(text.find(L"Zeile "), 0u) << kvtest::Utf8(text);
            EXPECT_EQ(text.find(L"Zeile ", 1), std::wstring::npos) << kvtest::Utf8(text);
            EXPECT_NE(text.find(L"außerhalb von 0 bis 999"), std::wstring::npos);
        }
        if (std::wstring(f.titel) == L"Fehler Import") {
            EXPECT_EQ(u.Meldungen[0].text, L"Falsches Format der Importdatei");
            EXPECT_EQ(u.Meldungen[0].typ & MB_ICONMASK, static_cast<unsigned>(MB_ICONERROR));
        }
        // Keine dieser Zeilen bucht andere Tore, auch nicht der Block einer übergangenen Zeile.
        EXPECT_EQ(u.Torschuetzen.size(), static_cast<size_t>(f.toreA));
        EXPECT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), f.toreA);
        EXPECT_EQ(dok.GetPartie(0, 0)->Fertig, f.aGebucht);
        EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[TzSpiele], f.aGebucht ? 1 : 0);
        EXPECT_EQ(dok.GetPartie(0, 1)->Fertig, f.cGebucht);
    }
}

// Die Formen einer Eishockeyzeile: fehlende Felder sind 0 (auch eine Seite ohne Doppelpunkt), Felder danach
// zählen nicht, eine leere CR-LF-Zeile trifft kein Spiel und beendet nichts, ein Torblock ohne "End" lässt das
// Ergebnis seines Spiels, behält die Tore und beendet den Import. Eine Marke gibt ihr Paar dem Heimteam nur,
// wenn es mehr Tore hat, sonst dem Gast, auch bei Gleichstand. Jeder Plan danach speichert sich und öffnet
// wieder, wie er war.
TEST_F(IndividuellesTurnierDokImport, EishockeyZeilenformen) {
    struct Fall {
        const char* name;
        std::wstring text;
        bool aFertig;
        std::vector<int> aWerte; // Endstand, dann die Drittel (Heim, Gast)
        bool cFertig;
        int toreA;
        const wchar_t* titel;
        std::vector<int> paare = {}; // Overtime Heim, Gast, Penalty Heim, Gast; leer: nicht geprüft
    };
    const std::wstring cd = L"08.03.2025,19:30,C,D,1:0,0:0,0:0,1:0,false,false\r\n";
    const std::wstring ab = L"07.03.2025,19:30,A,B,1:0,0:1,0:0,";
    const Fall faelle[] = {
        {"ohne Entscheidungsspalten", L"07.03.2025,19:30,A,B,1:0,0:1,1:0,2:1\r\n" + cd, true,
         {2, 1, 1, 0, 0, 1, 1, 0}, true, 0, L""},
        {"nur Anstoß und Namen", L"07.03.2025,19:30,A,B\r\n" + cd, true, {0, 0, 0, 0, 0, 0, 0, 0}, true, 0, L""},
        {"Drittel ohne Doppelpunkt, Notiz dahinter", L"07.03.2025,19:30,A,B,2,0:1,0:0,2:1,false,false,Notiz\r\n" + cd,
         true, {2, 1, 2, 0, 0, 1, 0, 0}, true, 0, L""},
        {"leere CR-LF-Zeile", L"07.03.2025,19:30,A,B,0:1,0:0,0:0,0:1,false,false\r\n\r\n" + cd, true,
         {0, 1, 0, 1, 0, 0, 0, 0}, true, 0, L""},
        // Die Tore kommen ungeordnet; geordnet stehen sie nach dem Stand, die Seiten aus ihm.
        {"Torblock ohne End", L"07.03.2025,19:30,A,B,3:0,1:0,1:0,1:0,false,false\r\nTreffer,3\r\nZ,2,1,30\r\n"
                              L"X,1,0,5\r\nY,1,1,12\r\n" + cd,
         false, {0, 0, 0, 0, 0, 0, 0, 0}, false, 3, L"Fehler Import"},
        {"Gleichstand mit Overtime", ab + L"1:1,false,true\r\n", true, {1, 1, 1, 0, 0, 1, 0, 0}, false, 0, L"",
         {0, 1, 0, 0}},
        {"Gleichstand mit Penalty", ab + L"1:1,true,false\r\n", true, {1, 1, 1, 0, 0, 1, 0, 0}, false, 0, L"",
         {0, 0, 0, 1}},
        {"Overtime, Heimsieg", ab + L"2:1,false,true\r\n", true, {2, 1, 1, 0, 0, 1, 0, 0}, false, 0, L"",
         {1, 0, 0, 0}},
        {"Penalty, Gastsieg", ab + L"1:2,true,false\r\n", true, {1, 2, 1, 0, 0, 1, 0, 0}, false, 0, L"",
         {0, 0, 0, 1}},
    };
    kvtest::TempOrdner speicher;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IndividuellesTurnierDok dok(&u);
        Baue(dok, 1);
        u.Torschuetzen.clear();
        EXPECT_TRUE(Importiere(dok, f.text));
        EXPECT_EQ(u.Titel(), f.titel);
        const EHPartie* a = dok.GetEHPartie(0, 0);
        EXPECT_EQ(a->Fertig, f.aFertig);
        EXPECT_EQ((std::vector<int>{a->ToreHeim, a->ToreGast, a->Drittel[0], a->Drittel[1], a->Drittel[2],
                                    a->Drittel[3], a->Drittel[4], a->Drittel[5]}),
                  f.aWerte);
        EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[EzSpiele], f.aFertig ? 1 : 0);
        EXPECT_EQ(dok.GetEHPartie(0, 1)->Fertig, f.cFertig);
        ASSERT_EQ(a->Treffer.GetAnzahlElemente(), f.toreA);
        EXPECT_EQ(u.Torschuetzen.size(), static_cast<size_t>(f.toreA));
        if (f.toreA == 3) {
            std::wstring folge;
            for (long long i = 0; i < 3; ++i) folge += Text(a->Treffer[i].Torschuetze) + std::to_wstring(a->Treffer[i].Seite);
            EXPECT_EQ(folge, L"X1Y2Z1");
        }
        if (!f.paare.empty()) {
            EXPECT_EQ((std::vector<int>{a->Drittel[DwOvertimeHeim], a->Drittel[DwOvertimeGast],
                                        a->Drittel[DwPenaltyHeim], a->Drittel[DwPenaltyGast]}),
                      f.paare);
        }
        const auto abdruck = [](const IndividuellesTurnierDok& d) {
            std::vector<int> werte;
            for (int m = 0; m < 2; ++m) {
                const EHPartie* p = d.GetEHPartie(0, m);
                werte.insert(werte.end(), {p->Fertig, p->Overtime, p->Penalty, p->ToreHeim, p->ToreGast,
                                           static_cast<int>(p->Treffer.GetAnzahlElemente())});
                werte.insert(werte.end(), std::begin(p->Drittel), std::end(p->Drittel));
            }
            for (const wchar_t* n : {L"A", L"B"})
                werte.insert(werte.end(), std::begin(d.FindeTeilnehmer(n)->Zaehler),
                             std::end(d.FindeTeilnehmer(n)->Zaehler));
            return werte;
        };
        const std::wstring pfad = speicher.Datei(L"plan.kvt");
        const std::vector<int> vorher = abdruck(dok);
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        IndividuellesTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(abdruck(wieder), vorher);
        wieder.OnCloseDokument();
    }
}

TEST_F(IndividuellesTurnierDokImport, EishockeyZeilen) {
    IndividuellesTurnierDok dok(&u);
    Baue(dok, 1);
    ASSERT_TRUE(Importiere(dok, L"08.03.2025,19:30,C,D,1:0,0:1,1:1,3:2,true,false\nTreffer,2\nX,1,0,5\nY,1,1,44\nEnd\n"));
    EXPECT_FALSE(dok.GetEHPartie(0, 0)->Fertig);
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[EzSpiele], 0);
    const EHPartie* p = dok.GetEHPartie(0, 1);
    EXPECT_TRUE(p->Fertig);
    EXPECT_TRUE(p->Penalty);
    EXPECT_EQ(p->Drittel[DwZweitesGast], 1);
    EXPECT_EQ(p->Drittel[DwPenaltyHeim], 1);
    EXPECT_EQ(p->Treffer.GetAnzahlElemente(), 2);
    EXPECT_EQ(dok.FindeTeilnehmer(L"C")->Zaehler[EzSiegePenalty], 1);
    EXPECT_EQ(dok.FindeTeilnehmer(L"D")->Zaehler[EzPunkte], 1);
    // Ohne geltende Runden liest der Import nichts.
    IndividuellesTurnierDok keine(&u);
    ModusEinstellungen e = kvtest::FreierPlan(3);
    e.TabellenOption = 2;
    keine.ErstelleNeu(e);
    EXPECT_FALSE(Importiere(keine, L"07.03.2025,19:30,A,B,1:0\n"));
}

// Die reguläre Saison 2024/25 der PWHL in Tabellenmodus 1: eine Eishockeyrunde je Monat, die Ergebnisse aus
// einer Importdatei ("Final OT", "Final SO" als die beiden Entscheidungsspalten).
TEST_F(IndividuellesTurnierDokImport, PwhlSaisonAusDatei) {
    const std::wstring spielplan = kvtest::EchtdatenText(L"hockey/pwhl_schedule_2025.csv");
    const std::wstring tabelle = kvtest::EchtdatenText(L"hockey/pwhl_2025.regular-season.standings.csv");
    if (spielplan.empty() || tabelle.empty()) KV_FEHLT("Echtdaten der PWHL fehlen (KV_REALDATA)");

    IndividuellesTurnierDok dok(&u);
    dok.ErstelleNeu(kvtest::FreierPlan(1));
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"PWHL"));
    const std::map<std::wstring, int> monate = {{L"Nov", 11}, {L"Dec", 12}, {L"Jan", 1}, {L"Feb", 2},
                                                {L"Mar", 3},  {L"Apr", 4},  {L"May", 5}};
    std::wistringstream ein(spielplan);
    std::wstring zeile;
    std::getline(ein, zeile);
    std::wstring import = L"\xFEFF";
    int spiele = 0;
    while (std::getline(ein, zeile)) {
        const std::vector<std::wstring> f = kvtest::EchteCsvFelder(zeile);
        if (f.size() < 14 || f[13] != L"regular") continue;
        // "Sat, Nov 30": die Saison beginnt im November 2024.
        const std::wstring datum = f[2].substr(f[2].find(L' ') + 1);
        const int monat = monate.at(datum.substr(0, 3));
        const int tag = std::stoi(datum.substr(4));
        const int jahr = monat >= 9 ? 2024 : 2025;
        const std::wstring runde = datum.substr(0, 3) + L" " + std::to_wstring(jahr);
        for (const std::wstring* team : {&f[4], &f[6]})
            if (dok.FuegeTeilnehmerHinzu(team->c_str())) {
                ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(team->c_str()), 0));
            }
        if (dok.HoleEHRundenIndex(runde.c_str()) < 0) {
            ASSERT_TRUE(dok.FuegeRundeHinzu(runde.c_str()));
        }
        ASSERT_TRUE(dok.FuegePartieHinzu(dok.HoleEHRundenIndex(runde.c_str()), f[4].c_str(), f[6].c_str(), true,
                                         Anstoss(tag, monat, jahr, 19, 0)));
        wchar_t datumText[16];
        swprintf(datumText, 16, L"%02d.%02d.%d", tag, monat, jahr);
        import += std::wstring(datumText) + L",19:00," + f[4] + L"," + f[6] + L",0:0,0:0,0:0," + f[8] + L":" +
                  f[9] + L"," + (f[3] == L"Final SO" ? L"true" : L"false") + L"," +
                  (f[3] == L"Final OT" ? L"true" : L"false") + L"\r\n";
        ++spiele;
    }
    ASSERT_EQ(spiele, 90);

    auto pruefe = [&] {
        std::wistringstream zeilen(tabelle);
        std::wstring z;
        std::getline(zeilen, z);
        int mannschaften = 0;
        while (std::getline(zeilen, z)) {
            const std::vector<std::wstring> f = kvtest::EchteCsvFelder(z);
            if (f.size() < 13) continue;
            SCOPED_TRACE(kvtest::Utf8(f[1]));
            const Teilnehmer* t = dok.FindeTeilnehmer(f[1].c_str());
            ASSERT_NE(t, nullptr);
            // played, rw, otw, sow, otl, sol, rl, gf, ga, (gd), pts
            const int erwartet[] = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]),
                                    std::stoi(f[8]), std::stoi(f[6]), std::stoi(f[7]), std::stoi(f[9]),
                                    std::stoi(f[10]), std::stoi(f[12])};
            EXPECT_EQ(std::vector<int>(t->Zaehler, t->Zaehler + 10), std::vector<int>(erwartet, erwartet + 10));
            ++mannschaften;
        }
        EXPECT_EQ(mannschaften, 6);
    };
    const std::wstring pfad = ordner.Datei(L"pwhl.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, import));
    ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    pruefe();
    // Ein zweiter Import ändert nichts.
    ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
    pruefe();
    EXPECT_EQ(Text(dok.GetTabelle(0)->Reihen[0].Name), L"Montréal");
}
