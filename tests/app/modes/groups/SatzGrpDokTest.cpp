#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpZeitplan.h"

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
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kvtest::Text;

namespace {

using Stand = SatzGrpDok::Satzstand;

struct Plan {
    int gruppen = 1, proGruppe = 3, bestOf = 3, spiele = 1;
    bool rueck = false, tiebreak = false;
    int typ = 0, option = 0;
};

ModusEinstellungen Einstellungen(const Plan& p) {
    ModusEinstellungen e;
    e.Modus = SatzGrpDok::Modus;
    e.AnzahlGruppen = p.gruppen;
    e.TeilnehmerProGruppe = p.proGruppe;
    e.AnzahlTeilnehmer = p.gruppen * p.proGruppe;
    e.SatzBestOf = p.bestOf;
    e.SpieleProPartie = p.spiele;
    e.Rueckrunde = p.rueck;
    e.LetzterSatzTiebreak = p.tiebreak;
    e.TabellenTyp = p.typ;
    e.TabellenOption = p.option;
    e.PunkteSieg = 2;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Satzgruppen";
    e.Einheit[0] = L'P';
    return e;
}

struct SatzGrp : ::testing::Test {
    kvtest::TestUmgebung umgebung;
    SatzGrpDok dok{&umgebung};

    // Teilnehmer "A", "B", ... in Listenfolge.
    void Erstelle(const Plan& p) {
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(p)));
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            dok.GetTeilnehmer(i)->Name = KvStringW(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str());
    }
    SatzJgJRundenPartie* Partie(const wchar_t* heim, const wchar_t* gast) {
        return dok.FindePartie(KvStringW(heim), KvStringW(gast));
    }
    // Satz s von Spiel g der Partie.
    bool Satz(SatzJgJRundenPartie* p, int g, int s, int h, int a, Stand stand = Stand::Fertig) {
        if (!p) return false;
        return dok.SetzeSatz(p, &p->Spiele[g], &p->Spiele[g].Saetze[s], h, a, stand);
    }
    // Spiele, S/U/N, Satzpunkte für:gegen, Differenz, Punkte.
    std::string Zaehler(const wchar_t* name) { return ZaehlerVon(dok, name); }
    static std::string ZaehlerVon(SatzGrpDok& d, const wchar_t* name) {
        const Teilnehmer* t = d.GetTeilnehmer(d.FindeTeilnehmer(name));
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
    // Platz und Name jeder Zeile der Gruppe g.
    std::wstring Tabelle(int g) {
        std::wstring s;
        for (int k = 0; k < dok.GetTeilnehmerProGruppe(); ++k) {
            const Tabellenreihe& r = dok.GetTabelle(g)[k];
            s += std::to_wstring(r.Platz) + (r.Tln ? Text(r.Tln->Name) : L"-") + L" ";
        }
        return s;
    }
};

// ---------------------------------------------------------------- Plan

TEST_F(SatzGrp, PaarungenJeGruppeMitUndOhneRueckrunde) {
    const struct Fall {
        int proGruppe;
        bool rueck;
        const wchar_t* gruppeB; // die Paarungen der zweiten Gruppe
    } faelle[] = {
        {3, false, L"D-E D-F E-F "},
        {3, true, L"D-E D-F E-F E-D F-D F-E "},
        {4, false, L"E-F E-G E-H F-G F-H G-H "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.proGruppe * 10 + f.rueck);
        Erstelle({.gruppen = 2, .proGruppe = f.proGruppe, .bestOf = 5, .spiele = 2, .rueck = f.rueck});
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        ASSERT_EQ(dok.GetAnzahlGruppen(), 2);
        SatzJgJRunden* b = dok.GetGruppenRunde(1);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Text(b->Name), L"Gruppe B");
        EXPECT_EQ(b->Index, 1);
        std::wstring paare;
        for (long long i = 0; i < b->Partien.GetAnzahlElemente(); ++i)
            paare += Text(b->Partien[i].Heim->Name) + L"-" + Text(b->Partien[i].Gast->Name) + L" ";
        EXPECT_EQ(paare, f.gruppeB);
        EXPECT_EQ(dok.GetOffenePartien(), 2 * dok.GetPartienProGruppe());
        const SatzJgJRundenPartie& p = b->Partien[0];
        EXPECT_EQ(p.BestOf, 5);
        ASSERT_EQ(p.Spiele.GetAnzahlElemente(), 2);
        ASSERT_EQ(p.Spiele[1].Saetze.GetAnzahlElemente(), 5);
        EXPECT_TRUE(p.Spiele[1].Saetze[4].Aktiv);
        // Die Zeilen der Gruppe zeigen auf ihre Teilnehmer in Listenfolge, ohne Satz auf den Plätzen 1 bis n.
        EXPECT_EQ(Tabelle(1).substr(0, 6), f.proGruppe == 3 ? L"1D 2E " : L"1E 2F ");
        EXPECT_TRUE(dok.IstStimmig());
    }
    EXPECT_EQ(dok.GetGruppenRunde(2), nullptr);
    EXPECT_EQ(dok.GetTabelle(-1), nullptr);
    EXPECT_EQ(dok.GetTeilnehmerName(0, 4), nullptr);
    EXPECT_EQ(Text(*dok.GetTeilnehmerName(1, 1)), L"F");
}

// Solange kein Satz einer Gruppe zählt (auch mit einem laufenden Satz mit Punkten), steht sie in
// Teilnehmerfolge auf den Plätzen 1 bis n; der erste gebuchte Satz ordnet nur seine Gruppe, der
// zurückgenommene stellt sie wieder so hin. Ohne Tabellenart 0 mit Kriterium 0 wird nie geordnet.
TEST_F(SatzGrp, NeuerPlanAufPlaetzenEinsBisN) {
    const struct Fall {
        int typ;
        const wchar_t* geordnet;
    } faelle[] = {{0, L"1A 2C 3B "}, {1, L"1A 2B 3C "}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        Erstelle({.gruppen = 2, .proGruppe = 3, .bestOf = 3, .typ = f.typ});
        EXPECT_EQ(Tabelle(0), L"1A 2B 3C ");
        EXPECT_EQ(Tabelle(1), L"1D 2E 3F ");
        SatzJgJRundenPartie* p = Partie(L"A", L"B");
        ASSERT_TRUE(Satz(p, 0, 0, 3, 11, Stand::Laeuft));
        EXPECT_EQ(Tabelle(0), L"1A 2B 3C ");
        ASSERT_TRUE(Satz(p, 0, 0, 25, 20));
        EXPECT_EQ(Tabelle(0), f.geordnet);
        EXPECT_EQ(Tabelle(1), L"1D 2E 3F ");
        EXPECT_TRUE(dok.IstStimmig());
        ASSERT_TRUE(Satz(p, 0, 0, 25, 20, Stand::Offen));
        EXPECT_EQ(Tabelle(0), L"1A 2B 3C ");
        EXPECT_TRUE(dok.IstStimmig());
    }
}

TEST_F(SatzGrp, AbgelehnteEinstellungenLassenDenPlan) {
    Erstelle({});
    const struct Fall {
        const char* name;
        Plan plan;
    } faelle[] = {
        {"33 Gruppen", {.gruppen = 33, .proGruppe = 2}},
        {"keine Gruppe", {.gruppen = 0}},
        {"9 je Gruppe", {.proGruppe = 9}},
        {"1 je Gruppe", {.proGruppe = 1}},
        {"32 x 8 ist zu viel", {.gruppen = 32, .proGruppe = 8 + 1}},
        {"BestOf gerade", {.bestOf = 4}},
        {"BestOf 17", {.bestOf = 17}},
        {"keine Spiele", {.spiele = 0}},
        {"11 Spiele", {.spiele = 11}},
        {"Tabellentyp 3", {.typ = 3}},
        {"Platzierung 3", {.option = 3}},
    };
    dok.SetAenderungsStatus(0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        umgebung.Meldungen.clear();
        EXPECT_FALSE(dok.ErstelleNeu(Einstellungen(f.plan)));
        EXPECT_EQ(umgebung.Meldungen.size(), 1u);
        EXPECT_EQ(dok.GetAnzahlGruppen(), 1);
        EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"A");
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    }
    // 32 Gruppen zu 8 sind genau 256.
    EXPECT_TRUE(dok.ErstelleNeu(Einstellungen({.gruppen = 32, .proGruppe = 8})));
    EXPECT_EQ(Text(dok.GetGruppenRunde(31)->Name), L"Gruppe AF");
}

// ---------------------------------------------------------------- Sätze und Tabelle

