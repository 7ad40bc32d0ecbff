// Die eine Stelle, an der sich alle Turnierarten in die Tabelle der Arten eintragen (TurnierArten::Melde).
// Das Programm ruft sie vor dem Start, Tests des ganzen Programms ebenso. Jede Art, die fertig wird,
// bekommt hier ihren Aufruf; eine Art ohne Aufruf bleibt "noch nicht verfügbar".
#pragma once

void MeldeTurnierArtenAn();
