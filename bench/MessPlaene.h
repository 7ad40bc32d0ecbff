// Pläne, die mehrere Messprogramme gleich aufbauen, nur über öffentliche Operationen. Jede Funktion zählt die
// Eingaben, die das Dokument ablehnte: ein Messprogramm misst sonst einen anderen Stand, als es sagt.
#pragma once

#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/modes/icehockeyleague/DELDok.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/shell/kinds/DokumentBeobachter.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace messplan {

// Fragen beim Anlegen (Liga: Spiele besetzen, Doppel-K.-o.: zweites Finale) heißen Ja; gezählt wird jede
// Meldung, damit keine verweigerte Eingabe einen halben Plan misst.
class JaUmgebung : public TurnierUmgebung {
public:
    const ModusEinstellungen& GetEinstellungen() override { return m_E; }
    int Meldung(const wchar_t* /*text*/, const wchar_t* /*titel*/, unsigned /*typ*/) override {
        ++Meldungen;
        return IDYES;
    }
    bool FrageSpeicherPfad(const TurnierDateiTyp& /*typ*/, const wchar_t* /*titel*/,
                           const wchar_t* /*vorschlag*/, KvStringW& /*pfad*/) override {
        return false;
    }
    void LegeTrefferAn(const KvStringW& /*name*/) override {}
    int Meldungen = 0;

private:
    ModusEinstellungen m_E;
};

// Punkte einer Eishockeyart: 3 für den Sieg, 2 und 1 nach Verlängerung oder Penaltyschießen.
inline void EishockeyPunkte(ModusEinstellungen& e) {
    e.PunkteSieg = 3;
    e.PunkteOvertimeSieg = 2;
    e.PunkteOvertimeNiederlage = 1;
    e.PunktePenaltySieg = 2;
    e.PunktePenaltyNiederlage = 1;
}

inline int g_Abgelehnt = 0; // Operationen des Aufbaus, die nichts taten

inline void Pruefe(bool gelungen) {
    if (!gelungen) ++g_Abgelehnt;
}

inline KvStringW Name(const wchar_t* vorn, int i) {
    return KvStringW((vorn + std::to_wstring(i)).c_str());
}

// Serie k der Stufe s bis zur Entscheidung: die erste Mannschaft gewinnt, außer in den Spielen 1 und 3. Heim
// ist die erste in geraden Spielen; Spiel 2 geht in die Verlängerung, Spiel 5 ins Penaltyschießen.
inline int SpieleSerie(DELDok& dok, int s, int k, const KvStringW& eins, const KvStringW& zwei) {
    int abgelehnt = dok.SetzeSerie(s, k, eins, zwei) ? 0 : 1;
    for (int g = 0; !dok.GetSerie(s, k)->IstEntschieden() && g < DELDok::MaxBestOf; ++g) {
        const bool ersteGewinnt = g != 1 && g != 3;
        const bool heimGewinnt = ersteGewinnt == (g % 2 == 0);
        const DelEntscheidung art = g == 2   ? DelEntscheidung::Overtime
                                    : g == 5 ? DelEntscheidung::Penalty
                                             : DelEntscheidung::Regulaer;
        const int sieger = art == DelEntscheidung::Regulaer ? 4 : 3;
        const int verlierer = art == DelEntscheidung::Regulaer ? 1 : 2;
        if (!dok.SetzeSerienspiel(s, k, g, heimGewinnt ? sieger : verlierer, heimGewinnt ? verlierer : sieger,
                                  art))
            ++abgelehnt;
    }
    return abgelehnt;
}

// Die Hauptrunde der Eishockey-Liga in einer Änderung: Teams "Club i", halb regulär, je ein Viertel nach
// Verlängerung und Penaltyschießen (aus std::rand, der Aufrufer setzt den Keim).
inline int SpieleHauptrunde(DELDok& dok) {
    int abgelehnt = 0;
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < dok.GetAnzahlTeams(); ++i)
            abgelehnt += dok.BenenneTeilnehmer(i, Name(L"Club ", i)) ? 0 : 1;
        for (int d = 0; d < dok.GetAnzahlSpieltage(); ++d)
            for (int m = 0; m < dok.GetSpieleProSpieltag(); ++m) {
                const int art = std::rand() % 4;
                const bool heim = std::rand() % 2;
                int a = 2 + std::rand() % 4, b = std::rand() % 3;
                DelEntscheidung ent = DelEntscheidung::Regulaer;
                if (art == 2) {
                    ent = DelEntscheidung::Overtime;
                    a = 3, b = 2;
                } else if (art == 3) {
                    ent = DelEntscheidung::Penalty;
                    a = 2, b = 1;
                }
                abgelehnt += dok.SetzeErgebnis(d, m, heim ? a : b, heim ? b : a, ent) ? 0 : 1;
            }
        return true;
    });
    return abgelehnt;
}

// Die Playoffs nach der Hauptrunde: Pre-Playoffs 7 gegen 10 und 8 gegen 9, dann Viertel-, Halbfinale und Finale.
inline int SpielePlayoffs(DELDok& dok) {
    auto platz = [&](int p) { return dok.GetReihe(p - 1)->Tln->Name; };
    int abgelehnt = SpieleSerie(dok, 0, 0, platz(7), platz(10)) + SpieleSerie(dok, 0, 1, platz(8), platz(9));
    const KvArray<KvStringW>& pre = dok.GetStufe(0)->Qualifiziert;
    if (pre.GetAnzahlElemente() == 2)
        abgelehnt += SpieleSerie(dok, 1, 0, platz(1), pre[1]) + SpieleSerie(dok, 1, 1, platz(2), pre[0]);
    abgelehnt += SpieleSerie(dok, 1, 2, platz(3), platz(6)) + SpieleSerie(dok, 1, 3, platz(4), platz(5));
    const KvArray<KvStringW>& viertel = dok.GetStufe(1)->Qualifiziert;
    if (viertel.GetAnzahlElemente() == 4)
        abgelehnt += SpieleSerie(dok, 2, 0, viertel[0], viertel[3]) + SpieleSerie(dok, 2, 1, viertel[1], viertel[2]);
    const KvArray<KvStringW>& halb = dok.GetStufe(2)->Qualifiziert;
    if (halb.GetAnzahlElemente() == 2) abgelehnt += SpieleSerie(dok, 3, 0, halb[0], halb[1]);
    return abgelehnt;
}

