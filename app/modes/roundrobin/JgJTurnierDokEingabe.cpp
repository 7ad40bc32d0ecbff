// Was die Ansichten von Jeder gegen Jeden am Plan ändern: Ergebnis, Teilnehmer eines Platzes, Seitentausch,
// Tore, Namen, Logos und die Platzierungsfolge. Jede Änderung ist ein Schritt des Dokuments, der nur die
// Daten ändert und in Geaendert endet: dort rechnen Zähler, Tabelle und offene Partien neu, das Dokument wird
// einmal geändert markiert und die Ansichten erfahren es; die Ansicht fragt nur, was der Benutzer will, und
// zeigt.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include "app/dialogs/Tabellenplatzart.h"
#include "app/shell/kinds/PartieStand.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/window/CFenster.h"

bool JgJTurnierDok::IstEigenesSpiel(const Partie* partie) const {
    return partie && m_D.Partien && partie >= m_D.Partien.get() &&
           partie < m_D.Partien.get() + m_D.AnzahlPartien;
}

bool JgJTurnierDok::VerweigertErgebnis(const Partie* p, int toreHeim, int toreGast, bool fertig,
                                       bool laeuft) {
    if (!IstEigenesSpiel(p) || !p->Heim || !p->Gast) return false;
    if (laeuft) fertig = false;
    if (p->ToreHeim == toreHeim && p->ToreGast == toreGast && p->Fertig == fertig && p->Laeuft == laeuft)
        return false;
    // Ein Teilnehmer ohne Namen spielt nicht und kommt so nicht in die Tabelle; offen stellen geht immer.
    if ((fertig || laeuft) && (Verweigere(eingaberegeln::OhneName(p->Heim->Name)) ||
                               Verweigere(eingaberegeln::OhneName(p->Gast->Name))))
        return true;
    return Verweigere(eingaberegeln::Stand(toreHeim, toreGast));
}

bool JgJTurnierDok::SetzeErgebnis(Partie* p, int toreHeim, int toreGast, bool fertig, bool laeuft) {
    if (!IstEigenesSpiel(p) || VerweigertErgebnis(p, toreHeim, toreGast, fertig, laeuft)) return false;
    if (!partiestand::Setze(*p, toreHeim, toreGast, fertig, laeuft,
                                               [this](const KvStringW& grund) { return Verweigere(grund); }))
        return false;
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool JgJTurnierDok::SetzeTeilnehmer(Partie* p, int seite, Teilnehmer* tln) {
    if (!IstEigenesSpiel(p) || p->Fertig || (seite != 1 && seite != 2)) return false;
    if (tln && m_D.IndexVon(tln) < 0) return false;
    Teilnehmer*& platz = seite == 1 ? p->Heim : p->Gast;
    if (platz == tln && !p->Laeuft && p->ToreHeim == 0 && p->ToreGast == 0 &&
        p->Treffer.GetAnzahlElemente() == 0)
        return false;
    const int index = static_cast<int>(p - m_D.Partien.get());
    const int runde = m_D.PartienProRunde > 0 ? index / m_D.PartienProRunde : 0;
    if (Verweigere(eingaberegeln::Seiten(tln, seite == 1 ? p->Gast : p->Heim))) return false;
    if (tln && platz != tln && m_D.SpieltInRunde(runde, tln, index) &&
        Verweigere(eingaberegeln::SpieltSchon(tln->Name, runde + 1)))
        return false;
    platz = tln;
    p->Laeuft = false;
    p->ToreHeim = p->ToreGast = 0;
    p->Treffer.DeleteAllElemente();
    // Auch ein offenes Spiel zählt mit seinem Stand im direkten Vergleich: die Tabelle ändert sich mit.
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool JgJTurnierDok::TauscheSeiten(Partie* p) {
    // Auswärtstore zählen in der Platzierungsfolge: die Tabelle ändert sich mit.
    Partie* spiel = IstEigenesSpiel(p) ? p : nullptr;
    return TauscheSeitenVon(spiel, aenderung::Tabelle, [](Partie&, auto&& tausche) { tausche(); });
}

KvArray<Trefferliste>* JgJTurnierDok::Torliste(Partie* partie) {
    return IstEigenesSpiel(partie) ? &partie->Treffer : nullptr;
}

bool JgJTurnierDok::BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name) {
    // Ein leerer Text ändert nichts; nur Leerzeichen wären ein Teilnehmer ohne Namen.
    if (m_D.IndexVon(tln) < 0 || (name.getCount() && Verweigere(eingaberegeln::OhneName(name)))) return false;
    return BenenneTeilnehmerUm(*tln, name);
}

bool JgJTurnierDok::SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon) {
    return m_D.IndexVon(tln) >= 0 && SetzeLogoVon(tln, liste, icon);
}

bool JgJTurnierDok::WaehlePlatzierungsfolge(int option) {
    if (option < 0 || option > 2) return false;
    m_D.TabellenOption = option;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool JgJTurnierDok::BearbeiteTabellenplatzart(CFenster* parent) {
    if (!parent || !tabellenplatzart::Bearbeite(*parent, m_D.Reihen.get(), m_D.AnzahlTeilnehmer, m_D.Legende))
        return false;
    Geaendert(aenderung::Legende);
    return true;
}
