// Die Eishockey-Ligaphase: sechs Spieltage nach dem Kreisverfahren (n = 4 und 5 wie beschrieben, 24 ohne
// doppelte Paarung), leere Spiele nach "Nein", Ergebnisse mit offenen Spielen und Tabelle, Tabellentyp ohne
// Tabelle, neue Punktwerte. Auswertungen: Suchen, Anstoßfolge, Torschützen, direkter Vergleich, vorläufige
// Tabelle im eigenen Fenster, besondere Tabellenplätze.
#include "app/modes/icehockey/ChlDok.h"
#include "app/resources/SpielDialogeIds.h"
#include "app/shell/views/TabellenFenster.h"
#include "tests/support/KvEishockeyHilfe.h"
#include "tests/support/KvFensterHilfe.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"
#include "tests/support/KvZuschauer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvtest::Text;

ModusEinstellungen Liga(int n, int typ = 0) {
    return kvtest::Ligaphase(n, typ);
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

// Eine Ligaphase von n Mannschaften "A", "B" … ohne Plan; die Spiele {Tag, Spiel, Heim, Gast} besetzt.
void Besetze(ChlDok& dok, int n, std::initializer_list<std::array<int, 4>> spiele) {
    ASSERT_TRUE(dok.ErstelleNeu(Liga(n), false));
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(
            dok.BenenneTeilnehmer(i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str())));
    for (const auto& [d, m, heim, gast] : spiele) {
        ASSERT_TRUE(dok.SetzeTeilnehmer(d, m, 1, heim));
        ASSERT_TRUE(dok.SetzeTeilnehmer(d, m, 2, gast));
    }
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
    // Nein: dieselben Spiele ohne Mannschaften; die Zeilen auf den Plätzen 1 bis 6.
    ASSERT_TRUE(dok.ErstelleNeu(Liga(6), false));
    EXPECT_EQ(Plan(dok), "-1--1 -1--1 -1--1|-1--1 -1--1 -1--1|-1--1 -1--1 -1--1|-1--1 -1--1 -1--1|"
                         "-1--1 -1--1 -1--1|-1--1 -1--1 -1--1");
    EXPECT_EQ(dok.GetOffenePartien(), 18);
    EXPECT_EQ(dok.GetReihe(5)->Platz, 6);
    // Zu wenige oder zu viele: das alte Turnier bleibt.
    EXPECT_FALSE(dok.ErstelleNeu(Liga(3), true));
    EXPECT_FALSE(dok.ErstelleNeu(Liga(257), true));
    EXPECT_EQ(dok.GetAnzahlTeams(), 6);
}

// Ein neuer Plan zeigt die Mannschaften in ihrer Folge auf den Plätzen 1 bis n, wie die Tabelle am Rand ihn
// nummeriert: mit und ohne besetzte Spiele, bei jedem Tabellentyp. Erst ein fertiges Spiel ordnet; ohne ein
// solches (zurückgenommen) steht die Tabelle wieder wie neu. Ein Tabellentyp ohne Tabelle ordnet nie.
TEST(ChlPlan, NeuerPlanStehtInDerFolgeDerMannschaften) {
    for (const int typ : {0, 1, -1}) {
        for (const bool mitPlan : {true, false}) {
            SCOPED_TRACE(std::to_string(typ) + (mitPlan ? " mit Plan" : " ohne"));
            ChlDok dok;
            ASSERT_TRUE(dok.ErstelleNeu(Liga(4, typ), mitPlan));
            for (int i = 0; i < 4; ++i)
                ASSERT_TRUE(dok.BenenneTeilnehmer(
                    i, KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str())));
            EXPECT_EQ(Tabelle(dok), "A1B2C3D4");
            if (!mitPlan) continue;
            const DelPartie& p = *dok.GetPartie(0, 0);
            const std::string gast = kvtest::Utf8(Text(p.Gast->Name));
            ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 0, 1, false, false));
            if (typ == -1)
                EXPECT_EQ(Tabelle(dok), "A1B2C3D4");
            else
                EXPECT_EQ(Tabelle(dok).substr(0, 2), gast + "1");
            ASSERT_TRUE(dok.OeffneErgebnis(0, 0));
            EXPECT_EQ(Tabelle(dok), "A1B2C3D4");
        }
    }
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

