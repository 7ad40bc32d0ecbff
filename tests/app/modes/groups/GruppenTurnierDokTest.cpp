// Der Gruppenplan und seine Tabellen ohne Oberfläche: Paarungen, Gruppennamen, Grenzen beim Anlegen, Buchen
// und Zurücknehmen je Tabellenart, die Platzierungsfolgen mit ihren Plätzen, Punkte neu, Suchen, Laufmarken.
#include "tests/app/modes/groups/GruppenTestHilfe.h"

#include "app/modes/groups/GruppenPunkt.h"
#include "app/shell/kinds/DokumentBeobachter.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

using namespace grptest;

namespace {

TEST(GruppenPlan, PaarungenUndHeimrecht) {
    const struct Fall {
        int gruppen, proGruppe, modus;
        const char* paarungen;
    } faelle[] = {
        {1, 4, 0, "1-0,0-2,3-0,1-2,3-1,2-3"},
        {1, 4, 1, "1-0,0-2,3-0,1-2,3-1,2-3,0-1,2-0,0-3,2-1,1-3,3-2"},
        {1, 3, 1, "1-0,0-2,2-1,0-1,2-0,1-2"},
        {2, 3, 0, "1-0,0-2,2-1,3-4,5-3,4-5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.paarungen);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(f.gruppen, f.proGruppe, f.modus)));
        EXPECT_EQ(Paarungen(dok), f.paarungen);
        EXPECT_EQ(dok.GetOffenePartien(), dok.GetAnzahlPartien());
        EXPECT_TRUE(dok.GetAenderungsStatus());
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
            EXPECT_EQ(dok.GetPartie(i)->GruppenIndex, i / dok.GetPartienProGruppe());
        EXPECT_TRUE(dok.IstStimmig());
    }
}

TEST(GruppenPlan, GruppenNamen) {
    const std::pair<int, const wchar_t*> faelle[] = {
        {0, L"Gruppe A"}, {25, L"Gruppe Z"}, {26, L"Gruppe AA"}, {31, L"Gruppe AF"}};
    for (const auto& [g, name] : faelle)
        EXPECT_EQ(Text(GruppenTurnierDok::GruppenName(g)), name) << g;
}

// Was der Leser nicht annähme, legt schon das Anlegen nicht an; das Dokument bleibt, wie es war.
TEST(GruppenPlan, GrenzenBeimAnlegen) {
    const struct Fall {
        int gruppen, teilnehmer, proGruppe;
        bool gilt;
    } faelle[] = {
        {33, 66, 2, false}, {32, 257, 0, false}, {1, 0, 0, false}, {0, 8, 0, false}, {32, 256, 8, true},
        {16, 256, 16, true}, {1, 17, 17, false}, {4, 4, 1, false},  {4, 17, 5, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gruppen << " Gruppen, " << f.teilnehmer << " Teilnehmer");
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(1, 3)));
        dok.SetAenderungsStatus(0);
        ModusEinstellungen e = Einstellungen(f.gruppen, 0);
        e.AnzahlTeilnehmer = f.teilnehmer;
        e.TeilnehmerProGruppe = f.proGruppe;
        KvStringW text, titel;
        EXPECT_EQ(GruppenTurnierDok::PlanGilt(e, text, titel), f.gilt);
        EXPECT_EQ(titel.getCount() == 0, f.gilt);
        EXPECT_EQ(dok.ErstelleNeu(e), f.gilt);
        if (f.gilt) {
            EXPECT_EQ(dok.GetAnzahlTeilnehmer(), f.gruppen * f.proGruppe);
            EXPECT_EQ(u.Meldungen.size(), 0u);
            continue;
        }
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 3);
        EXPECT_FALSE(dok.GetAenderungsStatus());
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_EQ(u.Meldungen[0].titel, L"Zuviele Teilnehmer!");
    }
    // Ohne Zahl je Gruppe rechnet das Dokument sie aus Teilnehmern und Gruppen (aufgerundet).
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ModusEinstellungen e = Einstellungen(4, 0);
    e.AnzahlTeilnehmer = 18;
    ASSERT_TRUE(dok.ErstelleNeu(e));
    EXPECT_EQ(dok.GetTeilnehmerProGruppe(), 5);
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 20);
    EXPECT_EQ(dok.GetPartienProGruppe(), 10);
    EXPECT_EQ(dok.GetAnzahlPartien(), 40);

    // Tabellentyp und Platzierung nur aus der Auswahl (0 bis 2); sonst bleibt der Plan, wie er war.
    const struct Wahl {
        int typ, option;
        bool gilt;
    } wahlen[] = {{2, 2, true}, {3, 0, false}, {-1, 0, false}, {0, 3, false}, {0, -1, false}};
    for (const Wahl& w : wahlen) {
        SCOPED_TRACE(testing::Message() << "Typ " << w.typ << ", Platzierung " << w.option);
        kvtest::TestUmgebung uw;
        GruppenTurnierDok wd(&uw);
        ASSERT_TRUE(wd.ErstelleNeu(Einstellungen(1, 3)));
        EXPECT_EQ(wd.ErstelleNeu(Einstellungen(2, 4, 0, w.option, w.typ)), w.gilt);
        EXPECT_EQ(wd.GetAnzahlGruppen(), w.gilt ? 2 : 1);
        EXPECT_EQ(uw.Meldungen.size(), w.gilt ? 0u : 1u);
    }
}

