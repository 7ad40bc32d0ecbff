// Was die Teilnehmerimporte der Gruppenarten gleich lesen: "Mannschaften,Anzahl", dann ein Name je Zeile
// in der Folge der Teilnehmerliste (Gruppe für Gruppe). Kommas im Namen fallen weg, Leerzeichen an den Enden
// auch, ein Name hat höchstens 32 Zeichen; Zeilen dürfen mit CR LF, CR oder LF enden.
#pragma once

#include "app/shell/kinds/ImportText.h"

#include "gantrel/base/KvStringW.h"

#include <windows.h>

#include <vector>

struct Teilnehmer;

namespace gruppenimport {

// Der Zeilenleser der Teilnehmerdatei für das Importgerüst; maxAnzahl >= 0 verlangt eine Anzahl von 0 bis
// maxAnzahl im Kopf. Höchstens grenze Namen werden genommen, der Rest der Datei zählt nicht.
importtext::Import<KvStringW> MannschaftenImport(int maxAnzahl, int grenze);

// Gibt den ersten namen.size() Teilnehmern von feld ihre Namen und nimmt ihr Logo (mitMarke: auch die Marke);
// true, wenn sich dabei etwas änderte.
bool UebernimmNamen(Teilnehmer* feld, const std::vector<KvStringW>& namen, bool mitMarke);

} // namespace gruppenimport

// Die Importdatei beider Gruppenarten wählen ("Turnier als csv"); false bei Abbruch.
bool WaehleGruppenImport(HWND besitzer, KvStringW& pfad);
