#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace jgjtest;

namespace {

std::array<int, 8> Zaehler(const Teilnehmer& t) {
    std::array<int, 8> z{};
    for (int i = 0; i < 8; ++i) z[i] = t.Zaehler[i];
    return z;
}

// Die Platzierung wörtlich nach den Regeln: jeder Vergleich geht den ganzen Plan durch. Gegen sie wird die
// schnelle Sortierung des Dokuments geprüft.
class Vorbild {
public:
    explicit Vorbild(JgJTurnierDok& dok) : m_Dok(dok) {}

    void Sortiere(Tabellenreihe* r) {
        const int n = m_Dok.GetAnzahlTeilnehmer();
        const int typ = m_Dok.GetTabellenTyp();
        const int option = m_Dok.GetTabellenOption();
        std::vector<int> folge;
        if (typ == 0 && option == 0) folge = {P, XD, XP, HD, HA, AG};
        else if (typ == 0 && option == 1) folge = {P, HD, XD, XP, AG, S, AS};
        else if (typ == 0 && option == 2) folge = {P, XD, XP, HP, HD};
        else if (typ == 1) folge = {P, XP, HD};
        else return;
        for (int l = 0; l < n - 1; ++l)
            for (int m = l + 1; m < n; ++m) {
                Teilnehmer* a = r[l].Tln;
                Teilnehmer* b = r[m].Tln;
                if (!a || !b) continue;
                for (int k : folge) {
                    const long long wa = Wert(k, a, b), wb = Wert(k, b, a);
                    if (wb > wa) std::swap(r[l].Tln, r[m].Tln);
                    if (wa != wb) break;
                }
            }
        int o = 1;
        for (int l = 0; l < n - 1; ++l) {
            r[l].Platz = o;
            Teilnehmer* a = r[l].Tln;
            Teilnehmer* b = r[l + 1].Tln;
            if (!a || !b) continue;
            std::vector<int> nummer;
            if (typ == 1) nummer = {P, XP};
            else if (option == 0) nummer = {P, XD, XP, HD};
            else if (option == 1) nummer = {P, HD, XD, XP};
            else nummer = {P, XD, XP, HP};
            bool entschieden = false;
            for (int k : nummer) {
                const long long wa = Wert(k, a, b), wb = Wert(k, b, a);
                if (wa > wb) {
                    o = l + 2;
                    entschieden = true;
                    break;
                }
                if (wa < wb && !(typ == 0 && option == 1 && k == HD)) {
                    entschieden = true;
                    break;
                }
            }
            if (!entschieden && typ == 1 && Duelle(a, b).empty()) o = l + 2;
        }
        if (n > 0) r[n - 1].Platz = o;
    }

private:
    enum { P, XD, XP, S, HD, HA, HP, AG, AS };

    std::vector<const Partie*> Duelle(const Teilnehmer* a, const Teilnehmer* b) {
        std::vector<const Partie*> d;
        for (int i = 0; i < m_Dok.GetAnzahlPartien() && d.size() < 2; ++i) {
            const Partie* p = m_Dok.GetPartie(i);
            if ((p->Heim == a && p->Gast == b) || (p->Heim == b && p->Gast == a)) d.push_back(p);
        }
        return d;
    }

    // Der Wert von a im Schlüssel k, im direkten Vergleich gegen b.
    long long Wert(int k, const Teilnehmer* a, const Teilnehmer* b) {
        const int punkte = m_Dok.GetTabellenTyp() == 0 ? 7 : 5;
        long long w = 0;
        switch (k) {
        case P: return a->Zaehler[punkte];
        case XD: return a->Zaehler[6];
        case XP: return a->Zaehler[4];
        case S: return a->Zaehler[1];
        case AG:
        case AS:
            for (int i = 0; i < m_Dok.GetAnzahlPartien(); ++i) {
                const Partie* p = m_Dok.GetPartie(i);
                if (p->Gast != a) continue;
                w += k == AG ? p->ToreGast : (p->ToreGast > p->ToreHeim ? 1 : 0);
            }
            return w;
        default:
            for (const Partie* p : Duelle(a, b)) {
                const int ta = p->Heim == a ? p->ToreHeim : p->ToreGast;
                const int tb = p->Heim == b ? p->ToreHeim : p->ToreGast;
                if (k == HD) w += ta - tb;
                if (k == HA && p->Gast == a) w += ta;
                if (k == HP) w += ta > tb ? 3 : ta == tb ? 1 : 0;
            }
            return w;
        }
    }

