// Der individuelle Plan mit OpenligaDB gegen den Ersatzserver: die Bundesliga 2023/24 als Plan und ihre
// Abschlusstabelle, die K.-o.-Regel, die Teilnehmerprüfung, Runden, die ihre Gruppe über die gespeicherte
// Reihenfolge-ID holen, und der Live-Abgleich von Spieltag 12 mit einer Testuhr.
#include "app/modes/freeform/IndividuellBild.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"

#include "app/openliga/OpenligaDienst.h"
#include "app/openliga/OpenligaLigaAuswahl.h"
#include "tests/support/KvEchtdaten.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvOpenligaServer.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using kvtest::Text;

namespace {

using kvtest::Uhrzeit;

class IndividuellOpenliga : public kvtest::OpenligaServerTest {
protected:
    void SetUp() override {
        kvtest::OpenligaServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        KvArray<OpenligaDB> liste;
        ASSERT_TRUE(OpenligaDienst::ParseTeams(Hole(L"/getavailableteams/bl1/2023"), liste));
        ASSERT_EQ(liste.GetAnzahlElemente(), 18);
        for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) teams.AddElement(liste[i].Team1);
        u.Einstellungen = kvtest::FreierPlan(0, 0);
        u.Einstellungen.Titel = L"Bundesliga";
    }

    // Die Gruppen einer Liga, wie der Dialog "Liga wählen" sie liest.
    KvArray<GroupData> Gruppen(const wchar_t* liga) {
        KvArray<GroupData> gruppen;
        const std::wstring pfad = std::wstring(L"/getavailablegroups/") + liga;
        EXPECT_TRUE(OpenligaLigaAuswahl::ParseGruppen(Hole(pfad.c_str()), gruppen, nullptr));
        return gruppen;
    }

    // Die Spiele aller Teilnehmer zusammen (jedes gebuchte Spiel zählt zweimal).
    int GebuchteSpiele() const {
        int n = 0;
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) n += dok.GetTeilnehmer(i)->Zaehler[0];
        return n;
    }

    const RndPartie* Spiel(const wchar_t* heim, const wchar_t* gast) const {
        int r = -1, m = -1;
        if (!dok.FindePartie(0, heim, gast, false, tm{}, r, m)) return nullptr;
        return dok.GetPartie(r, m);
    }

    KvArray<KvStringW> teams;
    kvtest::TestUmgebung u;
    IndividuellesTurnierDok dok{&u};
};

// "Import": 34 zählende Runden und 18 Teilnehmer; in eine Tabelle gestellt ergibt die Saison die offizielle
// Abschlusstabelle in Folge, Punkten und Toren.
TEST_F(IndividuellOpenliga, SaisonGibtDieAbschlusstabelle) {
    const std::vector<kvtest::EchteZeile> offiziell =
        kvtest::EchteTabelle(kvtest::EchtdatenText(L"openfootball/de.1.2023-24.standings.csv"));
    if (offiziell.empty()) KV_FEHLT("Echtdaten fehlen (KV_REALDATA)");

    dok.SetOpenligaGruppen(Gruppen(L"bl1/2023"));
    dok.SetOpenligaTeilnehmer(teams);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"1. Fußball-Bundesliga 2023/2024", L"bl1/2023"));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(Text(dok.GetTitel()), L"Bundesliga");
    EXPECT_EQ(Text(dok.GetLigaPfad()), L"bl1/2023");
    ASSERT_EQ(dok.GetAnzahlTeilnehmer(), 18);
    ASSERT_EQ(dok.GetAnzahlRunden(), 34);
    for (int r = 0; r < 34; ++r) {
        EXPECT_EQ(Text(dok.GetRunde(r)->Name), std::to_wstring(r + 1) + L". Spieltag");
        EXPECT_TRUE(dok.GetRunde(r)->InTabelleVorgabe);
        ASSERT_EQ(dok.GetAnzahlPartien(r), 9) << r;
    }
    const RndPartie* dortmund = Spiel(L"Borussia Dortmund", L"Borussia Mönchengladbach");
    ASSERT_NE(dortmund, nullptr);
    EXPECT_TRUE(dortmund->Fertig && dortmund->InTabelle && dortmund->AnstossBekannt);
    EXPECT_EQ(dortmund->ToreHeim, 4);
    EXPECT_EQ(dortmund->Treffer.GetAnzahlElemente(), 6);
    EXPECT_EQ(dortmund->Anstoss.tm_wday, 6) << "Samstag, 25.11.2023";
    EXPECT_EQ(dok.GetAnzahlTabellen(), 0);
    EXPECT_EQ(GebuchteSpiele(), 34 * 9 * 2);

    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Bundesliga"));
    for (long long i = 0; i < teams.GetAnzahlElemente(); ++i) ASSERT_TRUE(dok.SetzeInTabelle(teams[i], 0));
    const IndividuelleTabelle& tabelle = *dok.GetTabelle(0);
    ASSERT_EQ(tabelle.Reihen.size(), offiziell.size());
    for (size_t i = 0; i < offiziell.size(); ++i) {
        SCOPED_TRACE(offiziell[i].team);
        const Teilnehmer* t = dok.FindeTeilnehmer(tabelle.Reihen[i].Name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(tabelle.Reihen[i].Platz, offiziell[i].platz);
        for (int z = 0; z < 8; ++z) EXPECT_EQ(t->Zaehler[z], offiziell[i].zaehler[static_cast<size_t>(z)]) << z;
    }
    EXPECT_TRUE(dok.IstStimmig());
}

