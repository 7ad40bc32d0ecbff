// Der individuelle Plan: welche Runden gelten, Suchen, Teilnehmer, Tabellen und Runden bearbeiten, Ergebnisse
// buchen und zurücknehmen (Fußball wie Jeder gegen Jeden, Eishockey wie die Liga) und die Ordnung der
// Tabellen mit ihren Platzierungsfolgen.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/standings/EishockeyTabelle.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using kvtest::Text;

ModusEinstellungen Plan(int tabellenModus, int folge, int sieg = 3, int remis = 1) {
    ModusEinstellungen e = kvtest::FreierPlan(tabellenModus, folge);
    e.PunkteSieg = sieg;
    e.PunkteUnentschieden = remis;
    return e;
}

tm Anstoss(int tag, int stunde, int minute) {
    tm t{};
    t.tm_mday = tag;
    t.tm_mon = 3;
    t.tm_year = 2025;
    t.tm_hour = stunde;
    t.tm_min = minute;
    return t;
}

// Teilnehmer in einer Tabelle "T", eine Runde "R" mit den Spielen (Heim, Gast) in dieser Folge.
void Baue(IndividuellesTurnierDok& dok, const std::vector<const wchar_t*>& namen,
          const std::vector<std::pair<const wchar_t*, const wchar_t*>>& spiele) {
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"T"));
    for (const wchar_t* n : namen) {
        ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
        ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 0));
    }
    ASSERT_TRUE(dok.FuegeRundeHinzu(L"R"));
    for (const auto& [h, g] : spiele)
        ASSERT_TRUE(dok.FuegePartieHinzu(0, h, g, true, Anstoss(1, 15, 30)));
}

std::wstring Reihenfolge(const IndividuellesTurnierDok& dok, int tabelle = 0) {
    std::wstring t;
    for (const InvidTabellenreihe& r : dok.GetTabelle(tabelle)->Reihen)
        t += Text(r.Name) + std::to_wstring(r.Platz);
    return t;
}

std::vector<int> Zaehler(const IndividuellesTurnierDok& dok, const wchar_t* name, int anzahl) {
    const Teilnehmer* t = dok.FindeTeilnehmer(name);
    return t ? std::vector<int>(t->Zaehler, t->Zaehler + anzahl) : std::vector<int>();
}

} // namespace

TEST(IndividuellesTurnierDok, RundenartJeTabellenmodus) {
    struct Fall {
        int modus, folge;
        RundenArt art;
    };
    const Fall faelle[] = {{0, 0, RundenArt::Fussball},  {0, 2, RundenArt::Fussball},  {1, 0, RundenArt::Eishockey},
                           {2, 1, RundenArt::Eishockey}, {3, 0, RundenArt::Fussball},  {3, 1, RundenArt::Eishockey},
                           {3, 2, RundenArt::Keine},     {4, 0, RundenArt::Keine},     {-1, 0, RundenArt::Keine}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + "/" + std::to_string(f.folge));
        EXPECT_EQ(IndividuellesTurnierDok::RundenArtVon(f.modus, f.folge), f.art);
    }
    // Ohne geltende Runden findet nichts etwas, und es entsteht keine Runde.
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(3, 2));
    EXPECT_FALSE(dok.FuegeRundeHinzu(L"R"));
    EXPECT_EQ(dok.GetAnzahlAktuelleRunden(), 0);
    EXPECT_EQ(dok.GetAnzahlPartien(0), -1);
    int r = 0, m = 0;
    EXPECT_FALSE(dok.FindePartie(0, L"A", L"B", false, tm{}, r, m));
    EXPECT_EQ(r, -1);
}

TEST(IndividuellesTurnierDok, NeuesTurnierIstLeer) {
    kvtest::TestUmgebung u;
    u.Einstellungen = Plan(1, 0);
    IndividuellesTurnierDok dok(&u);
    ASSERT_EQ(dok.OnNeuesDokument(), 1);
    EXPECT_FALSE(dok.GetAenderungsStatus());
    EXPECT_EQ(Text(dok.GetDateiPfad()), L"unbenannt");
    EXPECT_EQ(dok.GetAnzahlTeilnehmer() + dok.GetAnzahlTabellen() + dok.GetAnzahlRunden() + dok.GetAnzahlEHRunden(), 0);
    EXPECT_EQ(dok.GetAktiveRunde() + dok.GetHalbzeit() + dok.GetSpielzeit(), 0);
    EXPECT_EQ(dok.GetEisPunkte().PenaltySieg, 2);
    IndividuellesTurnierDok ohne;
    EXPECT_EQ(ohne.OnNeuesDokument(), 0);
}

