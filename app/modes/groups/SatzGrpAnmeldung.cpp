#include "app/modes/groups/SatzGrpAnmeldung.h"

#include "app/modes/groups/SatzGrpAnsicht.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/PhasenWirt.h"

namespace {

// Die Tabelle rechts, der Reitercontainer über dem Rest und darin die Seite der K.-o.-Phase, wenn deren Art
// eine Seite mitbringt.
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, SatzGrpDok& dok, bool /*geoeffnet*/) {
    return ErzeugeSatzGrpBereich(rahmen, SlotSatzGrp, dok) &&
           phasenwirt::LegeGruppenContainerAn<SatzGrpTab>(rahmen, art, dok);
}

void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* tab = dynamic_cast<SatzGrpTab*>(art.Haupt.get());
    if (!tab) return;
    tab->PositioniereGruppe();
    phasenwirt::MeldeBefehleAn(rahmen, art, *tab);
}

void FuelleEinstellungen(const SatzGrpDok& dok, DialogEinstellungen& dialog) {
    dialog.Bezeichnung1 = dok.GetEinheit();
    dialog.PunkteSieg = dok.GetPunkteSieg();
    dialog.PunkteUnentschieden = dok.GetPunkteUnentschieden();
    dialog.OpenligaImport = dok.GetLigaPfad();
}

// Nach "OK": neue Punkte gelten sofort für alle Tabellen; die Satzrunden der K.-o.-Phase tragen denselben Titel.
void UebernimmEinstellungen(TurnierFrame& rahmen, SatzGrpDok& dok, const DialogEinstellungen& dialog) {
    dok.SetTitel(dialog.Titel);
    auto* phase = OffenesDokument<TurnierDokument>(rahmen, SlotSatzTurnier);
    if (phase && (dok.GetKoArt() == 1 || dok.GetKoArt() == 2)) phase->SetTurnierTitel(dialog.Titel);
    dok.SetLigaPfad(dialog.OpenligaImport);
    dok.SetzePunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
}

constexpr ArtAnmeldung<SatzGrpDok> Anmeldung{
    .Slot = SlotSatzGrp,
    .Zeige = &ZeigeAnsichten,
    .NachDemZeigen = &NachDemZeigen,
    .PruefeNeu = &SatzGrpDok::PlanGilt,
    .Status = {&SatzGrpDok::GetAnzahlGruppen, &SatzGrpDok::GetPartienProGruppe},
    .EinstellungsTitel = L"Satz Grp Modus",
    .Fuelle = &FuelleEinstellungen,
    .Uebernimm = &UebernimmEinstellungen,
};

} // namespace

void MeldeSatzGrpAn(const TurnierArt& beschreibung) {
    MeldeAn<Anmeldung>(beschreibung);
}
