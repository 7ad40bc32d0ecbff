// xWeiter / xRaus: die vier Pläne, Namen, Felder, Ergebnisse, das Zurücknehmen und die Datei.
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/modes/knockout/xWeiterPunkt.h"
#include "app/shell/records/EingabeRegeln.h"

#include "tests/support/KvDateiPruefung.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

ModusEinstellungen Einstellungen(int teams, bool zweiSiege) {
    ModusEinstellungen e;
    e.Modus = 7;
    e.FeldGroesse = teams;
    e.ZweiSiege = zweiSiege;
    e.TabellenTyp = 2;
    e.Einheit[0] = L'X';
    e.Titel = L"Stadtpokal";
    return e;
}

std::wstring W(const KvStringW& s) {
    return kvtest::Text(s);
}

std::wstring Name(int i) {
    return L"Team " + std::to_wstring(i);
}

void BenenneAlle(xWeiterDoc& dok) {
    for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i) ASSERT_TRUE(dok.BenenneTeilnehmer(i, Name(i).c_str()));
}

std::wstring Mitglieder(xWeiterDoc& dok, int g) {
    std::wstring s;
    const XWeiterGruppe* gr = dok.GetGruppe(g);
    for (long long k = 0; k < gr->Mitglieder.GetAnzahlElemente(); ++k)
        s += (k ? L"," : L"") + std::to_wstring(gr->Mitglieder[k]);
    return s;
}

// Setzt in jeder Gruppe die wartenden Teams der Reihe nach in freie Felder und trägt Ergebnisse ein, bis
// nichts mehr geht; sieger(m) sagt, ob A gewinnt.
template <class F> void SpieleAlles(xWeiterDoc& dok, F siegtA) {
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            for (int m = gr->ErstePartie; m <= gr->LetztePartie; ++m) {
                XWeiterPartie* p = dok.GetPartie(m);
                for (int seite : {1, 2}) {
                    if ((seite == 1 ? p->TeamA : p->TeamB) >= 0) continue;
                    KvArray<int> frei;
                    dok.FreieMitglieder(g, frei);
                    if (frei.GetAnzahlElemente() == 0) continue;
                    KvStringW name;
                    dok.GetTeilnehmerName(frei[0], name);
                    ASSERT_TRUE(dok.SetzeFeld(m, seite, name));
                }
                if (!p->Fertig && p->TeamA >= 0 && p->TeamB >= 0) {
                    const bool a = siegtA(m);
                    ASSERT_TRUE(dok.TrageErgebnisEin(m, a ? 2 : 0, a ? 0 : 2));
                    weiter = true;
                }
            }
        }
    }
}

// Für 16 und 32 Teams, je mit zwei und drei Siegen: ein benannter Plan, ganz gespielt (jedes dritte Spiel
// gewinnt B), dann pruefe(dok, teams, zwei, siegtA); siegtA zählt für weitere Spiele dieselbe Folge weiter.
template <class F> void FuerAlleGespieltenPlaene(F pruefe) {
    for (int teams : {16, 32})
        for (bool zwei : {true, false}) {
            SCOPED_TRACE(std::to_string(teams) + (zwei ? " zwei" : " drei"));
            kvtest::TestUmgebung u;
            xWeiterDoc dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(teams, zwei)));
            BenenneAlle(dok);
            int zug = 0;
            auto siegtA = [&zug](int) { return ++zug % 3 != 0; };
            SpieleAlles(dok, siegtA);
            pruefe(dok, teams, zwei, siegtA);
        }
}

bool IstMitglied(xWeiterDoc& dok, int g, int t) {
    return dok.GetGruppe(g)->Mitglieder.FindeElement(0, t) >= 0;
}

// Spielt weiter, so weit es geht, ohne etwas zu erwarten: für Stände aus veränderten Dateien.
void SpieleNachsichtig(xWeiterDoc& dok) {
    for (int runde = 0; runde < 20; ++runde)
        for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            for (int m = gr->ErstePartie; m <= gr->LetztePartie; ++m) {
                KvArray<int> frei;
                dok.FreieMitglieder(g, frei);
                KvStringW name;
                for (int seite : {1, 2})
                    if (frei.GetAnzahlElemente() >= seite && dok.GetTeilnehmerName(frei[seite - 1], name))
                        dok.SetzeFeld(m, seite, name);
                dok.TrageErgebnisEin(m, 1, 0);
            }
        }
}

std::string Abdruck(xWeiterDoc& dok) {
    std::wostringstream s;
    const int n = dok.GetAnzahlTeilnehmer();
    s << n << ' ' << dok.GetAnzahlPartien() << ' ' << dok.GetAnzahlGruppen() << ' ' << dok.GetAnzahlRahmen()
      << ' ' << dok.GetZweiSiege() << ' ' << dok.GetModus() << ' ' << dok.GetTabellenTyp() << ' '
      << W(dok.GetEinheit()) << '|' << W(dok.GetEinheit2()) << '|' << W(dok.GetTitel()) << '\n';
    for (int i = 0; i < n; ++i) {
        const XWeiterTeilnehmer* t = dok.GetTeilnehmer(i);
        s << W(t->Name) << ' ' << t->Siege << ':' << t->Niederlagen << ' ' << t->Weiter << t->Raus << ' '
          << W(t->ImageListName) << ' ' << t->IndexIcon << ' ' << dok.GetTeamBoxen()[i].Y << '\n';
    }
    for (int g = 0; g < dok.GetAnzahlGruppen(); ++g) {
        const XWeiterGruppe* gr = dok.GetGruppe(g);
        s << W(gr->Name) << ' ' << gr->ErstePartie << '-' << gr->LetztePartie << ' ' << gr->AnzahlTeams << ' '
          << Mitglieder(dok, g) << ' ' << dok.GetRahmen()[2 * g].X << '\n';
    }
    for (int i = 0; i < n / 2; ++i)
        s << dok.GetWeiterListe()[i] << ',' << dok.GetRausListe()[i] << ' ' << dok.GetWeiterBoxen()[i].Y << ','
          << dok.GetRausBoxen()[i].Y << ' ';
    s << '\n';
    for (int i = 0; i < dok.GetAnzahlPartien(); ++i) {
        const XWeiterPartie* p = dok.GetPartie(i);
        s << p->TeamA << '-' << p->TeamB << ' ' << p->ToreA << ':' << p->ToreB << ' ' << p->ReserviertA
          << p->ReserviertB << ' ' << p->Fertig << p->AnstossBekannt << ' ' << p->Anstoss.tm_mday << '.'
          << p->Anstoss.tm_mon << '.' << p->Anstoss.tm_year << ' ' << p->Anstoss.tm_hour << ':'
          << p->Anstoss.tm_min << ' ' << p->BoxA.X << ',' << p->BoxB.X << ',' << p->ErgebnisBox.X << '\n';
    }
    return kvtest::Utf8(s.str());
}

} // namespace

