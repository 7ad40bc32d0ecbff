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
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/PhasenSeiten.h"
#include "app/shell/kinds/PhasenWirt.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <new>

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

KvDokument* ErzeugeGruppe() {
    return new (std::nothrow) EishockeyGruppeDok();
}

void StatusGruppe(const KvDokument& dok, int werte[3]) {
    if (const auto* gruppe = dynamic_cast<const EishockeyGruppeDok*>(&dok)) {
        werte[0] = gruppe->GetAnzahlGruppen();
        werte[1] = gruppe->GetOffenePartien();
    }
}

EishockeyGruppeDok* OffeneGruppe(TurnierFrame& rahmen) {
    return dynamic_cast<EishockeyGruppeDok*>(rahmen.GetApp().GetDokument(SlotEishockeyGruppe));
}

void FuelleGruppe(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    EishockeyGruppeDok* dok = OffeneGruppe(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Satz Grp Modus";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetKuerzel();
    dialog.PunkteSieg = dok->GetPunktwerte().Sieg;
    dialog.PunkteUnentschieden = dok->GetPunkteUnentschieden();
    dialog.PunkteOTS = dok->GetPunktwerte().OvertimeSieg;
    dialog.PunkteOTN = dok->GetPunktwerte().OvertimeNiederlage;
    dialog.PunktePS = dok->GetPunktwerte().PenaltySieg;
    dialog.PunktePN = dok->GetPunktwerte().PenaltyNiederlage;
}

// Nach "OK": Titel, neue Punktwerte (alle Punkte neu aus den Zählern, alle Gruppen neu geordnet).
void UebernimmGruppe(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    EishockeyGruppeDok* dok = OffeneGruppe(rahmen);
    if (!dok) return;
    dok->SetzeTitel(dialog.Titel, dialog.Bezeichnung1);
    dok->SetzePunktwerte(
        {dialog.PunkteSieg, dialog.PunkteOTS, dialog.PunkteOTN, dialog.PunktePS, dialog.PunktePN},
        dialog.PunkteUnentschieden);
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

void OffeneGruppenPartien(TurnierFrame& rahmen, KvStatusBar& leiste) {
    EishockeyGruppeDok* dok = OffeneGruppe(rahmen);
    if (!dok) return;
    KvStringW text;
    text.Format(L"Anzahl offener Partien in der Gruppe: %d", dok->GetOffenePartien());
    leiste.SetText(2, 0, text);
}

// Die Tabelle rechts, der Reitercontainer über dem Rest und darin die Seite der Runden, wenn es sie gibt.
bool ZeigeGruppe(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<EishockeyGruppeDok*>(art.Dokument.get());
    if (!dok || !ErzeugeEishockeyGrpAnsicht(rahmen, *dok)) return false;
    auto tab = LegeAnsichtAn<EishockeyGrpTab>(art);
    if (!tab) return false;
    tab->SetGruppen(dok);
    EishockeyGrpTab& container = *tab;
    if (!phasenwirt::LegeContainerAn(rahmen, art, container, EishockeyGrpTab::Id,
                                      [&container](CFenster& seite, const wchar_t* reiter, OffeneArt& /*teil*/) {
                                          container.SetSeite(&seite, reiter);
                                      }))
        return false;
    art.Haupt = std::move(tab);
    return true;
}

void NachGruppe(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    if (auto* tab = dynamic_cast<EishockeyGrpTab*>(art.Haupt.get())) phasenwirt::MeldeBefehleAn(rahmen, art, *tab);
}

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

KvDokument* ErzeugeRunden() {
    return new (std::nothrow) EishockeyRundenDok();
}

// Das Feld ist eine Zweierpotenz von 4 bis 128; mit Import bestimmt die Datei es.
bool PruefeNeuRunden(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int n = e.FeldGroesse;
    if (e.Import || (n >= EishockeyRundenDok::MinFeld && n <= EishockeyRundenDok::MaxFeld && (n & (n - 1)) == 0))
        return true;
    text.Format(L"Das Teilnehmerfeld muss 4, 8, 16, 32, 64 oder 128 Teilnehmer haben, angegeben sind %d.", n);
    titel = L"Eishockey Runde";
    return false;
}

// Nach "Import": das Feld aus der CSV-Datei, der Rest aus den Einstellungen des Assistenten.
bool RundenAusCsv(KvDokument& dok, const KvStringW& pfad) {
    auto* runden = dynamic_cast<EishockeyRundenDok*>(&dok);
    return runden && runden->GetUmgebung() &&
           runden->ErstelleAusCsv(pfad, runden->GetUmgebung()->GetEinstellungen());
}

bool LigaphaseAusCsv(KvDokument& dok, const KvStringW& pfad) {
    auto* chl = dynamic_cast<ChlDok*>(&dok);
    return chl && chl->GetUmgebung() && chl->ErstelleAusCsv(pfad, chl->GetUmgebung()->GetEinstellungen());
}

// Allein über dem Client-Bereich; als Phase zeigt der Container des Wirts die Seite (RundenSeite).
bool ZeigeRunden(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    if (!art.Dokument) return false;
    art.Haupt = ErzeugeEishockeyRundenSeite(*art.Dokument, rahmen, WS_VISIBLE);
    return art.Haupt != nullptr;
}

void NachRunden(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* ansicht = dynamic_cast<EishockeyRundenAnsicht*>(art.Haupt.get());
    if (!ansicht) return;
    rahmen.KvXCommandMessage(ansicht);
    rahmen.SetAktiveAnsicht(ansicht);
    ansicht->Aktualisiere();
}

EishockeyRundenDok* OffeneRunden(TurnierFrame& rahmen);

// Allein: die Statuszeile folgt jedem Ergebnis (als Phase schreibt der Wirt seine).
void OffeneRundenPartien(TurnierFrame& rahmen, KvStatusBar& leiste) {
    EishockeyRundenDok* dok = OffeneRunden(rahmen);
    if (!dok || dok->IstKoPhase()) return;
    KvStringW text;
    text.Format(L"Offene Partien %d", dok->GetOffenePartien());
    leiste.SetText(1, 0, text);
}

std::unique_ptr<CFenster> RundenSeite(KvDokument& dok, HWND eltern) {
    return ErzeugeEishockeyRundenSeite(dok, eltern);
}

void StatusRunden(const KvDokument& dok, int werte[3]) {
    if (const auto* runden = dynamic_cast<const EishockeyRundenDok*>(&dok)) werte[0] = runden->GetOffenePartien();
}

EishockeyRundenDok* OffeneRunden(TurnierFrame& rahmen) {
    return dynamic_cast<EishockeyRundenDok*>(rahmen.GetApp().GetDokument(SlotEishockeyRunden));
}

void FuelleRunden(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    EishockeyRundenDok* dok = OffeneRunden(rahmen);
    if (!dok) return;
    dialog.FensterTitel = L"Satz Runden Modus";
    dialog.Titel = dok->GetTitel();
    dialog.Bezeichnung1 = dok->GetKuerzel();
}

void UebernimmRunden(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    EishockeyRundenDok* dok = OffeneRunden(rahmen);
    if (!dok) return;
    dok->SetzeTitel(dialog.Titel, dialog.Bezeichnung1);
    if (!dok->IstKoPhase()) rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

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

KvDokument* ErzeugeLigaphase() {
    return new (std::nothrow) ChlDok();
}

bool PruefeNeuLigaphase(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int n = e.AnzahlTeilnehmer;
    if (e.Import || (n >= ChlDok::MinTeams && n <= ChlDok::MaxTeams)) return true;
    text.Format(L"Die Ligaphase braucht %d bis %d Mannschaften, angegeben sind %d.", ChlDok::MinTeams,
                ChlDok::MaxTeams, n);
    titel = L"Champions Hockey League";
    return false;
}

void StatusLigaphase(const KvDokument& dok, int werte[3]) {
    if (const auto* chl = dynamic_cast<const ChlDok*>(&dok)) werte[0] = chl->GetOffenePartien();
}

// Die Tabelle rechts, daneben der Reitercontainer mit einem Reiter je Spieltag.
bool ZeigeLigaphase(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<ChlDok*>(art.Dokument.get());
    if (!dok || !ErzeugeChlAnsicht(rahmen, *dok)) return false;
    auto reiter = LegeAnsichtAn<ChlTab>(art);
    if (!reiter) return false;
    const KvRect client = rahmen.GetClientRect();
    if (!reiter->Create(0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client.left, client.top,
                        client.right, client.bottom, rahmen, ChlTab::Id))
        return false;
    ChlTab& container = *reiter;
    const bool angelegt = reiter->ErzeugeSpieltage(*dok);
    art.Haupt = std::move(reiter);
    // Die K.-o.-Phase (Eishockey-Runden) als Reiter "Runden".
    return angelegt && LegePhasenSeitenAn(rahmen.GetApp().GetTurnier(), art, container,
                                          [&](OffeneArt& teil, const KoPhase* /*phase*/) {
                                              return container.FuegeRundenSeiteHinzu(
                                                  dynamic_cast<KvAnsicht*>(teil.Haupt.get()));
                                          });
}

// Erst jetzt steht das Menü: seine Befehle gehen an die Tabelle.
void NachDemZeigenLigaphase(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* reiter = dynamic_cast<ChlTab*>(art.Haupt.get());
    auto* tabelle = dynamic_cast<ChlAnsicht*>(art.Bereich.get());
    if (!reiter || !tabelle) return;
    // Die Befehle gehen an die Tabelle und an die Seite der K.-o.-Phase; aktiv ist der Container.
    phasenwirt::MeldeBefehleAn(rahmen, art, *tabelle);
    rahmen.SetAktiveAnsicht(reiter);
    if (CHlPhasenAnsicht* seite = reiter->GetAktivenSpieltag()) seite->Aktualisiere();
}

// Dieselbe Zeile, die der Rahmen beim Zeigen schreibt, mit der Zahl von jetzt.
void OffeneSpieleLigaphase(TurnierFrame& rahmen, KvStatusBar& leiste) {
    const auto* chl = dynamic_cast<const ChlDok*>(rahmen.GetApp().GetDokument(SlotChl));
    if (!chl) return;
    KvStringW text;
    text.Format(L"Anzahl offener Spiele: %d", chl->GetOffenePartien());
    leiste.SetText(1, 0, text);
}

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
    gruppe.Anmeldung.ErzeugeDokument = &ErzeugeGruppe;
    gruppe.Anmeldung.StatusWerte = &StatusGruppe;
    gruppe.Anmeldung.ZeigeAnsichten = &ZeigeGruppe;
    gruppe.Anmeldung.NachDemZeigen = &NachGruppe;
    gruppe.Anmeldung.ZeigeOffenePartien = &OffeneGruppenPartien;
    gruppe.Anmeldung.FuelleEinstellungen = &FuelleGruppe;
    gruppe.Anmeldung.UebernimmEinstellungen = &UebernimmGruppe;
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
    runden.Anmeldung.ErzeugeDokument = &ErzeugeRunden;
    runden.Anmeldung.PruefeNeu = &PruefeNeuRunden;
    runden.Anmeldung.ErstelleAusCsv = &RundenAusCsv;
    runden.Anmeldung.StatusWerte = &StatusRunden;
    runden.Anmeldung.ZeigeAnsichten = &ZeigeRunden;
    runden.Anmeldung.NachDemZeigen = &NachRunden;
    runden.Anmeldung.ErzeugeSeite = &RundenSeite;
    runden.Anmeldung.ZeigeOffenePartien = &OffeneRundenPartien;
    runden.Anmeldung.FuelleEinstellungen = &FuelleRunden;
    runden.Anmeldung.UebernimmEinstellungen = &UebernimmRunden;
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
    ligaphase.Anmeldung.ErzeugeDokument = &ErzeugeLigaphase;
    ligaphase.Anmeldung.PruefeNeu = &PruefeNeuLigaphase;
    ligaphase.Anmeldung.ErstelleAusCsv = &LigaphaseAusCsv;
    ligaphase.Anmeldung.ZeigeAnsichten = &ZeigeLigaphase;
    ligaphase.Anmeldung.NachDemZeigen = &NachDemZeigenLigaphase;
    ligaphase.Anmeldung.ZeigeOffenePartien = &OffeneSpieleLigaphase;
    ligaphase.Anmeldung.StatusWerte = &StatusLigaphase;
    TurnierArten::Melde(ligaphase);
}
