// Die Eishockey-Gruppen: Gruppen und Spiele aus den Einstellungen, Ergebnisse mit Buchung, Rücknahme und
// Ordnung je Gruppe, neue Punktwerte (Remispunkte bleiben), Tabellentyp ohne Tabelle, Umbenennen.
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyZeitplan.h"
#include "app/resources/SpielDialogeIds.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvProgrammAblauf.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// Ein neuer Plan ordnet nicht: jede Gruppe zeigt ihre Teilnehmer in ihrer Folge, noch ohne Platz (0). Das
// erste fertige Spiel des Turniers ordnet jede Gruppe, auch eine ohne Ergebnis (alle auf Platz 1); ist keines
// mehr fertig, steht alles wieder wie neu. Ein Tabellentyp ohne Tabelle ordnet nie.
TEST(EishockeyGruppenPlan, NeuerPlanOhnePlaetze) {
    for (const int typ : {0, 1, -1}) {
        SCOPED_TRACE(typ);
        EishockeyGruppeDok dok;
        ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 3, false, typ)));
        for (int g = 0; g < 2; ++g)
            for (int s = 0; s < 3; ++s)
                ASSERT_TRUE(dok.SetTeilnehmerName(
                    g, s, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + 3 * g + s)).c_str())));
        EXPECT_EQ(Tabelle(dok, 0), "A0B0C0");
        EXPECT_EQ(Tabelle(dok, 1), "D0E0F0");
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 0, 2, false, false)); // A–B 0:2
        EXPECT_EQ(Tabelle(dok, 0), typ == -1 ? "A0B0C0" : typ == 0 ? "B1C2A3" : "B1A2C2");
        EXPECT_EQ(Tabelle(dok, 1), typ == -1 ? "D0E0F0" : "D1E1F1");
        ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
        EXPECT_EQ(Tabelle(dok, 0), "A0B0C0");
        EXPECT_EQ(Tabelle(dok, 1), "D0E0F0");
    }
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
    // kennt diesen Schlüssel nicht: beide teilen den Platz, in der Folge der Teilnehmer.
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
    EXPECT_EQ(Tabelle(dok, 0), "A1B1");
}

// Die Tabellen sind eine Funktion der Ergebnisse: dieselben Ergebnisse in Planfolge (SetzeErgebnis),
// rückwärts (ein Import) und gemischt (erst alle falsch, dann über den Ergebnisdialog berichtigt) geben
// dieselben Zeilen, Plätze und Zähler jeder Gruppe und dieselbe Datei. In Gruppe B schlagen A, B und C
// einander im Kreis nach Overtime, D und E trennt ihr Duell; Gruppe A spielt dasselbe mit vertauschten Rollen
// (aus A wird F, aus B E, …).
TEST(EishockeyGruppenTabelle, JedeFolgeDerEingabeGibtDieselbenTabellen) {
    kvtest::TempOrdner ordner;
    std::vector<unsigned char> erste;
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        kvtest::TestUmgebung u;
        EishockeyGruppeDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 6)));
        for (int g = 0; g < 2; ++g)
            for (int s = 0; s < 6; ++s)
                ASSERT_TRUE(dok.SetTeilnehmerName(g, s, kvtest::EisName(s, g ? L"b" : L"a")));
        // Ein Schritt je Ergebnis: 0 SetzeErgebnis, 1 falsch, 2 der Ergebnisdialog; dazu seine Importzeile.
        std::vector<std::function<bool(int)>> schritte;
        std::vector<std::wstring> zeilen;
        for (int g = 0; g < 2; ++g)
            for (kvtest::EisErgebnis e : kvtest::KreisUndDuell(true)) {
                if (g == 0) {
                    e.heim = 5 - e.heim;
                    e.gast = 5 - e.gast;
                }
                const kvtest::EisOrt o = kvtest::FindeSpiel(
                    1, [&](int, int m) { return dok.GetPartie(g, m); },
                    [&](int i) { return dok.GetTeilnehmer(g, i); }, e);
                ASSERT_GE(o.liste, 0);
                DelStand stand;
                stand.Heim = o.umgekehrt ? e.toreGast : e.toreHeim;
                stand.Gast = o.umgekehrt ? e.toreHeim : e.toreGast;
                stand.Fertig = true;
                stand.Art = e.overtime ? DelEntscheidung::Overtime : DelEntscheidung::Regulaer;
                schritte.push_back([&dok, g, o, stand, e](int weg) {
                    if (weg == 0)
                        return dok.SetzeErgebnis(g, o.spiel, stand.Heim, stand.Gast, e.overtime, false);
                    if (weg == 1)
                        return dok.SetzeErgebnis(g, o.spiel, stand.Gast + 2, stand.Heim, false, true);
                    return dok.TrageStandEin(g, o.spiel, stand);
                });
                const DelPartie& p = *dok.GetPartie(g, o.spiel);
                zeilen.push_back(Text(p.Heim->Name) + L"," + Text(p.Gast->Name) + L",0:0,0:0,0:0," +
                                 std::to_wstring(stand.Heim) + L":" + std::to_wstring(stand.Gast) +
                                 L",false," + (e.overtime ? L"true" : L"false") + L"\r\n");
            }
        if (art == 1) {
            std::wstring text = L"\xFEFF";
            for (size_t i : kvtest::EingabeFolge(zeilen.size(), 1))
                text += zeilen[i];
            const std::wstring pfad = ordner.Datei(L"erg.csv");
            ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, text));
            ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
        } else {
            if (art == 2) {
                for (size_t i : kvtest::EingabeFolge(schritte.size(), 1))
                    ASSERT_TRUE(schritte[i](1));
            }
            for (size_t i : kvtest::EingabeFolge(schritte.size(), art))
                ASSERT_TRUE(schritte[i](art == 0 ? 0 : 2));
        }

        EXPECT_EQ(Tabelle(dok, 0), "Fa1Ea2Da3Ca4Ba5Aa6");
        EXPECT_EQ(Tabelle(dok, 1), "Cb1Ab2Bb3Db4Eb5Fb6");
        for (int g = 0; g < 2; ++g)
            for (int s = 0; s < 6; ++s)
                EXPECT_EQ(dok.GetTeilnehmer(g, s)->Zaehler[EzPunkte], 3) << g << "/" << s;
        EXPECT_EQ(dok.GetOffenePartien(), 2 * (15 - 6));

        const std::wstring pfad = ordner.Datei((L"folge" + std::to_wstring(art) + L".egr").c_str());
        kvtest::SpeichereGleich(dok, pfad, art, erste);
    }
}

