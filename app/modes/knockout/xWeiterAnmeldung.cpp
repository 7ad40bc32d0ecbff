#include "app/modes/knockout/xWeiterAnmeldung.h"

#include "app/modes/knockout/xWeiterAnsicht.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>

namespace {

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) xWeiterDoc();
}

xWeiterDoc* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<xWeiterDoc*>(rahmen.GetApp().GetDokument(SlotXWeiter));
}

// Die Ansicht über dem Client-Bereich; false, wenn ihr Fenster nicht entsteht (dann ist nichts offen).
bool ZeigeAnsicht(TurnierFrame& rahmen, xWeiterDoc& dok) {
    auto ansicht = std::make_unique<xWeiterAnsicht>();
    ansicht->SetDokument(&dok);
    const KvRect client = rahmen.GetClientRect();
    if (!ansicht->Create(L"KOAnsicht", 0, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                         client.left, client.top, client.right, client.bottom, rahmen,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(xWeiterAnsicht::Id))))
        return false;
    ansicht->PositionierePlan();
    xWeiterAnsicht* sicht = ansicht.get();
    OffeneArt& art = rahmen.GetOffeneArt(SlotXWeiter);
    art.Offen = true;
    art.Haupt = std::move(ansicht);
    // Die Befehle des Menüs "XWT Optionen" kommen beim Rahmen an; er reicht sie an die Ansicht weiter.
    rahmen.KvXCommandMessage(sicht);
    TurnierFrame::ArtAnzeige anzeige;
    anzeige.Menue = IDR_XWT_MENUE;
    anzeige.MenueTitel = L"XWT Optionen";
    rahmen.ZeigeTurnierAn(SlotXWeiter, anzeige);
    rahmen.SetAktiveAnsicht(sicht);
    return true;
}

void Neu(TurnierFrame& rahmen, int /*modus*/) {
    // Auch nach "Import" im Assistenten: diese Art hat nichts zu importieren und legt wie nach "OK" an.
    if (!rahmen.LegeDokumentAn(SlotXWeiter) || !rahmen.FuelleNeuesDokument(SlotXWeiter)) return;
    xWeiterDoc* dok = OffenesDokument(rahmen);
    if (!dok || !ZeigeAnsicht(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotXWeiter);
}

void Oeffne(TurnierFrame& rahmen, KvStringW pfad) {
    auto* dok = dynamic_cast<xWeiterDoc*>(rahmen.LegeDokumentAn(SlotXWeiter));
    if (!dok) return;
    if (!dok->OnOpenDokument(pfad) || !ZeigeAnsicht(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotXWeiter);
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    xWeiterDoc* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"XWeiter";
    dialog.Titel = dok->GetTitel();
}

void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    xWeiterDoc* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetTitel(dialog.Titel);
    // Ein neuer Titel ist eine Änderung: sonst ginge er beim Schließen ohne Frage verloren.
    dok->SetAenderungsStatus(1);
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

} // namespace

void MeldeXWeiterAn() {
    TurnierArtAnmeldung anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeDokument;
    anmeldung.Neu = &Neu;
    anmeldung.Oeffne = &Oeffne;
    anmeldung.Menue = IDR_XWT_MENUE;
    anmeldung.FuelleEinstellungen = &FuelleEinstellungen;
    anmeldung.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(SlotXWeiter, anmeldung);
}
