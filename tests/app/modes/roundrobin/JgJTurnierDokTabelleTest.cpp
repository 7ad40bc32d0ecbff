#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "tests/app/modes/roundrobin/JgJTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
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

struct Duell {
    int heim, gast, toreHeim, toreGast;
};

// Vier Teams A, B, C, D mit Hin- und Rückrunde; Zähler direkt gesetzt (Punkte, Differenz, Tore, Siege),
// die Duelle in die passenden Spiele geschrieben, alles andere 0:0.
void Lage(JgJTurnierDok& dok, const std::array<std::array<int, 4>, 4>& werte, const std::vector<Duell>& duelle) {
    const wchar_t* namen[] = {L"A", L"B", L"C", L"D"};
    for (int i = 0; i < 4; ++i) {
        Teilnehmer* t = dok.GetTeilnehmer(i);
        t->Zaehler[TzPunkte] = werte[i][0];
        t->Zaehler[TzToreGegen] = werte[i][0]; // Punkte der Tabelle ohne Gegentore
        t->Zaehler[TzDifferenz] = werte[i][1];
        t->Zaehler[TzToreFuer] = werte[i][2];
        t->Zaehler[TzSiege] = werte[i][3];
    }
    for (const Duell& d : duelle) {
        Partie* p = dok.GetPartie(dok.FindePartie(0, dok.GetAnzahlPartien() - 1, namen[d.heim], namen[d.gast]));
        ASSERT_NE(p, nullptr);
        p->ToreHeim = d.toreHeim;
        p->ToreGast = d.toreGast;
    }
}

} // namespace

TEST(JgJTabelle, ErgebnisBuchenUndGenauZuruecknehmen) {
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
        SpielEin(dok, 0, f.heim, f.gast);
        EXPECT_EQ(Zaehler(*p->Heim), f.erwartetHeim);
        EXPECT_EQ(Zaehler(*p->Gast), f.erwartetGast);
        EXPECT_EQ(dok.GetOffenePartien(), offen - f.offenWeniger);
        // Ein anderes Ergebnis eintragen nimmt das alte genau heraus.
        SpielEin(dok, 0, 5, 5);
        dok.NimmErgebnisZurueck(p);
        EXPECT_EQ(Zaehler(*p->Heim), (std::array<int, 8>{}));
        EXPECT_EQ(Zaehler(*p->Gast), (std::array<int, 8>{}));
        EXPECT_EQ(dok.GetOffenePartien(), offen);
        EXPECT_FALSE(p->Fertig);
        EXPECT_FALSE(p->Laeuft);
    }

    // Ohne Teilnehmer zählt nichts.
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4)));
    Partie leer;
    dok.TrageErgebnisEin(&leer, 1, 0);
    dok.TrageErgebnisEin(nullptr, 1, 0);
    EXPECT_EQ(dok.GetOffenePartien(), 6);
}

TEST(JgJTabelle, PunkteNeuBerechnen) {
    for (int typ : {0, 1}) {
        SCOPED_TRACE(typ);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, typ)));
        SpielEin(dok, 0, 2, 0);
        SpielEin(dok, 1, 1, 1);
        dok.SetPunkte(2, 0);
        dok.BerechnePunkteNeu();
        const int punkte = typ == 0 ? TzPunkte : TzToreGegen;
        EXPECT_EQ(dok.GetPartie(0)->Heim->Zaehler[punkte], 2);
        EXPECT_EQ(dok.GetPartie(1)->Heim->Zaehler[punkte], 0);
        EXPECT_EQ(dok.GetPartie(0)->Gast->Zaehler[punkte], 0);
    }
}

