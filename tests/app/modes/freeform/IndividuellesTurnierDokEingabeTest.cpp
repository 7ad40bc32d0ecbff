// Was die Ansichten des individuellen Plans am Dokument ändern: Stand aus dem Ergebnisdialog, Seiten (auch
// "Feld löschen"), Seitentausch, Tore, besondere Plätze; dazu Torschützen, Suche und die vorläufige Tabelle
// auf Kopien.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

// Tabellenmodus mit 3/1 Punkten (Eishockey: 3, OT 2/1, Penalty 2/1), Teilnehmer in einer Tabelle "T", eine
// Runde mit den Spielen (Heim, Gast).
struct Plan {
    explicit Plan(int modus, std::vector<std::pair<const wchar_t*, const wchar_t*>> spiele,
                  std::vector<const wchar_t*> namen = {L"Adler", L"Bären", L"Füchse"}) {
        dok.ErstelleNeu(kvtest::FreierPlan(modus));
        EXPECT_TRUE(dok.FuegeTabelleHinzu(L"T"));
        for (const wchar_t* n : namen) {
            EXPECT_TRUE(dok.FuegeTeilnehmerHinzu(n));
            EXPECT_TRUE(dok.SetzeInTabelle(KvStringW(n), 0));
        }
        EXPECT_TRUE(dok.FuegeRundeHinzu(L"R"));
        for (const auto& [h, g] : spiele) EXPECT_TRUE(dok.FuegePartieHinzu(0, h, g, false, tm{}, true));
        dok.SetAenderungsStatus(0);
    }
    IndividuellesTurnierDok dok;
};

Trefferliste Tor(int seite, int heim, int gast, const wchar_t* schuetze = L"Kane") {
    Trefferliste t;
    t.Seite = seite;
    t.StandHeim = heim;
    t.StandGast = gast;
    t.Torschuetze = schuetze;
    t.Minute = L"10";
    return t;
}

std::vector<std::pair<int, int>> Staende(const IndividuellesTurnierDok& dok, int partie) {
    std::vector<std::pair<int, int>> s;
    const KvArray<Trefferliste>* tore = dok.GetTore(0, partie);
    for (long long i = 0; tore && i < tore->GetAnzahlElemente(); ++i)
        s.emplace_back((*tore)[i].StandHeim, (*tore)[i].StandGast);
    return s;
}

int Zaehler(const IndividuellesTurnierDok& dok, const wchar_t* name, int z) {
    const Teilnehmer* t = dok.FindeTeilnehmer(name);
    return t ? t->Zaehler[z] : -1;
}

IndividuellesTurnierDok::Stand Stand(int heim, int gast, bool fertig, bool laeuft) {
    IndividuellesTurnierDok::Stand s;
    s.Heim = heim;
    s.Gast = gast;
    s.Fertig = fertig;
    s.Laeuft = laeuft;
    return s;
}

} // namespace

