/*
 * Registers the two group tournaments, Gruppe and Satzmodus Gruppe, with the shell's table of
 * tournament kinds. Most of it is constant data: wizard defaults, mode descriptions with their
 * check functions, the knockout phases that may follow, and the callbacks for an open tournament.
 * MeldeGruppenAn ties these tables together in one call per kind. After that the work runs through
 * function pointers: a mode's check judges the wizard's entries, ZeigeAnsichten builds the
 * windows, NachDemZeigen connects the commands, and UebernimmEinstellungen writes the settings
 * dialog back into the document.
 */
#include "app/modes/groups/GruppenAnmeldung.h"

#include "app/modes/groups/GruppenAnsicht.h"
#include "app/modes/groups/GruppenTab.h"
#include "app/modes/groups/GruppenTurnierDok.h"
#include "app/modes/groups/SatzGrpAnmeldung.h"
#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/resources/GruppenAnsichtenIds.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/PhasenWirt.h"
#include "app/shell/kinds/Tabellenarten.h"

#include <memory>

namespace {

using namespace gruppen;
using namespace tabellenarten;
using neuesturnier::Ablehnen;

// ---------------------------------------------------------------------------------------------- Gruppe

constexpr AssistentWert Werte[] = {{AssistentFeld::Anzahl, L"8"},
                                   {AssistentFeld::Gruppen, L"2"},
                                   {AssistentFeld::Sieg, L"3"},
                                   {AssistentFeld::Unentschieden, L"1"}};
// The follow-up plans on offer depend on the table type picked in the wizard: type 0 gets the full
// football list, type 1 the short one.
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenFussball, .Freigeben = true},
                                    {.TabellenTyp = 1, .Folgen = FolgenFussballKurz, .Freigeben = true}};
constexpr AssistentSeite Seite{
    .Frei = TeilAnzahl | TeilGruppen | TeilTabellenTyp | TeilPunkte | TeilFolge | TeilEinheit,
    .Werte = Werte,
    .Typen = TypenFussball,
    .Folgen = Folgen,
};

// Both football modes share this check; the set variant below hands 8 instead of 16 to the same
// function.
bool Pruefe(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    return neuesturnier::PruefeGruppen(e, 16, text, titel);
}

// The two modes differ in code, name and position; check, minimum of two participants and wizard
// page are the same, so a change to Seite reaches both.
constexpr ModusBeschreibung Modi[] = {
    {.Code = ModusGruppe,
     .Name = L"Gruppe",
     .Position = 0,
     .MindestTeilnehmer = 2,
     .Pruefe = &Pruefe,
     .Seite = Seite},
    {.Code = ModusHinRueck,
     .Name = L"Gruppe Hin/Rückrunde",
     .Position = 1,
     .MindestTeilnehmer = 2,
     .Pruefe = &Pruefe,
     .Seite = Seite},
};

// Die K.-o.-Phasen hinter der Gruppenphase, wie der Folgeplan sie anbietet.
const KoPhase Phasen[] = {
    KoBaumAlsPhase(1, L"gko", 2, L"KO &Optionen", L"KO Optionen"),
    KoBaumAlsPhase(2, L"gko", 2, L"KO &Optionen", L"KO Optionen"),
    runden::EinfachAlsPhase(3, L"gr", 3, L"RND &Optionen", L"RND Optionen"),
    runden::HinRueckAlsPhase(4, L"gh", 4, L"RNDHR &Optionen", L"RNDHR Optionen", 2),
    runden::SatzAlsPhase(5, L"gsz", 5, &runden::SetzeSatzNachGruppen),
};
// MeldeGruppenAn passes on the address of this object, so it stands at namespace scope and lives
// as long as the program.
const KoWirt Wirt{.Dialog = FolgeplanDialog::Fussball, .SatzRundeErlaubt = true, .Phasen = Phasen};

// The header repeats the resource number as a plain constant; if the two drift apart, the build
// stops here instead of the kind loading a wrong menu.
static_assert(MenueGruppe == IDR_GRP_MENUE, "das Menü der Art ist die Ressource");

// Die Tabelle rechts, der Reitercontainer über dem Rest und darin die Seite der K.-o.-Phase, wenn deren Art
// eine Seite mitbringt.
bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, GruppenTurnierDok& dok, bool /*geoeffnet*/) {
    // The table comes first and the tab container after it. If the table's window fails, && skips
    // the container and the result is false, as it is when the container itself fails.
    return ErzeugeGruppenBereich(rahmen, SlotGruppen, dok) &&
           phasenwirt::LegeGruppenContainerAn<GruppenTab>(rahmen, art, dok) != nullptr;
}

// Die Befehle brauchen vom Container nur sein Fenster.
void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    // Haupt can be null, and it is dereferenced for the call, so without a container no commands
    // are connected.
    if (art.Haupt) phasenwirt::MeldeBefehleAn(rahmen, art, *art.Haupt);
}

// Copies the confirmed dialog fields into the document. Sorting stands last so that the tables are
// ordered after the new points for win and draw have been set.
void UebernimmEinstellungen(ArtRahmen& /*rahmen*/, GruppenTurnierDok& dok, const EinstellungsFelder& dialog) {
    dok.SetTitel(dialog.Titel);
    dok.SetEinheiten(dialog.Bezeichnung1, dialog.Bezeichnung2);
    dok.SetLigaPfad(dialog.OpenligaImport);
    dok.SetSpielzeiten(dialog.Halbzeit, dialog.Spielzeit);
    dok.SetzePunkte(dialog.PunkteSieg, dialog.PunkteUnentschieden);
    dok.SortiereTabellen();
}