// Die K.-o.-Regel ist ein einfacher Teiltext; die Teilnehmerprüfung zählt, wer ein Team der Liga ist.
TEST_F(IndividuellOpenliga, KoRegelUndTeilnehmerpruefung) {
    struct Fall {
        const wchar_t* name;
        bool ko;
    };
    for (const Fall& f : {Fall{L"1. Spieltag", false}, Fall{L"Achtelfinale", true}, Fall{L"Playoff Runde 1", true},
                          Fall{L"Wochenende", true}, Fall{L"Finale", true}, Fall{L"Gruppenphase", false}})
        EXPECT_EQ(IndividuellesTurnierDok::IstKoGruppe(f.name), f.ko) << std::wstring(f.name);

    // 18 Teams der Liga über 17 Teilnehmern: es passt, der 18. steht nur in der Liste.
    dok.ErstelleNeu(u.Einstellungen);
    for (long long i = 0; i < 17; ++i) ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(teams[i]));
    int abweichungen = -1;
    EXPECT_TRUE(dok.PruefeOpenligaTeilnehmer(L"bl1/2023", &abweichungen));
    EXPECT_EQ(abweichungen, 0);
    ASSERT_EQ(dok.GetOpenligaAbweichungen().GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetOpenligaAbweichungen()[0]), Text(teams[17]));

    // 17 Teams unter 18 Teilnehmern: eine Abweichung, die Liste leer; der Start des Abgleichs sagt es.
    ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(teams[17]));
    EXPECT_FALSE(dok.PruefeOpenligaTeilnehmer(L"t17/2023", &abweichungen));
    EXPECT_EQ(abweichungen, 1);
    EXPECT_EQ(dok.GetOpenligaAbweichungen().GetAnzahlElemente(), 0);
    EXPECT_FALSE(dok.PruefeOpenligaTeilnehmer(L"", &abweichungen));
}

