#include "app/modes/groups/SatzGrpAnmeldung.h"

#include "app/modes/groups/SatzGrpAnsicht.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/PhasenWirt.h"

namespace {

// Was ZeigeAnsichten anlegte und NachDemZeigen braucht.
struct Sicht {
    SatzGrpTab* Tab = nullptr;
};

// Die Tabelle rechts, der Reitercontainer über dem Rest und darin die Seite der K.-o.-Phase, wenn deren Art
// eine Seite mitbringt.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, SatzGrpDok& dok, bool /*geoeffnet*/) {
    if (!ErzeugeSatzGrpBereich(rahmen, SlotSatzGrp, dok)) return false;
    SatzGrpTab* tab = phasenwirt::LegeGruppenContainerAn<SatzGrpTab>(rahmen, art, dok);
    if (!tab) return false;
    art.Merke(Sicht{tab});
    return true;
}

void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    const Sicht* sicht = art.Gemerkt<Sicht>();
    if (!sicht) return;
    sicht->Tab->PositioniereGruppe();
    phasenwirt::MeldeBefehleAn(rahmen, art, *sicht->Tab);
}

void FuelleEinstellungen(const SatzGrpDok& dok, EinstellungsFelder& dialog) {
    dialog.Bezeichnung1 = dok.GetEinheit();
    dialog.PunkteSieg = dok.GetPunkteSieg();
    dialog.PunkteUnentschieden = dok.GetPunkteUnentschieden();
    dialog.OpenligaImport = dok.GetLigaPfad();
}

// Nach "OK": neue Punkte gelten sofort für alle Tabellen; die Satzrunden der K.-o.-Phase tragen denselben Titel.
void UebernimmEinstellungen(ArtRahmen& rahmen, SatzGrpDok& dok, const EinstellungsFelder& dialog) {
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
