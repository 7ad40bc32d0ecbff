/*
 * Reads matchday lines into pairings and writes them to the league's games. A "Spieltag" line sets
 * the day and restarts the game count; each accepted game line takes the next slot, so the order
 * of lines decides which game is filled. Lies resolves names to team indices, and Buche turns
 * these into pointers into Teams.
 */
#include "app/modes/icehockeyleague/DELSpieltagImport.h"

#include "app/modes/icehockeyleague/DELDok.h"
#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

bool DELSpieltagImport::LeseKurzeSpielzeile(std::wstring_view zeile, Spielzeile& s) {
    if (!LeseSpielzeile(zeile, s)) return false;
    for (KvStringW* name : {&s.Heim, &s.Gast})
        *name = eingaberegeln::Name(*name);
    return true;
}

bool DELSpieltagImport::Kopf(Leser& l) {
    const Zeile* erste = l.Folgende();
    return erste && Enthaelt(erste->Text, L"Spieltag")
               ? true
               : l.Falsch(1, L"die erste Zeile nennt keinen Spieltag.");
}

bool DELSpieltagImport::Lies(Leser& l, std::vector<Paar>& paare) {
    if (Enthaelt(l.Text(), L"Spieltag")) {
        m_Tag = Ziffern(l.Text()) - 1;
        m_Spiel = 0;
        return true;
    }
    if (!m_D.Partie(m_Tag, m_Spiel) || m_Spiel >= m_D.SpieleProTag)
        return l.Falsch(L"diesen Spieltag oder dieses Spiel gibt es nicht.");
    Spielzeile s;
    // -1 carries through: an unreadable line or unknown home team leaves gast at -1 too, so the
    // one test below catches all three failures.
    const int heim = LeseKurzeSpielzeile(l.Text(), s) ? m_Dok.FindeTeilnehmer(s.Heim) : -1;
    const int gast = heim >= 0 ? m_Dok.FindeTeilnehmer(s.Gast) : -1;
    if (gast < 0) return l.Falsch(L"Datum, Zeit, Heim und Gast einer Mannschaft der Liga erwartet.");
    const KvStringW seiten = eingaberegeln::Seiten(&m_D.Teams[heim], &m_D.Teams[gast]);
    if (seiten.getCount()) return l.Falsch(seiten.getData());
    // The count moves on only for an accepted line: the third game line after "Spieltag 5" becomes
    // day 4, game 2.
    paare.push_back({m_Tag, m_Spiel++, heim, gast, s.Anstoss()});
    return true;
}

// Ein fertiges oder laufendes Spiel behält alles; seine Zeile zählt trotzdem.
bool DELSpieltagImport::Buche(std::vector<Paar>& paare) {
    m_Dok.AendereZusammen(aenderung::Plan, [&] {
        bool geaendert = false;
        for (const Paar& paar : paare) {
            DelPartie* p = m_D.Partie(paar.Tag, paar.Spiel);
            // Skipped here rather than in Lies, so the line has already used up its slot and later
            // lines keep theirs.
            if (!p || p->Fertig || p->Laeuft) continue;
            p->Heim = &m_D.Teams[paar.Heim];
            p->Gast = &m_D.Teams[paar.Gast];
            p->AnstossBekannt = true;
            p->Anstoss = paar.Anstoss;
            p->ToreHeim = p->ToreGast = 0;
            p->Overtime = p->Penalty = false;
            p->Treffer.DeleteAllElemente();
            geaendert = true;
        }
        return geaendert;
    });
    return true;
}