// Suchen in einer Gruppe (ab einem Spiel, Heim und Gast in beliebiger Folge, nie in einer anderen Gruppe),
// Torschützen über alle Gruppen und der direkte Vergleich mit jedem Spiel der beiden und ihren Auswärtstoren.
TEST(EishockeyGruppenAuswertung, SuchenToreUndDirekterVergleich) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 4, true)));
    for (int g = 0; g < 2; ++g)
        for (int s = 0; s < 4; ++s)
            ASSERT_TRUE(dok.SetTeilnehmerName(
                g, s, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + 4 * g + s)).c_str())));
    int hin = -1, rueck = -1, index = 7;
    ASSERT_NE(dok.FindePartie(0, 0, L"B", L" A ", hin), nullptr);
    ASSERT_NE(dok.FindePartie(0, hin + 1, L"A", L"B", rueck), nullptr);
    EXPECT_EQ(dok.GetPartie(0, hin)->Heim, dok.GetTeilnehmer(0, 0));
    EXPECT_EQ(dok.GetPartie(0, rueck)->Heim, dok.GetTeilnehmer(0, 1));
    EXPECT_EQ(dok.FindePartie(0, rueck + 1, L"A", L"B", index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(dok.FindePartie(1, 0, L"A", L"B", index), nullptr);
    EXPECT_EQ(dok.FindePartie(2, 0, L"E", L"F", index), nullptr);

    using kvtest::Tor;
    int ef = -1;
    ASSERT_NE(dok.FindePartie(1, 0, L"E", L"F", ef), nullptr);
    ASSERT_TRUE(dok.FuegeTorHinzu(0, hin, Tor(L"Meier", 1, 1, 0)));
    ASSERT_TRUE(dok.FuegeTorHinzu(1, ef, Tor(L"Meier", 2, 0, 1)));
    ASSERT_TRUE(dok.FuegeTorHinzu(1, ef, Tor(L"Huber", 2, 0, 2)));
    KvArray<TlnTore> liste(20);
    dok.ErstelleTrefferListe(liste);
    EXPECT_EQ(kvtest::Schuetzen(liste), "Meier(A)2 Huber(F)1");

    // A 2:1 B, dann B 3:3 A nach Penaltys: A 3 + 1 Punkte, B 1; auswärts schoss A 3, B 1.
    ASSERT_TRUE(dok.SetzeErgebnis(0, hin, 2, 1, false, false));
    ASSERT_TRUE(dok.SetzeErgebnis(0, rueck, 3, 3, false, true));
    Teilnehmer a, b;
    int auswaertsA = -1, auswaertsB = -1;
    ASSERT_TRUE(dok.DirekterVergleich(0, 0, 1, a, b, auswaertsA, auswaertsB));
    EXPECT_EQ(
        std::vector<int>({a.Zaehler[EzPunkte], a.Zaehler[EzToreFuer], a.Zaehler[EzToreGegen], auswaertsA}),
        std::vector<int>({4, 5, 4, 3}));
    EXPECT_EQ(
        std::vector<int>({b.Zaehler[EzPunkte], b.Zaehler[EzToreFuer], b.Zaehler[EzToreGegen], auswaertsB}),
        std::vector<int>({1, 4, 5, 1}));
    EXPECT_FALSE(dok.DirekterVergleich(2, 0, 1, a, b, auswaertsA, auswaertsB));
}

// Die Spiele einer Gruppe nach Anstoß (ohne Anstoß zuerst), die Liste selbst bleibt.
TEST(EishockeyGruppenAuswertung, Anstossfolge) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(1, 3)));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 0, true, kvtest::Anstoss(2025, 3, 2, 19, 30)));
    ASSERT_TRUE(dok.SetzeAnstoss(0, 2, true, kvtest::Anstoss(2025, 3, 1, 19, 30)));
    const DelPartie* erstes = dok.GetPartie(0, 0);
    std::vector<int> folge;
    ASSERT_TRUE(dok.SortiereNachAnstoss(0, folge));
    EXPECT_EQ(folge, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(dok.GetPartie(0, 0), erstes);
    EXPECT_FALSE(dok.SortiereNachAnstoss(1, folge));
}

