// Messung der Ergebnisimporte: je Import die Zeit je Zeile für eine Datei von n und von 10·n Zeilen (n: eine
// Saison samt Toren, der Plan wächst mit der Datei), und wie sie wächst: "Wachstum" ist die Zeit je Zeile
// bei 10·n durch die bei n (bei genau zehnmal so vielen Zeilen t(10n) / (10 · t(n))), 1 heißt linear. Jede
// Zeit ist die beste mehrerer Läufe, der Plan wird vor jedem Lauf neu aufgebaut und nicht mitgemessen. Ziel:
// jedes Wachstum höchstens 1,5.
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/SatzTurnierDok.h"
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

// Ein Import einer Dokumentart: plan baut den Plan für eine Größe (nicht gemessen) und schreibt die Datei,
// wenn er eine bekommt; die Größe n und n10 (ohne Angabe 10·n). Das Wachstum gilt je Zeile.
template <class Dok>
void MissArt(const char* was, const std::function<void(Dok&, int, std::wstring*)>& plan, int n, int n10 = 0) {
    int zeilen[2] = {};
    double zeit[2] = {};
    bool gut = true;
    for (int k = 0; k < 2; ++k) {
        const int groesse = k == 0 ? n : (n10 ? n10 : 10 * n);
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
        std::vector<double> zeiten;
        for (int i = 0; i < Laeufe; ++i) {
            JaUmgebung u;
            Dok dok(&u);
            plan(dok, groesse, nullptr);
            u.Meldungen = 0; // Meldungen des Aufbaus zählen nicht, nur die des Imports
            zeiten.push_back(
                messung::Bestzeit(1, [&] { gut = dok.ImportiereErgebnisse(pfad.c_str()) && gut; }));
            gut = gut && u.Meldungen == 0;
        }
        zeit[k] = *std::min_element(zeiten.begin(), zeiten.end());
    }
    Zeile(was, zeilen[0], zeit[0], zeilen[1], zeit[1]);
    if (!gut || messplan::g_Abgelehnt) std::printf("  FEHLER: Import oder Aufbau abgelehnt\n");
}

void MissImport(const char* was,
                const std::function<void(IndividuellesTurnierDok&, int, std::wstring*)>& plan, int n) {
    MissArt<IndividuellesTurnierDok>(was, plan, n);
}

// Ein Plan einer Gruppenart aus e mit gruppen Gruppen zu acht, Hin- und Rückrunde (56 Spiele je Gruppe); die
// Teilnehmer heißen T0, T1 ...
template <class Dok> void GruppenPlan(Dok& dok, ModusEinstellungen e, int gruppen) {
    e.AnzahlGruppen = gruppen;
    e.TeilnehmerProGruppe = 8;
    e.AnzahlTeilnehmer = gruppen * 8;
    e.Rueckrunde = true;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    Pruefe(dok.ErstelleNeu(e));
    dok.AendereZusammen(aenderung::Namen, [&] {
        for (int i = 0; i < dok.GetAnzahlTeilnehmer(); ++i)
            Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"T", i)));
        return true;
    });
}

// Gruppenturnier; datei bekommt je Spiel eine Ergebniszeile und einen Torblock mit einem Tor.
void Gruppen(GruppenTurnierDok& dok, int gruppen, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = GruppenTurnierDok::ModusHinRueck;
    GruppenPlan(dok, e, gruppen);
    for (int i = 0; datei && i < dok.GetAnzahlPartien(); ++i) {
        const Partie& p = *dok.GetPartie(i);
        *datei += std::wstring(p.Heim->Name.getData()) + L"," + p.Gast->Name.getData() +
                  L",1:0\r\nTreffer,1\r\nX,1,0,5,0,0,0\r\nEnd\r\n";
    }
}

