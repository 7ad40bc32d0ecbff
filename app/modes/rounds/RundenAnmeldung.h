// Die Beschreibungen der K.-o.-Runden in der Tabelle der Turnierarten: Runden (Modus 6, ".rnd"), Runden mit
// Hin- und Rückspiel (Modus 8, kvt-Kennung "Hin-Rückrunde") und Satzrunden (Modus 11, ".stz"), jede mit
// Dokument und Ansicht.
//
// Alle drei sind auch die K.-o.-Phase anderer Arten; wie eine Runde dafür angelegt wird, sagen die
// Einstellungsfunktionen unten, die die Wirte in ihre Beschreibung nehmen.
#pragma once

#include "app/shell/kinds/TurnierArt.h"

// Die Fächer der Arten in der Tabelle der Arten.
constexpr TurnierSlot SlotRnd{4};         // Runden
constexpr TurnierSlot SlotRndHR{6};       // Runden mit Hin- und Rückspiel
constexpr TurnierSlot SlotSatzTurnier{9}; // Satzrunden

namespace runden {

// Die Modus-Codes des Assistenten.
constexpr int ModusRunden = 6;
constexpr int ModusHinRueck = 8;
constexpr int ModusSatz = 11;

// Ihre Menüs und darin der Befehl "Import OpenligaDB", den eine K.-o.-Phase grau lässt.
constexpr unsigned MenueRunden = 127;
constexpr unsigned MenueHinRueck = 132;
constexpr unsigned MenueSatz = 143;
constexpr unsigned BefehlImportRunden = 20041;
constexpr unsigned BefehlImportHinRueck = 20040;
constexpr unsigned BefehlImportSatz = 20104;
// "Auswärtstore doppelt" im Menü der Runden mit Hin- und Rückspiel: der Haken zeigt die Regel des Dokuments.
constexpr unsigned BefehlAuswaertsDoppelt = 20051;
bool ZaehltAuswaertsDoppelt(const KvDokument& dok);

// Runden als Phase: die Platzierungsfolge trägt die Auswärtstorregel (10 einfach, 11 doppelt).
void SetzeAuswaertsRegel(const FolgeplanWahl& wahl, ModusEinstellungen& e);
// Satzrunden hinter der Gruppenphase: ohne Rückspiele, Platzierungsfolge 0, ein Satz.
void SetzeSatzNachGruppen(const FolgeplanWahl& wahl, ModusEinstellungen& e);
// Satzrunden hinter Satz-Gruppen: Rückspiele bei Code 2, die Satzzahl des Folgeplans.
void SetzeSatzNachSatzGruppen(const FolgeplanWahl& wahl, ModusEinstellungen& e);

// Die Runden als K.-o.-Phase eines Wirts: der Wirt gibt Code, Endung, Reiter und Menütitel, die Runden ihr
// Menü, den grauen Importbefehl und was sie aus den Einstellungen lesen.
constexpr KoPhase EinfachAlsPhase(int code, const wchar_t* endung, int reiterDaten, const wchar_t* titelNeu,
                                  const wchar_t* titelOffen) {
    return {.Code = code,
            .Ko = SlotRnd,
            .Endung = endung,
            .Modus = ModusRunden,
            .PhasenMarke = true,
            .Einstellungen = &SetzeAuswaertsRegel,
            .Reiter = L"RND",
            .ReiterDaten = reiterDaten,
            .MenueRessource = MenueRunden,
            .MenueTitelNeu = titelNeu,
            .MenueTitelOffen = titelOffen,
            .Grau = BefehlImportRunden,
            .AuswaertsRegel = true};
}
// positionOffen: hinter der Gruppenphase steht das Menü beim Öffnen hinter "Listen speichern" (2).
constexpr KoPhase HinRueckAlsPhase(int code, const wchar_t* endung, int reiterDaten, const wchar_t* titelNeu,
                                   const wchar_t* titelOffen, int positionOffen) {
    return {.Code = code,
            .Ko = SlotRndHR,
            .Endung = endung,
            .Modus = ModusHinRueck,
            .PhasenMarke = true,
            .Einstellungen = &SetzeAuswaertsRegel,
            .Reiter = L"RNDHR",
            .ReiterDaten = reiterDaten,
            .MenueRessource = MenueHinRueck,
            .MenueTitelNeu = titelNeu,
            .MenueTitelOffen = titelOffen,
            .MenuePositionOffen = positionOffen,
            .Grau = BefehlImportHinRueck,
            .Haken = {BefehlAuswaertsDoppelt, &ZaehltAuswaertsDoppelt},
            .AuswaertsRegel = true,
            .NurZweierpotenzen = true};
}
constexpr KoPhase SatzAlsPhase(int code, const wchar_t* endung, int reiterDaten,
                               void (*einstellungen)(const FolgeplanWahl&, ModusEinstellungen&)) {
    return {.Code = code,
            .Ko = SlotSatzTurnier,
            .Endung = endung,
            .Modus = ModusSatz,
            .PhasenMarke = true,
            .Einstellungen = einstellungen,
            .Reiter = L"Satz",
            .ReiterDaten = reiterDaten,
            .MenueRessource = MenueSatz,
            .MenueTitelNeu = L"Satz &Optionen",
            .MenueTitelOffen = L"Satz &Optionen",
            .Grau = BefehlImportSatz};
}

} // namespace runden

void MeldeRundenAn();
