// TorEingabe: was die Planansichten mit Torkasten (Jeder gegen Jeden, OpenligaDB) beim Eintragen, Ändern
// und Löschen eines Tors fragen: den Tordialog und den Zähler im Torschützenspeicher. Die Torliste selbst
// ändert das Dokument.
#pragma once

#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

#include <windows.h>

namespace toreingabe {

// Der Stand nach dem letzten Tor der Liste; ohne Tor 0 : 0.
void LetzterStand(const KvArray<Trefferliste>& tore, int& heim, int& gast);
// Fragt ein Tor der Seite (1 Heim, 2 Gast) mit dem vorgeschlagenen Stand; bei OK steht es in neu.
bool FrageNeuesTor(HWND besitzer, int seite, int standHeim, int standGast, Trefferliste& neu);
// Zeigt das Tor im Tordialog; bei OK übernimmt es die Eingaben. Die Ansichten reichen eine Kopie, die das
// Dokument danach übernimmt: solange der Dialog steht, gehört das Tor nicht ihm.
bool AendereTor(HWND besitzer, Trefferliste& tor);
// Ein gelöschtes Tor: sein Schütze verliert einen Treffer im Torschützenspeicher.
void VergissTreffer(const KvStringW& schuetze);

// Zeigt Tor index im Tordialog als Kopie; bei OK übernimmt das Dokument sie: uebernimm(index, kopie).
template <class Uebernimm>
void AendereTor(HWND besitzer, const KvArray<Trefferliste>& tore, int index, Uebernimm&& uebernimm) {
    if (index < 0 || index >= tore.GetAnzahlElemente()) return;
    Trefferliste kopie = tore[index];
    if (AendereTor(besitzer, kopie)) uebernimm(index, kopie);
}
// Lässt das Dokument Tor index löschen: loesche(index); gelingt es, verliert sein Schütze einen Treffer.
template <class Loesche> void LoescheTor(const KvArray<Trefferliste>& tore, int index, Loesche&& loesche) {
    if (index < 0 || index >= tore.GetAnzahlElemente()) return;
    const KvStringW schuetze = tore[index].Torschuetze;
    if (loesche(index)) VergissTreffer(schuetze);
}

// Ein neues Tor der Seite (1 Heim, 2 Gast) für ein Spiel, das toreHeim : toreGast steht: vorgeschlagen ist der
// Stand nach dem letzten Tor der Liste plus dieses; mehr Tore als das Ergebnis hat eine Seite nicht. Bei OK
// nimmt das Dokument das Tor: fuegeHinzu(neu).
template <class FuegeHinzu>
void NeuesTor(HWND besitzer, const KvArray<Trefferliste>& tore, int toreHeim, int toreGast, int seite,
              FuegeHinzu&& fuegeHinzu) {
    int heim = 0, gast = 0;
    LetzterStand(tore, heim, gast);
    if (heim < 0) heim = 0;
    if (gast < 0) gast = 0;
    // Am Rand der Stände liefe "+" über; ein solches Tor nähme ohnehin kein Ergebnis.
    if ((seite == 1 ? heim : gast) >= eingaberegeln::MaxStand) return;
    if (seite == 1 ? ++heim > toreHeim : ++gast > toreGast) return;
    Trefferliste neu;
    if (FrageNeuesTor(besitzer, seite, heim, gast, neu)) fuegeHinzu(neu);
}

} // namespace toreingabe
