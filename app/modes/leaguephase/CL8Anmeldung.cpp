/*
 * Registers the league phase format with the shell. The tables at the top set what the wizard
 * offers and which phases can follow, and the functions below them are hooks for showing the views
 * and editing the settings; MeldeCL8An passes everything on in one call. ZeigeAnsichten builds the
 * views and leaves a Sicht in the OffeneArt, which NachDemZeigen picks up, so they have to run in
 * that order. FuelleEinstellungen and UebernimmEinstellungen carry the settings from the document
 * to the dialog and back.
 */
#include "app/modes/leaguephase/CL8Anmeldung.h"

#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/leaguephase/CL8SPAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPReiter.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/PhasenSeiten.h"
#include "app/shell/kinds/PhasenWirt.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/UeberClientBereich.h"

namespace {

using namespace tabellenarten;

constexpr AssistentWert Werte[] = {
    {AssistentFeld::Anzahl, L"36"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr const wchar_t* Typen[] = {FussballVoll};
constexpr const wchar_t* FolgenCl[] = {FolgeCl};
constexpr FolgenAngebot Folgen[] = {{.TabellenTyp = 0, .Folgen = FolgenCl}};

// Frei lists table type, points, follow-up and unit; the count of 36 preset in Werte is not among
// them.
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
// Handed over by address in MeldeCL8An, so it belongs at namespace scope, where it and Phasen live
// as long as the program.
const KoWirt Wirt{.Dialog = FolgeplanDialog::Fussball, .SatzRundeErlaubt = false, .Phasen = Phasen};

// Die Tabelle rechts, die acht Spieltage und das Playoff in ihrem Reitercontainer über dem Rest; die Seite
// einer K.-o.-Phase legt deren Art an, sie kommt als letzter Reiter dazu (Daten ihrer Phase). Die Seite gehört
// dem Teil der Phase; geht sie, verlässt sie ihren Reiter von selbst.
// Was ZeigeAnsichten anlegte und NachDemZeigen braucht.
struct Sicht {
    // Borrowed: the container belongs to art.Haupt, so this pointer is good only as long as that
    // view exists.
    CL8SPReiter* Reiter = nullptr;
};

bool ZeigeAnsichten(ArtRahmen& rahmen, OffeneArt& art, CL8SPTurnierDok& dok, bool /*geoeffnet*/) {
    if (!ErzeugeCL8SPAnsicht(rahmen, SlotCL8SP, dok)) return false;
    auto reiter = LegeAnsichtAn<CL8SPReiter>(art, static_cast<AnsichtsRahmen&>(rahmen));
    if (!reiter) return false;
    if (!LegeUeberClientBereichAn(rahmen, *reiter, L"ZiDezedirAnsicht",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER,
                                  CL8SPReiter::Id))
        return false;
    // The result is tested only after the container has moved into art, so a failure here still
    // leaves art as the owner of whatever was created.
    const bool angelegt = reiter->ErzeugeSpieltage(dok);
    CL8SPReiter& container = *reiter;
    art.Merke(Sicht{&container});
    // The move passes on ownership but not the object itself, so container and the pointer kept in
    // Sicht stay valid; reiter is empty from here on.
    art.Haupt = std::move(reiter);
    if (!angelegt) return false;
    return LegePhasenSeitenAn(rahmen, art, container, [&](OffeneArt& teil, const KoPhase* phase) {
        // Title and data fall back separately: without a phase the tab gets "KO" and DatenKoBaum,
        // while a phase that has no Reiter text is also titled "KO" but keeps its own ReiterDaten.
        const unsigned long long daten =
            phase ? static_cast<unsigned long long>(phase->ReiterDaten) : CL8SPReiter::DatenKoBaum;
        return container.AddTab(teil.Haupt.get(), phase && phase->Reiter ? phase->Reiter : L"KO", daten) >= 0;
    });
}

// Erst jetzt steht das Menü: der erste Spieltag bekommt seine Befehle; aktiv wird der gespeicherte Reiter.
void NachDemZeigen(ArtRahmen& rahmen, OffeneArt& art, bool geoeffnet) {
    // Null is passed down the chain, so the single test below covers a missing Sicht, a missing
    // container and a missing first matchday.
    const Sicht* sicht = art.Gemerkt<Sicht>();
    CL8SPReiter* reiter = sicht ? sicht->Reiter : nullptr;
    CL8SPPhasenAnsicht* erster = reiter ? reiter->GetSpieltag(0) : nullptr;
    if (!erster) return;
    // Auch die Seite der K.-o.-Phase bekommt die Befehle ihres Menüs.
    phasenwirt::MeldeBefehleAn(rahmen, art, *erster);
    erster->Aktualisiere();
    if (geoeffnet)
        reiter->ZeigeGespeichertenReiter();
    else
        reiter->SchalteImporte();
}

void FuelleEinstellungen(const CL8SPTurnierDok& dok, EinstellungsFelder& dialog) {
    const CL8Einstellungen e = dok.GetEinstellungen();
    dialog.Bezeichnung1 = e.Einheit;
    dialog.Bezeichnung2 = e.Einheit2;
    dialog.PunkteSieg = e.PunkteSieg;
    dialog.PunkteUnentschieden = e.PunkteUnentschieden;
    dialog.OpenligaImport = e.Liga;
    dialog.Halbzeit = e.Halbzeit;
    dialog.Spielzeit = e.Spielzeit;
}

void UebernimmEinstellungen(ArtRahmen& /*rahmen*/, CL8SPTurnierDok& dok, const EinstellungsFelder& dialog) {
    // The values are matched by position, so their order has to follow what SetzeEinstellungen
    // takes; two swapped neighbours of the same type, such as the points for win and draw, would
    // still compile.
    dok.SetzeEinstellungen({dialog.Titel, dialog.Bezeichnung1, dialog.Bezeichnung2, dialog.OpenligaImport,
                            dialog.PunkteSieg, dialog.PunkteUnentschieden, dialog.Halbzeit, dialog.Spielzeit});
}

constexpr ArtAnmeldung<CL8SPTurnierDok> Anmeldung{
    .Slot = SlotCL8SP,
    .Zeige = &ZeigeAnsichten,
    .NachDemZeigen = &NachDemZeigen,
    .Status = {&CL8SPTurnierDok::GetAnzahlSpieltage, &CL8SPTurnierDok::GetOffenePartien},
    .EinstellungsTitel = L"8 Spieltage + Playoff",
    .Fuelle = &FuelleEinstellungen,
    .Uebernimm = &UebernimmEinstellungen,
};

} // namespace

void MeldeCL8An() {
    MeldeAn<Anmeldung>({.DokumentKlasse = L"CL8SPTurnierDok",
                        .Bezeichnung = L"Champions League/ Europe League Format",
                        .Modi = Modi,
                        .Kennung = L"cl8",
                        .DateiTyp = {L"Champions League", L"*.cl8", L"cl8"},
                        .Rang = {.Groesse = 6, .Haupt = 9, .Einstellungen = 9, .Partien = 2, .Laden = 4},
                        .Menue = {ligaphase::Menue, L"CL8 Optionen", L" CL8 Optionen"},
                        .Status = {.Teil1 = L"Spieltage: %d und Playoff",
                                   .Teil2 = L"Noch offene Partien: %d",
                                   .OffenePartien = 2},
                        .Bereich = {.Breite = 220, .Hoehe = 400, .Id = 49106},
                        .Wirt = &Wirt});
}
