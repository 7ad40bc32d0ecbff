#include "app/modes/icehockey/EishockeyAnmeldung.h"

#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"

namespace eishockey {

void SetzeRueckspiele(const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    e.RueckspielGruppeRunde = wahl.Code == 2;
}

} // namespace eishockey

namespace {

using namespace eishockey;
using namespace tabellenarten;

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"8"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};

// Die Runden als Phase der Gruppen (Endung "gre") und der Ligaphase ("chr"); Code 2 mit Rückspielen.
constexpr KoPhase Runden(int code, const wchar_t* endung) {
    return {.Code = code,
            .Ko = SlotEishockeyRunden,
            .Endung = endung,
            .Modus = ModusRunden,
            .PhasenMarke = true,
            .Einstellungen = &SetzeRueckspiele,
            .Reiter = L"Runden",
            .ReiterDaten = 2,
            .MenueRessource = MenueRunden,
            .MenueTitelNeu = L"Eishockey Runden &Optionen",
            .MenueTitelOffen = L"Eishockey Runden &Optionen",
            .Grau = BefehlImportRunden};
}

// ---------------------------------------------------------------------------------------------- Gruppen

constexpr const wchar_t* FolgenSchnittGrp[] = {FolgeSchnitt1, FolgeSchnittGrp};
constexpr FolgenAngebot FolgenGruppe[] = {{.TabellenTyp = 0, .Folgen = FolgenEishockey},
                                          {.TabellenTyp = 1, .Folgen = FolgenSchnittGrp}};

bool PruefeGruppe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    return neuesturnier::PruefeGruppen(e, 16, text, titel);
}

constexpr ModusBeschreibung ModiGruppe[] = {
    {.Code = ModusGruppe,
     .Name = L"Eishockey Grp",
     .Position = 11,
     .MindestTeilnehmer = 2,
     .Pruefe = &PruefeGruppe,
     .Seite = {.Frei = TeilAnzahl | TeilGruppen | TeilTabellenTyp | TeilPunkte | TeilEisPunkte |
                       TeilRueckspiel | TeilPlatz3 | TeilFolge | TeilEinheit,
               .Werte = Werte,
               .Typen = TypenEishockey,
               .Folgen = FolgenGruppe}},
};

const KoPhase PhasenGruppe[] = {Runden(1, L"gre"), Runden(2, L"gre")};
const KoWirt WirtGruppe{
    .Dialog = FolgeplanDialog::Eishockey, .SatzRundeErlaubt = false, .Phasen = PhasenGruppe};

// ---------------------------------------------------------------------------------------------- Runden

constexpr AssistentWert WerteRunden[] = {
    {AssistentFeld::Anzahl, L"0"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr ModusBeschreibung ModiRunden[] = {
    {.Code = ModusRunden,
     .Name = L"Eishockey Runde",
     .Position = 12,
     .Seite = {.Frei = TeilFeld | TeilRueckspiel | TeilPlatz3 | TeilEinheit | TeilImport,
               .Werte = WerteRunden,
               .Feld = FeldKo,
               .FeldWahl = L"8"}},
};

// ---------------------------------------------------------------------------------------------- Ligaphase

constexpr AssistentWert WerteLigaphase[] = {
    {AssistentFeld::Anzahl, L"24"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr const wchar_t* FolgenChl[] = {FolgeChl};
constexpr const wchar_t* FolgenChlSchnitt[] = {FolgeChlSchnitt};
constexpr FolgenAngebot FolgenLigaphase[] = {{.TabellenTyp = 0, .Folgen = FolgenChl},
                                             {.TabellenTyp = 1, .Folgen = FolgenChlSchnitt}};

constexpr ModusBeschreibung ModiLigaphase[] = {
    {.Code = ModusLigaphase,
     .Name = L"Champions Hockey League",
     .Position = 13,
     .MindestTeilnehmer = 4,
     .Seite = {.Frei = TeilAnzahl | TeilGruppen | TeilTabellenTyp | TeilPunkte | TeilEisPunkte | TeilPlatz3 |
                       TeilFolge | TeilEinheit | TeilImport,
               .Werte = WerteLigaphase,
               .Typen = TypenEishockey,
               .Folgen = FolgenLigaphase}},
};

const KoPhase PhasenLigaphase[] = {Runden(1, L"chr"), Runden(2, L"chr")};
const KoWirt WirtLigaphase{
    .Dialog = FolgeplanDialog::Eishockey, .SatzRundeErlaubt = false, .Phasen = PhasenLigaphase};

} // namespace

void MeldeEishockeyAn() {
    TurnierArt gruppe{};
    gruppe.Slot = SlotEishockeyGruppe;
    gruppe.DokumentKlasse = L"EishockeyGruppeDok";
    gruppe.Bezeichnung = L"Eishockey Grp";
    gruppe.Modi = ModiGruppe;
    gruppe.Kennung = L"egr";
    gruppe.DateiTyp = {L"Eishockey Gruppe", L"*.egr", L"egr"};
    gruppe.Rang = {.Groesse = 2, .Haupt = 2, .Einstellungen = 2, .Partien = 3, .Laden = 8};
    gruppe.Menue = {MenueGruppe, L"Eishockey Gruppe Optionen", L"Eishockey Gruppe Optionen"};
    gruppe.Status = {L"Anzahl Gruppen: %d", L"Anzahl offener Partien in der Gruppe: %d"};
    gruppe.Wirt = &WirtGruppe;
    TurnierArten::Melde(gruppe);

    TurnierArt runden{};
    runden.Slot = SlotEishockeyRunden;
    runden.DokumentKlasse = L"EishockeyRundenDok";
    runden.Bezeichnung = L"Eishockey Runde";
    runden.Modi = ModiRunden;
    runden.Kennung = L"Eishockey Runde";
    runden.KvtKennung = true;
    runden.DateiTyp = {L"Eishockey Runde", L"*.kvt", L"kvt"};
    runden.Rang = {.Groesse = 9, .Haupt = 3, .Einstellungen = 3, .Partien = 4};
    runden.Menue = {MenueRunden, L"Eishockey Runden Optionen", L"Eishockey Runden Optionen"};
    runden.Befehle = {false, true, true};
    runden.Status = {L"Offene Partien %d", L"---"};
    runden.Import = ImportWeg::NurCsv;
    TurnierArten::Melde(runden);

    TurnierArt ligaphase{};
    ligaphase.Slot = SlotChl;
    ligaphase.DokumentKlasse = L"ChlDok";
    ligaphase.Bezeichnung = L"Champions Hockey League";
    ligaphase.Modi = ModiLigaphase;
    ligaphase.Kennung = L"chl";
    ligaphase.DateiTyp = {L"Champions Hockey League", L"*.chl", L"chl"};
    ligaphase.Rang = {.Groesse = 1, .Haupt = 1, .Einstellungen = -1, .Partien = 0, .Laden = 9};
    ligaphase.Menue = {MenueLigaphase, L"Chl Optionen", L"Chl Optionen"};
    ligaphase.Status = {L"Anzahl offener Spiele: %d", L"---"};
    ligaphase.Import = ImportWeg::NurCsv;
    ligaphase.Wirt = &WirtLigaphase;
    TurnierArten::Melde(ligaphase);
}