// Satzmodus Gruppe, Best of 3, ein Spiel; datei bekommt je Partie zwei Satzzeilen, die das Spiel entscheiden.
void SatzGruppen(SatzGrpDok& dok, int gruppen, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = SatzGrpDok::Modus;
    e.SatzBestOf = 3;
    e.SpieleProPartie = 1;
    GruppenPlan(dok, e, gruppen);
    for (int g = 0; datei && g < dok.GetAnzahlGruppen(); ++g) {
        const KvArray<SatzJgJRundenPartie>& partien = dok.GetGruppenRunde(g)->Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i) {
            const std::wstring paar =
                std::wstring(partien[i].Heim->Name.getData()) + L"," + partien[i].Gast->Name.getData();
            *datei += paar + L",Spiel 1,Satz 1,25:20\r\n" + paar + L",Spiel 1,Satz 2,25:18\r\n";
        }
    }
}

// Die Eishockey-Liga mit 40 Mannschaften (156 Spieltage, 3120 Spiele) aus einem Spielplan mit Anstößen: der
// Spieltag d spielt an seinem eigenen Tag um 19:30. Die Liga hat höchstens 40 Mannschaften, ihr Plan wächst
// also nicht mit der Datei: datei bekommt "Liga" und für die ersten spiele Spiele je eine Ergebniszeile und
// einen Torblock mit einem Tor.
void EishockeyLiga(DELDok& dok, int spiele, std::wstring* datei) {
    constexpr int Teams = DELDok::MaxTeams;
    const auto plan = DELDok::Spielplan(Teams);
    const auto datum = [](size_t d) {
        return std::to_wstring(d % 28 + 1) + L"." + std::to_wstring(d / 28 % 12 + 1) + L".2025,19:30,";
    };
    const auto team = [](int i) { return L"T" + std::to_wstring(i + 1); };
    static const std::wstring pfad = [&] {
        std::wstring text = L"Mannschaften," + std::to_wstring(Teams) + L"\n";
        for (int i = 0; i < Teams; ++i)
            text += team(i) + L"\n";
        text += L"Datum,Zeit,Heim,Gast\n";
        for (size_t d = 0; d < plan.size(); ++d)
            for (const auto& [h, g] : plan[d])
                text += datum(d) + team(h) + L"," + team(g) + L"\n";
        const std::wstring p = messung::TempPfad(L"importmessung-liga.csv");
        Pruefe(SchreibeImport(p, text));
        return p;
    }();
    ModusEinstellungen e;
    e.Modus = DELDok::Modus;
    messplan::EishockeyPunkte(e);
    e.BestOfPrePlayoff = 3;
    e.BestOfPlayoff = 7;
    e.Titel = L"Messung";
    Pruefe(dok.ErstelleAusCsv(pfad.c_str(), e));
    if (!datei) return;
    *datei = L"Liga\n";
    int n = 0;
    for (size_t d = 0; d < plan.size() && n < spiele; ++d)
        for (size_t m = 0; m < plan[d].size() && n < spiele; ++m, ++n)
            *datei += datum(d) + team(plan[d][m].first) + L"," + team(plan[d][m].second) +
                      L",1:0,0:0,0:0,1:0,,\nTreffer,1\nX,1,0,5\nEnd\n";
}

// Ein Eishockeyspiel, das die Heimmannschaft 1:0 im ersten Drittel gewinnt, mit seinem Torblock: der Rest
// einer Ergebniszeile nach Heim und Gast.
constexpr const wchar_t* EisHeimsieg = L",1:0,0:0,0:0,1:0,false,false\r\nTreffer,1\r\nX,1,0,5\r\nEnd\r\n";

std::wstring Paar(const Teilnehmer* heim, const Teilnehmer* gast) {
    return std::wstring(heim->Name.getData()) + L"," + gast->Name.getData();
}

