/*
 * Builds the pages of the parts beside wirt inside eltern and passes each to nimm, stopping at the
 * first failure. Parts without kind, document or page factory are merely skipped.
 */
#include "app/shell/kinds/PhasenSeiten.h"

#include "app/shell/kinds/TurnierArt.h"
#include "app/shell/kinds/ArtRahmen.h"

bool LegePhasenSeitenAn(ArtRahmen& rahmen, OffeneArt& wirt, HWND eltern, const PhasenSeitenHaken& nimm) {
    OffenesTurnier& turnier = rahmen.GetTurnier();
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        OffeneArt& teil = turnier[i];
        if (&teil == &wirt || !teil.Art || !teil.Dokument || !teil.Art->Anmeldung.ErzeugeSeite) continue;
        // Stored before nimm runs, so the part owns the page even if nimm refuses it.
        teil.Haupt = teil.Art->Anmeldung.ErzeugeSeite(*teil.Dokument, rahmen, eltern);
        if (!teil.Haupt || !nimm(teil, wirt.Art ? wirt.Art->PhaseDerArt(teil.Slot()) : nullptr)) return false;
    }
    return true;
}
