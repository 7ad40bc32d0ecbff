// Die Tabelle der Eishockey-Liga: gebucht und geordnet wird mit den Regeln aller Eishockeyarten
// (EishockeyTabelle), mit den Punktwerten, dem Tabellentyp und der Wahl des Dokuments.
#include "app/modes/icehockeyleague/DELDok.h"

#include "app/shell/standings/EishockeyTabelle.h"

void DELDok::Buche(const DelPartie& p, int richtung) {
    // Ein Tabellentyp, der keine Tabelle führt, bucht nichts.
    if (m_D.TabellenTyp > 1) return;
    eishockeytabelle::Buche(p, {m_D.Punkte, m_D.PunkteRemis}, richtung);
}

long long DELDok::PunkteJeSpiel(const Teilnehmer& t) {
    return eishockeytabelle::PunkteJeSpiel(t);
}

void DELDok::Ordne() {
    eishockeytabelle::Ordne(m_D.Reihen.data(), static_cast<int>(m_D.Reihen.size()), m_D.Teams.data(),
                            GetAnzahlTeams(), m_D.Spieltage, {m_D.Punkte, m_D.PunkteRemis}, m_D.TabellenTyp,
                            m_D.Folge);
}
