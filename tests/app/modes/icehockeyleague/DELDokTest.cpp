// Die Eishockey-Liga als Dokument: der Plan der vierfachen Runde, Anlegen aus den Einstellungen, Buchen und
// genaues Zurücknehmen von Ergebnissen, die Tabelle über die eine Rangfolge, die Playoff-Serien und die
// gemeinsamen Regeln der Eishockeyspiele (Drittel, Seitentausch, Torschützen, laufende Spiele).
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/standings/Rangfolge.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Plan = std::vector<std::vector<std::pair<int, int>>>;

using kvtest::Text;

// Die Liga der Tests mit einem Punkt für ein Remis.
ModusEinstellungen Liga(int n) {
    ModusEinstellungen e = kvtest::EishockeyLiga(n);
    e.PunkteUnentschieden = 1;
    return e;
}

// Eine Liga mit besetztem Plan und Mannschaften "A", "B", ...
struct LigaFixture : ::testing::Test {
    kvtest::TestUmgebung u;
    DELDok dok{&u};

    void Lege(int n, int typ = 0, int folge = 0) {
        ModusEinstellungen e = Liga(n);
        e.TabellenTyp = typ;
        e.TabellenOption = folge;
        u.Antworten = {IDYES};
        ASSERT_TRUE(dok.ErstelleNeu(e));
        for (int i = 0; i < n; ++i)
            dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
        dok.SetAenderungsStatus(0);
    }
    // "Platz Name|..." in Tabellenfolge.
    std::wstring Tabelle() const {
        std::wstring t;
        for (int i = 0; i < dok.GetAnzahlTeams(); ++i) {
            const Tabellenreihe* r = dok.GetReihe(i);
            t += (t.empty() ? L"" : L"|") + std::to_wstring(r->Platz) + L" " + Text(r->Tln->Name);
        }
        return t;
    }
    std::vector<int> Zaehler(int team) const {
        const Teilnehmer* t = dok.GetTeam(team);
        return std::vector<int>(t->Zaehler, t->Zaehler + Teilnehmer::AnzahlZaehler);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------- Plan

TEST(DELPlan, JedesGeordnetePaarZweimalNiemandZweimalAmTag) {
    for (int n = 4; n <= DELDok::MaxTeams; ++n) {
        SCOPED_TRACE(n);
        const Plan plan = DELDok::Spielplan(n);
        ASSERT_EQ(static_cast<int>(plan.size()), n % 2 ? 4 * n : 4 * (n - 1));
        std::map<std::pair<int, int>, int> paare;
        for (const auto& tag : plan) {
            EXPECT_EQ(static_cast<int>(tag.size()), n / 2);
            std::set<int> heute;
            for (const auto& [h, g] : tag) {
                ASSERT_TRUE(h >= 0 && h < n && g >= 0 && g < n && h != g);
                EXPECT_TRUE(heute.insert(h).second && heute.insert(g).second);
                ++paare[{h, g}];
            }
        }
        EXPECT_EQ(static_cast<int>(paare.size()), n * (n - 1));
        for (const auto& [paar, zahl] : paare)
            EXPECT_EQ(zahl, 2);
    }
    EXPECT_TRUE(DELDok::Spielplan(1).empty());
    EXPECT_TRUE(DELDok::Spielplan(DELDok::MaxTeams + 1).empty());
}

TEST(DELPlan, VierUndFuenfMannschaften) {
    const Plan vier = DELDok::Spielplan(4);
    const Plan ersteHaelfte = {{{0, 3}, {1, 2}}, {{2, 0}, {3, 1}}, {{0, 1}, {2, 3}},
                               {{3, 0}, {2, 1}}, {{0, 2}, {1, 3}}, {{1, 0}, {3, 2}}};
    ASSERT_EQ(vier.size(), 12u);
    for (size_t t = 0; t < 12; ++t)
        EXPECT_EQ(vier[t], ersteHaelfte[t % 6]) << t;

    const Plan fuenf = DELDok::Spielplan(5);
    ASSERT_EQ(fuenf.size(), 20u);
    EXPECT_EQ(fuenf[0], (std::vector<std::pair<int, int>>{{0, 3}, {2, 1}}));
    EXPECT_EQ(fuenf[1], (std::vector<std::pair<int, int>>{{4, 2}, {1, 0}}));
}

// ---------------------------------------------------------------------------------------------- Anlegen

TEST(DELDok, NeueLigaAusDenEinstellungen) {
    kvtest::TestUmgebung u;
    {
        // 40 Mannschaften, Spiele leer gelassen (Nein); gerades Best-of wird ungerade.
        DELDok dok(&u);
        ModusEinstellungen e = Liga(40);
        e.BestOfPlayoff = 4;
        ASSERT_TRUE(dok.ErstelleNeu(e));
        EXPECT_EQ(u.Titel(), L"Partien besetzen");
        EXPECT_EQ(dok.GetAnzahlSpieltage(), 156);
        EXPECT_EQ(dok.GetSpieleProSpieltag(), 20);
        EXPECT_EQ(dok.GetGesamtPartien(), 3120);
        EXPECT_EQ(dok.GetOffenePartien(), 3120);
        EXPECT_EQ(dok.GetPartie(155, 19)->Heim, nullptr);
        EXPECT_EQ(dok.GetBestOfPlayoff(), 5);
        EXPECT_TRUE(dok.GetAenderungsStatus());
        const struct {
            const wchar_t* name;
            int serien;
            int bestOf;
        } stufen[] = {
            {L"Pre-Playoff", 2, 3}, {L"Viertelfinale", 4, 5}, {L"Halbfinale", 2, 5}, {L"Finale", 1, 5}};
        for (int s = 0; s < DELDok::AnzahlStufen; ++s) {
            const PlayoffRunde* stufe = dok.GetStufe(s);
            ASSERT_NE(stufe, nullptr);
            EXPECT_EQ(Text(stufe->Name), stufen[s].name);
            EXPECT_EQ(stufe->Serien.GetAnzahlElemente(), stufen[s].serien);
            EXPECT_EQ(stufe->Qualifiziert.GetAnzahlElemente(), 0);
            const Satz* serie = dok.GetSerie(s, 0);
            EXPECT_EQ(serie->BestOf, stufen[s].bestOf);
            EXPECT_EQ(serie->Spiele.GetAnzahlElemente(), stufen[s].bestOf);
            EXPECT_EQ(serie->Spiele[2].Aktiv, stufen[s].bestOf == 5);
        }
        EXPECT_EQ(dok.GetStufe(4), nullptr);
        EXPECT_EQ(dok.GetStufe(-1), nullptr);
    }
    for (int n : {3, 41}) {
        DELDok dok(&u);
        EXPECT_FALSE(dok.ErstelleNeu(Liga(n)));
        EXPECT_EQ(dok.GetAnzahlTeams(), 0);
    }
}

// Eine neue Liga, besetzt oder leer, in beiden Tabellentypen: die Mannschaften in ihrer Folge auf den Plätzen
// 1 bis n, solange kein Spiel zählt; ein Ergebnis ordnet, zurückgenommen steht alles wieder so.
TEST_F(LigaFixture, NeuePlaeneStehenInIhrerFolge) {
    for (int typ : {0, 1})
        for (int antwort : {IDYES, IDNO}) {
            SCOPED_TRACE(testing::Message() << typ << "/" << (antwort == IDYES ? "besetzt" : "leer"));
            ModusEinstellungen e = Liga(5);
            e.TabellenTyp = typ;
            u.Antworten = {antwort};
            ASSERT_TRUE(dok.ErstelleNeu(e));
            for (int i = 0; i < 5; ++i)
                dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
            const std::wstring neu = L"1 A|2 B|3 C|4 D|5 E";
            EXPECT_EQ(Tabelle(), neu);
            if (antwort == IDNO) continue;
            const DelPartie& p = *dok.GetPartie(0, 0);
            ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 0, 2, DelEntscheidung::Regulaer));
            EXPECT_EQ(dok.GetReihe(0)->Tln, p.Gast);
            EXPECT_NE(Tabelle(), neu);
            ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
            EXPECT_EQ(Tabelle(), neu);
        }
}

