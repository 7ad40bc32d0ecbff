// Messung der Ergebnisimporte: je Import die Zeit je Zeile für eine Datei von n und von 10·n Zeilen (n: eine
// Saison samt Toren, der Plan wächst mit der Datei), und wie sie wächst: "Wachstum" ist t(10n) / (10 · t(n)),
// 1 heißt linear. Jede Zeit ist die beste mehrerer Läufe, der Plan wird vor jedem Lauf neu aufgebaut und
// nicht mitgemessen. Ziel: jedes Wachstum höchstens 1,5.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "bench/MessHilfe.h"
#include "bench/MessPlaene.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using messplan::JaUmgebung;
using messplan::Name;
using messplan::Pruefe;

constexpr int Laeufe = 5;

// Eine Importdatei: UTF-16LE mit Byte-Order-Mark, CR-LF.
bool SchreibeImport(const std::wstring& pfad, const std::wstring& text) {
    std::vector<unsigned char> bytes = {0xFF, 0xFE};
    for (wchar_t z : text) {
        bytes.push_back(static_cast<unsigned char>(z & 0xFF));
        bytes.push_back(static_cast<unsigned char>(z >> 8));
    }
    messung::SchreibeRoh(pfad, bytes, false);
    return messung::LeseBytes(pfad).size() == bytes.size();
}

int Zeilen(const std::wstring& text) {
    int n = 0;
    for (wchar_t z : text)
        n += z == L'\n';
    return n;
}

// Baut den Plan (nicht gemessen), importiert die Datei (gemessen) und prüft, dass der Import gelang.
template <class Dok> double Miss(const std::function<void(Dok&)>& baue, const std::wstring& pfad, bool& gut) {
    std::vector<double> zeiten;
    for (int i = 0; i < Laeufe; ++i) {
        JaUmgebung u;
        Dok dok(&u);
        baue(dok);
        zeiten.push_back(messung::Bestzeit(1, [&] { gut = dok.ImportiereErgebnisse(pfad.c_str()) && gut; }));
        gut = gut && u.Meldungen == 0;
    }
    return *std::min_element(zeiten.begin(), zeiten.end());
}

void Zeile(const char* was, int zeilenN, double usN, int zeilen10, double us10) {
    const double jeN = usN / zeilenN, je10 = us10 / zeilen10;
    std::printf("%-46s n %6d Zeilen %8.2f us/Zeile   10n %7d Zeilen %8.2f us/Zeile   Wachstum %5.2f\n", was,
                zeilenN, jeN, zeilen10, je10, je10 / jeN);
}

// Freier Plan mit staffeln Staffeln zu acht, Hin- und Rückrunde (14 Runden, 56 Spiele je Staffel), jedes
// Spiel mit Anstoß. datei bekommt je Spiel eine Ergebniszeile (eishockey: die zehn Felder) und einen Torblock
// mit einem Tor.
void FreierPlan(IndividuellesTurnierDok& dok, bool eishockey, int staffeln, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = IndividuellesTurnierDok::Modus;
    e.TabellenTyp = eishockey ? 1 : 0;
    e.TabellenOption = 0;
    messplan::EishockeyPunkte(e);
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    dok.ErstelleNeu(e);
    constexpr int JeTabelle = 8, Hinrunde = JeTabelle - 1;
    auto team = [](int t, int i) {
        return KvStringW((L"S" + std::to_wstring(t + 1) + L" V" + std::to_wstring(i)).c_str());
    };
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int t = 0; t < staffeln; ++t) {
            Pruefe(dok.FuegeTabelleHinzu(Name(L"Staffel ", t + 1)));
            for (int i = 0; i < JeTabelle; ++i) {
                Pruefe(dok.FuegeTeilnehmerHinzu(team(t, i)));
                Pruefe(dok.SetzeInTabelle(team(t, i), t));
            }
        }
        for (int r = 0; r < 2 * Hinrunde; ++r)
            Pruefe(dok.FuegeRundeHinzu(Name(L"Spieltag ", r + 1)));
        for (int r = 0; r < 2 * Hinrunde; ++r)
            for (int t = 0; t < staffeln; ++t)
                for (int k = 0; k < JeTabelle / 2; ++k) {
                    const int h = r % Hinrunde;
                    int a = k == 0 ? JeTabelle - 1 : (h + k) % Hinrunde;
                    int b = (h + Hinrunde - k) % Hinrunde;
                    if ((h % 2 == 1) != (r >= Hinrunde)) std::swap(a, b);
                    tm anstoss{};
                    anstoss.tm_mday = 1 + r;
                    anstoss.tm_mon = 1;
                    anstoss.tm_year = 2025;
                    anstoss.tm_hour = 15;
                    anstoss.tm_min = 30;
                    Pruefe(dok.FuegePartieHinzu(r, team(t, a), team(t, b), true, anstoss));
                    if (!datei) continue;
                    wchar_t zeile[160];
                    if (eishockey)
                        swprintf(zeile, 160, L"%02d.01.2025,15:30,%ls,%ls,1:0,0:0,0:0,1:0,false,false\r\n",
                                 1 + r, team(t, a).getData(), team(t, b).getData());
                    else
                        swprintf(zeile, 160, L"%02d.01.2025,15:30,%ls,%ls,1:0\r\n", 1 + r,
                                 team(t, a).getData(), team(t, b).getData());
                    *datei += zeile;
                    *datei += eishockey ? L"Treffer,1\r\nX,1,0,5\r\nEnd\r\n"
                                        : L"Treffer,1\r\nX,1,0,5,0,0,0\r\nEnd\r\n";
                }
        return true;
    });
}

