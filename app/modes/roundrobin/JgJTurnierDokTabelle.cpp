// Tabelle von Jeder gegen Jeden: die eine Rechnung aus den Ergebnissen (Zähler, Punkte, offene Spiele), die
// Zeilen nach der Platzierungsfolge ordnen und nummerieren (die Rangfolge der Shell), die Torschützenliste.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/shell/standings/Platzierungsfolgen.h"

#include <algorithm>
#include <iterator>
#include <vector>

// ---------------------------------------------------------------- Ergebnisse

void JgJTurnierDok::Buche(const JgJDaten& d, Teilnehmer& heim, Teilnehmer& gast, int toreHeim, int toreGast) {
    const int ps = d.PunkteSieg;
    const int pu = d.PunkteUnentschieden;
    if (d.TabellenTyp == 0) {
        heim.BucheErgebnis(toreHeim, toreGast, ps, pu);
        gast.BucheErgebnis(toreGast, toreHeim, ps, pu);
    } else if (d.TabellenTyp == 1) {
        heim.BucheErgebnisOhneGegentore(toreHeim, toreGast, ps, pu);
        gast.BucheErgebnisOhneGegentore(toreGast, toreHeim, ps, pu);
    }
}

bool JgJTurnierDok::Zaehlt(const JgJDaten& d, const Partie& p) {
    return p.Fertig && p.Heim && p.Gast && (d.TabellenTyp == 0 || d.TabellenTyp == 1);
}

// Daten, gelesen und geschrieben, wie sie stehen, und nur von der Operation geändert, die sie meint: die
// Teilnehmer (Folge, Namen, Logos), der Plan (Paarungen, Stände, Marken, Anstöße, Tore in ihrer Folge), die
// Kästen, Marken und Farben der Zeilen (sie bleiben an ihrer Stelle), die Legende, der gezeigte Spieltag und die
// Einstellungen. Abgeleitet und hier neu gerechnet: die Zähler, die offenen Spiele und welcher Teilnehmer auf
// welcher Zeile mit welchem Platz steht. Solange kein Spiel zählt, steht die Tabelle in der Folge der
// Teilnehmer auf den Plätzen 1 bis n, wie ein neuer Plan.
void JgJTurnierDok::ZaehleNeu() {
    for (int i = 0; m_D.Tln && i < m_D.AnzahlTeilnehmer; ++i)
        std::fill(std::begin(m_D.Tln[i].Zaehler), std::end(m_D.Tln[i].Zaehler), 0);
    m_D.OffenePartien = m_D.AnzahlPartien;
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        const Partie& p = m_D.Partien[i];
        if (!Zaehlt(m_D, p)) continue;
        Buche(m_D, *p.Heim, *p.Gast, p.ToreHeim, p.ToreGast);
        --m_D.OffenePartien;
    }
    if (m_D.OffenePartien < m_D.AnzahlPartien)
        OrdneTabelle(nullptr);
    else if (GetPlatzierungsfolge() && m_D.Reihen && m_D.Tln)
        JgJDaten::StelleInFolge(m_D.Reihen.get(), m_D.Tln.get(), m_D.AnzahlTeilnehmer);
}

// ---------------------------------------------------------------- Sortieren

const rangfolge::Folge* JgJTurnierDok::GetPlatzierungsfolge() const {
    if (m_D.TabellenTyp == 1) return &platzierungsfolgen::FussballKurz;
    if (m_D.TabellenTyp == 0 && m_D.TabellenOption >= 0 && m_D.TabellenOption <= 2)
        return &platzierungsfolgen::Fussball[m_D.TabellenOption];
    return nullptr;
}

void JgJTurnierDok::OrdneTabelle(Tabellenreihe* reihen) {
    const rangfolge::Folge* folge = GetPlatzierungsfolge();
    Tabellenreihe* r = reihen ? reihen : m_D.Reihen.get();
    if (!folge || !r) return;
    // Jedes Spiel des Plans mit dem Stand, den es hält, fertig oder nicht: ein offenes hält 0:0.
    std::vector<rangfolge::Spiel> spiele(m_D.Partien ? m_D.AnzahlPartien : 0);
    for (size_t k = 0; k < spiele.size(); ++k) {
        const Partie& p = m_D.Partien[k];
        spiele[k] = {m_D.IndexVon(p.Heim), m_D.IndexVon(p.Gast), p.ToreHeim, p.ToreGast};
    }
    rangfolge::Grundlage grundlage;
    grundlage.feld = m_D.Tln.get();
    grundlage.anzahl = m_D.AnzahlTeilnehmer;
    grundlage.spiele = spiele;
    rangfolge::Ordne(r, m_D.AnzahlTeilnehmer, *folge, grundlage);
}

void JgJTurnierDok::SortiereTabelle() {
    Geaendert(aenderung::Tabelle);
}

void JgJTurnierDok::ErstelleTrefferliste(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        const Partie& p = m_D.Partien[i];
        TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
    }
    TlnTore::Sortiere(liste);
}
