#include "app/modes/roundrobin/SatzJgJAnmeldung.h"

#include "app/modes/roundrobin/SatzJgJDok.h"
#include "app/modes/roundrobin/SatzJgjAnsicht.h"
#include "app/modes/roundrobin/SatzJgjPhasenAnsicht.h"
#include "app/resources/SatzJgjAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierUmgebung.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>

namespace {

using namespace tabellenarten;

// ---------------------------------------------------------------------------------------------- Beschreibung

constexpr AssistentWert Werte[] = {{AssistentFeld::Anzahl, L"10"},
                                   {AssistentFeld::Sieg, L"2"},
                                   {AssistentFeld::Unentschieden, L"1"},
                                   {AssistentFeld::Spiele, L"6"},
                                   {AssistentFeld::BesteAusZahl, L"9"}};
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenSatz}};

bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    using neuesturnier::Ablehnen;
    if (e.AnzahlTeilnehmer > SatzJgJDok::MaxTeilnehmer)
        return Ablehnen(text, titel, L"Es sind maximal 36 Teilnehmer zulässig", L"Zuviele Teilnehmer");
    const int b = e.SatzBestOf;
    if ((e.BestOfFrei && b > SatzJgJDok::MaxBestOf) || b % 2 == 0)
        return Ablehnen(
            text, titel,
            L"Bei Satzmodus JgJ sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
            L"Satzmodus JgJ");
    if (e.SpieleProPartie > SatzJgJDok::MaxSpieleProPartie)
        return Ablehnen(text, titel, L"Bei Satzmodus JgJ nicht mehr als 10 Spiele möglich", L"Satzmodus JgJ");
    return true;
}

constexpr ModusBeschreibung Modi[] = {
    {.Code = SatzJgJDok::Modus,
     .Name = L"Satzmodus Jeder gegen Jeden",
     .Position = 15,
     .MindestTeilnehmer = 4,
     .Pruefe = &Pruefe,
     .Seite = {.Frei = TeilAnzahl | TeilTabellenTyp | TeilPunkte | TeilBestOf | TeilBesteAus |
                       TeilBesteAusZahl | TeilSpiele | TeilTiebreak | TeilRueckrunde | TeilFolge | TeilImport,
               .Werte = Werte,
               .Typen = TypenSatz,
               .Beste3 = true,
               .Folgen = Folgen}},
};

// ---------------------------------------------------------------------------------------------- Anmeldung

TurnierUmgebung* g_pUmgebung = nullptr;

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) SatzJgJDok(g_pUmgebung);
}

SatzJgJDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<SatzJgJDok*>(rahmen.GetApp().GetDokument(SlotSatzJgJ));
}

// Rundenplan als Hauptansicht, Tabelle angedockt; false, wenn ein Fenster nicht entsteht.
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<SatzJgJDok*>(art.Dokument.get());
    if (!dok) return false;
    auto plan = LegeAnsichtAn<SatzJgjPhasenAnsicht>(art);
    if (!plan) return false;
    plan->SetDokument(dok);
    const KvRect client = rahmen.GetClientRect();
    if (!plan->Create(L"ZiDezedirAnsicht", 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                      client.left, client.top, client.right, client.bottom, rahmen,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(SatzJgjPhasenAnsicht::Id))))
        return false;
    art.Haupt = std::move(plan);
    return ErzeugeSatzJgjBereich(rahmen, *dok) != nullptr;
}

void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* ansicht = static_cast<SatzJgjPhasenAnsicht*>(art.Haupt.get());
    if (!ansicht) return;
    ansicht->Aktualisiere();
    // Die Befehle des Menüs der Art kommen beim Rahmen an; der Plan bekommt sie nach ihm.
    rahmen.KvXCommandMessage(ansicht);
    rahmen.SetAktiveAnsicht(ansicht);
}

bool ErstelleAusCsv(KvDokument& dok, const KvStringW& pfad) {
    auto* satz = dynamic_cast<SatzJgJDok*>(&dok);
    return satz && satz->ErstelleAusCsv(pfad);
}

void StatusWerte(const KvDokument& dok, int werte[3]) {
    if (const auto* satz = dynamic_cast<const SatzJgJDok*>(&dok)) {
        werte[0] = satz->GetAnzahlRunden();
        werte[1] = satz->GetPartienProRunde();
    }
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    SatzJgJDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Satz Jgj Modus";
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
    if (auto* bereich = dynamic_cast<SatzJgjAnsicht*>(rahmen.GetSatzJgjAnsicht()))
        bereich->AktualisiereTabelle();
    if (auto* plan = dynamic_cast<SatzJgjPhasenAnsicht*>(rahmen.GetSatzJgjPhasenAnsicht()))
        plan->Aktualisiere();
}

} // namespace

void SetzeSatzJgJUmgebung(TurnierUmgebung* umgebung) {
    g_pUmgebung = umgebung;
}

void MeldeSatzJgJAn() {
    TurnierArt art{};
    art.Slot = SlotSatzJgJ;
    art.DokumentKlasse = L"SatzJgJDok";
    art.Bezeichnung = L"Satzmodus Jeder gegen Jeden";
    art.Modi = Modi;
    art.Kennung = SatzJgJDok::Kennung;
    art.KvtKennung = true;
    art.DateiTyp = SatzJgJDok::DateiTyp;
    art.Rang = {.Groesse = 8, .Haupt = 5, .Einstellungen = 5};
    art.Menue = {IDR_SATZJGJ_MENUE, L"Satz JgJ Optionen", L"Satz JgJ Optionen"};
    // Weder Plan noch Tabelle dieser Art drucken: Seitenansicht und Drucken bleiben grau.
    art.Befehle = {false, false, true};
    art.Status = {L"Anzahl Runden: %d  Anzahl Spiele pro Runde: %d", L"---"};
    art.Import = ImportWeg::NurCsv;

    TurnierArtAnmeldung& a = art.Anmeldung;
    a.ErzeugeDokument = &ErzeugeDokument;
    a.ZeigeAnsichten = &ZeigeAnsichten;
    a.NachDemZeigen = &NachDemZeigen;
    a.ErstelleAusCsv = &ErstelleAusCsv;
    a.PruefeNeu = &SatzJgJDok::PruefeEinstellungen;
    a.StatusWerte = &StatusWerte;
    a.FuelleEinstellungen = &FuelleEinstellungen;
    a.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(art);
}
