// TeilnehmerLogo: die Befehle "Logo zuweisen" und "Logo entfernen" der Kontextmenüs in den Planansichten.
#pragma once

struct Teilnehmer;

// Zuweisen lässt ein Symbol wählen (Abbrechen ändert nichts); entfernen nimmt das Logo vom Teilnehmer und
// aus der Teilnehmerdatenbank. Ohne Teilnehmer oder Programm geschieht nichts.
void AendereTeilnehmerLogo(Teilnehmer* tln, bool zuweisen);
