// EishockeySpalten: die Spalten einer Eishockeytabelle (Siege und Niederlagen nach Entscheidung, Tore,
// Punkte, bei Tabellentyp 1 dazu "Ø") für das Tabellenbild, dazu Breite und Rollhöhe des angedockten
// Bereichs. Liga, Ligaphase und Gruppen zeigen ihre Tabellen damit, die Teiltabellen in eigenen Fenstern
// ebenso.
#pragma once

#include "app/shell/views/TabellenBild.h"

#include <vector>

namespace eishockeyspalten {

// Die Spalten ab x 340: Kopf und Werte einer Zeile; mitSchnitt hängt "Ø" an (Tabellentyp 1).
std::vector<tabellenbild::Zelle> Kopf(bool mitSchnitt);
std::vector<tabellenbild::Zelle> Werte(const Teilnehmer& t, bool mitSchnitt);
// Das Bild einer Eishockeytabelle: Spalten nach Tabellentyp, Farbbalken, Legende; als Gruppen gezeichnet in
// der Form der Eishockeygruppen.
tabellenbild::Inhalt Inhalt(Tabellenreihe* reihen, int anzahl, int tabellenTyp,
                            const KvArray<TabPtzLegende>* legende);
// Breite der Tabelle: 795 bei Tabellentyp 0, 845 bei 1 (Spalte "Ø").
inline long Breite(int tabellenTyp) {
    return tabellenTyp == 1 ? 845 : 795;
}
// Die Höhe des Rollbereichs für so viele Mannschaften und Zeilen der Legende.
inline long BereichHoehe(int teams, long legende) {
    return legende * 30 + (teams > 0 ? 80 + 50 * (teams - 1) : 0) + 70;
}

} // namespace eishockeyspalten