TEST(XWeiter, DieVierPlaene) {
    struct Fall {
        int teams;
        bool zwei;
        int gruppen, partien;
        const wchar_t* namen;
        const char* bereiche;
    };
    const Fall faelle[] = {
        {16, true, 4, 20, L"0:0 1:0 0:1 1:1", "0-7 8-11 12-15 16-19"},
        {32, true, 4, 40, L"0:0 1:0 0:1 1:1", "0-15 16-23 24-31 32-39"},
        {16, false, 9, 33, L"0:0 1:0 0:1 2:0 1:1 0:2 2:1 1:2 2:2",
         "0-7 8-11 12-15 16-17 18-21 22-23 24-26 27-29 30-32"},
        {32, false, 9, 66, L"0:0 1:0 0:1 2:0 1:1 0:2 2:1 1:2 2:2",
         "0-15 16-23 24-31 32-35 36-43 44-47 48-53 54-59 60-65"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.teams) + (f.zwei ? " zwei" : " drei"));
        kvtest::TestUmgebung u;
        xWeiterDoc dok(&u);
        ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(f.teams, f.zwei)));
        EXPECT_EQ(dok.GetAnzahlTeilnehmer(), f.teams);
        EXPECT_EQ(dok.GetAnzahlGruppen(), f.gruppen);
        EXPECT_EQ(dok.GetAnzahlPartien(), f.partien);
        EXPECT_EQ(dok.GetAnzahlRahmen(), 2 * f.gruppen);
        EXPECT_EQ(dok.GetAenderungsStatus(), 1);
        std::wstring namen;
        std::string bereiche;
        for (int g = 0; g < f.gruppen; ++g) {
            const XWeiterGruppe* gr = dok.GetGruppe(g);
            namen += (g ? L" " : L"") + W(gr->Name);
            bereiche += (g ? " " : "") + std::to_string(gr->ErstePartie) + "-" + std::to_string(gr->LetztePartie);
            EXPECT_EQ(gr->AnzahlTeams, 2 * (gr->LetztePartie - gr->ErstePartie + 1));
            EXPECT_EQ(dok.FindeGruppe(gr->Siege, gr->Niederlagen), gr);
        }
        EXPECT_EQ(namen, f.namen);
        EXPECT_EQ(bereiche, f.bereiche);
        EXPECT_EQ(dok.FindeGruppe(2, 0) != nullptr, !f.zwei);
        for (int i = 0; i < f.teams / 2; ++i) EXPECT_EQ(dok.GetWeiterListe()[i], -1);
        EXPECT_EQ(dok.GetTeilnehmer(0)->IndexIcon, -1);
        EXPECT_EQ(dok.GetPartie(0)->ReserviertB, -1);
    }
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    EXPECT_TRUE(dok.ErstelleNeu(Einstellungen(24, true)));
    EXPECT_EQ(dok.GetAnzahlTeilnehmer(), 16) << "alles außer 32 ist der 16er-Plan";
}

TEST(XWeiter, ZugriffeNamenUndFelder) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    EXPECT_EQ(dok.GetPartie(-1), nullptr);
    EXPECT_EQ(dok.GetPartie(20), nullptr);
    KvStringW name(L"bleibt");
    EXPECT_FALSE(dok.GetTeilnehmerName(16, name));
    EXPECT_EQ(W(name), L"bleibt");

    ASSERT_TRUE(dok.BenenneTeilnehmer(3, L"Nord"));
    ASSERT_TRUE(dok.BenenneTeilnehmer(1, L"Süd"));
    EXPECT_EQ(Mitglieder(dok, 0), L"3,1");
    EXPECT_FALSE(dok.BenenneTeilnehmer(2, L"Nord"));
    EXPECT_EQ(u.Titel(), L"Name doppelt");
    EXPECT_EQ(W(dok.GetTeilnehmer(2)->Name), L"");
    EXPECT_TRUE(dok.BenenneTeilnehmer(3, L"Nord")) << "der eigene Name ist nicht doppelt";
    EXPECT_FALSE(dok.IstNameVergeben(L""));

    // Felder: nur wer in der Gruppe wartet und noch nicht gesetzt ist.
    EXPECT_TRUE(dok.SetzeFeld(0, 1, L"Nord"));
    EXPECT_FALSE(dok.SetzeFeld(1, 2, L"Nord")) << "schon in einem Spiel der Gruppe";
    EXPECT_FALSE(dok.SetzeFeld(8, 1, L"Süd")) << "nicht Mitglied von 1:0";
    KvArray<int> frei;
    dok.FreieMitglieder(0, frei);
    ASSERT_EQ(frei.GetAnzahlElemente(), 1);
    EXPECT_EQ(frei[0], 1);
    EXPECT_TRUE(dok.SetzeFeld(0, 2, L"Süd"));
    EXPECT_EQ(dok.FindePartie(L"Nord", L"Süd"), dok.GetPartie(0));
    EXPECT_EQ(dok.FindePartie(L"Süd", L"Nord"), nullptr);
    EXPECT_EQ(dok.FindePartie(L"Nord", L"West"), nullptr);

    // Ein geleerter Name verlässt "0:0", das Feld bleibt.
    ASSERT_TRUE(dok.BenenneTeilnehmer(1, L""));
    EXPECT_EQ(Mitglieder(dok, 0), L"3");
    EXPECT_EQ(dok.GetPartie(0)->TeamB, 1);
    EXPECT_FALSE(dok.TrageErgebnisEin(0, 1, 0)) << "ein Team ohne Namen spielt nicht";

    // Trefferprüfung: halboffene Kästchen, A vor B vor Ergebnis.
    XWeiterPartie* p = dok.GetPartie(5);
    p->BoxA = Gdiplus::RectF(300, 100, 170, 45);
    p->BoxB = Gdiplus::RectF(465, 100, 170, 45);
    p->ErgebnisBox = Gdiplus::RectF(630, 100, 60, 44);
    const struct {
        int x, y, teil, gruppe;
    } punkte[] = {{300, 100, 1, 0}, {469, 144, 1, 0}, {470, 120, 2, 0}, {689, 143, 3, 0}, {690, 120, 0, -1},
                  {400, 145, 0, -1}};
    for (const auto& q : punkte) {
        XWeiterPartie* getroffen = nullptr;
        int teil = -5;
        EXPECT_EQ(xweiterpunkt::PartieAnPunkt(dok, &getroffen, teil, POINT{q.x, q.y}), q.gruppe) << q.x << "," << q.y;
        EXPECT_EQ(teil, q.teil) << q.x << "," << q.y;
        EXPECT_EQ(getroffen, q.teil ? p : nullptr);
    }
    int teil = 9;
    EXPECT_EQ(xweiterpunkt::PartieAnPunkt(dok, nullptr, teil, POINT{300, 100}), -1);
    EXPECT_EQ(teil, 0);
}

