// Der Befehl "Einstellungen": je offenem Dokument einmal der Dialog, gefüllt und übernommen von seiner Art,
// in der Reihenfolge, die die Beschreibungen der Arten angeben.
#include "app/shell/program/TurnierFrame.h"

#include "app/shell/program/DialogEinstellungen.h"

void TurnierFrame::Einstellungen() {
    const TurnierArt* reihe[AnzahlSlots];
    const int n = TurnierArten::Reihe(&ArtRaenge::Einstellungen, reihe);
    for (int i = 0; i < n; ++i) {
        const TurnierArtAnmeldung& art = reihe[i]->Anmeldung;
        if (!IstOffen(reihe[i]->Slot) || !m_App.GetDokument(reihe[i]->Slot) || !art.FuelleEinstellungen ||
            !art.UebernimmEinstellungen)
            continue;
        // Ein frischer Dialog je Dokument: was eine Art nicht füllt, zeigt die Vorgaben, nicht die Werte
        // des vorigen Dokuments.
        DialogEinstellungen dialog;
        art.FuelleEinstellungen(*this, dialog);
        if (dialog.DoModal(m_hWnd) != 1) continue;
        dialog.Bezeichnung1 = DialogEinstellungen::KurzeBezeichnung(dialog.Bezeichnung1);
        dialog.Bezeichnung2 = DialogEinstellungen::KurzeBezeichnung(dialog.Bezeichnung2);
        art.UebernimmEinstellungen(*this, dialog);
    }
}