TEST_F(SatzGrp, SaetzeBuchenUndZuruecknehmen) {
    const struct Fall {
        const char* name;
        Plan plan;
        // Sätze der Partie A-B: Spiel, Satz, Punkte.
        std::vector<std::vector<int>> saetze;
        const char* a;
        const char* b;
        std::vector<int> spieleAB; // gewonnene Sätze je Spiel, dann Spiele
    } faelle[] = {
        {"Tiebreak im dritten Satz zählt einen Punkt",
         {.bestOf = 3, .tiebreak = true},
         {{0, 0, 25, 20}, {0, 1, 20, 25}, {0, 2, 10, 8}},
         "1 1/0/0 46:45 1 2",
         "1 0/0/1 45:45 0 0",
         {2, 1, 1, 0}},
        {"zwei Sätze entscheiden",
         {.bestOf = 3},
         {{0, 0, 25, 20}, {0, 1, 25, 22}},
         "1 1/0/0 50:42 8 2",
         "1 0/0/1 42:50 -8 0",
         {2, 0, 1, 0}},
        {"zwei Spiele 1:1 sind ein Remis",
         {.bestOf = 3, .spiele = 2},
         {{0, 0, 25, 20}, {0, 1, 25, 22}, {1, 0, 20, 25}, {1, 1, 18, 25}},
         "1 0/1/0 88:92 -4 1",
         "1 0/1/0 92:88 4 1",
         {2, 0, 1, 1}},
        {"ohne Tiebreak zählt der dritte Satz voll",
         {.bestOf = 3},
         {{0, 0, 25, 20}, {0, 1, 20, 25}, {0, 2, 15, 13}},
         "1 1/0/0 60:58 2 2",
         "1 0/0/1 58:60 -2 0",
         {2, 1, 1, 0}},
        {"ein Satz allein ist noch keine Partie",
         {.bestOf = 5},
         {{0, 0, 11, 9}},
         "0 0/0/0 11:9 2 0",
         "0 0/0/0 9:11 -2 0",
         {1, 0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Erstelle(f.plan);
        const std::string leer = AlleZaehler();
        SatzJgJRundenPartie* p = Partie(L"A", L"B");
        ASSERT_NE(p, nullptr);
        for (const auto& s : f.saetze) EXPECT_TRUE(Satz(p, s[0], s[1], s[2], s[3]));
        EXPECT_EQ(Zaehler(L"A"), f.a);
        EXPECT_EQ(Zaehler(L"B"), f.b);
        EXPECT_EQ(p->Spiele[0].SaetzeHeim, f.spieleAB[0]);
        EXPECT_EQ(p->Spiele[0].SaetzeGast, f.spieleAB[1]);
        EXPECT_EQ(p->SpieleHeim, f.spieleAB[2]);
        EXPECT_EQ(p->SpieleGast, f.spieleAB[3]);
        EXPECT_TRUE(dok.IstStimmig());
        // Rücknahme in anderer Folge: jeder Zähler, jeder Stand und die offenen Partien wie vorher.
        for (const auto& s : f.saetze) EXPECT_TRUE(Satz(p, s[0], s[1], s[2], s[3], Stand::Offen));
        EXPECT_EQ(AlleZaehler(), leer);
        EXPECT_EQ(p->SpieleHeim + p->SpieleGast + p->Spiele[0].SaetzeHeim + p->Spiele[0].SaetzeGast, 0);
        EXPECT_FALSE(p->Spiele[0].Fertig);
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Punkte, die der Satzdialog nicht nimmt, nimmt auch die Operation nicht: Meldung, nichts geändert; Best of
// außerhalb von 1 bis 15 oder gerade legt keinen Plan an.
TEST_F(SatzGrp, EingabenAusserhalbDerRegelnWerdenAbgewiesen) {
    Erstelle({.bestOf = 3});
    SatzJgJRundenPartie* p = Partie(L"A", L"B");
    ASSERT_TRUE(Satz(p, 0, 0, 25, 20));
    const std::string vorher = AlleZaehler();
    const int faelle[][2] = {{1000, 3}, {3, 1000}, {-1, 11}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f[0]) + ":" + std::to_string(f[1]));
        umgebung.Meldungen.clear();
        EXPECT_FALSE(Satz(p, 0, 1, f[0], f[1]));
        EXPECT_FALSE(Satz(p, 0, 0, f[0], f[1], Stand::Laeuft));
        ASSERT_EQ(umgebung.Meldungen.size(), 2u);
        EXPECT_NE(umgebung.Meldungen[0].text.find(L"außerhalb von 0 bis 999"), std::wstring::npos);
        EXPECT_EQ(AlleZaehler(), vorher);
        EXPECT_EQ(p->Spiele[0].Saetze[0].PunkteHeim, 25);
        EXPECT_FALSE(p->Spiele[0].Saetze[1].SatzFertig);
    }
    for (int bestOf : {0, 2, 17}) {
        SCOPED_TRACE(bestOf);
        SatzGrpDok neu(&umgebung);
        Plan plan;
        plan.bestOf = bestOf;
        EXPECT_FALSE(neu.ErstelleNeu(Einstellungen(plan)));
    }
}

TEST_F(SatzGrp, EntscheidungssatzUndGesperrteSaetze) {
    Erstelle({.bestOf = 5, .tiebreak = true});
    SatzJgJRundenPartie* p = Partie(L"A", L"C");
    ASSERT_NE(p, nullptr);
    SatzJgjSpiele& spiel = p->Spiele[0];
    // Der letzte Satz erst, wenn drei Sätze ohne Sieger gespielt sind; die anderen immer.
    EXPECT_TRUE(dok.KannSatzEintragen(spiel, 3));
    EXPECT_FALSE(dok.KannSatzEintragen(spiel, 4));
    EXPECT_FALSE(Satz(p, 0, 4, 11, 2));
    ASSERT_TRUE(Satz(p, 0, 0, 11, 2));
    ASSERT_TRUE(Satz(p, 0, 1, 2, 11));
    EXPECT_FALSE(dok.KannSatzEintragen(spiel, 4));
    ASSERT_TRUE(Satz(p, 0, 2, 11, 9));
    ASSERT_TRUE(Satz(p, 0, 3, 9, 11));
    EXPECT_TRUE(dok.KannSatzEintragen(spiel, 4));
    // Ein Satz ohne Sieger wird nicht gebucht; ein laufender zählt nicht.
    EXPECT_FALSE(Satz(p, 0, 4, 5, 5));
    EXPECT_TRUE(Satz(p, 0, 4, 5, 3, Stand::Laeuft));
    EXPECT_EQ(Zaehler(L"A"), "0 0/0/0 33:33 0 0");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Tiebreak 15:13: ein Punkt für den Sieger, Spiel 3:2, Partie fertig.
    ASSERT_TRUE(Satz(p, 0, 4, 15, 13));
    EXPECT_EQ(Zaehler(L"A"), "1 1/0/0 34:33 1 2");
    EXPECT_EQ(Zaehler(L"C"), "1 0/0/1 33:33 0 0");
    EXPECT_EQ(dok.GetOffenePartien(), 2);
    // Dasselbe noch einmal ändert nichts; eine fremde Partie auch nicht.
    EXPECT_FALSE(Satz(p, 0, 4, 15, 13));
    SatzJgJRundenPartie fremd = *p;
    EXPECT_FALSE(Satz(&fremd, 0, 0, 1, 11));
    // Den Entscheidungssatz ändern: erst heraus, dann neu gebucht.
    ASSERT_TRUE(Satz(p, 0, 4, 13, 15));
    EXPECT_EQ(Zaehler(L"A"), "1 0/0/1 33:33 0 0");
    EXPECT_EQ(Zaehler(L"C"), "1 1/0/0 34:33 1 2");
    EXPECT_EQ(dok.GetOffenePartien(), 2);
    // Ohne Teilnehmer wird nichts gebucht.
    SatzJgJRundenPartie* q = Partie(L"B", L"C");
    q->Heim = nullptr;
    EXPECT_FALSE(Satz(q, 0, 0, 11, 2));
}

TEST_F(SatzGrp, OrdnenNurMitTabellenartUndFolgeNull) {
    const struct Fall {
        int typ, option;
        const wchar_t* tabelle;
    } faelle[] = {
        {0, 0, L"1C 2B 3A "},
        {0, 1, L"1A 2B 3C "},
        {1, 0, L"1A 2B 3C "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ * 10 + f.option);
        Erstelle({.bestOf = 1, .typ = f.typ, .option = f.option});
        ASSERT_TRUE(Satz(Partie(L"B", L"C"), 0, 0, 5, 11));
        ASSERT_TRUE(Satz(Partie(L"A", L"B"), 0, 0, 5, 11));
        EXPECT_EQ(Tabelle(0), f.tabelle);
        // Neue Punkte zählen in jeder Tabellenart gleich neu; geordnet wird weiter nur unter 0 und 0.
        ASSERT_TRUE(dok.SetzePunkte(3, 1));
        EXPECT_EQ(Zaehler(L"C"), "1 1/0/0 11:5 6 3");
        EXPECT_EQ(Tabelle(0), f.tabelle);
        EXPECT_TRUE(dok.IstStimmig());
    }
    // Gleich in allen vier Werten: derselbe Platz.
    Erstelle({.proGruppe = 4, .bestOf = 1});
    ASSERT_TRUE(Satz(Partie(L"A", L"B"), 0, 0, 5, 11));
    ASSERT_TRUE(Satz(Partie(L"C", L"D"), 0, 0, 5, 11));
    EXPECT_EQ(Tabelle(0), L"1B 1D 3C 3A ");
    // Neue Punkte: neu gerechnet und geordnet.
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.SetzePunkte(3, 1));
    EXPECT_EQ(Zaehler(L"B"), "1 1/0/0 11:5 6 3");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Punkte über drei Ziffern ließen die Summen überlaufen: Meldung, nichts geändert.
    umgebung.Meldungen.clear();
    EXPECT_FALSE(dok.SetzePunkte(2000000000, 1));
    EXPECT_FALSE(dok.SetzePunkte(3, -1));
    EXPECT_EQ(umgebung.Meldungen.size(), 2u);
    EXPECT_EQ(Zaehler(L"B"), "1 1/0/0 11:5 6 3");
}

TEST_F(SatzGrp, SuchenMitLeerzeichenUndNamen) {
    Erstelle({.gruppen = 2, .proGruppe = 3});
    dok.GetTeilnehmer(4)->Name = L"Team Nord";
    int g = -1;
    for (const wchar_t* name : {L"TeamNord", L"  Team Nord ", L"Te am Nord"}) {
        SCOPED_TRACE(name);
        SatzJgJRundenPartie* p = dok.FindePartie(KvStringW(L"D"), KvStringW(name), &g);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p, &dok.GetGruppenRunde(1)->Partien[0]);
        EXPECT_EQ(g, 1);
    }
    EXPECT_EQ(Partie(L"Team Nord", L"D"), nullptr);
    // Suche ab Gruppe A: die erste Partie mit "Team Nord" ist Gruppe B, Partie 0, dann 2, dann keine mehr.
    int gruppe = 0, index = 0;
    EXPECT_NE(dok.SuchePartie(0, 0, KvStringW(L"TeamNord"), gruppe, index), nullptr);
    EXPECT_EQ(gruppe * 10 + index, 10);
    EXPECT_NE(dok.SuchePartie(gruppe, index + 1, KvStringW(L"TeamNord"), gruppe, index), nullptr);
    EXPECT_EQ(gruppe * 10 + index, 12);
    EXPECT_EQ(dok.SuchePartie(gruppe, index + 1, KvStringW(L"TeamNord"), gruppe, index), nullptr);
    EXPECT_EQ(gruppe, -1);
    // Namen werden auf 32 Zeichen gekürzt; ein fremder Teilnehmer ändert nichts.
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(0), KvStringW(std::wstring(40, L'x').c_str())));
    EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name).size(), 32u);
    Teilnehmer fremd;
    EXPECT_FALSE(dok.BenenneTeilnehmer(&fremd, KvStringW(L"Y")));
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

