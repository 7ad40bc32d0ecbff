// Was der Satzmodus Gruppe über die Daten seiner Beschreibung (GruppenAnmeldung.cpp) hinaus mitbringt:
// Dokument, Ansichten, Prüfung vor dem Anlegen, Status und Einstellungen.
#pragma once

struct TurnierArt;

// Trägt die Beschreibung mit der Anmeldung des Satzmodus Gruppe ein.
void MeldeSatzGrpAn(const TurnierArt& beschreibung);
