/*
 * Non-template helpers behind the registration templates, which look up slots and write open-match
 * counts through them.
 */
#include "app/shell/kinds/ArtAnmeldung.h"

namespace artanmeldung {

const OffeneArt* TeilIm(ArtRahmen& rahmen, TurnierSlot slot) {
    return rahmen.GetTurnier().Teil(slot);
}

bool IstKoPhase(const ArtRahmen& rahmen, TurnierSlot slot) {
    TurnierSlot haupt = AnzahlSlots;
    // With no tournament open this is false; otherwise any slot but the main one counts.
    return rahmen.FindeHauptArt(haupt) && haupt != slot;
}

void SchreibeOffenePartien(KvStatusBar& leiste, const ArtStatus& status, int offen) {
    // OffenePartien also picks the target part: 2 writes Teil2 into part 2.
    const wchar_t* format = status.OffenePartien == 2 ? status.Teil2 : status.Teil1;
    if (!format) return;
    KvStringW text;
    text.Format(format, offen);
    leiste.SetText(static_cast<unsigned>(status.OffenePartien), 0, text);
}

EishockeyPunktwerte EishockeyPunkte(const EinstellungsFelder& dialog) {
    return {dialog.PunkteSieg, dialog.PunkteOTS, dialog.PunkteOTN, dialog.PunktePS, dialog.PunktePN};
}

} // namespace artanmeldung