TEST_F(SatzGrp, LaufendeSaetzeNachAnstoss) {
    Erstelle({.gruppen = 2, .proGruppe = 2, .bestOf = 3});
    SatzJgJRundenPartie& p = dok.GetGruppenRunde(1)->Partien[0];
    p.AnstossBekannt = true;
    p.Anstoss = tm{};
    p.Anstoss.tm_year = 2026;
    p.Anstoss.tm_mon = 5;
    p.Anstoss.tm_mday = 1;
    p.Anstoss.tm_hour = 18;
    const struct Fall {
        int stunde, minute;
        bool laeuft;
    } faelle[] = {{17, 59, false}, {18, 0, true}, {23, 0, true}, {23, 1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stunde * 100 + f.minute);
        p.Spiele[0].Saetze[0].SatzLaeuft = false;
        tm jetzt = p.Anstoss;
        jetzt.tm_hour = f.stunde;
        jetzt.tm_min = f.minute;
        int gruppe = -1;
        EXPECT_TRUE(dok.MarkiereLaufendePartien(jetzt, gruppe));
        EXPECT_EQ(p.Spiele[0].Saetze[0].SatzLaeuft, f.laeuft);
        EXPECT_EQ(gruppe, f.laeuft ? 1 : -1);
    }
    tm morgen = p.Anstoss;
    morgen.tm_mday = 2;
    int gruppe = -1;
    EXPECT_FALSE(dok.MarkiereLaufendePartien(morgen, gruppe));
}

// ---------------------------------------------------------------- Datei

struct SatzGrpDatei : SatzGrp {
    kvtest::TempOrdner ordner;
    std::wstring Pfad(const wchar_t* name) { return ordner.Datei(name); }
    void AndereAenderungenGehen(const std::wstring& pfad);
    std::vector<unsigned char> Speichere(SatzGrpDok& d, const std::wstring& pfad) {
        EXPECT_EQ(d.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_EQ(d.GetAenderungsStatus(), 0);
        EXPECT_EQ(d.OnCloseDokument(), 1);
        return kvtest::LeseDatei(pfad);
    }
    // Ein gespieltes Turnier mit allem, was die Datei trägt.
    void Fuelle(const Plan& plan = {.gruppen = 2, .proGruppe = 3, .bestOf = 3, .spiele = 2, .rueck = true,
                                    .tiebreak = true}) {
        Erstelle(plan);
        dok.SetLigaPfad(L"bvl/2026");
        dok.SetKoArt(2);
        dok.GetTeilnehmer(1)->Name = L"Müller & Söhne";
        dok.GetTeilnehmer(1)->IndexIcon = 3;
        dok.GetTeilnehmer(1)->ImageListName = L"logo";
        SatzJgJRundenPartie* p = Partie(L"A", L"Müller & Söhne");
        p->AnstossBekannt = true;
        p->Anstoss.tm_year = 2026;
        p->Anstoss.tm_mon = 4;
        p->Anstoss.tm_mday = 9;
        p->Anstoss.tm_hour = 18;
        p->Anstoss.tm_min = 30;
        Satz(p, 0, 0, 25, 20);
        Satz(p, 0, 1, 18, 25);
        Satz(p, 0, 2, 15, 11);
        Satz(p, 1, 0, 25, 10);
        Satz(p, 1, 1, 3, 4, Stand::Laeuft);
        p->Spiele[1].Saetze[1].Heim = L"Spielerin";
        Satz(Partie(L"E", L"D"), 0, 0, 21, 25);
    }
    std::string Abdruck(SatzGrpDok& d) {
        std::wostringstream o;
        o << d.GetAnzahlGruppen() << "," << d.GetTeilnehmerProGruppe() << "," << d.GetPartienProGruppe()
          << "," << d.GetOffenePartien() << "," << d.GetBestOf() << "," << d.GetAnzahlSpiele() << ","
          << d.GetMitRueckrunde() << d.GetLetzterSatzTiebreak() << "," << d.GetKoArt() << ","
          << d.GetTabellenArt() << d.GetTabellenKriterium() << "," << d.GetPunkteSieg()
          << d.GetPunkteUnentschieden() << "," << Text(d.GetTitel()) << "," << Text(d.GetEinheit()) << ","
          << Text(d.GetLigaPfad()) << "\n";
        for (int i = 0; i < d.GetAnzahlTeilnehmer(); ++i) {
            const Teilnehmer& t = *d.GetTeilnehmer(i);
            o << Text(t.Name) << "," << t.IndexIcon << "," << Text(t.ImageListName) << ",";
            for (int z : t.Zaehler) o << z << " ";
            o << "\n";
        }
        for (int g = 0; g < d.GetAnzahlGruppen(); ++g) {
            o << Tabelle(d, g) << "\n";
            kvtest::SchreibeSatzRunde(o, *d.GetGruppenRunde(g));
        }
        return kvtest::AlsAscii(o.str());
    }
    static std::wstring Tabelle(SatzGrpDok& d, int g) {
        std::wstring s;
        for (int k = 0; k < d.GetTeilnehmerProGruppe(); ++k) {
            const Tabellenreihe& r = d.GetTabelle(g)[k];
            s += std::to_wstring(r.Platz) + (r.Tln ? Text(r.Tln->Name) : L"-") + L" ";
        }
        return s;
    }
};

TEST_F(SatzGrpDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    Fuelle();
    const std::string vorher = Abdruck(dok);
    const std::wstring pfad = Pfad(L"satz.sgr");
    const std::vector<unsigned char> bytes = Speichere(dok, pfad);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data())), SatzGrpDok::Version);

    kvtest::TestUmgebung u2;
    SatzGrpDok zweites(&u2);
    ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1) << (u2.Meldungen.empty() ? L"" : u2.Meldungen[0].text);
    EXPECT_EQ(Abdruck(zweites), vorher);
    EXPECT_EQ(zweites.GetAktiveGruppe(), 0);
    EXPECT_EQ(zweites.GetAenderungsStatus(), 0);
    // Unter anderem Namen gespeichert: dieselben Bytes (kein Ordner in der Datei).
    EXPECT_EQ(Speichere(zweites, Pfad(L"anders.sgr")), bytes);
    // Offen zählt die Datei je gebuchtem Satz: 12 Partien, fünf Sätze gebucht.
    int offen = 0;
    std::memcpy(&offen, &bytes[80], 4);
    EXPECT_EQ(offen, 12 - 5);

    // In einen anderen Ordner kopiert: der neue Pfad gilt.
    const std::wstring kopie = Pfad(L"kopie.sgr");
    ASSERT_TRUE(kvtest::SchreibeDatei(kopie, bytes.data(), bytes.size()));
    SatzGrpDok drittes(&u2);
    ASSERT_EQ(drittes.OnOpenDokument(kopie.c_str()), 1);
    EXPECT_EQ(std::wstring(drittes.GetDateiPfad()), kopie);
}

// Spiel 1 Heim, Gast, Gast; dann Satz 2 als Heimsieg: das Spiel ist nach Satz 2 entschieden, Satz 3 bleibt
// gebucht und zählt, wie die Datei ihn liest. Das Turnier bleibt speicherbar, öffnet, wie es stand, und ein
// fertiger Satz 3 mit neuen Punkten wird abgewiesen (ohne ihn ist das Spiel entschieden), statt still offen zu
// werden; "Offen" öffnet ihn.
TEST_F(SatzGrpDatei, KorrekturEntscheidetFrueherUndBleibtSpeicherbar) {
    Erstelle({.bestOf = 3});
    SatzJgJRundenPartie* p = Partie(L"A", L"B");
    ASSERT_TRUE(Satz(p, 0, 0, 25, 20));
    ASSERT_TRUE(Satz(p, 0, 1, 20, 25));
    ASSERT_TRUE(Satz(p, 0, 2, 10, 15));
    EXPECT_EQ(Zaehler(L"B"), "1 1/0/0 60:55 5 2");
    ASSERT_TRUE(Satz(p, 0, 1, 25, 20));
    EXPECT_TRUE(p->Spiele[0].Saetze[2].SatzFertig);
    EXPECT_EQ(p->SpieleHeim, 1);
    EXPECT_EQ(Zaehler(L"A"), "1 1/0/0 60:55 5 2");
    EXPECT_TRUE(dok.IstStimmig());
    const std::string stand = AlleZaehler();
    const std::vector<unsigned char> bytes = Speichere(dok, Pfad(L"korrektur.sgr"));
    kvtest::TestUmgebung u2;
    SatzGrpDok zweites(&u2);
    ASSERT_EQ(zweites.OnOpenDokument(Pfad(L"korrektur.sgr").c_str()), 1);
    EXPECT_EQ(Speichere(zweites, Pfad(L"wieder.sgr")), bytes);

    umgebung.Meldungen.clear();
    EXPECT_FALSE(Satz(p, 0, 2, 15, 10));
    ASSERT_EQ(umgebung.Meldungen.size(), 1u);
    EXPECT_NE(umgebung.Meldungen[0].text.find(L"das Spiel ist ohne diesen Satz schon entschieden"),
              std::wstring::npos);
    EXPECT_EQ(AlleZaehler(), stand);
    EXPECT_EQ(p->Spiele[0].Saetze[2].PunkteHeim, 10);
    // Derselbe Satz noch einmal ist keine Eingabe und keine Meldung.
    EXPECT_FALSE(Satz(p, 0, 2, 10, 15));
    EXPECT_EQ(umgebung.Meldungen.size(), 1u);
    ASSERT_TRUE(Satz(p, 0, 2, 10, 15, Stand::Offen));
    EXPECT_FALSE(p->Spiele[0].Saetze[2].SatzFertig);
    EXPECT_EQ(Zaehler(L"A"), "1 1/0/0 50:40 10 2");
    EXPECT_TRUE(dok.IstStimmig());
}

