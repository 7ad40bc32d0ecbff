// Tabellen des Gruppenturniers: die eine Rechnung aus den Ergebnissen (ZaehleNeu), jede Gruppe mit der
// Rangfolge der Shell geordnet und nummeriert, die Schritte an Punkten und Folge, die Torschützenliste.
#include "app/modes/groups/GruppenTurnierDok.h"

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/standings/Platzierungsfolgen.h"

#include <algorithm>
#include <iterator>
#include <vector>

bool GruppenTurnierDok::Zaehlt(const Daten& d, const Partie& p) {
    return p.Fertig && p.Heim && p.Gast && (d.TabellenArt == 0 || d.TabellenArt == 1);
}

// Tabellenart 0 mit Gegentoren und Differenz, Art 1 nur eigene Tore und Punkte in Zähler 5.
void GruppenTurnierDok::Buche(const Daten& d, const Partie& p) {
    const int ps = d.PunkteSieg;
    const int pu = d.PunkteUnentschieden;
    if (d.TabellenArt == 0) {
        p.Heim->BucheErgebnis(p.ToreHeim, p.ToreGast, ps, pu);
        p.Gast->BucheErgebnis(p.ToreGast, p.ToreHeim, ps, pu);
    } else if (d.TabellenArt == 1) {
        p.Heim->BucheErgebnisOhneGegentore(p.ToreHeim, p.ToreGast, ps, pu);
        p.Gast->BucheErgebnisOhneGegentore(p.ToreGast, p.ToreHeim, ps, pu);
    }
}

const rangfolge::Folge* GruppenTurnierDok::FolgeVon(const Daten& d) {
    if (d.TabellenArt == 1) return &platzierungsfolgen::GruppeKurz;
    if (d.TabellenArt == 0 && d.TabellenKriterium >= 0 && d.TabellenKriterium <= 2)
        return &platzierungsfolgen::Gruppe[d.TabellenKriterium];
    return nullptr;
}

const rangfolge::Folge* GruppenTurnierDok::GetPlatzierungsfolge() const {
    return FolgeVon(m_D);
}

void GruppenTurnierDok::OrdneGruppe(const Daten& d, int g, Tabellenreihe* reihen) {
    const rangfolge::Folge* folge = FolgeVon(d);
    if (!folge || !reihen || !d.Tln || !d.Partien || g < 0 || g >= d.AnzahlGruppen) return;
    // Die Teilnehmer der Gruppe sind das Feld ihrer Zeilen: jedes Ordnen beginnt in ihrer Listenfolge. Jedes
    // Spiel der Gruppe zählt mit dem Stand, den es hält.
    const int n = d.TeilnehmerProGruppe;
    const Teilnehmer* feld = &d.Tln[g * n];
    auto index = [&](const Teilnehmer* t) {
        const int i = d.IndexVon(t) - g * n;
        return i >= 0 && i < n ? i : -1;
    };
    std::vector<rangfolge::Spiel> spiele(d.PartienProGruppe);
    bool gezaehlt = false;
    for (int k = 0; k < d.PartienProGruppe; ++k) {
        const Partie& p = d.Partien[g * d.PartienProGruppe + k];
        spiele[k] = {index(p.Heim), index(p.Gast), p.ToreHeim, p.ToreGast};
        spiele[k].fertig = p.Fertig;
        gezaehlt = gezaehlt || Zaehlt(d, p);
    }
    rangfolge::Grundlage grundlage;
    grundlage.feld = feld;
    grundlage.anzahl = n;
    grundlage.spiele = spiele;
    if (gezaehlt) {
        rangfolge::Ordne(reihen, n, *folge, grundlage);
        return;
    }
    // Solange kein Spiel der Gruppe zählt, stehen ihre Zeilen in Teilnehmerfolge auf den Plätzen 1 bis n, wie
    // die Auslage sie nummeriert (auch ein laufendes Spiel mit Stand ordnet noch nichts).
    static constexpr rangfolge::Folge OhneSchluessel{L"", {}, {}};
    rangfolge::Ordne(reihen, n, OhneSchluessel, grundlage);
    for (int k = 0; k < n; ++k)
        reihen[k].Platz = k + 1;
}

void GruppenTurnierDok::ZaehleNeu() {
    Daten& d = m_D;
    for (int i = 0; d.Tln && i < d.AnzahlTeilnehmer; ++i)
        std::fill(std::begin(d.Tln[i].Zaehler), std::end(d.Tln[i].Zaehler), 0);
    d.OffenePartien = d.AnzahlPartien;
    for (int i = 0; d.Partien && i < d.AnzahlPartien; ++i) {
        if (!Zaehlt(d, d.Partien[i])) continue;
        Buche(d, d.Partien[i]);
        --d.OffenePartien;
    }
    for (int g = 0; d.Reihen && g < d.AnzahlGruppen; ++g)
        OrdneGruppe(d, g, &d.Reihen[g * d.TeilnehmerProGruppe]);
}

void GruppenTurnierDok::SortiereTabellen() {
    Geaendert(aenderung::Tabelle);
}

bool GruppenTurnierDok::SetzePunkte(int sieg, int unentschieden) {
    if (sieg == m_D.PunkteSieg && unentschieden == m_D.PunkteUnentschieden) return false;
    if (Verweigere(eingaberegeln::Punkte(sieg, unentschieden))) return false;
    m_D.PunkteSieg = sieg;
    m_D.PunkteUnentschieden = unentschieden;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool GruppenTurnierDok::WaehlePlatzierungsfolge(int option) {
    if (option < 0 || option > 2) return false;
    m_D.TabellenKriterium = option;
    Geaendert(aenderung::Tabelle);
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
