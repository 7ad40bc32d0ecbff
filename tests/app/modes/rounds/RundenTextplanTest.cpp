// Textpläne der drei Runden-Arten: das Achtelfinale der WM 2022 aus den Echtdaten als allgemeiner Rundenplan
// (ein Spiel), als Plan mit Hin- und Rückspiel und als Satzplan; Endung, Byte-Order-Mark, zu wenige oder
// unvollständige Zeilen und falsche Teilnehmerzahlen, nach denen das Dokument bleibt, wie es war.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"

#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

// Day and month are plain calendar numbers, and the year has all four digits. The order of the
// fields matters, because tests fill the struct with brace lists such as {L"Argentina", L"France",
// 18, 12, 2022, 16, 0}.
struct Paarung {
    std::wstring heim, gast;
    int tag, monat, jahr, stunde, minute;
};

// Das Achtelfinale der WM 2022 mit Datum und Anstoß, wie die Echtdaten es nennen.
std::vector<Paarung> Achtelfinale2022() {
    std::vector<Paarung> paare;
    const std::wstring datei = kvtest::Realdaten(L"openfootball\\worldcup.2022.json");
    // Without the data the list stays empty, and SetUp turns that into a skip or a failure.
    if (datei.empty()) return paare;
    const std::vector<unsigned char> roh = kvtest::LeseDatei(datei);
    const std::string text(roh.begin(), roh.end());
    // Groups 1 to 3 are year, month and day, 4 and 5 the time, 6 and 7 the teams, so the date is
    // turned round when a pairing is filled. Only white space may stand between the fields: a
    // match with another key in between is not found, and the count of 8 in SetUp then fails. The
    // iterator refers to both the text and the expression, so both must outlive the loop.
    const std::regex spiel(
        R"re("round": "Round of 16",\s*"date": "(\d+)-(\d+)-(\d+)",\s*"time": "(\d+):(\d+)",\s*"team1": "([^"]+)",\s*"team2": "([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), spiel); it != std::sregex_iterator(); ++it)
        paare.push_back({kvtest::runden::Breit((*it)[6]), kvtest::runden::Breit((*it)[7]), std::stoi((*it)[3]),
                         std::stoi((*it)[2]), std::stoi((*it)[1]), std::stoi((*it)[4]), std::stoi((*it)[5])});
    return paare;
}

// Gives, for example, "18.12.2022, 16:00, Argentina, France" and a CRLF. Tests call it again with
// the same pairing to find that line inside a finished plan, so equal input must give exactly
// equal text.
std::wstring Spielzeile(const Paarung& p) {
    wchar_t zeile[200];
    swprintf(zeile, 200, L"%02d.%02d.%04d, %02d:%02d, %ls, %ls\r\n", p.tag, p.monat, p.jahr, p.stunde, p.minute,
             p.heim.c_str(), p.gast.c_str());
    return zeile;
}

// One wide character, so substr(1) takes it off a plan again. A hex escape swallows hex digits
// that follow it, which is why the plan text is joined on as a separate string.
constexpr wchar_t Bom[] = L"\xFEFF";

class RundenTextplan : public ::testing::Test {
protected:
    // A fatal failure or a skip in here keeps the test body from running, so the tests may index
    // pairings 0 to 7 without checking.
    void SetUp() override {
        paare = Achtelfinale2022();
        if (paare.empty()) {
            // Where CI is set, missing data must not pass as a skipped test; elsewhere a skip is
            // enough.
            if (!kvtest::Umgebung(L"CI").empty()) FAIL() << "Echtdaten fehlen (KV_REALDATA)";
            GTEST_SKIP() << "Echtdaten fehlen (KV_REALDATA)";
        }
        ASSERT_EQ(paare.size(), 8u);
        // LayoutA carries the title "WM 2022 Katar", so the title found in the document shows
        // which source won. The match lines say nothing about a number of sets, so a best of 3 can
        // only come from these settings.
        u.Einstellungen.Titel = L"WM 2022";
        u.Einstellungen.FeldGroesse = 16;
        u.Einstellungen.SatzBestOf = 3;
    }

    // Allgemeiner Rundenplan: Vorspann, Teilnehmerzeile, Runde 1 mit acht Spielzeilen, eine Runde 2.
    std::wstring LayoutA() const {
        std::wstring t = std::wstring(Bom) + L"WM 2022 Katar\r\nRundenteilnehmer: 16\r\nRunde 1\r\nRundenpartien 8\r\n";
        for (const Paarung& p : paare) t += Spielzeile(p);
        t += L"Runde 2\r\nRundenpartien 1\r\n09.12.2022, 16:00, Croatia, Brazil\r\n";
        return t;
    }
    // Hin- und Rückspiel: Teilnehmerzeile, dann die Spielzeilen.
    std::wstring LayoutB() const {
        std::wstring t = std::wstring(Bom) + L"Rundenteilnehmer,16\r\n";
        for (const Paarung& p : paare) t += Spielzeile(p);
        return t;
    }
    // Satzplan: Teilnehmerzeile, 16 Namen, dann die Spielzeilen.
    std::wstring LayoutC() const {
        std::wstring t = std::wstring(Bom) + L"Rundenteilnehmer,16\r\n";
        for (const Paarung& p : paare) t += p.heim + L"\r\n" + p.gast + L"\r\n";
        for (const Paarung& p : paare) t += Spielzeile(p);
        return t;
    }

    // The path is returned by value; callers use c_str() within the same expression, while the
    // temporary still lives. The write is checked with EXPECT because ASSERT needs a function that
    // returns void.
    std::wstring Datei(const wchar_t* name, const std::wstring& text) {
        const std::wstring pfad = ordner.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeUtf16(pfad, text));
        return pfad;
    }

    // The document keeps calendar values in tm: December 2022 is month 12 and year 2022, not 11
    // and 122 as the C library counts. Such a tm must be converted before it goes to mktime.
    static void PruefeAnstoss(const tm& t, const Paarung& p) {
        EXPECT_EQ(t.tm_mday, p.tag);
        EXPECT_EQ(t.tm_mon, p.monat);
        EXPECT_EQ(t.tm_year, p.jahr);
        EXPECT_EQ(t.tm_hour, p.stunde);
        EXPECT_EQ(t.tm_min, p.minute);
    }

    std::vector<Paarung> paare;
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
};

TEST_F(RundenTextplan, AchtelfinaleAlsRundenplan) {
    RndDok dok(&u);
    // Queued beforehand, because the question comes up inside the import.
    u.Antworten.push_back(IDYES); // Spiel um Platz 3
    // The upper-case file ending has to be accepted like the lower-case one.
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"wm2022.CSV", LayoutA()).c_str())) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(u.Titel(), L"Spiel um Platz 3");
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 16);
    EXPECT_EQ(dok.GetTeilnehmer().size(), 16u);
    EXPECT_EQ(Text(dok.GetTitel()), L"WM 2022");
    // 16 participants give 8, 4 and 2 matches. The last round would hold 1, the final, and the yes
    // above adds a second one for third place.
    const std::vector<int> plaetze = {8, 4, 2, 2};
    ASSERT_EQ(dok.GetAnzahlRunden(), 4);
    // Ein neuer Plan zählt seine Runden ab 1, keine hat einen Sieger, gezeigt wird die erste.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(dok.GetAnzahlPartien(r), plaetze[static_cast<size_t>(r)]);
        EXPECT_EQ(dok.GetRunde(r)->RundenNummer, r + 1);
        EXPECT_TRUE(dok.GetRunde(r)->Gewinner.empty());
    }
    EXPECT_EQ(dok.GetAktuelleRunde(), 0);
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        const RndPartie& p = *dok.GetPartie(0, m);
        EXPECT_EQ(Text(p.Heim), paare[static_cast<size_t>(m)].heim);
        EXPECT_EQ(Text(p.Gast), paare[static_cast<size_t>(m)].gast);
        EXPECT_TRUE(p.AnstossBekannt);
        PruefeAnstoss(p.Anstoss, paare[static_cast<size_t>(m)]);
    }
    // The loop compares with the same list that produced the file, so an error in reading the data
    // would hit both sides alike. These fixed values do not depend on that list.
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Netherlands");
    EXPECT_EQ(dok.GetPartie(0, 1)->Anstoss.tm_hour, 22);
    EXPECT_TRUE(dok.GetPartie(3, 1)->Platz3Spiel);
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 0u) << "spätere Runden der Datei zählen nicht";
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_TRUE(dok.IstStimmig());
}