    JgJTurnierDok& m_Dok;
};

} // namespace

TEST(JgJTabelle, ErgebnisEintragenUndZuruecknehmen) {
    struct Fall {
        const char* name;
        int typ;
        int heim, gast;
        std::array<int, 8> erwartetHeim, erwartetGast;
        int offenWeniger;
    };
    const Fall faelle[] = {
        {"Typ 0 Heimsieg 2:1", 0, 2, 1, {1, 1, 0, 0, 2, 1, 1, 3}, {1, 0, 0, 1, 1, 2, -1, 0}, 1},
        {"Typ 0 Remis 1:1", 0, 1, 1, {1, 0, 1, 0, 1, 1, 0, 1}, {1, 0, 1, 0, 1, 1, 0, 1}, 1},
        {"Typ 0 Auswärtssieg 0:3", 0, 0, 3, {1, 0, 0, 1, 0, 3, -3, 0}, {1, 1, 0, 0, 3, 0, 3, 3}, 1},
        {"Typ 1 Remis 0:0", 1, 0, 0, {1, 0, 1, 0, 0, 1, 0, 0}, {1, 0, 1, 0, 0, 1, 0, 0}, 1},
        {"Typ 1 Heimsieg 3:1", 1, 3, 1, {1, 1, 0, 0, 3, 3, 0, 0}, {1, 0, 0, 1, 1, 0, 0, 0}, 1},
        {"Typ 2 führt keine Tabelle", 2, 3, 1, {}, {}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, f.typ)));
        Partie* p = dok.GetPartie(0);
        const int offen = dok.GetOffenePartien();
        dok.SetAenderungsStatus(0);
        const std::string leer = Abdruck(dok);
        SpielEin(dok, 0, f.heim, f.gast);
        EXPECT_EQ(Zaehler(*p->Heim), f.erwartetHeim);
        EXPECT_EQ(Zaehler(*p->Gast), f.erwartetGast);
        EXPECT_EQ(dok.GetOffenePartien(), offen - f.offenWeniger);
        // Dasselbe Ergebnis noch einmal ist keine Änderung und zählt nicht doppelt.
        EXPECT_FALSE(dok.SetzeErgebnis(p, f.heim, f.gast, true, false));
        EXPECT_EQ(Zaehler(*p->Heim), f.erwartetHeim);
        // Ein anderes Ergebnis ersetzt das alte; wieder offen ist alles wie vorher.
        SpielEin(dok, 0, 5, 5);
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 0, false, false));
        EXPECT_EQ(Zaehler(*p->Heim), (std::array<int, 8>{}));
        EXPECT_EQ(Zaehler(*p->Gast), (std::array<int, 8>{}));
        EXPECT_EQ(dok.GetOffenePartien(), offen);
        EXPECT_FALSE(p->Fertig);
        EXPECT_FALSE(p->Laeuft);
        dok.SetAenderungsStatus(0);
        EXPECT_EQ(Abdruck(dok), leer);
    }

    // Ein Spiel, das nicht zum Plan gehört, und eins ohne Teilnehmer zählen nicht.
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4)));
    Partie fremd = *dok.GetPartie(0);
    EXPECT_FALSE(dok.SetzeErgebnis(&fremd, 1, 0, true, false));
    EXPECT_FALSE(dok.SetzeErgebnis(nullptr, 1, 0, true, false));
    ASSERT_TRUE(dok.SetzeTeilnehmer(dok.GetPartie(1), 2, nullptr));
    EXPECT_FALSE(dok.SetzeErgebnis(dok.GetPartie(1), 1, 0, true, false));
    EXPECT_EQ(dok.GetOffenePartien(), 6);
}

