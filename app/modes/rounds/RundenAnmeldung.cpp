#include "app/modes/rounds/RundenAnmeldung.h"

#include "app/shell/kinds/NeuesTurnierRegeln.h"
#include "app/shell/kinds/Tabellenarten.h"
#include "app/shell/kinds/TurnierArten.h"
#include "app/shell/kinds/TurnierBegleitDateien.h"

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
    TurnierArten::Melde(satz);
}
