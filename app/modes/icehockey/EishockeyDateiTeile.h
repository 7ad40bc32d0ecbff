// Teile, die die Dateien der Eishockey-Gruppen und der Eishockey-Runden gleich schreiben und lesen: das Spiel
// (Drittel vor dem Endstand, Teilnehmer als 64-Bit-Index in eine Teilnehmerliste, -1 für keinen) und der
// Teilnehmer mit allen sechzehn Zählern.
#pragma once

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/kinds/EishockeyRegeln.h"
#include "app/shell/records/DelPartie.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"

#include <cstddef>

class KvDateiStream;

namespace eishockeydatei {

// Mindestgrößen in Bytes: so viel muss für jeden weiteren Eintrag noch in der Datei stehen.
constexpr size_t MinText = 2;
constexpr size_t MinTeilnehmer = 1 + 4 + 2 * MinText + Teilnehmer::AnzahlZaehler * 4;
constexpr size_t MinPartie = 7 + DelPartie::AnzahlDrittelwerte * 4 + 3 * 4 + 2 * 8 + 5 * 16 + 36 + 8;

// Verweise zeigen in die n Teilnehmer von feld; einer, der nicht darin steht, wird -1. ok wird false, wenn
// ein Text zu lang für jeden Leser war.
void SchreibePartie(KvDateiStream& a, const DelPartie& p, const Teilnehmer* feld, size_t n, bool& ok);
// Liest ein Spiel; ein Verweis außerhalb der Liste oder fehlender Speicher macht den Leser ungültig.
void LesePartie(DateiLeser& l, DelPartie& p, Teilnehmer* feld, size_t n);
// Hängt bis zu max Spiele an liste an (die Anzahl als int64 vorweg).
void LesePartien(DateiLeser& l, KvArray<DelPartie>& liste, long long max, Teilnehmer* feld, size_t n);
void SchreibePartien(KvDateiStream& a, const KvArray<DelPartie>& liste, const Teilnehmer* feld, size_t n,
                     bool& ok);

// Ein Teilnehmer: Marke, Symbol, die beiden Texte (Runden: Bilderliste vor dem Namen, Gruppen umgekehrt),
// die sechzehn Zähler.
void SchreibeTeilnehmer(KvDateiStream& a, const Teilnehmer& t, bool listeZuerst, bool& ok);
void LeseTeilnehmer(DateiLeser& l, Teilnehmer& t, bool listeZuerst);

// Ein Verweis als int64: -1 oder ein Index in die n Teilnehmer.
long long Index(const Teilnehmer* t, const Teilnehmer* feld, size_t n);
void LeseVerweis(DateiLeser& l, Teilnehmer* feld, size_t n, Teilnehmer*& ziel);

// Die Legende: Bezeichnung, Farbe, Platz je Eintrag (die Anzahl als int64 vorweg). Lesen hängt höchstens
// max Einträge an; false nur, wenn der Speicher fehlte.
void SchreibeLegende(KvDateiStream& a, const KvArray<TabPtzLegende>& legende, bool& ok);
bool LeseLegende(DateiLeser& l, KvArray<TabPtzLegende>& legende);

// Was eine Datei der Eishockeyarten an einem Spiel nie hält: Marken, die einander ausschließen, und ein
// fertiges oder laufendes Spiel ohne beide Seiten (eishockeyregeln::Marken). Stand und Seiten prüft nur die
// Eingabe: Importe und Ergebnisdialog schreiben jeden Stand. Der erste Verstoß als Stelle ("Gruppe 2,
// Partie 3: grund", Abschnitte ab 1, je Abschnitt die Liste, die partien(abschnitt) gibt); leer, wenn keiner.
template <class Abschnitte, class Partien>
KvStringW ErsteWidrigeMarken(const wchar_t* name, const Abschnitte& abschnitte, Partien&& partien) {
    int nummer = 0;
    for (const auto& abschnitt : abschnitte) {
        ++nummer;
        const auto& liste = partien(abschnitt);
        for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
            const DelPartie& p = liste[i];
            if (!eishockeyregeln::BrichtMarken(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.Heim && p.Gast))
                continue;
            return eingaberegeln::Stelle(
                name, nummer, static_cast<int>(i) + 1,
                eishockeyregeln::Marken(p.Fertig, p.Laeuft, p.Overtime, p.Penalty, p.Heim && p.Gast));
        }
    }
    return KvStringW(L"");
}

} // namespace eishockeydatei