// Eishockey-Gruppen zu acht mit Rückrunde (56 Spiele je Gruppe), die Teilnehmer heißen T0, T1 ...; datei
// bekommt je Spiel eine Ergebniszeile und einen Torblock mit einem Tor.
void EishockeyGruppen(EishockeyGruppeDok& dok, int gruppen, std::wstring* datei) {
    constexpr int JeGruppe = 8;
    ModusEinstellungen e;
    e.Modus = EishockeyGruppeDok::Modus;
    e.AnzahlGruppen = gruppen;
    e.TeilnehmerProGruppe = JeGruppe;
    e.AnzahlTeilnehmer = gruppen * JeGruppe;
    e.RueckspielGruppeRunde = true;
    messplan::EishockeyPunkte(e);
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    Pruefe(dok.ErstelleNeu(e));
    for (int i = 0; i < gruppen * JeGruppe; ++i)
        Pruefe(dok.SetTeilnehmerName(i / JeGruppe, i % JeGruppe, Name(L"T", i)));
    for (int g = 0; datei && g < dok.GetAnzahlGruppen(); ++g)
        for (int m = 0; const DelPartie* p = dok.GetPartie(g, m); ++m)
            *datei += Paar(p->Heim, p->Gast) + EisHeimsieg;
}

// Die Eishockey-Ligaphase mit teams Mannschaften (T1, T2 ...), die sechs Spieltage nach dem Kreisverfahren
// besetzt (3 · teams Spiele); datei bekommt je Spieltag "Spieltag d" und je Spiel Datum und Zeit, eine
// Ergebniszeile und einen Torblock mit einem Tor.
void EishockeyLigaphase(ChlDok& dok, int teams, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = ChlDok::Modus;
    e.AnzahlTeilnehmer = teams;
    messplan::EishockeyPunkte(e);
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    Pruefe(dok.ErstelleNeu(e, true));
    for (int i = 0; i < teams; ++i)
        Pruefe(dok.BenenneTeilnehmer(i, Name(L"T", i + 1)));
    for (int d = 0; datei && d < dok.GetAnzahlSpieltage(); ++d) {
        *datei += L"Spieltag " + std::to_wstring(d + 1) + L"\r\n";
        for (int m = 0; const DelPartie* p = dok.GetPartie(d, m); ++m)
            if (p->Heim && p->Gast) *datei += L"01.10.2025,19:30," + Paar(p->Heim, p->Gast) + EisHeimsieg;
    }
}

// Die Ligaphase mit ihren 36 Teilnehmern (8 Spieltage zu 18 Spielen) wächst nicht mit der Datei: datei
// bekommt "Spieltag" und für die ersten spiele Spiele je eine Ergebniszeile und einen Torblock mit einem Tor.
void Ligaphase(CL8SPTurnierDok& dok, int spiele, std::wstring* datei) {
    ModusEinstellungen e;
    e.Modus = CL8SPTurnierDok::Modus;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    Pruefe(dok.ErstelleNeu(e, true));
    for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
        Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"Verein ", i)));
    if (!datei) return;
    *datei = L"Spieltag\r\n";
    for (int n = 0; n < spiele && n < CL8SPTurnierDok::AnzahlPartien; ++n) {
        const Partie* p =
            dok.GetPartie(n / CL8SPTurnierDok::PartienProTag, n % CL8SPTurnierDok::PartienProTag);
        *datei += Paar(p->Heim, p->Gast) + L",1:0\r\nTreffer,1\r\nX,1,0,5,0,0,0\r\nEnd\r\n";
    }
}

// ---- K.-o.-Runden: ein Plan für 128 Teilnehmer ("T1" bis "T128", Paarung k der ersten Runde T(2k+1) gegen
// T(2k+2)) wächst nicht mit der Datei; die Datei spielt die erste Runde mehrmals, mit wechselndem Sieger, so
// bucht jede Zeile ein neues Ergebnis. n: vier Durchgänge.

constexpr int RundenFeld = 128;

KvStringW Tln(int i) {
    return Name(L"T", i + 1);
}