// Ein Stand über drei Ziffern wird gemeldet und ändert nichts; ein zu langer Name wird gekürzt wie überall.
TEST(XWeiter, EingabenUeberDerGrenzeAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    BenenneAlle(dok);
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Team 0"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Team 1"));
    const std::wstring pfad = ordner.Datei(L"runde.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    const std::vector<unsigned char> davor = kvtest::LeseDatei(pfad);
    for (const auto& [a, b] : {std::pair{1000, 0}, std::pair{2, 1000}}) {
        SCOPED_TRACE(a * 10000 + b);
        u.Meldungen.clear();
        EXPECT_FALSE(dok.TrageErgebnisEin(0, a, b));
        EXPECT_EQ(u.Titel(), L"Eingabe nicht möglich");
        EXPECT_EQ(dok.GetAenderungsStatus(), 0);
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == davor);
    }
    ASSERT_TRUE(dok.BenenneTeilnehmer(5, std::wstring(40, L'x').c_str()));
    EXPECT_EQ(W(dok.GetTeilnehmer(5)->Name), std::wstring(eingaberegeln::MaxNamensLaenge, L'x'));
}

TEST(XWeiter, GanzeRundeMitZweiUndDreiSiegen) {
    FuerAlleGespieltenPlaene([](xWeiterDoc& dok, int teams, bool zwei, auto&) {
        const int n = zwei ? 2 : 3;
        for (int i = 0; i < dok.GetAnzahlPartien(); ++i) EXPECT_TRUE(dok.GetPartie(i)->Fertig) << i;
        std::set<int> weiter, raus;
        for (int i = 0; i < teams / 2; ++i) {
            weiter.insert(dok.GetWeiterListe()[i]);
            raus.insert(dok.GetRausListe()[i]);
        }
        EXPECT_EQ(weiter.size(), static_cast<size_t>(teams / 2));
        EXPECT_EQ(raus.size(), static_cast<size_t>(teams / 2));
        for (int t = 0; t < teams; ++t) {
            const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
            EXPECT_NE(x->Weiter, x->Raus) << t;
            EXPECT_EQ(x->Weiter ? x->Siege : x->Niederlagen, n) << t;
            EXPECT_EQ(weiter.count(t) + raus.count(t), 1u) << t;
        }
    });
    // Mit zwei Siegen: wer in "0:0" und "1:0" gewinnt, ist weiter, auf dem ersten Platz der Liste, und nur
    // Mitglied von "0:0" und "1:0".
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    BenenneAlle(dok);
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Team 0"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Team 1"));
    EXPECT_FALSE(dok.TrageErgebnisEin(0, 1, 1));
    EXPECT_EQ(u.Meldungen.back().titel, L"Kein Sieger");
    EXPECT_FALSE(dok.GetPartie(0)->Fertig);
    ASSERT_TRUE(dok.TrageErgebnisEin(0, 3, 1));
    ASSERT_TRUE(dok.SetzeFeld(1, 1, L"Team 2"));
    ASSERT_TRUE(dok.SetzeFeld(1, 2, L"Team 3"));
    ASSERT_TRUE(dok.TrageErgebnisEin(1, 0, 1));
    ASSERT_TRUE(dok.SetzeFeld(8, 1, L"Team 3"));
    ASSERT_TRUE(dok.SetzeFeld(8, 2, L"Team 0"));
    ASSERT_TRUE(dok.TrageErgebnisEin(8, 0, 2));
    EXPECT_TRUE(dok.GetTeilnehmer(0)->Weiter);
    EXPECT_EQ(dok.GetWeiterListe()[0], 0);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(IstMitglied(dok, g, 0), g <= 1) << g;
    EXPECT_EQ(Mitglieder(dok, 3), L"3");
}

