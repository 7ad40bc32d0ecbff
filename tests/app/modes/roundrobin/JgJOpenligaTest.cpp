// Jeder gegen Jeden mit OpenligaDB gegen den Ersatzserver: die ganze Bundesliga 2023/24 als Plan geholt und
// live abgeglichen, Spieltag 12 erst im Live-Stand, dann beendet, wieder geöffnet und wieder beendet. Die
// Abschlusstabelle muss der offiziellen gleichen. Dazu die Erkennung laufender Spiele mit einer Testuhr.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/openliga/OpenligaDienst.h"
#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvOpenligaServer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace jgjtest;

namespace {

using kvtest::Uhrzeit;

// Die offizielle Tabelle: je Zeile Platz und die acht Zähler (SP, G, U, V, X+, X-, XD, P).
std::vector<std::vector<int>> OffizielleTabelle() {
    const std::wstring pfad = kvtest::Realdaten(L"openfootball/de.1.2023-24.standings.csv");
    if (pfad.empty()) return {};
    const std::vector<unsigned char> d = kvtest::LeseDatei(pfad);
    std::istringstream ein(std::string(d.begin(), d.end()));
    std::string zeile;
    std::getline(ein, zeile);
    std::vector<std::vector<int>> tabelle;
    while (std::getline(ein, zeile)) {
        if (zeile.empty()) continue;
        std::istringstream felder(zeile);
        std::string f;
        std::vector<int> werte;
        for (int i = 0; std::getline(felder, f, ','); ++i)
            if (i != 1) werte.push_back(std::stoi(f)); // die Teamnamen schreibt openfootball anders
        tabelle.push_back(werte);
    }
    return tabelle;
}

std::vector<std::vector<int>> Tabelle(JgJTurnierDok& dok) {
    std::vector<std::vector<int>> tabelle;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        const Tabellenreihe& r = dok.GetTabelle()[i];
        std::vector<int> werte{r.Platz};
        for (int z = 0; z < 8; ++z) werte.push_back(r.Tln ? r.Tln->Zaehler[z] : -99);
        tabelle.push_back(werte);
    }
    return tabelle;
}

class JgJOpenliga : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        KvArray<OpenligaDB> teams;
        ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/bl1/2023"), teams));
        ASSERT_EQ(teams.GetAnzahlElemente(), 18);
        for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) namen.AddElement(teams[i].Team1);
        for (int i = 1; i <= 34; ++i) {
            GroupData g;
            g.groupName.Format(L"%d. Spieltag", i);
            g.groupOrderID.Format(L"%d", i);
            gruppen.AddElement(g);
        }
        u.Einstellungen = Einstellungen(3, 0, 2, 0);
        dok.SetOpenligaTeilnehmer(namen);
        dok.SetOpenligaGruppen(gruppen);
    }

    Partie* Spiel(const wchar_t* heim, const wchar_t* gast) {
        const int i = dok.FindePartie(0, dok.GetAnzahlPartien() - 1, heim, gast);
        return i < 0 ? nullptr : dok.GetPartie(i);
    }

    KvArray<KvStringW> namen;
    KvArray<GroupData> gruppen;
    kvtest::TestUmgebung u;
    JgJTurnierDok dok{&u};
};

