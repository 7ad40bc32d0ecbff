// Messung an Jeder gegen Jeden mit 40 Teilnehmern und Rückrunde (1560 Spiele, alle gespielt): Plan
// erzeugen; ein weiteres Ergebnis eintragen und mit Platzierung 0 (direkter Vergleich) sortieren, gegen ein
// schlichtes Sortieren derselben Zeilen nur nach Punkten; Speichern und Öffnen, gegen das rohe Schreiben und
// Lesen derselben Bytes. Jede Zeit ist die beste mehrerer Läufe.
#include "app/modes/roundrobin/JgJTurnierDok.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

double Bestzeit(int laeufe, const std::function<void()>& arbeit) {
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        QueryPerformanceCounter(&a);
        arbeit();
        QueryPerformanceCounter(&b);
        zeiten.push_back((b.QuadPart - a.QuadPart) * 1e6 / f.QuadPart);
    }
    // Die schnellste Zeit: auf einer geteilten Maschine schwankt alles andere mit der Last der Nachbarn.
    return *std::min_element(zeiten.begin(), zeiten.end());
}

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

void Zeile(const char* was, double us, const char* gegen, double usGegen) {
    std::printf("%-44s %10.1f us   %-26s %10.1f us   Verhaeltnis %6.2f\n", was, us, gegen, usGegen, us / usGegen);
}

std::wstring TempPfad(const wchar_t* name) {
    wchar_t ordner[MAX_PATH];
    GetTempPathW(MAX_PATH, ordner);
    return std::wstring(ordner) + name;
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

    // Alle Ergebnisse ohne das letzte; kleine Ergebnisse geben viele Gleichstände.
    const int letztes = dok.GetAnzahlPartien() - 1;
    for (int i = 0; i <= letztes; ++i) {
        Partie* p = dok.GetPartie(i);
        p->ToreHeim = std::rand() % 3;
        p->ToreGast = std::rand() % 3;
        p->Fertig = true;
        if (i < letztes) dok.TrageErgebnisEin(p, p->ToreHeim, p->ToreGast);
    }
    Partie* p = dok.GetPartie(letztes);
    const double sortieren = Bestzeit(201, [&] {
        dok.TrageErgebnisEin(p, p->ToreHeim, p->ToreGast);
        dok.SortiereTabelle(nullptr);
        dok.NimmErgebnisZurueck(p);
        p->Fertig = true;
    });
    std::vector<Tabellenreihe> zeilen(dok.GetTabelle(), dok.GetTabelle() + 40);
    const double nurPunkte = Bestzeit(201, [&] {
        std::vector<Tabellenreihe> kopie(zeilen);
        std::sort(kopie.begin(), kopie.end(), [](const Tabellenreihe& a, const Tabellenreihe& b) {
            return a.Tln->Zaehler[TzPunkte] > b.Tln->Zaehler[TzPunkte];
        });
    });
    Zeile("Ergebnis eintragen und sortieren, Option 0", sortieren, "nur nach Punkten sortiert", nurPunkte);
    std::printf("  (ein Bild bei 60 Hz: 16667 us)\n\n");

    dok.TrageErgebnisEin(p, p->ToreHeim, p->ToreGast);
    dok.SortiereTabelle(nullptr);
    const std::wstring pfad = TempPfad(L"jgj-messung.jgj");
    const std::wstring roh = TempPfad(L"jgj-messung.roh");
    dok.OnSpeichernDokument(pfad.c_str());
    dok.OnCloseDokument();

    std::vector<unsigned char> bytes;
    {
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        LARGE_INTEGER g;
        GetFileSizeEx(h, &g);
        bytes.resize(static_cast<size_t>(g.QuadPart));
        DWORD n = 0;
        ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
        CloseHandle(h);
    }
    std::printf("Dateigroesse: %zu Bytes\n", bytes.size());

    auto schreibeRoh = [&](bool leeren) {
        HANDLE h = CreateFileW(roh.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD n = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
        if (leeren) FlushFileBuffers(h);
        CloseHandle(h);
    };
    const double speichern = Bestzeit(41, [&] {
        dok.OnSpeichernDokument(pfad.c_str());
        dok.OnCloseDokument();
    });
    const double rohSchreiben = Bestzeit(41, [&] { schreibeRoh(false); });
    const double rohGeleert = Bestzeit(41, [&] { schreibeRoh(true); });
    Zeile("Speichern (sicher: Temp, Leeren, Ersetzen)", speichern, "roh geschrieben", rohSchreiben);
    Zeile("Speichern (sicher: Temp, Leeren, Ersetzen)", speichern, "roh geschrieben und geleert", rohGeleert);

    const double oeffnen = Bestzeit(41, [&] {
        JgJTurnierDok gelesen;
        gelesen.OnOpenDokument(pfad.c_str());
    });
    std::vector<unsigned char> puffer(bytes.size());
    const double rohLesen = Bestzeit(41, [&] {
        HANDLE h = CreateFileW(roh.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        LARGE_INTEGER g;
        GetFileSizeEx(h, &g);
        DWORD n = 0;
        ReadFile(h, puffer.data(), static_cast<DWORD>(g.QuadPart), &n, nullptr);
        CloseHandle(h);
    });
    Zeile("Oeffnen (lesen, pruefen, sortieren)", oeffnen, "roh gelesen", rohLesen);

    JgJTurnierDok gelesen;
    const bool gleich = gelesen.OnOpenDokument(pfad.c_str()) && gelesen.GetOffenePartien() == 0 &&
                        gelesen.GetAnzahlPartien() == 1560;
    std::printf("\nGelesene Datei vollstaendig: %s\n", gleich ? "ja" : "NEIN");
    gelesen.OnCloseDokument();
    DeleteFileW(pfad.c_str());
    DeleteFileW(roh.c_str());
    return gleich ? 0 : 1;
}
