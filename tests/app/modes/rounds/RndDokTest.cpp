// K.-o.-Runden mit einem Spiel je Paarung: Formen aller Feldgrößen, Anmeldung und Umbenennen, die eine
// Regel, die ein Spiel entscheidet und den Sieger weiterzieht, Torschützen, Suchen, die Datei ".rnd" in
// allen gelesenen Versionen, beschädigte Dateien und gescheitertes Speichern.
#include "app/modes/rounds/RndDok.h"

#include "app/shell/records/Trefferliste.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvRundenHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

ModusEinstellungen Einstellungen(int n) {
    ModusEinstellungen e;
    e.Modus = RndDok::Modus;
    e.FeldGroesse = n;
    e.TabellenTyp = 1;
    e.Titel = L"Pokal 2024/25";
    e.Einheit[0] = L'P';
    e.Halbzeit = 40;
    e.Spielzeit = 80;
    return e;
}

// Ein neuer Plan; die Frage nach dem Spiel um Platz 3 beantwortet platz3.
void Baue(RndDok& dok, kvtest::TestUmgebung& u, int n, bool platz3 = true) {
    u.Antworten.push_back(platz3 ? IDYES : IDNO);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(n)));
}

std::vector<int> Plaetze(const RndDok& dok) {
    std::vector<int> p;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r) p.push_back(dok.GetAnzahlPartien(r));
    return p;
}

// Acht Namen in Runde 1 angemeldet und gesetzt.
void BesetzeRunde1(RndDok& dok, const std::vector<std::wstring>& namen) {
    for (size_t i = 0; i < namen.size(); ++i) {
        ASSERT_TRUE(dok.AddTeilnehmer(namen[i].c_str()));
        ASSERT_TRUE(dok.SetzePlatz(0, static_cast<int>(i / 2), 1 + static_cast<int>(i % 2), namen[i].c_str()));
    }
}

// Alles, was die Datei hält, als Text: gleich nach dem Lesen heißt gleich geschrieben. Ohne Siegerlisten
// nur, was die Spiele zeigen.
std::string Abdruck(const RndDok& dok, bool mitSiegern = true) {
    std::ostringstream s;
    auto w = [](const KvStringW& t) { return kvtest::Utf8(Text(t)); };
    s << w(dok.GetTitel()) << '|' << w(dok.GetLigaPfad()) << '|' << w(dok.GetKuerzel()) << '|' << dok.GetModus()
      << '|' << dok.GetTabellenTyp() << '|' << dok.GetAuswaertstoreModus() << '|' << dok.GetAnzahlTeilnehmer()
      << '|' << dok.GetHalbzeit() << '|' << dok.GetSpielzeit() << '|' << dok.GetAktuelleRunde() << '\n';
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
        const RndRunden* runde = dok.GetRunde(r);
        s << "R" << runde->RundenNummer << ':';
        if (mitSiegern)
            for (const KvStringW& g : runde->Gewinner) s << w(g) << ',';
        s << '\n';
        for (const RndPartie& p : runde->Partien) {
            s << w(p.Heim) << '-' << w(p.Gast) << ' ' << p.ToreHeim << ':' << p.ToreGast << ' ' << p.Fertig
              << p.Laeuft << p.NormalesErgebnis << p.NachEntscheidung << p.NachLos << p.Platz3Spiel
              << p.AnstossBekannt << ' ' << p.Anstoss.tm_mday << '.' << p.Anstoss.tm_mon << '.' << p.Anstoss.tm_year
              << ' ' << p.Anstoss.tm_hour << ':' << p.Anstoss.tm_min << " [" << p.Rechteck.X << ','
              << p.Rechteck.Y << ',' << p.BildRechteck2.Y << ']';
            for (long long i = 0; i < p.Treffer.GetAnzahlElemente(); ++i) {
                const Trefferliste& t = p.Treffer[i];
                s << " (" << w(t.Torschuetze) << ' ' << w(t.Minute) << ' ' << t.Seite << ' ' << t.StandHeim << ':'
                  << t.StandGast << t.Eigentor << t.Elfmeter << t.Nachspielzeit << t.LoeschBox.X << ')';
            }
            s << '\n';
        }
    }
    for (const RndTln& t : dok.GetTeilnehmer()) s << w(t.Name) << '/' << w(t.ImageListe) << '/' << t.IconIndex << ';';
    return s.str();
}

// Ein angespielter Plan für acht: Viertelfinale mit Ergebnissen, Toren, Anstoß und Logo, ein Sieger weiter.
void Fuelle(RndDok& dok, kvtest::TestUmgebung& u) {
    Baue(dok, u, 8);
    BesetzeRunde1(dok, {L"Köln", L"Freilos", L"Jena", L"Aue", L"Ulm", L"Kiel", L"Ost 05", L"Lok"});
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Aue"));
    ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 1, 2, RndEntscheidung::Normal, false), RndDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(0, 2, 3, 3, RndEntscheidung::Entscheidung, true), RndDok::Abgelehnt);
    ASSERT_EQ(dok.TrageErgebnisEin(0, 2, 5, 4, RndEntscheidung::Entscheidung, true), RndDok::Eingetragen);
    ASSERT_TRUE(dok.SetzeLaufend(0, 3, 1, 1));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 0, 21, 3, 2025, 20, 30));
    Trefferliste tor;
    tor.Torschuetze = L"Müller";
    tor.Minute = L"47";
    tor.Seite = 2;
    tor.StandHeim = 0;
    tor.StandGast = 1;
    tor.Nachspielzeit = true;
    tor.LoeschBox = Gdiplus::RectF(760, 300, 24, 24);
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 1, tor));
    ASSERT_TRUE(dok.SetzeLogo(L"Aue", L"3. Liga", 7));
    dok.GetPartie(0, 1)->Rechteck = Gdiplus::RectF(0, 180, 820, 80);
    dok.SetAktuelleRunde(1);
}

// ============================================================================================ Plan

TEST(RndPlan, FormenAllerFeldgroessen) {
    struct Fall {
        int n;
        std::vector<int> plaetze;
    };
    const Fall faelle[] = {{4, {2, 2}},
                           {8, {4, 2, 2}},
                           {16, {8, 4, 2, 2}},
                           {32, {16, 8, 4, 2, 2}},
                           {48, {16, 16, 8, 4, 2, 2}},
                           {64, {32, 16, 8, 4, 2, 2}},
                           {96, {32, 32, 16, 8, 4, 2, 2}},
                           {128, {64, 32, 16, 8, 4, 2, 2}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        kvtest::TestUmgebung u;
        RndDok dok(&u);
        Baue(dok, u, f.n, f.n != 16);
        EXPECT_EQ(Plaetze(dok), f.plaetze);
        EXPECT_EQ(u.Titel(), L"Spiel um Platz 3");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
            EXPECT_EQ(dok.GetRunde(r)->RundenNummer, r + 1);
            for (int m = 0; m < dok.GetAnzahlPartien(r); ++m)
                EXPECT_EQ(dok.GetPartie(r, m)->Platz3Spiel, f.n != 16 && dok.IstPlatz3Partie(r, m));
        }
        EXPECT_EQ(dok.WirdGespielt(dok.GetAnzahlRunden() - 1, 1), f.n != 16);
        EXPECT_EQ(dok.HatVorrunde(), f.n == 48 || f.n == 96);
        EXPECT_EQ(dok.GetAuswaertstoreModus(), 10);
        EXPECT_EQ(dok.GetHalbzeit(), 40);
    }
    // Jede andere Zahl: nichts angelegt, nichts gefragt, der Plan bleibt.
    for (int n : {0, 2, 6, 12, 100, 256}) {
        SCOPED_TRACE(n);
        kvtest::TestUmgebung u;
        RndDok dok(&u);
        Baue(dok, u, 8);
        u.Meldungen.clear();
        EXPECT_FALSE(dok.ErstelleNeu(Einstellungen(n)));
        EXPECT_EQ(Plaetze(dok), (std::vector<int>{4, 2, 2}));
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_TRUE(RndDok::Form(n).empty());
    }
    // Ohne Umgebung gibt es kein Anlegen.
    RndDok ohne;
    EXPECT_EQ(ohne.OnNeuesDokument(), 0);
}