TEST_F(JgJOpenliga, SaisonGeholtUndLiveAbgeglichen) {
    const std::vector<std::vector<int>> offiziell = OffizielleTabelle();
    if (offiziell.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");

    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"1 Bundesliga", L"bl1/2023"));
    EXPECT_EQ(Text(dok.GetTitel()), L"1 Bundesliga");
    ASSERT_EQ(dok.GetAnzahlPartien(), 306);
    ASSERT_EQ(dok.GetAnzahlRunden(), 34);
    // Spieltag 12 kam im Live-Stand: zwei Spiele offen, ohne Ergebnis in der Tabelle.
    EXPECT_EQ(dok.GetOffenePartien(), 2);
    Partie* offen = Spiel(L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05");
    ASSERT_NE(offen, nullptr);
    EXPECT_FALSE(offen->Fertig);
    EXPECT_EQ(offen->Anstoss.tm_hour, 17);
    Partie* dortmund = Spiel(L"Borussia Dortmund", L"Borussia Mönchengladbach");
    ASSERT_NE(dortmund, nullptr);
    EXPECT_TRUE(dortmund->Fertig);
    EXPECT_EQ(dortmund->ToreHeim, 4);
    EXPECT_EQ(dortmund->Treffer.GetAnzahlElemente(), 6);
    EXPECT_EQ(dortmund->Treffer[5].StandHeim + dortmund->Treffer[5].StandGast, 6);
    EXPECT_EQ((dortmund - dok.GetPartie(0)) / 9, 11);
    EXPECT_NE(Tabelle(dok), offiziell);

    // Der Befehl: der gespeicherte Ligapfad wird wieder benutzt.
    const SYSTEMTIME sonntag = Uhrzeit(2023, 11, 26, 18, 0);
    u.Antworten.push_back(IDYES);
    int laufend = 0;
    ASSERT_TRUE(dok.StarteOpenligaSync(sonntag, &laufend));
    EXPECT_EQ(u.Titel(), L"Eintrag vorhanden");
    EXPECT_EQ(u.LigaFragen, 0);
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    EXPECT_EQ(laufend, -1);
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_EQ(Tabelle(dok), offiziell);
    // Nur Spieltag 12 ist fällig.
    EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), 2);
    EXPECT_EQ(Anfragen("/getlastchangedate/bl1/2023/11"), 0);

    // Unverändert: kein neuer Abruf der Spieldaten.
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(Anfragen("/getlastchangedate/bl1/2023/12"), 2);
    EXPECT_EQ(Anfragen("/getmatchdata/bl1/2023/12"), 2);
    EXPECT_EQ(Tabelle(dok), offiziell);

    // Der Dienst öffnet zwei Spiele wieder: ihre Ergebnisse verlassen die Tabelle, das laufende läuft.
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(dok.GetOffenePartien(), 2);
    EXPECT_FALSE(offen->Fertig);
    EXPECT_TRUE(offen->Laeuft);
    EXPECT_NE(Tabelle(dok), offiziell);

    // Und beendet sie wieder: jedes Ergebnis zählt genau einmal.
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_TRUE(offen->Fertig);
    EXPECT_FALSE(offen->Laeuft);
    EXPECT_EQ(Tabelle(dok), offiziell);

    // Ein Abruf scheitert: der Abgleich schaltet sich ab und sagt es einmal, weitere Takte tun nichts.
    dok.SetLigaPfad(L"bl9/2023");
    u.Meldungen.clear();
    EXPECT_FALSE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text,
              L"OpenligaDB hat die Anfrage nicht beantwortet (Status 404).\n\nDer Live-Abgleich wurde ausgeschaltet.");
    const int vorher = Anfragen("/getlastchangedate/bl9/2023/12");
    EXPECT_FALSE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(Anfragen("/getlastchangedate/bl9/2023/12"), vorher);
    EXPECT_EQ(u.Meldungen.size(), 1u);
}

// Ein Spieltag, dessen Antwort sich nicht lesen lässt, wird einmal gemeldet, der Abgleich bleibt an, und der
// nächste Takt holt ihn wieder, obwohl sich seine Änderungszeit nicht geändert hat: sie zählt erst, wenn ihr
// Spieltag gelesen ist.
TEST_F(JgJOpenliga, UnlesbarerSpieltagKommtBeimNaechstenTaktWieder) {
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"1 Bundesliga", L"bl1/2023"));
    EXPECT_EQ(dok.GetOffenePartien(), 2);
    dok.SetLigaPfad(L"kaputt/2023");
    const SYSTEMTIME sonntag = Uhrzeit(2023, 11, 26, 18, 0);
    u.Meldungen.clear();
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(sonntag));
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].titel, L"OpenligaDB");
    EXPECT_NE(u.Meldungen[1].text.find(L"unvollständig oder fehlerhaft"), std::wstring::npos);
    // Abgleich und Prüfung der Anstoßzeiten bekamen beide Unlesbares.
    EXPECT_EQ(Anfragen("/getmatchdata/kaputt/2023/12"), 2);
    EXPECT_EQ(dok.GetOffenePartien(), 2);

    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(Anfragen("/getmatchdata/kaputt/2023/12"), 3);
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(Anfragen("/getmatchdata/kaputt/2023/12"), 3) << "jetzt gilt die Änderungszeit";
    EXPECT_EQ(u.Meldungen.size(), 2u);
}