TEST(IndividuellesTurnierDok, SuchenNachNamenUndAnstoss) {
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(0, 0));
    Baue(dok, {L"A", L"B", L"C"}, {{L"C", L"A"}, {L"A", L"B"}});
    // Ein Heimname mit doppeltem Leerzeichen innen und einem am Ende: ohne Leerzeichen verglichen.
    ASSERT_TRUE(dok.BenenneTeilnehmerUm(L"A", L"A  B"));
    int r = -1, m = -1;
    EXPECT_TRUE(dok.FindePartie(0, L"AB", L"B", false, tm{}, r, m));
    EXPECT_EQ(m, 1);
    EXPECT_TRUE(dok.FindePartie(0, L"A B ", L"B", true, Anstoss(1, 15, 30), r, m));
    EXPECT_FALSE(dok.FindePartie(0, L"AB", L"B", true, Anstoss(1, 15, 31), r, m));
    EXPECT_FALSE(dok.FindePartie(0, L"B", L"AB", false, tm{}, r, m)) << "nur in dieser Folge";
    EXPECT_FALSE(dok.FindePartie(1, L"AB", L"B", false, tm{}, r, m)) << "Startrunde hinter der letzten";

    // Beschnitten, genau, und in den Runden der anderen Art.
    EXPECT_TRUE(dok.HatTeilnehmer(L"  C "));
    EXPECT_FALSE(dok.IstTeilnehmerInTabelle(L" C"));
    EXPECT_TRUE(dok.IstTeilnehmerInTabelle(L"C"));
    IndividuellesTurnierDok eis;
    eis.ErstelleNeu(Plan(1, 0));
    Baue(eis, {L"X", L"Y"}, {{L"X", L"Y"}});
    EXPECT_TRUE(eis.IstTeilnehmerInPartie(L" Y "));
    EXPECT_FALSE(eis.IstTeilnehmerInPartie(L"Z"));
}

TEST(IndividuellesTurnierDok, RundeNachAnstoss) {
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(0, 0));
    Baue(dok, {L"A", L"B"}, {});
    tm silvester = Anstoss(31, 18, 0);
    silvester.tm_mon = 12;
    silvester.tm_year = 2024;
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"A", L"B", true, Anstoss(2, 15, 30)));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"B", L"A", true, silvester));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"A", L"B", true, Anstoss(2, 15, 30)));
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"B", L"A", true, Anstoss(1, 20, 0)));
    // Der 31.12. des Vorjahrs zuerst. Gleiche Anstöße tauschen nie miteinander, doch der Tausch mit dem
    // 1.3. stellt Spiel 0 hinter Spiel 2 (das Tauschverfahren der Pläne, nicht stabil).
    EXPECT_EQ(dok.RundeNachAnstoss(0), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_TRUE(dok.RundeNachAnstoss(1).empty());
}

// Tabellenmodus 0: A–B 2:1, B–A 3:1, A–C 4:0, B–C 3:1. A und B stehen gleich in Punkten, Differenz und
// Toren; der direkte Vergleich (3:4 Tore) setzt B vor A. Folge 0 trennt die Plätze dort, Folge 2 nur bis
// zu den Punkten des Vergleichs (je 3), also 1, 1, 3.
TEST(IndividuellesTurnierDok, FussballtabelleJeFolge) {
    struct Fall {
        int folge;
        const wchar_t* erwartet;
    };
    for (const Fall& f : {Fall{0, L"B1A2C3"}, Fall{1, L"B1A2C3"}, Fall{2, L"B1A1C3"}}) {
        SCOPED_TRACE(f.folge);
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(0, f.folge));
        Baue(dok, {L"A", L"B", L"C"}, {{L"A", L"B"}, {L"B", L"A"}, {L"A", L"C"}, {L"B", L"C"}});
        const int tore[4][2] = {{2, 1}, {3, 1}, {4, 0}, {3, 1}};
        for (int m = 0; m < 4; ++m)
            ASSERT_TRUE(dok.SetzeErgebnis(0, m, tore[m][0], tore[m][1], true));
        EXPECT_EQ(Reihenfolge(dok), f.erwartet);
        // SP, G, U, V, X+, X-, XD, P
        EXPECT_EQ(Zaehler(dok, L"A", 8), (std::vector<int>{3, 2, 0, 1, 7, 4, 3, 6}));
        EXPECT_EQ(Zaehler(dok, L"B", 8), (std::vector<int>{3, 2, 0, 1, 7, 4, 3, 6}));
        EXPECT_EQ(Zaehler(dok, L"C", 8), (std::vector<int>{2, 0, 0, 2, 1, 7, -6, 0}));
    }
}

