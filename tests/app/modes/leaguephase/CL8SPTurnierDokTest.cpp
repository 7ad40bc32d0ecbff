// Das Dokument der Ligaphase: Plan, Suchen, Ergebnisse und ihre Rücknahme, die Tabelle mit ihren zehn
// Schlüsseln, die vorläufige Tabelle, besondere Plätze, Torschützen und was jede Änderung den Ansichten sagt.
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8Zeitplan.h"
#include "app/openliga/LiveSteuerung.h"
#include "tests/app/modes/leaguephase/CL8TestHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <utility>

using namespace cl8test;

namespace {

int Nummer(CL8SPTurnierDok& dok, const Teilnehmer* t) {
    return dok.IndexVon(t) + 1;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Plan

TEST(CL8Plan, AchtSpieltageJederEinmalJeTagViermalDaheimKeinPaarZweimal) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    int spiele[36] = {}, daheim[36] = {};
    std::set<std::pair<int, int>> paare;
    for (int tag = 0; tag < 8; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(dok.GetSpieltag(tag)->Nummer, tag + 1);
        std::set<int> heute;
        for (int k = 0; k < 18; ++k) {
            const Partie* p = dok.GetPartie(tag, k);
            const int h = dok.IndexVon(p->Heim), g = dok.IndexVon(p->Gast);
            ASSERT_TRUE(h >= 0 && g >= 0);
            EXPECT_TRUE(heute.insert(h).second && heute.insert(g).second);
            EXPECT_TRUE(paare.insert({std::min(h, g), std::max(h, g)}).second);
            ++spiele[h], ++spiele[g], ++daheim[h];
        }
        // Team 1 hat an den ungeraden Spieltagen Heimrecht.
        const Partie* erstes = dok.FindeTagesPartie(tag, L"T1");
        EXPECT_EQ(erstes->Heim == Team(dok, 1), tag % 2 == 0);
    }
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(spiele[i], 8) << i;
        EXPECT_EQ(daheim[i], 4) << i;
    }
    EXPECT_EQ(dok.GetOffenePartien(), 144);
    EXPECT_EQ(dok.GetPartie(8, 0), nullptr);
    EXPECT_EQ(dok.GetPartie(0, 18), nullptr);

    // Die Paarungen der ersten beiden Spieltage, wie Teams von 1 an zählen.
    const struct {
        int tag, nr, heim, gast;
    } erwartet[] = {{0, 0, 1, 36},  {0, 1, 2, 35},  {0, 2, 34, 3},  {0, 3, 4, 33}, {0, 4, 32, 5},
                    {0, 16, 20, 17}, {0, 17, 18, 19}, {1, 0, 35, 1}, {1, 1, 36, 34}};
    for (const auto& e : erwartet) {
        const Partie* p = dok.GetPartie(e.tag, e.nr);
        EXPECT_EQ(Nummer(dok, p->Heim), e.heim) << e.tag << '/' << e.nr;
        EXPECT_EQ(Nummer(dok, p->Gast), e.gast) << e.tag << '/' << e.nr;
    }
}

TEST(CL8Plan, DieFrageEntscheidetUeberDiePaarungen) {
    for (int antwort : {IDYES, IDNO}) {
        SCOPED_TRACE(antwort);
        kvtest::TestUmgebung u;
        u.Einstellungen = Einstellungen();
        u.Antworten = {antwort};
        CL8SPTurnierDok dok(&u);
        ASSERT_EQ(dok.OnNeuesDokument(), 1);
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].text, CL8SPTurnierDok::FrageErstellen);
        EXPECT_EQ(u.Meldungen[0].titel, L"Partien");
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(dok.GetOffenePartien(), 144);
        int besetzt = 0;
        for (int tag = 0; tag < 8; ++tag)
            for (int k = 0; k < 18; ++k) besetzt += dok.GetPartie(tag, k)->Heim != nullptr;
        EXPECT_EQ(besetzt, antwort == IDYES ? 144 : 0);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(dok.GetTabelle()[i].Platz, i + 1) << "ohne Spiele die Plätze 1 bis 36";
            EXPECT_EQ(dok.GetTabelle()[i].Tln, dok.GetTeilnehmer(i));
        }
        EXPECT_EQ(Text(dok.GetEinheit()), L"X");
    }
}

TEST(CL8Plan, LoeschenLeertAuchPlayoffFolgeplaetzeUndLegende) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    dok.GetPlayoff(0, true)->Heim = Team(dok, 9);
    dok.GetLegende().AddElement({1, L"Achtelfinale", 0x00FF00});
    dok.SetKoArt(3);
    ASSERT_EQ(Text(dok.GetFolgeplatz(0)->Name), L"T1");
    dok.LoescheDaten();
    EXPECT_FALSE(dok.HatPlan());
    EXPECT_EQ(dok.GetPlayoff(0, true), nullptr);
    EXPECT_EQ(dok.GetFolgeplatz(0), nullptr);
    EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 0);
    EXPECT_EQ(dok.GetKoArt(), 0);
    EXPECT_EQ(Text(dok.GetTitel()), L"Ligaphase");
    // Jeder Zugriff bleibt in seinen Grenzen.
    EXPECT_EQ(dok.GetPartie(0, 0), nullptr);
    EXPECT_EQ(dok.FindeTeilnehmer(L"T1"), nullptr);
    EXPECT_EQ(dok.FindeTagesPartie(0, L"T1"), nullptr);
    int tag = 5;
    EXPECT_EQ(dok.SuchePartieAb(0, L"T1", tag), nullptr);
    EXPECT_EQ(tag, 0);
}

// ---------------------------------------------------------------------------------------------- Suchen

TEST(CL8Suche, NamenUndPaarungen) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    dok.BenenneTeilnehmer(Team(dok, 5), L"Real Madrid");
    // Ohne jedes Leerzeichen verglichen.
    EXPECT_EQ(dok.FindeTeilnehmer(L"  Real  Madrid "), Team(dok, 5));
    EXPECT_EQ(dok.FindeTeilnehmer(L"RealMadrid"), Team(dok, 5));
    EXPECT_EQ(dok.FindeTeilnehmerIndex(L"Bayern"), -1);

    // Spieltag 1: 2 gegen 35 daheim.
    const Partie* p = dok.GetPartie(0, 1);
    EXPECT_EQ(dok.FindePartieHeimGast(L"T2", L"T35"), p);
    EXPECT_EQ(dok.FindePartieHeimGast(L"T35", L"T2"), nullptr);
    EXPECT_EQ(dok.FindePartie(L"T35", L"T2"), p);
    EXPECT_EQ(dok.FindePartie(L" T35", L"T2"), nullptr) << "Spiele vergleichen die Namen genau";
    EXPECT_EQ(dok.FindeTagesPartie(0, L"T35"), p);
    EXPECT_EQ(dok.FindeTagesPartie(8, L"T35"), nullptr);
    EXPECT_EQ(dok.FindeTagesPartie(-1, L"T35"), nullptr);

    // Suchen ab einem Spieltag: jeder Schritt findet den nächsten Spieltag.
    int tag = -1;
    EXPECT_EQ(dok.SuchePartieAb(3, L"T7", tag), dok.FindeTagesPartie(3, L"T7"));
    EXPECT_EQ(tag, 3);
    EXPECT_EQ(dok.SuchePartieAb(8, L"T7", tag), nullptr);
    EXPECT_EQ(tag, 0);
}

TEST(CL8Suche, AnstossFolgeUndTreffer) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    // Spiel 5 früher als alle, Spiel 2 am selben Tag später; gleiche Schlüssel behalten ihre Folge.
    dok.GetPartie(0, 5)->Anstoss = tm{.tm_min = 45, .tm_hour = 18, .tm_mday = 1, .tm_mon = 10, .tm_year = 2024};
    dok.GetPartie(0, 2)->Anstoss = tm{.tm_min = 0, .tm_hour = 21, .tm_mday = 2, .tm_mon = 10, .tm_year = 2024};
    for (int k = 0; k < 18; ++k)
        if (k != 5 && k != 2) dok.GetPartie(0, k)->Anstoss = tm{.tm_min = 0, .tm_hour = 21, .tm_mday = 1, .tm_mon = 10, .tm_year = 2024};
    KvArray<int> folge;
    dok.SortiereSpieltagNachAnstoss(0, folge);
    ASSERT_EQ(folge.GetAnzahlElemente(), 18);
    EXPECT_EQ(folge[0], 5);
    EXPECT_EQ(folge[17], 2);
    dok.SortiereSpieltagNachAnstoss(8, folge);
    EXPECT_EQ(folge.GetAnzahlElemente(), 0);

    // Ein Kasten 800 breit bei y 100: Statuszeile, Namen, Ergebnis, Torknopf.
    Partie* p = dok.GetPartie(1, 0);
    p->Rechteck = Gdiplus::RectF(0, 100, 800, 80);
    p->TrefferKnopf = Gdiplus::RectF(5, 144, 32, 32);
    const struct {
        POINT pt;
        bool treffer;
        int seite;
        bool ergebnis;
        int zone;
    } faelle[] = {
        {{400, 110}, false, -1, false, -1},  // Statuszeile
        {{300, 140}, true, 1, false, 1},     // Heimname
        {{500, 140}, true, 2, false, 1},     // Gastname
        {{400, 170}, true, -1, true, 1},     // Ergebnis
        {{10, 150}, true, -1, false, 2},     // Torknopf
        {{400, 181}, false, -1, false, -1},  // darunter
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.pt.x) + "," + std::to_string(f.pt.y));
        int seite = 0, zone = 0, tor = 0;
        bool ergebnis = true;
        Partie* q = FindePartieAnPunkt(dok, 1, f.pt, seite, ergebnis, &zone, &tor);
        EXPECT_EQ(q == p, f.treffer);
        EXPECT_EQ(seite, f.seite);
        EXPECT_EQ(ergebnis, f.ergebnis);
        EXPECT_EQ(zone, f.zone);
    }
    int seite = 0;
    bool ergebnis = false;
    EXPECT_EQ(FindePartieAnPunkt(dok, 8, POINT{300, 140}, seite, ergebnis), nullptr);
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

