// Die Anmeldung von Jeder gegen Jeden in der Tabelle der Turnierarten: Dokument, Neu- und Öffnen-Routine
// und Menü. Neu und Öffnen legen die Ansichten im Rahmen an: den Reitercontainer (Hauptansicht) mit dem
// Rundenplan als Reiter "JgJ Runden" (weitere Ansicht) und, beim Öffnen, die Ergebnisreiter aus der
// Seitendatei ".fly".
#pragma once

class TurnierFrame;
class TurnierUmgebung;

void MeldeJgJAn();

// Die Umgebung, die neue und geöffnete Dokumente bekommen; null: die des Programms (Meldungen über dem
// Rahmen, Dateiwahl, Torschützenspeicher). Nicht besessen; Tests setzen ihre eigene.
void SetzeJgJUmgebung(TurnierUmgebung* umgebung);

// Schreibt beim Speichern die Namen der offenen Ergebnisreiter in die Seitendatei neben der Turnierdatei.
bool SchreibeJgJSeitenDatei(TurnierFrame& rahmen);
