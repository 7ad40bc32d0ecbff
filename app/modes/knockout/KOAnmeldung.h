// Die Beschreibung des K.-o.-Baums (Modus 4 und 5, Datei ".ko") in der Tabelle der Turnierarten: Modi und
// Seite des Assistenten, Menü "KO Optionen" und der Titel in den Einstellungen. Beim Zeigen legt die Art die
// Baumansicht als Hauptansicht in den Rahmen und trägt sie als Empfänger der Menübefehle ein.
#pragma once

void MeldeKOAn();