// ---------------------------------------------------------------------------------------------- Ergebnisse

// Punkte 3/2/1/2/1, Remis 1: was ein Ergebnis zählt, ist nach dem Zurücknehmen genau wieder weg.
TEST_F(LigaFixture, ErgebnisseBuchenUndGenauZuruecknehmen) {
    Lege(4);
    const auto vorher0 = Zaehler(0), vorher3 = Zaehler(3);
    // Spieltag 1, Spiel 0: A (0) gegen D (3).
    using E = DelEntscheidung;
    const struct {
        const char* name;
        int heim, gast;
        DelEntscheidung art;
        std::vector<int> a, d; // Spiele, S, OTS, PS, N, OTN, PN, Tore+, Tore-, Punkte
    } faelle[] = {
        // clang-format off
        {"3:2 Overtime", 3, 2, E::Overtime, {1, 0, 1, 0, 0, 0, 0, 3, 2, 2}, {1, 0, 0, 0, 0, 1, 0, 2, 3, 1}},
        {"2:2", 2, 2, E::Regulaer, {1, 0, 0, 0, 0, 0, 0, 2, 2, 1}, {1, 0, 0, 0, 0, 0, 0, 2, 2, 1}},
        {"1:4 regulär", 1, 4, E::Regulaer, {1, 0, 0, 0, 1, 0, 0, 1, 4, 0}, {1, 1, 0, 0, 0, 0, 0, 4, 1, 3}},
        {"2:1 Penalty", 2, 1, E::Penalty, {1, 0, 0, 1, 0, 0, 0, 2, 1, 2}, {1, 0, 0, 0, 0, 0, 1, 1, 2, 1}},
        // clang-format on
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::Zuschauer zuschauer(&dok);
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, f.heim, f.gast, f.art));
        EXPECT_EQ(zuschauer.meldungen.size(), 1u);
        const std::vector<int> a = Zaehler(0), d = Zaehler(3);
        EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 10), f.a);
        EXPECT_EQ(std::vector<int>(d.begin(), d.begin() + 10), f.d);
        EXPECT_EQ(dok.GetOffenePartien(), 23);
        EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);
        ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
        EXPECT_EQ(Zaehler(0), vorher0);
        EXPECT_EQ(Zaehler(3), vorher3);
        EXPECT_EQ(dok.GetOffenePartien(), 24);
        EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig || dok.GetPartie(0, 0)->Overtime ||
                     dok.GetPartie(0, 0)->Penalty);
    }
    // Ein neues Ergebnis über ein fertiges ersetzt es; ein offenes Spiel lässt sich nicht öffnen.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, DelEntscheidung::Overtime));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 4, DelEntscheidung::Regulaer));
    EXPECT_EQ(Zaehler(3)[EzPunkte], 3);
    EXPECT_EQ(Zaehler(3)[EzNiederlagenOvertime], 0);
    EXPECT_EQ(dok.GetOffenePartien(), 23);
    EXPECT_FALSE(dok.OeffneErgebnis(0, 1));
    EXPECT_FALSE(dok.SetzeErgebnis(0, 9, 1, 0, DelEntscheidung::Regulaer));
}

// Neue Punktwerte rechnen alle Punkte neu; die Remispunkte bleiben dabei (Remis = Spiele ohne Sieg und
// Niederlage).
TEST_F(LigaFixture, NeuePunktwerteBehaltenRemispunkte) {
    Lege(4);
    // A: Sieg regulär gegen D, Penalty-Niederlage gegen C, Remis gegen B.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 0, DelEntscheidung::Regulaer)); // A-D
    ASSERT_TRUE(dok.SetzeErgebnis(1, 0, 3, 2, DelEntscheidung::Penalty));  // C-A
    ASSERT_TRUE(dok.SetzeErgebnis(2, 0, 1, 1, DelEntscheidung::Regulaer)); // A-B
    EXPECT_EQ(Zaehler(0)[EzPunkte], 3 + 1 + 1);
    ASSERT_TRUE(dok.SetzePunktwerte({4, 2, 1, 2, 0}, 2));
    EXPECT_EQ(Zaehler(0)[EzPunkte], 4 + 0 + 2);
    EXPECT_EQ(Zaehler(1)[EzPunkte], 2);
    // Zurücknehmen nach der Änderung nimmt die neuen Werte heraus.
    ASSERT_TRUE(dok.OeffneErgebnis(2, 0));
    EXPECT_EQ(Zaehler(0)[EzPunkte], 4);
    EXPECT_EQ(Zaehler(1)[EzPunkte], 0);
}

// ---------------------------------------------------------------------------------------------- Tabelle

TEST_F(LigaFixture, TabelleNachPunktenUndDirektemVergleich) {
    Lege(4);
    // A-D 4:1, B-C 2:3 OT, C-A 2:1 Penalty, D-B 1:3: A, B, C je 4 Punkte; A und C auch in Differenz und
    // Toren gleich, C gewann das Duell.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 4, 1, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 2, 3, DelEntscheidung::Overtime));
    ASSERT_TRUE(dok.SetzeErgebnis(1, 0, 2, 1, DelEntscheidung::Penalty));
    ASSERT_TRUE(dok.SetzeErgebnis(1, 1, 1, 3, DelEntscheidung::Regulaer));
    EXPECT_EQ(Tabelle(), L"1 C|2 A|3 B|4 D");
    // Das Duell zurückgenommen: B vorn, A und C nach ihren übrigen Spielen.
    ASSERT_TRUE(dok.OeffneErgebnis(1, 0));
    EXPECT_EQ(Tabelle(), L"1 B|2 A|3 C|4 D");
}

// Die Tabelle ist eine Funktion der Ergebnisse: dieselben Ergebnisse in Planfolge, rückwärts und gemischt
// eingetragen (gemischt jedes Spiel des Spieltags zuerst falsch, dann berichtigt) geben dieselben Zeilen,
// Plätze und Zähler, dieselben Siege und Sieger der Serie und dieselbe Datei. Alle sechs stehen auf 3
// Punkten; A, B und C schlagen einander im Kreis nach Overtime, D und E trennt ihr Duell.
TEST(DELTabelle, JedeFolgeDerEingabeGibtDieselbeTabelle) {
    kvtest::TempOrdner ordner;
    const std::vector<kvtest::EisErgebnis> ergebnisse = kvtest::KreisUndDuell(true);
    std::vector<unsigned char> erste;
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        kvtest::TestUmgebung u;
        DELDok dok(&u);
        u.Antworten = {IDYES};
        ASSERT_TRUE(dok.ErstelleNeu(Liga(6)));
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, kvtest::EisName(i)));
        ASSERT_TRUE(dok.SetzeSerie(0, 0, L"A", L"B"));
        // Jedes Ergebnis über sein erstes Spiel im Plan; die Serie: A 2:1 zu Hause, dann 3:1 als Gast.
        std::vector<std::function<bool(bool)>> schritte;
        for (const kvtest::EisErgebnis& e : ergebnisse) {
            const kvtest::EisOrt o = kvtest::FindeSpiel(
                dok.GetAnzahlSpieltage(), [&](int d, int m) { return dok.GetPartie(d, m); },
                [&](int i) { return dok.GetTeam(i); }, e);
            ASSERT_GE(o.liste, 0);
            const int heim = o.umgekehrt ? e.toreGast : e.toreHeim,
                      gast = o.umgekehrt ? e.toreHeim : e.toreGast;
            const auto art = e.overtime ? DelEntscheidung::Overtime : DelEntscheidung::Regulaer;
            schritte.push_back([&dok, o, heim, gast, art](bool falsch) {
                return falsch ? dok.SetzeErgebnis(o.liste, o.spiel, gast, heim + 2, DelEntscheidung::Penalty)
                              : dok.SetzeErgebnis(o.liste, o.spiel, heim, gast, art);
            });
        }
        // Ein berichtigtes Serienspiel setzte die späteren zurück: die Serie nur richtig.
        schritte.push_back([&dok](bool falsch) {
            return falsch || dok.SetzeSerienspiel(0, 0, 0, 2, 1, DelEntscheidung::Regulaer);
        });
        schritte.push_back([&dok](bool falsch) {
            return falsch || dok.SetzeSerienspiel(0, 0, 1, 1, 3, DelEntscheidung::Regulaer);
        });
        if (art == 2) {
            for (size_t i : kvtest::EingabeFolge(schritte.size(), 1))
                ASSERT_TRUE(schritte[i](true));
        }
        for (size_t i : kvtest::EingabeFolge(schritte.size(), art))
            ASSERT_TRUE(schritte[i](false));

        EXPECT_EQ(kvtest::EisTabelle(dok, 6), kvtest::KreisUndDuellTabelle);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dok.GetTeam(i)->Zaehler[EzPunkte], 3) << i;
        EXPECT_EQ(dok.GetOffenePartien(), dok.GetGesamtPartien() - 6);
        EXPECT_EQ(dok.GetSerie(0, 0)->SiegeTeam1, 2);
        ASSERT_EQ(dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 1);
        EXPECT_EQ(Text(dok.GetStufe(0)->Qualifiziert[0]), L"A");

        const std::wstring pfad = ordner.Datei((L"folge" + std::to_wstring(art) + L".del").c_str());
        kvtest::SpeichereGleich(dok, pfad, art, erste);
    }
}

