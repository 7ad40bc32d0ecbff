#include "app/modes/icehockeyleague/DELAnmeldung.h"

#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"14"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"0"},
    {AssistentFeld::Otn, L"1"},     {AssistentFeld::Ots, L"2"},  {AssistentFeld::Ps, L"2"},
    {AssistentFeld::Pn, L"1"}};
constexpr const wchar_t* FolgenSchnitt[] = {FolgeSchnitt1, FolgeSchnittDel};
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenEishockey},
                                    {.TabellenTyp = 1, .Folgen = FolgenSchnitt}};

bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    return neuesturnier::PruefeHoechstens(e, 40, L"Es sind nicht mehr als 40 Teilnehmer möglich",
                                          L"Eishockey", text, titel);
}

constexpr ModusBeschreibung Modi[] = {
    {.Code = del::Modus,
     .Name = L"Eishockey DEL",
     .Position = 10,
     .MindestTeilnehmer = 4,
     .Pruefe = &Pruefe,
     .Seite = {.Frei = TeilAnzahl | TeilTabellenTyp | TeilPunkte | TeilEisPunkte | TeilPlayoff | TeilFolge |
                       TeilEinheit | TeilImport,
               .Werte = Werte,
               .Typen = TypenEishockey,
               .Folgen = Folgen}},
};

} // namespace

void MeldeDELAn() {
    TurnierArt art{};
    art.Slot = SlotDEL;
    art.DokumentKlasse = L"DELDok";
    art.Bezeichnung = L"Eishockey DEL";
    art.Modi = Modi;
    art.Kennung = L"del";
    art.DateiTyp = {L"DEL", L"*.del", L"del"};
    art.Rang = {.Groesse = 7, .Haupt = 7, .Einstellungen = 7, .Laden = 5};
    art.Menue = {del::Menue, L"DEL Optionen", L"Optionen"};
    art.Status = {L"Anzahl Spieltage: %d  Anzahl Spiele pro Spieltag: %d", L"---"};
    art.Import = ImportWeg::NurCsv;
    TurnierArten::Melde(art);
}
