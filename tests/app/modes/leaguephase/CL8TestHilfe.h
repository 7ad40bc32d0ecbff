// Gemeinsames der Tests der Ligaphase: Einstellungen wie der Assistent, ein Dokument mit den Teilnehmern
// "T1" bis "T36", Ergebnisse eintragen, die Tabelle als Text und ein Abdruck des ganzen Zustands.
#pragma once

#include "app/modes/leaguephase/CL8SPTurnierDok.h"

#include "tests/support/KvTestHilfe.h"
#include "tests/support/KvTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

inline std::wstring W(const KvStringW& s) {
    return s.getData() ? s.getData() : L"";
}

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

// Die Tabelle von oben nach unten mit Platz: "1 T36|2 T2|3 T3".
inline std::wstring Tabelle(const Tabellenreihe* r, int von = 0, int bis = CL8SPTurnierDok::AnzahlTeilnehmer) {
    std::wstring t;
    for (int i = von; i < bis; ++i)
        t += (i > von ? L"|" : L"") + std::to_wstring(r[i].Platz) + L" " + (r[i].Tln ? W(r[i].Tln->Name) : L"-");
    return t;
}

// Alles, was das Dokument hält und speichert, als Text.
inline std::string Abdruck(CL8SPTurnierDok& dok) {
    std::wostringstream s;
    if (!dok.HatPlan()) return "leer";
    s << W(dok.GetTitel()) << ' ' << dok.GetOffenePartien() << ' ' << dok.GetKoArt() << ' ' << dok.GetHalbzeit()
      << ' ' << dok.GetLegende().GetAnzahlElemente() << '\n';
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i) {
        const Teilnehmer& t = *dok.GetTeilnehmer(i);
        s << W(t.Name) << ' ' << t.IndexIcon;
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
    for (int d = 0; d < CL8SPTurnierDok::AnzahlDuelle; ++d)
        s << dok.IndexVon(dok.GetPlayoff(d, true)->Heim) << dok.GetPlayoff(d, true)->ZweiterIndex << ' ';
    for (int i = 0; i < CL8SPTurnierDok::AnzahlFolgeplaetze; ++i) s << W(dok.GetFolgeplatz(i)->Name) << ',';
    return kvtest::Utf8(s.str());
}

} // namespace cl8test