ModusEinstellungen RundenEinstellungen(int modus) {
    ModusEinstellungen e;
    e.Modus = modus;
    e.FeldGroesse = RundenFeld;
    e.SatzBestOf = 3;
    e.Titel = L"Messung";
    return e;
}

void BaueRunden(RndDok& dok) {
    Pruefe(dok.ErstelleNeu(RundenEinstellungen(RndDok::Modus)));
    for (int i = 0; i < RundenFeld; ++i) {
        Pruefe(dok.AddTeilnehmer(Tln(i)));
        Pruefe(dok.SetzePlatz(0, i / 2, 1 + i % 2, Tln(i)));
    }
}

void BaueRunden(RndHRDok& dok) {
    Pruefe(dok.ErstelleNeu(RundenEinstellungen(RndHRDok::Modus)));
    for (int i = 0; i < RundenFeld; ++i) {
        Pruefe(dok.BenenneTeilnehmer(i, Tln(i)));
        Pruefe(dok.SetzeSeite(0, i / 2, 1 + i % 2, i));
    }
}

void BaueRunden(SatzTurnierDok& dok) {
    Pruefe(dok.ErstelleNeu(RundenEinstellungen(SatzTurnierDok::Modus)));
    for (int i = 0; i < RundenFeld; ++i)
        Pruefe(dok.SetzePlatz(0, i / 2, 1 + i % 2, Tln(i)));
}

void BaueRunden(EishockeyRundenDok& dok) {
    Pruefe(dok.ErstelleNeu(RundenEinstellungen(EishockeyRundenDok::Modus)));
    for (int i = 0; i < RundenFeld; ++i) {
        bool doppelt = false;
        Pruefe(dok.BenenneInErsterRunde(i / 2, 1 + i % 2, Tln(i), doppelt));
    }
}

// Eine Ergebniszeile "Heim,Gast,h:g,0" mit einem Tor (im Stand der Zeile).
std::wstring Ergebniszeile(int heim, int gast, int h, int g) {
    return std::wstring(Tln(heim).getData()) + L"," + Tln(gast).getData() + L"," + std::to_wstring(h) + L":" +
           std::to_wstring(g) + L",0\r\nTreffer,1\r\nX," + (h > g ? L"1,0" : L"0,1") + L",5,0,0,0\r\nEnd\r\n";
}

std::wstring RundenDatei(const RndDok*, int durchgaenge) {
    std::wstring text;
    for (int d = 0; d < durchgaenge; ++d)
        for (int k = 0; k < RundenFeld / 2; ++k)
            text += Ergebniszeile(2 * k, 2 * k + 1, d % 2 ? 1 : 2, d % 2 ? 2 : 1);
    return text;
}

// Hin- und Rückspiel: erst alle Hinspiele, dann alle Rückspiele; der Sieger der Paarung wechselt.
std::wstring RundenDatei(const RndHRDok*, int durchgaenge) {
    std::wstring text;
    for (int d = 0; d < durchgaenge; ++d) {
        for (int k = 0; k < RundenFeld / 2; ++k)
            text += Ergebniszeile(2 * k, 2 * k + 1, d % 2 ? 1 : 2, d % 2 ? 2 : 1);
        for (int k = 0; k < RundenFeld / 2; ++k)
            text += Ergebniszeile(2 * k + 1, 2 * k, d % 2 ? 2 : 0, d % 2 ? 0 : 1);
    }
    return text;
}

// Sätze, best of 3: je Paarung zwei Sätze für dieselbe Seite.
std::wstring RundenDatei(const SatzTurnierDok*, int durchgaenge) {
    std::wstring text;
    for (int d = 0; d < durchgaenge; ++d)
        for (int k = 0; k < RundenFeld / 2; ++k) {
            text += std::wstring(Tln(2 * k).getData()) + L"," + Tln(2 * k + 1).getData() + L"\r\n";
            text += d % 2 ? L"Satz 1,5:11\r\nSatz 2,7:11\r\n" : L"Satz 1,11:5\r\nSatz 2,11:7\r\n";
        }
    return text;
}