// Die Gruppen der Liga tragen die IDs 11 und 12: die Runden holen sie darüber, nie über ihre Stelle (1, 2).
// Dann der Live-Abgleich von Spieltag 12: erst im Live-Stand, dann beendet, wieder geöffnet, wieder beendet;
// jedes Ergebnis zählt genau einmal. Ein gescheiterter Takt schaltet ab und sagt es einmal.
TEST_F(IndividuellOpenliga, RundenFolgenIhrerGruppenIdUndLive) {
    dok.SetOpenligaGruppen(Gruppen(L"umz/2023"));
    dok.SetOpenligaTeilnehmer(teams);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Ausschnitt", L"umz/2023"));
    ASSERT_EQ(dok.GetAnzahlRunden(), 2);
    EXPECT_EQ(Text(dok.GetRunde(1)->Name), L"12. Spieltag");
    EXPECT_NE(Spiel(L"1. FC Köln", L"FC Bayern München"), nullptr) << "Spieltag 12 in der zweiten Runde";
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/1") + Anfragen("/getmatchdata/umz/2023/2"), 0);
    const RndPartie* offen = Spiel(L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05");
    ASSERT_NE(offen, nullptr);
    EXPECT_FALSE(offen->Fertig);
    EXPECT_EQ(GebuchteSpiele(), (9 + 7) * 2);
    EXPECT_TRUE(u.Meldungen.empty());

    // Der Befehl mit dem gespeicherten Ligapfad: zuerst der Abgleich, dann "Check Runden" im selben Start.
    const SYSTEMTIME sonntag = Uhrzeit(2023, 11, 26, 18, 0);
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(sonntag));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].titel, L"Eintrag vorhanden");
    EXPECT_TRUE(dok.IstOpenligaSyncAktiv());
    EXPECT_TRUE(offen->Fertig);
    EXPECT_FALSE(offen->Laeuft);
    EXPECT_EQ(GebuchteSpiele(), 18 * 2);
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/12"), 2);
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/11"), 1) << "Spieltag 11 ist fertig und nicht fällig";
    const std::array<int, 2> koeln{dok.FindeTeilnehmer(L"1. FC Köln")->Zaehler[0],
                                   dok.FindeTeilnehmer(L"1. FC Köln")->Zaehler[7]};

    // Unverändert: kein neuer Abruf der Spieldaten.
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/12"), 2);
    EXPECT_EQ(GebuchteSpiele(), 18 * 2);

    // Der Dienst öffnet zwei Spiele wieder: ihre Ergebnisse verlassen die Tabellen, beide laufen; das erste
    // laufende ist das frühere.
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_FALSE(offen->Fertig);
    EXPECT_TRUE(offen->Laeuft);
    EXPECT_EQ(GebuchteSpiele(), 16 * 2);
    int r = -1, m = -1;
    ASSERT_TRUE(dok.ErsteLaufendePartie(r, m));
    EXPECT_EQ(dok.GetPartie(r, m), Spiel(L"1. FC Heidenheim 1846", L"VfL Bochum"));

    // Und beendet sie wieder: jedes Ergebnis zählt genau einmal.
    ASSERT_TRUE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_TRUE(offen->Fertig);
    EXPECT_FALSE(offen->Laeuft);
    EXPECT_EQ(GebuchteSpiele(), 18 * 2);
    EXPECT_EQ(dok.FindeTeilnehmer(L"1. FC Köln")->Zaehler[0], koeln[0]);
    EXPECT_EQ(dok.FindeTeilnehmer(L"1. FC Köln")->Zaehler[7], koeln[1]);

    // Ein Abruf scheitert: abgeschaltet, einmal gesagt; ein weiterer Takt fragt nichts mehr.
    u.Meldungen.clear();
    EXPECT_FALSE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Der Live-Abgleich wurde ausgeschaltet."), std::wstring::npos);
    const int vorher = Anfragen("/getlastchangedate/umz/2023/12");
    EXPECT_FALSE(dok.OpenligaSyncTakt(sonntag));
    EXPECT_EQ(Anfragen("/getlastchangedate/umz/2023/12"), vorher);
    EXPECT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(GebuchteSpiele(), 18 * 2);
}

// "Check Runden" holt nur Runden mit offenen Spielen, über die ID ihrer Gruppe; eine Liga mit weniger Gruppen
// als Runden lässt den Plan, wie er ist. Ein Start, dessen Liga nicht passt, nennt die Abweichungen.
TEST_F(IndividuellOpenliga, CheckRundenUndFalscheLiga) {
    dok.SetOpenligaGruppen(Gruppen(L"umz/2023"));
    dok.SetOpenligaTeilnehmer(teams);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Ausschnitt", L"umz/2023"));
    dok.SetAenderungsStatus(0);
    dok.AktualisiereVonOpenliga();
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/11"), 1);
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/12"), 2);
    EXPECT_TRUE(Spiel(L"TSG 1899 Hoffenheim", L"1. FSV Mainz 05")->Fertig);
    EXPECT_EQ(GebuchteSpiele(), 18 * 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Eine dritte Runde, für die die Liga keine Gruppe hat: nichts wird geholt.
    ASSERT_TRUE(dok.FuegeRundeHinzu(L"Extra"));
    dok.AktualisiereVonOpenliga();
    EXPECT_EQ(Anfragen("/getmatchdata/umz/2023/12"), 2);
    EXPECT_EQ(dok.GetAnzahlPartien(2), 0);

    // 17 Teams der Liga, 18 Teilnehmer: eine Abweichung und keine Namen; der Abgleich bleibt aus.
    u.Liga.LigaPfad = L"t17/2023";
    u.Meldungen.clear();
    u.Antworten.push_back(IDNO);
    EXPECT_FALSE(dok.StarteOpenligaSync(Uhrzeit(2023, 11, 26, 18, 0)));
    EXPECT_FALSE(dok.IstOpenligaSyncAktiv());
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].titel, L"Spielplan");
    EXPECT_EQ(u.Meldungen[1].text,
              L"Die Liga stimmt nicht mit dem Plan überein. Es gibt 1 Abweichungen bei den Teilnehmern\n");
}

