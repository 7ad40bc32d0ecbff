// Gemeinsames der Tests der Ligaphase: Einstellungen wie der Assistent, ein Dokument mit den Teilnehmern
// "T1" bis "T36", Ergebnisse eintragen, die Tabelle als Text und ein Abdruck des ganzen Zustands.
#pragma once

#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "tests/support/KvEchtdaten.h"
#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cl8test {

inline ModusEinstellungen Einstellungen(int sieg = 3, int remis = 1, int typ = 0) {
    ModusEinstellungen e;
    e.Modus = CL8SPTurnierDok::Modus;
    e.AnzahlTeilnehmer = 36;
    e.TabellenTyp = typ;
    e.PunkteSieg = sieg;
    e.PunkteUnentschieden = remis;
    e.Einheit[0] = L'X';
    e.Titel = L"Ligaphase";
    return e;
}

using kvtest::Text;

// Ein Dokument mit Plan (oder ohne), die Teilnehmer heißen "T1" bis "T36".
inline void Erstelle(CL8SPTurnierDok& dok, bool mitPlan = true, const ModusEinstellungen& e = Einstellungen()) {
    ASSERT_TRUE(dok.ErstelleNeu(e, mitPlan));
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), KvStringW((L"T" + std::to_wstring(i + 1)).c_str())));
}

// Team nummer (ab 1).
inline Teilnehmer* Team(CL8SPTurnierDok& dok, int nummer) {
    return dok.GetTeilnehmer(nummer - 1);
}

// Ein fertiges Ergebnis im Spiel nr (ab 0) von Spieltag tag (ab 0).
inline void SpielEin(CL8SPTurnierDok& dok, int tag, int nr, int heim, int gast) {
    ASSERT_TRUE(dok.SetzeErgebnis(dok.GetPartie(tag, nr), heim, gast, true, false));
}

// Die ersten drei Spieltage des Plans mit Ständen aus 0 bis 2 und 0 bis 1: viele Gleichstände, die erst die
// Gegner oder der Name trennen. Je Spiel Spieltag, Nummer und Stand, in der Folge des Plans.
struct Ergebnis {
    int tag, nr, heim, gast;
};
inline std::vector<Ergebnis> DreiSpieltage() {
    std::vector<Ergebnis> e;
    for (int tag = 0; tag < 3; ++tag)
        for (int nr = 0; nr < CL8SPTurnierDok::PartienProTag; ++nr)
            e.push_back({tag, nr, (tag * 7 + nr * 3) % 3, (tag * 5 + nr) % 2});
    return e;
}

// Die Tabelle von oben nach unten mit Platz: "1 T36|2 T2|3 T3".
inline std::wstring Tabelle(const Tabellenreihe* r, int von = 0, int bis = CL8SPTurnierDok::AnzahlTeilnehmer) {
    std::wstring t;
    for (int i = von; i < bis; ++i)
        t += (i > von ? L"|" : L"") + std::to_wstring(r[i].Platz) + L" " +
             (r[i].Tln ? Text(r[i].Tln->Name) : L"-");
    return t;
}

// Alles, was das Dokument hält und speichert, als Text.
inline std::string Abdruck(CL8SPTurnierDok& dok) {
    std::wostringstream s;
    if (!dok.HatPlan()) return "leer";
    s << Text(dok.GetTitel()) << ' ' << dok.GetOffenePartien() << ' ' << dok.GetKoArt() << ' '
      << dok.GetHalbzeit() << ' ' << dok.GetLegende().GetAnzahlElemente() << '\n';
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i) {
        const Teilnehmer& t = *dok.GetTeilnehmer(i);
        s << Text(t.Name) << ' ' << t.IndexIcon;
        for (int z = 0; z <= TzPunkte; ++z) s << ' ' << t.Zaehler[z];
        const Tabellenreihe& r = dok.GetTabelle()[i];
        s << " | " << r.Platz << ' ' << dok.IndexVon(r.Tln) << ' ' << r.Farbe << '\n';
    }
    for (int tag = 0; tag < CL8SPTurnierDok::AnzahlSpieltage; ++tag)
        for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k) {
            const Partie& p = *dok.GetPartie(tag, k);
            s << dok.IndexVon(p.Heim) << ':' << dok.IndexVon(p.Gast) << ' ' << p.ToreHeim << '-' << p.ToreGast
              << (p.Fertig ? 'F' : '.') << (p.Laeuft ? 'L' : '.') << p.Anstoss.tm_mday << ' '
              << p.Treffer.GetAnzahlElemente() << ';';
        }
    for (int d = 0; d < CL8SPTurnierDok::AnzahlDuelle; ++d) {
        s << dok.IndexVon(dok.GetPlayoff(d, true)->Heim) << dok.GetPlayoff(d, true)->ZweiterIndex;
        for (bool hin : {true, false}) {
            const Partie& p = *dok.GetPlayoff(d, hin);
            s << '/' << p.ToreHeim << '-' << p.ToreGast << (p.Fertig ? 'F' : '.') << (p.Laeuft ? 'L' : '.')
              << p.GruppenIndex;
        }
        s << ' ';
    }
    s << (dok.GetFolgeVonHand() ? "von Hand " : "");
    for (int i = 0; i < CL8SPTurnierDok::AnzahlFolgeplaetze; ++i)
        s << Text(dok.GetFolgeplatz(i)->Name) << ',';
    return kvtest::Utf8(s.str());
}