// Folge 1: Punkte, direkter Vergleich, Tordifferenz, Tore, Auswärtstore, Siege, Auswärtssiege; Plätze trennen
// nur die ersten vier. Je Fall die Spiele (Heim, Gast, Tore) einer Runde.
TEST(IndividuellesTurnierDok, FussballFolgeEins) {
    struct Spiel {
        const wchar_t *heim, *gast;
        int h, g;
    };
    struct Fall {
        const char* was;
        int folge;
        std::vector<Spiel> spiele;
        const wchar_t* erwartet;
    };
    // A und B je 4 Punkte, B mit der besseren Differenz (+3 gegen +1), A gewann das Duell.
    const std::vector<Spiel> vergleich = {{L"A", L"B", 1, 0}, {L"B", L"D", 4, 0}, {L"A", L"D", 0, 0}, {L"B", L"C", 0, 0}};
    const Fall faelle[] = {
        {"Folge 0: Differenz vor Vergleich", 0, vergleich, L"B1A2C3D4"},
        {"Folge 1: Vergleich vor Differenz", 1, vergleich, L"A1B2C3D4"},
        // A und B ohne Duell gleich in Punkten, Differenz, Toren und Auswärtstoren: A hat einen Sieg, B drei
        // Remis; der Sieg ordnet, der Platz bleibt geteilt.
        {"Siege", 1,
         {{L"A", L"C", 1, 0}, {L"A", L"D", 0, 1}, {L"B", L"C", 1, 1}, {L"B", L"D", 0, 0}, {L"B", L"C", 0, 0}},
         L"D1A2B2C4"},
        // Dazu gleich in Siegen: A gewann auswärts, B daheim.
        {"Auswärtssiege", 1,
         {{L"C", L"A", 0, 1}, {L"A", L"D", 1, 2}, {L"B", L"C", 1, 0}, {L"D", L"B", 2, 1}},
         L"D1A2B2C4"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(0, f.folge));
        std::vector<std::pair<const wchar_t*, const wchar_t*>> paare;
        for (const Spiel& sp : f.spiele) paare.emplace_back(sp.heim, sp.gast);
        Baue(dok, {L"D", L"C", L"B", L"A"}, paare);
        for (size_t m = 0; m < f.spiele.size(); ++m)
            ASSERT_TRUE(dok.SetzeErgebnis(0, static_cast<int>(m), f.spiele[m].h, f.spiele[m].g, true));
        EXPECT_EQ(Reihenfolge(dok), f.erwartet);
    }
}

