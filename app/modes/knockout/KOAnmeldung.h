// Die Anmeldung des K.-o.-Baums (Modus 4 und 5, Datei ".ko") in der Tabelle der Turnierarten: Dokument,
// Neu- und Öffnen-Routine, Menü "&KO Option" und der Titel in den Einstellungen. Neu und Öffnen legen die
// Baumansicht als Hauptansicht in den Rahmen und tragen sie als Empfänger der Menübefehle ein.
#pragma once

class TurnierFrame;

void MeldeKOAn();