// Alle 144 Spiele fertig mit verschiedenen Ständen, als ein Schritt: offene Ansichten zeichnen einmal statt
// nach jedem Ergebnis neu.
inline void SpieleAlleSpieltage(CL8SPTurnierDok& dok) {
    dok.AendereZusammen(0, [&] {
        for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t)
            for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k)
                EXPECT_TRUE(
                    dok.SetzeErgebnis(dok.GetPartie(t, k), (k + t) % 4, (2 * k + t) % 3, true, false));
        return false;
    });
    ASSERT_EQ(dok.GetOffenePartien(), 0);
}

// Die Abschlusstabelle der Saison mit Real Madrid (2 Auswärtssiege) vor Bayern (1), sonst wie berechnet.
inline std::vector<kvtest::EchteZeile> OffizielleTabelle(const std::wstring& csv) {
    std::vector<kvtest::EchteZeile> offiziell = kvtest::EchteTabelle(csv);
    if (offiziell.size() == 36 && offiziell[10].team == L"FC Bayern München (GER)" &&
        offiziell[11].team == L"Real Madrid CF (ESP)")
        std::swap(offiziell[10], offiziell[11]);
    return offiziell;
}

inline void PruefeTabelle(CL8SPTurnierDok& dok, const std::vector<kvtest::EchteZeile>& offiziell) {
    ASSERT_EQ(offiziell.size(), 36u);
    EXPECT_EQ(dok.GetOffenePartien(), 0);
    EXPECT_TRUE(dok.IstStimmig());
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(kvtest::Utf8(offiziell[i].team));
        const Tabellenreihe& r = dok.GetTabelle()[i];
        ASSERT_NE(r.Tln, nullptr);
        EXPECT_EQ(Text(r.Tln->Name), offiziell[i].team);
        EXPECT_EQ(r.Platz, i + 1);
        for (int z = 0; z < 8; ++z)
            EXPECT_EQ(r.Tln->Zaehler[z], offiziell[i].zaehler[z]) << "Zähler " << z;
    }
}


// Die 36 Teams in der Folge ihres ersten Spiels, die 144 Paarungen in ihre Spieltage; mitErgebnis trägt die
// Ergebnisse nach 90 Minuten ein.
inline void BesetzeLigaphase(CL8SPTurnierDok& dok, const std::vector<kvtest::EchtesSpiel>& liga, bool mitErgebnis) {
    ASSERT_TRUE(dok.ErstelleNeu(Einstellungen(), false));
    int teams = 0;
    for (const kvtest::EchtesSpiel& s : liga)
        for (const std::wstring* name : {&s.heim, &s.gast})
            if (dok.FindeTeilnehmerIndex(name->c_str()) < 0) {
                ASSERT_LT(teams, 36);
                ASSERT_TRUE(dok.BenenneTeilnehmer(dok.GetTeilnehmer(teams++), name->c_str()));
            }
    ASSERT_EQ(teams, 36);
    int belegt[8] = {};
    for (const kvtest::EchtesSpiel& s : liga) {
        const int tag = std::stoi(s.runde.substr(17)) - 1;
        ASSERT_TRUE(tag >= 0 && tag < 8 && belegt[tag] < 18);
        Partie* p = dok.GetPartie(tag, belegt[tag]++);
        ASSERT_TRUE(dok.SetzeTeilnehmer(p, 1, dok.FindeTeilnehmer(s.heim.c_str())));
        ASSERT_TRUE(dok.SetzeTeilnehmer(p, 2, dok.FindeTeilnehmer(s.gast.c_str())));
        if (mitErgebnis) {
            ASSERT_TRUE(dok.SetzeErgebnis(p, s.toreHeim, s.toreGast, true, false));
        }
    }
}

} // namespace cl8test
