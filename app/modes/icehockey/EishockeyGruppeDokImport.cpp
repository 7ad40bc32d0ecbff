// Ergebnisse der Eishockey-Gruppen aus einer Textdatei, Zeile für Zeile (eishockeyimport): jedes Ergebnis wie
// aus dem Dialog eingetragen (ein altes wird ersetzt), am Ende einmal gezählt.
#include "app/modes/icehockey/EishockeyGruppeDok.h"

#include "app/modes/icehockey/EishockeyImport.h"
#include "app/shell/kinds/TurnierUmgebung.h"

// Gelesen wie die Ergebnisse der Runden; ein Spiel, das keine Gruppe mit beiden Mannschaften hat, bleibt liegen.
class EishockeyGruppeDok::ErgebnisImport : public eishockeyimport::ErgebnisLeser {
public:
    // Keine Prüfung liest die Tabellen: gezählt wird einmal am Ende, nicht je Zeile über den ganzen Plan.
    static constexpr bool ZaehltJeZeile = false;
    explicit ErgebnisImport(EishockeyGruppeDok& dok) : m_Dok(dok) {}

    bool Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse);

protected:
    bool GibtSpiel(const eishockeyimport::Ergebnis& e) const override { return Spiel(e) != nullptr; }

private:
    DelPartie* Spiel(const eishockeyimport::Ergebnis& e) const {
        int g = -1;
        auto* p = const_cast<DelPartie*>(m_Dok.FindePartieHeimGast(e.Heim, e.Gast, g));
        return p && p->Heim && p->Gast ? p : nullptr;
    }

    EishockeyGruppeDok& m_Dok;
};

bool EishockeyGruppeDok::ErgebnisImport::Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse) {
    bool gebucht = false;
    for (const eishockeyimport::Ergebnis& e : ergebnisse) {
        DelPartie* p = Spiel(e);
        if (!p) continue;
        gebucht = true;
        // Ein Torblock ohne "End" gibt dem Spiel nur seine Tore; sein altes Ergebnis bleibt.
        if (e.OhneEnde)
            eishockeyimport::UebernimmTore(e, *p, false, m_Dok.GetUmgebung());
        else
            eishockeyimport::TrageEin(e, *p, false, m_Dok.GetUmgebung());
    }
    if (gebucht) m_Dok.Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool EishockeyGruppeDok::ImportiereErgebnisse(const wchar_t* pfad) {
    ErgebnisImport imp(*this);
    const bool gut = Importiere(pfad, eishockeyimport::ErgebnisDatei, importtext::Schritte(imp));
    if (imp.ZeileOhneEnde()) MeldeImportFehler(imp.ZeileOhneEnde(), imp.TextOhneEnde, true);
    return gut;
}
