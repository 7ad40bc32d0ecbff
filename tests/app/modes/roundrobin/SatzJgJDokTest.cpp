#include "app/modes/roundrobin/SatzJgJDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"
#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvSatzAbdruck.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kvtest::Text;

namespace {

ModusEinstellungen Satzeinstellungen(int n, int bestOf, int spiele, bool rueckrunde = false, bool tiebreak = false) {
    ModusEinstellungen e;
    e.Modus = SatzJgJDok::Modus;
    e.AnzahlTeilnehmer = n;
    e.SatzBestOf = bestOf;
    e.SpieleProPartie = spiele;
    e.Rueckrunde = rueckrunde;
    e.LetzterSatzTiebreak = tiebreak;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Satzturnier";
    e.Einheit[0] = L'P';
    return e;
}

struct SatzDok : ::testing::Test {
    kvtest::TestUmgebung umgebung;
    SatzJgJDok dok{&umgebung};

    // Teilnehmer "A", "B", ... nach dem Erstellen.
    void Erstelle(const ModusEinstellungen& e) {
        ASSERT_TRUE(dok.ErstelleNeu(e));
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            dok.GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
    }
    SatzJgJRundenPartie* Partie(const wchar_t* heim, const wchar_t* gast) {
        return dok.FindePartie(KvStringW(heim), KvStringW(gast));
    }
    // Trägt die Sätze "h:a" der Reihe nach fertig in Spiel g der Partie ein, wie der Ergebnisdialog.
    void Saetze(SatzJgJRundenPartie* p, int g, std::vector<std::pair<int, int>> punkte) {
        ASSERT_NE(p, nullptr);
        SatzJgjSpiele& spiel = p->Spiele[g];
        int s = 0;
        while (s < spiel.Saetze.GetAnzahlElemente() && spiel.Saetze[s].SatzFertig) ++s;
        for (auto [h, a] : punkte) {
            ASSERT_LT(s, spiel.Saetze.GetAnzahlElemente());
            SetzeSatz(p, g, s++, h, a, SatzJgJDok::Satzstand::Fertig);
        }
    }
    bool SetzeSatz(SatzJgJRundenPartie* p, int g, int s, int h, int a, SatzJgJDok::Satzstand stand) {
        return dok.SetzeSatz(p, &p->Spiele[g], &p->Spiele[g].Saetze[s], h, a, stand);
    }
    // Spiele, S/U/N, Satzpunkte für:gegen, Differenz, Punkte.
    std::string Zaehler(const wchar_t* name) {
        const Teilnehmer* t = dok.FindeTeilnehmer(KvStringW(name));
        if (!t) return "?";
        const int* z = t->Zaehler;
        std::ostringstream o;
        o << z[TzSpiele] << " " << z[TzSiege] << "/" << z[TzUnentschieden] << "/" << z[TzNiederlagen] << " "
          << z[TzToreFuer] << ":" << z[TzToreGegen] << " " << z[TzDifferenz] << " " << z[TzPunkte];
        return o.str();
    }
    std::string AlleZaehler() {
        std::string s;
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            s += Zaehler(Text(dok.GetTeilnehmer(i)->Name).c_str()) + "|";
        return s + std::to_string(dok.GetOffenePartien());
    }
};

TEST_F(SatzDok, PlanHatRundenNamenUndJedesPaarEinmalJeHaelfte) {
    struct Fall {
        int n;
        bool rueck;
        int runden;
    };
    for (Fall f : {Fall{4, false, 3}, Fall{4, true, 6}, Fall{5, false, 5}, Fall{6, true, 10}}) {
        SCOPED_TRACE(f.n * 10 + f.rueck);
        Erstelle(Satzeinstellungen(f.n, 5, 3, f.rueck));
        const int m = f.n / 2;
        const int hin = f.rueck ? f.runden / 2 : f.runden;
        EXPECT_EQ(dok.GetAnzahlRunden(), f.runden);
        EXPECT_EQ(dok.GetAnzahlPartien(), f.runden * m);
        EXPECT_EQ(dok.GetOffenePartien(), f.runden * m);
        EXPECT_EQ(dok.GetRunde(-1), nullptr);
        EXPECT_EQ(dok.GetRunde(f.runden), nullptr);
        std::set<std::pair<int, int>> paare;
        std::vector<int> spielfrei(f.n, 0);
        for (int r = 0; r < f.runden; ++r) {
            SatzJgJRunden* runde = dok.GetRunde(r);
            ASSERT_NE(runde, nullptr);
            KvStringW name;
            if (r < hin)
                name.Format(L"Hinrunde %d", r + 1);
            else
                name.Format(L"Rückrunde %d(Runde %d)", r - hin + 1, r + 1);
            EXPECT_EQ(Text(runde->Name), Text(name));
            EXPECT_EQ(runde->Index, r);
            ASSERT_EQ(runde->Partien.GetAnzahlElemente(), m);
            std::vector<int> spielt(f.n, 0);
            for (int j = 0; j < m; ++j) {
                SatzJgJRundenPartie& p = runde->Partien[j];
                const int h = static_cast<int>(p.Heim - dok.GetTeilnehmer(0));
                const int a = static_cast<int>(p.Gast - dok.GetTeilnehmer(0));
                ++spielt[h];
                ++spielt[a];
                EXPECT_TRUE(paare.insert({h, a}).second) << "doppelt " << h << "-" << a;
                if (r >= hin) {
                    // Rückrunde: das Spiegelbild der Hinrunde mit gleicher Nummer.
                    EXPECT_EQ(p.Heim, dok.GetRunde(r - hin)->Partien[j].Gast);
                    EXPECT_EQ(p.Gast, dok.GetRunde(r - hin)->Partien[j].Heim);
                }
                ASSERT_EQ(p.Spiele.GetAnzahlElemente(), 3);
                EXPECT_EQ(p.BestOf, 5);
                for (int g = 0; g < 3; ++g) {
                    ASSERT_EQ(p.Spiele[g].Saetze.GetAnzahlElemente(), 5);
                    EXPECT_TRUE(p.Spiele[g].Saetze[4].Aktiv);
                    EXPECT_FALSE(p.Spiele[g].Saetze[4].SatzFertig);
                }
            }
            for (int i = 0; i < f.n; ++i) {
                EXPECT_LE(spielt[i], 1);
                if (!spielt[i]) ++spielfrei[i];
            }
        }
        // Ohne Rückrunde jedes Paar genau einmal in einer Richtung, mit Rückrunde in beiden.
        for (int h = 0; h < f.n; ++h)
            for (int a = h + 1; a < f.n; ++a) {
                const int zahl = static_cast<int>(paare.count({h, a}) + paare.count({a, h}));
                EXPECT_EQ(zahl, f.rueck ? 2 : 1);
            }
        // Ohne Ergebnis in der Folge der Teilnehmer auf den Plätzen 1 bis n.
        for (int i = 0; i < f.n; ++i) {
            EXPECT_EQ(spielfrei[i], f.n % 2 ? (f.rueck ? 2 : 1) : 0);
            EXPECT_EQ(dok.GetTabelle()[i].Tln, dok.GetTeilnehmer(i));
            EXPECT_EQ(dok.GetTabelle()[i].Platz, i + 1);
            EXPECT_EQ(dok.GetTabelle()[i].Farbe, -1);
        }
    }
}

TEST_F(SatzDok, UngueltigeEinstellungenMeldenUndLassenDenPlan) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    SatzJgJRunden* vorher = dok.GetRunde(0);
    struct Fall {
        int n, bestOf, spiele;
    };
    for (Fall f : {Fall{1, 3, 1}, Fall{37, 3, 1}, Fall{4, 4, 1}, Fall{4, 17, 1}, Fall{4, 3, 11}, Fall{4, 3, 0}}) {
        umgebung.Meldungen.clear();
        EXPECT_FALSE(dok.ErstelleNeu(Satzeinstellungen(f.n, f.bestOf, f.spiele)));
        EXPECT_EQ(umgebung.Meldungen.size(), 1u);
        EXPECT_EQ(dok.GetRunde(0), vorher);
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 4);
    }
}

