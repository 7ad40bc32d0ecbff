#include "app/modes/leaguephase/CL8Anmeldung.h"

#include "app/modes/knockout/KOAnmeldung.h"
#include "app/modes/leaguephase/CL8SPAnsicht.h"
#include "app/modes/leaguephase/CL8SPPhasenAnsicht.h"
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "app/modes/rounds/RundenAnmeldung.h"
#include "app/shell/kinds/AnsichtAnlegen.h"
#include "app/shell/kinds/OffenesTurnier.h"
#include "app/shell/kinds/PhasenSeiten.h"
#include "app/shell/kinds/PhasenWirt.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <new>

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

KvDokument* ErzeugeDokument() {
    return new (std::nothrow) CL8SPTurnierDok();
}

CL8SPTurnierDok* OffenesDokument(TurnierFrame& rahmen) {
    return dynamic_cast<CL8SPTurnierDok*>(rahmen.GetApp().GetDokument(SlotCL8SP));
}

// Die Tabelle rechts, die acht Spieltage und das Playoff in ihrem Reitercontainer über dem Rest; die Seite
// einer K.-o.-Phase legt deren Art an, sie kommt als letzter Reiter dazu (Daten ihrer Phase). Die Seite gehört
// dem Teil der Phase; geht sie, verlässt sie ihren Reiter von selbst (KvFensterTab).
bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* dok = dynamic_cast<CL8SPTurnierDok*>(art.Dokument.get());
    if (!dok || !ErzeugeCL8SPAnsicht(rahmen, *dok)) return false;
    auto reiter = LegeAnsichtAn<CL8SPReiter>(art);
    if (!reiter) return false;
    const KvRect client = rahmen.GetClientRect();
    if (!reiter->Create(0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER, client.left,
                        client.top, client.right, client.bottom, rahmen, CL8SPReiter::Id))
        return false;
    const bool angelegt = reiter->ErzeugeSpieltage(*dok);
    CL8SPReiter& container = *reiter;
    art.Haupt = std::move(reiter);
    if (!angelegt) return false;
    return LegePhasenSeitenAn(rahmen.GetApp().GetTurnier(), art, container, [&](OffeneArt& teil, const KoPhase* phase) {
        container.AddTab(teil.Haupt.get(), phase && phase->Reiter ? phase->Reiter : L"KO", false,
                         phase ? static_cast<unsigned long long>(phase->ReiterDaten) : CL8SPReiter::DatenKoBaum);
        return true;
    });
}

// Erst jetzt steht das Menü: der erste Spieltag bekommt seine Befehle und wird aktiv.
void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* reiter = dynamic_cast<CL8SPReiter*>(art.Haupt.get());
    CL8SPPhasenAnsicht* erster = reiter ? reiter->GetSpieltag(0) : nullptr;
    if (!erster) return;
    // Auch die Seite der K.-o.-Phase bekommt die Befehle ihres Menüs.
    phasenwirt::MeldeBefehleAn(rahmen, art, *erster);
    erster->Aktualisiere();
}

void StatusWerte(const KvDokument& dok, int werte[3]) {
    werte[0] = CL8SPTurnierDok::AnzahlSpieltage;
    if (const auto* cl8 = dynamic_cast<const CL8SPTurnierDok*>(&dok)) werte[1] = cl8->GetOffenePartien();
}

void ZeigeOffenePartien(TurnierFrame& rahmen, KvStatusBar& leiste) {
    if (const CL8SPTurnierDok* dok = OffenesDokument(rahmen)) {
        KvStringW text;
        text.Format(L"Noch offene Partien: %d", dok->GetOffenePartien());
        leiste.SetText(2, 0, text);
    }
}

void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    const CL8SPTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    const CL8Einstellungen e = dok->GetEinstellungen();
    dialog.FensterTitel = L"8 Spieltage + Playoff";
    dialog.Titel = e.Titel;
    dialog.Bezeichnung1 = e.Einheit;
    dialog.Bezeichnung2 = e.Einheit2;
    dialog.PunkteSieg = e.PunkteSieg;
    dialog.PunkteUnentschieden = e.PunkteUnentschieden;
    dialog.OpenligaImport = e.Liga;
    dialog.Halbzeit = e.Halbzeit;
    dialog.Spielzeit = e.Spielzeit;
}

void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    CL8SPTurnierDok* dok = OffenesDokument(rahmen);
    if (!dok) return;
    dok->SetzeEinstellungen({dialog.Titel, dialog.Bezeichnung1, dialog.Bezeichnung2, dialog.OpenligaImport,
                             dialog.PunkteSieg, dialog.PunkteUnentschieden, dialog.Halbzeit, dialog.Spielzeit});
    rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
}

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

    TurnierArtAnmeldung& a = art.Anmeldung;
    a.ErzeugeDokument = &ErzeugeDokument;
    a.ZeigeAnsichten = &ZeigeAnsichten;
    a.NachDemZeigen = &NachDemZeigen;
    a.StatusWerte = &StatusWerte;
    a.ZeigeOffenePartien = &ZeigeOffenePartien;
    a.FuelleEinstellungen = &FuelleEinstellungen;
    a.UebernimmEinstellungen = &UebernimmEinstellungen;
    TurnierArten::Melde(art);
}
