// Was ein Eishockeyspiel in jeder Eishockeyart erfüllt, damit es gespeichert und wieder geöffnet werden kann:
// zwei verschiedene Seiten, ein Stand in 0 bis eingaberegeln::MaxStand, nicht zugleich beendet und laufend,
// nicht zugleich nach Verlängerung und nach Penaltyschießen entschieden, und ein beendetes oder laufendes
// Spiel hat beide Seiten. Jede Prüfung gibt den Grund als deutschen Text (leer: erlaubt), wie eingaberegeln.
#pragma once

#include "app/shell/records/DelPartie.h"
#include "app/shell/records/EingabeRegeln.h"
#include "app/shell/records/Satz.h"

#include "gantrel/base/KvStringW.h"

namespace eishockeyregeln {

// Die Marken eines Spiels: fertig und läuft, Overtime und Penalty schließen einander aus; fertig und läuft
// brauchen beide Seiten.
KvStringW Marken(bool fertig, bool laeuft, bool overtime, bool penalty, bool beideSeiten);
// Ein Spiel eines Spieltags, einer Gruppe oder einer Runde (Seiten als Verweise).
KvStringW Spiel(const DelPartie& p);
// Ein Spiel einer Playoff-Serie (Seiten beim Namen).
KvStringW Serienspiel(const SatzPartien& s);
// Dieselben Regeln als Frage ohne Text (wie eingaberegeln::BrichtStand): true, wenn Marken oder Spiel einen
// Grund gäben. So fragt ErstesRegelwidriges jedes Spiel und baut den Text nur beim ersten Verstoß.
bool BrichtMarken(bool fertig, bool laeuft, bool overtime, bool penalty, bool beideSeiten);
bool BrichtSpiel(const DelPartie& p);
// Die Tabellentypen, die Einstellungen und Dialoge setzen: 0 Punkte, 1 Punkte je Spiel; mit ohneTabelle auch
// -1, das die Einstellungen mit leerer Liste geben (die Art bucht dann keine Tabelle).
KvStringW TabellenTyp(int typ, bool ohneTabelle = false);

// Das erste Spiel, das eine Regel bricht, als Stelle ("Spieltag 3, Partie 2: grund"; Abschnitte ab 1, je
// Abschnitt die Liste, die partien(abschnitt) gibt); leer, wenn alle gelten.
template <class Abschnitte, class Partien>
KvStringW ErstesRegelwidriges(const wchar_t* name, const Abschnitte& abschnitte, Partien&& partien) {
    int nummer = 0;
    for (const auto& abschnitt : abschnitte) {
        ++nummer;
        const auto& liste = partien(abschnitt);
        for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
            // Jeder Text belegt Speicher; je Spiel eines ganzen Plans kostete er mehr als das Lesen.
            if (!BrichtSpiel(liste[i])) continue;
            const KvStringW grund = Spiel(liste[i]);
            if (grund.getCount()) return eingaberegeln::Stelle(name, nummer, static_cast<int>(i) + 1, grund);
        }
    }
    return KvStringW(L"");
}

} // namespace eishockeyregeln
