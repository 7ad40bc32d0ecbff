// Was die Ansichten des Satzmodus am Plan ändern: Satzergebnisse, die Plätze einer Partie, Seitentausch,
// Namen, Logos, Platzierungsfolge und besondere Plätze. Jede Änderung ist ein Schritt des Dokuments, der nur
// die Daten ändert und in Geaendert endet: dort rechnen Spiel, Partie, Tabelle und offene Partien neu, das
// Dokument wird einmal geändert markiert und die Ansichten erfahren es.
#include "app/modes/roundrobin/SatzJgJDok.h"

#include "app/dialogs/Tabellenplatzart.h"
#include "app/shell/kinds/SatzSpiele.h"
#include "app/shell/records/EingabeRegeln.h"

#include "gantrel/window/CFenster.h"

#include <utility>

namespace {

struct Satzbild {
    int Heim, Gast;
    bool Fertig, Laeuft, Overtime, Penalty;
};

Satzbild Bild(const SatzPartien& s) {
    return {s.PunkteHeim, s.PunkteGast, s.SatzFertig, s.SatzLaeuft, s.Overtime, s.Penalty};
}

bool Gleich(const Satzbild& a, const Satzbild& b) {
    return a.Heim == b.Heim && a.Gast == b.Gast && a.Fertig == b.Fertig && a.Laeuft == b.Laeuft &&
           a.Overtime == b.Overtime && a.Penalty == b.Penalty;
}

// Ein Satz ist wieder offen: keine Marke mehr außer "wird gezeigt".
void OeffneSatz(SatzPartien& satz) {
    satz.SatzFertig = satz.SatzLaeuft = satz.Overtime = satz.Penalty = false;
}

// Der Satz, wie SetzeSatz ihn schriebe, ohne zu prüfen, ob er zählen kann.
Satzbild Neu(int heim, int gast, SatzJgJDok::Satzstand stand) {
    return {heim,  gast, stand == SatzJgJDok::Satzstand::Fertig, stand == SatzJgJDok::Satzstand::Laeuft,
            false, false};
}

} // namespace

bool SatzJgJDok::IstEigenePartie(const SatzJgJRundenPartie* partie) const {
    return RundeVon(partie) >= 0;
}

int SatzJgJDok::RundeVon(const SatzJgJRundenPartie* partie) const {
    for (int r = 0; partie && m_D.Runden && r < m_D.AnzahlRunden; ++r) {
        const KvArray<SatzJgJRundenPartie>& partien = m_D.Runden[r].Partien;
        for (long long i = 0; i < partien.GetAnzahlElemente(); ++i)
            if (&partien[i] == partie) return r;
    }
    return -1;
}

bool SatzJgJDok::HatSaetze(const SatzJgJRundenPartie& partie) {
    for (long long k = 0; k < partie.Spiele.GetAnzahlElemente(); ++k) {
        const KvArray<SatzPartien>& saetze = partie.Spiele[k].Saetze;
        for (long long s = 0; s < saetze.GetAnzahlElemente(); ++s)
            if (saetze[s].SatzFertig || saetze[s].SatzLaeuft) return true;
    }
    return false;
}

bool SatzJgJDok::VerweigertSatz(const SatzJgJRundenPartie* partie, const SatzJgjSpiele* spiel,
                                const SatzPartien* satz, int heim, int gast, Satzstand stand) {
    if (!IstEigenePartie(partie) || !spiel || !satz || !partie->Heim || !partie->Gast ||
        !satzspiele::GehoertZu(*partie, *spiel, *satz) || Gleich(Bild(*satz), Neu(heim, gast, stand)))
        return false;
    if (stand == Satzstand::Fertig && Verweigere(eingaberegeln::SatzUnentschieden(heim, gast))) return true;
    if (Verweigere(eingaberegeln::Stand(heim, gast))) return true;
    // Ein Teilnehmer ohne Namen spielt nicht und kommt so nicht in die Tabelle; offen stellen geht immer.
    if (stand != Satzstand::Offen && (Verweigere(eingaberegeln::OhneName(partie->Heim->Name)) ||
                                      Verweigere(eingaberegeln::OhneName(partie->Gast->Name))))
        return true;
    if (stand != Satzstand::Fertig) return false;
    // An einer Kopie ohne den alten Satz: ist das Spiel oder die Partie ohne ihn schon entschieden, zählte er
    // nicht.
    SatzJgJRundenPartie kopie = *partie;
    SatzJgjSpiele& s = kopie.Spiele[spiel - &partie->Spiele[0]];
    SatzPartien& z = s.Saetze[satz - &spiel->Saetze[0]];
    OeffneSatz(z);
    if (satzspiele::SchreibeSatz(GetWertung(), kopie, s, z, heim, gast)) return false;
    Verweigere(KvStringW(L"das Spiel ist ohne diesen Satz schon entschieden"));
    return true;
}