// ---------------------------------------------------------------------------------------------- Buchen

struct Zuschauer : DokumentBeobachter {
    explicit Zuschauer(TurnierDokument& d) { Beobachte(&d); }
    void DokumentGeaendert(unsigned was) override {
        ++meldungen;
        bits |= was;
    }
    int meldungen = 0;
    unsigned bits = 0;
};

TEST(GruppenTabelle, BuchenUndZuruecknehmenJeTabellenart) {
    using Z = std::array<int, 8>;
    const struct Fall {
        int typ, heim, gast;
        Z zHeim, zGast;
        bool zaehlt;
    } faelle[] = {
        {0, 2, 1, {1, 1, 0, 0, 2, 1, 1, 3}, {1, 0, 0, 1, 1, 2, -1, 0}, true},
        {0, 0, 3, {1, 0, 0, 1, 0, 3, -3, 0}, {1, 1, 0, 0, 3, 0, 3, 3}, true},
        {1, 2, 2, {1, 0, 1, 0, 2, 1, 0, 0}, {1, 0, 1, 0, 2, 1, 0, 0}, true},
        {2, 2, 1, {}, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Tabellenart " << f.typ << ", " << f.heim << ":" << f.gast);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4, 0, 0, f.typ)));
        Zuschauer z(dok);
        Partie* p = dok.GetPartie(0);
        const int offen = dok.GetOffenePartien();
        ASSERT_TRUE(dok.SetzeErgebnis(p, f.heim, f.gast, true, false));
        EXPECT_TRUE(p->Fertig);
        EXPECT_EQ(dok.GetOffenePartien(), offen - (f.zaehlt ? 1 : 0));
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(p->Heim->Zaehler[i], f.zHeim[i]) << "Heim, Zähler " << i;
            EXPECT_EQ(p->Gast->Zaehler[i], f.zGast[i]) << "Gast, Zähler " << i;
        }
        EXPECT_TRUE(dok.GetAenderungsStatus());
        EXPECT_EQ(z.meldungen, 1);
        EXPECT_TRUE(dok.IstStimmig());

        // Zurück: ohne Ansicht, auch unter Tabellenart 2, genau auf null.
        ASSERT_TRUE(dok.SetzeErgebnis(p, f.heim, f.gast, false, false));
        EXPECT_FALSE(p->Fertig);
        EXPECT_EQ(dok.GetOffenePartien(), offen);
        for (int t = 0; t < dok.GetAnzahlTeilnehmer(); ++t)
            for (int i = 0; i < 8; ++i) EXPECT_EQ(dok.GetTeilnehmer(t)->Zaehler[i], 0);
        EXPECT_TRUE(dok.IstStimmig());
        EXPECT_EQ(z.meldungen, 2);
        // Nichts geändert: keine zweite Buchung, keine Meldung.
        EXPECT_FALSE(dok.SetzeErgebnis(p, f.heim, f.gast, false, false));
        EXPECT_EQ(z.meldungen, 2);
    }
}