TEST(RndPlan, AnmeldenFindenUmbenennen) {
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 4);
    dok.SetAenderungsStatus(0);
    EXPECT_TRUE(dok.AddTeilnehmer(L"Köln"));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_FALSE(dok.AddTeilnehmer(L"Köln"));
    EXPECT_FALSE(dok.AddTeilnehmer(L""));
    // Das Freilos in jeder Schreibung beliebig oft, bis die Liste voll ist.
    EXPECT_TRUE(dok.AddTeilnehmer(L"Freilos"));
    EXPECT_TRUE(dok.AddTeilnehmer(L"FREILOS"));
    EXPECT_TRUE(dok.AddTeilnehmer(L" freilos"));
    u.Meldungen.clear();
    EXPECT_FALSE(dok.AddTeilnehmer(L"Jena"));
    EXPECT_EQ(u.Titel(), L"Teilnehmeranzahl zu  groß");

    EXPECT_NE(dok.FindeTeilnehmer(L"  Köln "), nullptr);
    EXPECT_EQ(dok.FindeTeilnehmer(L""), nullptr);
    EXPECT_TRUE(dok.IstTeilnehmer(L" Köln"));
    for (const wchar_t* freilos : {L"Freilos", L"freilos", L"FreiLos "}) EXPECT_FALSE(dok.IstTeilnehmer(freilos));

    // Umbenennen: nie auf einen angemeldeten Namen; ab Runde 1 auch die Anmeldung, das Logo geht.
    ASSERT_TRUE(dok.SetzePlatz(0, 0, 1, L"Köln"));
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 2, L"Köln"));
    ASSERT_TRUE(dok.SetzeLogo(L"Köln", L"Liste", 3));
    dok.BenenneTeilnehmerUm(L"Köln", L"Freilos", 0);
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Freilos") << "das Freilos ist kein angemeldeter Name";
    dok.BenenneTeilnehmerUm(L"Freilos", L"Köln", 0);
    dok.LoescheTeilnehmer(L"Freilos");
    dok.BenenneTeilnehmerUm(L"Köln", L"Viktoria", 0);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Gast), L"Viktoria");
    ASSERT_NE(dok.FindeTeilnehmer(L"Viktoria"), nullptr);
    EXPECT_EQ(dok.FindeTeilnehmer(L"Viktoria")->IconIndex, -1);
    dok.SetzePlatz(0, 1, 1, L"Aue");
    dok.BenenneTeilnehmerUm(L"Aue", L"Viktoria", 0);
    EXPECT_EQ(Text(dok.GetPartie(0, 1)->Heim), L"Aue");

    // Leer ab Runde 2: die Plätze dort werden leer samt Ergebnis, die Anmeldung bleibt.
    dok.SetzePlatz(1, 0, 1, L"Aue");
    ASSERT_EQ(dok.TrageErgebnisEin(1, 0, 2, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    dok.BenenneTeilnehmerUm(L"Viktoria", L"", 1);
    const RndPartie* finale = dok.GetPartie(1, 0);
    EXPECT_EQ(Text(finale->Gast), L"");
    EXPECT_FALSE(finale->Fertig);
    EXPECT_EQ(finale->ToreHeim, 0);
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Viktoria");
    EXPECT_NE(dok.FindeTeilnehmer(L"Viktoria"), nullptr);

    // In der Runde: leer und Freilos gelten als vorhanden; außerhalb des Plans nichts.
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(L" Viktoria", 0));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(L"Viktoria", 1));
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(L"", 1));
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(L"FREILOS", 1));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(L"", 2));
}

