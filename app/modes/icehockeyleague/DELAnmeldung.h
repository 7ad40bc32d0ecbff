// Die Beschreibung der Eishockey-Liga mit Playoffs (Modus 10, ".del") in der Tabelle der Turnierarten. Noch
// sind es nur Daten: Assistent und Dateiwahl kennen die Art, der Rahmen meldet sie als noch nicht verfügbar.
#pragma once

namespace del {

constexpr int Modus = 10;       // der Modus-Code des Assistenten
constexpr unsigned Menue = 140; // ihr Menü

} // namespace del

void MeldeDELAn();
