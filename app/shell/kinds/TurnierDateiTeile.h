// Teile, die mehrere Turnierdateien gleich schreiben und lesen: Teilnehmer, Tore einer Torliste, die Legende
// der Tabellenplätze, Farben, Verweise auf Teilnehmer (Index in die Teilnehmerliste, -1 für keinen), ein
// Anstoß als fünf int (Jahr, Monat, Tag, Stunde, Minute) und ein Satz der Satzarten.
#pragma once

#include "app/shell/kinds/DateiLeser.h"
#include "app/shell/records/Satz.h"
#include "app/shell/records/TabPtzLegende.h"
#include "app/shell/records/Teilnehmer.h"
#include "app/shell/records/Trefferliste.h"

#include "gantrel/base/KvArray.h"

class KvDateiStream;

namespace turnierdatei {

// Mindestgrößen in Bytes: so viel muss für jeden weiteren Eintrag noch in der Datei stehen.
constexpr size_t MinTor = 3 + 2 * 16 + 2 + 2 + 3 * 4;
constexpr size_t MinLegende = 2 + 4 + 4;
// Ein Satz: acht Marken, zwei Punkte, fünf Kästen, zwei Namen, der Anstoß und die Anzahl seiner Tore.
constexpr size_t MinSatz = 8 + 2 * 4 + 5 * 16 + 2 + 2 + 5 * 4 + 8;

// Platz für genau anzahl weitere Einträge, bevor ein Leser sie anhängt: die Liste wüchse sonst in
// Zwanzigerschritten, und jeder Platz eines Eintrags mit Texten legt diese gleich mit an. false, wenn der
// Speicher fehlte.
template <class T> bool ReserviereFuer(KvArray<T>& liste, long long anzahl) {
    return anzahl <= 0 || liste.SetGroesse(liste.GetAnzahlElemente() + anzahl);
}

// ok wird false, wenn ein Text zu lang für jeden Leser war.
void SchreibeTore(KvDateiStream& a, const KvArray<Trefferliste>& tore, bool& ok);
void SchreibeLegende(KvDateiStream& a, const KvArray<TabPtzLegende>& legende, bool& ok);
void SchreibeDatum(KvDateiStream& a, const tm& zeit);
// ganzeZeit: der Anstoß als ganzes tm (neun int) statt fünf int.
void SchreibeSatz(KvDateiStream& a, const SatzPartien& satz, bool& ok, bool ganzeZeit = false);

// Ein Teilnehmer: Name, Marke, Logo (Symbol, Bilderliste) und die Zähler 0 bis 7.
void SchreibeTeilnehmer(KvDateiStream& a, const Teilnehmer& t, bool& ok);
void LeseTeilnehmer(DateiLeser& l, Teilnehmer& t);

// Was nach dem Kopf einer Art mit Tabellenzeilen steht: die Teilnehmer, die Zeilen (jede mit dem Index ihres
// Teilnehmers), die Legende und die Spiele (mit den Indizes beider Seiten). Wie eine Zeile und ein Spiel
// stehen, gibt die Art: reihe(a, zeile, teilnehmer), spiel(a, partie, heim, gast, ok).
template <class Daten, class Reihe, class Spiel>
void SchreibeTabellenRumpf(KvDateiStream& a, const Daten& d, Reihe&& reihe, Spiel&& spiel, bool& ok) {
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i)
        SchreibeTeilnehmer(a, d.Tln[i], ok);
    for (int i = 0; i < d.AnzahlTeilnehmer; ++i)
        reihe(a, d.Reihen[i], d.IndexVon(d.Reihen[i].Tln));
    SchreibeLegende(a, d.Legende, ok);
    for (int i = 0; i < d.AnzahlPartien; ++i)
        spiel(a, d.Partien[i], d.IndexVon(d.Partien[i].Heim), d.IndexVon(d.Partien[i].Gast), ok);
}

// Hängen an; false nur, wenn der Speicher fehlte (ein Lesefehler macht den Leser ungültig). Ein Zwischenstand
// jeder Größe bleibt lesbar, wie Tordialog (fünf Stellen) und Importe ihn schreiben.
bool LeseTore(DateiLeser& l, KvArray<Trefferliste>& tore);
bool LeseLegende(DateiLeser& l, KvArray<TabPtzLegende>& legende);
int LeseFarbe(DateiLeser& l);
// Liest den Anstoß in ein leeres tm (die übrigen Felder 0).
void LeseDatum(DateiLeser& l, tm& zeit);
// Liest einen Satz so, wie er steht; false nur, wenn der Speicher fehlte.
bool LeseSatz(DateiLeser& l, SatzPartien& satz, bool ganzeZeit = false);
// Ein Teilnehmer als Index in feld (n Einträge); -1 heißt keiner.
void LeseVerweis(DateiLeser& l, Teilnehmer* feld, int n, Teilnehmer*& ziel);
// Sortieren tauscht nur Zeiger: jede der n Zeilen zeigt auf einen anderen der n Teilnehmer in feld.
bool JedeZeileEinTeilnehmer(const Tabellenreihe* reihen, const Teilnehmer* feld, int n);

// Die Satzarten: ein Teilnehmer mit der Marke vorn (Marke, Logo, Name, Bilderliste, Zähler) und die Spiele
// einer Partie mit ihren Sätzen (Anzahl, je Spiel Stand, Kasten und Sätze; ganzeZeit wie bei SchreibeSatz).
constexpr size_t MinSatzSpiel = 1 + 2 * 4 + 16 + 8;
void SchreibeSatzTeilnehmer(KvDateiStream& a, const Teilnehmer& t, bool& ok);
void LeseSatzTeilnehmer(DateiLeser& l, Teilnehmer& t);
void SchreibeSpiele(KvDateiStream& a, const KvArray<SatzJgjSpiele>& spiele, bool& ok, bool ganzeZeit = false);
// Hängt an; ein gebuchter Satz läuft danach nicht mehr. false nur, wenn der Speicher fehlte.
bool LeseSpiele(DateiLeser& l, KvArray<SatzJgjSpiele>& spiele, int maxSpiele, int maxSaetze, bool ganzeZeit = false);

} // namespace turnierdatei