// Die eine Regel: ein entschiedenes Spiel zieht seinen Sieger weiter, obwohl sein Name angemeldet ist; ein
// geändertes Ergebnis tauscht ihn wieder aus; die Siegerliste führt jeden Sieger einmal.
TEST(RndPlan, EntschiedenesSpielZiehtDenSiegerWeiter) {
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 8);
    BesetzeRunde1(dok, {L"Köln", L"Jena", L"Aue", L"Ulm", L"Kiel", L"Lok", L"Ost", L"Nord"});
    // Vorausgesetzt: der Benutzer hat Jena schon ins Halbfinale gesetzt.
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, L"Jena"));
    EXPECT_EQ(dok.TrageErgebnisEin(0, 0, 1, 1, RndEntscheidung::Normal, true), RndDok::Unentschieden);
    EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig);
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 0, RndEntscheidung::Normal, false), RndDok::Eingetragen);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Köln");
    EXPECT_EQ(RndDok::Sieger(*dok.GetPartie(0, 0)), 1);
    EXPECT_EQ(dok.GetRunde(0)->Gewinner.size(), 1u);

    // Geändert: Jena gewinnt doch (Los), Köln geht aus dem Halbfinale, Jena steht einmal in der Liste.
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 7, 7, RndEntscheidung::Los, false), RndDok::Eingetragen);
    const RndPartie* p = dok.GetPartie(0, 0);
    EXPECT_EQ(p->ToreHeim, 0);
    EXPECT_EQ(p->ToreGast, 1);
    EXPECT_TRUE(p->NachLos);
    EXPECT_FALSE(p->NormalesErgebnis);
    EXPECT_EQ(Text(dok.GetPartie(1, 0)->Heim), L"Jena");
    ASSERT_EQ(dok.GetRunde(0)->Gewinner.size(), 1u);
    EXPECT_EQ(Text(dok.GetRunde(0)->Gewinner[0]), L"Jena");
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 0, 1, RndEntscheidung::Normal, false), RndDok::Eingetragen);
    EXPECT_EQ(dok.GetRunde(0)->Gewinner.size(), 1u);

    // Eine Entscheidung braucht ein Ergebnis, das zum Sieger passt; ein leerer Platz nimmt keins.
    EXPECT_EQ(dok.TrageErgebnisEin(0, 1, 2, 3, RndEntscheidung::Entscheidung, true), RndDok::Abgelehnt);
    ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 2, 3, RndEntscheidung::Entscheidung, false), RndDok::Eingetragen);
    EXPECT_TRUE(dok.GetPartie(0, 1)->NachEntscheidung);
    EXPECT_EQ(dok.TrageErgebnisEin(1, 1, 1, 0, RndEntscheidung::Normal, true), RndDok::Abgelehnt);

    // Laufend und "Offen": die Tore bleiben, fertig ist es nicht mehr.
    ASSERT_TRUE(dok.SetzeLaufend(0, 2, 1, 0));
    EXPECT_TRUE(dok.GetPartie(0, 2)->Laeuft);
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.OeffnePartie(0, 2));
    EXPECT_FALSE(dok.GetPartie(0, 2)->Laeuft);
    EXPECT_EQ(dok.GetPartie(0, 2)->ToreHeim, 1);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);

    // Das Spiel um Platz 3 zieht niemanden weiter, findet es nicht statt, nimmt es kein Ergebnis.
    dok.SetzePlatz(2, 1, 1, L"Ulm");
    dok.SetzePlatz(2, 1, 2, L"Nord");
    ASSERT_EQ(dok.TrageErgebnisEin(2, 1, 1, 0, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    EXPECT_EQ(dok.GetRunde(2)->Gewinner.size(), 1u);
    dok.GetPartie(2, 1)->Platz3Spiel = false;
    EXPECT_EQ(dok.TrageErgebnisEin(2, 1, 1, 0, RndEntscheidung::Normal, true), RndDok::Abgelehnt);

    // Nennt eine spätere Paarung schon Sieger und Verlierer (ein Import setzte sie so), träfe der Sieger sich
    // dort selbst: das Ergebnis wird mit Grund verweigert, nichts ändert sich.
    ASSERT_TRUE(dok.SetzePlatz(1, 1, 1, L"Kiel"));
    ASSERT_TRUE(dok.SetzePlatz(1, 1, 2, L"Lok"));
    u.Meldungen.clear();
    EXPECT_EQ(dok.TrageErgebnisEin(0, 2, 3, 1, RndEntscheidung::Normal, true), RndDok::Abgelehnt);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_NE(u.Meldungen[0].text.find(L"Kiel"), std::wstring::npos);
    EXPECT_FALSE(dok.GetPartie(0, 2)->Fertig);
    EXPECT_EQ(Text(dok.GetPartie(1, 1)->Gast), L"Lok");
}

// Die Siegerliste folgt den Namen fertiger Spiele: ein umbenannter Sieger steht unter neuem Namen darin,
// ein geleertes Feld nimmt seinen Sieg mit. Sonst hielte sie, was der Leser aus den Spielen neu zählt.
TEST(RndPlan, SiegerlisteFolgtDenNamen) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    RndDok dok(&u);
    Baue(dok, u, 8);
    BesetzeRunde1(dok, {L"Köln", L"Jena", L"Aue", L"Ulm", L"Kiel", L"Lok", L"Ost", L"Nord"});
    ASSERT_EQ(dok.TrageErgebnisEin(0, 0, 2, 0, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    ASSERT_EQ(dok.TrageErgebnisEin(0, 1, 0, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
    dok.BenenneTeilnehmerUm(L"Köln", L"Bonn", 0);
    dok.BenenneTeilnehmerUm(L"Ulm", L"", 0);
    ASSERT_EQ(dok.GetRunde(0)->Gewinner.size(), 1u);
    EXPECT_EQ(Text(dok.GetRunde(0)->Gewinner[0]), L"Bonn");

    // Wie gespeichert, so gelesen.
    const std::wstring pfad = ordner.Datei(L"sieger.rnd");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    const std::string abdruck = Abdruck(dok);
    dok.OnCloseDokument(); // gibt die Datei frei
    RndDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Abdruck(gelesen), abdruck);
}

// ---------------------------------------------------------------- Folge der Eingaben

namespace {

// Die Ergebnisse eines Plans für acht, je Runde und Spiel; wer ein Spiel bestreitet, folgt aus den Runden
// davor. Die Namen sind gleich lang, damit ein Test die Siegerliste in der Datei umstellen kann.
struct PlanErgebnis {
    int r, m, heim, gast;
    RndEntscheidung art;
    bool heimSiegt;
};
const PlanErgebnis Ergebnisse[] = {
    {0, 0, 2, 1, RndEntscheidung::Normal, true},        {0, 1, 4, 5, RndEntscheidung::Entscheidung, false},
    {0, 2, 0, 0, RndEntscheidung::Los, true},           {0, 3, 0, 3, RndEntscheidung::Normal, false},
    {1, 0, 0, 1, RndEntscheidung::Normal, false},       {1, 1, 3, 2, RndEntscheidung::Entscheidung, true},
    {2, 0, 3, 1, RndEntscheidung::Normal, true},        {2, 1, 0, 2, RndEntscheidung::Normal, false}};
const std::vector<std::wstring> Acht = {L"Suhl", L"Gera", L"Bonn", L"Kiel", L"Köln", L"Jena", L"Lahr", L"Hamm"};

std::wstring Verlierer(const RndDok& dok, int r, int m) {
    const RndPartie* p = dok.GetPartie(r, m);
    return Text(RndDok::Sieger(*p) == 1 ? p->Gast : p->Heim);
}

// Spielt den Plan Runde für Runde; folge(spiele) stellt die Spiele einer Runde in die Folge ihrer Eingabe.
// Die späteren Runden sind vorab mit den Heimteams der ersten besetzt: jeder Sieger ersetzt dort den
// Verlierer. Mit aendern bekommt jedes zweite Spiel erst den anderen Sieger und wird dann geändert.
template <class Folge> void SpielePlan(RndDok& dok, kvtest::TestUmgebung& u, Folge folge, bool aendern) {
    Baue(dok, u, 8);
    BesetzeRunde1(dok, Acht);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(dok.SetzePlatz(1, k / 2, 1 + k % 2, Acht[2 * k].c_str()));
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(dok.SetzePlatz(2, 0, 1 + k, Acht[4 * k].c_str()));
    int zug = 0;
    for (int r = 0; r < 3; ++r) {
        if (r == 2) {
            for (int k = 0; k < 2; ++k) ASSERT_TRUE(dok.SetzePlatz(2, 1, 1 + k, Verlierer(dok, 1, k).c_str()));
        }
        std::vector<PlanErgebnis> spiele;
        for (const PlanErgebnis& e : Ergebnisse)
            if (e.r == r) spiele.push_back(e);
        folge(spiele);
        for (const PlanErgebnis& e : spiele) {
            SCOPED_TRACE("Runde " + std::to_string(e.r) + " Spiel " + std::to_string(e.m));
            if (aendern && ++zug % 2 == 0) {
                ASSERT_EQ(dok.TrageErgebnisEin(e.r, e.m, e.heimSiegt ? 0 : 1, e.heimSiegt ? 1 : 0,
                                               RndEntscheidung::Normal, !e.heimSiegt),
                          RndDok::Eingetragen);
            }
            ASSERT_EQ(dok.TrageErgebnisEin(e.r, e.m, e.heim, e.gast, e.art, e.heimSiegt), RndDok::Eingetragen);
        }
    }
}

} // namespace

// Dieselben Ergebnisse in Planfolge, rückwärts (je Runde; eine Runde braucht die davor) und gemischt, dabei
// mal erst mit dem anderen Sieger: die Spiele stehen gleich, die Siegerliste jeder Runde nennt die Sieger in
// der Folge der Eingaben (ein korrigierter Sieger mit seiner Korrektur). Gespeichert und wieder geöffnet
// bleibt jede Liste, wie sie war, und ein zweites Speichern gibt dieselben Bytes.
TEST(RndPlan, SiegerlistenInDerFolgeDerEingaben) {
    kvtest::TempOrdner ordner;
    std::mt19937 zufall(20261217);
    const struct {
        const char* name;
        bool aendern;
        std::function<void(std::vector<PlanErgebnis>&)> folge;
    } folgen[] = {
        {"Planfolge", false, [](std::vector<PlanErgebnis>&) {}},
        {"rückwärts", false, [](std::vector<PlanErgebnis>& v) { std::reverse(v.begin(), v.end()); }},
        {"gemischt", true, [&zufall](std::vector<PlanErgebnis>& v) { std::shuffle(v.begin(), v.end(), zufall); }},
    };
    std::string ersteSpiele;
    for (const auto& f : folgen) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        RndDok dok(&u);
        std::vector<std::vector<int>> eingegeben(3);
        SpielePlan(
            dok, u,
            [&](std::vector<PlanErgebnis>& v) {
                f.folge(v);
                for (const PlanErgebnis& e : v) eingegeben[static_cast<size_t>(e.r)].push_back(e.m);
            },
            f.aendern);
        if (HasFatalFailure()) return;
        const auto sieger = [&dok](int r) {
            std::wstring s;
            for (const KvStringW& g : dok.GetRunde(r)->Gewinner) s += Text(g) + L",";
            return s;
        };
        for (int r = 0; r < 3; ++r) {
            std::wstring soll;
            for (int m : eingegeben[static_cast<size_t>(r)]) {
                const RndPartie& p = *dok.GetPartie(r, m);
                soll += Text(RndDok::Sieger(p) == 1 ? p.Heim : p.Gast) + L",";
            }
            EXPECT_EQ(sieger(r), soll) << "Runde " << r;
        }
        EXPECT_EQ(Text(dok.GetPartie(2, 0)->Heim), L"Kiel");
        if (ersteSpiele.empty()) ersteSpiele = Abdruck(dok, false);
        EXPECT_EQ(Abdruck(dok, false), ersteSpiele);

        const std::wstring pfad = ordner.Datei(L"folge.rnd");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        const std::string abdruck = Abdruck(dok);
        dok.OnCloseDokument();
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
        kvtest::ErwarteOffenUndGleich<RndDok>(bytes, pfad, u, false,
                                              [&abdruck](RndDok& d) { EXPECT_EQ(Abdruck(d), abdruck); });
    }
}

// Die WM 2022 ab dem Achtelfinale in ihrem Turnierbaum (jeder Platz einer Runde nimmt die Sieger zweier
// Plätze davor), die Ergebnisse in der Folge, in der sie gespielt wurden (Elfmeterschießen als Entscheidung):
// das Achtelfinale endete nicht in der Folge des Baums, und das Spiel um Platz 3 vor dem Endspiel. Die
// Siegerlisten nennen die Sieger so, wie sie kamen; die Datei hält sie so und gibt nach dem Öffnen dieselben
// Bytes.
TEST(RndPlan, Weltmeisterschaft2022SiegerInDerFolgeDerSpiele) {
    const std::vector<kvtest::runden::Spiel> spiele =
        kvtest::runden::LeseOpenfootball(L"openfootball\\worldcup.2022.json");
    if (spiele.empty()) {
        if (!kvtest::Umgebung(L"CI").empty()) FAIL() << "Echtdaten fehlen (KV_REALDATA)";
        GTEST_SKIP() << "Echtdaten fehlen (KV_REALDATA)";
    }
    const std::vector<std::wstring> runden = {L"Round of 16", L"Quarter-finals", L"Semi-finals", L"Final"};
    const auto rundeVon = [&runden](const kvtest::runden::Spiel& s) {
        if (s.Runde == L"Match for third place") return 3;
        for (size_t r = 0; r < runden.size(); ++r)
            if (s.Runde == runden[r]) return static_cast<int>(r);
        return -1;
    };
    // Die Heimteams des Achtelfinales in der Folge des Baums.
    const std::vector<std::wstring> baum = {L"Netherlands", L"Argentina", L"Japan",   L"Brazil",
                                            L"England",     L"France",    L"Morocco", L"Portugal"};
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 16);
    const auto finde = [&spiele, &rundeVon](int r, const std::wstring& a, const std::wstring& b) {
        for (const kvtest::runden::Spiel& s : spiele)
            if (rundeVon(s) == r && ((s.Heim == a && s.Gast == b) || (s.Heim == b && s.Gast == a))) return &s;
        return static_cast<const kvtest::runden::Spiel*>(nullptr);
    };
    for (size_t k = 0; k < baum.size(); ++k)
        for (const kvtest::runden::Spiel& s : spiele)
            if (rundeVon(s) == 0 && s.Heim == baum[k]) {
                ASSERT_TRUE(dok.AddTeilnehmer(s.Heim.c_str()));
                ASSERT_TRUE(dok.AddTeilnehmer(s.Gast.c_str()));
                ASSERT_TRUE(dok.SetzePlatz(0, static_cast<int>(k), 1, s.Heim.c_str()));
                ASSERT_TRUE(dok.SetzePlatz(0, static_cast<int>(k), 2, s.Gast.c_str()));
            }
    // Eine Runde wird besetzt, wenn ihr erstes Spiel ansteht: Platz k mit den Siegern der Plätze 2k und
    // 2k + 1, im Endspiel Platz 1 (um Platz 3) mit den Verlierern des Halbfinales.
    const auto besetze = [&](int r) {
        for (int k = 0; k < dok.GetAnzahlPartien(r); ++k) {
            const bool platz3 = r == 3 && k == 1;
            const RndPartie& a = *dok.GetPartie(r - 1, platz3 ? 0 : 2 * k);
            const RndPartie& b = *dok.GetPartie(r - 1, platz3 ? 1 : 2 * k + 1);
            const auto name = [platz3](const RndPartie& p) {
                return Text((RndDok::Sieger(p) == 1) != platz3 ? p.Heim : p.Gast);
            };
            const kvtest::runden::Spiel* s = finde(r, name(a), name(b));
            ASSERT_NE(s, nullptr) << r << '/' << k;
            ASSERT_TRUE(dok.SetzePlatz(r, k, 1, s->Heim.c_str()));
            ASSERT_TRUE(dok.SetzePlatz(r, k, 2, s->Gast.c_str()));
        }
    };
    std::vector<std::vector<std::wstring>> folge(4);
    int besetzt = 0;
    for (const kvtest::runden::Spiel& s : spiele) {
        const int r = rundeVon(s);
        if (r < 0) continue;
        if (r > besetzt) {
            besetze(r);
            if (HasFatalFailure()) return;
            besetzt = r;
        }
        int runde = -1;
        const RndPartie* p = dok.FindePartie(s.Heim.c_str(), s.Gast.c_str(), runde);
        ASSERT_NE(p, nullptr) << kvtest::Utf8(s.Heim + L" - " + s.Gast);
        const int m = static_cast<int>(p - dok.GetPartie(r, 0));
        const kvtest::runden::Ergebnis e = kvtest::runden::AusDaten(s);
        const RndEntscheidung art = e.art == kvtest::runden::Ergebnis::Entscheidung ? RndEntscheidung::Entscheidung
                                                                                   : RndEntscheidung::Normal;
        ASSERT_EQ(dok.TrageErgebnisEin(r, m, e.heim, e.gast, art, e.heim > e.gast), RndDok::Eingetragen);
        folge[static_cast<size_t>(r)].push_back(s.Sieger);
    }
    std::vector<std::wstring> planfolge;
    for (int m = 0; m < dok.GetAnzahlPartien(0); ++m) {
        const RndPartie& p = *dok.GetPartie(0, m);
        planfolge.push_back(Text(RndDok::Sieger(p) == 1 ? p.Heim : p.Gast));
    }
    ASSERT_NE(planfolge, folge[0]) << "die Spiele endeten nicht in der Folge des Baums";
    const auto liste = [](const RndDok& d, int r) {
        std::vector<std::wstring> namen;
        for (const KvStringW& g : d.GetRunde(r)->Gewinner) namen.push_back(Text(g));
        return namen;
    };
    for (int r = 0; r < 4; ++r) EXPECT_EQ(liste(dok, r), folge[static_cast<size_t>(r)]) << "Runde " << r;
    EXPECT_EQ(liste(dok, 3), (std::vector<std::wstring>{L"Croatia", L"Argentina"}));

    const std::wstring pfad = ordner.Datei(L"wm2022.rnd");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    kvtest::ErwarteOffenUndGleich<RndDok>(kvtest::LeseDatei(pfad), pfad, u, false, [&](RndDok& d) {
        for (int r = 0; r < 4; ++r) EXPECT_EQ(liste(d, r), folge[static_cast<size_t>(r)]) << "Runde " << r;
    });
}

// Jede Änderung markiert den Plan (auch ein Platz, der leer wird, und ein Name aus der Auswahl).
TEST(RndPlan, JedeAenderungMarkiert) {
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 4);
    BesetzeRunde1(dok, {L"A", L"B", L"C", L"D"});
    Trefferliste tor;
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    const std::pair<const char*, std::function<void()>> schritte[] = {
        {"Platz leer", [&] { dok.SetzePlatz(0, 0, 1, L""); }},
        {"Platz aus der Auswahl", [&] { dok.SetzePlatz(1, 0, 2, L"C"); }},
        {"Abmelden", [&] { dok.LoescheTeilnehmer(L"A"); }},
        {"Anmelden", [&] { dok.AddTeilnehmer(L"E"); }},
        {"Logo", [&] { dok.SetzeLogo(L"B", L"", -1); }},
        {"Titel", [&] { dok.SetTitel(L"Neu"); }},
        {"Tor", [&] { dok.FuegeTorHinzu(0, 1, tor); }},
        {"Tor ändern", [&] { dok.AendereTor(0, 1, 0, tor); }},
        {"Tor löschen", [&] { dok.LoescheTor(0, 1, 0); }},
        {"Anstoß", [&] { dok.SetzeAnstoss(0, 1, 1, 2, 2025, 3, 4); }},
        {"Ergebnis", [&] { dok.TrageErgebnisEin(0, 1, 1, 0, RndEntscheidung::Normal, true); }},
    };
    for (const auto& [name, schritt] : schritte) {
        SCOPED_TRACE(name);
        dok.SetAenderungsStatus(0);
        schritt();
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    }
    // Auf- und Zuklappen ist Ansicht, keine Änderung.
    dok.SetAenderungsStatus(0);
    dok.KlappeTore(0, 0);
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
}