// Spieltag 1: 1-36 1:2 und 2-35 2:1. Team 36 liegt durch seine Auswärtstore vor Team 2, die 32 anderen
// teilen Platz 3, dann 35 (ein Auswärtstor) und 1.
TEST(CL8Tabelle, ErsterSpieltagUndRuecknahme) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    const std::string leer = Abdruck(dok);
    SpielEin(dok, 0, 0, 1, 2);
    SpielEin(dok, 0, 1, 2, 1);
    const Tabellenreihe* r = dok.GetTabelle();
    EXPECT_EQ(Tabelle(r, 0, 2), L"1 T36|2 T2");
    for (int i = 2; i < 34; ++i) EXPECT_EQ(r[i].Platz, 3) << i;
    EXPECT_EQ(Tabelle(r, 34, 36), L"35 T35|36 T1");
    EXPECT_EQ(dok.GetOffenePartien(), 142);
    const int soll36[] = {1, 1, 0, 0, 2, 1, 1, 3};
    for (int z = 0; z <= TzPunkte; ++z) EXPECT_EQ(Team(dok, 36)->Zaehler[z], soll36[z]) << z;
    // Die Plätze der nächsten Runde folgen der Tabelle.
    EXPECT_EQ(Text(dok.GetFolgeplatz(0)->Name), L"T36");

    // Beide zurück: alles wie vorher, die Tore bleiben im Spiel stehen, zählen aber nicht mehr.
    EXPECT_TRUE(dok.OeffneErgebnis(dok.GetPartie(0, 0)));
    EXPECT_TRUE(dok.OeffneErgebnis(dok.GetPartie(0, 1)));
    EXPECT_FALSE(dok.OeffneErgebnis(dok.GetPartie(0, 1)));
    EXPECT_EQ(dok.GetOffenePartien(), 144);
    for (int i = 1; i <= 36; ++i)
        for (int z = 0; z < Teilnehmer::AnzahlZaehler; ++z) EXPECT_EQ(Team(dok, i)->Zaehler[z], 0);
    EXPECT_EQ(Tabelle(r, 0, 2), L"1 T1|2 T2") << "ohne gewertete Spiele wieder in der Folge der Teilnehmer";
    EXPECT_EQ(dok.GetPartie(0, 0)->ToreGast, 2);
    dok.GetPartie(0, 0)->ToreHeim = dok.GetPartie(0, 0)->ToreGast = 0;
    dok.GetPartie(0, 1)->ToreHeim = dok.GetPartie(0, 1)->ToreGast = 0;
    EXPECT_EQ(Abdruck(dok), leer);
}

// Neue Punktwerte gelten für jeden Tabellentyp sofort, und eine spätere Rücknahme nimmt genau das heraus.
TEST(CL8Tabelle, PunkteFolgenAusSiegenUndRemis) {
    for (int typ : {0, 1, 2}) {
        SCOPED_TRACE(typ);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        Erstelle(dok, true, Einstellungen(3, 1, typ));
        SpielEin(dok, 0, 0, 2, 1);
        SpielEin(dok, 0, 1, 1, 1);
        EXPECT_TRUE(dok.SetzePunkte(2, 2));
        EXPECT_FALSE(dok.SetzePunkte(2, 2));
        EXPECT_EQ(Team(dok, 1)->Zaehler[TzPunkte], 2);
        EXPECT_EQ(Team(dok, 2)->Zaehler[TzPunkte], 2);
        EXPECT_EQ(Team(dok, 35)->Zaehler[TzPunkte], 2);
        dok.OeffneErgebnis(dok.GetPartie(0, 0));
        dok.OeffneErgebnis(dok.GetPartie(0, 1));
        for (int i = 1; i <= 36; ++i) EXPECT_EQ(Team(dok, i)->Zaehler[TzPunkte], 0) << i;
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Drei Teams gleich bis zu den Auswärtssiegen teilen Platz 3, die Zeile danach ist Platz 6. Innerhalb eines
// Platzes ordnen die Punkte, dann die Tordifferenz, dann die Tore der Gegner (aller Spieltage, gespielt oder
// nicht), zuletzt der Name in UTF-16-Codeeinheiten.
TEST(CL8Tabelle, GleichstandTeiltPlaetzeGegnerOrdnenDarin) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok, false);
    auto setze = [&](int tag, int nr, int heim, int gast) {
        ASSERT_TRUE(dok.SetzeTeilnehmer(dok.GetPartie(tag, nr), 1, Team(dok, heim)));
        ASSERT_TRUE(dok.SetzeTeilnehmer(dok.GetPartie(tag, nr), 2, Team(dok, gast)));
    };
    // Tag 1: 1 und 2 gewinnen hoch, 10, 12 und 20 je 1:0 daheim, 11 und 33 spielen 0:0.
    setze(0, 0, 1, 30);
    setze(0, 1, 2, 31);
    setze(0, 2, 10, 32);
    setze(0, 3, 11, 33);
    setze(0, 4, 12, 34);
    setze(0, 5, 20, 21);
    // Tag 2, noch offen: 12 trifft den Sieger 20, 11 den Verlierer 21.
    setze(1, 0, 12, 20);
    setze(1, 1, 21, 11);
    SpielEin(dok, 0, 0, 5, 0);
    SpielEin(dok, 0, 1, 4, 0);
    SpielEin(dok, 0, 2, 1, 0);
    SpielEin(dok, 0, 3, 0, 0);
    SpielEin(dok, 0, 4, 1, 0);
    SpielEin(dok, 0, 5, 1, 0);
    const Tabellenreihe* r = dok.GetTabelle();
    // 12 und 20 haben einen Gegner mit 3 Punkten (und sonst gleiche Gegner), 10 keinen; 33 liegt vor 11,
    // weil dessen zweiter Gegner 21 ein Tor Differenz weniger hat.
    EXPECT_EQ(Tabelle(r, 0, 8), L"1 T1|2 T2|3 T12|3 T20|3 T10|6 T33|6 T11|8 T13");
    // Gleiche Nullen ordnet der Name: Codeeinheiten, keine Zahlen ("T29" vor "T3").
    EXPECT_EQ(Tabelle(r, 21, 24), L"8 T29|8 T3|8 T35");
}

// Dieselben Ergebnisse in der Folge des Plans, rückwärts und gemischt (dort jedes erst falsch, wieder
// geöffnet, dann richtig): dieselben Zeilen, Plätze, Folgeplätze und dieselben Bytes. Die Tabelle hängt nur an
// den Ergebnissen, nie an der Folge, in der sie kamen.
TEST(CL8Tabelle, FolgeDerEingabeAendertNichts) {
    kvtest::TempOrdner ordner;
    const std::vector<Ergebnis> plan = DreiSpieltage();
    std::vector<Ergebnis> rueckwaerts(plan.rbegin(), plan.rend());
    std::vector<Ergebnis> gemischt = plan;
    std::mt19937 zufall(20261217);
    std::shuffle(gemischt.begin(), gemischt.end(), zufall);
    const struct {
        const char* name;
        const std::vector<Ergebnis>& folge;
        bool umweg;
    } faelle[] = {{"Plan", plan, false}, {"rückwärts", rueckwaerts, false}, {"gemischt", gemischt, true}};
    std::string ersterAbdruck;
    std::vector<unsigned char> ersteBytes;
    int n = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        Erstelle(dok);
        for (const Ergebnis& e : f.folge) {
            Partie* p = dok.GetPartie(e.tag, e.nr);
            if (f.umweg) {
                ASSERT_TRUE(dok.SetzeErgebnis(p, 7, 0, true, false));
                ASSERT_TRUE(dok.OeffneErgebnis(p));
            }
            SpielEin(dok, e.tag, e.nr, e.heim, e.gast);
        }
        EXPECT_TRUE(dok.IstStimmig());
        const std::wstring pfad = ordner.Datei((L"folge" + std::to_wstring(++n) + L".cl8").c_str());
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        if (ersterAbdruck.empty()) {
            ersterAbdruck = Abdruck(dok);
            ersteBytes = kvtest::LeseDatei(pfad);
            // Gleichstände bis zu den Auswärtssiegen teilen Plätze; in ihnen ordnen Gegner und Name.
            std::set<int> plaetze;
            for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i) plaetze.insert(dok.GetTabelle()[i].Platz);
            EXPECT_LT(plaetze.size(), 20u);
            continue;
        }
        EXPECT_EQ(Abdruck(dok), ersterAbdruck);
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == ersteBytes);
    }
}

// Bei gleichem Stand ordnet der Name nach Codeeinheiten; dafür zählt ein Spiel zweier anderer (ohne Spiel
// stünde die Folge der Teilnehmer).
TEST(CL8Tabelle, NamenVergleichenCodeeinheiten) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok, false);
    const wchar_t* namen[] = {L"Älpler", L"alpha", L"Zeta", L"Beta"};
    for (int i = 0; i < 4; ++i) dok.BenenneTeilnehmer(Team(dok, i + 1), namen[i]);
    Partie* p = dok.GetPartie(0, 0);
    ASSERT_TRUE(dok.SetzeTeilnehmer(p, 1, Team(dok, 35)));
    ASSERT_TRUE(dok.SetzeTeilnehmer(p, 2, Team(dok, 36)));
    SpielEin(dok, 0, 0, 0, 0);
    EXPECT_EQ(Tabelle(dok.GetTabelle(), 0, 4), L"1 T35|1 T36|3 Beta|3 T10");
    EXPECT_EQ(Tabelle(dok.GetTabelle(), 33, 36), L"3 Zeta|3 alpha|3 Älpler");
}