TEST(GruppenTabelle, GeaendertesErgebnisUndSeitentauschBuchenGenau) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 3), {L"A", L"B", L"C"}));
    Partie* p = dok.GetPartie(0); // B - A
    ASSERT_TRUE(dok.SetzeErgebnis(p, 2, 1, true, false));
    ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 4, true, false));
    EXPECT_EQ(Tabelle(dok, 0), L"1 A|2 C|3 B");
    EXPECT_EQ(p->Gast->Zaehler[TzPunkte], 3);
    EXPECT_EQ(dok.GetOffenePartien(), 2);
    ASSERT_TRUE(dok.TauscheSeiten(p));
    EXPECT_EQ(Text(p->Heim->Name), L"A");
    EXPECT_EQ(p->ToreHeim, 4);
    EXPECT_TRUE(dok.IstStimmig());
    // Laufend ist nicht fertig: das Spiel verlässt die Tabelle.
    ASSERT_TRUE(dok.SetzeErgebnis(p, 1, 1, true, true));
    EXPECT_FALSE(p->Fertig);
    EXPECT_TRUE(p->Laeuft);
    EXPECT_EQ(dok.GetOffenePartien(), 3);
    EXPECT_TRUE(dok.IstStimmig());
    // Ein fremdes Spiel und negative Tore ändern nichts.
    Partie fremd;
    EXPECT_FALSE(dok.SetzeErgebnis(&fremd, 1, 0, true, false));
    EXPECT_FALSE(dok.SetzeErgebnis(p, -1, 0, true, false));
}

// Ein Stand, den der Ergebnisdialog nicht nimmt, nimmt auch die Operation nicht: Meldung, nichts geändert.
TEST(GruppenTabelle, StandAusserhalbDesDialogsWirdAbgewiesen) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 3), {L"A", L"B", L"C"}));
    Partie* p = dok.GetPartie(0);
    ASSERT_TRUE(dok.SetzeErgebnis(p, 2, 1, true, false));
    dok.SetAenderungsStatus(0);
    const std::string vorher = Abdruck(dok);
    const struct Fall {
        int heim, gast;
        bool fertig;
    } faelle[] = {{1000, 0, true}, {0, 1000, true}, {1000, 1000, false}, {-1, 2, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.heim) + ":" + std::to_string(f.gast));
        u.Meldungen.clear();
        EXPECT_FALSE(dok.SetzeErgebnis(p, f.heim, f.gast, f.fertig, !f.fertig));
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_NE(u.Meldungen[0].text.find(L"außerhalb von 0 bis 999"), std::wstring::npos);
        EXPECT_EQ(Abdruck(dok), vorher);
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    }
    EXPECT_TRUE(dok.SetzeErgebnis(p, 999, 0, true, false));
}

// Ein neuer Plan steht in Teilnehmerfolge auf den Plätzen 1 bis n, wie die Auslage ihn nummeriert, und so
// bleibt jede Gruppe, solange keines ihrer Spiele zählt (auch mit einem laufenden Spiel mit Stand); das erste
// fertige Spiel ordnet nur seine Gruppe, das zurückgenommene stellt sie wieder so hin. Unter Tabellentyp 2
// wird nie geordnet. Geöffnet steht es genauso.
TEST(GruppenTabelle, NeuerPlanAufPlaetzenEinsBisN) {
    for (int typ = 0; typ <= 2; ++typ) {
        SCOPED_TRACE(testing::Message() << "Tabellentyp " << typ);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, 0, typ)));
        const std::wstring gruppeA = L"1 P0|2 P1|3 P2|4 P3", gruppeB = L"1 P4|2 P5|3 P6|4 P7";
        EXPECT_EQ(Tabelle(dok, 0), gruppeA);
        EXPECT_EQ(Tabelle(dok, 1), gruppeB);
        Partie* p = dok.GetPartie(0); // P1 - P0
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 3, false, true));
        EXPECT_EQ(Tabelle(dok, 0), gruppeA);
        ASSERT_TRUE(dok.SetzeErgebnis(p, 3, 0, true, false));
        const wchar_t* geordnet[] = {L"1 P1|2 P2|3 P3|4 P0", L"1 P1|2 P0|2 P2|2 P3", gruppeA.c_str()};
        EXPECT_EQ(Tabelle(dok, 0), geordnet[typ]);
        EXPECT_EQ(Tabelle(dok, 1), gruppeB);
        EXPECT_TRUE(dok.IstStimmig());
        ASSERT_TRUE(dok.SetzeErgebnis(p, 3, 0, false, false));
        EXPECT_EQ(Tabelle(dok, 0), gruppeA);
        kvtest::TempOrdner ordner;
        const std::vector<unsigned char> erste = Gespeichert(dok, ordner.Datei(L"neu.grp"));
        GruppenTurnierDok wieder(&u);
        ASSERT_EQ(wieder.OnOpenDokument(ordner.Datei(L"neu.grp").c_str()), 1);
        EXPECT_EQ(Tabelle(wieder, 0), gruppeA);
        EXPECT_EQ(Tabelle(wieder, 1), gruppeB);
        EXPECT_EQ(Gespeichert(wieder, ordner.Datei(L"wieder.grp")), erste);
    }
}

// ---------------------------------------------------------------------------------------------- Folgen

