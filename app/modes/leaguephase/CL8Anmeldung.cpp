#include "app/modes/leaguephase/CL8Anmeldung.h"

#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"36"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr const wchar_t* Typen[] = {FussballVoll};
constexpr const wchar_t* FolgenCl[] = {FolgeCl};
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenCl}};

constexpr ModusBeschreibung Modi[] = {
    {.Code = ligaphase::Modus,
     .Name = L"Champions League/ Europe League Format 36 TLN/Playoff",
     .Position = 9,
     .Seite = {.Frei = TeilTabellenTyp | TeilPunkte | TeilFolge | TeilEinheit,
               .Werte = Werte,
               .Typen = Typen,
               .Folgen = Folgen}},
};

// Hinter der Ligaphase gibt es keine Satzrunden.
const KoPhase Phasen[] = {
    KoBaumAlsPhase(1, L"cko", 3, L"KO Optionen", L"KO Optionen"),
    KoBaumAlsPhase(2, L"cko", 3, L"KO Optionen", L"KO Optionen"),
    runden::EinfachAlsPhase(3, L"c8r", 4, L"RND Optionen", L"RND Optionen"),
    runden::HinRueckAlsPhase(4, L"c8h", 5, L"RNDHR Optionen", L"RNDHR Optionen", 1),
};
const KoWirt Wirt{.Dialog = FolgeplanDialog::Fussball, .SatzRundeErlaubt = false, .Phasen = Phasen};

} // namespace

void MeldeCL8An() {
    TurnierArt art{};
    art.Slot = SlotCL8SP;
    art.DokumentKlasse = L"CL8SPTurnierDok";
    art.Bezeichnung = L"Champions League/ Europe League Format";
    art.Modi = Modi;
    art.Kennung = L"cl8";
    art.DateiTyp = {L"Champions League", L"*.cl8", L"cl8"};
    art.Rang = {.Groesse = 6, .Haupt = 9, .Einstellungen = 9, .Partien = 2, .Laden = 4};
    art.Menue = {ligaphase::Menue, L"CL8 Optionen", L" CL8 Optionen"};
    art.Status = {L"Spieltage: %d und Playoff", L"Noch offene Partien: %d"};
    art.Wirt = &Wirt;
    TurnierArten::Melde(art);
}
