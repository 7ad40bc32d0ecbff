#include "app/modes/groups/SatzGrpAnmeldung.h"

#include "app/modes/groups/SatzGrpAnsicht.h"
#include "app/modes/groups/SatzGrpDok.h"
#include "app/modes/groups/SatzGrpTab.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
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
    const KvRect client = rahmen.GetClientRect();
    if (!tab->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                     client.left, client.top, client.right, client.bottom, rahmen,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(SatzGrpTab::Id))))
        return false;
    for (int i = 0; i < OffenesTurnier::MaxTeile; ++i) {
        OffeneArt& teil = rahmen.GetApp().GetTurnier()[i];
        if (&teil == &art || !teil.Art || !teil.Dokument || !teil.Art->Anmeldung.ErzeugeSeite) continue;
        const KoPhase* phase = art.Art->PhaseDerArt(teil.Slot());
        teil.Haupt = teil.Art->Anmeldung.ErzeugeSeite(*teil.Dokument, *tab);
        if (!teil.Haupt) return false;
        tab->SetSeite(teil.Haupt.get(), phase ? phase->Reiter : nullptr);
        tab->SetPhasenDokument(dynamic_cast<TurnierDokument*>(teil.Dokument.get()));
    }
    art.Haupt = std::move(tab);
    return true;
}

void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* tab = dynamic_cast<SatzGrpTab*>(art.Haupt.get());
    if (!tab) return;
    tab->PositioniereGruppe();
    rahmen.KvXCommandMessage(tab);
    rahmen.SetAktiveAnsicht(tab);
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
    dialog.FensterTitel = L"Satzmodus Gruppe";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetEinheit();
    dialog.PunkteSieg = dok->GetPunkteSieg();
    dialog.PunkteUnentschieden = dok->GetPunkteUnentschieden();
    dialog.OpenligaImport = dok->GetLigaPfad();
}

// Nach "OK": neue Punkte gelten sofort für alle Tabellen.
void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    SatzGrpDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetTitel(dialog.Titel);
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
