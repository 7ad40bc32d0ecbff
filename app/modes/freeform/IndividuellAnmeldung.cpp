#include "app/modes/freeform/IndividuellAnmeldung.h"

#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"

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

} // namespace

void MeldeIndividuellAn() {
    TurnierArt art{};
    art.Slot = SlotIndividuell;
    art.DokumentKlasse = L"IndividuellesTurnierDok";
    art.Bezeichnung = L"individueller Plan";
    art.Modi = Modi;
    art.Kennung = L"Individuell";
    art.KvtKennung = true;
    art.DateiTyp = {L"Individuelles Turnier", L"*.kvt", L"kvt"};
    art.Rang = {.Groesse = 0, .Haupt = 0, .Einstellungen = 1};
    art.Menue = {individuell::Menue, L"Individuell Optionen", L"Individuell Optionen"};
    art.Status = {L"---", L"---"};
    art.Import = ImportWeg::NurOpenliga;
    TurnierArten::Melde(art);
}