// Was der Dienst an Spieltagen schickt, füllt nur den Platz, der dafür da ist: eine Spieltagsnummer zweimal
// zählt einmal, eine riesige läuft nicht über den Plan hinaus (mal 9 Spiele über 2^31). Die Paarungen eines
// Spieltags stehen, wie der Dienst sie schickt, und zählen: ein Team zweimal am Spieltag, ein Team auf beiden
// Seiten, ein Stand über 999. Gespeichert und wieder geöffnet steht alles gleich da.
TEST_F(JgJOpenliga, SpieltageDesDienstesFuellenNurIhrenPlatz) {
    gruppen[1].groupOrderID = L"1";
    gruppen[2].groupOrderID = L"238609296";
    dok.SetOpenligaGruppen(gruppen);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Doppelt", L"dup/2023"));
    EXPECT_TRUE(u.Meldungen.empty());
    EXPECT_TRUE(dok.IstStimmig());
    EXPECT_EQ(Anfragen("/getmatchdata/dup/2023/1"), 1);
    EXPECT_EQ(Anfragen("/getmatchdata/dup/2023/238609296"), 0);
    for (int i = 9; i < 27; ++i)
        EXPECT_EQ(dok.GetPartie(i)->Heim, nullptr) << "Spieltage 2 und 3 bleiben leer: " << i;
    // Spieltag 4: die Bayern zweimal, Köln gegen Köln, Stuttgart 1000:2.
    struct Fall { const wchar_t* heim; const wchar_t* gast; int toreHeim, toreGast; };
    const Fall faelle[] = {{L"FC Bayern München", L"Bayer Leverkusen", 2, 2},
                           {L"FC Bayern München", L"FC Augsburg", 3, 0},
                           {L"1. FC Köln", L"1. FC Köln", 1, 0},
                           {L"VfB Stuttgart", L"Werder Bremen", 1000, 2}};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const Partie* p = dok.GetPartie(27 + j);
        ASSERT_NE(p->Heim, nullptr);
        ASSERT_NE(p->Gast, nullptr);
        EXPECT_EQ(Text(p->Heim->Name), faelle[j].heim);
        EXPECT_EQ(Text(p->Gast->Name), faelle[j].gast);
        EXPECT_TRUE(p->Fertig);
        EXPECT_EQ(p->ToreHeim, faelle[j].toreHeim);
        EXPECT_EQ(p->ToreGast, faelle[j].toreGast);
    }
    EXPECT_EQ(dok.GetOffenePartien(), 306 - (9 + 4 + 30 * 9))
        << "gezählt: Spieltag 1, die vier Spiele von Spieltag 4, Spieltage 5 bis 34";
    EXPECT_FALSE(dok.HaeltEingaberegeln()) << "die Eingaben nähmen diese Paarungen nicht an";

    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"doppelt.jgj");
    ASSERT_EQ(dok.OnSpeichernDokument(datei.c_str()), 1);
    const std::string abdruck = Abdruck(dok);
    dok.OnCloseDokument();
    kvtest::TestUmgebung u2;
    JgJTurnierDok wieder(&u2);
    ASSERT_EQ(wieder.OnOpenDokument(datei.c_str()), 1);
    EXPECT_TRUE(u2.Meldungen.empty());
    EXPECT_EQ(Abdruck(wieder), abdruck);
    wieder.OnCloseDokument();
}

