/*
 * Each rule for a match exists in two forms, a yes or no answer and a text with the reason.
 * ErstesRegelwidriges calls Spiel only after BrichtSpiel says yes, so a rule added to just one of
 * them would go unreported there.
 */
#include "app/shell/kinds/EishockeyRegeln.h"

namespace eishockeyregeln {

KvStringW Marken(bool fertig, bool laeuft, bool overtime, bool penalty, bool beideSeiten) {
    if (fertig && laeuft) return KvStringW(L"das Spiel ist zugleich beendet und läuft");
    if (overtime && penalty)
        return KvStringW(L"das Spiel ist zugleich nach Verlängerung und nach Penaltyschießen entschieden");
    if ((fertig || laeuft) && !beideSeiten)
        return KvStringW(L"ein beendetes oder laufendes Spiel braucht beide Mannschaften");
    return KvStringW(L"");
}

bool BrichtMarken(bool fertig, bool laeuft, bool overtime, bool penalty, bool beideSeiten) {
    return (fertig && laeuft) || (overtime && penalty) || ((fertig || laeuft) && !beideSeiten);
}

bool BrichtSpiel(const DelPartie& p) {
    return eingaberegeln::BrichtSeiten(p.Heim, p.Gast) || eingaberegeln::BrichtStand(p.ToreHeim, p.ToreGast) ||
           BrichtMarken(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.Heim && p.Gast);
}

KvStringW Spiel(const DelPartie& p) {
    KvStringW grund = eingaberegeln::Seiten(p.Heim, p.Gast);
    // The first reason wins: each later check runs only while grund is still empty, in the order
    // sides, score, flags.
    if (!grund.getCount()) grund = eingaberegeln::Stand(p.ToreHeim, p.ToreGast);
    if (!grund.getCount()) grund = Marken(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.Heim && p.Gast);
    return grund;
}

KvStringW Serienspiel(const SatzPartien& s) {
    KvStringW grund = eingaberegeln::SeitenNamen(s.Heim, s.Gast);
    if (!grund.getCount()) grund = eingaberegeln::Stand(s.PunkteHeim, s.PunkteGast);
    // The sides are names here, so a side counts as present when its name is not empty.
    if (!grund.getCount())
        grund = Marken(s.SatzFertig, s.SatzLaeuft, s.Overtime, s.Penalty, s.Heim.getCount() && s.Gast.getCount());
    return grund;
}

KvStringW TabellenTyp(int typ, bool ohneTabelle) {
    KvStringW grund;
    // -1 passes only together with ohneTabelle; 2 is refused either way.
    if (typ != 0 && typ != 1 && !(ohneTabelle && typ == -1))
        grund.Format(L"Tabellentyp %d gibt es nicht (0 Punkte, 1 Punkte je Spiel)", typ);
    return grund;
}

} // namespace eishockeyregeln