TEST_F(SatzDok, NamenSuchen) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    dok.GetTeilnehmer(0)->Name = L"Rot Weiss";
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    const KvStringW heim = p->Heim->Name;
    const KvStringW gast = p->Gast->Name;
    EXPECT_EQ(dok.FindePartie(heim, gast), p);
    EXPECT_EQ(dok.FindePartie(gast, heim), nullptr);
    EXPECT_NE(dok.FindeTeilnehmer(L" RotWeiss "), nullptr);
    EXPECT_EQ(dok.GetTeilnehmerIndex(L"RotWeiss"), -1);
    EXPECT_EQ(dok.GetTeilnehmerIndex(L"  Rot Weiss "), 0);
    EXPECT_TRUE(dok.IstTeilnehmerInRunde(heim, 0));
    EXPECT_FALSE(dok.IstTeilnehmerInRunde(heim, dok.GetAnzahlRunden()));
}

TEST_F(SatzDok, SaetzeBuchenBisPartieKomplett) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    const std::wstring h = Text(p->Heim->Name), a = Text(p->Gast->Name);
    Saetze(p, 0, {{11, 5}});
    EXPECT_EQ(Zaehler(h.c_str()), "0 0/0/0 11:5 6 0");
    EXPECT_EQ(dok.GetOffenePartien(), 6);
    Saetze(p, 0, {{11, 7}});
    EXPECT_TRUE(p->Spiele[0].Fertig);
    EXPECT_EQ(p->SpieleHeim, 1);
    EXPECT_EQ(Zaehler(h.c_str()), "1 1/0/0 22:12 10 2");
    EXPECT_EQ(Zaehler(a.c_str()), "1 0/0/1 12:22 -10 0");
    EXPECT_EQ(dok.GetOffenePartien(), 5);
    // Ein dritter Satz in die komplette Partie zählt nicht.
    const std::string stand = AlleZaehler();
    SetzeSatz(p, 0, 2, 11, 0, SatzJgJDok::Satzstand::Fertig);
    EXPECT_FALSE(p->Spiele[0].Saetze[2].SatzFertig);
    EXPECT_EQ(AlleZaehler(), stand);
}

TEST_F(SatzDok, EntscheidungssatzMitTiebreakZaehltEinenPunkt) {
    Erstelle(Satzeinstellungen(4, 3, 1, false, true));
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    const std::wstring h = Text(p->Heim->Name), a = Text(p->Gast->Name);
    Saetze(p, 0, {{11, 5}, {5, 11}, {15, 13}});
    EXPECT_EQ(p->Spiele[0].SaetzeHeim, 2);
    EXPECT_EQ(p->Spiele[0].SaetzeGast, 1);
    EXPECT_EQ(Zaehler(h.c_str()), "1 1/0/0 17:16 1 2");
    EXPECT_EQ(Zaehler(a.c_str()), "1 0/0/1 16:16 0 0");
}

TEST_F(SatzDok, ZuruecknehmenIstDasGenaueGegenstueck) {
    Erstelle(Satzeinstellungen(4, 5, 2, false, true));
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    const std::string leer = AlleZaehler();
    Saetze(p, 0, {{11, 3}, {11, 4}, {11, 5}});
    const std::string nachSpiel1 = AlleZaehler();
    Saetze(p, 1, {{3, 11}, {4, 11}, {11, 9}, {9, 11}});
    // Spiele 1:1: unentschieden.
    EXPECT_EQ(Zaehler(Text(p->Heim->Name).c_str()).substr(0, 7), "1 0/1/0");
    EXPECT_EQ(dok.GetOffenePartien(), 5);
    // Der letzte Satz wieder offen: die Partie ist wieder offen, alles wie davor.
    ASSERT_TRUE(SetzeSatz(p, 1, 3, 9, 11, SatzJgJDok::Satzstand::Offen));
    const std::string vorLetztem = AlleZaehler();
    EXPECT_EQ(dok.GetOffenePartien(), 6);
    Saetze(p, 1, {{9, 11}});
    // Ein früherer Satz offen: Ergebnis und Spielgutschrift gehen mit, die späteren Sätze bleiben gebucht.
    ASSERT_TRUE(SetzeSatz(p, 0, 0, 11, 3, SatzJgJDok::Satzstand::Offen));
    EXPECT_FALSE(p->Spiele[0].Fertig);
    EXPECT_EQ(p->SpieleHeim, 0);
    EXPECT_EQ(dok.GetOffenePartien(), 6);
    EXPECT_TRUE(p->Spiele[0].Saetze[1].SatzFertig);
    Saetze(p, 0, {{11, 3}});
    EXPECT_EQ(dok.GetOffenePartien(), 5);
    // "Feld löschen": alles wie vor dem ersten Satz, jeder Satz neu.
    ASSERT_TRUE(dok.SetzeTeilnehmer(p, 2, nullptr));
    EXPECT_EQ(AlleZaehler(), leer);
    for (int g = 0; g < 2; ++g)
        for (int s = 0; s < 5; ++s) {
            const SatzPartien& satz = p->Spiele[g].Saetze[s];
            EXPECT_TRUE(satz.Aktiv && !satz.SatzFertig && satz.PunkteHeim == 0 && satz.PunkteGast == 0);
        }
    EXPECT_NE(nachSpiel1, leer);
    EXPECT_NE(vorLetztem, nachSpiel1);
}

TEST_F(SatzDok, GleicheSatzpunkteUndLeererPlatzBuchenNicht) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    EXPECT_FALSE(SetzeSatz(p, 0, 0, 10, 10, SatzJgJDok::Satzstand::Fertig))
        << "ein fertiger Satz hat einen Sieger";
    EXPECT_FALSE(p->Spiele[0].Saetze[0].SatzFertig);
    SatzJgJRundenPartie* q = &dok.GetRunde(0)->Partien[1];
    ASSERT_TRUE(dok.SetzeTeilnehmer(q, 2, nullptr));
    EXPECT_FALSE(SetzeSatz(q, 0, 0, 11, 1, SatzJgJDok::Satzstand::Fertig));
    EXPECT_FALSE(q->Spiele[0].Saetze[0].SatzFertig);
    // Ein Satz einer anderen Partie ändert nichts.
    EXPECT_FALSE(
        dok.SetzeSatz(p, &q->Spiele[0], &q->Spiele[0].Saetze[0], 11, 1, SatzJgJDok::Satzstand::Fertig));
    EXPECT_EQ(q->Spiele[0].Saetze[0].PunkteHeim, 0);
}

