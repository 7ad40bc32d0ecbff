/*
 * Registers three ice hockey kinds with the shell: groups, knockout rounds and the league phase.
 * For each kind a Zeige function creates the views, leaves a record of them in the OffeneArt and
 * hands the main view over to it; the matching Nach function later connects commands and focus,
 * the rounds and the league phase by way of that record. Groups and league phase are also hosts
 * that can carry the rounds as a further phase on a tab of their own. The tables and descriptors
 * above MeldeEishockeyAn are joined with names, file types and menus there.
 */
#include "app/modes/icehockey/EishockeyAnmeldung.h"

#include "app/modes/icehockey/ChlAnsicht.h"
#include "app/modes/icehockey/ChlDok.h"
#include "app/modes/icehockey/ChlTab.h"
#include "app/modes/icehockey/EishockeyGrpAnsicht.h"
#include "app/modes/icehockey/EishockeyGrpTab.h"
#include "app/modes/icehockey/EishockeyGruppeDok.h"
#include "app/modes/icehockey/EishockeyRundenAnsicht.h"
#include "app/modes/icehockey/EishockeyRundenDok.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/ArtAnmeldung.h"
#include "app/shell/kinds/EishockeyArt.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/PhasenSeiten.h"
#include "app/shell/kinds/PhasenWirt.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/UeberClientBereich.h"