// Eishockeyrunden: ein Spiel nach Overtime bringt dem Sieger die Overtime-Punkte und dem Verlierer die der
// Overtime-Niederlage und heißt "Ende Overtime"; das nächste, offene Spiel trägt keine Entscheidung.
TEST_F(IndividuellOpenliga, EishockeyNachOvertime) {
    u.Einstellungen = kvtest::FreierPlan(1, 0);
    KvArray<GroupData> gruppen;
    gruppen.AddElement(GroupData{L"1. Spieltag", L"1"});
    KvArray<KvStringW> namen;
    namen.AddElement(KvStringW(L"Adler"));
    namen.AddElement(KvStringW(L"Eisbären"));
    dok.SetOpenligaGruppen(gruppen);
    dok.SetOpenligaTeilnehmer(namen);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Eis", L"eis/2024"));
    ASSERT_EQ(dok.GetAnzahlEHRunden(), 1);
    EXPECT_EQ(dok.GetAnzahlRunden(), 0);
    ASSERT_EQ(dok.GetAnzahlPartien(0), 2);
    const EHPartie* ot = dok.GetEHPartie(0, 0);
    EXPECT_TRUE(ot->Fertig && ot->Overtime && !ot->Penalty);
    EXPECT_EQ(ot->ToreHeim, 3);
    EXPECT_EQ(ot->ToreGast, 2);
    EXPECT_NE(Text(individuellbild::Zustand(*ot)).find(L"Ende Overtime"), std::wstring::npos)
        << Text(individuellbild::Zustand(*ot));
    const EHPartie* offen = dok.GetEHPartie(0, 1);
    EXPECT_FALSE(offen->Fertig || offen->Overtime || offen->Penalty);
    // SP, S, OTS, PS, N, OTN, PN, Tore+, Tore-, Pkt.
    const auto zaehler = [&](const wchar_t* name) {
        const Teilnehmer* t = dok.FindeTeilnehmer(name);
        return t ? std::vector<int>(t->Zaehler, t->Zaehler + 10) : std::vector<int>();
    };
    EXPECT_EQ(zaehler(L"Adler"), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 3, 2, 2}));
    EXPECT_EQ(zaehler(L"Eisbären"), (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 2, 3, 1}));
}

// Ein Team mit 40 Zeichen ist ein Teilnehmer wie jeder andere, und sein Ergebnis bucht. Dann meldet der
// Dienst im Live-Abgleich 1000:0: der Ergebnisdialog nähme das nicht an, also bucht der Abgleich nichts,
// sagt es einmal, und die Datei bleibt Byte für Byte, wie sie war.
TEST_F(IndividuellOpenliga, LangesTeamUndAbgleichOhneTausendTore) {
    const wchar_t* lang = L"Eishockeyclub Langenhagen-Hannover Nords";
    KvArray<GroupData> gruppen;
    gruppen.AddElement(GroupData{L"1. Spieltag", L"1"});
    KvArray<KvStringW> namen;
    namen.AddElement(KvStringW(L"Adler"));
    namen.AddElement(KvStringW(L"Eisbären"));
    namen.AddElement(KvStringW(lang));
    dok.SetOpenligaGruppen(gruppen);
    dok.SetOpenligaTeilnehmer(namen);
    ASSERT_TRUE(dok.ErstelleVonOpenliga(L"Tausend", L"tsd/2024"));
    ASSERT_NE(dok.FindeTeilnehmer(lang), nullptr);
    const RndPartie* langesSpiel = Spiel(lang, L"Adler");
    ASSERT_NE(langesSpiel, nullptr);
    EXPECT_TRUE(langesSpiel->Fertig);
    EXPECT_EQ(dok.FindeTeilnehmer(lang)->Zaehler[TzPunkte], 3);
    EXPECT_EQ(GebuchteSpiele(), 2);
    const SYSTEMTIME abends = Uhrzeit(2024, 9, 20, 21, 0);
    u.Antworten.push_back(IDYES);
    ASSERT_TRUE(dok.StarteOpenligaSync(abends));
    dok.SetAenderungsStatus(0);
    kvtest::TempOrdner ordner;
    ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"vorher.kvt").c_str()), 1);
    u.Meldungen.clear();

    EXPECT_TRUE(dok.OpenligaSyncTakt(abends));
    EXPECT_EQ(Anfragen("/getmatchdata/tsd/2024/1"), 4);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"der Stand 1000:0 liegt außerhalb von 0 bis 999"), std::wstring::npos)
        << kvtest::Utf8(u.Meldungen[0].text);
    const RndPartie* p = Spiel(L"Adler", L"Eisbären");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Fertig);
    EXPECT_EQ(p->ToreHeim, 0);
    EXPECT_EQ(GebuchteSpiele(), 2);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"nachher.kvt").c_str()), 1);
    dok.BeendeOpenligaSync();
    dok.OnCloseDokument(); // gibt die Datei frei
    EXPECT_EQ(kvtest::LeseDatei(ordner.Datei(L"vorher.kvt")), kvtest::LeseDatei(ordner.Datei(L"nachher.kvt")));
}

} // namespace