TEST(XWeiter, GeaendertesSpielNimmtAllesDanachZurueck) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    BenenneAlle(dok);
    SpieleAlles(dok, [](int) { return true; });
    // Spiel 0 war Team 0 gegen Team 1; Team 0 spielte danach in "1:0", Team 1 in "0:1".
    const XWeiterPartie vorher8 = *dok.GetPartie(8);
    ASSERT_EQ(vorher8.TeamA, 0);
    const int gegner = vorher8.TeamB;
    ASSERT_TRUE(dok.OeffnePartie(0));
    const XWeiterPartie* p0 = dok.GetPartie(0);
    EXPECT_FALSE(p0->Fertig);
    EXPECT_EQ(p0->ToreA, 2) << "die alten Tore bleiben als Vorschlag";
    for (int g = 1; g < 4; ++g) {
        EXPECT_FALSE(IstMitglied(dok, g, 0) || IstMitglied(dok, g, 1)) << g;
        for (int m = dok.GetGruppe(g)->ErstePartie; m <= dok.GetGruppe(g)->LetztePartie; ++m) {
            const XWeiterPartie* p = dok.GetPartie(m);
            EXPECT_TRUE(p->TeamA != 0 && p->TeamB != 0 && p->TeamA != 1 && p->TeamB != 1) << m;
        }
    }
    for (int t : {0, 1}) {
        const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
        EXPECT_EQ(x->Siege + x->Niederlagen, 0);
        EXPECT_FALSE(x->Weiter || x->Raus);
    }
    // Der Gegner aus "1:0" bleibt in seinem Feld, verliert aber, was danach kam.
    const XWeiterPartie* p8 = dok.GetPartie(8);
    EXPECT_EQ(p8->TeamA, -1);
    EXPECT_EQ(p8->TeamB, gegner);
    EXPECT_FALSE(p8->Fertig);
    EXPECT_EQ(p8->ToreB, -1);
    EXPECT_FALSE(dok.GetTeilnehmer(gegner)->Weiter);
    EXPECT_EQ(dok.GetTeilnehmer(gegner)->Siege, 1);
    EXPECT_EQ(dok.GetTeilnehmer(gegner)->Niederlagen, 0);
    int freiWeiter = 0;
    for (int i = 0; i < 8; ++i) freiWeiter += dok.GetWeiterListe()[i] == -1;
    EXPECT_GE(freiWeiter, 2);

    // Dasselbe Ergebnis noch einmal, dann die Lücken wieder füllen: die Runde ist wieder vollständig.
    ASSERT_TRUE(dok.TrageErgebnisEin(0, 2, 0));
    SpieleAlles(dok, [](int) { return true; });
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(dok.GetPartie(i)->Fertig);
}

namespace {

// Die Bilanzen folgen aus dem Stand: wer weiter ist, hat N Siege und steht in der Liste "weiter", wer raus
// ist, N Niederlagen und steht in "raus"; jeder andere hat die Bilanz der letzten Gruppe, in der er steht.
void PruefeBilanzen(xWeiterDoc& dok) {
    const int n = dok.GetEntscheidung();
    const int plaetze = dok.GetAnzahlTeilnehmer() / 2;
    for (int t = 0; t < dok.GetAnzahlTeilnehmer(); ++t) {
        SCOPED_TRACE("Team " + std::to_string(t));
        const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
        const int* weiter = dok.GetWeiterListe();
        const int* raus = dok.GetRausListe();
        EXPECT_EQ(std::count(weiter, weiter + plaetze, t), x->Weiter ? 1 : 0);
        EXPECT_EQ(std::count(raus, raus + plaetze, t), x->Raus ? 1 : 0);
        if (x->Weiter || x->Raus) {
            EXPECT_NE(x->Weiter, x->Raus);
            EXPECT_EQ(x->Weiter ? x->Siege : x->Niederlagen, n);
            EXPECT_LT(x->Weiter ? x->Niederlagen : x->Siege, n);
            continue;
        }
        int g = dok.GetAnzahlGruppen() - 1;
        while (g >= 0 && !IstMitglied(dok, g, t))
            --g;
        ASSERT_GE(g, 0);
        EXPECT_EQ(x->Siege, dok.GetGruppe(g)->Siege);
        EXPECT_EQ(x->Niederlagen, dok.GetGruppe(g)->Niederlagen);
    }
}

} // namespace

// Jedes fertige Spiel einmal wieder geöffnet, neu entschieden und die Runde zu Ende gespielt: danach stimmen
// alle Bilanzen und Listen, auch die der Teams, die längst weiter oder raus waren.
TEST(XWeiter, WiederGeoeffneteSpieleLassenAndereBilanzenStehen) {
    FuerAlleGespieltenPlaene([](xWeiterDoc& dok, int teams, bool, auto& siegtA) {
        PruefeBilanzen(dok);
        for (int m = dok.GetAnzahlPartien() - 1; m >= 0; m -= 3) {
            SCOPED_TRACE("Spiel " + std::to_string(m));
            const XWeiterPartie* p = dok.GetPartie(m);
            std::vector<XWeiterTeilnehmer> vorher;
            for (int t = 0; t < teams; ++t)
                vorher.push_back(*dok.GetTeilnehmer(t));
            const int a = p->TeamA;
            const int b = p->TeamB;
            const int g = dok.GruppeVonPartie(m);
            ASSERT_TRUE(dok.OeffnePartie(m));
            PruefeBilanzen(dok);
            EXPECT_EQ(dok.GetTeilnehmer(a)->Siege, dok.GetGruppe(g)->Siege);
            EXPECT_EQ(dok.GetTeilnehmer(b)->Niederlagen, dok.GetGruppe(g)->Niederlagen);
            // Wer weder in diesem Spiel noch danach von ihm berührt wurde, behält seine Bilanz.
            for (int t = 0; t < teams; ++t) {
                const XWeiterTeilnehmer* x = dok.GetTeilnehmer(t);
                if (t == a || t == b || x->Weiter != vorher[t].Weiter || x->Raus != vorher[t].Raus)
                    continue;
                if (x->Weiter || x->Raus) {
                    EXPECT_EQ(x->Siege, vorher[t].Siege) << t;
                    EXPECT_EQ(x->Niederlagen, vorher[t].Niederlagen) << t;
                }
            }
            // Dasselbe Ergebnis andersherum, dann die Lücken füllen.
            ASSERT_TRUE(dok.TrageErgebnisEin(m, p->ToreB, p->ToreA));
            SpieleAlles(dok, siegtA);
            PruefeBilanzen(dok);
            for (int i = 0; i < dok.GetAnzahlPartien(); ++i)
                EXPECT_TRUE(dok.GetPartie(i)->Fertig) << i;
        }
    });
}

