#include "app/modes/groups/SatzGrpAnmeldung.h"

#include "app/modes/groups/SatzGrpAnsicht.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/PhasenWirt.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <new>

namespace {

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) SatzGrpDok();
}

SatzGrpDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<SatzGrpDok*>(rahmen.GetApp().GetDokument(SlotSatzGrp));
}

// Die Tabelle rechts, der Reitercontainer über dem Rest und darin die Seite der K.-o.-Phase, wenn deren Art
// eine Seite mitbringt.
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<SatzGrpDok*>(art.Dokument.get());
    if (!dok || !ErzeugeSatzGrpBereich(rahmen, *dok)) return false;
    auto tab = LegeAnsichtAn<SatzGrpTab>(art);
    if (!tab) return false;
    tab->SetGruppen(dok);
    SatzGrpTab& container = *tab;
    if (!phasenwirt::LegeContainerAn(rahmen, art, container, SatzGrpTab::Id,
                                      [&container](CFenster& seite, const wchar_t* reiter, OffeneArt& teil) {
                                          container.SetSeite(&seite, reiter);
                                          container.SetPhasenDokument(
                                              dynamic_cast<TurnierDokument*>(teil.Dokument.get()));
                                      }))
        return false;
    art.Haupt = std::move(tab);
    return true;
}

void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* tab = dynamic_cast<SatzGrpTab*>(art.Haupt.get());
    if (!tab) return;
    tab->PositioniereGruppe();
    phasenwirt::MeldeBefehleAn(rahmen, art, *tab);
}

void StatusWerte(const KvDokument& dok, int werte[3]) {
    if (const auto* satz = dynamic_cast<const SatzGrpDok*>(&dok)) {
        werte[0] = satz->GetAnzahlGruppen();
        werte[1] = satz->GetPartienProGruppe();
    }
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    SatzGrpDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Satz Grp Modus";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetEinheit();
    dialog.PunkteSieg = dok->GetPunkteSieg();
    dialog.PunkteUnentschieden = dok->GetPunkteUnentschieden();
    dialog.OpenligaImport = dok->GetLigaPfad();
}

// Nach "OK": neue Punkte gelten sofort für alle Tabellen; die Satzrunden der K.-o.-Phase tragen denselben Titel.
void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    SatzGrpDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetTitel(dialog.Titel);
    auto* phase = dynamic_cast<TurnierDokument*>(rahmen.GetApp().GetDokument(SlotSatzTurnier));
    if (phase && (dok->GetKoArt() == 1 || dok->GetKoArt() == 2)) phase->SetTurnierTitel(dialog.Titel);
    dok->SetLigaPfad(dialog.OpenligaImport);
    dok->SetzePunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

} // namespace

void FuelleSatzGrpAnmeldung(TurnierArtAnmeldung& a) {
    a.ErzeugeDokument = &ErzeugeDokument;
    a.ZeigeAnsichten = &ZeigeAnsichten;
    a.NachDemZeigen = &NachDemZeigen;
    a.PruefeNeu = &SatzGrpDok::PlanGilt;
    a.StatusWerte = &StatusWerte;
    a.FuelleEinstellungen = &FuelleEinstellungen;
    a.UebernimmEinstellungen = &UebernimmEinstellungen;
}
