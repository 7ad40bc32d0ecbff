/*
 * Checks a best-of series and the records nested below it: how an entered result counts wins,
 * calls for further games and passes on home advantage, how copies stay apart, and what status
 * text a game shows. Serie builds the common starting point, results then go in through
 * TrageSpielEin in playing order, and Gebraucht reads back as ones and zeros which games take
 * place. The copy tests change the copy at several depths and then look at the source.
 */
#include "app/shell/records/Satz.h"

#include "app/shell/records/Teilnehmer.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"

#include <gtest/gtest.h>

#include <string>

using kvtest::Text;

namespace {

// Eine Serie Best of n, deren vorbereitete Spiele abwechselnd Heimrecht haben.
Satz Serie(int bestOf) {
    // BestOf has to be set before PasseBestOfAn, which sizes Spiele from it. Only the first
    // GetSiegeNoetig games get teams here, as no series ends sooner: for Best of 7 these are games
    // 0 to 3, with Adler at home in 0 and 2 and Eisbären in 1 and 3.
    Satz s;
    s.BestOf = bestOf;
    s.Team1 = L"Adler";
    s.Team2 = L"Eisbären";
    EXPECT_TRUE(s.PasseBestOfAn());
    for (long long i = 0; i < s.GetSiegeNoetig(); ++i) {
        s.Spiele[i].Heim = i % 2 ? s.Team2 : s.Team1;
        s.Spiele[i].Gast = i % 2 ? s.Team1 : s.Team2;
    }
    return s;
}

using kvtest::Gebraucht;

} // namespace

TEST(Satz, Grundwerte) {
    Satz s;
    EXPECT_EQ(s.BestOf + s.SiegeTeam1 + s.SiegeTeam2, 0);
    EXPECT_EQ(s.Spiele.GetAnzahlElemente(), 0);

    SatzPartien p;
    EXPECT_EQ(p.PunkteHeim + p.PunkteGast, 0);
    EXPECT_FALSE(p.Aktiv || p.SatzFertig || p.SatzLaeuft || p.Overtime || p.Penalty || p.AnstossBekannt);
    EXPECT_EQ(Text(p.GetStatusText()), L"offen");

    SatzJgJRundenPartie m;
    EXPECT_EQ(m.Heim, nullptr);
    EXPECT_EQ(m.BestOf + m.SpieleHeim + m.SpieleGast, 0);
    SatzJgjSpiele spiel;
    EXPECT_FALSE(spiel.Fertig);
    EXPECT_EQ(spiel.Saetze.GetAnzahlElemente(), 0);
}