// Der freie Plan in einer Änderung: sechs Staffeln zu acht mit Hin- und Rückrunde (14 Runden, 336 Spiele),
// jedes Spiel mit einem Ergebnis aus std::rand.
inline int FuelleFreienPlan(IndividuellesTurnierDok& dok) {
    constexpr int Tabellen = 6, JeTabelle = 8, Hinrunde = JeTabelle - 1;
    auto team = [](int t, int i) {
        return KvStringW((L"S" + std::to_wstring(t + 1) + L" Verein " + std::to_wstring(i)).c_str());
    };
    int abgelehnt = 0;
    auto pruefe = [&](bool gelungen) { abgelehnt += gelungen ? 0 : 1; };
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int t = 0; t < Tabellen; ++t) {
            pruefe(dok.FuegeTabelleHinzu(Name(L"Staffel ", t + 1)));
            for (int i = 0; i < JeTabelle; ++i) {
                pruefe(dok.FuegeTeilnehmerHinzu(team(t, i)));
                pruefe(dok.SetzeInTabelle(team(t, i), t));
            }
        }
        for (int r = 0; r < 2 * Hinrunde; ++r)
            pruefe(dok.FuegeRundeHinzu(Name(L"Spieltag ", r + 1)));
        for (int r = 0; r < Hinrunde; ++r)
            for (int t = 0; t < Tabellen; ++t)
                for (int k = 0; k < JeTabelle / 2; ++k) {
                    // Kreismethode: der Letzte steht fest, die übrigen drehen sich.
                    int a = k == 0 ? JeTabelle - 1 : (r + k) % Hinrunde;
                    int b = (r + Hinrunde - k) % Hinrunde;
                    if (r % 2) std::swap(a, b);
                    pruefe(dok.FuegePartieHinzu(r, team(t, a), team(t, b), false, tm{}));
                    pruefe(dok.FuegePartieHinzu(r + Hinrunde, team(t, b), team(t, a), false, tm{}));
                }
        for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
            for (int i = 0; i < dok.GetAnzahlPartien(r); ++i)
                pruefe(dok.SetzeErgebnis(r, i, std::rand() % 3, std::rand() % 3, true));
        return true;
    });
    return abgelehnt;
}

// Die Ligaphase ganz gespielt: zufällige Ergebnisse an allen Spieltagen (mit tor: je ein Tor der Heimseite, die
// dann mindestens eines hat), dann das Playoff Platz 9 gegen 24, 10 gegen 23 ...: das Hinspiel 2:1, das
// Rückspiel nie zum Gleichstand in der Summe (er bräuchte Los oder Entscheidung).
inline void SpieleLigaphase(CL8SPTurnierDok& dok, const Trefferliste* tor = nullptr) {
    dok.AendereZusammen(aenderung::Plan, [&] {
        for (int i = 0; i < CL8SPTurnierDok::AnzahlTeilnehmer; ++i)
            Pruefe(dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), Name(L"Verein ", i)));
        for (int t = 0; t < CL8SPTurnierDok::AnzahlSpieltage; ++t)
            for (int k = 0; k < CL8SPTurnierDok::PartienProTag; ++k) {
                Partie* p = dok.GetPartie(t, k);
                const int heim = tor ? 1 + std::rand() % 3 : std::rand() % 4;
                Pruefe(dok.SetzeErgebnis(p, heim, std::rand() % 3, true, false));
                if (tor) Pruefe(dok.FuegeTorHinzu(p, *tor));
            }
        return true;
    });
    const int rueck[CL8SPTurnierDok::AnzahlDuelle][2] = {{0, 0}, {1, 1}, {3, 0}, {0, 1},
                                                         {2, 2}, {3, 1}, {1, 3}, {0, 2}};
    using A = CL8SPTurnierDok::PlayoffAntwort;
    Teilnehmer* paar[CL8SPTurnierDok::AnzahlDuelle][2];
    for (int d = 0; d < CL8SPTurnierDok::AnzahlDuelle; ++d) {
        paar[d][0] = dok.GetTabelle()[8 + d].Tln;
        paar[d][1] = dok.GetTabelle()[23 - d].Tln;
    }
    for (int d = 0; d < CL8SPTurnierDok::AnzahlDuelle; ++d) {
        Pruefe(dok.SetzePlayoffTeam(d, 1, paar[d][0]) == A::Gesetzt);
        Pruefe(dok.SetzePlayoffTeam(d, 2, paar[d][1]) == A::Gesetzt);
        Pruefe(dok.SetzePlayoffErgebnis(dok.GetPlayoff(d, true), 2, 1, CL8SPTurnierDok::Ausgang::Ergebnis) ==
               A::Gesetzt);
        Pruefe(dok.SetzePlayoffErgebnis(dok.GetPlayoff(d, false), rueck[d][0], rueck[d][1],
                                        CL8SPTurnierDok::Ausgang::Ergebnis) == A::Gesetzt);
    }
}

} // namespace messplan
