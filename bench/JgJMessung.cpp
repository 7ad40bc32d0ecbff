// Messung an Jeder gegen Jeden mit 40 Teilnehmern und Rückrunde (1560 Spiele, alle gespielt): Plan
// erzeugen; ein weiteres Ergebnis eintragen, also alles neu zählen und mit Platzierung 0 (direkter Vergleich)
// ordnen, gegen ein schlichtes Sortieren derselben Zeilen nur nach Punkten; Speichern und Öffnen, gegen das
// rohe Schreiben und Lesen derselben Bytes. Jede Zeit ist die beste mehrerer Läufe.
#include "app/modes/roundrobin/JgJTurnierDok.h"
#include "bench/MessHilfe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using messung::Bestzeit;
using messung::TempPfad;
using messung::Zeile;

ModusEinstellungen Vierzig() {
    ModusEinstellungen e;
    e.Modus = 3;
    e.AnzahlTeilnehmer = 40;
    e.TabellenOption = 0;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    return e;
}

} // namespace

int wmain() {
    std::srand(1);
    JgJTurnierDok dok;
    const ModusEinstellungen e = Vierzig();
    KvArray<KvStringW> namen;
    for (int i = 0; i < 40; ++i) namen.AddElement(KvStringW((L"Verein " + std::to_wstring(i)).c_str()));

    const double plan = Bestzeit(20, [&] { dok.ErstelleNeu(e, &namen); });
    std::printf("Plan erzeugen (40 Teilnehmer, Rueckrunde, 1560 Spiele): %.1f us\n\n", plan);

    // Alle Ergebnisse ohne das letzte, gezählt einmal am Ende; kleine Ergebnisse geben viele Gleichstände.
    const int letztes = dok.GetAnzahlPartien() - 1;
    dok.AendereZusammen(0u, [&] {
        for (int i = 0; i < letztes; ++i)
            dok.SetzeErgebnis(dok.GetPartie(i), std::rand() % 3, std::rand() % 3, true, false);
        return false;
    });
    // Jedes Eintragen zählt alle 1560 Spiele neu und ordnet von der Teilnehmerliste aus; gemessen werden
    // Eintragen und Zurücknehmen, die Zeit gilt je Schritt.
    Partie* p = dok.GetPartie(letztes);
    const int heim = std::rand() % 3, gast = std::rand() % 3;
    const auto einUndAus = [&] {
        dok.SetzeErgebnis(p, heim, gast, true, false);
        dok.SetzeErgebnis(p, heim, gast, false, false);
    };
    const double sortieren = Bestzeit(201, einUndAus) / 2;
    std::vector<Tabellenreihe> zeilen(dok.GetTabelle(), dok.GetTabelle() + 40);
    const double nurPunkte = Bestzeit(201, [&] {
        std::vector<Tabellenreihe> kopie(zeilen);
        std::sort(kopie.begin(), kopie.end(), [](const Tabellenreihe& a, const Tabellenreihe& b) {
            return a.Tln->Zaehler[TzPunkte] > b.Tln->Zaehler[TzPunkte];
        });
    });
    Zeile("Ergebnis eintragen: neu zaehlen und ordnen, Option 0", sortieren, "nur nach Punkten sortiert",
          nurPunkte);
    std::printf("  (ein Bild bei 60 Hz: 16667 us)\n\n");

    dok.SetzeErgebnis(p, heim, gast, true, false);
    const std::wstring pfad = TempPfad(L"jgj-messung.jgj");
    const std::wstring roh = TempPfad(L"jgj-messung.roh");
    dok.OnSpeichernDokument(pfad.c_str());
    dok.OnCloseDokument();

    const std::vector<unsigned char> bytes = messung::LeseBytes(pfad);
    std::printf("Dateigroesse: %zu Bytes\n", bytes.size());

    messung::MesseSpeichernUndOeffnen(dok, pfad, roh, "Oeffnen (lesen, pruefen, sortieren)");

    JgJTurnierDok gelesen;
    const bool gleich = gelesen.OnOpenDokument(pfad.c_str()) && gelesen.GetOffenePartien() == 0 &&
                        gelesen.GetAnzahlPartien() == 1560;
    std::printf("\nGelesene Datei vollstaendig: %s\n", gleich ? "ja" : "NEIN");
    gelesen.OnCloseDokument();
    DeleteFileW(pfad.c_str());
    DeleteFileW(roh.c_str());
    return gleich ? 0 : 1;
}