TEST_F(SatzDok, TabelleTeiltPlaetzeUndPunkteNeu) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    auto tabelle = [&] {
        std::wstring t;
        for (int i = 0; i < 4; ++i)
            t += std::to_wstring(dok.GetTabelle()[i].Platz) + Text(dok.GetTabelle()[i].Tln->Name) + L" ";
        return t;
    };
    // Neu in der Folge der Teilnehmer auf 1 bis 4; ein gebuchter Satz ordnet, wieder offen steht die Tabelle
    // wie neu.
    EXPECT_EQ(tabelle(), L"1A 2B 3C 4D ");
    SatzJgJRundenPartie* db = Partie(L"D", L"B") ? Partie(L"D", L"B") : Partie(L"B", L"D");
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(SetzeSatz(db, 0, 0, 11, 3, SatzJgJDok::Satzstand::Fertig));
    EXPECT_NE(tabelle(), L"1A 2B 3C 4D ");
    ASSERT_TRUE(SetzeSatz(db, 0, 0, 11, 3, SatzJgJDok::Satzstand::Offen));
    EXPECT_EQ(tabelle(), L"1A 2B 3C 4D ");
    // Die Sätze von x gegen y, gleich wer Heim ist.
    auto spiel = [&](const wchar_t* x, const wchar_t* y, std::vector<std::pair<int, int>> punkte) {
        SatzJgJRundenPartie* p = Partie(x, y);
        if (!p) {
            p = Partie(y, x);
            for (auto& [a, b] : punkte)
                std::swap(a, b);
        }
        Saetze(p, 0, punkte);
    };
    // A und C gleich in Punkten, Differenz, Satzpunkten und Siegen; B mit der besten Differenz, aber weniger
    // Punkten; D mit so vielen Punkten wie B, aber der schlechteren Differenz.
    spiel(L"A", L"B", {{11, 9}, {11, 9}});
    spiel(L"A", L"D", {{11, 9}, {11, 9}});
    spiel(L"C", L"A", {{11, 0}, {11, 0}});
    spiel(L"C", L"D", {{11, 9}, {11, 9}});
    spiel(L"B", L"C", {{20, 0}, {20, 0}});
    spiel(L"D", L"B", {{11, 9}, {11, 9}});
    EXPECT_EQ(Zaehler(L"A"), "3 2/0/1 44:58 -14 4");
    EXPECT_EQ(Zaehler(L"C"), Zaehler(L"A"));
    EXPECT_EQ(Zaehler(L"B"), "3 1/0/2 76:44 32 2");
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_EQ(tabelle(), L"1A 1C 3B 4D ");

    // Neue Punkte gelten mit der nächsten Rechnung für die ganze Tabelle.
    dok.SetAenderungsStatus(0);
    dok.SetPunkte(3, 1);
    dok.SortiereTabelle();
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    EXPECT_EQ(dok.GetTeilnehmer(0)->Zaehler[TzPunkte], 6);
    EXPECT_EQ(dok.GetTeilnehmer(1)->Zaehler[TzPunkte], 3);
    EXPECT_EQ(tabelle(), L"1A 1C 3B 4D ");
}

// ---------------------------------------------------------------- Datei

// Was der Satzdialog nicht annimmt, nimmt auch das Dokument nicht: ein fertiger Satz unentschieden, ein Satz
// (laufend oder fertig) eines Teilnehmers ohne Namen. Gemeldet, nichts geändert; offen stellen geht immer.
TEST_F(SatzDok, SatzVerweigertWasDerDialogNichtNimmt) {
    ASSERT_TRUE(dok.ErstelleNeu(Satzeinstellungen(4, 3, 1)));
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    SatzJgjSpiele* spiel = &p->Spiele[0];
    SatzPartien* satz = &spiel->Saetze[0];
    using S = SatzJgJDok::Satzstand;
    for (S stand : {S::Fertig, S::Laeuft}) {
        umgebung.Meldungen.clear();
        EXPECT_FALSE(dok.SetzeSatz(p, spiel, satz, 11, 5, stand));
        ASSERT_EQ(umgebung.Meldungen.size(), 1u);
        EXPECT_NE(umgebung.Meldungen[0].text.find(L"nicht alle Teilnehmer benannt"), std::wstring::npos);
        EXPECT_FALSE(satz->SatzFertig || satz->SatzLaeuft);
    }
    EXPECT_TRUE(dok.SetzeSatz(p, spiel, satz, 3, 2, S::Offen));
    umgebung.Meldungen.clear();
    EXPECT_FALSE(dok.BenenneTeilnehmer(p->Heim, KvStringW(L" ")));
    EXPECT_EQ(umgebung.Meldungen.size(), 1u);
    ASSERT_TRUE(dok.BenenneTeilnehmer(p->Heim, KvStringW(L"Heim")));
    ASSERT_TRUE(dok.BenenneTeilnehmer(p->Gast, KvStringW(L"Gast")));
    umgebung.Meldungen.clear();
    EXPECT_FALSE(dok.SetzeSatz(p, spiel, satz, 9, 9, S::Fertig));
    ASSERT_EQ(umgebung.Meldungen.size(), 1u);
    EXPECT_NE(umgebung.Meldungen[0].text.find(L"unentschieden"), std::wstring::npos);
    EXPECT_FALSE(satz->SatzFertig);
    EXPECT_EQ(satz->PunkteHeim, 3);
    EXPECT_TRUE(dok.SetzeSatz(p, spiel, satz, 11, 9, S::Fertig));
    EXPECT_TRUE(satz->SatzFertig);
    ASSERT_TRUE(dok.SetzeSatz(p, spiel, &spiel->Saetze[1], 11, 4, S::Fertig));
    ASSERT_TRUE(spiel->Fertig);
    umgebung.Meldungen.clear();
    EXPECT_FALSE(dok.SetzeSatz(p, spiel, &spiel->Saetze[2], 11, 3, S::Fertig)) << "das Spiel steht 2:0";
    EXPECT_EQ(umgebung.Meldungen.size(), 1u);
    EXPECT_FALSE(spiel->Saetze[2].SatzFertig);
    EXPECT_EQ(spiel->Saetze[2].PunkteHeim, 0);
    EXPECT_TRUE(dok.SetzeSatz(p, spiel, satz, 11, 7, S::Fertig)) << "ein gebuchter Satz bekommt neue Punkte";
}

struct SatzDatei : SatzDok {
    kvtest::TempOrdner ordner;
    std::wstring Pfad(const wchar_t* name) { return ordner.Datei(name); }
    void AndereAenderungenGehen(const std::wstring& pfad);
    // Speichert unter pfad und gibt die Bytes der Datei; das Dokument hält sie bis zum Schließen exklusiv.
    std::vector<unsigned char> Speichere(const std::wstring& pfad) {
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        EXPECT_EQ(dok.OnCloseDokument(), 1);
        return kvtest::LeseDatei(pfad);
    }

    // Ein gespieltes Turnier mit allem, was die Datei trägt.
    void Fuelle() {
        Erstelle(Satzeinstellungen(5, 3, 2, true, true));
        dok.SetOpenligaImportText(L"bl1/2024");
        dok.SetAktuelleRunde(2);
        dok.GetTeilnehmer(1)->Name = L"Müller & Söhne";
        dok.GetTeilnehmer(1)->IndexIcon = 3;
        dok.GetTeilnehmer(1)->ImageListName = L"logo";
        dok.GetLegende().AddElement(TabPtzLegende{1, KvStringW(L"Meister"), 0x00ff00});
        dok.GetTabelle()[4].Farbe = 0x0000ff;
        SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
        p->AnstossBekannt = true;
        p->Anstoss = tm{};
        p->Anstoss.tm_year = 2024;
        p->Anstoss.tm_mon = 3;
        p->Anstoss.tm_mday = 9;
        p->Anstoss.tm_hour = 18;
        p->Anstoss.tm_min = 30;
        Saetze(p, 0, {{11, 5}, {7, 11}, {15, 13}});
        Saetze(p, 1, {{11, 2}});
        SatzPartien& satz = p->Spiele[1].Saetze[1];
        satz.SatzLaeuft = true;
        satz.Heim = L"Heimspieler";
        Trefferliste tor;
        tor.Torschuetze = L"Schütze";
        tor.Minute = L"12";
        tor.Seite = 2;
        tor.StandHeim = 0;
        tor.StandGast = 1;
        satz.Treffer.AddElement(tor);
        dok.GetRunde(3)->Partien[1].Gast = nullptr;
        dok.SortiereTabelle();
    }