TEST_F(SatzGrpDatei, OhneGruppenWirdNichtsGeschrieben) {
    umgebung.SpeicherPfad = Pfad(L"leer.sgr");
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    EXPECT_TRUE(umgebung.SpeicherFragen.empty());
    // Unbenannt: der Speichern-Dialog mit dem Titel als Vorschlag.
    Erstelle({});
    dok.SetTitel(L"Cup 1/2.Runde\\B");
    ASSERT_EQ(dok.OnSpeichernDokument(nullptr), 1);
    ASSERT_EQ(umgebung.SpeicherFragen.size(), 1u);
    EXPECT_EQ(umgebung.SpeicherFragen[0].vorschlag, L"Cup 1-2_Runde-B");
}

TEST_F(SatzGrpDatei, GescheitertesSpeichernBehaeltAlteDateiUndMarke) {
    Fuelle();
    const std::wstring pfad = Pfad(L"alt.sgr");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument();
    const std::vector<unsigned char> alt = kvtest::LeseDatei(pfad);
    ASSERT_TRUE(Satz(Partie(L"D", L"F"), 0, 0, 25, 3));
    // Ein Text, den kein Leser zurücknähme: nichts geschrieben.
    dok.SetTitel(KvStringW(std::wstring(DateiLeser::MaxText + 1, L'x').c_str()));
    EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 0);
    EXPECT_EQ(kvtest::LeseDatei(pfad), alt);
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
}

TEST_F(SatzGrpDatei, FremdeVersionenUndBeschaedigteDateienAendernNichts) {
    Fuelle({.gruppen = 2, .proGruppe = 2, .bestOf = 3, .spiele = 2, .tiebreak = true});
    const std::vector<unsigned char> gut = Speichere(dok, Pfad(L"gut.sgr"));
    // "Version 1.0.0.0" in jedem Zeichen verändert: "Falsche Version", nichts geöffnet.
    for (size_t zeichen : {0u, 8u, 14u}) {
        std::vector<unsigned char> fremd = gut;
        fremd[2 * zeichen] ^= 1;
        const std::wstring fremdPfad = Pfad(L"fremd.sgr");
        ASSERT_TRUE(kvtest::SchreibeDatei(fremdPfad, fremd.data(), fremd.size()));
        kvtest::TestUmgebung u2;
        SatzGrpDok leer(&u2);
        EXPECT_EQ(leer.OnOpenDokument(fremdPfad.c_str()), 0);
        EXPECT_EQ(u2.Titel(), L"Falsche Version");
        EXPECT_EQ(leer.GetGruppenRunde(0), nullptr);
    }

    kvtest::TestUmgebung u3;
    SatzGrpDok ziel(&u3);
    kvtest::DateiPruefung pruefung = kvtest::DokumentPruefung(ziel, [&] { return Abdruck(ziel); }, "Satz Gruppe");
    // Kopf: Version (32 Bytes), BestOf, vier bool, KO-Phase, dann ab 44: Teilnehmer, Kriterium, Modus, Sieg,
    // Remis, Spiele, Art, je Gruppe (72), Gruppen (76), offene (80), Partien je Gruppe (84), vier Größen.
    size_t kopf = 32 + 4 + 4 + 4 + 15 * 4;
    const std::wstring texte[] = {Text(dok.GetLigaPfad()), L"", Text(dok.GetTitel()), Text(dok.GetEinheit()),
                                  L""};
    for (const std::wstring& t : texte) kopf += (t.size() + 1) * 2;
    pruefung.Zaehler = {{44, 4, "Teilnehmer"}, {72, 4, "je Gruppe"},     {76, 4, "Gruppen"},
                        {80, 4, "offene"},     {84, 4, "Partien je Gruppe"}, {kopf, 8, "Teilnehmerliste"}};
    pruefung.KopfBytes = kopf + 8;
    pruefung.KippSchritt = 3;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, pruefung, Pfad(L"basis.sgr"), Pfad(L"versuch.sgr"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 30);
    EXPECT_GT(bilanz.Angenommen, 0);
}

// Einen Stand, den der Leser abwiese, schreibt der Schreiber nicht: er nennt die Stelle und lässt die Datei.
TEST_F(SatzGrpDatei, SchreiberNenntDieStelle) {
    struct Fall {
        const char* name;
        void (*verbiege)(SatzGrpDok& d);
        const wchar_t* grund;
    };
    const Fall faelle[] = {
        {"ein Teilnehmer zweimal in der Tabelle",
         [](SatzGrpDok& d) { d.GetTabelle(1)[1].Tln = d.GetTabelle(1)[0].Tln; },
         L"eine Tabellenzeile nennt einen Teilnehmer einer anderen Gruppe oder doppelt"},
        {"eine Partie gegen eine andere Gruppe",
         [](SatzGrpDok& d) { d.GetGruppenRunde(1)->Partien[1].Gast = d.GetTeilnehmer(1); },
         L"Gruppe B, Partie 2, ein Teilnehmer aus einer anderen Gruppe"},
        {"ein Teilnehmer gegen sich selbst",
         [](SatzGrpDok& d) { d.GetGruppenRunde(0)->Partien[2].Gast = d.GetGruppenRunde(0)->Partien[2].Heim; },
         L"Gruppe A, Partie 3, dieselbe Mannschaft auf beiden Seiten"},
        {"eine Partie zu wenig", [](SatzGrpDok& d) { d.GetGruppenRunde(1)->Partien.DeleteElement(0); },
         L"eine Gruppe hat nicht die Partien ihres Plans"},
        {"ein Satz zu wenig",
         [](SatzGrpDok& d) { d.GetGruppenRunde(0)->Partien[0].Spiele[1].Saetze.DeleteElement(2); },
         L"Gruppe A, Partie 1, ein Spiel hat nicht Best of Sätze"},
        {"eine falsche Gruppennummer", [](SatzGrpDok& d) { d.GetGruppenRunde(1)->Index = 0; },
         L"eine Gruppe hat nicht die Partien ihres Plans"},
        {"Best of einer Partie anders als im Plan",
         [](SatzGrpDok& d) { d.GetGruppenRunde(0)->Partien[0].BestOf = 5; },
         L"Gruppe A, Partie 1, Best of oder Spiele weichen vom Plan ab"},
        {"ein Satz fertig und laufend",
         [](SatzGrpDok& d) { d.GetGruppenRunde(0)->Partien[0].Spiele[0].Saetze[0].SatzLaeuft = true; },
         L"Gruppe A, Partie 1, Spiel 1, Satz 1: ein Satz ist fertig und läuft zugleich"},
        {"ein gebuchter Satz ohne Gegner",
         [](SatzGrpDok& d) { d.GetGruppenRunde(0)->Partien[0].Gast = nullptr; },
         L"Gruppe A, Partie 1, Spiel 1, Satz 1: ein Satz ist fertig oder läuft ohne beide Teilnehmer"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Fuelle();
        ASSERT_TRUE(dok.IstStimmig());
        const std::wstring pfad = Pfad(L"unstimmig.sgr");
        const std::vector<unsigned char> vorher = Speichere(dok, pfad);
        Fuelle();
        f.verbiege(dok);
        EXPECT_FALSE(dok.IstStimmig());
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 0);
        EXPECT_EQ(kvtest::Utf8(Text(dok.GetSpeicherGrund())), kvtest::Utf8(f.grund));
        dok.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(pfad), vorher);
    }
}