TEST(RndPlan, TorschuetzenSuchenUndAnstossfolge) {
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 8);
    BesetzeRunde1(dok, {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"});
    dok.SetzeLogo(L"C", L"Liste", 4);
    // Reihenfolge des Auftretens: Aa (1), Bb (2), Cc (2), dazu ein Tor ohne Seite.
    const struct {
        int partie;
        const wchar_t* schuetze;
        int seite;
    } tore[] = {{0, L"Aa", 1}, {1, L"Bb", 1}, {1, L"Cc", 2}, {2, L"Bb", 2}, {3, L"Cc", 1}, {3, L"Xx", 0}};
    for (const auto& t : tore) {
        Trefferliste tor;
        tor.Torschuetze = t.schuetze;
        tor.Seite = t.seite;
        // Ein Tor ohne Seite kommt nur aus einem Abgleich, die Eingabe nimmt keines an.
        if (t.seite == 0)
            dok.GetPartie(0, t.partie)->Treffer.AddElement(tor);
        else
            ASSERT_TRUE(dok.FuegeTorHinzu(0, t.partie, tor));
    }
    KvArray<TlnTore> liste(20);
    dok.ErstelleTrefferListe(liste);
    ASSERT_EQ(liste.GetAnzahlElemente(), 4);
    EXPECT_EQ(kvtest::Text(liste[0].Torschuetze), "Bb");
    EXPECT_EQ(kvtest::Text(liste[1].Torschuetze), "Cc");
    EXPECT_EQ(Text(liste[1].Team), L"D");
    EXPECT_EQ(kvtest::Text(liste[2].Torschuetze), "Aa");
    EXPECT_EQ(Text(liste[3].Team), L"");
    EXPECT_EQ(liste[3].TeamIndexIcon, -1);
    EXPECT_EQ(Text(liste[0].TeamImageListName), L"Liste") << "Bb traf zuerst für C";

    int runde = 0;
    EXPECT_EQ(dok.FindePartie(L"C", L"D", runde), dok.GetPartie(0, 1));
    EXPECT_EQ(runde, 0);
    EXPECT_EQ(dok.FindePartie(L"D", L"C", runde), nullptr);
    EXPECT_EQ(runde, -1);
    EXPECT_EQ(dok.FindePartie(L"", L"D", runde), nullptr);
    dok.SetzePlatz(1, 1, 2, L"E");
    EXPECT_EQ(dok.SuchePartie(0, L"E", runde), dok.GetPartie(0, 2));
    EXPECT_EQ(dok.SuchePartie(1, L"E", runde), dok.GetPartie(1, 1));
    EXPECT_EQ(runde, 1);
    EXPECT_EQ(dok.SuchePartie(2, L"E", runde), nullptr);
    EXPECT_EQ(dok.SuchePartie(-1, L"E", runde), nullptr);

    // Nach Anstoß, Sekunden zählen nicht; gleiche Anstöße behalten die Folge dieses Tauschens.
    dok.SetzeAnstoss(0, 0, 2, 4, 2025, 18, 0);
    dok.SetzeAnstoss(0, 1, 1, 4, 2025, 21, 0);
    dok.SetzeAnstoss(0, 2, 2, 4, 2025, 18, 0);
    dok.SetzeAnstoss(0, 3, 1, 4, 2025, 18, 45);
    dok.GetPartie(0, 0)->Anstoss.tm_sec = 59;
    std::vector<int> folge;
    dok.GetPartienNachAnstoss(0, folge);
    EXPECT_EQ(folge, (std::vector<int>{3, 1, 2, 0}));
    dok.GetPartienNachAnstoss(9, folge);
    EXPECT_EQ(folge, (std::vector<int>{3, 1, 2, 0})) << "außerhalb bleibt die Ausgabe";
}

// ============================================================================================ Datei

// Ein Plan für 4 in der Version 2.0.v: zwei Runden, ein fertiges Spiel mit Tor, zwei Teilnehmer.
std::vector<unsigned char> AlteDatei(int v) {
    kvtest::ArchivBytes d;
    const std::wstring version = L"Version 2.0." + std::to_wstring(v);
    d.S(version.c_str()).S(L"Alt");
    if (v >= 5) d.S(L"bl1/2020");
    d.S(L"A").S(L"").I(6).I(0);
    if (v >= 4) d.I(11);
    d.I(4).I(2).I(0).F(false);
    if (v >= 10) d.I(30).I(60);
    if (v >= 7) d.I(1);
    for (int r = 0; r < 2; ++r) {
        d.I(2).I(r + 1);
        if (v >= 9) {
            d.L(r == 0 ? 1 : 0);
            if (r == 0) d.S(L"Ulm");
        }
        for (int m = 0; m < 2; ++m) {
            const bool fertig = r == 0 && m == 0;
            d.F(false).F(fertig).I(0).I(0).I(fertig ? 2 : 0).I(fertig ? 1 : 0).R();
            d.S(fertig ? L"Ulm" : L"").S(fertig ? L"Aue" : L"").I(3).I(4).I(2024).I(18).I(30);
            d.F(fertig).F(false).F(false).F(fertig);
            if (v >= 3) d.F(r == 1 && m == 1);
            if (v >= 6) {
                d.R().R().L(fertig ? 1 : 0);
                if (fertig) d.F(false).F(true).F(false).R().R().S(L"Kai").S(L"12").I(1).I(1).I(0);
            }
        }
    }
    d.L(3).S(L"Ulm").S(L"").I(-1).S(L"").S(L"").I(-1).S(L"Aue").S(L"Liste").I(2);
    if (v <= 7) d.I(2).L(1).S(L"weg").L(0);
    return d.b;
}

TEST(RndDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring erste = ordner.Datei(L"pokal.rnd");
    std::string abdruck;
    {
        RndDok dok(&u);
        Fuelle(dok, u);
        ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        abdruck = Abdruck(dok);
        RndDok zweite(&u);
        EXPECT_EQ(zweite.OnOpenDokument(erste.c_str()), 0) << "die Datei bleibt exklusiv offen";
    }
    const std::vector<unsigned char> bytes = kvtest::LeseDatei(erste);
    ASSERT_GT(bytes.size(), 800u);
    for (const wchar_t* name : {L"kopie.rnd", L"phase.gr", L"phase.c8r"}) {
        SCOPED_TRACE(kvtest::Utf8(name));
        RndDok gelesen(&u);
        u.Meldungen.clear();
        ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
        EXPECT_TRUE(u.Meldungen.empty());
        EXPECT_EQ(gelesen.GetAenderungsStatus(), 0);
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        ASSERT_EQ(gelesen.OnSpeichernDokument(ordner.Datei(name).c_str()), 1);
        gelesen.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(ordner.Datei(name)) == bytes);
    }
    // Volle 128 mit je einem Tor in jedem Spiel.
    {
        RndDok voll(&u);
        Baue(voll, u, 128);
        Trefferliste tor;
        tor.Torschuetze = L"Tor";
        tor.Seite = 1;
        for (int r = 0; r < voll.GetAnzahlRunden(); ++r)
            for (int m = 0; m < voll.GetAnzahlPartien(r); ++m) {
                const std::wstring heim = L"T" + std::to_wstring(r * 100 + 2 * m);
                const std::wstring gast = L"T" + std::to_wstring(r * 100 + 2 * m + 1);
                voll.SetzePlatz(r, m, 1, heim.c_str());
                voll.SetzePlatz(r, m, 2, gast.c_str());
                if (r == 0) {
                    voll.AddTeilnehmer(heim.c_str());
                    voll.AddTeilnehmer(gast.c_str());
                }
                voll.FuegeTorHinzu(r, m, tor);
                voll.TrageErgebnisEin(r, m, 1, 0, RndEntscheidung::Normal, true);
            }
        ASSERT_EQ(voll.OnSpeichernDokument(ordner.Datei(L"voll.rnd").c_str()), 1);
        abdruck = Abdruck(voll);
    }
    RndDok gelesen(&u);
    ASSERT_EQ(gelesen.OnOpenDokument(ordner.Datei(L"voll.rnd").c_str()), 1);
    EXPECT_EQ(Abdruck(gelesen), abdruck);
    EXPECT_EQ(gelesen.GetTeilnehmer().size(), 128u);
}