    // Alles, was gespeichert wird, als Text.
    std::string Abdruck(SatzJgJDok& d) {
        std::wostringstream o;
        o << d.GetAnzahlTeilnehmer() << "," << d.GetAnzahlRunden() << "," << d.GetAnzahlPartien() << ","
          << d.GetOffenePartien() << "," << d.GetBestOf() << "," << d.GetSpieleProPartie() << ","
          << d.GetRueckrunde() << d.GetLetzterSatzTiebreak() << "," << d.GetAktuelleRunde() << ","
          << Text(d.GetTitel()) << "," << Text(d.GetEinheit()) << "," << Text(d.GetOpenligaImportText())
          << "\n";
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) {
            const Teilnehmer& t = *d.GetTeilnehmer(i);
            o << Text(t.Name) << "," << t.IndexIcon << "," << Text(t.ImageListName) << ",";
            for (int z : t.Zaehler) o << z << " ";
            const Tabellenreihe& r = d.GetTabelle()[i];
            o << "| " << r.Platz << "," << (r.Tln ? Text(r.Tln->Name) : L"-") << "," << r.Farbe << "\n";
        }
        for (long long i = 0; i < d.GetLegende().GetAnzahlElemente(); ++i)
            o << Text(d.GetLegende()[i].Bezeichnung) << d.GetLegende()[i].Platz << ","
              << d.GetLegende()[i].Farbe << "\n";
        for (int r = 0; r < d.GetAnzahlRunden(); ++r) {
            kvtest::SchreibeSatzRunde(o, *d.GetRunde(r));
        }
        return kvtest::AlsAscii(o.str());
    }
};

TEST_F(SatzDatei, SpeichernUndLesenGibtDenselbenStand) {
    Fuelle();
    const std::string vorher = Abdruck(dok);
    const std::wstring pfad = Pfad(L"satz.kvt");
    const std::vector<unsigned char> bytes = Speichere(pfad);
    ASSERT_GT(bytes.size(), 100u);
    // Vorn Kennung und Version.
    const std::wstring anfang(reinterpret_cast<const wchar_t*>(bytes.data()), 9);
    EXPECT_EQ(anfang, std::wstring(L"JgJ Satz") + L'\0');

    kvtest::TestUmgebung u2;
    SatzJgJDok zweites(&u2);
    ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1) << (u2.Meldungen.empty() ? L"" : u2.Meldungen[0].text);
    EXPECT_EQ(Abdruck(zweites), vorher);
}

TEST_F(SatzDatei, OhneRundenWirdNichtsGeschrieben) {
    umgebung.SpeicherPfad = Pfad(L"leer.kvt");
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    EXPECT_TRUE(umgebung.SpeicherFragen.empty());
}

TEST_F(SatzDatei, UnbenanntFragtMitTitelAlsVorschlag) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    dok.SetTitel(L"Liga 1/2.Runde\\B");
    umgebung.SpeicherPfad = Pfad(L"gewaehlt.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    ASSERT_EQ(umgebung.SpeicherFragen.size(), 1u);
    EXPECT_EQ(umgebung.SpeicherFragen[0].vorschlag, L"Liga 1-2_Runde-B");
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), Pfad(L"gewaehlt.kvt"));
    // Mit Pfad ohne Frage.
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    EXPECT_EQ(umgebung.SpeicherFragen.size(), 1u);
}

// Die ältere Version und eine Datei, die gleich mit der Version beginnt: aus der neuen gebaut, indem
// Kennung, Zeilenfarben und Legende herausgenommen werden.
TEST_F(SatzDatei, AeltereVersionOhneFarbenUndLegende) {
    Fuelle();
    std::vector<unsigned char> b = Speichere(Pfad(L"neu.kvt"));
    ASSERT_GT(b.size(), 100u);
    auto text = [](const std::wstring& s) {
        std::vector<unsigned char> v;
        for (wchar_t z : s + L'\0') {
            v.push_back(static_cast<unsigned char>(z & 0xff));
            v.push_back(static_cast<unsigned char>(z >> 8));
        }
        return v;
    };
    const std::vector<unsigned char> kennung = text(L"JgJ Satz");
    const std::vector<unsigned char> v101 = text(L"Version 1.0.1");
    ASSERT_TRUE(std::equal(kennung.begin(), kennung.end(), b.begin()));
    std::vector<unsigned char> alt(b.begin() + kennung.size() + v101.size(), b.end());
    const std::vector<unsigned char> v100 = text(L"Version 1.0.0");
    alt.insert(alt.begin(), v100.begin(), v100.end());
    // Hinter dem Kopf: 5 Teilnehmer, dann je Zeile 1 + 4 + 4 + 128 + 32 + 4 Bytes; die Farbe ist das letzte.
    size_t pos = v100.size() + 4 + 1 + 1 + 12 * 4;
    for (const std::wstring& s :
         {Text(dok.GetOpenligaImportText()), Text(dok.GetTitel()), Text(dok.GetEinheit())})
        pos += (s.size() + 1) * 2;
    pos += 8;
    for (int i = 0; i < 5; ++i)
        pos += 1 + 4 + (Text(dok.GetTeilnehmer(i)->Name).size() + 1) * 2 +
               (Text(dok.GetTeilnehmer(i)->ImageListName).size() + 1) * 2 + 64;
    for (int i = 0; i < 5; ++i) {
        pos += 1 + 4 + 4 + 128 + 32;
        alt.erase(alt.begin() + pos, alt.begin() + pos + 4);
    }
    // Die Legende: Anzahl 1, "Meister", Platz, Farbe.
    const size_t legende = 8 + text(L"Meister").size() + 8;
    alt.erase(alt.begin() + pos, alt.begin() + pos + legende);
    const std::wstring altPfad = Pfad(L"alt.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(altPfad, alt.data(), alt.size()));

    kvtest::TestUmgebung u2;
    SatzJgJDok zweites(&u2);
    zweites.GetLegende().AddElement(TabPtzLegende{2, KvStringW(L"Eigene"), 5});
    ASSERT_EQ(zweites.OnOpenDokument(altPfad.c_str()), 1) << (u2.Meldungen.empty() ? L"" : u2.Meldungen[0].text);
    ASSERT_EQ(zweites.GetLegende().GetAnzahlElemente(), 1);
    EXPECT_EQ(Text(zweites.GetLegende()[0].Bezeichnung), L"Eigene");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zweites.GetTabelle()[i].Farbe, -1);
    EXPECT_EQ(Text(zweites.GetTeilnehmer(1)->Name), L"Müller & Söhne");
    EXPECT_EQ(zweites.GetRunde(3)->Partien[1].Gast, nullptr);
    EXPECT_EQ(zweites.GetRunde(0)->Partien[0].Spiele[1].Saetze[1].Treffer.GetAnzahlElemente(), 1);
}

