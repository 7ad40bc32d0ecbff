#include "app/modes/knockout/KOAnmeldung.h"

#include "app/modes/knockout/KOAnsicht.h"
#include "app/modes/knockout/KOTurnierDok.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>

namespace {

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) KOTurnierDok();
}

KOTurnierDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<KOTurnierDok*>(rahmen.GetApp().GetDokument(SlotKO));
}

// Die Baumansicht über dem Client-Bereich; false, wenn ihr Fenster nicht entsteht (dann ist nichts offen).
bool ZeigeAnsicht(TurnierFrame& rahmen, KOTurnierDok& dok) {
    auto ansicht = std::make_unique<KOAnsicht>();
    ansicht->SetDokument(&dok);
    const KvRect client = rahmen.GetClientRect();
    if (!ansicht->Create(L"KOAnsicht", 0, L"",
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                         client.left, client.top, client.right, client.bottom, rahmen,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(KOAnsicht::Id))))
        return false;
    KOAnsicht* baum = ansicht.get();
    rahmen.GetOffeneArt(SlotKO).Haupt = std::move(ansicht);
    TurnierFrame::ArtAnzeige anzeige;
    anzeige.Menue = IDR_KO_MENUE;
    rahmen.ZeigeTurnierAn(SlotKO, anzeige);
    // Erst jetzt trägt die Menüleiste "Start".
    baum->ZeigeStartZustand();
    rahmen.KvXCommandMessage(baum);
    rahmen.SetAktiveAnsicht(baum);
    return true;
}

void Neu(TurnierFrame& rahmen, int /*modus*/) {
    auto* dok = dynamic_cast<KOTurnierDok*>(rahmen.LegeDokumentAn(SlotKO));
    if (!dok) return;
    if (!rahmen.FuelleNeuesDokument(SlotKO)) return;
    if (!ZeigeAnsicht(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotKO);
}

void Oeffne(TurnierFrame& rahmen, KvStringW pfad) {
    auto* dok = dynamic_cast<KOTurnierDok*>(rahmen.LegeDokumentAn(SlotKO));
    if (!dok) return;
    if (!dok->OnOpenDokument(pfad) || !ZeigeAnsicht(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotKO);
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    KOTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"KO";
    dialog.Titel = dok->GetTitel();
}

void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    KOTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetTitel(dialog.Titel);
    dok->SetAenderungsStatus(1);
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

} // namespace

void MeldeKOAn() {
    TurnierArtAnmeldung anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeDokument;
    anmeldung.Neu = &Neu;
    anmeldung.Oeffne = &Oeffne;
    anmeldung.Menue = IDR_KO_MENUE;
    anmeldung.FuelleEinstellungen = &FuelleEinstellungen;
    anmeldung.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(SlotKO, anmeldung);
}
