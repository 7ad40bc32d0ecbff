// Tabelle von Jeder gegen Jeden: Ergebnisse buchen und zurücknehmen, Punkte neu rechnen, die Zeilen nach
// der Platzierungsfolge ordnen und nummerieren (die Rangfolge der Shell), die Torschützenliste.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/shell/standings/Platzierungsfolgen.h"

#include <vector>

// ---------------------------------------------------------------- Ergebnisse

void JgJTurnierDok::ZaehleErgebnis(Partie* partie, int toreHeim, int toreGast) {
    if (!partie || !partie->Heim || !partie->Gast) return;
    Teilnehmer& heim = *partie->Heim;
    Teilnehmer& gast = *partie->Gast;
    const int ps = m_D.PunkteSieg;
    const int pu = m_D.PunkteUnentschieden;
    if (m_D.TabellenTyp == 0) {
        heim.BucheErgebnis(toreHeim, toreGast, ps, pu);
        gast.BucheErgebnis(toreGast, toreHeim, ps, pu);
    } else if (m_D.TabellenTyp == 1) {
        heim.BucheErgebnisOhneGegentore(toreHeim, toreGast, ps, pu);
        gast.BucheErgebnisOhneGegentore(toreGast, toreHeim, ps, pu);
    }
}

void JgJTurnierDok::TrageErgebnisEin(Partie* partie, int toreHeim, int toreGast) {
    if (!partie || !partie->Heim || !partie->Gast || (m_D.TabellenTyp != 0 && m_D.TabellenTyp != 1)) return;
    ZaehleErgebnis(partie, toreHeim, toreGast);
    --m_D.OffenePartien;
}

void JgJTurnierDok::NimmErgebnisZurueck(Partie* partie) {
    if (!partie || !partie->Heim || !partie->Gast) return;
    partie->Fertig = false;
    partie->Laeuft = false;
    Teilnehmer& heim = *partie->Heim;
    Teilnehmer& gast = *partie->Gast;
    const int h = partie->ToreHeim;
    const int g = partie->ToreGast;
    const int ps = m_D.PunkteSieg;
    const int pu = m_D.PunkteUnentschieden;
    if (m_D.TabellenTyp == 0) {
        heim.BucheErgebnis(h, g, ps, pu, -1);
        gast.BucheErgebnis(g, h, ps, pu, -1);
    } else if (m_D.TabellenTyp == 1) {
        heim.BucheErgebnisOhneGegentore(h, g, ps, pu, -1);
        gast.BucheErgebnisOhneGegentore(g, h, ps, pu, -1);
    } else {
        return;
    }
    ++m_D.OffenePartien;
}

void JgJTurnierDok::BerechnePunkteNeu() {
    const int zaehler = m_D.TabellenTyp == 0 ? TzPunkte : m_D.TabellenTyp == 1 ? TzToreGegen : -1;
    if (zaehler < 0) return;
    for (int i = 0; m_D.Reihen && i < m_D.AnzahlTeilnehmer; ++i) {
        Teilnehmer* t = m_D.Reihen[i].Tln;
        if (t)
            t->Zaehler[zaehler] =
                t->Zaehler[TzSiege] * m_D.PunkteSieg + t->Zaehler[TzUnentschieden] * m_D.PunkteUnentschieden;
    }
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

void JgJTurnierDok::SortiereTabelle(Tabellenreihe* reihen) {
    OrdneTabelle(reihen);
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