TEST(JgJTabelle, NeuePunkteGeltenMitDerNaechstenRechnung) {
    for (int typ : {0, 1}) {
        SCOPED_TRACE(typ);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, typ)));
        SpielEin(dok, 0, 2, 0);
        SpielEin(dok, 1, 1, 1);
        dok.SetPunkte(2, 0);
        dok.SetAenderungsStatus(0);
        dok.SortiereTabelle();
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        const int punkte = typ == 0 ? TzPunkte : TzToreGegen;
        EXPECT_EQ(dok.GetPartie(0)->Heim->Zaehler[punkte], 2);
        EXPECT_EQ(dok.GetPartie(1)->Heim->Zaehler[punkte], 0);
        EXPECT_EQ(dok.GetPartie(0)->Gast->Zaehler[punkte], 0);
        // Jede weitere Operation rechnet mit denselben Punkten: zwei Siege, ein Remis.
        SpielEin(dok, 2, 1, 0);
        int summe = 0;
        for (int i = 0; i < 4; ++i) summe += dok.GetTeilnehmer(i)->Zaehler[punkte];
        EXPECT_EQ(summe, 4);
    }
}

// Jede Lage aus echten Ergebnissen (Hin- und Rückrunde A, B, C, D); was nicht eingetragen ist, bleibt offen
// und hält 0:0.
TEST(JgJTabelle, PlatzierungsfolgenUndGeteiltePlaetze) {
    struct Fall {
        const char* name;
        int typ;
        int option;
        std::vector<Ergebnis> ergebnisse;
        const wchar_t* erwartet;
    };
    const Fall faelle[] = {
        // A hat die beste Tordifferenz, B und C die Punkte.
        {"Punkte zuerst", 0, 0, {{L"C", L"A", 1, 3}, {L"C", L"B", 0, 0}, {L"C", L"D", 3, 2}, {L"D", L"B", 2, 3}},
         L"1 B|2 C|3 A|4 D"},
        // A und B: 3 Punkte, 2:2 Tore; B gewann das Duell.
        {"Option 0: direkter Vergleich nach Toren, eigener Platz", 0, 0,
         {{L"B", L"A", 2, 1}, {L"B", L"C", 0, 1}, {L"C", L"A", 0, 1}}, L"1 B|2 A|3 C|4 D"},
        // Beide Duelle unentschieden, B schoss auswärts mehr: sortiert vorn, der Platz bleibt geteilt.
        {"Option 0: Auswärtstore im Vergleich sortieren, der Platz bleibt geteilt", 0, 0,
         {{L"A", L"B", 2, 2}, {L"A", L"D", 3, 2}, {L"B", L"A", 0, 0}, {L"B", L"D", 3, 2}}, L"1 B|1 A|3 C|4 D"},
        {"Option 0: alles gleich, auch die Auswärtstore gesamt", 0, 0,
         {{L"A", L"B", 1, 0}, {L"A", L"D", 3, 2}, {L"B", L"A", 1, 0}, {L"B", L"D", 3, 0}, {L"C", L"B", 3, 0},
          {L"D", L"A", 1, 0}},
         L"1 A|1 B|3 C|4 D"},
        {"Option 0: Auswärtstore gesamt", 0, 0, {{L"A", L"D", 3, 1}, {L"C", L"D", 3, 2}, {L"D", L"B", 1, 3}},
         L"1 B|1 A|3 C|4 D"},
        // A hat die bessere Tordifferenz, B gewann das Duell.
        {"Option 1: direkter Vergleich vor der Tordifferenz", 0, 1, {{L"B", L"A", 2, 1}, {L"D", L"A", 0, 3}},
         L"1 B|2 A|3 C|4 D"},
        {"Option 0: dieselbe Lage nach der Tordifferenz", 0, 0, {{L"B", L"A", 2, 1}, {L"D", L"A", 0, 3}},
         L"1 A|2 B|3 C|4 D"},
        {"Option 1: Auswärtssiege zuletzt", 0, 1,
         {{L"A", L"D", 1, 0}, {L"B", L"A", 1, 1}, {L"C", L"D", 1, 1}, {L"D", L"B", 0, 1}}, L"1 B|1 A|3 C|4 D"},
        {"Option 2: Punkte im direkten Vergleich", 0, 2,
         {{L"A", L"B", 2, 3}, {L"B", L"A", 0, 0}, {L"C", L"A", 1, 2}, {L"C", L"B", 2, 1}}, L"1 B|2 A|3 C|4 D"},
        {"Typ 1: gleich und gegeneinander gespielt teilen den Platz", 1, 0,
         {{L"A", L"C", 3, 1}, {L"B", L"A", 3, 0}}, L"1 B|1 A|3 C|4 D"},
        {"Typ 0 mit Option 3 sortiert nicht", 0, 3, {{L"B", L"A", 1, 0}, {L"C", L"D", 1, 0}}, L"1 A|2 B|3 C|4 D"},
        {"Typ 2 sortiert nicht", 2, 0, {{L"B", L"A", 1, 0}, {L"C", L"D", 1, 0}}, L"1 A|2 B|3 C|4 D"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4, f.option, f.typ), {L"A", L"B", L"C", L"D"}));
        TrageEin(dok, f.ergebnisse);
        EXPECT_EQ(Tabelle(dok), f.erwartet);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    }
}