// Ein Spieltag, dessen Abruf scheitert: der Plan entsteht, dieser Spieltag und die danach (der Durchgang fragt
// nach einem Fehlschlag nicht weiter) bleiben ohne Paarungen, und eine Meldung sagt es.
TEST_F(JgJOpenliga, GescheiterterSpieltagBleibtLeer) {
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Lücke", L"luecke/2023"));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"OpenligaDB hat die Anfrage nicht beantwortet (Status 500).\n\nDer Plan wurde "
                                   L"angelegt, die Spieltage 33, 34 bleiben ohne Paarungen.");
    EXPECT_EQ(Anfragen("/getmatchdata/luecke/2023/34"), 0);
    EXPECT_EQ(dok.GetAnzahlPartien(), 306);
    for (int i = 0; i < 306; ++i) {
        const Partie* p = dok.GetPartie(i);
        EXPECT_EQ(p->Heim != nullptr, i < 32 * 9) << i;
        EXPECT_EQ(p->Fertig, i < 32 * 9) << i;
    }
    EXPECT_EQ(dok.GetOffenePartien(), 18);
    EXPECT_TRUE(dok.IstStimmig());
}

// Ein Team des Dienstes ohne Teilnehmer (hier fehlt Mönchengladbach): seine Spiele bekommen eine leere Seite,
// halten aber Stand, Tore und Ende des Dienstes; sie zählen nie in der Tabelle und bleiben bei den offenen
// Spielen. Gespeichert und wieder geöffnet steht alles gleich da, und der Live-Abgleich geht an ihnen vorbei,
// auch wenn der Teilnehmer später den Namen des Teams bekommt.
TEST_F(JgJOpenliga, TeamOhneTeilnehmerHaeltDenStandDesDienstes) {
    long long gladbach = -1;
    for (long long i = 0; i < namen.GetAnzahlElemente(); ++i)
        if (Text(namen[i]) == L"Borussia Mönchengladbach") gladbach = i;
    ASSERT_GE(gladbach, 0);
    namen[gladbach] = L"FC Irgendwo";
    dok.SetOpenligaTeilnehmer(namen);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"1 Bundesliga", L"bl1/2023"));

    // Spieltag 12: Dortmund gegen Mönchengladbach, beendet 4:2 mit sechs Toren.
    const int spieltag12 = 11 * 9;
    Partie* dortmund = nullptr;
    for (int i = spieltag12; i < spieltag12 + 9; ++i) {
        Partie* p = dok.GetPartie(i);
        if (p->Heim && Text(p->Heim->Name) == L"Borussia Dortmund") dortmund = p;
    }
    ASSERT_NE(dortmund, nullptr);
    EXPECT_EQ(dortmund->Gast, nullptr);
    EXPECT_TRUE(dortmund->Fertig);
    EXPECT_EQ(dortmund->ToreHeim, 4);
    EXPECT_EQ(dortmund->ToreGast, 2);
    EXPECT_EQ(dortmund->Treffer.GetAnzahlElemente(), 6);
    // Dortmund zählt nur die 32 Spiele gegen die anderen; offen: zwei laufende und die 34 ohne Gegner.
    EXPECT_EQ(dortmund->Heim->Zaehler[TzSpiele], 32);
    EXPECT_EQ(dok.GetOffenePartien(), 2 + 34);
    const Teilnehmer* irgendwo = dok.GetTeilnehmer(static_cast<int>(gladbach));
    EXPECT_EQ(irgendwo->Zaehler[TzSpiele], 0);
    EXPECT_TRUE(dok.IstStimmig());
    EXPECT_FALSE(dok.HaeltEingaberegeln()) << "ein Ergebnis ohne Gegner nähme keine Eingabe an";

    kvtest::TempOrdner ordner;
    const std::wstring erste = ordner.Datei(L"liga.jgj");
    const std::wstring zweite = ordner.Datei(L"kopie.jgj");
    ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
    const std::string abdruck = Abdruck(dok);
    dok.OnCloseDokument(); // gibt die Datei frei; das Turnier bleibt
    {
        kvtest::TestUmgebung u2;
        JgJTurnierDok wieder(&u2);
        ASSERT_EQ(wieder.OnOpenDokument(erste.c_str()), 1);
        EXPECT_TRUE(u2.Meldungen.empty());
        EXPECT_EQ(Abdruck(wieder), abdruck);
        ASSERT_EQ(wieder.OnSpeichernDokument(zweite.c_str()), 1);
        wieder.OnCloseDokument();
    }
    EXPECT_TRUE(kvtest::LeseDatei(zweite) == kvtest::LeseDatei(erste));

    // Mit dem richtigen Namen passt die Liga; der Abgleich beendet die beiden laufenden Spiele und lässt das
    // Spiel ohne Gegner, wie es ist.
    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(static_cast<int>(gladbach)), L"Borussia Mönchengladbach"));
    const Partie vorher = *dortmund;
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(kvtest::Uhrzeit(2023, 11, 26, 18, 0)));
    EXPECT_EQ(dok.GetOffenePartien(), 34);
    EXPECT_EQ(dortmund->Gast, nullptr);
    EXPECT_TRUE(dortmund->Fertig);
    EXPECT_EQ(dortmund->ToreHeim, vorher.ToreHeim);
    EXPECT_EQ(dortmund->ToreGast, vorher.ToreGast);
    EXPECT_TRUE(Trefferliste::GleicheTore(dortmund->Treffer, vorher.Treffer));
    EXPECT_EQ(dortmund->Heim->Zaehler[TzSpiele], 32);
}