TEST_F(RundenTextplan, AchtelfinaleMitHinUndRueckspiel) {
    RndHRDok dok(&u);
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"wm2022.csv", LayoutB()).c_str())) << kvtest::Utf8(u.Titel());
    ASSERT_EQ(dok.GetAnzahlTeilnehmer(), 16);
    // Three stages of 8, 4 and 2 pairings with two legs each, then a single final: 3 * 2 + 1 = 7
    // entries.
    ASSERT_EQ(dok.GetAnzahlRunden(), 7);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const RndHRPartie& hin = *dok.GetPartie(0, k);
        const RndHRPartie& rueck = *dok.GetPartie(1, k);
        EXPECT_EQ(Text(dok.GetTeilnehmerName(hin.Heim)), paare[static_cast<size_t>(k)].heim);
        EXPECT_EQ(Text(dok.GetTeilnehmerName(hin.Gast)), paare[static_cast<size_t>(k)].gast);
        // Matches of this kind hold participant numbers instead of names, so the swapped sides can
        // be compared directly.
        EXPECT_EQ(rueck.Heim, hin.Gast);
        EXPECT_EQ(rueck.Gast, hin.Heim);
        EXPECT_TRUE(hin.AnstossBekannt);
        // The plan has one line per pairing and that line dates the first leg, so the return leg
        // has no kick-off yet.
        EXPECT_FALSE(rueck.AnstossBekannt);
        PruefeAnstoss(hin.Anstoss, paare[static_cast<size_t>(k)]);
    }
    EXPECT_TRUE(dok.IstStimmig());
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Die Einträge heißen nach Runden und zählen ab 0; das Endspiel bleibt; noch hat keiner einen Platz.
    const wchar_t* namen[] = {L"Hinrunde 1", L"Rückrunde 1", L"Hinrunde 2", L"Rückrunde 2",
                              L"Hinrunde 3", L"Rückrunde 3", L"Endspiel"};
    for (int e = 0; e < 7; ++e) {
        EXPECT_EQ(Text(dok.GetRunde(e)->Name), namen[e]) << e;
        EXPECT_EQ(dok.GetRunde(e)->EintragIndex, e);
    }
    EXPECT_EQ(dok.GetSieger(), -1);
    EXPECT_EQ(dok.GetDritter(), -1);
    EXPECT_EQ(dok.GetAktuelleRunde(), 0);
}