TEST_F(LigaFixture, DirekterVergleichWertetNurEntschiedeneDuelle) {
    // A und B gleich in Punkten, Differenz und Toren; nur ihr Duell am dritten Spieltag (A zu Hause) trennt.
    const struct {
        const char* name;
        int ad, bc; // Heimtore von A gegen D und B gegen C, der Gast hat 3 - ... (alle nach Overtime)
        int heim, gast;
        DelEntscheidung art;
        const wchar_t* erwartet;
    } faelle[] = {
        // A verliert gegen D, B gewinnt gegen C (je nach Overtime), A gewinnt das Duell nach Penalty.
        {"Penalty", 1, 2, 2, 1, DelEntscheidung::Penalty, L"1 A|2 B|3 D|4 C"},
        // Beide verlieren nach Overtime; ein Remis ohne Penalty zählt im Vergleich nicht. C und D (ohne Duell)
        // stehen wie A und B gleich: die Folge der Mannschaften.
        {"Remis", 1, 1, 1, 1, DelEntscheidung::Regulaer, L"1 C|1 D|3 A|3 B"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Lege(4);
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, f.ad, 3 - f.ad, DelEntscheidung::Overtime)); // A-D
        ASSERT_TRUE(dok.SetzeErgebnis(0, 1, f.bc, 3 - f.bc, DelEntscheidung::Overtime)); // B-C
        ASSERT_TRUE(dok.SetzeErgebnis(2, 0, f.heim, f.gast, f.art));                     // A-B
        EXPECT_EQ(Tabelle(), f.erwartet);
    }
}

TEST_F(LigaFixture, PunkteJeSpielUndGeteiltePlaetze) {
    Teilnehmer t;
    const struct {
        int punkte, spiele;
        long long wert;
    } werte[] = {{10, 6, 167}, {5, 3, 167}, {1, 8, 13}, {0, 0, rangfolge::Fehlt}};
    for (const auto& w : werte) {
        t.Zaehler[EzPunkte] = w.punkte;
        t.Zaehler[EzSpiele] = w.spiele;
        EXPECT_EQ(DELDok::PunkteJeSpiel(t), w.wert) << w.punkte << "/" << w.spiele;
    }

    // Fünf Mannschaften, erster Spieltag (E hat frei): A-D 5:0, C-B 1:1.
    const struct {
        int typ;
        const wchar_t* vorher;
        const wchar_t* erwartet;
    } faelle[] = {
        // Ohne gezähltes Spiel stehen die Mannschaften in ihrer Folge auf den Plätzen 1 bis 5.
        {0, L"1 A|2 B|3 C|4 D|5 E", L"1 A|2 B|2 C|4 E|5 D"},
        // Punkte je Spiel: ohne Spiel hinten, und den Platz teilt E mit der Zeile darüber.
        {1, L"1 A|2 B|3 C|4 D|5 E", L"1 A|2 B|2 C|4 D|4 E"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.typ);
        Lege(5, f.typ);
        dok.SortiereTabelle();
        EXPECT_EQ(Tabelle(), f.vorher);
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 5, 0, DelEntscheidung::Regulaer));
        ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 1, 1, DelEntscheidung::Regulaer));
        EXPECT_EQ(Tabelle(), f.erwartet);
    }
}

// Auswärtstore im direkten Vergleich nur mit Tabellentyp 1 und Wahl 1; eine Wahl, die kein Dialog anbietet,
// ordnet wie Wahl 0. Ohne sie bleiben A und B gleich, in der Folge der Mannschaften.
TEST_F(LigaFixture, AuswaertstoreImDirektenVergleich) {
    const struct {
        int typ, folge;
        const wchar_t* erwartet;
    } faelle[] = {{1, 1, L"1 B|2 A"}, {1, 0, L"1 A|1 B"}, {0, 1, L"1 A|1 B"}, {1, 7, L"1 A|1 B"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.folge);
        Lege(4, f.typ, f.folge);
        // A-B 2:3 am dritten Spieltag (A zu Hause), B-A 1:2 am sechsten: A hat 2, B 3 Auswärtstore.
        ASSERT_TRUE(dok.SetzeErgebnis(2, 0, 2, 3, DelEntscheidung::Regulaer));
        ASSERT_TRUE(dok.SetzeErgebnis(5, 0, 1, 2, DelEntscheidung::Regulaer));
        EXPECT_EQ(Tabelle().substr(0, 7), f.erwartet);
    }
}

// ---------------------------------------------------------------------------------------------- Playoffs

using kvtest::Gebraucht;

TEST_F(LigaFixture, SerieBisZurEntscheidungUndZurueck) {
    Lege(4);
    // Viertelfinale, Serie 0, Best of 7: A hat in den Spielen 0 und 2 Heimrecht.
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"A", L"B"));
    const Satz& s = *dok.GetSerie(1, 0);
    EXPECT_EQ(Text(s.Spiele[1].Heim), L"B");
    // 2:2 nach vier Spielen: Spiel 4 wird gebraucht, mit den Seiten von Spiel 3 getauscht.
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 3, 1, DelEntscheidung::Regulaer)); // A
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 1, 4, 2, DelEntscheidung::Regulaer)); // B
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 2, 1, 2, DelEntscheidung::Overtime)); // B
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 3, 1, 3, DelEntscheidung::Regulaer)); // A (Gast)
    EXPECT_EQ(s.SiegeTeam1, 2);
    EXPECT_EQ(s.SiegeTeam2, 2);
    EXPECT_EQ(Gebraucht(s), "1111100");
    EXPECT_EQ(Text(s.Spiele[4].Heim), Text(s.Spiele[3].Gast));
    EXPECT_EQ(Text(s.Spiele[4].Gast), Text(s.Spiele[3].Heim));
    EXPECT_TRUE(s.Spiele[2].Overtime);

    // Spiel 2 zurück: die Serie zählt aus den Spielen 0 und 1 neu, 2 bis 4 sind zurückgesetzt.
    ASSERT_TRUE(dok.OeffneSerienspiel(1, 0, 2));
    EXPECT_EQ(s.SiegeTeam1, 1);
    EXPECT_EQ(s.SiegeTeam2, 1);
    EXPECT_EQ(Gebraucht(s), "1111000");
    EXPECT_FALSE(s.Spiele[3].SatzFertig || s.Spiele[2].Overtime);
    EXPECT_EQ(s.Spiele[3].PunkteHeim + s.Spiele[3].PunkteGast, 0);

    // Ein Gleichstand als Endstand zählte für niemanden, und die Serie hinge: abgelehnt.
    u.Meldungen.clear();
    EXPECT_FALSE(dok.SetzeSerienspiel(1, 0, 2, 2, 2, DelEntscheidung::Regulaer));
    EXPECT_EQ(u.Titel(), L"Gleichstand");
    EXPECT_FALSE(s.Spiele[2].SatzFertig);
    EXPECT_EQ(s.SiegeTeam1 + s.SiegeTeam2, 2);

    // Bis 4:1 für A: A steht in der Liste der Stufe; zurückgenommen verlässt es sie wieder.
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 2, 3, 2, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 3, 0, 2, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 4, 2, 1, DelEntscheidung::Regulaer));
    ASSERT_EQ(dok.GetStufe(1)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(dok.GetStufe(1)->Qualifiziert[0]), L"A");
    ASSERT_TRUE(dok.OeffneSerienspiel(1, 0, 4));
    EXPECT_EQ(dok.GetStufe(1)->Qualifiziert.GetAnzahlElemente(), 0);
    EXPECT_FALSE(dok.OeffneSerienspiel(1, 0, 4));
}