struct FolgenFall {
    const char* was;
    int typ, option, modus;
    std::vector<std::wstring> namen;
    struct Ergebnis {
        const wchar_t* a;
        const wchar_t* b;
        int toreA, toreB;
    };
    std::vector<Ergebnis> ergebnisse;
    const wchar_t* tabelle;
};

TEST(GruppenTabelle, PlatzierungsfolgenUndPlaetze) {
    const FolgenFall faelle[] = {
        // Gleich in Punkten, Differenz und Toren: der Sieger des direkten Vergleichs vorn, eigener Platz.
        {"Option 0, direkter Vergleich",
         0, 0, 0, {L"B", L"A", L"C", L"D"},
         {{L"A", L"B", 1, 0}, {L"C", L"A", 1, 0}, {L"B", L"D", 1, 0}},
         L"1 C|2 A|3 B|4 D"},
        // Gleich in Punkten, Differenz und Toren, aber noch ohne fertiges Duell: Listenfolge, eigene Plätze.
        {"Option 0, gleich ohne Duell",
         0, 0, 0, {L"A", L"B", L"C", L"D"},
         {{L"A", L"C", 1, 0}, {L"B", L"C", 1, 0}},
         L"1 A|2 B|3 D|4 C"},
        {"Option 2, gleich ohne Duell",
         0, 2, 0, {L"A", L"B", L"C", L"D"},
         {{L"A", L"C", 1, 0}, {L"B", L"C", 1, 0}},
         L"1 A|2 B|3 D|4 C"},
        // Alles gleich, auch auswärts: ein geteilter Platz.
        {"Option 0, ganz gleich",
         0, 0, 1, {L"A", L"B", L"C"},
         {{L"A", L"B", 1, 1}, {L"B", L"A", 1, 1}},
         L"1 A|1 B|3 C"},
        // Punkte im Vergleich 3:3, Tore im Vergleich 2:1: R vorn mit eigenem Platz.
        {"Option 2, Tore im Vergleich",
         0, 2, 1, {L"P", L"R", L"Q"},
         {{L"R", L"P", 2, 0}, {L"P", L"R", 1, 0}, {L"R", L"Q", 2, 1}, {L"P", L"Q", 3, 0}},
         L"1 R|2 P|3 Q"},
        // Ein Kreis A > B > C > A bei gleichen Punkten: dort entscheiden Differenz und Tore.
        {"Option 1, Kreis",
         0, 1, 0, {L"A", L"B", L"C"},
         {{L"A", L"B", 1, 0}, {L"B", L"C", 3, 0}, {L"C", L"A", 2, 0}},
         L"1 B|2 C|3 A"},
        // Zwei getrennte Gleichstände (6 und 3 Punkte), je durch den Vergleich entschieden: keiner schiebt den
        // anderen zur Tordifferenz.
        {"Option 1, zwei Stufen",
         0, 1, 0, {L"A", L"B", L"C", L"D"},
         {{L"B", L"A", 1, 0}, {L"D", L"C", 1, 0}, {L"A", L"C", 5, 0}, {L"A", L"D", 5, 0}, {L"C", L"B", 3, 0},
          {L"B", L"D", 1, 0}},
         L"1 B|2 A|3 D|4 C"},
        // Tabellenart 1: gleiche Punkte und Tore, geordnet nach dem Vergleich, geteilter Platz.
        {"Tabellenart 1",
         1, 0, 0, {L"A", L"B", L"C", L"D"},
         {{L"B", L"A", 1, 0}, {L"A", L"C", 2, 0}, {L"D", L"B", 3, 1}},
         L"1 D|2 B|2 A|4 C"},
        // Tabellenart 2: keine Tabelle, die Zeilen bleiben.
        {"Tabellenart 2", 2, 0, 0, {L"A", L"B", L"C"}, {{L"C", L"A", 3, 0}}, L"1 A|2 B|3 C"},
    };
    for (const FolgenFall& f : faelle) {
        SCOPED_TRACE(f.was);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(1, static_cast<int>(f.namen.size()), f.modus, f.option, f.typ),
                             f.namen));
        for (const auto& e : f.ergebnisse) ASSERT_NO_FATAL_FAILURE(Spiel(dok, e.a, e.b, e.toreA, e.toreB));
        EXPECT_EQ(Tabelle(dok, 0), f.tabelle);
        EXPECT_TRUE(dok.IstStimmig());
    }
}