TEST(JgJTabelle, PlatzierungsfolgenUndGeteiltePlaetze) {
    struct Fall {
        const char* name;
        int typ;
        int option;
        std::array<std::array<int, 4>, 4> werte; // Punkte, Differenz, Tore, Siege
        std::vector<Duell> duelle;                // 0 A, 1 B, 2 C, 3 D
        const wchar_t* erwartet;
    };
    const std::array<int, 4> gleich = {5, 2, 6, 1};
    const std::array<int, 4> weit = {1, -9, 1, 0};
    const std::array<int, 4> weiter = {0, -10, 0, 0};
    const Fall faelle[] = {
        {"Punkte zuerst", 0, 0, {{{1, 0, 0, 0}, {3, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}}}, {}, L"1 B|2 C|3 A|4 D"},
        {"Option 0: direkter Vergleich nach Toren, eigener Platz", 0, 0, {{gleich, gleich, weit, weiter}},
         {{1, 0, 2, 1}, {0, 1, 1, 1}}, L"1 B|2 A|3 C|4 D"},
        {"Option 0: Auswärtstore im Vergleich sortieren, der Platz bleibt geteilt", 0, 0,
         {{gleich, gleich, weit, weiter}}, {{1, 0, 0, 1}, {0, 1, 1, 2}}, L"1 B|1 A|3 C|4 D"},
        {"Option 0: alles gleich, auch die Auswärtstore gesamt", 0, 0, {{gleich, gleich, weit, weiter}}, {},
         L"1 A|1 B|3 C|4 D"},
        {"Option 0: Auswärtstore gesamt", 0, 0, {{gleich, gleich, weit, weiter}}, {{2, 1, 0, 2}},
         L"1 B|1 A|3 C|4 D"},
        {"Option 1: direkter Vergleich vor der Tordifferenz", 0, 1,
         {{{{5, 5, 6, 1}}, {{5, 1, 6, 1}}, weit, weiter}}, {{1, 0, 2, 0}, {0, 1, 1, 1}}, L"1 B|2 A|3 C|4 D"},
        {"Option 0: dieselbe Lage nach der Tordifferenz", 0, 0, {{{{5, 5, 6, 1}}, {{5, 1, 6, 1}}, weit, weiter}},
         {{1, 0, 2, 0}, {0, 1, 1, 1}}, L"1 A|2 B|3 C|4 D"},
        {"Option 1: Auswärtssiege zuletzt", 0, 1, {{gleich, gleich, weit, weiter}}, {{3, 1, 0, 1}, {2, 0, 1, 1}},
         L"1 B|1 A|3 C|4 D"},
        {"Option 2: Punkte im direkten Vergleich", 0, 2, {{gleich, gleich, weit, weiter}},
         {{1, 0, 3, 0}, {0, 1, 1, 1}}, L"1 B|2 A|3 C|4 D"},
        {"Typ 1: gleich und gegeneinander gespielt teilen den Platz", 1, 0, {{gleich, gleich, weit, weiter}},
         {{1, 0, 2, 0}}, L"1 B|1 A|3 C|4 D"},
        {"Typ 0 mit Option 3 sortiert nicht", 0, 3, {{{0, 0, 0, 0}, {3, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}}}, {},
         L"1 A|2 B|3 C|4 D"},
        {"Typ 2 sortiert nicht", 2, 0, {{{0, 0, 0, 0}, {3, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}}}, {},
         L"1 A|2 B|3 C|4 D"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4, f.option, f.typ), {L"A", L"B", L"C", L"D"}));
        Lage(dok, f.werte, f.duelle);
        dok.SetAenderungsStatus(0);
        dok.SortiereTabelle(nullptr);
        EXPECT_EQ(Tabelle(dok), f.erwartet);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    }
}

TEST(JgJTabelle, KreisImDirektenVergleich) {
    // A schlägt B, B schlägt C, C schlägt A, sonst alles gleich: jeder Lauf des Tauschs dreht die drei weiter.
    JgJTurnierDok dok;
    ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4, 0, 0), {L"A", L"B", L"C", L"D"}));
    const std::array<int, 4> gleich = {4, 1, 5, 1};
    Lage(dok, {{gleich, gleich, gleich, {0, -3, 1, 0}}}, {{0, 1, 1, 0}, {1, 2, 1, 0}, {2, 0, 1, 0}});
    dok.SortiereTabelle(nullptr);
    EXPECT_EQ(Tabelle(dok), L"1 C|2 A|3 B|4 D");
    dok.SortiereTabelle(nullptr);
    EXPECT_EQ(Tabelle(dok), L"1 B|2 C|3 A|4 D");
}

TEST(JgJTabelle, TeiltabelleMitKopienKenntKeinenVergleich) {
    for (int typ : {0, 1}) {
        SCOPED_TRACE(typ);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(3, 4, 0, typ), {L"A", L"B", L"C", L"D"}));
        const std::array<int, 4> gleich = {5, 2, 6, 1};
        Lage(dok, {{gleich, gleich, {1, 0, 0, 0}, {0, 0, 0, 0}}}, {{1, 0, 3, 0}});
        // Eigene Kopien der Teilnehmer, wie die Teiltabellen sie halten.
        std::vector<Teilnehmer> kopien;
        for (int i = 0; i < 4; ++i) kopien.push_back(*dok.GetTeilnehmer(i));
        std::vector<Tabellenreihe> reihen(4);
        for (int i = 0; i < 4; ++i) reihen[i].Tln = &kopien[i];
        dok.SortiereTabelle(reihen.data());
        EXPECT_EQ(Tabelle(dok, reihen.data()), typ == 0 ? L"1 A|1 B|3 C|4 D" : L"1 A|2 B|3 C|4 D");
        EXPECT_EQ(Tabelle(dok), L"1 A|2 B|3 C|4 D") << "die eigene Tabelle bleibt";
    }
}