// Ein neuer Plan, mit oder ohne Paarungen: solange kein Spiel zählt, stehen die Zeilen in der Folge der
// Teilnehmer auf den Plätzen 1 bis 36, wie immer sie heißen, auch nach Speichern und Öffnen und in der
// vorläufigen Tabelle ohne laufendes Spiel. Ein laufendes Spiel ordnet nur die vorläufige, das erste fertige
// die echte.
TEST(CL8Tabelle, NeuerPlanInDerFolgeDerTeilnehmer) {
    kvtest::TempOrdner ordner;
    for (bool mitPlan : {true, false}) {
        SCOPED_TRACE(mitPlan);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(), mitPlan));
        const auto inFolge = [](const Tabellenreihe* r, const Teilnehmer* feld) {
            for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
                if (r[i].Platz != i + 1 || r[i].Tln != &feld[i]) return false;
            return true;
        };
        EXPECT_TRUE(inFolge(dok.GetTabelle(), dok.GetTeilnehmer(0)));
        // Namen von Z abwärts: ohne Spiel ordnet auch der Name nicht.
        for (int i = 0; i < 36; ++i) {
            const std::wstring name = L"Z" + std::to_wstring(99 - i);
            ASSERT_TRUE(dok.BenenneTeilnehmer(Team(dok, i + 1), KvStringW(name.c_str())));
        }
        EXPECT_TRUE(inFolge(dok.GetTabelle(), dok.GetTeilnehmer(0)));
        EXPECT_EQ(Text(dok.GetFolgeplatz(0)->Name), L"Z99");
        const std::wstring pfad = ordner.Datei(L"neu.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        CL8SPTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(inFolge(wieder.GetTabelle(), wieder.GetTeilnehmer(0)));
        wieder.OnCloseDokument();

        Partie* p = dok.GetPartie(0, 0);
        if (!mitPlan) {
            ASSERT_TRUE(dok.SetzeTeilnehmer(p, 1, Team(dok, 36)));
            ASSERT_TRUE(dok.SetzeTeilnehmer(p, 2, Team(dok, 2)));
        }
        std::unique_ptr<Teilnehmer[]> kopie;
        std::unique_ptr<Tabellenreihe[]> reihen;
        ASSERT_TRUE(dok.VorlaeufigeTabelle(kopie, reihen));
        EXPECT_TRUE(inFolge(reihen.get(), kopie.get()));
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 1, false, true));
        EXPECT_TRUE(inFolge(dok.GetTabelle(), dok.GetTeilnehmer(0)));
        ASSERT_TRUE(dok.VorlaeufigeTabelle(kopie, reihen));
        EXPECT_FALSE(inFolge(reihen.get(), kopie.get()));
        EXPECT_EQ(reihen[0].Tln, &kopie[dok.IndexVon(p->Gast)]);
        EXPECT_EQ(reihen[1].Platz, 2);
        EXPECT_EQ(reihen[2].Platz, 2) << "die übrigen 34 teilen Platz 2";
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 1, true, false));
        EXPECT_EQ(dok.GetTabelle()[0].Tln, p->Gast);
        EXPECT_EQ(dok.GetTabelle()[35].Tln, p->Heim);
        EXPECT_EQ(dok.GetTabelle()[34].Platz, 2);
        EXPECT_EQ(dok.GetTabelle()[35].Platz, 36);
    }
}

// Ein laufendes Spiel bewegt die vorläufige Tabelle, die echte nicht; alle Schlüssel werten die Kopien.
TEST(CL8Tabelle, VorlaeufigeTabelleZaehltLaufendeSpiele) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    SpielEin(dok, 0, 1, 2, 1);                                               // 2-35 fertig
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(0, 0), 0, 3, false, true)); // 1-36 läuft 0:3
    const std::string echt = Abdruck(dok);
    std::unique_ptr<Teilnehmer[]> tln;
    std::unique_ptr<Tabellenreihe[]> reihen;
    ASSERT_TRUE(dok.VorlaeufigeTabelle(tln, reihen));
    EXPECT_EQ(Tabelle(reihen.get(), 0, 2), L"1 T36|2 T2") << "drei Auswärtstore und ein Auswärtssieg";
    EXPECT_EQ(Tabelle(reihen.get(), 34, 36), L"35 T35|36 T1");
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(reihen[i].Farbe, -1);
        EXPECT_TRUE(reihen[i].Tln >= tln.get() && reihen[i].Tln < tln.get() + 36);
    }
    EXPECT_EQ(Tabelle(dok.GetTabelle(), 0, 1), L"1 T2");
    EXPECT_EQ(Team(dok, 36)->Zaehler[TzSpiele], 0);
    EXPECT_EQ(Abdruck(dok), echt);
    EXPECT_EQ(dok.GetOffenePartien(), 143);
}

// Im frischen Plan heißen alle Teams gleich (leer): jede Kopie bleibt ihr Teilnehmer, ein laufendes Spiel zählt
// für beide Seiten getrennt.
TEST(CL8Tabelle, VorlaeufigeTabelleOhneNamen) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(), true));
    const Partie& p = *dok.GetPartie(0, 0);
    const int heim = dok.IndexVon(p.Heim), gast = dok.IndexVon(p.Gast);
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(0, 0), 2, 1, false, true));
    std::unique_ptr<Teilnehmer[]> tln;
    std::unique_ptr<Tabellenreihe[]> reihen;
    ASSERT_TRUE(dok.VorlaeufigeTabelle(tln, reihen));
    const struct {
        int index, siege, niederlagen, toreFuer;
    } faelle[] = {{heim, 1, 0, 2}, {gast, 0, 1, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(tln[f.index].Zaehler[TzSpiele], 1);
        EXPECT_EQ(tln[f.index].Zaehler[TzSiege], f.siege);
        EXPECT_EQ(tln[f.index].Zaehler[TzNiederlagen], f.niederlagen);
        EXPECT_EQ(tln[f.index].Zaehler[TzToreFuer], f.toreFuer);
    }
    int gezeigt = 0;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i) {
        ASSERT_TRUE(reihen[i].Tln >= tln.get() && reihen[i].Tln < tln.get() + 36);
        gezeigt += reihen[i].Tln->Zaehler[TzSpiele];
        for (int k = 0; k < i; ++k) EXPECT_NE(reihen[i].Tln, reihen[k].Tln) << "Zeile " << i << " wie " << k;
    }
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(reihen[0].Tln, &tln[heim]);
}

// ---------------------------------------------------------------------------------------------- Änderungen

TEST(CL8Eingabe, TeamsEinesFertigenSpielsBleiben) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    Partie* p = dok.GetPartie(0, 0);
    SpielEin(dok, 0, 0, 3, 0);
    const std::string vorher = Abdruck(dok);
    EXPECT_FALSE(dok.SetzeTeilnehmer(p, 1, Team(dok, 5)));
    EXPECT_FALSE(dok.SetzeTeilnehmer(p, 2, nullptr));
    EXPECT_EQ(Abdruck(dok), vorher);
    // Wieder geöffnet: das Ergebnis ist aus der Tabelle, der Platz darf neu besetzt werden, Stand und Tore
    // gehen; wer an diesem Spieltag schon spielt, kommt nicht ein zweites Mal.
    ASSERT_TRUE(dok.OeffneErgebnis(p));
    Trefferliste tor;
    tor.Torschuetze = L"Kane";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    ASSERT_TRUE(dok.FuegeTorHinzu(p, tor));
    EXPECT_FALSE(dok.SetzeTeilnehmer(p, 1, Team(dok, 5)));
    ASSERT_TRUE(dok.SetzeTeilnehmer(p, 1, nullptr));
    ASSERT_TRUE(dok.SetzeTeilnehmer(dok.GetPartie(0, 4), 2, nullptr)); // 32-5
    ASSERT_TRUE(dok.SetzeTeilnehmer(p, 1, Team(dok, 5)));
    EXPECT_EQ(p->Heim, Team(dok, 5));
    EXPECT_EQ(p->ToreHeim, 0);
    EXPECT_EQ(p->Treffer.GetAnzahlElemente(), 0);
    EXPECT_EQ(Team(dok, 1)->Zaehler[TzSpiele], 0);
    EXPECT_TRUE(dok.IstStimmig());
    // Fremde Spiele und Seiten ändern nichts.
    Partie fremd;
    EXPECT_FALSE(dok.SetzeTeilnehmer(&fremd, 1, Team(dok, 1)));
    EXPECT_FALSE(dok.SetzeTeilnehmer(p, 3, Team(dok, 1)));
    Teilnehmer fremder;
    EXPECT_FALSE(dok.SetzeTeilnehmer(p, 2, &fremder));
    EXPECT_FALSE(dok.SetzeErgebnis(&fremd, 1, 0, true, false));
}

// Jede Änderung markiert einmal und sagt es den Ansichten; eine, die nichts ändert, tut keins von beiden.
TEST(CL8Eingabe, JedeAenderungMarkiertUndMeldetEinmal) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    kvtest::Zuschauer z(&dok);
    Partie* p = dok.GetPartie(2, 3);
    Trefferliste tor;
    tor.Torschuetze = L"Musiala";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    Trefferliste anders = tor;
    anders.Minute = L"12";
    KvArray<TabPtzLegende> plaetze;
    plaetze.AddElement({1, L"Achtelfinale", 0x00FF00});
    const struct {
        const char* name;
        std::function<bool()> schritt;
        unsigned bit;
    } faelle[] = {
        {"Ergebnis", [&] { return dok.SetzeErgebnis(p, 1, 0, true, false); }, aenderung::Tabelle},
        {"gleiches Ergebnis", [&] { return dok.SetzeErgebnis(p, 1, 0, true, false); }, 0},
        {"neues Ergebnis des fertigen Spiels", [&] { return dok.SetzeErgebnis(p, 2, 0, true, false); },
         aenderung::Tabelle},
        {"Tor", [&] { return dok.FuegeTorHinzu(p, tor); }, aenderung::Plan},
        {"Tor ändern", [&] { return dok.AendereTor(p, 0, anders); }, aenderung::Plan},
        {"Tor löschen", [&] { return dok.LoescheTor(p, 0); }, aenderung::Plan},
        {"Tor außerhalb", [&] { return dok.LoescheTor(p, 0); }, 0},
        {"Seiten", [&] { return dok.TauscheSeiten(p); }, aenderung::Plan},
        {"Wieder offen", [&] { return dok.OeffneErgebnis(p); }, aenderung::Tabelle},
        {"Name", [&] { return dok.BenenneTeilnehmer(Team(dok, 3), L"Bayern"); }, aenderung::Namen},
        {"Logo", [&] { return dok.SetzeLogo(Team(dok, 3), L"Liga", 2); }, aenderung::Namen},
        {"Punkte", [&] { return dok.SetzePunkte(2, 1); }, aenderung::Tabelle},
        {"Platzierung", [&] { return dok.WaehlePlatzierung(0); }, aenderung::Tabelle},
        {"Platzierung 1", [&] { return dok.WaehlePlatzierung(1); }, 0},
        {"Plätze", [&] { return dok.SetzeTabellenplaetze(plaetze); }, aenderung::Legende},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dok.SetAenderungsStatus(0);
        z.meldungen.clear();
        EXPECT_EQ(f.schritt(), f.bit != 0);
        EXPECT_EQ(dok.GetAenderungsStatus(), f.bit != 0 ? 1 : 0);
        ASSERT_EQ(z.meldungen.size(), f.bit != 0 ? 1u : 0u);
        if (f.bit) {
            EXPECT_TRUE(z.Sah(f.bit));
        }
    }
    EXPECT_TRUE(dok.IstStimmig());
}