namespace {

// Fünf Teams, jeder gegen jeden einmal, alle mit 6 Punkten und Tordifferenz 0. A schlägt B, B schlägt C, C
// schlägt A (je 2:1); D und E haben weniger Tore, D schlug E.
const std::vector<Ergebnis> Kreis = {
    {L"A", L"B", 2, 1}, {L"B", L"C", 2, 1}, {L"C", L"A", 2, 1}, {L"A", L"D", 1, 0}, {L"A", L"E", 0, 1},
    {L"B", L"D", 1, 0}, {L"B", L"E", 0, 1}, {L"C", L"D", 0, 1}, {L"C", L"E", 1, 0}, {L"D", L"E", 1, 0},
};

} // namespace

// Dieselben Ergebnisse in Planfolge, rückwärts und gemischt eingetragen geben dieselbe Tabelle und dieselbe
// Datei, auch mit einem Kreis im direkten Vergleich: jede Rechnung ordnet von der Teilnehmerliste aus, nie
// von der vorigen Tabelle.
TEST(JgJTabelle, JedeFolgeDerEingabeGibtDieselbeTabelle) {
    struct Art {
        int typ, option;
        const wchar_t* erwartet; // null: nur gleich in jeder Folge
    };
    const Art arten[] = {{0, 0, L"1 C|2 A|3 B|4 D|5 E"}, {0, 1, nullptr}, {0, 2, nullptr}, {1, 0, nullptr}};
    kvtest::TempOrdner ordner;
    for (const Art& a : arten) {
        SCOPED_TRACE("Typ " + std::to_string(a.typ) + " Option " + std::to_string(a.option));
        const std::vector<std::wstring> namen = {L"A", L"B", L"C", L"D", L"E"};
        // Die Folgen der Eingabe: wie die Spiele im Plan stehen, rückwärts, gemischt.
        std::vector<Ergebnis> planfolge = Kreis;
        {
            JgJTurnierDok dok;
            ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 5, a.option, a.typ), namen));
            auto stelle = [&](const Ergebnis& e) {
                bool getauscht = false;
                return SpielVon(dok, e, getauscht) - dok.GetPartie(0);
            };
            std::sort(planfolge.begin(), planfolge.end(),
                      [&](const Ergebnis& x, const Ergebnis& y) { return stelle(x) < stelle(y); });
        }
        std::vector<Ergebnis> rueckwaerts(planfolge.rbegin(), planfolge.rend());
        std::vector<Ergebnis> gemischt = planfolge;
        std::shuffle(gemischt.begin(), gemischt.end(), std::mt19937(20250601));
        std::vector<std::wstring> tabellen;
        std::vector<std::vector<unsigned char>> dateien;
        for (const std::vector<Ergebnis>* folge : {&planfolge, &rueckwaerts, &gemischt}) {
            kvtest::TestUmgebung u;
            JgJTurnierDok dok(&u);
            ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 5, a.option, a.typ), namen));
            TrageEin(dok, *folge);
            ASSERT_EQ(dok.GetOffenePartien(), 0);
            tabellen.push_back(Tabelle(dok));
            // Noch einmal gerechnet dreht sich nichts weiter.
            dok.SortiereTabelle();
            EXPECT_EQ(Tabelle(dok), tabellen.back());
            const std::wstring pfad =
                ordner.Datei((L"folge" + std::to_wstring(dateien.size()) + L".jgj").c_str());
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument();
            dateien.push_back(kvtest::LeseDatei(pfad));
        }
        if (a.erwartet) {
            EXPECT_EQ(tabellen[0], a.erwartet);
        }
        EXPECT_EQ(tabellen[1], tabellen[0]) << "rückwärts";
        EXPECT_EQ(tabellen[2], tabellen[0]) << "gemischt";
        EXPECT_TRUE(dateien[1] == dateien[0]) << "rückwärts";
        EXPECT_TRUE(dateien[2] == dateien[0]) << "gemischt";
    }
}