// Der Ergebnisdialog: "Aktiv" bucht nichts, "Fertig" bucht, "Offen" öffnet in einem Schritt; Eishockey nimmt
// alle zehn Drittelwerte und die Entscheidung.
TEST(IndividuellEingabe, StandAusDemErgebnisdialog) {
    Plan f(0, {{L"Adler", L"Bären"}});
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(1, 0, false, true)));
    EXPECT_TRUE(f.dok.GetPartie(0, 0)->Laeuft);
    EXPECT_EQ(Zaehler(f.dok, L"Adler", TzSpiele), 0);
    EXPECT_TRUE(f.dok.GetAenderungsStatus());
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(2, 1, true, false)));
    EXPECT_FALSE(f.dok.GetPartie(0, 0)->Laeuft);
    EXPECT_EQ(Zaehler(f.dok, L"Adler", TzPunkte), 3);
    // "Offen" nach "schon fertig": das Spiel wird offen mit seinem Stand, ohne Schritt davor.
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(2, 1, false, false)));
    EXPECT_FALSE(f.dok.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(Zaehler(f.dok, L"Adler", TzSpiele), 0);
    EXPECT_EQ(f.dok.GetPartie(0, 0)->ToreHeim, 2);
    EXPECT_FALSE(f.dok.TrageStandEin(0, 1, Stand(1, 0, true, false)));
    EXPECT_FALSE(f.dok.TrageStandEin(0, 0, Stand(-1, 0, true, false)));

    Plan e(1, {{L"Adler", L"Bären"}});
    IndividuellesTurnierDok::Stand s = Stand(3, 2, true, false);
    const int drittel[DelPartie::AnzahlDrittelwerte] = {1, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    std::copy(drittel, drittel + DelPartie::AnzahlDrittelwerte, s.Drittel);
    s.Art = EHEntscheidung::Overtime;
    ASSERT_TRUE(e.dok.TrageStandEin(0, 0, s));
    const EHPartie* p = e.dok.GetEHPartie(0, 0);
    EXPECT_TRUE(p->Overtime);
    EXPECT_FALSE(p->Penalty);
    EXPECT_TRUE(std::equal(drittel, drittel + DelPartie::AnzahlDrittelwerte, p->Drittel));
    EXPECT_EQ(Zaehler(e.dok, L"Adler", EzPunkte), 2);
    EXPECT_EQ(Zaehler(e.dok, L"Bären", EzPunkte), 1);
}

// Was der Dialog über einem fertigen Spiel zeigt (GetStand), gibt "Fertig" ohne neue Eingabe unverändert
// zurück: dieselbe Art (normal, Entscheidung, Los; Eishockey mit allen zehn Werten und Overtime oder
// Penalty), kein Schritt, keine Änderungsmarke, dieselben Bytes. Ein neuer Stand ersetzt den alten in einem
// Schritt; einen Stand, den die Eingabe ablehnt, meldet schon die Prüfung, ohne etwas zu ändern.
TEST(IndividuellEingabe, DerselbeStandAendertNichts) {
    kvtest::TestUmgebung umgebung;
    kvtest::TempOrdner ordner;
    int datei = 0;
    // Das Dokument hält seine Datei: erst das zweite Speichern gibt die erste zum Lesen frei.
    const auto bytes = [&](IndividuellesTurnierDok& d) {
        const std::wstring erste = ordner.Datei((L"s" + std::to_wstring(datei++) + L".kvt").c_str());
        const std::wstring zweite = ordner.Datei((L"s" + std::to_wstring(datei++) + L".kvt").c_str());
        EXPECT_TRUE(d.OnSpeichernDokument(erste.c_str()));
        EXPECT_TRUE(d.OnSpeichernDokument(zweite.c_str()));
        return kvtest::LeseDatei(erste);
    };
    struct Fall {
        const char* name;
        int modus;
        IndividuellesTurnierDok::Stand stand;
    };
    IndividuellesTurnierDok::Stand entscheidung = Stand(3, 2, true, false), los = Stand(0, 1, true, false),
                                   ot = Stand(3, 2, true, false), ps = Stand(2, 3, true, false);
    entscheidung.Entscheidung = true;
    los.Los = true;
    const int drittelOt[DelPartie::AnzahlDrittelwerte] = {1, 0, 0, 1, 1, 1, 1, 0, 0, 0};
    const int drittelPs[DelPartie::AnzahlDrittelwerte] = {0, 0, 1, 1, 1, 1, 0, 0, 0, 1};
    std::copy(std::begin(drittelOt), std::end(drittelOt), ot.Drittel);
    std::copy(std::begin(drittelPs), std::end(drittelPs), ps.Drittel);
    ot.Art = EHEntscheidung::Overtime;
    ps.Art = EHEntscheidung::Penalty;
    const Fall faelle[] = {{"normal", 0, Stand(2, 1, true, false)},
                           {"Entscheidung", 0, entscheidung},
                           {"Los", 0, los},
                           {"läuft", 0, Stand(1, 1, false, true)},
                           {"Overtime", 1, ot},
                           {"Penalty", 2, ps}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Plan p(fall.modus, {{L"Adler", L"Bären"}});
        p.dok.SetUmgebung(&umgebung);
        ASSERT_TRUE(p.dok.TrageStandEin(0, 0, fall.stand));
        p.dok.SetAenderungsStatus(0);
        const std::vector<unsigned char> vorher = bytes(p.dok);
        IndividuellesTurnierDok::Stand gezeigt;
        ASSERT_TRUE(p.dok.GetStand(0, 0, gezeigt));
        EXPECT_EQ(gezeigt.Fertig, fall.stand.Fertig);
        EXPECT_EQ(gezeigt.Entscheidung, fall.stand.Entscheidung);
        EXPECT_EQ(gezeigt.Los, fall.stand.Los);
        EXPECT_EQ(gezeigt.Art, fall.stand.Art);
        EXPECT_TRUE(std::equal(std::begin(gezeigt.Drittel), std::end(gezeigt.Drittel), fall.stand.Drittel));
        EXPECT_FALSE(p.dok.TrageStandEin(0, 0, gezeigt));
        EXPECT_FALSE(p.dok.GetAenderungsStatus());
        EXPECT_EQ(bytes(p.dok), vorher);

        umgebung.Meldungen.clear();
        EXPECT_FALSE(p.dok.PruefeStand(Stand(1000, 0, true, false)));
        EXPECT_EQ(umgebung.Meldungen.size(), 1u);
        EXPECT_TRUE(p.dok.PruefeStand(Stand(999, 0, true, false)));
        EXPECT_EQ(bytes(p.dok), vorher);
        p.dok.SetUmgebung(nullptr);
    }
}

// Eine Seite bekommt einen Teilnehmer oder wird leer; Stand, "läuft" und Tore gehen dabei; ein fertiges Spiel,
// ein Fremder und der Gegner selbst bleiben draußen.
TEST(IndividuellEingabe, SeiteSetzenUndLeeren) {
    Plan f(0, {{L"Adler", L"Bären"}});
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(2, 1, false, true)));
    ASSERT_TRUE(f.dok.FuegeTorHinzu(0, 0, Tor(1, 1, 0)));
    struct Fall {
        int seite;
        const wchar_t* name;
        bool geht;
    } faelle[] = {{1, L"Niemand", false}, {2, L"Adler", false}, {3, L"Füchse", false}, {1, L"", true},
                  {1, L"Füchse", true}};
    for (const Fall& fall : faelle)
        EXPECT_EQ(f.dok.SetzeSeite(0, 0, fall.seite, KvStringW(fall.name)), fall.geht) << kvtest::Utf8(fall.name);
    const RndPartie* p = f.dok.GetPartie(0, 0);
    EXPECT_EQ(Text(p->Heim), L"Füchse");
    EXPECT_EQ(p->ToreHeim + p->ToreGast, 0);
    EXPECT_FALSE(p->Laeuft);
    EXPECT_EQ(p->Treffer.GetAnzahlElemente(), 0);
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(1, 0, true, false)));
    EXPECT_FALSE(f.dok.SetzeSeite(0, 0, 2, KvStringW(L"")));
}