// Jede ältere Version öffnet mit den Vorgaben dessen, was ihr fehlt, und wird als 2.0.10 gespeichert.
TEST(RndDatei, AeltereVersionenMitVorgaben) {
    kvtest::TempOrdner ordner;
    for (int v = 2; v <= 10; ++v) {
        SCOPED_TRACE(v);
        kvtest::TestUmgebung u;
        const std::wstring pfad = ordner.Datei((L"alt" + std::to_wstring(v) + L".rnd").c_str());
        const std::vector<unsigned char> alt = AlteDatei(v);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, alt.data(), alt.size()));
        RndDok dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_EQ(Text(dok.GetLigaPfad()), v >= 5 ? L"bl1/2020" : L"");
        EXPECT_EQ(dok.GetAuswaertstoreModus(), v >= 4 ? 11 : 0);
        EXPECT_EQ(dok.GetHalbzeit(), v >= 10 ? 30 : 45);
        EXPECT_EQ(dok.GetSpielzeit(), v >= 10 ? 60 : 90);
        EXPECT_EQ(dok.GetAktuelleRunde(), v >= 7 ? 1 : 0);
        // Die Siegerliste steht, wie die Version sie hält; ohne Liste bleibt sie leer.
        EXPECT_EQ(dok.GetRunde(0)->Gewinner.size(), v >= 9 ? 1u : 0u);
        EXPECT_EQ(dok.GetPartie(1, 1)->Platz3Spiel, v >= 3);
        EXPECT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), v >= 6 ? 1 : 0);
        EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);
        EXPECT_EQ(dok.GetPartie(0, 0)->Anstoss.tm_year, 2024);
        // Der Teilnehmer ohne Namen wird übergangen, der nach ihm gelesen.
        ASSERT_EQ(dok.GetTeilnehmer().size(), 2u);
        EXPECT_EQ(dok.GetTeilnehmer()[1].IconIndex, 2);
        const std::string abdruck = Abdruck(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
        dok.OnCloseDokument();
        RndDok neu(&u);
        ASSERT_EQ(neu.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Abdruck(neu), abdruck);
        neu.OnCloseDokument();
        const std::vector<unsigned char> bytes = kvtest::LeseDatei(pfad);
        ASSERT_GT(bytes.size(), 30u);
        EXPECT_EQ(std::memcmp(bytes.data(), kvtest::DateiText(L"Version 2.0.10").data(), 30), 0);
    }
}

