/*
 * Builds a complete new plan from a text file beside the current one and hands it to the document
 * at the end. Kopf must run first: it creates m_Neu, reads the teams and sizes m_Plan, on which
 * Lies then relies for each match line. A failure before Buche leaves the document's plan as it
 * was, because everything is written to m_Neu.
 */
#include "app/modes/roundrobin/JgJPlanImport.h"

#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/records/EingabeRegeln.h"

using namespace importtext;

bool JgJPlanImport::Kopf(Leser& l) {
    if (!m_Dok.PruefeModus(m_E.Modus)) return l.Gemeldet();
    if (!l.Nimm() || Trimme(Feld(l.Text(), 0), L" ") != L"Mannschaften")
        return l.Falsch(L"Die erste Zeile muss \"Mannschaften\" und die Zahl der Mannschaften enthalten. Die "
                        L"Datei muss als Unicode (UTF-16) gespeichert sein.");
    const int n = Zahl(Feld(l.Text(), 1));
    if (!m_Dok.PruefeTeilnehmerZahl(n)) return l.Gemeldet();
    // Header line, n names and the line "Spieltage" make n + 2; LiesMannschaften relies on this
    // and takes its lines without checking Nimm.
    if (l.Anzahl() < n + 2)
        return l.Falsch(l.Folgende(l.Rest())->Nummer, L"Es fehlen Mannschaften oder die Zeile \"Spieltage\".");
    if (!m_Dok.LegeNeuenPlanAn(m_Neu, m_E, n)) return l.Gemeldet();
    if (!LiesMannschaften(l, n)) return false;
    l.Nimm();
    if (!Enthaelt(l.Text(), L"Spieltage"))
        return l.Falsch(L"Nach den Mannschaften muss die Zeile \"Spieltage\" kommen.");
    if (l.Rest() > m_Neu.AnzahlPartien) {
        KvStringW grund;
        grund.Format(L"Die Datei hat %lld Partien, der Plan nur %d. Ist der Modus (mit oder ohne Rückrunde) "
                     L"richtig gewählt?",
                     l.Rest(), m_Neu.AnzahlPartien);
        return l.Falsch(l.Folgende(m_Neu.AnzahlPartien + 1)->Nummer, grund);
    }
    m_Plan = {std::vector<const Teilnehmer*>(m_Neu.AnzahlPartien),
              std::vector<const Teilnehmer*>(m_Neu.AnzahlPartien), m_Neu.PartienProRunde};
    return true;
}

bool JgJPlanImport::LiesMannschaften(Leser& l, int n) {
    for (int j = 0; j < n; ++j) {
        l.Nimm();
        KvStringW name = OhneKommas(l.Text());
        name.Trim(L" ");
        if (name.getCount() == 0) return l.Falsch(L"Der Name der Mannschaft ist leer.");
        m_Neu.Tln[j].Name = eingaberegeln::Name(name);
    }
    return true;
}

bool JgJPlanImport::Lies(Leser& l, std::vector<Satz>& spiele) {
    // The order of the lines decides the place: with 3 matches per matchday the fourth line gets
    // index 3, the first match of matchday 2. Places not yet read are null in m_Plan and collide
    // with nobody.
    const int i = static_cast<int>(spiele.size());
    Spielzeile s;
    if (!LeseSpielzeile(l.Text(), s)) return l.Falsch(L"Erwartet wird Datum, Uhrzeit, Heim, Gast.");
    const int heim = m_Neu.FindeIndex(s.Heim);
    const int gast = m_Neu.FindeIndex(s.Gast);
    if (heim < 0 || gast < 0) {
        m_Dok.MeldeUnbekanntesTeam(s.Heim, s.Gast, i + 1);
        return l.Gemeldet();
    }
    Partie& p = m_Neu.Partien[i];
    JgJPaarungen::Besetze(p, &m_Neu.Tln[heim], &m_Neu.Tln[gast], s);
    m_Plan.Heim[i] = p.Heim;
    m_Plan.Gast[i] = p.Gast;
    KvStringW grund;
    if (!m_Plan.Stimmt(i, grund)) return l.Falsch(grund);
    spiele.push_back(s);
    return true;
}

bool JgJPlanImport::Buche(const std::vector<Satz>&) {
    // The records are not needed here, since Lies has already filled m_Neu.
    m_Dok.UebernehmePlan(m_Neu);
    return true;
}
