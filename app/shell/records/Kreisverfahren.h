// Kreisverfahren: die Paarungen einer Runde jeder gegen jeden, Spieltag für Spieltag. Die Eishockey-Liga baut
// daraus ihre vierfache Runde, die Eishockey-Ligaphase nimmt die ersten sechs Tage.
#pragma once

#include <utility>
#include <vector>

namespace kreisverfahren {

// anzahl Spieltage für n Mannschaften, je Spieltag (Heim, Gast) als Index der Mannschaft; der Kreis dreht
// weiter (nach n-1 bzw. n Tagen wiederholen sich die Paarungen): Stelle 0 abwechselnd daheim, ungerade
// Stellen vorn daheim, gerade hinten. Bei ungeradem n hat je Tag eine Mannschaft frei. Leer für n < 2 oder
// anzahl < 0.
std::vector<std::vector<std::pair<int, int>>> Runden(int n, int anzahl);

} // namespace kreisverfahren