// Ein Spiel mit einem Torblock von tore Torzeilen, ihre Stände rückwärts (das Ordnen hat zu tun). Die Zeilen
// sind kurz und enden mit LF: 60000 passen so unter die Grenze der Datei.
void Torblock(IndividuellesTurnierDok& dok, int tore, std::wstring* datei) {
    FreierPlan(dok, false, 1, nullptr);
    if (!datei) return;
    IndividuellesTurnierDok::SpielSicht s;
    Pruefe(dok.GetSpiel(0, 0, s));
    *datei = L"01.01.2025,15:30," + std::wstring(s.Heim.getData()) + L"," + s.Gast.getData() +
             L",1:0\nTreffer," + std::to_wstring(tore) + L"\n";
    for (int i = tore; i > 0; --i)
        *datei += L"X," + std::to_wstring(i % 10) + L"\n";
    *datei += L"End\n";
}

// Wachstum je Zeile: bei genau zehnmal so vielen Zeilen ist es t(10n) / (10 · t(n)).
template <class Dok>
void MissImport(const char* was, const std::function<void(Dok&, int, std::wstring*)>& plan, int n, int n10) {
    int zeilen[2] = {};
    double zeit[2] = {};
    bool gut = true;
    for (int k = 0; k < 2; ++k) {
        const int groesse = k == 0 ? n : n10;
        std::wstring text;
        {
            JaUmgebung u;
            Dok dok(&u);
            plan(dok, groesse, &text);
        }
        const std::wstring pfad =
            messung::TempPfad((L"importmessung" + std::to_wstring(k) + L".csv").c_str());
        if (!SchreibeImport(pfad, text)) gut = false;
        zeilen[k] = Zeilen(text);
        zeit[k] = Miss<Dok>([&](Dok& dok) { plan(dok, groesse, nullptr); }, pfad, gut);
    }
    Zeile(was, zeilen[0], zeit[0], zeilen[1], zeit[1]);
    if (!gut || messplan::g_Abgelehnt) std::printf("  FEHLER: Import oder Aufbau abgelehnt\n");
}

void MissImport(const char* was,
                const std::function<void(IndividuellesTurnierDok&, int, std::wstring*)>& plan, int n) {
    MissImport<IndividuellesTurnierDok>(was, plan, n, 10 * n);
}

KvStringW Team(int i) {
    return KvStringW((L"Team " + std::to_wstring(i + 1)).c_str());
}

