// Die Beschreibung von Jeder gegen Jeden (Modus 2 und 3, Datei ".jgj") in der Tabelle der Turnierarten:
// Modi und Seite des Assistenten, Menü, Statusleiste, Import, Drucken, Einstellungen. Beim Zeigen legt die
// Art den Reitercontainer (Hauptansicht) mit dem Rundenplan als Reiter "JgJ Runden" (weitere Ansicht) und
// die angedockte Tabelle an, beim Öffnen dazu die Ergebnisreiter aus der Seitendatei ".fly".
#pragma once

#include "app/shell/kinds/TurnierSlot.h"

// Das Fach der Art in der Tabelle der Arten.
constexpr TurnierSlot SlotJgJ{2};

class ArtRahmen;
class JgJNamenFrage;
class TurnierUmgebung;

void MeldeJgJAn();

// Die Umgebung, die neue und geöffnete Dokumente bekommen; null: die des Programms (Meldungen über dem
// Rahmen, Dateiwahl, Torschützenspeicher). Dazu, wer nach den Namen fragt; null: der Teilnehmerdialog. Nicht
// besessen; Tests setzen ihre eigenen.
void SetzeJgJUmgebung(TurnierUmgebung* umgebung, JgJNamenFrage* namen = nullptr);

// Schreibt beim Speichern die Namen der offenen Ergebnisreiter in die Seitendatei neben der Turnierdatei.
bool SchreibeJgJSeitenDatei(ArtRahmen& rahmen);