// Ein Plan aus einer Liga, von der noch kein Spiel fertig ist (hier liefert der Dienst keinen Spieltag), steht
// wie jeder neue Plan in der Folge der Teams auf den Plätzen 1 bis 18.
TEST_F(JgJOpenliga, NeuerPlanOhneFertigesSpielInDerFolgeDerTeams) {
    for (long long i = 0; i < gruppen.GetAnzahlElemente(); ++i) gruppen[i].groupOrderID = L"0";
    dok.SetOpenligaGruppen(gruppen);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Vor der Saison", L"bl1/2023"));
    EXPECT_EQ(dok.GetOffenePartien(), 306);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(dok.GetTabelle()[i].Tln, dok.GetTeilnehmer(i));
        EXPECT_EQ(dok.GetTabelle()[i].Platz, i + 1);
    }
}

TEST_F(JgJOpenliga, FalscheSpieltagzahlOderFremdeLigaStartetNichts) {
    u.Einstellungen = Einstellungen(2, 0, 2, 0);
    EXPECT_FALSE(dok.ErstelleVonOpenliga(L"x", L"bl1/2023"));
    EXPECT_EQ(u.Meldungen.at(0).text,
              L"Für die Anzahl 18 Teilnehmer werden 17 Spieltage benötigt, es sind aber 34 Spieltage angelegt");
    EXPECT_EQ(u.Meldungen.at(0).titel, L"Kein Import");
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 0);

    // Ein Plan mit einem Teilnehmer, den die Liga nicht hat.
    std::vector<std::wstring> teams;
    for (long long i = 0; i < namen.GetAnzahlElemente(); ++i)
        teams.push_back(Text(namen[i]));
    teams[3] = L"FC Irgendwo";
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 18, 2, 0), teams));
    u.Meldungen.clear();
    u.Liga.LigaPfad = L"bl1/2023";
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2023, 11, 26, 18, 0)));
    EXPECT_EQ(u.LigaFragen, 1);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Spielplan");
    EXPECT_EQ(u.Meldungen[0].text,
              L"Die Liga stimmt nicht mit dem Plan überein. Es gibt 1 Abweichungen bei den "
              L"Teilnehmern\n" +
                  Text(namen[3]) + L"\n");
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
}