// Der Seitentausch eines fertigen Spiels lässt die Zähler, ändert aber die Auswärtswerte.
TEST(CL8Eingabe, SeitentauschOrdnetNachAuswaertstoren) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    SpielEin(dok, 0, 0, 1, 2); // 1-36 1:2: 36 vor 2
    SpielEin(dok, 0, 1, 2, 1); // 2-35
    ASSERT_EQ(Tabelle(dok.GetTabelle(), 0, 2), L"1 T36|2 T2");
    ASSERT_TRUE(dok.TauscheSeiten(dok.GetPartie(0, 0))); // nun 36-1 2:1 daheim
    EXPECT_EQ(Tabelle(dok.GetTabelle(), 0, 2), L"1 T2|1 T36");
    EXPECT_EQ(Team(dok, 36)->Zaehler[TzPunkte], 3);
    EXPECT_TRUE(dok.IstStimmig());
}

TEST(CL8Eingabe, BesonderePlaetzeUndLegende) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    KvArray<TabPtzLegende> liste;
    const TabPtzLegende eintraege[] = {{1, L"Achtelfinale", 0x00FF00}, {2, L"Achtelfinale", 0x00FF00},
                                       {9, L"Playoff", 0x00FFFF},      {0, L"Null", 0x0000FF},
                                       {37, L"Dahinter", 0x0000FF}};
    for (const TabPtzLegende& e : eintraege) liste.AddElement(e);
    ASSERT_TRUE(dok.SetzeTabellenplaetze(liste));
    EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(dok.GetLegende()[0].Bezeichnung), L"Achtelfinale");
    EXPECT_EQ(Text(dok.GetLegende()[1].Bezeichnung), L"Playoff");
    const int farben[] = {0x00FF00, 0x00FF00, -1, -1, -1, -1, -1, -1, 0x00FFFF, -1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dok.GetTabelle()[i].Farbe, farben[i]) << i;
    EXPECT_EQ(dok.GetTabelle()[35].Farbe, -1);
}

// Zwei Spieler gleichen Namens in verschiedenen Clubs sind eine Zeile, für den Club des ersten Tors.
TEST(CL8Eingabe, TorschuetzenDesGanzenPlans) {
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok(&u);
    Erstelle(dok);
    auto tor = [](const wchar_t* name, int seite, int heim, int gast) {
        Trefferliste t;
        t.Torschuetze = name;
        t.Seite = seite;
        t.StandHeim = heim;
        t.StandGast = gast;
        return t;
    };
    SpielEin(dok, 0, 0, 1, 1);
    ASSERT_TRUE(dok.FuegeTorHinzu(dok.GetPartie(0, 0), tor(L"Silva", 2, 0, 1)));
    ASSERT_TRUE(dok.FuegeTorHinzu(dok.GetPartie(0, 0), tor(L"Silva", 1, 1, 1)));
    SpielEin(dok, 3, 4, 2, 0);
    ASSERT_TRUE(dok.FuegeTorHinzu(dok.GetPartie(3, 4), tor(L"Kane", 1, 1, 0)));
    dok.GetPlayoff(2, false)->Heim = Team(dok, 9);
    dok.GetPlayoff(2, false)->Treffer.AddElement(tor(L"Kane", 1, 1, 0));
    dok.GetPlayoff(2, false)->Treffer.AddElement(tor(L"Kane", 1, 2, 0));
    KvArray<TlnTore> liste;
    dok.ErstelleTrefferListe(liste);
    ASSERT_EQ(liste.GetAnzahlElemente(), 2);
    EXPECT_EQ(std::string(liste[0].Torschuetze.getData()), "Kane");
    EXPECT_EQ(liste[0].Treffer, 3);
    EXPECT_EQ(std::string(liste[1].Torschuetze.getData()), "Silva");
    EXPECT_EQ(liste[1].Treffer, 2);
    EXPECT_EQ(Text(liste[1].Team), L"T36") << "das erste Tor fiel für den Gast";
}

// ---------------------------------------------------------------------------------------------- Playoff

namespace {

// Alle 144 Spiele fertig, mit verschiedenen Ständen.
void SpieleAlles(CL8SPTurnierDok& dok) {
    for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t)
        for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k)
            cl8test::SpielEin(dok, t, k, (k + t) % 4, (2 * k + t) % 3);
    ASSERT_EQ(dok.GetOffenePartien(), 0);
}

Teilnehmer* AufPlatz(CL8SPTurnierDok& dok, int platz) {
    return dok.GetTabelle()[platz - 1].Tln;
}

std::wstring Folgeplatz(CL8SPTurnierDok& dok, int nummer) {
    return kvtest::Text(dok.GetFolgeplatz(nummer - 1)->Name);
}

} // namespace

// Ein Duell bekommt seinen Sieger erst, wenn beide Spiele fertig sind und die Summe nicht gleich steht; ein
// Gleichstand wird abgelehnt, Entscheidung oder Los klären ihn und behalten ihren Stand.
TEST(CL8Playoff, SiegerErstNachBeidenSpielen) {
    using A = CL8SPTurnierDok::PlayoffAntwort;
    using E = CL8SPTurnierDok::Ausgang;
    CL8SPTurnierDok dok;
    cl8test::Erstelle(dok);
    EXPECT_EQ(dok.SetzePlayoffTeam(0, 1, dok.GetTeilnehmer(0)), A::LigaOffen);
    SpieleAlles(dok);
    ASSERT_EQ(dok.PlayoffKandidaten().size(), 16u);
    Teilnehmer* a = AufPlatz(dok, 9);
    Teilnehmer* b = AufPlatz(dok, 24);

    // Angeboten werden nur Plätze 9 bis 24, jeder einmal.
    EXPECT_EQ(dok.SetzePlayoffTeam(0, 1, AufPlatz(dok, 8)), A::Ungueltig);
    EXPECT_EQ(dok.SetzePlayoffTeam(0, 1, AufPlatz(dok, 25)), A::Ungueltig);
    ASSERT_EQ(dok.SetzePlayoffTeam(0, 1, a), A::Gesetzt);
    ASSERT_EQ(dok.SetzePlayoffTeam(0, 2, b), A::Gesetzt);
    EXPECT_EQ(dok.SetzePlayoffTeam(1, 1, a), A::Ungueltig);
    EXPECT_EQ(dok.PlayoffKandidaten().size(), 14u);
    Partie& hin = *dok.GetPlayoff(0, true);
    Partie& rueck = *dok.GetPlayoff(0, false);
    EXPECT_EQ(rueck.Heim, b); // wer im Hinspiel Heim ist, ist im Rückspiel Gast
    EXPECT_EQ(rueck.Gast, a);

    // Entscheidung und Los erst, wenn das andere Spiel fertig ist.
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&hin, 1, 0, E::Entscheidung, 1), A::Ungueltig);

    // 2:1 im Hinspiel: noch kein Sieger. 1:0 im Rückspiel gleicht aus und wird abgelehnt.
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&hin, 2, 1, E::Ergebnis), A::Gesetzt);
    EXPECT_EQ(hin.ZweiterIndex, 0);
    EXPECT_EQ(Folgeplatz(dok, 9), L"");
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&rueck, 1, 0, E::Ergebnis), A::Gleichstand);
    EXPECT_FALSE(rueck.Fertig);
    EXPECT_EQ(rueck.ToreHeim, 0);
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 15);

    // Entscheidung im Rückspiel für dessen Heim (b): der Stand bleibt 1:0, Sieger ist der Gast des Hinspiels.
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&rueck, 1, 0, E::Entscheidung, 1), A::Gesetzt);
    EXPECT_EQ(rueck.ToreHeim, 1);
    EXPECT_EQ(rueck.GruppenIndex, 2);
    EXPECT_EQ(hin.ZweiterIndex, 2);
    EXPECT_EQ(Folgeplatz(dok, 9), kvtest::Text(b->Name));
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 14);

    // Wieder geöffnet: kein Sieger. Los für den Gast des Rückspiels (a).
    ASSERT_TRUE(dok.OeffnePlayoff(&rueck));
    EXPECT_EQ(hin.ZweiterIndex, 0);
    EXPECT_EQ(rueck.GruppenIndex, 0);
    EXPECT_EQ(Folgeplatz(dok, 9), L"");
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 15);
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&rueck, 0, 1, E::Los, 2), A::Gesetzt);
    EXPECT_EQ(hin.ZweiterIndex, 1);
    EXPECT_EQ(Folgeplatz(dok, 9), kvtest::Text(a->Name));

    // Ein neues Ergebnis öffnet das fertige Spiel erst: 0:0 entscheidet nach Toren für a.
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&rueck, 0, 0, E::Ergebnis), A::Gesetzt);
    EXPECT_EQ(rueck.GruppenIndex, 0);
    EXPECT_EQ(hin.ZweiterIndex, 1);
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 14);

    // Ein laufendes Spiel hat keinen Sieger; das Rückspiel offen, das Hinspiel neu: auch nicht.
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&rueck, 1, 0, E::Laeuft), A::Gesetzt);
    EXPECT_EQ(hin.ZweiterIndex, 0);
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 15);
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&rueck, 0, 0, E::Ergebnis), A::Gesetzt);

    // Seitentausch eines entschiedenen Duells: der Sieger bleibt derselbe Teilnehmer.
    ASSERT_TRUE(dok.TauschePlayoff(0));
    EXPECT_EQ(hin.Heim, b);
    EXPECT_EQ(rueck.Heim, a);
    EXPECT_EQ(hin.ZweiterIndex, 2);
    EXPECT_EQ(Folgeplatz(dok, 9), kvtest::Text(a->Name));

    // Solange der Abgleich läuft, bleibt alles.
    dok.SetOpenligaSyncAktiv(true);
    EXPECT_EQ(dok.SetzePlayoffErgebnis(&hin, 5, 0, E::Ergebnis), A::Gesperrt);
    EXPECT_EQ(dok.SetzePlayoffTeam(1, 1, AufPlatz(dok, 10)), A::Gesperrt);
    dok.SetOpenligaSyncAktiv(false);
    EXPECT_TRUE(dok.IstStimmig());
}