// Was kein Weg des Programms schreibt, öffnet nicht: jede Datei von Hand aus den gespeicherten Bytes
// verbogen, an Merkzeichen (Kästen, die sonst nirgends stehen) gefunden.
TEST_F(SatzGrpDatei, VerbogeneDateienWerdenAbgelehnt) {
    const Gdiplus::RectF merkPartie(1111.5f, 2222.5f, 3333.5f, 4444.5f);
    const Gdiplus::RectF merkSatz(5555.5f, 6666.5f, 7777.5f, 8888.5f);
    const Gdiplus::RectF merkZeile(1234.5f, 2345.5f, 3456.5f, 4567.5f);
    Fuelle();
    SatzJgJRundenPartie* p = Partie(L"A", L"Müller & Söhne");
    ASSERT_TRUE(p->Spiele[0].Saetze[0].SatzFertig);
    p->Rechteck = merkPartie;
    p->Spiele[0].Saetze[0].SatzBox = merkSatz;
    dok.GetTabelle(0)[1].NameBox = merkZeile;
    const std::vector<unsigned char> gut = Speichere(dok, Pfad(L"merk.sgr"));
    const size_t partie = kvtest::FindeEinmal(gut, &merkPartie, sizeof(merkPartie));
    const size_t satz = kvtest::FindeEinmal(gut, &merkSatz, sizeof(merkSatz));
    const size_t zeile = kvtest::FindeEinmal(gut, &merkZeile, sizeof(merkZeile));
    ASSERT_NE(partie, std::string::npos);
    ASSERT_NE(satz, std::string::npos);
    ASSERT_NE(zeile, std::string::npos);
    // Eine Partie: Kasten, Anstoß (36 Bytes), Heim, Gast. Ein Satz: läuft, fertig, sechs Marken, Punkte Heim
    // und Gast, zwei Kästen, dann der Satzkasten. Eine Zeile: Teilnehmer, Marke, Platz, Namenskasten; die
    // Zeilen stehen 169 Bytes auseinander. Im Kopf Platzierung (48) und Tabellentyp (68).
    const size_t heim = partie + 16 + 36, gast = heim + 4, laeuft = satz - 48, zeilenTln = zeile - 9;
    int heimIndex = 0, ersteZeile = 0;
    std::memcpy(&heimIndex, &gut[heim], 4);
    std::memcpy(&ersteZeile, &gut[zeilenTln - 169], 4);
    const struct Fall {
        const char* name;
        size_t stelle;
        int wert, breite;
    } faelle[] = {
        {"ein Teilnehmer zweimal in der Tabelle", zeilenTln, ersteZeile, 4},
        {"eine Zeile auf einen Teilnehmer einer anderen Gruppe", zeilenTln, 3, 4},
        {"eine Partie gegen eine andere Gruppe", gast, 4, 4},
        {"ein Teilnehmer gegen sich selbst", gast, heimIndex, 4},
        {"ein gebuchter Satz ohne Gegner", gast, -1, 4},
        {"Tabellentyp 3", 68, 3, 4},
        {"Platzierung 3", 48, 3, 4},
        // Die Einstellungen nehmen nur Ziffern.
        {"Punkte je Unentschieden -1", 60, -1, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<unsigned char> b = gut;
        kvtest::SetzeWert(b, f.stelle, f.wert, f.breite);
        ASSERT_NE(b, gut);
        const std::wstring pfad = Pfad(L"verbogen.sgr");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u2;
        SatzGrpDok zweites(&u2);
        EXPECT_EQ(zweites.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u2.Titel(), L"Datei beschädigt");
        EXPECT_EQ(zweites.GetGruppenRunde(0), nullptr);
    }
    // Ein fertiger Satz, der zugleich läuft, öffnet fertig (so liest jede Satzart ihre Sätze).
    {
        std::vector<unsigned char> b = gut;
        kvtest::SetzeWert(b, laeuft, 1, 1);
        const std::wstring pfad = Pfad(L"laufend.sgr");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u2;
        SatzGrpDok zweites(&u2);
        ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1);
        const SatzPartien& z = zweites.GetGruppenRunde(0)->Partien[0].Spiele[0].Saetze[0];
        EXPECT_TRUE(z.SatzFertig);
        EXPECT_FALSE(z.SatzLaeuft);
        EXPECT_EQ(Speichere(zweites, Pfad(L"wieder.sgr")), gut);
    }
    // Zahlen im Kopf, die zu keinem Plan passen: 33 Gruppen, 9 je Gruppe.
    const struct Stelle {
        const char* name;
        size_t offset;
        int wert;
    } stellen[] = {{"33 Gruppen", 76, 33}, {"9 je Gruppe", 72, 9}};
    for (const Stelle& s : stellen) {
        SCOPED_TRACE(s.name);
        std::vector<unsigned char> b = gut;
        std::memcpy(&b[s.offset], &s.wert, 4);
        const std::wstring pfad = Pfad(L"kopf.sgr");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u2;
        SatzGrpDok zweites(&u2);
        EXPECT_EQ(zweites.OnOpenDokument(pfad.c_str()), 0);
        EXPECT_EQ(u2.Titel(), L"Datei beschädigt");
        EXPECT_EQ(zweites.GetGruppenRunde(0), nullptr);
    }
}

// Ein Zustand, den ein anderer Weg schreibt, sperrt keine andere Änderung: jede Eingabe und jeder Import prüft
// nur, was er schreibt. Die Datei pfad geöffnet, je eine Änderung an etwas anderem (die dritte Partie, C, die
// Punkte), gespeichert und wieder geöffnet gibt dieselben Bytes.
void SatzGrpDatei::AndereAenderungenGehen(const std::wstring& pfad) {
    const std::wstring ergebnisse = Pfad(L"ergebnisse.csv");
    const std::wstring namen = Pfad(L"namen.csv");
    ASSERT_TRUE(kvtest::SchreibeUtf16(namen, L"\xFEFFMannschaften,3\r\nA\r\nB\r\nCe\r\n"));
    // Die dritte Partie der Gruppe: A gegen C, in welcher Richtung der Plan sie hat.
    auto dritte = [](SatzGrpDok& d) {
        SatzJgJRundenPartie* p = d.FindePartie(KvStringW(L"A"), KvStringW(L"C"));
        return p ? p : d.FindePartie(KvStringW(L"C"), KvStringW(L"A"));
    };
    struct Aenderung {
        const char* name;
        std::function<bool(SatzGrpDok&)> tue;
    };
    const Aenderung aenderungen[] = {
        {"Satz einer anderen Partie",
         [&](SatzGrpDok& d) {
             SatzJgJRundenPartie* p = dritte(d);
             return d.SetzeSatz(p, &p->Spiele[0], &p->Spiele[0].Saetze[0], 25, 20, Stand::Fertig);
         }},
        {"Ergebnisimport",
         [&](SatzGrpDok& d) {
             const SatzJgJRundenPartie* p = dritte(d);
             return kvtest::SchreibeUtf16(ergebnisse, L"\xFEFF" + Text(p->Heim->Name) + L"," +
                                                          Text(p->Gast->Name) + L",Spiel 1,Satz 1,25:20\r\n") &&
                    d.ImportiereErgebnisse(ergebnisse.c_str());
         }},
        {"Teilnehmerimport", [&](SatzGrpDok& d) { return d.ImportiereTeilnehmer(namen.c_str()); }},
        {"Teilnehmer umbenannt",
         [](SatzGrpDok& d) { return d.BenenneTeilnehmer(d.GetTeilnehmer(2), KvStringW(L"Ce")); }},
        {"Seiten getauscht", [&](SatzGrpDok& d) { return d.TauscheSeiten(dritte(d)); }},
        {"Punkte je Sieg und Remis", [](SatzGrpDok& d) { return d.SetzePunkte(3, 1); }},
    };
    for (const Aenderung& a : aenderungen) {
        SCOPED_TRACE(a.name);
        kvtest::TestUmgebung u;
        u.Antworten = {IDYES};
        SatzGrpDok d(&u);
        ASSERT_EQ(d.OnOpenDokument(pfad.c_str()), 1);
        ASSERT_NE(dritte(d), nullptr);
        EXPECT_TRUE(a.tue(d));
        for (const kvtest::TestUmgebung::Gemeldet& m : u.Meldungen)
            EXPECT_EQ(m.text, L"Es werden alle Teilnehmer überschrieben, sind Sie sich sicher?");
        EXPECT_EQ(d.GetAenderungsStatus(), 1);
        EXPECT_TRUE(d.IstStimmig());
        const std::vector<unsigned char> danach = Speichere(d, Pfad(L"danach.sgr"));
        SatzGrpDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(Pfad(L"danach.sgr").c_str()), 1);
        EXPECT_EQ(Speichere(wieder, Pfad(L"wieder.sgr")), danach);
    }
}