// Ein Remis bringt beiden die Remispunkte und ein Remis; Zurücknehmen stellt jeden Zähler wieder her, neue
// Punktwerte rechnen aus den Zählern.
TEST(IndividuellesTurnierDok, FussballRemisUndZuruecknehmen) {
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(0, 0, 3, 1));
    Baue(dok, {L"A", L"B"}, {{L"A", L"B"}});
    kvtest::Zuschauer zuschauer(&dok);
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 1, true));
    EXPECT_TRUE(dok.GetAenderungsStatus());
    EXPECT_EQ(zuschauer.meldungen.size(), 1u);
    EXPECT_EQ(Zaehler(dok, L"A", 8), (std::vector<int>{1, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(Zaehler(dok, L"B", 8), (std::vector<int>{1, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_FALSE(dok.SetzeErgebnis(0, 0, 1, 1, true)) << "nichts geändert";
    ASSERT_TRUE(dok.SetzePunktwerte(2, 3, {}));
    EXPECT_EQ(dok.FindeTeilnehmer(L"A")->Zaehler[TzPunkte], 3);
    ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
    EXPECT_EQ(Zaehler(dok, L"A", 16), std::vector<int>(16, 0));
    EXPECT_EQ(Zaehler(dok, L"B", 16), std::vector<int>(16, 0));
    EXPECT_EQ(dok.GetPartie(0, 0)->ToreHeim, 1) << "der Stand bleibt stehen";
    EXPECT_FALSE(dok.OeffneErgebnis(0, 0));
    // Ein geändertes Ergebnis nimmt das alte heraus.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 2, 0, true));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 0, 1, true));
    EXPECT_EQ(Zaehler(dok, L"A", 8), (std::vector<int>{1, 0, 0, 1, 0, 1, -1, 0}));
    EXPECT_EQ(Zaehler(dok, L"B", 8), (std::vector<int>{1, 1, 0, 0, 1, 0, 1, 2}));
}

// Modus 1 und 2: 3:2 nach Penaltyschießen bringt Heim 2 Punkte und einen Penaltysieg, Gast 1 Punkt und eine
// Penaltyniederlage; Zurücknehmen löscht beides und die Marke. Ein Remis bringt die Remispunkte, und neue
// Punktwerte behalten sie.
TEST(IndividuellesTurnierDok, EishockeyBuchenUndZuruecknehmen) {
    for (int modus : {1, 2}) {
        SCOPED_TRACE(modus);
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(modus, 0, 3, 1));
        Baue(dok, {L"H", L"G"}, {{L"H", L"G"}, {L"G", L"H"}});
        ASSERT_TRUE(dok.SetzeEHErgebnis(0, 0, 3, 2, EHEntscheidung::Penalty));
        // SP, S, OTS, PS, N, OTN, PN, Tore+, Tore-, Pkt.
        EXPECT_EQ(Zaehler(dok, L"H", 10), (std::vector<int>{1, 0, 0, 1, 0, 0, 0, 3, 2, 2}));
        EXPECT_EQ(Zaehler(dok, L"G", 10), (std::vector<int>{1, 0, 0, 0, 0, 0, 1, 2, 3, 1}));
        const EHPartie* p = dok.GetEHPartie(0, 0);
        EXPECT_TRUE(p->Penalty);
        EXPECT_FALSE(p->Overtime);
        EXPECT_EQ(p->Drittel[DwPenaltyHeim], 1);
        ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
        EXPECT_FALSE(p->Penalty);
        EXPECT_EQ(Zaehler(dok, L"H", 16), std::vector<int>(16, 0));
        EXPECT_EQ(Zaehler(dok, L"G", 16), std::vector<int>(16, 0));

        ASSERT_TRUE(dok.SetzeEHErgebnis(0, 1, 2, 2, EHEntscheidung::Regulaer));
        EXPECT_EQ(dok.FindeTeilnehmer(L"H")->Zaehler[EzPunkte], 1);
        ASSERT_TRUE(dok.SetzePunktwerte(3, 1, {3, 2, 1, 2, 1}));
        EXPECT_EQ(dok.FindeTeilnehmer(L"H")->Zaehler[EzPunkte], 1) << "das Remis behält seinen Punkt";
        EXPECT_EQ(dok.FindeTeilnehmer(L"G")->Zaehler[EzPunkte], 1);
    }
}

// Modus 2: 7 Punkte aus 3 Spielen sind 233 je hundert Spiele; wer kein Spiel hat, steht hinten und zählt
// beim Nummerieren mit dem Schnitt 0: er bekommt seinen eigenen Platz. Zwei ohne Spiel teilen sich einen;
// ihre Folge ergibt das Ordnen von der Teilnehmerliste aus.
TEST(IndividuellesTurnierDok, EishockeyPunkteJeSpiel) {
    Teilnehmer t;
    t.Zaehler[EzSpiele] = 3;
    t.Zaehler[EzPunkte] = 7;
    EXPECT_EQ(eishockeytabelle::PunkteJeSpiel(t), 233);
    t.Zaehler[EzSpiele] = 100;
    t.Zaehler[EzPunkte] = 233;
    EXPECT_EQ(eishockeytabelle::PunkteJeSpiel(t), 233);

    struct Fall {
        int folge;
        std::vector<const wchar_t*> namen;
        const wchar_t* erwartet;
    };
    // A 6/3 = 200, C 4/3 = 133, B 2/2 = 100.
    const Fall faelle[] = {{0, {L"Ohne", L"A", L"B", L"C"}, L"A1C2B3Ohne4"},
                           {1, {L"Ohne", L"A", L"B", L"C"}, L"A1C2B3Ohne4"},
                           {0, {L"A", L"Ohne", L"B", L"Leer", L"C"}, L"A1C2B3Leer4Ohne4"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kvtest::Utf8(f.erwartet));
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(2, f.folge, 3, 0));
        Baue(dok, f.namen, {{L"A", L"B"}, {L"B", L"C"}, {L"A", L"C"}, {L"C", L"A"}});
        ASSERT_TRUE(dok.SetzeEHErgebnis(0, 0, 1, 0, EHEntscheidung::Regulaer)); // A 3
        ASSERT_TRUE(dok.SetzeEHErgebnis(0, 1, 2, 1, EHEntscheidung::Overtime)); // B 2, C 1
        ASSERT_TRUE(dok.SetzeEHErgebnis(0, 2, 2, 3, EHEntscheidung::Regulaer)); // C 3
        ASSERT_TRUE(dok.SetzeEHErgebnis(0, 3, 1, 5, EHEntscheidung::Regulaer)); // A 3
        EXPECT_EQ(Reihenfolge(dok), f.erwartet);
    }
}

// Der direkte Vergleich im Eishockey: A und B stehen gleich in Punkten (3), Differenz (0) und Toren (3); A
// gewann das Duell und steht vorn, C hat weniger Tore.
TEST(IndividuellesTurnierDok, EishockeyDirekterVergleich) {
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(1, 0, 3, 0));
    Baue(dok, {L"C", L"B", L"A"}, {{L"A", L"B"}, {L"B", L"C"}, {L"A", L"C"}});
    ASSERT_TRUE(dok.SetzeEHErgebnis(0, 0, 3, 2, EHEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeEHErgebnis(0, 1, 1, 0, EHEntscheidung::Regulaer));
    ASSERT_TRUE(dok.SetzeEHErgebnis(0, 2, 0, 1, EHEntscheidung::Regulaer));
    EXPECT_EQ(Zaehler(dok, L"A", 10), Zaehler(dok, L"B", 10));
    EXPECT_EQ(Reihenfolge(dok), L"A1B2C3");
}

TEST(IndividuellesTurnierDok, TeilnehmerUmbenennenUndLoeschen) {
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(0, 0));
    Baue(dok, {L"A", L"B", L"C"}, {{L"A", L"B"}});
    ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(L"D", L"Liste", 4));
    EXPECT_FALSE(dok.FuegeTeilnehmerHinzu(L" d ")) << "schon da, ohne Groß und Klein";
    EXPECT_FALSE(dok.FuegeTeilnehmerHinzu(L"  "));

    // Ein Name, den ein anderer trägt, und ein leerer Name werden abgelehnt; sonst heißt er überall neu.
    dok.SetAenderungsStatus(0);
    EXPECT_FALSE(dok.BenenneTeilnehmerUm(L"A", L"b"));
    EXPECT_FALSE(dok.BenenneTeilnehmerUm(L"A", L""));
    EXPECT_FALSE(dok.GetAenderungsStatus());
    ASSERT_TRUE(dok.BenenneTeilnehmerUm(L"D", L"Dora"));
    EXPECT_EQ(Text(dok.GetTeilnehmer(3)->ImageListName), L"") << "das Logo gehörte dem alten Namen";
    EXPECT_EQ(dok.GetTeilnehmer(3)->IndexIcon, -1);
    ASSERT_TRUE(dok.BenenneTeilnehmerUm(L"A", L"Anna"));
    EXPECT_EQ(Text(dok.GetPartie(0, 0)->Heim), L"Anna");
    EXPECT_TRUE(dok.IstTeilnehmerInTabelle(L"Anna"));
    EXPECT_TRUE(dok.GetAenderungsStatus());

    // Wer in einem Spiel steht, bleibt; sonst gehen Teilnehmer und Zeile.
    EXPECT_FALSE(dok.LoescheTeilnehmer(L"Anna"));
    EXPECT_FALSE(dok.EntferneAusTabelle(L"B"));
    ASSERT_TRUE(dok.LoescheTeilnehmer(L"C"));
    EXPECT_FALSE(dok.IstTeilnehmerInTabelle(L"C"));
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 3);
    // Jeder steht in höchstens einer Tabelle.
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Zwei"));
    EXPECT_FALSE(dok.SetzeInTabelle(KvStringW(L"Anna"), 1));
    ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(L"Dora"), 1));
    EXPECT_FALSE(dok.SetzeInTabelle(KvStringW(L"Niemand"), 1));
}