TEST_F(RundenTextplan, AchtelfinaleAlsSatzplan) {
    SatzTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"wm2022.csv", LayoutC()).c_str())) << kvtest::Utf8(u.Titel());
    ASSERT_EQ(dok.GetAnzahlRunden(), 4);
    EXPECT_EQ(Text(dok.GetRunde(0)->Name), L"Achtelfinale");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(dok.GetRunde(r)->RundenIndex, r);
    EXPECT_EQ(dok.GetAktuelleRunde(), 0);
    EXPECT_EQ(dok.GetTeilnehmer().size(), 16u);
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        const SatzRundenPartie& p = *dok.GetPartie(0, m);
        EXPECT_EQ(Text(p.Heim), paare[static_cast<size_t>(m)].heim);
        EXPECT_EQ(Text(p.Gast), paare[static_cast<size_t>(m)].gast);
        EXPECT_EQ(p.BestOf, 3);
        PruefeAnstoss(p.Anstoss, paare[static_cast<size_t>(m)]);
    }
    EXPECT_TRUE(dok.IstStimmig());

    // Eine Spielzeile, die einen schon gesetzten Namen wiederholt, lässt diese Seite leer.
    std::wstring t = LayoutC();
    // If the line were not found, replace would throw on npos, so the test cannot go on with an
    // unchanged plan by accident.
    const size_t zweite = t.find(Spielzeile(paare[1]));
    // Netherlands already stands in match 0. The file is still accepted and only the home side of
    // match 1 stays empty, whereas the plan with one match per pairing refuses a repeated name.
    t.replace(zweite, Spielzeile(paare[1]).size(), Spielzeile({L"Netherlands", L"Australia", 3, 12, 2022, 22, 0}));
    SatzTurnierDok doppelt(&u);
    ASSERT_TRUE(doppelt.ErstelleAusCsv(Datei(L"doppelt.csv", t).c_str()));
    EXPECT_EQ(doppelt.GetPartie(0, 1)->Heim.getCount(), 0u);
    EXPECT_EQ(Text(doppelt.GetPartie(0, 1)->Gast), L"Australia");
}

