/*
 * Finds matches and series games by index and keeps each stage's list of qualified teams in step
 * with its series. Entering a result over a finished game first takes the old one back. A team
 * joins the list when its series is decided and leaves it when it is no longer the winner.
 */
#include "app/modes/icehockeyleague/DELDaten.h"

namespace {

void Trage(KvArray<KvStringW>& liste, const KvStringW& name) {
    // A name already listed keeps its place, so the list preserves the order in which teams got
    // through.
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
        if (teilnehmername::GleicherName(liste[i], name)) return;
    liste.AddElement(name);
}

// Nimmt den Namen einmal aus der Liste, wo er steht.
void Streiche(KvArray<KvStringW>& liste, const KvStringW& name) {
    for (long long i = 0; i < liste.GetAnzahlElemente(); ++i)
        if (teilnehmername::GleicherName(liste[i], name)) {
            liste.DeleteElement(i);
            return;
        }
}

} // namespace

DelPartie* DELDaten::Partie(int d, int m) {
    if (d < 0 || d >= static_cast<int>(Spieltage.size())) return nullptr;
    KvArray<DelPartie>& partien = Spieltage[d].Partien;
    return m >= 0 && m < partien.GetAnzahlElemente() ? &partien[m] : nullptr;
}

SatzPartien* DELDaten::Serienspiel(int s, int k, int g, Satz*& serie) {
    serie = nullptr;
    if (s < 0 || s >= static_cast<int>(Stufen.size())) return nullptr;
    KvArray<Satz>& serien = Stufen[s].Serien;
    if (k < 0 || k >= serien.GetAnzahlElemente()) return nullptr;
    // Set before the game index is checked: with a valid series but a bad g the result is null
    // while serie is not.
    serie = &serien[k];
    if (g < 0 || g >= serie->Spiele.GetAnzahlElemente()) return nullptr;
    return &serie->Spiele[g];
}

KvStringW DELDaten::Sieger(const Satz& s) {
    if (!s.IstEntschieden()) return KvStringW(L"");
    // In a decided series one side has enough wins; if it is not Team1, it is Team2.
    return s.SiegeTeam1 >= s.GetSiegeNoetig() ? s.Team1 : s.Team2;
}

void DELDaten::StreicheNichtMehrSieger(int stufe, const Satz& serie, const KvStringW& a, const KvStringW& b) {
    if (stufe < 0 || stufe >= static_cast<int>(Stufen.size())) return;
    // Evaluated after the caller has changed the series. While it is open, the winner is an empty
    // name and both a and b are removed.
    const KvStringW sieger = Sieger(serie);
    for (const KvStringW* name : {&a, &b})
        if (name->getCount() && !teilnehmername::GleicherName(*name, sieger))
            Streiche(Stufen[stufe].Qualifiziert, *name);
}

void DELDaten::TrageSerienspielEin(int stufe, Satz& serie, SatzPartien& spiel, int heim, int gast,
                                   DelEntscheidung art) {
    // Über die Serie zurückgenommen: spätere Spiele beginnen von vorn.
    if (spiel.SatzFertig) NimmSerienspielZurueck(stufe, serie, spiel);
    // Asked before the new win is counted, because the step from open to decided is what adds a
    // name.
    const bool vorher = serie.IstEntschieden();
    spiel.SatzFertig = true;
    spiel.SatzLaeuft = false;
    spiel.Penalty = art == DelEntscheidung::Penalty;
    serie.TrageSpielEin(spiel, heim, gast, art == DelEntscheidung::Overtime);
    DelPartie::SetzeEntscheidung(heim, gast, spiel.Overtime, spiel.Penalty, spiel.Drittel);
    if (!vorher && serie.IstEntschieden())
        Trage(Stufen[stufe].Qualifiziert,
              serie.SiegeTeam1 >= serie.GetSiegeNoetig() ? serie.Team1 : serie.Team2);
}

bool DELDaten::NimmSerienspielZurueck(int stufe, Satz& serie, SatzPartien& spiel) {
    // Copied, since the game is handed over for changing and its old names are needed afterwards.
    const KvStringW heim = spiel.Heim, gast = spiel.Gast;
    if (!serie.NimmSpielZurueck(spiel)) return false;
    // Die Namen des Spiels verlassen die Liste der Stufe, jeder einmal, außer dem, der die Serie noch gewann.
    StreicheNichtMehrSieger(stufe, serie, heim, gast);
    return true;
}

void DELDaten::OeffneSpiel(DelPartie& p) {
    // The goals stay as they are.
    p.Fertig = p.Laeuft = p.Overtime = p.Penalty = false;
}