TEST(IndividuellesTurnierDok, TabellenUndRundenBearbeiten) {
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(0, 0));
    Baue(dok, {L"A", L"B"}, {{L"A", L"B"}});
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"Leer"));
    ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(L"E"));
    ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(L"E"), 1));
    EXPECT_FALSE(dok.FuegeTabelleHinzu(L"T"));
    EXPECT_FALSE(dok.BenenneTabelleUm(0, L"Leer"));
    ASSERT_TRUE(dok.BenenneTabelleUm(1, L"Neu"));
    // Eine Tabelle, deren Teilnehmer spielt, bleibt; sonst geht sie mit ihren Teilnehmern.
    EXPECT_FALSE(dok.LoescheTabelle(0));
    ASSERT_TRUE(dok.LoescheTabelle(1));
    EXPECT_FALSE(dok.HatTeilnehmer(L"E"));

    ASSERT_TRUE(dok.FuegeRundeHinzu(L"R3"));
    ASSERT_TRUE(dok.FuegeRundeEin(0, L"R2"));
    EXPECT_FALSE(dok.FuegeRundeEin(5, L"R9"));
    EXPECT_FALSE(dok.FuegeRundeHinzu(L"R2"));
    EXPECT_EQ(Text(dok.GetRunde(1)->Name), L"R2");
    EXPECT_EQ(dok.HoleRundenIndex(L"R3"), 2);
    ASSERT_TRUE(dok.BenenneRundeUm(2, L"R4"));
    // Eine Runde mit einem fertigen Spiel bleibt.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, true));
    EXPECT_FALSE(dok.LoescheRunde(0));
    EXPECT_FALSE(dok.LoeschePartie(0, 0));
    ASSERT_TRUE(dok.LoescheRunde(1));
    EXPECT_EQ(dok.GetAnzahlRunden(), 2);
    EXPECT_FALSE(dok.FuegePartieHinzu(0, L"A", L"A", false, tm{}));
    EXPECT_FALSE(dok.FuegePartieHinzu(0, L"A", L"X", false, tm{}));
}

