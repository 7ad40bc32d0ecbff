// Die Anmeldung von xWeiter / xRaus in der Tabelle der Turnierarten: Dokument, Neu- und Öffnen-Routine,
// Menü "XWT Optionen" und Einstellungen (nur der Titel). Neu und Öffnen legen die eine Ansicht im Rahmen
// an; sie bekommt die Befehle des Rahmens (Zeitplan, 20023). Seitenansicht und Drucken bleiben grau.
#pragma once

void MeldeXWeiterAn();