// Folgeplätze 1 bis 8 sind die Plätze 1 bis 8, dann die Sieger; von Hand bearbeitet bleiben sie, bis ein
// Team im Playoff wechselt. "Feld löschen" leert den Sieger sofort.
TEST(CL8Playoff, FolgeplaetzeUndHandbearbeitung) {
    using E = CL8SPTurnierDok::Ausgang;
    CL8SPTurnierDok dok;
    cl8test::Erstelle(dok);
    SpieleAlles(dok);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Folgeplatz(dok, i), kvtest::Text(AufPlatz(dok, i)->Name));
    Teilnehmer* a = AufPlatz(dok, 12);
    Teilnehmer* b = AufPlatz(dok, 20);
    dok.SetzePlayoffTeam(3, 1, a);
    dok.SetzePlayoffTeam(3, 2, b);
    dok.SetzePlayoffErgebnis(dok.GetPlayoff(3, true), 0, 2, E::Ergebnis);
    dok.SetzePlayoffErgebnis(dok.GetPlayoff(3, false), 1, 1, E::Ergebnis);
    EXPECT_EQ(Folgeplatz(dok, 12), kvtest::Text(b->Name));

    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.SetzeFolgeplatz(0, KvStringW(L"Hand")));
    EXPECT_TRUE(dok.GetFolgeVonHand());
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Jede Änderung zählt neu; der Folgeplatz von Hand bleibt dabei.
    ASSERT_TRUE(dok.WaehlePlatzierung(0));
    EXPECT_EQ(Folgeplatz(dok, 1), L"Hand");

    // Ein Team wechselt: automatisch wieder, und der Sieger des geleerten Duells ist weg.
    ASSERT_EQ(dok.SetzePlayoffTeam(3, 2, nullptr), CL8SPTurnierDok::PlayoffAntwort::Gesetzt);
    EXPECT_FALSE(dok.GetFolgeVonHand());
    EXPECT_EQ(Folgeplatz(dok, 1), kvtest::Text(AufPlatz(dok, 1)->Name));
    EXPECT_EQ(Folgeplatz(dok, 12), L"");
    // Die ersetzte Seite verliert ihren Stand, die andere behält ihn.
    EXPECT_EQ(dok.GetPlayoff(3, true)->ToreGast, 0);
    EXPECT_EQ(dok.GetPlayoff(3, false)->ToreGast, 1);
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 16);
}

