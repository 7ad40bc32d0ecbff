// Messung an der Ligaphase: die Tabelle von 36 Teams nach einem neuen Ergebnis neu ordnen (zehn Schlüssel mit
// den Summen der Gegner) gegen eine schlichte Sortierung derselben 36 Zeilen nach Punkten und gegen ein Bild
// bei 60 Hz; die volle Ligaphase (144 Ergebnisse, ein Tor je Spiel) speichern und öffnen gegen das rohe
// Schreiben und Lesen derselben Bytes. Jede Zeit ist die beste mehrerer Läufe.
#include "app/modes/leaguephase/CL8SPTurnierDok.h"
#include "bench/MessHilfe.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using messung::Bestzeit;
using messung::Zeile;

constexpr double Bild = 16667.0; // ein Bild bei 60 Hz in us

void Fuelle(CL8SPTurnierDok& dok) {
    ModusEinstellungen e;
    e.PunkteSieg = 3;
    e.PunkteUnentschieden = 1;
    e.Titel = L"Messung";
    dok.ErstelleNeu(e, true);
    for (int i = 0; i < 36; ++i)
        dok.BenenneTeilnehmer(dok.GetTeilnehmer(i), KvStringW((L"Verein " + std::to_wstring(i)).c_str()));
    Trefferliste tor;
    tor.Torschuetze = L"Torschuetze";
    tor.Minute = L"17";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    for (int t = 0; t < 8; ++t)
        for (int k = 0; k < 18; ++k) {
            Partie* p = dok.GetPartie(t, k);
            dok.SetzeErgebnis(p, 1 + (t + k) % 3, (t * k) % 3, true, false);
            dok.FuegeTorHinzu(p, tor);
        }
}

} // namespace

int wmain() {
    CL8SPTurnierDok dok;
    Fuelle(dok);

    // Ein Ergebnis ändern und die Tabelle ordnen, wie es jedes Eintragen tut.
    Partie* p = dok.GetPartie(7, 17);
    int wechsel = 0;
    const double ordnen = Bestzeit(201, [&] {
        ++wechsel;
        dok.SetzeErgebnis(p, wechsel % 4, 1, true, false);
    });
    std::vector<Tabellenreihe> zeilen(dok.GetTabelle(), dok.GetTabelle() + 36);
    const double schlicht = Bestzeit(201, [&] {
        std::vector<Tabellenreihe> z = zeilen;
        std::sort(z.begin(), z.end(), [](const Tabellenreihe& a, const Tabellenreihe& b) {
            return a.Tln->Zaehler[TzPunkte] > b.Tln->Zaehler[TzPunkte];
        });
    });
    Zeile("Ergebnis eintragen und 36 Teams ordnen (10 Schluessel)", ordnen, "std::sort nach Punkten", schlicht);
    Zeile("Ergebnis eintragen und 36 Teams ordnen (10 Schluessel)", ordnen, "ein Bild bei 60 Hz", Bild);
    std::printf("\n");

    const std::wstring pfad = messung::TempPfad(L"ligaphase-messung.cl8");
    const std::wstring roh = messung::TempPfad(L"ligaphase-messung.roh");
    dok.OnSpeichernDokument(pfad.c_str());
    dok.OnCloseDokument();
    const std::vector<unsigned char> bytes = messung::LeseBytes(pfad);
    std::printf("Dateigroesse (36 Teams, 144 Spiele mit Tor): %zu Bytes\n", bytes.size());
    messung::MesseSpeichernUndOeffnen(dok, pfad, roh, "Oeffnen (lesen, pruefen, ordnen)");

    CL8SPTurnierDok gelesen;
    const bool gleich = gelesen.OnOpenDokument(pfad.c_str()) && gelesen.GetOffenePartien() == 0 && gelesen.IstStimmig();
    std::printf("\nGelesen wie geschrieben: %s\n", gleich ? "ja" : "NEIN");
    gelesen.OnCloseDokument();
    DeleteFileW(pfad.c_str());
    DeleteFileW(roh.c_str());
    return gleich ? 0 : 1;
}