// Die Liste der Stufe hält, in welcher Folge die Mannschaften weiterkamen: die später begonnene Serie zuerst
// entschieden steht vorn. Zurückgenommen verlässt ihr Sieger die Liste, der andere bleibt an seiner Stelle;
// neu entschieden kommt er hinten wieder dazu. Eine neu besetzte Serie nimmt ihren Sieger heraus.
TEST_F(LigaFixture, ListeDerStufeInDerFolgeDerEntscheidung) {
    Lege(8);
    ASSERT_TRUE(dok.SetzeSerie(0, 0, L"A", L"B")); // Pre-Playoff, Best of 3
    ASSERT_TRUE(dok.SetzeSerie(0, 1, L"C", L"D"));
    const auto liste = [&] {
        std::wstring t;
        for (long long i = 0; i < dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(); ++i)
            t += Text(dok.GetStufe(0)->Qualifiziert[i]);
        return t;
    };
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 0, 3, 1, DelEntscheidung::Regulaer)); // A
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 1, 0, 0, 2, DelEntscheidung::Regulaer)); // D
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 1, 1, 4, 1, DelEntscheidung::Regulaer)); // D zu Hause: D 2:0
    EXPECT_EQ(liste(), L"D");
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 1, 1, 2, DelEntscheidung::Regulaer)); // A auswärts: A 2:0
    EXPECT_EQ(liste(), L"DA");
    // Ein Ergebnis anderswo zählt alles neu, die Liste bleibt.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, DelEntscheidung::Regulaer));
    EXPECT_EQ(liste(), L"DA");
    ASSERT_TRUE(dok.OeffneSerienspiel(0, 1, 1));
    EXPECT_EQ(liste(), L"A");
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 1, 1, 4, 1, DelEntscheidung::Regulaer));
    EXPECT_EQ(liste(), L"AD");
    ASSERT_TRUE(dok.SetzeSerienTeam(0, 0, 2, KvStringW(L"E")));
    EXPECT_EQ(liste(), L"D");
    EXPECT_TRUE(dok.IstStimmig());
}

// Schon entschieden vor dem ersten offenen Spiel: kein zurückgesetztes Spiel wird noch gebraucht.
TEST_F(LigaFixture, RuecknahmeNachEntschiedenerSerie) {
    Lege(4);
    ASSERT_TRUE(dok.SetzeSerie(0, 0, L"A", L"B"));                               // Pre-Playoff, Best of 3
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 0, 2, 0, DelEntscheidung::Regulaer)); // A
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 1, 0, 2, DelEntscheidung::Regulaer)); // A (Gast)
    const Satz& s = *dok.GetSerie(0, 0);
    EXPECT_TRUE(s.IstEntschieden());
    // Ein drittes Spiel, das es nicht bräuchte, fertig eingetragen und wieder zurückgenommen.
    ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, 2, 1, 0, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.OeffneSerienspiel(0, 0, 2));
    EXPECT_EQ(Gebraucht(s), "110");
    EXPECT_EQ(s.SiegeTeam1, 2);
}

// Ein neu gebuchtes Serienspiel nimmt das alte Ergebnis über die Serie heraus: die Liste der Stufe nennt
// danach nur, wer die Serie mit den neuen Ergebnissen gewonnen hat. Best of 3, Pre-Playoff.
TEST_F(LigaFixture, NeuGebuchtesSerienspielFuehrtDieListeNach) {
    struct Fall {
        const char* name;
        std::vector<std::pair<int, int>> vorher; // Spiel g: Heim, Gast
        int spiel, heim, gast;                   // neu gebucht
        const wchar_t* liste;
        int siege1, siege2;
    };
    const Fall faelle[] = {
        // A 2:0, Spiel 1 (B zu Hause) neu als Sieg für B: 1:1, niemand weiter.
        {"zweites Spiel kippt", {{3, 1}, {1, 2}}, 1, 4, 0, L"", 1, 1},
        // A, B, A: das entscheidende Spiel 2 neu als Sieg für B: nur B.
        {"Entscheidung kippt", {{3, 1}, {2, 1}, {2, 0}}, 2, 0, 1, L"B", 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lege(4);
        ASSERT_TRUE(dok.SetzeSerie(0, 0, L"A", L"B"));
        for (size_t g = 0; g < f.vorher.size(); ++g)
            ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, static_cast<int>(g), f.vorher[g].first, f.vorher[g].second,
                                             DelEntscheidung::Regulaer));
        ASSERT_EQ(dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(), 1);
        ASSERT_TRUE(dok.SetzeSerienspiel(0, 0, f.spiel, f.heim, f.gast, DelEntscheidung::Regulaer));
        std::wstring liste;
        for (long long i = 0; i < dok.GetStufe(0)->Qualifiziert.GetAnzahlElemente(); ++i)
            liste += Text(dok.GetStufe(0)->Qualifiziert[i]);
        EXPECT_EQ(liste, f.liste);
        EXPECT_EQ(dok.GetSerie(0, 0)->SiegeTeam1, f.siege1);
        EXPECT_EQ(dok.GetSerie(0, 0)->SiegeTeam2, f.siege2);
    }
}

// Ein fertiges Serienspiel braucht einen Sieger, auf jedem Weg des Dokuments; ein laufendes darf gleich
// stehen. Sonst hinge die Serie (A, B, A, 2:2: kein fünftes Spiel).
TEST_F(LigaFixture, PlayoffSpielBrauchtEinenSieger) {
    Lege(4);
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"A", L"B"));
    dok.SetAenderungsStatus(0);
    const Satz& s = *dok.GetSerie(1, 0);
    DelStand gleich;
    gleich.Heim = gleich.Gast = 2;
    gleich.Fertig = true;
    u.Meldungen.clear();
    EXPECT_FALSE(dok.TrageSerienStandEin(1, 0, 0, gleich));
    EXPECT_FALSE(dok.SetzeSerienspiel(1, 0, 0, 1, 1, DelEntscheidung::Overtime));
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0].text, DELDok::GleichstandText);
    EXPECT_EQ(u.Titel(), L"Gleichstand|Gleichstand");
    EXPECT_FALSE(s.Spiele[0].SatzFertig);
    EXPECT_FALSE(dok.GetAenderungsStatus());
    gleich.Fertig = false;
    gleich.Laeuft = true;
    ASSERT_TRUE(dok.TrageSerienStandEin(1, 0, 0, gleich));
    EXPECT_TRUE(s.Spiele[0].SatzLaeuft);
    EXPECT_EQ(s.Spiele[0].PunkteHeim, 2);
}

