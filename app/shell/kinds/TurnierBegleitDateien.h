// Dateinamen rund um eine Turnierdatei und die K.-o.-Phase der Arten, die eine tragen: die Endung einer
// Datei (sie wählt die Art), der Name der Begleitdatei einer K.-o.-Phase und der Seitendatei ".fly", und
// welche K.-o.-Art eine Wahl im Folgeplan-Dialog anlegt, mit den Einstellungen, die sie dafür bekommt.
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

// Eine K.-o.-Phase, die eine Art tragen kann: die Art des zweiten Dokuments und die Endung seiner Datei.
struct KoBegleiter {
    TurnierSlot Wirt;
    TurnierSlot Ko;
    const wchar_t* Endung;
};
// Alle Paare aus Wirt und K.-o.-Phase in der Reihenfolge, in der Speichern sie schreibt.
const KoBegleiter* KoBegleiterListe(int& anzahl);
// Die Endung der Begleitdatei; null, wenn wirt keine K.-o.-Phase dieser Art trägt.
const wchar_t* KoBegleitEndung(TurnierSlot wirt, TurnierSlot ko);
// Ob slot die K.-o.-Phase irgendeines Wirts sein kann.
bool IstKoPhasenArt(TurnierSlot wirt, TurnierSlot slot);

// Die Wahl im Folgeplan-Dialog.
struct FolgeplanWahl {
    int Code = 0;              // 0: keine K.-o.-Phase
    int Teilnehmer = 0;
    bool AuswaertsDoppelt = false;
    int SatzBestOf = 1;
};
// Die Art der K.-o.-Phase zu einer Wahl des Wirts; false für Code 0 und Codes, die der Wirt nicht kennt.
bool KoPhasenArt(TurnierSlot wirt, int code, TurnierSlot& ko);
// Überschreibt die Einstellungen, die das Dokument der K.-o.-Phase beim Anlegen liest (Modus, Feldgröße
// und je Art Platzierungsfolge, Satzzahl, Rückspiele). false wie bei KoPhasenArt; e bleibt dann.
bool SetzeKoPhasenEinstellungen(TurnierSlot wirt, const FolgeplanWahl& wahl, ModusEinstellungen& e);