// Eine Tabelle ist eine Funktion ihrer Ergebnisse: dieselben Ergebnisse in Planfolge, rückwärts und gemischt
// (feste Saat) eingetragen geben dieselben Zeilen, Plätze und Bytes. Wo der direkte Vergleich nicht transitiv
// ordnet, entscheidet der Tausch von der Teilnehmerliste aus, nie die Tabelle davor.
TEST(GruppenTabelle, GleicheErgebnisseInJederFolgeGleicheTabelle) {
    struct Ergebnis {
        const wchar_t* heim; // Heim und Gast wie im Plan
        const wchar_t* gast;
        int toreHeim, toreGast;
    };
    const struct Szenario {
        const char* was;
        int modus, option;
        std::vector<Ergebnis> ergebnisse;
        const wchar_t* tabelle;
    } szenarien[] = {
        // A, B, C mit 12 Punkten, im Vergleich C vor B vor A: der Vergleich bleibt vor der Tordifferenz (A hat
        // die beste).
        {"Option 1, Vergleich transitiv", 1, 1,
         {{L"B", L"A", 3, 0}, {L"A", L"B", 1, 0}, {L"A", L"C", 0, 3}, {L"C", L"A", 0, 1}, {L"B", L"C", 0, 3},
          {L"C", L"B", 0, 1}, {L"D", L"A", 0, 10}, {L"A", L"D", 10, 0}, {L"D", L"B", 0, 1}, {L"B", L"D", 1, 0},
          {L"C", L"D", 1, 0}, {L"D", L"C", 0, 1}},
         L"1 C|2 B|3 A|4 D"},
        // A schlägt B im Vergleich, B schlägt C, A und C gleich (kein Kreis): von A, B, C, D aus zieht C über die
        // Differenz an A vorbei, dann A über den Vergleich an B, obwohl B im Vergleich vor C liegt.
        {"Option 1, Vergleich nicht transitiv", 1, 1,
         {{L"B", L"A", 1, 0}, {L"A", L"C", 1, 0}, {L"D", L"A", 0, 1}, {L"B", L"C", 2, 0}, {L"D", L"B", 0, 1},
          {L"C", L"D", 3, 0}, {L"A", L"B", 2, 0}, {L"C", L"A", 1, 0}, {L"A", L"D", 1, 0}, {L"C", L"B", 1, 0},
          {L"B", L"D", 1, 0}, {L"D", L"C", 0, 3}},
         L"1 C|2 A|3 B|4 D"},
        // Ein Kreis A > B > C > A bei 6 Punkten: der Kreisschutz lässt Differenz (B vorn) und Tore (C vor A)
        // entscheiden.
        {"Option 1, Kreis im Vergleich", 0, 1,
         {{L"B", L"A", 0, 1}, {L"A", L"C", 0, 2}, {L"D", L"A", 0, 1}, {L"B", L"C", 3, 0}, {L"D", L"B", 0, 1},
          {L"C", L"D", 1, 0}},
         L"1 B|2 C|3 A|4 D"},
        // Derselbe Kreis, gleich auch in Differenz und Toren, ohne Kreisschutz: C schlägt A und rückt vor, dann
        // schlägt A den B.
        {"Option 2, Kreis ohne Schutz", 0, 2,
         {{L"B", L"A", 0, 1}, {L"A", L"C", 0, 1}, {L"D", L"A", 0, 1}, {L"B", L"C", 1, 0}, {L"D", L"B", 0, 1},
          {L"C", L"D", 1, 0}},
         L"1 C|2 A|3 B|4 D"},
    };
    for (const Szenario& sz : szenarien) {
        SCOPED_TRACE(sz.was);
        const int n = static_cast<int>(sz.ergebnisse.size());
        std::vector<std::vector<int>> folgen(2);
        for (int k = 0; k < n; ++k) {
            folgen[0].push_back(k);
            folgen[1].insert(folgen[1].begin(), k);
        }
        std::mt19937 zufall(20261217);
        for (int m = 0; m < 3; ++m) {
            folgen.push_back(folgen[0]);
            std::shuffle(folgen.back().begin(), folgen.back().end(), zufall);
        }
        kvtest::TempOrdner ordner;
        std::vector<unsigned char> erste;
        for (size_t f = 0; f < folgen.size(); ++f) {
            SCOPED_TRACE(testing::Message() << "Folge " << f);
            kvtest::TestUmgebung u;
            GruppenTurnierDok dok(&u);
            ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 4, sz.modus, sz.option), {L"A", L"B", L"C", L"D"}));
            for (int k : folgen[f]) {
                const Ergebnis& e = sz.ergebnisse[k];
                int index = -1;
                Partie* p = dok.FindePartie(0, e.heim, e.gast, index);
                ASSERT_NE(p, nullptr) << k;
                ASSERT_TRUE(dok.SetzeErgebnis(p, e.toreHeim, e.toreGast, true, false));
            }
            EXPECT_EQ(Tabelle(dok, 0), sz.tabelle);
            EXPECT_TRUE(dok.IstStimmig());
            const std::vector<unsigned char> bytes = Gespeichert(dok, ordner.Datei(L"folge.grp"));
            if (f == 0) erste = bytes;
            EXPECT_EQ(bytes, erste);
        }
    }
}