// Ein neuer Plan: ohne fertiges Spiel teilen sich alle Zeilen einer Tabelle Platz 1, geordnet von der Folge
// der Teilnehmerliste aus, wie immer sie hineinkamen; eine Zeile allein steht auf Platz 1. Eine Tabelle mit einer
// Zeile wird nicht geordnet: bleibt nur der Zweite, behält er seinen Platz, auch nach Speichern und Öffnen.
TEST(IndividuellesTurnierDok, NeuerPlanUndEinzelneZeile) {
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(modus, 0));
        ASSERT_TRUE(dok.FuegeTabelleHinzu(L"T"));
        ASSERT_TRUE(dok.FuegeTabelleHinzu(L"U"));
        for (const wchar_t* n : {L"A", L"B", L"C", L"D"}) ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
        ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(L"D"), 1));
        EXPECT_EQ(Reihenfolge(dok, 1), L"D1");
        for (const wchar_t* n : {L"C", L"A", L"B"}) ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 0));
        // Im Modus 2 weicht ein Teilnehmer ohne Spiel jedem anderen: der Tausch kehrt die Folge um.
        EXPECT_EQ(Reihenfolge(dok, 0), modus == 2 ? L"C1B1A1" : L"A1B1C1");
    }

    kvtest::TempOrdner ordner;
    IndividuellesTurnierDok dok;
    dok.ErstelleNeu(Plan(0, 0));
    Baue(dok, {L"Z"}, {});
    ASSERT_TRUE(dok.FuegeTabelleHinzu(L"U"));
    for (const wchar_t* n : {L"X", L"Y"}) {
        ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(n));
        ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(n), 1));
    }
    ASSERT_TRUE(dok.FuegePartieHinzu(0, L"Z", L"X", false, tm{}));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, true));
    ASSERT_EQ(Reihenfolge(dok, 1), L"Y1X2");
    ASSERT_TRUE(dok.EntferneAusTabelle(L"Y"));
    EXPECT_EQ(Reihenfolge(dok, 1), L"X2");
    ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
    EXPECT_EQ(Reihenfolge(dok, 1), L"X2");
    const std::wstring pfad = ordner.Datei(L"einzeln.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    IndividuellesTurnierDok wieder;
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(Reihenfolge(wieder, 1), L"X2");
    ASSERT_TRUE(wieder.SetzeInTabelle(KvStringW(L"Y"), 1));
    EXPECT_EQ(Reihenfolge(wieder, 1), L"X1Y1");
    wieder.OnCloseDokument();
}

