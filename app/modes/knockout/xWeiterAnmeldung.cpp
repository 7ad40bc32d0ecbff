#include "app/modes/knockout/xWeiterAnmeldung.h"

#include "app/modes/knockout/xWeiterAnsicht.h"
#include "app/modes/knockout/xWeiterDoc.h"
#include "app/resources/xWeiterAnsichtIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>

namespace {

// ---------------------------------------------------------------------------------------------- Beschreibung

constexpr const wchar_t* Feld[] = {L"16", L"32"};
constexpr ModusBeschreibung Modi[] = {
    {.Code = xWeiterDoc::Modus,
     .Name = L"xWeiter / xRaus",
     .Position = 8,
     .Seite = {.Frei = TeilFeld | TeilTabellenTyp | TeilEinheit | TeilXWeiter,
               .Feld = Feld,
               .FeldWahl = L"16",
               .Zwei = true}},
};

// ---------------------------------------------------------------------------------------------- Anmeldung

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) xWeiterDoc();
}

xWeiterDoc* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<xWeiterDoc*>(rahmen.GetApp().GetDokument(SlotXWeiter));
}

// Die Ansicht über dem Client-Bereich; false, wenn ihr Fenster nicht entsteht.
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<xWeiterDoc*>(art.Dokument.get());
    if (!dok) return false;
    auto ansicht = LegeAnsichtAn<xWeiterAnsicht>(art);
    if (!ansicht) return false;
    ansicht->SetDokument(dok);
    const KvRect client = rahmen.GetClientRect();
    if (!ansicht->Create(L"KOAnsicht", 0, L"",
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client.left,
                         client.top, client.right, client.bottom, rahmen,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(xWeiterAnsicht::Id))))
        return false;
    ansicht->PositionierePlan();
    // Die Befehle des Menüs "XWT Optionen" kommen beim Rahmen an; er reicht sie an die Ansicht weiter.
    rahmen.KvXCommandMessage(ansicht.get());
    art.Haupt = std::move(ansicht);
    return true;
}

void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    rahmen.SetAktiveAnsicht(art.Haupt.get());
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
    TurnierArt art{};
    art.Slot = SlotXWeiter;
    art.DokumentKlasse = L"xWeiterDoc";
    art.Bezeichnung = L"xWeiter / xRaus";
    art.Modi = Modi;
    art.Kennung = xWeiterDoc::Kennung;
    art.KvtKennung = true;
    art.DateiTyp = xWeiterDoc::DateiTyp;
    art.Rang = {.Groesse = 13, .Haupt = 14, .Einstellungen = 13};
    art.Menue = {IDR_XWT_MENUE, L"XWT Optionen", L"XWT Optionen"};
    art.Befehle = {false, false, true};
    // Nach "Neu" "---"; nach dem Öffnen schreibt die Art nichts, es bleibt das "---" des Schließens.
    art.Status = {L"---", L"---"};

    TurnierArtAnmeldung& a = art.Anmeldung;
    a.ErzeugeDokument = &ErzeugeDokument;
    a.ZeigeAnsichten = &ZeigeAnsichten;
    a.NachDemZeigen = &NachDemZeigen;
    a.FuelleEinstellungen = &FuelleEinstellungen;
    a.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(art);
}
