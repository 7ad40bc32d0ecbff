// Tabellen des Gruppenturniers: Ergebnisse buchen und zurücknehmen, Punkte neu, jede Gruppe mit der
// Rangfolge der Shell ordnen und nummerieren, die Torschützenliste.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/shell/standings/Platzierungsfolgen.h"

#include <vector>

bool GruppenTurnierDok::Zaehlt(const Daten& d, const Partie& p) {
    return p.Fertig && p.Heim && p.Gast && (d.TabellenArt == 0 || d.TabellenArt == 1);
}

// Tabellenart 0 mit Gegentoren und Differenz, Art 1 nur eigene Tore und Punkte in Zähler 5.
void GruppenTurnierDok::Buche(const Daten& d, const Partie& p, int richtung) {
    const int ps = d.PunkteSieg;
    const int pu = d.PunkteUnentschieden;
    if (d.TabellenArt == 0) {
        p.Heim->BucheErgebnis(p.ToreHeim, p.ToreGast, ps, pu, richtung);
        p.Gast->BucheErgebnis(p.ToreGast, p.ToreHeim, ps, pu, richtung);
    } else if (d.TabellenArt == 1) {
        p.Heim->BucheErgebnisOhneGegentore(p.ToreHeim, p.ToreGast, ps, pu, richtung);
        p.Gast->BucheErgebnisOhneGegentore(p.ToreGast, p.ToreHeim, ps, pu, richtung);
    }
}

void GruppenTurnierDok::BerechnePunkteNeu() {
    const int zaehler = m_D.TabellenArt == 0 ? TzPunkte : m_D.TabellenArt == 1 ? TzToreGegen : -1;
    for (int i = 0; zaehler >= 0 && m_D.Tln && i < m_D.AnzahlTeilnehmer; ++i) {
        Teilnehmer& t = m_D.Tln[i];
        t.Zaehler[zaehler] =
            t.Zaehler[TzSiege] * m_D.PunkteSieg + t.Zaehler[TzUnentschieden] * m_D.PunkteUnentschieden;
    }
}

const rangfolge::Folge* GruppenTurnierDok::GetPlatzierungsfolge() const {
    if (m_D.TabellenArt == 1) return &platzierungsfolgen::GruppeKurz;
    if (m_D.TabellenArt == 0 && m_D.TabellenKriterium >= 0 && m_D.TabellenKriterium <= 2)
        return &platzierungsfolgen::Gruppe[m_D.TabellenKriterium];
    return nullptr;
}

void GruppenTurnierDok::OrdneGruppe(int g) {
    const rangfolge::Folge* folge = GetPlatzierungsfolge();
    Tabellenreihe* reihen = GetTabelle(g);
    if (!folge || !reihen) return;
    // Die Teilnehmer der Gruppe als eigenes Feld; jedes Spiel der Gruppe mit dem Stand, den es hält.
    const int n = m_D.TeilnehmerProGruppe;
    const Teilnehmer* feld = &m_D.Tln[g * n];
    auto index = [&](const Teilnehmer* t) {
        const int i = m_D.IndexVon(t) - g * n;
        return i >= 0 && i < n ? i : -1;
    };
    std::vector<rangfolge::Spiel> spiele(m_D.PartienProGruppe);
    for (int k = 0; k < m_D.PartienProGruppe; ++k) {
        const Partie& p = m_D.Partien[g * m_D.PartienProGruppe + k];
        spiele[k] = {index(p.Heim), index(p.Gast), p.ToreHeim, p.ToreGast, p.Fertig};
    }
    rangfolge::Grundlage grundlage;
    grundlage.feld = feld;
    grundlage.anzahl = n;
    grundlage.spiele = spiele;
    rangfolge::Ordne(reihen, n, *folge, grundlage);
}

void GruppenTurnierDok::SortiereTabellen() {
    if (m_D.AnzahlGruppen < 1 || m_D.AnzahlGruppen > MaxGruppen) return;
    for (int g = 0; g < m_D.AnzahlGruppen; ++g)
        OrdneGruppe(g);
    Geaendert(aenderung::Tabelle);
}

bool GruppenTurnierDok::SetzePunkte(int sieg, int unentschieden) {
    if (sieg == m_D.PunkteSieg && unentschieden == m_D.PunkteUnentschieden) return false;
    m_D.PunkteSieg = sieg;
    m_D.PunkteUnentschieden = unentschieden;
    BerechnePunkteNeu();
    SortiereTabellen();
    return true;
}

bool GruppenTurnierDok::WaehlePlatzierungsfolge(int option) {
    if (option < 0 || option > 2) return false;
    m_D.TabellenKriterium = option;
    SortiereTabellen();
    return true;
}

void GruppenTurnierDok::ErstelleTrefferliste(KvArray<TlnTore>& liste) const {
    liste.DeleteAllElemente();
    for (int i = 0; m_D.Partien && i < m_D.AnzahlPartien; ++i) {
        const Partie& p = m_D.Partien[i];
        TlnTore::ZaehleTore(liste, p.Treffer, p.Heim, p.Gast);
    }
    TlnTore::Sortiere(liste);
}