// Was die Ansichten rufen: der Stand aus dem Ergebnisdialog (läuft, fertig, neu eingetragen), Seitentausch
// eines fertigen Spiels, eine neue Seite setzt Stand und Tore zurück, Platzierungsfolge nur 0 oder 1.
TEST(ChlEingabe, SchritteDerAnsichten) {
    ChlDok dok;
    Besetze(dok, 4, {{0, 0, 0, 1}, {0, 1, 2, 3}});
    DelStand stand;
    stand.Heim = 1;
    stand.Laeuft = true;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, stand));
    const DelPartie& p = *dok.GetPartie(0, 0);
    EXPECT_TRUE(p.Laeuft);
    EXPECT_EQ(dok.GetOffenePartien(), 12);
    EXPECT_EQ(p.Heim->Zaehler[EzSpiele], 0);
    // Fertig nach Overtime mit Dritteln 1:0, 0:1, 1:1; dann neu regulär 2:0: nur das letzte zählt.
    stand = DelStand{};
    stand.Heim = 3;
    stand.Gast = 2;
    const int drittel[] = {1, 0, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i) stand.Drittel[i] = drittel[i];
    stand.Fertig = true;
    stand.Art = DelEntscheidung::Overtime;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, stand));
    EXPECT_TRUE(p.Fertig && p.Overtime && !p.Laeuft);
    EXPECT_EQ(Text(p.GetErgebnisText()), L"3 : 2 (1:0 ; 0:1 ; 1:1 ; 1:0)");
    EXPECT_EQ(p.Heim->Zaehler[EzPunkte], 2);
    EXPECT_EQ(p.Gast->Zaehler[EzPunkte], 1);
    EXPECT_EQ(dok.GetOffenePartien(), 11);
    stand.Heim = 2;
    stand.Gast = 0;
    stand.Art = DelEntscheidung::Regulaer;
    ASSERT_TRUE(dok.TrageStandEin(0, 0, stand));
    EXPECT_EQ(p.Heim->Zaehler[EzSpiele], 1);
    EXPECT_EQ(p.Heim->Zaehler[EzPunkte], 3);
    EXPECT_EQ(p.Gast->Zaehler[EzPunkte], 0);
    EXPECT_EQ(dok.GetOffenePartien(), 11);
    // Getauscht: A hat 2:0 auswärts gewonnen, Punkte und Tore bleiben bei A.
    ASSERT_TRUE(dok.TauscheSeiten(0, 0));
    EXPECT_EQ(Text(p.Heim->Name), L"B");
    EXPECT_EQ(p.ToreGast, 2);
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzPunkte], 3);
    EXPECT_EQ(dok.GetTeam(0)->Zaehler[EzToreFuer], 2);
    EXPECT_EQ(dok.GetTeam(1)->Zaehler[EzSpiele], 1);
    EXPECT_EQ(dok.GetReihe(0)->Tln, dok.GetTeam(0));
    // Ein laufendes Spiel mit Tor bekommt eine neue Heimmannschaft: Stand und Tore sind weg.
    ASSERT_TRUE(dok.SetzeLaufend(0, 1, 1, 0));
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 1, kvtest::Tor(L"Kane", 1, 1, 0)));
    ASSERT_TRUE(dok.SetzeTeilnehmer(0, 1, 1, -1));
    const DelPartie& q = *dok.GetPartie(0, 1);
    EXPECT_EQ(q.ToreHeim, 0);
    EXPECT_FALSE(q.Laeuft);
    EXPECT_EQ(q.Treffer.GetAnzahlElemente(), 0);
    EXPECT_FALSE(dok.SetzeFolge(-1));
    EXPECT_FALSE(dok.SetzeFolge(2));
    EXPECT_TRUE(dok.SetzeFolge(1));
    EXPECT_EQ(dok.GetFolge(), 1);
    EXPECT_TRUE(dok.IstStimmig());
}