// Abgelehnte Pläne: jede Art sagt, was nicht passt, und bleibt, wie sie war.
TEST_F(RundenTextplan, AbgelehnteDateienAendernNichts) {
    std::wstring ohneGast = LayoutA();
    // The five characters are comma, space and USA. The line keeps its date, time and home team,
    // three fields out of four.
    ohneGast.replace(ohneGast.find(L", USA"), 5, L"");
    // Eight names against the 16 of the settings. Match lines are absent too, yet the expected
    // message is about the count.
    std::wstring satzAcht = std::wstring(Bom) + L"Rundenteilnehmer,8\r\n";
    for (int i = 0; i < 4; ++i) satzAcht += paare[static_cast<size_t>(i)].heim + L"\r\n" + paare[static_cast<size_t>(i)].gast + L"\r\n";
    std::wstring fuenfzehn = LayoutA();
    // The first "16" in the plan is the participant count, since the title line before it has 2022
    // as its only number.
    fuenfzehn.replace(fuenfzehn.find(L"16"), 2, L"15");
    std::wstring ohneBom = LayoutB().substr(1);
    // Eine Spielzeile mit demselben Team auf beiden Seiten.
    const auto gleicheSeiten = [&](std::wstring t) {
        Paarung p = paare[1];
        p.gast = p.heim;
        return t.replace(t.find(Spielzeile(paare[1])), Spielzeile(paare[1]).size(), Spielzeile(p));
    };
    struct Fall {
        const char* name;
        int art; // 0 Runden, 1 Hin/Rück, 2 Satz
        const wchar_t* datei;
        std::wstring text;
        const wchar_t* titel;
    };
    // For the plan with too few lines, rfind starts at size() - 3, just before the closing CRLF,
    // and so finds the end of the line before the last. Adding 2 keeps that CRLF, which leaves the
    // participant line and seven complete match lines.
    const Fall faelle[] = {
        {"Endung txt", 0, L"plan.txt", LayoutA(), L"Fehler Import"},
        {"Endung txt Satz", 2, L"plan.txt", LayoutC(), L"Fehler Import"},
        {"ohne Gast", 0, L"plan.csv", ohneGast, L"Fehler Import"},
        {"15 Teilnehmer", 0, L"plan.csv", fuenfzehn, L"Falsche Anzahl Spieler"},
        {"Satz mit 8 statt 16", 2, L"plan.csv", satzAcht, L"Teilnehmer stimmen nicht"},
        // Die letzte Spielzeile fehlt ganz (eine angefangene mit drei Feldern gilt als Zeile ohne Namen).
        {"zu wenige Spielzeilen", 1, L"plan.csv",
         LayoutB().substr(0, LayoutB().rfind(L"\r\n", LayoutB().size() - 3) + 2), L"Fehler Import"},
        {"leer", 1, L"plan.csv", L"", L"Fehler Import"},
        {"gleiche Seiten", 0, L"plan.csv", gleicheSeiten(LayoutA()), L"Fehler Import"},
        {"gleiche Seiten Hin/Rück", 1, L"plan.csv", gleicheSeiten(LayoutB()), L"Fehler Import"},
        {"gleiche Seiten Satz", 2, L"plan.csv", gleicheSeiten(LayoutC()), L"Fehler Import"},
    };
    // Ohne Byte-Order-Mark bleibt das erste Zeichen: der Plan ist trotzdem lesbar.
    RndHRDok lesbar(&u);
    // A reader that cut off the first character unseen would lose the R of Rundenteilnehmer here.
    EXPECT_TRUE(lesbar.ErstelleAusCsv(Datei(L"ohnebom.csv", ohneBom).c_str()));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::wstring pfad = Datei(f.datei, f.text);
        // Emptied for each case, so that back() below belongs to this import and not to an earlier
        // one.
        u.Meldungen.clear();
        // Covers a question that may come before the refusal. An answer nobody took is cleared at
        // the end of the pass, or it would serve the next case.
        u.Antworten.push_back(IDYES);
        if (f.art == 0) {
            RndDok dok(&u);
            EXPECT_FALSE(dok.ErstelleAusCsv(pfad.c_str()));
            // A refused import must not leave a half-built plan: the fresh document still has no
            // rounds.
            EXPECT_EQ(dok.GetAnzahlRunden(), 0);
        } else if (f.art == 1) {
            RndHRDok dok(&u);
            EXPECT_FALSE(dok.ErstelleAusCsv(pfad.c_str()));
            EXPECT_EQ(dok.GetAnzahlRunden(), 0);
        } else {
            SatzTurnierDok dok(&u);
            EXPECT_FALSE(dok.ErstelleAusCsv(pfad.c_str()));
            EXPECT_EQ(dok.GetAnzahlRunden(), 0);
        }
        // back() on an empty vector is undefined, so this has to stop the test.
        ASSERT_FALSE(u.Meldungen.empty());
        EXPECT_EQ(u.Meldungen.back().titel, f.titel);
        // The name is a character pointer; without the std::string the comparison would be between
        // addresses.
        if (f.art == 2 && std::string(f.name) == "Satz mit 8 statt 16") {
            EXPECT_EQ(u.Meldungen.back().text, L"Teilnehmer eingestellt im Dialog 16, Teilnehmer laut Datei 8");
        }
        u.Antworten.clear();
    }
}

