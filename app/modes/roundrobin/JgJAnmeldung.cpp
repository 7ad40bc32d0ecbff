#include "app/modes/roundrobin/JgJAnmeldung.h"

#include "app/modes/roundrobin/JgJTabAnsicht.h"
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "app/modes/roundrobin/JgjAnsicht.h"
#include "app/modes/roundrobin/JgjPhasenAnsicht.h"
#include "app/resources/JgJAnsichtenIds.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/kinds/TurnierUmgebung.h"

#include "gantrel/window/KvDateiWahl.h"

#include <new>

namespace {

// Die Umgebung eines Tests; ohne sie bekommt jedes Dokument die des Rahmens.
TurnierUmgebung* g_pUmgebung = nullptr;

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) JgJTurnierDok(g_pUmgebung);
}

JgJTurnierDok* NeuesDokument(TurnierFrame& rahmen) {
    auto* dok = dynamic_cast<JgJTurnierDok*>(rahmen.LegeDokumentAn(SlotJgJ));
    if (dok && g_pUmgebung) dok->SetUmgebung(g_pUmgebung);
    return dok;
}

// Reitercontainer und Rundenplan im Rahmen; false, wenn ein Fenster nicht entsteht (dann ist nichts offen).
// Ohne Menütitel gilt der des Menüs in der Ressource.
bool ZeigeAnsichten(TurnierFrame& rahmen, JgJTurnierDok& dok, const wchar_t* menueTitel = nullptr) {
    OffeneArt& art = rahmen.GetOffeneArt(SlotJgJ);
    auto tab = std::make_unique<JgJTabAnsicht>();
    const KvRect client = rahmen.GetClientRect();
    // Wie TurnierFrame::OnSize: Lage und Größe des Client-Bereichs neben den Leisten.
    if (!tab->Create(0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, client.left,
                     client.top, client.right, client.bottom, rahmen, JgJTabAnsicht::Id))
        return false;
    auto plan = std::make_unique<JgjPhasenAnsicht>();
    plan->SetDokument(&dok);
    if (!plan->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 200, 200, *tab,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(JgjPhasenAnsicht::Id)))) {
        tab->DestroyWindow();
        return false;
    }
    tab->AddTab(plan.get(), JgJTurnierDok::PlanReiter, false, 1);
    // Die Befehle des Menüs der Art kommen beim Rahmen an; der Rundenplan bekommt sie nach ihm.
    rahmen.KvXCommandMessage(plan.get());
    tab->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    art.Offen = true;
    art.Haupt = std::move(tab);
    art.Weitere = std::move(plan);
    // Die angedockte Tabelle rechts (art.Bereich); der Rundenplan frischt sie über GetJgjAnsicht auf.
    ErzeugeJgjBereich(rahmen, dok);
    TurnierFrame::ArtAnzeige anzeige;
    anzeige.Menue = IDR_JGJ_MENUE;
    anzeige.MenueTitel = menueTitel;
    anzeige.Seitenansicht = true;
    anzeige.Drucken = true;
    rahmen.ZeigeTurnierAn(SlotJgJ, anzeige);
    KvStringW status;
    status.Format(L"Anzahl Runden: %d  Anzahl Spiele pro Runde: %d", dok.GetAnzahlRunden(), dok.GetPartienProRunde());
    rahmen.SetzeStatus(status, L"---");
    auto* ansicht = static_cast<JgjPhasenAnsicht*>(art.Weitere.get());
    ansicht->Aktualisiere();
    rahmen.SetAktiveAnsicht(ansicht);
    return true;
}

// Nach "Import" im Assistenten: der Plan von OpenligaDB oder aus einer CSV-Datei; false, wenn keiner kam.
bool ErstelleAusImport(TurnierFrame& rahmen, JgJTurnierDok& dok) {
    OpenligaLigaWahl wahl;
    KvStringW csv;
    switch (rahmen.FrageImport(TurnierFrame::ImportWeg::OpenligaOderCsv, wahl, csv)) {
    case TurnierFrame::ImportQuelle::Openliga:
        dok.SetOpenligaGruppen(wahl.Gruppen);
        dok.SetOpenligaTeilnehmer(wahl.TeamNamen);
        return dok.ErstelleVonOpenliga(wahl.LigaName, wahl.LigaPfad);
    case TurnierFrame::ImportQuelle::Csv:
        return dok.ErstelleAusCsv(csv);
    default:
        return false;
    }
}