TEST(GruppenTabelle, PunkteNeuUndFolgeWechseln) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 3, 0, 0), {L"A", L"B", L"C"}));
    Spiel(dok, L"A", L"B", 1, 0);
    Spiel(dok, L"B", L"C", 0, 0);
    Spiel(dok, L"C", L"A", 0, 0);
    EXPECT_EQ(Tabelle(dok, 0), L"1 A|2 C|3 B");
    ASSERT_TRUE(dok.SetzePunkte(2, 1));
    for (int t = 0; t < 3; ++t) {
        const Teilnehmer* x = dok.GetTeilnehmer(t);
        EXPECT_EQ(x->Zaehler[TzPunkte], 2 * x->Zaehler[TzSiege] + x->Zaehler[TzUnentschieden]);
    }
    EXPECT_FALSE(dok.SetzePunkte(2, 1));
    // Mehr als drei Ziffern ließen Punktsummen überlaufen: Meldung, die Punkte bleiben.
    for (const auto& [sieg, unentschieden] : {std::pair{2000000000, 1}, {1000, 1}, {2, -1}, {2, 1000}}) {
        u.Meldungen.clear();
        EXPECT_FALSE(dok.SetzePunkte(sieg, unentschieden)) << sieg << ":" << unentschieden;
        ASSERT_EQ(u.Meldungen.size(), 1u);
        EXPECT_NE(u.Meldungen[0].text.find(L"außerhalb von 0 bis 999"), std::wstring::npos);
    }
    EXPECT_EQ(dok.GetTeilnehmer(0)->Zaehler[TzPunkte], 2 * dok.GetTeilnehmer(0)->Zaehler[TzSiege] +
                                                           dok.GetTeilnehmer(0)->Zaehler[TzUnentschieden]);
    ASSERT_TRUE(dok.SetzePunkte(999, 999));
    EXPECT_FALSE(dok.WaehlePlatzierungsfolge(3));
    ASSERT_TRUE(dok.WaehlePlatzierungsfolge(2));
    EXPECT_EQ(dok.GetTabellenKriterium(), 2);
    EXPECT_TRUE(dok.IstStimmig());
}

// ---------------------------------------------------------------------------------------------- Zugriffe

TEST(GruppenPlan, SuchenNamenUndGrenzen) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 3), {L" Adler ", L"Bären", L"Füchse", L"D", L"E", L"F"}));
    EXPECT_EQ(dok.FindeTeilnehmer(L"Adler"), 0);
    EXPECT_EQ(dok.FindeTeilnehmer(L"  Bären"), 1);
    EXPECT_EQ(dok.FindeTeilnehmer(L"adler"), -1);
    int index = 7;
    EXPECT_EQ(dok.FindePartie(1, L"E", L"D", index), nullptr);
    EXPECT_EQ(index, -1);
    index = 7;
    EXPECT_EQ(dok.FindePartie(-1, L"E", L"D", index), nullptr);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(dok.FindePartie(1, L"D", L"E", index), dok.GetPartie(3));
    EXPECT_EQ(index, 3);
    int g, h, a;
    ASSERT_TRUE(dok.FindeGruppe(4, g, h, a));
    EXPECT_EQ(g, 1);
    EXPECT_FALSE(dok.FindeGruppe(6, g, h, a));
    EXPECT_EQ(g, -1);
    EXPECT_EQ(dok.GetPartie(-1), nullptr);
    EXPECT_EQ(dok.GetPartie(dok.GetAnzahlPartien()), nullptr);
    EXPECT_EQ(dok.GetTeilnehmerName(2, 0), nullptr);
    EXPECT_EQ(dok.GetTeilnehmerName(1, 3), nullptr);
    ASSERT_NE(dok.GetTeilnehmerName(1, 2), nullptr);
    EXPECT_EQ(Text(*dok.GetTeilnehmerName(1, 2)), L"F");
    ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(5), KvStringW(std::wstring(40, L'x').c_str())));
    EXPECT_EQ(Text(dok.GetTeilnehmer(5)->Name), std::wstring(32, L'x'));
    EXPECT_FALSE(dok.SetAktiveGruppe(2));
    EXPECT_TRUE(dok.SetAktiveGruppe(1));
}