namespace {

// Ein Spiel der gespielten Runde: wer wo stand und wie es ausging.
struct Gespielt {
    int m, a, b, toreA, toreB;
};

// Spielt die Runde nach, Spiel für Spiel, wie es in der Vorlage steht; waehle(moeglich) sagt, welches der
// Spiele, deren beide Teams in ihrer Gruppe warten, als nächstes kommt. Mit aendern geht jedes dritte erst
// andersherum aus und wird wieder geöffnet.
template <class Waehle>
void SpieleNach(xWeiterDoc& dok, const std::vector<Gespielt>& vorlage, Waehle waehle, bool aendern) {
    std::vector<bool> erledigt(vorlage.size());
    for (int zug = 0;; ++zug) {
        std::vector<size_t> moeglich;
        for (size_t i = 0; i < vorlage.size(); ++i) {
            KvArray<int> frei;
            dok.FreieMitglieder(dok.GruppeVonPartie(vorlage[i].m), frei);
            if (!erledigt[i] && frei.FindeElement(0, vorlage[i].a) >= 0 && frei.FindeElement(0, vorlage[i].b) >= 0)
                moeglich.push_back(i);
        }
        if (moeglich.empty()) break;
        const size_t i = waehle(moeglich);
        const Gespielt& g = vorlage[i];
        SCOPED_TRACE("Spiel " + std::to_string(g.m));
        ASSERT_TRUE(dok.SetzeFeld(g.m, 1, Name(g.a).c_str()));
        ASSERT_TRUE(dok.SetzeFeld(g.m, 2, Name(g.b).c_str()));
        if (aendern && zug % 3 == 0) {
            ASSERT_TRUE(dok.TrageErgebnisEin(g.m, g.toreB, g.toreA));
            ASSERT_TRUE(dok.OeffnePartie(g.m));
        }
        ASSERT_TRUE(dok.TrageErgebnisEin(g.m, g.toreA, g.toreB));
        erledigt[i] = true;
    }
    for (size_t i = 0; i < vorlage.size(); ++i) EXPECT_TRUE(erledigt[i]) << vorlage[i].m;
}

} // namespace

// Dieselbe Runde in Planfolge, rückwärts (so weit die Gruppen es zulassen) und gemischt, dabei mal ein Spiel
// erst andersherum: dieselben Bilanzen, Mitglieder und Listen in Planfolge, dieselben Bytes.
TEST(XWeiter, FolgeDerEingabenAendertNichts) {
    kvtest::TempOrdner ordner;
    for (bool zwei : {true, false}) {
        SCOPED_TRACE(zwei ? "zwei Siege" : "drei Siege");
        std::vector<Gespielt> vorlage;
        std::vector<unsigned char> erste;
        std::string ersterAbdruck;
        {
            kvtest::TestUmgebung u;
            xWeiterDoc dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, zwei)));
            BenenneAlle(dok);
            SpieleAlles(dok, [](int m) { return m % 3 != 1; });
            for (int m = 0; m < dok.GetAnzahlPartien(); ++m) {
                const XWeiterPartie* p = dok.GetPartie(m);
                ASSERT_TRUE(p->Fertig);
                vorlage.push_back({m, p->TeamA, p->TeamB, p->ToreA, p->ToreB});
            }
            EXPECT_TRUE(dok.IstStimmig());
            const std::wstring pfad = ordner.Datei(L"vorlage.kvt");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument();
            erste = kvtest::LeseDatei(pfad);
            ersterAbdruck = Abdruck(dok);
        }
        std::mt19937 zufall(20261217);
        const std::vector<kvtest::Eingabefolge<size_t>> folgen = kvtest::Eingabefolgen<size_t>(zufall);
        for (const auto& f : folgen) {
            SCOPED_TRACE(f.name);
            kvtest::TestUmgebung u;
            xWeiterDoc dok(&u);
            ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, zwei)));
            BenenneAlle(dok);
            SpieleNach(dok, vorlage, f.waehle, f.aendern);
            if (HasFatalFailure()) return;
            EXPECT_TRUE(dok.IstStimmig());
            EXPECT_EQ(Abdruck(dok), ersterAbdruck);
            const std::wstring pfad = ordner.Datei(L"folge.kvt");
            ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
            dok.OnCloseDokument();
            EXPECT_TRUE(kvtest::LeseDatei(pfad) == erste);
        }
    }
}

TEST(XWeiter, FeldLoeschen) {
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, false)));
    BenenneAlle(dok);
    ASSERT_TRUE(dok.SetzeFeld(3, 1, L"Team 5"));
    EXPECT_FALSE(dok.LoescheFeld(3, 2)) << "leeres Feld";
    ASSERT_TRUE(dok.LoescheFeld(3, 1));
    EXPECT_EQ(dok.GetPartie(3)->TeamA, -1);
    EXPECT_EQ(Mitglieder(dok, 0), L"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15");

    // Ein Team mit Fortgang: geleert, verliert es alles nach diesem Spiel, der Gegner bleibt stehen.
    ASSERT_TRUE(dok.SetzeFeld(0, 1, L"Team 0"));
    ASSERT_TRUE(dok.SetzeFeld(0, 2, L"Team 1"));
    ASSERT_TRUE(dok.TrageErgebnisEin(0, 1, 0));
    ASSERT_TRUE(dok.SetzeFeld(8, 1, L"Team 0"));
    EXPECT_FALSE(dok.LoescheFeld(0, 1)) << "ein fertiges Spiel wird erst geöffnet";
    ASSERT_TRUE(dok.OeffnePartie(0));
    EXPECT_EQ(dok.GetPartie(8)->TeamA, -1);
    ASSERT_TRUE(dok.LoescheFeld(0, 2));
    EXPECT_EQ(dok.GetPartie(0)->TeamA, 0);
    EXPECT_EQ(dok.GetPartie(0)->TeamB, -1);
    EXPECT_EQ(dok.GetPartie(0)->ToreA, -1);
}