void Neu(TurnierFrame& rahmen, int /*modus*/) {
    // Die Einstellungen liest das Dokument über seine Umgebung: im Programm die des letzten Assistenten.
    JgJTurnierDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (rahmen.GetEinstellungen().Import) {
        if (!ErstelleAusImport(rahmen, *dok)) {
            rahmen.GetApp().LoescheDokument(SlotJgJ);
            rahmen.SetzeStatus(L"---", L"---");
            return;
        }
    } else if (!rahmen.FuelleNeuesDokument(SlotJgJ)) {
        return;
    }
    if (!ZeigeAnsichten(rahmen, *dok)) rahmen.GetApp().LoescheDokument(SlotJgJ);
}

void Oeffne(TurnierFrame& rahmen, KvStringW pfad) {
    JgJTurnierDok* dok = NeuesDokument(rahmen);
    if (!dok) return;
    if (!dok->OnOpenDokument(pfad) || !ZeigeAnsichten(rahmen, *dok, L"JGJ Optionen")) {
        rahmen.GetApp().LoescheDokument(SlotJgJ);
        return;
    }
    // Die Ergebnisreiter der Seitendatei, nicht aktiviert; das Dokument bleibt ungeändert.
    auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetJgJTabAnsicht());
    KvArray<Teilnehmer*> namen;
    dok->LeseSeitenDatei(namen);
    for (long long i = 0; tab && i < namen.GetAnzahlElemente(); ++i)
        if (namen[i]) tab->NeuerErgebnisReiter(*dok, *namen[i]);
}

JgJTurnierDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<JgJTurnierDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    JgJTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Jeder gegen Jeden";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetEinheit();
    dialog.Bezeichnung2 = dok->GetEinheit2();
    dialog.PunkteSieg = dok->GetPunkteSieg();
    dialog.PunkteUnentschieden = dok->GetPunkteUnentschieden();
    dialog.OpenligaImport = dok->GetLigaPfad();
    dialog.Halbzeit = dok->GetHalbzeit();
    dialog.Spielzeit = dok->GetSpielzeit();
}

// Nach "OK": neue Punkte gelten sofort für die ganze Tabelle, Titelleiste und Ansichten zeigen sie.
void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    JgJTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetTitel(dialog.Titel);
    dok->SetEinheit(dialog.Bezeichnung1);
    dok->SetEinheit2(dialog.Bezeichnung2);
    dok->SetPunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
    dok->SetLigaPfad(dialog.OpenligaImport);
    dok->SetSpielzeiten(dialog.Halbzeit, dialog.Spielzeit);
    dok->BerechnePunkteNeu();
    dok->SortiereTabelle(nullptr);
    dok->SetAenderungsStatus(1);
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
    if (CFenster* bereich = rahmen.GetJgjAnsicht()) bereich->InvalidateRect(nullptr, TRUE);
    if (auto* plan = dynamic_cast<JgjPhasenAnsicht*>(rahmen.GetOffeneArt(SlotJgJ).Weitere.get())) plan->Aktualisiere();
}

} // namespace

void SetzeJgJUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

bool SchreibeJgJSeitenDatei(TurnierFrame& rahmen) {
    auto* tab = dynamic_cast<JgJTabAnsicht*>(rahmen.GetJgJTabAnsicht());
    auto* dok = dynamic_cast<JgJTurnierDok*>(rahmen.GetApp().GetDokument(SlotJgJ));
    if (!tab || !dok) return false;
    return dok->SchreibeSeitenDatei(tab->ReiterNamen());
}

void MeldeJgJAn() {
    TurnierArtAnmeldung anmeldung;
    anmeldung.ErzeugeDokument = &ErzeugeDokument;
    anmeldung.Neu = &Neu;
    anmeldung.Oeffne = &Oeffne;
    anmeldung.Menue = IDR_JGJ_MENUE;
    anmeldung.NachSpeichern = &SchreibeJgJSeitenDatei;
    anmeldung.FuelleEinstellungen = &FuelleEinstellungen;
    anmeldung.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(SlotJgJ, anmeldung);
}
