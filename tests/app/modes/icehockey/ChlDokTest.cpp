// Die Eishockey-Ligaphase: sechs Spieltage nach dem Kreisverfahren (n = 4 und 5 wie beschrieben, 24 ohne
// doppelte Paarung), leere Spiele nach "Nein", Ergebnisse mit offenen Spielen und Tabelle, Tabellentyp ohne
// Tabelle, neue Punktwerte.
#include "app/modes/icehockey/ChlDok.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using kvtest::Text;

ModusEinstellungen Liga(int n, int typ = 0) {
    ModusEinstellungen e;
    e.Modus = ChlDok::Modus;
    e.AnzahlTeilnehmer = n;
    e.TabellenTyp = typ;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.PunkteUnentschieden = 1;
    e.Titel = L"CHL";
    return e;
}

int Index(const ChlDok& dok, const Teilnehmer* t) {
    for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
        if (dok.GetTeam(i) == t) return i;
    return -1;
}

// "h-g h-g|…" je Spieltag.
std::string Plan(const ChlDok& dok) {
    std::string t;
    for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d) {
        t += d ? "|" : "";
        for (int m = 0; const DelPartie* p = dok.GetPartie(d, m); ++m)
            t += (m ? " " : "") + std::to_string(Index(dok, p->Heim)) + "-" + std::to_string(Index(dok, p->Gast));
    }
    return t;
}

std::string Tabelle(const ChlDok& dok) {
    std::string t;
    for (int r = 0; const Tabellenreihe* z = dok.GetReihe(r); ++r)
        t += kvtest::Utf8(Text(z->Tln->Name)) + std::to_string(z->Platz);
    return t;
}

} // namespace

TEST(ChlPlan, SechsSpieltageNachDemKreisverfahren) {
    ChlDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4), true));
    EXPECT_EQ(Plan(dok), "0-3 1-2|2-0 3-1|0-1 2-3|3-0 1-2|0-2 3-1|1-0 2-3");
    EXPECT_EQ(dok.GetGesamtPartien(), 12);
    EXPECT_EQ(dok.GetOffenePartien(), 12);
    // Ungerade: das Freilos vorn, zwei Spiele je Tag, wer am Freilos steht, spielt nicht.
    ASSERT_TRUE(dok.ErstelleNeu(Liga(5), true));
    EXPECT_EQ(Plan(dok).substr(0, 15), "0-3 2-1|4-2 1-0");
    EXPECT_EQ(dok.GetGesamtPartien(), 12);
    // 24: 72 Spiele, keine Paarung zweimal, niemand zweimal am Tag.
    ASSERT_TRUE(dok.ErstelleNeu(Liga(24), true));
    std::set<std::pair<int, int>> paare;
    for (int d = 0; d < 6; ++d) {
        std::set<int> heute;
        for (int m = 0; m < 12; ++m) {
            const DelPartie* p = dok.GetPartie(d, m);
            ASSERT_NE(p, nullptr);
            const int h = Index(dok, p->Heim), g = Index(dok, p->Gast);
            EXPECT_TRUE(paare.insert(std::minmax(h, g)).second);
            EXPECT_TRUE(heute.insert(h).second && heute.insert(g).second);
        }
    }
    EXPECT_EQ(paare.size(), 72u);
    // Nein: dieselben Spiele ohne Mannschaften; alle Zeilen auf Platz 1.
    ASSERT_TRUE(dok.ErstelleNeu(Liga(6), false));
    EXPECT_EQ(Plan(dok), "-1--1 -1--1 -1--1|-1--1 -1--1 -1--1|-1--1 -1--1 -1--1|-1--1 -1--1 -1--1|"
                         "-1--1 -1--1 -1--1|-1--1 -1--1 -1--1");
    EXPECT_EQ(dok.GetOffenePartien(), 18);
    EXPECT_EQ(dok.GetReihe(5)->Platz, 1);
    // Zu wenige oder zu viele: das alte Turnier bleibt.
    EXPECT_FALSE(dok.ErstelleNeu(Liga(3), true));
    EXPECT_FALSE(dok.ErstelleNeu(Liga(257), true));
    EXPECT_EQ(dok.GetAnzahlTeams(), 6);
}

TEST(ChlPlan, FrageNachDenPartien) {
    kvtest::TestUmgebung u;
    u.Einstellungen = Liga(4);
    ChlDok dok(&u);
    u.Antworten = {IDNO};
    ASSERT_EQ(dok.OnNeuesDokument(), 1);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Titel(), L"Partien");
    EXPECT_EQ(dok.GetPartie(0, 0)->Heim, nullptr);
    ChlDok ohne;
    EXPECT_EQ(ohne.OnNeuesDokument(), 0);
}

TEST(ChlEingabe, ErgebnisseUndTabelle) {
    ChlDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4), false));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str())));
    // Tag 1: A–B, C–D; Tag 2: B–D.
    for (auto [d, m, heim, gast] : {std::tuple{0, 0, 0, 1}, {0, 1, 2, 3}, {1, 0, 1, 3}}) {
        ASSERT_TRUE(dok.SetzeTeilnehmer(d, m, 1, heim));
        ASSERT_TRUE(dok.SetzeTeilnehmer(d, m, 2, gast));
    }
    EXPECT_FALSE(dok.SetzeTeilnehmer(1, 0, 2, 1)); // gegen sich selbst
    kvtest::Zuschauer z(&dok);
    // A 3:2 B nach Overtime, C 1:0 D, B 2:1 D nach Penaltys: C vor B (Sieg in der regulären Spielzeit).
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 1, 0, false, false));
    ASSERT_TRUE(dok.SetzeErgebnis(1, 0, 2, 1, false, true));
    EXPECT_EQ(Tabelle(dok), "C1B2A3D4");
    EXPECT_EQ(dok.GetOffenePartien(), 9);
    EXPECT_EQ(z.meldungen.size(), 3u);
    EXPECT_FALSE(dok.SetzeTeilnehmer(0, 0, 1, 2)); // fertig
    // Zurück: offen, Zähler und Marken wie vorher.
    ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
    EXPECT_EQ(dok.GetOffenePartien(), 10);
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzSiegeOvertime], 0);
    EXPECT_EQ(dok.GetTeam(1)->Zaehler[EzPunkte], 2);
    EXPECT_FALSE(dok.GetPartie(0, 0)->Overtime);
    // Neue Punktwerte: ein Remis behält seine Punkte.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 2, 2, false, false));
    ASSERT_TRUE(dok.SetzePunktwerte({3, 2, 1, 2, 1}, 2));
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzPunkte], 2);
    EXPECT_EQ(dok.GetTeam(1)->Zaehler[EzPunkte], 4);
    EXPECT_FALSE(dok.SetzeErgebnis(2, 0, 1, 0, false, false)); // ohne Mannschaften
}

TEST(ChlEingabe, TabellentypOhneTabelleZaehltNurDieOffenen) {
    ChlDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4, -1), true));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    EXPECT_EQ(dok.GetOffenePartien(), 11);
    for (int i = 0; i < 4; ++i)
        for (int z : dok.GetTeam(i)->Zaehler)
            EXPECT_EQ(z, 0);
    EXPECT_EQ(dok.GetReihe(0)->Platz, 0); // ungeordnet
}
