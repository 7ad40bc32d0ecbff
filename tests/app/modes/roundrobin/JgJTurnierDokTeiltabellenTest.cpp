// Teiltabellen von Jeder gegen Jeden gegen von Hand gerechnete Tabellen: ein Plan von vier Teams mit
// Rückrunde, dessen Paarungen der Test selbst setzt, damit Heimrecht und Hälfte feststehen.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace jgjtest;
using Art = JgJTurnierDok::Teiltabelle;

namespace {

struct Spiel {
    const wchar_t* heim;
    const wchar_t* gast;
    int toreHeim;
    int toreGast;
    char stand; // 'f' fertig, 'l' läuft, '-' offen
};

// Hinrunde 0 … 5, Rückrunde 6 … 11.
const Spiel Plan[] = {
    {L"A", L"B", 2, 1, 'f'}, {L"C", L"D", 0, 0, 'f'}, {L"A", L"C", 1, 3, 'f'}, {L"B", L"D", 2, 2, 'f'},
    {L"D", L"A", 0, 1, 'f'}, {L"B", L"C", 0, 0, '-'}, {L"B", L"A", 1, 1, 'f'}, {L"D", L"C", 2, 0, 'f'},
    {L"C", L"A", 1, 0, 'l'}, {L"D", L"B", 0, 0, '-'}, {L"C", L"B", 0, 0, '-'}, {L"A", L"D", 0, 0, '-'},
};

using Zaehler8 = std::array<int, 8>;

// Setzt die Paarungen des Plans und trägt fertige Spiele ein wie die Planansicht, laufende nur als Stand.
void Spiele(JgJTurnierDok& dok, const Spiel* plan, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        Partie* p = dok.GetPartie(i);
        ASSERT_NE(p, nullptr);
        p->Heim = dok.FindeTeilnehmer(KvStringW(plan[i].heim));
        p->Gast = dok.FindeTeilnehmer(KvStringW(plan[i].gast));
        if (plan[i].stand == 'f') SpielEin(dok, i, plan[i].toreHeim, plan[i].toreGast);
        if (plan[i].stand == 'l') {
            p->ToreHeim = plan[i].toreHeim;
            p->ToreGast = plan[i].toreGast;
            p->Laeuft = true;
        }
    }
}

std::map<std::wstring, Zaehler8> Zaehler(const JgJTurnierDok::TeiltabellenKopie& k) {
    std::map<std::wstring, Zaehler8> z;
    for (int i = 0; i < k.Anzahl; ++i) {
        Zaehler8 werte{};
        for (int c = 0; c < 8; ++c)
            werte[c] = k.Tln[i].Zaehler[c];
        z[Text(k.Tln[i].Name)] = werte;
    }
    return z;
}

class Teiltabellen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4), {L"A", L"B", L"C", L"D"}));
        Spiele(dok, Plan, 12);
        dok.SortiereTabelle();
        dok.SetAenderungsStatus(0);
    }
    JgJTurnierDok dok;
};

