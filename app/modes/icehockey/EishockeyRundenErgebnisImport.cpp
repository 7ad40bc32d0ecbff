/*
 * Books results read from a file into the games of the rounds. Each result is matched to a game by
 * home and guest name; those without a match are skipped. All bookings of one import run inside a
 * single AendereZusammen.
 */
#include "app/modes/icehockey/EishockeyRundenErgebnisImport.h"

#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/shell/kinds/TurnierUmgebung.h"

DelPartie* EishockeyRundenErgebnisImport::Spiel(const eishockeyimport::Ergebnis& e) const {
    int r = -1;
    bool hinspiel = true;
    auto* p = const_cast<DelPartie*>(m_Dok.FindePartieHeimGast(e.Heim, e.Gast, r, hinspiel));
    // A game with an open side is no target, neither here nor in GibtSpiel.
    return p && p->Heim && p->Gast ? p : nullptr;
}

void EishockeyRundenErgebnisImport::BucheEins(const eishockeyimport::Ergebnis& e, DelPartie& p) {
    eishockeyimport::UebernimmDrittelUndTore(e, p);
    if (e.MitToren && m_Dok.GetUmgebung())
        for (long long k = 0; k < p.Treffer.GetAnzahlElemente(); ++k)
            m_Dok.GetUmgebung()->LegeTrefferAn(p.Treffer[k].Torschuetze);
    // Ein eingelesenes Ergebnis ist fertig, also nie laufend.
    p.ToreHeim = e.ToreHeim;
    p.ToreGast = e.ToreGast;
    p.Fertig = true;
    p.Laeuft = false;
    p.Overtime = e.Overtime;
    p.Penalty = e.Penalty;
    // Comes last, since Sieger reads the game and needs the new score.
    p.Status = EishockeyRundenDok::Sieger(p);
}

bool EishockeyRundenErgebnisImport::Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
    m_Dok.AendereZusammen(aenderung::Plan, [&] {
        // Tells AendereZusammen whether any game was touched. Buche itself returns true even if
        // none was.
        bool gebucht = false;
        for (const eishockeyimport::Ergebnis& e : ergebnisse) {
            DelPartie* p = Spiel(e);
            if (!p) continue;
            gebucht = true;
            // Ein Torblock ohne "End" gibt dem Spiel nur seine Tore; sein altes Ergebnis bleibt.
            if (e.OhneEnde)
                eishockeyimport::UebernimmTore(e, *p, false, m_Dok.GetUmgebung());
            else
                BucheEins(e, *p);
        }
        return gebucht;
    });
    return true;
}
