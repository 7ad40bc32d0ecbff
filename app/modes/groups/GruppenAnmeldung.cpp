#include "app/modes/groups/GruppenAnmeldung.h"

#include "app/modes/knockout/KOTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/KOAnsichtenIds.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"

namespace {

using namespace gruppen;
using namespace tabellenarten;
using neuesturnier::Ablehnen;

// ---------------------------------------------------------------------------------------------- Gruppe

constexpr AssistentWert Werte[] = {{AssistentFeld::Anzahl, L"8"},
                                   {AssistentFeld::Gruppen, L"2"},
                                   {AssistentFeld::Sieg, L"3"},
                                   {AssistentFeld::Unentschieden, L"1"}};
constexpr FolgenAngebot Folgen[] = {{0, FolgenFussball, 0, true}, {1, FolgenFussballKurz, 0, true}};
constexpr AssistentSeite Seite{TeilAnzahl | TeilGruppen | TeilTabellenTyp | TeilPunkte | TeilFolge |
                                   TeilEinheit,
                               Werte,
                               {},
                               nullptr,
                               TypenFussball,
                               false,
                               false,
                               Folgen};

bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    return neuesturnier::PruefeGruppen(e, 16, text, titel);
}

constexpr ModusBeschreibung Modi[] = {
    {ModusGruppe, L"Gruppe", 0, 2, &Pruefe, Seite},
    {ModusHinRueck, L"Gruppe Hin/Rückrunde", 1, 2, &Pruefe, Seite},
};

// Die K.-o.-Phasen hinter der Gruppenphase, wie der Folgeplan sie anbietet.
const KoPhase Phasen[] = {
    {1, SlotKO, L"gko", KOTurnierDok::ModusEinfach, false, nullptr, L"KO", 2, IDR_KO_MENUE, L"KO &Optionen",
     L"KO Optionen"},
    {2, SlotKO, L"gko", KOTurnierDok::ModusDoppelt, false, nullptr, L"KO", 2, IDR_KO_MENUE, L"KO &Optionen",
     L"KO Optionen"},
    {3, SlotRnd, L"gr", runden::ModusRunden, true, &runden::SetzeAuswaertsRegel, L"RND", 3,
     runden::MenueRunden, L"RND &Optionen", L"RND Optionen", 1, runden::BefehlImportRunden},
    {4, SlotRndHR, L"gh", runden::ModusHinRueck, true, &runden::SetzeAuswaertsRegel, L"RNDHR", 4,
     runden::MenueHinRueck, L"RNDHR &Optionen", L"RNDHR Optionen", 2, runden::BefehlImportHinRueck},
    {5, SlotSatzTurnier, L"gsz", runden::ModusSatz, true, &runden::SetzeSatzNachGruppen, L"Satz", 5,
     runden::MenueSatz, L"Satz &Optionen", L"Satz &Optionen", 1, runden::BefehlImportSatz},
};
const KoWirt Wirt{FolgeplanDialog::Fussball, true, Phasen};

// ---------------------------------------------------------------------------------------------- Satz Gruppe

constexpr AssistentWert WerteSatz[] = {{AssistentFeld::Anzahl, L"8"}, {AssistentFeld::Gruppen, L"2"},
                                       {AssistentFeld::Sieg, L"2"},   {AssistentFeld::Unentschieden, L"1"},
                                       {AssistentFeld::Spiele, L"1"}, {AssistentFeld::BesteAusZahl, L"9"}};
constexpr FolgenAngebot FolgenSatzGruppe[] = {{0, FolgenSatz}};

bool PruefeSatz(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int b = e.SatzBestOf;
    if ((e.BestOfFrei && b > 15) || b % 2 == 0)
        return Ablehnen(
            text, titel,
            L"Bei Satzmodus Gruppe sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
            L"Satzmodus Gruppe");
    return neuesturnier::PruefeGruppen(e, 8, text, titel);
}

constexpr ModusBeschreibung ModiSatz[] = {
    {ModusSatz,
     L"Satzmodus Gruppe",
     16,
     4,
     &PruefeSatz,
     {TeilAnzahl | TeilGruppen | TeilTabellenTyp | TeilPunkte | TeilBestOf | TeilBesteAus | TeilBesteAusZahl |
          TeilSpiele | TeilTiebreak | TeilRueckrunde | TeilFolge,
      WerteSatz,
      {},
      nullptr,
      TypenSatz,
      false,
      true,
      FolgenSatzGruppe}},
};

const KoPhase PhasenSatz[] = {
    {1, SlotSatzTurnier, L"gst", runden::ModusSatz, true, &runden::SetzeSatzNachSatzGruppen, L"Satz", 2,
     runden::MenueSatz, L"Satz &Optionen", L"Satz &Optionen", 1, runden::BefehlImportSatz},
    {2, SlotSatzTurnier, L"gst", runden::ModusSatz, true, &runden::SetzeSatzNachSatzGruppen, L"Satz", 2,
     runden::MenueSatz, L"Satz &Optionen", L"Satz &Optionen", 1, runden::BefehlImportSatz},
};
const KoWirt WirtSatz{FolgeplanDialog::Satz, false, PhasenSatz};

} // namespace

void MeldeGruppenAn() {
    TurnierArt gruppe{};
    gruppe.Slot = SlotGruppen;
    gruppe.DokumentKlasse = L"GruppenTurnierDok";
    gruppe.Bezeichnung = L"Gruppe";
    gruppe.Modi = Modi;
    gruppe.Kennung = L"grp";
    gruppe.DateiTyp = {L"Gruppe", L"*.grp", L"grp"};
    gruppe.Rang = {.Groesse = 4, .Haupt = 8, .Einstellungen = 10, .Partien = 1, .Laden = 0};
    gruppe.Menue = {MenueGruppe, L"Grp &Optionen", L"GRP Optionen"};
    gruppe.Befehle = {true, true, true};
    // Gruppen zeigen und drucken ihre Tabelle am Rand.
    gruppe.Vorschau = DruckAnsicht::Bereich;
    gruppe.Drucken = DruckAnsicht::Bereich;
    gruppe.Status = {L"Anzahl der noch zu spielenden Partien: %d", L"---"};
    gruppe.Wirt = &Wirt;
    TurnierArten::Melde(gruppe);

    TurnierArt satz{};
    satz.Slot = SlotSatzGrp;
    satz.DokumentKlasse = L"SatzGrpDok";
    satz.Bezeichnung = L"Satzmodus Gruppe";
    satz.Modi = ModiSatz;
    satz.Kennung = L"sgr";
    satz.DateiTyp = {L"Satz Gruppe", L"*.sgr", L"sgr"};
    satz.Rang = {.Groesse = 3, .Haupt = 4, .Einstellungen = 4, .Laden = 7};
    satz.Menue = {MenueSatz, L"Satz Grp Optionen", L"Satz Grp Optionen"};
    satz.Status = {L"Anzahl Gruppen: %d  Anzahl Partien pro Gruppe: %d", L"---"};
    satz.Wirt = &WirtSatz;
    TurnierArten::Melde(satz);
}
