#include "app/modes/rounds/RundenAnmeldung.h"

#include "app/modes/rounds/RndAnsicht.h"
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRAnsicht.h"
#include "app/modes/rounds/RndHRDok.h"
#include "app/modes/rounds/RundenKoAbgleich.h"
#include "app/modes/rounds/SatzPhasenAnsicht.h"
#include "app/modes/rounds/SatzTurnierDok.h"
#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/OffenesTurnier.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"
#include "app/shell/program/DialogEinstellungen.h"
#include "app/shell/program/TurnierApp.h"
#include "app/shell/program/TurnierFrame.h"

#include <memory>
#include <new>
#include <type_traits>

namespace runden {

void SetzeAuswaertsRegel(const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    e.TabellenOption = wahl.AuswaertsDoppelt ? 11 : 10;
}

void SetzeSatzNachGruppen(const FolgeplanWahl& /*wahl*/, ModusEinstellungen& e) {
    e.Rueckrunde = false;
    e.TabellenOption = 0;
    SetzeSatzBestOf(e, 1);
}

void SetzeSatzNachSatzGruppen(const FolgeplanWahl& wahl, ModusEinstellungen& e) {
    e.Rueckrunde = wahl.Code == 2;
    SetzeSatzBestOf(e, wahl.SatzBestOf);
}

} // namespace runden

namespace {

using namespace runden;
using namespace tabellenarten;
using neuesturnier::Ablehnen;

// ------------------------------------------------------------------------------------------ Runden

constexpr const wchar_t* FeldRunden[] = {L"2", L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
constexpr ModusBeschreibung ModiRunden[] = {
    {.Code = ModusRunden,
     .Name = L"Runden",
     .Position = 6,
     .Seite = {.Frei = TeilFeld | TeilEinheit | TeilImport, .Feld = FeldRunden, .FeldWahl = L"4"}},
};

// ------------------------------------------------------------------------------------------ Hin/Rückrunden

constexpr const wchar_t* AuswaertsRegeln[] = {L"Auswärtstor zählt einfach", L"Auswärtstor zählt doppelt"};
// Ohne Tabellentypen bietet der Modus die Auswärtstorregel an (Daten 10 und 11).
constexpr FolgenAngebot FolgenHinRueck[] = {{.TabellenTyp = -1, .Folgen = AuswaertsRegeln, .ErsteDaten = 10}};
constexpr ModusBeschreibung ModiHinRueck[] = {
    {.Code = ModusHinRueck,
     .Name = L"Runden mit Hin/Rückspiel",
     .Position = 7,
     .Seite = {.Frei = TeilFeld | TeilFolge | TeilEinheit | TeilImport,
               .Feld = FeldKo,
               .FeldWahl = L"8",
               .Folgen = FolgenHinRueck}},
};

// ------------------------------------------------------------------------------------------ Satzrunden

constexpr const wchar_t* FeldSatz[] = {L"4", L"8", L"16", L"32", L"48", L"64", L"96", L"128"};
constexpr AssistentWert WerteSatz[] = {{AssistentFeld::Anzahl, L""}, {AssistentFeld::BesteAusZahl, L"9"}};

bool PruefeSatz(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    const int b = e.SatzBestOf;
    if (e.BestOfFrei && b > 41)
        return Ablehnen(text, titel, L"Bei Satzmodus nicht mehr als Bestof 41 möglich", L"Satzmodus");
    if (e.BestOfFrei && b % 2 == 0)
        return Ablehnen(text, titel, L"Bei Satzmodus nur ungerade Ziffern möglich", L"Satzmodus");
    if (e.Rueckrunde && (e.FeldGroesse == 48 || e.FeldGroesse == 96))
        return Ablehnen(text, titel, L"Bei Satzmodus mit Rückspiele keine 48 oder 96 Teilnehmer möglich",
                        L"Satzmodus");
    return true;
}

constexpr ModusBeschreibung ModiSatz[] = {
    {.Code = ModusSatz,
     .Name = L"Satzmodus rundenbasiert",
     .Position = 14,
     .Pruefe = &PruefeSatz,
     .Seite = {.Frei = TeilFeld | TeilBestOf | TeilBesteAus | TeilRueckrunde | TeilImport,
               .Werte = WerteSatz,
               .Feld = FeldSatz,
               .FeldWahl = L"4",
               .Beste3 = true}},
};

// ------------------------------------------------------------------------------------------ Anmeldung

template <class Dok> KvDokument* Erzeuge() {
    return new (std::nothrow) Dok();
}

// Die Ansicht einer Runden-Art: über dem Client-Bereich des Rahmens oder als Seite eines Wirts.
template <class Ansicht, class Dok>
std::unique_ptr<CFenster> ErzeugeAnsicht(KvDokument& dok, HWND eltern, unsigned long sichtbar) {
    auto* eigenes = dynamic_cast<Dok*>(&dok);
    if (!eigenes || !eltern) return nullptr;
    auto ansicht = std::make_unique<Ansicht>();
    ansicht->SetDokument(eigenes);
    RECT r{};
    ::GetClientRect(eltern, &r);
    if (!ansicht->Create(L"ZiDezedirAnsicht", 0, L"",
                         WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | sichtbar, 0, 0,
                         r.right, r.bottom, eltern, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Ansicht::Id))))
        return nullptr;
    return ansicht;
}

