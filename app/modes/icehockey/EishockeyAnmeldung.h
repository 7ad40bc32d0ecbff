// Die Beschreibungen der Eishockey-Formate in der Tabelle der Turnierarten: Eishockey-Gruppen (Modus 14,
// ".egr"), Eishockey-Runden (Modus 15, kvt-Kennung "Eishockey Runde") und die Eishockey-Ligaphase (Modus 16,
// ".chl"). Gruppen und Ligaphase tragen die Runden als K.-o.-Phase. Jede Art mit Dokument legt an, öffnet,
// speichert und schließt über den Rahmen; Ansichten bringt eine spätere Ausbaustufe.
#pragma once

#include "app/shell/kinds/TurnierArt.h"

// Die Fächer der Arten in der Tabelle der Arten.
constexpr TurnierSlot SlotEishockeyGruppe{12}; // Gruppen
constexpr TurnierSlot SlotEishockeyRunden{13}; // Runden
constexpr TurnierSlot SlotChl{14};             // Ligaphase

namespace eishockey {

// Die Modus-Codes des Assistenten.
constexpr int ModusGruppe = 14;
constexpr int ModusRunden = 15;
constexpr int ModusLigaphase = 16;

// Ihre Menüs und der Befehl "Import von OpenligaDB" der Runden, den eine K.-o.-Phase grau lässt.
constexpr unsigned MenueGruppe = 160;
constexpr unsigned MenueRunden = 161;
constexpr unsigned MenueLigaphase = 162;
constexpr unsigned BefehlImportRunden = 20174;

// Eishockey-Runden als Phase: Rückspiele in Gruppe und Runde bei Code 2.
void SetzeRueckspiele(const FolgeplanWahl& wahl, ModusEinstellungen& e);

} // namespace eishockey

void MeldeEishockeyAn();
