// Der Befehl "Einstellungen": je offenem Dokument einmal der Dialog, gefüllt und übernommen von seiner Art.
#include "app/shell/program/TurnierFrame.h"

#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"

namespace {

// Reihenfolge der Dialoge: eine K.-o.-Phase nach ihrem Turnier, nur die Satz-Runden vor den Satz-Gruppen.
constexpr TurnierSlot EinstellungsReihenfolge[] = {
    SlotIndividuell, SlotEishockeyGruppe, SlotEishockeyRunden, SlotSatzGrp, SlotSatzJgJ, SlotSatzTurnier, SlotDEL,
    SlotJgJ,         SlotCL8SP,           SlotGruppen,         SlotRnd,     SlotKO,      SlotXWeiter,     SlotRndHR,
};

} // namespace

void TurnierFrame::Einstellungen() {
    for (TurnierSlot slot : EinstellungsReihenfolge) {
        const TurnierArtAnmeldung& art = TurnierArten::Art(slot).Anmeldung;
        if (!m_Arten[slot].Offen || !m_App.GetDokument(slot) || !art.FuelleEinstellungen ||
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