// Ein neuer Plan (mit oder ohne Namen) steht in der Folge der Teilnehmer auf den Plätzen 1 bis n, solange
// kein Spiel fertig ist; ein laufendes Spiel ändert das nicht. Das erste fertige Spiel ordnet die Tabelle, ist
// es wieder offen, steht sie wie neu, auch nach Speichern und Öffnen.
TEST(JgJTabelle, NeuerPlanStehtInDerFolgeDerTeilnehmer) {
    kvtest::TempOrdner ordner;
    for (const bool mitNamen : {false, true}) {
        SCOPED_TRACE(mitNamen ? "mit Namen" : "nur Anzahl");
        JgJTurnierDok dok;
        if (mitNamen)
            ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 5), {L"E", L"D", L"C", L"B", L"A"}));
        else
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(3, 5)));
        const std::wstring neu = mitNamen ? L"1 E|2 D|3 C|4 B|5 A" : L"1 |2 |3 |4 |5 ";
        EXPECT_EQ(Tabelle(dok), neu);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(dok.GetTabelle()[i].Tln, dok.GetTeilnehmer(i));
        if (!mitNamen) continue;
        Partie* p = SpielVon(dok, L"B", L"A");
        if (!p) p = SpielVon(dok, L"A", L"B");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 3, false, true));
        EXPECT_EQ(Tabelle(dok), neu) << "ein laufendes Spiel ist nicht fertig";
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 3, true, false));
        EXPECT_NE(Tabelle(dok), neu);
        EXPECT_EQ(dok.GetTabelle()[1].Platz, 2);
        ASSERT_TRUE(dok.SetzeErgebnis(p, 0, 3, false, false));
        EXPECT_EQ(Tabelle(dok), neu);
        const std::wstring pfad = ordner.Datei(L"neu.jgj");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        JgJTurnierDok wieder;
        ASSERT_EQ(wieder.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Tabelle(wieder), neu);
    }
}