TEST_F(Teiltabellen, GleichenDenVonHandGerechneten) {
    ASSERT_EQ(Tabelle(dok), L"1 A|2 D|3 C|4 B");
    const struct Fall {
        Art art;
        const wchar_t* tabelle;
        std::map<std::wstring, Zaehler8> zaehler; // SP G U V X+ X- XD P
        int aenderung;                            // Änderungsstand danach
    } faelle[] = {
        {Art::Heim,
         L"1 D|2 A|3 B|4 C",
         {{L"A", {2, 1, 0, 1, 3, 4, -1, 3}},
          {L"B", {2, 0, 2, 0, 3, 3, 0, 2}},
          {L"C", {1, 0, 1, 0, 0, 0, 0, 1}},
          {L"D", {2, 1, 0, 1, 2, 1, 1, 3}}},
         0},
        {Art::Auswaerts,
         L"1 A|2 C|3 D|4 B",
         {{L"A", {2, 1, 1, 0, 2, 1, 1, 4}},
          {L"B", {1, 0, 0, 1, 1, 2, -1, 0}},
          {L"C", {2, 1, 0, 1, 3, 3, 0, 3}},
          {L"D", {2, 0, 2, 0, 2, 2, 0, 2}}},
         0},
        {Art::Hinrunde,
         L"1 A|2 C|3 D|4 B",
         {{L"A", {3, 2, 0, 1, 4, 4, 0, 6}},
          {L"B", {2, 0, 1, 1, 3, 4, -1, 1}},
          {L"C", {2, 1, 1, 0, 3, 1, 2, 4}},
          {L"D", {3, 0, 2, 1, 2, 3, -1, 2}}},
         0},
        // A und B liegen gleichauf; ihr Duell (A-B 2:1) entscheidet in einer Teiltabelle nicht: sie bleiben in
        // der Folge der Haupttabelle, A vor B.
        {Art::Rueckrunde,
         L"1 D|2 A|2 B|4 C",
         {{L"A", {1, 0, 1, 0, 1, 1, 0, 1}},
          {L"B", {1, 0, 1, 0, 1, 1, 0, 1}},
          {L"C", {1, 0, 0, 1, 0, 2, -2, 0}},
          {L"D", {1, 1, 0, 0, 2, 0, 2, 3}}},
         0},
        // Die Tabelle aller fertigen Spiele plus das laufende C-A 1:0; das Dokument gilt danach als geändert.
        {Art::Vorlaeufig,
         L"1 C|2 A|3 D|4 B",
         {{L"A", {5, 2, 1, 2, 5, 6, -1, 7}},
          {L"B", {3, 0, 2, 1, 4, 5, -1, 2}},
          {L"C", {4, 2, 1, 1, 4, 3, 1, 7}},
          {L"D", {4, 1, 2, 1, 4, 3, 1, 5}}},
         1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(JgJTurnierDok::TeiltabellenTitel(f.art)));
        const std::string vorher = Abdruck(dok);
        dok.SetAenderungsStatus(0);
        JgJTurnierDok::TeiltabellenKopie k;
        ASSERT_TRUE(dok.BaueTeiltabelle(f.art, k));
        ASSERT_EQ(k.Anzahl, 4);
        EXPECT_EQ(Tabelle(dok, k.Reihen.get()), f.tabelle);
        EXPECT_EQ(Zaehler(k), f.zaehler);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(k.Reihen[i].Farbe, -1);
            EXPECT_GE(k.Reihen[i].Tln - k.Tln.get(), 0); // Zeilen zeigen in die Kopien
            EXPECT_LT(k.Reihen[i].Tln - k.Tln.get(), 4);
        }
        // Teilnehmer, Zeilen und Spiele des Dokuments bleiben, wie sie waren.
        dok.SetAenderungsStatus(0);
        EXPECT_EQ(Abdruck(dok), vorher);
        dok.BaueTeiltabelle(f.art, k);
        EXPECT_EQ(dok.GetAenderungsStatus(), f.aenderung);
    }
}

TEST_F(Teiltabellen, EinGeaendertesDokumentBleibtGeaendert) {
    dok.SetAenderungsStatus(1);
    JgJTurnierDok::TeiltabellenKopie k;
    ASSERT_TRUE(dok.BaueTeiltabelle(Art::Heim, k));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

TEST(TeiltabellenOhneSpiele, ZeigenNichtsAusserDerVorlaeufigen) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4), {L"A", L"B", L"C", L"D"}));
    // Nur die Hinrunde ist gespielt: die Rückrundentabelle hat nichts.
    Spiele(dok, Plan, 6);
    for (Art art : {Art::Heim, Art::Auswaerts, Art::Hinrunde, Art::Rueckrunde, Art::Vorlaeufig}) {
        SCOPED_TRACE(kvtest::Utf8(JgJTurnierDok::TeiltabellenTitel(art)));
        JgJTurnierDok leer;
        ASSERT_TRUE(Erstelle(leer, Einstellungen(3, 4), {L"A", L"B", L"C", L"D"}));
        JgJTurnierDok::TeiltabellenKopie k;
        EXPECT_EQ(leer.BaueTeiltabelle(art, k), art == Art::Vorlaeufig);
        EXPECT_EQ(dok.BaueTeiltabelle(art, k), art != Art::Rueckrunde);
    }
}

