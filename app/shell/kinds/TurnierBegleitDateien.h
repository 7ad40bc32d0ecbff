// Dateinamen rund um eine Turnierdatei und die K.-o.-Phase der Arten, die eine tragen: die Endung einer
// Datei (sie wählt die Art), der Name der Begleitdatei einer K.-o.-Phase und der Seitendatei ".fly", und
// welche K.-o.-Art eine Wahl im Folgeplan-Dialog anlegt, mit den Einstellungen, die sie dafür bekommt. Was
// ein Wirt trägt, steht in seiner Beschreibung (TurnierArt::Wirt).
//
// Alle Namen entstehen aus dem Dateinamen, nicht aus dem letzten Punkt des ganzen Pfads: ein Punkt im
// Namen eines Ordners ("Saison.2024\Turnier") darf nichts ändern.
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/kinds/TurnierArten.h"

#include "gantrel/base/KvStringW.h"

// Die Endung des Dateinamens in Kleinbuchstaben, ohne Punkt; leer, wenn der Name keinen Punkt hat.
KvStringW DateiEndung(const KvStringW& pfad);
// Der Pfad mit dem Dateinamen bis einschließlich seines letzten Punkts, dahinter endung (ohne Punkt). Ein
// Name ohne Punkt bekommt ".endung" angehängt.
KvStringW BegleitDateiName(const KvStringW& pfad, const wchar_t* endung);
// Die Datei gibt es nicht (auch ihr Ordner nicht). Eine Datei, die nur gesperrt oder unlesbar ist, fehlt
// nicht: das sagt dann ihr Leser.
bool DateiFehlt(const KvStringW& pfad);

// Die Endung der Begleitdatei; null, wenn wirt keine K.-o.-Phase dieser Art trägt.
const wchar_t* KoBegleitEndung(TurnierSlot wirt, TurnierSlot ko);
// Ob slot die K.-o.-Phase des Wirts sein kann.
bool IstKoPhasenArt(TurnierSlot wirt, TurnierSlot slot);
// Die Art der K.-o.-Phase zu einer Wahl des Wirts; false für Code 0 und Codes, die der Wirt nicht kennt.
bool KoPhasenArt(TurnierSlot wirt, int code, TurnierSlot& ko);
// Überschreibt die Einstellungen, die das Dokument der K.-o.-Phase beim Anlegen liest (Modus, Feldgröße
// und je Art Platzierungsfolge, Satzzahl, Rückspiele). false wie bei KoPhasenArt; e bleibt dann.
bool SetzeKoPhasenEinstellungen(TurnierSlot wirt, const FolgeplanWahl& wahl, ModusEinstellungen& e);
// Setzt die Satzzahl samt den Knöpfen, die sie im Assistenten hätten (3, 5, 7 oder frei).
void SetzeSatzBestOf(ModusEinstellungen& e, int bestOf);