// Ein Duell, dessen Rückspiel per Los entschieden ist, mit Folgeplätzen von Hand: dasselbe Ergebnis in einem
// der beiden Spiele und jedes abgewiesene ändern nichts, auch nicht Los, Sieger und Folgeplätze des anderen
// Spiels. Erst ein neuer Ausgang oder "Offen" nimmt sie, in einem Schritt.
TEST(CL8Playoff, NurEinNeuerAusgangNimmtDemDuellSeineEntscheidung) {
    using A = CL8SPTurnierDok::PlayoffAntwort;
    using E = CL8SPTurnierDok::Ausgang;
    const struct Fall {
        const char* name;
        bool hinspiel; // welches Spiel
        int heim, gast;
        E ausgang;
        int sieger;
        A antwort;
        int duellSieger; // danach, Seite des Hinspiels; -1: alles wie vorher
        bool losBleibt;
    } faelle[] = {
        {"Hinspiel, dasselbe Ergebnis", true, 2, 1, E::Ergebnis, 0, A::Unveraendert, -1, true},
        {"Rückspiel, dasselbe Los", false, 1, 0, E::Los, 1, A::Unveraendert, -1, true},
        {"Hinspiel, Gleichstand", true, 3, 2, E::Ergebnis, 0, A::Gleichstand, -1, true},
        {"Rückspiel, Gleichstand nach Toren", false, 1, 0, E::Ergebnis, 0, A::Gleichstand, -1, true},
        {"Hinspiel, über 999", true, 1000, 0, E::Ergebnis, 0, A::Verweigert, -1, true},
        {"Hinspiel, neues Ergebnis", true, 3, 1, E::Ergebnis, 0, A::Gesetzt, 1, false},
        {"Hinspiel, Offen", true, 2, 1, E::Offen, 0, A::Gesetzt, 0, false},
        {"Rückspiel, Los für den Gast", false, 0, 1, E::Los, 2, A::Gesetzt, 1, true},
        {"Rückspiel, Entscheidung", false, 2, 1, E::Entscheidung, 0, A::Gesetzt, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        cl8test::Erstelle(dok);
        SpieleAlles(dok);
        Teilnehmer* a = AufPlatz(dok, 9);
        Teilnehmer* b = AufPlatz(dok, 24);
        ASSERT_EQ(dok.SetzePlayoffTeam(0, 1, a), A::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffTeam(0, 2, b), A::Gesetzt);
        Partie& hin = *dok.GetPlayoff(0, true);
        Partie& rueck = *dok.GetPlayoff(0, false);
        ASSERT_EQ(dok.SetzePlayoffErgebnis(&hin, 2, 1, E::Ergebnis), A::Gesetzt);
        ASSERT_EQ(dok.SetzePlayoffErgebnis(&rueck, 1, 0, E::Los, 1), A::Gesetzt); // b gewinnt das Los
        ASSERT_TRUE(dok.SetzeFolgeplatz(8, KvStringW(L"Von Hand")));
        const std::string vorher = cl8test::Abdruck(dok);
        dok.SetAenderungsStatus(0);
        u.Meldungen.clear();

        EXPECT_EQ(dok.SetzePlayoffErgebnis(f.hinspiel ? &hin : &rueck, f.heim, f.gast, f.ausgang, f.sieger),
                  f.antwort);
        EXPECT_EQ(u.Meldungen.size(), f.antwort == A::Verweigert ? 1u : 0u);
        if (f.duellSieger < 0) {
            EXPECT_EQ(cl8test::Abdruck(dok), vorher);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            continue;
        }
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        EXPECT_EQ(rueck.GruppenIndex == 1, f.losBleibt);
        EXPECT_EQ(hin.ZweiterIndex, f.duellSieger);
        EXPECT_FALSE(dok.GetFolgeVonHand());
        const Teilnehmer* sieger = f.duellSieger == 1 ? a : f.duellSieger == 2 ? b : nullptr;
        EXPECT_EQ(Folgeplatz(dok, 9), sieger ? kvtest::Text(sieger->Name) : L"");
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Auslage ohne Torkästen: Folgeplätze ab 100 + 8 x 80 + 100 + 8 x 80 + 100 = 1580, Platz 16 bei 1780, Höhe
// 2150; ein Kasten trifft nur innen.
TEST(CL8Playoff, AuslageUndFolgeplatzTreffer) {
    CL8SPTurnierDok dok;
    cl8test::Erstelle(dok);
    dok.PositionierePlayoff(600);
    EXPECT_EQ(dok.GetPlayoff(0, true)->Rechteck.Y, 100.0f);
    EXPECT_EQ(dok.GetPlayoff(0, true)->Rechteck.Width, 800.0f);
    EXPECT_EQ(dok.GetPlayoff(0, false)->Rechteck.Y, 840.0f);
    const struct {
        int platz;
        float x, y;
    } kaesten[] = {{1, 30, 1580}, {3, 470, 1580}, {4, 30, 1620}, {15, 470, 1740}, {16, 30, 1780}};
    for (const auto& k : kaesten) {
        SCOPED_TRACE(k.platz);
        const Gdiplus::RectF& r = dok.GetFolgeplatz(k.platz - 1)->Kasten;
        EXPECT_EQ(r.X, k.x);
        EXPECT_EQ(r.Y, k.y);
        EXPECT_EQ(r.Width, 210.0f);
        EXPECT_EQ(r.Height, 24.0f);
    }
    EXPECT_EQ(dok.GetPlayoffHoehe(), 2150);
    EXPECT_EQ(dok.GetPlayoffBreite(), 820);
    EXPECT_EQ(dok.GetListenPunkt().y, 1780 + 78);
    EXPECT_EQ(dok.FindeFolgeplatz(POINT{31, 1581}), dok.GetFolgeplatz(0));
    EXPECT_EQ(dok.FindeFolgeplatz(POINT{30, 1590}), nullptr);
    EXPECT_EQ(dok.FindeFolgeplatz(POINT{100, 1604}), nullptr);
    // Ein aufgeklappter Torkasten schiebt alles darunter.
    dok.GetPlayoff(0, true)->TrefferOffen = true;
    dok.PositionierePlayoff(600);
    EXPECT_EQ(dok.GetFolgeplatz(15)->Kasten.Y, 1830.0f);
}

// ---------------------------------------------------------------------------------------------- Importe

namespace {

namespace {
SYSTEMTIME Spieltagabend() { return kvtest::Uhrzeit(2024, 10, 2, 17, 40); }
} // namespace

// "Läuft" von Hand nur, wo die Uhr die Marke beim nächsten Öffnen ließe: ein Spieltagsspiel an einem anderen
// Tag behält sie, ein Playoffspiel nicht; ein Spiel von heute läuft vom Anstoß bis 300 Minuten danach. Sonst
// eine Meldung, und nichts ändert sich. Was angenommen wird, läuft nach Speichern und Öffnen weiter. Rückt der
// Zeitplan ein laufendes Playoffspiel auf einen anderen Tag, läuft es gleich nicht mehr.
TEST(CL8Eingabe, LaufmarkeVonHandNurWoDieUhrSieLaesst) {
    using E = CL8SPTurnierDok::Ausgang;
    using A = CL8SPTurnierDok::PlayoffAntwort;
    LiveSteuerung::SetzeUhr(&Spieltagabend);
    struct Zurueck {
        ~Zurueck() { LiveSteuerung::SetzeUhr(nullptr); }
    } zurueck;
    const struct Fall {
        const char* was;
        bool playoff;
        bool bekannt;
        int tag, stunde, minute;
        bool laeuft;
    } faelle[] = {
        {"Spieltag ohne Anstoß", false, false, 1, 21, 0, true},
        {"Spieltag an einem anderen Tag", false, true, 1, 21, 0, true},
        {"Spieltag heute seit 10 Minuten", false, true, 2, 17, 30, true},
        {"Spieltag heute erst in 30 Minuten", false, true, 2, 18, 10, false},
        {"Playoff ohne Anstoß", true, false, 1, 21, 0, true},
        {"Playoff an einem anderen Tag", true, true, 1, 21, 0, false},
        {"Playoff heute seit 10 Minuten", true, true, 2, 17, 30, true},
        {"Playoff heute vor 301 Minuten", true, true, 2, 12, 39, false},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        kvtest::TestUmgebung u;
        CL8SPTurnierDok dok(&u);
        cl8test::Erstelle(dok);
        if (f.playoff) {
            SpieleAlles(dok);
            ASSERT_EQ(dok.SetzePlayoffTeam(0, 1, AufPlatz(dok, 9)), A::Gesetzt);
            ASSERT_EQ(dok.SetzePlayoffTeam(0, 2, AufPlatz(dok, 24)), A::Gesetzt);
        }
        Partie* p = f.playoff ? dok.GetPlayoff(0, true) : dok.GetPartie(0, 0);
        p->AnstossBekannt = f.bekannt;
        p->Anstoss = tm{};
        p->Anstoss.tm_mday = f.tag;
        p->Anstoss.tm_mon = 10;
        p->Anstoss.tm_year = 2024;
        p->Anstoss.tm_hour = f.stunde;
        p->Anstoss.tm_min = f.minute;
        const std::string vorher = cl8test::Abdruck(dok);
        const bool ok = f.playoff ? dok.SetzePlayoffErgebnis(p, 1, 0, E::Laeuft) == A::Gesetzt
                                  : dok.SetzeErgebnis(p, 1, 0, false, true);
        EXPECT_EQ(ok, f.laeuft);
        EXPECT_EQ(p->Laeuft, f.laeuft);
        if (!f.laeuft) {
            EXPECT_EQ(cl8test::Abdruck(dok), vorher);
            ASSERT_EQ(u.Meldungen.size(), 1u);
            EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
            EXPECT_NE(u.Meldungen[0].text.find(L"Anstoß am"), std::wstring::npos);
            continue;
        }
        EXPECT_TRUE(u.Meldungen.empty());
        const std::wstring pfad = ordner.Datei(L"laeuft.cl8");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        CL8SPTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE((f.playoff ? wieder.GetPlayoff(0, true) : wieder.GetPartie(0, 0))->Laeuft);
        wieder.OnCloseDokument();
        if (!f.playoff || !f.bekannt) continue;
        // Der Zeitplan legt das laufende Spiel auf morgen.
        CL8ZeitplanQuelle quelle(&dok);
        ZeitplanSetzung morgen;
        morgen.Ziel = {&p->AnstossBekannt, &p->Anstoss};
        morgen.Tag = 3;
        morgen.Monat = 10;
        morgen.Jahr = 2024;
        morgen.Stunde = 21;
        ASSERT_TRUE(quelle.SetzeAnstoesse({morgen}, false));
        EXPECT_FALSE(p->Laeuft);
    }
}

struct ImportFall : ::testing::Test {
    kvtest::TempOrdner temp;
    kvtest::TestUmgebung u;
    CL8SPTurnierDok dok{&u};

    std::wstring Datei(const wchar_t* name, const std::wstring& text) {
        const std::wstring pfad = temp.Datei(name);
        EXPECT_TRUE(kvtest::SchreibeUtf16(pfad, text));
        return pfad;
    }
};

std::wstring Namensliste(int anzahl, const wchar_t* kopf = L"Mannschaften,36") {
    std::wstring t = kopf + std::wstring(L"\r\n");
    for (int i = 1; i <= anzahl; ++i)
        t += L"Neu" + std::to_wstring(i) + L"\r\n";
    return t;
}

} // namespace

// Teilnehmer, Zeile k für Teilnehmer k: falsche Endung und fehlende Datei sind false (mit Meldung); nur die
// Byte-Order-Mark fällt weg; ein falscher Kopf ändert nichts. Endet die Liste vor dem 36. Namen oder steht
// ein Name zweimal, bleiben die Namen davor, die Meldung nennt die Zeile, und die Liste gilt nicht als
// importiert. Namen ohne Komma, auf 32 Zeichen gekürzt; die Spiele behalten ihre Teilnehmer.
TEST_F(ImportFall, TeilnehmerZeileFuerZeile) {
    const std::wstring lang = L"Ein, sehr langer Name mit mehr als zweiunddreißig Zeichen\r\n";
    const struct Fall {
        const char* name;
        const wchar_t* datei;
        std::wstring text; // leer: keine Datei
        bool ok;
        int neu;                // so viele Teilnehmer heißen danach "Neu1" ...
        const wchar_t* meldung; // nullptr: keine; "": eine, Wortlaut gleich
    } faelle[] = {
        {"falsche Endung", L"t.txt", Namensliste(36), false, 0, L""},
        {"fehlende Datei", L"fehlt.csv", L"", false, 0, L""},
        {"Kopf mit 18", L"a.csv", Namensliste(36, L"Mannschaften,18"), false, 0, L"Zeile 1:"},
        {"X vor dem Kopf", L"c.csv", L"X" + Namensliste(36), false, 0, L"Zeile 1:"},
        {"35 Namen", L"b.csv", L"\xFEFF" + Namensliste(35), false, 35, L"Zeile 37: es fehlen Namen"},
        {"leere Zeile nach 3 Namen", L"d.csv", Namensliste(3) + L"\r\n" + lang, false, 3,
         L"Zeile 5: es fehlen"},
        {"Name zweimal", L"e.csv", Namensliste(3) + L"Neu2\r\n" + lang, false, 3, L"Zeile 5: der Name steht"},
        {"leere Zeile einer LF-Datei nach 3 Namen", L"h.csv", L"Mannschaften,36\nNeu1\nNeu2\nNeu3\n\nNeu4\n",
         false, 3, L"Zeile 5: es fehlen"},
        {"Zeile aus Kommas nach 3 Namen", L"i.csv", Namensliste(3) + L",,\r\n" + lang, false, 3,
         L"Zeile 5: es fehlen"},
        {"36 Namen", L"f.csv", Namensliste(35) + lang, true, 36, nullptr},
        // Nach dem 36. Namen liest der Import nicht weiter; was dort noch steht, nennt die Meldung.
        {"36 Namen und eine Notiz", L"j.csv", Namensliste(35) + lang + L"Notiz\r\n\r\n", true, 36,
         L"Zeile 38 der Importdatei wurde nicht übernommen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung umgebung;
        CL8SPTurnierDok d(&umgebung);
        Erstelle(d);
        const std::wstring pfad = f.text.empty() ? temp.Datei(f.datei) : Datei(f.datei, f.text);
        EXPECT_EQ(d.ImportiereTeilnehmer(pfad.c_str(), false), f.ok);
        ASSERT_EQ(umgebung.Meldungen.size(), f.meldung ? 1u : 0u);
        if (f.meldung && *f.meldung) {
            const std::wstring& text = umgebung.Meldungen[0].text;
            EXPECT_NE(text.find(f.meldung), std::wstring::npos) << kvtest::Utf8(text);
            if (!f.ok)
                EXPECT_NE(text.find(f.neu ? L"Zeilen davor wurden übernommen" : L"nichts übernommen"),
                          std::wstring::npos);
        }
        for (int i = 0; i < 35; ++i)
            EXPECT_EQ(Text(d.GetTeilnehmer(i)->Name),
                      i < f.neu ? L"Neu" + std::to_wstring(i + 1) : L"T" + std::to_wstring(i + 1));
        EXPECT_EQ(Text(d.GetTeilnehmer(35)->Name),
                  f.neu == 36 ? L"Ein sehr langer Name mit mehr al" : L"T36");
        EXPECT_EQ(d.GetTeilnehmerImportiert(), f.neu == 36);
        EXPECT_EQ(d.GetPartie(0, 0)->Heim, d.GetTeilnehmer(0)); // die Spiele bleiben
        EXPECT_TRUE(d.IstStimmig());
    }
    // "Nein" auf die Frage vor dem Lesen ändert nichts; eine falsche Endung kommt gar nicht erst zur Frage.
    Erstelle(dok);
    const std::string vorher = Abdruck(dok);
    u.Antworten.push_back(IDNO);
    EXPECT_FALSE(dok.ImportiereTeilnehmer(Datei(L"g.csv", Namensliste(36)).c_str()));
    EXPECT_EQ(Abdruck(dok), vorher);
    EXPECT_EQ(u.Titel(), L"Import");
    u.Meldungen.clear();
    u.Antworten.push_back(IDYES);
    EXPECT_FALSE(dok.ImportiereTeilnehmer(Datei(L"g.txt", Namensliste(36)).c_str()));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Titel(), L"Fehler Import");
    EXPECT_NE(u.Meldungen[0].text.find(L".csv"), std::wstring::npos);
    EXPECT_EQ(Abdruck(dok), vorher);
}

// Paarungen eines Spieltags Zeile für Zeile: jede Zeile tauscht Heim und Gast von Spiel i (so spielt niemand
// zweimal). Die zweite Zeile in jeder Form, die eine Datei haben kann.
TEST_F(ImportFall, SpieltagZeileFuerZeile) {
    const struct Fall {
        const char* name;
        const wchar_t* zweite; // %H, %G: Heim und Gast von Spiel 2 vertauscht
        bool gesetzt[3];
        const wchar_t* meldung; // nullptr: keine
    } faelle[] = {
        {"gute Zeile", L"01.10.2024,21:00,%G,%H", {true, true, true}, nullptr},
        {"in Anführungszeichen", L"\"01.10.2024,21:00,%G,%H\"", {true, true, true}, nullptr},
        {"fünftes Feld", L"01.10.2024,21:00,%G,%H,Notiz", {true, true, true}, nullptr},
        {"unbekannter Name",
         L"01.10.2024,21:00,Niemand,%H",
         {true, false, true},
         L"Zeile 2 der Importdatei wurde nicht übernommen."},
        {"leere Zeile", L"", {true, false, false}, L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Zeile aus Kommas",
         L",,,",
         {true, false, false},
         L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"leere Seite", L"01.10.2024,21:00,,%H", {true, false, false}, L"Zeile 2:"},
        {"drei Felder", L"01.10.2024,21:00,%G", {true, false, false}, L"Zeile 2:"},
        {"dieselbe Mannschaft", L"01.10.2024,21:00,%G,%G", {true, false, false}, L"Zeile 2: dieselbe"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung umgebung;
        CL8SPTurnierDok d(&umgebung);
        Erstelle(d);
        std::vector<std::pair<Teilnehmer*, Teilnehmer*>> vorher;
        for (int k = 0; k < 3; ++k)
            vorher.emplace_back(d.GetPartie(2, k)->Heim, d.GetPartie(2, k)->Gast);
        const auto getauscht = [&](int k) {
            return L"02.10.2024,18:45," + Text(vorher[k].second->Name) + L"," + Text(vorher[k].first->Name);
        };
        std::wstring zweite = f.zweite;
        for (const auto& [marke, t] : {std::pair{L"%H", vorher[1].first}, std::pair{L"%G", vorher[1].second}})
            for (size_t i; (i = zweite.find(marke)) != std::wstring::npos;)
                zweite.replace(i, 2, Text(t->Name));
        const std::wstring text =
            L"\xFEFF" + getauscht(0) + L"\r\n" + zweite + L"\r\n" + getauscht(2) + L"\r\n";
        EXPECT_TRUE(d.ImportiereSpieltag(Datei(L"tag.csv", text).c_str(), 2));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(d.GetPartie(2, k)->Heim, f.gesetzt[k] ? vorher[k].second : vorher[k].first) << k;
            EXPECT_EQ(d.GetPartie(2, k)->AnstossBekannt, f.gesetzt[k]) << k;
        }
        ASSERT_EQ(umgebung.Meldungen.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_NE(umgebung.Meldungen[0].text.find(f.meldung), std::wstring::npos)
                << kvtest::Utf8(umgebung.Meldungen[0].text);
            if (umgebung.Titel() != L"Import")
                EXPECT_NE(umgebung.Meldungen[0].text.find(L"Zeilen davor wurden übernommen"),
                          std::wstring::npos);
        }
        EXPECT_TRUE(d.IstStimmig());
    }
}

// Paarungen: Zeile i füllt Spiel i; ein fertiges Spiel bleibt, die übrigen Spiele des Tages auch (keines
// verliert eine Seite); wer danach zweimal am Tag spielt, nennt eine Meldung. Playoff: nur Plätze 9 bis 24,
// die noch in keinem Duell stehen (auch nicht seit einer Zeile davor), das Rückspiel mit vertauschten Seiten.
TEST_F(ImportFall, PaarungenVonSpieltagUndPlayoff) {
    Erstelle(dok);
    SpielEin(dok, 2, 1, 1, 0);
    const Partie zweites = *dok.GetPartie(2, 1);
    std::vector<std::pair<Teilnehmer*, Teilnehmer*>> vorher;
    for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k)
        vorher.emplace_back(dok.GetPartie(2, k)->Heim, dok.GetPartie(2, k)->Gast);
    const std::wstring tag = L"\xFEFF\"01.10.2024,21:00,T5,T6\"\r\n02.10.2024,18:45,T7,T8\r\n";
    ASSERT_TRUE(dok.ImportiereSpieltag(Datei(L"tag.csv", tag).c_str(), 2));
    const Partie& p = *dok.GetPartie(2, 0);
    EXPECT_EQ(p.Heim, Team(dok, 5));
    EXPECT_EQ(p.Gast, Team(dok, 6));
    EXPECT_TRUE(p.AnstossBekannt);
    EXPECT_EQ(p.Anstoss.tm_mday, 1);
    EXPECT_EQ(p.Anstoss.tm_hour, 21);
    EXPECT_EQ(dok.GetPartie(2, 1)->Heim, zweites.Heim); // fertig: übergangen
    for (int k = 2; k < CL8SPTurnierDok::PartienProTag; ++k) {
        EXPECT_EQ(dok.GetPartie(2, k)->Heim, vorher[k].first) << k;
        EXPECT_EQ(dok.GetPartie(2, k)->Gast, vorher[k].second) << k;
    }
    // T5 und T6 standen im erstellten Plan schon in anderen Spielen des Tages.
    const std::wstring doppelt = Text(dok.ZweimalAmTag(2));
    EXPECT_NE(doppelt.find(L"T5"), std::wstring::npos);
    EXPECT_NE(doppelt.find(L"T6"), std::wstring::npos);
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0].text, L"Zeile 2 der Importdatei wurde nicht übernommen.");
    EXPECT_EQ(u.Titel(), L"Import|Import Spieltag");
    EXPECT_NE(u.Meldungen[1].text.find(L"An Spieltag 3 spielen jetzt zweimal: " + doppelt),
              std::wstring::npos);
    u.Meldungen.clear();
    EXPECT_TRUE(dok.IstStimmig());
    // Gespeichert und wieder geöffnet bleibt der Tag so (ein Stand, den Dateien halten).
    const std::wstring pfad = temp.Datei(L"doppelt.cl8");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument(); // gibt die gehaltene Datei frei
    CL8SPTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Text(wieder.ZweimalAmTag(2)), doppelt);
    wieder.OnCloseDokument();

    for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t)
        for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k)
            if (!dok.GetPartie(t, k)->Fertig)
                dok.SetzeErgebnis(dok.GetPartie(t, k), (k + t) % 4, (2 * k + t) % 3, true, false);
    auto name = [&](int platz) { return Text(dok.GetTabelle()[platz - 1].Tln->Name); };
    auto duell = [&](int heim, int gast) {
        return L"01.02.2025,21:00," + name(heim) + L"," + name(gast) + L"\r\n";
    };
    const std::wstring playoff = L"\xFEFF" + duell(8, 20) + duell(9, 24) + duell(9, 10);
    ASSERT_TRUE(dok.ImportierePlayoff(Datei(L"po.csv", playoff).c_str()));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].text, L"Die Zeilen 1, 3 der Importdatei wurden nicht übernommen.");
    u.Meldungen.clear();
    EXPECT_EQ(dok.GetPlayoff(0, true)->Heim, nullptr);
    EXPECT_EQ(dok.GetPlayoff(2, true)->Heim, nullptr) << "Platz 9 steht seit der Zeile davor im Playoff";
    const Partie& hin = *dok.GetPlayoff(1, true);
    const Partie& rueck = *dok.GetPlayoff(1, false);
    EXPECT_EQ(Text(hin.Heim->Name), name(9));
    EXPECT_EQ(Text(hin.Gast->Name), name(24));
    EXPECT_EQ(rueck.Heim, hin.Gast);
    EXPECT_EQ(rueck.Gast, hin.Heim);

    // Ergebnis nur des Hinspiels, was auch im vierten Feld steht: gebucht, noch kein Sieger; mit dem Rückspiel
    // (Summe 3:2) der Gast des Hinspiels.
    for (const wchar_t* feld : {L"1", L"2", L"0"}) {
        SCOPED_TRACE(kvtest::Utf8(feld));
        const std::wstring hinText = L"\xFEFFPlayoff\r\n" + name(9) + L"," + name(24) + L",1:0," + feld + L"\r\n";
        ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"hin.txt", hinText).c_str()));
        EXPECT_TRUE(hin.Fertig);
        EXPECT_EQ(hin.ToreHeim, 1);
        EXPECT_EQ(hin.GruppenIndex, 0);
        EXPECT_EQ(hin.ZweiterIndex, 0);
        EXPECT_EQ(dok.GetOffenePlayoffPartien(), 15);
        EXPECT_EQ(Text(dok.GetFolgeplatz(9)->Name), L"");
    }
    const std::wstring rueckText = L"\xFEFFPlayoff\r\n" + name(24) + L"," + name(9) + L",3:1,0\r\n";
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"rueck.txt", rueckText).c_str()));
    EXPECT_EQ(hin.ZweiterIndex, 2);
    EXPECT_EQ(Text(dok.GetFolgeplatz(9)->Name), name(24));
    EXPECT_EQ(dok.GetOffenePlayoffPartien(), 14);
    EXPECT_TRUE(u.Meldungen.empty());
}

