#include "app/modes/freeform/IndividuellAnmeldung.h"

#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuelleAnsicht.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/OffenesTurnier.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"
#include "app/shell/views/WarteSchleife.h"

#include "gantrel/window/KvDateiWahl.h"

#include <new>
#include <vector>

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {{AssistentFeld::Anzahl, L"0"}, {AssistentFeld::Gruppen, L"0"},
                                   {AssistentFeld::Sieg, L"2"},   {AssistentFeld::Unentschieden, L"1"},
                                   {AssistentFeld::Spiele, L"1"}, {AssistentFeld::BesteAusZahl, L"9"}};
constexpr const wchar_t* Typen[] = {FussballVoll, Eishockey, EishockeySchnitt, KeineTabelle};
constexpr const wchar_t* FolgenSchnitt[] = {FolgeSchnitt1, FolgeSchnittDel};
constexpr const wchar_t* FolgenOhneTabelle[] = {L"Standard", L"Eishockeyformat"};
// Der Tabellentyp entscheidet auch über die Punkte: Fußball, Eishockey, oder ohne Tabelle keine.
constexpr FolgenAngebot Folgen[] = {
    {.TabellenTyp = 0, .Folgen = FolgenFussball, .Punkte = PunkteVorgabe::Fussball},
    {.TabellenTyp = 1, .Folgen = FolgenEishockey, .Punkte = PunkteVorgabe::Eishockey},
    {.TabellenTyp = 2, .Folgen = FolgenSchnitt, .Punkte = PunkteVorgabe::Eishockey},
    {.TabellenTyp = 3, .Folgen = FolgenOhneTabelle, .Punkte = PunkteVorgabe::Gesperrt},
};

constexpr ModusBeschreibung Modi[] = {
    {.Code = individuell::Modus,
     .Name = L"individueller Plan",
     .Position = 17,
     .Seite = {.Frei = TeilTabellenTyp | TeilPunkte | TeilFolge | TeilEinheit | TeilImport,
               .Werte = Werte,
               .Typen = Typen,
               .Beste3 = true,
               .Folgen = Folgen}},
};

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) IndividuellesTurnierDok();
}

// Die Tabellen rechts (ohne Tabellen im Modus 3 keine), der Spieltag über dem Rest.
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<IndividuellesTurnierDok*>(art.Dokument.get());
    if (!dok) return false;
    if (dok->GetTabellenModus() <= 2 && !ErzeugeIndividuelleAnsicht(rahmen, *dok)) return false;
    return ErzeugeIndividuellePhasenAnsicht(rahmen, *dok) != nullptr;
}

IndividuellesTurnierDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<IndividuellesTurnierDok*>(rahmen.GetApp().GetDokument(SlotIndividuell));
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    IndividuellesTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Individuell Modus";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetEinheit();
    dialog.PunkteSieg = dok->GetPunkteSieg();
    dialog.PunkteUnentschieden = dok->GetPunkteRemis();
    dialog.PunkteOTS = dok->GetEisPunkte().OvertimeSieg;
    dialog.PunkteOTN = dok->GetEisPunkte().OvertimeNiederlage;
    dialog.PunktePS = dok->GetEisPunkte().PenaltySieg;
    dialog.PunktePN = dok->GetEisPunkte().PenaltyNiederlage;
}

// Nach "OK": Titel und Einheit, neue Punkte für alle aus ihren Zählern, die Tabellen neu geordnet.
void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    IndividuellesTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetzeTitel(dialog.Titel, dialog.Bezeichnung1);
    dok->SetzePunktwerte(dialog.PunkteSieg, dialog.PunkteUnentschieden,
                         {dialog.PunkteSieg, dialog.PunkteOTS, dialog.PunkteOTN, dialog.PunktePS, dialog.PunktePN});
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

// Die Befehle des Menüs: Zuordnung und Import führt die Art aus, die Ansichtsbefehle der Spieltag.
bool Befehl(TurnierFrame& rahmen, OffeneArt& teil, int id) {
    auto* dok = dynamic_cast<IndividuellesTurnierDok*>(teil.Dokument.get());
    if (!dok) return false;
    switch (id) {
    case ID_IND_PARTIE2TABELLE: {
        DialogPartie2Tabelle dialog(dok);
        dialog.DoModal(rahmen);
        return true;
    }
    case ID_IND_IMPORT_ERG: {
        const COMDLG_FILTERSPEC typen[] = {{L"Turnier als csv", L"*.csv"}};
        KvStringW pfad;
        if (KvXWaehleOeffnen(rahmen, typen, 1, L"csv", pfad)) dok->ImportiereErgebnisse(pfad);
        return true;
    }
    case ID_IND_OPENLIGA:
        if (auto* spieltag = dynamic_cast<IndividuellePhasenAnsicht*>(teil.Haupt.get()))
            spieltag->SchalteOpenligaSync();
        return true;
    case ID_IND_CHECK_RUNDEN:
        if (!WarteSchleife::Laeuft()) dok->AktualisiereVonOpenliga();
        return true;
    default: {
        auto* spieltag = dynamic_cast<IndividuellePhasenAnsicht*>(teil.Haupt.get());
        return spieltag && spieltag->MenueBefehl(id);
    }
    }
}

// "Neu" mit Import: die Liga aus dem Dialog, dann der Plan.
bool ErstelleVonOpenliga(KvDokument& dok, const OpenligaLigaWahl& wahl) {
    auto* eigenes = dynamic_cast<IndividuellesTurnierDok*>(&dok);
    if (!eigenes) return false;
    eigenes->SetOpenligaGruppen(wahl.Gruppen);
    eigenes->SetOpenligaTeilnehmer(wahl.TeamNamen);
    return eigenes->ErstelleVonOpenliga(wahl.LigaName, wahl.LigaPfad);
}

} // namespace

void MeldeIndividuellAn() {
    TurnierArt art{};
    art.Slot = SlotIndividuell;
    art.DokumentKlasse = L"IndividuellesTurnierDok";
    art.Bezeichnung = L"individueller Plan";
    art.Modi = Modi;
    art.Kennung = IndividuellesTurnierDok::Kennung;
    art.KvtKennung = true;
    art.DateiTyp = IndividuellesTurnierDok::DateiTyp;
    art.Rang = {.Groesse = 0, .Haupt = 0, .Einstellungen = 1};
    art.Menue = {individuell::Menue, L"Individuell Optionen", L"Individuell Optionen"};
    art.Status = {L"---", L"---"};
    art.Import = ImportWeg::NurOpenliga;
    TurnierArtAnmeldung& a = art.Anmeldung;
    a.ErzeugeDokument = &ErzeugeDokument;
    a.ZeigeAnsichten = &ZeigeAnsichten;
    a.FuelleEinstellungen = &FuelleEinstellungen;
    a.UebernimmEinstellungen = &UebernimmEinstellungen;
    a.Befehl = &Befehl;
    a.ErstelleVonOpenliga = &ErstelleVonOpenliga;
    TurnierArten::Melde(art);
}