TEST_F(SatzDatei, UnbekannteVersionUndBeschaedigteDateienAendernNichts) {
    // Klein genug, um jede Kürzung zu prüfen.
    Erstelle(Satzeinstellungen(3, 3, 1));
    dok.GetLegende().AddElement(TabPtzLegende{1, KvStringW(L"M"), 1});
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    Saetze(p, 0, {{11, 5}});
    Trefferliste tor;
    tor.Torschuetze = L"X";
    p->Spiele[0].Saetze[0].Treffer.AddElement(tor);
    const std::vector<unsigned char> gut = Speichere(Pfad(L"gut.kvt"));
    ASSERT_GT(gut.size(), 100u);

    std::vector<unsigned char> fremd = gut;
    fremd[2 * 9 + 2 * 10] = '7'; // "Version 1.0.1" -> "Version 1.7.1"
    const std::wstring fremdPfad = Pfad(L"fremd.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(fremdPfad, fremd.data(), fremd.size()));
    kvtest::TestUmgebung u2;
    SatzJgJDok leer(&u2);
    EXPECT_EQ(leer.OnOpenDokument(fremdPfad.c_str()), 0);
    EXPECT_EQ(u2.Meldungen.size(), 1u);
    EXPECT_EQ(leer.GetRunde(0), nullptr);

    kvtest::TestUmgebung u3;
    SatzJgJDok ziel(&u3);
    kvtest::DateiPruefung pruefung = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "Satz JgJ");
    // Kopf: Kennung und Version, BestOf, zwei bool, zwölf int (ab 52: Teilnehmer, ..., offene Partien ab 84,
    // Partien, Runden, Partien je Runde), drei Texte, die Zahl der Teilnehmer.
    size_t kopf = 18 + 28 + 4 + 2 + 12 * 4;
    for (const std::wstring& t :
         {Text(dok.GetOpenligaImportText()), Text(dok.GetTitel()), Text(dok.GetEinheit())})
        kopf += (t.size() + 1) * 2;
    pruefung.Zaehler = {{52, 4, "Teilnehmer"}, {84, 4, "offene Partien"},   {88, 4, "Partien"},
                        {92, 4, "Runden"},     {96, 4, "Partien je Runde"}, {kopf, 8, "Teilnehmerliste"}};
    pruefung.KopfBytes = kopf + 8;
    pruefung.KippSchritt = 3;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, pruefung, Pfad(L"basis.kvt"), Pfad(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 30);
    EXPECT_GT(bilanz.Angenommen, 0);
}

namespace {

// Ein Satz von x gegen y: Spiel g, Satz s, die Punkte aus Sicht von x.
struct SatzVon {
    const wchar_t* x;
    const wchar_t* y;
    int g, s, px, py;
};

// Vier Teilnehmer, ein Spiel je Partie: A und C stehen in allem gleich (wie TabelleTeiltPlaetzeUndPunkteNeu).
const std::vector<SatzVon> Saison = {
    {L"A", L"B", 0, 0, 11, 9}, {L"A", L"B", 0, 1, 11, 9}, {L"A", L"D", 0, 0, 11, 9},
    {L"A", L"D", 0, 1, 11, 9}, {L"C", L"A", 0, 0, 11, 0}, {L"C", L"A", 0, 1, 11, 0},
    {L"C", L"D", 0, 0, 11, 9}, {L"C", L"D", 0, 1, 11, 9}, {L"B", L"C", 0, 0, 20, 0},
    {L"B", L"C", 0, 1, 20, 0}, {L"D", L"B", 0, 0, 11, 9}, {L"D", L"B", 0, 1, 11, 9},
};

// Die Partie eines Satzes und ob x dort Gast ist.
SatzJgJRundenPartie* PartieVon(SatzJgJDok& d, const SatzVon& z, bool& getauscht) {
    SatzJgJRundenPartie* p = d.FindePartie(KvStringW(z.x), KvStringW(z.y));
    getauscht = !p;
    return p ? p : d.FindePartie(KvStringW(z.y), KvStringW(z.x));
}

// Wo die erste Tabellenzeile der Datei steht: Kennung, Version, der Kopf mit drei Texten, die Teilnehmer.
size_t SatzReihenStelle(SatzJgJDok& d) {
    size_t stelle = 18 + 28 + 4 + 2 + 12 * 4 + 8;
    for (const KvStringW* t : {&d.GetOpenligaImportText(), &d.GetTitel(), &d.GetEinheit()})
        stelle += jgjtest::TextBytes(*t);
    for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i)
        stelle += 1 + 4 + jgjtest::TextBytes(d.GetTeilnehmer(i)->Name) +
                  jgjtest::TextBytes(d.GetTeilnehmer(i)->ImageListName) + 64;
    return stelle;
}

} // namespace

// Dieselben Sätze in Planfolge, rückwärts und gemischt eingetragen geben dieselbe Tabelle und dieselbe Datei:
// Gleiche stehen in der Folge der Teilnehmer, wie auch immer die Eingabe sie zwischendurch stellte.
TEST_F(SatzDatei, JedeFolgeDerEingabeGibtDieselbeTabelle) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    auto stelle = [&](const SatzVon& z) {
        bool getauscht = false;
        const SatzJgJRundenPartie* p = PartieVon(dok, z, getauscht);
        for (int r = 0; r < dok.GetAnzahlRunden(); ++r) {
            const KvArray<SatzJgJRundenPartie>& partien = dok.GetRunde(r)->Partien;
            for (long long j = 0; j < partien.GetAnzahlElemente(); ++j)
                if (&partien[j] == p) return (r * 10LL + j) * 100 + z.g * 10 + z.s;
        }
        return -1LL;
    };
    std::vector<SatzVon> planfolge = Saison;
    std::sort(planfolge.begin(), planfolge.end(),
              [&](const SatzVon& a, const SatzVon& b) { return stelle(a) < stelle(b); });
    ASSERT_GE(stelle(planfolge.front()), 0);
    std::vector<SatzVon> rueckwaerts(planfolge.rbegin(), planfolge.rend());
    std::vector<SatzVon> gemischt = planfolge;
    std::shuffle(gemischt.begin(), gemischt.end(), std::mt19937(20250601));
    std::vector<std::wstring> tabellen;
    std::vector<std::vector<unsigned char>> dateien;
    for (const std::vector<SatzVon>* folge : {&planfolge, &rueckwaerts, &gemischt}) {
        kvtest::TestUmgebung u;
        SatzJgJDok d(&u);
        ASSERT_TRUE(d.ErstelleNeu(Satzeinstellungen(4, 3, 1)));
        for (int i = 0; i < 4; ++i)
            d.GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
        for (const SatzVon& z : *folge) {
            bool getauscht = false;
            SatzJgJRundenPartie* p = PartieVon(d, z, getauscht);
            ASSERT_NE(p, nullptr);
            SatzJgjSpiele& spiel = p->Spiele[z.g];
            ASSERT_TRUE(d.SetzeSatz(p, &spiel, &spiel.Saetze[z.s], getauscht ? z.py : z.px,
                                    getauscht ? z.px : z.py, SatzJgJDok::Satzstand::Fertig));
        }
        ASSERT_EQ(d.GetOffenePartien(), 0);
        std::wstring t;
        for (int i = 0; i < 4; ++i)
            t += std::to_wstring(d.GetTabelle()[i].Platz) + Text(d.GetTabelle()[i].Tln->Name) + L" ";
        tabellen.push_back(t);
        const std::wstring pfad = Pfad((L"folge" + std::to_wstring(dateien.size()) + L".kvt").c_str());
        ASSERT_EQ(d.OnSpeichernDokument(pfad.c_str()), 1);
        d.OnCloseDokument();
        dateien.push_back(kvtest::LeseDatei(pfad));
    }
    EXPECT_EQ(tabellen[0], L"1A 1C 3B 4D ");
    EXPECT_EQ(tabellen[1], tabellen[0]) << "rückwärts";
    EXPECT_EQ(tabellen[2], tabellen[0]) << "gemischt";
    EXPECT_TRUE(dateien[1] == dateien[0]) << "rückwärts";
    EXPECT_TRUE(dateien[2] == dateien[0]) << "gemischt";

    // Eine Datei, deren Zeilen rückwärts oder in der Folge der Teilnehmer stehen, öffnet geordnet und
    // speichert die Zeilen geordnet.
    const size_t reihen = SatzReihenStelle(dok);
    const std::vector<jgjtest::ReiheInDatei> geordnet = jgjtest::LiesReihen(dateien[0], reihen, 4);
    ASSERT_EQ(geordnet[1].teilnehmer, 2) << "C an zweiter Stelle";
    const std::vector<jgjtest::ReiheInDatei> ungeordnet[] = {{geordnet.rbegin(), geordnet.rend()},
                                                             {{1, 0}, {2, 1}, {3, 2}, {4, 3}}};
    for (const std::vector<jgjtest::ReiheInDatei>& zeilen : ungeordnet) {
        std::vector<unsigned char> b = dateien[0];
        jgjtest::SchreibeReihen(b, reihen, zeilen);
        ASSERT_TRUE(b != dateien[0]);
        const std::wstring pfad = Pfad(L"ungeordnet.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u;
        SatzJgJDok d(&u);
        ASSERT_EQ(d.OnOpenDokument(pfad.c_str()), 1);
        std::wstring t;
        for (int i = 0; i < 4; ++i)
            t += std::to_wstring(d.GetTabelle()[i].Platz) + Text(d.GetTabelle()[i].Tln->Name) + L" ";
        EXPECT_EQ(t, tabellen[0]);
        const std::wstring wieder = Pfad(L"wieder.kvt");
        ASSERT_EQ(d.OnSpeichernDokument(wieder.c_str()), 1);
        d.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(wieder) == dateien[0]);
    }
}

