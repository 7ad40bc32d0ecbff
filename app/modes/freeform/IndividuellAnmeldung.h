// Die Beschreibung des individuellen Plans (Modus 17, kvt-Kennung "Individuell") in der Tabelle der
// Turnierarten. Noch sind es nur Daten: Assistent und Dateiwahl kennen die Art, der Rahmen meldet sie als
// noch nicht verfügbar.
#pragma once

namespace individuell {

constexpr int Modus = 17;       // der Modus-Code des Assistenten
constexpr unsigned Menue = 163; // ihr Menü

} // namespace individuell

void MeldeIndividuellAn();