template <class Ansicht, class Dok> std::unique_ptr<CFenster> ErzeugeSeite(KvDokument& dok, HWND eltern) {
    return ErzeugeAnsicht<Ansicht, Dok>(dok, eltern, 0);
}

template <class Ansicht, class Dok> bool ZeigeAnsichten(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    if (!art.Dokument) return false;
    art.Haupt = ErzeugeAnsicht<Ansicht, Dok>(*art.Dokument, rahmen, WS_VISIBLE);
    return art.Haupt != nullptr;
}

// Erst jetzt steht das Menü: die Ansicht bekommt die Befehle des Rahmens, legt aus und wird aktiv.
template <class Ansicht> void NachDemZeigen(TurnierFrame& rahmen, OffeneArt& art, bool /*geoeffnet*/) {
    auto* ansicht = dynamic_cast<Ansicht*>(art.Haupt.get());
    if (!ansicht) return;
    if constexpr (std::is_same_v<Ansicht, RndHRAnsicht>) ansicht->ZeigeAuswaertsRegel();
    rahmen.KvXCommandMessage(ansicht);
    rahmen.SetAktiveAnsicht(ansicht);
    ansicht->Aktualisiere();
}

// Die Statuszeile der Satzrunden zeigt die Zahl der Runden.
void SatzStatus(const KvDokument& dok, int werte[3]) {
    if (const auto* satz = dynamic_cast<const SatzTurnierDok*>(&dok)) werte[0] = satz->GetAnzahlRunden();
}

bool PruefeRnd(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    if (!RndDok::Form(e.FeldGroesse).empty()) return true;
    text.Format(L"Runden brauchen 4, 8, 16, 32, 48, 64, 96 oder 128 Teilnehmer, angegeben sind %d.", e.FeldGroesse);
    titel = L"Teilnehmer";
    return false;
}

bool PruefeHinRueck(const ModusEinstellungen& e, KvStringW& text, KvStringW& titel) {
    if (RndHRDok::FeldGilt(e.FeldGroesse)) return true;
    text.Format(L"Runden mit Hin/Rückspiel brauchen 4, 8, 16, 32, 64 oder 128 Teilnehmer, angegeben sind %d.",
                e.FeldGroesse);
    titel = L"Teilnehmer";
    return false;
}

template <class Dok> Dok* OffenesDokument(TurnierFrame& rahmen, TurnierSlot slot) {
    return dynamic_cast<Dok*>(rahmen.GetApp().GetDokument(slot));
}

// Die Überschrift des Einstellungsdialogs ist nicht der Name der Art im Assistenten.
constexpr const wchar_t* EinstellungsTitel(TurnierSlot s) {
    return s == SlotRndHR ? L"Runden mit Hin/Rückpartie" : s == SlotSatzTurnier ? L"Satz Modus" : L"Runden";
}

template <class Dok, TurnierSlot S> void FuelleEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    if (Dok* dok = OffenesDokument<Dok>(rahmen, S)) {
        dialog.FensterTitel = EinstellungsTitel(S);
        dialog.Titel = dok->GetTitel();
    }
}

template <class Dok, TurnierSlot S> void UebernimmEinstellungen(TurnierFrame& rahmen, DialogEinstellungen& dialog) {
    if (Dok* dok = OffenesDokument<Dok>(rahmen, S)) {
        dok->SetTitel(dialog.Titel);
        rahmen.SetzeTitel(dok->GetTitel(), dok->GetDateiPfad());
    }
}

template <class Dok> bool ErstelleAusCsv(KvDokument& dok, const KvStringW& pfad) {
    auto* eigenes = dynamic_cast<Dok*>(&dok);
    return eigenes && eigenes->ErstelleAusCsv(pfad);
}

// Ein neuer Plan aus der Liga, die der Anwender beim "Neu" mit Import gewählt hat.
template <class Dok> bool ErstelleVonOpenliga(KvDokument& dok, const OpenligaLigaWahl& wahl) {
    auto* eigenes = dynamic_cast<Dok*>(&dok);
    if (!eigenes) return false;
    eigenes->SetOpenligaGruppen(wahl.Gruppen);
    eigenes->SetOpenligaTeilnehmer(wahl.TeamNamen);
    return eigenes->ErstelleVonOpenliga(wahl.LigaName, wahl.LigaPfad);
}