TEST(JgJTabelle, SchnelleSortierungGleichDemTauschNachRegeln) {
    // Zufällige Pläne mit vielen Gleichständen: die Reihenfolge und die Plätze müssen für jede Eingabe die
    // des wörtlichen Tauschs sein, auch wo der direkte Vergleich Kreise bildet.
    std::srand(7);
    auto zufall = [](int bis) { return std::rand() % bis; };
    int faelle = 0;
    for (int lauf = 0; lauf < 400; ++lauf) {
        const int n = 2 + zufall(11);
        const int modus = 2 + zufall(2);
        const int typ = zufall(5) == 0 ? 1 : 0;
        const int option = zufall(3);
        SCOPED_TRACE("Lauf " + std::to_string(lauf));
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(modus, n, option, typ)));
        for (int i = 0; i < n; ++i) {
            Teilnehmer* t = dok.GetTeilnehmer(i);
            for (int z : {TzSiege, TzToreFuer, TzToreGegen, TzDifferenz, TzPunkte}) t->Zaehler[z] = zufall(3);
        }
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
            dok.GetPartie(i)->ToreHeim = zufall(3);
            dok.GetPartie(i)->ToreGast = zufall(3);
        }
        // Manche Zeilen zeigen auf Kopien oder auf nichts.
        std::vector<Teilnehmer> kopien(n);
        std::vector<Tabellenreihe> eigene(n), vorbild(n);
        for (int i = 0; i < n; ++i) {
            kopien[i] = *dok.GetTeilnehmer(i);
            const int art = zufall(10);
            eigene[i].Tln = art == 0 ? nullptr : art == 1 ? &kopien[i] : dok.GetTeilnehmer((i * 7) % n);
        }
        vorbild = eigene;
        dok.SortiereTabelle(eigene.data());
        Vorbild(dok).Sortiere(vorbild.data());
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(eigene[i].Tln, vorbild[i].Tln) << "Zeile " << i;
            ASSERT_EQ(eigene[i].Platz, vorbild[i].Platz) << "Zeile " << i;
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
        EXPECT_EQ(W(liste[i].Team), erwartet[i].team);
        EXPECT_EQ(liste[i].Treffer, erwartet[i].treffer);
    }
}

namespace {

// Das erste Spiel heim gegen gast im Plan.
Partie* SpielVon(JgJTurnierDok& dok, const wchar_t* heim, const wchar_t* gast) {
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        Partie* p = dok.GetPartie(i);
        if (p->Heim && p->Gast && W(p->Heim->Name) == heim && W(p->Gast->Name) == gast) return p;
    }
    return nullptr;
}

} // namespace

// Ein Kreis im direkten Vergleich (A schlägt B, B schlägt C, C schlägt A) dreht sich bei jedem Ordnen weiter:
// geöffnet steht die Tabelle so da, wie sie gespeichert wurde, nicht eine Drehung weiter.
TEST(JgJTabelle, OeffnenZeigtDieGespeicherteTabelle) {
    kvtest::TempOrdner ordner;
    const std::wstring datei = ordner.Datei(L"kreis.jgj");
    std::wstring gespeichert;
    {
        kvtest::TestUmgebung u;
        JgJTurnierDok dok(&u);
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 4, 0, 0), {L"A", L"B", L"C", L"D"}));
        for (auto [h, g] : {std::pair{L"A", L"B"}, {L"B", L"C"}, {L"C", L"A"}}) {
            Partie* p = SpielVon(dok, h, g);
            if (!p) p = SpielVon(dok, g, h);
            ASSERT_NE(p, nullptr);
            const bool heimGewinnt = W(p->Heim->Name) == h;
            ASSERT_TRUE(dok.SetzeErgebnis(p, heimGewinnt ? 1 : 0, heimGewinnt ? 0 : 1, true, false));
        }
        gespeichert = Tabelle(dok);
        ASSERT_EQ(dok.OnSpeichernDokument(datei.c_str()), 1);
        dok.SortiereTabelle(nullptr);
        ASSERT_NE(Tabelle(dok), gespeichert) << "ein Kreis, der sich beim Ordnen dreht";
    }
    kvtest::TestUmgebung u;
    JgJTurnierDok geoeffnet(&u);
    ASSERT_EQ(geoeffnet.OnOpenDokument(datei.c_str()), 1);
    EXPECT_EQ(Tabelle(geoeffnet), gespeichert);
    EXPECT_EQ(geoeffnet.GetAenderungsStatus(), 0);
}

// Was den direkten Vergleich oder die Auswärtstore ändert, ordnet die Tabelle neu, auch an einem offenen
// Spiel, das seinen Stand hält: einen Platz neu besetzen und die Seiten tauschen.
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
         L"1 B|2 A", L"1 B|1 A"},
        // Das Auswärtstor im Duell wechselt die Seite.
        {"Seiten tauschen", 1, 1, [](JgJTurnierDok& d, Partie* p) { return d.TauscheSeiten(p); }, L"1 B|1 A",
         L"1 A|1 B"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        JgJTurnierDok dok;
        ASSERT_TRUE(Erstelle(dok, Einstellungen(2, 2, 0, 0), {L"A", L"B"}));
        // Ein laufendes Spiel zählt mit seinem Stand im direkten Vergleich.
        Partie* p = dok.GetPartie(0);
        ASSERT_EQ(W(p->Heim->Name), L"A");
        ASSERT_TRUE(dok.SetzeErgebnis(p, f.heim, f.gast, false, true));
        ASSERT_EQ(Tabelle(dok), f.vorher);
        ASSERT_TRUE(f.schritt(dok, p));
        EXPECT_EQ(Tabelle(dok), f.nachher);
    }
}