// Was Wege des Programms schreiben, eine Eingabe aber abwiese (die Liste bei Dateibruch), je von Hand in die
// gespeicherten Bytes geschrieben: die Datei öffnet, die Tabelle zählt den Zustand, wie er steht, gespeichert
// bleibt er stehen, und wieder geöffnet und gespeichert gibt sie dieselben Bytes. A schlägt B in zwei Spielen
// (25:20 25:18, 25:10 25:12; der dritte Satz des ersten Spiels blieb offen), B und C trennen sich 1:1 in
// Spielen.
TEST_F(SatzGrpDatei, GeschriebeneZustaendeOeffnenWieSieStehen) {
    const Gdiplus::RectF merk[] = {{1111.5f, 2222.5f, 3333.5f, 4444.5f},  // A-B, Spiel 1, Satz 1
                                   {5555.5f, 6666.5f, 7777.5f, 8888.5f},  // A-B, Spiel 1, Satz 3
                                   {1234.5f, 2345.5f, 3456.5f, 4567.5f}}; // A-B, Spiel 2, Satz 1
    Erstelle({.bestOf = 3, .spiele = 2});
    SatzJgJRundenPartie* ab = Partie(L"A", L"B");
    SatzJgJRundenPartie* bc = Partie(L"B", L"C");
    ASSERT_TRUE(Satz(ab, 0, 0, 25, 20) && Satz(ab, 0, 1, 25, 18) && Satz(ab, 1, 0, 25, 10) &&
                Satz(ab, 1, 1, 25, 12));
    ASSERT_TRUE(Satz(bc, 0, 0, 25, 20) && Satz(bc, 0, 1, 25, 20) && Satz(bc, 1, 0, 20, 25) &&
                Satz(bc, 1, 1, 20, 25));
    ab->Spiele[0].Saetze[0].SatzBox = merk[0];
    ab->Spiele[0].Saetze[2].SatzBox = merk[1];
    ab->Spiele[1].Saetze[0].SatzBox = merk[2];
    ASSERT_EQ(Zaehler(L"A"), "1 1/0/0 100:60 40 2");
    ASSERT_EQ(Zaehler(L"B"), "2 0/1/1 150:190 -40 1");
    const std::vector<unsigned char> gut = Speichere(dok, Pfad(L"merk.sgr"));
    size_t satz[3];
    for (int i = 0; i < 3; ++i) {
        satz[i] = kvtest::FindeEinmal(gut, &merk[i], sizeof(merk[i]));
        ASSERT_NE(satz[i], std::string::npos);
    }
    // Ein Satz: läuft, fertig, sechs Marken, Punkte Heim und Gast, zwei Kästen, dann der Satzkasten; vorn im
    // Kopf die Punkte je Sieg (56) und Remis (60).
    struct Datei {
        std::vector<unsigned char> b;
        const size_t* satz;
        void Fertig(int i) { kvtest::SetzeWert(b, satz[i] - 47, 1, 1); }
        void Punkte(int i, int heim, int gast) {
            kvtest::SetzeWert(b, satz[i] - 40, heim);
            kvtest::SetzeWert(b, satz[i] - 36, gast);
        }
    };
    // Über den Wertebereich läuft die Summe über, wie die 32-Bit-Zähler der Datei.
    const auto plus = [](int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    };
    const std::string riesig = "1 1/0/0 " + std::to_string(plus(2147483647, 75)) + ":60 " +
                               std::to_string(plus(plus(2147483647, 75), -60)) + " 2";
    const struct Fall {
        const char* was;
        void (*verbiege)(Datei&);
        int satz;                   // der Satz, der gespeichert so bleibt (-1: der Kopf)
        const char *a, *b;          // Zähler danach
        int spiel1Heim, spiel1Gast; // gewonnene Sätze im ersten Spiel von A-B
    } faelle[] = {
        {"Satzpunkte 1000:20 (Satzdialog \"+\")", [](Datei& d) { d.Punkte(0, 1000, 20); }, 0,
         "1 1/0/0 1075:60 1015 2", "2 0/1/1 150:1165 -1015 1", 2, 0},
        {"Satzpunkte 2147483647:20 (Ergebnisimport)", [](Datei& d) { d.Punkte(0, 2147483647, 20); }, 0,
         riesig.c_str(), nullptr, 2, 0},
        {"fertiger Satz 7:7 (Ergebnisimport, Remis vom Dienst)", [](Datei& d) { d.Punkte(2, 7, 7); }, 2,
         "0 0/0/0 82:57 25 0", "1 0/1/0 147:172 -25 1", 2, 0},
        {"dritter Satz nach dem entschiedenen Spiel (Ergebnisimport)",
         [](Datei& d) {
             d.Punkte(1, 10, 25);
             d.Fertig(1);
         },
         1, "1 1/0/0 110:85 25 2", "2 0/1/1 175:200 -25 1", 2, 1},
        {"offener Satz mit Punkten im entschiedenen Spiel (Ergebnisimport)",
         [](Datei& d) { d.Punkte(1, 10, 25); }, 1, "1 1/0/0 100:60 40 2", "2 0/1/1 150:190 -40 1", 2, 0},
        {"Punkte je Sieg 1000 (Einstellungen)", [](Datei& d) { kvtest::SetzeWert(d.b, 56, 1000); }, -1,
         "1 1/0/0 100:60 40 1000", "2 0/1/1 150:190 -40 1", 2, 0},
        {"Punkte je Remis 2000000000 (Einstellungen)",
         [](Datei& d) { kvtest::SetzeWert(d.b, 60, 2000000000); }, -1, "1 1/0/0 100:60 40 2",
         "2 0/1/1 150:190 -40 2000000000", 2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Datei d{gut, satz};
        f.verbiege(d);
        const std::vector<unsigned char>& b = d.b;
        ASSERT_NE(b, gut);
        const std::wstring pfad = Pfad(L"geschrieben.sgr");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u2;
        SatzGrpDok zweites(&u2);
        ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u2.Titel());
        EXPECT_TRUE(u2.Meldungen.empty());
        EXPECT_TRUE(zweites.IstStimmig());
        EXPECT_EQ(ZaehlerVon(zweites, L"A"), f.a);
        if (f.b) {
            EXPECT_EQ(ZaehlerVon(zweites, L"B"), f.b);
        }
        const SatzJgjSpiele& spiel = zweites.FindePartie(L"A", L"B")->Spiele[0];
        EXPECT_EQ(spiel.SaetzeHeim, f.spiel1Heim);
        EXPECT_EQ(spiel.SaetzeGast, f.spiel1Gast);
        EXPECT_TRUE(spiel.Fertig);
        const std::vector<unsigned char> erste = Speichere(zweites, Pfad(L"erste.sgr"));
        ASSERT_EQ(erste.size(), b.size());
        const size_t von = f.satz < 0 ? 0 : satz[f.satz] - 48, bis = f.satz < 0 ? 64 : satz[f.satz];
        EXPECT_TRUE(std::equal(b.begin() + von, b.begin() + bis, erste.begin() + von));
        SatzGrpDok drittes(&u2);
        ASSERT_EQ(drittes.OnOpenDokument(Pfad(L"erste.sgr").c_str()), 1);
        EXPECT_EQ(Speichere(drittes, Pfad(L"zweite.sgr")), erste);
        AndereAenderungenGehen(pfad);
    }
}

// Eine Tabelle ist eine Funktion ihrer Sätze: dieselben Sätze in Planfolge, rückwärts und gemischt (feste
// Saat) gebucht geben dieselben Zeilen, Plätze und Bytes. A und B stehen in allen vier Werten gleich, C und D
// auch: beide Paare bleiben in der Folge der Teilnehmerliste, gleich, wer zuletzt vorn lag.
TEST_F(SatzGrpDatei, GleicheSaetzeInJederFolgeGleicheTabelle) {
    struct Eintrag {
        const wchar_t* heim; // Heim und Gast wie im Plan
        const wchar_t* gast;
        int satz, punkteHeim, punkteGast;
    };
    std::vector<Eintrag> eintraege;
    const std::pair<const wchar_t*, const wchar_t*> sieger[] = {
        {L"A", L"B"}, {L"D", L"A"}, {L"A", L"C"}, {L"B", L"C"}, {L"B", L"D"}, {L"C", L"D"}};
    for (const auto& [vorn, hinten] : sieger) {
        const bool heimGewinnt = std::wstring(vorn) < std::wstring(hinten);
        const wchar_t* heim = heimGewinnt ? vorn : hinten;
        const wchar_t* gast = heimGewinnt ? hinten : vorn;
        for (int satz = 0; satz < 2; ++satz)
            eintraege.push_back({heim, gast, satz, heimGewinnt ? 11 : 5, heimGewinnt ? 5 : 11});
    }
    std::vector<std::vector<size_t>> folgen(2);
    for (size_t k = 0; k < eintraege.size(); ++k) {
        folgen[0].push_back(k);
        folgen[1].insert(folgen[1].begin(), k);
    }
    std::mt19937 zufall(20261217);
    for (int m = 0; m < 3; ++m) {
        folgen.push_back(folgen[0]);
        std::shuffle(folgen.back().begin(), folgen.back().end(), zufall);
    }
    std::vector<unsigned char> erste;
    for (size_t f = 0; f < folgen.size(); ++f) {
        SCOPED_TRACE(testing::Message() << "Folge " << f);
        Erstelle({.proGruppe = 4, .bestOf = 3});
        for (size_t k : folgen[f]) {
            const Eintrag& e = eintraege[k];
            ASSERT_TRUE(Satz(Partie(e.heim, e.gast), 0, e.satz, e.punkteHeim, e.punkteGast)) << k;
        }
        EXPECT_EQ(Tabelle(dok, 0), L"1A 1B 3C 3D ");
        EXPECT_EQ(Zaehler(L"B"), "3 2/0/1 54:42 12 4");
        EXPECT_EQ(dok.GetOffenePartien(), 0);
        EXPECT_TRUE(dok.IstStimmig());
        const std::vector<unsigned char> bytes = Speichere(dok, Pfad(L"folge.sgr"));
        if (f == 0) erste = bytes;
        EXPECT_EQ(bytes, erste);
    }
}

