// Die Eishockey-Gruppen: Gruppen und Spiele aus den Einstellungen, Ergebnisse mit Buchung, Rücknahme und
// Ordnung je Gruppe, neue Punktwerte (Remispunkte bleiben), Tabellentyp ohne Tabelle, Umbenennen.
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvtest::Text;

ModusEinstellungen Gruppen(int g, int t, bool rueck = false, int typ = 0, int folge = 0) {
    ModusEinstellungen e;
    e.Modus = EishockeyGruppeDok::Modus;
    e.AnzahlGruppen = g;
    e.TeilnehmerProGruppe = t;
    e.AnzahlTeilnehmer = g * t;
    e.RueckspielGruppeRunde = rueck;
    e.TabellenTyp = typ;
    e.TabellenOption = folge;
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Grp";
    return e;
}

std::string Spiele(const EishockeyGruppeDok& dok, int g) {
    std::string t;
    for (int m = 0; const DelPartie* p = dok.GetPartie(g, m); ++m) {
        auto index = [&](const Teilnehmer* s) {
            for (int i = 0; i < dok.GetProGruppe(); ++i)
                if (dok.GetTeilnehmer(g, i) == s) return i;
            return -1;
        };
        t += (m ? " " : "") + std::to_string(index(p->Heim)) + "-" + std::to_string(index(p->Gast));
    }
    return t;
}

std::string Tabelle(const EishockeyGruppeDok& dok, int g) {
    std::string t;
    for (int r = 0; const Tabellenreihe* z = dok.GetReihe(g, r); ++r)
        t += kvtest::Utf8(Text(z->Tln->Name)) + std::to_string(z->Platz);
    return t;
}

} // namespace

TEST(EishockeyGruppenPlan, GruppenUndSpiele) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 4)));
    EXPECT_EQ(Spiele(dok, 0), "0-1 2-0 0-3 2-1 1-3 2-3");
    EXPECT_EQ(Spiele(dok, 1), Spiele(dok, 0));
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(1, 4, true)));
    EXPECT_EQ(Spiele(dok, 0), "0-1 2-0 0-3 2-1 1-3 2-3 1-0 0-2 3-0 1-2 3-1 3-2");

    struct Fall {
        int g, t;
        bool rueck;
        int spiele;
    };
    for (const Fall& f : {Fall{1, 5, false, 10}, Fall{1, 5, true, 20}, Fall{27, 2, false, 1}, Fall{32, 16, true, 240}}) {
        SCOPED_TRACE(f.g * 100 + f.t);
        ASSERT_TRUE(dok.ErstelleNeu(Gruppen(f.g, f.t, f.rueck)));
        EXPECT_EQ(dok.GetAnzahlGruppen(), f.g);
        EXPECT_EQ(dok.GetSpieleProGruppe(), f.spiele);
        EXPECT_EQ(dok.GetOffenePartien(), f.g * f.spiele);
        EXPECT_TRUE(dok.IstStimmig());
    }
    EXPECT_EQ(Text(dok.GetGruppe(0)->Name), L"Gruppe A");
    EXPECT_EQ(Text(dok.GetGruppe(25)->Name), L"Gruppe Z");
    EXPECT_EQ(Text(dok.GetGruppe(26)->Name), L"Gruppe AA");
    EXPECT_EQ(Text(dok.GetGruppe(27)->Name), L"Gruppe AB");
    // Außerhalb der Grenzen bleibt das alte Turnier.
    for (const ModusEinstellungen& e : {Gruppen(0, 4), Gruppen(33, 4), Gruppen(2, 1), Gruppen(2, 17)})
        EXPECT_FALSE(dok.ErstelleNeu(e));
    EXPECT_EQ(dok.GetAnzahlGruppen(), 32);
    // Ohne Zahl je Gruppe rechnet das Dokument wie der Assistent: 9 auf 2 Gruppen gibt 5.
    ModusEinstellungen e = Gruppen(2, 0);
    e.AnzahlTeilnehmer = 9;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    EXPECT_EQ(dok.GetProGruppe(), 5);
}

