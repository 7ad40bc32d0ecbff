// Ergebnisse der Eishockey-Gruppen aus einer Textdatei: erst ganz gelesen (eishockeyimport), dann jedes
// Ergebnis wie aus dem Dialog eingetragen (ein altes wird ersetzt) und am Ende einmal neu gezählt.
#include "app/modes/icehockey/EishockeyGruppeDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/shell/kinds/TurnierUmgebung.h"

bool EishockeyGruppeDok::ImportiereErgebnisse(const wchar_t* pfad) {
    importtext::Import<eishockeyimport::Ergebnis> imp = eishockeyimport::ErgebnisImport();
    imp.Buche = [this](std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
        for (const eishockeyimport::Ergebnis& e : ergebnisse) {
            int g = -1;
            auto* p = const_cast<DelPartie*>(FindePartieHeimGast(e.Heim, e.Gast, g));
            if (!p || !p->Heim || !p->Gast) continue;
            eishockeyimport::TrageEin(e, *p, false, GetUmgebung());
        }
        Geaendert(aenderung::Plan | aenderung::Tabelle);
        return true;
    };
    return Importiere(pfad, {eishockeyimport::MaxErgebnisse, false, true}, imp);
}
