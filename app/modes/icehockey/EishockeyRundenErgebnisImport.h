// Der Import der Ergebnisse in die Eishockey-Runden (EishockeyRundenErgebnisImport.cpp), gelesen wie die der
// Gruppen. Das Dokument gibt sich in seinem Import; gebucht wird über seine Spiele als eine Änderung.
#pragma once

#include "app/modes/icehockey/EishockeyImport.h"

#include <vector>

class EishockeyRundenDok;

// Ein eingelesenes Ergebnis ersetzt das alte des Spiels in jeder Runde; gezählt wird danach neu.
class EishockeyRundenErgebnisImport : public eishockeyimport::ErgebnisLeser {
public:
    explicit EishockeyRundenErgebnisImport(EishockeyRundenDok& dok) : m_Dok(dok) {}

    bool Buche(std::vector<eishockeyimport::Ergebnis>& ergebnisse);

protected:
    bool GibtSpiel(const eishockeyimport::Ergebnis& e) const override { return Spiel(e) != nullptr; }

private:
    DelPartie* Spiel(const eishockeyimport::Ergebnis& e) const;
    void BucheEins(const eishockeyimport::Ergebnis& e, DelPartie& p);

    EishockeyRundenDok& m_Dok;
};
