// Die Regeln, die jede Eingabe prüft, bevor sie etwas in ein Dokument bringt: Dialog, Import und Abgleich
// einer Art fragen dieselbe Regel, damit nie ein Zustand entsteht, den das Programm dann nicht speichern
// oder nicht wieder öffnen kann. Jede Prüfung gibt den Grund als deutschen Text zurück (leer: erlaubt); das
// Dokument meldet ihn und ändert nichts.
#pragma once

#include "app/shell/records/Teilnehmer.h"

#include "gantrel/base/KvStringW.h"

namespace eingaberegeln {

// Die Ergebnisdialoge nehmen drei Ziffern; mehr ließe die Zähler der Tabelle überlaufen.
constexpr int MaxStand = 999;

// Ein Teilnehmer auf beiden Seiten eines Spiels (leere Seiten stören nicht).
KvStringW Seiten(const void* heim, const void* gast);
// Ein Stand außerhalb 0 bis MaxStand.
KvStringW Stand(int heim, int gast);
// Punkte je Sieg und Unentschieden: mehr als drei Ziffern ließen Punktsummen und Buchungen überlaufen.
constexpr int MaxPunkte = 999;
KvStringW Punkte(int sieg, int unentschieden);
// Best of außerhalb dessen, was die Einstellungen erlauben (min bis max, nur ungerade Werte).
KvStringW BestOf(int bestOf, int min, int max);
// name spielt an diesem Spieltag (ab 1) schon.
KvStringW SpieltSchon(const KvStringW& name, int spieltag);
// Der Platz ist besetzt und die Partie hat schon gebuchte Sätze.
KvStringW PlatzMitSaetzen();
// Für den Schreiber: ein Text ist länger, als ein Leser ihn zurücknähme (DateiLeser::MaxText).
KvStringW TextZuLang();

// So lang bleibt ein Name in jedem Satz, der ihn hält (Teilnehmer, Spielzeilen, Seitendatei).
constexpr int MaxNamensLaenge = Teilnehmer::MaxNamensLaenge;
// Der Name, wie ihn ein Satz hält: gekürzt auf MaxNamensLaenge. Teilnehmer und die Spiele, die sie
// nennen, kürzen gleich, damit ein Ergebnis seine Partie wiederfindet.
KvStringW Name(const KvStringW& name);

// Wo eine Regel verletzt ist, für die Meldung beim Speichern: "Spieltag 3, Partie 2: grund".
KvStringW Stelle(const wchar_t* abschnitt, int nummer, int partie, const KvStringW& grund);
// Dasselbe für einen Plan, der seine Spiele nur durchzählt (spiel ab 0): "Spiel 3: grund".
KvStringW Stelle(int spiel, const wchar_t* grund);

// Die erste Partie, auf deren beiden Seiten derselbe Teilnehmer steht, als Stelle (Abschnitte ab 1, je
// Abschnitt die Liste, die partien(abschnitt) gibt); leer, wenn es keine gibt.
template <class Abschnitte, class Partien>
KvStringW ErsteGleicheSeiten(const wchar_t* name, const Abschnitte& abschnitte, Partien&& partien) {
    int nummer = 0;
    for (const auto& abschnitt : abschnitte) {
        ++nummer;
        const auto& liste = partien(abschnitt);
        for (long long i = 0; i < liste.GetAnzahlElemente(); ++i) {
            const KvStringW grund = Seiten(liste[i].Heim, liste[i].Gast);
            if (grund.getCount()) return Stelle(name, nummer, static_cast<int>(i) + 1, grund);
        }
    }
    return KvStringW(L"");
}

// Spiele, Serien und Spielzeilen, die Teilnehmer beim Namen nennen (Runden, Eishockey-Serien).
// Derselbe Name (an den Enden beschnitten) auf beiden Seiten; leere Seiten und Freilose stören nicht.
KvStringW SeitenNamen(const KvStringW& heim, const KvStringW& gast);
// Der neue Name gehört schon einem anderen Teilnehmer: Serien, die Namen tragen, hätten ihn sonst zweimal.
KvStringW NameVergeben(const KvStringW& name);

// Ein Ergebnis (fertig, laufend oder gebuchte Sätze) auf einem Spiel mit leerer Seite: es zählte für
// niemanden oder nur für eine Seite.
KvStringW ErgebnisOhneSeite(const void* heim, const void* gast);
// Ein Teilnehmer ohne Namen (auch nur Leerzeichen) spielt nicht: wie im KO erst alle benennen.
KvStringW OhneName(const KvStringW& name);
// Ein Spiel ist zugleich fertig und läuft: kein Dialog setzt beides.
KvStringW FertigUndLaeuft(bool fertig, bool laeuft);
// Ein Satz, der fertig sein soll, endet nicht unentschieden.
KvStringW SatzUnentschieden(int heim, int gast);

// Dieselben Regeln als Frage, ohne Text: true, wenn die gleichnamige Regel oben einen Grund gäbe. Für
// Prüfungen über jedes Spiel eines Plans (Lesen und Schreiben einer Datei): jeder Text belegt Speicher,
// gebraucht wird er nur beim ersten Verstoß.
bool BrichtSeiten(const void* heim, const void* gast);
bool BrichtStand(int heim, int gast);
bool BrichtErgebnisOhneSeite(const void* heim, const void* gast);
bool BrichtFertigUndLaeuft(bool fertig, bool laeuft);
bool BrichtSatzUnentschieden(int heim, int gast);

} // namespace eingaberegeln