// Tauschen: Namen, Stand, Tore (Seite und Stand), Drittelpaare; ein fertiges Ergebnis zählt danach für die
// neuen Seiten (Auswärtstore).
TEST(IndividuellEingabe, SeitenTauschen) {
    Plan f(0, {{L"Adler", L"Bären"}});
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(2, 1, true, false)));
    ASSERT_TRUE(f.dok.FuegeTorHinzu(0, 0, Tor(1, 1, 0)));
    ASSERT_TRUE(f.dok.TauscheSeiten(0, 0));
    const RndPartie* p = f.dok.GetPartie(0, 0);
    EXPECT_EQ(Text(p->Heim), L"Bären");
    EXPECT_EQ(p->ToreHeim, 1);
    EXPECT_EQ(p->ToreGast, 2);
    EXPECT_EQ(p->Treffer[0].Seite, 2);
    EXPECT_EQ(Staende(f.dok, 0), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Zaehler(f.dok, L"Adler", TzPunkte), 3);
    EXPECT_EQ(Zaehler(f.dok, L"Adler", TzSpiele), 1);

    Plan e(1, {{L"Adler", L"Bären"}});
    IndividuellesTurnierDok::Stand s = Stand(1, 0, false, true);
    s.Drittel[0] = 1;
    s.Drittel[3] = 2;
    ASSERT_TRUE(e.dok.TrageStandEin(0, 0, s));
    ASSERT_TRUE(e.dok.TauscheSeiten(0, 0));
    EXPECT_EQ(e.dok.GetEHPartie(0, 0)->Drittel[1], 1);
    EXPECT_EQ(e.dok.GetEHPartie(0, 0)->Drittel[2], 2);
    EXPECT_FALSE(e.dok.TauscheSeiten(0, 5));
}