bool SatzJgJDok::SetzeSatz(SatzJgJRundenPartie* partie, SatzJgjSpiele* spiel, SatzPartien* satz, int heim,
                           int gast, Satzstand stand) {
    if (!IstEigenePartie(partie) || !spiel || !satz || !partie->Heim || !partie->Gast ||
        !satzspiele::GehoertZu(*partie, *spiel, *satz) ||
        VerweigertSatz(partie, spiel, satz, heim, gast, stand))
        return false;
    if (Gleich(Bild(*satz), Neu(heim, gast, stand))) return false;
    satz->PunkteHeim = heim;
    satz->PunkteGast = gast;
    OeffneSatz(*satz);
    if (stand == Satzstand::Laeuft) satz->SatzLaeuft = true;
    if (stand == Satzstand::Fertig) {
        satzspiele::SchreibeSatz(GetWertung(), *partie, *spiel, *satz, heim, gast);
        satzspiele::OeffneSaetzeNachEntscheidung(GetWertung(), *spiel);
    }
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool SatzJgJDok::SetzeTeilnehmer(SatzJgJRundenPartie* partie, int seite, Teilnehmer* tln) {
    if (!IstEigenePartie(partie) || (seite != 1 && seite != 2) || (tln && m_D.IndexVon(tln) < 0))
        return false;
    Teilnehmer*& platz = seite == 1 ? partie->Heim : partie->Gast;
    if (tln) {
        if (platz == tln) return false;
        // Wie die Ansicht: ein besetzter Platz mit gebuchten Sätzen wird erst gelöscht, sonst gehörten die
        // Sätze dem neuen Teilnehmer.
        if (platz && HatSaetze(*partie) && Verweigere(eingaberegeln::PlatzMitSaetzen())) return false;
        if (Verweigere(eingaberegeln::Seiten(tln, seite == 1 ? partie->Gast : partie->Heim))) return false;
        const int runde = RundeVon(partie);
        if (SpieltInRunde(m_D, runde, tln, partie) && Verweigere(eingaberegeln::SpieltSchon(tln->Name, runde + 1)))
            return false;
        platz = tln;
        Geaendert(aenderung::Plan);
        return true;
    }
    LeerePlatz(*partie, platz);
    Geaendert(aenderung::Plan | aenderung::Tabelle);
    return true;
}

bool SatzJgJDok::TauscheSeiten(SatzJgJRundenPartie* p) {
    return TauscheSeitenVon(IstEigenePartie(p) ? p : nullptr);
}

bool SatzJgJDok::BenenneTeilnehmer(Teilnehmer* tln, const KvStringW& name) {
    // Ein leerer Text ändert nichts; nur Leerzeichen wären ein Teilnehmer ohne Namen.
    if (m_D.IndexVon(tln) < 0 || (name.getCount() && Verweigere(eingaberegeln::OhneName(name)))) return false;
    return BenenneTeilnehmerUm(*tln, name);
}

bool SatzJgJDok::SetzeLogo(Teilnehmer* tln, const KvStringW& liste, int icon) {
    return m_D.IndexVon(tln) >= 0 && SetzeLogoVon(tln, liste, icon);
}

bool SatzJgJDok::WaehlePlatzierungsfolge(int option) {
    if (option != 0) return false;
    m_D.TabellenOption = option;
    Geaendert(aenderung::Tabelle);
    return true;
}

bool SatzJgJDok::BearbeiteTabellenplatzart(CFenster* parent) {
    if (!parent || !tabellenplatzart::Bearbeite(*parent, m_D.Reihen.get(), m_D.AnzahlTeilnehmer, m_D.Legende))
        return false;
    Geaendert(aenderung::Legende);
    return true;
}