// ---------------------------------------------------------------- Datei

namespace {

void Fuelle(xWeiterDoc& dok, bool zwei) {
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(16, zwei)));
    BenenneAlle(dok);
    dok.BenenneTeilnehmer(4, L"");
    dok.GetTeilnehmer(2)->ImageListName = L"Regionalliga";
    dok.GetTeilnehmer(2)->IndexIcon = 3;
    for (int i = 0; i < 16; ++i) dok.GetTeamBoxen()[i] = Gdiplus::RectF(10, 150.0f + 45 * i, 170, 45);
    for (int i = 0; i < 8; ++i) dok.GetWeiterBoxen()[i] = Gdiplus::RectF(1800, 75.0f + 45 * i, 170, 45);
    for (int g = 0; g < dok.GetAnzahlRahmen(); ++g) dok.GetRahmen()[g] = Gdiplus::RectF(295.5f + g, 1, 2, 3);
    int zug = 0;
    SpieleAlles(dok, [&](int m) { return m == 5 ? false : ++zug % 4 != 0; });
    XWeiterPartie* p = dok.GetPartie(2);
    p->AnstossBekannt = true;
    p->Anstoss.tm_mday = 3;
    p->Anstoss.tm_mon = 10;
    p->Anstoss.tm_year = 2024;
    p->Anstoss.tm_hour = 20;
    p->Anstoss.tm_min = 15;
    p->Anstoss.tm_wday = 4;
    p->BoxA = Gdiplus::RectF(300, 75, 170, 45);
}

// Der Kopf einer Datei aus Einstellungen(): Kennung 16, Version 32, vier int, bool, zwei int, drei Texte.
size_t KopfLaenge(kvtest::TestUmgebung& u) {
    xWeiterDoc dok(&u);
    EXPECT_TRUE(dok.ErstelleNeu(Einstellungen(16, true)));
    size_t laenge = 16 + 32 + 4 * 4 + 1 + 2 * 4;
    for (const KvStringW* t : {&dok.GetEinheit(), &dok.GetEinheit2(), &dok.GetTitel()})
        laenge += 2 * (t->getCount() + 1);
    return laenge;
}

} // namespace

TEST(XWeiterDatei, SpeichernLesenSpeichernGibtDieselbenBytes) {
    for (bool zwei : {true, false}) {
        SCOPED_TRACE(zwei ? "zwei" : "drei");
        kvtest::TempOrdner ordner;
        kvtest::TestUmgebung u;
        const std::wstring erste = ordner.Datei(L"runde.kvt");
        const std::wstring zweite = ordner.Datei(L"kopie.kvt");
        std::string abdruck;
        {
            xWeiterDoc dok(&u);
            Fuelle(dok, zwei);
            ASSERT_EQ(dok.OnSpeichernDokument(erste.c_str()), 1);
            EXPECT_EQ(dok.GetAenderungsStatus(), 0);
            abdruck = Abdruck(dok);
        }
        xWeiterDoc gelesen(&u);
        ASSERT_EQ(gelesen.OnOpenDokument(erste.c_str()), 1);
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        EXPECT_EQ(gelesen.GetPartie(2)->Anstoss.tm_wday, 0) << "der Wochentag steht nicht in der Datei";
        EXPECT_EQ(gelesen.GetAenderungsStatus(), 0);
        ASSERT_EQ(gelesen.OnSpeichernDokument(zweite.c_str()), 1);
        gelesen.OnCloseDokument();
        const std::vector<unsigned char> a = kvtest::LeseDatei(erste);
        EXPECT_TRUE(kvtest::LeseDatei(zweite) == a);
        // Kennung, Version; leere Texte sind eine NUL allein.
        const std::string kopf(reinterpret_cast<const char*>(a.data()), 16);
        EXPECT_EQ(kopf, std::string("X\0W\0e\0i\0t\0e\0r\0\0\0", 16));
        const size_t einheit2 = 16 + 32 + 16 + 1 + 8 + 4;
        EXPECT_EQ(a[einheit2] | a[einheit2 + 1], 0);
    }
}

TEST(XWeiterDatei, OhneKennungAlteEndungUndFremdeVersion) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    std::string abdruck;
    {
        xWeiterDoc dok(&u);
        Fuelle(dok, true);
        // Eine Runde mit altem Namen wird als ".kvt" gespeichert; Großbuchstaben bleiben, wie sie sind.
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"alt.v2.xwt").c_str()), 1);
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), ordner.Datei(L"alt.v2.kvt"));
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"GROSS.XWT").c_str()), 1);
        EXPECT_EQ(std::wstring(dok.GetDateiPfad()), ordner.Datei(L"GROSS.XWT"));
        abdruck = Abdruck(dok);
    }
    EXPECT_EQ(GetFileAttributesW(ordner.Datei(L"alt.v2.xwt").c_str()), INVALID_FILE_ATTRIBUTES);
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"alt.v2.kvt"));
    const std::vector<unsigned char> ohneKennung(gut.begin() + 16, gut.end());
    const std::wstring pfad = ordner.Datei(L"ohne.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, ohneKennung.data(), ohneKennung.size()));
    {
        xWeiterDoc dok(&u);
        ASSERT_EQ(dok.OnOpenDokument(pfad.c_str()), 1);
        EXPECT_EQ(Abdruck(dok), abdruck);
    }

    std::vector<unsigned char> fremd = gut;
    fremd[16 + 28] = '1'; // "Version 1.0.0.1"
    ASSERT_TRUE(kvtest::SchreibeDatei(pfad, fremd.data(), fremd.size()));
    xWeiterDoc dok(&u);
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(32, false)));
    u.Meldungen.clear();
    EXPECT_EQ(dok.OnOpenDokument(pfad.c_str()), 0);
    EXPECT_EQ(u.Titel(), L"Falsche Version");
    EXPECT_EQ(dok.GetAnzahlPartien(), 66) << "das offene Turnier bleibt";
    EXPECT_TRUE(kvtest::LeseDatei(pfad) == fremd);
}