TEST(EishockeyGruppenEingabe, ErgebnisseOrdnenDieGruppe) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 4)));
    for (int s = 0; s < 4; ++s)
        ASSERT_TRUE(dok.SetTeilnehmerName(0, s, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + s)).c_str())));
    kvtest::Zuschauer z(&dok);
    // 0-1: A 3:2 B nach Overtime; 2-0: C 1:1 A; 0-3: A 0:4 D.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 1, 1, false, false));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 2, 0, 4, false, false));
    EXPECT_EQ(z.meldungen.size(), 3u);
    const Teilnehmer* a = dok.GetTeilnehmer(0, 0);
    EXPECT_EQ(a->Zaehler[EzSpiele], 3);
    EXPECT_EQ(a->Zaehler[EzSiegeOvertime], 1);
    EXPECT_EQ(a->Zaehler[EzPunkte], 3); // 2 für den Overtimesieg, 1 für das Remis
    EXPECT_EQ(Tabelle(dok, 0), "D1A2C3B4");
    EXPECT_EQ(dok.GetGruppe(0)->Offen, 3);
    EXPECT_EQ(dok.GetGruppe(1)->Offen, 6);

    // Neue Punktwerte: alles aus den Zählern, das Remis bringt weiter seinen Punkt (jetzt 2).
    ASSERT_TRUE(dok.SetzePunktwerte({3, 2, 1, 2, 1}, 2));
    EXPECT_EQ(a->Zaehler[EzPunkte], 4);
    EXPECT_EQ(dok.GetTeilnehmer(0, 2)->Zaehler[EzPunkte], 2);

    // Rücknahme: Zähler, Marken und offene Spiele wie vorher.
    ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
    EXPECT_EQ(a->Zaehler[EzSiegeOvertime], 0);
    EXPECT_EQ(dok.GetTeilnehmer(0, 1)->Zaehler[EzNiederlagenOvertime], 0);
    EXPECT_FALSE(dok.GetPartie(0, 0)->Overtime || dok.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(dok.GetGruppe(0)->Offen, 4);
    EXPECT_FALSE(dok.OeffneErgebnis(0, 0));
    EXPECT_FALSE(dok.SetzeErgebnis(2, 0, 1, 0, false, false));
    EXPECT_FALSE(dok.SetzeErgebnis(0, 6, 1, 0, false, false));

    // Namen: höchstens 32 Zeichen, Gruppe außerhalb ändert nichts.
    ASSERT_TRUE(dok.SetTeilnehmerName(1, 0, KvStringW(std::wstring(40, L'x').c_str())));
    EXPECT_EQ(Text(dok.GetTeilnehmer(1, 0)->Name), std::wstring(32, L'x'));
    EXPECT_FALSE(dok.SetTeilnehmerName(2, 0, L"y"));
    EXPECT_FALSE(dok.SetTeilnehmerName(0, 4, L"y"));
    EXPECT_TRUE(dok.GibtTeilnehmer(L" D "));
    int gruppe = -2;
    EXPECT_EQ(dok.FindePartieHeimGast(L"A", L"D", gruppe), dok.GetPartie(0, 2));
    EXPECT_EQ(gruppe, 0);
}

TEST(EishockeyGruppenEingabe, TabellentypOhneTabelleBuchtNichts) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(1, 3, false, -1, -1)));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 5, 1, false, false));
    EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);
    EXPECT_EQ(dok.GetGruppe(0)->Offen, 2);
    for (int s = 0; s < 3; ++s)
        for (int z : dok.GetTeilnehmer(0, s)->Zaehler)
            EXPECT_EQ(z, 0);
    ASSERT_TRUE(dok.SetzePunktwerte({3, 2, 1, 2, 1}, 1));
    EXPECT_EQ(dok.GetTeilnehmer(0, 0)->Zaehler[EzPunkte], 0);
    ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
    EXPECT_EQ(dok.GetGruppe(0)->Offen, 3);
}

TEST(EishockeyGruppenEingabe, SeitentauschOrdnetNachAuswaertstoren) {
    // Punkte je Spiel, Wahl 1: A 1:0 B und B 2:1 A sind gleich bis auf die Tore als Gast in den Duellen (A
    // eins, B keins). Getauscht wird das zweite zu A 1:2 B: nun hat B zwei Tore als Gast, A keins. Wahl 0
    // kennt diesen Schlüssel nicht: beide teilen den Platz.
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(1, 2, true, 1, 1)));
    ASSERT_TRUE(dok.SetTeilnehmerName(0, 0, L"A"));
    ASSERT_TRUE(dok.SetTeilnehmerName(0, 1, L"B"));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 1, 0, false, false));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 2, 1, false, false));
    EXPECT_EQ(Tabelle(dok, 0), "A1B2");
    ASSERT_TRUE(dok.TauscheSeiten(0, 1));
    EXPECT_EQ(Tabelle(dok, 0), "B1A2");
    ASSERT_TRUE(dok.WaehlePlatzierung(0));
    EXPECT_EQ(Tabelle(dok, 0), "B1A1");
}