// Laufende Spiele und die Ordnung eines Spieltags brauchen keinen Server.
TEST(JgJLiveErkennung, FenstervonDreihundertMinutenNachAnstoss) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4)));
    auto setze = [&](int i, int jahr, int monat, int tag, int stunde, int minute) {
        Partie* p = dok.GetPartie(i);
        p->AnstossBekannt = true;
        p->Anstoss = tm{};
        p->Anstoss.tm_year = jahr;
        p->Anstoss.tm_mon = monat;
        p->Anstoss.tm_mday = tag;
        p->Anstoss.tm_hour = stunde;
        p->Anstoss.tm_min = minute;
        p->Laeuft = false;
    };
    struct Fall {
        SYSTEMTIME anstoss;
        SYSTEMTIME jetzt;
        bool heute;
        bool laeuft;
    };
    const Fall faelle[] = {
        {Uhrzeit(2024, 3, 9, 15, 30), Uhrzeit(2024, 3, 9, 14, 0), true, false},
        {Uhrzeit(2024, 3, 9, 15, 30), Uhrzeit(2024, 3, 9, 15, 30), true, true},
        {Uhrzeit(2024, 3, 9, 15, 30), Uhrzeit(2024, 3, 9, 20, 30), true, true},
        {Uhrzeit(2024, 3, 9, 15, 30), Uhrzeit(2024, 3, 9, 20, 31), true, false},
        // Über Mitternacht und den Monatswechsel.
        {Uhrzeit(2024, 4, 30, 22, 0), Uhrzeit(2024, 5, 1, 1, 0), false, true},
        {Uhrzeit(2023, 12, 31, 22, 0), Uhrzeit(2024, 1, 1, 2, 59), false, true},
        {Uhrzeit(2023, 12, 31, 22, 0), Uhrzeit(2024, 1, 1, 3, 1), false, false},
        // Dieselbe Uhrzeit an einem anderen Tag.
        {Uhrzeit(2024, 3, 6, 15, 30), Uhrzeit(2024, 3, 9, 16, 0), false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.anstoss.wDay) + " -> " + std::to_string(f.jetzt.wDay) + " " +
                     std::to_string(f.jetzt.wHour) + ":" + std::to_string(f.jetzt.wMinute));
        setze(0, f.anstoss.wYear, f.anstoss.wMonth, f.anstoss.wDay, f.anstoss.wHour, f.anstoss.wMinute);
        int index = 7;
        EXPECT_EQ(dok.PruefeLaufendePartien(f.jetzt, &index), f.heute);
        EXPECT_EQ(dok.GetPartie(0)->Laeuft, f.laeuft);
        EXPECT_EQ(index, f.laeuft ? 0 : -1);
    }
    // Außerhalb des Fensters bleibt die Marke, wie sie war; ein fertiges Spiel läuft nicht.
    dok.GetPartie(0)->Laeuft = true;
    dok.PruefeLaufendePartien(Uhrzeit(2024, 3, 20, 12, 0), nullptr);
    EXPECT_TRUE(dok.GetPartie(0)->Laeuft);
    setze(0, 2024, 3, 9, 15, 30);
    dok.GetPartie(0)->Fertig = true;
    int index = 7;
    dok.PruefeLaufendePartien(Uhrzeit(2024, 3, 9, 16, 0), &index);
    EXPECT_FALSE(dok.GetPartie(0)->Laeuft);
    EXPECT_EQ(index, -1);
}

TEST(JgJLiveErkennung, SpieltagNachAnstossGeordnet) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 6)));
    // Spieltag 1 (Spiele 3, 4, 5): eins ohne Anstoß, zwei über den Jahreswechsel.
    dok.GetPartie(3)->AnstossBekannt = true;
    dok.GetPartie(3)->Anstoss = tm{0, 0, 15, 2, 1, 2024};
    dok.GetPartie(4)->AnstossBekannt = true;
    dok.GetPartie(4)->Anstoss = tm{0, 0, 20, 31, 12, 2023};
    KvArray<int> folge;
    dok.SortiereRundeNachZeit(1, folge);
    ASSERT_EQ(folge.GetAnzahlElemente(), 3);
    EXPECT_EQ(folge[0], 5);
    EXPECT_EQ(folge[1], 4);
    EXPECT_EQ(folge[2], 3);
    dok.SortiereRundeNachZeit(5, folge);
    EXPECT_EQ(folge.GetAnzahlElemente(), 3);
    dok.SortiereRundeNachZeit(-1, folge);
    EXPECT_EQ(folge[0], 5);
}

} // namespace
