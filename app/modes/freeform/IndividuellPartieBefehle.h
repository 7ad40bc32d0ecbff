// Die Befehle, die ein Spiel des individuellen Plans anlegen, bearbeiten und entfernen: sie führen den
// Spieldialog, merken sich den zuletzt eingegebenen Anstoß und ändern das Dokument über seine Operationen.
// Der Spieltag ruft sie aus seinem Kontextmenü, bis dahin das Menü der Turnierart.
#pragma once

#include <windows.h>

class IndividuellesTurnierDok;

namespace individuellpartie {

// Der Anstoß, den der Spieldialog für neue Spiele und Spiele ohne Anstoß vorschlägt; programmweit, beim
// ersten Gebrauch die Systemzeit (UTC), danach jeder eingegebene Anstoß.
SYSTEMTIME& Anstossgedaechtnis();
// Stellt das Gedächtnis auf die Systemzeit (UTC), wie beim Öffnen eines Spieltags.
void MerkeJetzt();

// Ein offenes Spiel der Runde (geltende Art) im Dialog bearbeiten; ein fertiges meldet "Partie fertig".
// true, wenn sich das Spiel änderte.
bool Bearbeite(HWND besitzer, IndividuellesTurnierDok& dok, int runde, int partie);
// Neue Spiele in die Runde, bis der Dialog mit "Fertig" endet; die Zahl der angelegten.
int FuegeHinzu(HWND besitzer, IndividuellesTurnierDok& dok, int runde);
// Ein offenes Spiel entfernen; ein fertiges meldet "Partie fertig".
bool Entferne(HWND besitzer, IndividuellesTurnierDok& dok, int runde, int partie);

} // namespace individuellpartie