// Was kein Weg des Programms schreibt (gegen den Aufbau oder gebuchte Sätze ohne Gegner), schreibt der
// Schreiber nicht: er nennt den Grund und, wo es eine Partie betrifft, ihre Stelle. Was ein anderer Weg als die
// Eingaben schreibt (ein Team gegen sich selbst oder zweimal in einer Runde, Satzpunkte über 999), schreibt
// er, wie es steht.
TEST_F(SatzDatei, GebrocheneStaendeSchreibtDerSchreiberNicht) {
    struct Fall {
        const char* name;
        void (*verbiege)(SatzJgJDok& d);
        const wchar_t* grund; // Anfang des Grundes; null: geschrieben
    };
    const Fall faelle[] = {
        {"ein Team zweimal in der Tabelle",
         [](SatzJgJDok& d) { d.GetTabelle()[1].Tln = d.GetTabelle()[0].Tln; }, L"der Plan ist unvollständig"},
        {"ein Team spielt gegen sich selbst",
         [](SatzJgJDok& d) { d.GetRunde(1)->Partien[0].Gast = d.GetRunde(1)->Partien[0].Heim; }, nullptr},
        {"ein Team zweimal in einer Runde",
         [](SatzJgJDok& d) { d.GetRunde(1)->Partien[1].Heim = d.GetRunde(1)->Partien[0].Heim; }, nullptr},
        {"ein gebuchter Satz ohne Gegner", [](SatzJgJDok& d) { d.GetRunde(0)->Partien[0].Gast = nullptr; },
         L"Spieltag 1, Partie 1: ein Ergebnis braucht beide Teilnehmer"},
        {"Satzpunkte über 999",
         [](SatzJgJDok& d) { d.GetRunde(0)->Partien[0].Spiele[0].Saetze[0].PunkteHeim = 1000; }, nullptr},
        {"eine Partie zu wenig in der Runde", [](SatzJgJDok& d) { d.GetRunde(2)->Partien.DeleteElement(1); },
         L"der Plan ist unvollständig"},
        {"ein Satz zu wenig im Spiel",
         [](SatzJgJDok& d) { d.GetRunde(2)->Partien[0].Spiele[0].Saetze.DeleteElement(2); },
         L"der Plan ist unvollständig"},
        {"eine falsche Rundennummer", [](SatzJgJDok& d) { d.GetRunde(4)->Index = 3; },
         L"der Plan ist unvollständig"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Fuelle();
        ASSERT_TRUE(dok.HaeltEingaberegeln());
        f.verbiege(dok);
        EXPECT_FALSE(dok.HaeltEingaberegeln());
        const std::wstring pfad = Pfad(L"unstimmig.kvt");
        if (!f.grund) {
            // Die Zähler folgen erst mit der nächsten Rechnung; der Plan selbst hält die Linie der Datei.
            dok.SortiereTabelle();
            EXPECT_TRUE(dok.IstStimmig());
            EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            const std::string abdruck = Abdruck(dok);
            dok.OnCloseDokument();
            kvtest::TestUmgebung u2;
            SatzJgJDok wieder(&u2);
            ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
            EXPECT_EQ(Abdruck(wieder), abdruck);
            continue;
        }
        EXPECT_FALSE(dok.IstStimmig());
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 0);
        EXPECT_EQ(Text(dok.GetSpeicherGrund()).rfind(f.grund, 0), 0u)
            << kvtest::Utf8(Text(dok.GetSpeicherGrund()));
        dok.OnCloseDokument();
    }
}