TEST(GruppenPlan, LaufendeSpieleVonHeute) {
    const struct Fall {
        int stunde, minute;
        bool laeuft;
    } faelle[] = {{18, 0, true}, {23, 0, true}, {17, 59, false}, {23, 1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.stunde << ":" << f.minute);
        kvtest::TestUmgebung u;
        GruppenTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(1, 3)));
        tm anstoss{};
        anstoss.tm_year = 2026;
        anstoss.tm_mon = 12;
        anstoss.tm_mday = 15;
        anstoss.tm_hour = 18;
        ASSERT_TRUE(dok.SetzeAnstoss(dok.GetPartie(1), anstoss, true));
        int index = 9;
        EXPECT_TRUE(dok.MarkiereLaufendePartien(kvtest::Uhrzeit(2026, 12, 15, f.stunde, f.minute), index));
        EXPECT_EQ(dok.GetPartie(1)->Laeuft, f.laeuft);
        EXPECT_EQ(index, f.laeuft ? 1 : -1);
        EXPECT_FALSE(dok.MarkiereLaufendePartien(kvtest::Uhrzeit(2026, 12, 16, f.stunde, f.minute), index));
    }
}

} // namespace

namespace {

tm Anstoss(int tag, int stunde) {
    tm t{};
    t.tm_mday = tag;
    t.tm_mon = 11;
    t.tm_year = 2022;
    t.tm_hour = stunde;
    t.tm_wday = 1;
    return t;
}

} // namespace

// Die Seite einer Gruppe legt ihre Spiele nach Anstoß aus (Tauschsortierung: aus T, T, E wird E, das zweite T,
// das erste T); ein nie gesetzter Anstoß kommt vor jeden gesetzten; außerhalb des Plans nichts.
TEST(GruppenPlan, SpieleNachAnstoss) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 3)));
    // Gruppe B (Spiele 3..5): T, T, dann das frühere E.
    ASSERT_TRUE(dok.SetzeAnstoss(dok.GetGruppenPartie(1, 0), Anstoss(22, 20), true));
    ASSERT_TRUE(dok.SetzeAnstoss(dok.GetGruppenPartie(1, 1), Anstoss(22, 20), true));
    ASSERT_TRUE(dok.SetzeAnstoss(dok.GetGruppenPartie(1, 2), Anstoss(21, 14), true));
    // Gruppe A: nur das zweite Spiel hat einen Anstoß.
    ASSERT_TRUE(dok.SetzeAnstoss(dok.GetGruppenPartie(0, 1), Anstoss(20, 17), true));
    const auto folge = [&](int g) {
        KvArray<int> f;
        f.AddElement(99);
        dok.GetPartienNachAnstoss(g, f);
        std::string text;
        for (long long i = 0; i < f.GetAnzahlElemente(); ++i) text += std::to_string(f[i]);
        return text;
    };
    EXPECT_EQ(folge(1), "210");
    EXPECT_EQ(folge(0), "021");
    EXPECT_EQ(folge(2), "");
    EXPECT_EQ(folge(-1), "");
}

// Die Suche geht über alle Gruppen und vergleicht genau; der Index zeigt hinter den Treffer weiter.
TEST(GruppenPlan, SucheNachTeilnehmer) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 3), {L"A1", L"A2", L"A3", L"B1", L"B2", L"B3"}));
    std::vector<int> treffer;
    int index = -1;
    for (int start = 0; dok.SuchePartieAb(start, L"B2", index); start = index + 1) treffer.push_back(index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(treffer, (std::vector<int>{3, 5}));
    EXPECT_EQ(dok.SuchePartieAb(0, L"B", index), nullptr);
    EXPECT_EQ(dok.SuchePartieAb(0, L" B2", index), nullptr);
}