// Teiltabellen rechnen in Kopien, die an keinem Spiel des Plans teilnehmen: dort entscheidet kein direkter
// Vergleich, mit Tabellentyp 1 trennt er Gleiche sogar, weil sie nie gegeneinander spielten.
TEST(JgJTabelle, TeiltabelleMitKopienKenntKeinenVergleich) {
    struct Fall {
        int typ;
        const wchar_t* tabelle;
        const wchar_t* kopien;
    };
    // Wer in der Teiltabelle gleich steht, bleibt in der Folge der Haupttabelle: B vor A.
    const Fall faelle[] = {{0, L"1 B|2 A|3 D|4 C", L"1 B|1 A|3 D|4 C"},
                           {1, L"1 B|1 A|3 D|4 C", L"1 B|2 A|3 D|4 C"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, f.typ), {L"A", L"B", L"C", L"D"}));
        // A und B je 6 Punkte und 2:1 Tore; B gewann das Duell.
        TrageEin(dok, {{L"B", L"A", 1, 0}, {L"A", L"C", 1, 0}, {L"A", L"D", 1, 0}, {L"B", L"C", 1, 0},
                       {L"D", L"B", 1, 0}});
        EXPECT_EQ(Tabelle(dok), f.tabelle);
        JgJTurnierDok::TeiltabellenKopie hin;
        ASSERT_TRUE(dok.BaueTeiltabelle(JgJTurnierDok::Teiltabelle::Hinrunde, hin));
        EXPECT_EQ(Tabelle(dok, hin.Reihen.get()), f.kopien);
        EXPECT_EQ(Tabelle(dok), f.tabelle) << "die eigene Tabelle bleibt";
    }
}

TEST(JgJTabelle, SchnelleSortierungGleichDemTauschNachRegeln) {
    // Zufällige Pläne mit vielen Gleichständen, offene Spiele halten ihren Stand: Reihenfolge und Plätze
    // müssen für jede Eingabe die des wörtlichen Tauschs von der Teilnehmerliste aus sein, auch wo der
    // direkte Vergleich Kreise bildet, in der Tabelle und in den Teiltabellen aus Kopien.
    std::mt19937 zufallszahl(7);
    auto zufall = [&](int bis) { return static_cast<int>(zufallszahl() % bis); };
    int faelle = 0;
    for (int lauf = 0; lauf < 400; ++lauf) {
        const int n = 2 + zufall(11);
        const int modus = 2 + zufall(2);
        const int typ = zufall(5) == 0 ? 1 : 0;
        const int option = zufall(3);
        SCOPED_TRACE("Lauf " + std::to_string(lauf));
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(modus, n, option, typ)));
        dok.AendereZusammen(0u, [&] {
            for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
                if (zufall(4))
                    dok.SetzeErgebnis(dok.GetPartie(i), zufall(3), zufall(3), zufall(4) != 0, false);
            return false;
        });
        std::vector<Tabellenreihe> vorbild(n);
        for (int i = 0; i < n; ++i) {
            vorbild[i].Tln = dok.GetTeilnehmer(i);
            vorbild[i].Platz = i + 1;
        }
        // Ohne fertiges Spiel steht die Tabelle in der Folge der Teilnehmer auf den Plätzen 1 bis n.
        if (dok.GetOffenePartien() < dok.GetAnzahlPartien()) Vorbild(dok).Sortiere(vorbild.data());
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(dok.GetTabelle()[i].Tln, vorbild[i].Tln) << "Zeile " << i;
            ASSERT_EQ(dok.GetTabelle()[i].Platz, vorbild[i].Platz) << "Zeile " << i;
        }
        JgJTurnierDok::TeiltabellenKopie heim;
        if (dok.BaueTeiltabelle(JgJTurnierDok::Teiltabelle::Heim, heim)) {
            std::vector<Tabellenreihe> kopien(n);
            for (int i = 0; i < n; ++i) kopien[i].Tln = &heim.Tln[i];
            Vorbild(dok).Sortiere(kopien.data());
            for (int i = 0; i < n; ++i) {
                ASSERT_EQ(heim.Reihen[i].Tln, kopien[i].Tln) << "Heimtabelle, Zeile " << i;
                ASSERT_EQ(heim.Reihen[i].Platz, kopien[i].Platz) << "Heimtabelle, Zeile " << i;
            }
        }
        ++faelle;
    }
    EXPECT_EQ(faelle, 400);
}