// Die Tabelle ist eine Funktion der Ergebnisse: dieselben Ergebnisse in Planfolge (SetzeErgebnis), rückwärts
// (Ergebnisdialog) und gemischt (erst alle falsch, dann über den Dialog berichtigt) geben dieselben Zeilen,
// Plätze und Zähler und dieselbe Datei. Alle sechs stehen auf 3 Punkten; A, B und C schlagen einander im
// Kreis, D und E trennt ihr Duell.
TEST(ChlTabelle, JedeFolgeDerEingabeGibtDieselbeTabelle) {
    kvtest::TempOrdner ordner;
    std::vector<unsigned char> erste;
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        ChlDok dok;
        ASSERT_TRUE(dok.ErstelleNeu(Liga(6), true));
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(dok.BenenneTeilnehmer(i, kvtest::EisName(i)));
        std::vector<std::function<bool(bool)>> schritte;
        for (const kvtest::EisErgebnis& e : kvtest::KreisUndDuell(false)) {
            const kvtest::EisOrt o = kvtest::FindeSpiel(
                dok.GetAnzahlSpieltage(), [&](int d, int m) { return dok.GetPartie(d, m); },
                [&](int i) { return dok.GetTeam(i); }, e);
            ASSERT_GE(o.liste, 0);
            DelStand stand;
            stand.Heim = o.umgekehrt ? e.toreGast : e.toreHeim;
            stand.Gast = o.umgekehrt ? e.toreHeim : e.toreGast;
            stand.Fertig = true;
            schritte.push_back([&dok, o, stand, art](bool falsch) {
                if (falsch)
                    return dok.SetzeErgebnis(o.liste, o.spiel, stand.Gast, stand.Heim + 3, true, false);
                if (art == 0)
                    return dok.SetzeErgebnis(o.liste, o.spiel, stand.Heim, stand.Gast, false, false);
                return dok.TrageStandEin(o.liste, o.spiel, stand);
            });
        }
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

        const std::wstring pfad = ordner.Datei((L"folge" + std::to_wstring(art) + L".chl").c_str());
        kvtest::SpeichereGleich(dok, pfad, art, erste);
    }
}

TEST(ChlEingabe, TabellentypOhneTabelleZaehltNurDieOffenen) {
    ChlDok dok;
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4, -1), true));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    EXPECT_EQ(dok.GetOffenePartien(), 11);
    for (int i = 0; i < 4; ++i)
        for (int z : dok.GetTeam(i)->Zaehler)
            EXPECT_EQ(z, 0);
    // Ungeordnet: die Mannschaften in ihrer Folge auf den Plätzen 1 bis n, wie die Tabelle am Rand sie zeigt.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(dok.GetReihe(r)->Tln, dok.GetTeam(r));
        EXPECT_EQ(dok.GetReihe(r)->Platz, r + 1);
    }
}