// "Teilnehmer vertauschen" im Playoff: das Spiel tauscht Seiten, Stand, Drittel und Tore, gespielt oder
// halb eingetragen; die Siege der Serie bleiben, denn derselbe Club hat gewonnen.
TEST_F(LigaFixture, SerienspielSeitenTauschen) {
    Lege(4);
    ASSERT_TRUE(dok.SetzeSerie(1, 0, L"A", L"B"));
    ASSERT_TRUE(dok.SetzeSerienspiel(1, 0, 0, 3, 1, DelEntscheidung::Regulaer));
    Trefferliste tor;
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    tor.Minute = L"12";
    ASSERT_TRUE(dok.FuegeTorHinzu(1, 0, 0, tor));
    DelStand halb;
    halb.Heim = 1;
    halb.Drittel[0] = 1;
    halb.Laeuft = true;
    ASSERT_TRUE(dok.TrageSerienStandEin(1, 0, 1, halb));
    const Satz& s = *dok.GetSerie(1, 0);
    for (int g : {0, 1}) {
        SCOPED_TRACE(g);
        const SatzPartien vorher = s.Spiele[g];
        dok.SetAenderungsStatus(0);
        ASSERT_TRUE(dok.TauscheSerienspielSeiten(1, 0, g));
        const SatzPartien& nach = s.Spiele[g];
        EXPECT_EQ(Text(nach.Heim), Text(vorher.Gast));
        EXPECT_EQ(Text(nach.Gast), Text(vorher.Heim));
        EXPECT_EQ(nach.PunkteHeim, vorher.PunkteGast);
        EXPECT_EQ(nach.PunkteGast, vorher.PunkteHeim);
        EXPECT_EQ(nach.Drittel[1], vorher.Drittel[0]);
        EXPECT_EQ(nach.SatzFertig, vorher.SatzFertig);
        EXPECT_TRUE(dok.GetAenderungsStatus());
        EXPECT_EQ(s.SiegeTeam1, 1);
        EXPECT_EQ(s.SiegeTeam2, 0);
    }
    ASSERT_EQ(s.Spiele[0].Treffer.GetAnzahlElemente(), 1);
    EXPECT_EQ(s.Spiele[0].Treffer[0].Seite, 2);
    EXPECT_FALSE(dok.TauscheSerienspielSeiten(1, 0, 99));
}

// Die Folge nach Anstoß: getauscht wird nur, wo beide Spiele gebraucht werden und das vordere einen Anstoß
// hat; die Ansicht legt mit den Indizes aus, das Dokument tauscht Records, beide in derselben Folge.
TEST(DELSerienspiel, FolgeNachAnstoss) {
    struct Spiel {
        int tag; // 0: kein Anstoß
        bool aktiv;
    };
    struct Fall {
        const char* name;
        std::vector<Spiel> spiele;
        std::vector<int> folge;
    };
    const Fall faelle[] = {
        {"schon geordnet", {{1, true}, {2, true}, {3, true}}, {0, 1, 2}},
        {"zweites früher", {{5, true}, {3, true}, {0, false}}, {1, 0, 2}},
        {"ohne Anstoß nach vorn", {{5, true}, {0, true}}, {1, 0}},
        {"vorne ohne Anstoß bleibt", {{0, true}, {3, true}}, {0, 1}},
        {"nicht gebraucht bleibt", {{5, true}, {3, false}}, {0, 1}},
        {"umgekehrt", {{9, true}, {7, true}, {4, true}}, {2, 1, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Satz serie;
        for (size_t i = 0; i < f.spiele.size(); ++i) {
            SatzPartien sp;
            sp.Aktiv = f.spiele[i].aktiv;
            sp.AnstossBekannt = f.spiele[i].tag > 0;
            sp.Anstoss.tm_year = 2025;
            sp.Anstoss.tm_mon = 3;
            sp.Anstoss.tm_mday = f.spiele[i].tag;
            sp.PunkteHeim = static_cast<int>(i); // zeigt, welches Spiel wohin wanderte
            serie.Spiele.AddElement(sp);
        }
        EXPECT_EQ(serie.FolgeNachAnstoss(), f.folge);
        serie.SortiereNachAnstoss();
        std::vector<int> getauscht;
        for (long long i = 0; i < serie.Spiele.GetAnzahlElemente(); ++i)
            getauscht.push_back(serie.Spiele[i].PunkteHeim);
        EXPECT_EQ(getauscht, f.folge);
    }
}

TEST_F(LigaFixture, BestOfAendern) {
    Lege(4);
    // Pre-Playoff 3 → 5, Playoffs 7 → 5: Spiele kommen dazu, keines geht.
    ASSERT_TRUE(dok.SetzeBestOf(5, 5));
    EXPECT_EQ(Gebraucht(*dok.GetSerie(0, 1)), "11100");
    EXPECT_EQ(Gebraucht(*dok.GetSerie(3, 0)), "1110000");
    ASSERT_TRUE(dok.SetzeBestOfStufe(3, 7));
    EXPECT_EQ(Gebraucht(*dok.GetSerie(3, 0)), "1111000");
    ASSERT_TRUE(dok.SetzeBestOfStufe(1, 9));
    EXPECT_EQ(dok.GetSerie(1, 3)->Spiele.GetAnzahlElemente(), 9);
    // Gerade wird ungerade; außerhalb 3 bis 15 bleibt alles.
    ASSERT_TRUE(dok.SetzeBestOf(4, 6));
    EXPECT_EQ(dok.GetBestOfPre(), 5);
    EXPECT_EQ(dok.GetBestOfPlayoff(), 7);
    u.Meldungen.clear();
    EXPECT_FALSE(dok.SetzeBestOf(1, 7));
    EXPECT_FALSE(dok.SetzeBestOf(5, 17));
    EXPECT_EQ(u.Titel(), L"Best of zu groß|Best of zu groß");
    EXPECT_FALSE(dok.SetzeBestOfStufe(4, 5));
    EXPECT_EQ(dok.GetBestOfPre(), 5);
}

// ---------------------------------------------------------------------------------------------- Spiele

TEST_F(LigaFixture, TorschuetzenUndLaufendeSpiele) {
    Lege(4);
    KvArray<TlnTore> liste;
    dok.SammleTorschuetzen(liste);
    EXPECT_EQ(liste.GetAnzahlElemente(), 0);

    const SYSTEMTIME jetzt = kvtest::Uhrzeit(2025, 3, 7, 20, 15);
    EXPECT_FALSE(dok.MarkiereLaufendePartien(jetzt));
    EXPECT_TRUE(dok.SpieltagNachAnstoss(99).empty());
    EXPECT_EQ(dok.SpieltagNachAnstoss(0), (std::vector<int>{0, 1}));

    // Ein Serienspiel ohne Namen zählt für heute, läuft aber nicht: gespeichert würde es sonst nicht.
    ASSERT_TRUE(dok.SetzeSerie(1, 0, KvStringW(L"A"), KvStringW(L"B")));
    Satz& serie = *dok.GetSerieKaesten(1, 0);
    serie.Spiele[1].Heim = serie.Spiele[1].Gast = KvStringW(L"");
    for (int g = 0; g < 2; ++g) {
        serie.Spiele[g].AnstossBekannt = true;
        serie.Spiele[g].Anstoss = tm{};
        serie.Spiele[g].Anstoss.tm_year = 2025;
        serie.Spiele[g].Anstoss.tm_mon = 3;
        serie.Spiele[g].Anstoss.tm_mday = 7;
        serie.Spiele[g].Anstoss.tm_hour = 19;
    }
    EXPECT_TRUE(dok.MarkiereLaufendePartien(jetzt));
    EXPECT_TRUE(serie.Spiele[0].SatzLaeuft);
    EXPECT_FALSE(serie.Spiele[1].SatzLaeuft);
    kvtest::TempOrdner ordner;
    EXPECT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"laeuft.del").c_str()), 1);

    // Am Spieltag: vor zehn Minuten angepfiffen läuft, in zehn Minuten noch nicht; heute geht der Spieltag vor.
    const auto anstoss = [](int stunde, int minute) {
        tm t{};
        t.tm_year = 2025;
        t.tm_mon = 3;
        t.tm_mday = 7;
        t.tm_hour = stunde;
        t.tm_min = minute;
        return t;
    };
    ASSERT_TRUE(dok.SetzeAnstoss(0, 0, true, anstoss(20, 5)));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 1, true, anstoss(20, 25)));
    serie.Spiele[0].SatzLaeuft = false;
    EXPECT_TRUE(dok.MarkiereLaufendePartien(jetzt));
    EXPECT_TRUE(dok.GetPartie(0, 0)->Laeuft);
    EXPECT_FALSE(dok.GetPartie(0, 1)->Laeuft);
    EXPECT_FALSE(serie.Spiele[0].SatzLaeuft);

    // Torschützen aus dem laufenden Spiel und der Serie, gezählt nach Namen, die meisten Treffer zuerst.
    const struct {
        int stufe, spiel, seite, heim, gast;
        const wchar_t* schuetze;
    } tore[] = {{-1, 0, 1, 1, 0, L"Kane"}, {-1, 0, 2, 1, 1, L"Ovi"},    {-1, 0, 1, 2, 1, L"Kane"},
                {1, 0, 2, 0, 1, L"Crosby"}, {1, 0, 2, 0, 2, L"Crosby"}, {1, 0, 2, 0, 3, L"Crosby"}};
    for (const auto& t : tore) {
        Trefferliste tor;
        tor.Torschuetze = t.schuetze;
        tor.Minute = L"10";
        tor.Seite = t.seite;
        tor.StandHeim = t.heim;
        tor.StandGast = t.gast;
        ASSERT_TRUE(t.stufe < 0 ? dok.FuegeTorHinzu(0, t.spiel, tor)
                                : dok.FuegeTorHinzu(t.stufe, 0, t.spiel, tor));
    }
    dok.SammleTorschuetzen(liste);
    std::vector<std::wstring> zeilen;
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
        zeilen.push_back(Text(liste[i].GetZeile()));
    const DelPartie& p = *dok.GetPartie(0, 0);
    EXPECT_EQ(zeilen, (std::vector<std::wstring>{L"B : Crosby hat 3 Treffer",
                                                 Text(p.Heim->Name) + L" : Kane hat 2 Treffer",
                                                 Text(p.Gast->Name) + L" : Ovi hat 1 Treffer"}));
}