TEST(JgJTabelle, TorschuetzenlisteDesPlans) {
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4), {L"A", L"B", L"C", L"D"}));
    auto tor = [&](int partie, const wchar_t* name, int seite) {
        Trefferliste t;
        t.Torschuetze = name;
        t.Seite = seite;
        dok.GetPartie(partie)->Treffer.AddElement(t);
    };
    // Plan: A-D, B-C | C-A, D-B | A-B, C-D
    tor(0, L"Wechsler", 2); // für D
    tor(0, L"Eins", 1);
    tor(1, L"Zwei", 1);
    tor(1, L"Zwei", 1);
    tor(2, L"Wechsler", 1); // jetzt für C: gezählt wird nur der Name
    tor(3, L"Ohne Seite", 0);
    tor(4, L"", 1);         // ohne Namen zählt nicht
    tor(5, L"Drei", 2);
    tor(5, L"Drei", 2);
    tor(5, L"Drei", 2);
    KvArray<TlnTore> liste;
    liste.AddElement(TlnTore());
    dok.ErstelleTrefferliste(liste);
    struct Zeile {
        const char* name;
        const wchar_t* team;
        int treffer;
    };
    // Gleich viele Treffer landen, wo der Tausch sie hinlegt: "Zwei" vor "Wechsler", "Eins" hinter "Ohne Seite".
    const Zeile erwartet[] = {{"Drei", L"D", 3}, {"Zwei", L"B", 2}, {"Wechsler", L"D", 2}, {"Ohne Seite", L"", 1},
                              {"Eins", L"A", 1}};
    ASSERT_EQ(liste.GetAnzahlElemente(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(liste[i].Torschuetze.getData(), erwartet[i].name);
        EXPECT_EQ(Text(liste[i].Team), erwartet[i].team);
        EXPECT_EQ(liste[i].Treffer, erwartet[i].treffer);
    }
}

// Was den direkten Vergleich oder die Auswärtstore ändert, ordnet die Tabelle neu, auch an einem offenen
// Spiel, das seinen Stand hält: einen Platz neu besetzen und die Seiten tauschen. Gleiche stehen in der Folge
// der Teilnehmerliste. (Ein fertiges Spiel C-D 0:0 ordnet die Tabelle; ohne jedes fertige Spiel stünde sie in
// der Folge der Teilnehmer auf den Plätzen 1 bis n.)
TEST(JgJTabelle, PlatzUndSeitentauschOrdnenNeu) {
    struct Fall {
        const char* name;
        int heim, gast;
        bool (*schritt)(JgJTurnierDok&, Partie*);
        const wchar_t* vorher;
        const wchar_t* nachher;
    };
    const Fall faelle[] = {
        // Der Stand geht mit: kein Duell mehr, beide gleich.
        {"Platz neu besetzen", 0, 2, [](JgJTurnierDok& d, Partie* p) { return d.SetzeTeilnehmer(p, 2, p->Gast); },
         L"1 C|1 D|3 B|4 A", L"1 C|1 D|3 A|3 B"},
        // Das Auswärtstor im Duell wechselt die Seite.
        {"Seiten tauschen", 1, 1, [](JgJTurnierDok& d, Partie* p) { return d.TauscheSeiten(p); },
         L"1 C|1 D|3 B|3 A", L"1 C|1 D|3 A|3 B"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, 0), {L"A", L"B", L"C", L"D"}));
        TrageEin(dok, {{L"C", L"D", 0, 0}});
        // Ein laufendes Spiel zählt mit seinem Stand im direkten Vergleich.
        Partie* p = SpielVon(dok, L"A", L"B");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(dok.SetzeErgebnis(p, f.heim, f.gast, false, true));
        ASSERT_EQ(Tabelle(dok), f.vorher);
        ASSERT_TRUE(f.schritt(dok, p));
        EXPECT_EQ(Tabelle(dok), f.nachher);
    }
}
