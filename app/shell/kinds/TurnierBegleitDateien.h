// Die K.-o.-Phase der Arten, die eine tragen: die Endung ihrer Begleitdatei (den Namen bildet
// BegleitDateiName aus DateiNamen.h) und welche K.-o.-Art eine Wahl im Folgeplan-Dialog anlegt, mit den
// Einstellungen, die sie dafür bekommt. Was ein Wirt trägt, steht in seiner Beschreibung (TurnierArt::Wirt).
#pragma once

#include "app/shell/kinds/ModusEinstellungen.h"
#include "app/shell/kinds/TurnierArten.h"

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