// Eine Datei, deren Siegerlisten nicht in Planfolge stehen (von Hand umgestellt), öffnet mit den Listen, wie
// sie stehen, und wird Byte für Byte so gespeichert.
TEST(RndDatei, SiegerlisteOeffnetWieSieSteht) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"eingabefolge.rnd");
    {
        RndDok dok(&u);
        SpielePlan(dok, u, [](std::vector<PlanErgebnis>&) {}, false);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    std::vector<unsigned char> umgestellt = kvtest::LeseDatei(pfad);
    using kvtest::ArchivBytes;
    ASSERT_TRUE(kvtest::ErsetzeEinmal(umgestellt,
                                      ArchivBytes().L(4).S(L"Suhl").S(L"Kiel").S(L"Köln").S(L"Hamm").b,
                                      ArchivBytes().L(4).S(L"Hamm").S(L"Köln").S(L"Suhl").S(L"Kiel").b));
    ASSERT_TRUE(kvtest::ErsetzeEinmal(umgestellt, ArchivBytes().L(2).S(L"Kiel").S(L"Köln").b,
                                      ArchivBytes().L(2).S(L"Köln").S(L"Kiel").b));
    kvtest::ErwarteOffenUndGleich<RndDok>(umgestellt, pfad, u, false, [](RndDok& d) {
        EXPECT_EQ(d.GetAenderungsStatus(), 0);
        ASSERT_EQ(d.GetRunde(0)->Gewinner.size(), 4u);
        EXPECT_EQ(Text(d.GetRunde(0)->Gewinner[0]), L"Hamm");
        EXPECT_EQ(Text(d.GetRunde(0)->Gewinner[3]), L"Kiel");
        ASSERT_EQ(d.GetRunde(1)->Gewinner.size(), 2u);
        EXPECT_EQ(Text(d.GetRunde(1)->Gewinner[0]), L"Köln");
    });
}

TEST(RndDatei, FremdeVersionenUndBeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    const std::wstring pfad = ordner.Datei(L"fremd.rnd");
    struct Fall {
        const char* name;
        std::vector<unsigned char> daten;
        const wchar_t* titel;
    };
    std::vector<unsigned char> neuer = AlteDatei(10);
    neuer[26] = '1'; // "Version 2.0.11"
    std::vector<unsigned char> klein = AlteDatei(10);
    klein[0] = 'v';
    const Fall faelle[] = {{"2.0.1", AlteDatei(1), L"Falsche Version"},
                           {"2.0.11", neuer, L"Falsche Version"},
                           {"kleines v", klein, L"Falsche Version"},
                           {"Hin-Rückrunde", kvtest::DateiText(L"Hin-Rückrunde"), L"Falsche Version"},
                           {"nur die Kennung", kvtest::DateiText(L"Version 2.0.10"), L"Datei beschädigt"},
                           {"leer", {}, L"Datei beschädigt"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, f.daten.data(), f.daten.size()));
        kvtest::TestUmgebung u;
        RndDok dok(&u);
        Fuelle(dok, u);
        const std::string vorher = Abdruck(dok);
        u.Meldungen.clear();
        EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u.Titel(), f.titel);
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_FALSE(dok.IstDateiOffen());
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == f.daten);
    }

    // Jede Kürzung, verbogene Anzahlen und gekippte Bytes.
    kvtest::TestUmgebung u;
    {
        RndDok dok(&u);
        Fuelle(dok, u);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.rnd").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.rnd"));
    // Kopf: Version, Titel, Ligapfad, Kürzel, Kürzel2, dann die Zahlen.
    const size_t zahlen = kvtest::DateiText(L"Version 2.0.10").size() + kvtest::DateiText(L"Pokal 2024/25").size() +
                          2 + kvtest::DateiText(L"P").size() + 2;
    const size_t runde1 = zahlen + 6 * 4 + 1 + 3 * 4;
    ASSERT_EQ(gut[zahlen + 12], 8);  // Teilnehmer
    ASSERT_EQ(gut[zahlen + 16], 3);  // Runden
    ASSERT_EQ(gut[runde1], 4);       // Plätze der ersten Runde
    ASSERT_EQ(gut[runde1 + 8], 2);   // ihre Sieger
    size_t teilnehmer = gut.size() - 8;
    {
        RndDok dok(&u);
        Fuelle(dok, u);
        for (const RndTln& t : dok.GetTeilnehmer())
            teilnehmer -= kvtest::DateiText(t.Name).size() + kvtest::DateiText(t.ImageListe).size() + 4;
    }
    ASSERT_EQ(gut[teilnehmer], 8);
    RndDok ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Runden");
    p.KopfBytes = runde1 + 16;
    p.KippSchritt = 3;
    p.Zaehler = {{zahlen + 12, 4, "Teilnehmer"},
                 {zahlen + 16, 4, "Runden"},
                 {zahlen + 33, 4, "aktuelle Runde"},
                 {runde1, 4, "Plätze"},
                 {runde1 + 8, 8, "Sieger"},
                 {teilnehmer, 8, "Teilnehmerliste"}};
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.rnd"), ordner.Datei(L"versuch.rnd"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 10);
    EXPECT_GT(bilanz.Angenommen, 0);
}