// Platz 3 färbt Zeile 3 jeder Gruppe; der Dialog bekommt die Liste aus der ersten Gruppe, "Abbrechen" lässt
// alles, ohne Besitzer geschieht nichts.
TEST(EishockeyGruppenAuswertung, BesondereTabellenplaetzeInJederGruppe) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 4)));
    constexpr int Rot = RGB(200, 0, 0);
    KvArray<TabPtzLegende> liste(20);
    TabPtzLegende e;
    e.Platz = 3;
    e.Bezeichnung = L"Abstieg";
    e.Farbe = Rot;
    liste.AddElement(e);
    ASSERT_TRUE(dok.SetzeTabellenplaetze(liste));
    auto farben = [&] {
        std::vector<int> f;
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 4; ++r)
                f.push_back(dok.GetReihe(g, r)->Farbe);
        return f;
    };
    const std::vector<int> erwartet{-1, -1, Rot, -1, -1, -1, Rot, -1};
    EXPECT_EQ(farben(), erwartet);

    EXPECT_FALSE(dok.BearbeiteTabellenplaetze(nullptr));
    kvtest::ElternFenster eltern;
    ASSERT_TRUE(eltern.Anlegen());
    long long eintraege = 0;
    kvtest::ZaehleUndSchliesse(IDC_TP_LISTE, eintraege);
    dok.BearbeiteTabellenplaetze(eltern);
    EXPECT_EQ(eintraege, 1);
    EXPECT_EQ(farben(), erwartet);
    EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
}

// Ergebnisse aus einer Textdatei: gebucht wie aus dem Dialog, zweimal eingelesen wie einmal (Punkte nicht
// doppelt), Torseiten aus dem Stand, eine Zeile ohne Endstand übergangen, eine Datei ohne Byte-Order-Mark
// behält ihr erstes Zeichen, ein Torblock ohne "End" ändert nichts.
TEST(EishockeyGruppenImport, Ergebnisse) {
    kvtest::TempOrdner temp;
    kvtest::TestUmgebung u;
    EishockeyGruppeDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 4)));
    const wchar_t* namen[] = {L"A1", L"A2", L"A3", L"A4", L"B1", L"B2", L"B3", L"B4"};
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(dok.SetTeilnehmerName(i / 4, i % 4, namen[i]));
    const DelPartie& p = *dok.GetPartie(1, 0);
    const std::wstring heim = Text(p.Heim->Name), gast = Text(p.Gast->Name);
    const std::wstring zeile = heim + L"," + gast + L",0:1,1:0,1:0,3:1,false,true\r\n";
    const std::wstring pfad = temp.Datei(L"erg.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(
        pfad, L"\xFEFF" + zeile +
                  L"Treffer,3\r\nKane,0,1,12,0,0,0\r\nMeier,1,1,25,0,0,0\r\nKane,2,1,51,0,1,0\r\nEnd\r\n"
                  L"A1,A2,1:0,0:0,0:0,,false,false\r\n"));
    const int offen = dok.GetOffenePartien();
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
        EXPECT_TRUE(p.Fertig && p.Overtime && !p.Laeuft);
        EXPECT_EQ(p.ToreHeim, 3);
        EXPECT_EQ(p.Heim->Zaehler[EzPunkte], 2);
        EXPECT_EQ(p.Heim->Zaehler[EzSpiele], 1);
        EXPECT_EQ(kvtest::Text(p.GetErgebnisText()), L"3 : 1 (0:1 ; 1:0 ; 1:0 ; 1:0)");
        ASSERT_EQ(p.Treffer.GetAnzahlElemente(), 3);
        EXPECT_EQ(p.Treffer[0].Seite, 2);
        EXPECT_EQ(p.Treffer[1].Seite, 1);
        EXPECT_EQ(p.Treffer[2].Seite, 1);
        EXPECT_EQ(dok.GetOffenePartien(), offen - 1);
        EXPECT_EQ(Text(dok.GetReihe(1, 0)->Tln->Name), heim);
    }
    EXPECT_FALSE(dok.GetPartie(0, 0)->Fertig); // ohne Endstand

    // Ohne Byte-Order-Mark bleibt das erste Zeichen: die Zeile nennt "A1" und wird gebucht.
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, L"A1,A2,1:0,0:0,0:0,1:0,false,false\r\n"));
    ASSERT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
    EXPECT_TRUE(dok.GetPartie(0, 0)->Fertig);

    // Ein Torblock ohne "End": gemeldet; das Spiel behält die gelesenen Tore, nicht das Ergebnis der Zeile.
    u.Meldungen.clear();
    ASSERT_TRUE(kvtest::SchreibeUtf16(pfad, L"\xFEFF" + zeile + L"Treffer,1\r\nX,1,0,3,0,0,0\r\n"));
    const int punkte = p.Heim->Zaehler[EzPunkte];
    EXPECT_TRUE(dok.ImportiereErgebnisse(pfad.c_str()));
    EXPECT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(p.Heim->Zaehler[EzPunkte], punkte);
    EXPECT_EQ(p.Treffer.GetAnzahlElemente(), 1);
    EXPECT_TRUE(dok.IstStimmig());
}

