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

// Ein K.-o.-Baum als Phase; Code 1 einfach, Code 2 doppelt.
constexpr KoPhase KoBaum(int code, int modus) {
    return {.Code = code,
            .Ko = SlotKO,
            .Endung = L"cko",
            .Modus = modus,
            .PhasenMarke = false,
            .Reiter = L"KO",
            .ReiterDaten = 3,
            .MenueRessource = IDR_KO_MENUE,
            .MenueTitelNeu = L"KO Optionen",
            .MenueTitelOffen = L"KO Optionen"};
}

// Hinter der Ligaphase gibt es keine Satzrunden.
const KoPhase Phasen[] = {
    KoBaum(1, KOTurnierDok::ModusEinfach),
    KoBaum(2, KOTurnierDok::ModusDoppelt),
    {.Code = 3,
     .Ko = SlotRnd,
     .Endung = L"c8r",
     .Modus = runden::ModusRunden,
     .PhasenMarke = true,
     .Einstellungen = &runden::SetzeAuswaertsRegel,
     .Reiter = L"RND",
     .ReiterDaten = 4,
     .MenueRessource = runden::MenueRunden,
     .MenueTitelNeu = L"RND Optionen",
     .MenueTitelOffen = L"RND Optionen",
     .Grau = runden::BefehlImportRunden},
    {.Code = 4,
     .Ko = SlotRndHR,
     .Endung = L"c8h",
     .Modus = runden::ModusHinRueck,
     .PhasenMarke = true,
     .Einstellungen = &runden::SetzeAuswaertsRegel,
     .Reiter = L"RNDHR",
     .ReiterDaten = 5,
     .MenueRessource = runden::MenueHinRueck,
     .MenueTitelNeu = L"RNDHR Optionen",
     .MenueTitelOffen = L"RNDHR Optionen",
     .Grau = runden::BefehlImportHinRueck},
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