// Die gemeinsamen Regeln am Serienspiel: Drittel aus den Toren und Seitentausch wie beim Spieltag.
TEST(DELSerienspiel, DrittelUndSeitentausch) {
    SatzPartien s;
    s.Heim = L"A";
    s.Gast = L"B";
    s.PunkteHeim = 3;
    s.PunkteGast = 2;
    s.Overtime = true;
    const struct {
        const wchar_t* minute;
        int heim, gast;
    } tore[] = {{L"5", 1, 0}, {L"25", 1, 1}, {L"38", 2, 1}, {L"59", 2, 2}, {L"63", 3, 2}};
    for (const auto& t : tore) {
        Trefferliste tor;
        tor.Minute = t.minute;
        tor.StandHeim = t.heim;
        tor.StandGast = t.gast;
        tor.Seite = 1;
        s.Treffer.AddElement(tor);
    }
    s.BerechneDrittel();
    EXPECT_EQ(std::vector<int>(s.Drittel, s.Drittel + 10), (std::vector<int>{1, 0, 1, 1, 0, 1, 1, 0, 0, 0}));
    s.VertauscheSeiten();
    EXPECT_EQ(Text(s.Heim), L"B");
    EXPECT_EQ(s.PunkteHeim, 2);
    EXPECT_EQ(std::vector<int>(s.Drittel, s.Drittel + 10), (std::vector<int>{0, 1, 1, 1, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(s.Treffer[4].Seite, 2);
    EXPECT_EQ(s.Treffer[4].StandHeim, 2);
}

// ---------------------------------------------------------------------------------------------- Ansichten

// Teiltabellen: ein 3:2 nach Overtime zu Hause zählt nur in der Heimtabelle des Siegers (ein Spiel, ein OTS,
// zwei Punkte); die vorläufige Tabelle zählt ein laufendes 2:1 als regulären Sieg. Dokument, Zähler und
// Änderungsmarke bleiben.
TEST_F(LigaFixture, TeiltabellenLassenDasDokument) {
    Lege(4);
    DelTabellenKopie leer;
    EXPECT_FALSE(dok.BaueTeiltabelle(DelTeiltabelle::Heim, leer)) << "ohne fertiges Spiel keine Heimtabelle";
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, DelEntscheidung::Overtime)); // A - D
    DelStand laeuft;
    laeuft.Heim = 2;
    laeuft.Gast = 1;
    laeuft.Laeuft = true;
    ASSERT_TRUE(dok.TrageStandEin(0, 1, laeuft)); // B - C läuft 2:1
    dok.SetAenderungsStatus(0);
    const auto zaehlerB = Zaehler(1);
    kvtest::Zuschauer zuschauer(&dok);

    const auto zeile = [](const DelTabellenKopie& k, const wchar_t* name) {
        for (int i = 0; i < k.Anzahl; ++i)
            if (k.Tln[i].Name == KvStringW(name)) return std::vector<int>(k.Tln[i].Zaehler, k.Tln[i].Zaehler + 10);
        return std::vector<int>{};
    };
    DelTabellenKopie heim, aus, vorl;
    ASSERT_TRUE(dok.BaueTeiltabelle(DelTeiltabelle::Heim, heim));
    ASSERT_TRUE(dok.BaueTeiltabelle(DelTeiltabelle::Auswaerts, aus));
    ASSERT_TRUE(dok.BaueTeiltabelle(DelTeiltabelle::Vorlaeufig, vorl));
    // Spiele, S, OTS, PS, N, OTN, PN, Tore+, Tore-, Punkte
    EXPECT_EQ(zeile(heim, L"A"), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 3, 2, 2}));
    EXPECT_EQ(zeile(heim, L"D"), std::vector<int>(10, 0));
    EXPECT_EQ(zeile(aus, L"A"), std::vector<int>(10, 0));
    EXPECT_EQ(zeile(aus, L"D"), (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 2, 3, 1}));
    EXPECT_EQ(Text(heim.Reihen[0].Tln->Name), L"A");
    EXPECT_EQ(zeile(vorl, L"B"), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 2, 1, 3}));
    EXPECT_EQ(zeile(vorl, L"C"), (std::vector<int>{1, 0, 0, 0, 1, 0, 0, 1, 2, 0}));
    EXPECT_EQ(zeile(vorl, L"A"), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 3, 2, 2}));
    EXPECT_EQ(Text(vorl.Reihen[0].Tln->Name), L"B");
    // Die Zeilen zeigen in ihre Kopien, nicht ins Dokument.
    for (int i = 0; i < vorl.Anzahl; ++i) {
        EXPECT_GE(vorl.Reihen[i].Tln, vorl.Tln.get());
        EXPECT_LT(vorl.Reihen[i].Tln, vorl.Tln.get() + vorl.Anzahl);
    }
    EXPECT_EQ(Zaehler(1), zaehlerB);
    EXPECT_EQ(Text(dok.GetReihe(0)->Tln->Name), L"A");
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_TRUE(zuschauer.meldungen.empty());
}

// Das Ergebnis aus dem Dialog: fertig mit Entscheidung gebucht, "Offen" behält die Werte ohne Buchung,
// "Aktiv" läuft; jede Eingabe ein Schritt mit einer Meldung.
TEST_F(LigaFixture, StandAusDemErgebnisdialog) {
    Lege(4);
    kvtest::Zuschauer zuschauer(&dok);
    DelStand s;
    s.Heim = 2;
    s.Gast = 3;
    s.Drittel[DwErstesHeim] = 2;
    s.Drittel[DwDrittesGast] = 2;
    s.Drittel[DwPenaltyGast] = 1;
    s.Fertig = true;
    s.Art = DelEntscheidung::Penalty;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, s));
    const DelPartie& p = *dok.GetPartie(0, 0);
    EXPECT_TRUE(p.Fertig && p.Penalty && !p.Overtime && !p.Laeuft);
    EXPECT_EQ(Text(p.GetErgebnisText()), L"2 : 3 (2:0 ; 0:0 ; 0:2 ; 0:0 ; 0:1)");
    EXPECT_EQ(Zaehler(3)[EzSiegePenalty], 1);
    EXPECT_EQ(dok.GetOffenePartien(), 23);
    s.Fertig = false;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, s));
    EXPECT_FALSE(p.Fertig || p.Penalty || p.Laeuft);
    EXPECT_EQ(p.ToreGast, 3);
    EXPECT_EQ(Zaehler(3)[EzSpiele], 0);
    EXPECT_EQ(dok.GetOffenePartien(), 24);
    s.Laeuft = true;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, s));
    EXPECT_TRUE(p.Laeuft);
    EXPECT_EQ(zuschauer.meldungen.size(), 3u);
    EXPECT_TRUE(dok.GetAenderungsStatus());
    EXPECT_TRUE(dok.IstStimmig());
}