template <class Ansicht, class Dok, TurnierSlot S> void MeldeAn(TurnierArtAnmeldung& a, ModusPruefung pruefe) {
    a.ErstelleAusCsv = &ErstelleAusCsv<Dok>;
    a.ErzeugeDokument = &Erzeuge<Dok>;
    a.ZeigeAnsichten = &ZeigeAnsichten<Ansicht, Dok>;
    a.NachDemZeigen = &NachDemZeigen<Ansicht>;
    a.PruefeNeu = pruefe;
    a.FuelleEinstellungen = &FuelleEinstellungen<Dok, S>;
    a.UebernimmEinstellungen = &UebernimmEinstellungen<Dok, S>;
    a.ErzeugeSeite = &ErzeugeSeite<Ansicht, Dok>;
}

} // namespace

void MeldeRundenAn() {
    TurnierArt rnd{};
    rnd.Slot = SlotRnd;
    rnd.DokumentKlasse = L"RndDok";
    rnd.Bezeichnung = L"Runden";
    rnd.Modi = ModiRunden;
    rnd.Kennung = L"rnd";
    rnd.DateiTyp = {L"Runden", L"*.rnd", L"rnd"};
    rnd.Rang = {.Groesse = 12, .Haupt = 12, .Einstellungen = 11, .Laden = 3};
    rnd.Menue = {MenueRunden, L"RND Optionen", L"RND Optionen"};
    rnd.Befehle = {false, true, true};
    // Die Runden drucken sich nur; ihre Seitenansicht gibt es nicht.
    rnd.Drucken = DruckAnsicht::Haupt;
    rnd.Status = {L"---", L"---"};
    rnd.Import = ImportWeg::OpenligaOderCsv;
    MeldeAn<RndAnsicht, RndDok, SlotRnd>(rnd.Anmeldung, &PruefeRnd);
    rnd.Anmeldung.PhasenAbgleich = &PhasenAbgleichDer<RndDok>;
    rnd.Anmeldung.ErstelleVonOpenliga = &ErstelleVonOpenliga<RndDok>;
    TurnierArten::Melde(rnd);

    TurnierArt hinRueck{};
    hinRueck.Slot = SlotRndHR;
    hinRueck.DokumentKlasse = L"RndHRDok";
    hinRueck.Bezeichnung = L"Runden mit Hin/Rückspiel";
    hinRueck.Modi = ModiHinRueck;
    hinRueck.Kennung = L"Hin-Rückrunde";
    hinRueck.KvtKennung = true;
    hinRueck.DateiTyp = {L"Hin/Rückrunden", L"*.kvt", L"kvt"};
    hinRueck.Rang = {.Groesse = 14, .Haupt = 13, .Einstellungen = 14};
    hinRueck.Menue = {MenueHinRueck, L"RNDHR Optionen", L"HRR Optionen"};
    hinRueck.Status = {L"---", L"---"};
    hinRueck.Import = ImportWeg::NurCsv;
    MeldeAn<RndHRAnsicht, RndHRDok, SlotRndHR>(hinRueck.Anmeldung, &PruefeHinRueck);
    hinRueck.Anmeldung.PhasenAbgleich = &PhasenAbgleichDer<RndHRDok>;
    TurnierArten::Melde(hinRueck);

    TurnierArt satz{};
    satz.Slot = SlotSatzTurnier;
    satz.DokumentKlasse = L"SatzTurnierDok";
    satz.Bezeichnung = L"Satzmodus rundenbasiert";
    satz.Modi = ModiSatz;
    satz.Kennung = L"stz";
    satz.DateiTyp = {L"Satz", L"*.stz", L"stz"};
    satz.Rang = {.Groesse = 10, .Haupt = 6, .Einstellungen = 6, .Laden = 6};
    satz.Menue = {MenueSatz, L"Satz Optionen", L"Satz Optionen"};
    satz.Status = {L"Anzahl Runden: %d", L"---"};
    satz.Import = ImportWeg::OpenligaOderCsv;
    MeldeAn<SatzPhasenAnsicht, SatzTurnierDok, SlotSatzTurnier>(satz.Anmeldung, &PruefeSatz);
    satz.Anmeldung.PhasenAbgleich = &PhasenAbgleichDer<SatzTurnierDok>;
    satz.Anmeldung.ErstelleVonOpenliga = &ErstelleVonOpenliga<SatzTurnierDok>;
    satz.Anmeldung.StatusWerte = &SatzStatus;
    TurnierArten::Melde(satz);
}