TEST(XWeiterDatei, BeschaedigteDateienAendernNichts) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        xWeiterDoc dok(&u);
        Fuelle(dok, true);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    // Kopf: Kennung 16, Version 32, dann Spiele, Gruppen, Teams, Rahmen.
    const std::vector<kvtest::ZaehlerStelle> stellen = {
        {48, 4, "Spiele"}, {52, 4, "Gruppen"}, {56, 4, "Teams"}, {60, 4, "Rahmen"}};
    ASSERT_EQ(gut[48], 20);
    ASSERT_EQ(gut[56], 16);

    xWeiterDoc ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "xWeiter");
    p.PruefeStimmig = [&] {
        // Weiterspielen darf mit keinem angenommenen Stand entgleisen, und was es ergibt, bleibt stimmig.
        SpieleNachsichtig(ziel);
        EXPECT_TRUE(ziel.IstStimmig());
        for (int i = 0; i < ziel.GetAnzahlPartien(); ++i)
            if (ziel.GetPartie(i)->Fertig) ziel.OeffnePartie(i);
        EXPECT_TRUE(ziel.IstStimmig());
    };
    p.Zaehler = stellen;
    p.KopfBytes = KopfLaenge(u);
    p.KippSchritt = 2;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen + 20);
    EXPECT_GT(bilanz.Angenommen, 0);
}

// Was das Programm selbst nie schreibt, öffnet es nicht: in der gespielten Runde einen Wert verbogen,
// gespeichert (der Schreiber schreibt, was er hat) und wieder geöffnet. Was aus den Spielen folgt (Bilanzen,
// Listen, Mitglieder der späteren Gruppen), wird dagegen neu gezählt: die Datei öffnet wie die unverbogene
// und speichert deren Bytes.
TEST(XWeiterDatei, UnstimmigeDateienWerdenAbgelehntOderNeuGezaehlt) {
    // Ein Team, das sein erstes Spiel verlor und im zweiten steht.
    auto verlierer = [](xWeiterDoc& d) {
        const XWeiterPartie* p = d.GetPartie(0);
        return p->ToreA > p->ToreB ? p->TeamB : p->TeamA;
    };
    struct Fall {
        const char* name;
        bool gezaehlt; // folgt aus den Spielen: geöffnet und neu gezählt
        std::function<void(xWeiterDoc&)> verbiege;
    };
    const Fall faelle[] = {
        {"ein Sieg zu viel", true, [](xWeiterDoc& d) { ++d.GetTeilnehmer(0)->Siege; }},
        {"weiter ohne zwei Siege", true, [&](xWeiterDoc& d) { d.GetTeilnehmer(verlierer(d))->Weiter = true; }},
        {"zweimal in der Liste", true,
         [](xWeiterDoc& d) { const_cast<int*>(d.GetWeiterListe())[1] = d.GetWeiterListe()[0]; }},
        {"Liste in anderer Folge", true,
         [](xWeiterDoc& d) {
             int* raus = const_cast<int*>(d.GetRausListe());
             std::swap(raus[0], raus[1]);
         }},
        {"in einer Gruppe, die es nicht erreichte", true,
         [&](xWeiterDoc& d) { d.GetGruppe(1)->Mitglieder.AddElement(verlierer(d)); }},
        {"zweimal Mitglied", true,
         [](xWeiterDoc& d) { d.GetGruppe(2)->Mitglieder.AddElement(d.GetGruppe(2)->Mitglieder[0]); }},
        {"Mitglieder in anderer Folge", true,
         [](xWeiterDoc& d) { d.GetGruppe(1)->Mitglieder.TauscheElemente(0, 1); }},
        {"Sieger nicht weitergezogen", true,
         [](xWeiterDoc& d) {
             const XWeiterPartie* p = d.GetPartie(0);
             d.GetGruppe(1)->Mitglieder.DeleteElement(
                 d.GetGruppe(1)->Mitglieder.FindeElement(0, p->ToreA > p->ToreB ? p->TeamA : p->TeamB));
         }},
        {"zweimal benannt", false,
         [](xWeiterDoc& d) { d.GetGruppe(0)->Mitglieder.AddElement(d.GetGruppe(0)->Mitglieder[0]); }},
        {"zweimal in den Spielen einer Gruppe", false,
         [](xWeiterDoc& d) { d.GetPartie(1)->TeamA = d.GetPartie(0)->TeamA; }},
        {"im Spiel einer Gruppe, die es nicht erreichte", false,
         [&](xWeiterDoc& d) { d.GetPartie(d.GetGruppe(1)->ErstePartie)->TeamA = verlierer(d); }},
        {"unentschieden und fertig", false, [](xWeiterDoc& d) { d.GetPartie(0)->ToreB = d.GetPartie(0)->ToreA; }},
        {"fertig ohne Gegner", false, [](xWeiterDoc& d) { d.GetPartie(0)->TeamB = -1; }},
        {"ein nie gesetzter Wert", false, [](xWeiterDoc& d) { d.GetPartie(3)->ReserviertA = 0; }},
    };
    kvtest::TempOrdner ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kvtest::TestUmgebung u;
        xWeiterDoc dok(&u);
        Fuelle(dok, true);
        ASSERT_TRUE(dok.GetPartie(0)->Fertig);
        ASSERT_TRUE(dok.IstStimmig());
        const std::wstring gut = ordner.Datei(L"gut.kvt");
        ASSERT_EQ(dok.OnSpeichernDokument(gut.c_str()), 1);
        const std::string abdruck = Abdruck(dok);
        f.verbiege(dok);
        EXPECT_FALSE(dok.IstStimmig());
        if (!f.gezaehlt) {
            kvtest::ErwarteBeschaedigt(dok, u, ordner.Datei(L"unstimmig.kvt"));
            continue;
        }
        const std::wstring pfad = ordner.Datei(L"gezaehlt.kvt");
        ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
        dok.OnCloseDokument();
        xWeiterDoc gelesen(&u);
        u.Meldungen.clear();
        ASSERT_EQ(gelesen.OnOpenDokument(pfad.c_str()), 1) << kvtest::Utf8(u.Titel());
        EXPECT_TRUE(gelesen.IstStimmig());
        EXPECT_EQ(Abdruck(gelesen), abdruck);
        ASSERT_EQ(gelesen.OnSpeichernDokument(pfad.c_str()), 1);
        gelesen.OnCloseDokument();
        EXPECT_TRUE(kvtest::LeseDatei(pfad) == kvtest::LeseDatei(gut));
    }
}

