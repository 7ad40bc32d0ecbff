/*
 * Describes the individual plan as a tournament kind and enters it in the table of kinds. The
 * constant tables shape the assistant page, where the chosen table type decides which tie-break
 * orders and points are offered. The functions below connect the generic frame with the document:
 * they create the views, move the settings into and out of the dialog and run menu commands.
 * MeldeIndividuellAn hands over tables and functions together, so it has to run before the kind
 * can be used.
 */
#include "app/modes/freeform/IndividuellAnmeldung.h"

#include "app/modes/freeform/IndividuellDialoge.h"
#include "app/modes/freeform/IndividuelleAnsicht.h"
#include "app/modes/freeform/IndividuellePhasenAnsicht.h"
#include "app/modes/freeform/IndividuellesTurnierDok.h"
#include "app/resources/IndividuellAnsichtenIds.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/update/WarteSchleife.h"

#include "gantrel/window/KvDateiWahl.h"

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {{AssistentFeld::Anzahl, L"0"}, {AssistentFeld::Gruppen, L"0"},
                                   {AssistentFeld::Sieg, L"2"},   {AssistentFeld::Unentschieden, L"1"},
                                   {AssistentFeld::Spiele, L"1"}, {AssistentFeld::BesteAusZahl, L"9"}};
// The position is the table type: entry 0 is full football and entry 3 has no table. The
// TabellenTyp numbers in Folgen refer to these positions, so both must be changed together.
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

// Die Tabellen rechts (ohne Tabellen im Modus 3 keine), der Spieltag über dem Rest.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& /*art*/, IndividuellesTurnierDok& dok, bool /*geoeffnet*/) {
    // Modes 0 to 2 need the table view first, and its failure ends the set-up. Mode 3 skips it and
    // gets only the view of the rounds.
    if (dok.GetTabellenModus() <= 2 && !ErzeugeIndividuelleAnsicht(rahmen, SlotIndividuell, dok)) return false;
    return ErzeugeIndividuellePhasenAnsicht(rahmen, SlotIndividuell, dok) != nullptr;
}

// Fills what UebernimmEinstellungen reads back; a new setting needs a line in both, or the dialog
// shows a value that is not the document's.
void FuelleEinstellungen(const IndividuellesTurnierDok& dok, EinstellungsFelder& dialog) {
    dialog.Bezeichnung1 = dok.GetEinheit();
    dialog.PunkteSieg = dok.GetPunkteSieg();
    dialog.PunkteUnentschieden = dok.GetPunkteRemis();
    dialog.PunkteOTS = dok.GetEisPunkte().OvertimeSieg;
    dialog.PunkteOTN = dok.GetEisPunkte().OvertimeNiederlage;
    dialog.PunktePS = dok.GetEisPunkte().PenaltySieg;
    dialog.PunktePN = dok.GetEisPunkte().PenaltyNiederlage;
}

// Nach "OK": Titel und Einheit, neue Punkte für alle aus ihren Zählern, die Tabellen neu geordnet.
void UebernimmEinstellungen(ArtRahmen& /*rahmen*/, IndividuellesTurnierDok& dok,
                            const EinstellungsFelder& dialog) {
    // The unit travels with the title in one call, while the four ice hockey values are gathered
    // from the dialog into one set of points.
    dok.SetzeTitel(dialog.Titel, dialog.Bezeichnung1);
    dok.SetzePunktwerte(dialog.PunkteSieg, dialog.PunkteUnentschieden, artanmeldung::EishockeyPunkte(dialog));
}

// Die Befehle des Menüs: Zuordnung und Import führt die Art aus; die Ansichtsbefehle gibt der Rahmen der
// Rundenansicht (AktiveAnsicht).
bool Befehl(ArtRahmen& rahmen, IndividuellesTurnierDok& dok, int id) {
    // True means the command belongs to this kind, even if nothing came of it, for example after a
    // cancelled file choice. Only an unknown id gives false.
    switch (id) {
    case ID_IND_PARTIE2TABELLE: {
        DialogPartie2Tabelle dialog(&dok);
        dialog.DoModal(rahmen.Eltern());
        return true;
    }
    case ID_IND_IMPORT_ERG: {
        const COMDLG_FILTERSPEC typen[] = {{L"Turnier als csv", L"*.csv"}};
        KvStringW pfad;
        // The import starts only when a file was chosen, as pfad is empty otherwise.
        if (KvXWaehleOeffnen(rahmen.Eltern(), typen, 1, L"csv", pfad)) dok.ImportiereErgebnisse(pfad);
        return true;
    }
    case ID_IND_CHECK_RUNDEN:
        // While a wait loop is running the command is swallowed, so no second fetch starts inside
        // the first.
        if (!WarteSchleife::Laeuft()) dok.AktualisiereVonOpenliga();
        return true;
    default:
        return false;
    }
}

// Passed to MeldeAn as a template argument, so it must remain a compile-time constant.
constexpr ArtAnmeldung<IndividuellesTurnierDok> Anmeldung{
    .Slot = SlotIndividuell,
    .Zeige = &ZeigeAnsichten,
    .EinstellungsTitel = L"Individuell Modus",
    .Fuelle = &FuelleEinstellungen,
    .Uebernimm = &UebernimmEinstellungen,
    .Befehl = &Befehl,
};

} // namespace

void MeldeIndividuellAn() {
    // Designated initialisers have to keep the order in which the fields are declared; a new one
    // cannot simply go at the end.
    MeldeAn<Anmeldung>({.DokumentKlasse = L"IndividuellesTurnierDok",
                        .Bezeichnung = L"individueller Plan",
                        .Modi = Modi,
                        .Kennung = IndividuellesTurnierDok::Kennung,
                        .KvtKennung = true,
                        .DateiTyp = IndividuellesTurnierDok::DateiTyp,
                        .Rang = {.Groesse = 0, .Haupt = 0, .Einstellungen = 1},
                        .Menue = {individuell::Menue, L"Individuell Optionen", L"Individuell Optionen"},
                        .Status = {L"---", L"---"},
                        .Bereich = {.Breite = 630, .Hoehe = 850, .Id = 49104},
                        .Import = ImportWeg::NurOpenliga});
}
