#include "app/modes/leaguephase/CL8Anmeldung.h"

#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"36"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr const wchar_t* Typen[] = {FussballVoll};
constexpr const wchar_t* FolgenCl[] = {FolgeCl};
constexpr FolgenAngebot Folgen[] = {{0, FolgenCl}};

constexpr ModusBeschreibung Modi[] = {
    {ligaphase::Modus,
     L"Champions League/ Europe League Format 36 TLN/Playoff",
     9,
     0,
     nullptr,
     {TeilTabellenTyp | TeilPunkte | TeilFolge | TeilEinheit,
      Werte,
      {},
      nullptr,
      Typen,
      false,
      false,
      Folgen}},
};

// Hinter der Ligaphase gibt es keine Satzrunden.
const KoPhase Phasen[] = {
    {1, SlotKO, L"cko", KOTurnierDok::ModusEinfach, false, nullptr, L"KO", 3, IDR_KO_MENUE, L"KO Optionen",
     L"KO Optionen"},
    {2, SlotKO, L"cko", KOTurnierDok::ModusDoppelt, false, nullptr, L"KO", 3, IDR_KO_MENUE, L"KO Optionen",
     L"KO Optionen"},
    {3, SlotRnd, L"c8r", runden::ModusRunden, true, &runden::SetzeAuswaertsRegel, L"RND", 4,
     runden::MenueRunden, L"RND Optionen", L"RND Optionen", 1, runden::BefehlImportRunden},
    {4, SlotRndHR, L"c8h", runden::ModusHinRueck, true, &runden::SetzeAuswaertsRegel, L"RNDHR", 5,
     runden::MenueHinRueck, L"RNDHR Optionen", L"RNDHR Optionen", 1, runden::BefehlImportHinRueck},
};
const KoWirt Wirt{FolgeplanDialog::Fussball, false, Phasen};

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
