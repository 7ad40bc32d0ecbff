#include "app/modes/roundrobin/SatzJgJAnmeldung.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/roundrobin/SatzJgjAnsicht.h"
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include <memory>
#include <new>

namespace {

TurnierUmgebung* g_pUmgebung = nullptr;

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) SatzJgJDok(g_pUmgebung);
}

SatzJgJDok* NeuesDokument(TurnierFrame& rahmen) {
    auto* dok = dynamic_cast<SatzJgJDok*>(rahmen.LegeDokumentAn(SlotSatzJgJ));
    if (dok && g_pUmgebung) dok->SetUmgebung(g_pUmgebung);
    return dok;
}

SatzJgJDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<SatzJgJDok*>(rahmen.GetApp().GetDokument(SlotSatzJgJ));
}

// Rundenplan als Hauptansicht, Tabelle angedockt; false, wenn ein Fenster nicht entsteht (dann ist nichts
// offen).
bool ZeigeAnsichten(TurnierFrame& rahmen, SatzJgJDok& dok) {
    OffeneArt& art = rahmen.GetOffeneArt(SlotSatzJgJ);
    auto plan = std::make_unique<SatzJgjPhasenAnsicht>();
    plan->SetDokument(&dok);
    const KvRect client = rahmen.GetClientRect();
    if (!plan->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                      client.left, client.top, client.right, client.bottom, rahmen,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(SatzJgjPhasenAnsicht::Id))))
        return false;
    art.Offen = true;
    art.Haupt = std::move(plan);
    if (!ErzeugeSatzJgjBereich(rahmen, dok)) {
        art.Haupt->DestroyWindow();
        art.Haupt.reset();
        art.Offen = false;
        return false;
    }
    TurnierFrame::ArtAnzeige anzeige;
    anzeige.Menue = IDR_SATZJGJ_MENUE;
    // Weder Plan noch Tabelle dieser Art drucken: Seitenansicht und Drucken bleiben grau.
    anzeige.Seitenansicht = false;
    anzeige.Drucken = false;
    rahmen.ZeigeTurnierAn(SlotSatzJgJ, anzeige);
    auto* ansicht = static_cast<SatzJgjPhasenAnsicht*>(art.Haupt.get());
    ansicht->Aktualisiere();
    // Die Befehle des Menüs der Art kommen beim Rahmen an; der Plan bekommt sie nach ihm.
    rahmen.KvXCommandMessage(ansicht);
    rahmen.SetAktiveAnsicht(ansicht);
    return true;
}

void Neu(TurnierFrame& rahmen, int /*modus*/) {
    SatzJgJDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (rahmen.GetEinstellungen().Import) {
        OpenligaLigaWahl wahl;
        KvStringW csv;
        if (rahmen.FrageImport(TurnierFrame::ImportWeg::NurCsv, wahl, csv) != TurnierFrame::ImportQuelle::Csv ||
            !dok->ErstelleAusCsv(csv)) {
            rahmen.GetApp().LoescheDokument(SlotSatzJgJ);
            rahmen.SetzeStatus(L"---", L"---");
            return;
        }
    } else if (!rahmen.FuelleNeuesDokument(SlotSatzJgJ)) {
        return;
    }
    if (!ZeigeAnsichten(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotSatzJgJ);
}

void Oeffne(TurnierFrame& rahmen, KvStringW pfad) {
    SatzJgJDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (!dok->OnOpenDokument(pfad) || !ZeigeAnsichten(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotSatzJgJ);
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    SatzJgJDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Satzmodus Jeder gegen Jeden";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetEinheit();
    dialog.PunkteSieg = dok->GetPunkteSieg();
    dialog.PunkteUnentschieden = dok->GetPunkteUnentschieden();
    dialog.OpenligaImport = dok->GetOpenligaImportText();
}

// Nach "OK": neue Punkte gelten sofort für die ganze Tabelle.
void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    SatzJgJDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetTitel(dialog.Titel);
    dok->SetPunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
    dok->SetOpenligaImportText(dialog.OpenligaImport);
    dok->BerechnePunkteNeu();
    dok->SetAenderungsStatus(1);
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
    if (auto* bereich = dynamic_cast<SatzJgjAnsicht*>(rahmen.GetSatzJgjAnsicht())) bereich->AktualisiereTabelle();
    if (auto* plan = dynamic_cast<SatzJgjPhasenAnsicht*>(rahmen.GetSatzJgjPhasenAnsicht())) plan->Aktualisiere();
}

} // namespace

void SetzeSatzJgJUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

void MeldeSatzJgJAn() {
    TurnierArtAnmeldung anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeDokument;
    anmeldung.Neu = &Neu;
    anmeldung.Oeffne = &Oeffne;
    anmeldung.Menue = IDR_SATZJGJ_MENUE;
    anmeldung.FuelleEinstellungen = &FuelleEinstellungen;
    anmeldung.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(SlotSatzJgJ, anmeldung);
}