// Ein Spiel, das aus den Tabellen geht und wieder hinein, behält Stand und Marken; nur seine Zählung wandert.
TEST(IndividuellesTurnierDok, SpielZwischenZaehlenUndNichtZaehlen) {
    for (int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(modus, 0));
        Baue(dok, {L"A", L"B"}, {{L"A", L"B"}});
        if (modus == 0)
            ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 2, 1, true));
        else
            ASSERT_TRUE(dok.SetzeEHErgebnis(0, 0, 2, 1, EHEntscheidung::Overtime));
        const std::vector<int> gebucht = Zaehler(dok, L"A", 16);
        ASSERT_TRUE(dok.SetzeInTabelle(0, 0, false));
        EXPECT_EQ(Zaehler(dok, L"A", 16), std::vector<int>(16, 0));
        IndividuellesTurnierDok::SpielSicht s;
        ASSERT_TRUE(dok.GetSpiel(0, 0, s));
        EXPECT_TRUE(s.Fertig);
        EXPECT_FALSE(s.InTabelle);
        EXPECT_EQ(s.ToreHeim, 2);
        EXPECT_EQ(s.Overtime, modus == 1);
        EXPECT_FALSE(dok.SetzeInTabelle(0, 0, false));
        ASSERT_TRUE(dok.SetzeInTabelle(0, 0, true));
        EXPECT_EQ(Zaehler(dok, L"A", 16), gebucht);
        ASSERT_TRUE(dok.GetSpiel(0, 0, s));
        EXPECT_EQ(s.Overtime, modus == 1);
    }
}


// Ein offenes Spiel hält seinen Stand und zählt damit im direkten Vergleich: was es wegnimmt oder leert,
// ordnet die Tabelle neu (Spiel löschen, Runde löschen, eine Seite neu besetzen). Ohne Vergleich gilt die
// Folge der Teilnehmer, nicht die vorige Tabelle.
TEST(IndividuellesTurnierDok, OffenesDuellWegOrdnetNeu) {
    struct Fall {
        const char* name;
        bool (*schritt)(IndividuellesTurnierDok&);
    };
    const Fall faelle[] = {
        {"Spiel löschen", [](IndividuellesTurnierDok& d) { return d.LoeschePartie(0, 0); }},
        {"Runde löschen", [](IndividuellesTurnierDok& d) { return d.LoescheRunde(0); }},
        {"Seite neu besetzen", [](IndividuellesTurnierDok& d) { return d.SetzeSeite(0, 0, 2, KvStringW(L"C")); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IndividuellesTurnierDok dok;
        dok.ErstelleNeu(Plan(0, 0));
        Baue(dok, {L"A", L"B", L"C"}, {{L"A", L"B"}});
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 0, 2, false));
        ASSERT_EQ(Reihenfolge(dok), L"B1A2C2");
        ASSERT_TRUE(f.schritt(dok));
        EXPECT_EQ(Reihenfolge(dok), L"A1B1C1");
    }
}