// Suchen ab einem Spieltag (Namen an den Enden beschnitten, Heim und Gast in beliebiger Folge) und die Folge
// der Spiele eines Tages nach Anstoß: das Tauschen hält gleiche Anstöße nicht in Listenfolge, ein Spiel ohne
// Anstoß kommt zuerst, der 2. Januar liegt hinter dem 31. Dezember.
TEST(ChlAuswertung, SuchenUndAnstossfolge) {
    ChlDok dok;
    Besetze(dok, 8, {{0, 0, 0, 1}, {0, 1, 2, 3}, {2, 0, 1, 0}, {3, 0, 4, 0}});
    // Mannschaften: ohne Leerzeichen verglichen findet " Eis  Bären " auch "Eis Bären", beschnitten nicht.
    ASSERT_TRUE(dok.BenenneTeilnehmer(7, L"Eis Bären"));
    EXPECT_EQ(dok.FindeTeilnehmerIndex(L" Eis  Bären "), 7);
    EXPECT_EQ(dok.SucheTeilnehmer(L" Eis  Bären "), -1);
    EXPECT_EQ(dok.SucheTeilnehmer(L" Eis Bären  "), 7);
    int tag = 9;
    EXPECT_EQ(dok.FindePartie(0, L" B ", L"A", tag), dok.GetPartie(0, 0));
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(dok.FindePartie(1, L"A", L"B", tag), dok.GetPartie(2, 0));
    EXPECT_EQ(tag, 2);
    EXPECT_EQ(dok.FindePartie(3, L"A", L"B", tag), nullptr);
    EXPECT_EQ(tag, -1);
    EXPECT_EQ(dok.FindePartie(-1, L"A", L"B", tag), nullptr);
    EXPECT_EQ(dok.SuchePartieAb(0, L"  E", tag), dok.GetPartie(3, 0));
    EXPECT_EQ(tag, 3);
    EXPECT_EQ(dok.SuchePartieAb(1, L"A", tag), dok.GetPartie(2, 0));
    EXPECT_EQ(dok.SuchePartieAb(4, L"A", tag), nullptr);
    // Ein leerer Name findet kein leeres Spiel.
    EXPECT_EQ(dok.SuchePartieAb(0, L"", tag), nullptr);

    using kvtest::Anstoss;
    const tm spaet = Anstoss(2025, 1, 2, 18, 0), frueh = Anstoss(2024, 12, 31, 20, 0);
    for (int m = 0; m < 4; ++m)
        ASSERT_TRUE(dok.SetzeAnstoss(0, m, true, m % 2 ? frueh : spaet));
    std::vector<int> folge;
    ASSERT_TRUE(dok.SortiereNachAnstoss(0, folge));
    EXPECT_EQ(folge, (std::vector<int>{1, 3, 2, 0}));
    ASSERT_TRUE(dok.SetzeAnstoss(1, 0, true, spaet));
    ASSERT_TRUE(dok.SetzeAnstoss(1, 1, true, frueh));
    ASSERT_TRUE(dok.SetzeAnstoss(1, 3, true, Anstoss(2024, 12, 31, 19, 59)));
    ASSERT_TRUE(dok.SortiereNachAnstoss(1, folge));
    EXPECT_EQ(folge, (std::vector<int>{2, 3, 1, 0}));
    EXPECT_FALSE(dok.SortiereNachAnstoss(6, folge));
}