// Ein Name in zwei Spielzeilen der ersten Runde: mit einem Spiel nennt die Meldung den Namen, mit Hin- und
// Rückspiel die Zeile, in der er zum zweiten Mal steht; beide Arten bleiben leer und fragen nichts.
TEST_F(RundenTextplan, NameInZweiSpielzeilen) {
    // The home team of pairing 0 also becomes the home team of pairing 2, so the name stands in
    // two lines but never twice in one.
    const auto doppelt = [&](std::wstring t) {
        Paarung p = paare[2];
        p.heim = paare[0].heim;
        return t.replace(t.find(Spielzeile(paare[2])), Spielzeile(paare[2]).size(), Spielzeile(p));
    };
    const auto meldung = [](int zeile, const std::wstring& grund) {
        return L"Falsches Format der Importdatei in Zeile " + std::to_wstring(zeile) + L": " + grund +
               L"\nEs wurde nichts übernommen.";
    };
    {
        RndDok dok(&u);
        EXPECT_FALSE(dok.ErstelleAusCsv(Datei(L"a.csv", doppelt(LayoutA())).c_str()));
        EXPECT_EQ(dok.GetAnzahlRunden(), 0);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        const std::wstring grund = L"\"" + paare[0].heim + L"\" steht zweimal in der ersten Runde";
        EXPECT_EQ(u.Meldungen[0].text, meldung(1, grund));
    }
    // Both blocks share u, and the second one again counts on exactly one message.
    u.Meldungen.clear();
    {
        RndHRDok dok(&u);
        // Paarung 3 steht in Zeile 4, nach der Teilnehmerzeile.
        EXPECT_FALSE(dok.ErstelleAusCsv(Datei(L"b.csv", doppelt(LayoutB())).c_str()));
        EXPECT_EQ(dok.GetAnzahlRunden(), 0);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].text, meldung(4, L"ein Name steht schon in einer früheren Spielzeile"));
    }
}

// Zwei Teilnehmer: ein Spiel, das Endspiel; die Frage nach dem Spiel um Platz 3 kommt und ändert nichts.
TEST_F(RundenTextplan, ZweiTeilnehmerEinSpiel) {
    // The settings still say 16 participants. For this kind the 2 in the file decides, while the
    // set plan refuses a count that differs from the settings.
    const std::wstring text = std::wstring(Bom) + L"Rundenteilnehmer,2\r\nRunde 1\r\nRundenpartien,1\r\n" +
                              Spielzeile({L"Argentina", L"France", 18, 12, 2022, 16, 0});
    RndDok dok(&u);
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.ErstelleAusCsv(Datei(L"finale.csv", text).c_str()));
    EXPECT_EQ(u.Titel(), L"Spiel um Platz 3");
    ASSERT_EQ(dok.GetAnzahlRunden(), 1);
    // With two participants there is no semi-final and so no losers to play for third place, even
    // after a yes.
    ASSERT_EQ(dok.GetAnzahlPartien(0), 1);
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Gast), L"France");
    EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_year, 2022);
    EXPECT_TRUE(dok.IstStimmig());
    // Der Plan lässt sich speichern und wieder lesen.
    ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"finale.rnd").c_str()), 1);
    // The first document is closed before a second one opens the same file.
    dok.OnCloseDokument();
    RndDok gelesen(&u);
    EXPECT_EQ(gelesen.OnOpenDokument(ordner.Datei(L"finale.rnd").c_str()), 1);
}

} // namespace