// Seiten besetzen (wer an dem Tag spielt, Feld leeren), Heim und Gast tauschen, Tore der Liste.
TEST_F(LigaFixture, SeitenUndToreAmSpieltag) {
    Lege(4);
    EXPECT_TRUE(dok.IstTeilnehmerAmSpieltag(0, KvStringW(L" A ")));
    EXPECT_FALSE(dok.IstTeilnehmerAmSpieltag(99, KvStringW(L"A")));
    ASSERT_TRUE(dok.SetzeTeilnehmer(0, 0, 1, -1));
    EXPECT_FALSE(dok.IstTeilnehmerAmSpieltag(0, KvStringW(L"A")));
    EXPECT_FALSE(dok.SetzeErgebnis(0, 0, 1, 0, DelEntscheidung::Regulaer)) << "ohne Heim kein Ergebnis";
    ASSERT_TRUE(dok.SetzeTeilnehmer(0, 0, 1, 0));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 4, 1, DelEntscheidung::Regulaer));
    EXPECT_FALSE(dok.SetzeTeilnehmer(0, 0, 1, 1)) << "ein fertiges Spiel behält seine Seiten";
    ASSERT_TRUE(dok.TauscheSeiten(0, 0));
    // Die Seiten tauschen, das Ergebnis je Mannschaft bleibt: A gewann 4:1, nun auswärts.
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim->Name), L"D");
    EXPECT_EQ(dok.GetPartie(0, 0)->ToreGast, 4);
    EXPECT_EQ(Zaehler(0)[EzSiegeRegulaer], 1);
    EXPECT_EQ(Zaehler(3)[EzNiederlagenRegulaer], 1);
    EXPECT_EQ(Zaehler(3)[EzSpiele], 1);

    Trefferliste tor;
    tor.Torschuetze = L"Kane";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, tor));
    tor.StandHeim = 2;
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, tor));
    ASSERT_TRUE(dok.LoescheTor(0, 0, 0));
    ASSERT_EQ(dok.GetPartie(0, 0)->Treffer.GetAnzahlElemente(), 1);
    EXPECT_EQ(dok.GetPartie(0, 0)->Treffer[0].StandHeim, 1);
    EXPECT_FALSE(dok.LoescheTor(0, 0, 5));

    // Der Anstoß eines Spieltagsspiels; ohne "bekannt" bleibt keine alte Zeit stehen.
    tm anstoss{};
    anstoss.tm_year = 2025;
    anstoss.tm_mon = 10;
    anstoss.tm_mday = 1;
    anstoss.tm_hour = 19;
    ASSERT_TRUE(dok.SetzeAnstoss(0, 1, true, anstoss));
    EXPECT_TRUE(dok.GetPartie(0, 1)->AnstossBekannt);
    EXPECT_EQ(dok.GetPartie(0, 1)->Anstoss.tm_hour, 19);
    ASSERT_TRUE(dok.SetzeAnstoss(0, 1, false, anstoss));
    EXPECT_FALSE(dok.GetPartie(0, 1)->AnstossBekannt);
    EXPECT_EQ(dok.GetPartie(0, 1)->Anstoss.tm_hour, 0);
    EXPECT_FALSE(dok.SetzeAnstoss(99, 0, true, anstoss)) << "kein solcher Spieltag";

    // Dieselben Schritte im Serienspiel (Stufe, Serie, Spiel): ein Tor ohne Seite zählt für niemanden.
    const auto serienTore = [&]() -> const KvArray<Trefferliste>& { return dok.GetSerie(1, 0)->Spiele[0].Treffer; };
    ASSERT_TRUE(dok.FuegeTorHinzu(1, 0, 0, tor));
    tor.StandHeim = 1;
    ASSERT_TRUE(dok.FuegeTorHinzu(1, 0, 0, tor));
    EXPECT_EQ(serienTore()[0].StandHeim, 1) << "nach Stand geordnet";
    tor.Seite = 0;
    EXPECT_FALSE(dok.FuegeTorHinzu(1, 0, 0, tor));
    tor.Seite = 2;
    ASSERT_TRUE(dok.AendereTor(1, 0, 0, 1, tor));
    EXPECT_EQ(serienTore()[1].Seite, 2);
    EXPECT_FALSE(dok.FuegeTorHinzu(1, 9, 0, tor)) << "keine solche Serie";
    EXPECT_FALSE(dok.LoescheTor(1, 0, 0, 2));
    ASSERT_TRUE(dok.LoescheTor(1, 0, 0, 0));
    EXPECT_EQ(serienTore().GetAnzahlElemente(), 1);
    EXPECT_TRUE(dok.IstStimmig());
}

// Die Mannschaften einer Serie kommen aus Spiel 0: die erste in geraden Spielen zu Hause. Ein neues Team in
// einer Serie, die schon lief, beginnt sie von vorn (Siege, Ergebnisse, Liste der Stufe); ein Umbenennen
// nimmt die Namen der Serien mit.
TEST_F(LigaFixture, SerieBesetzenUndNeuBeginnen) {
    Lege(8);
    ASSERT_TRUE(dok.SetzeSerienTeam(3, 0, 1, KvStringW(L"A")));
    ASSERT_TRUE(dok.SetzeSerienTeam(3, 0, 2, KvStringW(L"B")));
    const Satz& finale = *dok.GetSerie(3, 0);
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(Text(finale.Spiele[g].Heim), g % 2 ? L"B" : L"A");
        EXPECT_EQ(Text(finale.Spiele[g].Gast), g % 2 ? L"A" : L"B");
    }
    for (int g = 0; g < 4; ++g)
        ASSERT_TRUE(dok.SetzeSerienspiel(3, 0, g, g % 2 ? 1 : 2, g % 2 ? 2 : 1, DelEntscheidung::Regulaer));
    ASSERT_EQ(dok.GetStufe(3)->Qualifiziert.GetAnzahlElemente(), 1);
    EXPECT_EQ(finale.SiegeTeam1, 4);

    // Späteres offenes Spiel: nur die beiden der Serie, die andere Seite folgt.
    EXPECT_FALSE(dok.SetzeSerienspielSeite(3, 0, 5, 1, KvStringW(L"C")));
    EXPECT_FALSE(dok.SetzeSerienspielSeite(3, 0, 1, 1, KvStringW(L"A"))) << "fertig";
    ASSERT_TRUE(dok.SetzeSerienspielSeite(3, 0, 5, 1, KvStringW(L"A")));
    EXPECT_EQ(Text(finale.Spiele[5].Gast), L"B");

    kvtest::Zuschauer zuschauer(&dok);
    ASSERT_TRUE(dok.SetzeSerienTeam(3, 0, 2, KvStringW(L"C")));
    EXPECT_EQ(zuschauer.meldungen.size(), 1u);
    EXPECT_EQ(finale.SiegeTeam1 + finale.SiegeTeam2, 0);
    EXPECT_EQ(kvtest::Gebraucht(finale), "1111000");
    EXPECT_FALSE(finale.Spiele[0].SatzFertig);
    EXPECT_EQ(Text(finale.Spiele[1].Heim), L"C");
    EXPECT_EQ(dok.GetStufe(3)->Qualifiziert.GetAnzahlElemente(), 0);

    ASSERT_TRUE(dok.SetzeSerienspiel(3, 0, 0, 3, 0, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.BenenneMitPlayoffs(0, KvStringW(L"Adler")));
    EXPECT_EQ(Text(finale.Team1), L"Adler");
    EXPECT_EQ(Text(finale.Spiele[0].Heim), L"Adler");
    EXPECT_EQ(Text(finale.Spiele[1].Gast), L"Adler");
    EXPECT_EQ(Text(dok.GetTeam(0)->Name), L"Adler");
    EXPECT_EQ(zuschauer.meldungen.size(), 3u);
    EXPECT_TRUE(dok.IstStimmig());
}