TEST(Satz, SerieLaeuftBisZurEntscheidung) {
    struct Fall {
        const char* name;
        const char* sieger;    // je Spiel: 1 Team1, 2 Team2
        const char* gebraucht; // Spiele, die danach stattfinden
        int siege1, siege2;
        bool entschieden;
    };
    const Fall faelle[] = {
        {"3:3 braucht das siebte Spiel", "121212", "1111111", 3, 3, false},
        {"4:2 braucht keines mehr", "112121", "1111110", 4, 2, true},
        {"4:0", "1111", "1111000", 4, 0, true},
        {"2:2 braucht das fünfte", "1221", "1111100", 2, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Satz s = Serie(7);
        // Four wins decide a Best of 7, so four games are certain from the start and the other
        // three wait for results.
        EXPECT_EQ(Gebraucht(s), "1111000");
        for (int i = 0; f.sieger[i]; ++i) {
            SatzPartien& spiel = s.Spiele[i];
            // The case names the winning team, but a result is entered as home against away. In
            // game 1 Eisbären are at home, so a '1' there makes heimSiegt false and 1:3 is
            // entered.
            const bool heimSiegt = (spiel.Heim == (f.sieger[i] == '1' ? s.Team1 : s.Team2)) != 0;
            // Only the third game goes to overtime. The shortest case has four games, so the check
            // on Spiele[2] below holds for all of them.
            s.TrageSpielEin(spiel, heimSiegt ? 3 : 1, heimSiegt ? 1 : 3, i == 2);
        }
        EXPECT_EQ(Gebraucht(s), f.gebraucht);
        EXPECT_EQ(s.SiegeTeam1, f.siege1);
        EXPECT_EQ(s.SiegeTeam2, f.siege2);
        EXPECT_EQ(s.IstEntschieden(), f.entschieden);
        EXPECT_TRUE(s.Spiele[2].Overtime);
        EXPECT_EQ(s.Spiele[0].PunkteHeim, f.sieger[0] == '1' ? 3 : 1);
    }

    // Beim 3:3 tauscht das siebte Spiel das Heimrecht des sechsten.
    Satz s = Serie(7);
    // Even games go to Team1 and odd ones to Team2, which gives 3:3 after six. Serie named teams
    // for four games only, so those of the later games must come from TrageSpielEin.
    for (int i = 0; i < 6; ++i) {
        const bool team1Siegt = i % 2 == 0;
        const bool heimSiegt = (s.Spiele[i].Heim == (team1Siegt ? s.Team1 : s.Team2)) != 0;
        s.TrageSpielEin(s.Spiele[i], heimSiegt ? 2 : 0, heimSiegt ? 0 : 2, false);
    }
    EXPECT_EQ(Text(s.Spiele[6].Heim), Text(s.Spiele[5].Gast));
    EXPECT_EQ(Text(s.Spiele[6].Gast), Text(s.Spiele[5].Heim));
    // Two empty names would also pass the crosswise comparison above, so the name itself has to be
    // there.
    EXPECT_FALSE(Text(s.Spiele[6].Heim).empty());
}

TEST(Satz, BestOfAnpassenFuelltAuf) {
    Satz s = Serie(3);
    EXPECT_EQ(Gebraucht(s), "110");
    // Going from 3 to 5 raises the wins needed from two to three: one more game becomes certain,
    // two entries are added, and the teams already set stay.
    s.BestOf = 5;
    EXPECT_TRUE(s.PasseBestOfAn());
    EXPECT_EQ(Gebraucht(s), "11100");
    EXPECT_EQ(Text(s.Spiele[0].Heim), L"Adler");
}

TEST(Satz, ZuweisungErsetztDieSpieleDurchKopien) {
    Satz quelle = Serie(5);
    Trefferliste tor;
    tor.Torschuetze = L"Schütze";
    // The goal sits two levels down, in a list inside a game inside the series, so a copy that
    // shares any level shows up below.
    quelle.Spiele[0].Treffer.AddElement(tor);

    // The target starts with seven games, so the count of five after the assignment proves that
    // the old games are replaced, neither kept nor appended to.
    Satz ziel = Serie(7);
    ziel = quelle;
    ASSERT_EQ(ziel.Spiele.GetAnzahlElemente(), 5);
    ziel.Spiele[0].PunkteHeim = 9;
    ziel.Spiele[0].Treffer[0].Torschuetze = L"Anderer";
    ziel.Spiele[1].Heim = L"Niemand";
    ziel.Team1 = L"Geändert";
    EXPECT_EQ(quelle.Spiele[0].PunkteHeim, 0);
    EXPECT_EQ(Text(quelle.Spiele[0].Treffer[0].Torschuetze), L"Schütze");
    EXPECT_EQ(Text(quelle.Spiele[1].Heim), L"Eisbären");
    EXPECT_EQ(Text(quelle.Team1), L"Adler");

    KvArray<Satz> runde;
    runde.AddElement(quelle);
    KvArray<Satz> rundeKopie(runde);
    // Copying the outer array has to copy the games of its elements as well; with shared storage,
    // emptying the copy would empty the source.
    rundeKopie[0].Spiele.DeleteAllElemente();
    EXPECT_EQ(runde[0].Spiele.GetAnzahlElemente(), 5);
}

TEST(Satz, SatzspielKopiertSpieleSaetzeUndTore) {
    Teilnehmer a;
    SatzJgJRundenPartie quelle;
    quelle.BestOf = 3;
    quelle.Heim = &a;
    SatzJgjSpiele spiel;
    SatzPartien satz;
    satz.PunkteHeim = 11;
    satz.Treffer.AddElement(Trefferliste());
    spiel.Saetze.AddElement(satz);
    quelle.Spiele.AddElement(spiel);

    KvArray<SatzJgJRundenPartie> runde;
    runde.AddElement(quelle);
    KvArray<SatzJgJRundenPartie> kopie(runde);
    SatzJgJRundenPartie& k = kopie[0];
    // Heim is a plain pointer to a participant, so the copy refers to the same object, while the
    // games, sets and goals below are separate.
    EXPECT_EQ(k.Heim, &a);
    k.Spiele[0].Saetze[0].PunkteHeim = 5;
    k.Spiele[0].Saetze[0].Treffer.DeleteAllElemente();
    k.Spiele[0].Saetze.AddElement(SatzPartien());
    EXPECT_EQ(runde[0].Spiele[0].Saetze.GetAnzahlElemente(), 1);
    EXPECT_EQ(runde[0].Spiele[0].Saetze[0].PunkteHeim, 11);
    EXPECT_EQ(runde[0].Spiele[0].Saetze[0].Treffer.GetAnzahlElemente(), 1);
}

TEST(Satz, SerienspielKenntKeinEndePenalty) {
    SatzPartien p;
    p.SatzFertig = true;
    p.Penalty = true;
    EXPECT_EQ(Text(p.GetStatusText()), L"Ende");
    p.Overtime = true;
    p.AnstossBekannt = true;
    // Anstoss holds calendar values as they are printed: month 4 appears as 04 and year 2024 as
    // 2024. That differs from the usual tm convention, which counts months from 0 and years from
    // 1900.
    p.Anstoss.tm_mday = 1;
    p.Anstoss.tm_mon = 4;
    p.Anstoss.tm_year = 2024;
    p.Anstoss.tm_hour = 20;
    EXPECT_EQ(Text(p.GetStatusText()), L"01.04.2024  20:00  Ende Overtime");
}
