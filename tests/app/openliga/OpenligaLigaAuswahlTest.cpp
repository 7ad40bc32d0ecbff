// Was die Ligaauswahl listet und welchen Ligapfad sie weitergibt, gegen den Ersatzserver.
#include "app/openliga/OpenligaLigaAuswahl.h"

#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestHilfe.h"

#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::OpenligaServerTest;

// Searches the loaded leagues from the front and returns a copy of the first one with this short
// name. LadeLigen must have run before. Without a hit the test is marked as failed but runs on
// with an empty Liga, so the caller's next assertion fails as well.
Liga Finde(const OpenligaLigaAuswahl& auswahl, const wchar_t* kuerzel) {
    for (long long i = 0; i < auswahl.GetLigen().GetAnzahlElemente(); ++i)
        if (auswahl.GetLigen()[i].Kuerzel == kuerzel) return auswahl.GetLigen()[i];
    ADD_FAILURE() << "keine Liga " << kvtest::Utf8(kuerzel);
    return Liga();
}

TEST_F(OpenligaServerTest, LigenUndSaisons) {
    OpenligaLigaAuswahl auswahl;
    ASSERT_TRUE(auswahl.LadeLigen());
    const KvArray<Liga>& ligen = auswahl.GetLigen();
    ASSERT_EQ(ligen.GetAnzahlElemente(), 5);   // die Liga ohne Kürzel fehlt
    EXPECT_EQ(Text(ligen[0].Name), L"1 Fußball-Bundesliga 2023/2024");
    EXPECT_EQ(Text(ligen[0].Sportart), L"Fußball");
    EXPECT_EQ(Text(ligen[1].Name), L"Regionalliga Süd Staffel 2");
    // "sport": null nimmt der nächsten Liga nichts weg.
    EXPECT_EQ(Text(ligen[1].Sportart), L"");
    EXPECT_EQ(Text(ligen[2].Kuerzel), L"dfb");
    EXPECT_EQ(Text(ligen[4].Sportart), L"Eishockey");
    // Five leagues share two seasons; the list names each season once, in rising order.
    EXPECT_EQ(kvtest::Texte(auswahl.Saisons()), (std::vector<std::wstring>{L"2023", L"2024"}));

    // Four of the five leagues belong to 2023, so index 3 is the last one here, while the full
    // list has other indices. An index from one list must not be used on the other.
    KvArray<Liga> von2023 = auswahl.LigenDerSaison(L"2023");
    ASSERT_EQ(von2023.GetAnzahlElemente(), 4);
    EXPECT_EQ(Text(von2023[3].Kuerzel), L"ehl");
    // The season has to match as a whole: "2023/2024" finds nothing, although the league names are
    // written that way.
    EXPECT_EQ(auswahl.LigenDerSaison(L"2023/2024").GetAnzahlElemente(), 0);
    EXPECT_EQ(Text(OpenligaLigaAuswahl::AktuellesJahr()).size(), 4u);
}

