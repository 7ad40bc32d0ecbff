// Ergebnisse der Eishockey-Gruppen aus einer Textdatei: erst ganz gelesen (eishockeyimport), dann jedes
// Ergebnis wie aus dem Dialog gebucht; ein altes geht vorher heraus.
#include "app/modes/icehockey/EishockeyGruppeDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/standings/EishockeyTabelle.h"

bool EishockeyGruppeDok::ImportiereErgebnisse(const wchar_t* pfad) {
    importtext::Import<eishockeyimport::Ergebnis> imp = eishockeyimport::ErgebnisImport();
    imp.Buche = [this](std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
        const eishockeytabelle::Wertung w{m_D.Punkte, m_D.PunkteRemis};
        for (const eishockeyimport::Ergebnis& e : ergebnisse) {
            int g = -1;
            auto* p = const_cast<DelPartie*>(FindePartieHeimGast(e.Heim, e.Gast, g));
            if (!p || !p->Heim || !p->Gast) continue;
            m_D.Gruppen[g].Offen += eishockeyimport::Buche(e, *p, false, w, Zaehlt(), GetUmgebung());
        }
        Ordne(0);
        Geaendert(aenderung::Plan | aenderung::Tabelle);
        return true;
    };
    return Importiere(pfad, {eishockeyimport::MaxErgebnisse, false, true}, imp);
}