// Der Zeitplan der Gruppen: je Gruppe ihre Spiele; der Import sucht Heim und Gast genau in dieser Folge.
TEST(EishockeyGruppenZeitplan, ZeilenUndImport) {
    EishockeyGruppeDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 3)));
    ASSERT_TRUE(dok.SetTeilnehmerName(1, 0, L"B1"));
    ASSERT_TRUE(dok.SetTeilnehmerName(1, 1, L"B2"));
    EishockeyGrpZeitplanQuelle q;
    q.SetDokument(&dok);
    ASSERT_EQ(q.Runden().size(), 2u);
    EXPECT_EQ(Text(q.Runden()[1].Name), L"Gruppe B");
    EXPECT_EQ(q.Zeilen(0, 1, false).size(), 3u);
    const DelPartie* p = nullptr;
    for (int m = 0; !p && dok.GetPartie(1, m); ++m)
        if (dok.GetPartie(1, m)->Heim == dok.GetTeilnehmer(1, 0) && dok.GetPartie(1, m)->Gast == dok.GetTeilnehmer(1, 1))
            p = dok.GetPartie(1, m);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(q.FindeImport(L" B1", L"B2 ", 0).Zeit, &p->Anstoss);
    EXPECT_FALSE(q.FindeImport(L"B2", L"B1", 0));
}

// Ein Stand über 999 weist jeder Ergebnisschritt mit einer Meldung ab; ein zu langer Name wird gekürzt.
TEST(EishockeyGruppeDok, EingabenPruefenJedeRegel) {
    kvtest::TestUmgebung u;
    EishockeyGruppeDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Gruppen(2, 4)));
    for (int s = 0; s < 4; ++s)
        dok.SetTeilnehmerName(0, s, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + s)).c_str()));
    DelStand tausend;
    tausend.Heim = 1000;
    tausend.Fertig = true;
    const DelPartie& p = *dok.GetPartie(0, 0);
    const int offen = dok.GetOffenePartien();
    for (int fall = 0; fall < 2; ++fall) {
        SCOPED_TRACE(fall);
        u.Meldungen.clear();
        EXPECT_FALSE(fall == 0 ? dok.SetzeErgebnis(0, 0, 1000, 0, false, false) : dok.TrageStandEin(0, 0, tausend));
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_FALSE(p.Fertig);
        EXPECT_EQ(p.ToreHeim, 0);
        EXPECT_EQ(dok.GetOffenePartien(), offen);
    }
    // Einen Tabellentyp außer 0, 1 und -1 (ohne Tabelle) setzen die Einstellungen nie.
    u.Meldungen.clear();
    EXPECT_FALSE(dok.ErstelleNeu(Gruppen(2, 4, false, 2)));
    EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
    EXPECT_EQ(dok.GetTabellenTyp(), 0);
    const std::wstring lang(40, L'z');
    dok.SetTeilnehmerName(0, 0, KvStringW(lang.c_str()));
    EXPECT_EQ(Text(dok.GetTeilnehmer(0, 0)->Name), lang.substr(0, 32));
}
