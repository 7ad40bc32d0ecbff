// Was der Satzmodus Gruppe über die Daten seiner Beschreibung (GruppenAnmeldung.cpp) hinaus mitbringt:
// Dokument, Ansichten, Prüfung vor dem Anlegen, Status und Einstellungen.
#pragma once

struct TurnierArtAnmeldung;

void FuelleSatzGrpAnmeldung(TurnierArtAnmeldung& a);