// Dieselben Ergebnisse in der Folge der Runde, rückwärts und gemischt (dort jedes erst falsch, wieder geöffnet,
// dann richtig): dieselben Tabellen, Plätze und Bytes. Sechs Teams mit 3 Punkten, darunter ein Kreis im
// direkten Vergleich bei gleichen Differenzen und Toren (A schlägt B, B schlägt C, C schlägt A) und D und E,
// die nur ihr Duell trennt; in der zweiten Tabelle ein Remis. Im Fußball (Folge 1) kommt der direkte Vergleich
// gleich nach den Punkten, im Eishockey nach den Toren.
TEST(IndividuellesTurnierDok, FolgeDerEingabeAendertNichts) {
    struct Spiel {
        const wchar_t *heim, *gast;
        int toreHeim, toreGast;
    };
    const std::vector<Spiel> spiele = {{L"A", L"B", 1, 0}, {L"B", L"C", 1, 0}, {L"C", L"A", 1, 0},
                                       {L"D", L"E", 1, 0}, {L"E", L"F", 1, 0}, {L"I", L"D", 1, 0},
                                       {L"G", L"H", 1, 1}};
    std::vector<int> plan(spiele.size());
    for (size_t i = 0; i < plan.size(); ++i) plan[i] = static_cast<int>(i);
    const std::vector<int> rueckwaerts(plan.rbegin(), plan.rend());
    std::vector<int> gemischt = plan;
    std::mt19937 zufall(20261217);
    std::shuffle(gemischt.begin(), gemischt.end(), zufall);
    const struct {
        const char* name;
        const std::vector<int>& folge;
        bool umweg;
    } folgen[] = {{"Plan", plan, false}, {"rückwärts", rueckwaerts, false}, {"gemischt", gemischt, true}};

    for (int modus : {0, 1}) {
        SCOPED_TRACE(modus == 0 ? "Fußball" : "Eishockey");
        kvtest::TempOrdner ordner;
        std::wstring ersteTabellen;
        std::vector<unsigned char> ersteBytes;
        int n = 0;
        for (const auto& f : folgen) {
            SCOPED_TRACE(f.name);
            kvtest::TestUmgebung u;
            IndividuellesTurnierDok dok(&u);
            dok.ErstelleNeu(Plan(modus, modus == 0 ? 1 : 0));
            Baue(dok, {L"A", L"B", L"C", L"D", L"E", L"F", L"I"}, {});
            ASSERT_TRUE(dok.FuegeTabelleHinzu(L"U"));
            for (const wchar_t* name : {L"G", L"H"}) {
                ASSERT_TRUE(dok.FuegeTeilnehmerHinzu(name));
                ASSERT_TRUE(dok.SetzeInTabelle(KvStringW(name), 1));
            }
            for (const Spiel& s : spiele)
                ASSERT_TRUE(dok.FuegePartieHinzu(0, s.heim, s.gast, true, Anstoss(1, 15, 30)));
            const auto trage = [&](int i, int heim, int gast) {
                return modus == 0 ? dok.SetzeErgebnis(0, i, heim, gast, true)
                                  : dok.SetzeEHErgebnis(0, i, heim, gast, EHEntscheidung::Regulaer);
            };
            for (int i : f.folge) {
                if (f.umweg) {
                    ASSERT_TRUE(trage(i, 0, 5));
                    ASSERT_TRUE(dok.OeffneErgebnis(0, i));
                }
                const Spiel& s = spiele[static_cast<size_t>(i)];
                ASSERT_TRUE(trage(i, s.toreHeim, s.toreGast));
            }
            const std::wstring tabellen = Reihenfolge(dok, 0) + L"/" + Reihenfolge(dok, 1);
            const std::wstring pfad = ordner.Datei((L"folge" + std::to_wstring(++n) + L".kvt").c_str());
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument();
            if (ersteTabellen.empty()) {
                ersteTabellen = tabellen;
                ersteBytes = kvtest::LeseDatei(pfad);
                // F ohne Punkt zuletzt; im Fußball liegt H durch sein Auswärtstor vorn, auf demselben Platz.
                EXPECT_EQ(tabellen.substr(tabellen.find(L'F')), modus == 0 ? L"F7/H1G1" : L"F7/G1H1");
                continue;
            }
            EXPECT_EQ(tabellen, ersteTabellen);
            EXPECT_TRUE(kvtest::LeseDatei(pfad) == ersteBytes);
        }
    }
}