// Ergebnisse Zeile für Zeile: Tore 1:0, 1:1, 2:1 geben Heim, Gast, Heim. Jede Form der Zeile nach einem
// guten ersten Spiel. Die erste Zeile nennt den Abschnitt, gelesen wird bis zur ersten leeren Zeile (auch der
// einer CR-LF-Datei); eine Zeile aus Kommas zählt nicht, eine unbekannte Paarung wird übergangen, ein viertes
// Feld im Spieltag zählt nicht. Was nicht gebucht wurde, nennt eine Meldung am Ende ("Import"). Die erste
// falsche Zeile hält an und wird genannt, das erste Spiel bleibt gebucht; einem Torblock ohne "End" bleiben
// die gelesenen Tore, sein Spiel bleibt offen. Gespeichert und wieder geöffnet steht jedes Mal dasselbe da.
TEST_F(ImportFall, ErgebnisseMitToren) {
    Erstelle(dok);
    const std::wstring a = Text(dok.GetPartie(0, 0)->Heim->Name), b = Text(dok.GetPartie(0, 0)->Gast->Name);
    const std::wstring c = Text(dok.GetPartie(0, 1)->Heim->Name), d = Text(dok.GetPartie(0, 1)->Gast->Name);
    const std::wstring gut = L"\xFEFFSpieltag 1\n" + a + L"," + b +
                             L",2:1\nTreffer,3\nX,1,0,10,0,0,0\nY,1,1,20,0,0,0\n"
                             L"X,2,1,80,0,1,0\nEnd\n";
    const std::wstring cd = c + L"," + d;
    const wchar_t* fehler = L"Fehler Import";
    const wchar_t* import = L"Import";
    const struct Fall {
        const char* name;
        std::wstring text;
        bool ok;
        bool erstes, zweites; // fertig danach
        int toreZweites;
        const wchar_t* titel;   // nullptr: keine Meldung
        const wchar_t* meldung; // ein Teil ihres Texts
    } faelle[] = {
        {"zwei Spiele", gut + cd + L",0:0\n", true, true, true, 0, nullptr, nullptr},
        {"leere Zeilen", gut + L"\n \n" + cd + L",0:0\n", true, true, false, 0, import,
         L"Zeile 10 der Importdatei wurde nicht übernommen."},
        {"leere Zeile einer CR-LF-Datei", gut + L"\r\n\r\n" + cd + L",0:0\r\n", true, true, false, 0, import,
         L"Zeile 10 der Importdatei wurde nicht übernommen."},
        {"leere Zeilen am Ende", gut + cd + L",0:0\n\n\r\n \n", true, true, true, 0, nullptr, nullptr},
        {"Zeile aus Kommas", gut + L",,,\n , ,\n" + cd + L",0:0\n", true, true, true, 0, nullptr, nullptr},
        {"unbekannte Paarung", gut + L"Niemand," + d + L",1:0\n" + cd + L",0:0\n", true, true, true, 0,
         import, L"Zeile 8 der Importdatei wurde nicht übernommen."},
        {"unbekannte Paarung mit Torblock",
         gut + L"Niemand," + d + L",1:0\nTreffer,1\nZ,1,0,5,0,0,0\nEnd\n" + cd + L",0:0\n", true, true, true,
         0, import, L"Zeile 8 der Importdatei wurde nicht übernommen."},
        {"viertes Feld im Spieltag", gut + cd + L",0:0,Notiz\n", true, true, true, 0, nullptr, nullptr},
        {"Playoff unter dem Spieltag", gut + L"Playoff\n" + cd + L",0:0,0\n", true, true, false, 0, import,
         L"Die Zeilen 8, 9 der Importdatei wurden nicht übernommen."},
        {"Ergebnis vor jedem Abschnitt", a + L"," + b + L",1:0\n" + gut, true, false, false, 0, import,
         L"Die Zeilen 1\u20138 der Importdatei wurden nicht übernommen."},
        {"Torblock ohne End", gut + cd + L",1:0\nTreffer,1\nZ,1,0,5,0,0,0\nSchluss\n", true, true, false, 1,
         fehler, L"Zeile 11:"},
        {"Torblock bis zum Dateiende", gut + cd + L",1:0\nTreffer,2\nZ,1,0,5,0,0,0\n", true, true, false, 1,
         fehler, L"Zeile 11:"},
        {"ohne Stand", gut + cd + L"\n" + cd + L",0:0\n", true, true, false, 0, fehler, L"Zeile 8:"},
        {"Stand über 999", gut + cd + L",1000:0\n", true, true, false, 0, fehler, L"Zeile 8:"},
        {"Torstand über 999", gut + cd + L",1:0\nTreffer,1\nZ,99999999999,0,5,0,0,0\nEnd\n", true, true,
         false, 0, fehler, L"Zeile 10:"},
        {"Playoff-Stand über 999", L"\xFEFFPlayoff\n" + cd + L",0:1000,0\n", false, false, false, 0, fehler,
         L"Zeile 2:"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung umgebung;
        CL8SPTurnierDok dd(&umgebung);
        Erstelle(dd);
        EXPECT_EQ(dd.ImportiereErgebnisse(Datei(L"e.txt", f.text).c_str()), f.ok);
        ASSERT_EQ(umgebung.Meldungen.size(), f.titel ? 1u : 0u);
        if (f.titel) {
            const std::wstring& text = umgebung.Meldungen[0].text;
            EXPECT_EQ(umgebung.Titel(), f.titel);
            EXPECT_NE(text.find(f.meldung), std::wstring::npos) << kvtest::Utf8(text);
            if (f.titel == fehler)
                EXPECT_NE(text.find(f.erstes ? L"Zeilen davor wurden übernommen" : L"nichts übernommen"),
                          std::wstring::npos);
        }
        EXPECT_EQ(dd.GetPartie(0, 0)->Fertig, f.erstes);
        EXPECT_EQ(dd.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), f.erstes ? 3 : 0);
        EXPECT_EQ(dd.GetPartie(0, 1)->Fertig, f.zweites);
        EXPECT_EQ(dd.GetPartie(0, 1)->Treffer.GetAnzahlElemente(), f.toreZweites);
        EXPECT_EQ(dd.GetOffenePartien(), 144 - f.erstes - f.zweites);
        EXPECT_TRUE(dd.IstStimmig());
        const std::wstring pfad = temp.Datei(L"ergebnisse.cl8");
        ASSERT_EQ(dd.OnSpeichernDokument(pfad.c_str()), 1);
        dd.OnCloseDokument();
        CL8SPTurnierDok wieder(&umgebung);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), Abdruck(dd));
        wieder.OnCloseDokument();
    }
    u.Meldungen.clear();
    ASSERT_TRUE(dok.ImportiereErgebnisse(Datei(L"e.txt", gut + c + L"," + d + L",0:0\n").c_str()));
    EXPECT_TRUE(u.Meldungen.empty());
    const Partie& p = *dok.GetPartie(0, 0);
    EXPECT_TRUE(p.Fertig);
    ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 3);
    EXPECT_EQ(p.Treffer[0].Seite, 1);
    EXPECT_EQ(p.Treffer[1].Seite, 2);
    EXPECT_EQ(p.Treffer[2].Seite, 1);
    EXPECT_TRUE(p.Treffer[2].Elfmeter);
    EXPECT_TRUE(dok.GetPartie(0, 1)->Fertig);
    EXPECT_EQ(dok.GetOffenePartien(), 142);
    EXPECT_EQ(dok.GetTabelle()[0].Tln, p.Heim);
    EXPECT_TRUE(dok.IstStimmig());
}

