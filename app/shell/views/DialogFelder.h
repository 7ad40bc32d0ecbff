// Was alle Spieldialoge an ihren Feldern gleich machen: Zahlen nach der Regel der Laufzeitbibliothek lesen
// (Leerzeichen und Vorzeichen, dann Ziffern; ohne Ziffern 0) und dezimal schreiben, den Text eines
// Steuerelements holen, "+" und "-" an einem Zahlenfeld, die Auswahl eines Kombinationsfelds als
// Eintragsdaten und die Unterklasse, die beim Klick in ein Ergebnisfeld dessen ganzen Text markiert.
#pragma once

#include "gantrel/base/KvBasis.h"
#include "gantrel/base/KvStringW.h"

#include <initializer_list>
#include <utility>

class CFenster;
class KvComboBox;
class KvDialog;

namespace dialogfelder {

// Der Text eines Strings, "" ohne Puffer; gleich heißt: dieselben Zeichen (zwei leere sind gleich).
const wchar_t* Roh(const KvStringW& s);
bool Gleich(const KvStringW& a, const KvStringW& b);

// Die führende Ganzzahl eines Texts; außerhalb des int-Bereichs die nächste Grenze.
int Zahl(const wchar_t* text);
KvStringW Text(HWND steuerelement);
bool IstLeer(HWND steuerelement);
int LiesZahl(HWND feld);
void SchreibeZahl(HWND feld, int wert);

// "+": Wert + 1 zurück ins Feld. "-": Wert - 1, aber nie unter 0; ein Wert unter 1 bleibt, wie er war.
// Beide geben den neuen Wert.
int Erhoehe(HWND feld);
int Verringere(HWND feld);

// Der gewählte Eintrag. Tippen in ein Kombinationsfeld mit Eingabe hebt die Wahl der Liste auf; dann gilt
// der Eintrag, der so heißt wie der getippte Text (ohne Rücksicht auf Groß und Klein). -1, wenn keiner.
int GewaehlterEintrag(KvComboBox& liste);
// Die Daten des gewählten Eintrags; -1, wenn keiner gewählt ist.
long long AuswahlDaten(KvComboBox& liste);

// Bindet Hüllen an die Steuerelemente des Dialogs (Hülle, Nummer) und löst sie wieder.
void Binde(KvDialog& dialog, std::initializer_list<std::pair<CFenster*, int>> huellen);
void Loese(std::initializer_list<CFenster*> huellen);

} // namespace dialogfelder

// Unterklasse der Ergebnisfelder (Kennung 1000): ein Klick markiert den ganzen Text, damit das neue
// Ergebnis den alten Wert ersetzt.
constexpr UINT_PTR MarkiereAllesKennung = 1000;
LRESULT CALLBACK MarkiereAllesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kennung,
                                   DWORD_PTR daten);