// Ein Zustand, den ein anderer Weg schreibt, sperrt keine andere Änderung: jede Eingabe und jeder Import prüft
// nur, was er schreibt. Die Datei pfad geöffnet, je eine Änderung an etwas anderem (die erste Partie der
// letzten Runde, ein Name), gespeichert und wieder geöffnet steht alles gleich da.
void SatzDatei::AndereAenderungenGehen(const std::wstring& pfad) {
    const std::wstring ergebnisse = Pfad(L"ergebnisse.csv");
    const std::wstring spieltage = Pfad(L"spieltage.csv");
    // Die erste Partie der letzten Runde mit beiden Seiten.
    auto andere = [](SatzJgJDok& d) {
        KvArray<SatzJgJRundenPartie>& partien = d.GetRunde(d.GetAnzahlRunden() - 1)->Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
            if (partien[i].Heim && partien[i].Gast) return &partien[i];
        return &partien[0];
    };
    struct Aenderung {
        const char* name;
        std::function<bool(SatzJgJDok&)> tue;
    };
    const Aenderung aenderungen[] = {
        {"Satz einer anderen Partie",
         [&](SatzJgJDok& d) {
             SatzJgJRundenPartie* p = andere(d);
             return d.SetzeSatz(p, &p->Spiele[0], &p->Spiele[0].Saetze[0], 11, 5, SatzJgJDok::Satzstand::Fertig);
         }},
        {"Ergebnisimport",
         [&](SatzJgJDok& d) {
             const SatzJgJRundenPartie* p = andere(d);
             return kvtest::SchreibeUtf16(ergebnisse, L"\xFEFF" + Text(p->Heim->Name) + L"," +
                                                          Text(p->Gast->Name) + L",Spiel 1,Satz 1,11:5\n") &&
                    d.ImportiereErgebnisse(ergebnisse.c_str());
         }},
        {"Spieltagsimport",
         [&](SatzJgJDok& d) {
             const SatzJgJRundenPartie* p = andere(d);
             return kvtest::SchreibeUtf16(spieltage, L"\xFEFFSpieltag " + std::to_wstring(d.GetAnzahlRunden()) +
                                                         L"\n01.09.2024,15:30," + Text(p->Heim->Name) + L"," +
                                                         Text(p->Gast->Name) + L"\n") &&
                    d.ImportiereSpieltage(spieltage.c_str());
         }},
        {"Teilnehmer umbenannt",
         [](SatzJgJDok& d) { return d.BenenneTeilnehmer(d.GetTeilnehmer(0), KvStringW(L"Neuer Name")); }},
        {"Seiten getauscht", [&](SatzJgJDok& d) { return d.TauscheSeiten(andere(d)); }},
    };
    for (const Aenderung& a : aenderungen) {
        SCOPED_TRACE(a.name);
        kvtest::TestUmgebung u;
        SatzJgJDok d(&u);
        ASSERT_EQ(d.OnOpenDokument(pfad.c_str()), 1);
        ASSERT_TRUE(andere(d)->Heim && andere(d)->Gast);
        EXPECT_TRUE(a.tue(d));
        EXPECT_TRUE(u.Meldungen.empty()) << kvtest::Utf8(u.Meldungen.empty() ? L"" : u.Meldungen[0].text);
        EXPECT_EQ(d.GetAenderungsStatus(), 1);
        EXPECT_TRUE(d.IstStimmig());
        ASSERT_EQ(d.OnSpeichernDokument(Pfad(L"danach.kvt").c_str()), 1);
        const std::string abdruck = Abdruck(d);
        d.OnCloseDokument();
        SatzJgJDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(Pfad(L"danach.kvt").c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), abdruck);
    }
}