// Jeder gegen Jeden mit Rückrunde und teams Teilnehmern; datei bekommt je Spiel eine Ergebniszeile und einen
// Torblock mit einem Tor.
void JederGegenJeden(JgJTurnierDok& dok, int teams, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = JgJTurnierDok::ModusHinRueck;
    e.AnzahlTeilnehmer = teams;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    KvArray<KvStringW> namen;
    for (int i = 0; i < teams; ++i)
        namen.AddElement(Team(i));
    Pruefe(dok.ErstelleNeu(e, &namen));
    for (int i = 0; datei && i < dok.GetAnzahlPartien(); ++i) {
        const Partie* p = dok.GetPartie(i);
        *datei += std::wstring(p->Heim->Name.getData()) + L"," + p->Gast->Name.getData() +
                  L",1:0\r\nTreffer,1\r\nX,1,0,5,0,0,0\r\nEnd\r\n";
    }
}

// Jeder gegen Jeden mit zwei Teams: das erste Spiel mit einem Torblock von tore kurzen Torzeilen, ihre Stände
// rückwärts (das Ordnen hat zu tun).
void JederGegenJedenTorblock(JgJTurnierDok& dok, int tore, std::wstring* datei) {
    JederGegenJeden(dok, 2, nullptr);
    if (!datei) return;
    const Partie* p = dok.GetPartie(0);
    *datei = std::wstring(p->Heim->Name.getData()) + L"," + p->Gast->Name.getData() + L",1:0\nTreffer," +
             std::to_wstring(tore) + L"\n";
    for (int i = tore; i > 0; --i)
        *datei += L"X," + std::to_wstring(i % 10) + L"\n";
    *datei += L"End\n";
}

// Satzmodus Jeder gegen Jeden ohne Rückrunde, ein Spiel zu drei Sätzen je Partie; datei bekommt je Partie die
// zwei Sätze, die das Spiel entscheiden.
void SatzJederGegenJeden(SatzJgJDok& dok, int teams, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = SatzJgJDok::Modus;
    e.AnzahlTeilnehmer = teams;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 1;
    e.PunkteSieg = 2;
    Pruefe(dok.ErstelleNeu(e));
    for (int i = 0; i < teams; ++i)
        Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Team(i)));
    for (int r = 0; datei && r < dok.GetAnzahlRunden(); ++r) {
        const KvArray<SatzJgJRundenPartie>& partien = dok.GetRunde(r)->Partien;
        for (long long j = 0; j < partien.GetAnzahlElemente(); ++j) {
            const std::wstring paar = std::wstring(partien[j].Heim->Name.getData()) + L"," +
                                      partien[j].Gast->Name.getData() + L",Spiel 1,";
            *datei += paar + L"Satz 1,11:5\r\n" + paar + L"Satz 2,11:7\r\n";
        }
    }
}

} // namespace

int wmain() {
    std::printf("Ergebnisimporte: Zeit je Zeile bei n und 10n Zeilen, beste von %d Laeufen\n", Laeufe);
    // Eine Saison: vier Staffeln zu acht (224 Spiele, je ein Tor); 10n bleibt unter der Grenze der Datei.
    MissImport(
        "Freier Plan, Fussball mit Toren",
        [](IndividuellesTurnierDok& d, int staffeln, std::wstring* t) { FreierPlan(d, false, staffeln, t); },
        4);
    MissImport(
        "Freier Plan, Eishockey mit Toren",
        [](IndividuellesTurnierDok& d, int staffeln, std::wstring* t) { FreierPlan(d, true, staffeln, t); },
        4);
    MissImport("Freier Plan, ein Torblock", Torblock, 6000);
    // Eine Saison: 12 Teams mit Rückrunde (132 Spiele); 37 Teams haben 1332, gut zehnmal so viele.
    MissImport<JgJTurnierDok>("Jeder gegen Jeden mit Toren", JederGegenJeden, 12, 37);
    MissImport<JgJTurnierDok>("Jeder gegen Jeden, ein Torblock", JederGegenJedenTorblock, 6000, 60000);
    // 12 Teilnehmer (66 Partien) und 36 (630 Partien), je zwei Satzzeilen.
    MissImport<SatzJgJDok>("Satzmodus Jeder gegen Jeden, Saetze", SatzJederGegenJeden, 12, 36);
    return messplan::g_Abgelehnt ? 1 : 0;
}
