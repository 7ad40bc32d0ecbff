/*
 * Fills an eishockeyseite::Dialoge with the functions its pages call: the score question goes
 * straight to FrageEishockeyStand, while adding, changing and deleting a goal pass through thin
 * functions that hand their arguments unchanged to toreingabe.
 */
#include "app/openliga/EishockeyEingabe.h"

#include "app/dialogs/DialogDELErg.h"
#include "app/openliga/TorEingabe.h"

namespace {

void NeuesTor(HWND besitzer, const KvArray<Trefferliste>& tore, int toreHeim, int toreGast, int seite,
              const eishockeyseite::NimmTor& nimm) {
    toreingabe::NeuesTor(besitzer, tore, toreHeim, toreGast, seite, nimm);
}

void AendereTor(HWND besitzer, const KvArray<Trefferliste>& tore, int index,
                const eishockeyseite::AendereTorIndex& uebernimm) {
    toreingabe::AendereTor(besitzer, tore, index, uebernimm);
}

void LoescheTor(const KvArray<Trefferliste>& tore, int index,
                const eishockeyseite::LoescheTorIndex& loesche) {
    toreingabe::LoescheTor(tore, index, loesche);
}

} // namespace

eishockeyseite::Dialoge EishockeyEingabe() {
    // A new entry in Dialoge needs its assignment here.
    eishockeyseite::Dialoge dialoge;
    dialoge.FrageStand = &FrageEishockeyStand;
    dialoge.NeuesTor = &NeuesTor;
    dialoge.AendereTor = &AendereTor;
    dialoge.LoescheTor = &LoescheTor;
    return dialoge;
}