// Eishockey: Drittel, Endstand und Entscheidung; der Sieger der Paarung wechselt, sein Tor mit ihm.
std::wstring RundenDatei(const EishockeyRundenDok*, int durchgaenge) {
    std::wstring text;
    for (int d = 0; d < durchgaenge; ++d)
        for (int k = 0; k < RundenFeld / 2; ++k)
            text +=
                std::wstring(Tln(2 * k).getData()) + L"," + Tln(2 * k + 1).getData() +
                (d % 2 ? L",0:1,0:0,0:0,0:1,false,false\r\nTreffer,1\r\nX,0,1,5\r\nEnd\r\n" : EisHeimsieg);
    return text;
}

// Ein Rundenplan gemessen wie jede Art: der Plan bleibt, die Datei wächst mit den Durchgängen.
template <class Dok> void MissRunden(const char* was, int n) {
    MissArt<Dok>(
        was,
        [](Dok& dok, int durchgaenge, std::wstring* datei) {
            BaueRunden(dok);
            if (datei) *datei = RundenDatei(&dok, durchgaenge);
        },
        n);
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
    // Drei Gruppen zu acht mit Rückrunde (168 Spiele, je ein Tor); 10n: dreißig (240 Teilnehmer).
    MissArt<GruppenTurnierDok>("Gruppenturnier mit Toren", Gruppen, 3);
    // Drei Gruppen zu acht mit Rückrunde (168 Partien, je zwei Sätze); 10n: dreißig.
    MissArt<SatzGrpDok>("Satzmodus Gruppe, Saetze", SatzGruppen, 3);
    // Ein Zehntel der Saison gegen die ganze (312 und 3120 Spiele), jede Zeile auf derselben vollen Liga.
    MissArt<DELDok>("Eishockey-Liga, Ergebnisse mit Toren", EishockeyLiga, 312);
    // Drei Gruppen zu acht mit Rückrunde (168 Spiele, je ein Tor); 10n: dreißig.
    MissArt<EishockeyGruppeDok>("Eishockey-Gruppen mit Toren", EishockeyGruppen, 3);
    // 24 Mannschaften an sechs Spieltagen (72 Spiele, je ein Tor); 10n: 240 (720 Spiele).
    MissArt<ChlDok>("Eishockey-Ligaphase mit Toren", EishockeyLigaphase, 24);
    // Ein Zehntel der Spiele gegen alle 144, jede Zeile auf derselben Ligaphase mit 36 Teilnehmern.
    MissArt<CL8SPTurnierDok>("Ligaphase, Ergebnisse mit Toren", Ligaphase, 14, 144);
    MissRunden<RndDok>("Runden, ein Spiel mit Toren", 4);
    MissRunden<RndHRDok>("Runden, Hin und Rueck mit Toren", 2);
    MissRunden<SatzTurnierDok>("Runden, Saetze", 4);
    MissRunden<EishockeyRundenDok>("Eishockey-Runden mit Toren", 4);
    // Eine Saison: 12 Teams mit Rückrunde (132 Spiele); 37 Teams haben 1332, gut zehnmal so viele.
    MissArt<JgJTurnierDok>("Jeder gegen Jeden mit Toren", JederGegenJeden, 12, 37);
    MissArt<JgJTurnierDok>("Jeder gegen Jeden, ein Torblock", JederGegenJedenTorblock, 6000, 60000);
    // 12 Teilnehmer (66 Partien) und 36 (630 Partien), je zwei Satzzeilen.
    MissArt<SatzJgJDok>("Satzmodus Jeder gegen Jeden, Saetze", SatzJederGegenJeden, 12, 36);
    return messplan::g_Abgelehnt ? 1 : 0;
}