// Eine Datei, deren Zeilen nicht in der Folge der Tabelle stehen (hier in den Bytes umgedreht, Gruppe für
// Gruppe): unter Tabellenart 0 öffnet sie geordnet und nummeriert, und gespeichert stehen wieder die
// geordneten Zeilen; unter Tabellenart 1 ordnet nichts, die Zeilen sind Daten: sie öffnen und speichern, wie
// sie stehen.
TEST_F(SatzGrpDatei, UmgedrehteZeilenOeffnenGeordnetOderWieSieStehen) {
    for (int typ = 0; typ <= 1; ++typ) {
        SCOPED_TRACE(typ);
        Erstelle({.gruppen = 2, .proGruppe = 4, .bestOf = 1, .typ = typ});
        dok.SetLigaPfad(L"bvl/2026");
        dok.GetTeilnehmer(5)->ImageListName = L"logo";
        ASSERT_TRUE(Satz(Partie(L"B", L"C"), 0, 0, 11, 4));
        ASSERT_TRUE(Satz(Partie(L"C", L"D"), 0, 0, 11, 9));
        ASSERT_TRUE(Satz(Partie(L"G", L"H"), 0, 0, 3, 11));
        const std::wstring soll[] = {Tabelle(dok, 0), Tabelle(dok, 1)};
        const int n = dok.GetTeilnehmerProGruppe();
        std::vector<int> folge;
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
            const Teilnehmer* t = dok.GetTabelle(i / n)[i % n].Tln;
            folge.push_back(static_cast<int>(t - dok.GetTeilnehmer(0)));
        }
        // Hinter dem Kopf (wie oben) und der Teilnehmerliste je Gruppe ihre Anzahl, dann 169 Bytes je Zeile,
        // vorn der Index ihres Teilnehmers.
        size_t anfang = 32 + 4 + 4 + 4 + 15 * 4 + 8;
        const std::wstring texte[] = {Text(dok.GetLigaPfad()), L"", Text(dok.GetTitel()),
                                      Text(dok.GetEinheit()), L""};
        for (const std::wstring& t : texte)
            anfang += (t.size() + 1) * 2;
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) {
            const Teilnehmer& t = *dok.GetTeilnehmer(i);
            anfang += 1 + 4 + (Text(t.Name).size() + 1) * 2 + (Text(t.ImageListName).size() + 1) * 2 + 64;
        }
        constexpr size_t Zeile = 169;
        const auto stelle = [&](int i) { return anfang + (i / n + 1) * 8 + i * Zeile; };
        const std::vector<unsigned char> gut = Speichere(dok, Pfad(L"gut.sgr"));

        std::vector<unsigned char> b = gut;
        for (int i = 0; i < static_cast<int>(folge.size()); ++i) {
            int index = -1;
            std::memcpy(&index, &gut[stelle(i)], 4);
            ASSERT_EQ(index, folge[i]) << "Zeile " << i;
            std::memcpy(&b[stelle(i / n * n + (n - 1 - i % n))], &index, 4);
        }
        ASSERT_NE(b, gut);
        const std::wstring pfad = Pfad(L"umgedreht.sgr");
        ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
        kvtest::TestUmgebung u2;
        SatzGrpDok wieder(&u2);
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u2.Titel());
        EXPECT_TRUE(wieder.IstStimmig());
        if (typ == 0) {
            EXPECT_EQ(Tabelle(wieder, 0), soll[0]);
            EXPECT_EQ(Tabelle(wieder, 1), soll[1]);
            EXPECT_EQ(Speichere(wieder, Pfad(L"wieder.sgr")), gut);
            continue;
        }
        EXPECT_EQ(Tabelle(wieder, 0), L"1D 2C 3B 4A ");
        EXPECT_EQ(Tabelle(wieder, 1), L"1H 2G 3F 4E ");
        EXPECT_EQ(Speichere(wieder, Pfad(L"wieder.sgr")), b);
    }
}

// Was aus den gebuchten Sätzen folgt (Zähler, gewonnene Sätze, offene Partien), glaubt das Öffnen der Datei
// nicht, es zählt neu.
TEST_F(SatzGrpDatei, AbgeleitetesZaehltDasOeffnenNeu) {
    struct Fall {
        const char* name;
        void (*verbiege)(SatzGrpDok& d);
        bool zaehlerWieVorher;
    };
    const Fall faelle[] = {
        {"ein Sieg zu viel", [](SatzGrpDok& d) { ++d.GetTeilnehmer(2)->Zaehler[TzSiege]; }, true},
        {"gewonnene Sätze ohne Satz", [](SatzGrpDok& d) { ++d.GetGruppenRunde(1)->Partien[2].Spiele[0].SaetzeGast; },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Fuelle();
        const std::string vorher = AlleZaehler();
        f.verbiege(dok);
        EXPECT_FALSE(dok.IstStimmig());
        const std::wstring pfad = Pfad(L"anders.sgr");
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
    // Offene Partien, wie sie keine Eingabe hinterlässt.
    Fuelle();
    const int offen = dok.GetOffenePartien();
    std::vector<unsigned char> b = Speichere(dok, Pfad(L"gut.sgr"));
    const int falsch = offen + 5;
    std::memcpy(&b[80], &falsch, 4);
    const std::wstring pfad = Pfad(L"offen.sgr");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, b.data(), b.size()));
    kvtest::TestUmgebung u2;
    SatzGrpDok zweites(&u2);
    ASSERT_EQ(zweites.OnOpenDokument(pfad.c_str()), 1);
    EXPECT_EQ(zweites.GetOffenePartien(), offen);
    EXPECT_TRUE(zweites.IstStimmig());
}

// ---------------------------------------------------------------- Zeitplan

// Ein Eintrag je Gruppe, ihre Partien ab 1; der CSV-Import liest Zeilen bis LF, sucht Heim und Gast in dieser
// Folge ohne Leerzeichen und kürzt Namen auf 32 Zeichen.
TEST_F(SatzGrp, ZeitplanGruppenZeilenUndImport) {
    Erstelle({.gruppen = 27, .proGruppe = 2});
    dok.GetTeilnehmer(2)->Name = L"Team Nord";
    SatzGrpZeitplanQuelle quelle(&dok);
    const std::vector<ZeitplanRunde> runden = quelle.Runden();
    ASSERT_EQ(runden.size(), 27u);
    EXPECT_EQ(Text(runden[26].Name), L"Gruppe AA");
    const std::vector<ZeitplanZeile> zeilen = quelle.Zeilen(1, 1, true);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].Nummer, 1);
    EXPECT_EQ(Text(zeilen[0].Heim), L"Team Nord");
    EXPECT_EQ(zeilen[0].Anstoss.Zeit, &dok.GetGruppenRunde(1)->Partien[0].Anstoss);
    EXPECT_TRUE(quelle.Zeilen(-1, 0, false).empty());

    const std::wstring text = L"21.06.2026,18:00,TeamNord,D\n22.06.2026,20:30,D,Team Nord\n";
    const DialogZeitplan::ImportErgebnis e = DialogZeitplan::ImportiereText(quelle, text);
    EXPECT_EQ(e.Geschrieben, 1);
    const SatzJgJRundenPartie& p = dok.GetGruppenRunde(1)->Partien[0];
    EXPECT_TRUE(p.AnstossBekannt);
    EXPECT_EQ(p.Anstoss.tm_mday, 21);
    EXPECT_EQ(p.Anstoss.tm_hour, 18);
}

// ---------------------------------------------------------------- Importe

struct SatzGrpImport : SatzGrpDatei {
    // Schreibt den Text (mit Byte-Order-Mark, wenn bom) und importiert ihn.
    bool Importiere(bool ergebnisse, const std::wstring& text, const wchar_t* name = L"import.csv", bool bom = true) {
        const std::wstring pfad = Pfad(name);
        EXPECT_TRUE(kvtest::SchreibeUtf16(pfad, (bom ? L"\xFEFF" : L"") + text));
        umgebung.Meldungen.clear();
        return ergebnisse ? dok.ImportiereErgebnisse(pfad.c_str()) : dok.ImportiereTeilnehmer(pfad.c_str());
    }
    // Die Bytes des Dokuments, ohne es zu schließen.
    std::vector<unsigned char> Bytes(const wchar_t* name) {
        const std::wstring pfad = Pfad(name);
        EXPECT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_EQ(dok.OnCloseDokument(), 1);
        return kvtest::LeseDatei(pfad);
    }
};

TEST_F(SatzGrpImport, TeilnehmerInListenfolge) {
    Erstelle({.gruppen = 2, .proGruppe = 3});
    const struct Fall {
        const char* name;
        std::wstring text;
        bool bom;
    } gute[] = {
        {"CR LF", L"Mannschaften,6\r\nAdler\r\nMüller, Hans\r\nC3\r\nD4\r\nE5\r\n" + std::wstring(40, L'x') + L"\r\n", true},
        {"nur LF", L"Mannschaften,6\nAdler\nMüller, Hans\nC3\nD4\nE5\n" + std::wstring(40, L'x') + L"\n", true},
        {"ohne Byte-Order-Mark", L"Mannschaften,6\r\nAdler\r\nMüller, Hans\r\nC3\r\nD4\r\nE5\r\n" + std::wstring(40, L'x'), false},
    };
    for (const Fall& f : gute) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < 6; ++i) dok.GetTeilnehmer(i)->Name = L"";
        dok.GetTeilnehmer(0)->IndexIcon = 4;
        dok.SetAenderungsStatus(0);
        umgebung.Antworten = {IDYES};
        ASSERT_TRUE(Importiere(false, f.text, L"namen.CSV", f.bom)) << kvtest::Utf8(umgebung.Meldungen.empty() ? L"" : umgebung.Meldungen.back().text);
        EXPECT_EQ(Text(dok.GetTeilnehmer(0)->Name), L"Adler");
        EXPECT_EQ(dok.GetTeilnehmer(0)->IndexIcon, -1);
        EXPECT_EQ(Text(dok.GetTeilnehmer(1)->Name), L"Müller Hans");
        EXPECT_EQ(Text(*dok.GetTeilnehmerName(1, 2)), std::wstring(32, L'x'));
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    }
    // Dieselben Namen noch einmal: nichts geändert, false mit Meldung.
    umgebung.Antworten = {IDYES};
    EXPECT_FALSE(Importiere(false, gute[0].text));
    EXPECT_EQ(umgebung.Meldungen.size(), 2u);

    const std::vector<unsigned char> vorher = Bytes(L"vorher.sgr");
    const struct Abgelehnt {
        const char* name;
        std::wstring text;
        const wchar_t* datei;
        int antwort;
    } schlechte[] = {
        {"mehr Teilnehmer als im Plan", L"Mannschaften,7\r\nA\r\n", L"a.csv", IDYES},
        {"falsche erste Zeile", L"Teams,6\r\nA\r\n", L"b.csv", IDYES},
        {"ohne Anzahl", L"Mannschaften\r\nA\r\n", L"c.csv", IDYES},
        {"keine csv-Datei", L"Mannschaften,6\r\nA\r\n", L"d.txt", IDYES},
        {"Nein auf die Frage", L"Mannschaften,6\r\nNeu\r\n", L"e.csv", IDNO},
    };
    for (const Abgelehnt& f : schlechte) {
        SCOPED_TRACE(f.name);
        umgebung.Antworten = {f.antwort};
        EXPECT_FALSE(Importiere(false, f.text, f.datei));
        EXPECT_FALSE(umgebung.Meldungen.empty());
        EXPECT_EQ(Bytes(L"nachher.sgr"), vorher);
    }
}