// Passed to MeldeAn as a template argument, which is why it has to be constexpr and may hold
// nothing but compile-time constants such as function and member pointers.
constexpr ArtAnmeldung<GruppenTurnierDok> Anmeldung{
    .Slot = SlotGruppen,
    .Zeige = &ZeigeAnsichten,
    .NachDemZeigen = &NachDemZeigen,
    .PruefeNeu = &GruppenTurnierDok::PlanGilt,
    .Status = {&GruppenTurnierDok::GetOffenePartien},
    .EinstellungsTitel = L"Gruppe",
    .Fuelle = &artanmeldung::FuelleFussball<GruppenTurnierDok>,
    .Uebernimm = &UebernimmEinstellungen,
};

// ---------------------------------------------------------------------------------------------- Satz Gruppe

constexpr AssistentWert WerteSatz[] = {{AssistentFeld::Anzahl, L"8"}, {AssistentFeld::Gruppen, L"2"},
                                       {AssistentFeld::Sieg, L"2"},   {AssistentFeld::Unentschieden, L"1"},
                                       {AssistentFeld::Spiele, L"1"}, {AssistentFeld::BesteAusZahl, L"9"}};
constexpr FolgenAngebot FolgenSatzGruppe[] = {{.TabellenTyp = 0, .Folgen = FolgenSatz}};

// Checks the number of sets first and leaves participants and groups to the shared check, so a bad
// set count is reported before any group problem.
bool PruefeSatz(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int b = e.SatzBestOf;
    // Even numbers are refused in either case, the limit of 15 applies only while BestOfFrei is
    // set. 9 passes, 10 and 0 are refused, and 17 is refused with BestOfFrei but goes on to the
    // group check without it.
    if ((e.BestOfFrei && b > 15) || b % 2 == 0)
        return Ablehnen(
            text, titel,
            L"Bei Satzmodus Gruppe sind nicht mehr als 15 Sätze möglich und Anzahl muss ungerade sein",
            L"Satzmodus Gruppe");
    return neuesturnier::PruefeGruppen(e, 8, text, titel);
}

// Code and Position are independent: this mode has code 13 but position 16. It asks for at least
// four participants, where the football modes accept two.
constexpr ModusBeschreibung ModiSatz[] = {
    {.Code = ModusSatz,
     .Name = L"Satzmodus Gruppe",
     .Position = 16,
     .MindestTeilnehmer = 4,
     .Pruefe = &PruefeSatz,
     .Seite = {.Frei = TeilAnzahl | TeilGruppen | TeilTabellenTyp | TeilPunkte | TeilBestOf | TeilBesteAus |
                       TeilBesteAusZahl | TeilSpiele | TeilTiebreak | TeilRueckrunde | TeilFolge,
               .Werte = WerteSatz,
               .Typen = TypenSatz,
               .Beste3 = true,
               .Folgen = FolgenSatzGruppe}},
};

// Both entries create the same set phase with the same key and the same filling function; they
// differ only in their first number.
const KoPhase PhasenSatz[] = {runden::SatzAlsPhase(1, L"gst", 2, &runden::SetzeSatzNachSatzGruppen),
                              runden::SatzAlsPhase(2, L"gst", 2, &runden::SetzeSatzNachSatzGruppen)};
const KoWirt WirtSatz{.Dialog = FolgeplanDialog::Satz, .SatzRundeErlaubt = false, .Phasen = PhasenSatz};

} // namespace

void MeldeGruppenAn() {
    // Template argument and parameter split the registration: Anmeldung carries the behaviour
    // bound to the document class, this structure the texts, ranks, file type and tables.
    MeldeAn<Anmeldung>({.DokumentKlasse = L"GruppenTurnierDok",
                        .Bezeichnung = L"Gruppe",
                        .Modi = Modi,
                        .Kennung = L"grp",
                        .DateiTyp = {L"Gruppe", L"*.grp", L"grp"},
                        .Rang = {.Groesse = 4, .Haupt = 8, .Einstellungen = 10, .Partien = 1, .Laden = 0},
                        .Menue = {MenueGruppe, L"Grp &Optionen", L"GRP Optionen"},
                        .Befehle = {true, true, true},
                        // Gruppen zeigen und drucken ihre Tabelle am Rand.
                        .Vorschau = DruckAnsicht::Bereich,
                        .Drucken = DruckAnsicht::Bereich,
                        .Status = {.Teil1 = L"Anzahl der noch zu spielenden Partien: %d",
                                   .Teil2 = L"---",
                                   .OffenePartien = 1},
                        .Bereich = {.Breite = 220, .Hoehe = 400, .Id = 49104},
                        .Wirt = &Wirt});

    // The set variant goes through its own registration function, so its document class need not
    // be known here. Vorschau, Drucken and Befehle are not set and keep the defaults of the
    // structure.
    MeldeSatzGrpAn({.DokumentKlasse = L"SatzGrpDok",
                    .Bezeichnung = L"Satzmodus Gruppe",
                    .Modi = ModiSatz,
                    .Kennung = L"sgr",
                    .DateiTyp = {L"Satz Gruppe", L"*.sgr", L"sgr"},
                    .Rang = {.Groesse = 3, .Haupt = 4, .Einstellungen = 4, .Laden = 7},
                    .Menue = {MenueSatz, L"Satz Grp Optionen", L"Satz Grp Optionen"},
                    .Status = {L"Anzahl Gruppen: %d  Anzahl Partien pro Gruppe: %d", L"---"},
                    .Bereich = {.Breite = 220, .Hoehe = 400, .Id = 49104},
                    .Wirt = &WirtSatz});
}