// Speichern, das scheitert, lässt die alte Datei stehen und den Plan geändert; ohne Namen fragt der Dialog
// mit dem Titel als Vorschlag.
TEST(RndDatei, GescheitertesSpeichernUndDialog) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"pokal.rnd");
    std::vector<unsigned char> alt;
    for (int art = 0; art < 2; ++art) {
        SCOPED_TRACE(art == 0 ? "Ordner fehlt" : "Text zu lang");
        {
            RndDok dok(&u);
            Fuelle(dok, u);
            u.SpeicherFragen.clear();
            EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
            ASSERT_EQ(u.SpeicherFragen.size(), 1u);
            EXPECT_EQ(u.SpeicherFragen[0].titel, L"Datei speichern");
            EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"Pokal 2024-25");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument();
            alt = kvtest::LeseDatei(pfad);
            ASSERT_FALSE(alt.empty());
            dok.SetzeLaufend(0, 0, 3, 3);
            std::wstring ziel = pfad;
            if (art == 0) ziel = ordner.Datei(L"fehlt\\pokal.rnd");
            if (art == 1) dok.SetTitel(KvStringW(std::wstring(DateiLeser::MaxText + 1, L'x').c_str()));
            EXPECT_EQ(dok.OnSpeichernDokument(ziel.c_str()), 0);
            EXPECT_EQ(dok.GetAenderungsStatus(), 1) << "ungespeicherte Änderungen bleiben markiert";
            // Der zu lange Titel liegt am Dokument, der fehlende Ordner an der Platte.
            EXPECT_EQ(Text(dok.GetSpeicherGrund()),
                      art == 1 ? L"ein Text der Datei (Titel, Kürzel, Name, Torschütze) ist länger als 4096 Zeichen"
                               : L"");
        }
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == alt);
        EXPECT_EQ(GetFileAttributesW((pfad + L".tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

// Die Datei der Zustände aller Wege: Runde 1 Aue - Jena 3:1 regulär, Aue in der Siegerliste und in Runde 2;
// das Spiel um Platz 3 P3a - P3b 1:0.
std::vector<unsigned char> WegeDatei(kvtest::TestUmgebung& u, const std::wstring& pfad) {
    {
        RndDok dok(&u);
        Baue(dok, u, 8);
        BesetzeRunde1(dok, {L"Aue", L"Jena", L"Ulm", L"Kiel", L"Lok", L"Hof", L"Suhl", L"Gera"});
        EXPECT_EQ(dok.TrageErgebnisEin(0, 0, 3, 1, RndEntscheidung::Normal, true), RndDok::Eingetragen);
        EXPECT_TRUE(dok.SetzePlatz(2, 1, 1, L"P3a"));
        EXPECT_TRUE(dok.SetzePlatz(2, 1, 2, L"P3b"));
        EXPECT_EQ(dok.TrageErgebnisEin(2, 1, 1, 0, RndEntscheidung::Normal, true), RndDok::Eingetragen);
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    }
    return kvtest::LeseDatei(pfad);
}

using Bytes = std::vector<unsigned char>;
using Patches = std::vector<std::pair<Bytes, Bytes>>;

// Der Anfang des ersten Spiels (Laeuft, Fertig, Zweitwerte, Tore) und sein Ende hinter den Namen (Anstoß,
// AnstossBekannt, NachLos, NachEntscheidung, NormalesErgebnis, Platz3Spiel).
Bytes Anfang(bool laeuft, int heim, int gast) {
    return kvtest::ArchivBytes().F(laeuft).F(true).I(0).I(0).I(heim).I(gast).b;
}
Bytes Marken(const wchar_t* gast, bool los, bool entscheidung, bool normal) {
    return kvtest::ArchivBytes().S(gast).I(0).I(0).I(0).I(0).I(0).F(false).F(los).F(entscheidung).F(normal).b;
}
const Bytes Regulaer = Marken(L"Jena", false, false, true);

// Zustände, die ein Weg des Programms schreibt, obwohl keine Eingabe sie annimmt, als Patches der Wege-Datei.
const Patches StandUeber999 = {{Anfang(false, 3, 1), Anfang(false, 1000, 1)}};
const Patches AueGegenAue = {
    {kvtest::ArchivBytes().S(L"Aue").S(L"Jena").I(0).b, kvtest::ArchivBytes().S(L"Aue").S(L" Aue").I(0).b}};
const Patches OhneEntscheidungsart = {{Regulaer, Marken(L"Jena", false, false, false)}};
const Patches Platz3OhneSpiel = {
    {kvtest::ArchivBytes().S(L"P3b").I(0).I(0).I(0).I(0).I(0).F(false).F(false).F(false).F(true).F(true).b,
     kvtest::ArchivBytes().S(L"P3b").I(0).I(0).I(0).I(0).I(0).F(false).F(false).F(false).F(true).F(false).b}};

// Zustände, die ein Weg des Programms schreibt, obwohl keine Eingabe sie annimmt (die Datei von Hand
// gepatcht, Runde 1: Aue - Jena 3:1 regulär, Aue in der Siegerliste; das Spiel um Platz 3 P3a - P3b 1:0):
// jeder öffnet, zählt die Tore als Zahlen, wird Byte für Byte so gespeichert und bleibt es nach erneutem
// Öffnen. Fertig und laufend zugleich schreibt kein Weg: die Datei ist beschädigt.
TEST(RndDatei, ZustaendeAllerWegeOeffnenWieSieStehen) {
    using kvtest::ArchivBytes;
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"wege.rnd");
    const std::vector<unsigned char> gut = WegeDatei(u, pfad);
    const struct {
        const char* name; // der Zustand und der Weg, der ihn schreibt
        Patches patches;
        int sieger; // die Seite, die das erste Spiel gewinnt; -1: die Datei ist beschädigt
        std::vector<std::wstring> liste; // die Siegerliste der ersten Runde, wie sie in der Datei steht
    } faelle[] = {
        {"Stand über 999 (Ergebnisdialog \"+\")", StandUeber999, 1, {L"Aue"}},
        {"Stand negativ (Ergebnisimport)", {{Anfang(false, 3, 1), Anfang(false, 3, -2)}}, 1, {L"Aue"}},
        {"32-Bit-Grenzen (Ergebnisimport)",
         {{Anfang(false, 3, 1), Anfang(false, INT_MIN, INT_MAX)}},
         2,
         {L"Aue"}},
        {"Aue gegen Aue (Textplan, Rundenimport)", AueGegenAue, 1, {L"Aue"}},
        {"fertig mit leerer Seite (OpenligaDB-Import)",
         {{ArchivBytes().S(L"Aue").S(L"Jena").I(0).b, ArchivBytes().S(L"Aue").S(L"").I(0).b}},
         1,
         {L"Aue"}},
        {"ohne Entscheidungsart (Ergebnisimport)", OhneEntscheidungsart, 1, {L"Aue"}},
        {"regulär und Entscheidung (Ergebnisimport)",
         {{Regulaer, Marken(L"Jena", false, true, true)}},
         1,
         {L"Aue"}},
        {"Los und Entscheidung (Ergebnisimport)",
         {{Regulaer, Marken(L"Jena", true, true, false)}},
         1,
         {L"Aue"}},
        {"Los bei Gleichstand (Ergebnisdialog)",
         {{Anfang(false, 3, 1), Anfang(false, 2, 2)}, {Regulaer, Marken(L"Jena", true, false, false)}},
         0,
         {L"Aue"}},
        {"fertiger Gleichstand (Ergebnisimport)", {{Anfang(false, 3, 1), Anfang(false, 2, 2)}}, 0, {L"Aue"}},
        {"Siegerliste doppelt und fremd (Check Runden)",
         {{ArchivBytes().L(1).S(L"Aue").b, ArchivBytes().L(3).S(L"Aue").S(L"Aue").S(L"Nord").b}},
         1,
         {L"Aue", L"Aue", L"Nord"}},
        {"Spiel um Platz 3, das nicht stattfindet (Check Runden)", Platz3OhneSpiel, 1, {L"Aue"}},
        {"fertig und laufend (kein Weg)", {{Anfang(false, 3, 1), Anfang(true, 3, 1)}}, -1, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> daten = gut;
        for (const auto& [alt, neu] : f.patches) ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, alt, neu));
        if (f.sieger < 0) {
            ASSERT_TRUE(kvtest::SchreibeDatei(pfad, daten.data(), daten.size()));
            RndDok dok(&u);
            u.Meldungen.clear();
            EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
            EXPECT_EQ(u.Titel(), L"Datei beschädigt");
            EXPECT_EQ(dok.GetAnzahlRunden(), 0) << "nichts halb geöffnet";
            continue;
        }
        kvtest::ErwarteOffenUndGleich<RndDok>(daten, pfad, u, false, [&f](RndDok& dok) {
            const RndPartie& p = *dok.GetPartie(0, 0);
            EXPECT_TRUE(p.Fertig);
            EXPECT_EQ(RndDok::Sieger(p), f.sieger);
            std::vector<std::wstring> liste;
            for (const KvStringW& g : dok.GetRunde(0)->Gewinner) liste.push_back(Text(g));
            EXPECT_EQ(liste, f.liste);
            EXPECT_TRUE(dok.GetPartie(2, 1)->Fertig);
        });
    }
}

// Ein Zustand, den ein Weg schreibt, sperrt keine Operation, die etwas anderes ändert: jede prüft nur, was
// sie schreibt. Je Zustand aus der Liste der Datei und je Operation: gebucht, gespeichert, wieder geöffnet
// gleich. (Früher prüften "Import Runde" und "Import Teilnehmer" den ganzen neuen Plan und lehnten etwa eine
// Runde 2 wegen des Spiels in Runde 1 ab.)
TEST(RndEingabe, ZustaendeAllerWegeSperrenKeineAndereAenderung) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    const std::wstring pfad = ordner.Datei(L"wege.rnd");
    const std::vector<unsigned char> gut = WegeDatei(u, pfad);
    const std::wstring runde2 = ordner.Datei(L"runde2.csv"), teilnehmer = ordner.Datei(L"teilnehmer.csv"),
                       ergebnisse = ordner.Datei(L"ergebnisse.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(
        runde2, L"\xFEFFRunde,2\r\n1.5.2026, 18:00, Ulm, Kiel\r\n2.5.2026, 18:00, Lok, Suhl\r\n"));
    ASSERT_TRUE(kvtest::SchreibeUtf16(teilnehmer,
                                      L"\xFEFFRundenteilnehmer,8\r\nAue\r\nJena\r\nUlm\r\nKiel\r\n"
                                      L"Lok\r\nHof\r\nSuhl\r\nGotha\r\n"));
    ASSERT_TRUE(kvtest::SchreibeUtf16(ergebnisse, L"\xFEFFUlm,Kiel,2:0,0\r\n"));
    const std::vector<std::pair<const char*, Patches>> zustaende = {
        {"Stand über 999", StandUeber999},
        {"Aue gegen Aue", AueGegenAue},
        {"ohne Entscheidungsart", OhneEntscheidungsart},
        {"Spiel um Platz 3, das nicht stattfindet", Platz3OhneSpiel},
    };
    const std::vector<std::pair<const char*, std::function<bool(RndDok&)>>> operationen = {
        {"Import Runde 2", [&](RndDok& d) { return d.ImportiereRunde(runde2.c_str()); }},
        {"Import Teilnehmer",
         [&](RndDok& d) {
             u.Antworten = {IDYES};
             return d.ImportiereTeilnehmer(teilnehmer.c_str());
         }},
        {"Ergebnis anderswo (Import)", [&](RndDok& d) { return d.ImportiereErgebnisse(ergebnisse.c_str()); }},
        {"Ergebnis anderswo (Dialog)",
         [](RndDok& d) {
             return d.TrageErgebnisEin(0, 1, 1, 0, RndEntscheidung::Normal, true) == RndDok::Eingetragen;
         }},
        {"Titel",
         [](RndDok& d) {
             d.SetTitel(L"Pokal 2026");
             return true;
         }},
    };
    kvtest::ErwarteGebuchtAufJedemZustand<RndDok>(gut, pfad, u, zustaende, operationen,
                                                [](const RndDok& d) { return Abdruck(d); });
}