TEST(XWeiterDatei, SpeichernDialogUndSchliessen) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    ModusEinstellungen e = Einstellungen(16, true);
    e.Titel = L"Cup 1.0/2";
    ASSERT_TRUE(dok.ErstelleNeu(e));
    EXPECT_EQ(dok.OnSpeichernDokument(nullptr), 0);
    ASSERT_EQ(u.SpeicherFragen.size(), 1u);
    EXPECT_EQ(u.SpeicherFragen[0].vorschlag, L"Cup 1_0-2");
    EXPECT_EQ(std::wstring(dok.GetDateiPfad()), L"unbenannt");
    EXPECT_EQ(dok.GetAenderungsStatus(), 1);
    u.SpeicherPfad = ordner.Datei(L"cup.kvt");
    u.Antworten = {IDYES};
    EXPECT_EQ(dok.OnCloseDokument(), 1);
    EXPECT_EQ(u.Meldungen.back().titel, L"Änderung !");
    EXPECT_EQ(dok.GetAenderungsStatus(), 0);
    EXPECT_NE(GetFileAttributesW(u.SpeicherPfad.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Mit drei Siegen hat die Datei neun Gruppen, und jede muss die des Plans sein.
TEST(XWeiterDatei, DreiSiegeBeschaedigt) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    {
        xWeiterDoc dok(&u);
        Fuelle(dok, false);
        ASSERT_EQ(dok.OnSpeichernDokument(ordner.Datei(L"gut.kvt").c_str()), 1);
    }
    const std::vector<unsigned char> gut = kvtest::LeseDatei(ordner.Datei(L"gut.kvt"));
    ASSERT_EQ(gut[48], 33);
    ASSERT_EQ(gut[52], 9);
    xWeiterDoc ziel(&u);
    kvtest::DateiPruefung p = kvtest::DokumentPruefung(
        ziel, [&] { return Abdruck(ziel); }, "xWeiter, drei Siege");
    p.PruefeStimmig = [&] {
        SpieleNachsichtig(ziel);
        EXPECT_TRUE(ziel.IstStimmig());
    };
    p.KopfBytes = KopfLaenge(u);
    p.Zaehler = {{48, 4, "Spiele"}, {52, 4, "Gruppen"}, {56, 4, "Teams"}, {60, 4, "Rahmen"}};
    p.KippSchritt = 5;
    const kvtest::DateiBilanz bilanz =
        kvtest::PruefeBeschaedigteDateien(gut, p, ordner.Datei(L"ziel.kvt"), ordner.Datei(L"versuch.kvt"));
    EXPECT_EQ(bilanz.Kuerzungen, static_cast<int>(gut.size()));
    EXPECT_GT(bilanz.Abgelehnt, bilanz.Kuerzungen);
}

// Ein Stand über 999 (im fertigen Spiel 1 für den Sieger, gepatcht) ist beschädigt; der Schreiber schreibt
// ihn nicht und nennt das Spiel.
TEST(xWeiterDatei, StandUeber999) {
    kvtest::TempOrdner ordner;
    kvtest::TestUmgebung u;
    xWeiterDoc dok(&u);
    Fuelle(dok, true);
    const std::wstring pfad = ordner.Datei(L"stand.kvt");
    ASSERT_EQ(dok.OnSpeichernDokument(pfad.c_str()), 1);
    dok.OnCloseDokument(); // gibt die Datei frei
    XWeiterPartie& p = *dok.GetPartie(0);
    ASSERT_TRUE(p.Fertig);
    const bool siegtA = p.ToreA > p.ToreB;
    const auto seiten = [&p](int toreA, int toreB) {
        return kvtest::ArchivBytes().I(p.TeamA).I(toreA).I(-1).I(p.TeamB).I(toreB).I(-1).b;
    };
    std::vector<unsigned char> daten = kvtest::LeseDatei(pfad);
    ASSERT_TRUE(kvtest::ErsetzeEinmal(daten, seiten(p.ToreA, p.ToreB),
                                      seiten(siegtA ? 1000 : p.ToreA, siegtA ? p.ToreB : 1000)));
    const std::wstring versuch = ordner.Datei(L"versuch.kvt");
    ASSERT_TRUE(kvtest::SchreibeDatei(versuch, daten.data(), daten.size()));
    {
        xWeiterDoc gelesen(&u);
        u.Meldungen.clear();
        EXPECT_EQ(gelesen.OnOpenDokument(versuch.c_str()), 0);
        EXPECT_EQ(u.Titel(), L"Datei beschädigt");
    }

    (siegtA ? p.ToreA : p.ToreB) = 1000;
    const std::wstring nie = ordner.Datei(L"nie.kvt");
    EXPECT_EQ(dok.OnSpeichernDokument(nie.c_str()), 0);
    const std::wstring grund = L"Spiel 1: der Stand " + std::to_wstring(p.ToreA) + L":" + std::to_wstring(p.ToreB) +
                               L" liegt außerhalb von 0 bis 999";
    EXPECT_EQ(kvtest::Text(dok.GetSpeicherGrund()), grund);
    EXPECT_EQ(GetFileAttributesW(nie.c_str()), INVALID_FILE_ATTRIBUTES);
}
