// Messung an den K.-o.-Runden: Pläne für 128 und 96 Teilnehmer (ein Spiel je Paarung) und 128 (Hin- und
// Rückspiel) erzeugen, gegen ein Bild bei 60 Hz; ein voller Plan für 128 mit Namen, Ergebnissen und einem
// Tor je Spiel speichern und öffnen, gegen das rohe Schreiben und Lesen derselben Bytes. Jede Zeit ist die
// beste mehrerer Läufe.
#include "app/modes/rounds/RndDok.h"
#include "app/modes/rounds/RndHRDok.h"
#include "bench/MessHilfe.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using messung::Bestzeit;
using messung::Zeile;

constexpr double Bild = 16667.0; // ein Bild bei 60 Hz in us

ModusEinstellungen Feld(int n) {
    ModusEinstellungen e;
    e.FeldGroesse = n;
    e.TabellenOption = 11;
    e.Titel = L"Messung";
    return e;
}

// Jeder Platz benannt, jedes Spiel mit einem Tor 1:0 entschieden.
void Fuelle(RndDok& dok) {
    Trefferliste tor;
    tor.Torschuetze = L"Torschuetze";
    tor.Minute = L"17";
    tor.Seite = 1;
    tor.StandHeim = 1;
    tor.StandGast = 0;
    for (int r = 0; r < dok.GetAnzahlRunden(); ++r)
        for (int m = 0; m < dok.GetAnzahlPartien(r); ++m) {
            const std::wstring heim = L"Verein " + std::to_wstring(r * 200 + 2 * m);
            const std::wstring gast = L"Verein " + std::to_wstring(r * 200 + 2 * m + 1);
            if (r == 0) {
                dok.AddTeilnehmer(heim.c_str());
                dok.AddTeilnehmer(gast.c_str());
            }
            dok.SetzePlatz(r, m, 1, heim.c_str());
            dok.SetzePlatz(r, m, 2, gast.c_str());
            dok.FuegeTorHinzu(r, m, tor);
            dok.TrageErgebnisEin(r, m, 1, 0, RndEntscheidung::Normal, true);
        }
}

} // namespace

int wmain() {
    for (int n : {128, 96}) {
        RndDok dok;
        const double plan = Bestzeit(51, [&] { dok.ErstelleNeu(Feld(n)); });
        char was[64];
        std::snprintf(was, sizeof was, "Plan erzeugen, ein Spiel, %d Teilnehmer", n);
        Zeile(was, plan, "ein Bild bei 60 Hz", Bild);
    }
    {
        RndHRDok dok;
        const double plan = Bestzeit(51, [&] { dok.ErstelleNeu(Feld(128)); });
        Zeile("Plan erzeugen, Hin/Rueck, 128 Teilnehmer", plan, "ein Bild bei 60 Hz", Bild);
    }
    std::printf("\n");

    RndDok dok;
    dok.ErstelleNeu(Feld(128));
    Fuelle(dok);
    const std::wstring pfad = messung::TempPfad(L"runden-messung.rnd");
    const std::wstring roh = messung::TempPfad(L"runden-messung.roh");
    dok.OnSpeichernDokument(pfad.c_str());
    dok.OnCloseDokument();
    const std::vector<unsigned char> bytes = messung::LeseBytes(pfad);
    std::printf("Dateigroesse (128 Teilnehmer, 128 Spiele mit Tor): %zu Bytes\n", bytes.size());

    messung::MesseSpeichernUndOeffnen(dok, pfad, roh, "Oeffnen (lesen, pruefen)");

    RndDok gelesen;
    const bool gleich = gelesen.OnOpenDokument(pfad.c_str()) && gelesen.GetTeilnehmer().size() == 128;
    std::printf("\nGelesen wie geschrieben: %s\n", gleich ? "ja" : "NEIN");
    gelesen.OnCloseDokument();
    DeleteFileW(pfad.c_str());
    DeleteFileW(roh.c_str());
    return gleich ? 0 : 1;
}