// Was die Dialoge nicht nehmen, nehmen weder die Operationen noch die Importe: dieselbe Mannschaft auf beiden
// Seiten, ein Team zweimal am Spieltag, ein Stand über 999, Punkte je Sieg oder Remis außerhalb 0 bis 999,
// eine unlesbare Paarung. Jedes Mal eine Meldung, und das Dokument bleibt, wie es war.
TEST_F(ImportFall, EingabenAusserhalbDerRegelnWerdenAbgewiesen) {
    using A = CL8SPTurnierDok::PlayoffAntwort;
    Erstelle(dok);
    Partie* p = dok.GetPartie(0, 0);
    Teilnehmer* anderswo = dok.GetPartie(0, 1)->Heim;
    const std::wstring h = Text(p->Heim->Name);
    struct Fall {
        const char* name;
        std::function<bool()> tue;
        const wchar_t* grund;
    };
    const Fall faelle[] = {
        {"Stand über 999", [&] { return dok.SetzeErgebnis(p, 1000, 0, true, false); },
         L"außerhalb von 0 bis 999"},
        {"laufend über 999", [&] { return dok.SetzeErgebnis(p, 0, 1000, false, true); },
         L"außerhalb von 0 bis 999"},
        {"dieselbe Mannschaft", [&] { return dok.SetzeTeilnehmer(p, 1, p->Gast); }, L"dieselbe Mannschaft"},
        {"Punkte je Sieg 2000000000", [&] { return dok.SetzePunkte(2000000000, 1); },
         L"die Punkte 2000000000 für einen Sieg"},
        {"Punkte je Remis -1", [&] { return dok.SetzePunkte(3, -1); }, L"und -1 für ein Unentschieden"},
        {"Einstellungen mit 1000 je Sieg",
         [&] {
             CL8Einstellungen e = dok.GetEinstellungen();
             e.Titel = L"anders";
             e.PunkteSieg = 1000;
             return dok.SetzeEinstellungen(e);
         },
         L"die Punkte 1000 für einen Sieg"},
        {"zweimal am Spieltag", [&] { return dok.SetzeTeilnehmer(p, 2, anderswo); },
         L"spielt an Spieltag 1 schon"},
        {"Import Spieltag, dieselbe Mannschaft",
         [&] {
             return dok.ImportiereSpieltag(Datei(L"t.csv", L"01.10.2024,21:00," + h + L"," + h).c_str(), 0);
         },
         L"dieselbe Mannschaft"},
        {"Import Spieltag, unlesbare Zeile",
         [&] {
             return dok.ImportiereSpieltag(Datei(L"t.csv", L"T7 gegen T8\r\n01.10.2024,21:00,T5,T6").c_str(),
                                           0);
         },
         L"Zeile 1:"},
        {"Import Playoff, dieselbe Mannschaft",
         [&] { return dok.ImportierePlayoff(Datei(L"p.csv", L"01.02.2025,21:00," + h + L"," + h).c_str()); },
         L"dieselbe Mannschaft"},
    };
    const std::string vorher = Abdruck(dok);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        u.Meldungen.clear();
        EXPECT_FALSE(f.tue());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_NE(u.Meldungen[0].text.find(f.grund), std::wstring::npos) << kvtest::Utf8(u.Meldungen[0].text);
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_EQ(dok.GetPunkteSieg(), 3);
        EXPECT_EQ(dok.GetPunkteUnentschieden(), 1);
    }

    // Im Playoff dasselbe: ein Team auf beiden Seiten eines Duells, ein Stand über 999.
    SpieleAlles(dok);
    Teilnehmer* a = AufPlatz(dok, 9);
    ASSERT_EQ(dok.SetzePlayoffTeam(0, 1, a), A::Gesetzt);
    ASSERT_EQ(dok.SetzePlayoffTeam(0, 2, AufPlatz(dok, 24)), A::Gesetzt);
    const std::string imPlayoff = Abdruck(dok);
    u.Meldungen.clear();
    EXPECT_EQ(dok.SetzePlayoffTeam(0, 2, a), A::Ungueltig);
    EXPECT_EQ(dok.SetzePlayoffErgebnis(dok.GetPlayoff(0, true), 1000, 0, CL8SPTurnierDok::Ausgang::Ergebnis),
              A::Verweigert);
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_NE(u.Meldungen[0].text.find(L"dieselbe Mannschaft"), std::wstring::npos);
    EXPECT_NE(u.Meldungen[1].text.find(L"außerhalb von 0 bis 999"), std::wstring::npos);
    EXPECT_EQ(Abdruck(dok), imPlayoff);
}

// Bei gleichem Stand zählen die Punkte der Gegner; eine Paarung aus der Datei ändert die Gegner, also auch
// die Ordnung. Die Tabelle steht nach dem Import schon so, wie das Öffnen der gespeicherten Datei sie stellt.
TEST_F(ImportFall, PaarungenOrdnenDieTabelleNeu) {
    Erstelle(dok);
    Partie* p = dok.GetPartie(6, 9);
    ASSERT_TRUE(dok.SetzeErgebnis(p, 2, 2, true, false));
    Teilnehmer* h = p->Heim;
    // Ein Team ohne Punkte, das nie gegen h oder den Gast spielt: seine Gegner haben 0 Punkte.
    Teilnehmer* y = nullptr;
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer && !y; ++i) {
        Teilnehmer* t = dok.GetTeilnehmer(i);
        bool trifft = t == h || t == p->Gast;
        for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage && !trifft; ++tag)
            for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k) {
                const Partie* q = dok.GetPartie(tag, k);
                trifft = trifft || (q->Heim == t && (q->Gast == h || q->Gast == p->Gast)) ||
                         (q->Gast == t && (q->Heim == h || q->Heim == p->Gast));
            }
        if (!trifft) y = t;
    }
    ASSERT_NE(y, nullptr);
    const std::wstring vorImport = Tabelle(dok.GetTabelle());
    const std::wstring zeile = L"01.10.2024,21:00," + Text(y->Name) + L"," + Text(h->Name) + L"\r\n";
    ASSERT_TRUE(dok.ImportiereSpieltag(Datei(L"tag.csv", zeile).c_str(), 4));
    ASSERT_EQ(dok.GetPartie(4, 0)->Heim, y);
    const std::wstring nachImport = Tabelle(dok.GetTabelle());
    EXPECT_NE(nachImport, vorImport);
    const std::wstring pfad = temp.Datei(L"import.cl8");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    CL8SPTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Tabelle(wieder.GetTabelle()), nachImport);
}
