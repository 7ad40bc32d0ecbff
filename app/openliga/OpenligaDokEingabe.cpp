// Was die Planansicht am OpenligaDB-Plan ändert: Ergebnis und Zustand eines Spiels, seine Tore und die
// Logos der Teams. Jede Änderung ist ein Schritt des Dokuments, der es einmal geändert markiert und die
// Ansichten benachrichtigt.
#include "app/openliga/OpenligaDok.h"

#include "app/shell/records/EingabeRegeln.h"

bool OpenligaDok::IstEigenesSpiel(const RndHRPartie* partie) const {
    for (int s = 0; partie && s < m_AnzahlSpieltage; ++s) {
        const KvArray<RndHRPartie>& partien = m_Spieltage[s].Partien;
        for (long long k = 0; k < partien.GetAnzahlElemente(); ++k)
            if (&partien[k] == partie) return true;
    }
    return false;
}

// Der Losentscheid setzt selbst 1:0; sonst gilt der Stand des Dialogs. Nur ein neues Ergebnis geht durch die
// Regel: ein Spiel, dessen Stand aus der Datei keine Eingabe nähme (siehe Dateibruch), lässt sich mit ihm
// öffnen und, wenn es fertig ist, anders entscheiden; fertig oder laufend wird es mit ihm nicht.
bool OpenligaDok::PruefeErgebnis(const RndHRPartie* p, int toreHeim, int toreGast, Ausgang ausgang) {
    if (ausgang == Ausgang::Los) return true;
    const bool gleicherStand = p && p->ToreHeim == toreHeim && p->ToreGast == toreGast;
    if (gleicherStand && (p->Fertig || ausgang == Ausgang::Offen)) return true;
    return !Verweigere(eingaberegeln::Stand(toreHeim, toreGast));
}

bool OpenligaDok::SetzeErgebnis(RndHRPartie* p, int toreHeim, int toreGast, Ausgang ausgang, bool heimSiegt) {
    if (!IstEigenesSpiel(p) || !PruefeErgebnis(p, toreHeim, toreGast, ausgang)) return false;
    const RndHRPartie vorher = *p;
    p->ToreHeim = toreHeim;
    p->ToreGast = toreGast;
    switch (ausgang) {
    case Ausgang::Offen:
        p->Fertig = p->Laeuft = p->NachEntscheidung = p->NachLos = false;
        break;
    case Ausgang::Laeuft:
        p->Laeuft = !p->Laeuft;
        p->Fertig = p->NachEntscheidung = p->NachLos = false;
        break;
    case Ausgang::Entscheidung:
        // Nach Entscheidung ist nicht regulär entschieden, auch wenn der Abgleich es vorher so brachte.
        p->Fertig = p->NachEntscheidung = true;
        p->Laeuft = p->NachLos = p->PaarungEntschieden = false;
        break;
    case Ausgang::Los:
        p->Fertig = p->NachLos = true;
        p->Laeuft = p->NachEntscheidung = p->PaarungEntschieden = false;
        p->ToreHeim = heimSiegt ? 1 : 0;
        p->ToreGast = heimSiegt ? 0 : 1;
        break;
    case Ausgang::Fertig:
        p->Fertig = true;
        p->Laeuft = p->NachEntscheidung = p->NachLos = false;
        break;
    }
    if (p->ToreHeim == vorher.ToreHeim && p->ToreGast == vorher.ToreGast && p->Fertig == vorher.Fertig &&
        p->Laeuft == vorher.Laeuft && p->NachEntscheidung == vorher.NachEntscheidung &&
        p->NachLos == vorher.NachLos && p->PaarungEntschieden == vorher.PaarungEntschieden)
        return false;
    Geaendert(aenderung::Plan);
    return true;
}

KvArray<Trefferliste>* OpenligaDok::Torliste(RndHRPartie* partie) {
    return IstEigenesSpiel(partie) ? &partie->Treffer : nullptr;
}

bool OpenligaDok::SetzeLogo(Teilnehmer* team, const KvStringW& liste, int icon) {
    const bool eigenes = team && m_Teams && team >= m_Teams.get() && team < m_Teams.get() + m_AnzahlTeams;
    return eigenes && SetzeLogoVon(team, liste, icon);
}
