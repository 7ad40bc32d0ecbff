// EishockeyArt: die getippte Anmeldung der Eishockeyarten. Was sie alle gleich tun, steht hier einmal: der
// Einstellungsdialog zeigt Kürzel und, wo es sie gibt, Punktwerte und Best-of-Zahlen und übernimmt sie in
// derselben Folge; ein neues Turnier mit fester Mannschaftszahl prüft sie gegen die Grenzen des Dokuments.
// Eine Art nennt nur ihr Fach, ihre Ansichten und die Texte, die ihr eigen sind.
#pragma once

#include "app/shell/kinds/ArtAnmeldung.h"

namespace eishockeyart {

template <class Dok> void Fuelle(const Dok& dok, EinstellungsFelder& dialog) {
    if constexpr (requires { dok.GetPunktwerte(); })
        artanmeldung::FuelleEishockey(dok, dialog);
    else
        dialog.Bezeichnung1 = dok.GetKuerzel();
    if constexpr (requires { dok.GetBestOfPre(); }) {
        dialog.BestOfPre = dok.GetBestOfPre();
        dialog.BestOfPlayoff = dok.GetBestOfPlayoff();
    }
}

// Nach "OK": Titel, Best-of-Zahlen (außerhalb bleiben beide, und der Benutzer erfährt es), dann neue Punkte
// für alle Mannschaften.
template <class Dok> void Uebernimm(ArtRahmen& /*rahmen*/, Dok& dok, const EinstellungsFelder& dialog) {
    dok.SetzeTitel(dialog.Titel, dialog.Bezeichnung1);
    if constexpr (requires { dok.SetzeBestOf(0, 0); }) dok.SetzeBestOf(dialog.BestOfPre, dialog.BestOfPlayoff);
    if constexpr (requires { dok.GetPunktwerte(); })
        dok.SetzePunktwerte(artanmeldung::EishockeyPunkte(dialog), dialog.PunkteUnentschieden);
}

// Neu mit Dok::MinTeams bis Dok::MaxTeams Mannschaften; mit Import bestimmt der Spielplan die Zahl. Wer die
// Grenzen nennt ("Die Liga") und die Überschrift der Meldung gibt die Art. Best-of-Zahlen gelten für beide
// Wege.
template <class Dok, const wchar_t* Wer, const wchar_t* Titel>
bool PruefeTeams(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    if constexpr (requires { Dok::BestOfErlaubt(0, 0, text, titel); })
        if (!Dok::BestOfErlaubt(e.BestOfPrePlayoff, e.BestOfPlayoff, text, titel)) return false;
    if (e.Import || (e.AnzahlTeilnehmer >= Dok::MinTeams && e.AnzahlTeilnehmer <= Dok::MaxTeams)) return true;
    text.Format(L"%s braucht %d bis %d Mannschaften, angegeben sind %d.", Wer, Dok::MinTeams, Dok::MaxTeams,
                e.AnzahlTeilnehmer);
    titel = Titel;
    return false;
}

// Die Anmeldung einer Eishockeyart; mit einsTitel hat sie einen Einstellungsdialog, sonst keinen.
template <class Dok>
constexpr ArtAnmeldung<Dok> Art(TurnierSlot slot, decltype(ArtAnmeldung<Dok>::Zeige) zeige,
                                decltype(ArtAnmeldung<Dok>::NachDemZeigen) nachDemZeigen,
                                const wchar_t* einsTitel) {
    return {.Slot = slot,
            .Zeige = zeige,
            .NachDemZeigen = nachDemZeigen,
            .EinstellungsTitel = einsTitel,
            .Fuelle = einsTitel ? &Fuelle<Dok> : nullptr,
            .Uebernimm = einsTitel ? &Uebernimm<Dok> : nullptr};
}

} // namespace eishockeyart
