// Die eine Stelle, an der das Programm zusammengesetzt wird: jede Turnierart trägt ihre Beschreibung in die
// Tabelle der Arten ein (TurnierArten::Melde), die noch nicht gebauten nur ihre Daten, der OpenligaDB-Teil
// reicht seine Ligawahl herein, und die Anwendung bekommt die Fabrik ihres Hauptfensters. Das Programm ruft
// sie vor dem Start, Tests des ganzen Programms ebenso.
#pragma once

void MeldeTurnierArtenAn();