// Was kein Weg des Programms schreibt, schreibt der Schreiber nicht: er nennt Runde und Partie. Was ein Weg
// schreibt, obwohl keine Eingabe es annimmt (ein Stand über 999, mehrere Entscheidungsarten), schreibt er.
TEST(RndDatei, SchreiberNenntDieStelle) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 8);
    BesetzeRunde1(dok, {L"Aue", L"Jena", L"Ulm", L"Kiel", L"Lok", L"Hof", L"Suhl", L"Gera"});
    const std::wstring pfad = ordner.Datei(L"nie.rnd");
    RndPartie& p = *dok.GetPartie(0, 1);
    const RndPartie vorher = p;
    p.Fertig = p.Laeuft = p.NormalesErgebnis = true;
    kvtest::ErwarteSpeichernVerweigert(dok, pfad, L"Runde 1, Partie 2: fertig und laufend zugleich");
    p = vorher;
    const struct {
        const char* name;
        std::function<void(RndPartie&)> setze;
    } geschrieben[] = {
        {"Stand", [](RndPartie& q) { q.ToreGast = 1000; }},
        {"Entscheidungsarten", [](RndPartie& q) { q.Fertig = q.NachLos = q.NachEntscheidung = true; }},
    };
    for (const auto& f : geschrieben) {
        SCOPED_TRACE(f.name);
        f.setze(p);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        const std::string abdruck = Abdruck(dok);
        dok.OnCloseDokument();
        RndDok gelesen(&u);
        ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        p = vorher;
    }
}

// Was der Ergebnisdialog und die Platzwahl nicht annehmen, nimmt auch das Dokument nicht: jede Ablehnung
// meldet sich, und der Plan bleibt, wie er war. Ein zu langer Name wird für Teilnehmer und Platz gleich
// gekürzt.
TEST(RndEingabe, RegelnVerweigernUndKuerzenGleich) {
    kvtest::TestUmgebung u;
    RndDok dok(&u);
    Baue(dok, u, 16);
    BesetzeRunde1(dok, {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"});
    const struct {
        const char* name;
        std::function<bool()> tue;
    } faelle[] = {
        {"Stand über 999", [&] { return dok.TrageErgebnisEin(0, 0, 1000, 0, RndEntscheidung::Normal, true) ==
                                        RndDok::Eingetragen; }},
        {"Stand negativ", [&] { return dok.TrageErgebnisEin(0, 0, 2, -1, RndEntscheidung::Normal, true) ==
                                       RndDok::Eingetragen; }},
        {"Entscheidung über 999", [&] { return dok.TrageErgebnisEin(0, 1, 1001, 1000, RndEntscheidung::Entscheidung,
                                                                    true) == RndDok::Eingetragen; }},
        {"laufend über 999", [&] { return dok.SetzeLaufend(0, 2, 0, 1000); }},
        {"gleiche Seiten", [&] { return dok.SetzePlatz(0, 0, 2, L"A"); }},
        {"gleiche Seiten beschnitten", [&] { return dok.SetzePlatz(0, 1, 1, L" D "); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher = Abdruck(dok);
        u.Meldungen.clear();
        EXPECT_FALSE(f.tue());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Eingabe nicht möglich");
        EXPECT_EQ(Abdruck(dok), vorher);
    }
    // Freilose dürfen sich gegenüberstehen.
    EXPECT_TRUE(dok.SetzePlatz(0, 3, 1, L"Freilos"));
    EXPECT_TRUE(dok.SetzePlatz(0, 3, 2, L"Freilos"));

    const std::wstring lang(40, L'x');
    ASSERT_TRUE(dok.AddTeilnehmer(lang.c_str()));
    ASSERT_TRUE(dok.SetzePlatz(1, 0, 1, lang.c_str()));
    EXPECT_EQ(dok.GetPartie(1, 0)->Heim.getCount(), 32u);
    EXPECT_NE(dok.FindeTeilnehmer(dok.GetPartie(1, 0)->Heim), nullptr);
}

} // namespace