// Torschützen über alle Spieltage (ein Schütze zweier Vereine steht einmal, beim Verein seines ersten Tors;
// ohne Namen zählt nichts) und der direkte Vergleich: je Spieltag das erste Spiel der beiden, ein Remis nur
// nach Penaltyschießen, Tore dazu.
TEST(ChlAuswertung, TorschuetzenUndDirekterVergleich) {
    ChlDok dok;
    Besetze(dok, 4, {{0, 0, 0, 1}, {0, 1, 2, 3}, {1, 0, 1, 0}, {1, 1, 0, 1}, {2, 0, 0, 1}});
    using kvtest::Tor;
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, Tor(L"Meier", 1, 1, 0)));
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 0, Tor(L"Huber", 2, 1, 1)));
    ASSERT_TRUE(dok.FuegeTorHinzu(0, 1, Tor(L"Huber", 1, 1, 0)));
    ASSERT_TRUE(dok.FuegeTorHinzu(1, 0, Tor(L"Meier", 2, 0, 1)));
    ASSERT_TRUE(dok.FuegeTorHinzu(2, 0, Tor(L"Meier", 1, 1, 0)));
    ASSERT_TRUE(dok.FuegeTorHinzu(2, 0, Tor(L"", 2, 1, 1)));
    EXPECT_FALSE(dok.FuegeTorHinzu(6, 0, Tor(L"Meier", 1, 1, 0)));
    KvArray<TlnTore> liste(20);
    dok.ErstelleTrefferListe(liste);
    EXPECT_EQ(kvtest::Schuetzen(liste), "Meier(A)3 Huber(B)2");
    ASSERT_TRUE(dok.LoescheTor(2, 0, 0));
    dok.ErstelleTrefferListe(liste);
    EXPECT_EQ(kvtest::Schuetzen(liste), "Meier(A)2 Huber(B)2");

    // A 3:2 B nach Overtime; Tag 2: B 2:2 A ohne Penaltys zählt nicht, das zweite Spiel des Tages (A 4:0 B)
    // auch nicht; Tag 3: 1:1 nach Penaltys gibt beiden die Remispunkte.
    ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
    ASSERT_TRUE(dok.SetzeErgebnis(1, 0, 2, 2, false, false));
    ASSERT_TRUE(dok.SetzeErgebnis(1, 1, 4, 0, false, false));
    ASSERT_TRUE(dok.SetzeErgebnis(2, 0, 1, 1, false, true));
    ASSERT_TRUE(dok.SetzeErgebnis(0, 1, 5, 0, false, false)); // C–D zählt nicht mit
    Teilnehmer a, b;
    a.Zaehler[EzSpiele] = 7; // die Kopien beginnen bei 0
    ASSERT_TRUE(dok.DirekterVergleich(0, 1, a, b));
    EXPECT_EQ(std::vector<int>(
                  {a.Zaehler[EzSpiele], a.Zaehler[EzPunkte], a.Zaehler[EzToreFuer], a.Zaehler[EzToreGegen]}),
              std::vector<int>({0, 3, 4, 3}));
    EXPECT_EQ(std::vector<int>({b.Zaehler[EzPunkte], b.Zaehler[EzToreFuer], b.Zaehler[EzToreGegen]}),
              std::vector<int>({2, 3, 4}));
    EXPECT_FALSE(dok.DirekterVergleich(0, 0, a, b));
    EXPECT_FALSE(dok.DirekterVergleich(0, 4, a, b));
}

// Die vorläufige Tabelle zählt ein laufendes 1:0 als Sieg in der regulären Spielzeit, auf Kopien: Zähler,
// offene Spiele und Änderungsmarke des Dokuments bleiben. Ihr Fenster geht mit dem Dokument.
TEST(ChlAuswertung, VorlaeufigeTabelleZaehltLaufendeSpiele) {
    HWND fensterHwnd = nullptr;
    {
        ChlDok dok;
        Besetze(dok, 4, {{0, 0, 0, 1}, {0, 1, 2, 3}});
        ASSERT_TRUE(dok.SetzeErgebnis(0, 0, 3, 2, true, false));
        EXPECT_FALSE(dok.SetzeLaufend(0, 0, 1, 0)); // fertig
        EXPECT_FALSE(dok.SetzeLaufend(1, 0, 1, 0)); // ohne Mannschaften
        ASSERT_TRUE(dok.SetzeLaufend(0, 1, 1, 0));
        EXPECT_EQ(Tabelle(dok), "A1B2C3D3");
        dok.SetAenderungsStatus(0);
        kvtest::Zuschauer z(&dok);
        eishockeytabelle::TabellenKopie kopie;
        ASSERT_TRUE(dok.BaueVorlaeufigeTabelle(kopie));
        std::string vorlaeufig;
        for (int r = 0; r < kopie.Anzahl; ++r)
            vorlaeufig += kvtest::Utf8(Text(kopie.Reihen[r].Tln->Name)) +
                          std::to_string(kopie.Reihen[r].Platz) + "/" +
                          std::to_string(kopie.Reihen[r].Tln->Zaehler[EzPunkte]);
        EXPECT_EQ(vorlaeufig, "C1/3A2/2B3/1D4/0");
        EXPECT_EQ(dok.GetTeam(2)->Zaehler[EzSpiele], 0);
        EXPECT_EQ(dok.GetOffenePartien(), 11);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        EXPECT_TRUE(z.meldungen.empty());

        kvtest::RegistriereAnsichtsklasse();
        TabellenFenster* fenster = dok.ZeigeVorlaeufigeTabelle();
        ASSERT_NE(fenster, nullptr);
        fensterHwnd = *fenster;
        wchar_t titel[64] = {};
        ::GetWindowTextW(fensterHwnd, titel, 64);
        EXPECT_STREQ(titel, L"vorläufige Tabelle");
        ASSERT_EQ(fenster->GetAnzahl(), 4);
        EXPECT_EQ(Text(fenster->GetReihen()[0].Tln->Name), L"C");
        ASSERT_NE(dok.ZeigeVorlaeufigeTabelle(), nullptr);
        EXPECT_EQ(dok.GetOffeneTeiltabellen().size(), 2u);
    }
    EXPECT_FALSE(::IsWindow(fensterHwnd));
}