TEST(TeiltabellenOhneRueckrunde, HinUndRueckrundeSindDieGanzeTabelle) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4), {L"A", L"B", L"C", L"D"}));
    Spiele(dok, Plan, 5);
    dok.SortiereTabelle();
    JgJTurnierDok::TeiltabellenKopie hin, rueck;
    ASSERT_TRUE(dok.BaueTeiltabelle(Art::Hinrunde, hin));
    ASSERT_TRUE(dok.BaueTeiltabelle(Art::Rueckrunde, rueck));
    EXPECT_EQ(Tabelle(dok, hin.Reihen.get()), L"1 A|2 C|3 D|4 B");
    EXPECT_EQ(Tabelle(dok, rueck.Reihen.get()), Tabelle(dok, hin.Reihen.get()));
    EXPECT_EQ(Zaehler(rueck), Zaehler(hin));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Teilnehmer* t = dok.GetTeilnehmer(i);
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(Zaehler(hin)[Text(t->Name)][c], t->Zaehler[c]);
    }
}

// Teilnehmer mit gleichem Namen sind in der Teiltabelle verschiedene Zeilen: jede Kopie zählt die Spiele
// ihres Teilnehmers, keine die eines Namensvetters. (Teilnehmer ohne Namen spielen nicht.)
TEST(TeiltabellenOhneNamen, JederTeilnehmerSeineZeile) {
    for (const std::vector<std::wstring>& namen : {std::vector<std::wstring>{L"X", L"Y", L"X", L"Y"}}) {
        SCOPED_TRACE(kvtest::Utf8(namen[0] + L"," + namen[1]));
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4), namen));
        SpielEin(dok, 0, 3, 0);
        SpielEin(dok, 1, 1, 1);
        SpielEin(dok, 2, 0, 2);
        JgJTurnierDok::TeiltabellenKopie hin;
        ASSERT_TRUE(dok.BaueTeiltabelle(Art::Hinrunde, hin));
        std::set<const Teilnehmer*> zeilen;
        for (int i = 0; i < 4; ++i) zeilen.insert(hin.Reihen[i].Tln);
        EXPECT_EQ(zeilen.size(), 4u);
        // Ohne Rückrunde ist die Hinrunde die ganze Tabelle, Teilnehmer für Teilnehmer: Kopie j gehört zum
        // Teilnehmer der Zeile j der Haupttabelle.
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            EXPECT_TRUE(std::equal(std::begin(hin.Tln[j].Zaehler), std::end(hin.Tln[j].Zaehler),
                                   std::begin(dok.GetTabelle()[j].Tln->Zaehler)));
        }
    }
}

TEST(TeiltabellenTyp1, ZaehlenDieEigenenTreffer) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4, 0, 1), {L"A", L"B", L"C", L"D"}));
    Spiele(dok, Plan, 12);
    JgJTurnierDok::TeiltabellenKopie k;
    ASSERT_TRUE(dok.BaueTeiltabelle(Art::Heim, k));
    // SP G U V X P, Gegentore und Differenz gibt es nicht.
    const std::map<std::wstring, Zaehler8> erwartet = {{L"A", {2, 1, 0, 1, 3, 3, 0, 0}},
                                                       {L"B", {2, 0, 2, 0, 3, 2, 0, 0}},
                                                       {L"C", {1, 0, 1, 0, 0, 1, 0, 0}},
                                                       {L"D", {2, 1, 0, 1, 2, 3, 0, 0}}};
    EXPECT_EQ(Zaehler(k), erwartet);
    EXPECT_EQ(Tabelle(dok, k.Reihen.get()), L"1 A|2 D|3 B|4 C");
}

} // namespace
