/*
 * Answers what knockout phase a host carries by looking up the phase entry in the host's
 * description, by kind or by dialog code. Without an entry the result is null or false, and ko or
 * e stays untouched.
 */
#include "app/shell/kinds/TurnierBegleitDateien.h"

const wchar_t* KoBegleitEndung(TurnierSlot wirt, TurnierSlot ko) {
    const KoPhase* phase = TurnierArten::Art(wirt).PhaseDerArt(ko);
    return phase ? phase->Endung : nullptr;
}

bool IstKoPhasenArt(TurnierSlot wirt, TurnierSlot slot) {
    return KoBegleitEndung(wirt, slot) != nullptr;
}

bool KoPhasenArt(TurnierSlot wirt, int code, TurnierSlot& ko) {
    const KoPhase* phase = code != 0 ? TurnierArten::Art(wirt).Phase(code) : nullptr;
    if (!phase) return false;
    ko = phase->Ko;
    return true;
}

bool SetzeKoPhasenEinstellungen(TurnierSlot wirt, const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    const KoPhase* phase = wahl.Code != 0 ? TurnierArten::Art(wirt).Phase(wahl.Code) : nullptr;
    if (!phase) return false;
    e.Modus = phase->Modus;
    e.FeldGroesse = wahl.Teilnehmer;
    if (phase->Einstellungen) phase->Einstellungen(wahl, e);
    return true;
}

void SetzeSatzBestOf(ModusEinstellungen& e, int bestOf) {
    e.SatzBestOf = bestOf;
    e.BestOf3 = bestOf == 3;
    e.BestOf5 = bestOf == 5;
    e.BestOf7 = bestOf == 7;
    // A bestOf of 5 sets BestOf5 alone; 9 matches none of the three, so BestOfFrei becomes true.
    e.BestOfFrei = !(e.BestOf3 || e.BestOf5 || e.BestOf7);
}