// Besondere Tabellenplätze: Platz p färbt Zeile p, ein Platz hinter der letzten Zeile fällt weg, die Legende
// nennt jede Bezeichnung einmal. Im Dialog bekommt er die Liste der gefärbten Zeilen; "Abbrechen" lässt
// alles.
TEST(ChlAuswertung, BesondereTabellenplaetze) {
    ChlDok dok;
    Besetze(dok, 4, {});
    constexpr int Gruen = RGB(0, 160, 0);
    KvArray<TabPtzLegende> liste(20);
    for (const auto& [platz, name] : {std::pair{1, L"Playoff"}, {2, L"Playoff"}, {5, L"Hinter dem Ende"}}) {
        TabPtzLegende e;
        e.Platz = platz;
        e.Bezeichnung = name;
        e.Farbe = Gruen;
        liste.AddElement(e);
    }
    ASSERT_TRUE(dok.SetzeTabellenplaetze(liste));
    auto farben = [&] {
        std::vector<int> f;
        for (int r = 0; r < 4; ++r)
            f.push_back(dok.GetReihe(r)->Farbe);
        return f;
    };
    EXPECT_EQ(farben(), (std::vector<int>{Gruen, Gruen, -1, -1}));
    ASSERT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);

    EXPECT_FALSE(dok.BearbeiteTabellenplaetze(nullptr));
    kvtest::ElternFenster eltern;
    ASSERT_TRUE(eltern.Anlegen());
    long long eintraege = 0;
    kvtest::ZaehleUndSchliesse(IDC_TP_LISTE, eintraege);
    dok.BearbeiteTabellenplaetze(eltern);
    EXPECT_EQ(eintraege, 2);
    EXPECT_EQ(farben(), (std::vector<int>{Gruen, Gruen, -1, -1}));
    EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 1);
}

// Ein Stand über 999 und eine Mannschaft auf beiden Seiten weist jeder Schritt mit einer Meldung ab; die
// Ligaphase bleibt, wie sie war.
TEST(ChlDok, EingabenPruefenJedeRegel) {
    kvtest::TestUmgebung u;
    ChlDok dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Liga(4), true));
    DelStand tausend;
    tausend.Gast = 1000;
    tausend.Fertig = true;
    const DelPartie& p = *dok.GetPartie(0, 0);
    const int gast = static_cast<int>(p.Gast - dok.GetTeam(0));
    struct Fall {
        const char* regel;
        std::function<bool()> eingabe;
    };
    const Fall faelle[] = {
        {"Stand Ergebnis", [&] { return dok.SetzeErgebnis(0, 0, 1000, 1, false, false); }},
        {"Stand Dialog", [&] { return dok.TrageStandEin(0, 0, tausend); }},
        {"Stand laufend", [&] { return dok.SetzeLaufend(0, 0, 2, 1000); }},
        {"Seiten", [&] { return dok.SetzeTeilnehmer(0, 0, 1, gast); }},
        {"Tabellentyp", [&] { return dok.ErstelleNeu(Liga(4, 2), true); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.regel);
        u.Meldungen.clear();
        EXPECT_FALSE(f.eingabe());
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_FALSE(p.Fertig || p.Laeuft);
        EXPECT_EQ(p.ToreHeim + p.ToreGast, 0);
        EXPECT_NE(p.Heim, p.Gast);
        EXPECT_EQ(dok.GetOffenePartien(), dok.GetGesamtPartien());
    }
}