namespace eishockey {

// Code 2 is the second phase entry of both hosts. Any other code sets the flag to false, so an
// earlier choice does not linger.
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
    // Label and ReiterDaten repeat what ChlTab uses in FuegeRundenSeiteHinzu (DatenRunden = 2); a
    // change here has to be made there as well.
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
// The table type decides which orders are on offer: type 1 has its own list with two orders by
// average.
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

// Was ZeigeGruppe anlegte: der Container in Haupt.
struct GruppenSicht {
    // Does not own the container; the pointer is good as long as art.Haupt holds it.
    EishockeyGrpTab* Tab = nullptr;
};

// Die Tabelle rechts, der Reitercontainer über dem Rest und darin die Seite der Runden, wenn es sie gibt.
bool ZeigeGruppe(ArtRahmen& rahmen, OffeneArt& art, EishockeyGruppeDok& dok, bool /*geoeffnet*/) {
    // The table comes first, because the container is laid over the area that remains beside it.
    if (!ErzeugeEishockeyGrpAnsicht(rahmen, SlotEishockeyGruppe, dok)) return false;
    auto tab = LegeAnsichtAn<EishockeyGrpTab>(art, dok, static_cast<AnsichtsRahmen&>(rahmen));
    if (!tab) return false;
    EishockeyGrpTab& container = *tab;
    if (!phasenwirt::LegeContainerAn(rahmen, art, container, EishockeyGrpTab::Id,
                                      [&container](CFenster& seite, const wchar_t* reiter, OffeneArt& /*teil*/) {
                                          container.SetSeite(&seite, reiter);
                                      }))
        return false;
    // Taken from the reference and not from tab, which is empty after the move below. The move
    // passes on ownership only; the container stays at its address.
    art.Merke(GruppenSicht{&container});
    art.Haupt = std::move(tab);
    return true;
}

// Die Befehle brauchen vom Container nur sein Fenster.
void NachGruppe(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    if (art.Haupt) phasenwirt::MeldeBefehleAn(rahmen, art, *art.Haupt);
}

// "in der Gruppe": die des gewählten Reiters; steht der Reiter der Phase vorn, bleibt die Leiste.
int OffeneDerGewaehltenGruppe(ArtRahmen& rahmen, const EishockeyGruppeDok& dok) {
    const GruppenSicht* sicht = GemerkteSicht<GruppenSicht>(rahmen, SlotEishockeyGruppe);
    // Without a record the count is that of group 0. An index that leads to no group ends in -1.
    const int g = sicht ? sicht->Tab->GewaehlteGruppe() : 0;
    const EishockeyGrp* gruppe = dok.GetGruppe(g);
    return gruppe ? gruppe->Offen : -1;
}

// Neue Punktwerte rechnen alle Punkte neu aus den Zählern und ordnen alle Gruppen neu.
constexpr ArtAnmeldung<EishockeyGruppeDok> AnmeldungGruppe = [] {
    auto a = eishockeyart::Art<EishockeyGruppeDok>(SlotEishockeyGruppe, &ZeigeGruppe, &NachGruppe,
                                                   L"Satz Grp Modus");
    // The two entries follow Teil1 and Teil2 in MeldeEishockeyAn: first the number of groups, then
    // the open games of the first group. Offene gives the count for the selected group and belongs
    // to the second part, as OffenePartien = 2 says there.
    a.Status[0] = &EishockeyGruppeDok::GetAnzahlGruppen;
    a.Status[1] = &EishockeyGruppeDok::GetOffeneErsteGruppe;
    a.Offene = &OffeneDerGewaehltenGruppe;
    return a;
}();

// Both entries describe the same page and the same file ending. Only the code differs, and through
// SetzeRueckspiele it decides whether the rounds have return legs.
const KoPhase PhasenGruppe[] = {Runden(1, L"gre"), Runden(2, L"gre")};
const KoWirt WirtGruppe{
    .Dialog = FolgeplanDialog::Eishockey, .SatzRundeErlaubt = false, .Phasen = PhasenGruppe};

// ---------------------------------------------------------------------------------------------- Runden

constexpr AssistentWert WerteRunden[] = {
    {AssistentFeld::Anzahl, L"0"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
// The size is chosen as a field, preset to 8, and not as a number of participants; that is why
// WerteRunden starts the number at 0. There is no Pruefe here: the field is checked by
// PruefeNeuRunden.
constexpr ModusBeschreibung ModiRunden[] = {
    {.Code = ModusRunden,
     .Name = L"Eishockey Runde",
     .Position = 12,
     .Seite = {.Frei = TeilFeld | TeilRueckspiel | TeilPlatz3 | TeilEinheit | TeilImport,
               .Werte = WerteRunden,
               .Feld = FeldKo,
               .FeldWahl = L"8"}},
};

// Das Feld ist eine Zweierpotenz von 4 bis 128; mit Import bestimmt die Datei es.
bool PruefeNeuRunden(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int n = e.FeldGroesse;
    // A power of two has a single bit set, so n & (n - 1) is 0: 8 & 7 gives 0 and passes, 12 & 11
    // gives 8 and is refused. The lower bound is needed as well, since 0 would pass the bit test.
    // With an import the field size is not looked at.
    if (e.Import ||
        (n >= EishockeyRundenDok::MinFeldAssistent && n <= EishockeyRundenDok::MaxFeld && (n & (n - 1)) == 0))
        return true;
    // Text and title are filled only on refusal; on success they stay as the caller passed them.
    text.Format(L"Das Teilnehmerfeld muss 4, 8, 16, 32, 64 oder 128 Teilnehmer haben, angegeben sind %d.", n);
    titel = L"Eishockey Runde";
    return false;
}

// Was ZeigeRunden anlegte und NachRunden braucht.
struct RundenSicht {
    EishockeyRundenAnsicht* Plan = nullptr;
};

// Allein über dem Client-Bereich; als Phase zeigt der Container des Wirts die Seite (RundenSeite).
bool ZeigeRunden(ArtRahmen& rahmen, OffeneArt& art, EishockeyRundenDok& dok, bool /*geoeffnet*/) {
    std::unique_ptr<EishockeyRundenAnsicht> ansicht = ErzeugeEishockeyRundenSeite(dok, rahmen,
                                                                                  rahmen.Eltern(), WS_VISIBLE);
    if (!ansicht) return false;
    // Has to stand before the move: afterwards ansicht is empty and get() would record a null
    // pointer, which NachRunden would then dereference.
    art.Merke(RundenSicht{ansicht.get()});
    art.Haupt = std::move(ansicht);
    return true;
}

void NachRunden(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    // Without the record of ZeigeRunden there is no view to connect, and nothing happens. The
    // recorded pointer does not own the view; art.Haupt does.
    const RundenSicht* sicht = art.Gemerkt<RundenSicht>();
    if (!sicht) return;
    EishockeyRundenAnsicht* ansicht = sicht->Plan;
    rahmen.LeiteBefehleAn(*ansicht);
    rahmen.Aktiviere(*ansicht);
    ansicht->Aktualisiere();
}

// The way in for a host. Unlike ZeigeRunden it passes no WS_VISIBLE and records nothing; the
// caller becomes the owner of the page.
std::unique_ptr<CFenster> RundenSeite(EishockeyRundenDok& dok, AnsichtsRahmen& rahmen, HWND eltern) {
    return ErzeugeEishockeyRundenSeite(dok, rahmen, eltern);
}

int OffeneDerAktuellenRunde(ArtRahmen& /*rahmen*/, const EishockeyRundenDok& dok) {
    return dok.GetOffeneDerRunde(dok.GetAktuelleRunde());
}

constexpr ArtAnmeldung<EishockeyRundenDok> AnmeldungRunden = [] {
    auto a = eishockeyart::Art<EishockeyRundenDok>(SlotEishockeyRunden, &ZeigeRunden, &NachRunden,
                                                   L"Satz Runden Modus");
    a.Seite = &RundenSeite;
    a.PruefeNeu = &PruefeNeuRunden;
    // The status value counts the open games of the first round, Offene those of the current one.
    // A second status value is not set, as Teil2 of this kind is the fixed text "---" without a
    // number.
    a.Status[0] = &EishockeyRundenDok::GetOffeneErsteRunde;
    a.Offene = &OffeneDerAktuellenRunde;
    return a;
}();

// ---------------------------------------------------------------------------------------------- Ligaphase

constexpr AssistentWert WerteLigaphase[] = {
    {AssistentFeld::Anzahl, L"24"}, {AssistentFeld::Sieg, L"3"}, {AssistentFeld::Unentschieden, L"1"}};
constexpr const wchar_t* FolgenChl[] = {FolgeChl};
constexpr const wchar_t* FolgenChlSchnitt[] = {FolgeChlSchnitt};
// One order per table type, so the type alone settles it. WaehleChlPlatzierung likewise offers a
// single order for each of the types 0 and 1.
constexpr FolgenAngebot FolgenLigaphase[] = {{.TabellenTyp = 0, .Folgen = FolgenChl},
                                             {.TabellenTyp = 1, .Folgen = FolgenChlSchnitt}};

// Has no Pruefe, unlike the groups: a new league phase is checked through PruefeNeu in
// AnmeldungLigaphase.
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

// Named arrays, because PruefeTeams takes both texts as template arguments and a string literal
// cannot stand there directly.
constexpr wchar_t Ligaphase[] = L"Die Ligaphase";
constexpr wchar_t LigaphaseTitel[] = L"Champions Hockey League";

// Was ZeigeLigaphase anlegte: der Container in Haupt, die Tabelle am Rand.
struct LigaphaseSicht {
    // Neither pointer owns its view, so nothing may be deleted through this record. The container
    // belongs to art.Haupt.
    ChlTab* Reiter = nullptr;
    ChlAnsicht* Tabelle = nullptr;
};

// Die Tabelle rechts, daneben der Reitercontainer mit einem Reiter je Spieltag.
bool ZeigeLigaphase(ArtRahmen& rahmen, OffeneArt& art, ChlDok& dok, bool /*geoeffnet*/) {
    ChlAnsicht* tabelle = ErzeugeChlAnsicht(rahmen, SlotChl, dok);
    if (!tabelle) return false;
    auto reiter = LegeAnsichtAn<ChlTab>(art, dok, static_cast<AnsichtsRahmen&>(rahmen));
    if (!reiter) return false;
    // This creates the container's window. ErzeugeSpieltage makes its pages children of that
    // window and therefore cannot run earlier.
    if (!LegeUeberClientBereichAn(rahmen, *reiter, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                  ChlTab::Id))
        return false;
    ChlTab& container = *reiter;
    tabelle->SetzeReiter(container);
    // The result is kept and not returned at once, so that record and container reach art even if
    // a page could not be created. With false, which also comes when there are no matchdays, the
    // phase pages below are not attempted.
    const bool angelegt = reiter->ErzeugeSpieltage(dok);
    art.Merke(LigaphaseSicht{&container, tabelle});
    art.Haupt = std::move(reiter);
    // Die K.-o.-Phase (Eishockey-Runden) als Reiter "Runden".
    return angelegt &&
           LegePhasenSeitenAn(rahmen, art, container, [&](OffeneArt& teil, const KoPhase* /*phase*/) {
               // The page is only lent; teil.Haupt goes on owning it. It is added after the
               // matchdays, so that their tab positions equal the matchday index: with six
               // matchdays they take 0 to 5 and the rounds take 6.
               return container.FuegeRundenSeiteHinzu(teil.Haupt.get());
           });
}

// Erst jetzt steht das Menü: seine Befehle gehen an die Tabelle.
void NachDemZeigenLigaphase(ArtRahmen& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    const LigaphaseSicht* sicht = art.Gemerkt<LigaphaseSicht>();
    if (!sicht) return;
    ChlTab* reiter = sicht->Reiter;
    ChlAnsicht* tabelle = sicht->Tabelle;
    // Die Befehle gehen an die Tabelle und an die Seite der K.-o.-Phase; aktiv ist der Container.
    phasenwirt::MeldeBefehleAn(rahmen, art, *tabelle);
    rahmen.Aktiviere(*reiter);
    // Lays the page out a second time: ErzeugeSpieltage already did so, but before the menu was
    // there. If no matchday is in front, nothing is done here.
    if (CHlPhasenAnsicht* seite = reiter->GetAktivenSpieltag()) seite->Aktualisiere();
}

const KoPhase PhasenLigaphase[] = {Runden(1, L"chr"), Runden(2, L"chr")};
const KoWirt WirtLigaphase{
    .Dialog = FolgeplanDialog::Eishockey, .SatzRundeErlaubt = false, .Phasen = PhasenLigaphase};

// Die Ligaphase hat keinen Einstellungsdialog.
constexpr ArtAnmeldung<ChlDok> AnmeldungLigaphase = [] {
    // The nullptr stands where the other two kinds name their settings dialog text; Einstellungen
    // = -1 in the Rang of this kind goes with it.
    auto a = eishockeyart::Art<ChlDok>(SlotChl, &ZeigeLigaphase, &NachDemZeigenLigaphase, nullptr);
    a.PruefeNeu = &eishockeyart::PruefeTeams<ChlDok, Ligaphase, LigaphaseTitel>;
    a.Status[0] = &ChlDok::GetOffenePartien;
    return a;
}();

} // namespace

// The descriptors are template arguments and so must be constant expressions; texts, menus and
// hosts are passed as ordinary values. WirtGruppe and WirtLigaphase are handed over by address and
// therefore live at namespace scope.
void MeldeEishockeyAn() {
    MeldeAn<AnmeldungGruppe>(
        {.DokumentKlasse = L"EishockeyGruppeDok",
         .Bezeichnung = L"Eishockey Grp",
         .Modi = ModiGruppe,
         .Kennung = L"egr",
         .DateiTyp = {L"Eishockey Gruppe", L"*.egr", L"egr"},
         .Rang = {.Groesse = 2, .Haupt = 2, .Einstellungen = 2, .Partien = 3, .Laden = 8},
         .Menue = {MenueGruppe, L"Eishockey Gruppe Optionen", L"Eishockey Gruppe Optionen"},
         .Status = {.Teil1 = L"Anzahl Gruppen: %d",
                    .Teil2 = L"Anzahl offener Partien in der Gruppe: %d",
                    .OffenePartien = 2},
         .Bereich = {.Breite = 795, .Hoehe = 845, .Id = 49104},
         .Wirt = &WirtGruppe});

    // Standing alone, the rounds use the file ending kvt; as a phase they use gre or chr from
    // Runden. They name no Wirt, because they are carried by the other two kinds and carry no
    // phase themselves.
    MeldeAn<AnmeldungRunden>(
        {.DokumentKlasse = L"EishockeyRundenDok",
         .Bezeichnung = L"Eishockey Runde",
         .Modi = ModiRunden,
         .Kennung = L"Eishockey Runde",
         .KvtKennung = true,
         .DateiTyp = {L"Eishockey Runde", L"*.kvt", L"kvt"},
         .Rang = {.Groesse = 9, .Haupt = 3, .Einstellungen = 3, .Partien = 4},
         .Menue = {MenueRunden, L"Eishockey Runden Optionen", L"Eishockey Runden Optionen"},
         // Die Runden drucken nichts: "Seitenansicht" und "Drucken" bleiben grau.
         .Befehle = {false, false, true},
         .Status = {.Teil1 = L"Offene Partien %d", .Teil2 = L"---", .OffenePartien = 1},
         .Import = ImportWeg::NurCsv});

    // Import goes together with TeilImport in the modes: league phase and rounds have both, the
    // groups have neither. Whoever opens the import for another kind has to set it in both places.
    MeldeAn<AnmeldungLigaphase>(
        {.DokumentKlasse = L"ChlDok",
         .Bezeichnung = L"Champions Hockey League",
         .Modi = ModiLigaphase,
         .Kennung = L"chl",
         .DateiTyp = {L"Champions Hockey League", L"*.chl", L"chl"},
         .Rang = {.Groesse = 1, .Haupt = 1, .Einstellungen = -1, .Partien = 0, .Laden = 9},
         .Menue = {MenueLigaphase, L"Chl Optionen", L"Chl Optionen"},
         .Status = {.Teil1 = L"Anzahl offener Spiele: %d", .Teil2 = L"---", .OffenePartien = 1},
         .Bereich = {.Breite = 795, .Hoehe = 850, .Id = 49104},
         .Import = ImportWeg::NurCsv,
         .Wirt = &WirtLigaphase});
}