// Die Trefferprüfung einer Gruppenseite sieht nur Spiele mit zwei benannten Seiten und nur ihre Gruppe.
TEST(GruppenPlan, TrefferpruefungJeGruppe) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 3)));
    Partie* b0 = dok.GetGruppenPartie(1, 0);
    b0->Rechteck = Gdiplus::RectF(0, 40, 800, 80);
    b0->TrefferKnopf = Gdiplus::RectF(5, 84, 32, 32);
    int partie = -1, art = 0, tor = -1;
    EXPECT_TRUE(gruppenpunkt::PartieAnPunkt(dok, 1, POINT{400, 60}, partie, art, tor));
    EXPECT_EQ(partie, 0);
    EXPECT_EQ(art, GruppenTurnierDok::PunktSpiel);
    EXPECT_TRUE(gruppenpunkt::PartieAnPunkt(dok, 1, POINT{10, 90}, partie, art, tor));
    EXPECT_EQ(art, GruppenTurnierDok::PunktUmschalter);
    EXPECT_FALSE(gruppenpunkt::PartieAnPunkt(dok, 0, POINT{400, 60}, partie, art, tor));
    EXPECT_FALSE(gruppenpunkt::PartieAnPunkt(dok, 2, POINT{400, 60}, partie, art, tor));
    // Ohne Namen liegt das Spiel nicht aus: seine alten Kästen treffen nichts.
    b0->Heim->Name = KvStringW(L"");
    EXPECT_FALSE(gruppenpunkt::PartieAnPunkt(dok, 1, POINT{400, 60}, partie, art, tor));
}

// Die besonderen Plätze gelten in jeder Gruppe; ein Platz jenseits der Gruppengröße bleibt nur in der
// Legende, eine doppelte Bezeichnung steht einmal darin.
TEST(GruppenTabelle, BesondereTabellenplaetzeInJederGruppe) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 2)));
    Zuschauer beobachter(dok);
    KvArray<TabPtzLegende> liste;
    liste.AddElement(TabPtzLegende{1, KvStringW(L"Weiter"), 255});
    liste.AddElement(TabPtzLegende{3, KvStringW(L"Dritter"), 0x00FF00});
    liste.AddElement(TabPtzLegende{2, KvStringW(L"Weiter"), 0xFF0000});
    ASSERT_TRUE(dok.SetzeTabellenplaetze(liste));
    EXPECT_TRUE(dok.GetAenderungsStatus());
    EXPECT_EQ(beobachter.meldungen, 1);
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(dok.GetTabelle(g)[0].Farbe, 255);
        EXPECT_EQ(dok.GetTabelle(g)[1].Farbe, 0xFF0000);
    }
    KvArray<TabPtzLegende>& legende = dok.GetLegende();
    ASSERT_EQ(legende.GetAnzahlElemente(), 2);
    EXPECT_EQ(Text(legende[0].Bezeichnung), L"Weiter");
    EXPECT_EQ(legende[1].Platz, 3);
    // Eine leere Liste nimmt alle Farben und die Legende.
    ASSERT_TRUE(dok.SetzeTabellenplaetze(KvArray<TabPtzLegende>()));
    EXPECT_EQ(dok.GetTabelle(2)[0].Farbe, -1);
    EXPECT_EQ(dok.GetLegende().GetAnzahlElemente(), 0);
}

// Die Torschützen aller Gruppenspiele: gleicher Name zählt zusammen (mit dem Team des ersten Tors), ohne
// Namen zählt nichts, die meisten Tore zuerst.
TEST(GruppenTabelle, TorschuetzenAllerGruppen) {
    kvtest::TestUmgebung u;
    GruppenTurnierDok dok(&u);
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 3), {L"A1", L"A2", L"A3", L"B1", L"B2", L"B3"}));
    const auto tor = [&](int spiel, const wchar_t* schuetze, int seite, int heim, int gast) {
        Partie* p = dok.GetPartie(spiel);
        ASSERT_TRUE(dok.SetzeErgebnis(p, heim, gast, true, false));
        Trefferliste t;
        t.Torschuetze = schuetze;
        t.Minute = L"10";
        t.Seite = seite;
        t.StandHeim = heim;
        t.StandGast = gast;
        ASSERT_TRUE(dok.FuegeTorHinzu(p, t));
    };
    tor(0, L"Meier", 1, 1, 0);           // A2 gegen A1: für A2
    tor(3, L"Kane", 2, 0, 1);            // B2 gegen B1: für B1
    tor(4, L"Kane", 1, 1, 0);            // B1 gegen B3: für B1
    tor(5, L"Meier", 2, 0, 1);           // B3 gegen B2: für B2
    tor(1, L"", 1, 1, 0);
    KvArray<TlnTore> liste;
    dok.ErstelleTrefferliste(liste);
    ASSERT_EQ(liste.GetAnzahlElemente(), 2);
    EXPECT_EQ(std::string(liste[0].Torschuetze.getData()), "Meier");
    EXPECT_EQ(Text(liste[0].Team), L"A2");
    EXPECT_EQ(liste[0].Treffer, 2);
    EXPECT_EQ(liste[1].Treffer, 2);
}