// Tore: nach Stand geordnet; Löschen senkt den Stand seiner Seite bei ihm und allen späteren; Ändern ersetzt;
// Indizes außerhalb ändern nichts. Auf- und Zuklappen ist keine Änderung des Plans.
TEST(IndividuellEingabe, ToreDazuLoeschenAendern) {
    Plan f(0, {{L"Adler", L"Bären"}});
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(2, 1, false, true)));
    for (const Trefferliste& t : {Tor(1, 2, 1), Tor(1, 1, 0), Tor(2, 1, 1)}) ASSERT_TRUE(f.dok.FuegeTorHinzu(0, 0, t));
    EXPECT_EQ(Staende(f.dok, 0), (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 1}}));
    ASSERT_TRUE(f.dok.LoescheTor(0, 0, 0));
    EXPECT_EQ(Staende(f.dok, 0), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}}));
    ASSERT_TRUE(f.dok.AendereTor(0, 0, 1, Tor(1, 1, 1, L"Müller")));
    EXPECT_EQ(Text((*f.dok.GetTore(0, 0))[1].Torschuetze), L"Müller");
    EXPECT_FALSE(f.dok.LoescheTor(0, 0, 2));
    EXPECT_FALSE(f.dok.AendereTor(0, 0, -1, Tor(1, 1, 1)));
    EXPECT_FALSE(f.dok.FuegeTorHinzu(0, 0, Tor(0, 1, 1)));
    EXPECT_FALSE(f.dok.FuegeTorHinzu(0, 3, Tor(1, 1, 1)));
    f.dok.SetAenderungsStatus(0);
    EXPECT_TRUE(f.dok.SetzeTorlisteOffen(0, 0, true));
    EXPECT_TRUE(f.dok.IstTorlisteOffen(0, 0));
    EXPECT_FALSE(f.dok.GetAenderungsStatus());
}

// Torschützen über alle Spiele, meiste zuerst, mit dem Team ihrer Seite; die Suche geht Spiel für Spiel weiter.
TEST(IndividuellEingabe, TorschuetzenUndSuche) {
    Plan f(0, {{L"Adler", L"Bären"}, {L"Füchse", L"Adler"}, {L"Bären", L"Füchse"}});
    ASSERT_TRUE(f.dok.FuegeTorHinzu(0, 0, Tor(1, 1, 0, L"Kane")));
    ASSERT_TRUE(f.dok.FuegeTorHinzu(0, 1, Tor(2, 0, 1, L"Kane")));
    ASSERT_TRUE(f.dok.FuegeTorHinzu(0, 1, Tor(1, 1, 1, L"Wolf")));
    KvArray<TlnTore> liste(20);
    f.dok.ErstelleTrefferliste(liste);
    ASSERT_EQ(liste.GetAnzahlElemente(), 2);
    EXPECT_EQ(liste[0].Treffer, 2);
    EXPECT_EQ(Text(liste[0].Team), L"Adler");
    EXPECT_EQ(Text(liste[1].Team), L"Füchse");

    int runde = 0, partie = 0;
    std::vector<int> gefunden;
    while (f.dok.FindeNaechstePartieVon(KvStringW(L" Adler "), runde, partie)) {
        gefunden.push_back(partie);
        ++partie;
        if (partie >= f.dok.GetAnzahlPartien(runde)) break;
    }
    EXPECT_EQ(gefunden, (std::vector<int>{0, 1}));
    runde = 0;
    partie = 2;
    EXPECT_FALSE(f.dok.FindeNaechstePartieVon(KvStringW(L"Adler"), runde, partie));
    EXPECT_EQ(runde, -1);
    runde = 4;
    EXPECT_FALSE(f.dok.FindeNaechstePartieVon(KvStringW(L"Adler"), runde, partie));
    EXPECT_EQ(runde, 4);
}