// Die Trefferprüfung eines Spielkastens (0, 120, 800, 80), Mitte 400: Felder nur in ihren Bändern, der
// Torknopf vor allem, der Torkasten darunter nur aufgeklappt.
TEST_F(LigaFixture, TrefferpruefungDesSpieltags) {
    Lege(4);
    DelPartie& p = *dok.GetPartieKaesten(0, 0);
    p.Rechteck = Gdiplus::RectF(0, 120, 800, 80);
    p.TrefferKnopf = Gdiplus::RectF(5, 164, 32, 32);
    p.BildRechteck1 = Gdiplus::RectF(300, 205, 24, 24);
    const struct {
        float x, y;
        DelZiel ziel;
        int seite;
    } faelle[] = {
        {400, 171, DelZiel::Feld, 0},   {400, 170, DelZiel::Kasten, -1}, {301, 160, DelZiel::Feld, 1},
        {150, 160, DelZiel::Kasten, -1}, {399, 150, DelZiel::Kasten, -1}, {411, 160, DelZiel::Feld, 2},
        {410, 160, DelZiel::Kasten, -1}, {10, 170, DelZiel::Torknopf, -1}, {310, 210, DelZiel::Nichts, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        const DelTreffer t = eishockeykasten::TesteSpieltag(dok.GetSpieltag(0), f.x, f.y);
        EXPECT_EQ(t.Ziel, f.ziel);
        EXPECT_EQ(t.Seite, f.seite);
    }
    p.TrefferOffen = true;
    EXPECT_EQ(eishockeykasten::TesteSpieltag(dok.GetSpieltag(0), 310, 210).Ziel, DelZiel::TorHeim);
}

// Jede Eingabe, die eine Mannschaft, einen Stand, ein Best of oder einen Namen ins Dokument bringt, prüft
// dieselbe Regel: abgewiesen wird mit einer Meldung, und die gespeicherte Datei bleibt Byte für Byte gleich.
TEST_F(LigaFixture, EingabenPruefenJedeRegel) {
    kvtest::TempOrdner ordner;
    Lege(4);
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 2, 1, DelEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeSerie(0, 0, KvStringW(L"A"), KvStringW(L"B")));
    // Eine Serie mit einem Namen, der keiner Mannschaft gehört: ihn darf keine Mannschaft annehmen.
    ASSERT_TRUE(dok.SetzeSerie(1, 0, KvStringW(L"C"), KvStringW(L"Zeta")));
    const std::wstring vorher = ordner.Datei(L"vorher.del"), nachher = ordner.Datei(L"nachher.del");
    // Das Dokument hält die zuletzt gespeicherte Datei offen: danach eine dritte, damit beide lesbar sind.
    const std::wstring frei = ordner.Datei(L"frei.del");
    ASSERT_EQ(dok.OnSpeichernDokument(vorher.c_str()), 1);
    const Teilnehmer* a = dok.GetTeam(0);
    DelStand tausend;
    tausend.Heim = 1000;
    tausend.Fertig = true;
    struct Fall {
        const char* regel;
        std::function<bool()> eingabe;
    };
    const Fall faelle[] = {
        {"Stand Dialog", [&] { return dok.TrageStandEin(0, 0, tausend); }},
        {"Stand Ergebnis", [&] { return dok.SetzeErgebnis(0, 1, 3, 1000, DelEntscheidung::Regulaer); }},
        {"Stand Serie", [&] { return dok.SetzeSerienspiel(0, 0, 0, 1000, 0, DelEntscheidung::Regulaer); }},
        {"Stand Seriendialog", [&] { return dok.TrageSerienStandEin(0, 0, 0, tausend); }},
        {"Seiten Serie", [&] { return dok.SetzeSerie(0, 1, KvStringW(L"C"), KvStringW(L" C")); }},
        {"Seiten Serienteam", [&] { return dok.SetzeSerienTeam(0, 0, 2, KvStringW(L"A")); }},
        {"Best of zu groß", [&] { return dok.SetzeBestOfStufe(1, 17); }},
        {"Best of zu klein", [&] { return dok.SetzeBestOfStufe(1, 1); }},
        {"Name vergeben", [&] { return dok.BenenneMitPlayoffs(0, KvStringW(L"B")); }},
        {"Name macht die Serie X gegen X", [&] { return dok.BenenneMitPlayoffs(2, KvStringW(L" Zeta")); }},
        {"Tabellentyp", [&] { return dok.SetzeTabellenart(2, 0); }},
        {"Serienspiel ohne Namen", [&] { return dok.SetzeSerienspiel(2, 0, 0, 2, 1, DelEntscheidung::Regulaer); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.regel);
        u.Meldungen.clear();
        EXPECT_FALSE(f.eingabe());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        ASSERT_EQ(dok.OnSpeichernDokument(nachher.c_str()), 1);
        ASSERT_EQ(dok.OnSpeichernDokument(frei.c_str()), 1);
        EXPECT_EQ(kvtest::LeseDatei(nachher), kvtest::LeseDatei(vorher));
    }

    // Eine Mannschaft gegen sich selbst an einem offenen Spiel.
    const DelPartie& offen = *dok.GetPartie(1, 0);
    const int gast = static_cast<int>(offen.Gast - a);
    u.Meldungen.clear();
    EXPECT_FALSE(dok.SetzeTeilnehmer(1, 0, 1, gast));
    EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
    EXPECT_NE(offen.Heim, offen.Gast);

    // Ein zu langer Name wird in Mannschaft und Serien gleich gekürzt; Best of 21 aus dem Assistenten geht.
    const std::wstring lang(40, L'x');
    ASSERT_TRUE(dok.BenenneMitPlayoffs(0, KvStringW(lang.c_str())));
    EXPECT_EQ(Text(dok.GetTeam(0)->Name), lang.substr(0, 32));
    EXPECT_EQ(Text(dok.GetSerie(0, 0)->Team1), lang.substr(0, 32));
    ASSERT_TRUE(dok.SetzeSerienTeam(0, 1, 1, KvStringW((lang + L"y").c_str())));
    EXPECT_EQ(Text(dok.GetSerie(0, 1)->Team1), lang.substr(0, 32));

    // Best of aus den Einstellungen: nach dem Schritt zur ungeraden Zahl 3 bis 15, sonst entsteht nichts.
    const struct {
        int pre, playoff;
        bool angelegt;
        int soll;
    } bestOf[] = {{3, 21, false, 0}, {3, 16, false, 0}, {1, 7, false, 0}, {3, 301, false, 0},
                  {3, 14, true, 15}, {2, 15, true, 15}};
    for (const auto& b : bestOf) {
        SCOPED_TRACE(testing::Message() << b.pre << "/" << b.playoff);
        ModusEinstellungen e = Liga(4);
        e.BestOfPrePlayoff = b.pre;
        e.BestOfPlayoff = b.playoff;
        u.Meldungen.clear();
        u.Antworten = {IDYES};
        DELDok neu(&u);
        EXPECT_EQ(neu.ErstelleNeu(e), b.angelegt);
        if (!b.angelegt) {
            EXPECT_EQ(u.Titel(), L"Best of zu groß");
            EXPECT_EQ(neu.GetAnzahlTeams(), 0);
            continue;
        }
        EXPECT_EQ(neu.GetSerie(3, 0)->Spiele.GetAnzahlElemente(), b.soll);
        const std::wstring pfad = ordner.Datei(L"bo15.del");
        ASSERT_EQ(neu.OnSpeichernDokument(pfad.c_str()), 1);
        neu.OnCloseDokument();
        DELDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(wieder.GetBestOfPlayoff(), b.soll);
    }
}