TEST_F(SatzGrpImport, SatzergebnisseBuchen) {
    Erstelle({.gruppen = 2, .proGruppe = 3, .bestOf = 5, .spiele = 2});
    dok.GetTeilnehmer(0)->Name = L"Team Nord";
    dok.SetAenderungsStatus(0);
    ASSERT_TRUE(Importiere(true, L"Team Nord,B,Spiel 2,Satz 3,11:7\r\nTeamNord, B ,Spiel 2,Satz 1,11\r\n"
                                 L"D,E,Spiel 1,Satz 1,3:11\r\n"))
        << kvtest::Utf8(umgebung.Meldungen.empty() ? L"" : umgebung.Meldungen.back().text);
    SatzJgJRundenPartie* p = Partie(L"Team Nord", L"B");
    EXPECT_TRUE(p->Spiele[1].Saetze[2].SatzFertig);
    EXPECT_EQ(p->Spiele[1].Saetze[0].PunkteGast, 0);
    EXPECT_EQ(p->Spiele[1].SaetzeHeim, 2);
    EXPECT_EQ(Zaehler(L"Team Nord"), "0 0/0/0 22:7 15 0");
    EXPECT_EQ(Zaehler(L"E"), "0 0/0/0 11:3 8 0");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    // Ein gebuchter Satz bekommt das neue Ergebnis.
    ASSERT_TRUE(Importiere(true, L"Team Nord,B,Spiel 2,Satz 3,7:11\r\n"));
    EXPECT_EQ(Zaehler(L"Team Nord"), "0 0/0/0 18:11 7 0");
    EXPECT_TRUE(dok.IstStimmig());
    // Dasselbe noch einmal ändert nichts: false mit Meldung.
    EXPECT_FALSE(Importiere(true, L"Team Nord,B,Spiel 2,Satz 3,7:11\r\n"));
    EXPECT_EQ(umgebung.Meldungen.size(), 1u);

    const std::vector<unsigned char> vorher = Bytes(L"vorher.sgr");
    const struct Fall {
        const char* name;
        std::wstring text;
    } faelle[] = {
        {"Gast zuerst", L"B,Team Nord,Spiel 1,Satz 1,11:3\r\n"},
        {"Satz 6 bei Best of 5", L"Team Nord,B,Spiel 1,Satz 6,11:3\r\n"},
        {"Spiel 3 bei zwei Spielen", L"Team Nord,B,Spiel 3,Satz 1,11:3\r\n"},
        {"ohne Sieger", L"Team Nord,B,Spiel 1,Satz 1,9:9\r\n"},
        {"ohne Punkte", L"Team Nord,B,Spiel 1,Satz 1\r\n"},
        {"leere Datei", L"\r\n"},
        // Was der Satzdialog nicht nimmt, nimmt auch der Import nicht.
        {"Punkte über 999", L"D,F,Spiel 1,Satz 1,1000:3\r\n"},
        {"Punkte über jede Zahl", L"D,F,Spiel 1,Satz 1,99999999999:0\r\n"},
        // Kommas hintereinander trennen wie eines: "Spiel 1" steht dann als Gast da.
        {"leere Seite", L"Team Nord,,Spiel 1,Satz 1,11:3\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(Importiere(true, f.text));
        EXPECT_FALSE(umgebung.Meldungen.empty());
        EXPECT_EQ(Bytes(L"nachher.sgr"), vorher);
    }
}

// Jede Zeilenform der Satzdatei, Zeile für Zeile gebucht: was vor einer falschen Zeile stand, bleibt, die
// Meldung nennt die Zeile; eine leere LF-Zeile zählt nicht, die leere Zeile einer CR-LF-Datei und eine Zeile
// nur aus Kommas beenden die Datei (ein Hinweis nennt die Zeilen danach); Kommas hintereinander trennen wie
// eines. Ein Satz ohne Sieger hält an und löscht nichts; ein Satz, den sein Spiel nicht mehr nimmt, steht mit
// seinen Punkten offen da, und es geht weiter. Danach lässt sich das Turnier speichern.
TEST_F(SatzGrpImport, SaetzeZeileFuerZeile) {
    const struct Fall {
        const char* name;
        std::wstring text;
        bool ergebnis;
        const char* saetze; // Sätze 1 bis 4 von D - F: Punkte und F (gebucht) oder o
        const wchar_t* meldung;
    } faelle[] = {
        {"gut, ohne Doppelpunkt gegen 0", L"D,F,Spiel 1,Satz 1,11:3\r\nD , F,Spiel 1,Satz 2,11\r\n", true,
         "11:3F 11:0F 0:0o 0:0o", nullptr},
        {"Notiz hinter den Punkten", L"D,F,Spiel 1,Satz 1,11:3,knapp\r\n", true, "11:3F 0:0o 0:0o 0:0o",
         nullptr},
        {"leere LF-Zeile zählt nicht", L"D,F,Spiel 1,Satz 1,11:3\n\nD,F,Spiel 1,Satz 2,3:11\n", true,
         "11:3F 3:11F 0:0o 0:0o", nullptr},
        {"leere CR-LF-Zeile beendet", L"D,F,Spiel 1,Satz 1,11:3\r\n\r\nD,F,Spiel 1,Satz 2,3:11\r\n", true,
         "11:3F 0:0o 0:0o 0:0o", L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Kommazeile beendet", L"D,F,Spiel 1,Satz 1,11:3\r\n,,,,\r\nD,F,Spiel 1,Satz 2,3:11\r\n", true,
         "11:3F 0:0o 0:0o 0:0o", L"Zeile 3 der Importdatei wurde nicht übernommen."},
        {"Kommas hintereinander", L"D,,F,Spiel 1,,,Satz 1,11:3\r\n", true, "11:3F 0:0o 0:0o 0:0o", nullptr},
        {"unbekannter Name hält an", L"D,F,Spiel 1,Satz 1,11:3\r\nD,X,Spiel 1,Satz 2,3:11\r\n", true,
         "11:3F 0:0o 0:0o 0:0o", L"in Zeile 2"},
        {"kurze Zeile hält an", L"D,F,Spiel 1,Satz 1,11:3\r\nD,F,Spiel 1\r\nD,F,Spiel 1,Satz 3,3:11\r\n",
         true, "11:3F 0:0o 0:0o 0:0o", L"Die Zeilen davor wurden übernommen"},
        {"Satz ohne Sieger hält an und löscht nichts",
         L"D,F,Spiel 1,Satz 1,11:3\r\nD,F,Spiel 1,Satz 2,3:11\r\nD,F,Spiel 1,Satz 1,5:5\r\n", true,
         "11:3F 3:11F 0:0o 0:0o", L"in Zeile 3"},
        {"Satz eines entschiedenen Spiels",
         L"D,F,Spiel 1,Satz 1,11:3\r\nD,F,Spiel 1,Satz 2,11:3\r\nD,F,Spiel 1,Satz 3,11:3\r\n"
         L"D,F,Spiel 1,Satz 4,11:3\r\n",
         true, "11:3F 11:3F 11:3F 11:3o", L"Der Satz aus Zeile 4 steht mit seinen Punkten im Plan"},
        // Danach geht es weiter: Satz 3 berichtigt, das Spiel ist offen, Satz 4 bleibt ungewertet stehen.
        {"Satz eines entschiedenen Spiels, dann eine Berichtigung",
         L"D,F,Spiel 1,Satz 1,11:3\r\nD,F,Spiel 1,Satz 2,11:3\r\nD,F,Spiel 1,Satz 3,11:3\r\n"
         L"D,F,Spiel 1,Satz 4,11:3\r\nD,F,Spiel 1,Satz 3,3:11\r\n",
         true, "11:3F 11:3F 3:11F 11:3o", L"Der Satz aus Zeile 4 steht mit seinen Punkten im Plan"},
        {"letzter Satz, bevor er dran ist", L"D,F,Spiel 1,Satz 5,11:3\r\nD,F,Spiel 1,Satz 1,11:3\r\n", true,
         "11:3F 0:0o 0:0o 0:0o", L"Der Satz aus Zeile 1 steht mit seinen Punkten im Plan"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Erstelle({.gruppen = 2, .proGruppe = 3, .bestOf = 5, .spiele = 2});
        dok.SetAenderungsStatus(0);
        EXPECT_EQ(Importiere(true, f.text), f.ergebnis);
        EXPECT_EQ(dok.GetAenderungsStatus(), f.ergebnis ? 1 : 0);
        SatzJgJRundenPartie* p = Partie(L"D", L"F");
        std::string saetze;
        for (int k = 0; k < 4; ++k) {
            const SatzPartien& satz = p->Spiele[0].Saetze[k];
            saetze += (k ? " " : "") + std::to_string(satz.PunkteHeim) + ":" +
                      std::to_string(satz.PunkteGast) + (satz.SatzFertig ? "F" : "o");
        }
        EXPECT_EQ(saetze, f.saetze);
        EXPECT_EQ(umgebung.AbweichungVonMeldung(f.meldung), L"");
        EXPECT_TRUE(dok.IstStimmig());
        ASSERT_EQ(dok.OnSpeichernDokument(Pfad(L"zeilen.sgr").c_str()), 1);
        dok.OnCloseDokument();
        const std::vector<unsigned char> gespeichert = kvtest::LeseDatei(Pfad(L"zeilen.sgr"));
        // Wieder geöffnet und gespeichert: dieselben Bytes.
        SatzGrpDok wieder(&umgebung);
        ASSERT_EQ(wieder.OnOpenDokument(Pfad(L"zeilen.sgr").c_str()), 1);
        ASSERT_EQ(wieder.OnSpeichernDokument(Pfad(L"wieder.sgr").c_str()), 1);
        wieder.OnCloseDokument();
        EXPECT_EQ(kvtest::LeseDatei(Pfad(L"wieder.sgr")), gespeichert);
    }
}

} // namespace