// Von Hand gebaute Dateien (gespeicherte Bytes verbogen) mit dem, was ein anderer Weg des Programms als die
// Eingaben schreibt: der Ergebnisimport bucht auch einen unentschiedenen Satz, einen Satz nach der
// Entscheidung seines Spiels und Punkte jeder Größe, der Spieltagsimport ein Team gegen sich selbst, Planimport
// und Teilnehmerwahl (Namen, die sich nur in inneren Leerzeichen unterscheiden) ein Team zweimal in einer
// Runde. Die Datei öffnet, gezählt wird, wie das Programm die Sätze bucht, gespeichert stehen die Runden wie
// gelesen, und wieder geöffnet und gespeichert gibt es dieselben Bytes. Gebuchte Sätze ohne Gast schreibt
// kein Weg: beschädigt.
TEST_F(SatzDatei, VerbogeneDateien) {
    Fuelle();
    // Die erste Partie trägt als einzige den Anstoß 2024-3-9 18:30; davor stehen Heim und Gast.
    const SatzJgJRundenPartie& erste = dok.GetRunde(0)->Partien[0];
    int andere = -1, heim = -1;
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
        if (dok.GetTeilnehmer(i) == dok.GetRunde(0)->Partien[1].Heim) andere = i;
        if (dok.GetTeilnehmer(i) == erste.Heim) heim = i;
    }
    ASSERT_GE(andere, 0);
    ASSERT_GE(heim, 0);
    const std::vector<unsigned char> gut = Speichere(Pfad(L"gut.kvt"));
    kvtest::ArchivBytes anstoss;
    anstoss.I(2024).I(3).I(9).I(18).I(30);
    const auto stelle = std::search(gut.begin(), gut.end(), anstoss.b.begin(), anstoss.b.end());
    ASSERT_NE(stelle, gut.end());
    const size_t gast = static_cast<size_t>(stelle - gut.begin()) - 4;
    const std::vector<unsigned char> name = kvtest::DateiText(L"Hinrunde 1");
    const size_t runden = static_cast<size_t>(std::search(gut.begin(), gut.end(), name.begin(), name.end()) - gut.begin());
    ASSERT_LT(runden, gast);
    // Das erste Spiel: 11:5, 7:11 und der dritte Satz 15:13, als Entscheidungssatz ein Punkt (Tiebreak); das
    // zweite Spiel 11:2. Heim also 30:18 Satzpunkte, ohne den Tiebreak-Punkt 29:18.
    struct Fall {
        const char* name;
        int wert;                // neuer Gast der ersten Partie, oder
        std::vector<int> punkte; // alte und neue Punkte eines Satzes des ersten Spiels
        bool oeffnet;
        int saetzeHeim, saetzeGast;
        bool spielFertig;
        int fuer, gegen; // Satzpunkte des Heimteams
    };
    const Fall faelle[] = {
        // Heim und Gast zugleich: die Partie zählt zweimal für dasselbe Team.
        {"ein Team gegen sich selbst", heim, {}, true, 2, 1, true, 48, 47},
        {"ein Team zweimal am ersten Spieltag", andere, {}, true, 2, 1, true, 30, 18},
        {"gebuchte Sätze ohne Gast", -1, {}, false},
        {"negative Satzpunkte", 0, {15, 13, -1, 13}, true, 1, 2, true, 29, 18},
        {"Satzpunkte über 999", 0, {15, 13, 15, 1000}, true, 1, 2, true, 29, 18},
        // Ein unentschiedener Entscheidungssatz zählt keinen Punkt und gewinnt keinen Satz.
        {"ein fertiger Satz unentschieden", 0, {15, 13, 13, 13}, true, 1, 1, false, 29, 18},
        // 11:5, 11:7 entschieden, dann 15:13: kein Entscheidungssatz mehr, seine Punkte zählen.
        {"ein fertiger Satz nach dem entschiedenen Spiel", 0, {7, 11, 11, 7}, true, 3, 0, true, 48, 27},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> b = gut;
        if (f.punkte.empty()) {
            std::memcpy(&b[gast], &f.wert, 4);
        } else {
            ASSERT_TRUE(kvtest::ErsetzeEinmal(b, kvtest::ArchivBytes().I(f.punkte[0]).I(f.punkte[1]).b,
                                              kvtest::ArchivBytes().I(f.punkte[2]).I(f.punkte[3]).b));
        }
        ASSERT_TRUE(b != gut);
        const std::wstring pfad = Pfad(L"verbogen.kvt");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u2;
        SatzJgJDok d(&u2);
        if (!f.oeffnet) {
            EXPECT_EQ(d.OnOpenDokument(pfad.c_str()), 0);
            EXPECT_EQ(u2.Titel(), L"Datei beschädigt");
            continue;
        }
        ASSERT_EQ(d.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(u2.Meldungen.empty());
        EXPECT_TRUE(d.IstStimmig());
        EXPECT_FALSE(d.HaeltEingaberegeln()) << "die Eingaben nähmen es nicht an";
        const SatzJgJRundenPartie& p = d.GetRunde(0)->Partien[0];
        const SatzJgjSpiele& spiel = p.Spiele[0];
        EXPECT_TRUE(spiel.Saetze[2].SatzFertig) << "der Satz bleibt gebucht";
        EXPECT_EQ(spiel.SaetzeHeim, f.saetzeHeim);
        EXPECT_EQ(spiel.SaetzeGast, f.saetzeGast);
        EXPECT_EQ(spiel.Fertig, f.spielFertig);
        EXPECT_EQ(p.Heim->Zaehler[TzToreFuer], f.fuer);
        EXPECT_EQ(p.Heim->Zaehler[TzToreGegen], f.gegen);
        EXPECT_EQ(p.Heim->Zaehler[TzDifferenz], f.fuer - f.gegen);
        const std::wstring erstePfad = Pfad(L"erste.kvt");
        ASSERT_EQ(d.OnSpeichernDokument(erstePfad.c_str()), 1);
        const std::string abdruck = Abdruck(d);
        d.OnCloseDokument();
        const std::vector<unsigned char> geschrieben = kvtest::LeseDatei(erstePfad);
        // Paarung und Satzpunkte stehen, wie sie gelesen wurden (die Stände von Spiel und Partie rechnet das
        // Öffnen neu).
        ASSERT_EQ(geschrieben.size(), b.size());
        if (f.punkte.empty()) {
            EXPECT_EQ(std::memcmp(&geschrieben[gast], &f.wert, 4), 0);
        } else {
            const std::vector<unsigned char> neu = kvtest::ArchivBytes().I(f.punkte[2]).I(f.punkte[3]).b;
            EXPECT_NE(std::search(geschrieben.begin() + runden, geschrieben.end(), neu.begin(), neu.end()),
                      geschrieben.end());
        }
        SatzJgJDok wieder(&u2);
        ASSERT_EQ(wieder.OnOpenDokument(erstePfad.c_str()), 1);
        EXPECT_EQ(Abdruck(wieder), abdruck);
        ASSERT_EQ(wieder.OnSpeichernDokument(Pfad(L"zweite.kvt").c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(Pfad(L"zweite.kvt")) == geschrieben);
        AndereAenderungenGehen(pfad);
    }
}

// Was aus den gebuchten Sätzen folgt (Zähler, gewonnene Sätze und Spiele, entschiedene Spiele, offene
// Partien), glaubt das Öffnen der Datei nicht, es zählt neu.
TEST_F(SatzDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    struct Fall {
        const char* name;
        void (*verbiege)(SatzJgJDok& d);
        bool zaehlerWieVorher;
    };
    const Fall faelle[] = {
        {"ein Sieg zu viel", [](SatzJgJDok& d) { ++d.GetTeilnehmer(2)->Zaehler[TzSiege]; }, true},
        {"Satzpunkte ohne Satz", [](SatzJgJDok& d) { d.GetTeilnehmer(0)->Zaehler[TzToreFuer] += 11; }, true},
        {"gewonnene Sätze, die es nicht gibt",
         [](SatzJgJDok& d) { ++d.GetRunde(0)->Partien[0].Spiele[1].SaetzeGast; }, true},
        {"ein Spiel als entschieden ohne Sätze",
         [](SatzJgJDok& d) { d.GetRunde(1)->Partien[1].Spiele[0].Fertig = true; }, true},
        {"gewonnene Spiele, die es nicht gibt", [](SatzJgJDok& d) { ++d.GetRunde(0)->Partien[0].SpieleHeim; }, true},
        {"ein gebuchter Satz nicht mehr gebucht",
         [](SatzJgJDok& d) { d.GetRunde(0)->Partien[0].Spiele[1].Saetze[0].SatzFertig = false; }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Fuelle();
        const std::string vorher = AlleZaehler();
        f.verbiege(dok);
        const std::wstring pfad = Pfad(L"anders.kvt");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        umgebung.Meldungen.clear();
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_TRUE(umgebung.Meldungen.empty());
        EXPECT_TRUE(dok.IstStimmig());
        if (f.zaehlerWieVorher) {
            EXPECT_EQ(AlleZaehler(), vorher);
        }
    }
    // Eine offene Partie mehr, als die Sätze sagen (im Kopf ab Byte 84).
    Fuelle();
    const int offen = dok.GetOffenePartien();
    std::vector<unsigned char> b = Speichere(Pfad(L"gut.kvt"));
    ++b[84];
    const std::wstring pfad = Pfad(L"offen.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
    kvtest::TestUmgebung u2;
    SatzJgJDok zweites(&u2);
    ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(zweites.GetOffenePartien(), offen);
    EXPECT_TRUE(zweites.IstStimmig());
}

} // namespace

// Wird ein früherer Satz so berichtigt, dass er sein Spiel früher entscheidet, zählte ein späterer gebuchter
// Satz nicht mehr: er wird offen und behält seine Punkte. Das Turnier hält danach die Eingaberegeln,
// speichert und öffnet wie es stand; nichts Getipptes geht verloren. Gleiche Punkte gewinnen in keiner
// Prüfung einen Satz.
TEST_F(SatzDatei, BerichtigterSatzOeffnetSpaetereSaetze) {
    Erstelle(Satzeinstellungen(4, 3, 1));
    SatzJgJRundenPartie* p = &dok.GetRunde(0)->Partien[0];
    const SatzJgjSpiele& spiel = p->Spiele[0];
    auto saetze = [&] {
        std::string s;
        for (long long k = 0; k < spiel.Saetze.GetAnzahlElemente(); ++k) {
            const SatzPartien& z = spiel.Saetze[k];
            s += std::to_string(z.PunkteHeim) + ":" + std::to_string(z.PunkteGast) +
                 (z.SatzFertig ? "f " : "o ");
        }
        return s;
    };
    using S = SatzJgJDok::Satzstand;
    Saetze(p, 0, {{11, 5}, {5, 11}, {3, 11}});
    ASSERT_EQ(saetze(), "11:5f 5:11f 3:11f ");
    EXPECT_EQ(spiel.SaetzeGast, 2);

    ASSERT_TRUE(SetzeSatz(p, 0, 1, 11, 6, S::Fertig));
    EXPECT_EQ(saetze(), "11:5f 11:6f 3:11o ");
    EXPECT_TRUE(spiel.Fertig);
    EXPECT_EQ(spiel.SaetzeHeim, 2);
    EXPECT_EQ(spiel.SaetzeGast, 0);
    EXPECT_EQ(p->SpieleHeim, 1);
    EXPECT_EQ(Zaehler(Text(p->Heim->Name).c_str()), "1 1/0/0 22:11 11 2");
    EXPECT_TRUE(dok.HaeltEingaberegeln());

    // "Offen" für Satz 2 und wieder gebucht: der Weg über das Öffnen endet gleich.
    ASSERT_TRUE(SetzeSatz(p, 0, 1, 11, 6, S::Offen));
    EXPECT_FALSE(spiel.Fertig);
    ASSERT_TRUE(SetzeSatz(p, 0, 2, 3, 11, S::Fertig));
    ASSERT_TRUE(SetzeSatz(p, 0, 1, 11, 6, S::Fertig));
    EXPECT_EQ(saetze(), "11:5f 11:6f 3:11o ");
    EXPECT_TRUE(dok.HaeltEingaberegeln());

    const std::string vorher = Abdruck(dok);
    const std::wstring pfad = Pfad(L"berichtigt.kvt");
    Speichere(pfad);
    kvtest::TestUmgebung u2;
    SatzJgJDok zweites(&u2);
    ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1) << (u2.Meldungen.empty() ? L"" : u2.Meldungen[0].text);
    EXPECT_EQ(Abdruck(zweites), vorher);
    EXPECT_TRUE(zweites.HaeltEingaberegeln());
}
