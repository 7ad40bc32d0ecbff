/*
 * Pairs single matchdays of the existing plan anew. Lies collects indices without touching the
 * plan, PruefeAlle tests the state that would result, and Buche writes it. Lies keeps the current
 * matchday and place in m_Runde and m_Platz between lines, so a match line depends on the matchday
 * line before it.
 */
#include "app/modes/roundrobin/JgJSpieltagImport.h"

#include "app/modes/roundrobin/JgJPaarungen.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"

using namespace importtext;

bool JgJSpieltagImport::Kopf(Leser& l) {
    const Zeile* erste = l.Folgende();
    if (!erste || !Enthaelt(erste->Text, L"Spieltag"))
        return l.Falsch(erste ? erste->Nummer : 1,
                        L"Die erste Zeile muss einen Spieltag nennen (\"Spieltag 1\").");
    return true;
}

bool JgJSpieltagImport::Lies(Leser& l, std::vector<Satz>& paarungen) {
    if (Enthaelt(l.Text(), L"Spieltag")) {
        m_Runde = Ziffern(l.Text()) - 1;
        m_Platz = 0;
        return true;
    }
    // Matchday 3 is m_Runde 2; with 4 matches per matchday its second line (m_Platz 1) lands on 2
    // * 4 + 1 = 9. Before any valid matchday line m_Runde is -1 and the next check ends the file.
    const long long v = static_cast<long long>(m_Runde) * m_M + m_Platz;
    if (m_Runde < 0 || m_Runde >= m_D.AnzahlRunden || m_Platz >= m_M || v >= m_D.AnzahlPartien)
        return l.Beende();
    Satz paarung{static_cast<int>(v), -1, -1, {}, l.Nummer()};
    if (!LeseSpielzeile(l.Text(), paarung.Zeit)) return l.Falsch(L"Erwartet wird Datum, Uhrzeit, Heim, Gast.");
    paarung.Heim = m_Dok.FindeTeilnehmerIndex(paarung.Zeit.Heim);
    paarung.Gast = m_Dok.FindeTeilnehmerIndex(paarung.Zeit.Gast);
    if (paarung.Heim < 0 || paarung.Gast < 0) {
        m_Dok.MeldeUnbekanntesTeam(paarung.Zeit.Heim, paarung.Zeit.Gast, paarung.Partie + 1);
        m_Angehalten = true;
        return l.Beende();
    }
    paarungen.push_back(paarung);
    ++m_Platz;
    return true;
}

bool JgJSpieltagImport::PruefeAlle(Leser& l, const std::vector<Satz>& paarungen) const {
    JgJPaarungen plan{std::vector<const Teilnehmer*>(m_D.AnzahlPartien),
                      std::vector<const Teilnehmer*>(m_D.AnzahlPartien), m_M};
    // The check starts from the current pairings, so that matches the file does not mention, and
    // those that keep their pairing, count too.
    for (int i = 0; i < m_D.AnzahlPartien; ++i) {
        plan.Heim[i] = m_D.Partien[i].Heim;
        plan.Gast[i] = m_D.Partien[i].Gast;
    }
    for (const Satz& pa : paarungen) {
        if (Bleibt(pa.Partie)) continue;
        plan.Heim[pa.Partie] = &m_D.Tln[pa.Heim];
        plan.Gast[pa.Partie] = &m_D.Tln[pa.Gast];
    }
    // A second pass, after all new sides are entered: two teams swapping matches within a matchday
    // would otherwise collide with their old places.
    for (const Satz& pa : paarungen) {
        KvStringW grund;
        if (!Bleibt(pa.Partie) && !plan.Stimmt(pa.Partie, grund)) return l.Falsch(pa.Zeile, grund);
    }
    return true;
}

bool JgJSpieltagImport::Buche(const std::vector<Satz>& paarungen) {
    for (const Satz& pa : paarungen)
        if (!Bleibt(pa.Partie))
            JgJPaarungen::Besetze(m_D.Partien[pa.Partie], &m_D.Tln[pa.Heim], &m_D.Tln[pa.Gast], pa.Zeit);
    return true;
}