// Die Suche geht über leere Runden hinweg, wie die Ansicht sie führt: nach einem Treffer hinter ihm weiter,
// hinter dem letzten Spiel einer Runde in der nächsten. Je Fall: Runden (leer: ohne Spiel) und die Treffer
// als Runde*10 + Spiel.
TEST(IndividuellEingabe, SucheUeberLeereRunden) {
    struct Fall {
        const char* was;
        std::vector<int> spieleJeRunde; // 1: Adler – Bären, 0: leer
        std::vector<int> treffer;
    };
    const Fall faelle[] = {{"leere Runde dazwischen", {1, 0, 1}, {0, 20}},
                           {"erste Runde leer", {0, 1}, {10}},
                           {"zwei leere am Anfang", {0, 0, 1, 1}, {20, 30}},
                           {"alle leer", {0, 0}, {}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Plan f(0, {});
        ASSERT_TRUE(f.dok.LoescheRunde(0));
        for (size_t r = 0; r < fall.spieleJeRunde.size(); ++r) {
            ASSERT_TRUE(f.dok.FuegeRundeHinzu(KvStringW(std::to_wstring(r + 1).c_str())));
            if (fall.spieleJeRunde[r]) {
                ASSERT_TRUE(f.dok.FuegePartieHinzu(static_cast<int>(r), L"Adler", L"Bären", false, tm{}, true));
            }
        }
        std::vector<int> gefunden;
        int runde = 0, partie = 0;
        while (gefunden.size() < 10 && f.dok.FindeNaechstePartieVon(KvStringW(L"Adler"), runde, partie)) {
            gefunden.push_back(runde * 10 + partie);
            if (++partie >= f.dok.GetAnzahlPartien(runde)) {
                ++runde;
                partie = 0;
            }
        }
        EXPECT_EQ(gefunden, fall.treffer);
        EXPECT_EQ(runde, -1);
    }
}

// Die vorläufige Tabelle bucht laufende, zählende Spiele mit zwei Seiten auf Kopien; das Dokument bleibt.
TEST(IndividuellEingabe, VorlaeufigeTabelleAufKopien) {
    Plan f(0, {{L"Bären", L"Adler"}, {L"Füchse", L"Adler"}, {L"Füchse", L"Bären"}});
    ASSERT_TRUE(f.dok.TrageStandEin(0, 0, Stand(2, 1, false, true)));
    ASSERT_TRUE(f.dok.TrageStandEin(0, 1, Stand(5, 0, false, true)));
    ASSERT_TRUE(f.dok.SetzeInTabelle(0, 1, false));
    ASSERT_TRUE(f.dok.SetzeSeite(0, 2, 2, KvStringW(L"")));
    std::vector<Teilnehmer> tln;
    std::vector<IndividuelleTabelle> tabellen;
    f.dok.BaueVorlaeufigeTabellen(tln, tabellen);
    ASSERT_EQ(tln.size(), 3u);
    const Teilnehmer& baeren = tln[1];
    EXPECT_EQ(Text(baeren.Name), L"Bären");
    EXPECT_EQ(baeren.Zaehler[TzSpiele], 1);
    EXPECT_EQ(baeren.Zaehler[TzToreFuer], 2);
    EXPECT_EQ(baeren.Zaehler[TzToreGegen], 1);
    EXPECT_EQ(baeren.Zaehler[TzPunkte], 3);
    EXPECT_EQ(tln[2].Zaehler[TzSpiele], 0);
    EXPECT_EQ(Text(tabellen[0].Reihen[0].Name), L"Bären");
    EXPECT_EQ(Zaehler(f.dok, L"Bären", TzSpiele), 0);
}

// Besondere Plätze gelten in jeder Tabelle, die so viele Zeilen hat; jede Bezeichnung steht einmal in der Legende.
TEST(IndividuellEingabe, BesonderePlaetze) {
    Plan f(0, {});
    ASSERT_TRUE(f.dok.FuegeTabelleHinzu(L"Kurz"));
    ASSERT_TRUE(f.dok.FuegeTeilnehmerHinzu(L"Dachse"));
    ASSERT_TRUE(f.dok.SetzeInTabelle(KvStringW(L"Dachse"), 1));
    KvArray<TabPtzLegende> liste(20);
    liste.AddElement({1, KvStringW(L"Meister"), 0x0000FF});
    liste.AddElement({3, KvStringW(L"Abstieg"), 0x00FF00});
    liste.AddElement({2, KvStringW(L"Meister"), 0x0000FF});
    ASSERT_TRUE(f.dok.SetzeTabellenplaetze(liste));
    EXPECT_EQ(f.dok.GetTabelle(0)->Reihen[0].Farbe, 0x0000FF);
    EXPECT_EQ(f.dok.GetTabelle(0)->Reihen[2].Farbe, 0x00FF00);
    EXPECT_EQ(f.dok.GetTabelle(1)->Reihen[0].Farbe, 0x0000FF);
    ASSERT_EQ(f.dok.GetLegende().GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(f.dok.GetLegende()[1].Bezeichnung), L"Abstieg");
    EXPECT_TRUE(f.dok.GetAenderungsStatus());
    // Die eigene Legende noch einmal gesetzt: alles bleibt (sie wird erst geleert, dann gelesen).
    ASSERT_TRUE(f.dok.SetzeTabellenplaetze(f.dok.GetLegende()));
    ASSERT_EQ(f.dok.GetLegende().GetAnzahlElemente(), 2);
    EXPECT_EQ(f.dok.GetTabelle(0)->Reihen[2].Farbe, 0x00FF00);
}

// Jede Eingabe, die einen Stand, eine Seite oder einen Namen in den Plan bringt, fragt dieselbe Regel: sie
// meldet den Grund und ändert nichts (die Datei bleibt Byte für Byte dieselbe).
TEST(IndividuellEingabe, RegelnJederEingabe) {
    using Dok = IndividuellesTurnierDok;
    struct Fall {
        const char* name;
        int modus;
        bool (*tue)(Dok& d);
    };
    const Fall faelle[] = {
        // Stand über drei Ziffern
        {"Ergebnisdialog", 0, [](Dok& d) { return d.TrageStandEin(0, 0, Stand(1000, 1, true, false)); }},
        {"Ergebnisdialog negativ", 1, [](Dok& d) { return d.TrageStandEin(0, 0, Stand(-1, 1, true, false)); }},
        {"Ergebnis", 0, [](Dok& d) { return d.SetzeErgebnis(0, 0, 2, 1000, true); }},
        {"Eishockeyergebnis", 1,
         [](Dok& d) { return d.SetzeEHErgebnis(0, 0, 1000, 0, EHEntscheidung::Regulaer); }},
        // Ein Teilnehmer auf beiden Seiten
        {"Seite", 0, [](Dok& d) { return d.SetzeSeite(0, 0, 2, L"Adler"); }},
        {"Seite Eishockey", 1, [](Dok& d) { return d.SetzeSeite(0, 0, 1, L"Bären"); }},
        {"Spiel anlegen", 0,
         [](Dok& d) { return d.FuegePartieHinzu(0, L"Füchse", L"Füchse", false, tm{}); }},
        {"Spiel bearbeiten", 1,
         [](Dok& d) { return d.BearbeitePartie(0, 0, L"Bären", L"Bären", true, tm{}); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        kvtest::TempOrdner ordner;
        Plan plan(f.modus, {{L"Adler", L"Bären"}});
        plan.dok.SetUmgebung(&u);
        const std::wstring vorher = ordner.Datei(L"vorher.kvt"), nachher = ordner.Datei(L"nachher.kvt");
        ASSERT_EQ(plan.dok.OnSpeichernDokument(vorher.c_str()), 1);
        plan.dok.SetAenderungsStatus(0);
        u.Meldungen.clear();
        EXPECT_FALSE(f.tue(plan.dok));
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_FALSE(plan.dok.GetAenderungsStatus());
        ASSERT_EQ(plan.dok.OnSpeichernDokument(nachher.c_str()), 1);
        plan.dok.OnCloseDokument(); // gibt die Datei frei
        EXPECT_EQ(kvtest::LeseDatei(vorher), kvtest::LeseDatei(nachher));
    }
}

// Namen sind so lang, wie sie kommen: zwei Namen, die sich erst hinter dem 32. Zeichen unterscheiden, sind
// zwei Teilnehmer, ein langer Name bucht in Spiel und Tabelle, und der Plan öffnet sich wieder. Gekürzt wird
// nur, was die Datei nicht hielte, für Teilnehmer und Spiele gleich.
TEST(IndividuellEingabe, LangeNamenBleibenGanz) {
    kvtest::TestUmgebung u;
    kvtest::TempOrdner ordner;
    const std::wstring lang(40, L'x');
    Plan plan(0, {{L"Adler", L"Bären"}});
    plan.dok.SetUmgebung(&u);
    ASSERT_TRUE(plan.dok.FuegeTeilnehmerHinzu((lang + L"1").c_str()));
    EXPECT_EQ(Text(plan.dok.GetTeilnehmer(3)->Name), lang + L"1");
    EXPECT_TRUE(plan.dok.FuegeTeilnehmerHinzu((lang + L"2").c_str()));
    const std::wstring adler = L"A" + lang;
    ASSERT_TRUE(plan.dok.BenenneTeilnehmerUm(L"Adler", adler.c_str()));
    IndividuellesTurnierDok::SpielSicht sicht;
    ASSERT_TRUE(plan.dok.GetSpiel(0, 0, sicht));
    EXPECT_EQ(Text(sicht.Heim), adler);
    EXPECT_EQ(Text(plan.dok.GetTabelle(0)->Reihen[0].Name), adler);
    ASSERT_TRUE(plan.dok.SetzeErgebnis(0, 0, 2, 0, true));
    EXPECT_EQ(Zaehler(plan.dok, adler.c_str(), TzPunkte), 3);

    // Über der Grenze des Dateitexts: gekürzt, und derselbe Name nach dem Kürzen ist vergeben.
    const std::wstring riesig(DateiLeser::MaxText + 10, L'y');
    ASSERT_TRUE(plan.dok.FuegeTeilnehmerHinzu((riesig + L"1").c_str()));
    EXPECT_EQ(plan.dok.GetTeilnehmer(5)->Name.getCount(), DateiLeser::MaxText);
    EXPECT_FALSE(plan.dok.FuegeTeilnehmerHinzu((riesig + L"2").c_str()));
    // Tabellen und Runden ebenso, angelegt und umbenannt: sonst nähme der Schreiber die Datei nicht an.
    const std::wstring tausende(5000, L'z');
    ASSERT_TRUE(plan.dok.FuegeTabelleHinzu((L"T" + tausende).c_str()));
    ASSERT_TRUE(plan.dok.BenenneTabelleUm(0, (L"U" + tausende).c_str()));
    ASSERT_TRUE(plan.dok.FuegeRundeHinzu((L"R" + tausende).c_str()));
    ASSERT_TRUE(plan.dok.BenenneRundeUm(0, (L"S" + tausende).c_str()));
    const std::wstring gekuerzt = tausende.substr(0, DateiLeser::MaxText - 1);

    const std::wstring pfad = ordner.Datei(L"lang.kvt");
    ASSERT_EQ(plan.dok.OnSpeichernDokument(pfad.c_str()), 1);
    plan.dok.OnCloseDokument();
    IndividuellesTurnierDok wieder(&u);
    ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
    EXPECT_EQ(Zaehler(wieder, adler.c_str(), TzPunkte), 3);
    EXPECT_EQ(Text(wieder.GetTabelle(0)->Reihen[0].Name), adler);
    EXPECT_EQ(wieder.GetAnzahlTeilnehmer(), 6);
    EXPECT_EQ(Text(wieder.GetTabelle(0)->Name), L"U" + gekuerzt);
    EXPECT_EQ(Text(wieder.GetTabelle(1)->Name), L"T" + gekuerzt);
    EXPECT_EQ(Text(wieder.GetRunde(0)->Name), L"S" + gekuerzt);
    EXPECT_EQ(Text(wieder.GetRunde(1)->Name), L"R" + gekuerzt);
}