// Choosing a league fetches its teams and its matchdays and sets path and name. The path consists
// of short name and season, "bl1/2023", as the match data requests use it.
TEST_F(OpenligaServerTest, LigaWaehlenGibtTeamsSpieltageUndLigapfad) {
    if (kvtest::Realdaten(L"openligadb/season-bl1-2023").empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    OpenligaLigaAuswahl auswahl;
    ASSERT_TRUE(auswahl.LadeLigen());
    ASSERT_TRUE(auswahl.WaehleLiga(Finde(auswahl, L"bl1")));
    std::vector<std::wstring> teams = kvtest::Texte(auswahl.GetTeamNamen());
    ASSERT_EQ(teams.size(), 18u);
    EXPECT_EQ(teams[3], L"FC Bayern München");
    ASSERT_EQ(auswahl.GetGruppen().GetAnzahlElemente(), 34);
    EXPECT_EQ(Text(auswahl.GetGruppen()[33].groupName), L"34. Spieltag");
    EXPECT_EQ(Text(auswahl.GetGruppen()[33].groupOrderID), L"34");
    EXPECT_EQ(Text(auswahl.GetLigaPfad()), L"bl1/2023");
    EXPECT_EQ(Text(auswahl.GetLigaName()), L"1 Fußball-Bundesliga 2023/2024");
    // The matchday name is filled up to 40 characters: "1. Spieltag" has 11, so 29 spaces follow,
    // then the tab and the ID.
    EXPECT_EQ(Text(OpenligaLigaAuswahl::SpieltagZeile(auswahl.GetGruppen()[0])),
              L"1. Spieltag" + std::wstring(29, L' ') + L"\t ID: 1");

    // Eine zweite Liga ersetzt alles.
    ASSERT_TRUE(auswahl.WaehleLiga(Finde(auswahl, L"bl2")));
    // Exactly these two names are expected, so none of the 18 teams chosen before may be left
    // over.
    EXPECT_EQ(kvtest::Texte(auswahl.GetTeamNamen()),
              (std::vector<std::wstring>{L"Hamburger SV", L"1. FC Köln"}));
    ASSERT_EQ(auswahl.GetGruppen().GetAnzahlElemente(), 2);   // der Spieltag ohne Nummer fehlt
    EXPECT_EQ(Text(auswahl.GetGruppen()[1].groupName), L"Relegation, Hinspiel");
    EXPECT_EQ(Text(auswahl.GetLigaPfad()), L"bl2/2024");
    EXPECT_EQ(Text(auswahl.GetLigaName()), L"2 Bundesliga 2024/2025");
}

// The chosen league "bl2" with two teams and two matchdays is the state that each failed attempt
// is measured against. The order matters: the attempt with "dfb" empties the team list, so the one
// that must keep it comes first.
TEST_F(OpenligaServerTest, GescheiterteAbrufeLassenDieAuswahlStehen) {
    OpenligaLigaAuswahl auswahl;
    ASSERT_TRUE(auswahl.LadeLigen());
    ASSERT_TRUE(auswahl.WaehleLiga(Finde(auswahl, L"bl2")));

    // Keine Teamliste: alles bleibt.
    EXPECT_FALSE(auswahl.WaehleLiga(Finde(auswahl, L"ehl")));
    EXPECT_EQ(auswahl.GetTeamNamen().GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(auswahl.GetLigaPfad()), L"bl2/2024");

    // Teams da, Spieltage nicht: die Teamliste ist leer, der Rest bleibt.
    EXPECT_FALSE(auswahl.WaehleLiga(Finde(auswahl, L"dfb")));
    // The team list is gone while matchdays, path and name still belong to the old league. After a
    // false result the parts of the selection need not fit together, so the return value has to be
    // checked.
    EXPECT_EQ(auswahl.GetTeamNamen().GetAnzahlElemente(), 0);
    EXPECT_EQ(auswahl.GetGruppen().GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(auswahl.GetLigaPfad()), L"bl2/2024");
    EXPECT_EQ(Text(auswahl.GetLigaName()), L"2 Bundesliga 2024/2025");

    // Ein Kürzel, das den Pfad verlassen würde, wird gar nicht erst abgerufen.
    Liga fremd;
    fremd.Kuerzel = L"..";
    fremd.Saison = L"2023";
    KvStringW meldung;
    EXPECT_FALSE(auswahl.WaehleLiga(fremd, &meldung));
    EXPECT_EQ(Text(meldung), L"Kürzel oder Saison der Liga sind nicht verwendbar.");
    // The server's own log of requests shows that no path with ".." arrived. The refusal therefore
    // happens before the fetch and not through an answer of the server.
    EXPECT_EQ(std::string(Hole(L"/_protokoll").getData()).find(".."), std::string::npos);

    // This empties the selection but not the loaded leagues, so another league can be chosen
    // without calling LadeLigen again.
    auswahl.LeereAuswahl();
    EXPECT_EQ(auswahl.GetGruppen().GetAnzahlElemente(), 0);
    EXPECT_EQ(auswahl.GetLigen().GetAnzahlElemente(), 5);
}

TEST_F(OpenligaServerTest, AufgezeichneteLigaUndGruppenlisten) {
    if (kvtest::Realdaten(L"openligadb/season-bl1-2023").empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");
    KvArray<Liga> ligen;
    ASSERT_TRUE(OpenligaLigaAuswahl::ParseLigen(Hole(L"/realdata/season-bl1-2023/leagues.json"), ligen));
    ASSERT_EQ(ligen.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(ligen[0].Kuerzel), L"bl1");
    EXPECT_EQ(Text(ligen[0].Saison), L"2023");
    KvArray<GroupData> gruppen;
    ASSERT_TRUE(OpenligaLigaAuswahl::ParseGruppen(Hole(L"/realdata/season-bl1-2023/groups.json"), gruppen));
    ASSERT_EQ(gruppen.GetAnzahlElemente(), 34);
    // The index counts from 0 and the service from 1: index 33 is "34. Spieltag" with the ID "34",
    // which is kept as text.
    for (long long i = 0; i < 34; ++i) {
        EXPECT_EQ(Text(gruppen[i].groupName), std::to_wstring(i + 1) + L". Spieltag");
        EXPECT_EQ(Text(gruppen[i].groupOrderID), std::to_wstring(i + 1));
    }
    // Eine Spielliste ist keine Gruppenliste, ein Fehlerobjekt auch nicht: das Ziel bleibt.
    EXPECT_FALSE(OpenligaLigaAuswahl::ParseGruppen("{\"message\":\"An error has occurred.\"}", gruppen));
    // The text breaks off after both fields of the first matchday were readable. It is still
    // refused, and the 34 matchdays read before stay in the array.
    EXPECT_FALSE(OpenligaLigaAuswahl::ParseGruppen("[{\"groupName\":\"1. Spieltag\",\"groupOrderID\":1", gruppen));
    EXPECT_EQ(gruppen.GetAnzahlElemente(), 34);
}

} // namespace
