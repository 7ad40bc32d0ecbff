// Die Anmeldung des OpenligaDB-Plans in der Tabelle der Turnierarten: Dokument, die Neu-Routine des
// Befehls "Turnierplan aus Openliga anzeigen" (Liga wählen, Plan holen, zeigen), die Öffnen-Routine für
// eine kvt-Datei mit der Kennung "OpenligaDB" und das Menü der Ansicht.
#pragma once

class TurnierFrame;
class TurnierUmgebung;

void MeldeOpenligaAn();

// Die Umgebung, die neue und geöffnete Pläne bekommen; null: die des Programms. Nicht besessen; Tests
// setzen ihre eigene.
void SetzeOpenligaUmgebung(TurnierUmgebung* umgebung);
